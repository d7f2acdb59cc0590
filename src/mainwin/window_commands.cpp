// The one table of the main window's commands and their wiring.
#include "mainwin/window_commands.h"

#include "core/desktop_open.h"
#include "core/folders.h"
#include "core/model_profile.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/settings/store.h"
#include "core/settings/writes.h"
#include "mainwin/export_commands.h"
#include "mainwin/grid_menu_tables.h"
#include "mainwin/grid_menus.h"
#include "mainwin/main_window.h"
#include "mainwin/update_check.h"
#include "mainwin/window_scanner_host.h"
#include "tools/channeltools/widgets/bank_names_window.h"
#include "tools/channeltools/widgets/reband_window.h"
#include "tools/channeltools/widgets/scanlist_window.h"
#include "tools/converter/widgets/converter_window.h"
#include "tools/csvmapper/widgets/csv_mapper_window.h"
#include "tools/options/widgets/software_options_dialog.h"
#include "tools/printing/widgets/print_dialog.h"
#include "tools/printing/widgets/printer_service.h"
#include "tools/searcheditor/widgets/search_entry.h"
#include "transfer/widgets/priority_dialog.h"
#include "transfer/widgets/scanner_menu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace qurel::mainwin {

namespace {

using W = MainWindow;

// The manuals shipped beside the program, by model code.
struct Manual {
    qint16 model;
    const char* file;
};
// Several models may share one file: 75, 125 and 370 all open "jix125_75.pdf". A model without a
// row gets the "not available yet" message.
constexpr Manual kManuals[] = {
    {100, "jix404.pdf"}, {75, "jix125_75.pdf"},   {125, "jix125_75.pdf"}, {370, "jix125_75.pdf"},
    {96, "jix96.pdf"},   {101, "jixdv1.pdf"},     {135, "jix135.pdf"},    {137, "jix137.pdf"},
    {160, "jix160.pdf"}, {200, "jix2000.pdf"},    {245, "jixpatrol.pdf"}, {300, "jix300.pdf"},
    {396, "vozur.pdf"},  {1005, "jixicom.pdf"},   {1006, "jixicom.pdf"},  {1020, "jixicom.pdf"},
    {1030, "jix30.pdf"}, {8200, "jix8200v2.pdf"},
};

// Looks up the current model's row and opens its file from the programs folder. A model with a row
// but no file on disk gets a different message from a model without a row.
void open_manual(W&) {
    for (const Manual& m : kManuals)
        if (m.model == state().modelnumber) {
            const QString path =
                QDir(get_special_folder(kFolderPrograms)).filePath(QString::fromLatin1(m.file));
            // Checks first so that the message can name the full path that was tried; a folder of
            // that name counts as missing too.
            if (!QFileInfo(path).isFile())
                prompter().message(QStringLiteral("The manual was not found. It was looked for "
                                                  "at:\r\n") +
                                   path);
            else
                open_file_or_say(path);
            // Ends the search at the first match, also after the "not found" message; otherwise
            // the closing message would follow it.
            return;
        }
    prompter().message(QStringLiteral("Sorry this manual is not available yet."));
}

void about(W&) {
    prompter().message(state().edition_name + u' ' + model_profile().model_list_text +
                       QStringLiteral(" - Version: ") + model_profile().version_text);
}

// Switching the mark off starts nothing. Switching it on uses the user's form of the check, so the
// user also hears when no answer could be had.
void auto_check(W& w) {
    // The item has already toggled its mark: switching it on also checks at once.
    if (w.action(QStringLiteral("mnu_about_3"))->isChecked()) w.update_checker()->request_by_user();
}

void reset_vc(W&) {
    if (prompter().ask(QStringLiteral("Please confirm reset of VC settings. All defaults will be "
                                      "restored."),
                       QString(), Prompter::Buttons::YesNo) != Prompter::Answer::Yes ||
        state().modelnumber != 125)
        return;
    // Pairs of key and default text: "100" for the left and top values, "0" for the other four. A
    // new VC setting needs a row here to be covered by the reset.
    static constexpr const char* kDefaults[][2] = {
        {"vc125left", "100"}, {"vc125top", "100"}, {"vccom", "0"},
        {"vc_resume", "0"},   {"vcstart", "0"},    {"VC_option2", "0"},
    };
    settings_change([] {
        for (const auto& d : kDefaults)
            write_setting(QString::fromLatin1(d[0]), QString::fromLatin1(d[1]),
                          QStringLiteral("vc"));
    });
    // Comes after the writes and is the only sign of completion, as no message follows.
    beep();
}

// The key selects the text in linux_tool_text and has to match it exactly, including case; a key
// unknown there would show an empty message.
void tell_linux_tool(W&, const char* key) {
    prompter().message(linux_tool_text(QString::fromLatin1(key)));
}

} // namespace

