// The damage database object: opening, tables, single damages, locks,
// documents, lock administration, queries, manufacturers and plant lists.

#include "tests/damage/schaden_db_testhilfen.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/ccbaselog.h"
#include "zevav/app/cdbstromsetting.h"
#include "zevav/app/czevaveinstellungen.h"
#include "foundation/shell/cqtableview.h"
#include "tests/support/logmitschnitt.h"
#include "zevav/model/schadensorte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "zevav/db/datenbank_laden.h"
#include "zevav/db/strukturen_erzeugen.h"
#include "zevav/entry/fehlerort_items.h"
#include "zevav/model/cstoerung.h"

#include <QThread>

#include <atomic>
#include <thread>

using namespace schaden_test;
using orvesta::test::CAdministrator;
using orvesta::test::CLogMitschnitt;

namespace {

using Schadensdatenbank = SchadenDatenbank;

// Name lookup works on a bare object, with no connection and no description read. It covers the
// names of tables and columns alike, and the match is exact: e_t_schaeden gives 0, while
// E_T_SCHAEDEN and the empty name give 99999999.
TEST(SchadensdatenbankKennungen, Bezeichner)
{
    CSEDataBase db;
    // A column number is unique only within its table: e_d_i_id and e_smenge_i_id both give 1.
    // Code that turns a number back into a column therefore needs the table number too, as
    // spalte(table, column) takes it below.
    const std::pair<const char*, unsigned int> faelle[] = {
        {"e_t_schaeden", 0},       {"e_t_mengengeruest", 10}, {"E_T_SCHAEDEN", 99999999},
        {"e_d_i_id", 1},           {"e_d_i_fo_nr", 76},       {"e_d_x_kommentar", 60},
        {"e_sd_i_doevrid", 132},   {"e_sd_l_docdesc", 135},   {"e_t_hersteller", 200},
        {"e_d_herst_b_fl_ms", 216}, {"e_smenge_i_id", 1},     {"e_smenge_i_netzid", 25},
        {"e_smenge_v_aktuelldatum", 24}, {"e_t_schaden_dokumente", 130}, {"e_sd_satzid", 131},
        {"", 99999999}};
    for (const auto& [name, nummer] : faelle) EXPECT_EQ(db.gib_enumerator(CQString(name)), nummer) << name;
}

// The fixture has already opened the database, so the first half checks the result of that
// opening. The second half opens again on top of it and expects the same object and the same
// description back, without an error line or a message box.
TEST_P(Schadensdatenbank, OeffnenLegtAlleTabellenAnOhneFehlerzeile)
{
    for (unsigned int t : {0u, 130u, 200u, 10u})
        EXPECT_TRUE(fstrom->hat_tabelle(tabelle(t))) << t;
    // The description names a record id in every table.
    for (unsigned int t : fdb->gib_datenstruktur()->gib_tabellen())
        EXPECT_NE(fdb->gib_datenstruktur()->gib_tabelle(t)->gib_id_spalte(), 99999999u) << t;
    EXPECT_TRUE(fdb->gib_datenstruktur()->gib_fehlertext().isEmpty());

    // A second opening: new connection, same object and description.
    const CDBDatenstruktur* beschreibung = fdb->gib_datenstruktur();
    // The log is captured from here on, so it holds the lines of the second opening and none from
    // the fixture's own.
    CLogMitschnitt log;
    ASSERT_TRUE(oeffne_schadensdatenbank(fstrom->db(), nullptr));
    EXPECT_EQ(gib_schadensdatenbank(), fdb);
    EXPECT_EQ(fdb->gib_datenstruktur(), beschreibung);
    EXPECT_TRUE(fdb->gib_verbindung()->ist_offen());
    for (const QString& z : log.zeilen) EXPECT_FALSE(z.startsWith(QLatin1String("ERROR"))) << z.toStdString();
    // The password of the electricity connection is never written out.
    const QString passwort = fstrom->verbindung()->gib_passwort();
    // The check is skipped for an empty password because contains() with an empty string is true
    // for any line and would make the test fail without cause.
    if (!passwort.isEmpty())
        for (const QString& z : log.zeilen) EXPECT_FALSE(z.contains(passwort)) << z.toStdString();
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('|').toStdString();
}

// Closing takes away the connection and nothing else: gib_verbindung() becomes null, while the
// object and its description stay for the next opening. Callers may therefore hold on to the
// object, but have to expect a null connection.
TEST_P(Schadensdatenbank, SchliessenLaesstObjektUndBeschreibung)
{
    schliesse_schadensdatenbank();
    EXPECT_EQ(gib_schadensdatenbank(), fdb);
    EXPECT_EQ(fdb->gib_verbindung(), nullptr);
    EXPECT_NE(fdb->gib_datenstruktur(), nullptr);
    CSchaden s;
    // A call without a connection comes back with a message instead of using the null pointer. For
    // the calls that return a CQString, an empty text means success throughout these tests.
    EXPECT_EQ(fdb->create_in_db(s), CQString("Database not connected !"));
    schliesse_schadensdatenbank();  // nothing to close
}

TEST_P(Schadensdatenbank, FehlendeTabelleWirdAngelegtUndGeprueft)
{
    ASSERT_TRUE(sql(QStringLiteral("DROP TABLE %1").arg(tabelle(200))));
    // The two results read in opposite ways: erzeuge_fehlende_tabellen returns true when a problem
    // remains, pruefe_alle_tabellen returns true when the tables are in order. False here means
    // that the dropped table was created again.
    EXPECT_FALSE(fdb->erzeuge_fehlende_tabellen(nullptr));
    EXPECT_TRUE(fstrom->hat_tabelle(tabelle(200)));
    EXPECT_TRUE(fdb->pruefe_alle_tabellen(nullptr));
}

TEST_P(Schadensdatenbank, NichtAngelegteTabelleIstEinProblem)
{
    // Without an open connection nothing can be created: that must not pass
    // as created.
    fdb->gib_verbindung()->schliesse_datenbank();
    CLogMitschnitt log;
    EXPECT_TRUE(fdb->erzeuge_fehlende_tabellen(nullptr));
    EXPECT_FALSE(log.zeilen.filter(QStringLiteral("Fehler beim Erzeugen der Tabelle")).isEmpty())
        << log.zeilen.join('\n').toStdString();
    EXPECT_FALSE(log.zeilen.filter(QStringLiteral("Fehlende Orvesta Datenbank Tabellen (Schadenserfassung)")).isEmpty());
}

// Without the administrator right both calls return false and the row survives. With it,
// LoescheDaten empties the tables and erzeuge_tabellen(true) builds them anew, so the row count
// goes from 1 to 0 each time.
TEST_P(Schadensdatenbank, NeuAnlegenUndLeerenNurMitRecht)
{
    neuer_schaden(fnetz5, "1");
    const QString zaehle = QStringLiteral("SELECT count(*) FROM %1").arg(tabelle(0));
    {
        CAdministrator kein_admin(false);
        EXPECT_FALSE(fdb->LoescheDaten());
        EXPECT_FALSE(fdb->erzeuge_tabellen(true));
        // The return value alone would not show that nothing was touched, so the one row is
        // counted as well.
        EXPECT_EQ(zeilen(zaehle).at(0).at(0), QStringLiteral("1"));
    }
    {
        CAdministrator admin(true);
        EXPECT_TRUE(fdb->LoescheDaten());
        EXPECT_EQ(zeilen(zaehle).at(0).at(0), QStringLiteral("0"));
        // A new row is needed here: LoescheDaten has just emptied the table, and a count of 0
        // after erzeuge_tabellen(true) would otherwise prove nothing.
        neuer_schaden(fnetz5, "2");
        EXPECT_TRUE(fdb->erzeuge_tabellen(true));
        EXPECT_EQ(zeilen(zaehle).at(0).at(0), QStringLiteral("0"));
        EXPECT_TRUE(fdb->pruefe_alle_tabellen(nullptr));

        // Only the failing tables: a missing one is created, a sound one
        // keeps its rows.
        neuer_schaden(fnetz5, "3");
        ASSERT_TRUE(sql(QStringLiteral("DROP TABLE %1").arg(tabelle(200))));
        EXPECT_TRUE(fdb->erzeuge_tabellen(false));
        EXPECT_TRUE(fstrom->hat_tabelle(tabelle(200)));
        EXPECT_EQ(zeilen(zaehle).at(0).at(0), QStringLiteral("1"));
    }
}

// One damage is filled with a value of each kind, saved, and read into a second object. The values
// are picked for their edge cases: quotes and a backslash, text longer than its column, an empty
// text, the number 99999999, and a time of day.
TEST_P(Schadensdatenbank, SpeichernUndLesenAllerWertarten)
{
    // With false as last argument the new damage stays locked by the current user; without it,
    // neuer_schaden saves the damage and frees it. The lock is kept here until save_in_db below.
    CSchaden* s = neuer_schaden(fnetz5, "O'Brien-1", false);
    ASSERT_GT(s->gib_id(), 0);
    s->setze_string(e_d_s_massn, CQString("M1"));
    s->setze_string(e_d_s_folgeereignis, CQString("Kabel 'A' \\ B"));
    // Text that is too long is cut to the column width without a message: 40 characters go in, the
    // save succeeds, and 20 come back.
    s->setze_string(e_d_s_so_kabel, CQString(QString(40, QLatin1Char('k'))));  // column of 20
    s->setze_string(e_d_s_meldname, CQString());
    s->setze_double(e_d_d_massnkosten, 12.5);
    // The number 99999999 is treated differently by type. As a double it comes back as 0.0, while
    // the unsigned e_d_i_anzfeld set below keeps 99999999.
    s->setze_double(e_d_d_folgekosten, 99999999.0);
    s->setze_uint(e_d_i_so_baujahr, 1987);
    s->setze_uint(e_d_i_anzfeld, 99999999u);
    s->setze_bool(e_d_b_jahr_geschaetzt, true);
    s->setze_zeit(e_d_v_melddatum, CZeitVDN(3, 4, 2024, 10, 11, 12, 0));
    s->setze_datum(CZeitVDN(1, 2, 2024, 8, 9, 10, 0));
    s->setze_bemerkungen(CQString("Erste Zeile\nzweite Zeile mit 'Apostroph'"));
    // The second argument true makes the save give up the lock as well; the lock column is checked
    // for that at the end of the test.
    ASSERT_EQ(fdb->save_in_db(*s, true), CQString());

    // The second object gets only the key and the record id, so each value compared below must
    // have come from the row and not from memory.
    CSchaden gelesen(s->gib_schluessel());
    gelesen.setze_id(s->gib_id());
    ASSERT_EQ(fdb->read_from_db(gelesen), CQString());
    EXPECT_TRUE(gelesen.ist_geladen());
    // The object counts as locked after a plain read, although the save has already set the lock
    // column to NULL. The flag of the object and the column are two things: to write, one still
    // has to ask for the lock.
    EXPECT_TRUE(gelesen.ist_gesperrt());
    EXPECT_EQ(gelesen.gib_string(e_d_s_massn), CQString("M1"));
    EXPECT_EQ(gelesen.gib_string(e_d_s_folgeereignis), CQString("Kabel 'A' \\ B"));
    EXPECT_EQ(gelesen.gib_string(e_d_s_so_kabel), CQString(QString(20, QLatin1Char('k'))));
    EXPECT_EQ(gelesen.gib_string(e_d_s_meldname), CQString());
    EXPECT_DOUBLE_EQ(gelesen.gib_double(e_d_d_massnkosten), 12.5);
    EXPECT_DOUBLE_EQ(gelesen.gib_double(e_d_d_folgekosten), 0.0);
    EXPECT_EQ(gelesen.gib_uint(e_d_i_so_baujahr), 1987u);
    EXPECT_EQ(gelesen.gib_uint(e_d_i_anzfeld), 99999999u);
    EXPECT_TRUE(gelesen.gib_bool(e_d_b_jahr_geschaetzt));
    EXPECT_EQ(gelesen.gib_zeit(e_d_v_melddatum), CZeitVDN(3, 4, 2024, 10, 11, 12, 0));
    EXPECT_EQ(gelesen.gib_schadensdatum(), CZeitVDN(1, 2, 2024, 8, 9, 10, 0));
    EXPECT_EQ(gelesen.gib_bemerkungen(), CQString("Erste Zeile\nzweite Zeile mit 'Apostroph'"));

    // The number with its apostrophe is stored as given; the save freed the lock.
    const auto z = zeilen(QStringLiteral("SELECT %1, %2 FROM %3").arg(spalte(0, e_d_s_nr), spalte(0, e_d_b_lock), tabelle(0)));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0][0], QStringLiteral("O'Brien-1"));
    EXPECT_EQ(z[0][1], QStringLiteral("NULL"));
}

