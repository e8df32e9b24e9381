// The DVGW user file (login, encrypted password, contact, switches), the
// status file and the year and operator lists of the output folder.
#include "tests/gas/dvgw/test_gasdvgw_status_hilfen.h"

#include "gas/dvgw/gasdvgw_zugang.h"
#include "gas/model/cgasnetze.h"

#include <QFileInfo>

using namespace orvesta::test;

namespace {

// The folder object resets the global access values when it is made and when it goes, so a test
// starts with empty values and both switches off.
class DvgwDateienTest : public ::testing::Test {
protected:
    CDvgwOrdner fordner;
};

}  // namespace

// Writes the user file, checks its lines and rights, then clears the globals and reads it back.
// Decryption is covered only by this second half, where the password has to return unchanged.
TEST_F(DvgwDateienTest, TheUserFileKeepsThePasswordEncryptedAndOwnerOnly)
{
    // Contact and switches are not arguments of the writing function; it takes them from these
    // globals, so they must be set before the call.
    dvgw_ansprechpartner = CQString("Jürgen Müller");
    dvgw_telefon = CQString("0711 99");
    dvgw_verbose = true;
    ASSERT_TRUE(schreibe_dvgw_benutzer(nullptr, CQString("4711"), CQString("nb4711"), CQString("Geheim42!")));
    const QByteArray inhalt = fordner.lies(QStringLiteral("DVGW_BN_4711.conf"));
    const QList<QByteArray> zeilen = inhalt.split('\n');
    // Six lines, each ended by a line feed, split into seven parts with an empty last one. The
    // ASSERT also protects the indexed checks below.
    ASSERT_EQ(zeilen.size(), 7) << inhalt.constData();
    EXPECT_EQ(zeilen[0], "benutzerName;nb4711");
    EXPECT_TRUE(zeilen[1].startsWith("kontrollNummer;"));
    EXPECT_FALSE(inhalt.contains("Geheim42")) << "never the password in clear";
    // The two bytes c3 bc are the UTF-8 form of ü, so the file is written as UTF-8.
    EXPECT_EQ(zeilen[2], "EHA_ANSP_NAME;J\xc3\xbcrgen M\xc3\xbcller");
    EXPECT_EQ(zeilen[3], "EHA_ANSP_TEL;0711 99");
    EXPECT_EQ(zeilen[4], "verbose;1");
    EXPECT_EQ(zeilen[5], "testsystem;0");
    // Masks out three rights and expects none of them to be set: reading by the group, reading by
    // others and writing by others.
    EXPECT_EQ(QFileInfo(fordner.pfad(QStringLiteral("DVGW_BN_4711.conf"))).permissions()
                  & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());

    // Without this reset the checks below would pass on the values still left from writing.
    setze_dvgw_zugang_zurueck();
    dvgw_betrieb = CQString("4711");
    lese_betrieb();
    EXPECT_EQ(dvgw_benutzer, QStringLiteral("nb4711"));
    EXPECT_EQ(dvgw_passwort, QStringLiteral("Geheim42!"));
    EXPECT_EQ(dvgw_ansprechpartner, QStringLiteral("Jürgen Müller"));
    // The file has no line for the company id; for an ordinary account it takes over the user
    // name.
    EXPECT_EQ(dvgw_firmen_id, QStringLiteral("nb4711"));
    EXPECT_TRUE(dvgw_verbose);
    EXPECT_FALSE(dvgw_testsystem);
}

// Each case lacks one of the three values. The call must return false and leave the existing file
// as it was, not truncated.
TEST_F(DvgwDateienTest, NothingIsWrittenWithoutOperatorUserOrPassword)
{
    fordner.schreibe(QStringLiteral("DVGW_BN_4711.conf"), "benutzerName;alt\n");
    struct SFall { const char* betrieb; const char* benutzer; const char* passwort; };
    for (const SFall& f : {SFall{"4711", "neu", ""}, SFall{"4711", "", "x"}, SFall{"", "neu", "x"}}) {
        EXPECT_FALSE(schreibe_dvgw_benutzer(nullptr, CQString(f.betrieb), CQString(f.benutzer), CQString(f.passwort)));
        EXPECT_EQ(fordner.lies(QStringLiteral("DVGW_BN_4711.conf")), "benutzerName;alt\n");
    }
}

TEST_F(DvgwDateienTest, ReadingTheUserFile)
{
    struct SFall {
        const char* name;
        QByteArray inhalt;
        const char* ansprechpartner;
        bool verbose;
        bool testsystem;
    };
    // In the first case the contact ends at the second semicolon and loses its blanks, leaving
    // "Meier", while " 1 " still counts as 1. A lone byte fc is not valid UTF-8 and is read as the
    // Latin-1 ü.
    const SFall faelle[] = {
        {"value cut at a semicolon, blanks dropped", "EHA_ANSP_NAME;  Meier; Anna \nverbose; 1 \n", "Meier", true,
         false},
        {"true is not 1", "verbose;true\ntestsystem;1\n", "", false, true},
        {"Latin-1 and CR LF", "EHA_ANSP_NAME;J\xfcrgen\r\ntestsystem;0\r\n", "Jürgen", false, false},
        {"quoted field keeps its semicolon", "EHA_ANSP_NAME;\"A;B\"\n", "A;B", false, false},
        {"later line wins, unknown and short lines ignored", "EHA_ANSP_NAME;a\nfoo;b\nEHA_ANSP_NAME\nEHA_ANSP_NAME;c\n",
         "c", false, false},
        {"keys are case sensitive", "eha_ansp_name;x\nVERBOSE;1\n", "", false, false},
    };
    for (const SFall& f : faelle) {
        setze_dvgw_zugang_zurueck();
        // Preset so that an expected empty contact proves that reading clears the old value, even
        // if the file has no such line.
        dvgw_ansprechpartner = CQString("vorher");
        fordner.schreibe(QStringLiteral("DVGW_BN_1.conf"), f.inhalt);
        // Set after the reset, which empties it, and before lese_betrieb, which picks the file by
        // it.
        dvgw_betrieb = CQString("1");
        lese_betrieb();
        EXPECT_EQ(dvgw_ansprechpartner, QString::fromUtf8(f.ansprechpartner)) << f.name;
        EXPECT_EQ(dvgw_verbose, f.verbose) << f.name;
        EXPECT_EQ(dvgw_testsystem, f.testsystem) << f.name;
    }
}

