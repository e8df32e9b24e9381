// Helpers of the DVGW rule sets: catalogue membership, code lists and the
// marks they set on the input links of a fault's guided fields. An absent
// link is skipped.
#pragma once

#include "gas/model/cgasinfobasis.h"
#include "zevav/model/ceingabeinterface.h"

#include "foundation/steuer/cqstring.h"

#include <QLatin1String>

#include <cstdint>
#include <initializer_list>

namespace gas_plausi {

// The code is an entry of the catalogue; a catalogue that is not there
// holds nothing.
inline bool im_katalog(const CQString& katalog, const CQString& code)
{
    const CGasInfoBasis* basis = CGasInfoBasis::finde_katalog(katalog);
    return basis && basis->ist_text1_vorhanden(code);
}

// The description of the code in the catalogue; empty without entry.
inline CQString katalogtext(const CQString& katalog, const CQString& code)
{
    const CGasInfoBasis* basis = CGasInfoBasis::finde_katalog(katalog);
    return basis ? basis->gib_text2_zu_text1(code) : CQString();
}

inline bool ist_einer(const CQString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == QLatin1String(c)) return true;
    return false;
}

inline CEingabeAuswahl codes(std::initializer_list<const char*> liste)
{
    CEingabeAuswahl menge;
    for (const char* c : liste) menge.insert(CQString(c));
    return menge;
}

inline void pflicht(CEingabeInterface* e, uint32_t schluessel)
{
    if (e) e->setze_freie_eingabe(schluessel);
}
inline void keine_pflicht(CEingabeInterface* e, uint32_t schluessel)
{
    if (e) e->entferne_freie_eingabe(schluessel);
}
inline void sperre(CEingabeInterface* e, uint32_t schluessel)
{
    if (e) e->setze_sperre(schluessel);
}
inline void entsperre(CEingabeInterface* e, uint32_t schluessel)
{
    if (e) e->entferne_sperre(schluessel);
}
inline void vorgabe(CEingabeInterface* e, uint32_t schluessel, const CQString& wert)
{
    if (e) e->setze_pflichteintrag(schluessel, wert);
}
inline void keine_vorgabe(CEingabeInterface* e, uint32_t schluessel)
{
    if (e) e->entferne_pflichteintrag(schluessel);
}
inline void codeliste(CEingabeInterface* e, uint32_t schluessel, const CEingabeAuswahl& erlaubt)
{
    if (e) e->setze_auswahlbeschraenkung(schluessel, erlaubt);
}
inline void keine_codeliste(CEingabeInterface* e, uint32_t schluessel)
{
    if (e) e->entferne_auswahlbeschraenkung(schluessel);
}

// Mandatory under one key, unlocked under another.
inline void pflicht_offen(CEingabeInterface* e, uint32_t pflicht_schluessel, uint32_t sperr_schluessel)
{
    pflicht(e, pflicht_schluessel);
    entsperre(e, sperr_schluessel);
}
// Locked under one key, no longer mandatory under another.
inline void gesperrt(CEingabeInterface* e, uint32_t sperr_schluessel, uint32_t pflicht_schluessel)
{
    sperre(e, sperr_schluessel);
    keine_pflicht(e, pflicht_schluessel);
}

} // namespace gas_plausi
