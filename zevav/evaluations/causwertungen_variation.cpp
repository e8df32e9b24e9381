// Variation values of result keys: a cause, cause class, effect, fault
// kind, outage kind or fault-location code folded into the row it is
// reported in, with the row's seq = base + the value's position.
#include "zevav/evaluations/causwertungen.h"

#include "zevav/evaluations/katalog_spannung.h"
#include "zevav/evaluations/katalog_zeilenlisten.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/fortcodes.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/gui/covmisc.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Marks "no value" in the mapping helpers below; the setters turn it into a false return.
constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;

// Both limits belong to the range.
bool zwischen(int wert, int von, int bis) { return wert >= von && wert <= bis; }

// Cause groups of the internal cause numbers.
bool gruppe_a(int a) { return zwischen(a, 1, 12); }
bool gruppe_b(int a) { return zwischen(a, 13, 23); }
bool gruppe_c(int a) { return zwischen(a, 34, 40); }
// The only group whose class depends on the voltage level; see setze_anlassklasse.
bool gruppe_d(int a) { return zwischen(a, 41, 44) || a == 84 || a == 86 || a == 87; }
bool gruppe_n(int a) { return a == 0 || a == 64 || a == 65 || a == 66; }
bool gruppe_p(int a) { return zwischen(a, 45, 49) || zwischen(a, 75, 79); }

// A ticked setting of class 0 ("SEQ").
bool seq_eingestellt(CAuswertungen& a)
{
    for (int i = 0; i < a.num_of_settings; ++i)
        if (a.gib_filterkennung(i) == 0 && a.ist_filter_gewaehlt(i)) return true;
    return false;
}

// Cause value under the standard and the customer mapping; NG when the
// cause has no row.
int anlass_standard(int a)
{
    // The first matching line wins, so the order matters when ranges are changed. Examples: 35
    // keeps its own row, 37 is folded into 59, 47 into 55 and 81 into 33, while 64 matches nothing
    // and gives NG.
    if (zwischen(a, 0, 23) || zwischen(a, 26, 35) || zwischen(a, 41, 44)) return a;
    if (a == 24 || a == 25) return 60;
    if (zwischen(a, 36, 40)) return 59;
    if (gruppe_p(a)) return 55;
    if (zwischen(a, 57, 60) || a == 86 || a == 87 || zwischen(a, 700, 705) || zwischen(a, 800, 806)) return a;
    if (a == 62 || a == 63 || a == 66) return a;
    if (zwischen(a, 80, 83)) return 33;
    return NG;
}

int anlass_kunde(int a)
{
    // Folds more coarsely than anlass_standard: 7 becomes 70 here but stays 7 there, and 42
    // becomes 71 instead of staying 42. The folded values 55, 70 and 71 are accepted as input too
    // and map to themselves, so applying the mapping twice does no harm.
    if (a == 0 || zwischen(a, 2, 4) || a == 33 || a == 44) return a;
    if (a == 1 || zwischen(a, 5, 12) || a == 66) return 70;
    if (zwischen(a, 13, 23)) return 13;
    if (a == 24 || a == 25) return 60;
    if (zwischen(a, 26, 32) || a == 62 || a == 63) return 26;
    if (zwischen(a, 34, 40)) return 59;
    if (zwischen(a, 41, 43)) return 71;
    if (gruppe_p(a)) return 55;
    if (a == 55 || a == 70 || a == 71 || a == 84) return a;
    if (zwischen(a, 57, 60) || a == 86 || a == 87 || zwischen(a, 700, 705) || zwischen(a, 800, 806)) return a;
    if (zwischen(a, 80, 83)) return 33;
    return NG;
}

// The cause catalogue of the coded variant with the meter-change entry.
std::vector<CQString> anlasscodes()
{
    std::vector<CQString> codes;
    if (const CInfoBasis* katalog = finde_infobasis(CQString("Stoerungsanlass_B")))
        for (const CInfoEintrag& e : katalog->eintraege()) codes.push_back(e.fcode);
    // Added after the catalogue entries, so its position is the number of entries plus one.
    // Without the catalogue it is the only code and has position 1.
    codes.emplace_back("G4");
    return codes;
}

// Codes from this list bypass the decoding in setze_fe_code and keep their own row.
bool ist_grundcode(const QString& code)
{
    static const char* const codes[] = {"000", "010", "005", "001", "002", "004", "007", "003", "006", "008", "009"};
    for (const char* c : codes)
        if (code == QLatin1String(c)) return true;
    return false;
}

