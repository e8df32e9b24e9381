// The page "Allgemein" of the water network form.
#include "wasser/forms/cwassernetz_allg_widget.h"
#include "wasser/forms/wasser_netzseiten_hilfen.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/model/wasser_zugriffe.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLocale>
#include <QSpacerItem>
#include <QSpinBox>

#include <cmath>

namespace {

// Builds the general page of a water network, shows the bound network's values and writes input
// straight back into it. fuelle binds the network, hides the rows its year and scheme do not use
// and calls aktualisiere, which copies the values into the fields. In the other direction the
// change signals reach the slots, which store through darf_speichern and so do nothing while no
// network is bound or the lock is set. Both directions share the marker kNichtGesetzt, shown as an
// empty field or as 0 in a spin box. setze_schreibberechtigung needs the network bound first to
// tell a leading network from another.
const char* const kKontext = "ui_wassernetz_allg";
// Marks a value as not set, for counts as well as decimals. It fits into an int and is exact as a
// double, so the casts and the == comparisons on this page are reliable.
constexpr unsigned int kNichtGesetzt = 99999999;
// Average age and losses are asked from this report year on.
constexpr unsigned int kErstesJahrAlter = 2011;

// Cuts off the fraction instead of rounding: 12.9 becomes "12". The marker gets no special
// treatment and would appear as 99999999, so callers have to test for it where it can occur.
QString ganzzahltext(double wert) { return QString::number(static_cast<int>(std::trunc(wert))); }

// An unset value becomes an empty text, which lies_dezimal turns back into the marker. Showing and
// storing an untouched field therefore keeps "not set" apart from a real 0.
QString dezimal_oder_leer(double wert) { return wert == kNichtGesetzt ? QString() : gib_wasser_dezimaltext(wert); }

// C notation or the system's; then the program's number format, whose
// decimal comma the validators accept.
double lies_dezimal(const CLineEdit* feld)
{
    // With a German locale "1.5" is read in the first attempt and "1,5" in the second. "1.234" is
    // also taken by the first attempt and means 1.234, not one thousand two hundred and
    // thirty-four.
    const CQString text = feld->gib_text();
    bool ok = false;
    double wert = text.toDouble(&ok);
    if (!ok) {
        QLocale format;
        // Without this option a group separator in the wrong place could change the size of a
        // number. With it a German "1.234,5" is refused and counts as not set.
        format.setNumberOptions(format.numberOptions() | QLocale::RejectGroupSeparator);
        wert = format.toDouble(text, &ok);
    }
    // Empty and unreadable texts end here alike, so clearing a field stores "not set" and not 0.
    return ok ? wert : kNichtGesetzt;
}

QLabel* neues_label(QWidget* eltern, const char* name, bool fett)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QLatin1String(name));
    label->setMinimumHeight(20);
    label->setWordWrap(false);
    if (fett) {
        QFont schrift = label->font();
        schrift.setBold(true);
        schrift.setWeight(75);
        label->setFont(schrift);
    }
    return label;
}

// A unit label is a plain label with a minimum width; umbruch replaces the no-wrap setting made by
// neues_label, so it has to be applied after that call.
QLabel* neue_einheit(QWidget* eltern, const char* name, int breite, bool umbruch)
{
    QLabel* label = neues_label(eltern, name, false);
    label->setMinimumWidth(breite);
    label->setWordWrap(umbruch);
    return label;
}

CLineEdit* neues_feld(QWidget* eltern, const char* name)
{
    auto* feld = new CLineEdit(eltern);
    feld->setObjectName(QLatin1String(name));
    return feld;
}

QSpinBox* neue_spinbox(QWidget* eltern, const char* name)
{
    auto* box = new QSpinBox(eltern);
    box->setObjectName(QLatin1String(name));
    // The default maximum of a QSpinBox is 99 and setValue clamps silently, so larger counts would
    // be cut without this range. The lower limit of 0 also makes the casts to unsigned in the
    // slots harmless.
    box->setRange(0, static_cast<int>(kNichtGesetzt));
    box->setSingleStep(1);
    box->setFixedWidth(80);
    return box;
}

}  // namespace

