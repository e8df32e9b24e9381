// The general page of the electricity settings dialog: its parts by
// customer version, loading, applying only what was changed, the user
// switch, the immediate writes and the dialog of the additional
// plausibility checks.
#include "einstellungen_testhilfen.h"

#include "foundation/einstellungen/anmeldung.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/clineedit.h"
#include "tests/support/formpruefung.h"
#include "zevav/app/auswahl_zusatz_plausi.h"
#include "zevav/app/einstellungen_allgemein.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/infobasis_einstellungen.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>

namespace {

using orvesta::test::CKnopfAntwort;
using orvesta::test::einstellung;
using orvesta::test::EinstellungenTest;
using orvesta::test::setze_wert;

// zuruecksetzen_seite puts these keys back to their defaults before and after each test of this
// fixture. A test that writes a further setting needs its key here, otherwise this fixture does
// not reset it. The spelling must match the stored key exactly, because a key without a variable
// is skipped silently.
const char* const SEITE_BENUTZT[] = {
    "/Orvesta/Versorgungsmodus",          "/Orvesta/Netzbenutzererfassung",
    "/Orvesta/Netzbenutzererfassung durch Leistung", "/Orvesta/Disqualgrenze VUStufe",
    "/Orvesta/Datenuebername_vom_Anrufer", "/Orvesta/detallierteBehandlungGVU",
    "/Orvesta/Zevav/netzentgeltberechnen_bei_HG", "/Orvesta/Monetarisierungsfaktor",
    "/Orvesta/Zevav/verwende_monetarisierungsfaktor", "/Orvesta/Vereinfachte Schadenserfassung",
    "/Orvesta/plausi_classes",            "/Orvesta/Zevav/VU/stat_conf",
    "/Orvesta/Zevav/VU/statid_ns",        "/Orvesta/Zevav/VU/statnam_ns",
    "/Orvesta/Zevav/VU/statid_ms",        "/Orvesta/Zevav/VU/statnam_ms",
    "/Orvesta/Zevav/VU/statid_hs",        "/Orvesta/Zevav/VU/statnam_hs",
    "/Orvesta/Erfassungsmodus",
};

// The cast to int lets the tests compare a stored setting with plain 0 and 1.
int ja_nein(const char* schluessel) { return static_cast<int>(gib_ebool_einstellung(schluessel)); }

// The answer test_anmeldung gives next. SetUp resets the counter but not this flag, so a test in
// which a login can occur sets it first.
bool ganmeldung_antwort = false;
int ganmeldungen = 0;
// Takes the place of the login while the fixture runs. Accepting makes the trimmed combo box text
// the current user; refusing clears the user, so the page itself has to bring the old name back.
// The counter shows whether a path asked at all.
bool test_anmeldung(CComboBox* combo)
{
    ++ganmeldungen;
    if (ganmeldung_antwort) setze_anwender(CQString(combo->currentText().trimmed()));
    else setze_anwender(CQString());  // a refused login may clear the user
    return ganmeldung_antwort;
}

// Gives each test the same start: mode 1, user "alt", no user administration, the test login in
// place and the page's settings at their defaults. Tests that need something else set it before
// they build the page, since the constructor reads it.
class AllgemeineSeite : public EinstellungenTest {
protected:
    void SetUp() override
    {
        EinstellungenTest::SetUp();
        // The page's settings live in the server.
        CSessionVars::gib_instanz().setze_modus_wert(1);
        // Both values are saved before the lines below overwrite them; TearDown writes them back.
        fanwender = gib_anwender();
        fbenutzerverwaltung = mit_benutzerverwaltung();
        setze_anwender(CQString("alt"));
        setze_mit_benutzerverwaltung(false);
        setze_anwender_anmeldung(test_anmeldung);
        ganmeldungen = 0;
        zuruecksetzen_seite();
    }
    void TearDown() override
    {
        // The reset runs here as well as in SetUp, so a test neither inherits values from an
        // earlier one nor leaves its own behind.
        zuruecksetzen_seite();
        setze_anwender_anmeldung(nullptr);
        setze_mit_benutzerverwaltung(fbenutzerverwaltung);
        setze_anwender(fanwender);
        EinstellungenTest::TearDown();
    }
    static void zuruecksetzen_seite()
    {
        // The null check passes over keys for which no control variable exists.
        for (const char* k : SEITE_BENUTZT)
            if (CVariableBasis* v = CVariableBasis::gib_steuervariable(k)) v->setze_auf_defaultwert();
    }
    // Keeps the order of the entries, so a comparison also fails when the right schemes stand in
    // the wrong order.
    static QStringList eintraege(QComboBox* c)
    {
        QStringList t;
        for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
        return t;
    }
    // The boxes are pairs of rule class number and check box. The number is the one
    // setze_plausiklasse takes: class 2 is "Statistik", class 3 "ZUVKENN".
    static QStringList regelsaetze(CAllgSsetting& s)
    {
        QStringList t;
        for (const auto& e : s.gib_regelsatz_boxen()) t << e.second->text();
        return t;
    }
    CQString fanwender;
    bool fbenutzerverwaltung = false;
};

TEST_F(AllgemeineSeite, TeileNachKundenversion)
{
    // One row per customer version; the flags say what is visible, except faktor_leer, which
    // expects an empty factor field. Version 24 differs most from the others: it shows the network
    // user group instead of GVUM and GVU, and has no preset factor.
    const struct {
        unsigned kv;
        QStringList schemata;
        bool schema_aenderbar;
        QStringList saetze;
        bool rollbereich;
        bool gvum, netzbenutzer, gvu, faktor_leer, faktor_modus;
    } faelle[] = {
        {25, {"FNN Schema A", "FNN Schema B", "Schema I", "OE Schema A", "OE Schema B"}, true,
         {"Statistik", "ZUVKENN", "Schaden Warnungen"}, true, true, false, true, false, false},
        {24, {"OE Schema A", "OE Schema B"}, true, {"EVU", "Statistik", "ZUVKENN", "Schaden Warnungen"}, true,
         false, true, false, true, false},
        {13, {"FNN Schema A", "Schema I"}, false, {"Statistik", "Schaden Warnungen"}, false, true, false, true,
         false, false},
        {3, {"FNN Schema A", "FNN Schema B", "Schema I"}, true, {"Statistik", "ZUVKENN", "Schaden Warnungen"}, true,
         true, false, true, false, false},
        {2, {"FNN Schema A", "FNN Schema B", "Schema I"}, true, {"EVU", "Statistik", "ZUVKENN", "Schaden Warnungen"},
         true, true, false, true, false, true},
    };
    // The version has to be set before the page is built, because the constructor chooses the
    // parts by it. Each round therefore builds a new page.
    for (const auto& f : faelle) {
        setze_kundenversion(f.kv);
        CAllgSsetting s(nullptr, nullptr, CQString("new"));
        EXPECT_EQ(eintraege(s.cErfassschema), f.schemata) << f.kv;
        EXPECT_EQ(s.cErfassschema->isEnabled(), f.schema_aenderbar) << f.kv;
        EXPECT_EQ(regelsaetze(s), f.saetze) << f.kv;
        // Only the row with two rule sets, version 13, expects no scroll area; the rows with three
        // or four expect one.
        EXPECT_EQ(s.pruefungenBox->findChild<QScrollArea*>() != nullptr, f.rollbereich) << f.kv;
        // The page is never shown here, so isVisible would be false for each part. isHidden
        // reports the part's own state and works without showing the page.
        EXPECT_EQ(!s.buttonGVUM->isHidden(), f.gvum) << f.kv;
        EXPECT_EQ(!s.buttonGEUNB->isHidden(), f.netzbenutzer) << f.kv;
        EXPECT_EQ(!s.buttonBehandlungGVU->isHidden(), f.gvu) << f.kv;
        EXPECT_EQ(s.fmonetarisierungsfaktor->text().isEmpty(), f.faktor_leer) << f.kv;
        EXPECT_EQ(!s.mfaktorcB->isHidden(), f.faktor_modus) << f.kv;
        EXPECT_TRUE(s.buttonDatenuebernahme->isHidden()) << f.kv;
    }
    setze_kundenversion(3);
    CAllgSsetting s(nullptr, nullptr, CQString("new"));
    EXPECT_EQ(s.fmonetarisierungsfaktor->text(), QString("0.19"));
    // Six fields match the statid and statnam keys for ns, ms and hs in SEITE_BENUTZT: two kinds
    // times three levels.
    EXPECT_EQ(s.gib_ueberschrift_felder().size(), 6u);
    setze_kundenversion(41);
    CAllgSsetting ohne(nullptr, nullptr, CQString("new"));
    EXPECT_TRUE(ohne.gib_ueberschrift_felder().empty());
    EXPECT_TRUE(ohne.vuanzeige->isHidden());
}

TEST_F(AllgemeineSeite, LadenZeigtDieGespeichertenWerte)
{
    setze_kundenversion(27);
    // The values are stored before the page is built, as loading happens in the constructor. True
    // and false are mixed so that a page which merely showed one fixed side of the radio pairs
    // would fail.
    setze_versorgungsmodus_us(false);
    setze_disqualgrenze_je_vustufe(true);
    setze_datenuebernahme_vom_anrufer(true);
    setze_detaillierte_behandlung_gvu(false);
    setze_netzentgeltberechnung_bei_hg(true);
    setze_plausiklasse(2, true);
    CAllgSsetting s(nullptr, nullptr, CQString("new"));
    // In these pairs the first button stands for a stored true and the second for false: false
    // gives radioVUM2, true gives radioDISQ1.
    EXPECT_TRUE(s.radioVUM2->isChecked());
    EXPECT_TRUE(s.radioDISQ1->isChecked());
    EXPECT_TRUE(s.radioDatenuebernahme1->isChecked());
    EXPECT_TRUE(s.radioBehandlungGVU2->isChecked());
    EXPECT_TRUE(s.checkBoxNetzentgelt_bei_HG->isChecked());
    EXPECT_FALSE(s.cErfassschema->isEnabled());
    EXPECT_TRUE(s.gib_regelsatz_boxen().at(2)->isChecked());
    // Class 4 was not switched on, so its box must stay empty; this catches a load that ticks all
    // boxes.
    EXPECT_FALSE(s.gib_regelsatz_boxen().at(4)->isChecked());
}

// Applying writes only what the user changed: hidden controls and a stored
// scheme the page does not offer keep their stored values.
TEST_F(AllgemeineSeite, UebernahmeSchreibtNurGeaendertes)
{
    setze_kundenversion(3);
    // These three values have no matching control the user could see under version 3: the groups
    // for the first and third are hidden, and the combo box has no entry for mode 2. An apply that
    // simply copied the state of the controls would change them.
    setze_datenuebernahme_vom_anrufer(true);
    setze_erfassungsmodus(2);
    setze_netzbenutzererfassung_direkt(false);
    CAllgSsetting s(nullptr, nullptr, CQString("new"));
    // The first apply comes with nothing changed and must leave all three stored values alone.
    s.uebernehme_werte();
    EXPECT_EQ(ja_nein("/Orvesta/Datenuebername_vom_Anrufer"), 1);
    EXPECT_EQ(gib_erfassungsmodus(), 2u);
    EXPECT_EQ(ja_nein("/Orvesta/Netzbenutzererfassung"), 0);

    s.radioDISQ1->setChecked(true);
    // Entry 1 is "FNN Schema B" under version 3 and is stored as mode 1. This is a real choice by
    // the user, so it may now replace the stored mode 2.
    s.cErfassschema->setCurrentIndex(1);
    s.checkBoxNetzentgelt_bei_HG->setChecked(true);
    s.gib_regelsatz_boxen().at(3)->setChecked(true);
    s.uebernehme_werte();
    EXPECT_EQ(ja_nein("/Orvesta/Disqualgrenze VUStufe"), 1);
    EXPECT_EQ(gib_erfassungsmodus(), 1u);
    EXPECT_EQ(ja_nein("/Orvesta/Zevav/netzentgeltberechnen_bei_HG"), 1);
    // The list holds class numbers separated by semicolons. Class 3 comes from the ticked box; 0
    // is in the list although no box was ticked for it.
    EXPECT_EQ(einstellung("/Orvesta/plausi_classes"), "0;3");
    EXPECT_EQ(ja_nein("/Orvesta/Datenuebername_vom_Anrufer"), 1);
    EXPECT_EQ(ja_nein("/Orvesta/Netzbenutzererfassung"), 0);

    // A value changed elsewhere after the load is not overwritten.
    setze_disqualgrenze_je_vustufe(false);
    // radioDISQ1 is still checked and differs from what was first loaded, but the previous apply
    // already stored it. The page must compare with the state of its last apply, or it would write
    // the 1 again here.
    s.uebernehme_werte();
    EXPECT_EQ(ja_nein("/Orvesta/Disqualgrenze VUStufe"), 0);
}

TEST_F(AllgemeineSeite, UebernahmeOhneAnwenderMeldetUndSchreibtKeineRegelsaetze)
{
    setze_kundenversion(3);
    CAllgSsetting s(nullptr, nullptr, CQString("new"));
    s.gib_regelsatz_boxen().at(2)->setChecked(true);
    // Two blanks must count as no user, so a plain test for an empty text would not be enough.
    s.eAnwender->setEditText(QStringLiteral("  "));
    // Must exist before the apply, because it answers the message box and records its text in
    // gesehen.
    CKnopfAntwort antwort;
    s.uebernehme_werte();
    ASSERT_EQ(antwort.gesehen.size(), 1);
    EXPECT_TRUE(antwort.gesehen.first().endsWith(QString::fromUtf8("|Angabe für Anwender fehlt !")));
    // Nothing at all is stored for the rule sets, not even the 0 that a successful apply puts in
    // the list.
    EXPECT_EQ(einstellung("/Orvesta/plausi_classes"), "");
    EXPECT_EQ(gib_anwender(), CQString("alt"));
}

// With the user administration a new user needs the login; a refused login
// keeps the old user in every path that changes the user.
TEST_F(AllgemeineSeite, AnwenderwechselNurUeberAnmeldung)
{
    setze_kundenversion(3);
    setze_mit_benutzerverwaltung(true);
    CAllgSsetting s(nullptr, nullptr, CQString("new"));
    // setEditText has no effect on a combo box that is not editable, so the new name could not be
    // entered without this.
    s.eAnwender->setEditable(true);
    // The four ways a changed name can reach the page. All run on the same page, so each must
    // leave it usable for the next.
    const struct {
        const char* weg;
        std::function<void()> wechsel;
    } wege[] = {
        {"bearbeiter_slot", [&s] { s.bearbeiter_slot(); }},
        {"textbearbeiter_slot", [&s] { s.textbearbeiter_slot(); }},
        {"cb_anwender_combo", [&s] { CAllgSsetting::cb_anwender_combo(s.eAnwender); }},
        {"uebernehme_werte", [&s] { s.uebernehme_werte(); }},
    };
    for (const auto& w : wege) {
        // Each path starts again from the old user, so a failure in one is not carried into the
        // next and w.weg names the right one.
        setze_anwender(CQString("alt"));
        ganmeldung_antwort = false;
        s.eAnwender->setEditText(QStringLiteral("neu"));
        w.wechsel();
        EXPECT_EQ(gib_anwender(), CQString("alt")) << w.weg;
    }
    // Four paths but only three login requests: one path keeps the old user without asking. The
    // total does not tell which.
    EXPECT_EQ(ganmeldungen, 3);
    EXPECT_EQ(s.eAnwender->currentText(), QString("alt"));

    ganmeldung_antwort = true;
    s.eAnwender->setEditText(QStringLiteral("neu"));
    s.bearbeiter_slot();
    EXPECT_EQ(gib_anwender(), CQString("neu"));

    // Without the user administration the name is taken as it is.
    setze_mit_benutzerverwaltung(false);
    // Set to zero after the logins above, so the final 0 proves that this change asked for none.
    // The blanks around the name are trimmed.
    ganmeldungen = 0;
    s.eAnwender->setEditText(QStringLiteral(" frei "));
    s.textbearbeiter_slot();
    EXPECT_EQ(gib_anwender(), CQString("frei"));
    EXPECT_EQ(ganmeldungen, 0);
}

TEST_F(AllgemeineSeite, SofortGeschriebeneWerte)
{
    setze_kundenversion(3);
    CAllgSsetting s(nullptr, nullptr, CQString("new"));
    // The rows run in order on one page and build on each other. "0,3" and the empty text are
    // refused, so the 0.25 of the first row stays stored; " 1.5 " is accepted despite its blanks.
    // Moving a row changes the expected values.
    const struct {
        const char* text;
        const char* gespeichert;
    } faktoren[] = {{"0.25", "0.25"}, {"0,3", "0.25"}, {"", "0.25"}, {" 1.5 ", "1.5"}};
    for (const auto& f : faktoren) {
        // Setting the text is enough to store it; no uebernehme_werte is called in this test.
        s.fmonetarisierungsfaktor->setText(QString::fromLatin1(f.text));
        EXPECT_DOUBLE_EQ(gib_monetarisierungsfaktor(0), QString::fromLatin1(f.gespeichert).toDouble()) << f.text;
    }

    // The refresh decides whether vuanzeige is shown, from stat_conf. That is why the test
    // refreshes again after it sets stat_conf to 0 below.
    s.aktualisiere_seite();
    ASSERT_FALSE(s.vuanzeige->isHidden());
    CLineEdit* ms = s.gib_ueberschrift_felder().at(CQString("/Orvesta/Zevav/VU/statnam_ms"));
    // The text holds a real line break, which must survive in the single-line field.
    EXPECT_EQ(ms->text(), QStringLiteral("Ausgef.\nLeitung"));
    s.gib_ueberschrift_felder().at(CQString("/Orvesta/Zevav/VU/statid_ns"))->setText(QStringLiteral("  Ort "));
    EXPECT_EQ(einstellung("/Orvesta/Zevav/VU/statid_ns"), "Ort");
    setze_wert("/Orvesta/Zevav/VU/stat_conf", "0");
    s.aktualisiere_seite();
    EXPECT_TRUE(s.vuanzeige->isHidden());
}

TEST_F(AllgemeineSeite, SchadenserfassungNurNachBestaetigung)
{
    setze_kundenversion(3);
    CAllgSsetting s(nullptr, nullptr, CQString("new"));
    {
        // The answer holds only inside this block, so "Nein" cannot also answer the second
        // question.
        CKnopfAntwort nein(QStringLiteral("Nein"));
        s.checkBoxSchadenserfassung->setChecked(true);
    }
    EXPECT_EQ(ja_nein("/Orvesta/Vereinfachte Schadenserfassung"), 0);
    // Makes the next setChecked(true) a real change. On a box that is already checked Qt sends no
    // toggled signal, and no question would appear.
    s.checkBoxSchadenserfassung->setChecked(false);
    {
        CKnopfAntwort ja(QStringLiteral("Ja"));
        s.checkBoxSchadenserfassung->setChecked(true);
    }
    EXPECT_EQ(ja_nein("/Orvesta/Vereinfachte Schadenserfassung"), 1);
}

// Without the electricity module the recoding is refused: the buttons go
// back to the stored coding and the apply does not write it either.
TEST_F(AllgemeineSeite, AbgelehnteUmkodierungStelltZurueck)
{
    setze_kundenversion(3);
    CAllgSsetting s(nullptr, nullptr, CQString("new"));
    ASSERT_TRUE(s.radioBehandlungGVU1->isChecked());
    s.radioBehandlungGVU2->setChecked(true);
    // Called directly, so the test does not depend on which button signal leads to the slot.
    s.BehandlungGVU_slot();
    EXPECT_TRUE(s.radioBehandlungGVU1->isChecked());
    // The apply checks the second way to the setting: a page that reset only the buttons but still
    // remembered the change would store 0 here.
    s.uebernehme_werte();
    EXPECT_EQ(ja_nein("/Orvesta/detallierteBehandlungGVU"), 1);
}

TEST_F(AllgemeineSeite, DailyEventNurNachBestaetigung)
{
    setze_kundenversion(23);
    // Starts at 0 so that the 1 expected below can only come from building the page, which sets
    // the mode itself while the scheme choice is hidden.
    setze_erfassungsmodus(0);
    CAllgSsetting s(nullptr, nullptr, CQString("new"));
    EXPECT_FALSE(s.buttonGroupTYVOK->isHidden());
    EXPECT_TRUE(s.cErfassschema->isHidden());
    EXPECT_EQ(gib_erfassungsmodus(), 1u);
    // Lives until the end of the test, so gesehen can show that exactly one question was asked.
    CKnopfAntwort nein(QStringLiteral("Nein"));
    s.checkBoxTYVOK_SCADA->setChecked(true);
    EXPECT_FALSE(ist_tyvok_scada_only());
    EXPECT_EQ(nein.gesehen.size(), 1);
}

// A client of the server reaches no server-only setting: those groups show
// the defaults, stay locked, and neither load nor apply touches them.
TEST_F(AllgemeineSeite, ServerEinstellungenImClientGesperrt)
{
    setze_kundenversion(24);
    // Both values are the opposite of the defaults and are stored while the mode is still 1. Only
    // so can the test tell a shown default (radioDISQ2, radioEUNB1) from a loaded value.
    setze_disqualgrenze_je_vustufe(true);
    setze_netzbenutzererfassung_direkt(false);
    CSessionVars::gib_instanz().setze_modus_wert(2);
    // The capture covers building, applying and destroying the page. The text "nicht erlaubt" in
    // it would mean that one of these steps tried a setting the client may not use.
    testing::internal::CaptureStdout();
    {
        CAllgSsetting s(nullptr, nullptr, CQString("new"));
        for (QGroupBox* g : {s.buttonGVUM, s.buttonDISQ, s.buttonGEUNB, s.buttonGBUNB})
            EXPECT_FALSE(g->isEnabled()) << g->objectName().toStdString();
        EXPECT_TRUE(s.radioDISQ2->isChecked());
        EXPECT_TRUE(s.radioEUNB1->isChecked());
        // The counterpart to the locked groups: this one is not limited to the server and stays
        // usable.
        EXPECT_TRUE(s.buttonGroupSchadenserfassung->isEnabled());
        s.uebernehme_werte();
    }
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ausgabe.find("nicht erlaubt"), std::string::npos) << ausgabe;
    // Back to mode 1 before the stored values are read, as the client mode does not reach them.
    CSessionVars::gib_instanz().setze_modus_wert(1);
    EXPECT_TRUE(ist_disqualgrenze_je_vustufe());
    EXPECT_FALSE(ist_netzbenutzererfassung_direkt());
}

