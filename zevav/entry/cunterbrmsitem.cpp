/*
 * Edits one supply stage as a row of inputs, where each input's slot writes its value straight
 * into the stage. The registered factory builds the row and binds it through setze_unterbrechung,
 * which has to run before any slot can write. lese_werte_neu is the way back from the stage to the
 * screen; slots whose input affects derived values call it after writing and then report the
 * change. Signals are blocked while values are loaded, so that loading does not look like typing.
 * The customer version decides which fields exist and which stage value each one holds, so
 * richte_ein, lese_werte_neu and the slots have to agree on it.
 */
#include "zevav/entry/cunterbrmsitem.h"

#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/cunterbrmsitem_murvask.h"
#include "zevav/master/lookups/ruskel_fe.h"
#include "zevav/entry/unterbrechung_regeln.h"
#include "zevav/entry/unterbrechung_zeilenhilfen.h"
#include "zevav/master/imports/vadro_stationen.h"

#include "users/verwaltung/benannte_bilder.h"
#include "zevav/db/fremddatenbanken.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/einstellungsoptionen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/einstellung.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"
#include "foundation/widgets/cvalidatoren.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <initializer_list>
#include <map>
#include <set>

namespace R = unterbrechung_regeln;

namespace {

// The translation context is the fixed string here, so free functions and members share one set of
// texts. Changing the string detaches the existing translations.
QString tr_zeile(const char* text)
{
    return QCoreApplication::translate("CUnterbrMSItem", text, nullptr);
}

unsigned kv() { return gib_ovmisc_kundenversion(); }

QColor nicht_fnn() { return gib_sv_farbe_nichtvdn().gib_qcolor(); }
QColor pflicht() { return gib_sv_farbe_pflichteintrag().gib_qcolor(); }

// Line edits and combo boxes fill their background from Base, other widgets from their own
// background role, so both roles get the colour. The palette is a copy and takes effect only
// through setPalette.
void faerbe(QWidget* w, const QColor& farbe)
{
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), farbe);
    p.setColor(QPalette::Base, farbe);
    w->setPalette(p);
}

// An explicit hide() survives the later show of the row, so a field switched off during setup
// stays off until zeige or show() names it.
void verberge(std::initializer_list<QWidget*> felder)
{
    for (QWidget* w : felder) w->hide();
}

void zeige(std::initializer_list<QWidget*> felder)
{
    for (QWidget* w : felder) w->show();
}

// The text of a line edit without reporting it.
void setze_still(QLineEdit* e, const QString& text)
{
    // setText moves the cursor to the end and clears the undo history. Leaving an equal text alone
    // keeps both intact when the row is re-read.
    if (e->text() == text) return;
    // The previous state is restored instead of simply unblocking, because lese_werte_neu calls
    // this while the whole row is already blocked.
    const bool alt = e->blockSignals(true);
    e->setText(text);
    e->blockSignals(alt);
}

// Reads a label text from the settings and falls back to vorgabe when it is empty. A text that
// starts with '<' loses all its angle brackets: "<Leitung>" becomes "Leitung", while "A<B" stays
// as it is.
CQString anzeige(const char* schluessel, const char* vorgabe)
{
    CQString wert(gib_einstellung(CQString(schluessel), false).toString());
    if (wert.isEmpty()) wert = CQString(vorgabe);
    if (wert.startsWith(QLatin1Char('<'))) {
        wert.remove(QLatin1Char('<'));
        wert.remove(QLatin1Char('>'));
    }
    return wert;
}

}  // namespace

// ---- adapter ----

CUnterbrechungItemMS::CUnterbrechungItemMS(CUnterbrMSItem* zeile, CVersorgungsstufen* stufe)
    : CUnterbrechungItem(stufe), fzeile(zeile)
{
}

QWidget* CUnterbrechungItemMS::gib_widget() { return fzeile; }
// The list counts in int, the row in unsigned, so the number has to be non-negative; a negative
// one would wrap to a huge value.
void CUnterbrechungItemMS::setze_nummer(int nummer) { fzeile->setze_nummer(static_cast<unsigned>(nummer)); }
void CUnterbrechungItemMS::setze_editierbar(bool editierbar) { fzeile->aktiviere(editierbar); }
void CUnterbrechungItemMS::lese_werte_neu() { fzeile->lese_werte_neu(); }

// ---- row ----

CUnterbrMSItem::CUnterbrMSItem(QWidget* eltern, const CQString& name) : CWidget(eltern, name)
{
    // setupUi creates the widgets that richte_ein works on, so it comes first. The name is set
    // after it, so a name given by the caller wins over one from the form.
    form.setupUi(this);
    if (!name.isEmpty()) setObjectName(name);
    richte_ein();
}

CUnterbrMSItem::~CUnterbrMSItem() = default;

// Null as long as no stage is bound, and also when the stage belongs to no fault; callers have to
// handle both.
CStoerung* CUnterbrMSItem::stoerung() const { return fstufe ? fstufe->gib_stoerung() : nullptr; }

// Gate of the writing slots. They use fstufe without a further check once this is true, so it has
// to stay the first test in each of them.
bool CUnterbrMSItem::darf_schreiben() const { return R::ist_schreibbar(fstufe, feditierbar); }

// Runs the plausibility check of the fault after a change. The messages are collected in a local
// string and dropped here, so this call shows the user nothing by itself.
void CUnterbrMSItem::pruefe()
{
    if (CStoerung* st = stoerung()) {
        CQString meldungen;
        st->pruefe_plausibilitaet(meldungen, false);
    }
}

