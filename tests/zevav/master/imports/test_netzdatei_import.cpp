// The fault import from the fixed networks workbook: the row rules, the
// faults built and filled again in memory, the refused rows and files, and
// the save on SQLite and MariaDB.
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"
#include "tests/zevav/master/imports/tabellenimport_testhilfe.h"
#include "tests/users/db/bv_logsammler.h"

#include "zevav/master/imports/cmisc.h"

#include "zevav/model/stoerungsliste.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

namespace {

using namespace orvesta::test;

// Workbook rows are turned into faults here, first as cell texts through netzdatei::deute alone,
// then as whole files through netzdatei::importiere. The fixture stores the network the import
// looks for, and mappe writes a workbook whose data follow five heading rows. A fault takes its
// number from its workbook row, so the first data row becomes 00006. The tests then read the
// faults from memory or directly from ux_stoerungen, which is why each of them sets the database
// mode before it imports.
TEST(NetzdateiZeile, Zellregeln)
{
    struct Fall {
        const char* name;
        QStringList zellen;
        // Absent cause, duration and customers are written as "-", so they can't be mistaken for a
        // real 0; the last figure is 1 for a valid row.
        QString erwartet;  // "d.m.y h:m:s u dauer kunden gueltig"
    };
    // Two-digit years split by century: 07 gives 2007, 61 gives 1961. A fraction counts as part of
    // a day, so 0.5 is 12:00 and a duration of 0,25 is 0.25 * 1440 = 360 minutes. An unreadable
    // time leaves midnight and a valid row, while an unreadable cause makes the row invalid unless
    // a readable duration follows it.
    const Fall faelle[] = {
        {"beispiel", {"03.05.07", "14:30", "", "2", "90", "12"}, "3.5.2007 14:30:0 2 90 12 1"},
        {"jahr_61", {"03.05.61", "1:2:3"}, "3.5.1961 1:2:3 - - - 1"},
        {"jahr_vierstellig", {"03.05.2007", "14:30"}, "3.5.3907 14:30:0 - - - 1"},
        {"bruch_des_tages", {"1.1.06", "0.5", "", "", "0,25"}, "1.1.2006 12:0:0 - 360 - 1"},
        {"zeit_unlesbar", {"1.1.06", "x"}, "1.1.2006 0:0:0 - - - 1"},
        {"ursache_falsch", {"1.1.06", "1:00", "", "x"}, "1.1.2006 1:0:0 - - - 0"},
        {"letzte_entscheidet", {"1.1.06", "1:00", "", "x", "15"}, "1.1.2006 1:0:0 - 15 - 1"},
        {"kunden_falsch", {"1.1.06", "1:00", "", "4", "15", "viele"}, "1.1.2006 1:0:0 4 15 - 0"},
        {"datum_teile_fehlen", {"7", "1:00"}, "7.0.2000 1:0:0 - - - 1"},
        {"riesenbruch", {"1.1.06", "1e300", "", "", "9e300,5"}, "1.1.2006 0:0:0 - - - 0"},
    };
    const auto t = [](int w) { return w == netzdatei::KEIN_WERT ? QStringLiteral("-") : QString::number(w); };
    for (const Fall& f : faelle) {
        const netzdatei::SZeile z = netzdatei::deute(f.zellen);
        // The three texts go into one arg call, which fills %7 to %9 together; the call after it
        // fills %10 with the valid flag.
        EXPECT_EQ(QStringLiteral("%1.%2.%3 %4:%5:%6 %7 %8 %9 %10")
                      .arg(z.tag).arg(z.monat).arg(z.jahr).arg(z.stunde).arg(z.minute).arg(z.sekunde)
                      .arg(t(z.ursache), t(z.dauer), t(z.kunden)).arg(z.gueltig ? 1 : 0),
                  f.erwartet)
            << f.name;
    }
    // The mark is any "x" in the third cell; here it is read although the time cell before it is
    // empty.
    EXPECT_EQ(netzdatei::deute({"1.1.06", "", "x"}).anlass46, true);
    EXPECT_EQ(netzdatei::ursache(4).anlass, 41);
    EXPECT_STREQ(netzdatei::ursache(4).fehlerort, "950");
    EXPECT_TRUE(netzdatei::ursache(5).hoehere_gewalt);
    // A cause number without a rule yields KEIN_WERT instead of failing.
    EXPECT_EQ(netzdatei::ursache(9).anlass, netzdatei::KEIN_WERT);
}

class NetzdateiImport : public CListenDatenbank {
protected:
    void SetUp() override
    {
        CQExcel::setze_schnittstelle(1);
        CListenDatenbank::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so this one must stop
        // by itself before it touches a database that isn't there.
        if (IsSkipped() || HasFatalFailure()) return;
        CSchluessel k;
        // The four key parts are the ones the import searches with; they reappear in the message
        // "Netz nicht gefunden: 2006 0494 0 00001". Changing one here leaves every row without its
        // network.
        k.jahr = 2006;
        k.evunummer = CQString("0494");
        k.netz_nr = CQString("00001");
        k.spgruppe = static_cast<ESpannungsgruppe>(0);
        fnetz = CGGDatensaetze::neuesNetz(k);
        EXPECT_EQ(CImport::schreibeNeuesNetz(fnetz, false), CQString());
    }
    void TearDown() override
    {
        // The save test switches the database mode on; it is put back before the base class takes
        // its database down.
        setze_mit_datenbank(false);
        CListenDatenbank::TearDown();
    }

