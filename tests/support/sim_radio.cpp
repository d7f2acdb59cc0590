/*
 * Plays a serial device on the master side of a pseudo-terminal, while the program under test
 * opens the slave side. One thread does all the traffic: in each turn it takes input first, then
 * answers lines or feeds out a paced stream by role, as both depend on what has arrived. What it
 * received is shared with the test under mutex_. parse_upload() stands apart and checks a finished
 * upload frame by frame.
 */
#include "support/sim_radio.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTickMs = 2;
constexpr double kSettleSecs = 0.05;
constexpr char kMark = 0x55;

// A frame is the mark, the record and the 16-bit sum of the record's bytes, low byte first. The
// record 01 02 gives 55 01 02 03 00; a sum_offset of 1 makes the sum 04 00, which no longer fits.
QByteArray frame_of(const QByteArray& record, int sum_offset) {
    quint32 s = 0;
    for (char c : record)
        s += quint8(c);
    s = quint16(s + sum_offset);
    QByteArray f(1, kMark);
    f += record;
    f.append(char(s & 0xFF));
    f.append(char(s >> 8));
    return f;
}

double seconds_since(Clock::time_point t, Clock::time_point now) {
    return std::chrono::duration<double>(now - t).count();
}

} // namespace

QByteArray SimRadio::source_stream(const Options& o) {
    using M = Misbehaviour;
    QByteArray lead(o.lead_in, char(0x11));
    QByteArray s = lead;
    int frames = int(o.records.size());
    // Half the frames, rounded down: of 5 records 2 are sent.
    if (o.misbehaviour == M::Short) frames = frames / 2;
    // bad_frame counts from 1, so 3 spoils the record at index 2.
    for (int i = 0; i < frames; ++i)
        s += frame_of(o.records[size_t(i)],
                      o.misbehaviour == M::BadCheck && i + 1 == o.bad_frame ? 1 : 0);
    if (o.misbehaviour == M::Long) s += frame_of(o.records.front(), 0).repeated(3);
    if (o.misbehaviour == M::Garbage) {
        // The garbage is as long as the real stream and the same in each run, as the seed is
        // fixed.
        QByteArray g(s.size(), 0);
        quint32 x = 12345;
        for (char& c : g) {
            x = x * 1103515245u + 12345u;
            c = char((x >> 16) & 0xFF);
            // No byte may look like the start of a frame.
            if (c == kMark) c = 0x54;
        }
        s = g;
    }
    if (o.misbehaviour == M::Silence) s.clear();
    return s;
}

