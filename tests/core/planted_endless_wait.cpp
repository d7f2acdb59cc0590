// A planted fault for the bound of a test's waits (support/suite_bound_waits.h): a wait whose
// expression never holds must fail, naming its expression, file and line, well inside the
// suite's time-out. Run by CTest through tests/scripts/expect_failure.sh, under a minute's
// time-out, which passes only where this fails so.
#include <QTest>

class PlantedEndlessWait : public QObject {
    Q_OBJECT
    static bool never_holds() { return false; }
private slots:
    void aWaitThatNeverHolds() { QTRY_VERIFY(never_holds()); }
};

QTEST_GUILESS_MAIN(PlantedEndlessWait)
#include "planted_endless_wait.moc"
