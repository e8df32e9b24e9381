/*
 * Pins down how enumerators for voltage class, network type, earth fault capture, earth wire and
 * star point translate to short codes and German texts, and back from the codes. Most tests walk a
 * table that holds the enumerators as plain integers, cast them and compare what the functions
 * return. The voltage texts also depend on shared state, namely the customer version set by kunde
 * and the scheme flag set by setze_schema_i, so the fixture sets both before a test body runs and
 * puts the flag back afterwards. A Sammler in scope collects log lines, which lets a test tell a
 * silent fallback from a logged warning, while a thrown CFehler is checked by type, method and
 * text.
 */
#include "tests/zevav/model/infobasis_testhilfe.h"
#include "tests/zevav/model/verfeinerung_testhilfe.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using infobasis_test::Sammler;

class VdnCodes : public verfeinerung_test::SitzungsTest {
protected:
    VdnCodes() : fschema_i(ist_schema_i()) { setze_schema_i(false); kunde(0); }
    // Runs even after a failed assertion, because gtest destroys the fixture of each test, so a
    // test may switch the scheme on without undoing it.
    ~VdnCodes() override { setze_schema_i(fschema_i); }
    bool fschema_i;
};

// The cast lets tables hold plain integers and lets a test pass values that the functions do not
// map, such as 8 or -1.
ESpannungsgruppe spg(int g) { return static_cast<ESpannungsgruppe>(g); }
ESternpunkt stp(int s) { return static_cast<ESternpunkt>(s); }

// As a std::string the text is compared by content with the char literals of the tables, and gtest
// prints it readably on failure.
std::string q(const CQString& text) { return text.toStdString(); }

// Lines logged at the warning level.
int warnungen(const Sammler& log)
{
    int n = 0;
    // The comparison yields 0 or 1, so adding it up counts the entries whose second member is 1.
    for (const auto& z : log.zeilen) n += z.second == 1;
    return n;
}

// The message of the error that reading the code throws ("" when none).
std::string fehler_beim_lesen(const std::string& code, int* typ)
{
    try {
        // The return value is dropped because only the throw matters. Without a throw typ stays
        // untouched, which is why the caller presets it to -1.
        gib_vdn_spannungsgruppe(code);
    } catch (const CFehler& f) {
        *typ = f.gib_typ();
        // Joining method and text with a bar lets one comparison check both. For the code "8" the
        // result begins with "gib_vdn_spannungsgruppe|8 ist".
        return f.gib_methode() + "|" + f.gib_text();
    }
    return "";
}

}  // namespace

TEST_F(VdnCodes, SpannungsgruppeJederCodeHinUndZurueck)
{
    // The digits 0 to 7 stand for their own value, while the letters stand for 20, 22, 23 and 24.
    // The value 21 is missing because it has no code.
    const struct {
        const char* code;
        int wert;
    } faelle[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4},  {"5", 5},
                  {"6", 6}, {"7", 7}, {"A", 20}, {"M", 22}, {"N", 23}, {"K", 24}};
    // Declared before the loop so that it sees every conversion of this test, including the unset
    // ones checked after the loop.
    Sammler log;
    for (const auto& f : faelle) {
        EXPECT_EQ(gib_vdn_spannungsgruppe(f.code), f.wert) << f.code;
        EXPECT_EQ(gib_vdn_spannungsgruppe_code(spg(f.wert)), f.code) << f.wert;
    }
    // A blank and an empty code both read as not set, but not set is written as the empty text, so
    // a blank does not survive a round trip.
    EXPECT_EQ(gib_vdn_spannungsgruppe(" "), E_SPG_NICHT_GESETZT);
    EXPECT_EQ(gib_vdn_spannungsgruppe(""), E_SPG_NICHT_GESETZT);
    EXPECT_EQ(gib_vdn_spannungsgruppe_code(E_SPG_NICHT_GESETZT), "");
    EXPECT_EQ(log.zeilen.size(), 0u);
}

TEST_F(VdnCodes, UnzulaessigeSpannungsgruppeWirftMitDemText)
{
    // Each entry is close to something valid: lower case, a doubled digit, a trailing blank, the
    // number of an enumerator instead of its code, and the digit after 7. The whole text has to
    // match a code.
    for (const char* code : {"a", "00", "0 ", "21", "8"}) {
        int typ = -1;
        EXPECT_EQ(fehler_beim_lesen(code, &typ),
                  std::string("gib_vdn_spannungsgruppe|") + code + " ist unzulaessige Kennung bei Spannungsgruppe")
            << code;
        EXPECT_EQ(typ, E_FATALER_FEHLER) << code;
    }
}

