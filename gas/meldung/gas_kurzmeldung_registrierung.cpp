/*
 * Installs two window factories at start-up: one for the quick-entry window, one for the hint
 * panel. Each gives its window the record before showing it or handing it out, and the hint panel
 * also looks up the open fault form of the same record so that it closes with it.
 */
#include "gas/meldung/gas_kurzmeldung_registrierung.h"

#include "gas/cux_gas.h"
#include "gas/forms/gas_seiten.h"
#include "gas/gas_formular_dienste.h"
#include "gas/meldung/cgasstoerungshinweis_widget.h"
#include "gas/meldung/cgaszobrelwartewidgetimpl.h"
#include "gas/model/cgasstoerung.h"

#include <QApplication>
#include <QMdiArea>
#include <QPointer>

namespace {

// The open fault form of the record, if any.
QWidget* finde_stoerungsformular(CGasStoerung* stoerung)
{
    // allWidgets also lists hidden and nested widgets, so each one is cast and tested; the first
    // match wins.
    for (QWidget* w : QApplication::allWidgets()) {
        CGasFormular* f = als_gasformular(w);
        if (f && f->gib_formularart() == EGasFormularArt::stoerung && f->gib_stoerung() == stoerung) return w;
    }
    return nullptr;
}

}  // namespace

void registriere_gas_kurzmeldung_und_hinweis()
{
    registriere_gas_kurzmeldungformular([](QMdiArea* mdi, CGasStoerung* stoerung, bool neu) -> CGasFormular* {
        if (!stoerung) return nullptr;
        auto* fenster = new CGasZOBRELWarteWidgetImpl(mdi, CQString("CKurzmeldungsfenster"));
        fenster->setze_stoerung(stoerung, neu);
        // Replaced after a lock conflict: the new window is on screen.
        if (fenster->ist_geschlossen()) {
            // deleteLater waits for the event loop, because events for the window may still be
            // pending.
            fenster->deleteLater();
            return nullptr;
        }
        return fenster;
    });
    gib_gas_stoerungsformular_dienste().zeige_hinweisfenster = [](QMdiArea* mdi, CGasStoerung* stoerung,
                                                                  std::function<void()> beendet) {
        auto* panel = new CGasStoerungshinweis_widget(mdi);
        panel->setze_stoerung(stoerung);
        // The panel goes with the form whose record it writes.
        if (QWidget* formular = finde_stoerungsformular(stoerung)) {
            QPointer<CGasStoerungshinweis_widget> p(panel);
            QObject::connect(formular, &QObject::destroyed, panel, [p] {
                if (p) p->close();
            });
        }
        panel->zeige_als_unterfenster();
        // An empty callback is skipped, since calling an empty std::function throws.
        if (beendet) QObject::connect(panel, &CGasStoerungshinweis_widget::setting_beenden_signal, panel, beendet);
    };
}
