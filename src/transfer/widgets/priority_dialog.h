// The receiver priority dialog: reads and writes the priority setting, bank, channel and
// interval of a receiver driven by text commands.
#pragma once

#include "core/namespaces.h"
#include "core/settings/writes.h"
#include "transfer/priority_protocol.h"
#include "transfer/transfer_timing.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace qurel::transfer {

class PortBox;
class SerialLink;

class PriorityDialog final : public QDialog {
    Q_OBJECT
public:
    explicit PriorityDialog(QWidget* parent = nullptr,
                            TransferTiming timing = default_transfer_timing());
    ~PriorityDialog() override;

    // The values the controls show, and showing values.
    PrioritySettings settings() const;
    void show_settings(const PrioritySettings& s);

    // "Read from DV1" and "Write To DV1".
    void read_from_receiver();
    void write_to_receiver();
    bool busy() const;

    PortBox* port_box() const { return port_box_; }

public slots:
    void done(int result) override;

private:
    void run(QList<TimedCommand> commands, bool reading);

    TransferTiming timing_;
    std::unique_ptr<SerialLink> link_;
    PriorityExchange* exchange_ = nullptr;
    bool reading_ = false;
    bool closed_ = false;
    // The port the close stores, held once the dialog shows the stored one.
    SettingsWrites vc_writes_;

    QCheckBox* enabled_ = nullptr;
    QComboBox* bank_ = nullptr;
    QComboBox* channel_ = nullptr;
    QComboBox* interval_ = nullptr;
    PortBox* port_box_ = nullptr;
};

// Shows the dialog modally (Setup > "Priority", Scanner > "Priority Settings").
void show_priority_dialog(QWidget* parent);

} // namespace qurel::transfer
