/*
 * Translates between damage-location codes, the column identifiers they stand for, materials and
 * pressure stages, all from tables fixed in the program. Codes up to 2012 are searched row by row
 * in one constant table. The 2013 codes sit in a map shared by the whole process:
 * fuelle_dvgw13_zuordnung has to build it before gib_dvgw13_spalte or gib_dvgw13_schadensort can
 * find anything, and each access takes the same mutex. Material and position of a 2013 column come
 * from the constant tables and from arithmetic on the column number, so they need neither the map
 * nor the lock.
 */
#include "wasser/model/wasser_codetabellen.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <map>
#include <mutex>

namespace {

// Stands for a value not given. It lies outside the stages 0 to 5 and 99 and outside the digits 0
// to 9, so it cannot be mistaken for a result.
constexpr int kNichtGesetzt = 99999999;

// Codes up to 2012 and the network columns they name.
struct SAltCode {
    const char* code;
    unsigned int spalte;
    // The two flags let a pair count in one direction only, as the rows for 180 to 183 and 630 to
    // 633 do.
    bool code_zu_spalte;  // the code names the column
    bool spalte_zu_code;  // the column gives the code
};

const std::vector<SAltCode>& alte_codes()
{
    static const std::vector<SAltCode> codes = [] {
        std::vector<SAltCode> v;
        // Pairs both lists by position and stops at the end of the shorter one, so they have to be
        // equally long or the surplus is dropped. In the first row code 103 goes with column 82.
        const auto reihe = [&v](std::initializer_list<const char*> c, std::initializer_list<unsigned> s,
                                bool hin = true, bool zurueck = true) {
            auto ci = c.begin();
            for (auto si = s.begin(); ci != c.end() && si != s.end(); ++ci, ++si)
                v.push_back({*ci, *si, hin, zurueck});
        };
        reihe({"100", "101", "102", "103"}, {41, 42, 43, 82});
        reihe({"110", "111", "112", "113"}, {44, 45, 46, 83});
        reihe({"120", "121", "122", "123"}, {47, 48, 49, 84});
        reihe({"130", "131", "132", "133"}, {50, 51, 52, 85});
        reihe({"140", "141", "142", "143"}, {53, 54, 55, 86});
        reihe({"150", "151", "152", "153"}, {56, 57, 58, 87});
        reihe({"160", "161", "162"}, {59, 60, 61});
        reihe({"170", "171", "172", "173"}, {88, 89, 90, 91});
        // One direction only: code 180 names column 253, but the old code of column 253 is the
        // empty text.
        reihe({"180", "181", "182", "183"}, {253, 254, 255, 256}, true, false);
        reihe({"200", "210", "220", "230", "240", "250", "260", "270", "280"}, {62, 63, 64, 65, 66, 67, 68, 69, 70});
        reihe({"300", "310", "320", "330", "340"}, {71, 72, 73, 74, 75});
        reihe({"321", "350", "322", "360", "361", "380"}, {76, 77, 78, 79, 80, 81});
        reihe({"400", "401", "402", "403"}, {201, 202, 203, 204});
        reihe({"500", "501", "502", "503"}, {205, 206, 207, 208});
        reihe({"600", "601", "602", "603"}, {209, 210, 211, 212});
        reihe({"410", "411", "412", "413"}, {213, 214, 215, 216});
        reihe({"510", "511", "512", "513"}, {217, 218, 219, 220});
        reihe({"610", "611", "612", "613"}, {221, 222, 223, 224});
        reihe({"420", "421", "422", "423"}, {225, 226, 227, 228});
        reihe({"520", "521", "522", "523"}, {229, 230, 231, 232});
        reihe({"620", "621", "622", "623"}, {233, 234, 235, 236});
        reihe({"720", "721", "722", "723"}, {237, 238, 239, 240});
        reihe({"430", "431", "432", "433"}, {241, 242, 243, 244});
        reihe({"530", "531", "532", "533"}, {245, 246, 247, 248});
        // The reverse case: column 261 gives code 630, while passt_zur_netzspalte returns false
        // for 630 with any column.
        reihe({"630", "631", "632", "633"}, {261, 262, 263, 264}, false, true);
        return v;
    }();
    return codes;
}

// Material digit m of the 2013 line codes.
struct SWerkstoff {
    const char* code;
    int nummer;
    const char* text;
};
// The order is part of the code scheme, because the index is the middle digit of a line code:
// index 3, STM, belongs to 131 as well as 431. The digit runs from 0 to 9, so the table needs
// exactly ten entries.
const SWerkstoff werkstoffe[] = {
    {"GG", 10, QT_TRANSLATE_NOOP("QObject", "Graugruss")},
    {"DGM", 20, QT_TRANSLATE_NOOP("QObject", "Dukt. Guss mit K.schutz")},
    {"DGO", 30, QT_TRANSLATE_NOOP("QObject", "Dukt. Guss ohne K.schutz")},
    {"STM", 40, QT_TRANSLATE_NOOP("QObject", "Stahl mit K.schutz")},
    {"STO", 50, QT_TRANSLATE_NOOP("QObject", "Stahl ohne K.schutz")},
    {"PE80", 60, QT_TRANSLATE_NOOP("QObject", "PE bis 1980")},
    {"PE81", 70, QT_TRANSLATE_NOOP("QObject", "PE ab 1981")},
    {"PVC", 80, QT_TRANSLATE_NOOP("QObject", "PVC")},
    {"FZ", 90, QT_TRANSLATE_NOOP("QObject", "Faserzement")},
    {"SONST", 100, QT_TRANSLATE_NOOP("QObject", "Sonstige")},
};

// Fittings and house-connection lines of the 2013 schema.
struct SBauteil {
    const char* code;
    unsigned int spalte;
    const char* werkstoff;
};
// From 1004 on the columns listed here are even; for an odd one such as 1005 gib_dvgw13_werkstoff
// finds no row and gives the empty text.
const SBauteil bauteile[] = {
    {"320", 1001, "HYD"},  {"300", 1002, "ABAL"}, {"310", 1003, "UAAL"}, {"200", 1004, "GG"},
    {"210", 1006, "DG"},   {"220", 1008, "ST"},   {"230", 1010, "PE80"}, {"240", 1012, "PE81"},
    {"250", 1014, "PVC"},  {"260", 1016, "SONST"},
};

// The two line families: first digit, allowed class digits, first column, stride.
struct SLeitungsfamilie {
    char ziffer;
    std::vector<int> klassen;
    unsigned int erste;
    unsigned int schritt;
};
const std::vector<SLeitungsfamilie>& leitungsfamilien()
{
    // The stride is twice the number of classes, since each class takes two column numbers: 5
    // classes give 10, 7 give 14. Whoever changes the classes has to change the stride too. The
    // second family starts where the first ends, at 1018 + 10 * 10 = 1118.
    static const std::vector<SLeitungsfamilie> f = {
        {'1', {0, 1, 2, 3, 9}, 1018, 10},
        {'4', {0, 1, 2, 3, 4, 5, 9}, 1118, 14},
    };
    return f;
}

// Material index and position of a line column; false outside the line ranges.
bool leitungsspalte(unsigned int spalte, int& m, int& p)
{
    // Inverts the column formula of fuelle_dvgw13_zuordnung. Column 1050 has the offset 32 in the
    // first family, so m = 32 / 10 = 3 and p = (32 % 10) / 2 = 1. On false m and p keep their old
    // values.
    for (const SLeitungsfamilie& f : leitungsfamilien()) {
        const unsigned int ende = f.erste + 10 * f.schritt;
        if (spalte < f.erste || spalte >= ende) continue;
        const unsigned int rest = spalte - f.erste;
        // An odd offset is the second number of a class pair, which has no damage code.
        if (rest % 2 != 0) return false;
        m = static_cast<int>(rest / f.schritt);
        p = static_cast<int>((rest % f.schritt) / 2);
        return true;
    }
    return false;
}

std::map<QString, unsigned int>& dvgw13_zuordnung()
{
    // Allocated once and never destroyed, so the map can still be used while other static objects
    // are being torn down at program end.
    static auto* karte = new std::map<QString, unsigned int>();
    return *karte;
}

// Guards the map. The mutex is not recursive: a function that holds it must not call another one
// that locks it, or it blocks itself.
std::mutex& dvgw13_sperre()
{
    static auto* m = new std::mutex();
    return *m;
}

}  // namespace

