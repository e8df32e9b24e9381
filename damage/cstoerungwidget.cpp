/*
 * Ties the three catalogue choices and the outage duration of the fault page to one damage.
 * Setting a damage hands it the input interfaces of the choice fields, takes over values from its
 * fault location where that is free, and then shows what the damage holds. After that each user
 * change is written straight into the damage and followed by pruefe_daten_signal. Without a damage
 * the slots do nothing.
 */
#include "damage/cstoerungwidget.h"

#include "damage/cdauerberechnen1.h"
#include "damage/schadenseite_hilfen.h"
#include "damage/seitenhilfen.h"
#include "damage/ui_stoerung.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/cinfobasisinterface.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cvdnmisc.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/guihilfen.h"

#include <QPushButton>

namespace {

// Marks a number that is not set. It is a whole number that a double holds exactly, so comparing
// with != is reliable.
constexpr double KEIN_WERT = 99999999.0;
// Source number of the outage kind taken over from the fault location.
constexpr uint32_t QUELLE_FEHLERORT = 1000;

CInfoBasisInterface* katalog(EVdnKatalog k) { return schadenseite::gib_katalog(k); }

// The outage kind of the fault location as a code of "Ausfallmodell";
// empty when none follows.
CQString ausfallart_code(const CFe_base& fehlerort)
{
    // The outage kind of the location decides first: 100000004 and 100000005 both give "6". Only a
    // kind not listed here falls through to the fault record below.
    switch (fehlerort.gib_ausfallart()) {
    case 100000001: return CQString("1");
    case 100000003: return CQString("5");
    case 100000004:
    case 100000005: return CQString("6");
    case 100000007: return CQString("3");
    case 100000009: return CQString("2");
    default: break;
    }
    // Second source: fault kinds 2, 3 and 4 all give "4". A location without a fault record, or
    // with another fault kind, gives an empty code, which the caller takes as nothing to take
    // over.
    const CStoerung* stoerung = fehlerort.gib_stoerung();
    if (!stoerung) return CQString();
    const int fehlerart = stoerung->gib_fehlerart();
    return (fehlerart == 4 || fehlerart == 2 || fehlerart == 3) ? CQString("4") : CQString();
}

}  // namespace

CStoerungWidget::CStoerungWidget(QWidget* parent, const char* name, int, Qt::WindowFlags f)
    : CWidget(parent, CQString(name ? name : ""), f), fform(std::make_unique<Ui::ui_stoerung>())
{
    fform->setupUi(this);
    if (name) setObjectName(QString::fromLatin1(name));
    gib_zeilen_platz(fform->Lmassnahmefeststellbar);
    // Blocked until the fields are wired and prepared, so that filling them is not passed on as
    // user input.
    blockiere_signale(true);
    // All three fields share one slot, which tells them apart by the pointer they send.
    for (CPopupAuswahl* feld : {fform->fbetriebsbedingungenAuswahl, fform->fmassnahmefeststellbarAuswahl,
                                fform->fausfallmodellAuswahl})
        connect(feld, &CPopupAuswahl::auswahl_geandert_signal, this, &CStoerungWidget::auswahl_geandert_slot);
    connect(fform->fdauerLineEdit, &CLineEdit::text_changed_signal, this, &CStoerungWidget::dauerChanged_slot);
    connect(fform->fberechneButton, &QPushButton::clicked, this, &CStoerungWidget::DauerBerechnenSlot);
    const struct {
        CPopupAuswahl* feld;
        EVdnKatalog katalog;
        QString beschreibung;
    } felder[] = {
        {fform->fbetriebsbedingungenAuswahl, EVdnKatalog::Betriebsbedingungen, tr("- Bitte Auswahl Ausfallbedingung -")},
        {fform->fmassnahmefeststellbarAuswahl, EVdnKatalog::feststellbare_Massnahme,
         tr("- Bitte Auswahl Durch welche Maßnahme feststellbar -")},
        {fform->fausfallmodellAuswahl, EVdnKatalog::Ausfallmodell, tr("- Bitte Auswahl Ausfallart -")},
    };
    for (const auto& f : felder) schadenseite::bereite_vor(f.feld, f.katalog, CQString(), CQString(f.beschreibung));
    blockiere_signale(false);
}

// Defined here because the unique_ptr needs the complete form class, which the header only
// declares.
CStoerungWidget::~CStoerungWidget() = default;

// Two locks are needed: blockSignals only silences what this page emits, while the child fields
// still call its slots. The flag is what stops dauerChanged_slot from writing.
void CStoerungWidget::blockiere_signale(bool blockieren)
{
    fsignale_blockiert = blockieren;
    blockSignals(blockieren);
}

