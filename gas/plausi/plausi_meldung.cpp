// Class 2 of a gas fault: completeness and time order of the message data.
#include "gas/plausi/gas_plausi.h"
#include "gas/plausi/plausi_hilfen.h"

#include "gas/model/cgasdokument.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/gui/covmisc.h"

using namespace gas_plausi;

namespace {

// Collects the findings of one run: ok starts true and is never set back, so a single report is
// enough to fail the class.
struct SMeldungsPruefung {
    CQString& text;
    bool ok = true;

    // The only place that clears ok, so the result and the text cannot drift apart.
    void melde(const char* code)
    {
        ok = false;
        melde_stoerungsregel(text, katalog_b, code);
    }
    // code when the column is empty.
    void leer(const CSektorDatensatz& satz, int spalte, const char* code)
    {
        // Takes the general record type, so the same test serves the fault and its damage record.
        if (satz.gib_string(spalte).isEmpty()) melde(code);
    }
};

// The alarm level as an unsigned number (0 when it is no number).
unsigned alarmstufe(const CGasStoerung& st)
{
    // Blanks around the number are allowed. An empty or non-numeric entry yields 0, which asks for
    // none of the level-dependent entries M33 to M36.
    bool ok = false;
    const int wert = st.gib_string(e_gs_s_meld_alarmstufe).trimmed().toInt(&ok);
    return ok ? static_cast<unsigned>(wert) : 0u;
}

}  // namespace

