/*
 * Fills a page of extra input fields from one fault and writes each change by the user straight
 * back into that fault, so there is no separate save step. Loading a fault first hides the
 * optional fields, then shows and fills those that fit its voltage level and fault type. After
 * that each slot asks darf_schreiben, passing the fault pointer and the loading flag, before it
 * stores its value. The pointer and the flag are the state shared by loading and storing.
 */
#include "zevav/entry/cstoerungseintritt_energiequessa.h"

#include "zevav/entry/erfassung_intern.h"
#include "zevav/entry/kundeneintritt_hilfen.h"

#include "zevav/db/kunden_nachschlagelisten.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerungscodes.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QCheckBox>
#include <QLabel>
#include <QScopedValueRollback>

#include <initializer_list>

using erfassung::zeige;
using kundeneintritt::darf_schreiben;

namespace {

// Spelled like the first entry of the fixed lists in setze_stoerung, because this word replaces an
// empty stored text and should name an entry of those lists.
const char* const kUnbekannt = "Unbekannt";

// Replaces the entries instead of adding to them, since the boxes are filled again for each fault.
// Selecting index 0 does not run the slots: Qt emits activated only for a choice made by the user.
void fuelle(CComboBox* box, std::initializer_list<const char*> eintraege)
{
    box->clear();
    for (const char* e : eintraege) box->addItem(QString::fromUtf8(e));
    box->setCurrentIndex(0);
}

// Puts an empty entry in front, so that the user can take back a choice. Two names give three
// entries: index 0 is empty and the names follow at 1 and 2.
void fuelle_mit_leerem(CComboBox* box, const QList<CQString>& namen)
{
    box->clear();
    box->addItem(QString());
    for (const CQString& n : namen) box->addItem(n);
    box->setCurrentIndex(0);
}

// Used in both directions, for display and for storing: an empty text becomes "Unbekannt", while
// "Ja" stays "Ja".
CQString oder_unbekannt(const CQString& text)
{
    return text.isEmpty() ? CQString(kUnbekannt) : text;
}

// Fault types with earth-fault location and times: the first five of the
// catalogue and the seventh.
bool mit_erdschlussortung(const CStoerung& st)
{
    return ist_fehlerart_11_bis_20_oder_40(st.gib_fehlerart());
}

}  // namespace

CStoerungseintritt_EnergieQuessa::CStoerungseintritt_EnergieQuessa(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    // Qt deletes the page when it is closed, so it must live on the heap and no pointer to it may
    // be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    form.setupUi(this);
    richte_ein();
}

// Runs once, after setupUi has created the widgets it connects. The combo boxes and check boxes
// use signals that setCurrentIndex and setChecked do not emit. The two time editors use
// dateTimeChanged, which is also emitted when the program sets a value; they are the reason why
// loading needs the flag fladend.
void CStoerungseintritt_EnergieQuessa::richte_ein()
{
    form.gridLayout_5->setContentsMargins(0, 0, 9, 9);
    connect(form.cBpersonenbeteidigung, QOverload<int>::of(&QComboBox::activated), this,
            &CStoerungseintritt_EnergieQuessa::personenbeteidigungSlot);
    form.ferdschlussdauerEdit2->setze_anzeige_zeit(true);
    form.fdauerEdit2->setze_anzeige_zeit(true);
    // Each field reaches its slot only while it is shown for a fault.
    connect(form.cBTeilnetze, QOverload<int>::of(&QComboBox::activated), this,
            &CStoerungseintritt_EnergieQuessa::teilnetzeSlot);
    connect(form.cBNetztrennungen, QOverload<int>::of(&QComboBox::activated), this,
            &CStoerungseintritt_EnergieQuessa::netztrennungenSlot);
    connect(form.cBerdschlussortung, QOverload<int>::of(&QComboBox::activated), this,
            &CStoerungseintritt_EnergieQuessa::erdschlussortungSlot);
    connect(form.fdauerEdit2, &QDateTimeEdit::dateTimeChanged, this, &CStoerungseintritt_EnergieQuessa::dauerSlot);
    connect(form.ferdschlussdauerEdit2, &QDateTimeEdit::dateTimeChanged, this,
            &CStoerungseintritt_EnergieQuessa::erdschlussdauerSlot);
    connect(form.cB1, &QCheckBox::released, this, &CStoerungseintritt_EnergieQuessa::KE1Slot);
    connect(form.cB2, &QCheckBox::released, this, &CStoerungseintritt_EnergieQuessa::KE2Slot);
    connect(form.cB3, &QCheckBox::released, this, &CStoerungseintritt_EnergieQuessa::KE3Slot);
    connect(form.cB4, &QCheckBox::released, this, &CStoerungseintritt_EnergieQuessa::KE4Slot);
}

