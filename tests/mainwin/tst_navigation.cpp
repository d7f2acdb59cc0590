// The browser tree, page switching, tabs and View menu, bank captions and the status strip.
#include "support/model_start.h"
#include "support/program_reset.h"
#include "nav_fixture.h"

#include "mainwin/bank_captions.h"
#include "mainwin/nav_keys.h"
#include "mainwin/pane_sizing.h"

#include <QSignalSpy>
#include <QTest>

using namespace qurel::mainwin;

// Nearly every slot builds its own NavFixture, drives one entry point of the navigation and then
// compares the shared state() with what the widgets, the document and the recording surface, host
// and prompter hold. Because state() is shared by the whole program, a slot that depends on it
// starts from a fixture or a reset call and not from what the slot before it left behind.
class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void model100Tree() {
        NavFixture f;
        NavTree& t = f.nav->tree();
        QCOMPARE(f.tree->topLevelItemCount(), 4);
        QStringList top;
        for (int i = 0; i < 4; ++i)
            top << f.tree->topLevelItem(i)->text(0);
        QCOMPARE(top, QStringList({"Banks", "Search", "RadioReference", "Configuration"}));
        QCOMPARE(t.node("BNK-00")->childCount(), 10);
        // The group and its banks share the BNK- prefix and differ in digits: the group is BNK-00,
        // while its children run from BNK-001 to BNK-010, so child index 9 carries number 10.
        QCOMPARE(NavTree::key_of(t.node("BNK-00")->child(9)), QStringLiteral("BNK-010"));
        QCOMPARE(t.node("BNK-001")->data(0, kNodeImageRole).toInt(), 1);
        QCOMPARE(t.node("BNK-001")->data(0, kNodeSelectedImageRole).toInt(), 2);
        QCOMPARE(NavTree::key_of(t.node("RAR-02")->parent()), QStringLiteral("RAR-00"));
        QVERIFY(state().tree_built);
        // The number is read for bank keys alone: the group gives 0, and CNVG-03 gives -1 although
        // it ends in digits too.
        QCOMPARE(bank_number_of_key("BNK-00"), 0);
        QCOMPARE(bank_number_of_key("CNVG-03"), -1);
    }

    // The banks column is what build() is given and bankNodes is what the first top-level item
    // must hold; the two need not agree, because some models have a fixed number of bank nodes.
    void siblingTrees_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("banks");
        QTest::addColumn<bool>("lgrid");
        QTest::addColumn<QString>("firstBank");
        QTest::addColumn<int>("bankNodes");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // Twenty banks are passed, yet ten nodes are expected, so BNK-11 must be missing.
        QTest::newRow("96 fixed ten")
            << 96 << 20 << false << "BNK-01" << 10 << QStringList{"SET-10", "CFG-00", "SEDIT-00"}
            << QStringList{"BNK-11", "RAR-02"};
        // Here the count passed is smaller than the ten nodes expected. BNK-000 exists in this
        // tree and BNK-00 does not, so a lookup with the wrong number of digits finds nothing.
        QTest::newRow("300 three digits")
            << 300 << 4 << false << "BNK-001" << 10 << QStringList{"BNK-000", "TRG-010", "RAR-01"}
            << QStringList{"BNK-00"};
        QTest::newRow("200 no limit grid") << 200 << 10 << false << "BNK-01" << 10
                                           << QStringList{"RAR-01"} << QStringList{"SRC-01"};
        // Differs from the row before only in the limit grid flag, which turns ten children into
        // eleven and makes SRC-01 appear.
        QTest::newRow("200 limit grid") << 200 << 10 << true << "BNK-01" << 11
                                        << QStringList{"SRC-01"} << QStringList{"CFG-00"};
        // This model does follow the count it is given: 20 banks, 20 nodes.
        QTest::newRow("160") << 160 << 20 << false << "BNK-01" << 20
                             << QStringList{"CNVG-20", "SET-01"} << QStringList{"SEDIT-00"};
        QTest::newRow("444") << 444 << 10 << false << "BNK-01" << 10 << QStringList{"CFG-00"}
                             << QStringList{"CNVG-01"};
    }
    void siblingTrees() {
        QFETCH(int, model);
        QFETCH(int, banks);
        QFETCH(bool, lgrid);
        QFETCH(QString, firstBank);
        QFETCH(int, bankNodes);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        reset_state();
        QTreeWidget view;
        NavTree t(&view);
        std::array<QString, 101> names;
        // The names go in as a pointer and a length, which must describe the same array. They are
        // all empty here, since the slot checks keys and counts and no captions.
        t.build(model, banks, lgrid, names.data(), int(names.size()));
        QVERIFY(t.node(firstBank));
        QCOMPARE(view.topLevelItem(0)->childCount(), bankNodes);
        // The key doubles as the failure message, so a failing row tells which node was missing.
        for (const QString& k : present)
            QVERIFY2(t.node(k), qPrintable(k));
        for (const QString& k : absent)
            QVERIFY2(!t.node(k), qPrintable(k));
    }

    void noTreeForOtherModels() {
        reset_state();
        QTreeWidget view;
        NavTree t(&view);
        std::array<QString, 101> names;
        // For a number without a tree layout build() adds no items and leaves tree_built false, so
        // that flag tells a built tree from an empty one.
        t.build(137, 10, false, names.data(), int(names.size()));
        QCOMPARE(view.topLevelItemCount(), 0);
        QVERIFY(!state().tree_built);
        t.update_tree(2, {}, 10, 137); // nothing to style, nothing breaks
    }

    // Each node of the model-100 tree: page code, current bank, what is visible, which
    // View page item is ticked and which window opens.
    void nodeDispatch_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("bank");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QStringList>("calls");
        // Visible parts while bank index 0 is current on the channel page, shared by the rows
        // whose click leaves both as they are. The names are in sorted order because the slot
        // compares with surface.sorted().
        const QStringList bank0{"convgrid0", "convset0", "editpic0", "page0"};
        // Node keys count banks from 1, while current_page and the grid names count from 0:
        // BNK-006 gives bank 5 and convgrid5.
        QTest::newRow("bank 6") << "BNK-006"
                                << "FREQ" << 5
                                << QStringList{"convgrid5", "convset5", "editpic0", "page0"}
                                << "Frequencies" << QStringList{};
        // The last bank has a two-digit number, so the whole number must be read from the key: 010
        // gives index 9.
        QTest::newRow("bank 10") << "BNK-010"
                                 << "FREQ" << 9
                                 << QStringList{"convgrid9", "convset9", "editpic0", "page0"}
                                 << "Frequencies" << QStringList{};
        QTest::newRow("Banks") << "BNK-00"
                               << "FREQ" << 0 << bank0 << "Frequencies" << QStringList{};
        // The configuration page stands alone: the channel grid, its settings and editpic0 all go,
        // while the current bank stays 0.
        QTest::newRow("Configuration")
            << "CFG-00"
            << "CONFIG" << 0 << QStringList{"page8"} << "Configuration" << QStringList{};
        QTest::newRow("RadioReference") << "RAR-00"
                                        << "FREQ" << 0 << bank0 << "Frequencies" << QStringList{};
        // A node that opens a window reports it through the host and leaves the page as it was, so
        // the calls column is filled and everything else equals the RadioReference row.
        QTest::newRow("import") << "RAR-01"
                                << "FREQ" << 0 << bank0 << "Frequencies"
                                << QStringList{"rr_import"};
        QTest::newRow("frequency search")
            << "RAR-02"
            << "FREQ" << 0 << bank0 << "Frequencies" << QStringList{"rr_search"};
        QTest::newRow("Search") << "SEDIT-00"
                                << "FREQ" << 0 << bank0 << "Frequencies"
                                << QStringList{"search_editor"};
    }
    void nodeDispatch() {
        QFETCH(QString, key);
        QFETCH(QString, code);
        QFETCH(int, bank);
        QFETCH(QStringList, shown);
        QFETCH(QString, ticked);
        QFETCH(QStringList, calls);
        NavFixture f;
        // node_click() takes no key and acts on the selected node, so the selection has to come
        // first.
        QVERIFY(f.nav->tree().select(key));
        f.nav->node_click();
        QCOMPARE(state().page_code, code);
        QCOMPARE(int(state().current_page), bank);
        QCOMPARE(f.surface.sorted(), shown);
        QCOMPARE(f.host.calls, calls);
        // Each of the four items is compared with the expected text, so a second item left ticked
        // fails as surely as a missing tick.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.nav->view_menu().page_item(i)->isChecked(),
                     f.nav->view_menu().page_item(i)->text() == ticked);
        // Each grid in the document carries its own visible flag beside the surface's record. Both
        // must agree, so for BNK-006 grid 5 alone is flagged, and for CFG-00 none is.
        for (int b = 0; b < 10; ++b)
            QCOMPARE(f.doc.convgrid(b)->visible,
                     shown.contains(QStringLiteral("convgrid%1").arg(b)));
        // Every node but a bank node is white after the click, the clicked one light grey.
        const QColor grey(0xE0, 0xE0, 0xE0);
        // When the row clicks a bank node, none of these keys matches and all five must be white.
        for (const char* k : {"SEDIT-00", "RAR-00", "RAR-01", "RAR-02", "CFG-00"})
            QCOMPARE(f.nav->tree().node(k)->background(0).color(),
                     QLatin1String(k) == key ? grey : QColor(Qt::white));
    }

    void trunkNodes_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("bank");
        QTest::addColumn<QStringList>("shown");
        // SET-03 ends at index 2 with code FREQ, not TSET: the channel page that the tab click
        // brings up replaces the settings page the node chose.
        QTest::newRow("Settings of bank 3")
            << "SET-03"
            << "FREQ" << 2 << QStringList{"convgrid2", "convset2", "editpic0", "page0"};
        QTest::newRow("Talkgroups of bank 2")
            << "TRG-02"
            << "FREQ" << 1 << QStringList{"convgrid1", "convset1", "editpic0", "page0"};
    }
    // On a trunk family the node sets its page, then the tab selection (whose click always
    // shows the channel page) makes the bank current.
    void trunkNodes() {
        QFETCH(QString, key);
        QFETCH(QString, code);
        QFETCH(int, bank);
        QFETCH(QStringList, shown);
        // Model 160 is used because its tree has one settings node and one talkgroup node for a
        // bank, which model 100 does not show.
        NavFixture f(160);
        QVERIFY(f.nav->tree().select(key));
        f.nav->node_click();
        QCOMPARE(state().page_code, code);
        QCOMPARE(int(state().current_page), bank);
        QCOMPARE(f.surface.sorted(), shown);
    }

    void trunkSettingsPage() {
        NavFixture f(96);
        // laatzien() receives only a caption and takes the bank from current_page, so the index is
        // set beforehand; it returns in convset4, sset4, subpic4 and cur_tset_bank.
        state().current_page = 4;
        // Called directly, without a tree node or tab click, the settings page stays up, unlike in
        // trunkNodes().
        f.nav->pages().laatzien("Settings");
        QCOMPARE(state().page_code, QStringLiteral("TSET"));
        QCOMPARE(int(state().cur_tset_bank), 4);
        QCOMPARE(f.surface.sorted(),
                 QStringList({"convset4", "editpic0", "page5", "sset4", "subpic4"}));
        QCOMPARE(f.surface.align_in, 4);
        // The edit menu is off here, as it is on the configuration page in captions().
        QVERIFY(!f.host.edit_menu);
    }

    void captions_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("ticked"); // View page item, -1 none
        QTest::addColumn<bool>("editMenu");
        QTest::addColumn<bool>("wheel");
        QTest::newRow("Frequencies")
            << "Frequencies"
            << "FREQ" << QStringList{"convgrid4", "convset4", "editpic0", "page0"} << 0 << true
            << true;
        QTest::newRow("Configuration") << "Configuration"
                                       << "CONFIG" << QStringList{"page8"} << 3 << false << false;
        // Captions are matched with their case: "frequencies" names no page, so the code reads
        // "-", no grid or page is shown and nothing is ticked, though the edit menu stays on.
        QTest::newRow("lower case") << "frequencies"
                                    << "-" << QStringList{"editpic0"} << -1 << true << false;
        // The search page has a code and parts of its own, but neither a page item nor a setup
        // item stands for it, hence -1.
        QTest::newRow("Search") << "Search"
                                << "SRC" << QStringList{"editpic0", "limgrid", "page3"} << -1
                                << true << false;
    }
    void captions() {
        QFETCH(QString, caption);
        QFETCH(QString, code);
        QFETCH(QStringList, shown);
        QFETCH(int, ticked);
        QFETCH(bool, editMenu);
        QFETCH(bool, wheel);
        NavFixture f;
        // Index 4 differs from the 0 a fresh fixture starts on, so a 4 in the results can only
        // come from current_page.
        state().current_page = 4;
        f.nav->pages().laatzien(caption);
        QCOMPARE(state().page_code, code);
        QCOMPARE(f.surface.sorted(), shown);
        // Page items and setup items must tick alike. With -1 no index matches, so all eight have
        // to be unticked.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.nav->view_menu().page_item(i)->isChecked(), i == ticked);
            QCOMPARE(f.nav->view_menu().setup_item(i)->isChecked(), i == ticked);
        }
        QCOMPARE(f.host.edit_menu, editMenu);
        QCOMPARE(f.host.wheel, wheel);
        const ProgramState& s = state();
        // Each kind of page keeps its own bank field, and only the shown page's field takes the
        // bank. The Frequencies row leaves 4, -1, -1, -1, the Search row -1, -1, -1, 4, and
        // Configuration leaves all four at -1.
        QCOMPARE(s.cur_freq_bank, qint16(code == "FREQ" ? 4 : -1));
        QCOMPARE(s.cur_tg_bank, qint16(-1));
        QCOMPARE(s.cur_tset_bank, qint16(-1));
        QCOMPARE(s.cur_search_bank, qint16(code == "SRC" ? 4 : -1));
    }

    void tabClickKeepsSearchBank() {
        NavFixture f;
        state().current_page = 2;
        f.nav->pages().laatzien("Search");
        // select_tab() counts from 1, so 7 makes index 6 current. Moving to the channel page fills
        // its own bank field and leaves the 2 that the search page stored, so the two can differ.
        f.nav->select_tab(7);
        QCOMPARE(int(state().cur_freq_bank), 6);
        QCOMPARE(int(state().cur_search_bank), 2);
        QCOMPARE(get_wobject(f.doc), f.doc.convgrid(6));
    }

    void viewMenuItems() {
        NavFixture f;
        ViewMenu& m = f.nav->view_menu();
        // All kBankItems actions exist whatever the model; those from index 10 up are hidden, not
        // missing, so bank_item() can be called for each of them.
        for (int i = 0; i < ViewMenu::kBankItems; ++i)
            QCOMPARE(m.bank_item(i)->isVisible(), i < 10);
        // Model 100 offers page items 0 and 3 only at these positions: item 1 and the first setup
        // item exist but stay hidden.
        QVERIFY(m.page_item(0)->isVisible() && m.page_item(3)->isVisible());
        QVERIFY(!m.page_item(1)->isVisible() && !m.setup_item(0)->isVisible());

        // Bank item 6 from bank 3: bank 6 current, no bank item ticked afterwards.
        f.nav->select_tab(4);
        // Menu items count from 0 where select_tab() counts from 1, so item 6 leads to page 6 and
        // tab index 6.
        m.bank_item(6)->trigger();
        QCOMPARE(int(state().current_page), 6);
        QCOMPARE(f.tabs->currentIndex(), 6);
        for (int i = 0; i < ViewMenu::kBankItems; ++i)
            QVERIFY(!m.bank_item(i)->isChecked());

        // From the settings page, bank item 1 shows bank 1's channels, "Frequencies" ticked.
        m.page_item(3)->trigger();
        QCOMPARE(state().page_code, QStringLiteral("CONFIG"));
        // Choosing a page in the menu also moves the tree selection, which keeps tree and page in
        // step.
        QCOMPARE(f.nav->tree().selected_key(), QStringLiteral("CFG-00"));
        m.bank_item(1)->trigger();
        QCOMPARE(state().page_code, QStringLiteral("FREQ"));
        QVERIFY(m.page_item(0)->isChecked() && !m.page_item(3)->isChecked());
        QVERIFY(f.surface.visible.contains("convgrid1"));

        // View > Frequencies on the settings page with bank index 5 current.
        f.nav->select_tab(6);
        m.page_item(3)->trigger();
        m.page_item(0)->trigger();
        // The selection returns to the node of the current bank, index 5 and so BNK-006, and not
        // to the BNK-00 group.
        QCOMPARE(f.nav->tree().selected_key(), QStringLiteral("BNK-006"));
        QCOMPARE(state().page_code, QStringLiteral("FREQ"));
        QCOMPARE(f.surface.sorted(), QStringList({"convgrid5", "convset5", "editpic0", "page0"}));
    }

    void limitGridMenu() {
        reset_state();
        QMenu view;
        // The two null arguments suffice because the slot only reads visibility and triggers no
        // item.
        ViewMenu m(&view, nullptr, nullptr);
        m.menu_view2(10, true);
        // With the flag true, kSearchBanksItem joins the ten banks; in viewMenuItems() everything
        // from index 10 up is hidden.
        for (int i = 0; i < ViewMenu::kBankItems; ++i)
            QCOMPARE(m.bank_item(i)->isVisible(), i < 10 || i == ViewMenu::kSearchBanksItem);
    }

    void searchTabWithoutNode() {
        NavFixture f;
        f.tabs->addTab("Search");
        // The added tab is the eleventh and has no tree node to select, so the user gets a message
        // and the channel page stays.
        f.nav->select_tab(11);
        QCOMPARE(f.services.prompter->texts(), QStringList{"no definde"});
        QCOMPARE(state().page_code, QStringLiteral("FREQ"));
    }

    void updateTree() {
        NavFixture f;
        f.nav->select_tab(3);
        // All ten nodes are checked, not just the marked one, because a mark left behind on
        // another bank would make two look current. Tab 3 is index 2.
        for (int b = 0; b < 10; ++b) {
            QTreeWidgetItem* n = f.nav->tree().node(f.nav->tree().bank_key(b));
            QCOMPARE(n->font(0).bold(), b == 2);
            QCOMPARE(n->background(0).color(), b == 2 ? QColor(0, 0, 255) : QColor(Qt::white));
            QCOMPARE(n->foreground(0).color(), b == 2 ? QColor(Qt::white) : QColor(Qt::black));
        }
    }

    // The shown tree measures every node that changes: marking a bank in a tree just built,
    // or moving to another bank, changes those banks' nodes alone.
    void markingABankChangesItsNodesAlone() {
        NavFixture f;
        {
            const QSignalBlocker quiet(f.tabs); // as at start-up: no bank is marked meanwhile
            f.nav->build_for_model();
        }
        // Captions are written before the spy is attached, so their text changes are not counted
        // as marking.
        f.nav->apply_bnames();
        NavTree& tree = f.nav->tree();
        // A tree widget's model sends dataChanged whenever an item's font, colour or text changes,
        // which makes it a record of the nodes touched.
        QSignalSpy changes(tree.view()->model(), &QAbstractItemModel::dataChanged);
        // Turns the recorded signals into node keys. Argument 0 is the index of the changed item,
        // and the set folds several changes to one node, such as font and colours, into a single
        // key. The record is cleared on the way out, so each call covers only the step before it.
        const auto changed_keys = [&changes] {
            QSet<QString> keys;
            for (const QList<QVariant>& c : std::as_const(changes))
                keys << c.at(0).value<QModelIndex>().data(kNodeKeyRole).toString();
            changes.clear();
            return keys;
        };
        f.nav->select_tab(3);
        // Nothing was marked before this, so one node changes; the next step touches two, the bank
        // losing the mark and the bank gaining it.
        QCOMPARE(changed_keys(), QSet<QString>{tree.bank_key(2)});
        f.nav->select_tab(6);
        QCOMPARE(changed_keys(), (QSet<QString>{tree.bank_key(2), tree.bank_key(5)}));
    }

    void bankTypeIcons() {
        NavFixture f(160);
        // The types are set before select_tab(), since the icons are brought up to date during
        // that call. The panel index is the bank index.
        f.doc.trunk_panels[1].cmb_type = 4;
        f.doc.trunk_panels[2].cmb_type = 1;
        f.doc.trunk_panels[3].cmb_type = -1;
        f.nav->select_tab(2);
        auto image = [&](int b) {
            return f.nav->tree().node(f.nav->tree().bank_key(b))->data(0, kNodeImageRole).toInt();
        };
        auto selected = [&](int b) {
            return f.nav->tree()
                .node(f.nav->tree().bank_key(b))
                ->data(0, kNodeSelectedImageRole)
                .toInt();
        };
        // Image numbers here fit 6 plus the type: type 4 gives 10 and type 1 gives 7. A typed bank
        // uses the same image selected or not, where an untyped one has two.
        QCOMPARE(image(1), 10);
        QCOMPARE(selected(1), 10);
        QCOMPARE(image(2), 7);
        QCOMPARE(image(3), 1); // nothing chosen: icons kept
        QCOMPARE(image(0), 1);
    }

    void applyTrunksStatus() {
        {
            NavFixture f; // model 100: nothing changes, not even the status bar
            f.nav->apply_trunks();
            QCOMPARE(f.nav->status().text(1), QString());
        }
        NavFixture f(160);
        int refreshed = 0;
        // Counts the calls, so that one apply_trunks() over 20 banks is seen to report once and
        // not once per bank.
        f.nav->trunks_applied = [&] { ++refreshed; };
        // Bank 0 is the current one, so its type and its setting in column 4 are what status
        // fields 2 and 3 must show after the apply.
        f.doc.trunk_type.set(0, 0, "1");
        f.doc.trunk_settings.set(0, 4, "1");
        f.nav->apply_trunks();
        QCOMPARE(f.nav->status().text(1), QStringLiteral("Apply Trunk: 20"));
        QCOMPARE(refreshed, 1);
        QCOMPARE(f.nav->status().text(2), QStringLiteral("Motorola"));
        QCOMPARE(f.nav->status().text(3), QStringLiteral("Closed"));
        // The stored setting is still "1"; only the type changes, so the empty text shows that the
        // type is looked at first.
        f.doc.trunk_panels[0].cmb_type = 0; // not trunked: never "Closed"
        f.nav->update_status();
        QCOMPARE(f.nav->status().text(3), QString());
    }

    // The strip has one character per bank: the last digit of the bank index if the bank is
    // filled, a dash if it is empty.
    void occupancyStrip_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<int>>("filled");
        QTest::addColumn<QString>("strip");
        QTest::newRow("all empty") << 100 << QList<int>{} << "----------";
        QTest::newRow("first and fourth") << 100 << QList<int>{0, 3} << "0--3------";
        QTest::newRow("all ten") << 100 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << "0123456789";
        // Bank 12 puts a 2 at position 12 and bank 19 a 9 at position 19, the tens digit being
        // dropped to keep one character per bank.
        QTest::newRow("20 banks") << 160 << QList<int>{12, 19} << "------------2------9";
    }
    void occupancyStrip() {
        QFETCH(int, model);
        QFETCH(QList<int>, filled);
        QFETCH(QString, strip);
        // The fixture is asked for model 100 with 0, so the row's number is translated; other
        // models go in as they are.
        NavFixture f(model == 100 ? 0 : model);
        for (int b : filled)
            f.fill_rows(b, 1);
        // In the "all ten" row bank 1 has been filled in column 1 as well, so there its digit
        // still appears.
        f.doc.convgrid(1)->set_text(1, 2, "only a name"); // not column 1: still empty
        f.nav->leeg_status();
        QCOMPARE(f.nav->status().text(4), strip);
        QCOMPARE(f.nav->status().tool_tip(4), strip);
    }

    void applyBnames() {
        NavFixture f;
        // Fourteen rows in bank index 2 give the "#: 14" on BNK-003; a bank with no filled rows
        // reads "/Empty" instead.
        f.fill_rows(2, 14);
        // The surrounding spaces are trimmed in the captions only: the document must keep the name
        // as typed, which is checked after the apply.
        f.doc.bank_names[4] = "  Fire & Rescue ";
        f.nav->apply_bnames();
        QCOMPARE(f.tabs->tabText(0), QStringLiteral("1: Bank 1"));
        QCOMPARE(f.nav->view_menu().bank_item(0)->text(), QStringLiteral("1: Bank 1"));
        QCOMPARE(f.nav->tree().text("BNK-001"), QStringLiteral("1: Bank 1   /Empty"));
        QCOMPARE(f.nav->tree().text("BNK-003"), QStringLiteral("3: Bank 3   #: 14"));
        // "&" shown as it stands: doubled for the tab and menu texts, plain in the tree.
        QCOMPARE(f.tabs->tabText(4), QStringLiteral("5: Fire && Rescue"));
        QCOMPARE(f.nav->view_menu().bank_item(4)->text(), QStringLiteral("5: Fire && Rescue"));
        QCOMPARE(f.nav->tree().text("BNK-005"), QStringLiteral("5: Fire & Rescue   /Empty"));
        QCOMPARE(f.doc.bank_names[4], QStringLiteral("  Fire & Rescue "));
        // Index 10 lies past the ten banks of this model and still holds a default name, so the
        // names list is longer than the bank count.
        QCOMPARE(f.doc.bank_names[10], QStringLiteral("Bank 11"));
        QVERIFY(f.services.prompter->texts().isEmpty());
    }

    void applyBnamesOtherBranches() {
        {
            NavFixture f(160);
            // Messages from building the fixture are dropped, so the comparison sees only what
            // apply_bnames() shows.
            f.services.prompter->shown.clear();
            QStringList written;
            f.nav->write_name_box = [&](int, const QString& n) { written << n; };
            f.nav->apply_bnames();
            QCOMPARE(f.services.prompter->texts(), QStringList{"apply_bnames 160"});
            // On this model captions count from 0 and carry no fill count, so node BNK-01 reads
            // "0: Bank 0". The name box callback runs once for each of the 20 banks.
            QCOMPARE(f.nav->tree().text("BNK-01"), QStringLiteral("0: Bank 0"));
            QCOMPARE(f.nav->view_menu().bank_item(19)->text(), QStringLiteral("19: Bank 19"));
            QCOMPARE(written.size(), 20);
        }
        reset_state_for_model100();
        // The model number is set after the reset, which would overwrite it, and before
        // resize_for_model(), which is given no model of its own.
        state().modelnumber = 1005;
        Document doc;
        doc.resize_for_model();
        const BankCaptions caps = bank_captions(doc);
        // These tabs are named by channel range, a hundred to a tab, so index 1 covers 100 to 199.
        // No tree captions are made.
        QCOMPARE(caps.tabs.at(1), QStringLiteral("C: 100-199"));
        QVERIFY(caps.tree.empty());
    }

    void paneSizes_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("gridW");
        QTest::addColumn<int>("gridH");
        QTest::addColumn<int>("treeW");
        QTest::addColumn<int>("treeH");
        // Worked numbers: the grid is the page less 200 in width and 720 in height, 9000 - 200 =
        // 8800 and 6000 - 720 = 5280; the tree is less 90 and 480, giving 8910 and 5520.
        QTest::newRow("roomy") << 6000 << 9000 << 8800 << 5280 << 8910 << 5520;
        // A side that gets no size is -1. The grid decides each side alone, so a low page still
        // has a grid width of 8800, while the tree gives up both sides together.
        QTest::newRow("low page") << 1400 << 9000 << 8800 << -1 << -1 << -1;
        QTest::newRow("narrow") << 6000 << 200 << -1 << 5280 << -1 << -1;
        // Small but still sized: 500 - 200 = 300 and 2400 - 720 = 1680 for the grid, 410 and 1920
        // for the tree.
        QTest::newRow("tree limits") << 2400 << 500 << 300 << 1680 << 410 << 1920;
    }
    void paneSizes() {
        QFETCH(int, height);
        QFETCH(int, width);
        QFETCH(int, gridW);
        QFETCH(int, gridH);
        QFETCH(int, treeW);
        QFETCH(int, treeH);
        QCOMPARE(page_grid_size(height, width, 600), (PaneSize{gridW, gridH}));
        QCOMPARE(tree_size(height, width), (PaneSize{treeW, treeH}));
    }

    void bankNamesCommand() {
        NavFixture f;
        f.host.names_ok = false;
        // The name is already in the document before the command runs, so the tab text shows
        // whether the names were applied, not whether they were edited.
        f.doc.bank_names[0] = "Police";
        f.nav->popup_command("Edit Banknames");
        QCOMPARE(f.tabs->tabText(0), QStringLiteral("1: Bank 1")); // cancelled: not applied
        QCOMPARE(int(state().bnames_cancelled), 1);
        f.host.names_ok = true;
        f.nav->popup_command("Edit Banknames");
        QCOMPARE(f.tabs->tabText(0), QStringLiteral("1: Police"));
        f.nav->popup_command("Something");
        // The list holds this one message, so neither the cancelled nor the accepted command
        // showed any.
        QCOMPARE(f.services.prompter->texts(), QStringList{"no item assigned"});
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
