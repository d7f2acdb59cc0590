// What the trunk-tree import builders use of a family's main window: its data tree and
// navigation tree, the 500 family's grids and scan-list boxes, the 996 site lookups and a
// few refresh calls; and the host of a model without such a window.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::core {
class Prompter;
} // namespace qurel::core

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::rrimport {

class HostTree;

// Shown when a builder is asked to write into a window this scanner model does not have.
inline constexpr char kHostNotAvailable[] = "not available for this scanner model";

inline constexpr int kScanListNames = 20; // qtext 10..29, Check2 0..19: scan lists 1..20
inline constexpr int kQtextFirst = 10;

class ImportHost {
public:
    virtual ~ImportHost() = default;

    // False for a model whose main window has none of the members below.
    virtual bool available() const = 0;

    // The 245/396 data tree and the 230/330/996 navigation tree; nullptr when missing.
    virtual HostTree* tv_data() = 0;
    virtual HostTree* TreeView1() = 0;
    // Rebuilds the window's browser after an import's nodes are in place.
    virtual void create_browser_tree() = 0;
    // Offers the window the controls of a group slot.
    virtual void load_group_controls(qint16 slot) = 0;

    // The 500 family's trunk-system, talkgroup and channel grids; nullptr when missing.
    virtual Grid* tsgrid() = 0;
    virtual Grid* tgrid1() = 0;
    virtual Grid* grid1() = 0;
    // Scan-list name box k (10..29) and scan-list box k (0..19, 1 ticked); false and nothing
    // changed for an index outside those.
    virtual QString qtext(int k) const = 0;
    virtual bool set_qtext(int k, const QString& text) = 0;
    virtual qint16 Check2(int k) const = 0;
    virtual bool set_Check2(int k, qint16 value) = 0;
    virtual void Command11_Click(qint16 index) = 0;
    virtual void maak_tscombo() = 0;
    virtual void count_objects() = 0;

    // The 996 lookups of a system: the key before which the sites folder goes, the site
    // slot, whether the sites folder exists; and the hand-over of one packed frequency.
    virtual QString empty_stub1(qint16 sys) = 0;
    virtual QString empty_stub2(qint16 sys) = 0;
    virtual QString empty_stub3(qint16 sys) = 0;
    virtual void empty_stub4(qint16 sys, qint16 slot, qint16 count, const QString& text) = 0;

    // The 230/330/996 family: a system number free for a new system (0..999), or -1 when
    // every one is taken.
    virtual int free_system_number() = 0;
};

// The host of a model without a family main window: nothing there, every call a no-op.
class NullImportHost : public ImportHost {
public:
    bool available() const override { return false; }
    HostTree* tv_data() override { return nullptr; }
    HostTree* TreeView1() override { return nullptr; }
    void create_browser_tree() override {}
    void load_group_controls(qint16) override {}
    Grid* tsgrid() override { return nullptr; }
    Grid* tgrid1() override { return nullptr; }
    Grid* grid1() override { return nullptr; }
    QString qtext(int) const override { return {}; }
    bool set_qtext(int, const QString&) override { return false; }
    qint16 Check2(int) const override { return 0; }
    bool set_Check2(int, qint16) override { return false; }
    void Command11_Click(qint16) override {}
    void maak_tscombo() override {}
    void count_objects() override {}
    QString empty_stub1(qint16) override { return {}; }
    QString empty_stub2(qint16) override { return {}; }
    QString empty_stub3(qint16) override { return {}; }
    void empty_stub4(qint16, qint16, qint16, const QString&) override {}
    // The 230/330/996 family.
    int free_system_number() override { return -1; }
};

// True when the host has the family's window; otherwise says kHostNotAvailable and gives
// false, so that the builder writes nothing.
bool host_available(const ImportHost& host, Prompter& prompter);

} // namespace qurel::rrimport
