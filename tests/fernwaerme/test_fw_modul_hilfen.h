// The district-heating module object in the program's test main window:
// entry forms that hold one record, a data dock that records what it is
// told, and a fixture that makes the module and takes its menus, toolbars
// and records out of the window again.
#pragma once

#include "tests/sektor/sektor_modulhilfen.h"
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
using CTestFWFormular = CSektorTestEingabeformular<CFWFormular, CFWNetz, CFWStoerung>;

// Records what the module tells its data dock.
using CTestFWDock = CSektorTestWahldock<CFWDatenDock, CFWNetz, CFWStoerung>;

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
inline QStringList fw_eintraege(QWidget* w) { return sektor_eintraege(w); }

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
        sektor_schliesse_modulfenster(modul);
        sektor_loesche_modul(modul, aktionen());
        sektor_loesche_dock(fdock);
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

    QStringList menueleiste() const { return sektor_menueleiste(fenster); }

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
