// Filling a list control, and the keys of the in-cell list editors on a real QComboBox.
#include "core/editor_host.h"
#include "core/program_state.h"
#include "model/value_tables.h"
#include "model/widgets/cell_edit_state.h"
#include "model/widgets/combo_editor_keys.h"
#include "model/widgets/fill_combo.h"
#include "support/model_reset.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace qurel::core;
using namespace qurel::model;

namespace {

// Stands in for the window around the editors. It does nothing but count the requests to hide the
// edit boxes, so a test can tell one call from none or two.
class FakeHost final : public EditorHost {
public:
    int hidden = 0;
    void hide_editboxes() override { ++hidden; }
};

// A cell of a grid: what the editor writes and whether the grid got the focus.
struct FakeCell {
    QString text;
    int focused = 0;
    // The two callbacks the editor gets: one to write the cell, one to give the grid the focus.
    // Both hold a pointer to this object, so the FakeCell has to stay in place for as long as the
    // returned grid is used.
    EditedGrid grid() {
        return {[this](const QString& t) { text = t; }, [this] { ++focused; }};
    }
};

QStringList texts_of(const QComboBox& c) {
    QStringList out;
    for (int i = 0; i < c.count(); ++i)
        out << c.itemText(i);
    return out;
}

} // namespace

// Tests three things on real combo boxes: filling a list, the keys that close an editor (Tab,
// Enter, Escape), and completion while typing. The key tests follow the order of real use:
// enter_cell() first stores the text and the changed flag, then combo_keydown() writes or restores
// them.
class TestComboEditor : public QObject {
    Q_OBJECT

    // An editable tone list holding these items, its edit text empty.
    static void make_tone_list(QComboBox& c, const QStringList& items) {
        c.setEditable(true);
        c.addItems(items);
        // Adding items to an empty combo box selects the first one and shows it in the edit field.
        // Without this and the clear below, the typing tests would start from "Search" instead of
        // from nothing.
        c.setCurrentIndex(-1);
        c.lineEdit()->clear();
    }

    static void type(QComboBox& c, const QString& chars) {
        // Sends the characters one by one, as key presses would arrive, and expects 0 for each. A
        // failed QCOMPARE leaves only this helper; the calling test still runs on.
        for (QChar ch : chars)
            QCOMPARE(combo_typeahead(&c, ch.unicode(), true), 0);
    }

private slots:
    // Qt Test runs this before every test and every data row. The program state and value tables
    // are global, so changes such as the two trunk systems or the changed flag would otherwise
    // reach the next test.
    void init() {
        reset_state_for_model100();
        reset_value_tables();
    }

    void fillsItemsDataAndSelection() {
        QComboBox c;
        c.addItem("left over");
        // The list holds 8 colours and gets "None" in front, which makes 9, so "left over" has to
        // be gone. The value 102 selects index 102 - 100 = 2, counted with "None" included.
        fill_combo(&c, "Alert Light", 1, 102);
        QCOMPARE(texts_of(c).mid(0, 3), (QStringList{"None", "Off", "Blue"}));
        QCOMPARE(c.count(), 9);
        QCOMPARE(c.currentIndex(), 2);
        fill_combo(&c, "Alert Light", 1, 102);
        QCOMPARE(c.count(), 9);

        value_tables().trunk_systems = {{"North", 5}, {"South", 7}};
        // The item data carries the number of the system, not its position: "None" has 0 and
        // South, at index 2, has 7. A value of 0 selects nothing here.
        fill_combo(&c, "Trunk System", 1, 0);
        QCOMPARE(c.currentIndex(), -1);
        QCOMPARE(c.itemData(0).toInt(), 0);
        QCOMPARE(c.itemData(2).toInt(), 7);

        fill_combo(&c, "no such key", 0, 100);
        QCOMPARE(c.count(), 0);
        QCOMPARE(c.currentIndex(), -1);
        fill_combo(&c, "Mode2", 0, 101);
        QCOMPARE(c.currentText(), QString("FM"));
        // 104 would be index 4, but "Mode2" has four items, 0 to 3, so nothing is selected.
        fill_combo(&c, "Mode2", 0, 104);
        QCOMPARE(c.currentIndex(), -1);
    }

    void hideShowsTheListAfterwards() {
        QWidget parent;
        auto* c = new QComboBox(&parent);
        parent.show();
        c->hide();
        fill_combo(c, "Skip", 0, 0, QString(), 0);
        QVERIFY(c->isHidden());
        fill_combo(c, "Skip", 0, 0, QString(), 1);
        QVERIFY(!c->isHidden());
    }