// An id without a row is reported as a message and the object stays unloaded. The whole text is
// compared, so a change of its wording has to be made here too.
TEST_P(Schadensdatenbank, LesenOhneZeile)
{
    CSchaden s(CSchadenSchluessel{netzschluessel("N5"), CQString("x")});
    s.setze_id(4711);
    EXPECT_EQ(fdb->read_from_db(s), CQString("Fehler beim Lesen der Schadendaten aus den Datenbank: kein Daten"));
    EXPECT_FALSE(s.ist_geladen());
}

// Both users read the free row before either asks for the lock, so both hold the same change time.
// Anna asks first and gets it. Bert is told it is locked, and the row still names anna.
TEST_P(Schadensdatenbank, NurEinerVonZweiAnwendernBekommtDieSperre)
{
    CSchaden* s = neuer_schaden(fnetz5, "1");  // saved and freed
    CSchaden annas(s->gib_schluessel());
    annas.setze_id(s->gib_id());
    ASSERT_EQ(fdb->read_from_db(annas), CQString());
    CSchaden berts(s->gib_schluessel());
    berts.setze_id(s->gib_id());
    ASSERT_EQ(fdb->read_from_db(berts), CQString());

    // Both flags start as true so that the two checks for false show that lock_in_db really sets
    // them. A lock has been obtained only if the message is empty and both flags are false.
    bool gesperrt = true, geaendert = true;
    ASSERT_EQ(fdb->lock_in_db(annas, gesperrt, geaendert), CQString());
    EXPECT_FALSE(gesperrt);
    EXPECT_FALSE(geaendert);
    EXPECT_EQ(annas.gib_aktuellanwender(), CQString("anna"));

    setze_anwender(CQString("bert"));
    ASSERT_EQ(fdb->lock_in_db(berts, gesperrt, geaendert), CQString());
    EXPECT_TRUE(gesperrt);
    // A held lock is an X in the lock column with the user's name beside it; a free row has NULL
    // there. The refused request must not have put bert's name over anna's.
    const auto z = zeilen(QStringLiteral("SELECT %1, %2 FROM %3")
                              .arg(spalte(0, e_d_b_lock), spalte(0, e_d_s_aktuellanwender), tabelle(0)));
    EXPECT_EQ(z.at(0), (QStringList{"X", "anna"}));

    // The holder asking again is told it is locked as well.
    setze_anwender(CQString("anna"));
    ASSERT_EQ(fdb->lock_in_db(annas, gesperrt, geaendert), CQString());
    EXPECT_TRUE(gesperrt);
}

