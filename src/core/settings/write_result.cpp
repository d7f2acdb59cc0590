/*
 * Turns a system error number into the user's words for a failed write, decoded from the system's
 * local 8-bit text.
 */
#include "core/settings/write_result.h"

#include <cstring>

namespace qurel::core {

QString system_error(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString could_not_write(const QString& why) {
    return QStringLiteral("the file could not be written: ") + why;
}

SettingsWrite write_failed(int error) { return {false, could_not_write(system_error(error))}; }

} // namespace qurel::core
