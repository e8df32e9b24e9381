// The district-heating evaluation window opened through the module's hook,
// the method switch with its carry-over, a refresh computed on the worker
// thread, the two wizards and the job runs of stored configurations.

#include "fernwaerme/evaluations/cfwauswertnetz.h"
#include "fernwaerme/evaluations/cfwauswertstoeliste.h"
#include "fernwaerme/evaluations/cfwauswertungcontrol.h"
#include "fernwaerme/evaluations/cfwauswertungeinstellungen.h"
#include "fernwaerme/evaluations/cfwautoauswertwiz.h"
#include "fernwaerme/evaluations/cfwawinterface.h"
#include "fernwaerme/evaluations/cfwwiz.h"
#include "fernwaerme/evaluations/fw_auswertungen_registrierung.h"
#include "fernwaerme/fw_formular_dienste.h"

#include "tests/evaluations/kundenversion_testhilfe.h"
#include "tests/fernwaerme/evaluations/fw_auswertung_testhilfen.h"
#include "tests/support/formpruefung.h"
#include "tests/support/logmitschnitt.h"

#include "evaluations/auto/cautoauswertlauf.h"
#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/cbasisawinterface.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/ctable.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace orvesta::test;

namespace {

// One area serves all tests and is created on first use. It lives until the process ends, so a
// test has to close its windows itself. It is shown and has a size because the tests click
// buttons, check visibility and save pictures.
QMdiArea* gib_test_mdi()
{
    static QMdiArea* mdi = [] {
        auto* m = new QMdiArea();
        m->resize(1100, 800);
        m->show();
        return m;
    }();
    return mdi;
}

// Fixture that opens the window through the registered start hook. It changes global state, namely
// the setting, the interface and the window area, and puts it back afterwards, so that no test
// sees what another left behind.
class FWFenster : public FWAuswertungTest {
protected:
    void SetUp() override
    {
        FWAuswertungTest::SetUp();
        baue_bestand();
        faufbau_vorher = einstellung_ist_ja("/Orvesta/AutomatischerAufbauAuswertungen");
        // With the automatic build-up off, the tests decide themselves when a computation starts.
        setze_einstellung_wert("/Orvesta/AutomatischerAufbauAuswertungen", false);
        // The old interface has to be remembered before aktiviere_fw_interface replaces it.
        falter = gib_aw_interface();
        setze_mdi_bereich(gib_test_mdi());
        registriere_fernwaerme_auswertungen();
        aktiviere_fw_interface();
    }
    void TearDown() override
    {
        // The evaluation objects hang on this parent and go first, while the window area and the
        // interface are still set.
        delete feltern;
        feltern = nullptr;
        gib_test_mdi()->closeAllSubWindows();
        // Closed windows may be waiting for a deferred delete, and no event loop runs here to
        // carry it out. They have to be gone before the area is unset and the interface is
        // switched back.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setze_mdi_bereich(nullptr);
        setze_aw_interface(falter);
        setze_einstellung_wert("/Orvesta/AutomatischerAufbauAuswertungen", faufbau_vorher);
        FWAuswertungTest::TearDown();
    }
    // Runs the start hook and returns the dispatcher, or null if the hook is not set, the start
    // was refused or the object has another type. The parent is created anew and remembered for
    // TearDown, so a test calls this once.
    CFWAuswertungen* oeffne()
    {
        feltern = new QObject();
        const FFWAuswertungen& start = gib_fw_auswertungsstart();
        if (!start) return nullptr;
        const SFWAuswertungStart ergebnis = start(feltern);
        if (!ergebnis.gestartet) return nullptr;
        return qobject_cast<CFWAuswertungen*>(ergebnis.objekt);
    }
    // The control keeps its worker in fthread and resets it to null when the run has ended.
    // Waiting this way keeps the event loop going, which a plain sleep would block. It returns
    // false after 20 seconds, and true at once if nothing is running.
    static bool warte(CBasisAuswertungControl* c)
    {
        return QTest::qWaitFor([c] { return c->fthread == nullptr; }, 20000);
    }

