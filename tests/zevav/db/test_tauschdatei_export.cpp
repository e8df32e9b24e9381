// The exchange-file export jobs: the files each writes and their names, the
// lines and progress it gives its log, and that a failed or cancelled export
// leaves no file behind and never ends as a success.
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/db/vorgang_testlog.h"
#include "tests/zevav/model/netz_testhilfe.h"
#include "zevav/db/importthread.h"
#include "zevav/db/tauschdatei_export.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <memory>
#include <vector>

namespace {

using orvesta::test::CBVTestDatenbank;

using TestLog = orvesta::test::CVorgangsTestLog;

// The exports read global lists of networks and faults, the session mode and the damage services,
// so SetUp puts all of them into a known state and TearDown restores or empties them. The faults
// belong to fstoerungen; the global list holds bare pointers into it.
class TauschdateiExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        // Leftover networks would change the counts that the tests compare, so the list is emptied
        // before the one test network is added.
        leere_netze();
        // One FNN schema-A network of operator 10042 in 2021 with one fault.
        fnetz = CGGDatensaetze::neuesNetz(netz_test::schluessel(2, "10042", "N1", 2021));
        // The schema decides which files the network goes to: it is counted in the schema-A files,
        // and the schema-B files stay at 0.
        fnetz->fschema = E_SCHEMA_FNN_A;
        stoerung(fnetz);
        setze_schaden_export_dienste({});
    }
    void TearDown() override
    {
        setze_schaden_export_dienste({});
        // The global list must be emptied here, while the faults still exist. The fixture's
        // members, and the faults with them, are destroyed only after TearDown.
        gib_alle_stoerungen().clear();
        leere_netze();
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    // Adds a fault that takes over the network's key and voltage group. The returned pointer stays
    // valid when more faults follow, because a growing vector moves the owning pointers and not
    // the faults.
    CStoerung* stoerung(const std::shared_ptr<CGGDatensatz>& netz)
    {
        auto st = std::make_unique<CStoerung>(0, static_cast<int>(netz->schluessel.spgruppe));
        st->setze_schluessel(netz->schluessel);
        // The size is read before the new fault is added, so the first one is named "S0" and the
        // next "S1".
        st->setze_o(CQString(QStringLiteral("S%1").arg(fstoerungen.size())));
        st->setze_ta(CZeitVDN(3, 4, 2021, 5, 6, 7, 0));
        st->setze_vdnrelevant(true);
        st->setze_gg(netz);
        // The bare pointer has to be taken before the move, since st is empty afterwards.
        gib_alle_stoerungen().push_back(st.get());
        fstoerungen.push_back(std::move(st));
        return fstoerungen.back().get();
    }

    QString pfad(const QString& name) const { return fverz.qpfad(name); }
    // Every entry of the folder, hidden ones and folders too.
    QStringList eintraege() const
    {
        QStringList namen = QDir(fverz.qpfad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // fehler.txt is no export result. As it is dropped here, it neither upsets a comparison
        // nor gets deleted by leere_ordner().
        namen.removeAll(QStringLiteral("fehler.txt"));
        // Sorted, so that lists can be compared without regard to the order in which the file
        // system returns them.
        namen.sort();
        return namen;
    }
    void leere_ordner() const
    {
        for (const QString& n : eintraege()) {
            // An entry may be a folder, which QFile::remove does not delete, so folders are
            // removed with their contents.
            QDir d(pfad(n));
            if (d.exists()) d.removeRecursively();
            else QFile::remove(pfad(n));
        }
    }
    std::string inhalt(const QString& name) const { return orvesta::test::lese_datei(pfad(name).toStdString()); }

    orvesta::test::TempArbeitsverzeichnis fverz;
    std::shared_ptr<CGGDatensatz> fnetz;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    int fmodus = 0;
};

// ---- ExportBNA ----

TEST_F(TauschdateiExport, ExportBNANamenZeilenUndFortschritt)
{
    // One selection with the expected start of the file names, the year as the announcements print
    // it and the number of schema-A networks.
    struct Fall {
        unsigned jahr;
        const char* evu;
        QString praefix;
        QString jahrtext;  // of the announcement lines
        int netze_a;
    };
    // Only the first row matches the test network. The year 99999999 becomes "-" in the file name
    // but is printed as a number in the log, an empty operator leaves the name starting with "_",
    // and the last row shows that hyphen, dot and underscore are allowed in a name.
    const Fall faelle[] = {
        {2021, "10042", "10042_2021_", "2021", 1},
        {99999999, "10042", "10042_-_", "99999999", 0},
        {2021, "", "_2021_", "2021", 0},
        {2021, "EVU-1.x_2", "EVU-1.x_2_2021_", "2021", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.praefix.toStdString());
        // The rows share one folder, so the files of the previous row have to go first.
        leere_ordner();
        TestLog log;
        CImport::ExportBNA(&log, CQString(fverz.qpfad()), f.jahr, CQString(f.evu));
        const QString p = f.praefix;
        EXPECT_EQ(eintraege(), (QStringList{p + "A_netze.xml", p + "A_stoerungen.xml", p + "B_netze.xml",
                                            p + "B_stoerungen.xml"}));
        const auto datei = [&](const char* rest) { return pfad(p + QLatin1String(rest)); };
        // the fault writer's own announcement is its business
        log.zeilen = log.zeilen.filter(QRegularExpression(QStringLiteral("^(?!Exportieren in Datei )")));
        // Four files with an announcement and a result each give 8 lines, in the order networks A,
        // networks B, faults A, faults B.
        ASSERT_EQ(log.zeilen.size(), 8) << log.zeilen.join('\n').toStdString();
        EXPECT_EQ(log.zeilen[0],
                  QStringLiteral("Exportiere Netz %1 Schema A in %2").arg(f.jahrtext, datei("A_netze.xml")));
        EXPECT_EQ(log.zeilen[1], QStringLiteral("Export in %1: %2 Netz(e)").arg(datei("A_netze.xml")).arg(f.netze_a));
        EXPECT_EQ(log.zeilen[2],
                  QStringLiteral("Exportiere Netz %1 Schema B in %2").arg(f.jahrtext, datei("B_netze.xml")));
        EXPECT_EQ(log.zeilen[3], QStringLiteral("Export in %1: 0 Netz(e)").arg(datei("B_netze.xml")));
        EXPECT_EQ(log.zeilen[4],
                  QStringLiteral("Exportiere Störungen %1 Schema A in %2").arg(f.jahrtext, datei("A_stoerungen.xml")));
        // Only the start is compared, because the number of faults depends on the row.
        EXPECT_TRUE(log.zeilen[5].startsWith(QStringLiteral("Export in %1: ").arg(datei("A_stoerungen.xml"))));
        EXPECT_EQ(log.zeilen[7], QStringLiteral("Export in %1: 0 Störung(en)").arg(datei("B_stoerungen.xml")));
        EXPECT_TRUE(log.ist_fehlerfrei());
        EXPECT_TRUE(log.ist_offen_halten());
        EXPECT_EQ(log.gesamt, std::vector<unsigned>{100});
        // Each of the four files accounts for a quarter of the bar.
        EXPECT_EQ(log.fortschritte, (std::vector<unsigned>{25, 50, 75, 100}));
    }
    // The selected network and its fault are in the schema-A files.
    EXPECT_NE(inhalt("EVU-1.x_2_2021_A_netze.xml").find("<?xml"), std::string::npos);
    // The folder still holds the files of the loop's last row, which selects nothing. The first
    // selection is exported again to check a file that has contents.
    leere_ordner();
    TestLog log;
    CImport::ExportBNA(&log, CQString(fverz.qpfad()), 2021, CQString("10042"));
    EXPECT_TRUE(log.hat(QStringLiteral("Export in %1: 1 Störung(en)").arg(pfad("10042_2021_A_stoerungen.xml"))))
        << log.zeilen.join('\n').toStdString();
    // "S0" is the text that stoerung() gave to the fixture's fault.
    EXPECT_NE(inhalt("10042_2021_A_stoerungen.xml").find("S0"), std::string::npos);
}

// A key that is no plain file name part writes nothing, not even outside
// the folder, and fails the job.
TEST_F(TauschdateiExport, ExportBNAUnsichererSchluesselSchreibtNichts)
{
    // The target is a subfolder, so that a key such as "../x" would leave its file in the parent
    // folder, where eintraege() sees it.
    QDir(fverz.qpfad()).mkdir(QStringLiteral("ziel"));
    const QString ziel = pfad("ziel");
    // The keys cover path separators of both kinds, the parent folder, a leading dot, a space, a
    // colon and a wildcard.
    for (const char* evu : {"../x", "a/b", "..", ".versteckt", "a b", "x\\y", "a:b", "1*2"}) {
        SCOPED_TRACE(evu);
        TestLog log;
        CImport::ExportBNA(&log, CQString(ziel), 2021, CQString(evu));
        EXPECT_EQ(eintraege(), QStringList{"ziel"});
        EXPECT_TRUE(QDir(ziel).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        EXPECT_FALSE(log.ist_fehlerfrei());
        EXPECT_TRUE(log.enthaelt(QStringLiteral("Unzulässiger Dateiname"))) << log.zeilen.join('\n').toStdString();
        EXPECT_FALSE(log.enthaelt(QStringLiteral("Export in")));
        // A refused job must fill its bar too, otherwise it would look as if it were still
        // running.
        EXPECT_EQ(log.fortschritte.back(), 100u);
    }
}

// The second network file cannot be written: the first stays, the error
// names the second, no fault file is written and no temporary file is left.
TEST_F(TauschdateiExport, ExportBNAFehlerBeimZweitenNetz)
{
    // A folder that already bears the name of the second target makes writing that file fail,
    // while the first file is not affected.
    ASSERT_TRUE(QDir(fverz.qpfad()).mkdir(QStringLiteral("10042_2021_B_netze.xml")));
    orvesta::test::CBVLogSammler kategorie;
    TestLog log;
    CImport::ExportBNA(&log, CQString(fverz.qpfad()), 2021, CQString("10042"));
    // The second entry is the folder made above, not an exported file. An extra entry would be a
    // temporary file left behind.
    EXPECT_EQ(eintraege(), (QStringList{"10042_2021_A_netze.xml", "10042_2021_B_netze.xml"}));
    EXPECT_TRUE(log.hat(QStringLiteral("Export in %1: 1 Netz(e)").arg(pfad("10042_2021_A_netze.xml"))));
    EXPECT_TRUE(log.hat(QStringLiteral("Fehler beim Export in %1").arg(pfad("10042_2021_B_netze.xml"))))
        << log.zeilen.join('\n').toStdString();
    EXPECT_FALSE(log.enthaelt(QStringLiteral("Störungen 2021")));
    EXPECT_FALSE(log.ist_fehlerfrei());
    // After the first file the bar stands at 25. The failure skips the steps 50 and 75 and goes
    // straight to 100.
    EXPECT_EQ(log.fortschritte, (std::vector<unsigned>{25, 100}));
    // The error must reach the general log as well as the job's own log, and the two are collected
    // separately.
    EXPECT_TRUE(kategorie.enthaelt(QStringLiteral("Fehler beim Export in"), 300));
}

// ---- single-file exports ----

TEST_F(TauschdateiExport, ExpNetzLabelNachFormat)
{
    // Formats 0 and 1 each have a label of their own, while 10, 11 and 19 share one.
    struct Fall {
        unsigned format;
        const char* label;
    };
    const Fall faelle[] = {{0, "FNN-Netzdatei"},      {1, "OE-Netzdatei"},      {10, "Zel XML-Netzdatei"},
                           {11, "Zel XML-Netzdatei"}, {19, "Zel XML-Netzdatei"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.format);
        leere_ordner();
        TestLog log;
        CImport::ExpNetz(&log, CQString(pfad("n.xml")), 2021, CQString("10042"), f.format);
        // With format 1 the count is 0, but the file is still written and the job counts as a
        // success.
        const int anzahl = f.format == 1 ? 0 : 1;  // the network is no OE network
        EXPECT_EQ(log.zeilen, QStringList{QStringLiteral("Export in %1: %2 Netz(e)").arg(f.label).arg(anzahl)});
        EXPECT_EQ(eintraege(), QStringList{"n.xml"});
        EXPECT_TRUE(log.ist_fehlerfrei());
        EXPECT_TRUE(log.ist_offen_halten());
        // the writer steps per network; the job's own bar ends full
        ASSERT_GE(log.gesamt.size(), 2u);
        EXPECT_EQ(log.gesamt.front(), 100u);
        EXPECT_EQ(log.gesamt.back(), 100u);
        EXPECT_EQ(log.fortschritte.back(), 100u);
    }
}

// A writer that fails: an error line in the job's log, the job failed, no
// count line, no file, the bar ends full.
TEST_F(TauschdateiExport, EinzelexportFehlerIstFehler)
{
    // The call is wrapped in a function object, so that three jobs with different parameters can
    // run through the same checks.
    struct Fall {
        const char* name;
        std::function<void(CCBaseLog*, const CQString&)> aufruf;
        QString fehlerzeile;
    };
    const Fall faelle[] = {
        {"Netz", [](CCBaseLog* l, const CQString& d) { CImport::ExpNetz(l, d, 2021, CQString("10042"), 0); },
         QStringLiteral("Fehler beim Export in FNN-Netzdatei")},
        {"Struktur", [](CCBaseLog* l, const CQString& d) { CImport::ExpStruktur(l, d, 2021, CQString(), 19); },
         QStringLiteral("Fehler beim Export in Zel XML-Strukturdaten")},
        {"Stoerung", [](CCBaseLog* l, const CQString& d) { CImport::ExpStoerung(l, d, 2021, CQString("10042"), 11); },
         QStringLiteral("Fehler beim Export in Zel XML-Störungsdatei")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        orvesta::test::CBVLogSammler kategorie;
        TestLog log;
        // The folder "fehlt" does not exist, so the file cannot be opened. The empty listing
        // further down also shows that the export did not create the folder.
        f.aufruf(&log, CQString(pfad("fehlt/x.xml")));
        EXPECT_TRUE(log.hat(f.fehlerzeile)) << log.zeilen.join('\n').toStdString();
        EXPECT_TRUE(log.enthaelt(QStringLiteral("Kann Datei")));
        // The start of the line is tested, because the error line itself contains the words
        // "Export in".
        EXPECT_FALSE(log.beginnt_mit(QStringLiteral("Export in ")));
        EXPECT_FALSE(log.ist_fehlerfrei());
        EXPECT_TRUE(eintraege().isEmpty());
        EXPECT_EQ(log.fortschritte.back(), 100u);
        EXPECT_TRUE(kategorie.enthaelt(f.fehlerzeile, 300));
    }
}

// The fixture creates no structure records, so the count is 0. The file must be written all the
// same and carry the mark of its layout, "FNN" or "ZEL".
TEST_F(TauschdateiExport, ExpStrukturLabelUndFormat)
{
    struct Fall {
        unsigned format;
        const char* label;
        const char* kennung;  // of the written layout
    };
    for (const Fall& f : {Fall{0, "FNN-Strukturdaten", "FNN"}, Fall{19, "Zel XML-Strukturdaten", "ZEL"}}) {
        SCOPED_TRACE(f.format);
        leere_ordner();
        TestLog log;
        CImport::ExpStruktur(&log, CQString(pfad("s.xml")), 2021, CQString("10042"), f.format);
        EXPECT_EQ(log.zeilen, QStringList{QStringLiteral("Export in %1: 0 Strukturdatensätze").arg(f.label)});
        EXPECT_EQ(eintraege(), QStringList{"s.xml"});
        EXPECT_NE(inhalt("s.xml").find(f.kennung), std::string::npos) << inhalt("s.xml");
        EXPECT_EQ(log.gesamt, std::vector<unsigned>{100});
        // This job writes one file and reports one step, straight to 100.
        EXPECT_EQ(log.fortschritte, std::vector<unsigned>{100});
    }
}

// Only format 19 checks the selection; the export goes on either way.
TEST_F(TauschdateiExport, ExpStoerungWarntNurBeiFormat19)
{
    // Gives the fixture's only fault the check status that the selection check treats as faulty.
    fstoerungen.front()->setze_pruefstatus_vdn(2);
    const QString warnung = QStringLiteral("XML-Export: Mindestens eine zu exportierende Störung ist fehlerhaft!");
    for (unsigned format : {0u, 1u, 10u, 11u, 19u}) {
        SCOPED_TRACE(format);
        leere_ordner();
        TestLog log;
        CImport::ExpStoerung(&log, CQString(pfad("s.xml")), 2021, CQString("10042"), format);
        EXPECT_EQ(log.hat(warnung), format == 19);
        EXPECT_EQ(eintraege(), QStringList{"s.xml"});
        const QString label = CImport::gib_stoerungsdatei_label(format);
        // The label is taken from the exporter's own function and the count is left open, since
        // the fault is not part of every format's selection.
        EXPECT_TRUE(log.zeilen.last().startsWith(QStringLiteral("Export in %1: ").arg(label)));
        EXPECT_TRUE(log.ist_fehlerfrei());
        // Level 1 must occur exactly once with format 19 and not at all otherwise. The warning
        // does not turn the job into a failure.
        EXPECT_EQ(std::count(log.stufen.begin(), log.stufen.end(), 1), format == 19 ? 1 : 0);
    }
}

// A cancelled export keeps no part of a file and leaves an existing target
// as it was; the fault export leaves the bar where it stopped, the network
// export fills it.
TEST_F(TauschdateiExport, AbbruchBehaeltKeineTeildatei)
{
    // The flag voll tells whether the bar is expected to reach 100 after the cancel, which differs
    // between the two jobs.
    struct Fall {
        const char* name;
        std::function<void(CCBaseLog*, const CQString&)> aufruf;
        QString zeile;
        bool voll;
    };
    const Fall faelle[] = {
        {"Netz", [](CCBaseLog* l, const CQString& d) { CImport::ExpNetz(l, d, 0, CQString(), 10); },
         QStringLiteral("Export in Zel XML-Netzdatei: 0 Netz(e)"), true},
        {"Stoerung", [](CCBaseLog* l, const CQString& d) { CImport::ExpStoerung(l, d, 0, CQString(), 10); },
         QStringLiteral("Export in Zel XML-Störungsdatei: 0 Störung(en)"), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The target is written anew in each round, so the second job also starts from known
        // contents.
        orvesta::test::schreibe_datei(pfad("alt.xml").toStdString(), "alt");
        TestLog log;
        // The cancel is set before the job starts, which is why both count lines report 0.
        log.setze_abbruch();
        f.aufruf(&log, CQString(pfad("alt.xml")));
        EXPECT_EQ(eintraege(), QStringList{"alt.xml"});
        EXPECT_EQ(inhalt("alt.xml"), "alt");
        EXPECT_TRUE(log.hat(f.zeile)) << log.zeilen.join('\n').toStdString();
        // The whole history is searched instead of its last value, because a cancelled job may
        // have reported no progress and back() must not be called on an empty vector.
        const bool voll = std::find(log.fortschritte.begin(), log.fortschritte.end(), 100u) != log.fortschritte.end();
        EXPECT_EQ(voll, f.voll);
    }
}

// The writer's own file replaces the target only as a whole.
TEST_F(TauschdateiExport, ExpSchaedenUeberDenSchadensdienst)
{
    // Keeps the arguments of a service call as copies, so that they can be compared after the
    // export has ended.
    struct SAufruf {
        QString datei;
        unsigned jahr;
        CQString evu;
        bool tausch;
    };
    std::vector<SAufruf> aufrufe;
    // The service captures this flag by reference, so one installed service can fail in the first
    // run and succeed in the second.
    bool werfen = false;
    SSchadenExportDienste dienste;
    dienste.exportiere_schaeden_xml = [&](const CQString& datei, unsigned jahr, const CQString& evu, bool tausch) {
        aufrufe.push_back({datei, jahr, evu, tausch});
        // The file is written before the error is thrown, so the failing run really has a file to
        // clear away.
        orvesta::test::schreibe_datei(datei.toStdString(), "neu");
        if (werfen)
            throw CQFehler(E_FATALER_FEHLER, funktion_klasse(), CQString("schreibe"), CQString("Platte voll"));
        return 3;
    };
    setze_schaden_export_dienste(dienste);
    orvesta::test::schreibe_datei(pfad("sch.xml").toStdString(), "alt");

    {
        TestLog log;
        // After the failure the old target must still read "alt", and the file the service wrote
        // beside it must be gone.
        werfen = true;
        CImport::ExpSchaeden(&log, CQString(pfad("sch.xml")), 0, CQString(), true);
        EXPECT_EQ(eintraege(), QStringList{"sch.xml"});
        EXPECT_EQ(inhalt("sch.xml"), "alt");
        EXPECT_TRUE(log.hat(QStringLiteral("Fehler beim Export in Zel-Schadensdatei")));
        EXPECT_TRUE(log.enthaelt(QStringLiteral("Platte voll")));
        // The word with the umlaut occurs only in the count line; the label "Zel-Schadensdatei" in
        // the error line does not contain it.
        EXPECT_FALSE(log.enthaelt(QStringLiteral("Schäden")));
        EXPECT_FALSE(log.ist_fehlerfrei());
        EXPECT_EQ(log.fortschritte.back(), 100u);
    }
    {
        TestLog log;
        werfen = false;
        CImport::ExpSchaeden(&log, CQString(pfad("sch.xml")), 2021, CQString("10042"), false);
        // The 3 is the service's return value, passed on into the count line.
        EXPECT_EQ(log.zeilen, QStringList{QStringLiteral("Export in Zel-Schadensdatei: 3 Schäden")});
        EXPECT_EQ(eintraege(), QStringList{"sch.xml"});
        EXPECT_EQ(inhalt("sch.xml"), "neu");
        EXPECT_TRUE(log.ist_fehlerfrei());
    }
    // Both runs must have reached the service, otherwise the index accesses below would be out of
    // range.
    ASSERT_EQ(aufrufe.size(), 2u);
    // the writer gets a file beside the target, never the target itself
    EXPECT_NE(aufrufe[1].datei, pfad("sch.xml"));
    EXPECT_EQ(QFileInfo(aufrufe[1].datei).absolutePath(), QFileInfo(pfad("sch.xml")).absolutePath());
    EXPECT_EQ(aufrufe[1].jahr, 2021u);
    EXPECT_EQ(aufrufe[1].evu, CQString("10042"));
    // The flag has to arrive as the job received it: true in the first run, false in the second.
    EXPECT_TRUE(aufrufe[0].tausch);
    EXPECT_FALSE(aufrufe[1].tausch);
}

// SetUp has left the damage services empty. The export must then report an error and not an export
// of 0 damages, and no file may appear.
TEST_F(TauschdateiExport, ExpSchaedenOhneSchadensmodulIstFehler)
{
    TestLog log;
    CImport::ExpSchaeden(&log, CQString(pfad("sch.xml")), 0, CQString(), true);
    EXPECT_TRUE(eintraege().isEmpty());
    EXPECT_FALSE(log.ist_fehlerfrei());
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Fehler beim Export in Zel-Schadensdatei")));
    EXPECT_FALSE(log.enthaelt(QStringLiteral("Schäden")));
}

TEST_F(TauschdateiExport, PruefeStoerungenFehlerfrei)
{
    // A second network with a faulty fault, for operator 20000 in 2020, stands beside the
    // fixture's network, whose fault has no such status.
    auto anderes = CGGDatensaetze::neuesNetz(netz_test::schluessel(2, "20000", "N2", 2020));
    stoerung(anderes)->setze_pruefstatus_vdn(2);
    struct Fall {
        unsigned jahr;
        const char* evu;
        bool fehlerfrei;
    };
    // Year 0 and an empty operator set no limit, so every row whose selection takes in operator
    // 20000 in 2020 gives false. The rows (2020, "10042") and (2021, "20000") match no fault at
    // all, and an empty selection counts as free of errors.
    const Fall faelle[] = {{0, "", false},     {2020, "", false}, {0, "20000", false}, {2020, "20000", false},
                           {2021, "", true},   {0, "10042", true}, {2020, "10042", true}, {2021, "20000", true}};
    for (const Fall& f : faelle)
        EXPECT_EQ(pruefe_stoerungen_fehlerfrei(f.jahr, CQString(f.evu)), f.fehlerfrei) << f.jahr << " " << f.evu;
}

// Each code reaches its operation with the job's values; the damage
// export's format becomes the own-format flag.
TEST_F(TauschdateiExport, VorgaengeSindRegistriert)
{
    // the frame's tests empty the table
    CImport::registriere_tauschdatei_exporte();
    // Collects the own-format flag of each damage export, in call order.
    std::vector<bool> flags;
    SSchadenExportDienste dienste;
    dienste.exportiere_schaeden_xml = [&](const CQString&, unsigned, const CQString&, bool tausch) {
        flags.push_back(tausch);
        return 0;
    };
    setze_schaden_export_dienste(dienste);
    // One operation code with the format and file it is given and a piece of text that its log
    // must contain.
    struct Fall {
        int vorgang;
        unsigned format;
        QString datei;
        QString zeile;
    };
    // The damage export appears twice, with the formats 0 and 1, to show both values of the flag.
    // The last row names no file, since that job writes several.
    const Fall faelle[] = {
        {VORGANG_NETZE_EXPORT, 19, "n1.xml", "Export in Zel XML-Netzdatei: 1 Netz(e)"},
        {VORGANG_NETZE_EXPORT_FNN_OE, 0, "n2.xml", "Export in FNN-Netzdatei: 1 Netz(e)"},
        {VORGANG_STOERUNGEN_EXPORT, 10, "s1.xml", "Export in Zel XML-Störungsdatei: 1 Störung(en)"},
        {VORGANG_STOERUNGEN_EXPORT_FNN_OE, 1, "s2.xml", "Export in OE-Störungsdatei: 0 Störung(en)"},
        {VORGANG_STRUKTUREN_EXPORT, 0, "k.xml", "Export in FNN-Strukturdaten: 0 Strukturdatensätze"},
        {VORGANG_SCHAEDEN_EXPORT, 0, "d1.xml", "Export in Zel-Schadensdatei: 0 Schäden"},
        {VORGANG_SCHAEDEN_EXPORT, 1, "d2.xml", "Export in Zel-Schadensdatei: 0 Schäden"},
        {VORGANG_NETZE_STOERUNGEN_FNN, 0, QString(),
         QStringLiteral("/10042_2021_A_netze.xml: 1 Netz(e)")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vorgang);
        const CVorgangsFunktion funktion = CImport::gib_vorgang(f.vorgang);
        // The check comes before the call, because a code that is not registered gives nothing
        // that could be called.
        ASSERT_TRUE(funktion);
        TestLog log;
        // Without a file name the job gets the folder itself and forms the names of its files from
        // the selection.
        CQString datei(f.datei.isEmpty() ? fverz.qpfad() : pfad(f.datei));
        unsigned jahr = 2021;
        CQString auswahl("10042");
        unsigned format = f.format;
        int schalter = 0;
        SVorgangsAufruf aufruf{&log, nullptr, datei, datei, jahr, auswahl, format, schalter};
        funktion(aufruf);
        // Only a part of the line is compared, since the last row's line also contains the path of
        // the temporary folder.
        EXPECT_TRUE(log.enthaelt(f.zeile)) << log.zeilen.join('\n').toStdString();
        EXPECT_TRUE(log.ist_fehlerfrei());
    }
    // Only the two damage rows reach the service: format 0 arrives as false and format 1 as true.
    EXPECT_EQ(flags, (std::vector<bool>{false, true}));
    EXPECT_TRUE(CImport::gib_vorgang(VORGANG_ANWENDER_EXPORT));
}

// ---- user administration, on the user-management databases ----

class AnwenderverwaltungExport : public TauschdateiExport,
                                 public ::testing::WithParamInterface<CBVTestDatenbank::EArt> {
protected:
    // The database is released first, while the working folder still exists. The base class comes
    // last because it restores the session mode, and the administrator flag has to be taken back
    // before that.
    void TearDown() override
    {
        fdb.reset();
        setze_mit_benutzerverwaltung(false);
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), false);
        TauschdateiExport::TearDown();
    }
    // Opens the user database and fills in one group and one user. The result false means that the
    // test cannot go on, either because there is no MariaDB server or because of a failure already
    // recorded here.
    bool oeffne()
    {
        fdb = std::make_unique<CBVTestDatenbank>(GetParam());
        if (!fdb->ist_bereit()) {
            if (GetParam() == CBVTestDatenbank::MariaDB && !orvesta::test::mariadb_zugang()) return false;
            ADD_FAILURE() << fdb->gib_fehler().toStdString();
            return false;
        }
        // Table and column names are asked from the user management, so the statements follow its
        // description and repeat no names.
        const auto tab = [&](unsigned t) { return fdb->bv()->gib_tabellenname(t); };
        const auto sp = [&](unsigned t, unsigned s) { return fdb->bv()->gib_spaltenname(t, s); };
        EXPECT_TRUE(fdb->sql(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                 .arg(tab(e_t_groups), sp(e_t_groups, e_gr_r_id), sp(e_t_groups, e_gr_s_grpname)),
                             {1, QStringLiteral("Leitstelle")}));
        // The user's group field gets 1, the id of the group inserted just before.
        EXPECT_TRUE(fdb->sql(QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, ?)")
                                 .arg(tab(e_t_user), sp(e_t_user, e_us_r_id), sp(e_t_user, e_us_g_ggid),
                                      sp(e_t_user, e_us_s_username)),
                             {1, 1, QStringLiteral("meier")}));
        return true;
    }
    // the fresh database's table set-up reports its new tables: kept, not shown
    orvesta::test::CBVMeldungen fmeldungen;
    // Released by TearDown and not left to the destructor, so that the database closes before the
    // global settings are put back.
    std::unique_ptr<CBVTestDatenbank> fdb;
};

TEST_P(AnwenderverwaltungExport, SchreibtDieDateiFuerAdministratoren)
{
    if (!oeffne()) return;
    // The state of the user management, the administrator right and whether a file is expected.
    struct Fall {
        bool verwaltung;
        bool admin;
        bool geschrieben;
    };
    // The right matters only while the user management is switched on: without it the export is
    // written even for a user who is no administrator. The third case must be refused.
    for (const Fall& f : {Fall{false, false, true}, Fall{true, true, true}, Fall{true, false, false}}) {
        // The two flags appear as digits in a failure message; "10" stands for user management on
        // and no administrator.
        SCOPED_TRACE(std::to_string(f.verwaltung) + std::to_string(f.admin));
        // the test database lies in the working folder: the export goes below
        QDir(pfad("aus")).removeRecursively();
        ASSERT_TRUE(QDir(fverz.qpfad()).mkdir(QStringLiteral("aus")));
        // a desktop job: the rights are the session's (kept only in a mode)
        CSessionVars::gib_instanz().setze_modus_wert(2);
        // Both switches have to be set before the job starts, and in each round, because the
        // previous case leaves its own values behind.
        setze_mit_benutzerverwaltung(f.verwaltung);
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), f.admin);
        TestLog log;
        CImport::ExpAnwenderverwaltung(&log, CQString(pfad("aus/a.xml")));
        EXPECT_EQ(log.ist_fehlerfrei(), f.geschrieben) << log.zeilen.join('\n').toStdString();
        EXPECT_EQ(log.hat(QStringLiteral("Export in Anwenderverwaltung")), f.geschrieben);
        // In the refused case the folder must be empty, without even a hidden or temporary file.
        EXPECT_EQ(QDir(pfad("aus")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  f.geschrieben ? QStringList{"a.xml"} : QStringList{});
        if (f.geschrieben) {
            // "meier" was inserted by oeffne(), so finding the name shows that the contents come
            // from the database.
            EXPECT_NE(inhalt("aus/a.xml").find("<username>meier</username>"), std::string::npos);
        } else {
            EXPECT_TRUE(log.enthaelt(QStringLiteral("nur mit Administratorrecht")));
        }
        EXPECT_EQ(log.fortschritte.back(), 100u);
    }
}

// Runs the test on both database kinds, with the suffix of each test name taken from the kind.
INSTANTIATE_TEST_SUITE_P(Datenbanken, AnwenderverwaltungExport,
                         ::testing::Values(CBVTestDatenbank::SQLite, CBVTestDatenbank::MariaDB),
                         orvesta::test::bv_art_name);

// Without the user-management database the writer writes nothing: no
// success line.
TEST_F(TauschdateiExport, AnwenderverwaltungOhneDatenbankIstFehler)
{
    // This test uses the plain fixture, which opens no user database, so the writer has nothing to
    // read from.
    TestLog log;
    CImport::ExpAnwenderverwaltung(&log, CQString(pfad("a.xml")));
    EXPECT_TRUE(eintraege().isEmpty()) << eintraege().join(" ").toStdString() << log.zeilen.join("\n").toStdString();
    EXPECT_FALSE(log.ist_fehlerfrei());
    // hat() compares more strictly than enthaelt(): the error line contains the success text, and
    // still the next check must not find a success line.
    EXPECT_TRUE(log.hat(QStringLiteral("Fehler beim Export in Anwenderverwaltung")));
    EXPECT_FALSE(log.hat(QStringLiteral("Export in Anwenderverwaltung")));
}

}  // namespace
