// The accident and damage rules of the earlier DVGW schemes.
#include "gas/plausi/gas_plausi.h"
#include "gas/plausi/plausi_hilfen.h"
#include "gas/plausi/plausi_schema_hilfen.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/gui/covmisc.h"

using namespace gas_plausi;
using namespace plausi_feld;

namespace {

const CQString ROHRMATERIAL("Rohrmaterial");

// The accident causes an accident at a supply installation allows.
CEingabeAuswahl gib_unfallursachen(const CGasStoerung& s)
{
    // The first damage decides: only a location ending in A, V or H counts as a pipe and lets the
    // damage cause narrow the list. An empty set stands for a combination without listed causes.
    const CQString anlass = s.gib_string(e_gs_s_a);
    const CGasSchaden* erster = s.gib_ersten_schaden();
    const CQString ort = erster ? erster->gib_string(e_go_s_so) : CQString();
    const bool leitung = erster && (ort.endsWith(QLatin1Char('A')) || ort.endsWith(QLatin1Char('V')) ||
                                    ort.endsWith(QLatin1Char('H')));
    // This block returns in every case, and leitung requires a first damage, so erster can be used
    // below without another null test.
    if (!leitung) {
        // Asked before ist_anlass_0x, so "01" gets E80 whatever the wider test says.
        if (anlass == QLatin1String("01")) return codes({"E80"});
        if (s.ist_anlass_0x()) return codes({"E71", "E72"});
        return {};
    }
    const CQString ursache = erster->gib_string(e_go_s_su);
    // The same damage cause leads to different sets: "1" gives E21 and E22 under ist_anlass_20 but
    // nothing under ist_anlass_0x, which knows only "3", "4" and "5".
    if (s.ist_anlass_20()) {
        if (ursache == QLatin1String("0")) return codes({"E11", "E12"});
        if (ursache == QLatin1String("1")) return codes({"E21", "E22"});
        if (ursache == QLatin1String("2")) return codes({"E31", "E32", "E33", "E34", "E35", "E36"});
        return {};
    }
    if (s.ist_anlass_0x()) {
        if (ursache == QLatin1String("3")) return codes({"E41", "E42"});
        if (ursache == QLatin1String("4"))
            return codes({"E51", "E52", "E53", "E54", "E55", "E56", "E57", "E58", "E59", "E5A", "E5B"});
        if (ursache == QLatin1String("5")) return codes({"E61", "E62"});
    }
    return {};
}

// The installation kinds of a supply installation by pressure level; false
// for a level without list.
bool gib_anlagenarten(int druckstufe, CEingabeAuswahl& arten)
{
    // Level 2 adds E63 to the list of levels 0 and 1, level 3 adds E64 instead, and levels 4 and 5
    // have E30 in place of E10 and E20. When the result is false, arten is left untouched.
    switch (druckstufe) {
    case 0:
    case 1: arten = codes({"E10", "E20", "E50", "E61", "E62", "E71", "E72"}); return true;
    case 2: arten = codes({"E10", "E20", "E50", "E61", "E62", "E63", "E71", "E72"}); return true;
    case 3: arten = codes({"E10", "E20", "E50", "E61", "E62", "E64", "E71", "E72"}); return true;
    case 4:
    case 5: arten = codes({"E30", "E50", "E61", "E62", "E64", "E71", "E72"}); return true;
    default: return false;
    }
}

// The net's pipe-length group of a pipe material; 0 when not cross-checked.
int gib_materialgruppe(const CQString& material)
{
    // The result is passed to gib_leitungslaenge, so it must follow that method's numbering, which
    // does not run parallel to the codes: "3" gives 5, while "6" gives 4. Codes such as "8" or
    // "GRD" give 0 and skip rule DVGW95.
    if (ist_einer(material, {"1", "2"})) return 3;
    if (ist_einer(material, {"3", "4"})) return 5;
    if (material == QLatin1String("5")) return 6;
    if (material == QLatin1String("6")) return 4;
    if (material == QLatin1String("7")) return 7;
    return 0;
}

} // namespace

