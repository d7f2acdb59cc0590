// Announces each web-database reader setting as it is stored, and each log-in kept for the
// run or forgotten, so that windows can follow a log-in made elsewhere (the main window shows
// its search item once a user name is kept, the search window connects or lets go of it).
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
    // A log-in of the import window is kept in memory for the run (keep_run_login): windows
    // that wait for the account can log in now.
    void login_kept(const QString& user);
    // The user cleared the account (forget_account): windows drop their copies of it.
    void login_forgotten();
};

// The one notifier of the program.
RrSettingsNotifier& rr_settings_notifier();

} // namespace qurel::webservice
