// The program's main window.
#pragma once

#include <QMainWindow>

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The caption: the edition name, then " - " and the document name when one is open.
    void update_caption();
};
