// The page "Anschlussleitungen" of the water network form for 2011 and 2012.
#include "wasser/forms/cwassernetz_anschlussleitungen_widget.h"
#include "wasser/forms/wasser_netzseiten_hilfen.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/wasser_bezeichner.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

#include <vector>

namespace {

using K = CWasserNetz_anschlussleitungen_widget;
// Serves as the translation context for each text of the page and, itself translated, as the
// window title. Translations are looked up by context and source text together, so a changed
// string here no longer finds existing entries.
const char* const kKontext = "ui_wassernetz_anschlussleitungen";

// Column 1 of each material row, in the network row.
constexpr int kNetzspalten[K::kZeilen] = {e_wn_i_anschl_gg,    e_wn_i_anschl_ggg,  e_wn_i_anschl_stahl,
                                          e_wn_i_anschl_pe_ld, e_wn_i_anschl_pe_hd, e_wn_i_anschl_pe_X,
                                          e_wn_i_anschl_pvc,   e_wn_i_anschl_blei, e_wn_i_anschl_sonst};

// Object names of the row labels, by row. The index must agree with kNetzspalten and kLabeltexte,
// since the same z picks the identifier, the name and the caption of a material.
const char* const kLabelnamen[K::kZeilen] = {"VDN100Label",   "V_00DN200Label",   "VDB200Label",
                                             "VDB200Label_2", "VDN100Label_2",    "V_00DN200Label_2",
                                             "VDB200Label_3", "VDB200Label_4",    "VDN100Label_3"};
// Source texts for the row captions. They are looked up in the translation only in
// uebersetze_formular, so they must match the catalogue's source strings exactly.
const char* const kLabeltexte[K::kZeilen] = {"Grauguss", "Duktiler Guss", "Stahl", "PE-LD", "PE-HD (PE 80 u. PE 100)",
                                             "PE-X",     "PVC",           "Blei",  "Sonstiges"};

}  // namespace

// Builds the widgets first, because the validator loop and the connections below need existing
// fields. No data is bound yet: fnetz and fdvgw stay null until fuelle, and the write methods do
// nothing until then.
CWasserNetz_anschlussleitungen_widget::CWasserNetz_anschlussleitungen_widget(QWidget* parent, const QString&, bool)
    : CWasserNetz_raster6_widget(parent)
{
    baue_formular();
    sperre_signale(true);
    fvalidator = new QIntValidator(this);
    fvalidator->setBottom(0);
    // findChildren also returns the six total fields, so they get the validator too. It checks
    // typing only; setText from the program is not rejected. An emptied field counts as unfinished
    // input, so its change still reaches the slots.
    for (QLineEdit* feld : findChildren<QLineEdit*>())
        feld->setValidator(fvalidator);
    using Slot = void (K::*)();
    // ziele[z][s] must be the slot of row z + 1 and column s + 1, as the connect loop pairs it
    // with ffelder[z][s]. For example, ziele[4][1] is f52_slot, which ends in aendere(5, 2). Rows
    // 1 to 4 are slots inherited from the base, whose member pointers convert to the derived type.
    const Slot ziele[kZeilen][kSpalten] = {
        {&K::f11_slot, &K::f12_slot, &K::f13_slot, &K::f14_slot, &K::f15_slot, &K::f16_slot},
        {&K::f21_slot, &K::f22_slot, &K::f23_slot, &K::f24_slot, &K::f25_slot, &K::f26_slot},
        {&K::f31_slot, &K::f32_slot, &K::f33_slot, &K::f34_slot, &K::f35_slot, &K::f36_slot},
        {&K::f41_slot, &K::f42_slot, &K::f43_slot, &K::f44_slot, &K::f45_slot, &K::f46_slot},
        {&K::f51_slot, &K::f52_slot, &K::f53_slot, &K::f54_slot, &K::f55_slot, &K::f56_slot},
        {&K::f61_slot, &K::f62_slot, &K::f63_slot, &K::f64_slot, &K::f65_slot, &K::f66_slot},
        {&K::f71_slot, &K::f72_slot, &K::f73_slot, &K::f74_slot, &K::f75_slot, &K::f76_slot},
        {&K::f81_slot, &K::f82_slot, &K::f83_slot, &K::f84_slot, &K::f85_slot, &K::f86_slot},
        {&K::f91_slot, &K::f92_slot, &K::f93_slot, &K::f94_slot, &K::f95_slot, &K::f96_slot}};
    // textChanged, unlike textEdited, is also emitted for setText. Showing a value therefore runs
    // the same slot as typing one.
    for (int z = 0; z < kZeilen; ++z)
        for (int s = 0; s < kSpalten; ++s)
            connect(ffelder[z][s], &QLineEdit::textChanged, this, ziele[z][s]);
    sperre_signale(false);
    // The totals are calculated, so the user may not type in them; setText in zeige_summe still
    // works. They have no slot connected.
    for (QLineEdit* summe : fsummen)
        summe->setReadOnly(true);
}