int gib_schema_startjahr(const CQString& schema)
{
    if (schema == QLatin1String("DVGW W 402 (A)")) return 2011;
    if (schema == QLatin1String("DVGW W 402 (B)")) return 2013;
    return 0;
}

bool ist_wasser_jahr_ab_schema_a(unsigned int jahr)
{
    return jahr >= static_cast<unsigned int>(gib_schema_startjahr(CQString("DVGW W 402 (A)")));
}

bool ist_wasser_jahr_ab_schema_b(unsigned int jahr)
{
    return jahr >= static_cast<unsigned int>(gib_schema_startjahr(CQString("DVGW W 402 (B)")));
}

CQString gib_wasser_kz_druckstufe(int stufe)
{
    if ((stufe >= 0 && stufe <= 5) || stufe == 99) return CQString(QString::number(stufe));
    if (stufe != kNichtGesetzt)
        protokolliere_meldung(E_WARNUNG, nullptr, CQString("gib_kz_druckstufe"),
                              CQString("Druckstufe: Aufzaehlungstyp nicht beruecksichigt"));
    return CQString();
}

int gib_wasser_druckstufe(const CQString& text)
{
    if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('5'))
        return text.at(0).unicode() - '0';
    // The short form 9 is accepted on reading only; gib_wasser_kz_druckstufe writes the stage back
    // as 99.
    if (text == QLatin1String("9") || text == QLatin1String("99")) return 99;
    return kNichtGesetzt;
}