CWasserNetz_allg_widget::CWasserNetz_allg_widget(QWidget* parent, const CQString& name, Qt::WindowFlags fl)
    : CWidget(parent, name, fl)
{
    // Has to come first: the validators and connections below use the input fields created there.
    baue_formular();
    auto* alter = new QIntValidator(this);
    alter->setBottom(0);
    falterEdit->setze_validator(alter);
    // Three double validators are needed because the fields differ in decimals: six for the
    // losses, none for the feeder length, two for the deliveries and the nominal pressure. All
    // have the lower limit 0 and belong to the page as their parent.
    auto* verluste = new QDoubleValidator(this);
    verluste->setBottom(0);
    verluste->setDecimals(6);
    fVerlusteEdit->setze_validator(verluste);
    auto* zubringer = new QDoubleValidator(this);
    zubringer->setBottom(0);
    zubringer->setDecimals(0);
    fLZubringerEdit->setze_validator(zubringer);
    auto* werte = new QDoubleValidator(this);
    werte->setBottom(0);
    werte->setDecimals(2);
    for (CLineEdit* feld : {fAbgabeLVEdit, fAbgabeWVEdit, fNenndruckEdit})
        feld->setze_validator(werte);

    // Hides label, field and unit together, so that no part of the row is left standing alone. The
    // connection below is made in either case.
    if (!ist_druckstufe_aktiv()) {
        fNenndruckLabel->hide();
        fNenndruckEdit->hide();
        fEinheitm4Label->hide();
    }
    // Only fields the user fills in are connected here. The net length is not among them, as
    // LZubringer_slot derives it from the total and the feeder length.
    connect(fLZubringerEdit, &CLineEdit::text_changed_signal, this, &CWasserNetz_allg_widget::LZubringer_slot);
    connect(fAbgabeLVEdit, &CLineEdit::text_changed_signal, this, &CWasserNetz_allg_widget::AbgabeLV_slot);
    connect(fAbgabeWVEdit, &CLineEdit::text_changed_signal, this, &CWasserNetz_allg_widget::AbgabeWV_slot);
    connect(fNenndruckEdit, &CLineEdit::text_changed_signal, this, &CWasserNetz_allg_widget::Nenndruck_slot);
    connect(falterEdit, &CLineEdit::text_changed_signal, this, &CWasserNetz_allg_widget::Alter_slot);
    connect(fVerlusteEdit, &CLineEdit::text_changed_signal, this, &CWasserNetz_allg_widget::Verluste_slot);
    // Selects the int signal explicitly, because the bare name is ambiguous where Qt also declares
    // a valueChanged with a text.
    connect(fAnzahlZaehlerEdit, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CWasserNetz_allg_widget::AnzahlZaehler_slot);
}

CWasserNetz_allg_widget::~CWasserNetz_allg_widget() = default;

