// The sewage evaluation window opened through the module's hook, the
// method switch with its carry-over, a refresh computed on the worker
// thread, the two wizards and the unattended start of a stored
// configuration.

#include "abwasser/aw_formular_dienste.h"
#include "abwasser/evaluations/aw_auswertungen_registrierung.h"
#include "abwasser/evaluations/cawauswertnetz.h"
#include "abwasser/evaluations/cawauswertstoeliste.h"
#include "abwasser/evaluations/cawauswertungcontrol.h"
#include "abwasser/evaluations/cawauswertungeinstellungen.h"
#include "abwasser/evaluations/cawautoauswertwiz.h"
#include "abwasser/evaluations/cawwiz.h"

#include "tests/abwasser/evaluations/aw_auswertung_testhilfen.h"
#include "tests/evaluations/kundenversion_testhilfe.h"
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

#include <QAbstractButton>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace orvesta::test;

namespace {

// The area is created at the first call and shared by all tests of the fixture. It is never
// deleted, so no widget is destroyed while static objects are torn down at program end. The fixed
// size keeps the layout the same for the text check and the saved pictures.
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

// The fixture changes state that reaches beyond a single test: the window area, the registered
// interface and a stored setting. SetUp keeps the old interface and setting, and TearDown goes
// back in the order windows, registrations, records.
class AWFenster : public AWAuswertungTest {
protected:
    void SetUp() override
    {
        AWAuswertungTest::SetUp();
        baue_bestand();
        faufbau_vorher = einstellung_ist_ja("/Orvesta/AutomatischerAufbauAuswertungen");
        setze_einstellung_wert("/Orvesta/AutomatischerAufbauAuswertungen", false);
        // The old interface has to be fetched before aktiviere_aw_interface replaces it, or
        // TearDown would have nothing to put back.
        falter = gib_aw_interface();
        setze_mdi_bereich(gib_test_mdi());
        registriere_aw_auswertungen();
        aktiviere_aw_interface();
    }
    void TearDown() override
    {
        // The windows go first, while the area, the interface and the records they work with still
        // exist.
        delete feltern;
        feltern = nullptr;
        gib_test_mdi()->closeAllSubWindows();
        // Objects marked with deleteLater are destroyed only when this event is delivered. Without
        // an event loop running here they would live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setze_mdi_bereich(nullptr);
        setze_aw_interface(falter);
        setze_einstellung_wert("/Orvesta/AutomatischerAufbauAuswertungen", faufbau_vorher);
        // The base comes last because it deletes all networks and faults, which open evaluations
        // may still refer to.
        AWAuswertungTest::TearDown();
    }
    // Goes through the registered hook as the program does. The result is null when no hook is
    // set, when the start reports failure or when the object has another type. Call it once per
    // test, as feltern keeps only the latest parent for TearDown.
    CAWAuswertungen* oeffne()
    {
        feltern = new QObject();
        const FAWAuswertungen& start = gib_aw_auswertungsstart();
        if (!start) return nullptr;
        const SAWAuswertungStart ergebnis = start(feltern);
        if (!ergebnis.gestartet) return nullptr;
        return qobject_cast<CAWAuswertungen*>(ergebnis.objekt);
    }
    static bool warte(CBasisAuswertungControl* c)
    {
        // The wait keeps processing events, which the end of the worker thread needs in order to
        // reach the control. It gives up after 20 seconds, and it returns true at once if no
        // thread was started.
        return QTest::qWaitFor([c] { return c->fthread == nullptr; }, 20000);
    }

    // As a member it is in force before SetUp runs and stays so until the fixture is destroyed.
    KundenversionFuerTest fversion{11};
    QObject* feltern = nullptr;
    bool faufbau_vorher = false;
    CBasisAWInterface* falter = nullptr;
};

QString zelle(CTable* t, int r, int s)
{
    // A table cell without an item gives a null pointer, which counts here as empty text.
    QTableWidgetItem* item = t->item(r, s);
    return item ? item->text() : QString();
}

TEST_F(AWFenster, NetzauswertungZuerstDannWechselMitUebernahme)
{
    CAWAuswertungen* rahmen = oeffne();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(rahmen->ist_registriert());
    auto* c = qobject_cast<CBasisAuswertungControl*>(rahmen->gib_control());
    ASSERT_NE(qobject_cast<CAWAuswertungControl*>(c), nullptr);
    EXPECT_EQ(rahmen->aktuelle_auswertung, 0);
    auto* netz = dynamic_cast<CAWAuswertNetz*>(c->gib_auswertung());
    ASSERT_NE(netz, nullptr);
    EXPECT_EQ(netz->gib_jahr(), 2024);

    CBasisAuswertungPresentation* fenster = c->fpresentation.data();
    ASSERT_NE(fenster, nullptr);
    CComboBox* methoden = fenster->gib_auswertungscombo();
    ASSERT_NE(methoden, nullptr);
    ASSERT_EQ(methoden->count(), 2);
    // The positions in this box are the numbers that auswertung_slot takes further down: 0 for the
    // networks, 1 for the fault list.
    EXPECT_EQ(methoden->itemText(0), QStringLiteral("Netz"));
    EXPECT_EQ(methoden->itemText(1), QStringLiteral("Störungsliste"));
    auto* seite = fenster->findChild<CAWAuswertungEinstellungen*>(QStringLiteral("CAWAuswertungEinstellungen"));
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->fevuLabel->text(), QStringLiteral("NB"));
    EXPECT_EQ(seite->fevuLabel->toolTip(), QStringLiteral("Netzbetreiber"));

