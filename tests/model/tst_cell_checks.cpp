// The cell checkers, the tone and code routines, and their agreement with the value lists.
#include "core/blank_trim.h"
#include "core/program_state.h"
#include "model/cell_checks.h"
#include "model/tone_checks.h"
#include "model/value_lists.h"
#include "support/fakes.h"
#include "support/model_reset.h"

#include <QTest>
#include <memory>

using namespace qurel::core;
using namespace qurel::model;

namespace {

// A row of checkers_data names its checker by a key of this table. For a name that is not here
// value() returns a null function, which the test would then call, so a new row needs its checker
// entered under the same spelling.
const QHash<QString, CellCheck>& checkers_by_name() {
    static const QHash<QString, CellCheck> h = {
        {"delay_time", check_delay_time},
        {"fleetmap", check_fleetmap},
        {"alert_light", check_alert_light},
        {"alert_tone", check_alert_tone},
        {"alert_level", check_alert_level},
        {"skip", check_skip},
        {"volume_offset", check_volume_offset},
        {"sq_mode", check_sq_mode},
        {"mode", check_mode},
        {"bank_group", check_bank_group},
        {"on_off", check_on_off},
        {"ttables", check_ttables},
        {"system_type", check_system_type},
        {"tone_mode", check_tone_mode},
        {"filter", check_filter},
        {"attenuator", check_attenuator},
        {"search_mode", check_search_mode},
        {"yes_no", check_yes_no},
        {"led_color", check_led_color},
        {"srvc", check_srvc},
        {"duplex", check_duplex},
        {"alarm", check_alarm},
    };
    return h;
}

// The models whose lists the agreement walk covers.
constexpr int kModels[] = {0,   75,  96,  100,  101,  125,  160,  200,  201,  245,  300,
                           370, 396, 444, 1005, 1006, 1020, 1030, 1500, 2300, 5001, 8200};

// One data row a model of the walk.
void model_rows() {
    // Feeds the three walks over the models: the test function whose data function calls this runs
    // once a model, with the model number as the row name.
    QTest::addColumn<int>("model");
    for (int m : kModels)
        QTest::addRow("%d", m) << m;
}

bool is_key_of(const QString& key, std::initializer_list<const char*> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

} // namespace

// The checkers take the text alone and read the model number, the P25 flag and the value tables
// from shared state, so that state has to be set before a checker is called. Qt Test runs the
// private slots as tests, which is why use_model stands outside them.
class TestCellChecks : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeServices> fakes;

    // The resets come first because they would undo what is set here: the state goes back to model
    // 100 and then takes the wanted number. The value tables are reset too, so a test that needs
    // entries in mode_list or bank_group_list fills them after this call.
    void use_model(int model, bool p25 = false) {
        reset_state_for_model100();
        reset_value_tables();
        state().modelnumber = qint16(model);
        state().mode_p25 = p25 ? kTrue : kFalse;
    }

private slots:
    // Qt Test calls this before each data row and cleanup after it, so a row starts with no
    // prompts recorded. A test that calls use_model several times in a loop keeps the same fakes
    // throughout.
    void init() { fakes = std::make_unique<FakeServices>(); }
    void cleanup() { fakes.reset(); }

