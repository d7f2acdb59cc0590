// The command button bar across the top of the main window: owner-drawn buttons that run
// the menu commands by the caption they show, and the progress label Label5 to their right.
#pragma once

#include "core/namespaces.h"

#include <QWidget>
#include <vector>

class QLabel;
class QTimer;

namespace qurel::controls {
class CandyButton;
} // namespace qurel::controls

namespace qurel::mainwin {

class MainWindow;

// A button of the bar: its element number, caption, tool tip, place (twips).
struct BarButtonDef {
    int element;
    const char* caption;
    const char* tip;
    int left, width, top;
};
const std::vector<BarButtonDef>& bar_buttons();

// What a caption runs: the menu item key it stands for ("" for the data check), or nullptr
// when the caption runs nothing.
const char* bar_command_key(const QString& caption);

class CommandBar : public QWidget {
    Q_OBJECT
public:
    explicit CommandBar(MainWindow& window, QWidget* parent = nullptr);

    CandyButton* button(int element) const;
    QLabel* label5() const { return label5_; }
    // Runs the command of the caption the button shows now.
    void run_caption(const QString& caption);

private:
    MainWindow& window_;
    std::vector<std::pair<int, CandyButton*>> buttons_;
    QLabel* label5_ = nullptr;
    QTimer* timer1_ = nullptr;
};

// A small picture for a button, drawn by the program: a coloured badge with a mark.
QPixmap bar_icon(const QString& caption);

} // namespace qurel::mainwin
