// The sewage module object in the program's test main window: entry forms
// that hold one record, a data dock that records what it is told, and a
// fixture that makes the module and takes its menus, toolbars and records
// out of the window again.
#pragma once

#include "tests/zevav/app/hauptfenster_testhilfen.h"

#include "abwasser/aw_formular_dienste.h"
#include "abwasser/cux_aw.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerung.h"

#include "foundation/shell/cqmenu.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <memory>
#include <vector>

namespace orvesta::test {

// An entry form holding one record.
class CTestAWFormular : public QWidget, public CAWFormular {
public:
    explicit CTestAWFormular(QMdiArea* mdi) : QWidget(mdi), fmdi(mdi) {}
    QWidget* gib_widget() override { return this; }
    CAWNetz* gib_netz() const override { return netz; }
    CAWStoerung* gib_stoerung() const override { return stoerung; }
    void uebernehme_eingaben() override { ++uebernommen; }
    void zeige_fenster() override
    {
        QMdiSubWindow* fenster = fmdi->addSubWindow(this);
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        fenster->show();
        fmdi->setActiveSubWindow(fenster);
    }
    // A form closes its sub-window with itself.
    void closeEvent(QCloseEvent* ereignis) override
    {
        QWidget::closeEvent(ereignis);
        if (auto* fenster = qobject_cast<QMdiSubWindow*>(parentWidget())) fenster->close();
    }

    CAWNetz* netz = nullptr;
    CAWStoerung* stoerung = nullptr;
    bool neu = false;
    int uebernommen = 0;

private:
    QMdiArea* fmdi;
};

inline void registriere_aw_testformulare()
{
    registriere_aw_netzformular([](QMdiArea* mdi, CAWNetz* n, bool neu) -> CAWFormular* {
        auto* f = new CTestAWFormular(mdi);
        f->netz = n;
        f->neu = neu;
        return f;
    });
    registriere_aw_stoerungformular([](QMdiArea* mdi, CAWStoerung* s, bool neu) -> CAWFormular* {
        auto* f = new CTestAWFormular(mdi);
        f->stoerung = s;
        f->neu = neu;
        return f;
    });
}

inline void entferne_aw_testformulare()
{
    registriere_aw_netzformular(FAWNetzFormular());
    registriere_aw_stoerungformular(FAWStoerungFormular());
}

// Records what the module tells its data dock.
class CTestAWDock : public CAWDatenDock {
public:
    explicit CTestAWDock(QMainWindow* eltern) : fdock(new QDockWidget(eltern)) {}
    QDockWidget* gib_dockwidget() override { return fdock; }
    void setze_tab(int t) override { tab = t; }
    int gib_tab() const override { return tab; }
    void aktualisiere_baeume() override { ++aktualisiert; }
    void fuelle_netzbaum() override { ++netzbaum_gefuellt; }
    void fuelle_stoerungsbaum() override { ++stoerungsbaum_gefuellt; }
    void leere_netzbaum() override { ++netzbaum_geleert; }
    void leere_stoerungsbaum() override { ++stoerungsbaum_geleert; }
    bool ist_netzbaum_sichtbar() const override { return true; }
    void fuege_netz_ein(CAWNetz* n, bool) override { eingefuegte_netze.push_back(n); }
    void fuege_stoerung_ein(CAWStoerung* s, bool) override { eingefuegte_stoerungen.push_back(s); }
    void entferne_netz(CAWNetz* n) override { entfernte_netze.push_back(n); }
    void entferne_stoerung(CAWStoerung* s) override { entfernte_stoerungen.push_back(s); }
    void waehle_netz(CAWNetz* n) override { gewaehlte_netze.push_back(n); }
    void waehle_stoerung(CAWStoerung* s) override { gewaehlte_stoerungen.push_back(s); }

    QDockWidget* fdock;
    int tab = 0;
    int aktualisiert = 0;
    int netzbaum_gefuellt = 0;
    int stoerungsbaum_gefuellt = 0;
    int netzbaum_geleert = 0;
    int stoerungsbaum_geleert = 0;
    std::vector<CAWNetz*> eingefuegte_netze, entfernte_netze, gewaehlte_netze;
    std::vector<CAWStoerung*> eingefuegte_stoerungen, entfernte_stoerungen, gewaehlte_stoerungen;
};

// Entry texts of a menu or toolbar, separators left out.
inline QStringList aw_eintraege(QWidget* w)
{
    QStringList texte;
    if (!w) return texte;
    for (QAction* a : w->actions())
        if (!a->isSeparator()) texte << a->text();
    return texte;
}

// The window of the program's tests with one sewage module object made for
// each test; its menus, toolbars, dock and records leave afterwards.
class AWModulTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        registriere_aw_datendock([this](QMainWindow* eltern) -> CAWDatenDock* {
            fdock = std::make_unique<CTestAWDock>(eltern);
            return fdock.get();
        });
        registriere_aw_testformulare();
        modul = new CUX_AW(fenster, fenster);
    }
    void TearDown() override
    {
        modul->schliesse_alle_fenster();
        if (QMdiArea* mdi = modul->gib_mdi_bereich()) mdi->closeAllSubWindows();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (CQMenu* m : {modul->gib_menue_netze(), modul->gib_menue_stoerungen(), modul->gib_menue_auswertung(),
                          modul->gib_menue_datentransfer(), modul->gib_menue_importieren(),
                          modul->gib_menue_exportieren()})
            delete m;
        for (CQToolBar* t : {modul->gib_toolbar_netze(), modul->gib_toolbar_stoerungen(), modul->gib_toolbar_werkzeuge()})
            delete t;
        for (int i = 0; i < static_cast<int>(EAWAktion::anzahl); ++i) delete modul->gib_aktion(static_cast<EAWAktion>(i));
        delete modul->gib_verwaltung();
        delete modul;
        if (fdock) delete fdock->fdock;
        fdock.reset();
        registriere_aw_datendock(FAWDatenDock());
        entferne_aw_testformulare();
        CAWStoerung::loesche_alle_stoerungen();
        CAWNetze::loesche_alle_netze();
        HauptfensterTest::TearDown();
    }

    QStringList menueleiste() const
    {
        QStringList texte;
        for (QAction* a : fenster->menuBar()->actions())
            if (a->isVisible()) texte << a->text();
        return texte;
    }

    // A network of the collection (read-only, as loaded).
    CAWNetz* neues_netz(const char* nummer, unsigned jahr = 2024, const char* evu = "0815")
    {
        CAWNetz* n = CAWNetze::neuesNetz(CAWSchluessel(CQString(evu), CQString(nummer), jahr));
        n->setze_schreibschutz(true);
        return n;
    }
    // A fault of the process-wide list, of the network (none: a report only).
    CAWStoerung* neue_stoerung(CAWNetz* netz, const char* nummer, unsigned jahr = 2024)
    {
        auto* s = new CAWStoerung(netz ? netz->gib_schluessel() : CAWSchluessel(CQString("0815"), CQString(" Meldung"), jahr));
        s->setze_nummer(CQString(nummer));
        if (netz) s->setze_netz(netz);
        s->setze_schreibschutz(true);
        CAWStoerung::fuege_stoerung_an(s);
        return s;
    }

    CUX_AW* modul = nullptr;
    std::unique_ptr<CTestAWDock> fdock;
};

}  // namespace orvesta::test
