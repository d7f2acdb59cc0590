/*
 * Offers the system's serial ports in an editable list and converts the choice to and from stored
 * settings.
 */
#include "transfer/widgets/port_box.h"

#include "transfer/port_choice.h"

namespace qurel::transfer {

namespace {
const QString kSelect = QStringLiteral("select");
}

PortBox::PortBox(bool with_select, QWidget* parent) : QComboBox(parent), with_select_(with_select) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    if (with_select_) addItem(kSelect);
    addItems(system_ports());
    setToolTip(QStringLiteral("Choose the scanner's port, or type its device (for example "
                              "/dev/ttyUSB0)"));
}

QString PortBox::device() const {
    const QString text = currentText().trimmed();
    // Callers get an empty path for "select", so the label is never taken for a device.
    return text == kSelect ? QString() : text;
}

void PortBox::set_device(const QString& path) {
    const int at = findText(path);
    if (at >= 0)
        setCurrentIndex(at);
    else
        setEditText(path);
}

void PortBox::restore(const ComSettings& stored) {
    if (!stored.device.isEmpty()) return set_device(stored.device);
    if (with_select_ && stored.usbport == 0) return setCurrentIndex(0);
    setCurrentIndex(clamp_port_position(stored.usbport, count()));
}

ComSettings PortBox::current() const {
    ComSettings s;
    s.device = device();
    // The position counts the "select" entry too: with it the first port is 1, without it 0. A
    // typed path that is not listed gives -1, stored as 0; restore() still finds it, because it
    // looks at the device path first.
    s.usbport = findText(currentText());
    if (s.usbport < 0) s.usbport = 0;
    return s;
}

} // namespace qurel::transfer