// Goes through all rule groups without stopping, so the text lists each gap at once. Customer
// version, Austrian variant and false report decide which groups apply.
bool plausi_meldung(CGasStoerung& stoerung, CQString& text)
{
    // With the check switched off the class counts as passed, and the text stays untouched.
    if (!stoerung.ist_pruefung_aktiv(2)) {
        stoerung.setze_plausi_ergebnis(2, true);
        return true;
    }
    const CGasStoerung& st = stoerung;
    SMeldungsPruefung p{text};
    const int kv = gib_ovmisc_kundenversion();
    const bool kv1 = kv == 1;
    const bool kv25 = kv == 25;
    const bool oesterreich = ist_oesterreich_variante();
    const bool ohne_stoerung = st.ist_falschmeldung();
    const bool meldeinhalt = st.ist_meldeinhalt_12389();
    const CZeitVDN mz = st.gib_zeit(e_gs_v_meld_zeit);

    // An invalid message time is reported once here; the comparisons with it further down are then
    // skipped.
    if (mz.ist_ungueltig()) p.melde("M01");
    if (!kv25) p.leer(st, e_gs_s_meld_telefon, "M02");
    if (kv1) {
        p.leer(st, e_gs_s_meld_name, "M03");
        p.leer(st, e_gs_s_stoer_strasse, "M23");
        p.leer(st, e_gs_s_stoer_hausnr, "M24");
        p.leer(st, e_gs_s_stoer_ort, "M25");
        p.leer(st, e_gs_s_stoer_plz, "M22");
    } else if (!kv25) {
        // The setting decides whose data must be complete: the fault's name and address without
        // the takeover, the caller's with it.
        if (!gib_sv_gas_datenuebername_vom_anrufer().gib_wert()) {
            p.leer(st, e_gs_s_stoer_name, "M21");
            p.leer(st, e_gs_s_stoer_strasse, "M23");
            p.leer(st, e_gs_s_stoer_hausnr, "M24");
            p.leer(st, e_gs_s_stoer_ort, "M25");
            p.leer(st, e_gs_s_stoer_plz, "M22");
        } else {
            p.leer(st, e_gs_s_meld_name, "M03");
            p.leer(st, e_gs_s_meld_strasse, "M05");
            p.leer(st, e_gs_s_meld_hausnr, "M06");
            p.leer(st, e_gs_s_meld_ort, "M07");
            p.leer(st, e_gs_s_meld_plz, "M04");
        }
    }

    const CZeitVDN u1 = st.gib_zeit(e_gs_v_wl_um1);
    // In version 1 a valid um12 replaces um2, and the later comparisons then use it as t2.
    CZeitVDN t2 = st.gib_zeit(e_gs_v_wl_um2);
    if (kv1 && !st.gib_zeit(e_gs_v_wl_um12).ist_ungueltig()) t2 = st.gib_zeit(e_gs_v_wl_um12);
    // This flag drops all rules on the wl columns together, M09 to M17, M26 to M29 and M33 to M40.
    if (!st.gib_bool(e_gs_b_wl_keineDaten)) {
        p.leer(st, e_gs_s_wl_an1, "M09");
        if (u1.ist_ungueltig())
            p.melde("M10");
        else if (!mz.ist_ungueltig() && u1 < mz)
            p.melde("M11");
        // In version 25 a false report needs only the first entry.
        if (!(kv25 && ohne_stoerung)) {
            p.leer(st, e_gs_s_wl_an2, "M12");
            // Equal times pass, and the order is only judged when the message time is valid.
            if (t2.ist_ungueltig())
                p.melde("M13");
            else if (!mz.ist_ungueltig() && t2 < u1)
                p.melde("M14");
            // Up to 1800 seconds, half an hour, need no reason: a message at 08:00 with t2 at
            // 08:30:00 passes, at 08:30:01 it needs the remark.
            if (!t2.ist_ungueltig() && !mz.ist_ungueltig() && meldeinhalt && !oesterreich &&
                CZeitVDN::gib_differenz_sekunden(t2, mz) > 1800 && st.gib_bemerkung_30minuten().isEmpty())
                p.melde("M15");
            if (oesterreich) {
                p.leer(st, e_gs_s_wl_an9, "M28");
                const CZeitVDN u9 = st.gib_zeit(e_gs_v_wl_um9);
                if (u9.ist_ungueltig() || (!mz.ist_ungueltig() && u9 < u1)) p.melde("M29");
                // The third entry is optional here: its time is asked for only when its name is
                // filled and the first entry is complete.
                if (!st.gib_string(e_gs_s_wl_an1).isEmpty() && !u1.ist_ungueltig() &&
                    !st.gib_string(e_gs_s_wl_an3).isEmpty()) {
                    const CZeitVDN u3 = st.gib_zeit(e_gs_v_wl_um3);
                    if (u3.ist_ungueltig())
                        p.melde("M39");
                    else if (u3 < u1)
                        p.melde("M40");
                }
            }
            if (!ohne_stoerung && !oesterreich) {
                const CZeitVDN u10 = st.gib_zeit(e_gs_v_wl_um10);
                if (u10.ist_ungueltig())
                    p.melde("M16");
                else if (!t2.ist_ungueltig() && u10 < t2)
                    p.melde("M17");
                // Both um10 and um11 are measured against t2, not against each other.
                if (!kv1 && meldeinhalt) {
                    const CZeitVDN u11 = st.gib_zeit(e_gs_v_wl_um11);
                    if (u11.ist_ungueltig())
                        p.melde("M26");
                    else if (!t2.ist_ungueltig() && u11 < t2)
                        p.melde("M27");
                }
            }
        }
        if (kv1 && !ohne_stoerung) {
            // The levels add up: level 2 needs the third entry, level 3 the third and the fourth.
            const unsigned stufe = alarmstufe(st);
            if (stufe > 1) {
                p.leer(st, e_gs_s_wl_an3, "M33");
                if (st.gib_zeit(e_gs_v_wl_um3).ist_ungueltig()) p.melde("M34");
            }
            if (stufe > 2) {
                p.leer(st, e_gs_s_wl_an4, "M35");
                if (st.gib_zeit(e_gs_v_wl_um4).ist_ungueltig()) p.melde("M36");
            }
            if (st.ist_bna_relevant()) {
                // The end must lie after t2 and not after um10. With t2 at 10:00 and um10 at
                // 11:00, an end at 10:00 gives M37, 11:00 passes and 11:01 gives M38.
                const CZeitVDN ve = st.gib_vu_ende(0, 1, false);
                if (meldeinhalt && ve <= t2) p.melde("M37");
                if (ve > st.gib_zeit(e_gs_v_wl_um10)) p.melde("M38");
            }
        }
    }

    // From here on the rules hold even when the fault is flagged as having no wl data.
    p.leer(st, e_gs_s_evunummer, "M18");
    p.leer(st, e_gs_s_meld_inhalt, "M19");
    if (oesterreich && st.gib_meldetext().isEmpty()) p.melde("M08");
    if (kv25) {
        // Without a damage record M30 and M31 are not asked; the document rule M32 still is.
        if (const CGasSchaden* schaden = st.gib_ersten_schaden()) {
            p.leer(*schaden, e_go_s_kommentar, "M30");
            if (!ohne_stoerung) p.leer(*schaden, e_go_s_messgeraet, "M31");
        }
        if (st.gib_dokumente().gib_dokumente().isEmpty()) p.melde("M32");
    }
    // The column is demanded only when both settings are on.
    if (gib_sv_gas_meldungen().gib_wert() && gib_sv_gasversorgungsgebiet().gib_wert())
        p.leer(st, e_gs_s_KC, "M20");

    stoerung.setze_plausi_ergebnis(2, p.ok);
    return p.ok;
}
