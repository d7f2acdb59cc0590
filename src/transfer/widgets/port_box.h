// The port choice of the transfer window and the priority dialog: the system's serial ports,
// and a device path the user may type in.
#pragma once

#include "core/namespaces.h"

#include <QComboBox>

namespace qurel::transfer {

struct ComSettings;

class PortBox final : public QComboBox {
    Q_OBJECT
public:
    // With a first entry "select" that chooses no port, or without one.
    PortBox(bool with_select, QWidget* parent = nullptr);

    // The chosen device path; empty for "select" or an empty text.
    QString device() const;
    // Chooses a device path, listed or not.
    void set_device(const QString& path);

    // Selects what stored settings name: their device path when there is one, else the list
    // position (kept inside the list); with_select lists and a position of 0 choose "select".
    void restore(const ComSettings& stored);
    // The settings of the current choice.
    ComSettings current() const;

private:
    bool with_select_;
};

} // namespace qurel::transfer
