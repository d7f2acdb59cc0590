// The bank-names dialog's work: the text tools, "Ok" over all 40 boxes, the global names in
// the settings store, and global names through New and Open.
#include "channel_fixture.h"
#include "core/settings/store.h"
#include "core/settings/writes.h"
#include "document/rsf_reader.h"
#include "document/rsf_writer.h"
#include "tools/channeltools/bank_names.h"

#include <QSignalSpy>
#include <QTest>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::tools;

namespace {

// The fallback "nonex" differs from the "none" that is stored for local names, so a key that was
// never written cannot pass for one holding "none".
QString stored_name(int i) {
    return read_setting(kBankNameKeyPrefix + QString::number(i), QStringLiteral("nonex"),
                        kBankNamesSection);
}

} // namespace

// Each test builds its own ChannelFixture and takes a form the dialog's way: load_bank_names fills
// it from the document, the test edits it, and store_bank_names writes it back. Writing the
// settings is a separate step, made only where the test calls put_bank_name_settings.
class TstBankNames : public QObject {
    Q_OBJECT
private slots:
    void text_tools_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("centered");
        QTest::addColumn<QString>("left");
        // Centring pads on the left only, to the middle of 16 characters: (16 - 5) / 2, cut to 5
        // blanks.
        QTest::newRow("five letters") << "Alpha"
                                      << "     Alpha"
                                      << "Alpha";
        QTest::newRow("15 characters") << "ABCDEFGHIJKLMNO"
                                       << "ABCDEFGHIJKLMNO"
                                       << "ABCDEFGHIJKLMNO";
        QTest::newRow("16 characters") << "ABCDEFGHIJKLMNOP"
                                       << "ABCDEFGHIJKLMNOP"
                                       << "ABCDEFGHIJKLMNOP";
        // Blanks at both ends go before the padding is worked out: "ab" gets (16 - 2) / 2 = 7
        // blanks.
        QTest::newRow("blanks around") << "  ab  "
                                       << "       ab"
                                       << "ab";
        // An empty box stays empty and is not padded to 8 blanks.
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void text_tools() {
        QFETCH(QString, box);
        QFETCH(QString, centered);
        QFETCH(QString, left);
        ChannelFixture fx;
        QCOMPARE(centered_name(box), centered);
        QCOMPARE(left_justified_name(box), left);
    }

    // The index counts from 0, the number shown from 1.
    void defaults_number_as_the_rows() {
        ChannelFixture fx;
        QCOMPARE(default_bank_name(0), QStringLiteral("Bank: 1"));
        QCOMPARE(default_bank_name(9), QStringLiteral("Bank: 10"));
    }

    void ok_stores_all_boxes_data() {
        QTest::addColumn<bool>("global");
        QTest::newRow("local names") << false;
        QTest::newRow("global names") << true;
    }
    void ok_stores_all_boxes() {
        QFETCH(bool, global);
        ChannelFixture fx;
        fx.doc.bank_names[25] = QStringLiteral("Hidden");
        QSignalSpy told(&fx.doc.notifier, &DocumentNotifier::bank_names_changed);
        BankNamesForm form = load_bank_names(fx.doc);
        QCOMPARE(form.names[0], QStringLiteral("Bank 1"));
        // At 23 characters this is longer than the document keeps, so the document's copy and the
        // stored setting must differ below.
        form.names[0] = QStringLiteral("Police dispatch channel");
        form.names[3].clear();
        form.enabled[2] = false;
        form.use_global = global;
        store_bank_names(fx.doc, form);
        settings_change([&] { put_bank_name_settings(form); });
        // The document cuts a name to 16 characters, here just after the blank that follows
        // "dispatch".
        QCOMPARE(fx.doc.bank_names[0], QStringLiteral("Police dispatch "));
        // A cleared box becomes one blank in the document, never an empty name.
        QCOMPARE(fx.doc.bank_names[3], QStringLiteral(" "));
        QCOMPARE(fx.doc.bank_names[25], QStringLiteral("Hidden"));
        QCOMPARE(fx.doc.bank_names[39], QStringLiteral(" "));
        QCOMPARE(fx.doc.bank_enabled[2], QStringLiteral("0"));
        QCOMPARE(fx.doc.bank_enabled[39], QStringLiteral("1"));
        QCOMPARE(state().data_modified, qint16(1));
        // One signal covers all 40 names, however many changed.
        QCOMPARE(told.count(), 1);
        QCOMPARE(read_setting(kGlobalNamesKey, QStringLiteral("x"), kBankNamesSection),
                 global ? QStringLiteral("True") : QStringLiteral("False"));
        // The settings get the uncut name when the names are global, and "none" when they are
        // local.
        QCOMPARE(stored_name(0),
                 global ? QStringLiteral("Police dispatch channel") : QStringLiteral("none"));
        // The store drops leading blanks, so the one-blank name reads back empty.
        QCOMPARE(stored_name(3), global ? QString() : QStringLiteral("none"));
        QCOMPARE(state().global_bank_names != 0, global);
    }

    // The fixture leaves data_modified at 0, so a store that marked the document without comparing
    // names would show here.
    void ok_without_changes_leaves_the_flag() {
        ChannelFixture fx;
        BankNamesForm form = load_bank_names(fx.doc);
        store_bank_names(fx.doc, form);
        QCOMPARE(state().data_modified, qint16(0));
    }

    void global_names_survive_new_and_open() {
        ChannelFixture fx;
        QString path = fx.start.dir.filePath(QStringLiteral("other.rsf"));
        // Saved before "Fire" is set, so a name taken from this file on opening would give itself
        // away.
        QVERIFY(save_file(fx.doc, path)); // a file with the default names
        BankNamesForm form = load_bank_names(fx.doc);
        form.names[1] = QStringLiteral("Fire");
        form.use_global = true;
        store_bank_names(fx.doc, form);
        // The test has not called put_bank_name_settings, so the name must outlive the reset
        // through what store_bank_names left behind.
        fx.doc.reset();
        QCOMPARE(fx.doc.bank_names[1], QStringLiteral("Fire"));
        QCOMPARE(open_file(fx.doc, path).outcome, RsfRead::Outcome::Loaded);
        QCOMPARE(fx.doc.bank_names[1], QStringLiteral("Fire"));
    }
};

QTEST_GUILESS_MAIN(TstBankNames)
#include "tst_bank_names.moc"
