/*
 * Edits one supply stage of the NS mode as a row whose visible fields depend on the customer
 * version. The factory at the end creates the row and calls setze_unterbrechung, which binds the
 * stage, creates the item that represents the row to its list, fills the combo boxes and then
 * loads the values. User input arrives in the slots, passes darf_schreiben and goes to the stage;
 * changes to times, customer count and relevance also go through nach_aenderung, which reloads the
 * row and informs the form and listeners. During a reload, blocked signals and fladend keep shown
 * values from being written back.
 */
#include "zevav/entry/cunterbrnsitem.h"

#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/entry/unterbrechung_zeilenhilfen.h"
#include "zevav/entry/unterbrechung_zeilenwerte.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vutyptexte.h"

#include "users/verwaltung/benannte_bilder.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/einstellungen/einstellungsoptionen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/guihilfen.h"

#include <QCheckBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <climits>
#include <list>

namespace {

using vu_zeile::einstellung_anzeige;
using vu_zeile::nicht_fnn;
using vu_zeile::setze_text;
using vu_zeile::NG;

// The version selects the branch in richte_ein, in zeige_stationsfelder and in the text slots.
// These branches belong together, so a new version has to be considered in all of them.
unsigned kv() { return gib_ovmisc_kundenversion(); }

// Copies the list into the container type that fuelle_combobox takes and passes on the text to be
// shown as current.
void fuelle(QComboBox* box, const QStringList& liste, const CQString& aktuell)
{
    std::list<CQString> eintraege;
    for (const QString& t : liste) eintraege.emplace_back(t);
    fuelle_combobox(box, eintraege, aktuell, true, true);
}

}  // namespace

// Adapter between the general item interface and the row. It keeps a plain pointer to the row and
// forwards each call to it, so the row must live as long as the item is used.
CUnterbrechungItemNS::CUnterbrechungItemNS(CUnterbrNSItem* zeile, CVersorgungsstufen* stufe)
    : CUnterbrechungItem(stufe), fzeile(zeile)
{
}

QWidget* CUnterbrechungItemNS::gib_widget() { return fzeile; }
void CUnterbrechungItemNS::setze_nummer(int nummer) { fzeile->setze_nummer(nummer); }
void CUnterbrechungItemNS::setze_editierbar(bool editierbar) { fzeile->aktiviere(editierbar); }
void CUnterbrechungItemNS::lese_werte_neu() { fzeile->lese_werte_neu(); }

CUnterbrNSItem::CUnterbrNSItem(QWidget* eltern, const CQString& name) : CWidget(eltern, name)
{
    // richte_ein works on the form's widgets, so they have to be created first.
    form.setupUi(this);
    richte_ein();
}

CUnterbrNSItem::~CUnterbrNSItem() = default;

