/*
 * Checks how the documents of a fault are named, located, linked in the report, copied to another
 * fault and deleted. The fixture points the upload folder setting to a temporary folder with a
 * foreign file beside it and prepares two faults that differ in their number alone, while
 * CGasTestZugriff stands in for the database and counts saves and deletes. Stored files carry a
 * prefix made of the fault's key and number, and most checks turn on that prefix being matched
 * exactly. The setting and the registered access are shared by the process, so the fixture puts
 * both back.
 */
#include "gas/model/cgasdokument.h"

#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "tests/gas/model/gas_testzugriff.h"

#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE leaves just this function, which has to return void for it; the caller goes on with
// the failure recorded. That also makes the check usable from the fixture's constructor, where the
// macro cannot stand directly.
void schreibe(const QString& pfad, const QByteArray& inhalt = "x")
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

// A document folder inside a private folder, with a file beside it that no
// document may reach.
class CGasDokumentTest : public ::testing::Test {
protected:
    CGasDokumentTest()
    {
        QDir(fbasis.path()).mkdir(QStringLiteral("docs"));
        fordner = fbasis.filePath(QStringLiteral("docs"));
        // Read before the next line overwrites the setting, so that the destructor can restore it.
        falter_ordner = gib_sv_gas_docuploadfolder().gib_qwert();
        gib_sv_gas_docuploadfolder().setze_qwert(CQString(fordner));
        schreibe(fbasis.filePath(QStringLiteral("geheim.txt")));
        fquelle.setze_nummer(CQString("17"));
        fziel.setze_nummer(CQString("18"));
    }
    ~CGasDokumentTest() override { gib_sv_gas_docuploadfolder().setze_qwert(falter_ordner); }

    QString im_ordner(const QString& name) const { return QDir(fordner).filePath(name); }

    // First member, so the access with its table description is there before the two faults are
    // built and goes after them.
    orvesta::test::CGasTestZugriff fzugriff;
    QTemporaryDir fbasis;
    QString fordner;
    CQString falter_ordner;
    // Same key as fziel: the numbers 17 and 18 alone keep their files apart.
    CGasStoerung fquelle{CGasSchluessel(2, "4711", "02", 2019)};
    CGasStoerung fziel{CGasSchluessel(2, "4711", "02", 2019)};
};

TEST_F(CGasDokumentTest, NamesAreReducedToTheirBaseName)
{
    // Seven names meet six descriptions. "unter/", ".." and "." have no base name and drop out,
    // the first two together with C and D, so "passwd" keeps its own E instead of moving up to C.
    // Backslashes separate folders as well.
    fquelle.gib_dokumente().setze_dokumente(
        {"plan.pdf", "../../geheim.txt", "..\\..\\boot.ini", "unter/", "..", "/etc/passwd", "."},
        {"Plan", "A", "B", "C", "D", "E"});
    EXPECT_EQ(fquelle.gib_dokumente().gib_dokumente(),
              (QStringList{"plan.pdf", "geheim.txt", "boot.ini", "passwd"}));
    EXPECT_EQ(fquelle.gib_dokumente().gib_beschreibungen(), (QStringList{"Plan", "A", "B", "E"}));
    // Lists stored by someone else are read the same way.
    fquelle.gib_dokumente().setze_stringlist(e_gd_l_document, {"../x.doc", "y.doc"});
    // Written straight into the value store, past setze_dokumente, so the reduction has to happen
    // on reading too. The second name has no description and gets an empty one, which keeps both
    // lists equally long.
    fquelle.gib_dokumente().setze_stringlist(e_gd_l_docdesc, {"X"});
    EXPECT_EQ(fquelle.gib_dokumente().gib_dokumente(), (QStringList{"x.doc", "y.doc"}));
    EXPECT_EQ(fquelle.gib_dokumente().gib_beschreibungen(), (QStringList{"X", ""}));
}

TEST_F(CGasDokumentTest, PathsStayInsideTheFolder)
{
    const CGasDokument& dokumente = fquelle.gib_dokumente();
    // Prefix of year 2019, supplier 4711, network 02 and fault number 17; the pressure stage 2 of
    // the key is not part of it.
    EXPECT_EQ(dokumente.gib_dokumentpfad(CQString("plan.pdf")), im_ordner("Gas_2019_4711_02_17_plan.pdf"));
    // Here a name with folders is not reduced but refused with an empty path.
    EXPECT_TRUE(dokumente.gib_dokumentpfad(CQString("../../geheim.txt")).isEmpty());
    // A fault number from outside cannot lead out of the folder either.
    CGasStoerung boese(CGasSchluessel(2, "4711", "02", 2019));
    // The number becomes part of the file name, so it can carry folder steps even when the
    // document name is as plain as "x".
    boese.setze_nummer(CQString("../../../geheim"));
    EXPECT_TRUE(boese.gib_dokumente().gib_dokumentpfad(CQString("x")).isEmpty());
}

