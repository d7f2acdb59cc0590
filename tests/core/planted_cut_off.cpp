// A test cut off (QtTest's or CTest's time-out, a crash): it makes a folder in memory, starts a
// copy of the program saving there for a long time, says which, waits for a line on its input
// (so that the check looks at both while it runs) and aborts. Run by CTest through
// tests/scripts/cut_off_test.sh, which passes only where neither outlives it in memory. With
// PLANTED_LEAVE_IN_MEMORY set, it is the planted fault of that check: its folder lies in the
// machine's own /dev/shm, which no test's end takes along, and the check must fail.
#include "support/helper_process.h"
#include "support/memory_folder.h"

#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>

class PlantedCutOff : public QObject {
    Q_OBJECT
private slots:
    void aTestCutOffInTheMiddle() {
        // (made before the test may have a /dev/shm of its own)
        const auto folder = qEnvironmentVariableIsSet("PLANTED_LEAVE_IN_MEMORY")
                                ? std::make_unique<QTemporaryDir>(u"/dev/shm/planted-XXXXXX"_qs)
                                : folder_in_memory(u"planted_cut_off"_qs);
        QVERIFY(folder->isValid());
        HelperProcess copy; // (one that saves for a long time, and says nothing meanwhile)
        copy.start_helper(u"settings_writer",
                          {folder->filePath(u"settings.ini"_qs), u"k"_qs, u"100000"_qs, u"10"_qs});
        QVERIFY(copy.waitForReadyRead(-1));
        copy.write("go\n");
        QVERIFY(copy.waitForBytesWritten(-1));
        std::printf("helper %lld\nfolder %s\n%s\n", copy.processId(), qPrintable(folder->path()),
                    memory_goes_with_test() ? "its own memory" : "no memory of its own");
        std::fflush(stdout);
        char line[16];
        [[maybe_unused]] const char* told = std::fgets(line, sizeof line, stdin);
        std::abort(); // (as QtTest's watchdog ends a test)
    }
};

QTEST_GUILESS_MAIN(PlantedCutOff)
#include "planted_cut_off.moc"
