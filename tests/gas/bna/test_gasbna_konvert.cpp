// The gas BNetzA conversion run: report files, counters, status file, log.
#include "gas/bna/gasbna_konvertierung.h"

#include "tests/gas/bna/test_gasbna_netz_testhilfen.h"

#include "foundation/widgets/cxmlschreiber.h"

#include <QDomDocument>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// Runs the gas conversion without any dialog and reads back what it leaves: the net data file
// filled from this template, the file of interruptions, and the status file. The fixture holds the
// run's settings in flauf and a recording log in flog. A test builds nets and faults, passes a net
// set to konvertiere and then checks the files, the counters in flauf and the log lines. An empty
// count in the status file marks a run that failed or was cancelled, whereas a run with nothing to
// report gives "0". Shorter tests at the end cover report titles, the owner handle and the parts
// of file names.
const char* const kVorlage =
    "<TransEinmalig>\n"
    "<vug_Bericht_Text>#vug_Bericht_Text#</vug_Bericht_Text>\n"
    "<vug_ANZ_LV>#vug_ANZ_LV#</vug_ANZ_LV>\n"
    "<vug_SUM_LST>#vug_SUM_LST#</vug_SUM_LST>\n"
    "<vug_SUM_KAP_VOR>#vug_SUM_KAP_VOR#</vug_SUM_KAP_VOR>\n"
    "<vug_SUM_KAP_NACH>#vug_SUM_KAP_NACH#</vug_SUM_KAP_NACH>\n"
    "<vug_kommentar_text>#vug_kommentar_text#</vug_kommentar_text>\n"
    "<A_qu_kg1>#A_qu_kg1#</A_qu_kg1>\n"
    "<A_qu_kg2>#A_qu_kg2#</A_qu_kg2>\n"
    "<a_Optional>#a_Optional#</a_Optional>\n"
    "<vug_ANSPRECH>#vug_ANSPRECH#</vug_ANSPRECH>\n"
    "<vug_Kontakt>#vug_Kontakt#</vug_Kontakt>\n"
    "<Vug_NB_Art>#Vug_NB_Art#</Vug_NB_Art>\n"
    "<vug_dopplung>#vug_dopplung#</vug_dopplung>\n"
    "</TransEinmalig>";

// Year 2023, operator BN1 and net 1 are fixed in SetUp and give every report the base name
// GAS_2023_BN1_1, on which pfad relies.
class GasBNAKonvertTest : public GasBNATest {
protected:
    void SetUp() override
    {
        GasBNATest::SetUp();
        QDir().mkpath(QStringLiteral("vorlagen"));
        QDir().mkpath(QStringLiteral("aus"));
        schreibe(QStringLiteral("vorlagen/bna_gas_TransEinmalig.xml"), kVorlage);
        // The folders are created with relative names but handed to the run as absolute paths.
        flauf.fausgabeordner = CQString(QDir::current().filePath(QStringLiteral("aus")));
        flauf.fvorlagenordner = CQString(QDir::current().filePath(QStringLiteral("vorlagen")));
        flauf.fjahr = CQString("2023");
        flauf.fbetriebsnummer = CQString("BN1");
        flauf.fnetznummer = CQString("1");
        flauf.fzusatz.vug_Bericht_Text = CQString("Bericht");
        // An earlier transaction is put in on purpose, so that tests can see the run carry its
        // number and state over into the status file it writes.
        flauf.fstatus.ftransaktionsnummer = CQString("T-1");
        flauf.fstatus.fbna_status = CQString("Akzeptiert");
    }
    // flauf keeps a pointer to netz after the call, so the net set must live as long as the run's
    // data are used. The year is set here because the net sets built from a net are not given one.
    // The log is not cleared between two calls.
    void konvertiere(CGasBNANetz& netz)
    {
        netz.fjahr = 2023;
        flauf.fbna_netz = &netz;
        konvertiere_netze_und_stoerungen(flauf, &flog);
    }
    // Operator and net number are written out, so the path does not follow a later change of
    // flauf.fbetriebsnummer.
    QString pfad(const char* endung) const { return flauf.fausgabeordner + QStringLiteral("/GAS_2023_BN1_1") + endung; }
    // Parses the file anew on each call. The check is an EXPECT because an ASSERT cannot be used
    // in a function that returns a value.
    QDomElement stoerungen()
    {
        QDomDocument dok;
        EXPECT_TRUE(dok.setContent(lies(pfad("_stoerungen.xml"))));
        return dok.documentElement();
    }
    // A missing child gives "<fehlt>" and an empty one gives "", so a comparison with "" proves
    // that the element was written.
    static QString text(const QDomElement& e, const char* name)
    {
        const QDomElement k = e.firstChildElement(QLatin1String(name));
        return k.isNull() ? QStringLiteral("<fehlt>") : k.text();
    }
    CGasBNAStatus status() const { return lese_gas_bna_statusdatei(pfad("_status.conf")); }