// One-time setup: common input rules first, then the fields of the customer version, then the
// connections. No stage is bound yet, so darf_schreiben refuses writes until setze_unterbrechung
// has run.
void CUnterbrNSItem::richte_ein()
{
    fstufe = nullptr;
    fitem = nullptr;
    form.fdeleteButton->setIcon(QIcon(gib_pixmap_minicross()));

    // The range starts at 1, so a customer count of 0 is not acceptable input. The row is the
    // validator's parent and deletes it.
    fvalidator = new QIntValidator(1, INT_MAX, this);
    form.funtrNKlineEdit->setze_validator(fvalidator);

    const QColor pflicht = gib_sv_farbe_pflichteintrag().gib_qcolor();
    for (CDatumLineEdit2* edit : {form.fbeginDatumEdit2, form.fendeDatumEdit2}) {
        edit->setze_pflicht(true);
        edit->setze_pflichtfarbe(pflicht);
    }
    // The count edit uses the colour of mandatory entries for errors too.
    form.funtrNKlineEdit->setze_fehlerfarbe(pflicht);
    form.funtrNKlineEdit->setze_pflicht(true);

    // All of these start hidden and each version shows what it needs. fstatlineEdit and
    // fvudauer_anz are not in the list and start visible, so a version that has no use for them
    // must hide them itself.
    for (QWidget* w : std::initializer_list<QWidget*>{form.fstkennungButton, form.fstkennungLabel, form.fstkennungEdit,
                                                      form.fsttextLabel, form.fsttextEdit, form.fstnumEdit,
                                                      form.cBstat1, form.cBstat2, form.fsttextschluesselEdit})
        w->hide();

    const unsigned v = kv();
    const auto tr = [](const char* text) { return CUnterbrNSItem::tr(text); };
    switch (v) {
    case 2:
    case 6:
    case 28:
        nicht_fnn(form.fstkennungEdit);
        nicht_fnn(form.fsttextEdit);
        form.fstatlineEdit->hide();
        form.fvudauer_anz->setze_aktiv(false);
        // Version 28 shares the setup of 2 and 6 but adds two labelled edits, which
        // zeige_stationsfelder fills crosswise.
        if (v == 28) {
            form.fstkennungLabel->setText(tr("TP"));
            form.fsttextLabel->setText(tr("Stationsname"));
            for (QWidget* w : std::initializer_list<QWidget*>{form.fstkennungLabel, form.fstkennungEdit,
                                                              form.fsttextLabel, form.fsttextEdit})
                w->show();
        }
        break;
    case 1:
        form.fvudauer_anz->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{form.fstkennungEdit, form.fsttextEdit, form.fstnumEdit,
                                                          form.fstatlineEdit, form.fsttextschluesselEdit})
            nicht_fnn(w);
        form.fstkennungLabel->setText(tr("Ortsteil"));
        form.fsttextLabel->setText(tr("Gemeinde"));
        for (QWidget* w : std::initializer_list<QWidget*>{form.fstkennungLabel, form.fstkennungEdit, form.fsttextLabel,
                                                          form.fsttextEdit, form.fstnumEdit,
                                                          form.fsttextschluesselEdit})
            w->show();
        break;
    case 24:
        // activated fires only when the user picks an entry, not when code fills the box. The
        // lambdas drop the index because the slots read the current text.
        connect(form.fschaltauftragcomboBox, QOverload<int>::of(&QComboBox::activated), this,
                [this](int) { schaltauftragSlot(); });
        connect(form.cBstat1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cBstat1Slot(); });
        connect(form.cBstat2, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cBstat2Slot(); });
        form.fstkennungLabel->setText(tr("Netzbezirk"));
        form.fsttextLabel->setText(tr("Netzgemeinde"));
        for (QWidget* w : std::initializer_list<QWidget*>{form.fstkennungLabel, form.fsttextLabel, form.cBstat1,
                                                          form.cBstat2})
            w->show();
        form.fstatlineEdit->hide();
        form.fstnumEdit->hide();
        break;
    case 5:
        form.fvudauer_anz->hide();
        form.fstatlineEdit->hide();
        form.fstnumEdit->hide();
        form.fstkennungButton->setText(tr("Stationsname"));
        form.fstkennungButton->setToolTip(tr("Auswahl einer Station"));
        connect(form.fstkennungButton, &QPushButton::clicked, this, &CUnterbrNSItem::stat_auswahlSlot);
        form.fstkennungButton->show();
        form.fstkennungEdit->show();
        break;
    case 36:
        // The label text comes from the settings, so it can differ between installations.
        form.fstkennungLabel->setText(einstellung_anzeige("/Orvesta/Zevav/VU/statid_ns"));
        form.fstkennungLabel->show();
        form.fstkennungEdit->show();
        nicht_fnn(form.fstkennungEdit);
        form.fvudauer_anz->hide();
        form.fstatlineEdit->hide();
        break;
    case 43:
        form.fstatlineEdit->hide();
        form.fstnumEdit->hide();
        form.fstkennungButton->setFixedSize(100, 20);
        form.fstkennungButton->setText(tr("Gemeinde"));
        form.fstkennungButton->setToolTip(tr("Auswahl einer Gemeinde"));
        // Version 43 takes the municipality from a selection dialog. fstkennungEdit then shows its
        // key and fsttextschluesselEdit its name.
        connect(form.fstkennungButton, &QPushButton::clicked, this, &CUnterbrNSItem::gemeinde_auswahlSlot);
        form.fstkennungButton->show();
        form.fstkennungEdit->setFixedSize(80, 20);
        form.fstkennungEdit->show();
        form.fsttextschluesselEdit->show();
        break;
    case 41:
        form.fvudauer_anz->hide();
        nicht_fnn(form.fstatlineEdit);
        break;
    // Versions without a case of their own get station id and station name, both labelled from the
    // settings.
    default:
        form.fstkennungLabel->setText(einstellung_anzeige("/Orvesta/Zevav/VU/statid_ns"));
        form.fstkennungLabel->show();
        form.fstkennungEdit->show();
        nicht_fnn(form.fstkennungEdit);
        form.fsttextLabel->setText(einstellung_anzeige("/Orvesta/Zevav/VU/statnam_ns"));
        form.fsttextLabel->show();
        form.fsttextEdit->show();
        nicht_fnn(form.fsttextEdit);
        form.fvudauer_anz->hide();
        form.fstatlineEdit->hide();
        break;
    }
    if (v == 23) form.fvdnrelCheck->hide();

    connect(form.fdeleteButton, &QPushButton::clicked, this, &CUnterbrNSItem::entferne_item_slot);
    connect(form.funtrNKlineEdit, &CLineEdit::text_changed_signal, this,
            &CUnterbrNSItem::anzausgefallenerKunden_geaendert_slot);
    // In version 43 this edit and fsttextschluesselEdit only display what uebernimm_gemeinde has
    // stored. Without the exception their texts would run through the general write slots.
    if (v != 43) connect(form.fstkennungEdit, &QLineEdit::textChanged, this, &CUnterbrNSItem::stkennung_text_geandert);
    connect(form.fsttextEdit, &QLineEdit::textChanged, this, &CUnterbrNSItem::sttext_text_geandert);
    connect(form.fbeginDatumEdit2, &CDatumLineEdit2::date_changed_signal, this, &CUnterbrNSItem::begin_geaendert_slot);
    connect(form.fendeDatumEdit2, &CDatumLineEdit2::date_changed_signal, this, &CUnterbrNSItem::ende_geaendert_slot);
    connect(form.fstnumEdit, &QLineEdit::textChanged, this, &CUnterbrNSItem::station_nummer_geandert);
    connect(form.fvdnrelCheck, &QCheckBox::toggled, this, &CUnterbrNSItem::VDNrelevantChangedSlot);
    if (v != 43)
        connect(form.fsttextschluesselEdit, &QLineEdit::textChanged, this,
                &CUnterbrNSItem::stationschluessel_text_geandert);
    connect(form.fstatlineEdit, &QLineEdit::textChanged, this, &CUnterbrNSItem::station_text_geandert);
    connect(form.fVUartcomboBox, QOverload<int>::of(&QComboBox::activated), this, [this](int) { VUartSlot(); });
}

