// Dropped files: exchange XML files recognised by their tags (one by one or
// merged into one file), CSV and Excel files classified by their headings.
#include "tests/zevav/app/hauptfenster_testhilfen.h"
#include "zevav/app/programm2_import.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqexceldatei.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/model/registrierung_strom.h"

#include <QDir>
#include <QFile>
#include <QStatusBar>

namespace {

using orvesta::test::CLogFang;

// Quoted in full by the error messages, so order, case and separators must match them exactly.
const QString WURZELN_STROM = QStringLiteral("<vdn-daten>, <fnn-daten>, <vdn_daten>, <xuev-daten>");
const QString TEILE_STROM = QStringLiteral("<netzdaten>, <stoerungsdaten>, <strukturdaten>");

// Replaces the four import functions with recorders and moves the working folder into a temporary
// one. A test drops files on the window and compares the recorded calls, the log lines and the
// files left on disk.
class DropImportTest : public orvesta::test::HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        registriere_anwendung_einstellungen();
        registriere_strom_einstellungen();
        // The old values are read before anything below changes them, since they are shared by the
        // whole process.
        falter_sektor = gib_aktueller_sektor();
        falte_version = gib_ovmisc_kundenversion();
        falte_beschreibung = gib_text_einstellung("/Orvesta/KonfigStromimport");
        falter_arbeitsordner = gib_arbeitsverzeichnis_dir().absolutePath();
        QDir(fordner.path()).mkpath(QStringLiteral("arbeit"));
        // Merged files are written to the working folder; in this empty one arbeitsordner() sees
        // nothing but them.
        setze_arbeitsverzeichnis(CQString(fordner.path() + QStringLiteral("/arbeit")));
        // With version 0 an XML drop imports the files one by one.
        setze_kundenversion(0);
        SDropImporte i;
        // Builds a recorder for one kind of import. Its entry joins kind, sector, path and flag
        // with colons, the flag as 0 or 1: a call for netzdaten in sector 0 with the flag set
        // starts with netz:0: and ends with :1.
        const auto merke = [this](const char* art) {
            return [this, art](int sektor, const CQString& datei, bool flag) {
                faufrufe << QStringLiteral("%1:%2:%3:%4").arg(QLatin1String(art)).arg(sektor).arg(datei).arg(flag);
                QFile f(datei);
                // The content is read during the call because a merged file is deleted before the
                // drop returns.
                finhalte << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>"));
            };
        };
        i.netzdaten = merke("netz");
        i.stoerungsdaten = merke("stoerung");
        i.erkennungsdaten = merke("erkennung");
        i.excel = merke("excel");
        setze_drop_importe(i);
    }
    // Undoes SetUp() and leaves the base class for last, since the window is still needed to
    // switch the sector back.
    void TearDown() override
    {
        setze_drop_importe({});
        setze_einstellung_wert("/Orvesta/KonfigStromimport", falte_beschreibung);
        setze_arbeitsverzeichnis(CQString(falter_arbeitsordner));
        setze_kundenversion(falte_version);
        // Without a sector at the start there is none to return to.
        if (falter_sektor != KEIN_SEKTOR) fenster->setze_modus(falter_sektor);
        HauptfensterTest::TearDown();
    }
    // Truncates an existing file, so loops can reuse one name with new content. The file is closed
    // on return and complete before the window reads it.
    QString datei(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = fordner.path() + QLatin1Char('/') + name;
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        return pfad;
    }
    // Must build the same text as the recorder in SetUp(), as the two are compared as strings.
    QString aufruf(const char* art, int sektor, const QString& pfad, bool flag)
    {
        return QStringLiteral("%1:%2:%3:%4").arg(QLatin1String(art)).arg(sektor).arg(pfad).arg(flag);
    }
    // Keeps the lines that begin like an error. The info line for each file begins with two dashes
    // and so drops out, although it also contains Drag-Import.
    QStringList fehler(const CLogFang& log) const
    {
        QStringList f;
        for (const QString& z : log.zeilen)
            if (z.startsWith(QStringLiteral("Drag-Import")) || z.startsWith(QStringLiteral("Fehler")) ||
                z.startsWith(QStringLiteral("Lesefehler")))
                f << z;
        return f;
    }
    QStringList arbeitsordner() const
    {
        return QDir(fordner.path() + QStringLiteral("/arbeit")).entryList(QDir::Files);
    }

    QTemporaryDir fordner;
    unsigned falter_sektor = KEIN_SEKTOR;
    unsigned falte_version = 0;
    CQString falte_beschreibung;
    QString falter_arbeitsordner;
    QStringList faufrufe;
    // Runs parallel to faufrufe: the same index belongs to the same call.
    QList<QByteArray> finhalte;
};

