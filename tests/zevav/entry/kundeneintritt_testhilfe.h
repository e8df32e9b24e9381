// Pieces of the customer occurrence page tests: writable faults of a voltage
// group, a parent widget for the pages, the default-date settings kept and
// restored, the text check and screenshot of a page.
#pragma once

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDateTime>
#include <QDir>
#include <QVBoxLayout>
#include <QWidget>

namespace kundeneintritt_test {

inline CZeitVDN zeit(int tag, int monat, int jahr, int stunde, int minute, int sekunde = 0)
{
    return CZeitVDN(QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute, sekunde)));
}

class KundeneintrittTest : public erfassung_test::ErfassungTest {
protected:
    KundeneintrittTest()
        : fvorgabe((gib_vorgabedatum(2000), gib_text_einstellung("/Orvesta/Default-Datum"))),
          fvorgabe_art(gib_uint_einstellung("/Orvesta/Default-Wert Datum bei TA"))
    {
        merke_vorgabedatum(CZeitVDN(1, 1, 2000, 0, 0, 0, 0));
        setze_einstellung_wert("/Orvesta/Default-Wert Datum bei TA", 0u);
        EXPECT_EQ(gib_text_einstellung("/Orvesta/Default-Datum"), QStringLiteral("01.01.2000 00:00"));
        feltern.resize(800, 400);
    }
    ~KundeneintrittTest() override
    {
        setze_einstellung_wert("/Orvesta/Default-Datum", fvorgabe);
        setze_einstellung_wert("/Orvesta/Default-Wert Datum bei TA", fvorgabe_art);
    }

    // A fault of the voltage group (0 low, 2 20 kV, 5 110 kV) open for
    // editing.
    CStoerung* fault(int spgruppe, unsigned jahr = 2024)
    {
        CStoerung* s = stoerung(0, spgruppe, true, jahr);
        s->setze_schreibschutz(false);
        return s;
    }

    // Every text fits; the page as a PNG under the test artefacts.
    void pruefe_und_speichere(QWidget* seite, const char* datei)
    {
        auto* layout = new QVBoxLayout(&feltern);
        layout->addWidget(seite);
        feltern.show();
        feltern.adjustSize();
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&feltern));
        const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
        QDir().mkpath(ablage);
        EXPECT_TRUE(seite->grab().save(ablage + QLatin1Char('/') + QString::fromLatin1(datei)));
    }

    QWidget feltern;

private:
    CQString fvorgabe;
    unsigned fvorgabe_art;
};

}  // namespace kundeneintritt_test
