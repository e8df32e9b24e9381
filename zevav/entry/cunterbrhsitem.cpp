/*
 * Shows one supply stage as an editable row and writes accepted input straight into that stage. An
 * input slot first asks darf_schreiben, then stores the value and, depending on the field, rereads
 * the whole row, reports the change to the list mode, or does neither. Rereading runs with signals
 * blocked and fladend set, so that values put into the fields do not come back as edits. The
 * customer version decides which fields are visible and which stage value lies behind them, and
 * reading and writing must use the same assignment. setze_unterbrechung has to run before the row
 * shows or accepts anything.
 */
#include "zevav/entry/cunterbrhsitem.h"

#include "evaluations/causwahltabelle.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/master/lookups/murvask_fe_ms.h"
#include "zevav/entry/unterbrechung_zeilenhilfen.h"
#include "zevav/entry/unterbrechung_zeilenwerte.h"
#include "zevav/master/imports/vadro_stationen.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vutyptexte.h"

#include "users/verwaltung/benannte_bilder.h"

#include "foundation/core/cfehler.h"
#include "foundation/einstellungen/einstellungsoptionen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"
#include "foundation/widgets/guihilfen.h"

#include <QCheckBox>
#include <QDebug>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

using vu_zeile::einstellung_anzeige;
using vu_zeile::nicht_fnn;
using vu_zeile::setze_text;
using vu_zeile::NGD;

// initialisiere, lese_werte_neu and the two text slots stkennung_text_geandert and
// sttext_text_geandert each switch on this number. A new version has to be considered in all of
// them, or a field is shown from one value and stored in another.
unsigned kv() { return gib_ovmisc_kundenversion(); }

QColor farbe_nicht_fnn() { return gib_sv_farbe_nichtvdn().gib_qcolor(); }

void zeige(std::initializer_list<QWidget*> widgets, bool an)
{
    for (QWidget* w : widgets) w->setVisible(an);
}

}  // namespace

// Lets the list mode handle the row as a CUnterbrechungItem: the calls below are passed on to the
// widget.
CUnterbrechungItemHS::CUnterbrechungItemHS(CUnterbrHSItem* zeile, CVersorgungsstufen* stufe)
    : CUnterbrechungItem(stufe), fzeile(zeile)
{
}

QWidget* CUnterbrechungItemHS::gib_widget() { return fzeile; }
void CUnterbrechungItemHS::setze_nummer(int nummer) { fzeile->setze_nummer(nummer); }
// Only a request: aktiviere still refuses it when the fault is read-only.
void CUnterbrechungItemHS::setze_editierbar(bool editierbar) { fzeile->aktiviere(editierbar); }
void CUnterbrechungItemHS::lese_werte_neu() { fzeile->lese_werte_neu(); }

CUnterbrHSItem::CUnterbrHSItem(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags)
{
    // Creates the fields that initialisiere then configures, so the order is fixed.
    form.setupUi(this);
    initialisiere();
}

CUnterbrHSItem::~CUnterbrHSItem() = default;

