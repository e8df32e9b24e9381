// The protection-operation list: its offer, the rows of the protection
// records in running-number order (equal numbers all kept), the cells by
// the table's data types, equal fault numbers, the row action, cancelling,
// the read right of a server session and the same rows on the server.
#include "tests/zevav/evaluations/auswertung_testdaten.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"
#include "tests/zevav/model/eintrag_testhilfe.h"

#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertschutzliste.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/schutz.h"

#include <memory>
#include <vector>

namespace {

constexpr int NUMMER = 500 + 852;
constexpr int ART = 500 + 853;
constexpr int STATION = 500 + 854;
constexpr int BEGINN = 500 + 856;
constexpr int LS_AUS = 500 + 858;

class Schutzliste : public auswertung_test::AuswertungTestdaten {
protected:
    Schutzliste() : falte_anbindung(gib_stoeliste_anbindung())
    {
        fbeschreibung.tabelle(25, "e_t_schutz",
                              {{850, "r", "ei_sz_i_rid"},
                               {851, "i", "ei_sz_i_storid"},
                               {852, "i", "ei_sz_i_num"},
                               {853, "s", "ei_sz_s_art"},
                               {854, "s", "ei_sz_s_anlage"},
                               {855, "s", "ei_sz_s_abgang"},
                               {856, "v", "ei_sz_v_beginn"},
                               {857, "v", "ei_sz_v_ende"},
                               {858, "b", "ei_sz_b_LSaus"}});
        gib_stoeliste_anbindung().oeffne_stoerung = [this](CStoerung* st) { fgeoeffnet = st; };
    }
    ~Schutzliste() override { gib_stoeliste_anbindung() = falte_anbindung; }

    // A fault of the operator's 2016 network with the number.
    CStoerung& fall(const auswertung_test::SBetreiber& b, const char* nummer, int32_t id)
    {
        auto netz = lade_netz(b, 2016);
        netz->setze_iddatenbank(id);
        CStoerung& st = stoerung(*netz, b.anlass);
        st.setze_gg(netz);
        st.setze_o(CQString(nummer));
        st.setze_iddatenbank(id * 10);
        st.setze_ta(CZeitVDN(3, 3, 2016, 9, 30, 0, 0));
        return st;
    }
    static CSchutz& schutz(CStoerung& st, int nummer, const char* art, const char* station = "")
    {
        CSchutz* s = st.neuer_schutz();
        s->setze_int(852, nummer);
        s->setze_string(853, CQString(art));
        s->setze_string(854, CQString(station));
        return *s;
    }
    static void waehle(CAuswertungen& a)
    {
        a.setze_jahr(2016);
        a.setze_auswerteevu(CQString("Alle"));
        a.setze_auswertespg(20);
    }
    static void zeige(CAuswertungen& a, std::initializer_list<int> ids)
    {
        a.erg_typ = QVector<int>(ids);
        a.erg_col = a.erg_typ.size();
    }

