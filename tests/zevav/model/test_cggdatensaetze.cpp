/*
 * Checks the global collection of networks: creating, indexing, rekeying and removing records. The
 * records sit in one list, accompanied by a key index for real networks, a second index for
 * virtual ones and a set of years; CGGDatensaetze is a handle on this shared store. neuesNetz and
 * neuesVirtNetz fill list and indexes together, while geladen puts a record into the list alone,
 * so that aktualisiere_felder has to build the indexes afterwards. The session mode decides
 * whether a new key is checked locally or by asking the server, or whether nothing is created.
 */
#include "tests/zevav/model/eingabe_testhilfe.h"
#include "tests/zevav/model/netzsammlung_testhilfe.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using netz_test::geladen;
using netz_test::fehler_von;
using netz_test::SammlungTest;
using netz_test::schluessel;

namespace {

// Compares pointers, so another record with the same key does not count as listed.
bool in_liste(const CNetzZeiger& n)
{
    const auto& liste = gib_netzliste();
    return std::find(liste.begin(), liste.end(), n) != liste.end();
}

}  // namespace

// ---- handles on one store ----

TEST_F(SammlungTest, HandlesTeilenEinenSpeicher)
{
    // The handle that creates the network is destroyed before the second one exists; the network
    // must still be found.
    const CSchluessel k = schluessel(1, "10001", "00001", 2021);
    std::shared_ptr<CGGDatensatz> angelegt;
    {
        CGGDatensaetze erster;
        angelegt = erster.neuesNetz(k);
    }
    CGGDatensaetze zweiter;
    EXPECT_EQ(gib_netz_zu_schluessel(k), angelegt);
    EXPECT_EQ(gib_anzahl_netze(), 1u);
    EXPECT_TRUE(hat_netze());
    EXPECT_TRUE(hat_netz_index());
}

TEST_F(SammlungTest, KopieWirdVerweigert)
{
    const CGGDatensaetze sammlung;
    try {
        CGGDatensaetze kopie(sammlung);
        FAIL() << "copy made";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_PROGRAMMIERFEHLER);
        EXPECT_EQ(f.gib_klasse(), CGGDatensaetze::klassen_id());
        EXPECT_EQ(f.gib_methode(), "Copy-Konstruktor");
        EXPECT_EQ(f.gib_text(), "Copy-Konstruktor ist noch nicht implementiert!");
    }
    EXPECT_TRUE(sammlung.ist_typ(CObjekt::klassen_id()));
}

TEST_F(SammlungTest, BinaereDateienWerdenVerweigert)
{
    std::vector<std::pair<QString, QString>> meldungen;
    setze_netz_meldungsanzeige([&](const CQString& titel, const CQString& text) { meldungen.emplace_back(titel, text); });
    geladen(schluessel(1, "1", "A", 2021), 1);
    CGGDatensaetze sammlung;
    // The refusal shows in the return value, a pair of zeros or false, and in a message. Nothing
    // is thrown and the stored network stays.
    EXPECT_EQ(sammlung.importiere_binaer(CQString("netze.dat"), 0), std::make_pair(0, 0));
    EXPECT_FALSE(sammlung.exportiere_binaer(CQString("netze.dat")));
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0], std::make_pair(QString("Import"), QString("Importiere binaer nicht moeglich.")));
    EXPECT_EQ(meldungen[1], std::make_pair(QString("Export"), QString("Exportiere binaer nicht moeglich.")));
    EXPECT_EQ(gib_anzahl_netze(), 1u);
}

// ---- creation ----

