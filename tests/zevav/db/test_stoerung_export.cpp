// The export of the fault list into the database (inside the server): what
// is stored, deleted or refused, the one transaction of an export and what
// stays in memory after an error, on SQLite and MariaDB.
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"

#include "foundation/db/sqltexte.h"
#include "zevav/db/stoerung_export.h"
#include "zevav/db/stoerung_speichern.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

using orvesta::test::CLeseLog;
using orvesta::test::CZevavTestDatenbank;

// Every TEST_P on this fixture runs once for each database kind named at the instantiation below.
// The helpers count rows with plain SQL, so a test can set what an export left in the tables
// against what the fault objects in memory say about themselves.
class StoerungExport : public orvesta::test::CListenDatenbank {
protected:
    // The smart meter assignment is set through a static call and so outlives a single test.
    // Without this reset the failing assignment of one test would still be in place when the next
    // one saves.
    void TearDown() override
    {
        CImport::setze_smartmeter_zuordnung({});
        CListenDatenbank::TearDown();
    }
    static int stoerungszeilen() { return zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen")); }
    static int fehlerortzeilen() { return zaehle(QStringLiteral("SELECT count(*) FROM ux_fehlerorte")); }
    // A session row counts as locked with either mark, 'X' or '1'. One such row is enough,
    // whichever session holds it.
    static bool gesperrt()
    {
        return zaehle(QStringLiteral("SELECT count(*) FROM ux_sitzungen WHERE selock='X' OR selock='1'")) > 0;
    }
    // A fault saved before the export, read-only as after a load.
    static CStoerung* gespeicherte_stoerung(const std::shared_ptr<CGGDatensatz>& netz, const QString& nummer)
    {
        // The fault is saved directly and not through ExpDBStoerung, so a test starts with a
        // stored row and no export behind it. The write protection set at the end keeps it out of
        // an export, and a test that wants it exported has to lift that first. The checks are
        // EXPECT because ASSERT cannot be used in a function that returns a value.
        CStoerung* st = neue_stoerung(netz, nummer);
        EXPECT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
        EXPECT_GT(st->gib_iddatenbank(), 0);
        st->setze_schreibschutz(true);
        return st;
    }
    static bool hat_zeile(const CLeseLog& log, const QString& anfang)
    {
        for (const QString& m : log.meldungen)
            if (m.startsWith(anfang) || m.contains(QStringLiteral(": ") + anfang))
                return true;
        return false;
    }
};

TEST_P(StoerungExport, NeueStoerungenUnterDerGlobalenSperre)
{
    {
        CLeseLog log;
        // An empty fault list is a success, and both the opening count and the closing summary are
        // still logged, each with 0.
        EXPECT_TRUE(CImport::ExpDBStoerung(nullptr, &log, false, true));
        EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export von 0 Störungen")));
        EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export in DB: 0 Störung(en) ( ")))
            << log.meldungen.join('\n').toStdString();
    }
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    std::vector<CStoerung*> neu;
    for (int i = 0; i < 3; ++i)
        neu.push_back(neue_stoerung(netz, QStringLiteral("E-%1").arg(i)));
    // Read-only faults are not part of the export.
    neue_stoerung(netz, QStringLiteral("E-nur-lesen"))->setze_schreibschutz(true);

    // The lock is released again before the export returns, so it can only be seen from inside,
    // through the step callback of the log. The flag starts as false, and an export that never
    // reports step 2 therefore fails the test as well.
    bool sperre_beim_schreiben = false;
    CLeseLog log;
    log.beim_schritt = [&](unsigned int schritt) {
        if (schritt == 2)
            sperre_beim_schreiben = gesperrt() && CImport::ist_exportmodus();
    };
    EXPECT_TRUE(CImport::ExpDBStoerung(nullptr, &log, false, true)) << log.meldungen.join('\n').toStdString();
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Störungen exportieren in DB ...")));
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export von 3 Störungen")));
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export in DB: 3 Störung(en) ( ")));
    EXPECT_TRUE(sperre_beim_schreiben);
    // Lock and export mode have to be gone together after the return. A lock left behind would
    // still stand in the session table for others to see.
    EXPECT_FALSE(gesperrt());
    EXPECT_FALSE(CImport::ist_exportmodus());
    EXPECT_EQ(stoerungszeilen(), 3);
    EXPECT_EQ(fehlerortzeilen(), 3);
    // The three faults were created in the order E-0, E-1, E-2 and have to receive ids in that
    // same order without gaps: if E-0 gets 5, the others get 6 and 7. The write protection marks
    // them as done, so a further export passes over them.
    for (size_t i = 0; i < neu.size(); ++i) {
        EXPECT_GT(neu[i]->gib_iddatenbank(), 0);
        EXPECT_TRUE(neu[i]->ist_schreibgeschuetzt());
        if (i > 0)
            EXPECT_EQ(neu[i]->gib_iddatenbank(), neu[i - 1]->gib_iddatenbank() + 1);
    }
    // Three exported faults and the read-only one: the export takes nothing out of the list in
    // memory.
    EXPECT_EQ(gib_alle_stoerungen().size(), 4u);
}

TEST_P(StoerungExport, GespeicherteStoerungNurErzwungenNochEinmal)
{
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    CStoerung* st = gespeicherte_stoerung(netz, QStringLiteral("G-1"));
    const int id = st->gib_iddatenbank();
    // The order of the cases matters, since both rounds use the same fault. The unforced round has
    // to be refused and leave the row as it is, then the forced round overwrites that row. Row
    // count and id are the same after each of them.
    const struct {
        bool erzwingen;
        bool ergebnis;
        const char* zeile;
    } faelle[] = {
        {false, false, "Fehler beim Export - Störung '%1' bereits in DB!"},
        {true, true, "Export in DB: 1 Störung(en) ( "},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.erzwingen);
        // The helper and each export, even the one that refuses the fault, leave it read-only.
        // Without lifting that in every round the fault would not take part in the export at all.
        st->setze_schreibschutz(false);
        // The remark differs per round, so the stored row tells which round wrote it.
        st->setze_bemerkung(CQString(fall.erzwingen ? "erzwungen" : "normal"));
        CLeseLog log;
        EXPECT_EQ(CImport::ExpDBStoerung(nullptr, &log, fall.erzwingen, true), fall.ergebnis);
        QString zeile = QString::fromUtf8(fall.zeile);
        // Only the first text has a placeholder. Calling arg() on the other would make Qt warn
        // about a missing argument.
        if (zeile.contains(QLatin1String("%1")))
            zeile = zeile.arg(st->gib_schluessel_text());
        EXPECT_TRUE(log.hat_meldung(zeile))
            << log.meldungen.join('\n').toStdString();
        EXPECT_EQ(stoerungszeilen(), 1);
        EXPECT_EQ(st->gib_iddatenbank(), id);
        EXPECT_TRUE(st->ist_schreibgeschuetzt());
    }
    // Only the forced round may have reached the table. The fault location is counted too, because
    // an overwrite that inserted it again would give 2.
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen WHERE coment LIKE 'erzwungen%'")), 1);
    EXPECT_EQ(fehlerortzeilen(), 1);
}

// The import's save: forced, ids looked up by number. A fault stored before
// is overwritten under its id, its documents replaced by the record's; a
// new one is inserted once. A second import of the same records changes no
// id and doubles nothing (the look-up and the document statements run again
// with other values).
TEST_P(StoerungExport, UeberschreibenNachNummerBehaeltIdErsetztDokumente)
{
    const CQString dokumente = gib_zevav_datenbank()->gib_datenstruktur()->gib_tabellenname(ei_t_documents);
    // Returns the document names stored for one fault. They are sorted by the query, so the
    // comparisons below do not depend on the order in which the rows were inserted.
    const auto dokumente_von = [&](int id) {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT document FROM %1 WHERE doevrid=%2 AND obtyp=1 ORDER BY document")
                               .arg(dokumente)
                               .arg(id)));
        QStringList namen;
        while (q.next())
            namen << q.value(0).toString();
        return namen;
    };
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    CStoerung* alt = gespeicherte_stoerung(netz, QStringLiteral("U-1"));
    const int id = alt->gib_iddatenbank();
    // The documents are given as two lists of equal length, with one entry in each list for every
    // document.
    alt->setze_dokumente({{QStringLiteral("alt.pdf")}, {QStringLiteral("vorher")}});
    ASSERT_EQ(gib_zevav_datenbank()->save_documents_db(alt, true), CQString());
    CStoerung* ohne = gespeicherte_stoerung(netz, QStringLiteral("U-3"));
    const int id_ohne = ohne->gib_iddatenbank();
    ohne->setze_dokumente({{QStringLiteral("bleibt-nicht.pdf")}, {QString()}});
    ASSERT_EQ(gib_zevav_datenbank()->save_documents_db(ohne, true), CQString());
    // The import's records: read, so without database ids.
    gib_alle_stoerungen().clear();
    // The list was emptied first, so it holds no pointer to the two objects when they are deleted.
    // From here on the old ids exist only in the database, and an export can find them again only
    // through the fault number.
    delete alt;
    delete ohne;

