// Helpers of the DVGW rule sets: catalogue membership, code lists and the
// collected entries of failed rules. The marks on the input links are those
// of plausi_feld (an absent link is skipped).
#pragma once

#include "gas/model/cgasinfobasis.h"
#include "gas/plausi/plausi_hilfen.h"
#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/plausi_b_nach_stufen.h"

#include "foundation/steuer/cqstring.h"

#include <QLatin1String>
#include <QStringList>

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

// Collects the entries of one rule set's failed rules (catalogue B unless
// told) and whether every rule passed.
class CRegelmelder {
public:
    explicit CRegelmelder(CQString& text) : ftext(text) {}

    bool bestanden = true;

    void melde(const char* code, const QStringList& werte = {}, int katalog = katalog_b)
    {
        melde_stoerungsregel(ftext, katalog, code, werte);
        bestanden = false;
    }
    void melde_wenn(bool fehler, const char* code)
    {
        if (fehler) melde(code);
    }
    // leer when the value is empty, else fremd when the catalogue lacks it.
    void pruefe_code(const CQString& wert, const CQString& katalog, const char* leer, const char* fremd)
    {
        if (wert.isEmpty())
            melde(leer);
        else if (!im_katalog(katalog, wert))
            melde(fremd);
    }

private:
    CQString& ftext;
};

} // namespace gas_plausi
