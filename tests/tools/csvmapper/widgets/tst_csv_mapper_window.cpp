/*
 * Drives the CSV mapper window with simulated mouse and key events and checks its grid, its status
 * panels and a fake clipboard. WindowFixture shows a window over fake services and turns grid
 * cells into mouse positions. File dialogs are answered from a queue, which has to be filled
 * before the menu action is triggered. The settings file lies in a temporary folder and is removed
 * after each test function, so stored geometry does not reach the next one.
 */
#include "core/settings/store.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "document/document.h"
#include "grid/widgets/grid_table_model.h"
#include "support/fakes.h"
#include "tools/csvmapper/file_load.h"
#include "core/widgets/window_settled.h"
#include "tools/csvmapper/widgets/csv_mapper_window.h"
#include "support/test_folders.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace qurel::core;
using namespace qurel::grid;
using namespace qurel::document;
using namespace qurel::tools;

namespace {

// A channel list as a web page would give it: a header line, quoted names with commas,
// tones and modes.
QByteArray fixture_csv() {
    // Channel 1 gets 146.0125, FM and PL 100.0; channel 3 gets 146.0375, NFM and PL 127.3. Tests
    // below compare such values literally, so they change with this list.
    static const char* tones[] = {"PL 88.5", "PL 100.0", "DPL 023", "PL 127.3", "CSQ"};
    QByteArray out = "Channel,Frequency,Mode,Tone,Name\r\n";
    for (int i = 1; i <= 29; ++i)
        out += QByteArray::number(i) + "," + QByteArray::number(146.0 + i * 0.0125, 'f', 4) + "," +
               (i % 3 ? "FM" : "NFM") + "," + tones[i % 5] + ",\"Unit " + QByteArray::number(i) +
               ", North\"\r\n";
    return out;
}

// Members are built in the order declared and destroyed in reverse, so the fakes stand before the
// window is built and outlast it.
struct WindowFixture {
    FakeServices fakes;
    QTemporaryDir dir;
    CsvMapperWindow window;

    WindowFixture() {
        window.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&window), "window not shown");
        QTRY_VERIFY2(is_settled(window), "window not settled");
    }

    Grid& grid() { return window.mapper().trunkgrid; }
    QWidget* viewport() { return window.view()->viewport(); }

    // Takes grid coordinates, with row 0 as the caption row, and lets model_row turn the row into
    // the model's own. The result is in viewport coordinates, so mouse events go to viewport() and
    // not to the view.
    QPoint cell(int row, int col) {
        const QModelIndex at = window.view()->model()->index(GridTableModel::model_row(row), col);
        return window.view()->visualRect(at).center();
    }

    // The cell pressed is the fixed end of the selection, the cell released the moving one. Equal
    // ends select a single cell.
    void drag(int row1, int col1, int row2, int col2) {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, cell(row1, col1));
        QTest::mouseMove(viewport(), cell(row2, col2));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, cell(row2, col2));
    }

    QAction* action(QMenu* menu, const QString& caption) {
        for (QAction* a : menu->actions())
            if (a->text() == caption) return a;
        return nullptr;
    }

    QAction* menu_action(const QString& menu, const QString& caption) {
        for (QAction* m : window.menuBar()->actions())
            if (m->text() == menu && m->menu()) return action(m->menu(), caption);
        return nullptr;
    }

    // Closing the file first puts all buffered bytes on disk before the window reads it.
    void open_fixture() {
        const QString path = dir.filePath("channels.csv");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(fixture_csv());
        f.close();
        fakes.files->choices.enqueue({path, 1});
        menu_action("&File", "Open")->trigger();
    }

    QStringList column(int col, int first, int last) {
        QStringList out;
        for (int r = first; r <= last; ++r)
            out << grid().text(r, col);
        return out;
    }
};

} // namespace

class TestCsvMapperWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { set_settings_file(settings_dir.filePath("settings.ini")); }
    void cleanup() {
        QFile::remove(settings_dir.filePath("settings.ini"));
        set_settings_file(QString());
    }

    void captionAndStart() {
        WindowFixture f;
        QCOMPARE(f.window.windowTitle(), QString("CSV Mapper: Import And Modify CSV Files .104"));
        QCOMPARE(f.window.objectName(), QString("frm_csvimport"));
        QCOMPARE(f.grid().text(0, 9), QString("9"));
        // Integer division gives 106 pixels, by the same 15 units to a pixel as the stored
        // geometry.
        QCOMPARE(f.window.view()->columnWidth(1), 1600 / 15);
        QTest::mouseClick(f.window.add_column_button(), Qt::LeftButton);
        QCOMPARE(f.grid().cols(), 11);
        QCOMPARE(f.window.view()->model()->columnCount(), 11);
    }

    void upwardDragShowsInStatusPanels() {
        WindowFixture f;
        // Both ends count: 7 - 3 + 1 = 5 rows. Row keeps the cell pressed and RowSel the one
        // released, so the two are not put in ascending order.
        f.drag(7, 1, 3, 1);
        QCOMPARE(f.window.status_panel(2), QString("Selection: 5 Rows x 1 Cols"));
        QCOMPARE(f.window.status_panel(3), QString("Row:7"));
        QCOMPARE(f.window.status_panel(4), QString("RowSel:3"));
        QCOMPARE(f.window.status_panel(5), QString("Col:1"));
        QCOMPARE(f.window.status_panel(6), QString("ColSel:1"));
    }

    void inCellEditor() {
        WindowFixture f;
        f.grid().set_text(2, 1, "old");
        QTest::mouseDClick(f.viewport(), Qt::LeftButton, {}, f.cell(2, 1));
        QLineEdit* editor = f.window.editor();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->text(), QString("old"));
        // The editor opens with the old text, so it is selected for the typing to replace it.
        editor->selectAll();
        QTest::keyClicks(editor, "146.5200");
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->isVisible());
        QCOMPARE(f.grid().text(2, 1), QString("146.5200"));

        QTest::mouseDClick(f.viewport(), Qt::LeftButton, {}, f.cell(4, 2));
        QTest::keyClicks(editor, "Police");
        // A click elsewhere also ends the edit: the text goes to the edited cell (4, 2), while the
        // clicked cell stays empty and becomes current.
        QTest::mouseClick(f.viewport(), Qt::LeftButton, {}, f.cell(6, 3));
        QVERIFY(!editor->isVisible());
        QCOMPARE(f.grid().text(4, 2), QString("Police"));
        QCOMPARE(f.grid().text(6, 3), QString());
        QCOMPARE(f.grid().row(), 6);
    }

    void doubleClickSortsAColumnBlock() {
        WindowFixture f;
        const QStringList keys{"30", "4", "b", "10", "A"};
        for (int r = 1; r <= 5; ++r) {
            f.grid().set_text(r, 2, keys[r - 1]);
            f.grid().set_text(r, 3, "row" + keys[r - 1]);
        }
        // A double click inside a selected block of rows sorts by that column instead of opening
        // the editor. Column 3 is not selected, yet it moves along. Numbers come first and by
        // value, so 4 stands before 10.
        f.drag(1, 2, 5, 2);
        QTest::mouseDClick(f.viewport(), Qt::LeftButton, {}, f.cell(3, 2));
        QCOMPARE(f.column(2, 1, 5), (QStringList{"4", "10", "30", "A", "b"}));
        QCOMPARE(f.column(3, 1, 2), (QStringList{"row4", "row10"}));
        QVERIFY(!f.window.editor()->isVisible());

        // Without a new drag, the second double click reverses the order. Column 0 takes no part
        // and keeps its row numbers.
        QTest::mouseDClick(f.viewport(), Qt::LeftButton, {}, f.cell(2, 2));
        QCOMPARE(f.column(2, 1, 5), (QStringList{"b", "A", "30", "10", "4"}));
        QCOMPARE(f.column(0, 1, 5), (QStringList{"1", "2", "3", "4", "5"}));
    }

    void keysAndPopupMenu() {
        WindowFixture f;
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 2; ++c)
                f.grid().set_text(r, c, QStringLiteral("%1%2").arg(QChar(u'a' + c - 1)).arg(r));
        QWidget* view = f.window.view();
        view->setFocus();

        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.window.status_panel(2), QString("Selection: 99 Rows x 9 Cols"));
        QCOMPARE(f.window.status_panel(5), QString("Col:1"));
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(f.fakes.clipboard->contents.startsWith("a1\tb1\t\t"));
        // Breaks stand between rows and not after the last, so 99 rows give 98.
        QCOMPARE(f.fakes.clipboard->contents.count("\r\n"), 98);

        // Ctrl+D fills the selection from its top row: row 2 is copied into rows 3 and 4, each
        // column from its own top cell.
        f.drag(2, 1, 4, 2);
        QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(f.column(1, 2, 4), (QStringList{"a2", "a2", "a2"}));
        QCOMPARE(f.column(2, 2, 4), (QStringList{"b2", "b2", "b2"}));

        f.drag(3, 2, 3, 2);
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(f.grid().text(3, 2), QString());

        f.drag(1, 1, 1, 2);
        // The right click falls inside the selection and has to leave it standing, or Copy would
        // not give both cells.
        QTest::mouseClick(f.viewport(), Qt::RightButton, {}, f.cell(1, 1));
        QMenu* popup = f.window.popup_menu();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QAction* copy = f.action(popup, "Copy");
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(copy).center());
        QCOMPARE(f.fakes.clipboard->contents, QString("a1\tb1"));
        QCOMPARE(f.window.status_panel(2), QString("Selection: 1 Rows x 2 Cols"));
    }

    // The window reopens where it was left: its own rectangle (without the frame) is stored, as
    // it is placed.
    void geometryRoundTrip() {
        // Stored values are 15 to a pixel: 1500 gives x 100, 1200 gives y 80, 12000 gives width
        // 800. The height is no number, and the other three still have to be applied.
        settings_change([&] { write_setting("csvleft", "1500", "csv"); });
        settings_change([&] { write_setting("csvtop", "1200", "csv"); });
        settings_change([&] { write_setting("csvwidth", "12000", "csv"); });
        settings_change([&] { write_setting("csvheight", "abc", "csv"); });
        QPoint left_at;
        {
            WindowFixture f;
            QCOMPARE(f.window.geometry().topLeft(), QPoint(100, 80));
            QCOMPARE(f.window.width(), 800);
            f.window.move(120, 90); // its frame, where the user drags it
            f.window.resize(840, 560);
            // move() places the frame while geometry() leaves it out, so the expected position is
            // taken from the window and not assumed to be (120, 90).
            left_at = f.window.geometry().topLeft();
            f.window.close();
        }
        QCOMPARE(read_setting("csvleft", "x", "csv"), QString::number(left_at.x() * 15));
        QCOMPARE(read_setting("csvheight", "x", "csv"), QString("8400"));
        WindowFixture again;
        QCOMPARE(again.window.geometry().topLeft(), left_at);
        QCOMPARE(again.window.size(), QSize(840, 560));
    }

    void loadedFixtureAndScreenshot() {
        WindowFixture f;
        f.window.resize(1000, 620);
        f.open_fixture();
        const Grid& g = f.grid();
        QCOMPARE(g.text(0, 2), QString("Frequency (MHz)"));
        QCOMPARE(g.text(0, 3), QString("Mode"));
        QCOMPARE(g.text(0, 4), QString("Subtone"));
        // Channel 1 lands in row 2 because the header line is taken too: 1 + 29 = 30 lines in the
        // status panel. The quoted comma does not split the name.
        QCOMPARE(g.text(2, 5), QString("Unit 1, North"));
        QCOMPARE(f.window.view()->model()->headerData(2, Qt::Horizontal).toString(),
                 QString("Frequency (MHz)"));
        QCOMPARE(f.window.status_panel(1), QString("30 of 30 lines taken."));
        QVERIFY(f.window.grab().save(build_file(u"csv-mapper.png")));
    }

    void mapCutPasteCopyAndSaveAgain() {
        WindowFixture f;
        f.open_fixture();
        QWidget* view = f.window.view();
        const int last = 30;
        // Mode and tone out of the way, then the names beside the frequencies.
        f.drag(2, 3, last, 4);
        QTest::keyClick(view, Qt::Key_X, Qt::ControlModifier);
        // A single cell is enough as the target: it marks the top left corner, and the two cut
        // columns fill 6 and 7.
        f.drag(2, 6, 2, 6);
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        f.drag(2, 5, last, 5);
        QTest::keyClick(view, Qt::Key_X, Qt::ControlModifier);
        f.drag(2, 3, 2, 3);
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.grid().text(2, 3), QString("Unit 1, North"));
        QCOMPARE(f.grid().text(2, 6), QString("FM"));
        QCOMPARE(f.grid().text(2, 7), QString("PL 100.0"));

        f.drag(2, 2, last, 3);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = f.fakes.clipboard->contents.split("\r\n");
        // Rows 2 to 30 make 29 lines, with no empty item from a closing break.
        QCOMPARE(lines.size(), last - 1);
        QCOMPARE(lines.first(), QString("146.0125\tUnit 1, North"));

        const QString saved = f.dir.filePath("mapped");
        // The chosen name has no extension; the file is read back below with ".csv" added by the
        // save.
        f.fakes.files->choices.enqueue({saved, 1});
        f.menu_action("&File", "Save &As CSV")->trigger();
        CsvMapper back;
        QVERIFY(load_file(back, saved + ".csv").loaded);
        // The saved file also holds row 0 and column 0, so reading it back shifts each cell by one
        // both ways: (2, 3) returns at (3, 4).
        for (int r = 1; r < f.grid().rows(); ++r)
            for (int c = 1; c < f.grid().cols(); ++c)
                QCOMPARE(back.trunkgrid.text(r + 1, c + 1), f.grid().text(r, c));
        // The paste into the main window's bank 2 is tested with the main window.
    }

    void entryOpensOneModelessWindow() {
        FakeServices fakes;
        Document document;
        QWidget main_window;
        // The QPointer turns null when the window is deleted, which may happen only once events
        // are processed; hence the waiting check after close().
        QPointer<CsvMapperWindow> w = show_csv_mapper(&main_window, document);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->isWindow());
        QVERIFY(!w->isModal());
        QCOMPARE(show_csv_mapper(&main_window, document), w.data());
        w->close();
        QTRY_VERIFY(w.isNull()); // closing ends it; the next opening starts afresh
        QPointer<CsvMapperWindow> again = show_csv_mapper(&main_window, document);
        QVERIFY(again != nullptr);
        QCOMPARE(again->mapper().trunkgrid.rows(), kMapperRows);
        again->close();
    }

private:
    QTemporaryDir settings_dir;
};

QTEST_MAIN(TestCsvMapperWindow)
#include "tst_csv_mapper_window.moc"
