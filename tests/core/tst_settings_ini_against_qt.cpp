// The settings file's line editor and the store's whole save against QSettings' own reader and
// writer, on generated files and changes. After an edit QSettings reads each new value, every
// other key as it read it before, and where QSettings wrote the file, the text is the one its
// own write of the change gives. After a save (the look, the check, the write, the look back)
// the sync says true, QSettings reads every value the store did not write as before, and the
// program reads back what it wrote. QSettings is read as the program reads a file: the whole
// file, then each key it reaches. Each case comes from a seed of its own: a failure names it,
// QUREL_INI_SEED=<seed> runs that case alone, and QUREL_INI_CASES=<n> runs the first n.
#include "core/settings/ini_edit.h"
#include "core/settings/store.h"
#include "core/settings/sync.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "support/ini_files.h"
#include "support/memory_folder.h"
#include "support/program_reset.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace qurel::core;

namespace {

using Values = IniFiles::Values;

// Pieces the generated files and changes are made of: among them sections whose names begin
// one another's, sections and keys QSettings reaches only under a tidier spelling (slashes at
// either end or doubled, a key going on over its line end before its "="), headers of no name,
// and full key paths in the General section.
const QStringList kSections{u"Software"_qs,
                            u"General"_qs,
                            u"general"_qs,
                            u"Other"_qs,
                            u"My Section"_qs,
                            u"%General"_qs,
                            u"Zürich"_qs,
                            u"a%2Fb"_qs,
                            u"Software\\Qurel"_qs,
                            u"Software\\Qurel\\JIX404"_qs,
                            u"Software\\Qurel\\JIX404\\grid"_qs,
                            u"x y;z"_qs,
                            u" Spaced "_qs,
                            u"/Software"_qs,
                            u"Software/"_qs,
                            u"\\Software"_qs,
                            QString(),
                            u" "_qs};
const QStringList kKeys{u"Qurel\\JIX404\\k"_qs, u"Qurel\\JIX404\\wleft"_qs, u"Qurel/JIX404/j"_qs,
                        u"top"_qs, u"k"_qs, u"Col Width #1"_qs, u"%C3%BCber"_qs, u"na%3Dme"_qs,
                        u"ä"_qs, u"key with blanks"_qs, u"#hash"_qs, u"a\\b\\c"_qs,
                        u"Software\\Qurel\\JIX404\\k"_qs,
                        u"Software\\Qurel\\JIX404\\update\\statushost"_qs, u"JIX404\\k"_qs,
                        u"grid\\Col Width #1"_qs, u"l\\k"_qs, u"Qurel\\\\JIX404\\\\k"_qs,
                        u"\\Qurel\\JIX404\\k"_qs, u"Qurel\\JIX404\\k\\"_qs, u"k\\\n"_qs,
                        // led by a byte order mark (a snippet an editor saved, pasted in)
                        u"\uFEFFQurel\\JIX404\\k"_qs, u"\uFEFFk"_qs};
const QList<QByteArray> kRawValues{
    "1500x", "", " blanks around ", "a,b, c", "\"quoted, with comma\"", "\"x\" , \"y\"",
    "C:\\\\dir\\\\", "tab\\there", "\\x41\\x4a", "\\101\\102", "Zürich", "@String(a)", "@Invalid()",
    "semi\\;colon", "equals=sign", "\"open\nover two lines\"", "joined\\\nline",
    "\\\"escaped quote\\\"", "@@at", "100",
    // NaN: a double, a point, a map holding one
    "@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)",
    "@Variant(\\0\\0\\0\\x1a\\x7f\\xf8\\0\\0\\0\\0\\0\\0?\\xf0\\0\\0\\0\\0\\0\\0)",
    "@Variant("
    "\\0\\0\\0\\b\\0\\0\\0\\x1\\0\\0\\0\\x2\\0\\x61\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)"};
const QStringList kTexts{u"1500x"_qs, QString(), u"  blanks at both ends  x"_qs, u"a,b;c=d"_qs,
                         u"say \"hi\" C:\\dir\\"_qs, u"one\ntwo\r\tthree"_qs,
                         u"\x01"
                         "a\x1f"
                         "F"_qs,
                         u"ab"_qs + QChar(0) + u"1x"_qs, u"@Variant(x)"_qs, u"Zürich ÆØÅ € 📻 x"_qs,
                         u"-12345"_qs, u"Truex"_qs, u"@"_qs, u"\\"_qs, u"\""_qs,
                         // what UTF-8 cannot give back: U+FEFF (leading, after an escape,
                         // within) and half a surrogate pair
                         u"\uFEFFled by a mark x"_qs, u"\t\uFEFFafter a tab"_qs, u"with\uFEFFin"_qs,
                         u"half "_qs + QChar(0xD800) + u"a high one"_qs,
                         QChar(0xDC00) + u"a low one first, then a pair "_qs + QChar(0xD83D) +
                             QChar(0xDCFB)};

// Whether QSettings' own write keeps text: it writes U+FEFF and half a surrogate pair in UTF-8,
// which gives neither back (the editor writes them by their code).
bool qt_keeps(const QString& text) {
    return !text.contains(QChar(0xFEFF)) && QString::fromUtf8(text.toUtf8()) == text;
}

// One generated case: a file's text and the values to store in it.
struct Case {
    QByteArray content;
    QList<IniValue> change;
    bool written_by_qt = false;
};

class Generator {
public:
    explicit Generator(quint32 seed) : random_(seed) {}

