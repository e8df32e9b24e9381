// The fault rules of the earlier DVGW schemes "Gas Schema A" and "Gas Schema B".
#include "gas/plausi/gas_plausi.h"
#include "gas/plausi/plausi_hilfen.h"
#include "gas/plausi/plausi_schema_hilfen.h"

#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"

#include <algorithm>

using namespace gas_plausi;
using namespace plausi_feld;

namespace {

// The damage object codes a record may take (code-set key 1501).
CEingabeAuswahl gib_schadensorte(int druckstufe, unsigned version)
{
    // Levels 4 and 5 have a closed list and return early: 14 codes, and 16 for level 5 with S3H
    // and S4H. The customer version plays no part here.
    if (druckstufe == 4 || druckstufe == 5) {
        CEingabeAuswahl orte = codes({"SXH", "S0H", "S1H", "S2H", "PXH", "P0H", "P1H", "P2H", "DXH", "D0H", "D1H",
                                      "D2H", "GRD", "900"});
        if (druckstufe == 5) orte.insert({CQString("S3H"), CQString("S4H")});
        return orte;
    }
    CEingabeAuswahl orte;
    // Combines 5 letters, 4 classes and 2 kinds into 40 codes, from "SXA" to "D2V".
    for (const char* werkstoff : {"S", "P", "G", "C", "D"})
        for (const char* klasse : {"X", "0", "1", "2"})
            for (const char* art : {"A", "V"}) orte.insert(CQString(QString::fromLatin1(werkstoff) + klasse + art));
    // Levels 0 and 1 add H00, and in version 3 eleven more, so with the two codes at the end they
    // come to 43 or 54. Other levels have 42, or 52 in version 3.
    if (druckstufe == 0 || druckstufe == 1) {
        orte.insert(CQString("H00"));
        if (version == 3)
            orte.merge(codes({"HNS", "HS5", "HS6", "HS7", "HS8", "HNP", "HP5", "HP6", "HP7", "HP8", "K00"}));
    } else if (version == 3) {
        orte.merge(codes({"HMS", "HS1", "HS2", "HS3", "HS4", "HMP", "HP1", "HP2", "HP3", "HP4"}));
    }
    orte.merge(codes({"GRD", "900"}));
    return orte;
}

} // namespace

// Returns true when no rule was violated, unlike the net check of the same name. It looks only at
// the fault's number and its supply stages.
bool plausi_dvgw_schema_a(CGasStoerung& stoerung, CQString& text, bool)
{
    CRegelmelder m(text);
    loesche_feldmarkierungen(stoerung);
    if (stoerung.gib_nummer().isEmpty()) m.melde("BNA3", {}, katalog_a);
    // Occasion 99 needs no stage. Otherwise at least one must be relevant, and an empty list fails
    // too, because any_of gives false for it.
    if (!stoerung.ist_anlass_99()) {
        const auto& stufen = stoerung.gib_versorgungsstufen();
        const bool relevante_stufe = std::any_of(stufen.begin(), stufen.end(),
                                                 [](const CGasVersorgungsstufen* st) { return st->ist_relevant(); });
        if (!relevante_stufe) m.melde("DVGW17", {}, katalog_a);
    }
    return m.bestanden;
}

