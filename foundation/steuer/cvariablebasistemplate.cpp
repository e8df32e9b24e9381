/*
 * Converts one typed value between its stored form, display text, raw text, SQL literals and
 * QVariant, and checks it against the limits in its descriptor. A single template covers six value
 * types, with if constexpr choosing the branch for each. A type-specific sentinel from
 * gib_wertleer marks a value as not set, and every output path has to decide how to show it.
 * Display methods read through gib_wert or gib_wert_kopie, database methods through
 * gib_wert_direkt, and all writes end in setze_wert. Errors leave as CFehler through wirf.
 */
#include "foundation/steuer/cvariablebasistemplate.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/core/nichtgesetzt.h"
#include "foundation/core/textwert.h"
#include "foundation/core/variables/cvariablebeschr.h"
#include "foundation/core/zahlformat.h"
#include "foundation/steuer/dezimaltrennzeichen.h"

#include <QVariant>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

ORV_RECORD_FUNKTION(cvariablebasistemplate_klasse, "CVariableBasisTemplate")

namespace {

// Compile-time switch for the if constexpr chains below. EBool is in neither this group nor
// ist_gleitkomma, so it ends up in the final else branch of most chains.
template <class T>
constexpr bool ist_ganzzahl = std::is_same<T, int>::value || std::is_same<T, unsigned int>::value;
template <class T>
constexpr bool ist_gleitkomma = std::is_same<T, double>::value || std::is_same<T, float>::value;

// The text is translated while its placeholders are still open, so the lookup key stays constant.
// Values are filled in afterwards by the callers.
CString text_vorlage(const char* text)
{
    return uebersetze(CString(text), cvariablebasistemplate_klasse());
}

// The noreturn attribute matters: branches in gib_wertnull and gib_db_wert end in this call
// without returning a value.
[[noreturn]] void wirf(const EFehlerTyp typ, const char* methode, const CString& text)
{
    throw CFehler(typ, funktion_klasse(), methode, text.als_std_string());
}

std::string ja_nein_uebersetzt(bool ja)
{
    return text_vorlage(ja ? "Ja" : "Nein").als_std_string();
}

// Exact comparison with the sentinel. ist_leer is wider: it also covers hidden variables and
// allows a tolerance for floating point values. NaN equals nothing, so it counts as set here.
template <class T>
bool nicht_gesetzt(const T& wert)
{
    return wert == CVariableBasisTemplate<T>::gib_wertleer();
}

// Blanks at both ends and trailing carriage returns removed.
std::string trimme_zahltext(const std::string& text)
{
    std::string::size_type anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return std::string();
    // For "  12,50 \r" anfang is 2 and ende is 6, so five characters remain: "12,50".
    std::string::size_type ende = text.find_last_not_of(" \r");
    return text.substr(anfang, ende - anfang + 1);
}

// Text of a double by the descriptor's display format. Variant 1 uses the
// stored decimals; variant 2 derives them from the value, at most the
// significant digits, and leaves NaN and the not-set value empty.
std::string beschreiber_format(double wert, const CVariableBeschr& beschr, bool mit_faktor,
                               int variante)
{
    // Callers that format a raw value, or one already converted by rechne_in_einheit, pass false,
    // because the factor would otherwise be applied on top.
    if (mit_faktor) {
        const double faktor = beschr.gib_umrechnungsfaktor();
        if (faktor != 1.0) wert *= faktor;
    }
    const int art = beschr.fexponential ? 1 : 2;
    std::string text;
    if (variante == 1) {
        text = ftoa_mit_modus(wert, 8, beschr.fnachkomma_kurz, beschr.fnachkomma_kurz, 1, art,
                              true, 0, 0);
    } else {
        text = ftoa_mit_modus(wert, 8, beschr.fstellen, beschr.fstellen, 2, art, true, 1, 1);
    }
    return trimme_zahltext(text);
}

template <class T>
std::string zahl_text(const T& wert)
{
    return itoa(wert, 0);
}

// Fills the next open placeholder in place and returns the same text. float is widened to double
// and std::string wrapped in CString, so that one call serves each value type in the error
// messages.
template <class T>
CString& fuelle(CString& text, const T& wert)
{
    if constexpr (ist_gleitkomma<T>) {
        return text.arg(static_cast<double>(wert), 0, -1, 0);
    } else if constexpr (std::is_same<T, std::string>::value) {
        return text.arg(CString(wert));
    } else {
        return text.arg(wert);
    }
}

// Bound of a range check: the value or the translated "unbegrenzt".
template <class T>
CString grenze_text(const T& grenze)
{
    // A limit that is not set means the range is open on that side.
    if (nicht_gesetzt(grenze)) return text_vorlage("unbegrenzt");
    CString text("%1");
    return fuelle(text, grenze);
}

}  // namespace

