// New From Clipboard: blank-separated text from the clipboard into the mapper grid, one row
// per line, each line cut at its blanks into at most clip_cells cells.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringList>

namespace qurel::tools {

struct CsvMapper;

// At most this many characters of the clipboard text are imported.
inline constexpr int kClipTextLimit = 58000;

// The clipboard text as the import reads it: a blank and a CR appended, each TAB turned into
// a blank, other control characters removed, then cut to kClipTextLimit characters (*cut
// tells whether anything was cut off).
QString clip_buffer(const QString& clipboard_text, bool* cut = nullptr);

// The non-empty lines of the text up to its last line end; a line of one blank is empty.
QStringList split_clip_lines(const QString& text);

// Every run of blanks of the line as one blank.
QString collapse_blanks(const QString& line);

struct ClipImport {
    int lines = 0;    // lines imported
    bool cut = false; // the text passed kClipTextLimit
    QString status;   // a line for the status bar
};

// Replaces the mapper grid with the clipboard's lines; when the text was too long, says how
// many lines were taken. Kinds and filter settings are not touched.
ClipImport clipboard_import(CsvMapper& mapper);

} // namespace qurel::tools
