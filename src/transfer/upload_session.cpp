/*
 * Builds upload plans from memory images and sends them frame by frame over the serial link.
 * start() opens the port, send_command() follows after the settle wait, and send_frame() then
 * schedules itself until the frames run out or a stop is asked for. Both ways out pass through
 * finish_when_drained(), which holds back the report until the output queue is empty. Meanwhile
 * on_written() turns the link's byte counts into progress in whole frames.
 */
#include "transfer/upload_session.h"

#include "image/gre100_layout.h"
#include "transfer/frames.h"
#include "transfer/radio_variants.h"

#include <QStringList>

namespace qurel::transfer {

namespace {

// How often the end of an upload looks whether the queued bytes have left (milliseconds).
constexpr int kDrainPollMs = 10;

QString stopped_text(int record, int total) {
    return QStringLiteral("Upload stopped after record %1 of %2. The scanner's memory is "
                          "incomplete: upload again before using it.")
        .arg(record)
        .arg(total);
}

} // namespace

PlanOrRefusal plan_upload100(const Gre100Image& image, int variant) {
    const Variant100* v = variant100(variant);
    if (!v) return {std::nullopt, QStringLiteral("Unknown radio model %1.").arg(variant)};
    UploadPlan plan;
    plan.baud = kBaud4800;
    plan.start_command = v->start_command;
    plan.frame_wait = kFrameWait;
    return plan_records(std::move(plan), image, kGre100FirstRecord, v->upload_records,
                        kGre100RecordSize, &build_frame100);
}

PlanOrRefusal plan_records(UploadPlan plan, const RecordImage& image, int first, int last, int size,
                           QByteArray (*frame)(QByteArrayView)) {
    // The loop goes on past a record of the wrong length so that the refusal can name them all,
    // for example "3, 7". The frame function is therefore called with such records too, but their
    // frames are dropped with the plan.
    QStringList wrong;
    for (int r = first; r <= last; ++r) {
        const QByteArray& record = image.record(r);
        if (record.size() != size) wrong << QString::number(r);
        plan.frames.push_back(frame(record));
    }
    if (!wrong.isEmpty())
        return {std::nullopt,
                QStringLiteral("The memory image is damaged: record %1 is not %2 bytes long. "
                               "Nothing was sent.")
                    .arg(wrong.join(QStringLiteral(", ")))
                    .arg(size)};
    return {std::move(plan), QString()};
}

bool UploadSession::start(const QString& device, UploadPlan plan) {
    if (!begin()) return false;
    plan_ = std::move(plan);
    handed_ = written_ = 0;
    frames_sent_ = frames_written_ = 0;
    // The same session can be started again. Without this, each further run would add another
    // connection, and on_written() would count the same bytes more than once.
    disconnect(&link_, nullptr, this, nullptr);
    connect(&link_, &SerialLink::written, this, &UploadSession::on_written);
    connect(&link_, &SerialLink::lost, this, [this] {
        end(false, QStringLiteral("The connection to the scanner was lost after record %1 of "
                                  "%2. The scanner's memory is incomplete: upload again.")
                       .arg(frames_written_)
                       .arg(plan_.frames.size()));
    });
    emit log(QStringLiteral("Start upload"));
    emit log(QStringLiteral("com:") + device);
    const OpenResult opened = link_.open(device, plan_.baud);
    // The result true means that this call began a run, not that the port opened. A failed open is
    // reported through finished, which is emitted before start() returns.
    if (!opened.ok()) {
        end(false,
            QStringLiteral("Communication error, check USB port selection\n") + opened.explanation);
        return true;
    }
    emit progress(0, int(plan_.frames.size()));
    emit status(QStringLiteral("Waiting for the scanner"));
    after(plan_.settle_wait, [this] { send_command(); });
    return true;
}

void UploadSession::send_command() {
    // A stop during the settle wait ends the run before the start command goes out, hence record 0
    // in the message.
    if (stop_requested_) return end(false, stopped_text(0, int(plan_.frames.size())));
    note_failure(frame_log_.open(plan_.frame_log));
    if (!plan_.start_command.isEmpty()) {
        link_.write(plan_.start_command);
        link_.flush();
        handed_ += plan_.start_command.size();
    }
    after(plan_.command_wait, [this] { send_frame(0); });
}

void UploadSession::send_frame(int index) {
    const int total = int(plan_.frames.size());
    if (stop_requested_) {
        // Counts the frames queued, not those already written: the queue is still emptied before
        // the run ends, so these frames do leave. A lost link reports frames_written_ instead, as
        // its queue can no longer be emptied.
        const int sent = frames_sent_;
        return finish_when_drained(false, stopped_text(sent, total));
    }
    if (index >= total) return finish_when_drained(true, plan_.complete_message);
    const QByteArray& frame = plan_.frames[size_t(index)];
    if (debug_) frame_log_.add(frame);
    if (!link_.write(frame)) return; // a lost link ends the run through its signal
    // The frame leaves now, not when the event loop next runs: a window that stalls before
    // then would otherwise send it together with the next one.
    link_.flush();
    handed_ += frame.size();
    frames_sent_ = index + 1;
    emit status(QStringLiteral("Sending record %1 of %2").arg(index + 1).arg(total));
    // Measured from the frame's leaving: a late frame never brings the next one closer to it.
    after(plan_.frame_wait, [this, index] { send_frame(index + 1); });
}

void UploadSession::finish_when_drained(bool complete, const QString& message) {
    // Looks again every 10 ms, unscaled, through the event loop instead of blocking. The lambda
    // holds its own copy of the message, because the caller's string may be gone by the next look.
    if (link_.pending_output() > 0)
        return after_ms(kDrainPollMs,
                        [this, complete, message] { finish_when_drained(complete, message); });
    link_.drain();
    end(complete, message);
}

void UploadSession::on_end() { note_failure(frame_log_.close()); }

void UploadSession::note_failure(const FileWrite& write) {
    if (!write.ok) emit log(QStringLiteral("frame log not written: ") + write.error);
}

void UploadSession::on_written(qint64 bytes) {
    written_ += bytes;
    // Bytes are counted from the start command on, so its length comes off first. With a command
    // of 1 byte and frames of 35, 80 written bytes leave 79: two frames are complete and 9 bytes
    // belong to the third. While the command itself is still leaving, the rest is not above zero
    // and no frame counts.
    qint64 left = written_ - plan_.start_command.size();
    int frames = 0;
    for (const QByteArray& f : plan_.frames) {
        if (left < f.size()) break;
        left -= f.size();
        ++frames;
    }
    if (frames == frames_written_) return;
    frames_written_ = frames;
    emit progress(frames, int(plan_.frames.size()));
}

} // namespace qurel::transfer
