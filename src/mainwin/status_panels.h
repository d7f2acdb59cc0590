// StatusPanels: the five panels of the main window's status bar, the bank occupancy strip
// (leeg_status) and the trunk fields of the current bank (update_status).
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <array>

class QLabel;
class QStatusBar;

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::mainwin {

// One character per bank: "-" for an empty bank, else the last digit of its 0-based index.
// Empty text when there are more than 40 banks (the panel is then left alone).
QString occupancy_strip(const Document& doc);

class StatusPanels {
public:
    static constexpr int kPanels = 5;
    explicit StatusPanels(QStatusBar* bar);

    // Panel n (1..5): text and tool tip.
    void set_text(int panel, const QString& text);
    QString text(int panel) const;
    QString tool_tip(int panel) const;
    QLabel* panel(int n) const;

    // The occupancy strip into panel 4 (text and tool tip).
    void leeg_status(const Document& doc);
    // Panels 2 and 3 from the current bank's type and closed mode (trunk families only):
    // `type_text` as shown by its list, `type_index` its position.
    void update_status(const QString& type_text, int type_index, bool closed);

private:
    std::array<QLabel*, kPanels> labels_{};
};

} // namespace qurel::mainwin
