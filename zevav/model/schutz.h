// One protection operation of an electricity fault (a switching stage of the
// protection entry): which protection of which field of which station
// operated, with which kind, from when to when, and its flags. The values
// are a row of the protection table of the electricity database
// description; the fault owns its protection records.
#pragma once

#include "zevav/model/stoerungszeile.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QString>

#include <iosfwd>
#include <memory>

class CDBDaten;
class CStoerung;

class CSchutz : public CStoerungsZeile {
public:
    ORV_KLASSE

    // Table and column identifiers of the row.
    static constexpr unsigned TABELLE = 25;
    static constexpr unsigned SPALTE_ID = 850;
    static constexpr unsigned SPALTE_STOERUNG_ID = 851;
    static constexpr unsigned SPALTE_NUMMER = 852;
    static constexpr unsigned SPALTE_ART = 853;
    static constexpr unsigned SPALTE_STATION = 854;
    static constexpr unsigned SPALTE_FELD = 855;
    static constexpr unsigned SPALTE_BEGINN = 856;
    static constexpr unsigned SPALTE_ENDE = 857;

    // A new row with the description's defaults; the fault is not owned.
    explicit CSchutz(CStoerung* stoerung);
    // A copy of the other record's row (its ids included) for the fault.
    CSchutz(CStoerung* stoerung, const CSchutz& quelle);
    CSchutz(const CSchutz&) = delete;
    CSchutz& operator=(const CSchutz&) = delete;
    ~CSchutz() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;



    // The record's number among its fault's protection records (the sort
    // key).
    int gib_nummer() const { return gib_int(SPALTE_NUMMER); }

    // A new switching stage of its fault: the fault's database id, no id of
    // its own (-1), begin and end the given time, station and field. The
    // number is one above every number the fault's other records hold, and
    // at least their count plus one, so a number is not given twice after
    // a deletion.
    void initialisiere(const CZeitVDN& zeit, const CQString& station, const CQString& feld);
};

// The "Schutz" element below "Schutzdaten" of the current writer (a previous
// "Schutz" is closed): one child per column of the table, named by its
// database column, kind by kind (times, flags as "1"/"0", integers,
// enumerators, numbers, texts; unset values and empty texts left out); the
// kind column carries its label as attribute "text". Nothing without a
// current writer.
void schreibe_schutzdaten_xml(const CSchutz& schutz);

// Protection kinds 1 "Buchh.", 2 "Diff.", 3 "Dist.", 4 "SS-Sch.", 5 "Res.",
// 6 "UMZ", stored as the digit text. Code texts "1" to "6" give 1 to 6 and
// anything else 0; kinds 1 to 6 give "1" to "6" and anything else "0". The
// labels compare exactly; an unknown label gives 0, an unknown kind "???".
int gib_schutzart(const QString& ziffer);
QString gib_schutzart_ziffer(int art);
int gib_schutzart_aus_text(const QString& text);
QString gib_schutzart_text(int art);
