#include "foundation/core/zahlformat.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/core/zahl_intern.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/meldung.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <vector>

// ---------------------------------------------------------------------------
// Shared helpers

CCLocaleBereich::CCLocaleBereich()
{
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    falt = uselocale(c_locale);
}

CCLocaleBereich::~CCLocaleBereich()
{
    uselocale(falt);
}

std::string drucke_c(const char* format, ...)
{
    CCLocaleBereich c_locale;
    char puffer[128];
    va_list args;
    va_start(args, format);
    va_list kopie;
    va_copy(kopie, args);
    const int n = std::vsnprintf(puffer, sizeof puffer, format, args);
    va_end(args);
    std::string text;
    if (n < 0) {
        va_end(kopie);
        return text;
    }
    if (static_cast<size_t>(n) < sizeof puffer) {
        text.assign(puffer, static_cast<size_t>(n));
    } else {
        std::vector<char> gross(static_cast<size_t>(n) + 1);
        std::vsnprintf(gross.data(), gross.size(), format, kopie);
        text.assign(gross.data(), static_cast<size_t>(n));
    }
    va_end(kopie);
    return text;
}

std::string uebersetze_leer(const char* text)
{
    return uebersetze(CString(text), CString()).als_std_string();
}

void warne_funktion(const char* funktion, const std::string& text)
{
    meldung(E_WARNUNG, funktion_klasse(), funktion, text);
}

namespace {

const char* const STERNE = "*********************";

std::string sternfuellung(int breite)
{
    if (breite <= 0)
        return std::string();
    return std::string(STERNE, static_cast<size_t>(breite < 21 ? breite : 21));
}

// "-" at the right edge of the field.
std::string strich(int breite)
{
    if (breite < 2)
        return "-";
    return std::string(static_cast<size_t>(breite - 1), ' ') + "-";
}

void wende_trennzeichen_an(std::string& text)
{
    const char trenner = gib_dezimal_trennzeichen();
    if (trenner == '.')
        return;
    const size_t pos = text.find('.');
    if (pos != std::string::npos)
        text[pos] = trenner;
}

std::string rechtsbuendig(const std::string& text, int breite)
{
    if (static_cast<int>(text.size()) >= breite)
        return text;
    return std::string(static_cast<size_t>(breite) - text.size(), ' ') + text;
}

// ---------------------------------------------------------------------------
// Integers

template <class T>
std::string itoa_ganz(const T& zahl, const int& breite, const char* format,
                      CString& (*fuelle)(CString&, const T&))
{
    if (breite < 0 || breite >= 100) {
        CString text(uebersetze_leer(
            "Breiteangabe breite=%1 nicht im erlaubten Bereich: 0<=breite<100."));
        text.arg(breite);
        warne_funktion("itoa", text.als_std_string());
        return "*";
    }
    if (zahl == static_cast<T>(99999999))
        return strich(breite);
    std::string text = drucke_c(format, breite, zahl);
    if (breite != 0 && static_cast<int>(text.size()) > breite) {
        CString warnung(uebersetze_leer("Ausgabe einer Zahl (%1) uebersteigt angegebene Breite (%2)"));
        fuelle(warnung, zahl);
        warnung.arg(breite);
        warne_funktion("itoa", warnung.als_std_string());
    }
    return text;
}

template <class T>
CString& fuelle_signed(CString& text, const T& zahl)
{
    return text.arg(static_cast<int64_t>(zahl));
}

template <class T>
CString& fuelle_unsigned(CString& text, const T& zahl)
{
    return text.arg(static_cast<uint64_t>(zahl));
}

// ---------------------------------------------------------------------------
// Floating point

enum class EDtoaWarnung { E_A, E_A0, E_B, F_A, F_B, V_A, D_A };

void warne_dtoa(EDtoaWarnung art, const double& zahl, const int& breite,
                const int& nachkommastellen)
{
    const char* anfang = nullptr;
    switch (art) {
    case EDtoaWarnung::E_A:
    case EDtoaWarnung::E_A0:
    case EDtoaWarnung::E_B:
        anfang = "Bei Exponentialdarstellung Ausgabe der Zahl >";
        break;
    case EDtoaWarnung::F_A:
    case EDtoaWarnung::F_B:
        anfang = "Bei Fixkommadarstellung Ausgabe der Zahl >";
        break;
    case EDtoaWarnung::V_A:
        anfang = "Bei variabler Kommadarstellung Ausgabe der Zahl >";
        break;
    case EDtoaWarnung::D_A:
        anfang = "Die Ausgabe der Zahl >";
        break;
    }
    std::string text = uebersetze_leer(anfang);
    text += drucke_c("%#G", zahl);
    text += uebersetze_leer("< innerhalb von >");
    text += drucke_c("%i", breite);
    switch (art) {
    case EDtoaWarnung::E_A0:
        text += uebersetze_leer("< Zeichen Breite nicht moeglich! 0 wird ausgegeben.");
        break;
    case EDtoaWarnung::E_B:
    case EDtoaWarnung::F_B:
        text += uebersetze_leer("< Zeichen Breite und >");
        text += drucke_c("%i", nachkommastellen);
        text += uebersetze_leer("< Nachkommastellen nicht moeglich!");
        break;
    default:
        text += uebersetze_leer("< Zeichen Breite nicht moeglich!");
        break;
    }
    warne_funktion("dtoa", text);
}

// Exponent with at least two digits: shorten as far as the width requires.
void kuerze_exponent(std::string& text, int breite)
{
    const size_t e = text.find('E');
    if (e == std::string::npos)
        return;
    size_t p = e + 1;
    const bool mit_vorzeichen = p < text.size() && (text[p] == '+' || text[p] == '-');
    if (mit_vorzeichen)
        ++p;
    for (int i = 0; i < 2; ++i) {
        // Count the exponent digits up to the first blank.
        size_t ende = p;
        while (ende < text.size() && text[ende] >= '0' && text[ende] <= '9')
            ++ende;
        if (ende - p > 1 && text[p] == '0')
            text.erase(p, 1);
        else
            break;
    }
    if (static_cast<int>(text.size()) > breite && mit_vorzeichen && text[e + 1] == '+')
        text.erase(e + 1, 1);
}

// Integer digits of a positive value: 0 below 1.
int ganzstellen(double wert)
{
    if (wert < 1.0)
        return 0;
    return static_cast<int>(std::trunc(std::log10(wert))) + 1;
}

} // namespace

