/*
 * Builds the debug texts in memory and hands each to write_file_bytes() in one piece, with the
 * target folder worked out anew for each job. FrameLog gathers frames between open() and close(),
 * and add() touches no file, so the frames reach the disk only at close().
 */
#include "transfer/debug_files.h"

#include "core/folders.h"
#include "core/program_state.h"
#include "transfer/transfer_log.h"

#include <QDir>
#include <QFileInfo>

namespace qurel::transfer {

namespace {

// Holds overrides only; an empty member makes debug_folders() work out the default on each call,
// so a changed edition_name is followed.
DebugFolders g_folders;

constexpr int kBlockBytes = 64;
constexpr char kLineEnd[] = "\r\n";

// The file in the folder, the folder made when it is missing.
QString file_in(const QString& folder, const QString& name) {
    QDir().mkpath(folder);
    return folder + u'/' + name;
}

} // namespace

DebugFolders debug_folders() {
    DebugFolders f = g_folders;
    if (f.data.isEmpty()) f.data = QFileInfo(debug_log_path()).path();
    if (f.app.isEmpty())
        f.app =
            get_special_folder(kFolderAppData) + QStringLiteral("/qurel/") + state().edition_name;
    return f;
}

void set_debug_folders(const DebugFolders& folders) { g_folders = folders; }

QByteArray byte_lines(QByteArrayView stream) {
    QByteArray out;
    for (qsizetype i = 0; i < stream.size(); ++i) {
        // Index 63 gives "64 / 0" and index 64 gives "65 / 1". The cast to quint8 makes a byte of
        // 0xFF print as 255 and not as -1.
        out += QByteArray::number(i + 1) + " / " + QByteArray::number(i / kBlockBytes) + " / " +
               QByteArray::number(quint8(stream[i]));
        out += kLineEnd;
    }
    return out;
}

FileWrite write_download_debug(QByteArrayView stream, bool ws1025) {
    const DebugFolders f = debug_folders();
    if (!ws1025) return write_file_bytes(file_in(f.app, kDebugWs1010), byte_lines(stream));
    const FileWrite lines = write_file_bytes(file_in(f.data, kDebugWs1025), byte_lines(stream));
    const FileWrite raw =
        write_file_bytes(file_in(f.data, kDebugWs1025Raw), stream.toByteArray() + kLineEnd);
    // Both files are tried even when the first fails.
    return lines.ok ? raw : lines;
}

// Frames of a log that was never closed are dropped here. An empty path_ tells add() and close()
// that no log is kept.
FileWrite FrameLog::open(const QString& name) {
    lines_.clear();
    path_.clear();
    if (name.isEmpty()) return {true, true, false, QString()};
    path_ = file_in(debug_folders().app, name);
    return write_file_bytes(path_, QByteArray());
}

void FrameLog::add(QByteArrayView frame) {
    if (path_.isEmpty()) return;
    lines_ += frame;
    lines_ += kLineEnd;
}

FileWrite FrameLog::close() {
    if (path_.isEmpty()) return {true, true, false, QString()};
    // Taking the path out ends the log, so a second close() writes nothing.
    const FileWrite w = write_file_bytes(std::exchange(path_, QString()), lines_);
    lines_.clear();
    return w;
}

} // namespace qurel::transfer
