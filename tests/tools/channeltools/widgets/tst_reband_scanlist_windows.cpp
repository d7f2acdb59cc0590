// The rebanding calculator and the scan-list editor driven with keys and clicks.
#include "../channel_fixture.h"
#include "support/fakes.h"
#include "widget_steps.h"
#include "tools/channeltools/widgets/reband_window.h"
#include "tools/channeltools/widgets/scanlist_window.h"
#include "support/test_folders.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace qurel::tools;

// Drives two windows with simulated keys and clicks, then looks at the data behind them. Model,
// trunk flag and page live in shared program state, so they are set before the rebanding window is
// built. One path runs from the text boxes through Apply into the grid of the current page; the
// other runs from the scan-list boxes through OK into the shared table, which a second window then
// reads back.
class TstRebandScanlistWindows : public QObject {
    Q_OBJECT
private slots:
    // Apply adds the signed shift to a cell above the start value: 868.5000 - 15.5 = 853.0000. It
    // also rewrites the start box with four decimals and leaves the window open.
    void reband_takes_a_signed_shift() {
        ChannelFixture fx;
        state().modelnumber = 160;
        state().trunk_capable = kTrue;
        set_row(fx.doc.convgrid(2), 4, {"868.5000"});
        state().current_page = 2;
        RebandWindow w(fx.doc);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Rebanding:"));
        QCOMPARE(w.start_box()->text(), QStringLiteral("866"));
        QVERIFY(w.current_bank()->isChecked());
        // The x is refused and the carriage return leaves no character behind, so the minus sign,
        // digits and point remain.
        retype(w.shift_box(), QStringLiteral("-1x5.5\r"));
        QCOMPARE(w.shift_box()->text(), QStringLiteral("-15.5"));
        w.grab().save(build_file(u"rebanding.png"));
        QTest::mouseClick(w.apply_button(), Qt::LeftButton);
        QCOMPARE(fx.doc.convgrid(2)->text(4, 1), QStringLiteral("853.0000"));
        QCOMPARE(w.start_box()->text(), QStringLiteral("866.0000"));
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.cancel_button(), Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    void scanlists_keep_what_ok_stored() {
        ChannelFixture fx;
        {
            ScanlistWindow w;
            w.show();
            QCOMPARE(w.windowTitle(), QStringLiteral("Edit RS-160/RS-162 ScanLists:"));
            QTest::keyClicks(w.name_box(19), QStringLiteral("Air, band"));
            QTest::mouseClick(w.box(19, 0), Qt::LeftButton);
            QTest::mouseClick(w.ok_button(), Qt::LeftButton);
            QVERIFY(w.isVisible());
            w.grab().save(build_file(u"scanlists.png"));
            // This click comes after OK, so Cancel has to drop it; the reopened window shows box 1
            // unchecked.
            QTest::mouseClick(w.box(19, 1), Qt::LeftButton); // not stored
            QTest::mouseClick(w.cancel_button(), Qt::LeftButton);
        }
        const auto& table = channel_tool_state().scanlist_table;
        // The comma typed into the name does not reach the table.
        QCOMPARE(table[19][kScanlistNameField], QStringLiteral("Air band"));
        // The member text holds 21 characters, one per box: box 0 gives a 1 followed by 20 zeros,
        // and a list without members is 21 zeros, not an empty text.
        QCOMPARE(table[19][kScanlistMemberField], QStringLiteral("1") + QString(20, u'0'));
        QCOMPARE(table[0][kScanlistMemberField], QString(21, u'0'));
        QCOMPARE(state().data_modified, qint16(0));
        ScanlistWindow again;
        QVERIFY(again.box(19, 0)->isChecked());
        QVERIFY(!again.box(19, 1)->isChecked());
        QCOMPARE(again.name_box(19)->text(), QStringLiteral("Air band"));
    }
};

QTEST_MAIN(TstRebandScanlistWindows)
#include "tst_reband_scanlist_windows.moc"
