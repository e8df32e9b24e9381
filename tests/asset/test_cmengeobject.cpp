/*
 * Runs CMengeObject through its whole life in a real table: keys are built, records are created,
 * read by key or by id, changed, deleted and queried. The fixture sets up a CMengeTestDatenbank of
 * the kind named by the test parameter, and its helpers build keys and store ready records. Tests
 * compare what the object reports with raw SQL results from the same table, so a wrong write
 * cannot hide behind a matching wrong read. The row counts they expect include only their own
 * records, which means a test must start with an empty table. The last two tests work without the
 * fixture's database.
 */
#include "asset/cmengeobject.h"
#include "foundation/einstellungen/anmeldung.h"
#include "tests/asset/menge_testdatenbank.h"

#include <gtest/gtest.h>

using orvesta::test::CMengeTestDatenbank;
using orvesta::test::kopiere_support_datei;

namespace {

class MengeObjekt : public ::testing::TestWithParam<CMengeTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        // The macro introduces the name zugang, which nothing here reads; the cast to void only
        // keeps the compiler from warning about it.
        if (GetParam() == CMengeTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        // A fatal assertion in SetUp keeps the test body from running, so the bodies can use fdb
        // without checking it.
        ASSERT_TRUE(kopiere_support_datei(QStringLiteral("schaden_mengengeruest.inf")));
        fdb = std::make_unique<CMengeTestDatenbank>(GetParam());
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }

    // Builds a full key except for ftyp2, which is fixed at 0. The voltage group arrives as a
    // plain int and is cast unchecked.
    static CBasisMengeKey schluessel(const char* evu, uint32_t jahr, int spg, uint32_t klasse, uint32_t unter,
                                     uint32_t typ1, uint32_t bjahr)
    {
        CBasisMengeKey k;
        k.fnetzschluessel.evunummer = CQString(evu);
        k.fnetzschluessel.jahr = jahr;
        k.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(spg);
        k.fclass = klasse;
        k.fsubclass = unter;
        k.ftyp1 = typ1;
        k.ftyp2 = 0;
        k.fbjahr = bjahr;
        return k;
    }

    // A stored record of the kind; the count or the value as the kind has it.
    int speichere(const CBasisMengeKey& k, double wert, const char* anwender = "tester")
    {
        CMengeObject o;
        o.setze_schluessel(k);
        // The two flags tested next depend on the kind, so key and labels have to be set before
        // they are read. A count loses its decimals in the cast: 2.5 would be stored as 2.
        o.setze_beschriftungen();
        if (o.fmit_anzahl) o.setze_anzahl(static_cast<uint32_t>(wert));
        if (o.fmit_dwert) o.setze_dwert(wert);
        o.setze_ersteller(CQString(anwender));
        o.setze_aktuellanwender(CQString(anwender));
        // ASSERT_TRUE cannot stand in a function that returns a value. After a failed create the
        // test therefore goes on with whatever id the object has.
        EXPECT_TRUE(o.db_create(true)) << o.gib_fehlertext().toStdString();
        return o.gib_id();
    }

    std::unique_ptr<CMengeTestDatenbank> fdb;
};

}  // namespace

