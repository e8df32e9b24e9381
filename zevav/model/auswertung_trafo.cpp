/*
 * Evaluates transformer faults at two levels: for a whole voltage group and treatment, and for one
 * station kind within them. Both classes recognise the transformer by the same part code, and the
 * station class also asks for a matching kind. They differ in their reference count N, which is a
 * number of transformers in one and of stations in the other. Constructing an instance registers
 * it with the run, so erzeuge_trafos_ons keeps no pointers.
 */
#include "zevav/model/auswertung_trafo.h"

#include "zevav/model/auswertung_hilfen.h"
#include "zevav/model/betriebsmittel_pruefungen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/statistik_stichprobe.h"

#include <QCoreApplication>

ORV_KLASSE_DEF(CAuswertungTrafo, CAuswertungBasis)
ORV_KLASSE_DEF(CAuswertungTrafoONS, CAuswertungBasis)

namespace {

constexpr int TRANSFORMATOR = 2;
// An entry number for summiere_transformator, whereas TRANSFORMATOR is a part code compared with
// ft3; the two values belong to different code sets.
constexpr int TRAFOS_GESAMT = 8;

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

}  // namespace

CAuswertungTrafo::CAuswertungTrafo(const CSchluessel& schluessel) : CAuswertungBasis(schluessel) {}

CAuswertungTrafo::CAuswertungTrafo(const CAuswertungTrafo& other) : CAuswertungBasis(other) {}

void CAuswertungTrafo::ausgabe(std::ostream& os) const
{
    schreibe_tervusk_zeile(*this, os, summiere_transformator(fschluessel, TRAFOS_GESAMT), 0, 0, 0, 0, 0, 0, 0, 0);
}

bool CAuswertungTrafo::werte_stoerung_aus(CStoerung& st) { return werte_nach_erstem_fehlerort_aus(*this, st); }

// The station kind is not asked, so a transformer inside a station can belong to this class and to
// a matching CAuswertungTrafoONS as well. The rows of the two classes overlap and must not be
// added up.
bool CAuswertungTrafo::ist_fehlerort(const CVDNFehlerort& fe) const { return fe.gib_t3() == TRANSFORMATOR; }

CQString CAuswertungTrafo::gib_name() const { return tr("Trafo"); }

std::string CAuswertungTrafo::gib_kennung() const { return gib_kennung_alle(fschluessel); }

CAuswertungTrafoONS::CAuswertungTrafoONS(const CSchluessel& schluessel, int anlagenart)
    : CAuswertungBasis(schluessel), fanlagenart(anlagenart)
{
}

CAuswertungTrafoONS::CAuswertungTrafoONS(const CAuswertungTrafoONS& other)
    : CAuswertungBasis(other), fanlagenart(other.fanlagenart)
{
}

void CAuswertungTrafoONS::ausgabe(std::ostream& os) const
{
    schreibe_tervusk_zeile(*this, os, summiere_ortsnetzstationstyp(fschluessel, fanlagenart), 0, 0, 0, 0, 0, 0, 0,
                           0);
}

bool CAuswertungTrafoONS::werte_stoerung_aus(CStoerung& st) { return werte_nach_erstem_fehlerort_aus(*this, st); }

bool CAuswertungTrafoONS::ist_fehlerort(const CVDNFehlerort& fe) const
{
    return passt_anlagenart(fanlagenart, fe.gib_t1()) && fe.gib_t3() == TRANSFORMATOR;
}

CQString CAuswertungTrafoONS::gib_name() const
{
    return CQString(gib_anlagenart_name(fanlagenart) + QLatin1Char(' ') + tr("Trafo"));
}

std::string CAuswertungTrafoONS::gib_kennung() const
{
    return gib_anlagenart_kennung(fanlagenart).toStdString() + gib_auswertung_spannung(fschluessel);
}

void erzeuge_trafos_ons(const std::vector<int>& anlagenarten, const std::vector<int>& spannungsgruppen,
                        const std::vector<int>& sternpunkte)
{
    // Ownership passes to the registry during construction. Two groups, one treatment and three
    // kinds give six instances, with all kinds of the first group registered before the second
    // group begins.
    for (int spgruppe : spannungsgruppen)
        for (int sternpunkt : sternpunkte)
            for (int art : anlagenarten) new CAuswertungTrafoONS(gib_auswertungsschluessel(spgruppe, sternpunkt), art);
}