TEST_F(SammlungTest, NeuesNetzWirdRegistriertUndMitNullenAngelegt)
{
    setze_erfassungsmodus(1);
    CSchluessel k = schluessel(1, "10001", "00001", 2021);
    // The attached field shows whether a copied key takes its field pointers along. Record and
    // index must not, or they would hold a pointer to a field that can end before them.
    eingabe_test::Feld feld;
    k.setze_eingabe(0, &feld);
    const auto n = CGGDatensaetze::neuesNetz(k);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->schluessel, k);
    // The key's input fields stay with the caller's key.
    EXPECT_EQ(n->schluessel.gib_eingabe(0), nullptr);
    EXPECT_EQ(gib_netz_index().begin()->first.gib_eingabe(0), nullptr);
    EXPECT_EQ(gib_anzahl_netze(), 1u);
    EXPECT_EQ(gib_netz_index().size(), 1u);
    EXPECT_EQ(gib_jahre(), std::set<uint32_t>({2021}));
    EXPECT_EQ(n->fdatensatzart, E_DATENSATZ_NETZ);

    // Entries created with 0, in creation order; absent keys are not set.
    std::vector<int> netzschluessel;
    for (const auto& e : n->fnetz.eintraege()) netzschluessel.push_back(e.first);
    // The entries keep the order of creation and are not sorted by key, so a change of that order
    // shows here.
    EXPECT_EQ(netzschluessel, std::vector<int>({8, 0, 1, 2, 6, 7, 3, 4, 5}));
    EXPECT_EQ(n->gib_vdn_netzwert(2), 0.0);
    // 99999999.0 is what the query returns for a key without an entry, as opposed to 0.0 for an
    // entry created with 0.
    EXPECT_EQ(n->gib_vdn_kabelisolierungwert(8), 99999999.0);
    EXPECT_EQ(n->gib_vdn_endverschlusswert(24), 0.0);
    EXPECT_EQ(n->gib_vdn_endverschlusswert(23), 99999999.0);
    EXPECT_EQ(n->gib_vdn_feldwert(1, 5), 0.0);
    EXPECT_EQ(n->gib_vdn_feldwert(1, 20), 99999999.0);
    EXPECT_EQ(n->ffelder.eintraege().size(), 18u);
    EXPECT_EQ(n->fscheinleistung.eintraege().size(), 18u);
    EXPECT_EQ(n->gib_vdn_stationstypwert(26), 0.0);

    // A second year grows the year set.
    CGGDatensaetze::neuesNetz(schluessel(1, "10001", "00001", 2022));
    EXPECT_EQ(gib_jahre(), std::set<uint32_t>({2021, 2022}));
    EXPECT_EQ(gib_letztes_jahr(), 2022u);
}

TEST_F(SammlungTest, ErfassungsmodusNeuerNetze)
{
    struct Fall {
        int spgruppe;
        unsigned einstellung;
        uint32_t modus;
    };
    // Group 0 maps the setting: 3 and 2 give mode 2, 1 and 0 give 0, and 4 stays 4. The other
    // groups shown take the setting unchanged, so 3 stays 3 for group 2.
    const Fall faelle[] = {{0, 3, 2}, {0, 2, 2}, {0, 1, 0}, {0, 0, 0}, {0, 4, 4},
                           {2, 4, 4}, {2, 1, 1}, {2, 3, 3}, {5, 0, 0}};
    int nr = 0;
    for (const Fall& f : faelle) {
        setze_erfassungsmodus(f.einstellung);
        // The running number gives each network its own key; a repeated one would be refused as a
        // duplicate.
        const auto n =
            CGGDatensaetze::neuesNetz(schluessel(f.spgruppe, "1", std::to_string(++nr).c_str(), 2021));
        EXPECT_EQ(n->fschema, f.modus) << "group " << f.spgruppe << " setting " << f.einstellung;
    }
}

TEST_F(SammlungTest, NeuesNetzFehlerImServer)
{
    const CSchluessel k = schluessel(1, "10001", "00001", 2021);
    const auto erstes = CGGDatensaetze::neuesNetz(k);
    const CQFehler f = fehler_von([&] { CGGDatensaetze::neuesNetz(k); });
    EXPECT_EQ(f.gib_typ(), E_EINGABEFEHLER);
    EXPECT_EQ(f.gib_klasse(), nullptr);
    EXPECT_EQ(f.gib_methode(), QString("neuesNetz"));
    EXPECT_TRUE(f.gib_text().startsWith("Netz 2021 10001 ")) << f.gib_text().toStdString();
    EXPECT_TRUE(f.gib_text().endsWith(" 00001 ist bereits vorhanden !")) << f.gib_text().toStdString();
    EXPECT_EQ(gib_anzahl_netze(), 1u);
    EXPECT_EQ(gib_netz_index().at(k), erstes);
}

