/*
 * Runs a page with two modes, announcement and report, chosen by the category of the fault's
 * cause. The mode decides which widgets are visible and which values of the fault they stand for.
 * Loading a fault fills the choice lists, then aktualisiere_anzeige sets texts, visibility and
 * values; it has to run again when the cause changes. The slots for date and person ask for the
 * mode anew at each edit, then write straight into the fault. Dates also pass through a shared
 * default date, which is offered to faults that have none.
 */
#include "zevav/entry/cstoerungseintritt_plondrek.h"

#include "zevav/entry/erfassung_intern.h"
#include "zevav/entry/kundeneintritt_hilfen.h"

#include "zevav/master/lookups/plondrek_funktionen.h"
#include "zevav/model/cstoerung.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <initializer_list>

using erfassung::zeige;
using kundeneintritt::darf_schreiben;

namespace {

// These numbers select a list in CPLONDREK_FUNKTIONEN::gib_liste. They are not consecutive and
// must not be renumbered.
enum EListe { kVerantwortlicher = 0, kBekanntgabeDurch = 1, kSchaltkommandostelle = 4 };

// A free function has no translation context of its own, so the class name is given explicitly. It
// must match the context used in the translation files.
QString tr_seite(const char* text)
{
    return QCoreApplication::translate("CStoerungseintritt_PLONDREK", text);
}

}  // namespace

CStoerungseintritt_PLONDREK::CStoerungseintritt_PLONDREK(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    setAttribute(Qt::WA_DeleteOnClose);
    form.setupUi(this);
    richte_ein();
}

// The line edits report through textChanged, which setText emits too, while activated comes only
// from a user's choice. Filling the line edits therefore needs fladend, and so does the date
// editor if it reports values set by the program.
void CStoerungseintritt_PLONDREK::richte_ein()
{
    form.gridLayout_3->setContentsMargins(0, 0, 9, 9);
    const QColor farbe = kundeneintritt::farbe_nicht_vdn();
    form.fmeldung_amEdit->setze_normalfarbe(farbe);
    setze_basisfarbe(form.fschaltkommandostellecomboBox, farbe);
    setze_basisfarbe(form.fverantwortlichercomboBox, farbe);
    setze_hintergrundfarbe(form.flineEditmeldung_durch, farbe);
    setze_hintergrundfarbe(form.lineEditKontaktinfo, farbe);

    connect(form.fmeldung_amEdit, &CDatumLineEdit2::date_changed_signal, this,
            &CStoerungseintritt_PLONDREK::meldung_amSlot);
    // This line edit and the combo box fmeldung_durchcomboBox share one slot. Only one of the two
    // is visible in each mode, and the slot picks the matching one.
    connect(form.flineEditmeldung_durch, &QLineEdit::textChanged, this, &CStoerungseintritt_PLONDREK::meldung_durchSlot);
    connect(form.lineEditKontaktinfo, &QLineEdit::textChanged, this, &CStoerungseintritt_PLONDREK::KontaktinfoSlot);
    connect(form.fmeldung_durchcomboBox, QOverload<int>::of(&QComboBox::activated), this,
            &CStoerungseintritt_PLONDREK::meldung_durchSlot);
    connect(form.fschaltkommandostellecomboBox, QOverload<int>::of(&QComboBox::activated), this,
            &CStoerungseintritt_PLONDREK::SchaltkommandostelleSlot);
    connect(form.fverantwortlichercomboBox, QOverload<int>::of(&QComboBox::activated), this,
            &CStoerungseintritt_PLONDREK::VerantwortlicherSlot);
}

// Computed at each call and not stored, so the slots follow a changed cause at once. Without a
// fault the answer is false, which means report mode.
bool CStoerungseintritt_PLONDREK::ist_bekanntgabe() const
{
    return fstoerung && fstoerung->pruefe_anlass_kategorie();
}

void CStoerungseintritt_PLONDREK::setze_stoerung(CStoerung* astoerung)
{
    if (!astoerung) {
        kundeneintritt::melde_ohne_stoerung("CStoerungseintritt_PLONDREK", 58);
        return;
    }
    fstoerung = astoerung;
    {
        // The inner block ends the loading state before aktualisiere_anzeige is called. That
        // method may finish by storing a default date through meldung_amSlot, and with the flag
        // still set nothing would be written.
        const QScopedValueRollback<bool> laden(fladend, true);
        CPLONDREK_FUNKTIONEN::fuelle_combobox(form.fmeldung_durchcomboBox,
                                              CPLONDREK_FUNKTIONEN::gib_liste(kBekanntgabeDurch),
                                              fstoerung->gib_vadromitarbeiter(), true, true);
        // The two lists are left out for low voltage, where aktualisiere_anzeige keeps their boxes
        // hidden.
        if (!fstoerung->ist_niederspannung()) {
            CPLONDREK_FUNKTIONEN::fuelle_combobox(form.fschaltkommandostellecomboBox,
                                                  CPLONDREK_FUNKTIONEN::gib_liste(kSchaltkommandostelle),
                                                  fstoerung->gib_droenmel_betriebsstelle(), true, true);
            CPLONDREK_FUNKTIONEN::fuelle_combobox(form.fverantwortlichercomboBox,
                                                  CPLONDREK_FUNKTIONEN::gib_liste(kVerantwortlicher),
                                                  fstoerung->gib_verantwortlicher_bez(), true, true);
        }
    }
    aktualisiere_anzeige();
}

void CStoerungseintritt_PLONDREK::aktualisiere_nach_anlass()
{
    aktualisiere_anzeige();
}

