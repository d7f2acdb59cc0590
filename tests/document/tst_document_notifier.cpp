// The document's notifier: the modified state through its one writer, and the reload,
// bank-name and panel signals after a load, a New and an image decode.
#include "core/modified_flag.h"
#include "document/document_fixture.h"
#include "document/rsf_reader.h"
#include "document/rsf_writer.h"
#include "grid/grid_edit_support.h"
#include "support/fakes.h"

#include <QSignalSpy>
#include <QTest>

using namespace qurel::core;
using namespace qurel::grid;
using namespace qurel::document;

class TestDocumentNotifier : public QObject {
    Q_OBJECT
private slots:
    // Five calls give three signals: 0 to 1 tells true, the second mark is silent, 1 to 0 tells
    // false, the second 0 is silent, 0 to 1 tells true. The count holds only if the state starts
    // as unmodified.
    void modifiedStateIsToldOnChangeOnly() {
        ModelStart start;
        Document& doc = document();
        QSignalSpy spy(&doc.notifier, &DocumentNotifier::modified_changed);

        mark_modified(); // what every edit command does
        mark_modified();
        set_data_modified(0);
        set_data_modified(0);
        set_data_modified(1);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        QCOMPARE(spy.at(2).at(0).toBool(), true);
    }

    void newAndLoadAnnounceTheWholeDocument() {
        ModelStart start;
        FakeServices fakes;
        Document& doc = document();
        doc.resize_for_model();
        // The spies are attached after resize_for_model(), so the counts below belong to reset()
        // alone.
        QSignalSpy grids(&doc.notifier, &DocumentNotifier::grid_reloaded);
        QSignalSpy names(&doc.notifier, &DocumentNotifier::bank_names_changed);
        QSignalSpy panels(&doc.notifier, &DocumentNotifier::panel_values_changed);
        QSignalSpy modified(&doc.notifier, &DocumentNotifier::modified_changed);

        doc.reset(); // File > New
        // One signal for each bank grid, the spare included, starting with bank 0. The bank names
        // are told once for all banks, while for the panels only a lower bound is checked.
        QCOMPARE(grids.count(), doc.bank_grid_count());
        QCOMPARE(grids.first().at(0).value<Grid*>(), doc.convgrid(0));
        QCOMPARE(names.count(), 1);
        QVERIFY(panels.count() >= 1);

        // Save, change, load it back: the load announces the reload and clears the mark.
        doc.convgrid(0)->set_text(1, 1, QStringLiteral("146.520"));
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("plan.rsf"));
        QVERIFY(save_file(doc, path));
        // Sets the mark before the spies are cleared: its own signal is thrown away, and the load
        // has a mark to take off. Without it the state might already be 0, and modified_changed
        // would stay silent.
        set_data_modified(1);
        grids.clear();
        names.clear();
        modified.clear();
        QVERIFY(open_file(doc, path).outcome != RsfRead::Outcome::Failed);
        QCOMPARE(grids.count(), doc.bank_grid_count());
        QCOMPARE(names.count(), 1);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(modified.first().at(0).toBool(), false);
        QCOMPARE(doc.convgrid(0)->text(1, 1), QStringLiteral("146.520"));
    }

    // A single signal covers all the banks, not one for each, so listeners refresh once.
    void allBanksOnTellsThePanels() {
        ModelStart start;
        Document doc;
        QSignalSpy panels(&doc.notifier, &DocumentNotifier::panel_values_changed);
        doc.all_banks_on();
        QCOMPARE(panels.count(), 1);
    }
};

QTEST_MAIN(TestDocumentNotifier)
#include "tst_document_notifier.moc"
