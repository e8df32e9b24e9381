/*
 * Puts one interruption stage into a row of input fields and writes the user's changes straight
 * back into it. A refresh copies the stage into the fields with signals blocked. An input slot
 * checks that the row is editable, stores its value and usually refreshes again, because one value
 * can change what other fields show or allow; listeners are told last. The refresh takes a flag
 * saying whether it follows a user's input, and only then may it correct the stage itself. The
 * customer version selects the layout and behaviour of the station line. A small adapter class
 * makes the row usable through the general interface of the interruption list.
 */
#include "zevav/entry/cunterbroeitem.h"

#include "zevav/entry/unterbrechung_oe_werte.h"

#include "evaluations/causwahl_mitfilter.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/db/bolvnek_stationen.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/fangen.h"
#include "foundation/einstellungen/einstellungsoptionen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/ccombobutton.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>

#include <climits>

using namespace unterbrechung_oe;

namespace {

// Uses the class name as translation context, so these free-function texts are looked up together
// with those of the row class.
QString tr_oe(const char* text) { return QCoreApplication::translate("CUnterbrOEItem", text); }

QColor pflichtfarbe() { return gib_sv_farbe_pflichteintrag().gib_qcolor(); }
QColor nicht_vdn_farbe() { return gib_sv_farbe_nichtvdn().gib_qcolor(); }

unsigned kundenversion() { return gib_ovmisc_kundenversion(); }

// The number of an accepted text, else not set.
uint32_t lies_anzahl(bool avalid, const CLineEdit* edit)
{
    // A text the field has rejected is not parsed at all; the stage then gets the not-set marker
    // instead of a leftover number.
    if (!avalid) return NICHT_GESETZT;
    bool ok = false;
    const int n = QString(edit->gib_text()).toInt(&ok, 10);
    // toInt() also fails on an empty text and on numbers beyond int, so "3000000000" becomes not
    // set, while "0" stays a real count of 0.
    return ok && n >= 0 ? static_cast<uint32_t>(n) : static_cast<uint32_t>(NICHT_GESETZT);
}

// Reads a power or energy value. A rejected or unparsable text gives 99999999.0 and not 0, so that
// a typed 0 remains distinguishable from no number.
double lies_zahl(bool avalid, const CLineEdit* edit)
{
    if (!avalid) return 99999999.0;
    bool ok = false;
    const double wert = edit->gib_text().toDouble(&ok);
    return ok ? wert : 99999999.0;
}

}  // namespace

// ---- adapter ----

CUnterbrechungItemOE::CUnterbrechungItemOE(CUnterbrOEItem* zeile, CVersorgungsstufen* stufe)
    : CUnterbrechungItem(stufe), fzeile(zeile)
{
}

// The adapter keeps no state of the row itself and forwards without a null check, so the row must
// exist as long as the adapter is used.
QWidget* CUnterbrechungItemOE::gib_widget() { return fzeile; }
void CUnterbrechungItemOE::setze_nummer(int nummer) { fzeile->setze_nummer(nummer); }
void CUnterbrechungItemOE::setze_editierbar(bool editierbar) { fzeile->aktiviere(editierbar); }
void CUnterbrechungItemOE::lese_werte_neu() { fzeile->lese_werte_neu(); }

// ---- row ----

