// The gas operator catalogue read from its file: line kinds, Länder before
// their operators, normalised numbers, the shipped files.
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasnetze.h"

#include "foundation/core/cfehler.h"
#include "tests/support/testhilfen.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// The catalogue lives in static tables shared by the whole process, so they are emptied before and
// after each test. Otherwise entries from one import would be counted in the next test.
class GasNetzbetreiberKatalog : public ImTempVerzeichnis {
protected:
    void SetUp() override { leere(); }
    void TearDown() override { leere(); }
    static void leere()
    {
        for (CGasTextTabelle* t :
             {&CGasNetzBetreiberData::gib_namen(), &CGasNetzBetreiberData::gib_gebiete(),
              &CGasNetzBetreiberData::gib_laender(), &CGasNetzBetreiberData::gib_laender_fax_energieaufsicht(),
              &CGasNetzBetreiberData::gib_laender_fax_dvgw(), &CGasNetzBetreiberData::gib_regionen()})
            t->clear();
        // Cleared apart from the loop because this table holds operator records, while the loop's
        // array takes text tables.
        CGasNetzBetreiberData::gib_alle().clear();
    }
    // The QFile is destroyed on return, which flushes and closes it, so the import that gets the
    // path reads the complete text.
    CQString schreibe(const char* text)
    {
        const QString pfad = fverz.qpfad(QStringLiteral("gasnetzbetreiber.inf"));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return CQString(pfad);
    }
};

TEST_F(GasNetzbetreiberKatalog, ZeilenartenUndLaender)
{
    // The order of the lines matters, since an operator takes its Land's data at the moment its
    // own line is read. BY stands before 0012 and 0047, while HE comes after 0050. The line with
    // the key "kurz" has too few fields and is skipped.
    CGasNetzBetreiberData::importiere_netzbetreiber_datei(schreibe(
        "! Kommentar\n"
        "#reg#;N;Nord\n"
        "#bl#;BY;Bayern;089 1;0228 2\n"
        "#bl#;kurz;zu wenig\n"
        "12;;Werke A;x;BY;;01.02.2020;WA ! Rest\n"
        "0047;Eigenes Gebiet;Werke B;;BY;del\n"
        "0050;;Werke C;;HE\n"
        "#bl#;HE;Hessen;0611;0228\n"
        "A12;Werke D\n"
        "7\n"));
    const CGasNetzBetreiberZeiger a = CGasNetzBetreiberData::gib_netzbetreiber(CQString("0012"));
    // Stops the test here on a null result, because the next lines dereference a.
    ASSERT_TRUE(a);
    // Field 1 of the line is empty, so the area falls back to the name of the Land given by its
    // code: BY becomes Bayern.
    EXPECT_EQ(a->fgebiet.toStdString(), "Bayern");
    // The text from the exclamation mark on is cut off and the blank before it trimmed: "WA !
    // Rest" becomes "WA".
    EXPECT_EQ(a->fkurzname.toStdString(), "WA");
    EXPECT_FALSE(a->fdatum.ist_ungueltig());
    // The short name takes precedence over the full name "Werke A" for display.
    EXPECT_EQ(CGasNetzBetreiberData::gib_anzeigename(CQString("0012")).toStdString(), "WA");
    // The operator line carries no fax number; both come from the line of the Land BY, the fourth
    // field here and the fifth for the DVGW.
    EXPECT_EQ(CGasNetzBetreiberData::gib_fax_energieaufsicht(CQString("0012")).toStdString(), "089 1");
    EXPECT_EQ(CGasNetzBetreiberData::gib_fax_dvgw(CQString("0012")).toStdString(), "0228 2");
    // Field 1 set: kept as area; status kept.
    EXPECT_EQ(CGasNetzBetreiberData::gib_netzbetreiber(CQString("0047"))->fgebiet.toStdString(), "Eigenes Gebiet");
    EXPECT_EQ(CGasNetzBetreiberData::gib_netzbetreiber(CQString("0047"))->fstatus.toStdString(), "del");
    // The Land's line came after the operator: no faxes.
    EXPECT_TRUE(CGasNetzBetreiberData::gib_fax_dvgw(CQString("0050")).isEmpty());
    // Two fields: the name; one field: an empty name; neither in the areas.
    EXPECT_EQ(CGasNetzBetreiberData::gib_netzbetreibername(CQString("A12")).toStdString(), "Werke D");
    EXPECT_TRUE(CGasNetzBetreiberData::gib_netzbetreiber(CQString("0007")));
    EXPECT_EQ(CGasNetzBetreiberData::gib_gebiete().count(CQString("0007")), 0u);
    EXPECT_EQ(CGasNetzBetreiberData::gib_gebiete().count(CQString("A12")), 0u);
    EXPECT_EQ(CGasNetzBetreiberData::gib_regionen()[CQString("N")].toStdString(), "Nord");
    EXPECT_EQ(CGasNetzBetreiberData::gib_laender().count(CQString("kurz")), 0u);
    // The given number is not normalised; the net collection got the names.
    EXPECT_TRUE(CGasNetzBetreiberData::gib_netzbetreibername(CQString("12")).isEmpty());
    EXPECT_EQ(CGasNetze::gib_netzbetreibername(CQString("0047")).toStdString(), "Werke B");
}