// Binds the row to a stage. The combo boxes are filled before lese_werte_neu, because that call
// selects entries by their text and needs the lists in place. A null stage throws before anything
// is changed.
void CUnterbrNSItem::setze_unterbrechung(CVersorgungsstufen* aversorgungsstufen, bool aneu, QWidget* astoeerf)
{
    if (!aversorgungsstufen)
        throw CFehler(E_PROGRAMMIERFEHLER, "CUnterbrNSItem::setze_unterbrechung: keine Versorgungsstufe");
    fstufe = aversorgungsstufen;
    // Has to exist before lade_vuart, which fills the type box through the item and does nothing
    // without one.
    fitem = new CUnterbrechungItemNS(this, fstufe);
    fneu = aneu;
    ferfassung = astoeerf;
    CStoerung* st = fstufe->gib_stoerung();

    // Hidden first, so a row bound to another stage does not keep showing the switching orders of
    // the former one.
    form.schaltauftragLabel->hide();
    form.fschaltauftragcomboBox->hide();
    if (kv() == 24 && st && st->pruefe_anlass_kategorie()) {
        form.schaltauftragLabel->show();
        form.fschaltauftragcomboBox->show();
        lade_schaltauftraege();
    }

    // The stage type is chosen where the capture-mode rule holds and the
    // network is no industrial network.
    bool typ_zeigen = false;
    if (st && st->gilt_modusregel(false)) {
        const std::shared_ptr<CGGDatensatz> netz = st->gib_ggdatensatz();
        // A network value of 1.0 marks an industrial network and hides the type box. A fault
        // without a network record still shows it.
        typ_zeigen = !(netz && netz->gib_vdn_netzwert(E_VDN_NETZ_INDUSTRIENETZ) == 1.0);
    }
    form.fVUartcomboBox->setVisible(typ_zeigen);
    if (typ_zeigen) lade_vuart();

    lese_werte_neu();
    // The lock applies to a stage that already existed and has its lost customer minutes set; a
    // new stage stays open for input.
    if (fstufe->ist_ausgef_kundenmin_gesetzt() && !fneu) sperre_werte();
    aktiviere(!(st && st->ist_schreibgeschuetzt()));
}

