// Database kinds, driver names and the helpers of the database settings pages.

#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/widgets/ccombobox.h"
#include "tests/foundation/db/dbtesthilfen.h"
#include "tests/support/testhilfen.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using orvesta::test::CLogSammler;
using orvesta::test::CTestDienste;

namespace {

// Returns the visible texts in display order, so tests can compare contents and sequence in one
// step.
QStringList eintraege(const CComboBox& combo)
{
    QStringList texte;
    for (int i = 0; i < combo.count(); ++i) texte << combo.itemText(i);
    return texte;
}

}  // namespace

// Checks the chain from driver name to kind number and from there to the three texts. Aliases
// collapse on the way: "QOCI8" becomes eOracle, which gives back "QOCI", so a name need not
// survive the round trip.
TEST(Datenbanktyp, TreibernamenUndTexte)
{
    // treiber is the input, kanonisch the name the kind is turned back into, and qt the driver
    // that Qt loads. Access, SQL Server and generic ODBC share QODBC, so the kind cannot be
    // recovered from the Qt name.
    struct Fall {
        const char* treiber;
        int typ;
        const char* kanonisch;
        const char* qt;
        const char* text;
    } faelle[] = {
        {"QMYSQL3", eMySQL, "QMYSQL", "QMYSQL", "MySQL (4 und höher)"},
        {"QMYSQL", eMySQL, "QMYSQL", "QMYSQL", "MySQL (4 und höher)"},
        {"QODBC3", eODBC, "QODBC", "QODBC", "Open Database Connectivity (ODBC)"},
        {"QODBC", eODBC, "QODBC", "QODBC", "Open Database Connectivity (ODBC)"},
        {"QODBC3M", eAccess, "QODBCM", "QODBC", "Microsoft Access (ODBC)"},
        {"QODBCM", eAccess, "QODBCM", "QODBC", "Microsoft Access (ODBC)"},
        {"QOCI8", eOracle, "QOCI", "QOCI", "Oracle Call Interface (OCI)"},
        {"QOCI", eOracle, "QOCI", "QOCI", "Oracle Call Interface (OCI)"},
        {"QTDS7", eMSSQL, "QTDS7", "QODBC", "Microsoft SQL Server (ODBC)"},
        {"QSQLITE", eSQLite, "QSQLITE", "QSQLITE", "SQLite (Version 3 und neuer)"},
        {"qmysql", eKeineAngabe, "keine Angabe", "keine Angabe", "keine Angabe"},
        {"QSQLite", eKeineAngabe, "keine Angabe", "keine Angabe", "keine Angabe"},
        {"NODB", eKeineAngabe, "keine Angabe", "keine Angabe", "keine Angabe"},
        {"", eKeineAngabe, "keine Angabe", "keine Angabe", "keine Angabe"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.treiber);
        // The match is case-sensitive: "qmysql" and "QSQLite" end up as eKeineAngabe.
        const int typ = gib_datenbanktyp(CQString(f.treiber));
        EXPECT_EQ(typ, f.typ);
        EXPECT_EQ(gib_treibername(typ), QString(f.kanonisch));
        EXPECT_EQ(gib_qt_treibername(typ), QString(f.qt));
        EXPECT_EQ(gib_treiber_beschreibung(typ), QString(f.text));
    }
    // Numbers outside the known kinds give "?", unlike eKeineAngabe, which has the text "keine
    // Angabe" in all three functions.
    for (int fremd : {7, -1, 42}) {
        EXPECT_EQ(gib_treibername(fremd), QString("?"));
        EXPECT_EQ(gib_qt_treibername(fremd), QString("?"));
        EXPECT_EQ(gib_treiber_beschreibung(fremd), QString("?"));
    }
}

// The name "NODB" is recognised only while the setting is on. The setting is read on each call, so
// changing it between two calls changes the result.
TEST(Datenbanktyp, OhneDatenbankNurMitKonfigurationswert)
{
    CTestDienste dienste;
    EXPECT_EQ(gib_datenbanktyp(CQString("NODB")), eKeineAngabe);
    dienste.settings["Zevav/ohneDatenbank"] = "";
    EXPECT_EQ(gib_datenbanktyp(CQString("NODB")), eKeineAngabe);
    dienste.settings["Zevav/ohneDatenbank"] = "true";
    EXPECT_EQ(gib_datenbanktyp(CQString("NODB")), eOhneDatenbank);
    EXPECT_EQ(gib_treibername(eOhneDatenbank), QString("NODB"));
    // This kind has a driver name and a description but no Qt driver, so it gets the same "?" as
    // an unknown number.
    EXPECT_EQ(gib_qt_treibername(eOhneDatenbank), QString("?"));
    EXPECT_EQ(gib_treiber_beschreibung(eOhneDatenbank), QString("ohne Datenbank"));
}

