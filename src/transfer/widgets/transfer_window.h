// The modal transfer window: port and radio choice, the start button of its mode, Stop,
// progress; it runs one download or upload at a time and keeps the "com" settings.
#pragma once

#include "core/namespaces.h"
#include "core/settings/writes.h"
#include "image/gre100_layout.h"
#include "transfer/port_choice.h"
#include "transfer/transfer_timing.h"
#include "transfer/upload_session.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace qurel::image {
class Gre300Image;
class Gre97Image;
} // namespace qurel::image

namespace qurel::transfer {

class DownloadSession;
class PortBox;
class SerialLink;
class TransferSession;
class UploadSession;

// What an upload window sends: the built image, the radio it was built for and how many cells
// the validation refused before the build.
// A PSR-300 family source gives image300 (and image97 for the PRO-97/PRO-2055 choice) instead
// of image.
struct UploadSource {
    const Gre100Image* image = nullptr;
    qint16 built_for = 0;
    int refused_cells = 0;
    const Gre300Image* image300 = nullptr;
    const Gre97Image* image97 = nullptr;
};

class TransferWindow final : public QDialog {
    Q_OBJECT
public:
    enum class Mode {
        Download,
        Upload
    };

    TransferWindow(Mode mode, QWidget* parent = nullptr,
                   TransferTiming timing = default_transfer_timing());
    ~TransferWindow() override;

    // A PSR-300 family source shows that family's radio choice and "Turboload" instead of the
    // PSR-100 radio choice.
    void set_upload_source(const UploadSource& source);

    // The image of a good download, and the radio it came from.
    const std::optional<Gre100Image>& downloaded() const { return downloaded_; }
    int radio_id() const { return radio_id_; }

    // The click of the start button and of Stop.
    void start();
    void stop();

    PortBox* port_box() const { return port_box_; }
    QPushButton* start_button() const { return start_button_; }
    QProgressBar* progress_bar() const { return progress_; }
    QRadioButton* variant_button(int index) const;
    QRadioButton* variant300_button(int index) const;
    QCheckBox* turbo_box() const { return turbo_; }
    // The whole status text (the window may show it shortened).
    QString status_text() const;
    // The hidden "debug" box and the two arrows whose double-click shows it.
    QCheckBox* debug_box() const { return debug_; }
    QLabel* arrow(int index) const { return arrows_[size_t(index)]; }

    static const QString kInstallHint;

public slots:
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Lays out the controls; returns how much taller than designed the window is, to give the
    // status line room for its lines.
    int build_controls();
    void load_settings();
    ComSettings com_settings() const;
    void start_upload(const QString& device);
    void start_upload300(const QString& device);
    void run_plan(const QString& device, PlanOrRefusal plan);
    void start_download(const QString& device);
    void watch(TransferSession* session);
    void on_finished(bool ok, const QString& message);
    void tell(const QString& text);
    void set_status(const QString& text);
    void log(const QString& line);

    Mode mode_;
    TransferTiming timing_;
    std::unique_ptr<SerialLink> link_;
    UploadSession* upload_ = nullptr;
    DownloadSession* download_ = nullptr;
    UploadSource source_;
    std::optional<Gre100Image> downloaded_;
    int radio_id_ = 0;
    bool starting_ = false; // inside start(): an end now means the port did not open
    bool closed_ = false;
    // The port and the radio the close stores, held once the window shows the stored ones.
    SettingsWrites com_writes_{[this] { write_com_settings(com_settings()); }};

    PortBox* port_box_ = nullptr;
    QPushButton* start_button_ = nullptr;
    QPushButton* stop_button_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QCheckBox* debug_ = nullptr;
    std::array<QLabel*, 2> arrows_{};
    std::array<QRadioButton*, 7> variants_{};
    std::array<QRadioButton*, 5> variants300_{};
    int radio300_ = 0;
    QCheckBox* turbo_ = nullptr;
};

} // namespace qurel::transfer
