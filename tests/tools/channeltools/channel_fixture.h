// A model-100 start with a new document for the channel-tool tests, and a grid observer that
// counts what the views would hear.
#pragma once

#include "core/model_profile.h"
#include "document/document_fixture.h"
#include "tools/channeltools/channel_tool_state.h"

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::tools;

struct ChannelFixture {
    ModelStart start;
    Document doc;

    explicit ChannelFixture(qint16 sub_model = 0) : start(sub_model) {
        reset_channel_tool_state();
        // What the model-100 set-up leaves: no tag tools, custom search ranges.
        reset_model_profile();
        model_profile().tag_tools = kFalse;
        model_profile().has_search_ranges = kTrue;
        new_document(doc);
        state().data_modified = 0;
    }

    // The cell of a channel numbered across all banks (chan_base 1).
    QString cell(int number, int col) const {
        const int n = state().num_chan;
        return doc.convgrid((number - 1) / n)->text((number - 1) % n + 1, col);
    }
};

// Counts every notification a grid sends.
struct CountingObserver final : GridObserver {
    Grid* grid;
    int calls = 0;
    explicit CountingObserver(Grid* g) : grid(g) { grid->add_observer(this); }
    ~CountingObserver() override { grid->remove_observer(this); }
    void grid_cells_changed(int, int, int, int) override { ++calls; }
    void grid_reset() override { ++calls; }
};
