/*
 * Shows one fault's forwarding data in twelve rows and writes accepted edits straight into its
 * message record. The index into fzeilen also selects the slot and the message column, so all
 * these tables must keep the same order. Thin slots pass their row index to four handlers, and
 * each handler first asks darf_schreiben. While setze_stoerung fills the fields, blocked signals
 * and the loading flag keep shown values from being written back. Until a fault with a message is
 * loaded, the handlers do nothing.
 */
#include "zevav/entry/weiterleitung_widget.h"

#include "zevav/entry/cstoerungserfassungwidget.h"

#include "users/rechte/cmitarbeiter.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/meldungsdaten.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/pixmaps.h"

#include <QIcon>
#include <QPushButton>

namespace {

// Staff list number of a forwarding row (0-8).
unsigned listennummer(int zeile)
{
    // Row 0 gives list 1, row 8 gives list 9. The closing rows 9 to 11 have no list, so callers
    // check the row first.
    return static_cast<unsigned>(zeile) + 1;
}

// A date-time that exists (not the unset or the cleared value).
bool ist_echte_zeit(const CZeitVDN& zeit)
{
    return !zeit.ist_ungueltig() && zeit.gib_qdatetime().isValid();
}

}  // namespace

CWeiterleitung_widget::CWeiterleitung_widget(QWidget* parent, const CQString& name, Qt::WindowFlags flags)
    : CWidget(parent, name, flags)
{
    // Has to come before the table, which copies the pointers that setupUi creates. A null name or
    // list marks an input the row does not have.
    form.setupUi(this);
    ui_Weiterleitung& f = form;
    fzeilen = {{
        {f.fan1, f.ean1, f.fum1, f.fan1pB, f.fan1C},
        {f.fan2, f.ean2, f.fum2, f.fan2pB, f.fan2C},
        {f.fan3, f.ean3, f.fum3, f.fan3pB, f.fan3C},
        {f.fan4, f.ean4, f.fum4, f.fan4pB, f.fan4C},
        {f.fan5, nullptr, f.fum5, f.fan5pB, f.fan5C},
        {f.fan6, nullptr, f.fum6, f.fan6pB, f.fan6C},
        {f.fan7, nullptr, f.fum7, f.fan7pB, f.fan7C},
        {f.fan8, f.ean8, f.fum8, f.fan8pB, f.fan8C},
        {f.fan9, f.ean9, f.fum9, f.fan9pB, f.fan9C},
        {nullptr, nullptr, f.fgefahrenabwehr, f.fgefahrenabwehrpB, f.fgefahrenabwehrC},
        {nullptr, nullptr, f.fabgeschlossen, f.fabgeschlossenpB, f.fabgeschlossenC},
        {nullptr, nullptr, f.farbeit_erledigt, f.farbeit_erledigtpB, f.farbeit_erledigtC},
    }};
    blockiere_signale(true);

    // Without the image the buttons keep their "aZ" (a blank button gives
    // no hint of what it does).
    const QIcon uhr = gib_icon(CQString("common_uhr"), true);
    // An icon object can exist without an image, so the test asks for an actual pixmap.
    if (!uhr.pixmap(QSize(16, 16)).isNull()) {
        for (SZeile& z : fzeilen) {
            z.uebernahme->setText(QString());
            z.uebernahme->setIcon(uhr);
        }
    }

    using W = CWeiterleitung_widget;
    // These lists are indexed by row. The fixed sizes make the compiler reject too many entries
    // but not too few: a missing one would become a null pointer.
    void (W::*zeitslots[ZEILEN])(bool) = {&W::um1_slot, &W::um2_slot, &W::um3_slot, &W::um4_slot,
                                          &W::um5_slot, &W::um6_slot, &W::um7_slot, &W::um8_slot,
                                          &W::um9_slot, &W::gefahrenabwehr_slot, &W::abgeschlossen_slot,
                                          &W::arbeit_erledigt_slot};
    // Nine entries are enough because rows 9 to 11 have neither name nor list; the null tests in
    // the loop keep the index below 9.
    void (W::*nameslots[9])() = {&W::an1_slot, &W::an2_slot, &W::an3_slot, &W::an4_slot, &W::an5_slot,
                                 &W::an6_slot, &W::an7_slot, &W::an8_slot, &W::an9_slot};
    void (W::*uebernahmeslots[ZEILEN])() = {
        &W::uebernahme1Slot, &W::uebernahme2Slot, &W::uebernahme3Slot, &W::uebernahme4Slot,
        &W::uebernahme5Slot, &W::uebernahme6Slot, &W::uebernahme7Slot, &W::uebernahme8Slot,
        &W::uebernahme9Slot, &W::uebernahmegefahrenabwehrSlot, &W::uebernahmeabgeschlossenSlot,
        &W::uebernahmearbeit_erledigtSlot};
    void (W::*clearslots[ZEILEN])() = {&W::clear1Slot, &W::clear2Slot, &W::clear3Slot, &W::clear4Slot,
                                       &W::clear5Slot, &W::clear6Slot, &W::clear7Slot, &W::clear8Slot,
                                       &W::clear9Slot, &W::cleargefahrenabwehrSlot,
                                       &W::clearabgeschlossenSlot, &W::cleararbeit_erledigtSlot};
    for (int i = 0; i < ZEILEN; ++i) {
        const SZeile& z = fzeilen[static_cast<size_t>(i)];
        connect(z.zeit, &CDatumLineEdit2::date_changed_signal, this, zeitslots[i]);
        if (z.name) connect(z.name, &QLineEdit::textChanged, this, nameslots[i]);
        if (z.liste) {
            connect(z.liste, &QComboBox::editTextChanged, this, nameslots[i]);
            // activated also reports a repeated choice of the current entry, which changes no
            // text.
            connect(z.liste, QOverload<int>::of(&QComboBox::activated), this, nameslots[i]);
        }
        connect(z.uebernahme, &QPushButton::clicked, this, uebernahmeslots[i]);
        connect(z.loeschen, &QPushButton::clicked, this, clearslots[i]);
    }

    // The choice between list and free text is made once, here. The hidden input still exists, so
    // other code must ask ist_mitarbeiterzeile which of the two counts.
    for (int i = 0; i < 9; ++i) {
        const SZeile& z = fzeilen[static_cast<size_t>(i)];
        if (!z.liste) continue;
        if (ist_mitarbeiterliste(listennummer(i)))
            z.name->hide();
        else
            z.liste->hide();
    }
    blockiere_signale(false);
}

