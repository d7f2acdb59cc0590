// Sending a built memory image: open the port, the variant's start command, then one frame a
// record at the radio's pace, and "complete" only once every byte has left the port.
#pragma once

#include "core/namespaces.h"
#include "transfer/debug_files.h"
#include "transfer/transfer_session.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <vector>

namespace qurel::image {
class Gre100Image;
class RecordImage;
} // namespace qurel::image

namespace qurel::transfer {

inline const QString kUploadComplete =
    QStringLiteral("Upload is complete, please remove USB cable from scanner.");

// What one upload sends.
struct UploadPlan {
    qint32 baud = 0;
    QByteArray start_command;
    std::vector<QByteArray> frames;     // frame i is record i + 1
    double frame_wait = 0;              // seconds from one frame to the next
    double settle_wait = kSettleWait;   // after opening the port
    double command_wait = kCommandWait; // after the start command
    QString complete_message = kUploadComplete;
    QString frame_log; // the frame log's file name; empty: none
};

// The plan for a PSR-100/WS1010 variant (0 to 6): its start command and the frames of records
// 1 to 110, 116 or 117. A record that is not 32 bytes long refuses the whole upload: the
// message names the records and nothing is sent.
struct PlanOrRefusal {
    std::optional<UploadPlan> plan;
    QString refusal;
};
PlanOrRefusal plan_upload100(const Gre100Image& image, int variant);

// The plan with the frames of records first to last added; a record that is not `size` bytes
// long refuses the whole upload, naming the records.
PlanOrRefusal plan_records(UploadPlan plan, const RecordImage& image, int first, int last, int size,
                           QByteArray (*frame)(QByteArrayView));

class UploadSession final : public TransferSession {
    Q_OBJECT
public:
    using TransferSession::TransferSession;

    // Starts sending the plan through the device; false when a run is going already.
    bool start(const QString& device, UploadPlan plan);

    // Frames whose every byte has been handed to the line.
    int frames_written() const { return frames_written_; }

private:
    void send_command();
    void send_frame(int index);
    void finish_when_drained(bool complete, const QString& message);
    void on_written(qint64 bytes);
    void on_end() override;
    void note_failure(const FileWrite& write);

    UploadPlan plan_;
    FrameLog frame_log_;
    qint64 handed_ = 0;  // bytes given to the link
    qint64 written_ = 0; // bytes the link has handed to the line
    int frames_sent_ = 0;
    int frames_written_ = 0;
};

} // namespace qurel::transfer
