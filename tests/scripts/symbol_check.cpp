// Checks that the libraries of src/ define no symbol outside the program's namespaces: every
// defined external symbol is qurel::..., or one of the few that C++ or Qt place at global scope.
//
// symbol_check --nm <nm> --qt-headers <dir|dir...> [--cxxfilt <c++filt>] <library>...
// where a library is its archive, or its objects separated by "|".
//
// Who owns a symbol is read from its mangled name: the first name of its scope (the class or
// namespace, or the routine itself at global scope), after what the compiler puts in front of
// it (vtable, typeinfo, guard variable, thunk, local entity). Allowed at global scope:
// - strong or weak: main(), the resource routines rcc writes (qInitResources_*,
//   qCleanupResources_*), Qt's version tag and the sanitizer's globals (__odr_asan*);
// - weak only (emitted by every object that uses them, as an unoptimised build does for every
//   inline routine it calls): the templates and inline routines of std, the compiler's
//   reserved names (__*, _Upper*, DW.ref.*) and its typeinfo of function, array and built-in
//   types, and Qt's: a class or template in Qt's style (QName, Qt*, q*) that Qt's headers
//   spell, a global routine only where Qt's headers declare one of its name with the same
//   parameter types (qstrlen(char const*), typedefs spelled out), a global variable only where
//   they declare a variable of its name, and a global operator template only where Qt declares
//   that operator with one of Qt's classes among the parameters the instantiation takes
//   (QDataStream's << for an enum). What Qt's macros place at global scope for our types is
//   Qt's too (QMetaTypeId<...> of Q_DECLARE_METATYPE), but a routine written at global scope
//   for our types is ours: an unscoped routine that takes a qurel:: type, a global operator or
//   swap() on a qurel:: type, and a literal operator at global scope (Qt keeps its own in
//   namespaces).
#include <QCoreApplication>
#include <QHash>
#include <QMultiHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryFile>
#include <cstdio>
#include <optional>

