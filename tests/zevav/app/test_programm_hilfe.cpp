// The help menu's manuals, web addresses, log-file dialog and key-figure
// directory.
#include "foundation/core/fangen.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/steuer/loggerkonfiguration.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "zevav/app/programm_hilfe.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTableWidget>
#include <QUrlQuery>

namespace {

TEST(ProgrammHilfe, Anleitungspfad)
{
    const struct {
        int nummer;
        const char* sprache;
        const char* pfad;
    } faelle[] = {{0, "de", "/opt/o/hilfe/pdf/svs_zevav_anleitung.pdf"},
                  {0, "", "/opt/o/hilfe/pdf/svs_zevav_anleitung.pdf"},
                  {0, "en", "/opt/o/hilfe_en/pdf/svs_zevav_anleitung.pdf"},
                  {1, "fr", "/opt/o/hilfe_fr/pdf/xuev-svs_anleitung.pdf"}};
    for (const auto& f : faelle)
        EXPECT_EQ(gib_anleitungspfad(QStringLiteral("/opt/o"), f.nummer, QString::fromLatin1(f.sprache)),
                  QString::fromLatin1(f.pfad));
}

TEST(ProgrammHilfe, Webadressen)
{
    EXPECT_EQ(gib_versionsverlauf_adresse(QStringLiteral("https://www.example.org/verlauf/")).toString(),
              QStringLiteral("https://www.example.org/verlauf/BETA"));
    EXPECT_TRUE(gib_versionsverlauf_adresse(QString()).toString().endsWith(QStringLiteral("BETA")));

    const QUrl adresse =
        gib_bugreport_adresse(QStringLiteral("https://bugs.example.org/melden"), QStringLiteral("Or&vesta=1"), QStringLiteral("Fernwärme"));
    EXPECT_EQ(adresse.host(), QStringLiteral("bugs.example.org"));
    EXPECT_EQ(adresse.path(), QStringLiteral("/melden"));
    const QUrlQuery abfrage(adresse);
    const QList<QPair<QString, QString>> erwartet{{QStringLiteral("program"), QStringLiteral("Or&vesta=1")},
                                                  {QStringLiteral("version"), QStringLiteral("BETA")},
                                                  {QStringLiteral("modul"), QStringLiteral("Fernwärme")}};
    EXPECT_EQ(abfrage.queryItems(QUrl::FullyDecoded), erwartet);
    const QString gesendet = adresse.toString(QUrl::FullyEncoded);
    EXPECT_TRUE(gesendet.contains(QStringLiteral("Fernw%C3%A4rme"))) << gesendet.toStdString();
    // No local path (the log file) leaves the machine.
    EXPECT_FALSE(gesendet.contains(QStringLiteral("prgfiles")));
}

class ProgrammHilfeDialoge : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        falte_wurzel = gib_orvesta_root().absolutePath();
        setze_orvesta_root(CQString(fverz.qpfad()));
        setze_adressoeffner([this](const QUrl& a) {
            fgeoeffnet << a;
            return true;
        });
        setze_dialog_ausfuehrung([this](QDialog& d) {
            ftitel << d.windowTitle();
            fgroesse = d.size();
            if (auto* t = d.findChild<QTableWidget*>()) {
                fspalten.clear();
                for (int i = 0; i < t->columnCount(); ++i) fspalten << t->horizontalHeaderItem(i)->text();
                fzeilen = t->rowCount();
            }
            if (auto* drag = qobject_cast<CDragFileDialog*>(&d)) fpfad = drag->gib_drag_feld()->gib_pfad();
            return 0;
        });
    }
    void TearDown() override
    {
        setze_adressoeffner({});
        setze_dialog_ausfuehrung({});
        setze_kennziffern_fueller(0, {});
        setze_orvesta_root(CQString(falte_wurzel));
    }

    QString falte_wurzel;
    QList<QUrl> fgeoeffnet;
    QStringList ftitel;
    QStringList fspalten;
    QSize fgroesse;
    int fzeilen = -1;
    QString fpfad;
};

TEST_F(ProgrammHilfeDialoge, AnleitungNurWennSieDaIst)
{
    orvesta::test::CBVMeldungen meldungen;
    zeige_anleitung(nullptr, 1);
    EXPECT_TRUE(fgeoeffnet.isEmpty());
    ASSERT_EQ(meldungen.warnungen.size(), 1);
    EXPECT_TRUE(meldungen.warnungen.front().contains(QStringLiteral("xuev-svs_anleitung.pdf")));

    QDir().mkpath(fverz.qpfad(QStringLiteral("hilfe/pdf")));
    orvesta::test::schreibe_datei(fverz.pfad("hilfe/pdf/svs_zevav_anleitung.pdf"), "%PDF-1.4\n");
    zeige_anleitung(nullptr, 0);
    ASSERT_EQ(fgeoeffnet.size(), 1);
    EXPECT_EQ(fgeoeffnet.front(), QUrl::fromLocalFile(fverz.qpfad(QStringLiteral("hilfe/pdf/svs_zevav_anleitung.pdf"))));
}

TEST_F(ProgrammHilfeDialoge, Logdatei)
{
    zeige_logdatei_dialog(nullptr);
    ASSERT_EQ(ftitel.size(), 1);
    EXPECT_TRUE(ftitel.front().endsWith(QStringLiteral(" - LOG-Datei ziehen (drag&drop)"))) << ftitel.front().toStdString();
    EXPECT_EQ(fpfad, gib_logdatei());
}

TEST_F(ProgrammHilfeDialoge, Kennziffernverzeichnis)
{
    zeige_kennziffernverzeichnis(nullptr, 5);
    ASSERT_EQ(ftitel.size(), 1);
    EXPECT_EQ(ftitel.front(), QStringLiteral("Kennziffernverzeichnis ") + gib_modulname(5));
    EXPECT_EQ(fspalten, (QStringList{"Kennziffer", "Beschreibung"}));
    EXPECT_EQ(fzeilen, 0);
    EXPECT_EQ(fgroesse, QSize(600, 310));

    setze_kennziffern_fueller(0, [](QTableWidget& t) { t.setRowCount(3); });
    zeige_kennziffernverzeichnis(nullptr, 0);
    EXPECT_EQ(fzeilen, 3);

    orvesta::test::CBoxSchliesser boxen;
    for (unsigned modus : {2u, 3u, 4u}) {
        ftitel.clear();
        zeige_kennziffernverzeichnis(nullptr, modus);
        EXPECT_TRUE(ftitel.isEmpty());
        ASSERT_FALSE(boxen.texte().isEmpty());
        EXPECT_EQ(boxen.texte().back(), QStringLiteral("Modus: %1\nFunktion noch nicht realisiert.").arg(gib_modulname(modus)));
    }
}

}  // namespace
