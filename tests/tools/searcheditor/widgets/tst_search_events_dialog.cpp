// The search events dialog used with keys and clicks: rows and presets on opening, choosing
// a preset, the refusal of a half-open range, "Ok", "Clear" and "Cancel".
#include "core/modified_flag.h"
#include "document/document.h"
#include "support/fakes.h"
#include "support/model_start.h"
#include "tools/searcheditor/widgets/filter_box.h"
#include "tools/searcheditor/widgets/search_events_dialog.h"
#include "support/test_folders.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::tools;

namespace {

// Row 0 is a complete range and row 5 has a tag without frequencies, so the tests can tell what
// "Ok" and "Clear" do to each kind.
std::unique_ptr<Document> new_document() {
    auto doc = std::make_unique<Document>();
    doc->resize_for_model();
    doc->reset();
    doc->search_limits.set(0, 0, QStringLiteral("118.0000"));
    doc->search_limits.set(0, 1, QStringLiteral("137.0000"));
    doc->search_limits.set(0, 2, QStringLiteral("Air"));
    doc->search_limits.set(5, 2, QStringLiteral("Kept tag"));
    return doc;
}

} // namespace

class TstSearchEventsDialog : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // The preset file lies in dir_, which removes it when the test object goes.
    QString src_;

private slots:
    void initTestCase() {
        src_ = dir_.filePath(QStringLiteral("SRC.TXT"));
        QFile f(src_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The third line has no start frequency and the last has a tag too long for its box. Both
        // matter to the preset checks.
        f.write("144,148,2m Ham\r\n"
                "118,137,Air band\r\n"
                ",150,No start\r\n"
                "162.4,162.55,Weather radio of the coast\r\n");
    }

    // Runs before each test. The modified flag is global, so a test that stores would otherwise
    // leave it set for the next one.
    void init() {
        start_model(160);
        set_data_modified(0);
    }

    void opens_with_rows_and_presets() {
        FakeServices fakes;
        auto doc = new_document();
        SearchEventsDialog d(*doc, src_);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.windowTitle(), QStringLiteral("Search Events:"));
        QCOMPARE(d.start_box(0)->text(), QStringLiteral("118.0000"));
        QCOMPARE(d.tag_box(5)->text(), QStringLiteral("Kept tag"));
        // Four lines in the file give three presets, because the one without a start is left out.
        // None is selected on opening.
        QCOMPARE(d.preset_list(9)->count(), 3);
        QCOMPARE(d.preset_list(9)->currentIndex(), -1);
        // Presets keep the order of the file, so 144 comes before 118, and the frequencies are
        // padded for display.
        QCOMPARE(d.preset_list(3)->itemText(0), QStringLiteral("0144.0000 - 0148.0000 - 2m Ham"));
        QVERIFY(d.grab().save(build_file(u"search-events-160.png")));

        d.preset_list(1)->setFocus();
        // From no selection, three presses of Down go through indices 0 and 1 to 2, the weather
        // preset. Its values replace those of the presets passed on the way.
        for (int k = 0; k < 3; ++k)
            QTest::keyClick(d.preset_list(1), Qt::Key_Down);
        QCOMPARE(d.start_box(1)->text(), QStringLiteral("0162.4000"));
        QCOMPARE(d.end_box(1)->text(), QStringLiteral("0162.5500"));
        // The tag is cut to 16 characters.
        QCOMPARE(d.tag_box(1)->text(), QStringLiteral("Weather radio of"));
        QCOMPARE(state().data_modified, qint16(0));
    }

    void half_open_range_is_refused_then_ok_stores() {
        FakeServices fakes;
        auto doc = new_document();
        SearchEventsDialog d(*doc, src_);
        d.show();
        // The end box of this row stays empty, which makes the range half open.
        QTest::keyClicks(d.start_box(2), QStringLiteral("14x6.52"));
        QTest::keyClicks(d.tag_box(2), QStringLiteral("Two, meters"));
        QCOMPARE(d.tag_box(2)->text(), QStringLiteral("Two meters"));
        QTest::mouseClick(d.ok_button(), Qt::LeftButton);
        QVERIFY(d.isVisible());
        // The message counts ranges from 1, so row index 2 is reported as range 3. The dialog
        // stays open and nothing has reached the document.
        QCOMPARE(fakes.prompter->texts(),
                 QStringList{QStringLiteral("Search range 3 needs both a start and an end "
                                            "frequency.")});
        QCOMPARE(doc->search_limits.at(2, 0), QString());
        QTest::keyClicks(d.end_box(2), QStringLiteral("148"));
        QTest::mouseClick(d.ok_button(), Qt::LeftButton);
        QVERIFY(!d.isVisible());
        // Stored frequencies have three digits before the point, unlike the four that a chosen
        // preset puts in the boxes.
        QCOMPARE(doc->search_limits.at(2, 0), QStringLiteral("146.5200"));
        QCOMPARE(doc->search_limits.at(2, 1), QStringLiteral("148.0000"));
        QCOMPARE(doc->search_limits.at(2, 2), QStringLiteral("Two meters"));
        QCOMPARE(doc->search_limits.at(0, 0), QStringLiteral("118.0000"));
        // A row without frequencies is stored with a zero start, and its tag survives.
        QCOMPARE(doc->search_limits.at(5, 0), QStringLiteral("000.0000"));
        QCOMPARE(doc->search_limits.at(5, 2), QStringLiteral("Kept tag"));
        QCOMPARE(state().data_modified, qint16(1));
    }

    void leaving_a_zero_box_empties_it() {
        FakeServices fakes;
        auto doc = new_document();
        SearchEventsDialog d(*doc, src_);
        d.show();
        d.activateWindow();
        // Focus events reach the boxes only in an active window, and the check under test runs
        // when the box loses focus.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.start_box(4)->setFocus();
        QTest::keyClicks(d.start_box(4), QStringLiteral("000.0000"));
        // Moving on empties the all-zero box and beeps once.
        d.end_box(4)->setFocus();
        QCOMPARE(d.start_box(4)->text(), QString());
        QCOMPARE(fakes.beeper->count, 1);
    }

    void clear_then_cancel_changes_nothing() {
        FakeServices fakes;
        auto doc = new_document();
        SearchEventsDialog d(*doc, src_);
        d.show();
        QTest::mouseClick(d.clear_button(), Qt::LeftButton);
        QCOMPARE(d.start_box(0)->text(), QString());
        // "Clear" empties the frequency but leaves the tag. It works on the boxes alone, so after
        // "Cancel" the document still has its old range.
        QCOMPARE(d.tag_box(0)->text(), QStringLiteral("Air"));
        QTest::mouseClick(d.cancel_button(), Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(doc->search_limits.at(0, 0), QStringLiteral("118.0000"));
        QCOMPARE(state().data_modified, qint16(0));
    }
};

QTEST_MAIN(TstSearchEventsDialog)
#include "tst_search_events_dialog.moc"
