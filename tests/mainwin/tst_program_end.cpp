// Every way out of the program ends it, whatever window is open beside the main window: each
// window the program opens beside it (not modal), opened beside a changed document, and each
// way out (File > Exit, Ctrl+Q, the main window's close as the window manager's or Alt+F4
// closes it, the user logging out). The question about the unsaved data comes once; Cancel
// leaves every window as it was; Save writes the file and No does not, and every window of the
// program ends, so that the program ends (no shown window keeps it running). The table lists
// every window made beside the main window in the code: one added outside it fails the last
// test.
#include "window_fixture.h"

#include "core/modified_flag.h"
#include "grid/grid_access.h"
#include "support/code_places.h"
#include "tools/channeltools/widgets/splash_window.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <vector>

namespace {

// The item reached through the menu bar by the captions of its menus and its own (without
// their "&" marks), or nullptr.
QAction* menu_path(MainWindow& w, const QStringList& path) {
    QList<QAction*> items = w.menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
        found = nullptr;
        for (QAction* a : std::as_const(items))
            if (a->text().remove(u'&') == caption) found = a;
        if (!found) return nullptr;
        if (found->menu()) items = found->menu()->actions();
    }
    return found;
}

void trigger(MainWindow& w, const QStringList& path) {
    QAction* item = menu_path(w, path);
    QVERIFY2(item, qPrintable(path.join(u" > ")));
    item->trigger();
}

// The shown windows of the program but the main window.
QList<QWidget*> shown_beside(const MainWindow& w) {
    QList<QWidget*> shown;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != &w && t->isVisible()) shown << t;
    return shown;
}

// A window the program opens beside the main window: the file that makes it, and how the user
// opens it.
struct Beside {
    const char* name;
    const char* source;
    std::function<void(MainWindow&)> open;
};

const std::vector<Beside>& windows_beside() {
    static const std::vector<Beside> table = {
        {"Find Duplicates", "src/tools/find/widgets/enhanced_find_window.cpp",
         [](MainWindow& w) {
             trigger(w, {"Options", "Find Duplicates", "In Current Bank"});
         }},
        {"Find and Replace", "src/tools/find/widgets/find_replace_dialog.cpp",
         [](MainWindow& w) {
             trigger(w, {"Edit", "Find"});
         }},
        {"CSV mapper", "src/tools/csvmapper/widgets/csv_mapper_window.cpp",
         [](MainWindow& w) { w.action(QStringLiteral("mnu_ex_csv_0"))->trigger(); }},
        {"DEC HEX converter", "src/tools/converter/widgets/converter_window.cpp",
         [](MainWindow& w) { w.action(QStringLiteral("mnu_tools1_1"))->trigger(); }},
        {"RadioReference import", "src/rrimport/widgets/import_window.cpp",
         [](MainWindow& w) { w.action(QStringLiteral("mnu_rr_0"))->trigger(); }},
        {"frequency search", "src/rrsearch/widgets/search_window.cpp",
         [](MainWindow& w) { w.action(QStringLiteral("mnu_tools1_3"))->trigger(); }},
        {"the start's splash", "src/tools/channeltools/widgets/splash_window.cpp",
         [](MainWindow& w) { qurel::tools::show_splash(&w, 60000); }},
    };
    return table;
}

// How long the program may still run after a way out was taken (it ends at once).
constexpr int kStillRunningMs = 30000;

// A way out of the program, as the user takes it.
struct WayOut {
    const char* name;
    std::function<void(MainWindow&)> take;
};

const std::vector<WayOut>& ways_out() {
    static const std::vector<WayOut> table = {
        {"File > Exit",
         [](MainWindow& w) {
             trigger(w, {"File", "Exit"});
         }},
        {"Ctrl+Q",
         [](MainWindow& w) {
             // (a click on the main window's title makes it the active one)
             QApplication::setActiveWindow(&w);
             QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
         }},
        {"the main window's close", [](MainWindow& w) { w.close(); }},
        {"logging out",
         [](MainWindow&) {
             QEvent quit(QEvent::Quit); // (what the desktop's request to end comes as)
             QCoreApplication::sendEvent(qApp, &quit);
         }},
    };
    return table;
}

} // namespace

class TestProgramEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(true); }

    void everyWayOutEndsEveryWindow_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("save");
        for (size_t i = 0; i < windows_beside().size(); ++i)
            for (size_t j = 0; j < ways_out().size(); ++j)
                for (const bool save : {false, true})
                    QTest::addRow("%s, %s, %s", windows_beside()[i].name, ways_out()[j].name,
                                  save ? "Save" : "No")
                        << int(i) << int(j) << save;
    }
    void everyWayOutEndsEveryWindow() {
        QFETCH(int, window);
        QFETCH(int, way);
        QFETCH(bool, save);
        WindowStart start;
        MainWindow& w = start.start();
        Grid* bank = w.doc().convgrid(1);
        QVERIFY(bank);
        const int freq = caption_column(*bank, QStringLiteral("Frequency"));
        QVERIFY(freq > 0);
        for (int row : {1, 2})
            bank->set_text(row, freq, QStringLiteral("146.52"));
        set_data_modified(1);
        for (QWidget* t : shown_beside(w)) // (the start's splash)
            t->close();
        QTRY_VERIFY(shown_beside(w).isEmpty());
        windows_beside()[size_t(window)].open(w);
        const QList<QWidget*> opened = shown_beside(w);
        QVERIFY2(!opened.isEmpty(), "no window opened beside the main window");
        FakePrompter& prompter = *start.fakes.prompter;

        prompter.shown.clear(); // (what the start said)
        prompter.answers.enqueue(Prompter::Answer::Cancel);
        ways_out()[size_t(way)].take(w);
        QCOMPARE(prompter.shown.size(), 1);
        QCOMPARE(prompter.shown[0].text, QStringLiteral("Data is not saved, Save now?"));
        QVERIFY(w.isVisible());
        QCOMPARE(shown_beside(w), opened);
        QCOMPARE(state().data_modified, qint16(1));

        // The way out taken as the program runs: it ends where no window is left shown.
        const QString file = start.dir.filePath(QStringLiteral("kept.rsf"));
        prompter.answers.enqueue(save ? Prompter::Answer::Yes : Prompter::Answer::No);
        if (save) start.fakes.files->choices.enqueue({file, 1});
        QTimer::singleShot(0, &w, [&w, way] { ways_out()[size_t(way)].take(w); });
        QTimer still_running;
        still_running.setSingleShot(true);
        connect(&still_running, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        still_running.start(kStillRunningMs);
        const int ended = QApplication::exec();
        QVERIFY2(ended == 0, qPrintable(u"the program still ran %1 s after the way out, %2 shown"_qs
                                            .arg(kStillRunningMs / 1000)
                                            .arg(shown_beside(w).isEmpty()
                                                     ? u"the main window"_qs
                                                     : shown_beside(w).front()->windowTitle())));
        QVERIFY(!w.isVisible() && shown_beside(w).isEmpty());
        QCOMPARE(prompter.texts().count(QStringLiteral("Data is not saved, Save now?")), 2);
        QCOMPARE(QFileInfo::exists(file), save);
    }

    // Every window made beside the main window in the code is in the table.
    void theTableHoldsEveryWindowBeside() {
        static const QRegularExpression kMade(
            QStringLiteral("new\\s+(?!QMessageBox|QFileDialog)\\w+(Window|Dialog)\\s*\\("));
        QStringList in_code, in_table;
        for (const auto& [file, count] : places_in_code(kMade))
            in_code << file;
        for (const Beside& b : windows_beside())
            in_table << QString::fromLatin1(b.source);
        in_table.sort();
        QCOMPARE(in_code, in_table);
    }
};

QTEST_MAIN(TestProgramEnd)
#include "tst_program_end.moc"