    // As a member, the customer version holds from before SetUp until after TearDown.
    KundenversionFuerTest fversion{11};
    QObject* feltern = nullptr;
    bool faufbau_vorher = false;
    CBasisAWInterface* falter = nullptr;
};

QString zelle(CTable* t, int r, int s)
{
    // A table returns null for a cell that was never filled, which is read as empty text here.
    QTableWidgetItem* item = t->item(r, s);
    return item ? item->text() : QString();
}

TEST_F(FWFenster, NetzauswertungZuerstDannWechselMitUebernahme)
{
    EXPECT_EQ(gib_aw_interface(), gib_fw_interface_instanz());
    CFWAuswertungen* rahmen = oeffne();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->objectName(), QStringLiteral("CFWAuswertungen"));
    auto* c = qobject_cast<CBasisAuswertungControl*>(rahmen->gib_steuerung());
    ASSERT_NE(qobject_cast<CFWAuswertungControl*>(c), nullptr);
    EXPECT_EQ(rahmen->aktuelle_auswertung, 0);
    auto* netz = dynamic_cast<CFWAuswertNetz*>(c->gib_auswertung());
    ASSERT_NE(netz, nullptr);
    EXPECT_EQ(netz->gib_jahr(), 2021);

    CBasisAuswertungPresentation* fenster = c->fpresentation.data();
    ASSERT_NE(fenster, nullptr);
    CComboBox* methoden = fenster->gib_auswertungscombo();
    ASSERT_NE(methoden, nullptr);
    // The position in the combo box is the method number that auswertung_slot takes: 0 for the
    // networks, 1 for the fault list.
    ASSERT_EQ(methoden->count(), 2);
    EXPECT_EQ(methoden->itemText(0), QStringLiteral("Netz"));
    EXPECT_EQ(methoden->itemText(1), QStringLiteral("Störungsliste"));
    auto* seite = fenster->findChild<CFWAuswertungEinstellungen*>(QStringLiteral("CFWAuswertungEinstellungen"));
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->fevuLabel->text(), QStringLiteral("NB"));
    EXPECT_EQ(seite->fevuLabel->toolTip(), QStringLiteral("Netzbetreiber"));
    ASSERT_NE(seite->fspgLabel, nullptr);
    EXPECT_FALSE(seite->fspgLabel->isVisible());

    // A refresh computes on the worker thread.
    netz->setze_netzbetreiber(CQString("Alle"));
    // The second part of each entry says whether the column is shown, here the network name alone.
    // The active columns have to be rebuilt afterwards, before the click starts the run.
    for (auto& e : netz->ergall) e.second = e.first == e_fn_s_netzname;
    netz->baue_aktive_varianten();
    ASSERT_NE(fenster->frefreshButton, nullptr);
    QTest::mouseClick(fenster->frefreshButton, Qt::LeftButton);
    // The table is filled only after the worker has ended, so reading it earlier would show the
    // old state.
    ASSERT_TRUE(warte(c));
    CTable* tabelle = fenster->gib_tabelle();
    ASSERT_NE(tabelle, nullptr);
    // The rows come in descending order, so network 002 is at the top. Column 0 is the key, and
    // column 1 the single chosen column.
    ASSERT_GE(tabelle->rowCount(), 2);
    EXPECT_EQ(zelle(tabelle, 0, 0), QStringLiteral("002"));
    EXPECT_EQ(zelle(tabelle, 0, 1), QStringLiteral("Sued"));

    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(fenster))
        << abgeschnittene_texte(fenster).join(QLatin1Char('\n')).toStdString();
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/fernwaerme");
    // mkpath creates missing parent folders too and succeeds if the folder is already there.
    QDir().mkpath(ablage);
    QWidget* bild = fenster->window() ? fenster->window() : fenster;
    EXPECT_TRUE(bild->grab().save(ablage + QStringLiteral("/auswertung_netz.png")));

    // Year, operator and template go to the fault list and back.
    netz->setze_jahr(2020);
    netz->setze_netzbetreiber(CQString("7"));
    Zeilenschluessel ohne_jahr;
    // Year 0 in the template asks for one row per year, while operator 7 stays fixed. The template
    // is stored so that the switch can pass it on; in the fault list it shows up as chosen
    // variation 2.
    ohne_jahr.jahr = 0;
    ohne_jahr.netzbetreiber = CQString("7");
    netz->speichere_schluesselvorlage(ohne_jahr);
    rahmen->auswertung_slot(1);
    auto* liste = dynamic_cast<CFWAuswertStoeliste*>(c->gib_auswertung());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->gib_jahr(), 2020);
    EXPECT_EQ(liste->auswerteevu, QStringLiteral("7"));
    for (int v = 0; v < liste->num_of_variation; ++v) {
        if (liste->gib_variationskennung(v) == 2) {
            EXPECT_TRUE(liste->ist_variation_gewaehlt(v));
        }
    }
    // The shown one again, and -1, change nothing.
    rahmen->auswertung_slot(1);
    rahmen->auswertung_slot(-1);
    EXPECT_EQ(c->gib_auswertung(), liste);
    // Going back returns the same network object as before, not a new one, so pointers to it stay
    // valid across a switch.
    rahmen->auswertung_slot(0);
    EXPECT_EQ(c->gib_auswertung(), netz);
    EXPECT_EQ(netz->gib_jahr(), 2020);
}

