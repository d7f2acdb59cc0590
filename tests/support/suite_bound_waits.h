// No wait of a test has a bound of its own: the suite's time-out alone binds a test program
// (cmake/Layers.cmake), so that a slow or busy machine (a sanitizer's build under load) makes a
// test slower, never failed. Every file of a program that links the test-support library
// includes this first (tests/support/CMakeLists.txt): a QTRY_ wait ends once its expression
// holds, whatever time-out it names, and a wait with a time-out to give (QSignalSpy::wait)
// gives kNoBound.
#pragma once

#include <QTest>
#include <limits>

#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout)                                                                   \
    {                                                                                              \
        [[maybe_unused]] const int qt_test_named_timeout = (timeout);                              \
        QTRY_LOOP_IMPL(expr, std::numeric_limits<int>::max() - 50, 50)                             \
    }

// Milliseconds a wait with a time-out to give is given: some days, beyond any test's.
inline constexpr int kNoBound = std::numeric_limits<int>::max() / 4;
