#include "gas/bestand/gasnetz_hausanschluesse_form.h"

#include "gas/bestand/gasbestand_formbau.h"

#include <QMetaObject>

using namespace gasbestand_form;

namespace {

using Ui = Ui_gasnetz_hausanschluesse;
using E = SElement<Ui>;

const char* const kKontext = "gasnetz_hausanschluesse";

constexpr int kLinksMitte = int(Qt::AlignLeft | Qt::AlignVCenter);
constexpr SLabelStil kKlasse70{true, QSizePolicy::Fixed, QSizePolicy::Preferred, 70, 0, 70, 20, 0, false};
constexpr SLabelStil kKlasse70hoch{true, QSizePolicy::Fixed, QSizePolicy::Preferred, 70, 0, 70, 32767, 0, false};
constexpr SLabelStil kKlasse70umbruch{true, QSizePolicy::Fixed, QSizePolicy::Preferred, 70, 0, 70, 32767,
                                      kLinksMitte, true};
constexpr SLabelStil kKlasse90umbruch{true, QSizePolicy::Fixed, QSizePolicy::Preferred, 90, 0, 90, 32767,
                                      kLinksMitte, true};
constexpr SLabelStil kKopf40{true, QSizePolicy::Fixed, QSizePolicy::Fixed, 0, 40, kOffen, kOffen, 0, false};
constexpr SLabelStil kAnzahl2017{true, QSizePolicy::Fixed, QSizePolicy::Fixed, 0, 40, 16777215, 45, kLinksMitte,
                                 false};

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

const std::vector<E>& baujahr()
{
    static const std::vector<E> e{
        label<Ui>("Llaenge_3", "Länge [km]", kL4, 0, 1, 1, &Ui::Llaenge_3),
        label<Ui>("L1920", "vor 1920", kL5, 1, 0, 1, &Ui::L1920), feld(&Ui::f1920L, "f1920L", 1, 1),
        label<Ui>("L1920_1929", "1920 - 1929", kL4_25, 2, 0, 1, &Ui::L1920_1929),
        feld(&Ui::f1920_1929L, "f1920_1929L", 2, 1),
        label<Ui>("L1930_1939", "1930 - 1939", kL4, 3, 0, 1, &Ui::L1930_1939),
        feld(&Ui::f1930_1939L, "f1930_1939L", 3, 1),
        label<Ui>("L1940_1949", "1940 - 1949", kL4, 4, 0, 1, &Ui::L1940_1949),
        feld(&Ui::f1940_1949L, "f1940_1949L", 4, 1),
        label<Ui>("L1950_1959", "1950 - 1959", kL4, 5, 0, 1, &Ui::L1950_1959),
        feld(&Ui::f1950_1959L, "f1950_1959L", 5, 1),
        label<Ui>("L1960_1969", "1960 - 1969", kL6, 6, 0, 1, &Ui::L1960_1969),
        feld(&Ui::f1960_1969L, "f1960_1969L", 6, 1),
        label<Ui>("L1970_1979", "1970 - 1979", kL4, 7, 0, 1, &Ui::L1970_1979),
        feld(&Ui::f1970_1979L, "f1970_1979L", 7, 1),
        label<Ui>("L1980_1989", "1980 - 1989", kL4, 8, 0, 1, &Ui::L1980_1989),
        feld(&Ui::f1980_1989L, "f1980_1989L", 8, 1),
        label<Ui>("L1990_1999", "1990 - 1999", kL4, 9, 0, 1, &Ui::L1990_1999),
        feld(&Ui::f1990_1999L, "f1990_1999L", 9, 1),
        label<Ui>("L2000_2009", "2000 - 2009", kL4, 10, 0, 1, &Ui::L2000_2009),
        feld(&Ui::f2000_2009L, "f2000_2009L", 10, 1),
        label<Ui>("L2010_2019", "2010 - 2019", kL4_0, 11, 0, 1, &Ui::L2010_2019),
        feld(&Ui::f2010_2019L, "f2010_2019L", 11, 1),
        label<Ui>("L2020_2029", "2020 - 2029", kL4_0, 12, 0, 1, &Ui::L2020_2029),
        feld(&Ui::f2020_2029L, "f2020_2029L", 12, 1),
        label<Ui>("LbaujahrX", "unbekannt", kL3, 13, 0, 1, &Ui::LbaujahrX),
        feld(&Ui::fbaujahrXL, "fbaujahrXL", 13, 1),
        spacer<Ui>(20, 5, 14, 0),
        label<Ui>("LBaujahrSumme", "Summe", kL3, 15, 0, 1, &Ui::LBaujahrSumme),
        summe(&Ui::fBaujahrSumme, "fBaujahrSumme", 15, 1),
    };
    return e;
}

}  // namespace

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

    struct SGruppe {
        QGroupBox* Ui::*box;
        const char* boxname;
        QGridLayout* Ui::*gitter;
        const char* gittername;
        const std::vector<E>& elemente;
        QSpacerItem* Ui::*spacer;
        int min_h;
    };
    const SGruppe gruppen[] = {
        {&Ui::groupBoxDurchmesser, "groupBoxDurchmesser", &Ui::gridLayout, "gridLayout", durchmesser(),
         &Ui::verticalSpacer, -1},
        {&Ui::groupBoxWerkstoff, "groupBoxWerkstoff", &Ui::gridLayout_2, "gridLayout_2", werkstoff(),
         &Ui::verticalSpacer_2, -1},
        {&Ui::groupBoxBaujahr, "groupBoxBaujahr", &Ui::gridLayout_4, "gridLayout_4", baujahr(),
         &Ui::verticalSpacer_3, 400},
    };
    int spalte = 0;
    for (const SGruppe& g : gruppen) {
        QGroupBox* box = new QGroupBox(gasnetz_hausanschluesse);
        box->setObjectName(QString::fromLatin1(g.boxname));
        if (g.min_h >= 0) {
            box->setMinimumSize(QSize(0, g.min_h));
            box->setMaximumSize(QSize(16777215, 16777215));
        }
        this->*g.box = box;
        this->*g.gitter = neues_gitter(box, g.gittername);
        std::vector<QSpacerItem*> spacer;
        baue_gruppe(*this, box, this->*g.gitter, g.elemente, nullptr, &spacer);
        this->*g.spacer = spacer.front();
        gridLayout_3->addWidget(box, 0, spalte++, 1, 1);
    }
    // Frameless like the sums, but the input of the total from 2017 on.
    fDNSummeA->setReadOnly(false);
    gridLayout_5->addLayout(gridLayout_3, 0, 0, 1, 1);

    QWidget::setTabOrder(fDN25A, fDN50A);
    QWidget::setTabOrder(fDN50A, fDN50L);

    retranslateUi(gasnetz_hausanschluesse);
    QMetaObject::connectSlotsByName(gasnetz_hausanschluesse);
}

void Ui_gasnetz_hausanschluesse::retranslateUi(QWidget* gasnetz_hausanschluesse)
{
    gasnetz_hausanschluesse->setWindowTitle(QCoreApplication::translate(kKontext, "Hausanschlüsse", nullptr, -1));
    groupBoxDurchmesser->setTitle(QCoreApplication::translate(kKontext, "Durchmesser", nullptr, -1));
    groupBoxWerkstoff->setTitle(QCoreApplication::translate(kKontext, "Werkstoff", nullptr, -1));
    groupBoxBaujahr->setTitle(QCoreApplication::translate(kKontext, "Baujahr", nullptr, -1));
    std::size_t naechstes = 0;
    const std::vector<QLabel*> keine;
    for (const std::vector<E>* g : {&durchmesser(), &werkstoff(), &baujahr()})
        uebersetze_gruppe(*this, kKontext, *g, keine, naechstes);
}
