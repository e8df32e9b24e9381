// The central settings tables: writing the template and applying the
// settings table, on SQLite and MariaDB.

#include "users/db/einstellungstabellen.h"

#include "foundation/db/cqkrypt.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "users/db/cbvdatabase.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QVariant>

#include <map>

using orvesta::test::CBoxSchliesser;
using orvesta::test::CBVLogSammler;
using orvesta::test::CBVTestDatenbank;

namespace {

constexpr int LOKAL = 4;

// Settings of these tests, registered once.
struct STestEinstellungen {
    // Arguments include the key and the default. The last one marks a secret value: geheim alone
    // has it set, and its value is expected neither in the template nor in the log.
    CQStringSteuer text{CQString("/TestBV/Text"), "vorgabe", LOKAL, CQString(), false};
    CQStringSteuer vorgabe{CQString("/TestBV/Vorgabe"), "v", LOKAL, CQString(), false};
    CQStringSteuer standard{CQString("/TestBV/Standard"), "std", LOKAL, CQString(), false};
    CQStringSteuer leer{CQString("/TestBV/Leer"), "", LOKAL, CQString(), false};
    CQStringSteuer gesperrt{CQString("/TestBV/Gesperrt"), "g", LOKAL, CQString(), false};
    CQStringSteuer zwoelf{CQString("/TestBV/Zwoelf"), "z", LOKAL, CQString(), false};
    CQStringSteuer blank{CQString("/TestBV/Blank"), "b", LOKAL, CQString(), false};
    CQStringSteuer geheim{CQString("/TestBV/Geheim"), "", LOKAL, CQString(), true};
    CQStringSteuer lang{CQString("/TestBV/Lang"), "", LOKAL, CQString(), false};
    // The two yes/no settings have opposite defaults, so a test can tell a kept value from one
    // that fell back to the default.
    CVariableSteuer<EBool> janein{"/TestBV/JaNein", E_JA, LOKAL, ""};
    CVariableSteuer<EBool> janein2{"/TestBV/JaNein2", E_NEIN, LOKAL, ""};
    CVariableSteuer<unsigned int> zahl{"/TestBV/Zahl", 7u, LOKAL, ""};
    // The keys of html and tyvok fall under the exclusion rules tested in VorlageAusschluss, so
    // they must not reach the template.
    CQStringSteuer html{CQString("/Html/TestBV"), "h", LOKAL, CQString(), false};
    CQStringSteuer tyvok{CQString("/TYVOK_daily_event/TestBV"), "t", LOKAL, CQString(), false};

