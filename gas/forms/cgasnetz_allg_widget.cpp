// The page "Allgemein" of the gas net form.
#include "gas/forms/cgasnetz_allg_widget.h"
#include "gas/forms/gas_formularkopf.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QSpinBox>

namespace {

// Marks a number in the net as unset. It is a whole number that a double holds exactly, so the
// comparisons with == are reliable.
constexpr int kNichtGesetzt = 99999999;

// The free functions here have no class context of their own, so the translation context is named
// explicitly; a different name would no longer find the existing translations.
QString tr_allg(const char* text) { return QCoreApplication::translate("gasnetz_allg", text); }

QLabel* fettes_label(QWidget* eltern, const char* name, const QString& text)
{
    // The label is created first because its own font metrics are needed to measure the caption.
    // The large rectangle leaves the text unwrapped except at its line breaks; two lines measuring
    // 32 pixels give a minimum height of 36.
    QLabel* label = gib_gas_fettes_label(eltern, name, text);
    // Two-line captions keep room for both lines.
    if (text.contains(QLatin1Char('\n')))
        label->setMinimumHeight(label->fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), 0, text).height() + 4);
    return label;
}

QLabel* einheit(QWidget* eltern, const char* name, const QString& text)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Works for widget types whose constructor accepts just a parent, here QLineEdit and QSpinBox.
// CLineEdit is built directly because it is given a name as well.
template <class T>
T* feld(QWidget* eltern, const char* name)
{
    auto* f = new T(eltern);
    f->setObjectName(QLatin1String(name));
    return f;
}

// One decimal, empty when unset.
QString eine_stelle(double wert) { return wert == kNichtGesetzt ? QString() : QString::number(wert, 'f', 1); }

}  // namespace

// Builds the fields, attaches validators and then connects the slots, in that order, since the
// later steps dereference the widgets made by baue_formular. The page starts without a net, so
// edits are ignored until setze_netz supplies one.
CGasNetz_allg_widget::CGasNetz_allg_widget(QWidget* parent, const char* name, int, Qt::WindowFlags fl)
    : CWidget(parent, CQString(name ? name : ""), fl)
{
    blockiere_signale(true);
    baue_formular();
    // The validators are children of the page and are destroyed with it. They refuse negative
    // input, but textChanged also fires for text that is still incomplete, so the slots can see
    // half-typed numbers.
    fdruckValidator = new QDoubleValidator(this);
    fdruckValidator->setBottom(0);
    fdruckValidator->setDecimals(3);
    fwertValidator = new QDoubleValidator(this);
    fwertValidator->setBottom(0);
    fwertValidator->setDecimals(2);
    fdruckEdit->setze_validator(fdruckValidator);
    fLeistungEdit->setValidator(fwertValidator);
    fKapazitaetvorgelNBEdit->setValidator(fwertValidator);
    fKapazitaetnachgelNBEdit->setValidator(fwertValidator);

    // For customer version 1 the pressure and net-count fields are not connected, so changes to
    // them never reach the net; the pressure row is hidden for it as well.
    const bool pelmora = gib_ovmisc_kundenversion() == 1;
    if (!pelmora)
        connect(fdruckEdit, &CLineEdit::text_changed_signal, this, &CGasNetz_allg_widget::druck_slot);
    connect(fLeistungEdit, &QLineEdit::textChanged, this, &CGasNetz_allg_widget::leistung_slot);
    connect(fAnzahlLVEdit, &QLineEdit::textChanged, this, &CGasNetz_allg_widget::anzahlLV_slot);
    if (!pelmora)
        connect(fAnzahlNetzeEdit, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &CGasNetz_allg_widget::anzahlNetze_slot);
    connect(fKapazitaetvorgelNBEdit, &QLineEdit::textChanged, this, &CGasNetz_allg_widget::KapazitaetvorgelNB_slot);
    connect(fKapazitaetnachgelNBEdit, &QLineEdit::textChanged, this,
            &CGasNetz_allg_widget::KapazitaetnachgelNB_slot);
    blockiere_signale(false);

    // The net count is hidden for every customer, yet setze_netz still fills it.
    fanzNetzeLabel->hide();
    fAnzahlNetzeEdit->hide();
    // The pressure row remains visible only if the setting is E_JA and the customer version is not
    // 1.
    if (gib_sv_gas_druckstufe().gib_wert() != E_JA || pelmora) {
        fdruckLabel->hide();
        fEinheitBarLabel->hide();
        fdruckEdit->hide();
    }
}

// Child widgets and validators go with their Qt parent; the net is not deleted here.
CGasNetz_allg_widget::~CGasNetz_allg_widget() = default;

