// The rules shared by the gas fault lists by fault location: which faults
// each list takes, which columns it offers, the period cells, the computed
// cells and the delete checks.
#include "gas/evaluations/cgasauswertstoelistekunde_schema.h"
#include "gas/evaluations/cgasauswertloeschlauf.h"

#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/widgets/czeitvdn.h"

#include "tests/gas/model/gas_testzugriff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using orvesta::test::CGasTestZugriff;
using namespace gas_ortsliste;

// Checks the rules behind the lists as free functions, mostly on one fault made anew for each
// test. SGasOrtslisteUmgebung carries country, customer version and available checks and decides
// which columns and catalogues exist; SGasOrtslisteFilter carries the user's choices and decides
// which faults stay. The single steps, from location and preliminary check through filter to cell,
// are tested alone, and waehle_aus is then compared with a table worked out by hand. Nets are
// locals of the tests while the fault belongs to the fixture, so a test must detach its net before
// it ends.
class OrtslisteSchema : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs = std::make_unique<CGasStoerung>(CGasSchluessel(2, CQString("E1"), CQString("00001"), 2022));
    }
    void ort(const char* text) { fs->setze_string(e_gs_s_stoerort, CQString(text)); }

    CGasTestZugriff fzugriff;
    std::unique_ptr<CGasStoerung> fs;
};

// Reduces the pairs of column id and default flag to the ids and keeps their order. With
// nur_vorgabe set, just the columns chosen by default remain.
std::vector<int> ids(const std::vector<std::pair<int, bool>>& spalten, bool nur_vorgabe = false)
{
    std::vector<int> r;
    for (const auto& s : spalten)
        if (!nur_vorgabe || s.second) r.push_back(s.first);
    return r;
}

