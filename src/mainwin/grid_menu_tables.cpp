/*
 * Builds the item tables of the grid menus for the current model and turns a table into QActions.
 * An item the model lacks stays in its table with its shown flag cleared, because populate_menu
 * reports a click by the item's position. Inserting, removing or reordering a row therefore shifts
 * the numbers that click handlers and the hide lists rely on, and separators count as positions
 * too. The tables read the program state when they are called, so the model must be set before a
 * menu is built.
 */
#include "mainwin/grid_menu_tables.h"

#include "core/program_state.h"

#include <QAction>
#include <QMenu>

namespace qurel::mainwin {

namespace {

// Marks a separator in the tables and is what populate_menu tests for, so no real item can have a
// lone hyphen as its caption.
const QString kSep = QStringLiteral("-");

bool model_in(std::initializer_list<qint16> models) {
    for (qint16 m : models)
        if (m == state().modelnumber) return true;
    return false;
}

// Models 100 and 444 drop the fill-series, clean-up and tag tools at start-up.
bool tag_tools_dropped() { return model_in({100, 444}); }

bool has_trunk_caps() { return state().trunk_caps_1 != 0 || state().trunk_caps_2 != 0; }

void hide(QList<GridMenuItemDef>& items, std::initializer_list<int> indexes) {
    // Positions outside the table are skipped and a repeated one has no further effect.
    for (int i : indexes)
        if (i >= 0 && i < items.size()) items[i].shown = false;
}

} // namespace

QList<GridMenuItemDef> edit_menu_items() {
    QList<GridMenuItemDef> items = {
        {"Undo", "", false},
        {kSep, "", false},
        {"Cut", "Ctrl+X"},
        {"Copy", "Ctrl+C"},
        {"Paste", "Ctrl+V"},
        {kSep, ""},
        {"Paste Frequencies", ""},
        {kSep, ""},
        {"Delete", "Del"},
        {kSep, ""},
        {"Cut Line", ""},
        {"Copy Line", ""},
        {"Paste Line", ""},
        {kSep, ""},
        {"Select All", "Ctrl+A"},
        {kSep, ""},
        {"Copy/Move/Swap Channels", "", false},
        {"Copy/Move/Swap Banks", ""},
        {kSep, ""},
        {"Find", "Ctrl+F"},
        {"Replace", ""},
        {kSep, ""},
        {"Shift Up   CTRL-U", ""},
        {"Shift Down   CTRL-D", ""},
        {kSep, ""},
        {"Copy ID/Freq to Alpha Tag", ""},
        {kSep, ""},
        {"Custom Fleetmap", "", false},
        {kSep, "", false},
        {"Reset Grid", "", false},
        {"Clear Current Grid", ""},
        {kSep, "", false},
    };
    // Counted from 0 with the separators: Undo is 0, Find is 19, and the copy to the alpha tag is
    // 25. When it is hidden, QMenu by default draws the separators on either side of it as one.
    constexpr int kCopyToTag = 25;
    if (state().trunk_capable == 0) items[kCopyToTag].caption = "Copy Frequency to Alpha Tag";
    if (tag_tools_dropped()) hide(items, {kCopyToTag});
    return items;
}

QList<GridMenuItemDef> options_menu_items() {
    QList<GridMenuItemDef> items = {
        {"Clear Selected Line(s)", ""},
        {"Remove Line", ""},
        {kSep, ""},
        {"Insert Empty Line", ""},
        {"Remove Empty Line(s)", ""},
        {kSep, ""},
        {"Find Duplicates", ""},
        {"Remove Duplicates", ""},
        {kSep, ""},
        {"Review LockOut Channels", ""},
        {"Unlock All Channels", ""},
        {kSep, ""},
        {"Easy Fill Channels", ""},
        {"Easy Fill Trunk", "", false},
        {kSep, ""},
        {"Fill Down", ""},
        {"Fill Series", ""},
        {kSep, ""},
        {"Justify Alpha Tags", ""},
        {kSep, ""},
        {"Cleanup Grid", ""},
        {kSep, ""},
        {"Alpha Tags", ""},
        {kSep, "", false},
        {"Check Bank/Channels", "", false},
    };
    // Covers positions 16 to 22, from Fill Series to Alpha Tags with the separators between them;
    // Fill Down at 15 stays.
    if (tag_tools_dropped()) hide(items, {16, 17, 19, 20, 17, 18, 21, 22});
    return items;
}

QList<GridMenuItemDef> duplicate_menu_items() {
    QList<GridMenuItemDef> items = {{"In Current Bank", ""},
                                    {"In All Banks", ""},
                                    {kSep, ""},
                                    {"In Current Bank With Subtone", ""},
                                    {"In All Banks With Subtone", ""}};
    // Without trunk capabilities the two subtone searches go together with the separator above
    // them, leaving positions 0 and 1.
    if (!has_trunk_caps()) hide(items, {2, 3, 4});
    return items;
}

QList<GridMenuItemDef> justify_menu_items() {
    return {{"Current Grid", ""}, {"All Grids", ""}, {"Advanced >", ""}};
}

QList<GridMenuItemDef> align_menu_items() { return {{"Center", ""}, {"Left", ""}}; }

QList<GridMenuItemDef> alpha_tags_menu_items() {
    return {{"All Lower Case", ""}, {"All Upper Case", ""}, {"Advanced >", ""}};
}

// The positions here are not those of the Edit menu: Paste Frequencies is 6 in both, but Cut Line
// is 11 here and 10 there.
QList<GridMenuItemDef> popup_menu_items() {
    return {
        {"Edit  (F2)", ""},
        {kSep, ""},
        {"Cut", ""},
        {"Copy", ""},
        {"Paste", ""},
        {kSep, ""},
        {"Paste Frequencies", ""},
        {kSep, ""},
        {"Fill Down", ""},
        {"Fill Series", ""},
        {kSep, ""},
        {"Cut Line", ""},
        {"Copy Line", ""},
        {"Paste Line", ""},
        {kSep, ""},
        {"Insert Line", ""},
        {kSep, ""},
        {"Lower Case", ""},
        {"Upper Case", ""},
        {"Proper Case", ""},
        {"Remove Double Space(s)", ""},
        {"Mixed Case", ""},
        {kSep, ""},
        {"Copy To", "", false},
        {kSep, "", false},
        {"Move To", "", false},
        {"Convert Decimal", "", false},
        {"Convert AFS", "", false},
        {"Split Comments", "", false},
    };
}

// The returned list has one action for each item, separators and hidden ones included, so
// actions[i] belongs to items[i].
QList<QAction*> populate_menu(QMenu* menu, const QList<GridMenuItemDef>& items,
                              const MenuClick& click) {
    QList<QAction*> actions;
    for (int i = 0; i < items.size(); ++i) {
        const GridMenuItemDef& item = items[i];
        QAction* a = item.caption == kSep ? menu->addSeparator() : menu->addAction(item.caption);
        if (!item.shortcut.isEmpty()) a->setShortcut(QKeySequence(item.shortcut));
        a->setVisible(item.shown);
        // The position is captured by value, while the text is read at the click, so a caption
        // changed later is the one passed on. With the menu as context, the connection ends when
        // the menu is destroyed.
        if (item.caption != kSep)
            QObject::connect(a, &QAction::triggered, menu, [click, i, a] {
                if (click) click(i, a->text());
            });
        actions << a;
    }
    return actions;
}

} // namespace qurel::mainwin
