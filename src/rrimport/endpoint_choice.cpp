/*
 * Holds the state behind the endpoint dialog as plain values and decides whether the entered
 * address may be stored. Opening loads the client's endpoint and location and then runs the
 * ordinary choice step. Edits change only the struct; the client is written in one place, after
 * the address has passed the refusal check.
 */
#include "rrimport/endpoint_choice.h"

#include "webservice/soap_client.h"

#include <QHostAddress>
#include <QUrl>

namespace qurel::rrimport {

void EndpointChoice::open() {
    save_enabled = false;
    text_enabled = false;
    text = ws().soap_endpoint;
    location_choice = ws().soap_location;
    // An index other than 0 or 1 leaves both flags false and the stored endpoint in the box.
    choose(location_choice);
}

void EndpointChoice::choose(qint16 index) {
    location_choice = index;
    if (index == 0) {
        text_enabled = false;
        text = QLatin1String(kRemoteEndpoint);
        save_enabled = true;
    } else if (index == 1) {
        text_enabled = true;
        // A stored remote endpoint does not fit the local choice, so the local default replaces
        // it; another stored address is kept.
        text = ws().soap_endpoint != QLatin1String(kRemoteEndpoint) ? ws().soap_endpoint
                                                                    : QLatin1String(kLocalEndpoint);
        save_enabled = !text.isEmpty();
    }
}

void EndpointChoice::text_changed(const QString& new_text) {
    text = new_text;
    // Text that is not empty leaves save_enabled as it was.
    if (text.isEmpty()) {
        text = QLatin1String(kLocalEndpoint);
        save_enabled = true;
    }
}

void EndpointChoice::text_left() {
    text_changed(text);
    save_enabled = true;
}

bool endpoint_key_passes(QChar c) {
    const ushort u = c.unicode();
    return u == 8 || u == '.' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') ||
           (u >= 'a' && u <= 'z');
}

QString endpoint_refusal(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return QStringLiteral("The address \"%1\" is not a web address (http:// or https://).")
            .arg(address);
    if (scheme == u"https") return QString();
    const QString host = url.host();
    const QHostAddress ip(host);
    // QHostAddress parses numeric addresses and does no lookup, so localhost is the one host name
    // that passes.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || ip.isLoopback())
        return QString();
    return QStringLiteral("The address \"%1\" would send your user name and password "
                          "unencrypted over the network. Use https:// or a server on this "
                          "computer (127.0.0.1).")
        .arg(address);
}

QString save_endpoint(const EndpointChoice& choice) {
    const QString refusal = endpoint_refusal(choice.text);
    // Tested before either write, so a refused address leaves location and endpoint both
    // unchanged.
    if (!refusal.isEmpty()) return refusal;
    ws().soap_location = choice.location_choice;
    ws().soap_endpoint = choice.text;
    return QString();
}

} // namespace qurel::rrimport