// The report links the file the document is stored as.
TEST_F(CGasDokumentTest, TheReportLinksTheStoredFile)
{
    schreibe(im_ordner("Gas_2019_4711_02_17_plan.pdf"), "plan");
    fquelle.gib_dokumente().setze_dokumente({"plan.pdf"}, {"Plan"});
    const QString pfad = fbasis.filePath(QStringLiteral("bericht.xml"));
    CQIODatei datei{CQString(pfad)};
    ASSERT_TRUE(datei.oeffne(false, true, true, false, true));
    {
        // Lives in its own block so that the writer is finished before the file is closed and read
        // back.
        CXmlSchreiber schreiber(datei, nullptr, CQString(), false);
        EXPECT_TRUE(fquelle.gib_dokumente().schreibe_dokumente_xml(schreiber));
    }
    datei.schliesse();
    QFile gelesen(pfad);
    ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(gelesen.readAll());
    EXPECT_TRUE(xml.contains(im_ordner("Gas_2019_4711_02_17_plan.pdf"))) << xml.toStdString();
    // A prefix that already ends in an underscore must not get a second one, or the link would
    // miss the stored file.
    EXPECT_FALSE(xml.contains(QLatin1String("17__plan"))) << xml.toStdString();
}

TEST_F(CGasDokumentTest, CopyingTakesFilesNamesAndStoresTheTarget)
{
    schreibe(im_ordner("Gas_2019_4711_02_17_plan.pdf"), "plan");
    // Number 170 begins with 17. A prefix compared without its closing underscore would take this
    // file along and create the 180 copy that is ruled out below.
    schreibe(im_ordner("Gas_2019_4711_02_170_fremd.pdf"), "fremd");
    // One name carries the source's prefix and gets the target's, 17 becoming 18; the other has no
    // prefix and no file, is taken over unchanged and causes no message.
    fquelle.gib_dokumente().setze_dokumente({"Gas_2019_4711_02_17_plan.pdf", "anderes.pdf"}, {"Plan", "Anderes"});

    const CQString meldungen = fquelle.gib_dokumente().kopiere_dokumente_nach(fziel);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.toStdString();
    QFile kopie(im_ordner("Gas_2019_4711_02_18_plan.pdf"));
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopie.readAll(), QByteArray("plan"));
    EXPECT_FALSE(QFile::exists(im_ordner("Gas_2019_4711_02_180_fremd.pdf")));
    EXPECT_EQ(fziel.gib_dokumente().gib_dokumente(), (QStringList{"Gas_2019_4711_02_18_plan.pdf", "anderes.pdf"}));
    EXPECT_EQ(fziel.gib_dokumente().gib_beschreibungen(), (QStringList{"Plan", "Anderes"}));
    // One save covers the whole list, with the flag for replacing set.
    EXPECT_EQ(fzugriff.fdokumente_gespeichert, 1);
    EXPECT_TRUE(fzugriff.fzuletzt_ersetzt);
    // The source stays as it was.
    EXPECT_TRUE(QFile::exists(im_ordner("Gas_2019_4711_02_17_plan.pdf")));
    EXPECT_EQ(fquelle.gib_dokumente().gib_dokumente().first(), QString("Gas_2019_4711_02_17_plan.pdf"));
}

TEST_F(CGasDokumentTest, DeletingRemovesOnlyTheOwnersFilesAndRows)
{
    schreibe(im_ordner("Gas_2019_4711_02_17_plan.pdf"));
    schreibe(im_ordner("Gas_2019_4711_02_18_plan.pdf"));
    // No document list was set on fquelle, so its file must be found by the prefix in the folder.
    EXPECT_TRUE(fquelle.gib_dokumente().loesche_dokumente().isEmpty());
    EXPECT_FALSE(QFile::exists(im_ordner("Gas_2019_4711_02_17_plan.pdf")));
    EXPECT_TRUE(QFile::exists(im_ordner("Gas_2019_4711_02_18_plan.pdf")));
    EXPECT_TRUE(QFile::exists(fbasis.filePath(QStringLiteral("geheim.txt"))));
    // The rows go in a single call for the document table, not one per file.
    EXPECT_EQ(fzugriff.fgeloescht, 1);
    EXPECT_EQ(fzugriff.fzuletzt_geloescht, static_cast<unsigned>(e_t_gasdocuments));
}

// Runs without the fixture, so no CGasTestZugriff is registered and the folder setting stays as it
// is. The suite name differs from the fixture's because googletest does not allow TEST and TEST_F
// in one suite.
TEST(CGasDokument, WithoutDatabaseOnlyTheFilesAreTouched)
{
    CGasStoerung quelle(CGasSchluessel(2, "4711", "02", 2019));
    CGasStoerung ziel(CGasSchluessel(2, "4711", "03", 2019));
    EXPECT_TRUE(quelle.gib_dokumente().kopiere_dokumente_nach(ziel).isEmpty());
    EXPECT_TRUE(quelle.gib_dokumente().loesche_dokumente().isEmpty());
}

}  // namespace
