#include "abwasser/model/cawdokument.h"

#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "tests/abwasser/model/aw_testzugriff.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using orvesta::test::awmodell::CAWTestZugriff;

class AWDokument : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // access that reported an error.
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        // The old folder has to be read before the setting is overwritten below. TearDown writes
        // it back, because the setting is global and later tests would otherwise look in this
        // temporary directory.
        falter_ordner = gib_sv_abwasser_docuploadfolder().gib_qwert();
        QDir().mkpath(fverz.qpfad("dokumente"));
        gib_sv_abwasser_docuploadfolder().setze_qwert(CQString(fverz.qpfad("dokumente")));
    }
    void TearDown() override { gib_sv_abwasser_docuploadfolder().setze_qwert(falter_ordner); }

    static CAWStoerung stoerung(const char* nummer)
    {
        CAWStoerung s(CAWSchluessel(CQString("4711"), CQString("N1"), 2023));
        s.setze_nummer(CQString(nummer));
        return s;
    }
    // The content is a mere "x", since the tests look at the existence of the files.
    void datei(const QString& name) { orvesta::test::schreibe_datei(fverz.pfad("dokumente/" + name.toStdString()), "x"); }
    bool gibt(const QString& name) const { return QFile::exists(fverz.qpfad("dokumente/" + name)); }

    CAWTestZugriff fzugriff;
    CQString falter_ordner;
};

// The report links the file the document is stored as.
TEST_F(AWDokument, BerichtVerweistAufDieGespeicherteDatei)
{
    CAWStoerung s = stoerung("1");
    datei("AW_2023_4711_N1_1_plan.pdf");
    // The column holds the bare name plan.pdf, while the file on disk carries year, operator,
    // network and fault number in front. The report must contain the full stored path.
    s.gib_dokumente().setze_spaltenwerte(e_ad_l_document, {QStringLiteral("plan.pdf")});
    s.gib_dokumente().setze_spaltenwerte(e_ad_l_docdesc, {QStringLiteral("Lageplan")});
    const QString pfad = fverz.qpfad("bericht.xml");
    // This local hides the fixture's datei() from here on, so files have to be created above it.
    CQIODatei datei{CQString(pfad)};
    ASSERT_TRUE(datei.oeffne(false, true, true, false, true));
    {
        // The block destroys the writer before the file is closed, so output still written on
        // destruction would meet an open file.
        CXmlSchreiber schreiber(datei, nullptr, CQString(), false);
        EXPECT_TRUE(s.gib_dokumente().schreibe_dokumente_xml(schreiber));
    }
    datei.schliesse();
    QFile gelesen(pfad);
    ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(gelesen.readAll());
    EXPECT_TRUE(xml.contains(fverz.qpfad("dokumente/AW_2023_4711_N1_1_plan.pdf"))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QLatin1String("_1__plan"))) << xml.toStdString();
}