CUnterbrOEItem::CUnterbrOEItem(QWidget* eltern, const CQString& name) : CWidget(eltern, name, Qt::WindowFlags())
{
    // Has to come first: everything below works on the widgets that this call creates.
    form.setupUi(this);
    // Keeps slots that test this flag from treating changes made during construction as user
    // input.
    faktualisierung = true;
    form.fdeleteButton->setIcon(QIcon(gib_pixmap_minicross()));

    // Counts are whole numbers from 0 up to INT_MAX, the same range lies_anzahl() can parse. The
    // row is the validators' parent and frees them.
    form.funtrNKlineEdit->setze_validator(new QIntValidator(0, INT_MAX, this));
    form.funtrStatlineEdit->setze_validator(new QIntValidator(0, INT_MAX, this));
    for (CLineEdit* e : {form.funtrSrMWLineEdit, form.funtrEnergieLineEdit}) {
        e->setze_validator(new CDoubleValidator(this));
        // The number stays in C format; a typed comma is read as well.
        e->setze_dezimalpunkt_lassen(true);
    }

    for (CDatumLineEdit2* d : {form.fbeginDatumEdit2, form.fendeDatumEdit2}) {
        d->setze_pflicht(true);
        d->setze_pflichtfarbe(pflichtfarbe());
    }
    form.funtrSrMWLineEdit->setze_fehlerfarbe(pflichtfarbe());
    form.funtrSrMWLineEdit->setze_pflicht(true);
    form.funtrEnergieLineEdit->setze_pflicht(false);
    form.funtrStatlineEdit->setze_pflicht(true);
    form.funtrStatlineEdit->setze_fehlerfarbe(pflichtfarbe());
    for (CLineEdit* e : {form.fstatlineEdit, form.fstkennungEdit, form.fsttextEdit})
        e->setze_normalfarbe(nicht_vdn_farbe());
    // The duration is derived from begin and end at each refresh, so it is display only.
    form.fvudauer_anz->setze_aktiv(false);

    const auto edits = form.aufteilung_edits();
    // Entry i is connected to field i of aufteilung_edits(), so both lists must keep the same
    // order. Each slot passes on a fixed field; a swapped entry would report the wrong field as
    // the edited one.
    void (CUnterbrOEItem::*const schlitze[])(const QString&) = {
        &CUnterbrOEItem::rt_r_s_slot, &CUnterbrOEItem::rt_r_i_slot, &CUnterbrOEItem::rt_r_l_slot,
        &CUnterbrOEItem::rt_k_e_slot, &CUnterbrOEItem::rt_k_h_slot, &CUnterbrOEItem::rt_k_g_slot,
        &CUnterbrOEItem::rt_k_l_slot, &CUnterbrOEItem::rt_k_s_slot};
    for (size_t i = 0; i < edits.size(); ++i) {
        connect(edits[i], &QLineEdit::textChanged, this, schlitze[i]);
        edits[i]->setze_validator(new QIntValidator(0, INT_MAX, this));
    }

    // The label of the operators becomes a button that opens the selection.
    const QString nbtext = form.fNBNrLabel->text();
    // The label is taken out of grid cell 0,0 so that the button can occupy the same place; its
    // text is read beforehand and reused.
    form.fNBNrLabel->hide();
    form.betnb_layout->removeWidget(form.fNBNrLabel);
    fnbbutton = new CComboButton(this, CQString("nbbutton"), 0, this);
    fnbbutton->setObjectName(QStringLiteral("nbbutton"));
    fnbbutton->setze_text(nbtext);
    fnbbutton->setToolTip(tr_oe("Zum Entfernen eines Eintrags Menü aufschalten (mit rechter Maustaste klicken)"));
    fnbbutton->show();
    form.betnb_layout->addWidget(fnbbutton, 0, 0, 1, 1);
    form.fNetzbetreiber->setText(QString());

    // Depends on the customer version and makes its own connections, which is why it may run only
    // once per row.
    richte_stationszeile_ein();

    connect(fnbbutton, &CComboButton::rightButtonPressed, this, &CUnterbrOEItem::rm_NBbuttonSlot);
    connect(form.fdeleteButton, &QPushButton::clicked, this, &CUnterbrOEItem::entferne_item_slot);
    connect(form.funtrStatlineEdit, &CLineEdit::text_changed_signal, this,
            &CUnterbrOEItem::anzausgefallenerStatinonen_geaendert_slot);
    connect(form.funtrNKlineEdit, &CLineEdit::text_changed_signal, this,
            &CUnterbrOEItem::anzausgefallenerKunden_geaendert_slot);
    connect(form.funtrSrMWLineEdit, &CLineEdit::text_changed_signal, this,
            &CUnterbrOEItem::unterbrocheneSrMW_geaendert_slot);
    // textChanged also fires when the program sets the text, unlike textEdited. Code that fills
    // these fields therefore has to block signals or set faktualisierung.
    connect(form.fstkennungEdit, &QLineEdit::textChanged, this, &CUnterbrOEItem::stkennung_text_geandert);
    connect(form.fsttextEdit, &QLineEdit::textChanged, this, &CUnterbrOEItem::sttext_text_geandert);
    connect(form.fmsmstrafoCheck, &QCheckBox::toggled, this, &CUnterbrOEItem::msmstrafoChanged_slot);
    connect(form.funtrEnergieLineEdit, &CLineEdit::text_changed_signal, this,
            &CUnterbrOEItem::unterbrocheneEnergie_geaendert_slot);
    connect(form.fstatlineEdit, &QLineEdit::textChanged, this, &CUnterbrOEItem::station_text_geandert);
    connect(form.funtrNKEingCheck, &QCheckBox::toggled, this, &CUnterbrOEItem::untrNKEingChanged_slot);
    // Qt calls the receivers in the order of connection: the slot above stores the flag and
    // refreshes the row first, then the box switches the count field directly.
    connect(form.funtrNKEingCheck, &QCheckBox::toggled, form.funtrNKlineEdit, &QWidget::setDisabled);
    connect(form.fbeginDatumEdit2, &CDatumLineEdit2::date_changed_signal, this,
            &CUnterbrOEItem::begin_geaendert_slot);
    connect(form.fendeDatumEdit2, &CDatumLineEdit2::date_changed_signal, this, &CUnterbrOEItem::ende_geaendert_slot);
    connect(form.fvdnrelCheck, &QCheckBox::toggled, this, &CUnterbrOEItem::XUEVrelevantChanged_slot);
    faktualisierung = false;
}

CUnterbrOEItem::~CUnterbrOEItem() = default;

// In these customer versions a changed station text also reruns the plausibility check of the
// whole fault.
bool CUnterbrOEItem::ist_kundenpruefung_aktiv()
{
    const unsigned kv = kundenversion();
    return kv == 1 || kv == 2 || kv == 20 || kv == 24;
}

// Needs a bound stage, the caller's permission and a fault that is not write-protected. A stage
// without a fault can still be edited. The writing slots ask this first, so disabled widgets are
// not the only barrier.
bool CUnterbrOEItem::ist_editierbar() const
{
    return fversorgungsstufe && feditierbar && !(fstoerung && fstoerung->ist_schreibgeschuetzt());
}

bool CUnterbrOEItem::ist_mittelspannung() const { return fstoerung && fstoerung->ist_mittelspannung(); }

bool CUnterbrOEItem::ist_hoechstspannung() const
{
    const auto netz = fstoerung ? fstoerung->gib_netz() : nullptr;
    return netz && netz->ist_hoechstspannung();
}

// Without a fault the year is 0, which counts as before 2015 in the check for mandatory split
// fields.
unsigned CUnterbrOEItem::gib_jahr() const { return fstoerung ? fstoerung->gib_jahr() : 0; }

// Runs the check on the whole fault, not just on this stage. The messages are collected in a local
// string and not shown here.
void CUnterbrOEItem::pruefe_stoerung()
{
    if (!fstoerung) return;
    CQString meldungen;
    fstoerung->pruefe_plausibilitaet(meldungen, false);
}