void CUnterbrMSItem::richte_ein()
{
    auto& f = form;
    const unsigned v = kv();
    f.fdeleteButton->setIcon(gib_icon_minicross());

    // One validator serves both count fields and belongs to the row. With 1 as the lower bound, 0
    // is never an acceptable input; a field without a count is left empty instead.
    fanzahl_validator = new QIntValidator(this);
    fanzahl_validator->setBottom(1);
    f.funtrNKlineEdit->setze_validator(fanzahl_validator);
    f.funtrStatlineEdit->setze_validator(fanzahl_validator);
    fleistung_validator = new CDoubleValidator(this);
    f.funtrSrLineEdit->setze_validator(fleistung_validator);
    // A typed point stays: the validator reads a comma only under a locale
    // with the decimal comma.
    f.funtrSrLineEdit->setze_dezimalpunkt_lassen(true);
    fspg_validator = new QDoubleValidator(this);
    f.fspgEdit->setValidator(fspg_validator);

    f.fbeginDatumEdit2->setze_pflicht(true);
    f.fendeDatumEdit2->setze_pflicht(true);
    f.fbeginDatumEdit2->setze_pflichtfarbe(pflicht());

    // Exactly one of the two fields becomes mandatory: the customer count for version 23 with
    // customer-exact recording, the interrupted power in all other cases. The other field gets the
    // neutral colour.
    if (v == 23 && ist_kundengenaue_erfassung()) {
        f.funtrSrLineEdit->setze_normalfarbe(nicht_fnn());
        f.funtrNKlineEdit->setze_pflicht(true);
        f.funtrNKlineEdit->setze_fehlerfarbe(pflicht());
    } else {
        f.funtrNKlineEdit->setze_normalfarbe(nicht_fnn());
        f.funtrSrLineEdit->setze_pflicht(true);
        f.funtrSrLineEdit->setze_fehlerfarbe(pflicht());
    }
    f.funtrStatlineEdit->setze_pflicht(true);
    f.funtrStatlineEdit->setze_fehlerfarbe(pflicht());

    // These start hidden for all versions; the branches below show again what their version needs.
    // Moving this line behind them would undo that.
    verberge({f.groupBox, f.fstkennungLabel, f.combo_service});

    // These fields belong to version 1. Version 17 keeps the region edit under another label and
    // the rest lose it too; version 43 later brings the municipality fields back.
    if (v != 1) {
        verberge({f.TSNumLabel, f.fnumlineEdit, f.TSNameLabel, f.fnamelineEdit, f.TSTypLabel, f.ftstypcomboBox,
                  f.trnameLabel, f.trnamelineEdit, f.trtypLabel, f.ftrafotypcomboBox, f.gemeindeLabel,
                  f.gemeindeschluessellineEdit, f.gemeindelineEdit, f.LVNameLabel, f.fLVEdit, f.LVNrLabel,
                  f.fLVnrEdit, f.brancheLabel, f.fbrancheEdit, f.spgtextLabel, f.fspgEdit});
        if (v == 17) {
            f.fstkennungLabel->setText(tr_zeile("Stationsname"));
            f.fstkennungLabel->show();
            f.fstkennungButton->hide();
            f.fstkennungEdit->setMinimumWidth(180);
            f.fsttextEdit->setMinimumWidth(200);
            f.fegebiettextLabel->setText(QStringLiteral("TP SAP-PM"));
            faerbe(f.fegebietEdit, nicht_fnn());
            f.fegebietEdit->setMinimumWidth(100);
        } else {
            verberge({f.fegebietEdit, f.fegebiettextLabel});
        }
    }

    // Hides the station edits together with whichever widget names them in the layout, either the
    // label or the button.
    const auto stationsfelder_weg = [&f](QWidget* auch) {
        verberge({auch, f.fstkennungEdit, f.fsttextLabel, f.fsttextEdit});
    };
    switch (v) {
    case 1:
        f.fstkennungLabel->setText(tr_zeile("UW/SH/SST"));
        f.fstkennungLabel->show();
        verberge({f.fstkennungButton, f.fstatlineEdit, f.fvudauer_anz});
        faerbe(f.fstkennungEdit, nicht_fnn());
        f.fstkennungEdit->setFixedSize(100, 20);
        f.fsttextLabel->setText(tr_zeile("Skr./Feld-Name"));
        faerbe(f.fsttextEdit, nicht_fnn());
        f.fsttextEdit->setFixedSize(170, 20);
        faerbe(f.fegebietEdit, nicht_fnn());
        f.fegebietEdit->setFixedSize(170, 20);
        // The casts give the braced list one element type; pointers to different widget classes
        // could not be deduced together.
        for (QWidget* w : {static_cast<QWidget*>(f.fnamelineEdit), static_cast<QWidget*>(f.fnumlineEdit),
                           static_cast<QWidget*>(f.trnamelineEdit), static_cast<QWidget*>(f.ftrafotypcomboBox),
                           static_cast<QWidget*>(f.ftstypcomboBox)})
            faerbe(w, nicht_fnn());
        faerbe(f.gemeindeschluessellineEdit, nicht_fnn());
        f.gemeindeschluessellineEdit->setFixedSize(100, 20);
        faerbe(f.gemeindelineEdit, nicht_fnn());
        f.gemeindelineEdit->setFixedSize(150, 20);
        for (QLineEdit* e : {f.fLVEdit, f.fLVnrEdit, f.fbrancheEdit}) {
            faerbe(e, nicht_fnn());
            e->setFixedSize(120, 20);
        }
        zeige({f.spgtextLabel, f.fspgEdit});
        faerbe(f.fspgEdit, nicht_fnn());
        break;
    // Only this version has a sub-row. funterzeile stays null otherwise, which is why each use of
    // it is guarded. It has to exist before setze_unterbrechung, which hands it the stage.
    case 2: {
        f.fstkennungButton->hide();
        stationsfelder_weg(f.fstkennungLabel);
        f.fstatlineEdit->hide();
        f.fvudauer_anz->setze_aktiv(false);
        f.groupBox->show();
        funterzeile = new CUnterbrMSItem_Murvask(this, f.groupBox, CQString());
        // A layout constructed with the group box installs itself there and makes the sub-row
        // follow the box's size.
        auto* raster = new QGridLayout(f.groupBox);
        raster->setContentsMargins(0, 0, 0, 0);
        raster->addWidget(funterzeile, 0, 0);
        break;
    }
    case 3:
        for (QWidget* w : {static_cast<QWidget*>(f.fstkennungEdit), static_cast<QWidget*>(f.fsttextEdit),
                           static_cast<QWidget*>(f.fstatlineEdit)})
            faerbe(w, nicht_fnn());
        f.fvudauer_anz->hide();
        f.funtrStatlineEdit->setze_farbe(nicht_fnn());
        break;
    case 10:
        faerbe(f.fstkennungEdit, nicht_fnn());
        faerbe(f.fsttextEdit, nicht_fnn());
        verberge({f.fstatlineEdit, f.fvudauer_anz});
        f.funtrStatlineEdit->setze_farbe(nicht_fnn());
        f.fstkennungButton->setText(tr_zeile("Umspannanlage"));
        f.fsttextLabel->setText(tr_zeile("Bezeichung"));
        break;
    case 20:
        faerbe(f.fstkennungEdit, nicht_fnn());
        faerbe(f.fsttextEdit, nicht_fnn());
        f.fstkennungButton->hide();
        f.fstkennungLabel->show();
        verberge({f.fstatlineEdit, f.fvudauer_anz});
        break;
    case 36:
        verberge({f.fstkennungEdit, f.fstkennungButton, f.fstkennungLabel, f.fstatlineEdit, f.fvudauer_anz});
        faerbe(f.fsttextEdit, nicht_fnn());
        break;
    case 28:
        faerbe(f.fstkennungEdit, nicht_fnn());
        faerbe(f.fsttextEdit, nicht_fnn());
        f.fstkennungButton->hide();
        f.fstkennungLabel->setText(tr_zeile("TP"));
        f.fstkennungLabel->show();
        verberge({f.fstatlineEdit, f.fvudauer_anz});
        break;
    case 41:
        verberge({f.fstkennungButton, f.fsttextLabel, f.fsttextEdit});
        f.fstkennungLabel->setText(QStringLiteral("Station"));
        // The label may grow to its text but is never capped below 80 pixels: a hint of 60 gives
        // 80, a hint of 95 gives 95.
        f.fstkennungLabel->setMaximumSize(qMax(80, f.fstkennungLabel->sizeHint().width()), 22);
        f.fstkennungLabel->show();
        f.fstkennungEdit->setMinimumSize(500, 22);
        f.fstkennungEdit->setMaximumWidth(QWIDGETSIZE_MAX);
        f.fstkennungEdit->show();
        faerbe(f.fstkennungEdit, nicht_fnn());
        verberge({f.fstatlineEdit, f.fvudauer_anz});
        break;
    case 43: {
        faerbe(f.fstkennungEdit, nicht_fnn());
        stationsfelder_weg(f.fstkennungButton);
        verberge({f.fstkennungLabel, f.fstatlineEdit});
        zeige({f.gemeindelineEdit, f.gemeindeschluessellineEdit, f.gemeindeLabel});
        f.gemeindeschluessellineEdit->setFixedSize(80, 20);
        // A button takes the label's place, so that a click can open the municipality choice. It
        // copies the label's text and therefore has to be made before the label is replaced.
        auto* knopf = new QPushButton(f.gemeindeLabel->text(), this);
        knopf->setObjectName(QStringLiteral("gemeindeButton"));
        knopf->setMinimumSize(100, 20);
        knopf->setMaximumSize(qMax(100, knopf->sizeHint().width()), 20);
        ersetze_widget(f.gemeindeLabel, knopf);
        // The pointer is cleared so that nothing reaches the replaced label through the form. In
        // version 43, later code must not use gemeindeLabel.
        f.gemeindeLabel = nullptr;
        fgemeindeButton = knopf;
        connect(knopf, &QPushButton::clicked, this, &CUnterbrMSItem::gemeinde_auswahlSlot);
        break;
    }
    default:
        stationsfelder_weg(f.fstkennungButton);
        f.fvudauer_anz->hide();
        faerbe(f.fstatlineEdit, nicht_fnn());
        break;
    }

    // Runs after the switch because it shows fields which the switch has hidden. Versions 3, 41
    // and 43 keep their own layout even when VU stations are available.
    if (v != 3 && v != 41 && v != 43 && R::ist_vu_stationen_verfuegbar(v, false, false)) {
        zeige({f.fstkennungEdit, f.fsttextLabel, f.fsttextEdit});
        faerbe(f.fstkennungEdit, nicht_fnn());
        faerbe(f.fsttextEdit, nicht_fnn());
        verberge({f.fstatlineEdit, f.fvudauer_anz});
        // Versions 1 and 17 keep the label chosen above for the station id. The label of the
        // station name is taken from the settings for all versions that get here.
        if (v != 1 && v != 17) {
            f.fstkennungButton->hide();
            f.fstkennungLabel->setText(anzeige("/Orvesta/Zevav/VU/statid_ms", "Stationsname"));
            f.fstkennungLabel->show();
        }
        if (v != 17) f.fstkennungEdit->setMinimumWidth(200);
        f.fsttextLabel->setText(anzeige("/Orvesta/Zevav/VU/statnam_ms", "Ausgef.\nLeitung"));
    }
    // Labels with a configured text keep room for all its lines.
    for (QLabel* l : {f.fstkennungLabel, f.fsttextLabel}) {
        // A label with n line breaks needs n + 1 lines: the default "Ausgef.\nLeitung" has one
        // break, so its minimum height is at least two line heights of its font.
        const int zeilen = l->text().count(QLatin1Char('\n')) + 1;
        l->setMinimumHeight(qMax(l->sizeHint().height(), zeilen * l->fontMetrics().height()));
    }
    // Customer version 2 keeps its own station fields in the sub-row.
    if (v == 2) {
        // The block for VU stations may have shown these fields and hidden the duration, so both
        // are set again here; this has to stay behind it.
        stationsfelder_weg(f.fstkennungLabel);
        f.fstkennungButton->hide();
        f.fvudauer_anz->show();
    }

    // The area choice replaces the relevance check box. The entries follow the ascending keys of
    // the map, and the empty one at the end stands for a stage without an area. The combo box
    // holds only texts, so areatypSlot has to search for the key again.
    if (v == 23) {
        f.fvdnrelCheck->hide();
        f.combo_service->show();
        f.combo_service->clear();
        std::map<int32_t, CQString> texte;
        CVersorgungsstufen::gib_area_texte(texte);
        for (const auto& t : texte) f.combo_service->fuege_eintrag_ein(t.second);
        f.combo_service->fuege_eintrag_ein(CQString());
    }
    // Connected last, so that the texts and entries set during setup reach no slot.
    verbinde();
}

