/*
 * Shows the periods of one odorisation record and, at the press of the button, the evaluation
 * calculated from it. setze_odorierung has to come first: without a record the button does nothing
 * and setze_schreibberechtigung disables the date fields. The result labels are hidden from the
 * start and appear only for odorants for which the calculation returns a row.
 */
#include "gas/anlagen/codorierung_statistik_widget.h"

#include "gas/anlagen/odorierung_statistik.h"

#include "gas/model/codorierung.h"

#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/textplatz.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

COdorierung_statistik_widget::COdorierung_statistik_widget(QWidget* parent, const char*, bool, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    setupUi(this);
    lass_texte_wachsen(this);
    for (auto& zeile : Lergebnis)
        for (QLabel* l : zeile)
            l->hide();
    connect(pBBerechnen, &QPushButton::clicked, this, &COdorierung_statistik_widget::berechnen_slot);
}

COdorierung_statistik_widget::~COdorierung_statistik_widget() = default;

void COdorierung_statistik_widget::blockiere_signale(bool flag)
{
    fblockiert = flag;
    blockSignals(flag);
}

void COdorierung_statistik_widget::setze_odorierung(COdorierung* aodorierung)
{
    fodorierung = aodorierung;
    if (!fodorierung)
        return;
    blockiere_signale(true);
    for (int n = 0; n < kOdoranten; ++n) {
        const SOdorantSpalten& s = gib_odorant_spalten()[n];
        const std::pair<QDateEdit*, int> felder[] = {{fvon[n], s.von}, {fbis[n], s.bis}};
        for (const auto& [feld, spalte] : felder) {
            // A column without a valid date leaves its field as it is.
            const QDate datum = fodorierung->gib_zeit(spalte).gib_qdatetime().date();
            if (datum.isValid())
                feld->setDate(datum);
        }
    }
    blockiere_signale(false);
}

void COdorierung_statistik_widget::setze_schreibberechtigung(bool erlaubt)
{
    pBBerechnen->setEnabled(true);
    for (int n = 0; n < kOdoranten; ++n) {
        // The record is tested before its column is read, so without one no odorant counts as
        // used.
        const bool an = erlaubt && fodorierung && fodorierung->gib_bool(gib_odorant_spalten()[n].benutzt);
        fvon[n]->setEnabled(an);
        fbis[n]->setEnabled(an);
    }
}

void COdorierung_statistik_widget::berechnen_slot()
{
    if (!fodorierung)
        return;
    const SOdorierungStatistik zeilen = berechne_odorierung_statistik(*fodorierung);
    for (int n = 0; n < kOdoranten; ++n) {
        // An odorant's entry can be empty and must be tested before it is dereferenced below.
        if (!zeilen[n])
            continue;
        for (QLabel* l : Lergebnis[n])
            l->show();
        for (int k = 0; k < 7; ++k)
            Lergebnis[n][k]->setText((*zeilen[n])[k]);
    }
}
