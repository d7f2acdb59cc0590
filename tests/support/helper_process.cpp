/*
 * Ties a helper process to the life of the test and judges in the destructor how it ended.
 * start_helper() clears killed_ and kill_on_purpose() sets it, so an end by the test's own hand is
 * told from a crash or a non-zero exit code.
 */
#include "support/helper_process.h"

#include "support/test_folders.h"

#include <QTest>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

HelperProcess::~HelperProcess() {
    // The wait of 0 ms takes in an end QProcess has not noticed yet, so that helper is judged and
    // not killed.
    if (state() != NotRunning && !waitForFinished(0)) {
        kill_on_purpose(); // (the test is done with it)
        return;
    }
    if (killed_ || error() == FailedToStart) return;
    if (exitStatus() != NormalExit || exitCode() != 0) {
        const QByteArray why =
            "the helper " + program().toLocal8Bit() + " ended with " +
            (exitStatus() != NormalExit ? QByteArray("a crash")
                                        : "exit code " + QByteArray::number(exitCode())) +
            " (what it said on its error output is above)";
        QTest::qFail(why.constData(), __FILE__, __LINE__);
    }
}

void HelperProcess::start_helper(QStringView name, const QStringList& arguments) {
    killed_ = false;
    QProcess::setProcessChannelMode(ForwardedErrorChannel);
    const pid_t test = ::getpid();
    const std::function<void()> theirs = childProcessModifier();
    setChildProcessModifier([test, theirs] {
        if (theirs) theirs();
        // (after a change of user, which clears it)
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal is not sent for a parent that was gone before prctl, but the parent id
        // has changed then.
        if (::getppid() != test) ::_exit(125); // (the test ended meanwhile)
    });
    start(test_program_dir() + u'/' + name.toString(), arguments);
}

void HelperProcess::kill_on_purpose() {
    killed_ = true;
    if (state() == NotRunning) return;
    ::kill(pid_t(processId()), SIGKILL);
    waitForFinished(-1);
}

QString HelperProcess::folder() { return test_program_dir(); }
