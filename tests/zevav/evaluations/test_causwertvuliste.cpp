// Supply-interruption list: registrations, one row per stage with its
// running number, faults of equal numbers kept apart, totals of quantities
// only and unset values empty, the duration and force-majeure filters, the
// row action, the protocol and desktop = server.
#include "zevav/evaluations/causwertvuliste.h"

#include "lokal_server_testhilfe.h"
#include "stoe_testhilfe.h"

#include "foundation/steuer/einstellungswerte.h"
#include "tests/support/logmitschnitt.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "foundation/gui/covmisc.h"

#include "o2_zevav_auswertung.pb.h"

#include <gtest/gtest.h>

namespace {

using namespace stoe_test;

struct SStufe {
    int dauer = 600;  // seconds, from 1 March 08:00; -1: no end
    int vutyp = 0;
    uint32_t kunden = 10;
};

class VUliste : public StoeTest {
protected:
    ~VUliste() override { setze_einstellung_wert("/Orvesta/Disqualgrenze VUStufe", E_NEIN); }
    CStoerung& fall(const std::shared_ptr<CGGDatensatz>& n, const char* nummer, std::initializer_list<SStufe> stufen,
                    int hg = 0)
    {
        CStoerung& st = fehler(n, {1, 1, 2, {}, -1, hg});
        st.setze_o(CQString(nummer));
        for (const SStufe& s : stufen) {
            CVersorgungsstufen* vu = st.neue_versorgungsstufe(true);
            CZeitVDN t(1, 3, 2023, 8, 0, 0, 0);
            vu->setze_beginn_direkt(t);
            if (s.dauer >= 0) {
                t.addiere_sekunden(s.dauer);
                vu->setze_ende_direkt(t);
            }
            vu->setze_vutyp(s.vutyp);
            vu->setze_anz_unterbr_kunden_direkt(s.kunden);
            vu->setze_vdnrelevant(true);
        }
        return st;
    }
    static std::unique_ptr<CAuswertVUliste> liste(std::initializer_list<int> ids)
    {
        return neue_auswertung<CAuswertVUliste>(ids);
    }
    // The rows: leading cells then result cells, as the view reads them.
    static std::vector<QVector<QVariant>> zeilen(CAuswertVUliste& a)
    {
        std::vector<QVector<QVariant>> z;
        if (a.num_of_rows <= 0 || !a.erste_zeile()) return z;
        do z.push_back(a.value_vector);
        while (a.naechste_zeile());
        return z;
    }
};

TEST_F(VUliste, NeueListe)
{
    CAuswertVUliste a;
    EXPECT_EQ(a.erg_typ, QVector<int>{210});
    EXPECT_EQ(QString(a.gib_aktive_ueberschrift(0)), QStringLiteral("VU Stufe\nBeginn"));
    EXPECT_EQ(QString(a.gib_aktive_ueberschrift(3)), QStringLiteral("???"));
    std::vector<unsigned> filter;
    for (int i = 0; i < a.num_of_settings; ++i) filter.push_back(a.gib_filterkennung(i));
    EXPECT_EQ(filter, (std::vector<unsigned>{114, 17, 144, 151, 53, 51, 48, 47, 44, 45, 46}));
    EXPECT_TRUE(a.ist_filter_gewaehlt(0));
    std::vector<unsigned> variationen;
    for (int i = 0; i < a.num_of_variation; ++i) variationen.push_back(a.gib_variationskennung(i));
    EXPECT_EQ(variationen, (std::vector<unsigned>{2, 26, 1, 3}));
    EXPECT_TRUE(a.ist_variation_gewaehlt(3));
    // The last two registered: the running number and the FNN status.
    EXPECT_EQ(a.ergall[a.erg_all - 2].first, CAuswertVUliste::LAUFENDE_NUMMER);
    EXPECT_EQ(a.ergall[a.erg_all - 1].first, CAuswertVUliste::ERSTE_PRUEFSPALTE);
    std::unique_ptr<CAuswertungen> erzeugt(erzeuge_auswertung(18));
    EXPECT_NE(dynamic_cast<CAuswertVUliste*>(erzeugt.get()), nullptr);
}

// Of three stages only the third is a LV transformer: one row, running
// number 3, after the leading cells voltage, operator, network, fault.
TEST_F(VUliste, DritteStufeBehaeltIhreLaufendeNummer)
{
    auto n = netz("N1", 10, 0);
    fall(n, "4711", {{600, 0}, {600, 2}, {900, 1, 25}});
    auto a = liste({215, CAuswertVUliste::LAUFENDE_NUMMER, CAuswertVUliste::ERSTE_PRUEFSPALTE});
    setze_einstellung(*a, 151, true, gib_einstellungs_text(152));
    ASSERT_TRUE(a->werte_aus(false));
    const auto z = zeilen(*a);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(a->var_typ, (QVector<int>{3, 1, 5, 9}));
    EXPECT_EQ(z[0].mid(2, 2), (QVector<QVariant>{QStringLiteral("N1"), QStringLiteral("4711")}));
    EXPECT_EQ(z[0][4].toUInt(), 25u);
    EXPECT_EQ(z[0][5].toInt(), 3);
    EXPECT_EQ(z[0][6].toString(), QStringLiteral("ok"));
}

// Two faults of one network whose numbers are equal: every stage keeps its
// row, none replaces the other fault's.
TEST_F(VUliste, GleicheNummernUeberschreibenKeineZeilen)
{
    auto n = netz("N1", 10, 0);
    fall(n, "7", {{600, 0, 11}, {600, 0, 12}});
    fall(n, "7", {{600, 0, 21}});
    auto a = liste({215});
    ASSERT_TRUE(a->werte_aus(false));
    std::vector<uint32_t> kunden;
    for (const auto& z : zeilen(*a)) kunden.push_back(z.back().toUInt());
    std::sort(kunden.begin(), kunden.end());
    EXPECT_EQ(kunden, (std::vector<uint32_t>{11, 12, 21}));
}

// Totals take quantities only: never ids, running numbers or factors; an
// unset quantity is an empty cell, not 99999999.
TEST_F(VUliste, SummenNurUeberMengenUndUngesetztBleibtLeer)
{
    auto n = netz("N1", 10, 0);
    fall(n, "1", {{600, 0, 99999999}});
    auto a = liste({84, 215, 219, 402, CAuswertVUliste::LAUFENDE_NUMMER, 561, 312});
    const struct {
        int id;
        bool summe;
    } faelle[] = {{84, false}, {215, true}, {219, true}, {402, true}, {1001, false}, {312, false}};
    for (const auto& f : faelle) {
        const int i = static_cast<int>(a->erg_typ.indexOf(f.id));
        ASSERT_GE(i, 0) << f.id;
        EXPECT_EQ(a->ist_summierbar(i), f.summe) << f.id;
    }
    EXPECT_FALSE(a->ist_summierbar(99));
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_TRUE(a->bildesummen);
    const auto z = zeilen(*a);
    ASSERT_EQ(z.size(), 1u);
    const int kunden = a->var_col + static_cast<int>(a->erg_typ.indexOf(215));
    EXPECT_FALSE(z[0][kunden].isValid()) << z[0][kunden].toString().toStdString();
    const int dauer = a->var_col + static_cast<int>(a->erg_typ.indexOf(402));
    EXPECT_DOUBLE_EQ(z[0][dauer].toDouble(), 10.0);
}

// "VU>3Min" and "VU<=3Min": without the per-stage setting the fault's whole
// span decides for all its stages; with it each stage's own duration; a
// stage of exactly 180 s is "at most 3 minutes"; per stage an open one
// never passes.
TEST_F(VUliste, DauerfilterJeStoerungOderJeStufe)
{
    const struct {
        bool je_stufe;
        bool offen;  // a third stage without end
        unsigned label;
        size_t zeilen;
    } faelle[] = {
        {false, false, 54, 2}, {false, false, 66, 0}, {false, true, 54, 3},
        {true, false, 54, 1},  {true, false, 66, 1},  {true, true, 54, 1}, {true, true, 66, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.je_stufe << " " << f.offen << " " << f.label);
        leere();
        auto n = netz("N1", 10, 0);
        // Span of the fault: 08:00 to 08:10 (600 s); by the span all stages
        // come along, the open one too.
        CStoerung& st = fall(n, "1", {{180}, {600}});
        if (f.offen) {
            CVersorgungsstufen* vu = st.neue_versorgungsstufe(true);
            vu->setze_beginn_direkt(CZeitVDN(1, 3, 2023, 8, 0, 0, 0));
        }
        setze_einstellung_wert("/Orvesta/Disqualgrenze VUStufe", f.je_stufe ? E_JA : E_NEIN);
        auto a = liste({402});
        setze_einstellung(*a, 53, true, gib_einstellungs_text(f.label));
        ASSERT_TRUE(a->werte_aus(false));
        EXPECT_EQ(zeilen(*a).size(), f.zeilen);
    }
}

// The force-majeure choice counts even when its entry is not ticked.
TEST_F(VUliste, HoehereGewaltAuchOhneHaken)
{
    auto n = netz("N1", 10, 0);
    fall(n, "1", {{600}});
    fall(n, "2", {{600}}, 1);
    auto a = liste({402});
    setze_einstellung(*a, 51, false, gib_einstellungs_text(52));
    ASSERT_TRUE(a->werte_aus(false));
    const auto z = zeilen(*a);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_TRUE(z[0].contains(QStringLiteral("1")));
}

TEST_F(VUliste, LeereListeWirdBegruendet)
{
    auto n = netz("N1", 10, 0);
    fall(n, "1", {{100}});
    auto a = liste({402});
    setze_einstellung(*a, 53, true, gib_einstellungs_text(54));
    orvesta::test::CLogMitschnitt log;
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 0);
    EXPECT_TRUE(log.zeilen.join('\n').contains(
        QStringLiteral("Keine Versorgungsunterbrechung passt zur Auswahl (1 Störungen, 1 durch den Dauerfilter")))
        << log.zeilen.join('\n').toStdString();
}

