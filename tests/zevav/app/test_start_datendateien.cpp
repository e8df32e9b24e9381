// Saving the binary data files: which files are due, the backup of the file
// variant, the retry question and the result; a failing write keeps the
// old file and its backup.
#include "zevav/app/cux_zevav.h"
#include "zevav/app/start_datendateien.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqfehler.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_logsammler.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace orvesta::test;

namespace {

// A writer that writes inhalt, or fails (false) or throws as told.
std::function<bool(const CQString&)> schreiber(const std::string& inhalt, std::vector<QString>* pfade = nullptr)
{
    // The content is copied into the writer, but pfade is kept as a pointer, so the vector must
    // live as long as the writer can be called.
    return [inhalt, pfade](const CQString& pfad) {
        if (pfade) pfade->push_back(pfad);
        schreibe_datei(pfad.toStdString(), inhalt);
        return true;
    };
}

// Fails the first n calls (writing half a file first), then writes inhalt.
std::function<bool(const CQString&)> scheitert(int n, const std::string& inhalt, bool werfen = false)
{
    // The counter is shared because std::function copies its target; with a counter of its own,
    // each copy would start again at n.
    auto rest = std::make_shared<int>(n);
    return [rest, inhalt, werfen](const CQString& pfad) {
        if (*rest > 0) {
            --*rest;
            // Half a file is left behind on purpose. If the code under test wrote straight to the
            // target, "halb" would appear there in place of the old content.
            schreibe_datei(pfad.toStdString(), "halb");
            if (werfen) throw CQFehler(E_EINGABEFEHLER, CQString("Platte voll"));
            return false;
        }
        schreibe_datei(pfad.toStdString(), inhalt);
        return true;
    };
}

// Runs each test in a temporary working directory. The net list, the fault list, the file
// services, the directory and the binary setting are shared by the whole process, so SetUp saves
// or replaces what it needs and TearDown puts it back.
class Datendateien : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        falt_verzeichnis = gib_arbeitsverzeichnis_dir().absolutePath();
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
        falt_binaer = gib_sv_database_binaer().gib_wert();
        // Off by default here; the test of the database snapshot turns it on itself.
        gib_sv_database_binaer().setze_wert(0u);
        // Replaces the question to the user: the text is recorded and the next prepared answer is
        // returned.
        gib_datendatei_dienste().frage_wiederholen = [this](const CQString& text) {
            ffragen << text;
            // Without a prepared answer the reply is no, so a retry loop ends and cannot run on
            // forever.
            if (fantworten.empty()) return false;
            const bool a = fantworten.front();
            fantworten.erase(fantworten.begin());
            return a;
        };
    }
    void TearDown() override
    {
        // The replaced question holds a pointer to this fixture and the writers may point to
        // locals of the test, so fresh services must be in place before the next test.
        gib_datendatei_dienste() = SDatendateiDienste();
        gib_sv_database_binaer().setze_wert(falt_binaer);
        gib_netzliste().clear();
        // The list holds plain pointers and fstoerung owns the object. Emptying it here, before
        // the members are destroyed, leaves no dangling entry.
        gib_alle_stoerungen().clear();
        setze_arbeitsverzeichnis(CQString(falt_verzeichnis));
    }

    void mit_netz() { gib_netzliste().push_back(std::make_shared<CGGDatensatz>()); }
    // Call it once per test: a second call would destroy the first fault while the list still
    // points to it.
    void mit_stoerung()
    {
        fstoerung = std::make_unique<CStoerung>(1, 0u);
        gib_alle_stoerungen().push_back(fstoerung.get());
    }
    // Content of a file in the test directory. The text "<fehlt>" stands for a missing file and so
    // keeps it apart from an empty one.
    std::string datei(const char* name) const
    {
        return QFile::exists(fverz.qpfad(name)) ? lese_datei(fverz.pfad(name)) : std::string("<fehlt>");
    }
    bool sichere(bool db)
    {
        return sichere_datendateien(db);
    }

    QString falt_verzeichnis;
    unsigned falt_binaer = 0;
    QStringList ffragen;
    // Answers to the retry question, used from front to back; true means try again.
    std::vector<bool> fantworten;
    std::unique_ptr<CStoerung> fstoerung;
    CBVLogSammler flog;
};

TEST_F(Datendateien, DatenbankvarianteOhneBinaerSchreibtNichts)
{
    mit_netz();
    mit_stoerung();
    std::vector<QString> pfade;
    gib_datendatei_dienste().schreibe_netze = schreiber("N", &pfade);
    gib_datendatei_dienste().schreibe_stoerungen = schreiber("S", &pfade);
    // true selects the database variant. With the binary setting off there is nothing to write,
    // and that counts as success.
    EXPECT_TRUE(sichere(true));
    EXPECT_TRUE(pfade.empty());
    EXPECT_TRUE(ffragen.isEmpty());
    // Not even the notes about missing data may appear, as the lists are not the reason for
    // skipping.
    EXPECT_FALSE(flog.enthaelt("vorhanden"));
    EXPECT_TRUE(QDir(fverz.qpfad()).entryList(QDir::Files).isEmpty());
}

