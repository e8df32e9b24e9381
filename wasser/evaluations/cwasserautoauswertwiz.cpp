/*
 * Supplies the shared wizard for automatic evaluations with water data. Years, operators and the
 * check for faulty records are worked out from the networks held in memory, while the last used
 * operator comes from a stored setting. The base class declares these look-ups as virtual methods
 * and this class fills them in.
 */
#include "wasser/evaluations/cwasserautoauswertwiz.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/registrierung_wasser.h"

namespace {

// e_ws_b_DVGWrelevant
constexpr int kSpalteDvgwRelevant = 110;
constexpr int kStatusFehler = 2;

}  // namespace

CWasserAutoAuswertWiz::CWasserAutoAuswertWiz(QWidget* eltern, const CQString& name, int, Qt::WindowFlags flags)
    : CSektorAutoAuswertWiz(eltern, flags, CQString("wasser"))
{
    if (!name.isEmpty()) setObjectName(name);
    // At this point virtual calls reach the overrides below, which they would not do from within
    // the base constructor.
    richte_jahre_ein();
}

CWasserAutoAuswertWiz::~CWasserAutoAuswertWiz() = default;

std::set<int> CWasserAutoAuswertWiz::gib_netzjahre()
{
    std::set<int> jahre;
    // Several networks of one year collapse into a single entry, because the set drops duplicates.
    for (CWasserNetz* netz : CWasserNetze::gib_alle_netze())
        if (netz) jahre.insert(static_cast<int>(netz->gib_schluessel().gib_jahr()));
    return jahre;
}

bool CWasserAutoAuswertWiz::hat_fehlerhafte_stoerung(int jahr)
{
    for (CWasserNetz* netz : CWasserNetze::gib_alle_netze()) {
        // Year 0 stands for all years: with 0 every network is searched, with 2023 only those
        // whose key carries 2023.
        if (!netz || (jahr != 0 && static_cast<int>(netz->gib_schluessel().gib_jahr()) != jahr)) continue;
        // Both conditions must hold, so a faulty record that is not DVGW-relevant does not count.
        for (CWasserStoerung* stoerung : netz->gib_stoerungen())
            if (stoerung && stoerung->gib_bool(kSpalteDvgwRelevant) && stoerung->gib_pruefstatus() == kStatusFehler)
                return true;
    }
    return false;
}

std::set<CQString> CWasserAutoAuswertWiz::gib_betreiber_des_jahres(int jahr)
{
    std::set<CQString> texte;
    for (CWasserNetz* netz : CWasserNetze::gib_alle_netze())
        if (netz && static_cast<int>(netz->gib_schluessel().gib_jahr()) == jahr)
            texte.insert(netz->gib_schluessel().gib_evunr());
    return texte;
}

CQString CWasserAutoAuswertWiz::gib_betreibername(const CQString& evu)
{
    return CWasserNetze::gib_netzbetreibername(evu);
}

CQString CWasserAutoAuswertWiz::gib_zuletzt_verwendet() { return gib_sv_wasser_evu_zuletzt_verwendet().gib_qwert(); }
