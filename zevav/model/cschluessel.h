// The key of an electricity network and of its faults: voltage group, star
// point, operator number, network number, network type, earth wire, earth-
// fault capture and report year, plus four input fields of the entry form
// bound to the key (not owned). Networks are found by it, faults carry it.
#pragma once

#include "zevav/model/vdncodes.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

class CEingabeInterface;

namespace o2_zevav {
class MCSchluessel;
}  // namespace o2_zevav

class CSchluessel : public CObjekt {
public:
    ORV_KLASSE

    static constexpr int ANZAHL_EINGABEN = 4;

    // Every number part 99999999, texts empty, year 0, no bound fields.
    CSchluessel();
    // Copies copy the bound fields as they are.
    CSchluessel(const CSchluessel& other);
    CSchluessel& operator=(const CSchluessel& other);
    ~CSchluessel() override;

    // schreibe().
    void ausgabe(std::ostream& os) const override;
    // The year in decimal, one blank, the network number (UTF-8); nothing
    // else.
    void schreibe(std::ostream& os) const;

    // Wildcard match: a number part 99999999, an empty text or a year 0 on
    // either side matches anything. Compares voltage group, star point,
    // operator number, network number, network type, earth-fault capture and
    // year; the earth wire is not compared.
    bool passt_zu(const CSchluessel& other) const;
    // Equal in all eight parts (the bound fields do not count).
    bool operator==(const CSchluessel& other) const;
    bool operator!=(const CSchluessel& other) const { return !(*this == other); }
    // Orders by voltage group, operator number, network number and year,
    // the greater first (texts in code-unit order). Keys equal in these four
    // are equivalent, whatever the other parts hold.
    bool operator<(const CSchluessel& other) const;

    void setze_netz_nr(const CQString& nummer) { netz_nr = nummer; }

    // ---- VDN codes of the parts (vdncodes.h) ----
    std::string gib_vdn_spannungsgruppe_text() const;
    // The key is unchanged when the code throws.
    void setze_vdn_spannungsgruppe(const std::string& code);
    std::string gib_netzart_text() const;
    void setze_vdn_netzart(const std::string& code);
    // Throws for a star point outside 0..4 and 99999999.
    std::string gib_vdn_sternpunkt_text() const;
    void setze_vdn_sternpunkt(const std::string& code);
    std::string gib_vdn_erdschluss_text() const;
    std::string gib_erdschluss_code() const { return gib_vdn_erdschluss_text(); }
    void setze_vdn_erdschluss(const std::string& code);

    // ---- texts ----
    // Voltage text, one blank, star-point name (" 20 kompensiert").
    CQString gib_spannung_sternpunkt_text() const;
    // "NS", "MS", "HS" or "HoeS" by voltage group, customer version, Austria
    // and year.
    CQString gib_spannungsebene_text(bool uebersetzt) const;
    CQString gib_spannungsebene_text_uebersetzt() const { return gib_spannungsebene_text(true); }
    // Both numbers, a voltage group and a year are there.
    bool ist_vollstaendig() const;

    // ---- bound input fields ----
    // nummer 0 to 3; null for none.
    CEingabeInterface* gib_eingabe(int nummer) const;
    void setze_eingabe(int nummer, CEingabeInterface* eingabe);
    // Tells every bound field; an exception of one field ends the telling
    // and is not passed on.
    void melde_schreibschutz(bool schreibgeschuetzt) const;

    // ---- protocol message: the eight parts; the bound fields stay ----
    void schreibe_in_nachricht(o2_zevav::MCSchluessel& nachricht) const;
    void lese_aus_nachricht(const o2_zevav::MCSchluessel& nachricht);
    void fuelle_nachricht(o2_zevav::MCSchluessel& nachricht) const { schreibe_in_nachricht(nachricht); }
    void setze_aus_nachricht(const o2_zevav::MCSchluessel& nachricht) { lese_aus_nachricht(nachricht); }

    ESpannungsgruppe spgruppe = E_SPG_NICHT_GESETZT;
    ESternpunkt sternpunkt = E_STERNPUNKT_NICHT_GESETZT;
    CQString evunummer;
    CQString netz_nr;
    ENetzart netzart = E_NETZART_NICHT_GESETZT;
    EErdseil erdseil = E_ERDSEIL_NICHT_GESETZT;
    EErdschlusserfassung erdschluss = E_ERDSCHLUSS_NICHT_GESETZT;
    uint32_t jahr = 0;

private:
    std::array<CEingabeInterface*, ANZAHL_EINGABEN> feingaben{};
};

std::ostream& operator<<(std::ostream& os, const CSchluessel& schluessel);