// Silences the row and its inputs. It is a plain switch and not a counter: one call with false
// unblocks, however often true was passed. An input added to the form has to be added here, or a
// reload would run its slot.
void CUnterbrNSItem::blockiere(bool an)
{
    blockSignals(an);
    form.fdeleteButton->blockSignals(an);
    form.fbeginDatumEdit2->blockiere_signale(an);
    form.fendeDatumEdit2->blockiere_signale(an);
    for (QObject* o : std::initializer_list<QObject*>{form.funtrNKlineEdit, form.fstatlineEdit, form.fstkennungEdit,
                                                      form.fsttextEdit, form.fVUartcomboBox, form.fvdnrelCheck,
                                                      form.fstnumEdit, form.fsttextschluesselEdit, form.cBstat1,
                                                      form.cBstat2, form.fschaltauftragcomboBox})
        o->blockSignals(an);
}

// Shows the stage's values in the whole row; without a stage it does nothing. It never writes to
// the stage, so it can be called after any change.
void CUnterbrNSItem::lese_werte_neu()
{
    if (!fstufe) return;
    // The former flag is restored at the end, so a reload nested in another one does not end the
    // outer one's protection. While fladend is set, darf_schreiben refuses any slot that still
    // gets through the blocked signals.
    const bool war_ladend = fladend;
    fladend = true;
    blockiere(true);
    CStoerung* st = fstufe->gib_stoerung();

    vu_zeile::zeige_zeiten(form.fbeginDatumEdit2, form.fendeDatumEdit2, *fstufe);

    form.funtrNKlineEdit->setze_text(CQString(vu_zeile::anzahl_text(fstufe->gib_anz_unterbr_kunden_geregelt())));
    form.fvdnrelCheck->setChecked(fstufe->ist_vdnrelevant());
    // The type's name depends on the fault's voltage level and capture mode, so without a fault
    // the box keeps its text.
    if (st) {
        const CQString typ = gib_vutyp_name(fstufe->gib_vutyp(), st->gib_spannungsebene(), st->gib_erfassungsmodus());
        form.fVUartcomboBox->setze_aktuellen_text(typ);
    }
    form.funtrKmintextLabel->setText(vu_zeile::wert_text(fstufe->gib_ausgef_kundenmin()));

    zeige_stationsfelder();

    const unsigned v = kv();
    if (v == 2 || v == 6 || v == 24 || v == 28) form.fvudauer_anz->setze_stunden(vu_zeile::dauer_stunden(*fstufe));

    blockiere(false);
    fladend = war_ladend;
}

