// The cost model XML file: written as the kept file, read back, and the
// reader's handling of files that are not what the writer makes.
#include "asset/asset_bezeichner.h"
#include "asset/ckostenmodell.h"
#include "asset/kostenmodell_xml.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "tests/asset/asset_testdatenbank.h"
#include "tests/asset/kosten_testhilfen.h"
#include "tests/support/boxantworten.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using orvesta::test::CAssetTestDatenbank;
using orvesta::test::CKostenTestKatalog;
using orvesta::test::finde_testzeile;

namespace {

// Stands in fersatzkey.fclass when a row has no replacement.
constexpr uint32_t NICHT_GESETZT = 99999999;

class KostenXml : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fkatalog.ist_bereit());
        fdb = std::make_unique<CAssetTestDatenbank>(CAssetTestDatenbank::SQLite);
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        // The switch is program-wide, so it is set anew for each test and does not depend on what
        // ran before.
        CXmlSchreiber::setze_leere_werte_schreiben(true);
    }

    // Three rows of the catalogue in a table of their own: a cable with
    // costs, a substation part with a detour factor and no replacement, an
    // overhead line replaced by the cable.
    static void fuelle(CKostenModell& k)
    {
        // A model made without arguments already holds the rows of the catalogue. It has to stay
        // alive while the pointers found in it are in use.
        const CKostenModell voll;
        const CKostenZeile* kabel = finde_testzeile(voll, 2, 3);
        const CKostenZeile* werk = finde_testzeile(voll, 2, 1);
        const CKostenZeile* leitung = finde_testzeile(voll, 2, 4);
        ASSERT_TRUE(kabel && werk && leitung);
        // Swaps the full table for an empty one, so that the written file contains just the three
        // rows.
        k.ftabelle = std::make_shared<CKostenTableModel>();
        for (const CKostenZeile* z : {kabel, werk, leitung}) {
            auto* neu = new CKostenZeile(z->fart);
            // The number is the row count before appending, which gives 0, 1 and 2.
            neu->fnummer = k.gib_kostentabelle()->gib_anzahl_zeilen();
            k.gib_kostentabelle()->fuege_zeile_an(neu);
        }
        k.fid = -1;
        // Quote, ampersand, angle brackets and umlaut in these texts test the escaping and
        // encoding in the file.
        k.fschluessel.fnetzschluessel.evunummer = CQString("98'7");
        k.fschluessel.fnetzschluessel.netz_nr = CQString("K&1");
        k.setze_name(CQString("Netz & <Süd>"));
        k.setze_ersteller(CQString("meier"));
        k.setze_erstelldatum(CZeitVDN(3, 4, 2024, 5, 6, 7, 0));
        CKostenZeile* z0 = k.gib_kostentabelle()->gib_zeile(0);
        z0->freparatur_schaden = 12.5;
        z0->freparatur_stoerung = 100.0;
        // Has more digits than the file keeps: it is written with six significant digits and reads
        // back as 1234570.
        z0->ferneuerung = 1234567.891;
        z0->fnutzungsdauer = 40;
        z0->fmax_stoerungsrate = 0.00012;
        z0->fanteil_budget = 100.0;
        CKostenZeile* z1 = k.gib_kostentabelle()->gib_zeile(1);
        z1->fumwegfaktor = 0.5;
        CKostenZeile* z2 = k.gib_kostentabelle()->gib_zeile(2);
        // The row ids belong to a database and must not travel with the file; both read back as
        // -1. What links the line to its replacement is the key set below.
        z2->fid = 12;
        z2->fersatz_id = 11;
        z2->fumwegfaktor = 1.5;
        z2->fersatzkey = z0->fart.fschluessel;
    }

    static std::string ohne_zeitpunkt(std::string text)
    {
        // The date and time of writing vary.
        QString t = QString::fromStdString(text);
        // Only the content is blanked. The elements themselves stay, so the comparison still
        // notices if one is missing or in another place.
        t.replace(QRegularExpression(QStringLiteral("<datum>[^<]*</datum>")), QStringLiteral("<datum/>"));
        t.replace(QRegularExpression(QStringLiteral("<uhrzeit>[^<]*</uhrzeit>")), QStringLiteral("<uhrzeit/>"));
        return t.toStdString();
    }

    CKostenTestKatalog fkatalog;
    std::unique_ptr<CAssetTestDatenbank> fdb;
};

}  // namespace

