#include "gas/bestand/cgasnetz_ltg_gt16bar_widget.h"

#include "gas/bestand/gasbestand_leitungsbaujahr.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/gas_bezeichner.h"

#include <QLineEdit>

namespace {

using W = CGasNetz_ltg_gt16bar_widget;
using Ui = Ui_gasnetz_ltg_gt16bar;

// In the order of the slots.
}  // namespace

const W::SFeld W::kFelder[] = {
    {&Ui::f16_25, e_gn_d_l16_25, &W::l16_25_slot},
    {&Ui::f25_35, e_gn_d_l25_35, &W::l25_35_slot},
    {&Ui::f35_45, e_gn_d_l35_45, &W::l35_45_slot},
    {&Ui::f45_55, e_gn_d_l45_55, &W::l45_55_slot},
    {&Ui::f55_65, e_gn_d_l55_65, &W::l55_65_slot},
    {&Ui::f65_75, e_gn_d_l65_75, &W::l65_75_slot},
    {&Ui::f75_85, e_gn_d_l75_85, &W::l75_85_slot},
    {&Ui::f85_95, e_gn_d_l85_95, &W::l85_95_slot},
    {&Ui::f95_100, e_gn_d_l95_100, &W::l95_100_slot},
    {&Ui::f100, e_gn_d_l100, &W::l100_slot},
    {&Ui::fDN100L, e_gn_d_ldn100, &W::ldn100_slot},
    {&Ui::fDN100_200L, e_gn_d_ldn100_200, &W::ldn100_200_slot},
    {&Ui::fDN200_350L, e_gn_d_ldn200_350, &W::ldn200_350_slot},
    {&Ui::fDN350_500L, e_gn_d_ldn350_500, &W::ldn350_500_slot},
    {&Ui::fDN500_700L, e_gn_d_ldn500_700, &W::ldn500_700_slot},
    {&Ui::fDN700_1000L, e_gn_d_ldn700_1000, &W::ldn700_1000_slot},
    {&Ui::fDN1000L, e_gn_d_ldn1000, &W::ldn1000_slot},
    {&Ui::fDNXL, e_gn_d_ldnx, &W::ldnx_slot},
    {&Ui::fkunststoffL, e_gn_d_lkunstst, &W::lkunstst_slot},
    {&Ui::fStPEmitKKSL, e_gn_d_lst_pe_m, &W::lst_pe_m_slot},
    {&Ui::fStPEohneKKSL, e_gn_d_lst_pe_o, &W::lst_pe_o_slot},
    {&Ui::fStbitmitKKSL, e_gn_d_lst_bit_m, &W::lst_bit_m_slot},
    {&Ui::fStbitohneKKSL, e_gn_d_lst_bit_o, &W::lst_bit_o_slot},
    {&Ui::fwerkstoffXL, e_gn_d_lwerkstoffx, &W::lwerkstoffx_slot},
    ORVESTA_GAS_LEITUNGSBAUJAHR_FELDER(W, Ui)
};

CGasNetz_ltg_gt16bar_widget::CGasNetz_ltg_gt16bar_widget(QWidget* parent, const char* /*name*/, int /*flag*/,
                                                         Qt::WindowFlags f)
    : CGasBestandSeite(parent, f)
{
    sperre_signale(true);
    fform.setupUi(this);
    verbinde_felder(this, fform, kFelder, std::size(kFelder));
    sperre_signale(false);
}

CGasNetz_ltg_gt16bar_widget::~CGasNetz_ltg_gt16bar_widget() = default;

void CGasNetz_ltg_gt16bar_widget::setze_netz(CGasNetz* netz)
{
    fnetz = netz;
    if (fnetz == nullptr)
        return;
    // Filled without take-over: a value the display rounds keeps what is
    // stored, and filling is no entry to check.
    const bool vorher = fblockiert;
    sperre_signale(true);
    for (const SFeld& f : kFelder)
        zeige_wert(f.spalte, fform.*f.feld);
    zeige_summe(fform.fMOPSumme, fnetz->gib_laenge_druckbereich());
    zeige_summe(fform.fDNSumme, fnetz->gib_laenge_dn());
    zeige_summe(fform.fWerkstoffSumme, fnetz->gib_laenge_werkstoff_ueber_16_bar());
    zeige_summe(fform.fBaujahrSumme, fnetz->gib_laenge_baujahr());
    sperre_signale(vorher);
}

