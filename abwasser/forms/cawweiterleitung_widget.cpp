// The sewage forwarding page on the sectors' page: the fault's columns and
// its completeness check.
#include "abwasser/forms/cawweiterleitung_widget.h"

#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawstoerung.h"

CAWWeiterleitung_widget::CAWWeiterleitung_widget(QWidget* parent, const char*, bool)
    : CSektorWeiterleitungsseite(parent, Qt::WindowFlags())
{
    // The widgets of form must exist before richte_ein receives the form below.
    form.setupUi(this);
    SSpalten spalten;
    spalten.an = {e_as_s_wl_an1, e_as_s_wl_an2, e_as_s_wl_an3, e_as_s_wl_an4, e_as_s_wl_an5,
                  e_as_s_wl_an6, e_as_s_wl_an7, e_as_s_wl_an8, e_as_s_wl_an9};
    // The order is not numeric: the tenth entry is e_as_v_wl_um11 (150) and the eleventh
    // e_as_v_wl_um10 (149), so sorting the list would change which column stands at these two
    // positions.
    spalten.zeit = {e_as_v_wl_um1, e_as_v_wl_um2, e_as_v_wl_um3, e_as_v_wl_um4,  e_as_v_wl_um5,  e_as_v_wl_um6,
                    e_as_v_wl_um7, e_as_v_wl_um8, e_as_v_wl_um9, e_as_v_wl_um11, e_as_v_wl_um10, e_as_v_wl_um12};
    spalten.meldezeit = e_as_v_meld_zeit;
    richte_ein(form, spalten);
}

CAWWeiterleitung_widget::~CAWWeiterleitung_widget() = default;

void CAWWeiterleitung_widget::setze_stoerung(CAWStoerung* astoerung)
{
    fstoerung = astoerung;
    zeige_datensatz(astoerung);
}

// Needs a fault set beforehand, because fstoerung is dereferenced without a test. The findings
// text stays local and is dropped on return.
void CAWWeiterleitung_widget::pruefe()
{
    CQString befund;
    fstoerung->pruefe(befund);
}

int CAWWeiterleitung_widget::gib_berichtsjahr() const { return static_cast<int>(fstoerung->gib_jahr()); }
