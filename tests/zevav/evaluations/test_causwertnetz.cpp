// The network statistics: offered columns and settings per customer
// version, worked examples of the sums per key (lengths, counts, customers,
// transformer power), per-network rows with a virtual network, the "Gesamt"
// rows, fault counts, cancelling, the request fields, the lookups for other
// evaluations and the same rows on the server.
#include "tests/zevav/evaluations/auswertung_testdaten.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"

#include "O2_protos/o2_zevav_auswertung.pb.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertnetz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/vdnnetzwerte.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

using auswertung_test::netzschluessel;

constexpr double U = 99999999.0;

int position(const QVector<int>& v, int id) { return v.indexOf(id); }

int einstellung(CAuswertNetz& a, unsigned kennung)
{
    for (int i = 0; i < a.num_of_settings; ++i)
        if (a.gib_filterkennung(i) == kennung) return i;
    return -1;
}

int variation(CAuswertNetz& a, unsigned kennung)
{
    for (int i = 0; i < a.num_of_variation; ++i)
        if (a.gib_variationskennung(i) == kennung) return i;
    return -1;
}

void zeige(CAuswertNetz& a, std::initializer_list<int> ids)
{
    a.erg_typ = QVector<int>(ids);
    a.erg_col = a.erg_typ.size();
}

// The rows as (key, cells) of the result map.
std::vector<std::pair<CASchluessel, std::vector<QVariant>>> zeilen(const CAuswertNetz& a)
{
    return {a.ergv.begin(), a.ergv.end()};
}

class Netzstatistik : public auswertung_test::AuswertungTestdaten {
protected:
    std::shared_ptr<CGGDatensatz> netz(const char* evu, const char* nr, uint32_t jahr, int spg = 2, int art = 2,
                                       int stp = 2, int schluss = 1, uint32_t schema = 1)
    {
        auto n = CGGDatensaetze::neuesNetz(netzschluessel(spg, evu, nr, jahr, stp, schluss, art));
        EXPECT_TRUE(n);
        if (!n) return std::make_shared<CGGDatensatz>();
        n->setze_schema(schema);
        n->setze_iddatenbank(fnaechste_id++);
        fnetze.push_back(n);
        return n;
    }
    // A fault of the network with two stages (fixture); gvu: a planned cause.
    CStoerung& fault(const std::shared_ptr<CGGDatensatzBasis>& n, bool gvu = false)
    {
        const auto* daten = n->gib_wertedatensatz();
        CStoerung& st = stoerung(*daten, gvu ? 45 : 1);
        st.setze_schluessel(n->gib_schluessel_wert());
        st.setze_gg(n);
        return st;
    }
    static void waehle(CAuswertNetz& a, uint32_t jahr)
    {
        a.setze_jahr(jahr);
        a.setze_auswerteevu(CQString("Alle"));
        a.setze_auswertespg(20);
    }
    int32_t fnaechste_id = 10;
};

// ---- frame ----

TEST_F(Netzstatistik, AngebotUndStartspaltenJeKundenversion)
{
    struct SFall {
        unsigned version;
        bool identitaet;  // 55, 56, 96, 97, 60-63 and the check columns
        bool virtuell_und_disqual;
        bool oesterreich;
    };
    for (const SFall& f : {SFall{0, true, true, false}, SFall{91, false, false, false}, SFall{4, true, true, true}}) {
        setze_kundenversion(f.version);
        CAuswertNetz a;
        EXPECT_EQ(a.erg_typ, QVector<int>({0, 9, 4, 2, 1})) << f.version;
        QVector<int> angebot;
        for (const auto& e : a.ergall) angebot.append(e.first);
        for (int id : {55, 56, 96, 97, 60, 61, 62, 63, 90, 68, 59, 5001})
            EXPECT_EQ(angebot.contains(id), f.identitaet) << f.version << " id " << id;
        EXPECT_EQ(einstellung(a, 126) >= 0, f.virtuell_und_disqual) << f.version;
        EXPECT_EQ(einstellung(a, 148) >= 0, f.virtuell_und_disqual) << f.version;
        EXPECT_EQ(angebot.contains(550), f.oesterreich) << f.version;
        EXPECT_EQ(angebot.contains(102), f.oesterreich) << f.version;
        EXPECT_EQ(angebot.contains(100), !f.oesterreich) << f.version;
        // Offer order: the five start columns follow the editor columns.
        EXPECT_LT(position(angebot, 58), position(angebot, 0));
        EXPECT_LT(position(angebot, 1), position(angebot, 8));
        EXPECT_EQ(std::set<int>(angebot.begin(), angebot.end()).size(), static_cast<size_t>(angebot.size()));
    }
}

