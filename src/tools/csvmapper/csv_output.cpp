/*
 * Builds the mapper's file as one string, encodes it and writes the bytes in a single call.
 * mnu_csv drives the whole path from the dialog through csv_save_name to save_mapper_csv, which
 * chains the text and byte steps. The reason for a failure travels back through the error pointer,
 * and mnu_csv is the one that shows it.
 */
#include "tools/csvmapper/csv_output.h"

#include "core/services.h"
#include "core/text_file.h"
#include "grid/grid.h"
#include "tools/csvmapper/mapper.h"

#include <QFileInfo>

namespace qurel::tools {

const QString kMapperCsvFirstLine = QStringLiteral("TrunkTrawlix,data,Qurel,The Netherlands");
const QString kSaveFilter = QStringLiteral("CSV Files|*.csv");

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString csv_cell(const QString& cell) {
    const bool quote =
        cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\r') || cell.contains(u'\n');
    if (!quote) return cell;
    // Works on a copy, as replace changes its string in place: 5" dish becomes "5"" dish".
    return u'"' + QString(cell).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QString mapper_csv_text(const Grid& grid) {
    QString out = kMapperCsvFirstLine + kCrLf;
    // Row 0 is left out of the file; column 0 is written.
    for (int r = 1; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            out += csv_cell(grid.text(r, c));
            out += u',';
        }
        out += kCrLf;
    }
    return out;
}

QByteArray mapper_csv_bytes(const QString& text) {
    bool lossy = false;
    QByteArray bytes = to_windows1252(text, &lossy);
    if (!lossy) return bytes;
    // toUtf8 writes no mark itself; with these three bytes in front, decode_file_text recognises
    // the file as UTF-8.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString csv_save_name(const QString& chosen) {
    // "list" becomes "list.csv", while "list.txt" stays as chosen.
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".csv") : chosen;
}

bool save_mapper_csv(const Grid& grid, const QString& path, QString* error) {
    const FileWrite w = write_file_bytes(path, mapper_csv_bytes(mapper_csv_text(grid)));
    if (!w.ok && error) *error = w.error;
    return w.ok;
}

bool mnu_csv(CsvMapper& mapper) {
    FileRequest request;
    request.save = true;
    request.filter = kSaveFilter;
    request.filter_index = 1;
    const FileChoice choice = services().files->choose_file(request);
    if (choice.path.isEmpty()) return false;
    const QString path = csv_save_name(choice.path);
    QString why;
    if (save_mapper_csv(mapper.trunkgrid, path, &why)) return true;
    prompter().message(QStringLiteral("The file %1 could not be saved: %2").arg(path, why));
    return false;
}

} // namespace qurel::tools
