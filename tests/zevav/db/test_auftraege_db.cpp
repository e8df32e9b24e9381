// Orders, protection records and message data of a fault in the generic
// tables: ids, the list kept in step with the table, the read column
// order, failures.

#include "zevav/db/auftraege_db.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/db/csqlabfrage.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/unterdaten_testdatenbank.h"
#include "foundation/db/sqltexte.h"
#include "zevav/db/tabellenzeilen_db.h"
#include "zevav/db/transaktion.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/meldungsdaten.h"
#include "zevav/model/schutz.h"

#include <gtest/gtest.h>

using orvesta::test::CBVLogSammler;
using orvesta::test::CProtokollfensterZaehler;
using orvesta::test::CZusatzdatenTest;
using orvesta::test::CZevavTestDatenbank;

namespace {

// Field numbers for the typed setters and getters of an order. The expected statements further
// down show the columns behind them: a bool set on kBedarf turns up under mbedarf, the 4 set on
// kStatus under status, the text set on kArt under art.
constexpr unsigned kArt = 802;
constexpr unsigned kBeginn = 817;
constexpr unsigned kStatus = 825;
constexpr unsigned kBedarf = 815;
constexpr unsigned kBemerkung = 814;

// The tests run once on SQLite and once on MariaDB, so an expectation added here has to hold on
// both.
class Auftraege : public CZusatzdatenTest {
protected:
    // The order is created inside s and stays in its list; the returned pointer only gives access
    // to it. An id of -1 or 99999999 makes the next write create a row, any other id is kept as
    // given.
    CAuftrag* neuer_auftrag(CStoerung& s, int id, const QString& art)
    {
        CAuftrag* a = s.neuer_auftrag();
        a->setze_int(CImport::ei_at_i_rid, id);
        // The size is taken after the order has joined the list, so numbering starts at 1: the
        // first order of a fault gets 1, the second 2.
        a->setze_int(CImport::ei_at_i_anum, static_cast<int>(s.gib_auftraege().size()));
        a->setze_string(kArt, CQString(art));
        return a;
    }
    // Reads the column with plain SQL instead of lese_auftraege, so that a mistake shared by
    // writing and reading cannot hide. Sorting by rid gives the order of creation, because later
    // orders receive higher ids.
    QStringList arten(int stoerungs_id)
    {
        QStringList ergebnis;
        for (const QStringList& z :
             zeilen(QStringLiteral("SELECT art FROM auftraege WHERE stid=%1 ORDER BY rid")
                        .arg(stoerungs_id)))
            ergebnis << z.at(0);
        return ergebnis;
    }
};

TEST_P(Auftraege, NeueAuftraegeErhaltenIdsUndLesenSichZurueck)
{
    // A new order is marked by -1 or by the unset number.
    CStoerung s;
    s.setze_iddatenbank(12);
    CAuftrag* a = neuer_auftrag(s, -1, QStringLiteral("1"));
    CAuftrag* b = neuer_auftrag(s, 99999999, QStringLiteral("2"));
    a->setze_zeit(kBeginn, CZeitVDN(3, 4, 2025, 10, 11, 12, 0));
    a->setze_bool(kBedarf, true);
    // The umlaut shows that text outside ASCII survives both the write and the read.
    a->setze_string(kBemerkung, CQString("länger als vier"));
    CImport::schreibe_auftraege(s);

    EXPECT_EQ(arten(12), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // The write stores the new id in the order object itself. Later writes depend on that, as the
    // id is what leads them back to the row.
    const int id_a = a->gib_int(CImport::ei_at_i_rid);
    const int id_b = b->gib_int(CImport::ei_at_i_rid);
    EXPECT_GT(id_a, 0);
    EXPECT_GT(id_b, id_a);

    CStoerung gelesen;
    gelesen.setze_iddatenbank(12);
    CImport::lese_auftraege(gelesen);
    ASSERT_EQ(gelesen.gib_auftraege().size(), 2u);
    // The order in which the rows are read is not assumed: r is picked by its id, and r2 further
    // down is whichever of the two is left.
    const CAuftrag* r = gelesen.gib_auftraege().at(0)->gib_int(CImport::ei_at_i_rid) == id_a
                            ? gelesen.gib_auftraege().at(0)
                            : gelesen.gib_auftraege().at(1);
    EXPECT_EQ(r->gib_string(kArt), CQString("1"));
    EXPECT_TRUE(r->gib_bool(kBedarf));
    EXPECT_EQ(r->gib_zeit(kBeginn).gib_jahr(), 2025);
    EXPECT_EQ(r->gib_string(kBemerkung), CQString("länger als vier"));
    // NULL reads as 0 and false.
    EXPECT_EQ(r->gib_int(kStatus), 0);
    const CAuftrag* r2 = r == gelesen.gib_auftraege().at(0) ? gelesen.gib_auftraege().at(1)
                                                            : gelesen.gib_auftraege().at(0);
    EXPECT_FALSE(r2->gib_bool(kBedarf));
}

TEST_P(Auftraege, AnweisungenTragenDieSchluesselspaltenEinmal)
{
    // The INSERT form is what the database kinds with sequences get.
    CStoerung s;
    s.setze_iddatenbank(9);
    CAuftrag* a = neuer_auftrag(s, 7, QStringLiteral("2"));
    a->setze_bool(kBedarf, true);
    a->setze_int(kStatus, 4);
    const CImport::STabellenzugang zugang = CImport::gib_tabellenzugang(e_t_auftraege);
    // The key fields are named in the order id, fault id, running number, which is also how rid,
    // stid and anum lead the column list. They must not appear a second time among the data
    // columns.
    const CImport::SZeilenart art{e_t_auftraege, CImport::ei_at_i_rid, CImport::ei_at_i_storid,
                                  CImport::ei_at_i_anum, "test", "test %1"};
    // One form of the statement with its text and the values to bind. An unset column is written
    // as NULL into the text and takes neither a placeholder nor a value: the INSERT names eight
    // columns, has six question marks and so six values.
    struct Fall {
        CImport::EZeilenform form;
        QString text;
        QVariantList werte;
    };
    // The values follow the question marks from left to right. Both UPDATE forms bind the same six
    // as the INSERT and then those of the WHERE clause: 7 for nach_id, 7 and 9 for aktualisieren.
    // The bool true is expected as 1.0.
    const std::vector<Fall> faelle = {
        {CImport::EZeilenform::einfuegen,
         "INSERT INTO auftraege (rid, stid, anum,beginn1,mbedarf,status,art,bemerkung) VALUES "
         "(?,?,?,NULL,?,?,?,NULL);",
         {7, 9, 1, 1.0, 4, "2"}},
        {CImport::EZeilenform::nach_id,
         "UPDATE auftraege SET rid=?,stid=?,anum=?,beginn1=NULL,mbedarf=?,status=?,art=?,"
         "bemerkung=NULL WHERE (rid=?);",
         {7, 9, 1, 1.0, 4, "2", 7}},
        {CImport::EZeilenform::aktualisieren,
         "UPDATE auftraege SET rid=?,stid=?,anum=?,beginn1=NULL,mbedarf=?,status=?,art=?,"
         "bemerkung=NULL WHERE (rid=? AND stid=?);",
         {7, 9, 1, 1.0, 4, "2", 7, 9}},
    };
    for (const Fall& f : faelle) {
        // Each form gets its own empty value list, so the comparison sees the values of this one
        // statement.
        CSqlFelder felder;
        EXPECT_EQ(QString(CImport::gib_zeilenanweisung(zugang, art, a->gib_daten(), 7, 9, f.form,
                                                       felder)),
                  f.text);
        EXPECT_EQ(felder.gib_werteliste(), f.werte) << f.text.toStdString();
    }
    CSqlFelder felder;
    // Comparing texts does not show that a database accepts them, so the INSERT is run as well.
    // Statement and value list must come from the same call, because the values are matched to the
    // question marks by position.
    const CQString sql = CImport::gib_zeilenanweisung(zugang, art, a->gib_daten(), 7, 9,
                                                      CImport::EZeilenform::einfuegen, felder);
    QSqlQuery* abfrage = CImport::fuehre_aus(fdb->verbindung(), sql, felder);
    ASSERT_TRUE(abfrage && abfrage->isActive());
    CStoerung gelesen;
    gelesen.setze_iddatenbank(9);
    CImport::lese_auftraege(gelesen);
    ASSERT_EQ(gelesen.gib_auftraege().size(), 1u);
    EXPECT_EQ(gelesen.gib_auftraege().front()->gib_int(CImport::ei_at_i_rid), 7);
    EXPECT_EQ(gelesen.gib_auftraege().front()->gib_int(CImport::ei_at_i_anum), 1);
    EXPECT_EQ(gelesen.gib_auftraege().front()->gib_int(kStatus), 4);
    EXPECT_TRUE(gelesen.gib_auftraege().front()->gib_bool(kBedarf));
}

// The second write finds the row through the id stored by the first and changes it in place. A
// single entry "3" and an unchanged id show that no further row was made. The third write must not
// mistake "no row changed" for "no row there" and insert the order again.
TEST_P(Auftraege, WiederholtesSchreibenAktualisiertDieZeile)
{
    CStoerung s;
    s.setze_iddatenbank(5);
    CAuftrag* a = neuer_auftrag(s, -1, QStringLiteral("1"));
    CImport::schreibe_auftraege(s);
    const int id = a->gib_int(CImport::ei_at_i_rid);
    a->setze_string(kArt, CQString("3"));
    CImport::schreibe_auftraege(s);
    CImport::schreibe_auftraege(s);  // unchanged: MySQL reports no changed row
    EXPECT_EQ(arten(5), QStringList{QStringLiteral("3")});
    EXPECT_EQ(a->gib_int(CImport::ei_at_i_rid), id);
}

TEST_P(Auftraege, EntfernteAuftraegeWerdenGeloescht)
{
    CStoerung s;
    s.setze_iddatenbank(7);
    // Fault 8 is the control: writing or emptying fault 7 must leave its row alone.
    CStoerung andere;
    andere.setze_iddatenbank(8);
    neuer_auftrag(andere, -1, QStringLiteral("x"));
    CImport::schreibe_auftraege(andere);
    for (const char* art : {"1", "2", "3"})
        neuer_auftrag(s, -1, QString::fromLatin1(art));
    CImport::schreibe_auftraege(s);
    ASSERT_EQ(arten(7).size(), 3u);

    // The middle order goes, so the write has to delete a row whose neighbours on both sides stay.
    s.entferne_auftrag(s.gib_auftraege().at(1));
    CImport::schreibe_auftraege(s);
    EXPECT_EQ(arten(7), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    // The front is fetched anew in each round because the removal changes the list. The write that
    // follows has an empty list, which must mean "delete the rows of this fault" and not "nothing
    // to do".
    while (!s.gib_auftraege().empty())
        s.entferne_auftrag(s.gib_auftraege().front());
    CImport::schreibe_auftraege(s);
    EXPECT_TRUE(arten(7).isEmpty());
    EXPECT_EQ(arten(8), QStringList{QStringLiteral("x")});

    CImport::loesche_auftraege(8);
    CImport::loesche_auftraege(8);  // nothing left: no error
    // This counts the whole table, unlike arten, which looks at one fault.
    EXPECT_EQ(anzahl(QStringLiteral("auftraege")), 0u);
}

TEST_P(Auftraege, KopierteUndVerworfeneIdsWerdenNeuAngelegt)
{
    CStoerung quelle;
    quelle.setze_iddatenbank(20);
    neuer_auftrag(quelle, -1, QStringLiteral("q"));
    CImport::schreibe_auftraege(quelle);

    // The copy carries the source's order id: the source keeps its row.
    CStoerung kopie(quelle);
    // Only the fault id changes; the copied order still points at the row of fault 20. An update
    // by that id alone would set stid to 21 and take the row away from the source, leaving
    // arten(20) empty. The write therefore has to make a new row.
    kopie.setze_iddatenbank(21);
    ASSERT_EQ(kopie.gib_auftraege().size(), 1u);
    kopie.gib_auftraege().front()->setze_string(kArt, CQString("k"));
    CImport::schreibe_auftraege(kopie);
    EXPECT_EQ(arten(20), QStringList{QStringLiteral("q")});
    EXPECT_EQ(arten(21), QStringList{QStringLiteral("k")});

    // A row written in a rolled-back transaction is written again.
    CStoerung s;
    s.setze_iddatenbank(22);
    neuer_auftrag(s, -1, QStringLiteral("r"));
    {
        // The block ends without a commit, so the transaction is rolled back when tx goes out of
        // scope.
        CTransaktion tx(fdb->verbindung());
        // Without an open transaction the row would stay, and the rest of the test would prove
        // nothing.
        ASSERT_TRUE(tx.ist_offen());
        CImport::schreibe_auftraege(s);
    }
    EXPECT_TRUE(arten(22).isEmpty());
    // The order has been through a write, yet its row is gone. An update that finds no row has to
    // end in an insert, otherwise the order would be lost without a message.
    CImport::schreibe_auftraege(s);
    EXPECT_EQ(arten(22), QStringList{QStringLiteral("r")});
}

TEST_P(Auftraege, FehlschlagWirdGemeldetUndZeigtDasProtokoll)
{
    CStoerung s;
    s.setze_iddatenbank(3);
    CAuftrag* a = neuer_auftrag(s, -1, QStringLiteral("1"));
    CImport::schreibe_auftraege(s);
    CImport::schreibe_auftraege(s);  // the update statement has run before
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE auftraege")));
    // Both collectors are set up after the successful writes, so what they hold comes from the
    // accesses to the dropped table.
    CBVLogSammler log;
    CProtokollfensterZaehler fenster;
    CImport::schreibe_auftrag(*a);
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Schaltauftrag mit ID %1 konnte nicht in die DB "
                                            "gespeichert werden")
                                 .arg(a->gib_int(CImport::ei_at_i_rid)),
                             300))
        << log.alles().toStdString();
    EXPECT_TRUE(log.enthaelt(QStringLiteral("schreibe_auftrag: Fehler beim Zugriff auf Tabelle "
                                            "auftraege")))
        << log.alles().toStdString();
    // The failed write leaves more than one line in the log but may open the log window only once.
    EXPECT_EQ(fenster.fanzahl, 1);
    // Reading from the missing table has to be reported as well, and it must return normally.
    CImport::lese_auftraege(s);
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Fehler beim Lesen der Auftragsdaten"), 300));
}

