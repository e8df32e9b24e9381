// The gas net entry form: tabs by variant, year, stage and schema; the
// display of a net (regulator numbers, header); the write permission with
// lock and save through the gas database on SQLite, also against a lock held
// by another user and without the net's write right; the check display.
#include "gas/forms/cgasnetzerfassungwidget.h"

#include "gas/db/cgasdatabase.h"
#include "gas/forms/cgasnetz_allg_widget.h"
#include "gas/forms/cgasnetz_anlagen_widget.h"
#include "gas/forms/gas_netzseiten.h"
#include "gas/forms/gas_formularkopf.h"
#include "gas/forms/gas_netzformular_registrierung.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasnetze.h"

#include "tests/gas/forms/gas_formular_testhilfen.h"
#include "tests/gas/gas_db_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include "evaluations/cgbrowser.h"
#include "evaluations/cpopupauswahl.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>

using orvesta::test::CBoxAntworten;
using orvesta::test::CGasFormularUmgebung;
using orvesta::test::CGasSqliteDb;
using orvesta::test::CGasTestZugriff;
using orvesta::test::gas_testnetz;

namespace {

// Reads the tab texts from left to right, so comparing the result with a list checks the order of
// the pages as well as their presence.
QStringList tabs(const CGasNetzErfassungWidget& form) { return orvesta::test::gas_tabtexte(form.kopf.ftabWidget); }

// The members are built in this order and destroyed in reverse: the table description exists
// before the settings are changed, and the box answers end first. Forms and nets are locals of the
// tests and are gone before these members.
class GasNetzformular : public ::testing::Test {
protected:
    CGasTestZugriff fzugriff;
    CGasFormularUmgebung fumgebung;
    CBoxAntworten fboxen;
};

TEST_F(GasNetzformular, TabsNachJahrStufeUndSchema)
{
    struct SFall {
        int jahr, stufe, schema;
        QStringList tabs;
    };
    // Schema 1 adds the pipes page in 2010. From 2011 the stage decides: 3 has house connections
    // and pipes up to 16 bar, 4 loses the house connections, and 5 shows pipes above 16 bar
    // instead. The installations page appears in each of the 2011 cases.
    const SFall faelle[] = {
        {2010, 3, 1, {"Allgemein", "Leitungen", "Bemerkungen"}},
        {2010, 3, 0, {"Allgemein", "Bemerkungen"}},
        {2011, 3, 0, {"Allgemein", "Hausanschlüsse", "Gasleitungen <= 16 bar", "Gastechn. Anlagen", "Bemerkungen"}},
        {2011, 4, 0, {"Allgemein", "Gasleitungen <= 16 bar", "Gastechn. Anlagen", "Bemerkungen"}},
        {2011, 5, 0, {"Allgemein", "Gasleitungen > 16 bar", "Gastechn. Anlagen", "Bemerkungen"}},
    };
    for (const SFall& f : faelle) {
        auto netz = gas_testnetz(f.stufe, f.jahr, f.schema);
        CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
        EXPECT_EQ(form.kopf.ftabWidget->count(), 6) << "before the first display: the pages, no remarks";
        EXPECT_TRUE(form.kopf.exstatusBox->isHidden());
        EXPECT_FALSE(form.kopf.fberichtButton->isEnabled());
        // The second argument says that the net is already loaded. With true the form shows the
        // values in memory; with false it first reads the row from the database, as the tests
        // further down do.
        form.setze_netz(netz.get(), true);
        EXPECT_EQ(tabs(form), f.tabs) << f.jahr << " " << f.stufe << " " << f.schema;
        // Stage 5 nets get the installations page with their net.
        EXPECT_EQ(form.gib_anlagen_seite()->gib_netz(), f.jahr >= 2011 ? netz.get() : nullptr);
        // The constructor leaves out the remarks page and the display adds it, so showing the same
        // net a second time must not add it twice.
        form.setze_netz(netz.get(), true);
        EXPECT_EQ(tabs(form).count(QStringLiteral("Bemerkungen")), 1);
    }
}

TEST_F(GasNetzformular, TabsDerRegistriertenSeiten)
{
    // A page of a later subsystem appears only while its slot is filled.
    struct CSeite : CGasNetzSeite {
        explicit CSeite(QWidget* eltern) : fwidget(new QWidget(eltern)) {}
        QWidget* gib_widget() override { return fwidget; }
        void setze_netz(CGasNetz* netz) override { fnetz = netz; }
        QWidget* fwidget;
        CGasNetz* fnetz = nullptr;
    };
    // The page object outlives the form; its widget goes with the form.
    std::unique_ptr<CSeite> halter;
    CSeite* gemacht = nullptr;
    // The factory holds references to the locals halter and gemacht. It must run just while they
    // exist, which is why the slot is emptied at the end of the test.
    registriere_gas_netzseite(EGasNetzSeite::regelanlagen, [&](QWidget* eltern, const char*) {
        halter = std::make_unique<CSeite>(eltern);
        gemacht = halter.get();
        return gemacht;
    });
    auto netz = gas_testnetz(3, 2012);
    {
        // The inner block destroys the form, and with it the widget of the page, while the page
        // object in halter is still alive.
        CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
        form.setze_netz(netz.get(), true);
        EXPECT_EQ(tabs(form), (QStringList{"Allgemein", "Hausanschlüsse", "Gasleitungen <= 16 bar",
                                           "Gastechn. Anlagen", "Druckregel- und Messanlagen", "Bemerkungen"}));
        ASSERT_NE(gemacht, nullptr);
        EXPECT_EQ(gemacht->fnetz, netz.get());
    }
    // Without this the slot would keep a factory with dangling references, and the next test that
    // builds a net form would call it.
    registriere_gas_netzseite(EGasNetzSeite::regelanlagen, {});
}

TEST_F(GasNetzformular, OesterreichOhneReglernummernUndPruefung)
{
    // This second environment lies on top of the one in the fixture. It remembers customer version
    // 0 as the previous value and puts it back when the test ends, before the outer one restores
    // its own.
    CGasFormularUmgebung oesterreich(4);
    auto netz = gas_testnetz(3, 2015);
    CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
    form.setze_netz(netz.get(), true);
    for (QWidget* w : std::initializer_list<QWidget*>{form.fBNAnameEVUEdit, form.fBNAnameNetzEdit,
                                                      form.kopf.fpruefButton, form.kopf.fpruefLed,
                                                      form.kopf.fpruefstatustxtLabel})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(tabs(form), QStringList{"Bemerkungen"}) << "the Austrian page is absent";
    EXPECT_TRUE(form.kopf.exstatusBox->isHidden());
}

TEST_F(GasNetzformular, AnzeigeFuelltKopfUndReglernummern)
{
    // This net shares operator 9870001 with the net shown below and is the one place where EVU-77
    // is set. The form can find it because both nets are in the collection, unlike the nets from
    // gas_testnetz.
    CGasNetz* ander = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("9870001"), CQString("N-2"), 2014));
    ander->setze_string(e_gn_s_bnaevunummer, CQString("EVU-77"));
    CGasNetz* netz = CGasNetze::neuesNetz(CGasSchluessel(3, CQString("9870001"), CQString("N-17"), 2015));
    netz->setze_netzname(CQString("Nordnetz"));
    // A date of zeros stands for "no date"; the header must show it as empty text, which is
    // checked below.
    netz->setze_erstelldatum(CZeitVDN(0, 0, 0, 0, 0, 0, 0));
    netz->setze_id(42);
    {
        // The block ends the form before loesche_alle removes the nets it points to.
        CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
        form.setze_netz(netz, true);
        EXPECT_EQ(form.fBNAnameNetzEdit->text(), "1");
        // The number was not set on the net. The form fills it in on display and writes it to the
        // net too, so the field and the record agree from the start.
        EXPECT_EQ(netz->gib_string(e_gn_s_bnanummer), "1");
        EXPECT_EQ(form.fBNAnameEVUEdit->text(), "EVU-77");
        EXPECT_EQ(netz->gib_string(e_gn_s_bnaevunummer), "EVU-77");
        EXPECT_EQ(form.kopf.fnameEdit->text(), "Nordnetz");
        EXPECT_EQ(form.kopf.fjahr->text(), "2015");
        EXPECT_EQ(form.kopf.fid->text(), "42");
        EXPECT_EQ(form.kopf.fevunr->text(), "9870001");
        EXPECT_EQ(form.kopf.ferstDatum->text(), "");
        EXPECT_EQ(form.kopf.fevuname->text(), "") << "operator not in the catalogue";
        EXPECT_EQ(form.windowTitle().left(5), "Netz ");
        // Typed numbers and name go into the net at once.
        form.fBNAnameNetzEdit->setText(QStringLiteral("7"));
        EXPECT_EQ(netz->gib_string(e_gn_s_bnanummer), "7");
        form.kopf.fnameEdit->setText(QStringLiteral("Süd"));
        EXPECT_EQ(netz->gib_netzname(), "Süd");
        // A new net is writable without a message.
        EXPECT_TRUE(form.gib_speichercheck()->fschreiberCheck->isChecked());
        EXPECT_TRUE(form.ist_in_bearbeitung());
        EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('|').toStdString();
    }
    CGasNetze::loesche_alle();
}

