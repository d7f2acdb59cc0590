// Value domains of service types, transmit offsets, volume offset and trunk-site settings.
#include "model/domain_rules.h"

namespace qurel::model {

// "Volume Offset" joins three negative texts to the numbers 0 to 3, which gives seven items in
// rising order: the place is the offset plus 3, so -3 is item 0 and 2 is item 5.
std::vector<Domain> service_offset_domains() {
    // The fixed "Offset" list pairs each shift with its negative, plus at the even place and minus
    // right after it: 1.600 is item 2 and -1.600 item 3. It has no entry for no offset; only model
    // 101 offers "None".
    return {
        same_everywhere({"FuncTag", "Service Type"}, {from(Source::ServiceTags)}),
        by_model({"Offset"}, {for_models({101}, {texts({"None"}), from(Source::Offsets)}),
                              otherwise({texts({"0.600", "-0.600", "1.600", "-1.600", "4.600",
                                                "-4.600", "4.800", "-4.800", "10.500", "-10.500",
                                                "13.500", "-13.500", "45.000", "-45.000"})})}),
        same_everywhere({"P25_thres"}, {texts({"Auto", "Manual", "Default"})}),
        same_everywhere({"mot_end1"}, {texts({"Ignore", "Analog", "Analog and Digital"})}),
        same_everywhere({"Volume Offset"}, {texts({"-3", "-2", "-1"}), numbers(0, 3)}),
        same_everywhere({"sitetype_m"}, {texts({"800/900 Standard", "800 Splinter", "Custom"})}),
        same_everywhere({"sitetype_m2"}, {texts({"Standard", "Splinter", "Custom/Rebanded"})}),
        same_everywhere({"sitetype_e"}, {texts({"Wide(standard)", "Narrow"})}),
        same_everywhere({"Audiotype", "AudioType"}, {texts({"All", "Analog", "Digital"})}),
        same_everywhere({"record"}, {texts({"Off", "Marked", "All On"})}),
    };
}

} // namespace qurel::model
