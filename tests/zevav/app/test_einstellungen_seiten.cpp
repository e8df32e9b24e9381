// The medium-voltage page and the page of customer version 24 of the
// electricity settings dialog, and the form of the new-site dialog: their
// forms, what the dialog loads into them and stores from them, and which
// customer versions get them.
#include "einstellungen_testhilfen.h"

#include "foundation/einstellungen/einstellungsform.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "tests/support/formpruefung.h"
#include "zevav/app/einstellungen_kundenseiten.h"
#include "zevav/app/neuerstandort_form.h"
#include "zevav/model/verantwortliche.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

using orvesta::test::CLogMitschnitt;
using orvesta::test::naechster_fokus;
using orvesta::test::speichere_bild;
using orvesta::test::zeige_tab;
using orvesta::test::einstellung;
using orvesta::test::EinstellungenTest;
using orvesta::test::pruefe_texte_passen;
using orvesta::test::setze_wert;

// Checks two pages of the electricity settings dialog and the new-site form, partly on bare forms
// and partly through CZevavEinstellungen. The dialog tests follow one path: set the customer
// version, put raw values into the store with setze_wert, build the dialog, which loads its pages,
// then operate the widgets and call resultsMittelspannung or resultsSonst to store. The version
// must be set before the dialog is built or before zeige_seite(-1), since the tabs are chosen at
// those points. The control variables outlive a dialog, so the fixture puts those listed in
// HUVANTO back to their defaults before and after a test.
class Seiten : public EinstellungenTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first here and the base tear-down last below, so the variables are
        // reset while whatever the base provides is in place.
        EinstellungenTest::SetUp();
        // A key that gib_steuervariable does not know gives null and is skipped without a failure.
        // A mistyped key in the list would therefore go unnoticed and leave its variable unreset.
        for (const char* k : HUVANTO)
            if (CVariableBasis* v = CVariableBasis::gib_steuervariable(k)) v->setze_auf_defaultwert();
    }
    void TearDown() override
    {
        // Repeated after the test, because the switches of the page write their variables at once
        // and a changed value would otherwise reach a test that uses another fixture.
        for (const char* k : HUVANTO)
            if (CVariableBasis* v = CVariableBasis::gib_steuervariable(k)) v->setze_auf_defaultwert();
        EinstellungenTest::TearDown();
    }
    // The two keys under /Orvesta/ are not in this list; the tests that check them write them
    // first.
    static constexpr const char* HUVANTO[] = {"/HUVANTO/smtp_beginn",        "/HUVANTO/smtp_ende",
                                             "/HUVANTO/smtp_beginn_ext",    "/HUVANTO/smtp_ende_ext",
                                             "/Privat/Vorgabe Verantwortlicher", "/Privat/Kontierung mit Filter"};
};

// --- Medium voltage