TEST_F(Netzstatistik, UeberschriftenFormateUndBereiche)
{
    CAuswertNetz a;
    EXPECT_EQ(a.gib_eigener_titel(5003), QString("Statistik-Status"));
    EXPECT_EQ(a.gib_eigener_titel(5001), QString("FNN-Status"));
    zeige(a, {1, 58, 61, 5001, 512});
    EXPECT_EQ(a.gib_aktives_format(0), 1);
    EXPECT_EQ(a.gib_aktives_format(1), -1);
    EXPECT_EQ(a.gib_aktives_format(2), -2);
    EXPECT_EQ(a.gib_aktives_format(3), -1);
    EXPECT_EQ(a.gib_aktives_format(4), 0);
    EXPECT_EQ(a.gib_aktives_format(5), 0);
    EXPECT_EQ(a.gib_aktive_ueberschrift(-1), QString("???"));
    EXPECT_EQ(a.gib_ergebnisueberschrift(a.erg_all), QString("???"));
    EXPECT_EQ(a.gib_ergebnisvariable(a.erg_all), QString("???"));
    EXPECT_EQ(a.gib_ergebnisvariable(position([&] {
                  QVector<int> v;
                  for (const auto& e : a.ergall) v.append(e.first);
                  return v;
              }(), 0)),
              QString("evaln_anzahl"));
    a.summiere_geaendert(false);
    EXPECT_FALSE(a.ist_summierbar(0));
    a.summiere_geaendert(true);
    EXPECT_TRUE(a.ist_summierbar(0));
    EXPECT_FALSE(a.ist_summierbar(3));
    EXPECT_FALSE(a.gib_exportmerker());
    a.setze_filter_gewaehlt(einstellung(a, 36), true);
    EXPECT_TRUE(a.gib_exportmerker());
    EXPECT_TRUE(a.mit_maske());
}

TEST_F(Netzstatistik, AnfrageTraegtOptionenUndFalscheWerdenAbgewiesen)
{
    CAuswertNetz a;
    a.bgvu = true;
    a.disqualtyp = 8;
    o2_zevav::MAuswertungAnfrage anfrage;
    a.rpcSerialize(&anfrage);
    ASSERT_EQ(anfrage.speziell_case(), o2_zevav::MAuswertungAnfrage::kNetz);
    EXPECT_EQ(anfrage.netz().u_plausi_start(), 5001u);
    EXPECT_EQ(anfrage.netz().ioff_oe2015(), 500u);

    struct SFall {
        const char* was;
        std::function<void(o2_zevav::MAuswertungAntwort&)> aendere;
        bool angenommen;
    };
    const std::vector<SFall> faelle = {
        {"gut", [](o2_zevav::MAuswertungAntwort&) {}, true},
        {"anderer Fall", [](o2_zevav::MAuswertungAntwort& x) { x.mutable_anfrage()->mutable_disqual(); }, false},
        {"Typ 3", [](o2_zevav::MAuswertungAntwort& x) { x.mutable_anfrage()->mutable_netz()->set_disqualtyp(3); },
         false},
        {"Versatz", [](o2_zevav::MAuswertungAntwort& x) { x.mutable_anfrage()->mutable_netz()->set_u_plausi_start(7); },
         false},
        {"fremde Spalte", [](o2_zevav::MAuswertungAntwort& x) { x.mutable_anfrage()->mutable_basis()->add_erg_typ(4711); },
         false},
        {"Spalte 89", [](o2_zevav::MAuswertungAntwort& x) { x.mutable_anfrage()->mutable_basis()->add_erg_typ(89); },
         false},
        {"Prüfspalte 5003", [](o2_zevav::MAuswertungAntwort& x) { x.mutable_anfrage()->mutable_basis()->add_erg_typ(5003); },
         true},
    };
    for (const SFall& f : faelle) {
        o2_zevav::MAuswertungAntwort antwort;
        *antwort.mutable_anfrage() = anfrage;
        f.aendere(antwort);
        CAuswertNetz b;
        b.rpcDeserialize(antwort);
        EXPECT_EQ(b.bgvu, f.angenommen) << f.was;
        EXPECT_EQ(b.disqualtyp, f.angenommen ? 8 : 0) << f.was;
        EXPECT_EQ(b.u_plausi_start, 5001u) << f.was;
    }
}