std::string itoa(const int& zahl, const int& breite)
{
    return itoa_ganz<int>(zahl, breite, "%*i", &fuelle_signed<int>);
}

std::string itoa(const unsigned int& zahl, const int& breite)
{
    return itoa_ganz<unsigned int>(zahl, breite, "%*u", &fuelle_unsigned<unsigned int>);
}

std::string itoa(const long& zahl, const int& breite)
{
    return itoa_ganz<long>(zahl, breite, "%*li", &fuelle_signed<long>);
}

std::string itoa(const unsigned long& zahl, const int& breite)
{
    return itoa_ganz<unsigned long>(zahl, breite, "%*lu", &fuelle_unsigned<unsigned long>);
}

std::string itoa(const long long& zahl, const int& breite)
{
    return itoa_ganz<long long>(zahl, breite, "%*lli", &fuelle_signed<long long>);
}

std::string itoa(const unsigned long long& zahl, const int& breite)
{
    return itoa_ganz<unsigned long long>(zahl, breite, "%*llu",
                                         &fuelle_unsigned<unsigned long long>);
}

std::string itoa_mit_nullen(const unsigned int& zahl, const int& breite)
{
    std::string text = itoa(zahl, breite);
    for (size_t i = 0; i + 1 < text.size() && text[i] == ' '; ++i)
        text[i] = '0';
    return text;
}

std::string itoa(const double& zahl, const int& breite, const int& nachkommastellen,
                 const int& art)
{
    if (!std::isfinite(zahl))
        return "nan";
    if (zahl == 99999999.0)
        return strich(breite);
    if (breite < 0 || breite >= 400) {
        CString text(uebersetze_leer(
            "Breiteangabe breite=%1 nicht im erlaubten Bereich: 0<=breite<%2."));
        text.arg(breite).arg(400);
        warne_funktion("itoa", text.als_std_string());
        return "*";
    }
    if (art == 1)
        return dtoa_exponential(zahl, breite, nachkommastellen);
    if (art == 2)
        return dtoa_fixkomma(zahl, breite, nachkommastellen);

    const bool exponential_zuerst = zahl != 0.0 && std::fabs(zahl) < 0.001;
    const std::string erst = exponential_zuerst
                                 ? dtoa_exponential(zahl, breite, nachkommastellen)
                                 : dtoa_fixkomma(zahl, breite, nachkommastellen);
    if (!erst.empty() && erst[0] == '*')
        return exponential_zuerst ? dtoa_fixkomma(zahl, breite, nachkommastellen)
                                  : dtoa_exponential(zahl, breite, nachkommastellen);
    return erst;
}

