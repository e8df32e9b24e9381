/*
 * Builds the pipeline page as a table of 30 length edits, with materials as rows and diameter
 * classes of supply and connection pipes as columns. Labels come from an element table through
 * baue_gruppe, edits from a table of their own, and both fill the form's members through member
 * pointers. setupUi first gives the edits one common size, then loosens the heights of some of
 * them, links the tab order, sets the texts and at last fits the form to the font. retranslateUi
 * reads the same label table again.
 */
#include "gas/bestand/gasnetz_leitungen_form.h"

#include "gas/bestand/gasbestand_formbau.h"

#include <QFont>
#include <QMetaObject>

using namespace gasbestand_form;

namespace {

using Ui = Ui_gasnetz_leitungen;
using E = SElement<Ui>;

const char* const kKontext = "gasnetz_leitungen";

// A minimum of 50 x 20 without a maximum, so the unit text may take more room.
constexpr SLabelStil kEinheit{true, QSizePolicy::Fixed, QSizePolicy::Fixed, 50, 20, kOffen, kOffen, 0, false};
constexpr SLabelStil kKopf40{true, QSizePolicy::Fixed, QSizePolicy::Preferred, 150, 40, kOffen, kOffen, 0, false};
constexpr SLabelStil kKopf20{true, QSizePolicy::Fixed, QSizePolicy::Preferred, 150, 20, kOffen, kOffen, 0, false};

// Joins string literals at compile time, so the argument must itself be a literal. The less-than
// sign is written as &#60; because a bare one could be read as the start of a tag.
#define ORVESTA_DN_TEXT(text) "<html><head/><body><p align=\"left\">" text "</p></body></html>"

// Labels in creation order; the texts are also retranslateUi's.
const std::vector<E>& labels()
{
    // Each entry names a member. That is why setupUi can pass no label list and retranslateUi can
    // use e.label without a check.
    static const std::vector<E> e{
        label<Ui>("fHLeitungenLabel", "Versorgungsleitungen\n\nHochdruckleitungen:", kKopf40, 0, 1, 2,
                  &Ui::fHLeitungenLabel),
        label<Ui>("fALeitungenLabel", "Anschlussleitungen:", kKopf20, 0, 4, 2, &Ui::fALeitungenLabel),
        label<Ui>("VDN100Label", ORVESTA_DN_TEXT("DN &#60;= 100"), kL1, 1, 1, 1, &Ui::VDN100Label),
        label<Ui>("V_00DN200Label", ORVESTA_DN_TEXT("DN > 100 &#60;= 200"), kL2, 1, 2, 1, &Ui::V_00DN200Label),
        label<Ui>("VDB200Label", ORVESTA_DN_TEXT("DN > 200"), kL3, 1, 3, 1, &Ui::VDB200Label),
        label<Ui>("ADN100Label", ORVESTA_DN_TEXT("DN &#60;= 100"), kL1, 1, 4, 1, &Ui::ADN100Label),
        label<Ui>("A_00DN200Label", ORVESTA_DN_TEXT("DN > 100 &#60;= 200"), kL2, 1, 5, 1, &Ui::A_00DN200Label),
        label<Ui>("ADB200Label", ORVESTA_DN_TEXT("DN > 200"), kL3, 1, 6, 1, &Ui::ADB200Label),
        label<Ui>("StahlLabel", "Stahl:", kL4, 2, 0, 1, &Ui::StahlLabel),
        label<Ui>("PELabel", "PE-Rohr", kL4, 3, 0, 1, &Ui::PELabel),
        label<Ui>("GraugussLabel", "Grauguss", kL6, 4, 0, 1, &Ui::GraugussLabel),
        label<Ui>("PVCLabel", "PVC", kL5, 5, 0, 1, &Ui::PVCLabel),
        label<Ui>("GussLabel", "Duktiler Guss", kL4_0, 6, 0, 1, &Ui::GussLabel),
    };
    return e;
}

#undef ORVESTA_DN_TEXT

// Place and name of one edit in gridLayout1; the name becomes the object name.
struct SFeld {
    QLineEdit* Ui::*feld;
    const char* name;
    // Rows 2 to 6 follow the material labels, columns 1 to 3 are supply pipes and 4 to 6
    // connection pipes. The Guss edits stand in the row "Grauguss" and the VDN and ADN edits in
    // the row "Duktiler Guss".
    int zeile, spalte;
};

// The 30 edits row by row (the tab order).
const SFeld kFelder[] = {
    {&Ui::fVStahl1Edit, "fVStahl1Edit", 2, 1}, {&Ui::fVStahl2Edit, "fVStahl2Edit", 2, 2},
    {&Ui::fVStahl3Edit, "fVStahl3Edit", 2, 3}, {&Ui::fAStahl1Edit, "fAStahl1Edit", 2, 4},
    {&Ui::fAStahl2Edit, "fAStahl2Edit", 2, 5}, {&Ui::fAStahl3Edit, "fAStahl3Edit", 2, 6},
    {&Ui::fVPE1Edit, "fVPE1Edit", 3, 1},       {&Ui::fVPE2Edit, "fVPE2Edit", 3, 2},
    {&Ui::fVPE3Edit, "fVPE3Edit", 3, 3},       {&Ui::fAPE1Edit, "fAPE1Edit", 3, 4},
    {&Ui::fAPE2Edit, "fAPE2Edit", 3, 5},       {&Ui::fAPE3Edit, "fAPE3Edit", 3, 6},
    {&Ui::fVGuss1Edit, "fVGuss1Edit", 4, 1},   {&Ui::fVGuss2Edit, "fVGuss2Edit", 4, 2},
    {&Ui::fVGuss3Edit, "fVGuss3Edit", 4, 3},   {&Ui::fAGuss1Edit, "fAGuss1Edit", 4, 4},
    {&Ui::fAGuss2Edit, "fAGuss2Edit", 4, 5},   {&Ui::fAGuss3Edit, "fAGuss3Edit", 4, 6},
    {&Ui::fVPVC1Edit, "fVPVC1Edit", 5, 1},     {&Ui::fVPVC2Edit, "fVPVC2Edit", 5, 2},
    {&Ui::fVPVC3Edit, "fVPVC3Edit", 5, 3},     {&Ui::fAPVC1Edit, "fAPVC1Edit", 5, 4},
    {&Ui::fAPVC2Edit, "fAPVC2Edit", 5, 5},     {&Ui::fAPVC3Edit, "fAPVC3Edit", 5, 6},
    {&Ui::fVDN1Edit, "fVDN1Edit", 6, 1},       {&Ui::fVDN2Edit, "fVDN2Edit", 6, 2},
    {&Ui::fVDN3Edit, "fVDN3Edit", 6, 3},       {&Ui::fADN1Edit, "fADN1Edit", 6, 4},
    {&Ui::fADN2Edit, "fADN2Edit", 6, 5},       {&Ui::fADN3Edit, "fADN3Edit", 6, 6},
};

}  // namespace

