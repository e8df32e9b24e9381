// The DVGW contact defaults of the accident page: the operator's user file
// "DVGW_BN_<operator>.conf" in the DVGW output folder, read as UTF-8 or
// Latin-1; operator numbers that could leave the folder are refused.
#include "gas/seiten/cunfall_dvgwkonf.h"
#include "gas/seiten/gas_unfallseiten_registrierung.h"

#include "gas/forms/gas_seiten.h"
#include "gas/model/gas_fremddienste.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "tests/gas/forms/gas_formular_testhilfen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the contact defaults in four stages: parsing the text of a user file, forming the file
// name from the operator number, finding the file in a folder, and reaching it through the
// registered callback and the folder setting. The same sample content serves the stages that read
// a file, so the same name and telephone number are expected throughout. Input that does not fit
// gives empty values.
void schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

// The umlauts are written as UTF-8 bytes so that the content does not depend on the source
// encoding. The telephone line holds a second semicolon, which has to stay part of the value.
const QByteArray kDatei = "benutzerName;nb4711\nkontrollNummer;xyz\nEHA_ANSP_NAME;J\xc3\xbcrgen M\xc3\xbcller\n"
                          "EHA_ANSP_TEL;0711 99;1\nverbose;0\ntestsystem;1\n";

}  // namespace

TEST(UnfallDvgwKonf, TheTwoKeysOfTheUserFile)
{
    auto werte = lies_dvgw_ansprechpartner_text(kDatei);
    EXPECT_EQ(werte.first, QStringLiteral("Jürgen Müller"));
    EXPECT_EQ(werte.second, QStringLiteral("0711 99;1")) << "the value runs to the line end";
    // The single byte fc before an r is not valid UTF-8, so the text has to be read as Latin-1 to
    // give "Jürgen".
    werte = lies_dvgw_ansprechpartner_text("EHA_ANSP_NAME;J\xfcrgen\r\nEHA_ANSP_TEL\r\n");
    EXPECT_EQ(werte.first, QStringLiteral("Jürgen")) << "Latin-1 file, CR LF";
    EXPECT_TRUE(werte.second.isEmpty()) << "a line without a value";
    EXPECT_TRUE(lies_dvgw_ansprechpartner_text(QByteArray(kDvgwKonfMaxBytes + 1, 'a')).first.isEmpty());
    EXPECT_TRUE(lies_dvgw_ansprechpartner_text(QByteArray()).first.isEmpty());
}

TEST(UnfallDvgwKonf, OnlyPlainOperatorNumbersNameAFile)
{
    EXPECT_EQ(gib_dvgw_konfdatei(QStringLiteral("4711")), QStringLiteral("DVGW_BN_4711.conf"));
    EXPECT_EQ(gib_dvgw_konfdatei(QStringLiteral("Ab9")), QStringLiteral("DVGW_BN_Ab9.conf"));
    // Path parts, blanks, dots and a letter outside ASCII give no file name. The trailing line
    // break is a case of its own, since a pattern ending in $ may accept it.
    for (const char* evu : {"", "../4711", "a/b", "47 11", "4711\n", "x.conf", "..", "\xc3\xa4"})
        EXPECT_TRUE(gib_dvgw_konfdatei(QString::fromUtf8(evu)).isEmpty()) << evu;
}

TEST(UnfallDvgwKonf, TheFileOfTheOperatorInTheFolder)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    schreibe(ordner.filePath(QStringLiteral("DVGW_BN_4711.conf")), kDatei);
    // The folder has to exist because a path through "sub/.." is used below. That path leads back
    // to the folder with the file, so the empty result there comes from the operator number.
    QDir(ordner.path()).mkdir(QStringLiteral("sub"));
    schreibe(ordner.filePath(QStringLiteral("sub/DVGW_BN_1.conf")), kDatei);
    EXPECT_EQ(lies_dvgw_ansprechpartner(ordner.path(), QStringLiteral("4711")).first, QStringLiteral("Jürgen Müller"));
    EXPECT_TRUE(lies_dvgw_ansprechpartner(ordner.path(), QStringLiteral("4712")).first.isEmpty()) << "no file";
    EXPECT_TRUE(lies_dvgw_ansprechpartner(ordner.path() + QStringLiteral("/sub/.."), QStringLiteral("../4711")).first.isEmpty());
    EXPECT_TRUE(lies_dvgw_ansprechpartner(QString(), QStringLiteral("4711")).first.isEmpty()) << "no folder set";
}

TEST(UnfallDvgwKonf, TheRegistrationReadsTheOutputFolderOfTheSetting)
{
    orvesta::test::CGasFormularUmgebung umgebung;
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    schreibe(ordner.filePath(QStringLiteral("DVGW_BN_9870001.conf")), kDatei);
    // Cleared first, so the later check that a source is set can only be met by the registration.
    registriere_gas_dvgw_ansprechpartner(FGasDvgwAnsprechpartner());
    CQStringSteuer& einstellung = gib_sv_gas_dvgw_gas_ausgabeordner();
    // The old folder is remembered and restored at the end, because the setting outlives this
    // test.
    const CQString vorher = einstellung.gib_qwert();
    einstellung.setze_wert(ordner.path().toStdString());
    registriere_gas_unfall_und_schadensseiten();
    ASSERT_TRUE(ist_gas_dvgw_ansprechpartner_gesetzt());
    const auto werte = gib_gas_dvgw_ansprechpartner(CQString("9870001"), 2023);
    EXPECT_EQ(werte.first, QStringLiteral("Jürgen Müller"));
    EXPECT_EQ(werte.second, QStringLiteral("0711 99;1"));
    einstellung.setze_wert(vorher.toStdString());
    registriere_gas_dvgw_ansprechpartner(FGasDvgwAnsprechpartner());
    // Page registrations are global as well; empty functions take them back for the tests that
    // follow.
    for (int i = 0; i < static_cast<int>(EGasStoerungsseite::anzahl); ++i)
        registriere_gas_stoerungsseite(static_cast<EGasStoerungsseite>(i), FGasStoerungsseite());
}