// The display half of the mapping between stage and edits; the text slots further down are the
// write half. Both must agree per version: in version 1 fstkennungEdit shows abgang, and
// stkennung_text_geandert writes abgang. Changed on one side only, a typed value would turn up in
// another field after the next reload.
void CUnterbrNSItem::zeige_stationsfelder()
{
    switch (kv()) {
    case 1:
        setze_text(form.fstkennungEdit, fstufe->gib_abgang());
        setze_text(form.fsttextEdit, fstufe->gib_gemeinde());
        setze_text(form.fstatlineEdit, fstufe->gib_ts_name());
        setze_text(form.fstnumEdit, fstufe->gib_ts_nummer());
        setze_text(form.fsttextschluesselEdit, fstufe->gib_gemeindeschluessel());
        break;
    case 5:
    case 36: setze_text(form.fstkennungEdit, fstufe->gib_sttext()); break;
    case 24: zeige_bezirk_gemeinde(); break;
    // Version 28 is crossed: a stage with sttext "A" and stkennung "B" shows A in fstkennungEdit
    // and B in fsttextEdit. The write slots cross them back.
    case 28:
        setze_text(form.fstkennungEdit, fstufe->gib_sttext());
        setze_text(form.fsttextEdit, fstufe->gib_stkennung());
        break;
    case 41: setze_text(form.fstatlineEdit, fstufe->gib_stkennung()); break;
    case 43:
        setze_text(form.fstkennungEdit, fstufe->gib_gemeindeschluessel());
        setze_text(form.fsttextschluesselEdit, fstufe->gib_gemeinde());
        break;
    default:
        setze_text(form.fstkennungEdit, fstufe->gib_stkennung());
        setze_text(form.fsttextEdit, fstufe->gib_sttext());
        break;
    }
}

// Fills the district and municipality boxes of version 24 from the stage or, if it has no
// district, from a proposal. Only the boxes change; the stage is left as it is.
void CUnterbrNSItem::zeige_bezirk_gemeinde()
{
    // isVisibleTo asks whether the box would show once the row does. isVisible would be false
    // while the row itself is not yet on screen, as can happen during the first binding.
    if (CStoerung* st = fstufe->gib_stoerung(); st && form.fschaltauftragcomboBox->isVisibleTo(this))
        form.fschaltauftragcomboBox->setze_aktuellen_text(CQString(vu_zeile::schaltauftrag_text(fstufe->gib_int1())));
    CHUVANTO_fe::lese_bezirke();
    CQString bezirk = fstufe->gib_uw();
    CQString gemeinde = fstufe->gib_gemeinde();
    // A stage without district proposes those of the fault's operation
    // place; they are stored when the user chooses them.
    if (bezirk.isEmpty()) {
        const CStoerung* st = fstufe->gib_stoerung();
        const QPair<CQString, CQString> ort =
            st ? CHUVANTO_fe::gib_netzbezirk_netzgemeinde(CQString(QString::number(st->gib_vadroideinsatz())))
               : QPair<CQString, CQString>();
        bezirk = ort.first;
        // A municipality stored in the stage takes precedence: with no district but municipality
        // "X", the district comes from the proposal and "X" stays.
        if (gemeinde.isEmpty()) gemeinde = ort.second;
    }
    fuelle(form.cBstat1, CHUVANTO_fe::gib_bezirksliste(), bezirk);
    // The municipalities of the stage's own district, not those another row
    // loaded last.
    QStringList gemeinden;
    // An empty district or a failed read leaves the list empty, while the stage's municipality is
    // still passed on as the current text.
    if (!bezirk.isEmpty() && CHUVANTO_fe::lese_gemeinden(bezirk)) gemeinden = CHUVANTO_fe::gib_gemeindeliste();
    fuelle(form.cBstat2, gemeinden, gemeinde);
}