TEST_F(FWFenster, SchliessenWaehrendDerRechnung)
{
    CFWAuswertungen* rahmen = oeffne();
    ASSERT_NE(rahmen, nullptr);
    auto* c = qobject_cast<CBasisAuswertungControl*>(rahmen->gib_steuerung());
    ASSERT_NE(c, nullptr);
    rahmen->auswertung_slot(1);
    // The run is started and deliberately not waited for, so that the deletion below can meet a
    // worker still computing. The test passes if closing neither crashes nor hangs, which is why
    // it ends without a check of values.
    c->starte_auswertung(0);
    // The dispatcher goes with its parent while its control may compute.
    delete feltern;
    feltern = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SUCCEED();
}

TEST_F(FWFenster, UngueltigeMethodeWarntUndAendertNichts)
{
    CFWAuswertungen* rahmen = oeffne();
    ASSERT_NE(rahmen, nullptr);
    auto* c = qobject_cast<CBasisAuswertungControl*>(rahmen->gib_steuerung());
    CBasisAuswertungen* vorher = c->gib_auswertung();
    QString text;
    // The message box blocks auswertung_slot until it is closed. The timer is therefore set up
    // first: it fires inside the box's own event loop, keeps the text and accepts the box.
    QTimer::singleShot(0, [&text] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                text = box->text();
                box->accept();
            }
    });
    // Only 0 and 1 are methods, so 2 is the first number out of range. The shown evaluation and
    // the current number both have to stay as they were.
    rahmen->auswertung_slot(2);
    EXPECT_EQ(text, QStringLiteral("'?aw?' ist keine gültige Auswertungs-Methode!"));
    EXPECT_EQ(c->gib_auswertung(), vorher);
    EXPECT_EQ(rahmen->aktuelle_auswertung, 0);
}

TEST_F(FWFenster, SteuerungOhneHauptfensterUndStartOhneRechnung)
{
    setze_mdi_bereich(nullptr);
    // Without a window area the control is built all the same, but it has no presentation. Callers
    // have to reckon with null here.
    CFWAuswertungControl ohne(nullptr, CQString("CFWAuswertungControl"), false);
    EXPECT_EQ(ohne.gib_presentation(), nullptr);
    setze_mdi_bereich(gib_test_mdi());

    CFWAuswertNetz netze(nullptr, CQString());
    CFWAuswertungControl c(nullptr, CQString("CFWAuswertungControl"), false);
    netze.setze_steuerung(&c);
    c.setze_auswertung(&netze, 0);
    // This start computes nothing: no worker is created and there are no rows.
    c.Starten(1);
    EXPECT_EQ(c.fthread, nullptr);
    EXPECT_EQ(netze.num_of_rows, 0);
    // The control is declared later and so destroyed first. Without this line the evaluation would
    // still point to it during its own destruction.
    netze.setze_steuerung(nullptr);
}

