// The damage list over networks read from the SQLite test database the way
// the program loads them; the damages themselves come from the damage
// module's list, here filled in memory.
#include "zevav/evaluations/causwertschadenliste.h"

#include "tests/zevav/evaluations/auswertung_datenbank_testhilfe.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "zevav/db/netze_laden.h"
#include "zevav/model/cschaden.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using orvesta::test::CLeseLog;
using orvesta::test::CZevavTestDatenbank;

// Runs the damage list over networks that were saved, dropped from memory and read back, with
// damages built by hand. The fixture swaps the global damage services for its own: SetUp installs
// a table description and a fixed schema answer, schaden() registers damages, and TearDown puts
// the former services back. The test body calculates the same evaluation locally and on the server
// and compares the rows.
class SchadenlisteDatenbank : public orvesta::test::CAuswertungsDatenbank {
protected:
    // The services are copied here, before SetUp changes them, so falt holds the state that
    // TearDown has to restore.
    SchadenlisteDatenbank() : fstruktur(CQString(), CQString(), nullptr), falt(gib_schadenssatz_dienste()) {}
    void SetUp() override
    {
        orvesta::test::CAuswertungsDatenbank::SetUp();
        CDBTabelle* t = fstruktur.neue_tabelle(0, CQString("schaeden"));
        // The type letter has to fit the setter used in schaden(): 14 and 55 are "s" and take
        // strings, 47 is "d" and takes a double. 5 and 61 are described too but stay unwritten.
        for (const auto& [id, typ] : {std::pair{5u, "s"}, {14u, "s"}, {47u, "d"}, {55u, "s"}, {61u, "s"}}) {
            t->neue_spalte(id, CQString("e_%1").arg(id));
            t->setze_datentyp(id, QString::fromLatin1(typ));
        }
        SSchadenssatzDienste& d = gib_schadenssatz_dienste();
        // The lambda hands out a pointer to a member of this fixture, so it must not stay
        // installed after the test; TearDown overwrites it.
        d.datenstruktur = [this] { return &fstruktur; };
        d.erfassungsschema_c = [] { return false; };
    }
    void TearDown() override
    {
        // The damages go first, while the services still describe their columns and before the
        // base class takes down the database.
        fschaeden.clear();
        gib_schadenssatz_dienste() = falt;
        orvesta::test::CAuswertungsDatenbank::TearDown();
    }
    // Builds a damage under the network's key plus nummer and returns a pointer that fschaeden
    // owns. The pointer stays valid when the vector grows, because growth moves the unique_ptrs
    // and not the damages.
    CSchaden* schaden(const std::shared_ptr<CGGDatensatz>& netz, const char* nummer, const char* ort, double sr)
    {
        CSchadenSchluessel k;
        k.schluessel = netz->gib_schluessel_wert();
        k.nummer = CQString(nummer);
        fschaeden.push_back(std::make_unique<CSchaden>(k));
        CSchaden* s = fschaeden.back().get();
        CSchaeden::fuege_schaden_hinzu(s);
        s->setze_netz(netz);
        // The damage is filled by the setters below and not from a record, so it is marked as
        // loaded by hand.
        s->setze_geladen(true);
        s->setze_string(14, CQString(ort));
        s->setze_double(47, sr);
        s->setze_string(55, CQString("1"));
        return s;
    }

    CDBDatenstruktur fstruktur;
    SSchadenssatzDienste falt;
    std::vector<std::unique_ptr<CSchaden>> fschaeden;
};

TEST_P(SchadenlisteDatenbank, SchaedenDerGeladenenNetze)
{
    for (const char* nr : {"N1", "N2"}) gespeichertes_netz(QString::fromLatin1(nr));
    // Empties the networks in memory so that the lookups below can succeed only through what
    // ImpDBNetz reads back.
    leere_netze();
    CLeseLog log;
    CImport::ImpDBNetz(&log);
    const auto n1 = gib_netz_zu_schluessel(schluessel(QStringLiteral("N1")));
    const auto n2 = gib_netz_zu_schluessel(schluessel(QStringLiteral("N2")));
    ASSERT_TRUE(n1 && n2);
    schaden(n1, "S1", "1a", 12.9);
    // Same network and same number as the damage before, yet both get a row: the list does not
    // merge by key, so three damages give three rows. 99999999.0 stands for an unset value and
    // shows as an empty cell.
    schaden(n1, "S1", "4b", 99999999.0);
    schaden(n2, "S2", "3a", 3.0);

    const auto erzeuge = [] {
        auto a = std::make_unique<CAuswertSchadenliste>();
        a->setze_jahr(2024);
        a->setze_auswerteevu(CQString("Alle"));
        a->setze_auswertespg(20);
        // erg_typ and erg_col have to agree: three column ids, three columns.
        a->erg_typ = {47, 55, 61};
        a->erg_col = 3;
        return std::unique_ptr<CAuswertungen>(a.release());
    };
    const orvesta::test::SLokalUndServer r = orvesta::test::rechne_lokal_und_am_server(erzeuge);
    // Network, voltage, number, operator, then SR (cut; unset empty), fault
    // flag and fault number.
    ASSERT_EQ(r.lokal.size(), 3u);
    // mid(3) skips network, voltage and number. 12.9 is cut to "12", the string "1" in field 55
    // reads "Ja", and field 61 was never written, so its cell is empty.
    EXPECT_EQ(r.lokal[0].mid(3), QStringList({n1->gib_schluessel_wert().evunummer, "12", "Ja", ""}));
    EXPECT_EQ(r.lokal[1].mid(3), QStringList({n1->gib_schluessel_wert().evunummer, "", "Ja", ""}));
    EXPECT_EQ(r.lokal[2].value(0), QString("N2"));
    EXPECT_EQ(r.server, r.lokal);

    // A session that may not read N2 gets N1's damages only.
    SAuswertungsSitzung sitzung;
    const int32_t verboten = n2->fiddatenbank;
    // The id is captured by value. Refusing N2 removes its one damage from the three rows, which
    // leaves two.
    sitzung.darf_lesen = [verboten](int32_t id) { return id != verboten; };
    EXPECT_EQ(orvesta::test::rechne_lokal_und_am_server(erzeuge, sitzung).server.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, SchadenlisteDatenbank, ::testing::Values(CZevavTestDatenbank::SQLite),
                         orvesta::test::zevav_art_name);

}  // namespace
