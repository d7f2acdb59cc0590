// Every text the web-service client gives a person or a file (its message boxes, the status
// text in last_error, the fault log's records) passes here, where the client's secrets are
// masked.
#pragma once

#include "core/namespaces.h"
#include "core/services.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qurel::webservice {

// What the client holds secret: the password, the application key, and the log-in as the
// description request sends it when the server asks for it (Basic, base64).
QStringList client_secrets();

// The text with every form of each secret of the client masked.
QString masked(const QString& text);

// A message box (OK button) with the text masked.
void show_client_message(const QString& text, Prompter::Icon icon = Prompter::Icon::None);

// A call failed: ws().last_error becomes the text masked, and the failure counts for the run of
// calls it belongs to (note_call_failure). Every failure of a call is told here.
void set_last_error(const QString& text);

// Appends a fault record to "faultlog.txt" in the description folder: the time, the model,
// the version and the fault answer as written (decoded as it says, masked, its blanks folded,
// cut to size). Nothing is written before a folder is chosen.
void log_fault(const QByteArray& answer);

} // namespace qurel::webservice
