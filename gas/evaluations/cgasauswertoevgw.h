// The Austrian association damage tables (numbers 19 to 22): per row key
// of the chosen grouping variables a stock row (house-connection counts or
// supply-line lengths of the nets by material), then one row per damage
// cause category with the damages counted by material. HAL1/HAL2 house
// connections up to / above 6 bar, MOP1/MOP2 supply lines likewise.
#pragma once

#include "gas/evaluations/cgasauswertungen.h"

#include <vector>

class CQStringSteuer;

namespace gas_oevgw {

// What tells the four tables apart.
struct STabelle {
    int nummer = 0;
    // The selectable columns in the order offered.
    std::vector<int> spalten;
    // Pressure code of the damages counted.
    const char* druck = "";
    // Row value of the stock row: 98 counts, 99 lengths.
    int bestandszeile = 98;
    CQStringSteuer& (*konfiguration)() = nullptr;
};

const STabelle& gib_tabelle_hal1();
const STabelle& gib_tabelle_hal2();
const STabelle& gib_tabelle_mop1();
const STabelle& gib_tabelle_mop2();

// Row value of a cause category: "1" 10, "2" 11, "3" 12; 99999999 else.
int gib_ursachenzeile(const CQString& kategorie);
// Whether the stock row adds column id as a whole number.
bool ist_ganzzahlig(const STabelle& t, int spalte);
// Columns, grouping variables; no filters.
void richte_ein(CGasAuswertungen& a, const STabelle& t);
// Fills the stock and damage rows.
void berechne(CGasAuswertungen& a, const STabelle& t);

}  // namespace gas_oevgw

// What the four tables share; each table only names its description.
class CGasAuswertOEVGW : public CGasAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    CGasAuswertOEVGW(QObject* parent, const CQString& name, const gas_oevgw::STabelle& tabelle);
    ~CGasAuswertOEVGW() override;

    bool auswerten(int* modus) override;
    CQString gib_aktive_ueberschrift(int i) override;
    int gib_aktives_format(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    CQString gib_ergebnisueberschrift(int i) override;
    // The tables have no column sums.
    bool ist_summierbar(int i) override;

    const gas_oevgw::STabelle& ftabelle;
};


// House-connection lines up to 6 bar ("ÖVGW Ereignisse HAL <= 6 bar").
class CGasAuswertOEVGW_HAL1 : public CGasAuswertOEVGW {
    Q_OBJECT
public:
    ORV_KLASSE

    static const gas_oevgw::STabelle& tabelle() { return gas_oevgw::gib_tabelle_hal1(); }

    explicit CGasAuswertOEVGW_HAL1(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertOEVGW_HAL1() override;
};

// House-connection lines above 6 bar.
class CGasAuswertOEVGW_HAL2 : public CGasAuswertOEVGW {
    Q_OBJECT
public:
    ORV_KLASSE

    static const gas_oevgw::STabelle& tabelle() { return gas_oevgw::gib_tabelle_hal2(); }

    explicit CGasAuswertOEVGW_HAL2(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertOEVGW_HAL2() override;
};

// Supply lines up to 6 bar.
class CGasAuswertOEVGW_MOP1 : public CGasAuswertOEVGW {
    Q_OBJECT
public:
    ORV_KLASSE

    static const gas_oevgw::STabelle& tabelle() { return gas_oevgw::gib_tabelle_mop1(); }

    explicit CGasAuswertOEVGW_MOP1(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertOEVGW_MOP1() override;
};

// Supply lines above 6 bar.
class CGasAuswertOEVGW_MOP2 : public CGasAuswertOEVGW {
    Q_OBJECT
public:
    ORV_KLASSE

    static const gas_oevgw::STabelle& tabelle() { return gas_oevgw::gib_tabelle_mop2(); }

    explicit CGasAuswertOEVGW_MOP2(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertOEVGW_MOP2() override;
};
