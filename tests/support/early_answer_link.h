// A serial port link that, once the first byte written has left, waits for the far end's answer
// and hands it on before the program takes its next step: a radio's answer to that byte
// reaches the program before anything else it sends, however busy the machine is.
#pragma once

#include "transfer/serial_link.h"

#include <QSerialPort>
#include <memory>

using namespace qurel::transfer;

class EarlyAnswerLink final : public SerialLink {
public:
    // Longest wait for the answer.
    static constexpr int kAnswerWaitMs = 10000;

    // Whether an answer came right after the first byte had left.
    bool answered_early = false;

    // The link the last make_link() call gave (tests install make() with set_link_maker).
    static inline EarlyAnswerLink* last = nullptr;
    static std::unique_ptr<SerialLink> make() {
        auto link = std::make_unique<EarlyAnswerLink>();
        last = link.get();
        return link;
    }

    EarlyAnswerLink() {
        connect(&port_, &SerialLink::received, this, &SerialLink::received);
        connect(&port_, &SerialLink::written, this, &SerialLink::written);
        connect(&port_, &SerialLink::lost, this, &SerialLink::lost);
    }
    ~EarlyAnswerLink() override {
        if (last == this) last = nullptr;
    }

    OpenResult open(const QString& device, qint32 baud) override {
        return port_.open(device, baud);
    }
    bool is_open() const override { return port_.is_open(); }
    void close() override { port_.close(); }
    bool write(const QByteArray& bytes) override {
        wrote_ = wrote_ || !bytes.isEmpty();
        return port_.write(bytes);
    }
    // The first flush that sends bytes waits for the answer; the port announces it at once.
    void flush() override {
        port_.flush();
        if (!wrote_ || waited_) return;
        waited_ = true;
        auto* serial = port_.findChild<QSerialPort*>();
        answered_early = serial && serial->waitForReadyRead(kAnswerWaitMs);
    }
    qint64 pending_output() const override { return port_.pending_output(); }
    bool drain() override { return port_.drain(); }
    bool check_line() override { return port_.check_line(); }
    qint64 waiting() const override { return port_.waiting(); }
    QByteArray take_all() override { return port_.take_all(); }

private:
    PortLink port_;
    bool wrote_ = false;
    bool waited_ = false;
};