    void checkers_data() {
        QTest::addColumn<QString>("checker");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("p25");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        auto row = [](const char* name, const char* checker, int model, bool p25, const char* text,
                      bool ok) {
            QTest::newRow(name) << QString(checker) << model << p25 << QString(text) << ok;
        };
        row("skip lower case with blanks", "skip", 100, false, " pskip ", true);
        row("skip blank inside", "skip", 100, false, "p skip", false);
        row("on/off any case", "on_off", 100, false, "  oN ", true);
        row("on/off tab is no blank", "on_off", 100, false, "\tOn", false);
        row("on/off empty", "on_off", 100, false, "", false);
        row("delay 245 thirty", "delay_time", 245, false, "30", true);
        row("delay 125 thirty", "delay_time", 125, false, "30", false);
        row("delay 125 minus five", "delay_time", 125, false, "-5", true);
        row("delay 100 zero", "delay_time", 100, false, "0", false);
        row("delay 100 offered ms", "delay_time", 100, false, "200", true);
        row("volume offset zero offered", "volume_offset", 100, false, "0", true);
        row("volume offset plus sign", "volume_offset", 100, false, "+1", false);
        row("fleetmap E1P16 offered", "fleetmap", 100, false, "E1P16", true);
        row("fleetmap type 2 kept", "fleetmap", 100, false, "type 2", true);
        row("fleetmap E1P17", "fleetmap", 100, false, "E1P17", false);
        row("alert light off offered", "alert_light", 100, false, "Off", true);
        row("alert light colour", "alert_light", 100, false, "magenta", true);
        row("alert light unknown", "alert_light", 100, false, "Pink", false);
        row("alert tone off offered", "alert_tone", 100, false, "Off", true);
        row("alert tone ten", "alert_tone", 100, false, "10", false);
        row("alert level auto offered", "alert_level", 100, false, "Auto", true);
        row("alert level sixteen", "alert_level", 100, false, "16", false);
        row("t tables default offered", "ttables", 100, false, "Default", true);
        row("t tables normal kept", "ttables", 100, false, "normal", true);
        row("sq mode 245 dpmr", "sq_mode", 245, false, "DpMr", true);
        row("sq mode 245 idas offered", "sq_mode", 245, false, "IDAS", true);
        row("sq mode 245 search", "sq_mode", 245, false, "SEARCH", false);
        row("sq mode 100 search", "sq_mode", 100, false, "Search", true);
        row("sq mode 100 p25 offered", "sq_mode", 100, false, "P25", true);
        row("sq mode 101 all offered", "sq_mode", 101, false, "All", true);
        // The P25 flag alone turns the answer for the same text on model 101. Model 100 takes
        // "P25" with the flag off, as the rows above show.
        row("sq mode 101 p25 without p25", "sq_mode", 101, false, "P25", false);
        row("sq mode 101 p25 with p25", "sq_mode", 101, true, "P25", true);
        row("sq mode 1030 dmr", "sq_mode", 1030, false, "dmr", true);
        row("sq mode 1030 search", "sq_mode", 1030, false, "Search", false);
        row("system type p25 offered", "system_type", 100, false, "P25 AUTO", true);
        row("system type unknown", "system_type", 100, false, "LTR2", false);
        row("tone mode every kind", "tone_mode", 100, false, "tsql-r", true);
        row("filter offered everywhere", "filter", 100, false, "2.8k", true);
        row("filter 1500", "filter", 1500, false, "50K", true);
        row("filter unknown", "filter", 1500, false, "100k", false);
        row("attenuator 2300 step", "attenuator", 2300, false, "0 dB", true);
        row("attenuator 2300 on", "attenuator", 2300, false, "On", true);
        row("attenuator 100 step", "attenuator", 100, false, "Amp", false);
        row("search mode", "search_mode", 100, false, "auto", true);
        row("yes no", "yes_no", 100, false, " yes", true);
        row("led colour 7", "led_color", 100, false, "7", true);
        row("led colour 8", "led_color", 100, false, "8", false);
        row("srvc", "srvc", 100, false, "frs/gmrs/murs", true);
        row("duplex", "duplex", 100, false, "+duplex", true);
        row("alarm", "alarm", 100, false, "fast hi-lo", true);
        // No mode row uses model 100: check_mode shows a prompt there, and checkers() fails on a
        // prompt. The modes also differ by model, as "dv" passes on 1500 and fails on 1020.
        row("mode 1500 dv", "mode", 1500, false, "dv", true);
        row("mode 1020 dv", "mode", 1020, false, "dv", false);
        row("mode 96 fm/p25", "mode", 96, true, "fm/p25", true);
        row("mode 96 fm with p25", "mode", 96, true, "FM", false);
        row("mode 370 offered", "mode", 370, false, "auto", true);
        row("mode 2300 offered", "mode", 2300, false, "SAM", true);
        row("mode 75 kept", "mode", 75, false, "nfm", true);
        row("bank group 1005 off offered", "bank_group", 1005, false, "Off", true);
        row("bank group 1005 J", "bank_group", 1005, false, "J", true);
        row("bank group 1005 I", "bank_group", 1005, false, "I", false);
        // use_model has just reset the value tables and checkers() puts nothing into
        // bank_group_list, so "A" has no entry to match.
        row("bank group empty list", "bank_group", 100, false, "A", false);
        // Texts beyond ASCII are upper-cased as QString::toUpper does it.
        row("alarm dotless i", "alarm", 100, false, "h\u0131-lo", true);
        row("skip long s", "skip", 100, false, " \u017Fkip ", true);
        row("on/off sharp s", "on_off", 100, false, "o\u00DF", false);
        row("on/off umlaut", "on_off", 100, false, "\u00F6n", false);
        row("on/off no-break space is no blank", "on_off", 100, false, "\u00A0On", false);
        row("duplex blanks at both ends", "duplex", 100, false, "  -duplex  ", true);
    }
    void checkers() {
        QFETCH(QString, checker);
        QFETCH(int, model);
        QFETCH(bool, p25);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        use_model(model, p25);
        QCOMPARE(checkers_by_name().value(checker)(text), ok);
        QVERIFY(fakes->prompter->shown.isEmpty());
    }