    int pick(int n) { return int(random_.bounded(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    template <typename T> const T& one_of(const QList<T>& list) {
        return list.at(pick(int(list.size())));
    }

    // A file as a user may type it.
    QByteArray hand_typed() {
        const QByteArray eol = QList<QByteArray>{"\n", "\r\n", "\r"}.at(pick(3));
        QByteArray out = chance(10) ? QByteArray("\xef\xbb\xbf") : QByteArray();
        const int lines = pick(14);
        for (int i = 0; i < lines; ++i) {
            switch (pick(9)) {
            case 0:
                out += (chance(50) ? "; " : "# ") + QByteArray("a comment = not a value");
                break;
            case 1:
                break; // a blank line
            case 2:
                if (chance(5)) { // a header without its bracket or name
                    out += '[';
                    break;
                }
                out += (chance(30) ? "[ " : "[") + one_of(kSections).toUtf8() +
                       (chance(30) ? " ]" : "]");
                break;
            default:
                out += (chance(20) ? "  " : "") + one_of(kKeys).toUtf8() +
                       (chance(30) ? " = " : "=") + one_of(kRawValues) +
                       (chance(10) ? " ; a comment after it" : "");
            }
            out += eol;
        }
        if (chance(40) && out.endsWith(eol)) out.chop(eol.size()); // no line end after the last
        if (chance(15))                                            // the last line left open
            out += one_of(kKeys).toUtf8() + '=' +
                   QList<QByteArray>{"\"open", "C:\\dir\\", "\"a\\", "x\\\r", "\"", "\"a\\\n"}.at(
                       pick(6));
        return out;
    }

    // Keys and texts written by QSettings itself (texts its write keeps, so that its text of a
    // later change is a model for the editor's).
    QList<IniValue> qt_values() {
        QList<IniValue> values;
        const int n = pick(8);
        for (int i = 0; i < n; ++i) {
            QString text = one_of(kTexts);
            while (!qt_keeps(text))
                text = one_of(kTexts);
            values.append({key_to_write(), text});
        }
        return values;
    }

    // A key as the store passes it: "/" between the groups, the first group the section.
    QString key_to_write() {
        switch (pick(4)) {
        case 0:
            return u"Software/Qurel/JIX404/"_qs +
                   one_of(QStringList{u"k"_qs, u"wleft"_qs, u"grid/Col Width #1"_qs, u"new"_qs});
        case 1:
            return one_of(QStringList{u"top"_qs, u"k"_qs, u"second"_qs, u"ä"_qs});
        case 2:
            return chance(80) ? u"Fresh %1/x"_qs.arg(pick(3))
                              : one_of(QStringList{u"general/x"_qs, u"GENERAL/k"_qs,
                                                   u"General/x"_qs, u"Software/Qurel/k"_qs});
        default:
            return one_of(QStringList{u"Other/k"_qs, u"My Section/key with blanks"_qs,
                                      u"Zürich/ä"_qs, u"Software/Qurel/JIX404/k"_qs});
        }
    }

    // Values to store: texts for keys the file holds and for new ones (existing: the keys
    // QSettings reaches in the file).
    QList<IniValue> change(const QStringList& existing) {
        QList<IniValue> values;
        const int n = 1 + pick(4);
        for (int i = 0; i < n; ++i) {
            const QString key =
                !existing.isEmpty() && chance(50) ? one_of(existing) : key_to_write();
            values.append({key, one_of(kTexts)});
        }
        return values;
    }

private:
    QRandomGenerator random_;
};

} // namespace

class TestSettingsIniAgainstQt : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_ =
        folder_in_memory(u"ini"_qs); // (a save waits for the disk)
    IniFiles files_{dir_->path()};

    Values read(const QByteArray& content) { return files_.read(content); }

    // A case of seed. For the store, the keys it can name (its key paths have "\" between the
    // groups, so a "\" of the name itself is none).
    Case make_case(quint32 seed, bool for_store = false) {
        Generator g(seed);
        Case c;
        c.written_by_qt = g.chance(40);
        c.content =
            c.written_by_qt ? files_.written_by_qt(QByteArray(), g.qt_values()) : g.hand_typed();
        QStringList existing = read(c.content).keys();
        if (for_store) existing.removeIf([](const QString& k) { return k.contains(u'\\'); });
        c.change = g.change(existing);
        return c;
    }

    // The keys of values that differ between expected and got, for a message.
    static QString differing(const Values& expected, const Values& got) {
        QStringList differing;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            if (got.value(it.key()) != *it)
                differing << it.key() + u": "_qs + IniFiles::shown(got.value(it.key())) +
                                 u" in place of "_qs + IniFiles::shown(*it);
        for (auto it = got.cbegin(); it != got.cend(); ++it)
            if (!expected.contains(it.key())) differing << it.key() + u" is new"_qs;
        return differing.join(u"; "_qs);
    }

    // What is wrong with the edit of one case, or "".
    QString check(const Case& c) {
        const QByteArray edited = with_ini_values(c.content, c.change);
        Values expected = read(c.content);
        // (QSettings' own write puts a group "general" under "[%General]", which reads as
        // "General": its order of sections, and its text, are not kept where there is one)
        bool a_general_group = c.content.contains("[%General]");
        for (const IniValue& v : c.change) {
            expected.insert(v.key, IniFiles::kept(v.text));
            a_general_group =
                a_general_group ||
                v.key.section(u'/', 0, 0).compare(u"general"_qs, Qt::CaseInsensitive) == 0;
        }
        const Values got = read(edited);
        if (got != expected) return u"QSettings reads %1"_qs.arg(differing(expected, got));
        // (where QSettings' own write loses a text, its text is no model)
        const bool qt_loses = std::any_of(c.change.cbegin(), c.change.cend(),
                                          [](const auto& v) { return !qt_keeps(v.text); });
        if (const QByteArray by_qt = files_.written_by_qt(c.content, c.change);
            c.written_by_qt && !a_general_group && !qt_loses && edited != by_qt)
            return u"the text differs from QSettings' own write:\n%1\nin place of\n%2"_qs.arg(
                QString::fromUtf8(edited), QString::fromUtf8(by_qt));
        if (with_ini_values(edited, c.change) != edited)
            return u"storing the same values again changes the text"_qs;
        return QString();
    }

    // What is wrong with the store's save of one case, or "": the store writes the change as a
    // command, its sync must say true, QSettings must read every value the store did not write
    // as before (the store finds a name without regard to case: a key of another case is the
    // one written), and the program, the file opened anew, reads what it read before the save.
    QString check_save(const Case& c) {
        const QString path = files_.file_of(c.content);
        set_settings_file(path);
        const auto place = [](const QString& key) {
            const qsizetype slash = key.lastIndexOf(u'/');
            return std::pair{key.left(std::max<qsizetype>(slash, 0)).replace(u'/', u'\\'),
                             key.mid(slash + 1)};
        };
        settings_change([&] {
            for (const IniValue& v : c.change) {
                const auto [subkey, name] = place(v.key);
                reg_set_text(kRootCurrentUser, subkey, name, v.text);
            }
        });
        const auto read_back = [&] {
            QVariantList values;
            for (const IniValue& v : c.change) {
                const auto [subkey, name] = place(v.key);
                values << reg_get_value(kRootCurrentUser, subkey, name);
            }
            return values;
        };
        const QVariantList before_save = read_back();
        if (!sync_settings()) return u"the sync failed: "_qs + last_sync_trouble().why;
        QSet<QString> written;
        for (const IniValue& v : c.change)
            written.insert(v.key.toCaseFolded());
        Values expected = read(c.content), got = files_.read_file(path);
        expected.removeIf([&](const auto& v) { return written.contains(v.key().toCaseFolded()); });
        got.removeIf([&](const auto& v) { return written.contains(v.key().toCaseFolded()); });
        if (got != expected)
            return u"QSettings reads %1 after the save"_qs.arg(differing(expected, got));
        set_settings_file(files_.file_of(QByteArray()));
        set_settings_file(path);
        const QVariantList after_save = read_back();
        for (qsizetype i = 0; i < after_save.size(); ++i)
            if (after_save[i] != before_save[i])
                return u"the program reads %1 as \"%2\" in place of \"%3\""_qs.arg(
                    c.change[i].key, after_save[i].toString(), before_save[i].toString());
        return QString();
    }

    // Runs check on the cases of the seeds asked for; a report of the first failures.
    template <typename Check> void run_cases(bool for_store, Check check) {
        const QByteArray one = qgetenv("QUREL_INI_SEED");
        const quint32 first = one.isEmpty() ? 1 : one.toUInt();
        const QByteArray cases = qgetenv("QUREL_INI_CASES"); // (more, for a longer look)
        const quint32 last = !one.isEmpty() ? first : cases.isEmpty() ? 4000 : cases.toUInt();
        int failures = 0;
        QString report;
        for (quint32 seed = first; seed <= last; ++seed) {
            const Case c = make_case(seed, for_store);
            const QString wrong = check(c);
            if (wrong.isEmpty()) continue;
            if (++failures <= 5) report += u"\nseed %1: %2\n%3"_qs.arg(seed).arg(wrong, show(c));
        }
        QVERIFY2(failures == 0,
                 qPrintable(
                     u"%1 of %2 cases fail%3"_qs.arg(failures).arg(last - first + 1).arg(report)));
    }

    static QString show(const Case& c) {
        QStringList change;
        for (const IniValue& v : c.change)
            change << v.key + u" = "_qs + QString(v.text).replace(QChar(0), u"\\0"_qs);
        return u"file: %1\nchange: %2"_qs.arg(
            QString::fromUtf8(c.content.toPercentEncoding(" =;[]\"\\")), change.join(u" | "_qs));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_->isValid());
        reset_state_for_model100();
    }
    void cleanupTestCase() { set_settings_file(QString()); }

    // Generated files, hand-typed and written by QSettings, with generated changes.
    void editsReadAsQSettingsReadsThem() {
        run_cases(false, [this](const Case& c) { return check(c); });
    }

    // The same files saved by the store, the check before the write included.
    void savesReadAsQSettingsReadsThem() {
        run_cases(true, [this](const Case& c) { return check_save(c); });
    }
};

QTEST_GUILESS_MAIN(TestSettingsIniAgainstQt)
#include "tst_settings_ini_against_qt.moc"
