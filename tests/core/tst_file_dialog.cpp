/*
 * Drives file_dialog with a fake file chooser and a fake prompter, then compares the recorded
 * request and the program state with what each file kind should give. The state outlives a single
 * dialog: title, start folder and filter can carry over to the next call, so several tests open
 * two or more dialogs in a row and depend on that order. QTest runs init and cleanup around each
 * data row, which keeps those leftovers from reaching the next one.
 */
#include "core/file_dialog.h"
#include "core/program_state.h"
#include "support/fakes.h"
#include "support/program_reset.h"

#include <QTest>

using namespace qurel::core;

class TestFileDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeServices> fakes_;
    FakeFileChooser& files() { return *fakes_->files; }

    // Leaves start folder and title empty, so a request made through this helper shows what
    // file_dialog takes from the options or keeps from the dialog before.
    QString open_kind(qint16 action, qint16 kind, const QString& bank = QString()) {
        return file_dialog(action, kind, false, QString(), QString(), bank);
    }

private slots:
    // Both resets are needed: one covers the program state, the other what file_dialog remembers
    // between calls. Without the second, a title set in one test could show up in another.
    void init() {
        reset_state_for_model100();
        reset_file_dialog_memory();
        fakes_ = std::make_unique<FakeServices>();
    }
    // Destroys the old fakes before init builds new ones. Left to the assignment in init, the new
    // set would be constructed while the old one still existed.
    void cleanup() { fakes_.reset(); }

    void filterOfKind_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("filter");
        QTest::newRow("0 open") << 1 << 0 << "RS Data Files|*.rsf|All Files|*.*";
        QTest::newRow("2 save")
            << 2 << 2 << "JIX100/404 Binary Files|*.bin|RS CSV Data Files|*.rsf|All Files|*.*";
        QTest::newRow("8 has a name for all files")
            << 1 << 8 << "JIX LO lists Files|*.lls|All Files|*.*";
        // Kind 9 offers a second format for opening only; the save row below has just the first
        // entry.
        QTest::newRow("9 open") << 1 << 9 << "JIX5 Binary Files|*.ic5|ICF CSR5 Files|*.icf";
        QTest::newRow("9 save") << 2 << 9 << "JIX5 Binary Files|*.ic5";
        QTest::newRow("14 save")
            << 2 << 14 << "HPD Files|*.hpd|HPD Files (HP1 format)|*.hpd|HPD Files (V1_0)|*.hpd";
        QTest::newRow("19 open") << 1 << 19 << "HPD Files|*.hpd|JIX536 Profile Files|*.pfl";
        QTest::newRow("20 save") << 2 << 20 << "JIX30 R30 CSV Data Files|*.csv|All Files|*.*";
    }
    void filterOfKind() {
        QFETCH(int, action);
        QFETCH(int, kind);
        QFETCH(QString, filter);
        // The queued answer is a path plus the filter entry picked with it. It must be queued
        // before the dialog opens, since the call returns the answer at once.
        files().choices.enqueue({QStringLiteral("/data/scans/bank.rsf"), 1});
        QCOMPARE(open_kind(qint16(action), qint16(kind)), QStringLiteral("/data/scans/bank.rsf"));
        QCOMPARE(files().requests.size(), 1);
        // r refers into the recorded requests, so it is read before another dialog can add to that
        // list.
        const FileRequest& r = files().requests.first();
        QCOMPARE(r.filter, filter);
        QCOMPARE(r.save, action == kFileSave);
        QCOMPARE(r.filter_index, 1);
        QCOMPARE(r.file_name, QString());
        QCOMPARE(state().file_title, QStringLiteral("bank.rsf"));
    }

    // Saving as kind 19 sets no filter of its own: the one from the kind 5 dialog just before is
    // offered again. The order of the two calls is the point of the test.
    void saveOfKind19KeepsFilter() {
        open_kind(kFileOpen, 5);
        open_kind(kFileSave, 19);
        QCOMPARE(files().requests.last().filter, QStringLiteral("VOZUR Profile Files|*.pfl"));
        QVERIFY(files().requests.last().save);
    }

    void htmlExport_data() {
        QTest::addColumn<int>("freqBank");
        QTest::addColumn<int>("tgBank");
        QTest::addColumn<QString>("offered");
        // A bank of -1 means none is current. The name comes from the bank name with its dot
        // turned into an underscore, "Air.Band" to "Air_Band", plus a suffix for the page type.
        // With both banks set the talkgroup suffix wins, and with neither no name is offered.
        QTest::newRow("channel page") << 2 << -1 << "Air_Band_frequencies.html";
        QTest::newRow("talkgroup page") << -1 << 2 << "Air_Band_talkgroups.html";
        QTest::newRow("both set") << 2 << 2 << "Air_Band_talkgroups.html";
        QTest::newRow("neither") << -1 << -1 << "";
    }
    void htmlExport() {
        QFETCH(int, freqBank);
        QFETCH(int, tgBank);
        QFETCH(QString, offered);
        state().cur_freq_bank = qint16(freqBank);
        state().cur_tg_bank = qint16(tgBank);
        // Option 1 set to "1" makes option 2 the start folder; titleAndStartFolder shows that
        // option 2 alone has no effect.
        state().options[1] = QStringLiteral("1");
        state().options[2] = QStringLiteral("/home/user/scans");
        open_kind(kFileSave, kFileKindHtml, QStringLiteral("Air.Band"));
        const FileRequest& r = files().requests.last();
        QCOMPARE(r.file_name, offered);
        QCOMPARE(r.title, QStringLiteral("Export Current Grid to Web Page:"));
        QCOMPARE(r.default_ext, QStringLiteral("HTML"));
        QCOMPARE(r.filter, QStringLiteral("HTML Files|*.html|All Files|*.*"));
        QCOMPARE(r.init_dir, QStringLiteral("/home/user/scans"));

        // The next dialog keeps the title but gets no "HTML" extension for names typed bare.
        open_kind(kFileSave, 0);
        QCOMPARE(files().requests.last().title, QStringLiteral("Export Current Grid to Web Page:"));
        QCOMPARE(files().requests.last().default_ext, QString());
    }

    void titleAndStartFolder() {
        // The fourth argument is the start folder and the fifth the title. Both are remembered,
        // which the calls below rely on.
        file_dialog(kFileOpen, 0, true, QStringLiteral("/tmp/a"), QStringLiteral("Pick one"));
        QCOMPARE(files().requests.last().title, QStringLiteral("Pick one"));
        QCOMPARE(files().requests.last().init_dir, QStringLiteral("/tmp/a"));
        // Neither title nor folder given, option 1 off: both stay.
        state().options[2] = QStringLiteral("/home/user/scans");
        open_kind(kFileOpen, 0);
        QCOMPARE(files().requests.last().title, QStringLiteral("Pick one"));
        QCOMPARE(files().requests.last().init_dir, QStringLiteral("/tmp/a"));
        // With option 1 on, the folder in option 2 replaces the remembered /tmp/a, though the call
        // itself names no folder.
        state().options[1] = QStringLiteral("1");
        open_kind(kFileOpen, 0);
        QCOMPARE(files().requests.last().init_dir, QStringLiteral("/home/user/scans"));
    }

    void chosenFilterAndCancel_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("chosenIndex");
        QTest::addColumn<int>("lastIndex");
        QTest::addColumn<QString>("title");
        QTest::newRow("second entry") << "/data/a.rsf" << 2 << 2 << "a.rsf";
        // An index beyond the filter entries is stored as 1, so 9 does not reach the state.
        QTest::newRow("index out of range") << "/data/a.bin" << 9 << 1 << "a.bin";
        // Cancelling is an empty path. The index 2 that comes with it is ignored, the stored index
        // becomes 1 and the file title is cleared.
        QTest::newRow("cancelled") << "" << 2 << 1 << "";
    }
    void chosenFilterAndCancel() {
        QFETCH(QString, path);
        QFETCH(int, chosenIndex);
        QFETCH(int, lastIndex);
        QFETCH(QString, title);
        state().file_title = QStringLiteral("before.rsf");
        // Starts from 3, a value no row expects, so an index that was left untouched would fail
        // the comparison.
        state().last_filter_index = 3;
        files().choices.enqueue({path, chosenIndex});
        QCOMPARE(open_kind(kFileOpen, 2), path);
        QCOMPARE(state().last_filter_index, qint16(lastIndex));
        QCOMPARE(state().file_title, title);
    }

    void unknownKindShowsNumberOnly_data() {
        QTest::addColumn<int>("kind");
        // The two rows lie just outside the known kinds, which run from 0 to 20 in the filter
        // table above.
        QTest::newRow("21") << 21;
        QTest::newRow("-1") << -1;
    }
    void unknownKindShowsNumberOnly() {
        QFETCH(int, kind);
        state().file_title = QStringLiteral("before.rsf");
        QCOMPARE(open_kind(kFileOpen, qint16(kind)), QString());
        // The message is the bare number, "21" or "-1", with no title. No file request follows,
        // and the old file title survives, unlike after a cancelled dialog.
        QCOMPARE(fakes_->prompter->texts(), QStringList{QString::number(kind)});
        QCOMPARE(fakes_->prompter->shown.first().title, QString());
        QVERIFY(files().requests.isEmpty());
        QCOMPARE(state().file_title, QStringLiteral("before.rsf"));
        QCOMPARE(state().last_filter_index, qint16(1));
    }
};

QTEST_GUILESS_MAIN(TestFileDialog)
#include "tst_file_dialog.moc"
