// The ports a window offers and the port settings it keeps: the system's serial ports, plus
// any device path the user types (pseudo-terminals and unusual adapters are not listed).
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringList>

namespace qurel::transfer {

// The device paths of the system's serial ports, sorted.
QStringList system_ports();

// The "com" settings of the transfer window: the chosen list position, its device path and
// the radio chosen last.
struct ComSettings {
    int usbport = 0;
    QString device;
    int model = 0;
};
ComSettings read_com_settings();
void write_com_settings(const ComSettings& s);

// The "vc" settings of the priority dialog: the list position and device path of its port.
ComSettings read_vc_settings();
void write_vc_settings(const ComSettings& s);

// The list position a stored one selects in a list of count entries: below 0 the first
// real port (position 1), past the end the last entry.
int clamp_port_position(int stored, int count);

} // namespace qurel::transfer
