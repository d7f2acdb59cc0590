#include "core/settings/ini_edit.h"

#include "core/settings/ini_text.h"

#include <QByteArrayView>
#include <QHash>
#include <algorithm>
#include <vector>

namespace qurel::core {

using namespace ini;

namespace {

// A change of the text: removed bytes from at on give way to inserted.
struct Edit {
    qsizetype at = 0;
    qsizetype removed = 0;
    QByteArray inserted;
};

QByteArray apply(const QByteArray& content, QList<Edit>& edits) {
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.at < b.at; });
    QByteArray out;
    out.reserve(content.size() + 256);
    qsizetype copied = 0;
    for (const Edit& e : edits) {
        out.append(QByteArrayView(content).sliced(copied, e.at - copied));
        out.append(e.inserted);
        copied = e.at + e.removed;
    }
    out.append(QByteArrayView(content).sliced(copied));
    return out;
}

} // namespace

namespace {

// The start of the row a line stands on (after the line end before it, or the text's start).
qsizetype row_start(QByteArrayView data, qsizetype text_start, qsizetype at) {
    while (at > text_start && data[at - 1] != '\n' && data[at - 1] != '\r')
        --at;
    return at;
}

// The rows of a file's text that new lines go between, as QSettings' own write (on systems
// other than Windows) orders them: sections by their names, the General one first, and the keys
// of a section by theirs. A new key goes before the first line of its section whose key comes
// after it, else after the section's last line (or header); a new section before the first
// header whose section comes after it (after any lines before it, which stay in theirs), else
// at the end of the text. A file QSettings wrote so becomes the text its own write gives.
struct Rows {
    struct KeyRow {
        QByteArrayView name; // within its section, as typed
        qsizetype start = 0;
        qsizetype end = 0; // where its row ends
    };
    struct Section {
        QList<KeyRow> keys;          // in the order of the text
        qsizetype after_header = -1; // the end of its first header's row; -1: lines before any
    };
    QHash<QString, Section> sections;             // by section (as section_of names it)
    QList<std::pair<QString, qsizetype>> headers; // each header's name and row start
    qsizetype text_start = 0;
    qsizetype first_row_end = 0;   // where the row of the text's first line ends
    Line last_line;                // the last line of the text
    bool last_open_edited = false; // it was cut off open, and takes a new value (closed)
};

// A wanted key that the lines of a section may hold, by its name within the section.
struct Candidate {
    QString name;
    QByteArray utf8; // the name in UTF-8, where that gives the name back
    qsizetype wanted = 0;
};

// The wanted keys a section ("" for General, else its name and "/") may hold.
QList<Candidate> candidates_in(const QString& section, const QList<IniValue>& wanted) {
    QList<Candidate> candidates;
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        if (!wanted[i].key.startsWith(section)) continue;
        Candidate c{wanted[i].key.mid(section.size()), QByteArray(), i};
        c.utf8 = c.name.toUtf8();
        if (QString::fromUtf8(c.utf8) != c.name) c.utf8.clear(); // (half a surrogate pair)
        candidates.append(std::move(c));
    }
    return candidates;
}

// Whether a name typed without "%" and in valid UTF-8 is the name utf8: byte for byte, a
// backslash typed being a "/".
bool same_name(QByteArrayView typed, const QByteArray& utf8) {
    if (typed.size() != utf8.size() || utf8.isEmpty()) return false;
    for (qsizetype i = 0; i < typed.size(); ++i)
        if (typed[i] != utf8[i] && !(typed[i] == '\\' && utf8[i] == '/')) return false;
    return true;
}

// The wanted key (its place in wanted) whose name a line's name, as typed, is; -1 for none.
// Most names are compared as typed; one spelled by codes, one led by a byte order mark (which
// QSettings' decoding drops) or one not in UTF-8 is read first.
qsizetype wanted_name(QByteArrayView typed, const QList<Candidate>& candidates) {
    if (candidates.isEmpty()) return -1;
    const bool led_by_mark = !typed.isEmpty() && typed.front() == kByteOrderMark.front() &&
                             typed.startsWith(kByteOrderMark);
    if (led_by_mark || typed.contains('%') || !typed.isValidUtf8()) {
        QString name;
        unescape_key(typed, name);
        for (const Candidate& c : candidates)
            if (c.name == name) return c.wanted;
        return -1;
    }
    for (const Candidate& c : candidates)
        if (same_name(typed, c.utf8)) return c.wanted;
    return -1;
}

