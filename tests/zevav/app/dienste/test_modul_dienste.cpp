// The electricity module's commands with the program's services: the VUV
// export writes its workbook and shows its report, the control-system import
// offers its files in the selection table and takes the stored spelling of
// the user names, and the fault filter's key pickers open the generator.
#include "tests/zevav/app/menues_testhilfen.h"

#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"
#include "tests/zevav/app/dienste/dienste_testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "zevav/app/befehle1_dienste.h"
#include "zevav/app/filter_kundenauswahl.h"
#include "zevav/app/modul_leitsystem.h"
#include "zevav/app/orvestaqt_dienste.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/entry/cvu_generator.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/ecg_export.h"
#include "zevav/app/zevav_anbindung.h"
#include "users/rechte/cmitarbeiter.h"

#include "evaluations/causwahltabelle.h"
#include "evaluations/cgbrowser.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqexceldatei.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace orvesta::test;

namespace {

// ---- VUV export ----

class VuvExportDienste : public MenueModulTest {
protected:
    // Each test gets a private folder, an INI file naming the template and its sheets, and command
    // services whose wizard answers at once. What the setup replaces for the whole process
    // (services, configuration, working folder) is kept first and put back in TearDown.
    void SetUp() override
    {
        MenueModulTest::SetUp();
        // The program's own services go in before the copy below is taken, so fvorher holds the
        // registered set and not an empty one.
        registriere_orvestaqt_dienste();
        fvorher = gib_befehlsdienste();
        falte_konfiguration = gib_konfiguration();
        // Only the path is set here. The file exists once a test calls vorlage(), which is how the
        // missing-template case is made.
        fvorlage = fverz.filePath(QStringLiteral("vorlage.xlsx"));
        fziel = fverz.filePath(QStringLiteral("vuv.xlsx"));
        fini = std::make_unique<QSettings>(fverz.filePath(QStringLiteral("orvesta.ini")), QSettings::IniFormat);
        using namespace vuv_layout;
        // The template is found by name, first in the working folder.
        fini->setValue(QStringLiteral("VUV/ExcelVorlage"), QStringLiteral("vorlage.xlsx"));
        // The layout keys are read from the configuration; the four sheet names below are the ones
        // vorlage() gives its sheets and must stay the same as those.
        fini->setValue(QLatin1String(VERSION_ZEILE), 57);
        fini->setValue(QLatin1String(VERSION_SPALTE), 14);
        fini->setValue(QLatin1String(ERHEBUNGSBLATT), QStringLiteral("Erhebung"));
        fini->setValue(QLatin1String(STRUKTURBLATT), QStringLiteral("Struktur"));
        fini->setValue(QLatin1String(ERKLAERUNGBLATT), QStringLiteral("Erklaerung"));
        fini->setValue(QLatin1String(KENNZAHLENBLATT), QStringLiteral("Kennzahlen"));
        fini->setValue(QLatin1String(STARTZEILE), 4);
        fini->setValue(QLatin1String(ENDZEILE), 47);
        fini->setValue(QLatin1String(ZELZEILE), 22);
        // Writes the values through to the INI file at once instead of at some later turn of the
        // event loop.
        fini->sync();
        // The program gets a plain pointer while fini keeps the ownership, so the old
        // configuration has to be back in place before the fixture is destroyed.
        setze_konfiguration(fini.get());
        // Read before the change on the next line; afterwards the old folder could no longer be
        // asked for.
        falter_ordner = QDir::currentPath();
        QDir::setCurrent(fverz.path());
        // The wizard's choices; everything after it is the program's own.
        SBefehlsDienste d = gib_befehlsdienste();
        // Stands in for the wizard dialog: it fills the order with a year, a company number and
        // the target file, and true means the user finished it. The lambda holds this, so it must
        // not stay registered after the test.
        d.fuehre_vuv_assistent_aus = [this](QWidget*, SVuvAuftrag& a) {
            a.jahr = 2016;
            a.evu = CQString("100");
            a.datei = CQString(fziel);
            return true;
        };
        // Only the wizard was changed in the copy, so the sheet writer and the report display
        // remain the program's own.
        setze_befehlsdienste(d);
    }
    // Undoes SetUp step by step. The report windows go first, while the services and the
    // configuration of the test are still in place.
    void TearDown() override
    {
        // The list is a snapshot taken before the loop, so deleting a window does not disturb the
        // iteration.
        for (CGBrowserDiag* b : berichtsfenster()) delete b;
        setze_befehlsdienste(fvorher);
        setze_konfiguration(falte_konfiguration);
        // The process leaves the temporary folder before QTemporaryDir removes it; some platforms
        // refuse to delete a current folder.
        QDir::setCurrent(falter_ordner);
        MenueModulTest::TearDown();
    }

