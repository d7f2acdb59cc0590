// Value domains of the digital-voice receiver fields: filters, slots, user codes, colours.
#include "model/domain_rules.h"

namespace qurel::model {

// The keys "RAN" and "RAN2" share the values 0 to 63 but not their places: three texts precede the
// numbers in the first and one in the second, so "RAN=5" is item 8 there and item 6 here.
std::vector<Domain> digital_voice_domains() {
    // The colour-code rule keeps one text in front on every model, Off on 101 and Search
    // elsewhere, so code 5 is item 6 on both. Only model 101 goes up to 16.
    return {
        same_everywhere({"ufilter"}, {texts({"Global", "Normal", "Invert", "Auto", "Wide Normal",
                                             "Wide Invert", "Wide Auto", "Off"})}),
        same_everywhere({"GPS"}, {texts({"None", "Approximate", "Exact"})}),
        same_everywhere({"RF-Gain"}, {numbers(1, 9, 1, "RFG"), texts({"RFGMAX"})}),
        same_everywhere({"Squelch"}, {texts({"Auto", "Noise", "Level"})}),
        same_everywhere({"DMR Slot"}, {texts({"1+2", "2+1", "1", "2"})}),
        same_everywhere({"Tetra Slot"}, {texts({"Auto"}), numbers(1, 4)}),
        same_everywhere({"DMR Tslot"}, {texts({"Any", "1", "2"})}),
        same_everywhere({"SQ Code_dcr"}, {numbers(1, 511)}),
        same_everywhere({"Common ID", "SQ Code_i", "SQ Code_dpmr"}, {numbers(1, 255)}),
        same_everywhere({"RAN"}, {texts({"Srch", "Area=0", "Area=1"}), numbers(0, 63, 1, "RAN=")}),
        same_everywhere({"RAN2"}, {texts({"Search"}), numbers(0, 63, 1, "RAN=")}),
        by_model({"DMR Color", "ColorCode", "SQ Code_dmr"},
                 {for_models({101}, {texts({"Off"}), numbers(0, 16)}),
                  otherwise({texts({"Search"}), numbers(0, 15)})}),
        same_everywhere({"SQL Type"}, {texts({"Off", "NAC", "Sel"})}),
    };
}

} // namespace qurel::model