TEST(Treiberauswahl, FuelltAusVorhandenenTreibern)
{
    CComboBox combo;
    // Starts with a foreign entry to show that the function replaces the list and does not append
    // to it.
    std::vector<int> typen{99};
    const QStringList treiber = {"QSQLITE", "QODBC", "QODBC3", "QMYSQL", "QMYSQL3", "QPSQL"};
    const CQString ergebnis = fuelle_treiberauswahl(typen, &combo, CQString("QTDS7"), 0, treiber);
    // QODBC stands for two offered kinds, Access and SQL Server. QODBC3 and QMYSQL3 add no
    // duplicates, and QPSQL, which has no kind here, is skipped. The order follows the driver
    // list.
    EXPECT_EQ(typen, (std::vector<int>{eSQLite, eAccess, eMSSQL, eMySQL}));
    // Entry i of the box belongs to typen[i]. Code that maps a selection back to a kind relies on
    // both staying in step.
    EXPECT_EQ(eintraege(combo),
              (QStringList{"SQLite (Version 3 und neuer)", "Microsoft Access (ODBC)",
                           "Microsoft SQL Server (ODBC)", "MySQL (4 und höher)"}));
    EXPECT_EQ(combo.currentText(), QString("Microsoft SQL Server (ODBC)"));
    EXPECT_EQ(ergebnis, QString("QTDS7"));

    // Generic ODBC is never offered: the current entry stays the first one.
    EXPECT_EQ(fuelle_treiberauswahl(typen, &combo, CQString("QODBC"), 0, treiber), QString("QODBC"));
    // The returned name comes from the name passed in, not from the entry shown: the result is
    // "QODBC" while the box stands on SQLite.
    EXPECT_EQ(combo.currentIndex(), 0);
    // An unknown name is reported as "keine Angabe", so the caller gets the normalised name and
    // not its own input back.
    EXPECT_EQ(fuelle_treiberauswahl(typen, &combo, CQString("xyz"), 0, treiber),
              QString("keine Angabe"));
}

// The entry without a database needs both mode 2 and the setting; the three calls take away one
// condition at a time.
TEST(Treiberauswahl, OhneDatenbankNurImModus2MitKonfiguration)
{
    CTestDienste dienste;
    CComboBox combo;
    std::vector<int> typen;
    const QStringList treiber = {"QMYSQL", "QOCI"};
    // The old alias "QOCI8" still selects the Oracle entry, because the comparison works on kinds
    // and not on spelling.
    fuelle_treiberauswahl(typen, &combo, CQString("QOCI8"), 2, treiber);
    EXPECT_EQ(typen, (std::vector<int>{eMySQL, eOracle}));
    EXPECT_EQ(combo.currentText(), QString("Oracle Call Interface (OCI)"));

    dienste.settings["Zevav/ohneDatenbank"] = true;
    fuelle_treiberauswahl(typen, &combo, CQString("NODB"), 2, treiber);
    // The extra kind comes last, after those found through the driver list.
    EXPECT_EQ(typen, (std::vector<int>{eMySQL, eOracle, eOhneDatenbank}));
    EXPECT_EQ(combo.currentText(), QString("ohne Datenbank"));
    // The setting is still on, but mode 0 leaves the entry out. The size of 2 also shows that the
    // third entry of the previous call was removed.
    fuelle_treiberauswahl(typen, &combo, CQString("NODB"), 0, treiber);
    EXPECT_EQ(typen.size(), 2u);
}

// Turns a box index back into a kind. Index -1, which Qt uses for no selection, an index one past
// the end and an empty list all fall back to eOhneDatenbank instead of reading outside the vector.
TEST(Treiberauswahl, TypZurAuswahl)
{
    const std::vector<int> typen{eSQLite, eMySQL};
    EXPECT_EQ(gib_typ_zur_auswahl(typen, 1), eMySQL);
    EXPECT_EQ(gib_typ_zur_auswahl(typen, -1), eOhneDatenbank);
    EXPECT_EQ(gib_typ_zur_auswahl(typen, 2), eOhneDatenbank);
    EXPECT_EQ(gib_typ_zur_auswahl({}, 0), eOhneDatenbank);
}

