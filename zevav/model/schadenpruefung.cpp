// The two rule checks of a damage and its check run: the formal rules
// (codes "SF"), fixed here and all evaluated on every run, and the content
// rules (codes "SW"), evaluated for the codes the rule file holds. The
// rule file gives only the texts of the raised rules.
#include "zevav/model/cschaden.h"

#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/schadensorte.h"

#include <QDate>

#include <cstdint>
#include <functional>

namespace {

// The values every rule of one run reads: the location code, its plant
// number and the scheme switch, taken once at the start.
struct SPruefdaten {
    // Held by reference, so the damage must outlive this object. The rules read its fields live
    // through text and zahl, while code, anlage and schema_c stay as they were at construction.
    const CSchaden& s;
    QString code;
    int anlage;
    bool schema_c;

    SPruefdaten(const CSchaden& schaden)
        : s(schaden), code(schaden.gib_string(e_d_s_seort)), schema_c(ist_erfassungsschema_c())
    {
        // Assigned in the body because anlage is declared before schema_c and members are
        // initialised in declaration order; in the initialiser list it would read schema_c before
        // it has a value. A code without a plant number gives 99999999.
        anlage = gib_anlagennummer(code, schema_c);
    }

    QString text(unsigned int id) const { return s.gib_string(id); }
    // Exact comparison, so an empty field never equals a non-empty value. A negated test therefore
    // holds for an empty field: SF012 is raised for occasion "01" when e_d_s_geschaetztezeit is
    // "0a" and also when it is empty.
    bool ist(unsigned int id, const char* wert) const { return text(id) == QLatin1String(wert); }
    // The raw whole number as a signed 32-bit value (99999999 when empty).
    int32_t zahl(unsigned int id) const { return static_cast<int32_t>(s.gib_uint(id)); }
    bool code_ist(const char* a) const { return code == QLatin1String(a); }
    // Takes the classic and the scheme C code of one plant, such as "4c" and "017", which both
    // have plant number 19. The scheme is not looked at, so either code matches under both
    // schemes.
    bool code_ist(const char* a, const char* b) const { return code_ist(a) || code_ist(b); }
    // First character of a non-empty text.
    static bool beginnt_mit(const QString& t, char c) { return !t.isEmpty() && t[0] == QLatin1Char(c); }
    bool code_beginnt_mit_4() const { return beginnt_mit(code, '4'); }
    // An empty code is in neither group, so the year rules stay silent for it and SF153 reports
    // the missing code. Scheme C line codes such as "011" begin with 0 and count as codes without
    // 4.
    bool code_ohne_4() const { return !code.isEmpty() && !code_beginnt_mit_4(); }
    // The two station tests go by the code text as well as the scheme, because under scheme C the
    // location stands in the third place of the code and is lost in the plant number.
    bool stationsart_5() const { return ist_stationsart_5(code, schema_c); }
    bool stationsart_1() const { return ist_stationsart_1(code, schema_c); }
};

bool gueltig(const CZeitVDN& z) { return !z.ist_ungueltig(); }

// 1901 .. this year, or 1701 .. this year - 200.
bool baujahr_passt(int32_t jahr)
{
    // Read on each call, so the accepted range moves with the calendar and a stored damage can be
    // judged differently in another year.
    const int32_t heute = QDate::currentDate().year();
    if (jahr > 1900 && jahr <= heute) return true;
    // With 2024 as the current year, 1824 passes here while 1825 to 1900 fail both ranges. An
    // empty year arrives as 99999999 and fails both as well.
    return jahr > 1700 && jahr <= heute - 200;
}

// The entry scheme under which a rule applies: ALT is skipped under scheme C, NUR_C is skipped
// under the classic one. wird_ausgewertet makes that decision before the rule's test is called.
enum ESchema { BEIDE, ALT, NUR_C };

// One rule of either check. The code is both the key into the rule file and the start of the
// message, so changing it cuts the rule off from its text.
struct SRegel {
    const char* code;
    ESchema schema;
    // Returns true when the rule is broken, not when it is met. It is a std::function because the
    // content rules are built by helpers whose lambdas capture values.
    std::function<bool(const SPruefdaten&)> verletzt;
};

using D = const SPruefdaten&;

// The order of this list is the order of the messages, since pruefe_sf walks it from front to
// back. A new rule needs an entry here, and its text comes from the rule file.
const std::vector<SRegel>& formale_regeln()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The lambdas must hold no state of a single damage; everything they need comes in
    // through SPruefdaten.
    static const std::vector<SRegel> regeln = {
        {"SF003", BEIDE,
         [](D d) {
             const CZeitVDN& datum = d.s.gib_schadensdatum();
             // Only the years are compared: damage in 2010 on a part built in 2010 passes, damage
             // in 2009 is reported. An empty year reads as 99999999, so any valid damage date
             // raises this rule next to SF149.
             return d.code_ohne_4() && gueltig(datum) && datum.gib_jahr() < d.zahl(e_d_i_so_baujahr);
         }},
        {"SF004", ALT,
         [](D d) {
             const CZeitVDN& datum = d.s.gib_schadensdatum();
             // The counterpart of SF003 for codes beginning with 4: it takes the year from
             // e_d_i_anl_baujahr instead of e_d_i_so_baujahr. At most one of the two can be raised
             // for a damage.
             return d.code_beginnt_mit_4() && gueltig(datum) && datum.gib_jahr() < d.zahl(e_d_i_anl_baujahr);
         }},
        {"SF005", ALT,
         [](D d) {
             const CZeitVDN letzte = d.s.gib_zeit(e_d_v_zeitletztemassn);
             const CZeitVDN& datum = d.s.gib_schadensdatum();
             // Written as a negated "less than", so equal times break the rule too. If either time
             // is invalid the rule stays silent; SF159 covers a last measure that lacks its time.
             return gueltig(letzte) && gueltig(datum) && !(letzte < datum);
         }},
        {"SF006", ALT,
         [](D d) {
             const CZeitVDN naechste = d.s.gib_zeit(e_d_v_zeitnaechstemassn);
             const CZeitVDN& datum = d.s.gib_schadensdatum();
             // The value "5" is exempt because it stands without a time, as SF162 and SF163
             // enforce. For other values the next measure must lie strictly after the damage; an
             // equal time is reported.
             return !d.ist(e_d_s_naechstemassn, "5") && gueltig(naechste) && gueltig(datum) && !(naechste > datum);
         }},
        {"SF007", ALT,
         [](D d) {
             const CZeitVDN naechste = d.s.gib_zeit(e_d_v_zeitnaechstemassn);
             const CZeitVDN letzte = d.s.gib_zeit(e_d_v_zeitletztemassn);
             // When all three times are valid, this order already follows from SF005 and SF006.
             // The rule matters on its own when the damage date is invalid, because those two are
             // then silent.
             return !d.ist(e_d_s_naechstemassn, "5") && gueltig(naechste) && gueltig(letzte) && !(naechste > letzte);
         }},
        {"SF008", ALT, [](D d) { return d.ist(e_d_s_sanlass, "01") && d.code_ist("4a"); }},
        {"SF012", ALT, [](D d) { return d.ist(e_d_s_sanlass, "01") && !d.ist(e_d_s_geschaetztezeit, "0"); }},
        {"SF013", BEIDE, [](D d) { return d.ist(e_d_s_sanlass, "02") && d.ist(e_d_s_ursache, "01"); }},
        {"SF030", BEIDE, [](D d) { return d.ist(e_d_s_sanlass, "03") && d.ist(e_d_s_ursache, "01"); }},
        {"SF040", ALT, [](D d) { return d.ist(e_d_s_sanlass, "03") && d.code_ist("4a"); }},
        {"SF042", BEIDE, [](D d) { return d.ist(e_d_s_sanlass, "03") && d.code_ist("4c", "017"); }},
        {"SF045", BEIDE, [](D d) { return d.ist(e_d_s_sanlass, "03") && d.code_ist("4f", "012"); }},
        {"SF046", BEIDE, [](D d) { return d.ist(e_d_s_sanlass, "03") && d.code_ist("4h", "018"); }},
        {"SF053", BEIDE, [](D d) { return d.ist(e_d_s_sanlass, "09") && ist_anlage_3b(d.anlage); }},
        {"SF054", BEIDE, [](D d) { return d.ist(e_d_s_sanlass, "09") && ist_anlage_3c(d.anlage); }},
        {"SF074", BEIDE, [](D d) { return d.ist(e_d_s_sanlass, "05") && ist_anlage_3b(d.anlage); }},
        {"SF075", BEIDE, [](D d) { return d.ist(e_d_s_sanlass, "05") && ist_anlage_3c(d.anlage); }},
        {"SF076", BEIDE, [](D d) { return d.ist(e_d_s_sanlass, "07") && ist_anlage_3c(d.anlage); }},
        {"SF078", ALT, [](D d) { return d.ist(e_d_s_massn, "01") && d.ist(e_d_s_geschaetztezeit, "0"); }},
        {"SF081", BEIDE,
         [](D d) {
             // The test for an empty code is needed: without a code the plant number is 99999999,
             // which is no overhead line, and SF081 would be raised on top of SF153. A filled but
             // unknown code does raise it.
             return d.ist(e_d_s_ursache, "01") && !d.code.isEmpty() && !ist_freileitung(d.anlage, d.schema_c);
         }},
        {"SF082", BEIDE, [](D d) { return d.ist(e_d_s_ursache, "02") && d.stationsart_5(); }},
        {"SF083", ALT, [](D d) { return d.ist(e_d_s_ursache, "02") && d.code_ist("4a"); }},
        {"SF084", BEIDE, [](D d) { return d.ist(e_d_s_ursache, "02") && d.code_ist("4c", "017"); }},
        {"SF093", ALT,
         [](D d) { return SPruefdaten::beginnt_mit(d.text(e_d_s_ursache), '7') && d.ist(e_d_s_potential, "1"); }},
        {"SF094", ALT, [](D d) { return SPruefdaten::beginnt_mit(d.text(e_d_s_ursache), '7') && d.code_ist("4a"); }},
        {"SF095", BEIDE,
         [](D d) { return SPruefdaten::beginnt_mit(d.text(e_d_s_ursache), '7') && d.code_ist("4c", "017"); }},
        {"SF096", BEIDE,
         [](D d) { return SPruefdaten::beginnt_mit(d.text(e_d_s_ursache), '7') && d.code_ist("4f", "012"); }},
        {"SF097", BEIDE,
         [](D d) { return SPruefdaten::beginnt_mit(d.text(e_d_s_ursache), '7') && d.code_ist("4h", "018"); }},
        {"SF101", ALT, [](D d) { return d.ist(e_d_s_ursache, "11") && d.ist(e_d_s_potential, "1"); }},
        {"SF103", BEIDE, [](D d) { return d.ist(e_d_s_ursache, "11") && d.stationsart_5(); }},
        {"SF104", ALT, [](D d) { return d.ist(e_d_s_ursache, "11") && d.code_ist("4a"); }},
        {"SF105", NUR_C, [](D d) { return d.ist(e_d_s_ursache, "11") && d.code_ist("4c", "017"); }},
        {"SF107", ALT, [](D d) { return d.ist(e_d_s_ursache, "12") && d.ist(e_d_s_potential, "1"); }},
        {"SF113", ALT, [](D d) { return d.ist(e_d_s_geschaetztezeit, "0") && d.ist(e_d_s_potential, "1"); }},
        {"SF125", ALT,
         [](D d) { return d.code_ist("4a") && !d.ist(e_d_s_potential, "2") && !d.ist(e_d_s_potential, "4"); }},
        {"SF126", ALT, [](D d) { return d.code_ist("4a") && !d.ist(e_d_s_geschaetztezeit, "7"); }},
        {"SF138", ALT,
         [](D d) {
             // SF138 and SF141 are a pair for "3a": cable type "2" forbids 64 and 65, type "3"
             // demands one of them. An empty e_d_s_so_konst passes the first and breaks the
             // second.
             return d.code_ist("3a") && d.ist(e_d_s_anl_kabeltyp, "2") &&
                    (d.ist(e_d_s_so_konst, "64") || d.ist(e_d_s_so_konst, "65"));
         }},
        {"SF139", ALT,
         [](D d) {
             // For "3b" the deciding field is e_d_s_so_kabel, not e_d_s_so_konst. The pair is not
             // symmetric: type "2" forbids "1" and "8", while SF142 accepts only "1" for type "3",
             // so "8" is reported with both types.
             return d.code_ist("3b") && d.ist(e_d_s_anl_kabeltyp, "2") &&
                    (d.ist(e_d_s_so_kabel, "1") || d.ist(e_d_s_so_kabel, "8"));
         }},
        {"SF140", ALT,
         [](D d) {
             // Same pattern as SF138 for code "3c", with the values 74 and 75; SF143 is the
             // opposite demand for cable type "3".
             return d.code_ist("3c") && d.ist(e_d_s_anl_kabeltyp, "2") &&
                    (d.ist(e_d_s_so_konst, "74") || d.ist(e_d_s_so_konst, "75"));
         }},
        {"SF141", ALT,
         [](D d) {
             return d.code_ist("3a") && d.ist(e_d_s_anl_kabeltyp, "3") && !d.ist(e_d_s_so_konst, "64") &&
                    !d.ist(e_d_s_so_konst, "65");
         }},
        {"SF142", ALT,
         [](D d) { return d.code_ist("3b") && d.ist(e_d_s_anl_kabeltyp, "3") && !d.ist(e_d_s_so_kabel, "1"); }},
        {"SF143", ALT,
         [](D d) {
             return d.code_ist("3c") && d.ist(e_d_s_anl_kabeltyp, "3") && !d.ist(e_d_s_so_konst, "74") &&
                    !d.ist(e_d_s_so_konst, "75");
         }},
        {"SF144", ALT, [](D d) { return d.ist(e_d_s_geschaetztezeit, "0") && !d.ist(e_d_s_ist_stoerung, "1"); }},
        {"SF146", ALT, [](D d) { return d.ist(e_d_s_ausfallmodell, "6") && !d.code_ist("1a"); }},
        {"SF149", BEIDE, [](D d) { return d.code_ohne_4() && !baujahr_passt(d.zahl(e_d_i_so_baujahr)); }},
        {"SF150", ALT, [](D d) { return d.code_beginnt_mit_4() && !baujahr_passt(d.zahl(e_d_i_anl_baujahr)); }},
        {"SF151", ALT,
         [](D d) {
             const CZeitVDN letzte = d.s.gib_zeit(e_d_v_zeitletztemassn);
             // Compares years only, so a last measure in the year of construction passes. SF152
             // does the same for codes beginning with 4, with the other construction year.
             return d.code_ohne_4() && gueltig(letzte) && letzte.gib_jahr() < d.zahl(e_d_i_so_baujahr);
         }},
        {"SF152", ALT,
         [](D d) {
             const CZeitVDN letzte = d.s.gib_zeit(e_d_v_zeitletztemassn);
             return d.code_beginnt_mit_4() && gueltig(letzte) && letzte.gib_jahr() < d.zahl(e_d_i_anl_baujahr);
         }},
        {"SF153", BEIDE, [](D d) { return d.code.isEmpty(); }},
        {"SF154", BEIDE, [](D d) { return d.text(e_d_s_sanlass).isEmpty(); }},
        {"SF155", ALT, [](D d) { return d.text(e_d_s_massn).isEmpty(); }},
        {"SF156", BEIDE, [](D d) { return d.text(e_d_s_ursache).isEmpty(); }},
        {"SF157", ALT, [](D d) { return d.text(e_d_s_potential).isEmpty(); }},
        {"SF158", ALT, [](D d) { return d.text(e_d_s_letztemassn).isEmpty(); }},
        {"SF159", ALT,
         [](D d) {
             // SF158 to SF160 split the cases so that one at most is raised: an empty field gives
             // SF158, a value other than "6" without a valid time SF159, and "6" with a valid time
             // SF160.
             return !d.text(e_d_s_letztemassn).isEmpty() && !d.ist(e_d_s_letztemassn, "6") &&
                    !gueltig(d.s.gib_zeit(e_d_v_zeitletztemassn));
         }},
        {"SF160", ALT,
         [](D d) { return d.ist(e_d_s_letztemassn, "6") && gueltig(d.s.gib_zeit(e_d_v_zeitletztemassn)); }},
        {"SF161", ALT, [](D d) { return d.text(e_d_s_naechstemassn).isEmpty(); }},
        {"SF162", ALT,
         [](D d) {
             // The same split for the next measure, with "5" as the value that must have no time:
             // empty gives SF161, another value without a time SF162, "5" with a time SF163.
             return !d.text(e_d_s_naechstemassn).isEmpty() && !d.ist(e_d_s_naechstemassn, "5") &&
                    !gueltig(d.s.gib_zeit(e_d_v_zeitnaechstemassn));
         }},
        {"SF163", ALT,
         [](D d) { return d.ist(e_d_s_naechstemassn, "5") && gueltig(d.s.gib_zeit(e_d_v_zeitnaechstemassn)); }},
        {"SF165", BEIDE, [](D d) { return !gueltig(d.s.gib_zeit(e_d_v_datum)); }},
        {"SF166", NUR_C, [](D d) { return d.ist(e_d_s_ist_stoerung, "0") && d.ist(e_d_s_ist_fehlerort, "1"); }},
        {"SF167", NUR_C, [](D d) { return d.ist(e_d_s_ist_stoerung, "0") && d.zahl(e_d_i_fo_nr) != 0; }},
        {"SF168", NUR_C, [](D d) { return d.ist(e_d_s_ist_stoerung, "1") && d.zahl(e_d_i_fo_nr) == 0; }},
    };
    return regeln;
}

