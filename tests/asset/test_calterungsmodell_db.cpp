// Ageing models stored and read back on SQLite and MariaDB.
#include "asset/asset_bezeichner.h"
#include "asset/calterungsmodell.h"
#include "tests/asset/asset_testdatenbank.h"

#include <gtest/gtest.h>

#include <vector>

using orvesta::test::CAssetTestDatenbank;

namespace {

// One point of a curve as the tests write it. The limits are left out because erzeuge derives them
// from the rate.
struct SPunkt {
    uint32_t alter;
    double rate;
};

// Builds a key that differs from the others only in what a test passes in: model type, network
// number, operator and subclass. The model type travels in sternpunkt, so schluessel(1, "p") and
// schluessel(2, "p") are the same key apart from that field.
CBasisMengeKey schluessel(int motyp, const char* nummer = "default", const char* evu = "", uint32_t unter = 1)
{
    CBasisMengeKey k;
    k.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
    k.fnetzschluessel.sternpunkt = static_cast<ESternpunkt>(motyp);
    k.fnetzschluessel.netz_nr = CQString(nummer);
    k.fnetzschluessel.evunummer = CQString(evu);
    k.fclass = 3;
    k.fsubclass = unter;
    k.ftyp1 = 4;
    k.ftyp2 = 0;
    // Makes the network number mandatory: with an empty nummer the key counts as incomplete and
    // reading by key is refused.
    k.fpflicht_netznr = true;
    return k;
}

class AlterungsModellDb : public ::testing::TestWithParam<CAssetTestDatenbank::EArt> {
protected:
    // The catalogue file is copied before the database object is built. A failed ASSERT here keeps
    // the test body from running, so the tests can use fdb without checking it.
    void SetUp() override
    {
        if (GetParam() == CAssetTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        ASSERT_TRUE(orvesta::test::kopiere_support_datei(QStringLiteral("schaden_mengengeruest.inf")));
        fdb = std::make_unique<CAssetTestDatenbank>(GetParam());
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }

    // Stores a model with its curve and returns the id it was given. The check is an EXPECT
    // because ASSERT may only be used in functions that return void; after a failed store the test
    // therefore goes on with whatever fid holds.
    int erzeuge(const CBasisMengeKey& k, const char* name, const std::vector<SPunkt>& punkte)
    {
        CAlterungsModell m(k);
        m.fname = CQString(name);
        m.fersteller = CQString("anna");
        m.faktuellanwender = CQString("bert");
        // The limits are half and twice the rate, so a rate of 0.2 is stored with 0.1 and 0.4. The
        // tests recognise the limits by these factors.
        for (const SPunkt& p : punkte) m.haenge_punkt_an(new CKurvenPunkt(p.alter, p.rate, p.rate / 2, p.rate * 2));
        // Links the points once, after the last one is appended and before the model is stored.
        // With an empty list the model is stored without a curve.
        m.verkette_punkte();
        EXPECT_TRUE(m.db_create(true)) << m.ffehlertext.toStdString();
        return m.fid;
    }

    // Reads the ages straight from the table and not through the model, so that a mistake in
    // reading a curve cannot hide one in writing it. The sorting makes the result comparable with
    // a fixed vector. The first arg call fills %1 to %3 in one pass, and the id then goes to %4.
    std::vector<uint32_t> alter_gespeichert(int id) const
    {
        std::vector<uint32_t> a;
        for (const QStringList& z :
             fdb->zeilen(QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4 ORDER BY %1")
                             .arg(fdb->spalte(e_t_alterkurven, e_ak_i_alter), fdb->tabelle(e_t_alterkurven),
                                  fdb->spalte(e_t_alterkurven, e_ak_g_id))
                             .arg(id)))
            a.push_back(z.at(0).toUInt());
        return a;
    }

    // Set in SetUp for the kind of database under test. GoogleTest builds a new fixture for each
    // test, so no test inherits this object from another.
    std::unique_ptr<CAssetTestDatenbank> fdb;
};

}  // namespace

TEST_P(AlterungsModellDb, AnlegenUndMitKurveLesen)
{
    // The quote and the semicolon in the name have to come back unchanged, which they do only if
    // the name reaches the statement as data and not as SQL text.
    const int id = erzeuge(schluessel(1, "7"), "O'Neil; DROP TABLE x", {{1, 0.1}, {2, 0.05}, {3, 0.05}, {4, 0.2}});
    ASSERT_GE(id, 1);
    CAlterungsModell m;
    ASSERT_TRUE(m.db_lese(id, true)) << m.ffehlertext.toStdString();
    EXPECT_EQ(m.fid, id);
    EXPECT_EQ(m.fname.toStdString(), "O'Neil; DROP TABLE x");
    EXPECT_EQ(m.fersteller.toStdString(), "anna");
    EXPECT_EQ(m.faktuellanwender.toStdString(), "bert");
    EXPECT_FALSE(m.ferstelldatum.ist_ungueltig());
    EXPECT_FALSE(m.faktuelldatum.ist_ungueltig());
    EXPECT_EQ(m.fschluessel.fnetzschluessel.netz_nr.toStdString(), "7");
    EXPECT_EQ(static_cast<int>(m.fschluessel.fnetzschluessel.sternpunkt), 1);
    EXPECT_EQ(static_cast<int>(m.fschluessel.fnetzschluessel.spgruppe), 2);
    EXPECT_EQ(m.fschluessel.fclass, 3u);
    EXPECT_EQ(m.fschluessel.fsubclass, 1u);
    EXPECT_EQ(m.fschluessel.ftyp1, 4u);
    // Type 2, not used by the kind, was stored as nothing and is 0 again.
    EXPECT_EQ(m.fschluessel.ftyp2, 0u);
    EXPECT_TRUE(m.fschluessel.ist_vollstaendig());
    ASSERT_EQ(m.gib_kurve().size(), 4);
    // The lowest rate, 0.05, occurs at ages 2 and 3; the earlier age is the best one.
    EXPECT_EQ(m.gib_bestes_alter(), 2);
    EXPECT_FALSE(m.ist_konstant());
    EXPECT_DOUBLE_EQ(m.gib_kurve().at(3)->rate, 0.2);
    EXPECT_DOUBLE_EQ(m.gib_kurve().at(3)->lim_unten, 0.1);
    EXPECT_DOUBLE_EQ(m.gib_kurve().at(3)->lim_oben, 0.4);
    // Read in ascending age and chained in that order.
    EXPECT_EQ(m.gib_kurve().at(0)->nachfolger, m.gib_kurve().at(1));
    EXPECT_EQ(m.gib_rate(2, 0), 0.05);
}

TEST_P(AlterungsModellDb, KonstanteKurveUndNegativeRate)
{
    const int konstant = erzeuge(schluessel(1, "k"), "k", {{0, 0.03}, {1, 0.03}, {2, 0.03}});
    const int negativ = erzeuge(schluessel(1, "n"), "n", {{0, 0.2}, {1, 0.1}});
    // The negative rate is put in by SQL, past the model, and hits both points of the curve
    // because the condition names only the id. Reading raises the rate to 0 but leaves the limits
    // alone: the upper limit of the first point is still 0.2 * 2 = 0.4.
    ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE %1 SET %2=-0.5 WHERE %3=%4")
                             .arg(fdb->tabelle(e_t_alterkurven), fdb->spalte(e_t_alterkurven, e_ak_d_rate),
                                  fdb->spalte(e_t_alterkurven, e_ak_g_id))
                             .arg(negativ)));
    CAlterungsModell m;
    ASSERT_TRUE(m.db_lese(konstant, true));
    EXPECT_TRUE(m.ist_konstant());
    // With equal rates at all ages the first age wins, here 0.
    EXPECT_EQ(m.gib_bestes_alter(), 0);
    ASSERT_TRUE(m.db_lese(negativ, true));
    // The same object held three points from the read before. Two, not five, shows that a read
    // replaces the curve.
    ASSERT_EQ(m.gib_kurve().size(), 2);
    EXPECT_EQ(m.gib_kurve().at(0)->rate, 0.0);
    EXPECT_DOUBLE_EQ(m.gib_kurve().at(0)->lim_oben, 0.4);
}

