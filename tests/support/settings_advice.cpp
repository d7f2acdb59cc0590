#include "support/settings_advice.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

bool follow_settings_advice(const QString& advice, const QString& example, const QString& value,
                            const QString& file, QString& why) {
    static const QRegularExpression kChange(
        QStringLiteral("change the line that starts with (\\S+=) where the file has one"));
    const auto change = kChange.match(advice);
    const QStringList advised = advice.split(u'\n');
    const qsizetype group = advised.indexOf(QStringLiteral("[Software]"));
    if (!change.hasMatch() || group < 0 || group + 1 >= advised.size()) {
        why = QStringLiteral("the message says no line to change and none to add: ") + advice;
        return false;
    }
    QString line = advised[group + 1];
    if (!line.startsWith(change.captured(1)) || !line.contains(example)) {
        why = QStringLiteral("the message's line is not the one it says to change: ") + line;
        return false;
    }
    line.replace(example, value);
    QFile f(file);
    QStringList lines;
    if (f.open(QIODevice::ReadOnly)) lines = QString::fromUtf8(f.readAll()).split(u'\n');
    f.close();
    bool changed = false;
    for (QString& l : lines)
        if (l.startsWith(change.captured(1))) {
            l = line;
            changed = true;
        }
    if (!changed) lines << QStringLiteral("[Software]") << line << QString();
    if (!f.open(QIODevice::WriteOnly) || f.write(lines.join(u'\n').toUtf8()) < 0) {
        why = QStringLiteral("the settings file cannot be written: ") + f.errorString();
        return false;
    }
    return true;
}
