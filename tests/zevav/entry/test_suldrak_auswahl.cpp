// Customer version 6: the lookups read the customer's tables in a real
// SQLite control-system database (schema prefix "main."), and the pickers
// write the chosen row into the fault and the header fields.
#include "stationen_testhilfen.h"

#include "zevav/entry/suldrak_auswahl.h"
#include "zevav/model/cstoerung.h"

namespace {

using orvesta::test::CLogMitschnitt;
using orvesta::test::CTabellenAntwort;
using orvesta::test::CTestStationsfelder;
using orvesta::test::fuehre_aus;
using orvesta::test::setze_wert;

// Exercises the customer's lookups from the SQL statement up to the form. The reader
// lese_zus_daten_suldrak fills one of several shared lists depending on its mode and returns an
// error text that is empty on success; the pickers show such a list and write the accepted row
// into the fault and the fields. The lists outlive a single call, so the fixture resets them
// around each test. A test that needs data must fill the tables first, since the fixture does not
// do so by itself.
class Suldrak : public orvesta::test::StationenTest {
protected:
    void SetUp() override
    {
        StationenTest::SetUp();
        // A station list left over from an earlier test would be shown again instead of being read
        // from this test's database.
        gib_suldrak_listen() = SSuldrakListen();
    }
    void TearDown() override
    {
        gib_suldrak_listen() = SSuldrakListen();
        StationenTest::TearDown();
    }
    // The rows are out of order and Nordhafen occurs three times, so sorting and the removal of
    // duplicates become visible. Two of the four transformer stations start with 12, which gives
    // the prefix filter something to separate.
    void fuelle_tabellen()
    {
        fuehre_aus(oeffne_nls(), {
            "CREATE TABLE SULDRAK_abzweige (uw_name TEXT, abzweig_name TEXT)",
            "INSERT INTO SULDRAK_abzweige VALUES ('Westend','W1'),('Nordhafen','N1'),"
            "('Nordhafen','N2'),('Altstadt','A1'),('Nordhafen','N3')",
            "CREATE TABLE SULDRAK_leitungen (kennung TEXT, name TEXT)",
            "INSERT INTO SULDRAK_leitungen VALUES ('L7','Leitung Sieben'),('L2','Leitung Zwei')",
            "CREATE TABLE SULDRAK_trafostation (kennung TEXT, name TEXT)",
            "INSERT INTO SULDRAK_trafostation VALUES ('1201','Am Markt'),('3120','Bahnhof'),"
            "('1299','Kirchweg'),('99','Feld')",
        });
    }
    // Flattens each pair to "key=name", so that a whole list can be compared at once and is
    // readable when the test fails.
    static QStringList paare(const QList<QPair<QString, QString>>& l)
    {
        QStringList t;
        for (const auto& p : l) t << p.first + "=" + p.second;
        return t;
    }
};

TEST_F(Suldrak, LeserFuelltDieListeJedesModus)
{
    fuelle_tabellen();
    SSuldrakListen& l = gib_suldrak_listen();
    ASSERT_EQ(QString(lese_zus_daten_suldrak(0, CQString())), "");
    // Five feeder rows shrink to three stations in sorted order. The table has no key for a
    // station, so the name fills both halves of the pair.
    EXPECT_EQ(paare(l.stationen),
              QStringList({"Altstadt=Altstadt", "Nordhafen=Nordhafen", "Westend=Westend"}));
    ASSERT_EQ(QString(lese_zus_daten_suldrak(2, CQString())), "");
    EXPECT_EQ(QStringList(l.stationsmenge.begin(), l.stationsmenge.end()),
              QStringList({"Altstadt", "Nordhafen", "Westend"}));
    ASSERT_EQ(QString(lese_zus_daten_suldrak(3, CQString("Nordhafen"))), "");
    EXPECT_EQ(l.abzweige, QStringList({"N1", "N2", "N3"}));
    // A name that would end the statement is only a value.
    ASSERT_EQ(QString(lese_zus_daten_suldrak(3, CQString("x') OR ('1'='1"))), "");
    EXPECT_TRUE(l.abzweige.isEmpty());
    // Mode 1 does not narrow the lines by the name passed in, as their table has no station
    // column. They keep the table's order, L7 before L2, unlike the sorted stations.
    ASSERT_EQ(QString(lese_zus_daten_suldrak(1, CQString("Nordhafen"))), "");
    EXPECT_EQ(paare(l.leitungen), QStringList({"L7=Leitung Sieben", "L2=Leitung Zwei"}));

    // The filter compares the start of the key: "12" keeps 1201 and 1299 but drops 3120, although
    // that contains a 12 as well. A lone quote matches nothing and must not cause an SQL error.
    const struct {
        const char* filter;
        QStringList erwartet;
    } filter[] = {{"", {"1201=Am Markt", "3120=Bahnhof", "1299=Kirchweg", "99=Feld"}},
                  {"12", {"1201=Am Markt", "1299=Kirchweg"}},
                  {"3120", {"3120=Bahnhof"}},
                  {"'", {}}};
    for (const auto& f : filter) {
        SCOPED_TRACE(f.filter);
        ASSERT_EQ(QString(lese_zus_daten_suldrak(4, CQString(f.filter))), "");
        EXPECT_EQ(paare(l.trafostationen), f.erwartet);
    }
}

// A schema prefix is part of the table name and cannot be bound like a value, so it has to be
// checked before the statement is built. The error must name both the setting and the rejected
// text, so that the user can find it.
TEST_F(Suldrak, UngueltigerSchemanameWirdAbgewiesenOhneAnweisung)
{
    fuelle_tabellen();
    for (const char* schema : {"main.x'", "main .", "main.;DROP TABLE SULDRAK_abzweige;--", "ma-in."}) {
        SCOPED_TRACE(schema);
        // A new recording for each schema keeps the search for SQL lines below limited to this
        // one.
        CLogMitschnitt log;
        setze_wert("/NLS_Database/DB-Schemaname", schema);
        // All five modes are tried, because each builds its own statement and none may skip the
        // check.
        for (int modus = 0; modus <= 4; ++modus) {
            const QString fehler = QString(lese_zus_daten_suldrak(modus, CQString("1")));
            EXPECT_TRUE(fehler.contains("/NLS_Database/DB-Schemaname")) << fehler.toStdString();
            EXPECT_TRUE(fehler.contains(QString::fromUtf8(schema))) << fehler.toStdString();
        }
        EXPECT_TRUE(log.zeilen.filter("SQL").isEmpty()) << log.zeilen.join("\n").toStdString();
    }
    setze_wert("/NLS_Database/DB-Schemaname", "");
    EXPECT_EQ(QString(lese_zus_daten_suldrak(0, CQString())), "");
    EXPECT_EQ(gib_suldrak_listen().stationen.size(), 3);
}

TEST_F(Suldrak, OhneNlsDatenbankKeinDialogUndMeldungImLog)
{
    CLogMitschnitt log;
    CStoerung st(0, 6);
    // The line and feeder pickers do nothing without a station name. It is set here so that the
    // missing database is what stops them, and so that each of the five pickers logs its message.
    st.setze_suldrakuw(CQString("Nordhafen"));
    CTestStationsfelder f;
    for (auto waehle : {suldrak_uw_waehlen, suldrak_leitung_waehlen, suldrak_uwabzw_waehlen,
                        suldrak_abzweig_waehlen, suldrak_trafostation_waehlen}) {
        CTabellenAntwort antwort("Nordhafen");
        waehle(st, f.felder());
        QCoreApplication::processEvents();
        EXPECT_FALSE(antwort.gezeigt);
    }
    EXPECT_EQ(log.zeilen.filter("ERROR|Funktion 'Datenübernahme von NLS' nur verfügbar, wenn "
                                "Datenbank vorhanden ist.").size(), 5);
    EXPECT_EQ(QString(st.gib_suldrakuw()), "Nordhafen");
}

TEST_F(Suldrak, FehlgeschlageneAnweisungWirdProtokolliertUndZeigtNichts)
{
    // The database opens but stays without tables, so the statement itself fails, not the
    // connection.
    oeffne_nls();  // no tables
    CLogMitschnitt log;
    CStoerung st(0, 6);
    CTestStationsfelder f;
    CTabellenAntwort antwort("x");
    suldrak_uw_waehlen(st, f.felder());
    EXPECT_FALSE(antwort.gezeigt);
    EXPECT_FALSE(log.zeilen.filter("ERROR|Fehler beim Zugriff auf Umspannwerk (SULDRAK_abzweige)").isEmpty())
        << log.zeilen.join("\n").toStdString();
    // Two traces are expected: the picker's message with the table it wanted, and an entry naming
    // the reader that failed.
    EXPECT_FALSE(log.zeilen.filter("lese_zus_daten_suldrak").isEmpty()) << log.zeilen.join("\n").toStdString();
}

TEST_F(Suldrak, UmspannwerkHochspannungLeertSchluesselUndLeitung)
{
    fuelle_tabellen();
    CStoerung st(0, 6);
    // Everything that belongs to the old substation is preset, so that the clearing can be seen.
    // Keeping line L7 under the new station Nordhafen would leave a fault that contradicts itself.
    st.setze_suldrakkeyuw(CQString("K1"));
    st.setze_morbrinkeyleitung(CQString("L7"));
    st.setze_morbrinleitung(CQString("Leitung Sieben"));
    CTestStationsfelder f;
    f.UW.setText("Westend");
    f.keyleitung.setText("L7");
    f.leitung.setText("Leitung Sieben");
    CTabellenAntwort antwort("Nordhafen");
    suldrak_uw_waehlen(st, f.felder());
    ASSERT_TRUE(antwort.gezeigt);
    EXPECT_EQ(antwort.gezeigt->titel, "Umspannwerke");
    EXPECT_EQ(antwort.gezeigt->koepfe, QStringList({"Umspannwerk"}));
    EXPECT_EQ(antwort.gezeigt->zeilen.size(), 3);
    EXPECT_EQ(antwort.gezeigt->markiert, QStringList({"Westend"}));
    EXPECT_EQ(QString(st.gib_suldrakuw()), "Nordhafen");
    EXPECT_TRUE(st.gib_suldrakkeyuw().isEmpty());
    EXPECT_TRUE(st.gib_morbrinkeyleitung().isEmpty());
    EXPECT_TRUE(st.gib_morbrinleitung().isEmpty());
    EXPECT_EQ(f.UW.text(), "Nordhafen");
    EXPECT_TRUE(f.keyleitung.text().isEmpty());
    EXPECT_TRUE(f.leitung.text().isEmpty());
    EXPECT_EQ(f.blockiert, QStringList({"an", "aus"}));
}

// The list is read once and then reused. After Neustadt is inserted the dialog still shows 3
// stations; only when the list has been emptied does the next call read again and show 4.
TEST_F(Suldrak, StationslisteBleibtBisProgrammendeLeereWirdNeuGelesen)
{
    fuelle_tabellen();
    CStoerung st(0, 6);
    CTestStationsfelder f;
    { CTabellenAntwort a; suldrak_uw_waehlen(st, f.felder()); ASSERT_TRUE(a.gezeigt); }
    fuehre_aus(gib_nls_datenbank()->gib_qsqldatabase(),
               {"INSERT INTO SULDRAK_abzweige VALUES ('Neustadt','X1')"});
    {
        CTabellenAntwort a;
        suldrak_uw_waehlen(st, f.felder());
        ASSERT_TRUE(a.gezeigt);
        EXPECT_EQ(a.gezeigt->zeilen.size(), 3);
    }
    // An empty list is what makes the picker read again; no separate flag needs resetting.
    gib_suldrak_listen().stationen.clear();
    {
        CTabellenAntwort a;
        suldrak_uw_waehlen(st, f.felder());
        ASSERT_TRUE(a.gezeigt);
        EXPECT_EQ(a.gezeigt->zeilen.size(), 4);
    }
}

TEST_F(Suldrak, LeitungUndAbzweigNurMitStationsname)
{
    fuelle_tabellen();
    CStoerung st(0, 6);
    CTestStationsfelder f;
    for (auto waehle : {suldrak_leitung_waehlen, suldrak_abzweig_waehlen}) {
        CTabellenAntwort a("L7");
        waehle(st, f.felder());
        QCoreApplication::processEvents();
        EXPECT_FALSE(a.gezeigt);
    }
    // Only the fault receives the station name while the UW field stays empty, so these pickers
    // must take it from the fault.
    st.setze_suldrakuw(CQString("Nordhafen"));
    // A feeder has a name but no key, so its choice leaves this old key alone. The line chosen
    // afterwards replaces key and name together.
    st.setze_morbrinkeyleitung(CQString("alt"));
    f.leitung.setText("N2");
    {
        CTabellenAntwort a("N3");
        suldrak_abzweig_waehlen(st, f.felder());
        ASSERT_TRUE(a.gezeigt);
        EXPECT_EQ(a.gezeigt->titel, "Abzweige");
        EXPECT_EQ(a.gezeigt->koepfe, QStringList({"Name Abzweig"}));
        EXPECT_EQ(a.gezeigt->markiert, QStringList({"N2"}));
        EXPECT_EQ(QString(st.gib_morbrinleitung()), "N3");
        EXPECT_EQ(QString(st.gib_morbrinkeyleitung()), "alt");
        EXPECT_EQ(f.leitung.text(), "N3");
    }
    {
        CTabellenAntwort a("L2");
        suldrak_leitung_waehlen(st, f.felder());
        ASSERT_TRUE(a.gezeigt);
        EXPECT_EQ(a.gezeigt->titel, "Leitungsdaten");
        EXPECT_EQ(a.gezeigt->koepfe, QStringList({"Kennung Leitung", "Name Leitung"}));
        EXPECT_EQ(QString(st.gib_morbrinkeyleitung()), "L2");
        EXPECT_EQ(QString(st.gib_morbrinleitung()), "Leitung Zwei");
        EXPECT_EQ(f.keyleitung.text(), "L2");
        EXPECT_EQ(f.leitung.text(), "Leitung Zwei");
    }
}

TEST_F(Suldrak, TrafostationFiltertNachSchluesselanfang)
{
    fuelle_tabellen();
    const struct {
        const char* schluessel;
        int zeilen;
    } faelle[] = {{"", 4}, {"   ", 4}, {" 12 ", 2}};
    // The key field is trimmed before it filters: " 12 " becomes 12 and leaves 1201 and 1299, two
    // rows, while blanks alone filter nothing and leave all four.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.schluessel);
        CStoerung st(0, 0);
        CTestStationsfelder f;
        f.keyUW.setText(fall.schluessel);
        // The key field holds at most a prefix, so the current row 1299 can only be found for
        // marking through its name.
        f.UW.setText("Kirchweg");
        CTabellenAntwort a("1299");
        suldrak_trafostation_waehlen(st, f.felder());
        ASSERT_TRUE(a.gezeigt);
        EXPECT_EQ(a.gezeigt->titel, "Trafostationen");
        EXPECT_EQ(a.gezeigt->koepfe, QStringList({"Kennung\nTrafostation", "Name Trafostation"}));
        EXPECT_EQ(a.gezeigt->zeilen.size(), fall.zeilen);
        EXPECT_EQ(a.gezeigt->markiert, QStringList({"1299"}));
        EXPECT_EQ(QString(st.gib_suldrakkeyuw()), "1299");
        EXPECT_EQ(QString(st.gib_suldrakuw()), "Kirchweg");
        EXPECT_EQ(f.keyUW.text(), "1299");
    }
}

TEST_F(Suldrak, AbgelehnterDialogAendertNichts)
{
    fuelle_tabellen();
    CStoerung st(0, 3);
    st.setze_suldrakuw(CQString("Westend"));
    st.setze_morbrinleitung(CQString("W1"));
    CTestStationsfelder f;
    f.UW.setText("Westend");
    f.leitung.setText("W1");
    for (auto waehle : {suldrak_uwabzw_waehlen, suldrak_abzweig_waehlen}) {
        // Without a text to choose, the answer rejects the dialog.
        CTabellenAntwort a;
        waehle(st, f.felder());
        ASSERT_TRUE(a.gezeigt);
    }
    EXPECT_EQ(QString(st.gib_suldrakuw()), "Westend");
    EXPECT_EQ(QString(st.gib_morbrinleitung()), "W1");
    EXPECT_EQ(f.UW.text(), "Westend");
    EXPECT_EQ(f.leitung.text(), "W1");
    // An empty record shows that the fields were not even blocked, so a rejected dialog ends
    // before any writing starts.
    EXPECT_TRUE(f.blockiert.isEmpty());
}

}  // namespace
