/*
 * Shows a small dialog at the mouse pointer in which up to three additional plausibility checks of
 * one fault can be switched on and off. Each row has a lamp, a label and a check box and is filled
 * from the fault's check status. Toggling a box sets the flag in the fault, runs that check again,
 * calls the display hook if one is set and redraws the rows. Box signals are blocked while code
 * changes the boxes, since a redraw would otherwise count as a new click.
 */
#include "zevav/app/auswahl_zusatz_plausi.h"

#include "foundation/widgets/cled.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/plausi_zusatz.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <map>

namespace {

// One hook for the whole program, created on first use so that it can be set during start-up in
// any order.
FPlausiAnzeige& plausi_anzeige()
{
    static FPlausiAnzeige haken;
    return haken;
}

}  // namespace

void setze_plausi_anzeige_haken(FPlausiAnzeige haken) { plausi_anzeige() = std::move(haken); }

bool ist_plausi_anzeige_haken_gesetzt()
{
    return static_cast<bool>(plausi_anzeige());
}

void Ui_Auswahl_Zusatz_Plausi::setupUi(QDialog* dialog)
{
    CZusatzPlausiForm::setupUi(dialog, QStringLiteral("ui_Auswahl_Zusatz_Plausi"));
}

// feltern is kept separately because schalte_zeile passes it to the display hook.
CAuswahl_Zusatz_Plausi::CAuswahl_Zusatz_Plausi(QWidget* eltern, const CQString& name)
    : CDialog(eltern, name), feltern(eltern)
{
    fform.setupUi(this);
    initialisiere();
}

CAuswahl_Zusatz_Plausi::~CAuswahl_Zusatz_Plausi() = default;

void CAuswahl_Zusatz_Plausi::initialisiere()
{
    setWindowTitle(QStringLiteral("    "));
    sperre_signale(true);
    connect(fform.cB1, &QCheckBox::toggled, this, [this](bool) { Slot1(); });
    connect(fform.cB2, &QCheckBox::toggled, this, [this](bool) { Slot2(); });
    connect(fform.cB3, &QCheckBox::toggled, this, [this](bool) { Slot3(); });
    sperre_signale(false);
    // Only the first row is visible at the start. aktu_anzeige brings up the others as they are
    // needed.
    for (QWidget* w : {static_cast<QWidget*>(fform.Led2), static_cast<QWidget*>(fform.L2),
                       static_cast<QWidget*>(fform.cB2), static_cast<QWidget*>(fform.Led3),
                       static_cast<QWidget*>(fform.L3), static_cast<QWidget*>(fform.cB3)})
        w->hide();
}

void CAuswahl_Zusatz_Plausi::sperre_signale(bool an)
{
    for (QCheckBox* box : {fform.cB1, fform.cB2, fform.cB3}) box->blockSignals(an);
}

void CAuswahl_Zusatz_Plausi::setze_stoerung(CStoerung* stoerung)
{
    fstoerung = stoerung;
    aktu_anzeige();
}

void CAuswahl_Zusatz_Plausi::aktu_anzeige()
{
    if (!fstoerung) return;
    CLed* leds[] = {fform.Led1, fform.Led2, fform.Led3};
    QLabel* labels[] = {fform.L1, fform.L2, fform.L3};
    QCheckBox* boxen[] = {fform.cB1, fform.cB2, fform.cB3};
    const std::map<int, bool> status = fstoerung->gib_pruefstatus_vek();
    // These blockers restore the earlier state when they go out of scope, so a block set by
    // schalte_zeile stays in force after the redraw.
    const QSignalBlocker sperre1(fform.cB1);
    const QSignalBlocker sperre2(fform.cB2);
    const QSignalBlocker sperre3(fform.cB3);
    int zeile = 0;
    for (const auto& eintrag : status) {
        const int klasse = eintrag.first;
        // Skipped classes take up no row. If the status holds classes 0, 1, 3 and 4 and the
        // control list contains them, class 1 lands in row 0 and class 3 in row 1.
        if (klasse == 0 || klasse == 4 || !ist_in_steuerliste(klasse)) continue;
        // The arrays have three entries, so further classes are not shown.
        if (zeile >= 3) break;
        leds[zeile]->show();
        labels[zeile]->show();
        boxen[zeile]->show();
        labels[zeile]->setText(gib_plausiklassen_name(klasse));
        // The lamp shows the check result only for an active check; a switched-off one is white
        // whatever its status says.
        const bool an = fstoerung->ist_zusatzplausi_aktiv(klasse);
        if (an)
            leds[zeile]->setze_ok_farbe(eintrag.second);
        else
            leds[zeile]->setze_farbe(Qt::white);
        boxen[zeile]->setChecked(an);
        ++zeile;
    }
}

// zeile is an index from 0 to 2 into the arrays. With class 3 in row 1, a click there finds class
// 3 by its name and runs plausi_zuvkenn.
void CAuswahl_Zusatz_Plausi::schalte_zeile(int zeile)
{
    sperre_signale(true);
    QLabel* labels[] = {fform.L1, fform.L2, fform.L3};
    QCheckBox* boxen[] = {fform.cB1, fform.cB2, fform.cB3};
    if (fstoerung) {
        const bool an = boxen[zeile]->isChecked();
        // The loop runs over a copy, so a check may change the fault's status without disturbing
        // the iteration.
        const std::map<int, bool> status = fstoerung->gib_pruefstatus_vek();
        for (const auto& eintrag : status) {
            // The label text is the only link between a row and its class. Class names must
            // therefore be distinct, and the label must show exactly the text from
            // gib_plausiklassen_name.
            if (gib_plausiklassen_name(eintrag.first) != labels[zeile]->text()) continue;
            CQString meldungen;
            // The check also runs after switching off. Its messages are dropped here; aktu_anzeige
            // reads the status from the fault again.
            switch (eintrag.first) {
            case 1:
                fstoerung->setze_plausi_evu_aktiv(an);
                plausi_evu(*fstoerung, meldungen);
                break;
            case 2:
                fstoerung->setze_plausi_statistik_aktiv(an);
                plausi_statistik(*fstoerung, meldungen);
                break;
            case 3:
                fstoerung->setze_plausi_zuvkenn_aktiv(an);
                plausi_zuvkenn(*fstoerung, meldungen);
                break;
            default: break;
            }
        }
    }
    if (plausi_anzeige()) plausi_anzeige()(feltern, 99999999);
    aktu_anzeige();
    sperre_signale(false);
}

void CAuswahl_Zusatz_Plausi::Slot1() { schalte_zeile(0); }
void CAuswahl_Zusatz_Plausi::Slot2() { schalte_zeile(1); }
void CAuswahl_Zusatz_Plausi::Slot3() { schalte_zeile(2); }
void CAuswahl_Zusatz_Plausi::OkSlot() { close(); }

// The dialog is modal and holds only a pointer, so the fault must exist until exec returns. It is
// set before exec so that the rows are filled when the dialog appears.
void zeige_zusatzplausi_auswahl(QWidget* formular, CStoerung* stoerung)
{
    CAuswahl_Zusatz_Plausi dialog(formular, CQString());
    dialog.move(QCursor::pos());
    dialog.setze_stoerung(stoerung);
    dialog.exec();
}
