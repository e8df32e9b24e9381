// One line of a semicolon-separated text table: elements separated by ";",
// an element optionally enclosed in double quotes.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/ebool.h"

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

class CIOZeileExcel : public CObjekt {
public:
    ORV_KLASSE

    static constexpr char trennzeichen = ';';

    CIOZeileExcel();
    // Copies elements, starts and lengths; the column table starts empty.
    CIOZeileExcel(const CIOZeileExcel& other);
    CIOZeileExcel& operator=(const CIOZeileExcel& other);
    ~CIOZeileExcel() override;

    // Each element followed by "***" and a line end.
    void ausgabe(std::ostream& os) const override;

    // Splits zeile at ";" honouring quotes; with trimmen, blanks and tabs
    // around the elements are dropped. Always true.
    bool lese_zeile(const std::string& zeile, bool trimmen);
    // Cuts zeile at every ";" and puts part k into the column table entry k
    // where one exists. Always true.
    bool lese_spalten(const std::string& zeile);
    // Splits at every occurrence of trenner (no quoting, no trimming) and
    // remembers start and length of each element; returns their number.
    int zerlege(const std::string& zeile, const std::string& trenner);

    int gib_anzahl() const;
    // Element index; beyond the last: "" without pruefen, else a fatal error.
    const std::string& gib_element(unsigned index, bool pruefen) const;
    // Element index converted into wert; false (wert unchanged) when the
    // access or the conversion raised an error.
    bool gib_element(unsigned index, std::string& wert, bool pruefen) const;
    bool gib_element(unsigned index, EBool& wert, bool pruefen) const;
    bool gib_element(unsigned index, bool& wert, bool pruefen) const;
    bool gib_element(unsigned index, int& wert, bool pruefen) const;
    bool gib_element(unsigned index, double& wert, bool pruefen) const;

    // Start, length and start + length of an element made by zerlege; 0 for
    // an index without one. Positions count characters.
    unsigned gib_anfang(unsigned index) const;
    unsigned gib_laenge(unsigned index) const;
    unsigned gib_ende(unsigned index) const;

    // Stores element index, extending the line with empty elements first.
    void setze_element(unsigned index, const std::string& wert);
    void setze_element(unsigned index, const char* wert) { setze_element(index, std::string(wert)); }
    void setze_element(unsigned index, unsigned int wert);
    void setze_element(unsigned index, int wert);
    void setze_element(unsigned index, double wert);

    // Drops empty elements from the end.
    void entferne_leere_am_ende();
    // All elements joined with ";", without quoting.
    std::string gib_text() const;
    // The elements as one line, quoted where needed, with a line end.
    void schreibe(std::ostream& aus) const;

    // The column table that lese_spalten fills: column index -> text.
    std::map<int, std::string>& gib_spalten() { return fspalten; }
    const std::map<int, std::string>& gib_spalten() const { return fspalten; }

private:
    std::vector<std::string> felemente;
    std::vector<unsigned int> fanfaenge;
    std::vector<unsigned int> flaengen;
    std::map<int, std::string> fspalten;
};
