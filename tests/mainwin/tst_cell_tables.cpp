// The caption tables of in-cell editing: actions, value steps, editor choice, text lengths
// and the two character filters.
#include "edit_fixture.h"

#include "mainwin/cell_caption_tables.h"
#include "mainwin/cell_steps.h"
#include "mainwin/wheel_steps.h"

using namespace qurel::mainwin;

// Lets the enums travel as test data columns through QVariant; it must stand before the first
// addColumn or QFETCH that uses them.
Q_DECLARE_METATYPE(CellAction)
Q_DECLARE_METATYPE(EditorKind)

class TestCellTables : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test. The EditStart dies as init returns, taking its document and temporary
    // folder with it; what remains for the test is the global state it reset to model 100.
    void init() { EditStart start; }

    // The model is passed to cell_action as an argument, so these rows don't alter the program
    // state. The same caption can give different actions by model: "NB" toggles on 200 and does
    // nothing on 100.
    void actions_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<CellAction>("action");
        QTest::newRow("frequency") << 100 << "Frequency" << CellAction::Editor;
        QTest::newRow("tag of model 100") << 100 << "Tag (file only)" << CellAction::Editor;
        QTest::newRow("delay") << 100 << "Delay" << CellAction::ExtendedToggle;
        QTest::newRow("lockout, first group") << 101 << "LockOut" << CellAction::SimpleToggle;
        QTest::newRow("NB, second group") << 200 << "NB" << CellAction::SimpleToggle;
        QTest::newRow("NB, default group") << 100 << "NB" << CellAction::None;
        QTest::newRow("mode") << 160 << "Mode" << CellAction::ListEditor;
        QTest::newRow("polarity") << 100 << "DTCS Polarity" << CellAction::PolarityCycle;
        QTest::newRow("primary") << 137 << "Primary" << CellAction::YesCycle;
        // Captions match by exact case: "lockout" gets no action, though "LockOut" has one on
        // model 101.
        QTest::newRow("case counts") << 100 << "lockout" << CellAction::None;
    }
    void actions() {
        QFETCH(int, model);
        QFETCH(QString, caption);
        QFETCH(CellAction, action);
        QCOMPARE(cell_action(qint16(model), caption), action);
    }

    // Each row is one step from a cell's present text to its next, and a text the action doesn't
    // recognise comes back unchanged.
    void steps_data() {
        QTest::addColumn<CellAction>("action");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("simple empty") << CellAction::SimpleToggle << ""
                                      << "On";
        // A simple toggle leaves the capitals "ON" alone, whereas the extended toggle below turns
        // the same text into "Off".
        QTest::newRow("simple ON stays") << CellAction::SimpleToggle << "ON"
                                         << "ON";
        QTest::newRow("extended ON") << CellAction::ExtendedToggle << "ON"
                                     << "Off";
        QTest::newRow("extended OFF") << CellAction::ExtendedToggle << "OFF"
                                      << "On";
        // The extended toggle looks for the capitals "ON" and "OFF" and writes "Off" and "On";
        // lower-case "on" is therefore left as it is.
        QTest::newRow("extended on stays") << CellAction::ExtendedToggle << "on"
                                           << "on";
        QTest::newRow("polarity empty") << CellAction::PolarityCycle << ""
                                        << "Normal";
        QTest::newRow("polarity normal") << CellAction::PolarityCycle << "Normal"
                                         << "Reverse";
        // Stepping on from "Yes" empties the cell; there is no "No".
        QTest::newRow("yes") << CellAction::YesCycle << "Yes"
                             << "";
    }
    void steps() {
        QFETCH(CellAction, action);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QCOMPARE(step_flag_value(action, from), to);
    }

    // Both functions are checked on every row: the editor kind depends on model and caption, the
    // length on the caption alone. Captions that don't open a text box expect length 0.
    void editorChoice_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<EditorKind>("kind");
        QTest::addColumn<int>("length");
        QTest::newRow("frequency") << 100 << "Frequency" << EditorKind::TextBox << 16;
        QTest::newRow("tag") << 100 << "Tag (file only)" << EditorKind::TextBox << 16;
        QTest::newRow("talkgroup") << 160 << "Talkgroup" << EditorKind::TextBox << 9;
        QTest::newRow("TGID") << 160 << "TGID" << EditorKind::TextBox << 5;
        QTest::newRow("comments") << 160 << "Comments" << EditorKind::TextBox << 60;
        QTest::newRow("mode") << 160 << "Mode" << EditorKind::ValueList << 0;
        QTest::newRow("PL/DPL on 160") << 160 << "PL/DPL" << EditorKind::ToneList << 0;
        // The same caption opens the tone list on model 160 and nothing on 100. Nothing is a
        // different result from Undefined, which the last row expects.
        QTest::newRow("PL/DPL on 100") << 100 << "PL/DPL" << EditorKind::Nothing << 0;
        QTest::newRow("unknown") << 101 << "NB" << EditorKind::Undefined << 0;
    }
    void editorChoice() {
        QFETCH(int, model);
        QFETCH(QString, caption);
        QFETCH(EditorKind, kind);
        QFETCH(int, length);
        QCOMPARE(editor_kind(qint16(model), caption), kind);
        QCOMPARE(textbox_max_length(caption), length);
    }

    // The two filters differ, so each row gives one typed text and what survives of it in each.
    // Neither is simply the stricter: the grid takes the frequency row's space and the editor
    // refuses it, while for NAC the editor takes "g" and ":" and the grid refuses them.
    void keyFilters_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("grid_takes");   // before the editor opens
        QTest::addColumn<QString>("editor_takes"); // in the text box
        QTest::newRow("frequency") << 100 << "Frequency"
                                   << "1.-a "
                                   << "1. "
                                   << "1.";
        QTest::newRow("talkgroup") << 160 << "Talkgroup"
                                   << "1*-Ii+"
                                   << "1*-Ii"
                                   << "1*-";
        QTest::newRow("tag on 100") << 100 << "Tag (file only)"
                                    << "a,[%&'\""
                                    << "a%&'\""
                                    << "a%&'";
        // The model changes both filters for the same caption: on 1005 the grid takes "," and "[",
        // which it refuses on 100, and the editor refuses "%", which it takes on 100.
        QTest::newRow("tag on 1005") << 1005 << "Tag (file only)"
                                     << "a,[%"
                                     << "a,[%"
                                     << "a";
        QTest::newRow("NAC") << 160 << "NAC"
                             << "1aFg:"
                             << "1aF"
                             << "1aFg:";
        // Here no key gets through the grid's filter, yet the editor's filter lets both through.
        QTest::newRow("untyped column") << 100 << "Delay"
                                        << "1a"
                                        << ""
                                        << "1a";
    }
    void keyFilters() {
        QFETCH(int, model);
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(QString, grid_takes);
        QFETCH(QString, editor_takes);
        QString grid, editor;
        // Every character is offered to both filters by itself, whatever became of the one before,
        // so a refused character just drops out and the rest keep their order.
        for (QChar c : typed) {
            if (grid_key_accepted(qint16(model), caption, c.unicode())) grid += c;
            if (column_key_accepted(qint16(model), caption, c.unicode())) editor += c;
        }
        QCOMPARE(grid, grid_takes);
        QCOMPARE(editor, editor_takes);
    }

    void tabSteps() {
        Grid g(3, 5); // data rows 1-2, columns 1-4, column 3 hidden
        // Zero width is what hides column 3, so the first step from column 2 lands on 4.
        g.set_col_width(3, 0);
        g.set_row(1);
        g.set_col(2);
        QVERIFY(step_next_cell(g));
        QCOMPARE(g.col(), 4);
        // From the last column of row 1 the step wraps to row 2, column 1; the step back below
        // must undo exactly that, giving row 1, column 4.
        QVERIFY(step_next_cell(g));
        QCOMPARE(QList<int>({g.row(), g.col()}), QList<int>({2, 1}));
        QVERIFY(step_prev_cell(g));
        QCOMPARE(QList<int>({g.row(), g.col()}), QList<int>({1, 4}));
        g.set_row(2);
        g.set_col(4);
        QVERIFY(!step_next_cell(g)); // the last cell: Tab leaves the grid
        g.set_row(1);
        g.set_col(1);
        // The first cell is the matching end for stepping back: false, as there is no cell before
        // it.
        QVERIFY(!step_prev_cell(g));
    }

    // Each result is fed back in as the next top row. With 21 as the limit the top goes 1, 6, 11,
    // 16, then by ones, since another five would reach 21, and stays at 20. The way back goes by
    // fives to 5, then by ones, and stays at 1. The eighth call in each run checks that the end
    // holds.
    void wheelStepSequences() {
        QList<int> down, up;
        for (int t = 1, i = 0; i < 8; ++i)
            down << (t = scroll_up_top(t, 21));
        for (int t = 20, i = 0; i < 8; ++i)
            up << (t = scroll_down_top(t));
        QCOMPARE(down, QList<int>({6, 11, 16, 17, 18, 19, 20, 20}));
        QCOMPARE(up, QList<int>({15, 10, 5, 4, 3, 2, 1, 1}));
    }
};

QTEST_MAIN(TestCellTables)
#include "tst_cell_tables.moc"
