// Puts secrets (the password, the application key) out of sight in a text from the web
// service, in every form the text can carry them: as typed, XML-escaped, percent-encoded, or
// with their runs of blanks folded.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringList>

namespace qurel::webservice {

// What stands in for a secret.
inline constexpr char kSecretMask[] = "***";

// text with every form of each secret replaced by kSecretMask. A secret that is empty or
// holds only blanks masks nothing but its literal self.
QString mask_secrets(const QString& text, const QStringList& secrets);

} // namespace qurel::webservice
