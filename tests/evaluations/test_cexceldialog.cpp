// The Excel output options dialog and the per-sector output settings.
#include "evaluations/cexceldialog.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/evaluations/dateidialog_antwort.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <map>
#include <string>

namespace {

using orvesta::test::CBoxAntworten;
using orvesta::test::CDateidialogAntwort;

// Runs parallel to kAbschnitte: the same index gives a sector's name and its settings section. The
// first section has no suffix.
const char* const kSektoren[] = {"zevav", "gas", "abwasser", "wasser", "fernwaerme"};
const char* const kAbschnitte[] = {"/Privat/Auswertung", "/Privat/Auswertung_Gas", "/Privat/Auswertung_Abwasser",
                                   "/Privat/Auswertung_Wasser", "/Privat/Auswertung_Fernwaerme"};
// The last part of the settings keys. The tests write CsvDatei straight to the settings or through
// waehle_csvdatei; the other four have their own setters in CExcelDialog.
const char* const kArten[] = {"CsvDatei", "AuswJob", "ExcelBook", "ExcelSheet", "AuswName"};

// Builds a settings key independently of the dialog, for example (1, "AuswJob") gives
// "/Privat/Auswertung_Gas/AuswJob". The index must be 0 to 4, as it is not checked.
std::string schluessel(int sektor, const char* art) { return std::string(kAbschnitte[sektor]) + "/" + art; }

// Takes a snapshot of all 25 values (5 sectors with 5 kinds). Comparing two snapshots shows a
// write to any sector, not just to the expected one.
std::map<std::string, QString> alle_werte()
{
    std::map<std::string, QString> werte;
    for (int s = 0; s < 5; ++s)
        for (const char* art : kArten) werte[schluessel(s, art)] = gib_text_einstellung(schluessel(s, art));
    return werte;
}

// The content does not matter, just that the file exists. The ASSERT leaves this helper alone, so
// a calling test would run on after a failure here.
void schreibe_datei(const QString& pfad)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// The settings outlive a single dialog and a single test. They are therefore blanked before and
// after each test, and tests that loop over cases call leere themselves at the end of a pass.
class ExcelDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registriere_anwendung_einstellungen();
        leere();
        ASSERT_TRUE(fverz.isValid());
    }
    void TearDown() override { leere(); }
    static void leere()
    {
        for (int s = 0; s < 5; ++s)
            for (const char* art : kArten) setze_einstellung_wert(schluessel(s, art), "");
    }
    QString pfad(const QString& name) const { return QDir(fverz.path()).absoluteFilePath(name); }
    // Goes by the result code and not by visibility, because the test clicks OK on a dialog that
    // was never shown. A cancelled dialog, with result 0, would count as open too.
    static bool ist_offen(const CExcelDialog& d) { return d.result() != 1; }

    QTemporaryDir fverz;
};

TEST_F(ExcelDialogTest, EinstellungenJeSektorInJederSchreibweise)
{
    for (int s = 0; s < 5; ++s) {
        SCOPED_TRACE(kSektoren[s]);
        // Values are stored under the upper case name and mostly read back under the lower case
        // one, so both spellings have to lead to the same section.
        const CQString gross(QString::fromLatin1(kSektoren[s]).toUpper());
        CExcelDialog::setze_auswjob_einstellung(CQString("job"), gross);
        CExcelDialog::setze_excelbook_einstellung(CQString("buch"), gross);
        CExcelDialog::setze_excelsheet_einstellung(CQString("blatt"), gross);
        CExcelDialog::setze_auswname_einstellung(CQString("name"), gross);
        setze_einstellung_wert(schluessel(s, "CsvDatei"), "csv");
        EXPECT_EQ(QString(gib_text_einstellung(schluessel(s, "AuswJob"))), "job");
        EXPECT_EQ(QString(gib_text_einstellung(schluessel(s, "ExcelBook"))), "buch");
        EXPECT_EQ(QString(gib_text_einstellung(schluessel(s, "ExcelSheet"))), "blatt");
        EXPECT_EQ(QString(gib_text_einstellung(schluessel(s, "AuswName"))), "name");
        const CQString klein(kSektoren[s]);
        EXPECT_EQ(QString(CExcelDialog::gib_csvdatei_einstellung(gross)), "csv");
        EXPECT_EQ(QString(CExcelDialog::gib_auswjob_einstellung(klein)), "job");
        EXPECT_EQ(QString(CExcelDialog::gib_excelbook_einstellung(klein)), "buch");
        EXPECT_EQ(QString(CExcelDialog::gib_excelsheet_einstellung(klein)), "blatt");
        EXPECT_EQ(QString(CExcelDialog::gib_auswname_einstellung(klein)), "name");
        // Nothing reaches another sector.
        for (int andere = 0; andere < 5; ++andere) {
            if (andere == s) continue;
            for (const char* art : kArten)
                EXPECT_TRUE(gib_text_einstellung(schluessel(andere, art)).isEmpty()) << schluessel(andere, art);
        }
        // Without this the next pass would find the values of this sector when it checks that the
        // others are empty.
        leere();
    }
}

