// Helpers of the composition root's command tests.
#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace orvesta::test {

// A picture of the widget among the test artefacts.
inline void speichere_bild(QWidget& w, const char* name)
{
#ifdef ORVESTA_TEST_ARTEFAKTE
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(w.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/") + QLatin1String(name)));
#else
    (void)w;
    (void)name;
#endif
}

}  // namespace orvesta::test
