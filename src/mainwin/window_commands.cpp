// The one table of the main window's commands and their wiring.
#include "mainwin/window_commands.h"

#include "core/model_profile.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/settings_store.h"
#include "mainwin/export_commands.h"
#include "mainwin/main_window.h"
#include "mainwin/update_check.h"
#include "tools/csvmapper/widgets/csv_mapper_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>

namespace {

using W = MainWindow;

// The manuals shipped beside the program, by model code.
struct Manual {
    qint16 model;
    const char* file;
};
constexpr Manual kManuals[] = {
    {100, "jix404.pdf"}, {75, "jix125_75.pdf"},   {125, "jix125_75.pdf"}, {370, "jix125_75.pdf"},
    {96, "jix96.pdf"},   {101, "jixdv1.pdf"},     {135, "jix135.pdf"},    {137, "jix137.pdf"},
    {160, "jix160.pdf"}, {200, "jix2000.pdf"},    {245, "jixpatrol.pdf"}, {300, "jix300.pdf"},
    {396, "vozur.pdf"},  {1005, "jixicom.pdf"},   {1006, "jixicom.pdf"},  {1020, "jixicom.pdf"},
    {1030, "jix30.pdf"}, {8200, "jix8200v2.pdf"},
};

void open_manual(W&) {
    for (const Manual& m : kManuals)
        if (m.model == state().modelnumber) {
            services().opener->open_file(
                QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(m.file)));
            return;
        }
    prompter().message(QStringLiteral("Sorry this manual is not available yet."));
}

void about(W&) {
    prompter().message(state().edition_name + u' ' + model_profile().model_list_text +
                       QStringLiteral(" - Version: ") + model_profile().version_text);
}

void auto_check(W& w) {
    // The item has already toggled its mark: switching it on also checks at once.
    if (w.action(QStringLiteral("mnu_about_3"))->isChecked()) w.update_checker()->request(true);
}

void reset_vc(W&) {
    if (prompter().ask(QStringLiteral("Please confirm reset of VC settings. All defaults will be "
                                      "restored."),
                       QString(), Prompter::Buttons::YesNo) != Prompter::Answer::Yes ||
        state().modelnumber != 125)
        return;
    static constexpr const char* kDefaults[][2] = {
        {"vc125left", "100"}, {"vc125top", "100"}, {"vccom", "0"},
        {"vc_resume", "0"},   {"vcstart", "0"},    {"VC_option2", "0"},
    };
    for (const auto& d : kDefaults)
        write_setting(QString::fromLatin1(d[0]), QString::fromLatin1(d[1]), QStringLiteral("vc"));
    beep();
}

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
        {"mnu_print_0", nullptr, "Printing"},
        {"mnu_exit_0", [](W& w) { w.close(); }},
        {"mnu_edit_2", nullptr, "Cut"},
        {"mnu_edit_3", nullptr, "Copy"},
        {"mnu_edit_4", nullptr, "Paste"},
        {"mnu_edit_8", nullptr, "Delete"},
        {"mnu_edit_10", nullptr, "Cut Line"},
        {"mnu_edit_11", nullptr, "Copy Line"},
        {"mnu_edit_12", nullptr, "Paste Line"},
        {"mnu_edit_22", nullptr, "Shift Up"},
        {"mnu_edit_23", nullptr, "Shift Down"},
        {"mnu_vw_tab_0", [](W& w) { w.laatzien(QStringLiteral("Frequencies")); }},
        {"mnu_vw_tab_3", [](W& w) { w.show_settings_page(); }},
        {"mnu_setup1_0", nullptr, "The bank-names window"},
        {"mnu_setup1_2", nullptr, "The search range editor"},
        {"mnu_setup1_6", [](W&) { prompter().message(QStringLiteral("no item assigned")); }},
        {"mnu_setup1_8", nullptr, "The priority dialog"},
        {"mnu_setup1_10", nullptr, "The software options dialog"},
        {"mnu_setup1_12", nullptr, "The scan-list editor"},
        {"mnu_edit_25", nullptr, "Copy to Alpha Tag"},
        {"mnu_setup1_4", [](W&) {}},  // WX / FIPS: no window on this edition
        {"mnu_setup1_14", [](W&) {}}, // Configuration: no window on this edition
        {"mnu_options1_9", nullptr, "The lockout review"},
        {"mnu_options1_10", nullptr, "Unlock All Channels"},
        {"mnu_options1_15", nullptr, "Fill Down"},
        {"mnu_options1_16", nullptr, "Fill Series"},
        {"mnu_options1_20", nullptr, "Cleanup Grid"},
        {"mnu_rband_0", nullptr, "The rebanding calculator"},
        {"mnu_tr_0", nullptr, "The trunk editor"},
        {"mnu_options1_18", nullptr, "The alpha-tag justify window"},
        {"mnu_options1_22", nullptr, "The alpha-tag conversion window"},
        {"mnu_scan_down_0", nullptr, "The transfer window"},
        {"mnu_scan_upload_0", nullptr, "The transfer window"},
        {"mnu_upb_0", nullptr, "Upload Backup"},
        {"mnu_rr_free_0", nullptr, "The RadioReference import"},
        {"mnu_rr_0", nullptr, "The RadioReference import"},
        {"mnu_tools1_0", [](W& w) { tell_linux_tool(w, "mnu_tools1_0"); }},
        {"mnu_tools1_1", nullptr, "The number converter"},
        {"mnu_tools1_2", [](W& w) { tell_linux_tool(w, "mnu_tools1_2"); }},
        {"mnu_tools1_3", nullptr, "The frequency search"},
        {"mnu_tools1_4", [](W&) {}}, // no GPS search window on this edition
        {"mnu_tools1_5", [](W& w) { reset_vc(w); }},
        {"mnu_tools1_6", [](W& w) { tell_linux_tool(w, "mnu_tools1_6"); }},
        {"mnu_tools1_7", [](W& w) { services().opener->open_file(w.folders().data_folder); }},
        {"mnu_about_0", [](W& w) { open_manual(w); }},
        {"mnu_about_2", [](W& w) { w.update_checker()->request(true); }},
        {"mnu_about_3", [](W& w) { auto_check(w); }},
        {"mnu_about_4", [](W&) { prompter().message(shortcuts_text(state().mode_p25 != 0)); }},
        {"mnu_about_6", [](W& w) { tell_linux_tool(w, "mnu_about_6"); }},
        {"mnu_about_8", [](W& w) { about(w); }},
    };
    return table;
}

const WindowCommand* find_window_command(const QString& key) {
    for (const WindowCommand& c : window_commands())
        if (key == QLatin1String(c.key)) return &c;
    return nullptr;
}

void connect_window_commands(MainWindow& w) {
    for (const WindowCommand& c : window_commands())
        if (QAction* a = w.action(QString::fromLatin1(c.key)))
            QObject::connect(a, &QAction::triggered, &w, [&w, &c] {
                if (c.later)
                    w.not_available(QString::fromLatin1(c.later));
                else
                    c.run(w);
            });
}
