// The editing front end of the started main window: three channels typed into bank 2 as a
// user types them, saved through File > Save As, compared byte for byte with a golden file
// that holds the same channels written straight into the document of a started window.
#include "window_steps.h"
#include "support/test_folders.h"

#include "grid/grid_access.h"
#include "mainwin/grid_edit_front.h"
#include "mainwin/grid_view.h"

#include <QLineEdit>

#include <QFile>
#include <QTest>

using namespace qurel::grid;
using namespace qurel::mainwin;

namespace {

// Written by the first test and read by the second. It comes from the same save command, so the
// two files can differ only through how the cells were filled.
const QString kGolden = test_data(u"mainwin/bank2_window.rsf");

// A file that can't be opened gives an empty array, not an error.
QByteArray bytes_of(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Goes to whichever widget has the focus at that moment, as real keys do, so it follows the focus
// between the grid and its editors.
void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

} // namespace

class TestWindowEditing : public QObject {
    Q_OBJECT
private slots:
    // Qt runs test slots in the order they are declared, so a golden file renewed here is the one
    // the typing test then compares with.
    void writeGoldenWhenAsked() {
        if (!qEnvironmentVariableIsSet("QUREL_WRITE_GOLDEN")) QSKIP("golden file kept");
        WindowStart ws;
        MainWindow& w = ws.start();
        Grid* g = w.doc().convgrid(1);
        g->set_text(1, 1, "146.5200");
        g->set_text(2, 1, "155.1000");
        g->set_text(3, 1, "462.5625");
        g->set_text(2, 3, "On");
        g->set_text(3, 4, "On");
        // The answer to the file question is queued first, because mnu_save_as() asks for it while
        // it runs.
        ws.fakes.files->choices << FileChoice{kGolden, 1};
        QVERIFY(w.mnu_save_as());
    }

    void typeThreeChannelsIntoBank2AndSave() {
        WindowStart ws;
        MainWindow& w = ws.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        // Keys reach a focus widget only in the active window, so typing has to wait for it.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.show_bank(1);
        GridView* view = w.channel_view();
        Grid* g = w.doc().convgrid(1);
        GridEditFront& front = w.front(); // the window attached its view itself
        // The view's model has no caption row: grid row 1 is model row 0. Columns are the same in
        // both.
        auto centre = [&](int row, int col) {
            return view->visualRect(view->model()->index(row - 1, col)).center();
        };
        const int f = caption_column(*g, "Frequency");
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(1, f));
        type_keys("146.52");
        // The first key opened the editor over the cell and moved the focus there. Each key
        // already reaches the grid, but as typed: four decimals come only with Enter.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(front.editors().txt_conv));
        QCOMPARE(g->text(1, f), QStringLiteral("146.52"));
        // Enter finishes the cell and moves one row down, so the next two frequencies land in rows
        // 2 and 3 without another click.
        type_keys("\r155.1\r462.5625\r");
        QCOMPARE(g->text(1, f), QStringLiteral("146.5200"));
        const int delay = caption_column(*g, "Delay");
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(2, delay));
        // The double click turns the cell on, and F2 does the same for the cell clicked next. They
        // match the two "On" cells of the golden file.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre(2, delay));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(3, delay + 1));
        key(Qt::Key_F2);
        QCOMPARE(g->text(3, 1), QStringLiteral("462.5625"));
        QCOMPARE(state().data_modified, qint16(1));

        const QString path = ws.dir.filePath("typed.rsf");
        ws.fakes.files->choices << FileChoice{path, 1};
        QVERIFY(w.mnu_save_as());
        // Saving clears the modified flag that typing had set.
        QCOMPARE(state().data_modified, qint16(0));
        QCOMPARE(bytes_of(path), bytes_of(kGolden));
    }
};

QTEST_MAIN(TestWindowEditing)
#include "tst_window_editing.moc"
