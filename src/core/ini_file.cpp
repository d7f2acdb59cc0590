#include "core/ini_file.h"

#include "core/ini_text.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <atomic>

namespace qurel::core {

namespace {

// A key's section (before its first "/"; empty without one) and the rest.
std::pair<QStringView, QStringView> split_section(const QString& key) {
    const qsizetype slash = key.indexOf(u'/');
    if (slash < 0) return {QStringView(), QStringView(key)};
    return {QStringView(key).left(slash), QStringView(key).sliced(slash + 1)};
}

// QSettings answers from its memory of a file read before, by any QSettings in the program,
// while the file's size and modification time (to the millisecond) are what they were then:
// a change of the same size made within the same tick of the clock would go unseen. So the
// file is read through a copy of its bytes under a name no QSettings has met. Empty when no
// copy can be made; the file itself is read then.
QString fresh_copy(const QString& path) {
    static QTemporaryDir folder; // private to this user, removed when the program ends
    static std::atomic<quint64> serial = 0;
    QFile in(path);
    if (!folder.isValid() || !in.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) return {};
    QFile out(folder.filePath(QString::number(++serial) + QStringLiteral(".ini")));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        out.remove();
        return {};
    }
    return out.fileName();
}

// Whether the file can be written, judged as QSettings judges it: an existing file opens for
// writing; for a missing one its folder is made when needed and a file can be made in it.
bool can_write(const QString& path) {
    const QFileInfo info(path);
    if (info.exists()) return QFile(path).open(QIODevice::ReadWrite);
    if (!QDir().mkpath(info.absolutePath())) return false;
    QTemporaryFile probe(path);
    return probe.open();
}

} // namespace

bool IniFile::KeyOrder::operator()(const QString& a, const QString& b) const {
    const auto [section_a, rest_a] = split_section(a);
    const auto [section_b, rest_b] = split_section(b);
    if (const int c = section_a.compare(section_b); c != 0) return c < 0;
    return rest_a.compare(rest_b) < 0;
}

IniFile::Entry& IniFile::entry(const QString& key) {
    Entry*& slot = by_key_[key];
    if (!slot) {
        slot = &entries_[key];
        section_heads_known_ = false;
    }
    return *slot;
}

void IniFile::read(const QString& path) {
    entries_.clear();
    by_key_.clear();
    const QString copy = fresh_copy(path);
    {
        const QSettings settings(copy.isEmpty() ? path : copy, QSettings::IniFormat);
        for (const QString& key : settings.allKeys())
            entry(key).value = settings.value(key);
        status_ = settings.status();
    }
    if (!copy.isEmpty()) QFile::remove(copy);
    writable_ = can_write(path);
    for (auto it = changes_.cbegin(); it != changes_.cend(); ++it)
        entry(it.key()).value = it.value();
}

QStringList IniFile::keys() const {
    QStringList out;
    out.reserve(qsizetype(entries_.size()));
    for (const auto& [key, entry] : entries_)
        out << key;
    return out;
}

const QVariant* IniFile::find(const QString& key) const {
    const Entry* found = by_key_.value(key);
    return found ? &found->value : nullptr;
}

void IniFile::set(const QString& key, const QString& text) {
    Entry& changed = entry(key);
    changed.value = text;
    changed.line.clear();
    changes_.insert(key, text);
}

void IniFile::mark_section_heads() const {
    QStringView section;
    bool first = true;
    for (const auto& [key, entry] : entries_) {
        const QStringView key_section = split_section(key).first;
        entry.heads_section = first || key_section != section;
        section = key_section;
        first = false;
    }
    section_heads_known_ = true;
}

QByteArray IniFile::text() const {
    if (!section_heads_known_) mark_section_heads();
    QByteArray out;
    out.reserve(text_size_);
    for (const auto& [key, entry] : entries_) {
        const auto [section, name] = entry.heads_section || entry.line.isEmpty()
                                         ? split_section(key)
                                         : std::pair<QStringView, QStringView>();
        if (entry.heads_section) {
            if (!out.isEmpty()) out += '\n';
            append_ini_section(section, out);
            out += '\n';
        }
        if (entry.line.isEmpty()) {
            append_ini_name(name, entry.line);
            entry.line += '=';
            append_ini_value(entry.value, entry.line);
            entry.line += '\n';
        }
        out += entry.line;
    }
    text_size_ = out.size();
    return out;
}

bool IniFile::write(const QString& path) {
    QLockFile lock(path + QStringLiteral(".lock"));
    QSaveFile out(path);
    const QByteArray bytes = text();
    const bool ok = lock.lock() && out.open(QIODevice::WriteOnly) &&
                    out.write(bytes) == bytes.size() && out.commit();
    if (!ok) {
        status_ = QSettings::AccessError;
        return false;
    }
    changes_.clear();
    return true;
}

} // namespace qurel::core
