// The settings file writer against QSettings itself: the same keys and values give the same
// bytes, and a file with forms this program never writes keeps them through a write.
#include "core/ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

using namespace qurel::core;

namespace {

QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Characters that escaping, quoting, ordering or UTF-8 treat apart.
const QList<QString> kNameCharacters = {
    u"a"_qs, u"A"_qs,      u"b"_qs,      u"-"_qs,       u"."_qs,       u"_"_qs, u" "_qs,
    u"%"_qs, u"\u00e9"_qs, u"\u1234"_qs, u"general"_qs, u"General"_qs, u"U"_qs, u"0"_qs};
const QList<QString> kValueCharacters = {
    u"a"_qs,           u"1"_qs,          u"f"_qs,
    u"F"_qs,           u" "_qs,          u"\t"_qs,
    u"\n"_qs,          u"\r"_qs,         u"\x01"_qs,
    u"\x7f"_qs,        u"\""_qs,         u"\\"_qs,
    u";"_qs,           u","_qs,          u"="_qs,
    u"@"_qs,           u"\u00e9"_qs,     u"\u20ac"_qs,
    u"\u0085"_qs,      u"\U0001F600"_qs, QString(QChar(0xD800)),
    QString(QChar(0)), u"x"_qs};

QString random_text(QRandomGenerator& rng, const QList<QString>& characters, int most) {
    QString out;
    const int n = int(rng.bounded(most + 1));
    for (int i = 0; i < n; ++i)
        out += characters[rng.bounded(int(characters.size()))];
    return out;
}

// A key of one to three non-empty parts, as QSettings keeps keys.
QString random_key(QRandomGenerator& rng) {
    QStringList parts;
    const int n = 1 + int(rng.bounded(3));
    for (int i = 0; i < n; ++i)
        parts << u"k"_qs + random_text(rng, kNameCharacters, 3);
    if (rng.bounded(4) == 0) parts[0] = rng.bounded(2) ? u"general"_qs : u"GENERAL"_qs;
    return parts.join(u'/');
}

// Both texts from the first byte where they differ, for a readable failure.
std::pair<QByteArray, QByteArray> from_first_difference(const QByteArray& a, const QByteArray& b) {
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const qsizetype from = std::max<qsizetype>(0, i - 20);
    return {a.mid(from, 60), b.mid(from, 60)};
}

} // namespace

class TestIniFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // Texts of every tricky kind under keys of every tricky kind: the file is the one
    // QSettings writes for them, byte for byte.
    void writesAsQSettingsWrites() {
        QRandomGenerator rng(4049);
        for (int round = 0; round < 60; ++round) {
            std::map<QString, QString> values;
            const int count = 1 + int(rng.bounded(25));
            for (int i = 0; i < count; ++i)
                values[random_key(rng)] = random_text(rng, kValueCharacters, 8);
            const QString theirs = dir_.filePath(u"theirs%1.ini"_qs.arg(round));
            const QString ours = dir_.filePath(u"ours%1.ini"_qs.arg(round));
            {
                QSettings settings(theirs, QSettings::IniFormat);
                for (const auto& [key, text] : values)
                    settings.setValue(key, text);
            }
            IniFile file;
            file.read(ours);
            for (const auto& [key, text] : values)
                file.set(key, text);
            QVERIFY(file.write(ours));
            const auto [mine, qt] = from_first_difference(file_bytes(ours), file_bytes(theirs));
            QCOMPARE(mine, qt);
        }
    }

    // A file written by hand, with lists, other kinds of values, comments, a section named
    // general and keys out of order: with one text changed, the file is written as QSettings
    // writes it, and reads back as QSettings reads its own.
    void keepsFormsItNeverWrites() {
        const QByteArray hand =
            "; written by hand\n"
            "[zeta]\nb=1\na = spaced , list\n"
            "[general]\nq=\"quoted; text\"\n"
            "[General]\ntop=@@at\nrect=@Rect(1 2 3 4)\nsize=@Size(5 6)\npoint=@Point(7 8)\n"
            "bytes=@ByteArray(a\\xff\\0b)\ninvalid=@Invalid()\nempty=\n"
            "nul=@String(a\\0\\x31)\nlist1=\"one\", \"@two\"\n"
            "variant=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\nQByteArray\\0\\0\\0\\0\\x3\\x61\\x62\\x63)"
            "\n"
            "[Alpha]\nx\\y=deep\nesc=tab\\there\\x41\\101\n";
        const QString theirs = dir_.filePath(u"hand_theirs.ini"_qs);
        const QString ours = dir_.filePath(u"hand_ours.ini"_qs);
        for (const QString& path : {theirs, ours}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(hand);
        }
        {
            QSettings settings(theirs, QSettings::IniFormat);
            settings.setValue(u"zeta/b"_qs, u"changed"_qs);
        }
        IniFile file;
        file.read(ours);
        file.set(u"zeta/b"_qs, u"changed"_qs);
        QVERIFY(file.write(ours));
        const auto [mine, qt] = from_first_difference(file_bytes(ours), file_bytes(theirs));
        QCOMPARE(mine, qt);

        // A copy, since QSettings answers from memory for the file it wrote itself.
        const QString copy = dir_.filePath(u"hand_copy.ini"_qs);
        QVERIFY(QFile::copy(theirs, copy));
        const QSettings reread(copy, QSettings::IniFormat);
        IniFile again;
        again.read(ours);
        QCOMPARE(again.keys().size(), reread.allKeys().size());
        for (const QString& key : reread.allKeys()) {
            const QVariant* value = again.find(key);
            QVERIFY2(value, qPrintable(key));
            QCOMPARE(*value, reread.value(key));
        }
    }

    // A write that fails keeps the changes pending and says so; a later read of another
    // state sets them again on top of it.
    void changesSurviveFailureAndRereading() {
        QFile blocker(dir_.filePath(u"blocker"_qs));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        IniFile file;
        file.set(u"g/k"_qs, u"mine"_qs);
        QVERIFY(!file.write(blocker.fileName() + u"/inside.ini"_qs));
        QCOMPARE(file.status(), QSettings::AccessError);
        QVERIFY(file.has_changes());

        const QString path = dir_.filePath(u"reread.ini"_qs);
        {
            QSettings other(path, QSettings::IniFormat);
            other.setValue(u"g/k"_qs, u"theirs"_qs);
            other.setValue(u"g/other"_qs, u"kept"_qs);
        }
        file.read(path);
        QCOMPARE(file.find(u"g/k"_qs)->toString(), u"mine"_qs);
        QCOMPARE(file.find(u"g/other"_qs)->toString(), u"kept"_qs);
        QVERIFY(file.write(path));
        QVERIFY(!file.has_changes());
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(u"g/k"_qs).toString(), u"mine"_qs);
    }

    // Another program rewrites the file with as many bytes within the same tick of the clock
    // as the text read last (its modification time is what that read saw): a read again
    // finds the new text, which a write would otherwise have put back to the old one.
    void readsTheFileAsItIsNow() {
        const QString path = dir_.filePath(u"same_tick.ini"_qs);
        const auto put = [&](const QByteArray& bytes) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        QVERIFY(put("[g]\nk=7x\n"));
        IniFile file;
        file.read(path);
        QCOMPARE(file.find(u"g/k"_qs)->toString(), u"7x"_qs);
        const QDateTime seen = QFileInfo(path).lastModified();

        QVERIFY(put("[g]\nk=8x\n"));
        QFile touched(path);
        QVERIFY(touched.open(QIODevice::ReadOnly) &&
                touched.setFileTime(seen, QFileDevice::FileModificationTime));
        file.read(path);
        QCOMPARE(file.find(u"g/k"_qs)->toString(), u"8x"_qs);
        QVERIFY(file.writable());
        QCOMPARE(file.status(), QSettings::NoError);
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_ini_file.moc"
