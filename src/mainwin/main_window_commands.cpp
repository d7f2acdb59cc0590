// The main window's menus and commands: the menus built from their tables, the file
// commands, the save question at close and the sub-model switch.
#include "mainwin/main_window.h"

#include "core/modified_flag.h"
#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "grid/grid_setup.h"
#include "grid/record_layouts.h"
#include "image/gre100_layout.h"
#include "mainwin/bank_keys.h"
#include "mainwin/program_end.h"
#include "mainwin/grid_view.h"
#include "mainwin/icon_toolbar.h"
#include "mainwin/menu_tables.h"
#include "mainwin/shell_settings.h"
#include "rrimport/widgets/import_window.h"
#include "rrsearch/widgets/search_window.h"
#include "mainwin/command_bar.h"
#include "mainwin/update_check.h"
#include "mainwin/window_commands.h"
#include "mainwin/window_geometry.h"
#include "webservice/rr_settings.h"
#include "webservice/rr_settings_notifier.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

namespace qurel::mainwin {

void MainWindow::build_menus() {
    QHash<QString, QMenu*> menus;
    for (const MainMenuItemDef& item : menu_items()) {
        const QString title = QString::fromLatin1(item.menu);
        QMenu*& menu = menus[title];
        if (!menu) menu = menuBar()->addMenu(title);
        QAction* a = QString::fromLatin1(item.caption) == QLatin1String("-")
                         ? menu->addSeparator()
                         : menu->addAction(QString::fromLatin1(item.caption));
        a->setObjectName(menu_item_key(item.array, item.index));
        a->setVisible(!item.design_hidden);
        actions_.insert(a->objectName(), a);
        if (a->objectName() == QLatin1String("mnu_setup1_15")) {
            auto* models = new QMenu(menu);
            scanner_models_ = new QActionGroup(models);
            scanner_models_->setExclusive(true);
            for (size_t i = 0; i < scanner_model_captions().size(); ++i) {
                QAction* m = models->addAction(scanner_model_captions()[i]);
                m->setCheckable(true);
                m->setObjectName(menu_item_key("mnu_setup_mod", int(i)));
                scanner_models_->addAction(m);
                actions_.insert(m->objectName(), m);
                connect(m, &QAction::triggered, this, [this, i] { mnu_setup_mod(int(i)); });
            }
            a->setMenu(models);
        }
    }
    menus_by_title_ = menus;
    for (const char* key : {"mnu_browser_0", "mnu_about_3", "mnu_ex_csv_6"})
        action(QString::fromLatin1(key))->setCheckable(true);
    static const std::pair<const char*, const char*> kKeys[] = {
        {"mnu_new_0", "Ctrl+N"},           {"mnu_open_0", "Ctrl+O"},  {"mnu_save_0", "Ctrl+S"},
        {"mnu_save_as_0", "Ctrl+Shift+S"}, {"mnu_print_0", "Ctrl+P"}, {"mnu_exit_0", "Ctrl+Q"}};
    for (const auto& [key, keys] : kKeys)
        action(QString::fromLatin1(key))->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    action(QStringLiteral("mnu_ex_csv_7"))->setEnabled(false); // Import Bank: no action here

    timer_rr_ = new QTimer(this);
    timer_rr_->setInterval(2500);
    timer_load_ = new QTimer(this);
    timer_load_->setInterval(250);
    timer_load_->setSingleShot(true);
}

QLabel* MainWindow::label5() const { return command_bar_ ? command_bar_->label5() : nullptr; }

QAction* MainWindow::scanner_model_action(int index) const {
    return action(menu_item_key("mnu_setup_mod", index));
}

void MainWindow::apply_menu_configuration() {
    // Tools > "RadioReference Frequency Search" shows once a web-service user name is stored.
    const bool rr_user_stored = !get_rr_setting(QStringLiteral("user"), QString()).isEmpty();
    for (const MenuChange& change : menu_configuration(rr_user_stored)) {
        QAction* a = action(change.key);
        if (!a) continue;
        switch (change.kind) {
        case MenuChange::Kind::Show:
            a->setVisible(true);
            break;
        case MenuChange::Kind::Hide:
            a->setVisible(false);
            break;
        case MenuChange::Kind::Caption:
            a->setText(change.caption);
            break;
        }
    }
    // A menu left without a shown command is hidden itself (Trunk, Internet on model 100).
    for (QAction* top : menuBar()->actions()) {
        const QList<QAction*> items = top->menu() ? top->menu()->actions() : QList<QAction*>{};
        top->setVisible(std::any_of(items.begin(), items.end(), [](const QAction* a) {
            return a->isVisible() && !a->isSeparator();
        }));
    }
}

void MainWindow::connect_commands() {
    auto on = [this](const char* key, auto slot) {
        connect(action(QString::fromLatin1(key)), &QAction::triggered, this, slot);
    };
    on("mnu_browser_0", [this](bool checked) {
        browser_->setVisible(checked);
        uitlijn();
    });
    connect_window_commands(*this);
    // A log-in stored later in the run (the import window keeps it when it closes) shows the
    // search item as a stored one does at start-up.
    connect(&rr_settings_notifier(), &RrSettingsNotifier::stored, this,
            [this](const QString& name, const QString& text) {
                if (name.compare(QLatin1String("user"), Qt::CaseInsensitive) == 0 &&
                    !text.isEmpty())
                    action(QStringLiteral("mnu_tools1_3"))->setVisible(true);
            });
    add_bank_keys(*this);
    auto* bar = new QToolBar(tr("Commands"), this);
    bar->setObjectName(QStringLiteral("command_bar"));
    bar->setMovable(false);
    command_bar_ = new CommandBar(*this, bar);
    bar->addWidget(command_bar_);
    icon_toolbar_ = new IconToolbar(this); // built at start-up, never shown
    addToolBar(Qt::TopToolBarArea, bar);
    update_checker_ = new UpdateChecker(this); // its start timer is Timer2
    connect(timer_load_, &QTimer::timeout, this, [this] {
        const QString file = state().option(5);
        if (!file.isEmpty() && QFileInfo::exists(file)) laad_file(file);
    });
}

void MainWindow::mnu_setup_mod(int index) {
    ProgramState& s = state();
    if (s.modelnumber != 100 || index < 0 || index > kLastSubModel) return;
    // Asked before anything changes: Cancel, or a Yes whose save did not happen, leaves the
    // sub-model, the grids and the unsaved mark as they were.
    const Prompter::Answer answer = prompter().ask(
        QStringLiteral("This will clear your data.\rIf not saved, data is lost!\rSave data?"),
        QStringLiteral("Warning"), Prompter::Buttons::YesNoCancel, Prompter::Icon::Critical);
    const bool go_on =
        answer == Prompter::Answer::No || (answer == Prompter::Answer::Yes && mnu_save_as());
    if (!go_on) {
        if (QAction* a = scanner_model_action(s.sub_model))
            a->setChecked(true);
        else if (QAction* checked = scanner_models_->checkedAction())
            checked->setChecked(false);
        return;
    }
    s.sub_model = qint16(index);
    set_data_modified(0);
    doc_.txt_pri[kTxtPriFrequency].clear();
    s.current_file.clear();
    s.file_title.clear();
    s.num_chan = channels_for_sub_model(s.sub_model);
    // The grids are set up anew for the sub-model's rows; their columns are the same, and keep
    // the widths the user gave them (every bank takes the shown bank's, as at a bank switch).
    wijd_opslaan();
    doc_.setup_bank_grids();
    // The record copies follow the new row count, or a save would drop the rows beyond it.
    define_staging_grids(&doc_.savegrid, &doc_.opengrid, &doc_.tsavegrid, &doc_.topengrid);
    follow_sub_model();
}

void MainWindow::follow_sub_model() {
    if (QAction* a = scanner_model_action(state().sub_model)) a->setChecked(true);
    emit doc_.notifier.panel_values_changed();
    view_ververs();
    update_caption();
}

bool MainWindow::query_unload() {
    if (state().data_modified) {
        const Prompter::Answer answer =
            prompter().ask(QStringLiteral("Data is not saved, Save now?"),
                           QStringLiteral("Save File?"), Prompter::Buttons::YesNoCancel);
        if (answer == Prompter::Answer::Cancel) return false;
        // A Yes whose save did not happen (dialog cancelled, write failed) keeps the window.
        if (answer == Prompter::Answer::Yes && !mnu_save()) return false;
    }
    if (QWidget* w = rr_import_window()) w->close();
    close_rr_search();
    end_other_windows(*this); // (no other window outlives the main window)
    remove_run_files(folders_);
    update_checker_->cancel();
    timer_load_->stop();
    browser_pos_ = std::max(browser_pos_, kBrowserMin);
    wijd_opslaan();
    write_shutdown_settings(shutdown_writes_);
    state().wait_cancel = 1;
    return true;
}

ShutdownValues MainWindow::shutdown_values() const {
    ShutdownValues v;
    v.check_updates = action(QStringLiteral("mnu_about_3"))->isChecked();
    const QRect g = normalGeometry();
    v.left = px_to_twips(g.x());
    v.top = px_to_twips(g.y());
    v.width = px_to_twips(g.width());
    v.height = px_to_twips(g.height());
    v.window_state = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    v.browser_show = action(QStringLiteral("mnu_browser_0"))->isChecked();
    v.browser_pos = std::max(browser_pos_, kBrowserMin);
    return v;
}

QList<int> MainWindow::channel_col_widths() const {
    QList<int> widths;
    if (const Grid* g0 = doc_.convgrid(0))
        for (int c = 0; c < g0->cols(); ++c)
            widths << g0->col_width(c);
    return widths;
}

} // namespace qurel::mainwin
