// A fresh stand-in family window, document and import state for a 396 builder test, with the
// program state and the system table reset.
#pragma once

#include "core/program_state.h"
#include "core/sys_table.h"
#include "core/tree_items.h"
#include "document/document.h"
#include "rrimport/trunk_rows.h"
#include "support/fake_import_host.h"
#include "support/fakes.h"
#include "support/program_reset.h"
#include "support/tree_dump.h"

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

struct HostCase396 {
    FakeServices fakes;
    FakeImportHost host;
    Document doc;
    TrunkImportState window;

    HostCase396() {
        reset_state();
        state().alpha_len = 16;
        sys_table().clear();
    }
    FakePrompter& prompter() { return *fakes.prompter; }
    // The text of the data-tree node with this key.
    QString node(const QString& key) const { return tree_node_text(key, host.data_model); }
};