// Creates all widgets and places them in the outer grid: reporter in row 0, pressure in 2, the
// group of lengths in 3, counts in 4 and 5, the table rows from 6 on. Texts are set only at the
// end by uebersetze_formular, which needs every label to exist.
void CWasserNetz_allg_widget::baue_formular()
{
    setObjectName(QLatin1String(kKontext));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    gridLayout_3 = new QGridLayout(this);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setContentsMargins(11, 11, 11, 11);
    gridLayout_3->setSpacing(6);

    gridLayout_2 = new QGridLayout();
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    fbearbeiterLabel = neues_label(this, "fbearbeiterLabel", true);
    fbearbeiterEdit = neues_feld(this, "fbearbeiterEdit");
    fbearbeiterEdit->setMinimumWidth(200);
    fTelefonLabel = neues_label(this, "fTelefonLabel", true);
    fTelefonEdit = neues_feld(this, "fTelefonEdit");
    gridLayout_2->addWidget(fbearbeiterLabel, 0, 0);
    gridLayout_2->addWidget(fbearbeiterEdit, 0, 1);
    gridLayout_2->addWidget(fTelefonLabel, 1, 0);
    gridLayout_2->addWidget(fTelefonEdit, 1, 1);
    gridLayout_3->addLayout(gridLayout_2, 0, 0, 1, 4);
    gridLayout_3->addItem(new QSpacerItem(150, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 4);

    fNenndruckLabel = neues_label(this, "fNenndruckLabel", true);
    fNenndruckEdit = neues_feld(this, "fNenndruckEdit");
    fNenndruckEdit->setFixedWidth(80);
    fEinheitm4Label = neue_einheit(this, "fEinheitm4Label", 50, false);
    gridLayout_3->addWidget(fNenndruckLabel, 2, 0);
    gridLayout_3->addWidget(fNenndruckEdit, 2, 2);
    gridLayout_3->addWidget(fEinheitm4Label, 2, 3);

    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    gridLayout = new QGridLayout(groupBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(11, 11, 11, 11);
    gridLayout->setSpacing(6);
    fLZubringerLabel_2 = neues_label(groupBox, "fLZubringerLabel_2", false);
    fLNetzGesamt = neues_feld(groupBox, "fLNetzGesamt");
    fLNetzGesamt->setMinimumWidth(70);
    fLZubringerLabel_3 = neues_label(groupBox, "fLZubringerLabel_3", false);
    fLZubringerLabel = neues_label(groupBox, "fLZubringerLabel", true);
    fLZubringerEdit = neues_feld(groupBox, "fLZubringerEdit");
    fLZubringerEdit->setMinimumWidth(80);
    fLNetzLabel = neues_label(groupBox, "fLNetzLabel", false);
    fLNetzEdit = neues_feld(groupBox, "fLNetzEdit");
    fLNetzEdit->setMinimumWidth(70);
    fLhave_label = neues_label(groupBox, "fLhave_label", false);
    fLhaveEdit = neues_feld(groupBox, "fLhaveEdit");
    fLhaveEdit->setMinimumWidth(70);
    gridLayout->addWidget(fLZubringerLabel_2, 0, 0);
    gridLayout->addWidget(fLNetzGesamt, 0, 2);
    gridLayout->addWidget(fLZubringerLabel_3, 1, 0);
    gridLayout->addWidget(fLZubringerLabel, 2, 0);
    gridLayout->addWidget(fLZubringerEdit, 2, 2);
    gridLayout->addWidget(fLNetzLabel, 3, 0);
    gridLayout->addWidget(fLNetzEdit, 3, 2);
    gridLayout->addWidget(fLhave_label, 4, 0, 1, 2);
    gridLayout->addWidget(fLhaveEdit, 4, 2);
    gridLayout_3->addWidget(groupBox, 3, 0, 1, 3);

    fAnzahlHausanschluesseLabel = neues_label(this, "fAnzahlHausanschluesseLabel", true);
    fAnzahlHausanschluesseEdit = neue_spinbox(this, "fAnzahlHausanschluesseEdit");
    // The count of house connections is only displayed; setze_schreibberechtigung disables the box
    // again whatever the permission is.
    fAnzahlHausanschluesseEdit->setEnabled(false);
    gridLayout_3->addWidget(fAnzahlHausanschluesseLabel, 4, 0, 1, 2);
    gridLayout_3->addWidget(fAnzahlHausanschluesseEdit, 4, 2);
    fanzZaehlerLabel = neues_label(this, "fanzZaehlerLabel", true);
    fAnzahlZaehlerEdit = neue_spinbox(this, "fAnzahlZaehlerEdit");
    gridLayout_3->addWidget(fanzZaehlerLabel, 5, 0);
    gridLayout_3->addWidget(fAnzahlZaehlerEdit, 5, 2);

    // Holds the addresses of the member pointers, not the pointers themselves, so that the loop
    // can create the widgets and store them in the members.
    struct Zeile {
        QLabel** label;
        const char* labelname;
        CLineEdit** feld;
        const char* feldname;
        QLabel** einheit;
        const char* einheitname;
        int breite;
    };
    const Zeile zeilen[] = {
        {&fAbgabeLVLabel, "fAbgabeLVLabel", &fAbgabeLVEdit, "fAbgabeLVEdit", &fEinheitm2Label, "fEinheitm2Label", 50},
        {&fAbgabeWVLabel, "fAbgabeWVLabel", &fAbgabeWVEdit, "fAbgabeWVEdit", &fEinheitm3Label, "fEinheitm3Label", 50},
        {&falterLabel, "falterLabel", &falterEdit, "falterEdit", &fEinheitJahr, "fEinheitJahr", 50},
        {&fVerlusteLabel, "fVerlusteLabel", &fVerlusteEdit, "fVerlusteEdit", &fEinheitm3, "fEinheitm3", 90},
    };
    // The four entries take the rows 6 to 9 in the order of the table. The stretching spacer below
    // sits in the fixed row 10, so a further entry means moving it too.
    int reihe = 6;
    for (const Zeile& z : zeilen) {
        *z.label = neues_label(this, z.labelname, true);
        *z.feld = neues_feld(this, z.feldname);
        (*z.feld)->setMinimumSize(70, 20);
        (*z.feld)->setMaximumSize(80, 20);
        *z.einheit = neue_einheit(this, z.einheitname, z.breite, true);
        gridLayout_3->addWidget(*z.label, reihe, 0, 1, 2);
        gridLayout_3->addWidget(*z.feld, reihe, 2);
        gridLayout_3->addWidget(*z.einheit, reihe, 3);
        ++reihe;
    }
    gridLayout_3->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 10, 1);

    // Chains the fields pair by pair. Disabled fields such as the net length stay in the chain,
    // but Qt passes over them when the user tabs.
    const QWidget* const reihenfolge[] = {fLZubringerEdit, fAnzahlHausanschluesseEdit, fLNetzEdit,
                                          fAbgabeLVEdit,   fAbgabeWVEdit,              fAnzahlZaehlerEdit};
    for (std::size_t i = 1; i < std::size(reihenfolge); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(reihenfolge[i - 1]), const_cast<QWidget*>(reihenfolge[i]));
    uebersetze_formular();
}

// Sets the default texts. fuelle replaces the group title and the net length label for scheme B
// afterwards, so calling this again on a bound page brings the default wording back.
void CWasserNetz_allg_widget::uebersetze_formular()
{
    // Translations are looked up by this context and the exact source text, line breaks included.
    // Changing a German text here therefore also needs the matching change in the translation
    // file.
    const auto tr_f = [](const char* text) { return QCoreApplication::translate(kKontext, text); };
    setWindowTitle(tr_f("ui_wassernetz_allg"));
    fbearbeiterLabel->setText(tr_f("Bearbeiter (für Meldung an DVGW):"));
    fTelefonLabel->setText(tr_f("Telefonnummer Bearbeiter:"));
    fNenndruckLabel->setText(tr_f("Nenndruck:"));
    fEinheitm4Label->setText(tr_f("[bar]"));
    groupBox->setTitle(tr_f("Leitungsnetz mit Fern- und Zubringerleitungen [km]"));
    fLZubringerLabel_2->setText(tr_f("Gesamtlänge:"));
    fLZubringerLabel_3->setText(tr_f("davon"));
    fLZubringerLabel->setText(tr_f("Länge Zubringer-Leitungen:"));
    fLNetzLabel->setText(tr_f("Länge Netzleitungen\n(ohne Hausanschlüsse):"));
    fLhave_label->setText(tr_f("Länge Haupt-/Versorgungsleitungen:"));
    fAnzahlHausanschluesseLabel->setText(QStringLiteral("<b>%1</b>").arg(tr_f("Anzahl Hausanschlüsse:")));
    fAnzahlHausanschluesseEdit->setToolTip(tr_f("Summe der Anzahl der Anschlussleitugen"));
    fanzZaehlerLabel->setText(tr_f("Anzahl Zähler:"));
    fAnzahlZaehlerEdit->setToolTip(tr_f("Anzahl der angeschlossenen Letztverbraucher"));
    fAbgabeLVLabel->setText(tr_f("Wasserabgabe an \nLetztverbraucher:"));
    fAbgabeWVLabel->setText(tr_f("Wasserabgabe an \nWeiterverteiler:"));
    const QString tausend_m3 = QStringLiteral("[1000m<sup>3</sup>]");
    fEinheitm2Label->setText(tausend_m3);
    fEinheitm3Label->setText(tausend_m3);
    falterLabel->setText(tr_f("Mittleres Alter:"));
    fEinheitJahr->setText(QStringLiteral("[%1]").arg(tr_f("Jahre")));
    fVerlusteLabel->setText(QStringLiteral("<b>%1<br>%2</b>")
                                .arg(tr_f("Spez. reale Wasserverluste gem."), tr_f("DVGW W 392(A):")));
    fEinheitm3->setText(QStringLiteral("[m<sup>3</sup>/(h*km)]"));
    halte_wasser_labels_ganz(this);
}

// blockSignals only silences the signals of the page itself, not those of its child fields. What
// keeps the slots from storing is the flag, which darf_speichern checks.
void CWasserNetz_allg_widget::sperre_signale(bool asperren)
{
    fsignale_gesperrt = asperren;
    blockSignals(asperren);
}

// Rows are only hidden here and never shown again, so the visible set fits the year and scheme of
// the networks bound so far. Binding null leaves the display as it is, and the slots then store
// nothing.
void CWasserNetz_allg_widget::fuelle(CWasserNetz* anetz)
{
    fnetz = anetz;
    if (!fnetz)
        return;
    const std::initializer_list<QWidget*> betreiberzeilen = {fbearbeiterLabel, fbearbeiterEdit, fTelefonLabel,
                                                             fTelefonEdit,     falterLabel,     falterEdit,
                                                             fEinheitJahr,     fVerlusteLabel,  fVerlusteEdit,
                                                             fEinheitm3};
    // A network of 2010 loses these rows, one of 2011 keeps them. In effect the year decides only
    // about age and losses, because the reporter and telephone rows are hidden for every network
    // further down.
    if (fnetz->gib_jahr() < kErstesJahrAlter)
        for (QWidget* w : betreiberzeilen)
            w->hide();
    if (fnetz->ist_schema_b()) {
        for (QWidget* w : betreiberzeilen)
            w->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 fNenndruckLabel, fNenndruckEdit, fEinheitm4Label, fLZubringerLabel, fLZubringerEdit,
                 fAnzahlHausanschluesseLabel, fAnzahlHausanschluesseEdit, fanzZaehlerLabel, fAnzahlZaehlerEdit})
            w->hide();
        // tr looks in the context of this class and not in kKontext, so these two texts need their
        // translations there.
        groupBox->setTitle(tr("Leitungsnetz [km]"));
        fLNetzLabel->setText(tr("Länge Fern-/Zubringerleitungen:"));
    } else {
        fLhave_label->hide();
        fLhaveEdit->hide();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{fbearbeiterLabel, fbearbeiterEdit, fTelefonLabel, fTelefonEdit})
        w->hide();
    aktualisiere();
}

