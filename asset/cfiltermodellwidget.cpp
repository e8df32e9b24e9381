/*
 * Fits the quantity filter form to ageing and cost models by hiding unused rows and using nameEdit
 * for the model number, kept in the key's netz_nr. Input by the user goes through a slot into the
 * key and then to filter_geaendert, which emits the signal unless fblockiert is set. In the other
 * direction setze_modell hands the object to the base and aktualisiere_felder shows its key with
 * signals blocked.
 */
#include "asset/cfiltermodellwidget.h"

#include "ui_filtermengeobject.h"

#include "asset/cspinbox.h"
#include "evaluations/cpopupauswahl.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {

constexpr uint32_t NICHT_GESETZT = 99999999u;

// Takes the spacer out of that cell of the grid, when one is there.
void entferne_spacer(QGridLayout* raster, int zeile, int spalte)
{
    QLayoutItem* eintrag = raster->itemAtPosition(zeile, spalte);
    // An empty cell gives null, and a widget or nested layout has no spacer item; both are left
    // alone.
    if (!eintrag || !eintrag->spacerItem()) return;
    // removeItem does not delete the item but leaves it to the caller, hence the delete.
    raster->removeItem(eintrag);
    delete eintrag;
}

// Neither unused (0) nor unset; 999 does count as a code.
bool ist_code(uint32_t code) { return code != 0u && code != NICHT_GESETZT; }

}  // namespace

// ---------------------------------------------------------------------------
// Aging model filter

CFilterAlterungsModellWidget::CFilterAlterungsModellWidget(QWidget* parent, const CQString& name,
                                                           const CBasisMengeObject& amodell, bool afiltermodus)
    : CBasismengeFilter(parent, name, amodell, afiltermodus)
{
    // The base constructor has to have created the form and both spin boxes, as they are used
    // unchecked.
    fjahrSpinBox->hide();
    form->fberichtsjahrLabel->hide();
    entferne_spacer(form->gridLayout, 0, 3);
    form->fbaujahrLabel->hide();
    fbaujahrSpinBox->hide();
    entferne_spacer(form->gridLayout, 7, 3);

    haenge_liste_an(form->cstoerungauswahl, fobjekt.fSchaedenStoerung);
    // The prompt appears only while no code is chosen; otherwise aktualisiere_felder shows the
    // code.
    if (!ist_code(static_cast<uint32_t>(gib_schluessel().fnetzschluessel.sternpunkt)))
        form->cstoerungauswahl->setze_beschreibung(CQString(tr("Auswahl Schäden mit/ohne Störung")));
    form->cstoerungauswahl->setze_eingabemodus(true);
    form->cstoerungauswahl->gib_edit()->hide();

    aktualisiere_felder();
    // Connected after the first fill, so that it does not reach the slots. These string-based
    // connections are checked only at run time: a renamed slot still compiles but is no longer
    // called.
    connect(form->cstoerungauswahl, SIGNAL(auswahl_geandert_signal(CPopupAuswahl*)), this,
            SLOT(stoerung_geandert_slot(CPopupAuswahl*)));
    connect(form->nameEdit, SIGNAL(textChanged(QString)), this, SLOT(modellnr_slot()));
}

CFilterAlterungsModellWidget::~CFilterAlterungsModellWidget() = default;

void CFilterAlterungsModellWidget::setze_modell(const CBasisMengeObject& amodell, bool aaktiv)
{
    CBasismengeFilter::setze_objekt(amodell, aaktiv);
    // Has to follow setze_objekt, because it reads the key from the object taken over there.
    aktualisiere_felder();
}

void CFilterAlterungsModellWidget::aktualisiere_felder()
{
    blockiere_signale(true);
    const CBasisMengeKey k = gib_schluessel();
    form->nameEdit->setText(k.fnetzschluessel.netz_nr);
    const uint32_t code = static_cast<uint32_t>(k.fnetzschluessel.sternpunkt);
    if (ist_code(code)) form->cstoerungauswahl->setze_text(CQString(QString::number(code)));
    // The box is ticked for a model without operator number; blocking its own signals keeps this
    // from passing for a click.
    form->checkLeer->blockSignals(true);
    form->checkLeer->setChecked(k.fnetzschluessel.evunummer.isEmpty());
    form->checkLeer->blockSignals(false);
    blockiere_signale(false);
}