TEST_F(FWFenster, KopierassistentNurMitGueltigerArt)
{
    CLogMitschnitt log;
    // The numbers lie on both sides of the permitted range 200 to 299, with 300 as the first one
    // above it. The constructor cannot return a failure, so ist_bereit has to be asked before the
    // wizard is used.
    for (int art : {150, 300}) {
        CFWWiz wiz(nullptr, CQString("CFWWiz"), 1, Qt::WindowFlags(), art);
        EXPECT_FALSE(wiz.ist_bereit()) << art;
    }
    EXPECT_TRUE(log.zeilen.join('\n').contains(
        QStringLiteral("CFWWiz: ungültige Art-Kennziffer (150)! Zulässig (200 - 299)")));

    const FFWWiz& fabrik = gib_fw_wiz();
    ASSERT_TRUE(fabrik);
    // The factory gives the wizard away without a parent, so the test owns it.
    std::unique_ptr<CCMeldungWiz> wiz(fabrik(nullptr, 203));
    auto* fw = dynamic_cast<CFWWiz*>(wiz.get());
    ASSERT_NE(fw, nullptr);
    EXPECT_TRUE(fw->ist_bereit());
    // A child widget counts as visible only when its window is shown, so this has to come before
    // the visibility checks.
    fw->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(fw->windowTitle(), QStringLiteral("Fernwärme-Netzdaten Kopieren"));
    EXPECT_EQ(fw->buttonText(QWizard::FinishButton), QStringLiteral("Kopieren"));
    // The wizard starts with the current calendar year and not with the latest year of the stock,
    // unlike the evaluations.
    EXPECT_EQ(fw->gib_jahr(), QDate::currentDate().year());
    auto* spinn = fw->findChild<QSpinBox*>(QStringLiteral("fjahrSpinn"));
    auto* jahre = fw->findChild<QWidget*>(QStringLiteral("fjahrCombo"));
    auto* betreiber = fw->findChild<QWidget*>(QStringLiteral("fEVUCombo"));
    ASSERT_TRUE(spinn && jahre && betreiber);
    // For this kind the year comes from the spin box. The two combo boxes exist but are hidden,
    // and gib_jahr follows the spin box.
    EXPECT_TRUE(spinn->isVisible());
    EXPECT_FALSE(jahre->isVisible());
    EXPECT_FALSE(betreiber->isVisible());
    spinn->setValue(2030);
    EXPECT_EQ(fw->gib_jahr(), 2030);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(fw))
        << abgeschnittene_texte(fw).join(QLatin1Char('\n')).toStdString();
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/fernwaerme");
    QDir().mkpath(ablage);
    EXPECT_TRUE(fw->grab().save(ablage + QStringLiteral("/netze_vorjahr.png")));
}

TEST_F(FWFenster, KopierassistentOhneNetzeWarnt)
{
    // SetUp has already built the stock, so it is emptied again here.
    leere();
    QString text;
    // The box opens inside the wizard's constructor, so the timer has to be set before the wizard
    // is created. The number 203 is valid, so the refusal comes from the missing networks alone.
    QTimer::singleShot(0, [&text] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                text = box->text();
                box->accept();
            }
    });
    CFWWiz wiz(nullptr, CQString("CFWWiz"), 1, Qt::WindowFlags(), 203);
    EXPECT_FALSE(wiz.ist_bereit());
    EXPECT_EQ(text, QStringLiteral("Es sind keine Berichtjahre vorhanden"));
}