// Copies the network into the fields under the lock. Unlocked, a change signal could write
// displayed values back, for instance a 0 for a meter count that is not set. The lock is released
// at the end whatever it was before, so a caller that holds it has to set it again.
void CWasserNetz_allg_widget::aktualisiere()
{
    if (!fnetz)
        return;
    sperre_signale(true);
    fbearbeiterEdit->setze_text(fnetz->gib_string(e_wn_s_dvgw_melder));
    fTelefonEdit->setze_text(fnetz->gib_string(e_wn_s_dvgw_melder_tel));
    falterEdit->setze_text(CQString(gib_wasser_zahltext(fnetz->gib_uint(e_wn_i_alter, true))));
    const int anschluesse = fnetz->gib_hausanschluesse();
    // A spin box cannot be empty, so 99999999 is shown as 0, while 250 is shown as 250.
    fAnzahlHausanschluesseEdit->setValue(anschluesse == static_cast<int>(kNichtGesetzt) ? 0 : anschluesse);
    const unsigned int zaehler = fnetz->gib_uint(e_wn_i_zaehler, true);
    fAnzahlZaehlerEdit->setValue(zaehler == kNichtGesetzt ? 0 : static_cast<int>(zaehler));
    fVerlusteEdit->setze_text(CQString(dezimal_oder_leer(fnetz->gib_double(e_wn_d_verluste, true))));
    fNenndruckEdit->setze_text(CQString(dezimal_oder_leer(fnetz->gib_double(e_wn_d_nenndruck, true))));
    // Scheme B shows three lengths with decimals, all taken from gib_gesamtlaenge. The other
    // scheme shows total and net length as whole numbers and takes feeder and net length from
    // their own stored columns.
    if (fnetz->ist_schema_b()) {
        fLNetzGesamt->setze_text(CQString(gib_wasser_dezimaltext(fnetz->gib_gesamtlaenge(0))));
        fLNetzEdit->setze_text(CQString(gib_wasser_dezimaltext(fnetz->gib_gesamtlaenge(1))));
        fLhaveEdit->setze_text(CQString(gib_wasser_dezimaltext(fnetz->gib_gesamtlaenge(2))));
    } else {
        fLNetzGesamt->setze_text(CQString(ganzzahltext(fnetz->gib_gesamtlaenge(0))));
        fLZubringerEdit->setze_text(CQString(gib_wasser_dezimaltext(fnetz->gib_double(e_wn_d_lzubringer, false))));
        fLNetzEdit->setze_text(CQString(ganzzahltext(fnetz->gib_double(e_wn_d_lnetz, false))));
    }
    fAbgabeLVEdit->setze_text(CQString(dezimal_oder_leer(fnetz->gib_double(e_wn_d_abgabelv, true))));
    fAbgabeWVEdit->setze_text(CQString(dezimal_oder_leer(fnetz->gib_double(e_wn_d_abgabewv, true))));
    sperre_signale(false);
}