// ---- computation ----

// Two networks of one key make one row:
//   circuits  = overhead 10.5 + cable (2 + 3)          (A)
//             + overhead 4.5 + cable 1 (entry 3 unset)   (B) = 21
//   cable 5 + 1 = 6, overhead 15, customers 100 + 50 = 150,
//   local transformer power 400 + 250 = 650, networks 2, stations 3 + 0.
// The schema text is the first network's; the failed network checks add up.
TEST_F(Netzstatistik, ZweiNetzeEinesSchluesselsWerdenSummiert)
{
    auto a1 = netz("0100", "1", 2016);
    a1->setze_vdn_freileitungwert(0, 10.5);
    a1->setze_vdn_kabelisolierungwert(0, 2);
    a1->setze_vdn_kabelisolierungwert(1, 3);
    a1->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 100);
    a1->setze_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 400);
    a1->setze_vdn_stationstypwert(15, 3);
    auto b = netz("0200", "2", 2016, 2, 2, 2, 1, 4);
    b->setze_vdn_freileitungwert(0, 4.5);
    b->setze_vdn_kabelisolierungwert(2, 1);
    b->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 50);
    b->setze_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 250);
    netz("0300", "3", 2017);  // another year: not taken

    CAuswertNetz a;
    waehle(a, 2016);
    zeige(a, {0, 1, 2, 9, 7, 23, 25, 58, 90});
    ASSERT_TRUE(a.werte_aus(false));
    ASSERT_EQ(a.num_of_rows, 1);
    const std::vector<QVariant>& z = a.ergv.begin()->second;
    EXPECT_EQ(z[0].toInt(), 2);
    EXPECT_DOUBLE_EQ(z[1].toDouble(), 21.0);
    EXPECT_DOUBLE_EQ(z[2].toDouble(), 6.0);
    EXPECT_DOUBLE_EQ(z[3].toDouble(), 15.0);
    EXPECT_DOUBLE_EQ(z[4].toDouble(), 150.0);
    EXPECT_DOUBLE_EQ(z[5].toDouble(), 650.0);
    EXPECT_DOUBLE_EQ(z[6].toDouble(), 3.0);
    // Not per network: no schema text.
    EXPECT_EQ(z[7].toString(), QString());
    // Both networks fail their FNN check (no values for most rules): the
    // error flags add up to 2.
    EXPECT_EQ(a1->gib_pruefstatus(), 2);
    EXPECT_EQ(b->gib_pruefstatus(), 2);
    EXPECT_EQ(z[8].toInt(), 2);
    // The row output: key column (voltage group), then the cells.
    ASSERT_TRUE(a.erste_zeile());
    EXPECT_EQ(a.value_vector.size(), a.var_col + 9);
    EXPECT_FALSE(a.naechste_zeile());
}

