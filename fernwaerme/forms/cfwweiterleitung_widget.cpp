// The district-heating forwarding page on the sectors' page: the fault's
// columns and its completeness check.
#include "fernwaerme/forms/cfwweiterleitung_widget.h"

#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/fw_bezeichner.h"

// The widgets must exist before richte_ein gets the form, so setupUi runs first.
CFWWeiterleitung_widget::CFWWeiterleitung_widget(QWidget* parent, const char*, Qt::WindowFlags fl)
    : CSektorWeiterleitungsseite(parent, fl)
{
    form.setupUi(this);
    SSpalten spalten;
    spalten.an = {e_fs_s_wl_an1, e_fs_s_wl_an2, e_fs_s_wl_an3, e_fs_s_wl_an4, e_fs_s_wl_an5,
                  e_fs_s_wl_an6, e_fs_s_wl_an7, e_fs_s_wl_an8, e_fs_s_wl_an9};
    // Index 9 holds um11 and index 10 um10; sorting the list by number would change which column
    // the base finds at these two positions.
    spalten.zeit = {e_fs_v_wl_um1, e_fs_v_wl_um2, e_fs_v_wl_um3, e_fs_v_wl_um4,  e_fs_v_wl_um5,  e_fs_v_wl_um6,
                    e_fs_v_wl_um7, e_fs_v_wl_um8, e_fs_v_wl_um9, e_fs_v_wl_um11, e_fs_v_wl_um10, e_fs_v_wl_um12};
    spalten.meldezeit = e_fs_v_meld_zeit;
    richte_ein(form, spalten);
}

CFWWeiterleitung_widget::~CFWWeiterleitung_widget() = default;

// The pointer is stored before the record is shown, so pruefe() and gib_berichtsjahr() already see
// the new fault if the base calls them meanwhile.
void CFWWeiterleitung_widget::setze_stoerung(CFWStoerung* astoerung)
{
    stoerung = astoerung;
    zeige_datensatz(astoerung);
}

// Needs a fault set by setze_stoerung. Results and message are local and dropped; only the call's
// effect on the fault remains.
void CFWWeiterleitung_widget::pruefe()
{
    CFWStoerung::Pruefergebnisse ergebnisse;
    CQString meldung;
    stoerung->aktualisiere_pruefstatus(ergebnisse, meldung);
}

int CFWWeiterleitung_widget::gib_berichtsjahr() const { return static_cast<int>(stoerung->gib_jahr()); }