// On a network that is not the leading one, reporter, telephone and age stay disabled even with
// write permission and show the values of the operator summary. Without a bound network the
// permission applies unchanged.
void CWasserNetz_allg_widget::setze_schreibberechtigung(bool aschreiben)
{
    bool aktiv = aschreiben;
    if (fnetz && !fnetz->ist_hauptnetz()) {
        aktiv = false;
        // Remembers the lock, so that a call made while the page is already locked does not
        // release it at the end.
        const bool gesperrt = fsignale_gesperrt;
        sperre_signale(true);
        const CWasserDVGWBetrieb* betrieb = fnetz->gib_dvgw_summe();
        if (aschreiben) {
            fbearbeiterEdit->setze_text(CQString());
            fTelefonEdit->setze_text(CQString());
            falterEdit->setze_text(CQString());
            // With write permission the network's own entries are cleared as well, not only the
            // fields. These calls go straight to the network and are not held back by the lock. If
            // there is no summary, the three fields stay empty.
            fnetz->setze_string(e_wn_s_dvgw_melder, CQString());
            fnetz->setze_string(e_wn_s_dvgw_melder_tel, CQString());
            fnetz->setze_uint(e_wn_i_alter, 0);
            if (betrieb) {
                fbearbeiterEdit->setze_text(betrieb->gib_melder());
                fTelefonEdit->setze_text(betrieb->gib_melder_tel());
                falterEdit->setze_text(CQString(gib_wasser_dezimaltext(betrieb->gib_max_alter())));
            }
        } else if (betrieb) {
            // Without write permission the network is left untouched. The summary only fills the
            // gaps on screen, and an age of 0 counts as a gap.
            if (fnetz->gib_string(e_wn_s_dvgw_melder).isEmpty())
                fbearbeiterEdit->setze_text(betrieb->gib_melder());
            if (fnetz->gib_string(e_wn_s_dvgw_melder_tel).isEmpty())
                fTelefonEdit->setze_text(betrieb->gib_melder_tel());
            if (fnetz->gib_uint(e_wn_i_alter, false) < 1)
                falterEdit->setze_text(CQString(gib_wasser_dezimaltext(betrieb->gib_max_alter())));
        }
        sperre_signale(gesperrt);
    }
    for (CLineEdit* feld : {fbearbeiterEdit, fTelefonEdit, falterEdit})
        feld->setze_aktiv(aktiv);
    // These lengths are calculated or summed values, so they stay disabled whatever the permission
    // says.
    for (CLineEdit* feld : {fLNetzGesamt, fLhaveEdit, fLNetzEdit})
        feld->setze_aktiv(false);
    fAnzahlHausanschluesseEdit->setEnabled(false);
}

