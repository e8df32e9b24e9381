// The control-system takeover dialog of customer version 3: its form, the
// worker polled until it ends (the dialog stays open while no file holds the
// fault, and accepts once one does), a fault that cannot be created, and the
// late takeover's reports.
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include "zevav/app/befehle2_anbindung.h"
#include "zevav/master/imports/droenmel_leit_dlg.h"
#include "zevav/master/imports/droenmel_leitsystem.h"
#include "zevav/master/imports/imports_registrierung.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/clineedit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

// Prepares what the dialog and its worker read from global state: session mode, customer version,
// the control-system directory and the fault to fill. The directory lies in the temporary one and
// starts empty, so each test decides when a file appears.
class LeitDialog : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // Kept before it is overwritten, since the session object is shared by the whole process
        // and TearDown has to restore it.
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        setze_kundenversion(3);
        QDir().mkpath(fverz.qpfad(QStringLiteral("leit")));
        gib_sv_orvesta_leitsystem().setze_qwert(CQString(fverz.qpfad(QStringLiteral("leit"))));
        fst = std::make_unique<CStoerung>(1, 2);
        fst->setze_o(CQString("4711"));
    }
    void TearDown() override
    {
        // The global pointer refers to fst without owning it, and fst is destroyed after TearDown.
        // Cleared here, it can't dangle into the next test.
        setze_abgleich_stoerung(nullptr);
        gib_sv_orvesta_leitsystem().setze_qwert(CQString());
        setze_kundenversion(0);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    // A header for fault 4711 and one stage of 30 minutes. The umlaut is written as the single
    // Latin-1 byte \xf6; the escape ends before the "r", which is no hex digit.
    void lege_datei_an()
    {
        orvesta::test::schreibe_datei(fverz.pfad("leit/st.txt"),
                                      "Stoerung\nSt\xf6rungsnummer: 4711;05.03.2024 06:07:08;Huber\n"
                                      "05.03.2024 06:10:00;x;0000:30:00;100;-;Nord;K1\n");
    }

    std::unique_ptr<CStoerung> fst;
    int fmodus = 0;
};

TEST_F(LeitDialog, FormUndBildschirmfoto)
{
    Cdroenmel_leit_Thread dialog;
    const Ui_droenmel_leit& ui = dialog.ui_droenmel_leit;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Datenabgleich mit Leitsystem"));
    EXPECT_EQ(ui.fstoerungnrLabel->text(), QStringLiteral("Störungsnummer"));
    EXPECT_EQ(ui.pushButtonOk->text(), QStringLiteral("Datenübernahme"));
    EXPECT_EQ(ui.pushButtonOk->toolTip(), QStringLiteral("Daten zur Störung aus dem Leitsystem übernehmen"));
    EXPECT_EQ(ui.pushButtonQuit->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(ui.pushButtonQuit->toolTip(), QStringLiteral("Funktion abbrechen, Störung wird gelöscht"));
    EXPECT_LE(ui.pushButtonQuit->maximumWidth(), 110);
    EXPECT_FALSE(ui.fstoerungsnmrEdit->isEnabled());
    EXPECT_TRUE(ui.fstoerungnrLabel->font().bold());
    EXPECT_EQ(ui.fstoerungnrLabel->font().pointSize(), 12);
    ui.fstoerungsnmrEdit->setze_text(CQString("4711"));
    dialog.show();
    // Checked after show(): before that Qt reports child widgets as hidden anyway, so the result
    // would say nothing about the status text.
    EXPECT_TRUE(ui.fstatustext->isHidden());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&dialog));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // save() doesn't create directories, so the target has to exist before the screenshot is
    // written.
    QDir().mkpath(ablage);
    EXPECT_TRUE(dialog.grab().save(ablage + QStringLiteral("/droenmel_leitsystem.png")));
}

