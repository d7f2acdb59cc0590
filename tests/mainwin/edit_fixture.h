// Shared set-up of the grid-editing tests: a started model with a new document, and a
// window holding a table view over one bank grid with the editing front end attached.
#pragma once

#include "support/model_start.h"
#include "support/program_reset.h"
#include "core/program_state.h"
#include "core/settings/store.h"
#include "core/settings/test_hooks.h"
#include "core/tool_modes.h"
#include "document/document.h"
#include "grid/engine_state.h"
#include "grid/grid_access.h"
#include "mainwin/grid_edit_front.h"
#include "grid/widgets/grid_table_model.h"
#include "model/column_sets.h"
#include "model/model_state.h"
#include "model/value_tables.h"
#include "support/fakes.h"

#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QTest>

using namespace qurel::core;
using namespace qurel::model;
using namespace qurel::grid;
using namespace qurel::document;
using namespace qurel::mainwin;

// Program, model and engine state of a model-100 start (or, with model 160, its column set
// and tone tables on the model-100 limits), settings in a temporary file, a new document.
struct EditStart {
    QTemporaryDir dir;
    Document doc;
    explicit EditStart(qint16 model = 100) {
        reset_state_for_model100();
        reset_model_state();
        reset_engine_state();
        reset_value_tables();
        reset_tool_modes();
        apply_caption_defaults();
        state().modelnumber = model;
        set_model_columns(model);
        set_settings_file(dir.filePath("settings.ini"));
        doc.resize_for_model();
        doc.reset();
        state().data_modified = 0;
        state().page_code = QStringLiteral("FREQ");
        state().cur_freq_bank = 1;
        state().cur_tg_bank = -1;
    }
    ~EditStart() { set_settings_file(QString()); }
};

// A window with a table view over bank 1's channel grid through the main window's table
// model, hidden columns hidden, and the editing front end attached.
struct EditWindow : EditStart {
    FakeServices fakes;
    QWidget window;
    QTableView* view = new QTableView(&window);
    GridEditFront front{&window, doc};
    Grid* grid = doc.convgrid(1);
    GridTableModel shape{grid};
    QStringList panel1;

    explicit EditWindow(qint16 model = 100, int height = 400) : EditStart(model) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(view);
        layout->addWidget(front.editors().option_bar);
        view->setModel(&shape);
        for (int c = 0; c < grid->cols(); ++c)
            view->setColumnHidden(c, grid->col_hidden(c));
        front.attach(view, grid, GridKind::Channel, 1);
        front.status = [this](int panel, const QString& text) {
            if (panel == 1) panel1 << text;
        };
        window.resize(600, height);
        window.show();
        view->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    int col(const char* caption) const { return caption_column(*grid, caption); }
    QPoint centre(int row, int col) const {
        return view->visualRect(shape.index(row - 1, col)).center();
    }
    void click(int row, int col) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(row, col));
    }
    void double_click(int row, int col) {
        click(row, col);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre(row, col));
    }
    // Keys go where the keyboard focus is, as they would for the user.
    static QWidget* focus() { return QApplication::focusWidget(); }
    static void key(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(focus(), k, m); }
    static void type(const QString& text) {
        for (QChar c : text) {
            if (c == u'\r')
                key(Qt::Key_Return);
            else
                QTest::keyClick(focus(), c.toLatin1());
        }
    }
    QString cell(int row, int col) const { return grid->text(row, col); }
};
