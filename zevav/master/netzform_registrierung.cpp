/*
 * Installs two hooks in the electricity module's connection object, so that it can open the
 * network data form and query its record through plain widget pointers.
 */
#include "zevav/master/netzform_registrierung.h"

#include "zevav/master/cnetzdat.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"

void registriere_netzform()
{
    SZevavAnbindung& a = gib_zevav_anbindung();
    a.erzeuge_netzform = [](QWidget* eltern, const std::shared_ptr<CGGDatensatzBasis>& netz,
                            bool virtuell) -> QWidget* {
        if (!netz) return nullptr;
        auto* form = new CNetzDat(eltern, CQString("netzdaten"));
        if (virtuell) {
            auto v = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(netz);
            // The cast gives null if the record is not of the virtual type; the form still
            // receives the base record, but its data are not displayed.
            form->setze_virtuelles_netz(false, netz, v);
            if (v) form->zeige_virtuelles_netz(v, false);
        } else {
            form->setze_netz(false, netz);
            if (auto voll = std::dynamic_pointer_cast<CGGDatensatz>(netz)) form->zeige_netz(voll, false);
        }
        // In its sub-window at the size of its pages.
        form->zeige_fenster();
        return form;
    };
    // The network forms' records; other forms as the hook before.
    auto vorher = a.gib_formdatensatz;
    a.gib_formdatensatz = [vorher](QWidget* form) {
        if (auto* f = qobject_cast<CNetzDat*>(form)) {
            SFormDatensatz d;
            d.netz = f->gib_netzbasis();
            d.hat_datensatz = d.netz != nullptr;
            d.in_bearbeitung = d.netz && d.netz->gib_schreibstatus();
            return d;
        }
        return vorher ? vorher(form) : SFormDatensatz();
    };
}