// Callers may ask for an enabled field without testing the row: a read-only row turns the request
// into a disabled field.
void CUnterbrOEItem::aktiviere_feld(QWidget* feld, bool an) { feld->setEnabled(an && ist_editierbar()); }

// ---- binding and refresh ----

void CUnterbrOEItem::setze_unterbrechung(CVersorgungsstufen* aversorgungsstufen, bool aleistungsbezogen,
                                         bool akundengeau, bool aneu, QWidget* astoeerf)
{
    (void)aleistungsbezogen;
    (void)akundengeau;
    (void)astoeerf;
    // Leaves before anything is bound, so the refresh and the writing slots keep returning early.
    if (!aversorgungsstufen) return;
    faktualisierung = true;
    fversorgungsstufe = aversorgungsstufen;
    // The adapter needs the stage and so is created here, not in the constructor. The factory at
    // the end of the file returns it to the list.
    fitem = new CUnterbrechungItemOE(this, aversorgungsstufen);
    fneu = aneu;
    fstoerung = aversorgungsstufen->gib_stoerung();

    // Hidden by default; shown again further down only for customer version 24 and when the
    // fault's check of the occasion category succeeds.
    form.schaltauftragLabel->hide();
    form.fschaltauftragcomboBox->hide();
    if (fstoerung && fstoerung->ist_niederspannung()) {
        form.funtrNKEingCheck->hide();
        form.funtrSrMWLineEdit->hide();
        form.funtrStatlineEdit->hide();
    }
    if (!ist_mittelspannung()) form.fmsmstrafoCheck->hide();
    if (ist_hoechstspannung()) zeige_aufteilung(false);
    faktualisierung = false;

    // The fields get the fault's year before the refresh below fills in the dates.
    const CQString jahr(QString::number(gib_jahr()));
    form.fbeginDatumEdit2->setze_jahr_text(jahr);
    form.fbeginDatumEdit2->setze_jahrpruefung(true, false);
    form.fendeDatumEdit2->setze_jahr_text(jahr);
    // From 2015 on the split of the network users is mandatory: a fault of 2014 leaves the eight
    // fields optional, one of 2015 marks them in the mandatory colour.
    if (gib_jahr() > 2014) {
        for (CLineEdit* e : form.aufteilung_edits()) {
            e->setze_pflicht(true);
            e->setze_fehlerfarbe(pflichtfarbe());
        }
    }
    // The order numbers are loaded before the refresh, because the refresh sets the stored number
    // as the text of this box.
    if (kundenversion() == 24 && fstoerung && fstoerung->pruefe_anlass_kategorie()) {
        form.schaltauftragLabel->show();
        form.fschaltauftragcomboBox->show();
        lade_schaltauftraege();
    }
    // With false the stage is only shown: neither an end before the begin nor the count of a
    // transformer stage is corrected while loading.
    aktualisiere(false);
    // Needed in addition, since the refresh shows or hides the split fields but does not fill
    // them.
    lese_aufteilung();
    // A write-protected fault's row is read-only from the start.
    aktiviere(!(fstoerung && fstoerung->ist_schreibgeschuetzt()));
}

// A plain switch without counting: one call with false releases the signals even if an outer call
// had blocked them. Nested use must keep that in mind.
void CUnterbrOEItem::blockiere(bool an)
{
    // Blocks the row's own signals too. A wert_geandert_signal() emitted during a refresh reaches
    // no listener, so the slots emit it after the refresh has returned.
    blockSignals(an);
    form.fbeginDatumEdit2->blockiere_signale(an);
    form.fendeDatumEdit2->blockiere_signale(an);
    for (QWidget* w : std::initializer_list<QWidget*>{
             form.fschaltauftragcomboBox, form.funtrStatlineEdit, form.funtrNKlineEdit, form.funtrSrMWLineEdit,
             form.fstkennungEdit, form.fsttextEdit, form.fmsmstrafoCheck, form.funtrEnergieLineEdit,
             form.fstatlineEdit, form.funtrNKEingCheck, form.fvdnrelCheck})
        w->blockSignals(an);
    for (CLineEdit* e : form.aufteilung_edits()) e->blockSignals(an);
}

void CUnterbrOEItem::lese_werte_neu() { aktualisiere(false); }

