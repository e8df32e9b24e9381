// The stage generator without widgets: the column roles of the station
// table, the headers of the control-system columns, the station query with
// its bound values, the cells of a station row, one row carried into a
// stage, the stages of the marked rows, and the time proposal and duration
// of the dialog.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <cstdint>
#include <map>
#include <vector>

class CCDataBase;
class CStoerung;
class CVersorgungsstufen;

namespace vu_generator {

constexpr int NG = 99999999;

// Class record "C_CVU_generator" of the dialog and its reports.
KlassenId gib_generator_klasse();

// Column index of each role (-1 when absent), the column count, the headers
// of the columns without role, the value types (2 integer, 6 floating point,
// 16 date and time) and the prefix of the station cells.
struct SSpalten {
    int beginn = -1, ende = -1, rn2 = -1, rn3 = -1, rt = -1, statnam = -1, statid = -1, bst = -1, trafo = -1,
        rn4 = -1, area = -1, relevant = -1, last = -1, ltyp = -1;
    int anzahl = 0;
    std::map<int, CQString> zusatz;
    std::map<int, int> typen;
    CQString trenner;

    void leere_rollen();
    // The highest index among the columns BEGINN, ENDE, RN2, RN3, LAST, RT,
    // LTYP, STATNAM, STATID, BST and MSMSTRAFO; 0 when none is present.
    int gib_hoechste_rolle() const;
};

// Logical column name -> column expression ("COL-Def").
using SSpaltenzuordnung = std::map<CQString, CQString>;

// Gives column i its role, or a header among the extra columns; true when
// the name has a role.
bool ordne_spalte_zu(SSpalten& s, const CQString& name, int i, const SSpaltenzuordnung& zuordnung);
// The roles from the SELECT list of the statement; a list without any known
// name keeps the roles s holds.
void lese_spalten_aus_select(SSpalten& s, const CQString& statement, const SSpaltenzuordnung& zuordnung);
// The default roles of the control-system table (customer version 8 adds
// BST).
void setze_leitsystem_standard(SSpalten& s, unsigned kundenversion);
// Header of column i of the control-system table; st may be null.
CQString gib_spaltentitel(const SSpalten& s, int i, const CStoerung* st, unsigned kundenversion);

// ---- the station query ----

// The statement with every "%1" (begin), "%2" (end) and "%3" (voltage
// group) replaced by a placeholder whose value is bound, in text order.
struct SAbfrage {
    CQString sql;
    CSqlFelder werte;
};
// An invalid begin is the end less 354 days, an invalid end the begin plus
// 354 days; "%3" only when the statement has it.
SAbfrage baue_leitsystem_abfrage(const CQString& statement, const CZeitVDN& beginn, const CZeitVDN& ende,
                                 int spannungsgruppe);
// "%1" of the asset statement bound to the key.
SAbfrage baue_anlagen_abfrage(const CQString& statement, const CQString& schluessel);

// One row of the control-system list as read.
struct SLeitsystemZeile {
    CQString beginn, ende, leistung, wert3, statnam, statid, bst;
    bool trafo = false;
    int rt = NG, rn4 = NG, area = NG;
    std::vector<CQString> zusatz;
};
// Runs the statement and reads its rows by the roles of s; false (nothing
// read, the error reported) when it does not run or db is null.
bool lese_leitsystem_vuliste(CCDataBase* db, const SAbfrage& abfrage, const SSpalten& s, bool mit_sekunden,
                             std::vector<SLeitsystemZeile>& zeilen);

using SZeile = std::vector<CQString>;
// The cells of a control-system row (s.anzahl cells); st may be null.
SZeile baue_leitsystem_zellen(const SLeitsystemZeile& z, const SSpalten& s, const CStoerung* st);

// A stage of the fault already stands for the row: station texts and
// times (control-system table), else the station identifier of column 0.
bool ist_zeile_vergeben(const CStoerung& st, const SZeile& zeile, const SSpalten& s, bool leitsystem,
                        unsigned kundenversion);

// ---- rows into stages ----

struct SUebernahme {
    SSpalten spalten;
    // Cells by role (control-system table or customer view), else by
    // column number.
    bool nach_rollen = false;
    // Control-system table: the row's own begin and end.
    bool leitsystem = false;
    unsigned kundenversion = 0;
};

struct SZeilenergebnis {
    // The second stage the row gave (customer transformer part), or null.
    CVersorgungsstufen* zweite = nullptr;
    // The row was refused (customer version 2: unknown station kind).
    bool abgelehnt = false;
};

// Fills vu (a stage of st) from the row; begin and end are those of the
// dialog and, for a control-system row, become the row's own. A refused row
// changes nothing.
SZeilenergebnis uebernehme_zeile(CStoerung& st, CVersorgungsstufen& vu, const SZeile& zeile, const SUebernahme& u,
                                 CZeitVDN& beginn, CZeitVDN& ende);

struct SErzeugt {
    // One stage per row taken, in the order of the rows.
    std::vector<CVersorgungsstufen*> stufen;
    // Every stage made, the second stages too.
    int alle = 0;
    std::vector<int> abgelehnt;
    std::vector<int> vergeben;
};
// One new stage of st per marked row (each row once, in ascending order);
// rows a stage already stands for and refused rows give none.
SErzeugt erzeuge_stufen(CStoerung& st, const std::vector<SZeile>& zeilen, const std::vector<int>& markiert,
                        const SUebernahme& u, CZeitVDN beginn, CZeitVDN ende);

// ---- times ----

// Begin and end proposed for the control-system query from the fault's
// stages, the last take-over and the fault's begin; texts that are no time
// are passed over.
struct SZeitraum {
    CZeitVDN beginn;
    CZeitVDN ende;
};
SZeitraum schlage_zeiten_vor(const CStoerung& st, const CQString& letzter_beginn, const CQString& letztes_ende);
// The values the two date edits get: begin, end and the begin's lower
// bound.
struct SDatumswerte {
    CZeitVDN beginn;
    CZeitVDN ende;
    CZeitVDN untergrenze;
};
SDatumswerte gib_datumswerte(const CStoerung& st, CZeitVDN beginn, CZeitVDN ende);
// A begin less than 60 s before the fault's begin becomes the fault's
// begin.
CZeitVDN passe_beginn_an(const CZeitVDN& beginn, const CZeitVDN& stoerungsbeginn);
// Seconds from begin to end; NG when a time is invalid or the end is not
// later than the begin.
int64_t gib_dauer_sekunden(const CZeitVDN& beginn, const CZeitVDN& ende);

// Part pos (from 0) of a text of parts joined by ";"; empty beyond the last.
CQString gib_filterteil(const CQString& filter, unsigned pos);

// Decimal reading: C format, the system locale, then with "," as ".".
bool lies_dezimal(const QString& text, double& wert);
// A time text, false (and zeit unchanged) when it is none.
bool lies_zeit(const QString& text, CZeitVDN& zeit);

}  // namespace vu_generator
