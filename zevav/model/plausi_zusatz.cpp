// The frame of the additional checks and the utility rules RS of customer
// versions 24, 2 and 20.
#include "zevav/model/plausi_zusatz.h"
#include "zevav/model/plausi_vdn.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/plausi_zusatz_regeln.h"
#include "zevav/model/stromglobal.h"

namespace {

constexpr int NG = 99999999;

// These values are both the klasse argument of plausi_zusatz and the keys in the fault's stored
// check results. Key 0 belongs to plausi_vdn and must stay free.
enum EKlasse { KLASSE_EVU = 1, KLASSE_STATISTIK = 2, KLASSE_ZUVKENN = 3 };

// The values the RS groups compute once per run.
struct SRs : SZusatzPruefung {
    using SZusatzPruefung::SZusatzPruefung;

    // Both flags start as false. Until bereite_vor has run, a planned fault would be treated as
    // unplanned and the notification rules would not apply.
    bool geplant = false;
    bool meldepflicht = false;
    QString anlassgruppen;

    void melde_gruppen(int art, const char* code) { melde(art, code, {anlassgruppen}); }
};

// Has to run before any rule group, as plausi_evu does, because the groups read these values
// without checking that they were set.
void bereite_vor(SRs& p)
{
    const CStoerung& st = p.stoerung;
    const bool modusregel = st.gilt_modusregel(true);
    // This text only fills the message and decides nothing itself. The list of groups depends on
    // the same modusregel that decides on cause 48 below.
    p.anlassgruppen = modusregel ? QStringLiteral("G3, G4, G5, G6, G7, G8, G9") : QStringLiteral("G0, G1, G2, G3, G4");
    p.geplant = st.pruefe_anlass_kategorie();
    const int anlass = st.gib_anlass();
    // Not every planned interruption has to be notified: cause 49 is exempt, and cause 48 is
    // exempt unless modusregel holds.
    p.meldepflicht = p.geplant && anlass != 49 && !(anlass == 48 && !modusregel);
}

// RS2, RS3 and RS8: the notification of a planned interruption.
void pruefe_bekanntgabe(SRs& p, int art)
{
    const CStoerung& st = p.stoerung;
    if (!p.meldepflicht) return;
    // Independent of the time checks below, so RS2 can appear together with RS3 or RS8.
    if (st.gib_murvask_cbekanntgabe() == 2) p.melde_gruppen(art, "RS2");
    const CZeitVDN& bekanntgabe = st.gib_murvask_bekanntgabe();
    // An invalid time gives RS3 only, since comparing it with the begin would mean nothing. A
    // notification at the very moment of the begin already counts as too late.
    if (bekanntgabe.ist_ungueltig())
        p.melde_gruppen(art, "RS3");
    else if (bekanntgabe >= st.gib_ta())
        p.melde_gruppen(art, "RS8");
}

// RS4, RS9 and RS10: the arrival of staff on site (rule set A).
void pruefe_eintreffen(SRs& p)
{
    const CStoerung& st = p.stoerung;
    if (p.geplant) return;
    const CZeitVDN& eintreffen = st.gib_murvask_eintreffen();
    if (eintreffen.ist_ungueltig()) {
        p.melde_gruppen(E_REGELWERK_A, "RS4");
        return;
    }
    // The flag says that staff were on site before the interruption, and it must agree with the
    // times. With a begin at 10:00, an arrival at 9:45 without the flag gives RS9, and an arrival
    // at 10:00 with the flag gives RS10.
    const bool vor_vu = st.ist_murvask_eintreffen_vor_vu();
    if (eintreffen < st.gib_ta() && !vor_vu) p.melde_gruppen(E_REGELWERK_A, "RS9");
    if (eintreffen >= st.gib_ta() && vor_vu) p.melde_gruppen(E_REGELWERK_A, "RS10");
}

// Customer version 24.
void pruefe_rs_24(SRs& p)
{
    for (const CVDNFehlerort* fe : p.stoerung.gib_fehlerorte()) {
        if (!fe) continue;
        if (fe->fuwsw.isEmpty()) p.melde(E_REGELWERK_OB, "RS03");
        if (fe->fstkabk.isEmpty()) p.melde(E_REGELWERK_OB, "RS04");
        if (fe->gib_schaden() == 1 && !fe->hat_schaeden()) p.melde(E_REGELWERK_OB, "RS06");
    }
    // Station code and station text can stand in for each other; RS05 appears only when both are
    // empty.
    for (const CVersorgungsstufen* vu : p.stoerung.gib_versorgungsstufen())
        if (vu && vu->ist_vdnrelevant() && vu->gib_stkennung().isEmpty() && vu->gib_sttext().isEmpty())
            p.melde(E_REGELWERK_OB, "RS05");
}

// Customer version 2, medium-voltage stages.
void pruefe_rs_2_stufen(SRs& p)
{
    // Read from the fault, so it decides for all its stages alike: either three entries on place,
    // customer and feeder are required, or the number of interrupted stations.
    const bool gemeindeschluessel = p.stoerung.ist_gemeindeschluessel_angegeben();
    for (const CVersorgungsstufen* vu : p.stoerung.gib_versorgungsstufen()) {
        if (!vu || !vu->ist_vdnrelevant()) continue;
        if (vu->gib_sttext().isEmpty()) p.melde(E_REGELWERK_B, "RS14");
        if (vu->gib_stkennung().isEmpty()) p.melde(E_REGELWERK_B, "RS15");
        if (gemeindeschluessel) {
            if (vu->gib_gemeindeschluessel().isEmpty()) p.melde(E_REGELWERK_B, "RS16");
            if (vu->gib_kundenname().isEmpty()) p.melde(E_REGELWERK_B, "RS17");
            if (vu->gib_abgang().isEmpty()) p.melde(E_REGELWERK_B, "RS19");
        } else {
            const uint32_t stationen = vu->gib_anz_unterbr_stationen_direkt();
            // A count of 0 is treated like a missing one, because an interrupted stage is expected
            // to name at least one station.
            if (stationen == NG || stationen == 0) p.melde(E_REGELWERK_B, "RS5");
        }
    }
}

// Customer version 2.
void pruefe_rs_2(SRs& p)
{
    const CStoerung& st = p.stoerung;
    const bool ns = st.ist_niederspannung();
    for (const CVDNFehlerort* fe : st.gib_fehlerorte()) {
        if (!fe) continue;
        if (!p.geplant && fe->gib_ursache_code().empty()) p.melde_gruppen(E_REGELWERK_A, "RS1");
        if (ns && fe->fort.isEmpty()) p.melde(E_REGELWERK_A, "RS20");
        if (ns && fe->fstrasse.isEmpty()) p.melde(E_REGELWERK_A, "RS21");
    }
    // Low voltage ends here with rule set A. Everything below applies to the other voltages and
    // reports in rule set B.
    if (ns) {
        pruefe_bekanntgabe(p, E_REGELWERK_A);
        pruefe_eintreffen(p);
        return;
    }
    if (st.ist_mittelspannung()) pruefe_rs_2_stufen(p);
    pruefe_bekanntgabe(p, E_REGELWERK_B);
    if (!p.geplant) {
        if (st.gib_murvask_zwangslage() == NG) p.melde(E_REGELWERK_B, "RS6");
        if (st.gib_murvask_meldung() == NG) p.melde(E_REGELWERK_B, "RS7");
    }
    // These rules depend on the cause category and not on whether the interruption was planned.
    // The text is required for cause 63 only.
    if (st.ist_anlass_kategorie_m()) {
        if (st.gib_murvask_fehlbedienung_leitst() == NG) p.melde(E_REGELWERK_B, "RS11");
        if (st.gib_murvask_fehlbedienung_kunde() == NG) p.melde(E_REGELWERK_B, "RS12");
        if (st.ist_anlass_63() && st.gib_murvask_fehlbedienung_text().isEmpty()) p.melde(E_REGELWERK_B, "RS13");
    }
}

// Customer version 20.
void pruefe_rs_20(SRs& p)
{
    // The notification rules apply at any voltage and report in rule set A, whereas version 2 uses
    // rule set B above low voltage.
    pruefe_bekanntgabe(p, E_REGELWERK_A);
    if (p.stoerung.ist_niederspannung()) pruefe_eintreffen(p);
}

// Stores the pass and returns it, so that a skipped class looks the same as one that was checked
// without findings.
bool bestanden(CStoerung& st, int klasse)
{
    st.gib_pruefstatus_vek()[klasse] = true;
    return true;
}

}  // namespace

