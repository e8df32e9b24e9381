// The MAXIMO reconciliation over files in a temporary control-system
// directory, and the count of waiting files.
#include "tests/foundation/widgets/logsammler.h"
#include "tests/zevav/app/client/befehle2_testhilfen.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzliste.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/cqstringsteuer.h"

#include "o2_ux_zevav.pb.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

using namespace orvesta::test;

namespace {

// Runs the MAXIMO reconciliation over small files written into a temporary directory and checks
// the resulting faults, supply stages, server calls, messages and file moves. The constructor
// points the control-system directory there and registers one network, N5 of 2024, for the records
// to refer to. SetUp then opens the connection and prepares the server's answer to a new fault.
// The tests write files with datei(), run the command and look at the global fault list and the
// recorded requests. A file is moved only when all its records went through; otherwise it stays
// and its messages are gathered in one box.
class Maximo : public Befehle2Test {
protected:
    Maximo()
    {
        // The old directory is read before the next line overwrites it, and the destructor writes
        // it back.
        falt_verzeichnis = gib_sv_orvesta_leitsystem().gib_qwert();
        gib_sv_orvesta_leitsystem().setze_qwert(CQString(fverzeichnis.path()));
        fnetz = std::make_shared<CGGDatensatz>();
        fnetz->gib_schluessel()->jahr = 2024;
        fnetz->gib_schluessel()->evunummer = CQString("0193");
        fnetz->gib_schluessel()->netz_nr = CQString("N5");
        // The list and the fixture share the network, so a test can check that a fault points to
        // this very object.
        gib_netzliste().push_back(fnetz);
        fmodul.fstatusleiste = fhaupt.statusBar();
        // The status bar is the label's parent and deletes it.
        fmodul.fstatus_label = new QLabel(fhaupt.statusBar());
    }
    void SetUp() override
    {
        Befehle2Test::SetUp();
        verbinde();
        o2_zevav::MNeueStoeAntwort neu;
        // Unless a test gives another answer, a new fault is accepted and receives database id
        // 500.
        neu.set_dbid(500);
        dienste().antworte("neueStoerung", neu);
    }
    ~Maximo() override
    {
        // The forms point to faults deleted in the next line, so the windows must go first.
        for (QMdiSubWindow* f : fhaupt.fmdi->subWindowList()) delete f;
        // The loop runs over a copy, so it stays valid even if deleting a fault changes the global
        // list. A fault from stoerung() must not be added to that list, because the base
        // destructor would then delete it a second time.
        for (CStoerung* s : std::vector<CStoerung*>(gib_alle_stoerungen())) delete s;
        gib_alle_stoerungen().clear();
        leere_netze();
        gib_sv_orvesta_leitsystem().setze_qwert(falt_verzeichnis);
    }
    // The heading line is written even without records, so a file from an empty list is not empty.
    // The stream is declared after the file and thus destroyed before it, which flushes the text
    // before the file is closed.
    void datei(const QString& name, const QStringList& zeilen)
    {
        QFile f(fverzeichnis.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream s(&f);
        s << "Typ|Nr|Zusatz|Netz|Text|Art|Beginn|Leitsystem\n";
        for (const QString& z : zeilen) s << z << "\n";
    }
    QStringList verarbeitet() const
    {
        // If the directory has not been created, the list is simply empty. The tests use that to
        // show that nothing was moved.
        return QDir(fverzeichnis.filePath(QStringLiteral("verarbeitet"))).entryList(QDir::Files);
    }
    bool liegt_noch(const QString& name) const { return QFile::exists(fverzeichnis.filePath(name)); }
    // The fault goes into the global list, where the command finds it, and is deleted from there
    // by the destructor. Its year is a parameter, because the lookup depends on it.
    CStoerung* bestehend(const char* nummer, unsigned jahr)
    {
        auto* s = new CStoerung;
        s->setze_o(CQString(nummer));
        s->gib_item_schluessel()->jahr = jahr;
        s->setze_iddatenbank(70);
        gib_alle_stoerungen().push_back(s);
        return s;
    }
    CStoerung* neu_geladen(const char* nummer)
    {
        for (CStoerung* s : gib_alle_stoerungen())
            if (s->gib_o() == nummer && s->gib_protokollaktion() == 6) return s;
        return nullptr;
    }
    QString statuszeile() const { return fhaupt.statusBar()->currentMessage(); }

    QTemporaryDir fverzeichnis;
    CQString falt_verzeichnis;
    std::shared_ptr<CGGDatensatz> fnetz;
};

// One A record creates the fault and two V records add a stage each. "M100" and "1" become the
// number M100-1, "#" becomes a line break, and the first stage joins its date with both times,
// giving 08:15 to 09:45 with 25 customers.
TEST_F(Maximo, MeldungUndStufenWerdenAngelegtGespeichertUndVerschoben)
{
    datei("M100-1_a.dat", {"A|M100|1|N5|Kabel|KS|15.03.2024 08:15:00|Zeile1#Zeile2",
                           "V|M100|1|Station 4|15.03.2024|08:15:00|09:45:00|25",
                           "V|M100|1||15.03.2024|09:45:00|10:00:00|3"});
    CMeldungsFaenger boxen;
    fmodul.SlotMAXIMOAbgleich();
    EXPECT_TRUE(boxen.fmeldungen.empty());
    CStoerung* s = neu_geladen("M100-1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gib_motext(), "Kabel");
    EXPECT_EQ(s->gib_moart(), "KS");
    EXPECT_EQ(s->gib_leitsystem(), "Zeile1\nZeile2");
    EXPECT_EQ(s->gib_ta(), CZeitVDN(15, 3, 2024, 8, 15, 0, 0));
    EXPECT_EQ(*s->gib_item_schluessel(), fnetz->gib_schluessel_wert());
    EXPECT_EQ(s->gib_netz(), fnetz);
    EXPECT_FALSE(s->ist_schreibgeschuetzt());
    ASSERT_EQ(s->gib_versorgungsstufen().size(), 2u);
    const CVersorgungsstufen* vu = s->gib_versorgungsstufen()[0];
    EXPECT_EQ(vu->gib_beginn_direkt(), CZeitVDN(15, 3, 2024, 8, 15, 0, 0));
    EXPECT_EQ(vu->gib_ende_direkt(), CZeitVDN(15, 3, 2024, 9, 45, 0, 0));
    EXPECT_EQ(vu->gib_anz_unterbr_kunden_direkt(), 25u);
    EXPECT_EQ(vu->gib_sttext(), "Station 4");
    // Stored on the server before the file left.
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MNeueStoeAnfrage>("neueStoerung").b().fo(), "M100-1");
    // This is the id from the answer prepared in SetUp, so the fault has taken over the server's
    // reply.
    EXPECT_EQ(s->gib_iddatenbank(), 500);
    EXPECT_FALSE(liegt_noch("M100-1_a.dat"));
    ASSERT_EQ(verarbeitet().size(), 1);
    // The moved file keeps its name behind a prefix of eight and six digits, as in
    // 20240315_081500_M100-1_a.dat.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{8}_\\d{6}_M100-1_a\\.dat$")).match(verarbeitet()[0]).hasMatch());
    EXPECT_EQ(fformen.fschritte, (std::vector<std::string>{"stoerungsform 1"}));
    EXPECT_EQ(statuszeile(), "Erfolgreicher Datenimport aus MAXIMO");
    EXPECT_EQ(fmodul.fstatus_label->text(), "Keine Dateien für Import!");
}

// Three files fail for three reasons: a name that does not fit the number, an unknown network, and
// a fault that already exists. None may be moved, and the user gets one box for all of them.
TEST_F(Maximo, FehlerhafteDateienBleibenUndWerdenGesammeltGemeldet)
{
    // The first record has eight fields and is examined, the second has seven. The "000" in the
    // third field adds nothing to the number, as the message speaks of M200.
    datei("X7.dat", {"A|M200|000|N5|T|A|15.03.2024|L", "A|M200|000|N5|T|A|15.03.2024"});
    datei("M201.dat", {"A|M201||N9|T|A|15.03.2024|L"});
    // The same record stands there twice. The first creates the fault, the second then finds it in
    // the network and is reported, which keeps the whole file back.
    datei("M202.dat", {"A|M202||N5|T|A|15.03.2024|L", "A|M202||N5|T|A|15.03.2024|L"});
    CLogSammler log("befehle2_maximo");
    CMeldungsFaenger boxen;
    fmodul.SlotMAXIMOAbgleich();
    const QString mismatch = QStringLiteral(
                                 "In Datei %1 wurde die Orvesta-Störungsnummer nicht gefunden!\n "
                                 "Dateinamen muss mit der Störungsnr. M200 beginnen!")
                                 .arg(fverzeichnis.filePath("X7.dat"));
    ASSERT_EQ(boxen.fmeldungen.size(), 1u);
    const QString summe = boxen.fmeldungen[0].text;
    EXPECT_TRUE(summe.contains(mismatch + "\n\n"));
    EXPECT_TRUE(summe.contains("Netz N9 (2024) für Störung M201 nicht gefunden.\n\n"));
    EXPECT_TRUE(summe.contains("Netz N5 (2024) mit Störung M202 bereits vorhanden.\n\n"));
    EXPECT_EQ(statuszeile(), "Fehlerhafter Datenimport aus MAXIMO");
    // The record of 7 fields is passed over: one error line for X7.dat.
    int zeilen = 0;
    // Each comparison adds 0 or 1, so the sum is the number of equal log lines.
    for (const auto& z : log.zeilen()) zeilen += QString::fromStdString(z.second) == mismatch;
    EXPECT_EQ(zeilen, 1);
    for (const char* name : {"X7.dat", "M201.dat", "M202.dat"}) EXPECT_TRUE(liegt_noch(name)) << name;
    EXPECT_TRUE(verarbeitet().isEmpty());
    // The first M202 exists in memory and in its form, not stored.
    ASSERT_NE(neu_geladen("M202"), nullptr);
    // The record gives a date without a time, which is read as midnight.
    EXPECT_EQ(neu_geladen("M202")->gib_ta(), CZeitVDN(15, 3, 2024, 0, 0, 0, 0));
    EXPECT_EQ(dienste().anzahl("neueStoerung"), 0);
    EXPECT_EQ(fformen.fschritte, (std::vector<std::string>{"stoerungsform 1"}));
    EXPECT_EQ(fmodul.fstatus_label->text(), "Es stehen 3 Dateien zum Import an!");
}

// The stage is dated 2 January 2024, but the fault belongs to 2023, so it must be found through
// the year before. An existing fault is changed by SchreibeStoerung, not created again, and no
// form is opened for it.
TEST_F(Maximo, StufeFuerDieStoerungDesVorjahres)
{
    CStoerung* alt = bestehend("M300", 2023);
    datei("M300.dat", {"V|M300||S1|02.01.2024|00:10:00|01:00:00|7"});
    CMeldungsFaenger boxen;
    fmodul.SlotMAXIMOAbgleich();
    EXPECT_TRUE(boxen.fmeldungen.empty());
    ASSERT_EQ(alt->gib_versorgungsstufen().size(), 1u);
    EXPECT_EQ(alt->gib_versorgungsstufen()[0]->gib_anz_unterbr_kunden_direkt(), 7u);
    EXPECT_EQ(dienste().anzahl("SchreibeStoerung"), 1);
    EXPECT_FALSE(liegt_noch("M300.dat"));
    EXPECT_TRUE(fformen.fschritte.empty());
}

// The first record fits M400, the second names the unknown M401, so the file is kept and read
// again on the next run. The stage added in the first run must be recognised then, and the count
// stays at one.
TEST_F(Maximo, BehalteneDateiErgaenztKeineStufeZweimal)
{
    CStoerung* s = bestehend("M400", 2024);
    datei("M400.dat", {"V|M400||S1|02.05.2024|10:00:00|11:00:00|9", "V|M401||S1|02.05.2024|10:00:00|11:00:00|9"});
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        CMeldungsFaenger boxen;
        fmodul.SlotMAXIMOAbgleich();
        ASSERT_EQ(boxen.fmeldungen.size(), 1u);
        EXPECT_TRUE(liegt_noch("M400.dat"));
        EXPECT_EQ(s->gib_versorgungsstufen().size(), 1u);
    }
    // Nothing of a kept file is written.
    EXPECT_EQ(dienste().anzahl("SchreibeStoerung"), 0);
}

TEST_F(Maximo, VerweigerteAnlageBehaeltDieDatei)
{
    o2_zevav::MNeueStoeAntwort fehler;
    fehler.set_errmsg("Jahr abgeschlossen");
    // This replaces the answer prepared in SetUp. The server's text must appear in the message,
    // and the file stays for another attempt.
    dienste().antworte("neueStoerung", fehler);
    datei("M500.dat", {"A|M500||N5|T|A|15.03.2024 10:00:00|L"});
    CMeldungsFaenger boxen;
    fmodul.SlotMAXIMOAbgleich();
    ASSERT_EQ(boxen.fmeldungen.size(), 1u);
    EXPECT_TRUE(boxen.fmeldungen[0].text.contains("kann NICHT in Datenbank angelegt werden: Jahr abgeschlossen"));
    EXPECT_TRUE(liegt_noch("M500.dat"));
    EXPECT_TRUE(verarbeitet().isEmpty());
}

TEST_F(Maximo, GeoeffneteStoerungBekommtKeineStufe)
{
    CStoerung* s = bestehend("M600", 2024);
    // The open form is what makes the difference here: the fault exists and the record fits, yet
    // the stage is refused while someone has the fault open.
    CTestformen::stoerungsform(fhaupt.fmdi, s);
    datei("M600.dat", {"V|M600||S1|02.05.2024|10:00:00|11:00:00|9"});
    CMeldungsFaenger boxen;
    fmodul.SlotMAXIMOAbgleich();
    ASSERT_EQ(boxen.fmeldungen.size(), 1u);
    EXPECT_EQ(boxen.fmeldungen[0].text,
              "Störung M600 (2024) ist geöffnet. \nKann Ergänzung der Versorgungsstufen nicht durchführen.\n\n");
    EXPECT_TRUE(s->gib_versorgungsstufen().empty());
}

TEST_F(Maximo, OhneDatenbankNichts)
{
    // The connection opened in SetUp still exists. The flag alone makes the command stop before it
    // touches a file.
    setze_mit_datenbank(false);
    datei("M700.dat", {"A|M700||N5|T|A|15.03.2024|L"});
    CMeldungsFaenger boxen;
    fmodul.SlotMAXIMOAbgleich();
    ASSERT_EQ(boxen.fmeldungen.size(), 1u);
    EXPECT_EQ(boxen.fmeldungen[0].text,
              "Funktion 'Datenabgleich aus MAXIMO' nur verfügbar, wenn Datenbank verbunden ist.");
    EXPECT_TRUE(liegt_noch("M700.dat"));
}

// The files hold nothing but the heading, so this is a mere count of names. Version 10 counts the
// two .dat files, version 1 the single .xml file.
TEST_F(Maximo, WartendeDateienNachKundenversion)
{
    datei("a.dat", {});
    datei("b.dat", {});
    datei("c.xml", {});
    for (const auto& [version, text] :
         std::vector<std::pair<unsigned, const char*>>{{10, "Es stehen 2 Dateien zum Import an!"},
                                                       {1, "Es stehen 1 Dateien zum Import an!"}}) {
        setze_kundenversion(version);
        fmodul.SlotMAXIMOTimer();
        EXPECT_EQ(fmodul.fstatus_label->text().toStdString(), text);
    }
    for (const char* name : {"a.dat", "b.dat", "c.xml"}) QFile::remove(fverzeichnis.filePath(name));
    // The customer version is still 1 from the last round. With all three files gone the label
    // changes to its text for no waiting files instead of showing a zero.
    fmodul.SlotMAXIMOTimer();
    EXPECT_EQ(fmodul.fstatus_label->text(), "Keine Dateien für Import!");
}

}  // namespace