// Stored form of "no time". ist_echte_zeit rejects it, so a cleared column appears as an empty
// field when the fault is loaded again.
CZeitVDN CWeiterleitung_widget::geleerte_zeit()
{
    CZeitVDN zeit;
    zeit.setze_werte(0, 0, 3001, 0, 0, 0, 0);
    return zeit;
}

// Does not nest: a call with false releases everything, no matter who blocked it, so keep it out
// of stretches that are already blocked. The buttons are not blocked; a click during loading is
// stopped by fladen in darf_schreiben.
void CWeiterleitung_widget::blockiere_signale(bool ablock)
{
    fladen = ablock;
    blockSignals(ablock);
    for (SZeile& z : fzeilen) {
        if (z.name) z.name->blockSignals(ablock);
        if (z.liste) z.liste->blockSignals(ablock);
        z.zeit->blockiere_signale(ablock);
    }
}

// Without a fault only the flag counts.
bool CWeiterleitung_widget::ist_editierbar() const
{
    return feditierbar && !(fstoerung && fstoerung->ist_schreibgeschuetzt());
}

// The flag is kept apart from the fault's write protection, so passing true cannot unlock a
// protected fault, and the setting still holds when another fault is loaded.
void CWeiterleitung_widget::setze_editierbar(bool aeditierbar)
{
    feditierbar = aeditierbar;
    schalte_eingaben();
}