// Transfers the stage into the fields. With nach_eingabe set it may also write: it can take over
// the displayed end and set the count of a transformer stage to 0. Split fields keep their
// numbers; lese_aufteilung() reads those.
void CUnterbrOEItem::aktualisiere(bool nach_eingabe)
{
    CVersorgungsstufen* v = fversorgungsstufe;
    if (!v) return;
    // Both flags are restored at the end instead of cleared, so a refresh started while one of
    // them is set does not end the outer state.
    const bool war_aktualisierung = faktualisierung;
    const bool war_nach_eingabe = fnach_eingabe;
    faktualisierung = true;
    fnach_eingabe = nach_eingabe;
    blockiere(true);

    // An end before the begin is replaced only after the user's own edit
    // of a writable stage, never by loading it.
    if (nach_eingabe && ist_editierbar() && v->gib_ende_direkt() < v->gib_beginn_direkt() && ist_auto_vu_ende()) {
        // With a stored begin of 12:00 and end of 10:00, a field showing 13:00 is taken over. A
        // field showing 11:00 or an invalid date leaves the stored end as it is.
        const CZeitVDN ende(form.fendeDatumEdit2->gib_qdatetime());
        if (!ende.ist_ungueltig() && ende > v->gib_beginn_direkt()) uebernimm_ende();
    }

    // The begin's lower bound is the fault's begin; a stored stage that
    // begins earlier still shows its own begin.
    const bool ohne_bezug =
        !fstoerung || fstoerung->ist_erfassungsmodus_passend() || kundenversion() == 24;
    // If the fault begins at 10:00 and the stage at 9:30, the bound becomes 9:30; a stage
    // beginning at 10:15 keeps 10:00. An invalid bound is passed on unchanged.
    CZeitVDN bezug = ohne_bezug ? CZeitVDN() : fstoerung->gib_ta();
    if (!bezug.ist_ungueltig() && !v->gib_beginn_direkt().ist_ungueltig() && v->gib_beginn_direkt() < bezug)
        bezug = v->gib_beginn_direkt();
    form.fbeginDatumEdit2->setze_wert(v->gib_beginn_direkt(), bezug, true);
    form.fendeDatumEdit2->setze_wert(v->gib_ende_direkt(), v->gib_beginn_direkt(), false);
    form.fstatlineEdit->hide();
    zeige_stationszeile();
    form.fvudauer_anz->setze_stunden(dauer_stunden(*v));
    if (ist_mittelspannung()) form.fmsmstrafoCheck->setChecked(v->ist_vutyp_ms_hs());
    form.fvdnrelCheck->setChecked(v->ist_vdnrelevant());
    form.funtrEnergieLineEdit->setze_text(CQString(unterbrechung_oe::wert_text(v->gib_energie())));
    // Medium voltage shows apparent power, other levels active power.
    // unterbrocheneSrMW_geaendert_slot() chooses by the same test; both must agree, or a typed
    // value would land in the quantity that is not shown.
    const double leistung =
        ist_mittelspannung() ? v->gib_unterbr_scheinleistung() : v->gib_unterbr_wirkleistung_direkt();
    form.funtrSrMWLineEdit->setze_text(CQString(unterbrechung_oe::wert_text(leistung)));
    form.funtrStatlineEdit->setze_text(CQString(anzahl_text(v->gib_anz_unterbr_stationen_direkt())));

    form.funtrNKlineEdit->setze_pflicht(true);
    form.funtrNKlineEdit->setze_fehlerfarbe(pflichtfarbe());
    // A calculated count locks the field and ticks the box. Otherwise the box is hidden, so
    // unticking it also removes it from the row.
    if (v->ist_anz_unterbr_kunden_berechnet()) {
        form.funtrNKlineEdit->setEnabled(false);
        form.funtrNKEingCheck->setChecked(true);
    } else {
        aktiviere_feld(form.funtrNKlineEdit, true);
        form.funtrNKEingCheck->hide();
    }
    // Comes before the count is displayed, because it may set the stored count to 0; the next line
    // then already shows the new value.
    pruefe_kundenfeld(nach_eingabe);
    form.funtrNKlineEdit->setze_text(CQString(anzahl_text(v->gib_anz_unterbr_kunden_geregelt())));

    for (CLineEdit* e : {form.fstatlineEdit, form.fstkennungEdit, form.fsttextEdit})
        e->faerbe_hintergrund(nicht_vdn_farbe());

    // A transformer stage has neither a split of network users nor affected operators, so both
    // groups disappear. At extra-high voltage only the split stays hidden.
    if (v->ist_vutyp_ms_hs()) {
        zeige_aufteilung(false);
        fnbbutton->hide();
        form.fNetzbetreiber->hide();
    } else {
        zeige_aufteilung(!ist_hoechstspannung());
        fnbbutton->show();
        form.fNetzbetreiber->show();
        // The stage holds the operators' numbers; the names shown are looked up from them at each
        // refresh.
        form.fNetzbetreiber->setText(gib_netzbetreiber_anzeige(
            v->gib_betroffene_nb(), [](const QString& nr) { return QString(gib_vdnmisc_text(CQString(nr), false)); }));
    }

    blockiere(false);
    fnach_eingabe = war_nach_eingabe;
    faktualisierung = war_aktualisierung;
}

void CUnterbrOEItem::aktiviere(bool an)
{
    feditierbar = an;
    // A write-protected fault stays read-only whatever the caller asks.
    an = ist_editierbar();
    // Switches the inputs as a whole first; the lines below then take back the exceptions. In the
    // reverse order this call would enable the duration and other locked fields again.
    setze_eingaben_aktiv(this, an);
    form.fvudauer_anz->setEnabled(false);
    const unsigned kv = kundenversion();
    // In these versions the station comes from the selection dialog, so both texts stay locked
    // even in an editable row.
    if (kv == 16 || kv == 22) {
        for (CLineEdit* e : {form.fstkennungEdit, form.fsttextEdit}) {
            e->setze_sperre_aktiv(false);
            e->setze_aktiv(false);
        }
    }
    // A true value here implies a bound stage, because ist_editierbar() requires one; the stage
    // can be used without another check.
    if (an) {
        if (!ist_netzbenutzererfassung_direkt())
            form.funtrNKlineEdit->setEnabled(!fversorgungsstufe->ist_anz_unterbr_kunden_berechnet());
        else if (fversorgungsstufe->ist_anz_unterbr_kunden_berechnet())
            form.funtrNKlineEdit->setEnabled(false);
        // Operators are changed through the button's dialog and its menu, never by typing into
        // this field.
        form.fNetzbetreiber->setEnabled(false);
        // Decides the count field once more by split, year and transformer type, except at
        // extra-high voltage, where the state set above remains.
        pruefe_kundenfeld();
    }
    fnbbutton->setEnabled(an);
}

void CUnterbrOEItem::setze_nummer(int n) { form.fnrtextLabel->setText(QString::number(n)); }

// Stores the displayed end and drops the outage minutes, which belonged to the old end. When
// called from a refresh its signal is blocked, and the slot that started the refresh informs the
// listeners.
void CUnterbrOEItem::uebernimm_ende()
{
    if (!ist_editierbar()) return;
    fversorgungsstufe->setze_ende(CZeitVDN(form.fendeDatumEdit2->gib_qdatetime()), false);
    fversorgungsstufe->loesche_ausfallminuten();
    emit wert_geandert_signal();
}

