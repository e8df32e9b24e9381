// The station list: its offer, the station choice and counts of a worked
// example, merging station texts by whole parts, rows of other networks
// and operators kept apart, cancelling, desktop and server alike, and the
// fault list the row action opens (the station key set on the new list,
// never spliced into the configuration text).
#include "zevav/evaluations/causwertstatliste.h"

#include "lokal_server_testhilfe.h"
#include "stoe_testhilfe.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertstoeliste.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "foundation/widgets/zeittexte.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/registrierung_strom.h"

#include <gtest/gtest.h>

namespace {

using stoe_test::neue_auswertung;
using stoe_test::setze_einstellung;

struct SStufe {
    const char* kennung;
    const char* text;
    int sekunden;  // 0: no interruption
};

class Statliste : public stoe_test::StoeTest {
protected:
    CStoerung& fall(const std::shared_ptr<CGGDatensatz>& n, const char* nummer, std::initializer_list<SStufe> stufen)
    {
        CStoerung& st = fehler(n, {1, 1, 2, {}, -1});
        st.setze_o(CQString(nummer));
        for (const SStufe& s : stufen) {
            CVersorgungsstufen* vu = st.neue_versorgungsstufe(true);
            CZeitVDN t(1, 3, 2023, 8, 0, 0, 0);
            vu->setze_beginn_direkt(t);
            t.addiere_sekunden(s.sekunden);
            vu->setze_ende_direkt(t);
            vu->setze_stkennung(CQString(s.kennung));
            vu->setze_sttext(CQString(s.text));
        }
        return st;
    }
    static std::unique_ptr<CAuswertStatliste> liste(std::initializer_list<int> spalten = {221, 222, 55, 56, 57, 58})
    {
        auto a = neue_auswertung<CAuswertStatliste>(spalten);
        stoe_test::setze_variation(*a, 2, false);
        return a;
    }
    static std::vector<QStringList> zeilen(CAuswertungen& a) { return orvesta::test::zeilen_als_text(a); }
};

TEST_F(Statliste, AngebotUndEinstellungen)
{
    std::unique_ptr<CAuswertungen> erzeugt(erzeuge_auswertung(15));
    ASSERT_NE(dynamic_cast<CAuswertStatliste*>(erzeugt.get()), nullptr);
    CAuswertStatliste a;
    EXPECT_EQ(a.erg_all, 6);
    EXPECT_EQ(a.erg_typ, (QVector<int>{55}));
    std::vector<unsigned> filter;
    for (int i = 0; i < a.num_of_settings; ++i) filter.push_back(a.gib_filterkennung(i));
    EXPECT_EQ(filter, (std::vector<unsigned>{114, 1, 17, 51, 48, 47, 44, 45, 46}));
    std::vector<unsigned> varianten;
    for (int i = 0; i < a.num_of_variation; ++i) varianten.push_back(a.gib_variationskennung(i));
    EXPECT_EQ(varianten, (std::vector<unsigned>{2, 26, 1}));
    EXPECT_EQ(a.gib_text_maske(), QString("Störungsliste"));
    a.erg_typ = {56, 57, 58};
    a.erg_col = 3;
    EXPECT_EQ(a.gib_aktives_format(0), 3);
    EXPECT_EQ(a.gib_aktives_format(1), 0);
    EXPECT_EQ(a.gib_aktives_format(2), 2);
    EXPECT_EQ(a.gib_aktives_format(3), 0);
    EXPECT_EQ(a.gib_aktive_ueberschrift(-1), QString("???"));

    setze_kundenversion(2);
    CAuswertStatliste murvask;
    EXPECT_EQ(murvask.erg_all, 10);
    setze_kundenversion(0);
}

TEST_F(Statliste, StationenEinesBeispiels)
{
    auto n = netz("1", 10, 0);
    // F1: station S1 twice (the later stage counts), S2 without
    // interruption, a station known by its text only, a stage with neither.
    fall(n, "F1", {{"S1", "TS\t1", 600}, {"S1", "TS 1b", 1200}, {"S2", "TS 2", 0}, {"", "Mitte", 300}, {"", "", 60}});
    fall(n, "F2", {{"S1", "TS 1", 1800}});
    auto a = liste();
    ASSERT_TRUE(a->werte_aus(false));
    const std::vector<QStringList> z = zeilen(*a);
    ASSERT_EQ(z.size(), 2u);
    // Key cells: operator, network, voltage level, station; then the cells.
    EXPECT_EQ(z[0].value(0), QString("0100"));
    EXPECT_EQ(z[0].value(1), QString("1"));
    EXPECT_EQ(z[0].value(3), QString("Mitte"));
    EXPECT_EQ(z[0].mid(4), (QStringList{"", "Mitte", "1", "5", "1", "5"}));
    EXPECT_EQ(z[1].value(3), QString("S1"));
    // Two faults: Qu = (1200 + 1800) s in minutes, Tu = Qu / 2.
    EXPECT_EQ(z[1].mid(4), (QStringList{"S1", "TS 1,TS 1b", "2", "25", "2", "50"}));
}

TEST_F(Statliste, StationstexteVereinenNachGanzenTeilen)
{
    struct SFall {
        const char* alt;
        const char* neu;
        const char* ergebnis;
    };
    const SFall faelle[] = {{"TS 12", "TS 1", "TS 12,TS 1"},
                            {"TS 12", "TS 3,TS 12", "TS 12,TS 3"},
                            {"", "A", "A"},
                            {"A,B", "B", "A,B"},
                            {"A", "", "A"}};
    for (const SFall& f : faelle)
        EXPECT_EQ(CAuswertStatliste::vereine_stationstexte(CQString(f.alt), CQString(f.neu)), QString(f.ergebnis))
            << f.alt << " + " << f.neu;

    // Through the run: "TS 1" beside "TS 12" stays a part of its own.
    auto n = netz("1", 10, 0);
    fall(n, "F1", {{"S", "TS 12", 60}});
    fall(n, "F2", {{"S", "TS 1", 60}});
    auto a = liste({222, 55});
    ASSERT_TRUE(a->werte_aus(false));
    const std::vector<QStringList> z = zeilen(*a);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].mid(4), (QStringList{"TS 12,TS 1", "2"}));
}