// Contact name and telephone are emptied, while user name and test system switch keep their
// values.
TEST_F(DvgwDateienTest, AMissingUserFileEmptiesOnlyTheContact)
{
    dvgw_betrieb = CQString("9");
    dvgw_ansprechpartner = CQString("a");
    dvgw_telefon = CQString("b");
    dvgw_benutzer = CQString("bleibt");
    dvgw_testsystem = true;
    lese_betrieb();
    EXPECT_TRUE(dvgw_ansprechpartner.isEmpty());
    EXPECT_TRUE(dvgw_telefon.isEmpty());
    EXPECT_EQ(dvgw_benutzer, QStringLiteral("bleibt"));
    EXPECT_TRUE(dvgw_testsystem);
}

TEST_F(DvgwDateienTest, TheTestAccountGetsItsCompanyIdAndTheTestSystem)
{
    (void)gib_dvgw_testkonto_benutzer();
    // The getter is called beforehand with its result dropped, so that the setting exists when it
    // is looked up by name.
    auto& benutzer = *dynamic_cast<CQStringSteuer*>(CVariableBasis::gib_steuervariable("/DVGW/Testkonto_Benutzer"));
    (void)gib_dvgw_testkonto_firmen_id();
    auto& firma = *dynamic_cast<CQStringSteuer*>(CVariableBasis::gib_steuervariable("/DVGW/Testkonto_FirmenId"));
    benutzer.setze_qwert(CQString("test01"));
    firma.setze_qwert(CQString("0815"));
    // The file switches the test system off, yet the test account has to turn it on.
    fordner.schreibe(QStringLiteral("DVGW_BN_7.conf"), "benutzerName;test01\ntestsystem;0\n");
    dvgw_betrieb = CQString("7");
    lese_betrieb();
    EXPECT_EQ(dvgw_firmen_id, QStringLiteral("0815"));
    EXPECT_TRUE(dvgw_testsystem);
    // These settings outlive the fixture, so they are emptied by hand for later tests.
    benutzer.setze_qwert(CQString());
    firma.setze_qwert(CQString());
}

// The years join file names and networks: 2019 comes only from a network, abc only from a file
// name. For 2023 the operator 1002 comes from a network, 201 and 4711 from files. As text 1002
// sorts before 201.
TEST_F(DvgwDateienTest, YearsAndOperatorsFromFileNamesAndNetworks)
{
    fordner.schreibe(QStringLiteral("DVGW_2023_4711_status.conf"), "");
    fordner.schreibe(QStringLiteral("DVGW_abc_1_status.conf"), "");
    fordner.schreibe(QStringLiteral("DVGW_2023_201_status.conf"), "");
    fordner.schreibe(QStringLiteral("DVGW_BN_4711.conf"), "");
    CGasNetz* netz = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("1002"), CQString("N1"), 2023));
    CGasNetz* alt = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("4711"), CQString("N1"), 2019));
    const std::set<CQString> jahre = gib_dvgw_jahre();
    EXPECT_EQ(QStringList(jahre.begin(), jahre.end()), (QStringList{"2019", "2023", "abc"}));
    const std::set<CQString> betriebe = gib_dvgw_betriebe(2023);
    EXPECT_EQ(QStringList(betriebe.begin(), betriebe.end()), (QStringList{"1002", "201", "4711"}))
        << "text order, each once";
    // The test deletes both networks itself once the lists are checked.
    delete netz;
    delete alt;
}

TEST_F(DvgwDateienTest, NamesThatWouldLeaveTheFolderAreRefused)
{
    EXPECT_EQ(gib_dvgw_statusdatei(QStringLiteral("2023"), QStringLiteral("4711")),
              fordner.pfad() + QStringLiteral("/DVGW_2023_4711_status.conf"));
    // Path separators of either kind and ".." give an empty file name instead of a path outside
    // the folder.
    for (const char* betrieb : {"../x", "a/b", "a\\b", ".."})
        EXPECT_TRUE(gib_dvgw_benutzerdatei(QString::fromLatin1(betrieb)).isEmpty()) << betrieb;
    QString fehler;
    // An empty path makes the writing function return false.
    EXPECT_FALSE(schreibe_dvgw_schluesseldatei(QString(), {{"a", "b"}}, false, fehler));
}

TEST(DvgwSchluesselzeilen, OversizedInputGivesNoLines)
{
    // One byte above the limit is enough for the whole input to be dropped, not cut.
    EXPECT_TRUE(lies_dvgw_schluesselzeilen(QByteArray(kDvgwDateiMaxBytes + 1, ';')).isEmpty());
    // A leading UTF-8 byte order mark must not become part of the first key. The literal is split
    // because the hex escape would otherwise take in the following a.
    EXPECT_EQ(lies_dvgw_schluesselzeilen("\xef\xbb\xbf" "a;b\n").value(0).first, QStringLiteral("a"));
}