    // Writes the template with the four sheets named in the INI file. A failed ASSERT here only
    // ends this helper; the calling test runs on and fails at its own checks.
    void vorlage()
    {
        std::vector<CQExcelDatei::CBlatt> b(4);
        b[0].name = QStringLiteral("Erhebung");
        b[0].zellen[{4, 20}].wert = QStringLiteral("Vorlage");
        b[1].name = QStringLiteral("Struktur");
        b[1].zellen[{60, 14}].wert = QStringLiteral("Stand 2017");
        b[2].name = QStringLiteral("Erklaerung");
        b[3].name = QStringLiteral("Kennzahlen");
        QString fehler;
        ASSERT_TRUE(CQExcelDatei::schreibe_mappe(fvorlage, b, fehler)) << fehler.toStdString();
    }
    // Finds the report viewers among all widgets of the application by class and object name,
    // whether visible or not. Other browser dialogs of the same class are left out by the name.
    static QList<CGBrowserDiag*> berichtsfenster()
    {
        QList<CGBrowserDiag*> liste;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<CGBrowserDiag*>(w))
                if (b->objectName() == QStringLiteral("Bericht")) liste << b;
        return liste;
    }

    // Declared before fini and therefore destroyed after it, so the settings object can still
    // write its file when it goes.
    QTemporaryDir fverz;
    QString fvorlage;
    QString fziel;
    std::unique_ptr<QSettings> fini;
    // Not owned; the configuration that was active before the test.
    QSettings* falte_konfiguration = nullptr;
    QString falter_ordner;
    SBefehlsDienste fvorher;
};

TEST_F(VuvExportDienste, SchreibtDieErhebungsblaetterInDieZieldatei)
{
    vorlage();
    // In place before the command runs, because a message box during the export would otherwise
    // wait for a user.
    CBoxAntworten boxen;
    fmodul->SlotECGExport();
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_TRUE(berichtsfenster().isEmpty());
    std::vector<CQExcelDatei::CBlatt> blaetter;
    QString fehler;
    // The result is read back from disk, so the check covers the written file and not just the
    // status message.
    ASSERT_TRUE(CQExcelDatei::lese_mappe(fziel, blaetter, fehler)) << fehler.toStdString();
    QStringList namen;
    QString fusszeile;
    for (const auto& blatt : blaetter) {
        namen << blatt.name;
        if (blatt.name != QStringLiteral("Erhebung")) continue;
        // The footer line is looked for by its beginning in all cells of the sheet, since its row
        // and the text after the prefix are not fixed by this test.
        for (const auto& [zelle, inhalt] : blatt.zellen)
            if (inhalt.wert.toString().startsWith(QStringLiteral("Generiert mit "))) fusszeile = inhalt.wert.toString();
    }
    EXPECT_TRUE(namen.contains(QStringLiteral("Erhebung"))) << namen.join('|').toStdString();
    EXPECT_FALSE(fusszeile.isEmpty());
    EXPECT_EQ(ffenster.statusBar()->currentMessage(), QStringLiteral("VUV-Excelausgabe beendet"));
}

