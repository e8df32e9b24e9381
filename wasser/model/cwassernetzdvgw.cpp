/*
 * Ties the DVGW side tables to a water network and gathers an operator's figures over its
 * networks. The satellite classes differ in the table, columns and name they hand to their common
 * base; the two 2013 tables also share the inventory check. The operator summary is worked out
 * once, in its constructor, from the networks held by CWasserNetze at that moment. It keeps plain
 * pointers it does not own, so it must be built anew after networks are added, changed or deleted.
 */
#include "wasser/model/cwassernetzdvgw.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/model/wasser_codetabellen.h"

#include <algorithm>

ORV_KLASSE_DEF(CWasserNetzDVGW, CWasserSatellit)
ORV_KLASSE_DEF(CWasserNetzDVGW_13, CWasserSatellit)
ORV_KLASSE_DEF(CWasserNetzDVGW_13So, CWasserNetzDVGW_13)
ORV_KLASSE_DEF(CWasserNetzDVGW_13FZ, CWasserNetzDVGW_13)

CWasserNetzDVGW::CWasserNetzDVGW(CWasserNetz* netz)
    : CWasserSatellit(netz, e_t_wassernetzedvgw, e_wn1_r_id, e_wn1_g_netzid, CQString("DVGW"))
{
}

CWasserNetzDVGW::CWasserNetzDVGW(CWasserNetz* netz, const CWasserNetzDVGW& quelle) : CWasserSatellit(netz, quelle) {}

CWasserNetzDVGW::~CWasserNetzDVGW() = default;

CWasserNetzDVGW_13::CWasserNetzDVGW_13(CWasserNetz* netz, int tabelle, int idspalte, int netzidspalte,
                                       const CQString& name)
    : CWasserSatellit(netz, tabelle, idspalte, netzidspalte, name)
{
}

CWasserNetzDVGW_13::CWasserNetzDVGW_13(CWasserNetz* netz, const CWasserNetzDVGW_13& quelle)
    : CWasserSatellit(netz, quelle)
{
}

CWasserNetzDVGW_13::~CWasserNetzDVGW_13() = default;

bool CWasserNetzDVGW_13::hat_bestand(const CQString& schadensort) const
{
    const int spalte = static_cast<int>(gib_dvgw13_spalte(schadensort));
    switch (gib_schadensort_gruppe(schadensort)) {
    case 1:
    case 4: {
        const double wert = gib_double(spalte, true);
        // Both bounds are needed because the value is read with its "not set" marker: 12.5 counts
        // as present, while 0 and 99999999 do not.
        return wert > 0.0 && wert < kNichtGesetzt;
    }
    case 2:
    case 3: {
        const std::uint32_t wert = gib_uint(spalte, true);
        return wert > 0 && wert < kKeineId;
    }
    default:
        return false;
    }
}

CWasserNetzDVGW_13So::CWasserNetzDVGW_13So(CWasserNetz* netz)
    : CWasserNetzDVGW_13(netz, e_t_wassernetzedvgw_13, e_wn13_r_id, e_wn13_g_netzid, CQString("DVGW_13"))
{
}

CWasserNetzDVGW_13So::CWasserNetzDVGW_13So(CWasserNetz* netz, const CWasserNetzDVGW_13So& quelle)
    : CWasserNetzDVGW_13(netz, quelle)
{
}

CWasserNetzDVGW_13So::~CWasserNetzDVGW_13So() = default;

CWasserNetzDVGW_13FZ::CWasserNetzDVGW_13FZ(CWasserNetz* netz)
    : CWasserNetzDVGW_13(netz, e_t_wassernetzedvgw_13fz, e_wn13fz_r_id, e_wn13fz_g_netzid, CQString("DVGW_13FZ"))
{
}

CWasserNetzDVGW_13FZ::CWasserNetzDVGW_13FZ(CWasserNetz* netz, const CWasserNetzDVGW_13FZ& quelle)
    : CWasserNetzDVGW_13(netz, quelle)
{
}

CWasserNetzDVGW_13FZ::~CWasserNetzDVGW_13FZ() = default;

CWasserDVGWBetrieb::CWasserDVGWBetrieb(unsigned int jahr, const CQString& evunr) : fjahr(jahr), fevunr(evunr)
{
    fnetze = CWasserNetze::gib_netze_betreiber(jahr, evunr);
    // The order decides which network is the main one, as front() is used for that. Numbers within
    // a stage compare as text, so "10" comes before "9"; full ties keep their list order.
    std::stable_sort(fnetze.begin(), fnetze.end(), [](const CWasserNetz* a, const CWasserNetz* b) {
        const int da = a->gib_schluessel().gib_druckstufe();
        const int db = b->gib_schluessel().gib_druckstufe();
        if (da != db)
            return da < db;
        return QString::compare(a->gib_netznummer(), b->gib_netznummer(), Qt::CaseSensitive) < 0;
    });
    // With no networks the texts stay empty and the sums 0; front() below needs at least one
    // entry.
    if (fnetze.empty())
        return;
    fmelder = fnetze.front()->gib_string(e_wn_s_dvgw_melder);
    fmelder_tel = fnetze.front()->gib_string(e_wn_s_dvgw_melder_tel);
    for (const CWasserNetz* netz : fnetze) {
        fabgabe_lv += netz->gib_double(e_wn_d_abgabelv, false);
        fabgabe_wv += netz->gib_double(e_wn_d_abgabewv, false);
        fverluste += netz->gib_double(e_wn_d_verluste, false);
        // Starts from 0, so ages 30, 45 and one not given yield 45.
        if (jahr < 2013)
            fmax_alter = std::max(fmax_alter, static_cast<double>(netz->gib_uint(e_wn_i_alter, false)));
    }
}

CWasserNetz* gib_hauptnetz(const CWasserDVGWBetrieb* betrieb) { return betrieb ? betrieb->gib_hauptnetz() : nullptr; }
