// The kind of a document file, told by the last suffix of its name (compared without case).
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::mainwin {

enum class FileKind {
    DataFile, // ".rsf": the RS data file
    Image,    // ".bin": the scanner's memory image
    Unknown,
};

FileKind file_kind(const QString& path);

// The message for a name whose kind the program does not read or write.
QString unknown_kind_text(const QString& path);

} // namespace qurel::mainwin
