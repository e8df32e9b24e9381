// Pieces of the network data form tests: the main window with its MDI area,
// message boxes answered by a button text, networks of the store.
#pragma once

#include "tests/support/boxantworten.h"
#include "zevav/master/cnetzdat.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"

#include "foundation/shell/camisc.h"
#include "foundation/steuer/umgebung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>

#include <memory>

namespace netzform_test {

using orvesta::test::CBoxAntworten;

// Gives form tests a main window with an MDI area, and networks to show in it. While a CMdiHaupt
// lives, its window and area are the registered global ones, and oeffne creates the form through
// the registered hook, which has to be set beforehand. verarbeite goes through posted events and
// deferred deletes three times, because handling one round can post further events.
inline void verarbeite()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class CMdiHaupt {
public:
    CMdiHaupt()
    {
        fmdi = new QMdiArea(&fhaupt);
        fhaupt.setCentralWidget(fmdi);
        fhaupt.resize(1100, 950);
        setze_hauptwidget(&fhaupt);
        setze_mdi_bereich(fmdi);
    }
    ~CMdiHaupt()
    {
        // subWindowList returns a copy, so deleting the windows does not disturb the loop. They go
        // before the global pointers are reset, so closing forms still find window and area.
        for (QMdiSubWindow* f : fmdi->subWindowList()) delete f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setze_mdi_bereich(nullptr);
        setze_hauptwidget(nullptr);
    }
    // The form as the module opens it (the registered hook).
    CNetzDat* oeffne(const std::shared_ptr<CGGDatensatzBasis>& netz, bool virtuell = false)
    {
        const auto& erzeuge = gib_zevav_anbindung().erzeuge_netzform;
        // Null means either that no hook is registered or, after the cast, that it built something
        // other than a CNetzDat.
        if (!erzeuge) return nullptr;
        auto* form = qobject_cast<CNetzDat*>(erzeuge(fmdi, netz, virtuell));
        if (form) form->zeige_fenster();
        return form;
    }
    QMainWindow fhaupt;
    // Owned by fhaupt, which deletes it as its central widget.
    QMdiArea* fmdi = nullptr;
};

// The network is not entered in the global list; a test that needs it there adds it itself.
inline std::shared_ptr<CGGDatensatz> neues_netz(uint32_t schema, int spgruppe, unsigned jahr)
{
    auto n = std::make_shared<CGGDatensatz>();
    n->fschema = schema;
    n->schluessel.jahr = jahr;
    n->schluessel.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
    n->schluessel.evunummer = CQString("0012");
    n->schluessel.netz_nr = CQString("7");
    return n;
}

}  // namespace netzform_test