CQString gib_wasser_text_druckstufe(int)
{
    return CQString();
}

std::vector<int> gib_wasser_druckstufen_liste(int stufe, int von, int bis)
{
    if (stufe != kNichtGesetzt) return {stufe};
    std::vector<int> liste;
    // Only the lower bound decides about stage 0. Stage 99 never comes from a range: 3 to 99 gives
    // 3, 4, 5.
    if (von <= 0) liste.push_back(0);
    for (int k = 1; k <= 5; ++k)
        if (von <= k && k <= bis) liste.push_back(k);
    return liste;
}

CQString gib_pruefkategorie_text(int kategorie)
{
    static const char* const texte[] = {
        QT_TRANSLATE_NOOP("QObject", "Pflicht"),
        QT_TRANSLATE_NOOP("QObject", "Meldung"),
        QT_TRANSLATE_NOOP("QObject", "EVU"),
        QT_TRANSLATE_NOOP("QObject", "Statistik"),
    };
    if (kategorie < 0 || kategorie > 3) return CQString("?pn?");
    // The table holds the source texts and the translation happens on each call, so the result
    // follows the translator installed at that moment.
    return CQString(QCoreApplication::translate("QObject", texte[kategorie]));
}

bool passt_zur_netzspalte(const CQString& code, unsigned int spalte)
{
    for (const SAltCode& c : alte_codes())
        if (c.code_zu_spalte && code == QLatin1String(c.code)) return c.spalte == spalte;
    return false;
}

CQString gib_schadensort_zur_spalte(unsigned int spalte, bool mit_2013)
{
    if (mit_2013) return gib_dvgw13_schadensort(spalte);
    for (const SAltCode& c : alte_codes())
        if (c.spalte_zu_code && c.spalte == spalte) return CQString(c.code);
    return CQString();
}