namespace {

// Trailing blanks and carriage returns removed, cut to max_laenge
// characters (0 or 99999999: 1000000).
std::string db_text(const std::string& text, int max_laenge)
{
    // Leading blanks are kept, unlike in trimme_zahltext. Text of blanks only becomes empty.
    std::string::size_type ende = text.find_last_not_of(" \r");
    std::string rein = ende == std::string::npos ? std::string() : text.substr(0, ende + 1);
    const size_t grenze = (max_laenge <= 0 || max_laenge == 99999999)
                              ? 1000000u
                              : static_cast<size_t>(max_laenge);
    size_t zeichen = 0;
    // The limit counts UTF-8 characters, not bytes, so a multi-byte character is never cut in
    // half. "Grüße" with limit 3 stops at byte 4 and gives "Grü".
    for (size_t i = 0; i < rein.size(); ++zeichen) {
        if (zeichen == grenze) return rein.substr(0, i);
        // Steps over the lead byte, then over the continuation bytes, which have the bit pattern
        // 10xxxxxx.
        ++i;
        while (i < rein.size() && (static_cast<unsigned char>(rein[i]) & 0xC0) == 0x80) ++i;
    }
    return rein;
}

// A single quote inside an SQL literal is written twice: geht's becomes geht''s. gib_db_wert does
// without this step because it adds no surrounding quotes.
std::string verdopple_hochkomma(const std::string& text)
{
    std::string ergebnis;
    for (char zeichen : text) {
        if (zeichen == '\'') ergebnis += '\'';
        ergebnis += zeichen;
    }
    return ergebnis;
}

}  // namespace

// Trims and limits like db_text, but also puts a backslash before certain characters. The limit
// counts source characters, so the result can be longer than max_laenge: "a;b" with limit 2 gives
// a\; with three characters.
std::string bereite_db_text_vor(const std::string& text, int max_laenge)
{
    std::string::size_type ende = text.find_last_not_of(" \r");
    std::string rein = ende == std::string::npos ? std::string() : text.substr(0, ende + 1);
    const size_t grenze = (max_laenge <= 0 || max_laenge == 99999999)
                              ? 1000000u
                              : static_cast<size_t>(max_laenge);
    std::string ergebnis;
    size_t zeichen = 0;
    for (size_t i = 0; i < rein.size();) {
        // One character: a UTF-8 lead byte with its continuation bytes.
        size_t laenge = 1;
        while (i + laenge < rein.size() &&
               (static_cast<unsigned char>(rein[i + laenge]) & 0xC0) == 0x80) {
            ++laenge;
        }
        // Tested before appending, so exactly grenze characters are kept and no backslash is left
        // without its character.
        if (zeichen == grenze) break;
        const std::string z = rein.substr(i, laenge);
        // The comparison uses the whole character because the acute accent takes two bytes, C2 B4,
        // and a byte-wise test could not match it.
        if (z == "/" || z == "\\" || z == "\"" || z == "\xC2\xB4" || z == "`" || z == ";" ||
            z == "'") {
            ergebnis += '\\';
        }
        ergebnis += z;
        ++zeichen;
        i += laenge;
    }
    return ergebnis;
}

// Picks the number of decimals from the room that the digits before the point leave in the field.
// For -12.346 with width 6 and 3 decimals, the sign leaves 5, two digits leave 3, the point takes
// one, and the result is "-12.35".
std::string gib_festbreite_str(double wert, unsigned breite, int nachkomma)
{
    if (breite == 0) return "***";
    // This value gives the same "---" that gib_anzeige_str shows for a value that is not set,
    // whatever the width, except for width 0, which is handled first.
    if (wert == 99999999.0) return "---";
    // A request for no decimals is raised to one. Decimals are dropped only further down, when the
    // width has no room for them.
    if (nachkomma < 1) nachkomma = 1;
    auto format = [](double x, int stellen) {
        // The first snprintf call only measures the length. The second writes into the string, and
        // size() + 1 makes room for the terminating null that std::string keeps behind its
        // characters.
        const int n = std::snprintf(nullptr, 0, "%.*f", stellen, x);
        std::string text(n > 0 ? static_cast<size_t>(n) : 0u, '\0');
        if (n > 0) std::snprintf(&text[0], text.size() + 1, "%.*f", stellen, x);
        return text;
    };
    // With this width there is no fitting to a field: the value gets all requested decimals. The
    // upper bound shrinks as decimals grow; with 2 decimals it is about 1e95.
    if (breite == 99999999u) {
        if (wert > std::pow(10.0, 97 - nachkomma) - 0.000001) return "UEB";
        return format(wert, nachkomma);
    }
    double betrag = wert;
    long w = static_cast<long>(breite);
    // The minus sign takes one character of the field, so one less is left for digits.
    if (wert < 0) {
        betrag = -wert;
        --w;
    }
    // The negated comparison also catches NaN, for which every ordering test is false. Values that
    // pass have at most nine digits before the point, which the loop below relies on.
    if (!(betrag < 1e9)) return "***";
    long stellen = 1;
    // Counts the digits before the point: 1234.5 passes 10, 100 and 1000 and stops at 10000,
    // giving 4.
    for (double grenze = 10.0; betrag >= grenze && stellen < 9; grenze *= 10.0) ++stellen;
    if (w < stellen) return "***";
    // Decimals need at least two free characters, one for the point and one for a digit. 123.4 in
    // width 4 leaves only one, so it becomes "123".
    if (w - stellen > 1 && nachkomma != 0) {
        const long n = std::min<long>(w - stellen - 1, nachkomma);
        return format(wert, static_cast<int>(n));
    }
    return format(wert, 0);
}