TEST_F(ExcelDialogTest, UnbekannterSektorLiestLeerUndSpeichertNichts)
{
    // One real value in the first sector makes a wrong fallback visible: if an unknown name were
    // treated as zevav, the read below would return this path and the snapshots would differ.
    CExcelDialog::setze_excelbook_einstellung(CQString("/a/buch.xls"), CQString("zevav"));
    const auto vorher = alle_werte();
    // "zevav " and "Gas_" are near misses. They show that names are neither trimmed nor matched by
    // their beginning; ignoring case is the single tolerance.
    for (const char* name : {"strom", "", "zevav ", "Gas_"}) {
        SCOPED_TRACE(name);
        const CQString sektor(name);
        CExcelDialog::setze_auswjob_einstellung(CQString("x"), sektor);
        CExcelDialog::setze_excelbook_einstellung(CQString("x"), sektor);
        CExcelDialog::setze_excelsheet_einstellung(CQString("x"), sektor);
        CExcelDialog::setze_auswname_einstellung(CQString("x"), sektor);
        EXPECT_EQ(alle_werte(), vorher);
        EXPECT_TRUE(CExcelDialog::gib_excelbook_einstellung(sektor).isEmpty());
        EXPECT_TRUE(CExcelDialog::gib_csvdatei_einstellung(sektor).isEmpty());
        EXPECT_TRUE(CExcelDialog::gib_auswjob_einstellung(sektor).isEmpty());
    }
}

