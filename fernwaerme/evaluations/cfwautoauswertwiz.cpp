#include "fernwaerme/evaluations/cfwautoauswertwiz.h"

#include "fernwaerme/evaluations/fw_auswertungsdaten.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "foundation/steuer/cqstringsteuer.h"

CFWAutoAuswertWiz::CFWAutoAuswertWiz(QWidget* eltern, const CQString& name, bool, Qt::WindowFlags flags)
    : CSektorAutoAuswertWiz(eltern, flags, CQString("fernwaerme"))
{
    if (!name.isEmpty()) setObjectName(name);
    richte_jahre_ein();
}

CFWAutoAuswertWiz::~CFWAutoAuswertWiz() = default;

std::set<int> CFWAutoAuswertWiz::gib_netzjahre() { return fw_netzjahre(); }

bool CFWAutoAuswertWiz::hat_fehlerhafte_stoerung(int jahr)
{
    for (CFWNetz* netz : fw_netze_des_jahres(jahr)) {
        if (!netz) continue;
        for (CFWStoerung* stoerung : fw_stoerungen_des_netzes(*netz))
            if (stoerung && fw_pruefstatus(*stoerung) == 2) return true;
    }
    return false;
}

std::set<CQString> CFWAutoAuswertWiz::gib_betreiber_des_jahres(int jahr)
{
    std::set<CQString> texte;
    for (CFWNetz* netz : fw_geladene_netze())
        if (netz && fw_jahr(fw_schluessel(*netz)) == jahr) texte.insert(fw_evu(fw_schluessel(*netz)));
    return texte;
}

CQString CFWAutoAuswertWiz::gib_betreibername(const CQString& evu) { return fw_netzbetreibername(evu); }

CQString CFWAutoAuswertWiz::gib_zuletzt_verwendet() { return gib_sv_fernwaerme_evu_zuletzt_verwendet().gib_qwert(); }
