#include "support/test_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The running program's folder, read once, when it is first asked for: at the latest as the
// program starts (below), or earlier by a test's own constant, whose start may come first.
// What a fixture does later (a mount namespace of its own, where the program's path may read
// otherwise) changes nothing.
const QString& running_program_dir() {
    static const QString dir =
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    return dir;
}
[[maybe_unused]] const QString& g_read_at_start = running_program_dir();

QString join(QString dir, QStringView name) {
    if (!name.isEmpty()) dir.append(u'/').append(name);
    return dir;
}

} // namespace

QString build_dir() {
    static const QString dir = [] {
        QDir d(running_program_dir());
        while (!d.exists(QStringLiteral("CMakeCache.txt")))
            if (!d.cdUp())
                qFatal("test_folders: no CMakeCache.txt above %s",
                       qPrintable(running_program_dir()));
        return d.absolutePath();
    }();
    return dir;
}

QString source_dir() {
    static const QString dir = [] {
        QFile cache(build_file(u"CMakeCache.txt"));
        if (cache.open(QIODevice::ReadOnly)) {
            const QByteArray key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
            while (!cache.atEnd()) {
                const QByteArray line = cache.readLine().trimmed();
                if (line.startsWith(key)) return QString::fromUtf8(line.mid(key.size()));
            }
        }
        qFatal("test_folders: %s names no source folder", qPrintable(cache.fileName()));
    }();
    return dir;
}

QString build_file(QStringView name) { return join(build_dir(), name); }
QString source_file(QStringView name) { return join(source_dir(), name); }
QString test_data(QStringView name) {
    return join(source_dir() + QStringLiteral("/tests/data"), name);
}
QString bin_dir() { return build_file(u"bin"); }
QString test_program_dir() { return running_program_dir(); }
