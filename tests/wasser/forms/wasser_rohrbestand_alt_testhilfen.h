// What the tests of the older pipe-inventory pages share: the shipped table
// description for the network's values, a network of the older scheme, the
// default locale kept while a test runs and the screenshot folder.
#pragma once

#include "tests/support/testhilfen.h"
#include "tests/wasser/model/wasser_testzugriff.h"
#include "wasser/model/cwassernetz.h"

#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvesta::test {

inline QString wasser_artefakt(const QString& name)
{
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser"));
    return QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser/") + name;
}

// The next field that Tab reaches after feld.
inline QString naechstes_feld(QWidget* feld)
{
    for (QWidget* w = feld->nextInFocusChain(); w != nullptr && w != feld; w = w->nextInFocusChain())
        if (qobject_cast<QLineEdit*>(w) != nullptr)
            return w->objectName();
    return QString();
}

// The field's whole text fits into its shown width.
inline bool zeigt_ganzen_text(const QLineEdit* feld)
{
    return feld->fontMetrics().horizontalAdvance(feld->text()) + 4 <= feld->contentsRect().width();
}

class WasserRohrbestandAltTest : public ImTempVerzeichnis {
protected:
    void SetUp() override { ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString(); }
    void TearDown() override { QLocale::setDefault(fstandard); }

    // A network of 2010 (neither W 402 (A) nor (B)) with every listed
    // column unset.
    std::unique_ptr<CWasserNetz> netz_2010(const std::vector<int>& spalten)
    {
        auto netz = std::make_unique<CWasserNetz>(CWasserSchluessel(99, CQString("4711"), CQString("N-1"), 2010));
        for (const int spalte : spalten)
            netz->setze_double(spalte, 99999999.0);
        return netz;
    }

    wassermodell::CWasserTestZugriff fzugriff;
    QLocale fstandard;
};

}  // namespace orvesta::test
