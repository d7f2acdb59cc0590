// Value domains of squelch tones and codes: CTCSS, DCS, NAC, RAN and the combined list.
#include "model/domain_rules.h"

namespace qurel::model {

// The two hex lists run to FFF but start differently: "SQ Code_n" begins at 1, "NAC_S" has
// "Search" and then 0. Code 293 hex (659) is therefore item 658 in the first and item 660 in the
// second.
std::vector<Domain> tone_code_domains() {
    // In "CTCSS/DCS" the blank text under NoToneSearch stands in for "Search", which keeps the
    // first place filled and the tones behind it at the same places.
    return {
        same_everywhere({"SQ Code_c", "CTCSS", "TSQL", "SQ Code", "CTCSS-R"},
                        {text_if(When::CtcssOff, "Off"), text_if(When::ToneSearch, "Search"),
                         from(Source::CtcssTones)}),
        by_model({"SQ Code_d", "DCS", "DTCS", "DTCS-R"},
                 {for_models({101}, {text_if(When::ToneSearch, "Search"), texts({"000"}),
                                     from(Source::DcsAll)}),
                  otherwise({text_if(When::ToneSearch, "Search"), from(Source::DcsAll)})}),
        same_everywhere({"SQ Code_n"}, {hex_numbers(1, 4095)}),
        same_everywhere({"SQ Code_r", "dPMR CC"}, {numbers(0, 63)}),
        same_everywhere({"SQ Code_a"}, {texts({"0", "1"})}),
        same_everywhere({"NAC_S"}, {texts({"Search"}), hex_numbers(0, 4095)}),
        same_everywhere({"CTCSS/DCS", "PL/DPL"},
                        {text_if(When::ToneSearch, "Search"), text_if(When::NoToneSearch, ""),
                         from(Source::CtcssFirst50), from(Source::DcsFilled), texts({""}),
                         numbers(0, 16), texts({""})}),
    };
}

} // namespace qurel::model
