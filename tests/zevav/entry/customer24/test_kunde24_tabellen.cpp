// The customer-24 table readers on SQLite and MariaDB: installation places
// by district and municipality, the place's area by its feature id, the
// fault's stored municipalities, the municipality list, the job-order queue
// statuses, the firms, and the showing dialogs of the queue, its history
// and the cost-accounting catalogue. Values are bound throughout.
#include "gis_testhilfe.h"

#include "zevav/entry/customer24/ceinbauortliste.h"
#include "zevav/entry/customer24/chuvanto_funktionen.h"
#include "zevav/entry/customer24/kunde24_registrierung.h"
#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/stationsfelder.h"
#include "zevav/entry/orders/auftrag_dienste.h"
#include "zevav/model/cstoerung.h"

#include "foundation/shell/cqtableview.h"

#include <QApplication>
#include <QCursor>

namespace {

using gis_test::Kunde24DbTest;
using orvesta::test::CTabellenAntwort;
using orvesta::test::CZevavTestDatenbank;

// Keeps order, empty texts and repeats, so comparisons with the result cover them as well.
QStringList texte(const QList<CQString>& liste)
{
    QStringList t;
    for (const CQString& s : liste) t << QString(s);
    return t;
}

// Reads the cells in the row order of the model; a view without rows gives an empty list.
QStringList spalte(const CQTableView& ansicht, int s)
{
    QStringList t;
    for (int r = 0; r < ansicht.model()->rowCount(); ++r) t << ansicht.gib_zellwert(r, s).toString();
    return t;
}

using Einbauorte = Kunde24DbTest;

TEST_P(Einbauorte, BedingungNachBezirkUndGemeinde)
{
    // `art` selects the kind of installation place. In the cases below "Nord" has places of kind 1
    // but none of kind 2, while 55 in "Süd" is of kind 2.
    struct SFall {
        int art;
        const char *bezirk, *gemeinde;
        QStringList nummern;  // first part of each line after the empty one
    };
    // Leaving district and municipality empty does not mean "no restriction": for kind 1 it finds
    // just place 12. One given value restricts alone, two restrict together, so "Nord" has 10 and
    // 11 while "Nord" with "Adorf" leaves 10. The text with quotes finds nothing because it is
    // compared as a plain value.
    const SFall faelle[] = {
        // Ordered by the line text: "10" before "9"; equal rows once.
        {1, "Nord", "", {"10", "11"}},
        {1, "", "Adorf", {"10", "9"}},
        {1, "Nord", "Bdorf", {"11"}},
        {1, "Nord", "Adorf", {"10"}},
        {1, "", "", {"12"}},
        {1, "O'Brien", "", {"13"}},
        {1, "Nord' OR '1'='1", "", {}},
        {2, "Süd", "", {"55"}},
        {2, "Nord", "", {}},
    };
    // One object answers the whole series of cases, so a result that kept lines from an earlier
    // call would be noticed.
    CEinbauortliste liste(nullptr, CQString(), true, Qt::WindowFlags(), nullptr);
    for (const SFall& f : faelle) {
        const QStringList zeilen = texte(liste.gib_einbauorte(f.art, CQString(f.bezirk), CQString(f.gemeinde)));
        // A successful read begins with an empty line even when nothing matches. An entirely empty
        // list therefore means that the read failed, which the end of this test provokes.
        ASSERT_FALSE(zeilen.isEmpty()) << f.bezirk << "/" << f.gemeinde;
        EXPECT_EQ(zeilen.first(), QString()) << f.bezirk;
        QStringList nummern;
        // The lines are separated by tabs and the number is the first part: "10\tAdorf\tONS
        // Zehn\tNord\t22" gives "10". The loop starts at 1 to pass over the empty line.
        for (int i = 1; i < zeilen.size(); ++i) nummern << zeilen[i].section(QLatin1Char('\t'), 0, 0);
        EXPECT_EQ(nummern, f.nummern) << f.art << " " << f.bezirk << "/" << f.gemeinde;
    }
    // One line: number, municipality, name, district, id; trimmed.
    const QStringList zeilen = texte(liste.gib_einbauorte(1, CQString(), CQString("Adorf")));
    // The order is that of text, where "1" comes before "9", so place 10 precedes place 9.
    EXPECT_EQ(zeilen, (QStringList{"", "10\tAdorf\tONS Zehn\tNord\t22", "9\tAdorf\tONS Neun\tNord\t21"}));
    EXPECT_EQ(texte(liste.gib_abgaenge(CQString("7001"))), (QStringList{"", "7001\tAbgang 1\tVB1\tSK1"}));
    ASSERT_TRUE(fdb->sql("DROP TABLE ORVESTA_STATIONEN"));
    // Not even the leading empty line is returned here, which lets a caller tell a failed read
    // from one without hits.
    EXPECT_TRUE(liste.gib_einbauorte(1, CQString("Nord"), CQString()).isEmpty());
    // The failed read must not leave an override cursor behind, or the whole application would
    // keep showing it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_P(Einbauorte, GebietNachFeatureId)
{
    struct SFall {
        const char* fid;
        const char *bezirk, *gemeinde;
        int art;
    };
    // 21 is found as kind 1 and 31 as kind 2. Ids that are unknown, negative, empty or not a
    // number give empty names and kind 1, so kind 1 alone does not prove a hit. "21 OR 1=1" must
    // not be read as 21 either.
    for (const SFall& f : {SFall{"21", "Nord", "Adorf", 1}, SFall{"31", "Süd", "Cdorf", 2},
                           SFall{"-1", "", "", 1}, SFall{"99999999", "", "", 1}, SFall{"", "", "", 1},
                           SFall{"21 OR 1=1", "", "", 1}}) {
        const CEinbauortGebiet g = CEinbauortliste::gib_einbauort_gebiet(CQString(f.fid));
        EXPECT_EQ(QString(g.fnetzbezirk), QString::fromUtf8(f.bezirk)) << f.fid;
        EXPECT_EQ(QString(g.fnetzgemeinde), QString::fromUtf8(f.gemeinde)) << f.fid;
        EXPECT_EQ(g.fart, f.art) << f.fid;
    }
    // A failing station read gives the empty result, not the box's.
    ASSERT_TRUE(fdb->sql("DROP TABLE ORVESTA_STATIONEN"));
    // 31 was found as kind 2 above. With the station table gone the same id falls back to kind 1
    // and an empty district, so the failure ends the search.
    const CEinbauortGebiet g = CEinbauortliste::gib_einbauort_gebiet(CQString("31"));
    EXPECT_TRUE(g.fnetzbezirk.isEmpty());
    EXPECT_EQ(g.fart, 1);
}

using Stoerungsgemeinden = Kunde24DbTest;

TEST_P(Stoerungsgemeinden, ErgaenzenPruefenEntfernen)
{
    CQTableView liste(nullptr, 1);
    // True means that the municipality was stored for fault 7, and its name is then added to the
    // view that was passed.
    EXPECT_TRUE(CHUVANTO_gemeinden::ergaenze_stoerungsgemeinde(7, &liste, 1, CQString("Adorf"), CQString("Nord")));
    EXPECT_TRUE(CHUVANTO_gemeinden::ergaenze_stoerungsgemeinde(7, &liste, 2, CQString("O'Bdorf"), CQString("Nord")));
    // The same name once per fault; another fault may have it.
    EXPECT_FALSE(CHUVANTO_gemeinden::ergaenze_stoerungsgemeinde(7, &liste, 1, CQString("Adorf"), CQString("Nord")));
    // The view is optional. Here the municipality is stored for fault 8 with id 0, without a
    // district and without a view to update.
    EXPECT_TRUE(CHUVANTO_gemeinden::ergaenze_stoerungsgemeinde(8, nullptr, 0, CQString("Adorf"), CQString()));
    // Two rows, not three: the refused repeat of "Adorf" has not been added to the view.
    EXPECT_EQ(spalte(liste, 0), (QStringList{"Adorf", "O'Bdorf"}));
    EXPECT_EQ(QString(CHUVANTO_gemeinden::gib_stoerungsgemeinden(7, nullptr)), QStringLiteral("Adorf, O'Bdorf"));
    // The question is asked per fault: id 0 was stored for fault 8, while fault 7 has ids 1 and 2.
    EXPECT_TRUE(CHUVANTO_gemeinden::ist_stoerungsgemeinde_vid(8, 0));
    EXPECT_FALSE(CHUVANTO_gemeinden::ist_stoerungsgemeinde_vid(7, 0));
    // Counts the rows in the table itself, so that the check does not rest on the functions under
    // test.
    EXPECT_EQ(fdb->zeilen("SELECT GEMEINDE_VID, BEZIRK FROM ORVESTA_STOERUNGSGEMEINDEN WHERE SID=7 ORDER BY GEMEINDE_VID")
                  .size(),
              2u);

    EXPECT_TRUE(CHUVANTO_gemeinden::entferne_stoerungsgemeinde(7, CQString("O'Bdorf")));
    // Removing takes just the fault and the name, so the view filled earlier is not updated. A
    // fresh one shows what is stored now.
    CQTableView neu(nullptr, 1);
    CHUVANTO_gemeinden::gib_stoerungsgemeinden(7, &neu);
    EXPECT_EQ(spalte(neu, 0), QStringList{"Adorf"});
    // Clears fault 7 alone; fault 8 keeps its "Adorf", as the last check shows.
    EXPECT_TRUE(CHUVANTO_gemeinden::entferne_alle_stoerungsgemeinden(7));
    EXPECT_TRUE(CHUVANTO_gemeinden::gib_stoerungsgemeinden(7, nullptr).isEmpty());
    EXPECT_EQ(QString(CHUVANTO_gemeinden::gib_stoerungsgemeinden(8, nullptr)), QStringLiteral("Adorf"));
}

TEST_P(Stoerungsgemeinden, FehlgeschlagenesLesenFuegtNichtsHinzu)
{
    ASSERT_TRUE(fdb->sql("DROP TABLE ORVESTA_STOERUNGSGEMEINDEN"));
    CQTableView liste(nullptr, 1);
    // False stands for a failure here and for a repeated name in the test before, so a caller
    // cannot tell the two apart. In both cases the view stays as it was.
    EXPECT_FALSE(CHUVANTO_gemeinden::ergaenze_stoerungsgemeinde(7, &liste, 1, CQString("Adorf"), CQString()));
    EXPECT_EQ(liste.model()->rowCount(), 0);
    // A failed read also answers false, the same as for an id that is not stored.
    EXPECT_FALSE(CHUVANTO_gemeinden::ist_stoerungsgemeinde_vid(7, 1));
}

TEST_P(Stoerungsgemeinden, GemeindelisteUndBezirk)
{
    struct SFall {
        const char* bezirk;
        QStringList nummern;
    };
    CQTableView ansicht(nullptr, 3);
    // An empty district lists all five municipalities. "-1" leaves out "012", the one that belongs
    // to "Süd".
    for (const SFall& f : {SFall{"", {"000", "001", "002", "012", "005"}}, SFall{"-1", {"000", "001", "002", "005"}},
                           SFall{"Süd", {"012"}}, SFall{"O'Brien", {"005"}}, SFall{"Nord' OR '1'='1", {}}}) {
        // The result is true for the last district too, although it finds nothing: it reports that
        // the read worked, not that there were hits. The view is refilled on each call; if rows
        // were added, the comparison would fail from the second case on.
        EXPECT_TRUE(CHUVANTO_gemeinden::gib_gemeinden(CQString(f.bezirk), &ansicht));
        QStringList nummern = spalte(ansicht, 0);
        QStringList erwartet = f.nummern;
        // Both lists are sorted because the order of the rows is not part of the expectation.
        nummern.sort();
        erwartet.sort();
        EXPECT_EQ(nummern, erwartet) << f.bezirk;
    }
    CHUVANTO_gemeinden::gib_gemeinden(CQString("Nord"), &ansicht);
    EXPECT_TRUE(spalte(ansicht, 1).contains(QStringLiteral("Bdorf")));

    EXPECT_EQ(QString(CHUVANTO_gemeinden::gib_bezirk(21)), QStringLiteral("Nord"));
    // The district of the last station is kept while it is not empty.
    ASSERT_TRUE(fdb->sql("UPDATE ORVESTA_STATIONEN SET netzbezirk='West' WHERE g3e_fid=21"));
    // Still "Nord" although the table already says "West": the repeated question for station 21 is
    // answered from memory.
    EXPECT_EQ(QString(CHUVANTO_gemeinden::gib_bezirk(21)), QStringLiteral("Nord"));
    EXPECT_TRUE(CHUVANTO_gemeinden::gib_bezirk(25).isEmpty());
    EXPECT_TRUE(CHUVANTO_gemeinden::gib_bezirk(4711).isEmpty());
    // The questions for 25 and 4711 came in between and gave empty districts. That ended the
    // memory of station 21, so it is read again and the changed value appears.
    EXPECT_EQ(QString(CHUVANTO_gemeinden::gib_bezirk(21)), QStringLiteral("West"));
}

// ---- job-order queue

const char* const AUFTRAG_TABELLEN[] = {
    "CREATE TABLE ORVESTA_AUFTRAG (QUEUE_ID INTEGER, ORVESTA_ID INTEGER, WFM_ID VARCHAR(20), AUFTRAG_GRUPPE "
    "VARCHAR(20), PRIO VARCHAR(5), AV_NUMMER VARCHAR(20), GP VARCHAR(5), TGP VARCHAR(5), AP VARCHAR(5), "
    "VERANTWORTLICHER VARCHAR(20), EFIRMA VARCHAR(20), BEGINN VARCHAR(20), ENDE VARCHAR(20), DAUER VARCHAR(5), "
    "QUALIFIKATION VARCHAR(5), HILFSMITTEL VARCHAR(5), WUNSCHBEARBEITER VARCHAR(5), MA_BEDARF VARCHAR(5), "
    "KONTIERUNG_KOKRS VARCHAR(5), KONTIERUNG_TYP VARCHAR(5), KONTIERUNG_NUMMER VARCHAR(5), AUFTRAGSGRUND "
    "VARCHAR(5), HSA_NR VARCHAR(5), SCHALTUNGSMERKMAL VARCHAR(5), EINSATZORT_ART VARCHAR(5), EINSATZORT_BESCHR1 "
    "VARCHAR(5), EINSATZORT_BESCHR2 VARCHAR(5), EINSATZORT_GEMEINDE VARCHAR(5), EINSATZORT_BEZIRK VARCHAR(5), "
    "ERSTELLER VARCHAR(5), ERSTELLUNGSDATUM VARCHAR(5), HINWEIS_VON_AV VARCHAR(5), BEARBEITER VARCHAR(5), "
    "BEARBEITUNGSDATUM VARCHAR(5), NOTIZ_AN_AV VARCHAR(5), RUECKMELDEGRUND VARCHAR(5), AUFTRAGSSTATUS "
    "VARCHAR(20), BUSSTATUS VARCHAR(20), VERARBEITUNGSTATUS VARCHAR(20))",
    "INSERT INTO ORVESTA_AUFTRAG (QUEUE_ID, ORVESTA_ID, AUFTRAGSSTATUS, BUSSTATUS, VERARBEITUNGSTATUS) VALUES "
    "(1, 30, 'offen', 'B1', 'neu'), (2, 10, 'Zu', 'B1', 'neu'), (3, 20, 'offen', 'B2', 'alt'), "
    "(4, 40, NULL, 'b1', 'neu'), (5, 50, 'O''Neil', ' B1', 'neu')",
    "CREATE TABLE ORVESTA_AUFTRAG_HISTORIE (RID INTEGER, DATUM VARCHAR(20), QUEUE_ID INTEGER, AUFTRAGSSTATUS "
    "VARCHAR(20), VERARBEITUNGSTATUS VARCHAR(20), BUSSTATUS VARCHAR(20), BENUTZER VARCHAR(20))",
    "INSERT INTO ORVESTA_AUFTRAG_HISTORIE VALUES (-3,'2024-02-01',1,'zu','v','b','u1'),"
    "(-3,'2024-01-01',1,'offen','v','b','u1'),(4,'2024-01-05',2,'x','v','b','u2')",
    "CREATE TABLE ORVESTA_KONTIERUNG (TYP VARCHAR(10), NUMMER VARCHAR(10), BESCHREIBUNG VARCHAR(40))",
    "INSERT INTO ORVESTA_KONTIERUNG VALUES (' K ',' 4711 ',' Netzbau '),('P','0815','Projekt')",
    "CREATE TABLE ORVESTA_EFIRMA (name VARCHAR(40))",
};

// Adds the tables for job orders, history, cost accounting and firms to the common test database,
// filled anew before each test. The firm table starts empty, and the tests that need firms insert
// their own.
class Auftragsfunktionen : public Kunde24DbTest {
protected:
    void SetUp() override
    {
        Kunde24DbTest::SetUp();
        // A skip or a failed assertion in the base class ends just the base function, not this
        // one. Without this check the statements below would run on a database that may not be
        // ready.
        if (IsSkipped() || HasFatalFailure()) return;
        // The order of the array counts, since each table must exist before its rows are inserted.
        for (const char* sql : AUFTRAG_TABELLEN) ASSERT_TRUE(fdb->sql(sql)) << sql;
    }
};

TEST_P(Auftragsfunktionen, StatusmengenJeArt)
{
    struct SFall {
        int art;
        std::set<CQString> stati;
    };
    // Kind 1 reads the order status, 2 the bus status and 3 the processing status; the unknown
    // kind 7 is treated like 1. A NULL becomes an empty text. "B1", " B1" and "b1" stay three
    // values, so neither blanks nor case may be evened out, on MariaDB as well as on SQLite.
    for (const SFall& f : {SFall{1, {CQString(""), CQString("O'Neil"), CQString("Zu"), CQString("offen")}},
                           SFall{7, {CQString(""), CQString("O'Neil"), CQString("Zu"), CQString("offen")}},
                           SFall{2, {CQString(" B1"), CQString("B1"), CQString("B2"), CQString("b1")}},
                           SFall{3, {CQString("alt"), CQString("neu")}}}) {
        int art = f.art;
        EXPECT_EQ(CHUVANTO_FUNKTIONEN::gib_auftragsstati(art), f.stati) << f.art;
    }
    ASSERT_TRUE(fdb->sql("DROP TABLE ORVESTA_AUFTRAG"));
    int art = 1;
    // After a failed read the set has no element at all, whereas a NULL status in the table gives
    // the element "".
    EXPECT_TRUE(CHUVANTO_FUNKTIONEN::gib_auftragsstati(art).empty());
}

TEST_P(Auftragsfunktionen, FirmenlisteAuchBeiFehler)
{
    // Without any firm the list still has its empty first entry, so a box filled from it can show
    // "no firm".
    EXPECT_EQ(texte(CHUVANTO_FUNKTIONEN::gib_efirmen()), QStringList{""});
    // Names are trimmed, and those that are NULL or consist of blanks are left out. The second
    // "Bau" is kept, so repeats are not merged.
    ASSERT_TRUE(fdb->sql("INSERT INTO ORVESTA_EFIRMA VALUES (' Elektro Ost '),('   '),(NULL),('Bau'),('Bau')"));
    // The caller's wait cursor is set here because fetching the firms takes it away again, after a
    // good read and, further down, after a failed one.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EXPECT_EQ(texte(CHUVANTO_FUNKTIONEN::gib_efirmen()), (QStringList{"", "Elektro Ost", "Bau", "Bau"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_TRUE(fdb->sql("DROP TABLE ORVESTA_EFIRMA"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A failed read looks like an empty table: the list has just the empty entry.
    EXPECT_EQ(texte(CHUVANTO_FUNKTIONEN::gib_efirmen()), QStringList{""});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_P(Auftragsfunktionen, WarteschlangeGefiltert)
{
    struct SFall {
        const char *auftrag, *bus, *verarbeitung;
        QStringList queue_ids;
    };
    // The rows come by ORVESTA_ID, not by queue id: the ids 10, 20, 30, 40, 50 belong to the queue
    // entries 2, 3, 1, 4, 5. An empty filter does not restrict, so entry 4 with its NULL status is
    // listed too. Filters that are set must all match exactly: " B1" with its blank finds entry 5
    // and not those with "B1".
    for (const SFall& f : {SFall{"", "", "", {"2", "3", "1", "4", "5"}}, SFall{"", "", "neu", {"2", "1", "4", "5"}},
                           SFall{"offen", "B1", "", {"1"}}, SFall{"O'Neil", "", "", {"5"}},
                           SFall{"", " B1", "", {"5"}}, SFall{"offen' OR '1'='1", "", "", {}}}) {
        // Has to exist before the call, as it records the table that would be shown. A new one per
        // case keeps an earlier table from passing as the current one.
        CTabellenAntwort antwort;
        CHUVANTO_FUNKTIONEN::zeige_ORVESTA_AUFTRAG(nullptr, CQString(f.auftrag), CQString(f.bus),
                                                   CQString(f.verarbeitung));
        // The checks below look into the recorded table, so the test must stop here if none was
        // shown.
        ASSERT_TRUE(antwort.gezeigt.has_value()) << f.auftrag;
        EXPECT_EQ(antwort.gezeigt->titel, QStringLiteral("Tabelle ORVESTA_AUFTRAG"));
        EXPECT_EQ(antwort.gezeigt->koepfe, CHUVANTO_FUNKTIONEN::gib_auftragsspalten());
        QStringList ids;
        for (const QStringList& z : antwort.gezeigt->zeilen) ids << z.value(0);
        EXPECT_EQ(ids, f.queue_ids) << f.auftrag << "/" << f.bus << "/" << f.verarbeitung;
    }
    ASSERT_TRUE(fdb->sql("DROP TABLE ORVESTA_AUFTRAG"));
    CTabellenAntwort antwort;
    CHUVANTO_FUNKTIONEN::zeige_ORVESTA_AUFTRAG(nullptr, CQString(), CQString(), CQString());
    // When the read fails no table is shown, not even an empty one.
    EXPECT_FALSE(antwort.gezeigt.has_value());
}

TEST_P(Auftragsfunktionen, HistorieNachDatum)
{
    CTabellenAntwort antwort;
    // A negative id is valid: two history rows belong to -3, and they must not be dropped as "no
    // fault".
    int rid = -3;
    CHUVANTO_FUNKTIONEN::zeige_AUFTRAG_HISTORIE(rid);
    ASSERT_TRUE(antwort.gezeigt.has_value());
    EXPECT_EQ(antwort.gezeigt->titel, QStringLiteral("Auftragshistorie"));
    EXPECT_EQ(antwort.gezeigt->koepfe, (QStringList{"Datum", "Queue_ID", "Auftragsstatus", "Verarbeitungsstatus Orvesta",
                                                    "Verarbeitungsstatus Bus", "Benutzer"}));
    ASSERT_EQ(antwort.gezeigt->zeilen.size(), 2);
    // The row with "zu" was inserted first but is dated a month later, so seeing "offen" first
    // proves the order by date.
    EXPECT_EQ(antwort.gezeigt->zeilen[0].value(2), QStringLiteral("offen"));
    EXPECT_EQ(antwort.gezeigt->zeilen[1].value(2), QStringLiteral("zu"));
    CTabellenAntwort leer;
    rid = 99;
    CHUVANTO_FUNKTIONEN::zeige_AUFTRAG_HISTORIE(rid);
    // An id without history still shows the table, with no rows in it.
    ASSERT_TRUE(leer.gezeigt.has_value());
    EXPECT_TRUE(leer.gezeigt->zeilen.isEmpty());
}

TEST_P(Auftragsfunktionen, KontierungSchreibtInDieStoerung)
{
    CStoerung stoerung(1, 2);
    CHUVANTO_FUNKTIONEN funktionen;
    // The function object gets a plain pointer. The fault is declared before it and so lives
    // longer.
    funktionen.fstoerung = &stoerung;
    {
        // Plays the user who leaves the dialog without choosing. The block ends its life before
        // the next answer is set up, so the two do not overlap.
        CTabellenAntwort abbrechen;
        funktionen.zeige_kontierung();
        ASSERT_TRUE(abbrechen.gezeigt.has_value());
        EXPECT_EQ(abbrechen.gezeigt->titel, QStringLiteral("Kontierung"));
        // The table was shown, but without a choice nothing may be written to the fault.
        EXPECT_TRUE(stoerung.gib_kokrs_nr().isEmpty());
    }
    {
        // This answer picks the row with "4711", and the fault is checked after the block.
        CTabellenAntwort waehle(QStringLiteral("4711"), 1);
        funktionen.zeige_kontierung();
        ASSERT_TRUE(waehle.gezeigt.has_value());
    }
    // The stored texts have blanks around them, such as " K " and " 4711 "; they must reach the
    // fault trimmed.
    EXPECT_EQ(QString(stoerung.gib_kokrs_nr()), QStringLiteral("K"));
    EXPECT_EQ(QString(stoerung.gib_motext()), QStringLiteral("4711"));
    EXPECT_EQ(QString(stoerung.gib_moart()), QStringLiteral("Netzbau"));
}

TEST_P(Auftragsfunktionen, DiensteDerAuftragsseite)
{
    // Registering changes these global tables, so copies are taken first and put back at the end.
    // Otherwise later tests would run with the callbacks of this one.
    const SAuftragDienste vorher = gib_auftragdienste();
    const SErfassungsseiten seiten = gib_erfassungsseiten();
    const SStationsdienste stationen = gib_stationsdienste();
    registriere_zevav_kunde24();
    EXPECT_TRUE(gib_stationsdienste().einbauort_waehlen);
    EXPECT_TRUE(gib_erfassungsseiten().erzeuge_mailseite);
    ASSERT_TRUE(gib_auftragdienste().gib_efirmen);
    ASSERT_TRUE(fdb->sql("INSERT INTO ORVESTA_EFIRMA VALUES (' Bau ')"));
    // The service must pass on the same list as the direct call: the empty entry first, then the
    // trimmed name.
    EXPECT_EQ(gib_auftragdienste().gib_efirmen(), (QStringList{"", "Bau"}));
    ASSERT_TRUE(gib_auftragdienste().zeige_auftrag_historie);
    CTabellenAntwort antwort;
    // Fault 4 has one history row, while -3 has two, so the single row shows that the id gets
    // through the service.
    int rid = 4;
    gib_auftragdienste().zeige_auftrag_historie(rid);
    ASSERT_TRUE(antwort.gezeigt.has_value());
    EXPECT_EQ(antwort.gezeigt->zeilen.size(), 1);
    gib_auftragdienste() = vorher;
    gib_erfassungsseiten() = seiten;
    gib_stationsdienste() = stationen;
}

// `Einbauorte` and `Stoerungsgemeinden` are two names for one fixture class, but GoogleTest goes
// by the name used in `TEST_P`. Each name therefore needs its own instantiation, or its tests
// would not run on either database.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Einbauorte,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);
INSTANTIATE_TEST_SUITE_P(Datenbanken, Stoerungsgemeinden,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);
INSTANTIATE_TEST_SUITE_P(Datenbanken, Auftragsfunktionen,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
