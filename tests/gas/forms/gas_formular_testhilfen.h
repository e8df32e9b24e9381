// What the tests of the gas net and odorisation forms share: the record
// stores from the shipped table description, a net of a given stage, year
// and schema, the screenshot folder and the customer version while a test
// runs.
#pragma once

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "tests/gas/model/gas_testzugriff.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/ebool.h"

#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orvesta::test {

inline std::unique_ptr<CGasNetz> gas_testnetz(int stufe, int jahr, int schema = 0)
{
    auto netz = std::make_unique<CGasNetz>(CGasSchluessel(stufe, CQString("9870001"), CQString("N-17"), jahr));
    netz->setze_erfassungsmodus(schema);
    return netz;
}

// Every value of the net's store, for comparisons before and after.
inline QStringList gas_netzabbild(const CGasNetz& netz)
{
    QStringList werte;
    for (int spalte = 0; spalte < 1200; ++spalte)
        werte << QStringLiteral("%1:%2:%3:%4")
                     .arg(spalte)
                     .arg(netz.gib_string(spalte))
                     .arg(netz.gib_double(spalte, true))
                     .arg(netz.gib_uint(spalte, true));
    return werte;
}

// Every value of a fault record, for comparisons before and after.
inline QStringList gas_stoerungsabbild(const CGasStoerung& s)
{
    QStringList werte;
    for (int spalte = 0; spalte < 400; ++spalte)
        werte << QStringLiteral("%1:%2:%3:%4:%5:%6")
                     .arg(spalte)
                     .arg(s.gib_string(spalte))
                     .arg(s.gib_double(spalte, true))
                     .arg(s.gib_uint(spalte, true))
                     .arg(s.gib_bool(spalte))
                     .arg(s.gib_zeit(spalte).gib_qdatetime().toString(Qt::ISODateWithMs));
    return werte;
}

inline QStringList gas_tabtexte(const QTabWidget* tabs)
{
    QStringList texte;
    for (int i = 0; i < tabs->count(); ++i)
        texte << tabs->tabText(i);
    return texte;
}

// Empties the field and types the text key by key.
inline void tippe_gas_feld(QLineEdit* feld, const QString& text)
{
    feld->clear();
    if (!text.isEmpty())
        QTest::keyClicks(feld, text);
}

inline void speichere_gas_bild(QWidget* form, const char* datei)
{
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas");
    QDir().mkpath(ablage);
    EXPECT_TRUE(form->grab().save(ablage + QLatin1Char('/') + QLatin1String(datei)));
}

// Customer version and the pressure-stage setting while it lives.
class CGasFormularUmgebung {
public:
    explicit CGasFormularUmgebung(unsigned kunde = 0, bool druckstufe = true)
        : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        // The settings take values in the desktop program's access mode.
        CSessionVars::gib_instanz().setze_modus_wert(2);
        // The program's number format (German, decimal comma).
        flocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        fkunde = gib_ovmisc_kundenversion();
        fdruckstufe = gib_sv_gas_druckstufe().gib_wert();
        setze_kundenversion(kunde);
        gib_sv_gas_druckstufe().setze_wert(druckstufe ? E_JA : E_NEIN);
    }
    ~CGasFormularUmgebung()
    {
        setze_kundenversion(fkunde);
        gib_sv_gas_druckstufe().setze_wert(fdruckstufe);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        QLocale::setDefault(flocale);
    }
    CGasFormularUmgebung(const CGasFormularUmgebung&) = delete;
    CGasFormularUmgebung& operator=(const CGasFormularUmgebung&) = delete;

private:
    int fmodus;
    QLocale flocale;
    unsigned fkunde = 0;
    EBool fdruckstufe = E_JA;
};

}  // namespace orvesta::test