    // In the first run U-1 and U-3 are found and U-2 is inserted. In the second run all three are
    // found. The expected values are the same for both runs, which is what shows that repeating an
    // import adds nothing.
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        CStoerung* ueber = neue_stoerung(netz, QStringLiteral("U-1"));
        ueber->setze_bemerkung(CQString("aus dem Import"));
        ueber->setze_dokumente({{QStringLiteral("neu-a.pdf"), QStringLiteral("neu-b.pdf")}, {QString(), QString()}});
        // This record brings no documents, and that counts as a replacement too: the stored
        // "bleibt-nicht.pdf" has to disappear rather than stay because there is nothing new to
        // write.
        CStoerung* leer = neue_stoerung(netz, QStringLiteral("U-3"));
        CStoerung* neu = neue_stoerung(netz, QStringLiteral("U-2"));
        neu->setze_dokumente({{QStringLiteral("zwei.pdf")}, {QString()}});
        CLeseLog log;
        EXPECT_TRUE(CImport::ExpDBStoerung(nullptr, &log, true, false)) << log.meldungen.join('\n').toStdString();
        // The object is new in this run and was given no id, so a match with the id from the setup
        // means that it was looked up by number.
        EXPECT_EQ(ueber->gib_iddatenbank(), id);
        EXPECT_EQ(leer->gib_iddatenbank(), id_ohne);
        EXPECT_GT(neu->gib_iddatenbank(), id_ohne);
        EXPECT_EQ(stoerungszeilen(), 3);
        EXPECT_EQ(fehlerortzeilen(), 3);
        EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen WHERE nummer='U-2'")), 1);
        EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen WHERE coment LIKE 'aus dem Import%'")), 1);
        EXPECT_EQ(dokumente_von(id), QStringList({"neu-a.pdf", "neu-b.pdf"}));
        EXPECT_EQ(dokumente_von(id_ohne), QStringList());
        EXPECT_EQ(dokumente_von(neu->gib_iddatenbank()), QStringList({"zwei.pdf"}));
        // Two documents of U-1, none of U-3 and one of U-2 make 3. The total also catches rows
        // left under an id that the checks above do not ask for.
        EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM %1").arg(dokumente)), 3);
        // The next import reads them anew.
        for (CStoerung* st : {ueber, leer, neu})
            delete st;
        gib_alle_stoerungen().clear();
    }
}