std::string dtoa_exponential(const double& zahl, const int& breite, const int& nachkommastellen)
{
    int w = breite;
    int n = nachkommastellen;
    double x = zahl;
    std::string text;

    if (w == 0) {
        text = n < 0 ? drucke_c("%-#E", x) : drucke_c("%-#.*E", n, x);
        wende_trennzeichen_an(text);
        return text;
    }

    bool negativ = false;
    if (x == 0.0) {
        if (n < 0 || n + 3 > w) {
            n = w - 3;
            if (n < 0)
                n = 0;
        }
        text = n == 0 ? drucke_c("%-*.0E", w, x) : drucke_c("%-#*.*E", w, n, x);
        if (static_cast<int>(text.size()) > w && text[0] == '-')
            text.erase(0, 1);
    } else {
        if (x < 0.0) {
            negativ = true;
            w -= 1;
            x = -x;
        }
        bool drucken = true;
        if (x < 1.0) {
            const double g = std::log10(-std::floor(std::log10(x)));
            if (g + 4 - w >= 1) {
                warne_dtoa(EDtoaWarnung::E_A0, zahl, breite, nachkommastellen);
                x = 0.0;
            } else if (n > 0 && n + 5 + g - w >= 1) {
                warne_dtoa(EDtoaWarnung::E_B, zahl, breite, nachkommastellen);
                drucken = false;
            }
        } else if (x < 10.0) {
            if ((n > 0 && w < n + 4) || (n <= 0 && w < 3)) {
                warne_dtoa(EDtoaWarnung::E_A, zahl, breite, nachkommastellen);
                drucken = false;
            }
        } else {
            const double h = std::log10(std::log10(x));
            if (h + 3 - w >= 1) {
                warne_dtoa(EDtoaWarnung::E_A, zahl, breite, nachkommastellen);
                drucken = false;
            } else if (n > 0 && h + 4 + n - w >= 1) {
                warne_dtoa(EDtoaWarnung::E_B, zahl, breite, nachkommastellen);
                drucken = false;
            }
        }
        if (!drucken)
            return sternfuellung(breite);

        if (n >= 0) {
            text = drucke_c("%#*.*E", w, n, x);
        } else {
            if (x < 1e-9)
                n = w - 6;
            else if (x < 1.0)
                n = w - 5;
            else if (x < 1e10)
                n = w - 4;
            else
                n = w - 5;
            if (n < 0)
                n = 0;
            text = n == 0 ? drucke_c("%-*.0E", w, x) : drucke_c("%#-*.*E", w, n, x);
        }
    }

    // Shorten.
    if (static_cast<int>(text.size()) > w) {
        if (n > 0 && text[0] == '0')
            text.erase(0, 1);
        else if (n == 0 && text.size() > 1 && text[1] == '.')
            text.erase(1, 1);
        if (static_cast<int>(text.size()) > w)
            kuerze_exponent(text, w);
    }

    if (negativ) {
        const size_t blank = text.rfind(' ');
        if (blank != std::string::npos)
            text[blank] = '-';
        else
            text.insert(0, 1, '-');
        w = breite;
    }

    if (static_cast<int>(text.size()) > w) {
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        if (static_cast<int>(text.size()) > w) {
            warne_dtoa(EDtoaWarnung::E_A, zahl, breite, nachkommastellen);
            return sternfuellung(breite);
        }
    }
    text = rechtsbuendig(text, w);
    wende_trennzeichen_an(text);
    return text;
}

