/*
 * Finds the service name for a tag id, with a substitute tag for unnamed items, and picks the
 * ticked LED rows showing it.
 */
#include "rrimport/led_rows.h"

namespace qurel::rrimport {

QString service_name(const QStringList& names, const QString& tag_id) {
    bool ok = false;
    const int id = tag_id.trimmed().toInt(&ok);
    return ok && id >= 0 && id < names.size() ? names[id] : QString();
}

QString item_service(const QStringList& names, const QString& tag_id, int untagged) {
    const QString own = service_name(names, tag_id);
    // An id that is no number, is out of range or has an empty name gives an empty own name here.
    if (!own.isEmpty() || untagged <= 0) return own;
    return service_name(names, QString::number(untagged));
}

QList<LedRow> matching_leds(const QList<LedRow>& leds, const QString& service) {
    QList<LedRow> out;
    for (const LedRow& led : leds)
        if (led.ticked && led.service == service) out << led;
    return out;
}

} // namespace qurel::rrimport
