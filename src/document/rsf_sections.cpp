/*
 * Turns single lines of the data file into staged data. kReaders pairs each tag with a function:
 * section_of picks the entry, section_line adapts the line to the model, and the entry's function
 * writes the fields into an RsfContext. That context starts as a copy of the document, so a value
 * that no line sets keeps its current content. A reader returns false only for a fault that must
 * stop the read; what merely does not fit is counted in ctx.losses and reading goes on. Channel
 * lines depend on order, because they belong to the bank line before them.
 */
#include "document/rsf_sections.h"

#include "core/lenient_number.h"
#include "grid/grid_access.h"

#include <algorithm>
#include <cmath>

namespace qurel::document {

namespace rsf_read {

namespace {
constexpr double kIndexLimit = 1e9; // further out counts as out of every table
}

// A field without a number gives -1, which the table checks reject and the row readers report as
// NegativeRow. The clamp must come before the conversion: turning a double outside the range of
// qint64 into an integer is undefined. A result within 1e9 also fits the int casts of the callers.
qint64 index_of(const QString& field) {
    const double v = leading_number(field);
    if (std::isnan(v)) return -1;
    return qint64(round_half_even(std::clamp(v, -kIndexLimit, kIndexLimit)));
}

// When the value does not fit, out keeps what it held and ctx.fault is set, so the caller has to
// pass the false on.
bool whole16(RsfContext& ctx, const QString& field, qint16& out) {
    const auto v = to_int16(leading_number(field));
    if (!v) return ctx.fail(RsfFault::NumberTooLarge);
    out = *v;
    return true;
}

QString number_text(const QString& field) { return written_as_text(leading_number(field)); }

QString text(const RsfFields& f, int n) { return rsf_text_of_field(f.at(n)); }

// Field c + 1 goes to column c. With f.count() 5 and three grid columns, fields 2 and 3 fill
// columns 1 and 2, and field 4 is counted as dropped if it holds text. A short line leaves the
// remaining columns as they were.
int fill_row(Grid& g, int r, const RsfFields& f) {
    int dropped = 0;
    for (int c = 1; c <= f.count() - 2; ++c) {
        const QString value = text(f, c + 1);
        if (c < g.cols())
            g.set_text(r, c, value);
        else if (!value.isEmpty())
            ++dropped;
    }
    return dropped;
}

// Fields 0 and 1 are the tag and the row number; a row with nothing behind them loses nothing when
// the model has no grid for it.
bool has_cells(const RsfFields& f) {
    for (int n = 2; n < f.count(); ++n)
        if (!f.at(n).isEmpty()) return true;
    return false;
}

} // namespace rsf_read

using namespace rsf_read;

namespace {

constexpr int kSrChannelsMarine = SearchSettings::kMarineChannels;
constexpr int kSrChannelsCb = SearchSettings::kCbChannels;
constexpr int kSrChannelsFrs = SearchSettings::kFrsChannels;
constexpr int kSearchLimitTableRows = kSearchLimitEntries; // SLIMIT 0..40
constexpr int kLastLockoutEntry = kLockoutEntries - 1;

// Sections ---------------------------------------------------------------------------

bool lo_freqs(RsfContext& ctx, const RsfFields& f) {
    for (int n = 0; n < kLockoutLists; ++n) {
        qint16 count = 0;
        if (!whole16(ctx, f.at(n + 1), count)) return false;
        // The count of list n stands in field n + 1. It is kept within the table: -3 becomes 0,
        // and more than kLockoutEntries becomes kLockoutEntries.
        ctx.search.lockout_counts[size_t(n)] = qint16(std::clamp<int>(count, 0, kLockoutEntries));
    }
    return true;
}

bool lo_freq(RsfContext& ctx, const RsfFields& f) {
    const qint64 a = index_of(f.at(1)), e = index_of(f.at(2));
    // An index outside the table costs only this line; it does not stop the read as a bad
    // search-limit index does.
    if (in(a, 0, kLockoutLists - 1) && in(e, 0, kLastLockoutEntry))
        ctx.search.lockout_lists.set(int(a), int(e), text(f, 3));
    else
        ++ctx.losses.damaged_lines;
    return true;
}

// Closes the previous bank and opens the next. The rows collected in opengrid are copied to
// conv_loads before the grid is cleared, and only if the prescan found channel lines for that
// bank. With num_banks 2, lines one and two move ctx.bank from -1 to 0 and 1; line three stages
// bank 1, moves ctx.bank to 2 and counts a loss; later lines only count a loss. ctx.bank staying
// at num_banks is what makes c_chan and t_bank skip the extra banks.
bool c_bank(RsfContext& ctx, const RsfFields& f) {
    if (ctx.bank >= ctx.s.num_banks) {
        ++ctx.losses.banks_beyond_model;
        return true;
    }
    if (ctx.bank >= 0 && ctx.prescan[size_t(ctx.bank)] > 0)
        ctx.conv_loads.emplace_back(ctx.bank, ctx.opengrid);
    if (ctx.status) ctx.status(QStringLiteral("Open bank: ") + QString::number(ctx.bank + 1));
    const qint64 b = index_of(f.at(1));
    if (!in(b, 0, kBankTableEntries - 1)) return ctx.fail(RsfFault::BankNumber);
    // Name and enable state go by the bank number in the line, while channel rows go by the
    // position of the bank line in the file. With global bank names the file's name is ignored.
    if (!ctx.s.global_bank_names) ctx.bank_names[size_t(b)] = text(f, 2);
    // Only an exact "0" switches a bank off; other text counts as on.
    ctx.bank_enabled[size_t(b)] =
        f.at(3) == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1");
    ++ctx.bank;
    if (ctx.bank >= ctx.s.num_banks) ++ctx.losses.banks_beyond_model;
    g_clear_grid(&ctx.opengrid);
    return true;
}

// The order of the checks decides the outcome: no bank yet is a fault, an extra bank is a loss
// whatever its row number, a negative row is a fault, and a row too large is a loss. Both limits
// are tested because num_chan and the grid's row count are separate values.
bool c_chan(RsfContext& ctx, const RsfFields& f) {
    if (ctx.bank < 0) return ctx.fail(RsfFault::ChannelBeforeBank);
    if (ctx.bank >= ctx.s.num_banks) {
        ++ctx.losses.rows_of_extra_banks;
        return true;
    }
    const qint64 r = index_of(f.at(1));
    if (r < 0) return ctx.fail(RsfFault::NegativeRow);
    if (r > ctx.s.num_chan || r >= ctx.opengrid.rows()) {
        ++ctx.losses.rows_beyond_model;
        return true;
    }
    if (r == 0) {
        ++ctx.losses.damaged_lines; // row 0 holds the record's keys
        return true;
    }
    ctx.losses.cells_beyond_record += fill_row(ctx.opengrid, int(r), f);
    return true;
}

// A channel-enable string, taken only at its exact length.
bool flag_string(RsfContext& ctx, const RsfFields& f, QString& target, int length) {
    // With another length the staged copy keeps the document's current string.
    const QString v = f.at(1);
    if (v.size() == length)
        target = v;
    else
        ++ctx.losses.damaged_lines;
    return true;
}

bool sr_mar(RsfContext& ctx, const RsfFields& f) {
    return flag_string(ctx, f, ctx.search.search_settings.marine_flags, kSrChannelsMarine);
}
bool sr_cb(RsfContext& ctx, const RsfFields& f) {
    return flag_string(ctx, f, ctx.search.search_settings.cb_flags, kSrChannelsCb);
}
bool sr_frs(RsfContext& ctx, const RsfFields& f) {
    return flag_string(ctx, f, ctx.search.search_settings.frs_flags, kSrChannelsFrs);
}

// "[SR-3]" to "[SR-5]": option, group and third word of search k.
template <int K> bool sr_three(RsfContext& ctx, const RsfFields& f) {
    SearchSettings& s = ctx.search.search_settings;
    // The words are stored one after another up to the first that does not fit; the earlier ones
    // are then only in the staged copy, which is not taken over after a fault.
    return whole16(ctx, f.at(1), s.sr_flags[K]) && whole16(ctx, f.at(2), s.sr_masks[K]) &&
           whole16(ctx, f.at(3), s.sr_extra[K]);
}

// "[SR-6]", "[SR-7]": option word K.
template <int K> bool sr_one(RsfContext& ctx, const RsfFields& f) {
    return whole16(ctx, f.at(1), ctx.search.search_settings.sr_flags[K]);
}

// "[STALK-1]", "[STALK-2]": group word K.
template <int K> bool stalk(RsfContext& ctx, const RsfFields& f) {
    // The writer puts this word in field 2, between two "0" fields that are not read.
    return whole16(ctx, f.at(2), ctx.search.search_settings.sr_masks[K]);
}

bool limit(RsfContext& ctx, const RsfFields& f) {
    SearchSettings& s = ctx.search.search_settings;
    // Field 1 is skipped; the writer puts a constant "0" there.
    s.limit_low = text(f, 2);
    s.limit_high = text(f, 3);
    s.limit_name = text(f, 4);
    return true;
}

bool slimit(RsfContext& ctx, const RsfFields& f) {
    const qint64 k = index_of(f.at(1));
    if (!in(k, 0, kSearchLimitTableRows - 1)) return ctx.fail(RsfFault::SearchLimitIndex);
    // Fields 2 to 4 go to columns 0 to 2 of the entry: low, high and name, as the writer lays them
    // out.
    for (int field = 0; field < 3; ++field)
        ctx.search.search_limits.set(int(k), field, text(f, field + 2));
    return true;
}

bool website(RsfContext& ctx, const RsfFields& f) {
    const qint64 k = index_of(f.at(1));
    if (!in(k, 0, kWebsiteEntries - 1)) return ctx.fail(RsfFault::WebsiteIndex);
    ctx.website_list[size_t(k)] = text(f, 2);
    return true;
}

bool srlimit(RsfContext& ctx, const RsfFields& f) {
    // Without a search-limit grid, only rows that hold text count as lost.
    if (!ctx.s.lgrid_on) {
        if (has_cells(f)) ++ctx.losses.limit_rows_beyond;
        return true;
    }
    const qint64 r = index_of(f.at(1));
    if (r < 0) return ctx.fail(RsfFault::NegativeRow);
    if (r >= ctx.limgrid.rows()) {
        ++ctx.losses.limit_rows_beyond;
        return true;
    }
    if (r == 0) {
        ++ctx.losses.damaged_lines; // the caption row
        return true;
    }
    ctx.losses.cells_beyond_record += fill_row(ctx.limgrid, int(r), f);
    return true;
}

bool oms(RsfContext& ctx, const RsfFields& f) {
    // The texts start at field 2, so text k is in field k + 2.
    for (int k = 0; k < kOpeningLines; ++k)
        ctx.oms[size_t(k)] = text(f, k + 2);
    return true;
}

bool fips(RsfContext& ctx, const RsfFields& f) {
    const qint64 k = index_of(f.at(1));
    if (!in(k, 0, kFipsEntries - 1)) {
        ++ctx.losses.damaged_lines;
        return true;
    }
    // Field 4 is the lock-out as a number, for older readers; field 5 its text.
    const QString values[] = {text(f, 2), text(f, 3), f.has(5) ? text(f, 5) : QString()};
    // Each value goes both to the staged list and to the staged grid, which must agree. List entry
    // 0 is grid row 1.
    for (int field = same_code; field <= same_lockout; ++field) {
        ctx.search.fips_list.set(int(k), field, values[field - 1]);
        ctx.samegrid.set_text(int(k) + 1, field, values[field - 1]);
    }
    return true;
}

// The extra settings lines: one value per field, a field the line lacks changes nothing.
template <const char* Tag> bool panel_line(RsfContext& ctx, const RsfFields& f) {
    for (const PanelLine& pl : panel_lines()) {
        // Tags are compared by address, not by text, so panel_lines() has to use the same rsf
        // constants as kReaders.
        if (pl.tag != Tag) continue;
        for (size_t i = 0; i < pl.values.size(); ++i)
            if (f.has(int(i) + 1)) set_panel_value(ctx.panel, pl.values[i], f.at(int(i) + 1));
    }
    return true;
}

// Texts of a whole channel line replaced on one model before its fields are taken.
struct ChannelRename {
    qint16 model;
    const char* from;
    const char* to;
};
// A replaced text does not contain the text searched for ("DTCS" has no "DCS" in it), so a line
// already in the model's spelling stays unchanged.
constexpr ChannelRename kChannelRenames[] = {{101, "2.4 kHz", "2.6 kHz"}, {1030, "DCS", "DTCS"}};

// section_of takes the first tag the line starts with, so a tag that is the beginning of another
// must stand after it. The template numbers are indexes into the search words: SR-6 and STALK-1
// share search 3, SR-7 and STALK-2 share search 4.
const SectionReader kReaders[] = {
    {rsf::LO_FREQS, lo_freqs},
    {rsf::LO_FREQ, lo_freq},
    {rsf::C_BANK, c_bank},
    {rsf::C_CHAN, c_chan},
    {rsf::T_BANK, t_bank},
    {rsf::T_SYS, t_sys},
    {rsf::T_PLAN, t_plan},
    {rsf::P25_PLAN, p25_plan},
    {rsf::SR_MAR, sr_mar},
    {rsf::SR_CB, sr_cb},
    {rsf::SR_FRS, sr_frs},
    {rsf::SR_3, sr_three<0>},
    {rsf::SR_4, sr_three<1>},
    {rsf::SR_5, sr_three<2>},
    {rsf::SR_6, sr_one<3>},
    {rsf::SR_7, sr_one<4>},
    {rsf::LIMIT, limit},
    {rsf::STALK_1, stalk<3>},
    {rsf::STALK_2, stalk<4>},
    {rsf::SLIMIT, slimit},
    {rsf::WEBSITE, website},
    {rsf::SRLIMIT, srlimit},
    {rsf::T_CHAN, t_chan},
    {rsf::OMS, oms},
    {rsf::FIPS, fips},
    {rsf::PRIORITY, panel_line<rsf::PRIORITY>},
    {rsf::GENERAL, panel_line<rsf::GENERAL>},
    {rsf::BANKS_ON, panel_line<rsf::BANKS_ON>},
    {rsf::WX_ATT, panel_line<rsf::WX_ATT>},
    {rsf::MDL, nullptr},
    {rsf::JIX, nullptr},
    {rsf::NUMBANKS, nullptr},
    {rsf::NUMCHAN, nullptr},
    {rsf::NUMOFFS, nullptr},
    {rsf::NUM_BANK_OFFS, nullptr},
    {rsf::HASFLAGS, nullptr},
    {rsf::SETTINGS, nullptr},
};

} // namespace

// Everything is copied from the document except the two work grids' contents, which are cleared so
// that no old row is taken for one from the file.
RsfContext::RsfContext(const Document& d, const StatusFn& st)
    : s(state()), status(st), search(d), trunk(d), bank_names(d.bank_names),
      bank_enabled(d.bank_enabled), website_list(d.website_list), oms(d.oms), panel(panel_state(d)),
      samegrid(d.samegrid), limgrid(d.limgrid), opengrid(d.opengrid), topengrid(d.topengrid) {
    g_clear_grid(&opengrid);
    g_clear_grid(&topengrid);
}

QStringList RsfLosses::texts(const ProgramState& st) const {
    // Counts of zero give no text, so an empty list means that nothing was lost.
    QStringList out;
    auto add = [&out](int n, const QString& what) {
        if (n > 0) out << QString::number(n) + u' ' + what;
    };
    add(rows_beyond_model,
        QStringLiteral("channel row(s) beyond channel %1 of a bank").arg(st.num_chan));
    add(banks_beyond_model, QStringLiteral("bank(s) beyond bank %1").arg(st.num_banks));
    add(rows_of_extra_banks, QStringLiteral("channel row(s) of those banks"));
    add(cells_beyond_record, QStringLiteral("cell(s) beyond the columns of this model"));
    add(talkgroups_beyond, QStringLiteral("talkgroup row(s) that do not fit this model"));
    add(limit_rows_beyond, QStringLiteral("search-limit row(s) that do not fit this model"));
    add(damaged_lines, QStringLiteral("damaged line(s)"));
    if (file_incomplete) out << QStringLiteral("the end of the file, which is missing");
    return out;
}

std::span<const SectionReader> section_readers() { return kReaders; }

const SectionReader* section_of(const QString& line) {
    for (const SectionReader& r : kReaders)
        if (line.startsWith(QLatin1String(r.tag))) return &r;
    return nullptr;
}

QString section_line(const SectionReader& section, const QString& line) {
    // Only channel lines are changed; the section is recognised by its reader function.
    if (section.read != c_chan) return line;
    QString out = line;
    for (const ChannelRename& r : kChannelRenames)
        if (state().modelnumber == r.model) out.replace(QLatin1String(r.from), QLatin1String(r.to));
    return out;
}

} // namespace qurel::document
