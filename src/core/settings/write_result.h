// What a write of the settings file (or of a file a save keeps beside it) gave, and its words
// for the user: "the file could not be written: " and why.
#pragma once

#include <QString>

namespace qurel::core {

struct SettingsWrite {
    bool ok = false;
    QString problem; // why not, for the user: "the file could not be written: ..."
};

// The words of a failed write, for the user; the system's words for an error number.
QString could_not_write(const QString& why);
SettingsWrite write_failed(int error);
QString system_error(int error);

} // namespace qurel::core
