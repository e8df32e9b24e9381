/*
 * Implements a string class over one std::string, followed by free helpers for trimming,
 * comparing, replacing and masking text. The class works in bytes: lengths and positions count
 * bytes, and bad positions throw std::out_of_range. The arg functions fill numbered placeholders
 * one call at a time and translate their own messages through uebersetze. Helpers that normalise,
 * mask or pad text step through it by UTF-8 character with zeichenlaenge, so a multi-byte
 * character is not cut in half.
 */
#include "foundation/core/cstring.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/steuer/meldung.h"

#include <array>
#include <cctype>
#include <istream>
#include <ostream>
#include <stdexcept>

ORV_KLASSE_DEF(CString, CBasis)

CString::CString() = default;
CString::CString(const std::string& text) : ftext(text) {}
// A null pointer becomes the empty text; handing it to std::string would be undefined behaviour.
CString::CString(const char* text) : ftext(text != nullptr ? text : "") {}
CString::CString(const CString& other) : CBasis(), ftext(other.ftext) {}
CString::CString(CString&& other) noexcept : CBasis(), ftext(std::move(other.ftext)) {}
CString::~CString() = default;

CString& CString::operator=(const CString& other)
{
    ftext = other.ftext;
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    ftext = std::move(other.ftext);
    return *this;
}

CString& CString::operator=(const std::string& text)
{
    ftext = text;
    return *this;
}

CString& CString::operator=(const char* text)
{
    ftext = text != nullptr ? text : "";
    return *this;
}

CString& CString::operator=(char zeichen)
{
    ftext.assign(1, zeichen);
    return *this;
}

CString& CString::operator+=(const CString& other)
{
    ftext += other.ftext;
    return *this;
}

// Counts bytes, not characters: "ä" in UTF-8 has length 2.
int CString::laenge() const { return static_cast<int>(ftext.size()); }
const char* CString::c_str() const { return ftext.c_str(); }
std::string& CString::std_string() { return ftext; }
const std::string& CString::std_string() const { return ftext; }
std::string CString::als_std_string() const { return ftext; }

char CString::operator[](int i) const
{
    if (i < 0)
        throw std::out_of_range("CString::operator[]");
    // at() also refuses i == laenge(), where the plain std::string operator would yield the
    // terminating zero.
    return ftext.at(static_cast<size_t>(i));
}

bool CString::operator==(const CString& other) const { return ftext == other.ftext; }
bool CString::operator==(const char* text) const
{
    // Null equals no text, not even the empty one, although the constructor turns null into "".
    return text != nullptr && ftext == text;
}
bool CString::operator<(const CString& other) const { return ftext < other.ftext; }

CString CString::teilstring(int pos, int anzahl) const
{
    // pos may equal the length and then gives "". With "abcdef", (2, 3) gives "cde" and (4, 9)
    // gives "ef", because substr stops at the end.
    if (pos < 0 || static_cast<size_t>(pos) > ftext.size())
        throw std::out_of_range("CString::teilstring");
    // A negative anzahl is treated like 0 and takes the rest of the text.
    if (anzahl <= 0)
        return CString(ftext.substr(static_cast<size_t>(pos)));
    return CString(ftext.substr(static_cast<size_t>(pos), static_cast<size_t>(anzahl)));
}

CString CString::teilstring_bis(int pos, int anzahl) const
{
    // Here pos must name an existing byte, so an empty text throws for every pos.
    if (pos < 0 || static_cast<size_t>(pos) >= ftext.size())
        throw std::out_of_range("CString::teilstring_bis");
    // With "abcdef", pos 4 and anzahl 3 give start 2 and "cde"; anzahl 0 gives "abcde". More
    // characters than exist up to pos make start negative and throw; a negative anzahl puts start
    // behind pos + 1 and throws too.
    const int start = anzahl == 0 ? 0 : pos - anzahl + 1;
    if (start < 0 || start > pos + 1)
        throw std::out_of_range("CString::teilstring_bis");
    return CString(ftext.substr(static_cast<size_t>(start), static_cast<size_t>(pos - start + 1)));
}

CString CString::ohne_blanks_rechts() const
{
    // Blanks alone count here, tabs and line ends stay. A text of nothing but blanks becomes
    // empty.
    const size_t n = ftext.find_last_not_of(' ');
    return n == std::string::npos ? CString() : CString(ftext.substr(0, n + 1));
}

