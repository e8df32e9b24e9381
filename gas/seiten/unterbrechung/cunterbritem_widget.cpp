#include "gas/seiten/unterbrechung/cunterbritem_widget.h"

#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"
#include "gas/seiten/unterbrechung/cgasunterbrechcontainerwidget.h"

#include "foundation/einstellungen/einstellungsoptionen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>

#include <new>

namespace {

constexpr int kUnset = 99999999;

}  // namespace

CUnterbritem_widget::CUnterbritem_widget(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("ui_unterbritem") : QString(name));
    baue_formular();
    fganzzahl = new QIntValidator(this);
    fganzzahl->setBottom(0);
    const QColor pflicht = gib_sv_farbe_pflichteintrag().gib_qcolor();
    for (CLineEdit* e : {funtrLVlineEdit, funtrSrLVLineEdit, funtrSrNBLineEdit}) {
        e->setze_validator(fganzzahl);
        e->setze_fehlerfarbe(pflicht);
        e->setze_pflicht(true);
    }
    for (CDatumLineEdit2* d : {fbeginDatumEdit2, fendeDatumEdit2}) {
        d->setze_pflicht(true);
        d->setze_pflichtfarbe(pflicht);
    }
    const QColor nicht_vdn = gib_sv_farbe_nichtvdn().gib_qcolor();
    fcodeEdit->setze_normalfarbe(nicht_vdn);
    fKommentarEdit->setze_normalfarbe(nicht_vdn);
    fuelle_kg_auswahl();

    connect(fdeleteButton, &QPushButton::clicked, this, &CUnterbritem_widget::entferne_item_slot);
    connect(fbeginDatumEdit2, &CDatumLineEdit2::date_changed_signal, this, &CUnterbritem_widget::begin_geaendert_slot);
    connect(fendeDatumEdit2, &CDatumLineEdit2::date_changed_signal, this, &CUnterbritem_widget::ende_geaendert_slot);
    connect(funtrLVlineEdit, &CLineEdit::text_changed_signal, this, &CUnterbritem_widget::LV_geaendert_slot);
    connect(funtrSrLVLineEdit, &CLineEdit::text_changed_signal, this, &CUnterbritem_widget::vertrSrLV_geaendert_slot);
    connect(funtrSrNBLineEdit, &CLineEdit::text_changed_signal, this, &CUnterbritem_widget::vertrSrNB_geaendert_slot);
    connect(fKGcomboBox, QOverload<int>::of(&QComboBox::activated), this, &CUnterbritem_widget::kg_geaendert_slot);
    connect(frelevantCheck, &QCheckBox::toggled, this, &CUnterbritem_widget::relevant_geaendert_slot);
    connect(FremdverursachtcB, &QCheckBox::toggled, this, &CUnterbritem_widget::fremdverursacht_geaendert_slot);
    connect(fcodeEdit, &QLineEdit::textChanged, this, &CUnterbritem_widget::code_geaendert_slot);
    connect(fKommentarEdit, &QLineEdit::textChanged, this, &CUnterbritem_widget::kommentar_geaendert_slot);
}