// Values by kind: unset entries count 0; Austrian capture modes take the
// local transformers from entry 6 and the coupling ones from 7..12; the
// industry code maps to its text, code 3 to none.
TEST_F(Netzstatistik, ZellenJeWertart)
{
    struct SFall {
        const char* was;
        uint32_t schema;
        int id;
        std::function<void(CGGDatensatz&)> setze;
        QVariant erwartet;
    };
    const std::vector<SFall> faelle = {
        {"Kabel B", 1, 2, [](CGGDatensatz& n) { n.setze_vdn_kabelisolierungwert(7, 4); }, 4.0},
        {"Kabel A", 0, 2, [](CGGDatensatz& n) { n.setze_vdn_netzwert(3, 8); }, 8.0},
        {"Kabel A ungesetzt", 0, 2, [](CGGDatensatz&) {}, 0.0},
        {"Felder", 1, 42, [](CGGDatensatz& n) { n.setze_vdn_feldwert(1, 15, 6); }, 6.0},
        {"P ONS OA", 2, 23,
         [](CGGDatensatz& n) {
             n.setze_vdn_scheinleistungwert(5, 1);
             n.setze_vdn_scheinleistungwert(6, 7);
         },
         7.0},
        {"P Kuppel OB", 3, 84,
         [](CGGDatensatz& n) {
             n.setze_vdn_scheinleistungwert(16, 100);
             n.setze_vdn_scheinleistungwert(7, 2);
             n.setze_vdn_scheinleistungwert(12, 3);
         },
         5.0},
        {"P Kuppel B", 1, 84, [](CGGDatensatz& n) { n.setze_vdn_scheinleistungwert(16, 100); }, 100.0},
        {"Industrie 1", 1, 115, [](CGGDatensatz& n) { n.setze_vdn_netzwert(8, 1); }, QString("Nur Industrienetz")},
        {"Industrie 3", 1, 115, [](CGGDatensatz& n) { n.setze_vdn_netzwert(8, 3); }, QString()},
        {"Kunden ungesetzt", 1, 7, [](CGGDatensatz&) {}, 0.0},
    };
    for (const SFall& f : faelle) {
        leere();
        auto n = netz("0100", "1", 2016, 2, 2, 2, 1, f.schema);
        f.setze(*n);
        CAuswertNetz a;
        waehle(a, 2016);
        zeige(a, {f.id});
        ASSERT_TRUE(a.werte_aus(false)) << f.was;
        ASSERT_EQ(a.num_of_rows, 1) << f.was;
        const QVariant& v = a.ergv.begin()->second[0];
        if (f.erwartet.type() == QVariant::Double)
            EXPECT_DOUBLE_EQ(v.toDouble(), f.erwartet.toDouble()) << f.was;
        else
            EXPECT_EQ(v, f.erwartet) << f.was;
    }
}

// Austrian VUV columns 500 + 10 g + c: stored count 3 g + c - 1 for c 1..3,
// the count with the fed networks 3 g + c - 4 for c 4..6 (none fed here,
// so the stored ones); 550 the feeding network's database id. Per network
// the schema text and the FNN check result are shown.
TEST_F(Netzstatistik, VuvSpaltenSchemaUndPruefstatus)
{
    auto einspeisung = netz("0100", "E", 2016, 5, 2, 2, 1, 2);
    auto n = netz("0100", "1", 2016, 2, 2, 2, 1, 2);
    for (int i = 1; i <= 15; ++i) n->fkomponenten.push_back(i);
    n->setze_keyeinspeisenetz(einspeisung->gib_schluessel_wert());
    CAuswertNetz a;
    waehle(a, 2016);
    a.setze_variation_gewaehlt(variation(a, 5), true);
    zeige(a, {501, 513, 544, 546, 550, 58, 5001});
    ASSERT_TRUE(a.werte_aus(false));
    std::map<QString, std::vector<QVariant>> je_nummer;
    for (const auto& [k, z] : a.ergv) je_nummer[k.netz_nr] = z;
    const auto& z = je_nummer["1"];
    ASSERT_EQ(z.size(), 7u);
    EXPECT_EQ(z[0].toInt(), 1);
    EXPECT_EQ(z[1].toInt(), 6);
    EXPECT_EQ(z[2].toInt(), 13);
    EXPECT_EQ(z[3].toInt(), 15);
    EXPECT_EQ(z[4].toInt(), einspeisung->fiddatenbank);
    EXPECT_EQ(z[5].toString(), QString("OA"));
    EXPECT_EQ(z[6].toString(), n->gib_pruefstatus() == 1 ? QString("ok") : QString("Fehler"));
    EXPECT_NE(n->gib_pruefstatus(), 0);
    // No feeding network named: the start value stays; fewer stored counts
    // than 15 give zeros.
    EXPECT_DOUBLE_EQ(je_nummer["E"][4].toDouble(), 0.0);
    EXPECT_EQ(je_nummer["E"][0].toInt(), 0);
}