TEST_F(GasNetzformular, LesefehlerBeimAnzeigenWirdGemeldet)
{
    // Without a connected database the row cannot be read: the message,
    // and the net is neither marked loaded nor made writable.
    auto netz = gas_testnetz(3, 2015);
    // With an id and false as the second argument the form tries to read row 5, and this fixture
    // offers no connected database for it.
    netz->setze_id(5);
    CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
    form.setze_netz(netz.get(), false);
    EXPECT_FALSE(netz->ist_geladen());
    EXPECT_TRUE(netz->ist_schreibgeschuetzt());
    EXPECT_FALSE(fboxen.texte().isEmpty());
    EXPECT_FALSE(form.gib_speichercheck()->fschreiberCheck->isChecked());
}

TEST_F(GasNetzformular, RechteseiteNurMitVergaberecht)
{
    auto netz = gas_testnetz(3, 2015);
    {
        // The right to grant is missing here, so the page object itself is not created. The block
        // ends this form before the rights change.
        CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
        form.setze_netz(netz.get(), true);
        EXPECT_EQ(form.gib_rechteseite(), nullptr);
    }
    // The rights hold until the end of the test, and the form is built after them. Displaying the
    // net twice shows that the rights tab is not added again; it must also stay behind the remarks
    // tab.
    orvesta::test::CGasTestRechte rechte(false, true);
    CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
    form.setze_netz(netz.get(), true);
    form.setze_netz(netz.get(), true);
    ASSERT_NE(form.gib_rechteseite(), nullptr);
    EXPECT_EQ(tabs(form).count(QStringLiteral("Rechte")), 1);
    EXPECT_EQ(tabs(form).last(), "Rechte");
}

