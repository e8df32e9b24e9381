#include "tests/zevav/model/netz_testhilfe.h"
#include "zevav/model/netznachricht.h"

#include "o2_zevav.pb.h"

#include <gtest/gtest.h>

using netz_test::NetzTest;
using netz_test::schluessel;

namespace {

const double NG = 99999999.0;

void fuelle_basis(CGGDatensatzBasis& b)
{
    b.schluessel = schluessel(3, "Ö-Werk", "N 7", 2023, 4, 1, 2);
    b.fschema = 3;
    b.fiddatenbank = 77;
    b.fidmutternetz = 12;
    b.fprotokollaktion = 4;
    b.fnschreibrechte = false;
    b.fsschreibrechte = false;
    b.fschreibstatus = true;
    b.fpruefstatus = 2;
    b.fbeschr = CQString("Straße");
    b.fbetriebsstuetzpunkt = CQString("Süd");
    b.fBNA_EVUNr = CQString("B1");
    b.fBNA_NetzNr = CQString("B2");
    b.fzeitletzteaenderung = CZeitVDN(3, 4, 2023, 5, 6, 7, 0);
    b.fzeitersteaenderung = CZeitVDN(1, 1, 2022, 0, 0, 1, 0);
    b.fzeitersteaenderung.setze_millisek(250);
    b.fuserletzteaenderung = CQString("jörg");
    b.fuserersteaenderung = CQString("anna");
}

}  // namespace

TEST_F(NetzTest, BasisNachrichtHinUndZurueck)
{
    CGGDatensatzBasis quelle;
    fuelle_basis(quelle);
    o2_zevav::MCGGDatensatzBasis n;
    basis_in_message(quelle, n);
    EXPECT_FALSE(n.fschreibstatus());

    o2_zevav::MCGGDatensatzBasis ueber;
    ASSERT_TRUE(ueber.ParseFromString(n.SerializeAsString()));
    CGGDatensatzBasis ziel;
    ziel.fschreibstatus = false;
    CStandort* standort = reinterpret_cast<CStandort*>(&ziel);
    ziel.fstandort = standort;
    basis_aus_message(ziel, ueber);
    EXPECT_EQ(ziel.schluessel, quelle.schluessel);
    EXPECT_EQ(ziel.fschema, 3u);
    EXPECT_EQ(ziel.fiddatenbank, 77);
    EXPECT_EQ(ziel.fidmutternetz, 12);
    EXPECT_EQ(ziel.fprotokollaktion, 4);
    EXPECT_FALSE(ziel.fnschreibrechte);
    EXPECT_FALSE(ziel.fsschreibrechte);
    EXPECT_FALSE(ziel.fschreibstatus);
    EXPECT_EQ(ziel.fpruefstatus, 2);
    EXPECT_EQ(ziel.fbeschr, QString("Straße"));
    EXPECT_EQ(ziel.fbetriebsstuetzpunkt, QString("Süd"));
    EXPECT_EQ(ziel.fBNA_EVUNr, QString("B1"));
    EXPECT_EQ(ziel.fBNA_NetzNr, QString("B2"));
    EXPECT_EQ(ziel.fzeitletzteaenderung, quelle.fzeitletzteaenderung);
    EXPECT_EQ(ziel.fzeitersteaenderung.gib_millisek(), quelle.fzeitersteaenderung.gib_millisek());
    EXPECT_EQ(ziel.fzeitersteaenderung, quelle.fzeitersteaenderung);
    EXPECT_EQ(ziel.fuserletzteaenderung, QString("jörg"));
    EXPECT_EQ(ziel.fuserersteaenderung, QString("anna"));
    EXPECT_EQ(ziel.fstandort, standort);
    EXPECT_EQ(ziel.fdatensatzart, 0);

    CGGDatensatzBasis offen;
    offen.fschreibstatus = true;
    basis_aus_message(offen, ueber);
    EXPECT_TRUE(offen.fschreibstatus);
}

