/*
 * Drives the password dialog Canwender_passwort and the user dialog Canwender through key events,
 * field texts and button clicks, and checks what is shown, what is handed back and which user is
 * current afterwards. Most dialogs are shown without blocking and inspected directly; the one
 * opened by a blocking call is filled in by a zero timer. The current user and the switch for user
 * administration are global, so tests that depend on them set their own starting values.
 */
#include "users/verwaltung/anwender_passwort.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/widgets/ccombobox.h"
#include "users/anmeldung/cuserman.h"
#include "tests/support/testhilfen.h"
#include "tests/users/verwaltung/verwaltung_testhilfen.h"

#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QTimer>
#include <QKeyEvent>
#include <QValidator>

namespace {

using orvesta::test::CMeldeShell;

class AnwenderPasswort : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override { registriere_anwendung_einstellungen(); }
    // The switch is global and one test turns it on. TearDown also runs after a failed ASSERT, so
    // the next test starts without user administration either way.
    void TearDown() override { setze_mit_benutzerverwaltung(false); }
};

// Types the text key by key (also characters outside ASCII).
void tippe(QWidget* feld, const QString& text)
{
    // QLineEdit inserts the text carried by the event, so Key_unknown is enough. Sending keys
    // instead of setting the text lets the field's validator refuse single characters. The loop
    // walks UTF-16 units; the characters used here are one unit each.
    for (const QChar zeichen : text) {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(feld, &druck);
    }
}

struct SSichtbar {
    int modus;
    bool cUser, comboUser, ePass, ePass_n, ePass_nb;
    const char* titel;
    const char* kennworttext;
};

TEST_F(AnwenderPasswort, ModusBestimmtDieFelder)
{
    // Mode 0 asks for the old password and twice for the new one, mode 1 leaves out the old one,
    // mode 2 offers a user list and a single password. Mode 7 expects the same as 2, so that
    // layout is not tied to one number.
    const SSichtbar faelle[] = {
        {0, true, false, true, true, true, "Kennwort ändern", "altes Kennwort"},
        {1, true, false, false, true, true, "Kennwort setzen", "altes Kennwort"},
        {2, false, true, true, false, false, "Kennwort Anwender/Bearbeiter", "Kennwort"},
        {7, false, true, true, false, false, "Kennwort Anwender/Bearbeiter", "Kennwort"},
    };
    for (const SSichtbar& fall : faelle) {
        SCOPED_TRACE(fall.modus);
        Canwender_passwort dialog(nullptr, CQString("pass"), fall.modus);
        // isVisible() is true only once the window itself is shown; before that, hidden fields
        // would pass for the wrong reason.
        dialog.show();
        EXPECT_EQ(dialog.cUser->isVisible(), fall.cUser);
        EXPECT_EQ(dialog.lUser->isVisible(), fall.cUser);
        EXPECT_EQ(dialog.comboUser->isVisible(), fall.comboUser);
        EXPECT_EQ(dialog.ePass->isVisible(), fall.ePass);
        EXPECT_EQ(dialog.ePass_n->isVisible(), fall.ePass_n);
        EXPECT_EQ(dialog.ePass_nb->isVisible(), fall.ePass_nb);
        EXPECT_FALSE(dialog.comboModus->isVisible());
        EXPECT_FALSE(dialog.lModus->isVisible());
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(fall.titel));
        EXPECT_EQ(dialog.lPass->text(), QString::fromUtf8(fall.kennworttext));
        EXPECT_FALSE(dialog.cUser->isEnabled());
        for (QLineEdit* feld : {dialog.ePass, dialog.ePass_n, dialog.ePass_nb})
            EXPECT_EQ(feld->echoMode(), QLineEdit::Password);
    }
}

TEST_F(AnwenderPasswort, NurNeuesKennwortWirdGeprueft)
{
    Canwender_passwort dialog(nullptr, CQString("pass"), 0);
    // Blanks are refused at both ends but allowed inside. The text äöüß passes, while the euro
    // sign and Omega, written as its UTF-8 bytes, do not.
    struct SFall {
        const char* text;
        bool neu_erlaubt;
    } const faelle[] = {
        {"geheim", true},  {"mit blank", true}, {"Kn'wort", true}, {"äöüß", true},
        {" vorne", false}, {"hinten ", false},  {"€uro", false},   {"\xce\xa9mega", false},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        QString text = QString::fromUtf8(fall.text);
        int pos = text.size();
        EXPECT_EQ(dialog.ePass_n->validator()->validate(text, pos) == QValidator::Acceptable,
                  fall.neu_erlaubt);
        EXPECT_EQ(dialog.ePass->validator(), nullptr);
        EXPECT_EQ(dialog.ePass_nb->validator(), nullptr);
    }
    // Typed into the field: the refused character does not arrive.
    dialog.show();
    // The euro sign makes the text invalid, so the line edit drops that key and keeps ab. The
    // confirmation field has no validator and takes all three characters.
    tippe(dialog.ePass_n, QString::fromUtf8("ab€"));
    EXPECT_EQ(dialog.ePass_n->text(), QStringLiteral("ab"));
    tippe(dialog.ePass_nb, QString::fromUtf8("ab€"));
    EXPECT_EQ(dialog.ePass_nb->text(), QString::fromUtf8("ab€"));
}

