// The widget versions of the platform services: message boxes, file dialogs, the system
// clipboard, the desktop opener and the beep.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringList>

namespace qurel::core {

// Installs the widget services into services(); needs a QApplication.
void install_widget_services();

// "desc|pattern|desc|pattern" as the name filters of a Qt file dialog ("desc (pattern)").
QStringList qt_name_filters(const QString& filter);

} // namespace qurel::core