    // Input and result in one: folders, names and the earlier status go in, counters and error
    // texts come out.
    CGasBNAKonvertierung flauf;
    CGasBNATestLog flog;
};

// A net without faults is a valid report: the root element is written without children and the
// count is "0", not empty. The three files expected at the end are the net data, the interruptions
// and the status.
TEST_F(GasBNAKonvertTest, NetSetWithoutEntries)
{
    CGasNetz& n = bna_netz("N1");
    CGasBNATestNetz netz(&n);
    konvertiere(netz);
    const QByteArray xml = lies(pfad("_stoerungen.xml"));
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << xml.constData();
    EXPECT_EQ(stoerungen().tagName(), QString("udaten"));
    EXPECT_TRUE(stoerungen().firstChildElement().isNull());
    EXPECT_EQ(status().fanzahl_unt_gesamt, QString("0"));
    EXPECT_EQ(status().ftransaktionsnummer, QString("T-1"));
    EXPECT_EQ(status().fbna_status, QString("Akzeptiert"));
    EXPECT_TRUE(flog.enthaelt(QStringLiteral("Konvertierte Stoerungen/VU: 0 / 0")));
    EXPECT_TRUE(flauf.fstatusfehler.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(pfad("_netz.xml")));
    // No temporary file is left beside the reports.
    EXPECT_EQ(QDir(flauf.fausgabeordner).entryList(QDir::Files).size(), 3);
}