    // Brings each setting back to its default and makes it changeable again. The second part
    // matters because a lock set by lese_einstellungen_aus_db() survives later readings and would
    // reach the next test. A setting added to this struct has to be added here too.
    void zuruecksetzen()
    {
        for (CQStringSteuer* v :
             {&text, &vorgabe, &standard, &leer, &gesperrt, &zwoelf, &blank, &geheim, &lang,
              &html, &tyvok}) {
            v->loesche_wert();
            v->setze_aenderbar(true);
        }
        // A loop of its own, because the yes/no settings have another type than the text settings;
        // zahl is the only one of its type and is handled alone.
        for (CVariableSteuer<EBool>* v : {&janein, &janein2}) {
            v->loesche_wert();
            v->setze_aenderbar(true);
        }
        zahl.loesche_wert();
        zahl.setze_aenderbar(true);
    }
};

// Created on the first call and not deleted, so the registered settings stay valid until the
// process ends.
STestEinstellungen& einstellungen()
{
    static STestEinstellungen* e = new STestEinstellungen();
    return *e;
}

// The main window as the central settings see it.
class CTestFenster : public CBVHauptfensterDienste {
public:
    // Registers itself for the time it lives, so the global pointer does not outlast the object.
    // Two at once would not work: the first one destroyed clears the pointer for both.
    CTestFenster() { setze_bv_hauptfensterdienste(this); }
    ~CTestFenster() override { setze_bv_hauptfensterdienste(nullptr); }
    void schliesse_alle_formulare() override { ++fgeschlossen; }
    void fordere_programmende_an() override { ++fende; }
    void aktualisiere_module() override { ++faktualisiert; }
    // The counters let a test check how often a service was called, and that it was not called at
    // all.
    int fgeschlossen = 0;
    int fende = 0;
    int faktualisiert = 0;
};

class Einstellungstabellen : public ::testing::TestWithParam<CBVTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CBVTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        // The order matters: settings are registered first, then freed of values and locks from
        // earlier tests, and only then is the database set up on top of them.
        erzeuge_allgemeine_einstellungen();
        einstellungen().zuruecksetzen();
        // With true the tables are created as well, so the tests can read and write rows at once.
        fdb = std::make_unique<CBVTestDatenbank>(GetParam(), true);
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        // The working directory matches its setting: no restart notice.
        setze_arbeitsverzeichnis_global(gib_arbeitsverzeichnis_dir().absolutePath());
    }
    // The database goes first, while the settings still have their values; after that they are
    // reset for the next test. This also runs when SetUp() was skipped.
    void TearDown() override
    {
        fdb.reset();
        einstellungen().zuruecksetzen();
    }

    QString tabelle(unsigned int t) const { return fdb->bv()->gib_tabellenname(t); }
    QString spalte(unsigned int t, unsigned int s) const { return fdb->bv()->gib_spaltenname(t, s); }

    // Key -> (value, fixed mark) of the template.
    std::map<QString, std::pair<QVariant, QString>> vorlage() const
    {
        // A map keeps one entry per key, so duplicate rows would not be noticed here.
        // VorlageSchreiben therefore compares its size with the record count as well.
        std::map<QString, std::pair<QVariant, QString>> zeilen;
        QSqlQuery q(fdb->db()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1, %2, %3 FROM %4")
                               .arg(spalte(e_t_einstellungen_vorl, e_ev_s_para),
                                    spalte(e_t_einstellungen_vorl, e_ev_s_wert),
                                    spalte(e_t_einstellungen_vorl, e_ev_b_fest),
                                    tabelle(e_t_einstellungen_vorl))));
        while (q.next())
            zeilen[q.value(0).toString()] = {q.value(1), q.value(2).toString()};
        return zeilen;
    }

    // Inserts into the settings table that lese_einstellungen_aus_db() reads, not into the
    // template. The values are bound, so quotes need no treatment and an empty QVariant arrives as
    // NULL.
    void zeile(const QString& schluessel, const QVariant& wert, const QVariant& fest)
    {
        QSqlQuery q(fdb->db()->gib_qsqldatabase());
        q.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5) VALUES (?, ?, ?, ?)")
                      .arg(tabelle(e_t_einstellungen), spalte(e_t_einstellungen, e_ei_r_id),
                           spalte(e_t_einstellungen, e_ei_s_para),
                           spalte(e_t_einstellungen, e_ei_s_wert),
                           spalte(e_t_einstellungen, e_ei_b_fest)));
        // IDs run from 1 and stay unique within a test even after a DELETE. GoogleTest builds a
        // new fixture for each test, so the count starts again there.
        q.addBindValue(++fid);
        q.addBindValue(schluessel);
        q.addBindValue(wert);
        q.addBindValue(fest);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }

    CBoxSchliesser fboxen;
    std::unique_ptr<CBVTestDatenbank> fdb;
    int fid = 0;
};

}  // namespace