// The lock is refused when the change time in the row differs from the one the object carries,
// since the user would otherwise edit outdated values. The row stays free, so a fresh read
// followed by a new request can succeed.
TEST_P(Schadensdatenbank, GeaenderteZeileWirdNichtGesperrt)
{
    CSchaden* s = neuer_schaden(fnetz5, "1");
    // The change time is altered directly in the table, past the object, which stands for a save
    // by somebody else. The object still carries the time of its own save.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %1 SET %2='2020-01-01 10:00:00'").arg(tabelle(0), spalte(0, e_d_v_aktuelldatum))));
    bool gesperrt = false, geaendert = false;
    ASSERT_EQ(fdb->lock_in_db(*s, gesperrt, geaendert), CQString());
    EXPECT_FALSE(gesperrt);
    EXPECT_TRUE(geaendert);
    const auto z = zeilen(QStringLiteral("SELECT %1 FROM %2").arg(spalte(0, e_d_b_lock), tabelle(0)));
    EXPECT_EQ(z.at(0).at(0), QStringLiteral("NULL"));
}

// Both calls change the row and the object in memory together, so no new read is needed
// afterwards. The apostrophe in ST'7 checks that the number reaches the SQL intact, and removing
// it leaves NULL in the column, not an empty text.
TEST_P(Schadensdatenbank, StoerungsnummerVerknuepfenUndLoesen)
{
    CSchaden* s = neuer_schaden(fnetz5, "1");
    const QString lies = QStringLiteral("SELECT %1 FROM %2").arg(spalte(0, e_d_s_stoerungsnr), tabelle(0));
    ASSERT_EQ(fdb->einfuegen_stoerungseintrag(*s, CQString("ST'7")), CQString());
    EXPECT_EQ(s->gib_string(e_d_s_stoerungsnr), CQString("ST'7"));
    EXPECT_EQ(zeilen(lies).at(0).at(0), QStringLiteral("ST'7"));
    ASSERT_EQ(fdb->loesche_stoerungseintrag(*s), CQString());
    EXPECT_EQ(s->gib_string(e_d_s_stoerungsnr), CQString());
    EXPECT_EQ(zeilen(lies).at(0).at(0), QStringLiteral("NULL"));
}

