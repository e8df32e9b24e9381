// The stage loop of the scheme A/OA check: times, customers and powers of
// every VDN-relevant stage, and the Austrian stage check.
#include "zevav/model/plausi_a.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vu_auswahl.h"

#include <vector>

namespace {

// The "not given" mark in both number types, as the stages deliver counts as integers and powers
// and minutes as doubles.
constexpr uint32_t NG_U = 99999999;
constexpr double NG_D = 99999999.0;

bool gegeben(double wert) { return wert != NG_D; }
// Not above 0 or not given.
bool fehlt(double wert) { return !(wert > 0) || wert == NG_D; }

// Carries one stage through the rule groups, with the ready placeholder values: its number for
// most rules, the medium-voltage limit text for the others.
struct SStufe {
    SPlausiA& p;
    CVersorgungsstufen& vu;
    QStringList nr;
    QStringList grenze;
    bool oe = false;

    // In capture modes 2 and 3 a stage counts as type 0 whatever its own type says, so the three
    // queries never contradict each other there.
    bool typ_0() const { return oe || vu.gib_vutyp() == 0; }
    bool typ_1() const { return !oe && vu.gib_vutyp() == 1; }
    bool typ_2() const { return !oe && vu.gib_vutyp() == 2; }

    void melde(int art, const char* code, const QStringList& werte, bool zeilenende = true, bool mit_code = true)
    {
        p.melde_stufe(vu, art, code, werte, zeilenende, mit_code);
    }
};

// The two times are compared when both are valid; otherwise two invalid ones could add S01 to
// their own messages.
void pruefe_zeiten(SStufe& s)
{
    const CZeitVDN& beginn = s.vu.gib_beginn_direkt();
    const CZeitVDN& ende = s.vu.gib_ende_direkt();
    if (beginn.ist_ungueltig()) s.melde(0, "R20", s.nr);
    if (ende.ist_ungueltig()) s.melde(0, s.p.ab_2006 ? "R60" : "R21", s.nr);
    if (!beginn.ist_ungueltig() && !ende.ist_ungueltig() && beginn == ende) s.melde(0, "S01", s.nr);
}

// A low-voltage key needs customers and customer minutes and forbids the power values. From 2006
// on the stage type chooses between the codes.
void pruefe_niederspannung(SStufe& s)
{
    SPlausiA& p = s.p;
    CVersorgungsstufen& vu = s.vu;
    const bool typ_2_regel = p.modusregel && s.typ_2();
    const uint32_t kunden = vu.gib_anz_unterbr_kunden_geregelt();
    if (kunden == 0 || kunden == NG_U) s.melde(0, typ_2_regel ? "R83" : "R22", s.nr);
    if (fehlt(vu.gib_ausgef_kundenmin())) s.melde(0, typ_2_regel ? "R84" : "R23", s.nr);
    const bool geschuetzt = p.stoerung.ist_schreibgeschuetzt();
    if (gegeben(vu.gib_unterbr_scheinleistung())) {
        // The forbidden value is removed but still reported in this run, so the user learns of the
        // change. A write-protected fault keeps its value and gets the message alone.
        if (!geschuetzt) vu.setze_unterbr_scheinleistung(NG_D, false);
        s.melde(0, p.ab_2006 && !s.typ_0() ? "R63" : "R28", s.nr);
    }
    const double mvamin = vu.gib_ausgef_mvamin();
    // Zero is tolerated for this product, whereas the apparent power above is reported even when
    // it is 0.
    if (gegeben(mvamin) && mvamin != 0) {
        if (!geschuetzt) vu.setze_ausgef_mvamin(NG_D);
        s.melde(0, p.ab_2006 && !s.typ_0() ? "R63A" : "R29", s.nr);
    }
    if (p.ab_2006 && ist_nicht_variante_23() && !p.ab_2014 && p.stoerung.gib_anlass() == 49 &&
        vu.ist_ausgef_kundenmin_gesetzt()) {
        CZeitVDN stichtag;
        // For cause 49 under the schemas from 2006 until before 2014, a stage with customer
        // minutes has to begin exactly at midnight on 31 December of the fault's year; for 2010
        // that is 31.12.2010 00:00:00.
        stichtag.setze_werte(31, 12, static_cast<int>(p.stoerung.gib_jahr()), 0, 0, 0, 0);
        if (vu.gib_beginn_direkt() != stichtag) s.melde(0, "R74", {});
    }
}

// The mode 2 value rules. Medium voltage asks for apparent power and its minutes, high voltage for
// active power and its minutes; the customer and station counts are checked after that for either
// level.
void pruefe_oesterreich_werte(SStufe& s)
{
    CStoerung& st = s.p.stoerung;
    CVersorgungsstufen& vu = s.vu;
    if (st.ist_mittelspannung()) {
        if (fehlt(vu.gib_unterbr_scheinleistung())) s.melde(2, "R24M", s.grenze);
        if (fehlt(vu.gib_ausgef_mvamin())) s.melde(2, "R25M", s.grenze);
    } else if (st.ist_hochspannung()) {
        if (fehlt(vu.gib_unterbr_wirkleistung_direkt())) s.melde(2, "R24", s.grenze);
        if (fehlt(vu.gib_ausgef_mwmin())) s.melde(2, "R25", s.grenze);
    }
    if (!vu.ist_vutyp_ms_hs() && vu.gib_anz_unterbr_kunden_geregelt() == NG_U) {
        // A count that should have been calculated gets a message that depends on how network
        // users are captured; one that should have been entered gets S01.
        if (vu.ist_anz_unterbr_kunden_berechnet())
            s.melde(3, ist_netzbenutzererfassung_durch_leistung() ? "S04" : "S05", {});
        else
            s.melde(3, "S01", {});
    }
    const uint32_t stationen = vu.gib_anz_unterbr_stationen_direkt();
    if (stationen == 0 || stationen == NG_U) s.melde(3, "S03", {});
}

// A missing apparent power: the rule's text, the power-capture note when
// power is captured, then the line end.
void melde_fehlende_leistung(SStufe& s, const char* code, bool leistungserfassung)
{
    // The line end is held back so that the note can follow in the same message; it is added by
    // hand at the end.
    s.melde(0, code, s.nr, false);
    if (leistungserfassung) s.melde(0, "H00", {}, false, false);
    s.p.text += QStringLiteral("\\n\\n");
}

void pruefe_schema_a_werte(SStufe& s, bool leistungserfassung)
{
    SPlausiA& p = s.p;
    CStoerung& st = p.stoerung;
    CVersorgungsstufen& vu = s.vu;
    if (st.ist_mittelspannung()) {
        const double mva = vu.gib_unterbr_scheinleistung();
        const double mvamin = vu.gib_ausgef_mvamin();
        // From 2006 on a zero passes and just a missing value is reported; before that the value
        // must be above 0. An apparent power of 0 is therefore accepted under 2006 but gives R24A
        // under the older schema.
        if (p.ab_2006) {
            if (!gegeben(mva))
                melde_fehlende_leistung(s, s.typ_0() ? "R24" : (s.typ_1() ? "R61" : "R85"), leistungserfassung);
            if (!gegeben(mvamin)) s.melde(0, s.typ_0() ? "R25" : (s.typ_1() ? "R62" : "R86"), s.nr);
        } else {
            if (fehlt(mva)) melde_fehlende_leistung(s, "R24A", leistungserfassung);
            if (fehlt(mvamin)) s.melde(0, "R25A", s.nr);
        }
        return;
    }
    if (!st.ist_hochspannung()) return;
    if (fehlt(vu.gib_unterbr_wirkleistung_direkt())) s.melde(0, s.typ_0() ? "BNA01" : "BNA02", s.grenze);
    if (fehlt(vu.gib_ausgef_mwmin())) s.melde(0, s.typ_0() ? "BNA03" : "BNA04", s.grenze);
    // High voltage takes no customer data. Even a count of 0 is reported here, while customer
    // minutes of 0 pass.
    if (vu.gib_anz_unterbr_kunden_geregelt() != NG_U) s.melde(0, "R30", s.nr);
    const double kmin = vu.gib_ausgef_kundenmin();
    if (gegeben(kmin) && kmin != 0) s.melde(0, "R31", s.nr);
}

void pruefe_abschluss(SStufe& s, const CZeitVDN& fruehester_beginn)
{
    SPlausiA& p = s.p;
    CStoerung& st = p.stoerung;
    CVersorgungsstufen& vu = s.vu;
    const CZeitVDN& beginn = vu.gib_beginn_direkt();
    const CZeitVDN& ende = vu.gib_ende_direkt();
    if (p.ab_2006) {
        if (vu.gib_dauer_sekunden() == 0) s.melde(0, "R60", s.nr);
    } else if (!beginn.ist_ungueltig() && !ende.ist_ungueltig() && CZeitVDN::gib_differenz_sekunden(beginn, ende) > 0) {
        s.melde(0, "R53", s.nr);
    }
    // Just the stages that start with the fault are held against the year of the network record: a
    // record for 2019 and a first start in 2020 give R54, but a later stage may run into the next
    // year.
    if (!fruehester_beginn.ist_ungueltig() && !beginn.ist_ungueltig() && beginn == fruehester_beginn &&
        static_cast<unsigned>(beginn.gib_jahr()) != p.netz->schluessel.jahr)
        s.melde(0, "R54", s.nr);
    if (st.ist_mittelspannung() && p.modus == 0 && st.gib_jahr() > 2007) {
        const double mva = vu.gib_unterbr_scheinleistung();
        const double mvamin = vu.gib_ausgef_mvamin();
        const bool mit_leistung = gegeben(mva) && mva != 0;
        const bool mit_minuten = gegeben(mvamin) && mvamin != 0;
        // Power and its minutes must be given together or not at all, and 0 counts as not given:
        // 2.5 with minutes of 0 is reported, 0 with 0 is not. This applies to mode 0 and years
        // after 2007.
        if (mit_leistung != mit_minuten) s.melde(0, s.typ_0() ? "R77" : "R78", s.nr);
    }
}

}  // namespace

