// Import commands: the order of the guards, the file choice per kind, the
// FNN check, the hand-over to the import and the handling of its errors.
#include "tests/zevav/app/menues_testhilfen.h"

#include "zevav/app/befehle1_dienste.h"

#include "foundation/core/fangen.h"
#include "zevav/app/programm_batch.h"
#include "zevav/model/registrierung_strom.h"

#include <QFile>
#include <QTemporaryDir>

using namespace orvesta::test;

namespace {

// One row describes one import command. The three flags say which guards apply to it, and each
// guard test takes either its refusing branch or a plain run from them.
struct SImportfall {
    const char* slot;
    bool recht;   // asks for the grant right
    bool sperre;  // refuses under the global lock
    bool fnn;     // refuses files that are not FNN
    const char* titel;
    const char* filter;
    // A function and not a reference, so the setting is fetched when the test runs and not while
    // the static table is being built.
    CQStringSteuer& (*verzeichnis)();
    const char* auftrag;  // what the import did with the file
    // Chooses the wording of the boxes and is independent of auftrag: SlotImpNetzeExcel hands over
    // as "excel", but its lock box speaks of networks.
    const char* art;      // "netz", "stoerung", "struktur" for the boxes
};

std::ostream& operator<<(std::ostream& os, const SImportfall& f) { return os << f.slot; }

// SlotImpNetzFNN and SlotImpNetzVDN differ in the fnn flag alone. They share title, filter,
// directory and hand-over, so the FNN check is what tells them apart.
const SImportfall FAELLE[] = {
    {"SlotImpNetzBin", true, false, false, "Binäre Netzdaten auswählen", "Netzdaten (*.dat)",
     &gib_sv_privat_dirs_impnetzvdnbin, "netzbinaer", "netz"},
    {"SlotImpNetzFNN", true, false, true, "XML Netzdaten auswählen", "Netzdaten (*.xml)",
     &gib_sv_privat_dirs_impnetzvdnxml, "netz", "netz"},
    {"SlotImpNetzVDN", true, false, false, "XML Netzdaten auswählen", "Netzdaten (*.xml)",
     &gib_sv_privat_dirs_impnetzvdnxml, "netz", "netz"},
    {"SlotImpStruktur", true, false, false, "XML Strukturdaten auswählen", "Strukturdaten (*.xml)",
     &gib_sv_privat_dirs_impnetzvdnxml, "", "struktur"},
    {"SlotImpStrukturExcel", false, true, false, "Excel Strukturdatensatz auswählen",
     "Strukturdatensatzes (*.xlsx)", &gib_sv_privat_dirs_impstoevdnxml, "strukturexcel", "struktur"},
    {"SlotImpStoerungenBin", false, false, false, "Binäre Störungsdaten auswählen", "Störungsdaten (*.dat)",
     &gib_sv_privat_dirs_impstoevdnbin, "stoerungbinaer", "stoerung"},
    {"SlotImpStoerungenFNN", false, true, true, "XML Störungsdaten auswählen", "Störungsdaten (*.xml)",
     &gib_sv_privat_dirs_impstoevdnxml, "stoerung", "stoerung"},
    {"SlotImpStoerungenVDN", false, true, false, "XML Störungsdaten auswählen", "Störungsdaten (*.xml)",
     &gib_sv_privat_dirs_impstoevdnxml, "stoerung", "stoerung"},
    {"SlotImpStoerungenExcel", false, true, false, "Excel/CSV Störungsdaten auswählen",
     "Störungsdaten (*.xls *.xlsx *.csv)", &gib_sv_privat_dirs_impstoevdnxml, "stoerungexcel", "stoerung"},
    {"SlotImpNetzeExcel", false, true, false, "Excel/CSV Netzdaten auswählen", "Netzdaten (*.xls *.xlsx *.csv)",
     &gib_sv_privat_dirs_impstoevdnxml, "excel", "netz"},
};

// Replaces database check, file dialog, lock query and imports by recorders. fschritte keeps the
// order of the first two, and fauftraege keeps what reached an import. The flags are read when a
// service is called, so a test can change them after SetUp.
class Importbefehl : public MenueModulTest, public ::testing::WithParamInterface<SImportfall> {
protected:
    void SetUp() override
    {
        MenueModulTest::SetUp();
        // Granted by default, so that commands asking for the right get past that guard. The
        // rights test takes it away again.
        CUserMan::setze_b_grant(true);
        gib_zevav_anbindung().leere_datenbaum = [this](CDockAuswahl*, int baum) { fgeleert << baum; };
        gib_zevav_anbindung().aktualisiere_datendock = [this](CDockAuswahl*) { ++fdock_aktualisiert; };
        // Just a non-null address, not a real dock. It must not be dereferenced, and the two hooks
        // above ignore the pointer they receive.
        fmodul->fdock = reinterpret_cast<CDockAuswahl*>(this);
        // Notes "art:file" before it may throw, so a failing import still leaves its order. The
        // result true is used by the XML imports, while the other services wrap the call and drop
        // it.
        const auto merke = [this](const char* art) {
            return [this, art](const CQString& datei) {
                fauftraege << QString::fromLatin1(art) + QLatin1Char(':') + datei;
                if (fwerfen) throw CTestFehler(&fgemeldet);
                return true;
            };
        };
        SMenueDienste m;
        m.ist_global_gesperrt = [this] { return fgesperrt; };
        m.netzimport_xml = merke("netz");
        // merke is captured by value because it is local to SetUp, while the service is called
        // later from the test body.
        m.netzimport_excel = [merke](const CQString& d) { merke("excel")(d); };
        m.stoerungsimport_xml = merke("stoerung");
        m.stoerungsimport_excel = [merke](const CQString& d) { merke("stoerungexcel")(d); };
        setze_menue_dienste(m);
        SBefehlsDienste b;
        b.pruefe_datenbank = [this] {
            fschritte << "db";
            return fdb_da;
        };
        // Keeps everything the command passes to the dialog and answers with fgewaehlt. An empty
        // path stands for a cancelled dialog.
        b.waehle_datei_lesen = [this](QWidget* eltern, CQStringSteuer* verzeichnis, const QString& filter,
                                      const QString& titel) {
            fschritte << "dialog";
            feltern = eltern;
            fverzeichnis = verzeichnis;
            ffilter = filter;
            ftitel = titel;
            return fgewaehlt;
        };
        b.netzimport_binaer = [merke](const CQString& d) { merke("netzbinaer")(d); };
        b.stoerungsimport_binaer = [merke](const CQString& d) { merke("stoerungbinaer")(d); };
        b.strukturimport_excel = [merke](const CQString& d) { merke("strukturexcel")(d); };
        setze_befehlsdienste(b);
        // The default file carries an FNN version, so the commands with the FNN check accept it
        // and the general tests can run over all rows.
        fgewaehlt = schreibe("fnn.xml", "<?xml version=\"1.0\"?>\n<FNN-Daten>\n  <Version>FNN-2020-01-B</Version>\n");
    }
    void TearDown() override
    {
        // The services capture this fixture, so they have to be replaced before it is destroyed.
        setze_befehlsdienste({});
        // Cleared before the base class tears down, since the address is not a dock.
        fmodul->fdock = nullptr;
        MenueModulTest::TearDown();
    }

