// A stand-in family main window for the import builders' tests: real trees with their key
// index, real grids, scan-list boxes and scripted 996 lookups; it records the calls by name.
#pragma once

#include "core/item_key.h"
#include "core/tree_items.h"
#include "core/tree_model.h"
#include "grid/grid.h"
#include "rrimport/host_tree.h"
#include "rrimport/import_host.h"

#include <QHash>
#include <QStandardItem>
#include <QStringList>
#include <array>

using namespace qurel::core;
using namespace qurel::grid;
using namespace qurel::rrimport;

class FakeImportHost final : public ImportHost {
public:
    QStringList calls; // method names (and arguments) in call order
    TreeModel data_model;
    TreeModel navigation_model;
    HostTree data{data_model};
    HostTree navigation{navigation_model};
    Grid ts{2, 30};
    Grid talkgroups{2, 30};
    Grid channels{2, 30};
    std::array<QString, kScanListNames> scan_names;
    std::array<qint16, kScanListNames> scan_boxes{};
    QHash<int, QString> stub1, stub2, stub3; // lookups by system number

    bool available() const override { return true; }
    HostTree* tv_data() override { return &data; }
    HostTree* TreeView1() override { return &navigation; }
    void create_browser_tree() override { calls << QStringLiteral("create_browser_tree"); }
    void load_group_controls(qint16 slot) override {
        calls << QStringLiteral("load_group_controls %1").arg(slot);
    }
    Grid* tsgrid() override { return &ts; }
    Grid* tgrid1() override { return &talkgroups; }
    Grid* grid1() override { return &channels; }
    QString qtext(int k) const override {
        return name_slot(k) ? scan_names[k - kQtextFirst] : QString();
    }
    bool set_qtext(int k, const QString& text) override {
        if (!name_slot(k)) return false;
        scan_names[k - kQtextFirst] = text;
        return true;
    }
    qint16 Check2(int k) const override { return box_slot(k) ? scan_boxes[k] : 0; }
    bool set_Check2(int k, qint16 value) override {
        if (!box_slot(k)) return false;
        scan_boxes[k] = value;
        return true;
    }
    void Command11_Click(qint16 index) override {
        calls << QStringLiteral("Command11_Click %1").arg(index);
    }
    void maak_tscombo() override { calls << QStringLiteral("maak_tscombo"); }
    void count_objects() override { calls << QStringLiteral("count_objects"); }
    QString empty_stub1(qint16 sys) override { return stub1.value(sys); }
    QString empty_stub2(qint16 sys) override {
        return numbered_sites ? free_site_slot(sys) : stub2.value(sys);
    }
    QString empty_stub3(qint16 sys) override { return stub3.value(sys); }
    void empty_stub4(qint16 sys, qint16 slot, qint16 count, const QString& text) override {
        calls << QStringLiteral("empty_stub4 %1 %2 %3 %4").arg(sys).arg(slot).arg(count).arg(text);
    }

    // The 230/330/996 family: the free system number the window offers (-1: none).
    int free_system = 1;
    int free_system_number() override { return free_system; }
    // The second lookup answers as the window does: the first site slot of the system that
    // has no node in the navigation tree.
    bool numbered_sites = false;
    QString free_site_slot(qint16 sys) const {
        int slot = 1;
        while (navigation_model.find_key(QStringLiteral("sites-%1-  %2").arg(sys).arg(slot)))
            ++slot;
        return QString::number(slot);
    }

private:
    static bool name_slot(int k) { return k >= kQtextFirst && k < kQtextFirst + kScanListNames; }
    static bool box_slot(int k) { return k >= 0 && k < kScanListNames; }
};
