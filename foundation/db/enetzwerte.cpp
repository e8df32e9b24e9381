/*
 * Looks up fixed labels and converts between two number systems of the electricity data, all from
 * constant tables that no function changes. The label functions find a source text by number and
 * translate it at the moment of the call, so the tables hold plain literals and a translator
 * installed later shows in the next label. The two class functions search one shared pair list in
 * opposite directions. Unknown input is answered, not reported: labels fall back to a marker in
 * question marks, conversions to 99999999.
 */
#include "foundation/db/enetzwerte.h"

#include <QCoreApplication>

#include <map>

namespace {

// Result of both conversions when a number has no partner; it occurs nowhere in kKlassen, so a
// caller can tell it from a real value.
constexpr unsigned int kNichtGesetzt = 99999999;

// Has to match the first argument of the QT_TRANSLATE_NOOP entries; under another context
// translate finds no translation and hands back the source text. The macros repeat the literal
// because lupdate collects it from the source text without evaluating constants.
const char* const kKontext = "CNetzwerte";

// Built on the first call and shared by later ones. The numbers are keys, not positions: 89, 92
// and 111 have no entry, and an added or removed label leaves the others where they are. The macro
// yields its text unchanged, so the map holds bare pointers to literals that live as long as the
// program.
const std::map<unsigned int, const char*>& netzwert_namen()
{
    // The texts double as translation keys and must stay exact to the character: 41 ends in a
    // blank, 61 and 63 hold a line break. After a change here the translation files need the same
    // change, or the label appears untranslated.
    static const std::map<unsigned int, const char*> namen = {
        {0, QT_TRANSLATE_NOOP("CNetzwerte", "Anzahl Netze")},
        {1, QT_TRANSLATE_NOOP("CNetzwerte", "Summe Stromkreise")},
        {2, QT_TRANSLATE_NOOP("CNetzwerte", "Summe Kabel")},
        {3, QT_TRANSLATE_NOOP("CNetzwerte", "Spannungsgruppe")},
        {4, QT_TRANSLATE_NOOP("CNetzwerte", "Kabel (A)")},
        {5, QT_TRANSLATE_NOOP("CNetzwerte", "Energie")},
        {6, QT_TRANSLATE_NOOP("CNetzwerte", "Anz. Haus")},
        {7, QT_TRANSLATE_NOOP("CNetzwerte", "Anz. Kunden")},
        {8, QT_TRANSLATE_NOOP("CNetzwerte", "Anz. galv. getr. Netze")},
        {9, QT_TRANSLATE_NOOP("CNetzwerte", "Freileitung")},
        {10, QT_TRANSLATE_NOOP("CNetzwerte", "Trasse Mehrfachl.")},
        {11, QT_TRANSLATE_NOOP("CNetzwerte", "Sonst. Kunststoffkabel")},
        {12, QT_TRANSLATE_NOOP("CNetzwerte", "PE Kabel")},
        {13, QT_TRANSLATE_NOOP("CNetzwerte", "VPE Kabel")},
        {14, QT_TRANSLATE_NOOP("CNetzwerte", "ÖL Kabel")},
        {15, QT_TRANSLATE_NOOP("CNetzwerte", "Papierisoliertes Kabel")},
        {16, QT_TRANSLATE_NOOP("CNetzwerte", "Gasaussendruckkabel")},
        {17, QT_TRANSLATE_NOOP("CNetzwerte", "Gasinnendruckkabel")},
        {18, QT_TRANSLATE_NOOP("CNetzwerte", "Sonstige Kabel")},
        {19, QT_TRANSLATE_NOOP("CNetzwerte", "Leistungsschalter")},
        {20, QT_TRANSLATE_NOOP("CNetzwerte", "Trennschalter")},
        {21, QT_TRANSLATE_NOOP("CNetzwerte", "Netztransformator")},
        {22, QT_TRANSLATE_NOOP("CNetzwerte", "Kundentransformator")},
        {23, QT_TRANSLATE_NOOP("CNetzwerte", "P Ortsnetztrafo")},
        {24, QT_TRANSLATE_NOOP("CNetzwerte", "P Kundentrafo")},
        {25, QT_TRANSLATE_NOOP("CNetzwerte", "Summe Ortsnetzstat.")},
        {26, QT_TRANSLATE_NOOP("CNetzwerte", "Summe Schaltanlagen")},
        {27, QT_TRANSLATE_NOOP("CNetzwerte", "Maststat.")},
        {28, QT_TRANSLATE_NOOP("CNetzwerte", "Kompaktstat. luft")},
        {29, QT_TRANSLATE_NOOP("CNetzwerte", "Kompaktstat. gas")},
        {30, QT_TRANSLATE_NOOP("CNetzwerte", "Geb.-Stat. luft")},
        {31, QT_TRANSLATE_NOOP("CNetzwerte", "Geb.-Stat. gas")},
        {32, QT_TRANSLATE_NOOP("CNetzwerte", "Einbaustat. luft")},
        {33, QT_TRANSLATE_NOOP("CNetzwerte", "Einbaustat. gas")},
        {34, QT_TRANSLATE_NOOP("CNetzwerte", "ONS sonst.")},
        {35, QT_TRANSLATE_NOOP("CNetzwerte", "Kundenstat.")},
        {36, QT_TRANSLATE_NOOP("CNetzwerte", "Freiluft SA")},
        {37, QT_TRANSLATE_NOOP("CNetzwerte", "Innenr. SA offen")},
        {38, QT_TRANSLATE_NOOP("CNetzwerte", "Innenr. SA kapsel")},
        {39, QT_TRANSLATE_NOOP("CNetzwerte", "SA gasisoliert")},
        {40, QT_TRANSLATE_NOOP("CNetzwerte", "sonst. Schaltanlage")},
        {41, QT_TRANSLATE_NOOP("CNetzwerte", "Summe SA Felder ")},
        {42, QT_TRANSLATE_NOOP("CNetzwerte", "Feld Maststat.")},
        {43, QT_TRANSLATE_NOOP("CNetzwerte", "Feld Kompaktstat. luft")},
        {44, QT_TRANSLATE_NOOP("CNetzwerte", "Feld Kompaktstat. gas")},
        {45, QT_TRANSLATE_NOOP("CNetzwerte", "Feld Geb.-Stat. luft")},
        {46, QT_TRANSLATE_NOOP("CNetzwerte", "Feld Geb.-Stat. gas")},
        {47, QT_TRANSLATE_NOOP("CNetzwerte", "Feld Einbaustat. luft")},
        {48, QT_TRANSLATE_NOOP("CNetzwerte", "Feld Einbaustat. gas")},
        {49, QT_TRANSLATE_NOOP("CNetzwerte", "Feld ONS sonst.")},
        {50, QT_TRANSLATE_NOOP("CNetzwerte", "Feld Freiluft SA")},
        {51, QT_TRANSLATE_NOOP("CNetzwerte", "Feld Innenr. SA offen")},
        {52, QT_TRANSLATE_NOOP("CNetzwerte", "Feld Innenr. SA kapsel")},
        {53, QT_TRANSLATE_NOOP("CNetzwerte", "Feld SA gasisoliert")},
        {54, QT_TRANSLATE_NOOP("CNetzwerte", "Feld sonst. Schaltanlage")},
        {55, QT_TRANSLATE_NOOP("CNetzwerte", "Netz Name")},
        {56, QT_TRANSLATE_NOOP("CNetzwerte", "NID")},
        {57, QT_TRANSLATE_NOOP("CNetzwerte", "Lock")},
        {58, QT_TRANSLATE_NOOP("CNetzwerte", "Schema")},
        {59, QT_TRANSLATE_NOOP("CNetzwerte", "VID")},
        {60, QT_TRANSLATE_NOOP("CNetzwerte", "Ersterfasser")},
        {61, QT_TRANSLATE_NOOP("CNetzwerte", "Ersterf.\nDatum")},
        {62, QT_TRANSLATE_NOOP("CNetzwerte", "Letzter Bearbeiter")},
        {63, QT_TRANSLATE_NOOP("CNetzwerte", "Letzte Änderung\nDatum")},
        {64, QT_TRANSLATE_NOOP("CNetzwerte", "Anz. Störungen (D)")},
        {65, QT_TRANSLATE_NOOP("CNetzwerte", "Anz. Störungen mit VU")},
        {66, QT_TRANSLATE_NOOP("CNetzwerte", "Anz. Störungen mit GVU")},
        {67, QT_TRANSLATE_NOOP("CNetzwerte", "EVU Name")},
        {68, QT_TRANSLATE_NOOP("CNetzwerte", "Anz. Fehler Stö.")},
        {69, QT_TRANSLATE_NOOP("CNetzwerte", "Summe ONS Felder")},
        {70, QT_TRANSLATE_NOOP("CNetzwerte", "Anz. Netzbetreiber")},
        {71, QT_TRANSLATE_NOOP("CNetzwerte", "REG")},
        {72, QT_TRANSLATE_NOOP("CNetzwerte", "Reg. Name")},
        {73, QT_TRANSLATE_NOOP("CNetzwerte", "Anz. FE")},
        {74, QT_TRANSLATE_NOOP("CNetzwerte", "Anz. FE/Netz nur sonst. Kabel")},
        {75, QT_TRANSLATE_NOOP("CNetzwerte", "Anz. FE/Netz nur sonst. ONS")},
        {76, QT_TRANSLATE_NOOP("CNetzwerte", "Anz. FE/Netz nur sonst. SA")},
        {77, QT_TRANSLATE_NOOP("CNetzwerte", "Region")},
        {78, QT_TRANSLATE_NOOP("CNetzwerte", "Reg. (alt)")},
        {79, QT_TRANSLATE_NOOP("CNetzwerte", "Reg. (export)")},
        {80, QT_TRANSLATE_NOOP("CNetzwerte", "Postsitz")},
        {81, QT_TRANSLATE_NOOP("CNetzwerte", "Bundesland")},
        {82, QT_TRANSLATE_NOOP("CNetzwerte", "Status")},
        {83, QT_TRANSLATE_NOOP("CNetzwerte", "Datum")},
        {84, QT_TRANSLATE_NOOP("CNetzwerte", "P Netzkuppeltrafo")},
        {85, QT_TRANSLATE_NOOP("CNetzwerte", "Anz. NS-Verteiler")},
        {86, QT_TRANSLATE_NOOP("CNetzwerte", "Nummer")},
        {87, QT_TRANSLATE_NOOP("CNetzwerte", "Text")},
        {88, QT_TRANSLATE_NOOP("CNetzwerte", "Betriebsstützpunkt")},
        {90, QT_TRANSLATE_NOOP("CNetzwerte", "Anz. Fehler Netz")},
        {91, QT_TRANSLATE_NOOP("CNetzwerte", "Fehlertext")},
        {93, QT_TRANSLATE_NOOP("CNetzwerte", "Lasttrennschalter")},
        {94, QT_TRANSLATE_NOOP("CNetzwerte", "Ortsnetzstation")},
        {95, QT_TRANSLATE_NOOP("CNetzwerte", "Umspannwerk/Schaltstation")},
        {96, QT_TRANSLATE_NOOP("CNetzwerte", "BNA EVUNr")},
        {97, QT_TRANSLATE_NOOP("CNetzwerte", "BNA NetzNr")},
        {98, QT_TRANSLATE_NOOP("CNetzwerte", "Anz. Störungen")},
        {99, QT_TRANSLATE_NOOP("CNetzwerte", "Anz. Weiterverteiler")},
        {100, QT_TRANSLATE_NOOP("CNetzwerte", "P Weiterverteiler")},
        {101, QT_TRANSLATE_NOOP("CNetzwerte", "Struktur Name")},
        {102, QT_TRANSLATE_NOOP("CNetzwerte", "P Trafo auf 0.4kV")},
        {103, QT_TRANSLATE_NOOP("CNetzwerte", "P Trafo auf 10kV")},
        {104, QT_TRANSLATE_NOOP("CNetzwerte", "P Trafo auf 20kV")},
        {105, QT_TRANSLATE_NOOP("CNetzwerte", "P Trafo auf 30kV")},
        {106, QT_TRANSLATE_NOOP("CNetzwerte", "P Trafo auf 60kV")},
        {107, QT_TRANSLATE_NOOP("CNetzwerte", "P Trafo auf 110kV")},
        {108, QT_TRANSLATE_NOOP("CNetzwerte", "P Trafo auf 220kV")},
        {109, QT_TRANSLATE_NOOP("CNetzwerte", "Anzahl Muffen")},
        {110, QT_TRANSLATE_NOOP("CNetzwerte", "Anzahl Endverschlüsse")},
        {112, QT_TRANSLATE_NOOP("CNetzwerte", "Ringkabel/Anlage")},
        {113, QT_TRANSLATE_NOOP("CNetzwerte", "Ringkabelfeld")},
        {114, QT_TRANSLATE_NOOP("CNetzwerte", "Anz. Letztverbraucherabgänge")},
        {115, QT_TRANSLATE_NOOP("CNetzwerte", "Industrie oder Industrie/Öffentl.")},
        {116, QT_TRANSLATE_NOOP("CNetzwerte", "Fahrwagenanlage")},
        {117, QT_TRANSLATE_NOOP("CNetzwerte", "Standort Name")},
        {118, QT_TRANSLATE_NOOP("CNetzwerte", "Region Name")},
        {119, QT_TRANSLATE_NOOP("CNetzwerte", "VUV AT Nr")},
    };
    return namen;
}

// Network value of a line or cable kind and its fault-location class.
struct CKlassenpaar {
    // A key of netzwert_namen, for example 12 for "PE Kabel".
    unsigned int netzwert;
    unsigned int klasse;
};

// Each network value and each class occurs once, which makes the conversion reversible: 12 gives
// class 5, and 5 gives 12 again. Both searches stop at the first match, so a second pair with a
// number already present would be hidden in that direction. Network value 10 has no pair although
// 9 and 11 do, and the classes leave out 3.
const CKlassenpaar kKlassen[] = {
    {9, 2}, {15, 4}, {12, 5}, {13, 6}, {11, 7}, {14, 8}, {16, 9}, {17, 10}, {18, 11},
};

}  // namespace

