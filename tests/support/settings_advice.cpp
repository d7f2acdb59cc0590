/*
 * Reads from a message which settings line to change, puts the user's value into the line it
 * shows, and writes that line to the settings file. The message is checked in full before the file
 * is touched, so advice that cannot be followed leaves the file as it was.
 */
#include "support/settings_advice.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

bool follow_settings_advice(const QString& advice, const QString& example, const QString& value,
                            const QString& file, QString& why) {
    // The first capture is the start of the line, up to its "=", and the second is the header in
    // brackets.
    static const QRegularExpression kWhere(
        QStringLiteral("find the line that starts with (\\S+=) below the line (\\[\\S+\\])"));
    const auto where = kWhere.match(advice);
    const QStringList advised = advice.split(u'\n');
    const QString header = where.captured(2);
    // Only a line that is the header and nothing else matches, not the sentence that names it.
    const qsizetype group = advised.indexOf(header);
    if (!where.hasMatch() || group < 0 || group + 1 >= advised.size()) {
        why = QStringLiteral("the message says no line to change and none to add: ") + advice;
        return false;
    }
    QString line = advised[group + 1];
    if (!line.startsWith(where.captured(1)) || !line.contains(example)) {
        why = QStringLiteral("the message's line is not the one it says to change: ") + line;
        return false;
    }
    line.replace(example, value);
    QFile f(file);
    QStringList lines;
    if (f.open(QIODevice::ReadOnly)) lines = QString::fromUtf8(f.readAll()).split(u'\n');
    f.close();
    // the line below the header, before the next line in brackets: changed, or added
    const qsizetype at = lines.indexOf(header);
    if (at < 0) {
        // The empty last entry makes the joined text end with a line break.
        lines << header << line << QString();
    } else {
        qsizetype i = at + 1;
        while (i < lines.size() && !lines[i].startsWith(u'[') &&
               !lines[i].startsWith(where.captured(1)))
            ++i;
        // The search stops at the setting's line, the next header or the end; only the first means
        // a change.
        if (i < lines.size() && lines[i].startsWith(where.captured(1)))
            lines[i] = line;
        else
            lines.insert(at + 1, line);
    }
    if (!f.open(QIODevice::WriteOnly) || f.write(lines.join(u'\n').toUtf8()) < 0) {
        why = QStringLiteral("the settings file cannot be written: ") + f.errorString();
        return false;
    }
    return true;
}
