// Bank copy, move and swap over a small document: what each engine leaves in both banks,
// and that a job that cannot run in full changes nothing.
#include "bank_fixture.h"
#include "document/rsf_reader.h"
#include "document/rsf_writer.h"
#include "grid/grid_access.h"
#include "support/fakes.h"

#include <QTest>

using namespace qurel::grid;
using namespace qurel::document;

// Lets a BankJob be a column of the test data and be read with QFETCH.
Q_DECLARE_METATYPE(BankJob)

class TstBankEngines : public QObject {
    Q_OBJECT
private slots:
    void copy_makes_destination_equal_to_source() {
        BankFixture f;
        // The destination gets five extra rows with a text in the last one, so the copy has to
        // shrink the grid and not just overwrite the rows it shares with the source.
        f.doc.convgrid(3)->set_rows(f.doc.convgrid(3)->rows() + 5);
        f.doc.convgrid(3)->set_text(f.doc.convgrid(3)->rows() - 1, 1, QStringLiteral("999.0000"));
        const QStringList source = f.snapshot(0);
        QCOMPARE(run_bank_job(f.doc, job(0, 3, BankOp::Copy, true, true)), QString());
        const Grid* from = f.doc.convgrid(0);
        const Grid* to = f.doc.convgrid(3);
        QCOMPARE(to->rows(), from->rows());
        // Starts at 1, which leaves the captions in row 0 and column 0 out of the comparison.
        for (int r = 1; r < from->rows(); ++r)
            for (int c = 1; c < from->cols(); ++c)
                QCOMPARE(to->text(r, c), from->text(r, c));
        QCOMPARE(f.doc.trunkgrid(3)->text(1, 1), QStringLiteral("T0"));
        QCOMPARE(f.snapshot(0), source);
        // The job does not include the name, so bank 3 keeps its own.
        QCOMPARE(f.doc.bank_names[3], QStringLiteral("Name3"));
        QCOMPARE(state().data_modified, qint16(1));
    }

    void move_empties_source_and_names_follow_the_box_data() {
        QTest::addColumn<bool>("tag");
        QTest::newRow("without tag") << false;
        QTest::newRow("with tag") << true;
    }
    void move_empties_source_and_names_follow_the_box() {
        QFETCH(bool, tag);
        BankFixture f;
        QCOMPARE(run_bank_job(f.doc, job(4, 6, BankOp::Move, true, true, false, tag)), QString());
        QVERIFY(g_is_empty(f.doc.convgrid(4)));
        QCOMPARE(f.doc.convgrid(4)->text(1, 2), QString());
        QCOMPARE(f.doc.trunkgrid(4)->text(1, 1), QString());
        QCOMPARE(f.doc.convgrid(6)->text(1, 2), QStringLiteral("C4"));
        // A move empties the data of the source but leaves its name there, with or without the
        // tag. With the tag, both banks end up as Name4.
        QCOMPARE(f.doc.bank_names[4], QStringLiteral("Name4"));
        QCOMPARE(f.doc.bank_names[6], tag ? QStringLiteral("Name4") : QStringLiteral("Name6"));
        QCOMPARE(state().data_modified, qint16(1));
    }

    void swap_exchanges_and_twice_restores_data() {
        QTest::addColumn<bool>("tag");
        QTest::newRow("without tag") << false;
        QTest::newRow("with tag") << true;
    }
    void swap_exchanges_and_twice_restores() {
        QFETCH(bool, tag);
        BankFixture f;
        // All banks are recorded, so the check at the end also finds damage outside banks 1 and 2.
        const QList<QStringList> before = f.all();
        const BankJob swap = job(1, 2, BankOp::Swap, true, true, true, tag);
        QCOMPARE(run_bank_job(f.doc, swap), QString());
        QCOMPARE(f.doc.convgrid(1)->text(1, 2), QStringLiteral("C2"));
        QCOMPARE(f.doc.convgrid(2)->text(1, 2), QStringLiteral("C1"));
        QCOMPARE(f.doc.trunkgrid(1)->text(1, 1), QStringLiteral("T2"));
        QCOMPARE(f.doc.trunk_type.at(1), QStringLiteral("2"));
        QCOMPARE(f.doc.trunk_plan.at(2, 16, 7), QStringLiteral("s1p16.7"));
        // Setting 12 is the last one that travels with the bank: "s212" is setting 12 of bank 2.
        // Setting 13 of bank 1 keeps its own "s113".
        QCOMPARE(f.doc.trunk_settings.at(1, 12), QStringLiteral("s212"));
        QCOMPARE(f.doc.trunk_settings.at(1, 13), QStringLiteral("s113")); // never carried
        QCOMPARE(f.doc.bank_names[1], tag ? QStringLiteral("Name2") : QStringLiteral("Name1"));
        // A swap is its own inverse, so the same job run again must bring back all texts, names
        // included.
        QCOMPARE(run_bank_job(f.doc, swap), QString());
        QCOMPARE(f.all(), before);
    }

