/*
 * Checks the group list and the lookups built on it, first in memory and then against SQLite and
 * MariaDB. The database tests insert rows with their own helpers, load the list with
 * lese_gruppen() where a test needs it, and then ask for group, department, phone and district.
 * Many cases concern the fall-backs: a missing database, row, column or value has to give a
 * defined text. Names with quotes and backslashes run through the same lookups.
 */
#include "tests/users/rechte/rechtetest.h"

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "users/rechte/caclgroup.h"

using namespace rechtetest;

namespace {

// Reduces the list to pairs of id and name in list order, so one comparison covers content and
// order.
std::vector<std::pair<int, QString>> liste()
{
    std::vector<std::pair<int, QString>> l;
    for (const CAclGroup& g : gib_gruppenliste()) l.emplace_back(g.gib_id(), g.gib_name());
    return l;
}

class Gruppen : public CUmgebung {};

TEST_F(Gruppen, NamenImSpeicher)
{
    EXPECT_TRUE(fuege_gruppe_hinzu(4, CQString("Netz")));
    EXPECT_TRUE(CAclGroup::neue_gruppe(2, CQString("Alle")));
    // Empty and duplicate names are refused.
    EXPECT_FALSE(fuege_gruppe_hinzu(5, CQString("  ")));
    EXPECT_FALSE(fuege_gruppe_hinzu(6, CQString("Netz")));
    // Groups added in memory keep the order of insertion, 4 before 2; sorting by name is seen only
    // after lese_gruppen().
    EXPECT_EQ(liste(), (std::vector<std::pair<int, QString>>{{4, "Netz"}, {2, "Alle"}}));
    EXPECT_EQ(gib_gruppennamen(), (std::vector<CQString>{CQString("Netz"), CQString("Alle")}));

    EXPECT_EQ(CAclGroup::suche_gruppenid(CQString("Alle")), 2);
    // The search is case-sensitive, and -1 means not found, also for an empty name.
    EXPECT_EQ(CAclGroup::suche_gruppenid(CQString("alle")), -1);
    EXPECT_EQ(CAclGroup::suche_gruppenid(CQString()), -1);

    // The second argument is the id of the group that wants the name: group 4 may keep its own
    // name, for group 2 it is taken. An empty result means the name can be used.
    EXPECT_TRUE(CAclGroup::pruefe_gruppenname(CQString("Netz"), 4).isEmpty());
    EXPECT_EQ(CAclGroup::pruefe_gruppenname(CQString("Netz"), 2),
              QStringLiteral("Der Gruppenname 'Netz' ist bereits vergeben."));
    EXPECT_EQ(CAclGroup::pruefe_gruppenname(CQString("")),
              QStringLiteral("Der Gruppenname darf nicht leer sein."));

    CSessionVars::gib_instanz().setze_modus_wert(2);
    // The client's own group comes from this session variable. Id 2 resolves to its name, while -1
    // is in no list entry and comes back as the number in text form.
    CSessionVars::gib_instanz().gib_self().setze_sessionvar("CUserMan/meine_gruppenid", 2);
    EXPECT_EQ(CAclGroup::gib_meine_gruppe(), QStringLiteral("Alle"));
    CSessionVars::gib_instanz().gib_self().setze_sessionvar("CUserMan/meine_gruppenid", -1);
    EXPECT_EQ(CAclGroup::gib_meine_gruppe(), QStringLiteral("-1"));

    // Without a database the lookups fall back.
    EXPECT_EQ(CAclGroup::gib_gruppe(CQString("otto")), QStringLiteral("otto"));
    EXPECT_EQ(CAclGroup::gib_abteilung(CQString("otto")), QStringLiteral("otto"));
    EXPECT_TRUE(gib_bezirk(CQString("Netz")).isEmpty());
    CQString fehler;
    // Starts at 7, so the 0 below shows that a failed read resets the count.
    int anzahl = 7;
    EXPECT_FALSE(CAclGroup::lese_gruppen(fehler, anzahl).isEmpty());
    EXPECT_EQ(anzahl, 0);
    // The failed read also drops the two groups entered above, so no outdated names stay in use.
    EXPECT_TRUE(gib_gruppenliste().empty());
}

// Fills the group and user tables. The mit_ flags have to match the columns chosen in baue(),
// since an INSERT that names a column the table lacks fails.
class GruppenDb : public CDbUmgebung {
protected:
    void gruppe(int id, const QVariant& name, const QVariant& bezirk = QVariant(),
                const QVariant& telefon = QVariant(), bool mit_telefon = true)
    {
        // Turns an argument that was left out into a null of type string, which is bound as NULL.
        // gruppe(1, "b") thus stores NULL as district and phone.
        auto null = [](QVariant v) { return v.isValid() ? v : QVariant(QVariant::String); };
        if (mit_telefon)
            sql(QStringLiteral("INSERT INTO %1 (gr_id, gr_name, gr_bezirk, gr_telefon) VALUES "
                               "(?, ?, ?, ?)")
                    .arg(tab("groups")),
                {id, null(name), null(bezirk), null(telefon)});
        else
            sql(QStringLiteral("INSERT INTO %1 (gr_id, gr_name, gr_bezirk) VALUES (?, ?, ?)")
                    .arg(tab("groups")),
                {id, null(name), null(bezirk)});
    }
    void benutzer(int id, int grp, const QString& name, const QVariant& abteilung = QVariant(),
                  bool mit_abteilung = true)
    {
        if (mit_abteilung)
            sql(QStringLiteral("INSERT INTO %1 (us_id, us_ggid, us_name, us_abt) VALUES (?, ?, ?, ?)")
                    .arg(tab("user")),
                {id, grp, name, abteilung.isValid() ? abteilung : QVariant(QVariant::String)});
        else
            sql(QStringLiteral("INSERT INTO %1 (us_id, us_ggid, us_name) VALUES (?, ?, ?)")
                    .arg(tab("user")),
                {id, grp, name});
    }
};

TEST_P(GruppenDb, ListeNachNamenSortiert)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    gruppe(1, "b");
    gruppe(2, "A");
    gruppe(3, "b");
    // This entry must be gone after the read: the rows replace the list and are not added to it.
    fuege_gruppe_hinzu(9, CQString("alt"));
    int anzahl = 0;
    EXPECT_TRUE(lese_gruppen(anzahl).isEmpty());
    // All three rows are counted, but the list keeps one group per name. Of the two called b, id 3
    // stays and id 1 is only mentioned in the log.
    EXPECT_EQ(anzahl, 3);
    EXPECT_EQ(liste(), (std::vector<std::pair<int, QString>>{{2, "A"}, {3, "b"}}));
    EXPECT_TRUE(log_enthaelt("Gruppenname 'b' mehrfach vergeben (Ids 1 und 3)"));
}