// Two faults give three entries, since the group 2 fault is written twice: once for the final
// customers with 30 and once for the downstream operators with 20. Each minutes figure is amount
// times duration: 30 * 90 = 2700, 20 * 90 = 1800 and, for the group 1 fault, 7 * 30 = 210. A
// figure passed as 99999999 comes out as "0".
TEST_F(GasBNAKonvertTest, PairOfAGroupTwoFault)
{
    CGasNetz& n = bna_netz("N1");
    CGasStoerung& st = bna_stoerung(n, "30", "1");
    stufe(st, 2, 90, 99999999, 30, 20, 10, "EIC-X");
    CGasStoerung& g1 = bna_stoerung(n, "20", "2", 12);
    stufe(g1, 1, 30, 7, 99999999, 99999999, 12);
    CGasBNATestNetz netz(&n);
    konvertiere(netz);

    const QDomElement wurzel = stoerungen();
    const QDomNodeList eintraege = wurzel.elementsByTagName(QStringLiteral("Unterbrechung"));
    ASSERT_EQ(eintraege.size(), 3);
    const QDomElement erster = eintraege.at(0).toElement();
    const QDomElement zweiter = eintraege.at(1).toElement();
    const QDomElement dritter = eintraege.at(2).toElement();
    EXPECT_EQ(text(erster, "LfdNr"), QString("1"));
    EXPECT_EQ(text(erster, "stAnlassID"), QString("US"));
    EXPECT_EQ(text(erster, "vug_Beginndatum"), QString("2023-03-10T08:00:00"));
    EXPECT_EQ(text(erster, "vug_BeginnZeit"), QString("2023-03-10T08:00:00"));
    EXPECT_EQ(text(erster, "vug_EG"), QString("2"));
    EXPECT_EQ(text(erster, "UnterbrechungsArt"), QString("Ungeplant"));
    EXPECT_EQ(text(erster, "vug_Dauer"), QString("90"));
    EXPECT_EQ(text(erster, "vug_AUSM_EG1"), QString("0"));
    EXPECT_EQ(text(erster, "vug_AUSM_EG2"), QString("30"));
    EXPECT_EQ(text(erster, "vug_KMIN_EG2"), QString("2700"));
    EXPECT_EQ(text(erster, "vug_ETSO"), QString("EIC-X"));
    EXPECT_EQ(text(erster, "vug_NB_betroffen"), QString("Letztverbraucher"));
    EXPECT_EQ(text(zweiter, "LfdNr"), QString("2"));
    EXPECT_EQ(text(zweiter, "vug_AUSM_EG1"), QString("0"));
    EXPECT_EQ(text(zweiter, "vug_KMIN_EG1"), QString("0"));
    EXPECT_EQ(text(zweiter, "vug_AUSM_EG2"), QString("20"));
    EXPECT_EQ(text(zweiter, "vug_KMIN_EG2"), QString("1800"));
    EXPECT_EQ(text(zweiter, "vug_NB_betroffen"), QString("nachgelagerterNetzbetreiber"));
    // Group 1: the group-2 figures are "0", the EIC empty.
    EXPECT_EQ(text(dritter, "vug_EG"), QString("1"));
    EXPECT_EQ(text(dritter, "vug_AUSM_EG1"), QString("7"));
    EXPECT_EQ(text(dritter, "vug_KMIN_EG1"), QString("210"));
    EXPECT_EQ(text(dritter, "vug_AUSM_EG2"), QString("0"));
    EXPECT_EQ(text(dritter, "vug_KMIN_EG2"), QString("0"));
    EXPECT_EQ(text(dritter, "vug_ETSO"), QString(""));
    EXPECT_EQ(text(dritter, "vug_ANM"), QString(""));

    // Compares the child elements as a list, so their order counts as well as their names, and a
    // new or dropped element fails the test.
    QStringList kinder;
    for (QDomElement k = erster.firstChildElement(); !k.isNull(); k = k.nextSiblingElement()) {
        kinder << k.tagName();
        EXPECT_FALSE(k.hasAttributes());
    }
    EXPECT_EQ(kinder, QStringList({"LfdNr", "stAnlassID", "vug_ANM", "vug_nb_name", "vug_Beginndatum",
                                   "vug_BeginnZeit", "vug_EG", "UnterbrechungsArt", "vug_Dauer", "vug_AUSM_EG1",
                                   "vug_KMIN_EG1", "vug_AUSM_EG2", "vug_KMIN_EG2", "vug_ETSO", "vug_NB_betroffen"}));
    EXPECT_EQ(status().fanzahl_unt_gesamt, QString("3"));
    EXPECT_EQ(flauf.fanzahl_stoerungen, 2u);
    EXPECT_EQ(flauf.fanzahl_unterbrechungen, 3u);
    EXPECT_EQ(flog.gesamt.last(), 3u);
    // One step per written entry, 1 to 3, and a last report that repeats the total.
    EXPECT_EQ(flog.schritte, QList<unsigned>({1, 2, 3, 3}));
}

// Without a begin both date elements are left out altogether rather than written empty, while the
// duration of -1 appears as "0".
TEST_F(GasBNAKonvertTest, EntryWithoutBeginHasNoDateElements)
{
    CGasNetz& n = bna_netz("N1");
    CGasStoerung& st = bna_stoerung(n, "30", "1");
    stufe(st, 1, -1, 5, 99999999, 99999999);
    CGasBNATestNetz netz(&n);
    konvertiere(netz);
    const QDomElement e = stoerungen().firstChildElement(QStringLiteral("Unterbrechung"));
    ASSERT_FALSE(e.isNull());
    EXPECT_TRUE(e.firstChildElement(QStringLiteral("vug_Beginndatum")).isNull());
    EXPECT_TRUE(e.firstChildElement(QStringLiteral("vug_BeginnZeit")).isNull());
    EXPECT_EQ(text(e, "vug_Dauer"), QString("0"));
}

