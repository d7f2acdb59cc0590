#include "webservice/rr_settings.h"

#include "core/settings/store.h"
#include "webservice/rr_settings_notifier.h"

namespace qurel::webservice {

QString get_rr_setting(const QString& name, const QString& default_value) {
    QString fallback = default_value;
    fallback.chop(1);
    const QVariant v =
        reg_get_value_or(kRootCurrentUser, QLatin1String(kRrSettingsKey), name, fallback + u'x');
    QString text = v.typeId() == QMetaType::Int ? QString::number(v.toInt()) : v.toString();
    if (text.isEmpty()) text = default_value;
    text.chop(1);
    return text;
}

void save_rr_setting(const QString& name, const QString& text) {
    // Written as it is: leading blanks belong to the text (" Leave Untagged"), and the "x"
    // keeps it from reading as a number.
    if (!reg_set_text(kRootCurrentUser, QLatin1String(kRrSettingsKey), name, text + u'x')) return;
    emit rr_settings_notifier().stored(name, text);
}

} // namespace qurel::webservice