TEST_F(VUliste, ZeilenaktionOeffnetDieStoerung)
{
    auto n = netz("N1", 10, 0);
    CStoerung& st = fall(n, "4711", {{600}});
    auto a = liste({402});
    ASSERT_TRUE(a->werte_aus(false));
    SStoelisteAnbindung vorher = gib_stoeliste_anbindung();
    CStoerung* geoeffnet = nullptr;
    gib_stoeliste_anbindung().oeffne_stoerung = [&](CStoerung* s) { geoeffnet = s; };
    int signale = 0;
    const auto alt = setze_signalton_ausgabe([&signale] { ++signale; });
    a->zeige_maske(0);
    EXPECT_EQ(geoeffnet, &st);
    EXPECT_EQ(signale, 0);
    st.setze_o(CQString("4712"));
    geoeffnet = nullptr;
    a->zeige_maske(0);
    EXPECT_EQ(geoeffnet, nullptr);
    EXPECT_EQ(signale, 1);
    setze_signalton_ausgabe(alt);
    gib_stoeliste_anbindung() = vorher;
}

TEST_F(VUliste, ProtokollPrueftDenTyp)
{
    auto n = netz("N1", 10, 0);
    fall(n, "1", {{600}});
    auto a = liste({402});
    o2_zevav::MAuswertungAnfrage anfrage;
    a->rpcSerialize(&anfrage);
    EXPECT_EQ(anfrage.speziell_case(), o2_zevav::MAuswertungAnfrage::kVuliste);
    o2_zevav::MAuswertungAntwort fremd;
    fremd.mutable_anfrage()->mutable_nerrlist();
    const int vorher = a->num_of_rows;
    a->rpcDeserialize(fremd);
    EXPECT_EQ(a->num_of_rows, vorher);

    const auto r = orvesta::test::rechne_lokal_und_am_server([] {
        return std::unique_ptr<CAuswertungen>(
            neue_auswertung<CAuswertVUliste>({402, 215, CAuswertVUliste::LAUFENDE_NUMMER}).release());
    });
    ASSERT_EQ(r.lokal.size(), 1u);
    EXPECT_EQ(r.lokal, r.server);
}