// Document rows carry the owner's record id and an owner kind, and only kind 2 belongs to damages.
// Another kind of owner can have the same id, so a statement that filters by id alone would delete
// foreign rows.
TEST_P(Schadensdatenbank, DokumenteErsetzenUndMitDemSchadenLoeschen)
{
    CSchaden* s = neuer_schaden(fnetz5, "1");
    CSchaden* anderer = neuer_schaden(fnetz6, "1");
    const QString einfuegen = QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5) VALUES (?, ?, ?, 'x.pdf')")
                                  .arg(tabelle(130), spalte(130, e_sd_satzid), spalte(130, e_sd_i_doevrid),
                                       spalte(130, e_sd_i_obtyp), spalte(130, e_sd_l_document));
    int id = 100;
    // This gives four rows: 101 (s, kind 2), 102 (s, kind 1), 103 (anderer, kind 2) and 104
    // (anderer, kind 1). Replacing the documents of s removes 101 and leaves three; deleting
    // anderer removes 103 and leaves two.
    for (const CSchaden* d : {s, anderer})
        for (int typ : {2, 1}) ASSERT_TRUE(orvesta::test::fuehre_test_sql_aus(fstrom->verbindung()->gib_qsqldatabase(), einfuegen, {++id, d->gib_id(), typ}));
    const auto anzahl = [this] {
        return zeilen(QStringLiteral("SELECT count(*) FROM %1").arg(tabelle(130))).at(0).at(0).toInt();
    };
    // Replacing clears only the damage's own rows (owner kind 2).
    ASSERT_EQ(fdb->speichere_dokumente(*s, true), CQString());
    EXPECT_EQ(anzahl(), 3);
    EXPECT_EQ(fdb->gib_dokumente(*s), CQString());

    // Deleting the damage takes its documents and leaves other tables' rows.
    ASSERT_TRUE(fdb->schreibe_hersteller(CQString("ABB"), e_d_herst_b_uw));
    ASSERT_EQ(fdb->loesche_schaden_in_db(*anderer), CQString());
    EXPECT_EQ(anzahl(), 2);  // the rows of owner kind 1 stay
    EXPECT_EQ(zeilen(QStringLiteral("SELECT count(*) FROM %1").arg(tabelle(0))).at(0).at(0), QStringLiteral("1"));
    EXPECT_EQ(fdb->gib_hersteller(99999999).size(), 1u);
}

// File names and descriptions are two parallel lists in which equal positions belong together.
// Both have to come back in their original order, or a description would end up with the wrong
// file.
TEST_P(Schadensdatenbank, DokumenteKommenGespeichertZurueck)
{
    CSchaden* s = neuer_schaden(fnetz5, "1");
    const QStringList dateien = {QStringLiteral("2021_a.pdf"), QStringLiteral("2021_b.jpg")};
    const QStringList texte = {QStringLiteral("Protokoll"), QStringLiteral("Foto 'Mast'")};
    s->setze_liste(e_sd_l_document, dateien);
    s->setze_liste(e_sd_l_docdesc, texte);
    ASSERT_EQ(fdb->speichere_dokumente(*s, true), CQString());
    // The lists are emptied in memory first, so that what is compared below can only come from the
    // table.
    s->setze_liste(e_sd_l_document, {});
    s->setze_liste(e_sd_l_docdesc, {});
    ASSERT_EQ(fdb->gib_dokumente(*s), CQString());
    EXPECT_EQ(s->gib_liste(e_sd_l_document), dateien);
    EXPECT_EQ(s->gib_liste(e_sd_l_docdesc), texte);
    // A copy for a new damage keeps the list of documents.
    const CSchaden kopie(*s);
    EXPECT_EQ(kopie.gib_liste(e_sd_l_document), dateien);
}

// The refusal comes from the missing write right of the damage's network. Once that right is back
// the deletion succeeds, although the user is still no administrator: the network's right is
// enough for it.
TEST_P(Schadensdatenbank, LoeschenOhneSchreibrechtWirdAbgelehnt)
{
    CSchaden* s = neuer_schaden(fnetz5, "1");
    fnetz5->setze_sschreibrechte(false);
    CAdministrator kein_admin(false);
    const CQString meldung = fdb->loesche_schaden_in_db(*s);
    EXPECT_TRUE(meldung.contains(QStringLiteral("Keine Schreibrechte"))) << meldung.toStdString();
    EXPECT_EQ(zeilen(QStringLiteral("SELECT count(*) FROM %1").arg(tabelle(0))).at(0).at(0), QStringLiteral("1"));
    fnetz5->setze_sschreibrechte(true);
    EXPECT_EQ(fdb->loesche_schaden_in_db(*s), CQString());
}

// The first argument of CountLocks and DeleteLocks limits the call to the current user's locks.
// The bool result tells whether the call worked; the number of locks comes back through the second
// parameter, which starts at -1 here to show that it is set.
TEST_P(Schadensdatenbank, SperrverwaltungZaehlenLoesenListen)
{
    int anzahl = -1;
    EXPECT_TRUE(fdb->CountLocks(false, anzahl));
    EXPECT_EQ(anzahl, 0);
    CQTableView ansicht(nullptr, 8);
    const CSpaltenTypen typen{{0, 2}, {2, 16}};
    EXPECT_TRUE(fdb->ListLocksSchaden(&ansicht, typen));
    EXPECT_EQ(ansicht.gib_datenmodell()->rowCount(), 0);

    neuer_schaden(fnetz5, "1", false);  // locked by anna
    setze_anwender(CQString("bert"));
    neuer_schaden(fnetz6, "2", false);  // locked by bert
    neuer_schaden(fnetz6, "3");         // free
    EXPECT_TRUE(fdb->CountLocks(false, anzahl));
    // Three damages exist, but the one freed by its save does not count. That leaves one lock of
    // anna and one of bert, and with the limit to bert as current user just one.
    EXPECT_EQ(anzahl, 2);
    EXPECT_TRUE(fdb->CountLocks(true, anzahl));
    EXPECT_EQ(anzahl, 1);
    EXPECT_TRUE(fdb->ListLocksSchaden(&ansicht, typen));
    ASSERT_EQ(ansicht.gib_datenmodell()->rowCount(), 2);
    QStringList gesehen;
    for (int z = 0; z < 2; ++z) {
        const QAbstractItemModel* m = ansicht.gib_datenmodell();
        gesehen << QStringList{m->index(z, 1).data().toString(), m->index(z, 3).data().toString(),
                               m->index(z, 4).data().toString(), m->index(z, 7).data().toString()}
                       .join(':');
        EXPECT_TRUE(m->index(z, 2).data().isValid());
    }
    // The order of the rows in the view is not part of the check, so the collected texts are
    // sorted before they are compared.
    gesehen.sort();
    EXPECT_EQ(gesehen, (QStringList{"anna:2024:1234:1", "bert:2024:1234:2"}));

    // Only one's own locks without the administrator right.
    {
        CAdministrator kein_admin(false);
        // Without the administrator right, clearing everybody's locks is refused as a whole, even
        // though one of them is bert's own. Asking for his own then works and leaves anna's lock,
        // hence the count of 1.
        EXPECT_FALSE(fdb->DeleteLocks(false, CQString()));
        EXPECT_TRUE(fdb->DeleteLocks(true, CQString()));
    }
    EXPECT_TRUE(fdb->CountLocks(false, anzahl));
    EXPECT_EQ(anzahl, 1);
    // A text that is no id changes nothing.
    EXPECT_FALSE(fdb->DeleteLocks(false, CQString("1 OR 1=1")));
    EXPECT_TRUE(fdb->CountLocks(false, anzahl));
    EXPECT_EQ(anzahl, 1);
    EXPECT_TRUE(fdb->DeleteLocks(false, CQString()));
    EXPECT_TRUE(fdb->CountLocks(false, anzahl));
    EXPECT_EQ(anzahl, 0);
}

