/*
 * Builds the page for gas pipelines up to 16 bar from tables, using the same helpers as the page
 * above 16 bar. Each group box has a function listing its elements and grid positions, and
 * gruppen() joins the lists with boxes and layouts. setupUi creates everything from that table and
 * then calls retranslateUi, which walks the table again to set the texts. Labels of the diameter
 * group are stored in members of their own, the others in the vector labels by order of creation,
 * so table and vector must stay in step.
 */
#include "gas/bestand/gasnetz_ltg_lt16bar_form.h"

#include "gas/bestand/gasbestand_formbau.h"

#include <QMetaObject>

using namespace gasbestand_form;

namespace {

using Ui = Ui_gasnetz_ltg_lt16bar;
using E = SElement<Ui>;

// Used both as translation context and as fallback object name of the page, so a change affects
// both.
const char* const kKontext = "gasnetz_ltg_lt16bar";

// Two paragraphs of HTML, needed for the subscript n in the heading of the plastics column.
const char* const kAussendurchmesser =
    "<html><head/><body><p style=\"margin-top:0px; margin-bottom:0px;\"><span style=\" font-size:8pt;\">"
    "Außendurchmesser</span></p><p style=\"margin-top:0px; margin-bottom:0px;\"><span style=\" font-size:8pt;\">"
    "d<sub>n</sub> (Kunststoffe)</span></p></body></html>";
const char* const kDN100_200 =
    "<html><head/><body><p style=\"margin-top:12px; margin-bottom:12px;\"><span style=\" font-size:8pt;\">"
    "&gt;100 - 200</span></p></body></html>";
// Counterpart of kDN100_200 for plastic pipes, whose classes go by outer diameter and have other
// bounds.
const char* const kDN110_225 =
    "<html><head/><body><p style=\"margin-top:12px; margin-bottom:12px;\"><span style=\" font-size:8pt;\">"
    "&gt;110 - 225</span></p></body></html>";

// Columns 0 and 1 carry the DN class, column 2 the matching outer diameter of plastic pipes,
// column 3 the edit. One edit serves both scales: a DN 200 pipe and a plastic pipe of 225 both
// count in fDN100_200L. Only rows 1 to 4 have a plastics label. The last argument of a label names
// the member that receives its pointer.
const std::vector<E>& durchmesser()
{
    static const std::vector<E> e{
        label<Ui>("LDN", "DN", kL4, 0, 0, 1, &Ui::LDN),
        label<Ui>("LDNk", kAussendurchmesser, kL4_26, 0, 2, 1, &Ui::LDNk),
        label<Ui>("Llaenge", "Länge [km]", kL4, 0, 3, 1, &Ui::Llaenge),
        label<Ui>("LDN100", "<= 100", kL1, 1, 0, 2, &Ui::LDN100),
        label<Ui>("LDN100k", "<= 110", kL1, 1, 2, 1, &Ui::LDN100k),
        feld(&Ui::fDN100L, "fDN100L", 1, 3),
        label<Ui>("LDN100_200", kDN100_200, kL2, 2, 0, 2, &Ui::LDN100_200),
        label<Ui>("LDN100_200k", kDN110_225, kL2, 2, 2, 1, &Ui::LDN100_200k),
        feld(&Ui::fDN100_200L, "fDN100_200L", 2, 3),
        label<Ui>("LDN200_350", ">200 - 350", kL3, 3, 0, 2, &Ui::LDN200_350),
        label<Ui>("LDN200_350k", ">225 - 355", kL3, 3, 2, 1, &Ui::LDN200_350k),
        feld(&Ui::fDN200_350L, "fDN200_350L", 3, 3),
        label<Ui>("LDN200_351", ">350 - 500", kL3, 4, 0, 2, &Ui::LDN200_351),
        label<Ui>("LDN200_350k_2", ">355 - 500", kL3, 4, 2, 1, &Ui::LDN200_350k_2),
        feld(&Ui::fDN350_500L, "fDN350_500L", 4, 3),
        label<Ui>("LDN200_352", ">500 - 700", kL3, 5, 0, 2, &Ui::LDN200_352),
        feld(&Ui::fDN500_700L, "fDN500_700L", 5, 3),
        label<Ui>("LDN200_353", ">700 - 1000", kL3, 6, 0, 2, &Ui::LDN200_353),
        feld(&Ui::fDN700_1000L, "fDN700_1000L", 6, 3),
        label<Ui>("LX_2", "unbekannt", kL3, 7, 0, 2, &Ui::LX_2),
        feld(&Ui::fDNXL, "fDNXL", 7, 3),
        spacer<Ui>(67, 172, 8, 1),
        label<Ui>("LDNSumme", "Summe", kL3, 9, 0, 2, &Ui::LDNSumme),
        summe(&Ui::fDNSumme, "fDNSumme", 9, 3),
    };
    return e;
}

// These labels name no member, so they are reachable only through the vector labels; inserting one
// shifts the index of those after it. The materials fill rows 1 to 14, the spacer row 15, the sum
// row 16, all numbered by hand.
const std::vector<E>& werkstoff()
{
    static const std::vector<E> e{
        label<Ui>("Llaenge_2", "Länge [km]", kL4, 0, 1),
        label<Ui>("LPVC", "PVC", kL5, 1, 0), feld(&Ui::fPVCL, "fPVCL", 1, 1),
        label<Ui>("LPEsonst", "PE-sonstige\n(z.B. PE 50, PE 63)", kL4, 2, 0), feld(&Ui::fPEsonstL, "fPEsonstL", 2, 1),
        label<Ui>("LPE80", "PE 80", kL4, 3, 0), feld(&Ui::fPE80L, "fPE80L", 3, 1),
        label<Ui>("LPE100", "PE 100", kL4, 4, 0), feld(&Ui::fPE100L, "fPE100L", 4, 1),
        label<Ui>("LPEX", "PE-X", kL4, 5, 0), feld(&Ui::fPEXL, "fPEXL", 5, 1),
        label<Ui>("Lkunststoff", "Andere Kunststoffe", kL6, 6, 0), feld(&Ui::fkunststoffL, "fkunststoffL", 6, 1),
        label<Ui>("LStPEmitKKS", "St (PE mit KKS)", kL4, 7, 0), feld(&Ui::fStPEmitKKSL, "fStPEmitKKSL", 7, 1),
        label<Ui>("LStPEohneKKS", "St (PE ohne KKS)", kL4, 8, 0), feld(&Ui::fStPEohneKKSL, "fStPEohneKKSL", 8, 1),
        label<Ui>("LStbitmitKKS", "St (bitumiert mit KKS)", kL4, 9, 0),
        feld(&Ui::fStbitmitKKSL, "fStbitmitKKSL", 9, 1),
        label<Ui>("LStbitohneKKS", "St (bitumiert ohne KKS)", kL4, 10, 0),
        feld(&Ui::fStbitohneKKSL, "fStbitohneKKSL", 10, 1),
        label<Ui>("LGGG", "Duktilguss (GGG)", kL4_0, 11, 0), feld(&Ui::fGGGL, "fGGGL", 11, 1),
        label<Ui>("LGGbehandelt", "Grauguss behandel/saniert", kL4_0, 12, 0),
        feld(&Ui::fGGbehandeltL, "fGGbehandeltL", 12, 1),
        label<Ui>("LGGunbehandelt", "Grauguss unbehandelt", kL4_0, 13, 0),
        feld(&Ui::fGGunbehandeltL, "fGGunbehandeltL", 13, 1),
        label<Ui>("LwerkstoffX", "unbekannt", kL3, 14, 0), feld(&Ui::fwerkstoffXL, "fwerkstoffXL", 14, 1, 2),
        spacer<Ui>(20, 3, 15, 0),
        label<Ui>("LWerkstoffSumme", "Summe", kL3, 16, 0), summe(&Ui::fWerkstoffSumme, "fWerkstoffSumme", 16, 1),
    };
    return e;
}

// The rows come from the same template as on the page above 16 bar; only the numbers passed
// differ.
const std::vector<E>& baujahr()
{
    static const std::vector<E> e = baujahr_elemente<Ui>(2, 2, 1, 17);
    return e;
}

// The last column names the member for the spacer inside the group. Only the diameter group has
// one, verticalSpacer; with a null pointer the spacer is found in gruppenspacer. The table is
// built on the first call and holds no widgets, so all instances share it.
const std::vector<SGruppe<Ui>>& gruppen()
{
    static const std::vector<SGruppe<Ui>> g{
        {&Ui::groupBoxDurchmesser, "groupBoxDurchmesser", "Durchmesser", &Ui::gridLayout, "gridLayout",
         durchmesser(), -1, &Ui::verticalSpacer},
        {&Ui::groupBoxWerkstoff, "groupBoxWerkstoff", "Werkstoff", &Ui::gridLayout_2, "gridLayout_2", werkstoff(), 0,
         nullptr},
        {&Ui::groupBoxBaujahr, "groupBoxBaujahr", "Baujahr", &Ui::gridLayout_3, "gridLayout_3", baujahr(), 400,
         nullptr},
    };
    return g;
}

}  // namespace