// Can be repeated at any time and does nothing without a fault. It may change the fault: if the
// date of the current mode is missing, the default date is shown and then stored, even though the
// user has typed nothing.
void CStoerungseintritt_PLONDREK::aktualisiere_anzeige()
{
    if (!fstoerung) return;
    const bool bekanntgabe = ist_bekanntgabe();
    const int jahr = static_cast<int>(fstoerung->gib_jahr());
    // Each mode has its own date, murvask_bekanntgabe for the announcement and murvask_eintreffen
    // for the report. A change of cause can therefore lead to a mode whose date is still missing.
    const CZeitVDN& gespeichert =
        bekanntgabe ? fstoerung->gib_murvask_bekanntgabe() : fstoerung->gib_murvask_eintreffen();
    const bool ohne_datum = gespeichert.ist_ungueltig();
    {
        // Covers only the filling. The call of meldung_amSlot at the end stands outside this block
        // because it has to be able to write.
        const QScopedValueRollback<bool> laden(fladend, true);
        // Switching post and responsible person need both conditions: a low-voltage fault in
        // announcement mode shows the person box but not these two.
        const bool stellen = bekanntgabe && !fstoerung->ist_niederspannung();
        form.fmeldung_amLabel->setText(bekanntgabe ? tr_seite("Bekanntgabe am") : tr_seite("Meldung am"));
        zeige({form.fmeldung_amLabel, form.fmeldung_amEdit, form.fmeldung_durchLabel}, true);
        form.fmeldung_durchcomboBox->setVisible(bekanntgabe);
        zeige({form.flineEditmeldung_durch, form.fkontaktinfotextLabel, form.lineEditKontaktinfo}, !bekanntgabe);
        zeige({form.fschaltkommandostelleLabel, form.fschaltkommandostellecomboBox, form.fverantwortlicherLabel_2,
               form.fverantwortlichercomboBox},
              stellen);

        // A stored date wins; the default for the fault's year is used only when there is none.
        const CZeitVDN datum = ohne_datum ? gib_vorgabedatum(jahr) : gespeichert;
        form.fmeldung_amEdit->setze_jahr_text(CQString(QStringLiteral("%1").arg(jahr)));
        form.fmeldung_amEdit->setze_jahrpruefung(true, false);
        // If there is no default either, a null QDateTime is set, and meldung_amSlot later finds
        // no valid time and stores nothing.
        form.fmeldung_amEdit->setze_wert(datum.ist_ungueltig() ? QDateTime() : datum.gib_qdatetime());

        // Only the widgets of the current mode are filled. The hidden ones may hold old texts, so
        // they must not be read in the other mode.
        if (bekanntgabe) {
            form.fmeldung_durchcomboBox->setze_aktuellen_text(fstoerung->gib_vadromitarbeiter());
            if (stellen) {
                form.fschaltkommandostellecomboBox->setze_aktuellen_text(fstoerung->gib_droenmel_betriebsstelle());
                form.fverantwortlichercomboBox->setze_aktuellen_text(fstoerung->gib_verantwortlicher_bez());
            }
        } else {
            // In report mode the person's name is kept in murvask_kuppel and the contact
            // information in murvask_ortung, as the slots write them.
            form.flineEditmeldung_durch->setText(fstoerung->gib_murvask_kuppel());
            form.lineEditKontaktinfo->setText(fstoerung->gib_murvask_ortung());
        }
    }
    // A fault without a date of the mode takes the default date shown.
    if (ohne_datum) meldung_amSlot(form.fmeldung_amEdit->ist_gueltig());
}

// Called by the date editor and directly by aktualisiere_anzeige. The argument is ignored; the
// time read from the editor decides whether something is stored.
void CStoerungseintritt_PLONDREK::meldung_amSlot(bool avalid)
{
    (void)avalid;
    if (!darf_schreiben(fstoerung, fladend)) return;
    const CZeitVDN zeit = form.fmeldung_amEdit->gib_zeit();
    // An empty field (no default date to offer) stores nothing.
    if (zeit.ist_ungueltig()) return;
    if (ist_bekanntgabe())
        fstoerung->setze_murvask_bekanntgabe(zeit);
    else
        fstoerung->setze_murvask_eintreffen(zeit);
    // Makes this date the default for later faults without one. Reached only with a valid time, so
    // an empty field does not replace the default.
    merke_vorgabedatum(zeit);
}

// Ignores which widget sent the signal and goes by the mode: the combo box feeds vadromitarbeiter,
// the line edit murvask_kuppel.
void CStoerungseintritt_PLONDREK::meldung_durchSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    if (ist_bekanntgabe())
        fstoerung->setze_vadromitarbeiter(CQString(form.fmeldung_durchcomboBox->currentText()));
    else
        fstoerung->setze_murvask_kuppel(CQString(form.flineEditmeldung_durch->text()));
}

// Does not test the mode, since its field is visible only in report mode and is filled by the
// program only while fladend is set.
void CStoerungseintritt_PLONDREK::KontaktinfoSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_murvask_ortung(CQString(form.lineEditKontaktinfo->text()));
}

// The box is offered only in announcement mode above low voltage, so other faults keep their
// stored value.
void CStoerungseintritt_PLONDREK::SchaltkommandostelleSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_droenmel_betriebsstelle(CQString(form.fschaltkommandostellecomboBox->currentText()));
}

void CStoerungseintritt_PLONDREK::VerantwortlicherSlot()
{
    if (!darf_schreiben(fstoerung, fladend)) return;
    fstoerung->setze_verantwortlicher_bez(CQString(form.fverantwortlichercomboBox->currentText()));
}
