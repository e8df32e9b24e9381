// The damage-count evaluation: code columns from the catalogue, sums of
// damaged items per row key, construction years, force majeure, cause
// groups, unset counts, cancelling, empty results and the same rows on the
// server.
#include "tests/support/logmitschnitt.h"
#include "tests/zevav/evaluations/auswertung_testdaten.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertschaeden.h"
#include "foundation/widgets/zeittexte.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/schadencodes.h"

#include <memory>
#include <vector>

namespace {

using orvesta::test::zeilen_als_text;

// The catalogue "VDN-Schaden" with the given keys while a test runs.
class CSchadenKatalog {
public:
    // Swaps the entries of the catalogue for the given ones and keeps the former ones in falt for
    // the destructor. It has to exist before a CAuswertSchaeden is constructed, because the
    // evaluation has its code columns right after construction.
    explicit CSchadenKatalog(const std::vector<std::pair<const char*, const char*>>& eintraege)
    {
        fkatalog = finde_infobasis(CQString("VDN-Schaden"));
        // Reached when no catalogue of this name exists yet. The destructor does not delete it and
        // just puts its entries back.
        if (!fkatalog) fkatalog = new CInfoBasis(CQString("VDN-Schaden"));
        falt = fkatalog->gib_eintraege();
        CInfoEintraege liste;
        for (const auto& [code, text] : eintraege) {
            CInfoEintrag e;
            e.fcode = CQString(code);
            e.fkurztext = CQString(QString::fromUtf8(text));
            liste.push_back(e);
        }
        fkatalog->setze_eintraege(liste);
    }
    ~CSchadenKatalog() { fkatalog->setze_eintraege(falt); }

private:
    CInfoBasis* fkatalog = nullptr;
    CInfoEintraege falt;
};

// Counts damaged items over faults whose damages are written by hand. The catalogue member
// supplies the code columns for the lifetime of a test, lade_schaeden() fills and links the faults
// of 2016, waehle() sets the common selection and variation() switches row keys. Most expected
// rows in the tests below follow from the numbers in lade_schaeden().
class Schaeden : public auswertung_test::AuswertungTestdaten {
protected:
    // Four entries but two columns: "001" and "120" become columns, while "000" and "#1" do not.
    Schaeden() : fkatalog({{"001", "Mast"}, {"120", "Kabel"}, {"000", "keiner"}, {"#1", "Gruppe"}}) {}

    // Slot k of the fault's location ort: code, count, year.
    static void schaden(CStoerung& st, size_t ort, int slot, const char* code, uint32_t anzahl, uint32_t jahr)
    {
        // ort counts the fault's locations from 0, whereas the slots used in these tests start at
        // 1.
        CVDNFehlerort* fe = st.gib_fehlerorte().at(ort);
        fe->setze_schadenart(slot, gib_schaeden_zu_code(code));
        fe->setze_anzschaden(slot, anzahl);
        fe->setze_baujahrschaden(slot, jahr);
    }
    static void waehle(CAuswertungen& a, uint32_t jahr = 2016)
    {
        a.setze_jahr(jahr);
        a.setze_auswerteevu(CQString("Alle"));
        a.setze_auswertespg(20);
        // Both code columns shown; FNN relevance off.
        for (int i = 0; i < a.erg_all; ++i) a.ergall[i].second = true;
        // Must follow the loop above: the code columns start switched off, and the active columns
        // are built from these flags.
        a.baue_aktive_varianten();
        // The filter is looked up by its id, so the selection does not depend on its position in
        // the list.
        for (int i = 0; i < a.num_of_settings; ++i)
            if (a.gib_filterkennung(i) == 114) a.setze_filter_gewaehlt(i, false);
    }
    static void variation(CAuswertungen& a, unsigned int id, bool an = true)
    {
        // An id the evaluation does not have changes nothing and raises no failure.
        for (int i = 0; i < a.num_of_variation; ++i)
            if (a.gib_variationskennung(i) == id) a.setze_variation_gewaehlt(i, an);
    }
    // Three faults of 2016 (0100, 0200, 0300) with damages; 0100's second
    // location holds an unset count of code 001. Faults are linked to their
    // networks as the loader links them.
    void lade_schaeden()
    {
        lade_alles();
        // Faults reach their network through this link; the server test reads the network's id
        // through it.
        for (CStoerung* st : fstoerungen) st->setze_gg(gib_netz_zu_schluessel(st->gib_schluessel()));
        int32_t id = 100;
        // Distinct ids let a session be refused a single network.
        for (auto& n : fnetze) n->setze_iddatenbank(id++);
        for (CStoerung* st : fstoerungen) {
            if (st->gib_schluessel().jahr != 2016) continue;
            const QString evu = st->gib_schluessel().evunummer;
            if (evu == QLatin1String("0100")) {
                schaden(*st, 0, 1, "001", 2, 1985);
                schaden(*st, 0, 2, "001", 3, 1990);
                // Year 0 means no construction year. The item counts in the plain sums and drops
                // out once the rows are split by year.
                schaden(*st, 1, 1, "120", 1, 0);
                // 99999999 marks the unset count. Taken as a number it would turn the sum of 5 for
                // code 001 into 100000004.
                schaden(*st, 1, 2, "001", 99999999, 1985);
            } else if (evu == QLatin1String("0200")) {
                schaden(*st, 0, 1, "001", 4, 1985);
            } else {
                // What remains after 0100 and 0200 is 0300; its damage sits at the second
                // location, so the sums have to visit more than the first.
                schaden(*st, 1, 1, "120", 5, 0);
            }
        }
    }
    // Answers null when no fault matches; the faults stay owned by the fixture's data.
    CStoerung* stoerung_von(const char* evu, uint32_t jahr = 2016)
    {
        for (CStoerung* st : fstoerungen)
            if (st->gib_schluessel().jahr == jahr && st->gib_schluessel().evunummer == QLatin1String(evu)) return st;
        return nullptr;
    }

