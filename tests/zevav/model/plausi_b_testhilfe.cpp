/*
 * Runs the scheme B rules that follow the stage loop directly, without the check around them. The
 * constructor loads the rule texts and swaps four built-in catalogues for short lists; a test then
 * builds a fault, adds its cause, locations and stages, and calls pruefe, which works out the
 * values the rules expect and returns their messages. Stages reach pruefe through a flag kept in
 * the fixture, and the last run's verdict stays in fergebnis.
 */
#include "tests/zevav/model/plausi_b_testhilfe.h"

#include "tests/zevav/model/netz_testhilfe.h"

namespace plausi_b_test {

namespace {

// Rules with one placeholder read "g=%1", the others "x".
const char* const MIT_WERT[] = {"R19", "KZ13", "KZ14", "R32", "R40", "R41", "R42", "R43", "R44", "R46",
                                "R47", "R48", "R49", "R50", "R51", "R52"};
const char* const OHNE_WERT[] = {
    "S11",     "R37",     "R38",     "R39",     "R02",     "R21",     "R96",     "R93",     "R93A",   "R94",
    "R112A",   "R112",    "R98",     "TYVOK93", "R99",     "R100",    "R101",    "R104",    "R105",   "R107",
    "R107B",   "B107",    "R108",    "B108",    "R111A",   "R111",    "R116",    "R147B",   "R147",   "RZ42",
    "R60A",    "R61A",    "R62",     "R63",     "R64",     "R65",     "R66",     "R67",     "I143",   "R68",
    "R185",    "R187",    "R68A",    "I142",    "R186",    "R188",    "R69",     "R69A",    "R80",    "R95",
    "R97",     "R102",    "R189",    "R103",    "R103B",   "B103",    "R145",    "R146",    "R70",    "R71",
    "R70A",    "R71A",    "R72",     "R73",     "R74A",    "R74B",    "R74",     "TYVOK01", "TYVOK02", "TYVOK03",
    "TYVOK04", "TYVOK05", "R75",     "R76",     "R77",     "R78A",    "R78B",    "R78",     "R79",    "R114",
    "R115",    "B115",    "I128",    "R129B",   "R129A",   "R129",    "I141",    "S04",     "R154",   "R156",
    "R157",    "R155"};
const char* const REGELN_I[] = {"RI01", "RI02", "RI03", "RI04", "RI05", "RI06", "RI07",
                                "RI08", "RI09", "RI10", "RI12", "RI13", "RI14", "RI15"};

// One line per code: {"OE2", "OE3"} with the text "x" gives "OE2;x" and "OE3;x", each ended by a
// newline.
std::string zeilen(std::initializer_list<const char*> leer, const char* text)
{
    std::string s;
    for (const char* c : leer) s += std::string(c) + ";" + text + "\n";
    return s;
}

// A plain array does not convert to an initializer list, so the code tables need this overload. N
// is deduced from the table, so adding a code there needs no other change.
template <size_t N>
std::string zeilen(const char* const (&codes)[N], const char* text)
{
    std::string s;
    for (const char* c : codes) s += std::string(c) + ";" + text + "\n";
    return s;
}

// Replaces the whole catalogue, the code doubling as short text, so the old entries must be saved
// before the call.
void fuelle(CInfoBasis& katalog, std::initializer_list<const char*> codes)
{
    CInfoEintraege liste;
    for (const char* c : codes) {
        CInfoEintrag e;
        e.fcode = CQString(c);
        e.fkurztext = CQString(c);
        liste.push_back(e);
    }
    katalog.setze_eintraege(liste);
}

}  // namespace

PlausiBTest::PlausiBTest()
{
    CStoerungen::leere();
    CStoerungen::importiere_regeln(CQString(), datei("b.inf", zeilen(MIT_WERT, "g=%1") + zeilen(OHNE_WERT, "x")),
                                   datei("i.inf", zeilen(REGELN_I, "x")), false);
    CStoerungen::importiere_regeln(CQString(), datei("ob.inf", zeilen({"OE2", "OE3", "OE4", "OE5"}, "x")),
                                   CQString(), true);
    setze_feldaktualisierung_aus(false);
    // Has to come before the fuelle calls, otherwise the destructor would restore the test lists
    // instead of the real entries.
    for (const char* name : {"Fehlerort_B", "Fehlerort_I", "Ausfallart", "Fehlerursache"}) {
        CInfoBasis& k = gib_eingebaute_infobasis(name);
        fkataloge.emplace_back(&k, k.gib_eintraege());
    }
    for (const char* name : {"Fehlerort_B", "Fehlerort_I"})
        fuelle(gib_eingebaute_infobasis(name), {"000", "010", "900", "910", "920", "940", "945", "950", "951", "952",
                                                "955", "960", "970"});
    fuelle(gib_eingebaute_infobasis("Ausfallart"), {"0", "1", "2", "4", "5", "6", "7", "8", "9", "U", "F", "Z"});
    fuelle(gib_eingebaute_infobasis("Fehlerursache"), {"11", "12"});
}

PlausiBTest::~PlausiBTest()
{
    fstoerungen.clear();
    for (auto& [k, alt] : fkataloge) k->setze_eintraege(alt);
    CStoerungen::leere();
}

// Fault and network are built from the same key. The fixture holds each fault through a pointer,
// so the returned reference stays valid when more faults are added.
CStoerung& PlausiBTest::stoerung(int modus, int spgruppe, unsigned jahr, int sternpunkt)
{
    fstoerungen.push_back(std::make_unique<CStoerung>(modus, spgruppe));
    CStoerung& st = *fstoerungen.back();
    const CSchluessel s = netz_test::schluessel(spgruppe, "10042", "1", jahr, sternpunkt);
    st.setze_schluessel(s);
    fnetze.push_back(netz_test::netz(s, modus == 3 ? 3 : 1));
    st.setze_gg(fnetze.back());
    st.setze_schreibstatus(true);
    return st;
}

// The fault's own number and its first cause entry are separate values; setting both, with the
// matching text, keeps them in step.
void PlausiBTest::anlass(CStoerung& st, int wert)
{
    st.setze_anlass_nr(wert);
    st.gib_anlass1()->setze_anlass(wert);
    st.gib_anlass1()->setze_text(gib_vdn_stoerungsanlass(wert));
}

CVDNFehlerort& PlausiBTest::ort(CStoerung& st, const char* code, const char* ausfallart)
{
    CVDNFehlerort& fe = *st.neuer_fehlerort(true);
    fe.setze_vdn_code(code, true);
    fe.setze_ausfallart_code(ausfallart, true);
    return fe;
}

// The flag belongs to the fixture, not to the fault: after one relevant stage, pruefe reports "no
// relevant stage" as false for every fault of the test.
void PlausiBTest::stufe(CStoerung& st, bool relevant)
{
    st.neue_versorgungsstufe(true)->setze_vdnrelevant(relevant);
    if (relevant) fkeine_relevante_stufe = false;
}

QString PlausiBTest::pruefe(CStoerung& st, bool eindeutig)
{
    CQString text;
    SPlausiB p(st, text, eindeutig);
    p.netz = st.gib_gg().get();
    p.netz_basis = st.gib_gg();
    p.ab_2006 = st.ist_schema_2006();
    p.ab_2012 = st.ist_schema_2012();
    p.modusregel = st.gilt_modusregel(true);
    p.ab_2020 = st.ist_schema_2020();
    // Low voltage is decided by the key's voltage group text, not by the group given to the
    // fault's constructor.
    p.niederspannung_schluessel = st.schluessel().gib_vdn_spannungsgruppe_text() == "0";
    // Depends on modusregel alone, which therefore has to be set above.
    p.anlassgruppen_text =
        p.modusregel ? QStringLiteral("G3, G4, G5, G6, G7, G8, G9") : QStringLiteral("G0, G1, G2, G3");
    p.keine_relevante_stufe = fkeine_relevante_stufe;
    pruefe_b_nach_stufen(p);
    fergebnis = p.ergebnis;
    return text;
}

}  // namespace plausi_b_test
