/*
 * Exercises the documents attached to a fault: the lists of names and descriptions, and the files
 * in the upload folder that belong to the fault through their name prefix. Each test runs against
 * an own folder and a fake database access that records calls and can be told to fail. Tests put
 * files there, call the document object of a fault, then compare folder, lists and recorded calls.
 */
#include "fernwaerme/model/cfwdokument.h"

#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "tests/fernwaerme/model/fw_testzugriff.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using orvesta::test::fwmodell::CFWTestZugriff;
using orvesta::test::fwmodell::SFWSammlungenLeeren;

// The upload folder is a global setting, so the fixture points it at a temporary folder and
// TearDown puts the old value back for the tests that follow.
class FWDokument : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        // Saved before the setting is overwritten below; TearDown writes back exactly this value.
        falter_ordner = gib_sv_fernwaerme_docuploadfolder().gib_qwert();
        fordner = fverz.qpfad("dokumente");
        ASSERT_TRUE(QDir().mkpath(fordner));
        gib_sv_fernwaerme_docuploadfolder().setze_qwert(CQString(fordner));
    }
    void TearDown() override { gib_sv_fernwaerme_docuploadfolder().setze_qwert(falter_ordner); }

    // Operator, network and year are the same for all faults here, so two faults differ just by
    // number and their files by the prefix, e.g. FW_2021_4711_0815_00003_ against
    // FW_2021_4711_0815_00004_.
    CFWStoerung& stoerung(const char* nummer)
    {
        auto* s = new CFWStoerung(CFWSchluessel(CQString("4711"), CQString("0815"), 2021));
        s->setze_nummer(CQString(nummer));
        haenge_stoerung_an(s);
        return *s;
    }
    // Has to return void because ASSERT_TRUE leaves the function with a plain return; a failure
    // ends this helper, not the calling test.
    void datei(const QString& name)
    {
        QFile f(fordner + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("inhalt");
    }
    // Sorted by name, so comparisons do not depend on the order in which the file system lists
    // entries.
    QStringList dateien() const { return QDir(fordner).entryList(QDir::Files, QDir::Name); }

    CFWTestZugriff fzugriff;
    SFWSammlungenLeeren fleeren;
    CQString falter_ordner;
    QString fordner;
};

