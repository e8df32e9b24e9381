// Cells of the net and odorisation evaluations: one value per output
// column of a record, and the merge of a record's cells into a row.
#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include "gas/evaluations/cgasauswertungen.h"

#include <unordered_map>
#include <vector>

class CDBTabelle;
class CGasNetz;
class COdorierung;
class CSektorDatensatz;

namespace gas_netzzellen {

// A net or odorisation value that is not set.
constexpr int nicht_gesetzt = 99999999;
// First status column of the net evaluation (5001 + check kind).
constexpr unsigned netz_statusspalten_start = 5001;

// Fault counts of a net over its BNetzA- or DVGW-relevant faults: those
// without check errors, of these the ones with supply-interruption stages
// and the planned ones, and those whose last check found errors.
struct SStoerungszahlen {
    int relevant = 0;
    int mit_unterbrechung = 0;
    int geplant = 0;
    int fehlerhaft = 0;
};
SStoerungszahlen zaehle_stoerungen(const CGasNetz& netz);

// A check's message text for one cell: a trailing "\n\n" (as written, four
// characters) dropped, every other one made a line break.
QString bereinige_pruefungstext(QString text);

// The net's BNetzA (kind 0) or DVGW (kind 1) check, computed once per net
// and cell row; an unknown kind checks nothing.
class CNetzPruefungen {
public:
    explicit CNetzPruefungen(CGasNetz& netz) : fnetz(netz) {}
    // True when the check found something; text gets its messages.
    bool hat_fehler(int art);
    const QString& gib_text(int art);

private:
    void pruefe(int art);
    CGasNetz& fnetz;
    bool fgeprueft[2] = {false, false};
    bool ffehler[2] = {false, false};
    QString ftext[2];
};

// The cell of the net evaluation's column for a net; je_netz: the rows are
// formed per net number. Throws CQFehler for a capture scheme that is
// neither A nor B in column 51 per net.
QVariant netz_zelle(CGasNetz& netz, unsigned spalte, bool je_netz, CNetzPruefungen& pruefungen,
                    const SStoerungszahlen& zahlen);
// All cells of a net in output-column order.
std::vector<QVariant> netz_zellen(CGasNetz& netz, const QVector<int>& spalten, bool je_netz);

// Description of the odorisation table; null without a gas database.
const CDBTabelle* gib_odorierung_tabelle();
// The cell of the odorisation evaluation's column for a record; tabelle is
// the odorisation table's description (null: no value by data type).
QVariant odorierung_zelle(COdorierung& odorierung, unsigned spalte, unsigned statusspalten_start, bool je_netz,
                          const CDBTabelle* tabelle);
std::vector<QVariant> odorierung_zellen(COdorierung& odorierung, const QVector<int>& spalten,
                                        unsigned statusspalten_start, bool je_netz, const CDBTabelle* tabelle);

// A record's value by the column's data type in the table description:
// yes/no as "ja" / "nein" of the translation context, numbers raw, texts,
// date-times; sonst for another type or without a description.
QVariant zelle_nach_datentyp(const CSektorDatensatz& satz, unsigned spalte, const CDBTabelle* tabelle,
                             const QVariant& sonst, const char* kontext);

// Adds a record's cells to a row column by column: decimals and whole
// numbers are summed with unset values counting as 0, any other cell keeps
// the row's value.
void fuehre_zellen_zusammen(std::vector<QVariant>& zeile, const std::vector<QVariant>& neu);
// Merges the cells into the first row whose key matches k (passt_zu), or
// adds a row under k.
void fuege_in_zeilen(CGasAuswertungen::ZellenMap& zeilen, const CGasAuswertSchluessel& k,
                     const std::vector<QVariant>& zellen);

// The same merge for many records in turn. While every row key leaves the
// same parts open as k, a row matches k exactly when its compared parts
// equal k's, so the row is looked up by key; only a key with another open
// pattern searches the rows from the first.
class CZeilensammler {
public:
    explicit CZeilensammler(CGasAuswertungen::ZellenMap& zeilen);
    void fuege_hinzu(const CGasAuswertSchluessel& k, const std::vector<QVariant>& zellen);
    // Bit set of the parts of k that are open (wildcards of passt_zu).
    static unsigned gib_offene_teile(const CGasAuswertSchluessel& k);

private:
    struct SHash {
        size_t operator()(const CGasAuswertSchluessel* k) const;
    };
    struct SGleich {
        // The parts passt_zu compares.
        bool operator()(const CGasAuswertSchluessel* a, const CGasAuswertSchluessel* b) const;
    };

    CGasAuswertungen::ZellenMap& fzeilen;
    // The rows by their compared parts while the pattern is shared; the
    // keys are those of the map's rows.
    std::unordered_map<const CGasAuswertSchluessel*, CGasAuswertungen::ZellenMap::iterator, SHash, SGleich> findex;
    // Open pattern shared by all rows; -1 none yet, -2 mixed.
    long fmuster = -1;
};

// Heading of a column id: the evaluation's own from the gas column
// description, else the catalogue's below the first status column, else
// "<check name>-Status" of the check kind id - statusspalten_start.
CQString gib_spaltentitel(int auswertung, unsigned spalten_id, unsigned statusspalten_start);
CQString gib_statusspalte_titel(unsigned spalten_id, unsigned statusspalten_start);
// Format of a column id: the catalogue's, text for status columns.
int gib_spaltenformat(unsigned spalten_id, unsigned statusspalten_start);
// Tag of a column id: the catalogue's, empty for status columns.
CQString gib_spaltentag(unsigned spalten_id, unsigned statusspalten_start);

// The values of the key columns of a row: 0 the row number as text,
// 1 the operator, 2 the year, 4 the pressure stage with unit, 5 the net
// number; other kinds none.
void fuege_schluesselwerte_an(QVector<QVariant>& werte, const QVector<int>& arten, int anzahl,
                              const CGasAuswertSchluessel& k);

// Year, operator and net number of a result row as the result table shows
// them, starting from the evaluation's year and operator.
struct SZeilennetz {
    int jahr = 0;
    CQString evu;
    CQString netznr;
};
SZeilennetz lies_zeilennetz(CGasAuswertungen& auswertung, int zeile);
// The entry form of the net of that year, operator and number through the
// gas module; beep when there is none.
void zeige_netzmaske(int jahr, const CQString& evu, const CQString& netznr);


// The net of a result row: year, operator and net number as the table
// shows them; null when there is none.
CGasNetz* finde_zeilennetz(CGasAuswertungen& auswertung, int zeile);
// Opens the entry form of the row's net (year, operator, net number as
// the table shows them); only the signal when there is none.
void zeige_netzmaske(CGasAuswertungen& auswertung, int zeile);

// Row delivery over fzellen: the first / next row into value_vector.
bool liefere_erste_zeile(CGasAuswertungen& auswertung, CGasAuswertungen::ZellenMap::iterator& zeiger);
bool liefere_naechste_zeile(CGasAuswertungen& auswertung, CGasAuswertungen::ZellenMap::iterator& zeiger);
void fuelle_werte(CGasAuswertungen& auswertung, CGasAuswertungen::ZellenMap::iterator zeiger);

}  // namespace gas_netzzellen
