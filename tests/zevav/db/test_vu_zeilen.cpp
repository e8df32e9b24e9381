#include "foundation/core/sessionvars.h"
#include "tests/zevav/db/unterdaten_testhilfen.h"
#include "zevav/db/unterdaten_select.h"
#include "zevav/db/vu_zeilen.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include <QSqlQuery>

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace orvesta::test;
using namespace CUnterdatenSpalten;

namespace {

void vergleiche(const CVersorgungsstufen& a, const CVersorgungsstufen& b)
{
#define UD_FELD(f) EXPECT_EQ(a.f, b.f) << #f
    UD_FELD(gib_beginn_direkt()); UD_FELD(gib_ende_direkt());
    UD_FELD(gib_unterbr_wirkleistung_direkt()); UD_FELD(gib_ausgef_mwmin_direkt());
    UD_FELD(gib_unterbr_scheinleistung()); UD_FELD(gib_ausgef_mvamin_direkt());
    UD_FELD(gib_anz_unterbr_kunden_direkt()); UD_FELD(gib_ausgef_kundenmin_direkt());
    UD_FELD(gib_anz_unterbr_stationen_direkt()); UD_FELD(gib_ausgef_stationenmin_direkt());
    UD_FELD(gib_vutyp()); UD_FELD(ist_vdnrelevant()); UD_FELD(gib_sttext());
    UD_FELD(gib_stkennung()); UD_FELD(gib_droenmel_station_text()); UD_FELD(gib_uw());
    UD_FELD(gib_abgang()); UD_FELD(gib_gemeinde()); UD_FELD(gib_kundenname());
    UD_FELD(gib_gemeindeschluessel()); UD_FELD(gib_betroffene_nb());
    UD_FELD(ist_anz_unterbr_kunden_berechnet()); UD_FELD(gib_int0()); UD_FELD(gib_int1());
    UD_FELD(gib_int2()); UD_FELD(gib_double0()); UD_FELD(gib_energie());
    UD_FELD(gib_werkslast()); UD_FELD(gib_area());
    for (int k = 0; k < 8; ++k) {
        UD_FELD(gib_kundenklasse(k)); UD_FELD(gib_kundenklasse_min(k));
    }
#undef UD_FELD
}

CStoerung* neue_stoerung(int modus, unsigned jahr)
{
    auto* st = new CStoerung(modus, 2);
    CSchluessel s = st->gib_schluessel();
    s.jahr = jahr;
    st->setze_schluessel(s);
    return st;
}

void fuelle_gemeinsam(CVersorgungsstufen& vu, const CStoerung& st)
{
    vu.setze_beginn(CZeitVDN(3, 2, 2014, 10, 0, 0, 0), true, false);
    vu.setze_ende(CZeitVDN(3, 2, 2014, 11, 30, 15, 0), true);
    vu.setze_unterbr_wirkleistung(2.5, true);
    vu.setze_ausgef_mwmin(225.0);
    vu.setze_anz_unterbr_kunden(120, true);
    vu.setze_ausgef_kundenmin(10800.0);
    vu.setze_anz_unterbr_stationen(3, true);
    vu.setze_stkennung(CQString("ST-1"));
    vu.setze_sttext(CQString("Station 'Ost'"));
    vu.setze_vdnrelevant(true);
    if (st.ist_erfassungsmodus_2_oder_3())
        vu.setze_vutyp(1);
    else
        vu.setze_vutyp(2);
}

struct SVuFall {
    unsigned version;
    int modus;
    std::function<void(CVersorgungsstufen&)> fuelle;
};

const std::vector<SVuFall>& vu_faelle()
{
    static const std::vector<SVuFall> f = {
        {0, 1, [](CVersorgungsstufen&) {}},
        {0, 4, [](CVersorgungsstufen& vu) { vu.setze_werkslast(1.75); }},
        {1, 1,
         [](CVersorgungsstufen& vu) {
             vu.setze_droenmel_station_text(CQString("DS"));
             vu.setze_uw(CQString("UW")); vu.setze_abgang(CQString("AB"));
             vu.setze_gemeinde(CQString("GM"));
             vu.setze_sttext(CQString("Trafo 1\tTyp A"));
             vu.setze_stkennung(CQString("TS\t17\tK"));
             vu.setze_kundenname(CQString("LV9\tKunde\tBranche"));
             vu.setze_gemeindeschluessel(CQString("GS")); vu.setze_double0(20.0);
         }},
        {2, 1,
         [](CVersorgungsstufen& vu) {
             vu.setze_droenmel_station_text(CQString("DS")); vu.setze_kundenname(CQString("TT"));
             vu.setze_abgang(CQString("AB")); vu.setze_gemeindeschluessel(CQString("GS"));
         }},
        {23, 1, [](CVersorgungsstufen& vu) { vu.setze_area(2); }},
        {24, 2,
         [](CVersorgungsstufen& vu) {
             vu.setze_droenmel_station_text(CQString("DS")); vu.setze_uw(CQString("UW"));
             vu.setze_abgang(CQString("AB")); vu.setze_gemeinde(CQString("GM"));
             vu.setze_int0(11); vu.setze_int1(12); vu.setze_int2(13);
             vu.setze_anz_unterbr_kunden_berechnet(true); vu.setze_energie(4.5);
             vu.setze_betroffene_nb(CQString("NB Süd"));
             for (int k = 0; k < 8; ++k) {
                 vu.setze_kundenklasse(k, k + 1);
                 vu.setze_kundenklasse_min(k, 10.5 * (k + 1));
             }
         }},
        {43, 1,
         [](CVersorgungsstufen& vu) {
             vu.setze_gemeinde(CQString("G")); vu.setze_gemeindeschluessel(CQString("GS"));
             vu.setze_uw(CQString("U")); vu.setze_abgang(CQString("A"));
         }},
    };
    return f;
}

class VuZeilen : public CUnterdatenTest {
protected:
    void TearDown() override
    {
        CImport::setze_vu_dienste(CImport::SVuDienste());
        CUnterdatenTest::TearDown();
    }
    void lies_alle()
    {
        QSqlQuery abfrage(fdb->verbindung()->gib_qsqldatabase());
        const QString sql = CImport::selectVU(false, 0) + QStringLiteral(" ORDER BY vuid;");
        ASSERT_TRUE(abfrage.exec(sql)) << sql.toStdString();
        while (abfrage.next()) {
            bool gefunden = false;
            CStoerung* st = nullptr;
            EXPECT_EQ(CImport::leseVUZeile(abfrage, gefunden, st, true), CQString());
            EXPECT_TRUE(gefunden);
            EXPECT_NE(st, nullptr);
        }
    }
    // Stages 1..n of the fault with that id, station identifiers ST-1...
    void schreibe_stufen(int id, int anzahl)
    {
        std::unique_ptr<CStoerung> st(neue_stoerung(1, 2014));
        for (int n = 1; n <= anzahl; ++n) {
            CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
            fuelle_gemeinsam(*vu, *st);
            vu->setze_stkennung(CQString(QStringLiteral("ST-%1").arg(n)));
            ASSERT_EQ(CImport::insupVUPrivat(*st, id, n, *vu), CQString());
        }
    }
};

TEST_P(VuZeilen, SchreibenUndLesenJeKundenversion)
{
    // Both forms of a new row: NeuerDatensatz and UPDATE, the export's INSERT.
    for (const bool exportform : {false, true})
    for (const SVuFall& fall : vu_faelle()) {
        SCOPED_TRACE(testing::Message() << "Version " << fall.version << " Modus " << fall.modus << " Export "
                                        << exportform);
        ASSERT_TRUE(fdb->sql(QStringLiteral("DELETE FROM versorgungsunterbrechungen")));
        CImport::setze_exportmodus(exportform);
        CImport::setze_export_id(edbt_vu, 300);
        struct SZurueck {
            ~SZurueck() { CImport::setze_exportmodus(false); }
        } zurueck;
        CUdKunde kunde(fall.version);
        std::unique_ptr<CStoerung> quelle(neue_stoerung(fall.modus, 2014));
        CVersorgungsstufen* vu = quelle->neue_versorgungsstufe(true);
        fuelle_gemeinsam(*vu, *quelle);
        fall.fuelle(*vu);
        CVersorgungsstufen* leer = quelle->neue_versorgungsstufe(true);
        ASSERT_EQ(CImport::insupVUPrivat(*quelle, 8, 1, *vu), CQString());
        ASSERT_EQ(CImport::insupVUPrivat(*quelle, 8, 2, *leer), CQString());

        std::unique_ptr<CStoerung> ziel(neue_stoerung(fall.modus, 2014));
        CImport::gib_stoerungsregister()[8] = ziel.get();
        lies_alle();
        CImport::leere_stoerungsregister();
        ASSERT_EQ(ziel->gib_versorgungsstufen().size(), 2u);
        vergleiche(*ziel->gib_versorgungsstufen()[0], *vu);
        vergleiche(*ziel->gib_versorgungsstufen()[1], *leer);
        const auto zeilen = fdb->zeilen(QStringLiteral(
            "SELECT stid, vunum, RN4, RO2, statnam FROM versorgungsunterbrechungen ORDER BY vunum"));
        ASSERT_EQ(zeilen.size(), 2u);
        EXPECT_EQ(zeilen[0].mid(0, 2), (QStringList{"8", "1"}));
        EXPECT_EQ(zeilen[0].at(2).toDouble(), 3.0);
        EXPECT_EQ(zeilen[0].at(3), QStringLiteral("NULL"));  // unset minutes stay NULL
        EXPECT_EQ(zeilen[0].at(4), fall.version == 1 ? QStringLiteral("Trafo 1")
                                                     : QStringLiteral("Station 'Ost'"));
        EXPECT_EQ(zeilen[1].at(4), QStringLiteral("NULL"));  // empty name not written
    }
}

TEST_P(VuZeilen, StationenUndKlassenBeimLesen)
{
    struct SFall {
        unsigned version;
        const char* rn4;
        uint32_t erwartet;
    };
    const SFall faelle[] = {{0, "2.7", 2}, {0, "NULL", 99999999u}, {25, "0", 1},
                            {25, "-2", 1}, {25, "NULL", 1},        {25, "4", 4}};
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.version << " " << fall.rn4);
        ASSERT_TRUE(fdb->sql(QStringLiteral("DELETE FROM versorgungsunterbrechungen")));
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO versorgungsunterbrechungen (vuid, stid, "
                                            "RN4) VALUES (1, 3, %1)").arg(QLatin1String(fall.rn4))));
        CUdKunde kunde(fall.version);
        std::unique_ptr<CStoerung> st(neue_stoerung(1, 2014));
        CImport::gib_stoerungsregister()[3] = st.get();
        lies_alle();
        ASSERT_EQ(st->gib_versorgungsstufen().size(), 1u);
        EXPECT_EQ(st->gib_versorgungsstufen()[0]->gib_anz_unterbr_stationen_direkt(), fall.erwartet);
    }
    // Austrian class counts: NULL is 0 after 2014, unset before.
    CUdKunde kunde(29);
    for (unsigned jahr : {2014u, 2015u}) {
        ASSERT_TRUE(fdb->sql(QStringLiteral("DELETE FROM versorgungsunterbrechungen")));
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO versorgungsunterbrechungen (vuid, stid, "
                                            "msmstrafo) VALUES (1, 3, 1)")));
        std::unique_ptr<CStoerung> st(neue_stoerung(2, jahr));
        CImport::gib_stoerungsregister()[3] = st.get();
        lies_alle();
        ASSERT_EQ(st->gib_versorgungsstufen().size(), 1u);
        const CVersorgungsstufen& vu = *st->gib_versorgungsstufen()[0];
        EXPECT_EQ(vu.gib_rt_r_s(), jahr == 2015 ? 0 : 99999999);
        EXPECT_EQ(vu.gib_vutyp(), 1);  // medium voltage
    }
}