    // Writes the file into the temporary folder and returns its path. The QFile closes on return,
    // so the content is complete before a command reads it. Writing the same name again replaces
    // the old content.
    QString schreibe(const char* name, const char* inhalt)
    {
        const QString pfad = fordner.filePath(QString::fromLatin1(name));
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
        return pfad;
    }
    void starte(const char* slot) { QMetaObject::invokeMethod(fmodul.get(), slot); }
    // Uses the current fgewaehlt, so a test that switches the file has to do so first. For
    // SlotImpNetzBin the result is "netzbinaer:" followed by the path. A row with an empty auftrag
    // expects no hand-over.
    QStringList erwartete_auftraege(const SImportfall& f) const
    {
        if (!*f.auftrag) return {};
        return {QString::fromLatin1(f.auftrag) + QLatin1Char(':') + fgewaehlt};
    }

    // Removes the folder and the written files when the fixture is destroyed.
    QTemporaryDir fordner;
    QString fgewaehlt;
    bool fdb_da = true;
    bool fgesperrt = false;
    bool fwerfen = false;
    int fgemeldet = 0;
    int fdock_aktualisiert = 0;
    QStringList fschritte;
    QStringList fauftraege;
    QList<int> fgeleert;
    QWidget* feltern = nullptr;
    CQStringSteuer* fverzeichnis = nullptr;
    QString ffilter;
    QString ftitel;
};

}  // namespace

