#include "tests/users/rechte/rechtetest.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/cmitarbeiterauswahl.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccombobox.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/cmitarbeiter.h"

using namespace rechtetest;
using orvesta::test::schreibe_datei;

namespace {

class Mitarbeiter : public CUmgebung {
protected:
    CQString datei(const std::string& name, const std::string& inhalt)
    {
        schreibe_datei(fverz.pfad(name), inhalt);
        return CQString(QString::fromStdString(fverz.pfad(name)));
    }
};

QStringList L(std::initializer_list<const char*> namen)
{
    QStringList l;
    for (const char* n : namen) l << QString::fromUtf8(n);
    return l;
}

TEST_F(Mitarbeiter, ListenNachRolle)
{
    const CQString pfad =
        datei("zevav_mitarbeiter.txt", "! Kommentar\nNord;1\nOst;0\n\nWest;2 ! Rest\nNord;1\nSued;12\n");
    EXPECT_TRUE(lese_mitarbeiterlisten(pfad).isEmpty());
    EXPECT_EQ(gib_mitarbeiterliste(1), L({"Nord", "Ost"}));
    EXPECT_EQ(gib_mitarbeiterliste(2), L({"Ost", "West"}));
    for (unsigned n = 3; n <= 9; ++n) EXPECT_EQ(gib_mitarbeiterliste(n), L({"Ost"})) << n;
    EXPECT_EQ(gib_mitarbeiterliste(12), L({"Sued"}));
    EXPECT_EQ(gib_mitarbeiterliste(0), L({"Ost"}));
    EXPECT_TRUE(gib_mitarbeiterliste(10).isEmpty());
    EXPECT_TRUE(gib_mitarbeiterliste(7 + 100).isEmpty());
    EXPECT_TRUE(ist_mitarbeiterliste(12));
    EXPECT_FALSE(ist_mitarbeiterliste(10));
}

// Skipped lines give no message text (callers log any text as an error).
TEST_F(Mitarbeiter, UnbrauchbareZeilenWerdenStillUebergangen)
{
    const CQString pfad = datei("gas_mitarbeiter.txt", "Nord\nNord;x\nWest;1;2\nÖst;3\n");
    EXPECT_TRUE(lese_mitarbeiterlisten(pfad).isEmpty());
    EXPECT_TRUE(flog->enthaelt(QStringLiteral("Zeile 3 "), 700));
    EXPECT_FALSE(flog->enthaelt(QStringLiteral("übergangen"), 300));
    // "x" is no number: list 0, and so every role list.
    EXPECT_EQ(gib_mitarbeiterliste(0), L({"Nord"}));
    EXPECT_EQ(gib_mitarbeiterliste(1), L({"Nord"}));
    EXPECT_EQ(gib_mitarbeiterliste(3), L({"Nord", "Öst"}));

    // A file that is missing leaves the lists empty and is no error.
    EXPECT_TRUE(lese_mitarbeiterlisten(CQString(fverz.qpfad("fehlt.txt"))).isEmpty());
    EXPECT_TRUE(gib_mitarbeiterliste(1).isEmpty());
}

TEST_F(Mitarbeiter, EinspaltigeListenUndWindowsText)
{
    EXPECT_TRUE(lese_meldungsinhalte(datei("zevav_meldungsinhalt.txt", "b\na\nb\n")).isEmpty());
    EXPECT_EQ(gib_meldungsinhalte(), L({"a", "b"}));
    // Windows-1252: "Störung" with 0xF6.
    EXPECT_TRUE(lese_telefonliste(datei("gas_telefonliste.txt", "St\xF6rung\nzwei;felder\n")).isEmpty());
    EXPECT_EQ(gib_telefonliste(), L({"Störung"}));
}

TEST_F(Mitarbeiter, KundenversionVierundzwanzigOhneListen)
{
    lese_mitarbeiterlisten(datei("m.txt", "Nord;1\n"));
    CSessionVars::gib_instanz().setze_modus_wert(2);
    setze_kundenversion(24);
    EXPECT_FALSE(ist_mitarbeiterliste(1));
    setze_kundenversion(1);
    EXPECT_TRUE(ist_mitarbeiterliste(1));
}

TEST_F(Mitarbeiter, ComboboxFuellen)
{
    CComboBox box(false, nullptr);
    box.addItem("alt");
    fuelle_combobox(&box, L({"a", "b"}), CQString("neu"), true, true);
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(2), QStringLiteral("neu"));
    EXPECT_EQ(box.currentText(), QStringLiteral("neu"));

