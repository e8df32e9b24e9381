/*
 * Runs the import worker on small files in a temporary folder and checks which of them move to the
 * subfolder verarbeitet and which stay behind. The fixture swaps the global service functions for
 * reading, looking up, discarding and writing faults against fakes that work from a table. A test
 * fills table and folder with lege_an(), hands the paths to importiere(), and then looks at the
 * folder, the recorded calls and the global error text. Settings and services are process-wide, so
 * the fixture puts them back afterwards.
 */
#include "zevav/app/modul_leitsystem.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <set>

namespace {

// What the fake reader gives for a file name.
struct SDatei {
    // Only the value 1 makes the fake reader hand out a fault object; for 0 or 2 it reports the
    // bare count.
    int anzahl = 1;
    bool schreibfehler = false;
    // The value -1 stands for no stored fault.
    int db_id = -1;  // a stored fault with the same number
};

class LeitsystemImportTest : public ::testing::Test {
protected:
    // The initialiser list saves the old settings before the body overwrites them.
    LeitsystemImportTest()
        : fverzeichnis(gib_sv_orvesta_leitsystem().gib_qwert()), fmodus(gib_mode_stoerungs_import()),
          falter_modus(CSessionVars::gib_instanz().gib_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(2);
        gib_sv_orvesta_leitsystem().setze_qwert(CQString(ftemp.path()));
        // importiere() runs the worker directly, so the target folder of the move is created here.
        QDir(ftemp.path()).mkdir(QStringLiteral("verarbeitet"));
        SLeitsystemDienste& d = gib_leitsystem_dienste();
        d.lies = [this](const CQString& datei) {
            // at() throws for a name that lege_an() has not registered, so an unexpected path
            // cannot pass as a default entry.
            const SDatei& f = fdateien.at(QFileInfo(datei).fileName());
            SLeitsystemLesung l;
            l.anzahl = f.anzahl;
            if (f.anzahl == 1) {
                fstoerungen.push_back(std::make_unique<CStoerung>());
                l.stoerung = fstoerungen.back().get();
                // The base name serves as the fault number: gut.xml gives gut, and the fakes below
                // append .xml again to find the same entry.
                l.stoerung->setze_o(CQString(QFileInfo(datei).baseName()));
            }
            return l;
        };
        d.gib_db_id = [this](const CStoerung& s) { return fdateien.at(s.gib_o() + QStringLiteral(".xml")).db_id; };
        // Just the number is noted; the object stays alive in fstoerungen, which owns it.
        d.verwirf = [this](CStoerung* s) { fverworfen.insert(s->gib_o()); };
        // The call is recorded before the outcome is chosen, so a failed write shows up in
        // fgeschrieben too. An empty string means success.
        d.schreibe = [this](CStoerung& s) {
            fgeschrieben[s.gib_o()] = s.gib_iddatenbank();
            return fdateien.at(s.gib_o() + QStringLiteral(".xml")).schreibfehler ? CQString("Keine Antwort vom Server")
                                                                                 : CQString();
        };
        d.gib_benutzername = nullptr;
    }
    // The global list of imported faults holds raw pointers into fstoerungen. It is cleared here,
    // in the destructor body, because the members that own the faults are destroyed right after
    // it.
    ~LeitsystemImportTest() override
    {
        gib_leitsystem_dienste() = default_leitsystem_dienste();
        gib_leitsystem_importierte_stoerungen().clear();
        gib_leitsystem_importfehler().clear();
        gib_sv_orvesta_leitsystem().setze_qwert(fverzeichnis);
        setze_mode_stoerungs_import(fmodus);
        CSessionVars::gib_instanz().setze_modus_wert(falter_modus);
    }

    // Registers each file for the fakes and creates it on disk. The map sorts by name, so the
    // paths come back alphabetically whatever order the test wrote them in. The content is a mere
    // placeholder, since the fake reader goes by the file name alone.
    QStringList lege_an(const std::map<QString, SDatei>& dateien)
    {
        QStringList pfade;
        for (const auto& [name, f] : dateien) {
            fdateien[name] = f;
            QFile datei(ftemp.filePath(name));
            EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write("<Stoerungsdaten/>");
            pfade << datei.fileName();
        }
        return pfade;
    }

    // Calls run() itself, so the import has finished when this returns and the expectations can
    // follow at once.
    void importiere(const QStringList& pfade)
    {
        VADROAbgleichThread dialog;
        VADROThread worker(&dialog, pfade);
        worker.run();
    }

