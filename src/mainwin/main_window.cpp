#include "mainwin/main_window.h"

#include "core/program_state.h"

#include <QLabel>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    auto* placeholder = new QLabel(tr("No document"), this);
    placeholder->setAlignment(Qt::AlignCenter);
    setCentralWidget(placeholder);
    resize(900, 600);
    update_caption();
}

void MainWindow::update_caption() {
    const ProgramState& s = state();
    setWindowTitle(s.file_title.isEmpty() ? s.edition_name
                                          : s.edition_name + QStringLiteral(" - ") + s.file_title);
}