void CStoerungseintritt_EnergieQuessa::setze_stoerung(CStoerung* astoerung)
{
    // Leaves before fstoerung is touched, so the page goes on showing and editing the earlier
    // fault.
    if (!astoerung) {
        kundeneintritt::melde_ohne_stoerung("CStoerungseintritt_EnergieQuessa", 50);
        return;
    }
    fstoerung = astoerung;
    // Restores the old flag value on leaving the function. Without it, filling the time editors
    // would run their slots, and these would store the time again with the date of the fault
    // begin.
    const QScopedValueRollback<bool> laden(fladend, true);

    fuelle(form.cBpersonenbeteidigung, {"Unbekannt", "Ja", "Nein"});
    form.cBpersonenbeteidigung->setze_aktuellen_text(oder_unbekannt(fstoerung->gib_vadrouebergriff()));

    // Everything optional is hidden first, because the widgets may still be visible from the fault
    // shown before. The branches below only need to show what fits.
    zeige({form.Lteilnetz, form.cBTeilnetze, form.Lnetztrennung, form.cBNetztrennungen, form.Lerdschlussortung,
           form.cBerdschlussortung, form.Ldauer2, form.fdauerEdit2, form.Lerdschlussdauer2,
           form.ferdschlussdauerEdit2},
          false);

    // The check boxes follow the fault shown now.
    const bool hochspannung = fstoerung->ist_hochspannung();
    zeige({form.cB1, form.cB2, form.cB3, form.cB4}, !hochspannung);
    // High-voltage faults get the two network lists, other faults the four check boxes, never
    // both.
    if (hochspannung) {
        fuelle_mit_leerem(form.cBTeilnetze, gib_teilnetze());
        fuelle_mit_leerem(form.cBNetztrennungen, gib_netztrennungen());
        zeige({form.Lteilnetz, form.Lnetztrennung, form.cBTeilnetze, form.cBNetztrennungen}, true);
        // The sub-network is kept in the fault's murvask_meldestelle and the network separation in
        // murvask_kuppel. The two slots write to the same places, so a change here must be made
        // there too.
        form.cBTeilnetze->setze_aktuellen_text(fstoerung->gib_murvask_meldestelle());
        form.cBNetztrennungen->setze_aktuellen_text(fstoerung->gib_murvask_kuppel());
    } else {
        // setChecked emits no released signal, so loading does not trigger the mutual exclusion of
        // cB2 and cB3. A fault with both flags set is shown with both boxes ticked.
        form.cB1->setChecked(fstoerung->ist_vadrol1());
        form.cB2->setChecked(fstoerung->ist_vadrol2());
        form.cB3->setChecked(fstoerung->ist_vadrol3());
        form.cB4->setChecked(fstoerung->ist_vadrom());
    }

    // Does not depend on the voltage test above: these fields can appear together with either the
    // lists or the check boxes.
    if (mit_erdschlussortung(*fstoerung)) {
        fuelle(form.cBerdschlussortung, {"Unbekannt", "Eindeutig", "Hilfreich", "Unbrauchbar"});
        zeige({form.Lerdschlussortung, form.cBerdschlussortung}, true);
        form.cBerdschlussortung->setze_aktuellen_text(oder_unbekannt(fstoerung->gib_vadrofomess()));
        zeige({form.fdauerEdit2, form.ferdschlussdauerEdit2, form.Ldauer2, form.Lerdschlussdauer2}, true);
        form.fdauerEdit2->setze_wert(fstoerung->gib_murvask_bekanntgabe().gib_qdatetime());
        form.ferdschlussdauerEdit2->setze_wert(fstoerung->gib_murvask_eintreffen().gib_qdatetime());
    }
}