// Sums lose their fraction without rounding: 1234.9 becomes 1234, 7.99 becomes 7 and 0.5 becomes
// 0. The quotas keep their digits and are not put in exponent form.
TEST_F(GasBNAKonvertTest, TemplateFilling)
{
    CGasBNATestNetz netz;
    netz.fanzahl_lv = 42;
    netz.fsumme_leistung = 1234.9;
    netz.fsumme_kap_vor = 7.99;
    netz.fsumme_kap_nach = 0.5;
    netz.fquote_kg1 = 1234567.0;
    netz.fquote_kg2 = 0.00123;
    // The optional figure of 99999999 leaves its place empty, and the vug_dopplung that is not set
    // here gives "NichtGesetzt". The text is escaped, since it goes straight into XML.
    CGasBNAVorlagenwerte zusatz;
    zusatz.vug_Bericht_Text = CQString("Müller & <Söhne>");
    zusatz.Vug_NB_Art = 2;
    zusatz.a_Optional = 99999999.0;
    // The first placeholder occurs twice and must be replaced both times; the upper-case spelling
    // is no match and stays as it is.
    const QString gefuellt = fuelle_gas_bna_vorlage(
        QStringLiteral("#vug_SUM_LST#|#vug_SUM_LST#|#VUG_SUM_LST#|#vug_ANZ_LV#|#vug_SUM_KAP_VOR#|#vug_SUM_KAP_NACH#|"
                       "#A_qu_kg1#|#A_qu_kg2#|#a_Optional#|#Vug_NB_Art#|#vug_dopplung#|#vug_Bericht_Text#"),
        netz, zusatz);
    EXPECT_EQ(gefuellt, QStringLiteral("1234|1234|#VUG_SUM_LST#|42|7|0|1234567|0.00123||2|NichtGesetzt|"
                                       "Müller &amp; &lt;Söhne&gt;"));
}

// Writes a net data file and then asks whether it still fits the nets. The answer comes from
// comparing the file with the current figures, so raising the customer count from 100 to 101 is
// enough to make it outdated.
TEST_F(GasBNAKonvertTest, NetDataFileAndItsOutOfDateCheck)
{
    CGasNetz& n = bna_netz("N1");
    n.setze_uint(e_gn_i_anzahl_lv, 100);
    n.setze_double(e_gn_d_leistung, 1234.9);
    CGasStoerung& st = bna_stoerung(n, "30", "1");
    stufe(st, 1, 60, 3, 99999999, 99999999);
    CGasBNATestNetz netz(&n);
    konvertiere(netz);
    const QByteArray inhalt = lies(pfad("_netz.xml"));
    EXPECT_TRUE(inhalt.endsWith("</TransEinmalig>\n"));
    EXPECT_TRUE(inhalt.contains("<vug_SUM_LST>1234</vug_SUM_LST>"));
    EXPECT_TRUE(inhalt.contains("<vug_Bericht_Text>Bericht</vug_Bericht_Text>"));

    const CQString basis(flauf.fausgabeordner + QStringLiteral("/GAS_2023_BN1_1"));
    // The flags are shared beyond this test and influence the answer, so they start from a known
    // state.
    netzliste_aus_conf() = false;
    netzliste_aus_zelconf() = false;
    EXPECT_FALSE(ist_konvertierung_veraltet(basis, &netz));
    n.setze_uint(e_gn_i_anzahl_lv, 101);
    // A new net set is built after the change so that it takes up the 101. It does not pass
    // through konvertiere, hence the year set by hand.
    CGasBNATestNetz geaendert(&n);
    geaendert.fjahr = 2023;
    EXPECT_TRUE(ist_konvertierung_veraltet(basis, &geaendert));
    // The figures still differ, yet with this flag set the conversion does not count as outdated.
    netzliste_aus_zelconf() = true;
    EXPECT_FALSE(ist_konvertierung_veraltet(basis, &geaendert));
    netzliste_aus_zelconf() = false;
}

