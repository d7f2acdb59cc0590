// An in-memory serial link: it keeps what is written and hands bytes to the "line" only when
// the test says so, to see what the program does while bytes are still on their way.
#pragma once

#include "transfer/serial_link.h"

#include <memory>

class FakeLink final : public SerialLink {
public:
    QByteArray sent;     // every byte written, in order
    qint64 pending = 0;  // written but not yet handed to the line
    QByteArray incoming; // what the far end has sent
    QString opened_device;
    qint32 opened_baud = 0;
    bool open_ = false;

    // The link the last make_link() call gave (tests install make() with set_link_maker).
    static inline FakeLink* last = nullptr;
    static std::unique_ptr<SerialLink> make() {
        auto link = std::make_unique<FakeLink>();
        last = link.get();
        return link;
    }
    ~FakeLink() override {
        if (last == this) last = nullptr;
    }

    // Hands up to n pending bytes to the line.
    void hand(qint64 n) {
        n = std::min(n, pending);
        pending -= n;
        if (n > 0) emit written(n);
    }

    OpenResult open(const QString& device, qint32 baud) override {
        opened_device = device;
        opened_baud = baud;
        open_ = true;
        return {};
    }
    bool is_open() const override { return open_; }
    void close() override { open_ = false; }
    bool write(const QByteArray& bytes) override {
        if (!open_) return false;
        sent += bytes;
        pending += bytes.size();
        return true;
    }
    qint64 pending_output() const override { return pending; }
    bool drain() override { return pending == 0; }
    bool check_line() override { return open_; }
    qint64 waiting() const override { return incoming.size(); }
    QByteArray take_all() override { return std::exchange(incoming, QByteArray()); }
};
