// The gas module object in the program's test main window: a database
// access whose answers the test sets (connected or not, refusals), entry
// forms that hold one record, a data dock that records what it is told,
// and a fixture that makes the module and takes its menus and toolbars
// out of the window again.
#pragma once

#include "tests/gas/model/gas_testzugriff.h"
#include "tests/zevav/app/hauptfenster_testhilfen.h"

#include "gas/cux_gas.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqmenu.h"

#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <memory>
#include <vector>

namespace orvesta::test {

// The model's test access, with the answers the module's tests set:
// connected or not, refusals by text, calls counted.
class CGasModulZugriff : public CGasTestZugriff {
public:
    // The argument is ignored: the answer is the field verbunden alone. It starts as false, so a
    // test that needs a connection sets it first.
    bool ist_gas_datenbank_verbunden(bool) const override { return verbunden; }
    // The attempt is counted before the outcome is known, so angelegt includes refused inserts.
    // With an empty anlegen_fehler the record gets the next id, 101 for the first and 102 for the
    // second. On a refusal the record and fletzte_id stay as they were.
    CQString create_in_db(CGasStoerung& s) override
    {
        ++angelegt;
        if (anlegen_fehler.isEmpty()) s.setze_id(++fletzte_id);
        return anlegen_fehler;
    }
    // The empty text is the answer for success, so saving a fault cannot fail here; gesichert is
    // the trace a call leaves.
    CQString save_in_db(CGasStoerung&, bool) override
    {
        ++gesichert;
        return CQString();
    }
    // Both out parameters are set on every call: the lock is granted and the record counts as
    // unchanged.
    CQString lock_in_db(CGasStoerung&, bool& gelockt, bool& geaendert) override
    {
        ++gesperrt;
        gelockt = true;
        geaendert = false;
        return CQString();
    }
    // The counter rises on a refusal too, so a test can tell a refused deletion from one that was
    // never tried.
    CQString delete_in_db(CGasNetz&) override
    {
        ++netz_zeilen_geloescht;
        return netz_loeschen_fehler;
    }
    CQString delete_in_db(CGasStoerung&) override
    {
        ++stoerung_zeilen_geloescht;
        return stoerung_loeschen_fehler;
    }
    // The list is empty whatever key or filter is passed, so the faults in a test are those it
    // loads itself.
    std::vector<CGasStoerung*> gib_dbstoerungen(CQLogBase*, const CGasSchluessel*, const CQString&) override
    {
        return {};
    }
    using CGasTestZugriff::create_in_db;
    using CGasTestZugriff::delete_in_db;
    using CGasTestZugriff::lock_in_db;
    using CGasTestZugriff::save_in_db;

    bool verbunden = false;
    // A text set here is returned by every following insert until the test empties it; empty means
    // success.
    CQString anlegen_fehler;
    CQString netz_loeschen_fehler;
    CQString stoerung_loeschen_fehler;
    int angelegt = 0;
    int gesichert = 0;
    int gesperrt = 0;
    int netz_zeilen_geloescht = 0;
    int stoerung_zeilen_geloescht = 0;

private:
    int fletzte_id = 100;
};

// An entry form holding one record; edit mode as the test sets it.
class CTestGasFormular : public QWidget, public CGasFormular {
public:
    // The area is kept in fmdi as well as being the first parent, because showing the form gives
    // it another parent.
    CTestGasFormular(QMdiArea* mdi, EGasFormularArt art) : QWidget(mdi), fart(art), fmdi(mdi) {}
    EGasFormularArt gib_formularart() const override { return fart; }
    QWidget* gib_widget() override { return this; }
    CGasNetz* gib_netz() const override { return netz; }
    CGasStoerung* gib_stoerung() const override { return stoerung; }
    COdorierung* gib_odorierung() const override { return odorierung; }
    bool ist_in_bearbeitung() const override { return bearbeitung; }
    // No input is moved into the record; the call is merely counted.
    void uebernehme_eingaben() override { ++uebernommen; }
    // The flag becomes the edit mode unchecked, and umgeschaltet also counts calls that change
    // nothing.
    void schreibberechtigung_toggled(bool an) override
    {
        ++umgeschaltet;
        bearbeitung = an;
    }
    void zeige_im_fenster() override
    {
        // addSubWindow wraps the form in a new QMdiSubWindow and makes that its parent, which
        // closeEvent relies on.
        QMdiSubWindow* fenster = fmdi->addSubWindow(this);
        // Closing the sub-window schedules its deletion, and the form goes with it as its child.
        // The deletion is deferred, so it needs the event handling in TearDown.
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        fenster->show();
        fmdi->setActiveSubWindow(fenster);
    }

