// TrunkBankPanels: one bank's bank strip, talkgroup sub-bank panel and trunk-system panel
// of the trunk families (load_controls), showing and editing the bank's TrunkPanel values.
#pragma once

#include "core/namespaces.h"

#include <QObject>
#include <array>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qurel::document {
class Document;
struct TrunkPanel;
} // namespace qurel::document

namespace qurel::mainwin {

class BankNameBox;
class FilteredEdit;

class TrunkBankPanels : public QObject {
    Q_OBJECT
public:
    // Builds bank b's three containers for the current model; they start hidden and are
    // placed by the caller (the page switch shows them).
    TrunkBankPanels(Document& doc, int bank, QWidget* parent);

    QWidget* strip() const { return convset_; }
    QWidget* sub_banks() const { return subpic_; }
    QWidget* trunk_system() const { return sset_; }
    BankNameBox& name_box() const { return *name_; }
    int bank() const { return bank_; }

    // The controls show the bank's values again (after apply_trunks, New or a load).
    void refresh();

    // Type list or closed box changed: the status bar and tree follow.
    std::function<void()> on_type_changed;
    // "Close": the current bank's frequency page.
    std::function<void()> on_close;

    // Controls, for the window and the tests.
    QComboBox* cmb_type = nullptr;
    QCheckBox* chk_enabled = nullptr;
    QCheckBox* chk_closed = nullptr;
    std::array<QCheckBox*, 5> chk_sb{};
    FilteredEdit* txt_idd = nullptr;
    QPushButton* all_on = nullptr;
    QPushButton* all_off = nullptr;
    QGroupBox* frm_800 = nullptr;
    QGroupBox* frm_uhf = nullptr;
    QGroupBox* frm_eda = nullptr;
    QGroupBox* frm_fleet = nullptr;
    QGroupBox* frm_3600 = nullptr;
    QGroupBox* frm_9600 = nullptr;
    QGroupBox* frm_set = nullptr;
    std::array<QRadioButton*, 3> opt_splint{};
    std::array<QRadioButton*, 4> opt_3600{};
    std::array<QRadioButton*, 3> opt_9600{};
    std::array<FilteredEdit*, 3> txt_fr{};
    std::array<FilteredEdit*, 3> txt_off{};
    std::array<QComboBox*, 3> cm_step{};
    QComboBox* cm_afs = nullptr;
    std::array<QComboBox*, 8> cm_b{};
    QCheckBox* chk_stat = nullptr;
    QCheckBox* chk_eot = nullptr;
    QCheckBox* chk_cc = nullptr;
    QCheckBox* chk_ids = nullptr;
    QPushButton* cmd_closetr = nullptr;
    QPushButton* cmd_custtab = nullptr;

private:
    TrunkPanel& values() const;
    void changed();
    void build_strip();
    void build_sub_banks();
    void build_trunk_frames();
    void build_plan_rows();
    void build_fleet_map();
    void edit_multi_tables();
    void bind_check(QCheckBox* box, qint16 TrunkPanel::*field);
    template <size_t N>
    void bind_options(const std::array<QRadioButton*, N>& options, qint16 TrunkPanel::*field);

    Document& doc_;
    int bank_;
    QWidget* convset_;
    QWidget* subpic_;
    QWidget* sset_;
    BankNameBox* name_ = nullptr;
    QWidget* frm_ts_ = nullptr;
    bool refreshing_ = false;
};

} // namespace qurel::mainwin