TEST(VorlageAusschluss, Schluessel)
{
    struct SFall {
        const char* schluessel;
        unsigned kunde;
        bool oesterreich;
        bool ausgeschlossen;
    };
    // Some keys must match in full: "/Allgemein/Zusatzdaten" is excluded,
    // "/Allgemein/Zusatzdaten2" is not. Others match by their beginning, as "/HtmlFarbe" shows for
    // "/Html", and TYVOK_ also counts further inside a key. Several rules depend on the number in
    // kunde or on the oesterreich flag: "/Orvesta/Ticker" stays in for 3 and is excluded for 1.
    const SFall faelle[] = {
        {"/Orvesta/Kundenversion", 0, false, true},
        {"/Allgemein/Zusatzdaten", 0, false, true},
        {"/Allgemein/Zusatzdaten2", 0, false, false},
        {"/Allgemein/Ausgabeverzeichnis/x", 0, false, true},
        {"/Html", 0, false, true},
        {"/HtmlFarbe", 0, false, true},
        {"/VDN-Statistik/Jahr", 0, false, true},
        {"/Orvesta/NS Importanzeige", 0, false, true},
        {"/Orvesta/NS Importanzeige", 1, false, false},
        {"/Orvesta/NS Importanzeige2", 0, false, false},
        {"/Orvesta/Ticker", 3, false, false},
        {"/Orvesta/Ticker", 1, false, true},
        {"/TYVOK_daily_event/a", 23, false, false},
        {"/TYVOK_daily_event/a", 22, false, true},
        {"/Privat/TYVOK_x", 0, false, true},
        {"/NLS_Database/x", 6, false, false},
        {"/NLS_Database/x", 23, false, true},
        {"/Privat/Filter/RUSKEL/a", 20, false, false},
        {"/Orvesta/Netzbenutzererfassung", 0, true, false},
        {"/Orvesta/Netzbenutzererfassung", 0, false, true},
        {"/Privat/Sprache", 0, false, false},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(ist_vorlage_ausgeschlossen(QString::fromUtf8(f.schluessel), f.kunde, f.oesterreich),
                  f.ausgeschlossen)
            << f.schluessel << " " << f.kunde;
}

TEST_P(Einstellungstabellen, VorlageSchreiben)
{
    STestEinstellungen& e = einstellungen();
    // Quote, backslash and double quotes must come back unchanged from the database; SQL put
    // together from plain text would stumble over them.
    e.text.setze_qwert(CQString("O'Brien \\ \"x\""));
    // This value and the password in the next line both contain "geheim", so the loop further down
    // can search all rows for that one word.
    e.geheim.setze_qwert(CQString("streng geheim"));
    setze_bv_passwort(CQString("db-geheim"));

    erzeuge_vorlage_einstellungen(nullptr);
    // A run without problems gives exactly one box with the information symbol; the next test
    // shows the warning case.
    ASSERT_EQ(fboxen.texte().size(), 1);
    EXPECT_EQ(fboxen.texte()[0], QStringLiteral("Tabelle '%1' geschrieben!").arg(tabelle(e_t_einstellungen_vorl)));
    EXPECT_EQ(fboxen.symbole()[0], QMessageBox::Information);

    auto zeilen = vorlage();
    ASSERT_TRUE(zeilen.count("/TestBV/Text"));
    EXPECT_EQ(zeilen["/TestBV/Text"].first.toString(), "O'Brien \\ \"x\"");
    EXPECT_EQ(zeilen["/TestBV/Text"].second, "1");
    // Nothing was set for this one, so the template also holds settings that stand at their
    // default.
    EXPECT_EQ(zeilen["/TestBV/Standard"].first.toString(), "std");
    // Yes/no settings are stored as the words "Ja" and "Nein", numbers as decimal text.
    EXPECT_EQ(zeilen["/TestBV/JaNein"].first.toString(), "Ja");
    EXPECT_EQ(zeilen["/TestBV/JaNein2"].first.toString(), "Nein");
    EXPECT_EQ(zeilen["/TestBV/Zahl"].first.toString(), "7");
    EXPECT_EQ(zeilen.count("/Html/TestBV"), 0u);
    EXPECT_EQ(zeilen.count("/TYVOK_daily_event/TestBV"), 0u);
    // Secret values are not copied into the shared table.
    ASSERT_TRUE(zeilen.count("/TestBV/Geheim"));
    EXPECT_TRUE(zeilen["/TestBV/Geheim"].first.toString().isEmpty());
    // Presence is asserted before each value is read. The [] of a map adds an absent key with an
    // empty value, so a missing row would otherwise pass the check for emptiness.
    ASSERT_TRUE(zeilen.count("/BV-DB/DB-Passwort"));
    EXPECT_TRUE(zeilen["/BV-DB/DB-Passwort"].first.toString().isEmpty());
    for (const auto& z : zeilen)
        EXPECT_FALSE(z.second.first.toString().contains("geheim")) << z.first.toStdString();
    // Nor the key and vector of the password cipher.
    const QString schluessel = QString::fromStdString(gib_sv_kennwort_schluessel().gib_schluessel());
    // gib_schluessel() returns the key under which the setting is stored, not the cipher key
    // itself; the value of that row is what must be empty.
    ASSERT_TRUE(zeilen.count(schluessel));
    EXPECT_TRUE(zeilen[schluessel].first.toString().isEmpty());
    const QString vektor = QString::fromStdString(gib_sv_kennwort_vektor().gib_schluessel());
    ASSERT_TRUE(zeilen.count(vektor));
    EXPECT_TRUE(zeilen[vektor].first.toString().isEmpty());

    // A second run empties and refills.
    const size_t anzahl = zeilen.size();
    fboxen.leere();
    erzeuge_vorlage_einstellungen(nullptr);
    // The map size alone would also be right if the old rows had stayed, because equal keys fall
    // together. The record count in the next line shows that the table was emptied.
    EXPECT_EQ(vorlage().size(), anzahl);
    EXPECT_EQ(gib_bv_anzahl_records(e_t_einstellungen_vorl), static_cast<int>(anzahl));
    // Not covered by zuruecksetzen(), so the password is cleared here.
    setze_bv_passwort(CQString());
}

TEST_P(Einstellungstabellen, VorlageMitZuLangemWertUndOhneTabellen)
{
    // 300 characters against a column of 255, so the value is too long by 45.
    einstellungen().lang.setze_qwert(CQString(QString(300, QLatin1Char('w'))));
    // Both tables are dropped, so writing the template has to create them first.
    fdb->sql(QStringLiteral("DROP TABLE %1").arg(tabelle(e_t_einstellungen)));
    fdb->sql(QStringLiteral("DROP TABLE %1").arg(tabelle(e_t_einstellungen_vorl)));

    CBVLogSammler log;
    erzeuge_vorlage_einstellungen(nullptr);
    ASSERT_EQ(fboxen.texte().size(), 1);
    const QString text = fboxen.texte()[0];
    // Everything is gathered into one box in a fixed order: creation of the table, values that
    // were too long, and the closing message. One problem is enough to turn the symbol into a
    // warning, but the table is still written.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Anlegen der Tabelle '%1'!\n").arg(tabelle(e_t_einstellungen_vorl))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Zuviele Daten (/TestBV/Lang) für Spalte '%1' in Tabelle '%2' (max. 255)!")
                                  .arg(spalte(e_t_einstellungen_vorl, e_ev_s_wert), tabelle(e_t_einstellungen_vorl))))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Bitte anpassen in Systemdatei 'benutzerverwaltung_data_o2.inf'"));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\nTabelle '%1' geschrieben!").arg(tabelle(e_t_einstellungen_vorl))));
    EXPECT_EQ(fboxen.symbole()[0], QMessageBox::Warning);
    EXPECT_TRUE(log.enthaelt("Zuviele Daten (/TestBV/Lang)", 300));
    // The settings table is expected back too, but empty: the template values go only into the
    // template table.
    EXPECT_EQ(gib_bv_anzahl_records(e_t_einstellungen), 0);
    // The value is cut and not left out, so the first 255 characters are there.
    EXPECT_EQ(vorlage()["/TestBV/Lang"].first.toString(), QString(255, QLatin1Char('w')));
}

