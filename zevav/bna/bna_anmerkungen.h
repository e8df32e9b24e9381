// Explanation rows of the yearly BNetzA template workbooks: the report sheet
// titles, one row per template layout and the §52 EnWG change notes of the
// network figures.
#pragma once

#include "foundation/steuer/cqstring.h"

class CQExcel;
class CQLogBase;

// Last row of the explanation sheet that the template already formats; rows
// below it first get a copy of the row above. 0 or less: no copying.
extern int g_letzte_vorlagenzeile_anmerkung;
// Log target of the running workbook job; null: no information lines.
extern CQLogBase* g_bna_excel_protokoll;

// One workbook job: sets both globals and clears them again at its end, so
// that no value of one job is left for the next.
class CBNAExcelLauf {
public:
    CBNAExcelLauf(CQLogBase* protokoll, int letzte_vorlagenzeile_anmerkung);
    CBNAExcelLauf(const CBNAExcelLauf&) = delete;
    CBNAExcelLauf& operator=(const CBNAExcelLauf&) = delete;
    ~CBNAExcelLauf();
};

// Title of a report sheet by its number; "Unbekannt" for any other number.
CQString gib_blattname(int nummer);

// Selects the sheet by its name, else by its name with a blank appended.
bool setze_bna_blatt(CQExcel& excel, const CQString& blatt);

// One explanation row at zeile. True when the explanation sheet was found;
// a missing sheet is logged as an error and no cell is written.
bool schreibe_anmerkung_2013(int zeile, const CQString& zelle, const CQString& spalte1, const CQString& anmerkung,
                             CQExcel& excel);
bool schreibe_anmerkung_2016(int blatt_a, int blatt_b, int zeile, const CQString& zelle, const CQString& anmerkung,
                             CQExcel& excel);
bool schreibe_anmerkung_2018(int blatt_a, int blatt_b, int zeile, const CQString& zelle, const CQString& anmerkung,
                             CQExcel& excel);
bool schreibe_anmerkung_2020(int blatt_a, int blatt_b, int zeile, const CQString& zelle, const CQString& anmerkung,
                             CQExcel& excel);
bool schreibe_anmerkung_2021(int blatt_a, int blatt_b, int zeile, const CQString& zelle, const CQString& anmerkung,
                             CQExcel& excel);
bool schreibe_anmerkung_2022(int blatt_a, int blatt_b, int zeile, const CQString& zelle, const CQString& anmerkung,
                             CQExcel& excel);
bool schreibe_anmerkung_2023(int blatt_a, int blatt_b, int zeile, const CQString& zelle, const CQString& anmerkung,
                             CQExcel& excel);

// Capacities equal within 1 % of the larger magnitude (both below 1e-100:
// equal; one of them: unequal).
bool ist_gleich_1prozent(double a, double b);
// As ist_gleich_1prozent, with 2 % when both are below 1.
bool ist_gleich_1_2prozent(double a, double b);
// |a - b| < t, strictly.
bool ist_gleich_absolut(double a, double b, double t);

// The three compared figures of one value set.
struct BNA_Netzwerte_52EnWG {
    bool geladen = false;
    int anzahl_letztverbraucher = 0;
    double leistung_ont = 0.0;
    double leistung_lvt = 0.0;
};

// Template generation of the change notes.
enum class EBNAVorlage { V2013, V2016, V2018, V2020, V2021, V2022, V2023 };

// One explanation row per figure that differs between the reported and the
// adjusted set, in the order customers, ONT, LVT; zeile advances by one per
// row. spalte1_kunden/spalte1_leistung: first-column texts of the 2013
// layout. False when a row failed.
bool schreibe_aenderungen_52enwg(EBNAVorlage vorlage, int startjahr, int jahr, int& zeile,
                                 const BNA_Netzwerte_52EnWG& gemeldet, const BNA_Netzwerte_52EnWG& angepasst,
                                 const CQString& spalte1_kunden, const CQString& spalte1_leistung, CQExcel& excel);

// The change notes of one report year: reported figures from the report
// files, adjusted from the loaded network records.
bool schreibe_aenderungen_52enwg_2013(int startjahr, int jahr, int& zeile, const CQString& betriebsnummer,
                                      const CQString& netznummer, const CQString& spalte1_kunden,
                                      const CQString& spalte1_leistung, CQExcel& excel);
bool schreibe_aenderungen_52enwg_2016(int startjahr, int jahr, int& zeile, const CQString& betriebsnummer,
                                      const CQString& netznummer, CQExcel& excel);
bool schreibe_aenderungen_52enwg_2018(int startjahr, int jahr, int& zeile, const CQString& betriebsnummer,
                                      const CQString& netznummer, CQExcel& excel);
bool schreibe_aenderungen_52enwg_2020(int startjahr, int jahr, int& zeile, const CQString& betriebsnummer,
                                      const CQString& netznummer, CQExcel& excel);
bool schreibe_aenderungen_52enwg_2021(int startjahr, int jahr, int& zeile, const CQString& betriebsnummer,
                                      const CQString& netznummer, CQExcel& excel);
bool schreibe_aenderungen_52enwg_2022(int startjahr, int jahr, int& zeile, const CQString& betriebsnummer,
                                      const CQString& netznummer, CQExcel& excel);
bool schreibe_aenderungen_52enwg_2023(int startjahr, int jahr, int& zeile, const CQString& betriebsnummer,
                                      const CQString& netznummer, CQExcel& excel);
