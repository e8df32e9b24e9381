// The control-system fault file of customer version 3: the reader against a
// kept file and a table of refused inputs (nothing of a refused file reaches
// the fault), and the search of the control-system directory.
#include "tests/support/testhilfen.h"

#include "zevav/master/imports/droenmel_leitsystem.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzbetreiber.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>
#include <string>

namespace {

// Latin-1 as the control system writes it.
std::string latin1(const QString& text)
{
    const QByteArray b = text.toLatin1();
    // The length is passed along, so the string takes over the bytes as they are instead of
    // stopping at the first zero byte.
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// One file with the situations the reader has to sort out: a full comment line, a preamble, a
// header with blanks around its fields, messages with the text directly behind the stamp, the
// "Relaisangaben" line that ends them, and five stage lines. The second stage line repeats the
// first; the third differs from it in one field. The last line looks like a message but comes too
// late to count as one.
const QString DATEI = QStringLiteral(
    "! Leitsystem-Export\n"
    "Vorspann ohne Bedeutung;x\n"
    "Störungsnummer: 4711 ; 05.03.2024 06:07:08 ; Huber ; weiteres\n"
    "\n"
    "05.03.2024 06:07:09LS Nord Abgang 1;K-100\n"
    "05.03.2024 06:07:10LS Süd;K-200 ! Kommentar\n"
    "Relaisangaben\n"
    "05.03.2024 06:07:11Relais;R-1\n"
    "05.03.2024 06:10:00;x;0001:30:15;250;-;UW Mitte Feld 3;ST-1;rest\n"
    "05.03.2024 06:10:00;x;0001:30:15;250;-;UW Mitte Feld 3;ST-1;rest\n"
    "05.03.2024 06:10:00;x;0001:30:15;250;anders;UW Mitte Feld 3;ST-1;rest\n"
    "05.03.2024 07:00:00;x;0000:05:00;0;-;Station West;ST-2\n"
    "05.03.2024 07:00:00;x;0000:05:00;;-;;ST-3\n"
    "05.03.2024 08:00:00LS spät;K-900\n");

// Gives each test a fault 4711 that already has a stage "ALT". Whether that stage is still there
// afterwards tells if the reader replaced the stages or left the fault alone.
class LeitsystemDatei : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // The conversion table is returned by reference and shared by the whole process, so it is
        // emptied first and again in TearDown. The one entry makes the conversion of station names
        // predictable.
        CNetzBetreiberData::umsetztabelle().clear();
        CNetzBetreiberData::umsetztabelle()[CQString("UW")] = CQString("Umspannwerk");
        fst = std::make_unique<CStoerung>(1, 2);
        fst->setze_o(CQString("4711"));
        // A stage that the file replaces.
        CVersorgungsstufen* alt = fst->neue_versorgungsstufe(true);
        alt->setze_stkennung(CQString("ALT"));
    }
    void TearDown() override { CNetzBetreiberData::umsetztabelle().clear(); }

    // Returns the full path, which the reader needs and which the expected error texts repeat.
    CQString schreibe(const QString& name, const QString& text)
    {
        const QString pfad = fverz.qpfad(name);
        orvesta::test::schreibe_datei(pfad.toStdString(), latin1(text));
        return CQString(pfad);
    }

    std::unique_ptr<CStoerung> fst;
};

