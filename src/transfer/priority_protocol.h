// The priority settings of a receiver driven by text commands, and the exchange that reads or
// writes them: each command followed by CR LF, "EX" after every exchange, 115200 baud.
#pragma once

#include "core/namespaces.h"
#include "transfer/transfer_session.h"

#include <QByteArray>
#include <QList>

namespace qurel::transfer {

inline constexpr qint32 kBaud115200 = 115200;
inline constexpr int kPriorityBanks = 40;       // banks 0 to 39
inline constexpr int kPriorityChannels = 50;    // channels 0 to 49
inline constexpr int kPriorityIntervalMax = 99; // seconds 1 to 99

struct PrioritySettings {
    bool enabled = false;
    int bank = 0;
    int channel = 0;
    int interval = 5; // seconds
};

// One command with the wait that follows it.
struct TimedCommand {
    QByteArray line; // with its CR LF
    double wait = 0;
};

// "PO", "PP" and "TI", 0.3 s apart.
QList<TimedCommand> priority_read_commands();
// "PO1" or "PO0", "PP" with bank and channel as two digits each, "TI" with the seconds, 0.2 s
// apart.
QList<TimedCommand> priority_write_commands(const PrioritySettings& s);
// "EX" and its 0.1 s.
TimedCommand priority_exit_command();

// What an answer says: priority is on only when it holds "PO1"; the first "PP" gives bank and
// channel and the first "TI" the interval, each only when its digits are a number inside its
// list (otherwise that value stays as it was).
void read_priority_answer(QByteArrayView answer, PrioritySettings& s);

// One exchange with the receiver: open, the commands with their waits, one read of the answer,
// "EX", close.
class PriorityExchange final : public TransferSession {
    Q_OBJECT
public:
    using TransferSession::TransferSession;

    // false when an exchange is going already.
    bool start(const QString& device, QList<TimedCommand> commands);
    // Everything the receiver had sent when the commands were done.
    const QByteArray& answer() const { return answer_; }

private:
    void send(int index);

    QList<TimedCommand> commands_;
    QByteArray answer_;
};

} // namespace qurel::transfer
