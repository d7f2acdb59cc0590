/*
 * Picks a modal window by the model number in the program state and runs it until the user closes
 * it. The result of exec() is dropped, because the windows themselves put their contents into the
 * document on Ok.
 */
#include "tools/searcheditor/widgets/search_entry.h"

#include "core/program_state.h"
#include "core/services.h"
#include "model/src_table.h"
#include "tools/searcheditor/widgets/search_editor_window.h"
#include "tools/searcheditor/widgets/search_events_dialog.h"

namespace qurel::tools {

void open_search_ranges(QWidget* parent, Document& doc, SearchEntry from) {
    open_search_ranges(parent, doc, from, default_src_table_path());
}

void open_search_ranges(QWidget* parent, Document& doc, SearchEntry from, const QString& src_path) {
    const ProgramState& s = state();
    // A tree node gets past this test, so model 96 with band_split set still reaches the editor
    // from there.
    if (from == SearchEntry::SetupMenu && s.modelnumber == 96 && s.band_split) {
        prompter().message(QStringLiteral("This option is not yet supported in JIX96"));
        return;
    }
    switch (s.modelnumber) {
    case 100:
    case 300:
    case 96: {
        SearchEditorWindow window(doc, parent);
        window.exec();
        break;
    }
    case 137:
    case 160: {
        SearchEventsDialog dialog(doc, src_path, parent);
        dialog.exec();
        break;
    }
    default:
        break;
    }
}

} // namespace qurel::tools
