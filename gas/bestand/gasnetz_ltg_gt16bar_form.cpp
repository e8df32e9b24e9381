/*
 * Builds the page for gas pipelines above 16 bar from tables instead of widget by widget. One
 * function per group box lists its labels, edits, spacer and sum with their grid positions, and
 * gruppen() ties these lists to the boxes and their layouts. setupUi hands that table to
 * baue_gruppen; retranslateUi hands the same table, together with the labels collected while
 * building, to uebersetze_gruppen. The labels are kept only by their order of creation, so both
 * steps must work on the same table.
 */
#include "gas/bestand/gasnetz_ltg_gt16bar_form.h"

#include "gas/bestand/gasbestand_formbau.h"

#include <QMetaObject>

using namespace gasbestand_form;

namespace {

using Ui = Ui_gasnetz_ltg_gt16bar;
using E = SElement<Ui>;

// Used both as translation context and as fallback object name of the page, so a change affects
// both.
const char* const kKontext = "gasnetz_ltg_gt16bar";

// The text is HTML, so the greater sign is written as an entity; the label reads >100 - 200.
const char* const kDN100_200 =
    "<html><head/><body><p style=\"margin-top:12px; margin-bottom:12px;\"><span style=\" font-size:8pt;\">"
    "&gt;100 - 200</span></p></body></html>";

// A band excludes its lower and includes its upper bound: 25 bar belongs to f16_25, 26 bar to
// f25_35. The rows are numbered by hand, bands in 1 to 10, spacer in 11, sum in 12, so another
// band means moving the last two.
const std::vector<E>& mop()
{
    static const std::vector<E> e{
        label<Ui>("LlaengeMOP", "Länge [km]", kL1, 0, 1),
        label<Ui>("L16_25", "> 16 - 25 bar", kL1, 1, 0), feld(&Ui::f16_25, "f16_25", 1, 1),
        label<Ui>("L25_35", "> 25 - 35 bar", kL1, 2, 0), feld(&Ui::f25_35, "f25_35", 2, 1),
        label<Ui>("L35_45", "> 35 - 45 bar", kL1, 3, 0), feld(&Ui::f35_45, "f35_45", 3, 1),
        label<Ui>("L45_55", "> 45 - 55 bar", kL1, 4, 0), feld(&Ui::f45_55, "f45_55", 4, 1),
        label<Ui>("L55_65", "> 55 - 65 bar", kL1, 5, 0), feld(&Ui::f55_65, "f55_65", 5, 1),
        label<Ui>("L65_75", "> 65 - 75 bar", kL1, 6, 0), feld(&Ui::f65_75, "f65_75", 6, 1),
        label<Ui>("L75_85", "> 75 - 85 bar", kL1, 7, 0), feld(&Ui::f75_85, "f75_85", 7, 1),
        label<Ui>("L85_95", "> 85 - 95 bar", kL1, 8, 0), feld(&Ui::f85_95, "f85_95", 8, 1),
        label<Ui>("L95_100", "> 95 - 100 bar", kL1, 9, 0), feld(&Ui::f95_100, "f95_100", 9, 1),
        label<Ui>("L100", "> 100 bar", kL1, 10, 0), feld(&Ui::f100, "f100", 10, 1),
        spacer<Ui>(20, 95, 11, 0),
        label<Ui>("LMOPSumme", "Summe", kL1, 12, 0), summe(&Ui::fMOPSumme, "fMOPSumme", 12, 1),
    };
    return e;
}

// The class labels start in column 0 and span two columns, which leaves column 2 for the edits. A
// pipeline of DN 200 counts in fDN100_200L, because the next class begins above 200.
const std::vector<E>& durchmesser()
{
    static const std::vector<E> e{
        label<Ui>("LDN", "DN", kL4, 0, 0), label<Ui>("Llaenge", "Länge [km]", kL4, 0, 2),
        label<Ui>("LDN100", "<= 100", kL1, 1, 0, 2), feld(&Ui::fDN100L, "fDN100L", 1, 2),
        label<Ui>("LDN100_200", kDN100_200, kL2, 2, 0, 2), feld(&Ui::fDN100_200L, "fDN100_200L", 2, 2),
        label<Ui>("LDN200_350", ">200 - 350", kL3, 3, 0, 2), feld(&Ui::fDN200_350L, "fDN200_350L", 3, 2),
        label<Ui>("LDN350_500", ">350 - 500", kL3, 4, 0, 2), feld(&Ui::fDN350_500L, "fDN350_500L", 4, 2),
        label<Ui>("LDN500_700", ">500 - 700", kL3, 5, 0, 2), feld(&Ui::fDN500_700L, "fDN500_700L", 5, 2),
        label<Ui>("LDN700_1000", ">700 - 1000", kL3, 6, 0, 2), feld(&Ui::fDN700_1000L, "fDN700_1000L", 6, 2),
        label<Ui>("LDN1000", ">1000", kL3, 7, 0, 2), feld(&Ui::fDN1000L, "fDN1000L", 7, 2),
        label<Ui>("LDNX", "unbekannt", kL3, 8, 0, 2), feld(&Ui::fDNXL, "fDNXL", 8, 2),
        spacer<Ui>(20, 140, 9, 1),
        label<Ui>("LDNSumme", "Summe", kL3, 10, 0, 2), summe(&Ui::fDNSumme, "fDNSumme", 10, 2),
    };
    return e;
}

const std::vector<E>& werkstoff()
{
    static const std::vector<E> e{
        label<Ui>("Llaenge_2", "Länge [km]", kL4, 0, 2),
        label<Ui>("Lkunststoff", "Andere Kunststoffe", kL6, 1, 0, 2), feld(&Ui::fkunststoffL, "fkunststoffL", 1, 2),
        label<Ui>("LStPEmitKKS", "St (PE mit KKS)", kL4, 2, 0), feld(&Ui::fStPEmitKKSL, "fStPEmitKKSL", 2, 2),
        label<Ui>("LStPEohneKKS", "St (PE ohne KKS)", kL4, 3, 0, 2),
        feld(&Ui::fStPEohneKKSL, "fStPEohneKKSL", 3, 2),
        label<Ui>("LStbitmitKKS", "St (bitumiert mit KKS)", kL4, 4, 0, 2),
        feld(&Ui::fStbitmitKKSL, "fStbitmitKKSL", 4, 2),
        label<Ui>("LStbitohneKKS", "St (bitumiert ohne KKS)", kL4, 5, 0, 2),
        feld(&Ui::fStbitohneKKSL, "fStbitohneKKSL", 5, 2),
        label<Ui>("LwerkstoffX", "unbekannt", kL3, 6, 0, 2), feld(&Ui::fwerkstoffXL, "fwerkstoffXL", 6, 2),
        spacer<Ui>(20, 78, 7, 1),
        label<Ui>("LWerkstoffSumme", "Summe", kL3, 8, 0, 2), summe(&Ui::fWerkstoffSumme, "fWerkstoffSumme", 8, 2),
    };
    return e;
}

// The decade rows come from the template that the page up to 16 bar uses too, called there with
// other numbers.
const std::vector<E>& baujahr()
{
    static const std::vector<E> e = baujahr_elemente<Ui>(1, 1, 0, 5);
    return e;
}

// The entries hold pointers to members, not to widgets, so one table, built on the first call,
// serves every instance of the form.
const std::vector<SGruppe<Ui>>& gruppen()
{
    static const std::vector<SGruppe<Ui>> g{
        {&Ui::groupBox, "groupBox", "MOP", &Ui::gridLayout, "gridLayout", mop(), -1, nullptr},
        {&Ui::groupBoxDurchmesser, "groupBoxDurchmesser", "Durchmesser", &Ui::gridLayout_2, "gridLayout_2",
         durchmesser(), -1, nullptr},
        {&Ui::groupBoxWerkstoff, "groupBoxWerkstoff", "Werkstoff", &Ui::gridLayout_3, "gridLayout_3", werkstoff(), 0,
         nullptr},
        {&Ui::groupBoxBaujahr, "groupBoxBaujahr", "Baujahr", &Ui::gridLayout_4, "gridLayout_4", baujahr(), 400,
         nullptr},
    };
    return g;
}

}  // namespace

