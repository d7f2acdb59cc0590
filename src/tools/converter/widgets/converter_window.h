// The number converter "DEC HEX converter": a decimal row and a hexadecimal row that convert
// as the user types; Enter, the arrow buttons, "Copy" and a double-click copy a result.
#pragma once

#include "core/namespaces.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace qurel::tools {

extern const QString kConverterCaption;

class ConverterWindow : public QWidget {
    Q_OBJECT
public:
    explicit ConverterWindow(QWidget* parent = nullptr);

    QLineEdit* decimal_input() const { return dec_in_; }
    QLineEdit* hex_result() const { return hex_out_; }
    QLineEdit* hex_input() const { return hex_in_; }
    QLineEdit* decimal_result() const { return dec_out_; }
    QPushButton* to_hex_button() const { return to_hex_; }
    QPushButton* to_decimal_button() const { return to_dec_; }
    QPushButton* copy_button(int row) const { return row == 0 ? copy_hex_ : copy_dec_; }
    QPushButton* close_button() const { return close_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void convert_decimal();
    void convert_hex();

    QLineEdit* dec_in_ = nullptr;
    QLineEdit* hex_out_ = nullptr;
    QLineEdit* hex_in_ = nullptr;
    QLineEdit* dec_out_ = nullptr;
    QPushButton* to_hex_ = nullptr;
    QPushButton* to_dec_ = nullptr;
    QPushButton* copy_hex_ = nullptr;
    QPushButton* copy_dec_ = nullptr;
    QPushButton* close_ = nullptr;
};

// The Tools menu's "DEC HEX Converter": shows the one converter window (made on first use,
// raised when already open) above the given main window, without blocking it.
ConverterWindow* show_converter(QWidget* main_window);

} // namespace qurel::tools
