// A test cut off (QtTest's or CTest's time-out, a crash): it makes a folder in memory, starts a
// copy of the program saving there for a long time, says which, and aborts. Run by CTest through
// tests/scripts/cut_off_test.sh, which passes only where neither outlives it.
#include "support/helper_process.h"
#include "support/memory_folder.h"

#include <QTest>
#include <cstdio>
#include <cstdlib>

class PlantedCutOff : public QObject {
    Q_OBJECT
private slots:
    void aTestCutOffInTheMiddle() {
        const auto folder = folder_in_memory(u"planted_cut_off"_qs);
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
        std::abort(); // (as QtTest's watchdog ends a test)
    }
};

QTEST_GUILESS_MAIN(PlantedCutOff)
#include "planted_cut_off.moc"