// The writer's report opens in the report viewer "Bericht"; nothing is written.
TEST_F(VuvExportDienste, FehlendeVorlageStehtImBerichtsfenster)
{
    // vorlage() is not called here, so the configured name leads to no file.
    CBoxAntworten boxen;
    fmodul->SlotECGExport();
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_FALSE(QFile::exists(fziel));
    const QList<CGBrowserDiag*> fenster = berichtsfenster();
    // A fatal check, because front() on an empty list is undefined.
    ASSERT_EQ(fenster.size(), 1);
    CGBrowserDiag& bericht = *fenster.front();
    EXPECT_EQ(bericht.windowTitle(), QStringLiteral("Bericht VUV-Export"));
    EXPECT_TRUE(bericht.isVisible());
    ASSERT_NE(bericht.gib_browser(), nullptr);
    // The page is read from the file the viewer displays, which gives the text as written and not
    // as rendered.
    QFile seite(bericht.gib_browser()->gib_ausgabedatei());
    ASSERT_TRUE(seite.open(QIODevice::ReadOnly)) << seite.fileName().toStdString();
    const QString html = QString::fromUtf8(seite.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>Bericht VUV-Export</h1>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Die VUV-Vorlage \"vorlage.xlsx\" wurde nicht gefunden.")))
        << html.toStdString();
    EXPECT_TRUE(pruefe_texte_passen(&bericht));
    speichere_bild(bericht, "vuv_bericht.png");
}

// ---- control-system import ----

class LeitsystemDienste : public MenueModulTest {
protected:
    // Points the import at an empty temporary folder, gives the user group 5 without administrator
    // rights and defines two switching centres. Group 5 belongs to the area "Nord" and group 9 to
    // "Sued", so only files for "Nord" are the user's own.
    void SetUp() override
    {
        MenueModulTest::SetUp();
        registriere_orvestaqt_dienste();
        fverzeichnis = gib_sv_orvesta_leitsystem().gib_qwert();
        gib_sv_orvesta_leitsystem().setze_qwert(CQString(ftemp.path()));
        fgruppe = CSessionVars::gib_instanz().gib_int(QStringLiteral("CUserMan/meine_gruppenid"));
        CSessionVars::gib_instanz().setze_int(QStringLiteral("CUserMan/meine_gruppenid"), 5);
        ohne_adminrechte();
        // Groups left by earlier tests would change which areas count as the user's own.
        loesche_servicegruppen();
        erzeuge_servicegruppe(1, 5, CQString("Schaltleitung Nord"), CQString("Nord"));
        erzeuge_servicegruppe(2, 9, CQString("Schaltleitung Süd"), CQString("Sued"));
        // A copy of the services, taken before the reader is replaced.
        fdienste = gib_leitsystem_dienste();
        // No fault in any file: the run reads and skips them.
        gib_leitsystem_dienste().lies = [this](const CQString& datei) {
            // Records the bare file name only, so the expectations do not depend on the temporary
            // path.
            fgelesen << QFileInfo(datei).fileName();
            return SLeitsystemLesung();
        };
    }
    void TearDown() override
    {
        // The replaced reader holds this and must be gone before the fixture is destroyed.
        gib_leitsystem_dienste() = fdienste;
        // The error list is shared by the process; entries of this run would otherwise show up in
        // the next test.
        gib_leitsystem_importfehler().clear();
        loesche_servicegruppen();
        CSessionVars::gib_instanz().setze_int(QStringLiteral("CUserMan/meine_gruppenid"),
                                              static_cast<unsigned>(fgruppe));
        gib_sv_orvesta_leitsystem().setze_qwert(fverzeichnis);
        MenueModulTest::TearDown();
    }
    // Writes a file with a single fault. The base name becomes part of its number, so "a.xml"
    // yields B-a, and the area goes into vadroeinsatz, by which the import picks the user's files.
    void datei(const QString& name, const QString& gebiet)
    {
        QFile f(ftemp.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<?xml version=\"1.0\"?><Stoerungsdaten><Stoerung><BRUNVEK_Nr>B-%1</BRUNVEK_Nr>"
                               "<vadroeinsatz>%2</vadroeinsatz><Spannungsgruppe_XU>3</Spannungsgruppe_XU>"
                               "<Berichtsjahr>2024</Berichtsjahr></Stoerung></Stoerungsdaten>")
                    .arg(QFileInfo(name).baseName(), gebiet)
                    .toUtf8());
    }

    QTemporaryDir ftemp;
    // File names handed to the reader, in the order of the calls.
    QStringList fgelesen;

