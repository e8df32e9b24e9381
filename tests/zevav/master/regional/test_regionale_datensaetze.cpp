// The regional list records in memory: the earth-fault area lookups, the
// column-value records with their defaults and copies, the selections of
// the municipality and customer-centre lists, the link of customer centres
// to the service groups, and the area-service list with its lookups and its
// reader.
#include "tests/zevav/master/regional/regional_testhilfe.h"
#include "zevav/master/regional/cgebietsservice.h"
#include "zevav/master/regional/regional_spalten.h"

#include <gtest/gtest.h>

using namespace regional_test;

namespace {

// Exercises the in-memory regional lists by filling them with hand-made records and asking their
// static lookups for years, names, numbers and ids. The lists are shared static state, so a record
// that one statement adds is seen by each later lookup, and the tests keep the raw pointers to
// check which record came back and in what order. Areas and customer centres enter their list as
// they are built, while municipalities must be added by the test itself. Only the area-service
// reader takes its rows from a database table; its test fills that table first and later drops it.
// The suite runs once on SQLite and once on MariaDB.
class RegionaleDatensaetze : public RegionalTest {
protected:
    // The call to neu also puts the area into the shared list, so callers need no separate add and
    // the order of calls is the list order. The fixed quantities are all different, which lets a
    // test notice two swapped arguments.
    static CErdschlussGebiete* gebiet(int id, int jahr, const char* name, const char* nummer, const char* netz = "7")
    {
        return CErdschlussGebiete::neu(id, jahr, CQString(name), CQString(nummer), CQString(netz), 1, 2.0, 3.0, 4.0,
                                       5.0, 6.0, 7, 8.0, 9.0);
    }
    // Serves both municipality types because they share the e_vadrogem columns. The record is in
    // no list yet: the caller has to pass it to fuege_hinzu of the list class that belongs to T.
    template <class T>
    static T* gemeinde(int jahr, const char* tp, const char* amt = "", const char* kreis = "")
    {
        auto* g = new T();
        g->setze_uint(e_vadrogem_i_jahr, static_cast<unsigned>(jahr));
        g->setze_string(e_vadrogem_s_sap_tp, CQString(tp));
        g->setze_string(e_vadrogem_s_amt, CQString(amt));
        g->setze_string(e_vadrogem_s_kreis, CQString(kreis));
        return g;
    }
    // Unlike gemeinde, this adds the record to CVADRO_NCs at once, so calling it twice with the
    // same name would leave two entries.
    static CVADRONC* nc(int jahr, const char* name)
    {
        auto* n = new CVADRONC();
        n->setze_uint(e_vadronc_i_jahr, static_cast<unsigned>(jahr));
        n->setze_string(e_vadronc_s_nc, CQString(name));
        CVADRO_NCs::fuege_hinzu(n);
        return n;
    }
};

TEST_P(RegionaleDatensaetze, ErdschlussgebieteFindenDenErstenTreffer)
{
    CErdschlussGebiete* erstes = gebiet(5, 2020, "Nord", "N1");
    // Same year and name as the first area but another number and net: a lookup by name has to
    // settle on one of the two, while the lookups by number, id and net can still tell them apart.
    CErdschlussGebiete* zweites = gebiet(6, 2020, "Nord", "N2", "8");
    CErdschlussGebiete* anderes_jahr = gebiet(7, 2021, "Nord", "N3");
    // These four getters must return the last four arguments of neu in the order 6, 7, 8, 9; a
    // shift by one position would show here.
    EXPECT_EQ(erstes->gib_srwv_pl(), 6.0);
    EXPECT_EQ(erstes->gib_anzstat(), 7);
    EXPECT_EQ(erstes->gib_kabel(), 8.0);
    EXPECT_EQ(erstes->gib_ltg(), 9.0);

    struct SFall {
        CQString ist;
        const char* soll;
    };
    // A key that is not found comes back as its own text, so a caller gets something to display
    // instead of an error. The year belongs to the key: N2 exists in 2020 only, hence 2021 returns
    // "N2" and not "Nord". Among ids, -1 gives an empty text, but other unknown ids give their
    // digits, as 17 and -17 show.
    const SFall faelle[] = {
        {CErdschlussGebiete::gib_nummer_zu_name(2020, CQString("Nord")), "N1"},
        {CErdschlussGebiete::gib_nummer_zu_name(2021, CQString("Nord")), "N3"},
        {CErdschlussGebiete::gib_nummer_zu_name(2020, CQString("Süd")), "Süd"},
        {CErdschlussGebiete::gib_nummer_zu_name(2020, CQString()), ""},
        {CErdschlussGebiete::gib_name_zu_nummer(2020, CQString("N2")), "Nord"},
        {CErdschlussGebiete::gib_name_zu_nummer(2021, CQString("N2")), "N2"},
        {CErdschlussGebiete::gib_name_zu_nummer(2020, CQString()), ""},
        {CErdschlussGebiete::gib_nummer_zu_id(6), "N2"},
        {CErdschlussGebiete::gib_nummer_zu_id(-1), ""},
        {CErdschlussGebiete::gib_nummer_zu_id(17), "17"},
        {CErdschlussGebiete::gib_name_zu_id(7), "Nord"},
        {CErdschlussGebiete::gib_name_zu_id(-1), ""},
        {CErdschlussGebiete::gib_name_zu_id(-17), "-17"},
    };
    // The expected text is decoded as UTF-8 because one case holds an umlaut; both sides are then
    // compared as QString.
    for (const SFall& f : faelle) EXPECT_EQ(QString(f.ist), QString::fromUtf8(f.soll));
    // Areas 5 and 6 both match; the one added first wins. The pointer comparison proves that the
    // list hands out the record itself and not a copy.
    EXPECT_EQ(CErdschlussGebiete::suche(2020, CQString("Nord")), erstes);
    EXPECT_EQ(CErdschlussGebiete::suche(2022, CQString("Nord")), nullptr);
    // Both selections keep the order in which the areas were added, so the vectors are compared
    // element by element.
    EXPECT_EQ(CErdschlussGebiete::gib_gebiete_jahr(2020), (std::vector<CErdschlussGebiete*>{erstes, zweites}));
    EXPECT_EQ(CErdschlussGebiete::gib_gebiete_netz(2020, CQString("8")), (std::vector<CErdschlussGebiete*>{zweites}));
    EXPECT_EQ(CErdschlussGebiete::gib_liste().size(), 3u);
    (void)anderes_jahr;

    // After clearing, the checks go through the lookups alone and no longer touch the pointers
    // obtained above. Each lookup has to cope with an empty list: a selection gives an empty
    // vector, suche a null pointer.
    CErdschlussGebiete::loesche_alle();
    EXPECT_TRUE(CErdschlussGebiete::gib_liste().empty());
    EXPECT_TRUE(CErdschlussGebiete::gib_gebiete_jahr(2020).empty());
    EXPECT_EQ(CErdschlussGebiete::suche(2020, CQString("Nord")), nullptr);
}

TEST_P(RegionaleDatensaetze, SpaltenwerteMitVorgabenUndKopie)
{
    // A fresh record must show "unset" in each kind of column: the marker for integers, 99999999.0
    // for doubles, an empty text for strings. Zero is therefore a real value and not a default.
    COskilNetzGemeinde g;
    EXPECT_EQ(g.frid, -1);
    EXPECT_EQ(g.gib_uint(e_vadrogem_i_lv), REGIONAL_NICHT_GESETZT);
    EXPECT_EQ(g.gib_double(e_vadrogem_d_sr_on), 99999999.0);
    EXPECT_TRUE(g.gib_string(e_vadrogem_s_amt).isEmpty());
    // A column of another table has no slot: it stays unset.
    g.setze_uint(e_vadronc_i_lv, 5);
    EXPECT_EQ(g.gib_uint(e_vadronc_i_lv), REGIONAL_NICHT_GESETZT);

    // The record id is set only to show below that it is not copied.
    g.setze_rid(12);
    g.setze_uint(e_vadrogem_i_lv, 40);
    g.setze_double(e_vadrogem_d_sr_on, 1.25);
    g.setze_string(e_vadrogem_s_amt, CQString("Amt Süd"));
    // Copying takes over the column values but resets frid to -1, although the source holds 12, so
    // the copy never passes for the same stored row.
    const COskilNetzGemeinde kopie(g);
    EXPECT_EQ(kopie.frid, -1);
    EXPECT_EQ(kopie.gib_uint(e_vadrogem_i_lv), 40u);
    EXPECT_EQ(kopie.gib_double(e_vadrogem_d_sr_on), 1.25);
    EXPECT_EQ(QString(kopie.gib_string(e_vadrogem_s_amt)), QStringLiteral("Amt Süd"));
    // The copy has its own values.
    g.setze_uint(e_vadrogem_i_lv, 41);
    EXPECT_EQ(kopie.gib_uint(e_vadrogem_i_lv), 40u);

    CVADRONC n;
    // Id 3 is added twice and before 1; the set keeps it once and in ascending order, so linking
    // may repeat an id without harm.
    n.fuege_service_id_hinzu(3);
    n.fuege_service_id_hinzu(3);
    n.fuege_service_id_hinzu(1);
    EXPECT_EQ(n.gib_service_ids(), (std::set<int>{1, 3}));
}

TEST_P(RegionaleDatensaetze, GemeindenNachJahrSchluesselAmtUndKreis)
{
    CVADROGemeinde* a = gemeinde<CVADROGemeinde>(2020, "TP1");
    CVADROGemeinde* b = gemeinde<CVADROGemeinde>(2021, "TP1");
    // Repeats year and key of the first record. The list does not reject duplicates: selections
    // return both, while suche stops at the first.
    CVADROGemeinde* doppelt = gemeinde<CVADROGemeinde>(2020, "TP1");
    for (CVADROGemeinde* g : {a, b, doppelt}) CVADRO_Gemeinden::fuege_hinzu(g);
    // Year 0 selects all years here, which is why the 2021 record appears between the two of 2020,
    // in the order of adding.
    EXPECT_EQ(CVADRO_Gemeinden::gib_gemeinden_jahr(0), (std::vector<CVADROGemeinde*>{a, b, doppelt}));
    EXPECT_EQ(CVADRO_Gemeinden::gib_gemeinden_jahr(2020), (std::vector<CVADROGemeinde*>{a, doppelt}));
    EXPECT_EQ(CVADRO_Gemeinden::suche(2021, CQString("TP1")), b);
    EXPECT_EQ(CVADRO_Gemeinden::suche(2020, CQString("TP1")), a);
    // The key is compared with its case, so "tp1" does not find "TP1".
    EXPECT_EQ(CVADRO_Gemeinden::suche(2020, CQString("tp1")), nullptr);

    COskilNetzGemeinde* o1 = gemeinde<COskilNetzGemeinde>(2020, "1", "Amt B", "Kreis X");
    COskilNetzGemeinde* o2 = gemeinde<COskilNetzGemeinde>(2020, "2", "Amt B", "Kreis Y");
    COskilNetzGemeinde* o3 = gemeinde<COskilNetzGemeinde>(2020, "3", "", "Kreis X");
    COskilNetzGemeinde* o4 = gemeinde<COskilNetzGemeinde>(2021, "4", "Amt A", "Kreis Z");
    // The records of 2021 and of year 0 separate two readings of year 0: as "all years" in
    // gib_aemter, and as an ordinary year in gib_gemeinden_amt.
    COskilNetzGemeinde* o0 = gemeinde<COskilNetzGemeinde>(0, "5", "Amt B", "Kreis X");
    for (COskilNetzGemeinde* g : {o1, o2, o3, o4, o0}) COskilNetz_Gemeinden::fuege_hinzu(g);
    // The empty office of o3 is not filtered out and stays a member of the set. "Amt B" is held by
    // two records of 2020 but appears once.
    EXPECT_EQ(COskilNetz_Gemeinden::gib_aemter(2020), (std::set<CQString>{CQString(""), CQString("Amt B")}));
    // "Amt A" belongs to 2021 only, so its presence shows that year 0 gathers the offices of all
    // years.
    EXPECT_EQ(COskilNetz_Gemeinden::gib_aemter(0),
              (std::set<CQString>{CQString(""), CQString("Amt A"), CQString("Amt B")}));
    EXPECT_EQ(COskilNetz_Gemeinden::gib_kreise(2020), (std::set<CQString>{CQString("Kreis X"), CQString("Kreis Y")}));
    EXPECT_EQ(COskilNetz_Gemeinden::gib_gemeinden_amt(2020, CQString("Amt B")),
              (std::vector<COskilNetzGemeinde*>{o1, o2}));
    // Year 0 is a year like any other here.
    EXPECT_EQ(COskilNetz_Gemeinden::gib_gemeinden_amt(0, CQString("Amt B")), (std::vector<COskilNetzGemeinde*>{o0}));
    EXPECT_EQ(COskilNetz_Gemeinden::gib_gemeinden_kreis(2020, CQString("Kreis X")),
              (std::vector<COskilNetzGemeinde*>{o1, o3}));
    EXPECT_EQ(COskilNetz_Gemeinden::suche(2021, CQString("4")), o4);

    COskilNetz_Gemeinden::loesche_alle();
    EXPECT_TRUE(COskilNetz_Gemeinden::gib_aemter(0).empty());
    EXPECT_EQ(COskilNetz_Gemeinden::suche(2021, CQString("4")), nullptr);
}

TEST_P(RegionaleDatensaetze, KundencenterMitServicegruppenVerknuepft)
{
    // Groups 11 and 13 name the same customer centre, so one centre has to collect several ids.
    erzeuge_servicegruppe(11, 7, CQString("Leitung A"), CQString("KC Nord"));
    erzeuge_servicegruppe(12, 8, CQString("Leitung B"), CQString("KC Süd"));
    erzeuge_servicegruppe(13, 9, CQString("Leitung C"), CQString("KC Nord"));
    CVADRONC* nord = nc(2020, "KC Nord");
    CVADRONC* west = nc(2020, "KC West");
    CVADRONC* sued = nc(2021, "KC Süd");
    // Differs from "KC Nord" only in case and must stay without a group.
    CVADRONC* klein = nc(2021, "kc nord");
    EXPECT_EQ(CVADRO_NCs::gib_nc_jahr(0).size(), 4u);
    EXPECT_EQ(CVADRO_NCs::gib_nc_jahr(2021), (std::vector<CVADRONC*>{sued, klein}));
    EXPECT_EQ(CVADRO_NCs::suche(2020, CQString("KC Nord")), nord);
    EXPECT_EQ(CVADRO_NCs::suche(2021, CQString("KC Nord")), nullptr);

    // Linking compares names alone, not years: the centres of 2020 and 2021 are matched against
    // the same groups. The returned text has one line for each centre without a group, in list
    // order, so "KC West" precedes "kc nord".
    const CQString fehlend = CVADRO_NCs::verknuepfe_services();
    EXPECT_EQ(nord->gib_service_ids(), (std::set<int>{11, 13}));
    EXPECT_EQ(sued->gib_service_ids(), (std::set<int>{12}));
    EXPECT_TRUE(west->gib_service_ids().empty());
    EXPECT_TRUE(klein->gib_service_ids().empty());
    EXPECT_EQ(QString(fehlend), QStringLiteral("NC KC West aus Tabelle UX_SERVICE nicht gefunden.\n"
                                               "NC kc nord aus Tabelle UX_SERVICE nicht gefunden.\n"));
    // A second link keeps the ids.
    EXPECT_EQ(QString(CVADRO_NCs::verknuepfe_services()), QString(fehlend));
    EXPECT_EQ(nord->gib_service_ids(), (std::set<int>{11, 13}));
}

TEST_P(RegionaleDatensaetze, GebietsserviceNachIdUndPaar)
{
    // Entries 4 and 5 hold the same pair under different ids, and entry 6 has an empty
    // customer-centre name; the pair lookup below depends on both.
    CGebietsservicen::fuege_an(4, 0, CQString("KC Nord"), CQString("GS 1"));
    CGebietsservicen::fuege_an(5, 0, CQString("KC Nord"), CQString("GS 1"));
    CGebietsservicen::fuege_an(6, 0, CQString(""), CQString("GS 2"));
    struct SFall {
        CQString ist;
        const char* soll;
    };
    const SFall texte[] = {
        {CGebietsservicen::gib_gebietsservice(4), "GS 1"},     {CGebietsservicen::gib_gebietsservice(-1), ""},
        {CGebietsservicen::gib_gebietsservice(-2), "???"},     {CGebietsservicen::gib_gebietsservice(17), "17"},
        {CGebietsservicen::gib_servicegruppe(5), "KC Nord"},   {CGebietsservicen::gib_servicegruppe(-1), ""},
        {CGebietsservicen::gib_servicegruppe(-2), "-2"},
    };
    for (const SFall& f : texte) EXPECT_EQ(QString(f.ist), QString::fromUtf8(f.soll));
    // The stored name must be the beginning of the searched KC text, not the other way round. An
    // empty searched KC text or service finds nothing, even though the empty name of entry 6
    // matches other texts.
    const struct {
        const char* kc;
        const char* service;
        int id;
    } paare[] = {
        {"KC Nord", "GS 1", 4},          // the first of two equal pairs
        {"KC Nord (Mitte)", "GS 1", 4},  // the KC text begins with the name
        {"kc nord", "GS 1", -1},         // case counts
        {"KC Nord", "GS", -1},           // the service must match exactly
        {"irgendein KC", "GS 2", 6},     // an empty KC name matches every KC text
        {"", "GS 2", -1},
        {"KC Nord", "", -1},
    };
    for (const auto& p : paare)
        EXPECT_EQ(CGebietsservicen::suche_id(CQString(p.kc), CQString(p.service)), p.id) << p.kc << "/" << p.service;
}

TEST_P(RegionaleDatensaetze, GebietsserviceGelesenMitGruppenId)
{
    erzeuge_servicegruppe(21, 7, CQString("L"), CQString("KC Nord"));
    erzeuge_servicegruppe(22, 8, CQString("L"), CQString("KC Nord"));
    erzeuge_servicegruppe(23, 9, CQString("L"), CQString("KC Süd"));
    // An empty table is no error: the reader returns the number of rows read, here 0.
    EXPECT_EQ(CGebietsservice::lese_gebietsservice(), 0);
    // The ids run against the sort order, "KC Ost" has no service group, and one service is NULL,
    // which must arrive as an empty text.
    ASSERT_TRUE(sql(QStringLiteral("INSERT INTO ux_gservice (stid, servicegrp, gservice) VALUES "
                                   "(1, 'KC Süd', 'B'), (2, 'KC Nord', 'Z'), (3, 'KC Nord', 'A'), "
                                   "(4, 'KC Ost', 'C'), (5, 'KC Süd', NULL)")));
    // A leftover entry that the reader has to remove: the list compared below contains no id 99.
    CGebietsservicen::fuege_an(99, 0, CQString("alt"), CQString("alt"));
    ASSERT_EQ(CGebietsservice::lese_gebietsservice(), 5);
    // Each line shows id, group id, KC and service. In the sorted run KC Nord takes group 21 (not
    // 22), KC Ost finds none and keeps 21, and KC Süd then switches to 23.
    QStringList gelesen;
    for (const auto& s : CGebietsservicen::gib_liste())
        gelesen << QStringLiteral("%1 %2 %3 %4").arg(s->id).arg(s->gid).arg(s->servicegruppe, s->gservice);
    // Sorted by KC and service; the first group of a KC gives the id, a KC
    // without a group keeps the id found before.
    EXPECT_EQ(gelesen, (QStringList{"3 21 KC Nord A", "2 21 KC Nord Z", "4 21 KC Ost C", "5 23 KC Süd ",
                                    "1 23 KC Süd B"}));

    // Without the table the reader also returns 0, exactly as for an empty one; only the log line
    // tells the two apart. The five entries read before must be gone as well.
    ASSERT_TRUE(sql(QStringLiteral("DROP TABLE ux_gservice")));
    CLogZeilen log;
    EXPECT_EQ(CGebietsservice::lese_gebietsservice(), 0);
    EXPECT_TRUE(CGebietsservicen::gib_liste().empty());
    EXPECT_GE(log.zaehle(QStringLiteral("lese_gebietsservice: Fehler beim Zugriff auf Tabelle ux_gservice")), 1) << log.zeilen.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, RegionaleDatensaetze,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