TEST_F(LeitsystemDatei, KopfMeldungenUndStufen)
{
    const CQString pfad = schreibe(QStringLiteral("st_4711.txt"), DATEI);
    // An empty text means success; anything else is the error message.
    ASSERT_EQ(QString(lese_leitsystem_datei(*fst, pfad)), QString());

    // The header fields stand between blanks in the file and arrive trimmed. Its fourth field,
    // "weiteres", is ignored.
    EXPECT_EQ(fst->gib_ta().gib_datum_zeit_text(true, true, false), "05.03.2024 06:07:08");
    EXPECT_EQ(QString(fst->gib_userersteaenderung()), QStringLiteral("Huber"));
    const std::vector<CVersorgungsstufen*>& stufen = fst->gib_versorgungsstufen();
    // The repeated line gives no stage; one differing in field 4 does.
    ASSERT_EQ(stufen.size(), 4u);
    // Five stage lines less the repeated one give four stages, and "ALT" is gone. Index 0 is the
    // first ST-1, 1 the one with "anders", 2 the station West and 3 the line without a name.
    const CVersorgungsstufen& s1 = *stufen[0];
    EXPECT_EQ(s1.gib_beginn_direkt().gib_datum_zeit_text(true, true, false), "05.03.2024 06:10:00");
    // 0001:30:15 is hours, minutes and seconds: 3600 + 1800 + 15 = 5415 seconds between beginning
    // and end.
    EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(s1.gib_ende_direkt(), s1.gib_beginn_direkt()), 5415);
    // The file's 250 is stored divided by 1000.
    EXPECT_DOUBLE_EQ(s1.gib_unterbr_scheinleistung_direkt(), 0.25);
    // Just the abbreviation "UW" is replaced from the conversion table; the rest of the name
    // stays.
    EXPECT_EQ(QString(s1.gib_sttext()), QStringLiteral("Umspannwerk Mitte Feld 3"));
    EXPECT_EQ(QString(s1.gib_stkennung()), QStringLiteral("ST-1"));
    EXPECT_EQ(QString(stufen[2]->gib_sttext()), QStringLiteral("Station West"));
    // A power of 0 and an empty one are not set.
    EXPECT_EQ(stufen[2]->gib_unterbr_scheinleistung_direkt(), 99999999.0);
    EXPECT_EQ(stufen[3]->gib_unterbr_scheinleistung_direkt(), 99999999.0);
    EXPECT_EQ(QString(stufen[3]->gib_stkennung()), QStringLiteral("ST-3"));

    // Messages up to "Relaisangaben": the name after the 19-character stamp.
    const CVDNFehlerort* fe = fst->gib_erster_fehlerort();
    ASSERT_NE(fe, nullptr);
    // Each entry is closed by a semicolon, the last one too. "K-200 ! Kommentar" loses the comment
    // and the blank before it, and R-1 is missing because it follows the "Relaisangaben" line.
    EXPECT_EQ(QString(fe->gib_betriebsmittelname()), QStringLiteral("LS Nord Abgang 1;LS Süd;"));
    EXPECT_EQ(QString(fe->gib_betriebsmittelkenn()), QStringLiteral("K-100;K-200;"));
    EXPECT_EQ(fst->gib_fehlerorte().size(), 1u);

    // The kept text is wider than what was evaluated: it holds the preamble before the header and
    // the late message after the stages. Comments are left out, whether they fill a line or end
    // one.
    const QString text = fst->gib_leitsystem();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Vorspann ohne Bedeutung;x\nStörungsnummer: 4711")));
    EXPECT_TRUE(text.contains(QStringLiteral("05.03.2024 06:07:10LS Süd;K-200\n")));
    EXPECT_FALSE(text.contains(QLatin1Char('!')));
    EXPECT_TRUE(text.endsWith(QStringLiteral("LS spät;K-900\n")));
}

TEST_F(LeitsystemDatei, LangeKetteWirdAufFehlerorteVerteilt)
{
    // No blank after the colon this time, which the header allows.
    QString datei = QStringLiteral("Störungsnummer:4711;05.03.2024 06:07:08;Huber\n");
    for (int i = 1; i <= 5; ++i)
        datei += QStringLiteral("05.03.2024 06:07:0%1Stat %1;S%1\n").arg(i);
    ASSERT_EQ(QString(lese_leitsystem_datei(*fst, schreibe(QStringLiteral("kette.txt"), datei))), QString());
    ASSERT_EQ(fst->gib_fehlerorte().size(), 2u);
    // The first three names with their semicolons take 21 characters, and a fourth would make 28.
    // The reader goes on in a second fault location at that point. Names and ids split at the same
    // message, though the ids are far shorter, so each pair stays within one location.
    EXPECT_EQ(QString(fst->gib_fehlerorte()[0]->gib_betriebsmittelname()), QStringLiteral("Stat 1;Stat 2;Stat 3;"));
    EXPECT_EQ(QString(fst->gib_fehlerorte()[1]->gib_betriebsmittelkenn()), QStringLiteral("S4;S5;"));
}

TEST_F(LeitsystemDatei, OhneKopfBleibenDieStufen)
{
    // No line is a header here. That is no error, but without one the stages must not be replaced.
    const CQString pfad = schreibe(QStringLiteral("ohne.txt"), QStringLiteral("irgendwas;1\nnoch;2;3\n"));
    ASSERT_EQ(QString(lese_leitsystem_datei(*fst, pfad)), QString());
    ASSERT_EQ(fst->gib_versorgungsstufen().size(), 1u);
    EXPECT_EQ(QString(fst->gib_versorgungsstufen()[0]->gib_stkennung()), QStringLiteral("ALT"));
    // A first fault location is there although no message was read; it merely has no name.
    ASSERT_NE(fst->gib_erster_fehlerort(), nullptr);
    EXPECT_TRUE(fst->gib_erster_fehlerort()->gib_betriebsmittelname().isEmpty());
    // The text is kept even when nothing in it could be evaluated.
    EXPECT_EQ(QString(fst->gib_leitsystem()), QStringLiteral("irgendwas;1\nnoch;2;3\n"));
}

