/*
 * Lets the user switch single plausibility checks of one event on and off, in up to three rows of
 * lamp, label and box. setze_stoerung supplies the event and baue_zeilen builds the rows from its
 * results. A toggled box leads through its slot to schalte_zeile, which sets the switch, runs the
 * check again, refreshes the calling form and rebuilds the rows. The label text links a row to its
 * kinds of check, so label and box must be kept in step.
 */
#include "gas/evaluations/cgasauswahl_zusatz_plausi.h"

#include "foundation/widgets/cled.h"
#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasstoerung.h"
#include "gas/plausi/gas_plausi.h"

#include <QCheckBox>
#include <QCursor>
#include <QLabel>

#include <map>

void Ui_GasAuswahl_Zusatz_Plausi::setupUi(QDialog* dialog)
{
    CZusatzPlausiForm::setupUi(dialog, QStringLiteral("ui_GasAuswahl_Zusatz_Plausi"));
}

CGasAuswahl_Zusatz_Plausi::CGasAuswahl_Zusatz_Plausi(QWidget* eltern, const CQString& name)
    : CDialog(eltern, name), feltern(eltern)
{
    fform.setupUi(this);
    verbinde();
}

CGasAuswahl_Zusatz_Plausi::~CGasAuswahl_Zusatz_Plausi() = default;

void CGasAuswahl_Zusatz_Plausi::verbinde()
{
    setWindowTitle(QStringLiteral("    "));
    blockiere_signale(true);
    connect(fform.cB1, &QCheckBox::toggled, this, [this](bool) { Slot1(); });
    connect(fform.cB2, &QCheckBox::toggled, this, [this](bool) { Slot2(); });
    connect(fform.cB3, &QCheckBox::toggled, this, [this](bool) { Slot3(); });
    // Rows 2 and 3 start hidden; baue_zeilen shows them when there are enough results.
    for (QWidget* w : {static_cast<QWidget*>(fform.cB2), static_cast<QWidget*>(fform.cB3),
                       static_cast<QWidget*>(fform.Led2), static_cast<QWidget*>(fform.Led3),
                       static_cast<QWidget*>(fform.L2), static_cast<QWidget*>(fform.L3)})
        w->hide();
    blockiere_signale(false);
}

void CGasAuswahl_Zusatz_Plausi::blockiere_signale(bool an)
{
    for (QCheckBox* box : {fform.cB1, fform.cB2, fform.cB3}) box->blockSignals(an);
}

// Keeps the plain pointer, so the event must outlive the use of the dialog.
void CGasAuswahl_Zusatz_Plausi::setze_stoerung(CGasStoerung* stoerung)
{
    fstoerung = stoerung;
    baue_zeilen();
}

// The boxes' signals stay open: ticking a row's box runs its slot.
void CGasAuswahl_Zusatz_Plausi::baue_zeilen()
{
    if (!fstoerung) return;
    CLed* leds[] = {fform.Led1, fform.Led2, fform.Led3};
    QLabel* labels[] = {fform.L1, fform.L2, fform.L3};
    QCheckBox* boxen[] = {fform.cB1, fform.cB2, fform.cB3};
    const std::map<int, bool> ergebnisse = fstoerung->gib_plausi_ergebnisse();
    int zeile = 0;
    for (const auto& [art, bestanden] : ergebnisse) {
        // Kind 0 gets no row. The map runs in ascending order, so kinds 1, 2 and 4 land in rows 0,
        // 1 and 2.
        if (art == 0) continue;
        if (zeile >= 3) break;
        leds[zeile]->show();
        labels[zeile]->show();
        boxen[zeile]->show();
        // Must be set before the box: a change of its state can run schalte_zeile, which finds the
        // kinds by this text.
        labels[zeile]->setText(CGasmisc::gib_pruefungsname(art));
        // A check that is switched off shows a white lamp, whatever its last result was.
        const bool aktiv = fstoerung->ist_pruefung_aktiv(art);
        if (aktiv)
            leds[zeile]->setze_ok_farbe(bestanden);
        else
            leds[zeile]->setze_farbe(Qt::white);
        boxen[zeile]->setChecked(aktiv);
        ++zeile;
    }
}

void CGasAuswahl_Zusatz_Plausi::schalte_zeile(int zeile)
{
    // baue_zeilen sets the boxes again at the end; with open signals that could re-enter this
    // method.
    blockiere_signale(true);
    QLabel* labels[] = {fform.L1, fform.L2, fform.L3};
    QCheckBox* boxen[] = {fform.cB1, fform.cB2, fform.cB3};
    if (fstoerung) {
        CQString text;
        const bool an = boxen[zeile]->isChecked();
        // The loop runs over a copy, because the checks called inside it work on the same event.
        const std::map<int, bool> ergebnisse = fstoerung->gib_plausi_ergebnisse();
        // Every kind of that name: in customer version 25 two kinds share "Statistik".
        for (const auto& eintrag : ergebnisse) {
            if (CGasmisc::gib_pruefungsname(eintrag.first) != labels[zeile]->text()) continue;
            switch (eintrag.first) {
            case 1:
                // The switch is set before the check runs, so the check sees the new state.
                fstoerung->setze_pruefung_dvgw(an);
                plausi_dvgw(*fstoerung, text, true, true, true);
                break;
            case 2:
                fstoerung->setze_pruefung_meldung(an);
                plausi_meldung(*fstoerung, text);
                break;
            case 3:
                fstoerung->setze_pruefung_evu(an);
                plausi_evu(*fstoerung, text);
                break;
            case 4:
                fstoerung->setze_pruefung_statistik(an);
                plausi_statistik(*fstoerung, text);
                break;
            default: break;
            }
        }
    }
    // With a parent of another type, or none, there is no display to refresh.
    if (auto* formular = dynamic_cast<CGasStoerungErfassungWidget*>(feltern)) formular->aktualisiere_pruefanzeige();
    baue_zeilen();
    blockiere_signale(false);
}

void CGasAuswahl_Zusatz_Plausi::Slot1() { schalte_zeile(0); }
void CGasAuswahl_Zusatz_Plausi::Slot2() { schalte_zeile(1); }
void CGasAuswahl_Zusatz_Plausi::Slot3() { schalte_zeile(2); }
void CGasAuswahl_Zusatz_Plausi::OkSlot() { close(); }

void zeige_gas_zusatzplausi_auswahl(QWidget* formular, CGasStoerung* stoerung)
{
    auto* dialog = new CGasAuswahl_Zusatz_Plausi(formular, CQString());
    dialog->move(QCursor::pos());
    dialog->setze_stoerung(stoerung);
    dialog->exec();
    // With a parent, the dialog belongs to it and is destroyed along with it; without one it has
    // to be deleted here.
    if (!formular) delete dialog;
}
