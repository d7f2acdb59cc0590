// The road of an import from the started main window of model 100 through the import window
// and the stand-in service on 127.0.0.1: three county frequencies into bank 2 named after the
// county (the bank's grid, tree node, tab and list entry, the caption, the saved data file and
// a picture), a second import into a bank with two free rows, and an agency frequency whose
// description holds a line feed.
#include "account_start.h"
#include "core/text_file.h"
#include "grid/widgets/grid_table_model.h"
#include "import_world.h"
#include "mainwin/grid_view.h"
#include "mainwin/navigator.h"
#include "rrimport/widgets/import_window.h"
#include "webservice/credentials.h"
#include "webservice/rr_settings.h"
#include "support/test_folders.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTreeView>
#include <QTreeWidget>
#include <QTest>

using namespace qurel::core;
using namespace qurel::grid;
using namespace qurel::webservice;
using namespace qurel::rrimport;
using namespace qurel::mainwin;

namespace {

constexpr double kScale = 0.01;
constexpr int kLockOutColumn = 4;

template <class T> T* child(QWidget* w, const char* name) {
    T* found = w->findChild<T*>(QLatin1String(name));
    if (!found) qFatal("no child %s", name);
    return found;
}

// The main window started on model 100 and the stand-in with an account, the world's
// country, state and county, and the frequency lists scripted by each test.
struct RoadStart : AccountStart {
    RoadStart() : AccountStart(3000, 3000) {
        const QList<std::pair<const char*, StandInReply>> answers{
            {"getCountryInfo", world::country()},  {"getStateInfo", world::state_info()},
            {"getCountyInfo", world::county()},    {"getMode", world::modes()},
            {"getAgencyInfo", fixtures::agency()}, {"getSubcatFreqs", StandInReply::list({})}};
        for (const auto& [method, reply] : answers)
            standin.set_default(QLatin1String(method), reply);
    }
    ~RoadStart() {
        if (ImportWindow* w = rr_import_window()) {
            w->close();
            delete w;
        }
    }

    MainWindow& main() { return *start.window; }
    FakePrompter& prompter() { return *start.fakes.prompter; }

    // Started, the import window opened from the tree, logged in, state and county chosen.
    ImportWindow* open_county() {
        MainWindow& w = start.start();
        prompter().shown.clear(); // the first start's word on the scanner model
        w.resize(1100, 700);
        w.show();
        if (!QTest::qWaitForWindowExposed(&w)) return nullptr;
        click_node(w, "RAR-01");
        ImportWindow* iw = rr_import_window();
        if (!iw) return nullptr;
        iw->session().set_time_scale(kScale);
        if (!QTest::qWaitFor(
                [iw] { return iw->session().logged_in && !iw->session().login_running(); }, 10000))
            return nullptr;
        QTest::keyClick(child<QComboBox>(iw, "CboState"), Qt::Key_Down);
        QTest::keyClick(child<QComboBox>(iw, "CboCounty"), Qt::Key_Down);
        return iw;
    }
};

// Ticks frequency nodes as a click on their boxes does.
void tick(ImportWindow* iw, const QStringList& keys) {
    auto* tree = child<QTreeView>(iw, "TV1");
    for (const QString& key : keys) {
        QStandardItem* node = iw->browser().tv1.find_key(key);
        QVERIFY2(node, qPrintable(key));
        tree->model()->setData(node->index(), Qt::Checked, Qt::CheckStateRole);
    }
}

void import_into(ImportWindow* iw, int bank, bool county_name) {
    child<QComboBox>(iw, "Combo7")->setCurrentIndex(bank);
    child<QRadioButton>(iw, county_name ? "Option1_1" : "Option1_0")->click();
    QTest::mouseClick(child<QPushButton>(iw, "Command2"), Qt::LeftButton);
}

// Frequency and tag of the grid's rows 1 to n.
QStringList rows_of(const Grid* g, int n) {
    QStringList out;
    for (int r = 1; r <= n; ++r)
        out << g->text(r, 1) + u'|' + g->text(r, 2);
    return out;
}

// The county listing's frequencies, ticked: Dispatch (sub-category 1 of category 1) holds the
// road's four in frequency order 154.13, 154.25, 155.01, 155.475.
const QStringList kTicked{"cvfr-c1s1d2", "cvfr-c1s1d3", "cvfr-c1s1d1"};

} // namespace

class TestImportRoad : public QObject {
    Q_OBJECT
    QTemporaryDir data_home_;

private slots:
    void initTestCase() { qputenv("XDG_DATA_HOME", data_home_.path().toUtf8()); }

