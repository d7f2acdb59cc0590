#include "support/helper_process.h"

#include "support/test_folders.h"

#include <QTest>
#include <csignal>

HelperProcess::~HelperProcess() {
    if (state() != NotRunning && !waitForFinished(0)) {
        kill_on_purpose(); // (the test is done with it)
        return;
    }
    if (killed_ || error() == FailedToStart) return;
    if (exitStatus() != NormalExit || exitCode() != 0) {
        const QByteArray why =
            "the helper " + program().toLocal8Bit() + " ended with " +
            (exitStatus() != NormalExit ? QByteArray("a crash")
                                        : "exit code " + QByteArray::number(exitCode()));
        QTest::qFail(why.constData(), __FILE__, __LINE__);
    }
}

void HelperProcess::start_helper(QStringView name, const QStringList& arguments) {
    killed_ = false;
    start(test_program_dir() + u'/' + name.toString(), arguments);
}

void HelperProcess::kill_on_purpose() {
    killed_ = true;
    if (state() == NotRunning) return;
    ::kill(pid_t(processId()), SIGKILL);
    waitForFinished(-1);
}

QString HelperProcess::folder() { return test_program_dir(); }