TEST_P(AlterungsModellDb, LesenNachSchluessel)
{
    CAlterungsModell unvollstaendig(schluessel(1, ""));
    EXPECT_FALSE(unvollstaendig.db_lese());
    EXPECT_EQ(unvollstaendig.ffehlertext.toStdString(), "Objektschlüssel unvollständig !");

    const int erst = erzeuge(schluessel(1, "a", "", 1), "erst", {});
    erzeuge(schluessel(1, "a", "", 2), "zweit", {});
    // Component 0 is left out of the condition: both rows match, the
    // first is read.
    CAlterungsModell alle(schluessel(1, "a", "", 0));
    ASSERT_TRUE(alle.db_lese());
    EXPECT_TRUE(alle.ffehlertext.isEmpty());
    EXPECT_EQ(alle.fid, erst);
    CAlterungsModell zweit(schluessel(1, "a", "", 2));
    ASSERT_TRUE(zweit.db_lese());
    EXPECT_EQ(zweit.fname.toStdString(), "zweit");
    // No row has model type 2. A miss returns false like an error does, but leaves the error text
    // empty and the id at -1, and that is how a caller tells the two apart.
    CAlterungsModell keins(schluessel(2, "a", "", 2));
    EXPECT_FALSE(keins.db_lese());
    EXPECT_TRUE(keins.ffehlertext.isEmpty());
    EXPECT_EQ(keins.fid, -1);
}

