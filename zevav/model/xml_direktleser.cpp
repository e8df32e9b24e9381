#include "zevav/model/xml_direktleser.h"

#include <QString>
#include <QXmlAttributes>
#include <QXmlLocator>
#include <QXmlParseException>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

QT_WARNING_DISABLE_DEPRECATED

namespace {

// Names kept as strings; a document with more makes the others each time.
constexpr std::size_t kGemerkteNamen = 4096;
// White space between elements up to this length is kept as strings too.
constexpr std::size_t kGemerkterLeerraum = 64;
// More attributes in one tag: left to QXmlSimpleReader.
constexpr std::size_t kHoechstAttribute = 256;
// A mapped file's pages already read are given back in steps of this size.
constexpr std::size_t kFreigabeSchritt = std::size_t(1) << 20;

enum : unsigned char { NAME_ANFANG = 1, NAME_ZEICHEN = 2, LEER = 4, SCHLICHT = 8 };

struct SZeichenarten {
    unsigned char art[256] = {};
    constexpr SZeichenarten()
    {
        for (int c = 'a'; c <= 'z'; ++c) art[c] = NAME_ANFANG | NAME_ZEICHEN;
        for (int c = 'A'; c <= 'Z'; ++c) art[c] = NAME_ANFANG | NAME_ZEICHEN;
        art[static_cast<unsigned char>('_')] = NAME_ANFANG | NAME_ZEICHEN;
        for (int c = '0'; c <= '9'; ++c) art[c] = NAME_ZEICHEN;
        art[static_cast<unsigned char>('.')] = NAME_ZEICHEN;
        art[static_cast<unsigned char>('-')] = NAME_ZEICHEN;
        for (char c : {' ', '\t', '\r', '\n'}) art[static_cast<unsigned char>(c)] = LEER;
        // Text bytes that need no further look.
        for (int c = 0x20; c < 0x80; ++c)
            if (c != '<' && c != '&' && c != ']') art[c] |= SCHLICHT;
        for (char c : {'\t', '\r', '\n'}) art[static_cast<unsigned char>(c)] |= SCHLICHT;
    }
};
constexpr SZeichenarten kArten;

#if defined(__SSE2__)
// Bit i for each of the 16 bytes at p that is no name character.
inline unsigned kein_namenszeichen16(const char* p)
{
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto im_bereich = [](__m128i v, char von, char bis) {
        const __m128i d = _mm_sub_epi8(v, _mm_set1_epi8(von));
        return _mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(static_cast<char>(bis - von))), d);
    };
    __m128i ok = im_bereich(_mm_or_si128(x, _mm_set1_epi8(0x20)), 'a', 'z');
    ok = _mm_or_si128(ok, im_bereich(x, '0', '9'));
    ok = _mm_or_si128(ok, im_bereich(x, '-', '.'));
    ok = _mm_or_si128(ok, _mm_cmpeq_epi8(x, _mm_set1_epi8('_')));
    return ~static_cast<unsigned>(_mm_movemask_epi8(ok)) & 0xFFFFu;
}

// Bit i for each of the 16 bytes at p that is not plain text: markup, a
// reference, ']', a byte beyond ASCII or a control character other than
// tab, line feed and carriage return.
inline unsigned nicht_schlicht16(const char* p)
{
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i ab_blank = _mm_cmpeq_epi8(_mm_max_epu8(x, _mm_set1_epi8(0x20)), x);
    const __m128i steuer_gut = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('\t')),
                                                         _mm_cmpeq_epi8(x, _mm_set1_epi8('\n'))),
                                            _mm_cmpeq_epi8(x, _mm_set1_epi8('\r')));
    const __m128i besonders = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('<')),
                                                        _mm_cmpeq_epi8(x, _mm_set1_epi8('&'))),
                                           _mm_cmpeq_epi8(x, _mm_set1_epi8(']')));
    const __m128i schlecht = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(ab_blank, steuer_gut), _mm_set1_epi8(-1)),
                                          besonders);
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(schlecht, x)));
}
#endif

inline bool ist_leer(char c)
{
    return (kArten.art[static_cast<unsigned char>(c)] & LEER) != 0;
}

