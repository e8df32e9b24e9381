/*
 * Registers one factory lambda per hook; nothing is built until a hook is called. The two filter
 * dialogs share one template, while dock and wizard are just created and returned to the caller.
 */
#include "wasser/navigation/wasser_navigation_registrierung.h"

#include "wasser/navigation/cwasserdockauswahl.h"
#include "wasser/navigation/cwassernetzfilter.h"
#include "wasser/navigation/cwasserstoerungsfilter.h"
#include "wasser/navigation/cwasserwiz.h"
#include "wasser/wasser_formular_dienste.h"

#include <QCoreApplication>
#include <QMainWindow>

namespace {

// T needs a constructor taking the main window and a name. The dialog is shown without blocking,
// so it is still open when the pointer is returned.
template <typename T>
QWidget* zeige_filter(QMainWindow* hauptfenster, const char* name)
{
    const QString objektname = QCoreApplication::translate("CUX_Wasser", name);
    auto* dialog = new T(hauptfenster, objektname);
    // The way through Latin-1 keeps an "ö" but replaces characters outside that set.
    dialog->setObjectName(QString::fromLatin1(objektname.toLatin1()));
    dialog->setModal(false);
    dialog->show();
    return dialog;
}

}  // namespace

void registriere_wasser_navigation()
{
    registriere_wasser_datendock([](QMainWindow* eltern) -> CWasserDatenDock* { return new CWasserDockAuswahl(eltern); });
    registriere_wasser_stoerungsfilter(
        [](QMainWindow* fenster) { return zeige_filter<CWasserStoerungsfilter>(fenster, "WasserStörungsfilter"); });
    registriere_wasser_netzfilter(
        [](QMainWindow* fenster) { return zeige_filter<CWasserNetzfilter>(fenster, "WasserNetzfilter"); });
    registriere_wasser_wiz([](QWidget* eltern, int art) -> CCMeldungWiz* { return new CWasserWiz(eltern, {}, art); });
}
