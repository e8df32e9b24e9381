// The module's DISQUAL availability command runs the wizard and shows the
// table of its choices; "Einlesen Auswertungsjahr" and the data reload of
// the FNN evaluation mode open the anonymised year's choice.
#include "tests/zevav/app/menues_testhilfen.h"

#include "zevav/app/befehle1_dienste.h"
#include "zevav/app/verfuegbarkeit_registrierung.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/evaluations/causfallwprokundetabelle.h"
#include "zevav/evaluations/causwahl_anonym.h"
#include "zevav/evaluations/cdversorgungausfallwiz.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"

#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtableview.h"

#include <QAbstractButton>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace orvesta::test;

namespace {

// Runs the action on the next modal widget of the type once it is shown.
template <class T>
void bei_modal(std::function<void(T*)> aktion, int versuch = 0)
{
    // Call this before the command that opens the dialog: the command returns only after the
    // dialog has closed, and the timer fires inside the dialog's own event loop. The lambda copies
    // aktion and versuch because this call has long returned by then.
    QTimer::singleShot(20, [aktion, versuch] {
        // qobject_cast yields null both when no modal widget is active and when it is of another
        // type, so either case leads to another attempt.
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            aktion(w);
            return;
        }
        // Attempts 0 to 200 make 201 looks at 20 ms each, so the waiting ends after about four
        // seconds.
        if (versuch < 200) bei_modal<T>(aktion, versuch + 1);
    });
}

// Stands in for the shell's message services and records the texts of warnings and critical
// messages. It registers itself on construction and leaves no services set on destruction, rather
// than the previous ones, so keep one at a time as a local variable.
class CWarnungen : public CShellDienste {
public:
    CWarnungen() { setze_shell_dienste(this); }
    ~CWarnungen() override { setze_shell_dienste(nullptr); }
    int melde_warnung(QWidget*, const CQString&, const CQString& text, int, int) override
    {
        // Answering at once with OK keeps a message from blocking the test; the text remains for
        // comparison.
        texte << QString(text);
        return KNOPF_OK;
    }
    int melde_kritisch(QWidget*, const CQString&, const CQString& text, int, int) override
    {
        texte << QString(text);
        return KNOPF_OK;
    }
    QStringList texte;
};

class VerfuegbarkeitsBefehl : public MenueModulTest {
protected:
    void SetUp() override
    {
        MenueModulTest::SetUp();
        fmodul->fmdi = ffenster.fmdi;
        // Emptied before the registration so that nothing set by another test is still in place;
        // TearDown empties the services again.
        setze_befehlsdienste({});
        registriere_verfuegbarkeit(fmodul.get());
    }
    void TearDown() override
    {
        // subWindowList returns a list by value, so deleting a window, which takes it out of the
        // MDI area, does not disturb the loop.
        for (QMdiSubWindow* f : ffenster.fmdi->subWindowList()) delete f;
        // The test gives up its own shares of the networks before the common stock is emptied.
        fnetze.clear();
        leere_netze();
        setze_befehlsdienste({});
        MenueModulTest::TearDown();
    }
    // Creates a network of operator E1 for 2020 and keeps a share of it in fnetze. Networks of one
    // test are told apart by nr, as with "N1" and "N2".
    void netz(const char* nr, int spg, double kunden)
    {
        const int modus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        CSchluessel s;
        s.spgruppe = static_cast<ESpannungsgruppe>(spg);
        s.evunummer = CQString("E1");
        s.netz_nr = CQString(nr);
        s.netzart = static_cast<ENetzart>(2);
        s.jahr = 2020;
        auto n = CGGDatensaetze::neuesNetz(s);
        // The mode is put back before the assertion, because a failing ASSERT_TRUE leaves the
        // method at once and would keep mode 1 for later code.
        CSessionVars::gib_instanz().setze_modus_wert(modus);
        ASSERT_TRUE(n);
        n->setze_schema(1);
        n->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, kunden);
        fnetze.push_back(n);
    }
    std::vector<std::shared_ptr<CGGDatensatz>> fnetze;
};

