// The station list of a desktop in client mode, computed by a kora_server
// process from the networks and faults stored in its database: the rows
// equal those of the same list computed locally.
#include "tests/zevav/evaluations/server/am_kora_server_testhilfe.h"
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"
#include "tests/zevav/entry/server/am_server_testhilfe.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"

#include "evaluations/cserverauswertungadapter.h"
#include "zevav/db/auswertung_fassade.h"
#include "zevav/db/datenbank_laden.h"
#include "zevav/evaluations/causwertstatliste.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzliste.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

// All operators and voltages, the station columns, counts and Qu shown.
std::unique_ptr<CAuswertStatliste> erzeuge()
{
    // Both sides of the comparison use this function: the local run in the set-up and the helper
    // that asks the server. A setting changed here therefore changes for both, and differing rows
    // cannot come from differing settings.
    auto a = std::make_unique<CAuswertStatliste>();
    a->auswerteevu = CQString("Alle");
    // Year 0 does not narrow the list to one year; the networks of 2024 still appear in the
    // expected rows.
    a->auswertejahr = 0;
    a->auswertespg = 20;
    for (int i = 0; i < a->num_of_settings; ++i)
        if (a->gib_filterkennung(i) == 114) a->setze_filter_gewaehlt(i, false);
    a->erg_typ = {221, 222, 55, 58};
    // The count has to follow the ids, so it is taken from the vector; adding a column above needs
    // no second change.
    a->erg_col = a->erg_typ.size();
    return a;
}

// Two networks of 2024 and three faults whose stages cut off two stations,
// stored as the program stores them; the local rows are computed from them.
class StatlisteAmServer : public orvesta::test::KoraServer {
protected:
    // Builds the data in memory, stores it, computes the expected rows from the objects and then
    // empties the memory again. Networks are written before the faults that carry their keys, and
    // the local run has to come before the clean-up, since it works on the filled global lists.
    void lege_netz_und_stoerung_an() override
    {
        const int32_t recht = 5;
        orvesta::test::CStromServermodus modus(recht);
        setze_mit_datenbank(true);
        // Starts from an empty list, so that networks left over from elsewhere cannot add rows.
        gib_netzliste().clear();
        // The networks differ only in their number, so this alone must keep their rows apart.
        const auto netz = [](const char* nr) {
            CSchluessel k;
            k.jahr = 2024;
            k.evunummer = CQString("10042");
            k.netz_nr = CQString(nr);
            k.spgruppe = static_cast<ESpannungsgruppe>(2);
            k.netzart = static_cast<ENetzart>(2);
            k.sternpunkt = static_cast<ESternpunkt>(2);
            k.erdschluss = static_cast<EErdschlusserfassung>(1);
            // The cast gives null if the new network is of another type. The lambda then returns
            // null, and the ASSERT after both calls stops the set-up.
            auto n = std::dynamic_pointer_cast<CGGDatensatz>(CGGDatensaetze::neuesNetz(k));
            EXPECT_TRUE(n);
            if (n) n->setze_schema(1);
            return n;
        };
        auto n1 = netz("N1");
        auto n2 = netz("N2");
        ASSERT_TRUE(n1 && n2);
        for (const auto& n : {n1, n2}) EXPECT_EQ(CImport::schreibeNeuesNetz(n, false), CQString());
        struct SFall {
            std::shared_ptr<CGGDatensatz> netz;
            const char* nummer;
            const char* station;
            const char* bis;
        };
        // Each stage begins at 10:00, so the ends give 30, 60 and 20 minutes. All three use the
        // station "TS 1": a list grouping by station alone would show one row with 110 minutes
        // instead of 90 for N1 and 20 for N2.
        const SFall faelle[] = {
            {n1, "F-1", "TS 1", "01.02.2024 10:30:00"},
            {n1, "F-2", "TS 1", "01.02.2024 11:00:00"},
            {n2, "F-3", "TS 1", "01.02.2024 10:20:00"},
        };
        for (const SFall& f : faelle) {
            const CSchluessel& k = f.netz->gib_schluessel_wert();
            auto* st = new CStoerung(0, static_cast<int>(k.spgruppe));
            st->setze_schluessel(k);
            st->setze_gg(f.netz);
            st->setze_o(CQString(f.nummer));
            st->setze_ta(CZeitVDN("01.02.2024 10:00:00"));
            st->setze_anlass_nr(1);
            st->gib_anlass1()->setze_anlass(1);
            st->setze_unterbrechung_code("1", true);
            CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
            vu->setze_beginn_direkt(CZeitVDN("01.02.2024 10:00:00"));
            vu->setze_ende_direkt(CZeitVDN(f.bis));
            vu->setze_stkennung(CQString(f.station));
            vu->setze_sttext(CQString(f.nummer));
            gib_alle_stoerungen().push_back(st);
            bool behalten = false;
            EXPECT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, behalten), CQString());
        }
        auto lokal = erzeuge();
        EXPECT_TRUE(lokal->werte_aus(false));
        // The rows are kept as plain text because the evaluation and its faults do not outlive
        // this method.
        flokal = orvesta::test::zeilen_als_text(*lokal);
        n1.reset();
        n2.reset();
        // Loops over a copy, so the loop stays valid even if deleting a fault changes the global
        // list. The clear afterwards leaves no dangling pointers behind.
        for (CStoerung* st : std::vector<CStoerung*>(gib_alle_stoerungen())) delete st;
        gib_alle_stoerungen().clear();
        leere_netze();
        // Set by hand and not read from one of the three stored faults, so it must not be used to
        // look one up.
        fstoerung_id = 1;
        setze_mit_datenbank(false);
        gib_netzliste().clear();
    }
    void TearDown() override
    {
        gib_netzliste().clear();
        orvesta::test::KoraServer::TearDown();
    }
    std::vector<QStringList> flokal;
};

TEST_F(StatlisteAmServer, ZeilenDesServersWieLokal)
{
    // One row per network: N1 with two faults (30 + 60 min), N2 with one.
    ASSERT_EQ(flokal.size(), 2u);
    // Checks only the last four cells, which are the chosen columns; the cells before them are
    // covered by the full comparison below.
    EXPECT_EQ(flokal[0].mid(flokal[0].size() - 4), (QStringList{"TS 1", "F-1,F-2", "2", "90"}));
    // The function itself is passed rather than a finished list, so the helper can build an
    // evaluation with the same settings for the server run.
    orvesta::test::vergleiche_am_kora_server(fverz.qpfad(), "pc-statliste", erzeuge, flokal);
}

}  // namespace
