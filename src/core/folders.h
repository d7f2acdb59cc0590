// Folders and paths: the user's special folders, the folder chooser, deleting a folder tree
// and the name part of a path.
#pragma once

#include <QString>
#include <QStringList>

namespace qurel::core {

// Numbers of the special folders that the program asks for.
inline constexpr qint32 kFolderDocuments = 5; // the user's documents
inline constexpr qint32 kFolderAppData = 26;  // the user's application data (not per program)
inline constexpr qint32 kFolderPrograms = 38; // the folder of the program and its shipped files

// The path of a special folder without a trailing separator, or the empty text when the number
// is unknown or the folder cannot be found. Documents and application data come from the
// desktop's standard locations; kFolderPrograms is the folder that holds the program binary
// (QCoreApplication::applicationDirPath(), empty before the application object exists), beside
// which the shipped data files are installed.
QString get_special_folder(qint32 csidl);

// A special folder where it exists, else the home folder (the empty text when neither does):
// the program makes its own folders below it, never one of the desktop's.
QString special_folder_or_home(qint32 csidl);

// Points kFolderPrograms at another folder (tests use the build's program folder, where the
// shipped files are); the empty text returns to the program binary's folder.
void set_program_folder(const QString& path);

// Asks the user for a folder; the empty text when cancelled. A flags value of 0 becomes 1
// (file-system folders only), also in the caller's variable.
QString browse_folder(const QString& title, qint32& flags);

// The folders below which the program keeps work files and may delete folders: the system's
// temporary folder and the program's folder under the application data ("<data>/qurel").
QStringList work_folders();

// Deletes the folder path with everything in it, read-only and hidden entries included.
// Symbolic links inside are removed themselves, never followed; a path that is itself a link
// loses only the link. The path is judged after cleaning ("a/b/.." is "a") and resolving the
// links in it: an empty or relative path, a file-system root, the home or documents folder
// (or one that holds them), and anything not below one of the work folders are refused. Goes
// on past entries that cannot be removed; true when the folder is gone.
bool delete_folder(const QString& path);

// The text after the last "\" or "/" of path (possibly empty); the empty text when the path
// holds no separator.
QString file_part(const QString& path);

} // namespace qurel::core