    // A form closes its sub-window with itself.
    void closeEvent(QCloseEvent* ereignis) override
    {
        QWidget::closeEvent(ereignis);
        // Before zeige_im_fenster the parent is the area itself; the cast then gives null and
        // nothing further is closed.
        if (auto* fenster = qobject_cast<QMdiSubWindow*>(parentWidget())) fenster->close();
    }

    // The form does not own the record. The factories in registriere_testformulare set the one of
    // these three pointers that matches the form's kind and leave the others null.
    CGasNetz* netz = nullptr;
    CGasStoerung* stoerung = nullptr;
    COdorierung* odorierung = nullptr;
    bool bearbeitung = false;
    int uebernommen = 0;
    int umgeschaltet = 0;

private:
    EGasFormularArt fart;
    QMdiArea* fmdi;
};

// Each factory ignores its bool, makes a form with the area as parent and returns it without
// showing it. The lambdas capture nothing, so they do not depend on the life of the test that
// registers them.
inline void registriere_testformulare()
{
    registriere_gas_netzformular([](QMdiArea* mdi, CGasNetz* n, bool) -> CGasFormular* {
        auto* f = new CTestGasFormular(mdi, EGasFormularArt::netz);
        f->netz = n;
        return f;
    });
    registriere_gas_stoerungformular([](QMdiArea* mdi, CGasStoerung* s, bool) -> CGasFormular* {
        auto* f = new CTestGasFormular(mdi, EGasFormularArt::stoerung);
        f->stoerung = s;
        return f;
    });
    registriere_gas_odorierungformular([](QMdiArea* mdi, COdorierung* o, bool) -> CGasFormular* {
        auto* f = new CTestGasFormular(mdi, EGasFormularArt::odorierung);
        f->odorierung = o;
        return f;
    });
}

// Overwrites the three registrations with default-constructed values. TearDown calls this after
// every test, also after one that registered no forms.
inline void entferne_testformulare()
{
    registriere_gas_netzformular(FGasNetzFormular());
    registriere_gas_stoerungformular(FGasStoerungFormular());
    registriere_gas_odorierungformular(FGasOdorierungFormular());
}

// Records what the module tells its data dock.
class CTestGasDock : public CGasDatenDock {
public:
    // The main window is the parent of the dock widget, and this class has no destructor that
    // deletes it; TearDown removes it explicitly.
    explicit CTestGasDock(QMainWindow* eltern) : fdock(new QDockWidget(eltern)) {}
    QDockWidget* gib_dockwidget() override { return fdock; }
    void setze_baumtab(int tab) override { ftab = tab; }
    int gib_baumtab() const override { return ftab; }
    void fuelle_baeume() override { ++gefuellt; }
    // This list and the three like it keep bare pointers in the order of the calls, so a test can
    // compare both sequence and repeats. They own nothing.
    void waehle_netz(CGasNetz* n) override { gewaehlte_netze.push_back(n); }
    void entferne_netz(CGasNetz* n) override { entfernte_netze.push_back(n); }
    void entferne_stoerung(CGasStoerung* s) override { entfernte_stoerungen.push_back(s); }
    void fuege_stoerung_ein(CGasStoerung* s) override { eingefuegte_stoerungen.push_back(s); }
    // Null in both directions: the module finds no neighbouring fault to move to.
    CGasStoerung* naechste_stoerung(CGasStoerung*) override { return nullptr; }
    CGasStoerung* vorige_stoerung(CGasStoerung*) override { return nullptr; }

