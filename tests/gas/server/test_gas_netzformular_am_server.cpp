// The gas net form of a desktop logged in at a kora_server process: a net
// made through the module, entered in its form, saved by giving the write
// permission back, read again by the module and reopened read-only with its
// values.
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"
#include "tests/gas/gas_db_testhilfen.h"
#include "tests/gas/gas_modul_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/zevav/entry/server/am_server_testhilfe.h"

#include "gas/db/cgasdatabase.h"
#include "gas/forms/cgasnetz_allg_widget.h"
#include "gas/forms/cgasnetzerfassungwidget.h"
#include "gas/forms/gas_netzformular_registrierung.h"
#include "gas/gas_befehl_dienste.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/gas_bezeichner.h"
#include "zevav/db/client_registrierung.h"

#include "foundation/gui/cspeichern.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/ctextedit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using orvesta::test::CBoxAntworten;
using orvesta::test::CGasSqliteDb;
using orvesta::test::CKoraProzess;
using orvesta::test::KoraServer;
using orvesta::test::warte_auf_bereitschaft;

// Has the same name as a class in the other server test. Both lie in unnamed namespaces, so the
// two definitions do not clash when linked into one program.
class CGasFenster : public orvesta::test::GasModulTest {
public:
    void auf() { SetUp(); }
    void zu() { TearDown(); }
    void TestBody() override {}
    using GasModulTest::modul;
};

class GasNetzformularAmServer : public KoraServer {
protected:
    void SetUp() override
    {
        KoraServer::SetUp();
        // ASSERT_TRUE in the base SetUp returns just from there, so its failure is checked here
        // before the database is changed.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(aendere_bv(fanwender_recht.arg(QStringLiteral("G"), QStringLiteral("anna"))));
        ASSERT_TRUE(aendere_bv(QStringLiteral("UPDATE ux_anwender SET gas='1'")));
    }
};

// Picks the first MDI window whose content is a net form, as qobject_cast gives null for other
// widgets. The result is null both without an MDI area and without such a form, and the callers
// assert on it.
CGasNetzErfassungWidget* offenes_netzformular()
{
    QMdiArea* bereich = gib_mdi_bereich();
    if (!bereich) return nullptr;
    for (QMdiSubWindow* fenster : bereich->subWindowList())
        if (auto* form = qobject_cast<CGasNetzErfassungWidget*>(fenster->widget())) return form;
    return nullptr;
}

TEST_F(GasNetzformularAmServer, NetEnteredInTheFormIsSavedAndReopenedReadOnly)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    CGasSqliteDb db;
    ASSERT_TRUE(db.ist_verbunden());
    CBoxAntworten boxen;
    entry_am_server::CDesktopAnmeldung anmeldung(ziel, "anna", "Kennwort-Anna", "gasrechner");
    ASSERT_TRUE(anmeldung.ist_angemeldet());
    registriere_zevav_client();
    CGasFenster fenster;
    // Set up by a plain call, so zu() has to be called as well. That happens at the end, while the
    // login and the server still exist.
    fenster.auf();
    setze_gas_datenbank_zugriff(gib_gas_datenbank());
    // Has to precede the new-net slot, because the module opens the net form from there without a
    // further call by the test.
    registriere_gas_netz_und_odorierungsformulare();

    const CGasSchluessel schluessel(3, CQString("9870001"), CQString("N-9"), 2024);
    gib_gas_befehlsdienste().netz_dialog = [&](QWidget*, CGasSchluessel& s, CGasNetz*) {
        s = schluessel;
        return true;
    };
    fenster.modul->SlotNeuNetzDaten();
    // The lambda refers to the local schluessel, so it must not stay in the service object after
    // the test.
    gib_gas_befehlsdienste().netz_dialog = nullptr;
    ASSERT_EQ(CGasNetze::gib_anzahl(), 1) << kora.ausgabe().toStdString();
    const int id = CGasNetze::gib_netzliste().front()->gib_id();
    ASSERT_GT(id, 0);

    CGasNetzErfassungWidget* form = offenes_netzformular();
    ASSERT_NE(form, nullptr);
    // The check box belongs to the form, so this pointer is good only until the form is closed.
    QCheckBox* haken = form->gib_speichercheck()->fschreiberCheck;
    EXPECT_TRUE(haken->isChecked()) << "a new net opens writable";
    EXPECT_TRUE(form->ist_in_bearbeitung());
    form->kopf.fnameEdit->setText(QStringLiteral("Ortsnetz West"));
    form->gib_allg_seite()->fAnzahlLVEdit->setText(QStringLiteral("250"));
    form->gib_bemerkungseditor()->setPlainText(QStringLiteral("am Server erfasst"));
    // setChecked emits toggled but not clicked, so storing the entries must follow from the change
    // of state. The test makes no save call of its own.
    haken->setChecked(false);
    EXPECT_EQ(gib_gas_datenbank()->ist_netz_gelockt(id), CQString());
    form->close();

    // The net is dropped from memory and read again, so the values checked below come from the
    // database and not from the object the form edited.
    fenster.modul->schliesse_modul();
    fenster.modul->aktiviere_modul();
    fenster.modul->lese_datenbank_neu_ein();
    CGasNetz* geladen = CGasNetze::gib_netz_id(static_cast<unsigned>(id));
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(geladen->gib_netzname(), CQString("Ortsnetz West"));
    // The test did not enter this name anywhere in the net: it comes from the login.
    EXPECT_EQ(geladen->gib_aktuellanwender(), CQString("anna"));

    fenster.modul->zeige_netz(geladen, false);
    CGasNetzErfassungWidget* wieder = offenes_netzformular();
    ASSERT_NE(wieder, nullptr);
    // An existing net is shown without write permission, whereas the new net above opened with the
    // box checked.
    EXPECT_FALSE(wieder->gib_speichercheck()->fschreiberCheck->isChecked());
    EXPECT_EQ(wieder->kopf.fnameEdit->text(), "Ortsnetz West");
    EXPECT_EQ(wieder->gib_allg_seite()->fAnzahlLVEdit->text(), "250");
    EXPECT_EQ(wieder->gib_bemerkungseditor()->toPlainText(), "am Server erfasst");
    wieder->close();
    fenster.zu();

    // The window is already taken down, so the module no longer works when the server is told to
    // stop.
    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
}

}  // namespace
