// The water module object in the program's test main window: entry forms
// that hold one record, a data dock that records what it is told, and a
// fixture that makes the module and takes its menus, toolbars and records
// out of the window again.
#pragma once

#include "tests/sektor/sektor_modulhilfen.h"
#include "tests/zevav/app/hauptfenster_testhilfen.h"

#include "wasser/cux_wasser.h"
#include "wasser/cwasserverwaltung.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/wasser_formular_dienste.h"

#include "foundation/gui/covmisc.h"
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
class CTestWasserFormular : public CSektorTestFormular<CWasserFormular, CWasserNetz, CWasserStoerung> {
public:
    CTestWasserFormular(QMdiArea* mdi, bool stoerungsformular)
        : CSektorTestFormular(mdi), fstoerungsformular(stoerungsformular)
    {
    }
    bool ist_stoerungsformular() const override { return fstoerungsformular; }
    void uebernimm_texte() override { ++uebernommen; }
    void zeige_als_fenster() override { zeige_im_mdi(); }

private:
    bool fstoerungsformular;
};

// Records what the module tells its data dock.
class CTestWasserDock : public CSektorTestDock<CWasserDatenDock, CWasserNetz, CWasserStoerung> {
public:
    explicit CTestWasserDock(QMainWindow* eltern) : CSektorTestDock(eltern, 99999999) {}
    void fuege_netz_ein(CWasserNetz* n) override { eingefuegte_netze.push_back(n); }
    void fuege_stoerung_ein(CWasserStoerung* s) override { eingefuegte_stoerungen.push_back(s); }
    void zeige_netz(CWasserNetz* n) override { gewaehlte_netze.push_back(n); }
    void zeige_stoerung(CWasserStoerung* s) override { gewaehlte_stoerungen.push_back(s); }
};

// Entry texts of a menu or toolbar, separators left out.
inline QStringList wasser_eintraege(QWidget* w) { return sektor_eintraege(w); }

// The window of the program's tests with one water module object made for
// each test; its menus, toolbars, dock and records leave afterwards.
class WasserModulTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        registriere_wasser_datendock([this](QMainWindow* eltern) -> CWasserDatenDock* {
            fdock = std::make_unique<CTestWasserDock>(eltern);
            return fdock.get();
        });
        registriere_wasser_netzformular([](QMdiArea* mdi, CWasserNetz* n, bool neu) -> CWasserFormular* {
            auto* f = new CTestWasserFormular(mdi, false);
            f->netz = n;
            f->neu = neu;
            return f;
        });
        registriere_wasser_stoerungformular([](QMdiArea* mdi, CWasserStoerung* s, bool neu) -> CWasserFormular* {
            auto* f = new CTestWasserFormular(mdi, true);
            f->stoerung = s;
            f->neu = neu;
            return f;
        });
        modul = new CUX_Wasser(fenster, fenster);
    }
    void TearDown() override
    {
        sektor_schliesse_modulfenster(modul);
        sektor_loesche_modul(modul, aktionen());
        sektor_loesche_dock(fdock);
        registriere_wasser_datendock(FWasserDatenDock());
        registriere_wasser_netzformular(FWasserNetzFormular());
        registriere_wasser_stoerungformular(FWasserStoerungFormular());
        CWasserStoerungen::loesche_alle_stoerungen();
        CWasserNetze::loesche_alle();
        HauptfensterTest::TearDown();
    }

    std::vector<CQAction*> aktionen() const
    {
        // The DVGW action lives under "Datentransfer".
        return {modul->fa_eigenschaften,    modul->fa_stoeliste,        modul->fa_datenabgleich,
                modul->fa_imp_netz,         modul->fa_imp_stoerungen,   modul->fa_imp_excel,
                modul->fa_exp_netz,         modul->fa_exp_stoerungen,   modul->fa_filter,
                modul->fa_netzfilter,       modul->fa_vorjahr,          modul->fa_neues_netz,
                modul->fa_kopiere_netz,     modul->fa_loesche_netz,     modul->fa_loesche_netz_stoerungen,
                modul->fa_neue_stoerung,    modul->fa_kopiere_stoerung, modul->fa_loesche_stoerung,
                modul->fa_auswertung,       modul->fa_autoauswertung,   modul->fa_dvgw_export};
    }

    QStringList menueleiste() const { return sektor_menueleiste(fenster); }

    // A network of the collection (not in edit, as loaded).
    CWasserNetz* neues_netz(const char* nummer, unsigned jahr = 2024, const char* evu = "0815")
    {
        CWasserNetz* n = CWasserNetze::neuesNetz(CWasserSchluessel(0, CQString(evu), CQString(nummer), jahr));
        n->setze_schreibschutz(true);
        n->setze_netz_schreibrecht(true);
        n->setze_stoerung_schreibrecht(true);
        return n;
    }
    // A fault of the process-wide list, of the network (none: a report only).
    CWasserStoerung* neue_stoerung(CWasserNetz* netz, const char* nummer, unsigned jahr = 2024)
    {
        auto* s = new CWasserStoerung(netz ? netz->gib_schluessel()
                                           : CWasserSchluessel(99, CQString("0815"), CQString(" Meldung"), jahr));
        s->setze_nummer(CQString(nummer));
        s->setze_jahr(static_cast<int>(jahr));
        if (netz) s->setze_netz(netz);
        s->setze_schreibschutz(true);
        s->setze_schreibrecht(true);
        if (!CWasserStoerungen::ist_angemeldet(s)) CWasserStoerungen::melde_stoerung_an(s);
        return s;
    }

    CUX_Wasser* modul = nullptr;
    std::unique_ptr<CTestWasserDock> fdock;
};

}  // namespace orvesta::test