QString shortcuts_text(bool p25) {
    QString t = QStringLiteral("You can use these shortcuts in the grid editor:\r\n"
                               " 0 = Off\r 1 = On\r F = Off\r N = On\r\r\n"
                               " C = CTCSS\r D = DCS\r P = P25\r\r\n"
                               " A = AM\r F = FM\r");
    if (p25) t += QStringLiteral(" P = P25\r");
    return t + QStringLiteral("\r\n");
}

// Returns the explanation shown in place of a desktop tool, or an empty text for a key outside the
// table. The keys are the same as those of the commands that show the texts.
QString linux_tool_text(const QString& key) {
    struct Tool {
        const char* key;
        const char* text;
    };
    static constexpr Tool kTools[] = {
        {"mnu_tools1_0", "This program does not start a calculator. Use the calculator of your "
                         "desktop."},
        {"mnu_tools1_2", "This program does not start a text editor. Use the text editor of "
                         "your desktop."},
        {"mnu_tools1_6", "There is no device manager to open on Linux. The scanner's serial "
                         "port appears as /dev/ttyUSB0 or /dev/ttyACM0; list the ports with "
                         "\"ls /dev/tty*\". Your user must be in the \"dialout\" group to use "
                         "it."},
        {"mnu_about_6", "No driver is needed on Linux: the USB programming cable works with "
                        "the kernel's own serial driver. Your user must be in the \"dialout\" "
                        "group (\"sudo usermod -aG dialout $USER\", then log in again)."},
    };
    for (const Tool& t : kTools)
        if (key == QLatin1String(t.key)) return QString::fromLatin1(t.text);
    return {};
}

// Built once, on the first call, and constant from then on, so pointers and references to its rows
// stay valid for the rest of the run; find_window_command and the click handlers rely on that. A
// row carries either a function to run or, after nullptr, the name passed to not_available. Rows
// with an empty function keep their command known but do nothing when run.
const std::vector<WindowCommand>& window_commands() {
    static const std::vector<WindowCommand> table = {
        {"mnu_new_0", [](W& w) { w.mnu_new(); }},
        {"mnu_open_0", [](W& w) { w.mnu_open(); }},
        {"mnu_save_0", [](W& w) { w.mnu_save(); }},
        {"mnu_save_as_0", [](W& w) { w.mnu_save_as(); }},
        {"mnu_ex_csv_0", [](W& w) { show_csv_mapper(&w, w.doc()); }},
        {"mnu_ex_csv_1", [](W& w) { run_export_csv(w); }},
        {"mnu_ex_csv_3", [](W& w) { create_html(w); }},
        {"mnu_ex_csv_4", nullptr, "Importing ICF files"},
        {"mnu_ex_csv_6", [](W&) {}}, // only toggles its own mark
        {"mnu_open_bin_0", nullptr, "Opening ICF files"},
        {"mnu_open_bin_1", nullptr, "Save Bin File"},
        {"mnu_print_0",
         [](W& w) {
             // Set before the dialog opens, so that the printer service already has the export
             // folder while the dialog is in use. Only a non-empty path coming back is announced
             // as a written PDF file.
             printer_service().set_pdf_folder(export_folder(w));
             const QString pdf = show_print_dialog(&w, w);
             if (!pdf.isEmpty()) tell_written(w, QStringLiteral("PDF file"), pdf);
         }},
        {"mnu_exit_0", [](W& w) { w.close(); }},
        {"mnu_vw_tab_0", [](W& w) { w.laatzien(QStringLiteral("Frequencies")); }},
        {"mnu_vw_tab_3", [](W& w) { w.show_settings_page(); }},
        {"mnu_setup1_0", [](W& w) { open_bank_names(&w, w); }},
        {"mnu_setup1_2", [](W& w) { open_search_ranges(&w, w.doc(), SearchEntry::SetupMenu); }},
        {"mnu_setup1_6", [](W&) { prompter().message(QStringLiteral("no item assigned")); }},
        {"mnu_setup1_8", [](W& w) { show_priority_dialog(&w); }},
        {"mnu_setup1_10", [](W& w) { show_software_options(w.folders().data_folder, &w); }},
        {"mnu_setup1_12", [](W& w) { show_scanlists(&w); }},
        {"mnu_setup1_4", [](W&) {}},  // WX / FIPS: no window on this edition
        {"mnu_setup1_14", [](W&) {}}, // Configuration: no window on this edition
        {"mnu_rband_0", [](W& w) { show_rebanding(&w, w.doc()); }},
        {"mnu_tr_0", nullptr, "The trunk editor"},
        {"mnu_scan_down_0",
         [](W& w) {
             // The host lives on the stack of this handler, so it must not be used after
             // scanner_download has returned.
             WindowScannerHost host(w);
             scanner_download(host, &w);
         }},
        {"mnu_scan_upload_0",
         [](W& w) {
             // Same lifetime as for the download: the host is gone once this handler ends.
             WindowScannerHost host(w);
             scanner_upload(host, &w);
         }},
        {"mnu_upb_0", [](W&) { scanner_upload_backup(); }},
        {"mnu_rr_free_0", [](W& w) { w.open_rr_import(); }},
        {"mnu_rr_0", [](W& w) { w.open_rr_import(); }},
        {"mnu_tools1_0", [](W& w) { tell_linux_tool(w, "mnu_tools1_0"); }},
        {"mnu_tools1_1", [](W& w) { show_converter(&w); }},
        {"mnu_tools1_2", [](W& w) { tell_linux_tool(w, "mnu_tools1_2"); }},
        {"mnu_tools1_3", [](W& w) { w.open_rr_search(); }},
        {"mnu_tools1_4", [](W&) {}}, // no GPS search window on this edition
        {"mnu_tools1_5", [](W& w) { reset_vc(w); }},
        {"mnu_tools1_6", [](W& w) { tell_linux_tool(w, "mnu_tools1_6"); }},
        {"mnu_tools1_7", [](W& w) { open_file_or_say(w.folders().data_folder); }},
        {"mnu_about_0", [](W& w) { open_manual(w); }},
        {"mnu_about_2", [](W& w) { w.update_checker()->request_by_user(); }},
        {"mnu_about_3", [](W& w) { auto_check(w); }},
        {"mnu_about_4", [](W&) { prompter().message(shortcuts_text(state().mode_p25 != 0)); }},
        {"mnu_about_6", [](W& w) { tell_linux_tool(w, "mnu_about_6"); }},
        {"mnu_about_8", [](W& w) { about(w); }},
    };
    return table;
}

