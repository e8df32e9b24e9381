// The electricity rights page: the networks of the loaded records, their
// keys and operator names, and the two checks on virtual networks.
#include "zevav/app/cnetzrechte.h"

#include "tests/support/formpruefung.h"
#include "tests/users/rechteseite/rechteseite_testhilfen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/netzliste.h"
#include "zevav/app/netzrechte_registrierung.h"
#include "zevav/db/stoerungsliste_dienste.h"
#include "foundation/gui/cbasisrechte.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QDir>

#include <map>

using namespace rstest;

namespace {

// Rights of (network, group) as the server would answer them.
class CNetzAnfragen : public CRechteAnfragen {
public:
    // A pair missing from the map yields ACL_KEIN, but the call still returns true. "No right" is
    // therefore a valid answer here and not a failed query, which the other four overrides report
    // with false.
    bool gib_netz_recht(int32_t netz, int32_t gruppe, int32_t& recht) override
    {
        // Counted before the lookup, so a test can tell a check that decided by itself from one
        // that had to ask.
        ++fragen;
        const auto it = rechte.find({netz, gruppe});
        recht = it != rechte.end() ? it->second : ACL_KEIN;
        return true;
    }
    bool bdarf_lesen(int32_t, bool&) override { return false; }
    bool bdarf_nschreiben(int32_t, bool&) override { return false; }
    bool bdarf_sschreiben(int32_t, bool&) override { return false; }
    bool aclright_ngruppe_vorhanden(int32_t, int32_t&) override { return false; }
    // Keyed by (network id, group id). Tests fill it through fanfragen, the same object that SetUp
    // hands to the code under test, so a change takes effect with the next query.
    std::map<std::pair<int, int>, int> rechte;
    int fragen = 0;
};

// Calls with equal arguments give equal keys, which the tests use to build duplicates. The
// defaults suit tests in which voltage group and year play no part.
CSchluessel schluessel(const char* evu, const char* nummer, int spgruppe = 2, uint32_t jahr = 2024)
{
    CSchluessel k;
    k.jahr = jahr;
    k.evunummer = CQString(evu);
    k.netz_nr = CQString(nummer);
    k.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
    return k;
}

// The network list and the caller share ownership. Clearing the list removes the network from the
// loaded records, but a caller that kept the returned pointer still holds a live object.
std::shared_ptr<CGGDatensatz> netz(int id, const CSchluessel& k)
{
    auto n = std::make_shared<CGGDatensatz>();
    *n->gib_schluessel() = k;
    n->setze_iddatenbank(id);
    gib_netzliste().push_back(n);
    return n;
}

// Takes over the mother's whole key and replaces only the number. With mother E1/N1 and number
// "N1" the virtual network ends up with exactly the mother's key. The mother is not added to the
// network list here; that is left to the caller.
std::shared_ptr<CGGDatensatzVirtuell> virtuell(int id, const std::shared_ptr<CGGDatensatz>& mutter,
                                               const char* nummer)
{
    auto v = std::make_shared<CGGDatensatzVirtuell>();
    CSchluessel k = mutter->gib_schluessel_wert();
    k.netz_nr = CQString(nummer);
    *v->gib_schluessel() = k;
    v->setze_iddatenbank(id);
    v->setze_mutternetz(mutter);
    gib_netzliste().push_back(v);
    return v;
}

class NetzRechte : public ::testing::Test {
protected:
    // The network list is reached through a free function and shared between tests, so each test
    // starts by emptying it. The map of rights needs no clearing because the query object is new
    // each time.
    void SetUp() override
    {
        fumgebung = std::make_unique<CUmgebung>();
        fanfragen = std::make_shared<CNetzAnfragen>();
        setze_rechte_anfragen(fanfragen);
        gib_netzliste().clear();
    }
    void TearDown() override
    {
        // The key list outlives a single page as well, so it is emptied along with the networks;
        // otherwise keys of one test would show up in the next.
        loesche_netzschluessel_liste();
        gib_netzliste().clear();
        fumgebung.reset();
    }
    // Each call builds a new page and destroys the previous one, so a reference from an earlier
    // call must not be used afterwards. The fixture owns the page, which lets a test end its life
    // early with fseite.reset().
    CNetzRechte& seite()
    {
        fseite = std::make_unique<CNetzRechte>(nullptr, CQString("netze"), true);
        return *fseite;
    }

