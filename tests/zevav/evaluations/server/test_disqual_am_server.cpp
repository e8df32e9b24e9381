// The DISQUAL evaluation of a desktop in client mode, computed by a
// kora_server process from the networks and faults stored in its database:
// the rows equal those of the same evaluation computed locally.
#include "tests/zevav/evaluations/server/am_kora_server_testhilfe.h"
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"
#include "tests/zevav/entry/server/am_server_testhilfe.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"

#include "evaluations/cserverauswertungadapter.h"
#include "zevav/db/auswertung_fassade.h"
#include "zevav/evaluations/causwertdisqual.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/db/datenbank_laden.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/vdnnetzwerte.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

// The evaluation as both sides set it up: all operators and voltages, the
// counts, indices and sums shown.
std::unique_ptr<CAuswertDisqual> erzeuge()
{
    auto a = std::make_unique<CAuswertDisqual>();
    a->auswerteevu = CQString("Alle");
    a->auswertejahr = 0;
    a->auswertespg = 20;
    a->erg_typ = {54, 55, 56, 57, 58, 62, 66, 232, 233, 234, 235, 236, 237};
    a->erg_col = a->erg_typ.size();
    return a;
}

// Two scheme-A networks of 2024 (low voltage with 200 customers, medium voltage
// with 50 MVA) and three faults with one stage each, stored as the program
// stores them; the local rows are computed from them before the server
// starts.
class DisqualAmServer : public orvesta::test::KoraServer {
protected:
    void lege_netz_und_stoerung_an() override
    {
        const int32_t recht = 5;
        orvesta::test::CStromServermodus modus(recht);
        setze_mit_datenbank(true);
        gib_netzliste().clear();
        const auto netz = [](int spg, const char* nr) {
            CSchluessel k;
            k.jahr = 2024;
            k.evunummer = CQString("10042");
            k.netz_nr = CQString(nr);
            k.spgruppe = static_cast<ESpannungsgruppe>(spg);
            k.netzart = static_cast<ENetzart>(2);
            k.sternpunkt = static_cast<ESternpunkt>(2);
            k.erdschluss = static_cast<EErdschlusserfassung>(1);
            auto n = std::dynamic_pointer_cast<CGGDatensatz>(CGGDatensaetze::neuesNetz(k));
            EXPECT_TRUE(n);
            if (n) n->setze_schema(0);
            return n;
        };
        auto ns = netz(0, "N1");
        auto ms = netz(2, "M1");
        ASSERT_TRUE(ns && ms);
        ns->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 200);
        ms->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 40);
        ms->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 50);
        for (const auto& n : {ns, ms}) EXPECT_EQ(CImport::schreibeNeuesNetz(n, false), CQString());
        struct SFall {
            std::shared_ptr<CGGDatensatz> netz;
            const char* nummer;
            const char* von;
            const char* bis;
            unsigned kunden;
            double sr;
        };
        const SFall faelle[] = {
            {ns, "N-1", "01.02.2024 10:00:00", "01.02.2024 10:30:00", 20, 0},
            {ns, "N-2", "01.02.2024 11:00:00", "01.02.2024 12:00:00", 10, 0},
            {ms, "M-1", "01.02.2024 10:00:00", "01.02.2024 10:20:00", 30, 5},
        };
        for (const SFall& f : faelle) {
            const CSchluessel& k = f.netz->gib_schluessel_wert();
            auto* st = new CStoerung(0, static_cast<int>(k.spgruppe));
            st->setze_schluessel(k);
            st->setze_gg(f.netz);
            st->setze_o(CQString(f.nummer));
            st->setze_ta(CZeitVDN(f.von));
            st->setze_anlass_nr(1);
            st->gib_anlass1()->setze_anlass(1);
            st->setze_unterbrechung_code("1", true);
            CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
            vu->setze_beginn_direkt(CZeitVDN(f.von));
            vu->setze_ende_direkt(CZeitVDN(f.bis));
            vu->setze_vutyp(0);
            const double minuten = vu->gib_dauer_sekunden() / 60.0;
            vu->setze_anz_unterbr_kunden_direkt(f.kunden);
            vu->setze_unterbr_scheinleistung_direkt(f.sr);
            vu->setze_ausgef_kundenmin(f.kunden * minuten);
            vu->setze_ausgef_mvamin(f.sr * minuten);
            gib_alle_stoerungen().push_back(st);
            bool behalten = false;
            EXPECT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, behalten), CQString());
        }
        // The same records computed here, as a server without session does.
        auto lokal = erzeuge();
        EXPECT_TRUE(lokal->werte_aus(false));
        flokal = orvesta::test::zeilen_als_text(*lokal);
        fnetz_id = ms->fiddatenbank;
        // And once more after reading them back from the database the way
        // the program loads it.
        ns.reset();
        ms.reset();
        for (CStoerung* st : std::vector<CStoerung*>(gib_alle_stoerungen())) delete st;
        gib_alle_stoerungen().clear();
        leere_netze();
        bool keine_netze_als_fehler = false;
        CImport::ImportDB(nullptr, keine_netze_als_fehler);
        EXPECT_EQ(gib_netzliste().size(), 2u);
        EXPECT_EQ(gib_alle_stoerungen().size(), 3u);
        auto geladen = erzeuge();
        EXPECT_TRUE(geladen->werte_aus(false));
        fgeladen = orvesta::test::zeilen_als_text(*geladen);
        for (const auto& [k, werte] : geladen->ergv)
            for (int j = 0; j < geladen->erg_typ.size(); ++j)
                fzellen[k.spgruppe][geladen->erg_typ[j]] = werte[static_cast<size_t>(j)].toDouble();
        for (CStoerung* st : std::vector<CStoerung*>(gib_alle_stoerungen())) delete st;
        gib_alle_stoerungen().clear();
        fstoerung_id = 1;
        setze_mit_datenbank(false);
        gib_netzliste().clear();
        ASSERT_GT(fnetz_id, 0);
    }
    void TearDown() override
    {
        gib_netzliste().clear();
        orvesta::test::KoraServer::TearDown();
    }
    std::vector<QStringList> flokal;
    std::vector<QStringList> fgeladen;
    std::map<int, std::map<int, double>> fzellen;
};