// Each case needs a root tag accepted in its sector and then a part tag that picks the import.
// Case does not matter. The second case has both Netzdaten and Stoerungsdaten, yet one call for
// netz is expected, so a file is imported once at most.
TEST_F(DropImportTest, EinzelimportNachWurzelUndTeilen)
{
    const struct {
        unsigned sektor;
        const char* inhalt;
        const char* art;  // "" no import
        const char* meldung;  // "" no error
    } faelle[] = {
        {0, "<?xml version=\"1.0\"?>\n<VDN-Daten>\n<Netzdaten></Netzdaten>\n</VDN-Daten>", "netz", ""},
        {0, "<FNN-Daten><Netzdaten></Netzdaten><Stoerungsdaten></Stoerungsdaten></FNN-Daten>", "netz", ""},
        {0, "<xuev-daten><stoerungsdaten></stoerungsdaten>", "stoerung", ""},
        {0, "<vdn_daten><strukturdaten></strukturdaten>", "erkennung", ""},
        // A root with attributes is no root tag.
        {0, "<VDN-Daten version=\"2\"><Netzdaten></Netzdaten>", "", "Kein Haupt-Tag"},
        // A part tag at the very first byte does not count.
        {0, "<netzdaten><vdn-daten>", "", "Kein Erkennungs-Tag"},
        {1, "<gas-daten><odorierungsdaten></odorierungsdaten>", "erkennung", ""},
        {1, "<vdn-daten><netzdaten></netzdaten>", "", "Kein Haupt-Tag"},
        {1, "<gas-daten></gas-daten>", "", "Kein Erkennungs-Tag"},
        // No recognition tag: no import and no message.
        {2, "<wasser_daten></wasser_daten>", "", ""},
        {3, "<fernwaerme-daten><stoerungsdaten></stoerungsdaten>", "stoerung", ""},
        {4, "<abwasser-daten><netzdaten></netzdaten>", "netz", ""},
    };
    for (const auto& f : faelle) {
        fenster->setze_modus(f.sektor);
        const QString pfad = datei(QStringLiteral("d.xml"), f.inhalt);
        faufrufe.clear();
        CLogFang log;
        fenster->slotDropXMLEinzelimport({pfad}, false);
        // An empty art stands for no call at all.
        const QStringList erwartet =
            *f.art ? QStringList{aufruf(f.art, int(f.sektor), pfad, false)} : QStringList();
        EXPECT_EQ(faufrufe, erwartet) << f.inhalt;
        const QStringList fe = fehler(log);
        if (*f.meldung) {
            ASSERT_EQ(fe.size(), 1) << f.inhalt;
            // Only the start is compared; the message goes on with the list of tags for the
            // sector.
            EXPECT_TRUE(fe[0].startsWith(QStringLiteral("Drag-Import '%1': %2").arg(pfad, f.meldung))) << f.inhalt;
            // A rejected file gets the error in place of the info line. The sector 2 case gets the
            // info line although nothing is imported.
            EXPECT_FALSE(log.enthaelt(QStringLiteral("-- Drag-Import Datei '%1' --").arg(pfad)));
        } else {
            EXPECT_TRUE(fe.isEmpty()) << fe.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(log.enthaelt(QStringLiteral("-- Drag-Import Datei '%1' --").arg(pfad))) << f.inhalt;
        }
    }
}

