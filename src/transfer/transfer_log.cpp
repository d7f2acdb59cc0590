/*
 * Appends debug lines to a text file that is opened afresh for each line, so nothing stays open
 * between calls and a newly set path takes effect with the next line.
 */
#include "transfer/transfer_log.h"

#include "core/folders.h"
#include "core/program_state.h"

#include <QDir>
#include <QFile>

namespace qurel::transfer {

namespace {
QString g_path;
}

QString debug_log_path() {
    if (!g_path.isEmpty()) return g_path;
    return get_special_folder(kFolderDocuments) + QStringLiteral("/My Scanner Data Files/") +
           state().edition_name + QStringLiteral("/debug.txt");
}

void set_debug_log_path(const QString& path) { g_path = path; }

void add_log(const QString& line) {
    QFile f(debug_log_path());
    if (!f.open(QIODevice::Append)) return;
    f.write(line.toLatin1() + "\r\n");
}

} // namespace qurel::transfer