CString CString::ohne_blanks_links() const
{
    const size_t n = ftext.find_first_not_of(' ');
    return n == std::string::npos ? CString() : CString(ftext.substr(n));
}

CString CString::einfache_blanks() const
{
    std::string ergebnis;
    ergebnis.reserve(ftext.size());
    for (size_t i = 0; i < ftext.size(); ++i) {
        // The check looks at the source, not at the result, so a run of any length shrinks to its
        // first blank: "a   b" becomes "a b". A leading run also keeps one blank.
        if (ftext[i] == ' ' && i > 0 && ftext[i - 1] == ' ')
            continue;
        ergebnis += ftext[i];
    }
    return CString(ergebnis);
}

CString& CString::arg(const CString& text)
{
    // First occurrence of the lowest digit; in "%12" the placeholder is "%1".
    size_t gefunden = std::string::npos;
    char ziffer = 0;
    for (size_t i = 0; i + 1 < ftext.size(); ++i) {
        const char c = ftext[i + 1];
        // The strict comparison keeps the leftmost of equal digits. "%2 %1 %1" with "x" becomes
        // "%2 x %1", and the next call fills the remaining "%1" before "%2". Since the result is
        // scanned afresh on each call, a placeholder inside an inserted text can be filled by a
        // later call.
        if (ftext[i] == '%' && c >= '0' && c <= '9' && (gefunden == std::string::npos || c < ziffer)) {
            gefunden = i;
            ziffer = c;
        }
    }
    if (gefunden == std::string::npos) {
        meldung(E_WARNUNG, nullptr, "arg()",
                uebersetze(CString("Argument kann nicht zugeordnet werden"), CString::klassen_id())
                    .als_std_string());
        return *this;
    }
    ftext.replace(gefunden, 2, text.ftext);
    return *this;
}

CString& CString::arg(const EBool& wert)
{
    if (wert == E_JA)
        return arg(uebersetze(CString("Ja"), CString::klassen_id()));
    if (wert == E_NEIN)
        return arg(uebersetze(CString("Nein"), CString::klassen_id()));
    // The empty text still uses up a placeholder, so following arg calls keep their positions.
    return arg(CString());
}

CString& CString::arg(char)
{
    // Without this overload a char would be promoted to int and inserted as a number.
    throw CFehler(E_PROGRAMMIERFEHLER, nullptr, "arg()",
                  uebersetze(CString("Funktion wurde für 'char' noch nicht implementiert"),
                             CString::klassen_id())
                      .als_std_string());
}

CString operator+(const CString& a, const CString& b)
{
    CString ergebnis(a);
    ergebnis += b;
    return ergebnis;
}

std::ostream& operator<<(std::ostream& os, const CString& text)
{
    return os << text.std_string();
}

std::istream& operator>>(std::istream& is, CString& text)
{
    std::getline(is, text.std_string());
    return is;
}

// ---------------------------------------------------------------- helpers

std::string trimme(const std::string& text, const bool& links, const bool& rechts,
                   const char& fuellzeichen)
{
    if (text.empty())
        return std::string();
    size_t i = 0;
    // A fill character other than blank makes the leading blanks count even when links is false,
    // because they are to be replaced rather than dropped. "  42 " with links false, rechts true
    // and '0' gives i = 2 and n = 4, hence "0042".
    if (links || fuellzeichen != ' ') {
        const size_t p = text.find_first_not_of(' ');
        i = p == std::string::npos ? text.size() : p;
    }
    // n is one past the last kept character.
    size_t n = text.size();
    if (rechts) {
        while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\r'))
            --n;
    }
    // A text of blanks alone ends up here when either side is handled, so it gives "" and no fill
    // characters.
    if (n <= i)
        return std::string();
    if (i > 0 && fuellzeichen != ' ')
        return std::string(i, fuellzeichen) + text.substr(i, n - i);
    return text.substr(i, n - i);
}

std::string in_grossbuchstaben(const std::string& text)
{
    std::string ergebnis(text);
    for (char& c : ergebnis)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ergebnis;
}

std::string in_kleinbuchstaben(const std::string& text)
{
    std::string ergebnis(text);
    for (char& c : ergebnis)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ergebnis;
}