private:
    CQString fverzeichnis;
    int fgruppe = -1;
    SLeitsystemDienste fdienste;
};

// The files of the user's own areas in the selection table; the row marked
// there is the one imported, whatever else the table holds.
TEST_F(LeitsystemDienste, AuswahltabelleZeigtEigeneGebieteUndImportiertDieMarkierteZeile)
{
    datei(QStringLiteral("a.xml"), QStringLiteral("Nord"));
    datei(QStringLiteral("b.xml"), QStringLiteral("Sued"));
    // Same XML content under another ending; the import offers it as well.
    datei(QStringLiteral("c.dat"), QStringLiteral("Nord"));

    // Filled inside the callback and checked after the command, when the table itself is gone.
    QString titel, knopf;
    QStringList koepfe, dateien;
    int sichtbare_spalten = 0;
    bool passt = false;
    // Registered before the command, which does not return until the table is closed.
    beim_zeigen<CAuswahlTabelle>([&](CAuswahlTabelle& t) {
        titel = t.windowTitle();
        knopf = t.OkButton->text();
        const QAbstractItemModel* m = t.tableView->model();
        for (int s = 0; s < m->columnCount(); ++s) {
            // Hidden columns are passed over, so the count and the headings describe what the user
            // sees.
            if (t.tableView->isColumnHidden(s)) continue;
            ++sichtbare_spalten;
            koepfe << m->headerData(s, Qt::Horizontal).toString();
        }
        for (int z = 0; z < m->rowCount(); ++z) dateien << QFileInfo(m->index(z, 0).data().toString()).fileName();
        passt = pruefe_texte_passen(&t);
        speichere_bild(t, "leitsystem_auswahl.png");
        // The last row of the table.
        t.tableView->selectRow(m->rowCount() - 1);
        t.OkButton->click();
    });
    bool fertig = false;
    // Waits up to 20 seconds until the progress dialog has no worker thread any more. On a timeout
    // fertig stays false and the test fails instead of hanging.
    beim_zeigen<VADROAbgleichThread>(
        [&](VADROAbgleichThread& d) { fertig = QTest::qWaitFor([&] { return d.gib_thread() == nullptr; }, 20000); },
        true);
    CBoxAntworten boxen;
    fmodul->importiere_leitsystem_verzeichnis();

    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_EQ(titel, QString::fromUtf8("Auswahl der zu importierenden Störungen"));
    EXPECT_EQ(knopf, QStringLiteral("Importieren"));
    EXPECT_EQ(koepfe, (QStringList{"Datei", "BRUNVEK-Nr.", "Datum", "KC-Gebiet", "EVU-Nr.", "Netz-Nr.",
                                   "Spg.gruppe", "Berichtsjahr", "Fehler"}));
    EXPECT_EQ(sichtbare_spalten, 9);
    // b.xml belongs to the other switching centre.
    EXPECT_EQ(dateien, (QStringList{"a.xml", "c.dat"}));
    EXPECT_TRUE(passt);
    EXPECT_TRUE(fertig);
    // The table holds a.xml and c.dat; row 2 - 1 = 1 is c.dat, and only that file reaches the
    // reader.
    EXPECT_EQ(fgelesen, QStringList{"c.dat"});
    EXPECT_EQ(ffenster.statusBar()->currentMessage(), QStringLiteral("Fehlerhafter Datenimport"));
}

// An administrator sees every area; cancelling the table imports nothing.
TEST_F(LeitsystemDienste, AbgebrochenesAuswahlfensterImportiertNichts)
{
    // Lifts the restriction made in SetUp, so the "Sued" file appears too. The next SetUp takes
    // the right away again.
    CUserMan::setze_b_admin(true);
    datei(QStringLiteral("a.xml"), QStringLiteral("Nord"));
    datei(QStringLiteral("b.xml"), QStringLiteral("Sued"));
    // Starts at -1, so a table that never opens is told apart from an empty one.
    int zeilen = -1;
    beim_zeigen<CAuswahlTabelle>([&](CAuswahlTabelle& t) {
        zeilen = t.tableView->model()->rowCount();
        // Rows are marked before cancelling, so the test shows that the button decides and not the
        // selection.
        t.tableView->selectAll();
        t.AbbruchButton->click();
    });
    CBoxAntworten boxen;
    fmodul->importiere_leitsystem_verzeichnis();
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_EQ(zeilen, 2);
    EXPECT_TRUE(fgelesen.isEmpty());
}

