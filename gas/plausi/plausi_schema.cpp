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

using namespace gas_plausi;

namespace {

// The damage object codes a record may take (code-set key 1501).
CEingabeAuswahl gib_schadensorte(int druckstufe, unsigned version)
{
    if (druckstufe == 4 || druckstufe == 5) {
        CEingabeAuswahl orte = codes({"SXH", "S0H", "S1H", "S2H", "PXH", "P0H", "P1H", "P2H", "DXH", "D0H", "D1H",
                                      "D2H", "GRD", "900"});
        if (druckstufe == 5) orte.insert({CQString("S3H"), CQString("S4H")});
        return orte;
    }
    CEingabeAuswahl orte;
    for (const char* werkstoff : {"S", "P", "G", "C", "D"})
        for (const char* klasse : {"X", "0", "1", "2"})
            for (const char* art : {"A", "V"}) orte.insert(CQString(QString::fromLatin1(werkstoff) + klasse + art));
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

bool plausi_dvgw_schema_a(CGasStoerung& stoerung, CQString& text, bool)
{
    bool bestanden = true;
    loesche_feldmarkierungen(stoerung);
    if (stoerung.gib_nummer().isEmpty()) {
        melde_stoerungsregel(text, katalog_a, CQString("BNA3"));
        bestanden = false;
    }
    if (!stoerung.ist_anlass_99()) {
        bool relevante_stufe = false;
        for (const CGasVersorgungsstufen* stufe : stoerung.gib_versorgungsstufen())
            if (stufe->ist_relevant()) {
                relevante_stufe = true;
                break;
            }
        if (!relevante_stufe) {
            melde_stoerungsregel(text, katalog_a, CQString("DVGW17"));
            bestanden = false;
        }
    }
    return bestanden;
}

bool plausi_dvgw_schema_b(CGasStoerung& stoerung, CQString& text, bool)
{
    CGasStoerung& s = stoerung;
    bool bestanden = true;
    auto melde = [&](const char* code, const QStringList& werte = {}) {
        melde_stoerungsregel(text, katalog_b, CQString(code), werte);
        bestanden = false;
    };
    const unsigned version = gib_ovmisc_kundenversion();
    loesche_feldmarkierungen(s);
    if (s.gib_nummer().isEmpty()) {
        melde_stoerungsregel(text, katalog_a, CQString("BNA3"));
        bestanden = false;
    }

    const CZeitVDN beginn = s.gib_zeit(e_gs_v_ta);
    // Every later rule sees the class as it was before the write-back.
    const CQString us = s.gib_string(e_gs_s_us);
    const bool geplant = s.gib_string(e_gs_s_a).startsWith(QLatin1Char('G'));
    const bool falsch = s.ist_anlass_99();
    if ((geplant || falsch) && !us.isEmpty()) melde(geplant ? "DVGW25" : "DVGW104");
    if ((geplant || falsch) && !s.ist_schreibgeschuetzt()) {
        s.setze_string(e_gs_s_b, CQString());
        s.setze_string(e_gs_s_us, CQString("0"));
    }
    const CQString auswirkung = s.gib_string(e_gs_s_b);
    const CQString unterbrechung = s.gib_string(e_gs_s_re);

    if (beginn.ist_ungueltig())
        melde("DVGW61");
    else if (beginn.gib_jahr() != s.gib_schluessel().gib_jahr())
        melde("DVGW62");
    if (unterbrechung.isEmpty())
        melde("DVGW13");
    else if (!im_katalog(CQString("Versorgungsunterbrechung"), unterbrechung))
        melde("DVGW15");

    CEingabeInterface* feld_b = s.gib_eingabe(e_gs_s_b);
    CEingabeInterface* feld_re = s.gib_eingabe(e_gs_s_re);
    CEingabeInterface* feld_us = s.gib_eingabe(e_gs_s_us);
    if (geplant || falsch) {
        gesperrt(feld_b, 211, 210);
        gesperrt(feld_re, 202, 201);
        vorgabe(feld_re, 231, CQString(geplant ? "1" : "0"));
        gesperrt(feld_us, 204, 203);
        vorgabe(feld_us, 241, CQString("0"));
        if (version != 1 && !auswirkung.isEmpty()) melde("DVGW25");
    } else {
        pflicht_offen(feld_b, 210, 211);
        pflicht_offen(feld_re, 201, 202);
        keine_vorgabe(feld_re, 231);
        pflicht_offen(feld_us, 203, 204);
        keine_vorgabe(feld_us, 241);
        if (version != 1 && version != 27) {
            if (auswirkung.isEmpty())
                melde("DVGW26");
            else if (!im_katalog(CQString("Stoerungsauswirkung"), auswirkung))
                melde("DVGW14");
        }
    }

    if (!plausi_dvgw_unfall_schaden(s, text, 1)) bestanden = false;

    const bool mit_schaden = ist_einer(us, {"1", "2", "4"});
    if (mit_schaden && s.gib_schaeden().empty()) melde("DVGW18");

    if (!mit_schaden) {
        if (version != 1)
            for (CGasSchaden* schaden : s.gib_schaeden()) {
                gesperrt(schaden->gib_eingabe_schadensort(), 502, 501);
                gesperrt(schaden->gib_eingabe_schadensursache(), 504, 503);
            }
    } else {
        const CEingabeAuswahl orte = gib_schadensorte(s.gib_schluessel().gib_druckstufe(), version);
        CGasSchaden* erster = s.gib_ersten_schaden();
        for (CGasSchaden* schaden : s.gib_schaeden()) {
            if (version == 1) {
                pflicht_offen(erster->gib_eingabe_schadensursache(), 503, 504);
            } else {
                CEingabeInterface* feld_so = schaden->gib_eingabe_schadensort();
                pflicht_offen(feld_so, 501, 502);
                codeliste(feld_so, 1501, orte);
                pflicht_offen(schaden->gib_eingabe_schadensursache(), 503, 504);
                const CQString ort = schaden->gib_string(e_go_s_so);
                if (ort.isEmpty()) {
                    melde("DVGW56");
                } else {
                    const CQString katalog = schaden->gib_katalog_schadensort();
                    if (!im_katalog(katalog, ort)) melde("DVGW57");
                    if (!schaden->passt_zum_netzbestand()) melde("DVGW93", {katalogtext(katalog, ort)});
                }
            }
            const CQString ursache = schaden->gib_string(e_go_s_su);
            if (ursache.isEmpty()) {
                melde("DVGW58");
            } else {
                if (!im_katalog(schaden->gib_katalog_schadensursache(), ursache)) melde("DVGW59");
                if (ursache == QLatin1String("F")) melde("DVGW_S01");
            }
        }
    }

    if (version == 1) {
        if (!im_katalog(CQString("Rohrmaterial"), s.gib_string(e_gs_s_urm))) melde("KU_VADRO01");
        if (!im_katalog(CQString("Nennweite"), s.gib_string(e_gs_s_unw))) melde("KU_VADRO02");
    }
    return bestanden;
}