    // A refresh computes in the desktop on the worker thread.
    netz->setze_netzfilter(CQString("Alle"));
    for (auto& e : netz->ergall) e.second = e.first == e_an_s_netzname;
    // Changing the flags alone is not enough; the active variants have to be built again before
    // the next computation.
    netz->baue_aktive_varianten();
    ASSERT_NE(fenster->frefreshButton, nullptr);
    QTest::mouseClick(fenster->frefreshButton, Qt::LeftButton);
    // The table may be read only after the thread has ended, as the click merely starts the
    // computation.
    ASSERT_TRUE(warte(c));
    CTable* tabelle = fenster->gib_tabelle();
    ASSERT_NE(tabelle, nullptr);
    ASSERT_GE(tabelle->rowCount(), 2);
    // Network 002 stands above 001 because the numbers descend, and its name follows as the only
    // variable shown.
    EXPECT_EQ(zelle(tabelle, 0, 0), QStringLiteral("002"));
    EXPECT_EQ(zelle(tabelle, 0, 1), QStringLiteral("Sued"));

    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(fenster)) << abgeschnittene_texte(fenster).join(QLatin1Char('\n')).toStdString();
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/abwasser");
    QDir().mkpath(ablage);
    QWidget* bild = fenster->window() ? fenster->window() : fenster;
    EXPECT_TRUE(bild->grab().save(ablage + QStringLiteral("/auswertung_netz.png")));

    // Year and operator go with the user to the fault list and back.
    netz->setze_jahr(2023);
    netz->setze_netzfilter(CQString("0815"));
    rahmen->auswertung_slot(1);
    auto* liste = dynamic_cast<CAWAuswertStoeliste*>(c->gib_auswertung());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->gib_jahr(), 2023);
    EXPECT_EQ(liste->auswerteevu, QStringLiteral("0815"));
    // A number without a method changes nothing. The pointer comparisons also show that a switch
    // back returns to the existing objects instead of building new ones.
    rahmen->auswertung_slot(-1);
    rahmen->auswertung_slot(1);
    EXPECT_EQ(c->gib_auswertung(), liste);
    rahmen->auswertung_slot(0);
    EXPECT_EQ(c->gib_auswertung(), netz);
    EXPECT_EQ(netz->gib_jahr(), 2023);
}

TEST_F(AWFenster, KopierassistentNurMitGueltigerArt)
{
    CLogMitschnitt log;
    // The two values lie directly outside the permitted range of 400 to 499. An invalid kind still
    // gives an object, so a caller has to ask ist_verwendbar before using it.
    for (int art : {399, 500}) {
        CAWWiz wiz(nullptr, CQString("CAWWiz"), true, Qt::WindowFlags(), art);
        EXPECT_FALSE(wiz.ist_verwendbar()) << art;
    }
    EXPECT_TRUE(log.zeilen.join('\n').contains(
        QStringLiteral("CAWWiz: ungültige Art-Kennziffer (399)! Zulässig (400 - 499)")));
    CAWWiz rand(nullptr, CQString("CAWWiz"), true, Qt::WindowFlags(), 400);
    EXPECT_TRUE(rand.ist_verwendbar());

    const FAWWiz& fabrik = gib_aw_wiz();
    ASSERT_TRUE(fabrik);
    // The wizard is created without a parent, so the pointer here owns it.
    std::unique_ptr<CCMeldungWiz> wiz(fabrik(nullptr, 403));
    auto* aw = dynamic_cast<CAWWiz*>(wiz.get());
    ASSERT_NE(aw, nullptr);
    EXPECT_TRUE(aw->ist_verwendbar());
    // isVisible is true only for widgets on a shown window, so the checks of visible and hidden
    // fields need the wizard on the screen.
    aw->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(aw->windowTitle(), QStringLiteral("Abwasser-Netzdaten Kopieren"));
    EXPECT_EQ(aw->buttonText(QWizard::FinishButton), QStringLiteral("Kopieren"));
    // The year comes from the clock and not from the fixture set, so the expected value is
    // computed as well.
    EXPECT_EQ(aw->gib_berichtsjahr(), QDate::currentDate().year());
    auto* spinn = aw->findChild<QSpinBox*>(QStringLiteral("fjahrSpinn"));
    auto* jahre = aw->findChild<QWidget*>(QStringLiteral("fjahrCombo"));
    auto* betreiber = aw->findChild<QWidget*>(QStringLiteral("fEVUCombo"));
    ASSERT_TRUE(spinn && jahre && betreiber);
    EXPECT_TRUE(spinn->isVisible());
    EXPECT_EQ(spinn->value(), QDate::currentDate().year());
    EXPECT_FALSE(jahre->isVisible());
    EXPECT_FALSE(betreiber->isVisible());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(aw)) << abgeschnittene_texte(aw).join(QLatin1Char('\n')).toStdString();
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/abwasser");
    QDir().mkpath(ablage);
    EXPECT_TRUE(aw->grab().save(ablage + QStringLiteral("/netze_vorjahr.png")));
}

