#include "gas/bestand/cgasnetz_leitungen_widget.h"

#include "gas/bestand/gasbestand_formbau.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/gas_bezeichner.h"

#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>

namespace {

using W = CGasNetz_leitungen_widget;
using Ui = Ui_gasnetz_leitungen;

// In the order of the slots; the two connection steel edits store under
// other columns at stage 5 (gib_spalte_astahl1/2).
}  // namespace

const W::SFeld W::kFelder[] = {
    {&Ui::fVStahl1Edit, e_gn_d_v_stahl1, &W::VStahl1_slot},
    {&Ui::fVStahl2Edit, e_gn_d_v_stahl2, &W::VStahl2_slot},
    {&Ui::fVStahl3Edit, e_gn_d_v_stahl3, &W::VStahl3_slot},
    {&Ui::fVPE1Edit, e_gn_d_v_pe1, &W::VPE1_slot},
    {&Ui::fVPE2Edit, e_gn_d_v_pe2, &W::VPE2_slot},
    {&Ui::fVPE3Edit, e_gn_d_v_pe3, &W::VPE3_slot},
    {&Ui::fVGuss1Edit, e_gn_d_v_grauguss1, &W::VGuss1_slot},
    {&Ui::fVGuss2Edit, e_gn_d_v_grauguss2, &W::VGuss2_slot},
    {&Ui::fVGuss3Edit, e_gn_d_v_grauguss3, &W::VGuss3_slot},
    {&Ui::fVPVC1Edit, e_gn_d_v_pvc1, &W::VPVC1_slot},
    {&Ui::fVPVC2Edit, e_gn_d_v_pvc2, &W::VPVC2_slot},
    {&Ui::fVPVC3Edit, e_gn_d_v_pvc3, &W::VPVC3_slot},
    {&Ui::fVDN1Edit, e_gn_d_v_guss1, &W::VDN1_slot},
    {&Ui::fVDN2Edit, e_gn_d_v_guss2, &W::VDN2_slot},
    {&Ui::fVDN3Edit, e_gn_d_v_guss3, &W::VDN3_slot},
    {&Ui::fAStahl1Edit, e_gn_d_a_stahl1, &W::AStahl1_slot},
    {&Ui::fAStahl2Edit, e_gn_d_a_stahl2, &W::AStahl2_slot},
    {&Ui::fAStahl3Edit, e_gn_d_a_stahl3, &W::AStahl3_slot},
    {&Ui::fAPE1Edit, e_gn_d_a_pe1, &W::APE1_slot},
    {&Ui::fAPE2Edit, e_gn_d_a_pe2, &W::APE2_slot},
    {&Ui::fAPE3Edit, e_gn_d_a_pe3, &W::APE3_slot},
    {&Ui::fAGuss1Edit, e_gn_d_a_grauguss1, &W::AGuss1_slot},
    {&Ui::fAGuss2Edit, e_gn_d_a_grauguss2, &W::AGuss2_slot},
    {&Ui::fAGuss3Edit, e_gn_d_a_grauguss3, &W::AGuss3_slot},
    {&Ui::fAPVC1Edit, e_gn_d_a_pvc1, &W::APVC1_slot},
    {&Ui::fAPVC2Edit, e_gn_d_a_pvc2, &W::APVC2_slot},
    {&Ui::fAPVC3Edit, e_gn_d_a_pvc3, &W::APVC3_slot},
    {&Ui::fADN1Edit, e_gn_d_a_guss1, &W::ADN1_slot},
    {&Ui::fADN2Edit, e_gn_d_a_guss2, &W::ADN2_slot},
    {&Ui::fADN3Edit, e_gn_d_a_guss3, &W::ADN3_slot},
};

namespace {

constexpr std::size_t kErsteVGuss = 6;
constexpr std::size_t kErsteVDN = 12;
constexpr std::size_t kErsteAStahl = 15;

}  // namespace

CGasNetz_leitungen_widget::CGasNetz_leitungen_widget(QWidget* parent, const char* /*name*/, int /*flag*/,
                                                     Qt::WindowFlags f)
    : CGasBestandSeite(parent, f)
{
    sperre_signale(true);
    fform.setupUi(this);
    verbinde_felder(this, fform, kFelder, std::size(kFelder), gib_laengen_validator());
    sperre_signale(false);
}

CGasNetz_leitungen_widget::~CGasNetz_leitungen_widget() = default;

int CGasNetz_leitungen_widget::gib_spalte_astahl1() const
{
    return fnetz != nullptr && fnetz->ist_ueber_16_bar() ? e_gn_d_v_stahl4 : e_gn_d_a_stahl1;
}

int CGasNetz_leitungen_widget::gib_spalte_astahl2() const
{
    return fnetz != nullptr && fnetz->ist_ueber_16_bar() ? e_gn_d_v_stahl5 : e_gn_d_a_stahl2;
}

