// The import window's keep-alive is a call nobody asked for: while its answer is on its way
// (held by the stand-in, late, or never), every key and click of the user reaches its window at
// once and in order, no busy pointer shows, the user's own calls go first, and Esc neither ends
// it nor tells of it.
#include "desktop_fixture.h"
#include "document/document.h"
#include "grid/grid.h"
#include "grid/widgets/grid_table_model.h"
#include "mainwin/grid_view.h"
#include "webservice/exchange_gate.h"
#include "webservice/rr_geography.h"

#include <QLabel>
#include <QPushButton>

using namespace desktop;

namespace {

// How the held keep-alive ends.
enum class Answer {
    Midway,   // answered while the user is half-way through the typing
    AtTheEnd, // answered once the typing is done
    Never     // no answer: it fails at its time-out
};

// Where the user types, and what: the text the window's box (or the grid's rows) must hold.
struct Typing {
    const char* window;
    QStringList entries; // each entry followed by Return in the grid
};

const QStringList kFreqs{u"154.4300"_qs, u"154.4450"_qs, u"154.4600"_qs,
                         u"154.4750"_qs, u"154.4900"_qs, u"154.5050"_qs};

// The view column of the shown grid's Frequency caption.
int freq_column(MainWindow& main) {
    const QAbstractItemModel* m = main.channel_view()->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == u"Frequency") return c;
    qFatal("no Frequency column");
}

QLineEdit* zip_box(Desktop& d) { return child<QLineEdit>(d.import, "ZipCodeTxt"); }
QLineEdit* search_freq(Desktop& d) { return child<QLineEdit>(d.search, "Text1"); }
QLineEdit* find_box(Desktop& d) { return d.find->findChildren<QLineEdit*>().value(0); }

// Puts the keys where the row's user types them; returns the box that must hold the text (none
// for the grid).
QLineEdit* start_typing(Desktop& d, const QString& window) {
    QWidget* top = d.window(window);
    top->activateWindow();
    if (!QTest::qWaitFor([top] { return QGuiApplication::focusWindow() == top->windowHandle(); }))
        qWarning("the window did not become active");
    if (window == u"main") {
        GridView* v = d.main->channel_view();
        const QModelIndex first = v->model()->index(0, freq_column(*d.main));
        click(v->viewport(), Qt::LeftButton, v->visualRect(first).center());
        return nullptr;
    }
    QLineEdit* box = window == u"import"   ? zip_box(d)
                     : window == u"search" ? search_freq(d)
                                           : find_box(d);
    click(box);
    box->selectAll();
    box->del();
    return box;
}

// The frequencies of the shown grid's first rows, as the grid holds them.
QStringList grid_freqs(Desktop& d, int rows) {
    const Grid* g = d.main->channel_view()->grid_model()->grid();
    int col = -1;
    for (int c = 1; c < g->cols(); ++c)
        if (g->text(0, c) == u"Frequency") col = c;
    QStringList out;
    for (int r = 1; r <= rows && col > 0; ++r)
        out << g->text(r, col);
    return out;
}

// The keep-alive sent now, its answer held back; returns once the stand-in has its request.
void send_keep_alive(Desktop& d, Answer answer) {
    d.standin.script(u"getCountryInfo"_qs, answer == Answer::Never
                                               ? StandInReply::silent()
                                               : StandInReply::held_back(world::country()));
    d.standin.clear_log();
    d.import->session().keep_alive_timer.start(0);
    if (!QTest::qWaitFor([&] { return !d.standin.calls_of(u"getCountryInfo"_qs).isEmpty(); },
                         10000))
        qFatal("no keep-alive went out");
}

} // namespace

Q_DECLARE_METATYPE(Answer)

class TestKeepAliveInput : public QObject {
    Q_OBJECT
    QTemporaryDir data_home_;

private slots:
    void initTestCase() { qputenv("XDG_DATA_HOME", data_home_.path().toUtf8()); }

