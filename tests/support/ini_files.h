// Settings files for the tests against QSettings: files of their own names in a folder, every
// value QSettings reads of one (the whole file, by each key it reaches), and what QSettings'
// own write of a change makes of one.
#pragma once

#include "core/settings/ini_edit.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class IniFiles {
public:
    // By key: the value's bytes as QDataStream keeps it (so that a NaN reads as itself).
    using Values = QMap<QString, QByteArray>;

    explicit IniFiles(QString folder) : folder_(std::move(folder)) {}

    // A new file holding content: QSettings keeps what it read of a file by its name for the
    // whole run, so each content gets a name of its own.
    QString file_of(const QByteArray& content);

    // Every value QSettings reads of content, or of the file at path, as the program reads it:
    // the whole file first, then each key it lists that it looks up as it is spelled.
    Values read(const QByteArray& content) { return read_new(file_of(content)); }
    Values read_file(const QString& path);

    // What QSettings writes for content with values set.
    QByteArray written_by_qt(const QByteArray& content, const QList<qurel::core::IniValue>& values);

    // A value's bytes, as Values keeps them, and as a text for a message.
    static QByteArray kept(const QVariant& value);
    static QString shown(const QByteArray& value);

private:
    static Values read_new(const QString& path); // (a file QSettings has not read yet)

    QString folder_;
    int files_ = 0;
};
