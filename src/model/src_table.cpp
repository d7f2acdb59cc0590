/*
 * Loads the preset search ranges from a text file into the shared model state. The bytes are
 * decoded, split into one flat list of fields, and then dealt out three to a record. Line ends
 * only separate fields, so a line with a field too few shifts every record after it.
 */
#include "model/src_table.h"

#include "core/freq_format.h"
#include "core/text_file.h"
#include "model/model_state.h"

#include <QCoreApplication>
#include <QStringList>

namespace qurel::model {

namespace {

constexpr int kFieldsPerRecord = 3;
constexpr int kMaxFields = kSrcTableRecords * kFieldsPerRecord;
constexpr int kFreqDigits = 8; // "0146.5250"
constexpr int kFreqPoint = 5;

bool is_blank(QChar c) { return c == u' ' || c == u'\t'; }

// Appends the fields of one line (no line break inside) until out holds max_fields.
void split_line(QStringView line, QStringList& out) {
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (out.size() < kMaxFields) {
        while (i < n && is_blank(line[i]))
            ++i;
        qsizetype comma;
        if (i < n && line[i] == u'"') {
            // A quote that is never closed takes the rest of the line, and the comma search from
            // there finds nothing, which ends the line. Text between a closing quote and the next
            // comma is dropped.
            qsizetype close = line.indexOf(u'"', i + 1);
            if (close < 0) close = n;
            out << line.mid(i + 1, close - i - 1).toString();
            comma = line.indexOf(u',', close);
        } else {
            comma = line.indexOf(u',', i);
            qsizetype end = comma < 0 ? n : comma;
            while (end > i && is_blank(line[end - 1]))
                --end;
            out << line.mid(i, end - i).toString();
        }
        // A comma at the very end still leads to one more round, so "a," gives two fields, the
        // second empty.
        if (comma < 0) return;
        i = comma + 1;
    }
}

// The fields of the text, at most as many as the table takes.
QStringList read_fields(const QString& text) {
    QStringList out;
    for (QStringView part : QStringView(text).tokenize(u'\n')) {
        for (QStringView line : part.tokenize(u'\r')) {
            if (out.size() >= kMaxFields) return out;
            // A "\r\n" line end leaves an empty piece after the split, which is skipped here and
            // so adds no field.
            if (!line.trimmed().isEmpty()) split_line(line, out);
        }
    }
    return out;
}

} // namespace

QString default_src_table_path() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/SRC.TXT");
}

bool load_src_table(const QString& path) {
    const FileRead read = read_file_bytes(path);
    if (!read.ok()) return false;
    const QStringList fields = read_fields(from_windows1252(read.bytes));
    auto& table = model_state().src_table;
    for (int i = 0; i < fields.size(); ++i) {
        // Record 0 is never written: field 4 of the flat list goes to record 2, field 1.
        const int record = 1 + i / kFieldsPerRecord;
        const int field = i % kFieldsPerRecord;
        QString text = fields[i];
        table.set(record, field, field < 2 ? format_freq(text, kFreqDigits, kFreqPoint) : text);
    }
    return true;
}

} // namespace qurel::model