TEST_F(KostenXml, GeschriebenWieDieVorlageUndZurueckGelesen)
{
    CKostenModell k;
    fuelle(k);
    // The export changes the decimal sign for its own output, so the value before it is noted for
    // the comparison afterwards.
    const QChar vorher = gespeichertes_ausgabe_dezimalzeichen();
    ASSERT_TRUE(k.schreibe_xml(CQString("kosten.xml"), CQString(), true));
    // The program-wide settings are given back.
    EXPECT_TRUE(CXmlSchreiber::leere_werte_schreiben());
    EXPECT_EQ(gespeichertes_ausgabe_dezimalzeichen(), vorher);
    const std::string geschrieben = ohne_zeitpunkt(orvesta::test::lese_datei("kosten.xml"));
    // Saved before the comparison, so the written file can be looked at when the comparison fails.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    orvesta::test::schreibe_datei(ORVESTA_TEST_ARTEFAKTE "/kostenmodell.xml", geschrieben);
    EXPECT_EQ(geschrieben, orvesta::test::lese_datei(orvesta::test::quellpfad("tests/asset/daten/kostenmodell.xml")));

    // Read into a new model: number and name, the values of the three rows,
    // no row ids, the replacement key of the line.
    CKostenModell r;
    // Reads the kept file and not the one just written, so reader and writer are checked
    // independently of each other.
    ASSERT_TRUE(r.lese_xml(CQString(QString::fromStdString(orvesta::test::quellpfad("tests/asset/daten/kostenmodell.xml")))));
    EXPECT_EQ(r.fschluessel.fnetzschluessel.netz_nr.toStdString(), "K&1");
    // Of the identifying data only number and name are taken over; the operator number and the
    // creator stay empty.
    EXPECT_TRUE(r.fschluessel.fnetzschluessel.evunummer.isEmpty());
    EXPECT_EQ(r.gib_name().toStdString(), "Netz & <Süd>");
    EXPECT_TRUE(r.gib_ersteller().isEmpty());
    const CKostenZeile* kabel = finde_testzeile(r, 2, 3);
    const CKostenZeile* werk = finde_testzeile(r, 2, 1);
    const CKostenZeile* leitung = finde_testzeile(r, 2, 4);
    EXPECT_DOUBLE_EQ(kabel->freparatur_schaden, 12.5);
    EXPECT_DOUBLE_EQ(kabel->freparatur_stoerung, 100.0);
    EXPECT_DOUBLE_EQ(kabel->ferneuerung, 1234570.0);
    EXPECT_EQ(kabel->fnutzungsdauer, 40);
    EXPECT_DOUBLE_EQ(kabel->fmax_stoerungsrate, 0.00012);
    EXPECT_DOUBLE_EQ(kabel->fanteil_budget, 100.0);
    EXPECT_DOUBLE_EQ(werk->fumwegfaktor, 0.5);
    EXPECT_EQ(werk->fersatzkey.fclass, NICHT_GESETZT);
    // Without a replacement the class is the unset marker, while the subclass is the row's own.
    EXPECT_EQ(werk->fersatzkey.fsubclass, werk->fart.fschluessel.fsubclass);
    EXPECT_DOUBLE_EQ(leitung->fumwegfaktor, 1.5);
    EXPECT_EQ(leitung->fid, -1);
    EXPECT_EQ(leitung->fersatz_id, -1);
    EXPECT_EQ(leitung->fersatzkey.fclass, 3u);
    EXPECT_EQ(leitung->fersatzkey.fsubclass, kabel->fart.fschluessel.fsubclass);
    // Only the cable has a budget share, so the sum is its 100.0.
    EXPECT_DOUBLE_EQ(r.gib_summe_anteil_budget(), 100.0);
}