    // A checker judges the text without the blanks at its ends, upper-cased by QString: the
    // same as it judges that text, ASCII or not.
    void checkersJudgeTheTrimmedUpperCasedText_data() { model_rows(); }
    // Asks the checker twice, once with the raw probe and once with the probe trimmed and
    // upper-cased here, and compares the answers. For " Off " the second call gets "OFF". Whether
    // the answer itself is right is left to the checkers rows.
    void checkersJudgeTheTrimmedUpperCasedText() {
        QFETCH(int, model);
        const QStringList probes = {"",        " ",           "on",         " Off ",     "oN\t",
                                    "o n",     "\u00A0on",    "h\u0131-lo", "\u017Fkip", "o\u00DF",
                                    "\u212Aa", "stra\u00DFe", "tsql-r",     "fm/p25",    "2.8k",
                                    "e1p16",   "dmr",         "7",          "-3",        "Yes "};
        for (bool p25 : {false, true}) {
            use_model(model, p25);
            for (auto it = checkers_by_name().begin(); it != checkers_by_name().end(); ++it) {
                // Upper-casing could change the answer of these two: check_mode takes "FM" but not
                // "fm" on model 101, and check_bank_group tells "a" from "A".
                if (it.key() == "bank_group" || it.key() == "mode") continue; // exact names
                for (const QString& t : probes)
                    QVERIFY2(it.value()(t) == it.value()(trim_blanks(t).toUpper()),
                             qPrintable(QString("%1 on %2: %3").arg(it.key()).arg(model).arg(t)));
            }
        }
    }

    // Model 101 looks the mode up in mode_list. Blanks around the text are dropped but the case
    // has to match, and an empty text is refused although the list holds an empty entry. With the
    // list cleared, "FM" is refused as well, still without a prompt.
    void modeTableComparesExactly() {
        use_model(101);
        value_tables().mode_list = {"FM", "dummy", "", "AM"};
        QVERIFY(check_mode(" FM "));
        QVERIFY(!check_mode("fm"));
        QVERIFY(!check_mode(""));
        value_tables().mode_list.clear();
        QVERIFY(!check_mode("FM"));
        QVERIFY(fakes->prompter->shown.isEmpty());
    }

    // A model check_mode does not know gives false and one prompt. The prompt is compared letter
    // for letter, so its spelling is part of the expected result.
    void modeOfAnUnknownModelWarns() {
        use_model(100);
        QVERIFY(!check_mode("FM"));
        QCOMPARE(fakes->prompter->texts(), QStringList{"mode deffen"});
    }

    // Unlike check_mode, this checker does not trim: "a " fails where "a" passes. Neither the text
    // nor the entries change case, since "a" is found and "A" is not.
    void bankGroupComparesExactly() {
        use_model(100);
        value_tables().bank_group_list = {"a", "b"};
        QVERIFY(check_bank_group("a"));
        QVERIFY(!check_bank_group("a "));
        QVERIFY(!check_bank_group("A"));
    }

    // The choice depends on the caption, case included, and on the model: Delay is judged as
    // on/off on model 100, and Attenuator loses its checker on 5001. A null result means that the
    // column has no checker, so a caller has to test for it before calling, as offeredValuesPass
    // does.
    void columnsFindTheirChecker() {
        use_model(100);
        QVERIFY(cell_checker("LockOut") == check_on_off);
        QVERIFY(cell_checker("Delay") == check_on_off);
        QVERIFY(cell_checker("Primary") == check_yes_no);
        QVERIFY(cell_checker("T Tables") == check_ttables);
        QVERIFY(cell_checker("Attenuator") == check_attenuator);
        QVERIFY(cell_checker("Frequency") == nullptr);
        QVERIFY(cell_checker("lockout") == nullptr);
        use_model(5001);
        QVERIFY(cell_checker("Attenuator") == nullptr);
    }

