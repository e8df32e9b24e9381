// The small files of the gas BNetzA transfer: the operator file with the
// encrypted control number, the proxy file, the control file of bna_sender
// and the converted data joined into one document.
#include "gas/bna/gasbna_dateien.h"

#include "foundation/db/benutzerschluessel.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/gui/cqnetworkaccessmanager.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened and an empty file both give an empty array. Where the difference
// matters, the test has to check the result of the writing call as well.
QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The key files and the proxy values are process-wide settings. SetUp moves the keys into a
// temporary folder of their own and gives the proxy values a known start, so the tests neither use
// nor change the keys of the account they run under.
class GasBNADateien : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fordner.isValid());
        setze_benutzerschluessel_datei(fschluessel.filePath(QStringLiteral("benutzer.schluessel")));
        // The old path has to be read before it is replaced, because TearDown puts it back.
        falte_installation = gib_sv_installationsschluessel_datei().gib_wert();
        gib_sv_installationsschluessel_datei().setze_wert(
            fschluessel.filePath(QStringLiteral("installation.schluessel")).toStdString());
        gib_sv_proxy_host().setze_wert(std::string());
        // This port value is written to the proxy file as 0, which the first check of the proxy
        // test expects.
        gib_sv_proxy_port().setze_wert(99999999u);
        gib_sv_proxy_user().setze_wert(std::string());
        gib_sv_proxy_pass().setze_wert(std::string());
    }
    void TearDown() override
    {
        // The password is cleared at once, so that no later test finds it in the global setting.
        gib_sv_proxy_pass().setze_wert(std::string());
        gib_sv_installationsschluessel_datei().setze_wert(falte_installation);
        setze_benutzerschluessel_datei(QString());
    }
    QString pfad(const QString& name) const { return fordner.filePath(name); }
    CQString ordner() const { return CQString(fordner.path()); }

    QTemporaryDir fordner;
    QTemporaryDir fschluessel;
    std::string falte_installation;
};

