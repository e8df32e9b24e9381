// The first set-up enters the installation's own network operator into the
// user's operator list in the data folder, where the operator-list reader
// finds it before the installation's; the installation stays untouched.
#include "foundation/core/cfehler.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"
#include "zevav/app/programm_ersteinrichtung.h"
#include "zevav/model/netzbetreiber.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDateTime>
#include <QFileInfo>

namespace {

std::string s(const QString& text) { return text.toStdString(); }

class Ersteinrichtung : public orvesta::test::ImTempVerzeichnis {
protected:
    Ersteinrichtung() : froot(gib_orvesta_root().absolutePath()), fdokumente(gib_dokumente_dir().absolutePath())
    {
        // An installation of its own: root with support folder, an empty
        // document folder.
        QDir(fverz.qpfad()).mkpath(QStringLiteral("root/support"));
        QDir(fverz.qpfad()).mkpath(QStringLiteral("doku"));
        setze_orvesta_root(CQString(fverz.qpfad(QStringLiteral("root"))));
        setze_dokumente_dir(fverz.qpfad(QStringLiteral("doku")));
        setze_benutzer_datenordner(fordner.ordner);
        leere();
    }
    ~Ersteinrichtung() override
    {
        leere();
        setze_benutzer_datenordner(QString());
        setze_orvesta_root(CQString(froot));
        setze_dokumente_dir(fdokumente);
    }
    static void leere()
    {
        CNetzBetreiberData::namen().clear();
        CNetzBetreiberData::aktive_namen().clear();
        CNetzBetreiberData::betreiber().clear();
        CNetzBetreiberData::setze_eingelesen(false);
    }
    // The shipped list of the repository in the installation's support folder.
    void liefere_liste_aus()
    {
        orvesta::test::schreibe_datei(fverz.pfad("root/support/vdn_netzbetreiber.inf"),
                                      orvesta::test::lese_datei(orvesta::test::quellpfad("support/vdn_netzbetreiber.inf")));
    }
    // The operators as the programs read them: number -> name.
    static std::map<std::string, std::string> gelesen()
    {
        leere();
        CNetzBetreiberData::importiere_netzbetreiber();
        std::map<std::string, std::string> namen;
        for (const auto& [nummer, name] : CNetzBetreiberData::namen()) namen[nummer.toStdString()] = name.toStdString();
        return namen;
    }
    std::string liste() const { return orvesta::test::lese_datei(s(fordner.betreiberliste())); }
    QString trage_ein(const QString& nummer, const QString& name) const
    {
        return trage_netzbetreiber_ein(fordner, {nummer, name});
    }

