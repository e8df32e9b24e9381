/*
 * Reads and writes text records with fixed columns, where one record may span several lines.
 * Fields register with their record when constructed and hold their current value as text; the
 * record sorts them by line and start column before it reads, writes or draws the layout. Reading
 * cuts the lines into field values, fetches another line from the stream when the next field lies
 * on a different one, and checks gaps, overlaps and mandatory fields on the way. Writing pads the
 * values back into their columns and then empties them, so they must be set anew for each record.
 */
#include "foundation/core/io/ciozeile.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/core/io/zeichen.h"
#include "foundation/core/io/zeilen.h"
#include "foundation/core/textwert.h"
#include "foundation/core/zahlformat.h"
#include "foundation/steuer/kernvariablen.h"
#include "foundation/steuer/meldung.h"

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <ostream>

ORV_KLASSE_DEF(CIOZeile, CObjekt)
ORV_KLASSE_DEF(CIOElement, CObjekt)

namespace {

std::string ohne_blanks_links(const std::string& text)
{
    const std::size_t p = text.find_first_not_of(' ');
    return p == std::string::npos ? std::string() : text.substr(p);
}

std::string ohne_blanks_cr_rechts(const std::string& text)
{
    const std::size_t p = text.find_last_not_of(" \r");
    return p == std::string::npos ? std::string() : text.substr(0, p + 1);
}

std::string uebersetzt(const char* text)
{
    return uebersetze(CString(text), CObjekt::klassen_id()).als_std_string();
}

// Characters [von, bis) of a line given with its character positions.
std::string spalten(const std::string& zeile, const std::vector<std::size_t>& pos, int von, int bis)
{
    const int n = static_cast<int>(pos.size()) - 1;
    if (von < 0) von = 0;
    if (bis > n) bis = n;
    if (von >= bis) return std::string();
    return zeile.substr(pos[von], pos[bis] - pos[von]);
}

}  // namespace

// ---------------------------------------------------------------------------
// CIOZeile

CIOZeile::CIOZeile(bool loesche_elemente) : floesche_elemente(loesche_elemente) {}

// The copy points to the same field objects, so a value read through one record shows in the
// other. Since only the source may delete the fields, the copy must not be used after they are
// gone.
CIOZeile::CIOZeile(const CIOZeile& other)
    : CObjekt(other), felemente(other.felemente), floesche_elemente(false), fsatzmarken(false)
{
}

CIOZeile::~CIOZeile()
{
    // Deleting requires that the fields were created with new and belong to no other deleting
    // record.
    if (floesche_elemente) {
        for (CIOElement* e : felemente) delete e;
    }
}

void CIOZeile::ausgabe(std::ostream&) const {}

// Fields may be attached in any sequence, because the methods that depend on their order call
// sortiere first.
void CIOZeile::haenge_an(CIOElement* element)
{
    felemente.push_back(element);
}

// Reading compares each field with its predecessor and writing appends from left to right, so both
// rely on this order. Fields with the same line and start keep the sequence in which they were
// attached.
void CIOZeile::sortiere()
{
    std::stable_sort(felemente.begin(), felemente.end(),
                     [](const CIOElement* a, const CIOElement* b) {
                         if (a->fzeile != b->fzeile) return a->fzeile < b->fzeile;
                         return a->fanfang < b->fanfang;
                     });
}

void CIOZeile::loesche_werte()
{
    for (CIOElement* e : felemente) e->setze_string(std::string());
}

// A mandatory field in columns 1 to 3 and an optional one in columns 5 to 6 give the row "*** oo";
// with marke 'X' it becomes "X** oo".
std::string CIOZeile::gib_belegungsmuster(int zeile, char marke)
{
    sortiere();

    std::vector<int> nummern;
    if (zeile == 0) {
        nummern.push_back(1);
        for (const CIOElement* e : felemente) {
            if (e->fzeile != 1 && std::find(nummern.begin(), nummern.end(), e->fzeile) == nummern.end())
                nummern.push_back(e->fzeile);
        }
        std::sort(nummern.begin() + 1, nummern.end());
    } else {
        nummern.push_back(zeile);
    }

    std::string ergebnis;
    for (int nummer : nummern) {
        std::string reihe;
        for (const CIOElement* e : felemente) {
            if (e->fzeile != nummer || e->fende < e->fanfang || e->fanfang < 0) continue;
            if (static_cast<int>(reihe.size()) <= e->fende) reihe.resize(e->fende + 1, ' ');
            std::fill(reihe.begin() + e->fanfang, reihe.begin() + e->fende + 1,
                      e->fpflicht ? '*' : 'o');
        }
        if (marke != 0 && !reihe.empty()) reihe[0] = marke;
        ergebnis += reihe;
        ergebnis += '\n';
    }
    return ergebnis;
}

bool CIOZeile::lese_zeile(std::string& zeile, std::istream& ein)
{
    int zaehler = 0;
    return lese_zeile(zeile, ein, zaehler);
}

