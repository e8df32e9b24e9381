// The BNetzA comparison workbook ("Excel-Datenerhebung"): the writers of the
// regulator's template generations, the comparison of reported and stored
// interruptions per report year, and the difference rows of the templates.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <utility>

class CBNAStoe;
class CQExcel;
class CQLogBase;

// ---------------------------------------------------------------------------
// Shared state of one workbook job (one job at a time).

// Last row of the difference sheet that the template already formats; rows
// below it first get a copy of the row above. 0: no copying.
extern int g_letzte_vorlagenzeile_abweichung;
// Highest interruption number given so far: set by a comparison before its
// first row (highest reported number 1..99999998, else 0); each new row of
// a difference writer takes the next one.
extern int g_letzte_vergebene_nummer;

// ---------------------------------------------------------------------------
// Difference rows. The caller has selected the target sheet; aktuell is the
// stored (or corrected) record, gemeldet the reported one; either may be
// null, not both. Write failures are logged, nothing is thrown.

// 2021 layout; zeilenversatz 6 for the 2022/2023 sheets "Anpassungen_VU_<jahr>"
// (index 1 in row 7), 5 for the 2021 sheets "<n>_Korrekturen_VU_<jahr>".
void diffausgabe_excel_2021(unsigned index, int jahr, CQExcel& mappe, const CBNAStoe* aktuell,
                            const CBNAStoe* gemeldet, int zeilenversatz = 6);
// 2018 layout; zeilenversatz 13 for "VU_<jahr>" (2016/2018 templates), 10 for
// "Änderungen_VU_<jahr>" (2020 template).
void diffausgabe_excel_2018(unsigned index, int jahr, CQExcel& mappe, const CBNAStoe* aktuell,
                            const CBNAStoe* gemeldet, int zeilenversatz = 13);
// 2013 layout of "<n>_Abweichungen_<jahr>" (report years before 2016).
void diffausgabe_excel_2013(unsigned index, CQExcel& mappe, const CBNAStoe* aktuell, const CBNAStoe* gemeldet);

// ---------------------------------------------------------------------------
// Comparison of one report year: reported (report files) against stored
// (database) interruptions, NS and MS only; the differences go as rows into
// the difference sheet. Result: (no low-voltage difference, no difference
// at the other levels); (true, true) when the report files hold no data.

std::pair<bool, bool> vergleiche_bna_excel_2023(int jahr, const CQString& betriebsnummer,
                                                const CQString& netznummer, CQExcel& mappe,
                                                const CQString& blatt, bool ignoriere);
// Earlier generations. 2013: sheet "<E|F|G>. Abweichung <jahr>" with its own
// rows; alle lists every matched pair.
std::pair<bool, bool> vergleiche_bna_excel_2013(int startjahr, int jahr, const CQString& betriebsnummer,
                                                const CQString& netznummer, CQExcel& mappe, bool& ignoriere,
                                                bool alle);
// "<4|5|6>_Abweichungen_<jahr>" before 2016, "VU_<jahr>" from 2016.
std::pair<bool, bool> vergleiche_bna_excel_2016(int startjahr, int jahr, const CQString& betriebsnummer,
                                                const CQString& netznummer, CQExcel& mappe, bool& ignoriere);
// "Änderungen_VU_<jahr>".
std::pair<bool, bool> vergleiche_bna_excel_2019(int startjahr, int jahr, const CQString& betriebsnummer,
                                                const CQString& netznummer, CQExcel& mappe, bool& ignoriere);
// The sheet the caller names.
std::pair<bool, bool> vergleiche_bna_excel_2021(int jahr, const CQString& betriebsnummer,
                                                const CQString& netznummer, CQExcel& mappe, const CQString& blatt,
                                                bool& ignoriere);

// ---------------------------------------------------------------------------
// Workbook writers: template, output file, start year, network key
// "<operator number>-<network number>", selection (per year "0" = stored
// values, else the reported ones; then the per-year ignore options, or for
// 2022/2023 character 7). Result: empty on success, else the first failure.
// protokoll: the job's log window, null for the status bar.

CQString bna_excel_2023(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl);
CQString bna_excel_2022(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl);
CQString bna_excel_2013(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl);
CQString bna_excel_2016(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl);
CQString bna_excel_2018(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl);
CQString bna_excel_2019(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl);
CQString bna_excel_2021(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl);

// ---------------------------------------------------------------------------
// Frame shared by the writers.

// Saves the workbook, shows it, releases it without closing and destroys the
// facade (excel becomes null); then "Excelausgabe beendet". Returns meldung,
// or the back end's error text when the release failed (shown and logged).
CQString excel_schliessen(CQExcel*& excel, const CQString& meldung);
// On the GUI thread the status bar (99999999: no time-out), elsewhere an
// information line.
void statusBar_message(const CQString& text, int timeout_ms);
// -1 for 99999999 ("not set"), else the value.
double ersetze_nicht_gesetzt(double wert);
