// The VDN code of a fault location: composition from the numbers, parsing,
// the code questions and the catalogue of the fault's codes.
#include "zevav/model/cvdnfehlerort.h"

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/fe_hilfen.h"
#include "zevav/model/fortcodes.h"

#include <initializer_list>

using namespace fe_hilfen;

namespace {

std::string latin1(const CQString& text) { return text.toLatin1().toStdString(); }

// Schema A: no network record, or one of Schema A.
bool ist_netz_schema_a(const CStoerung* s)
{
    if (!s) return true;
    const auto netz = s->gib_netz();
    return !netz || netz->ist_schema_a();
}

// The detail forms of customer version 17 for a cable in a Schema A network.
std::string kabelcode_17(int32_t ft3, int32_t ft4)
{
    // For ft4 13, 17 or 22 the element and the ft4 character follow the "3"; otherwise a single
    // character chosen from both is followed by a fixed "L". Element "4" with ft4 9 gives "37L";
    // element "5" with ft4 3 gives 'A' + 2, so "3CL".
    const std::string e = gib_vdn_fort_stationselement(ft3);
    if (ft4 == 13 || ft4 == 17 || ft4 == 22) return "3" + e + gib_vdn_fort_murvask(ft4);
    std::string c;
    if (e == "3") {
        c = ft4 == 7 ? "9" : gib_vdn_fort_murvask(ft4);
    } else if (e == "4") {
        c = ft4 == 9 ? "7" : ft4 == 10 ? "8" : "9";
    } else if (e == "5") {
        c = ft4 >= 1 && ft4 <= 6 ? std::string(1, static_cast<char>('A' + ft4 - 1)) : "S";
    } else {
        c = ft4 == 9 ? "G" : ft4 == 10 ? "I" : "S";
    }
    return "3" + c + "L";
}

// The catalogue code K tested at positions counted from 0.
bool katalog_hat(const CQString& k, size_t pos, const char* text)
{
    const QString t = QLatin1String(text);
    // The length is compared first, so a code that is too short, including the empty one of a
    // failed catalogue lookup, does not match.
    return k.size() >= static_cast<int>(pos + static_cast<size_t>(t.size())) && k.mid(static_cast<int>(pos), t.size()) == t;
}

}  // namespace

CStoerung* CFe_base::gib_stoerung() const { return dynamic_cast<CStoerung*>(feigentuemer); }

void CFe_base::pruefe_stoerung(bool ohne_pruefung) const
{
    if (ohne_pruefung) return;
    if (CStoerung* s = gib_stoerung()) s->pruefe_vdn();
}

CQString CFe_base::gib_katalogcode() const
{
    const QString schluessel = als_text(fFE_st);
    for (const CInfoEintrag& e : gib_eingebaute_infobasis("Fehlerort_B").eintraege())
        if (e.fcode == schluessel) return e.fkennung;
    return CQString();
}

// Variant 23 and version 43 use the stored text as it is. Otherwise the code is rebuilt from the
// numbers: three station characters without a line type, else the line type's code, refined by t4
// according to the fault's schema, the customer version and the network.
std::string CFe_base::gib_vdn_code() const
{
    const unsigned v = gib_kundenversion();
    if (variante_23() || v == 43) return fFE_st;
    if (fltg == NG) {
        if (ft1 == NG) return fFE_st;
        return gib_vdn_fort_stationstyp(ft1) + gib_vdn_fort_stationsisolierung(ft2) +
               gib_vdn_fort_stationselement(ft3);
    }
    const std::string r = gib_vdn_fort_art(fltg);
    const int32_t t4 = gib_t4();
    const CStoerung* s = gib_stoerung();
    const bool kabel = ist_fort_kabel(fltg);
    if (s && s->ist_schema_i()) {
        // Drops the first character of r, which must not be empty, and appends the t4 character:
        // an r of "03" with the character "A" would give "3A".
        if (t4 != NG && kabel) return r.substr(1, 2) + gib_vdn_fort_murvask(t4);
        return r;
    }
    if (t4 == NG) return r;
    if (v == 2 || v == 17 || v == 20) {
        if (fltg == 2) return "01" + gib_vdn_fort_murvask(t4);
        if (!kabel) return r;
        const bool schema_a = ist_netz_schema_a(s);
        // Version 2 takes this form for every network, 17 and 20 only outside Schema A; inside it,
        // 17 goes to kabelcode_17 and 20 to the prefixes below.
        if (v == 2 || !schema_a) return r.substr(1, 2) + gib_vdn_fort_murvask(t4);
        if (v == 17) return kabelcode_17(ft3, t4);
        if (t4 == 9 || t4 == 10) return "38" + gib_vdn_fort_murvask(t4);
        if (t4 == 6) return "306";
        return "37" + gib_vdn_fort_murvask(t4);
    }
    if (v == 16) {
        if (fltg == 2) return "01" + gib_vdn_fort_murvask(t4);
        if (kabel) return "03" + gib_vdn_fort_murvask(t4);
    }
    return r;
}

