/*
 * Turns text into int, unsigned, double, float and yes/no values. The int and float paths first
 * test the characters, then the C library parses the text and the end pointer shows whether all of
 * it was used. What the float path can't take directly goes on to the double path, which is more
 * lenient about blanks. The general yes/no conversions share one word table. The "_ab" variants
 * cut off the front of the text and pass the rest on without an ok pointer, so that a bad rest
 * causes a warning.
 */
#include "foundation/core/textwert.h"

#include "foundation/core/cstring.h"
#include "foundation/core/zahl_intern.h"
#include "foundation/steuer/dezimaltrennzeichen.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

std::string gross(const std::string& text)
{
    std::string ergebnis(text);
    // The cast is needed because toupper is undefined for negative char values, which the bytes of
    // umlauts can be.
    for (char& c : ergebnis)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ergebnis;
}

bool nur_blanks(const char* text)
{
    for (; *text; ++text)
        if (*text != ' ')
            return false;
    return true;
}

bool hat_ziffer(const std::string& text)
{
    for (char c : text)
        if (c >= '0' && c <= '9')
            return true;
    return false;
}

std::string rest_ab(const std::string& text, const unsigned int& pos)
{
    // substr throws when pos lies beyond the end, so such a position gives an empty rest, which
    // the conversions then treat like empty input.
    if (pos >= text.size())
        return std::string();
    return text.substr(pos);
}

void ersetze_trennzeichen(std::string& text)
{
    const char trenner = gib_dezimal_trennzeichen();
    if (trenner == '.')
        return;
    // Only the first separator is replaced: with a comma set, "1,2" becomes "1.2", while a further
    // comma stays in the text.
    const size_t pos = text.find(trenner);
    if (pos != std::string::npos)
        text[pos] = '.';
}

// 1 yes word, 0 no word, -1 neither.
int ja_nein(const std::string& text)
{
    const std::string g = gross(text);
    if (g == "JA" || g == "TRUE" || g == "1" || g == "T")
        return 1;
    if (g == "NEIN" || g == "FALSE" || g == "0" || g == "F")
        return 0;
    return -1;
}

void melde_bool(const std::string& text, bool* ok)
{
    if (ok) {
        *ok = false;
        return;
    }
    CString meldung(uebersetze_leer("Ungueltiger Wert bei Umwandlung von string in bool: %1"));
    meldung.arg(CString(text));
    warne_funktion("string_zu_bool", meldung.als_std_string());
}

} // namespace

void pruefe_zahltext(std::string text, bool& ungueltig, bool& hat_punkt)
{
    int punkte = 0;
    int minus = 0;
    int plus = 0;
    bool gesehen = false;  // a non-blank seen
    bool dahinter = false; // a blank after a non-blank
    // Two flags find an inner blank in one pass: " 12 " only sets dahinter, but in "1 2" the 2
    // arrives after it and makes the text invalid.
    for (char c : text) {
        if (c == ' ') {
            if (gesehen)
                dahinter = true;
            continue;
        }
        if (dahinter)
            ungueltig = true;
        gesehen = true;
        if (c == '.')
            ++punkte;
        else if (c == '-')
            ++minus;
        else if (c == '+')
            ++plus;
        else if (c < '0' || c > '9')
            ungueltig = true;
    }
    // Only the number of signs is tested, not their position, so "1-2" passes here and callers
    // must still check where the parse ended.
    if (punkte > 2 || minus > 1 || plus > 1)
        ungueltig = true;
    if (punkte > 0)
        hat_punkt = true;
}

int string_zu_int(std::string text, bool* ok)
{
    if (ok)
        *ok = true;
    if (text.empty())
        return 99999999;
    bool gut = false;
    long wert = 0;
    try {
        bool ungueltig = false;
        bool hat_punkt = false;
        pruefe_zahltext(text, ungueltig, hat_punkt);
        if (!ungueltig && !hat_punkt) {
            // The whole text must be the number: a sign and digits, blanks
            // around them ("1-2" and "+-4" are no numbers).
            errno = 0;
            char* ende = nullptr;
            wert = std::strtol(text.c_str(), &ende, 10);
            // Without a conversion strtol leaves ende at the start. Blanks or a lone sign hold no
            // digit and count as a good 0, whereas "+-4" holds one and is bad.
            if (ende == text.c_str())
                gut = !hat_ziffer(text);
            else
                gut = errno != ERANGE && wert >= INT_MIN && wert <= INT_MAX && nur_blanks(ende);
        }
    } catch (...) {
        gut = false;
    }
    if (gut)
        return static_cast<int>(wert);
    if (ok) {
        *ok = false;
    } else {
        warne_funktion("string_zu_int",
                       uebersetze_leer("Fehler bei Umwandlung von String in int: ") + text);
    }
    return 0;
}

unsigned int string_zu_uint(const std::string& text, bool& ok)
{
    if (text.empty()) {
        ok = false;
        return 99999999u;
    }
    ok = true;
    try {
        // strtoll reports overflow through errno but never clears it, so a stale ERANGE would make
        // a good number look bad.
        errno = 0;
        char* ende = nullptr;
        // The wider type lets the range be tested before the cast, which would otherwise wrap
        // silently. Nothing may follow the digits, so "12 " is refused here although string_zu_int
        // accepts it.
        const long long wert = std::strtoll(text.c_str(), &ende, 10);
        // A negative number or one beyond the unsigned range is refused.
        if (ende == text.c_str() || *ende != '\0' || errno == ERANGE || wert < 0 ||
            wert > static_cast<long long>(UINT_MAX)) {
            ok = false;
            return 0;
        }
        return static_cast<unsigned int>(wert);
    } catch (...) {
        ok = false;
        return 0;
    }
}

