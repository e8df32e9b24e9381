/*
 * Implements the key by which water networks and faults are ordered, compared and shown. The four
 * key fields live in the base class under neutral names: fnummer is the pressure stage, ftext the
 * operator, ftext2 the network number and fwert the year. The observer travels along with copies
 * but takes no part in ordering or equality. As it is not owned, it must outlive every key that
 * still points to it.
 */
#include "wasser/model/cwasserschluessel.h"

#include "wasser/model/wasser_codetabellen.h"
#include "sektor/csektordatensatz.h"

#include <tuple>

CWasserSchluessel::CWasserSchluessel() = default;

CWasserSchluessel::CWasserSchluessel(const CQString& text) : CBasisSchluessel(text) {}

CWasserSchluessel::CWasserSchluessel(int druckstufe, const CQString& evunr, const CQString& netz_nr, int jahr)
    : CBasisSchluessel(druckstufe, evunr, netz_nr, jahr)
{
}

CWasserSchluessel::CWasserSchluessel(const CBasisSchluessel& basis) : CBasisSchluessel(basis) {}

CWasserSchluessel::CWasserSchluessel(const CWasserSchluessel& andere)
    : CBasisSchluessel(andere), fbeobachter(andere.fbeobachter)
{
}

CWasserSchluessel& CWasserSchluessel::operator=(const CWasserSchluessel& andere)
{
    CBasisSchluessel::operator=(andere);
    fbeobachter = andere.fbeobachter;
    return *this;
}

// A plain base key carries no observer, so the one already set here is kept.
CWasserSchluessel& CWasserSchluessel::operator=(const CBasisSchluessel& andere)
{
    CBasisSchluessel::operator=(andere);
    return *this;
}

CWasserSchluessel::~CWasserSchluessel() = default;

CQString CWasserSchluessel::gib_druckstufen_kz() const { return gib_wasser_kz_druckstufe(fnummer); }

void CWasserSchluessel::setze_druckstufe_aus_kz(const CQString& kz) { fnummer = gib_wasser_druckstufe(kz); }

CQString CWasserSchluessel::gib_druckstufentext() const { return gib_wasser_text_druckstufe(fnummer); }

// The operands are swapped to sort downwards: an unset stage (99999999) comes first, then 99, then
// 5 down to 0. Only equal stages leave the decision to the base.
bool CWasserSchluessel::operator<(const CWasserSchluessel& andere) const
{
    if (fnummer != andere.fnummer)
        return andere.fnummer < fnummer;
    return CBasisSchluessel::operator<(andere);
}

bool CWasserSchluessel::ist_gleich(const CWasserSchluessel& andere) const
{
    return fnummer == andere.fnummer && ftext == andere.ftext && ftext2 == andere.ftext2 && fwert == andere.fwert;
}

void CWasserSchluessel::melde_schreibmodus(bool schreibmodus) const
{
    // The observer expects write protection, the opposite of write mode, hence the negation.
    if (fbeobachter)
        fbeobachter->schreibschutz_geaendert(!schreibmodus);
}

bool SWasserSchluesselNummer::operator<(const SWasserSchluesselNummer& andere) const
{
    const auto& a = schluessel;
    const auto& b = andere.schluessel;
    // Sorts ascending, unlike the key's own operator, so stage 1 comes before 5 here; the fault
    // number decides between equal keys. The casts select QString's comparison for the texts.
    return std::make_tuple(a.gib_druckstufe(), static_cast<const QString&>(a.gib_evunr()),
                           static_cast<const QString&>(a.gib_netz_nr()), a.gib_jahr(),
                           static_cast<const QString&>(nummer)) <
           std::make_tuple(b.gib_druckstufe(), static_cast<const QString&>(b.gib_evunr()),
                           static_cast<const QString&>(b.gib_netz_nr()), b.gib_jahr(),
                           static_cast<const QString&>(andere.nummer));
}

CQString gib_netzschluessel_text(const CBasisSchluessel& schluessel, const CQString& name, int modus, bool mit_bar)
{
    QString text;
    // Mode 3 is built like mode 0 but leaves out the name. With year 2012, operator 77, network 5,
    // name Nord and an empty stage text, mode 0 without bar gives "2012 77  5 Nord" with two
    // blanks before the 5, and mode 3 stops after the 5.
    const int art = modus == 3 ? 0 : modus;
    if (art == 0)
        text += QString::number(schluessel.gib_wert()) + QLatin1Char(' ');
    if (art == 0 || art == 1)
        text += schluessel.gib_text() + QLatin1Char(' ');
    if (art >= 0 && art <= 2) {
        text += gib_wasser_text_druckstufe(schluessel.gib_nummer());
        if (mit_bar)
            text += QLatin1String(" bar");
    }
    text += QLatin1Char(' ') + schluessel.gib_text2();
    if (!name.isEmpty() && modus != 3)
        text += QLatin1Char(' ') + name;
    return CQString(text);
}
