#include "tools/csvmapper/file_reader.h"

#include "core/text_file.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <optional>

namespace qurel::tools {

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;

bool is_line_end(QChar c) { return c == u'\r' || c == u'\n'; }

// Control characters other than TAB, CR and LF, the C1 range included.
bool is_dropped(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F);
}

// A control character that does not end a line.
bool is_control(QChar c) { return is_dropped(c) && !is_line_end(c); }

// The surrogate at i lacks its other half.
bool lone_surrogate(QStringView text, qsizetype i) {
    if (text[i].isHighSurrogate()) return i + 1 == text.size() || !text[i + 1].isLowSurrogate();
    return i == 0 || !text[i - 1].isHighSurrogate();
}

// The kept characters of one line, a TAB as a blank; empty when nothing but TABs and dropped
// characters is left.
QString line_text(QStringView raw) {
    QString line;
    line.reserve(raw.size());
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
    const std::optional<QStringConverter::Encoding> marked =
        QStringConverter::encodingForData(bytes);
    if (marked && *marked != QStringConverter::Utf8) {
        QString text = QStringDecoder(*marked)(bytes);
        if (text.startsWith(QChar(kByteOrderMark))) text.remove(0, 1);
        return text;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError()) return from_windows1252(bytes);
    if (text.startsWith(QChar(kByteOrderMark))) text.remove(0, 1);
    return text;
}

bool looks_like_text(QStringView text) {
    qsizetype controls = 0; // control characters other than TAB, CR and LF
    qsizetype ends = 0;     // CR and LF
    int in_stretch = 0;     // controls among the last kTextStretchChars characters
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() == 0 || (c.isSurrogate() && lone_surrogate(text, i))) return false;
        if (is_line_end(c)) ++ends;
        if (is_control(c)) {
            ++controls;
            ++in_stretch;
        }
        if (i >= kTextStretchChars && is_control(text[i - kTextStretchChars])) --in_stretch;
        if (in_stretch > kMaxStretchControls) return false;
    }
    return controls * 2 <= text.size() - ends;
}

FileLines split_file_lines(const QString& text) {
    FileLines out;
    const QStringView all(text);
    const qsizetype n = all.size();
    int number = 1; // of the line that starts at start
    for (qsizetype start = 0; start <= n;) {
        qsizetype end = start;
        bool plain = true; // no TAB and no dropped character
        for (; end < n && end - start <= kMaxLineChars; ++end) {
            const QChar c = all[end];
            if (c.unicode() < 0x20 || c.unicode() >= 0x7F) {
                if (is_line_end(c)) break;
                plain = plain && c != u'\t' && !is_dropped(c);
            }
        }
        if (end - start > kMaxLineChars) {
            if (out.lines.size() == kMaxFileLines)
                out.capped = true;
            else
                out.long_line = number;
            break;
        }
        // CR LF ends one line, as do a lone CR and a lone LF.
        if (end < n && (all[end] == u'\n' || end + 1 == n || all[end + 1] != u'\n')) ++number;
        const QStringView raw = all.mid(start, end - start);
        QString line = plain ? raw.toString() : line_text(raw);
        if (!line.isEmpty()) {
            if (out.lines.size() == kMaxFileLines) {
                out.capped = true;
                break;
            }
            out.lines.append(std::move(line));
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
    const QString name = QFileInfo(path).fileName();
    const QString text = decode_file_text(file.bytes);
    if (!looks_like_text(text)) {
        result.error =
            QStringLiteral("The file %1 is not a text file. Nothing was imported.").arg(name);
        return result;
    }
    result.lines = split_file_lines(text);
    if (result.lines.long_line > 0) {
        result.error = QStringLiteral("Line %1 of %2 has more than %3 characters, too long for a "
                                      "channel list. Nothing was imported.")
                           .arg(result.lines.long_line)
                           .arg(name)
                           .arg(kMaxLineChars);
        result.lines = {};
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace qurel::tools