void CUnterbrOEItem::disable_all() {}

// ---- value slots ----

void CUnterbrOEItem::entferne_item_slot()
{
    // The row only asks for its removal. A receiver must not delete it immediately, since the
    // second signal is still sent from this object; deleteLater() is suitable.
    if (!ist_editierbar()) return;
    emit entferne_item_signal(fitem);
    emit wert_geandert_signal();
}

// An invalid begin leaves the stage untouched, but the listeners are still told that something in
// the row has changed.
void CUnterbrOEItem::begin_geaendert_slot(bool avalid)
{
    if (!ist_editierbar()) return;
    CVersorgungsstufen* v = fversorgungsstufe;
    const CZeitVDN beginn(form.fbeginDatumEdit2->gib_qdatetime());
    if (avalid) {
        if (ist_auto_vu_ende()) {
            v->setze_beginn(beginn, true, true);
            // The end field must show the stage's end before the refresh, which may read that
            // field when the end lies before the begin. Blocking keeps this from running
            // ende_geaendert_slot().
            form.fendeDatumEdit2->blockiere_signale(true);
            form.fendeDatumEdit2->setze_wert(v->gib_ende_direkt(), v->gib_beginn_direkt(), false);
            form.fendeDatumEdit2->blockiere_signale(false);
        } else {
            v->setze_beginn(beginn, false, false);
        }
        // The old minutes are discarded before new ones are calculated from the changed begin.
        v->loesche_ausfallminuten();
        v->berechne_rt_minuten();
        aktualisiere(true);
    }
    emit wert_geandert_signal();
}

// Unlike the begin, the end is stored whatever avalid says: the current content of the field
// replaces the stored end.
void CUnterbrOEItem::ende_geaendert_slot(bool avalid)
{
    (void)avalid;
    if (!ist_editierbar()) return;
    CVersorgungsstufen* v = fversorgungsstufe;
    v->setze_ende(CZeitVDN(form.fendeDatumEdit2->gib_qdatetime()), false);
    v->loesche_ausfallminuten();
    v->berechne_rt_minuten();
    aktualisiere(true);
    emit wert_geandert_signal();
}

void CUnterbrOEItem::unterbrocheneSrMW_geaendert_slot(bool avalid)
{
    if (!ist_editierbar()) return;
    const double wert = lies_zahl(avalid, form.funtrSrMWLineEdit);
    // Must pick the same quantity as the refresh, which displays the value again right after this.
    if (ist_mittelspannung())
        fversorgungsstufe->setze_unterbr_scheinleistung(wert, false);
    else
        fversorgungsstufe->setze_unterbr_wirkleistung(wert, false);
    fversorgungsstufe->loesche_ausfallminuten();
    aktualisiere(true);
    emit wert_geandert_signal();
}

void CUnterbrOEItem::anzausgefallenerStatinonen_geaendert_slot(bool avalid)
{
    if (!ist_editierbar()) return;
    // A rejected or empty text is stored as not set, so clearing the field removes the number
    // instead of leaving the old one.
    fversorgungsstufe->setze_anz_unterbr_stationen(lies_anzahl(avalid, form.funtrStatlineEdit), false);
    aktualisiere(true);
    emit wert_geandert_signal();
}

void CUnterbrOEItem::anzausgefallenerKunden_geaendert_slot(bool avalid)
{
    if (!ist_editierbar()) return;
    fversorgungsstufe->setze_anz_unterbr_kunden(lies_anzahl(avalid, form.funtrNKlineEdit), false);
    aktualisiere(true);
    emit wert_geandert_signal();
}

// Ticking turns the stage into a transformer stage with 0 network users; unticking lets the split
// determine the count again.
void CUnterbrOEItem::msmstrafoChanged_slot(bool avalid)
{
    (void)avalid;
    if (!ist_editierbar()) return;
    CVersorgungsstufen* v = fversorgungsstufe;
    const bool an = form.fmsmstrafoCheck->isChecked();
    // The type is stored first, because the refresh and pruefe_kundenfeld() read it from the
    // stage. Type 1 is possible at medium voltage only.
    v->setze_vutyp(an && ist_mittelspannung() ? 1 : 0);
    if (an) {
        {
            // Without the blocker the new text would run anzausgefallenerKunden_geaendert_slot()
            // and start a second refresh and signal.
            const QSignalBlocker sperre(form.funtrNKlineEdit);
            form.funtrNKlineEdit->setze_text(CQString("0"));
        }
        v->setze_anz_unterbr_kunden(0, false);
        form.funtrNKlineEdit->setEnabled(false);
        v->berechne_rt_minuten();
        aktualisiere(true);
        emit wert_geandert_signal();
        return;
    }
    // The type is already 0 here, so the count field can open again if split and year allow
    // typing.
    pruefe_kundenfeld(true);
    // The split decides the count; without a stored split the row still
    // shows the new type and tells the list.
    if (!aufteilung_geaendert(nullptr, QString())) {
        aktualisiere(true);
        emit wert_geandert_signal();
    }
}

void CUnterbrOEItem::unterbrocheneEnergie_geaendert_slot(bool avalid)
{
    if (!ist_editierbar()) return;
    fversorgungsstufe->setze_energie(lies_zahl(avalid, form.funtrEnergieLineEdit));
    aktualisiere(true);
    emit wert_geandert_signal();
}

void CUnterbrOEItem::untrNKEingChanged_slot(bool avalid)
{
    if (!ist_editierbar()) return;
    // Only the flag is stored here; the refresh then locks or opens the count field accordingly.
    fversorgungsstufe->setze_anz_unterbr_kunden_berechnet(avalid && form.funtrNKEingCheck->isChecked());
    aktualisiere(true);
    emit wert_geandert_signal();
}