TEST_F(VdnCodes, SpannungsgruppeOhneCodeWarntUndGibtLeer)
{
    for (int g : {8, 9, 10, 11, 12, 13, 21, -1}) {
        // A new collector for each value keeps the counts below per call, so exactly one warning
        // has to come from each conversion.
        Sammler log;
        EXPECT_EQ(gib_vdn_spannungsgruppe_code(spg(g)), "") << g;
        EXPECT_EQ(log.zaehle(QStringLiteral("Aufzaehlungstyp nicht beruecksichigt")), 1) << g;
        EXPECT_EQ(warnungen(log), 1) << g;
    }
}

TEST_F(VdnCodes, SpannungstexteNachKundenversionUndSchalter)
{
    // The members ending in _23 hold the results under customer version 23, the others those under
    // version 0. A nenn of -1 marks a group without a nominal voltage.
    struct Fall {
        int gruppe;
        const char* text;
        const char* text_kv;
        const char* text_23;
        const char* text_kv_23;
        const char* bemessung;
        const char* bemessung_23;
        double nenn;
    };
    // Group 4 shows all the variants: " 60" becomes " 69" under version 23, and the rated voltage
    // changes from "72,5 kV" to "69 kV". The plain number is padded to three characters, whereas
    // the text with the unit drops the leading blank except for " .4 kV". Groups that are no
    // single voltage have the same text with and without the unit.
    const Fall faelle[] = {
        {0, " .4", " .4 kV", " .4", " .4 kV", "1 kV", "1 kV", 0.4},
        {1, " 10", "10 kV", " 12", "12 kV", "12 kV", "12 kV", 10},
        {2, " 20", "20 kV", " 24", "24 kV", "24 kV", "24 kV", 20},
        {3, " 30", "30 kV", " 30", "30 kV", "36 kV", "36 kV", 30},
        {4, " 60", "60 kV", " 69", "69 kV", "72,5 kV", "69 kV", 60},
        {5, "110", "110 kV", "115", "115 kV", "125 kV", "115 kV", 110},
        {6, "220", "220 kV", "230", "230 kV", "250 kV", "230 kV", 220},
        {7, "380", "380 kV", "380", "380 kV", "420 kV", "420 kV", 380},
        {10, "NS", "NS", "NS", "NS", "??", "??", -1},
        {13, "HöS", "HöS", "HöS", "HöS", "??", "??", -1},
        {20, "Alle", "Alle", "Alle", "Alle", "??", "??", -1},
        {21, "Gesamt", "Gesamt", "Gesamt", "Gesamt", "??", "??", -1},
        {22, "Mehrere Spg.-Gruppen", "Mehrere Spg.-Gruppen", "Mehrere Spg.-Gruppen", "Mehrere Spg.-Gruppen", "??",
         "??", -1},
        {23, "keine Auswirkungen", "keine Auswirkungen", "keine Auswirkungen", "keine Auswirkungen", "??", "??", -1},
        {24, "Kraftwerk", "Kraftwerk", "Kraftwerk", "Kraftwerk", "??", "??", -1},
        {99999999, "keine Angabe", "keine Angabe", "keine Angabe", "keine Angabe", "??", "??", -1},
        {8, "??", "??", "??", "??", "??", "??", -1},
    };
    for (const Fall& f : faelle) {
        // The version changes twice for each row, so a function that kept the text of an earlier
        // call would fail here.
        kunde(0);
        EXPECT_EQ(q(gib_spannung_text(spg(f.gruppe))), f.text) << f.gruppe;
        EXPECT_EQ(gib_spannung_text_string(spg(f.gruppe)), f.text) << f.gruppe;
        EXPECT_EQ(q(gib_spannung_text_kv(spg(f.gruppe))), f.text_kv) << f.gruppe;
        EXPECT_EQ(q(gib_bemessungsspannung_text(spg(f.gruppe))), f.bemessung) << f.gruppe;
        EXPECT_DOUBLE_EQ(gib_nennspannung_kv(spg(f.gruppe)), f.nenn) << f.gruppe;
        kunde(23);
        EXPECT_EQ(q(gib_spannung_text(spg(f.gruppe))), f.text_23) << f.gruppe;
        EXPECT_EQ(q(gib_spannung_text_kv(spg(f.gruppe))), f.text_kv_23) << f.gruppe;
        EXPECT_EQ(q(gib_bemessungsspannung_text(spg(f.gruppe))), f.bemessung_23) << f.gruppe;
    }
    setze_schema_i(true);
    EXPECT_EQ(q(gib_spannung_text(E_SPG_0_4KV)), " < 1");
    EXPECT_EQ(q(gib_spannung_text_kv(E_SPG_0_4KV)), " < 1 kV");
    EXPECT_EQ(q(gib_spannung_text(E_SPG_10KV)), " 12");
}

