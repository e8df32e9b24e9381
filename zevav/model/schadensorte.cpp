/*
 * Translates between location codes, plant numbers and texts under two entry schemes, and sorts
 * the numbers into substations, network stations, cables and overhead lines. Classic codes are
 * computed from runs of letters, scheme C codes come from a table in which stations are matched by
 * their first two characters. The predicates work on the number, so a code is first turned into
 * one, and 99999999 stands for a code that has none. Texts are read from a catalogue by code. The
 * overloads without a scheme argument at the end ask for the current scheme on each call and pass
 * it on.
 */
#include "zevav/model/schadensorte.h"

#include "zevav/model/cinfobasisinterface.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/cvdnmisc.h"

#include <QObject>

namespace {

bool liegt_in(unsigned int n, unsigned int von, unsigned int bis) { return n >= von && n <= bis; }

// Code letter run: erster + (n - von) for n in von .. bis.
QString lauf(char ziffer, char erster, unsigned int n, unsigned int von) {
    // For example, n = 14 in the run from 13 with '4' and 'd' gives 'd' + 1, so "4e". The caller
    // must make sure that n is not below von.
    return QString(QLatin1Char(ziffer)) + QLatin1Char(static_cast<char>(erster + (n - von)));
}

// Location code of the classic scheme; empty when the number has none.
QString schadensort_code(unsigned int n) {
    if (liegt_in(n, 1, 5)) return lauf('1', 'a', n, 1);
    if (liegt_in(n, 6, 9)) return lauf('2', 'a', n, 6);
    if (liegt_in(n, 10, 12)) return lauf('3', 'a', n, 10);
    // The numbers do not follow the letters for digit 4: 13 to 16 are 4d to 4g, 17 to 19 are 4a to
    // 4c, and 20 to 22 go on with 4h to 4j.
    if (liegt_in(n, 13, 16)) return lauf('4', 'd', n, 13);
    if (liegt_in(n, 17, 19)) return lauf('4', 'a', n, 17);
    if (liegt_in(n, 20, 22)) return lauf('4', 'h', n, 20);
    if (n == 23) return QStringLiteral("1f");
    if (n == 24) return QStringLiteral("2e");
    if (n == 25) return QStringLiteral("4k");
    // The run of 20 ends exactly at 'z' (26 is "1g", 45 is "1z"), so the next four numbers
    // continue with digits, "11" to "14".
    if (liegt_in(n, 26, 45)) return lauf('1', 'g', n, 26);
    if (liegt_in(n, 46, 49)) return lauf('1', '1', n, 46);
    if (liegt_in(n, 50, 53)) return lauf('2', 'f', n, 50);
    if (liegt_in(n, 54, 55)) return lauf('3', 'd', n, 54);
    if (liegt_in(n, 56, 57)) return lauf('4', 'l', n, 56);
    return QString();
}

}  // namespace

QString gib_schadensort_gruppe_text(unsigned int n) {
    if (liegt_in(n, 1, 5) || n == 23 || liegt_in(n, 26, 49))
        return QObject::tr("Umspannwerk/Schaltstation");
    if (liegt_in(n, 6, 9) || n == 24 || liegt_in(n, 50, 53))
        return QObject::tr("Netzstation");
    if (liegt_in(n, 10, 12) || liegt_in(n, 54, 55))
        return QObject::tr("Kabelanlage");
    // Includes 58, which has no classic code: its group text is "Freileitung", while
    // gib_schadensort_text gives "undefiniert" for it.
    if (liegt_in(n, 13, 22) || n == 25 || liegt_in(n, 56, 58))
        return QObject::tr("Freileitung");
    return QObject::tr("undefiniert");
}

QString gib_schadensort_text(unsigned int n) {
    const QString code = schadensort_code(n);
    if (code.isEmpty())
        return QObject::tr("undefiniert");
    const CInfoBasisInterface* katalog = CVDNmisc::gib_instanz()->gib_katalog(EVdnKatalog::AnlageSchadensort);
    // Without a catalogue the text is empty, which keeps this case apart from an unknown number,
    // "undefiniert".
    return katalog ? QString(katalog->gib_kurztext(CQString(code))) : QString();
}

