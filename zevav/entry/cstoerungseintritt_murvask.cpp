/*
 * Shows questions as pairs of check boxes, where each pair stands for one number in the fault: 1
 * for the first box, 0 for the second, anything else for no answer. A toggled box runs a short
 * slot that hands its pair and a setter to beantworte, which stores the answer, flips the partner
 * box and runs the plausibility check. The two groups of questions start hidden, and loading a
 * fault does not show them; that takes calls of the show methods. Hiding a group empties its
 * widgets but leaves the fault alone, so setze_stoerung has to run again before the stored answers
 * reappear.
 */
#include "zevav/entry/cstoerungseintritt_murvask.h"

#include "zevav/entry/erfassung_intern.h"
#include "zevav/entry/kundeneintritt_hilfen.h"

#include "zevav/model/cstoerung.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <initializer_list>

using erfassung::zeige;
using kundeneintritt::darf_schreiben;

namespace {

// Yes box ticked exactly for 1, then the no box exactly for 0.
void zeige_antwort(QCheckBox* ja, QCheckBox* nein, int wert)
{
    // Any other value, such as -1, leaves both boxes clear. The calls emit toggled when a state
    // changes, so the caller must have fladend set.
    ja->setChecked(wert == 1);
    nein->setChecked(wert == 0);
}

// Clears boxes without telling the slots. With signals on, clearing a ticked yes box would store 0
// in the fault and tick the no box.
void leere(std::initializer_list<QCheckBox*> boxen)
{
    for (QCheckBox* b : boxen) {
        // blockSignals returns the former state; putting that back, instead of false, keeps a box
        // blocked that was blocked before.
        const bool alt = b->blockSignals(true);
        b->setChecked(false);
        b->blockSignals(alt);
    }
}

// Blocks signals for the same reason: otherwise emptying the field would overwrite the stored
// remark with an empty text.
void leere(QLineEdit* feld)
{
    const bool alt = feld->blockSignals(true);
    feld->clear();
    feld->blockSignals(alt);
}

}  // namespace

CStoerungseintritt_Murvask::CStoerungseintritt_Murvask(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    setAttribute(Qt::WA_DeleteOnClose);
    form.setupUi(this);
    richte_ein();
}

// Hides both groups before the signals are connected. The boxes use toggled, which is also emitted
// when the program changes a box; beantworte relies on this for the partner box, and loading must
// guard against it.
void CStoerungseintritt_Murvask::richte_ein()
{
    form.gridLayout_4->setContentsMargins(0, 0, 9, 9);
    verberge_holding();
    verberge_fehlbedienung();
    using C = CStoerungseintritt_Murvask;
    connect(form.fholding2checkBoxNein, &QCheckBox::toggled, this, &C::MeldungHoldingNeinSlot);
    connect(form.fholding2checkBoxJa, &QCheckBox::toggled, this, &C::MeldungHoldingJaSlot);
    connect(form.fholding1checkBoxNein, &QCheckBox::toggled, this, &C::ZwangslageHoldingNeinSlot);
    connect(form.fholding1checkBoxJa, &QCheckBox::toggled, this, &C::ZwangslageHoldingJaSlot);
    connect(form.FehlMurvaskcheckBox, &QCheckBox::toggled, this, &C::Fehlbedienung_MurvaskSlot);
    connect(form.FehlKundecheckBox, &QCheckBox::toggled, this, &C::Fehlbedienung_KundeSlot);
    connect(form.FehlOrtcheckBox, &QCheckBox::toggled, this, &C::Fehlbedienung_OrtSlot);
    connect(form.FehlLeitstellecheckBox, &QCheckBox::toggled, this, &C::Fehlbedienung_LeitstelleSlot);
    connect(form.lineEditAnmerkungFehlbedienung, &QLineEdit::textChanged, this, &C::Fehlbedienung_TextSlot);
}