TEST_P(GruppenDb, GruppeAbteilungUndTelefonDesBenutzers)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    gruppe(0, "Ohne");
    gruppe(1, "Netz");
    // A quote would end an SQL string literal, and MariaDB by default reads a backslash as an
    // escape. Both logins must be found unchanged.
    benutzer(1, 1, "o'brien", "Leitstelle");
    benutzer(2, 1, "back\\slash", QVariant());
    // Group 8 has no row, so the group lookup gives the placeholder text while the department is
    // still found.
    benutzer(3, 8, "verirrt", "X");
    int anzahl = 0;
    ASSERT_TRUE(lese_gruppen(anzahl).isEmpty());

    struct {
        const char* login;
        const char* gruppe;
        const char* abteilung;
    } faelle[] = {
        {"o'brien", "Netz", "Leitstelle"},
        {"back\\slash", "Netz", ""},  // NULL department: empty
        {"verirrt", "?? Gruppe von verirrt", "X"},
        {"niemand", "Ohne", "?? Abteilung von niemand"},  // no row: group 0
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(gib_gruppe(CQString(f.login)), QString::fromUtf8(f.gruppe)) << f.login;
        EXPECT_EQ(CAclGroup::gib_abteilung(CQString(f.login)), QString::fromUtf8(f.abteilung))
            << f.login;
    }
    EXPECT_EQ(CAclGroup::gib_telefon(CQString("niemand")), QStringLiteral("?? Telefon von niemand"));

    // Without group 0 a user without row gets the fall-back.
    sql(QStringLiteral("DELETE FROM %1 WHERE gr_id = 0").arg(tab("groups")));
    // Reads again so that group 0 disappears from the list in memory as well as from the table.
    ASSERT_TRUE(lese_gruppen(anzahl).isEmpty());
    EXPECT_EQ(gib_gruppe(CQString("niemand")), QStringLiteral("?? Gruppe von niemand"));

    // User administration off: the open database still answers.
    setze_mit_benutzerverwaltung(false);
    EXPECT_EQ(gib_gruppe(CQString("o'brien")), QStringLiteral("Netz"));
    setze_mit_benutzerverwaltung(true);
}

