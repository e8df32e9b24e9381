// The Austrian rules of a gas fault: damage, stage and accident rules, the
// guidance of the damage fields and the check status.
#include "gas/plausi/gas_plausi.h"

#include "tests/gas/plausi/stoerung_pruefung_testhilfen.h"

#include <functional>

namespace {

using CTestEingabe = orvesta::test::stoerungsregeln::CGefuehrtesFeld;
using orvesta::test::stoerungsregeln::GasStoerungPruefung;
using orvesta::test::stoerungsregeln::codes;
using orvesta::test::stoerungsregeln::zeitpunkt;
using Codes = std::vector<std::string>;

// Fixture for plausi_oevgw(): a test builds a passing fault with sauber(), spoils or extends it,
// runs pruefe() and compares the codes in the returned text. fs and fnetz come from the base
// class, while fd points at the damage record of the latest sauber() call.
class PlausiOevgw : public GasStoerungPruefung {
public:
    void SetUp() override
    {
        GasStoerungPruefung::SetUp();
        setze_kundenversion(4);
    }
    void TearDown() override
    {
        // The damage record holds pointers to the three field members of this fixture, so they are
        // detached before the base class tears down. fd is null when a test has removed the
        // damages, and there is nothing to detach then.
        if (fd) {
            fd->setze_eingabe_schadensort(nullptr);
            fd->setze_eingabe_schadensursache(nullptr);
            fd->setze_eingabe_druck(nullptr);
        }
        GasStoerungPruefung::TearDown();
    }
    // A fault with one complete damage (steel at pressure stage 2, cause 1)
    // in a net with steel pipes; no interruption, no accident.
    void sauber()
    {
        baue(2015);
        // Steel is the one pipe length entered here, so damage object "100" passes while "200"
        // draws OEVGW25 for missing stock.
        fnetz->setze_double(e_gn_d_v_stahl1, 12.0);
        setze(e_gs_s_a, "20");
        fd = fs->neuer_schaden(true);
        fd->setze_string(e_go_s_so, CQString("100"));
        fd->setze_string(e_go_s_su, CQString("1"));
        fd->setze_string(e_go_s_druck, CQString("2"));
    }
    void verbinde_felder()
    {
        // Has to follow sauber(), because the fields are attached to the record fd points to at
        // that moment and a later sauber() replaces it.
        fd->setze_eingabe_schadensort(&fobjekt);
        fd->setze_eingabe_schadensursache(&fursache);
        fd->setze_eingabe_druck(&fdruck);
    }
    void unfall_vollstaendig()
    {
        fs->setze_bool(e_gs_b_DVGWrelevant, true);
        setze(e_gs_s_unameansprech, "Frau Berger");
        setze(e_gs_s_utelefonansprech, "0732 1234");
        setze(e_gs_s_uemailansprech, "berger@netz.at");
        setze(e_gs_s_uo, "1");
        fs->setze_uint(e_gs_i_uva, 0);
        fs->setze_uint(e_gs_i_uta, 0);
        setze(e_gs_s_ua, "1");
        setze(e_gs_s_uus, "1");
        setze(e_gs_s_uar, "1");
        setze(e_gs_s_urm, "ST");
    }
    CQString pruefe(bool benachrichtigen = true)
    {
        CQString text;
        // The verdict goes to fok and the text back to the caller, so a test can compare both.
        // With benachrichtigen false the check still finds its codes, but it neither sets the
        // status nor guides the fields.
        fok = plausi_oevgw(*fs, text, true, true, benachrichtigen);
        return text;
    }

