// The report viewer: its output files, the mail hand-over and the count of
// refused mail attempts, the one-page switch.
#include "evaluations/cgbrowser.h"

#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>
#include <QUrlQuery>

using namespace orvesta::test;

namespace {

class Browser : public ImTempVerzeichnis {
protected:
    ~Browser() override
    {
        setze_mail_oeffner({});
        setze_mailversand_aktiv(false);
    }
};

TEST_F(Browser, SchreibtSeitenInsAusgabeverzeichnis)
{
    struct Fall {
        const char* name;
        bool zweite;
        const char* datei;
    };
    const Fall faelle[] = {{"stoerungsbericht", false, ".stoerungsbericht.html"},
                           {"stoerungsbericht", true, ".stoerungsbericht2.html"},
                           {"", false, ".browser.html"},
                           {"../Netz 20 kV/(ä)", false, ".___Netz 20 kV__ä_.html"}};
    for (const Fall& f : faelle) {
        CGBrowser b;
        b.setze_ausgabeverzeichnis(fverz.qpfad());
        ASSERT_TRUE(b.schreibe_ausgabedatei(QStringLiteral("<p>Störung ä</p>"), CQString(f.name), f.zweite));
        EXPECT_EQ(b.gib_ausgabedatei(f.zweite), fverz.qpfad(QString::fromUtf8(f.datei)));
        EXPECT_EQ(lese_datei(fverz.pfad(f.datei)), "<p>Störung ä</p>") << f.datei;
    }
}

TEST_F(Browser, NichtSchreibbaresVerzeichnisWirdGemeldet)
{
    CBoxSchliesser boxen;
    CGBrowser b;
    b.setze_ausgabeverzeichnis(fverz.qpfad(QStringLiteral("fehlt")));
    EXPECT_FALSE(b.schreibe_ausgabedatei(QStringLiteral("x"), CQString("bericht")));
    QCoreApplication::processEvents();
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte()[0].startsWith(QStringLiteral("Konnte Ausgabedatei '"))) << boxen.texte()[0].toStdString();
    EXPECT_TRUE(b.gib_ausgabedatei().isEmpty());
}

TEST_F(Browser, MailMitBetreffUndText)
{
    QList<QUrl> adressen;
    setze_mail_oeffner([&adressen](const QUrl& u) {
        adressen << u;
        EXPECT_FALSE(mailversand_moeglich(false));
        return true;
    });
    CGBrowser b;
    b.setze_ausgabeverzeichnis(fverz.qpfad());
    ASSERT_TRUE(b.schreibe_ausgabedatei(QStringLiteral("<p>Seitentext</p>"), CQString("bericht")));
    b.setze_betreff(CQString("Bericht zur Störung 7 (Netz 20 kV)"));
    EXPECT_TRUE(b.sende_mail());
    b.setze_mailtext(CQString("Eigener Text & mehr"));
    EXPECT_TRUE(b.sende_mail());
    ASSERT_EQ(adressen.size(), 2);
    const QUrlQuery erste(adressen[0]);
    EXPECT_EQ(adressen[0].scheme(), QString("mailto"));
    EXPECT_EQ(erste.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QString("Bericht zur Störung 7 (Netz 20 kV)"));
    EXPECT_TRUE(erste.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).startsWith(QStringLiteral("Seitentext")));
    EXPECT_TRUE(QUrlQuery(adressen[1]).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                    .startsWith(QStringLiteral("Eigener Text & mehr")));
    // After the hand-over the next mail may go.
    EXPECT_TRUE(mailversand_moeglich(false));
}

TEST_F(Browser, JederFuenfteVersuchGehtDurch)
{
    CBoxSchliesser boxen;
    setze_mailversand_aktiv(true);
    std::vector<bool> antworten;
    for (int i = 0; i < 10; ++i) antworten.push_back(mailversand_moeglich(i == 0));
    EXPECT_EQ(antworten, (std::vector<bool>{false, false, false, false, true, false, false, false, false, true}));
    QCoreApplication::processEvents();
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(boxen.texte()[0], QString("Ein Mailversand ist bereits aktiv!\nBeenden Sie das 'Senden'-Fenster Ihres "
                                        "Mail-Clients.\nDanach wiederholen Sie bitte den Vorgang."));
}

TEST_F(Browser, EinseitigEntferntDieZweiteSeite)
{
    CGBrowserDiag d(nullptr, CQString("Bericht"), false, {}, true);
    d.gib_browser()->setze_ausgabeverzeichnis(fverz.qpfad());
    ASSERT_TRUE(d.schreibe_ausgabedatei(QStringLiteral("1"), CQString("s")));
    ASSERT_TRUE(d.schreibe_ausgabedatei(QStringLiteral("2"), CQString("s"), true));
    EXPECT_TRUE(d.ist_zweiseitig());
    d.einseitig();
    EXPECT_FALSE(d.ist_zweiseitig());
    EXPECT_FALSE(QFile::exists(fverz.qpfad(QStringLiteral(".s2.html"))));
    EXPECT_TRUE(d.gib_browser()->gib_ausgabedatei(true).isEmpty());
    EXPECT_EQ(d.objectName(), QString("Bericht"));
    EXPECT_TRUE(pruefe_texte_passen(&d));
}

TEST_F(Browser, FusszeileNachArt)
{
    CGBrowser b;
    b.setze_druckname(CQString("anna"));
    EXPECT_TRUE(QString(b.gib_fusszeile()).startsWith(QStringLiteral("Bericht gedruckt am: ")));
    EXPECT_TRUE(QString(b.gib_fusszeile()).endsWith(QStringLiteral(" anna")));
    b.setze_stoerungsmeldung_druck(true);
    EXPECT_TRUE(QString(b.gib_fusszeile()).startsWith(QStringLiteral("Störungsmeldung gedruckt am: ")));
}

}  // namespace