void Ui_gasnetz_ltg_gt16bar::setupUi(QWidget* gasnetz_ltg_gt16bar)
{
    // A name already given by the caller is kept.
    if (gasnetz_ltg_gt16bar->objectName().isEmpty())
        gasnetz_ltg_gt16bar->setObjectName(QString::fromLatin1(kKontext));
    gasnetz_ltg_gt16bar->resize(795, 423);
    gasnetz_ltg_gt16bar->setMinimumSize(QSize(380, 270));
    gridLayout_5 = neues_gitter(gasnetz_ltg_gt16bar, "gridLayout_5");

    baue_gruppen(*this, gasnetz_ltg_gt16bar, gridLayout_5, gruppen(), &labels, &gruppenspacer);
    horizontalSpacer = neuer_hspacer(30, 20);
    // Column 4 leaves columns 0 to 3 for the four groups. The layout takes ownership of the
    // spacer; the member only refers to it.
    gridLayout_5->addItem(horizontalSpacer, 0, 4, 1, 1);
    verticalSpacer = neuer_vspacer(20, 28);
    gridLayout_5->addItem(verticalSpacer, 1, 0, 1, 3);

    // The texts can be set only now that the labels exist. connectSlotsByName comes last because
    // it finds the child widgets by their object names.
    retranslateUi(gasnetz_ltg_gt16bar);
    passe_an_schrift(gasnetz_ltg_gt16bar);
    QMetaObject::connectSlotsByName(gasnetz_ltg_gt16bar);
}

void Ui_gasnetz_ltg_gt16bar::retranslateUi(QWidget* gasnetz_ltg_gt16bar)
{
    uebersetze_gruppen(*this, gasnetz_ltg_gt16bar, kKontext, "Gasleitungen > 16 bar", gruppen(), labels);
}