TEST(Mittelspannungsform, NamenTexteUndExklusiveKnoepfe)
{
    // Built without a dialog, so this covers what the form sets up by itself and no loaded values.
    Ceinstellungen_mittelspannung seite(nullptr, CQString());
    EXPECT_EQ(seite.objectName(), QString("ui_einstellungen_mittelspannung"));
    EXPECT_EQ(seite.windowTitle(), QString("Mittelspannung"));
    EXPECT_EQ(seite.radioVUSt1->text(), QString("Erfassung der unterbrochenen MVA"));
    EXPECT_EQ(seite.radioVUSt2->text(), QString("Erfassung der Anzahl der unterbrochenen Stationen"));
    EXPECT_EQ(seite.radioVUSt2->toolTip(), QString("Berechnung der unterbrochenen MVA"));
    EXPECT_EQ(seite.xMSKunde->text(), QString("Erfassung der unterbrochenen Kunden"));
    EXPECT_EQ(seite.buttonGVUSt->title(), QString());
    EXPECT_EQ(seite.radioVUSt1->parentWidget(), seite.buttonGVUSt);
    EXPECT_EQ(seite.xMSKunde->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // The first button has to be set beforehand. Otherwise it would be off anyway and the check
    // below would also hold for two buttons that do not exclude each other.
    seite.radioVUSt1->setChecked(true);
    seite.radioVUSt2->setChecked(true);
    EXPECT_FALSE(seite.radioVUSt1->isChecked());
    pruefe_texte_passen(&seite);
}

// Runs all four combinations of the two settings, with a new dialog for each, so that the widgets
// show what is in the store and not the state of the round before. With energie true and kunden
// false, radioVUSt1 is on and xMSKunde off after loading; once the clicks are applied, the store
// holds no for Unterbrocheneenergie and yes for Kundengenaueerfassung.
TEST_F(Seiten, MittelspannungLadenUndSpeichern)
{
    setze_kundenversion(0);
    for (const bool energie : {false, true})
        for (const bool kunden : {false, true}) {
            // A bool becomes 0 or 1 here, so a failure with energie true and kunden false is
            // labelled 10.
            SCOPED_TRACE(std::to_string(energie) + std::to_string(kunden));
            setze_wert("/Orvesta/Unterbrocheneenergie", energie ? "1" : "0");
            setze_wert("/Orvesta/Kundengenaueerfassung", kunden ? "1" : "0");
            CZevavEinstellungen d;
            Ceinstellungen_mittelspannung* ms = d.gib_mittelspannungsseite();
            // Must be fatal, as the lines below use the pointer.
            ASSERT_NE(ms, nullptr);
            EXPECT_EQ(ms->radioVUSt1->isChecked(), energie);
            EXPECT_EQ(ms->radioVUSt2->isChecked(), !energie);
            EXPECT_EQ(ms->xMSKunde->isChecked(), kunden);
            // Applying without a change stores the same again.
            ASSERT_TRUE(d.resultsMittelspannung());
            EXPECT_EQ(einstellung_ist_ja("/Orvesta/Unterbrocheneenergie"), energie);
            EXPECT_EQ(einstellung_ist_ja("/Orvesta/Kundengenaueerfassung"), kunden);
            // Nothing is written while clicking.
            (energie ? ms->radioVUSt2 : ms->radioVUSt1)->setChecked(true);
            // Both controls are now the opposite of the stored values, so a write during clicking
            // would show in the next check, and a missing write in the two after
            // resultsMittelspannung.
            ms->xMSKunde->setChecked(!kunden);
            EXPECT_EQ(einstellung_ist_ja("/Orvesta/Unterbrocheneenergie"), energie);
            ASSERT_TRUE(d.resultsMittelspannung());
            EXPECT_EQ(einstellung_ist_ja("/Orvesta/Unterbrocheneenergie"), !energie);
            EXPECT_EQ(einstellung_ist_ja("/Orvesta/Kundengenaueerfassung"), !kunden);
        }
}

// Builds a new dialog per version and compares its tab titles with the table. Version 24 has
// HUVANTO and Netzbetreiber but no Mittelspannung, version 25 has Mittelspannung and
// Netzbetreiber, and versions 2, 23 and 92 have none of the three.
TEST_F(Seiten, SeitenNachKundenversion)
{
    const struct {
        unsigned version;
        bool mittelspannung, huvanto, netzbetreiber;
    } faelle[] = {
        {0, true, false, false},  {25, true, false, true}, {24, false, true, true}, {4, false, false, true},
        {2, false, false, false}, {23, false, false, false}, {92, false, false, false}, {79, false, false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.version);
        setze_kundenversion(f.version);
        CZevavEinstellungen d;
        const QStringList titel = tabtitel(d);
        EXPECT_EQ(titel.contains("Mittelspannung"), f.mittelspannung);
        EXPECT_EQ(titel.contains("HUVANTO"), f.huvanto);
        EXPECT_EQ(titel.contains("Netzbetreiber"), f.netzbetreiber);
        // In a new dialog the accessor has to agree with the tabs, because a page that the version
        // does not get is not made at all. After a version change a page can exist without its
        // tab, as the next test shows.
        EXPECT_EQ(d.gib_mittelspannungsseite() != nullptr, f.mittelspannung);
        // The accessor returns null for the other versions, so the container may only be looked at
        // behind this condition.
        if (f.mittelspannung)
            EXPECT_EQ(d.gib_mittelspannungsseite()->parentWidget()->objectName(), QString("vdn"));
    }
}

// Takes one dialog through the versions 0, 24, 0 and 24. After each change zeige_seite(-1) makes
// the dialog choose its tabs again; pages that drop out lose their tab but stay in the object
// tree.
TEST_F(Seiten, KundenversionswechselZeigtUndVerbirgtDieSeiten)
{
    setze_kundenversion(0);
    CZevavEinstellungen d;
    Ceinstellungen_mittelspannung* ms = d.gib_mittelspannungsseite();
    ASSERT_NE(ms, nullptr);
    setze_kundenversion(24);
    d.zeige_seite(-1);
    QStringList titel = tabtitel(d);
    EXPECT_FALSE(titel.contains("Mittelspannung"));
    EXPECT_TRUE(titel.contains("HUVANTO"));
    EXPECT_TRUE(titel.contains("Netzbetreiber"));
    Ceinstellungen_huvanto* huvanto = d.findChild<Ceinstellungen_huvanto*>();
    ASSERT_NE(huvanto, nullptr);
    // Back again: the pages made before are shown again, none is made twice.
    setze_kundenversion(0);
    d.zeige_seite(-1);
    titel = tabtitel(d);
    // Not only presence counts: the returning tab has to go back to index 1, directly behind the
    // first one, and must not be appended at the end.
    EXPECT_EQ(titel.indexOf("Mittelspannung"), 1);
    EXPECT_FALSE(titel.contains("HUVANTO"));
    EXPECT_FALSE(titel.contains("Netzbetreiber"));
    // The same pointer as at the start, so a pointer to the page stays valid while its tab is
    // away.
    EXPECT_EQ(d.gib_mittelspannungsseite(), ms);
    setze_kundenversion(24);
    d.zeige_seite(-1);
    // findChildren searches the whole object tree, including pages without a tab. A second copy
    // made on this second change to version 24 would raise a count to 2, and the medium-voltage
    // page still counts 1 although this version does not show it.
    EXPECT_EQ(d.findChildren<Ceinstellungen_huvanto*>().size(), 1);
    EXPECT_EQ(d.findChildren<CCnetzbetreiber*>().size(), 1);
    EXPECT_EQ(d.findChildren<Ceinstellungen_mittelspannung*>().size(), 1);
}

// Version 24 has no medium-voltage page to read from, yet resultsMittelspannung must report
// success and leave both settings alone. The start values differ, 0 and 1, so writing the same
// default to both would be noticed.
TEST_F(Seiten, OhneMittelspannungsseiteBleibenDieWerte)
{
    setze_kundenversion(24);
    setze_wert("/Orvesta/Unterbrocheneenergie", "0");
    setze_wert("/Orvesta/Kundengenaueerfassung", "1");
    CZevavEinstellungen d;
    ASSERT_EQ(d.gib_mittelspannungsseite(), nullptr);
    ASSERT_TRUE(d.resultsMittelspannung());
    EXPECT_FALSE(einstellung_ist_ja("/Orvesta/Unterbrocheneenergie"));
    EXPECT_TRUE(einstellung_ist_ja("/Orvesta/Kundengenaueerfassung"));
}

TEST_F(Seiten, MittelspannungBild)
{
    setze_kundenversion(0);
    CZevavEinstellungen d;
    // The tab is brought to the front first, so that the picture saved below shows this page.
    zeige_tab(d, d.gib_mittelspannungsseite());
    pruefe_texte_passen(d.gib_mittelspannungsseite());
    speichere_bild(&d, "einstellungen_mittelspannung.png");
}

// --- Customer version 24

Ceinstellungen_huvanto* huvantoseite(CZevavEinstellungen& d)
{
    // Searches by type and by the object name that the form gives itself. The result is null when
    // the dialog has no such page, so callers need version 24 set before the dialog is built.
    return d.findChild<Ceinstellungen_huvanto*>(QStringLiteral("ui_einstellungen_huvanto"));
}

TEST_F(Seiten, HuvantoformNamenUndTexte)
{
    Ceinstellungen_huvanto seite(nullptr, CQString());
    EXPECT_EQ(seite.objectName(), QString("ui_einstellungen_huvanto"));
    EXPECT_EQ(seite.windowTitle(), QString("HUVANTO"));
    EXPECT_EQ(seite.groupVorgabeVerantwortlicher->title(), QString("Verantwortlicher/Prozessverantwortlicher"));
    EXPECT_EQ(seite.cBKontierung_mit_Filter->text(),
              QString("Kontierung mit Filterfunktion verwenden (neue Version)"));
    // Each row ties a group box to its label and its field. The parent check in the loop catches a
    // field placed in the wrong group, for example smtp_ende outside mapimail_dulvem.
    const struct {
        QGroupBox* gruppe;
        QLabel* label;
        QLineEdit* feld;
        const char *gruppenname, *titel, *feldname;
    } zeilen[] = {
        {seite.mapimail_presse, seite.profilename_lab_presse, seite.smtp_beginn, "mapimail_presse",
         "SMTP-Mail Störungsbeginn", "smtp_beginn"},
        {seite.mapimail_dulvem, seite.profilename_lab_dulvem, seite.smtp_ende, "mapimail_dulvem",
         "SMTP-Mail Störungsende", "smtp_ende"},
        {seite.mapimail_presse_2, seite.profilename_lab_presse_2, seite.smtp_beginn_ext, "mapimail_presse_2",
         "SMTP-Mail Störungsbeginn extern", "smtp_beginn_ext"},
        {seite.mapimail_dulvem_2, seite.profilename_lab_dulvem_2, seite.smtp_ende_ext, "mapimail_dulvem_2",
         "SMTP-Mail Störungsende  extern", "smtp_ende_ext"},
    };
    for (const auto& z : zeilen) {
        SCOPED_TRACE(z.feldname);
        EXPECT_EQ(z.gruppe->objectName(), QString(z.gruppenname));
        // Titles are compared exactly, including the two spaces in "Störungsende  extern".
        EXPECT_EQ(z.gruppe->title(), QString::fromUtf8(z.titel));
        EXPECT_EQ(z.label->text(), QString("SMTP:"));
        EXPECT_EQ(z.feld->objectName(), QString(z.feldname));
        EXPECT_EQ(z.feld->maxLength(), 256);
        EXPECT_EQ(z.feld->toolTip(), QString::fromUtf8("Profilname für MAPI Mail (i.a. Outlook)"));
        EXPECT_EQ(z.feld->parentWidget(), z.gruppe);
    }
    pruefe_texte_passen(&seite);
}

// The two check boxes store their value as soon as they are toggled, while the mail profiles on
// the same page wait for resultsSonst, as the next test shows.
TEST_F(Seiten, HuvantoSchalterSchreibenSofort)
{
    setze_kundenversion(24);
    // Defaults: no pre-fill, cost assignment with filter.
    {
        // The inner block destroys this dialog before the second one is built, so the second can
        // take the switch positions only from the store.
        CZevavEinstellungen d;
        Ceinstellungen_huvanto* seite = huvantoseite(d);
        ASSERT_NE(seite, nullptr);
        EXPECT_FALSE(seite->cBVorgabeVerantwortlicher->isChecked());
        EXPECT_TRUE(seite->cBKontierung_mit_Filter->isChecked());
        // Both switches are moved away from their defaults, so the new dialog below cannot pass by
        // showing defaults.
        seite->cBVorgabeVerantwortlicher->setChecked(true);
        seite->cBKontierung_mit_Filter->setChecked(false);
        // Written at once, without applying the dialog.
        EXPECT_TRUE(gib_vorgabe_verantwortlicher());
        EXPECT_FALSE(gib_kontierung_mit_filter());
    }
    CZevavEinstellungen wieder;
    EXPECT_TRUE(huvantoseite(wieder)->cBVorgabeVerantwortlicher->isChecked());
    EXPECT_FALSE(huvantoseite(wieder)->cBKontierung_mit_Filter->isChecked());
}

TEST_F(Seiten, HuvantoMailprofileLadenUndSpeichern)
{
    setze_kundenversion(24);
    // Just two profiles are filled. The other three keys rely on the reset in SetUp, since a value
    // left over from an earlier test would hide the fallback.
    setze_wert("/Privat/MapiProfilDULVEM", "SMTP;zentrale");
    setze_wert("/HUVANTO/smtp_ende", "SMTP;ende");
    CZevavEinstellungen d;
    Ceinstellungen_huvanto* seite = huvantoseite(d);
    ASSERT_NE(seite, nullptr);
    // Empty profiles fall back to the begin profile, that one to the DULVEM one.
    EXPECT_EQ(seite->smtp_beginn->text(), QString("SMTP;zentrale"));
    // A profile with its own value keeps it; the fallback applies to empty ones.
    EXPECT_EQ(seite->smtp_ende->text(), QString("SMTP;ende"));
    EXPECT_EQ(seite->smtp_beginn_ext->text(), QString("SMTP;zentrale"));
    EXPECT_EQ(seite->smtp_ende_ext->text(), QString("SMTP;zentrale"));

    seite->smtp_beginn->setText("stoerung@netz.at");
    seite->smtp_ende->setText("");
    seite->smtp_beginn_ext->setText("SMTP;extern");
    seite->smtp_ende_ext->setText("ende@netz.at");
    // The field showed "SMTP;zentrale" after loading, but the store is still empty: the fallback
    // is only displayed, and neither loading nor typing writes it.
    EXPECT_EQ(einstellung("/HUVANTO/smtp_beginn"), "");
    ASSERT_TRUE(d.resultsSonst());
    EXPECT_EQ(einstellung("/HUVANTO/smtp_beginn"), "SMTP;stoerung@netz.at");
    // Storing the fallback text here instead would cut the profile off from later changes of the
    // begin profile.
    EXPECT_EQ(einstellung("/HUVANTO/smtp_ende"), "");
    EXPECT_EQ(einstellung("/HUVANTO/smtp_beginn_ext"), "SMTP;extern");
    EXPECT_EQ(einstellung("/HUVANTO/smtp_ende_ext"), "SMTP;ende@netz.at");
    // The emptied profile shows the fallback when the tabs are built again.
    d.zeige_seite(-1);
    // The same page object is loaded anew. The empty end profile now shows the begin profile just
    // stored and no longer the one from MapiProfilDULVEM, so the fallback is worked out from the
    // current store on each load.
    EXPECT_EQ(seite->smtp_ende->text(), QString("SMTP;stoerung@netz.at"));
    EXPECT_EQ(seite->smtp_beginn_ext->text(), QString("SMTP;extern"));
}

TEST_F(Seiten, MapiProfilWirdGemeldet)
{
    // An empty profile and one that starts with "SMTP;" give no hint; another name gives a text
    // that contains it in single quotes. A null QString equals an empty one, so the comparison
    // accepts either.
    EXPECT_EQ(gib_mapi_hinweis(""), QString());
    EXPECT_EQ(gib_mapi_hinweis("SMTP;a@b.at"), QString());
    EXPECT_TRUE(gib_mapi_hinweis("Outlook").contains("MAPI"));
    EXPECT_TRUE(gib_mapi_hinweis("Outlook").contains("'Outlook'"));

    setze_kundenversion(24);
    setze_wert("/Privat/MapiProfilDULVEM", "Outlook");
    // The capture must exist before the dialog, because the warnings are logged while the
    // constructor loads the page.
    CLogMitschnitt log;
    CZevavEinstellungen d;
    int hinweise = 0;
    // Counts only warnings with the full hint text, so other log output while the dialog is built
    // does not change the result.
    for (const QString& zeile : log.zeilen)
        if (zeile.startsWith("WARN|") && zeile.contains(gib_mapi_hinweis("Outlook"))) ++hinweise;
    // All four profiles fall back to the MAPI profile.
    EXPECT_EQ(hinweise, 4) << log.zeilen.join("\n").toStdString();
}

TEST_F(Seiten, HuvantoBild)
{
    setze_kundenversion(24);
    // One filled profile is enough to put text into all four fields, as the other three fall back
    // to it.
    setze_wert("/HUVANTO/smtp_beginn", "SMTP;stoerung@netz.at");
    CZevavEinstellungen d;
    Ceinstellungen_huvanto* seite = huvantoseite(d);
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->parentWidget()->objectName(), QString("huvanto"));
    zeige_tab(d, seite);
    pruefe_texte_passen(seite);
    speichere_bild(&d, "einstellungen_verantwortliche.png");
}