TEST_F(GasBNADateien, TheControlNumberIsStoredEncryptedAsHexAndReadBack)
{
    const CQString datei = gib_gas_bna_betriebsdatei(ordner(), CQString("BN 1"));
    // The blank in the number is kept; the name is just GAS_BN_, the number and .conf.
    EXPECT_EQ(datei, ordner() + QStringLiteral("/GAS_BN_BN 1.conf")) << "the BNR is used as it is";
    const CQString geheim = verschluessele_gas_bna_kontrollnummer(CQString("K-4711"));
    ASSERT_FALSE(geheim.isEmpty());
    EXPECT_TRUE(CQKrypt::ist_hex_kodiert(geheim.toStdString())) << "upper-case hex digits only";
    EXPECT_NE(verschluessele_gas_bna_kontrollnummer(CQString("K-4711")), geheim) << "random nonce";
    QString fehler;
    ASSERT_TRUE(schreibe_gas_bna_betriebsdatei(datei, geheim, fehler)) << fehler.toStdString();
    const QByteArray inhalt = lies(datei);
    EXPECT_EQ(inhalt, "kontrollNummer;" + geheim.toUtf8() + "\n");
    EXPECT_FALSE(inhalt.contains("K-4711"));
    // Plain hex coding would also hide the readable text. K-4711 would then appear as
    // 4B2D34373131, so that form is ruled out too.
    EXPECT_FALSE(inhalt.contains(QByteArray("K-4711").toHex().toUpper()));
    // The mask picks the read rights of group and others, and neither may be set on the file with
    // the control number.
    EXPECT_EQ(QFileInfo(datei).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    // The flag starts as true, so the call itself must report that the number is in the current
    // form.
    bool alt = true;
    EXPECT_EQ(entschluessele_gas_bna_kontrollnummer(lese_gas_bna_betriebsdatei(datei), &alt), "K-4711");
    EXPECT_FALSE(alt);

    // An empty number leaves an empty file.
    ASSERT_TRUE(schreibe_gas_bna_betriebsdatei(datei, CQString(), fehler));
    EXPECT_TRUE(lies(datei).isEmpty());
    EXPECT_TRUE(lese_gas_bna_betriebsdatei(datei).isEmpty());
}

TEST_F(GasBNADateien, OperatorFileReading)
{
    // A line without a semicolon or with another key gives nothing. If the key occurs twice, the
    // last line wins, so AB is replaced by CD. Blanks around key and value and a carriage return
    // at the end are removed.
    struct Fall {
        const char* inhalt;
        const char* wert;
    } faelle[] = {
        {"", ""},
        {"kontrollNummer\n", ""},
        {"andererSchluessel;AB\n", ""},
        {"kontrollNummer;AB\nkontrollNummer;CD\n", "CD"},
        {"\n  kontrollNummer ; EF \r\n", "EF"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(lese_gas_bna_betriebstext(QByteArray(f.inhalt)), QString::fromLatin1(f.wert)) << f.inhalt;
    EXPECT_TRUE(lese_gas_bna_betriebsdatei(pfad(QStringLiteral("fehlt.conf"))).isEmpty());
    EXPECT_TRUE(gib_gas_bna_betriebsdatei(ordner(), CQString("../x")).isEmpty()) << "stays in the folder";
    // Without a folder there is no path either, rather than one relative to the current directory.
    EXPECT_TRUE(gib_gas_bna_betriebsdatei(CQString(), CQString("1")).isEmpty());
}

TEST_F(GasBNADateien, ControlNumbersOfOlderFormsAndUnreadableOnes)
{
    // An older value is made by calling CQKrypt directly and coding the result as upper-case hex.
    // It must still be readable, and the flag tells the caller that it is in the old form.
    std::string alt_form;
    CQKrypt().verschluessele("K-alt", alt_form);
    bool alt = false;
    EXPECT_EQ(entschluessele_gas_bna_kontrollnummer(QString::fromLatin1(QByteArray::fromStdString(alt_form).toHex().toUpper()),
                                                    &alt),
              "K-alt");
    EXPECT_TRUE(alt);
    // In turn: nothing at all, an odd number of digits, characters outside hex, and correct hex
    // that is no encrypted value. Each gives an empty result and not a failure of the program.
    for (const char* kaputt : {"", "ABC", "XYZ1", "00112233"})
        EXPECT_TRUE(entschluessele_gas_bna_kontrollnummer(QString::fromLatin1(kaputt)).isEmpty()) << kaputt;
    // Another user's key opens nothing.
    const CQString geheim = verschluessele_gas_bna_kontrollnummer(CQString("K-1"));
    QTemporaryDir anderer;
    // The number has to be encrypted before this switch, since from here on another key file is in
    // use. TearDown resets the path after the local folder has been removed.
    setze_benutzerschluessel_datei(anderer.filePath(QStringLiteral("k")));
    EXPECT_TRUE(entschluessele_gas_bna_kontrollnummer(geheim).isEmpty());
}

TEST_F(GasBNADateien, ProxyFileHasFourLinesAndNoClearPassword)
{
    QString fehler;
    ASSERT_TRUE(schreibe_gas_bna_proxydatei(ordner(), fehler)) << fehler.toStdString();
    const QString datei = gib_gas_bna_proxydatei(ordner());
    // All four lines are written even when nothing is configured, so a reader can count on each
    // key being present.
    EXPECT_EQ(lies(datei), "proxy.host;\nproxy.port;0\nproxy.user;\nproxy.pass;\n");
    EXPECT_EQ(QFileInfo(datei).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              0);

    gib_sv_proxy_host().setze_wert(std::string("proxy.example"));
    gib_sv_proxy_port().setze_wert(3128u);
    gib_sv_proxy_user().setze_wert(std::string("nutzer"));
    // The setting may hold the password in clear or already in its protected form. Both must end
    // up in the file as the same password under the installation key, and not encrypted twice.
    for (const CQString& gespeichert : {CQString("geheim"), speichere_geheimnis(CQString("geheim"))}) {
        gib_sv_proxy_pass().setze_wert(gespeichert.toStdString());
        ASSERT_TRUE(schreibe_gas_bna_proxydatei(ordner(), fehler)) << fehler.toStdString();
        // The file ends with a line break, so splitting leaves an empty last part; skipping it
        // gives exactly the four lines.
        const QStringList z = QString::fromUtf8(lies(datei)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(z.size(), 4);
        EXPECT_EQ(z.mid(0, 3), (QStringList{"proxy.host;proxy.example", "proxy.port;3128", "proxy.user;nutzer"}));
        ASSERT_TRUE(z[3].startsWith(QStringLiteral("proxy.pass;")));
        // mid(11) skips "proxy.pass;", which is eleven characters long. The rest is Base64 around
        // the encrypted bytes.
        const QByteArray pass = QByteArray::fromBase64(z[3].mid(11).toLatin1());
        EXPECT_FALSE(z[3].contains(QStringLiteral("geheim")));
        EXPECT_TRUE(ist_installationsgeschuetzt(pass)) << "the key bna_sender reads with";
        EXPECT_EQ(lies_geheimnis(CQString(z[3].mid(11))), "geheim");
    }
}

TEST_F(GasBNADateien, ControlFileLinesPerMode)
{
    CGasBNASteuerwerte w;
    w.fjahr = CQString("2023");
    w.fbetriebsnummer = CQString("BN1");
    w.fnetznummer = CQString("7");
    w.fanzahl_unt_gesamt = CQString("17");
    w.ftransaktionsnummer = CQString("T-42");
    w.fausgabeordner = CQString("/ausgabe");
    const QStringList kopf{"berichtsJahrBT;2023", "betriebsNummerBT;BN1", "netznummerBT;7"};
    // The first three lines are the same in each mode and the fourth depends on it: the count 17
    // when sending, the transaction number for a status query. The folder gets a closing slash.
    EXPECT_EQ(gib_gas_bna_steuerzeilen(GAS_BNA_SENDEN, w),
              (kopf + QStringList{"anzahlUntGesamtBT;17", "working_dir;/ausgabe/"}));
    EXPECT_EQ(gib_gas_bna_steuerzeilen(GAS_BNA_STATUS, w),
              (kopf + QStringList{"transaktionsNummer;T-42", "working_dir;/ausgabe/"}));
    // A reset writes -1 as the count, although 17 is still set in w.
    EXPECT_EQ(gib_gas_bna_steuerzeilen(GAS_BNA_RESET, w),
              (kopf + QStringList{"anzahlUntGesamtBT;-1", "working_dir;/ausgabe/"}));
    // The two switches add their lines after the five of the mode, test first and verbose second,
    // which makes seven.
    w.ftest = true;
    w.fverbose = true;
    const QStringList beide = gib_gas_bna_steuerzeilen(GAS_BNA_SENDEN, w);
    ASSERT_EQ(beide.size(), 7);
    EXPECT_EQ(beide[5], QStringLiteral("tranArtBT;TestAkzeptiert"));
    EXPECT_EQ(beide[6], QStringLiteral("bverbose;1"));

    QString fehler;
    // Each line is closed with a line break, including the last one.
    ASSERT_TRUE(schreibe_gas_bna_textzeilen(pfad(QStringLiteral("bna_sender.steuer")), {"a;1", "b;2"}, fehler));
    EXPECT_EQ(lies(pfad(QStringLiteral("bna_sender.steuer"))), "a;1\nb;2\n");
    // The folder does not exist, so writing must return false and leave a reason in fehler.
    EXPECT_FALSE(schreibe_gas_bna_textzeilen(pfad(QStringLiteral("fehlt/x")), {"a"}, fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

TEST_F(GasBNADateien, JoiningTheConvertedData)
{
    // The net text contains what joining has to remove: namespace declarations on the root and on
    // an inner element, an ordinary attribute, and an empty line. The two elements on one line
    // show that a line can hold more than one tag.
    const QString netz = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<TransEinmalig xmlns=\"urn:bna\" xmlns:x=\"urn:x\">\n"
        "\n"
        "  <vug_ANZ_LV>3</vug_ANZ_LV>\n"
        "  <a xmlns=\"urn:a\" b=\"1\"/><c/>\n"
        "</TransEinmalig>\n");
    const QString stoer = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<udaten xmlns=\"urn:u\">\n<Unterbrechung/>\n\n</udaten>\n");
    // The fault text loses its declaration and its empty lines but keeps its namespace. It is
    // inserted directly before the closing tag of the net root, so the result has one declaration
    // and one root. In the net part all attributes are gone, so <a xmlns="urn:a" b="1"/> becomes
    // <a/>, while the indentation stays.
    EXPECT_EQ(vereinige_gas_bna_text(netz, stoer),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<TransEinmalig>\n"
                             "  <vug_ANZ_LV>3</vug_ANZ_LV>\n"
                             "  <a/><c/>\n"
                             "<udaten xmlns=\"urn:u\">\n<Unterbrechung/>\n</udaten>\n"
                             "</TransEinmalig>\n"));
    // A fault file of its declaration only.
    EXPECT_EQ(vereinige_gas_bna_text(QStringLiteral("<r xmlns=\"n\">\n<x/>\n</r>\n"),
                                     QStringLiteral("<?xml version=\"1.0\"?>\n")),
              QStringLiteral("<r>\n<x/>\n</r>\n"));

    {
        // Both files live only inside this block. Their destructors write out the buffers and
        // close them, which must happen before the joining reads the files.
        QFile f(pfad(QStringLiteral("n.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(netz.toUtf8());
        QFile g(pfad(QStringLiteral("s.xml")));
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(stoer.toUtf8());
    }
    QString fehler;
    ASSERT_TRUE(vereinige_gas_bna_daten(pfad(QStringLiteral("n.xml")), pfad(QStringLiteral("s.xml")),
                                        pfad(QStringLiteral("z.xml")), fehler));
    // The function for files must give the same result as the one for texts, so the detailed rules
    // are checked only once above.
    EXPECT_EQ(QString::fromUtf8(lies(pfad(QStringLiteral("z.xml")))), vereinige_gas_bna_text(netz, stoer));
    // Without a net file the joined file is empty.
    ASSERT_TRUE(vereinige_gas_bna_daten(pfad(QStringLiteral("fehlt.xml")), pfad(QStringLiteral("s.xml")),
                                        pfad(QStringLiteral("z.xml")), fehler));
    EXPECT_TRUE(lies(pfad(QStringLiteral("z.xml"))).isEmpty());
    // A missing input is accepted, but a target that cannot be created is an error: its folder
    // does not exist.
    EXPECT_FALSE(vereinige_gas_bna_daten(pfad(QStringLiteral("n.xml")), pfad(QStringLiteral("s.xml")),
                                         pfad(QStringLiteral("fehlt/z.xml")), fehler));
}

}  // namespace