// A fault that breaks a rule is left out of the interruptions file, but both files are still
// written. The status file then has no count, while the earlier transaction number stays.
TEST_F(GasBNAKonvertTest, RuleFailureWritesBothFilesButNoCount)
{
    CGasNetz& n = bna_netz("N1");
    CGasStoerung& gut = bna_stoerung(n, "30", "1");
    stufe(gut, 1, 30, 5, 99999999, 99999999);
    CGasStoerung& schlecht = bna_stoerung(n, "30", "2");
    stufe(schlecht, 1, 30, 5, 99999999, 99999999);
    CGasBNATestNetz netz(&n);
    // The text is set for both faults and only the return value differs, so the single counted
    // error shows that the result decides and not the text. The faults are told apart by address.
    netz.regeln = [&](CGasStoerung& s, CQString& text) {
        text = CQString("BNA3");
        return &s != &schlecht;
    };
    konvertiere(netz);
    EXPECT_TRUE(QFileInfo::exists(pfad("_netz.xml")));
    EXPECT_EQ(stoerungen().elementsByTagName(QStringLiteral("Unterbrechung")).size(), 1);
    EXPECT_TRUE(status().fanzahl_unt_gesamt.isEmpty());
    EXPECT_EQ(status().ftransaktionsnummer, QString("T-1"));
    EXPECT_EQ(flauf.fanzahl_fehler, 1u);
    EXPECT_TRUE(flog.enthaelt(QStringLiteral("Anzahl Fehler: 1")));
    EXPECT_TRUE(flog.enthaelt(QStringLiteral("ACHTUNG es sind Fehler aufgetreten!")));
    EXPECT_TRUE(flog.ist_fehlerfrei() == false);
}

// Reports from an earlier run must survive a cancelled one, so new content may replace them only
// at the end. The status file is still rewritten without a count, so the old files do not pass for
// a finished conversion.
TEST_F(GasBNAKonvertTest, CancelledRunLeavesTheEarlierFilesAndNoCount)
{
    CGasNetz& n = bna_netz("N1");
    for (int i = 1; i <= 5; ++i) {
        CGasStoerung& st = bna_stoerung(n, "30", QByteArray::number(i).constData(), i);
        stufe(st, 1, 30, 5, 99999999, 99999999, i);
    }
    CGasBNATestNetz netz(&n);
    schreibe(pfad("_netz.xml"), "alt");
    schreibe(pfad("_stoerungen.xml"), "alt");
    // The run is stopped at 2, with five faults present, so it ends in the middle of the work. The
    // three files at the end are the two old reports and the status file, with no temporary file
    // among them.
    flog.abbruch_bei = 2;
    konvertiere(netz);
    EXPECT_EQ(lies(pfad("_netz.xml")), QByteArray("alt"));
    EXPECT_EQ(lies(pfad("_stoerungen.xml")), QByteArray("alt"));
    EXPECT_TRUE(status().fanzahl_unt_gesamt.isEmpty());
    EXPECT_TRUE(flog.enthaelt(QStringLiteral("Fehler beim Export")));
    EXPECT_EQ(QDir(flauf.fausgabeordner).entryList(QDir::Files).size(), 3);
}

// The template is needed before anything is put out: without it not even a status file appears,
// and the log names the cause.
TEST_F(GasBNAKonvertTest, MissingTemplateWritesNothing)
{
    QFile::remove(QStringLiteral("vorlagen/bna_gas_TransEinmalig.xml"));
    CGasNetz& n = bna_netz("N1");
    CGasBNATestNetz netz(&n);
    konvertiere(netz);
    EXPECT_TRUE(QDir(flauf.fausgabeordner).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(flog.enthaelt(QStringLiteral("XML Datei kann nicht geöffnet werden")));
}

// The run reports the missing folder and does not create it.
TEST_F(GasBNAKonvertTest, UnwritableOutputFolderWritesNothing)
{
    flauf.fausgabeordner = CQString(QDir::current().filePath(QStringLiteral("gibt_es_nicht")));
    CGasNetz& n = bna_netz("N1");
    CGasBNATestNetz netz(&n);
    konvertiere(netz);
    EXPECT_TRUE(flog.enthaelt(QStringLiteral("kann nicht zum Schreiben geöffnet werden")));
    EXPECT_FALSE(QDir(flauf.fausgabeordner).exists());
}

// The switch is static and therefore shared by the XML writers of the process. A run must leave it
// as found, even though its own entries contain empty elements; the test sets it to false, checks
// it after the run and restores the earlier value.
TEST_F(GasBNAKonvertTest, ZeroModeOfOtherWritersIsLeftAlone)
{
    const bool vorher = CXmlSchreiber::leere_werte_schreiben();
    CXmlSchreiber::setze_leere_werte_schreiben(false);
    CGasNetz& n = bna_netz("N1");
    CGasBNATestNetz netz(&n);
    konvertiere(netz);
    EXPECT_FALSE(CXmlSchreiber::leere_werte_schreiben());
    CXmlSchreiber::setze_leere_werte_schreiben(vorher);
}

}  // namespace
}  // namespace orvesta::test