TEST_F(GasNetzformular, PruefanzeigeNachKlassen)
{
    auto netz = gas_testnetz(3, 2015);
    CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
    form.setze_netz(netz.get(), true);
    // The classes with true become entries of the box: 0 gives "Statistik" and 4 gives "DVGW",
    // while class 1 with false is left out. That makes two entries, and the last of them is the
    // selected one.
    netz->setze_plausi_ergebnisse({{0, true}, {1, false}, {4, true}}, true);
    form.zeige_pruefstatus(99999999);
    CComboBox* box = form.kopf.exstatusBox;
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), "Statistik");
    EXPECT_EQ(box->itemText(1), "DVGW");
    EXPECT_EQ(box->currentText(), "DVGW");
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(form.kopf.fpruefLed->gib_farbe(), QColor(Qt::green));

    // Without a class that is true the box has nothing to offer and is hidden, and the lamp must
    // not be green. A status of 0 then hides the lamp itself.
    netz->setze_plausi_ergebnisse({{0, false}}, true);
    form.zeige_pruefstatus(99999999);
    EXPECT_TRUE(box->isHidden());
    EXPECT_NE(form.kopf.fpruefLed->gib_farbe(), QColor(Qt::green));
    form.zeige_pruefstatus(0);
    EXPECT_TRUE(form.kopf.fpruefLed->isHidden());
}

