// Shared set-up of the PSR-300 image tests: model 300 with its grids and trunk panels, the
// typed factory-image table and a few fillers.
#pragma once

#include "support/model_start.h"
#include "support/program_reset.h"
#include "grid/grid_access.h"
#include "image/gre300_layout.h"
#include "image_fixture.h"
#include "model/value_tables.h"
#include "support/test_folders.h"

#include <QHash>

using namespace qurel::model;
using namespace qurel::grid;
using namespace qurel::image;

// Program, model and engine state of a PSR-300 start: 10 banks of 100 channels, talkgroup
// grids of 5 groups of 30, the PRO-series columns.
inline void start_model300() {
    reset_state();
    apply_startup_defaults(state());
    // The fields below are set after the model's limits so that these values are the ones that
    // stand; s refers to the global state itself, not to a copy.
    apply_model_limits(state(), 300);
    ProgramState& s = state();
    s.num_banks = 10;
    s.num_chan = 100;
    s.chan_base = 0;
    s.alpha_len = 16;
    s.trunk_capable = kTrue;
    s.edition_name = QStringLiteral("JIX300");
    reset_model_state();
    reset_engine_state();
    reset_value_tables();
    apply_caption_defaults();
    set_model_columns(300);
}

// The default label of label number n, as the radio shows it: "Bank b Chan cc  ".
inline QByteArray typed_label(int n) {
    // For n from 0 to 999 the label is 16 bytes long: 205 gives "Bank 2 Chan 05" and two blanks.
    return QByteArray("Bank ") + QByteArray::number(n / 100) + " Chan " +
           QByteArray::number(n % 100).rightJustified(2, '0') + "  ";
}

// Reads tests/data/<path> (see tests/data/gre300/default_records.txt for the notation):
// record number to bytes.
inline std::map<int, QByteArray> read_record_table(const QString& path) {
    QFile f(test_data(path));
    // Ends the whole test program, since an empty table would let comparisons loop over nothing
    // and pass.
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(path));
    // Contents named by "define" lines. A name has to be defined above its first use, or it is
    // read as hexadecimal.
    QHash<QString, QByteArray> blocks;
    std::map<int, QByteArray> out;
    static const QRegularExpression kRun(QStringLiteral("^(\\d+) x (\\S+)$"));
    static const QRegularExpression kSlice(QStringLiteral("^(\\w+)\\[(\\d+)-(\\d+)\\]$"));
    static const QRegularExpression kLabels(QStringLiteral("^labels (\\d+)-(\\d+)$"));
    // Turns one content text into bytes, part by part in order. It sees the blocks defined so far,
    // so a definition can build on earlier ones; record matters only to a plain "labels" part.
    const auto parts = [&](const QString& content, int record) {
        QByteArray bytes;
        // Split on commas outside quotes.
        QStringList chunks;
        QString cur;
        bool quoted = false;
        for (QChar c : content) {
            // The quote marks stay in the chunk: they tell text from the other kinds below and
            // keep its outer blanks from being trimmed.
            if (c == u'"') quoted = !quoted;
            if (c == u',' && !quoted) {
                chunks << cur.trimmed();
                cur.clear();
            } else {
                cur += c;
            }
        }
        chunks << cur.trimmed();
        for (const QString& chunk : chunks) {
            QRegularExpressionMatch m;
            // Tested first, so quoted text is taken literally even when it looks like a run, a
            // slice or a block name.
            if (chunk.startsWith(u'"')) {
                bytes += chunk.mid(1, chunk.size() - 2).toLatin1();
            } else if (chunk == u"labels") {
                // Four labels of 16 bytes fill 64 bytes, and the numbering is two labels off a
                // multiple of four: record 64 gives labels 2 to 5, record 65 gives 6 to 9.
                for (int n = (record - 63) * 4 - 2, i = 0; i < 4; ++i)
                    bytes += typed_label(n + i);
            } else if ((m = kLabels.match(chunk)).hasMatch()) {
                for (int n = m.captured(1).toInt(); n <= m.captured(2).toInt(); ++n)
                    bytes += typed_label(n);
            } else if ((m = kRun.match(chunk)).hasMatch()) {
                const QString unit = m.captured(2);
                // A defined name wins over hexadecimal, so "32 x 00" is 32 zero bytes unless a
                // block is called 00.
                const QByteArray one =
                    blocks.contains(unit) ? blocks[unit] : QByteArray::fromHex(unit.toLatin1());
                bytes += one.repeated(m.captured(1).toInt());
            } else if ((m = kSlice.match(chunk)).hasMatch()) {
                const int a = m.captured(2).toInt(), b = m.captured(3).toInt();
                // Slices count from 1 and include both ends: [3-6] becomes mid(2, 4). An unknown
                // name yields no bytes.
                bytes += blocks.value(m.captured(1)).mid(a - 1, b - a + 1);
            } else if (blocks.contains(chunk)) {
                bytes += blocks[chunk];
            } else {
                // fromHex skips blanks, so the byte pairs may be spaced.
                bytes += QByteArray::fromHex(chunk.toLatin1());
            }
        }
        return bytes;
    };
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u"define ")) {
            const int eq = line.indexOf(u'=');
            // "define " is 7 characters long, so the name runs from index 7 up to the equals sign.
            blocks[line.mid(7, eq - 7).trimmed()] = parts(line.mid(eq + 1).trimmed(), 0);
            continue;
        }
        const int bar = line.indexOf(u'|');
        QString range = line.left(bar).trimmed();
        int step = 1;
        if (range.contains(u'/')) {
            // "10-20/5" stands for records 10, 15 and 20. The step must be at least 1 for the loop
            // below to end.
            step = range.section(u'/', 1).toInt();
            range = range.section(u'/', 0, 0);
        }
        const int first = range.section(u'-', 0, 0).toInt();
        const int last = range.contains(u'-') ? range.section(u'-', 1).toInt() : first;
        // The content is worked out anew for each record because "labels" depends on the number. A
        // later line replaces an earlier one for the same record.
        for (int r = first; r <= last; r += step)
            out[r] = parts(line.mid(bar + 1).trimmed(), r);
    }
    return out;
}

// Reads tests/data/gre300/<name>.
inline std::map<int, QByteArray> read_record_table300(const QString& name) {
    return read_record_table(QStringLiteral("gre300/") + name);
}

// A document laid out for model 300 with its talkgroup grids and trunk panels.
inline std::unique_ptr<Document> new_document300() { return new_document(); }

inline int column(const Grid& g, const char* caption) {
    return caption_column(g, QString::fromLatin1(caption));
}
