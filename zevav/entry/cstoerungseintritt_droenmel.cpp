/*
 * Shows three extra values of a fault, the impedance and two counts, and writes each edit straight
 * back into it. setze_stoerung loads the widgets and every change of text runs one of the three
 * slots. As loading changes the texts too, fladend is held true meanwhile and passed to
 * darf_schreiben. A missing value is 99999999 in the fault and an empty field on the page.
 */
#include "zevav/entry/cstoerungseintritt_droenmel.h"

#include "zevav/entry/kundeneintritt_hilfen.h"

#include "zevav/model/cstoerung.h"

#include "foundation/widgets/cvalidatoren.h"
#include "foundation/widgets/guihilfen.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

using kundeneintritt::darf_schreiben;

namespace {

constexpr unsigned kNichtGesetzt = 99999999u;

// Empty or unreadable text becomes the not-set value, so clearing a field removes the count: "5"
// gives 5, "" gives 99999999. anzahl_text is the way back.
unsigned anzahl(const QString& text)
{
    bool ok = false;
    const unsigned wert = text.toUInt(&ok, 10);
    return ok ? wert : kNichtGesetzt;
}

QString anzahl_text(unsigned wert)
{
    return wert == kNichtGesetzt ? QString() : QStringLiteral("%1").arg(wert);
}

}  // namespace

CStoerungseintritt_DROENMEL::CStoerungseintritt_DROENMEL(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    // The page deletes itself when closed, so it must be created with new, and a pointer kept
    // elsewhere is invalid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    form.setupUi(this);
    richte_ein();
}

void CStoerungseintritt_DROENMEL::richte_ein()
{
    form.gridLayout_2->setContentsMargins(0, 0, 9, 9);
    const QColor farbe = kundeneintritt::farbe_nicht_vdn();

    // The upper limit of 9999999 lies below the not-set value 99999999, so an impedance within the
    // range cannot be mistaken for a missing one.
    auto* impedanz = new CDoubleValidator(0, 9999999, 7, this);
    impedanz->setObjectName(QString());
    form.ffehlerimpLineEdit->setValidator(impedanz);
    setze_hintergrundfarbe(form.ffehlerimpLineEdit, farbe);
    // textChanged also fires for setText, unlike textEdited; this is why loading needs the fladend
    // flag.
    connect(form.ffehlerimpLineEdit, &QLineEdit::textChanged, this, &CStoerungseintritt_DROENMEL::fortimpedanzSlot);

    // One validator serves both count fields. The page is its parent and frees it, as a line edit
    // does not take ownership.
    auto* zaehler = new QIntValidator(this);
    zaehler->setBottom(1);
    form.fAWELineEdit->setValidator(zaehler);
    form.fausloesungenLineEdit->setValidator(zaehler);
    setze_hintergrundfarbe(form.fAWELineEdit, farbe);
    setze_hintergrundfarbe(form.fausloesungenLineEdit, farbe);
    connect(form.fAWELineEdit, &QLineEdit::textChanged, this, &CStoerungseintritt_DROENMEL::anzahl_aweSlot);
    connect(form.fausloesungenLineEdit, &QLineEdit::textChanged, this,
            &CStoerungseintritt_DROENMEL::anzahl_ausloesungenSlot);
}

void CStoerungseintritt_DROENMEL::zeige_felder(bool sichtbar)
{
    for (QWidget* w : {static_cast<QWidget*>(form.fAWELabel), static_cast<QWidget*>(form.fAWELineEdit),
                       static_cast<QWidget*>(form.fausloesungenLabel), static_cast<QWidget*>(form.fausloesungenLineEdit),
                       static_cast<QWidget*>(form.ffehlerimpLabel), static_cast<QWidget*>(form.ffehlerimpLineEdit),
                       static_cast<QWidget*>(form.fehlerimpOhmLabel)})
        w->setVisible(sichtbar);
}

void CStoerungseintritt_DROENMEL::verberge_felder()
{
    zeige_felder(false);
}

void CStoerungseintritt_DROENMEL::setze_stoerung(CStoerung* astoerung)
{
    if (!astoerung) {
        kundeneintritt::melde_ohne_stoerung("CStoerungseintritt_DROENMEL", 58);
        return;
    }
    fstoerung = astoerung;
    // The rollback resets fladend on every way out, including the early return below.
    const QScopedValueRollback<bool> laden(fladend, true);
    const double impedanz = fstoerung->gib_fortimpedanz();
    const unsigned awe = fstoerung->gib_anzahl_awe_eingabe();
    const unsigned ausloesungen = fstoerung->gib_anzahl_ausloesungen_eingabe();
    // The rows vanish only if all three values are missing. With a count of 2 and nothing else,
    // all three rows appear and the other count field is empty. The exact comparison works because
    // 99999999 has an exact double value, the same one fortimpedanzSlot writes.
    if (impedanz == 99999999.0 && awe == kNichtGesetzt && ausloesungen == kNichtGesetzt) {
        verberge_felder();
        return;
    }
    // Hidden for an earlier fault without values: shown again for this one.
    zeige_felder(true);
    form.ffehlerimpLineEdit->setText(kundeneintritt::zahl_text(impedanz));
    form.fAWELineEdit->setText(anzahl_text(awe));
    form.fausloesungenLineEdit->setText(anzahl_text(ausloesungen));
}

// Runs on each keystroke, so the fault follows the field without a separate save step. Text that
// does not convert stores the not-set value.
void CStoerungseintritt_DROENMEL::fortimpedanzSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    bool ok = false;
    const double wert = CQString(form.ffehlerimpLineEdit->text()).toDouble(&ok);
    fstoerung->setze_fortimpedanz(ok ? wert : 99999999.0);
}

// Like fortimpedanzSlot, but the conversion and the not-set case lie in anzahl.
void CStoerungseintritt_DROENMEL::anzahl_aweSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_anzahl_awe(anzahl(form.fAWELineEdit->text()));
}

void CStoerungseintritt_DROENMEL::anzahl_ausloesungenSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_anzahl_ausloesungen(anzahl(form.fausloesungenLineEdit->text()));
}
