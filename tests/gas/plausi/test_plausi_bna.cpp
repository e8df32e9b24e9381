// The BNetzA rules of a gas fault: the raised codes and their texts, the
// written-back interruption answer, the stage flags, the check status and
// the guidance of the form's fields.
#include "gas/plausi/gas_plausi.h"

#include "tests/gas/plausi/stoerung_pruefung_testhilfen.h"

#include <functional>

namespace {

using CTestEingabe = orvesta::test::stoerungsregeln::CGefuehrtesFeld;
using orvesta::test::stoerungsregeln::GasStoerungPruefung;
using orvesta::test::stoerungsregeln::codes;
using orvesta::test::stoerungsregeln::zeitpunkt;
using Codes = std::vector<std::string>;

// Builds on a known passing fault, so that a code found in a text can be put down to the one
// change a test makes. The inherited SetUp already builds a fault for 2015; sauber replaces it
// together with its net.
class PlausiBna : public GasStoerungPruefung {
public:
    // A fault that passes: relevant, cause "20", one stage in the year.
    void sauber(int jahr)
    {
        // The rebuild gives a new net and a new fault, so nothing set by an earlier table row or
        // loop round carries over. It leaves pressure stage 2 and a net of 100 final consumers,
        // well above the five of the stage added below.
        baue(jahr);
        fnetz->setze_erfassungsmodus(0);
        fs->setze_bool(e_gs_b_BNArelevant, true);
        setze(e_gs_s_a, "20");
        // The answer "1" has to agree with the stage added below. In a scheme 1 net of 2010 a
        // stage together with the answer "0" raises BNA61.
        setze(e_gs_s_re, "1");
        // The fault begins at 9:00 and the stage at 10:00, so the fault stays free of BNA63 even
        // when a test switches the net to scheme 1.
        fs->setze_zeit(e_gs_v_ta, zeitpunkt(jahr, 3, 3, 9));
        stufe_im_jahr();
    }
    // Needs at least one stage, since front() of an empty list is undefined. Don't call it after
    // loesche_alle_versorgungsstufen.
    CGasVersorgungsstufen* erste_stufe() const { return fs->gib_versorgungsstufen().front(); }
};

// One row of the table: aufbau changes the clean fault of the year jahr, and erwartet holds the
// codes in the order of the text, repeats included. An empty list means the check must pass.
struct SFall {
    const char* name;
    int jahr;
    std::function<void(PlausiBna&)> aufbau;
    Codes erwartet;
};

TEST_F(PlausiBna, RegelnNachTabelle)
{
    const SFall faelle[] = {
        {"sauber", 2015, [](PlausiBna&) {}, {}},
        {"sauber 2010", 2010, [](PlausiBna&) {}, {}},
        {"ohne Nummer", 2011, [](PlausiBna& t) { t.fs->setze_nummer(CQString()); }, {"BNA3"}},
        {"ohne Anlass", 2011, [](PlausiBna& t) { t.setze(e_gs_s_a, ""); }, {"BNA5"}},
        {"Anlass nicht im Katalog", 2011, [](PlausiBna& t) { t.setze(e_gs_s_a, "77"); }, {"BNA6"}},
        {"geplant ohne Stufe", 2011,
         [](PlausiBna& t) {
             // The clean fault is relevant, so losing its stage raises BNA31; the planned cause G1
             // adds BNA84. The order in the expected list is the order of the entries in the text.
             t.setze(e_gs_s_a, "G1");
             t.fs->loesche_alle_versorgungsstufen();
         },
         {"BNA84", "BNA31"}},
        {"99 mit Stufe und Bemerkung", 2015,
         [](PlausiBna& t) {
             t.setze(e_gs_s_a, "99");
             t.setze(e_gs_s_ae, "x");
         },
         {"BNA83", "BNA21"}},
        {"99 ohne Stufe", 2015,
         [](PlausiBna& t) {
             // A relevant fault needs a stage even with cause 99, hence BNA31. Without the remark
             // and the stage of the row before, BNA21 and BNA83 are gone.
             t.setze(e_gs_s_a, "99");
             t.fs->loesche_alle_versorgungsstufen();
         },
         {"BNA31"}},
        {"Bemerkung bei 01", 2011,
         [](PlausiBna& t) {
             t.setze(e_gs_s_a, "01");
             t.setze(e_gs_s_ae, "x");
         },
         {"BNA21"}},
        {"30 ohne Bemerkung", 2011, [](PlausiBna& t) { t.setze(e_gs_s_a, "30"); }, {"BNA80"}},
        {"92 ohne Bemerkung und EIC", 2011, [](PlausiBna& t) { t.setze(e_gs_s_a, "92"); }, {"BNA81", "BNA76"}},
        {"92 mit Bemerkung und EIC", 2011,
         [](PlausiBna& t) {
             // Cause 92 wants a remark at the fault and an EIC at the stage. The row before lacks
             // both and raises BNA81 and BNA76; here both are filled and no code is left.
             t.setze(e_gs_s_a, "92");
             t.setze(e_gs_s_ae, "Sturm");
             t.erste_stufe()->setze_string(e_gv_s_ETSO_EIC, CQString("21X-DE-A"));
         },
         {}},
        {"G6 ohne Bemerkung", 2011, [](PlausiBna& t) { t.setze(e_gs_s_a, "G6"); }, {"BNA82"}},
        {"G6 mit Bemerkung", 2011,
         [](PlausiBna& t) {
             t.setze(e_gs_s_a, "G6");
             t.setze(e_gs_s_ae, "Sammelmeldung 4");
         },
         {}},
        {"hoehere Gewalt bei 01", 2011,
         [](PlausiBna& t) {
             t.setze(e_gs_s_a, "01");
             t.setze(e_gs_s_hg, "1");
             t.setze(e_gs_s_hge, "Blitz");
         },
         {"BNA8", "BNA22"}},
        {"hoehere Gewalt ohne Begruendung", 2011, [](PlausiBna& t) { t.setze(e_gs_s_hg, "1"); }, {"BNA9"}},
        {"Begruendung ohne hoehere Gewalt", 2011, [](PlausiBna& t) { t.setze(e_gs_s_hge, "Blitz"); }, {"BNA23"}},
        {"nicht relevant, geplant, Stufe", 2011,
         [](PlausiBna& t) {
             t.fs->setze_bool(e_gs_b_BNArelevant, false);
             t.setze(e_gs_s_a, "G1");
         },
         {"BNA30", "BNA32"}},
        {"nicht relevant, 99, keine Stufe", 2011,
         [](PlausiBna& t) {
             // Not being relevant is no fault in itself: with cause 99 and no stage the check
             // passes, while the row before has a planned cause and a stage and raises BNA30 and
             // BNA32.
             t.fs->setze_bool(e_gs_b_BNArelevant, false);
             t.setze(e_gs_s_a, "99");
             t.fs->loesche_alle_versorgungsstufen();
         },
         {}},
        {"Art unbelegt", 2011, [](PlausiBna& t) { t.erste_stufe()->setze_uint(e_gv_i_kg, 99999999); }, {"BNA69"}},
        {"Art 1 ohne Letztverbraucher", 2011,
         [](PlausiBna& t) { t.erste_stufe()->setze_uint(e_gv_i_lv, 99999999); },
         {"BNA71", "BNA67"}},
        {"Art 1 mit 0 Letztverbrauchern", 2011, [](PlausiBna& t) { t.erste_stufe()->setze_uint(e_gv_i_lv, 0); },
         {"BNA71"}},
        {"mehr Letztverbraucher als das Netz", 2011, [](PlausiBna& t) { t.erste_stufe()->setze_uint(e_gv_i_lv, 101); },
         {"BNA73"}},
        {"Netz ohne Anzahl", 2011,
         [](PlausiBna& t) {
             // The value 99999999 stands for unset. The row before raises BNA73 because 101
             // exceeds the net's 100 consumers; without a count in the net there is no limit to
             // compare with, so the same 101 passes.
             t.fnetz->setze_uint(e_gn_i_anzahl_lv, 99999999);
             t.erste_stufe()->setze_uint(e_gv_i_lv, 101);
         },
         {}},
        {"Art 2 ohne Leistung", 2011, [](PlausiBna& t) { t.erste_stufe()->setze_uint(e_gv_i_kg, 2); },
         {"BNA70", "BNA68"}},
        {"Art 3", 2011, [](PlausiBna& t) { t.erste_stufe()->setze_uint(e_gv_i_kg, 3); }, {"BNA69"}},
        {"Beginn fehlt", 2011, [](PlausiBna& t) { t.erste_stufe()->setze_zeit(e_gv_v_tva, CZeitVDN()); }, {"BNA65"}},
        {"Beginn in anderem Jahr", 2011,
         [](PlausiBna& t) { t.erste_stufe()->setze_zeit(e_gv_v_tva, zeitpunkt(2010, 12, 31, 23)); },
         {"BNA62"}},
        {"Ende fehlt", 2011, [](PlausiBna& t) { t.erste_stufe()->setze_zeit(e_gv_v_tve, CZeitVDN()); }, {"BNA66"}},
        {"Ende gleich Beginn", 2011,
         [](PlausiBna& t) { t.erste_stufe()->setze_zeit(e_gv_v_tve, zeitpunkt(2011, 3, 3, 10)); },
         {"BNA64"}},
        {"nicht relevante Stufe wird nicht geprueft", 2011,
         [](PlausiBna& t) {
             // This is a second stage beside the clean one. Its times, kind and consumer count are
             // unset, which would raise several codes if the stage were looked at.
             CGasVersorgungsstufen* s = t.stufe(CZeitVDN(), CZeitVDN(), 99999999, 99999999);
             // The helper stufe marks its stage relevant, so the flag has to be cleared after the
             // call.
             s->setze_bool(e_gv_b_relevant, false);
         },
         {}},
        {"zwei fehlerhafte Stufen", 2011,
         [](PlausiBna& t) {
             // Both stages lack an end, and BNA66 is expected twice: codes are reported per stage
             // and not merged.
             t.erste_stufe()->setze_zeit(e_gv_v_tve, CZeitVDN());
             t.stufe(zeitpunkt(2011, 5, 5, 10), CZeitVDN());
         },
         {"BNA66", "BNA66"}},
    };
    for (const SFall& f : faelle) {
        sauber(f.jahr);
        f.aufbau(*this);
        // The text starts filled to show that the check appends to it and keeps what is there. The
        // six characters of "vorher" are cut off again by mid(6) before the codes are read.
        CQString text("vorher");
        const bool ok = plausi_bna(*fs, text, true);
        EXPECT_TRUE(QString(text).startsWith(QLatin1String("vorher"))) << f.name;
        EXPECT_EQ(codes(CQString(QString(text).mid(6))), f.erwartet) << f.name;
        EXPECT_EQ(ok, f.erwartet.empty()) << f.name;
        // An ASSERT, because at(0) in the next check would throw if the result of class 0 were
        // absent.
        ASSERT_EQ(fs->gib_plausi_ergebnisse().count(0), 1u) << f.name;
        EXPECT_EQ(fs->gib_plausi_ergebnisse().at(0), ok) << f.name;
        // With notification on, a writable fault gets status 1 when it passes and 2 when it fails.
        EXPECT_EQ(fs->gib_pstatus(), ok ? 1 : 2) << f.name;
    }
}

TEST_F(PlausiBna, OhneNetzBestandenOhneSpuren)
{
    sauber(2015);
    // In a net the empty cause would raise BNA5. Without a net the check returns true, leaves the
    // text as it was and records neither a result nor a status.
    setze(e_gs_s_a, "");
    fs->setze_netz(nullptr);
    CQString text("x");
    EXPECT_TRUE(plausi_bna(*fs, text, true));
    EXPECT_EQ(text, CQString("x"));
    EXPECT_TRUE(fs->gib_plausi_ergebnisse().empty());
    EXPECT_EQ(fs->gib_pstatus(), 0);
}

TEST_F(PlausiBna, AnlasslisteImRegeltext)
{
    // The causes that allow force majeure depend on the customer version: "90" for 1 and "91, 92,
    // 93" for 11. The fixture's TearDown restores the version.
    for (unsigned kv : {11u, 1u}) {
        setze_kundenversion(kv);
        sauber(2011);
        setze(e_gs_s_a, "01");
        setze(e_gs_s_hg, "1");
        CQString text;
        plausi_bna(*fs, text, false);
        const QString erwartet = kv == 1 ? QStringLiteral("90") : QStringLiteral("91, 92, 93");
        // Rebuilds the whole entry from the catalogue text with the list put in for %1. The
        // separator is made of the characters backslash and n, not of real line breaks, and
        // regelcodes splits at the same sequence.
        const QString eintrag = QStringLiteral("BNA8 : ") +
                                QString(CGasStoerungen::gib_regel(0, CQString("BNA8"), false, false)).arg(erwartet) +
                                QStringLiteral("\\n\\n");
        EXPECT_TRUE(QString(text).contains(eintrag)) << text.toStdString();
        EXPECT_FALSE(QString(text).contains(QLatin1String("%1"))) << kv;
    }
}

TEST_F(PlausiBna, Kundenversion1MeldetDieB_Regeln)
{
    setze_kundenversion(1);
    sauber(2011);
    setze(e_gs_s_hg, "1");
    CQString text;
    EXPECT_FALSE(plausi_bna(*fs, text, false));
    EXPECT_EQ(codes(text), Codes{"BNA9B"});
    // A fresh fault drops the "1" set above, which would otherwise go with the reason "Sturm" and
    // hide BNA23B.
    sauber(2011);
    setze(e_gs_s_hge, "Sturm");
    // The check appends, so the text must be emptied before the second call or BNA9B would still
    // be in it.
    text = CQString();
    plausi_bna(*fs, text, false);
    EXPECT_EQ(codes(text), Codes{"BNA23B"});
}

TEST_F(PlausiBna, DruckstufeUndArt2)
{
    for (int druckstufe : {0, 1, 2}) {
        // Built by hand because sauber offers no choice of pressure stage.
        baue(2011, druckstufe);
        fs->setze_bool(e_gs_b_BNArelevant, true);
        setze(e_gs_s_a, "20");
        CGasVersorgungsstufen* s = stufe_im_jahr(2);
        // Kind 2 is measured by capacity; left unset it would add BNA70 and BNA68 to the result.
        s->setze_uint(e_gv_i_leistung_lv, 12);
        CQString text;
        plausi_bna(*fs, text, false);
        // Kind 2 is accepted at pressure stage 2 only: 0 and 1 raise BNA72, which also makes the
        // stage itself implausible.
        EXPECT_EQ(codes(text), druckstufe < 2 ? Codes{"BNA72"} : Codes{}) << druckstufe;
        EXPECT_EQ(s->ist_plausibel(), druckstufe == 2);
    }
}

TEST_F(PlausiBna, DauerEinesJahresUndStufenflag)
{
    struct SDauer {
        CZeitVDN ende;
        Codes erwartet;
    };
    // The limit is 365 days, itself included. In the leap year 2020, 1 January 0:00 to 31 December
    // 0:00 is exactly 365 days and raises BNA74; one minute less does not. In a common year that
    // span would end in the next year.
    const SDauer faelle[] = {
        {zeitpunkt(2020, 12, 31, 0, 0), {"BNA74"}},
        {zeitpunkt(2020, 12, 30, 23, 59), {}},
    };
    for (const SDauer& f : faelle) {
        sauber(2020);
        // Removes the one-hour stage of sauber, so that the long stage is the only one judged.
        fs->loesche_alle_versorgungsstufen();
        CGasVersorgungsstufen* s = stufe(zeitpunkt(2020, 1, 1), f.ende);
        CQString text;
        EXPECT_EQ(plausi_bna(*fs, text, true), f.erwartet.empty());
        EXPECT_EQ(codes(text), f.erwartet);
        // The length alone leaves the stage plausible.
        EXPECT_TRUE(s->ist_plausibel());
    }
    // The next check judges the stage afresh.
    sauber(2020);
    // One stage is checked twice: without an end its flag turns false, and with an end at 12:00,
    // two hours after its begin, it must turn true again.
    CGasVersorgungsstufen* s = erste_stufe();
    s->setze_zeit(e_gv_v_tve, CZeitVDN());
    CQString text;
    plausi_bna(*fs, text, false);
    EXPECT_FALSE(s->ist_plausibel());
    s->setze_zeit(e_gv_v_tve, zeitpunkt(2020, 3, 3, 12));
    plausi_bna(*fs, text, false);
    EXPECT_TRUE(s->ist_plausibel());
}

TEST_F(PlausiBna, BeginnVorDemStoerungsbeginnNurBeiSchemaB)
{
    for (bool schema_b : {false, true}) {
        sauber(2011);
        fnetz->setze_erfassungsmodus(schema_b ? 1 : 0);
        // Half an hour after the stage begins at 10:00. Only the net with scheme 1 turns this into
        // BNA63.
        fs->setze_zeit(e_gs_v_ta, zeitpunkt(2011, 3, 3, 10, 30));
        CQString text;
        plausi_bna(*fs, text, false);
        EXPECT_EQ(codes(text), schema_b ? Codes{"BNA63"} : Codes{});
        // An unset fault begin never raises it.
        fs->setze_zeit(e_gs_v_ta, CZeitVDN());
        text = CQString();
        plausi_bna(*fs, text, false);
        EXPECT_EQ(codes(text), Codes{});
    }
}

// Report years before the G 410 (A) scheme in a "Gas Schema B" net: the
// interruption answer follows the cause and is read after the write-back.
TEST_F(PlausiBna, FruehesJahrSchemaBSchreibtVersorgungsunterbrechung)
{
    struct SRe {
        const char* anlass;
        const char* re;
        bool mit_stufe;
        bool beschreibbar;
        Codes erwartet;
        const char* re_danach;
    };
    // Cause G1 writes "1" and 99 writes "0", while 20 leaves the answer alone. So G1 with "0" and
    // a stage raises only BNA85: the answer is "1" when compared with the stage. On the protected
    // fault it stays "0", and BNA61 follows as well.
    const SRe faelle[] = {
        {"G1", "0", true, true, {"BNA85"}, "1"},
        {"G1", "0", true, false, {"BNA85", "BNA61"}, "0"},
        {"G1", "1", false, true, {"BNA84", "BNA60"}, "1"},
        {"99", "1", false, true, {"BNA83"}, "0"},
        {"99", "0", false, true, {}, "0"},
        {"99", "0", true, true, {"BNA83", "BNA61"}, "0"},
        {"20", "0", true, true, {"BNA61"}, "0"},
        {"20", "1", false, true, {"BNA60"}, "1"},
        {"20", "0", false, true, {}, "0"},
    };
    for (const SRe& f : faelle) {
        sauber(2010);
        fnetz->setze_erfassungsmodus(1);
        setze(e_gs_s_a, f.anlass);
        // Removing the last stage answers "0" itself.
        if (!f.mit_stufe) fs->loesche_alle_versorgungsstufen();
        setze(e_gs_s_re, f.re);
        // Protecting the fault is expected to show in the program-wide flag too, as the last check
        // of the loop reads it. The next call of sauber makes the new fault writable again.
        if (!f.beschreibbar) fs->setze_schreibschutz(true);
        CQString text;
        plausi_bna(*fs, text, true);
        const std::string name = std::string(f.anlass) + " " + f.re + (f.mit_stufe ? " Stufe" : "") +
                                 (f.beschreibbar ? "" : " geschuetzt");
        EXPECT_EQ(codes(text), f.erwartet) << name;
        EXPECT_EQ(fs->gib_string(e_gs_s_re), CQString(f.re_danach)) << name;
        EXPECT_EQ(gib_globalen_schreibschutz(), !f.beschreibbar) << name;
    }
}

TEST_F(PlausiBna, AbG410aKeineRueckschreibung)
{
    // The first report year without the write-back: the planned cause with the answer "0" and a
    // stage, which raises BNA85 in 2010, passes here and the answer stays "0".
    sauber(2011);
    fnetz->setze_erfassungsmodus(1);
    setze(e_gs_s_a, "G1");
    setze(e_gs_s_re, "0");
    CQString text;
    EXPECT_TRUE(plausi_bna(*fs, text, true));
    EXPECT_EQ(fs->gib_string(e_gs_s_re), CQString("0"));
}

TEST_F(PlausiBna, GeschuetztOhneStatusUndFuehrung)
{
    sauber(2010);
    CTestEingabe anlass;
    CTestEingabe auswirkung;
    fs->setze_eingabe(e_gs_s_a, &anlass);
    fs->setze_eingabe(e_gs_s_b, &auswirkung);
    fs->setze_schreibschutz(true);
    fs->setze_pstatus(0, true);
    // The missing number gives the check something to report. Protection stops neither the
    // judgement nor the stored result, only the new status and the marks on the fields.
    fs->setze_nummer(CQString());
    CQString text;
    EXPECT_FALSE(plausi_bna(*fs, text, true));
    EXPECT_EQ(codes(text), Codes{"BNA3"});
    EXPECT_EQ(fs->gib_pstatus(), 0);
    EXPECT_FALSE(fs->gib_plausi_ergebnisse().at(0));
    EXPECT_TRUE(anlass.ist_leer());
    EXPECT_TRUE(auswirkung.ist_leer());
    // Without notification the writable fault keeps its status as well.
    fs->setze_schreibschutz(false);
    // The third argument is the notification: with false, even a writable fault gets no status and
    // its fields no marks.
    plausi_bna(*fs, text, false);
    EXPECT_EQ(fs->gib_pstatus(), 0);
    EXPECT_TRUE(anlass.ist_leer());
    // The links are locals and the fault lives on until TearDown, so they are taken off before
    // they go out of scope.
    fs->entferne_eingabe(e_gs_s_a, &anlass);
    fs->entferne_eingabe(e_gs_s_b, &auswirkung);
}

TEST_F(PlausiBna, FuehrungDerFelderNachAnlass)
{
    struct SFuehrung {
        const char* anlass;
        int jahr;
        // effect: mandatory 210 / lock 211; interruption: 201 / 202 / preset
        // 231; accident: 203 / 204 / preset 241.
        bool pflicht;
        const char* vorgabe_re;
        const char* vorgabe_us;
    };
    const SFuehrung faelle[] = {
        {"20", 2010, true, "-", "-"},
        {"G1", 2010, false, "1", "0"},
        {"99", 2010, false, "0", "0"},
    };
    for (const SFuehrung& f : faelle) {
        sauber(f.jahr);
        setze(e_gs_s_a, f.anlass);
        CTestEingabe anlass, auswirkung, unterbrechung, unfall;
        fs->setze_eingabe(e_gs_s_a, &anlass);
        fs->setze_eingabe(e_gs_s_b, &auswirkung);
        fs->setze_eingabe(e_gs_s_re, &unterbrechung);
        fs->setze_eingabe(e_gs_s_us, &unfall);
        // Marks of an earlier check of the other kind are replaced.
        auswirkung.setze_sperre(211);
        unterbrechung.setze_pflichteintrag(231, CQString("9"));
        unfall.setze_freie_eingabe(203);
        CQString text;
        plausi_bna(*fs, text, true);
        // The cause field is mandatory under key 100 whichever cause is entered.
        EXPECT_TRUE(anlass.ist_pflicht(100)) << f.anlass;
        EXPECT_EQ(auswirkung.ist_pflicht(210), f.pflicht) << f.anlass;
        EXPECT_EQ(auswirkung.ist_gesperrt(211), !f.pflicht) << f.anlass;
        EXPECT_EQ(unterbrechung.ist_pflicht(201), f.pflicht) << f.anlass;
        EXPECT_EQ(unterbrechung.ist_gesperrt(202), !f.pflicht) << f.anlass;
        EXPECT_EQ(unterbrechung.vorgabe(231), f.vorgabe_re) << f.anlass;
        EXPECT_EQ(unfall.ist_pflicht(203), f.pflicht) << f.anlass;
        EXPECT_EQ(unfall.ist_gesperrt(204), !f.pflicht) << f.anlass;
        EXPECT_EQ(unfall.vorgabe(241), f.vorgabe_us) << f.anlass;
        // Needed in every round, since the links end with the round but the fault is replaced only
        // by the next call of sauber.
        fs->entferne_eingabe(e_gs_s_a, &anlass);
        fs->entferne_eingabe(e_gs_s_b, &auswirkung);
        fs->entferne_eingabe(e_gs_s_re, &unterbrechung);
        fs->entferne_eingabe(e_gs_s_us, &unfall);
    }
}

TEST_F(PlausiBna, AbG410aNurDasAnlassfeldGefuehrt)
{
    // For G1 in 2010 the effect and interruption fields are locked; from 2011 on they get no
    // marks, and only the cause field is guided.
    sauber(2011);
    setze(e_gs_s_a, "G1");
    CTestEingabe anlass, auswirkung, unterbrechung;
    fs->setze_eingabe(e_gs_s_a, &anlass);
    fs->setze_eingabe(e_gs_s_b, &auswirkung);
    fs->setze_eingabe(e_gs_s_re, &unterbrechung);
    CQString text;
    plausi_bna(*fs, text, true);
    EXPECT_TRUE(anlass.ist_pflicht(100));
    EXPECT_TRUE(auswirkung.ist_leer());
    EXPECT_TRUE(unterbrechung.ist_leer());
    fs->entferne_eingabe(e_gs_s_a, &anlass);
    fs->entferne_eingabe(e_gs_s_b, &auswirkung);
    fs->entferne_eingabe(e_gs_s_re, &unterbrechung);
}

TEST_F(PlausiBna, NichtRelevantStatusUngezwungen)
{
    sauber(2011);
    fs->setze_bool(e_gs_b_BNArelevant, false);
    CQString text;
    EXPECT_FALSE(plausi_bna(*fs, text, true));
    // The extra parentheses keep the comma between the two codes from splitting the macro's
    // arguments.
    EXPECT_EQ(codes(text), (Codes{"BNA30", "BNA32"}));
    EXPECT_EQ(fs->gib_pstatus(), 2);
}

}  // namespace