// Checks a fault against the schema B rules and sets locks, mandatory entries and choices of its
// input fields on the way. For planned work and false alarms it also changes the record itself
// unless that is write-protected. Returns true when no rule was violated.
bool plausi_dvgw_schema_b(CGasStoerung& stoerung, CQString& text, bool)
{
    CGasStoerung& s = stoerung;
    CRegelmelder m(text);
    const unsigned version = gib_ovmisc_kundenversion();
    // Has to come before the fields are steered further down, or it would remove the guidance just
    // set.
    loesche_feldmarkierungen(s);
    if (s.gib_nummer().isEmpty()) m.melde("BNA3", {}, katalog_a);

    const CZeitVDN beginn = s.gib_zeit(e_gs_v_ta);
    // Every later rule sees the class as it was before the write-back.
    const CQString us = s.gib_string(e_gs_s_us);
    const bool geplant = s.gib_string(e_gs_s_a).startsWith(QLatin1Char('G'));
    const bool falsch = s.ist_anlass_99();
    if ((geplant || falsch) && !us.isEmpty()) m.melde(geplant ? "DVGW25" : "DVGW104");
    // Neither kind of record has an effect or a class of its own, so the first is emptied and the
    // second set to "0". A write-protected record is checked as it stands.
    if ((geplant || falsch) && !s.ist_schreibgeschuetzt()) {
        s.setze_string(e_gs_s_b, CQString());
        s.setze_string(e_gs_s_us, CQString("0"));
    }
    // Read after the write-back, unlike us. For planned work and false alarms it is therefore
    // empty unless the record is write-protected, and only then can the DVGW25 test further down
    // find something.
    const CQString auswirkung = s.gib_string(e_gs_s_b);
    const CQString unterbrechung = s.gib_string(e_gs_s_re);

    // The year is compared only for a valid start. A start in 2015 under a key for 2016 gives
    // DVGW62.
    if (beginn.ist_ungueltig())
        m.melde("DVGW61");
    else if (beginn.gib_jahr() != s.gib_schluessel().gib_jahr())
        m.melde("DVGW62");
    m.pruefe_code(unterbrechung, CQString("Versorgungsunterbrechung"), "DVGW13", "DVGW15");

    CEingabeInterface* feld_b = s.gib_eingabe(e_gs_s_b);
    CEingabeInterface* feld_re = s.gib_eingabe(e_gs_s_re);
    CEingabeInterface* feld_us = s.gib_eingabe(e_gs_s_us);
    if (geplant || falsch) {
        verlange_oder_sperre(feld_b, false, 210, 211);
        verlange_oder_sperre(feld_re, false, 201, 202);
        // The interruption is fixed by the kind of record: "1" for planned work, "0" for a false
        // alarm.
        setze_pflichteintrag(feld_re, 231, geplant ? "1" : "0");
        verlange_oder_sperre(feld_us, false, 203, 204);
        setze_pflichteintrag(feld_us, 241, "0");
        if (version != 1 && !auswirkung.isEmpty()) m.melde("DVGW25");
    } else {
        // Undoes the other branch field by field with the same key numbers. If the keys differed,
        // a record changed from planned to unplanned would keep its old locks and fixed entries.
        verlange_oder_sperre(feld_b, true, 210, 211);
        verlange_oder_sperre(feld_re, true, 201, 202);
        loesche_pflichteintrag(feld_re, 231);
        verlange_oder_sperre(feld_us, true, 203, 204);
        loesche_pflichteintrag(feld_us, 241);
        // Customer versions 1 and 27 do without the rules for the effect code.
        if (version != 1 && version != 27) {
            m.pruefe_code(auswirkung, CQString("Stoerungsauswirkung"), "DVGW26", "DVGW14");
        }
    }

    // The function writes its own entries to the text, so m does not notice them and its result
    // has to be carried over by hand.
    if (!plausi_dvgw_unfall_schaden(s, text, 1)) m.bestanden = false;

    // Classes 1, 2 and 4 call for at least one damage record. With another class, existing records
    // are left in place and only their fields are steered.
    const bool mit_schaden = ist_einer(us, {"1", "2", "4"});
    if (mit_schaden && s.gib_schaeden().empty()) m.melde("DVGW18");

    if (!mit_schaden) {
        if (version != 1)
            for (CGasSchaden* schaden : s.gib_schaeden()) {
                verlange_oder_sperre(schaden->gib_eingabe_schadensort(), false, 501, 502);
                verlange_oder_sperre(schaden->gib_eingabe_schadensursache(), false, 503, 504);
            }
    } else {
        // Depends only on the pressure level and the version, so it is built once for all the
        // damage records.
        const CEingabeAuswahl orte = gib_schadensorte(s.gib_schluessel().gib_druckstufe(), version);
        CGasSchaden* erster = s.gib_ersten_schaden();
        for (CGasSchaden* schaden : s.gib_schaeden()) {
            // Version 1 steers only the cause field of the first record and skips the object
            // rules. The cause rules below still run for each record.
            if (version == 1) {
                verlange_oder_sperre(erster->gib_eingabe_schadensursache(), true, 503, 504);
            } else {
                CEingabeInterface* feld_so = schaden->gib_eingabe_schadensort();
                verlange_oder_sperre(feld_so, true, 501, 502);
                setze_auswahl(feld_so, 1501, orte);
                verlange_oder_sperre(schaden->gib_eingabe_schadensursache(), true, 503, 504);
                const CQString ort = schaden->gib_string(e_go_s_so);
                // A missing object gives DVGW56 alone. A filled one is tested against the
                // catalogue and the net's stock separately, so DVGW57 and DVGW93 can both appear.
                if (ort.isEmpty()) {
                    m.melde("DVGW56");
                } else {
                    const CQString katalog = schaden->gib_katalog_schadensort();
                    if (!im_katalog(katalog, ort)) m.melde("DVGW57");
                    if (!schaden->passt_zum_netzbestand()) m.melde("DVGW93", {katalogtext(katalog, ort)});
                }
            }
            const CQString ursache = schaden->gib_string(e_go_s_su);
            m.pruefe_code(ursache, schaden->gib_katalog_schadensursache(), "DVGW58", "DVGW59");
            // Cause "F" is reported even when the catalogue knows it, in addition to what the line
            // above found.
            m.melde_wenn(ursache == QLatin1String("F"), "DVGW_S01");
        }
    }

    // These two rules depend only on the version, so they also run for faults without damage.
    if (version == 1) {
        if (!im_katalog(CQString("Rohrmaterial"), s.gib_string(e_gs_s_urm))) m.melde("KU_VADRO01");
        if (!im_katalog(CQString("Nennweite"), s.gib_string(e_gs_s_unw))) m.melde("KU_VADRO02");
    }
    return m.bestanden;
}
