// A simulated radio at the other end of a pseudo-terminal pair, on its own thread: it reads
// and timestamps every byte the program sends, and answers as a download source, an upload
// sink or a priority receiver, optionally misbehaving.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

class SimRadio {
public:
    enum class Role {
        DownloadSource,
        UploadSink,
        PriorityReceiver
    };
    enum class Misbehaviour {
        None,
        Silence,
        Garbage,
        Short,
        Long,
        BadCheck,
        HangUp,
        Stall // stops sending after hang_up_after bytes, the line left up
    };

    struct Options {
        Role role = Role::UploadSink;
        Misbehaviour misbehaviour = Misbehaviour::None;
        // Download source: the bytes that wake it, the lead-in and the records it sends.
        QByteArray wake;
        int lead_in = 2;
        std::vector<QByteArray> records;
        int bad_frame = 1;     // BadCheck: this 1-based frame's sum is off by one
        int hang_up_after = 0; // HangUp, Stall: bytes sent (source) or received (sink) before it
        // Bytes per second the source sends and the sink reads; 0 for as fast as it can.
        double send_rate = 0;
        double read_rate = 0;
        // Priority receiver: the answer to each command line (without CR LF).
        QMap<QByteArray, QByteArray> answers;
    };

    explicit SimRadio(Options options);
    ~SimRadio();
    SimRadio(const SimRadio&) = delete;
    SimRadio& operator=(const SimRadio&) = delete;

    // The device the program opens.
    QString device() const { return device_; }
    bool ok() const { return master_ >= 0; }

    // Everything received so far, with the arrival time of every byte.
    QByteArray received() const;
    std::vector<std::chrono::steady_clock::time_point> arrival_times() const;
    // The command lines a priority receiver got, without their CR LF.
    QList<QByteArray> lines() const;
    // Whether the source has sent everything it meant to.
    bool done_sending() const { return done_sending_; }
    std::chrono::steady_clock::time_point woken_at() const;
    // Closes the radio's end of the line as a pulled cable does; returns once it is closed.
    void pull_cable();

    // The stream a download source sends for its options.
    static QByteArray source_stream(const Options& o);

private:
    void run();
    void take_input(std::chrono::steady_clock::time_point now);
    void answer_lines();
    void feed_output(std::chrono::steady_clock::time_point now);
    void hang_up();

    Options o_;
    int master_ = -1;
    int slave_ = -1; // held open so the line stays up between the program's opens
    QString device_;
    std::thread thread_;
    std::atomic<bool> quit_{false};
    std::atomic<bool> done_sending_{false};
    std::atomic<bool> pull_{false};    // the cable is to come out
    std::atomic<bool> stopped_{false}; // the radio's thread has ended (the line is closed)

    mutable std::mutex mutex_;
    QByteArray received_;
    std::vector<std::chrono::steady_clock::time_point> times_;
    QList<QByteArray> lines_;
    qsizetype line_start_ = 0;

    // Thread-only state.
    QByteArray out_;
    qsizetype out_pos_ = 0;
    bool woken_ = false;
    std::chrono::steady_clock::time_point woken_at_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point sent_all_at_;
    double read_budget_used_ = 0;
};

// An upload as the sink saw it: the start command, then frames of "U", the record, the sum low
// byte first and (68-byte frames) the exclusive or; every check is redone here.
struct SeenUpload {
    QByteArray command;
    std::vector<QByteArray> records;
    QList<int> bad_frames; // 1-based
    int trailing = 0;      // bytes after the last whole frame
};
SeenUpload parse_upload(const QByteArray& bytes, int record_size, bool with_xor);