    bool wartet(const QString& name) const { return QFile::exists(ftemp.filePath(name)); }
    bool verarbeitet(const QString& name) const
    {
        return QFile::exists(ftemp.filePath(QStringLiteral("verarbeitet/") + name));
    }

    QTemporaryDir ftemp;
    std::map<QString, SDatei> fdateien;
    // Keeps the faults alive beyond the import, since tests inspect them through the global list.
    // Growing the vector moves the pointers, not the faults.
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::set<QString> fverworfen;
    // Maps the fault number to the database id the fault carried when it was written.
    std::map<QString, int> fgeschrieben;

private:
    CQString fverzeichnis;
    unsigned fmodus;
    int falter_modus;
};

}  // namespace

TEST_F(LeitsystemImportTest, NurErfolgreichGeschriebeneDateienWerdenVerschoben)
{
    setze_mode_stoerungs_import(0);
    importiere(lege_an({{"gut.xml", {}}, {"kaputt.xml", {1, true, -1}}}));
    EXPECT_TRUE(verarbeitet("gut.xml"));
    EXPECT_FALSE(wartet("gut.xml"));
    // A failed write leaves the file for the next run, its error in the text.
    EXPECT_TRUE(wartet("kaputt.xml"));
    EXPECT_FALSE(verarbeitet("kaputt.xml"));
    // Both files reached the writer; the failure of kaputt is decided only there.
    EXPECT_EQ(fgeschrieben.size(), 2u);
    EXPECT_TRUE(gib_leitsystem_importfehler().contains(QStringLiteral("Fehler beim Schreiben in DB")));
    // A fault whose write failed is still listed as imported, and it is write-protected like the
    // other one.
    EXPECT_EQ(gib_leitsystem_importierte_stoerungen().size(), 2u);
    for (CStoerung* st : gib_leitsystem_importierte_stoerungen()) EXPECT_TRUE(st->ist_schreibgeschuetzt());
}

TEST_F(LeitsystemImportTest, OhneFehlerBleibtDerFehlertextLeer)
{
    importiere(lege_an({{"a.xml", {}}, {"b.xml", {}}}));
    EXPECT_TRUE(gib_leitsystem_importfehler().isEmpty());
    EXPECT_TRUE(verarbeitet("a.xml"));
    EXPECT_TRUE(verarbeitet("b.xml"));
}

TEST_F(LeitsystemImportTest, DateienOhneGenauEineStoerungBleiben)
{
    importiere(lege_an({{"zwei.xml", {2, false, -1}}, {"leer.xml", {0, false, -1}}}));
    EXPECT_TRUE(fgeschrieben.empty());
    EXPECT_TRUE(wartet("zwei.xml"));
    EXPECT_TRUE(wartet("leer.xml"));
    // Two faults count as imported, none as skipped; the empty file is skipped.
    EXPECT_TRUE(gib_leitsystem_importfehler().contains(QString::fromUtf8("Störungen überlesen: 1")));
}

TEST_F(LeitsystemImportTest, VorhandeneStoerungNachImportmodus)
{
    // The stored fault has id 77 in each case; only mode 2 lets the file replace it.
    const struct {
        unsigned modus;
        bool verschoben;
    } faelle[] = {{0, false}, {1, false}, {2, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.modus);
        setze_mode_stoerungs_import(f.modus);
        // All rounds share one fixture, so what the previous one recorded must go first.
        fgeschrieben.clear();
        fverworfen.clear();
        gib_leitsystem_importfehler().clear();
        // A name per mode is needed because dup0.xml and dup1.xml stay in the folder after their
        // rounds.
        const QString name = QStringLiteral("dup%1.xml").arg(f.modus);
        importiere(lege_an({{name, {1, false, 77}}}));
        const QString nummer = QFileInfo(name).baseName();
        EXPECT_EQ(verarbeitet(name), f.verschoben);
        EXPECT_EQ(wartet(name), !f.verschoben);
        if (f.verschoben) {
            // The existing record is overwritten.
            ASSERT_EQ(fgeschrieben.count(nummer), 1u);
            // The id of the stored record was put into the fault before the write.
            EXPECT_EQ(fgeschrieben[nummer], 77);
            EXPECT_TRUE(fverworfen.empty());
        } else {
            EXPECT_TRUE(fgeschrieben.empty());
            EXPECT_EQ(fverworfen.count(nummer), 1u);
            EXPECT_TRUE(gib_leitsystem_importfehler().contains(QString::fromUtf8("Störungen überlesen: 1")));
        }
    }
}

