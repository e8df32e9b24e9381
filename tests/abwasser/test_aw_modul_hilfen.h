// The sewage module object in the program's test main window: entry forms
// that hold one record, a data dock that records what it is told, and a
// fixture that makes the module and takes its menus, toolbars and records
// out of the window again.
#pragma once

#include "tests/sektor/sektor_modulhilfen.h"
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
using CTestAWFormular = CSektorTestEingabeformular<CAWFormular, CAWNetz, CAWStoerung>;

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
using CTestAWDock = CSektorTestWahldock<CAWDatenDock, CAWNetz, CAWStoerung>;

// Entry texts of a menu or toolbar, separators left out.
inline QStringList aw_eintraege(QWidget* w) { return sektor_eintraege(w); }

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
        sektor_schliesse_modulfenster(modul);
        for (CQMenu* m : {modul->gib_menue_netze(), modul->gib_menue_stoerungen(), modul->gib_menue_auswertung(),
                          modul->gib_menue_datentransfer(), modul->gib_menue_importieren(),
                          modul->gib_menue_exportieren()})
            delete m;
        for (CQToolBar* t : {modul->gib_toolbar_netze(), modul->gib_toolbar_stoerungen(), modul->gib_toolbar_werkzeuge()})
            delete t;
        for (int i = 0; i < static_cast<int>(EAWAktion::anzahl); ++i) delete modul->gib_aktion(static_cast<EAWAktion>(i));
        delete modul->gib_verwaltung();
        delete modul;
        sektor_loesche_dock(fdock);
        registriere_aw_datendock(FAWDatenDock());
        entferne_aw_testformulare();
        CAWStoerung::loesche_alle_stoerungen();
        CAWNetze::loesche_alle_netze();
        HauptfensterTest::TearDown();
    }

    QStringList menueleiste() const { return sektor_menueleiste(fenster); }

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