TEST_F(SammlungTest, NeuesNetzAlsClientFragtDenServer)
{
    // With mode 2 the existence check goes to the server instead of the local index.
    CSessionVars::gib_instanz().setze_modus_wert(2);
    const CSchluessel k = schluessel(1, "10001", "00001", 2021);
    // No server: no answer.
    CQFehler f = fehler_von([&] { CGGDatensaetze::neuesNetz(k); });
    EXPECT_EQ(f.gib_methode(), QString("neuesNetz"));
    EXPECT_EQ(f.gib_text(), QString("keine Antwort vom Server, Anfrage istNetzVorhanden()"));

    bool vorhanden = true;
    SNetzServerDienste server;
    // The lambda holds vorhanden by reference, so setting it to false below changes the server's
    // answer without registering the services again.
    server.ist_netz_vorhanden = [&](const CSchluessel&) { return std::optional<bool>(vorhanden); };
    setze_netz_server_dienste(server);
    f = fehler_von([&] { CGGDatensaetze::neuesNetz(k); });
    EXPECT_EQ(f.gib_text(), QString("Netz ist bereits vorhanden !"));
    EXPECT_FALSE(hat_netze());

    vorhanden = false;
    EXPECT_NE(CGGDatensaetze::neuesNetz(k), nullptr);
    EXPECT_EQ(gib_anzahl_netze(), 1u);
}

TEST_F(SammlungTest, NeuesNetzOhneZugriffsmodus)
{
    // With mode 0 the call returns null without throwing and leaves no trace, not even the year,
    // so a caller must test the result.
    CSessionVars::gib_instanz().setze_modus_wert(0);
    EXPECT_EQ(CGGDatensaetze::neuesNetz(schluessel(1, "1", "A", 2021)), nullptr);
    EXPECT_FALSE(hat_netze());
    EXPECT_TRUE(gib_jahre().empty());
}

TEST_F(SammlungTest, SchluesselwechselBautDenIndexNeu)
{
    // A record's own key change reaches the collection's index.
    const auto n = CGGDatensaetze::neuesNetz(schluessel(1, "1", "A", 2021));
    ASSERT_NE(n, nullptr);
    // The change also rebuilds the years: 2021 disappears because no network has it any more.
    n->setze_schluessel(schluessel(1, "1", "B", 2022));
    EXPECT_EQ(gib_netz_zu_schluessel(schluessel(1, "1", "B", 2022)), n);
    EXPECT_EQ(gib_netz_zu_schluessel(schluessel(1, "1", "A", 2021)), nullptr);
    EXPECT_EQ(gib_jahre(), (std::set<uint32_t>{2022}));
}

TEST_F(SammlungTest, VirtuellesNetzMitUndOhneMutter)
{
    const CSchluessel mk = schluessel(1, "10001", "00001", 2021);
    const auto mutter = CGGDatensaetze::neuesNetz(mk);
    // The virtual network is found by its mother's key plus its own number. It goes into the
    // common list and into its own index, so the index of real networks stays at 1.
    const auto v = CGGDatensaetze::neuesVirtNetz(mk, CQString("V1"), CQString("Teil"));
    EXPECT_EQ(v->gib_mutternetz(), mutter);
    EXPECT_EQ(gib_virtuelles_netz(mk, CQString("V1")), v);
    EXPECT_TRUE(in_liste(v));
    EXPECT_EQ(gib_netz_index().size(), 1u);

    const CQFehler f = fehler_von([&] { CGGDatensaetze::neuesVirtNetz(mk, CQString("V1"), CQString("")); });
    EXPECT_EQ(f.gib_methode(), QString("neuesVirtNetz"));
    EXPECT_TRUE(f.gib_text().startsWith("virtuelles Netz 2021 10001 ")) << f.gib_text().toStdString();
    EXPECT_EQ(gib_anzahl_netze(), 2u);

    // A mother key without a network: no mother until the mother exists.
    const CSchluessel spaeter = schluessel(1, "10001", "00002", 2023);
    // A missing mother is no error. The year 2023 is recorded even though just a virtual network
    // has it so far.
    const auto waise = CGGDatensaetze::neuesVirtNetz(spaeter, CQString("V9"), CQString(""));
    EXPECT_EQ(waise->gib_mutternetz(), nullptr);
    EXPECT_EQ(gib_jahre(), std::set<uint32_t>({2021, 2023}));
    const auto spaete_mutter = CGGDatensaetze::neuesNetz(spaeter);
    // This pass looks up the mothers by key: waise gets the one created later and v keeps the one
    // it had.
    CGGDatensaetze::verknuepfe_mutternetze();
    EXPECT_EQ(waise->gib_mutternetz(), spaete_mutter);
    EXPECT_EQ(v->gib_mutternetz(), mutter);
}

