// The station lookups of customer version 1 on a real electricity database:
// the substation maps per customer centre and level, the earth-fault areas,
// circuits and stations of a substation, a station's place data, and the
// low-voltage municipalities, districts and stations. Every compared value
// is bound; a failing statement is reported and leaves the result empty.
#include "tests/zevav/entry/vadro_testhilfe.h"

using namespace orvesta::test;

namespace {

// Joins each pair as "first|second", so ("K1", "10") becomes "K1|10", and keeps the order of the
// list. The comparisons therefore check sorting as well as content.
QStringList paare(const QList<QPair<QString, QString>>& l)
{
    QStringList t;
    for (const auto& p : l) t << p.first + "|" + p.second;
    return t;
}

// A std::map runs in ascending key order, so the expected lists must be written sorted by key and
// not in the order of insertion. An entry with empty key and empty value shows up as "=".
QStringList karte(const std::map<QString, QString>& m)
{
    QStringList t;
    for (const auto& [k, v] : m) t << k + "=" + v;
    return t;
}

using VadroStationen = CVadroDatenbankTest;

TEST_P(VadroStationen, UmspannwerkeJeKundencenterUndEbene)
{
    // Without a ready database the test ends here and compares nothing.
    if (!fbereit) return;
    // The five KC Nord rows give three entries. " N1 " and " Nord " fall together with the first
    // row once trimmed, and the row without a code drops out. N0 and N1 both stay although they
    // share the name Nord, because the map is keyed by code. The O'Brien row belongs to another
    // centre and must not appear.
    ms({"KC Nord", "Nord", "N1"});
    ms({"KC Nord", " Nord ", " N1 "});
    ms({"KC Nord", "Süd", "S1"});
    ms({"KC Nord", "Ohne Code", ""});
    ms({"KC Nord", "Nord", "N0"});
    ms({"KC O'Brien", "Fremd", "F1"});
    hs({"KC Nord", "Nord", "HN1"});

    // An empty return text means success; a failure returns a message instead.
    EXPECT_EQ(QString(CVadro_stationen::lese_daten(7, true)), QString());
    EXPECT_EQ(karte(CVadro_stationen::gib_uw_tabelle_ms()), QStringList({"N0=Nord", "N1=Nord", "S1=Süd"}));
    EXPECT_TRUE(CVadro_stationen::gib_uw_tabelle().empty());
    EXPECT_TRUE(CVadro_stationen::ist_geladen(7, true));
    // The loaded state is kept per level: reading medium voltage for centre 7 says nothing about
    // its high-voltage map.
    EXPECT_FALSE(CVadro_stationen::ist_geladen(7, false));
    // Two codes lead to Nord, and the search by name gives the first one in code order, N0 and not
    // N1.
    EXPECT_EQ(QString(CVadro_stationen::gib_kennung_zu_uw(CQString("Nord"), true)), "N0");
    EXPECT_EQ(QString(CVadro_stationen::gib_uw_zu_kennung(CQString("S1"), true)), "Süd");
    EXPECT_EQ(QString(CVadro_stationen::gib_uw_zu_kennung(CQString("S1"), false)), QString());
    // The name is compared with case, so "nord" does not find "Nord".
    EXPECT_EQ(QString(CVadro_stationen::gib_kennung_zu_uw(CQString("nord"), true)), QString());

    // Reading the other level fills its own map and leaves the three medium-voltage entries in
    // place.
    EXPECT_EQ(QString(CVadro_stationen::lese_daten(7, false)), QString());
    EXPECT_EQ(karte(CVadro_stationen::gib_uw_tabelle()), QStringList({"HN1=Nord"}));
    EXPECT_EQ(CVadro_stationen::gib_uw_tabelle_ms().size(), 3u);

    // A loaded map is not read again; -1 reads nothing.
    ms({"KC Nord", "Neu", "X1"});
    EXPECT_EQ(QString(CVadro_stationen::lese_daten(7, true)), QString());
    EXPECT_EQ(CVadro_stationen::gib_uw_tabelle_ms().size(), 3u);
    EXPECT_EQ(QString(CVadro_stationen::lese_daten(-1, true)), QString());
    // The call with -1 has neither cleared the map nor changed the centre it belongs to.
    EXPECT_TRUE(CVadro_stationen::ist_geladen(7, true));

    // Centre names are bound: an apostrophe is found, an injection text
    // finds nothing.
    const struct {
        // The order of the cases matters. By the time centre 7 comes round again, 8 and 9 have
        // replaced it, so it is read afresh and X1, inserted after the first read, now appears.
        // Only the centre loaded last is remembered.
        int id;
        QStringList erwartet;
    } faelle[] = {{8, {"F1=Fremd"}}, {9, {}}, {7, {"N0=Nord", "N1=Nord", "S1=Süd", "X1=Neu"}}};
    for (const auto& f : faelle) {
        EXPECT_EQ(QString(CVadro_stationen::lese_daten(f.id, true)), QString()) << f.id;
        EXPECT_EQ(karte(CVadro_stationen::gib_uw_tabelle_ms()), f.erwartet) << f.id;
        // Centre 9 finds no rows and still counts as loaded. An empty result is a valid one,
        // unlike a failed statement.
        EXPECT_TRUE(CVadro_stationen::ist_geladen(f.id, true)) << f.id;
    }
}

TEST_P(VadroStationen, FehlgeschlageneAbfrageMeldetUndLaedtBeimNaechstenMalNeu)
{
    if (!fbereit) return;
    // Dropping the table makes the statement itself fail, which has to be told apart from a table
    // without matching rows.
    sql("DROP TABLE ux_ms_trafo");
    CLogMitschnitt log;
    // The caller gets a general text about transformer data, while the log line checked below
    // names the table.
    EXPECT_EQ(QString(CVadro_stationen::lese_daten(7, true)),
              QStringLiteral("lese_daten: Fehler beim Zugriff auf Trafodaten"));
    EXPECT_TRUE(CVadro_stationen::gib_uw_tabelle_ms().empty());
    // The centre must stay unloaded after a failure. Otherwise the next call would take the empty
    // map for the answer and never read again.
    EXPECT_FALSE(CVadro_stationen::ist_geladen(7, true));
    EXPECT_TRUE(log.zeilen.filter("lese_daten: Fehler beim Zugriff auf Tabelle ux_ms_trafo").size() == 1)
        << log.zeilen.join("\n").toStdString();
    // The table is still missing here, so each of these lookups runs into the failure too and has
    // to come back empty.
    EXPECT_TRUE(CVadro_stationen::gib_egebiet_liste(CQString("Nord")).isEmpty());
    EXPECT_TRUE(CVadro_stationen::gib_stkbez_liste(CQString("Nord"), true).isEmpty());
    EXPECT_TRUE(CVadro_stationen::gib_stat_popliste(CQString("Nord"), CQString("K1"), true).isEmpty());
    EXPECT_EQ(QString(CVadro_stationen::gib_station_gemeinde(CQString("T1")).fplz), QString());
    // SetUp is run by hand a second time so that ux_ms_trafo exists again for the insert. The same
    // centre 7 then has to load with one entry.
    SetUp();
    ms({"KC Nord", "Nord", "N1"});
    EXPECT_EQ(QString(CVadro_stationen::lese_daten(7, true)), QString());
    EXPECT_EQ(CVadro_stationen::gib_uw_tabelle_ms().size(), 1u);
}

TEST_P(VadroStationen, GebieteKreiseUndStationenEinesUmspannwerks)
{
    if (!fbereit) return;
    // kc, uw, uwkenn, egebiet, spg, skr, gs, gemeinde, tsname, tsnummer, plz
    ms({"KC Nord", "Nord", "N1", "EG B", "20", "K2", "GS1", "Dorf", "Station B", "T2", "12345"});
    ms({"KC Nord", "Nord", "N1", " EG A ", "20", "K1", " GS9 ", " Stadt ", "Station A", "T1", " 54321 "});
    ms({"KC Nord", "Nord", "N1", "EG A", "10", "K1", "", "", "Station A", "T1"});
    ms({"KC Nord", "Nord", "N1", "", "", "K3", "", "", "", "T9"});
    ms({"KC Nord", "Nord", "N1", "EG B", "20", "K1", "", "", "O'Brien", "T3"});
    ms({"KC Ost", "Nord", "N1", "EG Fremd", "20", "K1"});
    hs({"KC Nord", "Nord", "HN1", "EG H", "110", "H1"});
    // The lists below depend on the centre loaded here. The KC Ost row has the same substation
    // name and code, and its area "EG Fremd" must stay out of the area list.
    ASSERT_EQ(QString(CVadro_stationen::lese_daten(7, true)), QString());

    // Five rows of KC Nord give two areas: " EG A " is trimmed and merged with "EG A", the
    // repeated "EG B" counts once, and the row without an area is left out.
    EXPECT_EQ(CVadro_stationen::gib_egebiet_liste(CQString("Nord")), QStringList({"EG A", "EG B"}));
    // Each pair is circuit and voltage. K1 appears once per voltage, 10 and 20, although two KC
    // Nord rows have K1 at 20. K3 has no voltage and is missing.
    EXPECT_EQ(paare(CVadro_stationen::gib_stkbez_liste(CQString("Nord"), true)),
              QStringList({"K1|10", "K1|20", "K2|20"}));
    // The level belongs to the remembered substation.
    EXPECT_EQ(paare(CVadro_stationen::gib_stkbez_liste(CQString("Nord"), false)), QStringList({"H1|110"}));
    // Each line is name, tab, number. Station A has rows at two voltages and is listed once. The
    // bare tab matches the KC Ost row, which has circuit K1 but neither name nor number; K3 has no
    // such row, so its list holds just the nameless T9.
    EXPECT_EQ(CVadro_stationen::gib_stat_popliste(CQString("Nord"), CQString("K1"), true),
              QStringList({"\t", "O'Brien\tT3", "Station A\tT1"}));
    EXPECT_EQ(CVadro_stationen::gib_stat_popliste(CQString("Nord"), CQString("K3"), true), QStringList({"\tT9"}));
    // With false the high-voltage table is asked, and its single row has circuit H1, not K1.
    EXPECT_TRUE(CVadro_stationen::gib_stat_popliste(CQString("Nord"), CQString("K1"), false).isEmpty());

    const CStationsgemeinde ort = CVadro_stationen::gib_station_gemeinde(CQString("T1"));
    // Place data come back exactly as stored, with the surrounding spaces, while the area names
    // above were trimmed.
    EXPECT_EQ(QString(ort.fplz), " 54321 ");
    EXPECT_EQ(QString(ort.fgemeindeschluessel), " GS9 ");
    EXPECT_EQ(QString(ort.fgemeinde), " Stadt ");
    EXPECT_EQ(QString(CVadro_stationen::gib_station_gemeinde(CQString("T0")).fgemeinde), QString());

    // Lists of the remembered substation are not read again.
    ms({"KC Nord", "Nord", "N1", "EG C", "20", "K4"});
    EXPECT_EQ(CVadro_stationen::gib_egebiet_liste(CQString("Nord")).size(), 2);
    EXPECT_EQ(CVadro_stationen::gib_stkbez_liste(CQString("Nord"), false).size(), 1);

    // Injection texts in every looked-up value find nothing.
    const CQString boese("Nord' OR '1'='1");
    // These calls also replace the remembered substation. That is why the later call for Nord
    // reads again and finds EG C, which was still hidden a few lines above.
    EXPECT_TRUE(CVadro_stationen::gib_egebiet_liste(boese).isEmpty());
    EXPECT_TRUE(CVadro_stationen::gib_stkbez_liste(boese, true).isEmpty());
    EXPECT_TRUE(CVadro_stationen::gib_stat_popliste(boese, CQString("K1"), true).isEmpty());
    EXPECT_TRUE(CVadro_stationen::gib_stat_popliste(CQString("Nord"), CQString("K1' OR '1'='1"), true).isEmpty());
    EXPECT_EQ(QString(CVadro_stationen::gib_station_gemeinde(CQString("T1' OR '1'='1")).fplz), QString());
    EXPECT_EQ(CVadro_stationen::gib_egebiet_liste(CQString("Nord")), QStringList({"EG A", "EG B", "EG C"}));

    // A reset forgets the remembered substation with its lists.
    CVadro_stationen::loesche_ms_trafodaten();
    // The empty name is the critical case: if the lists outlived the reset, it would match the
    // cleared substation and return the old entries.
    EXPECT_TRUE(CVadro_stationen::gib_egebiet_liste(CQString()).isEmpty());
    EXPECT_TRUE(CVadro_stationen::gib_stkbez_liste(CQString(), true).isEmpty());
}

using VadroNsStationen = CVadroDatenbankTest;

// The generator's transformers of substation code and circuit: an empty
// entry, then each distinct line once, ascending; the medium-voltage line
// ends with an empty field. Both conditions are bound.
TEST_P(VadroStationen, TrafosJeUmspannwerkUndStromkreis)
{
    if (!fbereit) return;
    // The inserts below name these columns, so they have to be added first. ux_ms_trafo already
    // has gemeinde; ux_hs_trafo gets it here.
    for (const char* s : {"tstyp", "trafo", "trafotyp", "leistung", "kundenname", "kundennummer", "branche"})
        sql(QStringLiteral("ALTER TABLE ux_ms_trafo ADD %1 VARCHAR(40)").arg(QLatin1String(s)));
    for (const char* s : {"gemeinde", "satyp", "trafo", "trafotyp", "leistung"})
        sql(QStringLiteral("ALTER TABLE ux_hs_trafo ADD %1 VARCHAR(40)").arg(QLatin1String(s)));
    const QString ms_sql = QStringLiteral(
        "INSERT INTO ux_ms_trafo (kc, uw, uwkenn, egebiet, spg, skr, gemeindeschluessel, gemeinde, tsname, tsnummer, "
        "tstyp, trafo, trafotyp, leistung, kundenname, kundennummer, branche) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // The values follow the column order of the insert, so index 5 is the circuit, 8 the station
    // name and 11 the transformer. The circuit K'3 carries an apostrophe to test the binding with
    // a value that does match.
    const QVariantList b{"KC Nord", "Nord", "N1", "E1", "20", "K'3", "0815", "Dorf", "TS B", "1002", "Turm", "T2",
                         "DT", "400", "Meier", "77", "Bau"};
    QVariantList a = b;
    a[8] = QStringLiteral("TS A");
    a[11] = QStringLiteral("T1");
    // The order b, a, b checks two things at once: the repeated b must appear once, and a must
    // come before it although it was inserted later.
    sql(ms_sql, b);
    sql(ms_sql, a);
    sql(ms_sql, b);
    QVariantList fremd = a;
    // Only the circuit differs from row a, so this row would show up if the circuit condition were
    // not applied.
    fremd[5] = QStringLiteral("K4");
    sql(ms_sql, fremd);
    sql(QStringLiteral("INSERT INTO ux_hs_trafo (kc, uw, uwkenn, spg, skr, trafo, trafotyp, leistung) VALUES "
                       "(?,?,?,?,?,?,?,?)"),
        {"KC Nord", "Nord", "N1", "110", "F1", "TR1", "HT", "40"});
    // Builds the expected medium-voltage line from an inserted row. The indices put the insert
    // columns into output order: name, number, rating (13), station type (10) and so on, with kc
    // and uw left out. Row b begins "TS B", "1002", "400", "Turm", "T2". The tab added at the end
    // stands for the empty last field.
    const auto zeile = [](const QVariantList& w) {
        const QList<int> ordnung{8, 9, 13, 10, 11, 12, 6, 7, 2, 3, 4, 5, 14, 15, 16};
        QStringList t;
        for (int i : ordnung) t << w.at(i).toString();
        return t.join(QLatin1Char('\t')) + QLatin1Char('\t');
    };
    EXPECT_EQ(CVadro_stationen::gib_trafos(CQString("N1"), CQString("K'3"), true),
              (QStringList{QString(), zeile(a), zeile(b)}));
    // The high-voltage line has six fields and no closing tab.
    EXPECT_EQ(CVadro_stationen::gib_trafos(CQString("N1"), CQString("F1"), false),
              (QStringList{QString(), QStringLiteral("TR1\tHT\t40\tN1\t110\tF1")}));
    // No match still gives the empty entry. A failed statement, as after the drop below, gives a
    // list without any entry, so the two outcomes can be told apart.
    EXPECT_EQ(CVadro_stationen::gib_trafos(CQString("N1"), CQString("x' OR '1'='1"), true), QStringList{QString()});
    sql("DROP TABLE ux_hs_trafo");
    CLogMitschnitt log;
    EXPECT_TRUE(CVadro_stationen::gib_trafos(CQString("N1"), CQString("F1"), false).isEmpty());
}

TEST_P(VadroNsStationen, GemeindenOrtsteileUndStationen)
{
    if (!fbereit) return;
    // kc, gemeinde, ortsteil, tsname, tsnummer, plz, gemeindeschluessel
    ns({"KC Nord", "Dorf", "Oberdorf", "Zeta", "T2", "11111", "GS1"});
    ns({"KC Nord", "Dorf", "Unterdorf", "Alpha", "T1", "22222", "GS2"});
    ns({"KC Nord", " Dorf ", "Rand", "Rho", "T7"});
    ns({"KC Nord", "Stadt", "", "Beta", "T3", " 33333 ", "GS3"});
    ns({"KC Nord", "Dorf", "Oberdorf", "Gamma", "T2"});
    ns({"KC Nord", "Dorf", "Oberdorf", "Ohne Nummer", ""});
    ns({"KC Nord", "Dorf", "Oberdorf", "", "T4"});
    ns({"KC Ost", "Fremd", "X", "Fremd", "T9"});

    // Each read replaces the list. " Dorf " is trimmed and merges with "Dorf"; a centre without
    // rows leaves just the empty entry.
    CVADRO_fe::lese_gemeinde(CQString("KC Nord"));
    EXPECT_EQ(CVADRO_fe::gib_gemeinden(), QStringList({"", "Dorf", "Stadt"}));
    CVADRO_fe::lese_gemeinde(CQString("KC Leer"));
    EXPECT_EQ(CVADRO_fe::gib_gemeinden(), QStringList({""}));
    CVADRO_fe::lese_gemeinde(CQString("KC Nord' OR '1'='1"));
    EXPECT_EQ(CVADRO_fe::gib_gemeinden(), QStringList({""}));

    // The municipality read last found nothing, yet the districts of Dorf are found, so this
    // lookup does not depend on that list. "Rand" is stored under " Dorf " and is missing: the
    // search compares the stored text untrimmed.
    EXPECT_EQ(CVADRO_fe::gib_ortsteile(CQString("Dorf")), QStringList({"", "Oberdorf", "Unterdorf"}));
    EXPECT_TRUE(CVADRO_fe::ist_bekannter_ortsteil(CQString("Oberdorf")));
    // The empty entry stands in the list but does not count as a known district.
    EXPECT_FALSE(CVADRO_fe::ist_bekannter_ortsteil(CQString("")));

    // The map is keyed by station number. Zeta and Gamma share T2 and Zeta is kept, the station
    // without a number is left out, and T4 stays with an empty name.
    EXPECT_EQ(karte(CVADRO_fe::gib_stationen(CQString("Dorf"), CQString("Oberdorf"))),
              QStringList({"=", "T2=Zeta", "T4="}));
    EXPECT_EQ(QString(CVADRO_fe::gib_stationsname(CQString("T4"))), QString());
    EXPECT_EQ(QString(CVADRO_fe::gib_stationsname(CQString("T2"))), "Zeta");
    // An unknown district reads the municipality.
    EXPECT_EQ(karte(CVADRO_fe::gib_stationen(CQString("Dorf"), CQString("Nirgends"))),
              QStringList({"=", "T1=Alpha", "T2=Zeta", "T4="}));
    // The same pair is answered from the map.
    ns({"KC Nord", "Dorf", "Nirgends", "Neu", "T5"});
    // T5 was inserted for exactly this pair, so a fresh read would change the result; four entries
    // show that nothing was read.
    EXPECT_EQ(CVADRO_fe::gib_stationen(CQString("Dorf"), CQString("Nirgends")).size(), 4u);
    // After the district list was emptied a known-district text reads the
    // municipality again.
    CVADRO_fe::loesche_ortsteile();
    // The five entries are the empty one, T1, T2, T4 and the T5 inserted above.
    EXPECT_EQ(CVADRO_fe::gib_stationen(CQString("Dorf"), CQString("Oberdorf")).size(), 5u);
    EXPECT_EQ(karte(CVADRO_fe::gib_stationen(CQString("Dorf' OR '1'='1"), CQString())), QStringList({"="}));
    EXPECT_EQ(CVADRO_fe::gib_ortsteile(CQString("Dorf' OR '1'='1")), QStringList({""}));
    // A district whose name is an injection text is found as itself.
    ns({"KC Nord", "Dorf", "x' OR '1'='1", "Boese", "T8"});
    // The district list has to be read first, because it makes the text a known district. Without
    // that the next call would fall back to the whole municipality and return more than T8.
    ASSERT_TRUE(CVADRO_fe::gib_ortsteile(CQString("Dorf")).contains("x' OR '1'='1"));
    EXPECT_EQ(karte(CVADRO_fe::gib_stationen(CQString("Dorf"), CQString("x' OR '1'='1"))),
              QStringList({"=", "T8=Boese"}));

    // T3 is stored with the postcode " 33333 " and expected trimmed. Unknown numbers give empty
    // texts throughout.
    const struct {
        const char *nummer, *ortsteil, *gemeinde, *plz, *gs;
    } faelle[] = {
        {"T1", "Unterdorf", "Dorf", "22222", "GS2"},
        {"T3", "", "Stadt", "33333", "GS3"},
        {"T0", "", "", "", ""},
        {"T1' OR '1'='1", "", "", "", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nummer);
        EXPECT_EQ(QString(CVADRO_fe::gib_ortsteil(CQString(f.nummer))), f.ortsteil);
        EXPECT_EQ(QString(CVADRO_fe::gib_gemeinde(CQString(f.nummer), false)), f.gemeinde);
        const auto p = CVADRO_fe::gib_PLZ_Gemeindeschluessel(CQString(f.nummer), false);
        EXPECT_EQ(QString(p.first), f.plz);
        EXPECT_EQ(QString(p.second), f.gs);
    }
    // With the switch the medium-voltage transformer table answers.
    ms({"KC Nord", "Nord", "N1", "", "", "", "MSGS", "MS-Dorf", "S", "T1", "99999"});
    EXPECT_EQ(QString(CVADRO_fe::gib_gemeinde(CQString("T1"), true)), "MS-Dorf");
    EXPECT_EQ(QString(CVADRO_fe::gib_PLZ_Gemeindeschluessel(CQString("T1"), true).second), "MSGS");
}

TEST_P(VadroNsStationen, FehlgeschlageneAbfrageLaesstListenLeer)
{
    if (!fbereit) return;
    ns({"KC Nord", "Dorf", "Oberdorf", "Zeta", "T2"});
    // A successful read comes first so that the failing one has an old list to clear; "Dorf" must
    // not survive it.
    CVADRO_fe::lese_gemeinde(CQString("KC Nord"));
    sql("DROP TABLE ux_ns_stationen");
    CLogMitschnitt log;
    CVADRO_fe::lese_gemeinde(CQString("KC Nord"));
    // After a failure even the empty entry is missing, whereas a centre without rows keeps it. The
    // station map still holds its empty entry.
    EXPECT_TRUE(CVADRO_fe::gib_gemeinden().isEmpty());
    EXPECT_TRUE(CVADRO_fe::gib_ortsteile(CQString("Dorf")).isEmpty());
    EXPECT_EQ(karte(CVADRO_fe::gib_stationen(CQString("Dorf"), CQString())), QStringList({"="}));
    EXPECT_EQ(QString(CVADRO_fe::gib_ortsteil(CQString("T2"))), QString());
    EXPECT_EQ(log.zeilen.filter("lese_gemeinde: Fehler beim Zugriff auf Tabelle ux_ns_stationen").size(), 1)
        << log.zeilen.join("\n").toStdString();
}

// The two fixture names are aliases of one class, but googletest keeps suites apart by name. Each
// needs its own instantiation, or its tests would not run on either database.
INSTANTIATE_TEST_SUITE_P(Datenbanken, VadroStationen,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);
INSTANTIATE_TEST_SUITE_P(Datenbanken, VadroNsStationen,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