namespace {

constexpr int KEINE_ANLAGE = 99999999;

// Scheme C: plant number and code.
const std::pair<int, const char*> SCHEMA_C_CODES[] = {
    {10, "04A"}, {12, "04B"}, {13, "011"}, {14, "014"}, {15, "012"}, {16, "013"}, {18, "015"},
    {19, "017"}, {20, "018"}, {21, "021"}, {22, "016"}, {25, "019"}, {58, "020"}, {59, "03A"},
    {60, "03B"}, {61, "03C"}, {62, "03D"}, {63, "03E"}, {64, "03F"}, {65, "03G"}, {66, "03H"},
    {67, "20."}, {68, "50."}, {69, "60."}, {70, "73."}, {71, "17."}, {72, "M0."}, {73, "K0."},
    {74, "K3."}, {75, "G0."}, {76, "G3."}, {77, "E0."}, {78, "E3."}, {79, "T7."}};

int gib_anlagennummer_c(const QString& code)
{
    // Matches by prefix, so longer codes that begin with 013 also give 16. The other codes below
    // 67 must match in full.
    if (code.startsWith(QLatin1String("013"))) return 16;
    for (const auto& [nummer, c] : SCHEMA_C_CODES)
        if (nummer < 67 && code == QLatin1String(c)) return nummer;
    // Stations: the plant prefix, the third place holds the location.
    const QString praefix = code.left(2);
    // The dot in the table is a placeholder and is left out of the comparison: "205" and "201"
    // both give 67 through "20".
    if (code.size() >= 2)
        for (const auto& [nummer, c] : SCHEMA_C_CODES)
            if (nummer >= 67 && praefix == QLatin1String(c, 2)) return nummer;
    return KEINE_ANLAGE;
}

}  // namespace

int gib_anlagennummer(const QString& code, bool schema_c)
{
    if (schema_c) return gib_anlagennummer_c(code);
    // Ends at 57 because 58 has no classic code. Each code belongs to one number, so the first
    // match is the only one.
    for (unsigned int n = 1; n <= 57; ++n)
        if (!code.isEmpty() && schadensort_code(n) == code) return static_cast<int>(n);
    return KEINE_ANLAGE;
}

QString gib_anlagencode(int nummer, bool schema_c)
{
    if (!schema_c) return nummer > 0 ? schadensort_code(static_cast<unsigned int>(nummer)) : QString();
    // For stations the result keeps the dot: "205" gives 67, and 67 gives "20.". The location in
    // the third place does not survive the round trip.
    for (const auto& [n, c] : SCHEMA_C_CODES)
        if (n == nummer) return QLatin1String(c);
    return QString();
}

bool ist_umspannwerk(int n, bool schema_c)
{
    // The same number can mean different things in the two schemes, so the scheme must match the
    // one that produced the number.
    if (schema_c) return n >= 67 && n <= 71;
    return (n >= 1 && n <= 5) || n == 23 || (n >= 26 && n <= 49);
}

bool ist_netzstation(int n, bool schema_c)
{
    if (schema_c) return n >= 72 && n <= 79;
    return (n >= 6 && n <= 9) || n == 24 || (n >= 50 && n <= 53);
}

bool ist_kabelanlage(int n, bool schema_c)
{
    if (schema_c) return n == 10 || n == 12 || (n >= 59 && n <= 66);
    return (n >= 10 && n <= 12) || n == 54 || n == 55;
}

// The scheme is ignored because line numbers mean the same in both: 13 is "4d" in one and "011" in
// the other.
bool ist_freileitung(int n, bool) { return (n >= 13 && n <= 22) || n == 25 || (n >= 56 && n <= 58); }

QString gib_anlagentyp_text(int n, bool schema_c)
{
    if (ist_umspannwerk(n, schema_c)) return QObject::tr("Umspannwerk/Schaltstation");
    if (ist_netzstation(n, schema_c)) return QObject::tr("Netzstation");
    if (ist_kabelanlage(n, schema_c)) return QObject::tr("Kabelanlage");
    if (ist_freileitung(n, schema_c)) return QObject::tr("Freileitung");
    return QObject::tr("undefiniert");
}

QString gib_anlagennummer_text(int n, bool schema_c)
{
    const QString code = gib_anlagencode(n, schema_c);
    if (code.isEmpty()) return QObject::tr("undefiniert");
    const CInfoBasisInterface* katalog = CVDNmisc::gib_instanz()->gib_katalog(EVdnKatalog::AnlageSchadensort);
    return katalog ? QString(katalog->gib_kurztext(CQString(code))) : QString();
}

