/*
 * Shows one of two catalogue popups, depending on the fault's location code, and writes the chosen
 * code into the fault record. The constructor builds both rows and sets up the popups;
 * setze_stoerung then picks the visible row and displays the stored codes. Both popups share
 * auswahl_geandert_slot, which tells them apart by sender. Loading and saving run with the signals
 * blocked, so values set by the code do not come back as user input.
 */
#include "gas/detail/cgashausregelgeraet_widget.h"

#include "gas/anlagen/gas_anlagendetail.h"
#include "gas/detail/cgastechnanlage_hilfen.h"
#include "gas/forms/gas_formularkopf.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "evaluations/cpopupauswahl.h"
#include "evaluations/cpopupauswahlinterface.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

namespace {

// Serves both as translation context and as fallback object name, so changing it affects the
// lookup of the captions too.
constexpr const char* kKontext = "ui_gashausregelgeraet";

QString tr_hrg(const char* text) { return QCoreApplication::translate(kKontext, text); }

// The popup prompts are looked up under the class name, the captions under kKontext; each text
// must be translated in its own context.
QString tr_klasse(const char* text) { return QCoreApplication::translate("CGasHausregelgeraet_widget", text); }

}  // namespace

CGasHausregelgeraet_widget::CGasHausregelgeraet_widget(QWidget* parent, const char* name, Qt::WindowFlags fl)
    : CWidget(parent, CQString(name), fl)
{
    if (objectName().isEmpty())
        setObjectName(QLatin1String(kKontext));
    resize(456, 53);
    setBaseSize(100, 100);
    setWindowTitle(tr_hrg("Haus-Druckregelgerät"));
    gridLayout = gib_gas_detailgitter(this, "gridLayout");
    LArmaturengruppe = gib_gas_fettes_label(this, "LArmaturengruppe", tr_hrg("Armaturengruppe"));
    LMolchstation = gib_gas_fettes_label(this, "LMolchstation", tr_hrg("Molchstation"));
    for (QLabel* l : {LArmaturengruppe, LMolchstation}) {
        l->setWordWrap(false);
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    fArmaturengruppeAuswahl = gib_gas_auswahl(this, "fArmaturengruppeAuswahl", 300);
    fMolchstationAuswahl = gib_gas_auswahl(this, "fMolchstationAuswahl", 300);
    gridLayout->addWidget(LArmaturengruppe, 0, 0);
    gridLayout->addWidget(fArmaturengruppeAuswahl, 0, 1);
    gridLayout->addWidget(LMolchstation, 1, 0);
    gridLayout->addWidget(fMolchstationAuswahl, 1, 1);

    blockiere_signale(true);
    for (CPopupAuswahl* a : {fArmaturengruppeAuswahl, fMolchstationAuswahl})
        connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &CGasHausregelgeraet_widget::auswahl_geandert_slot);
    richte_gas_auswahl_ein(fArmaturengruppeAuswahl, CQString("Armaturengruppe"),
                           tr_klasse("- Bitte Auswahl Armaturengruppe -"));
    richte_gas_auswahl_ein(fMolchstationAuswahl, CQString("Molchstation"), tr_klasse("- Bitte Auswahl Molchstation -"));
    blockiere_signale(false);
}

CGasHausregelgeraet_widget::~CGasHausregelgeraet_widget() = default;

// Does not nest: one call with false releases all three objects, so each method lifts the block
// only at its end.
void CGasHausregelgeraet_widget::blockiere_signale(bool ablockSignals)
{
    blockSignals(ablockSignals);
    fArmaturengruppeAuswahl->blockSignals(ablockSignals);
    fMolchstationAuswahl->blockSignals(ablockSignals);
}

// Null is stored as well, which detaches the page: the slot then returns at once, while the rows
// go on showing the last values.
void CGasHausregelgeraet_widget::setze_stoerung(CGasStoerung* stoerung)
{
    fstoerung = stoerung;
    if (!fstoerung)
        return;
    blockiere_signale(true);
    const CQString ort = fstoerung->gib_string(e_gs_s_stoerort);
    // With another code no branch runs: after a fault at "40", the pig station row stays visible.
    // Before the first match both rows are visible, since the constructor hides neither.
    if (ort == QLatin1String("30") || ort == QLatin1String("31")) {
        fstoerung->setze_eingabe(e_gs_s_komp_armaturgr, fArmaturengruppeAuswahl->gib_eingabeinterface());
        LArmaturengruppe->show();
        fArmaturengruppeAuswahl->show();
        LMolchstation->hide();
        fMolchstationAuswahl->hide();
    } else if (ort == QLatin1String("40")) {
        LArmaturengruppe->hide();
        fArmaturengruppeAuswahl->hide();
        LMolchstation->show();
        fMolchstationAuswahl->show();
    }
    // Both popups are filled whatever row is visible, so the hidden one follows the current fault
    // too.
    zeige_gas_code(fArmaturengruppeAuswahl, *fstoerung, e_gs_s_komp_armaturgr, CQString("Armaturengruppe"));
    zeige_gas_code(fMolchstationAuswahl, *fstoerung, e_gs_s_komp_molchst, CQString("Molchstation"));
    blockiere_signale(false);
}

void CGasHausregelgeraet_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fstoerung)
        return;
    blockiere_signale(true);
    // -1 stands for an unknown sender; nothing is written then, but the fault is still checked.
    int spalte = -1;
    if (aauswahl == fArmaturengruppeAuswahl)
        spalte = e_gs_s_komp_armaturgr;
    else if (aauswahl == fMolchstationAuswahl)
        spalte = e_gs_s_komp_molchst;
    if (spalte >= 0)
        schreibe_gas_auswahl(
            aauswahl, [this, aauswahl, spalte] { fstoerung->setze_string(spalte, aauswahl->gib_text()); },
            "CGasHausregelgeraet_widget", __LINE__, [this] { blockiere_signale(false); });
    pruefe_gas_stoerung(fstoerung);
    blockiere_signale(false);
}
