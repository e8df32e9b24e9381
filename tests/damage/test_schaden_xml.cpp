// The damage exchange file: the export of the loaded damages against a
// golden file, its counter and filters, the report file of one damage, and
// the import of what the export wrote.
#include "damage/schaden_xml.h"


#include "tests/damage/schaden_austausch_testhilfe.h"
#include "tests/support/logmitschnitt.h"

#include "zevav/db/austausch_import.h"
#include "zevav/db/tauschdatei_export.h"

#include "foundation/steuer/cqfehler.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/czeitvdn.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using schaden_test::AustauschTest;

// The export is compared with this file as one complete text, so any change to element order,
// indentation or line ends in the writer needs this file changed along with it.
const char* const GOLDEN = "tests/damage/daten/schaeden_2021.xml";

// Every test starts with two loaded damages, S-7 in the 2021 network and S-8 in the 2022 one.
// Several tests fetch S-7 as the front of the damage list, so SetUp has to create it before S-8.
class SchadenXml : public AustauschTest {
protected:
    // Network 2021 10042 20 kV "Ring Nord" with damage S-7 of many kinds of
    // value, and a second network of 2022.
    void SetUp() override
    {
        AustauschTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked for here before the fixture data is built.
        if (IsSkipped() || HasFatalFailure()) return;
        fnetz = netz(schluessel(2021, "10042", "1", 2));
        fnetz->setze_beschreibung(CQString("Ring <Nord>"));
        fnetz2022 = netz(schluessel(2022, "10042", "1", 2));
        CSchaden* s = schaden(fnetz, "S-7");
        // An id the import must not take over: after the round trip the damage has -1 again.
        s->setze_id(17);
        s->setze_datum(CZeitVDN(5, 3, 2021, 8, 7, 6, 0));
        s->setze_zeit(e_d_v_datum, CZeitVDN(5, 3, 2021, 8, 7, 6, 0));
        s->setze_string(e_d_s_seort, CQString("1a"));
        s->setze_anlagennummer(1);
        // The umlaut tests the encoding, the ampersand and angle brackets the escaping. The name
        // is written as UW Süd &amp;amp; &amp;lt;Ost&amp;gt; and must come back unchanged.
        s->setze_string(e_d_s_anl_name, CQString("UW Süd & <Ost>"));
        s->setze_string(e_d_s_komponente, CQString("K-1"));
        s->setze_uint(e_d_i_anl_baujahr, 1987);
        // Zero is a value that was set. It differs from a number never set, which reads as
        // 99999999, as e_d_i_anl_anzss does after the import.
        s->setze_uint(e_d_i_so_baujahr, 0);
        s->setze_double(e_d_d_massnkosten, 1234.5);
        s->setze_bool(e_d_b_geschuetzt, true);
        s->setze_zeit(e_d_v_zeitletztemassn, CZeitVDN(1, 2, 2020, 0, 0, 0, 0));
        s->setze_string(e_d_s_ist_stoerung, CQString("1"));
        // Two line breaks with an empty line between them. After export and import the text is
        // "erste Zeile\nzweite Zeile": the carriage returns and the empty line do not survive.
        s->setze_bemerkungen(CQString("erste Zeile\r\n\r\nzweite Zeile"));
        s->setze_ersteller(CQString("berta"));
        s->setze_erstellzeit(CZeitVDN(6, 3, 2021, 9, 0, 0, 0));
        schaden(fnetz2022, "S-8");
    }

    // Reads the bytes without text conversion, so line ends are compared as they are on disk. A
    // file that cannot be opened is reported and gives an empty string.
    static QString lies(const QString& pfad)
    {
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
        return QString::fromUtf8(f.readAll());
    }

    std::shared_ptr<CGGDatensatz> fnetz;
    std::shared_ptr<CGGDatensatz> fnetz2022;
};

