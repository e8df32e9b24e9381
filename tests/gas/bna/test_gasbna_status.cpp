// Gas BNetzA status files, selection lists, value formats and the checks
// behind the dialog's hint line.
#include "gas/bna/gasbna_statusdatei.h"

#include "tests/gas/bna/test_gasbna_netz_testhilfen.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <limits>

namespace orvesta::test {
namespace {

// Small functions around the status files are tested by writing files into the current folder,
// which the fixture also sets as the output folder, and reading back or listing what is there.
// File names are built from year, operator number and net number, and the selection lists take
// their values from such names and from the loaded nets. The second half asks
// ermittle_gas_bna_freigaben which actions are allowed. That answer depends on the net set, the
// report text, the status, the files present and the global flag for the older list file, so those
// tests change one of these at a time.
class GasBNAStatusTest : public GasBNATest {};

TEST_F(GasBNAStatusTest, WritesFourLinesAndReadsThemBack)
{
    CGasBNAStatus s;
    s.fanzahl_unt_gesamt = CQString("17");
    s.ftransaktionsnummer = CQString("T-4711");
    s.fbna_status = CQString("Akzeptiert");
    const QString datei = gib_gas_bna_datei(CQString(QDir::currentPath()), CQString("2023"), CQString("BN1"),
                                            CQString("1"), "_status.conf");
    EXPECT_TRUE(datei.endsWith(QStringLiteral("/GAS_2023_BN1_1_status.conf")));
    ASSERT_TRUE(schreibe_gas_bna_statusdatei(datei, s));
    // The bytes are compared exactly: four keys in a fixed order, each line ending in a plain line
    // feed. A field without a value is still written, as "BNADatum;", and reads back as empty.
    EXPECT_EQ(lies(datei), QByteArray("anzahlUntGesamtBT;17\ntransaktionsNummer;T-4711\nBNADatum;\nBNAStatus;Akzeptiert\n"));
    EXPECT_EQ(lese_gas_bna_statusdatei(datei), s);
}

TEST_F(GasBNAStatusTest, ReadingLines)
{
    // Only the first semicolon separates key and value, so "A;B;C" stays whole. Blanks and the CR
    // are trimmed, quotes around a value are removed, and unknown keys or lines without a
    // semicolon are passed over. The byte in the last row is not valid UTF-8 at that place, and
    // the text is then read as Latin-1.
    struct Fall {
        const char* name;
        QByteArray inhalt;
        const char* anzahl;
        const char* transaktion;
        const char* status;
    } faelle[] = {
        {"later line wins", "BNAStatus;Abgelehnt\nBNAStatus;Akzeptiert\n", "", "", "Akzeptiert"},
        {"value with ;", "transaktionsNummer;A;B;C\n", "", "A;B;C", ""},
        {"blanks and CR LF", "  anzahlUntGesamtBT;  5\r\nBNAStatus;ok\r\n", "5", "", "ok"},
        {"no ; and other keys", "BNAStatus\nanders;1\n;leer\n", "", "", ""},
        {"quoted value", "BNAStatus;\"Prüfung erfolgreich abgeschlossen\"\n", "", "",
         "Prüfung erfolgreich abgeschlossen"},
        {"Latin-1", QByteArray("BNAStatus;Pr\xfc" "fung\n"), "", "", "Prüfung"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const CGasBNAStatus s = lese_gas_bna_status_text(f.inhalt);
        EXPECT_EQ(s.fanzahl_unt_gesamt, QString::fromUtf8(f.anzahl));
        EXPECT_EQ(s.ftransaktionsnummer, QString::fromUtf8(f.transaktion));
        EXPECT_EQ(s.fbna_status, QString::fromUtf8(f.status));
    }
    // A missing file gives the same status as one with nothing in it, so the caller cannot tell
    // them apart from the result.
    EXPECT_EQ(lese_gas_bna_statusdatei(QStringLiteral("fehlt.conf")), CGasBNAStatus());
}

TEST_F(GasBNAStatusTest, UnwritableStatusFileKeepsTheOldOneAndSaysWhy)
{
    CQString fehler;
    // The folder "fehlt" does not exist, so opening the file for writing fails. The message names
    // the full path, and the pointer for it is optional, as the first test shows by leaving it
    // out.
    const QString datei = QDir::current().filePath(QStringLiteral("fehlt/GAS_2023_B_1_status.conf"));
    EXPECT_FALSE(schreibe_gas_bna_statusdatei(datei, CGasBNAStatus(), &fehler));
    EXPECT_EQ(fehler, QStringLiteral("Datei %1 kann nicht schreibend geöffnet werden!").arg(datei));
}

TEST_F(GasBNAStatusTest, SuccessTexts)
{
    EXPECT_TRUE(ist_gas_bna_status_erfolgreich(QStringLiteral("Akzeptiert")));
    EXPECT_TRUE(ist_gas_bna_status_erfolgreich(QStringLiteral("Prüfung erfolgreich abgeschlossen")));
    // The text is matched against known successes, so an empty status, as before the first query,
    // is not a success.
    EXPECT_FALSE(ist_gas_bna_status_erfolgreich(QStringLiteral("Abgelehnt")));
    EXPECT_FALSE(ist_gas_bna_status_erfolgreich(QString()));
}

TEST_F(GasBNAStatusTest, SelectionListsFromStatusFilesAndNets)
{
    // The file contents do not matter, as the values come from the names. The name with an empty
    // operator number adds nothing to the list of operators.
    for (const char* name : {"GAS_2022_BN1_1_status.conf", "GAS_2023_BN1_1_status.conf", "GAS_2023_BN1_2_status.conf",
                             "GAS_2023_BN3_1_status.conf", "GAS_2023__5_status.conf", "GAS_2023_BN1_1_netz.xml"})
        schreibe(QString::fromLatin1(name), "");
    netz(0, "EVU1", "N1", 2021);
    bna_netz("N2", 0, "BN2", "9");
    bna_netz("N3", 0, "BN1", "4");
    const CQString ordner(QDir::currentPath());
    // Files and nets are merged, sorted and freed of duplicates: 2021 comes only from a net, 2022
    // only from a file, and 2023 from both.
    EXPECT_EQ(gib_jahre(ordner), QStringList() << "2021" << "2022" << "2023");
    EXPECT_EQ(gib_betriebsnummern(ordner, 2023), QStringList() << "BN1" << "BN2" << "BN3");
    // The files give "1" and "2" and net N3 gives "4". The "9" belongs to BN2 and is left out, as
    // is the "5" of the file without an operator number.
    EXPECT_EQ(gib_netznummern(ordner, 2023, CQString("BN1")), QStringList() << "1" << "2" << "4");
    EXPECT_EQ(gib_netznummern(ordner, 2022, CQString("BN1")), QStringList() << "1");
    // Without a folder only the nets count.
    EXPECT_EQ(gib_jahre(CQString()), QStringList() << "2021" << "2023");
}

TEST_F(GasBNAStatusTest, NumberFormat)
{
    // The unset value becomes an empty text, while a real zero becomes "0". Whole numbers keep all
    // their digits, as 1234567 does, but fractions are rounded to about six digits: 123456.4 gives
    // "123456" and 2/3 gives "0.666667". A value as small as 1e-7 gives "0" and no exponent.
    struct Fall {
        double wert;
        const char* text;
    } faelle[] = {{99999999.0, ""},       {1234567.0, "1234567"}, {0.00123, "0.00123"}, {1234.5, "1234.5"},
                  {0.0, "0"},             {-2.5, "-2.5"},         {123456.4, "123456"}, {1e-7, "0"},
                  {2.0 / 3.0, "0.666667"}};
    for (const Fall& f : faelle) EXPECT_EQ(formatiere_bna_zahl(f.wert), QString(f.text)) << f.wert;
    // The arguments are day, month and year, then the time. The single digits show that the
    // formats pad with zeros.
    const CZeitVDN zeit(5, 3, 2023, 14, 7, 9, 0);
    EXPECT_EQ(formatiere_bna_datum(zeit), QString("2023-03-05"));
    EXPECT_EQ(formatiere_bna_uhrzeit(zeit), QString("14:07:09"));
    EXPECT_TRUE(formatiere_bna_datum(CZeitVDN()).isEmpty());
    EXPECT_TRUE(formatiere_bna_uhrzeit(CZeitVDN()).isEmpty());
}

TEST_F(GasBNAStatusTest, QuotasCompareWithARelativeTolerance)
{
    EXPECT_TRUE(sind_bna_werte_gleich(1.0, 1.00001));
    EXPECT_FALSE(sind_bna_werte_gleich(1.0, 1.0001));
    // The tolerance grows with the values, so next to zero even a millionth counts as a
    // difference, although 0.00001 beside 1.0 does not. Only a vanishing value such as 1e-200
    // equals zero.
    EXPECT_FALSE(sind_bna_werte_gleich(0.0, 0.000001));
    EXPECT_TRUE(sind_bna_werte_gleich(0.0, 1e-200));
    EXPECT_TRUE(sind_bna_werte_gleich(-5.0, -5.0));
}

TEST_F(GasBNAStatusTest, NewlyConvertedWhenTheNetFileIsNewerThanTheDataReport)
{
    const CQString basis(QDir::current().filePath(QStringLiteral("GAS_2023_BN1_1")));
    EXPECT_FALSE(ist_neu_konvertiert(basis, CQString("2023-05-01")));
    schreibe(basis + QStringLiteral("_daten.xml"), "<a/>");
    schreibe(basis + QStringLiteral("_netz.xml"), "<a/>");
    QFile daten(basis + QStringLiteral("_daten.xml"));
    ASSERT_TRUE(daten.open(QIODevice::ReadWrite));
    // Both files were written a moment apart and could carry the same time, so the data report is
    // set back by a minute to make the net file clearly newer. Qt can set the time only while the
    // file is open.
    daten.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
    daten.close();
    EXPECT_TRUE(ist_neu_konvertiert(basis, CQString("2023-05-01")));
    // The files are unchanged, so the empty date alone turns the answer to false.
    EXPECT_FALSE(ist_neu_konvertiert(basis, CQString()));
}

}  // namespace
}  // namespace orvesta::test

namespace orvesta::test {
namespace {

class GasBNAFreigabeTest : public GasBNATest {
protected:
    // Folder, year and both numbers are fixed here, so a file a test writes counts only if its
    // name starts with GAS_2023_BN1_1. The defaults are a filled report text and customer version
    // 11, and a test passes only what it wants to vary.
    CGasBNAFreigaben freigaben(CGasBNANetz* netz, const CGasBNAStatus& status, const char* bericht = "Bericht",
                               unsigned kundenversion = 11)
    {
        return ermittle_gas_bna_freigaben(CQString(QDir::currentPath()), CQString("2023"), CQString("BN1"),
                                          CQString("1"), netz, CQString(bericht), status, kundenversion);
    }
};

TEST_F(GasBNAFreigabeTest, ConvertNeedsNetsAndReportTextSendNeedsACount)
{
    // The flags are global and may still be set by an earlier test. A set built from a net passed
    // in does not come from a list file, so they are put into a known state by hand.
    netzliste_aus_zelconf() = false;
    netzliste_aus_conf() = false;
    CGasNetz& n = bna_netz("N1");
    CGasBNATestNetz netz(&n);
    CGasBNAStatus status;
    CGasBNAFreigaben f = freigaben(&netz, status);
    EXPECT_TRUE(f.zusatzdaten);
    EXPECT_TRUE(f.konvertieren);
    EXPECT_FALSE(f.senden);
    EXPECT_FALSE(f.statusabfrage);
    EXPECT_TRUE(f.zuruecksetzen);
    EXPECT_TRUE(f.hinweis.isEmpty());
    // Everything else is as above, so the empty report text alone forbids converting.
    EXPECT_FALSE(freigaben(&netz, status, "").konvertieren);

    // After a conversion with errors both report files exist, but no count.
    schreibe(QStringLiteral("GAS_2023_BN1_1_netz.xml"), "<x/>");
    schreibe(QStringLiteral("GAS_2023_BN1_1_stoerungen.xml"), "<udaten/>");
    EXPECT_FALSE(freigaben(&netz, status).senden);
    status.fanzahl_unt_gesamt = CQString("3");
    status.ftransaktionsnummer = CQString("T");
    // The result is a snapshot, so it has to be fetched again after the status has changed. With a
    // count and a transaction number, both sending and the status query are now allowed.
    f = freigaben(&netz, status);
    EXPECT_TRUE(f.senden);
    EXPECT_TRUE(f.konvertierte_daten);
    EXPECT_TRUE(f.statusabfrage);
    EXPECT_FALSE(f.datenbericht);
    schreibe(QStringLiteral("GAS_2023_BN1_1_daten.xml"), "<x/>");
    EXPECT_TRUE(freigaben(&netz, status).datenbericht);

    // The older list file blocks editing and converting.
    netzliste_aus_zelconf() = true;
    f = freigaben(&netz, status);
    EXPECT_FALSE(f.zusatzdaten);
    EXPECT_FALSE(f.konvertieren);
    // Sending stays allowed, because the data converted earlier is still there.
    EXPECT_TRUE(f.senden);
    // The flag is put back so that it does not block converting in tests that run later.
    netzliste_aus_zelconf() = false;
}

TEST_F(GasBNAFreigabeTest, EmptyNetSetOnlyForCustomerVersionNine)
{
    netzliste_aus_zelconf() = false;
    CGasBNATestNetz leer;
    EXPECT_FALSE(freigaben(&leer, CGasBNAStatus()).konvertieren);
    // Version 9 lifts the need for nets but not for a net set: an empty set is enough, while a
    // null pointer is still refused below.
    EXPECT_TRUE(freigaben(&leer, CGasBNAStatus(), "Bericht", 9).konvertieren);
    EXPECT_FALSE(freigaben(nullptr, CGasBNAStatus(), "Bericht", 9).konvertieren);
}

TEST_F(GasBNAFreigabeTest, WithoutFolderNothingThatNeedsIt)
{
    CGasNetz& n = bna_netz("N1");
    CGasBNATestNetz netz(&n);
    CGasBNAStatus status;
    status.fanzahl_unt_gesamt = CQString("1");
    // The function is called directly because the helper passes the current folder. Nets, report
    // text and count are all given, so the empty folder is what forbids the actions, resetting
    // included.
    const CGasBNAFreigaben f = ermittle_gas_bna_freigaben(CQString(), CQString("2023"), CQString("BN1"), CQString("1"),
                                                          &netz, CQString("Bericht"), status, 11);
    EXPECT_FALSE(f.zusatzdaten);
    EXPECT_FALSE(f.konvertieren);
    EXPECT_FALSE(f.senden);
    EXPECT_FALSE(f.zuruecksetzen);
}

}  // namespace
}  // namespace orvesta::test
