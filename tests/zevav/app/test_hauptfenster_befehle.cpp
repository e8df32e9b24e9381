// The user-administration entries and the window's small commands.

#include "hauptfenster_testhilfen.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cseiteeinrichtenwidget.h"
#include "foundation/steuer/gui/csteuerdatenwidget.h"
#include "users/verwaltung/cbenutzerverwaltung.h"

#include <QMenuBar>
#include <QTest>

#include <utility>

using namespace orvesta::test;

namespace {

// Checks who may use the administration entries and what the window's small commands open, show or
// log. This helper sets the four login facts that setze_benutzeraktionen and SlotSteuerdaten go
// by: an active session, user administration, the administrator flag and the user id. The results
// are read from captured dialogs, captured log lines and a replaced help hook, so no test waits
// for a user. The window keeps its control-data editor and its page setup in members, and the
// tests compare pointers over two calls to see that they are reused.
void setze_anmeldung(bool sitzung, bool verwaltung, bool admin, int user_id)
{
    CSessionVars::gib_instanz().setze_session_aktiv(sitzung);
    setze_mit_benutzerverwaltung(verwaltung);
    CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), admin);
    setze_meine_user_id(user_id);
}

}  // namespace

TEST_F(HauptfensterTest, VerwaltungseintraegeNurFuerGepruefteAdministratoren)
{
    // The entries are enabled only if the lowest byte of erzwingen is 0 and all four login facts
    // hold. 0x100 has the lowest byte 0 and so acts like 0, while 1 blocks. Each of the last four
    // cases breaks a single fact, which shows that one is enough to refuse.
    const struct {
        int erzwingen;
        bool sitzung, verwaltung, admin;
        int user_id;
        bool an;
    } faelle[] = {
        {0, true, true, true, 7, true},
        // Only the lowest byte counts.
        {0x100, true, true, true, 7, true},
        // The forced call after a failed base login enables nothing.
        {1, true, true, true, 7, false},
        {0, false, true, true, 7, false},
        {0, true, false, true, 7, false},
        {0, true, true, false, 7, false},
        {0, true, true, true, -1, false},
    };
    for (const auto& f : faelle) {
        setze_anmeldung(f.sitzung, f.verwaltung, f.admin, f.user_id);
        // All three start enabled, so a disabled entry afterwards is the work of the call and not
        // a leftover.
        for (QAction* a : {fenster->fakt_anwenderverwaltung, fenster->fakt_steuerdaten, fenster->fakt_kennwort})
            a->setEnabled(true);
        fenster->setze_benutzeraktionen(f.erzwingen);
        EXPECT_EQ(fenster->fakt_anwenderverwaltung->isEnabled(), f.an) << f.erzwingen << f.sitzung << f.verwaltung;
        EXPECT_EQ(fenster->fakt_steuerdaten->isEnabled(), f.an) << f.erzwingen << f.sitzung << f.verwaltung;
        // No user-management database in the tests.
        EXPECT_FALSE(fenster->fakt_kennwort->isEnabled());
    }
}

TEST_F(HauptfensterTest, BenutzeraktionenSetzenDenLetztenSektor)
{
    fenster->setze_modus(1);
    setze_ux_modus(2);
    // The forced call does not take over the stored sector 2, so sector 1 stays. Only the call
    // with 0 switches to it.
    fenster->setze_benutzeraktionen(1);
    EXPECT_EQ(gib_aktueller_sektor(), 1u);
    fenster->setze_benutzeraktionen(0);
    EXPECT_EQ(gib_aktueller_sektor(), 2u);
    // Entry 2 is disabled because its mode is now the current one, so the menu has followed the
    // change too.
    EXPECT_FALSE(gib_aktion(fenster->fmodusmenue, 2)->isEnabled());
    setze_ux_modus(KEIN_SEKTOR);
}

TEST_F(HauptfensterTest, AnwenderverwaltungMeldetNichtImplementiert)
{
    CDialogAntworten antworten;
    CLogFang log;
    fenster->fakt_anwenderverwaltung->setEnabled(true);
    fenster->fakt_anwenderverwaltung->trigger();
    ASSERT_EQ(antworten.titel.size(), 1);
    EXPECT_EQ(antworten.titel[0], QStringLiteral("Noch nicht implementiert"));
    EXPECT_EQ(antworten.texte[0], QStringLiteral("Anwenderverwaltung noch nicht implementiert"));
    EXPECT_FALSE(log.zeilen.filter(QStringLiteral("NOT_IMPLEMENTED Anwenderverwaltung noch nicht implementiert")).isEmpty())
        << log.zeilen.join("|").toStdString();
}