TEST_F(ExcelDialogTest, CsvDateiWahl)
{
    // The chosen names in the table are measured against these files, since the overwrite question
    // depends on whether the completed name exists.
    schreibe_datei(pfad("vorhanden.csv"));
    schreibe_datei(pfad("Gross.CSV"));
    schreibe_datei(pfad("lesen.csv"));
    // "vorhanden" becomes vorhanden.csv, which exists, so the question comes; "Nein" returns
    // nothing and keeps the old setting. "Gross.CSV" exists too but was chosen with its ending, in
    // whatever case, and is not asked about. Opening completes the ending without a question, and
    // the unknown sector returns the path but stores nothing.
    const struct {
        bool oeffnen;
        const char* sektor;
        const char* gewaehlt;  // empty: cancelled
        const char* antwort;
        const char* ergebnis;  // empty: nothing returned
        int fragen;
        bool gespeichert;
    } faelle[] = {
        {false, "zevav", "neu", "", "neu.csv", 0, true},
        {false, "Gas", "vorhanden", "Nein", "", 1, false},
        {false, "gas", "vorhanden", "Ja", "vorhanden.csv", 1, true},
        {false, "zevav", "Gross.CSV", "Nein", "Gross.CSV", 0, true},
        {true, "zevav", "lesen", "Nein", "lesen.csv", 0, true},
        {false, "strom", "neu", "", "neu.csv", 0, false},
        {false, "zevav", "", "", "", 0, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.sektor) + " " + f.gewaehlt);
        // Both sections start with a known value, so a case that must not save can be told from
        // one that saved an empty text.
        setze_einstellung_wert("/Privat/Auswertung/CsvDatei", "alt");
        setze_einstellung_wert("/Privat/Auswertung_Gas/CsvDatei", "alt");
        CDateidialogAntwort dateien;
        // The answer has to be ready before waehle_csvdatei runs, because the call returns only
        // after its file dialog is finished. An empty path stands for cancelling.
        dateien.waehle(*f.gewaehlt ? pfad(QString::fromLatin1(f.gewaehlt)) : QString());
        CBoxAntworten boxen;
        boxen.antworte(QString::fromLatin1(f.antwort));
        const CQString start(pfad(QStringLiteral("start.csv")));
        const QString ergebnis = CExcelDialog::waehle_csvdatei(f.oeffnen, start, CQString(f.sektor));
        const QString erwartet = *f.ergebnis ? pfad(QString::fromLatin1(f.ergebnis)) : QString();
        EXPECT_EQ(ergebnis, erwartet);
        ASSERT_EQ(dateien.anzahl(), 1);
        EXPECT_EQ(dateien.titel().at(0), QStringLiteral("Dateiname für CSV-Datei vorgeben"));
        EXPECT_EQ(dateien.filter().at(0), QStringLiteral("CSV Datei (*.csv)"));
        EXPECT_EQ(dateien.speichern().at(0), !f.oeffnen);
        // The dialog opens in the directory of the start path, although start.csv itself does not
        // exist.
        EXPECT_EQ(dateien.verzeichnisse().at(0), QDir(fverz.path()).absolutePath());
        // The file dialog's own replace question stays on.
        EXPECT_EQ(dateien.optionen().at(0) & QFileDialog::DontConfirmOverwrite, 0);
        // Must be an ASSERT, because at(0) below needs the entry to exist.
        ASSERT_EQ(boxen.texte().size(), f.fragen);
        if (f.fragen) {
            EXPECT_EQ(boxen.texte().at(0), QStringLiteral("Die Datei %1 ist bereits vorhanden !\nDatei wird überschieben !")
                                               .arg(pfad(QStringLiteral("vorhanden.csv"))));
            EXPECT_EQ(boxen.titel().at(0), QString(gib_programmname()));
        }
        // The unknown sector "strom" is checked against the zevav key, which shows that its choice
        // did not end up in the first sector.
        const std::string sektor_schluessel = QString::fromLatin1(f.sektor).toLower() == QLatin1String("gas")
                                                  ? "/Privat/Auswertung_Gas/CsvDatei"
                                                  : "/Privat/Auswertung/CsvDatei";
        EXPECT_EQ(QString(gib_text_einstellung(sektor_schluessel)), f.gespeichert ? erwartet : QStringLiteral("alt"));
    }
}

