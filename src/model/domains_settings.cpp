// Value domains of radio-wide settings, service searches and squelch modes.
#include "model/domain_rules.h"

namespace qurel::model {

namespace {
// The radio-wide settings are offered on model code 0 only.
Domain model0_only(const char* key, std::initializer_list<const char*> items) {
    // The empty fallback keeps the key defined on every other model, but with no items to choose
    // from.
    return Domain{{key}, {for_models({0}, {texts(items)}), otherwise({})}};
}
} // namespace

// The settings built by model0_only() depend on the model code, while "SRVC" is the same
// everywhere and "SQ Mode" has a list for each model code in its rule plus a fallback.
std::vector<Domain> radio_setting_domains() {
    // In "SQ Mode" the models 245, 101 and 1030 open with "All", so CTCSS is item 1; the fallback
    // opens with "Search" and "None", so it is item 2 there. Model 1030 also writes DTCS where the
    // others write DCS.
    return {
        model0_only("tg_for", {"Native", "Decimal", "Hex"}),
        model0_only("wx_pri", {"Off", "162.400", "162.425", "162.450", "162.475", "162.500",
                               "162.525", "162.550"}),
        model0_only("bl_mode", {"Normal", "Key", "Ignore", "On", "Stealth"}),
        model0_only("bl_area", {"Both", "LCD", "Keys"}),
        model0_only("batt", {"NiMH", "Alkaline", "Nicad"}),
        model0_only("snd_mode", {"On", "Stealth"}),
        model0_only("al_mode", {"Both", "Tone", "Light", "Off"}),
        model0_only("SearchMode", {"AM", "FM", "AUTO"}),
        same_everywhere({"SRVC"}, {texts({"Public Safety", "Aircraft", "Amateur", "CB", "Marine",
                                          "FRS/GMRS/MURS", "Railroad"})}),
        by_model({"SQ Mode"},
                 {for_models({245},
                             {texts({"All", "CTCSS", "DCS", "P25", "DMR", "RAN", "IDAS", "dPMR"})}),
                  for_models({101}, {texts({"All", "CTCSS", "DCS"})}),
                  for_models({1030}, {texts({"All", "CTCSS", "CTCSS-R", "DTCS", "DTCS-R", "CSQL",
                                             "P25", "Common ID", "RAN", "UC"})}),
                  otherwise({texts({"Search", "None", "CTCSS", "DCS", "P25"})})}),
    };
}

} // namespace qurel::model