// Shared way of storing for the decimal fields: spalte names the column in the network, and a
// field without a readable number stores the marker.
void CWasserNetz_allg_widget::speichere_dezimal(int spalte, const CLineEdit* feld)
{
    if (darf_speichern())
        fnetz->setze_double(spalte, lies_dezimal(feld));
}

void CWasserNetz_allg_widget::Bearbeiter_slot()
{
    if (darf_speichern())
        fnetz->setze_string(e_wn_s_dvgw_melder, fbearbeiterEdit->gib_text());
}

void CWasserNetz_allg_widget::BearbeiterTel_slot()
{
    if (darf_speichern())
        fnetz->setze_string(e_wn_s_dvgw_melder_tel, fTelefonEdit->gib_text());
}

void CWasserNetz_allg_widget::Nenndruck_slot() { speichere_dezimal(e_wn_d_nenndruck, fNenndruckEdit); }

// Storing the feeder length also renews the net length, as the two have to add up to the total.
// Scheme B is left out because its lengths come from gib_gesamtlaenge.
void CWasserNetz_allg_widget::LZubringer_slot()
{
    if (!darf_speichern() || fnetz->ist_schema_b())
        return;
    const double zubringer = lies_dezimal(fLZubringerEdit);
    fnetz->setze_double(e_wn_d_lzubringer, zubringer);
    // Cut to whole kilometres before subtracting, so that the stored net length matches the
    // displayed total: a total of 120.7 and a feeder length of 20 give 120 - 20 = 100.
    const double gesamt = std::trunc(fnetz->gib_gesamtlaenge(0));
    fLNetzGesamt->setze_text(CQString(ganzzahltext(gesamt)));
    // The marker is passed on instead of being used in the subtraction; otherwise an empty feeder
    // field would give 120 - 99999999.
    const double netz = zubringer == kNichtGesetzt ? kNichtGesetzt : gesamt - zubringer;
    fnetz->setze_double(e_wn_d_lnetz, netz);
    // ganzzahltext would print the marker as a number, so only a real difference is shown.
    if (netz != kNichtGesetzt)
        fLNetzEdit->setze_text(CQString(ganzzahltext(netz)));
}