TEST_F(Datendateien, DatenbankvarianteMitBinaerSchreibtSchnappschussOhneSicherung)
{
    gib_sv_database_binaer().setze_wert(1u);
    mit_netz();
    mit_stoerung();
    // An older snapshot is simply replaced. Only the file variant keeps a backup.
    schreibe_datei(fverz.pfad("netz_db.dat"), "alt");
    gib_datendatei_dienste().schreibe_netze = schreiber("N");
    gib_datendatei_dienste().schreibe_stoerungen = schreiber("S");
    EXPECT_TRUE(sichere(true));
    EXPECT_EQ(datei("netz_db.dat"), "N");
    EXPECT_EQ(datei("stoerungen_db.dat"), "S");
    EXPECT_EQ(datei("netz_bck.dat"), "<fehlt>");
    EXPECT_EQ(datei("netz.dat"), "<fehlt>");
    const QStringList dateien = QDir(fverz.qpfad()).entryList(QDir::Files);
    // Exactly the two snapshots: this also catches a leftover temporary file or a backup under
    // another name.
    EXPECT_EQ(dateien.size(), 2) << dateien.join(' ').toStdString();
}

TEST_F(Datendateien, DateivarianteSichertAlteDateienAlsBackup)
{
    mit_netz();
    mit_stoerung();
    // Old content moves on by one step: "netz alt" goes to the backup, "netz uralt" is dropped,
    // and the new content takes the main name.
    schreibe_datei(fverz.pfad("netz.dat"), "netz alt");
    schreibe_datei(fverz.pfad("netz_bck.dat"), "netz uralt");
    schreibe_datei(fverz.pfad("stoerungen.dat"), "stoe alt");
    gib_datendatei_dienste().schreibe_netze = schreiber("netz neu");
    gib_datendatei_dienste().schreibe_stoerungen = schreiber("stoe neu");
    EXPECT_TRUE(sichere(false));
    EXPECT_EQ(datei("netz.dat"), "netz neu");
    EXPECT_EQ(datei("netz_bck.dat"), "netz alt");
    EXPECT_EQ(datei("stoerungen.dat"), "stoe neu");
    EXPECT_EQ(datei("stoerungen_bck.dat"), "stoe alt");
    EXPECT_TRUE(flog.enthaelt("Netzdaten gespeichert", 600));
    EXPECT_TRUE(flog.enthaelt(QString::fromUtf8("Störungsdaten gespeichert"), 600));
    EXPECT_TRUE(ffragen.isEmpty());
}

TEST_F(Datendateien, OhneNetzeWirdNurDieStoerungsdateiGeschrieben)
{
    mit_stoerung();
    schreibe_datei(fverz.pfad("netz.dat"), "netz alt");
    std::vector<QString> netzpfade;
    gib_datendatei_dienste().schreibe_netze = schreiber("N", &netzpfade);
    gib_datendatei_dienste().schreibe_stoerungen = schreiber("S");
    // Missing net data is no failure: the result is true, and the old netz.dat is neither
    // rewritten nor moved to a backup.
    EXPECT_TRUE(sichere(false));
    EXPECT_TRUE(flog.enthaelt("Keine Netzdaten vorhanden !", 600));
    EXPECT_TRUE(netzpfade.empty());
    EXPECT_EQ(datei("netz.dat"), "netz alt");
    EXPECT_EQ(datei("netz_bck.dat"), "<fehlt>");
    EXPECT_EQ(datei("stoerungen.dat"), "S");
}

TEST_F(Datendateien, OhneStoerungenWirdDieStoerungsdateiUebersprungen)
{
    mit_netz();
    gib_datendatei_dienste().schreibe_netze = schreiber("N");
    gib_datendatei_dienste().schreibe_stoerungen = schreiber("S");
    // The counterpart for faults: a note in the log, no file, and still success.
    EXPECT_TRUE(sichere(false));
    EXPECT_TRUE(flog.enthaelt(QString::fromUtf8("Keine Störungsdaten vorhanden !"), 600));
    EXPECT_EQ(datei("stoerungen.dat"), "<fehlt>");
    EXPECT_EQ(datei("netz.dat"), "N");
}

