// Description of one database table: its columns, each known to the code by
// an enumerator and to the database by a column name, with a data type, a
// display name and an optional database column type and size.
//
// Data-type codes (letter in the description file):
//   b 1 bool, d 4 double, e 5 enumerator, g 6 int (row column), i 8 int,
//   l 11 string list, r 17 int (record id), s 18 string, t 19 time,
//   u 20 date-time, v 21 statistics time, x 22 long text.
// 99999999 means "no valid type" and, for enumerators, "not found".
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <unordered_map>
#include <vector>

// Code of a type letter (case-sensitive); 99999999 for anything else,
// including texts of more than one letter.
unsigned int datentyp_aus_buchstabe(const QString& buchstabe);
// The code unchanged when it is one of the twelve codes, else 99999999.
unsigned int pruefe_datentyp(unsigned int code);

class CDBTabelle : public CObjekt {
public:
    ORV_KLASSE

    CDBTabelle();
    ~CDBTabelle() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Removes all columns and empties every list.
    void leeren();

    // Appends a column without valid type and without names.
    void neue_spalte(unsigned int enumerator, const CQString& tag);
    // The type code stored for the column (and the column appended to the
    // list of its kind); 99999999 for a missing column (logged) or a letter
    // that is no data type (the column stays without type).
    unsigned int setze_datentyp(unsigned int enumerator, const QString& buchstabe);
    // An empty name is stored as "undef.". Missing column: logged, nothing.
    void setze_gui_name(unsigned int enumerator, const CQString& name);
    // Column name always; the type when not empty; the size when the text
    // reads as a decimal integer. Missing column: logged, nothing.
    void setze_spaltendaten(unsigned int enumerator, const CQString& spaltenname,
                            const CQString& datenbanktyp, const CQString& groesse);
    // Missing column: logged, nothing.
    void setze_spaltenname(unsigned int enumerator, const CQString& name);

    // Position of the first column with the enumerator, or -1 (logged at
    // ERROR with protokoll).
    int gib_index(unsigned int enumerator, bool protokoll = true) const;

    // All column enumerators in order of definition (the tag list).
    std::vector<unsigned int> gib_enumeratoren() const;
    // 99999999 beyond the last column.
    unsigned int gib_enum_an(int position) const;
    int gib_anzahl_spalten() const { return static_cast<int>(fspalten.size()); }

    // Copies of the per-kind lists.
    std::vector<unsigned int> gib_ids_bool() const { return fids_bool; }
    std::vector<unsigned int> gib_ids_double() const { return fids_double; }
    std::vector<unsigned int> gib_ids_stringlist() const { return fids_stringlist; }
    std::vector<unsigned int> gib_ids_string() const { return fids_string; }
    std::vector<unsigned int> gib_ids_enum() const { return fids_enum; }
    // The int kinds g, i and r.
    std::vector<unsigned int> gib_ids_uint() const { return fids_int; }
    std::vector<unsigned int> gib_ids_zeit() const { return fids_zeit; }

    // 99999999 when the column is missing (not logged) or has no valid type.
    unsigned int gib_datentyp(unsigned int enumerator) const;
    // "?tag?" when the column is missing (not logged).
    CQString gib_tag(unsigned int enumerator) const;
    // "?gui?" when the column is missing (not logged) or has no GUI name.
    CQString gib_gui_name(unsigned int enumerator) const;
    // "?col index?" when the column is missing (logged), "?col dbcol?" when
    // it has no database column name.
    CQString gib_spaltenname(unsigned int enumerator) const;
    // vorgabe when the column is missing (logged) or no type was given.
    CQString gib_datenbanktyp(unsigned int enumerator, const CQString& vorgabe) const;
    // vorgabe when the column is missing (logged) or the stored size is 0.
    int gib_groesse(unsigned int enumerator, int vorgabe) const;
    // The column's name (as gib_spaltenname), type (as gib_datentyp) and
    // stored size (0 when none) in one lookup; false, nothing set and nothing
    // logged when the column is missing.
    bool gib_spaltenangaben(unsigned int enumerator, CQString& spaltenname, unsigned int& datentyp,
                            int& groesse) const;

    // First column of type r (record id) / g (row column); 99999999 if none.
    unsigned int gib_id_spalte() const;
    unsigned int gib_zeilen_spalte() const;

    // First column whose database column name equals name exactly.
    unsigned int suche_spaltenname(const QString& name) const;
    // First column whose GUI name equals name exactly.
    unsigned int suche_gui_name(const QString& name) const;

    // Position of the enumerator in the list of its kind (-1 if absent);
    // CDBDaten keeps its values at these positions.
    static int position_in(const std::vector<unsigned int>& liste, unsigned int enumerator);
    // The same for one of the table's own kind lists, looked up in its index.
    int gib_position_in(const std::vector<unsigned int>& liste, unsigned int enumerator) const
    {
        // The small enumerators of their first kind list without a call.
        if (enumerator < fart_positionen_flach.size()) {
            const int position = fart_positionen_flach[enumerator];
            if (position >= 0 && position < static_cast<int>(liste.size()) &&
                liste[static_cast<size_t>(position)] == enumerator)
                return position;
        }
        return suche_position_in(liste, enumerator);
    }

private:
    friend class CDBDaten;

    struct CSpalte {
        unsigned int fenumerator = 99999999;
        CQString ftag;
        unsigned int fdatentyp = 99999999;
        bool fhat_gui_name = false;
        CQString fgui_name;
        bool fhat_spaltenname = false;
        CQString fspaltenname;
        CQString fdatenbanktyp;
        int fgroesse = 0;
    };

    // gib_position_in beyond the small enumerators' index.
    int suche_position_in(const std::vector<unsigned int>& liste, unsigned int enumerator) const;
    const CSpalte* finde(unsigned int enumerator, bool protokoll) const;
    CSpalte* finde(unsigned int enumerator, bool protokoll);
    unsigned int erste_vom_typ(unsigned int code) const;

    std::vector<CSpalte> fspalten;
    // The first position of each enumerator in fspalten.
    std::unordered_map<unsigned int, int> fpositionen;
    std::vector<unsigned int> fids_bool;
    std::vector<unsigned int> fids_double;
    std::vector<unsigned int> fids_stringlist;
    std::vector<unsigned int> fids_string;
    std::vector<unsigned int> fids_enum;
    std::vector<unsigned int> fids_int;
    std::vector<unsigned int> fids_zeit;
    // Position of each enumerator in its kind list (the first one), so
    // that the records' typed access needs no search.
    std::unordered_map<unsigned int, int> fart_positionen;
    // The same for the small enumerators, indexed by enumerator (-1: none).
    std::vector<int> fart_positionen_flach;
};