TEST_P(SchadenXml, ExportEntsprichtDerReferenzdatei)
{
    const QString datei = fverz.qpfad(QStringLiteral("schaeden.xml"));
    // Year 2021 leaves out S-8, and the empty operator does not filter, so one damage is counted.
    EXPECT_EQ(exportiere_schaeden_xml(CQString(datei), 2021, CQString(), false), 1);
    const QString geschrieben = lies(datei);
    EXPECT_EQ(geschrieben, lies(QString::fromStdString(orvesta::test::quellpfad(GOLDEN))));
    // The switch is static and so shared by every writer in the process; an export that left it
    // off would change the output of later ones.
    EXPECT_TRUE(CXmlSchreiber::leere_werte_schreiben()) << "the empty-value switch is on again";
}

TEST_P(SchadenXml, ZaehltNurGeschriebeneSchaeden)
{
    // A damage whose network record is missing writes no element.
    CSchaden* ohne_netz = schaden(fnetz, "S-9");
    // S-9 keeps its 2021 key but has no network to read from. With year 0 three damages are in the
    // list and two are written; with 2021 it is S-7 alone.
    ohne_netz->setze_netz(nullptr);
    // Year 0 and an empty operator mean no filter. The last two cases match nothing, yet the file
    // is still rewritten, since the elements of the case before must be gone from it.
    const struct {
        unsigned jahr;
        const char* betreiber;
        int anzahl;
        int elemente;
    } faelle[] = {
        {0, "", 2, 2},
        {2021, "", 1, 1},
        {2021, "10042", 1, 1},
        {2021, "99999", 0, 0},
        {2023, "", 0, 0},
    };
    for (const auto& f : faelle) {
        const QString datei = fverz.qpfad(QStringLiteral("zaehlen.xml"));
        EXPECT_EQ(exportiere_schaeden_xml(CQString(datei), f.jahr, CQString(f.betreiber), false), f.anzahl)
            << f.jahr << " " << f.betreiber;
        EXPECT_EQ(lies(datei).count(QStringLiteral("<Schaden>")), f.elemente) << f.jahr << " " << f.betreiber;
    }
}

TEST_P(SchadenXml, KopfNachJahrUndModus)
{
    const QString datei = fverz.qpfad(QStringLiteral("kopf.xml"));
    // No damage belongs to 2016, so this looks at the header alone: the version text is built from
    // the year asked for, not from the damages written.
    exportiere_schaeden_xml(CQString(datei), 2016, CQString(), false);
    QString text = lies(datei);
    EXPECT_TRUE(text.contains(QStringLiteral("<FNN-Daten>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<Version>FNN-2016-01-</Version>")));

    // The last argument changes the root element, appends ZEL to the version and adds the customer
    // version.
    exportiere_schaeden_xml(CQString(datei), 2016, CQString(), true);
    text = lies(datei);
    EXPECT_TRUE(text.contains(QStringLiteral("<VDN-Daten>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<Version>FNN-2016-01-ZEL</Version>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<kundenversion>")));
}

TEST_P(SchadenXml, BerichtEinesSchadens)
{
    const CSchaden* s = CSchaeden::gib_liste().front();
    const QString datei = fverz.qpfad(QStringLiteral("S-7.schadensbericht.xml"));
    EXPECT_TRUE(exportiere_schaden_xml(*s, CQString(datei), CQString("schaden.xsl"), true));
    const QString text = lies(datei);
    EXPECT_EQ(text.count(QStringLiteral("<Schaden>")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("<nr>S-7</nr>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<datum>")));

    // The hook of the report view writes the same file.
    registriere_schaden_austausch_dienste();
    const QString ueber_haken = fverz.qpfad(QStringLiteral("haken.schadensbericht.xml"));
    EXPECT_TRUE(gib_schadenssatz_dienste().schreibe_xml(*s, CQString(ueber_haken), CQString("schaden.xsl"), true));
    EXPECT_EQ(lies(ueber_haken).count(QStringLiteral("<Schaden>")), 1);
}

