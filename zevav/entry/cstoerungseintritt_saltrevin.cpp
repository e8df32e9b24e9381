/*
 * Shows places, affected places and the type of a fault, with begin, arrival and end added when
 * the fault is not high voltage, and writes edits straight back. Loading sets the visibility of
 * the time rows anew for each fault, then fills the fields while fladend keeps the slots from
 * writing. Afterwards a change in an editor runs its slot, which asks darf_schreiben and stores
 * the complete current value. The end time is display only and has no slot.
 */
#include "zevav/entry/cstoerungseintritt_saltrevin.h"

#include "zevav/entry/kundeneintritt_hilfen.h"

#include "zevav/db/datenbank_allg.h"
#include "zevav/model/cstoerung.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/guihilfen.h"

#include <QGridLayout>
#include <QLabel>
#include <QTextEdit>
#include <QScopedValueRollback>

using kundeneintritt::darf_schreiben;

CStoerungseintritt_Saltrevin::CStoerungseintritt_Saltrevin(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    setAttribute(Qt::WA_DeleteOnClose);
    form.setupUi(this);
    richte_ein();
}

void CStoerungseintritt_Saltrevin::richte_ein()
{
    form.gridLayout_2->setContentsMargins(0, 0, 9, 9);
    // The time rows stay hidden until setze_stoerung knows the voltage level. The casts are needed
    // because a braced list in a range loop must have a single element type, and these are labels
    // and editors. The same widgets are listed again in setze_stoerung; keep both lists alike.
    for (QWidget* w : {static_cast<QWidget*>(form.feintreffenLabel2), static_cast<QWidget*>(form.feintreffenEdit2),
                       static_cast<QWidget*>(form.fstoereintrittLabel2), static_cast<QWidget*>(form.ftimeEdit2),
                       static_cast<QWidget*>(form.fstoerendeLabel), static_cast<QWidget*>(form.ftetextLabel)})
        w->hide();
    const QColor farbe = kundeneintritt::farbe_nicht_vdn();
    setze_hintergrundfarbe(form.fOrteEdit, farbe);
    setze_hintergrundfarbe(form.fbetroffeneOrteEdit, farbe);
    setze_hintergrundfarbe(form.ffehlertypcomboBox, farbe);
    // Unlike a signal tied to user input, textChanged is also emitted by setPlainText, so filling
    // the text fields runs these slots.
    connect(form.fOrteEdit, &QTextEdit::textChanged, this, &CStoerungseintritt_Saltrevin::orteSlot);
    connect(form.fbetroffeneOrteEdit, &QTextEdit::textChanged, this, &CStoerungseintritt_Saltrevin::betroffeneorteSlot);
    // Two signals lead to one slot: editTextChanged for typed text, activated for a picked entry.
    // A pick may run the slot twice, which stores the same text again.
    connect(form.ffehlertypcomboBox, &QComboBox::editTextChanged, this, &CStoerungseintritt_Saltrevin::fehlertypSlot);
    connect(form.ffehlertypcomboBox, QOverload<int>::of(&QComboBox::activated), this,
            &CStoerungseintritt_Saltrevin::fehlertypSlot);
    // The editors are shown only for faults below high voltage; their
    // reports reach the slots only while such a fault is shown.
    connect(form.ftimeEdit2, &CDatumLineEdit2::date_changed_signal, this,
            &CStoerungseintritt_Saltrevin::time_changedSlot);
    connect(form.feintreffenEdit2, &CDatumLineEdit2::date_changed_signal, this,
            &CStoerungseintritt_Saltrevin::eintreffen_changedSlot);
}