SimRadio::SimRadio(Options options) : o_(std::move(options)) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    device_ = QString::fromLocal8Bit(::ptsname(master_));
    // The slave side stays open here too, so the line does not hang up when the program closes its
    // own end, and feed_output() can ask it for unread bytes.
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    termios t{};
    if (slave_ >= 0 && ::tcgetattr(slave_, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(slave_, TCSANOW, &t);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // The stream and the start time must be set before the thread starts, since it reads them
    // without the lock.
    if (o_.role == Role::DownloadSource) out_ = source_stream(o_);
    started_ = Clock::now();
    thread_ = std::thread([this] { run(); });
}

SimRadio::~SimRadio() {
    quit_ = true;
    // The thread uses both descriptors, so it must have ended before they are closed.
    if (thread_.joinable()) thread_.join();
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
}

QByteArray SimRadio::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<Clock::time_point> SimRadio::arrival_times() const {
    std::lock_guard lock(mutex_);
    return times_;
}

QList<QByteArray> SimRadio::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

Clock::time_point SimRadio::woken_at() const {
    std::lock_guard lock(mutex_);
    return woken_at_;
}

void SimRadio::pull_cable() {
    if (!thread_.joinable()) return; // the line never opened
    pull_ = true;
    // Once stopped_ is set the thread has closed the line, so the caller finds it dead on return.
    while (!stopped_)
        std::this_thread::sleep_for(std::chrono::milliseconds(kTickMs));
}

void SimRadio::run() {
    while (!quit_ && master_ >= 0) {
        if (pull_) {
            hang_up();
            break;
        }
        // The short time limit lets the loop see quit_ and pull_, and keep its pace, when no input
        // comes.
        pollfd p{master_, POLLIN, 0};
        ::poll(&p, 1, kTickMs);
        const auto now = Clock::now();
        take_input(now);
        if (o_.role == Role::PriorityReceiver) answer_lines();
        if (o_.role == Role::DownloadSource) feed_output(now);
    }
    stopped_ = true;
}

void SimRadio::take_input(Clock::time_point now) {
    char buf[4096];
    qsizetype room = sizeof buf;
    if (o_.read_rate > 0) {
        // The budget runs from the start: at 1000 bytes a second, after 0.5 s with 400 bytes read,
        // 100 more may be taken. Bytes beyond it wait in the line.
        const double allowed = seconds_since(started_, now) * o_.read_rate - read_budget_used_;
        room = std::min<qsizetype>(room, qsizetype(allowed));
        if (room <= 0) return;
    }
    const ssize_t n = ::read(master_, buf, size_t(room));
    if (n <= 0) return;
    read_budget_used_ += double(n);
    std::lock_guard lock(mutex_);
    received_.append(buf, n);
    // One time per byte, so times_ and received_ share their indexes.
    times_.insert(times_.end(), size_t(n), now);
    if (o_.role == Role::UploadSink && o_.misbehaviour == Misbehaviour::HangUp &&
        received_.size() >= o_.hang_up_after)
        hang_up();
    // The wake bytes count only when they are the last that have arrived at the end of a read.
    if (o_.role == Role::DownloadSource && !woken_ && received_.endsWith(o_.wake)) {
        woken_ = true;
        woken_at_ = now;
    }
}

void SimRadio::answer_lines() {
    QList<QByteArray> answers;
    {
        std::lock_guard lock(mutex_);
        // An unfinished line waits for its end: "AB\r\nC" gives the line AB and moves line_start_
        // to 4, where C begins.
        for (qsizetype end; (end = received_.indexOf("\r\n", line_start_)) >= 0;) {
            const QByteArray line = received_.sliced(line_start_, end - line_start_);
            lines_ << line;
            line_start_ = end + 2;
            if (o_.answers.contains(line)) answers << o_.answers.value(line);
        }
    }
    // Writing happens outside the lock, so a test reading the lines need not wait for it.
    for (const QByteArray& a : answers)
        if (::write(master_, a.constData(), size_t(a.size())) < 0) return;
}

void SimRadio::feed_output(Clock::time_point now) {
    if (!woken_ || out_pos_ >= out_.size() || master_ < 0) {
        if (woken_ && out_pos_ >= out_.size()) done_sending_ = true;
        return;
    }
    qsizetype due = out_.size();
    // The extra byte starts the stream at once: at 1000 bytes a second, 10 ms after waking, 11
    // bytes are due.
    if (o_.send_rate > 0)
        due = std::min(due, qsizetype(seconds_since(woken_at_, now) * o_.send_rate) + 1);
    // Both send no more than hang_up_after bytes; Stall then keeps the line open.
    if (o_.misbehaviour == Misbehaviour::HangUp || o_.misbehaviour == Misbehaviour::Stall)
        due = std::min<qsizetype>(due, o_.hang_up_after);
    if (due > out_pos_) {
        const ssize_t n = ::write(master_, out_.constData() + out_pos_, size_t(due - out_pos_));
        // The line may take only part of the bytes, and the rest is tried again in the next turn.
        if (n > 0) out_pos_ += n;
    }
    if (o_.misbehaviour == Misbehaviour::HangUp && out_pos_ >= o_.hang_up_after) {
        // Hang up once the program has read what was sent: closing the line drops the bytes
        // still waiting on the program's side (and for a moment after a write the line does
        // not count them yet).
        if (!done_sending_) sent_all_at_ = now;
        done_sending_ = true;
        int unread = 0;
        if (seconds_since(sent_all_at_, now) >= kSettleSecs &&
            ::ioctl(slave_, FIONREAD, &unread) == 0 && unread == 0)
            hang_up();
    }
}

void SimRadio::hang_up() {
    ::close(master_);
    // The -1 ends the loop in run() and keeps the destructor from closing the descriptor twice.
    master_ = -1;
    if (slave_ >= 0) ::close(slave_);
    slave_ = -1;
}

// Frames are cut by size alone, without looking for the next mark, so one lost byte shifts all
// that follow. With 3-byte records and the xor byte a frame is 7 bytes: 25 bytes hold the 5-byte
// command, two frames and 6 trailing bytes.
SeenUpload parse_upload(const QByteArray& bytes, int record_size, bool with_xor) {
    constexpr int kCommandSize = 5;
    SeenUpload seen;
    seen.command = bytes.first(std::min<qsizetype>(kCommandSize, bytes.size()));
    const int frame_size = 1 + record_size + 2 + (with_xor ? 1 : 0);
    qsizetype pos = seen.command.size();
    for (int n = 1; pos + frame_size <= bytes.size(); ++n, pos += frame_size) {
        const QByteArray frame = bytes.sliced(pos, frame_size);
        const QByteArray record = frame.sliced(1, record_size);
        quint32 sum = 0;
        quint8 x = 0;
        for (char c : record) {
            sum += quint8(c);
            x ^= quint8(c);
        }
        const quint16 sent =
            quint16(quint8(frame[record_size + 1]) | (quint8(frame[record_size + 2]) << 8));
        bool good = frame[0] == kMark && sent == quint16(sum);
        if (with_xor) good = good && quint8(frame[record_size + 3]) == x;
        if (!good) seen.bad_frames << n;
        // A bad frame's record is kept too, so frame n is always at index n - 1.
        seen.records.push_back(record);
    }
    seen.trailing = int(bytes.size() - pos);
    return seen;
}
