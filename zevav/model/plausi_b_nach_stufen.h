// The rule groups of the scheme B/OB/I check after the stage loop, in the
// order pruefe_b_nach_stufen runs them, and the entry-field constraints
// they share.
#pragma once

#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/plausi_b.h"

#include "foundation/widgets/czeitvdn.h"

#include <cstdint>
#include <initializer_list>

class CSpannungseinbruch;
class CVDNFehlerort;

// Reason-numbered constraints of an entry field; a field that is not
// attached (null) is skipped. "Pflicht" asks for an entry (the interface's
// free-input request), "Sperre" locks, "Pflichteintrag" forces an entry,
// "Auswahl" restricts the choice.
namespace plausi_feld {

inline void setze_pflicht(CEingabeInterface* e, uint32_t grund)
{
    if (e) e->setze_freie_eingabe(grund);
}
inline void loesche_pflicht(CEingabeInterface* e, uint32_t grund)
{
    if (e) e->entferne_freie_eingabe(grund);
}
inline void setze_sperre(CEingabeInterface* e, uint32_t grund)
{
    if (e) e->setze_sperre(grund);
}
inline void loesche_sperre(CEingabeInterface* e, uint32_t grund)
{
    if (e) e->entferne_sperre(grund);
}
inline void setze_pflichteintrag(CEingabeInterface* e, uint32_t grund, const char* eintrag)
{
    if (e) e->setze_pflichteintrag(grund, CQString(eintrag));
}
inline void loesche_pflichteintrag(CEingabeInterface* e, uint32_t grund)
{
    if (e) e->entferne_pflichteintrag(grund);
}
inline void setze_auswahl(CEingabeInterface* e, uint32_t grund, const CEingabeAuswahl& erlaubt)
{
    if (e) e->setze_auswahlbeschraenkung(grund, erlaubt);
}
inline void loesche_auswahl(CEingabeInterface* e, uint32_t grund)
{
    if (e) e->entferne_auswahlbeschraenkung(grund);
}
// Asks for an entry and frees the field, or locks it and asks for none.
inline void verlange_oder_sperre(CEingabeInterface* e, bool verlangt, uint32_t pflicht_grund, uint32_t sperr_grund)
{
    if (verlangt) {
        setze_pflicht(e, pflicht_grund);
        loesche_sperre(e, sperr_grund);
    } else {
        loesche_pflicht(e, pflicht_grund);
        setze_sperre(e, sperr_grund);
    }
}

}  // namespace plausi_feld

// Small tests the groups share.
namespace plausi_b {

constexpr int NG = 99999999;

inline bool eins_von(int wert, std::initializer_list<int> werte)
{
    for (int w : werte)
        if (w == wert) return true;
    return false;
}
// Cause groups P (planned), R (feedback) and M (maloperation) of the first
// cause; false without cause entry.
bool ist_geplant(const CStoerung& st);
bool ist_rueckwirkung(const CStoerung& st);
bool ist_fehlbedienung(const CStoerung& st);
// The code text of the first cause, empty without cause entry.
QString gib_anlass_text(const CStoerung& st);
// The number of the fault's locations whose outage-type code is one of the
// codes.
int zaehle_ausfallarten(const CStoerung& st, std::initializer_list<const char*> codes);
// The code is one of the codes.
bool ist_code(const std::string& code, std::initializer_list<const char*> codes);

}  // namespace plausi_b

// Fault-level rules before the location loop (network link, key codes,
// fields a planned interruption leaves empty).
void pruefe_b_fehlerebene(SPlausiB& p);
// The per-location rules: codes and duration, then the outage type.
void pruefe_b_fehlerort_codes(SPlausiB& p, CVDNFehlerort& fe);
void pruefe_b_fehlerort_ausfallart(SPlausiB& p, CVDNFehlerort& fe);
// Cause against the first location.
void pruefe_b_ursache_erster_fehlerort(SPlausiB& p);
// Feedback voltage, effect, interruption and fault type.
void pruefe_b_auswirkung_fehlerart(SPlausiB& p);
// Force majeure, the outage-type mix, the cause field of the locations and
// the removal of "G0," from the text.
void pruefe_b_hoehere_gewalt_ausfallarten(SPlausiB& p);
// Scheme I: the voltage-dip flag and the values of each dip.
void pruefe_b_spannungseinbruch(SPlausiB& p);

// What the dip rules read of one voltage dip; 99999999 and an invalid
// begin are "not given".
struct SEinbruchWerte {
    CZeitVDN beginn;
    int dauer = plausi_b::NG;
    double restspannung = 99999999.0;
    double werkslast = 99999999.0;
    double werkslastausfall = 99999999.0;
    int abgaenge = plausi_b::NG;
    int abgaenge_netz = plausi_b::NG;
};
SEinbruchWerte gib_einbruch_werte(const CSpannungseinbruch& einbruch);
// The record rules of one dip with a given voltage-dip flag.
void pruefe_b_einbruch_werte(SPlausiB& p, const SEinbruchWerte& d);
