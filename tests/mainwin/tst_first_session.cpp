// A new user's first session on a 1024 x 768 screen: the windows fit and open centred on the
// main window, the file dialogs show the user's files and start in the data folder, what was
// written is said, and messages stay readable.
#include "controls/candy_button.h"
#include "core/services.h"
#include "core/text_file.h"
#include "mainwin/command_bar.h"
#include "tools/csvmapper/widgets/csv_mapper_window.h"
#include "tools/printing/widgets/print_dialog.h"
#include "tools/printing/widgets/printer_service.h"
#include "window_fixture.h"
#include "support/test_folders.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QTest>

using namespace qurel::core;
using namespace qurel::controls;
using namespace qurel::tools;
using namespace qurel::mainwin;

namespace {

constexpr QSize kSmallScreen(1024, 768);

// A desktop where no program opens anything.
class DeafOpener final : public DesktopOpener {
public:
    QStringList asked;
    bool open_url(const QString& url) override {
        asked << url;
        return false;
    }
    bool open_file(const QString& path) override { return open_url(path); }
};

// Opens a menu-bar menu with a click on its title, then clicks the item with this caption.
void click_menu(QMainWindow& w, const QString& title, const QString& caption) {
    QMenuBar* bar = w.menuBar();
    QAction* top = nullptr;
    for (QAction* a : bar->actions())
        if (a->text() == title && a->menu()) top = a;
    QVERIFY2(top, qPrintable(title));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    QMenu* menu = top->menu();
    QTRY_VERIFY(menu->isVisible());
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == caption && a->isVisible()) item = a;
    QVERIFY2(item && item->isEnabled(), qPrintable(caption));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

// Runs answer on the first modal window that shows while the step runs.
void with_modal(const std::function<void()>& step, const std::function<void(QWidget*)>& answer) {
    QTimer poll;
    poll.setInterval(20);
    bool answered = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || answered) return;
        answered = true;
        answer(modal);
    });
    poll.start();
    step();
    poll.stop();
    QVERIFY(answered);
}

// The top-level windows shown now that were not shown before.
QList<QWidget*> new_windows(const QSet<QWidget*>& before) {
    QList<QWidget*> out;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && !before.contains(t) && t->isWindow() && !qobject_cast<QMenu*>(t) &&
            t->windowType() != Qt::ToolTip)
            out << t;
    return out;
}

QSet<QWidget*> shown_windows() {
    QSet<QWidget*> s;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible()) s.insert(t);
    return s;
}

// The main window started and shown on the whole small screen, its frame included.
MainWindow& start_on_small_screen(WindowStart& ws) {
    MainWindow& w = ws.start();
    w.show();
    w.activateWindow();
    const QRect frame = w.frameGeometry(), inside = w.geometry();
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                           frame.right() - inside.right(), frame.bottom() - inside.bottom());
    w.setGeometry(w.screen()->availableGeometry().marginsRemoved(margins));
    return w;
}

void save_shot(QWidget* window, const char* name) {
    const QString path = build_file(QString::fromLatin1(name));
    QVERIFY2(window->grab().save(path), qPrintable(path));
}

} // namespace

