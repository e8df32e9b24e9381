// The DVGW leak tables K1 to K4 (numbers 6 to 9): per block of the chosen
// grouping variables a row of pipeline lengths by material and pressure
// class, then one row per DVGW damage cause with the damages counted in
// each column. K1 supply lines and K2 connection lines below pressure
// stage 4, K3 high-pressure lines of stage 4, K4 of stage 5.
#pragma once

#include "gas/evaluations/cgasauswertungen.h"

#include <utility>
#include <vector>

class CQStringSteuer;
class CGasSchaden;

namespace gas_dvgw {

// What tells the four tables apart.
struct STabelle {
    int nummer = 0;
    // The selectable columns in the order offered.
    std::vector<int> spalten;
    // 0 neither stage 4 nor 5, else exactly this stage.
    int druckstufe = 0;
    // Pressure stage put into the length probe; 99999999 keeps the row's.
    int probe_druckstufe = 99999999;
    // Damage rows carry the damage's column.
    bool mit_spaltenfeld = true;
    // Faults failing the DVGW check are left out and counted.
    bool mit_pruefung = false;
    bool (*passt_schaden)(const CGasSchaden&) = nullptr;
    CQStringSteuer& (*konfiguration)() = nullptr;
};

const STabelle& gib_tabelle_k1();
const STabelle& gib_tabelle_k2();
const STabelle& gib_tabelle_k3();
const STabelle& gib_tabelle_k4();

// Columns, grouping variables; no filters.
void richte_ein(CGasAuswertungen& a, const STabelle& t);
// The offered columns (none chosen), the grouping variables (id, chosen)
// in this order, no filters, no rows.
void richte_tabelle_ein(CGasAuswertungen& a, int nummer, const std::vector<int>& spalten,
                        const std::vector<std::pair<int, bool>>& variationen);
// Before the rows of a run: sums on, the row-key template without nets of
// capture scheme A, the damage-cause key column last, the columns built,
// no rows.
void bereite_tabellenlauf_vor(CGasAuswertungen& a);
// Fills the rows; the number of faults left out by the DVGW check.
int berechne(CGasAuswertungen& a, const STabelle& t);
// Adds the damage's cells to the first row that takes the key (an unset
// cell takes the cell), or adds a row.
void zaehle(CGasAuswertungen::WerteMap& zeilen, const CGasAuswertSchluessel& k, const std::vector<double>& zellen);
// Heading of a column id: the evaluation's own, else the catalogue's.
CQString gib_titel(const CGasAuswertungen& a, int spalten_id);
// Heading and format of shown column i, heading of offered column i;
// "???" and 0 outside.
CQString gib_aktive_ueberschrift(const CGasAuswertungen& a, int i);
int gib_aktives_format(const CGasAuswertungen& a, int i);
CQString gib_ergebnisueberschrift(const CGasAuswertungen& a, int i);
// "Achtung: %1 Störung(en) mit DVGW-fehlerhaft." on the GUI thread.
void zeige_fehlerwarnung(int anzahl);

}  // namespace gas_dvgw

// What the four tables share; each table only names its description.
class CGasAuswertDVGW : public CGasAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    CGasAuswertDVGW(QObject* parent, const CQString& name, const gas_dvgw::STabelle& tabelle);
    ~CGasAuswertDVGW() override;

    bool auswerten(int* modus) override;
    CQString gib_aktive_ueberschrift(int i) override;
    int gib_aktives_format(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    CQString gib_ergebnisueberschrift(int i) override;
    bool ist_summierbar(int i) override;

    const gas_dvgw::STabelle& ftabelle;
};

// K1: supply lines ("K1 DVGW Versorgungsl.").
class CGasAuswertDVGW_Vlth : public CGasAuswertDVGW {
    Q_OBJECT
public:
    ORV_KLASSE

    static const gas_dvgw::STabelle& tabelle() { return gas_dvgw::gib_tabelle_k1(); }

    explicit CGasAuswertDVGW_Vlth(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertDVGW_Vlth() override;
};

// K2: connection lines; every fault it would count gets the DVGW check.
class CGasAuswertDVGW_Alth : public CGasAuswertDVGW {
    Q_OBJECT
public:
    ORV_KLASSE

    static const gas_dvgw::STabelle& tabelle() { return gas_dvgw::gib_tabelle_k2(); }

    explicit CGasAuswertDVGW_Alth(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertDVGW_Alth() override;
};

// K3: high-pressure lines of stage 4.
class CGasAuswertDVGW_Hlth : public CGasAuswertDVGW {
    Q_OBJECT
public:
    ORV_KLASSE

    static const gas_dvgw::STabelle& tabelle() { return gas_dvgw::gib_tabelle_k3(); }

    explicit CGasAuswertDVGW_Hlth(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertDVGW_Hlth() override;
};

// K4: high-pressure lines of stage 5.
class CGasAuswertDVGW_H16lth : public CGasAuswertDVGW {
    Q_OBJECT
public:
    ORV_KLASSE

    static const gas_dvgw::STabelle& tabelle() { return gas_dvgw::gib_tabelle_k4(); }

    explicit CGasAuswertDVGW_H16lth(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertDVGW_H16lth() override;
};
