#include "core/folders.h"

#include "core/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace qurel::core {

namespace {

QString without_trailing_separator(QString path) {
    while (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(u'\\')))
        path.chop(1);
    return path;
}

bool is_link(const QFileInfo& fi) { return fi.isSymLink() || fi.isJunction(); }

// Removes one entry that is not a folder of its own: a file, a link, a device node. A link's
// permissions are left alone, since changing them would change its target's.
bool remove_entry(const QFileInfo& fi) {
    const QString path = fi.absoluteFilePath();
    if (!is_link(fi))
        QFile::setPermissions(path, fi.permissions() | QFile::ReadOwner | QFile::WriteOwner);
    return QFile::remove(path);
}

bool delete_tree(const QString& path) {
    // The folder must be listable and writable before its entries can go.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOwner | QFile::WriteOwner |
                                    QFile::ExeOwner);
    const QDir dir(path);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    bool ok = true;
    for (const QFileInfo& fi : entries) {
        const QString entry = fi.absoluteFilePath();
        if (fi.isDir() && !is_link(fi))
            ok = delete_tree(entry) && ok;
        else
            ok = remove_entry(fi) && ok;
    }
    return dir.rmdir(path) && ok;
}

QString& program_folder_override() {
    static QString path;
    return path;
}

} // namespace

void set_program_folder(const QString& path) { program_folder_override() = path; }

QString get_special_folder(qint32 csidl) {
    QString path;
    switch (csidl) {
    case kFolderDocuments:
        path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        break;
    case kFolderAppData:
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        break;
    case kFolderPrograms:
        path = program_folder_override();
        if (path.isEmpty() && QCoreApplication::instance())
            path = QCoreApplication::applicationDirPath();
        break;
    default:
        break;
    }
    return without_trailing_separator(path);
}

QString special_folder_or_home(qint32 csidl) {
    const QString f = get_special_folder(csidl);
    if (!f.isEmpty() && QDir(f).exists()) return f;
    return QDir::home().exists() ? QDir::homePath() : QString();
}

QString browse_folder(const QString& title, qint32& flags) {
    if (flags == 0) flags = 1;
    return services().files->choose_folder(title, QString());
}

QStringList work_folders() {
    QStringList roots{QDir::tempPath()};
    const QString app_data = get_special_folder(kFolderAppData);
    if (!app_data.isEmpty()) roots << app_data + QStringLiteral("/qurel");
    return roots;
}

bool may_delete_folder(const QString& canonical) {
    if (canonical.isEmpty() || QDir(canonical).isRoot()) return false;
    // Neither the home nor the documents folder, nor a folder that holds one of them.
    for (const QString& kept : {QDir::homePath(), get_special_folder(kFolderDocuments)}) {
        const QString k = QFileInfo(kept).canonicalFilePath();
        if (!k.isEmpty() && (k == canonical || k.startsWith(canonical + u'/'))) return false;
    }
    for (const QString& root : work_folders()) {
        const QString r = QFileInfo(root).canonicalFilePath();
        if (!r.isEmpty() && !QDir(r).isRoot() && canonical.startsWith(r + u'/')) return true;
    }
    return false;
}

bool delete_folder(const QString& path) {
    if (path.isEmpty() || QDir::isRelativePath(path)) return false;
    // Judged on the cleaned path ("/tmp/.." is the root), with links in it resolved. "link/"
    // would name the link's target, "link" names the link.
    const QFileInfo fi(without_trailing_separator(QDir::cleanPath(path)));
    if (is_link(fi)) {
        const QString folder = QFileInfo(fi.absolutePath()).canonicalFilePath();
        return may_delete_folder(folder + u'/' + fi.fileName()) && remove_entry(fi);
    }
    if (!fi.isDir()) return false;
    const QString canonical = fi.canonicalFilePath();
    if (!may_delete_folder(canonical)) return false;
    return delete_tree(canonical);
}

QString file_part(const QString& path) {
    const qsizetype sep = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return sep < 0 ? QString() : path.mid(sep + 1);
}

} // namespace qurel::core
