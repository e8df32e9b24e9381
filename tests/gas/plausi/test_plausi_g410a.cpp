// The DVGW G 410 (A) fault rules, the gas odour rules and the guidance of
// the sub-form fields, on faults of report year 2011.
#include "tests/gas/plausi/plausi_dvgw_testhilfe.h"

#include "gas/model/registrierung_gas.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include <functional>

namespace {

using namespace orvesta::test;

// The fault prepared by the case before the rules run.
using CEinrichtung = std::function<void(CGasStoerung&)>;

void schreibe(CGasStoerung& s, int spalte, const char* text) { s.setze_string(spalte, CQString(text)); }

// Most tests follow one path: gueltig() builds a fault that breaks no rule, the test changes a few
// columns, and pruefe() runs the rules and returns the codes. A code that appears can therefore be
// put down to the change. A new rule that the defaults break would disturb nearly all tests, so
// gueltig() has to be extended along with it.
class G410aPlausi : public DvgwPlausi {
protected:
    // A relevant fault of a net at the location with every value its
    // location class asks for filled in validly: no rule fails.
    CGasStoerung& gueltig(const char* ort, int druckstufe = 2, int jahr = 2011)
    {
        CGasStoerung& s = stoerung(jahr, druckstufe);
        s.setze_bool(e_gs_b_DVGWrelevant, true);
        schreibe(s, e_gs_s_ua, "11");
        schreibe(s, e_gs_s_stoerort, ort);
        // Built from jahr, because a start outside the report year breaks R036.
        s.setze_zeit(e_gs_v_ta, CZeitVDN(4, 5, jahr, 10, 30, 0, 0));
        schreibe(s, e_gs_s_unameansprech, "Frau Berger");
        schreibe(s, e_gs_s_utelefonansprech, "0201 4711");
        // Line values (location "2": supply line up to 16 bar).
        schreibe(s, e_gs_s_mop, "1");
        s.setze_double(e_gs_d_mop, 0.5);
        schreibe(s, e_gs_s_dn, "7");
        // Code and number have to agree: DN code 7 accepts 150, and for material "1" even 210, but
        // not for material "20".
        s.setze_uint(e_gs_i_dn, 150);
        schreibe(s, e_gs_s_material, "7");
        schreibe(s, e_gs_s_bjahr, "6");
        // Year code 6 fits 1965. The year has to lie in the range of its code; 1960 under code 5,
        // for instance, breaks R009.
        s.setze_uint(e_gs_i_ubj, 1965);
        schreibe(s, e_gs_s_eursache, "1");
        schreibe(s, e_gs_s_erstmeldung, "1");
        schreibe(s, e_gs_s_leckage, "1");
        schreibe(s, e_gs_s_bauteil, "1");
        // Customer installation and plant values.
        s.setze_uint(e_gs_i_uva, 0);
        s.setze_uint(e_gs_i_uta, 0);
        s.setze_uint(e_gs_i_utea, 0);
        schreibe(s, e_gs_s_uav, "2");
        schreibe(s, e_gs_s_komp_kunde_hausart, "1");
        schreibe(s, e_gs_s_uus, "1");
        schreibe(s, e_gs_s_uar, "1");
        return s;
    }

    // Runs the G 410 (A) rules and returns the codes found in the message text, an empty string if
    // there are none. bestanden receives the return value of the rule set when a pointer is given.
    // fuehrung decides whether the run marks the input fields; the whole text stays in ftext.
    std::string pruefe(CGasStoerung& s, bool* bestanden = nullptr, bool fuehrung = true)
    {
        CQString text;
        const bool ok = plausi_g410a(s, text, false, fuehrung);
        if (bestanden) *bestanden = ok;
        ftext = text;
        return codefolge(text);
    }

