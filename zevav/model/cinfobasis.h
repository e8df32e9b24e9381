// Electricity key catalogues ("Klassen"): one CInfoBasis per catalogue,
// filled from the statistics definition file, with the registry of all
// catalogues in creation order and the process-wide values of the unit.
#pragma once

#include "zevav/model/cinfobasisinterface.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <cstddef>
#include <iosfwd>
#include <map>
#include <set>
#include <vector>

// One catalogue entry.
struct CInfoEintrag {
    CQString fvater;       // code of the parent group; empty at the top
    CQString fcode;        // key; generated group codes are "#" + number
    CQString flangtext;    // text + "  (" + code + ")"
    CQString fkurztext;
    CQString fhtmltext;
    CQString fzusatztext;
    CQString fkennung;     // classification marks; "+Name" links a sub-catalogue
    CQString fmodusflags;  // "1" at the position of every valid capture mode
};

using CInfoEintraege = std::vector<CInfoEintrag>;

class CInfoBasis : public CObjekt, public CInfoBasisInterface {
public:
    ORV_KLASSE

    // Registers the new catalogue at the end of gib_infobasis_liste().
    explicit CInfoBasis(const CQString& name);
    CInfoBasis(const CInfoBasis&) = delete;
    CInfoBasis& operator=(const CInfoBasis&) = delete;
    // Catalogues live until program end; one destroyed earlier leaves the
    // registry.
    ~CInfoBasis() override;

    // schreibe().
    void ausgabe(std::ostream& os) const override;

    CQString gib_name() const { return fname; }
    bool ist_geladen() const { return fgeladen; }
    void setze_geladen() { fgeladen = true; }
    // Filled by lese: filtered while reading, so the refinement of a later
    // loading leaves it as it is.
    bool ist_einzeln_gelesen() const { return feinzeln_gelesen; }

    CInfoEintraege gib_eintraege() const { return feintraege; }
    // Read-only view of the entries (no copy).
    const CInfoEintraege& eintraege() const { return feintraege; }
    void setze_eintraege(const CInfoEintraege& eintraege) { feintraege = eintraege; }
    void fuege_eintrag_an(const CInfoEintrag& eintrag) { feintraege.push_back(eintrag); }

    // Reduced code set (from the reduced definition file).
    std::set<CQString> gib_red_codes() const { return fred_codes; }
    void fuege_red_code_hinzu(const CQString& code) { fred_codes.insert(code); }

    // CInfoBasisInterface: linear scans, first match, exact codes.
    CQString gib_htmltext(const CQString& code) const override;
    CQString gib_langtext(const CQString& code) const override;
    CQString gib_kurztext(const CQString& code) const override;
    CInfoPaarListe gib_kinder_langtext(const CQString& vater) const override;
    CInfoPaarListe gib_alle_langtext(bool mit_gruppen) const override;
    CInfoPaarListe gib_kinder_kurztext(const CQString& vater) const override;
    CInfoPaarListe gib_alle_kurztext(bool mit_gruppen) const override;
    bool existiert_code(const CQString& code, bool nur_blatt) const override;

    // Additional text; the translated "<fehlende Angabe>" for an unknown code.
    CQString gib_zusatztext(const CQString& code) const;
    // The catalogue text (short text) of the first entry with that key;
    // empty when there is none.
    CQString gib_text_zu_schluessel(const CQString& schluessel) const { return gib_kurztext(schluessel); }
    // Classification marks; empty for an unknown code.
    CQString gib_kennung(const CQString& code) const;
    // flags has "1" at the position of the current capture mode.
    static bool ist_im_erfassungsmodus_gueltig(const CQString& flags);

    // The catalogue as an indented tree (code " - " long text, three blanks
    // per level), UTF-8.
    void schreibe(std::ostream& os) const;

    // Reads only this catalogue's section from datei (a variant suffix of
    // the name is cut off and selects the capture mode). Does nothing when
    // already loaded; CFehler when the file cannot be opened.
    void lese(const CQString& datei);

