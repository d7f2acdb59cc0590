/*
 * Turns grids into CSV text and writes it to a file as Windows-1252 bytes, showing a message when
 * reading or writing fails. csv_text makes the lines of one grid; g_export_csv writes one grid,
 * after the old content if asked, and export_banks_csv joins several grids under one header. Both
 * exports build the whole content in memory before write_csv is called once.
 */
#include "document/csv_export.h"

#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "core/text_file.h"
#include "grid/grid.h"

#include <QFile>

namespace qurel::document {

namespace {

constexpr char kEol[] = "\r\n";
constexpr char kNoName[] = "*.csv";

QString csv_quoted(QString text) {
    // Inner quotes are doubled before the outer ones are added, or those would be doubled too: 5"
    // rod becomes "5"" rod".
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

void no_access() {
    prompter().ask(QStringLiteral("No access to file or file open by other software."), QString(),
                   Prompter::Buttons::Ok, Prompter::Icon::Critical);
}

bool write_csv(const QString& file_name, const QByteArray& bytes) {
    const FileWrite w = write_file_bytes(file_name, bytes);
    if (w.ok) return true;
    // A file that could not be opened gets the general access message; a failure after opening
    // shows the error text of the write.
    if (!w.opened) {
        no_access();
        return false;
    }
    prompter().ask(QStringLiteral("Problem in export csv sub: \r\n Err = 0\r\n Error: ") + w.error,
                   QString(), Prompter::Buttons::Ok, Prompter::Icon::Critical);
    return false;
}

} // namespace

QString csv_text(const Grid& grid, int skip, int bank, bool header) {
    QString out;
    // The last exported column, inclusive: 12 columns with skip 1 give columns 1 to 11, and column
    // 0 is never written.
    const int last = grid.cols() - skip;
    if (header) {
        out += QStringLiteral("Bank,Channel");
        for (int c = 1; c <= last; ++c)
            out += u',' + csv_quoted(grid.text(0, c));
        out += QLatin1String(kEol);
    }
    const QString number = QString::number(bank + state().chan_offset);
    // Row 0 holds the captions, so data starts at row 1 and is numbered from 0.
    for (int r = 1; r < grid.rows(); ++r) {
        out += number + u',' + QString::number(r - 1);
        for (int c = 1; c <= last; ++c)
            out += u',' + csv_quoted(grid.text(r, c));
        out += QLatin1String(kEol);
    }
    return out;
}

bool g_export_csv(const Grid* grid, const QString& file_name, int skip, int append, int bank) {
    if (!grid || file_name == QLatin1String(kNoName) || file_name.isEmpty()) return false;
    QByteArray bytes;
    // The old content is read and written back with the new lines behind it. If it cannot be read,
    // the export stops before writing, since going on would lose it.
    if (append == 1 && QFile::exists(file_name)) {
        const FileRead old = read_file_bytes(file_name);
        if (old.outcome == FileRead::Outcome::TooLarge) {
            prompter().ask(old.error, QString(), Prompter::Buttons::Ok, Prompter::Icon::Critical);
            return false;
        }
        if (!old.ok()) {
            no_access();
            return false;
        }
        bytes = old.bytes;
    }
    bytes += to_windows1252(csv_text(*grid, skip, bank, append != 1));
    return write_csv(file_name, bytes);
}

bool export_banks_csv(const Document& doc, const QString& file_name, CsvKind kind, int bank) {
    if (file_name == QLatin1String(kNoName) || file_name.isEmpty()) return false;
    const auto grid_of = [&doc, kind](int b) {
        return kind == CsvKind::Talkgroups ? doc.trunkgrid(b) : doc.convgrid(b);
    };
    const int banks = state().num_banks;
    const int first = bank < 0 ? 0 : bank;
    const int last = bank < 0 ? banks - 1 : bank;
    // The document keeps a spare grid at index num_banks, so the bound is the bank count and not
    // the grid count. A missing first grid, as for talkgroups without trunking, ends the export
    // without a message.
    if (first >= banks || !grid_of(first)) return false;
    QString text;
    // Only the first bank writes the header, so the joined file has a single caption line.
    for (int b = first; b <= last; ++b)
        if (const Grid* g = grid_of(b)) text += csv_text(*g, 1, b, b == first);
    return write_csv(file_name, to_windows1252(text));
}

} // namespace qurel::document