// Columns absent from the description are no error: the department falls back to the login name,
// the group's phone to an empty text, and no message box appears.
TEST_P(GruppenDb, OhneAbteilungsspalteDerLoginName)
{
    SSpaltenwahl wahl;
    wahl.abteilung = false;
    wahl.gruppentelefon = false;
    if (!baue(wahl)) GTEST_SKIP() << "keine Datenbank";
    benutzer(1, 1, "otto", QVariant(), false);
    gruppe(1, "Netz'Ost", "Bezirk 1", QVariant(), false);
    gruppe(2, "Leer", QVariant(), QVariant(), false);
    EXPECT_EQ(CAclGroup::gib_abteilung(CQString("otto")), QStringLiteral("otto"));
    EXPECT_TRUE(CAclGroup::gib_telefon(CQString("otto")).isEmpty());  // NULL
    EXPECT_EQ(gib_bezirk(CQString("Netz'Ost")), QStringLiteral("Bezirk 1"));
    EXPECT_TRUE(gib_telefon(CQString("Netz'Ost")).isEmpty());
    EXPECT_TRUE(gib_bezirk(CQString("Leer")).isEmpty());
    EXPECT_TRUE(gib_bezirk(CQString("Fehlt")).isEmpty());
    EXPECT_TRUE(fmeldungen.texte.isEmpty());
}

TEST_P(GruppenDb, BezirkUndTelefonDerGruppe)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    EXPECT_TRUE(gib_bezirk(CQString("Netz")).isEmpty());  // empty table
    gruppe(1, "Netz", "Nord", "0815");
    gruppe(2, "Netz", "Süd", "0816");
    // Two rows share the name and either may answer, but district and phone have to come from the
    // same one: Nord with 0815, Süd with 0816.
    const auto b = gib_bezirk(CQString("Netz"));
    EXPECT_TRUE(b == QStringLiteral("Nord") || b == QStringLiteral("Süd"));
    EXPECT_EQ(gib_telefon(CQString("Netz")), b == QStringLiteral("Nord") ? "0815" : "0816");
}

TEST_P(GruppenDb, BenutzerEinerGruppe)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    gruppe(1, "Netz");
    gruppe(2, "Gas");
    benutzer(1, 1, "anna");
    // A user without a name is left out of the group's members.
    benutzer(2, 1, "");
    benutzer(3, 2, "bert");
    benutzer(4, 1, "carl");
    int anzahl = 0;
    ASSERT_TRUE(lese_gruppen(anzahl).isEmpty());
    // Fills the member list that gib_user_einer_gruppe() and ist_user_in_gruppe() read, so it has
    // to be called first for the group in question.
    CAclGroup::ermittle_user_einer_gruppe(CQString("Netz"));
    auto namen = CAclGroup::gib_user_einer_gruppe();
    // Sorted here so that the comparison does not depend on the order in which the rows arrive.
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<CQString>{CQString("anna"), CQString("carl")}));
    EXPECT_TRUE(CAclGroup::ist_user_in_gruppe(CQString("carl")));
    EXPECT_FALSE(CAclGroup::ist_user_in_gruppe(CQString("bert")));
    EXPECT_FALSE(CAclGroup::ist_user_in_gruppe(CQString("Carl")));
    // An unknown group empties the list; anna and carl must not remain as its members.
    CAclGroup::ermittle_user_einer_gruppe(CQString("Unbekannt"));
    EXPECT_TRUE(CAclGroup::gib_user_einer_gruppe().empty());
}

TEST_P(GruppenDb, LesefehlerGibtFehlertext)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    fuege_gruppe_hinzu(1, CQString("Netz"));
    // Without its table the read fails, and the group entered in memory above must not survive
    // that.
    sql(QStringLiteral("DROP TABLE %1").arg(tab("groups")));
    int anzahl = 5;
    EXPECT_EQ(lese_gruppen(anzahl), QStringLiteral("lese_gruppen: Fehler beim Zugriff auf Gruppendaten"));
    EXPECT_EQ(anzahl, 0);
    EXPECT_TRUE(gib_gruppenliste().empty());
    EXPECT_TRUE(log_enthaelt("Fehler beim Zugriff auf Gruppendaten"));
    // A table that cannot be counted gives no district.
    EXPECT_TRUE(gib_bezirk(CQString("Netz")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, GruppenDb, ::testing::Values(EDb::SQLite, EDb::MariaDB), bv_art_name);

}  // namespace
