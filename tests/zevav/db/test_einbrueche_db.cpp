// Voltage dips, the force-majeure text and the history of a fault.

#include "zevav/db/einbrueche_db.h"

#include "zevav/db/auftraege_db.h"

#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/unterdaten_testdatenbank.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/spannungseinbruch.h"

#include <gtest/gtest.h>

using orvesta::test::CBVLogSammler;
using orvesta::test::CProtokollfensterZaehler;
using orvesta::test::CZusatzdatenTest;
using orvesta::test::CZevavTestDatenbank;

namespace {

using E = CSpannungseinbruch;

// Writes, reads and deletes the voltage dips, the force-majeure text and the history rows of
// faults through CImport. The fixture adds nothing to its base, which supplies the database and
// the row helpers. The faults themselves are never stored: the tests only set the id that ties the
// rows to a fault, and each test uses ids of its own. For the error cases a table is dropped
// first, and then the log, the return value or the number of times the log window was shown is
// checked.
class Einbrueche : public CZusatzdatenTest {};

TEST_P(Einbrueche, WerteIdsUndEntfernteEinbrueche)
{
    CStoerung s;
    s.setze_iddatenbank(60);
    CSpannungseinbruch* a = s.neuer_spgeinbruch();
    a->initialisiere(CZeitVDN(1, 2, 2022, 3, 4, 5, 0));
    // The same large number goes into both columns: the duration is stored as it is, the residual
    // voltage becomes NULL.
    a->setze_uint(E::SPALTE_DAUER, 99999999);
    a->setze_double(E::SPALTE_RESTSPANNUNG, 99999999.0);
    // Eight characters, of which the column keeps the first five, "abcde".
    a->setze_string(E::SPALTE_KOMMENTAR, CQString("abcdefgh"));
    CSpannungseinbruch* b = s.neuer_spgeinbruch();  // id unset: new as well
    b->setze_uint(E::SPALTE_DAUER, 250);
    b->setze_double(E::SPALTE_RESTSPANNUNG, 0.5);
    CImport::schreibe_spannungseinbrueche(s);

    const auto roh = zeilen(QStringLiteral(
        "SELECT stid, dauer, restspg, kommentar FROM spannungseinbrueche ORDER BY rid"));
    ASSERT_EQ(roh.size(), 2u);
    EXPECT_EQ(roh[0], (QStringList{QStringLiteral("60"), QStringLiteral("99999999"),
                                   QStringLiteral("NULL"), QStringLiteral("abcde")}));
    // A dip without a comment stores NULL, not an empty text.
    EXPECT_EQ(roh[1].at(3), QStringLiteral("NULL"));
    // Writing puts the new row ids into the objects, in the order in which the dips were added.
    EXPECT_GT(a->gib_uint(CImport::se_i_rid, true), 0);
    EXPECT_GT(b->gib_uint(CImport::se_i_rid, true), a->gib_uint(CImport::se_i_rid, true));

    CStoerung gelesen;
    gelesen.setze_iddatenbank(60);
    CImport::lese_spannungseinbrueche(gelesen);
    ASSERT_EQ(gelesen.gib_spannungseinbrueche().size(), 2u);
    const CSpannungseinbruch* r = gelesen.gib_spannungseinbrueche().at(0);
    // The order of reading is not relied on: if the first dip is not a, the other of the two must
    // be.
    if (r->gib_uint(CImport::se_i_rid, true) != a->gib_uint(CImport::se_i_rid, true))
        r = gelesen.gib_spannungseinbrueche().at(1);
    // The duration was stored as 99999999 but reads back as 0, and the NULL residual voltage reads
    // as 0.0.
    EXPECT_EQ(r->gib_uint(E::SPALTE_DAUER, true), 0);
    EXPECT_EQ(r->gib_double(E::SPALTE_RESTSPANNUNG, true), 0.0);
    EXPECT_EQ(r->gib_string(E::SPALTE_KOMMENTAR), CQString("abcde"));
    EXPECT_EQ(r->gib_beginn().gib_jahr(), 2022);
    CImport::lese_spannungseinbrueche(gelesen);  // appends
    EXPECT_EQ(gelesen.gib_spannungseinbrueche().size(), 4u);

    // One write carries both changes: b is updated in its row, and the row of a, no longer in the
    // fault, is deleted.
    b->setze_uint(E::SPALTE_DAUER, 300);
    s.entferne_spgeinbruch(a);
    CImport::schreibe_spannungseinbrueche(s);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT dauer FROM spannungseinbrueche")),
              std::vector<QStringList>{QStringList{QStringLiteral("300")}});
    // The argument is the id of the fault, not that of a dip.
    CImport::loesche_spannungseinbruch(60);
    EXPECT_EQ(anzahl(QStringLiteral("spannungseinbrueche")), 0u);
}