TEST_P(VuZeilen, LeserOhneGueltigeZeileOderUnbekannteStoerung)
{
    schreibe_stufen(5, 1);
    QSqlQuery abfrage(fdb->verbindung()->gib_qsqldatabase());
    ASSERT_TRUE(abfrage.exec(CImport::selectVU(false, 0)));
    bool gefunden = true;
    CStoerung* st = nullptr;
    EXPECT_EQ(CImport::leseVUZeile(abfrage, gefunden, st, true),
              CQString("Datenbankabfrage (VU) ist nicht valid!"));
    EXPECT_FALSE(gefunden);
    ASSERT_TRUE(abfrage.next());
    CStoerung anders;
    st = &anders;
    EXPECT_EQ(CImport::leseVUZeile(abfrage, gefunden, st, true), CQString());
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(st, nullptr);
    EXPECT_TRUE(anders.gib_versorgungsstufen().empty());
}

TEST_P(VuZeilen, ReadVuLiestInIdReihenfolgeUndSetztMerker)
{
    schreibe_stufen(42, 3);
    schreibe_stufen(43, 1);
    std::unique_ptr<CStoerung> st(neue_stoerung(1, 2014));
    EXPECT_EQ(CImport::readVU(nullptr), CQString("Keine Störung angegeben"));
    const CQString nicht = CImport::readVU(st.get());
    EXPECT_TRUE(nicht.startsWith(QString::fromUtf8("Störung "))) << nicht.toStdString();
    EXPECT_TRUE(nicht.endsWith(QLatin1String(" noch nicht aus DB gelesen")));
    EXPECT_FALSE(st->ist_datengelesen());

    st->setze_iddatenbank(42);
    EXPECT_EQ(CImport::readVU(st.get()), CQString());
    EXPECT_TRUE(st->ist_datengelesen());
    ASSERT_EQ(st->gib_versorgungsstufen().size(), 3u);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(st->gib_versorgungsstufen()[n]->gib_stkennung(),
                  CQString(QStringLiteral("ST-%1").arg(n + 1)));
    // A second read reads the rows again.
    EXPECT_EQ(CImport::readVU(st.get()), CQString());
    EXPECT_EQ(st->gib_versorgungsstufen().size(), 6u);

    std::unique_ptr<CStoerung> ohne(neue_stoerung(1, 2014));
    ohne->setze_iddatenbank(99);
    EXPECT_EQ(CImport::readVU(ohne.get()), CQString());
    EXPECT_TRUE(ohne->ist_datengelesen());
    EXPECT_TRUE(ohne->gib_versorgungsstufen().empty());
}