TEST_F(AWFenster, AutoAssistentBetreiberUndPruefung)
{
    // The third operator makes the sort order visible: as text 0815, 12 and 7 follow each other,
    // whereas by value 7 would come first.
    netz("7", "001", 2024, 5, "Ost");
    const CQString zuletzt = gib_sv_abwasser_evu_zuletzt_verwendet().gib_qwert();
    // The last used operator has to be stored before the wizard is built, since the preselection
    // is made while it is being built.
    gib_sv_abwasser_evu_zuletzt_verwendet().setze_qwert(CQString("12"));
    {
        const FAWAutoAuswertWiz& fabrik = gib_aw_autoauswertwiz();
        ASSERT_TRUE(fabrik);
        std::unique_ptr<CBasisAutoAuswertWiz> wiz(fabrik(nullptr));
        ASSERT_NE(wiz, nullptr);
        EXPECT_EQ(wiz->gib_gewaehltes_jahr(), 2024);
        QStringList eintraege;
        for (int i = 0; i < wiz->fEVUCombo->count(); ++i) eintraege << wiz->fEVUCombo->itemText(i);
        EXPECT_EQ(eintraege, (QStringList{QStringLiteral("0815 "), QStringLiteral("12 "), QStringLiteral("7 "),
                                          QStringLiteral("Alle")}));
        // The visible entries end in a blank, so the plain numbers are kept in a list of their
        // own. Position 1 is 12 in both, which is why the stored operator leads to index 1.
        EXPECT_EQ(wiz->fnetzbetreiber_nummern.value(1), QStringLiteral("12"));
        EXPECT_EQ(wiz->fEVUCombo->currentIndex(), 1);

        // S-2 of 2024 failed its check.
        wiz->pruefe_datenbasis();
        EXPECT_FALSE(wiz->fpruefung_ok);
        EXPECT_FALSE(wiz->fstoerungen_geprueft);
        EXPECT_EQ(wiz->fpruef_text,
                  QStringLiteral("Im Jahr 2024 ist mindestens eine Störung fehlerhaft!\n"
                                 "Auswertung ist nur zulässig, wenn alle Störungen korrekt sind!"));
    }
    {
        // With this customer version the choice starts at Alle, although 12 is still stored as the
        // last used operator. The wizard above is already gone, so the two versions do not mix.
        KundenversionFuerTest kunde{79};
        CAWAutoAuswertWiz wiz(nullptr, CQString("CAWAutoAuswertWiz"), true);
        EXPECT_EQ(wiz.fEVUCombo->currentText(), QStringLiteral("Alle"));
    }
    gib_sv_abwasser_evu_zuletzt_verwendet().setze_qwert(zuletzt);
}

TEST_F(AWFenster, AutoAssistentJahrOhneFehlerBestehtDiePruefung)
{
    CAWAutoAuswertWiz wiz(nullptr, CQString("CAWAutoAuswertWiz"), true);
    // 2023 has one fault, which passed.
    wiz.fform.fjahrCombo->setze_aktuellen_text(CQString("2023"));
    // The flag is cleared first so that the true below can only come from this call.
    wiz.fstoerungen_geprueft = false;
    wiz.pruefe_datenbasis();
    EXPECT_TRUE(wiz.fpruefung_ok);
    EXPECT_TRUE(wiz.fstoerungen_geprueft);
}

