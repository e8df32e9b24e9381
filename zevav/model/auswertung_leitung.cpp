/*
 * Divides the faults of overhead lines between two evaluations that never take the same fault.
 * Both check the key first and then ask ist_common_mode_freileitung: CAuswertungLeitung refuses a
 * fault when it is true, CAuswertungLeitungCM when it is false. A change to that function
 * therefore moves faults from one row to the other.
 */
#include "zevav/model/auswertung_leitung.h"

#include "zevav/model/auswertung_hilfen.h"
#include "zevav/model/betriebsmittel_zaehlung.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/statistik_stichprobe.h"

#include <QCoreApplication>

ORV_KLASSE_DEF(CAuswertungLeitung, CAuswertungBasis)
ORV_KLASSE_DEF(CAuswertungLeitungCM, CAuswertungBasis)

namespace {

constexpr int FREILEITUNG = 2;
constexpr int COMMON_MODE_AUSFALL = 100000002;

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

bool ist_freileitung(const CVDNFehlerort& fe) { return fe.gib_ltg() == FREILEITUNG; }

}  // namespace

bool ist_common_mode_freileitung(const CStoerung& st)
{
    if (st.gib_ausfallart_erster_fehlerort() != COMMON_MODE_AUSFALL) return false;
    const auto& orte = st.gib_fehlerorte();
    if (orte.size() < 2) return false;
    // The outage kind comes from the first location, but the overhead line may be any of them: a
    // cable first and a line second still qualifies. Null entries are skipped.
    for (const CVDNFehlerort* fe : orte)
        if (fe && ist_freileitung(*fe)) return true;
    return false;
}

CAuswertungLeitung::CAuswertungLeitung(const CSchluessel& schluessel) : CAuswertungBasis(schluessel) {}

CAuswertungLeitung::CAuswertungLeitung(const CAuswertungLeitung& other) : CAuswertungBasis(other) {}

void CAuswertungLeitung::ausgabe(std::ostream& os) const
{
    // The second argument 0 selects the circuit length; the common-mode row passes 1 for the route
    // length of multi-circuit lines.
    schreibe_tervusk_zeile(*this, os, summiere_freileitung(fschluessel, 0), 0, 0, 0, 0, 0, 0, 0, 0);
}

bool CAuswertungLeitung::werte_stoerung_aus(CStoerung& st)
{
    if (!fschluessel.passt_zu(st.gib_schluessel())) return false;
    // Stands before the counting so that a common-mode fault adds no further locations to this
    // row.
    if (ist_common_mode_freileitung(st)) return false;
    // Stands before the test of the first location, so a fault that starts elsewhere is still
    // handed over for its further locations although the result is then false.
    zaehle_weitere_fehlerorte(*this, st);
    const CVDNFehlerort* erster = st.gib_erster_fehlerort();
    if (!erster || !ist_fehlerort(*erster)) return false;
    zaehle_stoerung(*this, st);
    return true;
}

bool CAuswertungLeitung::ist_fehlerort(const CVDNFehlerort& fe) const { return ist_freileitung(fe); }

CQString CAuswertungLeitung::gib_name() const { return tr("Freileitung"); }

std::string CAuswertungLeitung::gib_kennung() const { return gib_kennung_alle(fschluessel); }

CAuswertungLeitungCM::CAuswertungLeitungCM(const CSchluessel& schluessel) : CAuswertungBasis(schluessel) {}

CAuswertungLeitungCM::CAuswertungLeitungCM(const CAuswertungLeitungCM& other) : CAuswertungBasis(other) {}

void CAuswertungLeitungCM::ausgabe(std::ostream& os) const
{
    schreibe_tervusk_zeile(*this, os, summiere_freileitung(fschluessel, 1), 0, 0, 0, 0, 0, 0, 0, 0);
}

bool CAuswertungLeitungCM::werte_stoerung_aus(CStoerung& st)
{
    if (!fschluessel.passt_zu(st.gib_schluessel())) return false;
    if (!ist_common_mode_freileitung(st)) return false;
    // Counted without testing the first location, which need not be on an overhead line.
    zaehle_stoerung(*this, st);
    return true;
}

bool CAuswertungLeitungCM::ist_fehlerort(const CVDNFehlerort& fe) const { return ist_freileitung(fe); }

CQString CAuswertungLeitungCM::gib_name() const { return gib_name_freileitung_cm(); }

std::string CAuswertungLeitungCM::gib_kennung() const
{
    return tr("CMFL%1").arg(gib_spannung_text(fschluessel.spgruppe)).toStdString();
}