TEST_P(MengeObjekt, AnlegenLesenAendernLoeschen)
{
    // A kind with a second count: it goes into the value column whole.
    CMengeObject o;
    // The apostrophes in operator and user would end an SQL string literal early if they reached
    // the statement unescaped.
    o.setze_schluessel(schluessel("O'Neil", 2020, 2, 1, 1, 2, 1975));
    o.setze_beschriftungen();
    o.setze_anzahl(3);
    o.setze_anzahl1(2);
    o.setze_ersteller(CQString("d'Artagnan"));
    o.setze_aktuellanwender(CQString("d'Artagnan"));
    ASSERT_TRUE(o.db_create(true)) << o.gib_fehlertext().toStdString();
    ASSERT_GT(o.gib_id(), 0);

    CMengeObject gelesen;
    // This object shares nothing with the first but the key, so the matching id shows that the
    // lookup by key found the stored row.
    gelesen.setze_schluessel(schluessel("O'Neil", 2020, 2, 1, 1, 2, 1975));
    ASSERT_TRUE(gelesen.db_lese()) << gelesen.gib_fehlertext().toStdString();
    EXPECT_EQ(gelesen.gib_id(), o.gib_id());
    EXPECT_EQ(gelesen.gib_anzahl(), 3u);
    EXPECT_EQ(gelesen.gib_anzahl1(), 2u);
    // The second count occupies the value column, yet gib_dwert gives 99999999, the same number
    // the count shows for a record stored with only a value.
    EXPECT_EQ(gelesen.gib_dwert(), 99999999.0);
    EXPECT_EQ(gelesen.fschluessel.fnetzschluessel.evunummer.toStdString(), "O'Neil");
    const auto zeilen = fdb->zeilen(QStringLiteral("SELECT ersteller, aktuellanwender FROM %1").arg(fdb->tabelle()));
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0], (QStringList{"d'Artagnan", "d'Artagnan"}));

    gelesen.setze_anzahl(7);
    ASSERT_TRUE(gelesen.db_update());
    // A third object reads by id, so the 7 has to come from the table and not from the object that
    // was changed.
    CMengeObject per_id;
    ASSERT_TRUE(per_id.db_lese(static_cast<unsigned>(o.gib_id())));
    EXPECT_EQ(per_id.gib_anzahl(), 7u);

    ASSERT_TRUE(per_id.db_loesche());
    CMengeObject weg;
    EXPECT_FALSE(weg.db_lese(static_cast<unsigned>(o.gib_id())));
    EXPECT_EQ(weg.gib_id(), -1);
}

TEST_P(MengeObjekt, WertMitAllenStellen)
{
    // Class 3 with subclass 1 takes the value and not the count. EXPECT_DOUBLE_EQ allows only a
    // few units in the last place, so a column rounding to two decimals would fail here.
    const int id = speichere(schluessel("1", 2020, 2, 3, 1, 1, 1990), 1234.5678);
    CMengeObject o;
    ASSERT_TRUE(o.db_lese(static_cast<unsigned>(id)));
    EXPECT_DOUBLE_EQ(o.gib_dwert(), 1234.5678);
    EXPECT_EQ(o.gib_anzahl(), 99999999u);
}

TEST_P(MengeObjekt, LesenNachSchluesselOhneUnterklasseUndBaujahr)
{
    speichere(schluessel("1", 2020, 2, 3, 1, 1, 1990), 5.0);
    // Subclass and type are 0 and the build year is not required, yet the stored record is found.
    // The read then fills in the real build year 1990.
    CBasisMengeKey k = schluessel("1", 2020, 2, 3, 0, 0, 99999999);
    k.fpflicht_bjahr = false;
    CMengeObject o;
    o.setze_schluessel(k);
    ASSERT_TRUE(o.db_lese());
    EXPECT_EQ(o.fschluessel.fbjahr, 1990u);
    EXPECT_DOUBLE_EQ(o.gib_dwert(), 5.0);
}

TEST_P(MengeObjekt, UnvollstaendigUndUngelesen)
{
    CMengeObject o;
    // An empty operator number alone makes the key incomplete; read and create both refuse it with
    // the same text.
    o.setze_schluessel(schluessel("", 2020, 2, 3, 1, 1, 1990));
    EXPECT_FALSE(o.db_lese());
    EXPECT_EQ(o.gib_fehlertext().toStdString(), "Objektschlüssel unvollständig !");
    EXPECT_FALSE(o.db_create(true));
    EXPECT_EQ(o.gib_fehlertext().toStdString(), "Objektschlüssel unvollständig !");
    CMengeObject neu;
    EXPECT_FALSE(neu.db_update());
    EXPECT_EQ(neu.gib_fehlertext().toStdString(), "Das Objekt wurde nicht aus der Datenbank gelesen !");
    // A stored record without quantities: nothing to write, success.
    const int id = speichere(schluessel("1", 2020, 2, 3, 1, 1, 1990), 5.0);
    CMengeObject leer;
    // Setting the id is enough to count as read from the database, which is what the update of neu
    // above lacked.
    leer.setze_id(id);
    EXPECT_TRUE(leer.db_update());
}