template <class T>
CVariableBasisTemplate<T>::CVariableBasisTemplate(CVariableBeschr* beschreibung)
    : CVariableBasis(beschreibung)
{
}

template <class T>
CVariableBasisTemplate<T>::CVariableBasisTemplate(CVariableBeschr* beschreibung, EScope scope)
    : CVariableBasis(beschreibung, scope)
{
}

template <class T>
CVariableBasisTemplate<T>::~CVariableBasisTemplate() = default;

template <class T>
bool CVariableBasisTemplate<T>::ist_typisiert() const
{
    return true;
}

// Null when the descriptor does not belong to value type T. Limits, default and value texts come
// from this typed descriptor, so callers test it first; format, unit and length are read from the
// untyped fbeschreibung.
template <class T>
const CVariableBeschrTemplate<T>* CVariableBasisTemplate<T>::gib_typbeschreibung() const
{
    return dynamic_cast<const CVariableBeschrTemplate<T>*>(this->fbeschreibung);
}

template <class T>
const T& CVariableBasisTemplate<T>::gib_wertleer()
{
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid. There is one sentinel per value type.
    static const T leer = SWerttyp<T>::leer();
    return leer;
}

// Zero makes sense only for numbers. For text and EBool the call is a programming error and
// throws.
template <class T>
const T& CVariableBasisTemplate<T>::gib_wertnull()
{
    if constexpr (std::is_same<T, std::string>::value) {
        wirf(E_PROGRAMMIERFEHLER, "gib_wertnull",
             text_vorlage("Methode gib_wertnull bei string-Variablen nicht zulaessig"));
    } else if constexpr (std::is_same<T, EBool>::value) {
        wirf(E_PROGRAMMIERFEHLER, "gib_wertnull",
             text_vorlage("Methode gib_wertnull bei eboolschen Variablen nicht zulaessig"));
    } else {
        static const T null = T(0);
        return null;
    }
}

template <class T>
T CVariableBasisTemplate<T>::rechne_in_einheit(const T& wert, int von, int nach)
{
    // Text and booleans have no unit and pass through unchanged.
    if constexpr (std::is_same<T, std::string>::value || std::is_same<T, EBool>::value) {
        (void)von;
        (void)nach;
        return wert;
    } else {
        // The sentinel must not be multiplied, or the result would look like a real value.
        if (nicht_gesetzt(wert)) return wert;
        const double faktor = gib_umrechnungsfaktor(static_cast<EEinheit>(von),
                                                    static_cast<EEinheit>(nach), true);
        const double produkt = static_cast<double>(wert) * faktor;
        if constexpr (std::is_same<T, int>::value) {
            return runde_int(produkt);
        } else if constexpr (std::is_same<T, unsigned int>::value) {
            // Adding 0.5 before the truncating cast rounds to the nearest whole number: 2.6
            // becomes 3 and 2.4 becomes 2.
            return static_cast<unsigned int>(produkt + 0.5);
        } else {
            return static_cast<T>(produkt);
        }
    }
}

template <class T>
T CVariableBasisTemplate<T>::gib_wert_kopie() const
{
    return gib_wert();
}

