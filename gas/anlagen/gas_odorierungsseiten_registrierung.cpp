/*
 * Registers one factory for each page of the odorisation form. A factory builds the page widget
 * under the given parent and wraps it in an adapter, through which the caller hands over the
 * record and the write permission without knowing the widget's class.
 */
#include "gas/anlagen/gas_odorierungsseiten_registrierung.h"

#include "gas/anlagen/codorierung_statistik_widget.h"
#include "gas/anlagen/codorierung_widget.h"
#include "gas/forms/gas_netzseiten.h"

#include <QObject>

namespace {

// The slot's view of a page widget; a child of the widget, so it goes
// with it.
template <class W>
class COdorierungSeiteZu : public QObject, public COdorierungSeite {
public:
    explicit COdorierungSeiteZu(W* widget) : QObject(widget), fwidget(widget) {}
    QWidget* gib_widget() override { return fwidget; }
    // No common base is asked of W: the template compiles for a widget class that offers setters
    // of these names.
    void setze_odorierung(COdorierung* odorierung) override { fwidget->setze_odorierung(odorierung); }
    void setze_schreibberechtigung(bool schreiben) override { fwidget->setze_schreibberechtigung(schreiben); }

private:
    W* fwidget;
};

}  // namespace

void registriere_gas_odorierungsseiten()
{
    registriere_odorierungseite(EOdorierungSeite::odorierung, [](QWidget* eltern, const char* name) {
        return new COdorierungSeiteZu<COdorierung_widget>(new COdorierung_widget(eltern, CQString(name)));
    });
    registriere_odorierungseite(EOdorierungSeite::statistik, [](QWidget* eltern, const char* name) {
        return new COdorierungSeiteZu<COdorierung_statistik_widget>(
            new COdorierung_statistik_widget(eltern, name, false));
    });
}