namespace {

// Every code of the three fault rule sets has its text in the shipped rule
// files; those that name the cause list or the material hold the marker.
TEST_F(PlausiBna, JederRegelcodeHatSeinenText)
{
    QStringList a = {"BNA3", "BNA5", "BNA6", "BNA8", "BNA9", "BNA9B", "BNA21", "BNA22", "BNA23", "BNA23B",
                     "BNA30", "BNA31", "BNA32", "BNA76", "BNA80", "BNA81", "BNA82", "BNA83", "BNA84", "BNA85"};
    for (int n = 60; n <= 74; ++n) a << QStringLiteral("BNA%1").arg(n);
    QStringList b;
    for (int n : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 29}) b << QStringLiteral("OEVGW%1").arg(n);
    for (int n = 41; n <= 55; ++n) b << QStringLiteral("OEVGW%1").arg(n);
    // Padded to two digits, M01 to M40, as the catalogue keys are written.
    for (int n = 1; n <= 40; ++n) b << QStringLiteral("M%1").arg(n, 2, 10, QLatin1Char('0'));
    // Checked in both directions: these codes must hold the marker %1, and the other listed codes
    // must not, since a marker nobody fills would show up in the message.
    const QStringList mit_marke = {"BNA8", "BNA21", "BNA22", "BNA76", "BNA81", "OEVGW25"};
    const auto pruefe = [&](const std::map<QString, QString>& katalog, const QStringList& liste) {
        for (const QString& code : liste) {
            const auto it = katalog.find(code);
            // A missing code ends only this call of the lambda, which also protects the use of the
            // iterator below. The other catalogue is still checked.
            ASSERT_NE(it, katalog.end()) << code.toStdString();
            EXPECT_FALSE(it->second.trimmed().isEmpty()) << code.toStdString();
            EXPECT_EQ(it->second.contains(QLatin1String("%1")), mit_marke.contains(code)) << code.toStdString();
        }
    };
    pruefe(CGasStoerungen::gib_regeln_a(), a);
    pruefe(CGasStoerungen::gib_regeln_b(), b);
}

}  // namespace
