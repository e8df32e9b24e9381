// Outage durations of a fault's locations and the short category tests on
// its cause, effect, fault type, locations and stages.
#include "zevav/model/cstoerung.h"

#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/cfehler.h"

namespace {

// Answers questions about a fault that other code uses to classify and count it: outage duration,
// cause category, relevance of the fault type, failure kinds of its locations and number of
// relevant stages. The methods only read the fault's fields, its locations and its stages. The
// value 99999999 marks a number that was not entered and must be filtered out before calculating.
constexpr int NICHT_GESETZT = 99999999;
constexpr int32_t AUSFALLART_5 = 100000004;
constexpr int32_t AUSFALLART_6 = 100000005;

// The location's code is of number 20; customer version 23: its text in
// "Fehlerort_B" has "1" as second character.
bool ist_fe_code_20(const CVDNFehlerort& fe)
{
    if (gib_kundenversion() != 23) return fe.gib_leitungsart() == 20;
    // Without the catalogue no location qualifies. The length test has to come before at(1), so
    // that a text of one character is rejected instead of read past its end.
    const CInfoBasis* katalog = finde_infobasis(CQString("Fehlerort_B"));
    if (!katalog) return false;
    const QString text = katalog->gib_kurztext(CQString(fe.gib_vdn_code()));
    return text.size() >= 2 && text.at(1) == QLatin1Char('1');
}

bool ist_fehlerart_0_bis_4_oder_6(int art) { return (art >= 0 && art <= 4) || art == 6; }

}  // namespace

// Returns the location's duration times 60, cut to a whole number, and 0 if there is no location
// or no duration was entered. With pruefen a negative duration throws and a result above 50000
// counts as 0: 833 gives 49980, 834 would give 50040 and becomes 0. Without pruefen both pass
// unchanged.
int64_t CStoerung::gib_stoerungsdauer(const CVDNFehlerort* fehlerort, bool pruefen) const
{
    if (ffehlerorte.empty() || !fehlerort) return 0;
    double d = fehlerort->gib_ausdauer();
    if (d == 99999999.0) return 0;
    if (pruefen) {
        if (d < 0) throw CFehler(E_FATALER_FEHLER, klassen_id(), "gib_stoerungsdauer", "Unplausibel: Stoerungsdauer < 0");
        if (d * 60 > 50000) d = 0;
    }
    return static_cast<int64_t>(d * 60);
}

// Uses the first location only. If that entry is null, the other overload returns 0.
int64_t CStoerung::gib_stoerungsdauer(bool pruefen) const
{
    return ffehlerorte.empty() ? 0 : gib_stoerungsdauer(ffehlerorte.front(), pruefen);
}

bool CStoerung::erfasst_unterbrochene_leistung() const { return ist_mva_erfassung(); }

// This and the following cause tests dereference fanlass1 directly, so it must be set before they
// are called.
bool CStoerung::ist_anlass_kategorie_1() const { return fanlass1->ist_kein_erkennbarer(); }
bool CStoerung::ist_anlass_kategorie_a() const { return fanlass1->ist_atmosphaerisch(); }
bool CStoerung::ist_anlass_kategorie_e() const { return fanlass1->ist_fremde_einwirkung(); }
bool CStoerung::ist_anlass_kategorie_x() const { return fanlass1->ist_hilfseinrichtung(); }
bool CStoerung::ist_anlass_kategorie_r() const { return fanlass1->ist_rueckwirkung(); }
bool CStoerung::ist_anlass_kategorie_m() const { return fanlass1->ist_fehlbedienung(); }

bool CStoerung::ist_anlass_90() const { return fanlass1->ist_gepl_schaltung_ohne_vu(); }

bool CStoerung::ist_ohne_auswirkung_mit_fehlerart() const
{
    return fauswirkung == 0 && ist_fehlerart_0_bis_4_oder_6(ffehlerart);
}