TEST_P(Einbrueche, TextHGAnlegenAktualisierenLesenLoeschen)
{
    CStoerung s;
    s.setze_iddatenbank(70);
    s.setze_naturkatastrophe(CQString("Sturm"));
    // -1 means that the fault has no text stored.
    EXPECT_EQ(CImport::gib_texthg_id(70), -1);
    CImport::schreibe_TextHG(s, -1);
    const int id = CImport::gib_texthg_id(70);
    EXPECT_GT(id, 0);
    s.setze_naturkatastrophe(CQString("H"));  // one character is a text too
    CImport::schreibe_TextHG(s, -1);
    // The second write keeps the row and its id and changes only the text, so a fault has one row
    // at most here.
    const std::vector<QStringList> erwartet{
        QStringList{QString::number(id), QStringLiteral("70"), QStringLiteral("H")}};
    EXPECT_EQ(zeilen(QStringLiteral("SELECT rid, stid, text FROM texthg")), erwartet);

    // The text holds a real carriage return and line feed; reading drops both and gives "ab".
    ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE texthg SET text='a\r\nb'")));
    CStoerung gelesen;
    gelesen.setze_iddatenbank(70);
    CImport::lese_TextHG(gelesen);
    EXPECT_EQ(gelesen.gib_naturkatastrophe(), CQString("ab"));
    CStoerung ohne;
    ohne.setze_iddatenbank(71);
    // Set beforehand, to show that reading a fault without a stored text clears the old one.
    ohne.setze_naturkatastrophe(CQString("alt"));
    CImport::lese_TextHG(ohne);
    EXPECT_TRUE(ohne.gib_naturkatastrophe().isEmpty());

    // The fallback id names the fault while it has none.
    CStoerung neu;
    neu.setze_naturkatastrophe(CQString("Eis"));
    CImport::schreibe_TextHG(neu, 72);
    EXPECT_GT(CImport::gib_texthg_id(72), id);
    // The object never received an id, and the fallback is -1 too, so no row matches: both rows
    // stay and no error is reported.
    EXPECT_TRUE(CImport::loesche_TextHG(neu, -1).isEmpty());
    EXPECT_EQ(anzahl(QStringLiteral("texthg")), 2u);
    EXPECT_TRUE(CImport::loesche_TextHG(s, -1).isEmpty());
    EXPECT_EQ(CImport::gib_texthg_id(70), -1);
    EXPECT_EQ(anzahl(QStringLiteral("texthg")), 1u);

    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE texthg")));
    CBVLogSammler log;
    EXPECT_EQ(CImport::loesche_TextHG(neu, 72),
              CQString("Fehler beim Löschen des Textes HG aus der Datenbank"));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("loesche_TextHG: Fehler beim Zugriff auf Tabelle texthg")));
}

TEST_P(Einbrueche, HistorieDerStoerungWirdGeloescht)
{
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO historie (id, stid) VALUES (1, 80), (2, 80), "
                                        "(3, 81)")));
    // Rows 1 and 2 belong to fault 80 and go; row 3 belongs to fault 81 and stays.
    CImport::loesche_historie(80);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id FROM historie")),
              std::vector<QStringList>{QStringList{QStringLiteral("3")}});
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE historie")));
    CBVLogSammler log;
    // The outcome is checked through the log alone.
    CImport::loesche_historie(81);
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Fehler beim Löschen der Historie aus der Datenbank"), 300));
}

TEST_P(Einbrueche, FehlgeschlagenerEinbruchMeldetUndZeigtDasProtokoll)
{
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE spannungseinbrueche")));
    CStoerung s;
    s.setze_iddatenbank(90);
    CSpannungseinbruch* e = s.neuer_spgeinbruch();
    // Set by hand, so the message has a known id to name.
    e->setze_uint(CImport::se_i_rid, 5);
    CBVLogSammler log;
    CProtokollfensterZaehler fenster;
    CImport::schreibe_spannungseinbruch(*e);
    EXPECT_TRUE(log.enthaelt(
        QStringLiteral("Spannungseinbruchdatum mit ID 5 konnte nicht in die DB gespeichert werden"),
        300));
    // The log window is shown once for the failed dip.
    EXPECT_EQ(fenster.fanzahl, 1);
}

TEST_P(Einbrueche, TextHGOhneTabelleMeldetDenFehler)
{
    CStoerung s;
    s.setze_iddatenbank(75);
    s.setze_naturkatastrophe(CQString("Sturm"));
    EXPECT_TRUE(CImport::schreibe_TextHG(s, -1));
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE texthg")));
    // Created after the successful write, so the count covers the failing one only.
    CProtokollfensterZaehler fenster;
    EXPECT_FALSE(CImport::schreibe_TextHG(s, -1));
    EXPECT_EQ(fenster.fanzahl, 1);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Einbrueche,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