#define ORVESTA_GT16_SLOT(slot, spalte, feld, summe, gib)                                                      \
    void CGasNetz_ltg_gt16bar_widget::slot() { laenge_geaendert(spalte, fform.feld, fform.summe, &CGasNetz::gib); }

ORVESTA_GT16_SLOT(l16_25_slot, e_gn_d_l16_25, f16_25, fMOPSumme, gib_laenge_druckbereich)
ORVESTA_GT16_SLOT(l25_35_slot, e_gn_d_l25_35, f25_35, fMOPSumme, gib_laenge_druckbereich)
ORVESTA_GT16_SLOT(l35_45_slot, e_gn_d_l35_45, f35_45, fMOPSumme, gib_laenge_druckbereich)
ORVESTA_GT16_SLOT(l45_55_slot, e_gn_d_l45_55, f45_55, fMOPSumme, gib_laenge_druckbereich)
ORVESTA_GT16_SLOT(l55_65_slot, e_gn_d_l55_65, f55_65, fMOPSumme, gib_laenge_druckbereich)
ORVESTA_GT16_SLOT(l65_75_slot, e_gn_d_l65_75, f65_75, fMOPSumme, gib_laenge_druckbereich)
ORVESTA_GT16_SLOT(l75_85_slot, e_gn_d_l75_85, f75_85, fMOPSumme, gib_laenge_druckbereich)
ORVESTA_GT16_SLOT(l85_95_slot, e_gn_d_l85_95, f85_95, fMOPSumme, gib_laenge_druckbereich)
ORVESTA_GT16_SLOT(l95_100_slot, e_gn_d_l95_100, f95_100, fMOPSumme, gib_laenge_druckbereich)
ORVESTA_GT16_SLOT(l100_slot, e_gn_d_l100, f100, fMOPSumme, gib_laenge_druckbereich)
ORVESTA_GT16_SLOT(ldn100_slot, e_gn_d_ldn100, fDN100L, fDNSumme, gib_laenge_dn)
ORVESTA_GT16_SLOT(ldn100_200_slot, e_gn_d_ldn100_200, fDN100_200L, fDNSumme, gib_laenge_dn)
ORVESTA_GT16_SLOT(ldn200_350_slot, e_gn_d_ldn200_350, fDN200_350L, fDNSumme, gib_laenge_dn)
ORVESTA_GT16_SLOT(ldn350_500_slot, e_gn_d_ldn350_500, fDN350_500L, fDNSumme, gib_laenge_dn)
ORVESTA_GT16_SLOT(ldn500_700_slot, e_gn_d_ldn500_700, fDN500_700L, fDNSumme, gib_laenge_dn)
ORVESTA_GT16_SLOT(ldn700_1000_slot, e_gn_d_ldn700_1000, fDN700_1000L, fDNSumme, gib_laenge_dn)
ORVESTA_GT16_SLOT(ldn1000_slot, e_gn_d_ldn1000, fDN1000L, fDNSumme, gib_laenge_dn)
ORVESTA_GT16_SLOT(ldnx_slot, e_gn_d_ldnx, fDNXL, fDNSumme, gib_laenge_dn)
ORVESTA_GT16_SLOT(lkunstst_slot, e_gn_d_lkunstst, fkunststoffL, fWerkstoffSumme, gib_laenge_werkstoff_ueber_16_bar)
ORVESTA_GT16_SLOT(lst_pe_m_slot, e_gn_d_lst_pe_m, fStPEmitKKSL, fWerkstoffSumme, gib_laenge_werkstoff_ueber_16_bar)
ORVESTA_GT16_SLOT(lst_pe_o_slot, e_gn_d_lst_pe_o, fStPEohneKKSL, fWerkstoffSumme, gib_laenge_werkstoff_ueber_16_bar)
ORVESTA_GT16_SLOT(lst_bit_m_slot, e_gn_d_lst_bit_m, fStbitmitKKSL, fWerkstoffSumme,
                  gib_laenge_werkstoff_ueber_16_bar)
ORVESTA_GT16_SLOT(lst_bit_o_slot, e_gn_d_lst_bit_o, fStbitohneKKSL, fWerkstoffSumme,
                  gib_laenge_werkstoff_ueber_16_bar)
ORVESTA_GT16_SLOT(lwerkstoffx_slot, e_gn_d_lwerkstoffx, fwerkstoffXL, fWerkstoffSumme,
                  gib_laenge_werkstoff_ueber_16_bar)
ORVESTA_GAS_LEITUNGSBAUJAHR_SLOTS(CGasNetz_ltg_gt16bar_widget)

#undef ORVESTA_GT16_SLOT