TEST_F(AnwenderPasswort, KnoepfeBeendenDenDialog)
{
    Canwender_passwort dialog(nullptr, CQString("pass"), 1);
    dialog.show();
    // Accepted is checked first because Rejected is also the result of a dialog that was never
    // closed. OK accepts here although no password was entered.
    dialog.bNNOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dialog.show();
    dialog.bNNCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(AnwenderPasswort, KennwortaenderungLiefertDieEingaben)
{
    struct SFall {
        bool annehmen;
    } const faelle[] = {{true}, {false}};
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.annehmen);
        QString gezeigter_name;
        bool neue_felder_leer = false;
        // The call under test blocks in its own event loop, so the timer is set up before it and
        // fires once the dialog is open. The captured locals are still alive then, because the
        // call returns only after the click.
        QTimer::singleShot(0, [&]() {
            auto* dialog = qobject_cast<Canwender_passwort*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            gezeigter_name = dialog->cUser->text();
            neue_felder_leer = dialog->ePass_n->text().isEmpty() && dialog->ePass_nb->text().isEmpty();
            dialog->ePass->setText(QStringLiteral("alt"));
            // The new password and its confirmation differ and are both handed back as typed;
            // comparing them is left to the caller.
            dialog->ePass_n->setText(QStringLiteral("neu1"));
            dialog->ePass_nb->setText(QStringLiteral("neu2"));
            (fall.annehmen ? dialog->bNNOk : dialog->bNNCancel)->click();
        });
        CKennwortEingabe eingabe;
        EXPECT_EQ(frage_kennwortaenderung(CQString("meier"), eingabe), fall.annehmen);
        EXPECT_EQ(gezeigter_name, QStringLiteral("meier"));
        EXPECT_TRUE(neue_felder_leer);
        EXPECT_EQ(eingabe.alt, QString(fall.annehmen ? "alt" : ""));
        EXPECT_EQ(eingabe.neu, QString(fall.annehmen ? "neu1" : ""));
        EXPECT_EQ(eingabe.bestaetigung, QString(fall.annehmen ? "neu2" : ""));
    }
}

TEST_F(AnwenderPasswort, AnmeldedialogZeigtModusUndLiefertKennwort)
{
    auto anmeldung = erzeuge_kennwort_anmeldedialog(nullptr);
    ASSERT_NE(anmeldung, nullptr);
    anmeldung->setze_anwenderfeld(CQString("meier"));
    auto* dialog = qobject_cast<Canwender_passwort*>(anmeldung->gib_anwender_combobox()->window());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->cUser->text(), QStringLiteral("meier"));
    EXPECT_EQ(anmeldung->gib_modul_combobox(), dialog->comboModus);
    dialog->show();
    anmeldung->zeige_modulauswahl();
    EXPECT_TRUE(dialog->comboModus->isVisible());
    EXPECT_TRUE(dialog->lModus->isVisible());
    dialog->ePass->setText(QStringLiteral("geheim"));
    EXPECT_EQ(anmeldung->gib_kennwort(), QStringLiteral("geheim"));
    anmeldung->leere_kennwort();
    EXPECT_TRUE(dialog->ePass->text().isEmpty());
}

TEST_F(AnwenderPasswort, AnwenderOhneNameBleibtOffen)
{
    CMeldeShell shell;
    setze_anwender(CQString("vorher"));
    Canwender dialog(nullptr);
    EXPECT_TRUE(dialog.cUser->isEditable());
    dialog.show();
    // Blanks alone count as no name: results() gives 1, reports the error and leaves both the
    // dialog and the current user as they were.
    dialog.cUser->setEditText(QStringLiteral("   "));
    EXPECT_EQ(dialog.results(), 1);
    ASSERT_EQ(shell.kritisch.size(), 1);
    EXPECT_EQ(shell.kritisch[0], QStringLiteral("Angabe für Anwender fehlt !"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(gib_anwender(), QStringLiteral("vorher"));
}

TEST_F(AnwenderPasswort, AnwenderOhneBenutzerverwaltungWirdGesetzt)
{
    CMeldeShell shell;
    setze_anwender(CQString("vorher"));
    Canwender dialog(nullptr);
    dialog.show();
    dialog.cUser->setEditText(QStringLiteral("  mueller "));
    // results() also gives 0 after the failed login in the next test, so only QDialog's result()
    // tells whether the dialog was accepted. The stored name has lost its outer blanks.
    EXPECT_EQ(dialog.results(), 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(gib_anwender(), QStringLiteral("mueller"));
    EXPECT_TRUE(shell.kritisch.isEmpty());
}

TEST_F(AnwenderPasswort, FehlgeschlageneAnmeldungStelltAnwenderWiederHer)
{
    CMeldeShell shell;
    setze_anwender(CQString("vorher"));
    // With user administration but no services registered nobody logs in.
    setze_mit_benutzerverwaltung(true);
    // Created after the switch is set, because the constructor already decides whether a name can
    // be typed.
    Canwender dialog(nullptr);
    EXPECT_FALSE(dialog.cUser->isEditable());
    dialog.show();
    // A combo box that is not editable selects only entries it already has, so the name is added
    // before it is chosen.
    dialog.cUser->addItem(QStringLiteral("fremder"));
    dialog.cUser->setCurrentText(QStringLiteral("fremder"));
    EXPECT_EQ(dialog.results(), 0);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isVisible());
    // The field shows the stored current user again (the check forgets an
    // unknown user).
    EXPECT_EQ(dialog.cUser->currentText(), QString(gib_anwender()));
}

}  // namespace

TEST_F(AnwenderPasswort, TextePassen)
{
    for (int modus : {0, 1, 2, 7}) {
        SCOPED_TRACE(modus);
        Canwender_passwort dialog(nullptr, CQString("pass"), modus);
        orvesta::test::pruefe_texte_passen(&dialog);
    }
    Canwender anmeldung(nullptr);
    orvesta::test::pruefe_texte_passen(&anmeldung);
}
