// The serial link the transfers talk through: 8N1 without flow control, received bytes kept
// in a buffer, writes drained before any close, open failures that explain themselves.
#pragma once

#include "core/namespaces.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QSerialPort;

namespace qurel::transfer {

// Why an open failed; None when it succeeded.
enum class OpenFailure {
    None,
    NoDevice,
    NoPermission,
    Busy,
    NotSerial,
    Other
};

struct OpenResult {
    OpenFailure failure = OpenFailure::None;
    QString explanation; // one or two sentences for the user; empty on success
    bool ok() const { return failure == OpenFailure::None; }
};

// The user's text for a failure on a device ("" for None); detail is the system's own text.
QString open_failure_text(OpenFailure failure, const QString& device, const QString& detail);

class SerialLink : public QObject {
    Q_OBJECT
public:
    ~SerialLink() override = default;

    // Opens the device at the given speed, 8 data bits, no parity, 1 stop bit, no flow
    // control, DTR on and RTS off. A line that refuses DTR or RTS (a pseudo-terminal) still
    // counts as open. An open link is closed first.
    virtual OpenResult open(const QString& device, qint32 baud) = 0;
    virtual bool is_open() const = 0;
    // Closes after every queued byte has left (a link that was lost closes at once).
    virtual void close() = 0;

    // Queues bytes for sending; false when the link is not open or refused them.
    virtual bool write(const QByteArray& bytes) = 0;
    // Hands the queued bytes to the system now instead of when the event loop next runs, so
    // that a wait started afterwards counts from their leaving however late the loop is.
    virtual void flush() = 0;
    // Bytes queued but not yet handed to the line.
    virtual qint64 pending_output() const = 0;
    // Waits until every handed byte has left the line; false when it could not tell.
    virtual bool drain() = 0;

    // Looks whether the line is still up; a line found down is reported through lost().
    virtual bool check_line() = 0;

    // The received bytes not yet taken, and taking them all.
    virtual qint64 waiting() const = 0;
    virtual QByteArray take_all() = 0;

signals:
    void received();               // more bytes are waiting
    void written(qint64 bytes);    // bytes handed to the line
    void lost(const QString& why); // the device went away (cable pulled, other end hung up)
};

// The link over QSerialPort.
class PortLink final : public SerialLink {
    Q_OBJECT
public:
    explicit PortLink(QObject* parent = nullptr);
    ~PortLink() override;

    OpenResult open(const QString& device, qint32 baud) override;
    bool is_open() const override;
    void close() override;
    bool write(const QByteArray& bytes) override;
    void flush() override;
    qint64 pending_output() const override;
    bool drain() override;
    bool check_line() override;
    qint64 waiting() const override { return buffer_.size(); }
    QByteArray take_all() override;

    // Bytes kept at most; more received bytes than this are counted as dropped.
    static constexpr qint64 kBufferLimit = 1 << 20;

private:
    void on_ready_read();
    void on_error(int error);
    void mark_lost(const QString& why);

    QSerialPort* port_;
    QTimer hang_up_check_;
    QByteArray buffer_;
    bool lost_ = false;
};

// Makes the links the windows use; tests may install another maker.
using LinkMaker = std::unique_ptr<SerialLink> (*)();
std::unique_ptr<SerialLink> make_link();
void set_link_maker(LinkMaker maker); // nullptr: PortLink again

} // namespace qurel::transfer