// A server session lists only the networks it may read.
TEST_F(VUliste, SitzungSiehtNurLesbareNetze)
{
    auto n1 = netz("N1", 10, 0);
    auto n2 = netz("N2", 10, 0);
    n1->fiddatenbank = 7;
    n2->fiddatenbank = 8;
    fall(n1, "1", {{600}});
    fall(n2, "2", {{600}});
    SAuswertungsSitzung sitzung;
    sitzung.darf_lesen = [](int32_t id) { return id == 7; };
    const auto r = orvesta::test::rechne_lokal_und_am_server(
        [] { return std::unique_ptr<CAuswertungen>(neue_auswertung<CAuswertVUliste>({402}).release()); }, sitzung);
    EXPECT_EQ(r.lokal.size(), 2u);
    ASSERT_EQ(r.server.size(), 1u);
    EXPECT_TRUE(r.server[0].contains(QStringLiteral("N1")));
}

// Customer version 1: number, name and kind of the customer are the
// tab-separated parts of the stage's customer name.
TEST_F(VUliste, KundenteileDerVersionEins)
{
    auto n = netz("N1", 10, 0);
    CStoerung& a1 = fall(n, "1", {{600}});
    CStoerung& a2 = fall(n, "2", {{600}});
    a1.gib_versorgungsstufen().front()->setze_kundenname(CQString("K17\tMeier\tGewerbe"));
    a2.gib_versorgungsstufen().front()->setze_kundenname(CQString("ganz"));
    setze_kundenversion(1);
    auto a = liste({452, 338, 453});
    ASSERT_EQ(a->erg_typ, (QVector<int>{452, 338, 453}));
    ASSERT_TRUE(a->werte_aus(false));
    std::vector<QStringList> ist;
    for (const auto& z : zeilen(*a)) {
        QStringList t;
        for (int c = a->var_col; c < z.size(); ++c) t << z[c].toString();
        ist.push_back(t);
    }
    const std::vector<QStringList> soll = {{QStringLiteral("K17"), QStringLiteral("Meier"), QStringLiteral("Gewerbe")},
                                           {QStringLiteral("ganz"), QString(), QString()}};
    EXPECT_EQ(ist, soll);
}

// The stage kind column: the stage-type text by the fault's voltage level,
// in capture modes 2 and 3 "J"/"N" for a MV/HV transformer.
TEST_F(VUliste, StufenartJeSpannungsebeneUndModus)
{
    const struct {
        int spg;
        int modus;
        int vutyp;
        const char* text;
    } faelle[] = {
        {0, 1, 0, "LV"}, {2, 1, 0, "ONS-Trafo"}, {5, 1, 0, "Netz-Trafo"}, {2, 1, 2, "Weiterverteiler"},
        {2, 2, 1, "J"},  {2, 3, 0, "N"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.spg << " " << f.modus << " " << f.vutyp);
        leere();
        auto n = netz("N1", 10, 0, f.spg);
        CStoerung& st = fall(n, "1", {{600, f.vutyp}});
        st.setze_erfassungsmodus_nr(f.modus);
        auto a = neue_auswertung<CAuswertVUliste>({312});
        ASSERT_TRUE(a->werte_aus(false));
        const auto z = zeilen(*a);
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0].back().toString(), QString::fromUtf8(f.text));
    }
}


}  // namespace