void Ui_gasnetz_ltg_lt16bar::setupUi(QWidget* gasnetz_ltg_lt16bar)
{
    // A name already given by the caller is kept.
    if (gasnetz_ltg_lt16bar->objectName().isEmpty())
        gasnetz_ltg_lt16bar->setObjectName(QString::fromLatin1(kKontext));
    gasnetz_ltg_lt16bar->resize(711, 428);
    gasnetz_ltg_lt16bar->setMinimumSize(QSize(380, 270));
    gridLayout_4 = neues_gitter(gasnetz_ltg_lt16bar, "gridLayout_4");

    baue_gruppen(*this, gasnetz_ltg_lt16bar, gridLayout_4, gruppen(), &labels, &gruppenspacer);
    horizontalSpacer = neuer_hspacer(154, 20);
    // Column 3 leaves columns 0 to 2 for the three groups. The layout takes ownership of the
    // spacer.
    gridLayout_4->addItem(horizontalSpacer, 0, 3, 1, 1);
    verticalSpacer_2 = neuer_vspacer(20, 51);
    gridLayout_4->addItem(verticalSpacer_2, 1, 1, 1, 1);

    // Must follow baue_gruppen, which fills the labels that get their texts here.
    // connectSlotsByName comes last because it looks up the child widgets by object name.
    retranslateUi(gasnetz_ltg_lt16bar);
    passe_an_schrift(gasnetz_ltg_lt16bar);
    QMetaObject::connectSlotsByName(gasnetz_ltg_lt16bar);
}

void Ui_gasnetz_ltg_lt16bar::retranslateUi(QWidget* gasnetz_ltg_lt16bar)
{
    uebersetze_gruppen(*this, gasnetz_ltg_lt16bar, kKontext, "Gasleitungen <= 16 bar", gruppen(), labels);
}