TEST_F(ExcelDialogTest, StartwerteAusDenEinstellungen)
{
    CExcelDialog::setze_excelbook_einstellung(CQString("/d/mappe.xlsx"), CQString("wasser"));
    CExcelDialog::setze_excelsheet_einstellung(CQString("Blatt 1"), CQString("wasser"));
    // The values were stored under "wasser" and the dialog is opened with "WASSER", so the
    // constructor must ignore case as well.
    CExcelDialog d(nullptr, CQString("CExcelDialog"), true, Qt::WindowFlags(), CQString("WASSER"));
    // The name passed in comes back through gib_name, while the Qt object name is a fixed one.
    EXPECT_EQ(d.objectName(), QStringLiteral("exceldialog"));
    EXPECT_EQ(d.gib_name(), QStringLiteral("CExcelDialog"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Dateiauswahl für Excel Export"));
    EXPECT_EQ(d.textExcelBook->text(), QStringLiteral("/d/mappe.xlsx"));
    EXPECT_EQ(d.lineExcelLeaf->text(), QStringLiteral("Blatt 1"));
    EXPECT_EQ(d.textLabelExcelBook->text(), QStringLiteral("Excel Datei:"));
    // isHidden is used because the dialog is never shown; isVisible would be false for every child
    // and prove nothing.
    EXPECT_TRUE(d.textLabelAwname->isHidden());
    EXPECT_TRUE(d.lineAwname->isHidden());

    // An empty setting shows an empty label, not the form's placeholder.
    CExcelDialog leer(nullptr, CQString("CExcelDialog"), true, Qt::WindowFlags(), CQString("gas"));
    EXPECT_TRUE(leer.textExcelBook->text().isEmpty());
    EXPECT_TRUE(leer.lineExcelLeaf->text().isEmpty());
}

TEST_F(ExcelDialogTest, ModiUndSetzer)
{
    CExcelDialog d(nullptr, CQString("CExcelDialog"), true, Qt::WindowFlags(), CQString("zevav"));
    // The setters just keep their values; it is setze_jobmodus that puts them into the fields.
    // Callers that want to see them on screen must therefore call it after the setters.
    d.setze_exceldatei(CQString("/d/buch.xls"));
    d.setze_jobdatei(CQString("/d/job.inf"));
    d.setze_blattname(CQString("Blatt"));
    d.setze_auswertungsname(CQString("Statistik"));
    // The setters change nothing on screen.
    EXPECT_TRUE(d.textExcelBook->text().isEmpty());
    EXPECT_TRUE(d.lineExcelLeaf->text().isEmpty());

    d.setze_importmodus(true);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Dateiauswahl für Excel Import"));
    d.setze_importmodus(false);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Dateiauswahl für Excel Export"));
    // Leaves job mode off, yet still fills the fields with the workbook and the sheet and answers
    // true.
    EXPECT_TRUE(d.setze_jobmodus(false));
    EXPECT_EQ(d.textExcelBook->text(), QStringLiteral("/d/buch.xls"));
    EXPECT_EQ(d.lineExcelLeaf->text(), QStringLiteral("Blatt"));
    EXPECT_TRUE(d.lineAwname->isHidden());

    // The same text field now shows the job file instead of the workbook, with a new label and
    // tooltip, and the row for the name of the evaluation appears. The sheet name has no
    // counterpart in this switch.
    EXPECT_TRUE(d.setze_jobmodus(true));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Beschreibung der Auswertung"));
    EXPECT_EQ(d.textLabelExcelBook->text(), QStringLiteral("Auswertejob:"));
    EXPECT_EQ(d.textExcelBook->toolTip(), QStringLiteral("Name der Auswertejobdatei"));
    EXPECT_EQ(d.textExcelBook->text(), QStringLiteral("/d/job.inf"));
    EXPECT_FALSE(d.textLabelAwname->isHidden());
    EXPECT_FALSE(d.lineAwname->isHidden());
    EXPECT_EQ(d.lineAwname->text(), QStringLiteral("Statistik"));
}

TEST_F(ExcelDialogTest, AendernWaehltDatei)
{
    schreibe_datei(pfad("alt.xls"));
    schreibe_datei(pfad("alt.inf"));
    // A file without ending lies next to quelle.xls. Importing "quelle" must still give
    // quelle.xls, so the ending is added even where the bare name exists.
    schreibe_datei(pfad("quelle"));
    schreibe_datei(pfad("quelle.xls"));
    enum EModus { EXPORT, IMPORT, JOB };
    // Export and import accept .xls and .xlsx in any case and otherwise append .xls. Job mode
    // insists on .inf, so "job.xls" becomes "job.xls.inf". Unlike the CSV choice, an existing
    // workbook is asked about even when its full name was chosen ("alt.xls"); import never asks,
    // as it just reads.
    const struct {
        EModus modus;
        const char* gewaehlt;  // empty: cancelled
        const char* antwort;
        const char* gezeigt;  // empty: unchanged
        int fragen;
    } faelle[] = {
        {EXPORT, "mappe", "", "mappe.xls", 0},
        {EXPORT, "Mappe.XLSX", "", "Mappe.XLSX", 0},
        {EXPORT, "mappe.Xls", "", "mappe.Xls", 0},
        {EXPORT, "alt", "Nein", "", 1},
        {EXPORT, "alt.xls", "Ja", "alt.xls", 1},
        {EXPORT, "", "", "", 0},
        {JOB, "job", "", "job.inf", 0},
        {JOB, "job.xls", "", "job.xls.inf", 0},
        {JOB, "alt", "Nein", "", 1},
        {IMPORT, "quelle", "Nein", "quelle.xls", 0},
        {IMPORT, "alt.xls", "Nein", "alt.xls", 0},
    };
    const QString alt_excel = pfad(QStringLiteral("vorher.xlsx"));
    const QString alt_job = pfad(QStringLiteral("vorher.inf"));
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.modus) + " " + f.gewaehlt);
        CExcelDialog d(nullptr, CQString("CExcelDialog"), true, Qt::WindowFlags(), CQString("gas"));
        d.setze_exceldatei(CQString(alt_excel));
        d.setze_jobdatei(CQString(alt_job));
        d.setze_blattname(CQString("Blatt"));
        d.setze_auswertungsname(CQString("Name"));
        // Import mode is set first and has to survive setze_jobmodus(false), which is needed here
        // to bring the values into the fields.
        if (f.modus == IMPORT) d.setze_importmodus(true);
        d.setze_jobmodus(f.modus == JOB);
        CDateidialogAntwort dateien;
        dateien.waehle(*f.gewaehlt ? pfad(QString::fromLatin1(f.gewaehlt)) : QString());
        CBoxAntworten boxen;
        boxen.antworte(QString::fromLatin1(f.antwort));
        // The click runs the whole choice before it returns, which is why both prepared answers
        // are in place beforehand.
        d.pushButtonAendern->click();
        ASSERT_EQ(dateien.anzahl(), 1);
        // Import is the one mode that asks for a file to open; export and job mode ask for a file
        // to save.
        EXPECT_EQ(dateien.speichern().at(0), f.modus != IMPORT);
        EXPECT_EQ(dateien.titel().at(0), f.modus == JOB ? QStringLiteral("Dateiname für Jobdatei vorgeben")
                                                        : QStringLiteral("Dateiname für Exceldatei vorgeben"));
        EXPECT_EQ(dateien.filter().at(0), f.modus == JOB ? QStringLiteral("Job Datei (*.inf)")
                                                         : QStringLiteral("Excel Datei (*.xls *.xlsx)"));
        // After a cancelled dialog or a "Nein" the field must still show this earlier path.
        const QString vorher = f.modus == JOB ? alt_job : alt_excel;
        const QString gezeigt = *f.gezeigt ? pfad(QString::fromLatin1(f.gezeigt)) : vorher;
        EXPECT_EQ(d.textExcelBook->text(), gezeigt);
        ASSERT_EQ(boxen.texte().size(), f.fragen);
        if (f.fragen) {
            // The question names the completed file: choosing "alt" asks about alt.xls or, in job
            // mode, alt.inf.
            const QString datei = pfad(QString::fromLatin1(f.modus == JOB ? "alt.inf" : "alt.xls"));
            const QString text = f.modus == JOB
                                     ? QStringLiteral("Die Datei %1 ist bereits vorhanden !\nDatei wird überschieben !")
                                     : QStringLiteral("Die Datei %1 ist bereits vorhanden !\nTabellenblatt wird "
                                                      "überschieben !\n(falls vorhanden)");
            EXPECT_EQ(boxen.texte().at(0), text.arg(datei));
            EXPECT_EQ(boxen.titel().at(0), QString(gib_programmname()));
        }
        // OK stores what is shown; a chosen file is not asked about again.
        boxen.leere();
        d.pushButtonOK->click();
        EXPECT_EQ(d.result(), 1);
        EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join("|").toStdString();
        const QString job = CExcelDialog::gib_auswjob_einstellung(CQString("gas"));
        const QString buch = CExcelDialog::gib_excelbook_einstellung(CQString("gas"));
        // Job and workbook share one field on screen but have separate settings. OK writes the one
        // belonging to the mode and leaves the other empty.
        EXPECT_EQ(f.modus == JOB ? job : buch, gezeigt);
        EXPECT_TRUE((f.modus == JOB ? buch : job).isEmpty());
        if (f.modus != JOB) {
            EXPECT_TRUE(CExcelDialog::gib_auswname_einstellung(CQString("gas")).isEmpty());
        }
        leere();
    }
}