TEST_F(DropImportTest, EinzelimportMeldungenUndTemporaereDateien)
{
    fenster->setze_modus(0);
    CLogFang log;
    const QString ohne_wurzel = datei(QStringLiteral("a.xml"), "<daten/>");
    const QString ohne_teil = datei(QStringLiteral("b.xml"), "<vdn-daten></vdn-daten>");
    const QString gut = datei(QStringLiteral("c.xml"), "<vdn-daten><netzdaten></netzdaten>");
    const QString fehlt = fordner.path() + QStringLiteral("/fehlt.xml");
    // The flag marks the files as temporary. Two bad files come before the good one, so this also
    // shows that an error does not end the loop.
    fenster->slotDropXMLEinzelimport({ohne_wurzel, fehlt, gut, ohne_teil}, true);
    // The temporary flag is passed on to the import as 1.
    EXPECT_EQ(faufrufe, QStringList{aufruf("netz", 0, gut, true)});
    EXPECT_EQ(fehler(log), (QStringList{
                               QStringLiteral("Drag-Import '%1': Kein Haupt-Tag '%2' gefunden!").arg(ohne_wurzel, WURZELN_STROM),
                               QStringLiteral("Drag-Import '%1': Kein Erkennungs-Tag '%2' gefunden!").arg(ohne_teil, TEILE_STROM)}));
    // An unreadable file gets only the info line.
    EXPECT_TRUE(log.enthaelt(QStringLiteral("-- Drag-Import Datei '%1' --").arg(fehlt)));
    // Rejected temporary copies go; the accepted one is the import's.
    EXPECT_FALSE(QFile::exists(ohne_wurzel));
    EXPECT_FALSE(QFile::exists(ohne_teil));
    EXPECT_TRUE(QFile::exists(gut));

    // Not temporary: nothing is deleted.
    const QString bleibt = datei(QStringLiteral("d.xml"), "<daten/>");
    // The same kind of rejected file as a.xml, now without the flag.
    fenster->slotDropXMLEinzelimport({bleibt}, false);
    EXPECT_TRUE(QFile::exists(bleibt));

    // Asset simulation: no file is touched.
    fenster->setze_modus(5);
    faufrufe.clear();
    CLogFang log5;
    fenster->slotDropXMLEinzelimport({bleibt, gut}, true);
    EXPECT_TRUE(faufrufe.isEmpty());
    // One message stands for the whole drop, with no path in it, although two files were given.
    EXPECT_EQ(fehler(log5), QStringList{QStringLiteral("Drag-Import: Kein aktiver Modus!")});
    EXPECT_TRUE(QFile::exists(bleibt));
}

TEST_F(DropImportTest, EinzelimportErreichtDasSektormodul)
{
    // Records the calls that arrive at the module itself, past the replaceable import functions.
    class CDropGasModul : public orvesta::test::CTestModul {
    public:
        void importiere_netzdaten_datei(const QString& d, bool l) override { rufe << "netz:" + d + ":" + QString::number(l); }
        void importiere_odorierungsdaten_datei(const QString& d, bool l) override
        {
            rufe << "odor:" + d + ":" + QString::number(l);
        }
        void importiere_stoerungen_excel(const QString& d) override { rufe << "excel:" + d; }
        QStringList rufe;
    } modul;
    // An empty set removes the recorders from SetUp(), so the window calls the sector's module.
    setze_drop_importe({});
    fenster->fgas = &modul;
    fenster->setze_modus(1);
    const QString netz = datei(QStringLiteral("n.xml"), "<gas-daten><netzdaten></netzdaten>");
    const QString odor = datei(QStringLiteral("o.xml"), "<gas-daten><odorierungsdaten></odorierungsdaten>");
    // The upper-case suffix must be recognised as well.
    const QString csv = datei(QStringLiteral("s.CSV"), "a;b\n");
    fenster->slotDropXMLEinzelimport({netz, odor}, true);
    fenster->slotWSDropFile({csv}, true);
    // The XML imports receive the temporary flag as 1; the module's Excel import takes nothing but
    // the path.
    EXPECT_EQ(modul.rufe, (QStringList{"netz:" + netz + ":1", "odor:" + odor + ":1", "excel:" + csv}));
}

