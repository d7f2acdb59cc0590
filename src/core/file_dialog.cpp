/*
 * Runs the open and save dialogs: it builds a request from the file kind and the user's options,
 * lets the files service ask, and records the chosen name and filter in the program state. Title,
 * filter and folder live in FileDialogMemory between calls, so whatever a call does not set
 * carries over from the one before.
 */
#include "core/file_dialog.h"

#include "core/program_state.h"
#include "core/services.h"
#include "core/text_clean.h"

#include <QFileInfo>

namespace qurel::core {

namespace {

// Filters of one kind. save == nullptr: the same as open; save == "": the save dialog keeps
// the filter of the dialog before.
struct FileKind {
    const char* open;
    const char* save;
};

// The position of an entry is its kind number, so reordering would change what callers get.
constexpr FileKind kKinds[kFileKindCount] = {
    /* 0 */ {"RS Data Files|*.rsf|All Files|*.*", nullptr},
    /* 1 */ {"JIX300 Binary Files|*.bin|RS CSV Data Files|*.rsf|All Files|*.*", nullptr},
    /* 2 */ {"JIX100/404 Binary Files|*.bin|RS CSV Data Files|*.rsf|All Files|*.*", nullptr},
    /* 3 */ {"JIX96 Binary Files|*.bin|RS CSV Data Files|*.rsf|All Files|*.*", nullptr},
    /* 4 */ {"HTML Files|*.html|All Files|*.*", nullptr},
    /* 5 */ {"VOZUR Profile Files|*.pfl", nullptr},
    /* 6 */ {"VOZUR Config Files|*.cgf", nullptr},
    /* 7 */ {"JIX396/330 Files|*.mem|JIX996/15 Files|*.m96|All Files|*.*", nullptr},
    /* 8 */ {"JIX LO lists Files|*.lls|All Files|*.*", nullptr},
    /* 9 */ {"JIX5 Binary Files|*.ic5|ICF CSR5 Files|*.icf", "JIX5 Binary Files|*.ic5"},
    /* 10 */ {"JIX6 Binary Files|*.ic6|ICF CSR6 Files|*.icf", "JIX6 Binary Files|*.ic6"},
    /* 11 */ {"Comma Separated Files (*.csv)|*.csv", nullptr},
    /* 12 */ {"JIX20 Binary Files|*.ic2|ICF CSR20 Files|*.icf", "JIX20 Binary Files|*.ic2"},
    /* 13 */ {"ICF Files|*.icf", nullptr},
    /* 14 */
    {"HPD Files|*.hpd", "HPD Files|*.hpd|HPD Files (HP1 format)|*.hpd|HPD Files (V1_0)|*.hpd"},
    /* 15 */
    {"JIX1500 Binary Files|*.i15|ICF CSR1500 Files|*.icf", "JIX1500 Binary Files|*.i15"},
    /* 16 */ {"HP1 UID Files|*.hpu", nullptr},
    /* 17 */ {"AOR link Files|*.blk", nullptr},
    /* 18 */ {"JIX536 Config Files|*.cfg", nullptr},
    /* 19 */ {"HPD Files|*.hpd|JIX536 Profile Files|*.pfl", ""},
    /* 20 */
    {"JIX30 R30 RSF Data Files|*.rsf|All Files|*.*",
     "JIX30 R30 CSV Data Files|*.csv|All Files|*.*"},
};

int filter_entry_count(const QString& filter) {
    // Every entry is a label and a pattern: "A|*.a|B|*.b" splits into four parts, hence two
    // entries.
    return filter.isEmpty() ? 0 : int(filter.split(u'|').size() / 2);
}

// The offered name of the HTML export: the bank's name and the kind of page on view.
QString html_file_name(const QString& bank_name) {
    const ProgramState& s = state();
    const QString base = clean_filename(bank_name);
    // A selected talkgroup bank wins over a frequency bank; with neither, no name is offered.
    if (s.cur_tg_bank >= 0) return base + QStringLiteral("_talkgroups.html");
    if (s.cur_freq_bank >= 0) return base + QStringLiteral("_frequencies.html");
    return QString();
}

} // namespace

QString file_dialog_filter(qint16 action, qint16 kind) {
    if (kind < 0 || kind >= kFileKindCount) return QString();
    const FileKind& k = kKinds[kind];
    // Only a null save falls back to open. An empty one is returned as it is, and file_dialog then
    // leaves the remembered filter in place.
    const char* text = (action == kFileSave && k.save) ? k.save : k.open;
    return QString::fromLatin1(text);
}

FileDialogMemory& file_dialog_memory() {
    static FileDialogMemory memory;
    return memory;
}

QString file_dialog(qint16 action, qint16 kind, bool use_dir, const QString& init_dir,
                    const QString& title, const QString& current_bank_name) {
    ProgramState& s = state();
    FileDialogMemory& d = file_dialog_memory();
    if (!title.isEmpty()) d.title = title;
    // Reset before the early returns, so a refused or cancelled dialog leaves 1 behind.
    s.last_filter_index = 1;

    if (kind < 0 || kind >= kFileKindCount) {
        prompter().message(QString::number(kind));
        return QString();
    }
    if (action != kFileOpen && action != kFileSave) return QString();

    FileRequest request;
    request.save = action == kFileSave;
    const QString filter = file_dialog_filter(action, kind);
    if (!filter.isEmpty()) d.filter = filter;
    if (kind == kFileKindHtml) {
        // Replaces even a title given by the caller, and stays remembered for later calls without
        // one.
        d.title = QStringLiteral("Export Current Grid to Web Page:");
        request.default_ext = QStringLiteral("HTML");
        request.file_name = html_file_name(current_bank_name);
    }
    // The caller's folder comes first, then the one in option 2 if option 1 is "1"; otherwise the
    // remembered folder stays.
    if (use_dir)
        d.init_dir = init_dir;
    else if (s.option(1) == QLatin1String("1"))
        d.init_dir = s.option(2);

    request.title = d.title;
    request.filter = d.filter;
    request.init_dir = d.init_dir;
    request.filter_index = 1;

    const FileChoice choice = services().files->choose_file(request);
    // An empty path means that nothing was chosen.
    if (choice.path.isEmpty()) {
        s.file_title.clear();
        return QString();
    }
    s.file_title = QFileInfo(choice.path).fileName();
    // Counted from the remembered filter, the one the dialog really showed, since this kind's own
    // may be empty.
    const int entries = filter_entry_count(d.filter);
    // Filter numbers start at 1. With three entries 1 to 3 are kept, while 0 or 4 becomes 1.
    s.last_filter_index = qint16(
        (choice.filter_index >= 1 && choice.filter_index <= entries) ? choice.filter_index : 1);
    return choice.path;
}

} // namespace qurel::core