    void trunk_move_leaves_no_system() {
        BankFixture f;
        QCOMPARE(run_bank_job(f.doc, job(2, 5, BankOp::Move, false, false, true)), QString());
        // A bank without a trunk system has type "0", not an empty text.
        QCOMPARE(f.doc.trunk_type.at(2), QStringLiteral("0"));
        for (int j = 0; j < kBankTrunkSettings; ++j)
            QCOMPARE(f.doc.trunk_settings.at(2, j), QString());
        // Settings from kBankTrunkSettings upwards are not part of the move and stay in bank 2.
        for (int j = kBankTrunkSettings; j < kTrunkSettingFields; ++j)
            QCOMPARE(f.doc.trunk_settings.at(2, j), QStringLiteral("s2%1").arg(j));
        for (int k = 0; k < kTrunkPlanRows; ++k)
            for (int m = 0; m < kTrunkPlanFields; ++m)
                QCOMPARE(f.doc.trunk_plan.at(2, k, m), QString());
        QCOMPARE(f.doc.trunk_type.at(5), QStringLiteral("2"));
        QCOMPARE(f.doc.trunk_settings.at(5, 0), QStringLiteral("s20"));
        // Bank 5 was never given trunk texts, so a text here could only have come over from bank
        // 2.
        QCOMPARE(f.doc.trunk_settings.at(5, 13), QString()); // settings 13 to 20 stay
        // The job asked for the trunk system alone, so the channels of bank 2 are untouched.
        QCOMPARE(f.doc.convgrid(2)->text(1, 2), QStringLiteral("C2"));
    }

    void refused_job_changes_nothing_data() {
        QTest::addColumn<bool>("trunk");
        QTest::addColumn<int>("banks");
        QTest::addColumn<BankJob>("work");
        // Channels, talkgroups and names are requested as well, but the trunk part cannot reach
        // bank 25, so the job is refused as a whole.
        QTest::newRow("trunk settings above bank 20")
            << true << 30 << job(2, 25, BankOp::Move, true, true, true, true);
        // Banks count from 0, so with 10 banks number 10 is one past the end.
        QTest::newRow("spare grid past the last bank")
            << true << 10 << job(10, 3, BankOp::Copy, true);
        QTest::newRow("negative bank") << true << 10 << job(1, -1, BankOp::Swap, true);
        // Without trunking there are no talkgroup grids, and the channels must not be moved on
        // their own either.
        QTest::newRow("talkgroups without trunking")
            << false << 10 << job(1, 3, BankOp::Move, true, true);
    }
    void refused_job_changes_nothing() {
        QFETCH(bool, trunk);
        QFETCH(int, banks);
        QFETCH(BankJob, work);
        BankFixture f(trunk, banks);
        const QList<QStringList> before = f.all();
        // A non-empty text is the refusal. All banks and the modified flag are then compared, so a
        // job that stopped halfway would fail here.
        QVERIFY(!run_bank_job(f.doc, work).isEmpty());
        QCOMPARE(f.all(), before);
        QCOMPARE(state().data_modified, qint16(0));
    }

    // A data file opened, two banks swapped with their names, saved and opened again.
    void swap_survives_the_data_file() {
        // Stands in for the user-facing services while files are saved and opened.
        FakeServices fakes;
        BankFixture f(false);
        QString name = f.start.dir.filePath(QStringLiteral("banks.rsf"));
        QVERIFY(save_file(f.doc, name));
        // A new document is sized for the model before the file is read into it.
        Document opened;
        opened.resize_for_model();
        QCOMPARE(open_file(opened, name).outcome, RsfRead::Outcome::Loaded);
        QCOMPARE(run_bank_job(opened, job(2, 5, BankOp::Swap, true, false, false, true)),
                 QString());
        QVERIFY(save_file(opened, name));
        // The third document starts empty, so what it shows can only come from the saved file.
        Document again;
        again.resize_for_model();
        QCOMPARE(open_file(again, name).outcome, RsfRead::Outcome::Loaded);
        QCOMPARE(again.bank_names[2], QStringLiteral("Name5"));
        QCOMPARE(again.bank_names[5], QStringLiteral("Name2"));
        // The fixture gives bank b the frequency 14b.0000, so 145.0000 in bank 2 came from bank 5.
        QCOMPARE(again.convgrid(2)->text(1, 1), QStringLiteral("145.0000"));
        QCOMPARE(again.convgrid(5)->text(1, 2), QStringLiteral("C2"));
        // Bank 3 took no part in the swap and shows that the other banks keep their place in the
        // file.
        QCOMPARE(again.convgrid(3)->text(1, 2), QStringLiteral("C3"));
    }
};

QTEST_GUILESS_MAIN(TstBankEngines)
#include "tst_bank_engines.moc"