// The partner of a model is the row with the same key but model type 2. Reading with the id of the
// type 1 model loads that partner, not the model itself.
TEST_P(AlterungsModellDb, LetztesUndPartnerMitStoerung)
{
    const int ohne = erzeuge(schluessel(1, "p"), "ohne", {{1, 0.1}, {2, 0.2}});
    const int allein = erzeuge(schluessel(1, "q"), "allein", {{1, 0.1}});
    CAlterungsModell m;
    // So far "p" is stored with type 1 only, so there is nothing to load.
    EXPECT_FALSE(m.db_lese_mit_stoerung(ohne, true));
    // Three points against the two of "ohne": the size checked below shows whose curve was loaded.
    const int mit = erzeuge(schluessel(2, "p"), "mit", {{1, 0.3}, {2, 0.4}, {3, 0.5}});
    ASSERT_TRUE(m.db_lese_mit_stoerung(ohne, true)) << m.ffehlertext.toStdString();
    EXPECT_EQ(m.fid, mit);
    EXPECT_EQ(m.fname.toStdString(), "mit");
    EXPECT_EQ(m.gib_kurve().size(), 3);
    // "q" has no row of type 2, and the partner of "p" must not be taken for it.
    EXPECT_FALSE(m.lese_stoerungskurve(allein, true));

    CAlterungsModell letztes;
    // "mit" was stored last, after "ohne" and "allein". This read brings the model without its
    // curve.
    ASSERT_TRUE(letztes.db_lese_letztes());
    EXPECT_EQ(letztes.fid, mit);
    EXPECT_TRUE(letztes.gib_kurve().isEmpty());
}

TEST_P(AlterungsModellDb, DefaultModell)
{
    struct SFall {
        std::vector<std::pair<const char*, int>> zeilen;  // operator, model type
        int erwartet;                                     // index of the row, -1 none
    };
    // A default needs both model types for the same operator, and the id returned is that of the
    // type 1 row. Rows of the operator itself take precedence even when incomplete: in the second
    // case "EVU" has only type 1, and the complete pair without operator is not used instead. Rows
    // of another operator do not count.
    const SFall faelle[] = {
        {{{"", 1}, {"", 2}}, 0},
        {{{"", 1}, {"", 2}, {"EVU", 1}}, -1},
        {{{"", 1}}, -1},
        {{{"ANDERE", 1}, {"ANDERE", 2}}, -1},
        {{{"", 1}, {"", 2}, {"EVU", 1}, {"EVU", 2}}, 2},
    };
    int fall = 0;
    for (const SFall& f : faelle) {
        ASSERT_TRUE(fdb->sql(QStringLiteral("DELETE FROM %1").arg(fdb->tabelle(e_t_alterungsmodelle))));
        std::vector<int> ids;
        for (const auto& [evu, typ] : f.zeilen) ids.push_back(erzeuge(schluessel(typ, "default", evu), "d", {}));
        // The number "egal" is stored nowhere; the rows found are those with the number "default".
        CAlterungsModell m(schluessel(1, "egal", "EVU", 1));
        EXPECT_EQ(m.finde_default(), f.erwartet < 0 ? -1 : ids.at(static_cast<size_t>(f.erwartet))) << fall;
        ++fall;
    }
}