// Without a database id there is no stid to file the order under, so the write leaves the table
// empty although the fault has an order.
TEST_P(Auftraege, OhneAuftraegeUndOhneIdWirdNichtsGeschrieben)
{
    CStoerung ungespeichert;  // id -1
    neuer_auftrag(ungespeichert, -1, QStringLiteral("1"));
    CImport::schreibe_auftraege(ungespeichert);
    EXPECT_EQ(anzahl(QStringLiteral("auftraege")), 0u);
}

// --- Protection records

class Schutzdaten : public CZusatzdatenTest {};

TEST_P(Schutzdaten, SchreibenLesenUndNeueIds)
{
    CStoerung s;
    s.setze_iddatenbank(30);
    // Both marks for a new record are used. The record with -1 gets type "3" and field 861 set,
    // the other type "4" and 861 clear, so the two can be told apart after reading.
    for (int id : {-1, 99999999}) {
        CSchutz* p = s.neuer_schutz();
        p->setze_int(CImport::ei_sz_i_rid, id);
        p->setze_string(CSchutz::SPALTE_ART, CQString(id == -1 ? "3" : "4"));
        p->setze_bool(861, id == -1);
    }
    CImport::schreibe_schutzdaten(s);
    EXPECT_EQ(anzahl(QStringLiteral("schutzdaten")), 2u);
    for (CSchutz* p : s.gib_schutz())
        EXPECT_GT(p->gib_int(CImport::ei_sz_i_rid), 0);

    CStoerung gelesen;
    gelesen.setze_iddatenbank(30);
    CImport::lese_schutzdaten(gelesen);
    ASSERT_EQ(gelesen.gib_schutz().size(), 2u);
    int mit_l1 = 0;
    // A record counts only if both values belong together. The sum would be 0 if the two records
    // had swapped one of them.
    for (CSchutz* p : gelesen.gib_schutz())
        mit_l1 += p->gib_bool(861) && p->gib_string(CSchutz::SPALTE_ART) == CQString("3");
    EXPECT_EQ(mit_l1, 1);

    s.entferne_schutz(s.gib_schutz().front());
    CImport::schreibe_schutzdaten(s);
    EXPECT_EQ(anzahl(QStringLiteral("schutzdaten")), 1u);
    CImport::loesche_schutzdaten(30);
    EXPECT_EQ(anzahl(QStringLiteral("schutzdaten")), 0u);
}