// Reading into a model that is already stored replaces its rows in memory and in the database, but
// keeps its network number.
TEST_F(KostenXml, EinlesenInGespeichertesModell)
{
    CKostenModell k;
    k.fschluessel.fnetzschluessel.netz_nr = CQString("ALT");
    // The only row that differs from its default, and the only one db_create stores: the table
    // then has one row.
    finde_testzeile(k, 2, 4)->ferneuerung = 7.0;
    ASSERT_TRUE(k.db_create(true));
    const QString daten = fdb->tabelle(e_t_kostendaten);
    ASSERT_EQ(fdb->zeilen(QStringLiteral("SELECT * FROM ") + daten).size(), 1u);
    // Kept only to compare addresses; after lese_xml this pointer must not be followed.
    CKostenTableModel* alt = k.gib_kostentabelle();
    ASSERT_TRUE(k.lese_xml(CQString(QString::fromStdString(orvesta::test::quellpfad("tests/asset/daten/kostenmodell.xml")))));
    // The stored rows are gone at once; the number stays the model's own.
    EXPECT_TRUE(fdb->zeilen(QStringLiteral("SELECT * FROM ") + daten).empty());
    EXPECT_EQ(k.fschluessel.fnetzschluessel.netz_nr.toStdString(), "ALT");
    EXPECT_EQ(k.gib_name().toStdString(), "Netz & <Süd>");
    EXPECT_NE(k.gib_kostentabelle(), alt);
    // The file gives no renewal cost for the line, so the 7.0 from before must not survive.
    EXPECT_EQ(finde_testzeile(k, 2, 4)->ferneuerung, 0.0);
    EXPECT_EQ(finde_testzeile(k, 2, 3)->fid, -1);
}

