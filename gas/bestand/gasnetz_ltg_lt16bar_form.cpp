#include "gas/bestand/gasnetz_ltg_lt16bar_form.h"

#include "gas/bestand/gasbestand_formbau.h"

#include <QMetaObject>

using namespace gasbestand_form;

namespace {

using Ui = Ui_gasnetz_ltg_lt16bar;
using E = SElement<Ui>;

const char* const kKontext = "gasnetz_ltg_lt16bar";

const char* const kAussendurchmesser =
    "<html><head/><body><p style=\"margin-top:0px; margin-bottom:0px;\"><span style=\" font-size:8pt;\">"
    "Außendurchmesser</span></p><p style=\"margin-top:0px; margin-bottom:0px;\"><span style=\" font-size:8pt;\">"
    "d<sub>n</sub> (Kunststoffe)</span></p></body></html>";
const char* const kDN100_200 =
    "<html><head/><body><p style=\"margin-top:12px; margin-bottom:12px;\"><span style=\" font-size:8pt;\">"
    "&gt;100 - 200</span></p></body></html>";
const char* const kDN110_225 =
    "<html><head/><body><p style=\"margin-top:12px; margin-bottom:12px;\"><span style=\" font-size:8pt;\">"
    "&gt;110 - 225</span></p></body></html>";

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

const std::vector<E>& baujahr()
{
    static const std::vector<E> e{
        label<Ui>("Llaenge_3", "Länge [km]", kL4, 0, 2),
        label<Ui>("L1920", "vor 1920", kL5, 1, 0), feld(&Ui::f1920L, "f1920L", 1, 2),
        label<Ui>("L1920_1929", "1920 - 1929", kL4_25, 2, 0), feld(&Ui::f1920_1929L, "f1920_1929L", 2, 2),
        label<Ui>("L1930_1939", "1930 - 1939", kL4, 3, 0), feld(&Ui::f1930_1939L, "f1930_1939L", 3, 2),
        label<Ui>("L1940_1949", "1940 - 1949", kL4, 4, 0), feld(&Ui::f1940_1949L, "f1940_1949L", 4, 2),
        label<Ui>("L1950_1959", "1950 - 1959", kL4, 5, 0), feld(&Ui::f1950_1959L, "f1950_1959L", 5, 2),
        label<Ui>("L1960_1969", "1960 - 1969", kL6, 6, 0), feld(&Ui::f1960_1969L, "f1960_1969L", 6, 2),
        label<Ui>("L1970_1979", "1970 - 1979", kL4, 7, 0), feld(&Ui::f1970_1979L, "f1970_1979L", 7, 2),
        label<Ui>("L1980_1989", "1980 - 1989", kL4, 8, 0), feld(&Ui::f1980_1989L, "f1980_1989L", 8, 2),
        label<Ui>("L1990_1999", "1990 - 1999", kL4, 9, 0), feld(&Ui::f1990_1999L, "f1990_1999L", 9, 2),
        label<Ui>("L2000_2009", "2000 - 2009", kL4, 10, 0), feld(&Ui::f2000_2009L, "f2000_2009L", 10, 2),
        label<Ui>("L2010_2019", "2010 - 2019", kL4_0, 11, 0), feld(&Ui::f2010_2019L, "f2010_2019L", 11, 2),
        label<Ui>("L2020_2029", "2020 - 2029", kL4_0, 12, 0), feld(&Ui::f2020_2029L, "f2020_2029L", 12, 2),
        label<Ui>("LbaujahrX", "unbekannt", kL3, 13, 0, 2), feld(&Ui::fbaujahrXL, "fbaujahrXL", 13, 2),
        spacer<Ui>(20, 17, 14, 1),
        label<Ui>("LBaujahrSumme", "Summe", kL3, 15, 0, 2), summe(&Ui::fBaujahrSumme, "fBaujahrSumme", 15, 2),
    };
    return e;
}

}  // namespace

void Ui_gasnetz_ltg_lt16bar::setupUi(QWidget* gasnetz_ltg_lt16bar)
{
    if (gasnetz_ltg_lt16bar->objectName().isEmpty())
        gasnetz_ltg_lt16bar->setObjectName(QString::fromLatin1(kKontext));
    gasnetz_ltg_lt16bar->resize(711, 428);
    gasnetz_ltg_lt16bar->setMinimumSize(QSize(380, 270));
    gridLayout_4 = neues_gitter(gasnetz_ltg_lt16bar, "gridLayout_4");

    struct SGruppe {
        QGroupBox* Ui::*box;
        const char* boxname;
        QGridLayout* Ui::*gitter;
        const char* gittername;
        const std::vector<E>& elemente;
        int min_h;
    };
    const SGruppe gruppen[] = {
        {&Ui::groupBoxDurchmesser, "groupBoxDurchmesser", &Ui::gridLayout, "gridLayout", durchmesser(), -1},
        {&Ui::groupBoxWerkstoff, "groupBoxWerkstoff", &Ui::gridLayout_2, "gridLayout_2", werkstoff(), 0},
        {&Ui::groupBoxBaujahr, "groupBoxBaujahr", &Ui::gridLayout_3, "gridLayout_3", baujahr(), 400},
    };
    int spalte = 0;
    for (const SGruppe& g : gruppen) {
        QGroupBox* box = new QGroupBox(gasnetz_ltg_lt16bar);
        box->setObjectName(QString::fromLatin1(g.boxname));
        if (g.min_h >= 0) {
            box->setMinimumSize(QSize(0, g.min_h));
            box->setMaximumSize(QSize(16777215, 16777215));
        }
        this->*g.box = box;
        this->*g.gitter = neues_gitter(box, g.gittername);
        std::vector<QSpacerItem*> durchmesser_spacer;
        baue_gruppe(*this, box, this->*g.gitter, g.elemente, &labels,
                    g.box == &Ui::groupBoxDurchmesser ? &durchmesser_spacer : &gruppenspacer);
        if (!durchmesser_spacer.empty())
            verticalSpacer = durchmesser_spacer.front();
        gridLayout_4->addWidget(box, 0, spalte++, 1, 1);
    }
    horizontalSpacer = neuer_hspacer(154, 20);
    gridLayout_4->addItem(horizontalSpacer, 0, 3, 1, 1);
    verticalSpacer_2 = neuer_vspacer(20, 51);
    gridLayout_4->addItem(verticalSpacer_2, 1, 1, 1, 1);

    retranslateUi(gasnetz_ltg_lt16bar);
    QMetaObject::connectSlotsByName(gasnetz_ltg_lt16bar);
}

void Ui_gasnetz_ltg_lt16bar::retranslateUi(QWidget* gasnetz_ltg_lt16bar)
{
    gasnetz_ltg_lt16bar->setWindowTitle(QCoreApplication::translate(kKontext, "Gasleitungen <= 16 bar", nullptr, -1));
    groupBoxDurchmesser->setTitle(QCoreApplication::translate(kKontext, "Durchmesser", nullptr, -1));
    groupBoxWerkstoff->setTitle(QCoreApplication::translate(kKontext, "Werkstoff", nullptr, -1));
    groupBoxBaujahr->setTitle(QCoreApplication::translate(kKontext, "Baujahr", nullptr, -1));
    std::size_t naechstes = 0;
    for (const std::vector<E>* g : {&durchmesser(), &werkstoff(), &baujahr()})
        uebersetze_gruppe(*this, kKontext, *g, labels, naechstes);
}
