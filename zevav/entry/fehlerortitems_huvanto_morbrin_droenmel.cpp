/*
 * Hooks three customer fault-location items into the container. Each entry carries a factory that
 * creates the item for a parent widget, and two of them also a preparation step that gets the
 * fault. Registration only stores these functions; nothing is created or read until they are
 * called.
 */
#include "zevav/entry/fehlerortitems_huvanto_morbrin_droenmel.h"

#include "zevav/master/imports/cdroenmel.h"
#include "zevav/entry/cfehlerorteitem_droenmel.h"
#include "zevav/entry/cfehlerorteitem_huvanto.h"
#include "zevav/entry/cfehlerorteitem_morbrin.h"
#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/entry/fehlerort_items.h"
#include "zevav/model/cstoerung.h"

void bereite_droenmel_fehlerorte_vor(CStoerung& stoerung)
{
    // Showing a fault that may not be changed adds nothing to it.
    if (stoerung.ist_mittelspannung() && !stoerung.ist_schreibgeschuetzt()) Cdroenmel::teile_fehlerorte(stoerung);
}

void registriere_fehlerortitems_huvanto_morbrin_droenmel()
{
    SKundenitemArt huvanto;
    // The parent widget owns the new item through Qt; the form argument is not used.
    huvanto.erzeuge = [](QWidget* eltern, CErfassungsform*) -> CFehlerortKundenitem* {
        return new CFehlerorteItem_huvanto(eltern);
    };
    // The districts do not depend on the fault, so the fault passed in is ignored.
    huvanto.vorbereiten = [](CStoerung&, CErfassungsform*) {
        CHUVANTO_fe::lese_bezirke();
        return CQString();
    };
    registriere_kundenitem(EKundenitem::huvanto, huvanto);

    // No preparation is set for this kind.
    SKundenitemArt morbrin;
    morbrin.erzeuge = [](QWidget* eltern, CErfassungsform*) -> CFehlerortKundenitem* {
        return new CFehlerorteItem_morbrin(eltern);
    };
    registriere_kundenitem(EKundenitem::morbrin, morbrin);

    SKundenitemArt droenmel;
    droenmel.erzeuge = [](QWidget* eltern, CErfassungsform*) -> CFehlerortKundenitem* {
        return new CFehlerorteItem_droenmel(eltern);
    };
    // May change the fault, as the split adds locations, but bereite_droenmel_fehlerorte_vor first
    // checks voltage level and write protection.
    droenmel.vorbereiten = [](CStoerung& stoerung, CErfassungsform*) {
        bereite_droenmel_fehlerorte_vor(stoerung);
        return CQString();
    };
    registriere_kundenitem(EKundenitem::droenmel, droenmel);
}