void CStoerungseintritt_Murvask::setze_stoerung(CStoerung* astoerung)
{
    if (!astoerung) {
        kundeneintritt::melde_ohne_stoerung("CStoerungseintritt_Murvask", 55);
        return;
    }
    fstoerung = astoerung;
    // Needed because setChecked and setText emit the connected signals. Suppose the last fault was
    // answered with yes and the new one holds -1: clearing the yes box would otherwise store 0 in
    // the new fault and tick no.
    const QScopedValueRollback<bool> laden(fladend, true);
    // The widget numbers run against the order of the lines: the holding2 pair shows
    // murvask_meldung, the holding1 pair murvask_zwangslage.
    zeige_antwort(form.fholding2checkBoxJa, form.fholding2checkBoxNein, fstoerung->gib_murvask_meldung());
    zeige_antwort(form.fholding1checkBoxJa, form.fholding1checkBoxNein, fstoerung->gib_murvask_zwangslage());
    // For other cause categories these widgets are not touched here; verberge_fehlbedienung is
    // what empties them.
    if (fstoerung->ist_anlass_kategorie_m()) {
        // These pairs offer two alternatives instead of yes and no. In the first, 1 means
        // Leitstelle and 0 Ort; in the second, 1 means Kunde and 0 Murvask. The slots below use
        // the same assignment.
        zeige_antwort(form.FehlLeitstellecheckBox, form.FehlOrtcheckBox, fstoerung->gib_murvask_fehlbedienung_leitst());
        zeige_antwort(form.FehlKundecheckBox, form.FehlMurvaskcheckBox, fstoerung->gib_murvask_fehlbedienung_kunde());
        form.lineEditAnmerkungFehlbedienung->setText(fstoerung->gib_murvask_fehlbedienung_text());
    }
}

// Changes visibility only; the boxes get their state from setze_stoerung.
void CStoerungseintritt_Murvask::zeige_holding()
{
    zeige({form.fholdingLabel, form.fholdingLabel_1, form.fholdingLabel_2, form.fholding1checkBoxJa,
           form.fholding1checkBoxNein, form.fholding2checkBoxJa, form.fholding2checkBoxNein},
          true);
}

void CStoerungseintritt_Murvask::verberge_holding()
{
    leere({form.fholding1checkBoxJa, form.fholding1checkBoxNein, form.fholding2checkBoxJa, form.fholding2checkBoxNein});
    zeige({form.fholdingLabel, form.fholdingLabel_1, form.fholdingLabel_2, form.fholding1checkBoxJa,
           form.fholding1checkBoxNein, form.fholding2checkBoxJa, form.fholding2checkBoxNein},
          false);
}

// The remark belongs to cause 63 alone, so this depends on the fault: call it after
// setze_stoerung, and again when the cause changes.
void CStoerungseintritt_Murvask::zeige_fehlbedienung()
{
    zeige({form.fFehlbedienungLabel, form.fehlbedienung1Label, form.fehlbedienung2Label, form.FehlLeitstellecheckBox,
           form.FehlOrtcheckBox, form.FehlKundecheckBox, form.FehlMurvaskcheckBox},
          true);
    // Without a fault the remark stays hidden, while the check boxes are shown all the same.
    const bool mit_anmerkung = fstoerung && fstoerung->ist_anlass_63();
    zeige({form.fehlbedienung3Label, form.lineEditAnmerkungFehlbedienung}, mit_anmerkung);
    // Empties the widget only; the text stored in the fault stays.
    if (!mit_anmerkung) leere(form.lineEditAnmerkungFehlbedienung);
}

void CStoerungseintritt_Murvask::verberge_fehlbedienung()
{
    leere({form.FehlLeitstellecheckBox, form.FehlOrtcheckBox, form.FehlKundecheckBox, form.FehlMurvaskcheckBox});
    leere(form.lineEditAnmerkungFehlbedienung);
    zeige({form.fFehlbedienungLabel, form.fehlbedienung1Label, form.fehlbedienung2Label, form.FehlLeitstellecheckBox,
           form.FehlOrtcheckBox, form.FehlKundecheckBox, form.FehlMurvaskcheckBox, form.fehlbedienung3Label,
           form.lineEditAnmerkungFehlbedienung},
          false);
}