bool plausi_evu(CStoerung& stoerung, CQString& meldungen)
{
    if (!ist_vu_merker() || !stoerung.ist_plausi_evu_aktiv()) return bestanden(stoerung, KLASSE_EVU);
    SRs p(stoerung, meldungen);
    bereite_vor(p);
    // Each customer version has its own condition for running its rules. If the condition fails,
    // or the version has no rules, ergebnis keeps its initial value and is stored like any other
    // outcome.
    switch (gib_kundenversion()) {
    case 24:
        if (stoerung.ist_vdnrelevant(false)) pruefe_rs_24(p);
        break;
    case 1:
        if (stoerung.ist_vdnrelevant(false)) pruefe_ku_vadro(p);
        break;
    case 2:
        if (!stoerung.ist_schaltversager() && stoerung.ist_schema_2006()) pruefe_rs_2(p);
        break;
    case 20: pruefe_rs_20(p); break;
    default: break;
    }
    stoerung.gib_pruefstatus_vek()[KLASSE_EVU] = p.ergebnis;
    return p.ergebnis;
}

bool plausi_zuvkenn(CStoerung& stoerung, CQString&)
{
    // Switched off or not, the class has no rules.
    return bestanden(stoerung, KLASSE_ZUVKENN);
}

// Selects the check by class number. An unknown number returns true and stores nothing.
bool plausi_zusatz(int klasse, CStoerung& stoerung, CQString& meldungen)
{
    switch (klasse) {
    case KLASSE_EVU: return plausi_evu(stoerung, meldungen);
    case KLASSE_STATISTIK: return plausi_statistik(stoerung, meldungen);
    case KLASSE_ZUVKENN: return plausi_zuvkenn(stoerung, meldungen);
    default: return true;
    }
}

// For callers that need only the outcome: the messages are collected in a local text and dropped.
// Status 1 means passed and 2 failed.
bool CStoerung::pruefe_vdn(bool mit_netzpruefung)
{
    CQString meldungen{QLatin1String("")};
    const bool ok = plausi_vdn(*this, meldungen, mit_netzpruefung);
    setze_pruefstatus_vdn(ok ? 1 : 2);
    return ok;
}

// Looks at the first location only; a fault without one gives false. The year decides which
// variant of the code test applies, with 2020 the first year of the newer one.
bool CStoerung::ist_erster_fehlerort_rueckwirkung() const
{
    const CVDNFehlerort* fe = gib_erster_fehlerort();
    return fe && fe->ist_rueckwirkungscode(gib_jahr() >= 2020);
}