// The check report opens in the text view: the web view only where its
// setting is registered and says yes (the web engine cannot start
// everywhere, and where it fails it ends the whole program).
TEST_F(GasNetzformular, PruefberichtImTextfensterOhneEingestellteWebansicht)
{
    // Just a real boolean true switches the web view on. The texts "Ja" and "? nicht gefunden ?"
    // are the important cases, since QVariant::toBool would turn both into true, and a setting
    // that is not registered would then start the web engine.
    const std::pair<QVariant, bool> faelle[] = {
        {QVariant(QStringLiteral("? nicht gefunden ?")), false},
        {QVariant(), false},
        {QVariant(false), false},
        {QVariant(QStringLiteral("Ja")), false},
        {QVariant(true), true},
    };
    for (const auto& [wert, web] : faelle) EXPECT_EQ(ist_webansicht_eingestellt(wert), web) << wert.toString().toStdString();

    zeige_gas_pruefbericht(QStringLiteral("Anzahl Letztverbraucher fehlt"), QStringLiteral("Prüfbericht Netz"));
    CGBrowserDiag* bericht = nullptr;
    // The call returns no pointer to its window, so the test looks for it among the top-level
    // widgets of the application.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<CGBrowserDiag*>(w)) bericht = d;
    ASSERT_NE(bericht, nullptr);
    ASSERT_NE(bericht->gib_browser(), nullptr);
    // No web page in the browser means that the report is shown in the text view.
    EXPECT_EQ(bericht->gib_browser()->gib_webseite(), nullptr);
    // The window has no owner in this test; left open it would be found by a later search through
    // the top-level widgets.
    delete bericht;
}

TEST_F(GasNetzformular, TexteUndBildschirmfoto)
{
    // An older net (general page only) and a G 410 (A) net with the
    // inventory and installations pages.
    auto alt = gas_testnetz(3, 2010);
    CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
    form.setze_netz(alt.get(), true);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&form));
    auto netz = gas_testnetz(3, 2015);
    CGasNetzErfassungWidget neu(nullptr, CQString("CNetzfenster"));
    neu.setze_netz(netz.get(), true);
    // A fixed size keeps the screenshots comparable between runs and gives the pages room for
    // their tables.
    neu.resize(1000, 700);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&neu));
    orvesta::test::speichere_gas_bild(&neu, "netzerfassungwidget.png");
    // The picture contains just the page in front, so the installations page is brought forward
    // before the second one is taken.
    neu.kopf.ftabWidget->setCurrentWidget(neu.gib_anlagen_seite());
    orvesta::test::speichere_gas_bild(&neu, "netzerfassungwidget_anlagen.png");
}

TEST_F(GasNetzformular, RegistrierteFabrikBautDasFormular)
{
    registriere_gas_netz_und_odorierungsformulare();
    ASSERT_TRUE(gib_gas_netzformular());
    ASSERT_TRUE(gib_gas_odorierungformular());
    auto netz = gas_testnetz(3, 2015);
    // The area is the parent handed to the factory. The form is deleted by hand at the end, while
    // the area and the net still exist.
    QMdiArea bereich;
    CGasFormular* form = gib_gas_netzformular()(&bereich, netz.get(), true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->gib_netz(), netz.get());
    EXPECT_EQ(form->gib_formularart(), EGasFormularArt::netz);
    EXPECT_EQ(form->gib_widget()->objectName(), "CNetzfenster");
    delete form->gib_widget();
}

// ---- lock and save through the gas database on SQLite

class GasNetzformularDb : public ::testing::Test {
protected:
    // Stores one net as user anna, so that the tests start with a row that is in the database and
    // not locked. The database calls return an error text, and an empty one means success.
    void SetUp() override
    {
        ASSERT_TRUE(fdb.ist_verbunden());
        fanwender = gib_anwender();
        setze_anwender(CQString("anna"));
        fnetz = std::make_unique<CGasNetz>(CGasSchluessel(3, CQString("9870001"), CQString("N-17"), 2015));
        fnetz->setze_ersteller(CQString("anna"));
        fnetz->setze_aktuellanwender(CQString("anna"));
        // A fixed time in the past: the stamp set by a later lock is sure to differ from it.
        fnetz->setze_aktuelldatum(CZeitVDN(2, 1, 2024, 9, 0, 0, 0));
        fnetz->setze_netzname(CQString("Nord"));
        ASSERT_EQ(db().create_in_db(*fnetz), "");
        ASSERT_EQ(db().save_in_db(*fnetz, true), "");
        // Marks the object as not read, so that the form has to fetch the row itself.
        fnetz->setze_komplett_eingelesen(false);
    }
    void TearDown() override { setze_anwender(fanwender); }

    CGasDataBase& db() { return *gib_gas_datenbank(); }
    // Asks the database, not the object in memory, who holds the lock; an empty text means nobody.
    QString gesperrt_von() { return db().ist_netz_gelockt(fnetz->gib_id()); }
    // Reads the row into a fresh object found by key and id. Comparing with this one proves what
    // was stored, whereas fnetz would also show changes that were not saved.
    CGasNetz gelesen()
    {
        CGasNetz netz(fnetz->gib_schluessel());
        netz.setze_id(fnetz->gib_id());
        EXPECT_EQ(db().read_from_db(netz), "");
        return netz;
    }

