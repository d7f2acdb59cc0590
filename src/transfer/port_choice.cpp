/*
 * Lists the serial ports and loads and stores the port choice of two windows. Both windows share
 * read_port and write_port, which a PortKeys entry points at the right section and keys. The radio
 * model belongs to the "com" section alone and is handled apart from the port.
 */
#include "transfer/port_choice.h"

#include "core/lenient_number.h"
#include "core/settings/store.h"

#include <QSerialPortInfo>
#include <algorithm>

namespace qurel::transfer {

namespace {

// Where a window keeps its port: the section, the keys of the list position and the device
// path, and the position read when none is stored.
struct PortKeys {
    const char* section;
    const char* position;
    const char* position_default;
    const char* device;
};
constexpr PortKeys kComKeys{"com", "usbport", "0x", "usbport2"};
constexpr PortKeys kVcKeys{"vc", "vccom", "1x", "vcdevice"};
const QString kModelKey = QStringLiteral("model");

int setting_number(const QString& key, const QString& fallback, const QString& section) {
    return int(leading_number(read_setting(key, fallback, section)));
}

ComSettings read_port(const PortKeys& k) {
    const QString section = QString::fromLatin1(k.section);
    ComSettings s;
    s.usbport = setting_number(QString::fromLatin1(k.position),
                               QString::fromLatin1(k.position_default), section);
    // The fallback "x" is a device text like any other here, so callers can receive it in place of
    // a path.
    s.device = read_setting(QString::fromLatin1(k.device), QStringLiteral("x"), section);
    return s;
}

void write_port(const PortKeys& k, const ComSettings& s) {
    const QString section = QString::fromLatin1(k.section);
    write_setting(QString::fromLatin1(k.position), QString::number(s.usbport), section);
    write_setting(QString::fromLatin1(k.device), s.device, section);
}

} // namespace

QStringList system_ports() {
    QStringList out;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        out << info.systemLocation();
    // Sorting makes the order independent of how the system lists its ports. It compares text, not
    // numbers, so ttyUSB10 comes before ttyUSB2.
    std::sort(out.begin(), out.end());
    return out;
}

ComSettings read_com_settings() {
    ComSettings s = read_port(kComKeys);
    s.model =
        setting_number(kModelKey, QStringLiteral("Truex"), QString::fromLatin1(kComKeys.section));
    return s;
}

void write_com_settings(const ComSettings& s) {
    write_port(kComKeys, s);
    write_setting(kModelKey, QString::number(s.model), QString::fromLatin1(kComKeys.section));
}

// The model is not read here and keeps its default 0; write_vc_settings likewise leaves it out.
ComSettings read_vc_settings() { return read_port(kVcKeys); }

void write_vc_settings(const ComSettings& s) { write_port(kVcKeys, s); }

// The count is tested first, because position 1 exists only in a list of two or more. With 4
// entries, -1 gives 1, 2 stays 2 and 9 gives 3.
int clamp_port_position(int stored, int count) {
    if (count <= 1) return 0;
    if (stored < 0) return 1;
    return std::min(stored, count - 1);
}

} // namespace qurel::transfer
