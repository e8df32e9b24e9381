// The figures of the supply-interruption page without its widgets: every
// text the page shows for a fault (times, durations, the totals of each
// stage class) and the rows it shows or hides while it reads them, all
// taken from the fault's own sums. Also the default times and numbers of
// new stages.
#pragma once

#include <QString>

#include <map>

class CStoerung;
class CVersorgungsstufen;
class CVu_base;
class CZeitVDN;

namespace vu_seite {

constexpr unsigned NG = 99999999;

// Decimal integer; 99999999 gives an empty text.
QString zahl_text(unsigned zahl);
// General format, six significant digits; 99999999 gives an empty text.
QString wert_text(double wert);
// "wert  (zusatz)"; an empty value stays empty.
QString mit_zusatz(const QString& wert, const QString& zusatz);
// Date and time, with seconds outside the standard time format; empty for
// an invalid time.
QString zeit_text(const CZeitVDN& zeit);
// h:mm (h:mm:ss outside the standard time format); 99999999 gives empty.
QString dauer_text(unsigned sekunden);
// MW from the lost current in A: 1.73205 x I x U x 0.001, U = 10.3 kV for
// voltage group 1, else 20.5 kV.
double nicht_gelieferte_leistung(double strom, int spannungsgruppe);

struct SWerte {
    // Label object name -> text.
    std::map<QString, QString> texte;
    // Label object name -> shown.
    std::map<QString, bool> sichtbar;
    // Enabled state of neuVersorgKundenButton; -1 leaves it.
    int kundentrafo_knopf = -1;
    // Lost current to show in its edit (customer version 3).
    bool mit_strom = false;
    QString strom_text;
};

// What the page shows for the fault: kundenversion of the installation,
// kundengenau the setting "/Orvesta/Kundengenaueerfassung".
SWerte berechne(const CStoerung& st, unsigned kundenversion, bool kundengenau);

// The fault's network record holds 1 under network key 8.
bool ist_netzwert8_eins(const CStoerung& st);
// A customer-transformer stage may follow: the fault uses the Austrian
// scheme or the stage is of type 0.
bool erlaubt_kundentrafo(const CVu_base& stufe);
// Begin of a new stage: its predecessor's begin (grouping by stations) or
// end, without predecessor the fault's begin.
CZeitVDN gib_vorgabezeit(const CVersorgungsstufen& stufe);
// Row number of a stage: its place from 1 in begin-then-end order, 0 when
// it is not the fault's, -1 when the fault has no stages.
int gib_stufennummer(const CStoerung& st, const CVersorgungsstufen* stufe);

}  // namespace vu_seite
