// A validator that holds a text box to what its key filter accepts, typed and pasted alike,
// and the helpers the channel-tool windows share to build their boxes and buttons.
#pragma once

#include "core/namespaces.h"
#include "core/widgets/quiet_text.h"

#include <QFont>
#include <QValidator>

class QLineEdit;
class QPushButton;
class QWidget;

namespace qurel::tools {

class KeyValidator : public QValidator {
public:
    using Accepts = bool (*)(int key);
    KeyValidator(Accepts accepts, QObject* parent) : QValidator(parent), accepts_(accepts) {}
    State validate(QString& input, int& pos) const override;

private:
    Accepts accepts_;
};

// The filters of the boxes: names and tags, channel numbers, frequencies and signed numbers.
QLineEdit* name_box(QWidget* parent, int max_length);
QLineEdit* digits_box(QWidget* parent, int max_length);
QLineEdit* freq_box(QWidget* parent, int max_length = 32767);

// The pastel button colours of the dialogs.
inline constexpr unsigned kOkColor = 0xC0FFC0;     // light green
inline constexpr unsigned kCancelColor = 0xFFC0C0; // light red
inline constexpr unsigned kApplyColor = 0xC0FFFF;  // light cyan

QPushButton* coloured_button(const QString& caption, unsigned rgb, QWidget* parent);

// The font of a name box: `family` where the system has it, its fixed-pitch font otherwise.
QFont fixed_pitch_font(const QString& family, double points);

} // namespace qurel::tools