    CGasSchaden* fd = nullptr;
    CTestEingabe fobjekt, fursache, fdruck;
    bool fok = false;
};

// erwartet is compared as an ordered list, so a row also fixes the sequence: a missing pressure
// gives OEVGW26 before OEVGW25. aufbau gets the whole fixture and may change the fault or fd
// itself.
struct SFall {
    const char* name;
    std::function<void(PlausiOevgw&)> aufbau;
    Codes erwartet;
};

TEST_F(PlausiOevgw, RegelnNachTabelle)
{
    const SFall faelle[] = {
        {"sauber", [](PlausiOevgw&) {}, {}},
        {"geplant, Schaden ohne Objekt",
         [](PlausiOevgw& t) {
             t.setze(e_gs_s_a, "G1");
             t.fd->setze_string(e_go_s_so, CQString());
             // Neither stage nor accident rules run after a planned cause.
             t.fs->setze_bool(e_gs_b_BNArelevant, true);
             // Under an unplanned cause the two flags would add OEVGW10 for the missing stage and
             // the accident codes from OEVGW41 on, so the lone OEVGW23 proves that both blocks are
             // skipped.
             t.fs->setze_bool(e_gs_b_DVGWrelevant, true);
         },
         {"OEVGW23"}},
        {"geplant, Objekt unbekannt", [](PlausiOevgw& t) { t.setze(e_gs_s_a, "G1"); t.fd->setze_string(e_go_s_so, CQString("150")); },
         {"OEVGW24", "OEVGW25"}},
        {"ohne Stoerung: nur Fuehrung",
         [](PlausiOevgw& t) {
             // In customer version 4 this flag stops the rules: the emptied cause (OEVGW20,
             // OEVGW21) and the interruption without a stage (OEVGW10) both go unreported.
             t.fs->setze_bool(e_gs_b_Statistikrelevant, true);
             t.fd->setze_string(e_go_s_su, CQString());
             t.fs->setze_bool(e_gs_b_BNArelevant, true);
         },
         {}},
        {"Ursache fehlt",
         [](PlausiOevgw& t) { t.fd->setze_string(e_go_s_su, CQString()); },
         {"OEVGW20", "OEVGW21"}},
        {"Ursache unbekannt", [](PlausiOevgw& t) { t.fd->setze_string(e_go_s_su, CQString("7")); }, {"OEVGW22"}},
        {"Ursache 9", [](PlausiOevgw& t) { t.fd->setze_string(e_go_s_su, CQString("9")); }, {"OEVGW29"}},
        {"Druck fehlt", [](PlausiOevgw& t) { t.fd->setze_string(e_go_s_druck, CQString()); },
         {"OEVGW26", "OEVGW25"}},
        {"Druck unbekannt", [](PlausiOevgw& t) { t.fd->setze_string(e_go_s_druck, CQString("7")); },
         {"OEVGW22", "OEVGW25"}},
        {"Druck 0: Objekt ungeprueft",
         [](PlausiOevgw& t) {
             t.fd->setze_string(e_go_s_druck, CQString("0"));
             t.fd->setze_string(e_go_s_so, CQString());
         },
         {}},
        {"Objekt fehlt", [](PlausiOevgw& t) { t.fd->setze_string(e_go_s_so, CQString()); }, {"OEVGW23"}},
        {"kein Bestand im Netz", [](PlausiOevgw& t) { t.fd->setze_string(e_go_s_so, CQString("200")); }, {"OEVGW25"}},
        {"Unterbrechung ohne Stufe", [](PlausiOevgw& t) { t.fs->setze_bool(e_gs_b_BNArelevant, true); }, {"OEVGW10"}},
        {"Stufe sauber",
         [](PlausiOevgw& t) {
             t.fs->setze_bool(e_gs_b_BNArelevant, true);
             t.stufe_im_jahr();
         },
         {}},
        {"Stufe mit Ende ohne Beginn",
         [](PlausiOevgw& t) {
             t.fs->setze_bool(e_gs_b_BNArelevant, true);
             t.stufe(CZeitVDN(), zeitpunkt(2015, 3, 3, 11));
         },
         {"OEVGW11", "OEVGW17"}},
        {"Stufe ohne Ende, Vorjahr, vor dem Beginn",
         [](PlausiOevgw& t) {
             t.fs->setze_bool(e_gs_b_BNArelevant, true);
             t.fs->setze_zeit(e_gs_v_ta, zeitpunkt(2015, 1, 1, 8));
             // The stage starts at 23:00 on 31 December 2014, nine hours before the fault and in
             // the year before, so one start time breaks two rules. The missing end adds OEVGW12.
             t.stufe(zeitpunkt(2014, 12, 31, 23), CZeitVDN());
         },
         {"OEVGW15", "OEVGW16", "OEVGW12"}},
        {"Stufe ohne Letztverbraucher und Art",
         [](PlausiOevgw& t) {
             t.fs->setze_bool(e_gs_b_BNArelevant, true);
             t.stufe_im_jahr(0, 0);
         },
         {"OEVGW13", "OEVGW14"}},
        {"Stufe unbelegt",
         [](PlausiOevgw& t) {
             t.fs->setze_bool(e_gs_b_BNArelevant, true);
             // 99999999 is treated as no value and gives the same two codes as 0 in the row above.
             t.stufe_im_jahr(99999999, 99999999);
         },
         {"OEVGW13", "OEVGW14"}},
        {"mehr Letztverbraucher als das Netz",
         [](PlausiOevgw& t) {
             t.fs->setze_bool(e_gs_b_BNArelevant, true);
             // 101 has to lie above the number of customers of the net that the fixture builds;
             // raising that number would silence this row.
             t.stufe_im_jahr(1, 101);
         },
         {"OEVGW19"}},
        {"Unfall vollstaendig", [](PlausiOevgw& t) { t.unfall_vollstaendig(); }, {}},
        {"Unfall leer",
         [](PlausiOevgw& t) {
             t.fs->setze_bool(e_gs_b_DVGWrelevant, true);
             t.fs->setze_uint(e_gs_i_uva, 99999999);
             t.fs->setze_uint(e_gs_i_uta, 99999999);
         },
         {"OEVGW41", "OEVGW42", "OEVGW43", "OEVGW44", "OEVGW46", "OEVGW47", "OEVGW48", "OEVGW50", "OEVGW52",
          "OEVGW54"}},
        {"Unfallcodes unbekannt",
         [](PlausiOevgw& t) {
             t.unfall_vollstaendig();
             // Five unknown codes plus the wrong count from the next line give the six expected
             // errors.
             for (int spalte : {e_gs_s_uo, e_gs_s_ua, e_gs_s_uus, e_gs_s_uar, e_gs_s_urm}) t.setze(spalte, "ZZ");
             t.fs->setze_uint(e_gs_i_uva, -1);
         },
         {"OEVGW45", "OEVGW46", "OEVGW49", "OEVGW51", "OEVGW53", "OEVGW55"}},
        {"ohne Schaden", [](PlausiOevgw& t) { t.fs->loesche_alle_schaeden(); t.fd = nullptr; }, {}},
    };
    for (const SFall& f : faelle) {
        sauber();
        f.aufbau(*this);
        const CQString text = pruefe();
        EXPECT_EQ(codes(text), f.erwartet) << f.name;
        // Text, return value, stored result and status must agree: no code means true and status
        // 1, at least one code means false and status 2.
        EXPECT_EQ(fok, f.erwartet.empty()) << f.name;
        EXPECT_EQ(fs->gib_plausi_ergebnisse().at(0), fok) << f.name;
        EXPECT_EQ(fs->gib_pstatus(), fok ? 1 : 2) << f.name;
    }
}

TEST_F(PlausiOevgw, Kundenversion24LeitetDieUrsacheAbUndPrueftTrotzStatistik)
{
    setze_kundenversion(24);
    sauber();
    fs->setze_bool(e_gs_b_Statistikrelevant, true);
    fd->setze_string(e_go_s_su, CQString());
    verbinde_felder();
    // The derived cause of "20" is "1": no OEVGW20.
    EXPECT_EQ(codes(pruefe()), Codes{});
    EXPECT_EQ(fursache.auswahl(8001), "-");
    EXPECT_TRUE(fdruck.ist_pflicht(581));
    // Emptying the fault's cause takes away the source of the derived damage cause. That OEVGW20
    // appears now shows that the value derived in the first run does not linger.
    setze(e_gs_s_a, "");
    EXPECT_EQ(codes(pruefe()), (Codes{"OEVGW20", "OEVGW21"}));
    // Without the customer version the same fault only guides its fields.
    setze_kundenversion(4);
    setze(e_gs_s_a, "20");
    EXPECT_EQ(codes(pruefe()), Codes{});
    EXPECT_TRUE(fursache.ist_pflicht(8101));
    // The fields are the same objects as in the first run, where 581 was set, so this shows that
    // the mark is taken back.
    EXPECT_FALSE(fdruck.ist_pflicht(581));
}

TEST_F(PlausiOevgw, ObjektfeldNachDruckstufe)
{
    struct SObjekt {
        const char* druck;
        const char* ursache;
        bool gesperrt;
        const char* erlaubt;
    };
    // Pressure and cause narrow the list together: stage 2 without a cause also offers 901 to 904,
    // cause "1" removes those four, and stage 3 drops 400, 500 and 600 as well. A missing stage
    // gives the same list as stage 2 under cause "1".
    const SObjekt faelle[] = {
        {"2", "", false, "100,200,300,400,500,600,700,800,901,902,903,904"},
        {"2", "1", false, "100,200,300,400,500,600,700,800"},
        {"3", "1", false, "100,200,300,700,800"},
        {"4", "9", false, "100,200,300,400,500,700,800"},
        {"", "1", false, "100,200,300,400,500,600,700,800"},
        {"0", "1", true, "-"},
    };
    for (const SObjekt& f : faelle) {
        sauber();
        fd->setze_string(e_go_s_druck, CQString(f.druck));
        fd->setze_string(e_go_s_su, CQString(f.ursache));
        verbinde_felder();
        // A leftover set is put in first, so an expected list proves that it was replaced and "-"
        // in the locked row that it was removed.
        fobjekt.setze_auswahlbeschraenkung(1501, {CQString("alt")});
        pruefe();
        const std::string name = std::string("Druck ") + f.druck + " Ursache " + f.ursache;
        EXPECT_EQ(fobjekt.ist_gesperrt(585), f.gesperrt) << name;
        EXPECT_EQ(fobjekt.ist_pflicht(585), !f.gesperrt) << name;
        EXPECT_EQ(fobjekt.auswahl(1501), f.erlaubt) << name;
        EXPECT_TRUE(fursache.ist_pflicht(583)) << name;
        EXPECT_EQ(fursache.auswahl(8001), "1,2,3,9") << name;
        EXPECT_TRUE(fdruck.ist_pflicht(581)) << name;
        EXPECT_TRUE(fdruck.ist_pflicht(1504)) << name;
    }
}

TEST_F(PlausiOevgw, OhneStoerungFuehrtObjektUndUrsache)
{
    for (const char* ursache : {"1", "9"}) {
        sauber();
        fs->setze_bool(e_gs_b_Statistikrelevant, true);
        fd->setze_string(e_go_s_su, CQString(ursache));
        verbinde_felder();
        EXPECT_EQ(codes(pruefe()), Codes{});
        EXPECT_TRUE(fursache.ist_pflicht(8101));
        EXPECT_EQ(fursache.auswahl(8001), "1,2,3,9");
        EXPECT_TRUE(fobjekt.ist_pflicht(8103));
        // Cause "9" adds 901 to 904 to the list, cause "1" leaves them out. Guidance on this path
        // uses keys of its own and does not touch the pressure field.
        EXPECT_EQ(fobjekt.auswahl(8003), std::string("100,200,300,400,500,600,700,800") +
                                             (ursache[0] == '9' ? ",901,902,903,904" : ""));
        EXPECT_TRUE(fdruck.ist_leer());
    }
}

TEST_F(PlausiOevgw, StufeEinesJahresBleibtPlausibel)
{
    sauber();
    fs->setze_bool(e_gs_b_BNArelevant, true);
    // From 1 January 2015 to 1 January 2016 is exactly 365 days, and the next stage is one minute
    // shorter. OEVGW18 appears in the text, yet both stages keep their plausible mark; the stage
    // without an end loses it.
    CGasVersorgungsstufen* lang = stufe(zeitpunkt(2015, 1, 1), zeitpunkt(2016, 1, 1));
    CGasVersorgungsstufen* kurz = stufe(zeitpunkt(2015, 1, 1), zeitpunkt(2015, 12, 31, 23, 59));
    CGasVersorgungsstufen* falsch = stufe(zeitpunkt(2015, 2, 1), CZeitVDN());
    EXPECT_EQ(codes(pruefe()), (Codes{"OEVGW18", "OEVGW12"}));
    EXPECT_TRUE(lang->ist_plausibel());
    EXPECT_TRUE(kurz->ist_plausibel());
    EXPECT_FALSE(falsch->ist_plausibel());
}

TEST_F(PlausiOevgw, OhneBenachrichtigungKeineFuehrungKeinStatus)
{
    sauber();
    fd->setze_string(e_go_s_su, CQString());
    verbinde_felder();
    // A notifying run writes 1 or 2, so starting from 0 makes an unwanted write visible.
    fs->setze_pstatus(0, true);
    EXPECT_EQ(codes(pruefe(false)), (Codes{"OEVGW20", "OEVGW21"}));
    EXPECT_FALSE(fs->gib_plausi_ergebnisse().at(0));
    EXPECT_EQ(fs->gib_pstatus(), 0);
    EXPECT_TRUE(fobjekt.ist_leer());
    EXPECT_TRUE(fursache.ist_leer());
    EXPECT_TRUE(fdruck.ist_leer());
    // A fault shown read-only keeps its status as well.
    fs->setze_schreibschutz(true);
    pruefe(true);
    EXPECT_EQ(fs->gib_pstatus(), 0);
}

TEST_F(PlausiOevgw, BestandsmeldungNenntDenWerkstoff)
{
    sauber();
    fd->setze_string(e_go_s_so, CQString("200"));
    const QString text = pruefe();
    // The expected text is built from the rule catalogue with its placeholder filled in, so
    // rewording the rule does not break the test; what is fixed here is the material inserted for
    // object "200".
    EXPECT_TRUE(text.contains(QStringLiteral("OEVGW25 : ") +
                              QString(CGasStoerungen::gib_regel(1, CQString("OEVGW25"), false, false))
                                  .arg(QStringLiteral("Polyethylen"))))
        << text.toStdString();
}

}  // namespace
