#include "webservice/rr_settings_notifier.h"

RrSettingsNotifier& rr_settings_notifier() {
    static RrSettingsNotifier notifier;
    return notifier;
}
