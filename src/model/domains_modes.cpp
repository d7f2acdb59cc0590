// Value domains of bank groups, tuning steps, dimmer, trunk types and receive modes.
#include "model/domain_rules.h"

namespace qurel::model {

// Items come from three kinds of source: fixed texts, lists named by a Source, and texts that
// depend on a When condition. Places in a conditional list can't be read off this table. In
// "300type" the first three items are fixed, but "Edacs SCAT" is item 4 when "LTR" is present and
// item 3 when it is not.
std::vector<Domain> mode_domains() {
    // Both fixed "Bank Group" lists leave out letters, and not the same ones: 1005 has no I, K, M
    // or W, so J is item 9 there and item 10 on 1006. A place can't be worked out from the
    // alphabet. In "Mode", models 100 and 201 have a deliberate empty entry; without it they would
    // fall to the last rule and its conditional texts. The order of modes also changes with the
    // model: AM is item 1 on 1005, item 2 on 1020 and item 3 on 200, so a stored place means
    // something only together with its model.
    return {
        by_model({"Bank Group"},
                 {for_models({1005}, {texts({"Off", "A", "B", "C", "D", "E", "F", "G", "H", "J",
                                             "L", "N", "O", "P", "Q", "R", "T", "U", "Y"})}),
                  for_models({1006},
                             {texts({"Off", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K",
                                     "L",   "M", "N", "O", "P", "Q", "R", "T", "U", "W", "Y"})}),
                  otherwise({from(Source::BankGroupList)})}),
        same_everywhere({"FMTS", "TS", "SSBTS"},
                        {texts({"0.01k", "0.1k", "1k", "5k", "6.25k", "8.33k", "9k", "10k", "12.5k",
                                "15k", "20k", "25k", "30k", "50k", "100k"})}),
        same_everywhere({"dimmer"}, {texts({"Normal", "Bright", "Off"})}),
        same_everywhere({"300type"},
                        {texts({"Not Trunked", "Motorola", "Edacs"}), text_if(When::ModeLtr, "LTR"),
                         text_if(When::ModeScat, "Edacs SCAT")}),
        same_everywhere({"Trunk System"}, {from(Source::TrunkSystems)}),
        by_model({"Mode"},
                 {for_models({101, 1030, 5001, 8200}, {from(Source::ModeList)}),
                  for_models({100, 201}, {}), for_models({75}, {texts({"FM", "AM"})}),
                  for_models({125, 245}, {texts({"AUTO", "AM", "NFM", "FM"})}),
                  for_models({1500}, {texts({"LSB", "USB", "CW", "AM", "WFM", "FM", "DV", "P25"})}),
                  for_models({1005, 1006}, {texts({"FM", "AM", "WFM"})}),
                  for_models({1020}, {texts({"FM", "WFM", "AM", "LSB", "USB", "CW", "Auto"})}),
                  for_models({200}, {texts({"NFM", "WFM", "SFM", "AM"})}),
                  for_models({2300}, {texts({"FM",       "FMST",       "AM",         "SAM",
                                             "USB",      "LSB",        "CW",         "ISB",
                                             "AIQ",      "WFM1(100k)", "WFM2(200k)", "FMST(200k)",
                                             "NFM(15k)", "SFM(6k)",    "WAM(15k)",   "AM(6k)",
                                             "NAM(3k)",  "SAM(6k)",    "USB(3k)",    "LSB(3k)",
                                             "CW1(500)", "CW2(200)",   "AIQ(15k)"})}),
                  for_models({396}, {texts({"Auto", "FM", "NFM", "AM", "WFM", "FMB"})}),
                  for_models({370}, {texts({"Auto", "FM", "WFM", "AM"})}),
                  otherwise({text_if(When::ModeAm, "AM"), text_if(When::ModeFmPlain, "FM"),
                             text_if(When::ModeP25, "FM/P25"), text_if(When::ModeMot, "MOT"),
                             text_if(When::ModeEdacs, "EDACS"), text_if(When::ModeLtr, "LTR"),
                             text_if(When::ModeCtcss, "CTCSS"), text_if(When::ModeDcs, "DCS")},
                            "set mode!!!")}),
        same_everywhere({"Primary"}, {texts({"Yes", "No"})}),
        same_everywhere({"Mode2"}, {texts({"AM", "FM", "CTCSS", "DCS"})}),
        same_everywhere({"modext"}, {texts({"AUTO", "FM", "NFM"})}),
        same_everywhere({"modext2"}, {texts({"AM", "NFM", "FM", "WFM", "FMB"})}),
    };
}

} // namespace qurel::model