// Each refused file names the file and the line, and the fault keeps what
// it had: its stage, no fault location, no control-system text.
TEST_F(LeitsystemDatei, FehlerhafteDateienWerdenAbgewiesen)
{
    const QString kopf = QStringLiteral("Störungsnummer: 4711;05.03.2024 06:07:08;Huber\n");
    struct SFall {
        const char* name;
        QString inhalt;
        QString fehler;
        int zeile;
    };
    const SFall faelle[] = {
        {"fremde Nummer zuerst", QStringLiteral("Störungsnummer: 4712;05.03.2024 06:07:08;X\n") + kopf,
         QStringLiteral("Falsche Stoerungsnummer 4712 fuer Stoerung 4711"), 1},
        {"ohne Ersterfasser", QStringLiteral("x\nStörungsnummer: 4711;05.03.2024 06:07:08\n"),
         QStringLiteral("Bei Stoerung 4711 fehlt Stoerungsbeginn und Ersterfasser"), 2},
        {"falscher Beginn", QStringLiteral("Störungsnummer: 4711;gestern;Huber\n"),
         QStringLiteral("Falscher Stoerungsbeginn gestern fuer Stoerung 4711"), 1},
        {"falscher Stufenbeginn", kopf + QStringLiteral("\n05.03.2024 25:99;x;0001:00:00;1;-;A;B\n"),
         QStringLiteral("Beginn der Versorgungsunterbrechung 05.03.2024 25:99 fuer Stoerung 4711 falsch"), 3},
        {"kurze Dauer", kopf + QStringLiteral("05.03.2024 06:10:00;x;1:0;1;-;A;B\n"),
         QStringLiteral("Dauer der Versorgungsunterbrechung 1:0 fuer Stoerung 4711 falsch"), 2},
        {"Dauer mit Buchstaben", kopf + QStringLiteral("05.03.2024 06:10:00;x;00a1:00:00;1;-;A;B\n"),
         QStringLiteral("Dauer der Versorgungsunterbrechung 00a1:00:00 fuer Stoerung 4711 falsch"), 2},
        {"Minuten ueber 59", kopf + QStringLiteral("05.03.2024 06:10:00;x;0001:75:00;1;-;A;B\n"),
         QStringLiteral("Dauer der Versorgungsunterbrechung 0001:75:00 fuer Stoerung 4711 falsch"), 2},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new fault for each case, so data left by one refused file can't pass for the result of
        // another.
        CStoerung st(1, 2);
        st.setze_o(CQString("4711"));
        st.neue_versorgungsstufe(true)->setze_stkennung(CQString("ALT"));
        const CQString pfad = schreibe(QStringLiteral("fehler.txt"), f.inhalt);
        const QString fehler = lese_leitsystem_datei(st, pfad);
        EXPECT_EQ(fehler, f.fehler + QStringLiteral(" (Datei %1, Zeile %2)").arg(pfad).arg(f.zeile));
        // In the stage cases the header was valid and had named Huber before the faulty line came.
        // That the name is still empty shows the rule: the reader changes the fault only after the
        // whole file has been accepted.
        ASSERT_EQ(st.gib_versorgungsstufen().size(), 1u);
        EXPECT_EQ(QString(st.gib_versorgungsstufen()[0]->gib_stkennung()), QStringLiteral("ALT"));
        EXPECT_TRUE(st.gib_fehlerorte().empty());
        EXPECT_TRUE(st.gib_leitsystem().isEmpty());
        EXPECT_TRUE(st.gib_userersteaenderung().isEmpty());
    }
    // A file that can't be opened has its own message, without a line number.
    const CQString fehlt(fverz.qpfad(QStringLiteral("fehlt.txt")));
    EXPECT_EQ(QString(lese_leitsystem_datei(*fst, fehlt)),
              QStringLiteral("Kann Datei %1 nicht zum Lesen oeffnen").arg(fehlt));
}

// ---- the directory search ----

class LeitsystemSuche : public LeitsystemDatei {
protected:
    void SetUp() override
    {
        // The base class creates the fault and the conversion table that the search hands on to
        // the reader.
        LeitsystemDatei::SetUp();
        QDir().mkpath(fverz.qpfad(QStringLiteral("leit")));
        fordner = QDir(fverz.qpfad(QStringLiteral("leit")));
    }
    // Writes into the searched directory and returns the full path, for comparison with the file
    // that the search reports.
    CQString lege_an(const QString& name, const QString& inhalt)
    {
        return schreibe(QStringLiteral("leit/") + name, inhalt);
    }
    QDir fordner;
};