void CFe_base::setze_vdn_code(const std::string& code, bool ohne_pruefung)
{
    // Compared with the composed code, not with fFE_st; an equal code leaves all fields alone and
    // also skips the check of the fault.
    if (code == gib_vdn_code()) return;
    // Stored before parsing, because gib_vdn_code returns this text when neither a line type nor a
    // station type is recognised.
    fFE_st = code;
    if (variante_23()) {
        pruefe_stoerung(ohne_pruefung);
        return;
    }
    if (code.empty()) {
        fltg = ft1 = ft2 = ft3 = NG;
        setze_t4(NG);
        pruefe_stoerung(ohne_pruefung);
        return;
    }
    fltg = gib_vdn_fort_art(code);
    if (fltg == NG) {
        // A shorter station code leaves no characters of an earlier one.
        ft1 = gib_vdn_fort_stationstyp(zeichen(code, 0));
        ft2 = gib_vdn_fort_stationsisolierung(zeichen(code, 1));
        ft3 = gib_vdn_fort_stationselement(zeichen(code, 2));
    } else {
        // Cleared because kabelcode_17 would otherwise read the ft3 of an earlier station code.
        ft1 = ft2 = ft3 = NG;
    }
    const unsigned v = gib_kundenversion();
    const CStoerung* s = gib_stoerung();
    const bool kabel = ist_fort_kabel(fltg);
    const std::string drittes = zeichen(code, 2);
    // Stays NG for versions and line types not handled below, so that setze_t4 also removes the
    // value of the previous code.
    int32_t t4 = NG;
    if (s && s->ist_schema_i()) {
        if (kabel) t4 = gib_vdn_fort_murvask(drittes);
    } else if (v == 2 || v == 16 || v == 20) {
        if (fltg == 2 || kabel) t4 = gib_vdn_fort_murvask(drittes);
    } else if (v == 17 && s) {
        // At low voltage the second character is the station element, as in the first form of
        // kabelcode_17: "35E" puts "5" into ft3 and "E" into t4. This has to follow the clearing
        // of ft3 above.
        if (kabel && s->ist_niederspannung()) {
            ft3 = gib_vdn_fort_stationselement(zeichen(code, 1));
            t4 = gib_vdn_fort_murvask(drittes);
        } else if (fltg == 2 || kabel) {
            std::string c = drittes;
            // Any third character of a cable code other than L, E or M counts as L, so "03A" is
            // read like "03L".
            if (kabel && c != "L" && c != "E" && c != "M") c = "L";
            t4 = gib_vdn_fort_murvask(c);
        }
    }
    setze_t4(t4);
    pruefe_stoerung(ohne_pruefung);
}

int CFe_base::gib_code_leitungsart() const
{
    // A composed station code is no line code (and its characters need not
    // be composed for that).
    if (!variante_23() && gib_kundenversion() != 43 && fltg == NG && ft1 != NG) return NG;
    return gib_vdn_fort_art(gib_vdn_code());
}

bool CFe_base::ist_code(int leitungsart, const char* katalogzeichen) const
{
    // Position 1 skips the first character of the catalogue code: "45" must be its second and
    // third characters, while a single "6" leaves the third one open.
    if (variante_23()) return katalog_hat(gib_katalogcode(), 1, katalogzeichen);
    return gib_code_leitungsart() == leitungsart;
}

