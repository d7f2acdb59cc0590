// The grid editing front end driven as a user drives it: keys and mouse on a table view
// over a bank grid, offscreen.
#include "edit_fixture.h"
#include "support/test_folders.h"

#include "document/rsf_writer.h"
#include "mainwin/cell_editors.h"

#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

using namespace qurel::document;
using namespace qurel::mainwin;

// Keys and clicks go to the view or to whichever editor is open, and the results are read from the
// grid behind them. Rows here are grid rows, where row 0 holds the captions and row 1 is the first
// channel.
class TestGridEditing : public QObject {
    Q_OBJECT
private slots:
    void typingAFrequencyAndEnter() {
        EditWindow w;
        const int f = w.col("Frequency");
        w.click(3, f);
        // The first digit opens the edit box on the selected cell and the rest goes into the box.
        w.type("146.52");
        QVERIFY(w.front.editors().txt_conv->isVisible());
        QCOMPARE(w.cell(3, f), QStringLiteral("146.52")); // the cell follows the typing
        w.key(Qt::Key_Return);
        // Formatting happens on commit only: the cell held 146.52 while the box was open and gets
        // its four decimals with Enter.
        QCOMPARE(w.cell(3, f), QStringLiteral("146.5200"));
        QVERIFY(!w.front.editors().txt_conv->isVisible());
        QCOMPARE(w.grid->row(), 4); // Enter moves on
        QCOMPARE(w.focus(), w.view);
        QCOMPARE(state().data_modified, qint16(1));
    }

    void typedKeysAreFiltered() {
        EditWindow w;
        const int f = w.col("Frequency");
        w.click(2, f);
        w.type("a-"); // neither starts the editor
        QVERIFY(!w.front.editors().txt_conv->isVisible());
        QCOMPARE(w.cell(2, f), QString());
        // The box drops a, - and x as they arrive: 1, 5, 4, point and 5 remain, giving 154.5,
        // which Tab commits as 154.5000.
        w.type("1a5-4.x5");
        QCOMPARE(w.front.editors().txt_conv->text(), QStringLiteral("154.5"));
        w.key(Qt::Key_Tab);
        QCOMPARE(w.cell(2, f), QStringLiteral("154.5000"));
    }

    void editingInTheMiddleOfAText() {
        EditWindow w;
        const int f = w.col("Frequency");
        w.grid->set_text(2, f, "162.5500");
        w.click(2, f);
        w.key(Qt::Key_F2);
        QLineEdit* box = w.front.editors().txt_conv;
        QVERIFY(box->isVisible());
        // F2 opens the box on the existing text with the cursor behind its 8 characters, where
        // typing a digit to open it would start a new text.
        QCOMPARE(box->cursorPosition(), 8);
        // Left moves inside the box and does not leave the cell. From position 8 four steps lead
        // to 4, just before the first 5 of 162.5500; Delete makes it 162.500 and the typed 4 makes
        // it 162.4500.
        for (int i = 0; i < 4; ++i)
            w.key(Qt::Key_Left);
        w.key(Qt::Key_Delete);
        w.type("4");
        QCOMPARE(w.cell(2, f), QStringLiteral("162.4500"));
        // Down, unlike Left, commits and goes on to the next row.
        w.key(Qt::Key_Down);
        QCOMPARE(w.cell(2, f), QStringLiteral("162.4500"));
        QCOMPARE(w.grid->row(), 3);
    }

    void everyWayOutCommitsWhatTheBoxShows_data() {
        QTest::addColumn<int>("way"); // 0 click elsewhere, 1 Up, 2 Tab, 3 hide_editboxes
        QTest::newRow("click on another cell") << 0;
        QTest::newRow("Up") << 1;
        QTest::newRow("Tab") << 2;
        QTest::newRow("page switch") << 3;
    }
    // The typed 440 must reach the cell as 440.0000 by whichever way the box closes. A way out
    // that only hid the box would leave the unformatted 440 behind.
    void everyWayOutCommitsWhatTheBoxShows() {
        QFETCH(int, way);
        EditWindow w;
        const int f = w.col("Frequency");
        w.click(5, f);
        w.type("440");
        if (way == 0) w.click(9, w.col("Delay"));
        if (way == 1) w.key(Qt::Key_Up);
        if (way == 2) w.key(Qt::Key_Tab);
        // hide_editboxes() commits as well as hides, so code that calls it before changing the
        // page loses no typing.
        if (way == 3) w.front.hide_editboxes();
        QVERIFY(!w.front.editors().txt_conv->isVisible());
        QCOMPARE(w.cell(5, f), QStringLiteral("440.0000"));
    }