// One station key in networks that differ only where a key field is unset,
// and in networks of other operators: never one row.
TEST_F(Statliste, StationenAndererNetzeBleibenGetrennt)
{
    auto n1 = netz("1", 10, 0);
    // Not in the network store: its key has no network kind.
    auto ohne_art = std::make_shared<CGGDatensatz>();
    ohne_art->schluessel = auswertung_test::netzschluessel(2, "0100", "1", 2023);
    ohne_art->schluessel.netzart = static_cast<ENetzart>(99999999);
    ohne_art->setze_schema(1);
    auto fremd = netz("1", 10, 0, 2, 2023, "0200");
    fall(n1, "F1", {{"S1", "TS 1", 60}});
    fall(ohne_art, "F2", {{"S1", "TS 1", 120}});
    fall(fremd, "F3", {{"S1", "TS 1", 180}});
    auto a = liste({55, 58});
    ASSERT_TRUE(a->werte_aus(false));
    const std::vector<QStringList> z = zeilen(*a);
    ASSERT_EQ(z.size(), 3u);
    for (const QStringList& zeile : z) EXPECT_EQ(zeile.value(4), QString("1"));
    EXPECT_EQ(z[2].value(0), QString("0200"));
}

// With the month variation the period cell reads "03_<month name>".
TEST_F(Statliste, MonatImZeitraum)
{
    auto n = netz("1", 10, 0);
    fall(n, "F1", {{"S1", "A", 60}});
    auto a = liste({55});
    for (int i = 0; i < a->num_of_variation; ++i)
        if (a->gib_variationskennung(i) == 26) {
            a->setze_variation_gewaehlt(i, true);
            a->waehle_variationswert(i, gib_variablen_text(27));
        }
    ASSERT_TRUE(a->werte_aus(false));
    const std::vector<QStringList> z = zeilen(*a);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].value(0), QStringLiteral("03_") + QString(gib_monatsname(3)));
}

TEST_F(Statliste, AbbruchBehaeltDieZeilen)
{
    auto n = netz("1", 10, 0);
    fall(n, "F1", {{"S1", "A", 60}});
    auto a = liste();
    a->fabbruch = true;
    EXPECT_FALSE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 0);
}

TEST_F(Statliste, LokalWieAmServer)
{
    auto n1 = netz("1", 10, 0);
    n1->setze_iddatenbank(31);
    auto n2 = netz("2", 10, 0);
    n2->setze_iddatenbank(32);
    fall(n1, "F1", {{"S1", "A", 60}, {"S2", "B", 120}});
    fall(n2, "F2", {{"S1", "C", 180}});
    const auto erzeuge = [] { return std::unique_ptr<CAuswertungen>(liste().release()); };
    const orvesta::test::SLokalUndServer r = orvesta::test::rechne_lokal_und_am_server(erzeuge);
    ASSERT_EQ(r.lokal.size(), 3u);
    EXPECT_EQ(r.lokal, r.server);
    SAuswertungsSitzung sitzung;
    sitzung.darf_lesen = [](int32_t netz) { return netz == 32; };
    const orvesta::test::SLokalUndServer nur = orvesta::test::rechne_lokal_und_am_server(erzeuge, sitzung);
    ASSERT_EQ(nur.server.size(), 1u);
    EXPECT_EQ(nur.server[0].value(1), QString("2"));
}

