/*
 * Runs QSettings on files of known content and turns what it reads or writes into bytes that can
 * be compared. Contents go through file_of(), which numbers the files, so QSettings never answers
 * from what it remembers of an earlier one. Values become bytes in kept(), and shown() turns those
 * back for messages.
 */
#include "support/ini_files.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSettings>

QString IniFiles::file_of(const QByteArray& content) {
    const QString path = QDir(folder_).filePath(QStringLiteral("f%1.ini").arg(++files_));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

IniFiles::Values IniFiles::read_file(const QString& path) {
    QFile f(path);
    // The content is copied to a new file first; a file that cannot be opened reads as an empty
    // one.
    return read(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
}

IniFiles::Values IniFiles::read_new(const QString& path) {
    QSettings s(path, QSettings::IniFormat);
    Values values;
    for (const QString& key : s.allKeys()) {
        // QSettings looks a key up with its slashes tidied: one spelled otherwise is not read
        if (key.isEmpty() || key.startsWith(u'/') || key.endsWith(u'/') || key.contains(u"//"))
            continue;
        values.insert(key, kept(s.value(key)));
    }
    return values;
}

QByteArray IniFiles::written_by_qt(const QByteArray& content,
                                   const QList<qurel::core::IniValue>& values) {
    const QString path = file_of(content);
    {
        // QSettings writes its changes at the latest when it is destroyed, so this scope must end
        // before the file is read back.
        QSettings s(path, QSettings::IniFormat);
        for (const qurel::core::IniValue& v : values)
            s.setValue(v.key, v.text);
    }
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray IniFiles::kept(const QVariant& value) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // (a text is a text: the stream would tell a null one from an empty one)
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        out << QVariant(QString(u""_qs));
    else
        out << value;
    return bytes;
}

QString IniFiles::shown(const QByteArray& value) {
    QDataStream in(value);
    QVariant v;
    in >> v;
    // Other types show as the hex of the whole stream.
    return v.typeId() == QMetaType::QString ? v.toString() : QString::fromLatin1(value.toHex());
}