TEST_P(Importbefehl, DialogDerArtUndUebergabeDerDatei)
{
    const SImportfall& f = GetParam();
    starte(f.slot);
    // Compares the whole list, so the database check must come before the dialog and both must run
    // exactly once.
    EXPECT_EQ(fschritte, (QStringList{"db", "dialog"}));
    EXPECT_EQ(ftitel, QString::fromUtf8(f.titel));
    EXPECT_EQ(ffilter, QString::fromUtf8(f.filter));
    // Compares addresses: the dialog must get the very setting object of this kind, not one with
    // an equal value.
    EXPECT_EQ(fverzeichnis, &f.verzeichnis());
    EXPECT_EQ(feltern, &ffenster);
    EXPECT_EQ(fauftraege, erwartete_auftraege(f));
}

TEST_P(Importbefehl, AbgebrochenerDialogAendertNichts)
{
    const SImportfall& f = GetParam();
    fgewaehlt.clear();
    starte(f.slot);
    EXPECT_EQ(fschritte, (QStringList{"db", "dialog"}));
    EXPECT_TRUE(fauftraege.isEmpty());
    EXPECT_TRUE(fgeleert.isEmpty());
    EXPECT_EQ(fdock_aktualisiert, 0);
}

TEST_P(Importbefehl, OhneDatenbankKeinDialog)
{
    fdb_da = false;
    starte(GetParam().slot);
    // The check fails and the command ends there, so the dialog leaves no step.
    EXPECT_EQ(fschritte, QStringList{"db"});
    EXPECT_TRUE(fauftraege.isEmpty());
}

TEST_P(Importbefehl, OhneGrantRechtDieRechteboxVorDemDialog)
{
    const SImportfall& f = GetParam();
    CUserMan::setze_b_grant(false);
    if (!f.recht) {
        // The import operation of the networks checks the right itself.
        starte(f.slot);
        EXPECT_EQ(fschritte, (QStringList{"db", "dialog"}));
        return;
    }
    CBoxAntwort antwort(Qt::Key_Return);
    starte(f.slot);
    ASSERT_TRUE(antwort.gekommen());
    // The comparison goes through std::string, because comparing two char pointers would compare
    // addresses.
    const bool struktur = std::string(f.art) == "struktur";
    EXPECT_EQ(antwort.titel(), struktur ? "Strukturdaten importieren" : "Netzdaten importieren");
    EXPECT_EQ(antwort.text(), struktur
                                  ? "Keine Rechte zum Importieren von Strukturdaten !\n 'grant'-Recht ist erforderlich"
                                  : "Keine Rechte zum Importieren von Netzdaten !\n 'grant'-Recht ist erforderlich");
    EXPECT_EQ(antwort.knoepfe(), QStringList{"&Ok"});
    // The right is checked after the database and before the dialog, so "db" is the last step.
    EXPECT_EQ(fschritte, QStringList{"db"});
    EXPECT_TRUE(fauftraege.isEmpty());
}

TEST_P(Importbefehl, GlobaleSperreNurWoGeprueft)
{
    const SImportfall& f = GetParam();
    fgesperrt = true;
    // Commands without the lock check go on to the dialog although the tables are locked.
    if (!f.sperre) {
        starte(f.slot);
        EXPECT_EQ(fschritte, (QStringList{"db", "dialog"}));
        if (std::string(f.auftrag) != "stoerung") EXPECT_EQ(fauftraege, erwartete_auftraege(f));
        return;
    }
    CBoxAntwort antwort(Qt::Key_Return);
    starte(f.slot);
    ASSERT_TRUE(antwort.gekommen());
    const std::string art = f.art;
    const QString erste = art == "stoerung" ? "Fehler beim Import von Störungen"
                          : art == "netz"   ? "Fehler beim Import von Netzen"
                                            : "Fehler beim Import eines Strukturdatensatzes";
    const QString ursache = art == "stoerung" ? "Mögliche Ursache: Import von Störungsdaten ist bereits aktiv"
                            : art == "netz"   ? "Mögliche Ursache: Import von Netzdaten ist bereits aktiv"
                                              : "Mögliche Ursache: Import von Strukturdatensatzes ist bereits aktiv";
    EXPECT_EQ(antwort.titel(), QString(gib_programmname()));
    // The box text consists of the failed import, the lock notice and a cause that fits the kind.
    // For "netz" it begins with "Fehler beim Import von Netzen".
    EXPECT_EQ(antwort.text(), erste + "\n\nDie Datenbanktabellen sind zur Zeit global gelock!\n" + ursache +
                                  "\n\nWiederholen Sie den Vorgang bitte später.");
    EXPECT_EQ(fschritte, QStringList{"db"});
    EXPECT_TRUE(fauftraege.isEmpty());
}

