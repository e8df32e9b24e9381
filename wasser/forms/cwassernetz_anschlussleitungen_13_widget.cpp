// The page "Anschlussleitungen" of the water network form from 2013.
#include "wasser/forms/cwassernetz_anschlussleitungen_13_widget.h"
#include "wasser/forms/wasser_netzseiten_hilfen.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/wasser_bezeichner.h"

#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QSpacerItem>

#include <vector>

namespace {

// Shows and edits a grid of seven pipe materials with two counts each, the stock and the
// rehabilitations, plus a total per column. fuelle takes the DVGW record from the network, fills
// the fields and works out both totals. For an edit, aendere first stores the cell in the record
// and then renews the total of its column, which is read from the record and not from the fields.
// Rows and columns count from 1 in the methods and from 0 in the arrays; gib_spalte and gib_feld
// convert between them.
const char* const kKontext = "ui_wassernetz_anschlussleitungen_13";

// Stock per row; the rehabilitations are the next identifier.
constexpr int kBestand[CWasserNetz_anschlussleitungen_13_widget::kZeilen] = {
    e_wn13_i_gg, e_wn13_i_ggg, e_wn13_i_stahl, e_wn13_i_pe_80, e_wn13_i_pe_81, e_wn13_i_pvc, e_wn13_i_sonst};

// Object names only, and they do not describe the rows: "VDN100Label" stands on the row for grey
// cast iron. What ties a label to its row is the index, which has to run in step with kBestand and
// with the texts in uebersetze_formular.
const char* const kLabelnamen[CWasserNetz_anschlussleitungen_13_widget::kZeilen] = {
    "VDN100Label", "V_00DN200Label", "VDB200Label", "VDB200Label_2", "VDN100Label_2", "VDB200Label_3", "VDN100Label_3"};

}  // namespace

CWasserNetz_anschlussleitungen_13_widget::CWasserNetz_anschlussleitungen_13_widget(QWidget* parent, const QString&,
                                                                                   Qt::WindowFlags fl)
    : CWasserNetz_raster2_widget(parent, fl)
{
    // The fields have to exist before findChildren and the connections below can reach them.
    baue_formular();
    sperre_signale(true);
    fvalidator = new QIntValidator(this);
    fvalidator->setBottom(0);
    // findChildren also returns the two total fields, so they get the same validator for whole
    // numbers from 0 upwards.
    for (CLineEdit* feld : findChildren<CLineEdit*>())
        feld->setze_validator(fvalidator);
    using Slot = void (CWasserNetz_anschlussleitungen_13_widget::*)();
    // Laid out like ffelder, row first and then column, so that the loop can join each field to
    // the slot of the same position: ffelder[2][1] goes to f32_slot.
    const Slot ziele[kZeilen][2] = {
        {&CWasserNetz_anschlussleitungen_13_widget::f11_slot, &CWasserNetz_anschlussleitungen_13_widget::f12_slot},
        {&CWasserNetz_anschlussleitungen_13_widget::f21_slot, &CWasserNetz_anschlussleitungen_13_widget::f22_slot},
        {&CWasserNetz_anschlussleitungen_13_widget::f31_slot, &CWasserNetz_anschlussleitungen_13_widget::f32_slot},
        {&CWasserNetz_anschlussleitungen_13_widget::f41_slot, &CWasserNetz_anschlussleitungen_13_widget::f42_slot},
        {&CWasserNetz_anschlussleitungen_13_widget::f51_slot, &CWasserNetz_anschlussleitungen_13_widget::f52_slot},
        {&CWasserNetz_anschlussleitungen_13_widget::f61_slot, &CWasserNetz_anschlussleitungen_13_widget::f62_slot},
        {&CWasserNetz_anschlussleitungen_13_widget::f71_slot, &CWasserNetz_anschlussleitungen_13_widget::f72_slot},
    };
    for (int z = 0; z < kZeilen; ++z)
        for (int s = 0; s < 2; ++s)
            connect(ffelder[z][s], &QLineEdit::textChanged, this, ziele[z][s]);
    sperre_signale(false);
    // The totals come from berechne_summe and cannot be typed in.
    fg1->setReadOnly(true);
    fg2->setReadOnly(true);
}

CWasserNetz_anschlussleitungen_13_widget::~CWasserNetz_anschlussleitungen_13_widget() = default;

