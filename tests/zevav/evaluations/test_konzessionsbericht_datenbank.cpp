// The concession report over networks, faults and municipality records
// read from the SQLite test database the way the program loads them.
#include "tests/zevav/evaluations/auswertung_datenbank_testhilfe.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqexceldatei.h"
#include "zevav/db/netze_laden.h"
#include "zevav/db/regional_spalten.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsliste_laden.h"
#include "zevav/evaluations/disqual_regional_datenbank.h"
#include "zevav/evaluations/konzessionsbericht.h"
#include "zevav/model/cversorgungsstufen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

using namespace disqual_regional;
using orvesta::test::CLeseLog;
using orvesta::test::CZevavTestDatenbank;

// Carries one fault and two municipality rows through the database into the finished concession
// workbook and checks the cells that come out. SetUp saves the process-wide working directory,
// regional list hooks and customer version, then swaps the directory and version for test values,
// and TearDown puts the saved ones back. The test writes its rows, empties the lists in memory,
// loads them again, registers the regional lists and only then builds the report, so the figures
// must come from stored data.
class KonzessionDatenbank : public orvesta::test::CAuswertungsDatenbank {
protected:
    void SetUp() override
    {
        CAuswertungsDatenbank::SetUp();
        // TearDown still runs after a skip or failure here. It then finds falt_verzeichnis empty
        // and fversion at 99999999 and leaves directory and version alone.
        if (IsSkipped() || HasFatalFailure()) return;
        falt_verzeichnis = CQString(gib_arbeitsverzeichnis_dir().absolutePath());
        setze_arbeitsverzeichnis(CQString(fverzeichnis.path()));
        // Stored by value, so later changes made through the accessor do not reach the saved
        // state.
        falt = gib_regionallisten_anbindung();
        // The customer whose stages carry the municipality key.
        fversion = gib_ovmisc_kundenversion();
        setze_kundenversion(1);
    }
    void TearDown() override
    {
        gib_regionallisten_anbindung() = falt;
        if (fversion != 99999999u) setze_kundenversion(fversion);
        // The working directory is moved away before fverzeichnis is destroyed, since
        // QTemporaryDir deletes its folder with the fixture.
        if (!falt_verzeichnis.isEmpty()) setze_arbeitsverzeichnis(falt_verzeichnis);
        CAuswertungsDatenbank::TearDown();
    }
    // Takes the column name from the program's own table description, so the INSERT follows the
    // schema. If the table is not found, the names are empty and the statement becomes invalid
    // SQL.
    static QString spalte(unsigned s)
    {
        const CDBTabelle* t = gib_zevav_datenbank()->gib_datenstruktur()->gib_tabelle(e_t_vadro_gemeinden);
        return t ? QString(t->gib_spaltenname(s)) : QString();
    }
    static void gemeinde(int id, const char* name, const char* tp, int jahr, int lv, double on, double slv)
    {
        const QStringList spalten{spalte(e_vadrogem_i_rid),   spalte(e_vadrogem_s_gemeinde), spalte(e_vadrogem_s_sap_tp),
                                  spalte(e_vadrogem_i_jahr),  spalte(e_vadrogem_i_lv),       spalte(e_vadrogem_d_sr_on),
                                  spalte(e_vadrogem_d_sr_lv)};
        CSqlFelder felder;
        // The values are bound by position: their order must match spalten, and their number the
        // seven placeholders below.
        for (const QVariant& w : QVariantList{id, name, tp, jahr, lv, on, slv}) felder.binde(w);
        const CQString sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (?,?,?,?,?,?,?)")
                               .arg(QString(CIDataBase::gib_tabellenname(e_t_vadro_gemeinden)),
                                    spalten.join(QLatin1Char(','))));
        CCDataBase* db = CIDataBase::gib_datenbank();
        CSqlAbfrage abfrage(db->passe_sql_an(sql, felder), felder, db);
        EXPECT_TRUE(abfrage.isActive()) << sql.toStdString();
    }

    QTemporaryDir fverzeichnis;
    CQString falt_verzeichnis;
    SRegionallistenAnbindung falt;
    unsigned fversion = 99999999u;
};

