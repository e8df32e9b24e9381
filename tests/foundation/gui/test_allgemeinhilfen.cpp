/*
 * Exercises a group of free helper functions that open documents, read a choice table, work out
 * default dates and mail addresses, mirror settings and write text or PDF files. Many helpers take
 * their input from setting variables, so the tests fetch those through einstellung(), change them
 * and call the helper again. The variables outlive a single test, which is why several tests write
 * a neutral or saved value back at the end. Files are created in the temporary directory of the
 * fixture.
 */
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/czeitvdn.h"
#include "tests/support/testhilfen.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The cast gives null when the variable under the key holds another value type than T, so a wrong
// T shows up as a null pointer and not as a misread value.
template <class T>
CVariableSteuer<T>* einstellung(const char* schluessel)
{
    return dynamic_cast<CVariableSteuer<T>*>(CVariableBasis::gib_steuervariable(schluessel));
}

class AllgemeinTest : public orvesta::test::ImTempVerzeichnis {};

TEST_F(AllgemeinTest, DokumentNurAlsVorhandeneDateiMitArgumentvektor)
{
    EXPECT_FALSE(oeffne_dokument(CQString(fverz.qpfad("fehlt.pdf"))));
    auto* leser = einstellung<std::string>("/Privat/pdfReader");
    ASSERT_NE(leser, nullptr);

    const QString betrachter = fverz.qpfad("betrachter.sh");
    const QString protokoll = fverz.qpfad("argumente.txt");
    // The script logs one line per argument. A document name split at its blank would therefore
    // leave several lines where the test expects exactly one.
    orvesta::test::schreibe_datei(betrachter.toStdString(),
                                  "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '" +
                                      protokoll.toStdString() + "'; done\n");
    QFile::setPermissions(betrachter, QFile::permissions(betrachter) | QFileDevice::ExeOwner);
    leser->setze_wert(betrachter.toStdString());

    // If this name went through a shell, the part after the semicolon would run as a command and
    // create x.pdf; the test checks further down that no such file exists.
    const QString dokument = fverz.qpfad("a b; touch x.pdf");
    orvesta::test::schreibe_datei(dokument.toStdString(), "%PDF");
    EXPECT_FALSE(oeffne_dokument(CQString("-rf")));  // no such file: nothing started
    // The name is relative, yet the log must hold the full path, so the helper has to resolve it
    // before starting the viewer.
    EXPECT_TRUE(oeffne_dokument(CQString("a b; touch x.pdf")));
    // The viewer runs as a separate process. The loop waits at most 50 x 50 ms = 2.5 s for the log
    // to appear, and the extra 100 ms let the script finish writing.
    for (int i = 0; i < 50 && !QFileInfo::exists(protokoll); ++i) QTest::qWait(50);
    QTest::qWait(100);
    EXPECT_EQ(orvesta::test::lese_zeilen(protokoll.toStdString()),
              std::vector<std::string>{dokument.toStdString()});
    EXPECT_FALSE(QFileInfo::exists(fverz.qpfad("x.pdf")));

    // Here the document exists but the viewer does not, so the false result comes from the failed
    // start.
    leser->setze_wert(fverz.pfad("kein_betrachter"));
    EXPECT_FALSE(oeffne_dokument(CQString(dokument)));
    leser->setze_wert(std::string());
}

TEST_F(AllgemeinTest, AuswahlinfoTabelle)
{
    EXPECT_EQ(lese_auswahlinfo(CQString("fehlt.txt")),
              CQString("Fehler:auswahlinfo-Datei fehlt.txt nicht vorhanden!"));
    // Only lines with exactly two cells count: the line with three, the line with one and the
    // blank line are skipped. Aform occurs twice and the later line wins; its text is cut at the
    // exclamation mark, which leaves "neu " with the trailing blank.
    orvesta::test::schreibe_datei(fverz.pfad("info.txt"),
                                  "Zform;eins\n"
                                  "drei;zellen;hier\n"
                                  "nur_eine\n"
                                  "\n"
                                  "Aform;alt\n"
                                  "Aform;neu ! Kommentar\n");
    // An empty return value means success; otherwise the function returns the error text.
    EXPECT_TRUE(lese_auswahlinfo(CQString(fverz.qpfad("info.txt"))).isEmpty());
    EXPECT_EQ(gib_auswahlinfo_formulare(), QStringList({"Aform", "Zform"}));
    EXPECT_EQ(gib_auswahlinfo(CQString("Aform")), CQString("neu "));
    EXPECT_EQ(gib_auswahlinfo(CQString("drei")), CQString());
}

TEST_F(AllgemeinTest, Vorgabedatum)
{
    setze_vorgabedatum_text(CQString("24.12.2019 17:45"));
    EXPECT_EQ(einstellung<std::string>("/Orvesta/Default-Datum")->gib_wert(), "24.12.2019 00:00");
    gib_vorgabedatum(2000);
    auto* art = einstellung<unsigned int>("/Orvesta/Default-Wert Datum bei TA");
    ASSERT_NE(art, nullptr);
    // The setting selects the rule: 0 gives 1 January of the year passed in, 1 gives today's day
    // and month in that year, 2 gives the stored date and ignores the year, so 2000 still yields
    // 24.12.2019.
    art->setze_wert(0);
    EXPECT_EQ(gib_vorgabedatum(2021).gib_qdatetime(), QDateTime(QDate(2021, 1, 1), QTime(0, 0)));
    art->setze_wert(1);
    const QDate heute = QDate::currentDate();
    // 2020 is a leap year, so the expected date is valid even when the test runs on 29 February.
    EXPECT_EQ(gib_vorgabedatum(2020).gib_qdatetime().date(), QDate(2020, heute.month(), heute.day()));
    art->setze_wert(2);
    EXPECT_EQ(gib_vorgabedatum(2000).gib_qdatetime(), QDateTime(QDate(2019, 12, 24), QTime(0, 0)));
    art->setze_wert(0);
}