TEST_P(MengeObjekt, KopieIstNeu)
{
    const int id = speichere(schluessel("1", 2020, 2, 2, 5, 1, 1990), 4.0);
    CMengeObject o;
    ASSERT_TRUE(o.db_lese(static_cast<unsigned>(id)));
    // The copy constructor takes over the quantities but not the id. Creating the copy adds a
    // second row under the same key, so equal keys do not collide in the table.
    CMengeObject kopie(o);
    EXPECT_EQ(kopie.gib_id(), -1);
    EXPECT_EQ(kopie.gib_anzahl(), 4u);
    ASSERT_TRUE(kopie.db_create(true));
    EXPECT_NE(kopie.gib_id(), id);
    EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT id FROM %1").arg(fdb->tabelle())).size(), 2u);
}

TEST_P(MengeObjekt, LoescheEvuJahrOderAlle)
{
    speichere(schluessel("A", 2019, 2, 3, 1, 1, 1990), 1);
    speichere(schluessel("A", 2020, 2, 3, 1, 1, 1990), 1);
    speichere(schluessel("A'B", 2020, 2, 3, 1, 1, 1990), 1);
    CMengeObject o;
    // Removes only A in 2020, leaving A in 2019 and A'B. Year 0 then stands for every year of the
    // operator, and an operator without records still counts as success. The match is on the whole
    // number, so deleting A spares A'B.
    ASSERT_TRUE(o.db_loesche_evu(CQString("A"), 2020));
    EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT id FROM %1").arg(fdb->tabelle())).size(), 2u);
    ASSERT_TRUE(o.db_loesche_evu(CQString("A"), 0));
    ASSERT_TRUE(o.db_loesche_evu(CQString("niemand"), 0));
    const auto rest = fdb->zeilen(QStringLiteral("SELECT evunr FROM %1").arg(fdb->tabelle()));
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0][0].toStdString(), "A'B");
}

TEST_P(MengeObjekt, AendernNurMitRecht)
{
    const int id = speichere(schluessel("A", 2020, 2, 3, 1, 1, 1990), 1);
    // Switched on only after the record is stored, because with it db_create is refused too.
    // Reading stays allowed.
    setze_mit_benutzerverwaltung(true);
    CMengeObject o;
    ASSERT_TRUE(o.db_lese(static_cast<unsigned>(id)));
    o.setze_dwert(9);
    EXPECT_FALSE(o.db_update());
    EXPECT_FALSE(o.db_loesche());
    EXPECT_FALSE(o.db_loesche_evu(CQString("A"), 0));
    CMengeObject neu;
    neu.setze_schluessel(schluessel("A", 2020, 2, 3, 1, 1, 1991));
    EXPECT_FALSE(neu.db_create(true));
    EXPECT_EQ(neu.gib_fehlertext().toStdString(), "Keine Berechtigung zum Ändern des Mengengerüstes !");
    setze_mit_benutzerverwaltung(false);
    const auto zeilen = fdb->zeilen(QStringLiteral("SELECT dwert FROM %1").arg(fdb->tabelle()));
    ASSERT_EQ(zeilen.size(), 1u);
    // The 9 was set in the object only; the refused update left the stored 1 untouched.
    EXPECT_EQ(zeilen[0][0].toDouble(), 1.0);
}