void CUnterbrOEItem::XUEVrelevantChanged_slot(bool avalid)
{
    // The flag test keeps a box set by the program from being written back as if the user had
    // clicked it.
    if (faktualisierung || !ist_editierbar()) return;
    fversorgungsstufe->setze_vdnrelevant(avalid && form.fvdnrelCheck->isChecked());
    aktualisiere(true);
    pruefe_stoerung();
    emit wert_geandert_signal();
}

// ---- split of the affected network users ----

void CUnterbrOEItem::rt_r_s_slot(const QString& text) { aufteilung_geaendert(form.frt_r_slineEdit, text); }
void CUnterbrOEItem::rt_r_i_slot(const QString& text) { aufteilung_geaendert(form.frt_r_ilineEdit, text); }
void CUnterbrOEItem::rt_r_l_slot(const QString& text) { aufteilung_geaendert(form.frt_r_llineEdit, text); }
void CUnterbrOEItem::rt_k_e_slot(const QString& text) { aufteilung_geaendert(form.frt_k_elineEdit, text); }
void CUnterbrOEItem::rt_k_h_slot(const QString& text) { aufteilung_geaendert(form.frt_k_hlineEdit, text); }
void CUnterbrOEItem::rt_k_g_slot(const QString& text) { aufteilung_geaendert(form.frt_k_glineEdit, text); }
void CUnterbrOEItem::rt_k_l_slot(const QString& text) { aufteilung_geaendert(form.frt_k_llineEdit, text); }
void CUnterbrOEItem::rt_k_s_slot(const QString& text) { aufteilung_geaendert(form.frt_k_slineEdit, text); }

// Recalculates the count from all split fields after one was edited. A null edit means that no
// field was the trigger. Returns true only if it has stored the count, refreshed and told the
// listeners; on false msmstrafoChanged_slot() does the last two itself.
bool CUnterbrOEItem::aufteilung_geaendert(CLineEdit* edit, const QString& text)
{
    // lese_aufteilung() sets this flag while filling the fields one by one; a calculation in
    // between would mix new and old numbers.
    if (fladeaufteilung || !ist_editierbar()) return false;
    const auto edits = form.aufteilung_edits();
    std::array<SAufteilungsfeld, ANZAHL_AUFTEILUNG> felder;
    int ausloeser = -1;
    // Collects the text and validity of all eight fields by index. ausloeser stays -1 when no
    // field matches, as with a null edit.
    for (int i = 0; i < ANZAHL_AUFTEILUNG; ++i) {
        felder[i].gueltig = edits[i]->ist_gueltig();
        felder[i].text = edits[i]->gib_text();
        if (edits[i] == edit) ausloeser = i;
    }
    const SAufteilung a = berechne_aufteilung(felder, ausloeser, text, gib_jahr());
    schreibe_aufteilung(*fversorgungsstufe, a);
    // The split is already stored at this point, but the count is not recalculated; only the state
    // of the count field is checked.
    if (a.nur_loeschen >= 0) {
        pruefe_kundenfeld(true);
        return false;
    }
    // Shows the zeros the calculation has added. Without the blocker each one would call this
    // method again before the count is stored.
    for (int i = 0; i < ANZAHL_AUFTEILUNG; ++i) {
        if (!a.null_ergaenzen[i]) continue;
        const QSignalBlocker sperre(edits[i]);
        edits[i]->setze_zahl(0);
    }
    // A count that cannot be determined must not leave the previous number standing in the field.
    if (a.netzbenutzer == static_cast<uint32_t>(NICHT_GESETZT)) {
        const QSignalBlocker sperre(form.funtrNKlineEdit);
        form.funtrNKlineEdit->setze_text(CQString());
    }
    fversorgungsstufe->setze_anz_unterbr_kunden(a.netzbenutzer, false);
    aktualisiere(true);
    emit wert_geandert_signal();
    return true;
}

// Enables or locks the count field and returns whether a count may be typed. Without a stage or at
// extra-high voltage it returns true and leaves the field alone. With schreiben it also corrects
// the count of a transformer stage.
bool CUnterbrOEItem::pruefe_kundenfeld(bool schreiben)
{
    if (!fversorgungsstufe || ist_hoechstspannung()) return true;
    CVersorgungsstufen* v = fversorgungsstufe;
    // A transformer stage has no network users to type: its count is 0.
    const bool eingebbar = ist_netzbenutzer_eingebbar(*v, gib_jahr()) && !v->ist_vutyp_ms_hs();
    // An estimated count is not typed either.
    if (eingebbar && !v->ist_anz_unterbr_kunden_berechnet())
        aktiviere_feld(form.funtrNKlineEdit, true);
    else
        form.funtrNKlineEdit->setEnabled(false);
    // Set after the user's edits only, never by loading the stage.
    if (schreiben && !eingebbar && ist_editierbar() && v->ist_vutyp_ms_hs() &&
        v->gib_anz_unterbr_kunden_geregelt() != 0) {
        // A transformer stage that still holds 120 network users gets 0 after a user's edit; when
        // merely loaded, it keeps the 120.
        v->setze_anz_unterbr_kunden(0, false);
        // During a refresh this is skipped: that refresh shows the new count itself, and a further
        // one from here would be nested inside it.
        if (!faktualisierung) {
            aktualisiere(true);
            emit wert_geandert_signal();
        }
    }
    return eingebbar;
}

