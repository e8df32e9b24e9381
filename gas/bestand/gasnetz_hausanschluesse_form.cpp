/*
 * Builds the house connection page from static element tables, one for each of its three group
 * boxes. setupUi passes the list of groups to baue_gruppen, which creates the widgets and stores
 * them in the form's members, and then sets the texts from the same tables. Labels of the decade
 * group have no member: they are collected in a list while building and taken from it in the same
 * order while translating. The tables must therefore stay unchanged between the two passes.
 */
#include "gas/bestand/gasnetz_hausanschluesse_form.h"

#include "gas/bestand/gasbestand_formbau.h"

#include <QMetaObject>

using namespace gasbestand_form;

namespace {

using Ui = Ui_gasnetz_hausanschluesse;
using E = SElement<Ui>;

// Serves as translation context and as object name of a form that has none. Translations are
// looked up under it, so a changed name would leave the source texts on screen.
const char* const kKontext = "gasnetz_hausanschluesse";

// Kept as int because SLabelStil stores the alignment that way; neues_label turns it back into
// Qt::Alignment.
constexpr int kLinksMitte = int(Qt::AlignLeft | Qt::AlignVCenter);
constexpr SLabelStil kKlasse70{true, QSizePolicy::Fixed, QSizePolicy::Preferred, 70, 0, 70, 20, 0, false};
constexpr SLabelStil kKlasse70hoch{true, QSizePolicy::Fixed, QSizePolicy::Preferred, 70, 0, 70, 32767, 0, false};
constexpr SLabelStil kKlasse70umbruch{true, QSizePolicy::Fixed, QSizePolicy::Preferred, 70, 0, 70, 32767,
                                      kLinksMitte, true};
constexpr SLabelStil kKlasse90umbruch{true, QSizePolicy::Fixed, QSizePolicy::Preferred, 90, 0, 90, 32767,
                                      kLinksMitte, true};
constexpr SLabelStil kKopf40{true, QSizePolicy::Fixed, QSizePolicy::Fixed, 0, 40, kOffen, kOffen, 0, false};
// Height between 40 and 45 for the two-paragraph text; 16777215 is Qt's largest widget size, so
// the width has no upper limit.
constexpr SLabelStil kAnzahl2017{true, QSizePolicy::Fixed, QSizePolicy::Fixed, 0, 40, 16777215, 45, kLinksMitte,
                                 false};

// The whole markup is the key for the translation, so a change to a margin or font size here also
// needs a change in the translation files.
const char* const kDN25_50 =
    "<html><head/><body><p style=\"margin-top:12px; margin-bottom:12px;\"><span style=\" font-size:8pt;\">"
    "&gt; 25 - 50</span></p></body></html>";
const char* const kDN32_63 =
    "<html><head/><body><p style=\"margin-top:0px; margin-bottom:0px;\"><span style=\" font-size:8pt;\">"
    "&gt; 32 - 63</span></p></body></html>";
const char* const kAussendurchmesser =
    "<html><head/><body><p style=\"margin-top:0px; margin-bottom:0px;\"><span style=\" font-size:8pt;\">"
    "Außendurchmesser</span></p><p style=\"margin-top:0px; margin-bottom:0px;\"><span style=\" font-size:8pt;\">"
    "d<sub>n</sub> (Kunststoffe)</span></p></body></html>";
const char* const kAnzahlHausanschluesse =
    "<html><head/><body><p>Anzahl</p><p>Hausanschlüsse</p></body></html>";

// Columns 0 and 1 hold the DN class, column 2 the outer diameter of plastic pipes, column 3 the
// number and column 4 the length. Row 3, for example, reads "> 50", "> 63", fDN50A, fDN50L. The
// entries stand in creation order and not in grid order, and creation order is also Qt's default
// tab order, so sorting them would change how the focus moves.
const std::vector<E>& durchmesser()
{
    static const std::vector<E> e{
        feld(&Ui::fDNXL, "fDNXL", 4, 4),
        summe(&Ui::fDNSummeA, "fDNSummeA", 7, 3),
        feld(&Ui::fDNXA, "fDNXA", 4, 3),
        summe(&Ui::fDNSummeL, "fDNSummeL", 7, 4),
        feld(&Ui::fDN50A, "fDN50A", 3, 3),
        label<Ui>("LDNX", "unbekannt", kKlasse70, 4, 0, 2, &Ui::LDNX),
        label<Ui>("LDNSumme", "Summe", kKlasse90umbruch, 7, 0, 3, &Ui::LDNSumme),
        label<Ui>("LDN63k", "> 63", kL3, 3, 2, 1, &Ui::LDN63k),
        label<Ui>("LDN50", "> 50", kKlasse70, 3, 0, 2, &Ui::LDN50),
        feld(&Ui::fDN25_50L, "fDN25_50L", 2, 4),
        feld(&Ui::fDN25_50A, "fDN25_50A", 2, 3),
        label<Ui>("LDN32_63k", kDN32_63, kL2, 2, 2, 1, &Ui::LDN32_63k),
        label<Ui>("LDN25_50", kDN25_50, kKlasse70hoch, 2, 0, 2, &Ui::LDN25_50),
        feld(&Ui::fDN25L, "fDN25L", 1, 4),
        feld(&Ui::fDN25A, "fDN25A", 1, 3),
        label<Ui>("LDN32k", "<= 32", kKlasse90umbruch, 1, 2, 1, &Ui::LDN32k),
        label<Ui>("LDN25", "<= 25", kKlasse70umbruch, 1, 0, 2, &Ui::LDN25),
        label<Ui>("Llaenge", "Länge [km]", kL4, 0, 4, 1, &Ui::Llaenge),
        label<Ui>("Lanzahl", "Anzahl", kL4, 0, 3, 1, &Ui::Lanzahl),
        label<Ui>("LDNk", kAussendurchmesser, kKopf40, 0, 2, 1, &Ui::LDNk),
        label<Ui>("LDN", "DN", kL4, 0, 0, 1, &Ui::LDN),
        label<Ui>("LDNXk", "unbekannt", kL3, 4, 2, 1, &Ui::LDNXk),
        feld(&Ui::fDN50L, "fDN50L", 3, 4),
        spacer<Ui>(20, 40, 5, 1),
        label<Ui>("Lanzahl_2017", kAnzahlHausanschluesse, kAnzahl2017, 6, 3, 1, &Ui::Lanzahl_2017),
    };
    return e;
}

// Lengths by material, with the edits in column 2. Longer labels span columns 0 and 1 so that they
// end before the edit. The spacer in row 10 takes up spare height and keeps the sum in row 11 at
// the bottom.
const std::vector<E>& werkstoff()
{
    static const std::vector<E> e{
        label<Ui>("Llaenge_2", "Länge [km]", kL4, 0, 2, 1, &Ui::Llaenge_2),
        label<Ui>("LPVC", "PVC", kL5, 1, 0, 1, &Ui::LPVC), feld(&Ui::fPVCL, "fPVCL", 1, 2),
        label<Ui>("LPEsonst", "PE-sonstige\n(z.B. PE 50, PE 63)", kKopf40, 2, 0, 2, &Ui::LPEsonst),
        feld(&Ui::fPEsonstL, "fPEsonstL", 2, 2),
        label<Ui>("LPE80", "PE 80", kL4, 3, 0, 1, &Ui::LPE80), feld(&Ui::fPE80L, "fPE80L", 3, 2),
        label<Ui>("LPE100", "PE 100", kL4, 4, 0, 1, &Ui::LPE100), feld(&Ui::fPE100L, "fPE100L", 4, 2),
        label<Ui>("LPEX", "PE-X", kL4, 5, 0, 1, &Ui::LPEX), feld(&Ui::fPEXL, "fPEXL", 5, 2),
        label<Ui>("Lkunststoff", "Andere Kunststoffe", kL6, 6, 0, 2, &Ui::Lkunststoff),
        feld(&Ui::fkunststoffL, "fkunststoffL", 6, 2),
        label<Ui>("LStahl", "Stahl", kL4, 7, 0, 1, &Ui::LStahl), feld(&Ui::fStahlL, "fStahlL", 7, 2),
        label<Ui>("LGGG", "Duktilguss (GGG)", kL4_0, 8, 0, 2, &Ui::LGGG), feld(&Ui::fGGGL, "fGGGL", 8, 2),
        label<Ui>("LwerkstoffX", "unbekannt", kL3, 9, 0, 2, &Ui::LwerkstoffX),
        feld(&Ui::fwerkstoffXL, "fwerkstoffXL", 9, 2),
        spacer<Ui>(20, 32, 10, 1),
        label<Ui>("LWerkstoffSumme", "Summe", kL3, 11, 0, 2, &Ui::LWerkstoffSumme),
        summe(&Ui::fWerkstoffSumme, "fWerkstoffSumme", 11, 2),
    };
    return e;
}

// The shared decade table with edits in column 1, labels one column wide and a spacer 5 high in
// column 0. Its 15 labels (header, 13 classes, sum) are the ones that end up in the form's list.
const std::vector<E>& baujahr()
{
    static const std::vector<E> e = baujahr_elemente<Ui>(1, 1, 0, 5);
    return e;
}

// The order gives the grid columns 0 to 2. SGruppe keeps a reference to its elements, which stays
// valid because the tables are static inside their functions. A height of -1 leaves the box's
// limits alone; the decade box gets at least 400.
const std::vector<SGruppe<Ui>>& gruppen()
{
    static const std::vector<SGruppe<Ui>> g{
        {&Ui::groupBoxDurchmesser, "groupBoxDurchmesser", "Durchmesser", &Ui::gridLayout, "gridLayout",
         durchmesser(), -1, &Ui::verticalSpacer},
        {&Ui::groupBoxWerkstoff, "groupBoxWerkstoff", "Werkstoff", &Ui::gridLayout_2, "gridLayout_2", werkstoff(), -1,
         &Ui::verticalSpacer_2},
        {&Ui::groupBoxBaujahr, "groupBoxBaujahr", "Baujahr", &Ui::gridLayout_4, "gridLayout_4", baujahr(), 400,
         &Ui::verticalSpacer_3},
    };
    return g;
}

}  // namespace