// One-time setup that does not depend on a stage: validators, colours, the fields of the customer
// version and finally the connections.
void CUnterbrHSItem::initialisiere()
{
    // The row is the parent of the validators and deletes them with itself.
    form.fspgEdit->setValidator(new QDoubleValidator(this));
    fversorgungsstufe = nullptr;
    fitem = nullptr;
    fneu = false;
    form.fdeleteButton->setIcon(QIcon(gib_pixmap_minicross()));
    form.funtrWirklineEdit->setze_validator(new CDoubleValidator(this));
    form.flastvorStoerungE->setze_validator(new CDoubleValidator(this));
    // The validator reads numbers with a point: the point stays as typed.
    for (CLineEdit* edit : {form.funtrWirklineEdit, form.flastvorStoerungE, form.finstsrEdit})
        edit->setze_dezimalpunkt_lassen(true);

    const QColor pflicht = gib_sv_farbe_pflichteintrag().gib_qcolor();
    for (CDatumLineEdit2* edit : {form.fbeginDatumEdit2, form.fendeDatumEdit2}) {
        edit->setze_pflicht(true);
        edit->setze_pflichtfarbe(pflicht);
    }
    for (CLineEdit* edit : {form.funtrWirklineEdit, form.flastvorStoerungE}) {
        // The colour for mandatory input also serves as the error colour, so an invalid power or
        // load looks like a missing one.
        edit->setze_fehlerfarbe(pflicht);
        edit->setze_pflicht(true);
    }

    // Hidden for every version first; version 1 shows the same group again below.
    zeige({form.Ltrname, form.ftrnameEdit, form.Ltrtyp, form.ftrafotypcomboBox, form.Linstsr, form.finstsrEdit,
           form.LMW, form.finstSchein},
          false);
    const auto tr = [](const char* text) { return CUnterbrHSItem::tr(text); };
    switch (kv()) {
    case 2:
        zeige({form.fstatlineEdit, form.fstkennunglineEdit, form.fsttextLabel, form.spgtextLabel, form.fspgEdit}, false);
        // Version 2 uses the box in place of the line edit and allows free text as well as the
        // listed names.
        form.fstkennungBox->setEditable(true);
        nicht_fnn(form.fstkennungBox);
        nicht_fnn(form.fsttextEdit);
        // Typed text raises no activated signal, so the editable box needs this connection besides
        // the one to cuwswSlot.
        connect(form.fstkennungBox, &QComboBox::currentTextChanged, this, &CUnterbrHSItem::cuwswTextSlot);
        break;
    case 28:
        zeige({form.fstatlineEdit, form.fstkennungBox, form.fsttextButton, form.spgtextLabel, form.fspgEdit}, false);
        // For this version the two fields swap their stage values: fstkennunglineEdit stands for
        // sttext and fsttextEdit for stkennung. lese_werte_neu and the text slots follow the same
        // swap.
        form.fstkennungLabel->setText(tr("TP"));
        form.fsttextLabel->setText(tr("Station"));
        nicht_fnn(form.fstkennunglineEdit);
        nicht_fnn(form.fsttextEdit);
        break;
    case 1:
        // The group hidden above belongs to this version, which also keeps fspgEdit visible.
        zeige({form.Ltrname, form.ftrnameEdit, form.Ltrtyp, form.ftrafotypcomboBox, form.Linstsr, form.finstsrEdit,
               form.LMW, form.finstSchein},
              true);
        zeige({form.fstatlineEdit, form.fstkennungBox, form.fsttextButton, form.fvudauer_anz}, false);
        form.fstkennungLabel->setText(tr("UW/SH"));
        nicht_fnn(form.fstkennunglineEdit);
        nicht_fnn(form.fsttextEdit);
        nicht_fnn(form.fspgEdit);
        break;
    case 41:
        // The single field fstatlineEdit replaces the pair of fields used by the other versions.
        zeige({form.fstkennungLabel, form.fstkennungBox, form.fstkennunglineEdit, form.fsttextLabel,
               form.fsttextButton, form.fsttextEdit, form.spgtextLabel, form.fspgEdit, form.fvudauer_anz},
              false);
        form.fstatlineEdit->setze_farbe(farbe_nicht_fnn());
        form.fstatlineEdit->setze_normalfarbe(farbe_nicht_fnn());
        break;
    default:
        zeige({form.fstatlineEdit, form.fstkennungBox, form.fsttextButton, form.fvudauer_anz, form.spgtextLabel,
               form.fspgEdit},
              false);
        // The titles come from the settings, so an installation can name the two fields itself.
        form.fstkennungLabel->setText(einstellung_anzeige("/Orvesta/Zevav/VU/statid_hs"));
        form.fsttextLabel->setText(einstellung_anzeige("/Orvesta/Zevav/VU/statnam_hs"));
        nicht_fnn(form.fstkennunglineEdit);
        nicht_fnn(form.fsttextEdit);
        break;
    }
    // CUnterbrechungModusHS::setze_stoerung hides the column title for the same version; both have
    // to change together.
    if (kv() == 23) form.fvdnrelCheck->hide();

    // Filled by lade_trafomenue and attached to the button only when the list is short enough.
    ftrafomenue = new QMenu(this);
    // Until setze_unterbrechung has set a stage, darf_schreiben turns these slots away, so
    // connecting them here has no effect on data.
    connect(form.funtrWirklineEdit, &CLineEdit::text_changed_signal, this,
            &CUnterbrHSItem::uwirkleistung_geaendert_slot);
    connect(form.flastvorStoerungE, &CLineEdit::text_changed_signal, this, &CUnterbrHSItem::werkslast_geaendert_slot);
    // The validity flag is dropped, because a station text is stored whatever it contains.
    connect(form.fstatlineEdit, &CLineEdit::text_changed_signal, this, [this](bool) { station_text_geandert(); });
    connect(form.fsttextEdit, &QLineEdit::textChanged, this, &CUnterbrHSItem::sttext_text_geandert);
    connect(form.fbeginDatumEdit2, &CDatumLineEdit2::date_changed_signal, this, &CUnterbrHSItem::begin_geaendert_slot);
    connect(form.fendeDatumEdit2, &CDatumLineEdit2::date_changed_signal, this, &CUnterbrHSItem::ende_geaendert_slot);
    connect(form.fsttextButton, &QPushButton::clicked, this, &CUnterbrHSItem::fsttextButtonSlot);
    // activated is raised by a user's choice and not by a change made in code, so filling the box
    // does not reach the slot.
    connect(form.fstkennungBox, QOverload<int>::of(&QComboBox::activated), this, &CUnterbrHSItem::cuwswSlot);
    connect(form.fVUartcomboBox, QOverload<int>::of(&QComboBox::activated), this, [this](int) { VUartSlot(); });
    connect(form.fvdnrelCheck, &QCheckBox::toggled, this, &CUnterbrHSItem::VDNrelevantChanged_slot);
    connect(form.fstkennunglineEdit, &QLineEdit::textChanged, this, &CUnterbrHSItem::stkennung_text_geandert);
    connect(form.fspgEdit, &QLineEdit::textChanged, this, &CUnterbrHSItem::spg_text_geaendert);
    connect(form.ftrnameEdit, &QLineEdit::textChanged, this, &CUnterbrHSItem::trname_text_geaendert);
    connect(form.ftrafotypcomboBox, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { trafotypSlot(); });
    connect(form.finstsrEdit, &QLineEdit::textChanged, this, &CUnterbrHSItem::instsr_text_geaendert);
    connect(form.fdeleteButton, &QPushButton::clicked, this, &CUnterbrHSItem::entferne_item_slot);
}