TEST_F(AllgemeinTest, SmtpAdressen)
{
    gib_smtp_beginn();
    einstellung<std::string>("/Privat/MapiProfilDULVEM")->setze_wert("Profil");
    setze_smtp_beginn(CQString());
    setze_smtp_ende(CQString());
    // With both addresses empty the profile name is returned as it is, without the SMTP prefix.
    EXPECT_EQ(gib_smtp_beginn(), CQString("Profil"));
    EXPECT_EQ(gib_smtp_ende(), CQString("Profil"));
    setze_smtp_beginn(CQString("a@b.de"));
    EXPECT_EQ(gib_smtp_beginn(), CQString("SMTP;a@b.de"));
    // The end address is still empty here, so the start address takes its place.
    EXPECT_EQ(gib_smtp_ende_ext(), CQString("SMTP;a@b.de"));
    // An address that already carries the prefix must not get a second one.
    setze_smtp_ende(CQString("SMTP;c@d.de"));
    EXPECT_EQ(gib_smtp_ende(), CQString("SMTP;c@d.de"));
    setze_smtp_beginn(CQString());
    setze_smtp_ende(CQString());
    einstellung<std::string>("/Privat/MapiProfilDULVEM")->setze_wert(std::string());
}

TEST_F(AllgemeinTest, SpiegelUndAenderbarkeit)
{
    // The flag is stored inverted: ignoring the editor writes E_NEIN to the import setting.
    setze_bearbeiter_ignorieren(true);
    EXPECT_TRUE(ist_bearbeiter_ignorieren());
    EXPECT_EQ(einstellung<EBool>("/Privat/Import_Bearbeiter")->gib_wert(), E_NEIN);
    setze_bearbeiter_ignorieren(false);
    EXPECT_EQ(einstellung<EBool>("/Privat/Import_Bearbeiter")->gib_wert(), E_JA);
    const CQString trenner = gib_csv_trenner_global();
    uebernehme_csv_trenner(CQString("|"));
    EXPECT_EQ(gib_csv_trenner_global(), CQString("|"));
    EXPECT_EQ(gib_csv_trenner(), CQString("|"));
    uebernehme_csv_trenner(trenner);
    setze_stoerungs_importmodus(4);
    EXPECT_EQ(gib_stoerungs_importmodus(), 4);
    setze_stoerungs_importmodus(0);

    // An unknown key counts as changeable. For a known one the lock decides, unless the second
    // argument is true, which overrides it.
    EXPECT_TRUE(ist_einstellung_aenderbar("/Gibt/Es/Nicht", false));
    auto* v = einstellung<EBool>("/Privat/Import_Bearbeiter");
    EXPECT_TRUE(ist_einstellung_aenderbar("/Privat/Import_Bearbeiter", false));
    v->setze_aenderbar(false);
    EXPECT_FALSE(ist_einstellung_aenderbar("/Privat/Import_Bearbeiter", false));
    EXPECT_TRUE(ist_einstellung_aenderbar("/Privat/Import_Bearbeiter", true));
    v->setze_aenderbar(true);
}

TEST_F(AllgemeinTest, TextUndPdfDateien)
{
    schreibe_text_datei(CQString("Zeile"), CQString(fverz.qpfad("a.txt")), 0);
    EXPECT_EQ(orvesta::test::lese_datei(fverz.pfad("a.txt")), "Zeile\n");
    schreibe_text_datei(CQString("<b>fett</b>"), CQString(fverz.qpfad("b.pdf")), 2);
    EXPECT_EQ(orvesta::test::lese_datei(fverz.pfad("b.pdf")).substr(0, 4), "%PDF");

    orvesta::test::schreibe_datei(fverz.pfad("bericht.v1.html"), "<html><body>Hallo</body></html>");
    // Only the last suffix is replaced, so "bericht.v1.html" keeps its ".v1".
    EXPECT_EQ(html_als_pdf(CQString(fverz.qpfad("bericht.v1.html"))), CQString(fverz.qpfad("bericht.v1.pdf")));
    EXPECT_TRUE(QFileInfo::exists(fverz.qpfad("bericht.v1.pdf")));
    // No file "ohne" was written, yet the target name is still returned, with the suffix appended.
    EXPECT_EQ(html_als_pdf(CQString(fverz.qpfad("ohne"))), CQString(fverz.qpfad("ohne.pdf")));
}

}  // namespace

namespace {

TEST(AllgemeinKennwort, LeeresKennwortUndUnlesbareForm)
{
    EXPECT_EQ(gib_mapi_kennwort(), CQString());
    auto* v = dynamic_cast<CVariableSteuer<std::string>*>(CVariableBasis::gib_steuervariable("/Privat/MapiPassWD"));
    ASSERT_NE(v, nullptr);
    // A stored text that is no valid key text must not raise an exception; the test leaves open
    // which value comes back.
    v->setze_wert("kein gueltiger Schluesseltext");
    EXPECT_NO_THROW(gib_mapi_kennwort());
    v->setze_wert(std::string());
}

}  // namespace
