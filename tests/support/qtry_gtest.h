// QTest's QTRY_ macros report a failure to QTest only, which a GoogleTest
// run never sees: the test went on as passed. These wait the same way and
// fail the running test (ASSERT: the test stops there, as with QTest).
#pragma once

#include <gtest/gtest.h>

#include <QTest>

#undef QTRY_VERIFY_WITH_TIMEOUT
#undef QTRY_VERIFY
#undef QTRY_COMPARE_WITH_TIMEOUT
#undef QTRY_COMPARE

#define QTRY_VERIFY_WITH_TIMEOUT(expr, timeout) \
    ASSERT_TRUE(QTest::qWaitFor([&]() { return static_cast<bool>(expr); }, timeout)) << #expr
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, 5000)
#define QTRY_COMPARE_WITH_TIMEOUT(expr, expected, timeout)                      \
    do {                                                                        \
        (void)QTest::qWaitFor([&]() { return (expr) == (expected); }, timeout); \
        ASSERT_TRUE((expr) == (expected)) << #expr " == " #expected;            \
    } while (false)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, 5000)
