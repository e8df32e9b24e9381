// One line of a delimited text file with Qt-string elements; the separator
// is one character shared by the whole process (";" at start).
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <iosfwd>
#include <vector>

class CQIOZeileExcel : public CObjekt {
public:
    ORV_KLASSE

    CQIOZeileExcel();
    CQIOZeileExcel(const CQIOZeileExcel& other);
    CQIOZeileExcel& operator=(const CQIOZeileExcel& other);
    ~CQIOZeileExcel() override;

    // Every element followed by "***" and a line end, one per line.
    void ausgabe(std::ostream& os) const override;

    // Sets the separator of every line of the process.
    static void setze_trennzeichen(const char& zeichen);
    static char gib_trennzeichen();

    // Replaces the elements by those of zeile, after white space around the
    // line (but not the separator) is removed; an empty line gives one
    // empty element, a separator at the end an empty last element. With
    // trimmen, blanks (and tabs unless the separator is a tab) around the
    // elements are dropped. A double quote at the start of an element runs
    // to the next double quote or the end of the line. Always true.
    bool lese_zeile(const CQString& zeile, const bool& trimmen);

    int gib_anzahl() const;
    // Copy of element index; a fatal CQFehler for an index outside.
    CQString gib_element(const unsigned& index) const;

    // Grows the line with empty elements up to index, then sets it.
    void setze_element(const unsigned& index, const CQString& wert);
    void setze_element(const unsigned& index, const QString& wert) { setze_element(index, CQString(wert)); }
    void setze_element(const unsigned& index, const char* wert) { setze_element(index, CQString(wert)); }
    void setze_element(const unsigned& index, const unsigned int& wert);
    void setze_element(const unsigned& index, const int& wert);
    void setze_element(const unsigned& index, const double& wert);

    // Drops empty elements from the end.
    void entferne_leere_am_ende();
    // The line (quoted where needed) as UTF-8 with a line end.
    void schreibe(std::ostream& aus) const;

private:
    std::vector<CQString> felemente;
};

// Keeps the process-wide separator at a character while it lives and gives
// the previous one back, also when an exception leaves the scope.
class CFeldtrennerWechsel {
public:
    explicit CFeldtrennerWechsel(char zeichen) : falt(CQIOZeileExcel::gib_trennzeichen())
    {
        CQIOZeileExcel::setze_trennzeichen(zeichen);
    }
    ~CFeldtrennerWechsel() { CQIOZeileExcel::setze_trennzeichen(falt); }
    CFeldtrennerWechsel(const CFeldtrennerWechsel&) = delete;
    CFeldtrennerWechsel& operator=(const CFeldtrennerWechsel&) = delete;

private:
    char falt;
};