class TestFirstSession : public QObject {
    Q_OBJECT
private slots:
    void screenIsTheSmallOne() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), kSmallScreen);
    }

    // On a fresh profile the first window opens with its frame, title bar and all, on the
    // screen's free area.
    void firstWindowFrameIsOnTheScreen() {
        WindowStart ws;
        MainWindow& w = ws.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect room = w.screen()->availableGeometry();
        const QRect frame = w.frameGeometry();
        QVERIFY2(room.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())));
    }

    // A later start restores the stored place and size as they were stored, even where the
    // frame then reaches past the screen.
    void storedGeometryIsKept() {
        WindowStart ws({{QString(), QStringLiteral("wleft"), QStringLiteral("1500")},
                        {QString(), QStringLiteral("wtop"), QStringLiteral("750")},
                        {QString(), QStringLiteral("wwidth"), QStringLiteral("15000")},
                        {QString(), QStringLiteral("wheight"), QStringLiteral("9000")}});
        MainWindow& w = ws.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.geometry(), QRect(100, 50, 1000, 600));
    }

    // The whole main window fits the screen: nothing forces it wider, and the command bar's
    // buttons and progress label lie inside the bar.
    void mainWindowFitsASmallScreen() {
        WindowStart ws;
        MainWindow& w = start_on_small_screen(ws);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect room = w.screen()->availableGeometry();
        QVERIFY2(w.minimumSizeHint().width() <= room.width(),
                 qPrintable(QString::number(w.minimumSizeHint().width())));
        QVERIFY(w.minimumSizeHint().height() <= room.height());
        QTRY_VERIFY2(room.contains(w.frameGeometry()),
                     qPrintable(QStringLiteral("%1 wide").arg(w.frameGeometry().width())));
        CommandBar* bar = w.command_bar();
        for (QWidget* child : bar->findChildren<CandyButton*>())
            if (child->isVisible())
                QVERIFY2(child->geometry().right() < bar->width(), qPrintable(child->objectName()));
        QLabel* progress = w.label5();
        progress->setText(QStringLiteral("Validating Data"));
        QVERIFY(progress->x() + progress->fontMetrics().horizontalAdvance(progress->text()) <
                bar->width());
        save_shot(&w, "main-1024.png");
    }

    // The status bar's first panel, which says what a command did, keeps its whole text; the
    // last panel, however long its own, takes what the others leave.
    void statusMessagesStayWhole() {
        WindowStart ws;
        MainWindow& w = start_on_small_screen(ws);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QLabel* message = w.status_panel(1);
        QLabel* last = w.status_panel(5);
        message->setText(QStringLiteral("Validate: 2 cell(s) refused (marked), 1 changed"));
        last->setText(QStringLiteral("Type the name of the bank as the scanner shows it, at most "
                                     "16 characters; the names of all banks are sent with the "
                                     "next upload."));
        QTRY_VERIFY2(message->contentsRect().width() >=
                         message->fontMetrics().horizontalAdvance(message->text()),
                     qPrintable(QString::number(message->width())));
        const QWidget* bar = message->parentWidget();
        for (int n = 1; n <= 5; ++n)
            QVERIFY2(w.status_panel(n)->geometry().right() < bar->width(),
                     qPrintable(QString::number(n)));
        save_shot(&w, "main-1024-status.png");
    }

    // Windows open centred on the main window, wholly on the screen.
    void windowsOpenCentredOnTheMainWindow_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::newRow("import") << ""
                                << ""
                                << "RadioReference Import";
        QTest::newRow("lock-out review") << "&Options"
                                         << "Review LockOut Channels"
                                         << "";
        QTest::newRow("csv mapper") << "&File"
                                    << "Import CSV" << kCsvMapperCaption;
    }
    void windowsOpenCentredOnTheMainWindow() {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        WindowStart ws;
        MainWindow& w = start_on_small_screen(ws);
        w.resize(824, 560); // above the screen's centre: the window follows its parent
        w.move(100, 40);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QSet<QWidget*> before = shown_windows();
        if (menu.isEmpty())
            click_node(w, "RAR-01");
        else
            click_menu(w, menu, caption);
        QList<QWidget*> opened;
        QTRY_VERIFY((opened = new_windows(before)).size() == 1);
        QWidget* window = opened.first();
        if (!title.isEmpty())
            QVERIFY2(window->windowTitle().startsWith(title), qPrintable(window->windowTitle()));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect room = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        const QString where = QStringLiteral("%1,%2 %3x%4")
                                  .arg(frame.x())
                                  .arg(frame.y())
                                  .arg(frame.width())
                                  .arg(frame.height());
        QVERIFY2(room.contains(frame.topLeft()), qPrintable(where)); // the title bar is in reach
        const QPoint off = window->geometry().center() - w.geometry().center();
        QVERIFY2(qAbs(off.x()) <= 2, qPrintable(where));
        if (frame.height() <= room.height()) { // a window taller than the screen starts at its top
            QVERIFY2(room.contains(frame), qPrintable(where));
            QVERIFY2(qAbs(off.y()) <= 2, qPrintable(where));
        }
        window->close();
    }

    // The mapper on the small screen: a column caption chosen by its detection reads in full.
    void csvMapperShowsWholeCaptions() {
        WindowStart ws;
        MainWindow& w = start_on_small_screen(ws);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QString list = ws.dir.filePath(QStringLiteral("list.csv"));
        QVERIFY(write_file_bytes(list, "Frequency,Description\r\n154.1250,Fire dispatch\r\n"
                                       "155.4750,Police\r\n")
                    .ok);
        const QSet<QWidget*> before = shown_windows();
        click_menu(w, QStringLiteral("&File"), QStringLiteral("Import CSV"));
        QList<QWidget*> opened;
        QTRY_VERIFY((opened = new_windows(before)).size() == 1);
        auto* mapper = qobject_cast<CsvMapperWindow*>(opened.first());
        QVERIFY(mapper);
        QVERIFY(QTest::qWaitForWindowExposed(mapper));
        ws.fakes.files->choices << FileChoice{list, 1};
        click_menu(*mapper, QStringLiteral("&File"), QStringLiteral("Open"));
        auto* view = mapper->findChild<QTableView*>(QStringLiteral("trunkgrid"));
        QVERIFY(view);
        QHeaderView* header = view->horizontalHeader();
        bool seen = false;
        for (int c = 1; c < view->model()->columnCount(); ++c) {
            const QString text = view->model()->headerData(c, Qt::Horizontal).toString();
            seen = seen || text == QLatin1String("Frequency (MHz)");
            QVERIFY2(header->sectionSize(c) >= header->fontMetrics().horizontalAdvance(text) + 8,
                     qPrintable(text));
        }
        QVERIFY(seen);
        QVERIFY(mapper->screen()->availableGeometry().contains(mapper->frameGeometry()));
        save_shot(mapper, "csvmapper-1024.png");
        mapper->close();
    }

    // File > Open starts with every file the program reads; a file that is no data file gives
    // a message without its raw bytes.
    void openShowsDataFilesAndReadableErrors() {
        WindowStart ws;
        MainWindow& w = start_on_small_screen(ws);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QByteArray binary;
        for (int i = 0; i < 4096; ++i)
            binary += char((i * 37 + 11) % 256);
        const QString path = ws.dir.filePath(QStringLiteral("image.rsf"));
        QVERIFY(write_file_bytes(path, binary).ok);
        ws.fakes.files->choices << FileChoice{path, 1};
        click_menu(w, QStringLiteral("&File"), QStringLiteral("&Open"));
        QVERIFY(!ws.fakes.prompter->shown.isEmpty());
        const QString text = ws.fakes.prompter->shown.last().text;
        QCOMPARE(text, QString("File format error, this is not an RS data file."));
        QVERIFY2(text.size() < 250, qPrintable(QString::number(text.size())));
        for (QChar c : text)
            QVERIFY2(c.isPrint(), qPrintable(QString::number(c.unicode(), 16)));
        QCOMPARE(ws.fakes.files->requests.size(), 1);
        const QStringList filter = ws.fakes.files->requests[0].filter.split(u'|');
        QVERIFY2(filter.value(1).contains("*.bin") && filter.value(1).contains("*.rsf"),
                 qPrintable(filter.join(u'|')));
    }

    // Exports start in the data folder with a real name and say where the file went.
    void exportsSayWhereTheFileWent_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("csv") << "Export CSV"
                             << "FireEMS_ North_frequencies.csv";
        QTest::newRow("html") << "Create HTML"
                              << "FireEMS_ North_frequencies.html";
        QTest::newRow("pdf") << "&Print"
                             << "";
    }
    void exportsSayWhereTheFileWent() {
        QFETCH(QString, caption);
        QFETCH(QString, name);
        WindowStart ws;
        MainWindow& w = start_on_small_screen(ws);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // A "/" in the bank's name must not lead the offered name into another folder.
        w.doc().bank_names[0] = QStringLiteral("Fire/EMS. North");
        printer_service().printer().setOutputFormat(QPrinter::PdfFormat);
        printer_service().printer().setOutputFileName(QString());
        const QString target = ws.dir.filePath(QStringLiteral("out.file"));
        ws.fakes.files->choices << FileChoice{target, 1};
        QString first_bank;
        const auto step = [&] { click_menu(w, QStringLiteral("&File"), caption); };
        if (caption == QLatin1String("Create HTML")) {
            step();
        } else {
            with_modal(step, [&](QWidget* modal) {
                if (auto* list = modal->findChild<QComboBox*>()) first_bank = list->itemText(0);
                QPushButton* go = nullptr;
                for (QPushButton* b : modal->findChildren<QPushButton*>())
                    if (b->text() == QLatin1String("&OK") || b->text() == QLatin1String("OK") ||
                        b->text() == QLatin1String("Print"))
                        go = b;
                QVERIFY(go);
                QTest::mouseClick(go, Qt::LeftButton);
            });
        }
        QCOMPARE(ws.fakes.files->requests.size(), 1);
        const FileRequest& asked = ws.fakes.files->requests[0];
        if (caption == QLatin1String("Export CSV")) {
            QVERIFY2(first_bank == QLatin1String("Bank 1: Fire/EMS. North"),
                     qPrintable(first_bank));
            QCOMPARE(asked.default_ext, QStringLiteral("csv"));
        }
        if (!name.isEmpty()) QCOMPARE(asked.file_name, name);
        QCOMPARE(QDir(asked.init_dir), QDir(w.folders().data_folder));
        QVERIFY(QFileInfo::exists(target) || QFileInfo::exists(target + ".CSV"));
        QVERIFY2(w.status_panel(5)->text().contains(QDir::toNativeSeparators(target)),
                 qPrintable(w.status_panel(5)->text()));
    }

    // Tools > "Open Data Folder" on a desktop where nothing answers says where the folder is.
    void openDataFolderSaysWhereItIs() {
        WindowStart ws;
        auto opener = std::make_shared<DeafOpener>();
        services().opener = opener;
        MainWindow& w = start_on_small_screen(ws);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        click_menu(w, QStringLiteral("&Tools"), QStringLiteral("Open Data &Folder"));
        QCOMPARE(opener->asked, QStringList{w.folders().data_folder});
        QVERIFY2(!ws.fakes.prompter->texts().filter(w.folders().data_folder).isEmpty(),
                 qPrintable(ws.fakes.prompter->texts().join(" | ")));
    }
};

// The tests run on one screen of 1024 x 768, the smallest the program is made for.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 768,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestFirstSession test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_first_session.moc"