// Every line of content that holds a wanted key takes the new text after its "=" (a comment
// after it and the blanks around the value stay), found notes the keys it holds, and the rows
// are noted where new lines go between them.
Rows edit_lines(const QByteArray& content, const QList<IniValue>& wanted, QList<bool>& found,
                QList<Edit>& edits) {
    Rows rows;
    const QByteArrayView data(content);
    qsizetype pos = content.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    rows.text_start = pos;
    QString section;             // the section the lines belong to now ("" before any header)
    Rows::Section* in = nullptr; // its rows (none yet)
    QList<Candidate> candidates = candidates_in(section, wanted);
    Line line;
    bool first = true;
    while (next_line(data, pos, line)) {
        // (QSettings reads a byte order mark, and the blanks after it, as part of the key of a
        // first line on its row)
        const bool after_mark =
            first && rows.text_start > 0 && end_of_row(data, rows.text_start) >= line.start;
        if (first) rows.first_row_end = end_of_row(data, line.end);
        first = false;
        rows.last_line = line;
        rows.last_open_edited = false;
        const QByteArrayView text = data.sliced(line.start, line.end - line.start);
        if (text.startsWith('[')) {
            section = section_of(text);
            rows.headers.append(
                {section_name(section), row_start(data, rows.text_start, line.start)});
            in = &rows.sections[section];
            if (in->after_header < 0 && in->keys.isEmpty())
                in->after_header = end_of_row(data, line.end);
            candidates = candidates_in(section, wanted);
            continue;
        }
        if (!in) in = &rows.sections[section];
        if (line.equals < 0) continue;
        const qsizetype key_start = after_mark ? 0 : line.start;
        const QByteArrayView name = data.sliced(key_start, line.equals - key_start).trimmed();
        in->keys.append(
            {name, row_start(data, rows.text_start, line.start), end_of_row(data, line.end)});
        const qsizetype at = wanted_name(name, candidates);
        if (at < 0) continue;
        found[at] = true;
        QByteArray value;
        escape_value(stored_form(wanted[at].text), value);
        const auto [from, to] = value_bounds(data, line.equals + 1, line.end);
        edits.append({from, to - from, value});
        rows.last_open_edited = line.open();
    }
    return rows;
}

} // namespace

QByteArray with_ini_values(const QByteArray& content, const QList<IniValue>& values) {
    QHash<QString, qsizetype> wanted_at; // by key: its place in wanted
    QList<IniValue> wanted;              // each key once, with its last text
    for (const IniValue& v : values) {
        if (const auto at = wanted_at.constFind(v.key); at != wanted_at.cend()) {
            wanted[*at].text = v.text;
        } else {
            wanted_at.insert(v.key, wanted.size());
            wanted.append(v);
        }
    }
    QList<bool> found(wanted.size(), false);
    QList<Edit> edits;
    const Rows rows = edit_lines(content, wanted, found, edits);
    QHash<QString, QStringList> names; // by section: the names of its rows, read once needed
    const auto names_in = [&names](const QString& section, const Rows::Section& in) {
        auto at = names.constFind(section);
        if (at != names.cend()) return *at;
        QStringList read;
        for (const Rows::KeyRow& k : in.keys) {
            read.append(QString());
            unescape_key(k.name, read.back());
        }
        return *names.insert(section, read);
    };

    // The keys without a line, in the order of their names.
    std::vector<qsizetype> missing;
    for (qsizetype i = 0; i < wanted.size(); ++i)
        if (!found[i]) missing.push_back(i);
    std::sort(missing.begin(), missing.end(),
              [&wanted](qsizetype a, qsizetype b) { return wanted[a].key < wanted[b].key; });
    const QByteArray eol = line_end_of(content);
    // (a last line cut off open, which no edit closed, is closed before anything follows it)
    const QByteArray closing =
        rows.last_open_edited ? QByteArray() : closing_of(rows.last_line, eol);
    bool closed = closing.isEmpty();
    const auto at_the_end = [&](QByteArray added) {
        if (!closed) added.prepend(closing);
        closed = true;
        return added;
    };
    QStringList new_sections;
    QHash<QString, QByteArray> new_rows; // by new section: its rows
    for (const qsizetype i : missing) {
        const QString& key = wanted[i].key;
        const qsizetype slash = key.indexOf(u'/');
        const QString section = key.left(slash + 1); // (as section_of names it)
        const QString name = key.mid(slash + 1);
        const QByteArray row = value_line(name, wanted[i].text);
        const auto in = rows.sections.constFind(section);
        if (in == rows.sections.cend()) {
            if (!new_rows.contains(section)) new_sections.append(section);
            new_rows[section] += row + eol;
            continue;
        }
        const QStringList row_names = names_in(section, *in);
        const qsizetype later = std::find_if(row_names.cbegin(), row_names.cend(),
                                             [&name](const QString& n) { return name < n; }) -
                                row_names.cbegin();
        qsizetype after = in->keys.isEmpty() ? in->after_header : in->keys.back().end;
        if (later < in->keys.size() || after < 0) {
            const qsizetype before =
                later < in->keys.size() ? in->keys[later].start : rows.text_start;
            if (before != rows.text_start || rows.text_start == 0) {
                edits.append({before, 0, row + eol});
                continue;
            }
            // (QSettings reads a byte order mark as part of the line after it, whichever it
            // is: that line stays first)
            after = rows.first_row_end;
        }
        const QByteArray added = eol + row;
        edits.append({after, 0, after == content.size() ? at_the_end(added) : added});
    }
    std::sort(new_sections.begin(), new_sections.end(),
              [](const QString& a, const QString& b) { return section_name(a) < section_name(b); });
    QByteArray at_end; // the new sections after every header
    for (const QString& prefix : std::as_const(new_sections)) {
        const QString section = section_name(prefix);
        const QByteArray block = header_line(section) + eol + new_rows.value(prefix);
        const auto later = std::find_if(rows.headers.cbegin(), rows.headers.cend(),
                                        [&section](const auto& h) { return section < h.first; });
        if (later != rows.headers.cend())
            edits.append({later->second, 0, block + eol});
        else
            at_end += (at_end.isEmpty() ? QByteArray() : eol) + block;
    }
    QByteArray out = apply(content, edits);
    if (at_end.isEmpty()) return out;
    if (!out.isEmpty()) { // after a blank line
        QByteArray before = at_the_end(QByteArray());
        const char last = before.isEmpty() ? out.back() : before.back();
        if (last != '\n' && last != '\r') before += eol;
        out += before + eol;
    }
    return out + at_end;
}

} // namespace qurel::core