// Fills the split fields from the stage. It ends by clearing faktualisierung rather than restoring
// it, so it must not be called from within a refresh.
void CUnterbrOEItem::lese_aufteilung()
{
    if (ist_hoechstspannung() || !fversorgungsstufe) return;
    faktualisierung = true;
    fladeaufteilung = true;
    blockSignals(true);
    const auto edits = form.aufteilung_edits();
    for (int i = 0; i < ANZAHL_AUFTEILUNG; ++i) {
        const QSignalBlocker sperre(edits[i]);
        // The field index is also the index of the customer class in the stage, so the order of
        // aufteilung_edits() determines which class a field shows.
        edits[i]->setze_zahl(fversorgungsstufe->gib_kundenklasse(i));
    }
    blockSignals(false);
    fladeaufteilung = false;
    faktualisierung = false;
}

void CUnterbrOEItem::zeige_aufteilung(bool zeigen)
{
    for (QWidget* w : form.aufteilung_widgets()) w->setVisible(zeigen);
}

// ---- affected network operators ----

void CUnterbrOEItem::button_betaetigt(int kennung)
{
    (void)kennung;
    if (!ist_editierbar()) return;
    const QString eigener = fstoerung ? QString(fstoerung->gib_schluessel().evunummer) : QString();
    // The offer is built from the stored operators, the fault's own number and the active names;
    // it supplies both the entries and the preselection.
    const SNetzbetreiberAngebot angebot =
        gib_netzbetreiber_angebot(fversorgungsstufe->gib_betroffene_nb(), eigener, CNetzBetreiberData::aktive_namen());

    CAuswahl_mitFilter dialog(this, CQString("Netzbetreiberauswahl"), true);
    dialog.setze_mehrfachauswahl(true);
    dialog.zeige_filter(true);
    dialog.zeige_spalte(1);
    dialog.setze_sortierspalte(1);
    dialog.setze_ueberschrift(CQString(tr_oe("Nummer")), 0, 100);
    dialog.setze_ueberschrift(CQString(tr_oe("Netzbetreibername")), 1, 400);
    dialog.setze_vorauswahl(angebot.vorauswahl);
    dialog.setze_daten(angebot.eintraege);
    dialog.exec();
    // The modal dialog runs its own event loop, so the row may have become read-only in the
    // meantime and is tested again.
    if (dialog.ist_abgebrochen() || !ist_editierbar()) return;
    // Only offered operators are taken (never the fault's own one).
    std::map<CQString, CQString> gewaehlt;
    for (const auto& [nummer, name] : dialog.gib_auswahl())
        if (angebot.eintraege.count(nummer)) gewaehlt[nummer] = name;
    // Confirming without a choice keeps the stored operators; they are removed through the
    // button's context menu.
    if (gewaehlt.empty()) return;
    // The field shows the names, while the stage receives the numbers, from which the next refresh
    // derives the names again.
    form.fNetzbetreiber->setText(verbinde_namen(gewaehlt));
    fversorgungsstufe->setze_betroffene_nb(CQString(verbinde_nummern(gewaehlt)));
}

void CUnterbrOEItem::rm_NBbuttonSlot(CComboButton* aobj)
{
    if (!aobj || !ist_editierbar()) return;
    // popup() returns at once, so the menu has to outlive this function. Menu and action are
    // therefore created on the heap with the button as parent.
    auto* menue = new CQMenu(aobj);
    auto* loeschen = new CAction(gib_icon_minicross(), tr_oe("Löschen"), aobj);
    const QString tipp = QCoreApplication::translate("QObject", "Lösche ausgewählte(n) Netzbetreiber");
    loeschen->setStatusTip(tipp);
    loeschen->setToolTip(tipp);
    menue->addAction(loeschen);
    connect(loeschen, &QAction::triggered, this, &CUnterbrOEItem::deletNBSlot);
    menue->popup(aobj->mapToGlobal(aobj->gib_kontextposition()));
}

void CUnterbrOEItem::deletNBSlot()
{
    // The action can be triggered some time after the menu was opened, hence a new test here.
    if (!ist_editierbar()) return;
    form.fNetzbetreiber->setText(QString());
    fversorgungsstufe->setze_betroffene_nb(CQString());
}

// ---- station line ----

void CUnterbrOEItem::richte_stationszeile_ein()
{
    // Sets up the station widgets once for the customer version. The cases must match those of
    // zeige_stationszeile(), which fills the same widgets at each refresh.
    switch (kundenversion()) {
    case 5:
        // Version 5 works with the station's name alone; its identifier is kept visible as the
        // tooltip of the name field.
        form.fstkennungEdit->hide();
        form.fsttextLabel->hide();
        form.fstkennungButton->setText(tr_oe("Stationsname"));
        form.fstkennungButton->setToolTip(tr_oe("Auswahl einer Station"));
        connect(form.fstkennungButton, &QPushButton::clicked, this, &CUnterbrOEItem::stat_auswahlSlot);
        break;
    case 16:
    case 22:
        form.fstkennungButton->setToolTip(tr_oe("Auswahl einer Station"));
        connect(form.fstkennungButton, &QPushButton::clicked, this, &CUnterbrOEItem::stat_auswahlSlot);
        for (CLineEdit* e : {form.fstkennungEdit, form.fsttextEdit}) {
            e->setze_sperre_aktiv(false);
            e->setze_aktiv(false);
        }
        break;
    case 24:
        connect(form.fschaltauftragcomboBox, QOverload<int>::of(&QComboBox::activated), this,
                &CUnterbrOEItem::schaltauftragSlot);
        // Here the button serves as a plain caption: it is flat and not connected to the station
        // selection.
        form.fstkennungButton->setText(tr_oe("Nummer"));
        form.fstkennungButton->setFlat(true);
        form.fsttextLabel->setText(tr_oe("Bezeichung"));
        break;
    case 25:
        form.fsttextLabel->setText(tr_oe("Bezeichung"));
        connect(form.fstkennungButton, &QPushButton::clicked, this, &CUnterbrOEItem::stat_auswahlSlot);
        break;
    default:
        // Other versions have no station line, so the refresh has no case for them either.
        for (QWidget* w : std::initializer_list<QWidget*>{form.fstkennungButton, form.fsttextLabel,
                                                          form.fstkennungEdit, form.fsttextEdit})
            w->hide();
        break;
    }
}