    // fnetz is declared last and therefore destroyed first, while the database and the table
    // description are still there.
    CGasFormularUmgebung fumgebung;
    CGasSqliteDb fdb;
    CBoxAntworten fboxen;
    CQString fanwender;
    std::unique_ptr<CGasNetz> fnetz;
};

TEST_F(GasNetzformularDb, GespeichertesNetzOeffnetSchreibgeschuetzt)
{
    CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
    form.setze_netz(fnetz.get(), false);
    EXPECT_TRUE(fnetz->ist_geladen());
    EXPECT_TRUE(fnetz->ist_schreibgeschuetzt());
    QCheckBox* haken = form.gib_speichercheck()->fschreiberCheck;
    EXPECT_FALSE(haken->isChecked());
    EXPECT_TRUE(haken->isEnabled());
    // A field counts as closed when it is disabled or read-only; the test accepts both ways, here
    // and for the field below.
    EXPECT_FALSE(form.kopf.fnameEdit->isEnabled() && !form.kopf.fnameEdit->isReadOnly());
    EXPECT_FALSE(form.gib_allg_seite()->fAnzahlLVEdit->isEnabled() &&
                 !form.gib_allg_seite()->fAnzahlLVEdit->isReadOnly());
    EXPECT_TRUE(form.kopf.fpruefButton->isEnabled());
    EXPECT_TRUE(form.kopf.fberichtButton->isEnabled());
    EXPECT_TRUE(form.kopf.exstatusBox->isEnabled());
    EXPECT_EQ(gesperrt_von(), "");
    // Closing a read-only form writes nothing.
    const CZeitVDN vorher = gelesen().gib_aktuelldatum();
    form.close();
    EXPECT_EQ(gelesen().gib_aktuelldatum().gib_qdatetime(), vorher.gib_qdatetime());
}

TEST_F(GasNetzformularDb, SperrenSpeichernFreigeben)
{
    // Created with new because closing the form also deletes it, so a local variable is no use
    // once close has run at the end.
    auto* form = new CGasNetzErfassungWidget(nullptr, CQString("CNetzfenster"));
    form->setze_netz(fnetz.get(), false);
    const QString alte_zeit = form->kopf.fmodDatum->text();
    QCheckBox* haken = form->gib_speichercheck()->fschreiberCheck;
    // Ticking the box takes the lock in the database and, if that works, lifts the write
    // protection of the net. The checks below look at both sides and at the box, since the three
    // must agree.
    haken->setChecked(true);
    EXPECT_FALSE(fnetz->ist_schreibgeschuetzt());
    EXPECT_EQ(gesperrt_von(), "anna");
    EXPECT_TRUE(haken->isChecked());
    // The labels follow the user and time that the lock stamped.
    EXPECT_EQ(form->kopf.fmodDatum->text(), gib_gas_zeittext(fnetz->gib_aktuelldatum()));
    EXPECT_NE(form->kopf.fmodDatum->text(), alte_zeit);

    form->gib_allg_seite()->fAnzahlLVEdit->setText(QStringLiteral("321"));
    // The quotes in the remark would break an SQL statement put together without escaping; the
    // text must come back unchanged.
    form->gib_bemerkungseditor()->setPlainText(QStringLiteral("Bemerkung 'x'"));
    form->gib_speichercheck()->fstoreButton->click();
    EXPECT_EQ(gesperrt_von(), "anna") << "the save button keeps the lock";
    EXPECT_TRUE(haken->isChecked());
    EXPECT_EQ(gelesen().gib_int(e_gn_i_anzahl_lv), 321);
    EXPECT_EQ(gelesen().gib_kommentar(), "Bemerkung 'x'");

    // Taking the tick away gives the lock back and protects the net again, while the form stays
    // open.
    haken->setChecked(false);
    EXPECT_TRUE(fnetz->ist_schreibgeschuetzt());
    EXPECT_EQ(gesperrt_von(), "");
    EXPECT_EQ(form->kopf.fletzterAnwender->text(), "anna");

    // Closing a writable form saves and releases.
    haken->setChecked(true);
    ASSERT_EQ(gesperrt_von(), "anna");
    form->gib_allg_seite()->fAnzahlLVEdit->setText(QStringLiteral("17"));
    // Nothing was saved by button since 17 was entered, so the 17 read back below comes from the
    // save on closing.
    form->close();
    EXPECT_EQ(gesperrt_von(), "");
    EXPECT_EQ(gelesen().gib_int(e_gn_i_anzahl_lv), 17);
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('|').toStdString();
}