    CSchadenKatalog fkatalog;
};

TEST_F(Schaeden, CodespaltenAusDemKatalog)
{
    CAuswertSchaeden a;
    ASSERT_EQ(a.erg_all, 2);
    // The column id is 500 plus the code: 001 gives 501 and 120 gives 620. gib_codetext goes the
    // other way and turns 620 back into "120".
    EXPECT_EQ(a.ergall[0], CBasisAuswertungen::Ergebnis(501, false));
    EXPECT_EQ(a.ergall[1], CBasisAuswertungen::Ergebnis(620, false));
    EXPECT_EQ(a.erg_col, 0);
    EXPECT_EQ(a.gib_ergebnisueberschrift(0), QString("Mast"));
    EXPECT_EQ(a.gib_ergebnisueberschrift(1), QString("Kabel"));
    EXPECT_EQ(a.gib_ergebnisueberschrift(2), QString("???"));
    EXPECT_EQ(CAuswertSchaeden::gib_codetext(620), std::string("120"));
    waehle(a);
    EXPECT_EQ(a.gib_aktives_format(0), 0);
    EXPECT_EQ(a.gib_aktives_format(2), 0);
    EXPECT_EQ(a.gib_aktive_ueberschrift(-1), QString("???"));
    ASSERT_TRUE(a.werte_aus(false));
    // Both code columns total, 501 too (the catalogue's flag of that id
    // belongs to another column).
    EXPECT_TRUE(a.ist_summierbar(0));
    EXPECT_TRUE(a.ist_summierbar(1));
    EXPECT_FALSE(a.ist_summierbar(2));
    // Switching the totals off overrides the column's own answer, so column 0 can no longer be
    // summed.
    a.setze_summiere(false);
    EXPECT_FALSE(a.ist_summierbar(0));

    const std::vector<unsigned> filter = {114, 51};
    ASSERT_EQ(a.num_of_settings, 2);
    // The positions matter further down: index 0 is the relevance filter 114 and index 1 the force
    // majeure filter 51, and later tests address them by these indexes.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(a.gib_filterkennung(i), filter[static_cast<size_t>(i)]);
    EXPECT_EQ(a.gib_filterliste(1).size(), 6);
    const std::vector<unsigned> variationen = {2, 26, 1, 3, 10, 35};
    ASSERT_EQ(a.num_of_variation, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(a.gib_variationskennung(i), variationen[static_cast<size_t>(i)]);
        // Position 3 is id 3, the voltage group, which is the one row key that is on by default.
        EXPECT_EQ(a.ist_variation_gewaehlt(i), i == 3);
    }
    EXPECT_TRUE(ist_auswertungsklasse_registriert(35));
}

// Per voltage group: 0100 (20 kV) 2 + 3 of 001 (its unset count adds nothing)
// and 1 of 120; 0200 (NS) 4 of 001; 0300 (110 kV) 5 of 120. With "Baujahr" the
// years split the rows and 0300 (no year) drops out.
TEST_F(Schaeden, SummenJeZeileUndBaujahr)
{
    lade_schaeden();
    CAuswertSchaeden a;
    waehle(a);
    ASSERT_TRUE(a.werte_aus(false));
    const QString ns = gib_spannung_text(static_cast<ESpannungsgruppe>(0));
    const QString ms = gib_spannung_text(static_cast<ESpannungsgruppe>(2));
    const QString hs = gib_spannung_text(static_cast<ESpannungsgruppe>(5));
    std::vector<QStringList> erwartet = {{ns, "4", "0"}, {ms, "5", "1"}, {hs, "0", "5"}};
    EXPECT_EQ(zeilen_als_text(a), erwartet);

    // The same object is evaluated a second time, so the new rows have to replace the old ones; NS
    // stays at 4 and does not become 8. The 5 of the second row splits into 2 for 1985 and 3 for
    // 1990.
    variation(a, 35);
    ASSERT_TRUE(a.werte_aus(false));
    erwartet = {{ns, "1985", "4", "0"}, {ms, "1985", "2", "0"}, {ms, "1990", "3", "0"}};
    EXPECT_EQ(zeilen_als_text(a), erwartet);
}

TEST_F(Schaeden, HoehereGewaltJeModus)
{
    lade_schaeden();
    CStoerung* hg = stoerung_von("0200");
    ASSERT_TRUE(hg);
    // Makes 0200, the NS fault, the one case of force majeure. The assertion makes sure that both
    // settings together really count as such before the modes are tried.
    hg->setze_hg(3);
    hg->setze_hoehere_gewalt(true);
    ASSERT_TRUE(hg->ist_hoehere_gewalt());
    struct SFall {
        unsigned int wahl;
        std::vector<QString> evus;  // voltage texts of the rows
    };
    const QString ns = gib_spannung_text(static_cast<ESpannungsgruppe>(0));
    const QString ms = gib_spannung_text(static_cast<ESpannungsgruppe>(2));
    const QString hs = gib_spannung_text(static_cast<ESpannungsgruppe>(5));
    // 51 keeps all three faults and 52 drops NS. 143 and 156 leave NS alone, while 155 and 157
    // match no fault here and give an empty result, which still counts as a successful run.
    const SFall faelle[] = {{51, {ns, ms, hs}}, {52, {ms, hs}}, {143, {ns}}, {156, {ns}}, {155, {}}, {157, {}}};
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.wahl);
        CAuswertSchaeden a;
        waehle(a);
        // The choice is made by its displayed text and not by its id, hence the translation
        // through gib_einstellungs_text.
        a.waehle_filterwert(1, gib_einstellungs_text(f.wahl));
        ASSERT_TRUE(a.werte_aus(false));
        std::vector<QString> zeilen;
        for (const QStringList& z : zeilen_als_text(a)) zeilen.push_back(z.value(0));
        EXPECT_EQ(zeilen, f.evus);
    }
}