// Works from the current state, so it must run again after a change of fstoerung or feditierbar.
void CWeiterleitung_widget::schalte_eingaben()
{
    const bool aktiv = ist_editierbar();
    for (SZeile& z : fzeilen) {
        if (z.name) z.name->setze_aktiv(aktiv);
        if (z.liste) z.liste->setEnabled(aktiv);
        z.zeit->setze_aktiv(aktiv);
        z.uebernahme->setEnabled(aktiv);
        z.loeschen->setEnabled(aktiv);
    }
}

// A true result is what allows the handlers to dereference fmeldung; a fault can be loaded whose
// message is null.
bool CWeiterleitung_widget::darf_schreiben() const
{
    return fstoerung && fmeldung && !fladen && ist_editierbar();
}

// The row test comes first because the closing rows have no list number. A true result also
// guarantees a list pointer that is not null.
bool CWeiterleitung_widget::ist_mitarbeiterzeile(int zeile) const
{
    return zeile < 9 && fzeilen[static_cast<size_t>(zeile)].liste && ist_mitarbeiterliste(listennummer(zeile));
}

void CWeiterleitung_widget::zeige_zeit(int zeile, const CZeitVDN& wert)
{
    CDatumLineEdit2* feld = fzeilen[static_cast<size_t>(zeile)].zeit;
    if (ist_echte_zeit(wert)) {
        feld->setze_wert(wert.gib_qdatetime());
        return;
    }
    // The empty state: the first moment of the field's year, without a
    // value. Showing it reports nothing.
    const bool gesperrt = feld->blockiere_signale(true);
    feld->setze_wert(QDateTime(QDate(feld->gib_jahr(), 1, 1), QTime(0, 0)));
    feld->blockiere_signale(gesperrt);
    feld->setze_wert(QDateTime());
}

// Null is ignored and the page keeps its present fault. The pointers are stored before the inputs
// are switched, because ist_editierbar asks the new fault. The page does not own the fault, which
// must stay alive as long as it is shown here.
void CWeiterleitung_widget::setze_stoerung(CStoerung* astoerung)
{
    if (!astoerung) return;
    fstoerung = astoerung;
    fmeldung = astoerung->gib_meldung();
    blockiere_signale(true);
    setze_pflicht(astoerung);
    if (fmeldung) {
        const CDBDaten& daten = fmeldung->gib_daten();
        try {
            // Row 7 reads column 747, row 9 column 750 and row 10 column 749. The numbers skip 746
            // and swap two closing times, so a column cannot be computed from the row.
            for (int i = 0; i < ZEILEN; ++i) zeige_zeit(i, daten.gib_zeit(ZEITSPALTEN[static_cast<size_t>(i)]));
            for (int i = 0; i < 9; ++i) {
                const SZeile& z = fzeilen[static_cast<size_t>(i)];
                const CQString name = daten.gib_string(NAMENSPALTEN[static_cast<size_t>(i)]);
                if (ist_mitarbeiterzeile(i))
                    fuelle_combobox(z.liste, gib_mitarbeiterliste(listennummer(i)), name, true, true);
                else
                    z.name->setze_text(name);
            }
        } catch (CFehlerBasis& fehler) {
            // An error ends the filling at the failing column, but control goes on below, so the
            // block is still released and the inputs are switched.
            fang_melde(fehler);
        }
    }
    blockiere_signale(false);
    schalte_eingaben();
}

void CWeiterleitung_widget::zeit_geaendert(int zeile)
{
    if (!darf_schreiben()) return;
    CZeitVDN zeit = fzeilen[static_cast<size_t>(zeile)].zeit->gib_zeit();
    // A field without a value stores the cleared time, never a date that
    // does not exist.
    if (!ist_echte_zeit(zeit)) zeit = geleerte_zeit();
    fmeldung->gib_daten().setze_zeit(ZEITSPALTEN[static_cast<size_t>(zeile)], zeit);
}