// Binds the row to its stage. The item must exist before the type box is loaded, and the fields
// are read before values are locked and the row is enabled.
void CUnterbrHSItem::setze_unterbrechung(CVersorgungsstufen* aversorgungsstufen, bool aneu, QWidget* astoeerf)
{
    if (!aversorgungsstufen)
        throw CFehler(E_PROGRAMMIERFEHLER, "CUnterbrHSItem::setze_unterbrechung: keine Versorgungsstufe");
    fversorgungsstufe = aversorgungsstufen;
    // Handed out through gib_item to the list mode, which deletes it. Each call makes a new item,
    // so a row is given its stage once.
    fitem = new CUnterbrechungItemHS(this, fversorgungsstufe);
    fneu = aneu;
    ferfassung = astoeerf;
    CStoerung* st = fversorgungsstufe->gib_stoerung();

    // Before 2006 the stage type is chosen only in an industrial network; a
    // fault without a network record shows it.
    bool typ_zeigen = true;
    // In 2005 a network value of 1.0 shows the box and any other value hides it; from 2006 on the
    // network is not asked.
    if (st && st->gib_jahr() < 2006) {
        const std::shared_ptr<CGGDatensatz> netz = st->gib_ggdatensatz();
        typ_zeigen = !netz || netz->gib_vdn_netzwert(E_VDN_NETZ_INDUSTRIENETZ) == 1.0;
    }
    form.fVUartcomboBox->setVisible(typ_zeigen);
    // Loaded before lese_werte_neu, which then selects the stage's type in the box.
    if (typ_zeigen) fitem->lade_vuart_combo(form.fVUartcomboBox, fversorgungsstufe);

    // Capture mode 4 shows the load field and hides the minutes; the other modes do the reverse. A
    // stage without a fault counts as another mode.
    const bool modus_4 = st && st->gib_erfassungsmodus() == 4;
    form.funtrwmmintextLabel->setVisible(!modus_4);
    form.flastvorStoerungE->setVisible(modus_4);

    lese_werte_neu();
    // An existing stage whose minutes are already set gets its values locked; a new one stays open
    // so that it can be filled in.
    if (fversorgungsstufe->ist_ausgef_mwmin_gesetzt() && !fneu) sperre_werte();
    if (kv() == 2) lade_uwsw_liste();
    aktiviere(!(st && st->ist_schreibgeschuetzt()));
}