// textChanged also fires when code sets a text, so loading relies on blocked signals. The
// activated signal of the combo boxes comes only from a choice by the user. A new input connected
// to a signal of the first kind also has to be added to blockiere_signale.
void CUnterbrMSItem::verbinde()
{
    auto& f = form;
    connect(f.fdeleteButton, &QPushButton::clicked, this, &CUnterbrMSItem::entferne_item_slot);
    connect(f.fstkennungEdit, &QLineEdit::textChanged, this, &CUnterbrMSItem::stkennung_text_geandert);
    connect(f.fstkennungButton, &QPushButton::clicked, this, &CUnterbrMSItem::stat_auswahlSlot);
    connect(f.fsttextEdit, &QLineEdit::textChanged, this, &CUnterbrMSItem::sttext_text_geandert);
    connect(f.fvdnrelCheck, &QCheckBox::toggled, this, &CUnterbrMSItem::VDNrelevantChanged_slot);
    connect(f.fVUartcomboBox, QOverload<int>::of(&QComboBox::activated), this, &CUnterbrMSItem::VUartSlot);
    connect(f.fendeDatumEdit2, &CDatumLineEdit2::date_changed_signal, this, &CUnterbrMSItem::ende_geaendert_slot);
    connect(f.fendeDatumEdit2, &QDateTimeEdit::dateTimeChanged, this, &CUnterbrMSItem::ende2_geaendert_slot);
    connect(f.funtrStatlineEdit, &CLineEdit::text_changed_signal, this,
            &CUnterbrMSItem::anzausgefallenerStatinonen_geaendert_slot);
    connect(f.funtrSrLineEdit, &CLineEdit::text_changed_signal, this,
            &CUnterbrMSItem::unterbrocheneSr_geaendert_slot);
    connect(f.fstatlineEdit, &QLineEdit::textChanged, this, &CUnterbrMSItem::station_text_geandert);
    connect(f.funtrNKlineEdit, &CLineEdit::text_changed_signal, this,
            &CUnterbrMSItem::anzausgefallenerKunden_geaendert_slot);
    connect(f.fbeginDatumEdit2, &CDatumLineEdit2::date_changed_signal, this, &CUnterbrMSItem::begin_geaendert_slot);
    connect(f.fegebietEdit, &QLineEdit::textChanged, this, &CUnterbrMSItem::egebiet_text_geaendert);
    connect(f.fnumlineEdit, &QLineEdit::textChanged, this, &CUnterbrMSItem::thnum_text_geaendert);
    connect(f.fnamelineEdit, &QLineEdit::textChanged, this, &CUnterbrMSItem::thname_text_geaendert);
    connect(f.ftstypcomboBox, QOverload<int>::of(&QComboBox::activated), this, &CUnterbrMSItem::thtypSlot);
    connect(f.trnamelineEdit, &QLineEdit::textChanged, this, &CUnterbrMSItem::trname_geandert);
    connect(f.ftrafotypcomboBox, QOverload<int>::of(&QComboBox::activated), this, &CUnterbrMSItem::trafotypSlot);
    connect(f.fLVEdit, &QLineEdit::textChanged, this, &CUnterbrMSItem::lvname_text_geaendert);
    connect(f.fLVnrEdit, &QLineEdit::textChanged, this, &CUnterbrMSItem::lvnr_text_geaendert);
    connect(f.gemeindelineEdit, &QLineEdit::textChanged, this, &CUnterbrMSItem::gemeinde_text_geaendert);
    connect(f.fbrancheEdit, &QLineEdit::textChanged, this, &CUnterbrMSItem::branche_geandert);
    connect(f.fspgEdit, &QLineEdit::textChanged, this, &CUnterbrMSItem::spg_text_geaendert);
    connect(f.combo_service, QOverload<int>::of(&QComboBox::activated), this, &CUnterbrMSItem::areatypSlot);
    connect(f.gemeindeschluessellineEdit, &QLineEdit::textChanged, this,
            &CUnterbrMSItem::gemeinde_schluessel_geaendert);
}