// No file yet: the report, the dialog stays open with its buttons; the file
// arrives, the second press accepts with the data taken over.
TEST_F(LeitDialog, WartetAufDieDateiUndUebernimmt)
{
    orvesta::test::CBoxAntworten boxen;
    Cdroenmel_leit_Thread dialog;
    // Must be set before the button is pressed, as the worker fills this fault. The fixture keeps
    // ownership.
    setze_abgleich_stoerung(fst.get());
    // Number of presses so far, and thereby the step the timer is in: 0 before the first search, 1
    // while its report is awaited, 2 once the file is there.
    int druecke = 0;
    bool knoepfe_wieder_da = false;
    QTimer treiber;
    treiber.setInterval(10);
    // exec() blocks this function, so the user is played by a timer that fires inside the dialog's
    // event loop. Ticks while the dialog isn't visible do nothing.
    QObject::connect(&treiber, &QTimer::timeout, [&] {
        if (!dialog.isVisible()) return;
        const bool sichtbar = dialog.ui_droenmel_leit.pushButtonOk->isVisible();
        if (druecke == 0) {
            // Counted before click(), so a tick arriving during the click couldn't press a second
            // time.
            ++druecke;
            dialog.ui_droenmel_leit.pushButtonOk->click();
            // Hidden while the worker searches.
            EXPECT_FALSE(dialog.ui_droenmel_leit.pushButtonOk->isVisible());
            EXPECT_FALSE(dialog.ui_droenmel_leit.pushButtonQuit->isVisible());
        } else if (druecke == 1 && boxen.texte().size() == 1 && sichtbar) {
            // Reached once the report has been given and the OK button is back, which means the
            // first search has fully ended. The result is noted here and checked after exec(),
            // when the buttons are gone.
            knoepfe_wieder_da = dialog.ui_droenmel_leit.pushButtonQuit->isVisible();
            ++druecke;
            // The file has to be in place before the press, since the press starts the search.
            lege_datei_an();
            dialog.ui_droenmel_leit.pushButtonOk->click();
        }
    });
    treiber.start();
    // Upper limit of ten seconds: a dialog that never ends by itself fails the test with -1
    // instead of hanging it. With the dialog as context object the call is dropped once the dialog
    // is gone.
    QTimer::singleShot(10000, &dialog, [&dialog] { dialog.done(-1); });
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(druecke, 2);
    EXPECT_TRUE(knoepfe_wieder_da);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(boxen.texte().front(),
              QStringLiteral("Keine Dateien im Verzeichnis mit Störungsdaten aus Leitsystem '%1' gefunden !")
                  .arg(fverz.qpfad(QStringLiteral("leit"))));
    EXPECT_EQ(gib_abgleich_status(), ABGLEICH_GELESEN);
    EXPECT_EQ(QString(fst->gib_userersteaenderung()), QStringLiteral("Huber"));
    // The single stage line of the file, so the data reached the fault and not just the status.
    ASSERT_EQ(fst->gib_versorgungsstufen().size(), 1u);
}

// A refused file cancels the dialog with the reader's text.
TEST_F(LeitDialog, AbgewieseneDateiBrichtAb)
{
    // "morgen" is no date, so the reader refuses the file at its header.
    orvesta::test::schreibe_datei(fverz.pfad("leit/st.txt"), "St\xf6rungsnummer: 4711;morgen;Huber\n");
    orvesta::test::CBoxAntworten boxen;
    Cdroenmel_leit_Thread dialog;
    setze_abgleich_stoerung(fst.get());
    // One press is enough here, because the refusal ends the dialog. It is delayed so that it
    // happens inside exec().
    QTimer::singleShot(20, &dialog, [&dialog] { dialog.ui_droenmel_leit.pushButtonOk->click(); });
    QTimer::singleShot(10000, &dialog, [&dialog] { dialog.done(-1); });
    // 0 is the cancelled dialog; the time limit below it would give -1, so the two can't be mixed
    // up.
    EXPECT_EQ(dialog.exec(), 0);
    ASSERT_EQ(boxen.titel().size(), 1);
    EXPECT_EQ(boxen.titel().front(), QStringLiteral("Fehler bei Störungimport"));
    // Compared by its start, as the reader's text goes on with the fault number, the file and the
    // line.
    EXPECT_TRUE(boxen.texte().front().startsWith(
        QStringLiteral("Störungsimport aus Datei '%1' fehlgeschlagen:\nFalscher Stoerungsbeginn morgen")
            .arg(fverz.qpfad(QStringLiteral("leit/st.txt")))))
        << boxen.texte().front().toStdString();
    EXPECT_EQ(gib_abgleich_status(), ABGLEICH_FEHLER);
}