    void tabAndEnterWriteTheCell_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("tab") << int(vk::Tab);
        QTest::newRow("enter") << int(vk::Enter);
    }
    void tabAndEnterWriteTheCell() {
        QFETCH(int, key);
        QComboBox c;
        c.addItems({"Off", "On"});
        c.setCurrentIndex(1);
        FakeHost host;
        FakeCell cell{"Off"};
        CellEditState edit;
        // Has to come before the key press, since this is where the editor learns the old text and
        // the flag that Escape brings back.
        edit.enter_cell(cell.text, state().data_modified);
        combo_keydown(&c, key, cell.grid(), &host, edit);
        QCOMPARE(cell.text, QString("On"));
        QCOMPARE(state().data_modified, qint16(1));
        QCOMPARE(edit.edit_closed, qint16(1));
        QCOMPARE(host.hidden, 1);
        QCOMPARE(cell.focused, 1);
    }

    void escapeRestoresCellAndFlag_data() {
        QTest::addColumn<int>("onEntry");
        QTest::newRow("unchanged document") << 0;
        QTest::newRow("changed document") << 1;
    }
    void escapeRestoresCellAndFlag() {
        QFETCH(int, onEntry);
        QComboBox c;
        c.addItems({"Off", "On"});
        FakeHost host;
        FakeCell cell{"Off"};
        CellEditState edit;
        // Set before enter_cell(), which is given the flag as it stands at that moment.
        state().data_modified = qint16(onEntry);
        edit.enter_cell(cell.text, state().data_modified);
        c.setCurrentIndex(1);
        combo_keydown(&c, 40, cell.grid(), &host, edit); // arrow down: nothing happens yet
        QCOMPARE(state().data_modified, qint16(onEntry));
        QCOMPARE(host.hidden, 0);
        cell.text = "On"; // something wrote into the cell meanwhile
        // With the row that starts at 0, Escape must take this 1 back; with the other it must
        // leave it.
        state().data_modified = 1;
        combo_keydown(&c, vk::Escape, cell.grid(), &host, edit);
        QCOMPARE(cell.text, QString("Off"));
        QCOMPARE(state().data_modified, qint16(onEntry));
        QCOMPARE(edit.edit_closed, qint16(1));
        QCOMPARE(host.hidden, 1);
        QCOMPARE(cell.focused, 1);
    }

    void typeAheadCompletesAndRejects() {
        QComboBox c;
        make_tone_list(c, {"Search", "67.0", "69.3", "71.0"});
        QLineEdit* e = c.lineEdit();
        // "6" completes to the first match after item 0 and selects the added "7.0", with the
        // cursor at the front of the selection. The "9" then replaces that part, giving "69" and
        // so "69.3"; "x" fits no item and changes nothing.
        type(c, "6");
        QCOMPARE(e->text(), QString("67.0"));
        QCOMPARE(e->cursorPosition(), 1);
        QCOMPARE(e->selectedText(), QString("7.0"));
        type(c, "9");
        QCOMPARE(e->text(), QString("69.3"));
        QCOMPARE(e->selectionStart(), 2);
        QCOMPARE(e->selectedText(), QString(".3"));
        type(c, "x");
        QCOMPARE(e->text(), QString("69.3"));
        QCOMPARE(e->cursorPosition(), 2);
        QCOMPARE(e->selectedText(), QString(".3"));
    }

    // Both items begin with "6", yet the second one wins, because item 0 is tried only after the
    // others.
    void typeAheadSearchesItemZeroLast() {
        QComboBox c;
        make_tone_list(c, {"67.0", "69.3"});
        type(c, "6");
        QCOMPARE(c.lineEdit()->text(), QString("69.3"));
    }

    // The typed "a" finds "abc" regardless of case, but stays in the field as "A"; only the
    // completed "bc" keeps the spelling of the item.
    void typedLettersBecomeUpperCase() {
        QComboBox c;
        make_tone_list(c, {"Search", "abc"});
        type(c, "a");
        QCOMPARE(c.lineEdit()->text(), QString("Abc"));
        QCOMPARE(c.lineEdit()->selectedText(), QString("bc"));
    }

    void backspace() {
        QComboBox c;
        make_tone_list(c, {"Search", "67.0"});
        QLineEdit* e = c.lineEdit();
        e->setText("67");
        // With the cursor at the very front there is nothing to delete, so the text must stay.
        e->setCursorPosition(0);
        type(c, QString(QChar(vk::Backspace)));
        QCOMPARE(e->text(), QString("67"));

        e->setText("7Q");
        e->setCursorPosition(2);
        type(c, QString(QChar(vk::Backspace)));
        QCOMPARE(e->text(), QString());
    }
};

QTEST_MAIN(TestComboEditor)
#include "tst_combo_editor.moc"