bool ist_anlage_3a(int n) { return n == 10; }
// 11 comes from the classic "3b", 59 to 66 from the scheme C codes "03A" to "03H".
bool ist_anlage_3b(int n) { return n == 11 || (n >= 59 && n <= 66); }
bool ist_anlage_3c(int n) { return n == 12; }
bool ist_anlage_4d(int n) { return n == 13; }
bool ist_anlage_4f(int n) { return n == 15; }
bool ist_anlage_4g(int n) { return n == 16; }

namespace {

bool hat_stationsart(const QString& code, QChar art)
{
    const int n = gib_anlagennummer_c(code);
    // The station test is needed: "015" also has a 5 in third place but is number 18, an overhead
    // line. "205" passes for '5', and "20" fails on its length.
    return (ist_umspannwerk(n, true) || ist_netzstation(n, true)) && code.size() > 2 && code[2] == art;
}

// Position codes in the order of their numbers 1 to 14.
const char ORT_CODES[] = "1ABCDEK234567" "9";

}  // namespace

bool ist_stationsart_5(const QString& code, bool schema_c)
{
    return schema_c ? hat_stationsart(code, QLatin1Char('5')) : code == QLatin1String("2a");
}

bool ist_stationsart_1(const QString& code, bool schema_c)
{
    if (schema_c) return hat_stationsart(code, QLatin1Char('1'));
    return code == QLatin1String("1d") || code == QLatin1String("2d");
}

int gib_ortnummer(const QString& code)
{
    if (code.size() != 1) return KEINE_ANLAGE;
    for (int i = 0; ORT_CODES[i]; ++i)
        if (code[0] == QLatin1Char(ORT_CODES[i])) return i + 1;
    return KEINE_ANLAGE;
}

QString gib_ortcode(int nummer)
{
    // Must come before the access, which would otherwise read outside the 14 characters.
    if (nummer < 1 || nummer > 14) return QString();
    return QString(QLatin1Char(ORT_CODES[nummer - 1]));
}

QString gib_ortnummer_text(int nummer)
{
    const QString code = gib_ortcode(nummer);
    if (code.isEmpty()) return QObject::tr("undefiniert");
    const CInfoBasisInterface* katalog = CVDNmisc::gib_instanz()->gib_katalog(EVdnKatalog::Ort_UW_ONS);
    return katalog ? QString(katalog->gib_kurztext(CQString(code))) : QString();
}

bool ist_ort_unbekannt(const QString& code) { return gib_ortnummer(code) == KEINE_ANLAGE; }
bool ist_ort_1(const QString& code) { return gib_ortnummer(code) == 1; }
bool ist_ort_A(const QString& code) { return gib_ortnummer(code) == 2; }
bool ist_ort_B_oder_C(const QString& code)
{
    const int n = gib_ortnummer(code);
    return n == 3 || n == 4;
}
bool ist_ort_K(const QString& code) { return gib_ortnummer(code) == 7; }
bool ist_ort_2_bis_4(const QString& code)
{
    const int n = gib_ortnummer(code);
    // These are position numbers, not the digits themselves: 8 to 10 stand for the codes "2" to
    // "4".
    return n >= 8 && n <= 10;
}
bool ist_ort_5(const QString& code) { return gib_ortnummer(code) == 11; }

int gib_anlagennummer(const QString& code) { return gib_anlagennummer(code, ist_erfassungsschema_c()); }
QString gib_anlagencode(int nummer) { return gib_anlagencode(nummer, ist_erfassungsschema_c()); }
QString gib_anlagennummer_text(int nummer) { return gib_anlagennummer_text(nummer, ist_erfassungsschema_c()); }
QString gib_anlagentyp_text(int nummer) { return gib_anlagentyp_text(nummer, ist_erfassungsschema_c()); }
bool ist_umspannwerk(int nummer) { return ist_umspannwerk(nummer, ist_erfassungsschema_c()); }
bool ist_netzstation(int nummer) { return ist_netzstation(nummer, ist_erfassungsschema_c()); }
bool ist_kabelanlage(int nummer) { return ist_kabelanlage(nummer, ist_erfassungsschema_c()); }
bool ist_freileitung(int nummer) { return ist_freileitung(nummer, ist_erfassungsschema_c()); }
bool ist_stationsart_5(const QString& code) { return ist_stationsart_5(code, ist_erfassungsschema_c()); }
bool ist_stationsart_1(const QString& code) { return ist_stationsart_1(code, ist_erfassungsschema_c()); }
