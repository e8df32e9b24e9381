/*
 * Sorts the faults of one key into three counters and turns them into fractions on request. The
 * getters hold no result: each call divides the present count by a freshly summed divisor, so a
 * value read before the last fault is only provisional.
 */
#include "zevav/model/auswertung_schutz.h"

#include "zevav/model/auswertung_hilfen.h"
#include "zevav/model/betriebsmittel_pruefungen.h"
#include "zevav/model/betriebsmittel_zaehlung.h"
#include "zevav/model/cstoerung.h"

#include <QCoreApplication>

ORV_KLASSE_DEF(CAuswertungSchutz, CAuswertungBasis)

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

// The counts arrive as double, so no integer division occurs. A zero divisor gives the marker even
// when the count is 0.
double bruch(double zaehler, double nenner) { return nenner != 0.0 ? zaehler / nenner : CAuswertungSchutz::KEIN_WERT; }

}  // namespace

double gib_schutzfaktor(const CSchluessel& s)
{
    const int spgruppe = static_cast<int>(s.spgruppe);
    return spgruppe >= 5 && spgruppe <= 7 ? 2.0 : 1.0;
}

CAuswertungSchutz::CAuswertungSchutz(const CSchluessel& schluessel) : CAuswertungBasis(schluessel) {}

CAuswertungSchutz::CAuswertungSchutz(const CAuswertungSchutz& other) : CAuswertungBasis(other) {}

bool CAuswertungSchutz::werte_stoerung_aus(CStoerung& st)
{
    if (!fschluessel.passt_zu(st.gib_schluessel())) return false;
    // The order decides: a fault that meets several conditions raises only the first counter, so
    // the three counters add up to the faults taken.
    if (ist_schutz_ls_versager(st))
        ++fanzahl_schutzunterfunktion;
    else if (ist_schutzueberfunktion(st))
        ++fanzahl_schutzueberfunktion;
    else if (ist_spontane_ls_oeffnung(st))
        ++fanzahl_spontane_ls_oeffnung;
    else
        return false;
    zaehle_stoerung(*this, st);
    return true;
}

CQString CAuswertungSchutz::gib_name() const
{
    return CQString(tr("Schutz %1").arg(fschluessel.gib_spannung_sternpunkt_text()));
}

std::string CAuswertungSchutz::gib_kennung() const { return std::string(); }

double CAuswertungSchutz::gib_schutzbezug() const
{
    return summiere_netzwert(fschluessel, 0) * gib_schutzfaktor(fschluessel);
}

double CAuswertungSchutz::gib_wahrscheinlichkeit_schutzunterfunktion() const
{
    return bruch(fanzahl_schutzunterfunktion, gib_schutzbezug());
}

double CAuswertungSchutz::gib_wahrscheinlichkeit_schutzueberfunktion() const
{
    return bruch(fanzahl_schutzueberfunktion, gib_schutzbezug());
}

double CAuswertungSchutz::gib_haeufigkeit_spontane_ls_oeffnung() const
{
    // Related to breakers, not to gib_schutzbezug(): 4 openings with 800 breakers give 0.005.
    return bruch(fanzahl_spontane_ls_oeffnung, summiere_leistungsschalter(fschluessel, 8));
}
