// The message rules of a gas fault: caller, address and forwarding chain by
// customer version and variant, the closing rules and the class outcome.
#include "gas/plausi/gas_plausi.h"

#include "gas/model/cgasdokument.h"

#include "tests/gas/plausi/stoerung_pruefung_testhilfen.h"

#include <functional>

namespace {

using orvesta::test::stoerungsregeln::GasStoerungPruefung;
using orvesta::test::stoerungsregeln::codes;
using orvesta::test::stoerungsregeln::zeitpunkt;
using Codes = std::vector<std::string>;

// Pins every time to 3 March 2015, so the cases differ by clock time alone and no comparison can
// cross midnight.
CZeitVDN uhr(int stunde, int minute, int sekunde = 0) { return zeitpunkt(2015, 3, 3, stunde, minute, sekunde); }

// Holds one fault record and the three system settings the message rules read. A test calls
// sauber() for a record that breaks no rule, spoils single fields, then calls pruefe(); the
// returned text carries the codes and fok the verdict.
class PlausiMeldung : public GasStoerungPruefung {
public:
    void SetUp() override
    {
        // The base fixture comes first here and last in TearDown, so the settings are saved and
        // restored while its environment is still standing.
        GasStoerungPruefung::SetUp();
        // The present values must be read before the fixed ones are set, otherwise TearDown would
        // write back the test's own values.
        fanrufer = gib_sv_gas_datenuebername_vom_anrufer().gib_wert();
        fmeldungen = gib_sv_gas_meldungen().gib_wert();
        fgebiet = gib_sv_gasversorgungsgebiet().gib_wert();
        gib_sv_gas_datenuebername_vom_anrufer().setze_wert(E_NEIN);
        gib_sv_gas_meldungen().setze_wert(E_JA);
        gib_sv_gasversorgungsgebiet().setze_wert(E_JA);
    }
    void TearDown() override
    {
        // The settings live outside the fixture and would carry over into later tests if they were
        // not put back.
        gib_sv_gas_datenuebername_vom_anrufer().setze_wert(fanrufer);
        gib_sv_gas_meldungen().setze_wert(fmeldungen);
        gib_sv_gasversorgungsgebiet().setze_wert(fgebiet);
        GasStoerungPruefung::TearDown();
    }
    // A complete message: reported at 10:00, passed on at 10:05, on site at
    // 10:20, made safe at 11:00 and 11:30.
    void sauber()
    {
        // Starts from a fresh record, so nothing a previous table row changed survives. A row can
        // call baue() again to get back to an empty one.
        baue(2015);
        setze(e_gs_s_a, "20");
        fs->setze_zeit(e_gs_v_meld_zeit, uhr(10, 0));
        // The value "x" stands for any filled field: these columns are only tested for being
        // present. Emptying one of them is how a row provokes its code.
        for (int spalte : {e_gs_s_meld_telefon, e_gs_s_meld_name, e_gs_s_meld_strasse, e_gs_s_meld_hausnr,
                           e_gs_s_meld_ort, e_gs_s_meld_plz, e_gs_s_stoer_name, e_gs_s_stoer_strasse,
                           e_gs_s_stoer_hausnr, e_gs_s_stoer_ort, e_gs_s_stoer_plz, e_gs_s_wl_an1, e_gs_s_wl_an2,
                           e_gs_s_evunummer, e_gs_s_KC})
            setze(spalte, "x");
        // Content "1" keeps the 30-minute rule and the closing rules in force; with "5" the rows
        // below expect them to stay silent.
        setze(e_gs_s_meld_inhalt, "1");
        // The times rise in the order the rules compare them. On site at 10:20 is 20 minutes after
        // the report at 10:00, which leaves ten minutes before M15 would apply.
        fs->setze_zeit(e_gs_v_wl_um1, uhr(10, 5));
        fs->setze_zeit(e_gs_v_wl_um2, uhr(10, 20));
        fs->setze_zeit(e_gs_v_wl_um10, uhr(11, 0));
        fs->setze_zeit(e_gs_v_wl_um11, uhr(11, 30));
    }
    CQString pruefe()
    {
        // The text begins empty on every call, so the codes taken from it belong to this check
        // only.
        CQString text;
        // True means that no rule was broken. The rule sets for nets and odorisation report the
        // other way round and return true on errors.
        fok = plausi_meldung(*fs, text);
        return text;
    }

