// The check-rule list: the rule families and sets per customer variant, the
// text order of the keys, the damage rules' severity, hidden columns, empty
// tables, cancel, the column descriptions, the stored configuration and the
// same rows on the server.
#include "zevav/evaluations/causwertregeln.h"

#include "tests/support/testhilfen.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "evaluations/auswertungskonfigurationszeile.h"
#include "evaluations/gespeicherte_konfiguration.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/netzregeln.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace {

using orvesta::test::zeilen_als_text;

// Settings key under which the view stores its configuration line. The tests change it directly,
// so the fixture saves and restores it.
const char* const kKonfiguration = "/Privat/Auswertung/Konfiguration/Regeln";

// Rules, customer variant, session mode and stored configuration are shared by the whole process.
// The fixture saves the last three, starts each test with empty rule tables and puts everything
// back, so the tests do not depend on their order.
class RegelnTest : public orvesta::test::ImTempVerzeichnis {
protected:
    // The old values are read before anything is set, otherwise TearDown would restore the test's
    // own values. Tests start with variant 0 and no rules.
    void SetUp() override
    {
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        fversion = gib_ovmisc_kundenversion();
        fkonfiguration = gib_text_einstellung(kKonfiguration);
        setze_kundenversion(0);
        leere();
    }
    void TearDown() override
    {
        leere();
        setze_kundenversion(fversion);
        setze_einstellung_wert(kKonfiguration, fkonfiguration);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    // Empties the tables of all three families: network, fault and damage rules. It runs before
    // and after each test, so a rule loaded in one test cannot appear as an extra row in the next.
    static void leere()
    {
        loesche_netzregeln();
        CStoerungen::leere();
        setze_regelwerk_schadenerfassung({});
    }
    // Writes the content to the temporary directory and returns the full path, since the importers
    // take file names.
    CQString datei(const std::string& name, const std::string& inhalt)
    {
        orvesta::test::schreibe_datei(fverz.pfad(name), inhalt);
        return CQString(QString::fromStdString(fverz.pfad(name)));
    }
    // Network rules "N<set>" and fault rules "S<set>" in all four files.
    void lade_alle_saetze()
    {
        // Each line is number;text. Number 9 stands before 10 in the file, so a result that starts
        // with 10 shows that the view has sorted the rows. The last argument chooses between the
        // plain and the X sets.
        importiere_netzregel(datei("na", "9;NA neun\n10;NA zehn\n"), datei("nb", "1;NB eins\n"), false);
        importiere_netzregel(datei("nxa", "1;NXA eins\n"), datei("nxb", "1;NXB eins\n"), true);
        CStoerungen::importiere_regeln(datei("sa", "1;SA eins\n"), datei("sb", "1;SB eins\n"), CQString(), false);
        // The third file, with "SI eins", is loaded as well, yet no expected list contains it: the
        // view is to show only the A and B sets.
        CStoerungen::importiere_regeln(datei("sxa", "1;SXA eins\n"), datei("sxb", "1;SXB eins\n"),
                                       datei("si", "1;SI eins\n"), true);
    }
    // Without a family the view keeps the one it has, "Netze" for a new object or the stored one
    // after a configuration is taken over. EXPECT is used because ASSERT cannot appear in a
    // function that returns a value.
    static std::vector<QStringList> rechne(CAuswertRegeln& a, const QString& familie = QString())
    {
        if (!familie.isEmpty()) a.waehle_filterwert(0, CQString(familie));
        EXPECT_TRUE(a.werte_aus(false));
        return zeilen_als_text(a);
    }
    static QStringList spalte(const std::vector<QStringList>& zeilen, int i)
    {
        QStringList s;
        for (const QStringList& z : zeilen) s << z.value(i);
        return s;
    }

    int fmodus = 0;
    unsigned fversion = 0;
    CQString fkonfiguration;
};

TEST_F(RegelnTest, NetzregelnNachSatzUndNummerAlsText)
{
    lade_alle_saetze();
    CAuswertRegeln a;
    const auto zeilen = rechne(a);
    // The set comes first and the number second, compared as text: "10" precedes "9" because '1'
    // is less than '9', and the "1" of set B still comes last.
    const std::vector<QStringList> erwartet = {{"10", "FNN A", "NA zehn"},
                                               {"9", "FNN A", "NA neun"},
                                               {"1", "FNN B", "NB eins"}};
    EXPECT_EQ(zeilen, erwartet);
    EXPECT_EQ(a.num_of_rows, 3);
}

TEST_F(RegelnTest, SaetzeJeVarianteUndFamilie)
{
    lade_alle_saetze();
    struct SFall {
        unsigned version;
        const char* familie;
        QStringList texte;
    };
    // Variant 0 uses the plain sets, variant 4 only the X sets, and variant 25 both, with the
    // plain ones first. All files are loaded in every case, so the variant alone decides what is
    // shown.
    const std::vector<SFall> faelle = {
        {0, "Störungen", {"SA eins", "SB eins"}},
        {4, "Netze", {"NXA eins", "NXB eins"}},
        {4, "Störungen", {"SXA eins", "SXB eins"}},
        {25, "Netze", {"NA zehn", "NA neun", "NB eins", "NXA eins", "NXB eins"}},
        {25, "Störungen", {"SA eins", "SB eins", "SXA eins", "SXB eins"}},
    };
    for (const SFall& f : faelle) {
        setze_kundenversion(f.version);
        ASSERT_EQ(ist_oesterreich_variante(), f.version != 0);
        CAuswertRegeln a;
        const auto zeilen = rechne(a, QString::fromUtf8(f.familie));
        EXPECT_EQ(spalte(zeilen, 2), f.texte) << f.version << " " << f.familie;
    }
    setze_kundenversion(25);
    CAuswertRegeln a;
    // With both groups shown, the schema column is what tells them apart: "FNN" for the plain sets
    // and "XÜV" for the X sets.
    EXPECT_EQ(spalte(rechne(a), 1), (QStringList{"FNN A", "FNN A", "FNN B", "XÜV A", "XÜV B"}));
}

TEST_F(RegelnTest, SchadensregelnMitSchwere)
{
    setze_regelwerk_schadenerfassung({{"SW2", "Warnung zwei"}, {"E1", "Fehler eins"}, {"Z9", "Fehler neun"}});
    CAuswertRegeln a;
    const auto zeilen = rechne(a, QStringLiteral("Schäden"));
    // Errors come before warnings, and only then does the key decide. By key alone SW2 would stand
    // between E1 and Z9.
    const std::vector<QStringList> erwartet = {{"E1", "Fehler", "Fehler eins"},
                                               {"Z9", "Fehler", "Fehler neun"},
                                               {"SW2", "Warnung", "Warnung zwei"}};
    EXPECT_EQ(zeilen, erwartet);
}

TEST_F(RegelnTest, VerborgenesSchemaLaesstDieOrdnung)
{
    lade_alle_saetze();
    CAuswertRegeln a;
    a.setze_ergebnis_aktiv(1, false);
    // Rebuilds the active columns after the change, before the rows are calculated.
    a.baue_aktive_varianten();
    // The hidden column still takes part in the sorting. By number text alone "1" would come
    // first, but it belongs to set B and stays last.
    const std::vector<QStringList> erwartet = {{"10", "NA zehn"}, {"9", "NA neun"}, {"1", "NB eins"}};
    EXPECT_EQ(rechne(a), erwartet);
}

TEST_F(RegelnTest, LeereTabellenUndAbbruch)
{
    CAuswertRegeln leer;
    // Having no rules is a successful run with zero rows, unlike the cancelled run below, which
    // returns false although rules are loaded.
    EXPECT_TRUE(leer.werte_aus(false));
    EXPECT_EQ(leer.num_of_rows, 0);
    EXPECT_FALSE(leer.erste_zeile());

    lade_alle_saetze();
    CAuswertRegeln a;
    a.fabbruch = true;
    EXPECT_FALSE(a.werte_aus(false));
    EXPECT_EQ(a.num_of_rows, 0);
    EXPECT_FALSE(a.erste_zeile());
}

TEST_F(RegelnTest, SpaltenUndEinstellungen)
{
    CAuswertRegeln a;
    const QStringList titel = {"Nummer", "Schema", "Text"};
    const QStringList kennung = {"evaln_eregname", "evaln_schema", "evaln_eregtext"};
    ASSERT_EQ(a.gib_anzahl_aktive_ergebnisse(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(QString(a.gib_aktive_ueberschrift(i)), titel[i]);
        EXPECT_EQ(QString(a.gib_ergebnisueberschrift(i)), titel[i]);
        EXPECT_EQ(QString(a.gib_ergebnisvariable(i)), kennung[i]);
        EXPECT_EQ(a.gib_aktives_format(i), -1);
        EXPECT_FALSE(a.ist_summierbar(i));
    }
    // The positions just outside the three columns must give placeholders and not read past the
    // list. Format 0 here differs from the -1 of the real columns.
    for (int i : {-1, 3}) {
        EXPECT_EQ(a.gib_aktive_ueberschrift(i), CQString("???"));
        EXPECT_EQ(a.gib_ergebnisueberschrift(i), CQString("???"));
        EXPECT_EQ(a.gib_ergebnisvariable(i), CQString("???"));
        EXPECT_EQ(a.gib_aktives_format(i), 0);
    }
    EXPECT_EQ(a.gib_filterliste(0), (QStringList{"Netze", "Störungen", "Schäden"}));
    EXPECT_EQ(QString(a.gib_filterwert(0)), QStringLiteral("Netze"));
    EXPECT_TRUE(a.ohne_jahr() && a.ohne_netzbetreiber() && a.ohne_spannungsgruppe());
    EXPECT_FALSE(a.zeige_variationen() || a.zeige_konfiguration());
    EXPECT_EQ(a.gib_anzahl_gruppierungen(), 0);
    // The evaluation window and the server make it by its method number.
    std::unique_ptr<CAuswertungen> gemacht(erzeuge_auswertung(CAuswertRegeln::METHODE));
    // The factory returns the base type, so the cast is needed to show that the method number
    // leads to this class.
    EXPECT_NE(dynamic_cast<CAuswertRegeln*>(gemacht.get()), nullptr);
}

TEST_F(RegelnTest, KonfigurationGehoertDerKlasse)
{
    setze_einstellung_wert(kKonfiguration, CQString());
    CAuswertRegeln eins;
    CAuswertRegeln zwei;
    EXPECT_TRUE(eins.lese_konfiguration().isEmpty());
    // Both objects write to the same place, so the second line replaces the first and even the
    // object that wrote first reads the newer one.
    eins.schreibe_konfiguration(CQString("16;Regeln;Prüfregeln;;;86,87;"));
    zwei.schreibe_konfiguration(CQString("16;Regeln;Prüfregeln;;;87;"));
    EXPECT_EQ(eins.lese_konfiguration(), CQString("16;Regeln;Prüfregeln;;;87;"));
    EXPECT_EQ(gib_text_einstellung(kKonfiguration), CQString("16;Regeln;Prüfregeln;;;87;"));
    CAuswertRegeln drei;
    EXPECT_EQ(drei.lese_konfiguration(), CQString("16;Regeln;Prüfregeln;;;87;"));
}

TEST_F(RegelnTest, GespeicherteEinstellungenGeltenBeimNaechstenOeffnen)
{
    setze_regelwerk_schadenerfassung({{"SW2", "Warnung zwei"}, {"E1", "Fehler eins"}});
    CAuswertRegeln neu;
    EXPECT_FALSE(neu.uebernehme_konfiguration(nullptr));

    CAuswertRegeln ansicht;
    ansicht.setze_auswertungsname(CQString("Regeln"));
    // The reader refuses a line without voltage group in this mode.
    ansicht.setze_auswertespg(1);
    ansicht.setze_ergebnis_aktiv(1, false);
    ansicht.baue_aktive_varianten();
    ansicht.waehle_filterwert(0, CQString("Schäden"));
    // The callback builds the configuration line from the name and sheet it is handed. The
    // returned text must equal the stored one, which the check below compares.
    const CQString text = speichere_einstellungen(ansicht, [&](const CQString& name, const CQString& blatt) {
        return baue_konfigurationszeile(&ansicht, CAuswertRegeln::METHODE, name, blatt);
    });
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(gib_text_einstellung(kKonfiguration), text);

    CAuswertRegeln wieder;
    // A new object takes over the family and the hidden column from the stored line. The rows
    // below therefore have two cells, and rechne is called without a family so that it does not
    // override the stored choice.
    ASSERT_TRUE(wieder.uebernehme_konfiguration(nullptr));
    EXPECT_EQ(QString(wieder.gib_filterwert(0)), QStringLiteral("Schäden"));
    const std::vector<QStringList> erwartet = {{"E1", "Fehler eins"}, {"SW2", "Warnung zwei"}};
    EXPECT_EQ(rechne(wieder), erwartet);
}

TEST_F(RegelnTest, LokalUndAmServerGleich)
{
    lade_alle_saetze();
    // The callback makes a fresh view for each calculation, so none inherits results from another.
    // The check for three rows rules out two empty lists passing as equal.
    const auto r = orvesta::test::rechne_lokal_und_am_server(
        [] { return std::unique_ptr<CAuswertungen>(new CAuswertRegeln()); });
    ASSERT_EQ(r.lokal.size(), 3u);
    EXPECT_EQ(r.server, r.lokal);
}

}  // namespace