// Type 3 with effect 0 is relevant when the flag is false and not relevant when it is true. Type 5
// is never relevant.
bool CStoerung::ist_fehlerart_relevant(bool ohne_auswirkung_ausschliessen) const
{
    if (!ist_fehlerart_0_bis_4_oder_6(ffehlerart)) return false;
    return !ohne_auswirkung_ausschliessen || !ist_ohne_auswirkung_mit_fehlerart();
}

bool CStoerung::ist_anlass_ohne_edfs() const
{
    static const char* const codes[] = {"11", "13", "14", "15", "16", "17", "18", "19", "23", "24", "27",
                                        "29", "30", "40", "50", "60", "70", "72", "81", "82", "89"};
    const std::string text = gib_anlass_text();
    // A fault without a cause text is treated like one with a listed code. Other texts must match
    // a code exactly.
    if (text.empty()) return true;
    for (const char* c : codes)
        if (text == c) return true;
    return false;
}

bool CStoerung::zaehlt_fuer_betriebsmittelstatistik() const
{
    // The fault's own state is checked first; after that, certain effects and fault types exclude
    // it. Everything not excluded counts.
    if (!fvdnrelevant || ist_erfassungsmodus_normal() || fpruefstatus_vdn == 2) return false;
    if (fauswirkung == 0 || fauswirkung == 1 || fauswirkung == 3 || fauswirkung == 28) return false;
    return !(ffehlerart == 11 || ffehlerart == 12 || ffehlerart == 14);
}

// Looks at the first location only, which must have failure kind "1" and a code accepted by
// ist_fe_code_20. Customer version 23 then decides by cause category, all others by cause 35.
bool CStoerung::ist_erster_fehlerort_ausfallart_1() const
{
    if (ffehlerorte.empty() || !ffehlerorte.front()) return false;
    const CVDNFehlerort& fe = *ffehlerorte.front();
    if (fe.gib_ausfallart_code() != "1") return false;
    if (fe.gib_vdn_code().empty() || !ist_fe_code_20(fe)) return false;
    if (gib_kundenversion() == 23) return ist_anlass_kategorie_x();
    return fanlass == 35;
}

bool CStoerung::hat_fehlerort_ausfallart_6() const
{
    for (const CVDNFehlerort* fe : ffehlerorte)
        if (fe && fe->gib_ausfallart() == AUSFALLART_6 && ist_fe_code_20(*fe)) return true;
    return false;
}

bool CStoerung::hat_fehlerort_ausfallart_5() const
{
    for (const CVDNFehlerort* fe : ffehlerorte)
        if (fe && fe->gib_ausfallart() == AUSFALLART_5 && ist_fe_code_20(*fe)) return true;
    return false;
}

bool CStoerung::hat_fehlerort_ausfallart_6_typ_9() const
{
    // Unlike the two methods above, this one asks for location type 9 instead of the code test.
    // Null entries are skipped.
    for (const CVDNFehlerort* fe : ffehlerorte)
        if (fe && fe->gib_ausfallart() == AUSFALLART_6 && fe->gib_fe_typ() == 9) return true;
    return false;
}

int CStoerung::zaehle_vdnrelevante_stufen(int k) const
{
    int anzahl = 0;
    int64_t kunden = 0;
    for (const CVersorgungsstufen* vu : fversorgungsstufen) {
        if (!vu || !vu->ist_vdnrelevant()) continue;
        // k is the stage type plus one, so k = 1 selects type 0, and k = 0 selects all types.
        if (k != 0 && vu->gib_vutyp() + 1 != k) continue;
        ++anzahl;
        const uint32_t n = vu->gib_anz_unterbr_kunden_geregelt();
        // An unset customer number is left out, since adding 99999999 would swamp the sum. The
        // stage itself is still counted.
        if (n != static_cast<uint32_t>(NICHT_GESETZT)) kunden += n;
    }
    // In this one case the result is customers, not stages: two stages with 10 and 25 customers
    // give 35 instead of 2.
    if (gib_kundenversion() == 2 && k == 1 && gib_spannungsebene() == 0) return static_cast<int>(kunden);
    return anzahl;
}
