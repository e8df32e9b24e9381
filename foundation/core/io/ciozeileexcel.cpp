/*
 * Splits text lines into elements, hands them out as text or converted values, and joins them
 * again. The ways of cutting fill different state: lese_zeile honours quotes and fills the element
 * list, lese_spalten fills only column table entries that already exist, and zerlege cuts at a
 * given separator and also records character positions. The typed getters share one helper that
 * turns a failed access or conversion into false. Elements can be replaced or added before
 * gib_text or schreibe builds the line, and of these two only schreibe adds quotes.
 */
#include "foundation/core/io/ciozeileexcel.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/core/io/zeichen.h"
#include "foundation/core/io/zeilen.h"
#include "foundation/core/textwert.h"
#include "foundation/core/zahlformat.h"

#include <ostream>
#include <sstream>

ORV_KLASSE_DEF(CIOZeileExcel, CObjekt)

namespace {

bool ist_blank_oder_tab(char c)
{
    return c == ' ' || c == '\t';
}

// The conversion goes into a separate variable first, so an exception leaves wert as it was.
// Without pruefen a missing index is no failure in itself: wandle receives "", and the string
// overload returns true with an empty text.
template <class T, class F>
bool hole_element(const CIOZeileExcel& zeile, unsigned index, T& wert, bool pruefen, F wandle)
{
    try {
        const std::string& text = zeile.gib_element(index, pruefen);
        T neu = wandle(text);
        wert = neu;
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

CIOZeileExcel::CIOZeileExcel() = default;

CIOZeileExcel::CIOZeileExcel(const CIOZeileExcel& other)
    : CObjekt(other), felemente(other.felemente), fanfaenge(other.fanfaenge), flaengen(other.flaengen)
{
}

// The column table is left out, so the target keeps its own entries.
CIOZeileExcel& CIOZeileExcel::operator=(const CIOZeileExcel& other)
{
    felemente = other.felemente;
    fanfaenge = other.fanfaenge;
    flaengen = other.flaengen;
    return *this;
}

CIOZeileExcel::~CIOZeileExcel() = default;

void CIOZeileExcel::ausgabe(std::ostream& os) const
{
    for (const std::string& e : felemente) os << e << "***" << '\n';
}

// An empty part between separators counts as an element, but a separator at the very end adds
// none: "a;b;" gives two elements, where zerlege with ";" gives three.
bool CIOZeileExcel::lese_zeile(const std::string& zeile, bool trimmen)
{
    felemente.clear();
    fanfaenge.clear();
    flaengen.clear();

    const std::string t = trimme(zeile, true, true, ' ');
    const std::size_t n = t.size();
    std::size_t p = 0;
    while (p < n) {
        if (trimmen) {
            while (p < n && ist_blank_oder_tab(t[p])) ++p;
            if (p >= n) break;
        }
        felemente.emplace_back();
        std::string& element = felemente.back();

        // Text between the closing quote and the next separator is appended to the quoted part:
        // "a;b"c;d gives the elements a;bc and d. An opening quote without a partner is kept as an
        // ordinary character.
        if (t[p] == '"') {
            const std::size_t q = t.find('"', p + 1);
            if (q != std::string::npos) {
                element += t.substr(p + 1, q - p - 1);
                p = q + 1;
                // Blanks after the closing quote are skipped here, as they would otherwise be
                // appended to the element.
                if (trimmen) {
                    while (p < n && t[p] == ' ') ++p;
                }
            }
        }

        std::size_t e = t.find(trennzeichen, p);
        if (e == std::string::npos) e = n;
        std::size_t ende = e;
        if (trimmen) {
            while (ende > p && ist_blank_oder_tab(t[ende - 1])) --ende;
        }
        if (ende > p) element += t.substr(p, ende - p);
        p = e + 1;
    }
    return true;
}

// The caller creates the wanted keys through gib_spalten first; other parts are dropped. With keys
// 0 and 5, the line "a;b" sets entry 0 to "a" and leaves entry 5 unchanged. Quotes have no special
// meaning, and the element list is empty afterwards.
bool CIOZeileExcel::lese_spalten(const std::string& zeile)
{
    felemente.clear();
    std::size_t p = 0;
    int nummer = 0;
    for (;;) {
        const std::size_t e = zeile.find(trennzeichen, p);
        const std::string teil = zeile.substr(p, e == std::string::npos ? std::string::npos : e - p);
        auto it = fspalten.find(nummer);
        if (it != fspalten.end()) it->second = teil;
        if (e == std::string::npos) break;
        p = e + 1;
        ++nummer;
    }
    return true;
}

// "ab;;c;" cut at ";" gives "ab", "", "c" and "", with starts 0, 3, 4, 6 and lengths 2, 0, 1, 0.
// An empty line gives no element, unless trenner is empty too, in which case the whole line is the
// single element.
int CIOZeileExcel::zerlege(const std::string& zeile, const std::string& trenner)
{
    felemente.clear();
    fanfaenge.clear();
    flaengen.clear();

    // Positions are counted in characters; searching works on bytes.
    const std::vector<std::size_t> pos = zeichen_positionen(zeile);
    // Counts the characters that start before the byte offset. In "ä;b" the ä takes two bytes, so
    // b lies at byte 3 but has character index 2.
    auto zeichenindex = [&pos](std::size_t byte) {
        std::size_t i = 0;
        while (i < pos.size() && pos[i] < byte) ++i;
        return static_cast<unsigned int>(i);
    };
    auto neues = [&](std::size_t von, std::size_t bis) {
        felemente.push_back(zeile.substr(von, bis - von));
        const unsigned int a = zeichenindex(von);
        fanfaenge.push_back(a);
        flaengen.push_back(zeichenindex(bis) - a);
    };

    if (trenner.empty()) {
        neues(0, zeile.size());
        return gib_anzahl();
    }
    std::size_t p = 0;
    while (p < zeile.size()) {
        const std::size_t e = zeile.find(trenner, p);
        if (e == std::string::npos) {
            neues(p, zeile.size());
            break;
        }
        neues(p, e);
        p = e + trenner.size();
        // The loop would end here without noticing the empty element behind a final separator, so
        // it is added explicitly.
        if (p == zeile.size()) {
            neues(p, p);
            break;
        }
    }
    return gib_anzahl();
}

int CIOZeileExcel::gib_anzahl() const
{
    return static_cast<int>(felemente.size());
}

// The reference points into the element list and holds only until that list is changed; the empty
// text is static so that it outlives the call.
const std::string& CIOZeileExcel::gib_element(unsigned index, bool pruefen) const
{
    if (index < felemente.size()) return felemente[index];
    if (!pruefen) {
        static const std::string leer;
        return leer;
    }
    // Handled separately because size() - 1 in the range message below would wrap around for an
    // empty list.
    if (felemente.empty()) {
        throw CFehler(E_FATALER_FEHLER, CIOZeileExcel::klassen_id(), "gib_element",
                      uebersetze(CString("Es sind keine Elemente enthalten!"), CObjekt::klassen_id())
                          .als_std_string());
    }
    CString text = uebersetze(CString("Index %1 nicht zulaessig! Erlaubter Indexbereich: 0 bis %2"),
                              CObjekt::klassen_id());
    text.arg(index).arg(static_cast<unsigned int>(felemente.size() - 1));
    throw CFehler(E_FATALER_FEHLER, CIOZeileExcel::klassen_id(), "gib_element", text.als_std_string());
}

bool CIOZeileExcel::gib_element(unsigned index, std::string& wert, bool pruefen) const
{
    return hole_element(*this, index, wert, pruefen, [](const std::string& s) { return s; });
}

bool CIOZeileExcel::gib_element(unsigned index, EBool& wert, bool pruefen) const
{
    return hole_element(*this, index, wert, pruefen,
                        [](const std::string& s) { return static_cast<EBool>(string_zu_ebool(s)); });
}

bool CIOZeileExcel::gib_element(unsigned index, bool& wert, bool pruefen) const
{
    return hole_element(*this, index, wert, pruefen,
                        [](const std::string& s) { return string_zu_bool(s); });
}

bool CIOZeileExcel::gib_element(unsigned index, int& wert, bool pruefen) const
{
    return hole_element(*this, index, wert, pruefen,
                        [](const std::string& s) { return string_zu_int(s); });
}

bool CIOZeileExcel::gib_element(unsigned index, double& wert, bool pruefen) const
{
    return hole_element(*this, index, wert, pruefen,
                        [](const std::string& s) { return string_zu_double(s); });
}

unsigned CIOZeileExcel::gib_anfang(unsigned index) const
{
    return index < fanfaenge.size() ? fanfaenge[index] : 0;
}

unsigned CIOZeileExcel::gib_laenge(unsigned index) const
{
    return index < flaengen.size() ? flaengen[index] : 0;
}

// The end is exclusive: an element with start 4 and length 1 ends at 5.
unsigned CIOZeileExcel::gib_ende(unsigned index) const
{
    return gib_anfang(index) + gib_laenge(index);
}

void CIOZeileExcel::setze_element(unsigned index, const std::string& wert)
{
    // Index 3 on a line with one element gives four, with 1 and 2 empty. Widening index before
    // adding 1 keeps the largest unsigned value from wrapping to 0 where size_t is wider.
    if (felemente.size() <= index) felemente.resize(static_cast<std::size_t>(index) + 1);
    felemente[index] = wert;
}

void CIOZeileExcel::setze_element(unsigned index, unsigned int wert)
{
    setze_element(index, itoa(wert, 0));
}

void CIOZeileExcel::setze_element(unsigned index, int wert)
{
    setze_element(index, itoa(wert, 0));
}

void CIOZeileExcel::setze_element(unsigned index, double wert)
{
    setze_element(index, itoa(wert, 0, -1, 0));
}

// Stops at the first element with content, so empty ones in the middle keep their place; an
// element holding just a blank counts as content.
void CIOZeileExcel::entferne_leere_am_ende()
{
    while (!felemente.empty() && felemente.back().empty()) felemente.pop_back();
}

// An element that itself contains ";" would fall apart when this text is split again; schreibe
// quotes such elements.
std::string CIOZeileExcel::gib_text() const
{
    std::string text;
    for (std::size_t i = 0; i < felemente.size(); ++i) {
        if (i > 0) text += trennzeichen;
        text += felemente[i];
    }
    return text;
}

void CIOZeileExcel::schreibe(std::ostream& aus) const
{
    std::string text;
    for (std::size_t i = 0; i < felemente.size(); ++i) {
        const std::string& e = felemente[i];
        if (i > 0) text += trennzeichen;
        // Quotes protect what lese_zeile would otherwise trim or split: the elements a;b and d are
        // written as "a;b";d. The check for empty comes first because front() and back() need at
        // least one character.
        const bool quoten = !e.empty() &&
                            (e.front() == ' ' || e.back() == ' ' || e.find(trennzeichen) != std::string::npos);
        if (quoten) text += '"' + e + '"';
        else text += e;
    }
    schreibe_zeile(aus, text);
}