// Relevance entry 114: on at its first choice only relevant faults count,
// at its second only the others, switched off all.
TEST_F(Schaeden, RelevanzFilter)
{
    lade_schaeden();
    for (CStoerung* st : fstoerungen) st->setze_vdnrelevant(st->gib_schluessel().evunummer != QLatin1String("0200"));
    const QString ns = gib_spannung_text(static_cast<ESpannungsgruppe>(0));
    const QString ms = gib_spannung_text(static_cast<ESpannungsgruppe>(2));
    const QString hs = gib_spannung_text(static_cast<ESpannungsgruppe>(5));
    struct SFall {
        bool an;
        unsigned int wahl;
        std::vector<QString> zeilen;
    };
    // The 110 kV fault of mode "B" is relevant; NS (0200) is not.
    for (const SFall& f : {SFall{true, 114, {ms, hs}}, SFall{true, 115, {ns}}, SFall{false, 114, {ns, ms, hs}}}) {
        SCOPED_TRACE(std::to_string(f.an) + " " + std::to_string(f.wahl));
        CAuswertSchaeden a;
        waehle(a);
        // waehle() has switched this filter off, so each case sets its own state afterwards.
        a.setze_filter_gewaehlt(0, f.an);
        a.waehle_filterwert(0, gib_einstellungs_text(f.wahl));
        ASSERT_TRUE(a.werte_aus(false));
        std::vector<QString> zeilen;
        for (const QStringList& z : zeilen_als_text(a)) zeilen.push_back(z.value(0));
        EXPECT_EQ(zeilen, f.zeilen);
    }
}

// The plain cause codes as row keys.
TEST_F(Schaeden, AnlassAlsZeile)
{
    lade_schaeden();
    CAuswertSchaeden a;
    waehle(a);
    // With the voltage group off and id 10 on, the cause code alone is the key. The three faults
    // have three different codes and so make three rows.
    variation(a, 3, false);
    variation(a, 10);
    ASSERT_TRUE(a.werte_aus(false));
    EXPECT_EQ(a.num_of_rows, 3);
    QStringList anlaesse;
    for (const QStringList& z : zeilen_als_text(a)) anlaesse << z.value(0);
    EXPECT_EQ(anlaesse, QStringList({"1", "13", "42"}));
}

