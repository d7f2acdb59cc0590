// The transfer's debug files beside the debug log: the download's byte lists and the upload
// frame logs, each written whole through the atomic writer into the program's own folders.
#pragma once

#include "core/namespaces.h"
#include "core/text_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace qurel::transfer {

// Where the debug files go: the data folder (the one of "debug.txt") and the program's folder
// under the application data.
struct DebugFolders {
    QString data;
    QString app;
};
DebugFolders debug_folders();
// Tests point the files at folders of their own; empty texts go back to the program's.
void set_debug_folders(const DebugFolders& folders);

inline const QString kDebugWs1025 = QStringLiteral("ws1025us.txt");
inline const QString kDebugWs1025Raw = QStringLiteral("ws1025us_raw.txt");
inline const QString kDebugWs1010 = QStringLiteral("ws1010uk.txt");
inline const QString kFrameLog300 = QStringLiteral("gre300send.txt");
inline const QString kFrameLog97 = QStringLiteral("gre97send.txt");

// One line per received byte: its number from 1, the number of its 64-byte block from 0 and
// its value, each line ending in CR LF ("65 / 1 / 85").
QByteArray byte_lines(QByteArrayView stream);

// The download's debug files for a received stream: "ws1025us.txt" and "ws1025us_raw.txt" (the
// bytes as one line) in the data folder for a WS1025 variant, "ws1010uk.txt" in the program's
// folder for the others. The first failed write is reported.
FileWrite write_download_debug(QByteArrayView stream, bool ws1025);

// An upload's frame log in the program's folder: emptied when the upload starts, then written
// whole, each frame followed by CR LF, when it ends.
class FrameLog {
public:
    // Empties the named file and starts collecting; an empty name keeps no log.
    FileWrite open(const QString& name);
    void add(QByteArrayView frame);
    // Writes what was collected; nothing when no log is open.
    FileWrite close();

private:
    QString path_;
    QByteArray lines_;
};

} // namespace qurel::transfer