// Occasion with a location code pair, the rules of the content check.
std::function<bool(D)> anlass_code(const char* anlass, const char* alt, const char* c)
{
    // The lambda copies the pointers, not the characters, and outlives this call inside the static
    // rule table. Pass string literals or other text that lives as long as the program. A rule for
    // a single code passes it twice.
    return [=](D d) { return d.ist(e_d_s_sanlass, anlass) && d.code_ist(alt, c); };
}
std::function<bool(D)> anlass_wert(const char* anlass, unsigned int id, const char* wert)
{
    return [=](D d) { return d.ist(e_d_s_sanlass, anlass) && d.ist(id, wert); };
}
std::function<bool(D)> anlass_test(const char* anlass, bool (*test)(int))
{
    // The test receives the plant number, not the code, so one rule serves both schemes:
    // ist_anlage_3b accepts 11 from the classic scheme and 59 to 66 from scheme C.
    return [=](D d) { return d.ist(e_d_s_sanlass, anlass) && test(d.anlage); }; 
}
std::function<bool(D)> anlass_stationsart(const char* anlass, int art)
{
    // Only 5 is checked; any other value of art selects stationsart_1. The table below passes 5 or
    // 1, and a further kind would need its own branch.
    return [=](D d) { return d.ist(e_d_s_sanlass, anlass) && (art == 5 ? d.stationsart_5() : d.stationsart_1()); };
}
std::function<bool(D)> ursache_code(const char* ursache, const char* alt, const char* c)
{
    return [=](D d) { return d.ist(e_d_s_ursache, ursache) && d.code_ist(alt, c); };
}
std::function<bool(D)> potential_code(const char* code)
{
    // Compares with a classic code only, so the rules built with it are marked ALT.
    return [=](D d) { return d.ist(e_d_s_potential, "1") && d.code_ist(code); };
}
std::function<bool(D)> hersteller_code(const char* code)
{
    // Two empty manufacturers count as equal and raise nothing, but one filled and one empty field
    // differ and break the rule.
    return [=](D d) { return d.code_ist(code) && d.text(e_d_s_anl_hersteller) != d.text(e_d_s_so_hersteller); };
}