bool CIOZeile::lese_zeile(std::string& zeile, std::istream& ein, int& zeilenzaehler)
{
    // Emptying all values up front means that fields not reached before an early return are empty
    // instead of keeping the previous record's text.
    loesche_werte();
    sortiere();

    int aktuell = 1;
    std::vector<std::size_t> pos = zeichen_positionen(zeile);

    for (std::size_t i = 0; i < felemente.size(); ++i) {
        CIOElement* f = felemente[i];
        f->fwert.clear();

        if (f->fzeile != aktuell) {
            if (ein.fail()) {
                throw CFehler(E_PROGRAMMIERFEHLER, CIOZeile::klassen_id(), "lese_zeile",
                              uebersetzt("Kann keine Folgezeile fuer mehrzeiliges Datenformat einlesen"));
            }
            std::string neue;
            if (!lese_naechste_zeile(ein, neue, zeilenzaehler, true)) {
                if (aktuell == -1) return true;
                if (fsatzmarken) {
                    zeile.clear();
                    return false;
                }
                CString text(uebersetzt("Zeile %1 nicht vollstaendig eingelesen"));
                text.arg(aktuell);
                throw CFehler(E_SYNTAXFEHLER, CIOZeile::klassen_id(), "lese_zeile",
                              text.als_std_string());
            }
            zeile = neue;
            pos = zeichen_positionen(zeile);
            if (fsatzmarken) {
                if (zeile.size() >= 2 && zeile.compare(0, 2, "##") == 0) return true;
                if (zeile[0] != 'K') {
                    const int nummer = string_zu_int(zeichen_teil(zeile, 0, 2));
                    if (nummer < aktuell) return false;
                }
            }
            aktuell = f->fzeile;
        }

        // Text in front of the field.
        std::string luecke;
        // The first field of a line is checked from column 0. In record-marker mode a field
        // therefore has to cover the line number, or the number itself counts as stray text.
        if (i == 0 || felemente[i - 1]->fzeile != f->fzeile) {
            luecke = spalten(zeile, pos, 0, f->fanfang);
        } else {
            const CIOElement* p = felemente[i - 1];
            // Both ends are inclusive, so fields 1 to 5 and 5 to 8 collide (4 >= 4), while 1 to 5
            // and 6 to 8 do not. The message adds 1 to return to the counting of the constructor.
            if (p->fende >= f->fanfang) {
                CString text(uebersetzt("ueberlappende Argumente\nEnde: %1\nAnfang: %2"));
                text.arg(p->fende + 1).arg(f->fanfang + 1);
                throw CFehler(E_PROGRAMMIERFEHLER, CIOZeile::klassen_id(), "lese_zeile",
                              text.als_std_string());
            }
            luecke = spalten(zeile, pos, p->fende + 1, f->fanfang);
        }
        if (!ist_leerzeile(luecke)) {
            // gib_belegungsmuster sorts felemente again during this loop; the list is already in
            // order and the sort is stable, so index i still names the same field.
            const std::string text = itoa(aktuell, 0) + ":" + gib_belegungsmuster(aktuell, 0) +
                                     "\n" + "  " + zeile;
            // The setting decides whether stray text ends the reading or only gives a warning,
            // after which the field is still filled. Text behind the last field of a line is not
            // looked at.
            if (gib_sv_fehler_bei_syntaxverletzung().gib_wert() == E_JA) {
                throw CFehler(E_SYNTAXFEHLER, CIOZeile::klassen_id(), "lese_zeile", text);
            }
            meldung(E_WARNUNG, CIOZeile::klassen_id(), "lese_zeile", text, 0);
        }

        const int laenge = static_cast<int>(pos.size()) - 1;
        std::string wert;
        // A field starting beyond the end of the line stays empty; one that is only partly there
        // gets the characters that exist.
        if (f->fanfang < laenge) {
            wert = spalten(zeile, pos, f->fanfang, f->fanfang + f->gib_breite());
            if (f->ftrim_links) wert = ohne_blanks_links(wert);
            if (f->ftrim_rechts) wert = ohne_blanks_cr_rechts(wert);
        }
        if (f->fpflicht && (f->fanfang >= laenge || ist_leerzeile(wert))) {
            const std::string text = uebersetzt("Pflichtbelegung fehlt\n") +
                                     gib_belegungsmuster(aktuell, 0) + "\n" + zeile;
            throw CFehler(E_EINGABEFEHLER, CIOZeile::klassen_id(), "lese_zeile", text);
        }
        f->fwert = wert;
    }

    // In record-marker mode an empty zeile tells the caller that the record was used up, in
    // contrast to the early return above, which hands over an unread line.
    if (fsatzmarken) zeile.clear();
    return false;
}