CWasserNetz_anschlussleitungen_widget::~CWasserNetz_anschlussleitungen_widget() = default;

// Maps a grid position, counted from 1, to the identifier used for reading and writing it. Column
// 1 and the other columns belong to different objects, so the caller must use the result with
// fnetz for column 1 and with fdvgw otherwise.
int CWasserNetz_anschlussleitungen_widget::gib_spalte(int zeile, int spalte)
{
    if (zeile < 1 || zeile > kZeilen || spalte < 1 || spalte > kSpalten)
        return -1;
    if (spalte == 1)
        return kNetzspalten[zeile - 1];
    // Relies on the 45 DVGW identifiers being consecutive, five per material in row order,
    // starting at e_wn1_i_a_graugusss. Row 3, column 4 gives the start + 5 * 2 + 2 = start + 12;
    // row 9, column 6 gives start + 44. Reordering the enumeration would silently address other
    // fields.
    return e_wn1_i_a_graugusss + 5 * (zeile - 1) + (spalte - 2);
}

QLineEdit* CWasserNetz_anschlussleitungen_widget::gib_feld(int zeile, int spalte) const
{
    // The show and write methods use the returned pointer unchecked, so they depend on callers
    // staying within rows 1 to 9 and columns 1 to 6.
    if (zeile < 1 || zeile > kZeilen || spalte < 1 || spalte > kSpalten)
        return nullptr;
    return ffelder[zeile - 1][spalte - 1];
}

QLineEdit* CWasserNetz_anschlussleitungen_widget::gib_summenfeld(int spalte) const
{
    return spalte < 1 || spalte > kSpalten ? nullptr : fsummen[spalte - 1];
}

