// The imports of the regional lists end to end on SQLite and the MariaDB
// test server: earth-fault areas, municipalities of both variants and
// customer centres; rows stored already are reported and passed over; a
// refused file, a missing table and a failed row leave the table as it was;
// the log window of an import.
#include "zevav/master/regional/regionale_importe.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/cdocklog.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cloginterface.h"
#include "foundation/steuer/umgebung.h"
#include "tests/support/formpruefung.h"
#include "tests/users/rechteseite/rechteseite_testhilfen.h"
#include "tests/zevav/db/zevav_basisbeschreibung.h"
#include "tests/zevav/master/regional/egebiet_testhilfe.h"
#include "zevav/app/verwaltung_anbindung.h"
#include "zevav/master/regional/regional_registrierung.h"
#include "zevav/master/regional/regional_spalten.h"
#include "zevav/master/regional/regionale_datensaetze.h"

#include <gtest/gtest.h>

#include <log4cpp/Category.hh>
#include <log4cpp/PatternLayout.hh>

#include <QApplication>
#include <QDir>
#include <QTextEdit>

using namespace orvesta::test;

namespace {

// Runs the regional list imports from a CSV file to the stored rows. A test writes its file into
// the temporary directory, calls an import function, and then compares three results: the table
// contents, the recorded message boxes and the text of a real log window. The fixture supplies the
// database with its three tables and empties the recorders before the test, so what they hold
// afterwards stems from the import. Since the record lists are static, they are cleared again
// after each test. Every case runs on SQLite and on MariaDB.
const char* const kEgebietKopf = "jahr;nummer;egebiet;netz_nr;anzlv;srlv;sron;anzstat;kabel;ltg;srwv;srlv_pl;srwv_pl\n";

// The program's log window over the log categories while it lives.
class CLogFenster {
public:
    // Remembers the current dock, log window and main widget before replacing them, because these
    // are program-wide settings that the destructor must put back.
    CLogFenster() : falt_dock(gib_docklog()), falt_fenster(gib_protokollfenster()), falt_haupt(gib_hauptwidget())
    {
        // The dock writes only with a main widget.
        setze_hauptwidget(&fhaupt);
        // The dock has no parent widget, so nothing else deletes it; the destructor does.
        fdock = new CDockLog(nullptr, CQString("protokoll"), Qt::WindowFlags());
        fdock->hide();
        // Each category gets an appender of its own, since addAppender with a pointer hands over
        // the ownership and a shared one would be deleted twice.
        for (log4cpp::Category* k : {&log4cpp::Category::getRoot(), &log4cpp::Category::getInstance("desire")}) {
            auto* appender = new log4cpp::CLogInterfaceAppender("TestAppender", fdock);
            auto* layout = new log4cpp::PatternLayout();
            layout->setConversionPattern("%m %n");
            appender->setLayout(layout);
            k->addAppender(appender);
            // Kept only to find the appenders again in the destructor; the categories own them.
            fappender.emplace_back(k, appender);
        }
        setze_docklog(fdock);
        setze_protokollfenster(fdock);
    }
    // The order matters: the appenders write into the dock, so they leave their categories first,
    // then the program-wide pointers return to their old values, and only then is the dock
    // deleted. Otherwise a late log message would reach a destroyed window.
    ~CLogFenster()
    {
        for (auto& [k, a] : fappender) k->removeAppender(a);
        setze_docklog(falt_dock);
        setze_protokollfenster(falt_fenster);
        setze_hauptwidget(falt_haupt);
        delete fdock;
    }
    // Pending events are handled before clearing; otherwise output still waiting in the queue
    // would show up after the clear and be taken for output of the test.
    void leere()
    {
        QApplication::processEvents();
        fdock->gib_seite()->clear();
    }
    // Handles pending events first so that lines just logged have reached the page before it is
    // read.
    QString text() const
    {
        QApplication::processEvents();
        return fdock->gib_seite()->toPlainText();
    }
    CDockLog* fdock = nullptr;

private:
    CDockLog* falt_dock;
    QWidget* falt_fenster;
    QWidget* falt_haupt;
    QWidget fhaupt;
    std::vector<std::pair<log4cpp::Category*, log4cpp::Appender*>> fappender;
};

class RegionaleImporte : public ImTempVerzeichnis, public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        // The table description is made of the basic part and the regional part; the database is
        // built new for each test, so no rows carry over.
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString::fromUtf8(kZevavBasisbeschreibung) +
                                                                    QString::fromUtf8(regional_test::kRegionalBeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        // Number "X9" may not be stored: a row that fails.
        ASSERT_TRUE(fdb->sql(QString::fromUtf8(regional_test::kEgebietTabelle)
                                 .replace("nummer VARCHAR(40)", "nummer VARCHAR(40) CHECK (nummer <> 'X9')")));
        ASSERT_TRUE(fdb->sql(QString::fromUtf8(regional_test::kGemeindeTabelle)));
        ASSERT_TRUE(fdb->sql(QString::fromUtf8(regional_test::kNcTabelle)));
        // Only the boxes of the imports count.
        fantworten.texte.clear();
        // Without these resets, boxes raised while the fixture was built would spoil the exact
        // comparisons of the message lists.
        fmeldungen.kritisch.clear();
        flog.leere();
    }
    // The lists are static and outlive the fixture. Records left in them would change the sizes
    // and first matches that the next test sees. The database is closed last.
    void TearDown() override
    {
        CErdschlussGebiete::loesche_alle();
        CVADRO_Gemeinden::loesche_alle();
        COskilNetz_Gemeinden::loesche_alle();
        CVADRO_NCs::loesche_alle();
        fdb.reset();
    }
    // Always writes the same import.csv in the current directory, so a second call replaces the
    // first file: import a file before creating the next one. The absolute path is returned
    // because the error message quotes it.
    CQString datei(const std::string& inhalt)
    {
        const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("import.csv"));
        schreibe_datei(pfad.toStdString(), inhalt);
        return CQString(pfad);
    }
    // Gives one text per row, with NULL shown as the word NULL. Sorting by year and number makes
    // the result independent of the order of storing and of the database.
    QStringList egebiete() const
    {
        QStringList t;
        for (const QStringList& z : fdb->zeilen(QStringLiteral(
                 "SELECT jahr, nummer, egebiet, netz_nr, anzlv, srlv, sron, anzstat, srwv_pl FROM ux_egebiet ORDER BY jahr, nummer")))
            t << z.join('|');
        return t;
    }
    // Reads the table that both municipality imports fill. The id is left out, as it is assigned
    // while storing and no test relies on its value.
    QStringList gemeinden() const
    {
        QStringList t;
        for (const QStringList& z : fdb->zeilen(QStringLiteral(
                 "SELECT jahr, sap_tp, gemeinde, lv, sr_on, amt FROM ux_vadro_gemeinden ORDER BY jahr, sap_tp")))
            t << z.join('|');
        return t;
    }

    // Covers both years that the import files use.
    regional_test::CBekannteJahre fjahre{2011, 2012};
    CZevavSitzung fsitzung{true};
    CBVTestMiscDaten fmisc;
    CBVMeldungen fmeldungen;
    rstest::CBoxAntworten fantworten;
    CLogFenster flog;
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

