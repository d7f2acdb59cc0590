// The Import command: the ticks carried over to the lists, the selection checked, and the
// builders of the current scanner model run by a table of model codes and views.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"
#include "rrimport/import_session.h"

#include <QString>
#include <array>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

inline constexpr char kNotAvailableYet[] =
    "This import is not available yet for this scanner model.";

// What the command did: whether anything was written, and the status line text.
struct ImportOutcome {
    bool wrote = false;
    QString status;
};

// The whole command; sets data_modified only when something was written.
ImportOutcome run_import(Document& doc, ImportInput& in);

// The Import button: run_import as one of the window's handlers, busy and in its chain (the
// builders may still call the service, for a site's county), so that a close breaks its calls
// off. The status then says what happened (BusyScope): the outcome's where its calls succeeded.
ImportOutcome run_import_for(ImportSession& session, Document& doc, ImportInput& in);

// "Find Free Qkey": the first quick key 0 to 99 whose entry is empty or 0, or -1.
inline constexpr int kQuickKeys = 100;
int find_free_qkey(const std::array<QString, kQuickKeys + 1>& qkey_table);

} // namespace qurel::rrimport