void CUnterbritem_widget::baue_formular()
{
    setWindowTitle(QCoreApplication::translate("ui_unterbritem", "ui_unterbritem"));
    resize(1095, 51);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMaximumHeight(76);
    auto* aussen = new QGridLayout(this);
    aussen->setObjectName(QStringLiteral("gridLayout_2"));
    aussen->setSpacing(6);
    aussen->setContentsMargins(11, 11, 11, 11);
    fdeleteButton = new QPushButton(this);
    fdeleteButton->setObjectName(QStringLiteral("fdeleteButton"));
    fdeleteButton->setFlat(true);
    fdeleteButton->setFixedSize(16, 16);
    fdeleteButton->setIcon(gib_icon_minicross());
    aussen->addWidget(fdeleteButton, 0, 0);
    auto* line4 = new QFrame(this);
    line4->setObjectName(QStringLiteral("line4"));
    line4->setFrameShape(QFrame::VLine);
    line4->setFrameShadow(QFrame::Sunken);
    line4->setMaximumHeight(58);
    aussen->addWidget(line4, 0, 1);
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    aussen->addLayout(grid, 0, 2);

    fnrtextLabel = new QLabel(QCoreApplication::translate("ui_unterbritem", "Nr."), this);
    fnrtextLabel->setObjectName(QStringLiteral("fnrtextLabel"));
    fnrtextLabel->setMinimumWidth(20);
    grid->addWidget(fnrtextLabel, 0, 0, 2, 1);
    frelevantCheck = new QCheckBox(this);
    frelevantCheck->setObjectName(QStringLiteral("frelevantCheck"));
    frelevantCheck->setMinimumWidth(25);
    grid->addWidget(frelevantCheck, 0, 1, 2, 1);
    fbeginDatumEdit2 = new CDatumLineEdit2(this, CQString("fbeginDatumEdit2"));
    fbeginDatumEdit2->setObjectName(QStringLiteral("fbeginDatumEdit2"));
    fbeginDatumEdit2->setMinimumWidth(145);
    grid->addWidget(fbeginDatumEdit2, 0, 2, 2, 1);
    fendeDatumEdit2 = new CDatumLineEdit2(this, CQString("fendeDatumEdit2"));
    fendeDatumEdit2->setObjectName(QStringLiteral("fendeDatumEdit2"));
    fendeDatumEdit2->setMinimumWidth(147);
    grid->addWidget(fendeDatumEdit2, 0, 3, 2, 1);
    fvudauer_anz = new CZeitLineEdit(this, CQString("fvudauer_anz"));
    fvudauer_anz->setObjectName(QStringLiteral("fvudauer_anz"));
    fvudauer_anz->setMinimumWidth(55);
    fvudauer_anz->setze_aktiv(false);
    grid->addWidget(fvudauer_anz, 0, 4, 2, 1);
    auto edit = [&](CLineEdit*& e, const char* name, int spalte, int breite, int spalten = 1) {
        e = new CLineEdit(this, CQString(name));
        e->setObjectName(QLatin1String(name));
        if (breite > 0) e->setMinimumWidth(breite);
        grid->addWidget(e, 0, spalte, 2, spalten);
    };
    edit(funtrLVlineEdit, "funtrLVlineEdit", 5, 50);
    edit(funtrSrLVLineEdit, "funtrSrLVLineEdit", 6, 70);
    edit(funtrSrNBLineEdit, "funtrSrNBLineEdit", 7, 70);
    fKGcomboBox = new CComboBox(this, CQString("fKGcomboBox"));
    fKGcomboBox->setObjectName(QStringLiteral("fKGcomboBox"));
    fKGcomboBox->setMinimumWidth(40);
    grid->addWidget(fKGcomboBox, 0, 8, 2, 1);
    edit(fcodeEdit, "fcodeEdit", 9, 0, 2);
    edit(fKommentarEdit, "fKommentarEdit", 11, 200);
    QSizePolicy breit = fKommentarEdit->sizePolicy();
    breit.setHorizontalStretch(1);
    fKommentarEdit->setSizePolicy(breit);
    grid->addItem(new QSpacerItem(68, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 12);
    FremdverursachtcB = new QCheckBox(this);
    FremdverursachtcB->setObjectName(QStringLiteral("FremdverursachtcB"));
    FremdverursachtcB->setMinimumWidth(35);
    FremdverursachtcB->setLayoutDirection(Qt::RightToLeft);
    FremdverursachtcB->setAcceptDrops(false);
    grid->addWidget(FremdverursachtcB, 1, 10);

    setTabOrder(fdeleteButton, frelevantCheck);
    setTabOrder(frelevantCheck, fbeginDatumEdit2);
    setTabOrder(fbeginDatumEdit2, fendeDatumEdit2);
    setTabOrder(fendeDatumEdit2, fvudauer_anz);
    setTabOrder(fvudauer_anz, funtrLVlineEdit);
    setTabOrder(funtrLVlineEdit, funtrSrLVLineEdit);
    setTabOrder(funtrSrLVLineEdit, funtrSrNBLineEdit);
    setTabOrder(funtrSrNBLineEdit, fKGcomboBox);
    setTabOrder(fKGcomboBox, fcodeEdit);
}

void CUnterbritem_widget::fuelle_kg_auswahl()
{
    fKGcomboBox->clear();
    if (ist_oesterreich_variante()) fKGcomboBox->fuege_eintrag_ein(CQString(""));
    fKGcomboBox->fuege_eintrag_ein(CQString("1"));
    fKGcomboBox->fuege_eintrag_ein(CQString("2"));
    if (ist_oesterreich_variante()) fKGcomboBox->fuege_eintrag_ein(CQString("3"));
}

void CUnterbritem_widget::setze_unterbrechung(CGasVersorgungsstufen* aversorgungsstufe, bool aneu, QWidget* astoeerf)
{
    fladen = true;
    if (!aversorgungsstufe) throw std::bad_alloc();
    fstufe = aversorgungsstufe;
    fitem = new CGasUnterbrechungItemStd(this, fstufe);
    fneu = aneu;
    fstoeerf = astoeerf;
    CGasStoerung* st = fstufe->gib_stoerung();
    const CQString jahr = CQString(QString::number(st->gib_schluessel().gib_jahr()));
    fbeginDatumEdit2->setze_jahr_text(jahr);
    fbeginDatumEdit2->setze_jahrpruefung(true, false);
    fendeDatumEdit2->setze_jahr_text(jahr);
    if (ist_oesterreich_variante()) {
        for (QWidget* w : std::initializer_list<QWidget*>{funtrSrLVLineEdit, funtrSrNBLineEdit, fcodeEdit}) w->hide();
        if (gib_ovmisc_kundenversion() == 24) FremdverursachtcB->hide();
    } else {
        FremdverursachtcB->hide();
        if (st->ist_druckstufe_0() || st->ist_druckstufe_1())
            for (QWidget* w : std::initializer_list<QWidget*>{fKGcomboBox, funtrSrLVLineEdit, funtrSrNBLineEdit, fcodeEdit})
                w->hide();
    }
    lese_werte_neu();
}

void CUnterbritem_widget::blockiere(bool an)
{
    blockSignals(an);
    for (QObject* o : std::initializer_list<QObject*>{fdeleteButton, frelevantCheck, fvudauer_anz, funtrLVlineEdit,
                                                      funtrSrLVLineEdit, funtrSrNBLineEdit, fKGcomboBox, fcodeEdit,
                                                      fKommentarEdit, FremdverursachtcB})
        o->blockSignals(an);
    fbeginDatumEdit2->blockiere_signale(an);
    fendeDatumEdit2->blockiere_signale(an);
}

void CUnterbritem_widget::lese_werte_neu()
{
    if (!fstufe) return;
    fladen = true;
    blockiere(true);
    CGasStoerung* st = fstufe->gib_stoerung();
    CZeitVDN ta = st->gib_zeit(e_gs_v_ta);
    if (ta.ist_ungueltig()) {
        ta = gib_vorgabedatum(st->gib_schluessel().gib_jahr());
        st->setze_zeit(e_gs_v_ta, ta);
    }
    const CZeitVDN beginn = fstufe->gib_vu_beginn();
    const CZeitVDN ende = fstufe->gib_vu_ende();
    fbeginDatumEdit2->setze_wert(beginn.ist_ungueltig() ? ta : beginn, ta, true);
    fendeDatumEdit2->setze_wert(ende.ist_ungueltig() ? ta : ende, ta, true);
    if (!beginn.ist_ungueltig() && !ende.ist_ungueltig() && beginn < ende)
        fvudauer_anz->setze_stunden(fstufe->gib_dauer_sekunden() / 3600.0);
    else
        fvudauer_anz->setze_text(CQString());
    frelevantCheck->setChecked(fstufe->gib_bool(e_gv_b_relevant));
    const int kg = fstufe->gib_uint(e_gv_i_kg, true);
    if (ist_oesterreich_variante()) {
        FremdverursachtcB->setChecked(fstufe->gib_bool(e_gv_b_fremdverursacht));
        fKGcomboBox->setze_aktuellen_text(kg >= 1 && kg <= 3 ? CQString(QString::number(kg)) : CQString(""));
    } else if (fstufe->ist_kundengruppe_1()) {
        funtrLVlineEdit->setze_aktiv(true);
        funtrSrLVLineEdit->setze_aktiv(false);
        funtrSrNBLineEdit->setze_aktiv(false);
        fKGcomboBox->setze_aktuellen_text(CQString("1"));
    } else {
        funtrLVlineEdit->setze_aktiv(false);
        funtrSrLVLineEdit->setze_aktiv(true);
        funtrSrNBLineEdit->setze_aktiv(true);
        fKGcomboBox->setze_aktuellen_text(CQString("2"));
    }
    auto zahltext = [](int wert) { return wert == kUnset ? CQString() : CQString(QString::number(wert)); };
    funtrLVlineEdit->setze_text(zahltext(fstufe->gib_uint(e_gv_i_lv, true)));
    if (!ist_oesterreich_variante()) {
        funtrSrLVLineEdit->setze_text(zahltext(fstufe->gib_uint(e_gv_i_leistung_lv, true)));
        const int nb = fstufe->gib_uint(e_gv_i_leistung_nb, true);
        funtrSrNBLineEdit->setze_text(zahltext(nb));
        if (nb == kUnset)
            fcodeEdit->setze_aktiv(false);
        else if (nb != 0)
            fcodeEdit->setze_aktiv(true);
        fcodeEdit->setze_text(fstufe->gib_string(e_gv_s_ETSO_EIC));
    }
    fKommentarEdit->setze_text(fstufe->gib_string(e_gv_s_kommentar));
    fladen = false;
    blockiere(false);
}

void CUnterbritem_widget::setze_schreibgeschuetzt(bool)
{
    if (!fstufe || ist_oesterreich_variante()) return;
    if (fstufe->ist_kundengruppe_1()) {
        funtrSrLVLineEdit->setze_aktiv(false);
        funtrSrNBLineEdit->setze_aktiv(false);
    } else {
        funtrLVlineEdit->setze_aktiv(false);
    }
}

void CUnterbritem_widget::setze_nummer(unsigned nummer) { fnrtextLabel->setText(QString::number(nummer)); }

void CUnterbritem_widget::nach_aenderung(bool mit_pruefung)
{
    CGasStoerung* st = fstufe->gib_stoerung();
    lese_werte_neu();
    emit wert_geandert_signal();
    if (mit_pruefung) pruefe_gas_stoerung(st);
}

void CUnterbritem_widget::entferne_item_slot()
{
    if (!fitem) return;
    CGasUnterbrechungItemStd* item = fitem;
    // The list mode deletes the entry and the stage; the row only closes.
    fitem = nullptr;
    fstufe = nullptr;
    emit entferne_item_signal(item);
    emit wert_geandert_signal();
}

void CUnterbritem_widget::begin_geaendert_slot(bool avalid)
{
    if (fladen || !fstufe) return;
    CGasStoerung* st = fstufe->gib_stoerung();
    const CZeitVDN neu = fbeginDatumEdit2->gib_zeit();
    if (avalid) {
        if (ist_auto_vu_ende()) {
            int dauer = CZeitVDN::gib_differenz_sekunden(fstufe->gib_vu_ende(), fstufe->gib_vu_beginn());
            if (dauer < 0 || dauer == kUnset) dauer = 0;
            CZeitVDN ende = neu;
            ende += dauer;
            fstufe->setze_vu_beginn(neu);
            fstufe->setze_vu_ende(ende);
        } else {
            fstufe->setze_vu_beginn(neu);
        }
        lese_werte_neu();
    }
    emit wert_geandert_signal();
    pruefe_gas_stoerung(st);
}

void CUnterbritem_widget::ende_geaendert_slot(bool)
{
    if (fladen || !fstufe) return;
    CZeitVDN ende = fendeDatumEdit2->gib_zeit();
    const CZeitVDN beginn = fstufe->gib_vu_beginn();
    if (ist_zeitformat_standard() && !ende.ist_ungueltig() && beginn.gib_sekunde() != 0)
        ende.setze_werte(ende.gib_tag(), ende.gib_monat(), ende.gib_jahr(), ende.gib_stunde(), ende.gib_minute(),
                         beginn.gib_sekunde(), ende.gib_millisek());
    fstufe->setze_vu_ende(ende);
    nach_aenderung(true);
}

int CUnterbritem_widget::zahl(CLineEdit* edit, bool avalid)
{
    if (!avalid) return kUnset;
    bool ok = false;
    const int wert = QString(edit->gib_text()).toInt(&ok, 10);
    return ok ? wert : kUnset;
}

void CUnterbritem_widget::schreibe_zahl(int spalte, CLineEdit* edit, bool avalid)
{
    if (fladen || !fstufe) return;
    const int wert = zahl(edit, avalid);
    if (edit == funtrSrNBLineEdit) fcodeEdit->setze_aktiv(wert != kUnset && wert > 0);
    fstufe->setze_uint(spalte, wert);
    nach_aenderung(true);
}

void CUnterbritem_widget::LV_geaendert_slot(bool avalid) { schreibe_zahl(e_gv_i_lv, funtrLVlineEdit, avalid); }

void CUnterbritem_widget::vertrSrLV_geaendert_slot(bool avalid)
{
    schreibe_zahl(e_gv_i_leistung_lv, funtrSrLVLineEdit, avalid);
}

void CUnterbritem_widget::vertrSrNB_geaendert_slot(bool avalid)
{
    schreibe_zahl(e_gv_i_leistung_nb, funtrSrNBLineEdit, avalid);
}

void CUnterbritem_widget::kg_geaendert_slot()
{
    if (fladen || !fstufe) return;
    const QString text = fKGcomboBox->currentText();
    if (ist_oesterreich_variante()) {
        bool ok = false;
        const int kg = text.toInt(&ok, 10);
        fstufe->setze_uint(e_gv_i_kg, ok ? kg : kUnset);
    } else if (text == QLatin1String("1")) {
        fstufe->setze_uint(e_gv_i_kg, 1);
        fstufe->setze_uint(e_gv_i_leistung_lv, 0);
        fstufe->setze_uint(e_gv_i_leistung_nb, 0);
    } else {
        fstufe->setze_uint(e_gv_i_kg, 2);
        fstufe->setze_uint(e_gv_i_lv, 0);
    }
    nach_aenderung(true);
}

void CUnterbritem_widget::relevant_geaendert_slot(bool astate)
{
    if (fladen || !fstufe) return;
    fstufe->setze_bool(e_gv_b_relevant, astate);
    nach_aenderung(true);
}

void CUnterbritem_widget::fremdverursacht_geaendert_slot(bool astate)
{
    if (fladen || !fstufe) return;
    fstufe->setze_bool(e_gv_b_fremdverursacht, astate);
    nach_aenderung(false);
}

void CUnterbritem_widget::code_geaendert_slot()
{
    if (fladen || !fstufe) return;
    fstufe->setze_string(e_gv_s_ETSO_EIC, fcodeEdit->gib_text());
    pruefe_gas_stoerung(fstufe->gib_stoerung());
}

void CUnterbritem_widget::kommentar_geaendert_slot()
{
    if (fladen || !fstufe) return;
    fstufe->setze_string(e_gv_s_kommentar, fKommentarEdit->gib_text());
}
