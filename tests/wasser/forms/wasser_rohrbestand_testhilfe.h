// Pieces of the pipe-inventory page tests: the shipped water table
// description, networks of a year in the collection (writable or not),
// the 2013 parts, typing into a field, screenshots.
#pragma once

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwassernetzopt.h"
#include "wasser/model/wasser_bezeichner.h"
#include "sektor/sektor_dienste.h"
#include "tests/support/formpruefung.h"
#include "tests/wasser/model/wasser_testzugriff.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

namespace wasser_rohrbestand_test {

constexpr double NG = 99999999.0;
constexpr std::uint32_t NGU = 99999999u;

// The validators follow the default locale: C while a test runs.
class RohrbestandTest : public ::testing::Test {
protected:
    RohrbestandTest() : flocale(QLocale()) { QLocale::setDefault(QLocale::c()); }
    ~RohrbestandTest() override { QLocale::setDefault(flocale); }

    void SetUp() override
    {
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        setze_globalen_schreibschutz(false);
    }
    void TearDown() override { setze_globalen_schreibschutz(true); }

    // A network of the collection, in write mode unless told; from 2013 with
    // both parts of the (B) scheme.
    static CWasserNetz* netz(const char* netz_nr, int jahr, bool schreibbar = true, const char* evunr = "4711")
    {
        CWasserNetz* n = CWasserNetze::neuesNetz(CWasserSchluessel(99, CQString(evunr), CQString(netz_nr), jahr));
        n->setze_schreibschutz(!schreibbar);
        if (jahr >= 2013) {
            n->setze_dvgw_13so(new CWasserNetzDVGW_13So(n));
            n->setze_dvgw_13fz(new CWasserNetzDVGW_13FZ(n));
        }
        return n;
    }
    static QLineEdit* feld(QWidget* w, const char* name)
    {
        auto* f = w->findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(f, nullptr) << name;
        return f;
    }
    // Empties the field and types the text key by key (validators apply).
    static void tippe(QLineEdit* f, const QString& text)
    {
        f->setFocus();
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Delete);
        QTest::keyClicks(f, text);
    }
    static void bild(QWidget* w, const char* datei)
    {
        const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser");
        QDir().mkpath(ablage);
        EXPECT_TRUE(w->grab().save(ablage + QLatin1Char('/') + QLatin1String(datei)));
    }

    QLocale flocale;
    orvesta::test::wassermodell::CWasserTestZugriff fzugriff;
    orvesta::test::wassermodell::SWasserNetzeLeeren fleeren;
};

}  // namespace wasser_rohrbestand_test
