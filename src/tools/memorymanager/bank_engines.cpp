/*
 * Copies, moves or swaps the channels, talkgroups and trunk system of two banks. run_bank_job has
 * check_bank_job test every chosen kind of data for both banks before the first engine writes,
 * because the engines use grids and indexes unchecked and nothing is rolled back. Grids are
 * handled by move_grids, and trunk systems travel as TrunkSystem values read from the document and
 * written back.
 */
#include "tools/memorymanager/bank_engines.h"

#include "core/modified_flag.h"
#include "core/program_state.h"
#include "document/document.h"
#include "grid/grid_access.h"
#include "grid/grid_copy.h"

#include <array>
#include <utility>

namespace qurel::tools {

namespace {

// Copy, Move or Swap of one pair of grids; a swap goes through a local scratch grid.
void move_grids(Grid* source, Grid* dest, BankOp op) {
    if (op == BankOp::Swap) {
        Grid scratch;
        // With A in source and B in dest, scratch takes A, source takes B, and dest takes A from
        // scratch. Without it the second copy would lose A.
        g_copy_grid(source, &scratch, 0, 0);
        g_copy_grid(dest, source, 0, 0);
        g_copy_grid(&scratch, dest, 0, 0);
        return;
    }
    g_copy_grid(source, dest, 0, 0);
    if (op == BankOp::Move) g_clear_grid(source);
}

// The trunk system of one bank: type, settings 0 to 12 and the 17 x 8 plan texts.
struct TrunkSystem {
    QString type;
    std::array<QString, kBankTrunkSettings> settings;
    // Stored flat, row by row: row 2, field 3 is entry 2 * 8 + 3 = 19.
    std::array<QString, kTrunkPlanRows * kTrunkPlanFields> plan;
};

TrunkSystem read_system(const Document& doc, int bank) {
    TrunkSystem sys;
    sys.type = doc.trunk_type.at(bank);
    for (int j = 0; j < kBankTrunkSettings; ++j)
        sys.settings[j] = doc.trunk_settings.at(bank, j);
    for (int k = 0; k < kTrunkPlanRows; ++k)
        for (int m = 0; m < kTrunkPlanFields; ++m)
            sys.plan[k * kTrunkPlanFields + m] = doc.trunk_plan.at(bank, k, m);
    return sys;
}

// Overwrites every field that read_system reads, so writing an empty TrunkSystem blanks the bank.
void write_system(Document& doc, int bank, const TrunkSystem& sys) {
    for (int k = 0; k < kTrunkPlanRows; ++k)
        for (int m = 0; m < kTrunkPlanFields; ++m)
            doc.trunk_plan.set3(bank, k, m, sys.plan[k * kTrunkPlanFields + m]);
    for (int j = 0; j < kBankTrunkSettings; ++j)
        doc.trunk_settings.set(bank, j, sys.settings[j]);
    doc.trunk_type.set(bank, 0, sys.type);
}

// The banks the user sees; the bank-name table bounds them too.
bool is_user_bank(int bank) {
    return bank >= 0 && bank < state().num_banks && bank < kBankTableEntries;
}

// Banks count from 0 inside; bank_offset turns that into the user's number, so bank 0 with an
// offset of 1 reads "Bank 1".
QString bank_message(const char* what, int bank) {
    return QStringLiteral("Bank %1 has no %2.")
        .arg(bank + state().bank_offset)
        .arg(QString::fromLatin1(what));
}

} // namespace

void copy_bank_freqs(Document& doc, const BankJob& job) {
    auto& names = doc.bank_names;
    // Names change only on request. A Move copies the name and leaves the source bank's own name
    // in place.
    if (job.include_tag) {
        if (job.op == BankOp::Swap)
            std::swap(names[size_t(job.source)], names[size_t(job.dest)]);
        else
            names[size_t(job.dest)] = names[size_t(job.source)];
    }
    move_grids(doc.convgrid(job.source), doc.convgrid(job.dest), job.op);
}

void copy_bank_tgroups(Document& doc, const BankJob& job) {
    move_grids(doc.trunkgrid(job.source), doc.trunkgrid(job.dest), job.op);
}

void copy_bank_tsets(Document& doc, const BankJob& job) {
    // Taken before any write, so a swap can overwrite the source and still give dest the old
    // values.
    const TrunkSystem from = read_system(doc, job.source);
    if (job.op == BankOp::Swap) write_system(doc, job.source, read_system(doc, job.dest));
    write_system(doc, job.dest, from);
    if (job.op == BankOp::Move) {
        // After a Move the source keeps blank settings and plan texts, with type "0" rather than
        // an empty type.
        TrunkSystem none;
        none.type = QStringLiteral("0");
        write_system(doc, job.source, none);
    }
}

QString check_bank_job(const Document& doc, const BankJob& job) {
    for (const int bank : {job.source, job.dest}) {
        // Comes before the lookups below, so they see only banks in range. The first problem found
        // is the one returned, source before dest.
        if (!is_user_bank(bank))
            return QStringLiteral("Bank %1 does not exist.").arg(bank + state().bank_offset);
        if (job.freqs && !doc.convgrid(bank)) return bank_message("channels", bank);
        if (job.tgroups && !doc.trunkgrid(bank)) return bank_message("talkgroups", bank);
        if (job.tsets && bank >= kTrunkSystems) return bank_message("trunk settings", bank);
    }
    return QString();
}

QString run_bank_job(Document& doc, const BankJob& job) {
    // Nothing has been written at this point, so a refused job leaves both the document and its
    // modified mark alone.
    const QString problem = check_bank_job(doc, job);
    if (!problem.isEmpty()) return problem;
    if (job.freqs) copy_bank_freqs(doc, job);
    if (job.tgroups) copy_bank_tgroups(doc, job);
    if (job.tsets) copy_bank_tsets(doc, job);
    set_data_modified(1);
    return QString();
}

} // namespace qurel::tools