    QDockWidget* fdock;
    int ftab = 0;
    int gefuellt = 0;
    std::vector<CGasNetz*> gewaehlte_netze;
    std::vector<CGasNetz*> entfernte_netze;
    std::vector<CGasStoerung*> entfernte_stoerungen;
    std::vector<CGasStoerung*> eingefuegte_stoerungen;
};

// Entry texts of a menu or toolbar, separators left out.
inline QStringList eintraege(QWidget* w)
{
    // A null widget gives an empty list. The texts are taken raw, so an ampersand marking a
    // shortcut key stays in them.
    QStringList texte;
    if (!w) return texte;
    for (QAction* a : w->actions())
        if (!a->isSeparator()) texte << a->text();
    return texte;
}

// The window of the program's tests with one gas module object made for
// each test; its menus, toolbars and dock leave the window afterwards.
class GasModulTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        // Customer version, database access and dock factory are all in place before the module is
        // constructed, so its constructor already finds them. The virtual kundenversion() is
        // called from SetUp and therefore reaches a derived fixture's override.
        setze_kundenversion(kundenversion());
        fzugriff = std::make_unique<CGasModulZugriff>();
        registriere_gas_datendock([this](QMainWindow* eltern) -> CGasDatenDock* {
            // The fixture keeps ownership and hands out a bare pointer; a second call would
            // destroy the first dock object.
            fdock = std::make_unique<CTestGasDock>(eltern);
            return fdock.get();
        });
        modul = new CUX_Gas(fenster, fenster, true);
    }
    void TearDown() override
    {
        // The forms go first, while the module and the records they point to still exist.
        modul->schliesse_alle_fenster();
        QApplication::processEvents();
        // processEvents does not by itself carry out deletions requested with deleteLater here, so
        // they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Menus, toolbars and actions are fetched through the module, so they have to be deleted
        // before it.
        for (CQMenu* m : {modul->gib_menue_netze(), modul->gib_menue_stoerungen(), modul->gib_menue_odorierungen(),
                          modul->gib_menue_auswertung(), modul->gib_menue_vadro(), modul->gib_menue_datentransfer(),
                          modul->gib_menue_importieren(), modul->gib_menue_exportieren()})
            delete m;
        for (CQToolBar* t : {modul->gib_toolbar_netze(), modul->gib_toolbar_stoerungen(),
                             modul->gib_toolbar_odorierungen(), modul->gib_toolbar_werkzeuge()})
            delete t;
        for (int i = 1; i <= 41; ++i) delete modul->gib_aktion(i);
        delete modul;
        // The widget pointer is read from the dock object, so the widget goes before the reset.
        // fdock is empty if the factory was never called.
        if (fdock) delete fdock->fdock;
        fdock.reset();
        // The registered factory captured this fixture and must not stay behind once the fixture
        // is gone.
        registriere_gas_datendock(FGasDatenDock());
        entferne_testformulare();
        // Faults can refer to nets, so they are removed before them.
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        COdorierungen::loesche_alle();
        fzugriff.reset();
        setze_kundenversion(0);
        HauptfensterTest::TearDown();
    }
    // A derived fixture overrides this to run the module under another customer version.
    virtual unsigned kundenversion() const { return 0; }

    // Titles come in menu bar order; hidden menus are left out.
    QStringList menueleiste() const
    {
        QStringList texte;
        for (QAction* a : fenster->menuBar()->actions())
            if (a->isVisible()) texte << a->text();
        return texte;
    }

    CUX_Gas* modul = nullptr;
    std::unique_ptr<CTestGasDock> fdock;
    std::unique_ptr<CGasModulZugriff> fzugriff;
};

}  // namespace orvesta::test
