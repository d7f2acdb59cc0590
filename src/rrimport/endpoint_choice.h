// The state of the endpoint dialog: which server is chosen, the address box, its key filter,
// and the check that keeps the account off plain http to anything but this computer.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::rrimport {

struct EndpointChoice {
    qint16 location_choice = 0; // 0 the service, 1 a local server
    QString text;               // the address box
    bool text_enabled = false;
    bool save_enabled = false;

    // The dialog opens on the client's stored choice.
    void open();
    void choose(qint16 index);
    // The box changed to new_text (typed or pasted).
    void text_changed(const QString& new_text);
    // The box lost the focus (or Enter was pressed in it).
    void text_left();
};

// Whether a typed character gets into the address box: backspace, ".", digits and letters.
// Enter is swallowed too but ends the editing like leaving the box.
bool endpoint_key_passes(QChar c);

// Why the address may not carry the account, or "" when it may: plain http goes only to a
// loopback address, and the address must be http or https with a host.
QString endpoint_refusal(const QString& address);

// Stores the choice in the client when endpoint_refusal allows it; the refusal otherwise.
QString save_endpoint(const EndpointChoice& choice);

} // namespace qurel::rrimport
