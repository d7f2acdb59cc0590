// A navigation on real widgets with a recording page surface and shell host, for the
// main-window component tests.
#pragma once

#include "support/model_start.h"
#include "support/program_reset.h"
#include "core/program_state.h"
#include "document/document.h"
#include "grid/engine_state.h"
#include "model/column_sets.h"
#include "model/model_state.h"
#include "model/value_tables.h"
#include "mainwin/navigator.h"
#include "support/fakes.h"

#include <QDir>
#include <QMenu>
#include <QSet>
#include <QStatusBar>
#include <QStringList>
#include <QTabBar>
#include <QTreeWidget>
#include <QWidget>

using namespace qurel::core;
using namespace qurel::model;
using namespace qurel::grid;
using namespace qurel::document;
using namespace qurel::mainwin;

// Remembers which pages and bank controls are visible, as names such as "page8",
// "convgrid5", "convset5", "editpic0", "limgrid".
class RecordingSurface final : public PageSurface {
public:
    // Holds only what is showing now: a part that was shown and then hidden leaves no trace here.
    QSet<QString> visible;
    QString editors_on;

    // The name is picked by the enum's number, so the order of kNames must follow the order of
    // BankPart; a part added without its name here would shift the others or read past the array.
    static QString part_name(BankPart part) {
        static const char* kNames[] = {"convgrid", "trunkgrid", "convset", "subpic", "sset"};
        return QString::fromLatin1(kNames[int(part)]);
    }
    // Being a set, it takes a repeated show as one entry, and hiding something that was not
    // showing changes nothing.
    void set(const QString& name, bool shown) {
        if (shown)
            visible.insert(name);
        else
            visible.remove(name);
    }
    void set_pane_visible(PagePane pane, bool shown) override {
        set(QStringLiteral("page%1").arg(int(pane)), shown);
    }
    // The bank number follows the name without a separator, so ConvGrid-like parts of bank 5 are
    // recorded as "convgrid5".
    void set_bank_part_visible(BankPart part, int bank, bool shown) override {
        set(part_name(part) + QString::number(bank), shown);
    }
    void set_limit_grid_visible(bool shown) override { set(QStringLiteral("limgrid"), shown); }
    void set_editor_strip_visible(int strip, bool shown) override {
        set(QStringLiteral("editpic%1").arg(strip), shown);
    }
    // Only the latest destination is kept, in the same "page8" form that visible uses, so the two
    // can be compared.
    void move_cell_editors(PagePane pane) override {
        editors_on = QStringLiteral("page%1").arg(int(pane));
    }
    void move_align_buttons(int bank) override { align_in = bank; }
    // Stays -1 until move_align_buttons is first called, which tells "not moved" from bank 0.
    int align_in = -1;
    // A QSet has no fixed order, so a test compares this list instead. The order is that of text,
    // which puts "page10" before "page8".
    QStringList sorted() const {
        QStringList l(visible.begin(), visible.end());
        l.sort();
        return l;
    }
};

// Openings and pane changes are logged in the order they come, while the menu and wheel flags keep
// just their last value. The overrides with empty bodies record nothing.
class RecordingHost final : public ShellHost {
public:
    QStringList calls;
    bool edit_menu = true;
    bool wheel = false;
    // The answer edit_bank_names gives; set it false beforehand to play a refusal. The call is
    // logged either way.
    bool names_ok = true;

    void wijd_opslaan() override {}
    void hide_editboxes() override {}
    void set_edit_menu_enabled(bool on) override { edit_menu = on; }
    void set_wheel_timer(bool on) override { wheel = on; }
    void focus_window() override {}
    void open_rr_import() override { calls << QStringLiteral("rr_import"); }
    void open_rr_search() override { calls << QStringLiteral("rr_search"); }
    void open_search_editor() override { calls << QStringLiteral("search_editor"); }
    void open_search_events() override { calls << QStringLiteral("search_events"); }
    bool edit_bank_names() override {
        calls << QStringLiteral("bank_names");
        return names_ok;
    }
    void show_browser_pane(bool shown) override {
        calls << (shown ? QStringLiteral("pane_on") : QStringLiteral("pane_off"));
    }
};

// Model 100 (or a trunk family with set_trunk_model) with a fresh document, the widgets in a
// window, the tree built and the first bank's channel page shown.
struct NavFixture {
    FakeServices services;
    Document doc;
    RecordingSurface surface;
    RecordingHost host;
    // Owns the tree, tabs, status bar and menus created below. Being declared after doc, surface
    // and host, it is destroyed before them, together with its children.
    QWidget window;
    QTreeWidget* tree = new QTreeWidget(&window);
    QTabBar* tabs = new QTabBar(&window);
    QStatusBar* status = new QStatusBar(&window);
    QMenu* view = new QMenu(QStringLiteral("View"), &window);
    QMenu* setup = new QMenu(QStringLiteral("Setup"), &window);
    QMenu* trunk = new QMenu(QStringLiteral("Trunk"), &window);
    Navigator* nav = nullptr;

    explicit NavFixture(int trunk_model = 0) {
        // Runs before the Navigator is made, so that build_for_model finds the chosen model and a
        // sized document.
        start_model(doc, trunk_model);
        tabs->setGeometry(0, 0, 900, 30);
        tree->setGeometry(0, 40, 300, 400);
        status->setGeometry(0, 450, 900, 24);
        nav = new Navigator(doc, surface, host, {tree, tabs, status, view, setup, trunk}, &window);
        nav->build_for_model();
        // Must come after start_model, which resets the program state, and before the page is
        // shown.
        state().page_code = QStringLiteral("FREQ");
        nav->pages().show_grid();
        nav->apply_bnames();
    }

    // Model 100, or the trunk family given, with a new document.
    static void start_model(Document& doc, int trunk_model) {
        reset_state_for_model100();
        reset_model_state();
        reset_engine_state();
        reset_value_tables();
        apply_caption_defaults();
        set_model_columns(100);
        // 0 means stay on model 100. This has to precede resize_for_model, which takes no model
        // argument and so relies on the state already being set.
        if (trunk_model) set_trunk_model(trunk_model);
        doc.resize_for_model();
        doc.reset();
    }

    // Overrides only these fields on top of a model-100 start and does not touch the document; a
    // caller must resize and reset it afterwards, as start_model does.
    static void set_trunk_model(int model) {
        ProgramState& s = state();
        s.modelnumber = qint16(model);
        // Model 160 gets 20 banks and no subpic; whatever other number is passed gets 10 banks
        // with it.
        s.num_banks = model == 160 ? 20 : 10;
        s.bank_offset = 0;
        s.trunk_capable = kTrue;
        s.show_subpic = model == 160 ? kFalse : kTrue;
        s.tg_groups = 10;
        s.tg_group_size = 10;
        set_model_columns(qint16(model));
    }

    // Writes column 1 only, from row 1 down, padding the row number to three digits: row 7 becomes
    // "151.007". The bank's grid must have that many rows.
    void fill_rows(int bank, int rows) {
        for (int r = 1; r <= rows; ++r)
            doc.convgrid(bank)->set_text(r, 1, QStringLiteral("151.%1").arg(r, 3, 10, QChar('0')));
    }
};
