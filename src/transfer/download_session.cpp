#include "transfer/download_session.h"

#include "transfer/debug_files.h"
#include "transfer/radio_variants.h"

namespace qurel::transfer {

DownloadSession::DownloadSession(SerialLink& link, TransferTiming timing, QObject* parent)
    : TransferSession(link, timing, parent) {
    connect(this, &TransferSession::finished, &poll_timer_, &QTimer::stop);
    connect(&poll_timer_, &QTimer::timeout, this, &DownloadSession::poll);
}

bool DownloadSession::start(const QString& device, int variant) {
    const Variant100* v = variant100(variant);
    if (!v || !begin()) return false;
    variant_ = v;
    stream_.clear();
    polled_size_ = 0;
    listening_ = woken_ = settling_ = false;
    image_.reset();
    disconnect(&link_, nullptr, this, nullptr);
    connect(&link_, &SerialLink::received, this, &DownloadSession::gather);
    connect(&link_, &SerialLink::lost, this, [this] {
        write_debug();
        end(false, QStringLiteral("The connection to the scanner was lost after %1 bytes. "
                                  "Nothing was changed.")
                       .arg(stream_.size()));
    });
    emit log(QStringLiteral("Start download"));
    emit log(QStringLiteral("radio id:%1").arg(variant));
    emit log(QStringLiteral("com:") + device);
    const OpenResult opened = link_.open(device, kBaud4800);
    if (!opened.ok()) {
        emit log(QStringLiteral("cominit #1 NOT ok"));
        end(false,
            QStringLiteral("Communication error, check USB port selection\n") + opened.explanation);
        return true;
    }
    link_.take_all(); // what was waiting before the radio was woken is not the radio's memory
    emit progress(0, kProgressMax);
    emit status(QStringLiteral("Waking the scanner"));
    after(kSettleWait, [this] { wake(0); });
    return true;
}

bool DownloadSession::stopped() {
    if (!stop_requested_) return false;
    end(false, QStringLiteral("Download stopped. Nothing was changed."));
    return true;
}

void DownloadSession::wake(int index) {
    if (stopped()) return;
    if (index == 0) {
        emit log(QStringLiteral("cominit #1 ok"));
        link_.take_all();  // what came before the wake-up is not the radio's answer
        listening_ = true; // a radio may answer the first wake-up byte at once
    }
    link_.write(variant_->wake.sliced(index, 1));
    link_.flush(); // the wait to the next byte counts from this one's leaving
    if (index + 1 < variant_->wake.size())
        return after(kFrameWait, [this, index] { wake(index + 1); });
    woken_ = true;
    woken_at_ = clock_.elapsed();
    emit log(QStringLiteral("cominit #2 ok"));
    emit status(QStringLiteral("Receiving"));
    poll_timer_.start(timing_.ms(kPollInterval));
    gather(); // what arrived during the wake-up may be all there is
}

void DownloadSession::gather() {
    if (!running()) return;
    const QByteArray bytes = link_.take_all();
    if (!listening_) return; // what came before the wake-up is no memory image
    stream_ += bytes;
    emit progress(int(std::min<qsizetype>(stream_.size(), kProgressMax)), kProgressMax);
    if (!woken_) return; // the count is weighed once the wake-up is through
    const qsizetype full = variant_->lead_in + qsizetype(variant_->frames_max) * kFrameSize100;
    if (stream_.size() > full + kFrameSize100)
        judge(false); // more than a radio sends: no need to wait for the rest
    else if (stream_.size() >= full)
        settle(); // everything has arrived: judge once the line has stayed quiet a moment
}

void DownloadSession::settle() {
    settling_ = true;
    after(kQuietAfterCount, [this] { judge(true); });
}

void DownloadSession::poll() {
    if (!running()) return poll_timer_.stop();
    if (stopped()) return;
    gather();
    if (!link_.check_line()) return; // the link's report has ended the run
    const bool quiet = stream_.size() == polled_size_;
    if (!quiet) emit log(QStringLiteral("buffer:%1").arg(stream_.size()));
    polled_size_ = stream_.size();
    if (settling_ || !quiet) return;
    if (stream_.isEmpty() && clock_.elapsed() - woken_at_ < timing_.ms(kSilenceTimeout)) return;
    judge(true); // a quiet line: the radio has sent all it will
}

void DownloadSession::write_debug() {
    if (!debug_) return;
    const FileWrite w = write_download_debug(stream_, variant_->ws1025);
    if (!w.ok) emit log(QStringLiteral("debug files not written: ") + w.error);
}

void DownloadSession::judge(bool all_arrived) {
    if (!running() || stopped()) return; // a Stop before the verdict wins
    write_debug();
    const StreamCheck check = check_download(stream_, *variant_);
    if (!check.good())
        return end(false, stream_failure_text(check, int(stream_.size()), variant_->frames_min,
                                              all_arrived));
    emit log(QStringLiteral("cominit #6 ok"));
    Gre100Image image;
    for (size_t i = 0; i < check.records.size(); ++i)
        image.set_record(int(i) + kGre100FirstRecord, check.records[i]);
    image_ = std::move(image);
    end(true, QString());
}

} // namespace qurel::transfer
