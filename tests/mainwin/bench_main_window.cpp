// Benchmarks, run by hand: start-up to the shown, idle main window (against an empty main
// window on the same display, and one that shows a line of text), and switching the ten banks
// of 40 channels between pages.
#include "window_fixture.h"

#include "document/document.h"

#include "mainwin/grid_view.h"
#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>

using namespace qurel::document;
using namespace qurel::mainwin;

namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Runs the event loop until the window has been painted once, then once more to idle.
void to_idle_after_first_paint(const PaintCounter& counter) {
    while (counter.paints == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

const char kChildFlag[] = "--once";
const QString kEmptyWindow = QStringLiteral("empty");
const QString kTextWindow = QStringLiteral("text");
const QString kProgram = QStringLiteral("program");

const QList<WindowStart::Stored> kStored = {
    {QStringLiteral("general"), QStringLiteral("modelpopup"), "9"}};

// Where and how large the program's window opens on a first start on this display (the
// screen's free area, or more where its contents need it). The floors take the same place,
// so that they paint as many pixels as the program.
QRect program_geometry() {
    WindowStart ws(kStored);
    ws.start();
    QCoreApplication::processEvents();
    return ws.window->geometry();
}

QString geometry_text(const QRect& r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect geometry_of(const QString& text) {
    const QStringList p = text.split(u',');
    return p.size() == 4 ? QRect(p[0].toInt(), p[1].toInt(), p[2].toInt(), p[3].toInt())
                         : QRect(100, 100, 900, 600);
}

// Shows an empty main window (the floor), one that shows a line of text (the floor of any
// window with text: the empty one starts no font machinery until it closes), both where the
// program's window would be, or starts the program's main window as the program does; and
// runs to the first idle after the window's first paint.
void show_once(const QString& what, const QRect& floor_geometry) {
    PaintCounter counter;
    if (what == kEmptyWindow || what == kTextWindow) {
        QMainWindow w;
        if (what == kTextWindow) w.statusBar()->showMessage(QStringLiteral("Ready"));
        w.installEventFilter(&counter);
        w.setGeometry(floor_geometry);
        w.show();
        to_idle_after_first_paint(counter);
        return;
    }
    WindowStart ws(kStored);
    ws.window->installEventFilter(&counter);
    ws.start();
    to_idle_after_first_paint(counter);
}

} // namespace

class BenchMainWindow : public QObject {
    Q_OBJECT
    QRect floor_geometry_;
private slots:
    void initTestCase() { floor_geometry_ = program_geometry(); }

    // To the first idle after the first paint, the program against an empty main window of
    // its size on the same display: in a fresh process each time (with the application's own
    // start, fonts and styles), and again in this process, where the first-time costs are paid
    // already.
    void toFirstIdleAfterPaint_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("fresh_process");
        QTest::newRow("empty main window, fresh process") << kEmptyWindow << true;
        QTest::newRow("main window with text, fresh process") << kTextWindow << true;
        QTest::newRow("program, fresh process") << kProgram << true;
        QTest::newRow("empty main window, warm") << kEmptyWindow << false;
        QTest::newRow("main window with text, warm") << kTextWindow << false;
        QTest::newRow("program, warm") << kProgram << false;
    }
    void toFirstIdleAfterPaint() {
        QFETCH(QString, what);
        QFETCH(bool, fresh_process);
        if (!fresh_process) {
            QBENCHMARK { show_once(what, floor_geometry_); }
            return;
        }
        QBENCHMARK {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(kChildFlag), what, geometry_text(floor_geometry_)});
            QVERIFY(child.waitForFinished(-1));
            QCOMPARE(child.exitCode(), 0);
        }
    }

    void startUpToIdleWindow() {
        QBENCHMARK {
            WindowStart ws(kStored);
            ws.start();
            QCoreApplication::processEvents();
        }
    }

    void switchTenBanksOf40() {
        WindowStart ws({{QStringLiteral("com"), QStringLiteral("sub_model"), "2"},
                        {QStringLiteral("general"), QStringLiteral("modelpopup"), "9"}});
        MainWindow& w = ws.start();
        for (int b = 0; b < 10; ++b)
            for (int r = 1; r <= 40; ++r)
                document().convgrid(b)->set_text(r, 1, QStringLiteral("%1.0000").arg(150 + r));
        QCoreApplication::processEvents();
        QBENCHMARK {
            for (int b = 0; b < 10; ++b) {
                w.bank_tabs()->setCurrentIndex(b);
                // What a switch redraws: the tab strip and the grid.
                w.bank_tabs()->repaint();
                w.channel_view()->viewport()->repaint();
            }
        }
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], kChildFlag) == 0) {
        show_once(QString::fromLatin1(argv[2]),
                  geometry_of(argc > 3 ? QString::fromLatin1(argv[3]) : QString()));
        return 0;
    }
    app.setAttribute(Qt::AA_Use96Dpi, true);
    BenchMainWindow bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_main_window.moc"
