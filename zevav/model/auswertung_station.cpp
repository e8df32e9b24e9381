/*
 * Decides which fault locations belong to the switch bays or the busbar of one station kind, and
 * writes one result row per instance. The two erzeuge functions only construct the instances: the
 * base constructor enters each one in the run's registry. Both classes hand an offered fault to a
 * shared routine together with themselves, and their ist_fehlerort states which locations qualify.
 * The kind and the key then also select the bay count that ausgabe passes on as N.
 */
#include "zevav/model/auswertung_station.h"

#include "zevav/model/auswertung_hilfen.h"
#include "zevav/model/betriebsmittel_pruefungen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/statistik_stichprobe.h"

#include <QCoreApplication>

ORV_KLASSE_DEF(CAuswertungSFONS, CAuswertungBasis)
ORV_KLASSE_DEF(CAuswertungSS, CAuswertungBasis)

namespace {

// Marks a kind without an insulation requirement; ist_fehlerort then leaves ft2 out of the
// comparison.
constexpr int KEINE_ISOLIERUNG = 99999999;
constexpr int SAMMELSCHIENE = 0;

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

// 2 air-insulated, 3 gas-insulated.
int geforderte_isolierung(int art)
{
    // Kind 7 requires 2 and kind 8 requires 3. The families 6, 9 and 12 reach the default, so they
    // take locations of either insulation.
    switch (art) {
    case 7: case 10: case 13: return 2;
    case 8: case 11: case 14: return 3;
    default: return KEINE_ISOLIERUNG;
    }
}

double feldanzahl(const CSchluessel& s, int art) { return summiere_feldanzahl(s, {1, art}); }

}  // namespace

CAuswertungSFONS::CAuswertungSFONS(const CSchluessel& schluessel, int anlagenart)
    : CAuswertungBasis(schluessel), fanlagenart(anlagenart)
{
}

// Never completes: the copy constructor of CAuswertungBasis throws before fanlagenart is set.
CAuswertungSFONS::CAuswertungSFONS(const CAuswertungSFONS& other)
    : CAuswertungBasis(other), fanlagenart(other.fanlagenart)
{
}

void CAuswertungSFONS::ausgabe(std::ostream& os) const
{
    schreibe_tervusk_zeile(*this, os, feldanzahl(fschluessel, fanlagenart), 0, 0, 0, 0, 0, 0, 0, 0);
}

bool CAuswertungSFONS::werte_stoerung_aus(CStoerung& st) { return werte_nach_erstem_fehlerort_aus(*this, st); }

bool CAuswertungSFONS::ist_fehlerort(const CVDNFehlerort& fe) const
{
    if (!passt_anlagenart(fanlagenart, fe.gib_t1())) return false;
    const int isolierung = geforderte_isolierung(fanlagenart);
    // Needed besides the kind test, because kinds match by containment: an instance of kind 7 also
    // accepts a location coded with family 6, and then only ft2 = 2 shows that it is
    // air-insulated.
    if (isolierung != KEINE_ISOLIERUNG && fe.gib_t2() != isolierung) return false;
    const int ft3 = fe.gib_t3();
    // Both ends are included. The busbar code 0 lies outside the range, so no location belongs to
    // this class and to CAuswertungSS at once.
    return ft3 >= 9 && ft3 <= 13;
}

CQString CAuswertungSFONS::gib_name() const
{
    const CQString art = fanlagenart == 5 ? tr("Ringkabelfeld") : gib_anlagenart_name(fanlagenart);
    return CQString(art + QLatin1String(" SF"));
}

std::string CAuswertungSFONS::gib_kennung() const
{
    return gib_anlagenart_kennung(fanlagenart).toStdString() + gib_auswertung_spannung(fschluessel);
}

CAuswertungSS::CAuswertungSS(const CSchluessel& schluessel, int anlagenart)
    : CAuswertungBasis(schluessel), fanlagenart(anlagenart)
{
}

CAuswertungSS::CAuswertungSS(const CAuswertungSS& other) : CAuswertungBasis(other), fanlagenart(other.fanlagenart) {}

void CAuswertungSS::ausgabe(std::ostream& os) const
{
    schreibe_tervusk_zeile(*this, os, feldanzahl(fschluessel, fanlagenart), 0, 0, 0, 0, 0, 0, 0, 0);
}

bool CAuswertungSS::werte_stoerung_aus(CStoerung& st) { return werte_nach_erstem_fehlerort_aus(*this, st); }

bool CAuswertungSS::ist_fehlerort(const CVDNFehlerort& fe) const
{
    // Insulation is not compared here: a busbar location coded with family 6 counts for kinds 7
    // and 8 alike, whatever its ft2.
    return passt_anlagenart(fanlagenart, fe.gib_t1()) && fe.gib_t3() == SAMMELSCHIENE;
}

CQString CAuswertungSS::gib_name() const
{
    return CQString(gib_anlagenart_name(fanlagenart) + QLatin1String(" SS"));
}

std::string CAuswertungSS::gib_kennung() const
{
    const CQString code = fanlagenart == 0 ? tr("SASO") : gib_anlagenart_kennung(fanlagenart);
    return code.toStdString() + gib_auswertung_spannung(fschluessel);
}

void erzeuge_stationsfelder(const std::vector<int>& anlagenarten, const std::vector<int>& spannungsgruppen,
                            const std::vector<int>& sternpunkte)
{
    // The pointer from new is not kept because the registry owns the instance. Two groups, two
    // treatments and three kinds give 12 instances; an empty list gives none, and a value listed
    // twice gives separate instances.
    for (int spgruppe : spannungsgruppen)
        for (int sternpunkt : sternpunkte)
            for (int art : anlagenarten) new CAuswertungSFONS(gib_auswertungsschluessel(spgruppe, sternpunkt), art);
}

void erzeuge_sammelschienen(int anlagenart, const std::vector<int>& spannungsgruppen,
                            const std::vector<int>& sternpunkte)
{
    for (int spgruppe : spannungsgruppen)
        for (int sternpunkt : sternpunkte) new CAuswertungSS(gib_auswertungsschluessel(spgruppe, sternpunkt), anlagenart);
}
