/*
 * Stores pipe-change figures per generation and carries their totals over to the network's DVGW
 * part. A fixed table of materials ties each total column to its generation columns, and the
 * setter uses it to add up the row again after a write. The two derived classes differ only in the
 * table, id column and network-id column they pass down.
 */
#include "wasser/model/cwassernetzopt.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/wasser_bezeichner.h"

ORV_KLASSE_DEF(CWasserNetzOpt, CWasserSatellit)
ORV_KLASSE_DEF(CWasserNetzOpt1, CWasserNetzOpt)
ORV_KLASSE_DEF(CWasserNetzOpt2, CWasserNetzOpt)

namespace {

// Total base of the DVGW part, first generation column, generations.
struct SWerkstoff {
    int summenbasis;
    int quellbasis;
    int generationen;
};

// Each material covers 20 total columns, and the bases lie 20 apart, so a column belongs to one
// row at most. The generation blocks are 20 columns wide as well.
constexpr SWerkstoff kWerkstoffe[] = {
    {402, 701, 3},  // grey cast iron
    {422, 761, 3},  // ductile cast iron
    {442, 901, 4},  // steel
    {462, 821, 3},  // PE
};

}  // namespace

CWasserNetzOpt::CWasserNetzOpt(CWasserNetz* netz, int tabelle, int idspalte, int netzidspalte, const CQString& name)
    : CWasserSatellit(netz, tabelle, idspalte, netzidspalte, name)
{
}

CWasserNetzOpt::CWasserNetzOpt(CWasserNetz* netz, const CWasserNetzOpt& quelle) : CWasserSatellit(netz, quelle) {}

CWasserNetzOpt::~CWasserNetzOpt() = default;

std::vector<int> CWasserNetzOpt::gib_summenquellen(int summenspalte)
{
    for (const SWerkstoff& w : kWerkstoffe) {
        // The offset within the block is the same in every generation: 445 is steel with offset 3,
        // which gives 904, 924, 944 and 964.
        const int versatz = summenspalte - w.summenbasis;
        if (versatz < 0 || versatz >= 20)
            continue;
        std::vector<int> quellen;
        for (int k = 0; k < w.generationen; ++k)
            quellen.push_back(w.quellbasis + 20 * k + versatz);
        return quellen;
    }
    return {};
}

void CWasserNetzOpt::setze_uint(int spalte, std::uint32_t wert, int summenspalte)
{
    // The value goes in first because the sum below reads it back from this row.
    CWasserSatellit::setze_uint(spalte, wert);
    if (summenspalte == 0)
        return;
    std::uint32_t summe = 0;
    for (const int quelle : gib_summenquellen(summenspalte))
        summe += gib_uint(quelle, false);
    // Without a network or DVGW part the value stays stored and the total is dropped.
    if (fnetz && fnetz->gib_dvgw())
        fnetz->gib_dvgw()->setze_uint(summenspalte, summe);
}

CWasserNetzOpt1::CWasserNetzOpt1(CWasserNetz* netz)
    : CWasserNetzOpt(netz, e_t_wassernetzeopt1, e_wn2_r_id, e_wn2_g_netzid, CQString("Opt1"))
{
}

CWasserNetzOpt1::CWasserNetzOpt1(CWasserNetz* netz, const CWasserNetzOpt1& quelle) : CWasserNetzOpt(netz, quelle) {}

CWasserNetzOpt1::~CWasserNetzOpt1() = default;

CWasserNetzOpt2::CWasserNetzOpt2(CWasserNetz* netz)
    : CWasserNetzOpt(netz, e_t_wassernetzeopt2, e_wn3_r_id, e_wn3_g_netzid, CQString("Opt2"))
{
}

CWasserNetzOpt2::CWasserNetzOpt2(CWasserNetz* netz, const CWasserNetzOpt2& quelle) : CWasserNetzOpt(netz, quelle) {}

CWasserNetzOpt2::~CWasserNetzOpt2() = default;