TEST_P(Schutzdaten, ListenzeileLiestDieSpaltenOhneVersatz)
{
    // The list's protection query leaves out the u column "beginn" and
    // qualifies the g column.
    ASSERT_TRUE(fdb->sql(QStringLiteral(
        "INSERT INTO schutzdaten (rid, stid, num, beginn, art, l1, ende) VALUES "
        "(1, 40, 2, '2024-01-02 03:04:05', 'Dist', '1', '2024-05-06 07:08:09'), "
        "(2, 41, 1, NULL, 'UMZ', '0', NULL)")));
    // The positions are rid 0, stid 1, num 2, art 3, l1 4, ende 5. In the column list of the
    // INSERT, beginn stands between num and art; if the reader counted it here, art would receive
    // the value of l1 and ende would lie behind the last column.
    const QString sql = QStringLiteral("SELECT rid,schutzdaten.stid,num,art,l1,ende FROM "
                                       "schutzdaten ORDER BY rid");
    CStoerung s40;
    s40.setze_iddatenbank(40);
    // The row reader finds the fault for a stid through this register. Fault 41 is left out on
    // purpose, so the second row has no owner.
    CImport::gib_stoerungsregister()[40] = &s40;
    CSqlAbfrage abfrage(CQString(sql), fdb->verbindung());
    ASSERT_TRUE(abfrage.isActive());

    // Starts as true so that the failing call has to reset it.
    bool gefunden = true;
    CStoerung* stoerung = nullptr;
    // The query has run but stands before its first row. The reader must answer with an error text
    // here; an empty text means success.
    EXPECT_EQ(CImport::lese_schutz_zeile(abfrage, gefunden, stoerung, true),
              CQString("Datenbankabfrage (Schutz) ist nicht valid!"));
    EXPECT_FALSE(gefunden);

    ASSERT_TRUE(abfrage.next());
    EXPECT_TRUE(CImport::lese_schutz_zeile(abfrage, gefunden, stoerung, true).isEmpty());
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(stoerung, &s40);
    ASSERT_EQ(s40.gib_schutz().size(), 1u);
    const CSchutz* p = s40.gib_schutz().front();
    EXPECT_EQ(p->gib_int(CImport::ei_sz_i_rid), 1);
    EXPECT_EQ(p->gib_int(CImport::ei_sz_i_num), 2);
    EXPECT_EQ(p->gib_string(CSchutz::SPALTE_ART), CQString("Dist"));
    EXPECT_TRUE(p->gib_bool(861));
    EXPECT_EQ(p->gib_zeit(CSchutz::SPALTE_ENDE).gib_monat(), 5);

    // Fault 41 was not read: no record, not found.
    ASSERT_TRUE(abfrage.next());
    // A row of an unknown fault is no error, so the text is empty. stoerung still points to s40
    // from the row before and must be reset, or the caller would take this record for one of fault
    // 40.
    EXPECT_TRUE(CImport::lese_schutz_zeile(abfrage, gefunden, stoerung, true).isEmpty());
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(stoerung, nullptr);
    EXPECT_EQ(s40.gib_schutz().size(), 1u);
}