// Choosing the leading empty entry stores an empty text and so clears the sub-network.
void CStoerungseintritt_EnergieQuessa::teilnetzeSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_murvask_meldestelle(CQString(form.cBTeilnetze->currentText()));
}

void CStoerungseintritt_EnergieQuessa::netztrennungenSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_murvask_kuppel(CQString(form.cBNetztrennungen->currentText()));
}

// Stores the word "Unbekannt" itself when that entry is chosen. A fault whose text is empty keeps
// it empty until the user makes a choice, although the box already shows "Unbekannt".
void CStoerungseintritt_EnergieQuessa::personenbeteidigungSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_vadrouebergriff(oder_unbekannt(CQString(form.cBpersonenbeteidigung->currentText())));
}

void CStoerungseintritt_EnergieQuessa::erdschlussortungSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_vadrofomess(oder_unbekannt(CQString(form.cBerdschlussortung->currentText())));
}

// Joins two sources: the date comes from the fault, the time of day from the editor. With a begin
// on 3 May at 10:00 and 14:20 in the editor the result is 3 May 14:20, whatever date the editor
// carries. Needs a fault to be set, as the pointer is used without a test.
CZeitVDN CStoerungseintritt_EnergieQuessa::zeit_am_stoerungstag(const CDatumLineEdit2* feld) const
{
    const CZeitVDN& beginn =
        fstoerung->gib_ta().ist_ungueltig() ? fstoerung->gib_zeitersteaenderung() : fstoerung->gib_ta();
    const QDateTime eingabe = feld->gib_zeit().gib_qdatetime();
    return CZeitVDN(QDateTime(beginn.gib_qdatetime().date(), eingabe.time()));
}

// Ignores the value sent with the signal and reads the editor again, because the stored date has
// to come from the fault. The result goes to murvask_bekanntgabe.
void CStoerungseintritt_EnergieQuessa::dauerSlot(const QDateTime& azeit)
{
    (void)azeit;
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_murvask_bekanntgabe(zeit_am_stoerungstag(form.fdauerEdit2), false);
}

// Same path as dauerSlot, but the time goes to murvask_eintreffen.
void CStoerungseintritt_EnergieQuessa::erdschlussdauerSlot(const QDateTime& azeit)
{
    (void)azeit;
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_murvask_eintreffen(zeit_am_stoerungstag(form.ferdschlussdauerEdit2), false);
}

void CStoerungseintritt_EnergieQuessa::KE1Slot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_vadrol1(form.cB1->isChecked());
}

// KE2 and KE3 exclude each other, though both may be off. Ticking cB2 while cB3 is ticked stores
// true for vadrol2 and false for vadrol3. The second flag must be written here, because setChecked
// on cB3 does not run KE3Slot.
void CStoerungseintritt_EnergieQuessa::KE2Slot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_vadrol2(form.cB2->isChecked());
    if (form.cB2->isChecked()) {
        fstoerung->setze_vadrol3(false);
        form.cB3->setChecked(false);
    }
}

// Mirror image of KE2Slot; change the two together, or the exclusion holds in one direction only.
void CStoerungseintritt_EnergieQuessa::KE3Slot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_vadrol3(form.cB3->isChecked());
    if (form.cB3->isChecked()) {
        fstoerung->setze_vadrol2(false);
        form.cB2->setChecked(false);
    }
}

void CStoerungseintritt_EnergieQuessa::KE4Slot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_vadrom(form.cB4->isChecked());
}