bool CFe_base::ist_fehlerort_900() const { return ist_code(19, "0"); }
bool CFe_base::ist_fehlerort_910() const { return ist_code(20, "1"); }
bool CFe_base::ist_fehlerort_920() const { return ist_code(22, "2"); }
bool CFe_base::ist_fehlerort_940() const { return ist_code(24, "40"); }
bool CFe_base::ist_fehlerort_945() const { return ist_code(57, "45"); }
bool CFe_base::ist_fehlerort_950() const { return ist_code(25, "50"); }
bool CFe_base::ist_fehlerort_955() const { return ist_code(58, "55"); }
bool CFe_base::ist_fehlerort_960() const { return ist_code(28, "6"); }

bool CFe_base::ist_fehlerort_970() const
{
    return variante_23() ? gib_vdn_fort_art(fFE_st) == 56 : gib_code_leitungsart() == 56;
}

bool CFe_base::braucht_edfs_code() const
{
    // An empty code needs none; another one does only when gib_edfs_schluessel finds no key for
    // it, as for "03X".
    const std::string c = gib_vdn_code();
    return !c.empty() && gib_edfs_schluessel(c).empty();
}

std::string CFe_base::gib_edfs_schluessel(const std::string& c)
{
    struct SZeile {
        const char* schluessel;
        std::initializer_list<const char*> codes;
    };
    static const SZeile ZEILEN[] = {
        {"EDFS_OL", {"010"}},
        {"EDFS_C", {"03A", "03B", "03C", "03E", "03F", "03G", "03H", "03D"}},
        {"EDFS_PT", {"203", "503", "603", "733", "173"}},
        {"EDFS_IT", {"20D", "50D", "60D", "73D", "17D", "20E", "50E", "60E", "73E", "17E"}},
        {"EDFS_CB", {"20A", "50A", "60A", "73A", "17A"}},
        {"EDFS_CE", {"910", "920"}},
        {"EDFS_BB", {"201", "501", "601", "731", "171"}},
        {"EDFS_AE", {"207", "507", "607", "737", "177"}},
        {"EDFS_DE", {"20B", "50B", "60B", "73B", "17B", "20C", "50C", "60C", "73C", "17C"}},
        {"EDFS_OT", {"000", "900", "940", "945", "950", "955", "960"}},
    };
    // Full codes go before beginnings: "03A" gives EDFS_C here, while "K07" matches no full code
    // and gets EDFS_OT through "K0" below. Codes found in neither end as an empty string.
    for (const SZeile& z : ZEILEN)
        for (const char* code : z.codes)
            if (c == code) return z.schluessel;
    // The two-character beginnings of the other codes.
    const std::string anfang = c.substr(0, 2);
    if (c.size() >= 2)
        for (const char* a : {"M0", "K0", "K3", "G0", "G3", "E0", "E3", "T7"})
            if (anfang == a) return "EDFS_OT";
    return std::string();
}

void CFe_base::setze_edfs_code(const CQString& code)
{
    const std::string neu = latin1(code);
    if (neu != fFE_st_edfs) fFE_st_edfs = neu;
}

// Unlike setze_vdn_code, these two replace only the stored text: the numbers are not parsed again
// and the fault is not checked.
void CFe_base::setze_fe_st_latin1(const CQString& code) { fFE_st = latin1(code); }
void CFe_base::setze_fe_st_edfs_latin1(const CQString& code) { fFE_st_edfs = latin1(code); }

CInfoBasis* CFe_base::gib_fehlerort_katalog() const
{
    const CStoerung* s = gib_stoerung();
    if (!s) return nullptr;
    const int schema = s->gib_erfassungsmodus();
    // Version 25 has its own catalogues except in modes 2 and 3: mode 0 takes "Fehlerort_DE_A",
    // modes 1 and 4 take "Fehlerort_DE_B". The caller does not own the catalogue returned.
    if (gib_kundenversion() == 25 && schema != 2 && schema != 3)
        return &gib_eingebaute_infobasis(schema == 0 ? "Fehlerort_DE_A" : "Fehlerort_DE_B");
    return &gib_eingebaute_infobasis(gib_fort_katalogname(schema));
}