TEST_F(LeitsystemImportTest, StufenUndFehlerorteWerdenVorbereitet)
{
    SLeitsystemDienste& d = gib_leitsystem_dienste();
    // This reader ignores the table and builds a fault with contents the import has to adjust.
    d.lies = [this](const CQString&) {
        fstoerungen.push_back(std::make_unique<CStoerung>());
        CStoerung* st = fstoerungen.back().get();
        st->setze_o(CQString("s"));
        st->neue_versorgungsstufe(true)->setze_trafotyp(CQString("WVT"));
        st->neue_versorgungsstufe(true)->setze_trafotyp(CQString("LVT"));
        st->neuer_fehlerort(true)->setze_schaden(7);
        st->setze_userersteaenderung(CQString("alt"));
        st->setze_userletzteaenderung(CQString("x"));
        SLeitsystemLesung l;
        l.anzahl = 1;
        l.stoerung = st;
        return l;
    };
    d.gib_db_id = [](const CStoerung&) { return -1; };
    d.schreibe = [](CStoerung&) { return CQString(); };
    // Knows only alt. The empty answer for x must leave that name as it was.
    d.gib_benutzername = [](const CQString& name) {
        return name == QStringLiteral("alt") ? CQString("Neu Name") : CQString();
    };
    importiere(lege_an({{"s.xml", {}}}));
    ASSERT_EQ(gib_leitsystem_importierte_stoerungen().size(), 1u);
    CStoerung* st = gib_leitsystem_importierte_stoerungen().front();
    // WVT leads to type 2, LVT to some other type.
    EXPECT_EQ(st->gib_versorgungsstufen().at(0)->gib_vutyp(), 2);
    EXPECT_NE(st->gib_versorgungsstufen().at(1)->gib_vutyp(), 2);
    // A location without damaged-equipment data of a fault not numbered "P...".
    EXPECT_EQ(st->gib_fehlerorte().at(0)->gib_schaden(), 0u);
    EXPECT_EQ(st->gib_userersteaenderung(), QStringLiteral("Neu Name"));
    EXPECT_EQ(st->gib_userletzteaenderung(), QStringLiteral("x"));
    EXPECT_TRUE(verarbeitet("s.xml"));
}

// A planted link never makes the move write outside the import folder: the
// file stays for the next run and the failure is reported.
TEST_F(LeitsystemImportTest, LinksImZielWerdenNichtBeschrieben)
{
    // First the target file name is a link, then the folder verarbeitet itself.
    for (const bool ordner_ist_link : {false, true}) {
        SCOPED_TRACE(ordner_ist_link);
        gib_leitsystem_importfehler().clear();
        QTemporaryDir draussen;
        const QString opfer = draussen.filePath(QStringLiteral("opfer.xml"));
        {
            QFile f(opfer);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("fremd");
        }
        const QString ordner = ftemp.filePath(QStringLiteral("verarbeitet"));
        if (ordner_ist_link) {
            // The link takes the folder's name, so the real folder has to go first.
            ASSERT_TRUE(QDir(ordner).removeRecursively());
            ASSERT_TRUE(QFile::link(draussen.path(), ordner));
        } else {
            ASSERT_TRUE(QFile::link(opfer, ordner + QStringLiteral("/a.xml")));
        }
        importiere(lege_an({{"a.xml", {}}}));
        EXPECT_TRUE(wartet("a.xml"));
        // With the folder linked, a move that followed it would add a.xml here; with the file
        // linked, it would change the content checked below.
        EXPECT_EQ(QDir(draussen.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"opfer.xml"}));
        QFile f(opfer);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("fremd"));
        EXPECT_TRUE(gib_leitsystem_importfehler().contains(
            QStringLiteral("Fehler beim Kopieren der Datei %1").arg(ftemp.filePath(QStringLiteral("a.xml")))))
            << gib_leitsystem_importfehler().toStdString();
        // remove() deletes the folder name only if it is a link and fails on a real directory,
        // which removeRecursively() then clears. In this order the recursion does not run through
        // the link.
        QFile::remove(ordner);
        QDir(ordner).removeRecursively();
        QDir(ftemp.path()).mkdir(QStringLiteral("verarbeitet"));
    }
}