TEST_P(Einstellungstabellen, EinstellungenLesen)
{
    STestEinstellungen& e = einstellungen();
    CTestFenster fenster;
    // Locked beforehand so that its row, whose mark is NULL, has to unlock it again.
    e.gesperrt.setze_aenderbar(false);
    // Differs from the default E_NEIN. Only so can the test tell that the empty value in the row
    // left the setting alone and did not reset it.
    e.janein2.setze_wert(E_JA);
    // The third argument is the fixed mark. "1" applies the value and locks the setting, "2"
    // applies it and leaves it changeable, "0" ignores the row, and NULL applies it without a
    // lock. The mark "12" has the effect of "1".
    zeile("/TestBV/Text", "zentral", "1");
    zeile("/TestBV/Vorgabe", "vorgegeben", "2");
    zeile("/TestBV/Standard", "nicht", "0");
    zeile("/TestBV/Leer", "gefuellt", QVariant());
    zeile("/TestBV/Gesperrt", "neu", QVariant(QVariant::String));
    zeile("/TestBV/Zwoelf", "zw", "12");
    // Blanks around the key and the value are expected to be removed before the setting is looked
    // up and filled.
    zeile("/TestBV/Blank   ", "  mit blanks  ", "1");
    // No setting has this key; the row must not stop the reading.
    zeile("/TestBV/Unbekannt", "x", "1");
    zeile("/TestBV/JaNein", "vielleicht", "1");
    zeile("/TestBV/JaNein2", "", "1");
    zeile("/TestBV/Zahl", "123456", "2");
    zeile("/TestBV/Geheim", "supergeheim", "1");

    CBVLogSammler log;
    EXPECT_TRUE(lese_einstellungen_aus_db());

    struct SErwartet {
        CQStringSteuer* variable;
        const char* wert;
        bool aenderbar;
    };
    // Follows from the marks above: /TestBV/Text gets "zentral" and is locked, while
    // /TestBV/Standard keeps its default "std" because its row has mark "0".
    const SErwartet erwartet[] = {
        {&e.text, "zentral", false},    {&e.vorgabe, "vorgegeben", true},
        {&e.standard, "std", true},     {&e.leer, "gefuellt", true},
        {&e.gesperrt, "neu", true},     {&e.zwoelf, "zw", false},
        {&e.blank, "mit blanks", false}, {&e.geheim, "supergeheim", false},
    };
    for (const SErwartet& x : erwartet) {
        EXPECT_EQ(x.variable->gib_qwert(), QString::fromUtf8(x.wert)) << x.variable->gib_schluessel();
        EXPECT_EQ(x.variable->ist_aenderbar(), x.aenderbar) << x.variable->gib_schluessel();
    }
    // The refused yes/no value is reported and does not stop the others.
    EXPECT_EQ(e.janein.gib_wert(), E_JA);
    EXPECT_TRUE(log.enthaelt("vielleicht ist unzulaessiger Wert fuer boolsche Variable"))
        << log.alles().toStdString();
    EXPECT_TRUE(log.enthaelt("Einstellung /TestBV/JaNein aus der Datenbank nicht übernommen", 300));
    // An empty value leaves a yes/no setting as it was.
    EXPECT_EQ(e.janein2.gib_wert(), E_JA);
    EXPECT_TRUE(log.enthaelt("Einstellung /TestBV/JaNein2:NULL", 600));
    EXPECT_EQ(e.zahl.gib_wert(), 123456u);
    EXPECT_TRUE(log.enthaelt("Einstellung /TestBV/Text=zentral", 600));
    // The secret value is applied but never logged.
    EXPECT_FALSE(log.alles().contains("supergeheim"));
    // The key is logged with four asterisks, so the log still shows that the setting came from the
    // database.
    EXPECT_TRUE(log.enthaelt("Einstellung /TestBV/Geheim=****", 600));
    EXPECT_TRUE(log.enthaelt("Einstellungen aus Datenbank eingelesen", 600));
    // No restart needed: no notice, the modules are refreshed.
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('\n').toStdString();
    EXPECT_EQ(fenster.fende, 0);
    EXPECT_EQ(fenster.faktualisiert, 1);
    // This flag is the reverse of the setting and must agree with it after the reading.
    EXPECT_EQ(ist_bearbeiter_ignorieren(), gib_ebool_einstellung("/Privat/Import_Bearbeiter") != E_JA);

    // A later reading without the row keeps the lock.
    fdb->sql(QStringLiteral("DELETE FROM %1").arg(tabelle(e_t_einstellungen)));
    zeile("/TestBV/Vorgabe", "wieder", "0");
    EXPECT_TRUE(lese_einstellungen_aus_db());
    EXPECT_FALSE(e.text.ist_aenderbar());
    // The mark "0" makes the reading skip "wieder", so the value from the first reading stays.
    EXPECT_EQ(e.vorgabe.gib_qwert(), QString("vorgegeben"));
}