TEST_F(AllgemeineSeite, IstReiterNullDesDialogsUndTextePassen)
{
    setze_kundenversion(2);
    // The registration comes before the dialog is built, so that the dialog can create the page
    // for its first tab.
    registriere_allgemeine_seite();
    CZevavEinstellungen d;
    auto* seite = qobject_cast<CAllgSsetting*>(CZevavEinstellungen::gib_allgemeine_seite());
    ASSERT_NE(seite, nullptr);
    auto* tabs = d.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    EXPECT_EQ(tabs->tabText(0), QString("Allgemein"));
    EXPECT_TRUE(tabs->widget(0)->isAncestorOf(seite));
    // Size and show come before the text check, because Qt lays out the widgets only then and
    // their sizes are not final earlier.
    d.resize(1000, 900);
    d.show();
    d.zeige_seite(0);
    seite->aktualisiere_seite();
    EXPECT_TRUE(seite->isVisible());
    orvesta::test::pruefe_texte_passen(&d);
    // QPixmap::save creates no directories and would return false without this.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    const QString bild = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/einstellungen_allgemein.png");
    EXPECT_TRUE(d.grab().save(bild)) << bild.toStdString();
}

// Under a desktop's larger font the page's titles still fit.
TEST_F(AllgemeineSeite, TextePassenMitDerSchriftEinesDesktops)
{
    setze_kundenversion(2);
    registriere_allgemeine_seite();
    const QFont vorher = QApplication::font();
    for (int punkte : {11, 12}) {
        QFont schrift = vorher;
        schrift.setPointSize(punkte);
        // Set before the dialog is built, so that sizes computed during construction already use
        // the larger font.
        QApplication::setFont(schrift);
        CZevavEinstellungen d;
        auto* seite = qobject_cast<CAllgSsetting*>(CZevavEinstellungen::gib_allgemeine_seite());
        ASSERT_NE(seite, nullptr);
        d.resize(1000, 900);
        d.show();
        d.zeige_seite(0);
        seite->aktualisiere_seite();
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d)) << punkte << " pt";
        if (punkte == 12) {
            QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
            d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/einstellungen_allgemein_12pt.png"));
        }
    }
    // The application font is global; without this, later tests would be laid out with 12 points.
    QApplication::setFont(vorher);
}

