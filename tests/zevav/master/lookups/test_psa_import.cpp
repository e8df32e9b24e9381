// The PSAcommand fault import: the reader's refusals (a table of broken
// files), blocks into faults, merging of consecutive blocks, the fault
// import modes against stored faults and faults of the same run, the one
// export at the end (nothing stays of a refused or cancelled file), on
// SQLite and MariaDB, and the job's log window.
#include "zevav/master/lookups/kalvendra_funktionen.h"
#include "zevav/master/lookups/psa_datei.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/db/excel_import_testhilfen.h"
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"

#include "zevav/db/importthread.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/registrierung_strom.h"
#include "foundation/core/sessionvars.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTextEdit>
#include <QThread>

#include <string>

namespace {

using orvesta::test::CImportLog;

// Writes small PSAcommand texts to the current directory and sends them through the reader alone,
// through the import with a log object, and through the job in its window. feld(), stufe() and
// block() nest to form the text, and schreibe() replaces a file of the same name and returns its
// full path. The PsaImport tests then compare stored faults, stages and locations with the log
// lines. A network must exist before its blocks are imported; the import mode, the database switch
// and the job registration are shared state that the tests set and put back.
QString schreibe(const QString& name, const QByteArray& inhalt)
{
    const QString pfad = QDir::current().absoluteFilePath(name);
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is flushed and closed when f goes out of scope, so the caller can read it at once.
    f.write(inhalt);
    return pfad;
}

// One field on one line, since the reader works line by line and reports line numbers. The value
// goes in as it is, without escaping. Both arguments are passed in one arg() call, so a "%1"
// inside a value would not be replaced again.
QByteArray feld(const char* name, const QString& wert)
{
    return QStringLiteral("  <f name=\"%1\">%2</f>\n").arg(QLatin1String(name), wert).toUtf8();
}

// A block of network N1 (year 2024, operator 10042, group 2); zusatz goes
// after the voltage group.
QByteArray block(const char* nummer, const QByteArray& zusatz = QByteArray(), const char* netz = "N1")
{
    // Without zusatz a block has eight lines: <row>, six fields and </row>. The line numbers
    // expected for the broken files rest on this count. zusatz follows the start time and must
    // consist of whole lines.
    return "<row>\n" + feld("jahr", "2024") + feld("netzbetreibernummer", "10042") + feld("netznummer", netz) +
           feld("nummer", nummer) + feld("spannungsgruppe", "2") + feld("von", "05.03.2024 06:07:08") + zusatz +
           "</row>\n";
}

// Four field lines for one supply stage. The stage number comes first, because the start, end and
// customer count after it are taken for that stage.
QByteArray stufe(int nr, const char* beginn, const char* ende, int kunden)
{
    return feld("anzvu", QString::number(nr)) + feld("beginn", beginn) + feld("ende", ende) +
           feld("anzahlletztverbraucher", QString::number(kunden));
}

TEST(PsaDatei, FeldzeilenUndKommentare)
{
    const QByteArray text = "<?xml version=\"1.0\"?>\n! a comment line\n<rows>\n<row>\n"
                            "  <f name=\"Jahr\" x=\"y\">2024</f>\n"
                            "  <f name=\"bemerkung\">vor ! nach</f>\n"
                            "  <f name=\"netznummer\"></f>\n"
                            "  <f name=\"nummer\">4711\n"
                            "  <f name=\"unbekannt\">1</f>\n"
                            "<a>\n"
                            "</row>\n</rows>\n";
    const psa::SDatei d = psa::lies_psa_datei(CQString(schreibe("psa.xml", text)));
    ASSERT_TRUE(d.fehler.isEmpty()) << d.fehler.toStdString();
    ASSERT_EQ(d.bloecke.size(), 1u);
    const auto& f = d.bloecke[0].felder;
    // The field with an unknown name and the line "<a>" are passed over without an error, so four
    // of the five fields remain.
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(d.bloecke[0].zeile, 4);
    // The name was written "Jahr": names are put in lower case, and the extra attribute does not
    // disturb the reading.
    EXPECT_EQ(f[0].name, "jahr");
    EXPECT_EQ(f[0].wert, "2024");
    EXPECT_EQ(f[0].zeile, 5);
    // The "!" cuts the line: no end tag is left.
    EXPECT_EQ(f[1].name, "bemerkung");
    EXPECT_FALSE(f[1].lesbar);
    // An empty value and, in the next field, a missing end tag make a field unreadable. Such a
    // field stays in the block with its mark and does not refuse the file.
    EXPECT_FALSE(f[2].lesbar);
    EXPECT_FALSE(f[3].lesbar);
}

TEST(PsaDatei, KaputteDateienWerdenGanzAbgewiesen)
{
    struct Fall {
        const char* was;
        QByteArray text;
        const char* meldung;
    } faelle[] = {
        {"row in row", "<row>\n<row>\n</row>\n", "Zeile 2: <row> vor dem </row> des Blocks ab Zeile 1"},
        {"ende ohne anfang", block("1") + "</row>\n", "Zeile 9: </row> ohne <row>"},
        {"offen am ende", block("1") + "<row>\n" + feld("jahr", "2024"), "Zeile 9: <row> ohne </row>"},
        {"feld ausserhalb", feld("jahr", "2024") + block("1"), "Zeile 1: Feld 'jahr' außerhalb"},
        {"zu lange zeile", block("1") + QByteArray(psa::HOECHSTE_ZEILENLAENGE + 10, 'x') + "\n" + block("2"),
         "Zeile vor Zeile 10 hat mehr als"},
    };
    for (const Fall& f : faelle) {
        const QString pfad = schreibe("kaputt.xml", f.text);
        const psa::SDatei d = psa::lies_psa_datei(CQString(pfad));
        EXPECT_TRUE(d.geoeffnet) << f.was;
        // Even a complete block before or after the broken place is dropped; a refused file yields
        // no blocks at all.
        EXPECT_TRUE(d.bloecke.empty()) << f.was;
        EXPECT_TRUE(d.fehler.contains(QString::fromUtf8(f.meldung))) << f.was << ": " << d.fehler.toStdString();
        EXPECT_TRUE(d.fehler.contains(pfad)) << f.was;
    }
    // A missing file is told apart by geoeffnet, whereas the broken files above were opened and
    // carry an error text.
    EXPECT_FALSE(psa::lies_psa_datei(CQString(QDir::current().absoluteFilePath("fehlt.xml"))).geoeffnet);
}

// Runs the job in its window and waits for it; the window's text. With
// titel the window is checked and pictured, and its title line returned.
QString lauf_im_fenster(const QString& datei, QString* titel)
{
    // A QPointer turns null when the window is deleted, which the clean-up at the end needs to
    // know.
    QPointer<CImportThread> fenster = new CImportThread();
    fenster->resize(700, 420);
    fenster->show();
    fenster->psi_stoerungen_einlesen(CQString(datei));
    // wait() blocks this thread, so events posted to the window during the job stay queued; they
    // are delivered by the next call.
    if (QThread* t = fenster->gib_thread()) t->wait();
    QCoreApplication::sendPostedEvents(fenster, 0);
    // Lets the window take note of the finished thread; the second delivery brings in whatever
    // this step posts.
    fenster->pruefe_thread();
    QCoreApplication::sendPostedEvents(fenster, 0);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Orvesta - PSIcommand Störungen einlesen"));
    // Read before the clean-up below, after which the window and its text view are gone.
    const QString text = fenster->ftextview->toPlainText();
    if (titel) {
        *titel = fenster->ftitel->text();
        fenster->show();
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(fenster.data()));
        // save() does not create folders, so the target folder is made first.
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
        EXPECT_TRUE(fenster->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/import_psacommand_log.png")));
    }
    // No event loop runs here, so a pending deleteLater() is carried out by hand. If the window
    // was not up for deletion it is deleted directly, and the QPointer prevents a second delete.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (fenster) delete fenster.data();
    return text;
}

// Gives each test an empty log and a stored network N1, the one block() names by default. The
// import itself goes to the database of the current parameter.
class PsaImport : public orvesta::test::CListenDatenbank {
protected:
    void SetUp() override
    {
        CListenDatenbank::SetUp();
        // The base may have skipped or failed the test; without its database no network can be
        // stored.
        if (IsSkipped() || HasFatalFailure()) return;
        setze_mit_datenbank(true);
        setze_mode_stoerungs_import(0);
        fnetz = gespeichertes_netz(QStringLiteral("N1"));
        // Messages from the preparation must not count in the tests' exact message counts.
        flog.leere();
    }
    void TearDown() override
    {
        // Runs after a skipped SetUp() too, so the switch is put back in any case, the import mode
        // just when the database was ready.
        setze_mit_datenbank(false);
        if (fbereit) setze_mode_stoerungs_import(0);
        CListenDatenbank::TearDown();
    }
    void importiere(const QByteArray& text)
    {
        CKalvendra_Funktionen::importiere_PSAcommand(&flog, CQString(schreibe("psa.xml", text)));
    }
    // Stores a fault directly, without the import, and returns its database key. Callers that want
    // the import to meet it in the database alone empty the list in memory afterwards.
    int gespeichert(const char* nummer)
    {
        CStoerung* st = neue_stoerung(fnetz, QLatin1String(nummer));
        EXPECT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
        return st->gib_iddatenbank();
    }
    static QStringList nummern()
    {
        // Sorted as text, so "4711" comes before "9" and "Z4711" before "ZZ4711".
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT nummer FROM ux_stoerungen ORDER BY nummer")));
        QStringList n;
        while (q.next()) n << q.value(0).toString();
        return n;
    }
    // "customers of the stages in order" of the stored fault.
    static QString stufen(const char* nummer)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        // Stages are found through the fault's key and sorted by stage number, so "12,5" means 12
        // customers in the first stage and 5 in the next. The number alone selects the fault; the
        // same number in two networks would mix their stages.
        q.prepare(QStringLiteral("SELECT v.RT FROM ux_versorgu v, ux_stoerungen s WHERE v.stid = s.stid "
                                 "AND s.nummer = ? ORDER BY v.vunum"));
        q.addBindValue(QString::fromLatin1(nummer));
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QStringList t;
        while (q.next()) t << q.value(0).toString();
        return t.join(QLatin1Char(','));
    }
    // Location codes of the stored fault, in order.
    static QString orte(const char* nummer)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        q.prepare(QStringLiteral("SELECT f.FE FROM ux_fehlerorte f, ux_stoerungen s WHERE f.stid = s.stid "
                                 "AND s.nummer = ? ORDER BY f.feid"));
        q.addBindValue(QString::fromLatin1(nummer));
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QStringList t;
        while (q.next()) t << q.value(0).toString().trimmed();
        return t.join(QLatin1Char(','));
    }
    static int im_speicher() { return static_cast<int>(gib_alle_stoerungen().size()); }

    CImportLog flog;
    // Shared with the import: a change made here, such as another schema, takes effect in the next
    // import.
    std::shared_ptr<CGGDatensatz> fnetz;
};

