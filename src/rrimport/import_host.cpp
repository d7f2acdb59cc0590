/*
 * Asks the host first and prompts only on refusal, so an available host stays silent.
 */
#include "rrimport/import_host.h"

#include "core/services.h"

namespace qurel::rrimport {

bool host_available(const ImportHost& host, Prompter& prompter) {
    if (host.available()) return true;
    prompter.message(QString::fromLatin1(kHostNotAvailable));
    return false;
}

} // namespace qurel::rrimport
