// The result window's buttons that save the configuration line and choose
// the result columns.
#include "evaluations/cbasisauswertungpresentation.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungeinstellungen.h"
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisawinterface.h"
#include "evaluations/cspaltenauswahl.h"
#include "evaluations/widgets/csplittwidget.h"

#include "foundation/shell/registrierung_anwendung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

// Stands in for a sector's evaluation, with fixed columns and names, and records what the window
// asks it to save.
class FensterAuswertung : public CBasisAuswertungen {
public:
    FensterAuswertung() : CBasisAuswertungen(nullptr, CQString())
    {
        // Column 1 starts shown and column 2 hidden, so switching all columns off later changes
        // only the first pair. erg_all has to match the number of pairs in ergall.
        auswerteevu = CQString("Alle");
        ergall = {{1, true}, {2, false}};
        erg_all = 2;
    }
    CQString gib_auswertungsname() override { return name; }
    // The slash is deliberate: the tests expect the sheet in the configuration line as Jahr_Monat.
    CQString gib_blattname() override { return CQString("Jahr/Monat"); }
    // Appends instead of replacing, so a test can tell one save from none or two.
    void schreibe_konfiguration(CQString text) override { gespeichert << text; }
    CQString gib_ergebnisueberschrift(int i) override { return CQString(i == 0 ? "A" : "B"); }
    CQString name = CQString("Netz");
    QStringList gespeichert;
};

class Fenster : public CBasisAuswertungPresentation {
public:
    Fenster(CBasisAuswertungControl* control, QWidget* eltern) : CBasisAuswertungPresentation(control, eltern)
    {
        fEinstellungen = new CBasisAuswertungEinstellungen(fsplitter, CQString("CBasisAuswertungEinstellungen"));
        baue_fenster_auf();
    }
};

class FensterKonfiguration : public ::testing::Test {
protected:
    void SetUp() override
    {
        registriere_anwendung_einstellungen();
        fhaupt = std::make_unique<QWidget>();
        // The control is created before the window because the window's constructor takes it. The
        // link back through fpresentation is set by hand before the evaluation is handed over.
        fcontrol = new CBasisAuswertungControl(nullptr, CQString(), false);
        ffenster = new Fenster(fcontrol, fhaupt.get());
        fcontrol->fpresentation = ffenster;
        ffenster->setze_auswertung(&fauswertung, 12, false);
    }
    void TearDown() override
    {
        // Deleting the control may take the window with it. The QPointer is then null and the
        // second delete does nothing; otherwise it frees the window here. The parent widget goes
        // last, so that it cannot delete its child while the control still points to it.
        QPointer<CBasisAuswertungPresentation> fenster(ffenster);
        delete fcontrol;
        delete fenster.data();
        fhaupt.reset();
    }
    FensterAuswertung fauswertung;
    std::unique_ptr<QWidget> fhaupt;
    CBasisAuswertungControl* fcontrol = nullptr;
    Fenster* ffenster = nullptr;
};

TEST_F(FensterKonfiguration, EinstellungenSpeichernNimmtDieZeileDesFensters)
{
    ffenster->fsavesetbutton_slot();
    ASSERT_EQ(fauswertung.gespeichert.size(), 1);
    EXPECT_EQ(fauswertung.gespeichert.first(),
              QString(ffenster->gib_konfigurationszeile(CQString("Netz"), CQString("Jahr_Monat"))));
    EXPECT_FALSE(fauswertung.gespeichert.first().isEmpty());

    // A name the line cannot hold safely stores nothing; an escaped one is
    // stored as the window writes it.
    fauswertung.gespeichert.clear();
    fauswertung.name = CQString("Netz;Nord");
    const QString zeile = ffenster->gib_konfigurationszeile(fauswertung.name, CQString("Jahr_Monat"));
    ffenster->fsavesetbutton_slot();
    EXPECT_EQ(fauswertung.gespeichert, zeile.isEmpty() ? QStringList() : QStringList{zeile});
}

TEST_F(FensterKonfiguration, SpaltenwahlAbgebrochenAendertNichts)
{
    // A copy taken before the dialog opens, so later changes to ergall do not reach it.
    const auto vorher = fauswertung.ergall;
    // The click does not return until the modal dialog is closed, so the answer has to be queued
    // beforehand. The timer fires inside the dialog's own event loop, where activeModalWidget
    // finds it.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CSpaltenauswahl*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->AbbruchSlot();
    });
    ffenster->fColButton1_clicked();
    EXPECT_EQ(fauswertung.ergall, vorher);

    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CSpaltenauswahl*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // KeineSlot clears the choice in the dialog and OkSlot takes it over: {1, true} becomes
        // {1, false}, while {2, false} stays as it was.
        d->KeineSlot();
        d->OkSlot();
    });
    ffenster->fColButton1_clicked();
    EXPECT_EQ(fauswertung.ergall, (QVector<QPair<int, bool>>{{1, false}, {2, false}}));
}

}  // namespace