    // The kinds are plain numbers, so renumbering the enum shows up here: 1 goes with tones and
    // "Search", 2 with DCS codes, 3 with hexadecimal codes and -1 with no match. On model 396 a
    // small number gives 4.
    void toneKind_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::newRow("dcs code") << 100 << "023" << 2;
        // tone_kind matches DCS codes by value, so "23" and "23.0" both count as 023. dcs_code is
        // stricter: toneAndCodePositions_data expects 0 from it for "23".
        QTest::newRow("dcs by number") << 100 << "23" << 2;
        QTest::newRow("dcs by decimal") << 100 << "23.0" << 2;
        QTest::newRow("search") << 100 << "Search" << 1;
        QTest::newRow("search lower case is hex") << 100 << "search" << 3;
        QTest::newRow("tone") << 100 << " 67.0 " << 1;
        // Read as hexadecimal, 1000 is 4096 and still accepted, while 1001 is 4097 and matches
        // nothing. The nac rows hold check_nac to the same limit.
        QTest::newRow("nac 4096") << 100 << "1000" << 3;
        QTest::newRow("nac too big") << 100 << "1001" << -1;
        QTest::newRow("empty") << 100 << "  " << -1;
        QTest::newRow("no tone with a point") << 100 << "1.5" << -1;
        QTest::newRow("396 small") << 396 << "15" << 4;
        QTest::newRow("396 sixteen") << 396 << "16" << 3;
        // The text "15" gives three kinds: 4 on model 396, 2 on 100 and 3 on 160. The kind cannot
        // be told from the text without the model.
        QTest::newRow("100 fifteen is dcs") << 100 << "15" << 2;
        QTest::newRow("104 codes fifteen is hex") << 160 << "15" << 3;
        QTest::newRow("5001 last tone") << 5001 << "254.1" << 1;
        QTest::newRow("5001 extra tone") << 5001 << "120.0" << 1;
        QTest::newRow("1500 last tone") << 1500 << "254.1" << 1;
    }
    void toneKind() {
        QFETCH(int, model);
        QFETCH(QString, text);
        QFETCH(int, kind);
        use_model(model);
        QCOMPARE(int(tone_kind(text)), kind);
    }

    void toneAndCodePositions_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        auto row = [](const char* name, int model, const char* routine, const char* text,
                      const char* result) {
            QTest::newRow(name) << model << QString(routine) << QString(text) << QString(result);
        };
        row("ctcss first", 100, "ctcss", "67.0", "1");
        row("ctcss last", 100, "ctcss", " 254.1 ", "50");
        row("ctcss unknown", 100, "ctcss", "60.0", "0");
        row("ctcss empty", 100, "ctcss", "", "0");
        row("ctcss 5001 last", 5001, "ctcss", "254.1", "52");
        // Model 8200 answers in two hexadecimal digits: position 10 is 0A, and 37 for the last
        // tone is 55 in decimal. An unknown tone gives 00 but an empty text a single 0, so code
        // that looks for a missing tone has to handle both.
        row("ctcss 8200 position 10", 8200, "ctcss", "110.9", "0A");
        row("ctcss 8200 first", 8200, "ctcss", "94.8", "06");
        row("ctcss 8200 last", 8200, "ctcss", "254.1", "37");
        row("ctcss 8200 unknown", 8200, "ctcss", "60.0", "00");
        row("ctcss 8200 empty", 8200, "ctcss", "", "0");
        row("ctcss 8200 listed as 233.6", 8200, "ctcss", "233.6", "1F");
        row("ctcss 8200 listed as 69.3", 8200, "ctcss", "69.3", "2C");
        // Positions belong to one model's list: 023 is sixth on model 100 and first on model 160,
        // so a position must not be carried from one model to another.
        row("dcs 112", 100, "dcs", "023", "6");
        row("dcs last", 100, "dcs", "754", "112");
        row("dcs by number", 100, "dcs", "23", "0");
        row("dcs empty", 100, "dcs", "", "0");
        row("dcs 104", 160, "dcs", "023", "1");
        row("dcs 5001", 5001, "dcs", "023", "0");
    }
    void toneAndCodePositions() {
        QFETCH(int, model);
        QFETCH(QString, routine);
        QFETCH(QString, text);
        QFETCH(QString, result);
        use_model(model);
        // A routine name other than "ctcss" runs dcs_code, so a misspelt name in a row would test
        // the wrong routine.
        QCOMPARE(routine == "ctcss" ? ctcss_code(text) : QString::number(dcs_code(text)), result);
    }

    void nac_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("search") << "Search" << true;
        QTest::newRow("no hex digit") << "xyz" << true;
        QTest::newRow("4096") << "1000" << true;
        QTest::newRow("4097") << "1001" << false;
        QTest::newRow("lower case") << " fff " << true;
    }
    // The model is not set here, so the state is what the test before left and the expected
    // answers must hold whatever the model is. A text without hexadecimal digits passes, an empty
    // one does not.
    void nac() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QCOMPARE(check_nac(text), ok);
    }

    // A text is in a field's domain exactly when one of the domain's items, upper-cased,
    // equals it: probed with the items in three cases and with texts whose case mapping is
    // not plain ASCII, the mode and bank group lists holding such texts too.
    void domainMatchesUpperCasedItems_data() { model_rows(); }
    void domainMatchesUpperCasedItems() {
        // The first items of each list stand for the rest: the long lists are number runs.
        QFETCH(int, model);
        const QStringList odd = {"Stra\u00DFe",   "\u0131", "\u212A",
                                 "\u00E9t\u00E9", "on",     "\u00A0On"};
        const QStringList probes = {"",
                                    QString(),
                                    "ON",
                                    "OFF",
                                    "ON ",
                                    "\u00A0ON",
                                    "STRASSE",
                                    "STRA\u00DFE",
                                    "I",
                                    "\u0131",
                                    "K",
                                    "\u212A",
                                    "\u00C9T\u00C9",
                                    "\u00E9T\u00E9"};
        use_model(model, true);
        value_tables().mode_list = QStringList{"FM", "dummy", ""} + odd;
        value_tables().bank_group_list = QStringList{"A"} + odd;
        for (const QString& key : field_keys()) {
            const QList<ComboItem> items = domain_items(key);
            QSet<QString> upper;
            for (const ComboItem& i : items)
                upper.insert(i.text.toUpper());
            QStringList texts = probes;
            // first() must not be asked for more items than the list has, hence the std::min: a
            // list of 3 gives 3, one of 50 gives 8.
            for (const ComboItem& i : items.first(std::min<qsizetype>(items.size(), 8)))
                texts << i.text << i.text.toUpper() << i.text.toLower();
            for (const QString& t : texts) {
                QVERIFY2(domain_holds_upper(key, t) == upper.contains(t),
                         qPrintable(QString("%1 on %2: %3").arg(key).arg(model).arg(t)));
            }
        }
    }

    // Every value a list offers passes the checker of its column on the same model.
    void offeredValuesPass_data() { model_rows(); }
    // Puts the offered texts through the checker of their column and then through the tone or code
    // routine that fits the column, with P25 off and on. A value added to a list but not to its
    // checker fails here, with column, model and text in the message.
    void offeredValuesPass() {
        QFETCH(int, model);
        for (bool p25 : {false, true}) {
            use_model(model, p25);
            value_tables().mode_list = {"FM", "dummy", "", "AM"};
            value_tables().bank_group_list = {"A", "B", "C"};
            int walked = 0;
            for (const QString& key : field_keys()) {
                const CellCheck check = cell_checker(key);
                for (const ComboItem& item : value_list(key)) {
                    const QString& t = item.text;
                    const QString where = QString("%1 on %2: %3").arg(key).arg(model).arg(t);
                    // A column without a checker is not counted, but its values still reach the
                    // tone checks below.
                    if (check) {
                        QVERIFY2(check(t), qPrintable(where));
                        ++walked;
                    }
                    // Standing after the checker, this lets an empty or "Search" entry skip the
                    // tone routines but not the checker itself.
                    if (t.isEmpty() || t == "Search")
                        continue; // no tone, or the radio searches for it
                    if (is_key_of(key, {"SQ Code_c", "CTCSS", "TSQL", "SQ Code", "CTCSS-R"})) {
                        QVERIFY2(tone_kind(t) == ToneCtcss, qPrintable(where));
                        // Both forms mean that no position was found, "00" being the one of model
                        // 8200. With "0" alone a tone missing there would go unnoticed.
                        QVERIFY2(ctcss_code(t) != "0" && ctcss_code(t) != "00", qPrintable(where));
                    } else if (is_key_of(key, {"SQ Code_d", "DCS", "DTCS", "DTCS-R"}) &&
                               t != "000") {
                        // "000" does not enter this branch and matches none of the later ones, so
                        // the checker above is its sole test.
                        QVERIFY2(tone_kind(t) == ToneDcs, qPrintable(where));
                        QVERIFY2(dcs_code(t) > 0, qPrintable(where));
                    } else if (is_key_of(key, {"SQ Code_n", "NAC_S"})) {
                        QVERIFY2(check_nac(t), qPrintable(where));
                    } else if (is_key_of(key, {"CTCSS/DCS", "PL/DPL"})) {
                        QVERIFY2(tone_kind(t) != ToneNone, qPrintable(where));
                    }
                }
            }
            // Keeps the walk from passing on empty lists or missing checkers: more than 100 values
            // must have gone through a checker, counted afresh for P25 off and on.
            QVERIFY(walked > 100);
        }
    }
};

QTEST_GUILESS_MAIN(TestCellChecks)
#include "tst_cell_checks.moc"
