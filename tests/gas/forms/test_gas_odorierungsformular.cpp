// The odorisation entry form: pages from their slots, the display of a
// record, the check display, write permission with lock and save through the
// gas database on SQLite (also against another user's lock and without the
// record's write right), text fit and a screenshot.
#include "gas/forms/codorierungerfassungwidget.h"

#include "gas/bestand/cgasnetz_hausanschluesse_widget.h"
#include "gas/db/cgasdatabase.h"
#include "gas/forms/gas_netzseiten.h"
#include "gas/model/codorierung.h"

#include "tests/gas/forms/gas_formular_testhilfen.h"
#include "tests/gas/gas_db_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using orvesta::test::CBoxAntworten;
using orvesta::test::CGasFormularUmgebung;
using orvesta::test::CGasSqliteDb;
using orvesta::test::CGasTestZugriff;

namespace {

// Drives the form through its public widgets under kopf and compares them with the record, the
// message boxes and the database. The first fixture works on records held in memory; the second
// stores one record named Ost, created by anna, and follows its lock through the form. A record is
// declared before the form that shows it, or held by the fixture, so it outlives that form. The
// page registration and the current user are global, so the tests put them back.
QStringList tabs(const COdorierungErfassungWidget& form) { return orvesta::test::gas_tabtexte(form.kopf.ftabWidget); }

CGasSchluessel odor_schluessel() { return CGasSchluessel(99, CQString("9870001"), CQString("T-3"), 2020); }

// A page of the later subsystem that records what the form tells it; its
// widget is one that has the signal pruefe_signal().
using CTestseitenWidget = CGasNetz_hausanschluesse_widget;

struct CTestseite : COdorierungSeite {
    // The widget belongs to its Qt parent. This struct never deletes it, so fwidget is valid only
    // while the parent lives.
    explicit CTestseite(QWidget* eltern) : fwidget(new CTestseitenWidget(eltern)) {}
    QWidget* gib_widget() override { return fwidget; }
    void setze_odorierung(COdorierung* o) override { fodorierung = o; }
    void setze_schreibberechtigung(bool s) override { fschreiben = s; }
    // Emits the signal from outside the widget, as if the user had asked for a check on the page.
    void melde() const { emit fwidget->pruefe_signal(); }
    CTestseitenWidget* fwidget;
    COdorierung* fodorierung = nullptr;
    bool fschreiben = false;
};

class GasOdorierungsformular : public ::testing::Test {
protected:
    CGasTestZugriff fzugriff;
    CGasFormularUmgebung fumgebung;
    CBoxAntworten fboxen;
};

TEST_F(GasOdorierungsformular, SeitenNurMitIhrenSlots)
{
    COdorierung odor(odor_schluessel());
    {
        COdorierungErfassungWidget form(nullptr, CQString());
        EXPECT_EQ(form.objectName(), "odorierungerfassungwidget");
        form.setze_odorierung(&odor, true);
        EXPECT_EQ(tabs(form), QStringList{"Bemerkungen"});
    }
    // The page object outlives the form; its widget goes with the form.
    std::unique_ptr<CTestseite> halter;
    CTestseite* seite = nullptr;
    // The form gets a plain pointer while halter keeps the ownership. The lambda holds references
    // to both locals, so the registration must not outlast this test.
    registriere_odorierungseite(EOdorierungSeite::odorierung, [&](QWidget* eltern, const char*) {
        halter = std::make_unique<CTestseite>(eltern);
        seite = halter.get();
        return seite;
    });
    {
        COdorierungErfassungWidget form(nullptr, CQString());
        form.setze_odorierung(&odor, true);
        EXPECT_EQ(tabs(form), (QStringList{"Odorierung", "Bemerkungen"}));
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->fodorierung, &odor);
        EXPECT_TRUE(seite->fschreiben) << "a new record is writable";
        // The page's report runs the check.
        odor.gib_plausi_ergebnisse().clear();
        seite->melde();
        // count(1) asks only whether class 1 has a result, not whether it passed.
        EXPECT_EQ(odor.gib_plausi_ergebnisse().count(1), 1u);
        // Showing the same record again must rebuild the tabs, not append a second remarks tab.
        form.setze_odorierung(&odor, true);
        EXPECT_EQ(tabs(form).count(QStringLiteral("Bemerkungen")), 1);
    }
    // An empty function takes the page out again; otherwise later forms would call a lambda whose
    // captured locals are gone.
    registriere_odorierungseite(EOdorierungSeite::odorierung, {});
}