TEST_F(DropImportTest, XmlDropNachKundenversionUndSektor)
{
    const struct {
        unsigned kundenversion;
        unsigned sektor;
        // True where the drop is expected to merge the files: only version 42 together with sector
        // 0.
        bool zusammen;
    } faelle[] = {{42, 0, true}, {42, 1, false}, {0, 0, false}};
    for (const auto& f : faelle) {
        setze_kundenversion(f.kundenversion);
        fenster->setze_modus(f.sektor);
        const QString pfad = datei(QStringLiteral("z.xml"), "<VDN-Daten><Netzdaten></Netzdaten></VDN-Daten>");
        faufrufe.clear();
        fenster->slotDropXML({pfad}, false);
        // Sector 1 does not accept this root tag, so its single import makes no call.
        ASSERT_EQ(faufrufe.size(), f.sektor == 0 ? 1 : 0) << f.kundenversion << " " << f.sektor;
        if (faufrufe.isEmpty()) continue;
        // A single import passes the dropped path itself, a merged one the path of a new file.
        // Equal entries therefore mean that nothing was merged.
        EXPECT_EQ(faufrufe[0] == aufruf("netz", 0, pfad, false), !f.zusammen) << faufrufe[0].toStdString();
    }
}

TEST_F(DropImportTest, ZusammenimportFuegtDieDateienUnterDerErstenWurzelZusammen)
{
    const QString a = datei(QStringLiteral("a.xml"),
                            "<?xml version=\"1.0\"?>\n<VDN-Daten>\n<Netzdaten>a</Netzdaten>\n</VDN-Daten>\n");
    const QString b = datei(QStringLiteral("b.xml"), "<x/>");
    const QString c = datei(QStringLiteral("c.xml"),
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FNN-Daten>\n<Stoerungsdaten>c</Stoerungsdaten>\n"
                            "</FNN-Daten>\n");
    CLogFang log;
    fenster->slotDropXMLZusammenimport({a, b, c}, false);
    ASSERT_EQ(faufrufe.size(), 2);
    // Takes the fields from the third to the last but one, which leaves out kind, sector and flag.
    // A path that contains colons itself stays whole.
    const QString pfad = faufrufe[0].section(QLatin1Char(':'), 2, -2);
    EXPECT_EQ(QFileInfo(pfad).absolutePath(), fordner.path() + QStringLiteral("/arbeit"));
    EXPECT_TRUE(QFileInfo(pfad).fileName().startsWith(QStringLiteral("import_"))) << pfad.toStdString();
    EXPECT_TRUE(pfad.endsWith(QStringLiteral(".xml")));
    // The parts of the second recognised file are imported too.
    EXPECT_EQ(faufrufe, (QStringList{aufruf("netz", 0, pfad, false), aufruf("stoerung", 0, pfad, false)}));
    // The first file gives the header and the root, and its closing tag moves to the end. From the
    // later file the header and both root tags are cut, while their line breaks stay: two before
    // Stoerungsdaten, and one more after it besides the line's own.
    const QByteArray zusammen = "<?xml version=\"1.0\"?>\n<VDN-Daten>\n<Netzdaten>a</Netzdaten>\n\n"
                                "\n\n<Stoerungsdaten>c</Stoerungsdaten>\n\n"
                                "</VDN-Daten>";
    // Both imports read the same file, each taking its own part from it.
    EXPECT_EQ(finhalte[0], zusammen);
    EXPECT_EQ(finhalte[1], zusammen);
    EXPECT_TRUE(log.enthaelt(QStringLiteral("-- Drag-Import Datei '%1' --").arg(pfad)));
    // The file without a root is reported and left out, and the others are still merged. The
    // merged import names two roots here, fewer than the single one.
    EXPECT_EQ(fehler(log),
              QStringList{QStringLiteral("Drag-Import '%1': Kein Haupt-Tag '<VDN-Daten>, <FNN-Daten>' gefunden!").arg(b)});
    // The merged file does not outlive the drop; the sources stay.
    EXPECT_TRUE(arbeitsordner().isEmpty()) << arbeitsordner().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(QFile::exists(a) && QFile::exists(b) && QFile::exists(c));

    // A second drop never sees the first one's content.
    fenster->slotDropXMLZusammenimport({c}, false);
    ASSERT_EQ(finhalte.size(), 3);
    EXPECT_EQ(finhalte[2], QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FNN-Daten>\n"
                                      "<Stoerungsdaten>c</Stoerungsdaten>\n\n</FNN-Daten>"));
}