double string_zu_double(std::string text, bool* ok)
{
    if (ok)
        *ok = true;
    if (text.empty())
        return 99999999.0;
    try {
        const std::string getrimmt = trimme(text, true, true, ' ');
        if (getrimmt.empty() || getrimmt == "-")
            return 99999999.0;
        ersetze_trennzeichen(text);
        // Blanks are dropped everywhere, so "- 5" parses as -5.
        std::string ohne_blanks;
        ohne_blanks.reserve(text.size());
        for (char c : text)
            if (c != ' ')
                ohne_blanks += c;
        text.swap(ohne_blanks);

        char* ende = nullptr;
        double wert = 0.0;
        {
            // The braces limit the locale guard to the strtod call, which reads "." as the decimal
            // point only under a suitable locale.
            CCLocaleBereich c_locale;
            wert = std::strtod(text.c_str(), &ende);
        }
        if (*ende == '\0')
            return wert;
        if (text == "." || text == "-." || text == "-")
            return 0.0;
    } catch (...) {
    }
    if (ok) {
        *ok = false;
    } else {
        CString meldung(uebersetze_leer("Buchstabe bei Umwandlung von string in double: %1"));
        meldung.arg(CString(text));
        warne_funktion("string_zu_double", meldung.als_std_string());
    }
    return 99999999.0;
}

float string_zu_float(std::string& text, bool* ok)
{
    if (ok)
        *ok = true;
    if (text.empty())
        return 0.0f;
    ersetze_trennzeichen(text);
    try {
        bool ungueltig = false;
        bool hat_punkt = false;
        pruefe_zahltext(text, ungueltig, hat_punkt);
        if (!ungueltig) {
            // Only a text that is one number in full is taken directly
            // ("1.2.3" and "1-2" go the way of a bad text).
            char* ende = nullptr;
            double wert = 0.0;
            {
                CCLocaleBereich c_locale;
                wert = std::strtod(text.c_str(), &ende);
            }
            if (ende == text.c_str()) {
                if (!hat_ziffer(text))
                    return 0.0f;
            } else if (nur_blanks(ende)) {
                return static_cast<float>(wert);
            }
        }
    } catch (...) {
    }
    // A text refused above gets a second chance: "1 234" fails the inner-blank test, but
    // string_zu_double drops the blank and gives 1234. That call also sets ok or warns about a bad
    // text.
    return static_cast<float>(string_zu_double(text, ok));
}

bool string_zu_bool(const std::string& text, bool* ok)
{
    if (ok)
        *ok = true;
    const int wert = ja_nein(text);
    if (wert >= 0)
        return wert == 1;
    melde_bool(text, ok);
    return false;
}

int string_zu_ebool(std::string text, bool* ok)
{
    if (ok)
        *ok = true;
    // This return keeps ok true for an empty text, which ja_nein would class as a bad word.
    if (text.empty())
        return 99999999;
    const int wert = ja_nein(text);
    if (wert >= 0)
        return wert;
    melde_bool(text, ok);
    return 99999999;
}

bool gib_bool(const TSchluesselEintrag& eintrag, const unsigned int& pos)
{
    const std::string rest = rest_ab(eintrag.second, pos);
    // The word list is narrower than in ja_nein: "t" and "f" fall through to the warning, which
    // names the keyword.
    const std::string g = gross(rest);
    if (g == "JA" || g == "TRUE" || g == "1")
        return true;
    if (g == "NEIN" || g == "FALSE" || g == "0")
        return false;
    std::string text = "\"" + rest;
    text += uebersetze_leer("\" ist keine gueltige Angabe beim Steuerwort ");
    text += eintrag.first;
    text += ".\n";
    text += uebersetze_leer("Erlaubte Werte sind ");
    text += "\"ja\", \"nein\", \"true\", \"false\".";
    warne_funktion("gib_bool", text);
    return false;
}

int gib_int_ab(const std::string& text, const unsigned int& pos)
{
    return string_zu_int(rest_ab(text, pos), nullptr);
}

double gib_double_ab(const std::string& text, const unsigned int& pos)
{
    return string_zu_double(rest_ab(text, pos), nullptr);
}

bool gib_bool_ab(const std::string& text, const unsigned int& pos)
{
    return string_zu_bool(rest_ab(text, pos), nullptr);
}

int gib_ebool_ab(const std::string& text, const unsigned int& pos)
{
    return string_zu_ebool(rest_ab(text, pos), nullptr);
}

int hextoi(const char& zeichen)
{
    if (zeichen >= '0' && zeichen <= '9')
        return zeichen - '0';
    // 'C' gives 'C' - 'A' + 10 = 12.
    if (zeichen >= 'A' && zeichen <= 'F')
        return zeichen - 'A' + 10;
    if (zeichen >= 'a' && zeichen <= 'f')
        return zeichen - 'a' + 10;
    CString meldung(uebersetze_leer("'%1' ist keine Hexadezimalziffer!"));
    meldung.arg(CString(std::string(1, zeichen)));
    warne_funktion("hextoi", meldung.als_std_string());
    return 0;
}
