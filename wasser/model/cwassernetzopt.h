// The option rows of a water network: pipe changes by generation of grey
// cast iron, ductile cast iron and PE (e_t_wassernetzeopt1) and of steel
// (e_t_wassernetzeopt2). A value set with its total column keeps that total
// of the network's DVGW part equal to the sum over the generations.
#pragma once

#include "wasser/model/cwassersatellit.h"

#include <cstdint>
#include <vector>

class CWasserNetzOpt : public CWasserSatellit {
public:
    ORV_KLASSE

    ~CWasserNetzOpt() override;

    using CWasserSatellit::gib_uint;
    // Stores the value; with a total column other than 0, stores the sum of
    // that total's generation columns (unset counts 0) in the network's DVGW
    // part.
    void setze_uint(int spalte, std::uint32_t wert, int summenspalte = 0);
    // The generation columns a total (402 to 481) is the sum of; empty for
    // any other column.
    static std::vector<int> gib_summenquellen(int summenspalte);

protected:
    CWasserNetzOpt(CWasserNetz* netz, int tabelle, int idspalte, int netzidspalte, const CQString& name);
    CWasserNetzOpt(CWasserNetz* netz, const CWasserNetzOpt& quelle);
};

class CWasserNetzOpt1 : public CWasserNetzOpt {
public:
    ORV_KLASSE

    explicit CWasserNetzOpt1(CWasserNetz* netz);
    CWasserNetzOpt1(CWasserNetz* netz, const CWasserNetzOpt1& quelle);
    ~CWasserNetzOpt1() override;
};

class CWasserNetzOpt2 : public CWasserNetzOpt {
public:
    ORV_KLASSE

    explicit CWasserNetzOpt2(CWasserNetz* netz);
    CWasserNetzOpt2(CWasserNetz* netz, const CWasserNetzOpt2& quelle);
    ~CWasserNetzOpt2() override;
};
