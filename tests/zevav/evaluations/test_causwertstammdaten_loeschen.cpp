// The delete action of the region and site record lists over records stored
// in an SQLite electricity database, called as the presentation does (-n,
// each marked row, -1): the question, the refusals per record, deletions the
// database refuses, the open entry window closed first and the summary box.
#include "tests/zevav/db/strom_datenbanktest.h"

#include "tests/support/logmitschnitt.h"
#include "zevav/db/regionen_db.h"
#include "zevav/evaluations/causwertregion.h"
#include "zevav/evaluations/causwertstandort.h"
#include "zevav/evaluations/stammdaten_anbindung.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"
#include "zevav/model/stromglobal.h"

#include "foundation/widgets/guihilfen.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <deque>
#include <memory>

namespace {

using orvesta::test::CZevavTestDatenbank;

class StammdatenLoeschen : public orvesta::test::CStromDatenbankTest {
protected:
    StammdatenLoeschen() : CStromDatenbankTest("orv_stammloesch") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        if (!fbereit) return;
        setze_standort_region_verwendung(2);
        leere_listen();
        fvorher_ton = setze_signalton_ausgabe([this] { ++ftoene; });
        SStoelisteAnbindung& a = gib_stoeliste_anbindung();
        a = SStoelisteAnbindung();
        a.frage = [this](const CQString&, const CQString& text) {
            ffragen << text;
            return fja;
        };
        a.melde = [this](int art, const CQString&, const CQString& text) {
            fmeldungen << QString::number(art) + QLatin1Char(':') + text;
        };
        SStammdatenAnbindung& s = gib_stammdaten_anbindung();
        s = SStammdatenAnbindung();
        s.schliesse_region = [this](CRegion* r) { fgeschlossen << QString(r->gib_kennung()); };
        s.schliesse_standort = [this](CStandort* st) { fgeschlossen << QString(st->gib_kennung()); };
    }
    void TearDown() override
    {
        if (fbereit) {
            gib_stoeliste_anbindung() = SStoelisteAnbindung();
            gib_stammdaten_anbindung() = SStammdatenAnbindung();
            setze_signalton_ausgabe(fvorher_ton);
            leere_listen();
            setze_standort_region_verwendung(0);
        }
        CStromDatenbankTest::TearDown();
    }
    // The lists hand out their records; the deleted ones are owned here.
    void leere_listen()
    {
        CStandorte::loesche_alle();
        CRegionen::loesche_alle();
        fgeloescht.clear();
    }
    CRegion* region(const char* key, const char* name)
    {
        CRegion* r = CRegionen::neueRegion(CQString("10042"), CQString(key), CQString(name));
        EXPECT_EQ(CImport::SchreibeRegion(r), CQString());
        return r;
    }
    static bool sql(const QString& text)
    {
        return orvesta::test::fuehre_test_sql_aus(CIDataBase::gib_datenbank()->gib_qsqldatabase(),
                                   QString(text).replace(QStringLiteral("%R"), CIDataBase::gib_tabellenname(E_T_REGION)));
    }
    static int regionen_in_db()
    {
        return static_cast<int>(
            orvesta::test::lese_test_zeilen(CIDataBase::gib_datenbank()->gib_qsqldatabase(),
                             QStringLiteral("SELECT id FROM %1").arg(CIDataBase::gib_tabellenname(E_T_REGION)))
                .size());
    }
    // Runs the action over the rows as the presentation calls it.
    static void loesche(CAuswertungen& liste, const std::vector<int>& zeilen)
    {
        liste.loesche_zeile(-static_cast<int>(zeilen.size()));
        for (int z : zeilen) liste.loesche_zeile(z);
        liste.loesche_zeile(-1);
    }
    // A region removed from the list by a deletion is the caller's.
    void uebernimm(CRegion* r)
    {
        if (!CRegionen::gib_region(r->gib_netzbetreiber(), r->gib_kennung())) fgeloescht.emplace_back(r);
    }

    bool fja = true;
    int ftoene = 0;
    QStringList ffragen;
    QStringList fmeldungen;
    QStringList fgeschlossen;
    std::vector<std::unique_ptr<CRegion>> fgeloescht;
    std::function<void()> fvorher_ton;
};