namespace {

struct Owner {
    QString name;                   // qurel, std, a class or routine name, "operator", "__type"
    bool unscoped_routine = false;  // a global routine that is no template instantiation
    bool operator_template = false; // a global operator template's instantiation
};

QRegularExpression rx(const char* pattern) { return QRegularExpression(QLatin1String(pattern)); }

// What the compiler puts in front of a name: vtable, VTT, typeinfo and its name, TLS init and
// wrapper, guard variable, reference temporary, thunks with one or two call offsets.
#define CALL_OFFSET "(hn?[0-9]+_|vn?[0-9]+_n?[0-9]+_)"
const QRegularExpression kSpecial =
    rx("^(T[VTIS]|T[HW]|G[VR]|T" CALL_OFFSET "|Tc" CALL_OFFSET CALL_OFFSET "|TC)");
const QRegularExpression kTypeSpecial = rx("^(T[VTIS]|TC)");
const QRegularExpression kLocal = rx("^Z+");
const QRegularExpression kPointerOrReference = rx("^[PRKVO]+");
const QRegularExpression kNamedType = rx("^[N0-9S]");
const QRegularExpression kNested = rx("^N[rVK]*[RO]?");
const QRegularExpression kStd = rx("^(St|S[absiod])");
const QRegularExpression kSourceName = rx("^([0-9]+)");
const QRegularExpression kLiteral = rx("^li([0-9]+)");
const QRegularExpression kOperator = rx("^[a-z]");
const QRegularExpression kOperatorTemplate = rx("^[a-z][a-zA-Z]I");
const QRegularExpression kNmLine = rx("^[0-9a-f]* *([A-Za-z]) ([^ ]+)$");
// The program's own namespaces, the bulk of the list, need no closer look.
const QRegularExpression kQurelFast = rx("^_Z(T[VTISHW]|G[VR]|Z)*N?[rVKRO]*5qurel");
const QRegularExpression kAllowed =
    rx("^(main$|qInitResources_|qCleanupResources_|qt_version_tag|__odr_asan)");
const QRegularExpression kReserved = rx("^(__|_[A-Z]|DW\\.ref\\.)");
const QRegularExpression kForeign = rx("^(std|__gnu_cxx|__cxxabiv1)$");
const QRegularExpression kQtStyle =
    rx("^(Q[A-Z][A-Za-z0-9_]*|Qt[A-Za-z0-9_]*|q[A-Za-z_][A-Za-z0-9_]*)$");

bool matches(const QRegularExpression& r, const QString& s) { return r.match(s).hasMatch(); }

Owner symbol_owner(const QString& symbol) {
    if (!symbol.startsWith(u"_Z")) return {symbol};
    QString s = symbol.mid(2);
    bool is_type = false;
    if (const auto m = kSpecial.match(s); m.hasMatch()) {
        is_type = matches(kTypeSpecial, s);
        s = s.mid(m.capturedLength());
    }
    // A local entity belongs to its enclosing routine; a type may be a pointer or reference.
    s.remove(kLocal);
    if (is_type) {
        s.remove(kPointerOrReference);
        // A function, array or member-pointer type, or a built-in one: the compiler's.
        if (!matches(kNamedType, s)) return {QStringLiteral("__type")};
    }
    bool nested = false;
    if (const auto m = kNested.match(s); m.hasMatch()) {
        nested = true;
        s = s.mid(m.capturedLength());
    }
    if (s.startsWith(u'L')) s.remove(0, 1);
    if (matches(kStd, s)) return {QStringLiteral("std")};
    if (const auto m = kSourceName.match(s); m.hasMatch()) {
        const int length = m.captured(1).toInt();
        const QString name = s.mid(m.capturedLength(), length);
        const QString rest = s.mid(m.capturedLength() + length);
        return {name, !nested && !is_type && !rest.startsWith(u'I')};
    }
    if (const auto m = kLiteral.match(s); m.hasMatch() && !nested)
        return {s.mid(m.capturedLength(), m.captured(1).toInt())}; // a literal operator's suffix
    if (matches(kOperator, s) && !nested)                          // an operator's code
        return {QStringLiteral("operator"), false, matches(kOperatorTemplate, s)};
    return {u'?' + s}; // an unnamed or unknown form: never passes
}

struct Entry {
    QChar type;
    QString symbol;
    QString where;
};

// The defined external symbols of a library that need a closer look: its archive, or its
// objects; false when nm failed.
bool list_symbols(const QString& nm, const QStringList& files, QList<Entry>& out, QString& error) {
    QProcess p;
    p.start(nm, QStringList{QStringLiteral("--defined-only"), QStringLiteral("-g")} + files);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error = p.errorString() + u' ' + QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    // nm names each file before its symbols where it lists several, and each object of an
    // archive
    QString file = files.value(0).section(u'/', -1), object;
    const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
    for (const QByteArray& raw : lines) {
        const QString line = QString::fromLatin1(raw);
        if (line.endsWith(u':') && files.contains(line.chopped(1))) {
            file = line.chopped(1).section(u'/', -1);
            object.clear();
            continue;
        }
        if (line.endsWith(u".o:")) {
            object = line.chopped(1);
            continue;
        }
        const auto m = kNmLine.match(line);
        if (!m.hasMatch() || matches(kQurelFast, m.captured(2))) continue;
        out << Entry{m.captured(1)[0], m.captured(2),
                     object.isEmpty() ? file : file + u'(' + object + u')'};
    }
    return true;
}

// Which of names Qt's headers spell, as whole words.
QSet<QString> spelled_by_qt(const QSet<QString>& names, const QStringList& header_dirs) {
    if (names.isEmpty()) return {};
    QTemporaryFile patterns;
    if (!patterns.open()) return {};
    for (const QString& n : names)
        patterns.write(n.toLatin1() + '\n');
    patterns.flush();
    QProcess grep;
    grep.start(QStringLiteral("grep"),
               QStringList{QStringLiteral("-rhowF"), QStringLiteral("--include=*.h"),
                           QStringLiteral("-f"), patterns.fileName()} +
                   header_dirs);
    grep.waitForFinished(-1);
    QSet<QString> found;
    for (const QByteArray& w : grep.readAllStandardOutput().split('\n'))
        if (!w.isEmpty()) found.insert(QString::fromLatin1(w));
    return found;
}

// The parameters of a routine as written, split at their top-level commas ("void": none).
QStringList parameters(const QString& list) {
    QStringList out;
    int depth = 0;
    QString item;
    for (const QChar c : list) {
        if (c == u'<' || c == u'(' || c == u'[') ++depth;
        if (c == u'>' || c == u')' || c == u']') --depth;
        if (c == u',' && depth == 0) {
            out << item.trimmed();
            item.clear();
        } else {
            item += c;
        }
    }
    if (!item.trimmed().isEmpty() && item.trimmed() != u"void") out << item.trimmed();
    return out;
}

// A routine as c++filt writes it: its name (an operator's with its sign) and its parameters.
struct Routine {
    QString name;
    QStringList params;
};
std::optional<Routine> routine_of(const QString& demangled) {
    // the parameters: the last parenthesised list
    if (!demangled.endsWith(u')')) return std::nullopt;
    qsizetype open = demangled.size() - 1;
    for (int depth = 0; open >= 0; --open) {
        if (demangled[open] == u')') ++depth;
        if (demangled[open] == u'(' && --depth == 0) break;
    }
    if (open <= 0) return std::nullopt;
    const QString head = demangled.left(open).trimmed();
    const QStringList params = parameters(demangled.mid(open + 1, demangled.size() - open - 2));
    // an operator's sign ends where its template's arguments begin (after a space where the
    // sign itself ends in "<")
    if (const qsizetype op = head.indexOf(u"operator"); op >= 0) {
        const QString sign = head.mid(op + 8).section(u' ', 0, 0);
        const qsizetype args = sign.startsWith(u'<') ? -1 : sign.indexOf(u'<');
        return Routine{u"operator"_qs + (args < 0 ? sign : sign.left(args)), params};
    }
    const QString name = head.section(u' ', -1);
    if (name.isEmpty() || name.contains(u'<') || name.contains(u':')) return std::nullopt;
    return Routine{name, params};
}

// A name as grep's extended expressions match it literally.
QString ere_escaped(const QString& name) {
    QString out;
    for (const QChar c : name) {
        if (QStringLiteral(".[]()*+?{}|^$\\").contains(c)) out += u'\\';
        out += c;
    }
    return out;
}

// The routines Qt's headers declare under any of names: each as written on one line.
QMultiHash<QString, QStringList> declared_by_qt(const QSet<QString>& names,
                                                const QStringList& header_dirs) {
    QMultiHash<QString, QStringList> out;
    if (names.isEmpty()) return out;
    QStringList alternatives;
    for (const QString& n : names)
        alternatives << ere_escaped(n);
    QProcess grep;
    grep.start(QStringLiteral("grep"),
               QStringList{QStringLiteral("-rhoE"), QStringLiteral("--include=*.h"),
                           u"(^|[^A-Za-z0-9_])("_qs + alternatives.join(u'|') +
                               u")[[:space:]]*\\([^()]*\\)"_qs} +
                   header_dirs);
    grep.waitForFinished(-1);
    for (const QByteArray& line : grep.readAllStandardOutput().split('\n')) {
        QString text = QString::fromLatin1(line).trimmed();
        const qsizetype open = text.indexOf(u'(');
        if (open < 0) continue;
        QString name = text.left(open).remove(u' ');
        if (!name.isEmpty() && !name[0].isLetter() && name[0] != u'_') name.remove(0, 1);
        out.insert(name, parameters(text.mid(open + 1, text.size() - open - 2)));
    }
    return out;
}

// The words of a type as Qt's typedefs and the standard's stand for them.
const QHash<QString, QString>& spelled_out() {
    static const QHash<QString, QString> table{
        {u"qsizetype"_qs, u"long long"_qs},
        {u"qint64"_qs, u"long long"_qs},
        {u"qlonglong"_qs, u"long long"_qs},
        {u"quint64"_qs, u"unsigned long long"_qs},
        {u"qulonglong"_qs, u"unsigned long long"_qs},
        {u"size_t"_qs, u"unsigned long"_qs},
        {u"qint32"_qs, u"int"_qs},
        {u"quint32"_qs, u"unsigned int"_qs},
        {u"uint"_qs, u"unsigned int"_qs},
        {u"qint16"_qs, u"short"_qs},
        {u"quint16"_qs, u"unsigned short"_qs},
        {u"ushort"_qs, u"unsigned short"_qs},
        {u"qint8"_qs, u"signed char"_qs},
        {u"quint8"_qs, u"unsigned char"_qs},
        {u"uchar"_qs, u"unsigned char"_qs},
        {u"ulong"_qs, u"unsigned long"_qs},
        {u"qreal"_qs, u"double"_qs},
        {u"qintptr"_qs, u"long"_qs},
        {u"quintptr"_qs, u"unsigned long"_qs},
        {u"qptrdiff"_qs, u"long"_qs},
    };
    return table;
}

// A parameter's type in one form for both spellings, a header's ("const char *str = nullptr")
// and c++filt's ("char const*"): its words and signs, without the parameter's name or default,
// typedefs spelled out, in sorted order.
QStringList type_words(const QString& param) {
    static const QRegularExpression kToken = rx("[A-Za-z_][A-Za-z0-9_]*|[*&]");
    static const QSet<QString> kQualifiers{u"const"_qs, u"volatile"_qs};
    static const QSet<QString> kBuiltIn{u"void"_qs,   u"bool"_qs,     u"char"_qs,   u"short"_qs,
                                        u"int"_qs,    u"long"_qs,     u"float"_qs,  u"double"_qs,
                                        u"signed"_qs, u"unsigned"_qs, u"wchar_t"_qs};
    QStringList words;
    for (auto m = kToken.globalMatch(param.section(u'=', 0, 0)); m.hasNext();)
        words << m.next().captured();
    auto names_a_type = [&](const QStringList& w) {
        return std::any_of(w.cbegin(), w.cend(), [&](const QString& t) {
            return t != u"*" && t != u"&" && !kQualifiers.contains(t);
        });
    };
    // the parameter's name: a last word that is no built-in type, after a type
    if (!words.isEmpty() && words.last() != u"*" && words.last() != u"&" &&
        !kBuiltIn.contains(words.last()) && !kQualifiers.contains(words.last()) &&
        names_a_type(words.mid(0, words.size() - 1)))
        words.removeLast();
    QStringList out;
    for (const QString& w : std::as_const(words))
        out << spelled_out().value(w, w).split(u' ');
    out.sort();
    return out;
}

// A global routine or operator template of Qt's: Qt declares one of its name with the same
// parameter types, and for an operator, with one of Qt's classes among its parameters in both.
bool declared_by_qt(const std::optional<Routine>& r, const QMultiHash<QString, QStringList>& qt,
                    bool an_operator) {
    static const QRegularExpression kQtClass = rx("\\bQ[A-Z][A-Za-z0-9_]*");
    if (!r) return false;
    for (auto it = qt.constFind(r->name); it != qt.cend() && it.key() == r->name; ++it) {
        if (it->size() != r->params.size()) continue;
        if (!an_operator) {
            bool same = true;
            for (qsizetype i = 0; i < r->params.size() && same; ++i)
                same = type_words(it->at(i)) == type_words(r->params[i]);
            if (same) return true;
            continue;
        }
        for (qsizetype i = 0; i < r->params.size(); ++i) {
            const auto cls = kQtClass.match(r->params[i]);
            if (cls.hasMatch() && it->at(i).contains(cls.captured())) return true;
        }
    }
    return false;
}

// Which of names Qt's headers declare as variables (extern, inline or static, not inside a
// routine's parameters).
QSet<QString> variables_of_qt(const QSet<QString>& names, const QStringList& header_dirs) {
    QSet<QString> found;
    if (names.isEmpty()) return found;
    QStringList alternatives;
    for (const QString& n : names)
        alternatives << ere_escaped(n);
    QProcess grep;
    grep.start(
        QStringLiteral("grep"),
        QStringList{QStringLiteral("-rhoE"), QStringLiteral("--include=*.h"),
                    u"(extern|inline|static)[^();]*[^A-Za-z0-9_](%1)[[:space:]]*(=|;|\\[)"_qs.arg(
                        alternatives.join(u'|'))} +
            header_dirs);
    grep.waitForFinished(-1);
    static const QRegularExpression kName = rx("([A-Za-z_][A-Za-z0-9_]*)[[:space:]]*(=|;|\\[)$");
    for (const QByteArray& line : grep.readAllStandardOutput().split('\n'))
        if (const auto m = kName.match(QString::fromLatin1(line).trimmed()); m.hasMatch())
            found.insert(m.captured(1));
    return found;
}

// What a weak global needs Qt's declaration for: a routine of Qt's style, or an operator
// template instantiated for a type of ours.
bool needs_declaration(const Entry& e, const Owner& o) {
    const bool ours_in_it = e.symbol.contains(u"5qurel");
    return (o.unscoped_routine && matches(kQtStyle, o.name) && !ours_in_it) ||
           (o.name == u"operator" && ours_in_it && o.operator_template);
}

bool fine(const Entry& e, const Owner& o, const QSet<QString>& qt_names,
          const QSet<QString>& qt_declared, const QSet<QString>& qt_variables) {
    if (o.name == u"qurel" || matches(kAllowed, o.name)) return true;
    if (e.type != u'W' && e.type != u'V' && e.type != u'u') return false;
    const bool ours_in_it = e.symbol.contains(u"5qurel");
    if (matches(kForeign, o.name) || matches(kReserved, o.name)) return true;
    if (!e.symbol.startsWith(u"_Z")) return qt_variables.contains(o.name); // a variable
    if (needs_declaration(e, o)) return qt_declared.contains(e.symbol);
    if (o.name == u"operator") return !ours_in_it;
    if (o.name == u"swap") return !ours_in_it;
    if (matches(kQtStyle, o.name) && qt_names.contains(o.name))
        return !(o.unscoped_routine && ours_in_it);
    return false;
}

// The symbols as a reader knows them, through c++filt where there is one.
QStringList demangled(const QString& cxxfilt, const QStringList& symbols) {
    if (cxxfilt.isEmpty()) return symbols;
    QProcess p;
    p.start(cxxfilt, {});
    p.write(symbols.join(u'\n').toLatin1() + '\n');
    p.closeWriteChannel();
    p.waitForFinished(-1);
    const QStringList out =
        QString::fromLatin1(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return out.size() == symbols.size() ? out : symbols;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString nm, cxxfilt;
    QStringList header_dirs, archives;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == u"--nm" && !args.isEmpty())
            nm = args.takeFirst();
        else if (a == u"--cxxfilt" && !args.isEmpty())
            cxxfilt = args.takeFirst();
        else if (a == u"--qt-headers" && !args.isEmpty())
            header_dirs = args.takeFirst().split(u'|', Qt::SkipEmptyParts);
        else
            archives << a;
    }
    if (nm.isEmpty() || header_dirs.isEmpty() || archives.isEmpty()) {
        std::fputs("usage: symbol_check --nm <nm> --qt-headers <dir|dir...> [--cxxfilt "
                   "<c++filt>] <archive|objects>...\n",
                   stderr);
        return 2;
    }