TEST_F(AWDokument, KopierenNimmtDateienNamenUndZeilenMit)
{
    CAWStoerung quelle(CAWSchluessel(CQString("4711"), CQString("N1"), 2023));
    quelle.setze_nummer(CQString("1"));
    CAWStoerung ziel(CAWSchluessel(CQString("4711"), CQString("N1"), 2023));
    ziel.setze_nummer(CQString("2"));
    datei("AW_2023_4711_N1_1_plan.pdf");
    // Number 10 begins with the digit 1. If the copy matched the prefix without its closing
    // underscore, this file would be taken too and end up as AW_2023_4711_N1_20_fremd.pdf, which
    // is checked below.
    datei("AW_2023_4711_N1_10_fremd.pdf");
    quelle.gib_dokumente().setze_spaltenwerte(e_ad_l_document, {QStringLiteral("plan.pdf")});
    quelle.gib_dokumente().setze_spaltenwerte(e_ad_l_docdesc, {QStringLiteral("Lageplan")});

    EXPECT_TRUE(quelle.gib_dokumente().kopiere_dokumente(ziel).isEmpty());
    EXPECT_TRUE(gibt("AW_2023_4711_N1_2_plan.pdf"));
    EXPECT_FALSE(gibt("AW_2023_4711_N1_20_fremd.pdf"));
    EXPECT_EQ(ziel.gib_dokumente().gib_spaltenwerte(e_ad_l_document), QStringList{"plan.pdf"});
    EXPECT_EQ(ziel.gib_dokumente().gib_dokumentpaar().second, QStringList{"Lageplan"});
    EXPECT_EQ(fzugriff.fdokumente_gespeichert, 1);
    EXPECT_TRUE(fzugriff.fzuletzt_loeschen_zuerst);

    fzugriff.fdokumentfehler = CQString("Error while saving documents in database");
    // The target file is there already: both failures are collected.
    const CQString text = quelle.gib_dokumente().kopiere_dokumente(ziel);
    // The copy error comes first and the database error last, so a failed file copy does not keep
    // the save from being tried.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Fehler beim Kopieren von"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("<BR>Error while saving documents in database"))) << text.toStdString();
}

TEST_F(AWDokument, LoeschenMeldetFehlerNurImLog)
{
    CAWStoerung s(CAWSchluessel(CQString("4711"), CQString("N1"), 2023));
    s.setze_nummer(CQString("1"));
    datei("AW_2023_4711_N1_1_a.pdf");
    // The lower-case prefix belongs to the same fault: names are matched without regard to case.
    // The file of fault 2 must survive.
    datei("aw_2023_4711_n1_1_b.pdf");
    datei("AW_2023_4711_N1_2_c.pdf");
    orvesta::test::CLogMitschnitt log;
    EXPECT_TRUE(s.gib_dokumente().loesche_dokumente().isEmpty());
    EXPECT_FALSE(gibt("AW_2023_4711_N1_1_a.pdf"));
    EXPECT_FALSE(gibt("aw_2023_4711_n1_1_b.pdf"));
    EXPECT_TRUE(gibt("AW_2023_4711_N1_2_c.pdf"));
    EXPECT_EQ(fzugriff.fzuletzt_tabelle, static_cast<unsigned int>(e_t_AWdocuments));
    EXPECT_TRUE(log.zeilen.isEmpty()) << log.zeilen.join('\n').toStdString();

    fzugriff.fdokumentfehler = CQString("Fehler beim Löschen");
    // A database error leaves the returned text empty and shows up as one log line, so a caller
    // cannot detect it from the result.
    EXPECT_TRUE(s.gib_dokumente().loesche_dokumente().isEmpty());
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Fehler beim Löschen")).size(), 1);
}

TEST_F(AWDokument, PfadBleibtImOrdner)
{
    CAWStoerung s(CAWSchluessel(CQString("4711"), CQString("N1"), 2023));
    s.setze_nummer(CQString("1"));
    // A name that would lead out of the upload folder gives an empty path, not a shortened one.
    EXPECT_TRUE(s.gib_dokumente().gib_dokumentpfad(CQString("../../etc/passwd")).isEmpty());
    EXPECT_EQ(s.gib_dokumente().gib_dokumentpfad(CQString("plan.pdf")),
              QDir(fverz.qpfad("dokumente")).absoluteFilePath(QStringLiteral("AW_2023_4711_N1_1_plan.pdf")));
}

TEST_F(AWDokument, DokumentpaarWirdAufGleicheLaengeGebracht)
{
    CAWStoerung s;
    // Two names meet one description. The shorter list is filled up with an empty text, so that
    // the same index keeps addressing name and description of one document.
    s.gib_dokumente().setze_dokumente({{"a", "b"}, {"A"}});
    EXPECT_EQ(s.gib_dokumente().gib_dokumentpaar().second, (QStringList{"A", ""}));
}

}  // namespace