int vergleiche_ohne_gross_klein(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Both sides are folded byte by byte. If the common part is equal the shorter text sorts
        // first: "abc" against "ABCD" gives -1.
        const int ca = std::toupper(static_cast<unsigned char>(a[i]));
        const int cb = std::toupper(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool beginnt_mit(const std::string& anfang, const std::string& text)
{
    // An empty anfang matches. Two string literals select the other overload, which expects the
    // text first.
    return text.compare(0, anfang.size(), anfang) == 0 && text.size() >= anfang.size();
}

bool beginnt_mit(const char* text, const char* anfang)
{
    if (text == nullptr || anfang == nullptr)
        return false;
    for (; *anfang != '\0'; ++anfang, ++text) {
        if (*text != *anfang)
            return false; // also when text ends first
    }
    return true;
}

std::string ersetze_alle(const std::string& text, const std::string& such,
                         const std::string& ersatz)
{
    // An empty search text would be found at every position, so the text is returned as it is.
    if (such.empty())
        return text;
    std::string ergebnis(text);
    size_t pos = 0;
    while (pos < ergebnis.size()) {
        pos = ergebnis.find(such, pos);
        if (pos == std::string::npos)
            break;
        ergebnis.replace(pos, such.size(), ersatz);
        // Continuing behind the inserted text keeps it from being searched again; replacing "a" by
        // "aa" would otherwise not end.
        pos += ersatz.size();
    }
    return ergebnis;
}

std::string ersetze_zeilenumbrueche(const std::string& text, const std::string& fuer_cr,
                                    const std::string& fuer_lf,
                                    const std::string& fuer_crlf,
                                    const std::string& fuer_lfcr)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool naechstes = i + 1 < text.size();
        if (c == '\r') {
            // Pairs are taken from left to right and both bytes are consumed, so "\r\n\r" counts
            // as one CRLF and one CR, and "\n\r\n" as one LFCR and one LF.
            if (naechstes && text[i + 1] == '\n') {
                ergebnis += fuer_crlf;
                ++i;
            } else {
                ergebnis += fuer_cr;
            }
        } else if (c == '\n') {
            if (naechstes && text[i + 1] == '\r') {
                ergebnis += fuer_lfcr;
                ++i;
            } else {
                ergebnis += fuer_lf;
            }
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
}

std::string ersetze_umlaute(const std::string& text)
{
    // Texts are UTF-8 here: the umlauts are two-byte sequences.
    static const std::pair<const char*, const char*> tabelle[] = {
        {"ä", "ae"}, {"Ä", "Ae"}, {"ö", "oe"}, {"Ö", "Oe"},
        {"ü", "ue"}, {"Ü", "Ue"}, {"ß", "ss"}};
    std::string ergebnis(text);
    // Capital umlauts get a small second letter even within capitals: "ÄRGER" becomes "AeRGER".
    for (const auto& [umlaut, ersatz] : tabelle)
        ergebnis = ersetze_alle(ergebnis, umlaut, ersatz);
    return ergebnis;
}

namespace {

const std::array<char, 256>& zeichentabelle()
{
    static const std::array<char, 256> tabelle = [] {
        static const char quelle[] =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789`.<(+|&!$*);-/^,%_>?:#@=[]{}~' \"\\";
        static const char ziel[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789`._(+|&!$*)_-_^,%___:#@=[]{}~' __";
        // quelle and ziel are paired by position, so adding a character to one row needs its
        // partner at the same place in the other.
        static_assert(sizeof(quelle) == sizeof(ziel), "Tabellenzeilen gleich lang");
        std::array<char, 256> t;
        // Bytes missing from quelle, such as tabs and other control characters, map to a blank.
        t.fill(' ');
        // The bound leaves out the terminating zero of the literal.
        for (size_t i = 0; i + 1 < sizeof(quelle); ++i)
            t[static_cast<unsigned char>(quelle[i])] = ziel[i];
        return t;
    }();
    return tabelle;
}

// Length of the UTF-8 sequence that starts at text[pos] (1 for ASCII and for
// bytes that start no valid sequence).
size_t zeichenlaenge(const std::string& text, size_t pos)
{
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    size_t n = 1;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4;
    // A sequence cut off by the end of the text counts as single bytes, so callers that add the
    // length to pos do not run past the end.
    if (pos + n > text.size())
        return 1;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(text[pos + k]) & 0xC0) != 0x80)
            return 1;
    }
    return n;
}

const char akut[] = "\xC2\xB4"; // the acute accent