// The program's services over a user-management database.
class MitBenutzerverwaltung : public ::testing::Test {
protected:
    void SetUp() override
    {
        registriere_orvestaqt_dienste();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a database
        // that did not open.
        ASSERT_TRUE(bv.ist_bereit()) << bv.gib_fehler().toStdString();
    }

    CBoxSchliesser boxen;
    CBVTestMiscDaten misc;
    CBVTestDatenbank bv;
};

// The worker writes the user names as the user management stores them;
// names it does not know stay as they came.
TEST_F(MitBenutzerverwaltung, LeitsystemimportUebernimmtDieSchreibweiseDerBenutzernamen)
{
    // Column names come from the user-management layout, so the statement follows it and spells
    // none out.
    const auto spalte = [&](unsigned s) { return bv.bv()->gib_spaltenname(e_t_user, s); };
    ASSERT_TRUE(bv.sql(QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (?,?)")
                           .arg(bv.bv()->gib_tabellenname(e_t_user), spalte(e_us_r_id), spalte(e_us_s_username)),
                       {1, QStringLiteral("schulz")}));

    QTemporaryDir verzeichnis;
    QDir(verzeichnis.path()).mkdir(QStringLiteral("verarbeitet"));
    const CQString altes_verzeichnis = gib_sv_orvesta_leitsystem().gib_qwert();
    gib_sv_orvesta_leitsystem().setze_qwert(CQString(verzeichnis.path()));
    const QString pfad = verzeichnis.filePath(QStringLiteral("s.xml"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<Stoerungsdaten/>");
    // Closed before the worker runs, so the content is on disk. Its text does not matter, as the
    // reader is replaced below.
    f.close();

    const SLeitsystemDienste vorher = gib_leitsystem_dienste();
    CStoerung stoerung;
    // Reader, id look-up and writer are replaced, while gib_benutzername stays the program's own;
    // it is the part under test.
    SLeitsystemDienste& d = gib_leitsystem_dienste();
    // Hands out the local fault with one name that differs from the stored "schulz" only in case,
    // and one the database does not hold.
    d.lies = [&stoerung](const CQString&) {
        stoerung.setze_userersteaenderung(CQString("SCHULZ"));
        stoerung.setze_userletzteaenderung(CQString("fremd"));
        SLeitsystemLesung l;
        l.anzahl = 1;
        l.stoerung = &stoerung;
        return l;
    };
    d.gib_db_id = [](const CStoerung&) { return -1; };
    d.schreibe = [](CStoerung&) { return CQString(); };
    {
        VADROAbgleichThread dialog;
        VADROThread worker(&dialog, {pfad});
        // run() is called directly, so the import happens in this thread and is finished on the
        // next line.
        worker.run();
    }
    // Put back while the local fault still exists, because the replaced reader refers to it. The
    // checks come after the clean-up, so a failure leaves nothing behind.
    gib_leitsystem_dienste() = vorher;
    gib_leitsystem_importierte_stoerungen().clear();
    gib_leitsystem_importfehler().clear();
    gib_sv_orvesta_leitsystem().setze_qwert(altes_verzeichnis);

    EXPECT_EQ(stoerung.gib_userersteaenderung(), CQString("schulz"));
    EXPECT_EQ(stoerung.gib_userletzteaenderung(), CQString("fremd"));
}

// The module start reads customer 24's staff list from the staff table of
// the user-management database: the display names become list 1.
TEST_F(MitBenutzerverwaltung, Kunde24StartLiestDieMitarbeitertabelle)
{
    const auto spalte = [&](unsigned s) { return bv.bv()->gib_spaltenname(e_t_mitarbeiter, s); };
    ASSERT_TRUE(bv.sql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5) VALUES (?,?,?,?)")
                           .arg(bv.bv()->gib_tabellenname(e_t_mitarbeiter), spalte(ei_mt_i_rid),
                                spalte(ei_mt_s_organisation), spalte(ei_mt_s_vorname), spalte(ei_mt_s_nachname)),
                       {1, QStringLiteral("Netzbetrieb"), QStringLiteral("Anna"), QStringLiteral("Berg")}));
    const auto& lese = gib_zevav_anbindung().lese_kunden_mitarbeiter;
    // Calling an empty std::function would throw, so the test stops here if the service is
    // missing.
    ASSERT_TRUE(lese);
    lese();
    // The display name is made of organisation, first name and last name: "Netzbetrieb", "Anna"
    // and "Berg" give "Netzbetrieb / Anna Berg".
    EXPECT_EQ(gib_mitarbeiterliste(1), QStringList{QStringLiteral("Netzbetrieb / Anna Berg")});
    ASSERT_EQ(gib_mitarbeiter().size(), 1u);
    // The lists belong to the process and would otherwise be seen by later tests.
    loesche_mitarbeiterlisten();
}