    QStringList listing;
    QList<Entry> entries;
    for (const QString& library : archives) {
        QString error;
        if (!list_symbols(nm, library.split(u'|', Qt::SkipEmptyParts), entries, error))
            listing << QStringLiteral("%1 failed on %2: %3").arg(nm, library, error.trimmed());
    }
    // A weak symbol comes again in every object that uses it: each is read once.
    QHash<QString, Owner> owners;
    QSet<QString> qt_candidates, variable_candidates;
    for (const Entry& e : entries) {
        if (owners.contains(e.symbol)) continue;
        const Owner o = symbol_owner(e.symbol);
        owners.insert(e.symbol, o);
        if (matches(kQtStyle, o.name)) qt_candidates.insert(o.name);
        if (!e.symbol.startsWith(u"_Z") && matches(kQtStyle, o.name))
            variable_candidates.insert(o.name);
    }
    const QSet<QString> qt_names = spelled_by_qt(qt_candidates, header_dirs);
    const QSet<QString> qt_variables = variables_of_qt(variable_candidates, header_dirs);
    // The weak globals that are Qt's only where Qt declares them: read as c++filt writes
    // them, and looked up in Qt's headers.
    QStringList to_declare;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        const Entry probe{u'W', it.key(), QString()};
        if (needs_declaration(probe, it.value())) to_declare << it.key();
    }
    QList<std::optional<Routine>> routines;
    QSet<QString> routine_names;
    for (const QString& d : demangled(cxxfilt, to_declare)) {
        routines << routine_of(d);
        if (routines.last()) routine_names.insert(routines.last()->name);
    }
    const QMultiHash<QString, QStringList> qt_routines = declared_by_qt(routine_names, header_dirs);
    QSet<QString> qt_declared;
    for (qsizetype i = 0; i < to_declare.size(); ++i)
        if (declared_by_qt(routines[i], qt_routines,
                           owners.value(to_declare[i]).name == u"operator"))
            qt_declared.insert(to_declare[i]);

    QStringList faulty, places;
    for (const Entry& e : entries)
        if (!fine(e, owners.value(e.symbol), qt_names, qt_declared, qt_variables)) {
            faulty << e.symbol;
            places << e.where;
        }
    const QStringList shown = demangled(cxxfilt, faulty);
    for (qsizetype i = 0; i < faulty.size(); ++i)
        listing << places[i] + QStringLiteral(": ") + shown[i];

    if (!listing.isEmpty()) {
        std::printf("%d symbols defined outside the qurel namespaces:\n  %s\n", int(listing.size()),
                    qPrintable(listing.join(QStringLiteral("\n  "))));
        return 1;
    }
    std::printf("%d libraries: every defined symbol is in a qurel namespace\n",
                int(archives.size()));
    return 0;
}