// Called with a null pointer, gib_dbevents returns the damages of all loaded networks; with a key
// it returns those that match both network and number. It builds new objects, which the caller has
// to delete.
TEST_P(Schadensdatenbank, SchadenslisteNachSchluessel)
{
    neuer_schaden(fnetz5, "1");
    neuer_schaden(fnetz5, "2", false);  // stays locked
    neuer_schaden(fnetz6, "1");
    // A damage of a network that is not loaded is left out.
    auto fremd = lade_netz(netzschluessel("N7"), 7);
    neuer_schaden(fremd, "9");
    // The row of N7 stays in the table while its network leaves the list. Four rows are stored and
    // three objects come back.
    gib_netzliste().remove(fremd);
    CSchaeden::loesche_alle_schaeden();

    std::vector<CSchaden*> alle = fdb->gib_dbevents(nullptr);
    EXPECT_EQ(alle.size(), 3u);
    for (CSchaden* s : alle) {
        // Unlike after read_from_db, the flag here follows the lock column of the row. The network
        // is compared too, because the number 1 occurs in N5 and in N6 and a number alone
        // identifies no damage.
        EXPECT_EQ(s->ist_gesperrt(), s->gib_nummer() == CQString("2") && s->gib_netz() == fnetz5);
        EXPECT_EQ(s->gib_uint(e_d_i_jahr), 2024u);
        delete s;
    }

    struct SFall {
        const char* netz;
        const char* nummer;
        size_t anzahl;
    };
    // N5 and N6 each have a number 1, and each key finds just its own. N5 has no number 3, and N8
    // has no damages at all; both give an empty list, not an error.
    for (const SFall& f : {SFall{"N5", "1", 1}, SFall{"N5", "3", 0}, SFall{"N6", "1", 1}, SFall{"N8", "1", 0}}) {
        const CSchadenSchluessel k{netzschluessel(f.netz), CQString(f.nummer)};
        std::vector<CSchaden*> liste = fdb->gib_dbevents(&k);
        EXPECT_EQ(liste.size(), f.anzahl) << f.netz << " " << f.nummer;
        for (CSchaden* s : liste) delete s;
    }
    // A key without a network: no damage (not every damage).
    const CSchadenSchluessel ohne_netz{CSchluessel(), CQString()};
    EXPECT_TRUE(fdb->gib_dbevents(&ohne_netz).empty());
}

// A manufacturer is one name with a flag for each kind of equipment. Writing the same name for a
// second kind adds a flag and no second name, and 99999999 as kind asks for the names without a
// filter.
TEST_P(Schadensdatenbank, HerstellerMitApostroph)
{
    const CQString name("O'Neil \"Werk\"");
    EXPECT_TRUE(fdb->schreibe_hersteller(name, e_d_herst_b_uw));
    EXPECT_TRUE(fdb->schreibe_hersteller(name, e_d_herst_b_ns));
    EXPECT_TRUE(fdb->schreibe_hersteller(CQString("Siemens"), e_d_herst_b_ns));
    EXPECT_EQ(fdb->gib_hersteller(99999999).size(), 2u);
    EXPECT_EQ(fdb->gib_hersteller(e_d_herst_b_uw), (std::vector<CQString>{name}));
    EXPECT_TRUE(fdb->ist_hersteller(name, e_d_herst_b_ns));
    // loesche_eintrag takes away one kind and leaves the name with its other kinds, so the count
    // stays at two. loesche_hersteller further down removes the name itself.
    EXPECT_TRUE(fdb->loesche_eintrag(name, e_d_herst_b_ns));
    EXPECT_FALSE(fdb->ist_hersteller(name, e_d_herst_b_ns));
    EXPECT_TRUE(fdb->ist_hersteller(name, e_d_herst_b_uw));
    EXPECT_EQ(fdb->gib_hersteller(99999999).size(), 2u);
    EXPECT_TRUE(fdb->loesche_hersteller(name));
    EXPECT_EQ(fdb->gib_hersteller(99999999), (std::vector<CQString>{CQString("Siemens")}));
}

