// Key catalogue of the gas statistics. Every catalogue enters the class-wide
// registry when it is built and leaves it when it is destroyed; the registry
// keeps the order of construction. A catalogue reads its section of the
// catalogue file once, filtered by the capture mode, and answers the
// catalogue interface of the forms, checks and evaluations.
#pragma once

#include "sektor/csektorinfobasis.h"

#include "foundation/steuer/cqstring.h"

#include <vector>

// One entry of a catalogue.
struct CGasInfoEintrag {
    CQString gruppe;       // code of the group entry; empty on the top level
    CQString text1;        // the code ("#n" for generated group codes)
    CQString anzeigetext;  // description + "  (" + code + ")"
    CQString text2;
    CQString text3;
    CQString text4;
    CQString zusatz;       // field 2 from its fifth character on

    bool operator==(const CGasInfoEintrag& o) const;
};

class CGasInfoBasis : public CSektorInfoBasis {
public:
    ORV_KLASSE

    explicit CGasInfoBasis(const CQString& name);
    CGasInfoBasis(const CGasInfoBasis&) = delete;
    CGasInfoBasis& operator=(const CGasInfoBasis&) = delete;
    ~CGasInfoBasis() override;

    bool ist_geladen() const { return ist_gelesen(); }
    std::vector<CGasInfoEintrag> gib_eintragsliste() const;

    // Every registered catalogue: lese with the catalogue file, then
    // loese_verweise_auf; the first error ends the loop and propagates.
    static void lese_alle_kataloge();

    CQString gib_text4_zu_text1(const CQString& code) const { return gib_text4(code); }
    CQString gib_zusatz_zu_text1(const CQString& code) const { return gib_zusatz(code); }
    CQString gib_text1_zu_text2(const CQString& text2) const { return gib_schluessel_zu_text2(text2); }

    // The catalogue interface under the names of the gas sector.
    CQString gib_text3_zu_text1(const CQString& code) const { return gib_text3(code); }
    CQString gib_anzeigetext_zu_text1(const CQString& code) const { return gib_anzeigetext(code); }
    CQString gib_text2_zu_text1(const CQString& code) const { return gib_text2(code); }
    CInfoPaarListe gib_eintraege_zu_gruppe(const CQString& gruppe) const { return gib_unterliste(gruppe); }
    CInfoPaarListe gib_eintraege(bool mit_generierten) const { return gib_liste(mit_generierten); }
    CInfoPaarListe gib_eintraege2_zu_gruppe(const CQString& gruppe) const { return gib_unterliste_text2(gruppe); }
    CInfoPaarListe gib_eintraege2(bool mit_generierten) const { return gib_liste_text2(mit_generierten); }
    bool ist_text1_vorhanden(const CQString& code) const { return ist_schluessel(code, false); }

    // All catalogues in the order in which they were built.
    static std::vector<CGasInfoBasis*> gib_kataloge();
    // The first registered catalogue of that name, or null.
    static CGasInfoBasis* finde_katalog(const CQString& name);

    // The capture mode ("/Orvesta/Gas/Erfassungsmodus"): 0 "Gas Schema A",
    // 1 "Gas Schema B", 99999999 not set.
    static unsigned gib_gas_erfassungsmodus();
    static void setze_gas_erfassungsmodus(unsigned modus);
    // Scheme B may always be chosen.
    static bool ist_schema_b_erlaubt() { return true; }

    // Name of the catalogue file, "gas_statistik.inf" unless set otherwise.
    static const CQString& gib_katalogdatei();
    static void setze_katalogdatei(const CQString& datei);

protected:
    unsigned gib_erfassungsmodus() const override { return gib_gas_erfassungsmodus(); }
    CSektorInfoBasis* erzeuge_katalog(const CQString& name) const override;
};