// --- Message data

class Meldungen : public CZusatzdatenTest {};

TEST_P(Meldungen, ZeileFuelltDieMeldungsdaten)
{
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO meldungen (stid, meld_text, meld_zeit) "
                                        "VALUES (50, 'Anruf', '2023-07-08 09:10:11')")));
    CStoerung s;
    s.setze_iddatenbank(50);
    CImport::lese_meldungen(s);
    // The fault was given no message object, so the read has to provide one.
    ASSERT_NE(s.gib_meldung(), nullptr);
    EXPECT_EQ(s.gib_meldung()->gib_daten().gib_string(713), CQString("Anruf"));
    EXPECT_EQ(s.gib_meldung()->gib_daten().gib_zeit(715).gib_tag(), 8);

    CBVLogSammler log;
    CStoerung ohne;
    ohne.setze_iddatenbank(51);
    ohne.setze_meldung(new CMeldung());
    // This text is set beforehand to show that a read without a matching row leaves existing
    // message data as it was and only logs the missing data.
    ohne.gib_meldung()->gib_daten().setze_string(713, CQString("bleibt"));
    CImport::lese_meldungen(ohne);
    EXPECT_EQ(ohne.gib_meldung()->gib_daten().gib_string(713), CQString("bleibt"));
    EXPECT_TRUE(log.enthaelt(
        QStringLiteral("Fehler beim Lesen der Meldungsdaten aus der Datenbank: Keine Daten"), 300));
}

// A TEST_P runs only through an instantiation of its own fixture, so a new fixture needs a block
// like these.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Auftraege,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);
INSTANTIATE_TEST_SUITE_P(Datenbanken, Schutzdaten,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);
INSTANTIATE_TEST_SUITE_P(Datenbanken, Meldungen,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