TEST_P(SchadenXml, NichtSchreibbareDateiWirft)
{
    // The directory "fehlt" is not created here, so opening the file for writing has to fail.
    const CQString datei(fverz.qpfad(QStringLiteral("fehlt/schaeden.xml")));
    try {
        exportiere_schaeden_xml(datei, 0, CQString(), false);
        FAIL() << "no error";
    } catch (const CQFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        EXPECT_NE(QString(f.gib_text()).indexOf(QStringLiteral("nicht zum Schreiben oeffnen")), -1);
    }
    // The export of a single damage throws as well; its bool result does not stand in for a file
    // that cannot be opened.
    EXPECT_THROW(exportiere_schaden_xml(*CSchaeden::gib_liste().front(), datei, CQString(), true), CQFehler);
}

TEST_P(SchadenXml, ImportNimmtDenExportZurueck)
{
    const QString datei = fverz.qpfad(QStringLiteral("runde.xml"));
    ASSERT_EQ(exportiere_schaeden_xml(CQString(datei), 0, CQString(), false), 2);

    // Into the same loaded damages: both numbers are taken.
    orvesta::test::CLogMitschnitt log;
    // The pair is the number of damages taken and the number turned away. Both are still loaded,
    // so it is (0, 2); after the list is emptied the same file gives (2, 0).
    EXPECT_EQ(importiere_schaeden_xml(CQString(datei), nullptr), std::make_pair(0, 2));
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Schaden bereits vorhanden vorhanden")).size(), 2);
    EXPECT_EQ(CSchaeden::gib_liste().size(), 2u);

    CSchaeden::loesche_alle_schaeden();
    EXPECT_EQ(importiere_schaeden_xml(CQString(datei), nullptr), std::make_pair(2, 0));
    ASSERT_EQ(CSchaeden::gib_liste().size(), 2u);
    const CSchaden* s = finde_schaden(fnetz->gib_schluessel_wert(), CQString("S-7"));
    ASSERT_NE(s, nullptr);
    // The import attaches the damage to the network record already loaded, the same object and not
    // a copy.
    EXPECT_EQ(s->gib_netz(), fnetz);
    EXPECT_EQ(s->gib_id(), -1) << "the file's id is not taken over";
    EXPECT_TRUE(s->gib_schluessel().ist_vollstaendig());
    EXPECT_EQ(QString(s->gib_string(e_d_s_nr)), QStringLiteral("S-7"));
    EXPECT_EQ(s->gib_uint(e_d_i_jahr), 2021u);
    EXPECT_EQ(s->gib_schadensdatum().gib_datum_zeit_text(true, true, false), "05.03.2021 08:07:06");
    EXPECT_EQ(QString(s->gib_string(e_d_s_seort)), QStringLiteral("1a"));
    EXPECT_EQ(s->gib_anlagennummer(), 1);
    EXPECT_EQ(QString(s->gib_string(e_d_s_anl_name)), QStringLiteral("UW Süd & <Ost>"));
    EXPECT_EQ(s->gib_uint(e_d_i_anl_baujahr), 1987u);
    EXPECT_EQ(s->gib_uint(e_d_i_anl_anzss), 99999999u) << "an empty element leaves the value unset";
    EXPECT_DOUBLE_EQ(s->gib_double(e_d_d_massnkosten), 1234.5);
    // 99999999.0 marks a double that was never set, as 99999999 does for the whole numbers.
    EXPECT_EQ(s->gib_double(e_d_d_folgekosten), 99999999.0);
    EXPECT_TRUE(s->gib_bool(e_d_b_geschuetzt));
    EXPECT_EQ(s->gib_zeit(e_d_v_zeitletztemassn).gib_datum_zeit_text(true, true, false), "01.02.2020 00:00:00");
    EXPECT_EQ(QString(s->gib_string(e_d_s_ist_stoerung)), QStringLiteral("1"));
    EXPECT_EQ(QString(s->gib_bemerkungen()), QStringLiteral("erste Zeile\nzweite Zeile"));
    // The importing user and time, not the file's.
    EXPECT_FALSE(s->gib_erstellzeit().ist_ungueltig());
    EXPECT_NE(QString(s->gib_ersteller()), QStringLiteral("berta"));
    EXPECT_EQ(QString(s->gib_string(e_d_s_ersteller)), QString(s->gib_ersteller())) << "member and column agree";
    EXPECT_EQ(s->gib_zeit(e_d_v_erstelldatum).gib_datum_zeit_text(true, true, false),
              s->gib_erstellzeit().gib_datum_zeit_text(true, true, false));
    EXPECT_FALSE(s->ist_gesperrt());
    EXPECT_FALSE(s->ist_geladen());
}

