/*
 * Stores window places and sizes in a temporary settings file and checks which of them
 * read_mapper_geometry accepts for a given screen. All values are in twips, and an optional
 * without a value means that the stored one was missing or refused. The settings file is removed
 * after each test run, so each data row starts with nothing stored.
 */
#include "core/settings/store.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "tools/csvmapper/mapper_geometry.h"

#include <QTemporaryDir>
#include <QTest>

using namespace qurel::core;
using namespace qurel::tools;

namespace {
constexpr int kScreenWidth = 15360;  // twips, 1024 pixels
constexpr int kScreenHeight = 11520; // twips, 768 pixels
} // namespace

class TestMapperGeometry : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row too, not just around each test function.
    void init() { set_settings_file(dir.filePath("settings.ini")); }
    void cleanup() {
        // Without this a value stored by one row, such as csvleft, would still be there for the
        // next.
        QFile::remove(dir.filePath("settings.ini"));
        set_settings_file(QString());
    }

    // Nothing stored: the size's defaults, and no place (the window opens centred).
    void defaults() {
        const TwipsGeometry g = read_mapper_geometry(kScreenWidth, kScreenHeight);
        QCOMPARE(g.left, std::nullopt);
        QCOMPARE(g.top, std::nullopt);
        QCOMPARE(g.width, std::optional<int>(11640));
        QCOMPARE(g.height, std::optional<int>(8100));
    }

    // A place must be above 0 and more than 1000 twips from the far edge: 15360 - 1000 = 14360 is
    // refused and 14359 is used, and for the top the limit is 11520 - 1000 = 10520. A size must be
    // above 1000.
    void checks_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("used");
        QTest::newRow("left 0") << "csvleft"
                                << "0" << false;
        QTest::newRow("left inside") << "csvleft"
                                     << "14359" << true;
        QTest::newRow("left beyond the screen") << "csvleft"
                                                << "14360" << false;
        QTest::newRow("top beyond the screen") << "csvtop"
                                               << "10520" << false;
        QTest::newRow("top not a number") << "csvtop"
                                          << "abc" << false;
        QTest::newRow("width 1000") << "csvwidth"
                                    << "1000" << false;
        QTest::newRow("width 1001") << "csvwidth"
                                    << "1001" << true;
        QTest::newRow("height not a number") << "csvheight"
                                             << "12x" << false;
    }
    void checks() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(bool, used);
        settings_change([&] { write_setting(key, stored, "csv"); });
        const TwipsGeometry g = read_mapper_geometry(kScreenWidth, kScreenHeight);
        // A key that matches none of the first three is taken as the height, so a new key in the
        // table needs its own branch here.
        const std::optional<int> value = key == "csvleft"    ? g.left
                                         : key == "csvtop"   ? g.top
                                         : key == "csvwidth" ? g.width
                                                             : g.height;
        // A refused size comes back without a value; the defaults stand in only when nothing is
        // stored. If this comparison fails, the test returns before the optional is read.
        QCOMPARE(value.has_value(), used);
        if (used) QCOMPARE(*value, stored.toInt());
    }

    void roundTrip() {
        settings_change([] { write_mapper_geometry(300, 450, 9000, 6000); });
        const TwipsGeometry g = read_mapper_geometry(kScreenWidth, kScreenHeight);
        QCOMPARE(g.left, std::optional<int>(300));
        QCOMPARE(g.top, std::optional<int>(450));
        QCOMPARE(g.width, std::optional<int>(9000));
        QCOMPARE(g.height, std::optional<int>(6000));
        // Reading the key directly pins its name and section. The fallback "x" would appear if the
        // value had been written elsewhere.
        QCOMPARE(read_setting("csvleft", "x", "csv"), QString("300"));
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(TestMapperGeometry)
#include "tst_mapper_geometry.moc"