std::string dtoa_fixkomma(const double& zahl, const int& breite, const int& nachkommastellen)
{
    int w = breite;
    int n = nachkommastellen;
    double x = zahl;
    std::string text;

    if (w == 0) {
        text = n < 0 ? drucke_c("%-#f", x) : drucke_c("%-#.*f", n, x);
        wende_trennzeichen_an(text);
        return text;
    }

    bool negativ = false;
    if (x == 0.0) {
        if (n < 0 || n + 1 > w)
            n = w - 1;
        text = n == 0 ? drucke_c("%-*.0f", w, x) : drucke_c("%-#*.*f", w, n, x);
    } else {
        if (x < 0.0) {
            negativ = true;
            w -= 1;
            x = -x;
        }
        double r = x;
        if (n > 0)
            r = x + 0.5 * std::pow(10.0, -n);
        else if (n == 0)
            r = x + 0.5;

        if (r < 1.0) {
            if (n + 1 > w) {
                warne_dtoa(EDtoaWarnung::F_B, zahl, breite, nachkommastellen);
                return sternfuellung(breite);
            }
        } else {
            const int d = ganzstellen(r);
            if (d > w) {
                warne_dtoa(EDtoaWarnung::F_A, zahl, breite, nachkommastellen);
                return sternfuellung(breite);
            }
            if (n > 0 && d + n + 1 > w) {
                if (x == std::trunc(x)) {
                    n = -1;
                } else {
                    warne_dtoa(EDtoaWarnung::F_B, zahl, breite, nachkommastellen);
                    return sternfuellung(breite);
                }
            }
        }

        if (n < 0) {
            const int d1 = ganzstellen(x);
            n = w - d1;
            if (n > 0)
                n -= 1;
            if (n >= 0) {
                const double r2 = n == 0 ? x + 0.5 : x + 0.5 * std::pow(10.0, -n);
                const int d2 = ganzstellen(r2);
                if (d2 > d1) {
                    n = w - d2;
                    if (n > 0)
                        n -= 1;
                }
            }
            if (n < 0) {
                warne_dtoa(EDtoaWarnung::V_A, zahl, breite, nachkommastellen);
                return sternfuellung(breite);
            }
        }
        text = n == 0 ? drucke_c("%-*.0f", w, x) : drucke_c("%-#*.*f", w, n, x);
    }

    if (static_cast<int>(text.size()) > w && !text.empty() && text[0] == '0')
        text.erase(0, 1);
    if (negativ) {
        text.insert(0, 1, '-');
        w = breite;
    }
    text = rechtsbuendig(text, w);
    if (static_cast<int>(text.size()) > w) {
        const size_t punkt = text.find('.');
        if (punkt == std::string::npos || static_cast<int>(punkt) > w) {
            warne_dtoa(EDtoaWarnung::D_A, zahl, breite, nachkommastellen);
            return sternfuellung(breite);
        }
        text.resize(static_cast<size_t>(w));
    }
    wende_trennzeichen_an(text);
    return text;
}

bool ftoa(const double& zahl, const int& gesamtstellen, const int& nachkommastellen,
          const int& art, const double& schwellwert, const char* nullstring,
          const int& nan_leer, const int& undef_leer, std::string& ergebnis)
{
    if (!std::isfinite(zahl)) {
        if (nan_leer == 1) {
            ergebnis.clear();
        } else {
            int blanks = gesamtstellen - 3;
            if (blanks < 0)
                blanks = 0;
            if (blanks > 32)
                blanks = 32;
            ergebnis = std::string(static_cast<size_t>(blanks), ' ') + "nan";
        }
        return false;
    }
    if (std::fabs(zahl) < schwellwert) {
        ergebnis = nullstring ? nullstring : "";
        if (ergebnis == "0.0" && gib_dezimal_trennzeichen() == ',')
            ergebnis = "0,0";
        return false;
    }
    if (zahl == 99999999.0) {
        ergebnis = undef_leer == 1 ? std::string() : strich(gesamtstellen);
        return false;
    }
    if (gesamtstellen < 0 || gesamtstellen > 99) {
        std::string text = uebersetze_leer("Gesamtstellenangabe gesamtstellen=");
        text += drucke_c("%i", gesamtstellen);
        text += " für Funktion ftoa(const double& zahl, const int& gesamtstellen, const int& "
                "nachkommastellen, const int& art, const double& schwellwert, const string& "
                "nullstring) in 'allg' ";
        text += uebersetze_leer("nicht im erlaubten Bereich: 0<=gesamtstellen<100.");
        warne_funktion("ftoa", text);
        ergebnis = "*";
        return false;
    }
    if (art == 2 && std::fabs(zahl) > 1e50) {
        warne_funktion("ftoa", uebersetze_leer("Zahl kann nicht dargestellt werden"));
        ergebnis = sternfuellung(gesamtstellen);
        return false;
    }
    const char* format = art == 1 ? "%#*.*E" : (art == 2 ? "%#*.*f" : "%#*.*G");
    // A negative precision counts as none given.
    ergebnis = drucke_c(format, gesamtstellen, nachkommastellen, zahl);
    wende_trennzeichen_an(ergebnis);
    return true;
}