TEST_F(GasNetzformularDb, FremdeSperreWirdGemeldet)
{
    // bruno holds the row.
    setze_anwender(CQString("bruno"));
    // A second object for the same row plays the part of another workstation. It is read first,
    // then locked under the name bruno; the user is switched back before the form opens.
    CGasNetz fremd(fnetz->gib_schluessel());
    fremd.setze_id(fnetz->gib_id());
    ASSERT_EQ(db().read_from_db(fremd), "");
    bool gelockt = false, geaendert = false;
    ASSERT_EQ(db().lock_in_db(fremd, gelockt, geaendert), "");
    setze_anwender(CQString("anna"));

    CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
    form.setze_netz(fnetz.get(), false);
    // The lock is refused, so the form has to undo the tick by itself and leave the net protected.
    // The lock of bruno must survive the attempt.
    form.gib_speichercheck()->fschreiberCheck->setChecked(true);
    EXPECT_TRUE(fnetz->ist_schreibgeschuetzt());
    EXPECT_FALSE(form.gib_speichercheck()->fschreiberCheck->isChecked());
    ASSERT_FALSE(fboxen.texte().isEmpty());
    EXPECT_EQ(fboxen.texte().first(), "Dieses Netz ist gerade in Bearbeitung von 'bruno' !");
    EXPECT_EQ(tabs(form).count(QStringLiteral("Bemerkungen")), 1);
    EXPECT_EQ(gesperrt_von(), "bruno");
}

TEST_F(GasNetzformularDb, GeaendertesNetzWirdNeuGelesenUndGemeldet)
{
    // The form reads the net before bruno changes it, so it holds the change time of 2024 while
    // the row later carries one of 2025.
    CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
    form.setze_netz(fnetz.get(), false);
    // Meanwhile bruno changes the stored net and gives it back.
    setze_anwender(CQString("bruno"));
    CGasNetz fremd(fnetz->gib_schluessel());
    fremd.setze_id(fnetz->gib_id());
    // This object is not read from the database. It takes over id and change time from the net in
    // the form, so it starts from the same state of the row.
    fremd.setze_aktuelldatum(fnetz->gib_aktuelldatum());
    bool gelockt = false, geaendert = false;
    ASSERT_EQ(db().lock_in_db(fremd, gelockt, geaendert), "");
    fremd.setze_netzname(CQString("von Bruno"));
    fremd.setze_aktuellanwender(CQString("bruno"));
    fremd.setze_aktuelldatum(CZeitVDN(3, 3, 2025, 10, 0, 0, 0));
    // Saving with true also gives the lock back, so what stops anna below is the changed time and
    // not a lock still held.
    ASSERT_EQ(db().save_in_db(fremd, true), "");
    setze_anwender(CQString("anna"));

    // The form notices the newer row, reads it again and reports the change instead of making it
    // writable. The user sees the new values first and can then tick the box once more.
    form.gib_speichercheck()->fschreiberCheck->setChecked(true);
    EXPECT_TRUE(fnetz->ist_schreibgeschuetzt());
    ASSERT_EQ(fboxen.texte().size(), 1) << fboxen.texte().join('|').toStdString();
    EXPECT_EQ(fboxen.texte().first(), "Dieses Netz ist modifiziert worden von 'bruno' !");
    // The form shows the stored net.
    EXPECT_EQ(form.kopf.fnameEdit->text(), "von Bruno");
    EXPECT_EQ(gesperrt_von(), "");
}

TEST_F(GasNetzformularDb, OhneSchreibrechtKeineSperreUndKeinSpeichern)
{
    // The right is taken away before the display, so the form disables the box at once.
    fnetz->setze_netz_schreibrecht(false);
    CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
    form.setze_netz(fnetz.get(), false);
    QCheckBox* haken = form.gib_speichercheck()->fschreiberCheck;
    EXPECT_FALSE(haken->isEnabled());
    // Even when the box is ticked by code, no lock is taken.
    haken->setChecked(true);
    EXPECT_TRUE(fnetz->ist_schreibgeschuetzt());
    EXPECT_EQ(gesperrt_von(), "");
    // A save asked for directly is refused.
    fnetz->setze_netzname(CQString("Fremd"));
    // The new name exists just in memory: the refused save returns false, and the row must still
    // say "Nord".
    EXPECT_FALSE(form.speichere_netz(false));
    EXPECT_EQ(gelesen().gib_netzname(), "Nord");
    ASSERT_FALSE(fboxen.texte().isEmpty());
    EXPECT_TRUE(fboxen.texte().last().startsWith("Fehler beim Sichern von Netz "));
}