// Pins down which inputs each kind shows. Access, SQL Server and SQLite are chosen by file and ask
// for neither host nor user; Oracle asks for a user but no host.
TEST(Einstellungsseite, FelderJeTyp)
{
    struct Fall {
        int typ;
        bool host, benutzer, datei;
    } faelle[] = {
        {eMySQL, true, true, false},     {eODBC, true, true, false},
        {eAccess, false, false, true},   {eOracle, false, true, false},
        {eMSSQL, false, false, true},    {eSQLite, false, false, true},
        {eOhneDatenbank, true, false, false}, {eKeineAngabe, true, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        EXPECT_EQ(braucht_host(f.typ), f.host);
        EXPECT_EQ(braucht_benutzer(f.typ), f.benutzer);
        EXPECT_EQ(hat_dateiauswahl(f.typ), f.datei);
        // The button text is empty exactly when the kind has no file choice, so the two functions
        // must be changed together.
        EXPECT_EQ(gib_dateiauswahl_text(f.typ).isEmpty(), !f.datei);
    }
    EXPECT_EQ(gib_dateiauswahl_text(eSQLite), QString("Auswahl einer SQLITE Datenbank (Endung .sqlite)"));
    // MySQL has no file to choose, so the call has to return at once; a modal dialog would wait
    // for input and hold up the test run.
    EXPECT_TRUE(waehle_datenbankdatei(nullptr, eMySQL, CQString()).isEmpty());
}

// The file button is enabled only if three things hold: not connected, a kind with file choice,
// and an enabled name field. Each step below breaks one of them.
TEST(Einstellungsseite, Verbindungsknoepfe)
{
    QLineEdit name;
    QPushButton verbinden, datei;
    setze_verbindungsknoepfe(true, eSQLite, &name, &verbinden, &datei);
    EXPECT_EQ(verbinden.text(), QString("Datenbankverbindung trennen"));
    EXPECT_FALSE(datei.isEnabled());
    // The tooltip follows the kind alone and is set even while the button is disabled.
    EXPECT_EQ(datei.toolTip(), gib_dateiauswahl_text(eSQLite));

    setze_verbindungsknoepfe(false, eSQLite, &name, &verbinden, &datei);
    EXPECT_EQ(verbinden.text(), QString("Datenbank verbinden"));
    EXPECT_TRUE(datei.isEnabled());
    name.setEnabled(false);
    setze_verbindungsknoepfe(false, eSQLite, &name, &verbinden, &datei);
    EXPECT_FALSE(datei.isEnabled());
    // Enabled again so that the next result can only come from the change to MySQL.
    name.setEnabled(true);
    setze_verbindungsknoepfe(false, eMySQL, &name, &verbinden, &datei);
    EXPECT_FALSE(datei.isEnabled());
    // The SQLite tooltip of the earlier calls must be cleared, not just left standing.
    EXPECT_TRUE(datei.toolTip().isEmpty());
}

class FehlendeTabellen : public orvesta::test::ImTempVerzeichnis {};

// An empty area name selects the user administration with its own menu path; a named area such as
// "Gas" appears in the heading and points to the properties menu instead.
TEST_F(FehlendeTabellen, MeldungNenntBereichUndMenue)
{
    const QString anwender = gib_fehlende_tabellen_text(CQString());
    EXPECT_TRUE(anwender.startsWith("Fehlende Orvesta Datenbank Tabellen (Anwenderverwaltung)!"));
    EXPECT_TRUE(anwender.contains("(Datei->Anwenderverwaltung->Datenbank)"));
    EXPECT_TRUE(anwender.contains("(Datei->Anwenderverwaltung->Datenbank->Datenbank verbinden)"));

    const QString gas = gib_fehlende_tabellen_text(CQString("Gas"));
    EXPECT_TRUE(gas.startsWith("Fehlende Orvesta Datenbank Tabellen (Gas)!<BR><BR>Die Tabellen"));
    EXPECT_TRUE(gas.contains("Administrator bzw. Ihren"));
    EXPECT_TRUE(gas.contains("(Datei->Eigenschaften->Datenbank)"));

    CLogSammler log;
    zeige_fehlende_tabellen(CQString("Gas"));
    // A single call leaves the heading in the collected log twice, so adding or dropping an output
    // changes this count.
    EXPECT_EQ(log.anzahl("Fehlende Orvesta Datenbank Tabellen (Gas)!"), 2) << log.alles().toStdString();
    EXPECT_EQ(log.zeilen().front().first, 300);
}
