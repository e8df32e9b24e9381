// A main window for the module's tests: a "&Datei" menu, the menu-bar entry
// of "&Fenster" with "&Hilfe" to its right, an MDI area, registered as the
// process-wide main window while it lives; it counts its File-menu builds.
#pragma once

#include "foundation/shell/camisc.h"
#include "foundation/shell/hauptfenster_dienste.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <utility>
#include <vector>

namespace orvesta::test {

class CTestHauptfenster : public CMainWindowInterface {
public:
    CTestHauptfenster()
    {
        fdatei = menuBar()->addMenu(QStringLiteral("&Datei"));
        ffenster = new QMenu(QStringLiteral("&Fenster"), this);
        fhilfe = new QMenu(QStringLiteral("&Hilfe"), this);
        ffenster_eintrag = menuBar()->addMenu(ffenster);
        menuBar()->addMenu(fhilfe);
        fmdi = new QMdiArea(this);
        setCentralWidget(fmdi);
        statusBar();
        setze_mdi_bereich(fmdi);
        setze_hauptfenster(this);
    }
    ~CTestHauptfenster() override
    {
        setze_hauptfenster(nullptr);
        setze_mdi_bereich(nullptr);
    }

    void baue_dateimenue(int teil, QAction* eintrag) override
    {
        fdateimenue_aufrufe.emplace_back(teil, eintrag);
        if (teil == 0) {
            if (eintrag) fdatei->addAction(eintrag);
        } else {
            fdatei->addSeparator();
        }
    }
    QMenu* gib_dateimenue() override { return fdatei; }
    QAction* gib_fenstermenue_eintrag() override { return ffenster_eintrag; }
    QMenu* gib_hilfemenue() override { return fhilfe; }
    bool ist_programmende_angefordert() override { return fende; }
    void fordere_programmende_an() override { fende = true; }

    QMenu* fdatei = nullptr;
    QMenu* ffenster = nullptr;
    QMenu* fhilfe = nullptr;
    QAction* ffenster_eintrag = nullptr;
    QMdiArea* fmdi = nullptr;
    bool fende = false;
    std::vector<std::pair<int, QAction*>> fdateimenue_aufrufe;
};

}  // namespace orvesta::test