TEST_P(Einstellungstabellen, ArbeitsverzeichnisWechselVerlangtNeustart)
{
    CTestFenster fenster;
    // SetUp() made the global directory equal to the setting, so alt is also the value that the
    // setting holds.
    const QString alt = gib_arbeitsverzeichnis_global_dir().absolutePath();
    orvesta::test::TempArbeitsverzeichnis anderes;
    // Now the running program and the setting disagree, which is the condition for the restart
    // notice.
    setze_arbeitsverzeichnis_global(QString::fromStdString(anderes.pfad()));

    // Without rows nothing happens.
    EXPECT_TRUE(lese_einstellungen_aus_db());
    EXPECT_TRUE(fboxen.texte().isEmpty());
    // With an empty table the reading ends early: it succeeds, but neither compares the
    // directories nor refreshes the modules.
    EXPECT_EQ(fenster.faktualisiert, 0);

    // The row has nothing to do with the directory. One row is enough to make the reading go
    // through to the comparison.
    zeile("/TestBV/Text", "x", "1");
    EXPECT_TRUE(lese_einstellungen_aus_db());
    ASSERT_EQ(fboxen.texte().size(), 1);
    EXPECT_EQ(fboxen.titel()[0], QString::fromUtf8("Hinweis Einstellungsänderungen"));
    EXPECT_EQ(fboxen.texte()[0],
              QStringLiteral("Einstellungen aus der Datenbank\n- Bei Arbeitsverzeichniswechsel muss "
                             "Orvesta beendet werden.\n\nBitte Orvesta erneut starten."));
    // The open forms are closed and the end of the program is requested, each exactly once.
    EXPECT_EQ(fenster.fgeschlossen, 1);
    EXPECT_EQ(fenster.fende, 1);
    // The reading also takes over the directory from the setting, so the temporary one is no
    // longer in force.
    EXPECT_EQ(gib_arbeitsverzeichnis_global_dir().absolutePath(), alt);
}

// Runs the fixture on both databases, because quoting, NULL values and the column length have to
// work out the same on each.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Einstellungstabellen,
                         ::testing::Values(CBVTestDatenbank::SQLite, CBVTestDatenbank::MariaDB),
                         orvesta::test::bv_art_name);