// Per network with virtual networks shown: the virtual network has its own
// row with its number, name and ids, the unset marker in the data columns
// and its own fault count.
TEST_F(Netzstatistik, VirtuellesNetzEigeneZeile)
{
    auto m = netz("0100", "1", 2016);
    m->setze_beschreibung(CQString("Mutter"));
    m->setze_vdn_freileitungwert(0, 3);
    auto v = CGGDatensaetze::erzeuge_virtuelles_netz(m, CQString("1V"), CQString("Virtuell"));
    ASSERT_TRUE(v);
    v->setze_iddatenbank(77);
    fault(v);
    fault(v);
    fault(m);

    CAuswertNetz a;
    waehle(a, 2016);
    a.setze_variation_gewaehlt(variation(a, 5), true);
    a.setze_filter_gewaehlt(einstellung(a, 126), true);
    zeige(a, {55, 56, 59, 1, 98});
    ASSERT_TRUE(a.werte_aus(false));
    ASSERT_EQ(a.num_of_rows, 2);
    std::map<QString, std::vector<QVariant>> je_nummer;
    for (const auto& [k, z] : a.ergv) je_nummer[k.netz_nr] = z;
    ASSERT_TRUE(je_nummer.count("1V"));
    const auto& zv = je_nummer["1V"];
    EXPECT_EQ(zv[0].toString(), QString("Virtuell"));
    EXPECT_EQ(zv[1].toInt(), 77);
    EXPECT_EQ(zv[2].toInt(), m->fiddatenbank);
    EXPECT_DOUBLE_EQ(zv[3].toDouble(), U);
    EXPECT_EQ(zv[4].toInt(), 2);
    const auto& zm = je_nummer["1"];
    EXPECT_EQ(zm[0].toString(), QString("Mutter"));
    EXPECT_DOUBLE_EQ(zm[3].toDouble(), 3.0);
    EXPECT_EQ(zm[4].toInt(), 1);

    // A second mother with a virtual network of the same number: one row,
    // the unset marker is not added up, the fault counts are.
    auto m3 = netz("0100", "3", 2016);
    auto v3 = CGGDatensaetze::erzeuge_virtuelles_netz(m3, CQString("1V"), CQString("Virtuell 3"));
    ASSERT_TRUE(v3);
    fault(v3);
    ASSERT_TRUE(a.werte_aus(false));
    je_nummer.clear();
    for (const auto& [k, z] : a.ergv) je_nummer[k.netz_nr] = z;
    EXPECT_DOUBLE_EQ(je_nummer["1V"][3].toDouble(), U);
    EXPECT_EQ(je_nummer["1V"][4].toInt(), 3);
    EXPECT_EQ(je_nummer["1V"][0].toString(), QString("Virtuell"));

    // Hidden virtual networks: the mother without own faults counts theirs.
    leere();
    auto m2 = netz("0100", "1", 2016);
    auto v2 = CGGDatensaetze::erzeuge_virtuelles_netz(m2, CQString("1V"), CQString("Virtuell"));
    fault(v2);
    CAuswertNetz b;
    waehle(b, 2016);
    zeige(b, {98});
    ASSERT_TRUE(b.werte_aus(false));
    ASSERT_EQ(b.num_of_rows, 1);
    EXPECT_EQ(b.ergv.begin()->second[0].toInt(), 1);
}