    QString mappe(const std::vector<QStringList>& daten)
    {
        // Five heading rows put daten[0] into workbook row 6. Fault numbers and the row named in
        // error messages both depend on this count.
        std::vector<QStringList> zeilen(5, QStringList{"Kopf"});
        zeilen.insert(zeilen.end(), daten.begin(), daten.end());
        const QString pfad = fverz.qpfad(QStringLiteral("vantrik-netze.xls"));
        schreibe_mappe(pfad, {{QStringLiteral("Tabelle1"), zeilen}});
        return pfad;
    }
    static CStoerung* stoerung(const char* nummer)
    {
        // The year is that of the network's key, 2006, even for faults dated 2007.
        return finde_stoerung(CQString("00001"), CQString("0494"), 2006, CQString(nummer));
    }
    static QStringList gespeichert()
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        // Read by SQL and not from the fault list, so that only rows really written are seen. The
        // zero-padded numbers sort as text in row order.
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT nummer FROM ux_stoerungen ORDER BY nummer")));
        QStringList n;
        while (q.next()) n << q.value(0).toString();
        return n;
    }

    std::shared_ptr<CGGDatensatz> fnetz;
};

TEST_P(NetzdateiImport, ZeilenWerdenStoerungenUndWiederholtGefuellt)
{
    setze_mit_datenbank(false);
    // These become rows 6 to 9: a marked one, a complete one, one with an unreadable cause and one
    // whose duration is a fraction of a day.
    const QString m = mappe({{"01.02.06", "08:00", "x", "", "", ""},
                             {"03.05.07", "14:30", "", "2", "90", "12"},
                             {"03.05.07", "14:30", "", "x", "", ""},
                             {"04.05.07", "10:00", "", "4", "0,25", "3"}});
    // The second pass must find the faults of the first by number and refill them; adding new ones
    // would raise the count above 3.
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        CBVLogSammler log;
        netzdatei::importiere(CQString(m));
        EXPECT_TRUE(log.zeilen(600).contains(QStringLiteral("3 Stoerung(en) eingelesen."))) << log.alles().toStdString();
        EXPECT_TRUE(log.zeilen(300).contains(QStringLiteral("Datenfehler Zeile 8")));
        EXPECT_EQ(gib_alle_stoerungen().size(), 3u);
        CStoerung* s6 = stoerung("00006");
        CStoerung* s7 = stoerung("00007");
        CStoerung* s9 = stoerung("00009");
        ASSERT_TRUE(s6 && s7 && s9);
        EXPECT_EQ(stoerung("00008"), nullptr);
        // a marked row: cause 46 and no location
        EXPECT_TRUE(s6->gib_fehlerorte().empty());
        ASSERT_EQ(s7->gib_fehlerorte().size(), 1u);
        ASSERT_EQ(s7->gib_versorgungsstufen().size(), 1u);
        EXPECT_EQ(s7->gib_ta().gib_qdatetime(), QDateTime(QDate(2007, 5, 3), QTime(14, 30)));
        EXPECT_EQ(s7->gib_fehlerorte()[0]->gib_vdn_code(), "000");
        const CVersorgungsstufen* v = s7->gib_versorgungsstufen()[0];
        // 14:30 plus 90 minutes is 16:00.
        EXPECT_EQ(v->gib_ende_direkt().gib_qdatetime(), QDateTime(QDate(2007, 5, 3), QTime(16, 0)));
        EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), 12u);
        EXPECT_EQ(s9->gib_fehlerorte()[0]->gib_vdn_code(), "950");
        // 0,25 of a day is 360 minutes, so 10:00 becomes 16:00.
        EXPECT_EQ(s9->gib_versorgungsstufen()[0]->gib_ende_direkt().gib_qdatetime(),
                  QDateTime(QDate(2007, 5, 4), QTime(16, 0)));
        EXPECT_TRUE(s7->ist_schreibgeschuetzt());
    }
}

TEST_P(NetzdateiImport, OhneNetzUndOhneMappe)
{
    setze_mit_datenbank(false);
    {
        CBVLogSammler log;
        netzdatei::importiere(CQString(fverz.qpfad(QStringLiteral("fehlt.xls"))));
        EXPECT_TRUE(log.alles().contains(QStringLiteral("Fehler beim Öffnen der Datei"))) << log.alles().toStdString();
        EXPECT_TRUE(gib_alle_stoerungen().empty());
    }
    // With no network in memory even a valid row has nothing to attach to and must create no
    // fault.
    leere_netze();
    CBVLogSammler log;
    netzdatei::importiere(CQString(mappe({{"03.05.07", "14:30", "", "2", "90", "12"}})));
    EXPECT_TRUE(log.zeilen(300).contains(QStringLiteral("Netz nicht gefunden: 2006 0494 0 00001"))) << log.alles().toStdString();
    EXPECT_TRUE(gib_alle_stoerungen().empty());
}

TEST_P(NetzdateiImport, SpeichernInDieDatenbank)
{
    setze_mit_datenbank(true);
    const QString m = mappe({{"03.05.07", "14:30", "", "2", "90", "12"}, {"04.05.07", "10:00", "", "1", "30", "3"}});
    CBVLogSammler log;
    netzdatei::importiere(CQString(m));
    EXPECT_EQ(gespeichert(), (QStringList{"00006", "00007"})) << log.alles().toStdString();
    // a second run fills the same faults again and writes them over
    netzdatei::importiere(CQString(m));
    EXPECT_EQ(gespeichert(), (QStringList{"00006", "00007"})) << log.alles().toStdString();
    EXPECT_EQ(gib_alle_stoerungen().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, NetzdateiImport,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