// Writes into the caller's string and returns a reference to it, so the result lives as long as
// that string. A value that is not set gives empty text; gib_anzeige_str builds on this for
// integers and strings.
template <class T>
const std::string& CVariableBasisTemplate<T>::gib_wert_str(std::string& ziel, unsigned) const
{
    const T wert = gib_wert_kopie();
    const CVariableBeschrTemplate<T>* beschr = gib_typbeschreibung();
    if constexpr (ist_ganzzahl<T>) {
        // If the descriptor has value texts, the text assigned to the number is shown instead of
        // its digits.
        if (nicht_gesetzt(wert)) ziel.clear();
        else if (beschr && beschr->fwertetexte) ziel = beschr->fwertetexte->gib_text(wert);
        else ziel = zahl_text(wert);
    } else if constexpr (ist_gleitkomma<T>) {
        if (nicht_gesetzt(wert)) {
            // With short decimals configured the descriptor's format is used. Otherwise the value
            // is multiplied by the factor first and then rounded to a whole number; rounding first
            // would lose precision.
            ziel.clear();
        } else if (this->fbeschreibung->fnachkomma_kurz > 0) {
            ziel = beschreiber_format(wert, *this->fbeschreibung, true, 1);
        } else {
            double x = wert;
            const double faktor = this->fbeschreibung->gib_umrechnungsfaktor();
            if (faktor != 1.0) x *= faktor;
            ziel = trimme_zahltext(itoa(runde_int(x), 0));
        }
    } else if constexpr (std::is_same<T, std::string>::value) {
        // An empty string is not looked up in the value texts but stays empty.
        if (beschr && beschr->fwertetexte) ziel = wert.empty() ? std::string() : beschr->fwertetexte->gib_text(wert);
        else ziel = wert;
    } else {
        // These words are not translated, unlike in gib_anzeige_str, so setze_wert_str can read
        // them back in any interface language.
        if (nicht_gesetzt(wert)) ziel.clear();
        else ziel = wert == E_JA ? "Ja" : "Nein";
    }
    return ziel;
}

// Text for the screen, where a value that is not set appears as "---" instead of empty.
template <class T>
const std::string& CVariableBasisTemplate<T>::gib_anzeige_str(std::string& ziel, unsigned index,
                                                              unsigned breite) const
{
    if constexpr (ist_gleitkomma<T>) {
        const T wert = gib_wert();
        if (nicht_gesetzt(wert)) {
            ziel = "---";
        } else {
            double x = wert;
            const double faktor = this->fbeschreibung->gib_umrechnungsfaktor();
            if (faktor != 1.0) x *= faktor;
            // The width matters only when long decimals are configured. Without them the rounded
            // whole number is written at its full length.
            if (this->fbeschreibung->fnachkomma_lang > 0) {
                ziel = gib_festbreite_str(x, breite, this->fbeschreibung->fnachkomma_lang);
            } else {
                ziel = trimme_zahltext(itoa(runde_int(x), 0));
            }
        }
    } else if constexpr (std::is_same<T, EBool>::value) {
        const T wert = gib_wert_kopie();
        ziel = nicht_gesetzt(wert) ? std::string("---") : ja_nein_uebersetzt(wert == E_JA);
    } else {
        // Order matters: gib_wert_str writes ziel in any case, so the placeholder has to be set
        // after it.
        gib_wert_str(ziel, index);
        if (nicht_gesetzt(gib_wert_kopie())) ziel = "---";
    }
    return ziel;
}

template <class T>
const std::string& CVariableBasisTemplate<T>::gib_defaultwert_str(std::string& ziel, unsigned) const
{
    const CVariableBeschrTemplate<T>* beschr = gib_typbeschreibung();
    // Empty text can mean that there is no default, or that the descriptor does not fit this type.
    if (!beschr || !beschr->fhat_defaultwert) {
        ziel.clear();
        return ziel;
    }
    const T& wert = beschr->fdefaultwert;
    if constexpr (ist_ganzzahl<T> || std::is_same<T, std::string>::value) {
        if (beschr->fwertetexte) ziel = beschr->fwertetexte->gib_text(wert);
        else if constexpr (ist_ganzzahl<T>) ziel = zahl_text(wert);
        else ziel = wert;
    } else if constexpr (ist_gleitkomma<T>) {
        // Defaults go through the variant with stored decimals even if these are zero, where
        // gib_wert_str would round to a whole number itself.
        ziel = beschreiber_format(wert, *beschr, true, 1);
    } else {
        ziel = ja_nein_uebersetzt(wert == E_JA);
    }
    return ziel;
}

namespace {

// Shared form of gib_wert_roh_str and gib_wert_str_in_einheit.
template <class T>
std::string roh_text(const T& wert, const CVariableBeschr& beschr, bool variante)
{
    // Integers appear as digits even if the descriptor has value texts.
    if constexpr (ist_ganzzahl<T>) {
        (void)beschr;
        (void)variante;
        return zahl_text(wert);
    } else if constexpr (ist_gleitkomma<T>) {
        return beschreiber_format(wert, beschr, false, variante ? 1 : 2);
    } else if constexpr (std::is_same<T, std::string>::value) {
        (void)beschr;
        (void)variante;
        return wert;
    } else {
        (void)beschr;
        (void)variante;
        return ja_nein_uebersetzt(wert == E_JA);
    }
}

}  // namespace

