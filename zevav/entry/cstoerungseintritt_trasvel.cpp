/*
 * Shows the order fields of a fault in three editable lines and a status label, and stores each
 * edit in the fault at once. The constructor builds and connects the widgets, then setze_stoerung
 * supplies the fault and fills them. Each slot first passes the fault and the loading flag to
 * darf_schreiben and writes only if that allows it, so filling the page is not taken for typing.
 */
#include "zevav/entry/cstoerungseintritt_trasvel.h"

#include "zevav/entry/kundeneintritt_hilfen.h"

#include "zevav/model/cstoerung.h"

#include "foundation/widgets/cvalidatoren.h"
#include "foundation/widgets/guihilfen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

using kundeneintritt::darf_schreiben;

CStoerungseintritt_Trasvel::CStoerungseintritt_Trasvel(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    setAttribute(Qt::WA_DeleteOnClose);
    form.setupUi(this);
    // Runs after setupUi, because it uses the widgets created there.
    richte_ein();
}

void CStoerungseintritt_Trasvel::richte_ein()
{
    form.gridLayout_2->setContentsMargins(0, 0, 9, 9);
    form.fausgefMWLineEdit->setValidator(new CDoubleValidator(this));
    const QColor farbe = kundeneintritt::farbe_nicht_vdn();
    for (QLineEdit* feld : {form.fausgefMWLineEdit, form.fAuftragstextLineEdit, form.fAuftragsartLineEdit})
        setze_hintergrundfarbe(feld, farbe);
    connect(form.fausgefMWLineEdit, &QLineEdit::textChanged, this, &CStoerungseintritt_Trasvel::ausgefmwSlot);
    connect(form.fAuftragstextLineEdit, &QLineEdit::textChanged, this, &CStoerungseintritt_Trasvel::auftragstextSlot);
    connect(form.fAuftragsartLineEdit, &QLineEdit::textChanged, this, &CStoerungseintritt_Trasvel::auftragsartSlot);
}

void CStoerungseintritt_Trasvel::setze_stoerung(CStoerung* astoerung)
{
    if (!astoerung) {
        kundeneintritt::melde_ohne_stoerung("CStoerungseintritt_Trasvel", 53);
        return;
    }
    fstoerung = astoerung;
    // setText emits textChanged and runs the slots before it returns, so the flag has to be up
    // first. The rollback restores it on leaving, even by an exception.
    const QScopedValueRollback<bool> laden(fladend, true);
    form.fausgefMWLineEdit->setText(kundeneintritt::zahl_text(fstoerung->gib_moausgefmw()));
    form.fAuftragstextLineEdit->setText(fstoerung->gib_motext());
    form.fAuftragsartLineEdit->setText(fstoerung->gib_moart());
    form.fauftragsstatusLabel->setText(fstoerung->gib_mostatus());
}

void CStoerungseintritt_Trasvel::ausgefmwSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    bool ok = false;
    const double wert = CQString(form.fausgefMWLineEdit->text()).toDouble(&ok);
    // Text that does not parse as a number replaces the old value with 99999999.0; "12" stores
    // 12.0.
    fstoerung->setze_moausgefmw(ok ? wert : 99999999.0);
}

void CStoerungseintritt_Trasvel::auftragstextSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_motext(CQString(form.fAuftragstextLineEdit->text()));
}

void CStoerungseintritt_Trasvel::auftragsartSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_moart(CQString(form.fAuftragsartLineEdit->text()));
}
