// The main window's start-up: the ten steps in their order, each able to fail alone.
#include "mainwin/main_window.h"

#include "core/model_profile.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/settings/store.h"
#include "core/settings/writes.h"
#include "core/widgets/window_place.h"
#include "core/widgets/window_settled.h"
#include "document/document.h"
#include "grid/busy_pointer.h"
#include "grid/engine_state.h"
#include "grid/grid_setup.h"
#include "grid/record_layouts.h"
#include "mainwin/edition.h"
#include "grid/widgets/grid_table_model.h"
#include "mainwin/grid_view.h"
#include "mainwin/icon_toolbar.h"
#include "mainwin/menu_tables.h"
#include "mainwin/model_rows.h"
#include "mainwin/navigator.h"
#include "mainwin/settings_page100.h"
#include "mainwin/shell_settings.h"
#include "mainwin/update_check.h"
#include "mainwin/window_geometry.h"
#include "tools/channeltools/widgets/splash_window.h"
#include "model/column_sets.h"
#include "model/model_state.h"
#include "model/search_defaults.h"
#include "model/src_table.h"
#include "model/tone_tables.h"
#include "model/value_tables.h"
#include "model/widgets/fill_combo.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>
#include <exception>
#include <functional>

namespace qurel::mainwin {

namespace {

// Section argument for the settings start-up reads back without naming a section; the writes in
// this code name theirs, such as "general" or "tempstrings".
const QString kNoSection;

// The frame a window manager draws, guessed before the window has one: a title bar and
// borders as large as common desktops draw them, so that the first window's frame fits.
constexpr QMargins kFrameGuess(8, 38, 8, 8);

// Runs one start-up step; a step that throws is noted and start-up goes on.
bool run_step(const std::function<void()>& step) {
    // Only exceptions derived from std::exception become false; anything else passes through to
    // the caller. What a step changed before it threw stays changed, as nothing is rolled back.
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// Applies the model number already in the state, so that number must be set first. An unknown
// model only brings a message: captions, navigation, menus and window caption are still built.
// Calling it again is fine for the grid menus, since build_grid_menus() first removes the items it
// marked earlier.
void MainWindow::set_scanner() {
    const qint16 model = state().modelnumber;
    if (apply_model_row(model) == ModelRowResult::Unknown)
        prompter().message(QStringLiteral("please define scanner model"));
    qint16 m = model;
    set_tab_captions(m);
    nav_->build_for_model();
    build_grid_menus();
    update_caption();
}

// Runs the steps in table order and returns the names of those that threw; an empty list means
// they all completed. The steps share the state and the stamp by reference, so a later step works
// on whatever the earlier ones left there, failed or not.
QStringList MainWindow::start_up() {
    QStringList failed;
    ProgramState& s = state();
    qint32 stamp = 0;
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"preparation",
         [&] {
             // Kept outside the steps because the last one needs it again to make the work
             // folders.
             stamp = instance_stamp_now();
             // Held at 1 through the building of the grids; the last step sets it back to 0 just
             // before it shows the first bank.
             engine_state().grid_busy = 1;
             set_editor_form(this);
             icon_toolbar_->define_toolbar();
             // Qt keeps override cursors on a stack, so each call with true needs its own call
             // with false before the normal pointer returns.
             set_busy_pointer_hook([](bool busy) {
                 if (busy)
                     QApplication::setOverrideCursor(Qt::WaitCursor);
                 else
                     QApplication::restoreOverrideCursor();
             });
             // The general defaults go in first, so that the offset, tag length and model number
             // set below stand over them.
             apply_startup_defaults(s);
             reset_model_profile();
             s.chan_offset = 0;
             s.alpha_len = 16;
             apply_caption_defaults();
             s.modelnumber = model_for_edition(QString::fromLatin1(kEditionCode));
         }},
        {"tone tables",
         [&] {
             // Needs the model number chosen at the end of the step before.
             tone_tables(s.modelnumber);
             s.num_banks = 0;
             s.num_chan = 0;
             reset_search_settings(doc_);
         }},
        {"set_scanner", [&] { set_scanner(); }},
        {"bank names and lists",
         [&] {
             // The offset only shifts the number shown: entry 0 is named "Bank 1" on models 370,
             // 125, 75 and 100, and "Bank 0" on the others.
             s.bank_offset = (s.modelnumber == 370 || s.modelnumber == 125 || s.modelnumber == 75 ||
                              s.modelnumber == 100)
                                 ? 1
                                 : 0;
             // The bound is inclusive: with num_banks at 9, entries 0 to 9 are named, which an
             // offset of 1 turns into "Bank 1" to "Bank 10". The second test keeps the index
             // inside the table.
             for (int i = 0; i <= s.num_banks && i < kBankTableEntries; ++i)
                 doc_.bank_names[size_t(i)] =
                     QStringLiteral("Bank ") + QString::number(i + s.bank_offset);
             show_splash(this);
             doc_.Check6.fill(1); // the WX delay boxes start ticked
         }},
        {"options",
         [&] {
             read_options();
             // The comparison is exact and case-sensitive: a stored "true" or "1" leaves the item
             // unticked.
             const bool check =
                 read_setting(QStringLiteral("checkupdates"), QStringLiteral("Truex"),
                              kNoSection) == QLatin1String("True");
             if (QAction* a = action(QStringLiteral("mnu_about_3"))) a->setChecked(check);
         }},
        {"bank controls and menus",
         [&] {
             s.cur_freq_bank = 0;
             s.cur_tg_bank = -1;
             s.hide_bank_tabs = kTrue; // the bank tab strip gives way to the page tabs
             s.show_convset = kTrue;   // every bank gets its settings strip
             apply_menu_configuration();
         }},
        {"model reminder",
         [&] {
             // The test on the model comes first, so count_start_up() is called on models 100 and
             // 444 only.
             if ((s.modelnumber == 100 || s.modelnumber == 444) &&
                 count_start_up() < kReminderShownBelow)
                 prompter().ask(model_reminder_text(), QString(), Prompter::Buttons::Ok);
         }},
        {"sub-model",
         [&] {
             // Model 100 alone has a sub-model. Its channel count replaces num_chan here, ahead of
             // the next step, which resizes the document and builds the navigation again.
             if (s.modelnumber != 100) return;
             s.sub_model = stored_sub_model();
             s.num_chan = channels_for_sub_model(s.sub_model);
             if (QAction* a = scanner_model_action(s.sub_model)) a->setChecked(true);
         }},
        {"grids, tabs and first page",
         [&] {
             doc_.resize_for_model();
             load_src_table();
             nav_->build_for_model();
             setup_samegrid();
             settings_page_->refresh();
             s.current_page = 0;
             s.page_code = QStringLiteral("FREQ");
         }},
        {"window, folders and timers",
         [&] {
             // The geometry is set while the window is still hidden, so it appears in its place
             // instead of jumping there after show().
             setup_windows();
             folders_ = make_work_folders(s.edition_name, stamp);
             settings_change([] {
                 write_setting(QStringLiteral("version"), model_profile().version_text,
                               QStringLiteral("general"));
             });
             browser_pos_ = browser_pos_from_setting(
                 read_setting(QStringLiteral("browser_left"), QStringLiteral("3200x"), kNoSection));
             // The model has the first word: without a tree the pane stays hidden and the stored
             // choice is not even read.
             const bool show_browser =
                 model_profile().tree_on &&
                 read_setting(QStringLiteral("browser_show"), QStringLiteral("Truex"),
                              kNoSection) == QLatin1String("True");
             // Two actions carry the same tick: the shell's own item, which adopt_menu() took out
             // of the View menu but which can still be looked up, and the navigator's item. Both
             // are set alike so that they agree.
             for (QAction* a :
                  {action(QStringLiteral("mnu_browser_0")), nav_->view_menu().browser_item()}) {
                 if (!a) continue;
                 a->setVisible(model_profile().tree_on != 0);
                 a->setChecked(show_browser);
             }
             browser_->setVisible(show_browser);
             timer_rr_->start();
             engine_state().grid_busy = 0;
             show_bank(0);
             show();
             uitlijn();
             settings_change([] {
                 // Stores today as a day number counted from 30 December 1899: 1 January 1900
                 // gives 2, and 1 January 2000 gives 36526.
                 write_setting(QStringLiteral("waarde4"),
                               QString::number(QDate(1899, 12, 30).daysTo(QDate::currentDate())),
                               QStringLiteral("tempstrings"));
             });
             channel_view_->setFocus();
             // The tick put on this item in the options step decides here; the setting is not read
             // a second time.
             if (action(QStringLiteral("mnu_about_3"))->isChecked())
                 update_checker_->request(false); // half a second from now
             // A folder already chosen in option 2 is kept; only an empty one takes the data
             // folder just made, so this must follow make_work_folders().
             if (s.option(2).isEmpty()) {
                 s.options[2] = folders_.data_folder;
                 note_setting_start(QStringLiteral("optie2"), s.options[2],
                                    QStringLiteral("options"));
             }
             // Option 6 at "1" overrules option 4: the load timer starts only with 4 at "1" and 6
             // at anything else.
             if (s.option(4) == QLatin1String("1") && s.option(6) != QLatin1String("1")) {
                 timer_load_->start();
                 update_caption();
             }
         }},
    };
    {
        // The bank tabs are built twice on the way (for the model, then for its sub-model);
        // the first bank's page is chosen once, in the last step, not for every tab that comes
        // and goes meanwhile.
        const QSignalBlocker quiet_tabs(bank_tabs_);
        // A step that fails does not stop the loop, so the list holds the failed names in table
        // order.
        for (const auto& [name, step] : steps)
            if (!run_step(step)) failed << QString::fromLatin1(name);
    }
    // From here on the calls run whether or not steps failed, and outside run_step(), so an
    // exception here leaves start_up() itself.
    apply_bnames();
    // Set again so that the page code is right even when the step that sets it did not get that
    // far.
    s.page_code = QStringLiteral("FREQ");
    nav_->pages().show_grid();
    attach_views();
    // what the exit would store once the window shows is what this run starts with: the exit
    // writes changes only
    hold_once_settled(*this, shutdown_writes_);
    if (const QString why = settings_read_problem(); !why.isEmpty())
        prompter().message(QStringLiteral("The settings could not be read from %1: %2. The "
                                          "program starts with its default settings.")
                               .arg(settings_file(), why));
    tell_settings_strangers();
    return failed;
}

// Restores the stored place, size and state of the window. With neither width nor height stored it
// is taken as a first run and placed by place_first_window(); with just one missing, that one
// takes the extent of the screen's available area.
void MainWindow::setup_windows() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen an area of 1024 by 768 pixels at the origin stands in, so the sums
    // below still have something to work on.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QString width = read_setting(QStringLiteral("wwidth"), QStringLiteral("x"), kNoSection);
    const QString height = read_setting(QStringLiteral("wheight"), QStringLiteral("x"), kNoSection);
    // Stored places and sizes are in twips, so the screen's extent is converted to go in with the
    // same unit; the result is turned back into pixels below.
    const StoredGeometry g =
        restore_geometry(read_setting(QStringLiteral("wleft"), QStringLiteral("100x"), kNoSection),
                         read_setting(QStringLiteral("wtop"), QStringLiteral("100x"), kNoSection),
                         width.isEmpty() ? QString::number(px_to_twips(area.width())) : width,
                         height.isEmpty() ? QString::number(px_to_twips(area.height())) : height,
                         read_setting(QStringLiteral("wstate"), QStringLiteral("0x"), kNoSection),
                         px_to_twips(area.width()), px_to_twips(area.height()));
    const QRect wanted(twips_to_px(g.left), twips_to_px(g.top), twips_to_px(g.width),
                       twips_to_px(g.height));
    if (width.isEmpty() && height.isEmpty()) {
        place_first_window(area, wanted);
        return;
    }
    // The normal geometry goes in before the maximised state, so that leaving that state returns
    // to the stored size. A state that is neither maximised nor normal leaves the window state
    // untouched.
    setGeometry(wanted);
    if (g.window_state == StoredGeometry::State::Maximised)
        setWindowState(Qt::WindowMaximized);
    else if (g.window_state == StoredGeometry::State::Normal)
        setWindowState(Qt::WindowNoState);
}

// Fits the wanted rectangle with its frame into the area and never makes the client smaller than
// asked for by minimumSizeHint() unless place_frame() decides so.
void MainWindow::place_first_window(const QRect& area, const QRect& wanted) {
    QMargins frame = frame_margins(*this);
    // isNull() holds only when all four margins are 0, as before a frame exists. The guess then
    // adds 16 pixels to the width and 46 to the height: a client of 800 by 600 counts as 816 by
    // 646.
    if (frame.isNull()) frame = kFrameGuess;
    // The client is placed, not the frame's corner: where the guess is larger than the frame
    // drawn, the window lies a little further in, never outside.
    const FramePlacement p = place_frame(area, wanted, frame, minimumSizeHint());
    setGeometry(p.client);
    // Comes after setGeometry(), so the placed client remains the size to return to from
    // maximised.
    if (p.maximised) setWindowState(Qt::WindowMaximized);
}

} // namespace qurel::mainwin