    void countyFrequenciesIntoBankTwo() {
        RoadStart road;
        road.standin.script(QStringLiteral("getSubcatFreqs"), world::road_freqs());
        ImportWindow* iw = road.open_county();
        QVERIFY(iw);
        MainWindow& w = road.main();
        child<QRadioButton>(iw, "TypeOpt1")->click();
        tick(iw, kTicked);
        import_into(iw, 1, true);

        QCOMPARE(child<QLabel>(iw, "lbl_status")->text(),
                 QStringLiteral("3 of 3 frequencies imported into bank 2"));
        const Grid* g = w.doc().convgrid(1);
        QCOMPARE(rows_of(g, 4), (QStringList{"154.1300|Fire Disp", "154.2500|Sheriff&FireOps",
                                             "155.0100|Emergency Operat", "|"}));
        QCOMPARE(w.doc().bank_names[1], QStringLiteral("LosAngeles"));
        QCOMPARE(child<QLineEdit>(iw, "Text1")->text(), QStringLiteral("LosAngeles"));
        QCOMPARE(child<QComboBox>(iw, "Combo7")->currentText(),
                 QStringLiteral("Bank 2: LosAngeles"));
        QVERIFY(w.nav()
                    .tree()
                    .node(QStringLiteral("BNK-002"))
                    ->text(0)
                    .contains(QStringLiteral("LosAngeles")));
        QVERIFY(w.bank_tabs()->tabText(1).contains(QStringLiteral("LosAngeles")));
        QCOMPARE(state().data_modified, qint16(1));
        QVERIFY(w.windowTitle().endsWith(QStringLiteral(" *")));
        QCOMPARE(road.prompter().texts(), QStringList());

        click_node(w, "BNK-002");
        QCOMPARE(w.channel_view()->grid_model()->grid(), g);
        QVERIFY(w.grab().save(build_file(u"import-done.png")));

        const QString saved = road.start.dir.filePath(QStringLiteral("import.rsf"));
        road.start.fakes.files->choices << FileChoice{saved, 1};
        QVERIFY(w.mnu_save_as());
        QCOMPARE(read_file_bytes(saved).bytes,
                 read_file_bytes(test_data(u"mainwin/import_road.rsf")).bytes);
    }

    void secondImportIntoABankWithTwoFreeRows() {
        RoadStart road;
        road.standin.script(QStringLiteral("getSubcatFreqs"), world::road_freqs());
        ImportWindow* iw = road.open_county();
        QVERIFY(iw);
        Grid* g = road.main().doc().convgrid(4);
        for (int r = 1; r <= state().num_chan; ++r)
            g->set_text(r, 1, QStringLiteral("460.0000"));
        QCOMPARE(g->text(0, kLockOutColumn), QStringLiteral("LockOut"));
        const QString lockout_default = g->text(9, kLockOutColumn);
        g->set_text(7, 1, QString());
        g->set_text(7, kLockOutColumn, QStringLiteral("On"));
        g->set_text(12, 1, QString());
        child<QRadioButton>(iw, "TypeOpt1")->click();
        tick(iw, kTicked);
        import_into(iw, 4, false);

        QCOMPARE(child<QLabel>(iw, "lbl_status")->text(),
                 QStringLiteral("2 of 3 frequencies imported into bank 5; the bank is full"));
        QCOMPARE(road.prompter().texts(),
                 QStringList{"2 of the 3 ticked frequencies were imported: the bank has no free "
                             "channel left."});
        QCOMPARE(g->text(7, 1) + g->text(12, 1), QStringLiteral("154.1300154.2500"));
        QCOMPARE(g->text(7, kLockOutColumn), lockout_default);
        QCOMPARE(state().data_modified, qint16(1));
    }

    void agencyDescriptionWithLineFeed() {
        RoadStart road;
        road.standin.script(QStringLiteral("getSubcatFreqs"), world::line_feed_freqs());
        ImportWindow* iw = road.open_county();
        QVERIFY(iw);
        child<QRadioButton>(iw, "TypeOpt2")->click();
        QTest::keyClick(child<QComboBox>(iw, "CboSystem"), Qt::Key_Down);
        tick(iw, {QStringLiteral("cvfr-c1s1d1")});
        {
            // while a call runs the lists may be half filled: no import
            BusyScope busy(iw->session());
            QVERIFY(!child<QPushButton>(iw, "Command2")->isEnabled());
            import_into(iw, 4, true);
            QCOMPARE(state().data_modified, qint16(0));
        }
        QVERIFY(child<QPushButton>(iw, "Command2")->isEnabled());
        import_into(iw, 4, true);

        const Grid* g = road.main().doc().convgrid(4);
        QCOMPARE(rows_of(g, 1), QStringList{"453.1000|WaterDept"});
        QCOMPARE(road.main().doc().bank_names[4], QStringLiteral("LAPD"));
    }
};

QTEST_MAIN(TestImportRoad)
#include "tst_import_road.moc"
#include "webservice/exchange_gate.h"