// SEQ with network type, star point and earth fault open: a network of type
// 0, star point 2, capture 1 adds to its own row and to the eleven
// "Gesamt" rows.
TEST_F(Netzstatistik, SeqBildetGesamtzeilen)
{
    auto n = netz("0100", "1", 2016, 2, 0, 2, 1);
    n->setze_vdn_freileitungwert(0, 5);
    CAuswertNetz a;
    waehle(a, 2016);
    for (unsigned v : {6u, 7u, 8u}) a.setze_variation_gewaehlt(variation(a, v), true);
    a.setze_filter_gewaehlt(einstellung(a, 0), true);
    zeige(a, {1});
    ASSERT_TRUE(a.werte_aus(false));
    EXPECT_FALSE(a.bildesummen);
    std::set<std::tuple<int, int, int>> mit_wert;
    for (const auto& [k, z] : a.ergv)
        if (!z.empty() && z[0].toDouble() == 5.0) mit_wert.insert({k.netzart, k.sternpunkt, k.erdschluss});
    const std::set<std::tuple<int, int, int>> erwartet = {
        {0, 2, 1}, {4, 2, 1}, {0, 7, 1}, {0, 6, 1}, {0, 2, 4}, {4, 7, 1},
        {4, 6, 1}, {0, 7, 4}, {0, 6, 4}, {4, 2, 4}, {4, 7, 4}, {4, 6, 4}};
    EXPECT_EQ(mit_wert, erwartet);

    // SEQ with virtual networks shown: SEQ is switched off, no sum rows.
    CAuswertNetz b;
    waehle(b, 2016);
    for (unsigned v : {6u, 7u, 8u}) b.setze_variation_gewaehlt(variation(b, v), true);
    b.setze_filter_gewaehlt(einstellung(b, 0), true);
    b.setze_filter_gewaehlt(einstellung(b, 126), true);
    zeige(b, {1});
    ASSERT_TRUE(b.werte_aus(false));
    EXPECT_FALSE(b.ist_filter_gewaehlt(einstellung(b, 0)));
    EXPECT_TRUE(b.bildesummen);
    EXPECT_EQ(b.num_of_rows, 1);
}

// Fault counts: total, with a VDN-relevant stage (D), with interruption
// (VU), planned (GVU), failed check (error). Fault 3 has its stages marked
// not VDN-relevant; fault 4 is not VDN-relevant and fault 5 has check
// status 2.
TEST_F(Netzstatistik, StoerungszahlenUndGvuFilter)
{
    auto n = netz("0100", "1", 2016);
    auto ohne = netz("0100", "2", 2016);
    fault(n);
    fault(n, true);
    CStoerung& s3 = fault(n);
    for (CVersorgungsstufen* vu : s3.gib_versorgungsstufen()) vu->setze_vdnrelevant(false);
    fault(n).setze_vdnrelevant(false);
    fault(n).setze_pruefstatus_vdn(2);
    fault(ohne);

    CAuswertNetz a;
    waehle(a, 2016);
    a.setze_variation_gewaehlt(variation(a, 5), true);
    zeige(a, {98, 64, 65, 66, 68});
    ASSERT_TRUE(a.werte_aus(false));
    std::map<QString, std::vector<int>> z;
    for (const auto& [k, werte] : a.ergv)
        for (const QVariant& v : werte) z[k.netz_nr].push_back(v.toInt());
    EXPECT_EQ(z["1"], (std::vector<int>{5, 2, 1, 1, 1}));
    EXPECT_EQ(z["2"], (std::vector<int>{1, 1, 1, 0, 0}));

    // "mit GVU Erfassung": only the network with a planned fault.
    CAuswertNetz g;
    waehle(g, 2016);
    g.setze_variation_gewaehlt(variation(g, 5), true);
    g.setze_filter_gewaehlt(einstellung(g, 32), true);
    zeige(g, {0, 70});
    ASSERT_TRUE(g.werte_aus(false));
    ASSERT_EQ(g.num_of_rows, 1);
    EXPECT_EQ(g.ergv.begin()->first.netz_nr, QString("1"));
    EXPECT_FALSE(n->hat_kategorie_anlass_merker());
}