// The collected messages go into a local text and are dropped, so nothing is shown to the user
// here. Needs a fault to be set.
void CStoerungseintritt_Murvask::pruefe()
{
    CQString meldungen;
    fstoerung->pruefe_plausibilitaet(meldungen, false);
}

// Both boxes of a pair share this code, told apart by ist_ja. When yes is ticked, the no box is
// cleared and its slot enters here again, stores 1 too and sets yes to the state it already has.
// Qt emits toggled only on a real change, so the chain ends there. Clearing a box ticks its
// partner, so an answered question cannot return to unanswered through the boxes.
void CStoerungseintritt_Murvask::beantworte(QCheckBox* eigene, QCheckBox* andere, bool ist_ja,
                                            const std::function<void(int)>& speichere)
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    const bool an = eigene->isChecked();
    // The comparison covers four cases: yes ticked gives 1, yes cleared 0, no ticked 0, no cleared
    // 1.
    speichere(an == ist_ja ? 1 : 0);
    // The other box's slot runs as well and arrives at the same answer.
    andere->setChecked(!an);
    // Runs after the answer is stored, so the check sees the new value. If the partner box changed
    // as well, its slot has already made one check.
    pruefe();
}

void CStoerungseintritt_Murvask::MeldungHoldingJaSlot()
{
    beantworte(form.fholding2checkBoxJa, form.fholding2checkBoxNein, true,
               [this](int w) { fstoerung->setze_murvask_meldung(w); });
}

// Passes false for ist_ja, so ticking this box stores 0 in the same value that the yes slot sets
// to 1.
void CStoerungseintritt_Murvask::MeldungHoldingNeinSlot()
{
    beantworte(form.fholding2checkBoxNein, form.fholding2checkBoxJa, false,
               [this](int w) { fstoerung->setze_murvask_meldung(w); });
}

void CStoerungseintritt_Murvask::ZwangslageHoldingJaSlot()
{
    beantworte(form.fholding1checkBoxJa, form.fholding1checkBoxNein, true,
               [this](int w) { fstoerung->setze_murvask_zwangslage(w); });
}

void CStoerungseintritt_Murvask::ZwangslageHoldingNeinSlot()
{
    beantworte(form.fholding1checkBoxNein, form.fholding1checkBoxJa, false,
               [this](int w) { fstoerung->setze_murvask_zwangslage(w); });
}

// Takes the role of the yes box: ticking Leitstelle stores 1 and clears Ort.
void CStoerungseintritt_Murvask::Fehlbedienung_LeitstelleSlot()
{
    beantworte(form.FehlLeitstellecheckBox, form.FehlOrtcheckBox, true,
               [this](int w) { fstoerung->setze_murvask_fehlbedienung_leitst(w); });
}

void CStoerungseintritt_Murvask::Fehlbedienung_OrtSlot()
{
    beantworte(form.FehlOrtcheckBox, form.FehlLeitstellecheckBox, false,
               [this](int w) { fstoerung->setze_murvask_fehlbedienung_leitst(w); });
}

// Writes a different value from the Leitstelle and Ort pair, so the two questions are answered
// independently.
void CStoerungseintritt_Murvask::Fehlbedienung_KundeSlot()
{
    beantworte(form.FehlKundecheckBox, form.FehlMurvaskcheckBox, true,
               [this](int w) { fstoerung->setze_murvask_fehlbedienung_kunde(w); });
}

void CStoerungseintritt_Murvask::Fehlbedienung_MurvaskSlot()
{
    beantworte(form.FehlMurvaskcheckBox, form.FehlKundecheckBox, false,
               [this](int w) { fstoerung->setze_murvask_fehlbedienung_kunde(w); });
}

// textChanged arrives with each edit, so the remark is stored and the fault checked while the user
// is still typing.
void CStoerungseintritt_Murvask::Fehlbedienung_TextSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_murvask_fehlbedienung_text(CQString(form.lineEditAnmerkungFehlbedienung->text()));
    pruefe();
}