TEST_F(ExcelDialogTest, OkPrueftEingaben)
{
    const QString ok_datei = pfad(QStringLiteral("neu.xlsx"));
    // The two lengths on either side of the limit: 31 characters pass, 32 are refused.
    const QString b31(31, QLatin1Char('b'));
    const QString b32(32, QLatin1Char('b'));
    // The checks run in a fixed order: file given, file with directory, sheet given, sheet length
    // and, in job mode, the name. The sheet is stored as soon as it has passed, so a missing name
    // still leaves blatt_gespeichert true. The last case accepts neu.xlsx as a job file, so OK
    // does not look at the ending.
    const struct {
        bool job;
        QString datei;
        QString blatt;
        QString name;
        QString meldung;  // empty: accepted
        bool blatt_gespeichert;
    } faelle[] = {
        {false, "", "Blatt", "", "Sie müssen einen Dateinamen für die Excel Datei angeben !", false},
        {true, "", "Blatt", "N", "Sie müssen einen Dateinamen für die Job Datei angeben !", false},
        {false, "mappe.xls", "Blatt", "", "Die Angabe für die Excel Datei  muss einen Verzeichnispfad enthalten !",
         false},
        {true, "job.inf", "Blatt", "N", "Die Angabe für die Job Datei  muss einen Verzeichnispfad enthalten !", false},
        {false, ok_datei, "", "", "Sie müssen einen Namen für das Excel Blatt angeben !", false},
        {false, ok_datei, b32, "", "Achtung: In Office 2007 darf der Blattname maximal 31 Zeichen aufweisen!", false},
        {false, ok_datei, b31, "", "", true},
        {true, ok_datei, "Blatt", "", "Sie müssen einen Namen für die Auswertung angeben !", true},
        {true, ok_datei, "Blatt", "N", "", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE((f.datei + " " + f.blatt + " " + f.meldung).toStdString());
        CExcelDialog d(nullptr, CQString("CExcelDialog"), true, Qt::WindowFlags(), CQString("abwasser"));
        // Both files get the same text; setze_jobmodus decides which of them is shown and then
        // checked.
        d.setze_exceldatei(CQString(f.datei));
        d.setze_jobdatei(CQString(f.datei));
        d.setze_blattname(CQString(f.blatt));
        d.setze_auswertungsname(CQString(f.name));
        d.setze_jobmodus(f.job);
        CBoxAntworten boxen;
        d.pushButtonOK->click();
        if (f.meldung.isEmpty()) {
            EXPECT_TRUE(boxen.texte().isEmpty());
            EXPECT_EQ(d.result(), 1);
        } else {
            // Comparing with a list of one entry also shows that checking stops at the first error
            // and no second box follows.
            EXPECT_EQ(boxen.texte(), QStringList{f.meldung});
            EXPECT_EQ(boxen.titel(), QStringList{QStringLiteral("Export")});
            EXPECT_TRUE(ist_offen(d));
        }
        EXPECT_EQ(QString(CExcelDialog::gib_excelsheet_einstellung(CQString("abwasser"))),
                  f.blatt_gespeichert ? f.blatt : QString());
        // File and name are written only when every check has passed, in contrast to the sheet
        // above.
        const bool fertig = f.meldung.isEmpty();
        EXPECT_EQ(QString(CExcelDialog::gib_auswjob_einstellung(CQString("abwasser"))),
                  fertig && f.job ? f.datei : QString());
        EXPECT_EQ(QString(CExcelDialog::gib_auswname_einstellung(CQString("abwasser"))),
                  fertig && f.job ? f.name : QString());
        EXPECT_EQ(QString(CExcelDialog::gib_excelbook_einstellung(CQString("abwasser"))),
                  fertig && !f.job ? f.datei : QString());
        leere();
    }
}

TEST_F(ExcelDialogTest, OkFragtBeiVorhandenerDateiDieNichtGewaehltWurde)
{
    // Both files exist but reach the dialog through a setting or a setter, not through the button.
    // Nobody has confirmed overwriting them yet, so OK has to ask.
    const QString mappe = pfad(QStringLiteral("mappe.xlsx"));
    const QString job = pfad(QStringLiteral("auswertung.inf"));
    schreibe_datei(mappe);
    schreibe_datei(job);
    enum EModus { EXPORT, IMPORT, JOB };
    // Import gets the answer "Nein" although no question is expected: if one came up by mistake,
    // the dialog would also stay open and the case would fail twice.
    const struct {
        EModus modus;
        const char* antwort;
        int fragen;
        bool angenommen;
    } faelle[] = {
        {EXPORT, "Nein", 1, false}, {EXPORT, "Ja", 1, true}, {JOB, "Nein", 1, false},
        {JOB, "Ja", 1, true},       {IMPORT, "Nein", 0, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.modus) + f.antwort);
        // Must come before the constructor, which reads its start value from here.
        CExcelDialog::setze_excelbook_einstellung(CQString(mappe), CQString("fernwaerme"));
        CExcelDialog d(nullptr, CQString("CExcelDialog"), true, Qt::WindowFlags(), CQString("fernwaerme"));
        d.setze_jobdatei(CQString(job));
        d.setze_blattname(CQString("Blatt"));
        d.setze_auswertungsname(CQString("Name"));
        if (f.modus == IMPORT) d.setze_importmodus(true);
        d.setze_jobmodus(f.modus == JOB);
        // Replaced once the dialog has read the path. If the setting kept the workbook's path, a
        // refused OK could not be told from one that stored it; now "vorher" remains after "Nein"
        // and in job mode.
        CExcelDialog::setze_excelbook_einstellung(CQString("vorher"), CQString("fernwaerme"));
        CBoxAntworten boxen;
        boxen.antworte(QString::fromLatin1(f.antwort));
        d.pushButtonOK->click();
        ASSERT_EQ(boxen.texte().size(), f.fragen);
        if (f.fragen) {
            EXPECT_EQ(boxen.titel().at(0), QStringLiteral("Export"));
            // The wording depends on the mode: a job file is modified as a whole, in a workbook
            // just the sheet of that name is replaced.
            EXPECT_EQ(boxen.texte().at(0),
                      f.modus == JOB ? QStringLiteral("Die Datei %1 ist bereits vorhanden !\nDatei wird modifiziert !")
                                           .arg(job)
                                     : QStringLiteral("Die Datei %1 ist bereits vorhanden !\nTabellenblatt wird "
                                                      "überschrieben !\n(falls vorhanden)")
                                           .arg(mappe));
        }
        EXPECT_EQ(d.result() == 1, f.angenommen);
        // The sheet (and in job mode the name) is stored before the question.
        EXPECT_EQ(QString(CExcelDialog::gib_excelsheet_einstellung(CQString("fernwaerme"))), "Blatt");
        if (f.modus == JOB) {
            EXPECT_EQ(QString(CExcelDialog::gib_auswname_einstellung(CQString("fernwaerme"))), "Name");
            // The job file is written after the question, so "Nein" leaves it empty although sheet
            // and name are already stored.
            EXPECT_EQ(QString(CExcelDialog::gib_auswjob_einstellung(CQString("fernwaerme"))),
                      f.angenommen ? job : QString());
            EXPECT_EQ(QString(CExcelDialog::gib_excelbook_einstellung(CQString("fernwaerme"))), "vorher");
        } else {
            EXPECT_EQ(QString(CExcelDialog::gib_excelbook_einstellung(CQString("fernwaerme"))),
                      f.angenommen ? mappe : QStringLiteral("vorher"));
            EXPECT_TRUE(CExcelDialog::gib_auswjob_einstellung(CQString("fernwaerme")).isEmpty());
        }
        leere();
    }
}

