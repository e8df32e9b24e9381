// The module's reaction to another active MDI window: the record actions
// follow the form in it, the data dock the kind of record.
#include "zevav/app/cux_zevav.h"

#include "zevav/app/befehle1_dienste.h"
#include "zevav/app/start_modul.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/netzliste.h"

#include <QAction>
#include <QMdiSubWindow>

namespace {

void aktiviere(QAction* aktion, bool an)
{
    if (aktion) aktion->setEnabled(an);
}

}  // namespace

void CUX_Zevav::SlotNeuesAktFenster(QMdiSubWindow* window)
{
    const bool netze_da = !gib_netzliste().empty();
    aktiviere(fakt_NeuVirtuellesNetz, netze_da);
    aktiviere(fakt_NeuStoerungsDaten, netze_da);
    for (QAction* a : {fakt_KopiereNetzDaten, fakt_LeereNetzdatenLoeschen, fakt_NetzdatenStoerungenLoeschen,
                       fakt_KopiereStoerungsDaten, fakt_StoerungUmbenennen, fakt_StoerungLoeschen})
        aktiviere(a, false);
    QWidget* form = window ? window->widget() : nullptr;
    if (!form) return;

    SZevavAnbindung& a = gib_zevav_anbindung();
    const SFormDatensatz inhalt = a.gib_formdatensatz ? a.gib_formdatensatz(form) : SFormDatensatz();
    const auto dock_art = [&](int art) {
        if (fdock && a.setze_baumtab_modus) a.setze_baumtab_modus(fdock, art);
    };
    if (form->inherits("CStoerungserfassungWidgetImpl")) {
        for (QAction* aktion : {fakt_KopiereStoerungsDaten, fakt_StoerungUmbenennen, fakt_StoerungLoeschen})
            aktiviere(aktion, true);
        if (inhalt.stoerung) dock_art(1);
    } else if (form->inherits("CNetzDat")) {
        aktiviere(fakt_LeereNetzdatenLoeschen, true);
        aktiviere(fakt_NetzdatenStoerungenLoeschen, true);
        dock_art(0);
        if (inhalt.netz && !inhalt.netz->ist_virtuell()) aktiviere(fakt_KopiereNetzDaten, true);
    } else if (form->inherits("CSchadenErfassungWidget")) {
        // The damage module takes the form over; without it only the dock
        // follows.
        if (QObject* schaden = gib_schadensmodul(); schaden && a.uebernimm_schadensform)
            a.uebernimm_schadensform(schaden, form);
        dock_art(2);
        // The dock's damage tree selects the form's damage, if it shows one.
        if (const auto& waehle = gib_befehlsdienste().waehle_schaden_im_dock) waehle(form);
    }
}