// Runs each relevant stage through times, one value group and the closing rules. The low-voltage
// key is asked before the mode, so it outranks the mode 2 rules.
void pruefe_a_stufen(SPlausiA& p)
{
    CStoerung& st = p.stoerung;
    bool keine_relevante_stufe = true;
    const CZeitVDN fruehester_beginn = st.gib_vu_beginn(0, 0);
    const QStringList grenze{p.netz->gib_ms_obergrenze_text(true)};
    const bool leistungserfassung = st.ist_mva_erfassung();
    const bool oe = st.ist_erfassungsmodus_2_oder_3();
    // A cleared value re-checks the fault from within; the list stays.
    const std::vector<CVersorgungsstufen*> stufen = st.gib_versorgungsstufen();
    const vu_auswahl::CStufenplaetze plaetze(st);
    for (CVersorgungsstufen* vu : stufen) {
        if (!vu) continue;
        // Set before the rules, which can only clear it; done later it would wipe out their
        // findings.
        vu->setze_status(true);
        if (vu->ist_vdnrelevant()) {
            keine_relevante_stufe = false;
            SStufe s{p, *vu, {QString::number(plaetze.gib_nummer(*vu))}, grenze, oe};
            pruefe_zeiten(s);
            if (p.niederspannung_schluessel)
                pruefe_niederspannung(s);
            else if (p.modus == 2)
                pruefe_oesterreich_werte(s);
            else
                pruefe_schema_a_werte(s, leistungserfassung);
            pruefe_abschluss(s, fruehester_beginn);
        }
        // Stands outside the relevance test, so mode 2 checks the other stages as well. pruefe_oe
        // writes into the text itself, which is why result and stage flag are cleared here and not
        // through melde_stufe.
        if (p.modus == 2 && !vu->pruefe_oe(p.text, &plaetze)) {
            p.ergebnis = false;
            vu->setze_status(false);
        }
    }
    // An empty stage list is left out because pruefe_betreiber_und_eindeutigkeit has already
    // reported it with S00.
    if (keine_relevante_stufe && !stufen.empty()) p.melde(0, st.ist_hochspannung() ? "BNA05" : "S11");
}