// Covers the row itself too, so it sends nothing to the list mode meanwhile. The calls are not
// counted: one call with false opens everything again, so they must not be nested.
void CUnterbrHSItem::blockiere(bool an)
{
    blockSignals(an);
    form.fdeleteButton->blockSignals(an);
    form.fbeginDatumEdit2->blockiere_signale(an);
    form.fendeDatumEdit2->blockiere_signale(an);
    for (QObject* o : std::initializer_list<QObject*>{
             form.funtrWirklineEdit, form.flastvorStoerungE, form.fstatlineEdit, form.fstkennungBox,
             form.fstkennunglineEdit, form.fsttextEdit, form.fVUartcomboBox, form.fvdnrelCheck, form.ftrnameEdit,
             form.finstsrEdit, form.fspgEdit, form.ftrafotypcomboBox})
        o->blockSignals(an);
}

// Brings the fields in line with the stage and can be repeated at will; without a stage it does
// nothing.
void CUnterbrHSItem::lese_werte_neu()
{
    CVersorgungsstufen* vu = fversorgungsstufe;
    if (!vu) return;
    // The old value is put back at the end, so a call made during another load does not end that
    // load early.
    const bool war_ladend = fladend;
    // A second guard besides the blocked signals: a slot that is reached all the same is stopped
    // by darf_schreiben.
    fladend = true;
    blockiere(true);
    CStoerung* st = vu->gib_stoerung();

    vu_zeile::zeige_zeiten(form.fbeginDatumEdit2, form.fendeDatumEdit2, *fversorgungsstufe);

    form.funtrWirklineEdit->setze_text(CQString(vu_zeile::wert_text(vu->gib_unterbr_wirkleistung_direkt())));
    form.funtrwmmintextLabel->setText(vu_zeile::wert_text(vu->gib_ausgef_mwmin()));
    // The load field is visible in capture mode 4 alone, so it is filled only there.
    if (st && st->gib_erfassungsmodus() == 4)
        form.flastvorStoerungE->setze_text(CQString(vu_zeile::wert_text(vu->gib_werkslast())));

    switch (kv()) {
    case 2:
        setze_text(form.fstkennunglineEdit, vu->gib_stkennung());
        setze_text(form.fsttextEdit, vu->gib_sttext());
        // Without a text the menu is built for the station stored in the stage. The box itself is
        // filled by lade_uwsw_liste.
        lade_trafomenue(QString());
        break;
    case 28:
        // The swapped assignment of this version; a text typed into fsttextEdit therefore returns
        // here from stkennung.
        setze_text(form.fstkennunglineEdit, vu->gib_sttext());
        setze_text(form.fsttextEdit, vu->gib_stkennung());
        break;
    case 1: {
        setze_text(form.fstkennunglineEdit, vu->gib_uw());
        setze_text(form.fsttextEdit, vu->gib_abgang());
        lade_trafotypComboBox();
        setze_text(form.ftrnameEdit, vu->gib_trafoname());
        // gemeinde carries the content of finstsrEdit as text. It is shown only if it reads as a
        // number; otherwise the field is empty and the stage keeps its text.
        const double sr = vu_zeile::lies_wert(vu->gib_gemeinde(), true);
        setze_text(form.finstsrEdit, sr == NGD ? QString() : QString(vu->gib_gemeinde()));
        if (vu->gib_double0() != NGD) setze_text(form.fspgEdit, vu_zeile::wert_text(vu->gib_double0()));
        break;
    }
    case 41: form.fstatlineEdit->setze_text(vu->gib_stkennung()); break;
    default:
        setze_text(form.fstkennunglineEdit, vu->gib_stkennung());
        setze_text(form.fsttextEdit, vu->gib_sttext());
        break;
    }
    // The other versions hide the duration field in initialisiere.
    if (kv() == 2 || kv() == 28) form.fvudauer_anz->setze_stunden(vu_zeile::dauer_stunden(*vu));

    form.fvdnrelCheck->setChecked(vu->ist_vdnrelevant());
    // The type's name depends on voltage level and capture mode, so it cannot be found without the
    // fault.
    if (st)
        form.fVUartcomboBox->setze_aktuellen_text(
            gib_vutyp_name(vu->gib_vutyp(), st->gib_spannungsebene(), st->gib_erfassungsmodus()));

    blockiere(false);
    fladend = war_ladend;
}

