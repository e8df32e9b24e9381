// Saving the evaluation's choices and choosing its result columns.
#include "evaluations/cbasisauswertungpresentation.h"

#include "evaluations/cbasisauswertungen.h"
#include "evaluations/ergebnisspaltenwahl.h"
#include "evaluations/gespeicherte_konfiguration.h"

#include "foundation/gui/covmisc.h"

void CBasisAuswertungPresentation::fsavesetbutton_slot()
{
    if (!fauswertung) return;
    speichere_einstellungen(*fauswertung, [this](const CQString& name, const CQString& blatt) {
        return gib_konfigurationszeile(name, blatt);
    });
}

void CBasisAuswertungPresentation::fconfigbutton_slot()
{
    if (!fauswertung) return;
    speichere_auswertejob(
        this, *fauswertung,
        [this](const CQString& name, const CQString& blatt) { return gib_konfigurationszeile(name, blatt); }, {},
        {});
}

void CBasisAuswertungPresentation::fColButton1_clicked()
{
    if (!fauswertung) return;
    if (waehle_ergebnisspalten(this, *fauswertung)) markiere_tabelle_veraltet();
}

void CBasisAuswertungPresentation::fColButton_clicked()
{
    if (!fauswertung) return;
    if (waehle_ergebnisspalten_liste(this, *fauswertung, gib_ovmisc_kundenversion())) markiere_tabelle_veraltet();
}
