// What the search range editor shows on each model: tab captions, hidden tabs and boxes,
// the labels and mode boxes, and where the marine grid and the settings frames stand.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

namespace qurel::tools {

inline constexpr int kEditorTabs = 9;
inline constexpr std::array<const char*, kEditorTabs> kEditorTabCaptions{
    "SR0: Marine",   "SR1: CB", "SR2: FRS/GMRS", " SR3: Police/Fire", "SR4: Aircraft", "SR5: HAM",
    "SR6: Railroad", "Custom",  "Stalker"};

// Tabs by their place.
enum EditorTab {
    tab_marine,
    tab_cb,
    tab_frs,
    tab_sr3,
    tab_sr4,
    tab_sr5,
    tab_sr6,
    tab_custom,
    tab_stalker
};

struct EditorLook {
    std::array<QString, kEditorTabs> captions;
    std::array<bool, kEditorTabs> tab_shown{};
    std::vector<int> hidden_groups;  // group boxes (Check3) hidden besides those of every model
    std::vector<int> hidden_att;     // "ATT" boxes (Check4) likewise
    std::vector<int> hidden_options; // option boxes (Check5)
    bool att_shown = true;           // every "ATT" box
    bool labels_shown = true;        // hint, "Mode:", "Start:", "Stop:" and "Alpha Tag:" labels
    bool modes_shown = true;         // the "Mode:" boxes
    bool stalker_fire_shown = true;  // "Police/Fire Groups:" of the Stalker tab
    bool sr4_groups_shown = true;    // "Search Groups:" of SR4
    bool note_shown = false;         // the PRO-97/PRO-2055 note
    int top_twips = 0;               // marine grid and settings frames; 0 keeps their places
};

// Group boxes (with their "ATT" boxes) that no model shows: SR3 groups 5 and 6, SR4 4 to 6.
inline constexpr std::array<int, 5> kNeverShownGroups{5, 6, 7, 8, 9};

EditorLook editor_look(qint16 model);

} // namespace qurel::tools