void CWasserNetz_anschlussleitungen_widget::baue_formular()
{
    // Must come first: both layout pointers are null before it and are used from here on.
    baue_wasser_seitengitter(this, kKontext, gridLayout_2, gridLayout);

    // label, label_2, label_3 and the five column headers.
    const char* const kopfnamen[8] = {"label", "label_2", "label_3", "GraugussLabel", "GussLabel", "StahlLabel",
                                      "PELabel", "PELabel_2"};
    for (int i = 0; i < 8; ++i) {
        fkopflabel[i] = new QLabel(this);
        fkopflabel[i]->setObjectName(QLatin1String(kopfnamen[i]));
        fkopflabel[i]->setWordWrap(false);
    }
    fkopflabel[0]->setMinimumWidth(90);
    gridLayout->addWidget(fkopflabel[0], 0, 1, 2, 1);
    gridLayout->addWidget(fkopflabel[1], 0, 2, 1, 3);
    gridLayout->addWidget(fkopflabel[2], 0, 5, 1, 3);
    // Headers 3 to 7 go to grid columns 2 to 6, directly above field columns 2 to 6. Column 1
    // needs none here, because its header spans both header rows.
    for (int i = 3; i < 8; ++i) {
        fkopflabel[i]->setMinimumWidth(i == 5 ? 90 : 70);
        gridLayout->addWidget(fkopflabel[i], 1, i - 1);
    }

    // Shared by entry and total fields so that both get the same size and line up in their
    // columns.
    const auto neues_feld = [this](const QString& name) {
        auto* feld = new QLineEdit(this);
        feld->setObjectName(name);
        feld->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setze_wasser_feldbreite(feld, 50);
        feld->setMaximumHeight(20);
        return feld;
    };
    QFont klein = font();
    klein.setPointSize(8);
    for (int z = 0; z < kZeilen; ++z) {
        auto* zeilenlabel = new QLabel(this);
        zeilenlabel->setObjectName(QLatin1String(kLabelnamen[z]));
        zeilenlabel->setMinimumWidth(90);
        if (z == 0 || z == 4 || z == 8)
            zeilenlabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (z >= 4)
            zeilenlabel->setFont(klein);
        fzeilenlabel[z] = zeilenlabel;
        gridLayout->addWidget(zeilenlabel, z + 2, 0);
        for (int s = 0; s < kSpalten; ++s) {
            // Names run from f11 to f96, row digit before column digit, matching the slot names.
            // The grid is shifted by the two header rows and the caption column: f52 sits at grid
            // row 6, column 2.
            ffelder[z][s] = neues_feld(QStringLiteral("f%1%2").arg(z + 1).arg(s + 1));
            gridLayout->addWidget(ffelder[z][s], z + 2, s + 1);
        }
    }
    auto* linie = new QFrame(this);
    linie->setObjectName(QStringLiteral("line"));
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    gridLayout->addWidget(linie, 11, 0, 1, 7);
    fgesamtLabel = new QLabel(this);
    fgesamtLabel->setObjectName(QStringLiteral("VDB200Label_5"));
    fgesamtLabel->setMinimumWidth(90);
    fgesamtLabel->setFont(klein);
    gridLayout->addWidget(fgesamtLabel, 12, 0);
    for (int s = 0; s < kSpalten; ++s) {
        fsummen[s] = neues_feld(QStringLiteral("fg%1").arg(s + 1));
        gridLayout->addWidget(fsummen[s], 12, s + 1);
    }

    gridLayout_2->addLayout(gridLayout, 0, 0);
    gridLayout_2->addItem(new QSpacerItem(35, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    gridLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    // The form sets the first three fields of rows 3, 4, 1 and 2 in this
    // order; the others keep their creation order around them.
    const std::vector<QWidget*> gesetzt = {ffelder[2][0], ffelder[2][1], ffelder[2][2], ffelder[3][0],
                                           ffelder[3][1], ffelder[3][2], ffelder[0][0], ffelder[0][1],
                                           ffelder[0][2], ffelder[1][0], ffelder[1][1], ffelder[1][2]};
    // Each call places the second widget right after the first in the focus chain, so the pairs
    // have to run in list order to form one chain of twelve fields.
    for (std::size_t i = 1; i < gesetzt.size(); ++i)
        QWidget::setTabOrder(gesetzt[i - 1], gesetzt[i]);
    // Needs all labels to exist, so it follows their creation.
    uebersetze_formular();
}

void CWasserNetz_anschlussleitungen_widget::uebersetze_formular()
{
    const auto tr_f = [](const char* text) { return QCoreApplication::translate(kKontext, text); };
    // The paragraph tag makes the label show rich text; escaping keeps special characters in a
    // translation from being read as markup.
    const auto absatz = [](const QString& text) { return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()); };
    setWindowTitle(tr_f("ui_wassernetz_anschlussleitungen"));
    fkopflabel[0]->setText(tr_f("Anzahl"));
    fkopflabel[1]->setText(tr_f("Änderungen des Leitungsbestandes[Anzahl]"));
    fkopflabel[2]->setText(tr_f("Bei Erneurerung/Erweiterung\nbevorzugte Verlegungsart [km]"));
    fkopflabel[3]->setText(tr_f("Stillegung"));
    fkopflabel[4]->setText(tr_f("Erneuerung"));
    fkopflabel[5]->setText(tr_f("Erweiterung"));
    fkopflabel[6]->setText(tr_f("offen"));
    fkopflabel[7]->setText(tr_f("grabenlos"));
    for (int z = 0; z < kZeilen; ++z)
        fzeilenlabel[z]->setText(absatz(tr_f(kLabeltexte[z])));
    fgesamtLabel->setText(absatz(tr_f("Gesamt")));
    halte_wasser_labels_ganz(this);
}

// blockSignals silences only signals sent by the page itself. The fields still emit textChanged
// and their slots still run; it is fsignale_gesperrt, tested in the write methods, that keeps
// values from being stored.
bool CWasserNetz_anschlussleitungen_widget::sperre_signale(bool asperren)
{
    fsignale_gesperrt = asperren;
    return blockSignals(asperren);
}

// With null, both pointers are cleared and the fields keep their old texts, since the show and
// total methods then do nothing. Both pointers are set before any text, because setText can run a
// slot that uses them: unless the page is locked, a changed text is written back to the object it
// was just read from.
void CWasserNetz_anschlussleitungen_widget::fuelle(CWasserNetzDVGW* advgw)
{
    fdvgw = advgw;
    fnetz = advgw ? advgw->gib_netz() : nullptr;
    for (int z = 1; z <= kZeilen; ++z) {
        zeige_netzwert(gib_spalte(z, 1), gib_feld(z, 1));
        for (int s = 2; s <= kSpalten; ++s)
            zeige_dvgw_wert(gib_spalte(z, s), gib_feld(z, s));
    }
    // Needed although the slots also update totals: a field whose text stays the same emits no
    // signal, yet the total of the newly bound object may differ.
    for (int s = 1; s <= kSpalten; ++s)
        berechne_summe(s);
}

void CWasserNetz_anschlussleitungen_widget::zeige_netzwert(int aspalte, QLineEdit* afeld)
{
    if (fnetz)
        afeld->setText(gib_wasser_zahltext(fnetz->gib_uint(aspalte, true)));
}

void CWasserNetz_anschlussleitungen_widget::zeige_dvgw_wert(int aspalte, QLineEdit* afeld)
{
    if (fdvgw)
        afeld->setText(gib_wasser_zahltext(static_cast<unsigned int>(fdvgw->gib_uint(aspalte, true))));
}

// Stores the field's text in the network row. Does nothing while no network is bound or the page
// is locked.
void CWasserNetz_anschlussleitungen_widget::schreibe_netzwert(int aspalte, const QLineEdit* afeld)
{
    if (fnetz && !fsignale_gesperrt)
        fnetz->setze_uint(aspalte, lies_wasser_zahl(afeld->text()));
}

void CWasserNetz_anschlussleitungen_widget::schreibe_dvgw_wert(int aspalte, const QLineEdit* afeld)
{
    // The DVGW part is given an int, while the parser's result is cast to it. The validator limits
    // typing to 0 to 2147483647, which fits.
    if (fdvgw && !fsignale_gesperrt)
        fdvgw->setze_uint(aspalte, static_cast<int>(lies_wasser_zahl(afeld->text())));
}

// Adds up the stored values, not the field texts, so a new entry must be written before this is
// called. Requires fdvgw to be set; berechne_summe checks it.
unsigned int CWasserNetz_anschlussleitungen_widget::summiere_dvgw_spalte(const int (&aspalten)[kZeilen]) const
{
    std::vector<unsigned int> werte;
    for (const int spalte : aspalten)
        werte.push_back(static_cast<unsigned int>(fdvgw->gib_uint(spalte, true)));
    return summiere_wasser_zahlen(werte);
}

void CWasserNetz_anschlussleitungen_widget::zeige_summe(unsigned int asumme, QLineEdit* afeld)
{
    afeld->setText(gib_wasser_zahltext(asumme));
}

void CWasserNetz_anschlussleitungen_widget::berechne_summe(int aspalte)
{
    if (aspalte < 1 || aspalte > kSpalten)
        return;
    // The total of column 1 is not added up here but asked from the network, so it need not follow
    // from the nine fields shown.
    if (aspalte == 1) {
        if (fnetz)
            zeige_summe(static_cast<unsigned int>(fnetz->gib_hausanschluesse()), fsummen[0]);
        return;
    }
    if (!fdvgw)
        return;
    // Collects one identifier per material. For column 3 these are the start value + 1, + 6, + 11
    // and so on up to + 41.
    int spalten[kZeilen];
    for (int z = 1; z <= kZeilen; ++z)
        spalten[z - 1] = gib_spalte(z, aspalte);
    zeige_summe(summiere_dvgw_spalte(spalten), fsummen[aspalte - 1]);
}

// Common end of all field slots: rows 1 to 4 arrive through feld_geaendert, rows 5 to 9 directly.
void CWasserNetz_anschlussleitungen_widget::aendere(int zeile, int spalte)
{
    if (spalte == 1)
        schreibe_netzwert(gib_spalte(zeile, 1), gib_feld(zeile, 1));
    else
        schreibe_dvgw_wert(gib_spalte(zeile, spalte), gib_feld(zeile, spalte));
    // Must follow the write, because the total is read from the model. While the page is locked
    // the write is skipped and the total shows the unchanged stored values.
    berechne_summe(spalte);
}

// The base's slots end at row 4, so the remaining rows are handled here and call aendere without
// the detour through the virtual method.
void CWasserNetz_anschlussleitungen_widget::f51_slot() { aendere(5, 1); }
void CWasserNetz_anschlussleitungen_widget::f52_slot() { aendere(5, 2); }
void CWasserNetz_anschlussleitungen_widget::f53_slot() { aendere(5, 3); }
void CWasserNetz_anschlussleitungen_widget::f54_slot() { aendere(5, 4); }
void CWasserNetz_anschlussleitungen_widget::f55_slot() { aendere(5, 5); }
void CWasserNetz_anschlussleitungen_widget::f56_slot() { aendere(5, 6); }
void CWasserNetz_anschlussleitungen_widget::f61_slot() { aendere(6, 1); }
void CWasserNetz_anschlussleitungen_widget::f62_slot() { aendere(6, 2); }
void CWasserNetz_anschlussleitungen_widget::f63_slot() { aendere(6, 3); }
void CWasserNetz_anschlussleitungen_widget::f64_slot() { aendere(6, 4); }
void CWasserNetz_anschlussleitungen_widget::f65_slot() { aendere(6, 5); }
void CWasserNetz_anschlussleitungen_widget::f66_slot() { aendere(6, 6); }
void CWasserNetz_anschlussleitungen_widget::f71_slot() { aendere(7, 1); }
void CWasserNetz_anschlussleitungen_widget::f72_slot() { aendere(7, 2); }
void CWasserNetz_anschlussleitungen_widget::f73_slot() { aendere(7, 3); }
void CWasserNetz_anschlussleitungen_widget::f74_slot() { aendere(7, 4); }
void CWasserNetz_anschlussleitungen_widget::f75_slot() { aendere(7, 5); }
void CWasserNetz_anschlussleitungen_widget::f76_slot() { aendere(7, 6); }
void CWasserNetz_anschlussleitungen_widget::f81_slot() { aendere(8, 1); }
void CWasserNetz_anschlussleitungen_widget::f82_slot() { aendere(8, 2); }
void CWasserNetz_anschlussleitungen_widget::f83_slot() { aendere(8, 3); }
void CWasserNetz_anschlussleitungen_widget::f84_slot() { aendere(8, 4); }
void CWasserNetz_anschlussleitungen_widget::f85_slot() { aendere(8, 5); }
void CWasserNetz_anschlussleitungen_widget::f86_slot() { aendere(8, 6); }
void CWasserNetz_anschlussleitungen_widget::f91_slot() { aendere(9, 1); }
void CWasserNetz_anschlussleitungen_widget::f92_slot() { aendere(9, 2); }
void CWasserNetz_anschlussleitungen_widget::f93_slot() { aendere(9, 3); }
void CWasserNetz_anschlussleitungen_widget::f94_slot() { aendere(9, 4); }
void CWasserNetz_anschlussleitungen_widget::f95_slot() { aendere(9, 5); }
void CWasserNetz_anschlussleitungen_widget::f96_slot() { aendere(9, 6); }