TEST_F(ExcelDialogTest, UnbekannterSektorSchliesstOhneZuSpeichern)
{
    // Gives the snapshot a real value, so that overwriting or clearing the first sector would show
    // up.
    CExcelDialog::setze_excelbook_einstellung(CQString("/a/b.xls"), CQString("zevav"));
    const auto vorher = alle_werte();
    CExcelDialog d(nullptr, CQString("CExcelDialog"), true, Qt::WindowFlags(), CQString("strom"));
    EXPECT_TRUE(d.textExcelBook->text().isEmpty());
    EXPECT_TRUE(d.lineExcelLeaf->text().isEmpty());
    d.setze_exceldatei(CQString(pfad(QStringLiteral("neu.xls"))));
    d.setze_jobmodus(false);
    // Entered in the field and not through setze_blattname. OK refuses an empty sheet name, so its
    // passing below shows that it reads what the field holds.
    d.lineExcelLeaf->setText(QStringLiteral("Blatt"));
    d.pushButtonOK->click();
    // An unknown sector does not keep the user in the dialog: OK closes with 1 as usual and simply
    // stores nothing.
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(alle_werte(), vorher);
}

TEST_F(ExcelDialogTest, AbbrechenUndSchliessenSpeichernNichts)
{
    // The Cancel button and closing the window must end the same way, with result 0 and no setting
    // written, even though the fields hold input that OK would accept.
    for (bool schliessen : {false, true}) {
        SCOPED_TRACE(schliessen);
        CExcelDialog d(nullptr, CQString("CExcelDialog"), true, Qt::WindowFlags(), CQString("zevav"));
        d.setze_exceldatei(CQString(pfad(QStringLiteral("neu.xls"))));
        d.setze_blattname(CQString("Blatt"));
        d.setze_jobmodus(false);
        // exec blocks until the dialog ends, so the click is queued beforehand and runs once the
        // event loop of exec has started. With &d as context the call is dropped if the dialog is
        // destroyed first.
        QTimer::singleShot(0, &d, [&d, schliessen] {
            if (schliessen)
                d.close();
            else
                d.pushButtonCancel->click();
        });
        EXPECT_EQ(d.exec(), 0);
        // Every value can be expected to be empty because SetUp blanked them and nothing in this
        // test has been stored so far.
        for (const auto& [k, v] : alle_werte()) EXPECT_TRUE(v.isEmpty()) << k;
    }
    // exec answers 1 once OK passed.
    CExcelDialog d(nullptr, CQString("CExcelDialog"), true, Qt::WindowFlags(), CQString("zevav"));
    d.setze_exceldatei(CQString(pfad(QStringLiteral("neu.xls"))));
    d.setze_blattname(CQString("Blatt"));
    d.setze_jobmodus(false);
    // neu.xls was never created, so OK brings up no overwrite question that would block the event
    // loop.
    QTimer::singleShot(0, &d, [&d] { d.pushButtonOK->click(); });
    EXPECT_EQ(d.exec(), 1);
    EXPECT_EQ(QString(CExcelDialog::gib_excelbook_einstellung(CQString("zevav"))), pfad(QStringLiteral("neu.xls")));
}

TEST_F(ExcelDialogTest, TexteUndBild)
{
    CExcelDialog d(nullptr, CQString("CExcelDialog"), true, Qt::WindowFlags(), CQString("zevav"));
    d.setze_jobdatei(CQString("/home/anwender/auswertungen/monatsauswertung.inf"));
    d.setze_blattname(CQString("Netz"));
    d.setze_auswertungsname(CQString("Monatsstatistik"));
    // Job mode has the most to lay out, as it adds the row for the name; the long path and the
    // long name leave the texts little room.
    d.setze_jobmodus(true);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Creates missing parent directories too and succeeds when the directory is already there, so
    // repeated runs work.
    QDir().mkpath(ablage);
    d.show();
    // save returns false when the picture cannot be written, so an unwritable directory fails the
    // test. An existing picture of that name is replaced.
    EXPECT_TRUE(d.grab().save(ablage + QStringLiteral("/excel_dialog.png")));
}

}  // namespace