std::string latin1(const QString& text)
{
    const QByteArray b = text.toLatin1();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// Group (first character), kind (second) and class (third) of an old-style
// code; NG when the character means nothing.
int fe_stelle(const QString& code, int stelle)
{
    // A code that is too short gives the same result as a character without meaning.
    if (code.size() <= stelle) return NG;
    const std::string zeichen = latin1(code.mid(stelle, 1));
    switch (stelle) {
    case 0: return gib_vdn_fort_stationstyp(zeichen);
    case 1: return gib_vdn_fort_stationsisolierung(zeichen);
    default: return gib_vdn_fort_stationselement(zeichen);
    }
}

// Works on a copy and pads short codes with blanks, so that the position exists before it is
// written: "2" with position 2 and '_' becomes "2 _".
QString mit_zeichen(QString code, int stelle, QChar zeichen)
{
    while (code.size() <= stelle) code += QLatin1Char(' ');
    code[stelle] = zeichen;
    return code;
}

}  // namespace

// The key is written only at the end, so a false return leaves it unchanged. Values that already
// are classes, such as 1, 13, 34 or 50 to 56, are taken over directly; a cause that fits no group
// goes to class 53.
bool CAuswertungen::setze_anlassklasse(uint64_t basis, CASchluessel& schluessel, int spgruppe, int anlass)
{
    if (anlass == NG) return false;
    int klasse = NG;
    if (anlass == 0 || anlass == 1 || anlass == 13 || anlass == 34 || zwischen(anlass, 50, 56)) {
        klasse = anlass;
    } else if (gruppe_a(anlass)) {
        klasse = 1;
    } else if (gruppe_b(anlass)) {
        klasse = 13;
    } else if (gruppe_c(anlass)) {
        klasse = 34;
    } else if (gruppe_n(anlass)) {
        klasse = 0;
    } else if (gruppe_d(anlass)) {
        // The first check reads the key's own voltage group with year 0, the second one the passed
        // group with the key's year. For cause 84 outside the first case, level 12 gives class 50,
        // level 13 gives 51 and other known levels give 52.
        if (gib_spannungsebene(schluessel.spgruppe, 0) == 10 || fawschluessel.modus == 2) {
            klasse = 41;
        } else {
            const int ebene = gib_spannungsebene(spgruppe, static_cast<int>(schluessel.jahr));
            if (ebene == NG) return false;
            klasse = ebene == 12 ? 50 : ebene == 13 ? 51 : 52;
        }
    } else if (gruppe_p(anlass)) {
        klasse = 55;
    } else {
        klasse = 53;
    }
    schluessel.upar = klasse;
    schluessel.seq = static_cast<int64_t>(basis + gib_anlassgruppe_position(klasse));
    return true;
}

bool CAuswertungen::setze_anlass_text(uint64_t basis, CASchluessel& schluessel, const CQString& code, int position)
{
    // A negative position means search by code, a positive one picks the entry directly, counted
    // from 1. Position 3 takes codes[2] and yields seq = basis + 3, the same row that a search for
    // that code would find if it occurs once.
    if (code.isEmpty() && position == -1) return false;
    const std::vector<CQString> codes = anlasscodes();
    size_t gefunden = codes.size();
    if (position < 0) {
        for (size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == code) {
                gefunden = i;
                break;
            }
    } else if (position >= 1) {
        gefunden = static_cast<size_t>(position - 1);
    }
    // Catches an unknown code, position 0 and a position beyond the list in one test, before the
    // key is touched.
    if (gefunden >= codes.size()) return false;
    schluessel.seq = static_cast<int64_t>(basis + gefunden + 1);
    schluessel.spar = codes[gefunden];
    // The row is identified by its text code, so a numeric cause left in the key is cleared.
    schluessel.upar = NG;
    return true;
}

bool CAuswertungen::setze_anlass(uint64_t basis, CASchluessel& schluessel, int anlass)
{
    // The customer mapping needs both version 25 and a ticked setting of class 0; in other cases
    // the standard mapping applies.
    const bool kunde = gib_ovmisc_kundenversion() == 25 && seq_eingestellt(*this);
    const int wert = kunde ? anlass_kunde(anlass) : anlass_standard(anlass);
    if (wert == NG) return false;
    schluessel.upar = wert;
    schluessel.seq = static_cast<int64_t>(basis + gib_anlass_position(wert));
    return true;
}