// Derives the accident place first, then takes one of two paths: a fault that is not DVGW relevant
// must have its accident fields empty, a relevant one must have them filled. Along the way the
// attached inputs are required, locked or narrowed to match. The rules do not stop at the first
// failure; m gathers them in text and holds the result. A netzlaenge of 1 switches on the
// comparison with the pipe lengths of the net.
bool plausi_dvgw_unfall_schaden(CGasStoerung& stoerung, CQString& text, int netzlaenge)
{
    CGasStoerung& s = stoerung;
    CRegelmelder m(text);
    const unsigned version = gib_ovmisc_kundenversion();

    // e_gs_s_uo is overwritten on every run, so a value set elsewhere does not survive. With us
    // "2" it becomes "K" for cause 93 and "E" for cause 20; with us "0" or "1" it is emptied.
    const CQString us = s.gib_string(e_gs_s_us);
    const CQString anlass = s.gib_string(e_gs_s_a);
    if (ist_einer(us, {"0", "1"}))
        s.setze_string(e_gs_s_uo, CQString());
    else
        s.setze_string(e_gs_s_uo, CQString(anlass == QLatin1String("93") ? "K" : "E"));

    // Read only after the derivation above, as are ist_uo_e and the other values; moved up, the
    // rules would judge the previous accident place.
    const CQString uo = s.gib_string(e_gs_s_uo);
    const int uva = s.gib_uint(e_gs_i_uva, true);
    const int uta = s.gib_uint(e_gs_i_uta, true);
    const double ugs = s.gib_double(e_gs_d_ugs, true);
    const int ubj = s.gib_uint(e_gs_i_ubj, true);
    const CQString ua = s.gib_string(e_gs_s_ua);
    const CQString uus = s.gib_string(e_gs_s_uus);
    const CQString uav = s.gib_string(e_gs_s_uav);
    const CQString uar = s.gib_string(e_gs_s_uar);
    const CQString urm = s.gib_string(e_gs_s_urm);
    const CQString unw = s.gib_string(e_gs_s_unw);
    const CGasNetz* netz = s.gib_netz();
    const bool e = s.ist_uo_e();
    const bool leitung = s.ist_uar_e();
    const bool anlass_93 = anlass == QLatin1String("93");

    // Stands before the split on relevance, so DVGW29 and DVGW30 can also fail a fault that is not
    // DVGW relevant.
    m.pruefe_code(us, CQString("Unfall/Schaden"), "DVGW29", "DVGW30");

    CEingabeInterface* feld_uo = s.gib_eingabe(e_gs_s_uo);
    CEingabeInterface* feld_ua = s.gib_eingabe(e_gs_s_ua);
    CEingabeInterface* feld_uus = s.gib_eingabe(e_gs_s_uus);
    CEingabeInterface* feld_uar = s.gib_eingabe(e_gs_s_uar);
    CEingabeInterface* feld_urm = s.gib_eingabe(e_gs_s_urm);
    CEingabeInterface* feld_unw = s.gib_eingabe(e_gs_s_unw);
    CEingabeInterface* feld_uav = s.gib_eingabe(e_gs_s_uav);

    if (!s.ist_dvgw_relevant()) {
        verlange_oder_sperre(feld_uo, false, 301, 302);
        verlange_oder_sperre(feld_ua, false, 303, 304);
        verlange_oder_sperre(feld_uav, false, 313, 314);
        verlange_oder_sperre(feld_uus, false, 305, 306);
        verlange_oder_sperre(feld_uar, false, 307, 308);
        // Version 1 is exempt for these two fields, both from the lock here and from DVGW52 and
        // DVGW55 below. The path for relevant faults makes no such exception.
        if (version != 1) {
            verlange_oder_sperre(feld_urm, false, 309, 310);
            verlange_oder_sperre(feld_unw, false, 311, 312);
        }
        m.melde_wenn(!uo.isEmpty(), "DVGW33");
        // An unset number and 0 both count as no entry: uva 0 passes, uva 2 gives DVGW74.
        m.melde_wenn(!ist_unbelegt(uva) && uva > 0, "DVGW74");
        m.melde_wenn(!ist_unbelegt(uta) && uta > 0, "DVGW76");
        m.melde_wenn(!ist_unbelegt(ugs) && ugs != 0.0, "DVGW35");
        m.melde_wenn(!ist_unbelegt(ubj) && ubj != 0, "DVGW37");
        m.melde_wenn(!uav.isEmpty(), "DVGW43");
        m.melde_wenn(!uus.isEmpty(), "DVGW46");
        m.melde_wenn(!uar.isEmpty(), "DVGW49");
        if (version != 1) {
            m.melde_wenn(!urm.isEmpty(), "DVGW52");
            m.melde_wenn(!unw.isEmpty(), "DVGW55");
        }
        m.melde_wenn(!s.gib_string(e_gs_s_unametechn).isEmpty(), "DVGW97");
        m.melde_wenn(!s.gib_string(e_gs_s_unameansprech).isEmpty(), "DVGW99");
        m.melde_wenn(!s.gib_string(e_gs_s_utelefonansprech).isEmpty(), "DVGW101");
        m.melde_wenn(!s.gib_string(e_gs_s_ufaxansprech).isEmpty(), "DVGW103");
        return m.bestanden;
    }

    verlange_oder_sperre(feld_uo, true, 301, 302);
    // Exactly one of e and cause 93 must hold: neither gives DVGW79, both give DVGW104.
    m.melde_wenn(!e && !anlass_93, "DVGW79");
    m.melde_wenn(e && anlass_93, "DVGW104");

    const int druckstufe = s.gib_schluessel().gib_druckstufe();
    setze_auswahl(feld_uo, 11111, codes({e ? "E" : "K"}));
    verlange_oder_sperre(feld_ua, true, 303, 304);
    // Code 30 is offered only when the accident place is not E.
    CEingabeAuswahl arten = codes({"11", "12", "13", "15", "20"});
    if (!e) arten.insert(CQString("30"));
    setze_auswahl(feld_ua, 1303, arten);
    verlange_oder_sperre(feld_uav, true, 313, 314);
    verlange_oder_sperre(feld_uus, true, 305, 306);
    if (e) setze_auswahl(feld_uus, 1313, gib_unfallursachen(s));
    verlange_oder_sperre(feld_uar, true, 307, 308);
    // Outside E the narrowing of installation kinds is lifted. Within E, a pressure level other
    // than 0 to 5 sets no new selection.
    if (!e) {
        loesche_auswahl(feld_uar, 1307);
    } else {
        CEingabeAuswahl anlagen;
        if (gib_anlagenarten(druckstufe, anlagen)) setze_auswahl(feld_uar, 1307, anlagen);
    }

    m.pruefe_code(uo, CQString("Unfallort"), "DVGW31", "DVGW32");
    // Here 0 is a valid entry for uva and uta, while ugs must differ from 0. All of these must be
    // set.
    m.melde_wenn(ist_unbelegt(uva) || uva < 0, "DVGW73");
    m.melde_wenn(ist_unbelegt(uta) || uta < 0, "DVGW75");
    m.melde_wenn(ist_unbelegt(ugs) || ugs == 0.0, "DVGW34");
    // Both ends are allowed: for a fault of the year 2010, 1900 and 2010 pass, 1899 and 2011 fail.
    m.melde_wenn(ist_unbelegt(ubj) || ubj < 1900 || ubj > s.gib_schluessel().gib_jahr(), "DVGW36");
    m.pruefe_code(ua, s.gib_unfallartkatalog_name(), "DVGW38", "DVGW39");
    m.pruefe_code(uav, CQString("Versorgungsart"), "DVGW41", "DVGW42");
    m.pruefe_code(uus, s.gib_unfallursachenkatalog_name(), "DVGW44", "DVGW45");
    if (uar.isEmpty()) {
        m.melde("DVGW47");
    } else {
        const CQString katalog = s.gib_anlagenartkatalog_name();
        if (!im_katalog(katalog, uar)) m.melde("DVGW48");
        if (netz && netzlaenge == 1) {
            // E10 and E30 need length in group 1, E20 in group 2; other codes are not compared. A
            // length under 0.01 counts as none, so E20 with 0.0 in group 2 gives DVGW94.
            const int gruppe = ist_einer(uar, {"E10", "E30"}) ? 1 : uar == QLatin1String("E20") ? 2 : 0;
            if (gruppe != 0 && netz->gib_leitungslaenge(gruppe) < 0.01) m.melde("DVGW94", {katalogtext(katalog, uar)});
        }
    }

    if (e) {
        if (leitung) {
            verlange_oder_sperre(feld_urm, true, 309, 310);
            // Levels 4 and 5 drop 5, 7, H00, GRD and 900 from the choice. The list only narrows
            // the input; DVGW51 below asks the catalogue, not this list.
            setze_auswahl(feld_urm, 1310,
                      druckstufe == 4 || druckstufe == 5
                          ? codes({"1", "2", "3", "4", "6", "8"})
                          : codes({"1", "2", "3", "4", "5", "6", "7", "8", "H00", "GRD", "900"}));
            if (urm.isEmpty()) {
                m.melde("DVGW50");
            } else {
                if (!im_katalog(ROHRMATERIAL, urm)) m.melde("DVGW51");
                const int gruppe = gib_materialgruppe(urm);
                // Material "3" looks at group 5 and gives DVGW95 when the net has less than 0.01
                // there. A missing net skips the rule.
                if (netz && netzlaenge == 1 && gruppe != 0 && netz->gib_leitungslaenge(gruppe) < 0.01)
                    m.melde("DVGW95", {katalogtext(ROHRMATERIAL, urm)});
            }
            verlange_oder_sperre(feld_unw, true, 311, 312);
            m.pruefe_code(unw, CQString("Nennweite"), "DVGW53", "DVGW54");
        } else {
            // Locked without a rule of its own; DVGW77 and DVGW78 belong to the branch without E.
            verlange_oder_sperre(feld_urm, false, 309, 310);
            verlange_oder_sperre(feld_unw, false, 311, 312);
        }
    } else {
        verlange_oder_sperre(feld_urm, false, 309, 310);
        verlange_oder_sperre(feld_unw, false, 311, 312);
        m.melde_wenn(!urm.isEmpty(), "DVGW77");
        m.melde_wenn(!unw.isEmpty(), "DVGW78");
    }

    m.melde_wenn(s.gib_string(e_gs_s_unametechn).isEmpty(), "DVGW96");
    // Name and telephone come from the contact getters here, whereas the path for faults that are
    // not relevant reads the plain fields.
    m.melde_wenn(s.gib_ansprechpartner_name().isEmpty(), "DVGW98");
    m.melde_wenn(s.gib_ansprechpartner_telefon().isEmpty(), "DVGW100");
    m.melde_wenn(s.gib_string(e_gs_s_ufaxansprech).isEmpty(), "DVGW102");
    return m.bestanden;
}