// The "Disqual nach" entry sets the standard of the VU count: a fault whose
// only stages are of kind 2 counts for FNN, not for "§ 52" or "Q-Element".
TEST_F(Netzstatistik, DisqualTypAusDerAuswahl)
{
    auto n = netz("0100", "1", 2016);
    CStoerung& st = fault(n);
    for (CVersorgungsstufen* vu : st.gib_versorgungsstufen()) vu->setze_vutyp(2);
    struct SFall {
        const char* eintrag;
        int typ;
        int vu;
    };
    for (const SFall& f : {SFall{"FNN", 0, 1}, SFall{"§ 52", 7, 0}, SFall{"Q-Element", 8, 0}}) {
        CAuswertNetz a;
        waehle(a, 2016);
        a.waehle_filterwert(einstellung(a, 148), CQString(f.eintrag));
        zeige(a, {65, 64});
        ASSERT_TRUE(a.werte_aus(false)) << f.eintrag;
        EXPECT_EQ(a.disqualtyp, f.typ) << f.eintrag;
        ASSERT_EQ(a.num_of_rows, 1) << f.eintrag;
        EXPECT_EQ(a.ergv.begin()->second[0].toInt(), f.vu) << f.eintrag;
        EXPECT_EQ(a.ergv.begin()->second[1].toInt(), 1) << f.eintrag;
    }
}

// Operators are counted per row unless the rows are per operator.
TEST_F(Netzstatistik, AnzahlNetzbetreiber)
{
    netz("0100", "1", 2016);
    netz("0100", "2", 2016);
    netz("0200", "3", 2016);
    netz("0300", "4", 2016, 5);
    CAuswertNetz a;
    waehle(a, 2016);
    zeige(a, {0, 70});
    ASSERT_TRUE(a.werte_aus(false));
    std::map<int, std::pair<int, int>> je_gruppe;
    for (const auto& [k, z] : a.ergv) je_gruppe[k.spgruppe] = {z[0].toInt(), z[1].toInt()};
    EXPECT_EQ(je_gruppe[2], std::make_pair(3, 2));
    EXPECT_EQ(je_gruppe[5], std::make_pair(1, 1));
}

// The row action reads operator, year and network number from the row.
TEST_F(Netzstatistik, ZeileFindetIhrNetz)
{
    netz("0100", "1", 2016);
    auto gesucht = netz("0200", "1", 2016);
    CAuswertNetz a;
    waehle(a, 2016);
    for (unsigned v : {1u, 5u}) a.setze_variation_gewaehlt(variation(a, v), true);
    zeige(a, {0});
    ASSERT_TRUE(a.werte_aus(false));
    ASSERT_EQ(a.num_of_rows, 2);
    EXPECT_EQ(a.suche_netz_zeile(1), gesucht);
    EXPECT_EQ(a.suche_netz_zeile(7), nullptr);
}

TEST_F(Netzstatistik, AbbruchLiefertKeineZeilen)
{
    netz("0100", "1", 2016);
    CAuswertNetz a;
    waehle(a, 2016);
    a.fabbruch = true;
    EXPECT_FALSE(a.werte_aus(false));
    EXPECT_EQ(a.num_of_rows, 0);
    EXPECT_FALSE(a.erste_zeile());
}

// ---- lookups ----

// The template key fixes the operator and leaves the year open: the preset
// run groups by year (and voltage group), the lookup of a caller row of
// 2016 gives that year's circuits of the operator: (1 + 2) + 4 = 7.
TEST_F(Netzstatistik, BezugswertJeJahr)
{
    auto n1 = netz("0100", "1", 2016);
    n1->setze_vdn_freileitungwert(0, 1);
    n1->setze_vdn_kabelisolierungwert(0, 2);
    netz("0100", "2", 2016)->setze_vdn_freileitungwert(0, 4);
    netz("0100", "3", 2017)->setze_vdn_freileitungwert(0, 50);
    netz("0200", "4", 2016)->setze_vdn_freileitungwert(0, 900);

    // The caller's selection, handed over as the other evaluations do.
    CAuswertNetz rufer;
    rufer.setze_jahr(0);
    rufer.setze_auswerteevu(CQString("0100"));
    rufer.setze_auswertespg(20);
    CASchluessel vorlage;
    vorlage.evunummer = CQString("0100");
    vorlage.jahr = 0;
    vorlage.netz_nr = CQString("?");
    vorlage.region = CQString("?");
    vorlage.standort = CQString("?");
    vorlage.netzart = 3;
    vorlage.sternpunkt = 0;
    vorlage.erdschluss = 3;
    rufer.fawschluessel = vorlage;
    rufer.b_vari_jahr = true;
    CAuswertNetz a;
    rufer.uebertrage_einstellungen(&a);
    ASSERT_TRUE(a.bereite_bezug_vor());
    EXPECT_EQ(a.erg_typ, QVector<int>({1}));
    EXPECT_TRUE(a.ist_variation_gewaehlt(variation(a, 2)));
    EXPECT_FALSE(a.ist_variation_gewaehlt(variation(a, 1)));
    EXPECT_FALSE(a.ist_variation_gewaehlt(variation(a, 5)));

    CASchluessel zeile;
    zeile.jahr = 2016;
    zeile.evunummer = CQString("0100");
    zeile.upar = 42;
    zeile.spar = CQString("03C");
    EXPECT_DOUBLE_EQ(a.gib_bezugswert(zeile), 7.0);
    zeile.jahr = 2017;
    EXPECT_DOUBLE_EQ(a.gib_bezugswert(zeile), 50.0);
    zeile.jahr = 2015;
    EXPECT_DOUBLE_EQ(a.gib_bezugswert(zeile), 0.0);
}