void CUnterbrMSItem::setze_unterbrechung(CVersorgungsstufen* aversorgungsstufen, bool aleistungsbezogen,
                                         bool akundengeau, bool aneu, QWidget* astoeerf)
{
    // Thrown before any member changes, so a row without a stage stays unbound.
    if (!aversorgungsstufen) throw CFehler(E_PROGRAMMIERFEHLER, "CUnterbrMSItem::setze_unterbrechung: keine Stufe");
    fleistungsbezogen = aleistungsbezogen;
    fkundengenau = akundengeau;
    fstufe = aversorgungsstufen;
    blockiere_signale(true);
    // The adapter is what the list knows of this row. It has to exist before lade_vuart, which
    // does nothing without it. Each call makes a new one, so a row is meant to be bound once.
    fitem = new CUnterbrechungItemMS(this, fstufe);
    fneu = aneu;
    fstoeerf = astoeerf;
    CStoerung* st = stoerung();
    // A stage without a fault counts as editable. The flag has to be set before lese_werte_neu,
    // because darf_schreiben reads it there to decide whether corrected times may be stored.
    feditierbar = !st || !st->ist_schreibgeschuetzt();
    if (funterzeile) funterzeile->setze_unterbrechung(fstufe, astoeerf);
    const CQString jahr(QString::number(st ? st->gib_jahr() : 0));
    bool netz8 = false;
    if (st && st->gib_netz()) {
        if (const CGGDatensatz* n = st->gib_netz()->gib_wertedatensatz()) netz8 = n->gib_vdn_netzwert(8) == 1.0;
    }
    // The VU type is hidden for faults before 2006 unless network value 8 is exactly 1: 2005 with
    // 0 hides it, 2005 with 1 shows it, and 2006 shows it in either case. A missing network record
    // counts as not 1. lese_werte_neu later asks the box itself whether it is hidden.
    if (st && st->gib_jahr() < 2006 && !netz8)
        form.fVUartcomboBox->hide();
    else
        lade_vuart();
    // The edits get the year of the fault before lese_werte_neu fills in the times. Without a
    // fault the year text is "0".
    for (CDatumLineEdit2* d : {form.fbeginDatumEdit2, form.fendeDatumEdit2}) {
        d->setze_jahr_text(jahr);
        d->setze_jahrpruefung(true, false);
    }
    lese_werte_neu();
    aktiviere(feditierbar);
    blockiere_signale(false);
}

void CUnterbrMSItem::setze_nummer(unsigned nummer) { form.fnrtextLabel->setText(QString::number(nummer)); }

// The flag is stored as well as shown, so switching the row off also stops slots that still get a
// signal. The duration is calculated and not typed, so it is disabled again after the general call
// has treated it like an input.
void CUnterbrMSItem::aktiviere(bool aktiv)
{
    feditierbar = aktiv;
    setze_eingaben_aktiv(this, aktiv);
    form.fvudauer_anz->setEnabled(false);
    if (funterzeile) funterzeile->aktiviere(aktiv);
}

void CUnterbrMSItem::lade_vuart()
{
    if (fitem) fitem->lade_vuart_combo(form.fVUartcomboBox, fstufe);
}

// Stores the end now shown without re-reading the row, unlike ende_geaendert_slot. The outage
// minutes depend on the times, so the stored ones are dropped.
void CUnterbrMSItem::uebernimm_ende()
{
    if (!darf_schreiben()) return;
    CZeitVDN ende;
    ende.setze_qdatetime(form.fendeDatumEdit2->gib_qdatetime());
    fstufe->setze_ende(ende, false);
    fstufe->loesche_ausfallminuten();
    emit wert_geandert_signal();
}

// Locks the values from which outage minutes are calculated. The date and number edits have a lock
// state besides being inactive; fstatlineEdit is a plain line edit and can only be disabled.
void CUnterbrMSItem::sperre_werte()
{
    auto& f = form;
    f.fbeginDatumEdit2->setze_aktiv(false);
    f.fendeDatumEdit2->setze_aktiv(false);
    for (CLineEdit* e : {f.funtrNKlineEdit, f.funtrSrLineEdit, f.funtrStatlineEdit}) e->setze_aktiv(false);
    f.fstatlineEdit->setEnabled(false);
    f.fbeginDatumEdit2->setze_sperre_aktiv(true);
    f.fendeDatumEdit2->setze_sperre_aktiv(true);
    for (CLineEdit* e : {f.funtrNKlineEdit, f.funtrSrLineEdit, f.funtrStatlineEdit}) e->setze_sperre_aktiv(true);
}

