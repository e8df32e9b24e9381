/*
 * Connects the BNetzA transfer dialog with the module. Registration fills the shared hooks for
 * closing the entry windows and editing the additional data; opening reuses one dialog held in a
 * QPointer, which is created again after it was deleted.
 */
#include "zevav/app/bna_uebertragung_registrierung.h"

#include "zevav/app/bna_zusatzeditor.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/bna/bna_dialog_anbindung.h"
#include "zevav/bna/cbnaneukonvert.h"

#include "foundation/core/fangen.h"

#include <QPointer>

#include <memory>

namespace {

QPointer<CBNANeuKonvert>& dialog_platz()
{
    static QPointer<CBNANeuKonvert> dialog;
    return dialog;
}

}  // namespace

void registriere_bna_uebertragung(CUX_Zevav* modul)
{
    const CModulBezug m(modul);
    SBNADialogAnbindung& a = gib_bna_dialog_anbindung();
    a.schliesse_erfassungsfenster = [m] {
        // Tested at the time of the call, because the stored hook outlives this function.
        if (m) m->schliesse_datenfenster(false, 0);
    };
    a.bearbeite_zusatzdaten = [](QWidget* eltern, const CQString& datei, const CQString& betriebsnummer) {
        auto editor = std::make_unique<CWiBNAZusatzdaten>(eltern, CQString("BNAZusatzdaten"));
        editor->setze_feste_BNADatei(datei, betriebsnummer);
        editor->exec();
    };
}

CBNANeuKonvert* oeffne_bna_uebertragung(CUX_Zevav* /*modul*/)
{
    QPointer<CBNANeuKonvert>& dialog = dialog_platz();
    if (!dialog) dialog = new CBNANeuKonvert(gib_hauptwidget());
    dialog->zeige_dialog();
    return dialog.data();
}
