#include "tools/csvmapper/file_reader.h"

#include "core/text_file.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;

bool is_line_end(QChar c) { return c == u'\r' || c == u'\n'; }

// Control characters other than TAB, CR and LF, the C1 range included.
bool is_dropped(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F);
}

// The kept characters of one line, a TAB as a blank; empty when nothing but TABs and dropped
// characters is left.
QString line_text(QStringView raw) {
    const bool plain =
        std::none_of(raw.begin(), raw.end(), [](QChar c) { return c == u'\t' || is_dropped(c); });
    if (plain) return raw.toString();
    QString line;
    bool has_text = false; // a character other than a TAB
    for (QChar c : raw) {
        if (c == u'\t') {
            line += u' ';
        } else if (!is_dropped(c)) {
            line += c;
            has_text = true;
        }
    }
    return has_text ? line : QString();
}

} // namespace

QString decode_file_text(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError()) return from_windows1252(bytes);
    if (text.startsWith(QChar(kByteOrderMark))) text.remove(0, 1);
    return text;
}

FileLines split_file_lines(const QString& text) {
    FileLines out;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !is_line_end(text[end]))
            ++end;
        const QString line = line_text(QStringView(text).mid(start, end - start));
        if (!line.isEmpty()) {
            if (out.lines.size() == kMaxFileLines) {
                out.capped = true;
                break;
            }
            out.lines << line;
        }
        start = end + 1;
    }
    return out;
}

LinesRead read_file_lines(const QString& path) {
    LinesRead result;
    const FileRead file = read_file_bytes(path, kMaxFileBytes);
    if (file.outcome == FileRead::Outcome::TooLarge) {
        result.error = QStringLiteral("The file %1 is larger than %2 MB, too large for a channel "
                                      "list. Nothing was imported.")
                           .arg(QFileInfo(path).fileName())
                           .arg(kMaxFileBytes / (1024 * 1024));
        return result;
    }
    if (!file.ok()) {
        result.error = QStringLiteral("The file %1 could not be read: %2").arg(path, file.error);
        return result;
    }
    result.lines = split_file_lines(decode_file_text(file.bytes));
    result.ok = true;
    return result;
}
