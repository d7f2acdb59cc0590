// The easy fill window "Easy Fill Current Bank:": the channel range, start, step and stop,
// the boxes of the fields the model's grids have, and Apply, Ok, Cancel and Select All.
#pragma once

#include "core/namespaces.h"
#include "tools/channeltools/easy_fill.h"

#include <QDialog>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

struct ChannelRange;

extern const QString kEasyFillCaption;

class EasyFillWindow : public QDialog {
    Q_OBJECT
public:
    // The flag boxes by their index (0 Attenuator, 1 Frequency, 2 Alpha Tag, 3 Delay On,
    // 4 LockOut, 5 RF Amplifier, 8 PL/DPL, 11 Mode).
    enum FlagBox {
        ef_attenuator = 0,
        ef_frequency = 1,
        ef_tag = 2,
        ef_delay = 3,
        ef_lockout = 4,
        ef_amplifier = 5,
        ef_tone = 8,
        ef_mode = 11
    };

    explicit EasyFillWindow(Document& doc, QWidget* parent = nullptr);

    QLineEdit* from_box() const { return from_; }
    QLineEdit* to_box() const { return to_; }
    QLineEdit* start_box() const { return start_; }
    QComboBox* step_list() const { return step_; }
    QLineEdit* stop_box() const { return stop_; }
    QCheckBox* stop_check() const { return stop_on_; }
    QCheckBox* flag(FlagBox box) const { return ef_.at(box); }
    QComboBox* value_list(FlagBox box) const { return ec_.at(box); }
    QLineEdit* tag_box() const { return tag_; }
    QComboBox* tone_list() const { return ctc_; }
    QPushButton* apply_button() const { return apply_; }
    QPushButton* ok_button() const { return ok_; }
    QPushButton* cancel_button() const { return cancel_; }
    QPushButton* select_all_button() const { return select_all_; }
    QPushButton* default_button() const { return default_; }
    QPushButton* all_channels_button() const { return all_; }

    // Runs the fill with the window's values ("Apply").
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void adapt_to_model();
    void set_range(const ChannelRange& range);
    void select_all();
    EasyFillForm form() const;
    void show_corrected(const EasyFillForm& f);

    Document& doc_;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* start_ = nullptr;
    QComboBox* step_ = nullptr;
    QCheckBox* stop_on_ = nullptr;
    QLineEdit* stop_ = nullptr;
    std::map<int, QCheckBox*> ef_;
    std::map<int, QComboBox*> ec_;
    QLineEdit* tag_ = nullptr;
    QLabel* tag_count_ = nullptr;
    QCheckBox* series_ = nullptr;
    QCheckBox* freq_tag_ = nullptr;
    QComboBox* ctc_ = nullptr;
    QCheckBox* auto_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* select_all_ = nullptr;
    QPushButton* default_ = nullptr;
    QPushButton* all_ = nullptr;
};

// Options > "Easy Fill Channels": the window over the document, modal.
void show_easy_fill(QWidget* parent, Document& doc);

} // namespace qurel::tools