void CGasNetz_leitungen_widget::setze_netz(CGasNetz* anetz)
{
    fnetz = anetz;
    if (fnetz == nullptr)
        return;
    const bool stufe_5 = fnetz->ist_ueber_16_bar();
    if (stufe_5 || fnetz->ist_druckstufe_4()) {
        for (QWidget* w : std::initializer_list<QWidget*>{fform.fALeitungenLabel, fform.GraugussLabel, fform.PVCLabel,
                                                          fform.ADN100Label, fform.A_00DN200Label, fform.ADB200Label})
            w->hide();
        // The supply grey cast iron and PVC rows, the connection block.
        for (std::size_t i = kErsteVGuss; i < std::size(kFelder); ++i)
            if (i < kErsteVDN || i >= kErsteAStahl)
                (fform.*kFelder[i].feld)->hide();
    }
    if (stufe_5) {
        for (QWidget* w : std::initializer_list<QWidget*>{fform.PELabel, fform.GussLabel, fform.fVPE1Edit,
                                                          fform.fVPE2Edit, fform.fVPE3Edit, fform.fVDN1Edit,
                                                          fform.fVDN2Edit, fform.fVDN3Edit})
            w->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{fform.ADN100Label, fform.A_00DN200Label,
                                                          fform.fAStahl1Edit, fform.fAStahl2Edit})
            w->show();
        fform.VDB200Label->setText(tr("DN > 200 <= 300"));
        fform.ADN100Label->setText(tr("DN > 300 <= 500"));
        fform.A_00DN200Label->setText(tr("DN > 500"));
        gasbestand_form::passe_an_schrift(this);
    }
    // Filled without take-over: a value the display rounds keeps what is
    // stored.
    const bool vorher = fblockiert;
    sperre_signale(true);
    for (const SFeld& f : kFelder) {
        int spalte = f.spalte;
        if (f.feld == &Ui::fAStahl1Edit)
            spalte = gib_spalte_astahl1();
        else if (f.feld == &Ui::fAStahl2Edit)
            spalte = gib_spalte_astahl2();
        binde(spalte, fform.*f.feld);
        zeige_wert(spalte, fform.*f.feld);
    }
    sperre_signale(vorher);
}

#define ORVESTA_LTG_SLOT(slot, spalte, feld)                                                                   \
    void CGasNetz_leitungen_widget::slot() { uebernehme_wert(spalte, fform.feld); }

ORVESTA_LTG_SLOT(VStahl1_slot, e_gn_d_v_stahl1, fVStahl1Edit)
ORVESTA_LTG_SLOT(VStahl2_slot, e_gn_d_v_stahl2, fVStahl2Edit)
ORVESTA_LTG_SLOT(VStahl3_slot, e_gn_d_v_stahl3, fVStahl3Edit)
ORVESTA_LTG_SLOT(VPE1_slot, e_gn_d_v_pe1, fVPE1Edit)
ORVESTA_LTG_SLOT(VPE2_slot, e_gn_d_v_pe2, fVPE2Edit)
ORVESTA_LTG_SLOT(VPE3_slot, e_gn_d_v_pe3, fVPE3Edit)
ORVESTA_LTG_SLOT(VGuss1_slot, e_gn_d_v_grauguss1, fVGuss1Edit)
ORVESTA_LTG_SLOT(VGuss2_slot, e_gn_d_v_grauguss2, fVGuss2Edit)
ORVESTA_LTG_SLOT(VGuss3_slot, e_gn_d_v_grauguss3, fVGuss3Edit)
ORVESTA_LTG_SLOT(VPVC1_slot, e_gn_d_v_pvc1, fVPVC1Edit)
ORVESTA_LTG_SLOT(VPVC2_slot, e_gn_d_v_pvc2, fVPVC2Edit)
ORVESTA_LTG_SLOT(VPVC3_slot, e_gn_d_v_pvc3, fVPVC3Edit)
ORVESTA_LTG_SLOT(VDN1_slot, e_gn_d_v_guss1, fVDN1Edit)
ORVESTA_LTG_SLOT(VDN2_slot, e_gn_d_v_guss2, fVDN2Edit)
ORVESTA_LTG_SLOT(VDN3_slot, e_gn_d_v_guss3, fVDN3Edit)
ORVESTA_LTG_SLOT(AStahl1_slot, gib_spalte_astahl1(), fAStahl1Edit)
ORVESTA_LTG_SLOT(AStahl2_slot, gib_spalte_astahl2(), fAStahl2Edit)
ORVESTA_LTG_SLOT(AStahl3_slot, e_gn_d_a_stahl3, fAStahl3Edit)
ORVESTA_LTG_SLOT(APE1_slot, e_gn_d_a_pe1, fAPE1Edit)
ORVESTA_LTG_SLOT(APE2_slot, e_gn_d_a_pe2, fAPE2Edit)
ORVESTA_LTG_SLOT(APE3_slot, e_gn_d_a_pe3, fAPE3Edit)
ORVESTA_LTG_SLOT(AGuss1_slot, e_gn_d_a_grauguss1, fAGuss1Edit)
ORVESTA_LTG_SLOT(AGuss2_slot, e_gn_d_a_grauguss2, fAGuss2Edit)
ORVESTA_LTG_SLOT(AGuss3_slot, e_gn_d_a_grauguss3, fAGuss3Edit)
ORVESTA_LTG_SLOT(APVC1_slot, e_gn_d_a_pvc1, fAPVC1Edit)
ORVESTA_LTG_SLOT(APVC2_slot, e_gn_d_a_pvc2, fAPVC2Edit)
ORVESTA_LTG_SLOT(APVC3_slot, e_gn_d_a_pvc3, fAPVC3Edit)
ORVESTA_LTG_SLOT(ADN1_slot, e_gn_d_a_guss1, fADN1Edit)
ORVESTA_LTG_SLOT(ADN2_slot, e_gn_d_a_guss2, fADN2Edit)
ORVESTA_LTG_SLOT(ADN3_slot, e_gn_d_a_guss3, fADN3Edit)

#undef ORVESTA_LTG_SLOT