template <class T>
const std::string& CVariableBasisTemplate<T>::gib_wert_str_in_einheit(std::string& ziel, unsigned,
                                                                      int einheit,
                                                                      bool variante) const
{
    // Hidden variables give empty text too, because the second argument leaves the hidden check
    // on.
    if (ist_leer(false, false)) {
        ziel.clear();
        return ziel;
    }
    // Converts from the descriptor's unit to the requested one. roh_text then formats without the
    // display factor, so only this conversion takes effect.
    const T wert = rechne_in_einheit(gib_wert(), this->fbeschreibung->feinheit, einheit);
    ziel = roh_text(wert, *this->fbeschreibung, variante);
    return ziel;
}

template <class T>
const std::string& CVariableBasisTemplate<T>::gib_wert_roh_str(std::string& ziel, unsigned,
                                                               bool variante) const
{
    if (ist_leer(false, false)) ziel.clear();
    else ziel = roh_text(gib_wert(), *this->fbeschreibung, variante);
    return ziel;
}

// Formats the direct value without asking ist_leer, so a hidden variable still yields its text.
template <class T>
const std::string& CVariableBasisTemplate<T>::gib_wert_direkt_str(std::string& ziel) const
{
    const T& wert = gib_wert_direkt();
    if constexpr (ist_ganzzahl<T>) {
        ziel = zahl_text(wert);
    } else if constexpr (ist_gleitkomma<T>) {
        ziel = beschreiber_format(wert, *this->fbeschreibung, false, 2);
    } else if constexpr (std::is_same<T, std::string>::value) {
        ziel = wert;
    } else {
        ziel = ja_nein_uebersetzt(wert == E_JA);
    }
    return ziel;
}

template <class T>
std::string CVariableBasisTemplate<T>::gib_zusatz_str() const
{
    return std::string();
}

// Builds the SQL literal for the direct value. For numbers and text, hidden and not-set variables
// both become NULL.
template <class T>
const std::string& CVariableBasisTemplate<T>::gib_db_string(std::string& ziel) const
{
    const T wert = gib_wert_direkt();
    char puffer[512];
    if constexpr (std::is_same<T, int>::value) {
        // The comma expression first prints into the buffer and then yields the buffer as the
        // value to assign.
        if (ist_leer(true, false) || nicht_gesetzt(wert)) ziel = "NULL";
        else ziel = (std::snprintf(puffer, sizeof puffer, "%d", wert), puffer);
    } else if constexpr (std::is_same<T, unsigned int>::value) {
        if (ist_leer(true, false) || nicht_gesetzt(wert)) ziel = "NULL";
        else ziel = (std::snprintf(puffer, sizeof puffer, "%u", wert), puffer);
    } else if constexpr (ist_gleitkomma<T>) {
        // Infinity and NaN would be printed as words rather than numbers, so they are written as
        // NULL.
        if (nicht_gesetzt(wert) || ist_leer(true, false) || !std::isfinite(static_cast<double>(wert))) {
            ziel = "NULL";
        } else {
            ziel = (std::snprintf(puffer, sizeof puffer, "%g", static_cast<double>(wert)), puffer);
        }
    } else if constexpr (std::is_same<T, std::string>::value) {
        // Trimming and cutting come before the quotes are doubled. The length limit then applies
        // to the stored text, and a doubled quote cannot be split by the cut.
        if (ist_leer(true, false)) ziel = "NULL";
        else ziel = "'" + verdopple_hochkomma(db_text(wert, this->fbeschreibung->flaenge)) + "'";
    } else {
        // Booleans are decided by the value alone, without ist_leer, so a hidden one still gives 0
        // or 1. A value outside the three known states throws.
        if (wert == E_NEIN) {
            ziel = "0";
        } else if (wert == E_JA) {
            ziel = "1";
        } else if (wert == E_NICHT_GESETZT) {
            ziel = "NULL";
        } else {
            wirf(E_PROGRAMMIERFEHLER, "gib_db_string", text_vorlage("unbekannter Typ %1").arg(wert));
        }
    }
    return ziel;
}