    // Declared first, hence constructed before the other members and destroyed after them, the
    // page included.
    orvesta::test::TempArbeitsverzeichnis fverz;
    std::unique_ptr<CUmgebung> fumgebung;
    std::shared_ptr<CNetzAnfragen> fanfragen;
    // Collects title and text of the message boxes, so a refusal can be checked by its wording and
    // the number of boxes counted.
    CBoxAntworten fantworten;
    std::unique_ptr<CNetzRechte> fseite;
};

// The key list is a stored snapshot: true rebuilds it from the network list, false returns what
// the last build left.
TEST_F(NetzRechte, SchluessellisteNurAusEchtenNetzen)
{
    CNetzRechte& s = seite();
    auto m = netz(1, schluessel("E1", "N1"));
    EXPECT_EQ(s.gib_netzschluessel_liste(true).size(), 1);
    gib_netzliste().clear();
    // This mother stays out of the network list on purpose. Id 9 is therefore unknown to
    // existiert_netz, while the virtual network 2, which is in the list, counts as existing
    // although it contributes no key.
    auto mutter = std::make_shared<CGGDatensatz>();
    mutter->setze_iddatenbank(9);
    virtuell(2, mutter, "V1");
    virtuell(3, mutter, "V2");
    // Without rebuild the old keys stay; the rebuild finds only virtual ones.
    EXPECT_EQ(s.gib_netzschluessel_liste(false).size(), 1);
    EXPECT_TRUE(s.gib_netzschluessel_liste(true).isEmpty());
    EXPECT_TRUE(s.existiert_netz(2));
    EXPECT_FALSE(s.existiert_netz(9));
}

// The fault-list load refreshes the keys of the rights page the
// administration shows; without such a page the key list stays as it is.
TEST_F(NetzRechte, StoerungslisteAktualisiertDieSchluesselDerRechteseite)
{
    // The registered services are static state of CImport, so a copy is kept and put back at the
    // end of the test.
    const CImport::SStoerungslisteDienste vorher = CImport::gib_stoerungsliste_dienste();
    registriere_netzschluessel_aktualisierung();
    const auto& aktualisiere = CImport::gib_stoerungsliste_dienste().aktualisiere_netzschluessel;
    ASSERT_TRUE(static_cast<bool>(aktualisiere));
    CNetzRechte& s = seite();
    auto n1 = netz(1, schluessel("E1", "N1"));
    // Network 1 is already loaded at this point, so the list staying empty after the call can only
    // come from the missing page.
    CBasisRechte::setze_aktuelle_rechteseite(nullptr);
    aktualisiere();
    EXPECT_TRUE(s.gib_netzschluessel_liste(false).isEmpty());
    CBasisRechte::setze_aktuelle_rechteseite(&s);
    aktualisiere();
    EXPECT_EQ(s.gib_netzschluessel_liste(false).size(), 1);
    // Differs from the first network only in its number. The count going from 1 to 2 shows that
    // each call rebuilds the list and does not keep the first result.
    auto n2 = netz(2, schluessel("E1", "N2"));
    aktualisiere();
    EXPECT_EQ(s.gib_netzschluessel_liste(false).size(), 2);
    // A page that is gone is no longer asked.
    fseite.reset();
    // Nothing in the test resets the pointer by hand, so the page's own destruction has to clear
    // it. Otherwise the call below would reach a destroyed object.
    EXPECT_EQ(CBasisRechte::gib_aktuelle_rechteseite(), nullptr);
    aktualisiere();
    CImport::setze_stoerungsliste_dienste(vorher);
}

TEST_F(NetzRechte, SchluesselNamenUndIds)
{
    CNetzRechte& s = seite();
    auto erstes = netz(5, schluessel("E1", "N1", 3, 2023));
    // Same key as network 5 but another id. The key list keeps both, giving size 2, while the
    // virtual network 7 with the same key again is left out.
    auto zweites = netz(6, schluessel("E1", "N1", 3, 2023));
    virtuell(7, erstes, "N1");
    const QList<const CBasisSchluessel*> liste = s.gib_netzschluessel_liste(true);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(gib_schluessel_xu(*liste[0]), 3);
    EXPECT_EQ(gib_schluessel_evu(*liste[0]), CQString("E1"));
    EXPECT_EQ(gib_schluessel_nummer(*liste[0]), CQString("N1"));
    EXPECT_EQ(gib_schluessel_jahr(*liste[0]), 2023);

    // The first of two equal keys; virtual networks are not looked at.
    EXPECT_EQ(s.gib_netz_id(2023, CQString("E1"), 3, CQString("N1")), 5);
    // The operator number is compared with regard to case, and the year must match too; without a
    // match the result is -1.
    EXPECT_EQ(s.gib_netz_id(2023, CQString("e1"), 3, CQString("N1")), -1);
    EXPECT_EQ(s.gib_netz_id(2024, CQString("E1"), 3, CQString("N1")), -1);

    CBasisSchluessel k;
    // Lookup by id does reach virtual networks: 7 has the year 2023 from its mother's key.
    s.gib_netzschluessel(k, 7);
    EXPECT_EQ(gib_schluessel_jahr(k), 2023);
    // k still holds the key of network 7, so this also shows that an unknown id overwrites the old
    // values with the empty key.
    s.gib_netzschluessel(k, 42);
    EXPECT_EQ(k.gib_nummer(), 99999999);
    EXPECT_TRUE(k.gib_text().isEmpty());
    EXPECT_TRUE(k.gib_text2().isEmpty());
    EXPECT_EQ(k.gib_wert(), 0);

    // No catalogue: the operator number.
    CQString name;
    EXPECT_EQ(s.gib_netzbetreibername(name, 6), CQString("E1"));
    EXPECT_TRUE(s.gib_netzbetreibername(name, 42).isEmpty());
    EXPECT_FALSE(s.existiert_netz(42));
}

TEST_F(NetzRechte, AnlegenAufVirtuellemNetzGibtMutterEinRecht)
{
    // The last case writes a row to ux_rechte, so this test needs a real database.
    ASSERT_TRUE(fumgebung->baue_db(orvesta::test::CBVTestDatenbank::SQLite)) << fumgebung->fgrund;
    CNetzRechte& s = seite();
    auto mutter = netz(10, schluessel("E1", "N1"));
    virtuell(11, mutter, "V1");
    // A real network: nothing to do.
    EXPECT_TRUE(s.darf_recht_anlegen(10, 3));
    // A real network is accepted before any right is queried.
    EXPECT_EQ(fanfragen->fragen, 0);
    EXPECT_TRUE(fumgebung->zeilen(QStringLiteral("SELECT netz_id FROM ux_rechte")).isEmpty());

    // The mother has a right of the group already: nothing written.
    fanfragen->rechte[{10, 3}] = 2;
    // Network 11 is resolved to its mother 10, whose right 2 for group 3 is found, so no row is
    // needed.
    EXPECT_TRUE(s.darf_recht_anlegen(11, 3));
    EXPECT_TRUE(fumgebung->zeilen(QStringLiteral("SELECT netz_id FROM ux_rechte")).isEmpty());

    // It has none: a right of value 0 on the mother first.
    EXPECT_TRUE(s.darf_recht_anlegen(11, 4));
    // The single row names mother 10, not the virtual network 11, and also proves that the earlier
    // calls wrote nothing.
    EXPECT_EQ(fumgebung->zeilen(QStringLiteral("SELECT netz_id, gruppen_id FROM ux_rechte")),
              (QStringList{"10|4"}));
}

TEST_F(NetzRechte, AnlegenAbgelehntWennMutterrechtNichtGeschriebenWird)
{
    // No user-management database: the mother's right cannot be written.
    CNetzRechte& s = seite();
    auto mutter = netz(10, schluessel("E1", "N1"));
    virtuell(11, mutter, "V1");
    // The map is empty, so the mother counts as having no right and one would have to be written
    // first. That write fails and the refusal is passed on.
    EXPECT_FALSE(s.darf_recht_anlegen(11, 4));
    // An unknown id has no mother to provide for, so nothing is written and the answer is yes.
    EXPECT_TRUE(s.darf_recht_anlegen(99, 4));
}

TEST_F(NetzRechte, LoeschenBeiRechtenInVirtuellenNetzenVerweigert)
{
    CNetzRechte& s = seite();
    auto mutter = netz(10, schluessel("E1", "N1"));
    virtuell(11, mutter, "V1");
    virtuell(12, mutter, "V2");
    virtuell(13, mutter, "V3");
    fanfragen->rechte[{11, 3}] = 1;
    // A right of value 0 is still an assigned right, unlike ACL_KEIN. Networks 11 and 12 therefore
    // make the 2 in the message, while 13 has a right for group 4 only and is not counted.
    fanfragen->rechte[{12, 3}] = 0;
    fanfragen->rechte[{13, 4}] = 1;

    EXPECT_FALSE(s.darf_recht_loeschen(10, 3));
    ASSERT_EQ(fantworten.texte.size(), 1);
    EXPECT_EQ(fantworten.titel[0], QString::fromUtf8("Netzrechte löschen"));
    EXPECT_EQ(fantworten.texte[0],
              QString::fromUtf8("Netzrechte können nicht gelöscht werden, da noch 2 Recht(e) in virtuellen "
                                "Netzen zugeordnet !"));
    // A virtual network, a group without rights below, an unknown network.
    EXPECT_TRUE(s.darf_recht_loeschen(11, 3));
    EXPECT_TRUE(s.darf_recht_loeschen(10, 5));
    EXPECT_TRUE(s.darf_recht_loeschen(99, 3));
    // Still the one box from the refusal: permitted deletions show no message.
    EXPECT_EQ(fantworten.texte.size(), 1);
}

TEST_F(NetzRechte, KopierenOhneBenutzerverwaltungOderDatenbank)
{
    CGGDatensatz von;
    von.setze_iddatenbank(1);
    CGGDatensatz nach;
    nach.setze_iddatenbank(2);
    const bool vorher = mit_datenbank();
    // Pairs of (user management, database). With either one off there are no rights to copy, and
    // that counts as success.
    const std::vector<std::pair<bool, bool>> faelle{{false, true}, {true, false}, {false, false}};
    for (const auto& [bv, db] : faelle) {
        setze_mit_benutzerverwaltung(bv);
        setze_mit_datenbank(db);
        EXPECT_TRUE(kopiere_netzrechte(von, nach)) << bv << db;
    }
    // Both on, but no database to copy in.
    setze_mit_benutzerverwaltung(true);
    setze_mit_datenbank(true);
    // Both switches let the call get past the early exit, and it then fails because this test
    // never builds a database.
    EXPECT_FALSE(kopiere_netzrechte(von, nach));
    setze_mit_datenbank(vorher);
}

TEST_F(NetzRechte, FormularTexteUndBild)
{
    netz(10, schluessel("E1", "N1"));
    CNetzRechte& s = seite();
    EXPECT_EQ(s.objectName(), QStringLiteral("netze"));
    s.aktualisiere();
    orvesta::test::pruefe_texte_passen(&s);
    s.resize(760, 420);
    // Saving does not create missing folders, so the target folder has to exist first; mkpath also
    // succeeds when it is already there.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(s.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/verwaltung_netzrechte.png")));
}

}  // namespace
