// The software options dialog used with keys and clicks: choosers, "Default" and "Clear",
// Enter and Esc, and the options written only on "Ok".
#include "support/fakes.h"
#include "support/model_start.h"
#include "tools/options/widgets/software_options_dialog.h"
#include "support/test_folders.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace qurel::tools;

namespace {

// Works the software options dialog as a user would and checks that state().options changes on Ok
// or Enter but not on Esc. The folder and file choosers are fakes: a test queues an answer before
// the click that asks for it, and an empty queue acts as a cancelled chooser. This folder is
// handed to each dialog as the one that "Default" fills in.
const QString kDataFolder = QStringLiteral("/home/u/Documents/My Scanner Data Files/JIX404");

void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

} // namespace

class TstSoftwareOptionsDialog : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // QTest calls init before each test function, which matters because the tests store into
        // the shared options. The model is started first, so that its set-up cannot replace the
        // values below.
        start_model(100);
        state().options[opt_use_folder] = QStringLiteral("1");
        state().options[opt_folder] = QStringLiteral("/old/folder");
        state().options[opt_startup_file] = QStringLiteral("/old/start.rsf");
        state().options[opt_airband] = QStringLiteral("1");
    }

    void opens_on_a_visible_control_and_esc_cancels() {
        FakeServices fakes;
        // A copy, so it keeps the old values whatever the dialog does to the shared table.
        const OptionTable before = state().options;
        SoftwareOptionsDialog d(kDataFolder);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.windowTitle(), QStringLiteral("Software Setup:"));
        // There may be no focus widget at all, so the pointer is tested before it is used.
        QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->isVisible());
        QVERIFY(d.use_folder_box()->isChecked());
        QCOMPARE(d.folder_box()->toolTip(), QStringLiteral("/old/folder"));
        QVERIFY(!d.airband_box()->isVisible());
        QVERIFY(d.grab().save(build_file(u"software-options.png")));
        // Both clicks alter what the boxes show, which gives Esc something to throw away.
        click(d.default_button());
        click(d.clear_button());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QCOMPARE(state().options, before);
    }

    void choosers_default_and_clear_then_enter_stores() {
        FakeServices fakes;
        SoftwareOptionsDialog d(kDataFolder);
        d.show();
        click(d.folder_button()); // cancelled: the box keeps its folder
        QCOMPARE(d.folder_box()->text(), QStringLiteral("/old/folder"));
        QCOMPARE(fakes.files->folder_titles, QStringList{QStringLiteral("Choose a folder:")});
        // Queued before the click, because the chooser is asked during it.
        fakes.files->folders.enqueue(QStringLiteral("/new/folder"));
        click(d.folder_button());
        QCOMPARE(d.folder_box()->toolTip(), QStringLiteral("/new/folder"));
        click(d.folder_button()); // each time at the folder the box shows
        // The second chooser still opens at the old folder, as the first was cancelled; only the
        // third starts at the new one.
        QCOMPARE(fakes.files->folder_starts,
                 (QStringList{"/old/folder", "/old/folder", "/new/folder"}));
        click(d.file_button()); // cancelled: the file stays
        QCOMPARE(d.file_box()->text(), QStringLiteral("/old/start.rsf"));
        QVERIFY(fakes.files->requests.last().filter.contains(QStringLiteral(".bin")));
        click(d.clear_button());
        click(d.autoload_box());
        // The stored option is "1", so one click unticks the box and "0" is expected after Enter.
        click(d.use_folder_box());
        // Sent to the dialog itself rather than to a button, so it tests that Enter acts as Ok.
        QTest::keyClick(&d, Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QCOMPARE(state().options[opt_use_folder], QStringLiteral("0"));
        QCOMPARE(state().options[opt_folder], QStringLiteral("/new/folder"));
        QCOMPARE(state().options[opt_autoload], QStringLiteral("1"));
        QCOMPARE(state().options[opt_startup_file], QString());
        QCOMPARE(state().options[opt_airband], QStringLiteral("1")); // hidden on this model
    }

    void default_and_chosen_file() {
        FakeServices fakes;
        SoftwareOptionsDialog d(kDataFolder);
        d.show();
        click(d.default_button());
        // "Default" changes only the box at this point; the option follows with the click on Ok.
        QCOMPARE(d.folder_box()->text(), kDataFolder);
        FileChoice chosen;
        chosen.path = QStringLiteral("/data/mine.rsf");
        fakes.files->choices.enqueue(chosen);
        click(d.file_button());
        QCOMPARE(d.file_box()->text(), QStringLiteral("/data/mine.rsf"));
        click(d.ok_button());
        QCOMPARE(state().options[opt_folder], kDataFolder);
        QCOMPARE(state().options[opt_startup_file], QStringLiteral("/data/mine.rsf"));
    }
};

QTEST_MAIN(TstSoftwareOptionsDialog)
#include "tst_software_options_dialog.moc"
