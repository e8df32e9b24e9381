#include "gas/bestand/cgasnetz_hausanschluesse_widget.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/gas_bezeichner.h"

#include <QDoubleValidator>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace {

using W = CGasNetz_hausanschluesse_widget;
using Ui = Ui_gasnetz_hausanschluesse;

}  // namespace

// The bound fields in the order of their slots.
const W::SFeld W::kFelder[] = {
    {&Ui::fDNSummeA, e_gn_i_ahadnx, &W::aDNSummeA_slot, false},
    {&Ui::fDN25A, e_gn_i_ahadn25, &W::adn25_slot, false},
    {&Ui::fDN25_50A, e_gn_i_ahadn25_50, &W::adn25_50_slot, false},
    {&Ui::fDN50A, e_gn_i_ahadn50, &W::adn50_slot, false},
    {&Ui::fDNXA, e_gn_i_ahadnx, &W::adnx_slot, false},
    {&Ui::fDN25L, e_gn_d_lhadn25, &W::ldn25_slot, true},
    {&Ui::fDN25_50L, e_gn_d_lhadn25_50, &W::ldn25_50_slot, true},
    {&Ui::fDN50L, e_gn_d_lhadn50, &W::ldn50_slot, true},
    {&Ui::fDNXL, e_gn_d_lhadnx, &W::ldnx_slot, true},
    {&Ui::fPVCL, e_gn_d_lhapvc, &W::lpvc_slot, true},
    {&Ui::fPEsonstL, e_gn_d_lhape_sonst, &W::lpe_sonst_slot, true},
    {&Ui::fPE80L, e_gn_d_lhape80, &W::lpe80_slot, true},
    {&Ui::fPE100L, e_gn_d_lhape100, &W::lpe100_slot, true},
    {&Ui::fPEXL, e_gn_d_lhape_x, &W::lpe_x_slot, true},
    {&Ui::fkunststoffL, e_gn_d_lhakunstst, &W::lkunstst_slot, true},
    {&Ui::fStahlL, e_gn_d_lhastahl, &W::lstahl_slot, true},
    {&Ui::fGGGL, e_gn_d_lhaggg, &W::lggg_slot, true},
    {&Ui::fwerkstoffXL, e_gn_d_lhawerkstoffx, &W::lwerkstoffx_slot, true},
    {&Ui::f1920L, e_gn_d_lha1920, &W::l1920_slot, true},
    {&Ui::f1920_1929L, e_gn_d_lha1920_1929, &W::l1920_1929_slot, true},
    {&Ui::f1930_1939L, e_gn_d_lha1930_1939, &W::l1930_1939_slot, true},
    {&Ui::f1940_1949L, e_gn_d_lha1940_1949, &W::l1940_1949_slot, true},
    {&Ui::f1950_1959L, e_gn_d_lha1950_1959, &W::l1950_1959_slot, true},
    {&Ui::f1960_1969L, e_gn_d_lha1960_1969, &W::l1960_1969_slot, true},
    {&Ui::f1970_1979L, e_gn_d_lha1970_1979, &W::l1970_1979_slot, true},
    {&Ui::f1980_1989L, e_gn_d_lha1980_1989, &W::l1980_1989_slot, true},
    {&Ui::f1990_1999L, e_gn_d_lha1990_1999, &W::l1990_1999_slot, true},
    {&Ui::f2000_2009L, e_gn_d_lha2000_2009, &W::l2000_2009_slot, true},
    {&Ui::f2010_2019L, e_gn_d_lha2010_2019, &W::l2010_2019_slot, true},
    {&Ui::f2020_2029L, e_gn_d_lha2020_2029, &W::l2020_2029_slot, true},
    {&Ui::fbaujahrXL, e_gn_d_lhabaujahrx, &W::lbaujahrX_slot, true},
};

CGasNetz_hausanschluesse_widget::CGasNetz_hausanschluesse_widget(QWidget* parent, const char* /*name*/,
                                                                 int /*flag*/, Qt::WindowFlags f)
    : CGasBestandSeite(parent, f)
{
    sperre_signale(true);
    fform.setupUi(this);
    for (QLineEdit* summe : {fform.fDNSummeL, fform.fWerkstoffSumme, fform.fBaujahrSumme})
        summe->setValidator(gib_laengen_validator());
    for (const SFeld& f : kFelder) {
        QLineEdit* feld = fform.*f.feld;
        // Counts take no sign: a typed -3 would be stored as 4294967293.
        feld->setValidator(f.laenge ? static_cast<QValidator*>(gib_laengen_validator()) : gib_anzahl_validator());
        connect(feld, &QLineEdit::textChanged, this, f.slot);
        binde(f.spalte, feld);
    }
    sperre_signale(false);
}

