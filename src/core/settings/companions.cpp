#include "core/settings/companions.h"

#include <QCryptographicHash>
#include <QFile>
#include <climits>
#include <unistd.h>

namespace qurel::core {

namespace {

// The longest name a file may have in the folder of path (asked of the system once for the
// folder last asked about: a save asks for each of its names).
qsizetype longest_name(const QByteArray& path) {
    static QByteArray last_folder;
    static qsizetype last_longest = 0;
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : path.left(slash);
    if (folder == last_folder) return last_longest;
    const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    last_folder = folder;
    last_longest = longest > 0 ? qsizetype(longest) : qsizetype(NAME_MAX);
    return last_longest;
}

// path followed by suffix, with room bytes more after the name where a name that long fits.
QByteArray companion(const QByteArray& path, const QByteArray& suffix, qsizetype room = 0) {
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    const qsizetype longest = longest_name(path);
    if (name.size() + suffix.size() + room <= longest) return path + suffix;
    const QByteArray sum = QCryptographicHash::hash(name, QCryptographicHash::Md5).toHex().left(8);
    qsizetype keep = std::max<qsizetype>(0, longest - room - suffix.size() - sum.size() - 1);
    while (keep > 0 && (uchar(name.at(keep)) & 0xC0) == 0x80) // (not inside a letter)
        --keep;
    return path.left(slash + 1) + name.left(keep) + '~' + sum + suffix;
}

} // namespace

QString settings_lock_name(const QString& target) {
    const qsizetype removal_locks = kDeepestLockRemoval * qsizetype(sizeof(".rmlock") - 1);
    return QFile::decodeName(companion(QFile::encodeName(target), ".lock", removal_locks));
}

QByteArray settings_save_name_of(const QByteArray& target) { return companion(target, ".saving"); }

QByteArray settings_user_save_name_of(const QByteArray& target) {
    return companion(target, ".saving-" + QByteArray::number(uint(::geteuid())));
}

QByteArray settings_earlier_name_of(const QByteArray& target) {
    return companion(target, ".earlier", kEarlierOtherRoom);
}

} // namespace qurel::core
