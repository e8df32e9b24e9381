// The district-heating module object in the program's test main window:
// entry forms that hold one record, a data dock that records what it is
// told, and a fixture that makes the module and takes its menus, toolbars
// and records out of the window again.
#pragma once

#include "tests/zevav/app/hauptfenster_testhilfen.h"

#include "fernwaerme/cfwverwaltung.h"
#include "fernwaerme/cux_fw.h"
#include "fernwaerme/fw_formular_dienste.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwstoerung.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqmenu.h"
#include "users/rechte/caclright.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <memory>
#include <vector>

namespace orvesta::test {

// An entry form holding one record.
class CTestFWFormular : public QWidget, public CFWFormular {
public:
    explicit CTestFWFormular(QMdiArea* mdi) : QWidget(mdi), fmdi(mdi) {}
    QWidget* gib_widget() override { return this; }
    CFWNetz* gib_netz() const override { return netz; }
    CFWStoerung* gib_stoerung() const override { return stoerung; }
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

    CFWNetz* netz = nullptr;
    CFWStoerung* stoerung = nullptr;
    bool neu = false;
    int uebernommen = 0;

private:
    QMdiArea* fmdi;
};

// Records what the module tells its data dock.
class CTestFWDock : public CFWDatenDock {
public:
    explicit CTestFWDock(QMainWindow* eltern) : fdock(new QDockWidget(eltern)) {}
    QDockWidget* gib_dockwidget() override { return fdock; }
    void setze_tab(int t) override { tab = t; }
    int gib_tab() const override { return tab; }
    void aktualisiere_baeume() override { ++aktualisiert; }
    void fuelle_netzbaum() override { ++netzbaum_gefuellt; }
    void fuelle_stoerungsbaum() override { ++stoerungsbaum_gefuellt; }
    void leere_netzbaum() override { ++netzbaum_geleert; }
    void leere_stoerungsbaum() override { ++stoerungsbaum_geleert; }
    bool ist_netzbaum_sichtbar() const override { return true; }
    void fuege_netz_ein(CFWNetz* n, bool) override { eingefuegte_netze.push_back(n); }
    void fuege_stoerung_ein(CFWStoerung* s, bool) override { eingefuegte_stoerungen.push_back(s); }
    void entferne_netz(CFWNetz* n) override { entfernte_netze.push_back(n); }
    void entferne_stoerung(CFWStoerung* s) override { entfernte_stoerungen.push_back(s); }
    void waehle_netz(CFWNetz* n) override { gewaehlte_netze.push_back(n); }
    void waehle_stoerung(CFWStoerung* s) override { gewaehlte_stoerungen.push_back(s); }

