// The services of the desktop composition root that the Extras and
// administration commands need: each command run as the program runs it,
// after registriere_orvestaqt_dienste().
#include "tests/zevav/app/menues_testhilfen.h"

#include "tests/support/boxantworten.h"
#include "tests/zevav/app/dienste/dienste_testhilfen.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"
#include "zevav/app/cnetzrechte.h"
#include "zevav/app/orvestaqt_dienste.h"
#include "zevav/evaluations/causwthread.h"

#include "foundation/gui/cbasisrechte.h"
#include "foundation/gui/covmisc.h"
#include "users/anmeldung/cuserman.h"
#include "users/anmeldung/serverdienst.h"
#include "users/verwaltung/anwender_passwort.h"

#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

void registriere_programm_einmal()
{
    static const bool einmal = [] {
        registriere_orvestaqt_dienste();
        return true;
    }();
    (void)einmal;
}

class ExtrasBefehl : public MenueModulTest {
protected:
    void SetUp() override
    {
        registriere_programm_einmal();
        MenueModulTest::SetUp();
    }
};

// The three check reports of the Extras menu run the check dialog with
// their job: its titles, the job to its end, and no "not implemented" box.
TEST_F(ExtrasBefehl, PruefberichteLaufenImPruefdialog)
{
    struct SFall {
        QAction* CUX_Zevav::*aktion;
        const char* menuetext;
        const char* fenstertitel;
        const char* titelzeile;
        const char* bild;
    };
    const SFall faelle[] = {
        {&CUX_Zevav::fakt_StoerungPruefberichtAlle, "Prüfbericht aller Störungen", "Prüfbericht Störungen",
         "Störungen im Arbeitsspeicher prüfen", "extras_pruefbericht_stoerungen.png"},
        {&CUX_Zevav::fakt_NetzPruefberichtAlle, "Prüfbericht aller Netze", "Prüfbericht Netze",
         "Prüfbericht aller Netze", "extras_pruefbericht_netze.png"},
        {&CUX_Zevav::fakt_FEPruefberichtGG, "Prüfbericht FE Grundgesamtheit", "Prüfbericht Fehlerorte",
         "Prüfbericht Grundgesamtheit aller Fehlerorte", "extras_pruefbericht_fehlerorte.png"},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.menuetext);
        QAction* eintrag = (*fmodul).*(fall.aktion);
        ASSERT_NE(eintrag, nullptr);
        EXPECT_EQ(eintrag->text(), QString::fromUtf8(fall.menuetext));
        QString titel;
        QString titelzeile;
        QString text;
        bool fertig = false;
        beim_zeigen<CAuswThread>(
            [&](CAuswThread& dialog) {
                fertig = QTest::qWaitFor([&] { return dialog.gib_thread() == nullptr; }, 20000);
                QCoreApplication::sendPostedEvents();
                titel = dialog.windowTitle();
                titelzeile = dialog.ftitel ? dialog.ftitel->text() : QString();
                text = dialog.ftextview->toPlainText();
                pruefe_texte_passen(&dialog);
                speichere_bild(dialog, fall.bild);
            },
            true);
        CBoxAntworten boxen;
        eintrag->trigger();
        EXPECT_TRUE(fertig);
        EXPECT_EQ(titel, QString::fromUtf8(fall.fenstertitel));
        EXPECT_EQ(titelzeile, QString::fromUtf8(fall.titelzeile));
        EXPECT_TRUE(text.contains(QStringLiteral("- Vorgang beendet -"))) << text.toStdString();
        EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join("|").toStdString();
    }
}

// The login service of the test: records the password change it is asked
// for and answers it as stored.
class CKennwortDienst : public CAnmeldeServerDienst {
public:
    bool passwd_aendern(const CQString& neues_kennwort, int32_t user_id, const CQString& altes_kennwort,
                        CQString& errmsg) override
    {
        ++aufrufe;
        fneu = neues_kennwort;
        fuser_id = user_id;
        falt = altes_kennwort;
        errmsg.clear();
        return true;
    }
    int aufrufe = 0;
    CQString fneu;
    CQString falt;
    int32_t fuser_id = -1;
};

// "Kennwort ändern" shows the password dialog in change mode; a cancelled
// dialog sends nothing, an accepted one sends the new password to the
// server and reports the change.
TEST(KennwortBefehl, ZeigtDenKennwortdialogUndSendetDasNeueKennwort)
{
    registriere_programm_einmal();
    const CQString vorher = gib_anwender();
    setze_anwender(CQString("meier"));
    CKennwortDienst dienst;
    setze_anmelde_serverdienst(&dienst);

    QString titel;
    QString name;
    QString anwender;
    bool neu_leer = false;
    beim_zeigen<Canwender_passwort>(
        [&](Canwender_passwort& dialog) {
            titel = dialog.windowTitle();
            name = dialog.objectName();
            anwender = dialog.cUser->text();
            neu_leer = dialog.ePass_n->text().isEmpty() && dialog.ePass_nb->text().isEmpty();
            pruefe_texte_passen(&dialog);
            speichere_bild(dialog, "extras_kennwort_aendern.png");
        },
        true);
    EXPECT_TRUE(CUserMan::kennwort_aendern());
    EXPECT_EQ(titel, QStringLiteral("Kennwort ändern"));
    EXPECT_EQ(name, QStringLiteral("pass"));
    EXPECT_EQ(anwender, QStringLiteral("meier"));
    EXPECT_TRUE(neu_leer);
    EXPECT_EQ(dienst.aufrufe, 0);

    beim_zeigen<Canwender_passwort>([&](Canwender_passwort& dialog) {
        dialog.ePass->setText(QStringLiteral("alt"));
        dialog.ePass_n->setText(QStringLiteral("neu1"));
        dialog.ePass_nb->setText(QStringLiteral("neu1"));
        dialog.accept();
    });
    CBoxAntworten boxen;
    EXPECT_TRUE(CUserMan::kennwort_aendern());
    EXPECT_EQ(dienst.aufrufe, 1);
    EXPECT_EQ(dienst.falt, CQString("alt"));
    // Both passwords go to the service as typed; the transport carries them
    // as call metadata, never in the message.
    EXPECT_EQ(dienst.fneu, CQString("neu1"));
    EXPECT_TRUE(boxen.texte().contains(QStringLiteral("Ihr Kennwort wurde geändert."))) << boxen.texte().join("|").toStdString();

    setze_anmelde_serverdienst(nullptr);
    setze_anwender(vorher);
}

// The network rights page of the administration is built by the rights
// services: filter choices and the rights table are there.
TEST(NetzrechteSeite, WirdVomRechtedienstAufgebaut)
{
    registriere_programm_einmal();
    ASSERT_NE(gib_rechtedienste(), nullptr);
    QWidget eltern;
    bool flag = true;
    auto* seite = new CNetzRechte(&eltern, CQString("netze"), flag);
    EXPECT_FALSE(seite->findChildren<QTableView*>().isEmpty());
    EXPECT_GE(seite->findChildren<QComboBox*>().size(), 4);
    seite->aktualisiere();
    pruefe_texte_passen(seite);
    seite->resize(760, 420);
    speichere_bild(*seite, "extras_netzrechte.png");
}

}  // namespace
