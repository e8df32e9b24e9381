// The water settings dialog: the general form and the tab "Datenbank", the
// pressure stage never stored as used, the plausibility class "Meldung"
// and the message capture, the confirmation that a failing database page
// stops, the editor box and the control-system folder.
#include "wasser/cwassereinstellungen.h"
#include "wasser/cwasserdbsetting.h"
#include "ui_wasserdatabase.h"

#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_regeln.h"
#include "wasser/wasser_verbindung.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include "foundation/einstellungen/einstellungsform.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// Sets the water settings to a known start, builds the settings dialog on them and checks what the
// form shows and what applying or confirming writes back. The settings are process-wide and the
// dialog reads them while it is built, so a case stores its values first and constructs the dialog
// afterwards. uebernehme_einstellungen() stores the general form without closing, while SlotExit()
// also goes through the database page and closes only if that succeeds. Some behaviour sits in
// static functions that work on the shared user box or folder setting without using the dialog
// object.
class WasserEinstellungsdialog : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        registriere_wasser_einstellungen();
        setze_wasser_db_treiber(CQString("QSQLITE"));
        // The empty database name is what later makes the page complain, until a case enters one.
        setze_wasser_db_name(CQString());
        gib_sv_wasser_plausi_classes().setze_qwert(CQString("0"));
        gib_sv_wasser_meldungen().setze_wert(E_JA);
        gib_sv_wasser_druckstufe().setze_wert(E_NEIN);
    }
    // Puts back the settings that cases change and that would otherwise carry over into the next
    // test of the process. The service flag belongs here because the screenshot case switches it
    // on.
    void TearDown() override
    {
        gib_sv_wasser_plausi_classes().setze_qwert(CQString("0"));
        gib_sv_wasser_meldungen().setze_wert(E_JA);
        gib_sv_wasser_druckstufe().setze_wert(E_NEIN);
        setze_service_flag(false);
    }
};

TEST_F(WasserEinstellungsdialog, SeitenReiterUndNeuaufbauOhneDoppeltenReiter)
{
    CWasserEinstellungen dialog(nullptr, CQString("eigenschaften"), 1);
    QTabWidget* reiter = dialog.gib_form().tabWidget;
    ASSERT_NE(dialog.gib_dbsetting(), nullptr);
    EXPECT_EQ(dialog.gib_dbsetting()->objectName(), QStringLiteral("ui_wasserdatabase"));
    EXPECT_EQ(reiter->tabText(reiter->indexOf(dialog.gib_dbseite())), QStringLiteral("Datenbank"));
    Ui_einstellungen_wasserallgemein* form = dialog.gib_wasserform();
    EXPECT_EQ(form->fdirtextLabel->text(), gib_arbeitsverzeichnis_dir().absolutePath());
    EXPECT_TRUE(form->lErfassschema->isHidden());
    EXPECT_TRUE(form->buttonDruckstufe->isHidden());
    EXPECT_FALSE(form->buttonGenerationWerkstoff->isEnabled());
    const int anzahl = reiter->count();
    // Building the pages a second time must replace the database tab instead of adding another,
    // hence the comparison with the count taken before.
    dialog.erzeuge_seiten(true);
    EXPECT_EQ(reiter->count(), anzahl);
    // The form is asked for anew here. The static pointer to the user box must name the box of the
    // form now in use, or the static user functions would work on an outdated widget.
    EXPECT_EQ(CWasserEinstellungen::gib_anwendercombo(), dialog.gib_wasserform()->eAnwender);
}

TEST_F(WasserEinstellungsdialog, DruckstufeWirdNieAlsVerwendetGespeichert)
{
    // The stored E_JA is still shown as chosen, but applying without touching anything writes
    // E_NEIN.
    gib_sv_wasser_druckstufe().setze_wert(E_JA);
    CWasserEinstellungen dialog(nullptr, CQString(), 1);
    EXPECT_TRUE(dialog.gib_wasserform()->radioDruckstufeJa->isChecked());
    EXPECT_TRUE(dialog.uebernehme_einstellungen());
    EXPECT_EQ(gib_sv_wasser_druckstufe().gib_wert(), E_NEIN);
}

