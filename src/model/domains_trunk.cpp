// Value domains of scan lists, fleet maps, trunk-plan steps and EDACS ID forms.
#include "model/domain_rules.h"

namespace qurel::model {

std::vector<Domain> trunk_list_domains() {
    return {
        same_everywhere({"Scanlijst"},
                        {text_if(When::ScanListExtras, "Not scanned"), numbers(1, 20),
                         text_if(When::ScanListExtras, "21: Favorite"),
                         text_if(When::ScanListExtras, "22: Skywarn")}),
        same_everywhere({"Fleetmap"}, {numbers(1, 16, 1, "E1P"), texts({"Custom"})}),
        same_everywhere({"sizecode"}, {numbers(0, 14)}),
        // The trunk panel selects a block by its code 0..15, so positions 15 and 16 are held.
        same_everywhere({"Cmap"},
                        {texts({"Type 2"}), numbers(1, 14, 1, "S"), texts({"dummy", "dummy"})}),
        same_everywhere({"vscan"}, {numbers(0, 20)}),
        same_everywhere({"vscan96"}, {numbers(0, 9), texts({". (10)"})}),
        // In step-code order: an item's position is its step code.
        same_everywhere({"step300"},
                        {texts({"5.0", "6.25", "10.0", "12.5", "15.0", "18.75", "20.0", "25.0",
                                "30.0", "31.25", "35.0", "37.5", "40.0", "43.75", "50.0"})}),
        same_everywhere({"step396bp"}, {texts({"5.0", "6.25", "7.5", "8.33", "10.0", "12.5", "15.0",
                                               "20.0", "25.0", "50.0", "100.0"})}),
        same_everywhere({"p25wait"}, {numbers(0, 1000, 100)}),
        same_everywhere({"step160"},
                        {texts({"5.0", "10.0", "12.5", "15.0", "20.0", "25.0", "30.0", "35.0",
                                "37.5", "40.0", "45.0", "50.0", "62.5", "75.0", "87.5", "100.0"})}),
        same_everywhere({"afs"}, {texts({"Decimal", "AFS"})}),
    };
}

} // namespace qurel::model
