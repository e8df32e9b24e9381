#include "foundation/core/io/zeilen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/io/ciozeile.h"
#include "foundation/core/io/zeichen.h"

#include <istream>
#include <ostream>

bool lese_naechste_zeile(std::istream& ein, std::string& zeile, int& zaehler, bool kommentare)
{
    std::string z;
    while (std::getline(ein, z)) {
        ++zaehler;
        if (!z.empty() && z.back() == '\r') z.pop_back();
        if (z.empty() || (kommentare && z[0] == '!')) continue;
        if (kommentare) {
            std::size_t start = 0;
            std::size_t p;
            while ((p = z.find('!', start)) != std::string::npos) {
                if (p > 0 && z[p - 1] == '\\') {
                    z.erase(p - 1, 1);
                    start = p;  // behind the "!" that now stands at p - 1
                } else {
                    z.erase(p);
                    break;
                }
            }
        }
        if (!ist_leerzeile(z)) {
            zeile = z;
            return true;
        }
    }
    return false;
}

bool lese_naechste_zeile(std::istream& ein, std::string& zeile)
{
    int zaehler = 0;
    return lese_naechste_zeile(ein, zeile, zaehler, true);
}

bool ist_leerzeile(const std::string& zeile)
{
    std::size_t n = zeile.size();
    if (n > 0 && zeile[n - 1] == '\r') --n;
    for (std::size_t i = 0; i < n; ++i) {
        if (zeile[i] != ' ') return false;
    }
    return true;
}

void schreibe_zeile(std::ostream& aus, const std::string& text)
{
    aus << text << '\n';
    aus.flush();
}

std::string conv(std::string text, unsigned breite)
{
    const std::size_t laenge = zeichen_anzahl(text);
    if (laenge > breite) {
        throw CFehler(E_PROGRAMMIERFEHLER, CIOZeile::klassen_id(), "conv",
                      uebersetze(CString("zu langer String übergeben"), CString("")).als_std_string());
    }
    text.append(breite - laenge, ' ');
    return text;
}