void fuelle_dvgw13_zuordnung()
{
    // Held from clearing to the last entry, so no reader sees a half-filled map.
    std::lock_guard<std::mutex> lock(dvgw13_sperre());
    auto& karte = dvgw13_zuordnung();
    karte.clear();
    // Fittings and connections start with 2 or 3, lines with 1 or 4, so no entry overwrites
    // another: 10 + 50 + 70 = 130 codes.
    for (const SBauteil& b : bauteile) karte[QString::fromLatin1(b.code)] = b.spalte;
    for (const SLeitungsfamilie& f : leitungsfamilien())
        for (int m = 0; m < 10; ++m)
            for (size_t p = 0; p < f.klassen.size(); ++p) {
                const QString code = QString(QLatin1Char(f.ziffer)) + QString::number(m) +
                                     QString::number(f.klassen[p]);
                // Code 431 has m = 3 and p = 1, which gives 1118 + 14 * 3 + 2 * 1 = 1162.
                karte[code] = f.erste + f.schritt * static_cast<unsigned>(m) + 2 * static_cast<unsigned>(p);
            }
}

unsigned int gib_dvgw13_spalte(const CQString& code)
{
    // Needed although this is a look-up, since the access below can insert an entry.
    std::lock_guard<std::mutex> lock(dvgw13_sperre());
    // An unknown code enters the map with 0.
    return dvgw13_zuordnung()[code];
}

CQString gib_dvgw13_schadensort(unsigned int spalte)
{
    std::lock_guard<std::mutex> lock(dvgw13_sperre());
    // The map is keyed by code, so finding a column means walking through the entries.
    for (const auto& [code, id] : dvgw13_zuordnung())
        if (id == spalte) return CQString(code);
    return CQString("???");
}

CQString gib_dvgw13_werkstoff(unsigned int spalte)
{
    for (const SBauteil& b : bauteile)
        if (b.spalte == spalte) return CQString(b.werkstoff);
    int m = 0;
    int p = 0;
    if (leitungsspalte(spalte, m, p)) return CQString(werkstoffe[m].code);
    return CQString();
}

CQString gib_dvgw13_klasse(unsigned int spalte)
{
    int m = 0;
    int p = 0;
    // Counts the position and does not repeat the last digit of the code: column 1026 belongs to
    // code 109 but gives "5", as 9 is the fifth class of its family.
    if (leitungsspalte(spalte, m, p)) return CQString(QString::number(p + 1));
    return CQString();
}

int gib_werkstoff_nummer(const CQString& werkstoff)
{
    for (const SWerkstoff& w : werkstoffe)
        if (werkstoff == QLatin1String(w.code)) return w.nummer;
    if (werkstoff.size() == 1 && werkstoff.at(0) >= QLatin1Char('1') && werkstoff.at(0) <= QLatin1Char('9'))
        return werkstoff.at(0).unicode() - '1';
    return 0;
}

CQString gib_werkstoff_text(int nummer, bool& gefunden)
{
    QString text;
    bool praefix = false;
    // The bounds are exclusive, so 1000 and 2000 themselves get no prefix. 2040 becomes 40 and
    // gives "H+V Stahl mit K.schutz Summe".
    if (nummer > 1000 && nummer < 2000) {
        text = QStringLiteral("F+Z ");
        nummer -= 1000;
        praefix = true;
    }
    // Cannot apply after the branch above, which leaves at most 999.
    if (nummer > 2000 && nummer < 3000) {
        text = QStringLiteral("H+V ");
        nummer -= 2000;
        praefix = true;
    }
    gefunden = false;
    for (const SWerkstoff& w : werkstoffe)
        if (w.nummer == nummer) {
            text += QCoreApplication::translate("QObject", w.text);
            gefunden = true;
            break;
        }
    // Appended even when no material was found, so the text for 1015 is not empty; only gefunden
    // tells that the number is unknown.
    if (praefix) text += QStringLiteral(" Summe");
    return CQString(text);
}

int gib_schadensort_gruppe(const CQString& code)
{
    // The empty test has to come first, because at(0) needs at least one character.
    if (code.isEmpty() || code.at(0) < QLatin1Char('0') || code.at(0) > QLatin1Char('9')) return kNichtGesetzt;
    return code.at(0).unicode() - '0';
}