// Slash, backslash, double quote, acute accent, grave accent, semicolon,
// single quote (the character at pos of length n).
bool ist_sonderzeichen(const std::string& text, size_t pos, size_t n)
{
    // The acute accent is the one special character here that takes two bytes; the others are
    // ASCII.
    if (n == 2)
        return text.compare(pos, 2, akut) == 0;
    if (n != 1)
        return false;
    const char c = text[pos];
    return c == '/' || c == '\\' || c == '"' || c == '`' || c == ';' || c == '\'';
}

size_t ende_ohne_blanks_cr(const std::string& text)
{
    size_t n = text.size();
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\r'))
        --n;
    return n;
}

// The first `anzahl` characters of text.
std::string erste_zeichen(const std::string& text, size_t anzahl, size_t* gezaehlt = nullptr)
{
    size_t pos = 0;
    size_t zeichen = 0;
    while (pos < text.size() && zeichen < anzahl) {
        pos += zeichenlaenge(text, pos);
        ++zeichen;
    }
    // gezaehlt is smaller than anzahl when the text runs out first; haenge_an takes its padding
    // from that difference.
    if (gezaehlt != nullptr)
        *gezaehlt = zeichen;
    return text.substr(0, pos);
}

} // namespace

// Trims trailing blanks and '\r' on request, then maps each character to exactly one byte.
// "Öl/Fett " with trimming gives " L_FETT": the two bytes of "Ö" become one blank, letters become
// capitals and "/" becomes "_".
std::string normiere_zeichen(const std::string& text, const bool& rechts_kuerzen)
{
    const std::string basis = rechts_kuerzen ? text.substr(0, ende_ohne_blanks_cr(text)) : text;
    const auto& tabelle = zeichentabelle();
    std::string ergebnis;
    ergebnis.reserve(basis.size());
    for (size_t pos = 0; pos < basis.size();) {
        const size_t n = zeichenlaenge(basis, pos);
        // A character of several bytes is not in the table: one blank.
        ergebnis += n == 1 ? tabelle[static_cast<unsigned char>(basis[pos])] : ' ';
        pos += n;
    }
    return ergebnis;
}

std::string maskiere_sonderzeichen(const std::string& text, const int& max_laenge)
{
    // 0, negative values and 99999999 stand for no particular limit, which in practice means one
    // million characters.
    const size_t grenze = (max_laenge == 0 || max_laenge == 99999999 || max_laenge < 0)
                              ? 1000000u
                              : static_cast<size_t>(max_laenge);
    // Trimming comes before the cut, and the limit counts characters before masking, so the result
    // can be longer than max_laenge: "a;b;c" with 3 is cut to "a;b" and returned as "a\;b".
    const std::string basis = erste_zeichen(text.substr(0, ende_ohne_blanks_cr(text)), grenze);
    std::string ergebnis;
    ergebnis.reserve(basis.size() * 2);
    for (size_t pos = 0; pos < basis.size();) {
        const size_t n = zeichenlaenge(basis, pos);
        if (ist_sonderzeichen(basis, pos, n))
            ergebnis += '\\';
        ergebnis.append(basis, pos, n);
        pos += n;
    }
    return ergebnis;
}

// Appends the special characters of text to gefunden in order, repeats included. The result is
// true when gefunden is empty at the end, so content the caller left in it counts as well; start
// with an empty string to judge one text alone.
bool sammle_sonderzeichen(const std::string& text, std::string& gefunden)
{
    for (size_t pos = 0; pos < text.size();) {
        const size_t n = zeichenlaenge(text, pos);
        if (ist_sonderzeichen(text, pos, n))
            gefunden.append(text, pos, n);
        pos += n;
    }
    return gefunden.empty();
}

void haenge_an(std::string& zeile, const std::string& text, const int& breite)
{
    // A width of 0 or less leaves the line unchanged and keeps the casts below from turning a
    // negative number into a huge one.
    if (breite <= 0)
        return;
    // Width in characters, not bytes.
    size_t gezaehlt = 0;
    zeile += erste_zeichen(text, static_cast<size_t>(breite), &gezaehlt);
    // gezaehlt cannot exceed breite, so the subtraction does not wrap. "ä" with width 3 adds the
    // character and two blanks, four bytes in all.
    zeile.append(static_cast<size_t>(breite) - gezaehlt, ' ');
}

void haenge_an(std::string& zeile, const char& zeichen, const int& breite)
{
    haenge_an(zeile, std::string(1, zeichen), breite);
}
