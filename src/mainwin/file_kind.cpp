// The kind of a document file, told by the last suffix of its name.
#include "mainwin/file_kind.h"

#include <QFileInfo>

namespace qurel::mainwin {

namespace {

struct KindBySuffix {
    const char* suffix;
    FileKind kind;
};
constexpr KindBySuffix kKinds[] = {
    {"rsf", FileKind::DataFile},
    {"bin", FileKind::Image},
};

} // namespace

FileKind file_kind(const QString& path) {
    // Only the file's own name counts: a folder named "x.rsf" says nothing of its files.
    const QString suffix = QFileInfo(path).suffix();
    for (const KindBySuffix& k : kKinds)
        if (suffix.compare(QLatin1String(k.suffix), Qt::CaseInsensitive) == 0) return k.kind;
    return FileKind::Unknown;
}

QString unknown_kind_text(const QString& path) {
    return QStringLiteral("\"%1\" is neither an RS data file (.rsf) nor a scanner image (.bin).")
        .arg(QFileInfo(path).fileName());
}

} // namespace qurel::mainwin