// Keyed by code because pruefe_sw starts from the rule file and looks up each of its codes here.
// The order of the messages thus comes from the rule file's table, not from this list.
const std::map<QString, SRegel>& inhaltliche_regeln()
{
    static const std::map<QString, SRegel> regeln = [] {
        // An empty number field reads as this value. The lambdas that need it capture it by copy,
        // since this local is gone once the table is built.
        const double leer = 99999999.0;
        const std::vector<SRegel> liste = {
            {"SW001", ALT,
             [=](D d) {
                 const double k = d.s.gib_double(e_d_d_massnkosten);
                 return k != leer && k <= 0;
             }},
            {"SW002", ALT,
             [=](D d) {
                 const double k = d.s.gib_double(e_d_d_massnkosten);
                 // Without the comparison with leer an empty cost field, 99999999, would count as
                 // more than 10000. Exactly 10000 passes; 0 and negative costs belong to SW001.
                 return k != leer && k > 10000;
             }},
            {"SW009", BEIDE, anlass_code("01", "4b", "015")},
            {"SW010", BEIDE, anlass_code("01", "4c", "017")},
            {"SW011", ALT, anlass_wert("01", e_d_s_potential, "1")},
            {"SW014", ALT, anlass_wert("02", e_d_s_potential, "1")},
            {"SW015", ALT, [](D d) { return d.ist(e_d_s_sanlass, "02") && !d.ist(e_d_s_geschaetztezeit, "0"); }},
            {"SW016", BEIDE, anlass_stationsart("02", 5)},
            {"SW017", BEIDE, anlass_test("02", ist_anlage_3a)},
            {"SW018", BEIDE, anlass_test("02", ist_anlage_3b)},
            {"SW019", BEIDE, anlass_test("02", ist_anlage_3c)},
            {"SW020", ALT, anlass_code("02", "4a", "4a")},
            {"SW021", BEIDE, anlass_code("02", "4b", "015")},
            {"SW022", BEIDE, anlass_code("02", "4c", "017")},
            {"SW023", BEIDE, anlass_code("02", "4d", "011")},
            {"SW024", BEIDE, anlass_code("02", "4e", "014")},
            {"SW025", BEIDE, anlass_code("02", "4f", "012")},
            {"SW026", BEIDE, anlass_test("02", ist_anlage_4g)},
            {"SW027", BEIDE, anlass_code("02", "4h", "018")},
            {"SW028", BEIDE, anlass_code("02", "4j", "016")},
            {"SW029", BEIDE, anlass_code("02", "4i", "021")},
            {"SW031", ALT, anlass_wert("03", e_d_s_potential, "1")},
            {"SW032", ALT, [](D d) { return d.ist(e_d_s_sanlass, "03") && !d.ist(e_d_s_geschaetztezeit, "0"); }},
            {"SW033", BEIDE, anlass_stationsart("03", 1)},
            {"SW034", BEIDE, anlass_stationsart("03", 1)},
            {"SW035", BEIDE, anlass_stationsart("03", 5)},
            {"SW036", BEIDE, anlass_stationsart("03", 1)},
            {"SW037", BEIDE, anlass_test("03", ist_anlage_3a)},
            {"SW038", BEIDE, anlass_test("03", ist_anlage_3b)},
            {"SW039", BEIDE, anlass_test("03", ist_anlage_3c)},
            {"SW041", BEIDE, anlass_code("03", "4b", "015")},
            {"SW043", BEIDE, anlass_code("03", "4d", "011")},
            {"SW044", BEIDE, anlass_code("03", "4e", "014")},
            {"SW047", BEIDE, anlass_code("03", "4j", "016")},
            {"SW048", BEIDE, anlass_code("03", "4i", "021")},
            {"SW049", ALT, anlass_wert("09", e_d_s_massn, "3a")},
            {"SW050", BEIDE, anlass_wert("09", e_d_s_ursache, "02")},
            {"SW051", BEIDE, anlass_wert("09", e_d_s_ursache, "03")},
            {"SW052", ALT, anlass_wert("09", e_d_s_geschaetztezeit, "0")},
            {"SW055", BEIDE, anlass_wert("04", e_d_s_ursache, "01")},
            {"SW056", ALT, anlass_wert("04", e_d_s_potential, "1")},
            {"SW057", BEIDE, anlass_stationsart("04", 5)},
            {"SW058", ALT, anlass_code("04", "4a", "4a")},
            {"SW059", BEIDE, anlass_code("04", "4c", "017")},
            {"SW060", BEIDE, anlass_wert("10", e_d_s_ursache, "01")},
            {"SW061", ALT, anlass_wert("10", e_d_s_potential, "1")},
            {"SW062", BEIDE, anlass_stationsart("10", 5)},
            {"SW063", ALT, anlass_code("10", "4a", "4a")},
            {"SW064", BEIDE, anlass_code("10", "4c", "017")},
            {"SW065", BEIDE, anlass_stationsart("10", 1)},
            {"SW066", BEIDE, anlass_stationsart("10", 1)},
            {"SW067", BEIDE, anlass_code("10", "4b", "015")},
            {"SW068", BEIDE, anlass_code("10", "4f", "012")},
            {"SW069", BEIDE, anlass_code("10", "4h", "018")},
            {"SW070", ALT, anlass_wert("05", e_d_s_massn, "3a")},
            {"SW071", BEIDE, anlass_wert("05", e_d_s_ursache, "02")},
            {"SW072", BEIDE, anlass_wert("05", e_d_s_ursache, "03")},
            {"SW073", ALT, anlass_wert("05", e_d_s_geschaetztezeit, "0")},
            {"SW077", ALT, anlass_wert("07", e_d_s_geschaetztezeit, "0")},
            {"SW079", ALT, [](D d) { return d.ist(e_d_s_massn, "2a") && d.ist(e_d_s_potential, "1"); }},
            {"SW080", ALT, [](D d) { return d.ist(e_d_s_massn, "3a") && !d.ist(e_d_s_geschaetztezeit, "0"); }},
            {"SW085", BEIDE, ursache_code("02", "4f", "012")},
            {"SW086", BEIDE, ursache_code("02", "4h", "018")},
            {"SW087", ALT,
             [](D d) {
                 return d.ist(e_d_s_ursache, "03") && (d.ist(e_d_s_potential, "1") || d.ist(e_d_s_potential, "2"));
             }},
            {"SW088", BEIDE, [](D d) { return d.ist(e_d_s_ursache, "03") && d.stationsart_5(); }},
            {"SW089", ALT, ursache_code("03", "4a", "4a")},
            {"SW090", BEIDE, ursache_code("03", "4c", "017")},
            {"SW091", BEIDE, ursache_code("03", "4f", "012")},
            {"SW092", BEIDE, ursache_code("03", "4h", "018")},
            {"SW098", BEIDE,
             [](D d) { return SPruefdaten::beginnt_mit(d.text(e_d_s_ursache), '7') && d.stationsart_5(); }},
            {"SW099", ALT,
             [](D d) {
                 return SPruefdaten::beginnt_mit(d.text(e_d_s_ursache), '8') && d.ist(e_d_s_potential, "1");
             }},
            {"SW100", BEIDE, [](D d) { return d.ist(e_d_s_ursache, "11") && !d.ist(e_d_s_sanlass, "01"); }},
            {"SW102", ALT, [](D d) { return d.ist(e_d_s_ursache, "11") && !d.ist(e_d_s_geschaetztezeit, "0"); }},
            {"SW106", BEIDE, ursache_code("11", "4f", "4f")},
            {"SW108", BEIDE, ursache_code("12", "3a", "3a")},
            {"SW109", BEIDE, ursache_code("12", "3b", "3b")},
            {"SW110", BEIDE, ursache_code("12", "3c", "3c")},
            {"SW111", ALT, ursache_code("12", "4a", "4a")},
            {"SW112", BEIDE, ursache_code("12", "4b", "4b")},
            {"SW114", ALT, potential_code("1a")},
            {"SW115", ALT, potential_code("1b")},
            {"SW116", ALT, potential_code("1c")},
            {"SW117", ALT, potential_code("1d")},
            {"SW118", ALT, potential_code("1e")},
            {"SW119", ALT, potential_code("2b")},
            {"SW120", ALT, potential_code("2c")},
            {"SW121", ALT, potential_code("2d")},
            {"SW122", ALT, potential_code("3a")},
            {"SW123", ALT, potential_code("3b")},
            {"SW124", ALT, potential_code("3c")},
            {"SW127", ALT,
             [](D d) { return d.code_ist("4b") && !d.ist(e_d_s_potential, "2") && !d.ist(e_d_s_potential, "4"); }},
            {"SW128", ALT, potential_code("4d")},
            {"SW129", ALT, potential_code("4e")},
            {"SW130", ALT, potential_code("4f")},
            {"SW131", ALT, potential_code("4g")},
            {"SW132", ALT, potential_code("4h")},
            {"SW133", ALT, hersteller_code("1a")},
            {"SW134", ALT, hersteller_code("1e")},
            {"SW135", ALT, hersteller_code("1d")},
            {"SW136", ALT, hersteller_code("2b")},
            {"SW137", ALT, hersteller_code("2d")},
            {"SW145", ALT, [](D d) { return d.ist(e_d_s_ausfallmodell, "5") && !d.ist(e_d_s_betrieb, "2"); }},
            {"SW147", ALT,
             [](D d) {
                 const QString m = d.text(e_d_s_massn);
                 // The test for an empty text must come before m[0], which needs at least one
                 // character. An empty measure raises nothing here; "2a" breaks the rule, "3a"
                 // passes.
                 return d.ist(e_d_s_ausfallmodell, "2") && !m.isEmpty() && m[0] != QLatin1Char('3');
             }},
            {"SW148", ALT,
             [](D d) {
                 const QString m = d.text(e_d_s_massn);
                 // The mirror image of SW147: under "3" the measure has to begin with 2, so here
                 // "3a" breaks the rule and "2a" passes.
                 return d.ist(e_d_s_ausfallmodell, "3") && !m.isEmpty() && m[0] != QLatin1Char('2');
             }},
            {"SW164", ALT, [](D d) { return d.text(e_d_s_geschaetztezeit).isEmpty(); }},
            {"SW166", ALT, [](D d) { return d.ist(e_d_s_ist_stoerung, "1") && d.text(e_d_s_betrieb).isEmpty(); }},
            {"SW167", ALT,
             [](D d) { return d.ist(e_d_s_ist_stoerung, "1") && d.text(e_d_s_feststellbar).isEmpty(); }},
            {"SW168", ALT,
             [=](D d) {
                 const double dauer = d.s.gib_double(e_d_d_dauer);
                 // A duration of 0 or less is reported only for a disturbance, marked by "1"; an
                 // empty duration raises nothing.
                 return d.ist(e_d_s_ist_stoerung, "1") && dauer != leer && dauer <= 0;
             }},
            {"SW169", ALT,
             [](D d) { return d.ist(e_d_s_ist_stoerung, "1") && d.text(e_d_s_ausfallmodell).isEmpty(); }},
        };
        std::map<QString, SRegel> m;
        // emplace keeps the first entry when a code occurs twice, so a second rule under the same
        // code would be dropped without notice.
        for (const SRegel& r : liste) m.emplace(QString::fromLatin1(r.code), r);
        return m;
    }();
    return regeln;
}

