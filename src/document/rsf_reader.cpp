#include "document/rsf_reader.h"

#include "core/modified_flag.h"
#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "document/rsf_sections.h"
#include "core/printable_excerpt.h"
#include "core/text_file.h"
#include "grid/engine_state.h"
#include "grid/storage_mapping.h"

namespace qurel::document {

namespace {

QString format_error_text(const QString& line, RsfFault fault) {
    return QStringLiteral("File format error. Are you using the latest version? Data: ") + line +
           QStringLiteral(" Error: ") + QString::number(int(fault));
}

const QString kNotDataFileText = QStringLiteral("File format error, this is not an RS data file.");

// The header's words before its version number.
constexpr char kHeaderWords[] = "RS file V";

// A UTF-8 byte-order mark, as the code page reads it; some editors put one in front.
const QString kByteOrderMark = QStringLiteral("\u00ef\u00bb\u00bf");

// A data file starts with its header or, written without one, with a tagged line.
bool is_data_file_start(QStringView first) {
    if (first.startsWith(kByteOrderMark)) first = first.mid(kByteOrderMark.size());
    return first.startsWith(QLatin1String(kHeaderWords)) || section_of(first.toString());
}

void report_failure(const QString& text, const StatusFn& status) {
    if (status) status(QStringLiteral("Load failed."));
    prompter().ask(text, state().edition_name, Prompter::Buttons::Ok, Prompter::Icon::Critical);
}

RsfRead failed(RsfFault fault, const QString& raw_line, const StatusFn& status) {
    // Only printable text of the line goes into the message: a damaged line may hold any byte.
    const QString line = printable_excerpt(raw_line);
    report_failure(format_error_text(line, fault), status);
    RsfRead r;
    r.fault = fault;
    r.fault_line = line;
    return r;
}

// A read that stopped at a fault: a file that does not start as a data file (a memory image,
// a text of another kind, random bytes) is said to be none, whatever fault its lines gave.
RsfRead stopped(RsfFault fault, const QString& raw_line, const QStringList& lines,
                const StatusFn& status) {
    if (lines.isEmpty() || is_data_file_start(lines.first()))
        return failed(fault, raw_line, status);
    report_failure(kNotDataFileText, status);
    RsfRead r;
    r.fault = RsfFault::NotRsFile;
    r.fault_line = printable_excerpt(lines.first());
    return r;
}

// The file's lines. A last line without its line end is kept (text editors often drop the
// final line end); a file cut short is caught by the completeness test and the line checks.
QStringList split_lines(const QByteArray& bytes) {
    QStringList lines = from_windows1252(bytes).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(u'\r')) l.chop(1);
    return lines;
}

// The pre-scan: "[C-CHAN]" lines per bank line, in file order.
bool prescan(RsfContext& ctx, const QStringList& lines, QString& at) {
    int scan = -1;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String(rsf::C_BANK))) {
            if (++scan >= kRsfMaxBankLines) {
                at = line;
                return ctx.fail(RsfFault::TooManyBanks);
            }
            ctx.prescan[size_t(scan)] = 0;
        } else if (line.startsWith(QLatin1String(rsf::C_CHAN))) {
            if (scan < 0) {
                at = line;
                return ctx.fail(RsfFault::ChannelBeforeBank);
            }
            ++ctx.prescan[size_t(scan)];
        }
    }
    return true;
}

// A file with bank lines always goes on with the settings and ends with the website lines.
bool looks_complete(const QStringList& lines) {
    bool banks = false, settings = false, website = false;
    for (const QString& line : lines) {
        banks = banks || line.startsWith(QLatin1String(rsf::C_BANK));
        settings = settings || line.startsWith(QLatin1String(rsf::SETTINGS));
        website = website || line.startsWith(QLatin1String(rsf::WEBSITE));
    }
    return !banks || (settings && website);
}

// The document takes over what the read staged.
void commit(Document& doc, RsfContext& ctx) {
    static_cast<SearchTables&>(doc) = std::move(ctx.search);
    static_cast<TrunkTables&>(doc) = std::move(ctx.trunk);
    doc.bank_names = ctx.bank_names;
    doc.bank_enabled = ctx.bank_enabled;
    doc.website_list = ctx.website_list;
    doc.oms = ctx.oms;
    apply_panel_state(doc, ctx.panel);
    doc.samegrid.copy_from(ctx.samegrid);
    doc.limgrid.copy_from(ctx.limgrid);
    for (const auto& [bank, rows] : ctx.conv_loads)
        g_load_convgrid(doc.convgrid(bank), rows);
    for (const auto& [bank, rows] : ctx.trunk_loads)
        g_load_trunkgrid(doc.trunkgrid(bank), rows);
    doc.opengrid.copy_from(ctx.opengrid);
    doc.topengrid.copy_from(ctx.topengrid);
    for (int b = 0; b < doc.bank_grid_count(); ++b)
        doc.convgrid(b)->set_redraw(true);
}

} // namespace

RsfRead open_rsf_bytes(Document& doc, const QByteArray& bytes, const StatusFn& status,
                       const std::function<void()>& before_commit) {
    if (bytes.isEmpty()) return failed(RsfFault::EmptyFile, QString(), status);
    engine_state().auto_redraw = 0;

    RsfContext ctx(doc, status);
    const QStringList lines = split_lines(bytes);
    ctx.losses.file_incomplete = !looks_complete(lines);
    QString at;
    if (!prescan(ctx, lines, at)) return stopped(ctx.fault, at, lines, status);

    bool any_section = false;
    for (const QString& line : lines) {
        const SectionReader* section = section_of(line);
        if (!section) continue;
        any_section = true;
        if (section->read && !section->read(ctx, RsfFields(section_line(*section, line))))
            return stopped(ctx.fault, line, lines, status);
    }
    if (!any_section)
        return stopped(RsfFault::NotRsFile, lines.isEmpty() ? QString() : lines.first(), lines,
                       status);

    if (ctx.bank >= 0) ctx.conv_loads.emplace_back(ctx.bank, ctx.opengrid);
    if (state().trunk_capable && ctx.tg_bank >= 0)
        ctx.trunk_loads.emplace_back(ctx.tg_bank, ctx.topengrid);
    if (before_commit) before_commit();
    commit(doc, ctx);
    doc.announce_reload();

    RsfRead result;
    result.losses = ctx.losses.texts(state());
    result.outcome = result.losses.isEmpty() ? RsfRead::Outcome::Loaded : RsfRead::Outcome::Partial;
    beep();
    set_data_modified(0);
    if (result.outcome == RsfRead::Outcome::Loaded) {
        if (status) status(QStringLiteral("Load Ok."));
    } else {
        if (status) status(QStringLiteral("Load incomplete."));
        prompter().ask(QStringLiteral("Not everything in this file could be loaded:\r\n") +
                           result.losses.join(QStringLiteral("\r\n")),
                       state().edition_name, Prompter::Buttons::Ok, Prompter::Icon::Warning);
    }
    return result;
}

RsfRead open_file(Document& doc, const QString& file_name, const StatusFn& status,
                  const std::function<void()>& before_commit) {
    const FileRead read = read_file_bytes(file_name);
    if (read.outcome == FileRead::Outcome::TooLarge) {
        // Refused before reading: a file this large is no data file of ours.
        report_failure(read.error, status);
        RsfRead r;
        r.fault = RsfFault::TooLarge;
        r.fault_line = file_name;
        return r;
    }
    if (!read.ok()) return failed(RsfFault::CannotRead, file_name, status);
    return open_rsf_bytes(doc, read.bytes, status, before_commit);
}

} // namespace qurel::document
