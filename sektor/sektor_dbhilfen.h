// Record operations every sector database shares beyond single statements:
// the document rows of a fault, the key of a network row, selections run
// with their failure reported, and the fault filter's time condition. Names
// come from the table description only, every value is bound.
#pragma once

#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqstring.h"
#include "sektor/csektoranweisung.h"
#include "sektor/csektorsperren.h"

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>
#include <set>

class CCDataBase;
class CDBDatenstruktur;
class CDBTabelle;
class CEnumInterface;
class CSqlAbfrage;
struct SSektorStoerungsfilterZeitraum;

// The physical name of a described column, checked as an SQL name; empty
// otherwise.
CQString gib_sektor_spaltenname(const CDBTabelle* tabelle, unsigned int spalte);

// Runs the selection forward-only; a failure is reported under klasse and
// kontext and answers false, else lies gets the query.
bool frage_sektor(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& werte, KlassenId klasse,
                  const char* kontext, const CQString& tabelle, const std::function<void(CSqlAbfrage&)>& lies);
// The rows a selection finds; -1 when it failed (reported).
int zaehle_sektor_zeilen(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& werte, KlassenId klasse,
                         const char* kontext, const CQString& tabelle);

// The columns of a sector's document table.
struct SSektorDokumentspalten {
    unsigned int stid;
    unsigned int obtyp;
    unsigned int dokument;
    unsigned int beschreibung;
};
// Inserts one row per name (owner id, kind obtyp, name, the description at
// the same place), with zuerst_loeschen after deleting the owner's rows of
// that kind; all in one transaction. Empty text on success; loeschfehler
// when the old rows could not go, speicherfehler (or the connection's text)
// when a row could not be written; logtext goes to the error log.
CQString speichere_sektor_dokumente(sektor_anweisungen::SSektorSatz& satz, const SSektorDokumentspalten& spalten,
                                    int id, int obtyp, const QStringList& namen, const QStringList& texte,
                                    bool zuerst_loeschen, const CQString& loeschfehler,
                                    const CQString& speicherfehler, const CQString& logtext);
// The names and descriptions of the owner's rows of that kind, in the
// database's order. False (fehler logged) when they could not be read.
bool lies_sektor_dokumente(sektor_anweisungen::SSektorSatz& satz, const SSektorDokumentspalten& spalten, int id,
                           int obtyp, QStringList& namen, QStringList& texte, const CQString& fehler);

// The columns of a sector's network key.
struct SSektorNetzspalten {
    unsigned int tabelle;
    unsigned int id;
    unsigned int jahr;
    unsigned int evunr;
    unsigned int netznr;
    // The stored pressure level, read only where the sector keeps one.
    unsigned int druckstufe = 99999999;
};
struct SSektorNetzschluessel {
    int jahr = 0;
    CQString evunr;
    CQString netznr;
    CQString druckstufe;
};
// The key columns of network row netzid. False when the table is empty, the
// row is missing or the statement failed (reported under klasse, with the
// message box fehler).
bool lies_sektor_netzschluessel(CCDataBase* verbindung, const CDBDatenstruktur* struktur,
                                const SSektorNetzspalten& spalten, int netzid, KlassenId klasse,
                                const CQString& fehler, SSektorNetzschluessel& schluessel);

// The fault filter's condition on the report-time column spalte: " WHERE ( "
// or " AND " (where_offen), then "(start < column)" for a window without
// end or "( column BETWEEN start AND end)", then ")"; the times bound into
// werte.
CQString gib_sektor_zeitfilter_bedingung(CCDataBase& verbindung, const CQString& spalte,
                                         const SSektorStoerungsfilterZeitraum& zeitraum, bool where_offen,
                                         CSqlFelder& werte);

// The network filter of a list, read once: off lets every id pass, on those
// of the stored list.
struct SSektorNetzfilter {
    bool aktiv = false;
    std::set<int> ids;
    bool passt(int id) const { return !aktiv || ids.count(id) > 0; }
};

// The read and fault-write rights of the networks of a fault list, each
// network asked once (many faults share one); a negative id is a fault
// without network, under the sector's right without a network.
class CSektorStoerungsrechte {
public:
    bool darf_lesen(int netzid);
    bool darf_schreiben(int netzid);

private:
    struct SRechte {
        bool lesen;
        bool schreiben;
    };
    const SRechte& gib(int netzid);
    std::map<int, SRechte> frechte;
};

// The columns' physical names joined by ",".
CQString gib_sektor_spaltenliste(const CDBTabelle* tabelle, std::initializer_list<unsigned int> spalten);
// The first column of the table, in description order, whose physical name
// is name exactly; 99999999 when none.
unsigned int gib_sektor_spalte_zum_namen(const CDBTabelle* tabelle, const CQString& name);
// A row left out for want of the read right: the text at debug level while
// debug output is on.
void logge_sektor_ohne_leserecht(const QString& text);

// Reads the description file (the given version) with the identifiers of
// the enumerator interface; the hints of the reader are shown in a box. Null
// when the file could not be read (reported). The description lives until
// program end: records keep pointing at its tables.
CDBDatenstruktur* lade_sektor_beschreibung(const CQString& datei, const CQString& version, CEnumInterface* bezeichner);

// What a save of one record row writes besides the columns of its kinds.
struct SSektorSpeicherung {
    int id = -1;
    // The lock column becomes NULL.
    bool freigeben = false;
    // Holder and time of the record (change mark).
    CQString anwender;
    CZeitVDN zeit;
    // Integer and text columns not written (the id and the columns of the
    // lock, holder and time are never written from the kinds).
    std::set<unsigned int> ausser_ganzzahl;
    std::set<unsigned int> ausser_text;
    unsigned int langtext_spalte = 99999999;
    CQString langtext;
    CQString fehler;
    CQString logtext;
};
// Writes the row of record id under the lock of benutzer (one UPDATE whose
// condition keeps it so), then the long text and danach, all in one
// transaction: all or nothing. weitere (may be empty) writes further columns
// right after holder and time; danach (may be empty) runs after the row and
// the long text (the documents of a fault), its text ending the save as
// failed. Empty text on success, else the reason.
CQString speichere_sektor_zeile(sektor_anweisungen::SSektorSatz& satz, const CDBDatenstruktur* struktur,
                                const SSektorSperre& sperre, const CDBDaten& daten, const SSektorSpeicherung& was,
                                const CQString& benutzer,
                                const std::function<void(sektor_anweisungen::CAnweisung&)>& weitere,
                                const std::function<CQString()>& danach);