void CUnterbrHSItem::setze_nummer(int anummer) { form.fnrtextLabel->setText(QString::number(anummer)); }

void CUnterbrHSItem::aktiviere(bool aaktiv)
{
    // Also usable before a stage is set; then only the argument decides.
    CStoerung* st = fversorgungsstufe ? fversorgungsstufe->gib_stoerung() : nullptr;
    feditierbar = aaktiv && !(st && st->ist_schreibgeschuetzt());
    setze_eingaben_aktiv(this, feditierbar);
    // The duration is worked out from the stage and is never an input, so it is switched off again
    // after all inputs were set together.
    form.fvudauer_anz->setEnabled(false);
}

// Locks times, power, load and fstatlineEdit. The type box, fvdnrelCheck and the delete button are
// not touched, so a locked stage can still be classified or removed.
void CUnterbrHSItem::sperre_werte()
{
    form.fbeginDatumEdit2->setze_aktiv(false);
    form.fendeDatumEdit2->setze_aktiv(false);
    form.fbeginDatumEdit2->setze_sperre_aktiv(true);
    form.fendeDatumEdit2->setze_sperre_aktiv(true);
    for (CLineEdit* edit : {form.funtrWirklineEdit, form.flastvorStoerungE, form.fstatlineEdit}) {
        edit->setze_aktiv(false);
        edit->setze_sperre_aktiv(true);
    }
}

// The gate for the input slots: no stage, a locked row or a load in progress refuses the change.
bool CUnterbrHSItem::darf_schreiben() const
{
    if (!fversorgungsstufe || !feditierbar || fladend) return false;
    // feditierbar was worked out in the last aktiviere, so the fault is asked again in case it has
    // become read-only since.
    const CStoerung* st = fversorgungsstufe->gib_stoerung();
    return !(st && st->ist_schreibgeschuetzt());
}

void CUnterbrHSItem::nach_aenderung()
{
    // Storing one value can change others, so the row is reread first. The signal has to follow,
    // because the row's own signals are blocked during the reread.
    lese_werte_neu();
    emit wert_geandert_signal();
}

void CUnterbrHSItem::entferne_item_slot()
{
    if (!darf_schreiben()) return;
    // The list mode deletes the item while it handles this signal, so nothing after it may use
    // fitem.
    emit entferne_item_signal(fitem);
}

void CUnterbrHSItem::begin_geaendert_slot(bool avalid)
{
    if (!darf_schreiben()) return;
    // An invalid begin leaves the stage and the edit as they are.
    if (!avalid) {
        // Reported all the same, so that the page rereads its values; the row is not reread and
        // the typed text stays.
        emit wert_geandert_signal();
        return;
    }
    vu_zeile::nimm_beginn(form.fbeginDatumEdit2, *fversorgungsstufe, ist_auto_vu_ende());
    nach_aenderung();
}

void CUnterbrHSItem::ende_geaendert_slot(bool avalid)
{
    (void)avalid;
    // The flag is not used because nimm_ende judges the input itself. When it refuses, neither a
    // reread nor a signal follows.
    if (!darf_schreiben()) return;
    // An end before the begin is not taken (the edit cannot show it).
    if (!vu_zeile::nimm_ende(form.fendeDatumEdit2, *fversorgungsstufe)) return;
    nach_aenderung();
}

