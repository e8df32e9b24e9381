// Carry-over of a deviation workbook: the list of one report year read into
// interruption records, and handed to the difference-row writers.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CBNANetz;
class CBNAStoe;
class CQExcel;

// The records of one sheet in row order with the network they belong to;
// the network lives as long as the records.
class BNA_ABWEICHUNGSLISTE {
public:
    BNA_ABWEICHUNGSLISTE();
    BNA_ABWEICHUNGSLISTE(BNA_ABWEICHUNGSLISTE&&) noexcept;
    BNA_ABWEICHUNGSLISTE& operator=(BNA_ABWEICHUNGSLISTE&&) noexcept;
    ~BNA_ABWEICHUNGSLISTE();

    std::vector<CBNAStoe*> gib_saetze() const;
    bool empty() const { return fsaetze.empty(); }
    std::size_t size() const { return fsaetze.size(); }

    std::unique_ptr<CBNANetz> fnetz;
    std::vector<std::unique_ptr<CBNAStoe>> fsaetze;
};

// Sheet "<jahr>": heading row with "BNetzA- Nummer" in columns 1 to 25, data
// rows below it up to the first empty number cell. Empty when the sheet or
// the heading row is missing.
// Final customers of a low-voltage row: "P/K Kunde" cut towards zero; 0 for
// a value below zero or from 99999999 on.
unsigned gib_abweichung_kunden(double ktrafo);

BNA_ABWEICHUNGSLISTE lese_abweichungsliste(int jahr, const CQString& betriebsnummer, const CQString& netznummer,
                                           CQExcel& mappe);

// One difference row: index, report year, workbook, the workbook record (null
// for an eliminated one) and its reported partner (null when there is none).
using BNA_DIFFZEILENSCHREIBER =
    std::function<void(int index, int jahr, CQExcel& mappe, CBNAStoe* aktuell, CBNAStoe* gemeldet)>;

// Sheet name of the difference rows: before 2016 "<4|5|6>_Abweichungen_<jahr>"
// by the year of the period ("?" outside it), from 2016 on "VU_<jahr>".
CQString gib_abweichungsblatt_vu(int startjahr, int jahr);

// Hands each workbook record to schreiber, with the first reported record of
// the same number ("NEU" records and those without partner get none).
// Result: (no low-voltage record passed, no other record passed).
std::pair<bool, bool> schreibe_abweichungen_vu(int startjahr, int jahr, const CQString& betriebsnummer,
                                               const CQString& netznummer, CQExcel& mappe,
                                               const std::vector<CBNAStoe*>& liste,
                                               const BNA_DIFFZEILENSCHREIBER& schreiber);
// The difference-row writer of those sheets: before 2016 the 2013 layout,
// from 2016 on the 2018 layout from row 14.
BNA_DIFFZEILENSCHREIBER gib_abweichungen_vu_schreiber(int jahr);
// The same with the writer of the report year.
std::pair<bool, bool> schreibe_abweichungen_vu(int startjahr, int jahr, const CQString& betriebsnummer,
                                               const CQString& netznummer, CQExcel& mappe,
                                               const std::vector<CBNAStoe*>& liste);
// The same against given reported records.
std::pair<bool, bool> schreibe_abweichungen_vu(int startjahr, int jahr, CQExcel& mappe,
                                               const std::vector<CBNAStoe*>& liste,
                                               const std::vector<CBNAStoe*>& gemeldet,
                                               const BNA_DIFFZEILENSCHREIBER& schreiber);

// The same into the sheet blatt (else blatt with a blank appended).
std::pair<bool, bool> schreibe_abweichungen_blatt(const CQString& blatt, int jahr, CQExcel& mappe,
                                                  const std::vector<CBNAStoe*>& liste,
                                                  const std::vector<CBNAStoe*>& gemeldet,
                                                  const BNA_DIFFZEILENSCHREIBER& schreiber);

// Opens the deviation workbook datei; only ".xlsx" files are read, an ".xls"
// file is refused. False with the reason in fehler (also logged as error).
bool oeffne_abweichungsmappe(CQExcel& mappe, const CQString& datei, CQString& fehler);

// Sheet name of the 2013 deviation sheet: "<E|F|G>. Abweichung <jahr>" by the
// year of the period ("?" outside it).
CQString gib_abweichungsblatt_2013(int startjahr, int jahr);

// The sheet of exactly that name, else the name with a blank appended.
CQString gib_bna_blatt_mit_blank(CQExcel& mappe, const CQString& name);

// g_letzte_vergebene_nummer: the highest number of the reported records
// (1 to 99999998), else 0.
void merke_hoechste_bna_nummer(const std::vector<CBNAStoe*>& gemeldet);

// Shows a failure of the 2013 writer; absent: a critical message box over
// the main window.
using BNA_FEHLERANZEIGE = std::function<void(const QString& text)>;
void setze_abweichung_fehleranzeige(BNA_FEHLERANZEIGE anzeige);
// True while a service is registered.
bool ist_abweichung_fehleranzeige_gesetzt();

// Writes the list into the 2013 deviation sheet from row 7 (rows past 105
// are inserted), each record beside its reported partner of the same
// number: changed, eliminated or new ("NEU") rows; a record without partner
// leaves its row empty. Result: (no low-voltage row written, no other row
// written).
std::pair<bool, bool> schreibe_abweichungsliste(int startjahr, int jahr, const CQString& betriebsnummer,
                                                const CQString& netznummer, CQExcel& mappe,
                                                const std::vector<CBNAStoe*>& liste);
// The same against given reported records.
std::pair<bool, bool> schreibe_abweichungsliste(int startjahr, int jahr, CQExcel& mappe,
                                                const std::vector<CBNAStoe*>& liste,
                                                const std::vector<CBNAStoe*>& gemeldet);
