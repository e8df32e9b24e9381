// The control, proxy and status files of the upload tool.
#include "tools/bna_sender/bna_transferdateien.h"

#include "bna_sender_testhilfen.h"
#include "tests/support/testhilfen.h"

#include <QTextCodec>

using namespace orvesta::test;

namespace {

// Checks how control lines become values, how text files are read and written, the status file and
// the test for name parts. steuerwerte applies lines to a fresh SBnaSteuerwerte whose control
// number is already set as if by the command line, so a case sees both what the lines replace and
// what they leave alone. The file tests work in a temporary folder, the others on values alone.
SBnaSteuerwerte steuerwerte(const QStringList& zeilen)
{
    SBnaSteuerwerte w;
    w.kontrollNummerBT = QStringLiteral("vom-Aufruf");
    wende_steuerzeilen_an(zeilen, w);
    return w;
}

TEST(BnaSteuerdatei, LinesSetTheValuesAsTheKeysSay)
{
    struct Fall {
        const char* name;
        QStringList zeilen;
        std::function<bool(const SBnaSteuerwerte&)> pruefe;
    };
    // A key needs its separator to count, and after that the keys differ: bhttps_zeile is set by
    // the mere presence of the line, even with 0 or nothing behind it, while verbose is on for any
    // non-empty value, so 0 turns it on. A count that is no number becomes 0 in the text field as
    // well. The quotes keep the semicolon of a folder name from ending the field.
    const Fall faelle[] = {
        {"bhttps with value 0", {"bhttps;0"}, [](const SBnaSteuerwerte& w) { return w.bhttps_zeile; }},
        {"bhttps with empty value", {"bhttps;"}, [](const SBnaSteuerwerte& w) { return w.bhttps_zeile; }},
        {"bhttps without separator is ignored", {"bhttps"}, [](const SBnaSteuerwerte& w) { return !w.bhttps_zeile && w.https; }},
        {"bverbose 0 is on", {"bverbose;0"}, [](const SBnaSteuerwerte& w) { return w.verbose; }},
        {"bverbose empty is off", {"bverbose;"}, [](const SBnaSteuerwerte& w) { return !w.verbose; }},
        {"count -1", {"anzahlUntGesamtBT;-1"},
         [](const SBnaSteuerwerte& w) { return w.anzahlUntGesamtBT == -1 && w.anzahlUntGesamtText == "-1"; }},
        {"count not a number", {"anzahlUntGesamtBT;zwölf"},
         [](const SBnaSteuerwerte& w) { return w.anzahlUntGesamtBT == 0 && w.anzahlUntGesamtText == "0"; }},
        {"blanks around key and value", {"  packet_size \t;  250 "}, [](const SBnaSteuerwerte& w) { return w.packet_size == 250; }},
        {"key with a capital is ignored", {"Packet_size;250"}, [](const SBnaSteuerwerte& w) { return w.packet_size == 500; }},
        {"quoted folder keeps its ;", {"working_dir;\"/tmp/a;b/\""},
         [](const SBnaSteuerwerte& w) { return w.working_dir == "/tmp/a;b/"; }},
        {"control number replaces the command line's", {"kontrollNummerBT;K-9"},
         [](const SBnaSteuerwerte& w) { return w.kontrollNummerBT == "K-9"; }},
        {"without one the command line's stays", {"betriebsNummerBT;B1"},
         [](const SBnaSteuerwerte& w) { return w.kontrollNummerBT == "vom-Aufruf" && w.betriebsNummerBT == "B1"; }},
        {"later line wins", {"netznummerBT;N1", "netznummerBT;N2"}, [](const SBnaSteuerwerte& w) { return w.netznummerBT == "N2"; }},
        {"further fields ignored", {"tranArtBT;TestAkzeptiert;mehr"},
         [](const SBnaSteuerwerte& w) { return w.tranArtBT == "TestAkzeptiert"; }},
        {"proxy values", {"proxy.host;proxy.firma", "proxy.port;3128", "proxy.typ;1", "proxy.user;u", "proxy.pass;geheim"},
         [](const SBnaSteuerwerte& w) {
             return w.proxy_host == "proxy.firma" && w.proxy_port == 3128u && w.proxy_typ == 1 && w.proxy_user == "u" &&
                    w.proxy_pass == "geheim";
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(f.pruefe(steuerwerte(f.zeilen)));
    }
}

// These values hold for each key a control file leaves out; a changed default therefore changes
// runs whose control file does not mention the key.
TEST(BnaSteuerdatei, DefaultsAreThoseOfATransfer)
{
    const SBnaSteuerwerte w;
    EXPECT_EQ(w.packet_size, 500);
    EXPECT_TRUE(w.https);
    EXPECT_FALSE(w.verbose);
    EXPECT_EQ(w.tranArtBT, QStringLiteral("EchtDaten"));
    EXPECT_EQ(w.proxy_typ, -1);
    EXPECT_EQ(w.proxy_port, 0u);
}

// Adds nothing to the temporary folder fixture; the name only groups the file tests.
class BnaDateien : public ImTempVerzeichnis {};

// The desktop writes UTF-8 with LF; older files may be Latin-1 with CR LF.
TEST_F(BnaDateien, FilesAreReadAsUtf8OrLatin1WithEitherLineEnd)
{
    const QString datei = fverz.qpfad(QStringLiteral("bna_sender.steuer"));
    // All three byte forms must give the same two values. A lone \xfc is not valid UTF-8, so the
    // second case can only be read as Latin-1, and its blank line must do no harm. In the third, a
    // byte order mark left in the text would spoil the key working_dir, and the last line has no
    // line end.
    const struct {
        const char* name;
        QByteArray bytes;
    } faelle[] = {
        {"UTF-8 LF", QByteArray("working_dir;/tmp/Müller/\nnetznummerBT;N1\n")},
        {"Latin-1 CR LF", QByteArray("working_dir;/tmp/M\xfcller/\r\n\r\nnetznummerBT;N1\r\n")},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBFworking_dir;/tmp/Müller/\nnetznummerBT;N1")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        schreibe_bytes(datei, f.bytes);
        QStringList zeilen;
        ASSERT_TRUE(lies_bna_textzeilen(datei, zeilen));
        const SBnaSteuerwerte w = steuerwerte(zeilen);
        EXPECT_EQ(w.working_dir, QStringLiteral("/tmp/Müller/"));
        EXPECT_EQ(w.netznummerBT, QStringLiteral("N1"));
    }
    QStringList zeilen;
    // A missing file is reported through the return value, apart from a file that is there but
    // empty.
    EXPECT_FALSE(lies_bna_textzeilen(fverz.qpfad(QStringLiteral("fehlt")), zeilen));
}

TEST_F(BnaDateien, StatusFileIsWrittenAsUtf8WithLfAndReadInAnyOrder)
{
    // The true flag puts GAS_ before the year, and the folder is passed with its closing slash.
    const QString name = gib_statusdateiname(fverz.qpfad() + QLatin1Char('/'), gib_statuspraefix("2024", true),
                                             QStringLiteral("B1"), QStringLiteral("N1"));
    EXPECT_TRUE(name.endsWith(QStringLiteral("/GAS_2024_B1_N1_status.conf")));
    const SBnaStatus status{QStringLiteral("12"), QStringLiteral("T-1"), QStringLiteral("01.02.24 10:00"),
                            QStringLiteral("geprüft")};
    QString fehler;
    ASSERT_TRUE(schreibe_bna_textdatei(name, gib_statustext(status), fehler)) << fehler.toStdString();
    // Compared as bytes, so that the encoding, the bare LF and the line end after the last field
    // all count.
    EXPECT_EQ(lies_bytes(name), QByteArray("anzahlUntGesamtBT;12\ntransaktionsNummer;T-1\nBNADatum;01.02.24 10:00\n"
                                           "BNAStatus;gepr\xc3\xbc" "ft\n"));
    QStringList zeilen;
    ASSERT_TRUE(lies_bna_textzeilen(name, zeilen));
    const SBnaStatus gelesen = lies_statuszeilen(zeilen);
    EXPECT_EQ(gelesen.BNAStatus, status.BNAStatus);
    // Another order and other keys: all four values still.
    const SBnaStatus anders = lies_statuszeilen(
        {"BNAStatus;S", "fremd;x", "BNADatum;D", "transaktionsNummer;T", "anzahlUntGesamtBT;3"});
    EXPECT_EQ(anders.anzahlUntGesamtBT, QStringLiteral("3"));
    EXPECT_EQ(anders.transaktionsNummer, QStringLiteral("T"));
    EXPECT_EQ(anders.BNADatum, QStringLiteral("D"));
    EXPECT_EQ(anders.BNAStatus, QStringLiteral("S"));
    // A folder that is no folder: the write fails and says so.
    EXPECT_FALSE(schreibe_bna_textdatei(fverz.qpfad(QStringLiteral("fehlt/x_status.conf")), QStringLiteral("x"), fehler));
    // The caller gets a text to show along with the false result.
    EXPECT_FALSE(fehler.isEmpty());
}

TEST(BnaNamensteil, NameComponentsThatWouldLeaveTheFolderAreRefused)
{
    // An empty part and one with a blank are accepted; only what could change the folder or break
    // the line is refused. The backslash is among the refused characters although Linux allows it
    // in file names.
    for (const char* gut : {"2024", "GAS_2024", "B-1", "", "Netz 7"}) EXPECT_TRUE(ist_sicherer_namensteil(QString::fromUtf8(gut))) << gut;
    for (const char* schlecht : {"../x", "a/b", "a\\b", "..", "a\nb"})
        EXPECT_FALSE(ist_sicherer_namensteil(QString::fromUtf8(schlecht))) << schlecht;
}

}  // namespace
