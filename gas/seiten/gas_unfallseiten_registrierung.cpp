/*
 * Registers factories for the damage page and three accident pages, then one reader for the
 * contact person. The factories use only the Qt parent; neither the form nor the fault reaches the
 * constructors.
 */
#include "gas/seiten/gas_unfallseiten_registrierung.h"

#include "gas/seiten/cgasschadencontainerwidget.h"
#include "gas/seiten/cunfall_alt_widget.h"
#include "gas/seiten/cunfall_dvgwkonf.h"
#include "gas/seiten/cunfall_widget.h"
#include "gas/seiten/cunfalloe_widget.h"

void registriere_gas_unfall_und_schadensseiten()
{
    using S = EGasStoerungsseite;
    registriere_gas_stoerungsseite(S::schaeden, [](QWidget* eltern, CGasStoerungErfassungWidget*, CGasStoerung*) {
        return static_cast<CGasStoerungsseite*>(new CGasSchadenContainerWidget(eltern));
    });
    registriere_gas_stoerungsseite(S::unfall_alt, [](QWidget* eltern, CGasStoerungErfassungWidget*, CGasStoerung*) {
        return static_cast<CGasStoerungsseite*>(new CUnfall_alt_widget(eltern, CQString("Unfall_alt_widget")));
    });
    registriere_gas_stoerungsseite(S::unfall, [](QWidget* eltern, CGasStoerungErfassungWidget*, CGasStoerung*) {
        return static_cast<CGasStoerungsseite*>(new CUnfall_widget(eltern));
    });
    registriere_gas_stoerungsseite(S::unfall_oe, [](QWidget* eltern, CGasStoerungErfassungWidget*, CGasStoerung*) {
        // The cast makes the lambda's deduced return type the interface pointer. CUnfallOE_widget
        // also derives from CWidget, so the conversion has to happen where the full class is
        // known.
        return static_cast<CGasStoerungsseite*>(new CUnfallOE_widget(eltern));
    });
    registriere_dvgw_ansprechpartner_leser();
}