TEST_F(HauptfensterTest, AnwenderverwaltungZeigtDasVerwaltungsfenster)
{
    CDialogAntworten antworten;
    auto* verwaltung = new CBenutzerVerwaltung(true, fenster, CQString("usermanager"));
    // With a window in this member the entry shows it; without one the message of the test before
    // appears.
    fenster->fanwenderverwaltung = verwaltung;
    fenster->fakt_anwenderverwaltung->setEnabled(true);
    fenster->fakt_anwenderverwaltung->trigger();
    EXPECT_TRUE(verwaltung->isVisible());
    // Without the user-management database the window says so itself.
    EXPECT_FALSE(antworten.titel.contains(QStringLiteral("Noch nicht implementiert"))) << antworten.texte.join("|").toStdString();
    // Cleared before the delete, so the main window does not keep a pointer to a destroyed object.
    fenster->fanwenderverwaltung = nullptr;
    delete verwaltung;
}

TEST_F(HauptfensterTest, KennwortOhneDatenbankWarnt)
{
    CDialogAntworten antworten;
    // Called directly, because the entry itself stays disabled without a user-management database.
    fenster->SlotKennwort();
    ASSERT_EQ(antworten.texte.size(), 1);
    EXPECT_EQ(antworten.texte[0], QStringLiteral("Keine Verbingung zur Datenbank !"));
    EXPECT_EQ(antworten.titel[0], QString(gib_programmname()));
}

TEST_F(HauptfensterTest, HilfeSeiteNachLetztemSektor)
{
    std::vector<std::pair<QString, bool>> seiten;
    // The hook writes into a local vector through a reference, so it must be taken out again
    // before the test ends; setting it to null below does that.
    gib_hauptfenster_haken().zeige_hilfe = [&](const CQString& seite, bool eigene) { seiten.emplace_back(seite, eigene); };
    // Mode 5 has its own page, passed with true. Mode 2 and no sector at all both lead to the page
    // "default" with false.
    for (unsigned modus : {5u, 2u, KEIN_SEKTOR}) {
        setze_ux_modus(modus);
        fenster->fakt_manual->trigger();
    }
    EXPECT_EQ(seiten, (std::vector<std::pair<QString, bool>>{
                          {"asset_simulation", true}, {"default", false}, {"default", false}}));
    // Without a help system nothing happens.
    gib_hauptfenster_haken().zeige_hilfe = nullptr;
    fenster->SlotManual();
}

TEST_F(HauptfensterTest, SteuerdatenNurFuerGepruefteAdministratorenUndImmerDerselbeEditor)
{
    // Removes an editor left from earlier, so that a pointer that is set afterwards proves a new
    // one was made. Deleting null does nothing.
    delete fenster->fsteuerdaten_editor;
    fenster->fsteuerdaten_editor = nullptr;
    CDialogAntworten antworten;
    fenster->SlotSteuerdaten();
    // The slot checks the login itself and does not rely on the menu entry being disabled: no
    // editor is made and no dialog opens.
    EXPECT_EQ(fenster->fsteuerdaten_editor, nullptr);
    EXPECT_TRUE(antworten.dialoge.isEmpty());

    setze_anmeldung(true, true, true, 7);
    fenster->SlotSteuerdaten();
    CSteuerDatenWidget* editor = fenster->fsteuerdaten_editor;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), QStringLiteral("steuerdaten"));
    fenster->SlotSteuerdaten();
    EXPECT_EQ(fenster->fsteuerdaten_editor, editor);
    // Two permitted calls open two dialogs on one and the same editor; the refused call before
    // them adds none.
    EXPECT_EQ(antworten.dialoge.size(), 2);
}

TEST_F(HauptfensterTest, SeiteEinrichtenEinmalGemachtUndWeitergegeben)
{
    CDialogAntworten antworten;
    fenster->SlotSeiteEinrichten();
    CSeiteEinrichtenWidget* seite = fenster->fseite_einrichten;
    ASSERT_NE(seite, nullptr);
    // The window hands its page setup on to CAmisc, so both must point to the same object.
    EXPECT_EQ(CAmisc::gib_instanz()->gib_seiteneinrichtung(), seite);
    fenster->SlotSeiteEinrichten();
    EXPECT_EQ(fenster->fseite_einrichten, seite);
    EXPECT_EQ(antworten.dialoge.size(), 2);
}

TEST_F(HauptfensterTest, F1OeffnetDieHilfeSobaldSieImHilfemenueSteht)
{
    int aufrufe = 0;
    gib_hauptfenster_haken().zeige_hilfe = [&](const CQString&, bool) { ++aufrufe; };
    QMenu hilfe;
    // Qt fires an action's shortcut only if the action is attached to a widget or menu of the
    // window. Putting it into a menu of the menu bar is what makes F1 work.
    hilfe.addAction(fenster->fakt_manual);
    QAction* eintrag = fenster->menuBar()->addMenu(&hilfe);
    fenster->show();
    // Shortcuts also need the active window, so it is shown and activated, and the pending events
    // are handled, before the key is sent.
    fenster->activateWindow();
    QApplication::processEvents();
    QTest::keyClick(fenster, Qt::Key_F1);
    EXPECT_EQ(aufrufe, 1);
    // The menu is local while the action belongs to the main window, so both links are undone
    // before the menu is destroyed.
    fenster->menuBar()->removeAction(eintrag);
    hilfe.removeAction(fenster->fakt_manual);
}
