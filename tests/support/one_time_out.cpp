// QtTest's own bound on a test function (300 s, unless told otherwise) set beyond the suite's
// time-out (QUREL_TEST_TIMEOUT, in seconds), which alone binds a test program: every test
// program links this (the support library asks the linker for it), and it runs before main.
// A bound the environment gives already (a run by hand) stays; a benchmark has none to speak
// of.
#include <QByteArray>
#include <QtGlobal>
#include <cerrno>

extern "C" {
extern const int qurel_one_time_out;
const int qurel_one_time_out = [] {
    // (a benchmark, run by hand, takes as long as it takes: a day, say)
    const bool benchmark = QByteArray(program_invocation_short_name).startsWith("bench_");
    const qint64 seconds = benchmark ? 24 * 3600 : qint64(QUREL_TEST_TIMEOUT) + 60;
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(seconds * 1000));
    return QUREL_TEST_TIMEOUT;
}();
}
