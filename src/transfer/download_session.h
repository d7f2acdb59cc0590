// Reading a PSR-100/WS1010 radio: open the port, wake the radio, gather what it sends and
// check it; only a complete stream whose every frame checks out gives an image.
#pragma once

#include "core/namespaces.h"
#include "image/gre100_layout.h"
#include "transfer/frames.h"
#include "transfer/transfer_session.h"

#include <optional>

namespace qurel::transfer {

struct Variant100;

class DownloadSession final : public TransferSession {
    Q_OBJECT
public:
    DownloadSession(SerialLink& link, TransferTiming timing, QObject* parent = nullptr);

    // Starts reading the radio variant (0 to 6) through the device; false when a run is going
    // already or the variant is unknown.
    bool start(const QString& device, int variant);

    // The image of the last good download (records 1 to n filled, the rest empty).
    const std::optional<Gre100Image>& image() const { return image_; }
    // The bytes received so far in this run.
    qsizetype received() const { return stream_.size(); }

    // Progress maximum of a download.
    static constexpr int kProgressMax = 4200;

private:
    // Ends the run when the user asked it to stop; true then.
    bool stopped();
    void wake(int index);
    void poll();
    void gather();
    void settle();
    // Checks the stream and ends the run; all_arrived once the line has gone quiet.
    void judge(bool all_arrived);
    void write_debug();

    const Variant100* variant_ = nullptr;
    QByteArray stream_;
    qsizetype polled_size_ = 0; // the count the last poll saw
    bool listening_ = false;    // the first wake-up byte has gone: what arrives is the radio's
    bool woken_ = false;        // every wake-up byte has gone
    bool settling_ = false;
    double woken_at_ = 0;
    QTimer poll_timer_;
    std::optional<Gre100Image> image_;
};

} // namespace qurel::transfer
