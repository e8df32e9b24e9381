// The fault selection filter dialog: loading and saving every criterion,
// what loading, Abbruch and a refused check leave stored, the reset, the
// customer variants and the form's texts.
#include "tests/support/formpruefung.h"
#include "tests/zevav/app/einstellungen_testhilfen.h"
#include "tests/zevav/app/modul_fixture.h"
#include "zevav/app/cstoerungsfilter.h"
#include "zevav/app/filter_kundenauswahl.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QSpinBox>
#include <QTabWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>

using orvesta::test::CKnopfAntwort;

namespace {

// Decides which getter and which value type lies_stand() and setze() use for a setting.
enum ETyp { ZAHL, JANEIN, TEXT };

// Defines what a snapshot covers. A key that is absent here is not compared by lies_stand() and is
// reported as a failure by setze(), so a new filter criterion needs an entry here and a default in
// grundstand(). The type has to match the one the setting is stored with.
const std::pair<const char*, ETyp> SCHLUESSEL[] = {
    {"Filter aktiv", JANEIN},
    {"Auswahlart", ZAHL},
    {"Zeitbereich von", TEXT},
    {"Zeitbereich bis", TEXT},
    {"Monate", ZAHL},
    {"Zukuenftige_Stoerungen_beruecksichtigen", JANEIN},
    {"Anlassart", ZAHL},
    {"Anlassauswahl A", TEXT},
    {"Anlassauswahl B", TEXT},
    {"Auswirkungsart", ZAHL},
    {"Auswirkungauswahl", TEXT},
    {"Fehlerartart", ZAHL},
    {"Fehlerartauswahl", TEXT},
    {"FehlerOrtart", ZAHL},
    {"Fehlerortauswahl A", TEXT},
    {"Fehlerortauswahl B", TEXT},
    {"Spannungsart", ZAHL},
    {"Spannungauswahl", TEXT},
    {"Ausfallart", ZAHL},
    {"Ausfallauswahl", TEXT},
    {"Statusart", ZAHL},
    {"Schaeden", ZAHL},
    {"VU", ZAHL},
    {"Schaltversager", ZAHL},
    {"VDN-relevant", ZAHL},
    {"Hoehere Gewalt", ZAHL},
    {"Leitung-Umspannungart", ZAHL},
    {"Leitung-Umspannungauswahl", TEXT},
    {"CFehlerortart", ZAHL},
    {"CFehlerortauswahl", TEXT},
    {"SNameart", ZAHL},
    {"SNameauswahl", TEXT},
    {"RUSKEL/Netzbereich", ZAHL},
    {"RUSKEL/Meldestelle", ZAHL},
    {"RUSKEL/Meldestelleauswahl", TEXT},
    {"RUSKEL/Gemeinde", ZAHL},
    {"RUSKEL/Gemeindeauswahl", TEXT},
    {"RUSKEL/Ort", ZAHL},
    {"RUSKEL/Ortauswahl", TEXT},
    {"RUSKEL/strasse", ZAHL},
    {"RUSKEL/Strasseauswahl", TEXT},
    {"RUSKEL/Organisation", ZAHL},
    {"RUSKEL/Organisationsauswahl", TEXT},
};

std::string pfad(const std::string& name) { return "/Privat/Filter/" + name; }

// Every filter setting as text, by name.
using CStand = std::map<std::string, std::string>;

// Reads the settings into plain text, whatever their type, so that two snapshots can be compared
// with == and a failing comparison prints readable values. Yes/no settings become "1" or "0".
CStand lies_stand()
{
    CStand stand;
    for (const auto& [name, typ] : SCHLUESSEL) {
        const std::string p = pfad(name);
        stand[name] = typ == TEXT     ? gib_text_einstellung(p).toStdString()
                      : typ == JANEIN ? std::to_string(einstellung_ist_ja(p) ? 1 : 0)
                                      : std::to_string(gib_uint_einstellung(p));
    }
    return stand;
}

// The reverse of lies_stand(): the table gives the type, and the text is converted to it before it
// is stored. For JANEIN just "1" counts as yes; for ZAHL the text must be a number, since
// std::stoul throws otherwise.
void setze(const std::string& name, const std::string& wert)
{
    for (const auto& [n, typ] : SCHLUESSEL) {
        if (name != n) continue;
        if (typ == TEXT)
            setze_einstellung_wert(pfad(name), wert);
        else if (typ == JANEIN)
            setze_einstellung_wert(pfad(name), wert == "1");
        else
            setze_einstellung_wert(pfad(name), static_cast<unsigned>(std::stoul(wert)));
        return;
    }
    // Reached when no table entry has this name. A mistyped key in a test case thus fails visibly
    // and does not silently test the default.
    ADD_FAILURE() << "unknown key " << name;
}

// Touches just the keys in the map. Tests rely on this to lay a few deviations over grundstand().
void schreibe_stand(const CStand& stand)
{
    for (const auto& [name, wert] : stand) setze(name, wert);
}

// The neutral state in which no criterion restricts anything. It names each key of SCHLUESSEL, so
// writing it also removes whatever an earlier case had set. The three-way criteria share one run
// of numbers, which is why their neutral values differ: Schaeden starts at 0, VU at 3,
// Schaltversager at 6, VDN-relevant at 9 and Hoehere Gewalt at 12.
const CStand& grundstand()
{
    static const CStand g = {
        {"Filter aktiv", "1"},
        {"Auswahlart", "0"},
        {"Zeitbereich von", "01.01.2017 00:00:00"},
        {"Zeitbereich bis", "01.01.2017 00:00:00"},
        {"Monate", "3"},
        {"Zukuenftige_Stoerungen_beruecksichtigen", "1"},
        {"Anlassart", "0"},         {"Anlassauswahl A", ""},        {"Anlassauswahl B", ""},
        {"Auswirkungsart", "0"},    {"Auswirkungauswahl", ""},      {"Fehlerartart", "0"},
        {"Fehlerartauswahl", ""},   {"FehlerOrtart", "0"},          {"Fehlerortauswahl A", ""},
        {"Fehlerortauswahl B", ""}, {"Spannungsart", "0"},          {"Spannungauswahl", ""},
        {"Ausfallart", "0"},        {"Ausfallauswahl", ""},         {"Statusart", "0"},
        {"Schaeden", "0"},          {"VU", "3"},                    {"Schaltversager", "6"},
        {"VDN-relevant", "9"},      {"Hoehere Gewalt", "12"},       {"Leitung-Umspannungart", "0"},
        {"Leitung-Umspannungauswahl", ""}, {"CFehlerortart", "0"},  {"CFehlerortauswahl", ""},
        {"SNameart", "0"},          {"SNameauswahl", ""},           {"RUSKEL/Netzbereich", "0"},
        {"RUSKEL/Meldestelle", "0"}, {"RUSKEL/Meldestelleauswahl", ""}, {"RUSKEL/Gemeinde", "0"},
        {"RUSKEL/Gemeindeauswahl", ""}, {"RUSKEL/Ort", "0"},        {"RUSKEL/Ortauswahl", ""},
        {"RUSKEL/strasse", "0"},    {"RUSKEL/Strasseauswahl", ""},  {"RUSKEL/Organisation", "0"},
        {"RUSKEL/Organisationsauswahl", ""},
    };
    return g;
}

// Appends one catalogue entry. An empty vater makes it a root, otherwise it hangs below the entry
// with that code. The short text is the long one plus " kurz", so a check can tell which of the
// two a list displays.
void eintrag(CInfoEintraege& k, const char* vater, const char* code, const char* text, const char* html = "")
{
    CInfoEintrag e;
    e.fvater = CQString(vater);
    e.fcode = CQString(code);
    e.flangtext = CQString(QString::fromUtf8(text));
    e.fkurztext = CQString(QString::fromUtf8(text) + QStringLiteral(" kurz"));
    e.fhtmltext = CQString(QString::fromUtf8(html));
    k.push_back(e);
}

// The catalogues whose contents the fixture saves and puts back. Each catalogue filled by
// testkataloge() must be named here, or its test entries would stay in the built-in catalogue for
// later tests.
const char* const KATALOGE[] = {"Stoerungsanlass_A_2006", "Stoerungsanlass_B", "Stoerungsanlass_DE_B",
                                "Stoerungsauswirkung",    "Fehlerart",         "Spannungsgruppe",
                                "Ausfallart",             "Fehlerort_A",       "Fehlerort_B"};

// Small catalogues for every list of the dialog.
std::map<std::string, CInfoEintraege> testkataloge()
{
    std::map<std::string, CInfoEintraege> k;
    // The references remain valid while more catalogues are added, because inserting into a
    // std::map does not move its elements.
    auto& a = k["Stoerungsanlass_A_2006"];
    eintrag(a, "", "00", "Gruppe A");
    eintrag(a, "00", "A1", "Anlass A1");
    eintrag(a, "00", "A2", "Anlass A2");
    auto& b = k["Stoerungsanlass_B"];
    // B1 is a root without children and so a leaf itself, while 50 is a group with the leaf B3.
    // Lists that show leaves therefore contain B1 and B3 but not Gruppe B.
    eintrag(b, "", "B1", "Anlass B1");
    eintrag(b, "", "50", "Gruppe B");
    eintrag(b, "50", "B3", "Anlass B3");
    auto& de = k["Stoerungsanlass_DE_B"];
    eintrag(de, "", "G4", "Anlass G4");
    eintrag(de, "", "G5", "Anlass G5");
    auto& w = k["Stoerungsauswirkung"];
    eintrag(w, "", "W1", "Wirkung 1");
    eintrag(w, "", "W2", "Wirkung 2");
    auto& f = k["Fehlerart"];
    eintrag(f, "", "F1", "Art 1");
    eintrag(f, "", "F2", "Art 2");
    eintrag(f, "", "F3", "Art 3");
    auto& s = k["Spannungsgruppe"];
    eintrag(s, "", "S1", "Niederspannung");
    eintrag(s, "", "S2", "Mittelspannung");
    auto& aus = k["Ausfallart"];
    eintrag(aus, "", "1", "Einfachausfall");
    eintrag(aus, "", "2", "Doppelausfall");
    auto& oa = k["Fehlerort_A"];
    eintrag(oa, "", "OA", "Ort A");
    eintrag(oa, "OA", "OA1", "Ort A1");
    eintrag(oa, "OA", "OA2", "Ort A2");
    // Two plain locations and one station chain: Stationsfehler, #1, #2 and the leaf 20L1. The
    // leaves are 010, 030 and 20L1. Customer versions with station lists show the first two in the
    // main list and split the station part over separate lists; version 23 shows all three leaves
    // together.
    auto& ob = k["Fehlerort_B"];
    eintrag(ob, "", "010", "Freileitung");
    eintrag(ob, "", "030", "Kabel");
    eintrag(ob, "", "Stationsfehler", "Station");
    eintrag(ob, "Stationsfehler", "#1", "Schaltanlage", "(<b>20</b>)");
    eintrag(ob, "#1", "#2", "Luft", "(<b>20</b>)Isolation (<b>L</b>)");
    eintrag(ob, "#2", "20L1", "Sammelschiene  (20L1)");
    return k;
}

// Settings, catalogues, customer version and session mode are shared by the whole process. The
// constructor saves them and installs small known values, and the destructor puts the saved ones
// back, so tests do not depend on their order.
class StoerungsfilterTest : public ::testing::Test {
protected:
    StoerungsfilterTest()
    {
        // The settings are registered first because the snapshot below reads them.
        registriere_strom_einstellungen();
        registriere_anwendung_einstellungen();
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        // The snapshot must be taken before grundstand() is written, or the destructor would
        // restore test values.
        falt = lies_stand();
        fversion = gib_kundenversion();
        // Copies the original entries before the next loop replaces them.
        for (const char* name : KATALOGE) fkataloge[name] = gib_eingebaute_infobasis(name).gib_eintraege();
        for (const auto& [name, eintraege] : testkataloge())
            gib_eingebaute_infobasis(name.c_str()).setze_eintraege(eintraege);
        schreibe_stand(grundstand());
    }
    ~StoerungsfilterTest() override
    {
        // The dialog goes first, so that it no longer exists when the settings and catalogues it
        // shows are exchanged.
        fdialog.reset();
        schreibe_stand(falt);
        setze_infobasis_kundenversion(fversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        for (const auto& [name, eintraege] : fkataloge) gib_eingebaute_infobasis(name.c_str()).setze_eintraege(eintraege);
    }

    // Builds a new dialog for a customer version. A reference from an earlier call is dangling
    // afterwards. The dialog comes back closed; the stored filter appears in it when
    // oeffne_filter() is called.
    CStoerungsfilter& baue(unsigned kunde = 0)
    {
        fdialog.reset();
        // The version has to be set before construction, because the constructor already chooses
        // the tab pages and hides groups according to it.
        setze_infobasis_kundenversion(kunde);
        fdialog = std::make_unique<CStoerungsfilter>(nullptr, CQString());
        return *fdialog;
    }

    static QStringList gewaehlt(const QListWidget* liste)
    {
        // Collects the texts in list order, not in the order in which they were selected.
        QStringList texte;
        for (int i = 0; i < liste->count(); ++i)
            if (liste->item(i)->isSelected()) texte << liste->item(i)->text();
        return texte;
    }
    static QStringList zeilen(const CQTableView* tabelle)
    {
        QStringList texte;
        // A table the customer version does not have is a null pointer and gives an empty list.
        for (int i = 0; tabelle && i < tabelle->model()->rowCount(); ++i)
            texte << tabelle->gib_zellwert(i, 0).toString();
        return texte;
    }

    std::unique_ptr<CStoerungsfilter> fdialog;

private:
    CStand falt;
    int fmodus = 0;
    unsigned fversion = 0;
    std::map<std::string, CInfoEintraege> fkataloge;
};

// Takes each criterion through a full round: store it, load it into the form, check the widgets,
// save without a change. The settings must be the same after loading and after saving, which
// catches criteria that are read but not written back, or written in another format.
TEST_F(StoerungsfilterTest, LadenUndSichernGebenJedesKriteriumZurueck)
{
    // A case holds the customer version, the settings that differ from grundstand(), and a check
    // of the form after loading.
    const struct {
        const char* name;
        unsigned kunde;
        CStand werte;
        std::function<void(const Ui_Stoerungsfilter&, CStoerungsfilter&)> pruefe;
    } faelle[] = {
        {"Zeitbereich", 0,
         {{"Auswahlart", "1"}, {"Zeitbereich von", "05.03.2024 10:20:30"}, {"Zeitbereich bis", "06.03.2024 11:00:00"}},
         [](const Ui_Stoerungsfilter& ui, CStoerungsfilter&) {
             EXPECT_TRUE(ui.fzeitbereichButton->isChecked());
             EXPECT_TRUE(ui.fvondateTimeEdit->isEnabled());
             // Auswahlart 1 is the fixed time range, and it enables the two date fields and their
             // group.
             EXPECT_TRUE(ui.fgruppezeitbereich->isEnabled());
             EXPECT_EQ(ui.fvondateTimeEdit->dateTime(), QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
         }},
        {"Zeitfenster", 0, {{"Auswahlart", "2"}, {"Monate", "7"}, {"Zukuenftige_Stoerungen_beruecksichtigen", "0"}},
         [](const Ui_Stoerungsfilter& ui, CStoerungsfilter&) {
             // Auswahlart 2 is the window of months, for which the date fields are disabled.
             EXPECT_TRUE(ui.fzeitfensterButton->isChecked());
             EXPECT_FALSE(ui.fvondateTimeEdit->isEnabled());
             EXPECT_EQ(ui.fmonatespinBox->value(), 7);
             EXPECT_FALSE(ui.cBmonate_zukunft->isChecked());
         }},
        {"Anlaesse", 0, {{"Anlassart", "1"}, {"Anlassauswahl A", "A2;"}, {"Anlassauswahl B", "B1;B3;"}},
         [](const Ui_Stoerungsfilter& ui, CStoerungsfilter&) {
             EXPECT_FALSE(ui.fanlassallecheckBox->isChecked());
             EXPECT_EQ(ui.fanlassAlistBox->count(), 2);  // leaves only
             // A choice is stored as codes, each followed by a semicolon: "A2;" selects the entry
             // with code A2, shown by its long text.
             EXPECT_EQ(gewaehlt(ui.fanlassAlistBox), QStringList{"Anlass A2"});
             EXPECT_EQ(gewaehlt(ui.fanlassBlistBox), QStringList({"Anlass B1", "Anlass B3"}));
             EXPECT_EQ(ui.fanlassAlistBox->selectionMode(), QAbstractItemView::MultiSelection);
         }},
        {"Anlaesse Murvask", 2, {{"Anlassart", "1"}, {"Anlassauswahl A", "00;"}, {"Anlassauswahl B", "50;"}},
         [](const Ui_Stoerungsfilter& ui, CStoerungsfilter&) {
             // For customer version 2 these lists offer groups: the stored codes 00 and 50 are
             // parents in the test catalogues, not leaves.
             EXPECT_EQ(gewaehlt(ui.fanlassAlistBox), QStringList{"Gruppe A"});
             EXPECT_EQ(gewaehlt(ui.fanlassBlistBox), QStringList{"Gruppe B"});
         }},
        {"Anlaesse ZOBREL", 25, {{"Anlassart", "1"}, {"Anlassauswahl B", "G5;"}},
         [](const Ui_Stoerungsfilter& ui, CStoerungsfilter&) {
             EXPECT_EQ(ui.fanlassBlistBox->count(), 3);
             // G5 exists in Stoerungsanlass_DE_B alone, so finding it selected shows that list B
             // of this customer version draws on that catalogue.
             EXPECT_EQ(gewaehlt(ui.fanlassBlistBox), QStringList{"Anlass G5"});
         }},
        {"Auswirkung", 0, {{"Auswirkungsart", "1"}, {"Auswirkungauswahl", "W2;"}},
         [](const Ui_Stoerungsfilter& ui, CStoerungsfilter&) {
             EXPECT_EQ(gewaehlt(ui.fauswirkunglistBox), QStringList{"Wirkung 2"});
         }},
        {"Fehlerart", 0, {{"Fehlerartart", "1"}, {"Fehlerartauswahl", "F1;F3;"}},
         [](const Ui_Stoerungsfilter& ui, CStoerungsfilter&) {
             EXPECT_EQ(gewaehlt(ui.ffartlistBox), QStringList({"Art 1", "Art 3"}));
         }},
        {"Spannung", 0, {{"Spannungsart", "1"}, {"Spannungauswahl", "S2;"}},
         [](const Ui_Stoerungsfilter& ui, CStoerungsfilter&) {
             EXPECT_EQ(gewaehlt(ui.fspglistBox), QStringList{"Mittelspannung"});
         }},
        {"Ausfallart", 0, {{"Ausfallart", "1"}, {"Ausfallauswahl", "2;"}},
         [](const Ui_Stoerungsfilter& ui, CStoerungsfilter&) {
             EXPECT_FALSE(ui.fausfallallecheckBox->isChecked());
             EXPECT_EQ(gewaehlt(ui.fausfalllistBox), QStringList{"Doppelausfall"});
         }},
        {"Fehlerorte", 0,
         {{"Filter aktiv", "0"}, {"FehlerOrtart", "1"}, {"Fehlerortauswahl A", "OA1;"},
          {"Fehlerortauswahl B", "030;2__;_L_;__1;"}},
         [](const Ui_Stoerungsfilter& ui, CStoerungsfilter&) {
             // The locations are listed by their short text. For B, "030;" names a whole entry,
             // while "2__;", "_L_;" and "__1;" are patterns for stations: each fixes one of three
             // positions and leaves the others open, and each selects one row in the matching
             // station list.
             EXPECT_EQ(gewaehlt(ui.fortAlistBox), QStringList{"Ort A1 kurz"});
             EXPECT_EQ(gewaehlt(ui.fortBlistBox), QStringList{"Kabel kurz"});
             EXPECT_EQ(gewaehlt(ui.fortStlistBox), QStringList{"Schaltanlage (2)"});
             EXPECT_EQ(gewaehlt(ui.fortIsolistBox).size(), 1);
             EXPECT_EQ(gewaehlt(ui.fortLalistBox).size(), 1);
             // Selecting the stored locations is no choice of the user.
             EXPECT_FALSE(ui.ffiltercheck->isChecked());
         }},
        {"Status", 0, {{"Statusart", "5"}},
         [](const Ui_Stoerungsfilter& ui, CStoerungsfilter&) {
             // Statusart is a number per combination and not a bit mask: 1 is the error button
             // alone, 3 is ok alone, and 5 is formally ok together with ok.
             EXPECT_FALSE(ui.fstatusalleButton->isChecked());
             EXPECT_FALSE(ui.fstatusfehlerButton->isChecked());
             EXPECT_TRUE(ui.fstatusformalokButton->isChecked());
             EXPECT_TRUE(ui.fstatusokButton->isChecked());
         }},
        {"Dreiwege", 0, {{"Schaeden", "2"}, {"VU", "4"}, {"VDN-relevant", "11"}, {"Hoehere Gewalt", "13"}},
         [](const Ui_Stoerungsfilter& ui, CStoerungsfilter&) {
             // Within a three-way group the first number means all, the next yes and the third no.
             // For VU, 3 is all and 4 is yes; for VDN-relevant, 9 is all and 11 is no.
             EXPECT_TRUE(ui.fschaedenNeinButton->isChecked());
             EXPECT_TRUE(ui.fVUJaButton->isChecked());
             EXPECT_TRUE(ui.fVDNNeinButton->isChecked());
             EXPECT_TRUE(ui.fHGJaButton->isChecked());
             EXPECT_TRUE(ui.fSFalleButton->isChecked());
         }},
        {"Schaltversager", 2, {{"Schaltversager", "8"}},
         [](const Ui_Stoerungsfilter& ui, CStoerungsfilter&) { EXPECT_TRUE(ui.fSFNeinButton->isChecked()); }},
        {"MORBRIN", 5, {{"SNameart", "1"}, {"SNameauswahl", "K7;Station Nord"}, {"CFehlerortauswahl", "E1"}},
         [](const Ui_Stoerungsfilter& ui, CStoerungsfilter&) {
             EXPECT_TRUE(ui.fSNamecheckBox->isChecked());
             EXPECT_FALSE(ui.fLTGUWcheckBox->isChecked());
             // A key setting holds key and name separated by a semicolon, and the field shows the
             // name: "K7;Station Nord" gives Station Nord.
             EXPECT_EQ(ui.lineEditSName->text(), QStringLiteral("Station Nord"));
             // "E1" has no semicolon and hence no name, so the field stays empty. The setting must
             // still survive the save.
             EXPECT_EQ(ui.lineEditFE->text(), QString());
         }},
        {"RUSKEL", 20,
         {{"RUSKEL/Netzbereich", "2"}, {"RUSKEL/Meldestelle", "1"}, {"RUSKEL/Meldestelleauswahl", "Ost;West;"},
          {"RUSKEL/strasse", "1"}, {"RUSKEL/Strasseauswahl", "Hauptstraße;"}, {"RUSKEL/Gemeindeauswahl", "Au;"}},
         [](const Ui_Stoerungsfilter& ui, CStoerungsfilter& d) {
             EXPECT_TRUE(ui.fNBstrassenButton->isChecked());
             EXPECT_FALSE(ui.fMSallecheckBox->isChecked());
             EXPECT_EQ(zeilen(d.gib_auswahltabelle(0)), QStringList({"Ost", "West"}));
             // The criterion is off, yet its stored selection "Au;" is loaded into the table, so
             // that saving does not lose it.
             EXPECT_TRUE(ui.fgemeindeallecheckBox->isChecked());
             EXPECT_EQ(zeilen(d.gib_auswahltabelle(1)), QStringList{"Au"});
             EXPECT_TRUE(ui.fortallecheckBox->isChecked());
             EXPECT_FALSE(ui.fstrasseallecheckBox->isChecked());
             EXPECT_EQ(zeilen(d.gib_auswahltabelle(3)), QStringList{QString::fromUtf8("Hauptstraße")});
         }},
        {"PLONDREK", 36,
         {{"RUSKEL/Organisation", "1"}, {"RUSKEL/Organisationsauswahl", "Nord;"}, {"RUSKEL/Ort", "1"},
          {"RUSKEL/Ortauswahl", "Mitte;"}},
         [](const Ui_Stoerungsfilter& ui, CStoerungsfilter& d) {
             // This customer version uses the same RUSKEL settings for Ort and Organisation but
             // shows them in widgets and tables of its own, with the numbers 4 and 6.
             EXPECT_FALSE(ui.cBOrgalle->isChecked());
             EXPECT_TRUE(ui.cBMSalle->isChecked());
             EXPECT_FALSE(ui.cBOrt->isChecked());
             EXPECT_EQ(zeilen(d.gib_auswahltabelle(4)), QStringList{"Nord"});
             EXPECT_EQ(zeilen(d.gib_auswahltabelle(6)), QStringList{"Mitte"});
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The neutral state goes first, since the case names just its deviations and would
        // otherwise inherit those of the case before.
        schreibe_stand(grundstand());
        schreibe_stand(f.werte);
        const CStand vorher = lies_stand();
        // Records message boxes from before the dialog is built until the end of the case, where
        // none may have appeared.
        CKnopfAntwort antwort;
        CStoerungsfilter& d = baue(f.kunde);
        d.oeffne_filter();
        f.pruefe(d.ui, d);
        // Loading fills widgets whose signals also react to the user; none of that may reach the
        // settings before a save.
        EXPECT_EQ(lies_stand(), vorher);
        ASSERT_TRUE(d.speichere_filter());
        EXPECT_EQ(lies_stand(), vorher);
        EXPECT_TRUE(antwort.gesehen.isEmpty()) << antwort.gesehen.join(' ').toStdString();
    }
}

// Changes several pages, cancels, and checks both places where a change could survive: the
// settings and the reopened form.
TEST_F(StoerungsfilterTest, AbbruchNachAenderungenLaesstAllesGespeicherte)
{
    // The filter is stored as inactive so that the automatic switch to active can be seen below.
    // FehlerOrtart 1 puts the location lists into a state where they accept a choice.
    schreibe_stand({{"Filter aktiv", "0"}, {"FehlerOrtart", "1"}, {"Fehlerortauswahl B", "010;"}});
    const CStand vorher = lies_stand();
    CStoerungsfilter& d = baue();
    d.oeffne_filter();
    EXPECT_FALSE(d.ui.ffiltercheck->isChecked());
    // While the "all" box is on, the list is in NoSelection mode, so it is switched off before an
    // entry is chosen.
    d.ui.fanlassallecheckBox->setChecked(false);
    d.ui.fanlassAlistBox->item(0)->setSelected(true);
    d.ui.fortAlistBox->item(1)->setSelected(true);
    EXPECT_TRUE(d.ui.ffiltercheck->isChecked());  // the user chose a location
    d.ui.fstatusokButton->setChecked(true);
    // Cancelling closes the dialog but keeps the object, so the same one is opened again below.
    d.AbbruchSlot();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(lies_stand(), vorher);
    // Reopening shows the stored state again.
    d.oeffne_filter();
    EXPECT_TRUE(d.ui.fanlassallecheckBox->isChecked());
    // Location A2 was chosen before cancelling. Only a location of scheme B is stored, so list A
    // has to come back without a selection.
    EXPECT_TRUE(gewaehlt(d.ui.fortAlistBox).isEmpty());
    EXPECT_EQ(d.ui.fortAlistBox->count(), 2);  // not filled twice
    EXPECT_TRUE(d.ui.fstatusalleButton->isChecked());
    // Saving the reopened dialog writes the old state again, which shows that no cancelled change
    // is left in a widget or member.
    d.SaveSlot();
    EXPECT_EQ(lies_stand(), vorher);
}

// For customer version 5 at most one filter of its page may be on. The rule has to be checked
// before the first setting is written, as a refusal must not leave half of the changes stored.
TEST_F(StoerungsfilterTest, MehrereMorbrinFilterSpeichernNichts)
{
    schreibe_stand({{"SNameart", "1"}, {"Anlassart", "1"}, {"Anlassauswahl A", "A1;"}});
    const CStand vorher = lies_stand();
    CStoerungsfilter& d = baue(5);
    d.oeffne_filter();
    // A1 is selected by the stored setting; this adds A2. The changes on other pages are there to
    // show whether a refused save writes them.
    d.ui.fanlassAlistBox->item(1)->setSelected(true);
    d.ui.fstatusfehlerButton->setChecked(true);
    d.ui.ffiltercheck->setChecked(false);
    // The station filter is already on from the stored state, so this makes two.
    d.ui.fLTGUWcheckBox->setChecked(true);
    {
        // The recorder lives just for this block, because the second save further down should run
        // without a box.
        CKnopfAntwort antwort;
        d.SaveSlot();
        ASSERT_EQ(antwort.gesehen.size(), 1);
        // The record joins title and text with a bar, and endsWith() leaves the title open.
        EXPECT_TRUE(antwort.gesehen.first().endsWith(
            QStringLiteral("|Im Reiter 'MORBRIN' darf nur EINER der Filter aktiv sein!")));
    }
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(lies_stand(), vorher);
    // With one filter left the same changes are stored.
    d.ui.fSNamecheckBox->setChecked(false);
    ASSERT_TRUE(d.speichere_filter());
    const CStand nachher = lies_stand();
    // The codes are written in list order, each with its semicolon, so the loaded A1 and the added
    // A2 give "A1;A2;".
    EXPECT_EQ(nachher.at("Anlassauswahl A"), "A1;A2;");
    EXPECT_EQ(nachher.at("Statusart"), "1");
    EXPECT_EQ(nachher.at("Leitung-Umspannungart"), "1");
    EXPECT_EQ(nachher.at("SNameart"), "0");
    EXPECT_EQ(nachher.at("Filter aktiv"), "0");
}

// Switching "all" off without choosing an entry would be a filter that matches nothing. The save
// reports this, switches "all" on again and then goes through.
TEST_F(StoerungsfilterTest, LeereAuswahlSchaltetAlleEin)
{
    CStoerungsfilter& d = baue();
    d.oeffne_filter();
    d.ui.fspgallecheckBox->setChecked(false);
    d.ui.fanlassallecheckBox->setChecked(false);
    // Cause scheme A stays empty and B has one entry. One of the two is enough, so no hint appears
    // for the causes.
    d.ui.fanlassBlistBox->item(0)->setSelected(true);  // scheme B only: complete
    // The answer must be prepared before the save, which waits for the box.
    CKnopfAntwort antwort(QStringLiteral("Ok"));
    ASSERT_TRUE(d.speichere_filter());
    EXPECT_EQ(antwort.gesehen, QStringList{QString::fromUtf8("Hinweis|Keine Spannungsgruppen angegeben!\nDas Flag "
                                                             "'Alle Spannungsgruppen' wird eingeschaltet")});
    EXPECT_TRUE(d.ui.fspgallecheckBox->isChecked());
    const CStand s = lies_stand();
    // The number is 0 again for the voltage groups, while the causes keep their restriction with
    // 1.
    EXPECT_EQ(s.at("Spannungsart"), "0");
    EXPECT_EQ(s.at("Anlassart"), "1");
    EXPECT_EQ(s.at("Anlassauswahl B"), "B1;");
}

// Starts from criteria that are all restricted, resets the form, and checks first the widgets and
// then what a save stores. The outage kind is checked in full, down to its stored selection.
TEST_F(StoerungsfilterTest, ZuruecksetzenAuchDerAusfallart)
{
    schreibe_stand({{"Ausfallart", "1"}, {"Ausfallauswahl", "1;"}, {"Spannungsart", "1"}, {"Spannungauswahl", "S1;"},
                    {"Statusart", "3"}, {"VU", "5"}});
    CStoerungsfilter& d = baue();
    d.oeffne_filter();
    ASSERT_FALSE(d.ui.fausfallallecheckBox->isChecked());
    d.ClearSlot();
    EXPECT_TRUE(d.ui.fausfallallecheckBox->isChecked());
    // Switching "all" on is not enough here: a selection left in the list would be stored again as
    // "1;".
    EXPECT_TRUE(gewaehlt(d.ui.fausfalllistBox).isEmpty());
    EXPECT_EQ(d.ui.fausfalllistBox->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_TRUE(d.ui.fspgallecheckBox->isChecked());
    EXPECT_EQ(d.ui.fspglistBox->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_TRUE(d.ui.fstatusalleButton->isChecked());
    EXPECT_FALSE(d.ui.fstatusokButton->isChecked());
    EXPECT_TRUE(d.ui.fVUalleButton->isChecked());
    ASSERT_TRUE(d.speichere_filter());
    const CStand s = lies_stand();
    EXPECT_EQ(s.at("Ausfallart"), "0");
    EXPECT_EQ(s.at("Ausfallauswahl"), "");
    EXPECT_EQ(s.at("Spannungsart"), "0");
    EXPECT_EQ(s.at("Statusart"), "0");
    // The neutral value of VU is 3 and not 0, because of the shared numbering of the three-way
    // groups.
    EXPECT_EQ(s.at("VU"), "3");
}

// Each of the three closing buttons reports geschlossen once, and only buttonFilter also asks the
// owner through daten_abgleichen to apply the filter. The counters run on through the test, so the
// expected numbers add up.
TEST_F(StoerungsfilterTest, KnoepfeSchliessenUndMeldenDemBesitzer)
{
    CStoerungsfilter& d = baue();
    QSignalSpy geschlossen(&d, &CStoerungsfilter::geschlossen);
    QSignalSpy abgleich(&d, &CStoerungsfilter::daten_abgleichen);
    QStringList hilfeseiten;
    CStoerungsfilter::setze_hilfe([&hilfeseiten](const CQString& seite) { hilfeseiten << seite; });
    d.oeffne_filter();
    QTest::mouseClick(d.ui.buttonHelp, Qt::LeftButton);
    // The handler is static and refers to the local list, so it has to be removed before that list
    // goes out of scope.
    CStoerungsfilter::setze_hilfe(nullptr);
    EXPECT_EQ(hilfeseiten, QStringList{QString()});
    d.ui.buttonSave->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(geschlossen.count(), 1);
    EXPECT_EQ(abgleich.count(), 0);
    d.oeffne_filter();
    d.ui.buttonFilter->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(geschlossen.count(), 2);
    EXPECT_EQ(abgleich.count(), 1);
    d.oeffne_filter();
    d.ui.ButtonAbbruch->click();
    EXPECT_EQ(geschlossen.count(), 3);
    EXPECT_EQ(abgleich.count(), 1);
}

TEST_F(StoerungsfilterTest, MorbrinKnoepfeWaehlenDenSchluessel)
{
    std::vector<EVuSchluesselart> arten;
    SFilterauswahlDienste dienste;
    // Replaces the key chooser. It stores a station key whatever is asked for, but reports success
    // just for the station kind, so the first button stands for a cancelled choice and the second
    // for a completed one.
    dienste.waehle_vu_schluessel = [&arten](QWidget*, EVuSchluesselart art) {
        arten.push_back(art);
        setze_einstellung_wert(pfad("SNameauswahl"), std::string("K9;Nordstation"));
        return art == EVuSchluesselart::station;
    };
    setze_filterauswahl_dienste(dienste);
    CStoerungsfilter& d = baue(5);
    d.oeffne_filter();
    d.ui.fLTGUWButton->click();
    d.ui.fSNameButton->click();
    // The replacement refers to the local vector and must not outlive this test.
    setze_filterauswahl_dienste({});
    EXPECT_EQ(arten, (std::vector<EVuSchluesselart>{EVuSchluesselart::leitung, EVuSchluesselart::station}));
    // The cancelled choice leaves its field empty; the completed one shows the name after the
    // semicolon of "K9;Nordstation".
    EXPECT_EQ(d.ui.lineEditLTGUW->text(), QString());
    EXPECT_EQ(d.ui.lineEditSName->text(), QStringLiteral("Nordstation"));
    // Picking a key does not switch its filter on.
    EXPECT_FALSE(d.ui.fSNamecheckBox->isChecked());
}

// The four status buttons must form a valid combination after each click: either "all" alone, or
// one or two of the others. Switching "all" off is the exception and turns on all three.
TEST_F(StoerungsfilterTest, StatusknoepfeBleibenStimmig)
{
    CStoerungsfilter& d = baue();
    d.oeffne_filter();
    const Ui_Stoerungsfilter& ui = d.ui;
    // One digit per button in the order all, error, formally ok, ok; "0101" means error and ok.
    const auto stand = [&ui] {
        return QString("%1%2%3%4")
            .arg(ui.fstatusalleButton->isChecked())
            .arg(ui.fstatusfehlerButton->isChecked())
            .arg(ui.fstatusformalokButton->isChecked())
            .arg(ui.fstatusokButton->isChecked());
    };
    // Switching "all" off selects the same set by its three parts, ready for the user to remove
    // some.
    ui.fstatusalleButton->setChecked(false);
    EXPECT_EQ(stand(), "0111");
    ui.fstatusalleButton->setChecked(true);
    EXPECT_EQ(stand(), "1000");
    ui.fstatusfehlerButton->setChecked(true);
    ui.fstatusokButton->setChecked(true);
    EXPECT_EQ(stand(), "0101");
    // The third button completes the set, so the form falls back to "all" and clears the three.
    ui.fstatusformalokButton->setChecked(true);
    EXPECT_EQ(stand(), "1000");
    ui.fstatusokButton->setChecked(true);
    EXPECT_EQ(stand(), "0001");
    // Removing the last one would leave nothing selected, which also leads back to "all".
    ui.fstatusokButton->setChecked(false);
    EXPECT_EQ(stand(), "1000");
}

TEST_F(StoerungsfilterTest, ZeitauswahlSchaltetDieDatumsfelder)
{
    CStoerungsfilter& d = baue();
    // 7 is no kind the dialog offers. It is stored after the dialog was built and still takes
    // effect, as loading happens in oeffne_filter(), and the form falls back to no time limit.
    schreibe_stand({{"Auswahlart", "7"}});
    d.oeffne_filter();
    EXPECT_TRUE(d.ui.fanzahlalleButton->isChecked());
    EXPECT_FALSE(d.ui.fvondateTimeEdit->isEnabled());
    // From here on the buttons are switched by hand: the date fields must follow each change and
    // not just the loading.
    d.ui.fzeitbereichButton->setChecked(true);
    EXPECT_TRUE(d.ui.fvondateTimeEdit->isEnabled());
    d.ui.fzeitfensterButton->setChecked(true);
    EXPECT_FALSE(d.ui.fvondateTimeEdit->isEnabled());
    EXPECT_FALSE(d.ui.fbisdateTimeEdit->isEnabled());
    EXPECT_TRUE(d.ui.fgruppezeitfenster->isEnabled());
    EXPECT_FALSE(d.ui.fgruppezeitbereich->isEnabled());
    d.ui.fanlassallecheckBox->setChecked(true);
    EXPECT_EQ(d.ui.fanlassAlistBox->selectionMode(), QAbstractItemView::NoSelection);
}

// Compares the form of several customer versions with a table: tab order, hidden groups, the title
// of the FNN group, and which lists and tables exist.
TEST_F(StoerungsfilterTest, KundenvariantenDerSeiten)
{
    // A row gives the customer version, its extra tab pages, and the expected visibility or title
    // of the parts that vary.
    const struct {
        unsigned kunde;
        QStringList kundenseiten;
        bool schaltversager;
        const char* fnn_titel;
        bool hoehere_gewalt;
        bool stationslisten;
    } faelle[] = {
        {0, {}, false, "FNN-relevant", true, true},
        {2, {}, true, "FNN-relevant", true, true},
        {5, {"MORBRIN"}, false, "OE-relevant", false, true},
        {20, {"RUSKEL"}, false, "FNN-relevant", true, true},
        {23, {}, false, "FNN-relevant", true, false},
        {36, {"PLONDREK"}, false, "FNN-relevant", true, true},
        {24, {}, false, "OE-relevant", false, true},
    };
    const QStringList allgemein = QString::fromUtf8("Störungsbeginn|Störungsanlass|Störungsauswirkung|Fehlerart|"
                                                    "Fehlerort|Spannungsgruppe|Ausfallart|Sonstiges")
                                      .split('|');
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kunde);
        CStoerungsfilter& d = baue(f.kunde);
        QStringList reiter;
        for (int i = 0; i < d.ui.tabWidget->count(); ++i) reiter << d.ui.tabWidget->tabText(i);
        QStringList erwartet = allgemein;
        // The page of version 5 stands before Status, those of the other versions after it, so the
        // expected order is put together in two steps.
        if (f.kunde == 5) erwartet << "MORBRIN";
        erwartet << "Status";
        if (f.kunde != 5) erwartet << f.kundenseiten;
        EXPECT_EQ(reiter, erwartet);
        EXPECT_EQ(d.ui.tabWidget->currentIndex(), 0);
        // The dialog is not open yet, so isVisible() would be false for each child. isHidden()
        // tells whether the widget itself was hidden.
        EXPECT_EQ(!d.ui.SFbuttonGroup->isHidden(), f.schaltversager);
        EXPECT_EQ(d.ui.VDNbuttonGroup->title(), QString::fromLatin1(f.fnn_titel));
        EXPECT_EQ(!d.ui.HGbuttonGroup->isHidden(), f.hoehere_gewalt);
        EXPECT_EQ(!d.ui.fortStlistBox->isHidden(), f.stationslisten);
        EXPECT_EQ(!d.ui.textLabelIso->isHidden(), f.stationslisten);
        // The selection tables are created for their own customer version alone; 0 belongs to
        // version 20 and 4 to version 36.
        EXPECT_EQ(d.gib_auswahltabelle(0) != nullptr, f.kunde == 20);
        EXPECT_EQ(d.gib_auswahltabelle(4) != nullptr, f.kunde == 36);
        d.oeffne_filter();
        // Customer version 23: every leaf of scheme B, stations included.
        EXPECT_EQ(d.ui.fortBlistBox->count(), f.kunde == 23 ? 3 : 2);
        // The one station entry is Schaltanlage. Version 23 has no station lists and shows 20L1 as
        // the third leaf of the main list.
        EXPECT_EQ(d.ui.fortStlistBox->count(), f.kunde == 23 ? 0 : 1);
        d.close();
    }
}

TEST_F(StoerungsfilterTest, TexteUndBildschirmfoto)
{
    // The three versions with a page of their own, so that the texts on those pages are measured
    // too.
    for (unsigned kunde : {5u, 20u, 36u}) {
        SCOPED_TRACE(kunde);
        CStoerungsfilter& d = baue(kunde);
        d.oeffne_filter();
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
        // One picture is enough; it shows the first page, whichever one was open.
        if (kunde == 20) {
            QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
            d.ui.tabWidget->setCurrentIndex(0);
            EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/stoerungsfilter.png")));
        }
        d.close();
    }
}

}  // namespace

namespace {

// Drives the dialog through the module's menu command. It works with the built-in catalogues and
// saves just the filter settings and the database flag.
class StoerungsfilterImModul : public orvesta::test::ModulTest {
protected:
    StoerungsfilterImModul() : fmit_db(mit_datenbank()), fstand(lies_stand()) {}
    ~StoerungsfilterImModul() override
    {
        // Module and window belong to the base class, whose destructor runs after this one. They
        // are reset here so that they are gone before the settings change back.
        fmodul.reset();
        ffenster.reset();
        schreibe_stand(fstand);
        setze_mit_datenbank(fmit_db);
    }
    bool fmit_db;
    CStand fstand;
};

TEST_F(StoerungsfilterImModul, BefehlOeffnetDenDialogUndSichernZeigtDenFilter)
{
    // Set before baue(), so that the module is built in the state with a database.
    setze_mit_datenbank(true);
    schreibe_stand(grundstand());
    CUX_Zevav& m = baue();
    ASSERT_TRUE(ffenster->fdatei->actions().contains(m.fakt_Filter));
    // "Filter aktiv" is 1 in the neutral state, but no criterion restricts anything, so the
    // command shows no check mark.
    EXPECT_FALSE(m.fakt_Filter->isChecked());
    m.fakt_Filter->trigger();
    auto* dialog = ffenster->findChild<CStoerungsfilter*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Störungsauswahlfilter"));
    // Switching "all" off turns the three others on; removing two of them leaves ok alone, which
    // is stored as 3.
    dialog->ui.fstatusalleButton->setChecked(false);
    dialog->ui.fstatusfehlerButton->setChecked(false);
    dialog->ui.fstatusformalokButton->setChecked(false);
    EXPECT_TRUE(dialog->ui.fstatusokButton->isChecked());
    dialog->ui.buttonSave->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(lies_stand().at("Statusart"), "3");
    // The save must reach the module as well: with one restricting criterion the command now
    // carries the check mark.
    EXPECT_TRUE(m.fakt_Filter->isChecked());
    // The next call shows the same dialog with the stored state.
    m.fakt_Filter->trigger();
    // The command reuses the dialog. A second one would keep its own copy of the form state.
    EXPECT_EQ(ffenster->findChildren<CStoerungsfilter*>().size(), 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->ui.fstatusokButton->isChecked());
    dialog->ui.ButtonClear->click();
    dialog->ui.buttonSave->click();
    // After the reset no criterion restricts anything, so the check mark goes away although the
    // dialog was saved.
    EXPECT_FALSE(m.fakt_Filter->isChecked());
}

}  // namespace