// Outside the client the fault cannot be created: the report, and the
// dialog is never shown. Through the module's hook the fault stays the
// module's to free.
TEST_F(LeitDialog, NichtAngelegteStoerungZeigtKeinenDialog)
{
    // Sets the takeover hook called below.
    registriere_zevav_imports();
    orvesta::test::CBoxAntworten boxen;
    // Allocated by hand because this test plays the module that owns the fault: the hook must not
    // delete it, and the delete at the end would otherwise free it twice.
    auto* st = new CStoerung(1, 2);
    st->setze_o(CQString("4711"));
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_EQ(gib_datenbefehl_anbindung().leitsystem_uebernahme(nullptr, *st), 0);
    // No timer closes a dialog in this test, so one that was shown would keep waiting; the quick
    // return shows that none was.
    EXPECT_LT(uhr.elapsed(), 5000);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte().front().startsWith(QStringLiteral("Störung ")));
    EXPECT_TRUE(boxen.texte().front().contains(QStringLiteral("kann NICHT in Datenbank angelegt werden:\n ")));
    // Still alive: the module deletes it.
    EXPECT_EQ(QString(st->gib_o()), QStringLiteral("4711"));
    delete st;
}

TEST_F(LeitDialog, SpaeteUebernahmeMeldet)
{
    orvesta::test::CBoxAntworten boxen;
    struct SFall {
        const char* datei;
        const char* inhalt;
        QString text;
    };
    // The path occurs twice in the third text, and a single arg() replaces both places of %1.
    const QString pfad = fverz.qpfad(QStringLiteral("leit/b.txt"));
    // The cases build on each other, since the files stay in the directory: first none, then a.txt
    // with a header for fault 1, then b.txt as well, whose header names 4711 but has no third
    // field.
    const SFall faelle[] = {
        {nullptr, nullptr, QStringLiteral("Keine Dateien mit Störungsdaten gefunden !")},
        {"leit/a.txt", "St\xf6rungsnummer: 1;05.03.2024 06:07:08;X\n",
         QStringLiteral("Keine Daten fuer Stoerung gefunden !")},
        {"leit/b.txt", "St\xf6rungsnummer: 4711;05.03.2024 06:07:08\n",
         QStringLiteral("Störungsimport aus Datei '%1' fehlgeschlagen:\nBei Stoerung 4711 fehlt Stoerungsbeginn und "
                        "Ersterfasser (Datei %1, Zeile 1)")
             .arg(pfad)},
    };
    for (const SFall& f : faelle) {
        if (f.datei) orvesta::test::schreibe_datei(fverz.pfad(f.datei), f.inhalt);
        // Clears the earlier reports, so the count of one holds for this case alone.
        boxen.leere();
        Cdroenmel_leit_dlg::datenuebernahme_alt(fst.get());
        ASSERT_EQ(boxen.texte().size(), 1) << f.text.toStdString();
        EXPECT_EQ(boxen.texte().front(), f.text);
        EXPECT_EQ(boxen.titel().front(), QStringLiteral("Datenübernahme Leitsystem (alt)"));
    }
    // Read without error: no report.
    orvesta::test::schreibe_datei(fverz.pfad("leit/b.txt"), "St\xf6rungsnummer: 4711;05.03.2024 06:07:08;Maier\n");
    boxen.leere();
    Cdroenmel_leit_dlg::datenuebernahme_alt(fst.get());
    EXPECT_TRUE(boxen.texte().isEmpty());
    // b.txt was overwritten with a complete header, so silence here means success; the name proves
    // that the file was really read.
    EXPECT_EQ(QString(fst->gib_userersteaenderung()), QStringLiteral("Maier"));
}

}  // namespace