TEST_F(GasOdorierungsformular, AnzeigeUndName)
{
    COdorierung odor(odor_schluessel());
    odor.setze_id(12);
    odor.setze_string(e_gno_s_netzname, CQString("Teilnetz Ost"));
    odor.setze_string(e_gno_s_ersteller, CQString("anna"));
    odor.setze_kommentar(CQString("Notiz"));
    COdorierungErfassungWidget form(nullptr, CQString());
    // Without a record the report button is off, while the check button is already usable.
    EXPECT_FALSE(form.kopf.fberichtButton->isEnabled());
    EXPECT_TRUE(form.kopf.fpruefButton->isEnabled());
    form.setze_odorierung(&odor, true);
    EXPECT_EQ(form.kopf.fnameEdit->text(), "Teilnetz Ost");
    EXPECT_EQ(form.kopf.fnummer->text(), "T-3");
    EXPECT_EQ(form.kopf.fnummerLabel->text(), "Teilnetznummer");
    EXPECT_EQ(form.kopf.fid->text(), "12");
    EXPECT_EQ(form.kopf.feAnwender->text(), "anna");
    EXPECT_EQ(form.gib_bemerkungseditor()->toPlainText(), "Notiz");
    EXPECT_TRUE(form.kopf.fschreiberCheck->isChecked());
    EXPECT_TRUE(form.kopf.fpruefLed->isHidden());
    // Editing the name reaches the record at once, without a save.
    form.kopf.fnameEdit->setText(QStringLiteral("West"));
    EXPECT_EQ(odor.gib_string(e_gno_s_netzname), "West");
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('|').toStdString();
}

TEST_F(GasOdorierungsformular, Pruefanzeige)
{
    COdorierung odor(odor_schluessel());
    COdorierungErfassungWidget form(nullptr, CQString());
    form.setze_odorierung(&odor, true);
    // Set after the record is shown, so the display changes only through zeige_pruefstatus().
    // Classes 1 and 3 failed, so class 1 is the lowest failed one and must be the current entry,
    // although it stands last in the list.
    odor.gib_plausi_ergebnisse() = {{1, false}, {2, true}, {3, false}};
    form.zeige_pruefstatus(99999999);
    CComboBox* box = form.kopf.exstatusBox;
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentText(), box->itemText(2)) << "the lowest failed class stays shown";
    // Class 0 gets no entry of its own: two results, 0 and 1, leave one line in the box.
    odor.gib_plausi_ergebnisse() = {{0, true}, {1, false}};
    form.zeige_pruefstatus(99999999);
    EXPECT_EQ(box->count(), 1);
    EXPECT_TRUE(form.kopf.fpruefLed->isHidden());
    odor.gib_plausi_ergebnisse().clear();
    form.zeige_pruefstatus(99999999);
    EXPECT_TRUE(box->isHidden());
}

TEST_F(GasOdorierungsformular, TexteUndBildschirmfoto)
{
    COdorierung odor(odor_schluessel());
    COdorierungErfassungWidget form(nullptr, CQString());
    form.setze_odorierung(&odor, true);
    // A fixed size keeps the text fit check and the picture independent of the form's default
    // size.
    form.resize(900, 500);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&form));
    orvesta::test::speichere_gas_bild(&form, "odorierungerfassungwidget.png");
}

// fodor is declared last and so is destroyed first, while the database object still exists.
class GasOdorierungsformularDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fdb.ist_verbunden());
        // The user name is global; the old one is kept here for TearDown() to restore.
        fanwender = gib_anwender();
        setze_anwender(CQString("anna"));
        fodor = std::make_unique<COdorierung>(odor_schluessel());
        fodor->setze_string(e_gno_s_ersteller, CQString("anna"));
        fodor->setze_string(e_gno_s_aktuellanwender, CQString("anna"));
        fodor->setze_zeit(e_gno_v_aktuelldatum, CZeitVDN(2, 1, 2024, 9, 0, 0, 0));
        fodor->setze_string(e_gno_s_netzname, CQString("Ost"));
        // Both calls return an error text, which is empty on success. The record is created before
        // it is saved.
        ASSERT_EQ(db().create_in_db(*fodor), "");
        ASSERT_EQ(db().save_in_db(*fodor), "");
    }
    void TearDown() override { setze_anwender(fanwender); }

    CGasDataBase& db() { return *gib_gas_datenbank(); }
    // Gives the name of the user holding the lock, or an empty text when the record is free.
    QString gesperrt_von() { return db().ist_odierung_gelockt(fodor->gib_id()); }
    QString gespeicherter_name()
    {
        // Reads into a fresh record with the same id, so the name comes from the database and not
        // from the memory of fodor.
        COdorierung o(odor_schluessel());
        o.setze_id(fodor->gib_id());
        EXPECT_EQ(db().read_from_db(o), "");
        return o.gib_string(e_gno_s_netzname);
    }

    CGasFormularUmgebung fumgebung;
    CGasSqliteDb fdb;
    CBoxAntworten fboxen;
    CQString fanwender;
    std::unique_ptr<COdorierung> fodor;
};