CGasNetz_hausanschluesse_widget::~CGasNetz_hausanschluesse_widget() = default;

bool CGasNetz_hausanschluesse_widget::ist_ab_2017() const
{
    return fnetz != nullptr && fnetz->gib_schluessel().gib_jahr() > 2016;
}

void CGasNetz_hausanschluesse_widget::setze_netz(CGasNetz* netz)
{
    fnetz = netz;
    if (fnetz == nullptr)
        return;
    // Filled without take-over: a value the display rounds keeps what is
    // stored, and filling is no entry to check.
    const bool vorher = fblockiert;
    sperre_signale(true);
    if (ist_ab_2017()) {
        fform.fDNSummeA->setFrame(true);
        zeige_wert(e_gn_i_ahadnx, fform.fDNSummeA);
    } else {
        zeige_wert(e_gn_i_ahadn25, fform.fDN25A);
        zeige_wert(e_gn_i_ahadn25_50, fform.fDN25_50A);
        zeige_wert(e_gn_i_ahadn50, fform.fDN50A);
        zeige_wert(e_gn_i_ahadnx, fform.fDNXA);
        zeige_anzahlsumme();
        // Up to 2016 the field shows the total, which is stored nowhere.
        fform.fDNSummeA->setReadOnly(true);
    }
    for (const SFeld& f : kFelder)
        if (f.laenge && (ist_ab_2017() || f.spalte < e_gn_d_lha1920))
            zeige_wert(f.spalte, fform.*f.feld);
    zeige_summe(fform.fDNSummeL, fnetz->gib_laenge_ha_dn());
    zeige_summe(fform.fWerkstoffSumme, fnetz->gib_laenge_ha_werkstoff());
    if (!ist_ab_2017()) {
        fform.groupBoxBaujahr->hide();
        fform.Lanzahl_2017->hide();
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{fform.Lanzahl, fform.fDN25A, fform.fDN25_50A, fform.fDN50A,
                                                          fform.fDNXA})
            w->hide();
        zeige_summe(fform.fBaujahrSumme, fnetz->gib_laenge_ha_baujahr());
    }
    sperre_signale(vorher);
}

void CGasNetz_hausanschluesse_widget::zeige_anzahlsumme()
{
    fform.fDNSummeA->setText(
        QStringLiteral("%1").arg(static_cast<int>(fnetz->gib_anzahl_ha()), 0, 10, QLatin1Char(' ')));
}

void CGasNetz_hausanschluesse_widget::anzahl_geaendert(int spalte, QLineEdit* feld)
{
    if (fnetz == nullptr || ist_ab_2017())
        return;
    uebernehme_wert(spalte, feld);
    zeige_anzahlsumme();
}

void CGasNetz_hausanschluesse_widget::aDNSummeA_slot()
{
    if (ist_ab_2017())
        uebernehme_wert(e_gn_i_ahadnx, fform.fDNSummeA);
}

void CGasNetz_hausanschluesse_widget::adn25_slot() { anzahl_geaendert(e_gn_i_ahadn25, fform.fDN25A); }
void CGasNetz_hausanschluesse_widget::adn25_50_slot() { anzahl_geaendert(e_gn_i_ahadn25_50, fform.fDN25_50A); }
void CGasNetz_hausanschluesse_widget::adn50_slot() { anzahl_geaendert(e_gn_i_ahadn50, fform.fDN50A); }
void CGasNetz_hausanschluesse_widget::adnx_slot() { anzahl_geaendert(e_gn_i_ahadnx, fform.fDNXA); }

#define ORVESTA_HA_LAENGE(slot, spalte, feld, summe, gib)                                                      \
    void CGasNetz_hausanschluesse_widget::slot() { laenge_geaendert(spalte, fform.feld, fform.summe, &CGasNetz::gib); }

