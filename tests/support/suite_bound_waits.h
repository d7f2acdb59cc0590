// How long a wait of a test may last. Every file of a program that links the test-support
// library includes this first (tests/support/CMakeLists.txt): a QTRY_ wait ends once its
// expression holds, and where it never holds, it fails naming its expression, file and line
// once its bound has passed (wait_bound_ms), well inside the suite's time-out
// (cmake/Layers.cmake), so that a fault says what was waited for and a busy or slow machine (a
// sanitizer's build under load, whose suite's time-out is the longer) makes a test slower,
// not failed. A wait with a time-out to give (QSignalSpy::wait) gives wait_bound_ms() too.
#pragma once

#include <QTest>
#include <QtGlobal>
#include <algorithm>
#include <limits>

// The suite's time-out binding this test program, in seconds (support/one_time_out.cpp).
extern "C" const int qurel_one_time_out;

// Milliseconds a wait may last before it fails: the time-out it names, and no less than half a
// minute, stretched as far as the suite's time-out is beyond its usual 300 s (the sanitizers'
// build under load has 2,400 s), and no more than half the suite's time-out.
inline int wait_bound_ms(int named = 0) {
    constexpr int kLeastMs = 30000;
    constexpr qint64 kUsualSuiteSeconds = 300;
    const qint64 suite = qurel_one_time_out > 0 ? qurel_one_time_out : kUsualSuiteSeconds;
    const qint64 stretched = qint64(std::max(named, kLeastMs)) *
                             std::max(suite, kUsualSuiteSeconds) / kUsualSuiteSeconds;
    return int(std::min(stretched, suite * 1000 / 2));
}

#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout)                                                                   \
    { QTRY_LOOP_IMPL(expr, wait_bound_ms(timeout), 50) }

// Milliseconds a patience given to a helper is (a copy of the program that waits for another's
// lock): some days, beyond any test's; the suite's time-out binds.
inline constexpr int kNoBound = std::numeric_limits<int>::max() / 4;
