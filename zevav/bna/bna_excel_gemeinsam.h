// Steps shared by the workbook writers of all template generations: the
// selection and the network key, the network data and structure records of
// the period, the facade and workbook, the header cells, the generation text,
// messages and the cell writes that leave unset figures empty.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/bna/cbnanetz.h"

#include <functional>
#include <memory>
#include <vector>

class CQExcel;
class CQLogBase;
class CStruktur;

// Per year of the period: stored values ("0", kind 0) or the reported ones
// (any other character, kind 1), and the ignore option of the comparison.
struct BNA_EXCEL_AUSWAHL {
    std::vector<bool> faktuell;
    std::vector<bool> fignoriere;
    bool ist_aktuell(std::size_t i) const { return i < faktuell.size() && faktuell[i]; }
    bool alle_aktuell() const;
};

// jahre source characters, then jahre option characters ("1" = on). A
// missing character counts as reported values resp. option off; further
// characters have no effect.
BNA_EXCEL_AUSWAHL lese_bna_auswahl(const CQString& auswahl, int jahre);
// Character position (0-based) of the text is "1".
bool ist_bna_option(const CQString& auswahl, int position);

// "<operator number>-<network number>[-...]": the part before the first "-"
// and the one after it; without "-" the whole key and an empty number.
void teile_bna_netzschluessel(const CQString& schluessel, CQString& betriebsnummer, CQString& netznummer);

// One network data object per year from startjahr on, kind by the selection.
std::vector<std::unique_ptr<CBNANetz>> erzeuge_bna_netze(int startjahr, const BNA_EXCEL_AUSWAHL& auswahl,
                                                        const CQString& betriebsnummer, const CQString& netznummer);

// The first loaded structure record of the year with the BNetzA operator
// number and the network number (empty: any); null when there is none.
CStruktur* gib_bna_struktur(const CQString& betriebsnummer, const CQString& netznummer, int jahr);
std::vector<CStruktur*> gib_bna_strukturen(int startjahr, int jahre, const CQString& betriebsnummer,
                                           const CQString& netznummer);

// "Generiert mit <version> um <short date> <hh:mm:ss>".
CQString gib_bna_generierungstext();

// "Die Excelvorlage passt nicht zum betrachteten Zeitraum!\n..." with the
// template's start year and the period.
CQString gib_bna_zeitraummeldung(int vorlage_startjahr, int von, int bis);

// An error of a run: with methode to the log protokoll under that name (and
// the log category), else to the log category only.
void protokolliere_bna_fehler(const CQString& text, const char* methode = nullptr, CQLogBase* protokoll = nullptr);

// The facade of a run (no error boxes, invisible). Null after a connection
// failure, with "Fehler beim Verbinden mit Excel: " and the back end's text
// in meldung (logged as errors, see protokolliere_bna_fehler).
CQExcel* erzeuge_bna_excel(CQString& meldung, const char* methode = nullptr, CQLogBase* protokoll = nullptr);
// Template, workbook saved as ausgabe with the required sheet. On failure
// (also without a template, as the back end would start an empty workbook)
// "Konnte Datei '%1' nicht erzeugen." (or the back end's text when the
// release fails too) in meldung; the facade is destroyed then (excel null).
bool erzeuge_bna_mappe(CQExcel*& excel, const CQString& vorlage, const CQString& ausgabe, const CQString& blatt,
                       CQString& meldung);

// Facade and workbook with the sheet blatt selected; null on failure, with
// the message in meldung (a missing sheet logged, see
// protokolliere_bna_fehler, the workbook then saved and released).
CQExcel* beginne_bna_mappe(const CQString& vorlage, const CQString& ausgabe, const CQString& blatt,
                           CQString& meldung, const char* methode = nullptr, CQLogBase* protokoll = nullptr);
// Progress line, the sheet's layout when the sheet blatt is selected (else
// the missing sheet as box and error), blatt selected again, excel_schliessen.
CQString beende_bna_mappe(CQExcel*& excel, const CQString& blatt, const std::function<void()>& layout,
                          const char* methode = nullptr, CQLogBase* protokoll = nullptr);

// Saves the workbook, shows it, releases it without closing and destroys the
// facade (excel null; nothing to do when it is null). False when saving or
// the release failed, with the back end's text in fehler (shown and logged).
bool gib_bna_mappe_frei(CQExcel*& excel, CQString& fehler);

// Header cells in column spalte, written in the order date ("dd.MM.yyyy "),
// operator name, operator number, network number. unabhaengig: every cell is
// tried; else the writes stop at the first failure. True when all succeeded.
bool schreibe_bna_kopf(CQExcel& excel, int spalte, int zeile_datum, int zeile_name, int zeile_betrieb,
                       int zeile_netz, const CQString& betriebsnummer, const CQString& netznummer,
                       bool unabhaengig = false);

// Progress line: information under name while the job's log window is set,
// else the status bar without time-out.
void melde_bna_fortschritt(const char* name, const CQString& text);
// Message boxes titled with the program name, shown through the GUI thread;
// none without a widget application.
void zeige_bna_kritisch(const CQString& text);
void zeige_bna_warnung(const CQString& text);
// "Konnte Blatt '%1' nicht finden." as critical box and error (see
// protokolliere_bna_fehler).
CQString melde_bna_blatt_fehlt(const CQString& blatt, bool mit_box, const char* methode = nullptr,
                               CQLogBase* protokoll = nullptr);

// A writer's facade: deleted when the run ends by an exception;
// excel_schliessen empties the pointer on the normal paths.
class CBNAFassadenwache {
public:
    explicit CBNAFassadenwache(CQExcel*& excel) : fexcel(excel) {}
    CBNAFassadenwache(const CBNAFassadenwache&) = delete;
    CBNAFassadenwache& operator=(const CBNAFassadenwache&) = delete;
    ~CBNAFassadenwache();

private:
    CQExcel*& fexcel;
};

// Last preformatted row of the difference sheet for one run; 0 again at
// its end, so that no value is left for the next run.
class CBNAAbweichungsvorlage {
public:
    explicit CBNAAbweichungsvorlage(int letzte_zeile);
    CBNAAbweichungsvorlage(const CBNAAbweichungsvorlage&) = delete;
    CBNAAbweichungsvorlage& operator=(const CBNAAbweichungsvorlage&) = delete;
    ~CBNAAbweichungsvorlage();
};

// Cell writes of the year figures. A network figure that holds no value
// and a number 99999999 give an empty cell; decimal numbers are rounded to
// their decimals.
bool schreibe_bna_ganzzahl(CQExcel& excel, int zeile, int spalte, int wert);
bool schreibe_bna_zahl(CQExcel& excel, int zeile, int spalte, double wert, unsigned stellen);
bool schreibe_bna_netzwert(CQExcel& excel, int zeile, int spalte, const CBNANetz& netz, CBNANetz::EWert wert,
                           unsigned stellen);
