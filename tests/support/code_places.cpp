/*
 * Walks the sources below src/, reads each file whole and counts the pattern's matches, so a match
 * may span lines if the pattern allows it.
 */
#include "support/code_places.h"

#include "support/test_folders.h"

#include <QDirIterator>
#include <QFile>
#include <algorithm>

std::map<QString, int> places_in_code(const QRegularExpression& pattern,
                                      const QStringList& outside) {
    std::map<QString, int> found;
    const QString root = source_dir();
    QDirIterator it(root + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The extra 1 drops the slash: with root "/a", "/a/src/x.cpp" becomes "src/x.cpp", the
        // form that outside is compared with.
        const QString name = path.mid(root.size() + 1);
        if (std::any_of(outside.begin(), outside.end(),
                        [&](const QString& o) { return name.startsWith(o); }))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        int n = 0;
        for (auto m = pattern.globalMatch(text); m.hasNext(); m.next())
            ++n;
        // A file without matches gets no entry, not a zero.
        if (n > 0) found[name] = n;
    }
    return found;
}