// Fields 1 to 3 with "AB" and 6 to 8, right-aligned, with "7" become "AB", five blanks and "7".
// Padding at the end of a line is dropped on output. Mandatory fields are not checked here.
void CIOZeile::schreibe_zeilen(std::ostream& aus)
{
    sortiere();

    auto schreibe = [&aus](const std::string& z) { aus << ohne_blanks_cr_rechts(z) << std::endl; };

    std::string ausgabe;
    // Counted apart from ausgabe.size(), which gives bytes and would shift the columns after a
    // multi-byte character.
    std::size_t ausgabe_zeichen = 0;
    bool erste = true;
    int zeilennummer = 0;
    for (CIOElement* f : felemente) {
        if (!erste && f->fzeile != zeilennummer) {
            schreibe(ausgabe);
            ausgabe.clear();
            ausgabe_zeichen = 0;
        }
        erste = false;
        zeilennummer = f->fzeile;

        std::string wert = f->fwert;
        const std::size_t wert_zeichen = zeichen_anzahl(wert);
        const std::size_t breite = static_cast<std::size_t>(std::max(0, f->gib_breite()));
        if (wert_zeichen < breite) {
            if (f->frechtsbuendig) wert.insert(0, breite - wert_zeichen, ' ');
            else wert.append(breite - wert_zeichen, ' ');
        }
        const std::size_t anfang = static_cast<std::size_t>(std::max(0, f->fanfang));
        if (ausgabe_zeichen < anfang) {
            ausgabe.append(anfang - ausgabe_zeichen, ' ');
            ausgabe_zeichen = anfang;
        }
        ausgabe += wert;
        ausgabe_zeichen += std::max(wert_zeichen, breite);
        f->fwert.clear();
    }
    // The loop writes a line only when the next one begins, so the last is still pending; a record
    // without fields writes one empty line.
    schreibe(ausgabe);
}

// ---------------------------------------------------------------------------
// CIOElement

CIOElement::CIOElement(CIOZeile& satz, int zeile, int anfang, int ende, bool pflicht,
                       bool trimmen, bool rechtsbuendig)
    : CIOElement(satz, zeile, anfang, ende, pflicht, trimmen, trimmen, rechtsbuendig)
{
}

// Columns are stored from 0 with an inclusive end: 1 to 5 becomes 0 to 4, width 5. The record
// keeps the pointer, so the field must live as long as the record uses it.
CIOElement::CIOElement(CIOZeile& satz, int zeile, int anfang, int ende, bool pflicht,
                       bool trim_links, bool trim_rechts, bool rechtsbuendig)
    : fzeile(zeile),
      fanfang(anfang - 1),
      fende(ende - 1),
      fpflicht(pflicht),
      ftrim_links(trim_links),
      ftrim_rechts(trim_rechts),
      frechtsbuendig(rechtsbuendig)
{
    satz.haenge_an(this);
}

CIOElement::~CIOElement() = default;

void CIOElement::ausgabe(std::ostream&) const {}

void CIOElement::setze_string(const std::string& wert)
{
    const int breite = gib_breite();
    const std::size_t laenge = zeichen_anzahl(wert);
    // The length is cast to a signed type because comparing it unsigned would turn a negative
    // width into a huge one and never cut.
    if (static_cast<long long>(laenge) > breite) {
        CString text(uebersetzt("string (%1 Zeichen) länger als Element (%2 Zeichen)\nstring wird gekürzt"));
        text.arg(static_cast<int>(laenge)).arg(breite);
        meldung(E_WARNUNG, CIOElement::klassen_id(), "setze_string", text.als_std_string(), 0);
        fwert = zeichen_teil(wert, 0, static_cast<std::size_t>(std::max(0, breite)));
    } else {
        fwert = wert;
    }
}

// Unlike setze_string, this gives no warning when the text exceeds the width; the leading
// characters are kept.
void CIOElement::setze_int(int wert)
{
    const int breite = gib_breite();
    fwert = zeichen_teil(itoa(wert, breite), 0, static_cast<std::size_t>(std::max(0, breite)));
}

void CIOElement::setze_double(double wert)
{
    const int breite = gib_breite();
    fwert = zeichen_teil(itoa(wert, breite, -1, 0), 0, static_cast<std::size_t>(std::max(0, breite)));
}

std::string CIOElement::gib_string(bool a, bool b) const
{
    if (a && b) return normiere_zeichen(fwert, true);
    return fwert;
}

bool CIOElement::gib_bool() const
{
    // atoi accepts a leading number, so "1", "-2" and "3x" are true. The words below must match
    // exactly: "J " with a blank left by an untrimmed field is false.
    if (std::atoi(fwert.c_str()) != 0) return true;
    static const char* const ja[] = {"J",    "j",    "Y",  "y",  "true", "TRUE", "ja",  "JA",
                                     "True", "Ja",   "wahr", "WAHR", "Wahr", "yes", "YES", "Yes"};
    for (const char* w : ja) {
        if (fwert == w) return true;
    }
    return false;
}

// Without trimmen a value consisting of blanks counts as filled.
bool CIOElement::ist_leer(bool trimmen) const
{
    if (!trimmen) return fwert.empty();
    return ohne_blanks_cr_rechts(ohne_blanks_links(fwert)).empty();
}
