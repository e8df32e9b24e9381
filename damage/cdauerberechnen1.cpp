/*
 * Works out the time between a begin and an end date-time and shows it as h:mm and as decimal
 * hours. A change of either field runs BerechneSlot, which rereads both fields, refreshes the
 * labels, stores the hours in fdauer and enables accepting only while the result is usable. A
 * caller can preset the fields through setze_beginn_und_dauer.
 */
#include "damage/cdauerberechnen1.h"

#include "foundation/core/zahlformat.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr double KEIN_WERT = 99999999.0;

}  // namespace

CDauerBerechnen1::CDauerBerechnen1(QWidget* parent, const char*, bool) : QDialog(parent, Qt::WindowFlags())
{
    form.setupUi(this);
    // The duration labels grow with durations of more than 99 hours.
    for (QLabel* label : {form.fdauerLabel, form.fdauerLabel1})
        label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    fdauer = 0.0;
    connect(form.UebernehmenButton, &QPushButton::clicked, this, &CDauerBerechnen1::UebernehmenSlot);
    connect(form.AbbrechenButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(form.fbeginn, &QDateTimeEdit::dateTimeChanged, this, &CDauerBerechnen1::BerechneSlot);
    connect(form.fende, &QDateTimeEdit::dateTimeChanged, this, &CDauerBerechnen1::BerechneSlot);
    BerechneSlot();
}

CDauerBerechnen1::~CDauerBerechnen1() = default;

void CDauerBerechnen1::setze_beginn_und_dauer(const QDateTime& abeginn, const double& astunden)
{
    form.fbeginn->setze_wert(abeginn);
    // The marker is compared exactly; other values become whole seconds, so 1.5 hours puts the end
    // 5400 seconds after the begin.
    if (astunden == KEIN_WERT) {
        form.fende->setze_wert(abeginn);
    } else {
        CZeitVDN ende(abeginn);
        ende.addiere_sekunden(runde_int(3600.0 * astunden));
        form.fende->setze_wert(ende.gib_qdatetime());
    }
    // Setting a field to the value it already holds emits no change signal, hence the direct call.
    BerechneSlot();
}

void CDauerBerechnen1::BerechneSlot()
{
    fbeginn = form.fbeginn->gib_qdatetime();
    fende = form.fende->gib_qdatetime();
    // Stays -1 when a date is invalid, which fails the check below just as an end before the begin
    // does; equal times give 0 and are valid.
    int32_t sekunden = -1;
    if (fbeginn.isValid() && fende.isValid())
        sekunden = CZeitVDN::gib_differenz_sekunden(CZeitVDN(fende), CZeitVDN(fbeginn));
    const bool gueltig = fbeginn.isValid() && fende.isValid() && sekunden >= 0 && sekunden != 99999999;
    if (gueltig) {
        form.fdauerLabel->setText(formatiere_dauer_hhmm(static_cast<unsigned int>(sekunden), false));
        form.fdauerLabel1->setText(QString::fromStdString(itoa(sekunden / 3600.0, 0, 2, 0)));
        fdauer = sekunden / 3600.0;
    } else {
        form.fdauerLabel->setText(QStringLiteral("?:??"));
        form.fdauerLabel1->clear();
        fdauer = KEIN_WERT;
    }
    form.UebernehmenButton->setEnabled(gueltig);
}

void CDauerBerechnen1::UebernehmenSlot() { accept(); }
