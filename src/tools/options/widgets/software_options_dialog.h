// The software options dialog "Software Setup:": the data folder, the file opened at
// start-up and the per-model extras; "Ok" writes them into the program options in memory.
#pragma once

#include "core/namespaces.h"
#include "tools/options/soft_options.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace qurel::tools {

extern const QString kSoftwareOptionsCaption;

class SoftwareOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // data_folder is what "Default" and a cancelled folder chooser fall back on.
    explicit SoftwareOptionsDialog(const QString& data_folder, QWidget* parent = nullptr);

    QCheckBox* use_folder_box() const { return use_folder_; }
    QLabel* folder_box() const { return folder_; }
    QPushButton* folder_button() const { return choose_folder_; }
    QPushButton* default_button() const { return default_; }
    QCheckBox* autoload_box() const { return autoload_; }
    QLabel* file_box() const { return file_; }
    QPushButton* file_button() const { return choose_file_; }
    QPushButton* clear_button() const { return clear_; }
    QCheckBox* ar6000_box() const { return ar6000_; }
    QCheckBox* airband_box() const { return airband_; }
    QCheckBox* gps_box() const { return gps_; }
    QComboBox* service_list() const { return service_; }
    QPushButton* ok_button() const { return ok_; }
    QPushButton* cancel_button() const { return cancel_; }

private:
    void build(const SoftLayout& layout);
    void load(const SoftValues& values);
    SoftValues chosen() const;
    void choose_folder();
    void choose_file();
    void store();

    QString data_folder_;
    int region_ = -1;
    QCheckBox* use_folder_ = nullptr;
    QLabel* folder_ = nullptr;
    QPushButton* choose_folder_ = nullptr;
    QPushButton* default_ = nullptr;
    QCheckBox* autoload_ = nullptr;
    QLabel* file_ = nullptr;
    QPushButton* choose_file_ = nullptr;
    QPushButton* clear_ = nullptr;
    QCheckBox* ar6000_ = nullptr;
    QCheckBox* airband_ = nullptr;
    QCheckBox* gps_ = nullptr;
    QComboBox* service_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The Setup menu's "Software Options": shows the dialog modally.
void show_software_options(const QString& data_folder, QWidget* parent);

} // namespace qurel::tools
