#include "core/ini_file.h"

#include "core/ini_text.h"

#include <QLockFile>
#include <QSaveFile>

namespace qurel::core {

namespace {

// A key's section (before its first "/"; empty without one) and the rest.
std::pair<QStringView, QStringView> split_section(const QString& key) {
    const qsizetype slash = key.indexOf(u'/');
    if (slash < 0) return {QStringView(), QStringView(key)};
    return {QStringView(key).left(slash), QStringView(key).sliced(slash + 1)};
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
    {
        const QSettings settings(path, QSettings::IniFormat);
        for (const QString& key : settings.allKeys())
            entry(key).value = settings.value(key);
        status_ = settings.status();
        writable_ = settings.isWritable();
    }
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
