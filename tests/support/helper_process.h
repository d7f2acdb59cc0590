// A helper program built beside the running test (a copy of the program on a settings file),
// run as a QProcess: the one way a test starts one. What the helper writes to its error output
// (a sanitizer's report, a warning, its usage) shows in the test's output as it comes. How it
// ended is judged as it goes, so that a helper that ends with an error (a sanitizer's report, a
// check of its own that failed) fails the test that ran it, whatever the test read of its
// answers. A helper the test kills on purpose, or one still running as it goes (killed then),
// is not judged. A helper ends with its test: where the test is cut off (a crash, a time-out),
// the system kills it.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QStringView>

class HelperProcess : public QProcess {
public:
    HelperProcess() = default;
    ~HelperProcess() override;
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    // Starts the helper program name with arguments (after a child process modifier the test
    // set, such as a change of user).
    void start_helper(QStringView name, const QStringList& arguments);

    // Kills it (SIGKILL) and waits for its end, which is no fault of its own.
    void kill_on_purpose();

    // The folder the helper programs are in.
    static QString folder();

    // (its error output always goes to the test's)
    void setProcessChannelMode(ProcessChannelMode) = delete;

private:
    bool killed_ = false;
};
