// Pieces of the inventory page tests: the shipped gas table description,
// nets of a stage and year, pages by kind, typing into a field.
#pragma once

#include "gas/bestand/cgasnetz_hausanschluesse_widget.h"
#include "gas/bestand/cgasnetz_leitungen_widget.h"
#include "gas/bestand/cgasnetz_ltg_gt16bar_widget.h"
#include "gas/bestand/cgasnetz_ltg_lt16bar_widget.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/gas_bezeichner.h"
#include "tests/gas/model/gas_testzugriff.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <memory>

namespace gas_bestand_test {

// Number a column yields when nothing is set in it. Count columns read through gib_int give the
// same 99999999, so one value stands for "not set" throughout.
constexpr double NG = 99999999.0;

enum class ESeite { hausanschluesse, leitungen, lt16bar, gt16bar };

// The validators follow the default locale: C while a test runs.
class BestandTest : public ::testing::Test {
protected:
    // The member is initialised before the body runs, so flocale holds the previous default when
    // the C locale is set. Swapping the two would save C itself.
    BestandTest() : flocale(QLocale()) { QLocale::setDefault(QLocale::c()); }
    ~BestandTest() override { QLocale::setDefault(flocale); }

    static std::unique_ptr<CGasNetz> netz(int stufe, int jahr)
    {
        return std::make_unique<CGasNetz>(CGasSchluessel(stufe, "4711", "02", jahr));
    }
    // The caller owns the page, which has no parent widget. The final return is reached only for a
    // value outside the enumeration.
    static std::unique_ptr<CGasBestandSeite> seite(ESeite art)
    {
        switch (art) {
        case ESeite::hausanschluesse: return std::make_unique<CGasNetz_hausanschluesse_widget>(nullptr, "fview", 0);
        case ESeite::leitungen: return std::make_unique<CGasNetz_leitungen_widget>(nullptr, "fview", 0);
        case ESeite::lt16bar: return std::make_unique<CGasNetz_ltg_lt16bar_widget>(nullptr, "fview", 0);
        case ESeite::gt16bar: return std::make_unique<CGasNetz_ltg_gt16bar_widget>(nullptr, "fview", 0);
        }
        return nullptr;
    }
    // setze_netz is called on the concrete page classes, hence the casts. The page gets a plain
    // pointer and the caller keeps the net; null is passed on as well, for a page without a net.
    static void zeige(CGasBestandSeite* s, CGasNetz* n)
    {
        if (auto* h = dynamic_cast<CGasNetz_hausanschluesse_widget*>(s)) h->setze_netz(n);
        if (auto* l = dynamic_cast<CGasNetz_leitungen_widget*>(s)) l->setze_netz(n);
        if (auto* k = dynamic_cast<CGasNetz_ltg_lt16bar_widget*>(s)) k->setze_netz(n);
        if (auto* g = dynamic_cast<CGasNetz_ltg_gt16bar_widget*>(s)) g->setze_netz(n);
    }
    // Looks through nested children too. EXPECT_NE does not stop the test, so null still comes
    // back for an unknown name.
    static QLineEdit* feld(QWidget* s, const char* name)
    {
        auto* f = s->findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(f, nullptr) << name;
        return f;
    }
    // Empties the field and types the text key by key (validators apply).
    static void tippe(QLineEdit* f, const QString& text)
    {
        // Real key events pass through the validator, which drops refused characters singly: "-3"
        // in a count field ends as "3". With an empty text nothing is typed after the Delete,
        // which leaves the field empty.
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Delete);
        QTest::keyClicks(f, text);
    }
    static void bild(QWidget* s, const char* datei)
    {
        // ORVESTA_TEST_ARTEFAKTE has to be a string literal, as it is joined to "/gas" at compile
        // time. mkpath also succeeds when the folder exists, and save takes the image format from
        // the file suffix.
        const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas");
        QDir().mkpath(ablage);
        EXPECT_TRUE(s->grab().save(ablage + QLatin1Char('/') + QLatin1String(datei)));
    }

    QLocale flocale;
    orvesta::test::CGasTestZugriff fzugriff;
};

}  // namespace gas_bestand_test