void CUnterbrNSItem::setze_nummer(int anummer) { form.fnrtextLabel->setText(QString::number(anummer)); }

// Write protection of the fault overrides the argument, as in darf_schreiben.
void CUnterbrNSItem::aktiviere(bool aaktiv)
{
    CStoerung* st = fstufe ? fstufe->gib_stoerung() : nullptr;
    feditierbar = aaktiv && !(st && st->ist_schreibgeschuetzt());
    setze_eingaben_aktiv(this, feditierbar);
    // The duration is calculated from the stage and not entered, so it is disabled again after the
    // general switch.
    form.fvudauer_anz->setEnabled(false);
}

void CUnterbrNSItem::lade_vuart()
{
    if (fitem) fitem->lade_vuart_combo(form.fVUartcomboBox, fstufe);
}

// The box is cleared before the fault is tested, so a stage without a fault shows an empty list
// and not the previous orders.
void CUnterbrNSItem::lade_schaltauftraege()
{
    CStoerung* st = fstufe ? fstufe->gib_stoerung() : nullptr;
    form.fschaltauftragcomboBox->clear();
    if (!st) return;
    for (const CQString& text : st->gib_auftragsnummern()) form.fschaltauftragcomboBox->addItem(text);
}

// The date edits and the count have a lock of their own, which is switched on in addition to
// making them inactive; the plain line edits are just disabled.
void CUnterbrNSItem::sperre_werte()
{
    form.fbeginDatumEdit2->setze_aktiv(false);
    form.fendeDatumEdit2->setze_aktiv(false);
    form.funtrNKlineEdit->setze_aktiv(false);
    for (QWidget* w : std::initializer_list<QWidget*>{form.fstatlineEdit, form.fstkennungEdit, form.fsttextEdit,
                                                      form.fstnumEdit})
        w->setEnabled(false);
    form.fbeginDatumEdit2->setze_sperre_aktiv(true);
    form.fendeDatumEdit2->setze_sperre_aktiv(true);
    form.funtrNKlineEdit->setze_sperre_aktiv(true);
}

// Every slot that writes to the stage asks this first. The fault's protection is queried again on
// each call because it may have been set since aktiviere computed feditierbar.
bool CUnterbrNSItem::darf_schreiben() const
{
    if (!fstufe || !feditierbar || fladend) return false;
    const CStoerung* st = fstufe->gib_stoerung();
    return !(st && st->ist_schreibgeschuetzt());
}

// The order matters: the row shows the stored values first, then the form takes over the stage
// times, and only then do listeners hear of the change, so they find both up to date. A form that
// is no CErfassungsform is skipped.
void CUnterbrNSItem::nach_aenderung()
{
    lese_werte_neu();
    if (auto* f = dynamic_cast<CErfassungsform*>(ferfassung)) f->uebernimm_stufenzeiten();
    emit wert_geandert_signal();
}

// The row sends a second signal after the request to remove it, so a receiver has to leave the row
// alive until this slot has returned.
void CUnterbrNSItem::entferne_item_slot()
{
    if (!darf_schreiben()) return;
    emit entferne_item_signal(fitem);
    emit wert_geandert_signal();
}

void CUnterbrNSItem::begin_geaendert_slot(bool avalid)
{
    if (!darf_schreiben()) return;
    // An invalid begin leaves the stage and the edit as they are.
    if (!avalid) {
        emit wert_geandert_signal();
        return;
    }
    vu_zeile::nimm_beginn(form.fbeginDatumEdit2, *fstufe, ist_auto_vu_ende());
    nach_aenderung();
}

