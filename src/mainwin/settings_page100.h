// SettingsPage100: the scanner settings page of models 100 and 444 ("General Settings:",
// "Priority:", the FIPS frame and "WX Delay (US models):"), showing and editing the
// document's settings values.
#pragma once

#include "core/namespaces.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::mainwin {

class FilteredEdit;

class SettingsPage100 : public QWidget {
    Q_OBJECT
public:
    SettingsPage100(Document& doc, QWidget* parent = nullptr);

    // The controls show the document's values again (after a load, New or a download).
    void refresh();

    // The frame the FIPS grid's view goes into (the in-cell editor goes there too).
    QGroupBox* fips_frame() const { return fips_; }
    QCheckBox* chk_prio(int n) const;
    QCheckBox* wx_box(int n) const { return n >= 0 && n < 7 ? wx_[size_t(n)] : nullptr; }
    FilteredEdit* priority_frequency() const { return priority_freq_; }
    QPushButton* all_on() const { return all_on_; }
    QPushButton* all_off() const { return all_off_; }

private:
    QCheckBox* add_check(QWidget* frame, int n, const char* caption, int l, int t, int w);
    void banks_on(bool on);

    Document& doc_;
    std::array<QCheckBox*, 35> prio_{};
    std::array<QCheckBox*, 7> wx_{};
    FilteredEdit* priority_freq_ = nullptr;
    QPushButton* all_on_ = nullptr;
    QPushButton* all_off_ = nullptr;
    QGroupBox* fips_ = nullptr;
    bool refreshing_ = false;
};

// The Click of a settings box: "DTS96 model" (element 33) sets band_split from its tick;
// the other boxes do nothing more.
void chk_prio_click(const Document& doc, int element);

// The priority channel's mode list chose a mode: the sub-tone list gets the DCS codes for
// "DCS", the CTCSS tones otherwise, with nothing selected.
void refill_subtones(const QComboBox* mode, QComboBox* subtone);

} // namespace qurel::mainwin
