#include "gas/bestand/cgasnetz_ltg_lt16bar_widget.h"

#include "gas/bestand/gasbestand_leitungsbaujahr.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/gas_bezeichner.h"

#include <QLineEdit>

namespace {

using W = CGasNetz_ltg_lt16bar_widget;
using Ui = Ui_gasnetz_ltg_lt16bar;

// In the order of the slots.
}  // namespace

const W::SFeld W::kFelder[] = {
    {&Ui::fDN100L, e_gn_d_ldn100, &W::ldn100_slot},
    {&Ui::fDN100_200L, e_gn_d_ldn100_200, &W::ldn100_200_slot},
    {&Ui::fDN200_350L, e_gn_d_ldn200_350, &W::ldn200_350_slot},
    {&Ui::fDN350_500L, e_gn_d_ldn350_500, &W::ldn350_500_slot},
    {&Ui::fDN500_700L, e_gn_d_ldn500_700, &W::ldn500_700_slot},
    {&Ui::fDN700_1000L, e_gn_d_ldn700_1000, &W::ldn700_1000_slot},
    {&Ui::fDNXL, e_gn_d_ldnx, &W::ldnx_slot},
    {&Ui::fPVCL, e_gn_d_lpvc, &W::lpvc_slot},
    {&Ui::fPEsonstL, e_gn_d_lpe_sonst, &W::lpe_sonst_slot},
    {&Ui::fPE80L, e_gn_d_lpe80, &W::lpe80_slot},
    {&Ui::fPE100L, e_gn_d_lpe100, &W::lpe100_slot},
    {&Ui::fPEXL, e_gn_d_lpe_x, &W::lpe_x_slot},
    {&Ui::fkunststoffL, e_gn_d_lkunstst, &W::lkunstst_slot},
    {&Ui::fStPEmitKKSL, e_gn_d_lst_pe_m, &W::lst_pe_m_slot},
    {&Ui::fStPEohneKKSL, e_gn_d_lst_pe_o, &W::lst_pe_o_slot},
    {&Ui::fStbitmitKKSL, e_gn_d_lst_bit_m, &W::lst_bit_m_slot},
    {&Ui::fStbitohneKKSL, e_gn_d_lst_bit_o, &W::lst_bit_o_slot},
    {&Ui::fGGGL, e_gn_d_lggg, &W::lggg_slot},
    {&Ui::fGGbehandeltL, e_gn_d_lgg_beh, &W::lgg_beh_slot},
    {&Ui::fGGunbehandeltL, e_gn_d_lgg_unbeh, &W::lgg_unbeh_slot},
    {&Ui::fwerkstoffXL, e_gn_d_lwerkstoffx, &W::lwerkstoffx_slot},
    ORVESTA_GAS_LEITUNGSBAUJAHR_FELDER(W, Ui)
};

CGasNetz_ltg_lt16bar_widget::CGasNetz_ltg_lt16bar_widget(QWidget* parent, const char* /*name*/, int /*flag*/,
                                                         Qt::WindowFlags f)
    : CGasBestandSeite(parent, f)
{
    sperre_signale(true);
    fform.setupUi(this);
    verbinde_felder(this, fform, kFelder, std::size(kFelder));
    sperre_signale(false);
}

CGasNetz_ltg_lt16bar_widget::~CGasNetz_ltg_lt16bar_widget() = default;

void CGasNetz_ltg_lt16bar_widget::setze_netz(CGasNetz* netz)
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
    zeige_summe(fform.fDNSumme, fnetz->gib_laenge_dn());
    zeige_summe(fform.fWerkstoffSumme, fnetz->gib_laenge_werkstoff());
    zeige_summe(fform.fBaujahrSumme, fnetz->gib_laenge_baujahr());
    sperre_signale(vorher);
}

#define ORVESTA_LT16_SLOT(slot, spalte, feld, summe, gib)                                                      \
    void CGasNetz_ltg_lt16bar_widget::slot() { laenge_geaendert(spalte, fform.feld, fform.summe, &CGasNetz::gib); }

