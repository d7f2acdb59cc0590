/*
 * Sends virtual-key codes to g_grid_keydown and checks the cell text, the modified mark and the
 * neighbouring cells afterwards. init() resets the program, model and engine state before each
 * test row, so an untouched mark of 0 and an empty List5 are the starting point. For quickKey the
 * table gives caption, model, capability flags, key and old text; the model and the flags must be
 * in place before the key is sent, because some columns choose their value by them. Separate tests
 * cover block selections, the single priority row, row moves and a missing grid, and the last
 * table checks how key_press_from_qt produces the codes.
 */
#include "core/program_state.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "core/key_codes.h"
#include "grid/quick_keys.h"
#include "model/model_state.h"
#include "support/fakes.h"
#include "support/model_start.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::model;
using namespace qurel::grid;

namespace {

// Stands in each data row of column 1, so a write that strays into that column is noticed.
const QString kFreq = QStringLiteral("146.5200");

// Three data rows under "Frequency" and the column under test; cursor on (1, 2).
Grid key_grid(const QString& caption, const QString& cell) {
    // One caption row and three data rows; column 0 stays empty. Only row 1 of the tested column
    // gets the given text, so rows 2 and 3 show whether a key reaches too far.
    Grid g(4, 3);
    g.set_text(0, 1, "Frequency");
    g.set_text(0, 2, caption);
    for (int r = 1; r < 4; ++r)
        g.set_text(r, 1, kFreq);
    g.set_text(1, 2, cell);
    g.set_row(1);
    g.set_col(2);
    return g;
}

// Sets the capability flags named in the text ("fm nfm p25 trunk ..."), clearing the others.
void set_flags(const QString& names) {
    // Maps each name to a member pointer, so one loop can clear all flags and another can set the
    // named ones.
    static const QHash<QString, qint16 ProgramState::*> kFlags{
        {"fm", &ProgramState::mode_fm},       {"nfm", &ProgramState::mode_nfm},
        {"wfm", &ProgramState::mode_wfm},     {"sfm", &ProgramState::mode_sfm},
        {"am", &ProgramState::mode_am},       {"p25", &ProgramState::mode_p25},
        {"ctcss", &ProgramState::mode_ctcss}, {"dcs", &ProgramState::mode_dcs},
        {"mot", &ProgramState::mode_mot},     {"edacs", &ProgramState::mode_edacs},
        {"ltr", &ProgramState::mode_ltr},     {"trunk", &ProgramState::trunk_capable},
    };
    // Clears first, so a flag that the text does not name is surely off.
    for (auto f : kFlags)
        state().*f = kFalse;
    // Skipping empty parts lets an empty text mean "no capabilities" instead of looking up an
    // empty name.
    for (const QString& n : names.split(' ', Qt::SkipEmptyParts)) {
        // A misspelt name fails the row instead of quietly leaving a capability off.
        QVERIFY2(kFlags.contains(n), qPrintable(n));
        // The call binds tighter than the member-pointer operator, so value(n) is looked up first
        // and then applied to the state.
        state().*kFlags.value(n) = kTrue;
    }
}

} // namespace