void CUnterbrHSItem::uwirkleistung_geaendert_slot(bool avalid)
{
    if (!darf_schreiben()) return;
    const double wert = vu_zeile::lies_wert(form.funtrWirklineEdit->gib_text(), avalid);
    fversorgungsstufe->setze_unterbr_wirkleistung(wert, false);
    // The stored minutes belong to the old power, so they are cleared before the row is reread.
    fversorgungsstufe->loesche_ausfallminuten();
    nach_aenderung();
}

void CUnterbrHSItem::werkslast_geaendert_slot(bool avalid)
{
    if (!darf_schreiben()) return;
    fversorgungsstufe->setze_werkslast(vu_zeile::lies_wert(form.flastvorStoerungE->gib_text(), avalid));
    // Checked after storing and before the reread, so the row shows the state after the check.
    vu_zeile::pruefe(*fversorgungsstufe);
    nach_aenderung();
}

// Like the other plain text slots it only stores: a reread at each keystroke would write the text
// back into the field while it is being typed.
void CUnterbrHSItem::station_text_geandert()
{
    if (!darf_schreiben()) return;
    fversorgungsstufe->setze_stkennung(form.fstatlineEdit->gib_text());
}

void CUnterbrHSItem::stkennung_text_geandert()
{
    if (!darf_schreiben()) return;
    const CQString text(form.fstkennunglineEdit->text());
    // Must mirror lese_werte_neu: what is typed here goes to uw in version 1, to sttext in version
    // 28 and to stkennung otherwise.
    switch (kv()) {
    case 1: fversorgungsstufe->setze_uw(text); break;
    case 28: fversorgungsstufe->setze_sttext(text); break;
    default: fversorgungsstufe->setze_stkennung(text); break;
    }
}

void CUnterbrHSItem::sttext_text_geandert()
{
    if (!darf_schreiben()) return;
    const CQString text(form.fsttextEdit->text());
    // The counterpart for the second field: abgang in version 1, stkennung in version 28, sttext
    // otherwise.
    switch (kv()) {
    case 1: fversorgungsstufe->setze_abgang(text); break;
    case 28: fversorgungsstufe->setze_stkennung(text); break;
    default: fversorgungsstufe->setze_sttext(text); break;
    }
}

// Fills the station box from the entry form's master data. If the form is of another type or has
// no such data, the box is left empty.
void CUnterbrHSItem::lade_uwsw_liste()
{
    auto* erfassung = qobject_cast<CStoerungserfassungWidgetImpl*>(ferfassung);
    CMurvask_fe_ms* fe = erfassung ? erfassung->gib_fe_ms() : nullptr;
    // Clearing and filling would otherwise raise currentTextChanged and store passing texts in the
    // stage.
    const bool vorher = form.fstkennungBox->blockSignals(true);
    form.fstkennungBox->clear();
    if (fe) {
        // The blank first entry lets the user choose no station.
        form.fstkennungBox->addItem(QString());
        form.fstkennungBox->addItems(fe->gib_umspannwerke());
        form.fstkennungBox->setze_aktuellen_text(fversorgungsstufe->gib_stkennung());
    }
    form.fstkennungBox->blockSignals(vorher);
    if (fe) lade_trafomenue(QString());
}