TEST_P(SchadenXml, GelisteterSchadenWirdVollstaendigGelesen)
{
    CSchaden* s = CSchaeden::gib_liste().front();
    // Back to -1, the id of a damage without a row, before the row is created; the 17 from SetUp
    // belongs to no row.
    s->setze_id(-1);
    ASSERT_TRUE(fdb->create_in_db(*s).isEmpty());
    ASSERT_TRUE(fdb->save_in_db(*s, true).isEmpty());
    // As a listing leaves it: not every attribute in memory.
    s->setze_string(e_d_s_anl_name, CQString("nur gelistet"));
    // From here the row holds "UW Süd & &lt;Ost&gt;" and memory "nur gelistet". The cleared flag
    // tells the export that memory is incomplete, so it has to take the values from the database.
    s->setze_geladen(false);
    // Never stored: what memory holds is all there is.
    CSchaden* neu = schaden(fnetz, "S-9");
    neu->setze_string(e_d_s_anl_name, CQString("nur im Speicher"));
    neu->setze_geladen(false);
    orvesta::test::CLogMitschnitt log;
    const QString datei = fverz.qpfad(QStringLiteral("voll.xml"));
    // S-7 and S-9 both belong to 2021; S-8 is left out by the year.
    EXPECT_EQ(exportiere_schaeden_xml(CQString(datei), 2021, CQString(), false), 2);
    const QString text = lies(datei);
    EXPECT_TRUE(text.contains(QStringLiteral("<anl_name>UW Süd &amp; &lt;Ost&gt;</anl_name>")));
    EXPECT_FALSE(text.contains(QStringLiteral("nur gelistet")));
    EXPECT_TRUE(text.contains(QStringLiteral("nur im Speicher")));
    // What was read for the export must not be written into the listed damage, so its value in
    // memory is still the old one.
    EXPECT_EQ(QString(s->gib_string(e_d_s_anl_name)), QStringLiteral("nur gelistet")) << "the loaded record stays";
    // S-9 has no row to read, and that must not be logged as an error.
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("ERROR")).isEmpty()) << log.zeilen.join(QLatin1Char('\n')).toStdString();
}

TEST_P(SchadenXml, AustauschvorgaengeUeberDieHaken)
{
    // CImport reaches the damage exchange only through these hooks, so they have to be registered
    // before the two calls below.
    registriere_schaden_austausch_dienste();
    const CQString datei(fverz.qpfad(QStringLiteral("vorgang.xml")));
    CImport::ExpSchaeden(nullptr, datei, 2021, CQString("10042"), true);
    EXPECT_EQ(lies(datei).count(QStringLiteral("<Schaden>")), 1);
    CSchaeden::loesche_alle_schaeden();
    CImport::ImpSchaeden(nullptr, datei);
    ASSERT_EQ(CSchaeden::gib_liste().size(), 1u);
    EXPECT_EQ(QString(CSchaeden::gib_liste().front()->gib_nummer()), QStringLiteral("S-7"));
    // The hooks outlive the test, so empty sets are put back for the tests that follow in the same
    // process.
    setze_schaden_import_dienste(SSchadenImportDienste());
    setze_schaden_export_dienste(SSchadenExportDienste());
}

// Runs every test above once against SQLite and once against MariaDB.
INSTANTIATE_TEST_SUITE_P(Datenbanken, SchadenXml,
                         ::testing::Values(schaden_test::CZevavTestDatenbank::SQLite,
                                           schaden_test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
