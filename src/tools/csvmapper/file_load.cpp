/*
 * Reads and parses a whole text file before it touches the mapper's grids. The lines from
 * read_file_lines pass the filters, are split into fields, get their mode words normalised and
 * wait in a vector, whose size and widest row then fix the size of trunkgrid. auto_filter has to
 * run after the fill, since it reads the cells. mnu_open only puts the file dialog in front of
 * load_file.
 */
#include "tools/csvmapper/file_load.h"

#include "core/services.h"
#include "grid/busy_pointer.h"
#include "tools/csvmapper/column_detect.h"
#include "tools/csvmapper/csv_line.h"
#include "tools/csvmapper/file_reader.h"
#include "tools/csvmapper/line_filters.h"
#include "tools/csvmapper/mapper.h"

#include <algorithm>
#include <vector>

namespace qurel::tools {

const QString kOpenFilter = QStringLiteral(
    "CSV Files|*.csv|Text Files|*.txt|MEM Files|*.mem|M96 Files|*.m96|ICOM PCR files|*.mch|"
    "All Files|*.*");

const QString kTooManyLinesMessage = QStringLiteral("File too large, quiting import.");

namespace {

constexpr int kSpareRows = 10;

QString status_text(const LoadResult& r) {
    QString s = QStringLiteral("%1 of %2 lines taken.").arg(r.taken).arg(r.read);
    // The second arg fills both places marked %2, so the limit is passed once.
    if (r.cut > 0)
        s += QStringLiteral(" %1 lines had more than %2 fields; the fields past column %2 were "
                            "not taken.")
                 .arg(r.cut)
                 .arg(kMaxMapperColumns);
    return s;
}

} // namespace

LoadResult load_file(CsvMapper& mapper, const QString& path) {
    LoadResult result;
    const LinesRead file = read_file_lines(path);
    if (!file.ok) {
        prompter().message(file.error);
        return result;
    }
    // Too many lines is not a failure: after the message, the lines read up to the cap are still
    // loaded.
    if (file.lines.capped) prompter().message(kTooManyLinesMessage);
    // Counts the lines the reader kept; it has already dropped the empty ones.
    result.read = int(file.lines.lines.size());

    BusyPointer busy;
    std::vector<QStringList> rows;
    rows.reserve(file.lines.lines.size());
    int widest = 0;
    for (const QString& line : file.lines.lines) {
        if (!passes_line_filters(line, mapper.filters)) continue;
        QStringList fields = split_csv_line(line);
        // Cut before widest is taken, so one overlong line cannot widen the grid past the limit.
        if (fields.size() > kMaxMapperColumns) {
            fields.resize(kMaxMapperColumns);
            ++result.cut;
        }
        normalise_mode_words(fields);
        widest = std::max(widest, int(fields.size()));
        // The row is moved from here, so fields must not be read after this line.
        rows.push_back(std::move(fields));
    }
    result.taken = int(rows.size());

    // Filled in one stretch, so that whoever shows the grid hears of it once; the columns keep
    // their widths.
    {
        Grid& g = mapper.trunkgrid;
        RedrawOff quiet(g);
        g.clear();
        // With 40 lines taken and at most 6 fields, this asks for 50 rows and at least 7 columns;
        // the extra column makes up for column 0, which holds no field.
        g.set_size(rows.empty() ? kMapperRows : result.taken + kSpareRows,
                   std::max(kMapperCols, widest + 1));
        for (int t = 0; t < result.taken; ++t) {
            const QStringList& fields = rows[size_t(t)];
            for (int c = 0; c < fields.size(); ++c)
                g.set_text(t + 1, c + 1, fields[c]);
        }
        vul_eerstecol(g);
        g.select(1, 1, 1, 1);
    }
    mapper.tempgrid.set_size(kMapperRows, kMapperCols);
    mapper.tempgrid.clear();
    cleardata(mapper);
    auto_filter(mapper);

    result.loaded = true;
    result.status = status_text(result);
    return result;
}

LoadResult mnu_open(CsvMapper& mapper) {
    FileRequest request;
    request.filter = kOpenFilter;
    request.filter_index = 1;
    const FileChoice choice = services().files->choose_file(request);
    // A default LoadResult has loaded false and an empty status, which is how a caller can tell
    // that nothing happened.
    if (choice.path.isEmpty()) return {};
    return load_file(mapper, choice.path);
}

} // namespace qurel::tools