    EBool fanrufer = E_NEIN;
    EBool fmeldungen = E_JA;
    EBool fgebiet = E_JA;
    bool fok = false;
};

// One row of the rule table: the customer version to check under, the change to a clean message
// and the codes that must follow.
struct SFall {
    const char* name;
    unsigned kundenversion;
    // Runs after sauber(), so it describes only the difference from a complete message.
    std::function<void(PlausiMeldung&)> aufbau;
    // Compared as a sequence, so the order in which the rules report counts too: M22 comes after
    // M25. An empty list also demands that the check passes.
    Codes erwartet;
};

// Empties text columns only. Time columns have to be unset with setze_zeit and a default CZeitVDN.
void leere(PlausiMeldung& t, std::initializer_list<int> spalten)
{
    for (int spalte : spalten) t.setze(spalte, "");
}

TEST_F(PlausiMeldung, RegelnNachTabelle)
{
    // Rows are independent of each other, since the record is rebuilt for each. Neighbouring rows
    // often mark both sides of a limit, such as arrival at 10:30:00, which passes, and at
    // 10:30:01, which gives M15.
    const SFall faelle[] = {
        {"sauber", 11, [](PlausiMeldung&) {}, {}},
        {"ohne Meldezeit", 11, [](PlausiMeldung& t) { t.fs->setze_zeit(e_gs_v_meld_zeit, CZeitVDN()); }, {"M01"}},
        {"Anrufer und Stoerort leer", 11,
         [](PlausiMeldung& t) {
             // Telephone and name are both empty and together give the single code M02. The five
             // empty fields of the fault location give one code each.
             leere(t, {e_gs_s_meld_telefon, e_gs_s_meld_name, e_gs_s_stoer_name, e_gs_s_stoer_strasse,
                       e_gs_s_stoer_hausnr, e_gs_s_stoer_ort, e_gs_s_stoer_plz});
         },
         {"M02", "M21", "M23", "M24", "M25", "M22"}},
        {"Daten vom Anrufer", 11,
         [](PlausiMeldung& t) {
             // With this setting on, the five empty caller fields are reported one by one instead
             // of through M02. The empty e_gs_s_stoer_name brings no M21 here, unlike in the row
             // above. The loop switches the setting back after the row.
             gib_sv_gas_datenuebername_vom_anrufer().setze_wert(E_JA);
             leere(t, {e_gs_s_meld_name, e_gs_s_meld_strasse, e_gs_s_meld_hausnr, e_gs_s_meld_ort, e_gs_s_meld_plz,
                       e_gs_s_stoer_name});
         },
         {"M03", "M05", "M06", "M07", "M04"}},
        {"keine Weiterleitungsdaten", 11,
         [](PlausiMeldung& t) {
             // This flag excuses the whole forwarding chain: both recipients and all four times
             // are missing, yet no code is expected.
             t.fs->setze_bool(e_gs_b_wl_keineDaten, true);
             leere(t, {e_gs_s_wl_an1, e_gs_s_wl_an2});
             for (int s : {e_gs_v_wl_um1, e_gs_v_wl_um2, e_gs_v_wl_um10, e_gs_v_wl_um11})
                 t.fs->setze_zeit(s, CZeitVDN());
         },
         {}},
        {"keine Weiterleitungsdaten, Rest leer", 11,
         [](PlausiMeldung& t) {
             // Throws away what sauber() filled in. The flag covers the chain only, so the report
             // time, caller, location, operator, content and identifier rules still report.
             t.baue(2015);
             t.fs->setze_bool(e_gs_b_wl_keineDaten, true);
         },
         {"M01", "M02", "M21", "M23", "M24", "M25", "M22", "M18", "M19", "M20"}},
        {"ohne erste Weiterleitung", 11,
         [](PlausiMeldung& t) {
             t.setze(e_gs_s_wl_an1, "");
             // Without this time there is nothing to compare the arrival with, so only the two
             // missing entries are reported and M14 stays out.
             t.fs->setze_zeit(e_gs_v_wl_um1, CZeitVDN());
         },
         {"M09", "M10"}},
        {"Weiterleitung vor der Meldung", 11, [](PlausiMeldung& t) { t.fs->setze_zeit(e_gs_v_wl_um1, uhr(9, 59)); },
         {"M11"}},
        {"ohne Ankunft", 11,
         [](PlausiMeldung& t) {
             t.setze(e_gs_s_wl_an2, "");
             // The missing arrival silences the rules that compare against it: neither M15 nor M17
             // joins the two codes for the empty entries.
             t.fs->setze_zeit(e_gs_v_wl_um2, CZeitVDN());
         },
         {"M12", "M13"}},
        {"Ankunft vor der Weiterleitung", 11, [](PlausiMeldung& t) { t.fs->setze_zeit(e_gs_v_wl_um2, uhr(10, 4)); },
         {"M14"}},
        {"Ankunft nach genau 30 Minuten", 11, [](PlausiMeldung& t) { t.fs->setze_zeit(e_gs_v_wl_um2, uhr(10, 30)); },
         {}},
        {"Ankunft nach 30 Minuten und 1 s", 11,
         [](PlausiMeldung& t) { t.fs->setze_zeit(e_gs_v_wl_um2, uhr(10, 30, 1)); }, {"M15"}},
        {"spaet mit Bemerkung", 11,
         [](PlausiMeldung& t) {
             // Arrival is 45 minutes after the report at 10:00, well past the limit of 30. The
             // remark given next is what keeps M15 away.
             t.fs->setze_zeit(e_gs_v_wl_um2, uhr(10, 45));
             t.fs->setze_bemerkung_30minuten(CQString("Stau"));
         },
         {}},
        {"spaet, Meldeinhalt 5", 11,
         [](PlausiMeldung& t) {
             t.fs->setze_zeit(e_gs_v_wl_um2, uhr(10, 45));
             // Content 5 lifts the 30-minute rule, so 45 minutes pass without a remark.
             t.setze(e_gs_s_meld_inhalt, "5");
         },
         {}},
        {"spaet, Meldeinhalt kein Wert", 11,
         [](PlausiMeldung& t) {
             t.fs->setze_zeit(e_gs_v_wl_um2, uhr(10, 45));
             // Text that is no number does not lift the rule; it is treated like a content that
             // demands prompt arrival, hence M15.
             t.setze(e_gs_s_meld_inhalt, "Gasgeruch");
         },
         {"M15"}},
        {"ohne Sicherung", 11,
         [](PlausiMeldung& t) {
             // Each of the two closing times has a code of its own when it is missing.
             t.fs->setze_zeit(e_gs_v_wl_um10, CZeitVDN());
             t.fs->setze_zeit(e_gs_v_wl_um11, CZeitVDN());
         },
         {"M16", "M26"}},
        {"Sicherung vor der Ankunft", 11,
         [](PlausiMeldung& t) {
             // 10:19 is one minute before the arrival at 10:20, so both closing times break the
             // order, again with one code each.
             t.fs->setze_zeit(e_gs_v_wl_um10, uhr(10, 19));
             t.fs->setze_zeit(e_gs_v_wl_um11, uhr(10, 19));
         },
         {"M17", "M27"}},
        {"ohne Sicherung, Meldeinhalt 5", 11,
         [](PlausiMeldung& t) {
             t.setze(e_gs_s_meld_inhalt, "5");
             // Only e_gs_v_wl_um11 is removed. Under content 5 its absence is accepted.
             t.fs->setze_zeit(e_gs_v_wl_um11, CZeitVDN());
         },
         {}},
        {"Falschmeldung ohne Sicherung", 11,
         [](PlausiMeldung& t) {
             // A false alarm needs no closing times, even though the content is still "1".
             t.setze(e_gs_s_ursache, "Falschmeldung");
             t.fs->setze_zeit(e_gs_v_wl_um10, CZeitVDN());
             t.fs->setze_zeit(e_gs_v_wl_um11, CZeitVDN());
         },
         {}},
        {"ohne Betreiber und Inhalt", 11, [](PlausiMeldung& t) { leere(t, {e_gs_s_evunummer, e_gs_s_meld_inhalt}); },
         {"M18", "M19"}},
        {"ohne Kennung", 11, [](PlausiMeldung& t) { t.setze(e_gs_s_KC, ""); }, {"M20"}},
        {"ohne Kennung, Versorgungsgebiet aus", 11,
         [](PlausiMeldung& t) {
             t.setze(e_gs_s_KC, "");
             // The identifier is asked for only while this setting is on; with it off, the same
             // empty field that gave M20 in the row above passes.
             gib_sv_gasversorgungsgebiet().setze_wert(E_NEIN);
         },
         {}},
        // Customer version 1: T2 is the later arrival when it is set.
        {"KV1 sauber", 1, [](PlausiMeldung&) {}, {}},
        {"KV1 Anrufer und Stoerort leer", 1,
         [](PlausiMeldung& t) {
             // Version 1 wants the caller's name even though the telephone is filled, and reports
             // M03 for it. The empty e_gs_s_stoer_name brings no M21 here, only the four address
             // fields do.
             leere(t, {e_gs_s_meld_name, e_gs_s_stoer_name, e_gs_s_stoer_strasse, e_gs_s_stoer_hausnr,
                       e_gs_s_stoer_ort, e_gs_s_stoer_plz});
         },
         {"M03", "M23", "M24", "M25", "M22"}},
        {"KV1 zweite Ankunft vor der Weiterleitung", 1,
         [](PlausiMeldung& t) { t.fs->setze_zeit(e_gs_v_wl_um12, uhr(10, 4)); }, {"M14"}},
        {"KV1 zweite Ankunft nach der Sicherung", 1,
         [](PlausiMeldung& t) { t.fs->setze_zeit(e_gs_v_wl_um12, uhr(11, 1)); }, {"M15", "M17"}},
        {"KV1 Alarmstufe 2", 1, [](PlausiMeldung& t) { t.setze(e_gs_s_meld_alarmstufe, "2"); }, {"M33", "M34"}},
        {"KV1 Alarmstufe 3 vollstaendig", 1,
         [](PlausiMeldung& t) {
             // Level 2 in the row above asks for one further forwarding (M33, M34). Level 3 is
             // given both recipients and both times here, and level -1 in the next row shows all
             // four codes when they are missing. A level that is no number asks for nothing.
             t.setze(e_gs_s_meld_alarmstufe, "3");
             t.setze(e_gs_s_wl_an3, "x");
             t.setze(e_gs_s_wl_an4, "x");
             t.fs->setze_zeit(e_gs_v_wl_um3, uhr(10, 10));
             t.fs->setze_zeit(e_gs_v_wl_um4, uhr(10, 10));
         },
         {}},
        {"KV1 Alarmstufe -1", 1, [](PlausiMeldung& t) { t.setze(e_gs_s_meld_alarmstufe, "-1"); },
         {"M33", "M34", "M35", "M36"}},
        {"KV1 Alarmstufe kein Wert", 1, [](PlausiMeldung& t) { t.setze(e_gs_s_meld_alarmstufe, "hoch"); }, {}},
        {"KV1 Unterbrechung endet vor der Ankunft", 1,
         [](PlausiMeldung& t) { t.stufe(uhr(10, 1), uhr(10, 15)); }, {"M37"}},
        {"KV1 Unterbrechung endet nach der Sicherung", 1,
         [](PlausiMeldung& t) { t.stufe(uhr(10, 1), uhr(11, 15)); }, {"M38"}},
        {"KV1 Unterbrechung, Ankunft fehlt", 1,
         [](PlausiMeldung& t) {
             // The interruption ends at 10:50, which would fit between arrival at 10:20 and 11:00.
             // With the arrival time gone, M37 is reported as well as M13. The recipient is still
             // filled, so M12 does not appear.
             t.stufe(uhr(10, 1), uhr(10, 50));
             t.fs->setze_zeit(e_gs_v_wl_um2, CZeitVDN());
         },
         {"M13", "M37"}},
        // Austrian variants.
        {"OE sauber", 4,
         [](PlausiMeldung& t) {
             // The message text and the e_gs_s_wl_an9 entry are needed in this variant; the next
             // row leaves both out and gets M28, M29 and M08.
             t.fs->setze_meldetext(CQString("Gasgeruch im Keller"));
             t.setze(e_gs_s_wl_an9, "x");
             t.fs->setze_zeit(e_gs_v_wl_um9, uhr(10, 10));
             // Version 4 does not ask for the closing times, so clearing them must give no code.
             t.fs->setze_zeit(e_gs_v_wl_um10, CZeitVDN());
             t.fs->setze_zeit(e_gs_v_wl_um11, CZeitVDN());
             // One hour after the report and still no M15: the 30-minute rule does not apply in
             // this variant.
             t.fs->setze_zeit(e_gs_v_wl_um2, uhr(11, 0));
         },
         {}},
        {"OE leer", 4, [](PlausiMeldung& t) { t.fs->setze_zeit(e_gs_v_wl_um9, uhr(10, 1)); }, {"M28", "M29", "M08"}},
        {"OE dritte Weiterleitung", 4,
         [](PlausiMeldung& t) {
             t.fs->setze_meldetext(CQString("Text"));
             t.setze(e_gs_s_wl_an9, "x");
             t.fs->setze_zeit(e_gs_v_wl_um9, uhr(10, 10));
             // A recipient without its time is incomplete, which gives M39.
             t.setze(e_gs_s_wl_an3, "x");
         },
         {"M39"}},
        {"OE dritte Weiterleitung zu frueh", 4,
         [](PlausiMeldung& t) {
             t.fs->setze_meldetext(CQString("Text"));
             t.setze(e_gs_s_wl_an9, "x");
             t.fs->setze_zeit(e_gs_v_wl_um9, uhr(10, 10));
             t.setze(e_gs_s_wl_an3, "x");
             // 10:04 is after the report at 10:00 but before the forwardings at 10:05 and 10:10,
             // so M40 guards the order within the chain and not just against the report.
             t.fs->setze_zeit(e_gs_v_wl_um3, uhr(10, 4));
         },
         {"M40"}},
        // Customer version 25: no caller rules; statistics-relevant
        // faults skip the arrival rules; damage and documents are asked.
        {"KV25 ohne Anrufer", 25,
         [](PlausiMeldung& t) {
             // Telephone and name are both missing, which gives M02 under version 11 and nothing
             // here.
             leere(t, {e_gs_s_meld_telefon, e_gs_s_meld_name, e_gs_s_stoer_name});
             t.fs->setze_meldetext(CQString("Text"));
             t.setze(e_gs_s_wl_an9, "x");
             t.fs->setze_zeit(e_gs_v_wl_um9, uhr(10, 10));
             t.fs->gib_dokumente().setze_dokumente({QStringLiteral("foto.jpg")}, {QStringLiteral("Foto")});
         },
         {}},
        {"KV25 statistikrelevant", 25,
         [](PlausiMeldung& t) {
             // Being relevant for statistics excuses the missing arrival cleared below. The
             // e_gs_s_wl_an9 entry stays empty as well and brings no code.
             t.fs->setze_bool(e_gs_b_Statistikrelevant, true);
             t.fs->setze_meldetext(CQString("Text"));
             leere(t, {e_gs_s_wl_an2});
             t.fs->setze_zeit(e_gs_v_wl_um2, CZeitVDN());
             t.fs->gib_dokumente().setze_dokumente({QStringLiteral("foto.jpg")}, {QStringLiteral("Foto")});
         },
         {}},
        {"KV25 Schaden und Dokumente leer", 25,
         [](PlausiMeldung& t) {
             t.fs->setze_meldetext(CQString("Text"));
             t.setze(e_gs_s_wl_an9, "x");
             t.fs->setze_zeit(e_gs_v_wl_um9, uhr(10, 10));
             // Adds a damage entry with nothing filled in while the record has no document. The
             // two rows above have a document and no damage, and pass.
             t.fs->neuer_schaden(true);
         },
         {"M30", "M31", "M32"}},
    };
    for (const SFall& f : faelle) {
        // The version is set before the record is built, so building, changing and checking all
        // happen under the row's version.
        setze_kundenversion(f.kundenversion);
        sauber();
        f.aufbau(*this);
        const CQString text = pruefe();
        EXPECT_EQ(codes(text), f.erwartet) << f.name;
        // The verdict must agree with the codes: passed exactly when none is expected.
        EXPECT_EQ(fok, f.erwartet.empty()) << f.name;
        // Key 2 is the outcome of the message class. The assertion stops here if the entry is
        // missing, because at(2) would throw.
        ASSERT_EQ(fs->gib_plausi_ergebnisse().count(2), 1u) << f.name;
        EXPECT_EQ(fs->gib_plausi_ergebnisse().at(2), fok) << f.name;
        // Some rows change these two settings. TearDown runs only after the whole table, so they
        // are reset here for the next row.
        gib_sv_gas_datenuebername_vom_anrufer().setze_wert(E_NEIN);
        gib_sv_gasversorgungsgebiet().setze_wert(E_JA);
    }
}

TEST_F(PlausiMeldung, AbgeschaltetBestandenOhneMeldung)
{
    // An empty record breaks many rules, so a pass can only come from the class being switched
    // off.
    baue(2015);
    fs->setze_pstatus(0, true);
    // The second character is "1" and switches off the message class, whose outcome is stored
    // under key 2.
    setze(e_gs_s_keine_plausi, "0100");
    CQString text("vorher");
    EXPECT_TRUE(plausi_meldung(*fs, text));
    // A class that is switched off leaves the caller's text as it was, and the status stays at 0
    // too.
    EXPECT_EQ(text, CQString("vorher"));
    EXPECT_TRUE(fs->gib_plausi_ergebnisse().at(2));
    EXPECT_EQ(fs->gib_pstatus(), 0);
    // Three characters switch nothing off.
    setze(e_gs_s_keine_plausi, "111");
    EXPECT_FALSE(plausi_meldung(*fs, text));
    EXPECT_FALSE(fs->gib_plausi_ergebnisse().at(2));
}

// Checks the layout of one message: code, separator, catalogue text, ending. The text is fetched
// from the catalogue, so rewording it there does not break this test.
TEST_F(PlausiMeldung, TexteDerRegelnAusKatalogB)
{
    sauber();
    fs->setze_zeit(e_gs_v_meld_zeit, CZeitVDN());
    const CQString text = pruefe();
    // The ending is a backslash and the letter n, twice, not two line breaks.
    EXPECT_EQ(text, CQString("M01 : ") + CGasStoerungen::gib_regel(1, CQString("M01"), false, false) +
                        CQString("\\n\\n"));
}

}  // namespace