#if defined(__SSE2__)
// Bit i for each of the 16 bytes at p that is white space.
inline unsigned leer16(const char* p)
{
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i leer =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\n'))),
                     _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\t'))));
    return static_cast<unsigned>(_mm_movemask_epi8(leer));
}
#endif

// Whether the n bytes at a are all white space; bis is the end of the
// readable bytes (the 16 bytes from a are looked at when they are there).
inline bool nur_leer(const char* a, std::size_t n, const char* bis)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    if (n < 16 && bis - a >= 16) {
        const unsigned maske = (1u << n) - 1u;
        return (leer16(a) & maske) == maske;
    }
    for (; i + 16 <= n; i += 16)
        if (leer16(a + i) != 0xFFFFu) return false;
#else
    (void)bis;
#endif
    for (; i < n; ++i)
        if (!ist_leer(a[i])) return false;
    return true;
}

inline bool ist_xml_zeichen(std::uint32_t z)
{
    return z == 0x9 || z == 0xA || z == 0xD || (z >= 0x20 && z <= 0xD7FF) || (z >= 0xE000 && z <= 0xFFFD) ||
           (z >= 0x10000 && z <= 0x10FFFF);
}

void haenge_utf8_an(std::string& ziel, std::uint32_t z)
{
    if (z < 0x80) {
        ziel += static_cast<char>(z);
    } else if (z < 0x800) {
        ziel += static_cast<char>(0xC0 | (z >> 6));
        ziel += static_cast<char>(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        ziel += static_cast<char>(0xE0 | (z >> 12));
        ziel += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (z >> 18));
        ziel += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (z & 0x3F));
    }
}

// The string of valid UTF-8 (the check pass saw it) in ziel, whose storage
// is used again when no one else holds it. Unlike QString::fromUtf8 it keeps
// a U+FEFF at the start (a reference gives one), as QXmlSimpleReader does.
void setze_utf8(QString& ziel, const char* a, std::size_t n)
{
    // UTF-16 never needs more units than UTF-8 bytes; a string still held
    // elsewhere is not copied first.
    if (ziel.isDetached())
        ziel.resize(static_cast<int>(n));
    else
        ziel = QString(static_cast<int>(n), Qt::Uninitialized);
    QChar* z = ziel.data();
    const QChar* const anfang = z;
    const unsigned char* q = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* const ende = q + n;
    while (q < ende) {
        const unsigned c = *q;
        if (c < 0x80) {
            *z++ = QChar(static_cast<char16_t>(c));
            ++q;
        } else if (c < 0xE0) {
            *z++ = QChar(static_cast<char16_t>(((c & 0x1Fu) << 6) | (q[1] & 0x3Fu)));
            q += 2;
        } else if (c < 0xF0) {
            *z++ = QChar(static_cast<char16_t>(((c & 0x0Fu) << 12) | ((q[1] & 0x3Fu) << 6) | (q[2] & 0x3Fu)));
            q += 3;
        } else {
            const unsigned w = (((c & 0x07u) << 18) | ((q[1] & 0x3Fu) << 12) | ((q[2] & 0x3Fu) << 6) | (q[3] & 0x3Fu)) -
                               0x10000u;
            *z++ = QChar(static_cast<char16_t>(0xD800u + (w >> 10)));
            *z++ = QChar(static_cast<char16_t>(0xDC00u + (w & 0x3FFu)));
            q += 4;
        }
    }
    if (z - anfang != static_cast<std::ptrdiff_t>(n)) ziel.resize(static_cast<int>(z - anfang));
}