// The state is a switch and not a counter: the last call wins, so a nested lese_werte_neu already
// ends the block of its caller. The row's own signals are blocked too, and an emit in that time is
// lost, so slots have to unblock before they report a change.
void CUnterbrMSItem::blockiere_signale(bool blockieren)
{
    fblockiert = blockieren;
    auto& f = form;
    blockSignals(blockieren);
    f.fvdnrelCheck->blockSignals(blockieren);
    f.fbeginDatumEdit2->blockiere_signale(blockieren);
    f.fendeDatumEdit2->blockiere_signale(blockieren);
    // The date edits above have their own blocking functions; for the other inputs blocking the
    // widget itself is enough. A field left out of this list would write back while it is being
    // loaded.
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.funtrNKlineEdit, f.funtrSrLineEdit, f.funtrStatlineEdit, f.fstatlineEdit,
                                         f.fVUartcomboBox, f.fstkennungEdit, f.fsttextEdit, f.fegebietEdit,
                                         f.fnumlineEdit, f.fnamelineEdit, f.trnamelineEdit, f.fLVEdit, f.fLVnrEdit,
                                         f.gemeindelineEdit, f.gemeindeschluessellineEdit, f.fbrancheEdit, f.fspgEdit,
                                         f.combo_service, f.ftstypcomboBox, f.ftrafotypcomboBox})
        w->blockSignals(blockieren);
}

void CUnterbrMSItem::lese_werte_neu()
{
    if (!fstufe) return;
    // Without this, filling the fields would start the slots, which write the stage and some of
    // which call this function again.
    blockiere_signale(true);
    auto& f = form;
    const unsigned v = kv();
    CStoerung* st = stoerung();
    const bool schreiben = darf_schreiben();

    // Times: what is shown is corrected in the stage only where it may be
    // written, and with its seconds.
    const CZeitVDN stoerbeginn = st ? st->gib_ta() : CZeitVDN();
    const bool passend = !st || st->ist_erfassungsmodus_passend();
    // Works only on values: it returns the times as they should be, with a flag for each one that
    // changed. Nothing is stored until the flags are used below.
    const R::SZeiten z = R::korrigiere_zeiten(stoerbeginn, passend, fstufe->gib_beginn_direkt(),
                                              fstufe->gib_ende_direkt(), ist_auto_vu_ende());
    if (schreiben && z.beginn_geaendert) {
        fstufe->setze_beginn(z.beginn, false, false);
        fstufe->loesche_ausfallminuten();
    }
    // Read back from the stage, so the field shows what is stored. When a correction was not
    // allowed, this is the uncorrected time.
    const CZeitVDN beginn = fstufe->gib_beginn_direkt();
    // A read-only stage is shown as stored, without the bounds that would
    // move it.
    if (passend || !schreiben)
        f.fbeginDatumEdit2->setze_wert(beginn, CZeitVDN(), true);
    else
        f.fbeginDatumEdit2->setze_wert(beginn, stoerbeginn, true);
    if (schreiben && z.ende_geaendert) {
        fstufe->setze_ende(z.ende, false);
        fstufe->loesche_ausfallminuten();
    }
    // Read only after a possible correction of both times, since the corrected beginning is also
    // the lower bound of the end edit.
    const CZeitVDN ende = fstufe->gib_ende_direkt();
    f.fendeDatumEdit2->setze_wert(ende, schreiben ? beginn : CZeitVDN(), false);

    // station fields
    switch (v) {
    case 1:
        // The type lists are filled before they can select the stage's type, and each re-read
        // builds them anew.
        lade_trafotypComboBox();
        lade_stationstypComboBox();
        setze_still(f.trnamelineEdit, fstufe->gib_trafoname());
        setze_still(f.fstkennungEdit, fstufe->gib_uw());
        setze_still(f.fsttextEdit, fstufe->gib_abgang());
        setze_still(f.fegebietEdit, fstufe->gib_droenmel_station_text());
        setze_still(f.fnamelineEdit, fstufe->gib_ts_name());
        setze_still(f.fnumlineEdit, fstufe->gib_ts_nummer());
        setze_still(f.fLVEdit, fstufe->gib_lv_name());
        setze_still(f.fLVnrEdit, fstufe->gib_lv_nummer());
        setze_still(f.gemeindelineEdit, fstufe->gib_gemeinde());
        setze_still(f.gemeindeschluessellineEdit, fstufe->gib_gemeindeschluessel());
        setze_still(f.fbrancheEdit, fstufe->gib_branche());
        // The marker for "no value" is an ordinary number and would otherwise appear in the field
        // as a voltage.
        if (fstufe->gib_double0() != R::NICHT_GESETZT_WERT)
            setze_still(f.fspgEdit, R::wert_text(fstufe->gib_double0()));
        break;
    case 3:
        setze_still(f.fstkennungEdit, fstufe->gib_stkennung());
        setze_still(f.fsttextEdit, fstufe->gib_sttext());
        // Setting a text leaves the cursor at its end, which scrolls a long name out of view; this
        // shows its beginning.
        f.fsttextEdit->setCursorPosition(0);
        setze_still(f.fstatlineEdit, fstufe->gib_droenmel_station_text());
        break;
    case 36: setze_still(f.fsttextEdit, fstufe->gib_sttext()); break;
    // Version 28 swaps the two fields: the left edit holds sttext, the right one stkennung.
    // stkennung_text_geandert and sttext_text_geandert cross them in the same way; changing only
    // one side would exchange the values on the next re-read.
    case 28:
        setze_still(f.fsttextEdit, fstufe->gib_stkennung());
        setze_still(f.fstkennungEdit, fstufe->gib_sttext());
        break;
    case 41: setze_still(f.fstkennungEdit, fstufe->gib_stkennung()); break;
    case 43:
        setze_still(f.gemeindelineEdit, fstufe->gib_gemeinde());
        setze_still(f.gemeindeschluessellineEdit, fstufe->gib_gemeindeschluessel());
        break;
    default:
        setze_still(f.fstkennungEdit, fstufe->gib_stkennung());
        setze_still(f.fsttextEdit, fstufe->gib_sttext());
        break;
    }
    // The station texts of version 17 come from the default branch above; this adds the region
    // edit, which egebiet_text_geaendert writes back to the same stage value.
    if (v == 17) setze_still(f.fegebietEdit, fstufe->gib_droenmel_station_text());
    if (v == 23) {
        // An unset area selects the empty entry which richte_ein has put at the end of the list.
        f.combo_service->setze_aktuellen_text(fstufe->gib_area() == static_cast<int32_t>(R::NICHT_GESETZT)
                                                  ? CQString()
                                                  : CVersorgungsstufen::gib_area_text(fstufe->gib_area()));
    }

    // duration
    if (v == 2 || v == 10) f.fvudauer_anz->setze_stunden(R::dauer_stunden(*fstufe));

    bool minuten_gespeichert = false;
    // The row counts either power or stations, and the fields of the other kind are hidden.
    // Version 2 shows the station count next to the power as long as the fault has no municipality
    // keys. minuten_gespeichert notes whether the stage already stores minutes of the kind shown.
    if (fleistungsbezogen) {
        const bool stationen = v == 2 && st && !st->ist_gemeindeschluessel_angegeben();
        f.funtrStatlineEdit->setVisible(stationen);
        if (stationen)
            f.funtrStatlineEdit->setze_text(CQString(R::anzahl_text(fstufe->gib_anz_unterbr_stationen_direkt())));
        f.fstattextLabel->hide();
        f.funtrSrLineEdit->show();
        f.fmvamintextLabel->show();
        f.funtrSrLineEdit->setze_text(CQString(R::wert_text(fstufe->gib_unterbr_scheinleistung())));
        minuten_gespeichert = fstufe->ist_ausgef_mvamin_gesetzt();
        f.fmvamintextLabel->setText(R::wert_text(fstufe->gib_ausgef_mvamin()));
    } else {
        f.funtrSrLineEdit->hide();
        f.fmvamintextLabel->hide();
        f.funtrStatlineEdit->show();
        f.fstattextLabel->show();
        f.funtrStatlineEdit->setze_text(CQString(R::anzahl_text(fstufe->gib_anz_unterbr_stationen_direkt())));
        minuten_gespeichert = fstufe->ist_ausgef_stationenmin_gesetzt();
        f.fstattextLabel->setText(R::wert_text(fstufe->gib_ausgef_stationenmin()));
    }
    // Customers are counted in addition to power or stations, not instead of them. Stored customer
    // minutes can therefore turn the note on, but missing ones must not turn it off.
    if (fkundengenau) {
        f.funtrNKlineEdit->show();
        f.funtrKmintextLabel->show();
        f.funtrNKlineEdit->setze_text(CQString(R::anzahl_text(fstufe->gib_anz_unterbr_kunden_geregelt())));
        if (fstufe->ist_ausgef_kundenmin_gesetzt()) minuten_gespeichert = true;
        f.funtrKmintextLabel->setText(R::wert_text(fstufe->gib_ausgef_kundenmin()));
    } else {
        f.funtrNKlineEdit->hide();
        f.funtrKmintextLabel->hide();
    }

    // Ticked while signals are blocked; otherwise VDNrelevantChanged_slot would write the stage
    // and re-read the row from inside this re-read.
    f.fvdnrelCheck->setChecked(fstufe->ist_vdnrelevant());
    // Respects the decision of setze_unterbrechung: a VU type hidden for an old fault is not
    // filled again.
    if (!f.fVUartcomboBox->isHidden()) lade_vuart();
    // Stored minutes lock the values they belong to, so that the two cannot drift apart. A row
    // bound as new stays open even when minutes are stored.
    if (minuten_gespeichert && !fneu) sperre_werte();

    switch (v) {
    case 20:
    case 28:
        faerbe(f.fstkennungEdit, nicht_fnn());
        faerbe(f.fsttextEdit, nicht_fnn());
        break;
    case 3:
        faerbe(f.fstkennungEdit, nicht_fnn());
        faerbe(f.fsttextEdit, nicht_fnn());
        faerbe(f.fstatlineEdit, nicht_fnn());
        f.funtrStatlineEdit->setze_farbe(nicht_fnn());
        break;
    case 10:
        faerbe(f.fstkennungEdit, nicht_fnn());
        faerbe(f.fsttextEdit, nicht_fnn());
        f.funtrStatlineEdit->setze_farbe(nicht_fnn());
        break;
    default: faerbe(f.fstatlineEdit, nicht_fnn()); break;
    }
    // The sub-row shows the same stage and comes after the times have been corrected, so it reads
    // the final ones.
    if (funterzeile) funterzeile->lese_werte_neu();
    // The form learns whether any stage is VDN-relevant and takes the stage
    // times over (it writes the fault, so only when that may be written).
    if (auto* erfassung = dynamic_cast<CErfassungsform*>(fstoeerf)) {
        // Without a fault nothing counts as relevant. A parent form of another class, or none at
        // all, makes the cast null and skips this block.
        bool relevant = st && st->zaehle_vdnrelevante_stufen(0) > 0;
        erfassung->setze_unterbrechung_vorhanden(relevant);
        if (schreiben) erfassung->uebernimm_stufenzeiten();
    }
    blockiere_signale(false);
}