TEST_F(GasNetzbetreiberKatalog, NormalisierteNummernErsetzenFruehere)
{
    // Both numbers become 0012, so the second line replaces the first and one entry remains.
    CGasNetzBetreiberData::importiere_netzbetreiber_datei(schreibe("12;Erster\n0012;Zweiter\n"));
    EXPECT_EQ(CGasNetzBetreiberData::gib_namen().size(), 1u);
    EXPECT_EQ(CGasNetzBetreiberData::gib_netzbetreibername(CQString("0012")).toStdString(), "Zweiter");
    struct {
        const char* roh;
        const char* normal;
    } faelle[] = {{"12", "0012"}, {" 12", "0012"}, {"A12", "A12"}, {"12345", "12345"}, {"-3", "-3"}, {"", ""}};
    for (const auto& f : faelle)
        EXPECT_EQ(CGasNetzBetreiberData::normalisiere_nummer(CQString(f.roh)).toStdString(), f.normal) << f.roh;
}

TEST_F(GasNetzbetreiberKatalog, FehlendeDateiWirftUndBehaeltTabellen)
{
    // Entered directly in the table, to show that a failed import leaves earlier entries alone and
    // does not clear them before opening the file.
    CGasNetzBetreiberData::gib_namen()[CQString("0001")] = CQString("bleibt");
    EXPECT_THROW(CGasNetzBetreiberData::importiere_netzbetreiber_datei(CQString(fverz.qpfad("fehlt.inf"))),
                 CFehlerBasis);
    EXPECT_EQ(CGasNetzBetreiberData::gib_netzbetreibername(CQString("0001")).toStdString(), "bleibt");
}

TEST_F(GasNetzbetreiberKatalog, MitgelieferteDateienSindLesbar)
{
    for (const char* name : {"gasnetzbetreiber.inf", "gasnetzbetreiber_oesterreich.inf"}) {
        // Without this the second file would be judged together with the entries of the first, and
        // a missing operator could go unnoticed.
        leere();
        CGasNetzBetreiberData::importiere_netzbetreiber_datei(
            CQString(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/") + QString::fromLatin1(name)));
        EXPECT_GE(CGasNetzBetreiberData::gib_namen().size(), 4u) << name;
        for (const auto& [nummer, b] : CGasNetzBetreiberData::gib_alle()) {
            EXPECT_FALSE(b->fname.isEmpty()) << name << " " << nummer.toStdString();
            // The fax number comes from the Land's line, so this also checks that in the shipped
            // files the line of each operator's Land stands before the operator.
            EXPECT_FALSE(b->ffax_dvgw.isEmpty()) << name << " " << nummer.toStdString();
        }
    }
}

}  // namespace
