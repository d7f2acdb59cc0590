/*
 * Copies scan lists between the editor's form and the shared table, turning each membership string
 * into ticks and back. Only the first 20 table rows and their name and member fields are touched.
 */
#include "tools/channeltools/scanlists.h"

#include "tools/channeltools/channel_tool_state.h"

namespace qurel::tools {

ScanlistForm load_scanlists() {
    ScanlistForm form;
    const auto& table = channel_tool_state().scanlist_table;
    for (size_t r = 0; r < kScanlists; ++r) {
        form.names[r] = table[r][kScanlistNameField];
        const QString& members = table[r][kScanlistMemberField];
        for (size_t c = 0; c < kScanlistColumns; ++c)
            form.ticks[r][c] = qsizetype(c) < members.size() && members[qsizetype(c)] == u'1';
    }
    return form;
}

void store_scanlists(const ScanlistForm& form) {
    auto& table = channel_tool_state().scanlist_table;
    for (size_t r = 0; r < kScanlists; ++r) {
        table[r][kScanlistNameField] = form.names[r];
        // Starting from 21 zeros keeps the length fixed whatever is ticked: ticks in columns 0 and
        // 2 give "101" and 18 zeros.
        QString members(kScanlistColumns, u'0');
        for (size_t c = 0; c < kScanlistColumns; ++c)
            if (form.ticks[r][c]) members[qsizetype(c)] = u'1';
        table[r][kScanlistMemberField] = members;
    }
}

} // namespace qurel::tools