TEST_F(DropImportTest, ZusammenimportOhneWurzelStartetNichts)
{
    // The single import accepts this lower-case root; the merged one does not, so both files are
    // rejected.
    const QString a = datei(QStringLiteral("a.xml"), "<vdn-daten><Netzdaten></Netzdaten>");
    const QString b = datei(QStringLiteral("b.xml"), "<daten/>");
    CLogFang log;
    fenster->slotDropXMLZusammenimport({a, b}, true);
    EXPECT_TRUE(faufrufe.isEmpty());
    EXPECT_EQ(fehler(log).size(), 2);
    // The drop was flagged as temporary, so the rejected sources are deleted.
    EXPECT_FALSE(QFile::exists(a) || QFile::exists(b));
    EXPECT_TRUE(arbeitsordner().isEmpty());
}

// The description file names the heading row and links headings to fields. A file with the heading
// for edbs_nummer in that row counts as faults, otherwise as networks.
TEST_F(DropImportTest, ArbeitsbereichCsvNachKopfzeile)
{
    const QString beschreibung =
        datei(QStringLiteral("beschreibung.txt"), "Spaltenbeschreibung in Zeile;1\nStoerungsnummer;edbs_nummer\nJahr;edbs_jahr\n");
    ASSERT_TRUE(setze_einstellung_wert("/Orvesta/KonfigStromimport", CQString(beschreibung)));
    fenster->setze_modus(0);
    const QString stoer = datei(QStringLiteral("s.csv"), "Jahr;Stoerungsnummer\n2020;1\n");
    // The heading stands in row 2 while the description points to row 1, so the file counts as
    // networks.
    const QString netz = datei(QStringLiteral("n.csv"), "Jahr;Netz\nStoerungsnummer\n");
    const QString txt = datei(QStringLiteral("t.txt"), "Stoerungsnummer\n");
    // A folder with a matching suffix must be skipped, just like the .txt file.
    QDir(fordner.path()).mkpath(QStringLiteral("ordner.csv"));
    fenster->slotWSDropFile({txt, fordner.path() + QStringLiteral("/ordner.csv"), stoer}, false);
    // For CSV and Excel files the recorded flag tells the kind: 1 for faults, 0 for networks. It
    // is not the temporary flag, which is false in this call.
    EXPECT_EQ(faufrufe, QStringList{aufruf("excel", 0, stoer, true)});
    EXPECT_EQ(fenster->statusBar()->currentMessage(), QStringLiteral("Importiere Störungen aus %1").arg(stoer));
    faufrufe.clear();
    fenster->slotWSDropFile({netz}, false);
    EXPECT_EQ(faufrufe, QStringList{aufruf("excel", 0, netz, false)});
    EXPECT_EQ(fenster->statusBar()->currentMessage(), QStringLiteral("Importiere Netze aus %1").arg(netz));

    // Without a heading for the fault number, and in district heating,
    // nothing is imported.
    const struct {
        unsigned sektor;
        const char* beschreibung;
        // Sector 0 needs a description with the number heading. Sectors 2 and 4 import without
        // one, and sector 3 does not import at all.
        bool import;
    } faelle[] = {{0, "Jahr;edbs_jahr\n", false}, {0, "", false}, {3, "", false}, {2, "", true}, {4, "", true}};
    for (const auto& f : faelle) {
        faufrufe.clear();
        // An empty text stores an empty path, that is, no description file.
        setze_einstellung_wert("/Orvesta/KonfigStromimport",
                               CQString(*f.beschreibung ? datei(QStringLiteral("b2.txt"), f.beschreibung) : QString()));
        fenster->setze_modus(f.sektor);
        fenster->slotWSDropFile({netz}, false);
        // Without a description the file counts as faults, even the one that was taken for
        // networks above.
        EXPECT_EQ(faufrufe, f.import ? QStringList{aufruf("excel", int(f.sektor), netz, true)} : QStringList())
            << f.sektor << f.beschreibung;
    }
}

// A workbook whose cell (3, 2) cannot be read.
class CDropKopfFehler : public CQExcelDatei {
public:
    CDropKopfFehler() : CQExcelDatei(true) {}
    CQString lese_zelle(int zeile, int spalte) override
    {
        // Set anew on each read, so the error belongs to the last cell only and vanishes with the
        // next one.
        ffehler = zeile == 3 && spalte == 2;
        return CQExcelDatei::lese_zelle(zeile, spalte);
    }
    bool hat_fehler() override { return ffehler || CQExcelDatei::hat_fehler(); }

private:
    bool ffehler = false;
};

