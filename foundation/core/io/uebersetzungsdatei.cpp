#include "foundation/core/io/uebersetzungsdatei.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/core/io/zeilen.h"
#include "foundation/steuer/meldung.h"

#include <fstream>
#include <istream>
#include <streambuf>
#include <vector>

namespace {

int ziffernwert(int c, int basis)
{
    if (c >= '0' && c <= '9') {
        const int v = c - '0';
        return v < basis ? v : -1;
    }
    if (basis == 16) {
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    }
    return -1;
}

bool beginnt_mit_text(const std::string& zeile, const char* anfang)
{
    return zeile.compare(0, std::char_traits<char>::length(anfang), anfang) == 0;
}

// The text between the opening quote (at position laenge - 1 of the prefix)
// and the last character, when the line has the form prefix ... ".
bool zitierter_text(const std::string& zeile, const char* prefix, std::string& text)
{
    const std::size_t n = std::char_traits<char>::length(prefix);
    if (zeile.size() < n + 1 || !beginnt_mit_text(zeile, prefix) || zeile.back() != '"') return false;
    text = zeile.substr(n, zeile.size() - n - 1);
    return true;
}

bool fortsetzung(const std::string& zeile, std::string& text)
{
    if (zeile.size() < 2 || zeile.front() != '"' || zeile.back() != '"') return false;
    text = zeile.substr(1, zeile.size() - 2);
    return true;
}

}  // namespace

std::istream& get_line(std::istream& ein, std::string& zeile)
{
    if (!ein.good()) return ein;
    zeile.clear();
    std::streambuf* sb = ein.rdbuf();
    if (!sb) {
        ein.setstate(std::ios::badbit);
        return ein;
    }
    const int eof = std::char_traits<char>::eof();
    bool genommen = false;

    for (;;) {
        int c = sb->sbumpc();
        if (c == eof) {
            ein.setstate(genommen ? std::ios::eofbit : (std::ios::eofbit | std::ios::failbit));
            return ein;
        }
        genommen = true;
        if (c == '\n') return ein;
        if (c != '\\') {
            zeile += static_cast<char>(c);
            continue;
        }

        c = sb->sbumpc();
        if (c == eof) {
            ein.setstate(std::ios::eofbit);
            return ein;
        }
        switch (c) {
        case '"':
        case '\'':
        case '?':
        case '\\': zeile += static_cast<char>(c); continue;
        case 'a': zeile += '\a'; continue;
        case 'b': zeile += '\b'; continue;
        case 'f': zeile += '\f'; continue;
        case 'n': zeile += '\n'; continue;
        case 'r': zeile += '\r'; continue;
        case 't': zeile += '\t'; continue;
        case 'v': zeile += '\v'; continue;
        default: break;
        }

        int basis = 0;
        unsigned wert = 0;
        int ziffern = 0;
        if (c >= '0' && c <= '7') {
            basis = 8;
            wert = static_cast<unsigned>(c - '0');
            ziffern = 1;
        } else if (c == 'x' || c == 'X') {
            basis = 16;
        } else {
            CString text("In get_line(): Unknown Escape-Sequence: '\\%1");
            text.arg(CString(std::string(1, static_cast<char>(c))));
            throw CFehler(E_FATALER_FEHLER, CI18n::klassen_id(), "BITTE_ERGAENZEN_2",
                          text.als_std_string());
        }

        // Further digits of the numeric escape.
        for (;;) {
            if (basis == 8 && ziffern == 3) {
                zeile += static_cast<char>(wert & 0xFFu);
                break;
            }
            const int d = sb->sbumpc();
            if (d == eof) {
                if (basis == 16 && ziffern == 0) zeile += '\\';
                else zeile += static_cast<char>(wert & 0xFFu);
                ein.setstate(std::ios::eofbit);
                return ein;
            }
            const int v = ziffernwert(d, basis);
            if (v >= 0) {
                wert = wert * static_cast<unsigned>(basis) + static_cast<unsigned>(v);
                ++ziffern;
                continue;
            }
            if (basis == 16 && ziffern == 0) {
                // "\x" without a hex digit: a backslash; the character is dropped.
                zeile += '\\';
            } else {
                zeile += static_cast<char>(wert & 0xFFu);
                zeile += static_cast<char>(d);
            }
            break;
        }
    }
}

bool lese_relevante_zeile(std::istream& ein, std::string& zeile)
{
    while (ein.good()) {
        std::string z;
        get_line(ein, z);
        if (ein.fail()) return false;
        if (!ist_leerzeile(z) && z[0] != '#') {
            zeile = z;
            return true;
        }
    }
    return false;
}

void CI18n::importiere_uebersetzungen(const std::string& pfad)
{
    std::ifstream datei(pfad);
    if (!datei) {
        meldung(E_WARNUNG, CI18n::klassen_id(), "importiere_uebersetzungen",
                "Cannot open file '" + pfad + "' for reading!", 0);
        return;
    }

    std::string msgid, msgstr, text;
    std::vector<std::string> unbearbeitet;
    int zustand = 1;
    std::string zeile;
    while (lese_relevante_zeile(datei, zeile)) {
        const std::string z = trimme(zeile, true, true, ' ');
        switch (zustand) {
        case 1:
            if (zitierter_text(z, "msgid \"", text)) {
                msgid = text;
                zustand = 2;
            } else {
                unbearbeitet.push_back(z);
            }
            break;
        case 2:
            if (zitierter_text(z, "msgstr \"", text)) {
                msgstr = text;
                zustand = 3;
            } else if (fortsetzung(z, text)) {
                msgid += text;
            } else {
                unbearbeitet.push_back(z);
            }
            break;
        default:
            if (fortsetzung(z, text)) {
                msgstr += text;
            } else if (zitierter_text(z, "msgid \"", text)) {
                fuebersetzungen[msgid] = msgstr;
                msgid = text;
                zustand = 2;
            } else {
                unbearbeitet.push_back(z);
            }
            break;
        }
    }

    if (zustand == 3) {
        fuebersetzungen[msgid] = msgstr;
    } else if (zustand == 2) {
        meldung(E_WARNUNG, CI18n::klassen_id(), "importiere_uebersetzungen",
                "No msgstr found for msgid\n" + msgid, 0);
    }

    if (!unbearbeitet.empty()) {
        protokolliere_text("Class CI18n, Method \"importiere_uebersetzungen\":", 3, true);
        protokolliere_text("The following lines could not be processed:", 0, true);
        for (const std::string& z : unbearbeitet) protokolliere_text(z, 0, true);
    }
}
