// The readers of the RS data file's sections, one per line tag, and the state they share
// while a file is read. Everything a reader writes goes to staged copies that the document
// takes over only when the whole file was read without a fault.
#pragma once

#include "core/namespaces.h"
#include "core/program_state.h"
#include "document/document.h"
#include "document/rsf_format.h"
#include "document/rsf_reader.h"

#include <span>
#include <utility>
#include <vector>

namespace qurel::document {

// Counts of what was not loaded.
struct RsfLosses {
    int rows_beyond_model = 0;  // channel rows beyond num_chan
    int banks_beyond_model = 0; // bank lines beyond num_banks
    int rows_of_extra_banks = 0;
    int cells_beyond_record = 0; // non-empty cells past the record's last column
    int talkgroups_beyond = 0;   // past the talkgroup grid, or on a model without one
    int limit_rows_beyond = 0;   // past the search-limit grid, or on a model without one
    int damaged_lines = 0;       // lines whose index or length does not fit their table
    bool file_incomplete = false;

    QStringList texts(const ProgramState& s) const;
};

struct RsfContext {
    RsfContext(const Document& doc, const StatusFn& status);

    const ProgramState& s;
    StatusFn status;

    // Staged copies of what the file may change.
    SearchTables search;
    TrunkTables trunk;
    std::array<QString, kBankTableEntries> bank_names;
    std::array<QString, kBankTableEntries> bank_enabled;
    std::array<QString, kWebsiteEntries> website_list;
    std::array<QString, kOpeningLines> oms;
    PanelState panel;
    Grid samegrid;
    Grid limgrid;
    Grid opengrid;
    Grid topengrid;
    std::vector<std::pair<int, Grid>> conv_loads;  // bank grid, rows to load into it
    std::vector<std::pair<int, Grid>> trunk_loads; // talkgroup grid, rows

    // Counters of the read.
    std::array<int, kRsfMaxBankLines> prescan{}; // "[C-CHAN]" lines per bank line
    int bank = -1;
    int tg_bank = -1;
    int tg_lines = 0;
    RsfLosses losses;
    RsfFault fault = RsfFault::None;

    bool fail(RsfFault f) {
        fault = f;
        return false;
    }
};

// One section reader: false when the line is a fault (ctx.fault set).
using SectionRead = bool (*)(RsfContext& ctx, const RsfFields& f);

struct SectionReader {
    const char* tag;
    SectionRead read; // nullptr: a line that is recognised and not read back
};

// Field helpers of the section readers.
namespace rsf_read {
// The numeric value of a field as an index; far out of every table when it is no number.
qint64 index_of(const QString& field);
inline bool in(qint64 v, int low, int high) { return v >= low && v <= high; }
// The whole number of a field as a 16-bit value; a fault when it does not fit.
bool whole16(RsfContext& ctx, const QString& field, qint16& out);
// The field's numeric value written back as the shortest decimal text.
QString number_text(const QString& field);
// The field with every ";" turned back into a comma.
QString text(const RsfFields& f, int n);
// Cells of row r from field 2 on, one per grid column; answers the non-empty cells that
// found no column.
int fill_row(Grid& g, int r, const RsfFields& f);
// True when a row line holds any cell text.
bool has_cells(const RsfFields& f);
inline bool is_trunk(const RsfContext& ctx) { return ctx.s.trunk_capable != 0; }

// The talkgroup sections.
bool t_bank(RsfContext& ctx, const RsfFields& f);
bool t_sys(RsfContext& ctx, const RsfFields& f);
bool t_plan(RsfContext& ctx, const RsfFields& f);
bool p25_plan(RsfContext& ctx, const RsfFields& f);
bool t_chan(RsfContext& ctx, const RsfFields& f);
} // namespace rsf_read

// Every tag the reader knows, in the order the tags are tested.
std::span<const SectionReader> section_readers();

// The section a line belongs to, or nullptr.
const SectionReader* section_of(const QString& line);

// The line as its section reader takes it: on models 101 and 1030 a channel line first gets
// the model's own spelling of a bandwidth or tone kind that files of other models use.
QString section_line(const SectionReader& section, const QString& line);

} // namespace qurel::document
