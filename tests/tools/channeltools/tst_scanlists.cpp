// The scan-list editor's work: membership strings rebuilt on "Ok" and read back.
#include "core/program_state.h"
#include "tools/channeltools/channel_tool_state.h"
#include "tools/channeltools/scanlists.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::tools;

// Stores scan-list forms and checks that each list's membership string is rebuilt from its ticks,
// one character per column, and that loading gives the same ticks back. The strings live in the
// shared tool state, which init() resets before each test. Clearing for a new document is checked
// with has_scanlists off, when names stay, and on, when they go.
class TstScanlists : public QObject {
    Q_OBJECT
private slots:
    void init() { reset_channel_tool_state(); }

    void ok_rebuilds_the_strings_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QString>("members");
        // List -1 matches no table row, so 21 zeros are expected throughout; with no columns
        // given, the ticks are not indexed by it.
        QTest::newRow("first opening") << -1 << QList<int>{} << "";
        // Column 0 is the first character of the string, so one tick gives "1" followed by 20
        // zeros.
        QTest::newRow("one tick in list 19") << 19 << QList<int>{0} << "1" + QString(20, u'0');
        QList<int> all;
        for (int c = 0; c < kScanlistColumns; ++c)
            all << c;
        QTest::newRow("all of list 5") << 5 << all << QString(21, u'1');
    }
    void ok_rebuilds_the_strings() {
        QFETCH(int, list);
        QFETCH(QList<int>, columns);
        QFETCH(QString, members);
        ScanlistForm form = load_scanlists();
        QCOMPARE(form.names[0], QString());
        for (int c : columns)
            form.ticks[size_t(list)][size_t(c)] = true;
        store_scanlists(form);
        store_scanlists(load_scanlists()); // a second "Ok" changes nothing
        const auto& table = channel_tool_state().scanlist_table;
        for (int r = 0; r < kScanlists; ++r)
            QCOMPARE(table[size_t(r)][kScanlistMemberField],
                     r == list ? members : QString(21, u'0'));
        const ScanlistForm again = load_scanlists();
        QCOMPARE(again.ticks, form.ticks);
    }

    void new_clears_only_with_scan_lists() {
        channel_tool_state().scanlist_table[3][1] = QStringLiteral("Air");
        clear_scanlists_for_new();
        QCOMPARE(channel_tool_state().scanlist_table[3][1], QStringLiteral("Air"));
        channel_tool_state().has_scanlists = kTrue;
        clear_scanlists_for_new();
        QCOMPARE(channel_tool_state().scanlist_table[3][1], QString());
    }
};

QTEST_GUILESS_MAIN(TstScanlists)
#include "tst_scanlists.moc"