    void tabPassesOverAHiddenColumn() {
        EditWindow w;
        const int f = w.col("Frequency");
        const int tag = w.col("Tag (file only)");
        // Precondition: were the column visible, Tab would rightly stop on it and the next check
        // would test nothing.
        QVERIFY(w.grid->col_hidden(tag));
        w.click(1, f);
        w.key(Qt::Key_Tab);
        QCOMPARE(w.grid->col(), w.col("Delay"));
        // Backtab must skip the same column on the way back, or the two keys would not undo each
        // other.
        w.key(Qt::Key_Backtab);
        QCOMPARE(w.grid->col(), f);
        // From the editor too: Tab commits and steps over the hidden column.
        w.type("7");
        w.key(Qt::Key_Tab);
        QCOMPARE(w.grid->col(), w.col("Delay"));
        QCOMPARE(w.focus(), w.view);
        // At the last cell Tab leaves the grid for the next control.
        w.click(w.grid->rows() - 1, w.grid->cols() - 1);
        // There is no wrap to the first cell: the view gives the focus away. rows() counts the
        // caption row too, so rows() - 1 is the last channel.
        w.key(Qt::Key_Tab);
        QVERIFY(w.focus() != w.view);
    }

    void escAfterSeveralEdits() {
        EditWindow w;
        const int f = w.col("Frequency");
        w.grid->set_text(4, f, "151.6250");
        w.click(2, f);
        // The \r acts as Enter, so this edit is committed and out of reach of the later Esc.
        w.type("155.1\r");
        w.click(3, f);
        w.type("460\r");
        w.click(4, f);
        w.type("162");
        // Leaves 16 in the box. Esc must bring back the text from before the edit began, 151.6250,
        // and not merely undo the last key.
        w.key(Qt::Key_Backspace);
        w.key(Qt::Key_Escape);
        QCOMPARE(w.cell(4, f), QStringLiteral("151.6250"));
        QCOMPARE(w.cell(2, f), QStringLiteral("155.1000"));
        QCOMPARE(state().data_modified, qint16(1)); // earlier edits stay unsaved
        QVERIFY(!w.front.editors().txt_conv->isVisible());

        // Second case: with the mark at 0 when the box opens, Esc has to return it to 0 although
        // the typing had already changed the cell. Above it was 1 when the box opened and stays 1.
        state().data_modified = 0; // as after a save
        w.click(4, f);
        w.key(Qt::Key_F2);
        w.type("99");
        w.key(Qt::Key_Escape);
        QCOMPARE(w.cell(4, f), QStringLiteral("151.6250"));
        QCOMPARE(state().data_modified, qint16(0));
    }