// The row does not remove itself. It names its adapter in the signal and leaves the removal to the
// receiver, then reports the change.
void CUnterbrMSItem::entferne_item_slot()
{
    if (!darf_schreiben()) return;
    emit entferne_item_signal(fitem);
    emit wert_geandert_signal();
}

void CUnterbrMSItem::begin_geaendert_slot(bool avalid)
{
    if (!darf_schreiben()) return;
    blockiere_signale(true);
    CZeitVDN neu;
    neu.setze_qdatetime(form.fbeginDatumEdit2->gib_qdatetime());
    // An invalid input leaves the stage and its minutes alone, but the change is still reported at
    // the end.
    if (avalid && !neu.ist_ungueltig()) {
        // When the end follows the beginning, setze_beginn is told so by its flags, and the end
        // edit is then filled from the stage and not from a value calculated here.
        if (R::ende_folgt_beginn(ist_auto_vu_ende(), neu, fstufe->gib_ende_direkt())) {
            fstufe->setze_beginn(neu, true, true);
            form.fendeDatumEdit2->setze_wert(fstufe->gib_ende_direkt(), neu, false);
        } else {
            fstufe->setze_beginn(neu, false, false);
        }
        // The stored minutes were calculated from the old beginning. They have to go before the
        // re-read, which would otherwise show them and could lock the row because of them.
        fstufe->loesche_ausfallminuten();
        lese_werte_neu();
    }
    blockiere_signale(false);
    emit wert_geandert_signal();
}

// The validity flag is not used: the stage takes the time held by the edit, and lese_werte_neu
// then passes it through korrigiere_zeiten, which may correct it against the beginning.
void CUnterbrMSItem::ende_geaendert_slot(bool avalid)
{
    (void)avalid;
    if (!darf_schreiben()) return;
    blockiere_signale(true);
    CZeitVDN ende;
    ende.setze_qdatetime(form.fendeDatumEdit2->gib_qdatetime());
    fstufe->setze_ende(ende, false);
    fstufe->loesche_ausfallminuten();
    lese_werte_neu();
    blockiere_signale(false);
    emit wert_geandert_signal();
}

// Changes nothing. The end is written by ende_geaendert_slot, which listens to the edit's other
// signal.
void CUnterbrMSItem::ende2_geaendert_slot(const QDateTime& azeit) { (void)azeit; }

void CUnterbrMSItem::unterbrocheneSr_geaendert_slot(bool avalid)
{
    if (!darf_schreiben()) return;
    // lies_leistung turns text and validity into the value to store. The re-read then replaces the
    // typed text with the stage's value in its usual format and updates the minutes next to it.
    fstufe->setze_unterbr_scheinleistung(R::lies_leistung(form.funtrSrLineEdit->gib_text(), avalid), false);
    fstufe->loesche_ausfallminuten();
    lese_werte_neu();
    emit wert_geandert_signal();
}