// The Edit and Options items as the command bar and the shell's keys reach them: the grid
// menus' handler with the item's index and its caption for the current model.
const std::vector<WindowCommand>& grid_menu_commands() {
    // The lambda runs once, on the first call, and fixes the number of rows at the item counts of
    // that moment.
    static const std::vector<WindowCommand> table = [] {
        std::vector<WindowCommand> rows;
        // Being static, the key texts outlive the lambda; with a local vector, every key pointer
        // in the rows would dangle once the table is built. Nothing may change this vector
        // afterwards.
        static std::vector<QByteArray> keys; // the rows point at these
        const qsizetype edit_count = edit_menu_items().size();
        const qsizetype options_count = options_menu_items().size();
        keys.reserve(size_t(edit_count + options_count));
        for (int i = 0; i < edit_count; ++i) {
            // The number is the item's index in its menu, counted from 0: the first Edit item is
            // "mnu_edit_0" and the first Options item "mnu_options1_0".
            keys.push_back("mnu_edit_" + QByteArray::number(i));
            // Captures only the index and reads the caption when the command runs, because the
            // caption depends on the model chosen by then. value(i) gives a default entry instead
            // of failing if the index is out of range.
            rows.push_back({keys.back().constData(), [i](W& w) {
                                w.grid_menus().edit_click(i, edit_menu_items().value(i).caption);
                            }});
        }
        for (int i = 0; i < options_count; ++i) {
            keys.push_back("mnu_options1_" + QByteArray::number(i));
            rows.push_back({keys.back().constData(), [i](W& w) {
                                w.grid_menus().options_click(i,
                                                             options_menu_items().value(i).caption);
                            }});
        }
        return rows;
    }();
    return table;
}

// Finds a command by its exact key, or returns nullptr, which callers have to check. The pointer
// leads into one of the two static tables, so it stays valid and must not be deleted.
const WindowCommand* find_window_command(const QString& key) {
    // The window's own table is searched first, so it would win if a key stood in both.
    for (const auto* table : {&window_commands(), &grid_menu_commands()})
        for (const WindowCommand& c : *table)
            if (key == QLatin1String(c.key)) return &c;
    return nullptr;
}

// Wires the rows of window_commands only; the rows of grid_menu_commands are reached through
// find_window_command. Call it once per window, after its actions exist: a second call would
// connect each action again and run its command twice per click.
void connect_window_commands(MainWindow& w) {
    // Taking c by reference is what allows the handler to capture &c: it refers to the row in the
    // static table, whereas a copy would end with the loop step.
    for (const WindowCommand& c : window_commands())
        if (QAction* a = w.action(QString::fromLatin1(c.key)))
            QObject::connect(a, &QAction::triggered, &w, [&w, &c] {
                // Tested before run, because rows with a later text hold nullptr as their
                // function. A row without that text must therefore have a function.
                if (c.later)
                    w.not_available(QString::fromLatin1(c.later));
                else
                    c.run(w);
            });
}

} // namespace qurel::mainwin
