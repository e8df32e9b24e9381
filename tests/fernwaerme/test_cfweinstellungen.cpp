// The district-heating settings dialog: the general form and the tab
// "Datenbank", the choice of the tab, the confirmation that a failing
// database page stops, the editor box and the control-system folder.
#include "fernwaerme/cfweinstellungen.h"
#include "fernwaerme/cfwdbsetting.h"
#include "ui_FWdatabase.h"

#include "fernwaerme/fw_verbindung.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include "foundation/db/datenbanktyp.h"
#include "foundation/einstellungen/einstellungsform.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// All cases but the control-system folder one build the settings dialog on the stack, drive it
// through its slots and widgets, and read back widgets, stored settings and message boxes. The
// fixture registers the settings and selects SQLite with an empty database name, so the database
// page begins without a file. Confirming runs through the general form and then the database page,
// and a refusal by the page keeps the dialog open. The settings, the current user and the service
// flag outlive a case, so the cases that change the user, the folder or the flag put them back at
// their end.
class FWEinstellungsdialog : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        registriere_fernwaerme_einstellungen();
        // Driver and name are global; the confirmation case leaves "fw.sqlite" behind, which would
        // otherwise let the database page of a later case accept.
        setze_fw_db_treiber(CQString("QSQLITE"));
        setze_fw_db_name(CQString());
    }
};

TEST_F(FWEinstellungsdialog, ReiterDatenbankUndNeuaufbauOhneDoppeltenReiter)
{
    CFWEinstellungen dialog(nullptr, CQString("eigenschaften"), true);
    QTabWidget* reiter = dialog.gib_form().tabWidget;
    ASSERT_NE(dialog.gib_dbsetting(), nullptr);
    EXPECT_EQ(dialog.gib_dbsetting()->objectName(), QStringLiteral("dbsetting"));
    EXPECT_EQ(reiter->tabText(1), QStringLiteral("Datenbank"));
    EXPECT_EQ(QString(dialog.gib_fwform()->fdirtextLabel->text()), gib_arbeitsverzeichnis_dir().absolutePath());
    // The constructor has already built the sector pages, so this count includes "Datenbank".
    // Building them again has to leave both the count and the page at index 1 as they are.
    const int anzahl = reiter->count();
    dialog.baue_sektorseiten(true);
    EXPECT_EQ(reiter->count(), anzahl);
    EXPECT_EQ(CFWEinstellungen::gib_anwendercombo(), dialog.gib_fwform()->eAnwender);
    EXPECT_EQ(reiter->widget(1), dialog.gib_dbseite());
}

TEST_F(FWEinstellungsdialog, ReiterwahlMinusEinsBehaeltUndEinsWaehltDatenbank)
{
    CFWEinstellungen dialog(nullptr, CQString("eigenschaften"), true);
    QTabWidget* reiter = dialog.gib_form().tabWidget;
    // Starting on the last tab makes an unwanted jump visible, because a fallback to the first
    // page would change the index.
    reiter->setCurrentIndex(reiter->count() - 1);
    const int vorher = reiter->currentIndex();
    // None of these three numbers moves the selection; of the values tried here, only 1 and 0 do,
    // selecting the database page and the general page.
    for (int wahl : {-1, 2, 7})
        dialog.waehle_reiter(wahl);
    EXPECT_EQ(reiter->currentIndex(), vorher);
    dialog.waehle_reiter(1);
    EXPECT_EQ(reiter->currentWidget(), dialog.gib_dbseite());
    dialog.waehle_reiter(0);
    EXPECT_EQ(reiter->currentWidget(), dialog.gib_form().allgw);
}