// Creates the widgets and the layout but connects nothing, so the initial values set here trigger
// no slot. A name given to the constructor is kept, and the default applies only if there was
// none.
void CGasNetz_allg_widget::baue_formular()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("gasnetz_allg"));
    auto* aussen = new QGridLayout(this);
    aussen->setObjectName(QStringLiteral("gridLayout"));
    auto* gitter = new QGridLayout();
    gitter->setObjectName(QStringLiteral("gridLayout1"));
    gitter->setSpacing(6);

    fdruckLabel = fettes_label(this, "fdruckLabel", tr_allg("Nenndruck:"));
    fdruckEdit = new CLineEdit(this, CQString("fdruckEdit"));
    fdruckEdit->setObjectName(QStringLiteral("fdruckEdit"));
    fEinheitBarLabel = einheit(this, "fEinheitBarLabel", tr_allg("[bar]"));
    fAnzahlLVLabel = fettes_label(this, "fAnzahlLVLabel", tr_allg("Anzahl Letztverbraucher:"));
    fAnzahlLVEdit = feld<QLineEdit>(this, "fAnzahlLVEdit");
    fAnzahlLVEdit->setToolTip(tr_allg("Anzahl der angeschlossenen Letztverbraucher"));
    fEinheitm0Label = einheit(this, "fEinheitm0Label", tr_allg("<= 100mbar  [Anzahl]"));
    fLeistungLabel = fettes_label(this, "fLeistungLabel", tr_allg("Leistungswerte vertraglich \nvereinbarten Leistungen mit LV:"));
    fLeistungEdit = feld<QLineEdit>(this, "fLeistungEdit");
    fEinheitm1Label = einheit(this, "fEinheitm1Label", tr_allg("> 100mbar  [kWh/h]"));
    fKapazitaetvorgelNBLabel =
        fettes_label(this, "fKapazitaetvorgelNBLabel", tr_allg("Bestellte Kapazität bei \nvorgelagerten Netzbetreibern:"));
    fKapazitaetvorgelNBEdit = feld<QLineEdit>(this, "fKapazitaetvorgelNBEdit");
    fEinheitm2Label = einheit(this, "fEinheitm2Label", tr_allg("[kWh/h]"));
    fKapazitaetnachgelNBLabel = fettes_label(this, "fKapazitaetnachgelNBLabel",
                                             tr_allg("Bestellte Kapazität von nach- \ngelagerten Netzbetreibern :"));
    fKapazitaetnachgelNBEdit = feld<QLineEdit>(this, "fKapazitaetnachgelNBEdit");
    fEinheitm3Label = einheit(this, "fEinheitm3Label", tr_allg("[kWh/h]"));
    fanzNetzeLabel = fettes_label(this, "fanzNetzeLabel", tr_allg("Anzahl Netze:"));
    fAnzahlNetzeEdit = feld<QSpinBox>(this, "fAnzahlNetzeEdit");
    // The range must be set before a value: a spin box starts with 0 to 99 and clamps what lies
    // outside.
    fAnzahlNetzeEdit->setRange(0, kNichtGesetzt);
    fAnzahlNetzeEdit->setSingleStep(1);
    fAnzahlNetzeEdit->setValue(1);

    // One table row is one form row of caption, field and unit, and a null entry leaves its cell
    // empty. A further row needs the array size and the loop limit raised together.
    const QWidget* zeilen[6][3] = {
        {fdruckLabel, fdruckEdit, fEinheitBarLabel},
        {fAnzahlLVLabel, fAnzahlLVEdit, fEinheitm0Label},
        {fLeistungLabel, fLeistungEdit, fEinheitm1Label},
        {fKapazitaetvorgelNBLabel, fKapazitaetvorgelNBEdit, fEinheitm2Label},
        {fKapazitaetnachgelNBLabel, fKapazitaetnachgelNBEdit, fEinheitm3Label},
        {fanzNetzeLabel, fAnzahlNetzeEdit, nullptr},
    };
    for (int zeile = 0; zeile < 6; ++zeile)
        for (int spalte = 0; spalte < 3; ++spalte)
            if (zeilen[zeile][spalte])
                gitter->addWidget(const_cast<QWidget*>(zeilen[zeile][spalte]), zeile, spalte);
    aussen->addLayout(gitter, 0, 0);
    // The two expanding spacers take up spare width and height, which keeps the form in the upper
    // left corner.
    aussen->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    aussen->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    // Each call continues from the field where the previous one ended, so the pairs form a single
    // chain from top to bottom.
    setTabOrder(fdruckEdit, fAnzahlLVEdit);
    setTabOrder(fAnzahlLVEdit, fLeistungEdit);
    setTabOrder(fLeistungEdit, fKapazitaetvorgelNBEdit);
    setTabOrder(fKapazitaetvorgelNBEdit, fKapazitaetnachgelNBEdit);
    setTabOrder(fKapazitaetnachgelNBEdit, fAnzahlNetzeEdit);
}

