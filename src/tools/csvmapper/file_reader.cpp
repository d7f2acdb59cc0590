#include "tools/csvmapper/file_reader.h"

#include "document/text_file.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;

bool is_line_end(QChar c) { return c == u'\r' || c == u'\n'; }

// Control characters other than TAB, CR and LF, the C1 range included.
bool is_dropped(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F);
}

} // namespace

QString decode_file_text(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return from_windows1252(bytes);
    if (text.startsWith(QChar(kByteOrderMark)))
        text.remove(0, 1);
    return text;
}

FileLines split_file_lines(const QString& text) {
    FileLines out;
    QString line;
    bool has_text = false; // the line holds a character other than a TAB
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (is_line_end(c)) {
            if (has_text) {
                if (out.lines.size() == kMaxFileLines)
                    break; // a further line: reported below
                out.lines << line;
            }
            line.clear();
            has_text = false;
        } else if (c == u'\t') {
            line += u' ';
        } else if (!is_dropped(c)) {
            line += c;
            has_text = true;
        }
    }
    if (has_text) {
        if (out.lines.size() < kMaxFileLines)
            out.lines << line;
        else
            out.capped = true;
    }
    return out;
}

FileRead read_file_lines(const QString& path) {
    FileRead result;
    const QFileInfo info(path);
    if (info.exists() && info.size() > kMaxFileBytes) {
        result.error = QStringLiteral("The file %1 is larger than %2 MB, too large for a channel "
                                      "list. Nothing was imported.")
                           .arg(info.fileName())
                           .arg(kMaxFileBytes / (1024 * 1024));
        return result;
    }
    QString why;
    const std::optional<QByteArray> bytes = read_file_bytes(path, &why);
    if (!bytes) {
        result.error = QStringLiteral("The file %1 could not be read: %2").arg(path, why);
        return result;
    }
    result.lines = split_file_lines(decode_file_text(*bytes));
    result.ok = true;
    return result;
}
