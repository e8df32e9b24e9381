/*
 * Connects the program's help requests with CHilfeSystem. registriere_hilfesystem hands over two
 * service objects, a callback and the main window's hook, all of which fetch the help system only
 * when a page or the system is asked for. richte_hilfe_ein calls init_hilfsystem and puts one
 * filter on the application, which passes key events of the focus widget on to the help system.
 */
#include "zevav/app/hilfe_anbindung.h"

#include "evaluations/chilfesystem.h"
#include "foundation/einstellungen/ceinstellungen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/gui/steuerdatendienste.h"
#include "zevav/app/hauptfenster_haken.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

class CHilfeGuiDienste : public CSteuerGuiDienste {
public:
    void zeige_hilfe(const CQString& seite) override { CHilfeSystem::gib_hilfesystem()->hilfe_slot(seite); }
};

class CHilfeOvmiscDienste : public COVmiscDienste {
public:
    CHilfeSystem* gib_hilfesystem() override { return CHilfeSystem::gib_hilfesystem(); }
};

// F1 once per key press: only the widget that has the focus asks (the event
// also travels up through its parents).
class CF1Filter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::ShortcutOverride) return false;
        if (!objekt->isWidgetType()) return false;
        QWidget* fokus = QApplication::focusWidget();
        // When no widget has the focus, the window itself asks instead.
        if (fokus ? objekt != fokus : !static_cast<QWidget*>(objekt)->isWindow()) return false;
        return CHilfeSystem::gib_hilfesystem()->eventFilter(objekt, ereignis);
    }
};

}  // namespace

void registriere_hilfesystem()
{
    // Static, because the setters get plain addresses that must stay valid after this function
    // returns.
    static CHilfeGuiDienste gui_dienste;
    static CHilfeOvmiscDienste ovmisc_dienste;
    setze_steuer_gui_dienste(&gui_dienste);
    setze_ovmisc_dienste(&ovmisc_dienste);
    setze_einstellungs_hilfe([](const CQString& seite) { CHilfeSystem::gib_hilfesystem()->hilfe_slot(seite); });
    gib_hauptfenster_haken().zeige_hilfe = [](const CQString& seite, bool eigene_sammlung) {
        if (!eigene_sammlung) {
            CHilfeSystem::gib_hilfesystem()->hilfe_slot(seite);
            return;
        }
        CHilfeSystem* system = CHilfeSystem::gib_hilfesystem_fuer(CQString("asset_simulation"));
        system->setze_immer_navigation(true);
        system->hilfe_slot(seite);
    };
}

QObject* richte_hilfe_ein()
{
    init_hilfsystem();
    static CF1Filter* filter = nullptr;
    // A second call returns the existing filter, so a key press is not handled twice. Without an
    // application object the result is null and a later call can still create it.
    if (!filter && qApp) {
        filter = new CF1Filter(qApp);
        qApp->installEventFilter(filter);
    }
    return filter;
}