TEST_F(WasserEinstellungsdialog, NurMeldungWirdAngebotenUndUebernommen)
{
    // Class 3 is stored although the dialog has no box for it. This shows that applying changes
    // only what the dialog offers.
    gib_sv_wasser_plausi_classes().setze_qwert(CQString("1;3;"));
    CWasserEinstellungen dialog(nullptr, CQString(), 1);
    const auto& boxen = dialog.gib_plausi_boxen();
    ASSERT_EQ(boxen.size(), 1u);
    // The map is keyed by class number, so the single entry is class 1.
    ASSERT_EQ(boxen.begin()->first, 1);
    QCheckBox* meldung = boxen.begin()->second;
    EXPECT_EQ(meldung->text(), QStringLiteral("Meldung"));
    EXPECT_TRUE(meldung->isChecked());
    meldung->setChecked(false);
    EXPECT_TRUE(dialog.uebernehme_einstellungen());
    // From "1;3;" the unchecked class 1 is gone, 3 survives without a box, and 0 is in the result
    // although it was not in the stored text.
    EXPECT_EQ(gib_wasser_plausi_klassen(), (std::vector<int>{0, 3}));
}

TEST_F(WasserEinstellungsdialog, OhneMeldungserfassungFaelltKlasseMeldungSofortWeg)
{
    gib_sv_wasser_plausi_classes().setze_qwert(CQString("1;"));
    CWasserEinstellungen dialog(nullptr, CQString(), 1);
    Ui_einstellungen_wasserallgemein* form = dialog.gib_wasserform();
    EXPECT_TRUE(form->radioMeldungenJa->isChecked());
    // click() also emits clicked(), which setChecked() would not, so the handler runs as it does
    // for a user.
    form->radioMeldungenNein->click();
    EXPECT_FALSE(form->buttonDatenuebernahme->isEnabled());
    EXPECT_FALSE(dialog.gib_plausi_boxen().at(1)->isChecked());
    // Before any apply; class 0 stays.
    EXPECT_EQ(gib_wasser_plausi_klassen(), (std::vector<int>{0}));
    // Choosing yes again frees the button. The class that was dropped is not checked again by this
    // case.
    form->radioMeldungenJa->click();
    EXPECT_TRUE(form->buttonDatenuebernahme->isEnabled());
}

TEST_F(WasserEinstellungsdialog, OhneMeldungenGespeichertBleibtDieUebernahmeBisZumKlickFrei)
{
    // Here the no comes from the settings and not from a click. The button is locked by the click
    // handler alone, so a dialog opened in this state still has it enabled.
    gib_sv_wasser_meldungen().setze_wert(E_NEIN);
    CWasserEinstellungen dialog(nullptr, CQString(), 1);
    EXPECT_TRUE(dialog.gib_wasserform()->radioMeldungenNein->isChecked());
    EXPECT_TRUE(dialog.gib_wasserform()->buttonDatenuebernahme->isEnabled());
}

TEST_F(WasserEinstellungsdialog, ZeigeSeiteWaehltNurDieAllgemeineSeite)
{
    CWasserEinstellungen dialog(nullptr, CQString(), 1);
    QTabWidget* reiter = dialog.gib_form().tabWidget;
    // The database tab is made current first, so that an unwanted change to the general page would
    // be noticed.
    reiter->setCurrentWidget(dialog.gib_dbseite());
    for (int seite : {-1, 1, 2})
        dialog.zeige_seite(seite);
    EXPECT_EQ(reiter->currentWidget(), dialog.gib_dbseite());
    dialog.zeige_seite(0);
    EXPECT_EQ(reiter->currentWidget(), dialog.gib_form().allgw);
}