TEST_P(MengeObjekt, Abfragen)
{
    speichere(schluessel("B", 2020, 2, 3, 1, 1, 1990), 2.5);
    speichere(schluessel("B", 2020, 2, 3, 1, 1, 1980), 1.5);
    speichere(schluessel("B", 2020, 2, 3, 1, 1, 1970), 0.0);
    speichere(schluessel("A'X", 2020, 2, 1, 2, 1, 1985), 3);
    speichere(schluessel("A'X", 2018, 2, 1, 2, 1, 1985), 3);

    CMengeObject o;
    // With false as the last argument the result does not follow the year and key passed in. A
    // full key gives nothing here, while further down year 0 and an empty key give the two values
    // again.
    EXPECT_TRUE(o.db_gib_werte(2020, schluessel("B", 2020, 2, 3, 1, 1, 0), false).empty());
    o.setze_schluessel(schluessel("B", 2020, 2, 3, 1, 1, 0));
    o.setze_beschriftungen();
    const auto werte = o.db_gib_werte(2020, schluessel("B", 2020, 2, 3, 1, 1, 0), true);
    // The 1970 record has the value 0.0 and is left out, though it does count for the smallest
    // build year below.
    EXPECT_EQ(werte, (std::map<uint32_t, double>{{1980, 1.5}, {1990, 2.5}}));
    EXPECT_EQ(o.db_gib_werte(0, CBasisMengeKey(), false), werte);

    o.setze_schluessel(schluessel("B", 2020, 2, 3, 1, 1, 0));
    o.setze_beschriftungen();
    EXPECT_EQ(o.gib_minimales_baujahr(2020, schluessel("B", 2020, 2, 3, 1, 1, 0)), 1970);
    // The year argument decides, not the year inside the key: 2021 finds nothing although the key
    // says 2020.
    EXPECT_EQ(o.gib_minimales_baujahr(2021, schluessel("B", 2020, 2, 3, 1, 1, 0)), -1);

    EXPECT_EQ(o.db_gib_erfassungsjahre(), (std::set<int32_t>{2018, 2020}));
    EXPECT_EQ(o.gib_erfassungsjahre(nullptr, nullptr, CQString("A'X"), nullptr), (std::set<int32_t>{2018, 2020}));
    EXPECT_EQ(o.db_gib_evus(2020), (std::set<CQString>{CQString("A'X"), CQString("B")}));
    // The 2018 record of A'X has the same kind but another year, so one entry remains.
    const std::set<CBasisMengeKey> arten = o.gib_objekte(CQString("A'X"), 2020);
    ASSERT_EQ(arten.size(), 1u);
    EXPECT_EQ(arten.begin()->fclass, 1u);
    EXPECT_EQ(arten.begin()->fsubclass, 2u);
    EXPECT_EQ(arten.begin()->fnetzschluessel.evunummer.toStdString(), "A'X");
    EXPECT_EQ(arten.begin()->fnetzschluessel.jahr, 2020u);
}

TEST_P(MengeObjekt, FehlendeTabelle)
{
    // The connection stays open while each statement on the table fails; the queries then answer
    // with an empty set or -1 and leave an error text.
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE %1").arg(fdb->tabelle())));
    CMengeObject o;
    EXPECT_TRUE(o.db_gib_erfassungsjahre().empty());
    EXPECT_EQ(o.gib_fehlertext().toStdString(), "Fehler beim Zugriff auf Mengengerüst !");
    EXPECT_EQ(o.gib_minimales_baujahr(2020, CBasisMengeKey()), -1);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, MengeObjekt,
                         ::testing::Values(CMengeTestDatenbank::SQLite, CMengeTestDatenbank::MariaDB),
                         orvesta::test::menge_art_name);

TEST(MengeObjektOhneDatenbank, MeldetFehlendeDatenbank)
{
    setze_schadensdatenbank(nullptr);
    CMengeObject o;
    EXPECT_FALSE(o.db_lese_letzten());
    EXPECT_EQ(o.gib_fehlertext().toStdString(), "Datenbank nicht initialisiert !");
    EXPECT_TRUE(o.db_gib_erfassungsjahre().empty());
}

TEST(MengeObjektOhneDatenbank, KennungenDerMengentabelle)
{
    // The lookup is not one to one: two names give 10, so a number cannot be turned back into a
    // single name.
    EXPECT_EQ(gib_enum_menge(CQString("e_smenge_d_dwert")), 10u);
    EXPECT_EQ(gib_enum_menge(CQString("e_t_mengengeruest")), 10u);
    EXPECT_EQ(gib_enum_menge(CQString("e_smenge_i_netzid")), 25u);
    EXPECT_EQ(gib_enum_menge(CQString("e_smenge_I_id")), 99999999u);
}