    // Message text of the last pruefe() call, overwritten by the next one; used to check the
    // wording and to explain failures.
    CQString ftext;
};

TEST_F(G410aPlausi, GueltigeStoerungenJederOrtsklasseBestehen)
{
    for (const char* ort : {"2", "1", "3", "8", "9", "4", "5", "30", "50"}) {
        CGasStoerung& s = gueltig(ort);
        // The line defaults of gueltig() suit location "2". DN code 7 is not among the codes
        // offered at "8" (1, 2 and 4), so these two locations get code 2 with 40.
        if (QLatin1String(ort) == QLatin1String("1") || QLatin1String(ort) == QLatin1String("8")) {
            schreibe(s, e_gs_s_dn, "2");
            s.setze_uint(e_gs_i_dn, 40);
        }
        // Location "3" offers the MOP codes 4 to 13 only, so the default code 1 with 0.5 bar has
        // to give way to code 5 with 30 bar.
        if (QLatin1String(ort) == QLatin1String("3")) {
            schreibe(s, e_gs_s_mop, "5");
            s.setze_double(e_gs_d_mop, 30.0);
        }
        bool ok = false;
        EXPECT_EQ(pruefe(s, &ok), "") << ort << ": " << ftext.toStdString();
        EXPECT_TRUE(ok) << ort;
    }
}

// One row of the rule table. einrichten is applied after gueltig() has filled the fault, so it
// describes only the deviation. Codes named in neither list are not judged, which lets a row
// concentrate on the rules it is about.
struct SRegelfall {
    const char* name;
    const char* ort;
    int druckstufe;
    CEinrichtung einrichten;
    const char* erwartet;        // codes that must be there
    const char* ausgeschlossen;  // codes that must not be there
};

TEST_F(G410aPlausi, RegelnAlsTabelle)
{
    // Several rows come in pairs around a limit. MOP code 3 at location "2" accepts 16.0 bar and
    // rejects 16.0001 with R002; a customer installation built in 1859 passes and one of 1858
    // gives R017. An MOP value of 0.0 counts as not set, so location "3" with code 0 raises R003
    // at 0.05 bar but not at 0.0. Unknown codes are reported by a rule of their own, and the range
    // rules then stay silent: DN "Q" gives R004 without R005 or R006.
    const SRegelfall faelle[] = {
        {"leere Ereignisart gilt als 92", "2", 2, [](CGasStoerung& s) { schreibe(s, e_gs_s_ua, ""); }, "R032 R016",
         "R033 R034 R035"},
        {"leere Ereignisart mit Ort 98", "98", 2, [](CGasStoerung& s) { schreibe(s, e_gs_s_ua, ""); }, "R032 R037", ""},
        {"Ereignisart 99 relevant", "2", 2, [](CGasStoerung& s) { schreibe(s, e_gs_s_ua, "99"); }, "R033", "R032"},
        {"Ereignisart 91 relevant", "2", 2, [](CGasStoerung& s) { schreibe(s, e_gs_s_ua, "91"); }, "R034", ""},
        {"Ereignisart 93 relevant", "2", 2, [](CGasStoerung& s) { schreibe(s, e_gs_s_ua, "93"); }, "R035", ""},
        {"Ereignisart 92 nicht relevant", "2", 2,
         [](CGasStoerung& s) { schreibe(s, e_gs_s_ua, "92"); s.setze_bool(e_gs_b_DVGWrelevant, false); }, "",
         "R032 R001"},
        {"ohne Nummer", "2", 2, [](CGasStoerung& s) { s.setze_nummer(CQString()); }, "BNA3", ""},
        {"Ereignisart nicht im Katalog", "2", 2, [](CGasStoerung& s) { schreibe(s, e_gs_s_ua, "77"); }, "R016", ""},
        {"Ort leer", "", 2, [](CGasStoerung&) {}, "R031", "R001"},
        {"Ort 3 mit MOP-Code 0", "3", 2,
         [](CGasStoerung& s) { schreibe(s, e_gs_s_mop, "0"); s.setze_double(e_gs_d_mop, 0.05); }, "R003", "R002"},
        {"Ort 2, MOP 3 mit 16 bar", "2", 2,
         [](CGasStoerung& s) { schreibe(s, e_gs_s_mop, "3"); s.setze_double(e_gs_d_mop, 16.0); }, "", "R002 R003"},
        {"Ort 2, MOP 3 mit 16,0001 bar", "2", 2,
         [](CGasStoerung& s) { schreibe(s, e_gs_s_mop, "3"); s.setze_double(e_gs_d_mop, 16.0001); }, "R002", "R003"},
        {"MOP-Code unbekannt", "2", 2, [](CGasStoerung& s) { schreibe(s, e_gs_s_mop, "X"); }, "R001", "R030"},
        {"MOP-Wert 0 gilt als nicht gesetzt", "3", 2,
         [](CGasStoerung& s) { schreibe(s, e_gs_s_mop, "0"); s.setze_double(e_gs_d_mop, 0.0); }, "", "R002 R003"},
        {"Druckstufe 4 mit MOP 2", "2", 4, [](CGasStoerung& s) { schreibe(s, e_gs_s_mop, "2"); s.setze_double(e_gs_d_mop, 3.0); },
         "R030", "R002"},
        {"DN 7 mit 210 bei Material 1", "2", 2,
         [](CGasStoerung& s) { s.setze_uint(e_gs_i_dn, 210); schreibe(s, e_gs_s_material, "1"); }, "", "R005"},
        {"DN 7 mit 210 bei Material 20", "2", 2,
         [](CGasStoerung& s) { s.setze_uint(e_gs_i_dn, 210); schreibe(s, e_gs_s_material, "20"); }, "R005 R007", ""},
        {"DN 99", "2", 2, [](CGasStoerung& s) { schreibe(s, e_gs_s_dn, "99"); }, "R005", "R006"},
        {"DN 1 an Ort 2", "2", 2, [](CGasStoerung& s) { schreibe(s, e_gs_s_dn, "1"); }, "R006", "R005"},
        {"DN 12 an Ort 2", "2", 2, [](CGasStoerung& s) { schreibe(s, e_gs_s_dn, "12"); s.setze_uint(e_gs_i_dn, 1200); },
         "R006", ""},
        {"DN 12 an Ort 3", "3", 2,
         [](CGasStoerung& s) {
             // The same DN 12 with 1200 breaks R006 at location "2" in the row before. The MOP
             // pair is changed as well so that it suits location "3".
             schreibe(s, e_gs_s_dn, "12");
             s.setze_uint(e_gs_i_dn, 1200);
             schreibe(s, e_gs_s_mop, "5");
             s.setze_double(e_gs_d_mop, 30.0);
         },
         "", "R005 R006"},
        {"DN-Code unbekannt", "2", 2, [](CGasStoerung& s) { schreibe(s, e_gs_s_dn, "Q"); }, "R004", "R005 R006"},
        {"Ort 1 prüft kein Baujahr", "1", 2,
         [](CGasStoerung& s) {
             // Year code "Q" would give R008 at location "2"; at "1" the year is not looked at. DN
             // is set to the pair that is valid here.
             schreibe(s, e_gs_s_bjahr, "Q");
             schreibe(s, e_gs_s_dn, "2");
             s.setze_uint(e_gs_i_dn, 40);
         },
         "", "R008 R009"},
        {"Ort 2, Baujahr 5 mit 1960", "2", 2, [](CGasStoerung& s) { schreibe(s, e_gs_s_bjahr, "5"); s.setze_uint(e_gs_i_ubj, 1960); },
         "R009", ""},
        {"Baujahr 99 mit Jahr", "2", 2, [](CGasStoerung& s) { schreibe(s, e_gs_s_bjahr, "99"); }, "R009", "R010"},
        {"Baujahr 1 vor 1920", "2", 2, [](CGasStoerung& s) { schreibe(s, e_gs_s_bjahr, "1"); s.setze_uint(e_gs_i_ubj, 1919); },
         "", "R009"},
        {"Baujahr-Code unbekannt", "2", 2, [](CGasStoerung& s) { schreibe(s, e_gs_s_bjahr, "Q"); }, "R008", ""},
        {"Leitungscodes fehlen", "2", 2,
         [](CGasStoerung& s) {
             // Five cleared columns lead to five separate codes: one missing entry does not hide
             // the others.
             for (int spalte : {e_gs_s_material, e_gs_s_eursache, e_gs_s_erstmeldung, e_gs_s_leckage, e_gs_s_bauteil})
                 s.setze_string(spalte, CQString());
         },
         "R007 R011 R013 R014 R015", ""},
        {"Kundenanlage Baujahr 1858", "4", 2, [](CGasStoerung& s) { s.setze_uint(e_gs_i_ubj, 1858); }, "R017", ""},
        {"Kundenanlage Baujahr 1859", "4", 2, [](CGasStoerung& s) { s.setze_uint(e_gs_i_ubj, 1859); }, "", "R017"},
        {"Kundenanlage ohne Zahlen und Beginn", "5", 2,
         [](CGasStoerung& s) {
             // The unset start gives R021 but not R036, so a missing date is not also reported as
             // lying in the wrong year.
             s.setze_uint(e_gs_i_uva, 99999999);
             s.setze_uint(e_gs_i_uta, 99999999);
             s.setze_zeit(e_gs_v_ta, CZeitVDN());
         },
         "R018 R019 R021", "R036"},
        {"Kundenanlage Codes fehlen", "4", 2,
         [](CGasStoerung& s) {
             // R011 appears although e_gs_s_eursache keeps its valid "1": at a customer
             // installation the cause is taken from one of the columns cleared here.
             for (int spalte : {e_gs_s_uav, e_gs_s_komp_kunde_hausart, e_gs_s_uus, e_gs_s_uar})
                 s.setze_string(spalte, CQString());
         },
         "R022 R023 R011 R024", "R001"},
        {"Anlagenart nur im neuen Katalog, 2011", "4", 2, [](CGasStoerung& s) { schreibe(s, e_gs_s_uar, "9"); }, "R024", ""},
        {"Anlage ohne Zahlen", "30", 2,
         [](CGasStoerung& s) {
             // At a plant R011 does depend on e_gs_s_eursache, for which "Q" is no valid code. The
             // three unset counts account for R018, R019 and R026.
             for (int spalte : {e_gs_i_uva, e_gs_i_uta, e_gs_i_utea}) s.setze_uint(spalte, 99999999);
             schreibe(s, e_gs_s_eursache, "Q");
         },
         "R011 R018 R019 R026", "R001"},
        {"ohne Ansprechpartner", "2", 2,
         [](CGasStoerung& s) {
             schreibe(s, e_gs_s_unameansprech, "");
             schreibe(s, e_gs_s_utelefonansprech, "");
         },
         "R028 R029", ""},
        {"Ort 98, Ereignisart 99", "98", 2,
         [](CGasStoerung& s) {
             // The contact is empty as in the row before, yet R028 and R029 stay away: with
             // location "98" and event type "99" only the event type itself is objected to.
             schreibe(s, e_gs_s_ua, "99");
             schreibe(s, e_gs_s_unameansprech, "");
             schreibe(s, e_gs_s_utelefonansprech, "");
         },
         "R033", "R028 R029 R001 R016 R031"},
    };
    for (const SRegelfall& fall : faelle) {
        CGasStoerung& s = gueltig(fall.ort, fall.druckstufe);
        fall.einrichten(s);
        bool ok = true;
        const std::string codes = pruefe(s, &ok);
        erwarte_codes(fall.name, codes, fall.erwartet, fall.ausgeschlossen);
        // The return value has to agree with the text: true exactly when no code was written. This
        // holds for every row, whatever its lists say.
        EXPECT_EQ(ok, codes.empty()) << fall.name;
    }
}

// R020 needs the damage capture switched on and a damage record with place
// and cause; the damage sum is rounded half away from zero.
TEST_F(G410aPlausi, GesamtschadenNurMitSchadensortangaben)
{
    // The setting is global, so its value is kept and put back after the loop. The loop uses
    // EXPECT only; an ASSERT would leave the function on failure and skip the restoring.
    const EBool vorher = gib_sv_gas_schadenserfassung().gib_wert();
    struct SFall {
        bool erfassung;
        bool mit_schaden;
        double summe;
        bool r020;
    };
    // 0.49 rounds to 0 and counts as no damage sum, so R020 appears; 0.5 rounds to 1 and passes.
    // 99999999 is treated as not given. In the last two rows the sum is 0.0 without R020, because
    // either the capture is off or there is no damage record.
    for (const SFall& f : {SFall{true, true, 0.49, true}, SFall{true, true, 0.5, false},
                           SFall{true, true, 99999999.0, true}, SFall{false, true, 0.0, false},
                           SFall{true, false, 0.0, false}}) {
        gib_sv_gas_schadenserfassung().setze_wert(f.erfassung ? E_JA : E_NEIN);
        CGasStoerung& s = gueltig("4");
        if (f.mit_schaden) {
            CGasSchaden* schaden = s.neuer_schaden(true);
            schaden->setze_string(e_go_s_so, CQString("GRD"));
            schaden->setze_string(e_go_s_su, CQString("1"));
        }
        s.setze_double(e_gs_d_ugs, f.summe);
        EXPECT_EQ(enthaelt_code(pruefe(s), "R020"), f.r020) << f.erfassung << f.mit_schaden << " " << f.summe;
    }
    gib_sv_gas_schadenserfassung().setze_wert(vorher);
}

TEST_F(G410aPlausi, OrtNurBisZurOrtspruefungOhneNetzOderRelevanz)
{
    // Not built with gueltig(), so contact, line and count values are not filled in by the test.
    // That R038 still comes out alone shows that the rules behind the location check are not
    // reached.
    CGasStoerung& s = stoerung(2011, 2, 99999999, false);
    s.setze_bool(e_gs_b_DVGWrelevant, true);
    schreibe(s, e_gs_s_ua, "11");
    schreibe(s, e_gs_s_stoerort, "2");
    EXPECT_EQ(pruefe(s), "R038");
    s.setze_bool(e_gs_b_DVGWrelevant, false);
    // Once the fault is no longer relevant, the missing net is not reported either.
    EXPECT_EQ(pruefe(s), "");
}

TEST_F(G410aPlausi, TexteMitPlatzhaltern)
{
    CGasStoerung& s = gueltig("2");
    // The last evening before the report year, the nearest day that breaks R036. The message must
    // name both the year and the date.
    s.setze_zeit(e_gs_v_ta, CZeitVDN(31, 12, 2010, 23, 15, 0, 0));
    EXPECT_EQ(pruefe(s), "R036");
    EXPECT_TRUE(ftext.contains(QLatin1String("2011"))) << ftext.toStdString();
    EXPECT_TRUE(ftext.contains(QLatin1String("31.12.2010"))) << ftext.toStdString();
    EXPECT_FALSE(ftext.contains(QLatin1String("%1"))) << ftext.toStdString();

    // Code 3 and 10 bar agree with each other and with location "2"; only the net's pressure level
    // 5 contradicts them, which leaves R030 alone.
    CGasStoerung& h = gueltig("2", 5);
    schreibe(h, e_gs_s_mop, "3");
    h.setze_double(e_gs_d_mop, 10.0);
    EXPECT_EQ(pruefe(h), "R030");
    EXPECT_TRUE(ftext.contains(QLatin1String("gr. 16"))) << ftext.toStdString();
    // fromUtf8 is needed for the umlaut; QLatin1String would read its two bytes as two characters.
    EXPECT_TRUE(ftext.contains(QString::fromUtf8("über 5 bar bis 16 bar"))) << ftext.toStdString();
}

TEST_F(G410aPlausi, Gasgeruch)
{
    struct SFall {
        const char* name;
        unsigned version;
        const char* meldeart;
        const char* ereignis;
        const char* leck;
        const char* teilnetz;
        double spuerwert;
        const char* erwartet;
    };
    // Customer version 2 checks only odour reports whose event type is not "92"; version 1 checks
    // in the other cases too. "Nein" and "nein" count alike. A reading contradicts "nein" at 0.5
    // but not at 0.0001, and 99999999 stands for no reading. G02 is raised for version 2 only, in
    // the row without a subnet.
    const SFall faelle[] = {
        {"ohne Angabe zur Undichtigkeit", 2, "Gasgeruch", "11", "", "", 99999999.0, "G01 G02"},
        {"nein mit Messwert", 2, "Gasgeruch", "11", "Nein", "T1", 0.5, "G03"},
        {"nein mit kleinem Messwert", 2, "Gasgeruch", "11", "nein", "T1", 0.0001, ""},
        {"ja mit Messwert", 2, "Gasgeruch", "11", "ja", "T1", 0.5, ""},
        {"ohne Schadensereignis", 2, "Gasgeruch", "92", "", "", 0.5, ""},
        {"keine Geruchsmeldung", 2, "Sonstiges", "11", "", "", 0.5, ""},
        {"Kundenversion 1 ohne Geruch", 1, "Sonstiges", "92", "", "", 99999999.0, "G01"},
        {"Kundenversion 1 nein mit Messwert", 1, "Sonstiges", "92", "nein", "", 0.5, "G03"},
    };
    for (const SFall& f : faelle) {
        // The customer version is global and decides which rules apply, so it is set before the
        // fault is built and checked.
        setze_kundenversion(f.version);
        CGasStoerung& s = stoerung(2011, 2);
        schreibe(s, e_gs_s_meld_art, f.meldeart);
        schreibe(s, e_gs_s_ua, f.ereignis);
        schreibe(s, e_gs_s_undichtigkeit, f.leck);
        schreibe(s, e_gs_s_teilnetz_nr, f.teilnetz);
        s.setze_double(e_gs_d_spuerwert, f.spuerwert);
        CQString text;
        const bool ok = plausi_gasgeruch(s, text);
        // Compared as a whole, order included: unlike in the rule table, a code too many fails
        // here.
        EXPECT_EQ(codefolge(text), f.erwartet) << f.name;
        EXPECT_EQ(ok, std::string(f.erwartet).empty()) << f.name;
    }
}

// ---- guidance

TEST_F(G410aPlausi, StoerortFolgtDerEreignisart)
{
    struct SFall {
        const char* ereignis;
        bool gesperrt;
        const char* vorgabe;
        bool pflicht;
    };
    // Event type "99" and an empty one lock the location and preset "99", and "93" locks it with
    // "98". "11" leaves the field free and makes it mandatory; "-" stands for no preset.
    for (const SFall& f : {SFall{"99", true, "99", false}, SFall{"", true, "99", false},
                           SFall{"93", true, "98", false}, SFall{"11", false, "-", true}}) {
        CGasStoerung& s = gueltig("2");
        schreibe(s, e_gs_s_ua, f.ereignis);
        // The field has to be fetched before pruefe(), because the marks are set on it during the
        // run.
        CAnzeigeEingabe& ort = feld(e_gs_s_stoerort);
        pruefe(s);
        // Mark and display are checked separately, since a run without write permission sets marks
        // without showing them.
        EXPECT_EQ(ort.ist_gesperrt(1221), f.gesperrt) << f.ereignis;
        EXPECT_EQ(ort.angezeigt_gesperrt, f.gesperrt) << f.ereignis;
        EXPECT_EQ(ort.vorgabe(1222), f.vorgabe) << f.ereignis;
        EXPECT_EQ(ort.ist_pflicht(1230), f.pflicht) << f.ereignis;
        if (f.gesperrt) EXPECT_EQ(ort.auswahl(1), "-") << f.ereignis;
    }
}

TEST_F(G410aPlausi, FuehrungAlsTabelle)
{
    // One row of the guidance table. pflicht is the key under which the field must be marked
    // mandatory, codes_schluessel the key of its selection restriction. Marks are kept per key, so
    // several sub-forms can guide the same column side by side.
    struct SFall {
        const char* name;
        const char* ort;
        int druckstufe;
        int spalte;
        uint32_t pflicht;
        uint32_t codes_schluessel;
        std::vector<std::string> codes;  // empty: no code set under the key
    };
    const std::vector<std::string> ereignis_basis = {"92", "99", "10", "15", "14", "91", "13", "12", "11", "93"};
    // Takes a copy of the base codes and appends to it, so ereignis_basis stays unchanged for the
    // other rows.
    auto mit = [&](std::vector<std::string> extra) {
        std::vector<std::string> v = ereignis_basis;
        v.insert(v.end(), extra.begin(), extra.end());
        return v;
    };
    const std::vector<std::string> orte = {"i", "1", "12", "11", "15", "16", "4", "a", "8", "31", "2", "3",
                                           "9", "60", "30", "50", "5", "21", "22", "23", "40", "70", "80", "98"};
    // Pressure level 5 offers the same locations except "11", "15" and "16", which leaves 21 of
    // 24.
    std::vector<std::string> orte_hd;
    for (const std::string& o : orte)
        if (o != "11" && o != "15" && o != "16") orte_hd.push_back(o);
    // The event type at location "2" shows two restrictions at once: key 1223 allows the base
    // codes and "50", key 1113 the base codes alone. Under key 1223 a customer installation adds
    // "30" and "40" instead, and an empty location all three.
    const SFall faelle[] = {
        {"Ereignisart an Kundenanlage", "4", 2, e_gs_s_ua, 223, 1223, mit({"30", "40"})},
        {"Ereignisart ohne Ort", "", 2, e_gs_s_ua, 223, 1223, mit({"30", "40", "50"})},
        {"Ereignisart an Leitung", "2", 2, e_gs_s_ua, 223, 1223, mit({"50"})},
        {"Ereignisart an Leitung (U4)", "2", 2, e_gs_s_ua, 113, 1113, ereignis_basis},
        {"Ereignisart an Kundenanlage (U5)", "4", 2, e_gs_s_ua, 213, 1213,
         {"92", "99", "91", "15", "13", "12", "11", "30", "40", "93"}},
        {"Ereignisart an Anlage (U6)", "30", 2, e_gs_s_ua, 705, 1713, mit({"50"})},
        {"Ereignisart an Ort 98 (U8)", "98", 2, e_gs_s_ua, 213, 1213, mit({"30", "40", "50"})},
        {"Störungsorte Druckstufe 2", "2", 2, e_gs_s_stoerort, 1210, 1, orte},
        {"Störungsorte Druckstufe 5", "2", 5, e_gs_s_stoerort, 1210, 1, orte_hd},
        {"MOP an Ort 3", "3", 2, e_gs_s_mop, 101, 1101, {"4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}},
        {"MOP an Ort 1", "1", 2, e_gs_s_mop, 101, 1101, {"0", "1", "2"}},
        {"MOP an Ort 9", "9", 2, e_gs_s_mop, 101, 1101, {"0", "1", "2", "3"}},
        {"DN an Ort 3", "3", 2, e_gs_s_dn, 103, 1103, {"6", "7", "8", "9", "10", "11", "12"}},
        {"DN an Ort 8", "8", 2, e_gs_s_dn, 103, 1103, {"1", "2", "4"}},
        {"Material an Ort 3", "3", 2, e_gs_s_material, 107, 1107, {"7", "8", "9", "10", "11", "99"}},
        {"Baujahr an Leitung", "2", 2, e_gs_s_bjahr, 105, 0, {}},
        {"Ereignisursache an Leitung", "2", 2, e_gs_s_eursache, 109, 1111, {"4", "13", "11", "7", "8", "10", "99"}},
        {"Ereignisursache an Anlage", "50", 2, e_gs_s_eursache, 109, 1111,
         {"1", "2", "3", "4", "5", "6", "9", "8", "7", "11", "12", "10", "99"}},
        {"Versorgungsart an Kundenanlage", "5", 2, e_gs_s_uav, 201, 1201, {"2", "3", "4"}},
        {"Gebäudeart an Kundenanlage", "5", 2, e_gs_s_komp_kunde_hausart, 207, 0, {}},
        {"Armatur an Ort 31", "31", 2, e_gs_s_komp_armaturgr, 3705, 3713, {"2"}},
        {"Armatur an Ort 30", "30", 2, e_gs_s_komp_armaturgr, 3705, 3713, {}},
    };
    for (const SFall& f : faelle) {
        CGasStoerung& s = gueltig(f.ort, f.druckstufe);
        CAnzeigeEingabe& e = feld(f.spalte);
        pruefe(s);
        EXPECT_TRUE(e.ist_pflicht(f.pflicht)) << f.name;
        EXPECT_FALSE(e.angezeigt_gesperrt) << f.name;
        // Key 0 means that the row makes no statement about a selection. A real key with empty
        // codes, as for location "30", demands that no restriction is set under it.
        if (f.codes_schluessel != 0)
            EXPECT_EQ(e.auswahl(f.codes_schluessel), f.codes.empty() ? std::string("-") : sortiert(f.codes)) << f.name;
    }
}

TEST_F(G410aPlausi, ObjektfelderOhneNetzOderRelevanzUngefuehrt)
{
    CGasStoerung& s = gueltig("3");
    // Switching off the relevance is enough to leave the MOP field without any guidance, although
    // the fault is otherwise filled in validly.
    s.setze_bool(e_gs_b_DVGWrelevant, false);
    CAnzeigeEingabe& mop = feld(e_gs_s_mop);
    CAnzeigeEingabe& ereignis = feld(e_gs_s_ua);
    pruefe(s);
    EXPECT_TRUE(mop.gib_freie_eingaben().empty());
    EXPECT_TRUE(mop.gib_auswahlbeschraenkungen().empty());
    // U1 runs for every fault.
    EXPECT_TRUE(ereignis.ist_pflicht(223));
    // Key 113 belongs to the guidance that depends on the location and is missing here; for a
    // relevant fault at location "2" it is set.
    EXPECT_FALSE(ereignis.ist_pflicht(113));
}

TEST_F(G410aPlausi, OhneFuehrungKeineMarkenUndAlteGeloescht)
{
    CGasStoerung& s = gueltig("3");
    CAnzeigeEingabe& mop = feld(e_gs_s_mop);
    // A foreign lock is planted first. That it is gone afterwards shows that the run clears old
    // marks even when it sets no new ones.
    mop.setze_sperre(999);
    pruefe(s, nullptr, false);
    EXPECT_TRUE(mop.gib_sperren().empty());
    EXPECT_TRUE(mop.gib_freie_eingaben().empty());
    EXPECT_TRUE(mop.gib_auswahlbeschraenkungen().empty());
}

TEST_F(G410aPlausi, OhneSchreibrechtMarkenOhneAnzeige)
{
    CGasStoerung& s = gueltig("3");
    schreibe(s, e_gs_s_mop, "5");
    s.setze_double(e_gs_d_mop, 30.0);
    // The two flags are set against each other on purpose: the run has to carry the fault's flag
    // over into the global one, which is true afterwards.
    s.setze_schreibschutz(true);
    setze_globalen_schreibschutz(false);
    CAnzeigeEingabe& mop = feld(e_gs_s_mop);
    bool ok = false;
    EXPECT_EQ(pruefe(s, &ok), "");
    EXPECT_TRUE(gib_globalen_schreibschutz());
    EXPECT_TRUE(mop.ist_pflicht(101));
    EXPECT_EQ(mop.auswahl(1101), sortiert({"4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}));
    // The marks are there, but nothing was passed on to the display. A caller can't conclude from
    // a set mark that the user sees it.
    EXPECT_EQ(mop.aufrufe, 0);

    // With write permission the same run shows the marks.
    s.setze_schreibschutz(false);
    pruefe(s);
    EXPECT_FALSE(gib_globalen_schreibschutz());
    EXPECT_GT(mop.aufrufe, 0);
    // The ten codes are MOP 4 to 13, the same selection that the mark held before without being
    // shown.
    EXPECT_EQ(mop.angezeigte_auswahl.size(), 10u);
}

} // namespace

namespace {

using namespace orvesta::test;

// Restricts the active classes to class 1 for each test. The setting is global, so the former
// value is kept in fklassen and written back before the base class tears down.
class G410aVerteilung : public DvgwPlausi {
protected:
    void SetUp() override
    {
        DvgwPlausi::SetUp();
        fklassen = gib_sv_gas_plausi_classes().gib_qwert();
        gib_sv_gas_plausi_classes().setze_qwert(CQString("1"));
    }
    void TearDown() override
    {
        gib_sv_gas_plausi_classes().setze_qwert(fklassen);
        DvgwPlausi::TearDown();
    }
    CQString fklassen;
};

// The dispatcher runs the rule set as class 1 and guides only when it tells.
TEST_F(G410aVerteilung, KlasseEinsFuehrtNurMitBenachrichtigung)
{
    for (bool benachrichtigen : {true, false}) {
        CGasStoerung& s = stoerung(2011, 2);
        s.setze_bool(e_gs_b_DVGWrelevant, true);
        // Event type "99" on a relevant fault serves both checks: it breaks R033, so class 1 fails
        // in either pass, and it locks the location field whenever guidance runs.
        s.setze_string(e_gs_s_ua, CQString("99"));
        CAnzeigeEingabe& ort = feld(e_gs_s_stoerort);
        CQString text;
        const CGasPlausiStatus status = pruefe_plausibilitaet(s, text, benachrichtigen);
        // ASSERT, because at(1) throws when class 1 has no entry.
        ASSERT_EQ(status.count(1), 1u);
        EXPECT_FALSE(status.at(1));
        EXPECT_TRUE(enthaelt_code(codefolge(text), "R033")) << text.toStdString();
        // The only difference between the two passes: the results are the same, but the lock is
        // set only when observers are to be told.
        EXPECT_EQ(ort.ist_gesperrt(1221), benachrichtigen);
    }
}

} // namespace
