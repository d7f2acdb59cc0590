/*
 * Works out from the model number what the search range editor shows. The common look is set first
 * and each case changes only what differs, so a model without a case keeps the common look.
 */
#include "tools/searcheditor/editor_look.h"

namespace qurel::tools {

namespace {
constexpr int kTop100 = 500;
}

EditorLook editor_look(qint16 model) {
    EditorLook look;
    for (int t = 0; t < kEditorTabs; ++t)
        look.captions[size_t(t)] = QString::fromLatin1(kEditorTabCaptions[size_t(t)]);
    // The struct starts with every tab hidden, and the cases only turn tabs off, so this must come
    // before the switch.
    look.tab_shown.fill(true);
    switch (model) {
    case 100:
        look.top_twips = kTop100;
        look.stalker_fire_shown = false;
        // The bare braces take their type from the first entry, so at least one must spell out
        // std::pair.
        for (auto [tab, caption] : {std::pair{tab_marine, "Marine"},
                                    {tab_sr3, "FD/PD"},
                                    {tab_sr4, "Air"},
                                    {tab_sr5, "HAM"},
                                    {tab_stalker, "Stalker-100"}})
            look.captions[size_t(tab)] = QString::fromLatin1(caption);
        for (int tab : {tab_cb, tab_frs, tab_sr6, tab_custom})
            look.tab_shown[size_t(tab)] = false;
        look.att_shown = false;
        look.hidden_options = {3, 4, 8};
        look.labels_shown = false;
        look.modes_shown = false;
        look.hidden_groups = {3, 4, 12, 13, 9, 7, 21, 22, 23, 47, 48, 49};
        break;
    case 96:
        look.tab_shown[tab_sr6] = false;
        look.tab_shown[tab_stalker] = false;
        // The SR6 tab is hidden here, and the Custom tab carries its number in the caption while
        // keeping its own index.
        look.captions[tab_custom] = QStringLiteral("SR6: Limit");
        look.sr4_groups_shown = false;
        look.hidden_groups = {4, 23};
        // Listed apart from the groups because "ATT" boxes are hidden separately; model 100 needs
        // no such list, as att_shown covers them all.
        look.hidden_att = {4, 23};
        break;
    case 300:
        look.note_shown = true;
        break;
    default:
        break;
    }
    return look;
}

} // namespace qurel::tools