// The flag is not used: nimm_ende decides from the edit and the stage whether the end is taken. If
// it refuses, there is no reload and no signal.
void CUnterbrNSItem::ende_geaendert_slot(bool avalid)
{
    (void)avalid;
    if (!darf_schreiben()) return;
    // An end before the begin is not taken (the edit cannot show it).
    if (!vu_zeile::nimm_ende(form.fendeDatumEdit2, *fstufe)) return;
    nach_aenderung();
}

void CUnterbrNSItem::anzausgefallenerKunden_geaendert_slot(bool avalid)
{
    if (!darf_schreiben()) return;
    const uint32_t anzahl = vu_zeile::lies_anzahl(form.funtrNKlineEdit->gib_text(), avalid);
    fstufe->setze_anz_unterbr_kunden(anzahl, false);
    // Minutes already stored belong to the former customer count, so they are dropped before the
    // row is reloaded.
    fstufe->loesche_ausfallminuten();
    nach_aenderung();
}

// Connected to toggled, so the argument is the new state of the check box and not a validity flag.
void CUnterbrNSItem::VDNrelevantChangedSlot(bool avalid)
{
    if (!darf_schreiben()) return;
    fstufe->setze_vdnrelevant(avalid);
    vu_zeile::pruefe(*fstufe);
    nach_aenderung();
}

// The type changes no times, so the slot reports the change without the reload and the form update
// of nach_aenderung.
void CUnterbrNSItem::VUartSlot()
{
    if (!darf_schreiben() || !fitem) return;
    fitem->lies_vuart_combo(form.fVUartcomboBox, fstufe);
    vu_zeile::pruefe(*fstufe);
    emit wert_geandert_signal();
}

// Like the other text slots it only stores the value. It runs on every keystroke and therefore
// does not reload the row or send wert_geandert_signal.
void CUnterbrNSItem::station_text_geandert()
{
    if (!darf_schreiben()) return;
    const CQString text(form.fstatlineEdit->text());
    switch (kv()) {
    case 1: fstufe->setze_ts_name(text); break;
    case 24: fstufe->setze_uw(text); break;
    default: fstufe->setze_stkennung(text); break;
    }
}

void CUnterbrNSItem::stkennung_text_geandert()
{
    if (!darf_schreiben()) return;
    const CQString text(form.fstkennungEdit->text());
    switch (kv()) {
    case 1: fstufe->setze_abgang(text); break;
    case 5:
    case 28:
    case 36: fstufe->setze_sttext(text); break;
    // The edit shows the municipality key in version 43; the default branch would store that key
    // as the station id.
    case 43: break;
    default: fstufe->setze_stkennung(text); break;
    }
}

void CUnterbrNSItem::sttext_text_geandert()
{
    if (!darf_schreiben()) return;
    const CQString text(form.fsttextEdit->text());
    switch (kv()) {
    case 1: fstufe->setze_gemeinde(text); break;
    // The write half of version 28's crossing: this edit holds stkennung, and fstkennungEdit holds
    // sttext.
    case 28: fstufe->setze_stkennung(text); break;
    default: fstufe->setze_sttext(text); break;
    }
}

void CUnterbrNSItem::station_nummer_geandert()
{
    if (!darf_schreiben()) return;
    const CQString text(form.fstnumEdit->text());
    if (kv() == 24) fstufe->setze_gemeinde(text);
    else fstufe->setze_ts_nummer(text);
}

void CUnterbrNSItem::stationschluessel_text_geandert()
{
    if (!darf_schreiben() || kv() == 43) return;
    fstufe->setze_gemeindeschluessel(CQString(form.fsttextschluesselEdit->text()));
}

// The chosen order is stored in the stage as the number int1; zeige_bezirk_gemeinde turns it back
// into text for the box.
void CUnterbrNSItem::schaltauftragSlot()
{
    if (!darf_schreiben()) return;
    fstufe->setze_int1(vu_zeile::lies_schaltauftrag(form.fschaltauftragcomboBox->currentText()));
}