TEST_F(VdnCodes, SpannungsebeneUndBis30kV)
{
    // ohne and mit are the results for a second argument of false and true. In this table they
    // differ only for group 4, which moves from 11 to 12. The values 10 to 13 map to themselves
    // but do not count as up to 30 kV, and values outside the mapping, such as -1, come back
    // unchanged.
    const struct {
        int gruppe;
        int ohne;
        int mit;
        bool bis_30;
    } faelle[] = {{0, 10, 10, true},   {10, 10, 10, false}, {1, 11, 11, true},  {3, 11, 11, true},
                  {11, 11, 11, false}, {4, 11, 12, false},  {5, 12, 12, false}, {12, 12, 12, false},
                  {6, 13, 13, false},  {7, 13, 13, false},  {13, 13, 13, false}, {20, 20, 20, false},
                  {99999999, 99999999, 99999999, false}, {-1, -1, -1, false}};
    for (const auto& f : faelle) {
        EXPECT_EQ(gib_spannungsebene(spg(f.gruppe), false), f.ohne) << f.gruppe;
        EXPECT_EQ(gib_spannungsebene(spg(f.gruppe), true), f.mit) << f.gruppe;
        EXPECT_EQ(ist_spannungsgruppe_bis_30kv(spg(f.gruppe)), f.bis_30) << f.gruppe;
    }
}

TEST_F(VdnCodes, NetzartErdschlussErdseil)
{
    Sammler log;
    // The enumerator is the digit minus one, so "1" reads as 0. Everything else, "0" and "11"
    // included, reads as not set.
    const struct {
        const char* code;
        int wert;
    } lesen[] = {{"1", 0}, {"2", 1}, {"3", 2}, {"", 99999999}, {" ", 99999999}, {"0", 99999999}, {"4", 99999999},
                 {"11", 99999999}};
    for (const auto& f : lesen) {
        EXPECT_EQ(gib_vdn_netzart(f.code), f.wert) << f.code;
        EXPECT_EQ(gib_vdn_erdschluss(f.code), f.wert) << f.code;
        EXPECT_EQ(gib_vdn_erdseil(f.code), f.wert) << f.code;
    }
    // An unmapped value such as 3 gives an empty network type code but "?" for the other two,
    // which keeps it apart from not set there.
    const struct {
        int wert;
        const char* netzart;
        const char* andere;  // earth fault and earth wire
    } schreiben[] = {{0, "1", "1"}, {1, "2", "2"}, {2, "3", "3"}, {3, "", "?"}, {4, "", "?"}, {99999999, "", ""},
                     {-1, "", "?"}};
    for (const auto& f : schreiben) {
        EXPECT_EQ(gib_vdn_netzart_code(static_cast<ENetzart>(f.wert)), f.netzart) << f.wert;
        EXPECT_EQ(gib_vdn_erdschluss_code(static_cast<EErdschlusserfassung>(f.wert)), f.andere) << f.wert;
        EXPECT_EQ(gib_vdn_erdseil_code(static_cast<EErdseil>(f.wert)), f.andere) << f.wert;
    }
    // Unlike the voltage group, these conversions fall back without writing to the log, for
    // reading as well as for writing.
    EXPECT_EQ(log.zeilen.size(), 0u);
}

TEST_F(VdnCodes, NetzartUndErdschlussTexte)
{
    const struct {
        int wert;
        const char* bezeichnung;
        const char* beschreibung;
    } netzart[] = {
        {0, "Freileitungsnetz", "Freileitungsnetz (über 90% der Stromkreil. Freileitung)"},
        {1, "Gemischtes Netz", "Gemischtes Netz  (zwischen 10% und  90% der Stromkreil. Freileitung o. Kabel)"},
        {2, "Kabelnetz", "Kabelnetz (über 90% der Stromkreil. Kabel)"},
        {4, "Gesamt", "??"},
        {99999999, "", ""},
        {3, "??", "??"},
    };
    for (const auto& f : netzart) {
        EXPECT_EQ(q(gib_netzart_bezeichnung(static_cast<ENetzart>(f.wert))), f.bezeichnung) << f.wert;
        EXPECT_EQ(q(gib_netzart_beschreibung(static_cast<ENetzart>(f.wert))), f.beschreibung) << f.wert;
    }
    const struct {
        int wert;
        const char* bezeichnung;
        const char* auswertung;
    } erdschluss[] = {{0, "keine", "keine Erfassung"},
                      {1, "teilweise", "teilweise Erfassung"},
                      {2, "vollständige", "vollständige Erfassung"},
                      {3, "??", "k.A."},
                      {4, "??", "Gesamt"},
                      {99999999, "", ""},
                      {5, "??", "??"}};
    for (const auto& f : erdschluss) {
        const auto e = static_cast<EErdschlusserfassung>(f.wert);
        EXPECT_EQ(q(gib_erdschluss_bezeichnung(e)), f.bezeichnung) << f.wert;
        EXPECT_EQ(q(gib_erdschluss_auswertungstext(e)), f.auswertung) << f.wert;
    }
}