// Without a translation 18 gives "Sonstige Kabel"; the gap at 89 gives "?nn?".
CQString gib_netzwert_name(unsigned int nummer)
{
    const auto& namen = netzwert_namen();
    // A search with find leaves the table as it is; operator[] would insert missing numbers and is
    // not available on the const map.
    const auto it = namen.find(nummer);
    if (it == namen.end())
        return CQString("?nn?");
    // Translated on each call and not stored, so the label follows the language in use at that
    // time.
    return CQString(QCoreApplication::translate(kKontext, it->second));
}

// Here the number is the position in the array, unlike the keyed map above: 0 is "FNN", 4 is
// "Schaden Warnungen". A new label belongs at the end, since one put in between would renumber
// those after it.
CQString gib_pruefungsname(unsigned int nummer)
{
    static const char* const namen[] = {
        QT_TRANSLATE_NOOP("CNetzwerte", "FNN"),
        QT_TRANSLATE_NOOP("CNetzwerte", "EVU"),
        QT_TRANSLATE_NOOP("CNetzwerte", "Statistik"),
        QT_TRANSLATE_NOOP("CNetzwerte", "ZUVKENN"),
        QT_TRANSLATE_NOOP("CNetzwerte", "Schaden Warnungen"),
    };
    // The limit is computed from the array and grows with it. As the parameter is unsigned, a -1
    // from a caller arrives as a huge number and is caught by the same test.
    if (nummer >= sizeof(namen) / sizeof(namen[0]))
        return CQString("?pn?");
    return CQString(QCoreApplication::translate(kKontext, namen[nummer]));
}

// Walks the pairs from network value to class: 15 passes {9, 2}, matches the second pair and
// returns 4.
unsigned int gib_fehlerort_klasse(unsigned int netzwert)
{
    for (const CKlassenpaar& p : kKlassen)
        if (p.netzwert == netzwert)
            return p.klasse;
    // Reached by 10 or 55, for example, and also by 99999999 itself, so an unset value stays unset
    // through the conversion.
    return kNichtGesetzt;
}

// The same walk with the roles exchanged: class 4 returns 15, class 3 has no pair and returns
// 99999999.
unsigned int gib_netzwert_zur_klasse(unsigned int klasse)
{
    for (const CKlassenpaar& p : kKlassen)
        if (p.klasse == klasse)
            return p.netzwert;
    return kNichtGesetzt;
}