// Makes the same decisions as gib_db_string but returns a QVariant. A missing value becomes a null
// QVariant that still carries its type, and text is returned without quotes or doubling.
template <class T>
QVariant CVariableBasisTemplate<T>::gib_db_wert() const
{
    const T wert = gib_wert_direkt();
    if constexpr (std::is_same<T, int>::value) {
        if (ist_leer(true, false) || nicht_gesetzt(wert)) return QVariant(QVariant::Int);
        return QVariant(wert);
    } else if constexpr (std::is_same<T, unsigned int>::value) {
        if (ist_leer(true, false) || nicht_gesetzt(wert)) return QVariant(QVariant::UInt);
        return QVariant(wert);
    } else if constexpr (ist_gleitkomma<T>) {
        if (nicht_gesetzt(wert) || ist_leer(true, false) || !std::isfinite(static_cast<double>(wert)))
            return QVariant(QVariant::Double);
        return QVariant(static_cast<double>(wert));
    } else if constexpr (std::is_same<T, std::string>::value) {
        if (ist_leer(true, false)) return QVariant(QVariant::String);
        return QVariant(QString::fromStdString(db_text(wert, this->fbeschreibung->flaenge)));
    } else {
        if (wert == E_NEIN) return QVariant(0);
        if (wert == E_JA) return QVariant(1);
        if (wert == E_NICHT_GESETZT) return QVariant(QVariant::Int);
        wirf(E_PROGRAMMIERFEHLER, "gib_db_wert", text_vorlage("unbekannter Typ %1").arg(wert));
    }
}

template <class T>
const std::string& CVariableBasisTemplate<T>::gib_db_typ(std::string& ziel) const
{
    if constexpr (ist_ganzzahl<T>) {
        ziel = "int";
    } else if constexpr (std::is_same<T, double>::value) {
        ziel = "double";
    } else if constexpr (std::is_same<T, float>::value) {
        ziel = "float";
    } else if constexpr (std::is_same<T, std::string>::value) {
        const int laenge = this->fbeschreibung->flaenge;
        // Length 0 means text without a fixed length; a length of 30 gives "char(30)".
        ziel = laenge == 0 ? std::string("text") : "char(" + itoa(laenge, 0) + ")";
    } else {
        ziel = "bool";
    }
    return ziel;
}

// Reads text into the variable. With pruefen set, numbers are checked before anything is stored,
// so a rejected entry leaves the old value in place. Text is stored as it comes.
template <class T>
void CVariableBasisTemplate<T>::setze_wert_str(const std::string& text, bool pruefen)
{
    if constexpr (std::is_same<T, std::string>::value) {
        (void)pruefen;
        setze_wert(text);
    } else if constexpr (std::is_same<T, EBool>::value) {
        (void)pruefen;
        std::string gross = text;
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which bytes above 127 can have as plain char.
        for (char& c : gross) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (gross == "JA" || gross == "TRUE" || text == "1") {
            setze_wert(E_JA);
        } else if (gross == "NEIN" || gross == "FALSE" || text == "0") {
            setze_wert(E_NEIN);
        } else if (text.empty()) {
            setze_wert(E_NICHT_GESETZT);
        } else {
            wirf(E_EINGABEFEHLER, "setze_wert_str",
                 text_vorlage("%1 ist unzulaessiger Wert fuer boolsche Variable").arg(CString(text)));
        }
    } else {
        // Empty text clears a number and skips the checks, so a field can be emptied whatever its
        // limits are.
        if (text.empty()) {
            setze_wert(gib_wertleer());
            return;
        }
        T neu;
        if constexpr (ist_ganzzahl<T>) {
            // The leading decimal integer as C atoi reads it.
            const int zahl = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
            if constexpr (std::is_same<T, unsigned int>::value) {
                // Must be tested before the cast to unsigned, which would turn -1 into 4294967295.
                if (pruefen && zahl < 0) {
                    wirf(E_EINGABEFEHLER, "setze_wert_str",
                         text_vorlage("Wert %1 darf nicht negativ sein").arg(CString(text)));
                }
            }
            neu = static_cast<T>(zahl);
        } else {
            const double zahl = gib_dezimal_trennzeichen() == ','
                                    ? string_zu_double(text, nullptr)
                                    : std::atof(text.c_str());
            neu = static_cast<T>(zahl);
            // A checked entry that matches the current value within the tolerance ends here,
            // without limit checks and without a write, so the stored value keeps its full
            // precision.
            if (pruefen && gleich_mit_toleranz(zahl, static_cast<double>(gib_wert()), 0.001, 0.0)) {
                return;
            }
        }
        if (pruefen) {
            if (const CVariableBeschrTemplate<T>* beschr = gib_typbeschreibung()) {
                // Limits are compared exactly here, while pruefe_wert allows a tolerance. Only the
                // hard limits block an entry; the plausible range is left to pruefe_wert.
                if (!nicht_gesetzt(beschr->funtergrenze) && neu < beschr->funtergrenze) {
                    CString meldung = text_vorlage("Wert %1 ist zu klein - Untergrenze = %2");
                    meldung.arg(CString(text));
                    wirf(E_EINGABEFEHLER, "setze_wert_str", fuelle(meldung, beschr->funtergrenze));
                }
                if (!nicht_gesetzt(beschr->fobergrenze) && neu > beschr->fobergrenze) {
                    CString meldung = text_vorlage("Wert %1 ist zu gross - Obergrenze = %2");
                    meldung.arg(CString(text));
                    wirf(E_EINGABEFEHLER, "setze_wert_str", fuelle(meldung, beschr->fobergrenze));
                }
            }
        }
        setze_wert(neu);
    }
}