    eintrag_test::Beschreibung fbeschreibung;
    SStoelisteAnbindung falte_anbindung;
    CStoerung* fgeoeffnet = nullptr;
};

TEST_F(Schutzliste, AngebotUndRegistrierung)
{
    std::unique_ptr<CAuswertungen> aus_fabrik(erzeuge_auswertung(38));
    ASSERT_TRUE(dynamic_cast<CAuswertSchutzliste*>(aus_fabrik.get()));
    CAuswertSchutzliste a;
    EXPECT_EQ(a.erg_all, 10 + 15);
    EXPECT_EQ(a.erg_typ.mid(0, a.erg_col), (QVector<int>{NUMMER, ART}));
    std::vector<unsigned> filter;
    for (int i = 0; i < a.num_of_settings; ++i) filter.push_back(a.gib_filterkennung(i));
    EXPECT_EQ(filter, (std::vector<unsigned>{48, 47, 44, 45, 46}));
    EXPECT_TRUE(a.ist_filter_gewaehlt(1));
    EXPECT_EQ(a.gib_filterliste(1).mid(2), (QStringList{"Netz Name", "Netzbetreibername", "SID", "Bemerkungen"}));
    EXPECT_FALSE(a.ist_summierbar(0));
    zeige(a, {84, BEGINN, LS_AUS, NUMMER});
    EXPECT_EQ(a.gib_aktives_format(1), -2);
    EXPECT_EQ(a.gib_aktives_format(2), -1);
    EXPECT_EQ(a.gib_aktives_format(3), -1);
    EXPECT_EQ(a.gib_aktives_format(4), 0);
    EXPECT_EQ(a.gib_aktive_ueberschrift(-1), QString("???"));
    EXPECT_EQ(a.gib_aktive_ueberschrift(4), QString("???"));
}

// Running numbers 3, 1, 2 and a second 2: four rows in number order, the
// two 2s in the fault's order; kinds, flags, an unset number and a time.
TEST_F(Schutzliste, AlleSaetzeInNummernfolge)
{
    CStoerung& st = fall(auswertung_test::betreiber()[0], "S1", 1);
    schutz(st, 3, "4", "UW C");
    schutz(st, 1, "2", "UW A").setze_bool(858, true);
    schutz(st, 2, "", "UW B1").setze_zeit(856, CZeitVDN(3, 3, 2016, 9, 31, 0, 0));
    schutz(st, 2, "9", "UW B2");
    schutz(st, 99999999, "6", "UW ohne");

    CAuswertSchutzliste a;
    waehle(a);
    zeige(a, {NUMMER, ART, STATION, LS_AUS, BEGINN});
    ASSERT_TRUE(a.werte_aus(false));
    const std::vector<QStringList> zeilen = orvesta::test::zeilen_als_text(a);
    ASSERT_EQ(zeilen.size(), 5u);
    // Leading: voltage level, operator ("Alle" chosen), network number,
    // fault number.
    const std::vector<QStringList> soll{
        {"1", "Diff.", "UW A", "X", ""},
        {"2", "???", "UW B1", "", QVariant(CZeitVDN(3, 3, 2016, 9, 31, 0, 0).gib_qdatetime()).toString()},
        {"2", "???", "UW B2", "", ""},
        {"3", "SS-Sch.", "UW C", "", ""},
        {"", "UMZ", "UW ohne", "", ""},
    };
    for (size_t i = 0; i < soll.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(a.var_col, 4);
        EXPECT_EQ(zeilen[i].mid(1, 3), (QStringList{"0100", "0100-2016", "S1"}));
        EXPECT_EQ(zeilen[i].mid(4), soll[i]);
    }
    int position = 0;
    for (const auto& [k, z] : a.ergv) EXPECT_EQ(k.upar, position++);
}

// Two faults of one network with one number keep their rows apart.
TEST_F(Schutzliste, GleicheNummernUeberschreibenNicht)
{
    const auto& b = auswertung_test::betreiber()[0];
    auto netz = lade_netz(b, 2016);
    for (const char* station : {"erste", "zweite"}) {
        CStoerung& st = stoerung(*netz, b.anlass);
        st.setze_gg(netz);
        st.setze_o(CQString("GLEICH"));
        schutz(st, 1, "1", station);
    }
    CAuswertSchutzliste a;
    waehle(a);
    zeige(a, {STATION});
    ASSERT_TRUE(a.werte_aus(false));
    ASSERT_EQ(a.num_of_rows, 2);
    QStringList stationen;
    for (const QStringList& z : orvesta::test::zeilen_als_text(a)) stationen << z.last();
    stationen.sort();
    EXPECT_EQ(stationen, (QStringList{"erste", "zweite"}));
}

TEST_F(Schutzliste, MaskeOeffnetDieStoerungDerZeile)
{
    fall(auswertung_test::betreiber()[0], "S1", 1);
    CStoerung& zweite = fall(auswertung_test::betreiber()[1], "S2", 2);
    schutz(zweite, 1, "1");
    schutz(*fstoerungen.front(), 1, "1");
    CAuswertSchutzliste a;
    waehle(a);
    ASSERT_TRUE(a.werte_aus(false));
    ASSERT_EQ(a.num_of_rows, 2);
    int zeile = -1;
    const std::vector<QStringList> zeilen = orvesta::test::zeilen_als_text(a);
    for (size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].contains(QStringLiteral("S2"))) zeile = static_cast<int>(i);
    ASSERT_GE(zeile, 0);
    a.zeige_maske(zeile);
    EXPECT_EQ(fgeoeffnet, &zweite);
}

TEST_F(Schutzliste, AbbruchAntwortetFalsch)
{
    schutz(fall(auswertung_test::betreiber()[0], "S1", 1), 1, "1");
    CAuswertSchutzliste a;
    waehle(a);
    a.fabbruch = true;
    EXPECT_FALSE(a.werte_aus(false));
    EXPECT_EQ(a.num_of_rows, 0);
}

// Desktop and server give the same rows; a session sees only the networks
// it may read.
TEST_F(Schutzliste, LokalGleichServerUndLeserecht)
{
    schutz(fall(auswertung_test::betreiber()[0], "S1", 1), 1, "3", "UW 1");
    CStoerung& zweite = fall(auswertung_test::betreiber()[1], "S2", 2);
    schutz(zweite, 2, "5", "UW 2b");
    schutz(zweite, 1, "1", "UW 2a");
    const auto erzeuge = [] {
        auto a = std::make_unique<CAuswertSchutzliste>();
        waehle(*a);
        zeige(*a, {84, NUMMER, ART, STATION});
        return std::unique_ptr<CAuswertungen>(a.release());
    };
    const orvesta::test::SLokalUndServer r = orvesta::test::rechne_lokal_und_am_server(erzeuge);
    ASSERT_EQ(r.lokal.size(), 3u);
    EXPECT_EQ(r.server, r.lokal);

    SAuswertungsSitzung nur_1;
    nur_1.darf_lesen = [](int32_t id) { return id == 1; };
    const orvesta::test::SLokalUndServer s = orvesta::test::rechne_lokal_und_am_server(erzeuge, nur_1);
    ASSERT_EQ(s.server.size(), 1u);
    EXPECT_EQ(s.server.front().mid(4), (QStringList{"10", "1", "Dist.", "UW 1"}));
}

}  // namespace