#include "gas/bna/cgasrinterface.h"

namespace orvesta::test {
namespace {

// The title depends on the function named in the reply, compared with regard to case:
// "datensenden" gets the general title, just like an empty name.
TEST(GasBNABerichtTest, TitleByTheAnswersFunction)
{
    EXPECT_EQ(gib_gas_bna_berichtstitel(QStringLiteral("ErgebnisPruefung")), QString("Bericht Statusabfrage bei BNetzA"));
    EXPECT_EQ(gib_gas_bna_berichtstitel(QStringLiteral("DatenSenden")), QString("Bericht Datenübertragung an die BNetzA"));
    EXPECT_EQ(gib_gas_bna_berichtstitel(QStringLiteral("DatenInvalidieren")),
              QString("Bericht Dateninvalidierung bei BNetzA"));
    EXPECT_EQ(gib_gas_bna_berichtstitel(QString()), QString("BNetzA Webclient"));
    EXPECT_EQ(gib_gas_bna_berichtstitel(QStringLiteral("datensenden")), QString("BNetzA Webclient"));
}

// The handle does not own the object and does not keep it alive. Its pointer turns null on
// destruction, so code that goes through the handle can ask before using the owner.
TEST(GasBNABerichtTest, HandleForgetsAnOwnerThatIsGone)
{
    auto besitzer = std::make_unique<QObject>();
    CGasRInterface handle(besitzer.get());
    EXPECT_EQ(handle.fbesitzer.data(), besitzer.get());
    besitzer.reset();
    EXPECT_TRUE(handle.fbesitzer.isNull());
}

}  // namespace
}  // namespace orvesta::test

namespace orvesta::test {
namespace {

// Operator and net number become part of a file name, so a part containing a path separator has to
// stop the run before it writes. The test looks for stray files in the output folder and in the
// current directory.
TEST_F(GasBNAKonvertTest, NamePartsStayInsideTheOutputFolder)
{
    CGasNetz& n = bna_netz("N1");
    CGasBNATestNetz netz(&n);
    flauf.fbetriebsnummer = CQString("../weg");
    konvertiere(netz);
    EXPECT_TRUE(QDir(flauf.fausgabeordner).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir().entryList(QStringList() << QStringLiteral("weg*"), QDir::Files).isEmpty());
    EXPECT_TRUE(flog.enthaelt(QStringLiteral("kann nicht zum Schreiben geöffnet werden")));

    // Blanks and other characters are used unchanged.
    flauf.fbetriebsnummer = CQString("B N+1");
    konvertiere(netz);
    EXPECT_TRUE(QFileInfo::exists(flauf.fausgabeordner + QStringLiteral("/GAS_2023_B N+1_1_stoerungen.xml")));
    // A part may be empty or contain blanks and dots; refused are "." and ".." as a whole and any
    // of the tested names with a slash or a backslash, the latter being a separator on Windows.
    for (const char* teil : {"", "a b", "x.y"}) EXPECT_TRUE(ist_gas_bna_namensteil(QString::fromLatin1(teil)));
    for (const char* teil : {".", "..", "a/b", "a\\b"}) EXPECT_FALSE(ist_gas_bna_namensteil(QString::fromLatin1(teil)));
}

}  // namespace
}  // namespace orvesta::test