// Strings by their bytes in the document, at most kGemerkteNamen; the
// strings stay where they are while the table lives.
class CTextTabelle {
public:
    // The string of the ASCII bytes, from the table or (when it is full)
    // in ersatz. A document repeats its sequence of names: the entry that
    // came after the last one the time before is tried first.
    const QString& gib(const char* a, std::size_t n, QString& ersatz)
    {
        if (fletzter != nullptr) {
            SEintrag* f = fletzter->folgt;
            if (f != nullptr && f->n == n && std::memcmp(f->a, a, n) == 0) {
                fletzter = f;
                return f->text;
            }
        }
        SEintrag* e = suche(a, n);
        if (e == nullptr) {
            fletzter = nullptr;
            ersatz = QString::fromLatin1(a, static_cast<int>(n));
            return ersatz;
        }
        if (fletzter != nullptr) fletzter->folgt = e;
        fletzter = e;
        return e->text;
    }

private:
    // From the length and the first, middle and last eight bytes: names
    // differ there; the table compares the whole bytes anyway.
    static std::uint64_t streuwert(const char* a, std::size_t n)
    {
        std::uint64_t x = 0, y = 0, m = 0;
        if (n >= 8) {
            std::memcpy(&x, a, 8);
            std::memcpy(&y, a + n - 8, 8);
            if (n > 16) std::memcpy(&m, a + n / 2 - 4, 8);
        } else {
            for (std::size_t i = 0; i < n; ++i) x = (x << 8) | static_cast<unsigned char>(a[i]);
        }
        std::uint64_t h = (x ^ (static_cast<std::uint64_t>(n) << 56)) * 0x9E3779B97F4A7C15ull;
        h = (h ^ (h >> 29) ^ y) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ (h >> 31) ^ m) * 0x94D049BB133111EBull;
        return h ^ (h >> 32);
    }

    struct SEintrag {
        const char* a = nullptr;
        std::size_t n = 0;
        QString text;
        // The entry asked for after this one the last time.
        SEintrag* folgt = nullptr;
    };
    // The entry of the bytes, made when it is new; null when the table is
    // full.
    SEintrag* suche(const char* a, std::size_t n)
    {
        if (feintraege.empty()) feintraege.resize(2 * kGemerkteNamen);
        const std::size_t maske = feintraege.size() - 1;
        for (std::size_t i = static_cast<std::size_t>(streuwert(a, n)) & maske;; i = (i + 1) & maske) {
            SEintrag& e = feintraege[i];
            if (e.a == nullptr) {
                if (fbelegt >= kGemerkteNamen) return nullptr;
                ++fbelegt;
                e.a = a;
                e.n = n;
                e.text = QString::fromLatin1(a, static_cast<int>(n));
                return &e;
            }
            if (e.n == n && std::memcmp(e.a, a, n) == 0) return &e;
        }
    }

    // The entries never move once the table is made.
    std::vector<SEintrag> feintraege;
    std::size_t fbelegt = 0;
    SEintrag* fletzter = nullptr;
};

class CDirektLeser final : public QXmlLocator {
public:
    CDirektLeser(const char* daten, std::size_t groesse, QXmlContentHandler& inhalt, QXmlErrorHandler* fehler)
        : fa(daten), fe(daten + groesse), p(daten), fort(daten), fmarke(daten), finhalt(inhalt), ffehler(fehler)
    {
    }

    // Pages of a mapped file behind the reading position are given back.
    void gib_seiten_frei() { ffreigeben = true; }
    // Only attributes of this name are handed on.
    void setze_nur_attribut(const char* name)
    {
        fnur_attribut = name;
        fnur_laenge = name != nullptr ? std::strlen(name) : 0;
    }

    // Without calls: whether the document is taken. With calls: false when
    // a handler ended the reading.
    template <bool M>
    bool lauf();

    int columnNumber() const override
    {
        rechne_position();
        return fspalte + 1;
    }
    int lineNumber() const override
    {
        rechne_position();
        return fzeile;
    }

private:
    // Line and column of fort (those of the character there, as
    // QXmlSimpleReader counts them: CR LF, LF and a lone CR end a line,
    // columns in UTF-16 units).
    void rechne_position() const
    {
        const char* q = fmarke;
        for (; q < fort; ++q) {
            const unsigned char c = static_cast<unsigned char>(*q);
            if (c == '\n' || (c == '\r' && (q + 1 == fe || q[1] != '\n'))) {
                ++fzeile;
                fspalte = 0;
            } else if ((c & 0xC0) != 0x80) {
                fspalte += c >= 0xF0 ? 2 : 1;
            }
        }
        fmarke = q;
    }

