/*
 * Checks which column captions, alpha tag length and tone caption a model number brings, and which
 * help text a caption then gets. Both table-driven tests go through start_model, which resets the
 * shared program and model state, applies the defaults and then sets the model's columns. The
 * captions end up in model_state() and the alpha length in state(), where the tests read them
 * back. column_help depends on what that start left behind, so it has to be called after it.
 */
#include "core/program_state.h"
#include "model/column_help.h"
#include "model/column_sets.h"
#include "model/model_state.h"
#include "support/model_reset.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::model;

namespace {

// The filled entries of a caption list from entry 1, stopping at the first empty one; a
// list that holds anything past that gap fails the comparison through a marker.
QStringList entries(const CaptionList& list) {
    // Entry 0 is not looked at, as the captions count from 1. The bound is tested before the entry
    // is read, so a completely filled list ends the loop without reading past it.
    QStringList out;
    int i = 1;
    for (; i < kColumnNames && !list[size_t(i)].isEmpty(); ++i)
        out << list[size_t(i)];
    // Goes on from the gap with the same index. A list holding "A", an empty entry and "B" gives
    // "A" and "<gap>", which equals no expected list, so a caption left behind the gap cannot
    // hide.
    for (; i < kColumnNames; ++i)
        if (!list[size_t(i)].isEmpty()) out << "<gap>";
    return out;
}

// Start-up order: defaults, caption defaults, then the model's column set.
bool start_model(qint16 model, qint16 previous = 0) {
    // A previous model is set up first and nothing is reset between the two, so whatever
    // set_model_columns fails to clear shows in the result; 0 means no previous model. modelnumber
    // is set before each call, and the return value tells whether the model has a column set.
    reset_state();
    reset_model_state();
    apply_startup_defaults(state());
    apply_caption_defaults();
    if (previous) {
        state().modelnumber = previous;
        set_model_columns(previous);
    }
    state().modelnumber = model;
    return set_model_columns(model);
}

// Expected for both Delay and LockOut on model 100, where the two columns are switches. Help texts
// are compared letter for letter, so a change of wording in column_help has to be made here too.
const QString kOnOff = "Select ON or OFF. You can use shortcuts 0 or F = OFF, 1 or N = ON. Use "
                       "double click or space bar to toggle data ON/OFF.";

} // namespace