TEST_F(VerfuegbarkeitsBefehl, WizardFinishedShowsTheTableOfItsNetworks)
{
    netz("N1", 0, 1000);
    netz("N2", 0, 500);
    // Queued first, then run while SlotDisAuswertung waits for the wizard: it takes all entries
    // between the two page changes and finishes.
    bei_modal<CdVersorgungausfallWiz>([](CdVersorgungausfallWiz* w) {
        w->next();
        w->alleButton_clicked_slot();
        w->next();
        w->button(QWizard::FinishButton)->click();
    });
    fmodul->SlotDisAuswertung();
    const QList<QMdiSubWindow*> fenster = ffenster.fmdi->subWindowList();
    ASSERT_EQ(fenster.size(), 1);
    auto* tabelle = qobject_cast<CAusfallwproKundeTabelle*>(fenster[0]->widget());
    ASSERT_TRUE(tabelle);
    // Two network rows and the sum.
    EXPECT_EQ(tabelle->gib_tabelle()->gib_datenmodell()->rowCount(), 3);
    // The wizard stays, hidden, with the main window.
    auto* wizard = ffenster.findChild<CdVersorgungausfallWiz*>();
    ASSERT_TRUE(wizard);
    EXPECT_FALSE(wizard->isVisible());
    // The table's close button takes its sub-window along.
    QPointer<QMdiSubWindow> rahmen(fenster[0]);
    tabelle->findChild<QPushButton*>("buttonCancel")->click();
    // The close button leads to a deferred deletion, which normally waits for the event loop. None
    // runs here, so the events are delivered by hand before the guarded pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rahmen.isNull());
}

TEST_F(VerfuegbarkeitsBefehl, CancelledOrWithoutYearsNoTable)
{
    netz("N1", 0, 1000);
    bei_modal<CdVersorgungausfallWiz>([](CdVersorgungausfallWiz* w) { w->reject(); });
    fmodul->SlotDisAuswertung();
    EXPECT_TRUE(ffenster.fmdi->subWindowList().isEmpty());

    // The cancelled wizard stays; one without years goes at once.
    const int vorher = ffenster.findChildren<CdVersorgungausfallWiz*>().size();
    EXPECT_EQ(vorher, 1);
    fnetze.clear();
    leere_netze();
    CWarnungen warnungen;
    // No action is queued for this run: without years the command has to come back by itself, with
    // only the warning.
    fmodul->SlotDisAuswertung();
    EXPECT_TRUE(ffenster.fmdi->subWindowList().isEmpty());
    EXPECT_EQ(warnungen.texte, QStringList{"Es sind keine Berichtjahre bekannt"});
    EXPECT_EQ(ffenster.findChildren<CdVersorgungausfallWiz*>().size(), vorher);
}

TEST_F(VerfuegbarkeitsBefehl, AnonymisedYearFromTheCommandAndTheFnnReload)
{
    CWarnungen warnungen;
    int laeufe = 0;
    // laeufe is captured by reference and shows that the dialog really appeared; without it, a
    // command that opened nothing would pass. It reads 1 after the command and 2 after the reload.
    const auto abbrechen = [&laeufe](CAuswahl_anonym* d) {
        ++laeufe;
        EXPECT_FALSE(d->parentWidget());
        d->findChild<QPushButton*>("ButtonAbbruch")->click();
    };
    bei_modal<CAuswahl_anonym>(abbrechen);
    fmodul->SlotAuswahlAnonymJahr();
    EXPECT_EQ(laeufe, 1);

    // The reload in the FNN evaluation mode opens the dialog instead of loading.
    const bool fnn = ist_fnn_auswertung();
    setze_fnn_auswertung(true);
    bei_modal<CAuswahl_anonym>(abbrechen);
    fmodul->daten_einlesen();
    // The evaluation mode outlives the test object, so the value found at the start is put back.
    setze_fnn_auswertung(fnn);
    EXPECT_EQ(laeufe, 2);
}

}  // namespace