    bool beginnt_mit(const char* text, std::size_t n) const
    {
        return static_cast<std::size_t>(fe - p) >= n && std::memcmp(p, text, n) == 0;
    }
    void ueberspringe_leer()
    {
        while (p < fe && ist_leer(*p)) ++p;
    }
    // Moves over a name (ASCII, no prefix); false when there is none.
    bool name()
    {
        if (p >= fe || (kArten.art[static_cast<unsigned char>(*p)] & NAME_ANFANG) == 0) return false;
        ++p;
#if defined(__SSE2__)
        while (fe - p >= 16) {
            const unsigned m = kein_namenszeichen16(p);
            if (m != 0) {
                p += __builtin_ctz(m);
                return true;
            }
            p += 16;
        }
#endif
        while (p < fe && (kArten.art[static_cast<unsigned char>(*p)] & NAME_ZEICHEN) != 0) ++p;
        return true;
    }
    // Moves over plain text (see nicht_schlicht16) up to the next byte that
    // needs a look.
    void ueberspringe_schlicht()
    {
#if defined(__SSE2__)
        while (fe - p >= 16) {
            const unsigned m = nicht_schlicht16(p);
            if (m != 0) {
                p += __builtin_ctz(m);
                return;
            }
            p += 16;
        }
#endif
        while (p < fe && (kArten.art[static_cast<unsigned char>(*p)] & SCHLICHT) != 0) ++p;
    }
    // One character at p that is neither markup nor a reference: moves over
    // it; false for a control character or invalid UTF-8.
    bool zeichen()
    {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
            ++p;
            return true;
        }
        const auto folge = [&](std::ptrdiff_t i) {
            return p + i < fe && (static_cast<unsigned char>(p[i]) & 0xC0) == 0x80;
        };
        if (c >= 0xC2 && c <= 0xDF) {
            if (!folge(1)) return false;
            p += 2;
            return true;
        }
        if (c >= 0xE0 && c <= 0xEF) {
            if (!folge(1) || !folge(2)) return false;
            const unsigned char c1 = static_cast<unsigned char>(p[1]);
            const unsigned char c2 = static_cast<unsigned char>(p[2]);
            if (c == 0xE0 && c1 < 0xA0) return false;
            if (c == 0xED && c1 >= 0xA0) return false;
            // U+FEFF, U+FFFE, U+FFFF
            if (c == 0xEF && ((c1 == 0xBB && c2 == 0xBF) || (c1 == 0xBF && c2 >= 0xBE))) return false;
            p += 3;
            return true;
        }
        if (c >= 0xF0 && c <= 0xF4) {
            if (!folge(1) || !folge(2) || !folge(3)) return false;
            const unsigned char c1 = static_cast<unsigned char>(p[1]);
            if (c == 0xF0 && c1 < 0x90) return false;
            if (c == 0xF4 && c1 >= 0x90) return false;
            p += 4;
            return true;
        }
        return false;
    }
    // A reference at p ('&'): moves over it and appends its character to
    // ziel when given; false when it is not one of the five predefined
    // entities or a character reference to an XML character.
    bool referenz(std::string* ziel)
    {
        ++p;
        static constexpr std::pair<const char*, char> ENTITAETEN[] = {
            {"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''}};
        if (p < fe && *p == '#') {
            ++p;
            const bool hex = p < fe && *p == 'x';
            if (hex) ++p;
            std::uint32_t z = 0;
            int ziffern = 0;
            for (; p < fe && *p != ';'; ++p, ++ziffern) {
                const char c = *p;
                int w;
                if (c >= '0' && c <= '9')
                    w = c - '0';
                else if (hex && c >= 'a' && c <= 'f')
                    w = c - 'a' + 10;
                else if (hex && c >= 'A' && c <= 'F')
                    w = c - 'A' + 10;
                else
                    return false;
                if (ziffern >= 8) return false;
                z = z * (hex ? 16 : 10) + static_cast<std::uint32_t>(w);
            }
            // QXmlSimpleReader keeps 16 bits of a reference beyond them.
            if (p >= fe || ziffern == 0 || !ist_xml_zeichen(z) || z > 0xFFFF) return false;
            ++p;
            if (ziel != nullptr) haenge_utf8_an(*ziel, z);
            return true;
        }
        for (const auto& e : ENTITAETEN) {
            const std::size_t n = std::strlen(e.first);
            if (beginnt_mit(e.first, n)) {
                p += n;
                if (ziel != nullptr) *ziel += e.second;
                return true;
            }
        }
        return false;
    }
    // Characters up to ende (exclusive, "--", "?>" or "]]>" found by the
    // caller): valid ones only.
    bool nur_zeichen(const char* ende)
    {
        while (p < ende)
            if (!zeichen()) return false;
        return true;
    }
    const char* finde(const char* text, std::size_t n) const
    {
        const void* f = memmem(p, static_cast<std::size_t>(fe - p), text, n);
        return static_cast<const char*>(f);
    }

    const QString& gib_name(const char* a, std::size_t n) { return fnamen.gib(a, n, fname); }

    bool beende()
    {
        if (ffehler != nullptr) ffehler->fatalError(QXmlParseException(finhalt.errorString(), columnNumber(), lineNumber()));
        return false;
    }

    template <bool M>
    bool deklaration();
    template <bool M>
    bool kommentar();
    template <bool M>
    bool verarbeitungsanweisung();
    template <bool M>
    bool cdata();
    template <bool M>
    bool text();
    template <bool M>
    bool starttag();
    template <bool M>
    bool endtag();
    template <bool M>
    bool wert(QString* ziel);
    // Gives back the pages before p once a step of them was read.
    void freigabe()
    {
        if (ffreigeben && static_cast<std::size_t>(p - (ffrei != nullptr ? ffrei : fa)) >= kFreigabeSchritt)
            gib_frei();
    }
    void gib_frei();

    const char* const fa;
    const char* const fe;
    const char* p;
    // The position of the current call.
    const char* fort;
    mutable const char* fmarke;
    mutable int fzeile = 1;
    mutable int fspalte = 0;
    QXmlContentHandler& finhalt;
    QXmlErrorHandler* ffehler;
    bool ffreigeben = false;
    const char* ffrei = nullptr;
    const char* fnur_attribut = nullptr;
    std::size_t fnur_laenge = 0;
    // The open elements: name in the document and, while calling, its
    // string when the name table holds it.
    struct SOffen {
        const char* a;
        std::size_t n;
        const QString* name;
    };
    std::vector<SOffen> fstapel;
    // Attribute names of the current tag, for the check for repeated ones.
    std::vector<std::pair<const char*, std::size_t>> fattributnamen;
    CTextTabelle fnamen;
    CTextTabelle fleerraum;
    QString fname;
    QXmlAttributes fattribute;
    // Attribute values of the current tag and the current text, reused.
    std::vector<QString> fwerte;
    std::size_t fanzahl_werte = 0;
    QString ftext;
    std::string fpuffer;
};

void CDirektLeser::gib_frei()
{
    if (ffrei == nullptr) ffrei = fa;
    static const std::uintptr_t seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t von = (reinterpret_cast<std::uintptr_t>(ffrei) + seite - 1) & ~(seite - 1);
    const std::uintptr_t bis = reinterpret_cast<std::uintptr_t>(p) & ~(seite - 1);
    if (bis > von) madvise(reinterpret_cast<void*>(von), bis - von, MADV_DONTNEED);
    ffrei = p;
}

template <bool M>
bool CDirektLeser::deklaration()
{
    // p after "<?xml" and one blank.
    const auto gleich_wert = [&](std::string_view& wert) {
        ueberspringe_leer();
        if (p >= fe || *p != '=') return false;
        ++p;
        ueberspringe_leer();
        if (p >= fe || (*p != '"' && *p != '\'')) return false;
        const char q = *p++;
        const char* a = p;
        while (p < fe && *p != q) {
            if ((kArten.art[static_cast<unsigned char>(*p)] & NAME_ZEICHEN) == 0) return false;
            ++p;
        }
        if (p >= fe) return false;
        wert = std::string_view(a, static_cast<std::size_t>(p - a));
        ++p;
        return true;
    };
    ueberspringe_leer();
    std::string_view version, encoding, standalone;
    if (!beginnt_mit("version", 7)) return false;
    p += 7;
    if (!gleich_wert(version) || version != "1.0") return false;
    const char* vor = p;
    ueberspringe_leer();
    if (p > vor && beginnt_mit("encoding", 8)) {
        p += 8;
        if (!gleich_wert(encoding) || encoding.size() != 5 || qstrnicmp(encoding.data(), "utf-8", 5) != 0)
            return false;
        vor = p;
        ueberspringe_leer();
    }
    if (p > vor && beginnt_mit("standalone", 10)) {
        p += 10;
        if (!gleich_wert(standalone) || (standalone != "yes" && standalone != "no")) return false;
        ueberspringe_leer();
    }
    if (!beginnt_mit("?>", 2)) return false;
    p += 2;
    if constexpr (M) {
        const auto teil = [](const char* n, std::string_view w) {
            return QLatin1String(n) + QLatin1String("='") + QLatin1String(w.data(), static_cast<int>(w.size())) +
                   QLatin1Char('\'');
        };
        QString daten = teil("version", version);
        if (!encoding.empty()) daten += QLatin1Char(' ') + teil("encoding", encoding);
        if (!standalone.empty()) daten += QLatin1Char(' ') + teil("standalone", standalone);
        fort = p;
        if (!finhalt.processingInstruction(QStringLiteral("xml"), daten)) return beende();
    }
    return true;
}

template <bool M>
bool CDirektLeser::kommentar()
{
    p += 4;
    if (p < fe && *p == '-') return false;
    const char* ende = finde("--", 2);
    if (ende == nullptr || ende + 2 >= fe || ende[2] != '>') return false;
    if (!M && !nur_zeichen(ende)) return false;
    p = ende + 3;
    return true;
}

template <bool M>
bool CDirektLeser::verarbeitungsanweisung()
{
    p += 2;
    const char* a = p;
    if (!name()) return false;
    const std::size_t n = static_cast<std::size_t>(p - a);
    if (n >= 3 && qstrnicmp(a, "xml", 3) == 0) return false;
    const char* daten = p;
    if (!beginnt_mit("?>", 2)) {
        if (p >= fe || !ist_leer(*p)) return false;
        ueberspringe_leer();
        daten = p;
    }
    const char* ende = finde("?>", 2);
    if (ende == nullptr) return false;
    if (!M && !nur_zeichen(ende)) return false;
    p = ende + 2;
    if constexpr (M) {
        fort = p;
        if (!finhalt.processingInstruction(QString::fromLatin1(a, static_cast<int>(n)),
                                           QString::fromUtf8(daten, static_cast<int>(ende - daten))))
            return beende();
    }
    return true;
}

template <bool M>
bool CDirektLeser::cdata()
{
    p += 9;
    const char* ende = finde("]]>", 3);
    if (ende == nullptr) return false;
    if (!M && !nur_zeichen(ende)) return false;
    const char* a = p;
    p = ende + 3;
    if constexpr (M) {
        fort = ende + 2;
        if (!finhalt.characters(QString::fromUtf8(a, static_cast<int>(ende - a)))) return beende();
    }
    return true;
}

template <bool M>
bool CDirektLeser::text()
{
    const char* a = p;
    if constexpr (!M) {
        while (p < fe && *p != '<') {
            const char c = *p;
            if ((kArten.art[static_cast<unsigned char>(c)] & SCHLICHT) != 0) {
                ueberspringe_schlicht();
            } else if (c == '&') {
                if (!referenz(nullptr)) return false;
            } else if (c == ']' && beginnt_mit("]]>", 3)) {
                return false;
            } else if (!zeichen()) {
                return false;
            }
        }
        return p < fe;
    } else {
        // Up to the next '<' (the check pass saw it), noting an '&' on the way.
        bool mit_referenz = false;
#if defined(__SSE2__)
        while (fe - p >= 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const unsigned m = static_cast<unsigned>(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('<')), _mm_cmpeq_epi8(x, _mm_set1_epi8('&')))));
            if (m != 0) {
                p += __builtin_ctz(m);
                break;
            }
            p += 16;
        }