// Returns false and changes nothing if the other variable has a different value type. A source
// that is empty or hidden clears this one.
template <class T>
bool CVariableBasisTemplate<T>::kopiere_wert(const CVariableBasis& andere)
{
    const auto* quelle = dynamic_cast<const CVariableBasisTemplate<T>*>(&andere);
    if (!quelle) return false;
    if (quelle->ist_leer(false, false)) loesche_wert();
    else setze_wert(quelle->gib_wert());
    return true;
}

// direkt chooses between gib_wert_direkt and gib_wert; ohne_ausblendung switches off the rule that
// a hidden variable counts as empty.
template <class T>
bool CVariableBasisTemplate<T>::ist_leer(bool direkt, bool ohne_ausblendung) const
{
    if (!ohne_ausblendung && this->ist_ausgeblendet()) return true;
    const T& wert = direkt ? gib_wert_direkt() : gib_wert();
    if constexpr (ist_gleitkomma<T>) {
        // Floating point values within 0.001 of the sentinel count as empty, so small rounding
        // errors do not turn a missing value into a real one.
        return std::fabs(static_cast<double>(wert) - static_cast<double>(gib_wertleer())) < 0.001;
    } else {
        return nicht_gesetzt(wert);
    }
}

template <class T>
bool CVariableBasisTemplate<T>::hat_keinen_wert() const
{
    // With a Zusatzobjekt present, being hidden is not enough: the value itself must also be
    // missing. A hidden variable with a Zusatzobjekt and a set value is therefore still checked by
    // pruefe_wert.
    return ist_leer(false, false) &&
           (gib_zusatzobjekt() == nullptr || nicht_gesetzt(gib_wert_kopie()));
}

template <class T>
void CVariableBasisTemplate<T>::loesche_wert()
{
    setze_wert(gib_wertleer());
}

// Returns 3 for a breach of the permitted range, 2 for a breach of the plausible range and 0 if
// nothing was found. The first breach ends the check, so at most one range entry is added to the
// list per call.
template <class T>
int CVariableBasisTemplate<T>::pruefe_wert(std::vector<SPruefEintrag>& liste, int index) const
{
    const int pflicht = CVariableBasis::pruefe_wert(liste, index);
    // A base class result above 2 is passed on at once. Lower results are not returned; the range
    // checks decide instead.
    if (pflicht > 2) return pflicht;
    const CVariableBeschrTemplate<T>* beschr = gib_typbeschreibung();
    if (!beschr || beschr->gib_zustand() == 0 || hat_keinen_wert()) return 0;
    const T wert = gib_wert_kopie();

    // The order of the fill calls must match the placeholders: value, name, lower and upper limit.
    // The code is returned so that callers can pass it straight on.
    auto befund = [&](const char* text, const T& unten, const T& oben, int code) {
        CString meldung = text_vorlage(text);
        fuelle(meldung, wert);
        meldung.arg(CString(beschr->gib_variablenname()));
        meldung.arg(grenze_text(unten));
        meldung.arg(grenze_text(oben));
        SPruefEintrag eintrag;
        eintrag.fcode = code;
        eintrag.ftext = meldung.als_std_string();
        liste.push_back(eintrag);
        return code;
    };
    // A value that sind_gleich treats as equal to the limit at 0.01 is no breach, which tolerates
    // rounding at the edge.
    auto unter = [&](const T& grenze) {
        return !nicht_gesetzt(grenze) && wert < grenze && !beschr->sind_gleich(wert, grenze, 0.01);
    };
    auto ueber = [&](const T& grenze) {
        return !nicht_gesetzt(grenze) && wert > grenze && !beschr->sind_gleich(wert, grenze, 0.01);
    };

    // Permitted limits come before plausible ones so that the graver code wins. With a permitted
    // range of 0 to 100 and a plausible one of 10 to 50, 120 gives 3 and 70 gives 2.
    if (unter(beschr->funtergrenze)) {
        return befund("Wert %1 der Variablen %2 liegt unterhalb des zulässigen Wertebereichs (%3 - %4)",
                      beschr->funtergrenze, beschr->fobergrenze, 3);
    }
    if (ueber(beschr->fobergrenze)) {
        return befund("Wert %1 der Variablen %2 liegt oberhalb des zulässigen Wertebereichs (%3 - %4)",
                      beschr->funtergrenze, beschr->fobergrenze, 3);
    }
    if (unter(beschr->fplausibel_unten)) {
        return befund("Wert %1 der Variablen %2 liegt unterhalb des plausiblen Wertebereichs (%3 - %4)",
                      beschr->fplausibel_unten, beschr->fplausibel_oben, 2);
    }
    if (ueber(beschr->fplausibel_oben)) {
        return befund("Wert %1 der Variablen %2 liegt oberhalb des plausiblen Wertebereichs (%3 - %4)",
                      beschr->fplausibel_unten, beschr->fplausibel_oben, 2);
    }
    return 0;
}