// ---- additional plausibility checks ----

class ZusatzPlausi : public AllgemeineSeite {
protected:
    void SetUp() override
    {
        AllgemeineSeite::SetUp();
        setze_kundenversion(3);
        // Counts the calls and checks that the dialog hands on its own parent and this status. The
        // lambda refers to the fixture, so TearDown has to remove it before the object is
        // destroyed.
        setze_plausi_anzeige_haken([this](QWidget* eltern, int status) {
            ++fanzeigen;
            EXPECT_EQ(eltern, &feltern);
            EXPECT_EQ(status, 99999999);
        });
    }
    void TearDown() override
    {
        setze_plausi_anzeige_haken(nullptr);
        AllgemeineSeite::TearDown();
    }
    // QColor::name gives lower-case "#rrggbb", the form the expected colours use.
    static QString farbe(CLed* led) { return led->gib_farbe().name(); }
    QWidget feltern;
    int fanzeigen = 0;
};

TEST_F(ZusatzPlausi, OhneZusatzklassenNurDieFormzeile)
{
    CStoerung st(1, 2);
    // Pairs of class and result. Classes 2 and 4 have results but no additional class is switched
    // on, so they open no row: the first row keeps its form text and the second is hidden.
    st.gib_pruefstatus_vek() = {{0, true}, {2, false}, {4, true}};
    CAuswahl_Zusatz_Plausi d(&feltern, CQString());
    d.setze_stoerung(&st);
    auto& f = d.gib_form();
    EXPECT_TRUE(f.L1->text().contains(QStringLiteral("Zusatz1")));
    EXPECT_EQ(farbe(f.Led1), QString("#ff0000"));
    EXPECT_FALSE(f.cB1->isChecked());
    EXPECT_TRUE(f.L2->isHidden());
    f.cB1->setChecked(true);
    // The switch of this row belongs to no class, so the incident's list stays empty; the display
    // hook still runs once.
    EXPECT_EQ(st.gib_keine_plausi(), CQString());
    EXPECT_EQ(fanzeigen, 1);
}