void Ui_gasnetz_leitungen::setupUi(QWidget* gasnetz_leitungen)
{
    if (gasnetz_leitungen->objectName().isEmpty())
        gasnetz_leitungen->setObjectName(QString::fromLatin1(kKontext));
    gasnetz_leitungen->resize(743, 332);
    gasnetz_leitungen->setMinimumSize(QSize(380, 270));
    gridLayout = neues_gitter(gasnetz_leitungen, "gridLayout");
    // The spacers lie below and to the right of the table, so that spare room goes there and does
    // not pull the table apart.
    spacerVertikal = neuer_vspacer(20, 54);
    gridLayout->addItem(spacerVertikal, 2, 0, 1, 1);
    spacerHorizontal = neuer_hspacer(50, 20);
    gridLayout->addItem(spacerHorizontal, 0, 2, 1, 1);
    fEinheit1Label = neues_label(gasnetz_leitungen, "fEinheit1Label", kEinheit);
    gridLayout->addWidget(fEinheit1Label, 1, 1, 1, 1);

    // Has no parent until addLayout puts it into the outer grid. The labels and edits get the form
    // as parent directly, so they can be added before that.
    gridLayout1 = new QGridLayout();
    gridLayout1->setSpacing(6);
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    // Both lists may be null: all labels have members and the table contains no spacer.
    baue_gruppe(*this, gasnetz_leitungen, gridLayout1, labels(), nullptr, nullptr);
    QFont fett;
    fett.setBold(true);
    fett.setWeight(75);
    fHLeitungenLabel->setFont(fett);
    fALeitungenLabel->setFont(fett);

    // Creation follows the table, so each member is set before the height rules and the tab order
    // below read it.
    for (const SFeld& f : kFelder) {
        QLineEdit* feld = neues_feld(gasnetz_leitungen, f.name);
        this->*f.feld = feld;
        gridLayout1->addWidget(feld, f.zeile, f.spalte, 1, 1);
    }
    // Heights: the supply steel and PE edits 20, the connection steel
    // edits up to 20, all others free; fADN3Edit fixed vertically.
    for (QLineEdit* feld : {fAStahl1Edit, fAStahl2Edit, fAStahl3Edit})
        feld->setMinimumHeight(0);
    // Picks the connection PE edits and all rows below. fVPE3Edit at 3, 3 keeps its height of 20,
    // while fAPE1Edit at 3, 4 and fVGuss1Edit at 4, 1 lose both limits. The width of 50 from
    // neues_feld stays.
    for (const SFeld& f : kFelder) {
        QLineEdit* feld = this->*f.feld;
        if (f.zeile > 3 || (f.zeile == 3 && f.spalte > 3)) {
            feld->setMinimumHeight(0);
            feld->setMaximumHeight(32767);
        }
    }
    // The loop above has lifted the height limits of fADN3Edit too, so with this policy its height
    // follows the size hint.
    QSizePolicy fest(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fest.setHeightForWidth(fADN3Edit->sizePolicy().hasHeightForWidth());
    fADN3Edit->setSizePolicy(fest);

    gridLayout->addLayout(gridLayout1, 0, 0, 1, 2);
    // Starts at 1 because each step links an edit to the one before it; 30 edits give 29 links,
    // from fVStahl1Edit to fADN3Edit.
    for (std::size_t i = 1; i < std::size(kFelder); ++i)
        QWidget::setTabOrder(this->*kFelder[i - 1].feld, this->*kFelder[i].feld);

    // The texts come first, because the fitting that follows measures them.
    retranslateUi(gasnetz_leitungen);
    passe_an_schrift(gasnetz_leitungen);
    QMetaObject::connectSlotsByName(gasnetz_leitungen);
}

// Usable again after a language change, once setupUi has created the widgets.
void Ui_gasnetz_leitungen::retranslateUi(QWidget* gasnetz_leitungen)
{
    gasnetz_leitungen->setWindowTitle(QCoreApplication::translate(kKontext, "ui_gasnetz_leitungen", nullptr, -1));
    fEinheit1Label->setText(QCoreApplication::translate(kKontext, "(Angaben in km)", nullptr, -1));
    for (const E& e : labels())
        (this->*e.label)->setText(QCoreApplication::translate(kKontext, e.text, nullptr, -1));
    // These nine edits are emptied on each call, so their values must be filled in afterwards; the
    // other 21 keep their text.
    for (QLineEdit* feld : {fVStahl1Edit, fVStahl2Edit, fVStahl3Edit, fAStahl1Edit, fAStahl2Edit, fAStahl3Edit,
                            fVPE1Edit, fVPE2Edit, fVPE3Edit})
        feld->setText(QString());
}