// The fault list of the row action: the key, with the characters of the
// configuration text in it, reaches the new list's search unchanged.
TEST_F(Statliste, StoerungslisteDerStation)
{
    gib_sv_privat_auswertung_konfiguration_stoeliste_filter();
    const std::string schluessel = CAuswertStoeliste::gib_konfigurationsschluessel(2).toStdString();
    const CQString vorher = gib_text_einstellung(schluessel);
    const CQString station("TS;1,a:b");
    const CQString spalte = gib_spalten_ueberschrift(221);

    struct SFall {
        const char* gespeichert;
        bool von;
        QStringList filter;
    };
    const SFall faelle[] = {
        {"", false, {"47"}},
        {"", true, {"47", "45"}},
        {"1;Liste;Liste;Alle;20;221,222;45:01.02.2023,47:alt:Netz Nummer,46;2,5;", false, {"45:01.02.2023", "47", "46"}},
        {"1;Liste;Liste;Alle;20;221;kurz", false, {"47"}},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.gespeichert);
        setze_einstellung_wert(schluessel, CQString(f.gespeichert));
        auto a = liste();
        a->setze_auswerteevu(CQString("0100"));
        if (f.von) {
            for (int i = 0; i < a->num_of_settings; ++i)
                if (a->gib_filterkennung(i) == 45) {
                    a->setze_filter_gewaehlt(i, true);
                    a->setze_filtertext(i, CQString("02.03.2023 08:00"));
                }
        }
        CAuswertStatliste::SStationsliste s = a->bilde_stationsliste(station);
        ASSERT_TRUE(s.konfiguration);
        EXPECT_EQ(s.konfiguration->gib_nummer(), 1);
        EXPECT_EQ(s.konfiguration->gib_evu(), QString("0100"));
        EXPECT_EQ(s.konfiguration->gib_awmode(), 2);
        EXPECT_EQ(s.konfiguration->gib_filter(), f.filter);

        CAuswertStoeliste stoeliste;
        stoeliste.uebernehme_konfiguration(s.konfiguration.get());
        s.vorbereiten(&stoeliste);
        bool gesucht = false;
        for (int i = 0; i < stoeliste.num_of_settings; ++i) {
            const unsigned id = stoeliste.gib_filterkennung(i);
            if (id == 47) {
                gesucht = true;
                EXPECT_TRUE(stoeliste.ist_filter_gewaehlt(i));
                EXPECT_EQ(stoeliste.combo_settings_vector[i].value(0), QString(station));
                EXPECT_EQ(stoeliste.gib_filtername(i, false), QString(spalte));
            }
            if (id == 45 && f.von) {
                EXPECT_TRUE(stoeliste.ist_filter_gewaehlt(i));
                EXPECT_EQ(stoeliste.combo_settings_vector[i].value(0), QString("02.03.2023 08:00"));
            }
        }
        EXPECT_TRUE(gesucht);
    }
    setze_einstellung_wert(schluessel, vorher);
}

}  // namespace

namespace {

// The fault list prepared as the row action prepares it searches the
// row's station key in the station column, whatever characters it holds.
TEST_F(Statliste, StoerungslisteSuchtDieStation)
{
    auto a = liste();
    for (const char* station : {"TS;1,a:b", "S 7"}) {
        SCOPED_TRACE(station);
        CAuswertStatliste::SStationsliste s = a->bilde_stationsliste(CQString(station));
        ASSERT_TRUE(s.konfiguration);
        CAuswertStoeliste stoeliste;
        stoeliste.uebernehme_konfiguration(s.konfiguration.get());
        s.vorbereiten(&stoeliste);
        EXPECT_TRUE(stoeliste.set_stoerungs_filter());
        EXPECT_EQ(stoeliste.s_filter, 221);
        EXPECT_EQ(stoeliste.suchbegriff, QString(station));
    }
}

// The fault list opened for a station lists the faults with a stage of
// that station only.
TEST_F(Statliste, StoerungslisteZeigtNurDieFaelleDerStation)
{
    auto n = netz("1", 10, 0);
    fall(n, "F1", {{"S1", "TS 1", 600}});
    fall(n, "F2", {{"S12", "TS 12", 600}});
    fall(n, "F3", {{"S2", "TS 2", 600}, {"S1", "TS 1", 300}});
    auto a = liste();
    CAuswertStatliste::SStationsliste s = a->bilde_stationsliste(CQString("S1"));
    ASSERT_TRUE(s.konfiguration);
    CAuswertStoeliste stoeliste;
    stoeliste.uebernehme_konfiguration(s.konfiguration.get());
    s.vorbereiten(&stoeliste);
    ASSERT_TRUE(stoeliste.werte_aus(false));
    QStringList nummern;
    for (const QStringList& z : zeilen(stoeliste))
        for (const QString& zelle : z)
            if (zelle.startsWith(QLatin1Char('F'))) nummern << zelle;
    nummern.sort();
    EXPECT_EQ(nummern, (QStringList{"F1", "F3"}));
}

}  // namespace
