/*
 * Shows the modal dialogs that create, copy or rename gas records and puts them into the slots
 * from which the gas commands call them. Each of the three show functions builds its dialog on the
 * stack, fills it from a key or an existing record, runs it and reads the entries back only after
 * acceptance. The functions are private to this source, so other code reaches them only through
 * the slots set at the end, which must happen before the first command runs.
 */
#include "gas/forms/gas_neuanlage_registrierung.h"

#include "gas/forms/cneuegasstoerung.h"
#include "gas/forms/cneueodorierung.h"
#include "gas/forms/cneuesgasnetz.h"
#include "gas/gas_befehl_dienste.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "gas/navigation/cgasdockauswahl.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"

namespace {

// Modes other than neu and umbenennen share the default name, so meldung_zu_stoerung also opens as
// "StoerungKopiere".
const char* dialogname(int modus)
{
    switch (modus) {
    case CNeueGasStoerung::neu: return "NeueGasStoerung";
    case CNeueGasStoerung::umbenennen: return "StoerungUmbenennen";
    default: return "StoerungKopiere";
    }
}

// Cancelling returns the default result: angenommen false, no record, empty number. After
// acceptance neu fills stoerung, while the other modes fill nummer and pass the key through
// results().
SGasNeueStoerungErgebnis zeige_neue_stoerung(QWidget* eltern, int modus, CGasSchluessel& schluessel,
                                             CGasStoerung* vorlage)
{
    SGasNeueStoerungErgebnis ergebnis;
    CNeueGasStoerung dialog(eltern, CQString(dialogname(modus)));
    if (modus == CNeueGasStoerung::neu) {
        dialog.settings(schluessel);
    } else if (modus == CNeueGasStoerung::meldung_zu_stoerung) {
        // The last used operator (customer 1: the message's own when set)
        // and net.
        CGasSchluessel vorgabe;
        vorgabe.setze_evunummer(gib_gas_evu_zuletzt_verwendet());
        // The override must follow the general preset to win. With last used operator 7 and a
        // message carrying 12, customer version 1 presets 12 and other versions 7; an empty
        // operator in the message also leaves 7.
        if (vorlage && gib_ovmisc_kundenversion() == 1 && !vorlage->gib_string(e_gs_s_evunummer).isEmpty())
            vorgabe.setze_evunummer(vorlage->gib_string(e_gs_s_evunummer));
        vorgabe.setze_netznummer(gib_sv_gas_netz_zuletzt_verwendet().gib_qwert());
        dialog.setze_stoerung(vorlage, static_cast<uint>(modus), vorgabe);
    } else {
        dialog.setze_stoerung(vorlage, static_cast<uint>(modus), CGasSchluessel());
    }
    if (dialog.exec() != QDialog::Accepted) return ergebnis;
    ergebnis.angenommen = true;
    if (modus == CNeueGasStoerung::neu) {
        // The result takes ownership of the new record here, before the dialog goes out of scope.
        ergebnis.stoerung.reset(dialog.gib_stoerung());
        ergebnis.wartenmodus = gib_ovmisc_kundenversion() == 25 && dialog.ist_wartenmodus();
    } else {
        CQString nummer;
        dialog.results(&schluessel, nummer);
        ergebnis.nummer = nummer;
    }
    return ergebnis;
}

// A null vorlage means a new net prefilled from schluessel; otherwise the dialog starts from the
// given net. The odorisation function below follows the same pattern.
bool zeige_neues_netz(QWidget* eltern, CGasSchluessel& schluessel, CGasNetz* vorlage)
{
    CNeuesGasNetz dialog(eltern, CQString(vorlage ? "NetzKopiere" : "NetzNeu"));
    if (vorlage)
        dialog.setze_netz(vorlage);
    else
        dialog.settings(schluessel);
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.results(&schluessel);
    return true;
}

bool zeige_neue_odorierung(QWidget* eltern, CGasSchluessel& schluessel, COdorierung* vorlage)
{
    CNeueOdorierung dialog(eltern, CQString(vorlage ? "OdorierungKopiere" : "OdorierungNeu"));
    if (vorlage)
        dialog.setze_odorierung(vorlage);
    else
        dialog.settings(schluessel);
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.results(&schluessel);
    return true;
}

}  // namespace

void registriere_gas_neuanlage_dialoge()
{
    registriere_gas_neue_stoerung_dialog(&zeige_neue_stoerung);
    gib_gas_befehlsdienste().netz_dialog = &zeige_neues_netz;
    gib_gas_befehlsdienste().odorierung_dialog = &zeige_neue_odorierung;
}