// The lists are built from the saved damages. The result is a set, so the same installation
// recorded in several damages appears once.
TEST_P(Schadensdatenbank, AnlagenlistenNachAnlagenart)
{
    auto& satz = gib_schadenssatz_dienste();
    const auto vorher = satz.erfassungsschema_c;
    // The service is replaced for this test and put back at the end, because
    // gib_schadenssatz_dienste() hands out a shared object that other tests use as well.
    satz.erfassungsschema_c = [] { return false; };
    struct SAnlage {
        int nummer;
        const char* name;
        const char* kabeltyp;
    };
    int nr = 0;
    // Five damages give one entry for number 1: the two records of UW Nord fall together, and UW
    // Sued has a different number and is left out. The two records named KA 1 stay apart because
    // their cable types differ.
    for (const SAnlage& a : {SAnlage{1, "UW Nord", ""}, SAnlage{1, "UW Nord", ""}, SAnlage{gib_anlagennummer(QStringLiteral("1g"), false), "UW Sued", ""},
                             SAnlage{10, "KA 1", "T2"}, SAnlage{11, "KA 1", "T1"}}) {
        CSchaden* s = neuer_schaden(fnetz5, std::to_string(++nr).c_str(), false);
        s->setze_anlagennummer(a.nummer);
        s->setze_string(e_d_s_anl_name, CQString(a.name));
        s->setze_string(e_d_s_anl_kabeltyp, CQString(a.kabeltyp));
        s->setze_uint(e_d_i_anl_anzss, 2);
        ASSERT_EQ(fdb->save_in_db(*s, true), CQString());
    }
    const std::set<CAnlagenEintrag> uw = fdb->gib_anlagen(1);
    ASSERT_EQ(uw.size(), 1u);
    EXPECT_EQ(uw.begin()->name, CQString("UW Nord"));
    EXPECT_EQ(uw.begin()->sammelschienen, 2);
    // Some numbers share a list: 30 gives the same entries as 1, and 10 also brings the record
    // saved under 11.
    EXPECT_EQ(fdb->gib_anlagen(30), uw);
    const std::set<CAnlagenEintrag> ka = fdb->gib_anlagen(10);
    ASSERT_EQ(ka.size(), 2u);
    // The set is ordered, so T1 comes first although T2 was saved before it. The number of busbars
    // is 0 for these entries, even though 2 was saved with each damage.
    EXPECT_EQ(ka.begin()->kabeltyp, CQString("T1"));
    EXPECT_EQ(ka.begin()->sammelschienen, 0);
    EXPECT_TRUE(fdb->gib_anlagen(99999999).empty());
    satz.erfassungsschema_c = vorher;
}

// The reverse lookup starts from the column name in the database and is exact about upper and
// lower case: the same name in capitals gives 99999999.
TEST_P(Schadensdatenbank, SpaltennummerZumNamen)
{
    EXPECT_EQ(gib_spaltennummer(CQString(spalte(0, e_d_s_seort))), static_cast<unsigned>(e_d_s_seort));
    EXPECT_EQ(gib_spaltennummer(CQString(spalte(0, e_d_s_seort).toUpper())), 99999999u);
}

// Each test of the suite runs once for SQLite and once for MariaDB, including those defined
// further down, so SQL written in a test must be understood by both. The last argument supplies
// the part of the test name that tells the two runs apart.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Schadensdatenbank,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace

namespace {

// The description file in the working folder with another version line.
bool schreibe_beschreibung_mit_version(const char* version)
{
    QFile quelle(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/schaden_data.inf"));
    QFile ziel(QDir::current().absoluteFilePath(QStringLiteral("schaden_data.inf")));
    if (!quelle.open(QIODevice::ReadOnly) || !ziel.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray text = quelle.readAll();
    // The searched text has to match the shipped description, version number included: replace()
    // changes nothing and reports nothing if it is not found. With "002" the copy equals the
    // source.
    text.replace("versionsnummer;002", QByteArray("versionsnummer;") + version);
    // write() returns the number of bytes written, or -1 on an error, so a partly written file
    // counts as a failure too.
    return ziel.write(text) == text.size();
}

// The three blocks share one file in the working folder and build on each other: the expected
// version, then another one, then no file. Each uses a new object, so no description is left over
// from the block before.
TEST(SchadensdatenbankBeschreibung, VersionUndFehlendeDatei)
{
    orvesta::test::CBVTestMiscDaten misc;
    orvesta::test::CBoxSchliesser boxen;
    {
        ASSERT_TRUE(schreibe_beschreibung_mit_version("002"));
        CSEDataBase db;
        EXPECT_TRUE(lese_datenbankbeschreibung(&db));
        ASSERT_NE(db.gib_datenstruktur(), nullptr);
        EXPECT_TRUE(boxen.texte().isEmpty());
        // The order counts as well, since vectors are compared.
        EXPECT_EQ(db.gib_datenstruktur()->gib_tabellen(), (std::vector<unsigned int>{0, 130, 200, 10}));
    }
    {
        // Another version is read all the same, its notes shown.
        ASSERT_TRUE(schreibe_beschreibung_mit_version("001"));
        CSEDataBase db;
        EXPECT_TRUE(lese_datenbankbeschreibung(&db));
        EXPECT_NE(db.gib_datenstruktur(), nullptr);
        // The box texts add up over the whole test. The first block left none, so the single text
        // belongs to this version.
        EXPECT_EQ(boxen.texte().size(), 1);
    }
    {
        ASSERT_TRUE(QFile::remove(QDir::current().absoluteFilePath(QStringLiteral("schaden_data.inf"))));
        CSEDataBase db;
        // A copy in a support folder of the installation would be found.
        if (!suche_support_datei(QStringLiteral("schaden_data.inf"), true, false).isEmpty())
            GTEST_SKIP() << "schaden_data.inf liegt in einem Support-Ordner";
        // Without a file the call fails and leaves the description null, so a caller must look at
        // the result before using it.
        EXPECT_FALSE(lese_datenbankbeschreibung(&db));
        EXPECT_EQ(db.gib_datenstruktur(), nullptr);
    }
}

// The electricity side reaches the damages through hooks that are set from outside. The test
// follows one damage along them: fill the list, load the details, allow writing, save, and remove
// it from the list.
TEST_P(Schadensdatenbank, HakenDerStromseite)
{
    CSchaden* s = neuer_schaden(fnetz5, "1");
    CSchaeden::loesche_alle_schaeden();
    ASSERT_TRUE(gib_datenbank_lade_dienste().update_schaeden);
    gib_datenbank_lade_dienste().update_schaeden();
    ASSERT_EQ(CSchaeden::gib_liste().size(), 1u);
    // The old pointer belongs to the list that was cleared above. The update has built new
    // objects, so the damage has to be fetched again.
    s = CSchaeden::gib_liste().front();
    // The update reads no more than the list needs; the details follow per damage through
    // lade_details. A damage from the list must therefore not be taken as complete.
    EXPECT_FALSE(s->ist_geladen());
    EXPECT_EQ(gib_schadenssatz_dienste().lade_details(*s), CQString());
    EXPECT_TRUE(s->ist_geladen());

    const SSchadenDienste& dienste = gib_schaden_dienste();
    // The records handed out are copies that refer to their damage by its database id. That is why
    // the value set on s below is what the save through saetze[0] writes.
    const std::vector<SSchaden> saetze = dienste.gib_schaeden();
    ASSERT_EQ(saetze.size(), 1u);
    EXPECT_EQ(saetze[0].iddatenbank, s->gib_id());
    EXPECT_TRUE(saetze[0].hat_netz);
    dienste.setze_schreibstatus(saetze[0], true);
    EXPECT_FALSE(s->ist_gesperrt());
    s->setze_string(e_d_s_massn, CQString("M2"));
    EXPECT_EQ(dienste.save_in_db(saetze[0], true), CQString());
    EXPECT_EQ(zeilen(QStringLiteral("SELECT %1 FROM %2").arg(spalte(0, e_d_s_massn), tabelle(0))).at(0).at(0),
              QStringLiteral("M2"));
    dienste.entferne_schaden(saetze[0]);
    EXPECT_TRUE(CSchaeden::gib_liste().empty());
    // A record that is no longer loaded is not touched.
    EXPECT_FALSE(dienste.save_in_db(saetze[0], true).isEmpty());
}

}  // namespace

namespace {

// The list holds the damages of the fault's own network, so the damage in N6 does not appear, and
// a fault without a network gets an empty list. The lookup by number works within that network as
// well.
TEST_P(Schadensdatenbank, SchadenslistenDerFehlerorte)
{
    CSchaden* s = neuer_schaden(fnetz5, "1");
    neuer_schaden(fnetz6, "1");
    const SFehlerortItems& items = gib_fehlerort_items();
    CStoerung stoerung;
    EXPECT_TRUE(items.gib_schaeden_zum_netz(stoerung).empty());
    stoerung.setze_netz(fnetz5);
    const std::vector<SFehlerortItems::SSchaden> liste = items.gib_schaeden_zum_netz(stoerung);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].id, static_cast<unsigned>(s->gib_id()));
    EXPECT_TRUE(liste[0].kennung_vollstaendig);
    ASSERT_TRUE(items.finde_schaden(stoerung, CQString("1")).has_value());
    EXPECT_FALSE(items.finde_schaden(stoerung, CQString("2")).has_value());
    EXPECT_TRUE(items.hat_schadendatenbank());

    EXPECT_EQ(items.trage_stoerung_ein(liste[0], CQString("S-9")), CQString());
    // The damage is looked up again because liste[0] is a copy taken before the number was
    // entered.
    EXPECT_EQ(items.finde_schaden(stoerung, CQString("1"))->stoerungsnummer, CQString("S-9"));
    EXPECT_EQ(items.loesche_stoerungseintrag(liste[0]), CQString());
    // The removal must reach the damage object in memory too, not just the row; otherwise a later
    // save of s could write the old number back.
    EXPECT_EQ(s->gib_string(e_d_s_stoerungsnr), CQString());
    // The condition on the id is needed because the N6 damage has a row too. The first arg() call
    // fills %1 to %3, the second puts the id into %4.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4")
                         .arg(spalte(0, e_d_s_stoerungsnr), tabelle(0), spalte(0, e_d_i_id))
                         .arg(s->gib_id()))
                  .at(0)
                  .at(0),
              QStringLiteral("NULL"));
}

}  // namespace

