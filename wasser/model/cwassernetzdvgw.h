// The DVGW statistics parts of a water network: the values of the schemes
// before 2013 (e_t_wassernetzedvgw), the two tables of the 2013 scheme (main
// and supply lines e_t_wassernetzedvgw_13, feeder lines
// e_t_wassernetzedvgw_13fz), and the DVGW operator summary of one operator
// and report year.
#pragma once

#include "wasser/model/cwassersatellit.h"

#include "foundation/steuer/cqstring.h"

#include <vector>

class CWasserNetz;

class CWasserNetzDVGW : public CWasserSatellit {
public:
    ORV_KLASSE

    explicit CWasserNetzDVGW(CWasserNetz* netz);
    CWasserNetzDVGW(CWasserNetz* netz, const CWasserNetzDVGW& quelle);
    ~CWasserNetzDVGW() override;
};

class CWasserNetzDVGW_13 : public CWasserSatellit {
public:
    ORV_KLASSE

    ~CWasserNetzDVGW_13() override;

    // Whether the network's inventory holds the part of a damage-location
    // code of the 2013 scheme: groups 1 and 4 by the decimal value of the
    // code's column, groups 2 and 3 by the whole-number value (above 0 and
    // below 99999999); other groups false.
    bool hat_bestand(const CQString& schadensort) const;

protected:
    CWasserNetzDVGW_13(CWasserNetz* netz, int tabelle, int idspalte, int netzidspalte, const CQString& name);
    CWasserNetzDVGW_13(CWasserNetz* netz, const CWasserNetzDVGW_13& quelle);
};

// "DVGW_13": e_t_wassernetzedvgw_13.
class CWasserNetzDVGW_13So : public CWasserNetzDVGW_13 {
public:
    ORV_KLASSE

    explicit CWasserNetzDVGW_13So(CWasserNetz* netz);
    CWasserNetzDVGW_13So(CWasserNetz* netz, const CWasserNetzDVGW_13So& quelle);
    ~CWasserNetzDVGW_13So() override;
};

// "DVGW_13FZ": e_t_wassernetzedvgw_13fz.
class CWasserNetzDVGW_13FZ : public CWasserNetzDVGW_13 {
public:
    ORV_KLASSE

    explicit CWasserNetzDVGW_13FZ(CWasserNetz* netz);
    CWasserNetzDVGW_13FZ(CWasserNetz* netz, const CWasserNetzDVGW_13FZ& quelle);
    ~CWasserNetzDVGW_13FZ() override;
};

// The DVGW figures of one operator and report year over its loaded networks,
// ordered by pressure-stage code and then network number (as text). The
// first of them is the main network.
class CWasserDVGWBetrieb {
public:
    CWasserDVGWBetrieb(unsigned int jahr, const CQString& evunr);

    unsigned int gib_jahr() const { return fjahr; }
    const CQString& gib_evunr() const { return fevunr; }
    const std::vector<CWasserNetz*>& gib_netze() const { return fnetze; }
    // Null when no network was gathered.
    CWasserNetz* gib_hauptnetz() const { return fnetze.empty() ? nullptr : fnetze.front(); }
    // e_wn_s_dvgw_melder and e_wn_s_dvgw_melder_tel of the main network.
    const CQString& gib_melder() const { return fmelder; }
    const CQString& gib_melder_tel() const { return fmelder_tel; }
    // Sums over the networks; values not given count 0.
    double gib_abgabe_lv() const { return fabgabe_lv; }
    double gib_abgabe_wv() const { return fabgabe_wv; }
    double gib_verluste() const { return fverluste; }
    // The greatest e_wn_i_alter for report years before 2013, else 0.
    double gib_max_alter() const { return fmax_alter; }

private:
    unsigned int fjahr = 0;
    CQString fevunr;
    std::vector<CWasserNetz*> fnetze;
    CQString fmelder;
    CQString fmelder_tel;
    double fabgabe_lv = 0.0;
    double fabgabe_wv = 0.0;
    double fverluste = 0.0;
    double fmax_alter = 0.0;
};

// The summary's main network, or null (also for no summary).
CWasserNetz* gib_hauptnetz(const CWasserDVGWBetrieb* betrieb);