// ---- fault filter, customer version 5 ----

class FilterSchluessel : public ::testing::Test {
protected:
    // The settings are registered first, then the old version is kept and version 5 is set; the
    // services are registered with that version already active.
    void SetUp() override
    {
        registriere_strom_einstellungen();
        falte_version = gib_ovmisc_kundenversion();
        setze_kundenversion(5);
        registriere_orvestaqt_dienste();
    }
    void TearDown() override { setze_kundenversion(falte_version); }
    unsigned falte_version = 0;
};

// Each key picker opens the generator without a fault in its mode (the line
// mode's own title comes with the customer's interruption view, absent
// here); what it stored in the filter setting shows as its text part.
TEST_F(FilterSchluessel, KnoepfeOeffnenDenGeneratorOhneStoerung)
{
    // One row per key picker with the setting it writes. A null title means that the window title
    // is not compared.
    const struct {
        EVuSchluesselart art;
        const char* titel;
        const char* einstellung;
    } faelle[] = {
        {EVuSchluesselart::leitung, nullptr, "/Privat/Filter/Leitung-Umspannungauswahl"},
        {EVuSchluesselart::fehlerort, "Auswahl Fehlerort", "/Privat/Filter/CFehlerortauswahl"},
        {EVuSchluesselart::station, "Auswahl Station", "/Privat/Filter/SNameauswahl"},
    };
    QWidget dialog;
    CFilterKundenauswahl auswahl(&dialog);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.einstellung);
        const CQString vorher = gib_text_einstellung(f.einstellung);
        QLineEdit anzeige;
        QString titel;
        // Starts as true, so the check below also fails if the generator never opened.
        bool ok_knopf = true;
        QWidget* eltern = nullptr;
        // Must be registered for each case, ahead of the call that opens the generator.
        beim_zeigen<CVU_generator>([&](CVU_generator& g) {
            titel = g.windowTitle();
            ok_knopf = g.form.pokButton->isVisibleTo(&g);
            eltern = g.parentWidget();
            // What a click on a row stores.
            setze_einstellung_wert(f.einstellung, CQString("K9;Nordstation"));
            g.accept();
        });
        CBoxAntworten boxen;
        auswahl.waehle_schluessel(f.art, &anzeige);
        EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
        if (f.titel) EXPECT_EQ(titel, QString::fromUtf8(f.titel));
        EXPECT_FALSE(ok_knopf);
        EXPECT_EQ(eltern, &dialog);
        // The setting holds key and text separated by a semicolon; of "K9;Nordstation" the field
        // shows "Nordstation".
        EXPECT_EQ(anzeige.text(), QStringLiteral("Nordstation"));
        // Put back after each case, since the settings outlive the test.
        setze_einstellung_wert(f.einstellung, vorher);
    }
}

}  // namespace