void CWasserNetz_allg_widget::LNetz_slot()
{
    if (darf_speichern() && !fnetz->ist_schema_b())
        fnetz->setze_double(e_wn_d_lnetz, lies_dezimal(fLNetzEdit));
}

void CWasserNetz_allg_widget::AbgabeLV_slot() { speichere_dezimal(e_wn_d_abgabelv, fAbgabeLVEdit); }

void CWasserNetz_allg_widget::AbgabeWV_slot() { speichere_dezimal(e_wn_d_abgabewv, fAbgabeWVEdit); }

void CWasserNetz_allg_widget::AnzahlHausanschluesse_slot()
{
    if (darf_speichern())
        fnetz->setze_uint(e_wn_i_hausanschluesse, static_cast<unsigned int>(fAnzahlHausanschluesseEdit->value()));
}

// Stores the number in the box as it stands. A 0 entered by the user is therefore a real 0,
// although an unset count looks the same on screen.
void CWasserNetz_allg_widget::AnzahlZaehler_slot()
{
    if (darf_speichern())
        fnetz->setze_uint(e_wn_i_zaehler, static_cast<unsigned int>(fAnzahlZaehlerEdit->value()));
}

void CWasserNetz_allg_widget::Alter_slot()
{
    if (darf_speichern())
        fnetz->setze_uint(e_wn_i_alter, lies_wasser_zahl(falterEdit->gib_text()));
}

void CWasserNetz_allg_widget::Verluste_slot() { speichere_dezimal(e_wn_d_verluste, fVerlusteEdit); }