std::string ftoa(const double& zahl, const int& gesamtstellen, const int& nachkommastellen,
                 const int& art, const double& schwellwert, const char* nullstring,
                 const int& nan_leer, const int& undef_leer)
{
    std::string ergebnis;
    ftoa(zahl, gesamtstellen, nachkommastellen, art, schwellwert, nullstring, nan_leer,
         undef_leer, ergebnis);
    return ergebnis;
}

bool ftoa_mit_modus(const double& zahl, const int& gesamtstellen, const int& nachkommastellen,
                    const int& max_nachkommastellen, const int& modus, const int& art,
                    const bool& ohne_trimmen, const int& nan_leer, const int& undef_leer,
                    std::string& ergebnis)
{
    int stellen = nachkommastellen;
    if (modus == 2) {
        const int noetig = gib_nachkommastellen(zahl);
        stellen = max_nachkommastellen < noetig ? max_nachkommastellen : noetig;
    }
    const bool gedruckt = ftoa(zahl, gesamtstellen, stellen, art, 0.0, "0.0", nan_leer,
                               undef_leer, ergebnis);
    if (gedruckt && !ohne_trimmen)
        ergebnis = trimme(ergebnis, true, true, ' ');
    return gedruckt;
}

std::string ftoa_mit_modus(const double& zahl, const int& gesamtstellen,
                           const int& nachkommastellen, const int& max_nachkommastellen,
                           const int& modus, const int& art, const bool& ohne_trimmen,
                           const int& nan_leer, const int& undef_leer)
{
    std::string ergebnis;
    ftoa_mit_modus(zahl, gesamtstellen, nachkommastellen, max_nachkommastellen, modus, art,
                   true, nan_leer, undef_leer, ergebnis);
    if (!ohne_trimmen)
        ergebnis = trimme(ergebnis, true, true, ' ');
    return ergebnis;
}

namespace {

void haenge_feld_an(std::string& zeile, std::string feld, const int& breite,
                    const int& gesamtbreite)
{
    if (gesamtbreite == 0) {
        zeile += feld;
        return;
    }
    if (gesamtbreite < breite) {
        CString text(uebersetze_leer("Gesamtbreite %1 kleiner als Objektbreite %2"));
        text.arg(gesamtbreite).arg(breite);
        warne_funktion("string_plus_int", text.als_std_string());
        zeile += gesamtbreite == 1 ? "*" : (gesamtbreite == 2 ? "**" : "***");
        return;
    }
    feld.resize(static_cast<size_t>(gesamtbreite), ' ');
    zeile += feld;
}

} // namespace

void string_plus_int(std::string& zeile, const int& zahl, const int& breite,
                     const int& gesamtbreite)
{
    haenge_feld_an(zeile, itoa(zahl, breite), breite, gesamtbreite);
}

void string_plus_double(std::string& zeile, const double& zahl, const int& breite,
                        const int& gesamtbreite, const double& schwellwert,
                        const int& nachkommastellen)
{
    std::string feld;
    if (schwellwert == 0.0 || std::fabs(zahl) > schwellwert)
        feld = itoa(zahl, breite, nachkommastellen > 0 ? nachkommastellen : -1, 0);
    haenge_feld_an(zeile, feld, breite, gesamtbreite);
}

std::string bool_zu_string(const bool& wert, const int& art)
{
    switch (art) {
    case 1:
        return wert ? "t" : "f";
    case 2:
        return wert ? "true" : "false";
    case 3:
        return wert ? "ja" : "nein";
    default:
        return wert ? "1" : "0";
    }
}

std::string ebool_zu_string(const int& wert, const int& art)
{
    if (wert == 99999999)
        return std::string();
    return bool_zu_string(wert == 1, art);
}

char itohex(const unsigned int& ziffer)
{
    if (ziffer < 10)
        return static_cast<char>('0' + ziffer);
    if (ziffer < 16)
        return static_cast<char>('A' + (ziffer - 10));
    warne_funktion("itohex", uebersetze_leer("Ungueltiger Eingabewert in itohex()"));
    return '0';
}

int runde_int(const double& wert)
{
    if (wert == 99999999.0)
        return 99999999;
    if (wert > 0.0)
        return static_cast<int>(wert + 0.5);
    return static_cast<int>(wert - 0.5);
}

int gib_nachkommastellen(double wert)
{
    double faktor = 1.0;
    for (int i = 0; i < 12; ++i) {
        const double produkt = wert * faktor;
        if (std::fabs(produkt - std::trunc(produkt)) <= 1e-100)
            return i;
        faktor *= 10.0;
    }
    return 12;
}