bool hat(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

TEST_F(OrtslisteSchema, EachListTakesItsLocationKinds)
{
    struct Fall {
        const char* ort;
        bool kunde, leitung, anlage;
    };
    // The location is matched as text, not as a number: "4" is a customer location, while "04" and
    // " 4" count as installations. "08" belongs to two lists at once, and "98", "99", an empty
    // text, "x" and "123" to none.
    const Fall faelle[] = {
        {"4", true, false, false},   {"5", true, false, false},   {"04", false, false, true},
        {"45", false, false, true},  {" 4", false, false, true},  {"1", false, true, false},
        {"2", false, true, false},   {"3", false, true, false},   {"8", false, true, false},
        {"9", false, true, false},   {"08", false, true, true},   {"10", false, false, true},
        {"12", false, false, true},  {"98", false, false, false}, {"99", false, false, false},
        {"", false, false, false},   {"x", false, false, false},  {"123", false, false, false},
    };
    for (const Fall& f : faelle) {
        // The same fault is reused, and each round overwrites its location.
        ort(f.ort);
        EXPECT_EQ(liegt_am_ort(EGasOrtsliste::kunde, *fs), f.kunde) << "'" << f.ort << "'";
        EXPECT_EQ(liegt_am_ort(EGasOrtsliste::leitung_hausanschluss, *fs), f.leitung) << "'" << f.ort << "'";
        EXPECT_EQ(liegt_am_ort(EGasOrtsliste::anlage, *fs), f.anlage) << "'" << f.ort << "'";
    }
}

TEST_F(OrtslisteSchema, DefaultColumnsAndCustomerVersions)
{
    SGasOrtslisteUmgebung u;
    u.kundenversion = 11;
    // The second argument restricts the result to the columns that are ticked by default.
    EXPECT_EQ(ids(gib_auswahlspalten(EGasOrtsliste::kunde, u), true), (std::vector<int>{175, 873}));
    u.kundenversion = 27;
    const auto kastuv = ids(gib_auswahlspalten(EGasOrtsliste::leitung_hausanschluss, u));
    // Compared with the customer list above, column 205 is ticked as well.
    EXPECT_EQ(ids(gib_auswahlspalten(EGasOrtsliste::leitung_hausanschluss, u), true),
              (std::vector<int>{175, 205, 873}));
    // Columns 183, 184 and 118 are not merely unticked under version 27, they are missing from the
    // offer.
    EXPECT_FALSE(hat(kastuv, 183));
    EXPECT_FALSE(hat(kastuv, 184));
    EXPECT_FALSE(hat(kastuv, 118));
    u.kundenversion = 1;
    const auto pelmora = ids(gib_auswahlspalten(EGasOrtsliste::kunde, u));
    // Version 1 offers 118 and 183, which version 27 leaves out of the pipeline list. Just the
    // presence of these ids is checked, not their place or default.
    for (int id : {118, 138, 139, 178, 191, 192, 193, 205, 910, 911, 912, 183}) EXPECT_TRUE(hat(pelmora, id)) << id;
}

TEST_F(OrtslisteSchema, OwnBlocksFollowTheDetectionColumns)
{
    SGasOrtslisteUmgebung u;
    const auto kunde = ids(gib_auswahlspalten(EGasOrtsliste::kunde, u));
    const auto ltg = ids(gib_auswahlspalten(EGasOrtsliste::leitung_hausanschluss, u));
    const auto anlage = ids(gib_auswahlspalten(EGasOrtsliste::anlage, u));
    // Returns the n ids that follow column 184. The column must be offered and have at least n
    // successors, or the iterators run past the end. That holds for the default environment used
    // here, but not for version 27.
    auto nach_184 = [](const std::vector<int>& v, size_t n) {
        const auto it = std::find(v.begin(), v.end(), 184);
        return std::vector<int>(it + 1, it + 1 + static_cast<long>(n));
    };
    // Column 873 closes each of the three blocks, so a column added to a list's own block shows up
    // as a shifted or missing 873.
    EXPECT_EQ(nach_184(kunde, 6), (std::vector<int>{945, 1093, 946, 947, 130, 873}));
    EXPECT_EQ(nach_184(ltg, 15),
              (std::vector<int>{1027, 1029, 1031, 1033, 208, 214, 210, 212, 130, 1035, 275, 1036, 1037, 1038, 873}));
    // 4 leading columns, then 224 to 272 (49 columns), then 873.
    const auto a = nach_184(anlage, 54);
    EXPECT_EQ(std::vector<int>(a.begin(), a.begin() + 5), (std::vector<int>{1035, 275, 222, 277, 224}));
    // 224 stands at index 4, so 272 = 224 + 48 stands at index 4 + 48 = 52, and 873 follows as the
    // 54th id.
    EXPECT_EQ(a[52], 272);
    EXPECT_EQ(a[53], 873);
    // The columns 945 and 1093 belong to the customer block and must not leak into the
    // installation list.
    EXPECT_FALSE(hat(anlage, 945));
    EXPECT_FALSE(hat(anlage, 1093));
}

TEST_F(OrtslisteSchema, AustrianMessageBlockWithoutMessages)
{
    SGasOrtslisteUmgebung u;
    u.oesterreich = true;
    // With messages switched off, the Austrian setting keeps a reduced block: 175, 164 and 118
    // stay, the ids in the loop below go.
    u.meldungen = false;
    const auto v = ids(gib_auswahlspalten(EGasOrtsliste::kunde, u));
    EXPECT_TRUE(hat(v, 175));
    EXPECT_TRUE(hat(v, 164));
    EXPECT_TRUE(hat(v, 118));
    for (int id : {188, 278, 891, 159, 179, 174, 882, 890, 880, 881}) EXPECT_FALSE(hat(v, id)) << id;
    // Without messages and not Austrian there is no message block at all.
    u.oesterreich = false;
    const auto d = ids(gib_auswahlspalten(EGasOrtsliste::kunde, u));
    EXPECT_FALSE(hat(d, 175));
    EXPECT_FALSE(hat(d, 133));
}

TEST_F(OrtslisteSchema, StatusColumnsOnlyForKindsWithACheck)
{
    SGasOrtslisteUmgebung u;
    // Unsorted input with the kind 1 given twice. The result is sorted and free of duplicates, and
    // 5, 7 and 99999999 are dropped.
    u.plausi_klassen = {0, 1, 5, 7, 99999999, 4, 1};
    EXPECT_EQ(gib_statuspruefungen(u), (std::vector<int>{0, 1, 4}));
    const auto v = gib_auswahlspalten(EGasOrtsliste::kunde, u);
    // Column 5001 + k.
    EXPECT_EQ(v.back().first, 5005);
    // 5006 and 5008 would be the columns of the dropped kinds 5 and 7.
    EXPECT_FALSE(hat(ids(v), 5006));
    EXPECT_FALSE(hat(ids(v), 5008));
    u.oesterreich = true;
    // From the same input, the Austrian setting leaves kind 1 alone.
    EXPECT_EQ(gib_statuspruefungen(u), (std::vector<int>{1}));
    u.oesterreich = false;
    // The predicate narrows the list further: it refuses 1, and of 0, 1 and 4 there remain 0 and
    // 4. The country is set back first, since otherwise 1 would be the sole candidate.
    u.ist_plausi_klasse = [](int k) { return k != 1; };
    EXPECT_EQ(gib_statuspruefungen(u), (std::vector<int>{0, 4}));
}

TEST_F(OrtslisteSchema, PeriodCells)
{
    // The month number is padded to two digits in front of the name, so sorting the cells as text
    // gives calendar order.
    EXPECT_EQ(gib_periodenzelle(12, 3).toString(), QString::fromUtf8("03_März"));
    EXPECT_EQ(gib_periodenzelle(12, 11).toString(), QStringLiteral("11_November"));
    // Grouping 11 passes the period through as a plain number, without padding or a name.
    EXPECT_EQ(gib_periodenzelle(11, 42).toInt(), 42);
    // An invalid begin time gives period -1: an empty cell, never "-1_?".
    for (int d : {11, 12, 13, 14}) EXPECT_EQ(gib_periodenzelle(d, -1).toString(), QString()) << d;
}

TEST_F(OrtslisteSchema, CodeCataloguesByList)
{
    SGasOrtslisteUmgebung u;
    // The same column id can have a catalogue in one list and none in another: 273 is coded for
    // customers but not for installations, and 215 the other way round. An empty name means that
    // there is no catalogue.
    EXPECT_EQ(QString(gib_codekatalog(EGasOrtsliste::kunde, 273, *fs, u)), QStringLiteral("Gebaeudeart"));
    EXPECT_TRUE(gib_codekatalog(EGasOrtsliste::anlage, 273, *fs, u).isEmpty());
    EXPECT_EQ(QString(gib_codekatalog(EGasOrtsliste::anlage, 215, *fs, u)), QStringLiteral("Ereignisursache"));
    EXPECT_TRUE(gib_codekatalog(EGasOrtsliste::kunde, 215, *fs, u).isEmpty());
    EXPECT_EQ(QString(gib_codekatalog(EGasOrtsliste::leitung_hausanschluss, 207, *fs, u)), QStringLiteral("MOP"));
    EXPECT_TRUE(gib_codekatalog(EGasOrtsliste::anlage, 207, *fs, u).isEmpty());
    // From 2011 the customer variant follows the location, before it e_gs_s_uo.
    ort("4");
    // The fault is from 2022, so location 4 selects the variant ending in K. With location 12 the
    // same column 126 gives the variant ending in E.
    EXPECT_EQ(QString(gib_codekatalog(EGasOrtsliste::kunde, 126, *fs, u)), QStringLiteral("Unfallursache_K"));
    EXPECT_EQ(QString(gib_codekatalog(EGasOrtsliste::kunde, 127, *fs, u)), QStringLiteral("Anlagenteile"));
    ort("12");
    EXPECT_EQ(QString(gib_codekatalog(EGasOrtsliste::anlage, 126, *fs, u)), QStringLiteral("Unfallursache_E"));
    // A fault of 2010 without a location. The E in e_gs_s_uo decides alone, and column 127 gives
    // Anlagenart_E where the customer location above gave Anlagenteile.
    CGasStoerung alt(CGasSchluessel(2, CQString("E1"), CQString("00001"), 2010));
    alt.setze_string(e_gs_s_uo, CQString("E"));
    EXPECT_EQ(QString(gib_codekatalog(EGasOrtsliste::kunde, 127, alt, u)), QStringLiteral("Anlagenart_E"));
    u.oesterreich = true;
    EXPECT_EQ(QString(gib_codekatalog(EGasOrtsliste::kunde, 124, *fs, u)), QStringLiteral("Unfallart_OE"));
    // Switched back so that the next result depends on the customer version and not on the
    // country.
    u.oesterreich = false;
    u.kundenversion = 24;
    EXPECT_EQ(QString(gib_codekatalog(EGasOrtsliste::kunde, 111, *fs, u)), QStringLiteral("Stoerungsanlass_HUVANTO"));
}

TEST_F(OrtslisteSchema, CriticalTimeColumn)
{
    SGasOrtslisteUmgebung u;
    const CZeitVDN acht(CZeitVDN(3, 5, 2022, 8, 0, 0, 0));
    // A missing received time: 99999998.
    EXPECT_EQ(gib_zelle(EGasOrtsliste::kunde, 891, *fs, u).toInt(), 99999998);
    // No data flag: 99999999 whatever the times.
    fs->setze_bool(e_gs_b_wl_keineDaten, true);
    EXPECT_EQ(gib_zelle(EGasOrtsliste::kunde, 891, *fs, u).toInt(), 99999999);
}

TEST_F(OrtslisteSchema, InterruptionCells)
{
    SGasOrtslisteUmgebung u;
    // Without supply stages the count in column 873 is a real 0, whereas column 876 stays empty.
    EXPECT_EQ(gib_zelle(EGasOrtsliste::kunde, 873, *fs, u).toInt(), 0);
    EXPECT_EQ(gib_zelle(EGasOrtsliste::kunde, 876, *fs, u).toString(), QString());
    // The stage is created through the fault, and the test does not free the returned pointer.
    CGasVersorgungsstufen* st = fs->neue_versorgungsstufe(true);
    st->setze_zeit(e_gv_v_tva, CZeitVDN(3, 5, 2022, 8, 0, 0, 0));
    st->setze_zeit(e_gv_v_tve, CZeitVDN(3, 5, 2022, 9, 30, 0, 0));
    st->setze_bool(e_gv_b_relevant, true);
    EXPECT_EQ(gib_zelle(EGasOrtsliste::kunde, 873, *fs, u).toInt(), 1);
    // 08:00 to 09:30: 1.5 hours.
    EXPECT_DOUBLE_EQ(gib_zelle(EGasOrtsliste::kunde, 877, *fs, u).toDouble(), 1.5);
    // The network number shows through the grouping column only.
    EXPECT_EQ(gib_zelle(EGasOrtsliste::kunde, 30, *fs, u).toString(), QString());
    // Status columns of kinds without a check stay empty.
    EXPECT_EQ(gib_zelle(EGasOrtsliste::kunde, 5007, *fs, u).toString(), QString());
}

TEST_F(OrtslisteSchema, FilterEntriesByTheirOptionTexts)
{
    // The entries are recognised by their display text. Fetching it by id keeps the test
    // independent of the wording.
    auto text = [](int id) { return CGasmisc::gib_settingtext(id); };
    SGasOrtslisteFilter f;
    // The arguments after the filter are the entry id, whether it is ticked, its kind, the chosen
    // text and a flag value. Option text 23 selects mit_meldungen and 21 stochastisch_mit_vu.
    lies_filtereintrag(f, 20, true, 4, text(23), false);
    EXPECT_EQ(f.unterbrechung, SGasOrtslisteFilter::mit_meldungen);
    lies_filtereintrag(f, 20, true, 4, text(21), false);
    EXPECT_EQ(f.unterbrechung, SGasOrtslisteFilter::stochastisch_mit_vu);
    // Unticked, or another kind of entry: not read.
    lies_filtereintrag(f, 20, false, 4, text(20), false);
    lies_filtereintrag(f, 20, true, 3, text(20), false);
    // A skipped entry does not reset anything: the choice from option 21 is still there after both
    // calls.
    EXPECT_EQ(f.unterbrechung, SGasOrtslisteFilter::stochastisch_mit_vu);
    // Entry 89 writes bna and entry 91 writes dvgw. Each gets a different answer, so a mix-up of
    // the two fields would show.
    lies_filtereintrag(f, 89, true, 4, text(90), false);
    lies_filtereintrag(f, 91, true, 4, text(91), false);
    EXPECT_EQ(f.bna, SGasOrtslisteFilter::nein);
    EXPECT_EQ(f.dvgw, SGasOrtslisteFilter::ja);
    lies_filtereintrag(f, 83, true, 4, text(88), false);
    EXPECT_EQ(f.meldung, SGasOrtslisteFilter::kritisch_ueber_30);
    // An unknown text leaves the choice as it was.
    SGasOrtslisteFilter g;
    lies_filtereintrag(g, 83, true, 4, CQString("irgendwas"), false);
    EXPECT_EQ(g.meldung, SGasOrtslisteFilter::alle);
    // Force majeure: the value counts even when unticked.
    lies_filtereintrag(g, 51, false, 3, CQString(), true);
    EXPECT_TRUE(g.ohne_hoehere_gewalt);
}

TEST_F(OrtslisteSchema, SelectionOfFaults)
{
    SGasOrtslisteFilter f;
    ort("4");
    // A message without network only with "mit Meldungen".
    EXPECT_FALSE(pruefe_vorab(EGasOrtsliste::kunde, *fs, f));
    f.unterbrechung = SGasOrtslisteFilter::mit_meldungen;
    EXPECT_TRUE(pruefe_vorab(EGasOrtsliste::kunde, *fs, f));
    // Allowing messages does not override the location: 4 is no installation.
    EXPECT_FALSE(pruefe_vorab(EGasOrtsliste::anlage, *fs, f));
    CGasNetz netz;
    fs->setze_netz(&netz);
    // With a net attached the fault no longer counts as a message, so it passes the preliminary
    // check without the message option.
    f.unterbrechung = SGasOrtslisteFilter::keine;
    EXPECT_TRUE(pruefe_vorab(EGasOrtsliste::kunde, *fs, f));
    // Report year 2010 is before the DVGW G 410 rules.
    CGasStoerung alt(CGasSchluessel(2, CQString("E1"), CQString("00001"), 2010));
    alt.setze_netz(&netz);
    // Net and location are the same as for the accepted fault, so the year 2010 is the sole reason
    // for the refusal.
    alt.setze_string(e_gs_s_stoerort, CQString("4"));
    EXPECT_FALSE(pruefe_vorab(EGasOrtsliste::kunde, alt, f));
    alt.setze_netz(nullptr);

    fs->setze_bool(e_gs_b_BNArelevant, true);
    // Cause G1 makes the fault a planned one, which the interruption choices further down depend
    // on.
    fs->setze_string(e_gs_s_a, CQString("G1"));
    EXPECT_TRUE(pruefe_filter(*fs, f));
    f.bna = SGasOrtslisteFilter::nein;
    EXPECT_FALSE(pruefe_filter(*fs, f));
    f.bna = SGasOrtslisteFilter::ja;
    EXPECT_TRUE(pruefe_filter(*fs, f));
    f.dvgw = SGasOrtslisteFilter::ja;
    // The fault was marked for BNetzA alone, so asking for DVGW relevance refuses it although bna
    // still matches.
    EXPECT_FALSE(pruefe_filter(*fs, f));
    // Set back to egal, since the DVGW choice would otherwise go on refusing the fault and hide
    // the effect of the next setting.
    f.dvgw = SGasOrtslisteFilter::egal;
    f.unterbrechung = SGasOrtslisteFilter::stochastisch;
    EXPECT_FALSE(pruefe_filter(*fs, f));
    f.unterbrechung = SGasOrtslisteFilter::geplant;
    EXPECT_TRUE(pruefe_filter(*fs, f));
    // Marks the fault as force majeure. The mark alone changes nothing; it refuses the fault once
    // ohne_hoehere_gewalt is set.
    fs->setze_string(e_gs_s_hg, CQString("1"));
    EXPECT_TRUE(pruefe_filter(*fs, f));
    f.ohne_hoehere_gewalt = true;
    EXPECT_FALSE(pruefe_filter(*fs, f));
    // Needed because netz is destroyed at the end of this test while fs lives on in the fixture
    // with a pointer to it.
    fs->setze_netz(nullptr);
}

// "nur stoch. VU": an unplanned fault with a supply interruption, i.e. its
// net in capture scheme A or supply stages of its own.
TEST_F(OrtslisteSchema, StochasticWithInterruption)
{
    // The columns are the cause, the capture scheme, whether a stage is added, and the expected
    // result. Scheme 0 suffices without a stage, and scheme 1 needs one. The last case would pass
    // on both counts and is refused because it is planned.
    const struct {
        const char* anlass;
        int schema;
        bool stufe;
        bool gelistet;
    } faelle[] = {
        {"2", 0, false, true},   // scheme A
        {"2", 1, false, false},  // scheme B, no stage
        {"2", 1, true, true},    // scheme B with a stage
        {"G1", 0, true, false},  // planned
    };
    SGasOrtslisteFilter f;
    f.unterbrechung = SGasOrtslisteFilter::stochastisch_mit_vu;
    for (const auto& fall : faelle) {
        // Net and fault are made anew in each round, so neither the scheme nor a stage carries
        // over to the next case.
        CGasNetz netz;
        netz.setze_erfassungsmodus(fall.schema);
        CGasStoerung s(CGasSchluessel(2, CQString("E1"), CQString("00001"), 2022));
        s.setze_netz(&netz);
        s.setze_string(e_gs_s_a, CQString(fall.anlass));
        if (fall.stufe) s.neue_versorgungsstufe(true);
        // The message prints the input of the case, since the failing line is the same for all
        // four.
        EXPECT_EQ(pruefe_filter(s, f), fall.gelistet) << fall.anlass << " " << fall.schema << " " << fall.stufe;
        s.setze_netz(nullptr);
    }
}

// Five faults for the pipeline list: A (location 1, net "Nord", MOP 4.5,
// BNetzA relevant), B (location 4: a customer installation), C (location 08
// without net: a message), D (location 9, year 2010), E (location 2, net
// "Nord", no MOP, not BNetzA relevant). By hand: A and E are listed; with
// "BNA relevant Ja" only A; with "mit Meldungen" C joins.
TEST_F(OrtslisteSchema, GoldenTableOfThePipelineList)
{
    CGasNetz netz;
    netz.setze_netzname(CQString("Nord"));
    netz.setze_erfassungsmodus(0);
    // A false mit_netz leaves the fault without a net although its key still names N1, which makes
    // it a message.
    auto neu = [&](const char* o, int jahr, bool mit_netz) {
        auto s = std::make_unique<CGasStoerung>(CGasSchluessel(2, CQString("E1"), CQString("N1"), jahr));
        s->setze_string(e_gs_s_stoerort, CQString(o));
        if (mit_netz) s->setze_netz(&netz);
        return s;
    };
    auto a = neu("1", 2022, true), b = neu("4", 2022, true), c = neu("08", 2022, false), d = neu("9", 2010, true),
         e = neu("2", 2022, true);
    a->setze_double(e_gs_d_mop, 4.5);
    a->setze_bool(e_gs_b_BNArelevant, true);
    // A and E get ids of their own to identify their rows. C gets none and appears as -1 in the id
    // column.
    a->setze_id(7);
    e->setze_id(9);
    const std::vector<CGasStoerung*> alle{a.get(), b.get(), c.get(), d.get(), e.get()};
    // Traced for A: net name Nord, scheme A, id 7, BNetzA ja, MOP 4.5, an empty diameter, 0
    // interruptions. E has no MOP and shows 99999999 in that cell.
    const std::vector<int> spalten{31, 51, 11, 189, 208, 1029, 873};
    SGasOrtslisteUmgebung u;
    // Joins the cells with | and the rows with line breaks, so one string comparison covers
    // content, number and order of the rows.
    auto tabelle = [&](const SGasOrtslisteFilter& f) {
        QStringList zeilen;
        // The first of the two empty arguments is the key selection. Left empty, it refuses no
        // fault.
        for (const SGasOrtslisteZeile& z : waehle_aus(EGasOrtsliste::leitung_hausanschluss, alle, f, u, spalten, {}, {})) {
            QStringList zellen;
            for (const QVariant& v : z.zellen) zellen << v.toString();
            zeilen << zellen.join('|');
        }
        return zeilen.join('\n');
    };
    SGasOrtslisteFilter f;
    // 1029 is empty: no catalogue "Nominaldurchmesser" loaded.
    EXPECT_EQ(tabelle(f), QStringLiteral("Nord|A|7|ja|4.5||0\n"
                                         "Nord|A|9|nein|99999999||0"));
    // E is not marked as relevant and drops out.
    f.bna = SGasOrtslisteFilter::ja;
    EXPECT_EQ(tabelle(f), QStringLiteral("Nord|A|7|ja|4.5||0"));
    // bna has to go back to egal, since C is not relevant either and would be refused although
    // messages are allowed.
    f.bna = SGasOrtslisteFilter::egal;
    f.unterbrechung = SGasOrtslisteFilter::mit_meldungen;
    // C appears between A and E, its place in the input, so the rows are not sorted here. Without
    // a net, its first two cells are empty.
    EXPECT_EQ(tabelle(f), QStringLiteral("Nord|A|7|ja|4.5||0\n"
                                         "||-1|nein|99999999||0\n"
                                         "Nord|A|9|nein|99999999||0"));
    // A key selection that refuses E leaves A alone.
    const auto nur_a = waehle_aus(EGasOrtsliste::leitung_hausanschluss, alle, SGasOrtslisteFilter(), u, spalten,
                                  [&](CGasStoerung& s) { return &s == a.get(); }, {});
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(nur_a.size(), 1u);
    EXPECT_EQ(nur_a[0].stoerung, a.get());
    for (CGasStoerung* s : alle) s->setze_netz(nullptr);
}

TEST_F(OrtslisteSchema, DeleteChecksRightsThenLock)
{
    // The second argument names the holder of the edit lock, and an empty text means that nobody
    // holds it. A fresh fault has the write right and no lock of its own.
    EXPECT_EQ(pruefe_gas_loeschen(*fs, CQString()), EGasLoeschpruefung::erlaubt);
    EXPECT_EQ(pruefe_gas_loeschen(*fs, CQString("meier")), EGasLoeschpruefung::in_bearbeitung);
    fs->setze_bool(e_gs_b_lock, true);
    // The lock flag in the fault is enough by itself, even without a named holder.
    EXPECT_EQ(pruefe_gas_loeschen(*fs, CQString()), EGasLoeschpruefung::in_bearbeitung);
    // The lock flag stays set, so from here on both reasons apply. The missing right is reported
    // in each case, which fixes the order of the two checks.
    fs->setze_schreibrecht(false);
    EXPECT_EQ(pruefe_gas_loeschen(*fs, CQString("meier")), EGasLoeschpruefung::keine_rechte);
    EXPECT_EQ(pruefe_gas_loeschen(*fs, CQString()), EGasLoeschpruefung::keine_rechte);
}

}  // namespace