TEST_P(StoerungExport, MarkierteStoerungWirdGeloescht)
{
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    CStoerung* alt = gespeicherte_stoerung(netz, QStringLiteral("L-1"));
    // Lifting the protection is needed for a deletion as well, since a read-only fault is left out
    // of the export even when it is marked.
    alt->setze_schreibschutz(false);
    alt->setze_b_delete(true);
    // Marked but never stored: stored.
    CStoerung* ungespeichert = neue_stoerung(netz, QStringLiteral("L-2"));
    ungespeichert->setze_b_delete(true);
    // The id is noted before the export, so the check on the table does not depend on what the
    // export does to the deleted object.
    const int alte_id = alt->gib_iddatenbank();

    CLeseLog log;
    EXPECT_TRUE(CImport::ExpDBStoerung(nullptr, &log, false, true)) << log.meldungen.join('\n').toStdString();
    // A marked fault changes the opening line from "Export von" to "Export/Löschen von". The one
    // deletion and the one insertion both count towards the 2 here and in the summary.
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export/Löschen von 2 Störungen")));
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Störung '%1' wurde in DB gelöscht!").arg(alt->gib_schluessel_text())));
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export in DB: 2 Störung(en) ( ")));
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen WHERE stid=%1").arg(alte_id)), 0);
    EXPECT_GT(ungespeichert->gib_iddatenbank(), 0);
    EXPECT_EQ(stoerungszeilen(), 1);
}

// A fault the server may not write is refused; the others are stored, and
// the refused one stays in memory to be exported again.
TEST_P(StoerungExport, VerweigerteStoerungBleibtImSpeicher)
{
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    CStoerung* a = neue_stoerung(netz, QStringLiteral("V-1"));
    CStoerung* ohne_netz = neue_stoerung(netz, QStringLiteral("V-2"));
    // Taking the network away makes the server refuse this fault. It stands between two good ones,
    // so the test also shows that a refusal does not end the loop before V-3.
    ohne_netz->setze_gg(nullptr);
    CStoerung* c = neue_stoerung(netz, QStringLiteral("V-3"));

    CLeseLog log;
    EXPECT_FALSE(CImport::ExpDBStoerung(nullptr, &log, false, true));
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Keine Schreibberechtigung für Störung V-2")))
        << log.meldungen.join('\n').toStdString();
    // Refused faults are counted apart from the stored ones: 2 stored and 1 error. One error is
    // enough for the export to return false, although the two rows are kept.
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export in DB: 2 Störung(en) Fehler: 1 ( ")));
    EXPECT_EQ(stoerungszeilen(), 2);
    EXPECT_GT(a->gib_iddatenbank(), 0);
    EXPECT_GT(c->gib_iddatenbank(), 0);
    ASSERT_EQ(gib_alle_stoerungen().size(), 3u);
    // No id and no write protection are the state of a fault that has not been exported yet, so
    // the next export takes it up again.
    EXPECT_EQ(ohne_netz->gib_iddatenbank(), -1);
    EXPECT_FALSE(ohne_netz->ist_schreibgeschuetzt());
    EXPECT_TRUE(a->ist_schreibgeschuetzt());
    EXPECT_FALSE(gesperrt());
}

// A write that fails inside the export rolls the whole export back: nothing
// counts as exported, no fault keeps an id it got in this export, and all
// stay in memory.
TEST_P(StoerungExport, FehlgeschlageneSchreibungNimmtDenExportZurueck)
{
    setze_kundenversion(24);
    // The callback answers with an error text, while an empty text, as used further down, means
    // success. R-0 can still be saved by the helper because it carries no smart meter id.
    CImport::setze_smartmeter_zuordnung([](int, int) { return CQString("Zuordnung fehlgeschlagen"); });
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    CStoerung* gespeichert = gespeicherte_stoerung(netz, QStringLiteral("R-0"));
    gespeichert->setze_schreibschutz(false);
    // R-0 is deleted and R-1 inserted before R-2 fails, if the list is worked through in order.
    // The rollback then has to undo a deletion as well as an insertion, and R-3 stands behind the
    // failure.
    gespeichert->setze_b_delete(true);
    const int gespeicherte_id = gespeichert->gib_iddatenbank();
    CStoerung* a = neue_stoerung(netz, QStringLiteral("R-1"));
    CStoerung* b = neue_stoerung(netz, QStringLiteral("R-2"));
    // This single id gives R-2 something to assign and so makes it the fault that fails.
    b->gib_smartmeter_vu_ids().push_back(17);
    CStoerung* c = neue_stoerung(netz, QStringLiteral("R-3"));

    CLeseLog log;
    EXPECT_FALSE(CImport::ExpDBStoerung(nullptr, &log, false, true));
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Zuordnung fehlgeschlagen"))) << log.meldungen.join('\n').toStdString();
    // The summary reports 0 and not the number of faults that went through before the error,
    // because their rows are rolled back with the rest.
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export in DB: 0 Störung(en) Fehler: 1 ( ")));
    // The deleted fault is back, the new ones are not there.
    EXPECT_EQ(stoerungszeilen(), 1);
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen WHERE stid=%1").arg(gespeicherte_id)), 1);
    EXPECT_EQ(fehlerortzeilen(), 1);
    ASSERT_EQ(gib_alle_stoerungen().size(), 4u);
    // An id left on one of these faults would name a row that the rollback has removed, and a
    // write protection left on it would keep it out of the next export.
    for (CStoerung* s : {a, b, c}) {
        EXPECT_EQ(s->gib_iddatenbank(), -1) << s->gib_o().toStdString();
        EXPECT_FALSE(s->ist_schreibgeschuetzt()) << s->gib_o().toStdString();
    }
    EXPECT_EQ(gespeichert->gib_iddatenbank(), gespeicherte_id);
    // R-0 keeps its id because its row is back, and it stays writable and marked, so the retry
    // below can delete it.
    EXPECT_FALSE(gespeichert->ist_schreibgeschuetzt());
    EXPECT_FALSE(gesperrt());
    EXPECT_FALSE(CImport::ist_exportmodus());

    // Once the cause is gone the same faults go out.
    CImport::setze_smartmeter_zuordnung([](int, int) { return CQString(); });
    CLeseLog wieder;
    EXPECT_TRUE(CImport::ExpDBStoerung(nullptr, &wieder, false, true)) << wieder.meldungen.join('\n').toStdString();
    // One row was there. The retry deletes R-0 and inserts R-1, R-2 and R-3, which leaves 3.
    EXPECT_EQ(stoerungszeilen(), 3);
}

TEST_P(StoerungExport, OhneZugriffsmodusWirdNichtsGespeichert)
{
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    CStoerung* st = neue_stoerung(netz, QStringLiteral("M-1"));
    // The mode is cleared only after the network has been saved, so it is the export alone that
    // meets the missing access mode.
    CSessionVars::gib_instanz().setze_modus_wert(0);
    CLeseLog log;
    EXPECT_FALSE(CImport::ExpDBStoerung(nullptr, &log, false, true));
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Zugriffsmodus nicht gesetzt")));
    EXPECT_EQ(stoerungszeilen(), 0);
    EXPECT_EQ(st->gib_iddatenbank(), -1);
    EXPECT_FALSE(st->ist_schreibgeschuetzt());
}

// In the client a new fault goes to the server; without an answer it is not
// exported and stays in memory. A marked fault is deleted on the client's
// own connection.
TEST_P(StoerungExport, ClientOhneAntwortVomServer)
{
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    CStoerung* alt = gespeicherte_stoerung(netz, QStringLiteral("C-1"));
    alt->setze_schreibschutz(false);
    alt->setze_b_delete(true);
    CStoerung* neu = neue_stoerung(netz, QStringLiteral("C-2"));
    CSessionVars::gib_instanz().setze_modus_wert(2);
    CLeseLog log;
    // The result is kept in a variable so that the mode can be set back before the first check.
    // The queries below and the teardown then no longer run in client mode.
    const bool ergebnis = CImport::ExpDBStoerung(nullptr, &log, false, true);
    CSessionVars::gib_instanz().setze_modus_wert(1);
    EXPECT_FALSE(ergebnis);
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Keine Antwort vom Server"))) << log.meldungen.join('\n').toStdString();
    // The marked fault is deleted by the server as well: both fail.
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export in DB: 0 Störung(en) Fehler: 2 ( ")));
    // The row of C-1 is still there, as its deletion was not carried out either.
    EXPECT_EQ(stoerungszeilen(), 1);
    ASSERT_EQ(gib_alle_stoerungen().size(), 2u);
    EXPECT_EQ(neu->gib_iddatenbank(), -1);
    EXPECT_FALSE(neu->ist_schreibgeschuetzt());
    EXPECT_FALSE(gesperrt());
}

// The rows of new faults saved with and without the connection's direct
// statements are the same, value and kind, in every table they go to.
TEST_P(StoerungExport, DirekteAnweisungenSchreibenDieselbenZeilen)
{
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    // The texts bring in umlauts, quotes, a line break and characters outside Latin-1, the comment
    // lengths run from empty to 600, and the counts vary the number of child rows. Each of these
    // could come out differently when values are bound in another way.
    const struct {
        const char* nummer;
        const char* bemerkung;
        int kommentar_laenge;
        int stufen;
        int orte;
    } faelle[] = {
        {"D-1", "", 0, 1, 1},
        {"D-2", "Umlaute äöü ß 'und' \"so\"", 10, 2, 3},
        {"D-3", "Zeilen\numbruch", 600, 3, 2},
        {"D-4", "Euro € – Gedankenstrich", 3, 2, 2},
    };
    std::vector<CStoerung*> stoerungen;
    for (const auto& f : faelle) {
        CStoerung* st = neue_stoerung(netz, QString::fromLatin1(f.nummer));
        st->setze_bemerkung(CQString(QString::fromUtf8(f.bemerkung)));
        st->setze_kommentar_ko(QString(f.kommentar_laenge, QLatin1Char('k')));
        for (int i = 1; i < f.stufen; ++i) {
            CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
            // The stages follow each other by the hour: for i = 1 from 9:00 to 10:15:30, for i = 2
            // from 10:00 to 11:15:30.
            vu->setze_beginn(CZeitVDN(5, 3, 2024, 8 + i, 0, 0, 0), true, false);
            vu->setze_ende(CZeitVDN(5, 3, 2024, 9 + i, 15, 30, 0), true);
        }
        // The loop starts at 1 because the fault already has one location. For D-2 with 3 it adds
        // two, with the codes 910 and 941. Over all cases 1 + 3 + 2 + 2 gives the 8 locations
        // checked at the end.
        for (int i = 1; i < f.orte; ++i)
            st->neuer_fehlerort(true)->setze_vdn_code(i % 2 ? "910" : "941", true);
        // A fixed time of last change keeps the two passes comparable, whenever each of them runs.
        st->setze_zeitletzteaenderung(CZeitVDN(6, 3, 2024, 10, 0, 0, 0));
        stoerungen.push_back(st);
    }
    const QStringList tabellen{CIDataBase::gib_tabellenname(edbt_stoe), CIDataBase::gib_tabellenname(edbt_fehl),
                               CIDataBase::gib_tabellenname(edbt_vu)};
    // Every row with each value's kind as the driver gives it back.
    auto zeilen = [&] {
        QStringList alle;
        for (const QString& t : tabellen) {
            QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1").arg(t))) << t.toStdString();
            QStringList tabelle;
            while (q.next()) {
                QStringList zeile;
                const QSqlRecord r = q.record();
                // A value is written as name=type:text, so a number that comes back as a string
                // shows up as a difference even if both read the same. NULL gets a word of its
                // own, which keeps it apart from an empty text.
                for (int i = 0; i < r.count(); ++i)
                    zeile << r.fieldName(i) + QLatin1Char('=') + QString::fromLatin1(q.value(i).typeName()) +
                                 QLatin1Char(':') + (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
                tabelle << zeile.join(QLatin1Char('|'));
            }
            // Rows are compared as a set. The tables ask for no order, and the driver may return
            // them in any.
            tabelle.sort();
            alle << t << tabelle;
        }
        return alle;
    };
    auto speichere = [&] {
        for (CStoerung* st : stoerungen) {
            // The same objects are saved in both passes. Without going back to -1 they would enter
            // the second pass with the ids of the first.
            st->setze_iddatenbank(-1);
            EXPECT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
        }
    };
    auto leere = [&] {
        // The ids start where they started before.
        for (const QString& t : tabellen) {
            fuehre_aus(QStringLiteral("DELETE FROM %1").arg(t));
            // MariaDB keeps counting after a DELETE. Without the reset the second pass would get
            // higher ids, and every row would differ.
            if (GetParam() == CZevavTestDatenbank::MariaDB)
                fuehre_aus(QStringLiteral("ALTER TABLE %1 AUTO_INCREMENT = 1").arg(t));
        }
    };

    speichere();
    const QStringList qt_zeilen = zeilen();
    EXPECT_EQ(stoerungszeilen(), 4);
    leere();
    CCDataBase* v = CIDataBase::gib_datenbank();
    {
        // Direct statements are on for as long as this object lives. The block ends before the
        // rows are read again, so both passes are read back in the same way.
        const CDirekteAnweisungen direkt(v);
        speichere();
        // Inside the scope an SQLite connection runs the statement itself.
        int geaendert = -1;
        CSqlFelder felder;
        // All ids are above -5, so the statement matches the four faults, and setting stid to
        // itself leaves the rows as they are for the comparison below. SQLite also counts rows
        // whose value did not change, hence 4.
        felder.binde(QVariant(-5));
        EXPECT_EQ(v->fuehre_direkt_aus(CQString("UPDATE ux_stoerungen SET stid=stid WHERE stid>?"), felder,
                                       &geaendert),
                  GetParam() == CZevavTestDatenbank::SQLite);
        if (GetParam() == CZevavTestDatenbank::SQLite)
            EXPECT_EQ(geaendert, 4);
    }
    EXPECT_EQ(zeilen(), qt_zeilen);
    EXPECT_EQ(fehlerortzeilen(), 8);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, StoerungExport,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

TEST(StoerungExportOhneDatenbank, FehlerfreiGeprueft)
{
    // This fault is created by hand and not by the fixture, so the test has to delete it itself.
    auto* st = new CStoerung(0, 2);
    st->setze_schreibschutz(false);
    gib_alle_stoerungen().push_back(st);
    CLeseLog log;
    CLeseLog einzeln;
    // Without a database the run ends with the line for checked faults instead of the one for the
    // export into the database. It still succeeds and sets the write protection. The opening count
    // goes to both logs.
    EXPECT_TRUE(CImport::ExpDBStoerung(&einzeln, &log, false, false));
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Export von 1 Störungen")));
    EXPECT_TRUE(einzeln.hat_meldung(QStringLiteral("Export von 1 Störungen")));
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Störungen geprüft ( ")));
    EXPECT_FALSE(log.hat_meldung(QStringLiteral("Störungen exportieren in DB")));
    EXPECT_TRUE(st->ist_schreibgeschuetzt());
    ASSERT_EQ(gib_alle_stoerungen().size(), 1u);
    delete st;
}

}  // namespace