TEST_F(FWFenster, AutoAssistentBetreiberUndPruefung)
{
    const CQString zuletzt = gib_sv_fernwaerme_evu_zuletzt_verwendet().gib_qwert();
    // The operator used last decides the preselection: "7" is found at index 1 of the combo box
    // below.
    gib_sv_fernwaerme_evu_zuletzt_verwendet().setze_qwert(CQString("7"));
    {
        const FFWAutoAuswertWiz& fabrik = gib_fw_autoauswertwiz();
        ASSERT_TRUE(fabrik);
        std::unique_ptr<CBasisAutoAuswertWiz> wiz(fabrik(nullptr));
        ASSERT_NE(wiz, nullptr);
        EXPECT_EQ(wiz->objectName(), QStringLiteral("CFWAutoAuswertWiz"));
        EXPECT_EQ(wiz->gib_gewaehltes_jahr(), 2021);
        QStringList eintraege;
        for (int i = 0; i < wiz->fEVUCombo->count(); ++i) eintraege << wiz->fEVUCombo->itemText(i);
        // Operator texts ordered as texts: 12 before 7.
        ASSERT_EQ(eintraege.size(), 3);
        EXPECT_TRUE(eintraege[0].startsWith(QStringLiteral("12 ")));
        EXPECT_TRUE(eintraege[1].startsWith(QStringLiteral("7 ")));
        EXPECT_EQ(eintraege[2], QStringLiteral("Alle"));
        // This list runs parallel to the combo box and holds the bare operator numbers, while the
        // entries show further text behind the number. Both have to keep the same order.
        EXPECT_EQ(wiz->fnetzbetreiber_nummern, (QStringList{QStringLiteral("12"), QStringLiteral("7"),
                                                             QStringLiteral("Alle")}));
        EXPECT_EQ(wiz->fEVUCombo->currentIndex(), 1);

        // F-2 of 2021 failed its check.
        wiz->pruefe_datenbasis();
        EXPECT_FALSE(wiz->fpruefung_ok);
        EXPECT_FALSE(wiz->fstoerungen_geprueft);
        EXPECT_EQ(wiz->fpruef_text,
                  QStringLiteral("Im Jahr 2021 ist mindestens eine Störung fehlerhaft!\n"
                                 "Auswertung ist nur zulässig, wenn alle Störungen korrekt sind!"));
    }
    {
        // This version replaces the fixture's 11 until the block ends. "Alle" is then preselected
        // although "7" is still stored as the operator used last.
        KundenversionFuerTest kunde{79};
        CFWAutoAuswertWiz wiz(nullptr, CQString("CFWAutoAuswertWiz"), true);
        EXPECT_EQ(wiz.fEVUCombo->currentText(), QStringLiteral("Alle"));
    }
    gib_sv_fernwaerme_evu_zuletzt_verwendet().setze_qwert(zuletzt);
}

TEST_F(FWFenster, AutoAssistentJahrOhneFehlerUndFremdesJahr)
{
    // The failed F-2 belongs to a network of 2021: 2020 passes, and a second
    // check of the passed year does not search again.
    CFWAutoAuswertWiz wiz(nullptr, CQString("CFWAutoAuswertWiz"), true);
    wiz.fform.fjahrCombo->setze_aktuellen_text(CQString("2020"));
    // Clears the mark of an earlier check, so that the next call really searches the faults of
    // 2020.
    wiz.fstoerungen_geprueft = false;
    wiz.pruefe_datenbasis();
    EXPECT_TRUE(wiz.fpruefung_ok);
    EXPECT_TRUE(wiz.fstoerungen_geprueft);
    // F-9 is given a failed check after the year has passed. A new search would find it, so the
    // result staying true shows that the mark is used.
    fw_finde_stoerung(CQString("001"), CQString("7"), 2020, CQString("F-9"))->setze_pruefstatus(2, true);
    wiz.pruefe_datenbasis();
    EXPECT_TRUE(wiz.fpruefung_ok);

    // A year without networks offers only "Alle".
    wiz.fform.fjahrCombo->setEditable(true);
    wiz.fform.fjahrCombo->setEditText(QStringLiteral("2019"));
    wiz.fuelle_netzbetreiber();
    ASSERT_EQ(wiz.fEVUCombo->count(), 1);
    EXPECT_EQ(wiz.fEVUCombo->currentText(), QStringLiteral("Alle"));
}

