#include "transfer/port_choice.h"

#include "core/lenient_number.h"
#include "core/settings_store.h"

#include <QSerialPortInfo>
#include <algorithm>

namespace {

const QString kCom = QStringLiteral("com");
const QString kVc = QStringLiteral("vc");

int setting_number(const QString& key, const QString& fallback, const QString& section) {
    return int(leading_number(read_setting(key, fallback, section)));
}

} // namespace

QStringList system_ports() {
    QStringList out;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        out << info.systemLocation();
    std::sort(out.begin(), out.end());
    return out;
}

ComSettings read_com_settings() {
    ComSettings s;
    s.usbport = setting_number(QStringLiteral("usbport"), QStringLiteral("0x"), kCom);
    s.device = read_setting(QStringLiteral("usbport2"), QStringLiteral("x"), kCom);
    s.model = setting_number(QStringLiteral("model"), QStringLiteral("Truex"), kCom);
    return s;
}

void write_com_settings(const ComSettings& s) {
    write_setting(QStringLiteral("usbport"), QString::number(s.usbport), kCom);
    write_setting(QStringLiteral("usbport2"), s.device, kCom);
    write_setting(QStringLiteral("model"), QString::number(s.model), kCom);
}

ComSettings read_vc_settings() {
    ComSettings s;
    s.usbport = setting_number(QStringLiteral("vccom"), QStringLiteral("1x"), kVc);
    s.device = read_setting(QStringLiteral("vcdevice"), QStringLiteral("x"), kVc);
    return s;
}

void write_vc_settings(const ComSettings& s) {
    write_setting(QStringLiteral("vccom"), QString::number(s.usbport), kVc);
    write_setting(QStringLiteral("vcdevice"), s.device, kVc);
}

int clamp_port_position(int stored, int count) {
    if (count <= 1) return 0;
    if (stored < 0) return 1;
    return std::min(stored, count - 1);
}
