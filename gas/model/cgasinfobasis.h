// Key catalogue of the gas statistics. Every catalogue enters the class-wide
// registry when it is built and leaves it when it is destroyed; the registry
// keeps the order of construction. A catalogue reads its section of the
// catalogue file once, filtered by the capture mode, and answers the
// catalogue interface of the forms, checks and evaluations.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"
#include "zevav/model/cinfobasisinterface.h"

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

class CGasInfoBasis : public CObjekt, public CInfoBasisInterface {
public:
    ORV_KLASSE

    explicit CGasInfoBasis(const CQString& name);
    CGasInfoBasis(const CGasInfoBasis&) = delete;
    CGasInfoBasis& operator=(const CGasInfoBasis&) = delete;
    ~CGasInfoBasis() override;

    const CQString& gib_name() const { return fname; }
    bool ist_geladen() const { return fgeladen; }
    const std::vector<CGasInfoEintrag>& gib_eintragsliste() const { return feintraege; }
    // The catalogue as an indented tree: "code - display text" per line.
    void ausgabe(std::ostream& os) const override;

    // Reads this catalogue's section once; throws CFehler when the file
    // cannot be opened.
    void lese(const CQString& pfad);
    // Reads the section from text already in memory (same rules as lese).
    void lese_text(const QString& inhalt, const CQString& pfad = CQString());
    // Expands the include references ("+Name" in the extra value).
    void loese_verweise_auf();
    // Every registered catalogue: lese with the catalogue file, then
    // loese_verweise_auf; the first error ends the loop and propagates.
    static void lese_alle_kataloge();

    CQString gib_text4_zu_text1(const CQString& code) const;  // "<fehlende Angabe>" when none
    CQString gib_zusatz_zu_text1(const CQString& code) const;
    CQString gib_text1_zu_text2(const CQString& text2) const;

    // The catalogue interface under the names of the gas sector.
    CQString gib_text3_zu_text1(const CQString& code) const;
    CQString gib_anzeigetext_zu_text1(const CQString& code) const;
    CQString gib_text2_zu_text1(const CQString& code) const;
    CInfoPaarListe gib_eintraege_zu_gruppe(const CQString& gruppe) const;
    CInfoPaarListe gib_eintraege(bool mit_generierten) const;
    CInfoPaarListe gib_eintraege2_zu_gruppe(const CQString& gruppe) const;
    CInfoPaarListe gib_eintraege2(bool mit_generierten) const;
    bool ist_text1_vorhanden(const CQString& code) const;

    // CInfoBasisInterface
    CQString gib_htmltext(const CQString& code) const override { return gib_text3_zu_text1(code); }
    CQString gib_langtext(const CQString& code) const override { return gib_anzeigetext_zu_text1(code); }
    CQString gib_kurztext(const CQString& code) const override { return gib_text2_zu_text1(code); }
    CInfoPaarListe gib_kinder_langtext(const CQString& vater) const override
    {
        return gib_eintraege_zu_gruppe(vater);
    }
    CInfoPaarListe gib_alle_langtext(bool mit_gruppen) const override { return gib_eintraege(mit_gruppen); }
    CInfoPaarListe gib_kinder_kurztext(const CQString& vater) const override
    {
        return gib_eintraege2_zu_gruppe(vater);
    }
    CInfoPaarListe gib_alle_kurztext(bool mit_gruppen) const override { return gib_eintraege2(mit_gruppen); }
    bool existiert_code(const CQString& code, bool nur_blatt) const override;

    // All catalogues in the order in which they were built.
    static const std::vector<CGasInfoBasis*>& gib_kataloge();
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

private:
    static std::vector<CGasInfoBasis*>& registry();
    static CQString& katalogdatei();
    const CGasInfoEintrag* finde(const CQString& code) const;

    CQString fname;
    bool fgeladen = false;
    std::vector<CGasInfoEintrag> feintraege;
};