TEST_F(NetzTest, ClientNachrichtAendertKeineIdsRechteNutzerOderZeiten)
{
    CGGDatensatzBasis quelle;
    fuelle_basis(quelle);
    o2_zevav::MCGGDatensatzBasis n;
    basis_in_message(quelle, n);
    CGGDatensatzBasis server;
    server.fiddatenbank = 5;
    server.fuserersteaenderung = CQString("server");
    basis_aus_client_message(server, n);
    EXPECT_EQ(server.fiddatenbank, 5);
    EXPECT_EQ(server.fidmutternetz, -1);
    EXPECT_EQ(server.fprotokollaktion, 99999999);
    EXPECT_TRUE(server.fnschreibrechte);
    EXPECT_TRUE(server.fsschreibrechte);
    EXPECT_EQ(server.fuserersteaenderung, QString("server"));
    EXPECT_TRUE(server.fuserletzteaenderung.isEmpty());
    EXPECT_TRUE(server.fzeitletzteaenderung.ist_ungueltig());
    EXPECT_EQ(server.schluessel, quelle.schluessel);
    EXPECT_EQ(server.fbeschr, QString("Straße"));
    EXPECT_EQ(server.fpruefstatus, 2);
}

TEST_F(NetzTest, WerteNachrichtHinUndZurueck)
{
    CGGDatensatz quelle;
    quelle.fschema = 1;
    double wert = 1.5;
    for (const SVDNTabelle& t : gib_vdn_tabellen())
        for (int k : t.gesendet) (quelle.*t.tabelle).addiere(k, wert++);
    for (int typ : gib_vdn_feld_typen_gesendet()) quelle.addiere_vdn_feldwert(1, typ, wert++);
    quelle.fkommentar = CQString("Kommentar ä");
    quelle.fkomponenten = {3, 1, 2, 0, 99999999};
    quelle.fkeyeinspeisenetz = schluessel(2, "10001", "00009", 2023);
    quelle.fideinspeisenetz = 8;

    o2_zevav::MCGGDatensatz n;
    werte_in_message(quelle, n);
    o2_zevav::MCGGDatensatz ueber;
    ASSERT_TRUE(ueber.ParseFromString(n.SerializeAsString()));

    CGGDatensatz ziel;
    ziel.addiere_vdn_netzwert(50, 1);  // replaced with the table
    werte_aus_message(ziel, ueber);
    for (const SVDNTabelle& t : gib_vdn_tabellen()) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ((ziel.*t.tabelle).eintraege().size(), t.gesendet.size());
        for (int k : t.gesendet) EXPECT_EQ((ziel.*t.tabelle).gib(k), (quelle.*t.tabelle).gib(k)) << k;
    }
    for (int typ : gib_vdn_feld_typen_gesendet())
        EXPECT_EQ(ziel.gib_vdn_feldwert(1, typ), quelle.gib_vdn_feldwert(1, typ)) << typ;
    EXPECT_EQ(ziel.gib_vdn_netzwert(50), NG);
    EXPECT_NE(ziel.gib_vdn_stationstypwert(5), NG);
    EXPECT_NE(ziel.gib_vdn_stationstypwert(26), NG);
    EXPECT_EQ(ziel.fkommentar, QString("Kommentar ä"));
    EXPECT_EQ(ziel.fkomponenten, quelle.fkomponenten);
    EXPECT_EQ(ziel.fkeyeinspeisenetz, quelle.fkeyeinspeisenetz);
    EXPECT_EQ(ziel.fideinspeisenetz, -1);
}

TEST_F(NetzTest, LeereTabellenKommenMitUngesetztenWertenAn)
{
    CGGDatensatz quelle;
    o2_zevav::MCGGDatensatz n;
    werte_in_message(quelle, n);
    EXPECT_EQ(n.evdnnetz().size(), 9u);
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(n.evdnnetz().at(k), NG);
    EXPECT_EQ(n.evdnf_feld_ortstationstyp().size(), 18u);
    EXPECT_EQ(n.fkomponenten_size(), 0);
    EXPECT_TRUE(n.has_fkeyeinspeisenetz());

    CGGDatensatz ziel;
    ziel.fkomponenten = {1};
    werte_aus_message(ziel, n);
    EXPECT_TRUE(ziel.fkomponenten.empty());
    ASSERT_EQ(ziel.fnetz.eintraege().size(), 9u);
    for (int k = 0; k <= 8; ++k) {
        EXPECT_EQ(ziel.fnetz.eintraege()[k].first, k);
        EXPECT_EQ(ziel.fnetz.eintraege()[k].second, NG);
    }
}
