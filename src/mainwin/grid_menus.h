// The handlers of the Edit, Options, duplicate, alignment and grid pop-up menus: each
// dispatches on the clicked item's caption (or, for the duplicate and "Center"/"Left"
// submenus, on its index) through a table, and works on the grid of the page on view.
#pragma once

#include "core/namespaces.h"
#include "mainwin/paste_freqs.h"

#include <QString>

namespace qurel::mainwin {

class MenuHost;

// The paste button's caption as laid out (any caption but "multi" pastes into the grid).
inline constexpr char kPasteDesignCaption[] = "paste freq";

class GridMenus {
public:
    explicit GridMenus(MenuHost& host) : host_(host) {}

    void edit_click(int index, const QString& caption);
    void options_click(int index, const QString& caption);
    void duplicates_click(int index);              // "Find/Remove Duplicates"
    void justify_click(int index);                 // "Justify Alpha Tags"
    void align_current_click(int index);           // "Current Grid" > Center, Left
    void align_all_click(int index);               // "All Grids" > Center, Left
    void alpha_tags_click(const QString& caption); // "Alpha Tags"
    void popup_click(int index, const QString& caption);

    // The frequency paste as the menus run it (the paste button's click).
    FreqPasteResult paste_frequencies_now();

    QString paste_caption = QString::fromLatin1(kPasteDesignCaption);
    int pasted_count = 0; // the count label of the last paste

    struct Run; // one click being handled

private:
    MenuHost& host_;
};

} // namespace qurel::mainwin