bool wird_ausgewertet(ESchema schema, bool schema_c)
{
    // BEIDE falls through both tests to true. Under the classic scheme ALT gives true and NUR_C
    // false, under scheme C the other way round.
    if (schema == ALT) return !schema_c;
    if (schema == NUR_C) return schema_c;
    return true;
}

}  // namespace

CQString CSchaden::regelmeldung(const CQString& code, const CQString& text)
{
    // The two-argument form of arg fills both places in one pass, so a "%1" or "%2" inside the
    // rule text is kept as it is. Chained calls would replace it.
    return CQString(QStringLiteral("%1: %2\\n\\n").arg(code, text));
}

void CSchaden::bereite_pruefung_vor() {}

bool CSchaden::pruefe_sf(CQString& meldungen)
{
    bool ok = true;
    // Has to run before daten is built, because the constructor copies the location code; a change
    // made to it afterwards would not reach the rules.
    bereite_pruefung_vor();
    const SPruefdaten daten(*this);
    // Fetched once per run, so the messages of one run come from the same table.
    const CRegeltabelle regelwerk = CSchaeden::gib_regelwerk();
    for (const SRegel& regel : formale_regeln()) {
        // The scheme is tested first, so a rule of the other scheme is not evaluated at all. There
        // is no early exit after a broken rule: the messages list them all.
        if (!wird_ausgewertet(regel.schema, daten.schema_c) || !regel.verletzt(daten)) continue;
        const CQString code(QString::fromLatin1(regel.code));
        const auto it = regelwerk.find(code);
        // A missing text is reported as the rule lookup reports it.
        const CQString text = it != regelwerk.end() ? CQString(it->second) : CSchaeden::gib_regel(code, false, false);
        // Appends to what the caller passes in and does not clear it, which lets pruefe collect
        // both checks in one text.
        meldungen += regelmeldung(code, text);
        ok = false;
    }
    // Status 1 means no formal rule was broken, 2 at least one. The content check does not set it,
    // so a damage with SW messages alone keeps 1.
    setze_pruefstatus(ok ? 1 : 2);
    // Entry 0 holds the result of the formal check, entry 4 that of the content check.
    fpruefergebnisse[0] = ok;
    return ok;
}