TEST_P(AlterungsModellDb, AendernLoeschenUndFehler)
{
    CAlterungsModell nie(schluessel(1, "x"));
    EXPECT_FALSE(nie.db_update());
    EXPECT_EQ(nie.ffehlertext.toStdString(), "Das Objekt wurde nicht aus der Datenbank gelesen !");
    // Id -1: both deletes run and remove nothing.
    const int id = erzeuge(schluessel(1, "x"), "x", {{1, 0.1}, {2, 0.2}});
    EXPECT_TRUE(nie.db_loesche()) << nie.ffehlertext.toStdString();
    EXPECT_EQ(alter_gespeichert(id).size(), 2u);

    CAlterungsModell m;
    ASSERT_TRUE(m.db_lese(id, true));
    m.fname = CQString("neu");
    m.haenge_punkt_an(new CKurvenPunkt(3, 99999999.0, 0.1, 0.2));
    m.verkette_punkte();
    // The model was read before, so its points are written under the id it already has. The ages
    // 1, 2, 3 show that the two old points are neither lost nor doubled.
    ASSERT_TRUE(m.db_create(false)) << m.ffehlertext.toStdString();
    EXPECT_EQ(alter_gespeichert(id), (std::vector<uint32_t>{1, 2, 3}));
    // The rate 99999999 stands for no value and is stored as NULL, while the point itself is kept.
    // The condition needs no id, since no other row in this test has age 3.
    const auto rate = fdb->zeilen(QStringLiteral("SELECT COUNT(*) FROM %2 WHERE %3=3 AND %1 IS NULL")
                                      .arg(fdb->spalte(e_t_alterkurven, e_ak_d_rate), fdb->tabelle(e_t_alterkurven),
                                           fdb->spalte(e_t_alterkurven, e_ak_i_alter)));
    ASSERT_EQ(rate.size(), 1u);
    EXPECT_EQ(rate.at(0).at(0).toStdString(), "1");

    // An empty curve deletes the stored points.
    m.setze_kurve_zurueck();
    ASSERT_TRUE(m.kurve_schreiben());
    EXPECT_TRUE(alter_gespeichert(id).empty());
    ASSERT_TRUE(m.db_loesche());
    CAlterungsModell weg;
    EXPECT_FALSE(weg.db_lese(id, false));
}

// A chain edited down to one linked point keeps that point.
TEST_P(AlterungsModellDb, EinzelnerPunktNachEntfernenWirdGespeichert)
{
    const int id = erzeuge(schluessel(1, "e"), "e", {{1, 0.1}, {2, 0.2}});
    CAlterungsModell m;
    ASSERT_TRUE(m.db_lese(id, true));
    // The chain is not linked anew after this, so the point of age 2 is left without a neighbour.
    // The update still has to write it and remove the row of age 1.
    m.entferne_punkt(m.gib_kurve().at(0));
    ASSERT_TRUE(m.db_update()) << m.ffehlertext.toStdString();
    EXPECT_EQ(alter_gespeichert(id), (std::vector<uint32_t>{2}));
}

TEST_P(AlterungsModellDb, OhneDatenbank)
{
    struct SFall {
        bool schliessen;
        const char* text;
    };
    // The first case takes away the global database pointer, the second leaves it set but closes
    // the connection. Each has its own text, and reading and creating must both report it.
    for (const SFall f : {SFall{false, "Datenbank nicht initialisiert !"}, SFall{true, "Datenbank nicht verbunden !"}}) {
        if (f.schliessen) {
            fdb->gib_verbindung()->schliesse_datenbank();
        } else {
            setze_asset_datenbank(nullptr);
        }
        CAlterungsModell m(schluessel(1, "x"));
        EXPECT_FALSE(m.db_lese(1, true));
        EXPECT_EQ(m.ffehlertext.toStdString(), f.text);
        EXPECT_FALSE(m.db_create(true));
        EXPECT_EQ(m.ffehlertext.toStdString(), f.text);
        EXPECT_EQ(m.finde_default(), -1);
        // Without this the second case would still find no database and report the text of the
        // first.
        setze_asset_datenbank(fdb.get());
    }
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, AlterungsModellDb,
                         ::testing::Values(CAssetTestDatenbank::SQLite, CAssetTestDatenbank::MariaDB),
                         orvesta::test::asset_art_name);