    void everyKeyArrivesWhileItIsOut_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<Answer>("answer");
        const struct {
            const char* window;
            QStringList entries;
        } typings[] = {{"main", kFreqs},
                       {"find", {u"Fire Dispatch North"_qs}},
                       {"import", {u"90210"_qs}},
                       {"search", {u"154.45625"_qs}}};
        const struct {
            const char* name;
            Answer answer;
        } answers[] = {{"answered midway", Answer::Midway},
                       {"answered at the end", Answer::AtTheEnd},
                       {"never answered", Answer::Never}};
        for (const auto& t : typings)
            for (const auto& a : answers)
                QTest::addRow("%s, %s", t.window, a.name)
                    << QString::fromLatin1(t.window) << t.entries << a.answer;
    }
    void everyKeyArrivesWhileItIsOut() {
        QFETCH(QString, window);
        QFETCH(QStringList, entries);
        QFETCH(Answer, answer);
        Desktop d;
        ws().post_timeout_ms = 1500; // the one never answered fails soon
        const QString status = d.import->session().status();
        QLineEdit* box = start_typing(d, window);
        send_keep_alive(d, answer);
        d.import->session().keep_alive_timer.stop(); // no second one comes meanwhile

        const QString all = entries.join(QString());
        int typed = 0;
        for (const QString& entry : entries) {
            for (const QChar c : entry) {
                QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
                QVERIFY(!input_held() && !QApplication::overrideCursor());
                if (++typed == all.size() / 2 && answer == Answer::Midway) d.standin.release_held();
            }
            if (!box) QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
        }
        if (answer == Answer::AtTheEnd) d.standin.release_held();
        QTest::qWait(0); // what the typing posted

        if (box)
            QCOMPARE(box->text(), all);
        else
            QCOMPARE(grid_freqs(d, int(entries.size()) + 1), entries + QStringList{QString()});
        QCOMPARE(d.import->session().status(), status);
        QVERIFY(d.import->session().logged_in);
    }

    // Connect and a search clicked while it is out run at once, with statuses of their own, and
    // its answer, come after them, changes no list.
    void theUsersCallsGoFirst() {
        Desktop d;
        send_keep_alive(d, Answer::AtTheEnd);
        d.import->session().keep_alive_timer.stop();
        rr_geography().country.stateCount = 0; // what the keep-alive's answer would fill
        d.standin.set_default(u"searchStateFreq"_qs,
                              StandInReply::list({fixtures::hit({}), fixtures::hit({})}));
        click(child<QPushButton>(d.search, "Command2"));
        QTRY_VERIFY_WITH_TIMEOUT(!any_wait_running(), 10000);
        QCOMPARE(d.standin.calls_of(u"searchStateFreq"_qs).size(), 1);
        QVERIFY2(!d.search->session().status().contains(u"failed"),
                 qPrintable(d.search->session().status()));

        click(child<QPushButton>(d.import, "LogInBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(!any_wait_running() && !d.import->session().login_running(),
                                 10000);
        QVERIFY(d.import->session().logged_in);
        QCOMPARE(d.import->session().status(), u"Subscription expires on: 12-31-2030"_qs);
        const qint16 states = rr_geography().country.stateCount; // the log-in's own country call

        rr_geography().country.stateCount = 99;
        d.standin.release_held();
        QTest::qWait(200); // a late answer would be read within this
        QCOMPARE(rr_geography().country.stateCount, qint16(99));
        QCOMPARE(states, qint16(1));
    }

    // Esc in the import window changes nothing while it is out (its Cancel is not even shown),
    // and the next keep-alive comes on time after one that failed.
    void escNeitherEndsNorTells() {
        Desktop d;
        ws().post_timeout_ms = 300;
        const QString status = d.import->session().status();
        send_keep_alive(d, Answer::Never);
        ImportSession& s = d.import->session();
        QVERIFY(!child<QPushButton>(d.import, "CancelCallBtn")->isVisible());
        d.import->activateWindow();
        QTRY_VERIFY(QGuiApplication::focusWindow() == d.import->windowHandle());
        QTest::keyClick(d.import->windowHandle(), Qt::Key_Escape);
        QCOMPARE(s.status(), status);
        QVERIFY(s.keep_alive_timer.isActive());
        QCOMPARE(s.keep_alive_timer.interval(), int(kKeepAliveMs * 0.01));
        // its time-out ends it without a word, and the next one goes out
        QTRY_VERIFY_WITH_TIMEOUT(d.standin.calls_of(u"getCountryInfo"_qs).size() >= 2, 10000);
        QCOMPARE(s.status(), status);
        QVERIFY(s.logged_in);
        QVERIFY(d.main->isVisible() && d.import->isVisible());
    }
};

QTEST_MAIN(TestKeepAliveInput)
#include "tst_keep_alive_input.moc"
