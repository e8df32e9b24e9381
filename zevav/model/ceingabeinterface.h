// Input-field state: many requesters (plausibility rules, form logic, the
// record's write protection) ask one input field to be locked, restricted to
// a choice, forced to an entry or switched to free input. The interface keeps
// every request under its requester's key and shows the field one state:
// lock before choice restriction before forced entry before free input; among
// requests of one kind the smallest key wins. GUI thread only.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <cstdint>
#include <map>
#include <set>

using CEingabeSchluesselMenge = std::set<uint32_t>;
using CEingabeAuswahl = std::set<CQString>;

class CEingabeInterface {
public:
    CEingabeInterface();
    CEingabeInterface(const CEingabeInterface&) = default;
    CEingabeInterface& operator=(const CEingabeInterface&) = default;
    virtual ~CEingabeInterface();

    // The field's side, implemented by the field.
    virtual void sperre_feld(const bool& gesperrt) = 0;
    virtual void setze_eingabemodus(const bool& frei) = 0;
    virtual void uebernimm_pflichteintrag(const CQString& eintrag) = 0;
    virtual void beschraenke_auswahl(const CEingabeAuswahl& erlaubt) = 0;
    virtual void setze_schreibschutz(const bool& schreibgeschuetzt) = 0;

    // Requests; each one re-evaluates the field afterwards (aktualisiere).
    void setze_freie_eingabe(uint32_t schluessel);
    void entferne_freie_eingabe(uint32_t schluessel);
    void setze_sperre(uint32_t schluessel);
    void entferne_sperre(uint32_t schluessel);
    // Stores the entry and applies it at once, bypassing the order; the next
    // re-evaluation restores the order.
    void setze_pflichteintrag(uint32_t schluessel, const CQString& eintrag);
    void entferne_pflichteintrag(uint32_t schluessel);
    void setze_auswahlbeschraenkung(uint32_t schluessel, const CEingabeAuswahl& erlaubt);
    void entferne_auswahlbeschraenkung(uint32_t schluessel);

    static bool enthaelt(uint32_t schluessel, const CEingabeSchluesselMenge& menge);
    template <class T>
    static bool enthaelt(uint32_t schluessel, const std::map<uint32_t, T>& anfragen)
    {
        return anfragen.count(schluessel) != 0;
    }

    // Drops every request; the field is not touched.
    void leere();
    // Shows the state the requests ask for (nothing while updates are off).
    void aktualisiere();

    const CEingabeSchluesselMenge& gib_freie_eingaben() const { return ffreie_eingaben; }
    const CEingabeSchluesselMenge& gib_sperren() const { return fsperren; }
    const std::map<uint32_t, CQString>& gib_pflichteintraege() const { return fpflichteintraege; }
    const std::map<uint32_t, CEingabeAuswahl>& gib_auswahlbeschraenkungen() const
    {
        return fauswahlbeschraenkungen;
    }

private:
    CEingabeSchluesselMenge ffreie_eingaben;
    CEingabeSchluesselMenge fsperren;
    std::map<uint32_t, CQString> fpflichteintraege;
    std::map<uint32_t, CEingabeAuswahl> fauswahlbeschraenkungen;
};

// Process-wide switch of the GUI thread: while on, no field state changes.
void setze_feldaktualisierung_aus(bool aus);
bool ist_feldaktualisierung_aus();
