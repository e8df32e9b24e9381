#include "tests/zevav/db/unterdaten_testhilfen.h"
#include "zevav/db/unterdaten_select.h"

#include <gtest/gtest.h>

using namespace orvesta::test;
using namespace CUnterdatenSpalten;
using CImport::ESpaltenregister;

namespace {

// Columns of the select list (the text between SELECT and FROM).
int anzahl_spalten(const QString& sql)
{
    const int von = sql.indexOf(QLatin1String("SELECT ")) + 7;
    const int bis = sql.indexOf(QLatin1String(" FROM "));
    return sql.mid(von, bis - von).split(QLatin1Char(',')).size();
}

class UnterdatenSelect : public CUnterdatenTest {};

struct SAnzahl {
    unsigned version;
    int fe;
    int vu;
};

TEST_P(UnterdatenSelect, SpaltenzahlJeKundenversionGleichRegister)
{
    const SAnzahl faelle[] = {{0, 26, 18},  {1, 58, 30},  {2, 37, 22},  {3, 42, 19},
                              {5, 41, 37},  {8, 26, 19},  {17, 38, 19}, {20, 34, 22},
                              {23, 26, 19}, {24, 38, 44}, {29, 26, 37}, {33, 33, 18},
                              {36, 33, 21}, {43, 27, 22}, {44, 26, 20}};
    for (const SAnzahl& fall : faelle) {
        CUdKunde kunde(fall.version);
        for (bool eine : {false, true}) {
            SCOPED_TRACE(testing::Message() << "Version " << fall.version << " eine " << eine);
            const QString fe = CImport::selectFE(eine, 5);
            EXPECT_EQ(anzahl_spalten(fe), fall.fe);
            EXPECT_EQ(CImport::gib_anzahl_registrierter_spalten(ESpaltenregister::Fehlerort), fall.fe);
            EXPECT_EQ(CImport::gib_fe_spaltenposition(edbf_feid), 0);
            EXPECT_EQ(CImport::gib_fe_spaltenposition(edbf_stid), 1);
            const QString vu = CImport::selectVU(eine, 5);
            EXPECT_EQ(anzahl_spalten(vu), fall.vu);
            EXPECT_EQ(CImport::gib_anzahl_registrierter_spalten(ESpaltenregister::Vu), fall.vu);
            if (fall.version == 24) {
                EXPECT_EQ(CImport::gib_vu_spaltenposition(edbv_werkslast), 40);
                EXPECT_EQ(CImport::gib_vu_spaltenposition(edbv_NLS_VUID), 43);
            }
        }
    }
}

TEST_P(UnterdatenSelect, FormenDerTexte)
{
    EXPECT_EQ(CImport::selectFE(true, 17).toStdString().substr(0, 17), "SELECT feid,stid,");
    EXPECT_TRUE(CImport::selectFE(true, 17).endsWith(
        QLatin1String(" FROM fehlerorte WHERE (stid=17) ORDER BY feid;")));
    const QString alle = CImport::selectFE(false, 17);
    EXPECT_TRUE(alle.startsWith(QLatin1String("SELECT feid, fehlerorte.stid,fenum,FE,")));
    EXPECT_TRUE(alle.endsWith(QLatin1String(",jahrschaden5 FROM fehlerorte")));

    EXPECT_TRUE(CImport::selectVU(false, 3).startsWith(
        QLatin1String("SELECT vuid, versorgungsunterbrechungen.stid,vunum,beginn,ende,")));
    EXPECT_TRUE(CImport::selectVU(false, 3).endsWith(
        QLatin1String(",werkslast FROM versorgungsunterbrechungen")));
    EXPECT_TRUE(CImport::selectVU(true, 3).endsWith(
        QLatin1String(" FROM versorgungsunterbrechungen WHERE (stid=3)")));

    // The unselected column has no position.
    CUdKunde kunde(43);
    CImport::selectFE(false, 0);
    EXPECT_EQ(CImport::gib_fe_spaltenposition(edbf_netzgrp), 26);
    EXPECT_EQ(CImport::gib_fe_spaltenposition(edbf_plz), -1);
}

TEST_P(UnterdatenSelect, Kunde1SchutzspaltenNurImListenformQualifiziert)
{
    CUdKunde kunde(1);
    const QString alle = CImport::selectFE(false, 0);
    const QString eine = CImport::selectFE(true, 9);
    for (const char* s : {"diffschutz", "ssschutz", "buchholz", "schutz_aus", "schutz_t1",
                          "schutz_zwang", "schutz_ueber", "schutz_usausl", "schutz_erflprobesch"}) {
        EXPECT_TRUE(alle.contains(QStringLiteral(",fehlerorte.%1,").arg(QLatin1String(s)))) << s;
        EXPECT_FALSE(eine.contains(QStringLiteral("fehlerorte.%1").arg(QLatin1String(s)))) << s;
    }
    EXPECT_EQ(alle.count(QLatin1String("fehlerorte.")), 10);  // the nine and stid
    EXPECT_TRUE(alle.contains(QLatin1String(",schutz_awe,")));
}

TEST_P(UnterdatenSelect, SchutzNachBeschreibung)
{
    EXPECT_EQ(CImport::selectSchutz(),
              CQString("SELECT rid,schutzdaten.storid,num,art,L1,beginn FROM schutzdaten"));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, UnterdatenSelect,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

// Oracle: begin and end of customer version 29 as text with milliseconds.
class UnterdatenSelectOracle : public ImTempVerzeichnis {};

TEST_F(UnterdatenSelectOracle, ToCharNurBeiKunde29UndOracle)
{
    ASSERT_TRUE(schreibe_zevav_beschreibung(ud_beschreibung()));
    CZevavKunde modus(0);
    CBVTestMiscDaten misc;
    CBoxSchliesser boxen;
    const char* const tochar = ",to_char(beginn,'YYYY-MM-DD HH24:MI:SS,FF3'),"
                               "to_char(ende,'YYYY-MM-DD HH24:MI:SS,FF3'),RN1";
    struct SFall {
        const char* treiber;
        unsigned version;
        bool erwartet;
    };
    for (const SFall& fall : {SFall{"QOCI", 29, true}, SFall{"QOCI", 24, false},
                              SFall{"QSQLITE", 29, false}}) {
        SCOPED_TRACE(fall.treiber);
        CIDataBase db(CQString(fall.treiber), CQString("orv"), 0u, CQString("Zevav_Oracle_Text"));
        ASSERT_TRUE(db.lese_datenbeschreibung());
        CUdKunde kunde(fall.version);
        const QString sql = CImport::selectVU(false, 0);
        EXPECT_EQ(sql.contains(QLatin1String(tochar)), fall.erwartet) << sql.toStdString();
        EXPECT_EQ(CImport::gib_vu_spaltenposition(edbv_ende), 4);
    }
}

}  // namespace