// Three marked regions: one deleted (its entry window closed first), one
// open for editing here, one locked in the database by another user since it
// was read. Both refusals are logged and counted in the one summary box.
TEST_P(StammdatenLoeschen, RefusedAndFailedRecordsAreLoggedAndCounted)
{
    CRegion* frei = region("R1", "Frei");
    CRegion* offen = region("R2", "Offen");
    CRegion* fremd = region("R3", "Fremd");
    offen->setze_frei(false);
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %R SET sperre='X', letzter_benutzer='bert' WHERE id=%1").arg(fremd->fid)));
    CAuswertRegion liste;
    liste.setze_auswerteevu(CQString("Alle"));
    ASSERT_TRUE(liste.werte_aus(false));
    ASSERT_EQ(liste.num_of_rows, 3);
    orvesta::test::CLogMitschnitt log;
    loesche(liste, {0, 1, 2});
    uebernimm(frei);
    ASSERT_EQ(ffragen.size(), 1);
    EXPECT_EQ(ffragen[0], QString::fromUtf8("3 markierte Regionsdatensätze löschen?\nACHTUNG: Daten werden OHNE "
                                            "Sicherung in der Datenbank gelöscht !!!"));
    EXPECT_EQ(regionen_in_db(), 2);
    EXPECT_EQ(CRegionen::gib_region(CQString("10042"), CQString("R1")), nullptr);
    EXPECT_EQ(fgeschlossen, (QStringList{"R1", "R3"}));
    EXPECT_EQ(fmeldungen, (QStringList{QString::fromUtf8("2:2 Fehler beim Löschen der Regionsdatensätze")}));
    EXPECT_TRUE(log.zeilen.contains(QString::fromUtf8("ERROR|Löschen Regiondatensatz 'Offen': wird gerade bearbeitet")))
        << log.zeilen.join('\n').toStdString();
    EXPECT_TRUE(log.zeilen.contains(
        QString::fromUtf8("ERROR|Löschen Regiondatensatz 'Fremd': Die Region wird noch BEARBEITET von 'bert'")))
        << log.zeilen.join('\n').toStdString();
    EXPECT_EQ(liste.faktionsstatus, 0);
}

// "Nein" deletes nothing, closes nothing and ends without a box; a row whose
// key matches no loaded record only beeps.
TEST_P(StammdatenLoeschen, DeclinedOrUnknownRowsChangeNothing)
{
    region("R1", "Eins");
    CAuswertRegion liste;
    liste.setze_auswerteevu(CQString("Alle"));
    ASSERT_TRUE(liste.werte_aus(false));
    fja = false;
    loesche(liste, {0});
    EXPECT_EQ(regionen_in_db(), 1);
    EXPECT_TRUE(fgeschlossen.isEmpty());
    EXPECT_TRUE(fmeldungen.isEmpty());
    EXPECT_EQ(liste.faktionsstatus, 0);

    fja = true;
    CRegion* weg = CRegionen::entferne(CQString("10042"), CQString("R1"));
    fgeloescht.emplace_back(weg);
    loesche(liste, {0});
    EXPECT_EQ(ftoene, 1);
    EXPECT_EQ(regionen_in_db(), 1);
    EXPECT_TRUE(fmeldungen.isEmpty());
}

// Without the write right every marked site is refused with a warning,
// nothing is deleted and the box names the count.
TEST_P(StammdatenLoeschen, WithoutRightNothingIsDeleted)
{
    CRegion* r = region("R1", "Nord");
    CStandort* s = CStandorte::neuerStandort(r, CQString("10042"), CQString("S1"), CQString("Werk"));
    ASSERT_EQ(CImport::SchreibeStandort(s), CQString());
    CAuswertStandort liste;
    liste.setze_auswerteevu(CQString("Alle"));
    ASSERT_TRUE(liste.werte_aus(false));
    ASSERT_EQ(liste.num_of_rows, 1);
    EXPECT_EQ(liste.gib_text_loeschen(), CQString(QString::fromUtf8("Lösche markierte Standortdatensätze")));
    frecht = 0;
    setze_sitzungsrechte_quelle([] {
        SSitzungsrechte k;
        k.recht_stufe = 0;
        return k;
    });
    orvesta::test::CLogMitschnitt log;
    loesche(liste, {0});
    EXPECT_NE(CStandorte::gib_standort_zu_id(s->fid), nullptr);
    EXPECT_TRUE(fgeschlossen.isEmpty());
    EXPECT_EQ(fmeldungen, (QStringList{QString::fromUtf8("2:1 Fehler beim Löschen der Standortdatensätze")}));
    EXPECT_TRUE(log.zeilen.contains(QString::fromUtf8("WARN|Lösche Standortdatensatz 'Werk': keine Rechte")))
        << log.zeilen.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, StammdatenLoeschen, ::testing::Values(CZevavTestDatenbank::SQLite));

}  // namespace