// As in any Qt Test class, a slot ending in _data supplies the rows for the slot of the same name.
class TestQuickKeys : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reset_state();
        reset_model_state();
        apply_caption_defaults();
        reset_engine_state();
    }

    // Caption, model, flags and key (with modifiers) give the cell's new text; a change
    // marks the document, and the neighbouring column is never written.
    void quickKey_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("expected");
        // Numbers the rows, because caption and key alone repeat: Attenuator with Space occurs
        // four times with different old texts.
        int n = 0;
        // The modifiers come last so that they can default to none, but they are streamed right
        // after the key to match the column order.
        auto add = [&](const char* caption, int model, const char* flags, int key,
                       const char* before, const char* expected, int shift = 0) {
            QTest::addRow("%d %s key %d", ++n, caption, key)
                << QString(caption) << model << QString(flags) << key << shift << QString(before)
                << QString(expected);
        };
        using namespace vk;
        // Flag columns
        add("Attenuator", 100, "", 'A', "", "On");
        add("Attenuator", 100, "", 'N', "Off", "On");
        // The keypad digits 1 and 0 work like those of the main row in flag columns.
        add("Attenuator", 100, "", numpad(1), "", "On");
        add("Attenuator", 100, "", 'F', "On", "Off");
        add("Attenuator", 100, "", '0', "On", "Off");
        add("Attenuator", 100, "", numpad(0), "On", "Off");
        // Space turns an empty cell or "Off" on, and "On" off. A text that is none of these, such
        // as "x" below, is left alone.
        add("Attenuator", 100, "", Space, "", "On");
        add("Attenuator", 100, "", Space, "On", "Off");
        add("Attenuator", 100, "", Space, "Off", "On");
        add("Attenuator", 100, "", Space, "x", "x");
        add("RF Amplifier", 100, "", 'R', "", "On");
        add("LockOut", 100, "", 'L', "Off", "On");
        add("Delay", 100, "", 'D', "", "On");
        // "D" turns on Delay but not Trunk, so a letter counts only for the captions that know it.
        add("Trunk", 100, "", 'D', "", "");
        add("Zeromatic", 100, "", 'A', "", "");
        add("Record", 100, "", '1', "", "On");
        // Space toggles flag columns only
        add("Alert Tone", 100, "", Space, "Off", "Off");
        add("Mode", 100, "", Space, "Off", "Off");
        add("Backlight", 100, "", Space, "On", "On");
        // Fixed-value columns
        add("RF-Gain", 100, "", '5', "", "RFG5");
        add("RF-Gain", 100, "", 'M', "RFG2", "RFGMAX");
        // Unlike in the flag columns, a keypad digit does nothing here although the main-row 5
        // gives "RFG5".
        add("RF-Gain", 100, "", numpad(5), "", "");
        add("ColorCode", 100, "", 'S', "", "Srch");
        add("DMR Tslot", 100, "", 'A', "", "Any");
        add("DMR Tslot", 100, "", '2', "", "2");
        add("AGC", 100, "", 'A', "", "Manual");
        add("AGC", 100, "", 'M', "", "Medium");
        add("Squelch", 100, "", 'L', "", "Level");
        add("Notch", 100, "", 'H', "", "High");
        add("NR", 100, "", 'L', "", "Low");
        add("SQL Type", 100, "", 'S', "", "Sel");
        add("DTCS Polarity", 100, "", 'R', "", "Reverse");
        // Space cycles between the two values and starts an empty cell at "Normal".
        add("DTCS Polarity", 100, "", Space, "", "Normal");
        add("DTCS Polarity", 100, "", Space, "Normal", "Reverse");
        add("DTCS Polarity", 100, "", Space, "Reverse", "Normal");
        // Each sign has two codes, one on the keypad and one on the main keys, and both must give
        // the same value.
        add("Duplex", 100, "", NumpadPlus, "", "+Duplex");
        add("Duplex", 100, "", PlusEquals, "", "+Duplex");
        add("Duplex", 100, "", Minus, "", "-Duplex");
        add("Duplex", 100, "", NumpadMinus, "", "-Duplex");
        add("Skip", 100, "", 'P', "", "PSkip");
        add("Skip", 100, "", 'P', "", "PSkip", ShiftMask);
        add("Skip", 100, "", '0', "Skip", "Off");
        add("Alert Light", 100, "", 'Y', "", "Yellow");
        add("Alert Light", 100, "", 'C', "", "Cyan");
        // Ctrl+C must not be taken for the letter C, which would write "Cyan". Shift, as in the
        // Skip row above, makes no difference.
        add("Alert Light", 100, "", 'C', "", "", CtrlMask);
        add("Alert Pattern", 100, "", 'O', "", "On");
        add("Alert Pattern", 100, "", '1', "", "On");
        add("AudioType", 100, "", 'L', "", "All");
        add("Alert Tone", 100, "", '5', "", "5");
        // One key gives one digit, so 0 is used for level 10.
        add("Alert Level", 100, "", '0', "", "10");
        add("Alert Level", 100, "", 'A', "", "Auto");
        add("Volume Offset", 100, "", '3', "", "3");
        // Minus gives an empty cell -1 and negates a positive number, so 2 becomes -2; 0 stays 0
        // and the document is not marked.
        add("Volume Offset", 100, "", Minus, "", "-1");
        add("Volume Offset", 100, "", NumpadMinus, "2", "-2");
        add("Volume Offset", 100, "", Minus, "0", "0");
        add("LED Color", 100, "", numpad(7), "", "7");
        add("LED Color", 100, "", '8', "", "");
        add("Primary", 100, "", 'Y', "", "Yes");
        add("Primary", 100, "", 'F', "", "No");
        // Space moves between empty and "Yes" here, not "Yes" and "No", and an existing "No" is
        // left alone.
        add("Primary", 100, "", Space, "", "Yes");
        add("Primary", 100, "", Space, "Yes", "");
        add("Primary", 100, "", Space, "No", "No");
        // This column takes M for "Yes"; Y does nothing, although it works in Primary.
        add("Check All CC", 100, "", 'M', "", "Yes");
        add("Check All CC", 100, "", 'Y', "", "");
        add("System Type", 100, "", 'E', "", "EDACS STANDARD");
        add("System Type", 100, "", 'U', "", "MOT VHF/UHF");
        add("Type", 100, "", 'P', "", "Public Safety");
        add("SRVC", 100, "", 'U', "", "FRS/GMRS/MURS");
        add("Search Dir", 100, "", 'D', "", "Down");
        add("TType", 100, "", 'P', "", "Private");
        add("Multi-Site", 100, "", '0', "", "Off");
        add("SearchMode", 100, "", 'U', "", "AUTO");
        add("PL/DPL", 100, "", 'S', "", "Search");
        add("CTCSS", 100, "", 'S', "", "Search");
        add("Backlight", 100, "", '0', "", "Off");
        add("Backlight", 100, "", 'F', "", "Flash");
        add("LED Mode", 100, "", 'F', "", "Flash");
        add("T-Tables", 100, "", 'C', "", "Custom");
        // Columns whose keys depend on the model
        add("Tone", 100, "", 'O', "", "Off");
        add("Tone", 100, "", 'C', "", "TSQL");
        // "VSC" is offered on model 1020 and not on 100, as the next row shows.
        add("Tone", 1020, "", 'V', "", "VSC");
        add("Tone", 100, "", 'V', "", "");
        add("Talkgroup", 100, "", 'I', "", "i00000");
        add("Talkgroup", 245, "", 'I', "", "");
        // On model 245 a digit stands for tens: 1 gives 10 and 3 gives 30. Minus turns 10 into -10
        // but leaves 2 as it is.
        add("Delay Time", 245, "", '1', "", "10");
        add("Delay Time", 245, "", '3', "", "30");
        add("Delay Time", 245, "", Minus, "10", "-10");
        add("Delay Time", 245, "", Minus, "2", "2");
        add("Delay Time", 125, "", '1', "", "1");
        // The same digit writes 1 on model 125 and nothing on this one, where minus gives -5 and N
        // gives 2.
        add("Delay Time", 100, "", '1', "", "");
        add("Delay Time", 100, "", NumpadMinus, "", "-5");
        add("Delay Time", 100, "", 'N', "", "2");
        add("SQ Mode", 245, "", 'N', "", "All");
        // S and N change meaning with the model: on 245 S does nothing and N gives "All", while on
        // 100 they give "Search" and "None".
        add("SQ Mode", 245, "", 'S', "", "");
        add("SQ Mode", 100, "", 'N', "", "None");
        add("SQ Mode", 100, "", 'S', "", "Search");
        add("SQ Mode", 100, "", 'A', "", "");
        add("SQ Mode", 101, "", 'A', "", "All");
        // "Mode": the value written last stays
        add("Mode", 100, "fm nfm", 'F', "", "NFM");
        add("Mode", 396, "fm", 'P', "", "");
        // No flag is set, yet F gives FM on models 396 and 75.
        add("Mode", 396, "", 'F', "", "FM");
        add("Mode", 75, "", 'F', "", "FM");
        // The next four rows share the flags and differ by model and key, so the spelling follows
        // the model: "P-25" on 101, "P25" on 1500 and "FM/P25" on 200.
        add("Mode", 101, "fm p25", 'F', "", "FM");
        add("Mode", 101, "fm p25", 'P', "", "P-25");
        add("Mode", 1500, "fm p25", 'F', "", "P25");
        add("Mode", 200, "fm p25", 'P', "", "FM/P25");
        add("Mode", 100, "ctcss", 'T', "", "CTCSS");
        // Without the ctcss flag T still writes a value, "AUTO/FM", instead of leaving the cell
        // empty.
        add("Mode", 100, "", 'T', "", "AUTO/FM");
        add("Mode", 100, "wfm", 'W', "", "WFM");
        add("Mode", 100, "wfm", 'W', "", "WFM", ShiftMask);
        // Here Ctrl does not suppress the letter, unlike Ctrl+C in Alert Light.
        add("Mode", 100, "wfm", 'W', "", "WFM", CtrlMask);
        add("Mode", 100, "", 'W', "", "");
        add("Mode", 100, "sfm", 'S', "", "SFM");
        add("Mode", 100, "am", 'A', "", "AM");
        add("Mode", 100, "fm", 'N', "", "FM");
        add("Mode", 100, "fm nfm", 'N', "", "NFM");
        add("Mode", 100, "mot trunk", 'M', "", "MOT");
        // MOT needs the trunk flag as well as its own; LTR below does with its own alone.
        add("Mode", 100, "mot", 'M', "", "");
        add("Mode", 100, "edacs trunk", 'E', "", "EDACS");
        add("Mode", 100, "ltr", 'L', "", "LTR");
        add("Mode", 396, "", 'U', "", "AUTO");
        add("Mode", 100, "dcs", 'D', "", "DCS");
        add("Mode", 1030, "dcs", 'D', "", "");
        // Captions compared exactly; columns without quick keys
        add("mode", 100, "fm", 'F', "", "");
        add("Mode ", 100, "fm", 'F', "", "");
        add("Frequency", 100, "", 'A', "x", "x");
    }
    void quickKey() {
        QFETCH(QString, caption);
        QFETCH(int, model);
        QFETCH(QString, flags);
        QFETCH(int, key);
        QFETCH(int, shift);
        QFETCH(QString, before);
        QFETCH(QString, expected);
        state().modelnumber = qint16(model);
        // Comes before the key, because the Mode keys read these flags.
        set_flags(flags);
        Grid g = key_grid(caption, before);
        g_grid_keydown(&g, key, shift);
        QCOMPARE(g.text(1, 2), expected);
        // A key that leaves the text as it was must not mark the document, even when the column
        // knows the key.
        QCOMPARE(state().data_modified, qint16(expected != before ? 1 : 0));
        QCOMPARE(g.text(1, 1), kFreq);
        QCOMPARE(g.text(2, 2), QString());
    }

    // A value goes into every selected cell of the cursor's column and nowhere else.
    void writesSelectedCellsOfCurrentColumn() {
        // Four data rows, so that each selection below leaves at least one row outside it.
        Grid g(5, 4);
        const QStringList caps{"", "Mode", "Tone", "Delay"};
        for (int c = 0; c < caps.size(); ++c)
            g.set_text(0, c, caps[c]);
        // The block covers rows 2 to 4 and columns 1 and 2. T is a quick key for Mode too, so an
        // empty column 1 shows that only the column of the cursor is written.
        g.select(2, 2, 4, 1); // cursor in "Tone", block reaching into "Mode"
        g_grid_keydown(&g, 'T', 0);
        for (int r = 1; r < 5; ++r) {
            QCOMPARE(g.text(r, 1), QString());
            QCOMPARE(g.text(r, 2), r >= 2 ? QString("TSQL") : QString());
        }
        // Rows 1 to 3 of "Delay"; row 4 lies outside and must stay empty.
        g.select(1, 3, 3, 3);
        g_grid_keydown(&g, 'N', 0);
        QCOMPARE(QStringList({g.text(1, 3), g.text(2, 3), g.text(3, 3), g.text(4, 3)}),
                 QStringList({"On", "On", "On", ""}));
        QCOMPARE(state().data_modified, qint16(1));
    }

    // Turning a "Priority" cell on first empties the column: one priority row remains.
    void priorityKeepsOneRow_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("before");
        QTest::newRow("P") << int('P') << "";
        QTest::newRow("1") << int('1') << "";
        QTest::newRow("space on Off") << int(vk::Space) << "Off";
        QTest::newRow("space on empty") << int(vk::Space) << "";
    }
    void priorityKeepsOneRow() {
        QFETCH(int, key);
        QFETCH(QString, before);
        Grid g = key_grid("Priority", QString());
        // The old priority row lies below the cursor row, so its cell is only cleared if the whole
        // column is emptied.
        g.set_text(3, 2, "On");
        g.set_text(2, 2, before);
        g.set_row(2);
        // The emptying works on the clicked grid; without it the prompt tested in
        // priorityWithoutClickedGrid appears.
        engine_state().cur_grid = &g;
        g_grid_keydown(&g, key, 0);
        QCOMPARE(QStringList({g.text(1, 2), g.text(2, 2), g.text(3, 2)}),
                 QStringList({"", "On", ""}));
        QCOMPARE(state().data_modified, qint16(1));
    }
    // init() leaves no clicked grid, so the column is not emptied and the user is prompted. The
    // key still writes its "On", and the one in row 3 remains.
    void priorityWithoutClickedGrid() {
        FakeServices fakes;
        Grid g = key_grid("Priority", QString());
        g.set_text(3, 2, "On");
        g_grid_keydown(&g, 'P', 0);
        QCOMPARE(fakes.prompter->texts(), QStringList{"Please click on a grid first."});
        QCOMPARE(g.text(1, 2), QString("On"));
        QCOMPARE(g.text(3, 2), QString("On"));
    }

    // Ctrl+U and Ctrl+D move the cursor row; Alt+Insert and Ctrl+C change nothing.
    void modifierCommands() {
        // U and D are quick keys of this column, so a modifier that was ignored would write "Up"
        // or "Down" instead of moving the row.
        Grid g = key_grid("Search Dir", "Up");
        g.set_text(2, 1, "155.0000");
        g.set_row(2);
        g_grid_keydown(&g, 'U', vk::CtrlMask);
        // The two rows have changed places: 155.0000 is now in row 1 and "Up" has gone down with
        // its own row.
        QCOMPARE(g.text(1, 1), QString("155.0000"));
        QCOMPARE(g.text(2, 2), QString("Up"));
        // The cursor is set again so that the next step does not depend on where the move left it.
        // Moving row 1 down then restores the first order.
        g.set_row(1);
        g.set_col(2);
        g_grid_keydown(&g, 'D', vk::CtrlMask | vk::ShiftMask);
        QCOMPARE(g.text(2, 1), QString("155.0000"));
        QCOMPARE(g.text(1, 2), QString("Up"));
        g.set_row(1);
        g.set_col(2);
        g_grid_keydown(&g, vk::Insert, vk::AltMask);
        g_grid_keydown(&g, 'C', vk::CtrlMask);
        QCOMPARE(g.text(1, 2), QString("Up"));
        QVERIFY(engine_state().List5.isEmpty());
    }

    // With no grid the key is dropped and one line is logged; only its end is compared.
    void noGridLogsGuard() {
        g_grid_keydown(nullptr, 'A', 0);
        QCOMPARE(engine_state().List5.size(), 1);
        QVERIFY(engine_state().List5.first().endsWith("g_r_elines no_invoer"));
    }

    // Qt key events map to the virtual-key codes and the 1/2/4 modifier mask.
    void keyMapping_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shift");
        // Held as plain ints because the table columns are int; keyMapping() turns them back into
        // Qt modifiers.
        const int shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier,
                  pad = Qt::KeypadModifier;
        QTest::newRow("letter") << int(Qt::Key_P) << 0 << int('P') << 0;
        QTest::newRow("shifted letter") << int(Qt::Key_P) << shift << int('P') << 1;
        // Ctrl counts 2 and Alt 4, which makes 6.
        QTest::newRow("ctrl alt") << int(Qt::Key_W) << (ctrl | alt) << int('W') << 6;
        QTest::newRow("digit") << int(Qt::Key_7) << 0 << 55 << 0;
        // Qt reports the shifted 1 as an exclamation mark, which must map back to the digit's code
        // 49.
        QTest::newRow("shifted digit") << int(Qt::Key_Exclam) << shift << 49 << 1;
        // Keypad digits have codes of their own: 96 + 5 = 101, where the main-row 5 would be 53.
        QTest::newRow("keypad digit") << int(Qt::Key_5) << pad << 101 << 0;
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << pad << 107 << 0;
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << pad << 109 << 0;
        // The same Qt key as the row above; only the keypad modifier separates 189 from 109.
        QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << 189 << 0;
        // Plus and equals share one key on the main block, so both give 187 and differ only in
        // Shift.
        QTest::newRow("plus") << int(Qt::Key_Plus) << shift << 187 << 1;
        QTest::newRow("equals") << int(Qt::Key_Equal) << 0 << 187 << 0;
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << 32 << 0;
        QTest::newRow("alt insert") << int(Qt::Key_Insert) << alt << 45 << 4;
        QTest::newRow("F2") << int(Qt::Key_F2) << 0 << 113 << 0;
        QTest::newRow("keypad home") << int(Qt::Key_Home) << pad << 36 << 0;
        // A key without a code gives 0.
        QTest::newRow("unknown") << int(Qt::Key_Eacute) << 0 << 0 << 0;
    }
    void keyMapping() {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        QFETCH(int, shift);
        const KeyPress k = key_press_from_qt(qtKey, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(k.key_code, code);
        QCOMPARE(k.shift, shift);
    }
};

QTEST_GUILESS_MAIN(TestQuickKeys)
#include "tst_quick_keys.moc"
