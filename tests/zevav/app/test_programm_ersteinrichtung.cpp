// The first set-up enters the installation's own network operator into the
// installation's operator list, where the operator-list reader finds it.
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"
#include "zevav/app/programm_ersteinrichtung.h"
#include "zevav/model/netzbetreiber.h"

#include <gtest/gtest.h>

#include <QDir>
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
        leere();
    }
    ~Ersteinrichtung() override
    {
        leere();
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
    std::string liste() const { return orvesta::test::lese_datei(s(gib_installations_betreiberliste())); }

    QString froot;
    QString fdokumente;
};

TEST_F(Ersteinrichtung, EigenerBetreiberWirdGelesen)
{
    liefere_liste_aus();
    // The list of the installation shadows the shipped one, which stays.
    EXPECT_EQ(s(gib_installations_betreiberliste()), s(fverz.qpfad(QStringLiteral("root/vdn_netzbetreiber.inf"))));
    ASSERT_EQ(s(trage_netzbetreiber_ein({QStringLiteral(" 12 "), QStringLiteral("Stadtwerke Süd-Ost GmbH")})), "");
    EXPECT_EQ(gelesen(), (std::map<std::string, std::string>{{"0012", "Stadtwerke Süd-Ost GmbH"}}));
    const CNetzBetreiberZeiger b = CNetzBetreiberData::gib_betreiber(CQString("0012"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->fsuchname.toStdString(), "stadtwerkesüdostgmbh");
    // The shipped list's header is kept in the copy.
    EXPECT_EQ(liste().rfind(orvesta::test::lese_datei(orvesta::test::quellpfad("support/vdn_netzbetreiber.inf")), 0), 0u);
    EXPECT_EQ(orvesta::test::lese_datei(fverz.pfad("root/support/vdn_netzbetreiber.inf")),
              orvesta::test::lese_datei(orvesta::test::quellpfad("support/vdn_netzbetreiber.inf")));

    // A number the list names already stays as it is; another one is added.
    const std::string vorher = liste();
    ASSERT_EQ(s(trage_netzbetreiber_ein({QStringLiteral("0012"), QStringLiteral("Anderer Name")})), "");
    EXPECT_EQ(liste(), vorher);
    ASSERT_EQ(s(trage_netzbetreiber_ein({QStringLiteral("7"), QStringLiteral("Netz AG")})), "");
    EXPECT_EQ(gelesen(), (std::map<std::string, std::string>{{"0007", "Netz AG"}, {"0012", "Stadtwerke Süd-Ost GmbH"}}));
}

TEST_F(Ersteinrichtung, VorgabenOhneAusgelieferteListe)
{
    // Nothing shipped: a list of its own with the default operator.
    ASSERT_EQ(s(trage_netzbetreiber_ein(SEigenerNetzbetreiber())), "");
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
        const QString fehler = trage_netzbetreiber_ein({QString::fromUtf8(f.nummer), QString::fromUtf8(f.name)});
        EXPECT_TRUE(fehler.contains(QLatin1String(f.fehler))) << f.nummer << "|" << f.name << ": " << s(fehler);
        EXPECT_FALSE(QFileInfo::exists(gib_installations_betreiberliste())) << f.nummer << "|" << f.name;
    }
}

TEST_F(Ersteinrichtung, DatenordnerMitUngueltigemBetreiberNichtEingerichtet)
{
    const SDatenordner o{fverz.qpfad(QStringLiteral("daten"))};
    const QString fehler = richte_datenordner_ein(o, QStringLiteral("anna"), QStringLiteral("lang-genug-1"),
                                                  {QStringLiteral("12"), QStringLiteral("A;B")});
    EXPECT_TRUE(fehler.contains(QStringLiteral("Netzbetreibername"))) << s(fehler);
    // Nothing was written.
    EXPECT_FALSE(QFileInfo::exists(o.ordner));
    EXPECT_FALSE(QFileInfo::exists(gib_installations_betreiberliste()));
}

}  // namespace