TEST_F(FWFenster, UnbekannteMethodeImAuftrag)
{
    CLogMitschnitt log;
    auto* konfiguration = new CBasisAuswertKonf(5, CQString("Fuenf"), CQString("Fuenf"));
    CAutoAuswertLauf& lauf = gib_autoauswertlauf();
    CCBaseLog* vorher = lauf.faktives_log.load();
    lauf.faktives_log = reinterpret_cast<CCBaseLog*>(&lauf);
    EXPECT_FALSE(CFWAWInterface::starte_auftrag(konfiguration, 2021, CQString("Alle"), false, true, true, 3));
    lauf.faktives_log = vorher;
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("'Fuenf' (5) ist keine gültige Auswertungs-Methode!")));
    // The job did not start, so the configuration still belongs to the test. Its name and number 5
    // appear in the logged message.
    delete konfiguration;
}

TEST_F(FWFenster, AuftragOhneErgebnisExportiertNichts)
{
    CLogMitschnitt log;
    CBasisAuswertKonf* konfiguration = konf_from_string(gib_stoeliste_standardkonfiguration());
    ASSERT_NE(konfiguration, nullptr);
    // Number 1 selects the fault list, the same number as in the method combo box.
    konfiguration->setze_nummer(1);
    QWidget haupt;
    // The control is created under the main widget, which is how the test finds it below. The
    // pointer has to be cleared before the local widget goes out of scope.
    setze_hauptwidget(&haupt);
    // Without a window (its year choice would take the year) 2019, which
    // has no fault, is computed at once (mode 2): nothing to export.
    setze_mdi_bereich(nullptr);
    EXPECT_FALSE(CFWAWInterface::starte_auftrag(konfiguration, 2019, CQString("Alle"), false, false, false, 2));
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("Keine Ergebnisse !")));
    auto* c = haupt.findChild<CFWAuswertungControl*>(QStringLiteral("CFWAuswertungControl"));
    ASSERT_NE(c, nullptr);
    // The evaluation is deleted by hand here, while the control goes with its parent widget.
    delete c->gib_auswertung();
    setze_hauptwidget(nullptr);
}

TEST_F(FWFenster, GespeicherteStoerungslisteLaeuftUnbeaufsichtigt)
{
    CBasisAuswertKonf* konfiguration = konf_from_string(gib_stoeliste_standardkonfiguration());
    ASSERT_NE(konfiguration, nullptr);
    konfiguration->setze_nummer(1);
    QWidget haupt;
    setze_hauptwidget(&haupt);
    ASSERT_TRUE(CFWAWInterface::starte_auftrag(konfiguration, 2021, CQString("Alle"), false, true, true, 3));
    auto* c = haupt.findChild<CFWAuswertungControl*>(QStringLiteral("CFWAuswertungControl"));
    ASSERT_NE(c, nullptr);
    // In mode 3 the run goes to the worker, so the rows can be read only after waiting. In mode 2
    // above the result was there on return.
    ASSERT_TRUE(warte(c));
    EXPECT_TRUE(c->fautomatisch);
    auto* liste = dynamic_cast<CFWAuswertStoeliste*>(c->gib_auswertung());
    ASSERT_NE(liste, nullptr);
    // These are the four faults of 2021; F-9 belongs to 2020 and is not counted.
    EXPECT_EQ(liste->num_of_rows, 4);
    // The list keeps the very object it was started with, so the configuration has to stay alive
    // while the list uses it.
    EXPECT_EQ(liste->fkonfiguration, konfiguration);
    setze_hauptwidget(nullptr);
    delete liste;
}

}  // namespace