TEST_F(VdnCodes, SternpunktCodes)
{
    // Here the code is the digit of the enumerator itself, without the offset of one that the
    // network type has.
    for (int s = 0; s <= 4; ++s) {
        const std::string code(1, static_cast<char>('0' + s));
        EXPECT_EQ(gib_vdn_sternpunkt(code), s);
        EXPECT_EQ(gib_vdn_sternpunkt_code(stp(s)), code);
    }
    EXPECT_EQ(gib_vdn_sternpunkt(""), E_STERNPUNKT_NICHT_GESETZT);
    EXPECT_EQ(gib_vdn_sternpunkt_code(E_STERNPUNKT_NICHT_GESETZT), "");
    EXPECT_EQ(gib_sternpunkt_kuerzel(E_STERNPUNKT_NICHT_GESETZT), "");
    // The position in the array is the enumerator value, so the order must not change.
    const char* const kuerzel[] = {"KA", "IS", "KO", "NO", "KE"};
    for (int s = 0; s <= 4; ++s) EXPECT_EQ(gib_sternpunkt_kuerzel(stp(s)), kuerzel[s]);

    // An invalid star point code does not throw as an invalid voltage group does: it logs one
    // warning and yields E_STERNPUNKT_KEINE_ANGABE. A blank is invalid here, and only the empty
    // text means not set.
    for (const char* code : {" ", "5", "a", "00"}) {
        Sammler log;
        EXPECT_EQ(gib_vdn_sternpunkt(code), E_STERNPUNKT_KEINE_ANGABE) << code;
        EXPECT_EQ(log.zaehle(QString::fromLatin1(code) + QStringLiteral(" ist unzulassige Kennung bei Sternpunkt")), 1)
            << code;
        EXPECT_EQ(warnungen(log), 1) << code;
    }
    // The values 5 to 7 have evaluation texts but neither code nor abbreviation, so they throw
    // just like -1 and 8.
    for (int s : {5, 6, 7, -1, 8}) {
        for (auto f : {&gib_vdn_sternpunkt_code, &gib_sternpunkt_kuerzel}) {
            try {
                f(stp(s));
                // Reached only when the call returns normally. It records the failure without
                // ending the loop, so the remaining values are still tried.
                ADD_FAILURE() << s;
            } catch (const CFehler& e) {
                EXPECT_EQ(e.gib_typ(), E_PROGRAMMIERFEHLER);
                EXPECT_EQ(e.gib_methode(), "gib_vdn_sternpunkt");
                EXPECT_EQ(e.gib_text(), "Aufzaehlungstyp nicht beruecksichigt");
            }
        }
    }
}

TEST_F(VdnCodes, SternpunktTexte)
{
    struct Fall {
        int wert;
        const char* bezeichnung;
        const char* beschreibung;
        const char* kurz;
        const char* auswertung;
    };
    const Fall faelle[] = {
        {0, "keine Angabe", "keine Angabe", "", "k.A."},
        {1, "isoliert", "isolierter Sternpunkt", "isoliert", "isoliert"},
        {2, "kompensiert", "Erdschlusskompensation", "kompensiert", "kompensiert"},
        {3, "niederohmige Erdung", "niederohmige Sternpunkterdung", "geerdet", "niederohmig"},
        {4, "kompensiert mit kurzzeitiger Erdung", "vorübergehend niederohmige Erdung", "temp. geerdet", "knospe"},
        {5, "??", "??", "??", "komp./iso."},
        {6, "??", "??", "??", "1,2 oder 4"},
        {7, "??", "??", "??", "Gesamt"},
        {99999999, "", "", "", ""},
        {8, "??", "??", "??", "??"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(q(gib_sternpunkt_bezeichnung(stp(f.wert))), f.bezeichnung) << f.wert;
        EXPECT_EQ(q(gib_sternpunkt_beschreibung(stp(f.wert))), f.beschreibung) << f.wert;
        EXPECT_EQ(q(gib_sternpunkt_kurztext(stp(f.wert))), f.kurz) << f.wert;
        EXPECT_EQ(q(gib_sternpunkt_auswertungstext(stp(f.wert))), f.auswertung) << f.wert;
    }
}

TEST(VdnKategorie, KabelisolierungMitAllwert9)
{
    // The 9 matches any insulation on either side; without a 9 the two numbers have to be equal.
    EXPECT_TRUE(passt_kabelisolierung(9, 1));
    EXPECT_TRUE(passt_kabelisolierung(3, 9));
    EXPECT_TRUE(passt_kabelisolierung(2, 2));
    EXPECT_FALSE(passt_kabelisolierung(1, 2));
}
