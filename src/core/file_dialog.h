// The open and save dialog for the program's file kinds, each kind with its own filter list.
#pragma once

#include <QString>

namespace qurel::core {

inline constexpr qint16 kFileOpen = 1;
inline constexpr qint16 kFileSave = 2;

// Kinds 0 to 20; kind 4 is the HTML export of the grid on view.
inline constexpr qint16 kFileKindCount = 21;
inline constexpr qint16 kFileKindHtml = 4;

// Shows the open (action 1) or save (action 2) dialog for a file kind and returns the chosen
// full path, or the empty text when the user cancels.
//
// The dialog starts in init_dir when use_dir is set, else in the folder of option 2 when
// option 1 is "1", else where the previous dialog was. A non-empty title replaces the title;
// like the filter and the start folder it stays for later dialogs that do not set their own
// (the save of kind 19 keeps the previous filter). The default extension is that of the kind
// (only the HTML export has one). For the HTML export, current_bank_name is the name of the
// bank on view; the offered file name is that name made safe for a file name followed by
// "_talkgroups.html" on a talkgroup page or "_frequencies.html" on a channel page.
//
// Sets state().last_filter_index to 1, then to the filter entry chosen; state().file_title to
// the chosen file's name without its folder ("" when cancelled). An unknown kind shows a
// message with the kind number and no dialog; an action other than 1 or 2 shows nothing.
QString file_dialog(qint16 action, qint16 kind, bool use_dir, const QString& init_dir,
                    const QString& title, const QString& current_bank_name = QString());

// The filter text of a kind for an action ("description|pattern|..."); empty for an unknown
// kind, and for the save of kind 19, which keeps the filter of the dialog before.
QString file_dialog_filter(qint16 action, qint16 kind);

// The one open/save dialog of the program: what a call does not set stays as the call before
// left it.
struct FileDialogMemory {
    QString title;
    QString filter;
    QString init_dir;
};

FileDialogMemory& file_dialog_memory();

} // namespace qurel::core
