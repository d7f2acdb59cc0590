/*
 * Shows a receiver's priority settings and exchanges them over a serial port. Both buttons lead to
 * run(), which notes the direction in reading_, sets the wait cursor and starts the one
 * PriorityExchange. Its finished signal takes the cursor back, then reports a failure or, after a
 * read, puts the answer into the controls. Closing goes through done(), which drops a running
 * exchange and stores the port choice.
 */
#include "transfer/widgets/priority_dialog.h"

#include "core/services.h"
#include "core/widgets/window_settled.h"
#include "transfer/port_choice.h"
#include "transfer/serial_link.h"
#include "transfer/widgets/port_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qurel::transfer {

namespace {

constexpr int kDefaultInterval = 5;

QComboBox* number_list(int first, int last, const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (int n = first; n <= last; ++n)
        box->addItem(QString::number(n));
    return box;
}

} // namespace

// The write function reaches port_box_ through this and is only stored here: the box does not
// exist until the body creates it, so no write may run before that.
PriorityDialog::PriorityDialog(QWidget* parent, TransferTiming timing)
    : QDialog(parent), timing_(timing), link_(make_link()),
      vc_writes_([this] { write_vc_settings(port_box_->current()); }) {
    setWindowTitle(QStringLiteral("Priority Channel Settings:"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    auto* frame = new QGroupBox(this);
    enabled_ = new QCheckBox(QStringLiteral("Priority Enabled"), frame);
    enabled_->setObjectName(QStringLiteral("Check2"));
    // Bank and channel lists begin at 0, so a row's index is its value. The interval list begins
    // at 1, so settings() adds 1 to the index and show_settings() takes it off again.
    bank_ = number_list(0, kPriorityBanks - 1, "Combo1", frame);
    channel_ = number_list(0, kPriorityChannels - 1, "Combo2", frame);
    interval_ = number_list(1, kPriorityIntervalMax, "Combo3", frame);
    auto* interval_row = new QHBoxLayout;
    interval_row->addWidget(interval_);
    interval_row->addWidget(new QLabel(QStringLiteral("Seconds"), frame));
    auto* form = new QFormLayout(frame);
    form->addRow(enabled_);
    form->addRow(QStringLiteral("Bank:"), bank_);
    form->addRow(QStringLiteral("Channel:"), channel_);
    form->addRow(QStringLiteral("Interval: "), interval_row);

    port_box_ = new PortBox(false, this);
    port_box_->setObjectName(QStringLiteral("Combo4"));
    auto* port_row = new QHBoxLayout;
    port_row->addWidget(new QLabel(QStringLiteral("USB:"), this));
    port_row->addWidget(port_box_, 1);

    auto* read = new QPushButton(QStringLiteral("Read from DV1"), this);
    read->setObjectName(QStringLiteral("Command1_0"));
    auto* write = new QPushButton(QStringLiteral("Write To DV1"), this);
    write->setObjectName(QStringLiteral("Command1_1"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Command2"));
    connect(read, &QPushButton::clicked, this, &PriorityDialog::read_from_receiver);
    connect(write, &QPushButton::clicked, this, &PriorityDialog::write_to_receiver);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(read);
    buttons->addWidget(write);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(port_row);
    layout->addLayout(buttons);

    show_settings(PrioritySettings{});
    port_box_->restore(read_vc_settings());
    // Follows restore(), so that the stored port is already showing when the hold is set up.
    hold_once_settled(*this, vc_writes_);

    exchange_ = new PriorityExchange(*link_, timing_, this);
    connect(exchange_, &TransferSession::finished, this, [this](bool ok, const QString& message) {
        QApplication::restoreOverrideCursor();
        if (!ok) {
            beep();
            prompter().message(message);
            return;
        }
        // A finished write has no values to show; the controls already hold what was sent.
        if (!reading_) return;
        // The answer is read into a copy of the shown values, so a field that the answer does not
        // set stays as it is on screen.
        PrioritySettings s = settings();
        read_priority_answer(exchange_->answer(), s);
        show_settings(s);
    });
}

// The exchange refers to *link_. Left to QObject's child cleanup, it would be deleted only after
// the member link_ had already been destroyed.
PriorityDialog::~PriorityDialog() { delete exchange_; }

PrioritySettings PriorityDialog::settings() const {
    return {enabled_->isChecked(), bank_->currentIndex(), channel_->currentIndex(),
            interval_->currentIndex() + 1};
}

void PriorityDialog::show_settings(const PrioritySettings& s) {
    enabled_->setChecked(s.enabled);
    bank_->setCurrentIndex(s.bank);
    channel_->setCurrentIndex(s.channel);
    // An interval below 1 has no row and is shown as 5 seconds: 0 becomes 5, which is row 4.
    interval_->setCurrentIndex((s.interval >= 1 ? s.interval : kDefaultInterval) - 1);
}

bool PriorityDialog::busy() const { return exchange_->running(); }

void PriorityDialog::read_from_receiver() { run(priority_read_commands(), true); }

void PriorityDialog::write_to_receiver() { run(priority_write_commands(settings()), false); }

void PriorityDialog::run(QList<TimedCommand> commands, bool reading) {
    if (exchange_->running()) return; // one exchange at a time on the port
    reading_ = reading;
    // The direction and the cursor are set before start(), because a run that fails at once may
    // emit finished from inside that call, and the handler uses both.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    exchange_->start(port_box_->device(), std::move(commands));
}

void PriorityDialog::done(int result) {
    // The closing work is done once, even if done() is called again.
    if (!closed_) {
        closed_ = true;
        // abort() ends the run without emitting finished, so the handler that normally restores
        // the cursor will not run. The check has to come before abort(), which clears the running
        // state.
        if (exchange_->running()) QApplication::restoreOverrideCursor();
        exchange_->abort();
        vc_writes_.write();
    }
    QDialog::done(result);
}

void show_priority_dialog(QWidget* parent) {
    PriorityDialog dialog(parent);
    dialog.exec();
}

} // namespace qurel::transfer
