// Announces each web-database reader setting as it is stored, so that windows can follow a
// log-in stored elsewhere (the main window shows its search item once a user name is kept).
#pragma once

#include "core/namespaces.h"

#include <QObject>
#include <QString>

namespace qurel::webservice {

class RrSettingsNotifier : public QObject {
    Q_OBJECT
signals:
    // A setting was stored: its name as the writer spelled it and the text without its "x".
    void stored(const QString& name, const QString& text);
};

// The one notifier of the program.
RrSettingsNotifier& rr_settings_notifier();

} // namespace qurel::webservice