TEST_F(SammlungTest, ErzeugeVirtuellesNetzSetztDieMutter)
{
    const auto mutter = CGGDatensaetze::neuesNetz(schluessel(2, "1", "A", 2021));
    // Starts from the mother record rather than from a key. The new record's netz_nr is its own
    // number V1, not the mother's A.
    const auto v = CGGDatensaetze::erzeuge_virtuelles_netz(mutter, CQString("V1"), CQString("x"));
    EXPECT_EQ(v->gib_mutternetz(), mutter);
    EXPECT_EQ(v->schluessel.netz_nr, QString("V1"));
    EXPECT_TRUE(ist_virtuelles_netz_vorhanden(*mutter, CQString("V1")));
    EXPECT_FALSE(ist_virtuelles_netz_vorhanden(*mutter, CQString("V2")));
}

// ---- index rebuild ----

TEST_F(SammlungTest, AktualisiereFelderBautDieIndizesNeu)
{
    auto a = geladen(schluessel(1, "1", "A", 2020), 1);
    auto b = geladen(schluessel(1, "1", "B", 2021), 1);
    auto v = std::make_shared<CGGDatensatzVirtuell>(a->schluessel, CQString("V1"), CQString(""));
    gib_netzliste().push_back(v);
    // This virtual network has no mother. The rebuild must pass over it: its year 2019 and its key
    // enter neither the years nor an index, and no error is raised.
    auto ohne_mutter = std::make_shared<CGGDatensatzVirtuell>();
    ohne_mutter->schluessel = schluessel(1, "1", "X", 2019);
    gib_netzliste().push_back(ohne_mutter);

    CGGDatensaetze::aktualisiere_felder();
    EXPECT_EQ(gib_jahre(), std::set<uint32_t>({2020, 2021}));
    // The result follows the order of the keys and not that of the list: b was loaded second but
    // comes first.
    EXPECT_EQ(gib_alle_netze(), CVollnetzVektor({b, a}));
    ASSERT_EQ(gib_virtnetz_index().size(), 1u);
    EXPECT_EQ(gib_virtuelles_netz(a->schluessel, CQString("V1")), v);
}

// The rebuild follows the list: the first A is indexed, the second A throws, and C is not reached.
// The list itself keeps its three records.
TEST_F(SammlungTest, AktualisiereFelderMeldetDoppelteSchluessel)
{
    auto a = geladen(schluessel(1, "1", "A", 2020), 1);
    geladen(schluessel(1, "1", "A", 2020), 1);
    auto c = geladen(schluessel(1, "1", "C", 2020), 1);
    const CQFehler f = fehler_von([] { CGGDatensaetze::aktualisiere_felder(); });
    EXPECT_EQ(f.gib_methode(), QString("aktualisiere_felder"));
    EXPECT_TRUE(f.gib_text().endsWith(" A ist bereits vorhanden !")) << f.gib_text().toStdString();
    // What came before stays indexed, the rest is not.
    EXPECT_EQ(gib_alle_netze(), CVollnetzVektor({a}));
    EXPECT_EQ(gib_anzahl_netze(), 3u);
    (void)c;
}

// For virtual networks the pair of mother key and own number must be unique; here A with V occurs
// twice.
TEST_F(SammlungTest, AktualisiereFelderMeldetDoppelteVirtuelleNetze)
{
    auto a = geladen(schluessel(1, "1", "A", 2020), 1);
    gib_netzliste().push_back(std::make_shared<CGGDatensatzVirtuell>(a->schluessel, CQString("V"), CQString("")));
    gib_netzliste().push_back(std::make_shared<CGGDatensatzVirtuell>(a->schluessel, CQString("V"), CQString("")));
    const CQFehler f = fehler_von([] { CGGDatensaetze::aktualisiere_felder(); });
    EXPECT_TRUE(f.gib_text().startsWith("virtuelles Netz 2020 1 ")) << f.gib_text().toStdString();
}

TEST_F(SammlungTest, SchluesselwechselBautDieIndizesNeu)
{
    const auto n = CGGDatensaetze::neuesNetz(schluessel(1, "1", "A", 2021));
    const CSchluessel neu = schluessel(1, "1", "B", 2021);
    n->setze_schluessel(neu);
    EXPECT_EQ(gib_netz_index().count(schluessel(1, "1", "A", 2021)), 0u);
    EXPECT_EQ(gib_netz_index().at(neu), n);
}

