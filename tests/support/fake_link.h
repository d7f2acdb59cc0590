// An in-memory serial link: it keeps what is written and hands bytes to the "line" only when
// the test says so, to see what the program does while bytes are still on their way; or, like
// a real port, when the event loop next runs, with the loop held up behind chosen writes.
#pragma once

#include "transfer/serial_link.h"

#include <QList>
#include <QThread>
#include <chrono>
#include <memory>
#include <vector>

using namespace qurel::transfer;

class FakeLink final : public SerialLink {
public:
    QByteArray sent;     // every byte written, in order
    qint64 pending = 0;  // written but not yet handed to the line
    QByteArray incoming; // what the far end has sent
    QString opened_device;
    qint32 opened_baud = 0;
    bool open_ = false;

    // Like a real port: written bytes reach the line by themselves when the event loop next
    // runs, or at flush(). Behind each write whose number (1-based, the start command is
    // write 1) is in stall_writes, the loop is first held up for stall_ms, as a busy window's.
    bool line_by_loop = false;
    QList<int> stall_writes;
    int stall_ms = 0;
    int writes = 0;
    // Every handing to the line: the bytes handed by then and when.
    struct Handed {
        qint64 total;
        std::chrono::steady_clock::time_point at;
    };
    std::vector<Handed> handed;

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
        if (n <= 0) return;
        pending -= n;
        handed.push_back({qint64(sent.size()) - pending, std::chrono::steady_clock::now()});
        emit written(n);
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
        if (line_by_loop) {
            const int ms = stall_writes.contains(++writes) ? stall_ms : 0;
            if (ms > 0)
                QMetaObject::invokeMethod(
                    this, [ms] { QThread::msleep(ms); }, Qt::QueuedConnection);
            QMetaObject::invokeMethod(
                this, [this] { hand(pending); }, Qt::QueuedConnection);
        }
        return true;
    }
    void flush() override {
        if (line_by_loop) hand(pending);
    }
    qint64 pending_output() const override { return pending; }
    bool drain() override { return pending == 0; }
    bool check_line() override { return open_; }
    qint64 waiting() const override { return incoming.size(); }
    QByteArray take_all() override { return std::exchange(incoming, QByteArray()); }
};