// Needs a damage to be set. The duration and the outage kind are taken over independently: without
// a code the duration may already have been written, and the outage kind stays as it was.
void CStoerungWidget::uebernimm_vom_fehlerort()
{
    const CFe_base* fehlerort = fschaden->gib_fehlerort();
    if (!fehlerort) return;
    schadenseite::CEinschraenkung rahmen;
    rahmen.hebe_halt_auf();
    if (fehlerort->gib_ausdauer() != KEIN_WERT) fschaden->setze_double(e_d_d_dauer, fehlerort->gib_ausdauer());
    const CQString code = ausfallart_code(*fehlerort);
    if (code.isEmpty()) return;
    // The choice is narrowed to the one code that follows from the location, registered under its
    // own source number. This works only if setze_schaden has already given the damage the field's
    // interface.
    if (CEingabeInterface* schnittstelle = fschaden->gib_eingabeschnittstelle(e_d_s_ausfallmodell))
        schnittstelle->setze_auswahlbeschraenkung(QUELLE_FEHLERORT, CEingabeAuswahl{code});
    fschaden->setze_string(e_d_s_ausfallmodell, code);
}

void CStoerungWidget::setze_schaden(CSchaden* aschaden)
{
    fschaden = aschaden;
    if (!fschaden) return;
    // The interfaces go in before the takeover, which looks up the one for the outage kind.
    fschaden->setze_eingabeschnittstelle(e_d_s_betrieb, fform->fbetriebsbedingungenAuswahl->gib_eingabeinterface());
    fschaden->setze_eingabeschnittstelle(e_d_s_feststellbar, fform->fmassnahmefeststellbarAuswahl->gib_eingabeinterface());
    fschaden->setze_eingabeschnittstelle(e_d_s_ausfallmodell, fform->fausfallmodellAuswahl->gib_eingabeinterface());
    if (fschaden->gib_fehlerort() && fschaden->ist_fehlerort_frei()) uebernimm_vom_fehlerort();

    const struct {
        CPopupAuswahl* feld;
        EVdnKatalog katalog;
        unsigned int spalte;
    } felder[] = {
        {fform->fbetriebsbedingungenAuswahl, EVdnKatalog::Betriebsbedingungen, e_d_s_betrieb},
        {fform->fmassnahmefeststellbarAuswahl, EVdnKatalog::feststellbare_Massnahme, e_d_s_feststellbar},
        {fform->fausfallmodellAuswahl, EVdnKatalog::Ausfallmodell, e_d_s_ausfallmodell},
    };
    // Shown after the takeover, so the fields already carry the values of the fault location. A
    // key the catalogue does not know is not shown, but it stays in the damage.
    for (const auto& f : felder) {
        const CQString schluessel = fschaden->gib_string(f.spalte);
        const CInfoBasisInterface* k = katalog(f.katalog);
        if (k && !schluessel.isEmpty() && k->existiert_code(schluessel, false)) f.feld->setze_text(schluessel);
    }
    const double dauer = fschaden->gib_double(e_d_d_dauer);
    if (dauer != KEIN_WERT) fform->fdauerLineEdit->setze_stunden(dauer);
}

void CStoerungWidget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fschaden) return;
    blockSignals(true);
    // An empty key, or a call without a field, writes nothing: the damage keeps its old value. The
    // check signal is still sent.
    const CQString schluessel = aauswahl ? aauswahl->gib_schluessel() : CQString();
    try {
        if (!schluessel.isEmpty()) {
            if (aauswahl == fform->fbetriebsbedingungenAuswahl)
                fschaden->setze_string(e_d_s_betrieb, schluessel);
            else if (aauswahl == fform->fmassnahmefeststellbarAuswahl)
                fschaden->setze_string(e_d_s_feststellbar, schluessel);
            else if (aauswahl == fform->fausfallmodellAuswahl)
                fschaden->setze_string(e_d_s_ausfallmodell, schluessel);
        }
    } catch (CFehlerBasis& fehler) {
        melde_auswahlfehler(aauswahl, schluessel, "CStoerungWidget", __LINE__, fehler);
    }
    // Must be lifted before the emit, or the signal would be lost. This point is also reached
    // after a reported CFehlerBasis.
    blockSignals(false);
    emit pruefe_daten_signal();
}

void CStoerungWidget::dauerChanged_slot()
{
    if (!fschaden || fsignale_blockiert) return;
    fschaden->setze_double(e_d_d_dauer, fform->fdauerLineEdit->gib_stunden());
    emit pruefe_daten_signal();
}

void CStoerungWidget::DauerBerechnenSlot()
{
    if (!fschaden) return;
    // A local copy: when the damage has no valid date the calculator starts from now, and the date
    // in the damage is not touched.
    CZeitVDN beginn(fschaden->gib_schadensdatum());
    if (beginn.ist_ungueltig()) beginn.setze_jetzt();
    CDauerBerechnen1 dialog(this, "DauerBerechnen", true);
    dialog.setze_beginn_und_dauer(beginn.gib_qdatetime(), fschaden->gib_double(e_d_d_dauer));
    if (dialog.exec() == QDialog::Accepted) {
        fform->fdauerLineEdit->setze_stunden(dialog.gib_dauer());
        // Written directly as well, after the field, so the damage ends with the dialog's own
        // value and not one read back from the field. The check signal below is sent even when the
        // dialog is cancelled.
        fschaden->setze_double(e_d_d_dauer, dialog.gib_dauer());
    }
    emit pruefe_daten_signal();
}
