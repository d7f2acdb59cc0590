// Puts secrets (the password, the application key) out of sight in a text from the web
// service, in every form the text can carry them: as typed, as character or entity references
// or percent-encoded (escaped once or more), in any case, with each run of blanks written as
// any run of any blanks, and split by markup, line breaks or invisible format characters.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringList>

namespace qurel::webservice {

// What stands in for a secret.
inline constexpr char kSecretMask[] = "***";

// text with every stretch that reads as one of the secrets replaced by kSecretMask, stretches
// that overlap as one; the text's format characters (Unicode category Cf) are left out. The
// time grows with the text's length times the secrets' lengths; the matcher never gives up.
// A secret that is empty or holds only blanks masks nothing but its literal self.
QString mask_secrets(const QString& text, const QStringList& secrets);

} // namespace qurel::webservice
