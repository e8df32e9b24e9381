// Fixed-column records: CIOZeile describes a record of one or more lines,
// CIOElement one field of it (a run of columns on one record line).
// Columns count characters of the UTF-8 text.
#pragma once

#include "foundation/steuer/cobjekt.h"

#include <iosfwd>
#include <string>
#include <vector>

class CIOElement;

class CIOZeile : public CObjekt {
public:
    ORV_KLASSE

    // An empty record; with loesche_elemente it deletes its fields.
    explicit CIOZeile(bool loesche_elemente);
    // Shares the fields of other without owning them; record-marker mode off.
    CIOZeile(const CIOZeile& other);
    CIOZeile& operator=(const CIOZeile&) = delete;
    ~CIOZeile() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Called by the CIOElement constructors.
    void haenge_an(CIOElement* element);

    // Fills the fields from the record whose first line is zeile; further
    // lines are read from ein as the fields demand. zeilenzaehler counts
    // every physical line taken from ein. True only at the end-of-data
    // marker "##" (record-marker mode) or at the end of the input after a
    // field of line -1; false otherwise.
    bool lese_zeile(std::string& zeile, std::istream& ein, int& zeilenzaehler);
    bool lese_zeile(std::string& zeile, std::istream& ein);

    // Writes the fields as lines ("\n" line ends) and clears their values.
    void schreibe_zeilen(std::ostream& aus);

    // Layout picture: per record line one row, "*" for mandatory and "o"
    // for optional columns; zeile 0 all lines, else that line only; a marke
    // other than 0 replaces the first character of every non-empty row.
    std::string gib_belegungsmuster(int zeile, char marke);

    // Every field's value becomes empty.
    void loesche_werte();

    // Record-marker mode: further record lines carry their line number in
    // their first two columns, "##" ends the data.
    void setze_satzmarken(bool satzmarken) { fsatzmarken = satzmarken; }
    bool gib_satzmarken() const { return fsatzmarken; }

    const std::vector<CIOElement*>& gib_elemente() const { return felemente; }

private:
    void sortiere();

    std::vector<CIOElement*> felemente;
    bool floesche_elemente;
    bool fsatzmarken = false;
};

class CIOElement : public CObjekt {
public:
    ORV_KLASSE

    // anfang and ende counted from 1, ende inclusive; trimmen sets both
    // trimming flags. The field appends itself to satz.
    CIOElement(CIOZeile& satz, int zeile, int anfang, int ende, bool pflicht,
               bool trimmen, bool rechtsbuendig);
    CIOElement(CIOZeile& satz, int zeile, int anfang, int ende, bool pflicht,
               bool trim_links, bool trim_rechts, bool rechtsbuendig);
    ~CIOElement() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    int gib_zeile() const { return fzeile; }
    // First and last column, counted from 0.
    int gib_anfang() const { return fanfang; }
    int gib_ende() const { return fende; }
    int gib_breite() const { return fende - fanfang + 1; }
    bool ist_pflicht() const { return fpflicht; }
    bool trimme_links() const { return ftrim_links; }
    bool trimme_rechts() const { return ftrim_rechts; }
    bool ist_rechtsbuendig() const { return frechtsbuendig; }

    // A text longer than the field is cut to its width after a warning.
    void setze_string(const std::string& wert);
    // itoa in the field's width, cut to the width.
    void setze_int(int wert);
    // itoa for double in the field's width (decimals chosen, automatic form).
    void setze_double(double wert);

    // The value; with a and b both true, without trailing blanks and
    // carriage returns and passed through normiere_zeichen.
    std::string gib_string(bool a, bool b) const;
    // True for a value whose atoi is not 0, or for one of the yes words.
    bool gib_bool() const;
    // The value is empty (with trimmen: after trimming both ends).
    bool ist_leer(bool trimmen) const;

private:
    friend class CIOZeile;

    std::string fwert;
    int fzeile;
    int fanfang;
    int fende;
    bool fpflicht;
    bool ftrim_links;
    bool ftrim_rechts;
    bool frechtsbuendig;
};
