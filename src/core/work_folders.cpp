/*
 * Sets up a run's folders at start-up and clears up after it at exit. make_work_folders fills a
 * WorkFolders record and remove_run_files reads the same record later, so the caller must keep it
 * unchanged for the whole run. The two are tied together by a marker file in the temporary folder
 * and by the list of work files already present at the start. An empty folder field makes the
 * matching part of the clean-up a no-op.
 */
#include "core/work_folders.h"

#include "core/folders.h"
#include "core/lenient_number.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>

namespace qurel::core {

namespace {

constexpr char kDataFolder[] = "My Scanner Data Files";
constexpr char kCompanyFolder[] = "qurel";
constexpr char kGeneralFolder[] = "general";
constexpr char kTempFolder[] = "temp";
constexpr char kRunMarker[] = ".qurel-run"; // marks a temporary folder made by this program

// A special folder, or the home folder when the lookup fails; empty when neither exists.
QString folder_or_home(qint32 csidl, QString& note) {
    const QString f = special_folder_or_home(csidl);
    // A second, plain lookup tells whether the home folder stepped in; when both come back empty
    // they are equal and no note is added.
    if (f != get_special_folder(csidl))
        note += QStringLiteral("Special folder %1 not found; using %2. ").arg(csidl).arg(f);
    return f;
}

// Joins names only and makes nothing on disk. An empty base would give a path from the root
// ("/temp"), so callers test the base first.
QString below(const QString& base, const QStringList& parts) {
    QString p = base;
    for (const QString& part : parts)
        p += u'/' + part;
    return p;
}

} // namespace

qint32 instance_stamp_now() {
    const QTime t = QTime::currentTime();
    // Half to even by example: 10:00:00.250 is 36000250 ms, so 360002.5 becomes 360002.
    return qint32(round_half_even(t.msecsSinceStartOfDay() / 100.0));
}

WorkFolders make_work_folders(const QString& edition_name, qint32 instance_stamp) {
    WorkFolders w;
    const QString docs = folder_or_home(kFolderDocuments, w.note);
    if (!docs.isEmpty()) {
        w.data_folder = below(docs, {QString::fromLatin1(kDataFolder), edition_name});
        QDir().mkpath(w.data_folder);
    }
    const QString appdata = folder_or_home(kFolderAppData, w.note);
    if (appdata.isEmpty()) {
        w.note += QStringLiteral("No work folder: nothing will be deleted at exit.");
        return w;
    }
    w.appdata_folder = appdata;
    w.app_folder = below(appdata, {QString::fromLatin1(kCompanyFolder), edition_name});
    QDir().mkpath(w.app_folder);
    QDir().mkpath(
        below(appdata, {QString::fromLatin1(kCompanyFolder), QString::fromLatin1(kGeneralFolder)}));
    const QString temp_root = below(w.app_folder, {QString::fromLatin1(kTempFolder)});
    QDir().mkpath(temp_root);
    // QTemporaryDir replaces the X's with a unique part, so two runs started in the same tenth of
    // a second still get separate folders.
    QTemporaryDir run(temp_root + QStringLiteral("/temp%1-XXXXXX").arg(instance_stamp));
    if (run.isValid()) {
        // Otherwise the destructor of run would delete the folder when this function returns.
        run.setAutoRemove(false);
        QFile marker(run.filePath(QString::fromLatin1(kRunMarker)));
        // Opening for writing is enough to create the empty file; remove_run_files tests only that
        // it exists.
        if (marker.open(QIODevice::WriteOnly)) marker.close();
        w.temp_folder = run.path() + u'/';
    }
    for (const QString& name : kWorkFileNames)
        if (!w.data_folder.isEmpty() && QFile::exists(below(w.data_folder, {name})))
            w.work_files_at_start << name;
    return w;
}

QStringList remove_run_files(const WorkFolders& w) {
    QStringList removed;
    if (!w.temp_folder.isEmpty() && !w.app_folder.isEmpty()) {
        QDir run(w.temp_folder);
        // The added slash keeps a sibling folder whose name merely begins like app_folder from
        // matching; the marker must be there as well.
        const bool ours =
            QDir::cleanPath(run.absolutePath()).startsWith(QDir::cleanPath(w.app_folder) + u'/') &&
            run.exists(QString::fromLatin1(kRunMarker));
        if (ours) {
            for (const QString& f : run.entryList({QStringLiteral("*.tmp")}, QDir::Files))
                if (run.remove(f)) removed << run.filePath(f);
            // The marker has to go before rmdir, which removes only an empty folder; any file
            // other than "*.tmp" keeps the folder in place.
            run.remove(QString::fromLatin1(kRunMarker));
            const QString path = run.absolutePath();
            if (QDir().rmdir(path)) removed << path;
        }
    }
    if (!w.data_folder.isEmpty())
        for (const QString& name : kWorkFileNames) {
            const QString path = below(w.data_folder, {name});
            // A file listed at the start is kept even when this run has written to it since.
            if (!w.work_files_at_start.contains(name) && QFile::exists(path) && QFile::remove(path))
                removed << path;
        }
    return removed;
}

} // namespace qurel::core
