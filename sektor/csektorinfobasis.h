// Key catalogue of a sector's statistics file (gas_statistik.inf,
// abwasser_statistik.inf, ...). A catalogue reads its section of the file
// once, filtered by the sector's capture mode, resolves "+Name" references
// into another catalogue of the same sector and answers the catalogue
// interface of the forms, checks and evaluations.
//
// Each sector keeps its own registry (the catalogues in order of
// construction) and file name; the derived class gives the capture mode and
// how a catalogue named by a reference is made.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"
#include "zevav/model/cinfobasisinterface.h"

#include <iosfwd>
#include <vector>

// One entry of a catalogue.
struct InfoBasisEintrag {
    CQString oberschluessel;  // key of the parent entry; empty on the top level
    CQString schluessel;      // "#n" for automatic group keys
    CQString anzeigetext;     // text + "  (" + key + ")"; automatic keys: the text
    CQString text2;
    CQString text3;
    CQString text4;
    CQString zusatz;   // the flag column from its fifth character on
    CQString reserve;  // never read; kept when references are resolved

    bool operator==(const InfoBasisEintrag& o) const;
};

class CSektorInfoBasis;

// The catalogues of one sector and the file they are read from.
struct SSektorInfoRegister {
    explicit SSektorInfoRegister(const char* datei) : dateiname(datei) {}
    std::vector<CSektorInfoBasis*> kataloge;
    CQString dateiname;
};

// How the sectors' readings differ.
struct SSektorInfoRegeln {
    // A group line not taken in the capture mode still becomes the current
    // group (its data lines then hang below a key no entry has).
    bool gruppe_ohne_aufnahme_wird_aktuell = true;
    // ist_schluessel / existiert_code honour "leaf keys only".
    bool nur_endschluessel_beachten = false;
    // A catalogue whose name has no "_A"/"_B" variant takes every line,
    // whatever its flags.
    bool ohne_variante_alle_zeilen = false;
    // A group line after a data line starts on the top level (otherwise
    // under the parent of the first entry).
    bool gruppe_nach_zeile_oben = false;
};

class CSektorInfoBasis : public CObjekt, public CInfoBasisInterface {
public:
    ORV_KLASSE

    CSektorInfoBasis(const CSektorInfoBasis&) = delete;
    CSektorInfoBasis& operator=(const CSektorInfoBasis&) = delete;
    ~CSektorInfoBasis() override;

    CQString gib_name() const { return fname; }
    bool ist_gelesen() const { return fgelesen; }
    std::vector<InfoBasisEintrag> gib_eintraege() const { return feintraege; }
    const std::vector<InfoBasisEintrag>& eintraege() const { return feintraege; }

    // The catalogue as an indented tree: indent, key, " - ", display text per
    // line; children three blanks further in. A key that is its own
    // ancestor is written once and not descended into.
    void ausgabe(std::ostream& os) const override;

    // Reads this catalogue's section once; throws CFehler (type 0, method
    // "lese") when the file cannot be opened.
    void lese(const CQString& pfad);
    // Expands the first "+Name" reference (see the statistics file).
    void loese_verweise_auf();

    // Lookups: the first entry with the key; empty when none.
    CQString gib_text2(const CQString& schluessel) const;
    CQString gib_text3(const CQString& schluessel) const;
    CQString gib_anzeigetext(const CQString& schluessel) const;
    // "<fehlende Angabe>" (translated) when no entry has the key.
    CQString gib_text4(const CQString& schluessel) const;
    CQString gib_zusatz(const CQString& schluessel) const;
    CQString gib_schluessel_zu_text2(const CQString& text2) const;
    // (key, display text) of the children of a parent key ("" the top).
    CInfoPaarListe gib_unterliste(const CQString& oberschluessel) const;
    // (key, display text) of every entry; automatic keys only with the flag.
    CInfoPaarListe gib_liste(bool mit_automatischen) const;
    CInfoPaarListe gib_unterliste_text2(const CQString& oberschluessel) const;
    CInfoPaarListe gib_liste_text2(bool mit_automatischen) const;
    bool ist_schluessel(const CQString& schluessel, bool nur_endschluessel) const;

    // CInfoBasisInterface
    CQString gib_htmltext(const CQString& code) const override { return gib_text3(code); }
    CQString gib_langtext(const CQString& code) const override { return gib_anzeigetext(code); }
    CQString gib_kurztext(const CQString& code) const override { return gib_text2(code); }
    CInfoPaarListe gib_kinder_langtext(const CQString& vater) const override { return gib_unterliste(vater); }
    CInfoPaarListe gib_alle_langtext(bool mit_gruppen) const override { return gib_liste(mit_gruppen); }
    CInfoPaarListe gib_kinder_kurztext(const CQString& vater) const override
    {
        return gib_unterliste_text2(vater);
    }
    CInfoPaarListe gib_alle_kurztext(bool mit_gruppen) const override { return gib_liste_text2(mit_gruppen); }
    bool existiert_code(const CQString& code, bool nur_blatt) const override
    {
        return ist_schluessel(code, nur_blatt);
    }

    // Every catalogue of the register in order, also those that references
    // register during the pass: lese with the register's file, then
    // loese_verweise_auf. The first failed open ends the pass (CFehler).
    static void lese_alle(SSektorInfoRegister& register_);
    // The first catalogue of that name in the register, or null.
    static CSektorInfoBasis* finde(const SSektorInfoRegister& register_, const CQString& name);

protected:
    CSektorInfoBasis(const CQString& name, SSektorInfoRegister& register_, const SSektorInfoRegeln& regeln);

    // The capture mode in force (0 to 3).
    virtual unsigned gib_erfassungsmodus() const = 0;
    // A new catalogue of the same sector for a reference (it registers
    // itself and lives until program end).
    virtual CSektorInfoBasis* erzeuge_katalog(const CQString& name) const = 0;

    // Marks the catalogue read with an empty list (copies).
    void setze_gelesen() { fgelesen = true; }

private:
    const InfoBasisEintrag* finde_eintrag(const CQString& schluessel) const;

    SSektorInfoRegister& fregister;
    SSektorInfoRegeln fregeln;
    CQString fname;
    bool fgelesen = false;
    std::vector<InfoBasisEintrag> feintraege;
};
