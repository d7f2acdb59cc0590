// The program's data and work folders: found or made at start-up, this run's own temporary
// folder, and the clean-up at exit that touches only what this run made.
#pragma once

#include <QString>
#include <QStringList>

namespace qurel::core {

// Work files the transfer code leaves in the data folder.
inline const QStringList kWorkFileNames = {
    QStringLiteral("totalbuffer.txt"), QStringLiteral("totalbuffer_save.txt"),
    QStringLiteral("sendtest.txt"), QStringLiteral("sendlogger.txt"),
    QStringLiteral("vcsendlog.txt")};

struct WorkFolders {
    QString data_folder;             // Documents/My Scanner Data Files/<edition>
    QString app_folder;              // <application data>/qurel/<edition>
    QString appdata_folder;          // the application data folder
    QString temp_folder;             // this run's own folder below app_folder/temp, ending in "/"
    QStringList work_files_at_start; // work files that existed before this run
    QString note; // why a folder fell back to another place, or why nothing is deleted
};

// Finds the Documents and application data folders (falling back to the home folder when
// a lookup fails), makes the program's folders that are missing and a temporary folder
// for this run whose name no other run gets ("temp<stamp>-" and a unique part).
WorkFolders make_work_folders(const QString& edition_name, qint32 instance_stamp);

// The exit's clean-up: the "*.tmp" files of this run's temporary folder and the folder
// itself, and the work files of the data folder that this run made. Nothing else is
// deleted; a folder not made by make_work_folders is left alone. Returns what was removed.
QStringList remove_run_files(const WorkFolders& folders);

// The time of day in tenths of a second (rounded half to even), naming this run's folder.
qint32 instance_stamp_now();

} // namespace qurel::core
