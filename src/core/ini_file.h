// A settings file in Qt's INI format, held in memory: read through QSettings, written by
// our own writer, which keeps every name's line ready so that a write costs little more than
// the file's bytes.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>

namespace qurel::core {

class IniFile {
public:
    // Reads the file as QSettings reads it ("group/sub/name" keys); a missing file is empty.
    // Changes not yet written are set again on what was read.
    void read(const QString& path);

    // Every key, in the order of the file.
    QStringList keys() const;
    // A key's value; nullptr when there is none.
    const QVariant* find(const QString& key) const;
    // Sets a key's text; it counts as a change until the next write.
    void set(const QString& key, const QString& text);
    bool has_changes() const { return !changes_.isEmpty(); }

    // Writes the whole file in place of the old one, durably (QSaveFile), under the lock file
    // that QSettings takes too. False when it cannot; the changes then stay pending.
    bool write(const QString& path);
    // The file's bytes as write() would write them.
    QByteArray text() const;

    // What the last read found, or AccessError after a write that failed.
    QSettings::Status status() const { return status_; }
    bool writable() const { return writable_; }

private:
    // Keys in the order Qt's writer gives them: by section (the part before the first "/",
    // empty first), then by the rest.
    struct KeyOrder {
        bool operator()(const QString& a, const QString& b) const;
    };
    struct Entry {
        QVariant value;
        mutable QByteArray line;            // "name=value\n" as written; empty until needed
        mutable bool heads_section = false; // the first of its section: its header goes first
    };

    Entry& entry(const QString& key);
    void mark_section_heads() const;

    std::map<QString, Entry, KeyOrder> entries_;
    QHash<QString, Entry*> by_key_;            // the same entries, found at once
    mutable qsizetype text_size_ = 0;          // the size of the last text, room for the next
    mutable bool section_heads_known_ = false; // no key was added since they were marked
    QHash<QString, QString> changes_;          // key and text of each change since the last write
    QSettings::Status status_ = QSettings::NoError;
    bool writable_ = false;
};

} // namespace qurel::core