ORVESTA_LT16_SLOT(ldn100_slot, e_gn_d_ldn100, fDN100L, fDNSumme, gib_laenge_dn)
ORVESTA_LT16_SLOT(ldn100_200_slot, e_gn_d_ldn100_200, fDN100_200L, fDNSumme, gib_laenge_dn)
ORVESTA_LT16_SLOT(ldn200_350_slot, e_gn_d_ldn200_350, fDN200_350L, fDNSumme, gib_laenge_dn)
ORVESTA_LT16_SLOT(ldn350_500_slot, e_gn_d_ldn350_500, fDN350_500L, fDNSumme, gib_laenge_dn)
ORVESTA_LT16_SLOT(ldn500_700_slot, e_gn_d_ldn500_700, fDN500_700L, fDNSumme, gib_laenge_dn)
ORVESTA_LT16_SLOT(ldn700_1000_slot, e_gn_d_ldn700_1000, fDN700_1000L, fDNSumme, gib_laenge_dn)
ORVESTA_LT16_SLOT(ldnx_slot, e_gn_d_ldnx, fDNXL, fDNSumme, gib_laenge_dn)
ORVESTA_LT16_SLOT(lpvc_slot, e_gn_d_lpvc, fPVCL, fWerkstoffSumme, gib_laenge_werkstoff)
ORVESTA_LT16_SLOT(lpe_sonst_slot, e_gn_d_lpe_sonst, fPEsonstL, fWerkstoffSumme, gib_laenge_werkstoff)
ORVESTA_LT16_SLOT(lpe80_slot, e_gn_d_lpe80, fPE80L, fWerkstoffSumme, gib_laenge_werkstoff)
ORVESTA_LT16_SLOT(lpe100_slot, e_gn_d_lpe100, fPE100L, fWerkstoffSumme, gib_laenge_werkstoff)
ORVESTA_LT16_SLOT(lpe_x_slot, e_gn_d_lpe_x, fPEXL, fWerkstoffSumme, gib_laenge_werkstoff)
ORVESTA_LT16_SLOT(lkunstst_slot, e_gn_d_lkunstst, fkunststoffL, fWerkstoffSumme, gib_laenge_werkstoff)
ORVESTA_LT16_SLOT(lst_pe_m_slot, e_gn_d_lst_pe_m, fStPEmitKKSL, fWerkstoffSumme, gib_laenge_werkstoff)
ORVESTA_LT16_SLOT(lst_pe_o_slot, e_gn_d_lst_pe_o, fStPEohneKKSL, fWerkstoffSumme, gib_laenge_werkstoff)
ORVESTA_LT16_SLOT(lst_bit_m_slot, e_gn_d_lst_bit_m, fStbitmitKKSL, fWerkstoffSumme, gib_laenge_werkstoff)
ORVESTA_LT16_SLOT(lst_bit_o_slot, e_gn_d_lst_bit_o, fStbitohneKKSL, fWerkstoffSumme, gib_laenge_werkstoff)
ORVESTA_LT16_SLOT(lggg_slot, e_gn_d_lggg, fGGGL, fWerkstoffSumme, gib_laenge_werkstoff)
ORVESTA_LT16_SLOT(lgg_beh_slot, e_gn_d_lgg_beh, fGGbehandeltL, fWerkstoffSumme, gib_laenge_werkstoff)
ORVESTA_LT16_SLOT(lgg_unbeh_slot, e_gn_d_lgg_unbeh, fGGunbehandeltL, fWerkstoffSumme, gib_laenge_werkstoff)
ORVESTA_LT16_SLOT(lwerkstoffx_slot, e_gn_d_lwerkstoffx, fwerkstoffXL, fWerkstoffSumme, gib_laenge_werkstoff)
ORVESTA_GAS_LEITUNGSBAUJAHR_SLOTS(CGasNetz_ltg_lt16bar_widget)

#undef ORVESTA_LT16_SLOT