#endif
        while (*p != '<' && *p != '&') ++p;
        if (*p == '&') {
            mit_referenz = true;
            p = static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(fe - p)));
        }
        const std::size_t n = static_cast<std::size_t>(p - a);
        fort = p;
        if (!mit_referenz) {
            if (n <= kGemerkterLeerraum && ist_leer(*a) && nur_leer(a, n, fe))
                return finhalt.characters(fleerraum.gib(a, n, fname)) || beende();
            setze_utf8(ftext, a, n);
            return finhalt.characters(ftext) || beende();
        }
        fpuffer.clear();
        const char* q = a;
        while (q < fort) {
            const char* r = static_cast<const char*>(std::memchr(q, '&', static_cast<std::size_t>(fort - q)));
            if (r == nullptr) r = fort;
            fpuffer.append(q, static_cast<std::size_t>(r - q));
            if (r == fort) break;
            p = r;
            referenz(&fpuffer);
            q = p;
        }
        p = fort;
        setze_utf8(ftext, fpuffer.data(), fpuffer.size());
        return finhalt.characters(ftext) || beende();
    }
}

template <bool M>
bool CDirektLeser::wert(QString* ziel)
{
    if (p >= fe || (*p != '"' && *p != '\'')) return false;
    const char q = *p++;
    const char* a = p;
    bool mit_referenz = false;
    if constexpr (!M) {
        while (p < fe && *p != q) {
            const char c = *p;
            if ((kArten.art[static_cast<unsigned char>(c)] & (SCHLICHT | LEER)) == SCHLICHT) {
                ++p;
            } else if (c == '&') {
                if (!referenz(nullptr)) return false;
                mit_referenz = true;
            } else if (c == '<' || c == '\t' || c == '\n' || c == '\r' || !zeichen()) {
                return false;
            }
        }
        if (p >= fe) return false;
        ++p;
        (void)ziel;
        (void)mit_referenz;
        return true;
    } else {
        const char* ende = static_cast<const char*>(std::memchr(p, q, static_cast<std::size_t>(fe - p)));
        const std::size_t n = static_cast<std::size_t>(ende - a);
        if (std::memchr(a, '&', n) == nullptr) {
            setze_utf8(*ziel, a, n);
        } else {
            fpuffer.clear();
            while (p < ende) {
                if (*p == '&') {
                    referenz(&fpuffer);
                } else {
                    fpuffer += *p;
                    ++p;
                }
            }
            setze_utf8(*ziel, fpuffer.data(), fpuffer.size());
        }
        p = ende + 1;
        return true;
    }
}