TEST_F(WasserEinstellungsdialog, BestaetigenSpeichertUndBleibtBeiFehlendemEintragOffen)
{
    // Starts from the opposite of the value chosen below, so that E_JA at the end can only come
    // from the confirmation.
    gib_sv_wasser_datenuebername_vom_anrufer().setze_wert(E_NEIN);
    CWasserEinstellungen dialog(nullptr, CQString(), 1);
    // The dialog must be shown, otherwise the later check that it has closed would hold without
    // any closing.
    dialog.show();
    dialog.gib_wasserform()->radioDatenuebernahme1->setChecked(true);
    dialog.gib_dbsetting()->ui.eDB->clear();
    {
        // Records the texts of the message boxes during the failing confirmation. The block ends
        // the recording before the second attempt.
        CBoxAntworten boxen;
        dialog.SlotExit();
        EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Angabe für Datenbank fehlt !")});
    }
    EXPECT_TRUE(dialog.isVisible());
    // The general settings are stored already.
    EXPECT_EQ(gib_sv_wasser_datenuebername_vom_anrufer().gib_wert(), E_JA);

    // With the missing entry filled in, the same dialog can be confirmed: the name is stored and
    // the window closes.
    dialog.gib_dbsetting()->ui.eDB->setText(QStringLiteral("wasser.sqlite"));
    dialog.SlotExit();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(QString(gib_wasser_db_name()), QStringLiteral("wasser.sqlite"));
}

TEST_F(WasserEinstellungsdialog, LeererAnwenderWirdAbgelehntUndGetippterWirdAktuell)
{
    CWasserEinstellungen dialog(nullptr, CQString(), 1);
    // The current user is process-wide, so the old one is kept and put back at the end of the
    // case.
    const CQString vorher = gib_anwender();
    CComboBox* box = dialog.gib_wasserform()->eAnwender;
    box->setEditable(true);
    CBoxAntworten boxen;
    // Blanks alone count as an empty name: a message appears and the current user stays.
    box->setEditText(QStringLiteral("   "));
    dialog.bearbeiter_slot();
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Angabe für Anwender fehlt !")});
    EXPECT_EQ(QString(gib_anwender()), QString(vorher));
    // Empties the record, so that the next comparison sees only the message of the static
    // function, which has its own wording.
    boxen.leere();
    CWasserEinstellungen::cb_anwender_combo(box);
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Missing user name !")});
    box->setEditText(QStringLiteral(" berta "));
    // Entering the text is enough, no slot is called here. The name is stored without the
    // surrounding blanks: " berta " becomes "berta".
    EXPECT_EQ(QString(gib_anwender()), QStringLiteral("berta"));
    // While the dialog fills the box nothing is stored.
    CWasserEinstellungen::lade_anwender_combo(false, box);
    EXPECT_EQ(QString(gib_anwender()), QStringLiteral("berta"));
    EXPECT_TRUE(CWasserEinstellungen::pruefe_anwendercombo(box));
    ::setze_anwender(vorher);
}

TEST_F(WasserEinstellungsdialog, LeitsystemverzeichnisWirdEinmalGesetzt)
{
    CQStringSteuer& leitsystem = gib_sv_wasser_leitsystem();
    // An empty setting makes the first query fall back to the program's folder and also store it,
    // as the two checks below show.
    leitsystem.setze_qwert(CQString());
    const QString programm = QDir(QCoreApplication::applicationDirPath()).absolutePath();
    EXPECT_EQ(CWasserEinstellungen::gib_leitsystemdir().absolutePath(), programm);
    EXPECT_EQ(QString(leitsystem.gib_qwert()), programm);
    // A folder that is already set is returned as it is and not replaced by the program's folder.
    leitsystem.setze_qwert(CQString(fverz.qpfad()));
    EXPECT_EQ(CWasserEinstellungen::gib_leitsystemdir().absolutePath(), QDir(fverz.qpfad()).absolutePath());
    // TearDown leaves this setting alone, so the case empties it itself.
    leitsystem.setze_qwert(CQString());
}

TEST_F(WasserEinstellungsdialog, TextePassenUndBildschirmfotoJedesReiters)
{
    setze_service_flag(true);
    CWasserEinstellungen dialog(nullptr, CQString("eigenschaften"), 1);
    dialog.show();
    pruefe_texte_passen(&dialog);
    // QPixmap::save() does not create missing folders, so the target must exist before the first
    // picture.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser"));
    QTabWidget* reiter = dialog.gib_form().tabWidget;
    for (int i = 0; i < reiter->count(); ++i) {
        // grab() renders the page that is current, so each tab is brought to the front before its
        // picture. The index goes into the file name, giving wasser_einstellungen_0.png for the
        // first.
        reiter->setCurrentIndex(i);
        EXPECT_TRUE(dialog.grab().save(
            QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser/wasser_einstellungen_%1.png").arg(i)))
            << i;
    }
}

}  // namespace
}  // namespace orvesta::test
