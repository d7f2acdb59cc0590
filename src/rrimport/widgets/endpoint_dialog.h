// The "DataBase Location" dialog: the service's own endpoint or a local server's address.
#pragma once

#include "core/namespaces.h"
#include "rrimport/endpoint_choice.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qurel::rrimport {

class EndpointDialog : public QDialog {
    Q_OBJECT
public:
    explicit EndpointDialog(QWidget* parent = nullptr);

    const EndpointChoice& choice() const { return choice_; }

signals:
    // Save stored a new endpoint: the import window resets and reconnects.
    void saved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_choice();
    void save();

    EndpointChoice choice_;
    QRadioButton* remote_ = nullptr;
    QRadioButton* local_ = nullptr;
    QLineEdit* local_txt_ = nullptr;
    QPushButton* save_btn_ = nullptr;
};

} // namespace qurel::rrimport