TEST_P(Importbefehl, DateiOhneFnnVersionNurVonDenFnnBefehlenAbgelehnt)
{
    const SImportfall& f = GetParam();
    // A well-formed start of a file whose version is not an FNN one. Commands without the check
    // must still pass it on unread.
    fgewaehlt = schreibe("zel.xml", "<?xml version=\"1.0\"?>\n<X>\n  <Version>ZEL-2010-01</Version>\n");
    if (!f.fnn) {
        starte(f.slot);
        EXPECT_EQ(fauftraege, erwartete_auftraege(f));
        return;
    }
    CBoxAntwort antwort(Qt::Key_Return);
    starte(f.slot);
    ASSERT_TRUE(antwort.gekommen());
    EXPECT_EQ(antwort.text(), "Datei " + fgewaehlt + " ist keine FNN-Datei!");
    EXPECT_TRUE(fauftraege.isEmpty());
}

// Six tests times ten rows give 60 cases.
INSTANTIATE_TEST_SUITE_P(Alle, Importbefehl, ::testing::ValuesIn(FAELLE));

// Reuses the recorders under a suite name of its own for tests without a table row. GetParam() has
// no value here, so the SetUp of Importbefehl must not call it.
class BinaerImport : public Importbefehl {};

TEST_F(BinaerImport, NetzeLeerenDenNetzbaumUndAktualisierenDasDock)
{
    CBVLogSammler log;
    starte("SlotImpNetzBin");
    // Tree 0 is emptied once. The fault import in the next test empties 0 and then 1.
    EXPECT_EQ(fgeleert, QList<int>{0});
    EXPECT_EQ(fdock_aktualisiert, 1);
    EXPECT_TRUE(log.enthaelt("Importiere Netze aus " + fgewaehlt, 600));
}

TEST_F(BinaerImport, StoerungenLeerenBeideBaeume)
{
    CBVLogSammler log;
    starte("SlotImpStoerungenBin");
    EXPECT_EQ(fgeleert, (QList<int>{0, 1}));
    EXPECT_EQ(fdock_aktualisiert, 1);
    EXPECT_TRUE(log.enthaelt(QString::fromUtf8("Importiere Störungen aus ") + fgewaehlt, 600));
}

TEST_F(BinaerImport, FehlerWirdGemeldetUndDasDockTrotzdemAktualisiert)
{
    // Both commands share one fixture object, so counters, log and box answer are set up afresh in
    // each round. Otherwise the second round would count the reports of the first.
    for (const char* slot : {"SlotImpNetzBin", "SlotImpStoerungenBin"}) {
        CBVLogSammler log;
        fwerfen = true;
        fgemeldet = 0;
        fdock_aktualisiert = 0;
        CBoxAntwort antwort(Qt::Key_Return);
        starte(slot);
        ASSERT_TRUE(antwort.gekommen()) << slot;
        EXPECT_EQ(antwort.text(), "Fehler beim Import!");
        EXPECT_EQ(antwort.titel(), QString(gib_programmname()));
        EXPECT_EQ(fgemeldet, 1) << slot;
        EXPECT_TRUE(log.enthaelt("Fehler beim Import", 300)) << slot;
        // The dock must be refreshed on the error path too, not just after a successful import.
        EXPECT_EQ(fdock_aktualisiert, 1) << slot;
    }
}

TEST_F(BinaerImport, BatchImportiertDieDateiOhneDialog)
{
    CZevavBatch& batch = CZevavBatch::gib_instanz();
    (void)batch;
    fmodul->importiere_stoerungen_batch(CQString(fgewaehlt));
    fmodul->importiere_struktur_batch(CQString(fgewaehlt));
    // Two batch calls but one order: the structure import leaves no hand-over at the recorders.
    // The empty step list shows that neither the database service nor the dialog was used.
    EXPECT_EQ(fauftraege, QStringList{"stoerung:" + fgewaehlt});
    EXPECT_TRUE(fschritte.isEmpty());
    // The batch import must leave its source file in place.
    EXPECT_TRUE(QFile::exists(fgewaehlt));
}
