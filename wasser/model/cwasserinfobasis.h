// Key catalogue of the water statistics ("wasser_statistik.inf"). Every
// catalogue enters the class-wide registry when it is built and leaves it
// when it is destroyed; the registry keeps the order of construction. A
// catalogue reads its section once: one whose name ends in "_A" or "_B" takes
// the entries flagged for that variant (first or second flag character), any
// other takes every entry. "+Name" references include another catalogue.
#pragma once

#include "sektor/csektorinfobasis.h"

#include "foundation/steuer/cqstring.h"

#include <iosfwd>
#include <vector>

// One entry of a catalogue.
struct CWasserInfoEintrag {
    CQString fvater;   // code of the heading; empty on the top level
    CQString fcode;    // "#n" marks a heading without code of its own
    CQString ftext;    // text + "  (" + code + ")"; "#" headings: the text
    CQString ftext2;
    CQString ftext3;
    CQString fzusatz;  // the flag field from its fifth character on

    bool operator==(const CWasserInfoEintrag& o) const;
};

class CWasserInfoBasis : public CSektorInfoBasis {
public:
    ORV_KLASSE

    explicit CWasserInfoBasis(const CQString& name);
    CWasserInfoBasis(const CWasserInfoBasis&) = delete;
    CWasserInfoBasis& operator=(const CWasserInfoBasis&) = delete;
    ~CWasserInfoBasis() override;

    bool ist_geladen() const { return ist_gelesen(); }
    std::vector<CWasserInfoEintrag> gib_eintragsliste() const;

    // The tree dump; an entry that is its own ancestor is reported (warning)
    // and not descended into.
    void ausgabe(std::ostream& os) const override;

    // The flag test of this catalogue's variant ("_A" first character,
    // "_B" second character is "1"); a catalogue without variant takes all.
    bool ist_eintrag_gueltig(const CQString& flags) const;
    void ersetze_verweise() { loese_verweise_auf(); }

    // The catalogue interface under the names of the water sector.
    CQString gib_text3_zu_text1(const CQString& code) const { return gib_text3(code); }
    CQString gib_text_zu_text1(const CQString& code) const { return gib_anzeigetext(code); }
    CQString gib_text2_zu_text1(const CQString& code) const { return gib_text2(code); }
    CInfoPaarListe gib_liste_zu_vater(const CQString& vater) const { return gib_unterliste(vater); }
    CInfoPaarListe gib_liste2_zu_vater(const CQString& vater) const { return gib_unterliste_text2(vater); }
    CInfoPaarListe gib_liste2(bool mit_kopfzeilen) const { return gib_liste_text2(mit_kopfzeilen); }
    using CSektorInfoBasis::gib_liste;
    bool ist_vorhanden(const CQString& code) const { return ist_schluessel(code, false); }

    // Every registered catalogue in order (also those references register on
    // the way): lese from the catalogue file, then ersetze_verweise; the
    // first file that cannot be opened ends it (CFehler).
    static void lese_alle_gruppen();

    // All catalogues in the order in which they were built.
    static std::vector<CWasserInfoBasis*> gib_kataloge();
    // The first registered catalogue of that name, or null.
    static CWasserInfoBasis* finde_katalog(const CQString& name);

    // Name of the catalogue file, "wasser_statistik.inf" unless set otherwise.
    static const CQString& gib_katalogdatei();
    static void setze_katalogdatei(const CQString& datei);

protected:
    // The variant comes from the name alone.
    unsigned gib_erfassungsmodus() const override { return 0; }
    CSektorInfoBasis* erzeuge_katalog(const CQString& name) const override;
};
