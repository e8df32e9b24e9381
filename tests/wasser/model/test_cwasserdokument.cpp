#include "wasser/model/cwasserdokument.h"

#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/registrierung_wasser.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"
#include "tests/wasser/model/wasser_stoerung_testzugriff.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using orvesta::test::wasserstoerung::CWasserStoerungTestZugriff;

class WasserDokument : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        falter_ordner = gib_sv_wasser_docuploadfolder().gib_qwert();
        fordner = fverz.qpfad("dokumente");
        ASSERT_TRUE(QDir().mkpath(fordner));
        gib_sv_wasser_docuploadfolder().setze_qwert(CQString(fordner));
    }
    void TearDown() override { gib_sv_wasser_docuploadfolder().setze_qwert(falter_ordner); }

    static std::unique_ptr<CWasserStoerung> stoerung(const char* nummer)
    {
        auto s = std::make_unique<CWasserStoerung>(CWasserSchluessel(99, CQString("123"), CQString("7"), 2021));
        s->setze_nummer(CQString(nummer));
        return s;
    }
    void datei(const QString& name)
    {
        QFile f(fordner + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("inhalt");
    }
    QStringList dateien() const { return QDir(fordner).entryList(QDir::Files, QDir::Name); }

    CWasserStoerungTestZugriff fzugriff;
    CQString falter_ordner;
    QString fordner;
};

TEST_F(WasserDokument, ListenNachNamenAusgerichtet)
{
    auto s = stoerung("1");
    CWasserDokument& d = s->gib_dokumente();
    d.setze_dokumentliste({{"a", "b"}, {"A"}});
    EXPECT_EQ(d.gib_dokumentliste().first, (QStringList{"a", "b"}));
    EXPECT_EQ(d.gib_dokumentliste().second, (QStringList{"A", ""}));
    d.setze_liste_spalte(e_wd_l_document, {"x"});
    EXPECT_EQ(d.gib_liste_spalte(e_wd_l_document), (QStringList{"x"}));
    // A column of another table is not written.
    d.setze_liste_spalte(e_ws_s_meld_name, {"y"});
    EXPECT_TRUE(d.gib_liste_spalte(e_ws_s_meld_name).isEmpty());
}

TEST_F(WasserDokument, KopierenUnterDemPraefixDesZiels)
{
    auto quelle = stoerung("1");
    auto ziel = stoerung("2");
    datei("W_2021_123_7_1_bild.jpg");
    datei("W_2021_123_7_1_plan.pdf");
    // Fault 12 shares the start of the identifier, not the prefix.
    datei("W_2021_123_7_12_fremd.jpg");
    quelle->gib_dokumente().setze_liste_spalte(e_wd_l_document, {"W_2021_123_7_1_bild.jpg", "W_2021_123_7_1_plan.pdf"});
    quelle->gib_dokumente().setze_liste_spalte(e_wd_l_docdesc, {"Bild", "Plan"});
    EXPECT_TRUE(quelle->gib_dokumente().kopiere_dokumente(*ziel).isEmpty());
    EXPECT_EQ(dateien(), (QStringList{"W_2021_123_7_12_fremd.jpg", "W_2021_123_7_1_bild.jpg",
                                      "W_2021_123_7_1_plan.pdf", "W_2021_123_7_2_bild.jpg",
                                      "W_2021_123_7_2_plan.pdf"}));
    EXPECT_EQ(ziel->gib_dokumente().gib_liste_spalte(e_wd_l_document),
              (QStringList{"W_2021_123_7_2_bild.jpg", "W_2021_123_7_2_plan.pdf"}));
    EXPECT_EQ(ziel->gib_dokumente().gib_dokumentliste().second, (QStringList{"Bild", "Plan"}));
    EXPECT_EQ(fzugriff.fdokumente_gespeichert, 1);
    EXPECT_TRUE(fzugriff.fzuletzt_zuerst_loeschen);
}

TEST_F(WasserDokument, LoeschenMeldetNurImProtokoll)
{
    auto s = stoerung("1");
    datei("W_2021_123_7_1_a.pdf");
    datei("W_2021_123_7_12_b.pdf");
    fzugriff.fdokumentfehler = CQString("Fehler beim Löschen der Zeilen");
    orvesta::test::CLogMitschnitt log;
    EXPECT_TRUE(s->gib_dokumente().loesche_dokumente().isEmpty());
    EXPECT_EQ(dateien(), (QStringList{"W_2021_123_7_12_b.pdf"}));
    EXPECT_EQ(fzugriff.fzuletzt_tabelle, static_cast<unsigned int>(e_t_wasserdocuments));
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Fehler beim Löschen der Zeilen")).size(), 1);
}

TEST_F(WasserDokument, OhneDokumenteKeinXml)
{
    auto s = stoerung("1");
    EXPECT_TRUE(s->gib_dokumente().schreibe_xml());
}

}  // namespace
