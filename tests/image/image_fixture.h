// Shared set-up of the image tests: model 100 with a variant, a laid-out document, typed
// image fixtures and readable byte dumps.
#pragma once

#include "core/program_state.h"
#include "document/document.h"
#include "grid/engine_state.h"
#include "image/gre100_layout.h"
#include "model/column_sets.h"
#include "model/model_state.h"
#include "support/model_start.h"
#include "support/test_folders.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <map>
#include <memory>

using namespace qurel::core;
using namespace qurel::model;
using namespace qurel::grid;
using namespace qurel::document;
using namespace qurel::image;

// Program, model and engine state of model 100 with the given variant.
inline void start_model100(qint16 sub_model) { start_model(100, sub_model); }

// A document laid out for the current state and cleared as New clears it.
inline std::unique_ptr<Document> new_document() {
    auto doc = std::make_unique<Document>();
    doc->resize_for_model();
    doc->reset();
    return doc;
}

inline QByteArray hex_bytes(const char* hex) { return QByteArray::fromHex(QByteArray(hex)); }

// A record as spaced hexadecimal, for failure messages.
inline QString dump(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex(' ')); }

// One row of a typed image table: a record range and its content.
struct FixtureRow {
    enum Kind {
        Bytes,
        Empty,
        Untouched
    } kind = Bytes;
    int first = 0;
    int last = 0;
    QByteArray bytes;
};

// Reads tests/data/gre100/<name>: lines "first[-last] | content" where content is "empty",
// "untouched", or comma-separated parts, each "n x XX", "n x slot" or spaced hex bytes, with
// "then" between them.
inline std::vector<FixtureRow> read_image_table(const QString& name) {
    QFile f(test_data(u"gre100/") + name);
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(name));
    std::vector<FixtureRow> rows;
    static const QRegularExpression kRun(QStringLiteral("^(\\d+) x (\\w+)$"));
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList sides = line.split(u'|');
        const QStringList range = sides[0].trimmed().split(u'-');
        FixtureRow row;
        row.first = range[0].toInt();
        row.last = range.size() > 1 ? range[1].toInt() : row.first;
        const QString content = sides[1].trimmed();
        if (content == u"empty") {
            row.kind = FixtureRow::Empty;
        } else if (content == u"untouched") {
            row.kind = FixtureRow::Untouched;
        } else {
            for (QString chunk : content.split(u',')) {
                chunk = chunk.trimmed();
                if (chunk.startsWith(u"then ")) chunk = chunk.mid(5);
                const auto m = kRun.match(chunk);
                if (!m.hasMatch()) {
                    row.bytes += QByteArray::fromHex(chunk.toLatin1());
                    continue;
                }
                const QByteArray unit = m.captured(2) == u"slot"
                                            ? hex_bytes("0000000C")
                                            : QByteArray::fromHex(m.captured(2).toLatin1());
                row.bytes += unit.repeated(m.captured(1).toInt());
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// An image every record of which holds a marker, to see which records a routine leaves.
inline Gre100Image marked_image() {
    Gre100Image image;
    for (int r = 0; r < kGre100RecordCount; ++r)
        image.set_record(r, QByteArray(kGre100RecordSize, 'M') + QByteArray::number(r));
    return image;
}
