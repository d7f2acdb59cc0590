// The alpha-tag tools window in both modes: captions, frames and heights, and the message
// of a case change without channel tags or bank names.
#include "../channel_fixture.h"
#include "core/tool_modes.h"
#include "support/fake_editor_form.h"
#include "support/fakes.h"
#include "tools/channeltools/widgets/tag_tools_window.h"
#include "support/test_folders.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace qurel::core;
using namespace qurel::tools;

// Builds the alpha-tag window over a fake editor form and checks how one shared mode value shapes
// it. The mode is written to the global tool modes before construction, and caption, height and
// visible frames are then read from the shown window. A second test presses Apply and OK with
// nothing suitable selected and follows the outcome through the fake prompter and beeper.
class TstTagToolsWindow : public QObject {
    Q_OBJECT
private slots:
    // The mode is global, so it is reset after each test and data row; otherwise the convert mode
    // would carry over into the next one.
    void cleanup() { reset_tool_modes(); }

    // Mode 0 justifies and mode 1 converts; the convert layout is 545 units taller (4535 - 3990).
    void modes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("window_height");
        QTest::newRow("justify") << 0 << "Justify Alpha Tags:" << 3990;
        QTest::newRow("convert") << 1 << "Convert Alpha Tags:" << 4535;
    }
    void modes() {
        QFETCH(int, mode);
        QFETCH(QString, caption);
        QFETCH(int, window_height);
        ChannelFixture fx;
        FakeEditorForm form(fx.doc);
        tool_modes().justify_mode = qint16(mode);
        TagToolsWindow w(form, {});
        w.show();
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.computed_layout().window_height, window_height);
        QVERIFY(w.grid_frame()->isVisible());
        QVERIFY(!w.tree_frame()->isVisible());
        QVERIFY(w.set_box(tags_channel)->isVisible());
        QVERIFY(!w.set_box(tags_talkgroup)->isVisible());
        QVERIFY(w.set_box(tags_search)->isVisible());
        // Alignment and case frames exclude each other by mode, yet both keep a default choice, so
        // the two checks below hold even for the hidden frame.
        QCOMPARE(w.alignment_frame()->isVisible(), mode == 0);
        QCOMPARE(w.case_frame()->isVisible(), mode == 1);
        QVERIFY(w.alignment(align_left)->isChecked());
        QVERIFY(w.case_option(case_upper)->isChecked());
        if (mode == 1) w.grab().save(build_file(u"tag-tools-convert.png"));
    }

    void ok_tells_beeps_and_closes() {
        ChannelFixture fx;
        FakeServices fakes;
        FakeEditorForm form(fx.doc);
        tool_modes().justify_mode = 1;
        TagToolsWindow w(form, {});
        w.show();
        QTest::mouseClick(w.set_box(tags_search), Qt::LeftButton);
        QTest::mouseClick(w.apply_button(), Qt::LeftButton);
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.ok_button(), Qt::LeftButton);
        // The list holds the same message twice, once for Apply and once for OK, while the beeper
        // counts a single beep over both clicks.
        QCOMPARE(fakes.prompter->texts(), QStringList(2, kSelectChannelOrBank));
        QCOMPARE(fakes.beeper->count, 1);
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TstTagToolsWindow)
#include "tst_tag_tools_window.moc"