    const SDatenordner fordner{fverz.qpfad(QStringLiteral("daten/orvesta"))};
    QString froot;
    QString fdokumente;
};

TEST_F(Ersteinrichtung, EigenerBetreiberWirdGelesen)
{
    liefere_liste_aus();
    const QString ausgeliefert = fverz.qpfad(QStringLiteral("root/support/vdn_netzbetreiber.inf"));
    {
        // A day old: a rewrite shows in its time.
        QFile datei(ausgeliefert);
        ASSERT_TRUE(datei.open(QIODevice::Append));
        ASSERT_TRUE(datei.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    }
    const QDateTime zeit = QFileInfo(ausgeliefert).lastModified();
    ASSERT_EQ(s(trage_ein(QStringLiteral(" 12 "), QStringLiteral("Stadtwerke Süd-Ost GmbH"))), "");
    EXPECT_EQ(s(fordner.betreiberliste()), s(fverz.qpfad(QStringLiteral("daten/orvesta/vdn_netzbetreiber.inf"))));
    EXPECT_EQ(gelesen(), (std::map<std::string, std::string>{{"0012", "Stadtwerke Süd-Ost GmbH"}}));
    const CNetzBetreiberZeiger b = CNetzBetreiberData::gib_betreiber(CQString("0012"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->fsuchname.toStdString(), "stadtwerkesüdostgmbh");
    // The shipped list's header is kept in the copy; the shipped list and the
    // installation's folders stay as they were.
    EXPECT_EQ(liste().rfind(orvesta::test::lese_datei(orvesta::test::quellpfad("support/vdn_netzbetreiber.inf")), 0), 0u);
    EXPECT_EQ(orvesta::test::lese_datei(s(ausgeliefert)),
              orvesta::test::lese_datei(orvesta::test::quellpfad("support/vdn_netzbetreiber.inf")));
    EXPECT_EQ(QFileInfo(ausgeliefert).lastModified(), zeit);
    EXPECT_EQ(QDir(fverz.qpfad(QStringLiteral("root"))).entryList(QDir::Files), QStringList());

    // A number the list names already stays as it is; another one is added.
    const std::string vorher = liste();
    ASSERT_EQ(s(trage_ein(QStringLiteral("0012"), QStringLiteral("Anderer Name"))), "");
    EXPECT_EQ(liste(), vorher);
    ASSERT_EQ(s(trage_ein(QStringLiteral("7"), QStringLiteral("Netz AG"))), "");
    EXPECT_EQ(gelesen(), (std::map<std::string, std::string>{{"0007", "Netz AG"}, {"0012", "Stadtwerke Süd-Ost GmbH"}}));
}

// The reader takes the user's list first, else the installation's; with
// neither it raises the error of a list that cannot be opened.
TEST_F(Ersteinrichtung, BenutzerlisteVorDerInstallation)
{
    EXPECT_THROW(gelesen(), CFehlerBasis);
    orvesta::test::schreibe_datei(fverz.pfad("root/support/vdn_netzbetreiber.inf"), "5;;Ausgeliefert\n");
    EXPECT_EQ(gelesen(), (std::map<std::string, std::string>{{"0005", "Ausgeliefert"}}));
    ASSERT_EQ(s(trage_ein(QStringLiteral("9"), QStringLiteral("Eigen"))), "");
    EXPECT_EQ(gelesen(), (std::map<std::string, std::string>{{"0005", "Ausgeliefert"}, {"0009", "Eigen"}}));
    // Another user's folder without a list reads the installation's again.
    setze_benutzer_datenordner(fverz.qpfad(QStringLiteral("andere")));
    EXPECT_EQ(gelesen(), (std::map<std::string, std::string>{{"0005", "Ausgeliefert"}}));
}

TEST_F(Ersteinrichtung, VorgabenOhneAusgelieferteListe)
{
    // Nothing shipped: a list of its own with the default operator.
    ASSERT_EQ(s(trage_netzbetreiber_ein(fordner, SEigenerNetzbetreiber())), "");
    EXPECT_EQ(gelesen(), (std::map<std::string, std::string>{{"0001", "Eigener Netzbetreiber"}}));
}

TEST_F(Ersteinrichtung, UngueltigeEingabenAbgewiesen)
{
    liefere_liste_aus();
    const struct {
        const char* nummer;
        const char* name;
        const char* fehler;
    } faelle[] = {{"", "Netz", "Netzbetreibernummer"},          {"12a", "Netz", "Netzbetreibernummer"},
                  {"-5", "Netz", "Netzbetreibernummer"},        {"123456789", "Netz", "Netzbetreibernummer"},
                  {"12", "", "Netzbetreibername"},              {"12", "   ", "Netzbetreibername"},
                  {"12", "Netz;Gas", "Netzbetreibername"},      {"12", "Netz!Gas", "Netzbetreibername"},
                  {"12", "Netz\nGas", "Netzbetreibername"},     {"12", "\"Netz", "Netzbetreibername"}};
    for (const auto& f : faelle) {
        const QString fehler = trage_ein(QString::fromUtf8(f.nummer), QString::fromUtf8(f.name));
        EXPECT_TRUE(fehler.contains(QLatin1String(f.fehler))) << f.nummer << "|" << f.name << ": " << s(fehler);
        EXPECT_FALSE(QFileInfo::exists(fordner.ordner)) << f.nummer << "|" << f.name;
    }
}

TEST_F(Ersteinrichtung, DatenordnerMitUngueltigemBetreiberNichtEingerichtet)
{
    const QString fehler = richte_datenordner_ein(fordner, QStringLiteral("anna"), QStringLiteral("lang-genug-1"),
                                                  {QStringLiteral("12"), QStringLiteral("A;B")});
    EXPECT_TRUE(fehler.contains(QStringLiteral("Netzbetreibername"))) << s(fehler);
    // Nothing was written.
    EXPECT_FALSE(QFileInfo::exists(fordner.ordner));
    EXPECT_EQ(QDir(fverz.qpfad(QStringLiteral("root"))).entryList(QDir::Files), QStringList());
}

}  // namespace
