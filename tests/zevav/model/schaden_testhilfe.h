// Damage records for the tests: a damage table description with every
// column of the damage table (kind by the identifier's third letter), the
// capture scheme as a test switch, and the rule map and loaded-damage list
// put back afterwards.
#pragma once

#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/regeldatei.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"

#include <memory>
#include <utility>
#include <vector>

namespace schaden_test {

struct SSpalte {
    unsigned int id;
    const char* name;
};

// The columns of table 0 and the two document lists.
inline const std::vector<SSpalte>& schadensspalten()
{
    static const std::vector<SSpalte> spalten = {
        {2, "e_d_s_nr"}, {3, "e_d_i_jahr"}, {5, "e_d_s_komponente"}, {6, "e_d_v_datum"},
        {8, "e_d_s_ersteller"}, {9, "e_d_v_erstelldatum"}, {10, "e_d_b_geschuetzt"},
        {11, "e_d_s_aktuellanwender"}, {12, "e_d_v_aktuelldatum"}, {13, "e_d_e_pstatus"}, {14, "e_d_s_seort"},
        {15, "e_d_s_anl_name"}, {16, "e_d_s_anl_hersteller"}, {17, "e_d_s_anl_konst"}, {18, "e_d_s_anl_funktion"},
        {19, "e_d_i_anl_baujahr"}, {20, "e_d_s_anl_mastmat"}, {21, "e_d_s_anl_kabeltyp"}, {22, "e_d_i_anl_anzss"},
        {25, "e_d_s_sanlass"}, {26, "e_d_s_massn"}, {27, "e_d_s_ursache"}, {28, "e_d_s_folgeereignis"},
        {29, "e_d_s_potential"}, {30, "e_d_s_letztemassn"}, {31, "e_d_v_zeitletztemassn"},
        {32, "e_d_s_naechstemassn"}, {33, "e_d_v_zeitnaechstemassn"}, {34, "e_d_s_geschaetztezeit"},
        {35, "e_d_d_massnkosten"}, {36, "e_d_d_folgekosten"}, {40, "e_d_i_so_baujahr"},
        {42, "e_d_s_so_hersteller"}, {43, "e_d_s_so_konst"}, {44, "e_d_s_so_funktion"}, {45, "e_d_s_so_antrieb"},
        {46, "e_d_s_so_ort"}, {50, "e_d_s_so_kabel"}, {55, "e_d_s_ist_stoerung"}, {56, "e_d_s_betrieb"},
        {57, "e_d_s_feststellbar"}, {58, "e_d_d_dauer"}, {59, "e_d_s_ausfallmodell"}, {60, "e_d_x_kommentar"},
        {61, "e_d_s_stoerungsnr"}, {74, "e_d_s_ist_fehlerort"}, {75, "e_d_b_jahr_geschaetzt"}, {76, "e_d_i_fo_nr"},
        {134, "e_sd_l_document"}, {135, "e_sd_l_docdesc"},
    };
    return spalten;
}

class SchadenTest : public stoerung_test::StoerungTest {
protected:
    SchadenTest()
        : fstruktur(CQString(), CQString(), nullptr), falt(gib_schadenssatz_dienste()),
          fregeln(gib_regelwerk_schadenerfassung()), fplausi4(ist_in_steuerliste(4))
    {
        CDBTabelle* t = fstruktur.neue_tabelle(0, CQString("schaeden"));
        for (const SSpalte& s : schadensspalten()) {
            t->neue_spalte(s.id, CQString(s.name));
            const QString name = QString::fromLatin1(s.name);
            t->setze_datentyp(s.id, name.mid(name.indexOf(QLatin1Char('_'), 2) + 1, 1));
        }
        gib_schadenssatz_dienste() = SSchadenssatzDienste();
        gib_schadenssatz_dienste().datenstruktur = [this] { return &fstruktur; };
        gib_schadenssatz_dienste().erfassungsschema_c = [this] { return fschema_c; };
        setze_regelwerk_schadenerfassung({});
    }
    ~SchadenTest() override
    {
        fschaeden.clear();
        CSchaeden::loesche_alle_schaeden();
        setze_regelwerk_schadenerfassung(fregeln);
        setze_plausiklasse(4, fplausi4);
        gib_schadenssatz_dienste() = falt;
    }

    // A damage of network "10042"/"1" in the given year and voltage group,
    // owned by the test, not in the loaded-damage list.
    CSchaden* schaden(const char* nummer = "S-1", uint32_t jahr = 2021, int spgruppe = 2)
    {
        CSchadenSchluessel k;
        k.schluessel = netz_test::schluessel(spgruppe, "10042", "1", jahr);
        k.nummer = CQString(nummer);
        fschaeden.push_back(std::make_unique<CSchaden>(k));
        return fschaeden.back().get();
    }
    // The same in the loaded-damage list (which then owns it).
    CSchaden* geladener_schaden(const char* nummer, uint32_t jahr = 2021, int spgruppe = 2)
    {
        CSchadenSchluessel k;
        k.schluessel = netz_test::schluessel(spgruppe, "10042", "1", jahr);
        k.nummer = CQString(nummer);
        auto* s = new CSchaden(k);
        CSchaeden::fuege_schaden_hinzu(s);
        return s;
    }

    CDBDatenstruktur fstruktur;
    SSchadenssatzDienste falt;
    CRegeltabelle fregeln;
    bool fplausi4;
    bool fschema_c = false;
    std::vector<std::unique_ptr<CSchaden>> fschaeden;
};

}  // namespace schaden_test
