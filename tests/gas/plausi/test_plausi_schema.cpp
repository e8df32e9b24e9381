// The DVGW rules of report year 2010: "Gas Schema A", "Gas Schema B" and its
// accident and damage block, with their write-backs and field guidance.
#include "tests/gas/plausi/plausi_dvgw_testhilfe.h"

#include "gas/model/cgasversorgungsstufen.h"

#include "foundation/widgets/czeitvdn.h"

#include <functional>

namespace {

using namespace orvesta::test;

void schreibe(CGasSchaden& s, int spalte, const char* text) { s.setze_string(spalte, CQString(text)); }

// Fixture for both DVGW schemas. schema_b() builds a passing fault, unfall() can add a valid
// accident on top, and a test then changes single values before it runs a check. The builders
// leave the fault in fs and its net in fnetz, which the later helpers read.
class SchemaPlausi : public DvgwPlausi {
protected:
    // A relevant fault of 2010 of a "Gas Schema B" net without accident: no
    // rule fails.
    CGasStoerung& schema_b(int druckstufe = 2, int jahr = 2010)
    {
        // The last argument separates the two schemas: 1 gives a "Gas Schema B" net here, while
        // the Schema A test passes 0.
        CGasStoerung& s = stoerung(jahr, druckstufe, 1);
        s.setze_bool(e_gs_b_DVGWrelevant, true);
        setze(e_gs_s_a, "30");
        setze(e_gs_s_us, "0");
        setze(e_gs_s_b, "1");
        setze(e_gs_s_re, "1");
        // The start has to lie in the report year: a start in 2009 draws DVGW62 for report year
        // 2010, and an empty one draws DVGW61.
        s.setze_zeit(e_gs_v_ta, CZeitVDN(4, 5, jahr, 10, 30, 0, 0));
        return s;
    }
    // Turns it into a reported accident at a supply installation with every
    // accident value valid.
    void unfall(const char* us = "2", const char* anlass = "20")
    {
        // Has to follow schema_b(), because it overwrites the class and cause set there. The
        // accident place is left out on purpose of the later checks: the accident block writes it
        // itself.
        setze(e_gs_s_us, us);
        setze(e_gs_s_a, anlass);
        setze_zahl(e_gs_i_uva, 0);
        setze_zahl(e_gs_i_uta, 0);
        fs->setze_double(e_gs_d_ugs, 1500.0);
        // The year lies well inside the accepted range: in report year 2010 the values 1899 and
        // 2011 draw DVGW36, while 2010 itself still passes.
        setze_zahl(e_gs_i_ubj, 1980);
        setze(e_gs_s_ua, "11");
        setze(e_gs_s_uav, "1");
        setze(e_gs_s_uus, "E11");
        setze(e_gs_s_uar, "E50");
        setze(e_gs_s_unametechn, "Herr Kranz");
        setze(e_gs_s_unameansprech, "Frau Berger");
        setze(e_gs_s_utelefonansprech, "0201 4711");
        setze(e_gs_s_ufaxansprech, "0201 4712");
        // An accident of class 2 needs a damage record, otherwise the Schema B check adds DVGW18.
        CGasSchaden* schaden = fs->neuer_schaden(true);
        schreibe(*schaden, e_go_s_so, "GRD");
        schreibe(*schaden, e_go_s_su, "1");
        fnetz->setze_uint(e_gn_i_regelanlage, 3);
    }
    std::string pruefe_b(bool* bestanden = nullptr)
    {
        CQString text;
        // The text is kept in ftext so that a test can search the messages or print them on
        // failure, while the return value holds just the codes, separated by blanks. An empty
        // result therefore means that no rule failed.
        const bool ok = plausi_dvgw_schema_b(*fs, text, false);
        if (bestanden) *bestanden = ok;
        ftext = text;
        return codefolge(text);
    }
    CQString ftext;
};

// ---- Gas Schema A

TEST_F(SchemaPlausi, SchemaA)
{
    struct SFall {
        const char* name;
        const char* anlass;
        std::vector<bool> stufen;  // relevance of each supply stage
        bool nummer;
        const char* erwartet;
    };
    // One relevant stage is enough: {false, true} passes, while {false, false} draws DVGW17 just
    // like no stage at all. Cause "99" needs no stage. The last row shows that a missing number
    // does not end the check, since DVGW17 still follows BNA3.
    const SFall faelle[] = {
        {"Falschmeldung ohne Stufe", "99", {}, true, ""},
        {"zwei nicht relevante Stufen", "30", {false, false}, true, "DVGW17"},
        {"ohne Stufe", "30", {}, true, "DVGW17"},
        {"eine relevante Stufe", "30", {false, true}, true, ""},
        {"ohne Nummer", "30", {}, false, "BNA3 DVGW17"},
    };
    for (const SFall& f : faelle) {
        CGasStoerung& s = stoerung(2010, 2, 0);
        if (!f.nummer) s.setze_nummer(CQString());
        setze(e_gs_s_a, f.anlass);
        for (bool relevant : f.stufen) s.neue_versorgungsstufe(true)->setze_bool(e_gv_b_relevant, relevant);
        CAnzeigeEingabe& unterbrechung = feld(e_gs_s_re);
        // The lock is set before the run, so finding it afterwards proves that the Schema A check
        // left this mark alone.
        unterbrechung.setze_sperre(202);
        CQString text;
        const bool ok = plausi_dvgw_schema_a(s, text, false);
        EXPECT_EQ(codefolge(text), f.erwartet) << f.name;
        EXPECT_EQ(ok, std::string(f.erwartet).empty()) << f.name;
        // The marks of the fields a Schema A net keeps stay.
        EXPECT_TRUE(unterbrechung.ist_gesperrt(202)) << f.name;
    }
}

// ---- Gas Schema B

TEST_F(SchemaPlausi, GueltigeStoerungBesteht)
{
    schema_b();
    bool ok = false;
    // The message after the comparison is evaluated on failure, after pruefe_b() has run, so ftext
    // already holds the text of this run.
    EXPECT_EQ(pruefe_b(&ok), "") << ftext.toStdString();
    EXPECT_TRUE(ok);
    schema_b();
    unfall();
    EXPECT_EQ(pruefe_b(&ok), "") << ftext.toStdString();
    EXPECT_TRUE(ok);
    // unfall() never sets the accident place, so "E" can come from nowhere but the check, which
    // derives it from class "2" and cause "20".
    EXPECT_EQ(fs->gib_string(e_gs_s_uo).toStdString(), "E");
}

// Row type shared by SchemaBAlsTabelle and UnfallblockAlsTabelle; some tests declare a local SFall
// that hides it. einrichten changes the valid fault. Codes named in neither erwartet nor
// ausgeschlossen are left open, so a row states what matters for its rule and not the full
// sequence.
struct SFall {
    const char* name;
    unsigned version;
    std::function<void(CGasStoerung&)> einrichten;
    const char* erwartet;
    const char* ausgeschlossen;
};

TEST_F(SchemaPlausi, SchemaBAlsTabelle)
{
    // The lambda holds no state, so the rows can capture it by value and stay independent of this
    // local variable.
    auto s_ = [](CGasStoerung& s, int spalte, const char* t) { s.setze_string(spalte, CQString(t)); };
    const SFall faelle[] = {
        {"ohne Nummer", 2, [](CGasStoerung& s) { s.setze_nummer(CQString()); }, "BNA3", ""},
        {"Beginn im Vorjahr", 2, [](CGasStoerung& s) { s.setze_zeit(e_gs_v_ta, CZeitVDN(3, 3, 2009, 8, 0, 0, 0)); },
         "DVGW62", "DVGW61"},
        {"ohne Beginn", 2, [](CGasStoerung& s) { s.setze_zeit(e_gs_v_ta, CZeitVDN()); }, "DVGW61", "DVGW62"},
        {"ohne Unterbrechungskennung", 2, [s_](CGasStoerung& s) { s_(s, e_gs_s_re, ""); }, "DVGW13", "DVGW15"},
        {"Unterbrechung nicht im Katalog", 2, [s_](CGasStoerung& s) { s_(s, e_gs_s_re, "Q"); }, "DVGW15", ""},
        {"ohne Auswirkung", 2, [s_](CGasStoerung& s) { s_(s, e_gs_s_b, ""); }, "DVGW26", "DVGW14"},
        {"Auswirkung nicht im Katalog", 2, [s_](CGasStoerung& s) { s_(s, e_gs_s_b, "Q"); }, "DVGW14", "DVGW26"},
        {"Kundenversion 27 ohne Auswirkung", 27, [s_](CGasStoerung& s) { s_(s, e_gs_s_b, ""); }, "", "DVGW26 DVGW14"},
        {"Kundenversion 27 falsche Auswirkung", 27, [s_](CGasStoerung& s) { s_(s, e_gs_s_b, "Q"); }, "",
         "DVGW26 DVGW14"},
        {"Falschmeldung mit Auswirkung ohne Schreibrecht", 2,
         [s_](CGasStoerung& s) {
             s_(s, e_gs_s_a, "99");
             // The class is emptied because the "0" from schema_b() would already draw DVGW104
             // under cause "99". What remains is the effect "1", which the write-protected fault
             // keeps and which therefore draws DVGW25.
             s_(s, e_gs_s_us, "");
             s.setze_schreibschutz(true);
         },
         "DVGW25", "DVGW104"},
        {"dasselbe in Kundenversion 1", 1,
         [s_](CGasStoerung& s) {
             s_(s, e_gs_s_a, "99");
             s_(s, e_gs_s_us, "");
             s.setze_schreibschutz(true);
         },
         "", "DVGW25"},
        {"Falschmeldung mit Auswirkung und Schreibrecht", 2,
         [s_](CGasStoerung& s) {
             s_(s, e_gs_s_a, "99");
             // Differs from the first of these rows just in the missing write protection, and that
             // alone makes DVGW25 disappear.
             s_(s, e_gs_s_us, "");
         },
         "", "DVGW25"},
        {"Falschmeldung mit Unfall/Schaden", 2, [s_](CGasStoerung& s) { s_(s, e_gs_s_a, "99"); }, "DVGW104",
         "DVGW25"},
        {"ohne Schaden mit Klasse 3", 2, [s_](CGasStoerung& s) { s_(s, e_gs_s_us, "3"); }, "", "DVGW18"},
        {"ohne Schaden mit Klasse 4", 2, [s_](CGasStoerung& s) { s_(s, e_gs_s_us, "4"); }, "DVGW18", ""},
        {"Kundenversion 1 ohne Rohrmaterial und Nennweite", 1, [](CGasStoerung&) {}, "KU_VADRO01 KU_VADRO02", ""},
    };
    for (const SFall& f : faelle) {
        setze_kundenversion(f.version);
        schema_b();
        f.einrichten(*fs);
        bool ok = true;
        const std::string codes = pruefe_b(&ok);
        erwarte_codes(f.name, codes, f.erwartet, f.ausgeschlossen);
        // Compared with the codes found and not with erwartet, because a row may name no expected
        // code and still produce others. The class 3 row, for example, has no accident values but
        // merely excludes DVGW18.
        EXPECT_EQ(ok, codes.empty()) << f.name;
    }
}

TEST_F(SchemaPlausi, GeplanteStoerungMitSchreibrechtWirdZurueckgeschrieben)
{
    CGasStoerung& s = schema_b();
    setze(e_gs_s_a, "G6");
    setze(e_gs_s_us, "2");
    // The fields are fetched before the run because the check writes its locks, marks and defaults
    // into them.
    CAnzeigeEingabe& auswirkung = feld(e_gs_s_b);
    CAnzeigeEingabe& unterbrechung = feld(e_gs_s_re);
    CAnzeigeEingabe& klasse = feld(e_gs_s_us);
    const std::string codes = pruefe_b();
    // B2 once; the damage rows still see "2" (no record: DVGW18); the
    // accident block reads the stored "0" and runs unreported.
    EXPECT_EQ(codes, "DVGW25 DVGW18");
    // The fault went in with effect "1" and class "2"; both are replaced in the stored fault, not
    // just in the display.
    EXPECT_EQ(s.gib_string(e_gs_s_b).toStdString(), "");
    EXPECT_EQ(s.gib_string(e_gs_s_us).toStdString(), "0");
    // Follows from the written-back class: "0" is not a reported accident, so the place stays
    // empty.
    EXPECT_EQ(s.gib_string(e_gs_s_uo).toStdString(), "");
    EXPECT_TRUE(auswirkung.angezeigt_gesperrt);
    EXPECT_FALSE(auswirkung.ist_pflicht(210));
    EXPECT_TRUE(unterbrechung.ist_gesperrt(202));
    EXPECT_EQ(unterbrechung.vorgabe(231), "1");
    EXPECT_TRUE(klasse.ist_gesperrt(204));
    EXPECT_EQ(klasse.vorgabe(241), "0");

    // Without write permission nothing is written back.
    CGasStoerung& r = schema_b();
    setze(e_gs_s_a, "G6");
    setze(e_gs_s_us, "2");
    // With the fault protected, class "2" stays stored. The accident block therefore treats the
    // fault as reported and lists the values that were never filled in, since unfall() was not
    // called, and DVGW25 comes twice instead of once.
    r.setze_schreibschutz(true);
    setze_globalen_schreibschutz(true);
    CAnzeigeEingabe& feld_re = feld(e_gs_s_re);
    EXPECT_EQ(pruefe_b(), "DVGW25 DVGW25 DVGW73 DVGW75 DVGW34 DVGW36 DVGW38 DVGW41 DVGW44 DVGW47 DVGW96 DVGW98 "
                          "DVGW100 DVGW102 DVGW18");
    EXPECT_EQ(r.gib_string(e_gs_s_b).toStdString(), "1");
    EXPECT_EQ(r.gib_string(e_gs_s_us).toStdString(), "2");
    // The default is still recorded in the field, but the field's call counter stays at 0 under
    // the global write lock.
    EXPECT_EQ(feld_re.vorgabe(231), "1");
    EXPECT_EQ(feld_re.aufrufe, 0);

    // Otherwise the fields are mandatory and free.
    schema_b();
    CAnzeigeEingabe& frei = feld(e_gs_s_re);
    // The default is put in first, so "-" after the run proves that an unplanned fault removes it.
    frei.setze_pflichteintrag(231, CQString("1"));
    pruefe_b();
    EXPECT_TRUE(frei.ist_pflicht(201));
    EXPECT_FALSE(frei.ist_gesperrt(202));
    EXPECT_EQ(frei.vorgabe(231), "-");
}

TEST_F(SchemaPlausi, Schadensdatensaetze)
{
    struct SDatensatz {
        const char* ort;
        const char* ursache;
    };
    struct SSchadensfall {
        const char* name;
        unsigned version;
        const char* us;
        std::vector<SDatensatz> schaeden;
        const char* erwartet;
        const char* ausgeschlossen;
    };
    // The object goes through three steps: present (DVGW56), in the catalogue (DVGW57) and in the
    // net's stock (DVGW93). An empty object stops at the first, so DVGW93 must not follow. The
    // cause has just the first two, DVGW58 and DVGW59. Class "4" checks the records, class "3"
    // passes over them.
    const SSchadensfall faelle[] = {
        {"Objekt ohne Netzbestand", 2, "4", {{"S0V", "1"}}, "DVGW93", "DVGW56 DVGW57"},
        {"leeres Objekt und leere Ursache", 2, "4", {{"", ""}}, "DVGW56 DVGW58", "DVGW93"},
        {"Objekt und Ursache nicht im Katalog", 2, "4", {{"QQQ", "Q"}}, "DVGW57 DVGW59", ""},
        {"Folgeschaden im Katalog", 2, "4", {{"GRD", "F"}}, "DVGW_S01", "DVGW59"},
        {"Kundenversion 1 prüft nur die Ursache", 1, "4", {{"", ""}}, "DVGW58", "DVGW56"},
        {"Klasse 3 prüft keinen Datensatz", 2, "3", {{"", ""}}, "", "DVGW56 DVGW58"},
    };
    for (const SSchadensfall& f : faelle) {
        setze_kundenversion(f.version);
        CGasStoerung& s = schema_b();
        setze(e_gs_s_us, f.us);
        // Customer version 1 reports KU_VADRO01 and KU_VADRO02 while these two values are empty,
        // so they are filled for all rows.
        setze(e_gs_s_urm, "1");
        setze(e_gs_s_unw, "1");
        fnetz->setze_uint(e_gn_i_regelanlage, 2);
        for (const SDatensatz& d : f.schaeden) {
            CGasSchaden* schaden = s.neuer_schaden(true);
            schreibe(*schaden, e_go_s_so, d.ort);
            schreibe(*schaden, e_go_s_su, d.ursache);
        }
        const std::string codes = pruefe_b();
        erwarte_codes(f.name, codes, f.erwartet, f.ausgeschlossen);
    }
}

TEST_F(SchemaPlausi, SchadensortOhneBestandNenntDenOrtUndDieErlaubtenCodes)
{
    for (int stufe : {2, 4, 5}) {
        CGasStoerung& s = schema_b(stufe);
        setze(e_gs_s_us, "4");
        CGasSchaden* schaden = s.neuer_schaden(true);
        // Each object fits its pressure stage but has no length in the net, so DVGW93 is reported
        // in all three runs.
        schreibe(*schaden, e_go_s_so, stufe == 2 ? "S0V" : "S0H");
        schreibe(*schaden, e_go_s_su, "1");
        CAnzeigeEingabe ort;
        CAnzeigeEingabe ursache;
        schaden->setze_eingabe_schadensort(&ort);
        schaden->setze_eingabe_schadensursache(&ursache);
        pruefe_b();
        EXPECT_TRUE(ftext.contains(QLatin1String("DVGW93 : "))) << stufe;
        // A remaining "%1" would mean that the place of damage was not inserted into the message.
        EXPECT_FALSE(ftext.contains(QLatin1String("%1"))) << ftext.toStdString();
        EXPECT_TRUE(ort.ist_pflicht(501));
        EXPECT_TRUE(ursache.ist_pflicht(503));
        const std::string codes = ort.auswahl(1501);
        if (stufe == 2) {
            EXPECT_TRUE(ftext.contains(QLatin1String("Stahl Versorgungsleitung bis DN 100"))) << ftext.toStdString();
            // The size guards against codes added or lost unnoticed, which the two single codes
            // checked below would not reveal.
            EXPECT_EQ(ort.gib_auswahlbeschraenkungen().at(1501).size(), 42u);
            EXPECT_TRUE(enthaelt_code(QString::fromStdString(codes).replace(',', ' ').toStdString(), "GRD"));
            EXPECT_FALSE(enthaelt_code(QString::fromStdString(codes).replace(',', ' ').toStdString(), "H00"));
        }
        // S3H separates the high stages: it is offered at stage 5 but at neither 2 nor 4.
        const bool s3h = enthaelt_code(QString::fromStdString(codes).replace(',', ' ').toStdString(), "S3H");
        EXPECT_EQ(s3h, stufe == 5) << stufe;
        // The fields are local to the loop body while the damage belongs to the fault, so they are
        // detached before they go out of scope.
        schaden->setze_eingabe_schadensort(nullptr);
        schaden->setze_eingabe_schadensursache(nullptr);
    }
}

TEST_F(SchemaPlausi, HausanschlussCodesNachDruckstufeUndKundenversion)
{
    struct SFall {
        int stufe;
        unsigned version;
        size_t anzahl;
        const char* mit;
        const char* ohne;
    };
    // Stage and customer version both shape the list: at stage 3, version 3 offers 52 codes, among
    // them HP4, and version 2 offers 42. The row gives the exact size, one code that must be there
    // and one that must not.
    for (const SFall& f : {SFall{0, 2, 43, "H00", "HNS"}, SFall{1, 3, 54, "K00", "HMS"}, SFall{3, 3, 52, "HP4", "H00"},
                           SFall{3, 2, 42, "900", "HMS"}}) {
        setze_kundenversion(f.version);
        CGasStoerung& s = schema_b(f.stufe);
        setze(e_gs_s_us, "1");
        CGasSchaden* schaden = s.neuer_schaden(true);
        CAnzeigeEingabe ort;
        schaden->setze_eingabe_schadensort(&ort);
        pruefe_b();
        // Blanks at both ends let the search for " H00 " match whole codes, even the first and the
        // last of the list.
        const std::string codes = " " + QString::fromStdString(ort.auswahl(1501)).replace(',', ' ').toStdString() + " ";
        EXPECT_EQ(ort.gib_auswahlbeschraenkungen().at(1501).size(), f.anzahl) << f.stufe << "/" << f.version;
        EXPECT_NE(codes.find(std::string(" ") + f.mit + " "), std::string::npos) << f.stufe << "/" << f.version;
        EXPECT_EQ(codes.find(std::string(" ") + f.ohne + " "), std::string::npos) << f.stufe << "/" << f.version;
        schaden->setze_eingabe_schadensort(nullptr);
    }
}

TEST_F(SchemaPlausi, OhneUnfallWerdenSchadensfelderGesperrt)
{
    CGasStoerung& s = schema_b();
    CGasSchaden* schaden = s.neuer_schaden(true);
    CAnzeigeEingabe ort;
    CAnzeigeEingabe ursache;
    schaden->setze_eingabe_schadensort(&ort);
    schaden->setze_eingabe_schadensursache(&ursache);
    pruefe_b();
    // schema_b() sets class "0", so no accident is reported and both fields of the record are
    // locked although the record exists.
    EXPECT_TRUE(ort.ist_gesperrt(502));
    EXPECT_TRUE(ursache.ist_gesperrt(504));
    EXPECT_TRUE(ort.angezeigt_gesperrt);
    schaden->setze_eingabe_schadensort(nullptr);
    schaden->setze_eingabe_schadensursache(nullptr);
}

// ---- accident and damage block

TEST_F(SchemaPlausi, UnfallblockAlsTabelle)
{
    auto s_ = [](CGasStoerung& s, int spalte, const char* t) { s.setze_string(spalte, CQString(t)); };
    // The rows start from schema_b() plus unfall(), which passes without a code, so what a row
    // reports comes from its own change.
    const SFall faelle[] = {
        {"Klasse 1: nicht meldepflichtig, Reste gemeldet", 2,
         [s_](CGasStoerung& s) {
             // Class 1 is not reported in customer version 2, so values still filled count as
             // leftovers: the "1" below draws DVGW46. In version 5 the same class is reported, and
             // DVGW46 must not appear.
             s_(s, e_gs_s_us, "1");
             s_(s, e_gs_s_ua, "11");
             s_(s, e_gs_s_uus, "1");
         },
         "DVGW46", "DVGW33 DVGW38"},
        {"Klasse 3 mit Anlass 93: Kundenanlage", 2,
         [s_](CGasStoerung& s) {
             // Class 3 with cause "93" places the accident at the customer's installation, where
             // pipe material and nominal width are not wanted: each of the two filled values draws
             // its own code.
             s_(s, e_gs_s_us, "3");
             s_(s, e_gs_s_a, "93");
             s_(s, e_gs_s_urm, "1");
             s_(s, e_gs_s_unw, "1");
         },
         "DVGW77 DVGW78", "DVGW79 DVGW104"},
        {"Anschlussleitung ohne Anschlussleitungen im Netz", 2,
         [s_](CGasStoerung& s) {
             // Material and width are filled to keep DVGW50 and DVGW53 quiet. DVGW94 remains,
             // because the net has no service pipes; material "8" does not add DVGW95.
             s_(s, e_gs_s_uar, "E20");
             s_(s, e_gs_s_urm, "8");
             s_(s, e_gs_s_unw, "1");
         },
         "DVGW94", "DVGW95 DVGW50 DVGW53"},
        {"Rohrmaterial 1 ohne Stahlleitungen", 2,
         [s_](CGasStoerung& s) {
             s_(s, e_gs_s_uar, "E10");
             // Material "1" needs steel pipes in the net. There are none, so DVGW95 comes on top
             // of the DVGW94 for the missing pipe type.
             s_(s, e_gs_s_urm, "1");
             s_(s, e_gs_s_unw, "1");
         },
         "DVGW94 DVGW95", ""},
        {"Leitung ohne Rohrmaterial und Nennweite", 2, [s_](CGasStoerung& s) { s_(s, e_gs_s_uar, "E30"); },
         "DVGW50 DVGW53", ""},
        {"Baujahr 1899", 2, [](CGasStoerung& s) { s.setze_uint(e_gs_i_ubj, 1899); }, "DVGW36", ""},
        {"Baujahr im Berichtsjahr", 2, [](CGasStoerung& s) { s.setze_uint(e_gs_i_ubj, 2010); }, "", "DVGW36"},
        {"Baujahr nach dem Berichtsjahr", 2, [](CGasStoerung& s) { s.setze_uint(e_gs_i_ubj, 2011); }, "DVGW36", ""},
        {"Sachschaden 0 gemeldet", 2, [](CGasStoerung& s) { s.setze_double(e_gs_d_ugs, 0.0); }, "DVGW34", ""},
        {"negative Zahl der Verletzten", 2, [](CGasStoerung& s) { s.setze_uint(e_gs_i_uva, -1); }, "DVGW73", ""},
        {"Codes nicht im Katalog", 2,
         [s_](CGasStoerung& s) {
             // Four columns with an unknown code give four errors, one for each column.
             for (int spalte : {e_gs_s_ua, e_gs_s_uav, e_gs_s_uus, e_gs_s_uar}) s_(s, spalte, "QQ");
         },
         "DVGW39 DVGW42 DVGW45 DVGW48", ""},
        {"Kontaktdaten fehlen", 2,
         [s_](CGasStoerung& s) {
             for (int spalte : {e_gs_s_unametechn, e_gs_s_utelefonansprech, e_gs_s_ufaxansprech}) s_(s, spalte, "");
         },
         "DVGW96 DVGW100 DVGW102", ""},
        {"nicht gemeldet: Sachschaden 0 erlaubt", 2,
         [s_](CGasStoerung& s) {
             s_(s, e_gs_s_us, "0");
             // A damage sum of 0 draws DVGW34 in a reported accident; here, without a report, it
             // counts as no leftover.
             s.setze_double(e_gs_d_ugs, 0.0);
             s.setze_uint(e_gs_i_ubj, 99999999);
             for (int spalte : {e_gs_s_ua, e_gs_s_uav, e_gs_s_uus, e_gs_s_uar, e_gs_s_unametechn, e_gs_s_unameansprech,
                                e_gs_s_utelefonansprech, e_gs_s_ufaxansprech})
                 s_(s, spalte, "");
             // 99999999 counts as not filled in. A real number such as the 1 and 2 of the next row
             // draws DVGW74 and DVGW76.
             s.setze_uint(e_gs_i_uva, 99999999);
             s.setze_uint(e_gs_i_uta, 99999999);
         },
         "", "DVGW35 DVGW74 DVGW76 DVGW37"},
        {"nicht gemeldet mit Resten", 2,
         [s_](CGasStoerung& s) {
             // Few values need changing, because unfall() has already filled the others. Dropping
             // the class to "0" turns them all into leftovers, which gives thirteen codes together
             // with the four set below.
             s_(s, e_gs_s_us, "0");
             s.setze_uint(e_gs_i_uva, 1);
             s.setze_uint(e_gs_i_uta, 2);
             s_(s, e_gs_s_urm, "1");
             s_(s, e_gs_s_unw, "1");
         },
         "DVGW74 DVGW76 DVGW35 DVGW37 DVGW43 DVGW46 DVGW49 DVGW52 DVGW55 DVGW97 DVGW99 DVGW101 DVGW103", "DVGW33"},
        {"Kundenversion 1 nicht gemeldet prüft kein Rohrmaterial", 1,
         [s_](CGasStoerung& s) {
             s_(s, e_gs_s_us, "0");
             s_(s, e_gs_s_urm, "1");
             s_(s, e_gs_s_unw, "1");
         },
         "", "DVGW52 DVGW55"},
        {"Österreich: Klasse 1 gemeldet, ohne Unfallort", 5, [s_](CGasStoerung& s) { s_(s, e_gs_s_us, "1"); },
         "DVGW79 DVGW31", "DVGW33 DVGW46"},
        {"Klasse fehlt", 2, [s_](CGasStoerung& s) { s_(s, e_gs_s_us, ""); }, "DVGW29", "DVGW30"},
        {"Klasse nicht im Katalog", 2, [s_](CGasStoerung& s) { s_(s, e_gs_s_us, "7"); }, "DVGW30", "DVGW29"},
    };
    for (const SFall& f : faelle) {
        setze_kundenversion(f.version);
        schema_b();
        unfall();
        // Runs last, so that the row's change overwrites the values set by schema_b() and
        // unfall().
        f.einrichten(*fs);
        CQString text;
        const bool ok = plausi_dvgw_unfall_schaden(*fs, text, 1);
        const std::string codes = codefolge(text);
        erwarte_codes(f.name, codes, f.erwartet, f.ausgeschlossen);
        EXPECT_EQ(ok, codes.empty()) << f.name;
    }
}

TEST_F(SchemaPlausi, NetzlaengenNurMitFlagUndNetz)
{
    schema_b();
    unfall();
    setze(e_gs_s_uar, "E20");
    CQString text;
    // With 0 as the last argument the pipe lengths of the net are not compared, so E20 passes
    // without DVGW94; the next call differs in this argument alone.
    plausi_dvgw_unfall_schaden(*fs, text, 0);
    EXPECT_FALSE(enthaelt_code(codefolge(text), "DVGW94"));
    // Emptied before each further call, so that a code left from the call before cannot be taken
    // for a new one.
    text.clear();
    plausi_dvgw_unfall_schaden(*fs, text, 1);
    EXPECT_TRUE(enthaelt_code(codefolge(text), "DVGW94"));
    EXPECT_TRUE(text.contains(QLatin1String("Anschlussleitung"))) << text.toStdString();
    // One length above zero in a single service pipe column is enough to silence DVGW94.
    fnetz->setze_double(e_gn_d_a_pe1, 12.5);
    text.clear();
    plausi_dvgw_unfall_schaden(*fs, text, 1);
    EXPECT_FALSE(enthaelt_code(codefolge(text), "DVGW94")) << text.toStdString();
}

TEST_F(SchemaPlausi, UnfallortFolgtKlasseUndAnlass)
{
    struct SFall {
        const char* us;
        const char* anlass;
        const char* ort;
    };
    // Classes "0" and "1" leave the place empty, class "2" gives "E", and classes "3" and "4" with
    // cause "93" give "K". A missing class still yields "E" under cause "20".
    for (const SFall& f : {SFall{"0", "30", ""}, SFall{"1", "30", ""}, SFall{"2", "30", "E"}, SFall{"3", "93", "K"},
                           SFall{"", "20", "E"}, SFall{"4", "93", "K"}}) {
        schema_b();
        setze(e_gs_s_us, f.us);
        setze(e_gs_s_a, f.anlass);
        // A typed-in place is overwritten.
        setze(e_gs_s_uo, "X");
        CQString text;
        plausi_dvgw_unfall_schaden(*fs, text, 1);
        EXPECT_EQ(fs->gib_string(e_gs_s_uo).toStdString(), f.ort) << f.us << "/" << f.anlass;
    }
}

TEST_F(SchemaPlausi, UnfallfelderAlsTabelle)
{
    struct SFall {
        const char* name;
        const char* us;
        const char* anlass;
        const char* anlagenart;
        int druckstufe;
        int spalte;
        uint32_t pflicht;   // 0: the field must be locked instead
        uint32_t sperre;
        // With 0 the row does not look at the list of codes.
        uint32_t codes_schluessel;
        const char* codes;  // "-": no set under the key
    };
    // Mandatory and restricted are separate things: at pressure stage 9 the field must be filled
    // but gets no list. Pipe material is mandatory for the pipe types E10 and E30 and locked for
    // E50, and at a customer installation it is locked even with E10.
    const SFall faelle[] = {
        {"Unfallort E", "2", "20", "E50", 2, e_gs_s_uo, 301, 302, 11111, "E"},
        {"Unfallort K", "3", "93", "E50", 2, e_gs_s_uo, 301, 302, 11111, "K"},
        {"Unfallart E", "2", "20", "E50", 2, e_gs_s_ua, 303, 304, 1303, "11,12,13,15,20"},
        {"Unfallart K", "3", "93", "E50", 2, e_gs_s_ua, 303, 304, 1303, "11,12,13,15,20,30"},
        {"Anlagenart Druckstufe 2", "2", "20", "E50", 2, e_gs_s_uar, 307, 308, 1307, "E10,E20,E50,E61,E62,E63,E71,E72"},
        {"Anlagenart Druckstufe 5", "2", "20", "E50", 5, e_gs_s_uar, 307, 308, 1307, "E30,E50,E61,E62,E64,E71,E72"},
        {"Anlagenart Druckstufe 9", "2", "20", "E50", 9, e_gs_s_uar, 307, 308, 1307, "-"},
        {"Anlagenart K", "3", "93", "E50", 2, e_gs_s_uar, 307, 308, 1307, "-"},
        {"Rohrmaterial an Leitung", "2", "20", "E10", 2, e_gs_s_urm, 309, 310, 1310, "1,2,3,4,5,6,7,8,900,GRD,H00"},
        {"Rohrmaterial an Hochdruckleitung", "2", "20", "E30", 4, e_gs_s_urm, 309, 310, 1310, "1,2,3,4,6,8"},
        {"Rohrmaterial ohne Leitung", "2", "20", "E50", 2, e_gs_s_urm, 0, 310, 1310, "-"},
        {"Rohrmaterial K", "3", "93", "E10", 2, e_gs_s_urm, 0, 310, 1310, "-"},
        {"Nennweite an Leitung", "2", "20", "E20", 2, e_gs_s_unw, 311, 312, 0, "-"},
        {"Nennweite K", "3", "93", "E20", 2, e_gs_s_unw, 0, 312, 0, "-"},
        {"Versorgungsart gemeldet", "2", "20", "E50", 2, e_gs_s_uav, 313, 314, 0, "-"},
        {"Unfallursache K ohne Codeliste", "3", "93", "E50", 2, e_gs_s_uus, 305, 306, 1313, "-"},
        {"Unfallort nicht gemeldet", "1", "20", "E50", 2, e_gs_s_uo, 0, 302, 11111, "-"},
        {"Unfallursache nicht gemeldet", "0", "20", "E50", 2, e_gs_s_uus, 0, 306, 1313, "-"},
    };
    for (const SFall& f : faelle) {
        schema_b(f.druckstufe);
        unfall(f.us, f.anlass);
        // Has to come after unfall(), which sets the type to "E50", and before the check, which
        // decides from it whether material and width are wanted.
        setze(e_gs_s_uar, f.anlagenart);
        CAnzeigeEingabe& e = feld(f.spalte);
        CQString text;
        plausi_dvgw_unfall_schaden(*fs, text, 1);
        if (f.pflicht != 0) {
            EXPECT_TRUE(e.ist_pflicht(f.pflicht)) << f.name;
            EXPECT_FALSE(e.ist_gesperrt(f.sperre)) << f.name;
            EXPECT_FALSE(e.angezeigt_gesperrt) << f.name;
        } else {
            EXPECT_TRUE(e.ist_gesperrt(f.sperre)) << f.name;
            // A locked field must also have lost its marks for free entry, otherwise it would be
            // locked and open at once.
            EXPECT_TRUE(e.gib_freie_eingaben().empty()) << f.name;
            EXPECT_TRUE(e.angezeigt_gesperrt) << f.name;
        }
        if (f.codes_schluessel != 0) EXPECT_EQ(e.auswahl(f.codes_schluessel), f.codes) << f.name;
    }
}

TEST_F(SchemaPlausi, ErlaubteUnfallursachen)
{
    struct SFall {
        const char* anlass;
        const char* ort;  // nullptr: no damage record
        const char* ursache;
        const char* codes;
    };
    // Cause, damage object and damage cause select the list together. For S0V, damage cause "0"
    // under cause "20" allows E11 and E12, while "3" allows E41 and E42 under cause "05". GRD
    // under cause "01" gets the same E80 as a fault without a record.
    const SFall faelle[] = {
        {"20", "S0V", "0", "E11,E12"},
        {"20", "P1A", "1", "E21,E22"},
        {"20", "S0H", "2", "E31,E32,E33,E34,E35,E36"},
        {"20", "S0V", "3", ""},
        {"05", "S0V", "3", "E41,E42"},
        {"05", "S0V", "4", "E51,E52,E53,E54,E55,E56,E57,E58,E59,E5A,E5B"},
        {"01", "S0V", "5", "E61,E62"},
        {"01", "S0V", "9", ""},
        {"30", "S0V", "0", ""},
        {"01", nullptr, "", "E80"},
        {"01", "GRD", "0", "E80"},
        {"05", nullptr, "", "E71,E72"},
        {"30", nullptr, "", ""},
    };
    for (const SFall& f : faelle) {
        CGasStoerung& s = schema_b();
        setze(e_gs_s_us, "2");
        setze(e_gs_s_a, f.anlass);
        // A null place means that no record is created at all, which is a different case from a
        // record with empty values.
        if (f.ort) {
            CGasSchaden* schaden = s.neuer_schaden(true);
            schreibe(*schaden, e_go_s_so, f.ort);
            schreibe(*schaden, e_go_s_su, f.ursache);
        }
        CAnzeigeEingabe& ursache = feld(e_gs_s_uus);
        CQString text;
        plausi_dvgw_unfall_schaden(s, text, 1);
        EXPECT_EQ(ursache.auswahl(1313), f.codes) << f.anlass << "/" << (f.ort ? f.ort : "-") << "/" << f.ursache;
    }
}

} // namespace
