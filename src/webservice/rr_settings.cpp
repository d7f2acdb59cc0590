#include "webservice/rr_settings.h"

#include "core/settings_store.h"
#include "webservice/rr_settings_notifier.h"

#include <QSettings>
#include <QStringList>

namespace qurel::webservice {

namespace {

QString matching(const QStringList& names, const QString& wanted) {
    for (const QString& n : names)
        if (n.compare(wanted, Qt::CaseInsensitive) == 0) return n;
    return wanted;
}

// Rewrites a stored text unchanged, blanks and all: the store's own writer trims leading
// blanks. The key and value were created by that writer, so their spelling is found here the
// same way, without regard to case.
void store_untrimmed(const QString& name, const QString& data) {
    QSettings s(settings_file(), QSettings::IniFormat);
    QString path;
    for (const QString& part : QString::fromLatin1(kRrSettingsKey).split(u'\\')) {
        if (!path.isEmpty()) s.beginGroup(path);
        const QString found = matching(s.childGroups(), part);
        if (!path.isEmpty()) s.endGroup();
        path = path.isEmpty() ? found : path + u'/' + found;
    }
    s.beginGroup(path);
    s.setValue(matching(s.childKeys(), name), data);
    s.endGroup();
    s.sync();
}

} // namespace

QString get_rr_setting(const QString& name, const QString& default_value) {
    const QVariant v = reg_get_value(kRootCurrentUser, QLatin1String(kRrSettingsKey), name);
    QString text = v.typeId() == QMetaType::Int ? QString::number(v.toInt()) : v.toString();
    if (text.isEmpty()) text = default_value;
    text.chop(1);
    return text;
}

void save_rr_setting(const QString& name, const QString& text) {
    const QString data = text + u'x';
    if (!reg_set_value(kRootCurrentUser, QLatin1String(kRrSettingsKey), name, data)) return;
    if (data.startsWith(u' ')) store_untrimmed(name, data);
    emit rr_settings_notifier().stored(name, text);
}

} // namespace qurel::webservice