// Relies on the rehabilitations having the identifier right after the stock: row 3, column 2 gives
// e_wn13_i_stahl + 1. Positions outside the grid give -1.
int CWasserNetz_anschlussleitungen_13_widget::gib_spalte(int zeile, int spalte)
{
    if (zeile < 1 || zeile > kZeilen || spalte < 1 || spalte > 2)
        return -1;
    return kBestand[zeile - 1] + spalte - 1;
}

// Takes the same 1-based positions as gib_spalte, so row 3, column 2 is ffelder[2][1]. Outside the
// grid the result is nullptr, which callers must not pass on to zeige_wert or schreibe_wert.
CLineEdit* CWasserNetz_anschlussleitungen_13_widget::gib_feld(int zeile, int spalte) const
{
    if (zeile < 1 || zeile > kZeilen || spalte < 1 || spalte > 2)
        return nullptr;
    return ffelder[zeile - 1][spalte - 1];
}

void CWasserNetz_anschlussleitungen_13_widget::baue_formular()
{
    // Supplies the outer and the inner grid that everything below is placed in, so it has to run
    // first.
    baue_wasser_seitengitter(this, kKontext, gridLayout_2, gridLayout);

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumWidth(90);
    gridLayout->addWidget(label, 0, 1);
    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    gridLayout->addWidget(label_2, 0, 2);

    const auto neues_feld = [this](const QString& name, bool hoehe_begrenzt) {
        auto* feld = new CLineEdit(this);
        feld->setObjectName(name);
        feld->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setze_wasser_feldbreite(feld, 50);
        if (hoehe_begrenzt)
            feld->setMaximumHeight(20);
        return feld;
    };
    // Row 0 of the grid holds the headings, so the material with index z goes into grid row z + 1.
    // The seven materials end in row 7, directly above the line in row 8 and the totals in row 9.
    for (int z = 0; z < kZeilen; ++z) {
        auto* zeilenlabel = new QLabel(this);
        zeilenlabel->setObjectName(QLatin1String(kLabelnamen[z]));
        zeilenlabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        zeilenlabel->setMinimumWidth(90);
        if (z == 0 || z == 4 || z == 6)
            zeilenlabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        fzeilenlabel[z] = zeilenlabel;
        gridLayout->addWidget(zeilenlabel, z + 1, 0);
        for (int s = 0; s < 2; ++s) {
            // Only f12, f22 and f72 are left without the height limit of 20.
            const bool ohne_grenze = s == 1 && (z == 0 || z == 1 || z == 6);
            // The names follow the 1-based position: z = 2 and s = 1 give "f32".
            ffelder[z][s] = neues_feld(QStringLiteral("f%1%2").arg(z + 1).arg(s + 1), !ohne_grenze);
            gridLayout->addWidget(ffelder[z][s], z + 1, s + 1);
        }
    }
    auto* linie = new QFrame(this);
    linie->setObjectName(QStringLiteral("line"));
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    gridLayout->addWidget(linie, 8, 0, 1, 3);
    VDB200Label_5 = new QLabel(this);
    VDB200Label_5->setObjectName(QStringLiteral("VDB200Label_5"));
    VDB200Label_5->setMinimumWidth(90);
    gridLayout->addWidget(VDB200Label_5, 9, 0, 2, 1);
    fg1 = neues_feld(QStringLiteral("fg1"), true);
    fg2 = neues_feld(QStringLiteral("fg2"), true);
    gridLayout->addWidget(fg1, 9, 1);
    gridLayout->addWidget(fg2, 9, 2);

    gridLayout_2->addLayout(gridLayout, 0, 0);
    gridLayout_2->addItem(new QSpacerItem(35, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    gridLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    // The form's own order first, the other fields in creation order.
    const std::vector<QWidget*> reihenfolge = {ffelder[2][0], ffelder[2][1], ffelder[3][0], ffelder[3][1],
                                               ffelder[0][0], ffelder[0][1], ffelder[1][0], ffelder[1][1],
                                               ffelder[4][0], ffelder[4][1], ffelder[5][0], ffelder[5][1],
                                               ffelder[6][0], ffelder[6][1], fg1,          fg2};
    // Tabbing starts with steel and the older PE row, then goes through the remaining materials
    // from top to bottom and ends in the totals.
    for (std::size_t i = 1; i < reihenfolge.size(); ++i)
        QWidget::setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
    uebersetze_formular();
}

void CWasserNetz_anschlussleitungen_13_widget::uebersetze_formular()
{
    const auto tr_f = [](const char* text) { return QCoreApplication::translate(kKontext, text); };
    // Escapes the text before wrapping it, so that characters such as < or & in a translation are
    // displayed and not read as markup.
    const auto absatz = [](const QString& text) { return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()); };
    setWindowTitle(tr_f("ui_wassernetz_anschlussleitungen_13"));
    label->setText(absatz(tr_f("Anzahl")) + absatz(tr_f("(Bestand zum Jahresende)")));
    label_2->setText(absatz(tr_f(
        "Anzahl der Rehabilitationen (Erneuerung und Sanierung) bezogen auf bestehende Anschlussleitungen")));
    // The empty entry in fourth place marks the row for PE up to 1980, whose label is put together
    // from two separately translated paragraphs. The order has to match kBestand.
    const char* const texte[kZeilen] = {"Grauguss", "Duktiler Guss", "Stahl", nullptr, "PE ab Baujahr 1981", "PVC",
                                        "Sonstiges"};
    for (int z = 0; z < kZeilen; ++z)
        fzeilenlabel[z]->setText(texte[z] ? absatz(tr_f(texte[z]))
                                          : absatz(tr_f("PE bis Baujahr ")) + absatz(tr_f("1980")));
    VDB200Label_5->setText(absatz(tr_f("Gesamt")));
    setze_wasser_umbruchlabel(label_2, 200);
    halte_wasser_labels_ganz(this);
}

// Returns the previous state of blockSignals, not that of the flag. The flag is what schreibe_wert
// checks, since blocking the page does not silence its child fields.
bool CWasserNetz_anschlussleitungen_13_widget::sperre_signale(bool asperren)
{
    fsignale_gesperrt = asperren;
    return blockSignals(asperren);
}

// Without a network the record is null as well: the fields keep their texts, no total is
// calculated and schreibe_wert stores nothing. The totals come last and are read from the newly
// bound record.
void CWasserNetz_anschlussleitungen_13_widget::fuelle(CWasserNetz* anetz)
{
    fnetz = anetz;
    fdvgw = anetz ? anetz->gib_dvgw_13so() : nullptr;
    for (int z = 1; z <= kZeilen; ++z)
        for (int s = 1; s <= 2; ++s)
            zeige_wert(gib_spalte(z, s), gib_feld(z, s));
    berechne_summe(1);
    berechne_summe(2);
}

void CWasserNetz_anschlussleitungen_13_widget::zeige_wert(int aspalte, CLineEdit* afeld)
{
    if (!fdvgw)
        return;
    afeld->setze_text(CQString(gib_wasser_zahltext(static_cast<unsigned int>(fdvgw->gib_uint(aspalte, true)))));
}

// Writes one cell into the record unless the page is locked or has no record. The field is used
// unchecked, so it has to come from a valid position.
void CWasserNetz_anschlussleitungen_13_widget::schreibe_wert(int aspalte, const CLineEdit* afeld)
{
    if (!fdvgw || fsignale_gesperrt)
        return;
    fdvgw->setze_uint(aspalte, static_cast<int>(lies_wasser_zahl(afeld->gib_text())));
}

// Adds up the seven stored counts of one column, so a new entry counts only once schreibe_wert has
// stored it. Column 1 goes to fg1 and column 2 to fg2; other columns are ignored.
void CWasserNetz_anschlussleitungen_13_widget::berechne_summe(int aspalte)
{
    if (!fdvgw || aspalte < 1 || aspalte > 2)
        return;
    std::vector<unsigned int> werte;
    for (int z = 1; z <= kZeilen; ++z)
        werte.push_back(static_cast<unsigned int>(fdvgw->gib_uint(gib_spalte(z, aspalte), true)));
    (aspalte == 1 ? fg1 : fg2)->setze_text(CQString(gib_wasser_zahltext(summiere_wasser_zahlen(werte))));
}

// The order matters: calculating first would show the total from before the change. While the page
// is locked nothing is stored, but the total is still renewed from the record. The position has to
// lie inside the grid, rows 1 to 7 and columns 1 to 2.
void CWasserNetz_anschlussleitungen_13_widget::aendere(int zeile, int spalte)
{
    schreibe_wert(gib_spalte(zeile, spalte), gib_feld(zeile, spalte));
    berechne_summe(spalte);
}