    fuelle_combobox(&box, L({"a", "b"}), CQString("b"), false, true);
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentText(), QStringLiteral("b"));
    // Not in the list and not to be added: the current item is renamed.
    fuelle_combobox(&box, L({}), CQString("x"), false, false);
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(1), QStringLiteral("x"));

    QComboBox einfach;
    einfach.setEditable(true);
    fuelle_combobox(&einfach, L({"a"}), CQString("frei"), false, true);
    EXPECT_EQ(einfach.count(), 1);
    EXPECT_EQ(einfach.currentText(), QStringLiteral("frei"));
}

class MitarbeiterDb : public CDbUmgebung {
protected:
    void person(int id, const char* pnr, const char* vorname, const char* nachname,
                const QVariant& org, const char* telefon)
    {
        sql(QStringLiteral("INSERT INTO %1 (mt_id, mt_pnr, mt_vorname, mt_nachname, mt_org, "
                           "mt_telefon) VALUES (?, ?, ?, ?, ?, ?)")
                .arg(tab("staff")),
            {id, pnr, vorname, nachname, org.isValid() ? org : QVariant(QVariant::String),
             telefon});
    }
};

TEST_P(MitarbeiterDb, TabelleWirdListeEins)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    person(1, "P-10", "Anna", "Berg", "Netz", "11");
    person(2, "p-11", "Carl", "Dorn", QVariant(), "12");
    person(3, "P-12", "Eva", "Fink", "Gas", "13");
    // The name lists of the staff file give way to the staff table.
    schreibe_datei(fverz.pfad("m.txt"), "Nord;2\n");
    lese_mitarbeiterlisten(CQString(fverz.qpfad("m.txt")));
    ASSERT_EQ(gib_mitarbeiterliste(2), L({"Nord"}));
    CMitarbeiter::lese();
    EXPECT_TRUE(gib_mitarbeiterliste(2).isEmpty());
    EXPECT_EQ(gib_mitarbeiterliste(1), L({"Netz / Anna Berg", " / Carl Dorn", "Gas / Eva Fink"}));
    EXPECT_TRUE(log_enthaelt("Mitarbeiter eingelesen (3)"));
    ASSERT_EQ(gib_mitarbeiter().size(), 3u);

    CMitarbeiter* m = suche_mitarbeiter(CQString("P-11"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gib_telefon(), QStringLiteral("12"));
    EXPECT_EQ(m->gib_int(ei_mt_i_rid), 2);
    EXPECT_EQ(suche_mitarbeiter(CQString("P-99")), nullptr);

    // The staff chooser sees the records through its source.
    CMitarbeiterQuelle* quelle = gib_mitarbeiter_quelle();
    ASSERT_NE(quelle, nullptr);
    const auto liste = quelle->gib_mitarbeiterliste();
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(quelle->gib_string(liste[2], MA_VORNAME), QStringLiteral("Eva"));
    EXPECT_EQ(quelle->gib_string(liste[0], MA_ORGANISATION), QStringLiteral("Netz"));
}

TEST_P(MitarbeiterDb, OhneTabelleLeer)
{
    if (!baue()) GTEST_SKIP() << "keine Datenbank";
    sql(QStringLiteral("DROP TABLE %1").arg(tab("staff")));
    CMitarbeiter::lese();
    EXPECT_TRUE(gib_mitarbeiter().empty());
    EXPECT_TRUE(gib_mitarbeiterliste(1).isEmpty());
    EXPECT_TRUE(log_enthaelt("Fehler beim Lesen der Mitarbeiterliste aus der Datenbank"));
}

INSTANTIATE_TEST_SUITE_P(Db, MitarbeiterDb, ::testing::Values(EDb::SQLite, EDb::MariaDB), bv_art_name);

}  // namespace
