// HTML pages: a CHtml object is one page of a generated site; the static
// operations read the template file, write a site from a page tree and
// build small HTML fragments (tables, title bars, text lines, colours,
// entities). The message colours and spans are those of cfehler.h.
#pragma once

#include "foundation/core/cfehler.h"
#include "foundation/core/html/cbaum.h"
#include "foundation/steuer/cobjekt.h"

#include <iosfwd>
#include <string>
#include <vector>

// Red/green/blue value; the default has all three not set (99999999).
class CFarbwert {
public:
    CFarbwert() = default;
    CFarbwert(int rot_, int gruen_, int blau_) : rot(rot_), gruen(gruen_), blau(blau_) {}

    int rot = 99999999;
    int gruen = 99999999;
    int blau = 99999999;
};

class CHtml : public CObjekt {
public:
    ORV_KLASSE

    // Empty texts; erzeugen and im_menue true, mit_pruefparameter false.
    CHtml();
    // A non-empty pfad or ausgabepfad gets a trailing "/".
    CHtml(const std::string& titel, const std::string& name, const std::string& pfad,
          const std::vector<std::string>& zeilen, const std::string& javascript,
          bool im_menue, const std::string& ausgabepfad, bool erzeugen,
          bool mit_pruefparameter);
    CHtml(const std::string& titel, const std::string& titel2, const std::string& name,
          const std::string& pfad, const std::vector<std::string>& zeilen,
          const std::string& javascript, bool im_menue, const std::string& ausgabepfad,
          bool erzeugen, bool mit_pruefparameter);
    CHtml(const CHtml& other);
    CHtml& operator=(const CHtml& other);
    ~CHtml() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    std::string gib_titel() const { return titel; }
    std::string gib_name() const { return name; }
    std::string gib_pfad() const { return pfad; }

    std::string titel;       // link text, "_titel_"
    std::string titel2;      // "_titel2_"
    std::string name;        // base of the file name and of links
    std::string pfad;        // link prefix
    std::string ausgabepfad; // output directory ("" = the writer's)
    bool erzeugen = true;
    bool im_menue = true;
    bool mit_pruefparameter = false;
    std::vector<std::string> zeilen; // body pieces
    std::string javascript;

    // --- Templates and site writer ---

    // Reads the file named by "/Html/Vorlagedatei" into the 12 template
    // blocks and the page table.
    static void einlesen_vorlagedatei();
    // The stored pieces of a page with the placeholders replaced (in place).
    static std::vector<std::string>& gib_seite(const std::string& name);
    // Reads the template, then the page "Startseite".
    static std::vector<std::string>& gib_startseite();
    static void setze_platzhalter(const std::string& schluessel, const std::string& wert);
    // Stores the path in "/Html/Pfad Grafiken" (with a trailing "/").
    static void setze_grafikpfad(const std::string& pfad);
    // The value of "/Html/URL Grafiken".
    static std::string gib_grafik_url();
    // Writes every page of the tree (which has at least one node).
    static void erzeuge_seiten(CBaum<CHtml>& baum, const std::string& verzeichnis);
    // Writes the node's page, then those of its following siblings and of
    // its children. The file name is the page name's base name only.
    static void schreibe_seite(CBlatt<CHtml>* knoten, std::string verzeichnis);

    // --- Building blocks ---

    static std::string tabellenzeile(const std::vector<std::string>& zellen);
    static std::string leere_tabellenzeile(unsigned int anzahl);
    static std::vector<std::string> tabelle_zeilen(const std::vector<std::string>& titel,
                                                   const std::vector<std::string>& zeilen);
    static std::string tabelle(const std::vector<std::string>& titel,
                               const std::vector<std::string>& zeilen);
    static std::string titelzeile(const std::string& text);
    static std::string titelzeile(const std::string& text, const std::string& hintergrund,
                                  const std::string& schriftfarbe);
    static std::string eintragszeile(const std::string& bezeichnung, const std::string& wert,
                                     const std::string& einheit);
    // schriftart: 0 proportional, 1 fixed width, 2 no font face.
    static std::vector<std::string> htmltextzeilen(const std::vector<std::string>& zeilen,
                                                   int schriftart, unsigned int groesse,
                                                   const std::string& farbe);
    static std::string htmltextzeile(const std::string& text, int schriftart,
                                     unsigned int groesse, const std::string& farbe);
    // "#RRGGBB"; the int form maps values outside 0..255 to 0.
    static std::string farbe_html(unsigned char rot, unsigned char gruen, unsigned char blau);
    static std::string farbe_html(int rot, int gruen, int blau);
    static CFarbwert farbe(const std::string& farbtext);
    // Entities for & < > " , "\n" and a line feed; unless umlaute_lassen
    // also for the German umlauts and sharp s.
    static std::string wandle_in_html(const std::string& text, bool umlaute_lassen);

    // --- Message colours and spans ---

    static std::string gib_fehlerfarbe() { return ::gib_fehlerfarbe(); }
    static void setze_fehlerfarbe(const std::string& farbe) { ::setze_fehlerfarbe(farbe); }
    static std::string gib_warnfarbe() { return ::gib_warnfarbe(); }
    static void setze_warnfarbe(const std::string& farbe) { ::setze_warnfarbe(farbe); }
    static std::string text_fehlerfarbe(const std::string& t) { return ::text_fehlerfarbe(t); }
    static std::string text_warnfarbe(const std::string& t) { return ::text_warnfarbe(t); }
    static std::string text_grau(const std::string& t) { return ::text_grau(t); }
    static std::string text_schwarz(const std::string& t) { return ::text_schwarz(t); }
    static std::string zeile_fehlerfarbe(const std::string& t) { return ::zeile_fehlerfarbe(t); }
    static std::string zeile_warnfarbe(const std::string& t) { return ::zeile_warnfarbe(t); }
    static std::string zeile_grau(const std::string& t) { return ::zeile_grau(t); }
    static std::string zeile_schwarz(const std::string& t) { return ::zeile_schwarz(t); }
};