TEST_F(FWEinstellungsdialog, BestaetigenSpeichertDieUebernahmeUndBleibtBeiFehlendemEintragOffen)
{
    // The value has to be stored before the dialog is built, as the constructor fills the radio
    // buttons from it: E_NEIN checks the second button.
    gib_sv_fernwaerme_datenuebername_vom_anrufer().setze_wert(E_NEIN);
    CFWEinstellungen dialog(nullptr, CQString("eigenschaften"), true);
    ASSERT_NE(dialog.gib_fwform(), nullptr);
    EXPECT_TRUE(dialog.gib_fwform()->radioDatenuebernahme2->isChecked());
    dialog.show();
    dialog.gib_fwform()->radioDatenuebernahme1->setChecked(true);
    // SQLite without a file name: the database page refuses.
    dialog.gib_dbsetting()->ui.eDB->clear();
    {
        // The recorder lives only for the refused confirmation, so it holds exactly the one text
        // that this call of SlotExit raises.
        CBoxAntworten boxen;
        dialog.SlotExit();
        EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Angabe für Datenbank fehlt !")});
    }
    EXPECT_TRUE(dialog.isVisible());
    // The refusal does not roll back the general form: its change from E_NEIN to E_JA was stored
    // although the dialog stays open.
    EXPECT_EQ(gib_sv_fernwaerme_datenuebername_vom_anrufer().gib_wert(), E_JA);

    dialog.gib_dbsetting()->ui.eDB->setText(QStringLiteral("fw.sqlite"));
    // Switching back to the second button shows that the next confirmation stores the form again,
    // from E_JA to E_NEIN.
    dialog.gib_fwform()->radioDatenuebernahme2->setChecked(true);
    dialog.SlotExit();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(gib_sv_fernwaerme_datenuebername_vom_anrufer().gib_wert(), E_NEIN);
    EXPECT_EQ(QString(gib_fw_db_name()), QStringLiteral("fw.sqlite"));
}

TEST_F(FWEinstellungsdialog, LeererAnwenderWirdAbgelehntUndGetippterWirdAktuell)
{
    const CQString vorher = gib_anwender();
    CFWEinstellungen dialog(nullptr, CQString("eigenschaften"), true);
    CComboBox* box = dialog.gib_fwform()->eAnwender;
    // setEditText has no effect on a combo box that is not editable, as there is no line edit to
    // take the text.
    box->setEditable(true);
    CBoxAntworten boxen;
    // Three blanks count as no name. The slot and the static combo handler each refuse them with
    // their own message, and the current user stays unchanged.
    box->setEditText(QStringLiteral("   "));
    dialog.bearbeiter_slot();
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Angabe für Anwender fehlt !")});
    EXPECT_EQ(QString(gib_anwender()), QString(vorher));
    // The recorded texts are dropped so that the next comparison sees only the message of the
    // static handler.
    boxen.leere();
    CFWEinstellungen::cb_anwender_combo(box);
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Missing user name !")});
    EXPECT_EQ(QString(gib_anwender()), QString(vorher));

    // Without user administration every keystroke makes the editor current.
    box->setEditText(QStringLiteral(" berta "));
    // No slot is called by hand here: changing the text alone sets the user, with the blanks
    // around "berta" cut off.
    EXPECT_EQ(QString(gib_anwender()), QStringLiteral("berta"));
    ::setze_anwender(vorher);
}

TEST_F(FWEinstellungsdialog, LeitsystemverzeichnisWirdEinmalGesetzt)
{
    CQStringSteuer& leitsystem = gib_sv_fernwaerme_leitsystem();
    // An empty setting is what triggers the default: the first query returns the program folder
    // and also writes it into the setting.
    leitsystem.setze_qwert(CQString());
    const QString programm = QDir(QCoreApplication::applicationDirPath()).absolutePath();
    EXPECT_EQ(CFWEinstellungen::gib_leitsystemdir().absolutePath(), programm);
    EXPECT_EQ(QString(leitsystem.gib_qwert()), programm);
    // A folder that is already set is returned as it is and not replaced by the program folder.
    leitsystem.setze_qwert(CQString(fverz.qpfad()));
    EXPECT_EQ(CFWEinstellungen::gib_leitsystemdir().absolutePath(), QDir(fverz.qpfad()).absolutePath());
    leitsystem.setze_qwert(CQString());
}

TEST_F(FWEinstellungsdialog, TextePassenUndBildschirmfoto)
{
    setze_service_flag(true);
    CFWEinstellungen dialog(nullptr, CQString("eigenschaften"), true);
    dialog.show();
    pruefe_texte_passen(&dialog);
    dialog.waehle_reiter(0);
    // Saving a picture does not create missing folders, so without this step both saves would fail
    // on a fresh build tree.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme"));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme/fernwaerme_einstellungen.png")));
    dialog.waehle_reiter(1);
    EXPECT_TRUE(
        dialog.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme/fernwaerme_einstellungen_datenbank.png")));
    setze_service_flag(false);
}

}  // namespace
}  // namespace orvesta::test