// Runs at every change of the text, so a half-typed name is stored as well.
void CWeiterleitung_widget::name_geaendert(int zeile)
{
    if (!darf_schreiben()) return;
    const SZeile& z = fzeilen[static_cast<size_t>(zeile)];
    CDBDaten& daten = fmeldung->gib_daten();
    const CQString name = ist_mitarbeiterzeile(zeile) ? CQString(z.liste->currentText()) : z.name->gib_text();
    daten.setze_string(NAMENSPALTEN[static_cast<size_t>(zeile)], name);

    // A time already stored is kept. In a text row the first letter typed can therefore bring in a
    // time, while emptying the name brings in none.
    if (ist_echte_zeit(daten.gib_zeit(ZEITSPALTEN[static_cast<size_t>(zeile)])) || z.name->gib_text().isEmpty())
        return;
    // The day of the report at 00:00; without a report time there is no
    // day to offer, and the time stays unset.
    const CZeitVDN meldezeit = daten.gib_zeit(MELDEZEIT);
    if (!ist_echte_zeit(meldezeit)) return;
    // A report of 14 March 2021, 16:45 gives 14 March 2021, 00:00.
    const QDate tag(meldezeit.gib_jahr(), meldezeit.gib_monat(), meldezeit.gib_tag());
    // The signals are open here and this method does not write the time column itself; the value
    // gets there through date_changed_signal and zeit_geaendert.
    z.zeit->setze_wert(QDateTime(tag, QTime(0, 0)));
}

// One reading of the clock serves both field and record. The block keeps the field from writing a
// second time through zeit_geaendert. darf_schreiben has to be asked before the block, which sets
// fladen and would make it refuse.
void CWeiterleitung_widget::uebernimm_jetzt(int zeile)
{
    if (!darf_schreiben()) return;
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    blockiere_signale(true);
    fzeilen[static_cast<size_t>(zeile)].zeit->setze_wert(jetzt.gib_qdatetime());
    fmeldung->gib_daten().setze_zeit(ZEITSPALTEN[static_cast<size_t>(zeile)], jetzt);
    blockiere_signale(false);
}

// Signals are open while the field is emptied, so zeit_geaendert may run in between; it stores the
// same cleared time, and the result does not change.
void CWeiterleitung_widget::leere_zeit(int zeile)
{
    if (!darf_schreiben()) return;
    zeige_zeit(zeile, geleerte_zeit());
    fmeldung->gib_daten().setze_zeit(ZEITSPALTEN[static_cast<size_t>(zeile)], geleerte_zeit());
}

// Slot names count from 1, row indices from 0. The signal's bool is ignored, since zeit_geaendert
// judges the field's value itself.
void CWeiterleitung_widget::um1_slot(bool) { zeit_geaendert(0); }
void CWeiterleitung_widget::um2_slot(bool) { zeit_geaendert(1); }
void CWeiterleitung_widget::um3_slot(bool) { zeit_geaendert(2); }
void CWeiterleitung_widget::um4_slot(bool) { zeit_geaendert(3); }
void CWeiterleitung_widget::um5_slot(bool) { zeit_geaendert(4); }
void CWeiterleitung_widget::um6_slot(bool) { zeit_geaendert(5); }
void CWeiterleitung_widget::um7_slot(bool) { zeit_geaendert(6); }
void CWeiterleitung_widget::um8_slot(bool) { zeit_geaendert(7); }
void CWeiterleitung_widget::um9_slot(bool) { zeit_geaendert(8); }
// The closing rows take 9, 10 and 11 in the order of fzeilen, not in that of their column numbers.
void CWeiterleitung_widget::gefahrenabwehr_slot(bool) { zeit_geaendert(9); }
void CWeiterleitung_widget::abgeschlossen_slot(bool) { zeit_geaendert(10); }
void CWeiterleitung_widget::arbeit_erledigt_slot(bool) { zeit_geaendert(11); }