// The month variation: faults of March and May of 2016 in two rows.
TEST_F(Schaeden, MonatAlsZeile)
{
    lade_schaeden();
    stoerung_von("0100")->setze_ta(CZeitVDN(CQString("03.03.2016 10:00:00")));
    stoerung_von("0200")->setze_ta(CZeitVDN(CQString("20.05.2016 10:00:00")));
    // The last hour of March still belongs to March: this fault's 5 of code 120 join the 1 of
    // 0100, which gives 6 beside the 5 of code 001.
    stoerung_von("0300")->setze_ta(CZeitVDN(CQString("31.03.2016 23:00:00")));
    CAuswertSchaeden a;
    waehle(a);
    variation(a, 3, false);
    variation(a, 26);
    // Index 1 is the variation with id 26; the value 27 makes it group by month.
    a.waehle_variationswert(1, gib_variablen_text(27));
    ASSERT_TRUE(a.werte_aus(false));
    const std::vector<QStringList> erwartet = {{"03_" + QString(gib_monatsname(3)), "5", "6"}, {"05_" + QString(gib_monatsname(5)), "4", "0"}};
    EXPECT_EQ(zeilen_als_text(a), erwartet);
}

TEST_F(Schaeden, AbbruchUndLeeresErgebnis)
{
    lade_schaeden();
    CAuswertSchaeden a;
    waehle(a);
    // The flag is set before the start and still ends the run, so werte_aus does not clear it on
    // entry.
    a.fabbruch = true;
    EXPECT_FALSE(a.werte_aus(false));
    a.fabbruch = false;

    // Starts after the cancelled run, so that exactly one line about the empty result can be
    // expected from the second evaluation.
    orvesta::test::CLogMitschnitt log;
    CAuswertSchaeden b;
    // lade_schaeden() writes damages to faults of 2016 alone, so 2015 has nothing to count. No
    // rows is a success here, unlike a cancel.
    waehle(b, 2015);
    ASSERT_TRUE(b.werte_aus(false));
    EXPECT_EQ(b.num_of_rows, 0);
    EXPECT_EQ(log.zeilen.filter("Anzahl Schäden leer").size(), 1) << log.zeilen.join("\n").toStdString();
}

TEST_F(Schaeden, KonfigurationImEigenenSchluessel)
{
    CQStringSteuer& v = gib_sv_privat_auswertung_konfiguration_schaeden();
    // Kept and written back at the end, since the setting outlives the test. The EXPECT checks do
    // not leave the function, so the last line is reached even when one fails.
    const CQString alt = v.gib_qwert();
    CAuswertSchaeden a;
    a.schreibe_konfiguration(CQString("35;x"));
    EXPECT_EQ(v.gib_qwert(), QString("35;x"));
    EXPECT_EQ(a.lese_konfiguration(), QString("35;x"));
    v.setze_qwert(alt);
}

TEST_F(Schaeden, ServerRechnetDieselbenZeilen)
{
    lade_schaeden();
    const auto erzeuge = [] {
        auto a = std::make_unique<CAuswertSchaeden>();
        waehle(*a);
        // Operator, voltage group and construction year form the key: 0100 with 1985, 0100 with
        // 1990 and 0200 with 1985. 0300 has no year and gives no row, so there are three.
        variation(*a, 1);
        variation(*a, 35);
        return std::unique_ptr<CAuswertungen>(a.release());
    };
    const orvesta::test::SLokalUndServer r = orvesta::test::rechne_lokal_und_am_server(erzeuge);
    ASSERT_EQ(r.lokal.size(), 3u);
    EXPECT_EQ(r.server, r.lokal);

    // A session that may not read 0200's network leaves its fault out.
    SAuswertungsSitzung sitzung;
    const int32_t verboten = stoerung_von("0200")->gib_netz()->fiddatenbank;
    sitzung.darf_lesen = [verboten](int32_t id) { return id != verboten; };
    const orvesta::test::SLokalUndServer ohne = orvesta::test::rechne_lokal_und_am_server(erzeuge, sitzung);
    // Column 0 is the operator here. Without 0200 the two rows of 0100 remain.
    for (const QStringList& z : ohne.server) EXPECT_NE(z.value(0), QString("0200"));
    EXPECT_EQ(ohne.server.size(), 2u);
}

}  // namespace
