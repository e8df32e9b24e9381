/*
 * Shows a month calendar above OK and Cancel and keeps the chosen day in fdatum, apart from the
 * calendar's own selection. setze_datum writes both; while the user clicks around, only the
 * selection moves. OK and an activated day (double click or Enter) both end in datumAccepted,
 * which copies the selection into fdatum, so after Cancel gib_datum still gives the day it had
 * before.
 */
#include "foundation/widgets/ckalenderdialog.h"

#include "foundation/widgets/textplatz.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QVBoxLayout>

CKalenderDialog::CKalenderDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    // Its controls grow to their texts when it is shown.
    lass_texte_wachsen(this);
    fknoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                    Qt::Horizontal, this);
    fkalender = new QCalendarWidget(this);
    fkalender->setFirstDayOfWeek(Qt::Monday);
    fkalender->setGridVisible(true);
    fkalender->setSelectionMode(QCalendarWidget::SingleSelection);
    flayout = new QVBoxLayout(this);
    flayout->addWidget(fkalender);
    flayout->addWidget(fknoepfe);

    setWindowTitle(tr("Datums Auswahl"));

    connect(fknoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(fknoepfe, &QDialogButtonBox::accepted, this, &CKalenderDialog::datumAccepted);
    connect(fkalender, &QCalendarWidget::activated, this, &CKalenderDialog::calenderAccepted);
}

CKalenderDialog::~CKalenderDialog() = default;

void CKalenderDialog::setze_datum(const QDate& datum)
{
    fdatum = datum;
    fkalender->setSelectedDate(datum);
}

// A selection outside the new limit is moved onto it by the calendar, while fdatum keeps its day
// until the dialog is accepted.
void CKalenderDialog::setze_minimaldatum(const QDate& datum) { fkalender->setMinimumDate(datum); }

void CKalenderDialog::setze_maximaldatum(const QDate& datum) { fkalender->setMaximumDate(datum); }

QDate CKalenderDialog::gib_datum() const { return fdatum; }

void CKalenderDialog::datumAccepted()
{
    fdatum = fkalender->selectedDate();
    accept();
}

void CKalenderDialog::calenderAccepted(const QDate&) { datumAccepted(); }

void CKalenderDialog::showEvent(QShowEvent* event)
{
    fkalender->setFocus();
    QDialog::showEvent(event);
}
