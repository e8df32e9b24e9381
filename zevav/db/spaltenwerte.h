// Column-value builders of the electricity persistence: each appends one
// column of an INSERT or UPDATE under construction to the statement's fields
// (CSqlFelder): ",name" to the column text and the value as a bound
// placeholder, NULL as plain SQL. The writers frame and run the statement.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <string>

class CCDataBase;
class CDBTabelle;
class CIDataBase;
class CSqlFelder;
class CStoerung;
class CZeitVDN;

namespace CImport {

// While one lives on this thread, the builders below take the database
// object, its connection and the table descriptions from it: looked up once
// for the values of one row instead of per value. The column names, types
// and sizes are still read from the description per value. Only for code
// that changes neither the database object nor its table descriptions while
// it lives; a nested one stands in for the outer one until it ends.
class CZeilenspalten {
public:
    CZeilenspalten();
    ~CZeilenspalten();
    CZeilenspalten(const CZeilenspalten&) = delete;
    CZeilenspalten& operator=(const CZeilenspalten&) = delete;

    // The innermost one of this thread; null when none lives.
    static const CZeilenspalten* gib_aktuelle();
    CIDataBase* gib_db() const { return fdb; }
    CCDataBase* gib_verbindung() const { return fverbindung; }
    // The table's description, null when it has none.
    const CDBTabelle* gib_tabelle(unsigned int tabelle) const;

private:
    struct STabelle {
        unsigned int tabelle;
        const CDBTabelle* beschreibung;
    };

    CIDataBase* fdb;
    CCDataBase* fverbindung;
    // The tables looked up so far.
    mutable STabelle ftabellen[6] = {};
    mutable int fanzahl = 0;
    CZeilenspalten* fvorher;
};

// --- By table and column id (tables edbt_stoe, edbt_fehl, edbt_vu,
// edbt_netze). text: NULL when empty, else cut to the column's width (its
// declared size, else the type's default width). schluessel: NULL when code
// is 99999999, else the key text uncut. bool3: 1, 0, else NULL. double,
// uint: NULL for 99999999, else the signed 32-bit number. uint_roh: always
// the number (signed 32 bit).
// lock: 'X' or NULL. A table without description appends nothing for text;
// the other kinds name the column "?" (the statement then fails).
void schreibe_text_tabelle(bool einfuegen, CSqlFelder& felder, unsigned int tabelle,
                           unsigned int spalte, const CQString& text);

void schreibe_stoe_text(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                        const CQString& text);
void schreibe_stoe_text(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                        const std::string& text);
void schreibe_stoe_schluessel(bool einfuegen, CSqlFelder& felder, unsigned int spalte, int code,
                              const std::string& schluessel);
void schreibe_stoe_bool(bool einfuegen, CSqlFelder& felder, unsigned int spalte, bool wert);
void schreibe_stoe_bool3(bool einfuegen, CSqlFelder& felder, unsigned int spalte, int wert);
void schreibe_stoe_double(bool einfuegen, CSqlFelder& felder, unsigned int spalte, double wert);
void schreibe_stoe_uint(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                        unsigned int wert);
void schreibe_stoe_uint_roh(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                            unsigned int wert);
void schreibe_stoe_zeit(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                        const CZeitVDN& zeit, bool millisekunden);
void schreibe_stoe_lock(bool einfuegen, CSqlFelder& felder, unsigned int spalte, bool gesetzt);

void schreibe_fehl_text(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                        const CQString& text);
void schreibe_fehl_text(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                        const std::string& text);
void schreibe_fehl_bool(bool einfuegen, CSqlFelder& felder, unsigned int spalte, bool wert);
void schreibe_fehl_double(bool einfuegen, CSqlFelder& felder, unsigned int spalte, double wert);
void schreibe_fehl_uint(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                        unsigned int wert);
void schreibe_fehl_uint_roh(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                            unsigned int wert);
void schreibe_fehl_zeit(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                        const CZeitVDN& zeit);

void schreibe_vu_text(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                      const CQString& text);
void schreibe_vu_text(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                      const std::string& text);
void schreibe_vu_bool(bool einfuegen, CSqlFelder& felder, unsigned int spalte, bool wert);
void schreibe_vu_double(bool einfuegen, CSqlFelder& felder, unsigned int spalte, double wert);
void schreibe_vu_uint(bool einfuegen, CSqlFelder& felder, unsigned int spalte, unsigned int wert);
void schreibe_vu_uint_roh(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                          unsigned int wert);
void schreibe_vu_zeit(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                      const CZeitVDN& zeit, bool millisekunden);

void schreibe_netz_text(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                        const CQString& text);
void schreibe_netz_text(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                        const std::string& text);
void schreibe_netz_schluessel(bool einfuegen, CSqlFelder& felder, unsigned int spalte, int code,
                              const std::string& schluessel);
void schreibe_netz_bool(bool einfuegen, CSqlFelder& felder, unsigned int spalte, bool wert);
void schreibe_netz_double(bool einfuegen, CSqlFelder& felder, unsigned int spalte, double wert);
void schreibe_netz_uint(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                        unsigned int wert);
void schreibe_netz_uint_roh(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                            unsigned int wert);
void schreibe_netz_zeit(bool einfuegen, CSqlFelder& felder, unsigned int spalte,
                        const CZeitVDN& zeit);
void schreibe_netz_lock(bool einfuegen, CSqlFelder& felder, unsigned int spalte, bool gesetzt);

// --- By database column name. breite <= 0: no cut.
void schreibe_spalte_text(bool einfuegen, CSqlFelder& felder, const CQString& spalte, int breite,
                          const CQString& text);
void schreibe_spalte_text(bool einfuegen, CSqlFelder& felder, const CQString& spalte, int breite,
                          const std::string& text);
void schreibe_spalte_schluessel(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                                int code, const std::string& schluessel);
void schreibe_spalte_bool(bool einfuegen, CSqlFelder& felder, const CQString& spalte, bool wert);
void schreibe_spalte_bool3(bool einfuegen, CSqlFelder& felder, const CQString& spalte, int wert);
void schreibe_spalte_double(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                            double wert);
void schreibe_spalte_uint(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                          unsigned int wert);
void schreibe_spalte_uint_roh(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                              unsigned int wert);
void schreibe_spalte_zeit(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                          const CZeitVDN& zeit, bool millisekunden);
void schreibe_spalte_lock(bool einfuegen, CSqlFelder& felder, const CQString& spalte,
                          bool gesetzt);

// Every column of the fault's message-data record (table e_t_stoerungen),
// kind by kind in the description's order: times, flags (as 1.0/0.0),
// integers except the fault id, numbers, texts with their declared width.
// Nothing without the database object, the table description or a record.
void schreibe_meldungsdaten(bool einfuegen, CSqlFelder& felder, const CStoerung& stoerung);

}  // namespace CImport