void CStoerungseintritt_Saltrevin::setze_stoerung(CStoerung* astoerung)
{
    // A null pointer is reported and the page stays on the fault it had.
    if (!astoerung) {
        kundeneintritt::melde_ohne_stoerung("CStoerungseintritt_Saltrevin", 66);
        return;
    }
    fstoerung = astoerung;
    // Holds until the function returns. Without it, filling the fields would write back into the
    // fault, and loading the begin could also change the shared default date.
    const QScopedValueRollback<bool> laden(fladend, true);

    // The time rows follow the fault shown now.
    const bool mit_zeiten = !fstoerung->ist_hochspannung();
    for (QWidget* w : {static_cast<QWidget*>(form.feintreffenLabel2), static_cast<QWidget*>(form.feintreffenEdit2),
                       static_cast<QWidget*>(form.fstoereintrittLabel2), static_cast<QWidget*>(form.ftimeEdit2),
                       static_cast<QWidget*>(form.fstoerendeLabel), static_cast<QWidget*>(form.ftetextLabel)})
        w->setVisible(mit_zeiten);
    // For high voltage the editors are not filled and may keep times of an earlier fault. They are
    // hidden then, so the user cannot change them.
    if (mit_zeiten) {
        const QColor farbe = kundeneintritt::farbe_nicht_vdn();
        form.ftimeEdit2->setze_normalfarbe(farbe);
        form.feintreffenEdit2->setze_normalfarbe(farbe);
        form.ftimeEdit2->setze_wert(fstoerung->gib_ta().gib_qdatetime());
        form.feintreffenEdit2->setze_jahr_text(CQString(QStringLiteral("%1").arg(fstoerung->gib_jahr())));
        form.feintreffenEdit2->setze_wert(fstoerung->gib_murvask_eintreffen(), CZeitVDN(), false);
        // The end is turned into label text, or into an empty text when it is not valid, so no old
        // end time remains from the fault before.
        const CZeitVDN& ende = fstoerung->gib_te();
        form.ftetextLabel->setText(ende.ist_ungueltig() ? QString()
                                                        : QString::fromStdString(ende.gib_datum_zeit_text(true, false, false)));
    }

    // The list of types is requested again for each fault shown.
    const QList<CQString> typen =
        gib_liste(CQString("SELECT wert FROM ux_fehlertyp "), CQString("ux_fehlertyp"), false);
    // Passes the stored type along with the list, so that filling and selecting happen in one
    // call.
    fuelle_combobox(form.ffehlertypcomboBox, typen, fstoerung->gib_vadrofomess(), true, true);

    form.fOrteEdit->setPlainText(fstoerung->gib_moart());
    form.fbetroffeneOrteEdit->setPlainText(fstoerung->gib_bemerkung3());
}

// Sets the begin of the fault and also makes it the shared default date. The argument is not used;
// the time is read from the editor.
void CStoerungseintritt_Saltrevin::time_changedSlot(bool avalid)
{
    (void)avalid;
    if (!darf_schreiben(fstoerung, fladend)) return;
    const CZeitVDN zeit = form.ftimeEdit2->gib_zeit();
    fstoerung->setze_ta(zeit);
    merke_vorgabedatum(zeit);
}

// Stores the arrival in murvask_eintreffen but, unlike time_changedSlot, leaves the default date
// as it is.
void CStoerungseintritt_Saltrevin::eintreffen_changedSlot(bool avalid)
{
    (void)avalid;
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_murvask_eintreffen(form.feintreffenEdit2->gib_zeit(), false);
}

// Stores the whole text at each change, as plain text, so any formatting in the editor is lost.
void CStoerungseintritt_Saltrevin::orteSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_moart(CQString(form.fOrteEdit->toPlainText()));
}

// The affected places are kept in the fault's bemerkung3, so nothing else should use that remark
// for such faults.
void CStoerungseintritt_Saltrevin::betroffeneorteSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_bemerkung3(CQString(form.fbetroffeneOrteEdit->toPlainText()));
}

// Reads currentText instead of a signal argument, because one of its two signals sends a text and
// the other an index.
void CStoerungseintritt_Saltrevin::fehlertypSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_vadrofomess(CQString(form.ffehlertypcomboBox->currentText()));
}