template <class T>
void CVariableBasisTemplate<T>::setze_auf_defaultwert()
{
    const CVariableBeschrTemplate<T>* beschr = gib_typbeschreibung();
    // Without a default the current value stays as it is; it is not cleared.
    if (beschr && beschr->fhat_defaultwert) setze_wert(beschr->fdefaultwert);
}

template <class T>
bool CVariableBasisTemplate<T>::hat_defaultwert() const
{
    const CVariableBeschrTemplate<T>* beschr = gib_typbeschreibung();
    return beschr && beschr->fhat_defaultwert;
}

template <class T>
bool CVariableBasisTemplate<T>::ist_ausgeblendet_typisiert() const
{
    return this->ist_ausgeblendet();
}

template <class T>
bool CVariableBasisTemplate<T>::uebernehme_wert(const CVariableBasis& andere)
{
    const auto* quelle = dynamic_cast<const CVariableBasisTemplate<T>*>(&andere);
    if (!quelle) return false;
    const T wert = quelle->gib_wert_direkt();
    // A missing source value leaves this variable untouched, whereas kopiere_wert would clear it.
    if (nicht_gesetzt(wert)) return false;
    setze_wert(wert);
    return true;
}

// Returns true if it wrote to this variable. Both sides are read through gib_wert_direkt, so
// hiding plays no part.
template <class T>
bool CVariableBasisTemplate<T>::uebernehme_aenderung(const CVariableBasis& andere, bool nur_belegte)
{
    const auto* quelle = dynamic_cast<const CVariableBasisTemplate<T>*>(&andere);
    if (!quelle) return false;
    const T neu = quelle->gib_wert_direkt();
    if (nicht_gesetzt(neu)) {
        // nur_belegte protects the existing value from being cleared by a source without one.
        if (nur_belegte) return false;
        loesche_wert();
        return true;
    }
    const T alt = gib_wert_direkt();
    bool gleich;
    // The descriptor's own comparison takes precedence. The fallbacks apply only if no descriptor
    // of the matching type exists.
    if (const CVariableBeschrTemplate<T>* beschr = gib_typbeschreibung()) {
        gleich = beschr->sind_gleich(alt, neu, 0.01);
    } else if constexpr (ist_gleitkomma<T>) {
        gleich = gleich_mit_toleranz(alt, neu, 0.01, 0.0);
    } else {
        gleich = alt == neu;
    }
    // Values that count as equal are not written, so differences within the tolerance do not show
    // up as a change.
    if (gleich) return false;
    setze_wert(neu);
    return true;
}

template <class T>
bool CVariableBasisTemplate<T>::ist_gleich(const CVariableBasis& andere, double toleranz) const
{
    const auto* quelle = dynamic_cast<const CVariableBasisTemplate<T>*>(&andere);
    // Different value types are never equal, so an int 5 does not match a double 5.0.
    if (!quelle) return false;
    if constexpr (ist_gleitkomma<T>) {
        return gleich_mit_toleranz(gib_wert(), quelle->gib_wert(), toleranz, 0.0);
    } else {
        (void)toleranz;
        return gib_wert() == quelle->gib_wert();
    }
}

template <class T>
void* CVariableBasisTemplate<T>::gib_zusatzobjekt() const
{
    const CVariableBeschrTemplate<T>* beschr = gib_typbeschreibung();
    return beschr ? beschr->gib_zusatzobjekt() : nullptr;
}

// The member functions are defined in this source file, so only the types listed here can be
// linked. A new type needs a line here and its own branches above, since many final else branches
// assume EBool.
template class CVariableBasisTemplate<int>;
template class CVariableBasisTemplate<unsigned int>;
template class CVariableBasisTemplate<float>;
template class CVariableBasisTemplate<double>;
template class CVariableBasisTemplate<std::string>;
template class CVariableBasisTemplate<EBool>;