void CWeiterleitung_widget::an1_slot() { name_geaendert(0); }
void CWeiterleitung_widget::an2_slot() { name_geaendert(1); }
void CWeiterleitung_widget::an3_slot() { name_geaendert(2); }
void CWeiterleitung_widget::an4_slot() { name_geaendert(3); }
void CWeiterleitung_widget::an5_slot() { name_geaendert(4); }
void CWeiterleitung_widget::an6_slot() { name_geaendert(5); }
void CWeiterleitung_widget::an7_slot() { name_geaendert(6); }
void CWeiterleitung_widget::an8_slot() { name_geaendert(7); }
void CWeiterleitung_widget::an9_slot() { name_geaendert(8); }

void CWeiterleitung_widget::uebernahme1Slot() { uebernimm_jetzt(0); }
void CWeiterleitung_widget::uebernahme2Slot() { uebernimm_jetzt(1); }
void CWeiterleitung_widget::uebernahme3Slot() { uebernimm_jetzt(2); }
void CWeiterleitung_widget::uebernahme4Slot() { uebernimm_jetzt(3); }
void CWeiterleitung_widget::uebernahme5Slot() { uebernimm_jetzt(4); }
void CWeiterleitung_widget::uebernahme6Slot() { uebernimm_jetzt(5); }
void CWeiterleitung_widget::uebernahme7Slot() { uebernimm_jetzt(6); }
void CWeiterleitung_widget::uebernahme8Slot() { uebernimm_jetzt(7); }
void CWeiterleitung_widget::uebernahme9Slot() { uebernimm_jetzt(8); }
void CWeiterleitung_widget::uebernahmegefahrenabwehrSlot() { uebernimm_jetzt(9); }
void CWeiterleitung_widget::uebernahmeabgeschlossenSlot() { uebernimm_jetzt(10); }
void CWeiterleitung_widget::uebernahmearbeit_erledigtSlot() { uebernimm_jetzt(11); }

// Only the time is cleared; the row's name stays in the record.
void CWeiterleitung_widget::clear1Slot() { leere_zeit(0); }
void CWeiterleitung_widget::clear2Slot() { leere_zeit(1); }
void CWeiterleitung_widget::clear3Slot() { leere_zeit(2); }
void CWeiterleitung_widget::clear4Slot() { leere_zeit(3); }
void CWeiterleitung_widget::clear5Slot() { leere_zeit(4); }
void CWeiterleitung_widget::clear6Slot() { leere_zeit(5); }
void CWeiterleitung_widget::clear7Slot() { leere_zeit(6); }
void CWeiterleitung_widget::clear8Slot() { leere_zeit(7); }
void CWeiterleitung_widget::clear9Slot() { leere_zeit(8); }
void CWeiterleitung_widget::cleargefahrenabwehrSlot() { leere_zeit(9); }
void CWeiterleitung_widget::clearabgeschlossenSlot() { leere_zeit(10); }
void CWeiterleitung_widget::cleararbeit_erledigtSlot() { leere_zeit(11); }

// Only sets the hook, so it has to run before the entry form asks for this page. No widget is
// created until the hook is called.
void registriere_weiterleitungsseite()
{
    gib_erfassungsseiten().erzeuge_weiterleitungsseite = [](QWidget* eltern,
                                                           CErfassungsform* aform) -> CErfassungsseite* {
        auto* seite = new CWeiterleitung_widget(eltern, CQString("weiterleitungWidget"));
        // The cast gives null for a form of another type, so gib_erfassungswidget can return null.
        seite->setze_erfassungswidget(dynamic_cast<CStoerungserfassungWidget*>(aform));
        return seite;
    };
}