TEST_F(GasOdorierungsformularDb, SperrenUndSpeichern)
{
    // Created on the heap because the test ends by closing it; nothing uses the pointer after
    // close().
    auto* form = new COdorierungErfassungWidget(nullptr, CQString());
    form->setze_odorierung(fodor.get(), false);
    EXPECT_FALSE(form->kopf.fschreiberCheck->isChecked());
    // Either way of refusing input is accepted, read-only or disabled.
    EXPECT_TRUE(form->kopf.fnameEdit->isReadOnly() || !form->kopf.fnameEdit->isEnabled());
    EXPECT_TRUE(form->kopf.fberichtButton->isEnabled());

    // Ticking the box takes the database lock and lifts the record's write protection.
    form->kopf.fschreiberCheck->setChecked(true);
    EXPECT_FALSE(fodor->ist_schreibgeschuetzt());
    EXPECT_EQ(gesperrt_von(), "anna");
    // The labels show the user and time the lock stamped.
    EXPECT_EQ(form->kopf.fmodDatum->text(), gib_gas_zeittext(fodor->gib_zeit(e_gno_v_aktuelldatum)));

    form->kopf.fnameEdit->setText(QStringLiteral("Nordost"));
    // Clearing the box saves the edit and gives the lock back in one step.
    form->kopf.fschreiberCheck->setChecked(false);
    EXPECT_TRUE(fodor->ist_schreibgeschuetzt());
    EXPECT_EQ(gesperrt_von(), "");
    EXPECT_EQ(gespeicherter_name(), "Nordost");

    // The second round leaves the box ticked, so close() itself has to save and unlock.
    form->kopf.fschreiberCheck->setChecked(true);
    form->kopf.fnameEdit->setText(QStringLiteral("Zu"));
    form->close();
    EXPECT_EQ(gesperrt_von(), "");
    EXPECT_EQ(gespeicherter_name(), "Zu");
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('|').toStdString();
}

TEST_F(GasOdorierungsformularDb, FremdeSperreNenntDenInhaber)
{
    // The lock is taken in the name of the current user. The switch to bruno therefore comes
    // before lock_in_db(), and the switch back before the form opens.
    setze_anwender(CQString("bruno"));
    COdorierung fremd(odor_schluessel());
    fremd.setze_id(fodor->gib_id());
    ASSERT_EQ(db().read_from_db(fremd), "");
    bool gelockt = false, geaendert = false;
    ASSERT_EQ(db().lock_in_db(fremd, gelockt, geaendert), "");
    setze_anwender(CQString("anna"));

    COdorierungErfassungWidget form(nullptr, CQString());
    form.setze_odorierung(fodor.get(), false);
    // The attempt fails, so the box must jump back and the record must stay protected.
    form.kopf.fschreiberCheck->setChecked(true);
    EXPECT_TRUE(fodor->ist_schreibgeschuetzt());
    EXPECT_FALSE(form.kopf.fschreiberCheck->isChecked());
    ASSERT_FALSE(fboxen.texte().isEmpty());
    EXPECT_EQ(fboxen.texte().first(), "Diese Odorierung ist gerade in Bearbeitung von 'bruno' !");
    EXPECT_EQ(tabs(form), QStringList{"Bemerkungen"});
}

TEST_F(GasOdorierungsformularDb, OhneSchreibrechtKeineSperre)
{
    fodor->setze_schreibrecht(false);
    COdorierungErfassungWidget form(nullptr, CQString());
    form.setze_odorierung(fodor.get(), false);
    EXPECT_FALSE(form.kopf.fschreiberCheck->isEnabled());
    // Qt's setChecked() also works on a disabled box, which only refuses user input. The tick
    // therefore reaches the form, and it still must not take a lock.
    form.kopf.fschreiberCheck->setChecked(true);
    EXPECT_TRUE(fodor->ist_schreibgeschuetzt());
    EXPECT_EQ(gesperrt_von(), "");
}

}  // namespace