class TestColumnSets : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row, so the captions and the model number of one row do not outlive it.
    void cleanup() {
        reset_state();
        reset_model_state();
    }

    void columnSetOfModel_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("previous");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QStringList>("chan");
        QTest::addColumn<QStringList>("tg");
        QTest::addColumn<QStringList>("limit");
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<int>("alphaLen");

        const QStringList none;
        const QStringList set96 = {"Frequency",  "Alpha Tag", "Mode",    "PL/DPL",
                                   "Attenuator", "Delay",     "LockOut", "Comments"};
        const QStringList tg96 = {"Talkgroup", "Alpha Tag", "LockOut", "Comments"};
        QTest::newRow("100") << 100 << 0 << true
                             << QStringList{"Frequency", "Tag (file only)", "Delay", "LockOut"}
                             << none << none << "Tag (file only)"
                             << "" << 16;
        // Model 200 fills the limit list and model 100 has none. The row fails if the captions of
        // 200, such as "Start Frequency", are still there after the change.
        QTest::newRow("100 after 200 clears the limit list")
            << 100 << 200 << true << QStringList{"Frequency", "Tag (file only)", "Delay", "LockOut"}
            << none << none << "Tag (file only)"
            << "" << 16;
        QTest::newRow("135") << 135 << 0 << true
                             << QStringList{"Frequency", "Tag (file only)", "Delay", "LockOut",
                                            "Priority"}
                             << none << none << "Tag (file only)"
                             << "" << 16;
        QTest::newRow("137") << 137 << 0 << true
                             << QStringList{"Frequency", "Alpha Tag", "Car#",     "Primary",
                                            "Delay",     "LockOut",   "Priority", "Comments"}
                             << none << none << "Alpha Tag"
                             << "" << 12;
        QTest::newRow("160") << 160 << 0 << true
                             << QStringList{"Frequency", "Alpha Tag", "Mode",     "PL/DPL",
                                            "Delay",     "LockOut",   "Priority", "Comments"}
                             << QStringList{"Talkgroup", "Alpha Tag", "LockOut", "Priority",
                                            "Comments"}
                             << none << "Alpha Tag"
                             << "PL/DPL" << 16;
        const QStringList chan200 = {"Frequency", "Alpha Tag",    "Mode",    "Attenuator",
                                     "Select",    "RF Amplifier", "Comments"};
        const QStringList limit200 = {"Start Frequency", "Stop Frequency", "Step",
                                      "Alpha Tag",       "Mode",           "Attenuator",
                                      "RF Amplifier",    "Comments"};
        QTest::newRow("200") << 200 << 0 << true << chan200 << none << limit200 << "Alpha Tag"
                             << "" << 16;
        QTest::newRow("201") << 201 << 0 << true << chan200 << none << limit200 << "Alpha Tag"
                             << "" << 16;
        QTest::newRow("444") << 444 << 0 << true
                             << QStringList{"Frequency", "Alpha Tag", "Car#",
                                            "Delay",     "LockOut",   "Priority"}
                             << none << none << "Alpha Tag"
                             << "" << 12;
        QTest::newRow("96") << 96 << 0 << true << set96 << tg96 << none << "Alpha Tag"
                            << "PL/DPL" << 12;
        QTest::newRow("300") << 300 << 0 << true << set96 << tg96 << none << "Alpha Tag"
                             << "PL/DPL" << 16;
        // Shares its captions with 96 but not the tag length: 96 stores 12 characters, 2096 and
        // 300 store 16. The length therefore cannot be derived from the column set.
        QTest::newRow("2096 keeps 16") << 2096 << 0 << true << set96 << tg96 << none << "Alpha Tag"
                                       << "PL/DPL" << 16;
        // For a model without a set the call returns false and the three lists are empty, yet the
        // alpha caption, the length of 16 and the comments caption are still expected to be filled
        // in.
        QTest::newRow("8200 has no set")
            << 8200 << 0 << false << none << none << none << "Alpha Tag"
            << "" << 16;
    }
    void columnSetOfModel() {
        QFETCH(int, model);
        QFETCH(int, previous);
        QFETCH(bool, known);
        QCOMPARE(start_model(qint16(model), qint16(previous)), known);
        const ModelState& m = model_state();
        QFETCH(QStringList, chan);
        QCOMPARE(entries(m.chan_colnames), chan);
        QFETCH(QStringList, tg);
        QCOMPARE(entries(m.tg_colnames), tg);
        QFETCH(QStringList, limit);
        QCOMPARE(entries(m.limit_colnames), limit);
        QFETCH(QString, alpha);
        QCOMPARE(m.alpha_caption, alpha);
        QFETCH(QString, tone);
        QCOMPARE(m.tone_caption, tone);
        QFETCH(int, alphaLen);
        QCOMPARE(int(state().alpha_len), alphaLen);
        QCOMPARE(m.comments_caption, QString("Comments"));
    }

    // The flag is first shown to be set after a normal start; without that check the test would
    // also pass if set_tab_captions did nothing.
    void tabCaptionsLeaveFlagFalse() {
        start_model(100);
        QVERIFY(model_state().tab_flag != 0);
        set_tab_captions(1234);
        QCOMPARE(model_state().tab_flag, kFalse);
    }

    void columnHelp_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("fm");
        QTest::addColumn<bool>("wfm");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("help");

        // FM decides before WFM: with both on this text is expected, with WFM alone the one that
        // names W=WFM, and with neither the sentence without shortcuts.
        const QString etc =
            "Select receive mode, you can use shortcuts, for example: A=AM, F=FM etc.";
        QTest::newRow("Mode fm and wfm") << 100 << true << true << "Mode" << etc;
        QTest::newRow("Mode wfm only")
            << 100 << false << true << "Mode"
            << "Select receive mode, you can use shortcuts, for example: A=AM, F=FM W=WFM";
        QTest::newRow("Mode neither") << 100 << false << false << "Mode"
                                      << "Select receive mode";
        QTest::newRow("tag caption of model 100")
            << 100 << true << false << "Tag (file only)"
            << "Enter alpha tag, 16 characters are stored. Press enter or TAB to store. Use "
               "escape to restore original data. Use F2/double click to Edit.";
        // The tag help hangs on the caption the model uses. On 100 that is "Tag (file only)", so
        // "Alpha Tag" is unknown there and gets "N/A " and the caption as it was passed in.
        QTest::newRow("Alpha Tag is no tag caption on 100") << 100 << true << false << "Alpha Tag"
                                                            << "N/A Alpha Tag";
        QTest::newRow("lower case") << 100 << true << false << "mode"
                                    << "N/A mode";
        QTest::newRow("Delay is on/off") << 100 << true << false << "Delay" << kOnOff;
        QTest::newRow("LockOut by variable") << 100 << true << false << "LockOut" << kOnOff;
        // The 12 agrees with the alpha length that columnSetOfModel expects for model 96; the tag
        // help of model 100 names 16 in the same way.
        QTest::newRow("bank name length") << 96 << true << false << "Bankname"
                                          << "Enter bankname, maximum 12 chacaters are stored";
        QTest::newRow("RF gain 1030") << 1030 << true << false << "RF-Gain"
                                      << "set RG gain 1-9 or Max (Default)";
        QTest::newRow("RF gain other") << 100 << true << false << "RF Gain"
                                       << "set RG gain 0-99, also set AGC to manual";
        // The caption is the same as in the next row, and the model alone adds the advice to set
        // MODE first.
        QTest::newRow("tone on 300")
            << 300 << true << false << "PL/DPL"
            << "Select subtone code, MODE must be set before setting subtone (CTCSS or DCS). Use "
               "S for Search mode.";
        QTest::newRow("tone elsewhere")
            << 160 << true << false << "PL/DPL"
            << "Select subtone code, F2/double click to edit. Use S for Search mode.";
        QTest::newRow("comments")
            << 160 << true << false << "Comments"
            << "Comments field, comments are only saved in RSF format files. Use F2/double click "
               "to Edit. Max. 60 characters are stored. NOT stored in BIN format files!";
        QTest::newRow("delay time keeps trailing blank")
            << 125 << true << false << "Dwell"
            << "Enter delay time -10 to 5s. Negative delay will cause scanner to resume after "
               "selected interval. Use shortcuts 1,2,5,- etc. ";
    }
    // The mode flags are set after start_model, which resets the state and would wipe them. Its
    // return value is not looked at, so a row may use a model whether or not it has a column set.
    void columnHelp() {
        QFETCH(int, model);
        start_model(qint16(model));
        QFETCH(bool, fm);
        state().mode_fm = fm ? kTrue : kFalse;
        QFETCH(bool, wfm);
        state().mode_wfm = wfm ? kTrue : kFalse;
        QFETCH(QString, caption);
        QFETCH(QString, help);
        QCOMPARE(column_help(caption), help);
    }
};

QTEST_GUILESS_MAIN(TestColumnSets)
#include "tst_column_sets.moc"
