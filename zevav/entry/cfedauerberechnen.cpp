/*
 * Computes the span between two date-time fields and hands it, in hours, to a fault location. A
 * change of either field runs the calculation again, and accepting reads the fields afresh, so the
 * labels are output only. The location is held as a plain pointer and not deleted here. Without
 * one the dialog still calculates but stores nothing.
 */
#include "zevav/entry/cfedauerberechnen.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

constexpr double NICHT_GESETZT = 99999999.0;

// The location's begin with the end after its duration in hours.
CZeitVDN nach_stunden(const CZeitVDN& beginn, double stunden)
{
    // Rounds to whole seconds: 1.5 h adds 5400 s, and 0.3333 h (1199.88 s) adds 1200 s.
    CZeitVDN ende(beginn);
    ende.addiere_sekunden(static_cast<int>(std::lround(stunden * 3600.0)));
    return ende;
}

}  // namespace

CFEDauerBerechnen::CFEDauerBerechnen(QWidget* eltern, const CQString& name)
    : CDialog(eltern, name, Qt::WindowFlags())
{
    form.setupUi(this);
    connect(form.UebernehmenButton, &QPushButton::clicked, this, &CFEDauerBerechnen::UebernehmenSlot);
    connect(form.AbbrechenButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(form.fbeginn, &QDateTimeEdit::dateTimeChanged, this, &CFEDauerBerechnen::BerechneSlot);
    connect(form.fende, &QDateTimeEdit::dateTimeChanged, this, &CFEDauerBerechnen::BerechneSlot);
    BerechneSlot();
}

bool CFEDauerBerechnen::berechne_dauer(const CZeitVDN& beginn, const CZeitVDN& ende, int32_t& sekunden)
{
    if (beginn.ist_ungueltig() || ende.ist_ungueltig()) return false;
    // A negative difference is still written to sekunden, so callers must go by the return value.
    sekunden = CZeitVDN::gib_differenz_sekunden(ende, beginn);
    return sekunden >= 0;
}

bool CFEDauerBerechnen::dauer_der_felder(int32_t& sekunden) const
{
    return berechne_dauer(CZeitVDN(form.fbeginn->gib_qdatetime()), CZeitVDN(form.fende->gib_qdatetime()),
                          sekunden);
}

void CFEDauerBerechnen::zeige_dauer(bool bestimmt, int32_t sekunden)
{
    if (!bestimmt) {
        form.fdauerLabel->setText(QStringLiteral("?:??"));
        return;
    }
    form.fdauerLabel->setText(formatiere_dauer_hhmm(static_cast<unsigned int>(sekunden), false));
    form.fdauerLabel1->setText(QString::number(sekunden / 3600.0, 'f', 2));
}

void CFEDauerBerechnen::BerechneSlot()
{
    int32_t sekunden = 0;
    const bool bestimmt = dauer_der_felder(sekunden);
    zeige_dauer(bestimmt, sekunden);
}

void CFEDauerBerechnen::setze_fehlerort(CFe_base* fehlerort)
{
    ffehlerort = fehlerort;
    if (!fehlerort) return;
    const CStoerung* stoerung = fehlerort->gib_stoerung();
    // A location of no fault has neither begin nor report year.
    if (!stoerung) return;
    const double stunden = fehlerort->gib_ausdauer();
    CZeitVDN beginn = stoerung->gib_ta();
    // Without a begin time the span starts on 1 January of the report year at 0:00, so a known
    // duration can still be shown as a begin and an end.
    if (beginn.ist_ungueltig())
        beginn.setze_werte(1, 1, static_cast<int>(stoerung->gib_jahr()), 0, 0, 0, 0);
    CZeitVDN ende = beginn;
    // A stored duration wins. Otherwise gib_letztes_vu_ende supplies the end, but only with a real
    // begin; failing both, the end equals the begin and the span is zero.
    if (stunden != NICHT_GESETZT) {
        ende = nach_stunden(beginn, stunden);
    } else if (!stoerung->gib_ta().ist_ungueltig()) {
        const CZeitVDN letztes = stoerung->gib_letztes_vu_ende();
        if (!letztes.ist_ungueltig()) ende = letztes;
    }
    // Each setter can fire BerechneSlot while the other field still holds its old value, so the
    // labels are set once more below from the final pair.
    form.fbeginn->setze_wert(beginn.gib_qdatetime());
    form.fende->setze_wert(ende.gib_qdatetime());
    int32_t sekunden = 0;
    const bool bestimmt = berechne_dauer(beginn, ende, sekunden);
    zeige_dauer(bestimmt, sekunden);
}

void CFEDauerBerechnen::UebernehmenSlot()
{
    int32_t sekunden = 0;
    const bool bestimmt = dauer_der_felder(sekunden);
    // An invalid field or an end before the begin is stored as not set; 5400 s is stored as 1.5.
    if (ffehlerort) ffehlerort->setze_ausdauer(bestimmt ? sekunden / 3600.0 : NICHT_GESETZT, false);
    close();
}