TEST_P(PsaImport, BloeckeWerdenStoerungenFolgendeGleicheZusammengefuehrt)
{
    ASSERT_TRUE(fbereit);
    // Three blocks, but two faults: the first two have the same number and network and follow each
    // other directly.
    importiere(block("4711", feld("bemerkung", "Kabel") + feld("anzahlfehlerorte", "3") + feld("fehlerort", "940") +
                                 stufe(1, "05.03.2024 06:10:00", "05.03.2024 07:00:00", 12)) +
               block("4711", stufe(2, "05.03.2024 07:00:00", "05.03.2024 08:00:00", 5)) +
               block("4712", stufe(1, "05.03.2024 09:00:00", "05.03.2024 09:30:00", 0)));
    EXPECT_EQ(nummern(), (QStringList{"4711", "4712"}));
    // The merged fault keeps the stages of both blocks; 0 customers leave
    // the count unset.
    EXPECT_EQ(stufen("4711"), QStringLiteral("12,5"));
    EXPECT_EQ(flog.anzahl("Anzahl importierter Störungen: 2"), 1);
    // Reported once, although two blocks carry this number.
    EXPECT_EQ(flog.anzahl("Störung 4711 (Netz"), 1);
    // Three locations for this network; the merged block adds none.
    EXPECT_EQ(orte("4711"), QStringLiteral("940,,"));
    EXPECT_EQ(flog.anzahl("Schema A Störung"), 0);
    // A Schema A fault gets one location, with the note.
    fnetz->setze_schema(0);
    flog.leere();
    // Three codes are given, but with one location allowed just the first, 940, is kept.
    importiere(block("5000", feld("anzahlfehlerorte", "3") + feld("fehlerort", "940,930,920")));
    EXPECT_EQ(flog.anzahl("Schema A Störung darf nicht mehrere Fehlerorte besitzen"), 1);
    EXPECT_EQ(orte("5000"), QStringLiteral("940"));
}