void CUnterbrOEItem::zeige_stationszeile()
{
    const CVersorgungsstufen* v = fversorgungsstufe;
    switch (kundenversion()) {
    case 5:
        form.fstkennungEdit->setze_text(v->gib_stkennung());
        form.fsttextEdit->setze_text(v->gib_sttext());
        form.fsttextEdit->setToolTip(v->gib_stkennung());
        break;
    case 16:
    case 22: {
        // Only the returned part of the identifier is displayed; the two other parts are not used
        // here. With SQL debugging on, the complete identifier appears as tooltip.
        CQString uw, abgang;
        form.fstkennungEdit->setze_text(CBolvnek_stationen::zerlege_stationskennung(v->gib_stkennung(), uw, abgang));
        if (gib_sql_debug() > 0) form.fstkennungEdit->setToolTip(v->gib_stkennung());
        form.fsttextEdit->setze_text(v->gib_sttext());
        for (CLineEdit* e : {form.fstkennungEdit, form.fsttextEdit}) {
            // Repeated at each refresh, so the two fields stay locked whatever was enabled since.
            e->setze_sperre_aktiv(false);
            e->setze_aktiv(false);
        }
        break;
    }
    case 24:
    case 25:
        form.fstkennungEdit->setze_text(v->gib_stkennung());
        form.fsttextEdit->setze_text(v->gib_sttext());
        if (kundenversion() == 24)
            form.fschaltauftragcomboBox->setze_aktuellen_text(CQString(schaltauftrag_text(v->gib_int1())));
        break;
    default: break;
    }
}

void CUnterbrOEItem::stkennung_text_geandert()
{
    // Texts set by a refresh must not be written back: in versions 16 and 22 the field holds just
    // a part of the identifier and would overwrite the complete one.
    if (faktualisierung || !ist_editierbar()) return;
    fversorgungsstufe->setze_stkennung(form.fstkennungEdit->gib_text());
    if (ist_kundenpruefung_aktiv()) pruefe_stoerung();
}

void CUnterbrOEItem::sttext_text_geandert()
{
    if (faktualisierung || !ist_editierbar()) return;
    fversorgungsstufe->setze_sttext(form.fsttextEdit->gib_text());
    // QLineEdit::setText() resets isModified(), so only typed text passes this test. A typed name
    // then replaces the identifier as well, and the tooltip with the old one is cleared.
    if (kundenversion() == 5 && !form.fsttextEdit->isReadOnly() && form.fsttextEdit->isModified()) {
        fversorgungsstufe->setze_stkennung(form.fsttextEdit->gib_text());
        form.fsttextEdit->setToolTip(QString());
    }
    if (ist_kundenpruefung_aktiv()) pruefe_stoerung();
}

void CUnterbrOEItem::station_text_geandert()
{
    // Version 5 is left out because there the identifier follows from the typed station name.
    if (faktualisierung || kundenversion() == 5 || !ist_editierbar()) return;
    fversorgungsstufe->setze_stkennung(form.fstatlineEdit->gib_text());
}

void CUnterbrOEItem::stat_auswahlSlot()
{
    if (!ist_editierbar()) return;
    // The selection is a registered service and may be absent; the user then gets a message
    // instead of a button without effect.
    const auto& generator = gib_unterbrechungsdienste().zeige_generator;
    if (!generator) {
        melde_warnung(this, gib_programmname(), CQString(tr_oe("Die Stationsauswahl ist nicht verfügbar.")));
        return;
    }
    // The service receives the stage itself. Only a positive result leads to a new reading of the
    // row; otherwise the display stays as it is.
    if (generator(this, fstoerung, fversorgungsstufe, nullptr, true, false) > 0) lese_werte_neu();
}

// ---- switching order (customer version 24) ----

void CUnterbrOEItem::lade_schaltauftraege()
{
    // Emptied first, so that loading again does not list the numbers twice.
    form.fschaltauftragcomboBox->clear();
    if (!fstoerung) return;
    for (const CQString& nummer : fstoerung->gib_auftragsnummern())
        form.fschaltauftragcomboBox->fuege_eintrag_ein(nummer);
}

void CUnterbrOEItem::schaltauftragSlot()
{
    // No test of faktualisierung is needed: QComboBox::activated comes from a choice of the user,
    // not from a refresh setting the text.
    if (!ist_editierbar()) return;
    fversorgungsstufe->setze_int1(
        static_cast<int32_t>(CQString(form.fschaltauftragcomboBox->currentText()).atoi()));
}

void registriere_unterbrechungszeile_oe()
{
    // Registers a factory, so the list can create rows for this mode without knowing the row
    // class.
    registriere_unterbrechungszeile(EUnterbrechungsmodus::OE,
                                    [](QWidget* eltern, CVersorgungsstufen* stufe, bool leistungsbezogen,
                                       bool kundengenau, bool neu, QWidget* form) -> CUnterbrechungItem* {
                                        // Tested before the widget is created, so that no empty
                                        // row is left behind in the parent.
                                        if (!stufe) return nullptr;
                                        auto* zeile = new CUnterbrOEItem(eltern, CQString("UnterbrechungOE"));
                                        zeile->setze_unterbrechung(stufe, leistungsbezogen, kundengenau, neu, form);
                                        return zeile->gib_item();
                                    });
}
