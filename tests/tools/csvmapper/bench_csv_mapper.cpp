#include "mapper_fixture.h"
#include "tools/csvmapper/clipboard_import.h"
#include "tools/csvmapper/file_load.h"
#include "tools/csvmapper/file_reader.h"
#include "tools/csvmapper/row_tools.h"

#include <QTest>

using namespace qurel::tools;

namespace {

// A 12-field channel line.
QByteArray channel_line(int i) {
    return QByteArray::number(i) + "," + QByteArray::number(140.0 + (i % 500) * 0.0125, 'f', 4) +
           ",FM,\"Unit " + QByteArray::number(i) +
           ", North\",PL 88.5,on,off,2,12.5,Police,County,Note\r\n";
}

// A file of kMaxFileLines channel lines in the fixture's folder.
QString write_large(const MapperFixture& f) {
    QByteArray bytes;
    for (int i = 1; i <= kMaxFileLines; ++i)
        bytes += channel_line(i);
    return f.write("large.csv", bytes);
}

// The filters a user sets for a channel list: a comma and a frequency.
void channel_filters(CsvMapper& mapper) {
    mapper.filters.comma = true;
    mapper.filters.frequency = true;
}

// A mapper holding the file's rows, every third row emptied.
void fill_large(MapperFixture& f) {
    load_file(f.mapper, write_large(f));
    for (int r = 1; r < f.mapper.trunkgrid.rows(); r += 3)
        for (int c = 1; c < f.mapper.trunkgrid.cols(); ++c)
            f.mapper.trunkgrid.set_text(r, c, QString());
}

} // namespace

class BenchCsvMapper : public QObject {
    Q_OBJECT
private slots:
    void openFile() {
        MapperFixture f;
        const QString path = write_large(f);
        channel_filters(f.mapper);
        QBENCHMARK { load_file(f.mapper, path); }
        QCOMPARE(f.mapper.trunkgrid.rows(), kMaxFileLines + 10);
    }

    // The first open in a mapper just made, as when the window has just opened: every
    // iteration starts from freshly allocated grids.
    void openFileFirst() {
        MapperFixture f;
        const QString path = write_large(f);
        QBENCHMARK {
            CsvMapper fresh;
            channel_filters(fresh);
            load_file(fresh, path);
            QCOMPARE(fresh.trunkgrid.rows(), kMaxFileLines + 10);
        }
    }

    void newFromClipboard() {
        MapperFixture f;
        QString text;
        for (int i = 0; text.size() < kClipTextLimit; ++i)
            text += QStringLiteral("%1   FM   Unit %2 North\r\n")
                        .arg(146.0 + i * 0.0125, 0, 'f', 4)
                        .arg(i);
        f.fakes.clipboard->contents = text.left(kClipTextLimit - 2);
        f.mapper.clip_cells = 3;
        QBENCHMARK { clipboard_import(f.mapper); }
    }

    void removeEmptyLines() {
        MapperFixture f;
        fill_large(f);
        QBENCHMARK_ONCE { remove_empty_lines(f.mapper); }
        QCOMPARE(f.mapper.trunkgrid.rows(), kMaxFileLines * 2 / 3 + 1);
    }

    void sortColumn() {
        MapperFixture f;
        fill_large(f);
        f.mapper.trunkgrid.select(1, 2, f.mapper.trunkgrid.rows() - 1, 2);
        int order = kSortAscending;
        QBENCHMARK {
            sort_col(f.mapper, 2, order);
            order = order == kSortAscending ? kSortDescending : kSortAscending;
        }
    }
};

QTEST_MAIN(BenchCsvMapper)
#include "bench_csv_mapper.moc"