TEST_F(KostenXml, DateienDieDerSchreiberNichtMacht)
{
    const CKostenXmlNamen n = CKostenXmlNamen::aus_beschreibung();
    // The names are used to build the test files below; an incomplete set would produce elements
    // without a name.
    ASSERT_TRUE(n.ist_vollstaendig());
    CKostenModell muster;
    const CKostenZeile* kabel = finde_testzeile(muster, 2, 3);
    // The first arg call puts in the three element names, the second fills the remaining %4 with
    // the subclass number.
    const QString schluessel = QStringLiteral("<%1>2</%1><%2>3</%2><%3>%4</%3>")
                                   .arg(n.kd_e_spggrp, n.kd_e_class, n.kd_e_subclass)
                                   .arg(kabel->fart.fschluessel.fsubclass);
    // Wraps the data in a full document. The foreign root element, the comment and the loose text
    // are there for the reader to pass over.
    auto datei = [&](const QString& daten) {
        return QStringLiteral("<?xml version=\"1.0\"?><X><Kostenmodelle><!-- c -->text<Kostenmodell><%1>N</%1>"
                              "<Kostendaten>%2</Kostendaten></Kostenmodell></Kostenmodelle></X>")
            .arg(n.km_s_name, daten)
            .toUtf8();
    };
    // A value counts only after the key elements that identify its row. Placed before them, or
    // with the voltage group left out, it is dropped, but the file still counts as read. Text that
    // is no number gives 0.0. Malformed XML, an undefined entity and empty input make the whole
    // read fail.
    struct {
        const char* name;
        QByteArray inhalt;
        bool gelesen;
        double erneuerung;
    } faelle[] = {
        {"Werte hinter dem Schluessel", datei(schluessel + QStringLiteral("<%1>5.5</%1>").arg(n.kd_d_erneuerung)), true,
         5.5},
        {"Werte vor der Klasse", datei(QStringLiteral("<%1>5.5</%1>").arg(n.kd_d_erneuerung) + schluessel), true, 0.0},
        {"keine Zahl", datei(schluessel + QStringLiteral("<%1>abc</%1>").arg(n.kd_d_erneuerung)), true, 0.0},
        {"Spannung 0", datei(QStringLiteral("<%1>3</%1><%2>5.5</%2>").arg(n.kd_e_class, n.kd_d_erneuerung)), true,
         0.0},
        {"nicht wohlgeformt", QByteArray("<X><Kostenmodelle><Kostenmodell></X>"), false, 0.0},
        {"undefinierte Entitaet", QByteArray("<X>&boom;</X>"), false, 0.0},
        {"leer", QByteArray(), false, 0.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        CKostenModell k;
        k.setze_name(CQString("vorher"));
        EXPECT_EQ(lese_kostenmodell_xml(k, f.inhalt, n), f.gelesen);
        // A failed read leaves the model as it was, so the old name is still there.
        EXPECT_EQ(k.gib_name().toStdString(), f.gelesen ? "N" : "vorher");
        EXPECT_DOUBLE_EQ(finde_testzeile(k, 2, 3)->ferneuerung, f.erneuerung);
    }

    // Limits: nesting depth and the number of models.
    CKostenXmlGrenzen grenzen;
    // The first document nests six elements, a to f, and is refused. The second stops at e,
    // exactly five deep, and is accepted, so the limit itself is allowed.
    grenzen.max_tiefe = 5;
    CKostenModell k;
    EXPECT_FALSE(lese_kostenmodell_xml(k, QByteArray("<a><b><c><d><e><f/></e></d></c></b></a>"), n, grenzen));
    EXPECT_TRUE(lese_kostenmodell_xml(k, QByteArray("<a><b><c><d><e/></d></c></b></a>"), n, grenzen));
    // Back to the default limits, so that only the number of models decides the next checks. Three
    // models fail against a maximum of 2 and pass against 3.
    grenzen = CKostenXmlGrenzen();
    grenzen.max_modelle = 2;
    const QByteArray drei("<X><Kostenmodelle><Kostenmodell/><Kostenmodell/><Kostenmodell/></Kostenmodelle></X>");
    EXPECT_FALSE(lese_kostenmodell_xml(k, drei, n, grenzen));
    grenzen.max_modelle = 3;
    EXPECT_TRUE(lese_kostenmodell_xml(k, drei, n, grenzen));
}

TEST_F(KostenXml, NichtLesbarOderNichtSchreibbar)
{
    CKostenModell k;
    EXPECT_FALSE(k.lese_xml(CQString("gibt_es_nicht.xml")));
    // Created after the failed read, so the single box text recorded comes from the export.
    orvesta::test::CBoxAntworten boxen;
    EXPECT_FALSE(k.schreibe_xml(CQString("kein/ordner/k.xml")));
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(boxen.texte().at(0).toStdString(), "Kann Datei 'kein/ordner/k.xml' nicht zum Schreiben oeffnen");
}

TEST_F(KostenXml, OhneZeilenUndWiederholterExport)
{
    CKostenModell k;
    // A new model starts with the catalogue's rows, so an empty table replaces them.
    k.ftabelle = std::make_shared<CKostenTableModel>();
    k.setze_name(CQString("leer"));
    // The export leaves the program's empty-value switch as it was: a second
    // export writes the customer version again.
    for (const char* datei : {"erste.xml", "zweite.xml"}) {
        ASSERT_TRUE(k.schreibe_xml(CQString(datei)));
        const std::string text = orvesta::test::lese_datei(datei);
        // A value of 0 is written only while empty values are switched on. If the first export had
        // left the switch off, the element would be missing from the second file.
        EXPECT_NE(text.find("<kundenversion>0</kundenversion>"), std::string::npos) << datei;
        EXPECT_NE(text.find("<name>leer</name>"), std::string::npos);
        // With no rows there is no cost data element, yet the model element is still written and
        // closed.
        EXPECT_EQ(text.find("<Kostendaten>"), std::string::npos);
        EXPECT_NE(text.find("</Kostenmodell>"), std::string::npos);
    }
}