namespace {

// Two connections ask for the lock of each row at the same moment: the row
// goes to exactly one of them.
TEST_P(Schadensdatenbank, GleichzeitigesSperrenGelingtGenauEinmal)
{
    constexpr int kZeilen = 20;
    std::vector<CSchaden*> schaeden;
    // lock_in_db compares change times, so the stored time of each row is read beforehand. With
    // another time both threads would be told that the row has changed, and neither would get it.
    std::vector<CZeitVDN> zeiten;
    for (int i = 0; i < kZeilen; ++i) {
        CSchaden* s = neuer_schaden(fnetz5, std::to_string(i + 1).c_str());
        CSchaden gelesen(s->gib_schluessel());
        gelesen.setze_id(s->gib_id());
        ASSERT_EQ(fdb->read_from_db(gelesen), CQString());
        schaeden.push_back(s);
        zeiten.push_back(gelesen.gib_aenderungszeit());
    }
    // This counter makes the threads meet before each row. Both add one and wait until it reaches
    // 2 * (i + 1), so 2 for the first row and 4 for the second, and neither can run ahead and take
    // the rows unopposed.
    std::atomic<int> angekommen{0};
    // Each thread writes to its own list, and the lists are read only after both threads have
    // ended, so they need no lock.
    std::vector<int> erfolge_a(kZeilen, 0), erfolge_b(kZeilen, 0);
    std::atomic<int> fehlgeschlagen{0};
    auto lauf = [&](std::vector<int>& erfolge) {
        QString fehler;
        // A Qt SQL connection may be used only in the thread that created it, so each thread makes
        // its own copy of the connection and works on its own copy of the database object.
        auto* verbindung = new CCDataBase(*fdb->gib_verbindung(), fehler);
        if (!fehler.isEmpty()) {
            ++fehlgeschlagen;
            loesche_verbindung(verbindung);
            return;
        }
        {
            // The inner block ends the life of the database copy before its connection is deleted
            // below. In the other order the copy would still refer to a deleted connection.
            std::unique_ptr<CSEDataBase> db = fdb->erzeuge_kopie(verbindung);
            for (int i = 0; i < kZeilen; ++i) {
                CSchaden s(schaeden[static_cast<size_t>(i)]->gib_schluessel());
                s.setze_id(schaeden[static_cast<size_t>(i)]->gib_id());
                s.setze_aenderungszeit(zeiten[static_cast<size_t>(i)]);
                ++angekommen;
                while (angekommen.load() < 2 * (i + 1)) std::this_thread::yield();
                bool gesperrt = false, geaendert = false;
                // Success means no message and neither flag set. How the losing thread is turned
                // down does not matter here, be it by a flag or by a message.
                if (db->lock_in_db(s, gesperrt, geaendert).isEmpty() && !gesperrt && !geaendert)
                    erfolge[static_cast<size_t>(i)] = 1;
            }
        }
        loesche_verbindung(verbindung);
    };
    QThread* a = QThread::create([&] { lauf(erfolge_a); });
    QThread* b = QThread::create([&] { lauf(erfolge_b); });
    a->start();
    b->start();
    // The wait ends after 60 seconds, so threads that block each other make the test fail instead
    // of hanging the run.
    ASSERT_TRUE(a->wait(60000));
    ASSERT_TRUE(b->wait(60000));
    delete a;
    delete b;
    ASSERT_EQ(fehlgeschlagen.load(), 0);
    // The sum must be exactly 1: with 0 nobody got the row, with 2 both did.
    for (int i = 0; i < kZeilen; ++i)
        EXPECT_EQ(erfolge_a[static_cast<size_t>(i)] + erfolge_b[static_cast<size_t>(i)], 1) << "Zeile " << i;
}

}  // namespace

