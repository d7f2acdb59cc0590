/*
 * Builds the shared notifier on the first call and returns that same object afterwards.
 */
#include "webservice/rr_settings_notifier.h"

namespace qurel::webservice {

RrSettingsNotifier& rr_settings_notifier() {
    static RrSettingsNotifier notifier;
    return notifier;
}

} // namespace qurel::webservice
