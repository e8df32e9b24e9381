// Class 0 of a gas fault in the Austrian variants: damage, stage and
// accident rules of the Austrian gas statistics.
#include "gas/plausi/gas_plausi.h"
#include "gas/plausi/plausi_bna_stufen.h"
#include "gas/plausi/plausi_hilfen.h"

#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/gui/covmisc.h"
#include "zevav/model/ceingabeinterface.h"

using namespace gas_plausi;

namespace {

// Carries the outcome through the check functions below. ok starts true and melde can only turn it
// false, so the order of the checks does not affect the result. The text is held by reference and
// belongs to the caller.
struct SOevgwPruefung {
    CQString& text;
    bool ok = true;

    void melde(const char* code, const QStringList& werte = {})
    {
        ok = false;
        melde_stoerungsregel(text, katalog_b, code, werte);
    }
};

bool im_katalog(const CQString& katalog, const CQString& code)
{
    // A catalogue that cannot be found counts like an unknown code, so the caller reports the code
    // instead of letting it through.
    const CGasInfoBasis* k = CGasInfoBasis::finde_katalog(katalog);
    return k && k->ist_text1_vorhanden(code);
}

CEingabeAuswahl codes(std::initializer_list<const char*> liste)
{
    CEingabeAuswahl menge;
    for (const char* c : liste) menge.insert(CQString(c));
    return menge;
}

void fuege_9xx_hinzu(CEingabeAuswahl& menge)
{
    for (const char* c : {"901", "902", "903", "904"}) menge.insert(CQString(c));
}

// Object code: missing, unknown, or no stock of it in the net.
void pruefe_objekt(SOevgwPruefung& p, const CGasSchaden& schaden)
{
    const CQString objekt = schaden.gib_string(e_go_s_so);
    // Without a code there is nothing to look up, so the other two rules are left out.
    if (objekt.isEmpty()) {
        p.melde("OEVGW23");
        return;
    }
    const CQString katalog = schaden.gib_katalog_schadensort();
    if (!im_katalog(katalog, objekt)) p.melde("OEVGW24");
    // Tested even when the catalogue lacks the code, so OEVGW24 and OEVGW25 can appear together.
    if (!schaden.passt_zum_netzbestand()) {
        const CGasInfoBasis* k = CGasInfoBasis::finde_katalog(katalog);
        // The rule text names the object by its catalogue text. Without the catalogue the value is
        // an empty string, but it is still passed, so the placeholder gets filled.
        p.melde("OEVGW25", {k ? QString(k->gib_text2_zu_text1(objekt)) : QString()});
    }
}

// Checks the damage record and, when fuehren is set, also steers its input fields. The rules run
// either way; fuehren changes only what the fields offer. Pressure is handled before the object
// because it decides whether an object is needed and which codes are offered.
void pruefe_schaden(SOevgwPruefung& p, CGasStoerung& st, CGasSchaden& d, bool fuehren)
{
    const bool kv24 = gib_ovmisc_kundenversion() == 24;
    // Must come before the fields are steered, so that marks of an earlier run do not mix with the
    // new ones.
    d.setze_markierungen_zurueck();
    if (!kv24 && fuehren)
        if (CEingabeInterface* e = d.gib_eingabe_schadensursache()) {
            e->setze_freie_eingabe(583);
            e->entferne_sperre(584);
            e->setze_auswahlbeschraenkung(8001, codes({"1", "2", "3", "9"}));
        }
    // Customer version 24 derives the cause from the occasion of the fault instead of reading the
    // damage column, which is why its cause field is not steered above.
    const CQString ursache = kv24 ? st.gib_ursache_aus_anlass() : d.gib_string(e_go_s_su);
    // A missing cause violates two rules at once; the catalogue is asked only for a filled one.
    if (ursache.isEmpty()) {
        p.melde("OEVGW20");
        p.melde("OEVGW21");
    } else if (!im_katalog(d.gib_katalog_schadensursache(), ursache)) {
        p.melde("OEVGW22");
    }
    if (d.ist_schadensursache_9()) p.melde("OEVGW29");
    CEingabeInterface* druck_feld = d.gib_eingabe_druck();
    // The field pointer can be null, so it is tested before use while the rules below go on with
    // the stored value.
    if (fuehren && druck_feld) {
        druck_feld->setze_freie_eingabe(581);
        druck_feld->entferne_sperre(582);
        druck_feld->setze_freie_eingabe(1504);
    }
    const CQString druck = d.gib_string(e_go_s_druck);
    if (druck.isEmpty())
        p.melde("OEVGW26");
    else if (!im_katalog(CQString("Druckstufe_OE"), druck))
        p.melde("OEVGW22");
    CEingabeInterface* objekt_feld = d.gib_eingabe_schadensort();
    // Pressure code "0" needs no object: the field is locked and the early return skips
    // pruefe_objekt, so OEVGW23 to OEVGW25 cannot arise.
    if (druck == QLatin1String("0")) {
        if (fuehren && objekt_feld) {
            objekt_feld->entferne_freie_eingabe(585);
            objekt_feld->setze_sperre(585);
        }
        return;
    }
    if (fuehren && objekt_feld) {
        // The choice grows with the pressure code: "3" leaves out 400, 500 and 600, "4" leaves out
        // only 600. Other values, an empty one included, offer all eight.
        CEingabeAuswahl erlaubt;
        if (druck == QLatin1String("3"))
            erlaubt = codes({"100", "200", "300", "700", "800"});
        else if (druck == QLatin1String("4"))
            erlaubt = codes({"100", "200", "300", "400", "500", "700", "800"});
        else
            erlaubt = codes({"100", "200", "300", "400", "500", "600", "700", "800"});
        if (ursache.isEmpty()) fuege_9xx_hinzu(erlaubt);
        objekt_feld->setze_freie_eingabe(585);
        objekt_feld->entferne_sperre(586);
        // The set limits only what the field offers. pruefe_objekt goes by the catalogue and the
        // net's stock, not by this set.
        objekt_feld->setze_auswahlbeschraenkung(1501, erlaubt);
    }
    pruefe_objekt(p, d);
}

// Checks each supply stage and marks it, so that the faulty ones can be told from the good ones.
// Without stages only OEVGW10 is reported and the loop does nothing.
void pruefe_stufen(SOevgwPruefung& p, CGasStoerung& st)
{
    if (st.gib_versorgungsstufen().empty()) p.melde("OEVGW10");
    const int jahr = st.gib_schluessel().gib_jahr();
    const CZeitVDN ta = st.gib_zeit(e_gs_v_ta);
    const CGasNetz* netz = st.gib_netz();
    const SStufenzeitregeln regeln{"OEVGW11", "OEVGW15", "OEVGW16", "OEVGW12", "OEVGW17", "OEVGW18", true};
    for (CGasVersorgungsstufen* stufe : st.gib_versorgungsstufen()) {
        // Starts each stage afresh; otherwise a mark from an earlier run would outlive the
        // corrected value.
        stufe->setze_plausibel(true);
        const auto fehler = [&](const char* code) {
            p.melde(code);
            stufe->setze_plausibel(false);
        };
        // The two callbacks differ: fehler also marks the stage as implausible, the last one only
        // reports and leaves the stage's mark alone.
        pruefe_stufenzeiten(*stufe, jahr, ta, regeln, fehler, [&](const char* code) { p.melde(code); });
        const int lv = stufe->gib_uint_roh(e_gv_i_lv);
        if (ist_unbelegt(lv) || lv == 0) {
            fehler("OEVGW13");
        } else if (netz) {
            // A stage cannot affect more than the net has: 600 against 500 in the net gives
            // OEVGW19. The comparison is dropped when the fault has no net or the net's number is
            // unset.
            const int anzahl = netz->gib_int(e_gn_i_anzahl_lv);
            if (!ist_unbelegt(anzahl) && anzahl < lv) fehler("OEVGW19");
        }
        const int kg = stufe->gib_uint_roh(e_gv_i_kg);
        if (ist_unbelegt(kg) || kg == 0) fehler("OEVGW14");
    }
}

void pruefe_unfall(SOevgwPruefung& p, const CGasStoerung& st)
{
    if (st.gib_ansprechpartner_name().isEmpty()) p.melde("OEVGW41");
    if (st.gib_ansprechpartner_telefon().isEmpty()) p.melde("OEVGW42");
    if (st.gib_string(e_gs_s_uemailansprech).isEmpty()) p.melde("OEVGW43");
    // Reports at most one of the two codes it is given, since an empty value is not looked up.
    const auto code = [&](int spalte, const char* katalog, const char* fehlt, const char* unbekannt) {
        const CQString wert = st.gib_string(spalte);
        if (wert.isEmpty())
            p.melde(fehlt);
        else if (!im_katalog(CQString(katalog), wert))
            p.melde(unbekannt);
    };
    // Zero is a valid count here, unlike the counts of a stage, where it is treated as missing.
    const auto anzahl = [&](int spalte, const char* code) {
        const int wert = st.gib_uint_roh(spalte);
        if (ist_unbelegt(wert) || wert < 0) p.melde(code);
    };
    code(e_gs_s_uo, "Unfallort", "OEVGW44", "OEVGW45");
    anzahl(e_gs_i_uva, "OEVGW46");
    anzahl(e_gs_i_uta, "OEVGW47");
    code(e_gs_s_ua, "Unfallart_OE", "OEVGW48", "OEVGW49");
    code(e_gs_s_uus, "Unfallursache_OE", "OEVGW50", "OEVGW51");
    code(e_gs_s_uar, "Anlagenart_OE", "OEVGW52", "OEVGW53");
    code(e_gs_s_urm, "Rohrmaterial", "OEVGW54", "OEVGW55");
}

}  // namespace

