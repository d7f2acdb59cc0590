// Value domains of alarms, alert lights and tones, display settings, trunk system types
// and scan delays.
#include "model/domain_rules.h"

namespace qurel::model {

// Some keys differ only in a detail that an edit can easily lose. "Alarm " with its closing blank
// lists None, Default and four sirens, while "Alarm" lists sounds such as Chirp; "Delay time" is
// one fixed list, while "Delay Time" depends on the model. Trimming a key or changing its case
// would make two different lists share one name.
std::vector<Domain> alert_display_domains() {
    // "System Type XT" keeps eleven places on every model; only its fourth item differs.
    const ItemGroup kXtHead = texts({"Conventional", "Motorola", "Edacs Narrow/Wide"});
    // Counting from 0, the head items take places 0 to 2, the model's own item place 3 and these
    // seven places 4 to 10, so "LTR" is item 4 on every model. Without the "reserved" text on
    // model 245, everything from "LTR" on would move up one place there.
    const ItemGroup kXtTail = texts({"LTR", "P25 Standard", "P25 One Freq Trunk", "Mototrbo", "DMR",
                                     "NXDN", "NXDN One Freq Trunk"});
    // The texts before a number range decide how an item's place relates to its value. "Color"
    // starts with Off, so Blue is item 1, but "Color2" has no Off and Blue is item 0. "Alert Tone"
    // puts Off before 1 to 9, which makes place and number equal, and "Startkey" keeps that for 0
    // to 9 by putting None last. "Delay Time" has 8 items on model 125, 10 on model 245 and 20
    // elsewhere (10, 20 and so on to 200).
    return {
        same_everywhere({"Threshold"}, {numbers(1, 99)}),
        same_everywhere({"Alarm"}, {texts({"None", "Chirp", "Hi-Lo", "Alert", "Ring", "2-Chirp",
                                           "Fast Hi-Lo", "DTMF#"})}),
        same_everywhere({"Alarm "},
                        {texts({"None", "Default", "Siren 1", "Siren 2", "Siren 3", "Siren 4"})}),
        same_everywhere({"Backlight"}, {texts({"On", "Off", "Flash"})}),
        same_everywhere({"LED Color"}, {numbers(0, 7)}),
        same_everywhere({"Color", "Alert Light"}, {texts({"Off", "Blue", "Red", "Magenta", "Green",
                                                          "Cyan", "Yellow", "White"})}),
        same_everywhere({"Color2"},
                        {texts({"Blue", "Red", "Magenta", "Green", "Cyan", "Yellow", "White"})}),
        same_everywhere({"Alert Pattern", "Pattern", "pattern"}, {texts({"On", "Slow", "Fast"})}),
        same_everywhere({"LED Mode"}, {texts({"Solid", "Flash"})}),
        same_everywhere({"TType"}, {texts({"Group", "Private"})}),
        same_everywhere({"LED Flash"}, {texts({"Solid", "Flash"})}),
        same_everywhere({"Type"}, {texts({"All Bands", "Public Safety"})}),
        same_everywhere({"Contrast"}, {numbers(1, 7)}),
        same_everywhere({"Multi-Site"}, {texts({"Off", "Roam", "Stationary"})}),
        same_everywhere({"Search Dir"}, {texts({"Up", "Down"})}),
        same_everywhere({"T-Tables"}, {texts({"Default", "Splinter", "Custom"})}),
        same_everywhere({"System Type"},
                        {texts({"MOT 800/900", "MOT VHF/UHF", "P25 MANUAL", "P25 AUTO",
                                "EDACS STANDARD", "EDACS NARROW", "LTR"})}),
        same_everywhere({"System Type310"}, {texts({"MOT 800/900", "MOT VHF/UHF", "EDACS STANDARD",
                                                    "EDACS NARROW", "LTR"})}),
        by_model({"System Type XT"}, {for_models({245}, {kXtHead, texts({"reserved"}), kXtTail}),
                                      otherwise({kXtHead, texts({"Edacs Scat"}), kXtTail})}),
        same_everywhere({"System Type HP1"},
                        {texts({"Conventional", "Motorola", "Edacs Narrow/Wide", "LTR",
                                "P25 Standard", "P25 One Freq Trunk", "P25 X2 TDMA"})}),
        same_everywhere({"System Type BC536"},
                        {texts({"Conventional", "Motorola", "Edacs Narrow/Wide", "LTR",
                                "P25 Standard", "P25 One Freq Trunk", "P25 X2 TDMA", "MotoTRBO",
                                "DMR One Frequency", "Nxdn", "Nxdn One Frequency"})}),
        same_everywhere({"Alert Tone"}, {texts({"Off"}), numbers(1, 9)}),
        same_everywhere({"Alert Level"}, {texts({"Auto"}), numbers(1, 15)}),
        same_everywhere({"Startkey"}, {numbers(0, 9), texts({"None"})}),
        same_everywhere({"Delay time"},
                        {texts({"-10", "-5", "-2", "0", "1", "2", "5", "10", "30"})}),
        by_model({"Delay Time"},
                 {for_models({125}, {texts({"-10", "-5"}), numbers(0, 5)}),
                  for_models({245}, {texts({"-10", "-5"}), numbers(0, 5), texts({"10", "30"})}),
                  otherwise({numbers(10, 200, 10)})}),
    };
}

} // namespace qurel::model