namespace {

// Collects what a log window would show. Both ways of writing a line end in the same list, so the
// order of the lines is kept whichever one the caller uses.
class CZeilenMitschrift : public CCBaseLog {
public:
    explicit CZeilenMitschrift(QWidget* eigner) : CCBaseLog(eigner) {}
    void neue_textzeile(const CQString& text, int) override { zeilen << text; }
    void schreibe_zeile(const CQString& text, const int&) override { zeilen << text; }
    void thread_beendet() override {}
    QStringList zeilen;
};

// schreibe_sql_befehle writes the statements for creating the tables into the log and runs none of
// them. The dropped table shows both sides: its CREATE TABLE must be in the script, and the table
// must still be missing afterwards.
TEST_P(Schadensdatenbank, SqlSkriptDerTabellenOhneAusfuehrung)
{
    ASSERT_TRUE(sql(QStringLiteral("DROP TABLE %1").arg(tabelle(200))));
    QWidget eigner;
    CZeilenMitschrift log(&eigner);
    fdb->schreibe_sql_befehle(&log, CQString("SQL-Befehle Schadenserfassung"));
    // Guards the fixed positions read below: three opening lines, two closing ones, and at least
    // one line in between.
    ASSERT_GE(log.zeilen.size(), 6);
    EXPECT_EQ(log.zeilen.at(0), QStringLiteral("-- REM SQL-Befehle Schadenserfassung"));
    EXPECT_TRUE(log.zeilen.at(1).startsWith(QLatin1String("-- REM Art der Datenbank: ")));
    EXPECT_TRUE(log.zeilen.at(1).endsWith(QLatin1Char(' ')));
    EXPECT_EQ(log.zeilen.at(2), QStringLiteral("-- REM"));
    EXPECT_EQ(log.zeilen.mid(log.zeilen.size() - 2), (QStringList{"-- REM", "-- REM"}));
    // The bracket after the name keeps a longer table name with the same beginning from being
    // counted. Each table has to appear once, whether it exists or not.
    for (unsigned int t : {0u, 130u, 200u, 10u})
        EXPECT_EQ(log.zeilen.filter(QStringLiteral("CREATE TABLE %1 (").arg(tabelle(t))).size(), 1) << t;
    // Only written, not run.
    EXPECT_FALSE(fstrom->hat_tabelle(tabelle(200)));
}

}  // namespace

namespace {

// The description with the manufacturer table's record id declared as a
// plain number: that table cannot be created.
bool schreibe_beschreibung_ohne_satzid()
{
    QFile quelle(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/schaden_data.inf"));
    QFile ziel(QDir::current().absoluteFilePath(QStringLiteral("schaden_data.inf")));
    if (!quelle.open(QIODevice::ReadOnly) || !ziel.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray text = quelle.readAll();
    // The change turns the column type from r to i, so the table no longer has a record id column.
    // As above, the searched text must match the shipped description, or the copy stays unchanged.
    text.replace("e_d_herst_i_id;r;", "e_d_herst_i_id;i;");
    return ziel.write(text) == text.size();
}

// The same defective table is met with and without the table check. With the check, opening fails
// and the connection is closed again; without it, the database opens and the missing definition
// appears in the log alone.
TEST_P(Schadensdatenbank, TabelleOhneSatzidNachTabellenpruefung)
{
    // Opening again would keep the object and its old description, so the object has to go for the
    // changed file to be read. It is closed first, then deleted, and the global pointer is
    // cleared. From here on the test uses gib_schadensdatenbank(), because fdb was obtained before
    // the deletion.
    schliesse_schadensdatenbank();
    delete gib_schadensdatenbank();
    setze_schadensdatenbank(nullptr);
    ASSERT_TRUE(sql(QStringLiteral("DROP TABLE %1").arg(QStringLiteral("ux_schaden_hersteller"))));
    ASSERT_TRUE(schreibe_beschreibung_ohne_satzid());

    CZevavEinstellungen dialog(nullptr, CQString("eigenschaften"));
    auto* seite = dialog.findChild<CDbStromsetting*>();
    if (!seite) seite = new CDbStromsetting(&dialog, nullptr);
    // The pass with the check comes first and leaves an object whose connection is closed. The
    // second pass then also shows that opening works again after such a failure.
    for (bool pruefung : {true, false}) {
        seite->setze_autotest(pruefung);
        CLogMitschnitt log;
        EXPECT_EQ(oeffne_schadensdatenbank(fstrom->db(), &dialog), !pruefung) << pruefung;
        EXPECT_FALSE(log.zeilen.filter(QStringLiteral("Tabelle 'ux_schaden_hersteller' fehlende Definition der Spalte")).isEmpty());
        EXPECT_EQ(log.zeilen.filter(QStringLiteral("Verbindung zur Datenbank (Schäden) abgebaut")).size(), pruefung ? 1 : 0);
        EXPECT_EQ(log.zeilen.filter(QStringLiteral("Datenbanktabellen sind erzeugt worden.")).size(), pruefung ? 0 : 1);
        EXPECT_EQ(gib_schadensdatenbank()->gib_eigentuemer(), &dialog);
        // After a failed opening the connection object is still there, merely closed, whereas
        // schliesse_schadensdatenbank leaves a null pointer.
        EXPECT_EQ(gib_schadensdatenbank()->gib_verbindung()->ist_offen(), !pruefung);
    }
    seite->setze_autotest(false);
    // The object outlives the dialog here: it must not keep a dangling owner.
    gib_schadensdatenbank()->setze_eigentuemer(nullptr);
}

}  // namespace