// The count is stored first and the row filled from the stage afterwards, so field and minutes
// show what the stage made of the input. The re-read lifts the block, which lets the signal at the
// end get through.
void CUnterbrMSItem::anzausgefallenerStatinonen_geaendert_slot(bool avalid)
{
    if (!darf_schreiben()) return;
    blockiere_signale(true);
    fstufe->setze_anz_unterbr_stationen(R::lies_anzahl(form.funtrStatlineEdit->gib_text(), avalid), false);
    lese_werte_neu();
    blockiere_signale(false);
    emit wert_geandert_signal();
}

void CUnterbrMSItem::anzausgefallenerKunden_geaendert_slot(bool avalid)
{
    if (!darf_schreiben()) return;
    blockiere_signale(true);
    fstufe->setze_anz_unterbr_kunden(R::lies_anzahl(form.funtrNKlineEdit->gib_text(), avalid), false);
    lese_werte_neu();
    blockiere_signale(false);
    emit wert_geandert_signal();
}

void CUnterbrMSItem::station_text_geandert()
{
    if (!darf_schreiben()) return;
    const CQString text(form.fstatlineEdit->text());
    // Version 3 has a separate field for the station id, so this edit holds another stage value
    // there, the same one lese_werte_neu loads into it.
    if (kv() == 3)
        fstufe->setze_droenmel_station_text(text);
    else
        fstufe->setze_stkennung(text);
}

// Counterpart of the station part of lese_werte_neu. It does not re-read after each key, so typing
// is not disturbed; only a successful lookup in version 20 does.
void CUnterbrMSItem::stkennung_text_geandert()
{
    if (!darf_schreiben()) return;
    const CQString text(form.fstkennungEdit->text());
    switch (kv()) {
    case 1:
        fstufe->setze_uw(text);
        pruefe();
        break;
    case 28: fstufe->setze_sttext(text); break;
    default:
        fstufe->setze_stkennung(text);
        if (kv() == 20) schlage_station_nach(text);
        break;
    }
}

void CUnterbrMSItem::schlage_station_nach(const CQString& kennung)
{
    // The slot runs on each key press, so the lookup waits for a complete id: six characters do
    // nothing, the seventh starts it.
    if (kennung.size() != 7) return;
    const CStationsdaten station = CRUSKEL_fe::gib_stationsname(kennung);
    // An unknown id leaves name, type and power as they were, including what the user typed.
    if (station.fname.isEmpty()) return;
    fstufe->setze_sttext(station.fname);
    // The stage already has the name, so the field is filled silently; otherwise
    // sttext_text_geandert would store it a second time.
    setze_still(form.fsttextEdit, station.fname);
    const CStoerung* st = stoerung();
    // Faults before 2006 always get type 0. From 2006 on, and also without a fault, a customer
    // station gives 1 and any other station 0.
    fstufe->setze_vutyp(st && st->gib_jahr() < 2006 ? 0 : (station.fkundenstation ? 1 : 0));
    // The station's power is scaled by 0.001, so 630 is stored as 0.63. The marker for "no value"
    // must not be scaled: the product would no longer equal the marker and would pass for a real
    // power.
    const bool ohne = station.fleistung == R::NICHT_GESETZT_WERT;
    fstufe->setze_unterbr_scheinleistung(ohne ? R::NICHT_GESETZT_WERT : station.fleistung * 0.001, true);
    lese_werte_neu();
}

// Stores the second station field, with the same version rules as stkennung_text_geandert,
// including the swap for version 28.
void CUnterbrMSItem::sttext_text_geandert()
{
    if (!darf_schreiben()) return;
    const CQString text(form.fsttextEdit->text());
    switch (kv()) {
    case 1:
        fstufe->setze_abgang(text);
        pruefe();
        break;
    case 28: fstufe->setze_stkennung(text); break;
    default: fstufe->setze_sttext(text); break;
    }
}

void CUnterbrMSItem::egebiet_text_geaendert()
{
    if (!darf_schreiben()) return;
    fstufe->setze_droenmel_station_text(CQString(form.fegebietEdit->text()));
    if (kv() != 17) pruefe();
}

void CUnterbrMSItem::gemeinde_text_geaendert()
{
    if (!darf_schreiben()) return;
    fstufe->setze_gemeinde(CQString(form.gemeindelineEdit->text()));
    pruefe();
}

// A typed key changes only the key, and a typed municipality only the name. The two are set
// together in uebernimm_gemeinde, after a choice.
void CUnterbrMSItem::gemeinde_schluessel_geaendert()
{
    if (!darf_schreiben()) return;
    fstufe->setze_gemeindeschluessel(CQString(form.gemeindeschluessellineEdit->text()));
}

// This slot and the ones like it below only store the text. None of the shown values is calculated
// from it, so the row is not re-read and the cursor stays in place.
void CUnterbrMSItem::thname_text_geaendert()
{
    if (darf_schreiben()) fstufe->setze_ts_name(CQString(form.fnamelineEdit->text()));
}

void CUnterbrMSItem::thnum_text_geaendert()
{
    if (darf_schreiben()) fstufe->setze_ts_nummer(CQString(form.fnumlineEdit->text()));
}

void CUnterbrMSItem::trname_geandert()
{
    if (darf_schreiben()) fstufe->setze_trafoname(CQString(form.trnamelineEdit->text()));
}

void CUnterbrMSItem::lvname_text_geaendert()
{
    if (darf_schreiben()) fstufe->setze_lv_name(CQString(form.fLVEdit->text()));
}

void CUnterbrMSItem::lvnr_text_geaendert()
{
    if (darf_schreiben()) fstufe->setze_lv_nummer(CQString(form.fLVnrEdit->text()));
}

void CUnterbrMSItem::branche_geandert()
{
    if (darf_schreiben()) fstufe->setze_branche(CQString(form.fbrancheEdit->text()));
}

void CUnterbrMSItem::trafotypSlot()
{
    if (!darf_schreiben()) return;
    const CQString typ(form.ftrafotypcomboBox->currentText());
    fstufe->setze_trafotyp(typ);
    // A type can only take the relevance away. Changing back to a relevant type leaves the check
    // box off until the user ticks it.
    if (!CVadro_stationen::ist_trafotyp_vdnrelevant(typ)) nicht_relevant();
}

void CUnterbrMSItem::thtypSlot()
{
    if (!darf_schreiben()) return;
    const CQString typ(form.ftstypcomboBox->currentText());
    fstufe->setze_ts_typ(typ);
    if (!CVadro_stationen::ist_stationstyp_vdnrelevant(typ)) nicht_relevant();
}

// Writes without asking darf_schreiben, so callers have to ask first. The box is unticked silently
// because the stage is already set; its slot would store the value again and re-read the whole
// row.
void CUnterbrMSItem::nicht_relevant()
{
    fstufe->setze_vdnrelevant(false);
    const bool alt = form.fvdnrelCheck->blockSignals(true);
    form.fvdnrelCheck->setChecked(false);
    form.fvdnrelCheck->blockSignals(alt);
    pruefe();
}

