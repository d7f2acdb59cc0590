// The rebanding calculator's work on a document of a trunk-capable model (160): the defaults, the inclusive
// range, the shift limits, a second Apply, and the current bank against all banks.
#include "channel_fixture.h"
#include "core/settings/store.h"
#include "core/settings/writes.h"
#include "tools/channeltools/reband.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::tools;

namespace {

// The model that offers the calculator, with its 800 MHz coverage.
void use_model160() {
    state().modelnumber = 160;
    state().trunk_capable = kTrue;
}

// The cells are chosen around the range 866 to 869: rows 1 and 2 sit exactly on its ends, rows 3
// and 5 lie 0.0125 outside them, and row 6 is far below. Row 4 stays empty, and bank 1 gets one
// channel inside the range to tell the current bank from all banks.
void fill(Document& doc) {
    use_model160();
    set_row(doc.convgrid(0), 1, {"866.0000"});
    set_row(doc.convgrid(0), 2, {"869.0000"});
    set_row(doc.convgrid(0), 3, {"865.9875"});
    set_row(doc.convgrid(0), 5, {"869.0125"});
    set_row(doc.convgrid(0), 6, {"120.0000"});
    set_row(doc.convgrid(1), 1, {"867.5000"});
}

} // namespace

class TstReband : public QObject {
    Q_OBJECT
private slots:
    // The fixture starts with no stored range, so the built-in values come back first; once a
    // start is written to the settings, the next load returns it instead.
    void defaults() {
        ChannelFixture fx;
        RebandForm form = load_reband();
        QCOMPARE(QStringList({form.start, form.stop, form.shift}),
                 QStringList({"866", "869", "-15"}));
        settings_change([&] { write_setting(kRebandStartKey, QStringLiteral("851"), QString()); });
        QCOMPARE(load_reband().start, QStringLiteral("851"));
    }

    // Each row gives the form's fields, the count apply_reband has to return, and the six cells it
    // has to leave behind.
    void moves_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<bool>("all_banks");
        QTest::addColumn<int>("moved");
        QTest::addColumn<QStringList>("cells"); // bank 0 rows 1, 2, 3, 5, 6, bank 1 row 1
        // The cells exactly as fill() writes them, expected wherever a form is refused or has no
        // effect.
        const QStringList kept{"866.0000", "869.0000", "865.9875",
                               "869.0125", "120.0000", "867.5000"};
        // 866 - 15 = 851 and 869 - 15 = 854, so both ends of the range move. Bank 1 keeps 867.5000
        // because only bank 0 is worked on.
        QTest::newRow("defaults, current bank")
            << "866"
            << "869"
            << "-15" << false << 2
            << QStringList{"851.0000", "854.0000", "865.9875", "869.0125", "120.0000", "867.5000"};
        // The channel in bank 1 now moves as well, 867.5 - 15 = 852.5, which raises the count to
        // 3.
        QTest::newRow("defaults, all banks")
            << "866"
            << "869"
            << "-15" << true << 3
            << QStringList{"851.0000", "854.0000", "865.9875", "869.0125", "120.0000", "852.5000"};
        QTest::newRow("shift -100 accepted")
            << "866"
            << "869"
            << "-100" << false << 2
            << QStringList{"766.0000", "769.0000", "865.9875", "869.0125", "120.0000", "867.5000"};
        // The sums would be 966 and 969, but both cells end at 960.0000 and still count as moved.
        QTest::newRow("shift 100 to the band edge")
            << "866"
            << "869"
            << "100" << false << 2
            << QStringList{"960.0000", "960.0000", "865.9875", "869.0125", "120.0000", "867.5000"};
        // Just over 100 the whole form is refused: nothing is shifted by a reduced amount.
        QTest::newRow("shift 100.5 refused") << "866"
                                             << "869"
                                             << "100.5" << false << 0 << kept;
        QTest::newRow("zero shift") << "866"
                                    << "869"
                                    << "0" << false << 0 << kept;
        // Row 1 holds exactly 866.0000 and still stays, so equal ends are not taken as a range of
        // one frequency.
        QTest::newRow("start equals stop") << "866"
                                           << "866"
                                           << "-15" << false << 0 << kept;
        QTest::newRow("start above stop") << "869"
                                          << "866"
                                          << "-15" << false << 0 << kept;
        // As text "120.0000" sorts before "99.0000" and row 6 would be missed; as numbers 120 lies
        // between 99 and 150 and becomes 121.
        QTest::newRow("compared as numbers")
            << "99.0000"
            << "150.0000"
            << "1" << false << 1
            << QStringList{"866.0000", "869.0000", "865.9875", "869.0125", "121.0000", "867.5000"};
    }
    void moves() {
        QFETCH(QString, start);
        QFETCH(QString, stop);
        QFETCH(QString, shift);
        QFETCH(bool, all_banks);
        QFETCH(int, moved);
        QFETCH(QStringList, cells);
        ChannelFixture fx;
        fill(fx.doc);
        RebandForm form{start, stop, shift, all_banks};
        QCOMPARE(apply_reband(fx.doc, form, 0), moved);
        // The document counts as modified only when at least one channel moved.
        QCOMPARE(state().data_modified, qint16(moved > 0 ? 1 : 0));
        const QStringList now{fx.doc.convgrid(0)->text(1, 1), fx.doc.convgrid(0)->text(2, 1),
                              fx.doc.convgrid(0)->text(3, 1), fx.doc.convgrid(0)->text(5, 1),
                              fx.doc.convgrid(0)->text(6, 1), fx.doc.convgrid(1)->text(1, 1)};
        QCOMPARE(now, cells);
        // The empty row between the filled ones must stay empty and not turn into a number.
        QCOMPARE(fx.doc.convgrid(0)->text(4, 1), QString());
    }

    // After the first run the two channels stand at 851 and 854, below the start of 866, so the
    // same form finds nothing left in its range and returns 0.
    void second_apply_moves_nothing_more() {
        ChannelFixture fx;
        fill(fx.doc);
        RebandForm form = load_reband();
        QCOMPARE(apply_reband(fx.doc, form, 0), 2);
        QCOMPARE(apply_reband(fx.doc, form, 0), 0);
        QCOMPARE(fx.doc.convgrid(0)->text(1, 1), QStringLiteral("851.0000"));
    }
};

QTEST_GUILESS_MAIN(TstReband)
#include "tst_reband.moc"