TEST_F(FWDokument, DokumenteNachNamenAusrichten)
{
    CFWDokument& d = *stoerung("00001").gib_dokumente();
    // The list of names sets the length. One description for three names is filled up with empty
    // texts, and a second description for a single name is cut off.
    d.setze_dokumente({{"a", "b", "c"}, {"A"}});
    EXPECT_EQ(d.gib_liste().first, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(d.gib_liste().second, (QStringList{"A", "", ""}));
    d.setze_dokumente({{"a"}, {"A", "B"}});
    EXPECT_EQ(d.gib_liste().second, (QStringList{"A"}));
    d.setze_stringliste(e_fd_l_document, {"x"});
    EXPECT_EQ(d.gib_stringliste(e_fd_l_document), (QStringList{"x"}));
    // A fault column is not a document column: the write has no effect and the read gives an empty
    // list.
    d.setze_stringliste(e_fs_s_meld_name, {"y"});
    EXPECT_TRUE(d.gib_stringliste(e_fs_s_meld_name).isEmpty());
}

TEST_F(FWDokument, OhneDokumenteWirdNichtsGeschrieben)
{
    EXPECT_TRUE(stoerung("00001").gib_dokumente()->schreibe_xml());
}

TEST_F(FWDokument, KopierenErsetztDasPraefix)
{
    CFWStoerung& quelle = stoerung("00003");
    CFWStoerung& ziel = stoerung("00004");
    datei("FW_2021_4711_0815_00003_bild.jpg");
    // Shares the prefix up to the network but has number 00030, so it must be neither copied nor
    // renamed.
    datei("FW_2021_4711_0815_00030_fremd.jpg");
    quelle.gib_dokumente()->setze_stringliste(e_fd_l_document, {"FW_2021_4711_0815_00003_bild.jpg"});
    quelle.gib_dokumente()->setze_stringliste(e_fd_l_docdesc, {"Bild"});
    EXPECT_TRUE(quelle.gib_dokumente()->kopiere_dokumente(ziel).isEmpty());
    EXPECT_EQ(dateien(), (QStringList{"FW_2021_4711_0815_00003_bild.jpg", "FW_2021_4711_0815_00004_bild.jpg",
                                      "FW_2021_4711_0815_00030_fremd.jpg"}));
    EXPECT_EQ(ziel.gib_dokumente()->gib_stringliste(e_fd_l_document),
              (QStringList{"FW_2021_4711_0815_00004_bild.jpg"}));
    EXPECT_EQ(ziel.gib_dokumente()->gib_stringliste(e_fd_l_docdesc), (QStringList{"Bild"}));
    EXPECT_EQ(ziel.gib_dokumente()->gib_liste().second, (QStringList{"Bild"}));
    EXPECT_EQ(fzugriff.fdokumente_gespeichert, 1);
    EXPECT_TRUE(fzugriff.fzuletzt_zuerst_loeschen);
    // A target file that exists already is not overwritten; the file and
    // the database errors are handed on.
    fzugriff.fdokumentfehler = CQString("Error while saving documents in database");
    // 00004_bild.jpg exists from the first copy, so the file step fails, and the database step
    // still runs and fails too. The text starts with the file error and ends with the database
    // error.
    const QString meldung = quelle.gib_dokumente()->kopiere_dokumente(ziel);
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Fehler beim Kopieren von "))) << meldung.toStdString();
    EXPECT_TRUE(meldung.endsWith(QStringLiteral("Error while saving documents in database")));
}

TEST_F(FWDokument, LoeschenNurMitEigenemPraefix)
{
    CFWStoerung& s = stoerung("00001");
    datei("FW_2021_4711_0815_00001_a.pdf");
    datei("FW_2021_4711_0815_00010_b.pdf");
    EXPECT_TRUE(s.gib_dokumente()->loesche_dokumente().isEmpty());
    EXPECT_EQ(dateien(), (QStringList{"FW_2021_4711_0815_00010_b.pdf"}));
    EXPECT_EQ(fzugriff.fgeloescht, 1);
    EXPECT_EQ(fzugriff.fzuletzt_tabelle, static_cast<unsigned int>(e_t_FWdocuments));
    // Failures are only logged.
    fzugriff.fdokumentfehler = CQString("Fehler beim Löschen");
    orvesta::test::CLogMitschnitt log;
    // The return value stays empty although the fake reports an error, so a caller learns of it
    // just from the log.
    EXPECT_TRUE(s.gib_dokumente()->loesche_dokumente().isEmpty());
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Fehler beim Löschen")).size(), 1);
}

TEST_F(FWDokument, OhneDatenbankNurDateien)
{
    CFWStoerung& s = stoerung("00001");
    CFWStoerung& ziel = stoerung("00002");
    datei("FW_2021_4711_0815_00001_a.pdf");
    // Without a database access both calls still work on the files: the copy creates 00002_a.pdf,
    // then the deletion removes 00001_a.pdf. The fake is put back before its counter is read.
    setze_fw_datenbank_zugriff(nullptr);
    EXPECT_TRUE(s.gib_dokumente()->kopiere_dokumente(ziel).isEmpty());
    EXPECT_TRUE(s.gib_dokumente()->loesche_dokumente().isEmpty());
    setze_fw_datenbank_zugriff(&fzugriff);
    EXPECT_EQ(dateien(), (QStringList{"FW_2021_4711_0815_00002_a.pdf"}));
    EXPECT_EQ(fzugriff.fdokumente_gespeichert, 0);
}

}  // namespace