// Returns true when no rule was violated. benachrichtigen decides whether input fields are steered
// and the status is written; the rules are the same with or without it.
bool plausi_oevgw(CGasStoerung& stoerung, CQString& text, bool, bool, bool benachrichtigen)
{
    SOevgwPruefung p{text};
    const bool geplant = stoerung.gib_string(e_gs_s_a).startsWith(QLatin1Char('G'));
    // Only the first damage record is checked, and it may be null.
    CGasSchaden* d = stoerung.gib_ersten_schaden();

    // For planned work the object is the one damage rule that applies. It runs here because the
    // branch below only steers fields.
    if (geplant && d) {
        d->setze_markierungen_zurueck();
        pruefe_objekt(p, *d);
    }

    // A false alarm that is not planned meets no rule at all and therefore passes. Cause,
    // pressure, stages and accident data are checked only in the other branch.
    if (stoerung.ist_falschmeldung() || geplant) {
        if (d) {
            d->setze_markierungen_zurueck();
            if (gib_ovmisc_kundenversion() != 24 && benachrichtigen)
                if (CEingabeInterface* e = d->gib_eingabe_schadensursache()) {
                    e->setze_freie_eingabe(8101);
                    e->entferne_sperre(8201);
                    e->setze_auswahlbeschraenkung(8001, codes({"1", "2", "3", "9"}));
                }
            if (benachrichtigen)
                if (CEingabeInterface* e = d->gib_eingabe_schadensort()) {
                    CEingabeAuswahl erlaubt = codes({"100", "200", "300", "400", "500", "600", "700", "800"});
                    // The codes 901 to 904 are offered only together with cause 9.
                    if (d->ist_schadensursache_9()) fuege_9xx_hinzu(erlaubt);
                    e->setze_freie_eingabe(8103);
                    e->entferne_sperre(8203);
                    e->setze_auswahlbeschraenkung(8003, erlaubt);
                }
        }
    } else {
        if (d) pruefe_schaden(p, stoerung, *d, benachrichtigen);
        // The two flags are independent, so a fault can go through the stage rules, the accident
        // rules, both or neither.
        if (stoerung.ist_bna_relevant()) pruefe_stufen(p, stoerung);
        if (stoerung.gib_bool(e_gs_b_DVGWrelevant)) pruefe_unfall(p, stoerung);
    }

    stoerung.setze_plausi_ergebnis(0, p.ok);
    // The result entry above is written in any case, the status only for a record that is not
    // write-protected and when benachrichtigen is set.
    if (!stoerung.ist_schreibgeschuetzt() && benachrichtigen) stoerung.setze_pstatus(p.ok ? 1 : 2, true);
    return p.ok;
}
