// The three bank engines (channels with names on request, talkgroups, trunk system) and the
// all-or-nothing run of a job over the document.
#pragma once

#include "core/namespaces.h"
#include "tools/memorymanager/bank_job.h"

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

// Settings entries of a bank that the trunk engine carries (0 to 12).
inline constexpr int kBankTrunkSettings = 13;

// Each engine expects banks that check_bank_job accepted.
void copy_bank_freqs(Document& doc, const BankJob& job);
void copy_bank_tgroups(Document& doc, const BankJob& job);
void copy_bank_tsets(Document& doc, const BankJob& job);

// Why the job cannot run on this document (a bank outside what a chosen kind of data
// holds, a missing grid), or an empty text when every chosen engine can run.
QString check_bank_job(const Document& doc, const BankJob& job);

// Checks the whole job first; on a failure nothing changes and the reason is returned.
// Otherwise runs the chosen engines in order, marks the document modified and returns "".
QString run_bank_job(Document& doc, const BankJob& job);

} // namespace qurel::tools