TEST_F(AWFenster, AutoAssistentJahrOhneZahlBestehtNicht)
{
    CAWAutoAuswertWiz wiz(nullptr, CQString("CAWAutoAuswertWiz"), true);
    // Only an editable box accepts a text that is not in its list, and this is how a year that is
    // no number gets in.
    wiz.fform.fjahrCombo->setEditable(true);
    wiz.fform.fjahrCombo->setEditText(QStringLiteral("zwanzig"));
    ASSERT_EQ(wiz.gib_gewaehltes_jahr(), -1);
    wiz.fstoerungen_geprueft = false;
    wiz.pruefe_datenbasis();
    // No fault belongs to year -1, but finding nothing wrong is not enough: without a valid year
    // the check fails and the faults do not count as checked.
    EXPECT_FALSE(wiz.fpruefung_ok);
    EXPECT_FALSE(wiz.fstoerungen_geprueft);
    wiz.fuelle_netzbetreiber();
    // Without a valid year no operator is offered, and only the entry for all of them remains.
    ASSERT_EQ(wiz.fEVUCombo->count(), 1);
    EXPECT_EQ(wiz.fEVUCombo->itemText(0), QStringLiteral("Alle"));
}

TEST_F(AWFenster, SteuerungOhneHauptfensterUndStartOhneRechnung)
{
    // The presentation needs a window area to live in; without one the control is still created
    // but has no window.
    setze_mdi_bereich(nullptr);
    CAWAuswertungControl ohne(nullptr, CQString("CAWAuswertungControl"), false);
    EXPECT_EQ(ohne.gib_presentation(), nullptr);
    setze_mdi_bereich(gib_test_mdi());

    // Mode 1 only finishes the run: nothing is computed.
    CAWAuswertNetz netze(nullptr, CQString());
    CAWAuswertungControl c(nullptr, CQString("CAWAuswertungControl"), false);
    // The link is set on both sides: the evaluation knows its control, and the control knows the
    // evaluation and its method number.
    netze.setze_steuerung(&c);
    c.setze_auswertung(&netze, 0);
    c.Starten(1);
    EXPECT_EQ(c.fthread, nullptr);
    EXPECT_EQ(netze.num_of_rows, 0);
    // The control is destroyed before the evaluation because it was declared later, so the
    // evaluation must let go of the pointer first.
    netze.setze_steuerung(nullptr);
}

TEST_F(AWFenster, UnbekannteMethodeStartetNichts)
{
    CLogMitschnitt log;
    // The valid method numbers are 0 and 1, so 2 is the first one beyond them. The name appears in
    // the logged message together with the number.
    auto* konfiguration = new CBasisAuswertKonf(2, CQString("Zwei"), CQString("Zwei"));
    // During a job run no box is shown.
    CAutoAuswertLauf& lauf = gib_autoauswertlauf();
    CCBaseLog* vorher = lauf.faktives_log.load();
    lauf.faktives_log = reinterpret_cast<CCBaseLog*>(&lauf);
    EXPECT_FALSE(CAWAutoAuswertWiz::starte_konfiguration(konfiguration, 2024, CQString("Alle"), false, true, true, 3));
    lauf.faktives_log = vorher;
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("'Zwei' (2) ist keine gültige Auswertungs-Methode!")));
    // A refused start leaves the configuration with the caller, who has to delete it.
    delete konfiguration;
}

TEST_F(AWFenster, GespeicherteStoerungslisteLaeuftUnbeaufsichtigt)
{
    CBasisAuswertKonf* konfiguration = konf_from_string(CAWAuswertStoeliste::gib_standardkonfiguration());
    ASSERT_NE(konfiguration, nullptr);
    // The number decides which method is started, and 1 stands for the fault list.
    konfiguration->setze_nummer(1);
    QWidget haupt;
    // The control is created below the main widget, and this is where the test finds it again by
    // its object name.
    setze_hauptwidget(&haupt);
    ASSERT_TRUE(CAWAutoAuswertWiz::starte_konfiguration(konfiguration, 2024, CQString("Alle"), false, true, true, 3));
    auto* c = haupt.findChild<CAWAuswertungControl*>(QStringLiteral("CAWAuswertungControl"));
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(warte(c));
    EXPECT_TRUE(c->fautomatisch);
    auto* liste = dynamic_cast<CAWAuswertStoeliste*>(c->gib_auswertung());
    ASSERT_NE(liste, nullptr);
    // These are the three faults of 2024 over all operators; S-9 of 2023 is left out.
    EXPECT_EQ(liste->num_of_rows, 3);
    // The list works with the very object it was given and not with a copy, so the configuration
    // must stay alive while the list uses it.
    EXPECT_EQ(liste->fkonfiguration, konfiguration);
    // The registration is withdrawn while the widget still exists, since it is a local object and
    // would otherwise leave a dangling pointer behind.
    setze_hauptwidget(nullptr);
    delete liste;
}

}  // namespace