TEST_P(PsaImport, GleicheNummerEinesAnderenNetzesWirdNichtZusammengefuehrt)
{
    ASSERT_TRUE(fbereit);
    // The second network must be stored first, otherwise its block would be left out as having no
    // network.
    gespeichertes_netz(QStringLiteral("N2"));
    importiere(block("4711", stufe(1, "05.03.2024 06:10:00", "05.03.2024 07:00:00", 5)) +
               block("4711", stufe(1, "05.03.2024 06:10:00", "05.03.2024 07:00:00", 6), "N2"));
    // The blocks are neighbours with the same number, so the differing network alone keeps them
    // apart.
    EXPECT_EQ(zaehle(QStringLiteral("SELECT COUNT(*) FROM ux_stoerungen WHERE nummer = '4711'")), 2);
    EXPECT_EQ(flog.anzahl("Anzahl importierter Störungen: 2"), 1);
}

TEST_P(PsaImport, StufennummernImZusammengefuehrtenBlock)
{
    ASSERT_TRUE(fbereit);
    // s1 and s1b have the same number and times and differ in customers, 5 against 9, so the
    // result tells which of them was kept.
    const QByteArray s1 = stufe(1, "05.03.2024 06:10:00", "05.03.2024 07:00:00", 5);
    const QByteArray s1b = stufe(1, "05.03.2024 06:10:00", "05.03.2024 07:00:00", 9);
    const QByteArray s2 = stufe(2, "05.03.2024 07:00:00", "05.03.2024 08:00:00", 6);
    // In the case "null" the 0 clears the stage with 5 customers and the following stage 1 leaves
    // "9". A stage number that is no number opens no stage, and the 7 customers after it do not
    // reach the existing one.
    struct Fall {
        const char* was;
        QByteArray zweiter;
        const char* stufen;
    } faelle[] = {
        // A stage number the fault has already changes nothing.
        {"schon da", s1b, "5"},
        {"neue", s2, "5,6"},
        // 0 removes the relevant stages, a later one starts anew.
        {"null", feld("anzvu", "0") + s1b, "9"},
        {"kein zahl", feld("anzvu", "x") + feld("anzahlletztverbraucher", "7"), "5"},
    };
    // Each case uses a number of its own, from 7001 on, because the faults of earlier cases stay
    // in the database.
    int nr = 7000;
    for (const Fall& f : faelle) {
        const QByteArray nummer = QByteArray::number(++nr);
        importiere(block(nummer.constData(), s1) + block(nummer.constData(), f.zweiter));
        EXPECT_EQ(stufen(nummer.constData()), QString(f.stufen)) << f.was;
    }
}