TEST_F(LeitsystemSuche, ErsteDateiMitDerNummerWirdGelesen)
{
    // A header for another number: the search has to go on to the next file.
    lege_an(QStringLiteral("a.txt"), QStringLiteral("Störungsnummer: 1000;05.03.2024 06:07:08;X\n"));
    // Here 4711 stands behind a comment sign, so the file doesn't count as a match.
    lege_an(QStringLiteral("B.txt"), QStringLiteral("! Störungsnummer: 4711\nx;y\n"));
    const CQString treffer = lege_an(
        QStringLiteral("c.txt"), QStringLiteral("vorweg\nStörungsnummer: 4711 ;05.03.2024 06:07:08;Huber;mehr\n"));
    // A later file with the number is never opened: it would be refused.
    lege_an(QStringLiteral("d.txt"), QStringLiteral("Störungsnummer: 4711;kaputt;X\n"));
    // Had d.txt been read, its beginning "kaputt" would have given ABGLEICH_FEHLER instead.
    EXPECT_EQ(suche_leitsystem_datei(*fst, fordner), ABGLEICH_GELESEN);
    EXPECT_EQ(QString(gib_abgleich_datei()), QString(treffer));
    EXPECT_TRUE(gib_abgleich_fehler().isEmpty());
    EXPECT_EQ(QString(fst->gib_userersteaenderung()), QStringLiteral("Huber"));
}

TEST_F(LeitsystemSuche, ErgebnisCodes)
{
    // A directory that doesn't exist and one that is empty give different codes, so the caller can
    // report them differently.
    EXPECT_EQ(suche_leitsystem_datei(*fst, QDir(fverz.qpfad(QStringLiteral("gibtsnicht")))), ABGLEICH_NICHT_LESBAR);
    EXPECT_EQ(suche_leitsystem_datei(*fst, fordner), ABGLEICH_KEINE_DATEIEN);
    // Only in a comment line: not found.
    lege_an(QStringLiteral("a.txt"), QStringLiteral("!Störungsnummer: 4711;05.03.2024 06:07:08;X\n"));
    EXPECT_EQ(suche_leitsystem_datei(*fst, fordner), ABGLEICH_NICHT_GEFUNDEN);
    // The chosen file holds another fault's header first: the reader refuses it.
    const CQString b = lege_an(QStringLiteral("b.txt"), QStringLiteral("Störungsnummer: 9;05.03.2024 06:07:08;X\n"
                                                                         "Störungsnummer: 4711;05.03.2024 06:07:08;X\n"));
    // The search picks b.txt for its second header, but the reader stops at the first one, for
    // fault 9. a.txt is still there and is passed over again.
    EXPECT_EQ(suche_leitsystem_datei(*fst, fordner), ABGLEICH_FEHLER);
    // The file is named after a failure too, so a report can say which one was refused.
    EXPECT_EQ(QString(gib_abgleich_datei()), QString(b));
    EXPECT_TRUE(QString(gib_abgleich_fehler()).startsWith(QStringLiteral("Falsche Stoerungsnummer 9 fuer Stoerung 4711")));
}

// The prefix must stand at the very start of the line and in its exact case. The number runs to
// the semicolon or the end of the line and is trimmed outside, while a blank inside it stays: "
// 47 11  ;" gives "47 11".
TEST(LeitsystemKopf, NummerNachDemPraefix)
{
    struct SFall {
        const char* zeile;
        bool kopf;
        const char* nummer;
    };
    const SFall faelle[] = {
        {"Störungsnummer: 4711;x;y", true, "4711"},
        {"Störungsnummer:4711", true, "4711"},
        {"Störungsnummer:   47 11  ;", true, "47 11"},
        {"störungsnummer: 4711", false, ""},
        {" Störungsnummer: 4711", false, ""},
    };
    for (const SFall& f : faelle) {
        CQString nummer;
        EXPECT_EQ(ist_leitsystem_kopfzeile(CQString(QString::fromUtf8(f.zeile)), nummer), f.kopf) << f.zeile;
        // The number is compared for header lines alone; what the variable holds after a refusal
        // is left open.
        if (f.kopf) EXPECT_EQ(QString(nummer), QString::fromUtf8(f.nummer)) << f.zeile;
    }
}

}  // namespace