TEST_F(ZusatzPlausi, ZeilenSchaltenUndPruefen)
{
    // Version 2 is needed because version 3 offers no rule set "EVU" for class 1.
    setze_kundenversion(2);
    setze_plausiklasse(1, true);
    setze_plausiklasse(2, true);
    setze_plausiklasse(3, true);
    CStoerung st(1, 2);
    // With classes 1 to 3 on, each gets the row of its number. A failed check shows red and a
    // passed one green, so class 2 gives a red Led2 and class 3 a green Led3.
    st.gib_pruefstatus_vek() = {{0, true}, {1, true}, {2, false}, {3, true}};
    CAuswahl_Zusatz_Plausi d(&feltern, CQString());
    d.setze_stoerung(&st);
    auto& f = d.gib_form();
    EXPECT_EQ(f.L1->text(), QString("EVU"));
    EXPECT_EQ(f.L2->text(), QString("Statistik"));
    EXPECT_EQ(f.L3->text(), QString("ZUVKENN"));
    EXPECT_FALSE(f.L3->isHidden());
    EXPECT_EQ(farbe(f.Led2), QString("#ff0000"));
    EXPECT_EQ(farbe(f.Led3), QString("#00ff00"));
    EXPECT_TRUE(f.cB3->isChecked());

    f.cB3->setChecked(false);
    // Switching class 3 off sets the middle of the three characters, so the position in the text
    // is not the row number. The lamp turns white, as the class no longer counts.
    EXPECT_EQ(st.gib_keine_plausi(), CQString("010"));
    EXPECT_EQ(farbe(f.Led3), QString("#ffffff"));
    f.cB3->setChecked(true);
    // Switching back gives "000", not the empty text of an untouched incident. The green lamp
    // shows that the result of the check was kept meanwhile.
    EXPECT_EQ(st.gib_keine_plausi(), CQString("000"));
    EXPECT_EQ(farbe(f.Led3), QString("#00ff00"));
    EXPECT_EQ(fanzeigen, 2);
    orvesta::test::pruefe_texte_passen(&d);
    d.show();
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    const QString bild = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/zusatzplausi.png");
    EXPECT_TRUE(d.grab().save(bild)) << bild.toStdString();
}

}  // namespace
