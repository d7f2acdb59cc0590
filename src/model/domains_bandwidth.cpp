// Value domains of bandwidths, tuning steps, skip, filter, tone modes, duplex and groups.
#include "model/domain_rules.h"

namespace qurel::model {

namespace {
// The models that carry their own step list.
constexpr std::initializer_list<int> kOwnStepModels = {101,  1005, 1006, 1020,
                                                       1030, 1500, 5001, 8200};
} // namespace

// The four step keys share one rule, so a change to it reaches all of them. A model entered in
// kOwnStepModels takes its steps from Source::StepList and no longer sees the fifteen fixed steps,
// which serve every model outside that list.
std::vector<Domain> bandwidth_step_domains() {
    // The place of a "Tone" item depends on the model: DTCS is item 3 on 1006 and 1500, where
    // TSQL-R comes before it, but item 2 on 1020 and the rest. "Group" has 27 items, Off at 0 and
    // then the bank letters, so A is item 1 and Z item 26.
    return {
        same_everywhere({"IF Bandwidth", "BandWidth"}, {from(Source::BandwidthList)}),
        same_everywhere({"IF_0"}, {texts({"3.8 kHz", "5.5 kHz", "8 kHz", "15 kHz"})}),
        same_everywhere({"IF_1"}, {texts({"6 kHz", "15 kHz", "30 kHz", "100 kHz", "200 kHz"})}),
        same_everywhere({"IF_2"}, {texts({"3.8 kHz", "5.5 kHz"})}),
        same_everywhere({"IF_3"}, {texts({"1.8 kHz", "2.6 kHz"})}),
        same_everywhere({"IF_4"}, {texts({"200 Hz", "500 Hz"})}),
        same_everywhere({"IF_5"}, {texts({"Auto"})}),
        by_model({"Step", "Step SSB", "Step FM", "Step Adjust"},
                 {for_models(kOwnStepModels, {from(Source::StepList)}),
                  otherwise({texts({"1.0", "2.5", "3.125", "5.0", "6.25", "7.5", "8.33", "10.0",
                                    "12.5", "15.0", "20.0", "25.0", "30.0", "50.0", "100.0"})})}),
        same_everywhere({"Skip"}, {texts({"Off", "Skip", "PSkip"})}),
        same_everywhere({"Filter"}, {texts({"2.8k", "6k", "15k", "50k"})}),
        by_model({"Tone"},
                 {for_models({1006, 1500}, {texts({"Off", "TSQL", "TSQL-R", "DTCS", "DTCS-R"})}),
                  for_models({1020}, {texts({"Off", "TSQL", "DTCS", "VSC"})}),
                  otherwise({texts({"Off", "TSQL", "DTCS"})})}),
        same_everywhere({"Dup", "Duplex"}, {texts({"Simplex", "+Duplex", "-Duplex"})}),
        same_everywhere({"DTCS Pol", "DTCS Polarity"}, {texts({"Normal", "Reverse"})}),
        same_everywhere({"Group"}, {texts({"Off"}), letters('A', 'Z', "Bank-")}),
    };
}

} // namespace qurel::model
