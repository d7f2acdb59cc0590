#include "transfer/serial_link.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSerialPort>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace qurel::transfer {

namespace {

// How often an open line is checked for a hang-up the port itself does not report (the far
// end of a pseudo-terminal closing).
constexpr int kHangUpCheckMs = 100;

// How long writing out the last queued bytes may take before a close gives up on them.
constexpr int kDrainTimeoutMs = 5000;

LinkMaker g_maker = nullptr;

// What an open failure means, told apart with what the file system says about the device.
OpenFailure classify(const QString& device, QSerialPort::SerialPortError error) {
    const QFileInfo info(device);
    if (!info.exists() || error == QSerialPort::DeviceNotFoundError) return OpenFailure::NoDevice;
    if (::access(QFile::encodeName(device).constData(), R_OK | W_OK) != 0)
        return OpenFailure::NoPermission;
    if (error == QSerialPort::PermissionError) return OpenFailure::Busy;
    if (error == QSerialPort::UnsupportedOperationError) return OpenFailure::NotSerial;
    return OpenFailure::Other;
}

} // namespace

QString open_failure_text(OpenFailure failure, const QString& device, const QString& detail) {
    switch (failure) {
    case OpenFailure::None:
        return QString();
    case OpenFailure::NoDevice:
        if (device.isEmpty())
            return QStringLiteral("No port is chosen: choose the scanner's port.");
        return QStringLiteral("There is no serial device %1. Plug in the cable and choose its "
                              "port again.")
            .arg(device);
    case OpenFailure::NoPermission:
        return QStringLiteral("You have no permission to use %1. Add your user to the "
                              "'dialout' group (sudo usermod -aG dialout $USER), then log out "
                              "and in again.")
            .arg(device);
    case OpenFailure::Busy:
        return QStringLiteral("%1 is in use by another program. Close that program and try "
                              "again.")
            .arg(device);
    case OpenFailure::NotSerial:
        return QStringLiteral("%1 is not a serial port.").arg(device);
    case OpenFailure::Other:
        break;
    }
    return QStringLiteral("%1 cannot be opened: %2").arg(device, detail);
}

PortLink::PortLink(QObject* parent) : port_(new QSerialPort(this)) {
    setParent(parent);
    hang_up_check_.setInterval(kHangUpCheckMs);
    connect(&hang_up_check_, &QTimer::timeout, this, &PortLink::check_line);
    connect(port_, &QSerialPort::readyRead, this, &PortLink::on_ready_read);
    connect(port_, &QSerialPort::bytesWritten, this, &SerialLink::written);
    connect(port_, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError e) { on_error(int(e)); });
}

PortLink::~PortLink() { close(); }

OpenResult PortLink::open(const QString& device, qint32 baud) {
    close();
    buffer_.clear();
    lost_ = false;
    port_->setPortName(device);
    port_->setBaudRate(baud);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    if (device.isEmpty() || !port_->open(QIODevice::ReadWrite)) {
        const OpenFailure f = classify(device, port_->error());
        const QString detail = port_->errorString();
        port_->clearError();
        return {f, open_failure_text(f, device, detail)};
    }
    // A pseudo-terminal has no modem lines: refusing them is no failure.
    port_->setDataTerminalReady(true);
    port_->setRequestToSend(false);
    port_->clearError();
    hang_up_check_.start();
    return {};
}

bool PortLink::is_open() const { return port_->isOpen(); }

void PortLink::close() {
    hang_up_check_.stop();
    if (!port_->isOpen()) return;
    if (!lost_) drain();
    port_->close();
    port_->clearError();
}

bool PortLink::write(const QByteArray& bytes) {
    if (!port_->isOpen() || lost_) return false;
    return port_->write(bytes) == bytes.size();
}

void PortLink::flush() {
    if (!port_->isOpen() || lost_) return;
    // Only while the system takes bytes: a write into a full output would fail as if the line
    // were gone; what it cannot take yet goes out as the line frees up.
    pollfd p{int(port_->handle()), POLLOUT, 0};
    if (::poll(&p, 1, 0) > 0 && (p.revents & POLLOUT)) port_->flush();
}

qint64 PortLink::pending_output() const { return port_->isOpen() ? port_->bytesToWrite() : 0; }

bool PortLink::drain() {
    if (!port_->isOpen() || lost_) return false;
    QElapsedTimer clock;
    clock.start();
    while (port_->bytesToWrite() > 0 && clock.elapsed() < kDrainTimeoutMs)
        if (!port_->waitForBytesWritten(int(kDrainTimeoutMs - clock.elapsed()))) break;
    if (port_->bytesToWrite() > 0) return false;
    const int fd = int(port_->handle());
    return fd >= 0 && ::tcdrain(fd) == 0;
}

QByteArray PortLink::take_all() {
    on_ready_read(); // bytes the port holds but has not announced yet
    return std::exchange(buffer_, QByteArray());
}

void PortLink::on_ready_read() {
    const QByteArray bytes = port_->readAll();
    if (bytes.isEmpty()) return;
    const qint64 room = kBufferLimit - buffer_.size();
    buffer_.append(bytes.first(std::min<qint64>(room, bytes.size())));
    emit received();
}

void PortLink::on_error(int error) {
    if (error != QSerialPort::ResourceError || lost_ || !port_->isOpen()) return;
    const QString why = port_->errorString();
    port_->clearError();
    mark_lost(why);
}

bool PortLink::check_line() {
    if (lost_ || !port_->isOpen()) return false;
    pollfd p{int(port_->handle()), 0, 0};
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
        mark_lost(QStringLiteral("the line was hung up"));
        return false;
    }
    return true;
}

void PortLink::mark_lost(const QString& why) {
    on_ready_read(); // what arrived before the line went down
    lost_ = true;
    hang_up_check_.stop();
    emit lost(why);
}

std::unique_ptr<SerialLink> make_link() {
    if (g_maker) return g_maker();
    return std::make_unique<PortLink>();
}

void set_link_maker(LinkMaker maker) { g_maker = maker; }

} // namespace qurel::transfer