    QDockWidget* fdock;
    int tab = 0;
    int aktualisiert = 0;
    int netzbaum_gefuellt = 0;
    int stoerungsbaum_gefuellt = 0;
    int netzbaum_geleert = 0;
    int stoerungsbaum_geleert = 0;
    std::vector<CFWNetz*> eingefuegte_netze, entfernte_netze, gewaehlte_netze;
    std::vector<CFWStoerung*> eingefuegte_stoerungen, entfernte_stoerungen, gewaehlte_stoerungen;
};

// The server's answers in the desktop: every network may be read.
class CAlleLesen : public CRechteAnfragen {
public:
    bool gib_netz_recht(int32_t, int32_t, int32_t& recht) override { return (recht = ACL_KEIN), true; }
    bool bdarf_lesen(int32_t, bool& darf) override { return (darf = true), true; }
    bool bdarf_nschreiben(int32_t, bool& darf) override { return (darf = false), true; }
    bool bdarf_sschreiben(int32_t, bool& darf) override { return (darf = true), true; }
    bool aclright_ngruppe_vorhanden(int32_t, int32_t& anzahl) override { return (anzahl = 0), true; }
};

// Entry texts of a menu or toolbar, separators left out.
inline QStringList fw_eintraege(QWidget* w)
{
    QStringList texte;
    if (!w) return texte;
    for (QAction* a : w->actions())
        if (!a->isSeparator()) texte << a->text();
    return texte;
}

// The window of the program's tests with one district-heating module object
// made for each test; its menus, toolbars, dock and records leave afterwards.
class FWModulTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        registriere_fw_datendock([this](QMainWindow* eltern) -> CFWDatenDock* {
            fdock = std::make_unique<CTestFWDock>(eltern);
            return fdock.get();
        });
        registriere_fw_netzformular([](QMdiArea* mdi, CFWNetz* n, bool neu) -> CFWFormular* {
            auto* f = new CTestFWFormular(mdi);
            f->netz = n;
            f->neu = neu;
            return f;
        });
        registriere_fw_stoerungformular([](QMdiArea* mdi, CFWStoerung* s, bool neu) -> CFWFormular* {
            auto* f = new CTestFWFormular(mdi);
            f->stoerung = s;
            f->neu = neu;
            return f;
        });
        modul = new CUX_FW(fenster, fenster);
    }
    void TearDown() override
    {
        modul->schliesse_alle_fenster();
        if (QMdiArea* mdi = modul->gib_mdi_bereich()) mdi->closeAllSubWindows();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The actions first: two of them live under the evaluation menu.
        for (CQAction* a : aktionen()) delete a;
        for (CQMenu* m : {modul->fm_netze, modul->fm_stoerungen, modul->fm_auswertung, modul->fm_datentransfer,
                          modul->fm_import, modul->fm_export})
            delete m;
        for (CQToolBar* t : {modul->ftb_netz, modul->ftb_stoerung, modul->ftb_tools}) delete t;
        delete modul->gib_verwaltung();
        delete modul;
        if (fdock) delete fdock->fdock;
        fdock.reset();
        registriere_fw_datendock(FFWDatenDock());
        registriere_fw_netzformular(FFWNetzFormular());
        registriere_fw_stoerungformular(FFWStoerungFormular());
        CFWStoerung::loesche_alle();
        CFWNetze::loesche_alle();
        HauptfensterTest::TearDown();
    }

    std::vector<CQAction*> aktionen() const
    {
        return {modul->fa_eigenschaften, modul->fa_stoeliste,      modul->fa_datenabgleich,
                modul->fa_imp_netz,      modul->fa_imp_stoerungen, modul->fa_exp_netz,
                modul->fa_exp_stoerungen, modul->fa_filter,        modul->fa_netzfilter,
                modul->fa_vorjahr,       modul->fa_neues_netz,     modul->fa_kopiere_netz,
                modul->fa_loesche_netz,  modul->fa_loesche_netz_stoerungen, modul->fa_neue_stoerung,
                modul->fa_kopiere_stoerung, modul->fa_loesche_stoerung, modul->fa_auswertung,
                modul->fa_autoauswertung};
    }

    QStringList menueleiste() const
    {
        QStringList texte;
        for (QAction* a : fenster->menuBar()->actions())
            if (a->isVisible()) texte << a->text();
        return texte;
    }

    // A network of the collection (not in edit, as loaded).
    CFWNetz* neues_netz(const char* nummer, unsigned jahr = 2024, const char* evu = "0815")
    {
        CFWNetz* n = CFWNetze::neuesNetz(CFWSchluessel(CQString(evu), CQString(nummer), jahr));
        n->setze_freigabe(true);
        n->setze_darf_nschreiben(true);
        n->setze_darf_sschreiben(true);
        return n;
    }
    // A fault of the process-wide list, of the network (none: a report only).
    CFWStoerung* neue_stoerung(CFWNetz* netz, const char* nummer, unsigned jahr = 2024)
    {
        auto* s = new CFWStoerung(netz ? netz->gib_schluessel()
                                       : CFWSchluessel(CQString("0815"), CFWSchluessel::gib_meldungsart(), jahr));
        s->setze_nummer(CQString(nummer));
        if (netz) s->setze_netz(netz);
        s->setze_freigabe(true);
        s->setze_darf_sschreiben(true);
        haenge_stoerung_an(s);
        return s;
    }

    CUX_FW* modul = nullptr;
    std::unique_ptr<CTestFWDock> fdock;
};

}  // namespace orvesta::test
