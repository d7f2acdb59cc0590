// A main window started as the program starts it, with its settings in a temporary file,
// fake services, the user folders in the test locations and the build's program folder.
#pragma once

#include "core/folders.h"
#include "core/model_profile.h"
#include "core/program_state.h"
#include "core/settings/store.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "core/widgets/window_settled.h"
#include "grid/engine_state.h"
#include "mainwin/grid_view.h"
#include "mainwin/main_window.h"
#include "mainwin/navigator.h"
#include "model/model_state.h"
#include "model/value_tables.h"
#include "support/fakes.h"
#include "support/model_start.h"
#include "support/program_reset.h"
#include "support/test_folders.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>
#include <memory>

using namespace qurel::core;
using namespace qurel::model;
using namespace qurel::grid;
using namespace qurel::mainwin;

struct WindowStart {
    QTemporaryDir dir;
    FakeServices fakes;
    std::unique_ptr<MainWindow> window;

    // Settings given before start-up: {section, name, value} (stored with their "x").
    struct Stored {
        QString section, name, value;
    };

    // settings: the settings file ("": one in the temporary folder).
    explicit WindowStart(const QList<Stored>& stored = {}, const QString& settings = {}) {
        QStandardPaths::setTestModeEnabled(true);
        reset_state();
        reset_model_profile();
        reset_model_state();
        reset_engine_state();
        reset_value_tables();
        set_settings_file(settings.isEmpty() ? dir.filePath(QStringLiteral("settings.ini"))
                                             : settings);
        set_program_folder(bin_dir()); // the shipped files of the build
        state().edition_name = QStringLiteral("JIX404");
        for (const Stored& s : stored)
            settings_change([&] { write_setting(s.name, s.value, s.section); });
        window = std::make_unique<MainWindow>();
    }
    ~WindowStart() {
        window.reset();
        set_program_folder(QString());
        set_settings_file(QString());
    }
    // Starts the window and waits until it shows what it started with, as its user sees it.
    MainWindow& start() {
        window->start_up();
        if (!QTest::qWaitFor([&] { return is_settled(*window); }))
            qWarning("the main window did not settle");
        return *window;
    }
};

// The item of a menu-bar menu by its title and caption.
inline QAction* menu_item(MainWindow& w, const QString& title, const QString& caption) {
    for (QAction* top : w.menuBar()->actions())
        if (top->text() == title && top->menu())
            for (QAction* a : top->menu()->actions())
                if (a->text() == caption) return a;
    return nullptr;
}

// A left click on the tree node with this key, as the user clicks it.
inline void click_node(MainWindow& w, const char* key) {
    QTreeWidgetItem* item = w.nav().tree().node(QString::fromLatin1(key));
    QVERIFY(item);
    w.tree()->scrollToItem(item);
    QTest::mouseClick(w.tree()->viewport(), Qt::LeftButton, {},
                      w.tree()->visualItemRect(item).center());
}