namespace {

// Fills a list with the names only, in the order of the map, and puts an empty entry first for a
// stage without a type. The stage's type can be selected only after all entries are in.
void lade_typen(CComboBox* box, const std::map<CQString, bool>& typen, const CQString& aktuell)
{
    const bool alt = box->blockSignals(true);
    box->clear();
    box->fuege_eintrag_ein(CQString());
    for (const auto& t : typen) box->fuege_eintrag_ein(t.first);
    box->setze_aktuellen_text(aktuell);
    box->blockSignals(alt);
}

}  // namespace

void CUnterbrMSItem::lade_trafotypComboBox()
{
    if (!fstufe) return;
    // The types have to be read before gib_trafotypen hands them out; the station types below work
    // the same way.
    CVadro_stationen::lese_trafotypen();
    lade_typen(form.ftrafotypcomboBox, CVadro_stationen::gib_trafotypen(), fstufe->gib_trafotyp());
}

void CUnterbrMSItem::lade_stationstypComboBox()
{
    if (!fstufe) return;
    CVadro_stationen::lese_stationstypen();
    lade_typen(form.ftstypcomboBox, CVadro_stationen::gib_stationstypen(), fstufe->gib_ts_typ());
}

void CUnterbrMSItem::spg_text_geaendert()
{
    if (!darf_schreiben()) return;
    fstufe->setze_double0(R::lies_zahl(form.fspgEdit->text()));
}

void CUnterbrMSItem::areatypSlot()
{
    if (!darf_schreiben()) return;
    const QString text = form.combo_service->currentText();
    if (text.isEmpty()) return;
    std::map<int32_t, CQString> texte;
    CVersorgungsstufen::gib_area_texte(texte);
    // The combo box gives only the text, so the key is found by comparing with the same map that
    // filled it. If two areas had the same text, the lower key would win.
    for (const auto& t : texte) {
        if (QString(t.second) == text) {
            fstufe->setze_area(t.first);
            return;
        }
    }
}

void CUnterbrMSItem::VUartSlot()
{
    if (!darf_schreiben() || !fitem) return;
    // The adapter translates the entry into the stage's value and returns its code, just as it
    // filled the box in lade_vuart.
    const int code = fitem->lies_vuart_combo(form.fVUartcomboBox, fstufe);
    // Does what nicht_relevant does but without its check, because pruefe runs below for all codes
    // and would otherwise run twice.
    if (code == 3) {
        fstufe->setze_vdnrelevant(false);
        const bool alt = form.fvdnrelCheck->blockSignals(true);
        form.fvdnrelCheck->setChecked(false);
        form.fvdnrelCheck->blockSignals(alt);
    }
    pruefe();
    emit wert_geandert_signal();
}

void CUnterbrMSItem::VDNrelevantChanged_slot(bool avalid)
{
    if (!darf_schreiben()) return;
    bool relevant = avalid;
    CStoerung* st = stoerung();
    // In version 2 with municipality keys, the stage's class overrules the user. A tick for a
    // class that is not relevant is stored as false, and the re-read then removes the tick from
    // the box.
    if (kv() == 2 && st && st->ist_gemeindeschluessel_angegeben() &&
        !R::ist_trafoklasse_relevant(fstufe->gib_kundenname()))
        relevant = false;
    fstufe->setze_vdnrelevant(relevant);
    // Needed even when the value was stored as ticked, because the parent form learns there
    // whether the fault still has a relevant stage.
    lese_werte_neu();
    pruefe();
    emit wert_geandert_signal();
}

void CUnterbrMSItem::stat_auswahlSlot()
{
    if (!darf_schreiben()) return;
    // The rule decides from the version and from whether VU data can be reached if a generator
    // opens, and which two arguments it gets.
    const R::SStationsauswahl a = R::gib_stationsauswahl(kv(), gib_vu_verbindung() != nullptr || ist_vu_geteilt());
    if (!a.oeffnen) return;
    const auto& generator = gib_unterbrechungsdienste().zeige_generator;
    // The generator is a service set from outside and may be empty. Calling an empty one would
    // throw, so the user gets a message instead.
    if (!generator) {
        auto* box = new QMessageBox(QMessageBox::Information, gib_programmname(),
                                    tr_zeile("Der Stationsgenerator ist nicht verfügbar."), QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("keinGenerator"));
        // open() returns at once, so the box has to outlive this function and deletes itself when
        // it is closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    // The generator works on the stage itself. A positive result means that it changed something,
    // and only then is the row read again.
    if (generator(this, stoerung(), fstufe, fstoeerf, a.erstes, a.zweites) > 0) lese_werte_neu();
}

// Only asks for the municipality; storing it is left to uebernimm_gemeinde, which also handles an
// empty answer. Without a fault the year is passed as 0.
void CUnterbrMSItem::gemeinde_auswahlSlot()
{
    if (!darf_schreiben()) return;
    const CStoerung* st = stoerung();
    uebernimm_gemeinde(
        vu_zeile::waehle_gemeinde(this, st ? static_cast<int>(st->gib_jahr()) : 0, tr_zeile("Gemeinde")));
}

void CUnterbrMSItem::uebernimm_gemeinde(const CQString& gemeinde)
{
    // Empty means that nothing was chosen, and the stage keeps its municipality and key.
    if (!darf_schreiben() || gemeinde.isEmpty()) return;
    const CStoerung* st = stoerung();
    // Both fields are filled silently, so their slots do not write the stage again. nimm_gemeinde
    // works on the stage and returns the key to show, and the check runs once at the end.
    setze_still(form.gemeindelineEdit, gemeinde);
    setze_still(form.gemeindeschluessellineEdit,
                vu_zeile::nimm_gemeinde(*fstufe, st ? static_cast<int>(st->gib_jahr()) : 0, gemeinde));
    pruefe();
}

// Has to run before a list asks for a row of this mode. The lambda captures nothing, so it can be
// called at any later time.
void registriere_unterbrechung_ms()
{
    registriere_unterbrechungszeile(EUnterbrechungsmodus::MS,
                                    [](QWidget* eltern, CVersorgungsstufen* stufe, bool leistungsbezogen,
                                       bool kundengenau, bool neu, QWidget* form) -> CUnterbrechungItem* {
                                        // The row is a child of eltern and is deleted with it,
                                        // while the list gets only the adapter. The adapter exists
                                        // only after setze_unterbrechung, so gib_item must come
                                        // last.
                                        auto* zeile = new CUnterbrMSItem(eltern, CQString("UnterbrechungMS"));
                                        zeile->setze_unterbrechung(stufe, leistungsbezogen, kundengenau, neu, form);
                                        return zeile->gib_item();
                                    });
}