// ---- removal ----

TEST_F(SammlungTest, ZerstoerungLaesstSchluesselgleicheNetzeStehen)
{
    const CSchluessel k = schluessel(1, "10001", "00001", 2021);
    const auto registriert = CGGDatensaetze::neuesNetz(k);
    const auto v = CGGDatensaetze::neuesVirtNetz(k, CQString("V1"), CQString(""));
    {
        // Records built from a server answer or for an export share the key.
        auto fremd = std::make_shared<CGGDatensatz>(*registriert);
        auto fremd_virtuell = std::make_shared<CGGDatensatzVirtuell>(*v);
        CGGDatensatz auf_dem_stapel;
        auf_dem_stapel.schluessel = k;
    }
    // The three records with equal keys are destroyed by now. Their destructors must not remove
    // entries by key, or the registered networks would vanish.
    EXPECT_TRUE(in_liste(registriert));
    EXPECT_TRUE(in_liste(v));
    EXPECT_EQ(gib_netz_index().at(k), registriert);
    EXPECT_EQ(gib_virtuelles_netz(k, CQString("V1")), v);
    EXPECT_EQ(gib_anzahl_netze(), 2u);
}

TEST_F(SammlungTest, EntfernenNimmtNurDieEigenenEintraege)
{
    const CSchluessel k = schluessel(1, "1", "A", 2021);
    const auto real = CGGDatensaetze::neuesNetz(k);
    const auto v = CGGDatensaetze::neuesVirtNetz(k, CQString("V1"), CQString(""));
    // An unindexed duplicate of the key leaves the indexed network alone.
    auto doppelt = geladen(k, 1);
    // Removal goes by record, not by key: doppelt leaves the list, and real stays indexed under
    // the key they share.
    CGGDatensaetze::entferne_netz(doppelt);
    EXPECT_FALSE(in_liste(doppelt));
    EXPECT_EQ(gib_netz_index().at(k), real);

    CGGDatensaetze::entferne_netz(v);
    EXPECT_FALSE(in_liste(v));
    EXPECT_TRUE(gib_virtnetz_index().empty());
    EXPECT_EQ(gib_netz_index().size(), 1u);

    const auto v2 = CGGDatensaetze::neuesVirtNetz(k, CQString("V2"), CQString(""));
    // Removing the mother does not remove its virtual networks; V2 stays in the list and in its
    // index.
    CGGDatensaetze::entferne_netz(real);
    EXPECT_TRUE(gib_netz_index().empty());
    EXPECT_EQ(gib_virtuelles_netz(k, CQString("V2")), v2);
    EXPECT_EQ(gib_anzahl_netze(), 1u);
    // The year stays.
    EXPECT_EQ(gib_jahre(), std::set<uint32_t>({2021}));
}

TEST_F(SammlungTest, EntferntesNetzAendertBeimZerstoerenNichts)
{
    const CSchluessel k = schluessel(1, "1", "A", 2021);
    auto weg = CGGDatensaetze::neuesNetz(k);
    CGGDatensaetze::entferne_netz(weg);
    // After the removal the key is free, so it can be used again without a duplicate error.
    const auto neu = CGGDatensaetze::neuesNetz(k);
    // This releases the removed record after its key went to neu; its end must not deregister the
    // newcomer.
    weg.reset();
    EXPECT_TRUE(in_liste(neu));
    EXPECT_EQ(gib_netz_index().at(k), neu);
}

TEST_F(SammlungTest, LeereNetzeGibtDieDatensaetzeErstZumSchlussFrei)
{
    const auto gehalten = CGGDatensaetze::neuesNetz(schluessel(1, "1", "A", 2021));
    CGGDatensaetze::neuesNetz(schluessel(1, "1", "B", 2021));
    CGGDatensaetze::neuesVirtNetz(gehalten->schluessel, CQString("V"), CQString(""));
    // The store is emptied, but shared ownership keeps the record in gehalten valid, so its key
    // can still be read afterwards.
    leere_netze();
    EXPECT_FALSE(hat_netze());
    EXPECT_FALSE(hat_netz_index());
    EXPECT_TRUE(gib_virtnetz_index().empty());
    EXPECT_EQ(gib_letztes_jahr(), 0u);
    EXPECT_EQ(gehalten->schluessel.netz_nr, QString("A"));
}
