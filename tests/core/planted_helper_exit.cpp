// A planted fault for the helpers' judge (support/helper_process.h): a copy of the program that
// ends with an error while the test reads none of its answers must fail the test that ran it.
// Run by CTest through tests/scripts/expect_failure.sh, which passes only where this fails.
#include "support/helper_process.h"

#include <QTest>

class PlantedHelperExit : public QObject {
    Q_OBJECT
private slots:
    // A copy given no settings file ends at once with its usage and exit code 2.
    void aCopyEndsWithAnError() {
        HelperProcess copy;
        copy.start_helper(u"settings_copy", {});
        QVERIFY(copy.waitForFinished(-1));
    }
    // A copy killed on purpose is no fault of its own.
    void aCopyKilledOnPurpose() {
        HelperProcess copy;
        copy.start_helper(u"settings_copy", {u"/nonexistent/settings.ini"_qs});
        QVERIFY(copy.waitForStarted(-1));
        copy.kill_on_purpose();
    }
};

QTEST_GUILESS_MAIN(PlantedHelperExit)
#include "planted_helper_exit.moc"