TEST_P(VuZeilen, ReadVuFehlgeschlagenUndAbgebrochen)
{
    schreibe_stufen(42, 3);
    const auto ids = fdb->zeilen(QStringLiteral("SELECT vuid FROM versorgungsunterbrechungen ORDER BY vuid"));
    ASSERT_EQ(ids.size(), 3u);
    // Version 1 translates each row's station text: the third throws.
    int aufrufe = 0;
    CImport::SVuDienste dienste;
    dienste.uebersetze_stationstext = [&](unsigned, const CQString& t) {
        if (++aufrufe == 3)
            throw std::runtime_error("kaputt");
        return t;
    };
    CImport::setze_vu_dienste(dienste);
    {
        CUdKunde kunde(1);
        std::unique_ptr<CStoerung> st(neue_stoerung(1, 2014));
        st->setze_iddatenbank(42);
        EXPECT_EQ(CImport::readVU(st.get()),
                  CQString(QStringLiteral("Lesefehler nach VU (ID=%1)\nACHTUNG - Einlesen der VU abgebrochen !")
                               .arg(ids[2].at(0))));
        EXPECT_EQ(st->gib_versorgungsstufen().size(), 2u);  // not the half-read third
        EXPECT_TRUE(st->ist_datengelesen());
    }
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE versorgungsunterbrechungen")));
    std::unique_ptr<CStoerung> st(neue_stoerung(1, 2014));
    st->setze_iddatenbank(42);
    EXPECT_EQ(CImport::readVU(st.get()),
              CQString("Keine Einträge in Tabelle versorgungsunterbrechungen vorhanden"));
    EXPECT_TRUE(st->ist_datengelesen());
}