    // ---- process-wide values of the catalogue unit ----
    // Statistics definition file (default "vdn_statistik.inf") and reduced
    // definition file (default "vdn_statistik_red.inf").
    static CQString gib_statistik_datei();
    static void setze_statistik_datei(const CQString& pfad);
    static CQString gib_statistik_red_datei();
    static void setze_statistik_red_datei(const CQString& pfad);
    // Copy of "/Orvesta/CSV-Seperator" for the electricity CSV code.
    static CQString gib_csv_trennzeichen();
    static void setze_csv_trennzeichen(const CQString& zeichen);
    // Document folder of the electricity database.
    static CQString gib_dokumentenordner();
    static void setze_dokumentenordner(const CQString& ordner);
    static CQString gib_versionstext();
    static void setze_versionstext(const CQString& text);
    // Yearly monetisation factors (year -> factor); set replaces the table.
    static std::map<int, double> gib_monetarisierungsfaktoren();
    static void setze_monetarisierungsfaktoren(const std::map<int, double>& faktoren);
    // Network-charge factors (network text key -> factor); set replaces the
    // table. finde_...: false (and *faktor untouched) for an unknown key.
    static std::map<CQString, double> gib_netzentgeltfaktoren();
    static void setze_netzentgeltfaktoren(const std::map<CQString, double>& faktoren);
    static bool finde_netzentgeltfaktor(const CQString& schluessel, double* faktor);
    // The program's version number split at ".".
    static QStringList gib_versionsteile();
    static void setze_versionsteile(const QStringList& teile);

private:
    struct SEingebaut {};
    // Built-in catalogues: registered without building the built-in set.
    CInfoBasis(const CQString& name, SEingebaut);
    friend struct SEingebauteInfoBasen;

    CQString fname;
    bool fgeladen = false;
    bool feinzeln_gelesen = false;
    std::set<CQString> fred_codes;
    CInfoEintraege feintraege;
};

// Every catalogue in creation order: first the built-in ones (see
// gib_eingebaute_infobasis), then those created at run time. Never shrinks.
std::vector<CInfoBasis*>& gib_infobasis_liste();
// First registered catalogue of that name; null when there is none.
CInfoBasis* finde_infobasis(const CQString& name);
// One of the catalogues that exist from program start, by its name
// ("Fehlerort_B", "Spannungsgruppe", ...); a programming error (CFehler)
// for any other name.
CInfoBasis& gib_eingebaute_infobasis(const char* name);
// Names of the built-in catalogues in registration order.
const std::vector<const char*>& gib_eingebaute_infobasis_namen();

// ---- reading ----
// Reads the whole statistics definition file at pfad into the registered
// catalogues (creating one per unknown section) and runs the post-
// processing over the registry. CFehler when the file cannot be opened.
void lese_alle(const CQString& pfad);
// lese_alle(CInfoBasis::gib_statistik_datei()).
void lade_infobasen();

// "_DE" catalogue from its base catalogue (mode 0 for a base ending "_A",
// else 1). false (nothing changed) when the name does not end in "_DE".
bool leite_de_klasse_ab(CInfoBasis& klasse);
// Expands entries whose marks carry "+Name" into a group holding the
// entries of catalogue Name (created and read with lese when missing).
// rest: entries that links may still add, reduced by what they add; links
// that would add more leave the catalogue as it was, with an input error.
void verknuepfe_unterkataloge(CInfoBasis& klasse, std::size_t& rest);
// As above with the bound "/Orvesta/limit_katalogeintraege".
void verknuepfe_unterkataloge(CInfoBasis& klasse);
// Adds the catalogue's codes of the reduced definition file at pfad.
void lese_reduzierte_codes(CInfoBasis& klasse, const CQString& pfad);

// Refinement of one catalogue after the whole file was read (capture-mode
// variants, customer rules, built-in sub-catalogues); defined with the
// refinements.
void modifiziere_klasse(CInfoBasis& klasse);