bool CUnterbrHSItem::lade_trafomenue(const QString& text)
{
    auto* erfassung = qobject_cast<CStoerungserfassungWidgetImpl*>(ferfassung);
    CMurvask_fe_ms* fe = erfassung ? erfassung->gib_fe_ms() : nullptr;
    if (!fe || !fversorgungsstufe) return false;
    // The argument only selects the source: with a text the box's current entry counts, without
    // one the station stored in the stage.
    const CQString uw = text.isEmpty() ? fversorgungsstufe->gib_stkennung() : CQString(form.fstkennungBox->currentText());
    const QStringList liste = fe->gib_stk_popliste(uw);
    // Kept for fsttextButtonSlot, which must decide between menu and table with the same limit: 15
    // entries still give the menu, 16 the table.
    fanz_trafos = liste.size();
    bool gefunden = false;
    for (const QString& eintrag : liste)
        if (eintrag.section(QLatin1Char('\t'), 1, 1) == text) gefunden = true;
    // More than 15 designations are chosen from a table (fsttextButtonSlot).
    if (fanz_trafos > 15) {
        // A button that has a menu opens it on a click, so the menu is taken off to let the click
        // lead to the table.
        form.fsttextButton->setMenu(nullptr);
        return gefunden;
    }
    // Deletes the old entries together with their connections, so no index of the previous station
    // survives.
    ftrafomenue->clear();
    for (int i = 0; i < liste.size(); ++i) {
        // The entries are tab-separated and the part at index 1, the second one, is the
        // designation: "a", tab, "T1", tab, "b" gives "T1".
        QAction* eintrag = ftrafomenue->addAction(liste.at(i).section(QLatin1Char('\t'), 1, 1));
        // The index captured here equals the entry's place in the menu, where
        // ctrafobezeichnungSlot looks up the text.
        connect(eintrag, &QAction::triggered, this, [this, i] { ctrafobezeichnungSlot(i); });
    }
    form.fsttextButton->setMenu(ftrafomenue);
    return gefunden;
}

void CUnterbrHSItem::ctrafobezeichnungSlot(int idd)
{
    if (!darf_schreiben()) return;
    const QList<QAction*> eintraege = ftrafomenue->actions();
    // An index outside the menu gives an empty text, which clears the designation.
    const QString text = idd >= 0 && idd < eintraege.size() ? eintraege.at(idd)->text() : QString();
    qDebug() << QStringLiteral("item: %1").arg(text);
    // Blocked so that sttext_text_geandert does not store the text as well; the value is set
    // directly below.
    form.fsttextEdit->blockSignals(true);
    form.fsttextEdit->setText(text);
    form.fsttextEdit->blockSignals(false);
    fversorgungsstufe->setze_sttext(CQString(text));
}

void CUnterbrHSItem::fsttextButtonSlot()
{
    // Up to 15 designations the button carries the menu.
    if (fanz_trafos <= 15 || !darf_schreiben()) return;
    auto* erfassung = qobject_cast<CStoerungserfassungWidgetImpl*>(ferfassung);
    CMurvask_fe_ms* fe = erfassung ? erfassung->gib_fe_ms() : nullptr;
    if (!fe) return;
    CAuswahlTabelle tabelle(1, this);
    tabelle.setWindowTitle(tr("Trafoauswahl"));
    tabelle.setze_eintrag(0, CQString(tr("Trafobezeichung")), -1);
    const QString aktuell = form.fsttextEdit->text();
    for (const QString& eintrag : fe->gib_stk_popliste(CQString(form.fstkennungBox->currentText()))) {
        const QString lang = eintrag.section(QLatin1Char('\t'), 1, 1);
        // The row equal to the current designation is preselected.
        tabelle.fuege_zeile_an(QVector<QVariant>{lang}, lang == aktuell);
    }
    tabelle.passe_tabelle_an();
    // The modal table lets other events run, so the right to write is tested again before the
    // choice is stored.
    if (!tabelle.zeige_modal() || !darf_schreiben()) return;
    const CQString text = tabelle.gib_spalte(0);
    fversorgungsstufe->setze_sttext(text);
    form.fsttextEdit->blockSignals(true);
    form.fsttextEdit->setText(text);
    form.fsttextEdit->blockSignals(false);
}

void CUnterbrHSItem::cuwswSlot(int index)
{
    (void)index;
    // The index is not needed, as the box already holds the chosen text.
    cuwswTextSlot();
}

void CUnterbrHSItem::cuwswTextSlot()
{
    if (!darf_schreiben()) return;
    const CQString uw(form.fstkennungBox->currentText());
    // Stored before the menu is built: with an emptied box lade_trafomenue falls back to the
    // stage's station, which must then be the new one.
    fversorgungsstufe->setze_stkennung(uw);
    lade_trafomenue(uw);
}

void CUnterbrHSItem::VDNrelevantChanged_slot(bool avalid)
{
    if (!darf_schreiben()) return;
    // The argument is the state of the check box here, not the validity of an input.
    fversorgungsstufe->setze_vdnrelevant(avalid);
    vu_zeile::pruefe(*fversorgungsstufe);
    nach_aenderung();
}