// The old file and its backup survive every failed attempt.
TEST_F(Datendateien, GescheiterteNetzdateiBehaeltDateiUndBackup)
{
    struct SFall {
        const char* name;
        bool werfen;
        std::vector<bool> antworten;
        int fragen;
    };
    // Each failed attempt asks once, so the answers yes, yes, no make three attempts and three
    // questions.
    const SFall faelle[] = {
        {"falsch, Abbrechen", false, {false}, 1},
        {"Ausnahme, Abbrechen", true, {false}, 1},
        {"zweimal wiederholt", false, {true, true, false}, 3},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A collector per row. The one in the fixture would still hold the message from the
        // exception row and break the third row, which expects none.
        CBVLogSammler log;
        ffragen.clear();
        fantworten = fall.antworten;
        gib_netzliste().clear();
        mit_netz();
        schreibe_datei(fverz.pfad("netz.dat"), "netz alt");
        schreibe_datei(fverz.pfad("netz_bck.dat"), "netz uralt");
        // 100 failures are more than any row attempts, so "nie" can never be written.
        gib_datendatei_dienste().schreibe_netze = scheitert(100, "nie", fall.werfen);
        EXPECT_FALSE(sichere(false));
        EXPECT_EQ(ffragen.size(), fall.fragen);
        for (const QString& f : ffragen) EXPECT_EQ(f, "Fehler beim Sichern der Netzdaten !");
        EXPECT_EQ(datei("netz.dat"), "netz alt");
        // The backup must still be "netz uralt": had the old file been moved there before the
        // write succeeded, this content would be gone.
        EXPECT_EQ(datei("netz_bck.dat"), "netz uralt");
        EXPECT_EQ(datei("netz.dat.tmp"), "<fehlt>");
        // Only an exception is logged with this text; a writer that returns false leads to the
        // question alone.
        EXPECT_EQ(log.enthaelt("Fehler beim Schreiben in netz.dat", 300), fall.werfen);
    }
}

TEST_F(Datendateien, NetzdateiNachWiederholungGilt)
{
    mit_netz();
    schreibe_datei(fverz.pfad("netz.dat"), "netz alt");
    fantworten = {true};
    // The first attempt fails and the second succeeds. For the net file that counts as full
    // success, and the backup holds the old file, not the half-written one.
    gib_datendatei_dienste().schreibe_netze = scheitert(1, "netz neu");
    EXPECT_TRUE(sichere(false));
    EXPECT_EQ(ffragen.size(), 1);
    EXPECT_EQ(datei("netz.dat"), "netz neu");
    EXPECT_EQ(datei("netz_bck.dat"), "netz alt");
}

TEST_F(Datendateien, StoerungsdateiErstBeiWiederholungGibtFalsch)
{
    mit_stoerung();
    schreibe_datei(fverz.pfad("stoerungen.dat"), "stoe alt");
    fantworten = {true};
    gib_datendatei_dienste().schreibe_stoerungen = scheitert(1, "stoe neu", true);
    // Unlike the net file, a fault file written only on the second attempt leaves the result
    // false, although the new file and its backup are in place.
    EXPECT_FALSE(sichere(false));
    ASSERT_EQ(ffragen.size(), 1);
    EXPECT_EQ(ffragen[0], QString::fromUtf8("Fehler beim Sichern der Störungsdaten !"));
    EXPECT_TRUE(flog.enthaelt(QString::fromUtf8("Störungsdaten gespeichert"), 600));
    EXPECT_TRUE(flog.enthaelt("Fehler beim Schreiben in " + fverz.qpfad("stoerungen.dat"), 300));
    EXPECT_EQ(datei("stoerungen.dat"), "stoe neu");
    EXPECT_EQ(datei("stoerungen_bck.dat"), "stoe alt");
}

TEST_F(Datendateien, StoerungsdateiAbgebrochenBehaeltAlteDatei)
{
    mit_stoerung();
    schreibe_datei(fverz.pfad("stoerungen.dat"), "stoe alt");
    // No answer is prepared, so the question gets a no. A second attempt would succeed and write
    // "nie", which would show that the no was ignored.
    gib_datendatei_dienste().schreibe_stoerungen = scheitert(1, "nie");
    EXPECT_FALSE(sichere(false));
    EXPECT_EQ(datei("stoerungen.dat"), "stoe alt");
    // No backup appears either, as the old file is moved only once a new one is complete.
    EXPECT_EQ(datei("stoerungen_bck.dat"), "<fehlt>");
}

// The model's own fault writer behind the module: a fault file with the
// version header and one record.
TEST_F(Datendateien, ModellschreiberSchreibtStoerungsdatei)
{
    // No writer is replaced here, so the default services do the work.
    mit_stoerung();
    EXPECT_TRUE(sichere(false));
    const std::string inhalt = datei("stoerungen.dat");
    // Guards the two substr calls below, which read the first 9 + 4 = 13 bytes.
    ASSERT_GT(inhalt.size(), 13u);
    // Four bytes holding 5, low byte first, then the five characters "00015". The length 9 is
    // passed explicitly because the text contains zero bytes, and the split literal keeps the
    // digits out of the last \0 escape.
    EXPECT_EQ(inhalt.substr(0, 9), std::string("\x05\0\0\0" "00015", 9));
    EXPECT_EQ(inhalt.substr(9, 4), std::string("\x01\0\0\0", 4));
}

}  // namespace