TEST_F(Netzstatistik, BetriebsmittelwertUndBestand)
{
    auto n = netz("0100", "1", 2016);
    n->setze_vdn_freileitungwert(0, 6);
    n->setze_vdn_kabelisolierungwert(1, 4);
    n->setze_vdn_transformatorwert(5, 12);
    n->setze_vdn_stationstypwert(15, 2);
    CAuswertNetz a;
    waehle(a, 2016);
    a.fawschluessel = a.bilde_schluessel_aus_einstellungen(false);
    ASSERT_TRUE(a.bereite_betriebsmittel_vor());
    for (int id : a.erg_typ) EXPECT_TRUE(CAuswertNetz::ist_betriebsmittelspalte(id)) << id;
    CASchluessel k;
    k.jahr = 2016;
    struct SFall {
        int32_t id;
        double erwartet;
    };
    for (const SFall& f : {SFall{CAuswertNetz::AUS_SCHLUESSEL, 10.0}, SFall{1, 10.0}, SFall{9, 6.0}, SFall{12, 4.0},
                           SFall{21, 12.0}, SFall{25, 2.0}, SFall{7, 0.0}}) {
        EXPECT_DOUBLE_EQ(a.gib_betriebsmittelwert(k, f.id), f.erwartet) << f.id;
        // The related-values step reads the same figures.
        EXPECT_DOUBLE_EQ(a.gib_bestandswert(k, static_cast<uint32_t>(f.id)), f.erwartet) << f.id;
    }
    k.jahr = 2015;
    EXPECT_DOUBLE_EQ(a.gib_betriebsmittelwert(k, 1), 0.0);
    EXPECT_EQ(CAuswertNetz::gib_betriebsmittelspalte(CQString()), 1);
}

// ---- desktop and server ----

TEST_F(Netzstatistik, ServerRechnetDieselbenZeilen)
{
    auto a1 = netz("0100", "1", 2016);
    a1->setze_vdn_freileitungwert(0, 10.5);
    a1->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 100);
    fault(a1);
    auto b = netz("0200", "2", 2016, 0);
    b->setze_vdn_kabelisolierungwert(2, 1);
    fault(b, true);
    const auto erzeuge = [] {
        auto a = std::make_unique<CAuswertNetz>();
        a->setze_jahr(2016);
        a->setze_auswerteevu(CQString("Alle"));
        a->setze_auswertespg(20);
        a->setze_variation_gewaehlt(variation(*a, 5), true);
        a->setze_filter_gewaehlt(einstellung(*a, 32), false);
        zeige(*a, {0, 1, 7, 55, 98, 64, 65, 66});
        return std::unique_ptr<CAuswertungen>(a.release());
    };
    const orvesta::test::SLokalUndServer r = orvesta::test::rechne_lokal_und_am_server(erzeuge);
    ASSERT_EQ(r.lokal.size(), 2u);
    EXPECT_EQ(r.server, r.lokal);
    EXPECT_TRUE(ist_auswertungsklasse_registriert(0));
}

}  // namespace