TEST_F(DisqualAmServer, WorkedExampleReadFromTheDatabase)
{
    // 2024 whole (F = 1). Low voltage, customers: Hu = (20 + 10) / 200 =
    // 0.15, Qu = (600 + 600) / 200 = 6, Tu = 1200 / 30 = 40. Medium voltage,
    // power: Hu = 5 / 50 = 0.1, Qu = 100 / 50 = 2, Tu = 100 / 5 = 20.
    struct Fall {
        int spg;
        double anzahl, hu, qu, tu;
    };
    for (const Fall& f : {Fall{0, 2, 0.15, 6, 40}, Fall{2, 1, 0.1, 2, 20}}) {
        SCOPED_TRACE(f.spg);
        EXPECT_DOUBLE_EQ(fzellen[f.spg][55], f.anzahl);
        EXPECT_DOUBLE_EQ(fzellen[f.spg][57], f.hu);
        EXPECT_DOUBLE_EQ(fzellen[f.spg][58], f.qu);
        EXPECT_DOUBLE_EQ(fzellen[f.spg][56], f.tu);
    }
    EXPECT_EQ(fgeladen, flokal);
}

TEST_F(DisqualAmServer, RowsOfTheServerEqualTheLocalOnes)
{
    // Both voltage groups with their faults, computed locally.
    ASSERT_EQ(flokal.size(), 2u);
    orvesta::test::vergleiche_am_kora_server(fverz.qpfad(), "pc-disqual", erzeuge, flokal);
}

}  // namespace