void CFilterAlterungsModellWidget::sperre_schluessel()
{
    // While set, stoerung_geandert_slot leaves the key alone and filter_geaendert reports nothing.
    fblockiert = true;
    form->cstoerungauswahl->setze_gesperrt(true, true);
    sperre_auswahl();
    const uint32_t code = static_cast<uint32_t>(gib_schluessel().fnetzschluessel.sternpunkt);
    if (ist_code(code)) form->cstoerungauswahl->setze_text(CQString(QString::number(code)));
    fblockiert = false;
}

void CFilterAlterungsModellWidget::filter_geaendert()
{
    // Calls during the base constructor reach the base's empty version, not this one.
    if (!fblockiert) emit auswahl_geandert_signal(0);
}

void CFilterAlterungsModellWidget::stoerung_geandert_slot(CPopupAuswahl*, bool)
{
    if (fblockiert) return;
    bool ok = false;
    const int code = QString(form->cstoerungauswahl->gib_text()).trimmed().toInt(&ok);
    // Text that is not a number, an empty one included, is stored as 0, which ist_code treats as
    // no choice; "12" is stored as 12.
    schluessel().fnetzschluessel.sternpunkt = static_cast<ESternpunkt>(ok ? code : 0);
    filter_geaendert();
}

void CFilterAlterungsModellWidget::modellnr_slot()
{
    // Stored even while fblockiert is set; only the report is held back.
    schluessel().fnetzschluessel.netz_nr = form->nameEdit->gib_text();
    filter_geaendert();
}

// ---------------------------------------------------------------------------
// Cost model filter

CFilterKostenModellWidget::CFilterKostenModellWidget(QWidget* parent, const CQString& name,
                                                     const CBasisMengeObject& amodell, bool afiltermodus)
    : CBasismengeFilter(parent, name, amodell, afiltermodus)
{
    form->gridLayout->setSpacing(gib_layout_abstand());
    form->gridLayout->setContentsMargins(0, 0, 0, 0);
    fjahrSpinBox->hide();
    form->fberichtsjahrLabel->hide();
    entferne_spacer(form->gridLayout, 0, 3);
    entferne_spacer(form->gridLayout, 7, 3);
    // The name label takes over the minimum size of the hidden report year label, so the caption
    // column keeps at least that width.
    form->fkurznameLabel->setMinimumSize(form->fberichtsjahrLabel->minimumSize());

    aktualisiere_felder();
    connect(form->nameEdit, SIGNAL(textChanged(QString)), this, SLOT(modellnr_slot()));
}

CFilterKostenModellWidget::~CFilterKostenModellWidget() = default;

void CFilterKostenModellWidget::setze_modell(const CBasisMengeObject& amodell, bool aaktiv)
{
    CBasismengeFilter::setze_objekt(amodell, aaktiv);
    aktualisiere_felder();
}

void CFilterKostenModellWidget::aktualisiere_felder()
{
    blockiere_signale(true);
    // Hidden on every refresh, not just once, so rows that setze_objekt might show again do not
    // stay visible.
    form->fbaujahrLabel->hide();
    fbaujahrSpinBox->hide();
    zeige_zeile(form->lNNspg, form->cSPGAuswahl, false);
    zeige_zeile(form->fobjekttypLabel, form->cObjectauswahl, false);
    zeige_zeile(form->fKomponenteLabel, form->cKomponenteAuswahl, false);
    zeige_zeile(form->ftyp1Label, form->ctyp1auswahl, false);
    zeige_zeile(form->ftyp2Label, form->ctyp2auswahl, false);
    zeige_zeile(form->fstoerungLabel, form->cstoerungauswahl, false);
    const CBasisMengeKey k = gib_schluessel();
    form->nameEdit->setText(k.fnetzschluessel.netz_nr);
    form->checkLeer->blockSignals(true);
    form->checkLeer->setChecked(k.fnetzschluessel.evunummer.isEmpty());
    form->checkLeer->blockSignals(false);
    blockiere_signale(false);
}

void CFilterKostenModellWidget::sperre_schluessel()
{
    // Keeps changes of the fields during locking from being reported as input.
    fblockiert = true;
    sperre_auswahl();
    fblockiert = false;
}

void CFilterKostenModellWidget::filter_geaendert()
{
    if (!fblockiert) emit auswahl_geandert_signal(0);
}

void CFilterKostenModellWidget::modellnr_slot()
{
    // The key is updated first, so receivers of the signal already read the new model number.
    schluessel().fnetzschluessel.netz_nr = form->nameEdit->gib_text();
    filter_geaendert();
}