// --- New site

TEST(NeuerStandortForm, NamenTexteUndFokus)
{
    // The widgets are created inside this dialog and ui holds just pointers to them, so the dialog
    // has to live as long as ui is used.
    QDialog dialog;
    Ui_NeuerStandort ui;
    ui.setupUi(&dialog);
    EXPECT_EQ(dialog.objectName(), QString("ui_NeuerStandort"));
    EXPECT_EQ(dialog.windowTitle(), QString("Neuer Standort"));
    EXPECT_TRUE(dialog.isSizeGripEnabled());
    // Object names must match the members letter for letter, including the mixed capitals of LKey,
    // LName and LMeldung next to lRegion and lStandort.
    const struct {
        QWidget* w;
        const char* name;
    } namen[] = {{ui.lAnwender, "lAnwender"}, {ui.eAnwender, "eAnwender"}, {ui.lNNevu, "lNNevu"},
                 {ui.cNNevu, "cNNevu"},       {ui.bNNAuswahlNB, "bNNAuswahlNB"}, {ui.lRegion, "lRegion"},
                 {ui.eRegion, "eRegion"},     {ui.LKey, "LKey"},         {ui.iKey, "iKey"},
                 {ui.LName, "LName"},         {ui.iName, "iName"},       {ui.lStandort, "lStandort"},
                 {ui.eStandort, "eStandort"}, {ui.LMeldung, "LMeldung"}, {ui.bNNOk, "bNNOk"},
                 {ui.bNNCancel, "bNNCancel"}};
    for (const auto& n : namen) EXPECT_EQ(n.w->objectName(), QString(n.name));
    // With duplicates disabled, text typed by the user that is already in the list is not inserted
    // a second time; entries added by code are not held back by this.
    for (CComboBox* c : {ui.eAnwender, ui.eRegion, ui.eStandort}) {
        EXPECT_TRUE(c->isEditable()) << c->objectName().toStdString();
        EXPECT_FALSE(c->duplicatesEnabled());
    }
    EXPECT_EQ(ui.LKey->text(), QString::fromUtf8("Schlüssel:"));
    // These are the texts the form starts with, before a dialog puts real values into the fields.
    EXPECT_EQ(ui.iKey->text(), QString("Schluessel Region"));
    EXPECT_EQ(ui.iName->text(), QString::fromUtf8("ausgewählter NB"));
    EXPECT_EQ(ui.cNNevu->text(), QString::fromUtf8("ausgewählter NB"));
    EXPECT_EQ(ui.bNNAuswahlNB->text(), QString("Auswahl NB"));
    EXPECT_TRUE(ui.lNNevu->font().bold());
    EXPECT_FALSE(ui.cNNevu->font().bold());
    // A palette holds one colour per state and role, so the red is asked for in the active state
    // and for the text role.
    EXPECT_EQ(ui.LMeldung->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(ui.bNNOk->text(), QString("&Ok"));
    // Alt+O matches the letter marked in "&Ok". In Qt, setting a button's text also resets its
    // shortcut from the ampersand, so a shortcut set separately has to come after the text.
    EXPECT_EQ(ui.bNNOk->shortcut(), QKeySequence("Alt+O"));
    EXPECT_EQ(ui.bNNCancel->shortcut(), QKeySequence("Alt+A"));
    EXPECT_TRUE(ui.bNNOk->isDefault());
    EXPECT_EQ(ui.eAnwender->toolTip(),
              QString("Name des Bearbeiters (Anwender)<BR>beziehungsweise (Windows-) Benutzerkennung"));
    // From the user field the focus goes straight to Ok and then to Cancel, without stopping at
    // the region or site field in between.
    EXPECT_EQ(naechster_fokus(ui.eAnwender), ui.bNNOk);
    EXPECT_EQ(naechster_fokus(ui.bNNOk), ui.bNNCancel);
    // Showing the dialog activates its layout, so the widgets have their real sizes when the texts
    // are checked and the picture is taken.
    dialog.show();
    pruefe_texte_passen(&dialog);
    speichere_bild(&dialog, "neuer_standort.png");
}

}  // namespace
