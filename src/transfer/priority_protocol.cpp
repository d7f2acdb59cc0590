/*
 * Builds the text commands for the priority settings, parses the receiver's answer and runs the
 * exchange. PriorityExchange::start opens the link and calls send(0); each send writes one command
 * and schedules the next after its wait. The answer is taken once, just before the closing
 * command, and read_priority_answer can then be applied to it.
 */
#include "transfer/priority_protocol.h"

namespace qurel::transfer {

namespace {

constexpr double kReadGap = 0.3;
constexpr double kWriteGap = 0.2;
constexpr double kExitWait = 0.1;

TimedCommand command(const QByteArray& text, double wait) { return {text + "\r\n", wait}; }

QByteArray two_digits(int n) { return QByteArray::number(n).rightJustified(2, '0'); }

// The number of the two characters after the first tag; none when the tag is missing or they
// are not two digits.
std::optional<int> field_after(QByteArrayView answer, QByteArrayView tag, int offset = 0) {
    const qsizetype p = answer.indexOf(tag);
    if (p < 0) return std::nullopt;
    const qsizetype start = p + tag.size() + offset;
    if (start + 2 > answer.size()) return std::nullopt;
    const QByteArrayView digits = answer.sliced(start, 2);
    if (!std::isdigit(uchar(digits[0])) || !std::isdigit(uchar(digits[1]))) return std::nullopt;
    return (digits[0] - '0') * 10 + (digits[1] - '0');
}

// A missing or out-of-range value leaves the target untouched, so the caller's earlier setting
// survives a garbled answer.
void take_if_inside(std::optional<int> value, int low, int high, int& target) {
    if (value && *value >= low && *value <= high) target = *value;
}

} // namespace

QList<TimedCommand> priority_read_commands() {
    return {command("PO", kReadGap), command("PP", kReadGap), command("TI", kReadGap)};
}

QList<TimedCommand> priority_write_commands(const PrioritySettings& s) {
    return {command(s.enabled ? "PO1" : "PO0", kWriteGap),
            command("PP" + two_digits(s.bank) + two_digits(s.channel), kWriteGap),
            command("TI" + QByteArray::number(s.interval), kWriteGap)};
}

TimedCommand priority_exit_command() { return command("EX", kExitWait); }

void read_priority_answer(QByteArrayView answer, PrioritySettings& s) {
    // Unlike the numbers below, this is overwritten every time: an answer without "PO1" turns
    // priority off.
    s.enabled = answer.contains("PO1");
    take_if_inside(field_after(answer, "PP"), 0, kPriorityBanks - 1, s.bank);
    take_if_inside(field_after(answer, "PP", 2), 0, kPriorityChannels - 1, s.channel);
    take_if_inside(field_after(answer, "TI"), 1, kPriorityIntervalMax, s.interval);
}

bool PriorityExchange::start(const QString& device, QList<TimedCommand> commands) {
    // This comes before any member is touched, so a refused start leaves the commands and answer
    // of the running exchange alone.
    if (!begin()) return false;
    commands_ = std::move(commands);
    // With the exit command appended the list is never empty, and its last index marks the moment
    // to read the answer.
    commands_ << priority_exit_command();
    answer_.clear();
    const OpenResult opened = link_.open(device, kBaud115200);
    if (!opened.ok()) {
        end(false, opened.explanation);
        // True means the run had begun; the failed open is reported through end().
        return true;
    }
    send(0);
    return true;
}

void PriorityExchange::send(int index) {
    if (index == commands_.size()) return end(true, QString());
    // By now the waits of the earlier commands have passed: three of 0.3 s for a read.
    if (index == commands_.size() - 1) answer_ = link_.take_all(); // the one read, before "EX"
    const TimedCommand& c = commands_[index];
    link_.write(c.line);
    after(c.wait, [this, index] { send(index + 1); });
}

} // namespace qurel::transfer
