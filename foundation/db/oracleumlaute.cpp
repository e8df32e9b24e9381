/*
 * Replaces thirteen characters by the text that appears when their UTF-8 bytes are read as
 * Windows-1252, and holds the setting that tells whether this is wanted. The replacement does not
 * consult the setting itself; that is left to the caller.
 */
#include "foundation/db/oracleumlaute.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cvariablesteuer.h"

namespace {

// The character and the Windows-1252 reading of its UTF-8 bytes.
struct CErsatz {
    char16_t zeichen;
    const char16_t* ersatz;
};

// Example: U+00E4 has the UTF-8 bytes C3 A4, which read singly give U+00C3 U+00A4.
const CErsatz kErsatz[] = {
    {u'\u00E4', u"\u00C3\u00A4"}, {u'\u00F6', u"\u00C3\u00B6"}, {u'\u00FC', u"\u00C3\u00BC"},
    {u'\u00C4', u"\u00C3\u201E"}, {u'\u00D6', u"\u00C3\u2013"}, {u'\u00DC', u"\u00C3\u0153"},
    {u'\u00DF', u"\u00C3\u0178"}, {u'\u00B4', u"\u00C2\u00B4"}, {u'\u00A7', u"\u00C2\u00A7"},
    {u'\u00B2', u"\u00C2\u00B2"}, {u'\u00B3', u"\u00C2\u00B3"}, {u'\u00B5', u"\u00C2\u00B5"},
    {u'\u20AC', u"\u00E2\u201A\u00AC"},
};

const char16_t* ersatz_fuer(QChar c)
{
    for (const CErsatz& e : kErsatz)
        if (c.unicode() == e.zeichen)
            return e.ersatz;
    return nullptr;
}

}  // namespace

CVariableSteuer<EBool>& gib_sv_oracle_umlaute_ersetzen()
{
    // Created on first use and not deleted, so the reference stays valid until the program ends.
    static CVariableSteuer<EBool>* variable =
        new CVariableSteuer<EBool>("/Orvesta/Oracle_Umlaute_ersetzen", E_NEIN, "", "");
    return *variable;
}

bool ist_oracle_umlaute_ersetzen() { return gib_sv_oracle_umlaute_ersetzen().gib_wert() == E_JA; }

bool hat_oracle_umlaute(const CQString& text)
{
    for (QChar c : text)
        if (ersatz_fuer(c))
            return true;
    return false;
}

// Meant for one pass: U+00B4 becomes U+00C2 U+00B4, and a second pass would replace that U+00B4
// again.
CQString ersetze_oracle_umlaute(const CQString& text)
{
    QString ergebnis;
    ergebnis.reserve(text.size() + 8);
    for (QChar c : text) {
        if (const char16_t* e = ersatz_fuer(c))
            ergebnis += QString::fromUtf16(e);
        else
            ergebnis += c;
    }
    return CQString(ergebnis);
}