// Both steps are needed: blockSignals silences only signals sent by this page itself, not those of
// its child fields. Their slots still run and are stopped by the flag through darf_schreiben.
void CGasNetz_allg_widget::blockiere_signale(bool ablockSignals)
{
    signale_blockiert = ablockSignals;
    blockSignals(ablockSignals);
}

// Takes over the pointer and shows the net's values. With null the fields keep their old text, but
// darf_schreiben then turns edits away. The net must live as long as it is set here.
void CGasNetz_allg_widget::setze_netz(CGasNetz* anetz)
{
    netz = anetz;
    if (!netz)
        return;
    // Without the block, filling a field would write its rounded text back: a power of 12.34 is
    // shown as "12.3", and the slot would then store 12.3 in the net.
    blockiere_signale(true);
    const double druck = netz->gib_double(e_gn_d_nenndruck, true);
    fdruckEdit->setze_text(druck == kNichtGesetzt ? CQString() : CQString(gib_gas_zahltext(druck)));
    // For pressure stages 0 and 1 the power and the downstream capacity do not apply on this page,
    // so their rows are hidden and their values not loaded.
    const bool bis_100mbar = netz->ist_druckstufe_0() || netz->ist_druckstufe_1();
    if (bis_100mbar) {
        fLeistungLabel->hide();
        fLeistungEdit->hide();
        fEinheitm1Label->hide();
    } else {
        fLeistungEdit->setText(eine_stelle(netz->gib_double(e_gn_d_leistung, true)));
        fEinheitm0Label->setText(tr_allg("> 100mbar  [Anzahl]"));
    }
    fKapazitaetvorgelNBEdit->setText(eine_stelle(netz->gib_double(e_gn_d_kapa_vorgel_nb, true)));
    if (bis_100mbar) {
        fKapazitaetnachgelNBLabel->hide();
        fKapazitaetnachgelNBEdit->hide();
        fEinheitm3Label->hide();
    } else {
        fKapazitaetnachgelNBEdit->setText(eine_stelle(netz->gib_double(e_gn_d_kapa_nachgel_nb, true)));
    }
    const int lv = netz->gib_uint(e_gn_i_anzahl_lv, true);
    fAnzahlLVEdit->setText(lv == kNichtGesetzt ? QString() : QString::number(lv));
    const int netze = netz->gib_uint(e_gn_i_anzahl_netze, true);
    // A spin box cannot be empty, so an unset count appears as 0; the net itself keeps the unset
    // mark because the slot is blocked.
    fAnzahlNetzeEdit->setValue(netze == kNichtGesetzt ? 0 : netze);
    blockiere_signale(false);
}

// Does not check netz, so callers have to ask darf_schreiben first.
void CGasNetz_allg_widget::schreibe_double(int spalte, const QString& text)
{
    netz->setze_double(spalte, lies_gas_zahl(text));
}

// Runs on each text change, so the net follows the typing and there is no separate save step on
// this page.
void CGasNetz_allg_widget::druck_slot()
{
    if (darf_schreiben())
        schreibe_double(e_gn_d_nenndruck, fdruckEdit->gib_text());
}

void CGasNetz_allg_widget::leistung_slot()
{
    if (darf_schreiben())
        schreibe_double(e_gn_d_leistung, fLeistungEdit->text());
}

void CGasNetz_allg_widget::KapazitaetvorgelNB_slot()
{
    if (darf_schreiben())
        schreibe_double(e_gn_d_kapa_vorgel_nb, fKapazitaetvorgelNBEdit->text());
}

void CGasNetz_allg_widget::KapazitaetnachgelNB_slot()
{
    if (darf_schreiben())
        schreibe_double(e_gn_d_kapa_nachgel_nb, fKapazitaetnachgelNBEdit->text());
}

void CGasNetz_allg_widget::anzahlLV_slot()
{
    if (!darf_schreiben())
        return;
    // This field has no validator, so the parse result decides: "12" stores 12, while an empty
    // text, "12a" or a number too large for an int stores the unset mark.
    bool ok = false;
    const int wert = fAnzahlLVEdit->text().toInt(&ok, 10);
    netz->setze_uint(e_gn_i_anzahl_lv, ok ? wert : kNichtGesetzt);
}

void CGasNetz_allg_widget::anzahlNetze_slot()
{
    // The value is stored as it stands; a 0 entered here is a real 0 and not the unset mark.
    if (darf_schreiben())
        netz->setze_uint(e_gn_i_anzahl_netze, fAnzahlNetzeEdit->value());
}