template <bool M>
bool CDirektLeser::starttag()
{
    ++p;
    const char* a = p;
    if (!name()) return false;
    const std::size_t n = static_cast<std::size_t>(p - a);
    if constexpr (M) {
        fattribute.clear();
        fanzahl_werte = 0;
    }
    fattributnamen.clear();
    bool leer_element = false;
    for (;;) {
        const char* vor = p;
        ueberspringe_leer();
        if (p >= fe) return false;
        if (*p == '>') {
            fort = p;
            ++p;
            break;
        }
        if (*p == '/') {
            if (p + 1 >= fe || p[1] != '>') return false;
            fort = p;
            p += 2;
            leer_element = true;
            break;
        }
        if (p == vor) return false;
        const char* an = p;
        if (!name()) return false;
        const std::size_t al = static_cast<std::size_t>(p - an);
        if (al >= 5 && std::memcmp(an, "xmlns", 5) == 0) return false;
        if constexpr (!M) {
            if (fattributnamen.size() >= kHoechstAttribute) return false;
            for (const auto& [name_a, name_n] : fattributnamen)
                if (name_n == al && std::memcmp(name_a, an, al) == 0) return false;
            fattributnamen.emplace_back(an, al);
        }
        ueberspringe_leer();
        if (p >= fe || *p != '=') return false;
        ++p;
        ueberspringe_leer();
        QString* w = nullptr;
        if constexpr (M) {
            if (fnur_attribut != nullptr && (al != fnur_laenge || std::memcmp(an, fnur_attribut, al) != 0)) {
                // The check pass saw the closing quote.
                const char q = *p;
                p = static_cast<const char*>(std::memchr(p + 1, q, static_cast<std::size_t>(fe - p - 1))) + 1;
                continue;
            }
            // The strings of the last tag are free again once the handler
            // let go of them.
            if (fwerte.size() <= fanzahl_werte) fwerte.emplace_back();
            w = &fwerte[fanzahl_werte++];
        }
        if (!wert<M>(w)) return false;
        if constexpr (M) {
            const QString& qname = gib_name(an, al);
            fattribute.append(qname, QString(), qname, *w);
        }
    }
    const QString* gemerkt = nullptr;
    if constexpr (M) {
        const QString& qname = gib_name(a, n);
        if (!finhalt.startElement(QString(), qname, qname, fattribute)) return beende();
        if (leer_element && !finhalt.endElement(QString(), qname, qname)) return beende();
        if (&qname != &fname) gemerkt = &qname;
    }
    freigabe();
    if (!leer_element) fstapel.push_back(SOffen{a, n, gemerkt});
    return true;
}