TEST_P(VuZeilen, LeseVuWaehltNachZugriffsart)
{
    schreibe_stufen(42, 1);
    CSessionVars& sv = CSessionVars::gib_instanz();
    const int alt = sv.gib_modus();
    std::unique_ptr<CStoerung> st(neue_stoerung(1, 2014));
    st->setze_iddatenbank(42);

    sv.setze_modus_wert(1);
    EXPECT_EQ(CImport::leseVU(st.get()), CQString());
    EXPECT_EQ(st->gib_versorgungsstufen().size(), 1u);

    sv.setze_modus_wert(0);
    EXPECT_EQ(CImport::leseVU(st.get()), CQString());
    EXPECT_EQ(st->gib_versorgungsstufen().size(), 1u);

    sv.setze_modus_wert(2);
    EXPECT_FALSE(CImport::leseVU(st.get()).isEmpty());  // no server client registered
    int gefragt = 0;
    bool antwort = false;
    CQString meldung;
    CImport::SVuDienste dienste;
    dienste.client_readVU = [&](int dbid, CQString& text) {
        gefragt = dbid;
        text = meldung;
        return antwort;
    };
    CImport::setze_vu_dienste(dienste);
    EXPECT_EQ(CImport::leseVU(st.get()), CQString("Keine Antwort vom Server"));
    EXPECT_EQ(gefragt, 42);
    EXPECT_TRUE(fboxen.titel().contains(QStringLiteral("gRPC Failure")));
    antwort = true;
    EXPECT_EQ(CImport::leseVU(st.get()), CQString());
    meldung = CQString("Störung gesperrt");
    EXPECT_EQ(CImport::leseVU(st.get()), meldung);
    EXPECT_EQ(st->gib_versorgungsstufen().size(), 1u);  // the client's fault stays
    sv.setze_modus_wert(alt);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, VuZeilen,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

}  // namespace