TEST_P(PsaImport, ZeilenfehlerUndFehlendesNetzLassenNurDenBlockAus)
{
    ASSERT_TRUE(fbereit);
    // Good blocks stand before and after the two faulty ones, so the test also shows that the
    // import goes on: block 2 has an unreadable customer count, block 3 an unknown network.
    importiere(block("1", stufe(1, "05.03.2024 06:10:00", "05.03.2024 07:00:00", 1)) +
               block("2", feld("anzvu", "1") + feld("anzahlletztverbraucher", "viele")) +
               block("3", QByteArray(), "N9") + block("4"));
    EXPECT_EQ(nummern(), (QStringList{"1", "4"}));
    EXPECT_EQ(flog.anzahl("Anzahl LV konnte nicht gelesen werden"), 1);
    EXPECT_EQ(flog.anzahl("für Störung 3 ist nicht im Arbeitsspeicher"), 1);
    EXPECT_EQ(flog.anzahl("Anzahl importierter Störungen: 2"), 1);
    // Nothing of the left-out blocks stays in memory.
    for (CStoerung* s : gib_alle_stoerungen()) EXPECT_TRUE(s->gib_o() == "1" || s->gib_o() == "4") << s->gib_o();
}

TEST_P(PsaImport, ImportmodiGegenGespeicherteUndFruehereDesLaufs)
{
    ASSERT_TRUE(fbereit);
    // 4711, Z4711 and ZZ4711 are stored beforehand. Mode 0 keeps the stored fault and refuses the
    // new one. Mode 1 puts "Z" in front until the number is free: the first 4711 becomes ZZZ4711,
    // the second ZZZZ4711. Mode 2 replaces the stored fault. Block 9 is new in each mode.
    struct Fall {
        unsigned modus;
        QStringList soll;
        const char* meldung;
    } faelle[] = {
        {0, {"4711", "9", "Z4711", "ZZ4711"}, "Störung 4711 (Netz"},
        {1, {"4711", "9", "Z4711", "ZZ4711", "ZZZ4711", "ZZZZ4711"}, "Störung umbenennen:: 4711 -> ZZZZ4711"},
        {2, {"4711", "9", "Z4711", "ZZ4711"}, "bereits vorhanden im Netz"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        // The stages and locations refer to the faults by key, so they are deleted before them.
        fuehre_aus(QStringLiteral("DELETE FROM ux_versorgu"));
        fuehre_aus(QStringLiteral("DELETE FROM ux_fehlerorte"));
        fuehre_aus(QStringLiteral("DELETE FROM ux_stoerungen"));
        leere_stoerungsliste();
        for (const char* n : {"4711", "Z4711", "ZZ4711"}) gespeichert(n);
        // Emptied again so that the import finds the three faults in the database and not in
        // memory.
        leere_stoerungsliste();
        flog.leere();
        setze_mode_stoerungs_import(f.modus);
        // The second 4711 is not next to the first: it meets the first as a
        // fault of this run.
        importiere(block("4711", stufe(1, "05.03.2024 06:10:00", "05.03.2024 07:00:00", 7)) + block("9") +
                   block("4711", stufe(1, "05.03.2024 06:10:00", "05.03.2024 07:00:00", 8)));
        EXPECT_EQ(nummern(), f.soll);
        EXPECT_GE(flog.anzahl(f.meldung), 1) << f.meldung;
        if (f.modus == 1) {
            EXPECT_EQ(stufen("ZZZ4711"), QStringLiteral("7"));
            // The second block gets one more "Z" since the first already took ZZZ4711 in this run.
            EXPECT_EQ(stufen("ZZZZ4711"), QStringLiteral("8"));
        }
        if (f.modus == 2) {
            // Both blocks replace 4711 in turn, so the customers of the later one remain, 8 and
            // not 7.
            EXPECT_EQ(stufen("4711"), QStringLiteral("8"));
        }
        if (f.modus == 0) {
            // Both 4711 blocks are refused, each with its own message.
            EXPECT_EQ(flog.anzahl("bereits in DB vorhanden!"), 2);
        }
    }
}

TEST_P(PsaImport, AbgewieseneOderAbgebrocheneDateiLaesstAllesWieEsWar)
{
    ASSERT_TRUE(fbereit);
    gespeichert("1");
    leere_stoerungsliste();
    // Block 2 is complete, but the open <row> behind it makes block 3 begin inside another block.
    // The whole file is refused, and block 2 is not stored either.
    importiere(block("2") + "<row>\n" + block("3"));
    EXPECT_EQ(nummern(), QStringList{"1"});
    EXPECT_EQ(flog.anzahl("Die Datei wird nicht importiert"), 1);
    EXPECT_EQ(im_speicher(), 0);
    flog.leere();
    // The cancel request is set before the start, so neither block may reach the database or stay
    // in memory.
    flog.setze_abbruch();
    importiere(block("2") + block("3"));
    EXPECT_EQ(nummern(), QStringList{"1"});
    EXPECT_EQ(flog.anzahl("Import abgebrochen"), 1);
    EXPECT_EQ(im_speicher(), 0);
    // A file that cannot be opened is the system's error.
    EXPECT_THROW(CKalvendra_Funktionen::importiere_PSAcommand(&flog, CQString(QDir::current().absoluteFilePath("fehlt"))),
                 CFehler);
    // A file without blocks imports nothing and says so.
    CImportLog leer;
    // Uses a fresh log, as flog still carries the cancel request.
    CKalvendra_Funktionen::importiere_PSAcommand(&leer, CQString(schreibe("leer.xml", "<rows>\n</rows>\n")));
    EXPECT_EQ(leer.anzahl("Anzahl importierter Störungen: 0"), 1);
    EXPECT_EQ(leer.anzahl("Anzahl fehlerhafter Störungen (FNN): 0"), 1);
}

TEST_P(PsaImport, AlsJobImWorker)
{
    ASSERT_TRUE(fbereit);
    // The registration is shared by the whole process, so the earlier entry is kept and put back
    // at the end.
    const auto vorher = CImport::gib_vorgang(VORGANG_PSI_STOERUNGEN);
    CKalvendra_Funktionen::registriere();
    const QString datei = schreibe("psa.xml", block("4711", stufe(1, "05.03.2024 06:10:00", "05.03.2024 07:00:00", 3)) +
                                                  block("4712", QByteArray(), "N9"));
    // The same import, now started by the window and run in its thread; no picture is wanted here.
    const QString text = lauf_im_fenster(datei, nullptr);
    EXPECT_TRUE(text.contains(QStringLiteral("Anzahl importierter Störungen: 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("N9 für Störung 4712 ist nicht im Arbeitsspeicher"))) << text.toStdString();
    EXPECT_EQ(nummern(), QStringList{"4711"});
    CImport::registriere_vorgang(VORGANG_PSI_STOERUNGEN, vorher);
}

// The job's window as the desktop shows it (the client, its networks
// answered here; without a database the faults stay in memory).
TEST(PsaFenster, TitelFortschrittUndProtokoll)
{
    registriere_anwendung_einstellungen();
    registriere_strom_einstellungen();
    // schreibe() writes to the current directory, so the file lands in a temporary one.
    orvesta::test::TempArbeitsverzeichnis verz;
    const int modus = CSessionVars::gib_instanz().gib_modus();
    CSessionVars::gib_instanz().setze_modus_wert(1);
    setze_mode_stoerungs_import(0);
    // The key must fit what block() writes, year 2024, operator 10042, network N1 and group 2, so
    // that the import finds this network.
    CSchluessel k;
    k.jahr = 2024;
    k.evunummer = CQString("10042");
    k.netz_nr = CQString("N1");
    k.spgruppe = static_cast<ESpannungsgruppe>(2);
    k.netzart = static_cast<ENetzart>(2);
    k.sternpunkt = E_STERNPUNKT_NICHT_GESETZT;
    k.erdschluss = static_cast<EErdschlusserfassung>(1);
    const CNetzZeiger netz = CGGDatensaetze::neuesNetz(k);
    // The network was made under mode value 1; the job then runs under 2, where networks come from
    // the service set below.
    CSessionVars::gib_instanz().setze_modus_wert(2);
    setze_mit_datenbank(false);
    SNetzServerDienste dienste;
    // Answers for N1 by network number alone and gives a null pointer for others, so the block for
    // N9 finds no network. The lambda's copy of the pointer keeps the network alive.
    dienste.gib_datensatz_basis = [netz](const CSchluessel& s) {
        return s.netz_nr == netz->schluessel.netz_nr ? netz : CNetzZeiger();
    };
    setze_netz_server_dienste(dienste);
    const auto vorher = CImport::gib_vorgang(VORGANG_PSI_STOERUNGEN);
    CKalvendra_Funktionen::registriere();
    const QString datei = schreibe("psa.xml", block("4711", stufe(1, "05.03.2024 06:10:00", "05.03.2024 07:00:00", 3)) +
                                                  block("4712", QByteArray(), "N9"));
    QString titel;
    const QString text = lauf_im_fenster(datei, &titel);
    EXPECT_TRUE(text.contains(QStringLiteral("Anzahl importierter Störungen: 1"))) << text.toStdString();
    EXPECT_EQ(titel, QStringLiteral("PSI-Störungsdatei"));
    // Without a database the imported fault stays in the list, while the block for N9 leaves
    // nothing there.
    EXPECT_EQ(gib_alle_stoerungen().size(), 1u);
    CImport::registriere_vorgang(VORGANG_PSI_STOERUNGEN, vorher);
    setze_netz_server_dienste({});
    // Clearing up happens under mode value 1, in which the network was created; the mode found at
    // the start is restored after that.
    CSessionVars::gib_instanz().setze_modus_wert(1);
    orvesta::test::CStromServermodus::raeume_auf();
    CSessionVars::gib_instanz().setze_modus_wert(modus);
}

// Runs the PsaImport tests once for each database. The reader tests and the window test are plain
// tests and run once.
INSTANTIATE_TEST_SUITE_P(Datenbanken, PsaImport,
                         ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,
                                           orvesta::test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
