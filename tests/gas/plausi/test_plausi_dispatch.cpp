// The dispatchers of a fault and a net: which classes run, what the class
// map holds afterwards, who is told, and the registration that the model's
// setters reach them through.
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_plausi_dienste.h"
#include "gas/plausi/gas_plausi.h"
#include "gas/plausi/gas_plausi_registrierung.h"

#include "tests/gas/plausi/gas_plausi_testumgebung.h"
#include "tests/support/logmitschnitt.h"

namespace {

using orvesta::test::CPlausiZuhoerer;
using orvesta::test::GasPlausiTest;
using orvesta::test::regelcodes;

using Karte = std::map<int, bool>;

// Keeps the classes and drops the results. The order is that of the map, so the expected lists
// below are written in ascending order.
std::vector<int> klassen(const CGasPlausiStatus& status)
{
    std::vector<int> k;
    for (const auto& [klasse, ok] : status) k.push_back(klasse);
    return k;
}

class GasPlausiVerteilung : public GasPlausiTest {
protected:
    // The setting is read when a dispatcher runs, so this has to be called before
    // pruefe_plausibilitaet().
    void aktiviere(const char* klassen) { gib_sv_gas_plausi_classes().setze_qwert(CQString(klassen)); }

    // A DVGW-reportable fault of a G 410 (A) year on a pipeline.
    void meldepflichtig(CGasStoerung& s)
    {
        s.setze_bool(e_gs_b_DVGWrelevant, true);
        s.setze_string(e_gs_s_stoerort, CQString("1"));
        s.setze_string(e_gs_s_ua, CQString("11"));
    }
};

TEST_F(GasPlausiVerteilung, AktiveKlassenBestimmenDieKarte)
{
    auto n = netz(2012, 2, 1);
    const struct {
        const char* einstellung;
        std::vector<int> erwartet;
    } faelle[] = {
        {"0", {0}},
        {"", {0}},
        {"x;;y", {0}},
        {"2;2;4", {0, 2, 4}},
        {"1;2;3;4", {0, 1, 2, 3, 4}},
    };
    // Entries that are no number are skipped and duplicates collapse: "x;;y" leaves only class 0,
    // "2;2;4" gives 0, 2, 4. Class 0 is in the map even for an empty setting. A new fault per row
    // keeps the stored map of one row from satisfying the next.
    for (const auto& fall : faelle) {
        aktiviere(fall.einstellung);
        auto s = stoerung(2012, n.get());
        CQString text;
        EXPECT_EQ(klassen(pruefe_plausibilitaet(*s, text, false)), fall.erwartet) << fall.einstellung;
        EXPECT_EQ(klassen(s->gib_plausi_ergebnisse()), fall.erwartet) << fall.einstellung;
    }
}

TEST_F(GasPlausiVerteilung, OhneNetzKlasseNullOhneRegel)
{
    aktiviere("1;2;3;4");
    auto s = stoerung(2010);
    s->setze_pstatus(0, true);
    // One character per class, counted from class 1: "1100" switches classes 1 and 2 off, which
    // enters them as passed. Without a net, classes 3 and 4 get no entry at all, although the
    // setting asks for them.
    s->setze_string(e_gs_s_keine_plausi, CQString("1100"));
    CQString text;
    const CGasPlausiStatus status = pruefe_plausibilitaet(*s, text, false);
    EXPECT_EQ(status, (Karte{{0, true}, {1, true}, {2, true}}));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(s->gib_pstatus(), 0);
}

TEST_F(GasPlausiVerteilung, AbgeschalteteKlassenBestanden)
{
    aktiviere("1;2;3;4");
    auto n = netz(2010, 2, 99999999);
    const struct {
        const char* schalter;
        Karte erwartet_teil;
    } faelle[] = {
        {"1111", {{1, true}, {2, true}, {3, true}, {4, true}}},
        {"0010", {{1, false}, {3, true}}},
    };
    for (const auto& fall : faelle) {
        auto s = stoerung(2010, n.get());
        s->setze_bool(e_gs_b_DVGWrelevant, true);
        s->setze_string(e_gs_s_keine_plausi, CQString(fall.schalter));
        CQString text;
        const CGasPlausiStatus status = pruefe_plausibilitaet(*s, text, false);
        EXPECT_TRUE(status.count(0)) << fall.schalter;
        // Only the classes named in the row are compared. at() throws for a class that is absent,
        // so a lost entry can't pass as false.
        for (const auto& [klasse, ok] : fall.erwartet_teil) EXPECT_EQ(status.at(klasse), ok) << fall.schalter << klasse;
    }
    // Three characters switch nothing off: class 1 of the scheme-less net fails.
    auto s = stoerung(2010, n.get());
    s->setze_bool(e_gs_b_DVGWrelevant, true);
    s->setze_string(e_gs_s_keine_plausi, CQString("111"));
    CQString text;
    EXPECT_FALSE(pruefe_plausibilitaet(*s, text, false).at(1));
}

TEST_F(GasPlausiVerteilung, BenachrichtigungNurMitFlag)
{
    auto n = netz(2012, 2, 1);
    auto s = stoerung(2012, n.get());
    CPlausiZuhoerer formular, baum;
    s->setze_formular_beobachter(&formular);
    s->flistitem = &baum;
    CQString text;
    // Set before the first run to show that the global flag does not keep the result map from
    // being stored on the fault.
    setze_globalen_schreibschutz(true);
    const CGasPlausiStatus status = pruefe_plausibilitaet(*s, text, false);
    EXPECT_TRUE(formular.fkarten.empty());
    EXPECT_TRUE(baum.fkarten.empty());
    EXPECT_EQ(s->gib_plausi_ergebnisse(), status); // stored despite the read-only flag
    pruefe_plausibilitaet(*s, text, true);
    // ASSERT, because front() further down needs at least one entry. One notifying run reaches
    // each of the two observers once, with the map that the silent run returned.
    ASSERT_EQ(formular.fkarten.size(), 1u);
    EXPECT_EQ(baum.fkarten.size(), 1u);
    EXPECT_EQ(formular.fkarten.front(), status);
    // Both observers are declared after the fault and destroyed before it, so the fault must let
    // go of their pointers here.
    s->setze_formular_beobachter(nullptr);
    s->flistitem = nullptr;
}

TEST_F(GasPlausiVerteilung, OesterreichNurKlassenNullUndZwei)
{
    setze_kundenversion(4);
    aktiviere("1;2;3;4");
    auto n = netz(2012, 2, 1);
    auto s = stoerung(2012, n.get());
    CQString text;
    // With customer version 4 the same setting yields different classes per object: 0 and 2 for
    // the fault, 0, 1 and 4 for the net.
    EXPECT_EQ(klassen(pruefe_plausibilitaet(*s, text, false)), (std::vector<int>{0, 2}));
    CQString netztext;
    EXPECT_EQ(pruefe_plausibilitaet(*n, netztext), (Karte{{0, true}, {1, true}, {4, true}}));
    EXPECT_TRUE(netztext.isEmpty());
}

TEST_F(GasPlausiVerteilung, DvgwOhneErfassungsschemaScheitertStill)
{
    // The capture must exist before the rules run, because the missing scheme is reported in the
    // log only; the message text for the user stays empty.
    orvesta::test::CLogMitschnitt log;
    auto n = netz(2010, 2, 99999999);
    auto s = stoerung(2010, n.get());
    s->setze_bool(e_gs_b_DVGWrelevant, true);
    CQString text;
    EXPECT_FALSE(plausi_dvgw(*s, text, true, true, false));
    EXPECT_TRUE(text.isEmpty());
    // The rule set enters its own class in the fault's map, even when called directly and not
    // through the dispatcher.
    EXPECT_EQ(s->gib_plausi_ergebnisse(), (Karte{{1, false}}));
    EXPECT_TRUE(log.zeilen.join('\n').contains("Plausibilisierung für aktuelles Erfassungsschema nicht möglich"));

    auto nicht_relevant = stoerung(2010, n.get());
    nicht_relevant->setze_bool(e_gs_b_DVGWrelevant, false);
    // On the same net a fault that is not relevant passes and leaves no entry, so the missing
    // scheme counts only for relevant faults.
    EXPECT_TRUE(plausi_dvgw(*nicht_relevant, text, true, true, false));
    EXPECT_TRUE(nicht_relevant->gib_plausi_ergebnisse().empty());
}

TEST_F(GasPlausiVerteilung, R027FehlendesMeldedatum)
{
    auto n = netz(2012, 2, 1);
    // R027 needs three things at once: the setting on, the argument r027 true and no report date.
    // The first row meets all three, and each further row breaks exactly one.
    const struct {
        bool einstellung;
        bool r027;
        bool mit_datum;
        bool erwartet;
    } faelle[] = {
        {true, true, false, true},
        {false, true, false, false},
        {true, false, false, false},
        {true, true, true, false},
    };
    for (const auto& fall : faelle) {
        gib_sv_gas_dvgw_datenmeldung_ueber_orvesta().setze_wert(fall.einstellung ? E_JA : E_NEIN);
        auto s = stoerung(2012, n.get());
        meldepflichtig(*s);
        // Without this guard the rows that expect no R027 could pass merely because the fault is
        // not relevant.
        ASSERT_TRUE(s->ist_dvgw_relevant());
        if (fall.mit_datum) s->setze_zeit(e_gs_v_mdvgw, CZeitVDN(1, 2, 2012, 0, 0, 0, 0));
        CQString text;
        const bool bestanden = plausi_dvgw(*s, text, true, fall.r027, false);
        EXPECT_EQ(regelcodes(text).contains("R027"), fall.erwartet);
        if (fall.erwartet) {
            EXPECT_FALSE(bestanden);
            // R027 comes last in the text. The escaped backslashes mean that the message ends in
            // the characters \n twice, not in real line feeds.
            EXPECT_TRUE(QString(text).endsWith("R027 : Die Störung ist an den DVGW zu melden, ein Meldedatum fehlt.\\n\\n"));
        }
    }
}

TEST_F(GasPlausiVerteilung, KlasseDreiImmerBestanden)
{
    auto s = stoerung(2012);
    CQString text;
    EXPECT_TRUE(plausi_evu(*s, text));
    // Class 3 passes without leaving an entry. Only when the third switch is set, as in "0010",
    // does plausi_evu() store {3, true}.
    EXPECT_TRUE(s->gib_plausi_ergebnisse().empty());
    s->setze_string(e_gs_s_keine_plausi, CQString("0010"));
    EXPECT_TRUE(plausi_evu(*s, text));
    EXPECT_EQ(s->gib_plausi_ergebnisse(), (Karte{{3, true}}));
}

TEST_F(GasPlausiVerteilung, NetzKarteErsetztDieDesDvgwRegelsatzes)
{
    aktiviere("1;4");
    auto n = netz(2010, 2, 1); // DVGW6 fails, BNA9/17/18 fail, Stat01 fails
    setze_globalen_schreibschutz(true);
    CQString text;
    const CGasPlausiStatus status = pruefe_plausibilitaet(*n, text);
    EXPECT_EQ(status, (Karte{{0, false}, {1, false}, {4, false}}));
    // The stored map has to hold all three classes in the end, not just the entry of one rule set.
    EXPECT_EQ(n->gib_plausi_ergebnisse(), status);
    // The codes follow the class order 0, 1, 4: first the three BNA codes, then DVGW6, then
    // Stat01.
    EXPECT_EQ(regelcodes(text), (QStringList{"BNA9", "BNA17", "BNA18", "DVGW6", "Stat01"}));
    EXPECT_EQ(n->gib_pstatus(), 2);
}

// ---- registration

TEST_F(GasPlausiVerteilung, RegistrierungFuelltDieDienste)
{
    registriere_gas_plausi();
    EXPECT_TRUE(ist_gas_plausibilisierung_verfuegbar());
    EXPECT_TRUE(ist_gas_plausi_dvgw_verfuegbar());
    EXPECT_TRUE(ist_gas_dvgw_netzpruefung_verfuegbar());
    EXPECT_TRUE(ist_odor_plausi_verfuegbar());

    const SGasPlausiDienste& dienste = gib_gas_plausi_dienste();
    auto n = netz(2010, 2, 1);
    auto s = stoerung(2010, n.get());
    s->setze_schreibschutz(false); // the class-0 rules take the read-only flag from the fault
    CGasPlausiErgebnisse ergebnisse;
    QString text;
    dienste.plausibilisiere(*s, ergebnisse, text, false);
    EXPECT_EQ(ergebnisse.size(), 1u);
    EXPECT_EQ(ergebnisse.count(0), 1u);
    // The service takes the results as integers; 1 is stored as true and 0 as false.
    dienste.setze_plausi_ergebnisse(*s, {{0, 1}, {4, 0}}, false);
    EXPECT_EQ(s->gib_plausi_ergebnisse(), (Karte{{0, true}, {4, false}}));
    QString netztext;
    // The call returns true although DVGW6 is in the text, so the return value does not say that
    // no rule failed.
    EXPECT_TRUE(dienste.pruefe_dvgw_regeln(*n, netztext));
    EXPECT_EQ(regelcodes(netztext), QStringList{"DVGW6"});

    // The registration is global and outlives the test; empty services and a null odour check put
    // it back for the tests that follow.
    registriere_gas_plausi_dienste(SGasPlausiDienste());
    registriere_odor_plausi(nullptr);
}

} // namespace
