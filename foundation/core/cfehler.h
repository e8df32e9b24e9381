// Error objects, the error log "fehler.txt" and the message colours.
#pragma once

#include "foundation/core/cbasis.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

enum EFehlerTyp : int {
    E_FATALER_FEHLER = 0,
    E_PROGRAMMIERFEHLER = 1,
    E_SYNTAXFEHLER = 2,
    E_EINGABEFEHLER = 3,
    E_WARNUNG = 4,
    E_INFO = 5,
    E_DEBUG = 6
};

// Interface of every error object; handlers catch CFehlerBasis& and call
// melde(true).
class CFehlerBasis {
public:
    CFehlerBasis() = default;
    CFehlerBasis(const CFehlerBasis&) = default;
    CFehlerBasis& operator=(const CFehlerBasis&) = default;
    virtual ~CFehlerBasis();

    virtual void melde(bool weitere_folgen) = 0;
};

// Records of free functions / classes outside the tree, and of short output.
KlassenId funktion_klasse();   // "Funktion oder nicht von CObjekt abgeleitete Klasse"
KlassenId kurzausgabe_klasse(); // "Dummy: fuer kurze Ausgaben"

// Directory of the error log; empty means the working directory.
std::string& fehlerlog_verzeichnis();
// Path of the error log built from fehlerlog_verzeichnis() and "fehler.txt".
std::string gib_fehlerlog_pfad();
// True when "/Allgemein/Debug Ausgabe in fehler.txt" is yes.
bool ist_fehlerprotokoll_an();
// Appends one three-line entry (time, ortszeile, text) to the error log;
// silently does nothing when the file cannot be opened.
void schreibe_fehlerlog_eintrag(const std::string& ortszeile, const std::string& text);

class CFehler : public CFehlerBasis, public CBasis {
public:
    ORV_KLASSE

    // Sets the members, then appends the entry to the error log.
    CFehler(const EFehlerTyp& typ, KlassenId klasse, const std::string& methode,
            const std::string& text);
    // No class record, empty method; the entry's second line is "<type>: ".
    CFehler(const EFehlerTyp& typ, const std::string& text);
    // Copies write no entry.
    CFehler(const CFehler& other);
    CFehler& operator=(const CFehler& other);
    ~CFehler() override;

    // Hands type, record, method and text to meldung (code 0).
    void melde(bool weitere_folgen) override;
    // New heap copy; the caller owns it.
    virtual CFehler* kopie() const;

    std::string gib_text() const { return ftext; }
    std::string gib_methode() const { return fmethode; }
    KlassenId gib_klasse() const { return fklasse; }
    int gib_typ() const { return ftyp; }

    // Translated type text; outside 0..6 "KEIN GUELTIGER FEHLERTYP".
    static std::string fehlertyp_text(const int& typ);

protected:
    std::string ftext;
    std::string fmethode;
    KlassenId fklasse = nullptr;
    int ftyp = E_FATALER_FEHLER;
};

// An error that knows the input file and line where it happened.
class CFehlerIONetz : public CFehler {
public:
    CFehlerIONetz(const CFehler& fehler, const int& zeile, const std::string& datei);
    CFehlerIONetz(const CFehlerIONetz& other);
    CFehlerIONetz& operator=(const CFehlerIONetz& other);
    ~CFehlerIONetz() override;

    void melde(bool weitere_folgen) override;
    CFehlerIONetz* kopie() const override;
    // Position and class header that melde() shows with debug output on.
    std::string gib_kopfzeile() const;

    std::string gib_datei() const { return fdatei; }
    void setze_datei(const std::string& datei) { fdatei = datei; }
    int gib_zeile() const { return fzeile; }

private:
    std::string fdatei;
    int fzeile = 0;
};

// Collects tolerated errors (syntax and input errors by default) and throws
// itself as soon as another type is added. It keeps its own copies of the
// errors, so its entries stay valid when the originals are gone.
class CFehlerListe : public CFehlerBasis, public std::vector<EFehlerTyp> {
public:
    CFehlerListe();
    CFehlerListe(const CFehlerListe& other);
    CFehlerListe& operator=(const CFehlerListe& other);
    ~CFehlerListe() override;

    // Adds a copy of *fehler at line zeile (null is ignored); throws a copy
    // of the list when the type is not tolerated.
    void fuege_hinzu(const int& zeile, const CFehler* fehler);
    void melde(bool weitere_folgen) override;

    int gib_anzahl() const { return static_cast<int>(feintraege.size()); }
    int gib_zeile(int i) const { return feintraege.at(static_cast<size_t>(i)).first; }
    const CFehler& gib_fehler(int i) const { return *feintraege.at(static_cast<size_t>(i)).second; }
    std::string gib_datei() const { return fdatei; }

private:
    std::vector<std::pair<int, std::unique_ptr<CFehler>>> feintraege;
    std::string fdatei;
};

// Message colours (error "#b20000", warning "#b36b3f" at start).
std::string gib_fehlerfarbe();
void setze_fehlerfarbe(const std::string& farbe);
std::string gib_warnfarbe();
void setze_warnfarbe(const std::string& farbe);

// Coloured spans (the text is inserted unchanged); zeile_ adds "<br>".
std::string text_fehlerfarbe(const std::string& text);
std::string text_warnfarbe(const std::string& text);
std::string text_grau(const std::string& text);
std::string text_schwarz(const std::string& text);
std::string zeile_fehlerfarbe(const std::string& text);
std::string zeile_warnfarbe(const std::string& text);
std::string zeile_grau(const std::string& text);
std::string zeile_schwarz(const std::string& text);