// Meant to run once per form object: the label list is appended to and not cleared, so a second
// run would translate the labels of the first.
void Ui_gasnetz_hausanschluesse::setupUi(QWidget* gasnetz_hausanschluesse)
{
    if (gasnetz_hausanschluesse->objectName().isEmpty())
        gasnetz_hausanschluesse->setObjectName(QString::fromLatin1(kKontext));
    gasnetz_hausanschluesse->resize(935, 498);
    gasnetz_hausanschluesse->setMinimumSize(QSize(380, 270));
    gridLayout_5 = neues_gitter(gasnetz_hausanschluesse, "gridLayout_5");
    gridLayout_3 = new QGridLayout();
    gridLayout_3->setSpacing(6);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));

    // No spacer list is needed, since each of the three groups names a member for its spacer.
    baue_gruppen(*this, gasnetz_hausanschluesse, gridLayout_3, gruppen(), &labels, nullptr);
    // Frameless like the sums, but the input of the total from 2017 on.
    fDNSummeA->setReadOnly(false);
    gridLayout_5->addLayout(gridLayout_3, 0, 0, 1, 1);

    // Moves fDN50A directly behind fDN25A and fDN50L behind that. The edits must exist by now, so
    // this follows the building.
    QWidget::setTabOrder(fDN25A, fDN50A);
    QWidget::setTabOrder(fDN50A, fDN50L);

    retranslateUi(gasnetz_hausanschluesse);
    passe_an_schrift(gasnetz_hausanschluesse);
    // Connects by object name, so it has to come after the children are created and named.
    QMetaObject::connectSlotsByName(gasnetz_hausanschluesse);
}

// Also empties the line edits, sums included, so after a later call the page has to be filled with
// its values again.
void Ui_gasnetz_hausanschluesse::retranslateUi(QWidget* gasnetz_hausanschluesse)
{
    uebersetze_gruppen(*this, gasnetz_hausanschluesse, kKontext, "Hausanschlüsse", gruppen(), labels);
}
