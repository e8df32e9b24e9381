// Reading the regional list tables of the electricity database (earth-fault
// areas, municipalities, customer centres) on the calling thread's
// connection, for the desktop's lists and for the server, which holds no
// lists. Every value is bound; table and column names come from the
// description and must be plain SQL names.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QVariant>

#include <memory>
#include <set>
#include <vector>

class CDBDaten;

namespace regionaltabellen {

// Column kinds a reader takes: bool 1, double 4, enumerator 5, unsigned 8,
// record id 17, text 18, statistics time 21.
bool ist_lesbar(unsigned int typ);
// Stores a value read from the column by its kind, as the lists store it
// (record id and unsigned as numbers, enumerator as enumerator).
void setze_wert(CDBDaten& daten, unsigned int spalte, unsigned int typ, const QVariant& wert);

struct SAuftrag {
    // Enumerator of the table in the electricity description.
    unsigned int tabelle = 0;
    unsigned int jahr_spalte = 0;
    // Only the rows whose year is one of these (null: every row).
    const std::set<int>* jahre = nullptr;
    // Sort columns (0: the database's order).
    unsigned int sortierung1 = 0;
    unsigned int sortierung2 = 0;
    // Name of the reader in reports.
    const char* leser = "lies";
};

// The rows, each in a value store of the table laid out by the
// description (its readable columns set). False without database,
// description or table, with a name that is not a plain SQL name, or when
// the query fails (reported); zeilen is empty then.
bool lies(const SAuftrag& auftrag, std::vector<std::unique_ptr<CDBDaten>>& zeilen);

// One row of the earth-fault area table; a null number reads 0, as does
// a stored 99999999 of a floating-point column.
struct SErdschlussgebiet {
    int stid = 0;
    int jahr = 0;
    CQString nummer;
    CQString egebiet;
    CQString netz_nr;
    int anzlv = 0;
    double srlv = 0.0;
    double sron = 0.0;
    int anzstat = 0;
    double kabel = 0.0;
    double ltg = 0.0;
    double srwv = 0.0;
    double srlv_pl = 0.0;
    double srwv_pl = 0.0;
};

// The areas of these years, ordered by year and number (no year: none).
// False when names are invalid or the query fails (reported).
bool lies_erdschlussgebiete(const std::set<int>& jahre, std::vector<SErdschlussgebiet>& zeilen);

}  // namespace regionaltabellen