TEST_P(RegionaleImporte, ErdschlussgebieteMitSchonGespeicherten)
{
    // Stored with just a few columns: if the import overwrote this row, its NULL values would be
    // replaced by figures.
    ASSERT_TRUE(fdb->sql("INSERT INTO ux_egebiet (stid, jahr, nummer, egebiet) VALUES (7, 2011, 'A1', 'Alt')"));
    // Each row tries another edge. The leading "!" line is passed over. "B;2" is quoted, so its
    // semicolon does not split the field, and O'Brien carries a quote into the database. Empty
    // fields, "x" and "1,5" become NULL instead of 0, and a field beyond the thirteenth is
    // ignored. The last row repeats C3 within the same file, so it must be checked against rows
    // stored during this very import.
    ImpVadroEGebiete(datei(std::string("! Erdschlussgebiete\n") + kEgebietKopf +
                           "2011;A1;Neu;1;5;1;2;3;4;5;6;7;8\n"
                           "2012;\"B;2\";O'Brien;N2;10;1.5;;4;;;;;9.25\n"
                           "2012;C3;Mitte;N3;x;1,5;2;3;4;5;6;7;8;überzählig\n"
                           "2012;C3;Doppelt;N3;1;1;1;1;1;1;1;1;1\n"));
    // A1 of 2011 stays as it was; the second C3 is reported.
    EXPECT_EQ(egebiete(), (QStringList{"2011|A1|Alt|NULL|NULL|NULL|NULL|NULL|NULL",
                                       "2012|B;2|O'Brien|N2|10|1.5|NULL|4|9.25",
                                       "2012|C3|Mitte|N3|NULL|NULL|2|3|8"}));
    // Rows that are passed over do not make the import fail: the success box appears once and no
    // error box.
    EXPECT_EQ(fantworten.texte, (QStringList{"Erdschlussgebietstabelle importiert!"}));
    EXPECT_TRUE(fmeldungen.kritisch.isEmpty());
    const QString log = flog.text();
    EXPECT_TRUE(log.contains("E-Gebiet A1 im Jahr 2011 bereits in DB enthalten!")) << log.toStdString();
    EXPECT_TRUE(log.contains("E-Gebiet C3 im Jahr 2012 bereits in DB enthalten!")) << log.toStdString();
    EXPECT_TRUE(log.contains("Erdschlussgebiete neu Einlesen"));
    // The list holds the stored rows again.
    EXPECT_EQ(CErdschlussGebiete::gib_liste().size(), 3u);
    // The name with the quote leads back to the number with the semicolon, so both survived
    // storing and reading back.
    EXPECT_EQ(CErdschlussGebiete::gib_nummer_zu_name(2012, CQString("O'Brien")), CQString("B;2"));
    // The picture is taken in the SQLite run only, as the run on the other database would write
    // the same file again. The window must be shown at a fixed size before its texts can be
    // measured.
    if (GetParam() == CZevavTestDatenbank::SQLite) {
        flog.fdock->resize(900, 260);
        flog.fdock->show();
        pruefe_texte_passen(flog.fdock);
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
        EXPECT_TRUE(flog.fdock->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/regional_import_log.png")));
    }
}

TEST_P(RegionaleImporte, AbgewieseneDateiSchreibtNichts)
{
    // A row from before the import shows that a refused file leaves existing data alone too.
    ASSERT_TRUE(fdb->sql("INSERT INTO ux_egebiet (stid, jahr, nummer, egebiet) VALUES (7, 2011, 'A1', 'Alt')"));
    const struct {
        const char* name;
        std::string inhalt;
        int zeile;
    } faelle[] = {
        {"kurze Zeile", std::string(kEgebietKopf) + "2011;B1;X;1;1;1;1;1;1;1;1;1;1\n2011;B2;Y;1;1\n", 3},
        {"falscher Kopf", "jahr;nummer;gebiet;netz_nr;anzlv;srlv;sron;anzstat;kabel;ltg;srwv;srlv_pl;srwv_pl\n", 1},
        {"ohne Jahr", std::string(kEgebietKopf) + "2011;B1;X;1;1;1;1;1;1;1;1;1;1\nzwei;B2;Y;1;1;1;1;1;1;1;1;1;1\n", 3},
        {"ohne Nummer", std::string(kEgebietKopf) + "\n\n2011;;X;1;1;1;1;1;1;1;1;1;1\n", 4},
    };
    for (const auto& f : faelle) {
        // Cleared for each case, so that the check for exactly one box below applies to this file
        // alone.
        fmeldungen.kritisch.clear();
        const CQString pfad = datei(f.inhalt);
        ImpVadroEGebiete(pfad);
        EXPECT_EQ(egebiete(), (QStringList{"2011|A1|Alt|NULL|NULL|NULL|NULL|NULL|NULL"})) << f.name;
        ASSERT_EQ(fmeldungen.kritisch.size(), 1) << f.name;
        EXPECT_EQ(fmeldungen.kritisch[0], QStringLiteral("Fehler beim Lesen der E-Gebietsdaten!\nKeine/nicht alle "
                                                         "Daten gelesen\nDatei %1, Zeile %2")
                                              .arg(pfad)
                                              .arg(f.zeile))
            << f.name;
    }
    // The box texts are not cleared in the loop, so this covers all four files together: none of
    // them reported success.
    EXPECT_TRUE(fantworten.texte.isEmpty());
}

TEST_P(RegionaleImporte, FehlgeschlageneZeileLaesstTabelleWieSieWar)
{
    // The third of five areas cannot be stored: none of them is.
    ImpVadroEGebiete(datei(std::string(kEgebietKopf) + "2011;A1;a;1;1;1;1;1;1;1;1;1;1\n2011;A2;b;1;1;1;1;1;1;1;1;1;1\n"
                                                       "2011;X9;c;1;1;1;1;1;1;1;1;1;1\n2011;A4;d;1;1;1;1;1;1;1;1;1;1\n"
                                                       "2011;A5;e;1;1;1;1;1;1;1;1;1;1\n"));
    // A1 and A2 come before the refused X9 and would be stored by themselves; an empty table shows
    // that they were taken back and that A4 and A5 were not written afterwards.
    EXPECT_TRUE(egebiete().isEmpty());
    EXPECT_EQ(fmeldungen.kritisch, (QStringList{"Fehler beim Schreiben auf Erdschlussgebietstabelle !"}));
    EXPECT_TRUE(fantworten.texte.isEmpty());
}

TEST_P(RegionaleImporte, GemeindenMitNamenskopf)
{
    // Same key as the first row of the file; its name "Alt" tells below whether the stored row was
    // kept.
    ASSERT_TRUE(fdb->sql("INSERT INTO ux_vadro_gemeinden (id, jahr, sap_tp, gemeinde) VALUES (3, 2012, 'TP1', 'Alt')"));
    // Any column order, the record id named (not taken), amt twice (the
    // later wins), a decimal comma only in the locale.
    ImpVADROGemeinden(datei("id;amt;gemeinde;sap_tp;jahr;lv;sr_on;sr_lv;sr_wv;sr_lv_pl;sr_wv_pl;amt\n"
                            "99;erst;Nord;TP1;2012;10;1.5;1;1;1;1;zweit\n"
                            "99;erst;Süd;TP2;2012;20;x;1;1;1;1;zweit\n"
                            "99;erst;Ost;TP1;2011;30;2.5;1;1;1;1;zweit\n"));
    // TP1 of 2012 keeps its old values, while TP1 of 2011 is stored, because year and key together
    // decide what counts as present. The unreadable "x" in sr_on gives NULL and does not refuse
    // the row.
    EXPECT_EQ(gemeinden(), (QStringList{"2011|TP1|Ost|30|2.5|zweit", "2012|TP1|Alt|NULL|NULL|NULL",
                                        "2012|TP2|Süd|20|NULL|zweit"}));
    EXPECT_EQ(fantworten.texte, (QStringList{"Gemeindetabelle importiert!"}));
    EXPECT_TRUE(flog.text().contains("Gemeinde (SAT_TP) TP1 im Jahr 2012 bereits in DB enthalten!"));
    // The ids come from the table, not from the file.
    for (const QStringList& z : fdb->zeilen("SELECT id FROM ux_vadro_gemeinden")) EXPECT_NE(z[0], "99");
    // Year 0 selects all years: the older row and the two new ones are in the list after the
    // import.
    EXPECT_EQ(CVADRO_Gemeinden::gib_gemeinden_jahr(0).size(), 3u);
}

TEST_P(RegionaleImporte, GemeindenAbgewiesenOderOhneTabelle)
{
    // A column name that the table lacks: refused, named in the log.
    ImpVADROGemeinden(datei("gemeinde;sap_tp;jahr;lv;sr_on;sr_lv;sr_wv;sr_lv_pl;sr_wv_pl;amt;kreis;x) OR 1=1\n"
                            "Nord;TP1;2012;1;1;1;1;1;1;a;b;c\n"));
    // One unknown column refuses the whole file, although the other columns of the row are valid.
    EXPECT_TRUE(gemeinden().isEmpty());
    EXPECT_TRUE(flog.text().contains("Fehler: Fehlerhaftes Attribut x) OR 1=1"));
    EXPECT_EQ(fmeldungen.kritisch.size(), 1);
    // The Oskil variant needs 8 attributes; customer centres without a table.
    ImpGemeinden(datei("gemeinde;sap_tp;jahr;lv;sr_on;sr_lv;amt;kreis\nNord;TP1;2012;1;1;1;Amt;Kreis\n"));
    // The shorter header, without the sr_wv and the two _pl columns, is enough for this variant.
    // The row lands in the same table as that of the other import, so gemeinden() shows it.
    EXPECT_EQ(gemeinden(), (QStringList{"2012|TP1|Nord|1|1|Amt"}));
    ASSERT_TRUE(fdb->sql("DROP TABLE ux_vadro_nc"));
    // Removes the box of the refused file above, so that the exact comparison below sees only the
    // message about the missing table.
    fmeldungen.kritisch.clear();
    ImpVADRONC(datei("nc;jahr;lv;sr_on;sr_lv;sr_wv;sr_lv_pl;sr_wv_pl;anz_ontr;anz_lvtr;anz_wvtr\n"
                     "KC1;2012;1;1;1;1;1;1;1;1;1\n"));
    EXPECT_EQ(fmeldungen.kritisch, (QStringList{"Datenbanktabelle ux_vadro_nc nicht vorhanden !"}));
}

TEST_P(RegionaleImporte, KundencenterUndUnlesbareDatei)
{
    ImpVADRONC(datei("nc;jahr;lv;sr_on;sr_lv;sr_wv;sr_lv_pl;sr_wv_pl;anz_ontr;anz_lvtr;anz_wvtr\n"
                     "KC1;2012;100;1;2;3;4;5;6;7;8\n"));
    // The figures rise along the header, so a shifted column would show: sr_wv_pl is the eighth
    // field and must hold 5.
    EXPECT_EQ(fdb->zeilen("SELECT nc, jahr, lv, sr_wv_pl FROM ux_vadro_nc")[0].join('|'), QStringLiteral("KC1|2012|100|5"));
    EXPECT_EQ(fantworten.texte, (QStringList{"Kundencentertabelle importiert!"}));
    // A file that cannot be opened: the error; through the administration's
    // hook it is logged and the program goes on.
    const CQString fehlt(QDir::current().absoluteFilePath("fehlt.csv"));
    // Called directly, the import passes the error on, so a direct caller has to catch it.
    EXPECT_THROW(ImpVADRONC(fehlt), CFehlerBasis);
    // The hook has to be registered before it is fetched and called in the next step.
    registriere_zevav_regional();
    EXPECT_NO_THROW(gib_zevav_verwaltung_anbindung().importiere_vadro_nc(fehlt));
    EXPECT_TRUE(flog.text().contains("Fehler beim Import"));
}

// Runs each test of the suite once per database; zevav_art_name supplies the suffix of the test
// name.
INSTANTIATE_TEST_SUITE_P(Datenbanken, RegionaleImporte,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