ORVESTA_HA_LAENGE(ldn25_slot, e_gn_d_lhadn25, fDN25L, fDNSummeL, gib_laenge_ha_dn)
ORVESTA_HA_LAENGE(ldn25_50_slot, e_gn_d_lhadn25_50, fDN25_50L, fDNSummeL, gib_laenge_ha_dn)
ORVESTA_HA_LAENGE(ldn50_slot, e_gn_d_lhadn50, fDN50L, fDNSummeL, gib_laenge_ha_dn)
ORVESTA_HA_LAENGE(ldnx_slot, e_gn_d_lhadnx, fDNXL, fDNSummeL, gib_laenge_ha_dn)
ORVESTA_HA_LAENGE(lpvc_slot, e_gn_d_lhapvc, fPVCL, fWerkstoffSumme, gib_laenge_ha_werkstoff)
ORVESTA_HA_LAENGE(lpe_sonst_slot, e_gn_d_lhape_sonst, fPEsonstL, fWerkstoffSumme, gib_laenge_ha_werkstoff)
ORVESTA_HA_LAENGE(lpe80_slot, e_gn_d_lhape80, fPE80L, fWerkstoffSumme, gib_laenge_ha_werkstoff)
ORVESTA_HA_LAENGE(lpe100_slot, e_gn_d_lhape100, fPE100L, fWerkstoffSumme, gib_laenge_ha_werkstoff)
ORVESTA_HA_LAENGE(lpe_x_slot, e_gn_d_lhape_x, fPEXL, fWerkstoffSumme, gib_laenge_ha_werkstoff)
ORVESTA_HA_LAENGE(lkunstst_slot, e_gn_d_lhakunstst, fkunststoffL, fWerkstoffSumme, gib_laenge_ha_werkstoff)
ORVESTA_HA_LAENGE(lstahl_slot, e_gn_d_lhastahl, fStahlL, fWerkstoffSumme, gib_laenge_ha_werkstoff)
ORVESTA_HA_LAENGE(lggg_slot, e_gn_d_lhaggg, fGGGL, fWerkstoffSumme, gib_laenge_ha_werkstoff)
ORVESTA_HA_LAENGE(lwerkstoffx_slot, e_gn_d_lhawerkstoffx, fwerkstoffXL, fWerkstoffSumme, gib_laenge_ha_werkstoff)
ORVESTA_HA_LAENGE(l1920_slot, e_gn_d_lha1920, f1920L, fBaujahrSumme, gib_laenge_ha_baujahr)
ORVESTA_HA_LAENGE(l1920_1929_slot, e_gn_d_lha1920_1929, f1920_1929L, fBaujahrSumme, gib_laenge_ha_baujahr)
ORVESTA_HA_LAENGE(l1930_1939_slot, e_gn_d_lha1930_1939, f1930_1939L, fBaujahrSumme, gib_laenge_ha_baujahr)
ORVESTA_HA_LAENGE(l1940_1949_slot, e_gn_d_lha1940_1949, f1940_1949L, fBaujahrSumme, gib_laenge_ha_baujahr)
ORVESTA_HA_LAENGE(l1950_1959_slot, e_gn_d_lha1950_1959, f1950_1959L, fBaujahrSumme, gib_laenge_ha_baujahr)
ORVESTA_HA_LAENGE(l1960_1969_slot, e_gn_d_lha1960_1969, f1960_1969L, fBaujahrSumme, gib_laenge_ha_baujahr)
ORVESTA_HA_LAENGE(l1970_1979_slot, e_gn_d_lha1970_1979, f1970_1979L, fBaujahrSumme, gib_laenge_ha_baujahr)
ORVESTA_HA_LAENGE(l1980_1989_slot, e_gn_d_lha1980_1989, f1980_1989L, fBaujahrSumme, gib_laenge_ha_baujahr)
ORVESTA_HA_LAENGE(l1990_1999_slot, e_gn_d_lha1990_1999, f1990_1999L, fBaujahrSumme, gib_laenge_ha_baujahr)
ORVESTA_HA_LAENGE(l2000_2009_slot, e_gn_d_lha2000_2009, f2000_2009L, fBaujahrSumme, gib_laenge_ha_baujahr)
ORVESTA_HA_LAENGE(l2010_2019_slot, e_gn_d_lha2010_2019, f2010_2019L, fBaujahrSumme, gib_laenge_ha_baujahr)
ORVESTA_HA_LAENGE(l2020_2029_slot, e_gn_d_lha2020_2029, f2020_2029L, fBaujahrSumme, gib_laenge_ha_baujahr)
ORVESTA_HA_LAENGE(lbaujahrX_slot, e_gn_d_lhabaujahrx, fbaujahrXL, fBaujahrSumme, gib_laenge_ha_baujahr)

#undef ORVESTA_HA_LAENGE