bool CSchaden::pruefe_formal(CQString& meldungen)
{
    fpruefstatus = pruefe_sf(meldungen) ? 1 : 2;
    return fpruefstatus == 1;
}

bool CSchaden::pruefe_formal()
{
    // The messages are thrown away, but the call is not a pure query: it updates the status and
    // entry 0 just like the overload with a text.
    CQString meldungen;
    return pruefe_formal(meldungen);
}

bool CSchaden::pruefe_sw(CQString& meldungen)
{
    bool ok = true;
    bereite_pruefung_vor();
    const SPruefdaten daten(*this);
    const CRegeltabelle regelwerk = CSchaeden::gib_regelwerk();
    const std::map<QString, SRegel>& regeln = inhaltliche_regeln();
    // The rule file decides which content rules run: removing a code from it switches the rule
    // off. This differs from pruefe_sf, where a code missing from the file is still evaluated and
    // reported.
    for (const auto& [code, text] : regelwerk) {
        if (!code.startsWith(QLatin1String("SW"), Qt::CaseSensitive)) continue;
        const auto it = regeln.find(code);
        // A code in the file without a test in the table is skipped silently, so adding a text
        // alone does not create a rule.
        if (it == regeln.end() || !wird_ausgewertet(it->second.schema, daten.schema_c)) continue;
        if (!it->second.verletzt(daten)) continue;
        meldungen += regelmeldung(CQString(code), CQString(text));
        ok = false;
    }
    // Also written as true when the file holds no SW codes, because ok starts as true and nothing
    // was evaluated.
    fpruefergebnisse[4] = ok;
    return ok;
}

std::map<unsigned, bool> CSchaden::pruefe(CQString& meldungen)
{
    pruefe_sf(meldungen);
    // The formal check runs on every call, the content check only when 4 is in the control list. 4
    // is also the key under which pruefe_sw stores its result; without it nothing here writes that
    // entry.
    if (ist_in_steuerliste(4)) pruefe_sw(meldungen);
    // Comes after the checks, since pruefe_sf sets the status that is to be shown.
    zeige_pruefstatus();
    return fpruefergebnisse;
}