// Stores the chosen district and offers its municipalities in the second box, with none
// preselected.
void CUnterbrNSItem::cBstat1Slot()
{
    if (!darf_schreiben()) return;
    const CQString bezirk(form.cBstat1->currentText());
    fstufe->setze_uw(bezirk);
    // The read replaces the list that gib_gemeindeliste returns, a list all rows share, so it has
    // to come directly before the fetch.
    CHUVANTO_fe::lese_gemeinden(bezirk);
    QStringList gemeinden = CHUVANTO_fe::gib_gemeindeliste();
    form.cBstat2->blockSignals(true);
    fuelle(form.cBstat2, gemeinden, CQString());
    form.cBstat2->blockSignals(false);
}

// Choosing a municipality is what makes a merely proposed district permanent. A district already
// stored in the stage is not overwritten.
void CUnterbrNSItem::cBstat2Slot()
{
    if (!darf_schreiben()) return;
    // A municipality of the proposed district takes the district too.
    if (fstufe->gib_uw().isEmpty()) fstufe->setze_uw(CQString(form.cBstat1->currentText()));
    fstufe->setze_gemeinde(CQString(form.cBstat2->currentText()));
}

void CUnterbrNSItem::stat_auswahlSlot()
{
    if (!darf_schreiben()) return;
    // The generator is a registered function and may be empty; the user is then told that no
    // selection is available.
    const auto& generator = gib_unterbrechungsdienste().zeige_generator;
    if (!generator) {
        QMessageBox::information(this, gib_programmname(), tr("Die Stationsauswahl ist nicht verfügbar."));
        return;
    }
    // The result counts the stages created. With 0 nothing is reloaded. The write permission is
    // asked again because the state may have changed while the generator ran.
    const int erzeugt = generator(this, fstufe->gib_stoerung(), fstufe, ferfassung, false, true);
    if (erzeugt > 0 && darf_schreiben()) nach_aenderung();
}

// The year of the fault goes into the selection, 0 without a fault. The result is handed on
// unchecked by design of uebernimm_gemeinde, which ignores an empty one.
void CUnterbrNSItem::gemeinde_auswahlSlot()
{
    if (!darf_schreiben()) return;
    const CStoerung* st = fstufe->gib_stoerung();
    uebernimm_gemeinde(vu_zeile::waehle_gemeinde(this, st ? static_cast<int>(st->gib_jahr()) : 0, tr("Gemeinde")));
}

// Takes a municipality over into the stage without opening a dialog itself. Empty text means
// nothing was chosen and leaves stage and edits alone.
void CUnterbrNSItem::uebernimm_gemeinde(const CQString& gemeinde)
{
    if (!darf_schreiben() || gemeinde.isEmpty()) return;
    const CStoerung* st = fstufe->gib_stoerung();
    setze_text(form.fsttextschluesselEdit, gemeinde);
    // nimm_gemeinde works on the stage and returns the text for the key edit, so the storing
    // happens inside this argument and the call must not be dropped as mere display.
    setze_text(form.fstkennungEdit,
               vu_zeile::nimm_gemeinde(*fstufe, st ? static_cast<int>(st->gib_jahr()) : 0, gemeinde));
}

// Has to run before a row of the NS mode is requested, since the list obtains its rows through the
// registered function.
void registriere_unterbrechungszeile_ns()
{
    registriere_unterbrechungszeile(EUnterbrechungsmodus::NS,
                                    [](QWidget* eltern, CVersorgungsstufen* stufe, bool, bool, bool neu,
                                       QWidget* form) -> CUnterbrechungItem* {
                                        auto* zeile = new CUnterbrNSItem(eltern, CQString("UnterbrechungNS"));
                                        // The item is created by this call, so gib_item must come
                                        // after it. The two unnamed flags of the signature have no
                                        // effect on NS rows.
                                        zeile->setze_unterbrechung(stufe, neu, form);
                                        return zeile->gib_item();
                                    });
}