TEST_F(DropImportTest, ArbeitsbereichExcelNachKopfzeile)
{
    const QString beschreibung =
        datei(QStringLiteral("beschreibung.txt"), "Spaltenbeschreibung in Zeile;3\nNummer;edbs_nummer\n");
    ASSERT_TRUE(setze_einstellung_wert("/Orvesta/KonfigStromimport", CQString(beschreibung)));
    fenster->setze_modus(0);
    // The interface that reports the used columns of a row.
    struct SSchnittstelle {
        // Initialised before the constructor body switches the interface. The destructor restores
        // the value even when an ASSERT leaves the test early.
        int alt = CQExcel::gib_schnittstelle();
        SSchnittstelle() { CQExcel::setze_schnittstelle(1); }
        ~SSchnittstelle() { CQExcel::setze_schnittstelle(alt); }
    } schnittstelle;
    // Row 1 carries the number heading as a decoy, since the description points to row 3. There
    // the heading stands in column 3, behind the cell that the caller fills.
    const auto mappe = [this](const char* name, const QString& zeile3_spalte2) {
        CQExcelDatei::CBlatt blatt;
        blatt.name = QStringLiteral("Tabelle1");
        blatt.zellen[{1, 2}].wert = QStringLiteral("Nummer");
        blatt.zellen[{3, 1}].wert = QStringLiteral("Jahr");
        blatt.zellen[{3, 2}].wert = zeile3_spalte2;
        blatt.zellen[{3, 3}].wert = QStringLiteral("Nummer");
        const QString pfad = fordner.path() + QLatin1Char('/') + QLatin1String(name);
        QString fehler;
        EXPECT_TRUE(CQExcelDatei::schreibe_mappe(pfad, {blatt}, fehler)) << fehler.toStdString();
        return pfad;
    };
    const QString stoer = mappe("s.xlsx", QStringLiteral("Netz"));
    // Has the number heading in row 1 only, so it must count as networks.
    const QString netz = fordner.path() + QStringLiteral("/n.XLSX");
    {
        CQExcelDatei::CBlatt blatt;
        blatt.name = QStringLiteral("Tabelle1");
        blatt.zellen[{1, 1}].wert = QStringLiteral("Nummer");
        blatt.zellen[{3, 1}].wert = QStringLiteral("Jahr");
        QString fehler;
        ASSERT_TRUE(CQExcelDatei::schreibe_mappe(netz, {blatt}, fehler));
    }
    CLogFang log;
    fenster->slotWSDropFile({stoer, netz}, false);
    // The scan has to pass Jahr and Netz in row 3 before it finds Nummer in column 3.
    EXPECT_EQ(faufrufe, (QStringList{aufruf("excel", 0, stoer, true), aufruf("excel", 0, netz, false)}))
        << faufrufe.join(QLatin1Char(' ')).toStdString() << " " << log.zeilen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(fehler(log).isEmpty()) << fehler(log).join(QLatin1Char('\n')).toStdString();

    // A read error in row 3 ends the scan: a network file.
    setze_excel_backend_fabrik([](int, bool, bool, bool) -> CQExcelBackend* { return new CDropKopfFehler; });
    faufrufe.clear();
    CLogFang log2;
    fenster->slotWSDropFile({stoer}, false);
    // Reset right after the drop, so that the later drop uses the normal reader again.
    setze_excel_backend_fabrik(ExcelBackendFabrik());
    EXPECT_EQ(faufrufe, QStringList{aufruf("excel", 0, stoer, false)});
    EXPECT_EQ(fehler(log2), QStringList{QStringLiteral("Lesefehler in Zeile 3 Spalte 2")});

    // A workbook that cannot be opened is skipped.
    const QString kaputt = datei(QStringLiteral("k.xls"), "kein Excel");
    faufrufe.clear();
    CLogFang log3;
    fenster->slotWSDropFile({kaputt}, false);
    EXPECT_TRUE(faufrufe.isEmpty());
    // Guards the access to the first entry below; an empty list would end the test here.
    ASSERT_FALSE(fehler(log3).isEmpty());
    EXPECT_EQ(fehler(log3)[0], QStringLiteral("Fehler beim Öffnen der Datei %1").arg(kaputt));
}

}  // namespace