// One medium-voltage fault of 2024 of third-party cause: a stage of 140 min
// with 0.6 MVA in TP1 (84 MVA minutes) and one in TP2. Adorf (TP1) has ON
// 2 + LV 1 MVA: 84 / 3 = 28 min/a in "SAIDI MS" and "SAIDI Gesamt".
TEST_P(KonzessionDatenbank, GeladeneStoerungenUndGemeinden)
{
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    CStoerung* st = neue_stoerung(netz, QStringLiteral("F1"));
    st->setze_anlass_nr(13);
    st->setze_vdnrelevant(true);
    // front() relies on the helper having created the fault with a first stage, whose times are
    // also the helper's. The sheet check below expects 140 minutes for it.
    CVersorgungsstufen* vu = st->gib_versorgungsstufen().front();
    vu->setze_unterbr_scheinleistung(0.6, true);
    vu->setze_gemeindeschluessel(CQString("TP1"));
    vu->setze_vdnrelevant(true);
    // Half an hour with 1 MVA gives 30 MVA minutes for TP2. Counted for Adorf by mistake, they
    // would raise the result from 28 to (84 + 30) / 3 = 38.
    CVersorgungsstufen* zweite = st->neue_versorgungsstufe(true);
    zweite->setze_beginn(CZeitVDN(5, 3, 2024, 9, 0, 0, 0), true, false);
    zweite->setze_ende(CZeitVDN(5, 3, 2024, 9, 30, 0, 0), true);
    zweite->setze_unterbr_scheinleistung(1.0, true);
    zweite->setze_gemeindeschluessel(CQString("TP2"));
    zweite->setze_vdnrelevant(true);
    // An empty string means success; otherwise the returned text appears in the failure output.
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
    gemeinde(1, "Adorf", "TP1", 2024, 100, 2.0, 1.0);
    gemeinde(2, "Bdorf", "TP2", 2024, 50, 1.0, 1.0);

    // Without emptying both lists, the report could work on the objects built above and prove
    // nothing about loading.
    leere_stoerungsliste();
    leere_netze();
    CLeseLog log;
    // Networks come first because the fault belongs to one.
    CImport::ImpDBNetz(&log);
    CImport::ImpDBStoerung(&log);
    ASSERT_EQ(gib_alle_stoerungen().size(), 1u);
    registriere_regionallisten_aus_datenbank();

    // Only year, key and name are set here. The 3 MVA and the 100 checked below therefore have to
    // come from the municipality row.
    SRegionalsatz adorf;
    adorf.jahr = 2024;
    adorf.nummer = CQString("TP1");
    adorf.bezeichnung = CQString("Adorf");
    SKonzessionsauftrag a;
    a.von_jahr = a.bis_jahr = 2024;
    a.evu = CQString("10042");
    const QString pfad = erstelle_konzessionsbericht(a, adorf);
    ASSERT_FALSE(pfad.isEmpty());
    std::vector<CQExcelDatei::CBlatt> blaetter;
    QString fehler;
    ASSERT_TRUE(CQExcelDatei::lese_mappe(pfad, blaetter, fehler)) << fehler.toStdString();
    // Fatal on purpose, since the checks below index sheets 2 to 4.
    ASSERT_EQ(blaetter.size(), 5u);
    const auto wert = [&](size_t blatt, int zeile, int spalte) {
        const auto it = blaetter[blatt].zellen.find({zeile, spalte});
        return it == blaetter[blatt].zellen.end() ? QVariant() : it->second.wert;
    };
    // Rows 5 (unplanned) and 7 (third parties) of "SAIDI MS".
    EXPECT_NEAR(wert(2, 5, 2).toDouble(), 28.0, 1e-9);
    EXPECT_NEAR(wert(2, 7, 2).toDouble(), 28.0, 1e-9);
    EXPECT_NEAR(wert(2, 4, 2).toDouble(), 0.0, 1e-12);
    // The divisor of the rate: 2.0 + 1.0 MVA from Adorf's row.
    EXPECT_NEAR(wert(2, 15, 2).toDouble(), 3.0, 1e-9);
    EXPECT_NEAR(wert(3, 7, 2).toDouble(), 28.0, 1e-9);
    EXPECT_EQ(wert(3, 14, 2).toDouble(), 100.0);
    // The fault sheet: F1 with its Adorf stage only.
    EXPECT_EQ(wert(4, 2, 1).toString(), QStringLiteral("F1"));
    EXPECT_NEAR(wert(4, 2, 16).toDouble(), 140.0, 1e-9);
    EXPECT_NEAR(wert(4, 2, 26).toDouble(), 84.0, 1e-9);
    // An empty third row shows that the TP2 stage was left out.
    EXPECT_FALSE(wert(4, 3, 1).isValid());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, KonzessionDatenbank, ::testing::Values(CZevavTestDatenbank::SQLite),
                         orvesta::test::zevav_art_name);

}  // namespace