template <bool M>
bool CDirektLeser::endtag()
{
    p += 2;
    const char* a = p;
    // The name of the open element and no further name character.
    const SOffen oben = fstapel.back();
    const std::size_t n = oben.n;
    if (static_cast<std::size_t>(fe - p) < n || std::memcmp(oben.a, a, n) != 0) return false;
    p += n;
    if (p < fe && (kArten.art[static_cast<unsigned char>(*p)] & NAME_ZEICHEN) != 0) return false;
    // The call comes right after the name.
    fort = p;
    ueberspringe_leer();
    if (p >= fe || *p != '>') return false;
    ++p;
    fstapel.pop_back();
    if constexpr (M) {
        const QString& qname = oben.name != nullptr ? *oben.name : gib_name(a, n);
        if (!finhalt.endElement(QString(), qname, qname)) return beende();
    }
    return true;
}

template <bool M>
bool CDirektLeser::lauf()
{
    p = fa;
    fort = fa;
    fmarke = fa;
    fzeile = 1;
    fspalte = 0;
    ffrei = nullptr;
    fstapel.clear();
    if constexpr (M) {
        finhalt.setDocumentLocator(this);
        if (!finhalt.startDocument()) return beende();
    }
    if (beginnt_mit("<?xml", 5) && fe - p > 5 && ist_leer(p[5])) {
        p += 5;
        if (!deklaration<M>()) return false;
    }
    // Before the root element.
    for (;;) {
        ueberspringe_leer();
        if (p >= fe || *p != '<') return false;
        if (beginnt_mit("<!--", 4)) {
            if (!kommentar<M>()) return false;
        } else if (beginnt_mit("<?", 2)) {
            if (!verarbeitungsanweisung<M>()) return false;
        } else if (beginnt_mit("<!", 2)) {
            return false;
        } else {
            break;
        }
    }
    if (!starttag<M>()) return false;
    while (!fstapel.empty()) {
        if (p >= fe) return false;
        bool ok;
        if (*p != '<')
            ok = text<M>();
        else if (fe - p < 2)
            ok = starttag<M>();
        else if (p[1] == '/')
            ok = endtag<M>();
        else if (p[1] == '!')
            ok = beginnt_mit("<!--", 4) ? kommentar<M>() : beginnt_mit("<![CDATA[", 9) && cdata<M>();
        else if (p[1] == '?')
            ok = verarbeitungsanweisung<M>();
        else
            ok = starttag<M>();
        if (!ok) return false;
    }
    // After it.
    for (;;) {
        ueberspringe_leer();
        if (p >= fe) break;
        if (beginnt_mit("<!--", 4)) {
            if (!kommentar<M>()) return false;
        } else if (beginnt_mit("<?", 2)) {
            if (!verarbeitungsanweisung<M>()) return false;
        } else {
            return false;
        }
    }
    if constexpr (M) {
        fort = fe;
        if (!finhalt.endDocument()) return beende();
    }
    return true;
}

}  // namespace

bool lies_xml_direkt(const char* daten, std::size_t groesse, QXmlContentHandler& inhalt, QXmlErrorHandler* fehler)
{
    CDirektLeser leser(daten, groesse, inhalt, fehler);
    if (!leser.lauf<false>()) return false;
    leser.lauf<true>();
    return true;
}

bool lies_xml_datei_direkt(const QString& datei, QXmlContentHandler& inhalt, QXmlErrorHandler* fehler,
                           const char* nur_attribut)
{
    const QByteArray pfad = datei.toLocal8Bit();
    const int fd = open(pfad.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    void* abbild = MAP_FAILED;
    std::size_t groesse = 0;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        groesse = static_cast<std::size_t>(info.st_size);
        abbild = mmap(nullptr, groesse, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    close(fd);
    if (abbild == MAP_FAILED) return false;
    const char* daten = static_cast<const char*>(abbild);
    bool gelesen = false;
    {
        CDirektLeser leser(daten, groesse, inhalt, fehler);
        leser.gib_seiten_frei();
        leser.setze_nur_attribut(nur_attribut);
        if (leser.lauf<false>()) {
            leser.lauf<true>();
            gelesen = true;
        }
    }
    munmap(abbild, groesse);
    return gelesen;
}