bool CAuswertungen::setze_upar1(uint64_t basis, CASchluessel& schluessel, int wert)
{
    int w = NG;
    if (zwischen(wert, 0, 19) || wert == 28 || zwischen(wert, 55, 59)) w = wert;
    else if (zwischen(wert, 22, 27)) w = 59;
    if (w == NG) return false;
    schluessel.upar1 = w;
    schluessel.seq = static_cast<int64_t>(basis + gib_auswirkung_position(w));
    return true;
}

bool CAuswertungen::setze_upar2(uint64_t basis, CASchluessel& schluessel, int wert)
{
    int w = NG;
    // Folds 0 to 6 into row 17, which 17 itself also uses. 15 has no row and is rejected like
    // values above 22.
    if (zwischen(wert, 0, 6)) w = 17;
    else if (zwischen(wert, 7, 14) || zwischen(wert, 16, 22)) w = wert;
    if (w == NG) return false;
    schluessel.upar2 = w;
    schluessel.seq = static_cast<int64_t>(basis + gib_fehlerart_position(w));
    return true;
}

bool CAuswertungen::setze_upar3(uint64_t basis, CASchluessel& schluessel, int wert)
{
    if (wert == NG) return false;
    schluessel.upar3 = wert;
    // The value is its own position, without a position table. A negative value counts downwards
    // through unsigned wrap-around: basis 1000 and -1 give 999.
    schluessel.seq = static_cast<int64_t>(basis + static_cast<uint64_t>(static_cast<int64_t>(wert)));
    return true;
}

bool CAuswertungen::setze_fe_code(uint64_t basis, CASchluessel& schluessel)
{
    if (schluessel.spar.isEmpty()) return false;
    // Set before the code is examined, so a later false return leaves seq at the bare base, unlike
    // in the other setters, which then change nothing.
    schluessel.seq = static_cast<int64_t>(basis);
    QString code = schluessel.spar;
    const auto fertig = [&](const QString& neu) {
        schluessel.spar = CQString(neu);
        schluessel.seq = static_cast<int64_t>(basis + gib_fehlerort_position(schluessel.spar));
        return true;
    };
    // Replaces the code by "006" but still returns false and leaves seq at the base, so callers
    // must look at the return value and not only at the key.
    const auto verworfen = [&]() {
        schluessel.spar = CQString("006");
        return false;
    };
    if (!ist_nicht_variante_23() || ist_grundcode(code)) return fertig(code);

    const int index = gib_vdn_fort_art(latin1(code));
    if (index != NG) {
        // Kind and class are overwritten with fixed characters, so codes that differ only there
        // share one row: "1ab" becomes "13H".
        if (index == 3 || index == 12 || index == 13) return fertig(mit_zeichen(mit_zeichen(code, 1, '3'), 2, 'H'));
        if (zwischen(index, 4, 11)) return fertig(code);
        if (index == 19 || index == 22) return fertig(QStringLiteral("006"));
        if (index == 20) return fertig(QStringLiteral("007"));
        if (zwischen(index, 24, 28) || zwischen(index, 56, 58)) return fertig(QStringLiteral("003"));
        return false;
    }

    const int g = fe_stelle(code, 0);
    const int s = fe_stelle(code, 1);
    const int t = fe_stelle(code, 2);
    // From here on the group must fit the kind: groups 0 and 16 need kind 4, group 4 needs 3 and
    // groups 1 to 3 need 2. Other pairings are refused with the code left as it was.
    if (t == 1 || g == NG || s == 5 || s == 6) return false;
    if ((g == 0 || g == 16) && s != 4) return false;
    if (g == 4 && s != 3) return false;
    if (zwischen(g, 1, 3) && s != 2) return false;
    if (t == 2) {
        // For class 2 the individual group is given up in favour of two collective codes, one for
        // groups 0 to 4 and one for the other accepted groups.
        if (zwischen(g, 0, 4)) return fertig(QStringLiteral("2_3"));
        if (zwischen(g, 6, 16) || g == 19 || g == 20) return fertig(QStringLiteral("M_3"));
        return verworfen();
    }
    if (g > 20 || g == 5 || g == 17 || g == 18) return verworfen();
    // The class is masked, so codes that share the first two characters fall into one row. A
    // two-character code gets here as well, because its missing class is NG, and is padded to the
    // same form.
    return fertig(mit_zeichen(code, 2, '_'));
}