TEST_F(GasNetzformularDb, FehlgeschlagenesSpeichernHaeltDasFormularEinmalOffen)
{
    auto* form = new CGasNetzErfassungWidget(nullptr, CQString("CNetzfenster"));
    // Becomes null when the form is deleted, so the test can ask whether it still exists without
    // touching freed memory.
    QPointer<CGasNetzErfassungWidget> offen(form);
    form->setze_netz(fnetz.get(), false);
    form->gib_speichercheck()->fschreiberCheck->setChecked(true);
    ASSERT_FALSE(fnetz->ist_schreibgeschuetzt());
    form->show();
    // The right is gone meanwhile: the save on closing is refused.
    fnetz->setze_netz_schreibrecht(false);
    // close returns false when the form rejects the close event. The user thus gets a chance to
    // see the message before the input is lost.
    EXPECT_FALSE(form->close());
    QApplication::processEvents();
    ASSERT_FALSE(offen.isNull());
    EXPECT_FALSE(fboxen.texte().isEmpty());
    // The second close goes through: the message was shown.
    EXPECT_TRUE(form->close());
    QApplication::processEvents();
    // processEvents does not carry out deferred deletions outside an event loop, so they are sent
    // explicitly before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(offen.isNull());
}

TEST_F(GasNetzformularDb, DruckstufeErstBeimSpeichern)
{
    CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
    form.setze_netz(fnetz.get(), false);
    form.gib_speichercheck()->fschreiberCheck->setChecked(true);
    // Choosing stage 4 changes neither the key nor the tabs yet. The house connections page, which
    // a stage 4 net does not have, is therefore still there until the save.
    form.cDruckAuswahl->setze_text(CQString("4"));
    EXPECT_EQ(fnetz->gib_schluessel().gib_druckstufe(), 3);
    EXPECT_EQ(tabs(form).count(QStringLiteral("Hausanschlüsse")), 1);
    // The save takes the chosen stage into the key, from 3 to 4, and with true gives the lock
    // back. That is why the box is ticked again below before the next change.
    ASSERT_TRUE(form.speichere_netz(true));
    EXPECT_EQ(fnetz->gib_schluessel().gib_druckstufe(), 4);
    // An empty field never wipes the stage out of the key.
    form.gib_speichercheck()->fschreiberCheck->setChecked(true);
    // An empty selection is not taken as stage 0: after the save the key keeps the 4 from before.
    form.cDruckAuswahl->leere_auswahl();
    ASSERT_TRUE(form.speichere_netz(true));
    EXPECT_EQ(fnetz->gib_schluessel().gib_druckstufe(), 4);
}

TEST_F(GasNetzformularDb, NeueDruckstufeKommtInDenIndexDerSammlung)
{
    // fnetz is not part of the collection, so a second net with the same key is made there. With
    // the id and change time of fnetz it stands for the same row and can be locked and saved.
    CGasNetz* netz = CGasNetze::neuesNetz(fnetz->gib_schluessel());
    netz->setze_id(fnetz->gib_id());
    netz->setze_aktuelldatum(fnetz->gib_aktuelldatum());
    {
        CGasNetzErfassungWidget form(nullptr, CQString("CNetzfenster"));
        form.setze_netz(netz, false);
        form.gib_speichercheck()->fschreiberCheck->setChecked(true);
        form.cDruckAuswahl->setze_text(CQString("4"));
        ASSERT_TRUE(form.speichere_netz(true));
        // A copy of the old key with stage 4. The collection finds nets by key, so the save has to
        // move the entry: the new key must lead to the same object and the old one to nothing.
        CGasSchluessel neu = fnetz->gib_schluessel();
        neu.setze_druckstufe(4);
        EXPECT_EQ(CGasNetze::gib_netz(neu), netz);
        EXPECT_EQ(CGasNetze::gib_netz(fnetz->gib_schluessel()), nullptr);
    }
    // Called after the block, when the form that shows the net no longer exists.
    CGasNetze::loesche_alle();
}

}  // namespace