    // An empty cell counts as off, so the first toggle gives On, and later ones alternate On and
    // Off without going back to empty. ON is read as On and becomes Off, while lower-case on is
    // not a known value and is left as it is.
    void flagToggles_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("f2");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("LockOut, double-click")
            << "LockOut" << false << "" << QStringList{"On", "Off", "On"};
        QTest::newRow("Delay, F2") << "Delay" << true << "" << QStringList{"On", "Off", "On"};
        QTest::newRow("upper case") << "Delay" << true << "ON" << QStringList{"Off", "On"};
        QTest::newRow("unlisted text stays")
            << "LockOut" << false << "on" << QStringList{"on", "on"};
    }
    void flagToggles() {
        QFETCH(QString, caption);
        QFETCH(bool, f2);
        QFETCH(QString, start);
        QFETCH(QStringList, steps);
        EditWindow w;
        const int c = w.col(caption.toLatin1());
        w.grid->set_text(6, c, start);
        w.click(6, c);
        // Each step toggles the same cell once more, so the expected texts build on one another
        // and their order matters.
        for (const QString& expected : steps) {
            if (f2)
                w.key(Qt::Key_F2);
            else
                QTest::mouseDClick(w.view->viewport(), Qt::LeftButton, {}, w.centre(6, c));
            QCOMPARE(w.cell(6, c), expected);
        }
        // Flags change in place; no box or list may be left open over the cell.
        QVERIFY(!w.front.editors().any_shown());
        QCOMPARE(state().data_modified, qint16(1));
    }

    void spaceTogglesThroughTheQuickKeys() {
        EditWindow w;
        const int c = w.col("LockOut");
        w.click(2, c);
        w.key(Qt::Key_Space);
        QVERIFY(!w.cell(2, c).isEmpty());
    }

    void listPickFromTheOptionBar() {
        EditWindow w(160);
        const int mode = w.col("Mode");
        QVERIFY(mode > 0);
        w.click(2, mode);
        // Shift extends the selection from row 2 to row 4.
        QTest::mouseClick(w.view->viewport(), Qt::LeftButton, Qt::ShiftModifier, w.centre(4, mode));
        w.grid->select(2, mode, 4, mode); // the view's selection, as the table model keeps it
        CellEditors& e = w.front.editors();
        QVERIFY(e.panes[0]->isVisible());
        QRadioButton* second = e.opt_setbar[1];
        QVERIFY(second->isVisible());
        QTest::mouseClick(second, Qt::LeftButton);
        // All three selected rows must take the pick, not just the cursor's. The expected text is
        // read from the button, so the test holds whatever values the column lists.
        for (int r = 2; r <= 4; ++r)
            QCOMPARE(w.cell(r, mode), second->text());
        QCOMPARE(state().data_modified, qint16(1));
    }

    void optionBarTextGoesIntoEverySelectedCell() {
        EditWindow w;
        const int f = w.col("Frequency");
        w.click(2, f);
        w.grid->select(2, f, 4, f); // the view's selection, as the table model keeps it
        CellEditors& e = w.front.editors();
        QVERIFY(e.panes[2]->isVisible()); // a column without values gets the free-text box
        // Keys go to the widget with the focus. Left on the view, they would open the cell's own
        // edit box and change a single cell.
        e.edit_text->setFocus();
        // The free-text box filters and formats like the cell editor: x is dropped, 146.52 remains
        // and Enter writes 146.5200 into rows 2 to 4.
        w.type("1x46.52\r");
        for (int r = 2; r <= 4; ++r)
            QCOMPARE(w.cell(r, f), QStringLiteral("146.5200"));
        QCOMPARE(e.edit_text->text(), QString());
        // Writing to several cells must not leave another fill style behind for later writes to
        // the grid.
        QCOMPARE(w.grid->fill_style(), Grid::FillStyle::Single);
    }

    void listPickFromTheDropDown() {
        EditWindow w(160);
        const int mode = w.col("Mode");
        w.click(3, mode);
        w.key(Qt::Key_F2);
        QComboBox* list = w.front.editors().cmb_conv;
        QVERIFY(list->isVisible());
        // The list needs the focus, otherwise the Down key below would move the grid's cursor and
        // not the pick.
        QCOMPARE(w.focus(), list);
        w.key(Qt::Key_Down);
        const QString picked = list->currentText();
        QVERIFY(!picked.isEmpty());
        // The cell already follows the pick before Enter, which is why Esc has something to put
        // back further down.
        QCOMPARE(w.cell(3, mode), picked);
        w.key(Qt::Key_Return);
        QVERIFY(!list->isVisible());
        QCOMPARE(w.cell(3, mode), picked);
        QCOMPARE(w.focus(), w.view);

        w.key(Qt::Key_F2); // Esc in the list puts the entered text back
        w.key(Qt::Key_Down);
        w.key(Qt::Key_Escape);
        QCOMPARE(w.cell(3, mode), picked);
    }

    void toneList() {
        EditWindow w(160);
        const int pl = w.col("PL/DPL");
        QVERIFY(pl > 0);
        w.click(2, pl);
        w.key(Qt::Key_F2);
        QComboBox* ctc = w.front.editors().ctc;
        QVERIFY(ctc->isVisible());
        QCOMPARE(ctc->itemText(0), QStringLiteral("Search"));
        // The two keys work as one search: after 1 and 0 the current entry has to begin with 10.
        w.type("10");
        QVERIFY(ctc->currentText().startsWith(QStringLiteral("10")));
        QCOMPARE(w.cell(2, pl), ctc->currentText()); // the cell follows the type-ahead
        // Kept before Enter, to show that closing the list commits the entry it had and does not
        // change it.
        const QString chosen = ctc->currentText();
        w.key(Qt::Key_Return);
        QVERIFY(!ctc->isVisible());
        QCOMPARE(w.cell(2, pl), chosen);
    }

    void otherColumnsShowNotDefined() {
        EditWindow w;
        w.grid->set_text(0, w.col("Delay"), "NB"); // a caption no editor knows
        w.click(2, w.col("Delay"));
        w.front.open_cell_editor(w.grid);
        QCOMPARE(w.fakes.prompter->texts(), QStringList{"not defined:NB"});
    }

    // Three channels typed into bank 2 as a user types them, saved as a data file: the bytes
    // equal the golden file, which holds the same channels written straight into a document.
    void typeThreeChannelsAndSave() {
        EditWindow w;
        const int f = w.col("Frequency");
        w.click(1, f);
        // One string fills three rows, since each \r commits and moves down: 146.52 goes to row 1,
        // 155.1 to row 2 and 462.5625 to row 3.
        w.type("146.52\r155.1\r462.5625\r");
        // Row 2's empty Delay toggles to On here and row 3's LockOut by F2 below, matching the two
        // On cells of the expected document.
        w.double_click(2, w.col("Delay"));
        w.click(3, w.col("LockOut"));
        w.key(Qt::Key_F2);
        const QString path = w.dir.filePath("typed.rsf");
        QString name = path;
        QVERIFY(save_file(w.doc, name));
        QCOMPARE(state().data_modified, qint16(0));

        EditStart expected;
        Grid* g = expected.doc.convgrid(1);
        // Texts are set in their committed form, as no editor formats them here. Columns 1, 3 and
        // 4 are Frequency, Delay and LockOut.
        g->set_text(1, 1, "146.5200");
        g->set_text(2, 1, "155.1000");
        g->set_text(3, 1, "462.5625");
        g->set_text(2, 3, "On");
        g->set_text(3, 4, "On");
        const QString golden = test_data(u"mainwin/bank2_typed.rsf");
        // With this variable set, the golden file is rewritten from the directly filled document,
        // not from the typed one, so the comparison below still tests the typing.
        if (qEnvironmentVariableIsSet("QUREL_WRITE_GOLDEN")) {
            QString out = golden;
            QVERIFY(save_file(expected.doc, out));
        }
        QFile typed(path), want(golden);
        QVERIFY(typed.open(QIODevice::ReadOnly));
        QVERIFY(want.open(QIODevice::ReadOnly));
        QCOMPARE(typed.readAll(), want.readAll());
    }

    void rightButtonOpensThePopup() {
        EditWindow w;
        QMenu popup;
        popup.addAction("Edit  (F2)");
        w.front.set_popup_menu(&popup);
        w.click(4, w.col("Frequency"));
        // The click lands on row 6 while the cursor is on row 4, so a button that moved the cursor
        // would be noticed.
        QTest::mouseClick(w.view->viewport(), Qt::RightButton, {}, w.centre(6, 1));
        // QTRY_VERIFY keeps the event loop running until the menu shows, as it may not be visible
        // at once.
        QTRY_VERIFY(popup.isVisible());
        QCOMPARE(w.grid->row(), 4); // the right button leaves the cursor
        popup.close();
    }

    void wheelSteps() {
        EditWindow w(100, 160);
        w.click(1, w.col("Frequency"));
        // Sends one wheel event and returns the grid row now at the top. rowAt() counts from the
        // first channel as 0, hence the + 1 for the caption row.
        auto wheel = [&](int delta) {
            QWheelEvent e(QPointF(10, 10), w.view->viewport()->mapToGlobal(QPointF(10, 10)),
                          QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(w.view->viewport(), &e);
            return w.view->rowAt(0) + 1;
        };
        // A full notch is 120 and scrolls 5 rows: the top row goes from 1 to 6, then 11, then back
        // to 6.
        QCOMPARE(wheel(-120), 6);
        QCOMPARE(wheel(-120), 11);
        QCOMPARE(wheel(120), 6);
        QCOMPARE(wheel(60), 6); // half a notch waits for the other half
        // The two halves add up to 120 and give one step of 5 rows, from 6 to 1. Without the
        // carried rest, fine-stepping wheels would never scroll.
        QCOMPARE(wheel(60), 1);
    }
};

QTEST_MAIN(TestGridEditing)
#include "tst_grid_editing.moc"
