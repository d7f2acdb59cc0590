// Shared set-up of the CSV mapper tests: fake services, files in a temporary folder and the
// mapper grid's rows as short texts.
#pragma once

#include "grid/grid.h"
#include "support/fakes.h"
#include "tools/csvmapper/mapper.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

using namespace qurel::grid;
using namespace qurel::tools;

struct MapperFixture {
    FakeServices fakes;
    QTemporaryDir dir;
    CsvMapper mapper;

    QString write(const QString& name, const QByteArray& bytes) const {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write fixture %s", qPrintable(path));
        return path;
    }
};

// The file's whole content ("" when it cannot be read).
inline QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Cells 1 to the last of a row joined by "|", empty cells at the end left out.
inline QString row_text(const Grid& grid, int r) {
    QStringList cells;
    for (int c = 1; c < grid.cols(); ++c)
        cells << grid.text(r, c);
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return cells.join(u'|');
}

// Rows first to last as row_text.
inline QStringList rows_text(const Grid& grid, int first, int last) {
    QStringList out;
    for (int r = first; r <= last; ++r)
        out << row_text(grid, r);
    return out;
}

// Fills rows from row 1 with the cells of "a|b" texts.
inline void fill_rows(Grid& grid, const QStringList& rows) {
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split(u'|');
        for (int c = 0; c < cells.size(); ++c)
            grid.set_text(r + 1, c + 1, cells[c]);
    }
}