namespace {

TEST_F(PlausiMeldung, MeldeinhaltUndUrsacheAusAnlass)
{
    // The same content is judged twice: deutsch is the answer under customer version 11,
    // oesterreich under version 4.
    struct SInhalt {
        const char* inhalt;
        bool deutsch;
        bool oesterreich;
    };
    // The versions part on an empty content and on text that is no number: yes under 11, no under
    // 4. "12" is refused although it begins with an accepted digit, so the whole value counts.
    const SInhalt inhalte[] = {{"1", true, true}, {"3", true, true}, {"9", true, true}, {"4", false, false},
                               {"12", false, false}, {"", true, false}, {"Gas", true, false}};
    for (const SInhalt& f : inhalte) {
        setze(e_gs_s_meld_inhalt, f.inhalt);
        setze_kundenversion(11);
        EXPECT_EQ(fs->ist_meldeinhalt_12389(), f.deutsch) << f.inhalt;
        setze_kundenversion(4);
        EXPECT_EQ(fs->ist_meldeinhalt_12389(), f.oesterreich) << f.inhalt;
    }
    // Pairs of occasion and derived cause. An empty occasion gives an empty cause, and different
    // occasions may share one: "20" and "24" both give "1".
    const std::pair<const char*, const char*> ursachen[] = {
        {"", ""}, {"20", "1"}, {"24", "1"}, {"G1", "9"}, {"03", "3"}, {"01", "2"}, {"99", "2"}};
    for (const auto& [anlass, ursache] : ursachen) {
        setze(e_gs_s_a, anlass);
        EXPECT_EQ(fs->gib_ursache_aus_anlass(), CQString(ursache)) << anlass;
    }
}

}  // namespace