void CUnterbrHSItem::trafotypSlot()
{
    if (!darf_schreiben()) return;
    const QString typ = form.ftrafotypcomboBox->currentText();
    fversorgungsstufe->setze_trafotyp(CQString(typ));
    // A type that is not relevant takes the flag away; a relevant one does not set it again, so
    // that stays with the user.
    if (!CVadro_stationen::ist_trafotyp_vdnrelevant(CQString(typ))) {
        fversorgungsstufe->setze_vdnrelevant(false);
        // Without blocking, VDNrelevantChanged_slot would run in between and check and report the
        // same change a second time.
        form.fvdnrelCheck->blockSignals(true);
        form.fvdnrelCheck->setChecked(false);
        form.fvdnrelCheck->blockSignals(false);
        vu_zeile::pruefe(*fversorgungsstufe);
        emit wert_geandert_signal();
    }
}

void CUnterbrHSItem::lade_trafotypComboBox()
{
    // The catalogue shared with the medium-voltage rows, read once.
    CVadro_stationen::lese_trafotypen();
    // lese_werte_neu calls this while signals are blocked. Restoring the former state, instead of
    // simply unblocking, keeps the box silent until that load is finished.
    const bool vorher = form.ftrafotypcomboBox->blockSignals(true);
    form.ftrafotypcomboBox->clear();
    form.ftrafotypcomboBox->addItem(QString());
    for (const auto& typ : CVadro_stationen::gib_trafotypen()) form.ftrafotypcomboBox->addItem(typ.first);
    if (fversorgungsstufe) form.ftrafotypcomboBox->setze_aktuellen_text(fversorgungsstufe->gib_trafotyp());
    form.ftrafotypcomboBox->blockSignals(vorher);
}

void CUnterbrHSItem::spg_text_geaendert()
{
    if (!darf_schreiben()) return;
    // Text that is no number is stored as NGD, which lese_werte_neu treats as no value.
    fversorgungsstufe->setze_double0(vu_zeile::lies_wert(form.fspgEdit->text(), true));
}

void CUnterbrHSItem::trname_text_geaendert()
{
    if (!darf_schreiben()) return;
    fversorgungsstufe->setze_trafoname(CQString(form.ftrnameEdit->text()));
}

void CUnterbrHSItem::instsr_text_geaendert()
{
    if (!darf_schreiben()) return;
    const CQString text = form.finstsrEdit->gib_text();
    // An emptied field clears the value; a text that is no number is not
    // taken.
    if (text.trimmed().isEmpty()) fversorgungsstufe->setze_gemeinde(CQString());
    else if (vu_zeile::lies_wert(text, true) != NGD) fversorgungsstufe->setze_gemeinde(text);
}

void CUnterbrHSItem::VUartSlot()
{
    if (!darf_schreiben() || !fitem) return;
    const int typ = fitem->lies_vuart_combo(form.fVUartcomboBox, fversorgungsstufe);
    // Type 3 always takes the flag away; choosing another type afterwards does not bring it back.
    if (typ == 3) {
        fversorgungsstufe->setze_vdnrelevant(false);
        form.fvdnrelCheck->blockSignals(true);
        form.fvdnrelCheck->setChecked(false);
        form.fvdnrelCheck->blockSignals(false);
    }
    // Runs after type and flag are both set, so the check sees them together.
    vu_zeile::pruefe(*fversorgungsstufe);
    emit wert_geandert_signal();
}

void registriere_unterbrechungszeile_hs()
{
    // The two unnamed flags for power and customer detail have no influence on this kind of row.
    registriere_unterbrechungszeile(EUnterbrechungsmodus::HS,
                                    [](QWidget* eltern, CVersorgungsstufen* stufe, bool, bool, bool neu,
                                       QWidget* form) -> CUnterbrechungItem* {
                                        auto* zeile = new CUnterbrHSItem(eltern, CQString("UnterbrechungHS"));
                                        // Has to run before gib_item, because it creates the item
                                        // that is returned. The widget belongs to its parent, the
                                        // item to the list mode.
                                        zeile->setze_unterbrechung(stufe, neu, form);
                                        return zeile->gib_item();
                                    });
}
