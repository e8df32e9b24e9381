// The BNetzA gas transfer dialog offscreen: the selection from status files
// and nets, the control number, the conversion of a small fixture, send,
// status query and reset through a stand-in bna_sender, the reply report and
// closing.
#include "gas/bna/cgasbnakonvert.h"

#include "gas/bna/cgasbnanetz.h"
#include "gas/bna/cgasbnathread.h"
#include "gas/bna/cgasrinterface.h"
#include "gas/bna/gasbna_dateien.h"
#include "gas/bna/gasbna_statusdatei.h"
#include "tests/gas/bna/test_gasbna_netz_testhilfen.h"
#include "tests/gas/forms/gas_formular_testhilfen.h"
#include "tests/gas/gas_feldtexte.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include "evaluations/reports/cgxmlbericht.h"
#include "foundation/db/benutzerschluessel.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqnetworkaccessmanager.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// Drives the gas transfer dialog through its slots and checks its fields, its buttons and the
// files left in the output folder. SetUp builds a root, an output and a working folder under the
// current directory and points the global settings at them; TearDown restores the root and the
// working folder. A test lays down its nets and status files first and then calls oeffne, because
// the dialog reads them while opening and when the year is chosen. Conversion tests go through
// BNAKonvert_slot into the run overridden in CTestKonvert. Transfer tests start a shell script
// that records what it was given and leaves reply files for the dialog to read.
const char* const kVorlage =
    "<TransEinmalig xmlns=\"urn:bna\">\n<vug_Bericht_Text>#vug_Bericht_Text#</vug_Bericht_Text>\n"
    "<vug_ANZ_LV>#vug_ANZ_LV#</vug_ANZ_LV>\n</TransEinmalig>";

// Notes its arguments and standard input and answers like the upload tool.
const char* const kSender =
    "#!/bin/sh\nd=$(dirname \"$2\")\n"
    "printf '%s\\n' \"$@\" > \"$d/args.txt\"\n"
    "IFS= read -r nr\nprintf '%s' \"$nr\" > \"$d/stdin.txt\"\n"
    "cp \"$2\" \"$d/steuer_kopie.txt\"\n"
    "[ -f \"$d/proxy.conf\" ] && echo da > \"$d/proxy_war_da.txt\"\n"
    "printf '<A><Funktion>DatenSenden</Funktion></A>' > \"$d/Webclient_Response.xml\"\n"
    "printf 'anzahlUntGesamtBT;2\\ntransaktionsNummer;T-77\\nBNADatum;2024-05-01\\nBNAStatus;Akzeptiert\\n' > "
    "\"$d/GAS_2023_BN1_1_status.conf\"\n"
    "printf '<html><body>ok</body></html>' > \"$d/.bna_sender.html\"\n"
    "exit 0\n";

// Runs the worker without the modal progress dialog.
class CTestKonvert : public CGasBNAKonvert {
public:
    using CGasBNAKonvert::CGasBNAKonvert;
    // BNAKonvert_slot reaches this override through the virtual call, so a test picks the kind of
    // run with fmit_fortschritt before calling the slot. Both branches end by raising flaeufe
    // once.
    void fuehre_konvertierung_aus() override
    {
        if (fmit_fortschritt) {
            CGasBNAKonvert::fuehre_konvertierung_aus();
            ++flaeufe;
            return;
        }
        // The worker gets no progress dialog and is joined right after its start, so the slot
        // returns only when the run is over and the test can read the files at once.
        // beende_konvertierung has to follow wait(), since the worker may still be running before
        // that; aktualisiere_status then brings fields and buttons to the new state.
        CGasBThread worker(nullptr, finterface);
        worker.start();
        worker.wait();
        beende_konvertierung();
        aktualisiere_status();
        ++flaeufe;
    }
    // Finished runs of either kind; a value of 1 after the slot shows that it converted exactly
    // once.
    int flaeufe = 0;
    bool fmit_fortschritt = false;  // the real modal progress dialog
};

// Keeps the dialog in fdialog and leaves its creation to oeffne, so that a test can prepare files
// beforehand. The path helpers work from the current directory on each call, so a test must not
// change that directory midway.
class GasBNADialogTest : public GasBNATest {
protected:
    void SetUp() override
    {
        GasBNATest::SetUp();
        // The old root and working folder are read before the setters below overwrite them;
        // TearDown has no other source for them.
        falte_wurzel = gib_orvesta_root().absolutePath();
        falt_arbeit = gib_arbeitsverzeichnis_dir().absolutePath();
        QDir().mkpath(wurzel() + QStringLiteral("/support/bin"));
        QDir().mkpath(wurzel() + QStringLiteral("/bna_export"));
        QDir().mkpath(aus());
        QDir().mkpath(arbeit());
        setze_orvesta_root(CQString(wurzel()));
        setze_arbeitsverzeichnis(CQString(arbeit()));
        // The template lies under the root's bna_export folder, so setze_orvesta_root must name
        // this root before a conversion looks for it.
        schreibe(wurzel() + QStringLiteral("/bna_export/bna_gas_TransEinmalig.xml"), kVorlage);
        gib_sv_gas_bna_gas_ausgabeordner().setze_qwert(CQString(aus()));
        setze_benutzerschluessel_datei(QDir::current().filePath(QStringLiteral("benutzer.schluessel")));
        // The installation key path is saved before it is redirected. Both key files then lie
        // under the current folder, so the control number test works with keys of its own.
        falte_installation = gib_sv_installationsschluessel_datei().gib_wert();
        gib_sv_installationsschluessel_datei().setze_wert(
            QDir::current().filePath(QStringLiteral("installation.schluessel")).toStdString());
        gib_sv_proxy_pass().setze_wert(std::string("proxygeheim"));
        CGXmlBericht::setze_methode(3);
        // Showing a report starts no external program: the replacement only answers that the start
        // succeeded. The setter hands back the previous starter, which TearDown installs again.
        falter_starter = CGXmlBericht::setze_programmstarter([](const QString&, const QStringList&) { return true; });
    }
    void TearDown() override
    {
        // The dialog goes first, while the folders and settings it was opened with are still in
        // force; destroying it after the base TearDown would let its destructor run in a changed
        // environment.
        fdialog.reset();
        CGXmlBericht::setze_programmstarter(falter_starter);
        CGXmlBericht::setze_methode(2);
        gib_sv_proxy_pass().setze_wert(std::string());
        gib_sv_installationsschluessel_datei().setze_wert(falte_installation);
        setze_benutzerschluessel_datei(QString());
        setze_orvesta_root(CQString(falte_wurzel));
        setze_arbeitsverzeichnis(CQString(falt_arbeit));
        // Both calls return references to flags that outlive the test. A conversion here may have
        // set them, and ist_konvertierung_veraltet, for one, answers differently when the second
        // is true.
        netzliste_aus_conf() = false;
        netzliste_aus_zelconf() = false;
        GasBNATest::TearDown();
    }
    static QString wurzel() { return QDir::current().filePath(QStringLiteral("root")); }
    static QString aus() { return QDir::current().filePath(QStringLiteral("aus")); }
    static QString arbeit() { return QDir::current().filePath(QStringLiteral("arbeit")); }
    static QString datei(const char* name) { return aus() + QLatin1Char('/') + QLatin1String(name); }
    // Replaces an existing file. The ASSERT needs a void function and leaves only this helper on
    // failure, so the calling test runs on with the failure recorded.
    static void schreibe(const QString& pfad, const QByteArray& inhalt)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    }
    // A file that cannot be opened reads as empty, so a missing and an empty file look alike here;
    // tests for absence use QFileInfo::exists instead.
    static QByteArray lies_datei(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The stand-in runs as on the desktop (its end is watched by the log's timer).
    void sender()
    {
        // Set before the dialog starts the script, since the mode decides how the end of the
        // process is noticed.
        CSessionVars::gib_instanz().setze_modus_wert(0);
        const QString pfad = wurzel() + QStringLiteral("/support/bin/bna_sender");
        schreibe(pfad, kSender);
        // A newly written file has no execute permission, so the script could not be started
        // without this.
        QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Two nets of 2023 with BNR "BN1" / NNR "1", one fault, the report text.
    void fixture()
    {
        // n1 is used again after the second net has been added, so the reference from bna_netz has
        // to stay valid across further calls.
        CGasNetz& n1 = bna_netz("N1");
        bna_netz("N2", 1);
        bna_stoerung(n1, "Sonstiges", "S-1");
        CGasBNAZusatz zusatz;
        zusatz.vug_Bericht_Text = CQString("Bericht 2023");
        // The name follows the pattern year, operator number, net number. With 2023, BN1 and 1 the
        // dialog finds the text when that net is selected and loads it into fzusatz.
        schreibe(datei("GAS_2023_BN1_1_zusatz.xml"), gib_BNAZusatz_xml(zusatz));
    }
    // The dialog opened and 2023 chosen as the user does.
    CTestKonvert& oeffne(bool jahr_2023 = true)
    {
        // A second call replaces the dialog and leaves references from the first call dangling.
        // The reference returned here is valid until then or until TearDown.
        fdialog = std::make_unique<CTestKonvert>(nullptr, CQString("CBNAKonvert"), false, Qt::WindowFlags());
        fdialog->oeffne_dialog();
        // Choosing the year fills the operator and net boxes. A test without any year to offer
        // passes false, and the slot is then not run.
        if (jahr_2023) {
            fdialog->gib_form().comboJahr->setze_aktuellen_text(CQString("2023"));
            fdialog->comboJahr_slot();
        }
        return *fdialog;
    }

    // Sole owner of the dialog; tests only hold references to it.
    std::unique_ptr<CTestKonvert> fdialog;
    QString falte_wurzel, falt_arbeit;
    std::string falte_installation;
    CGXmlBericht::FProgrammstarter falter_starter;
};

// With no output folder the dialog has nothing to select from: the year and operator boxes stay
// empty, the net table shows one row with a hint, and the actions are disabled.
TEST_F(GasBNADialogTest, FirstOpeningWithoutFolder)
{
    // Overrides the folder from SetUp and must come before oeffne, which reads the setting.
    gib_sv_gas_bna_gas_ausgabeordner().setze_qwert(CQString());
    CTestKonvert& d = oeffne(false);
    auto& f = d.gib_form();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("GAS-Datenübertragung zur BNetzA mit XML Webservice 2010"));
    EXPECT_EQ(d.objectName(), QStringLiteral("CBNAKonvert"));
    EXPECT_EQ(f.edirBNAtext->text(), QStringLiteral("Für Konvertierung BNetzA-Ausgabeordner vorgeben"));
    EXPECT_EQ(f.edirBNAtext->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(f.comboJahr->count(), 0);
    EXPECT_EQ(f.comboBetrieb->count(), 0);
    ASSERT_EQ(d.gib_netztabelle()->gib_datenmodell()->rowCount(), 1);
    EXPECT_EQ(d.gib_netztabelle()->gib_zellwert(0, 0).toString(),
              QStringLiteral("Bitte den Netzen BNetzA-Betriebsnummer und -Netzbereich zuordnen"));
    // isHidden tells whether the widget itself was hidden, whereas isVisible would also be false
    // merely because the dialog is not on screen.
    EXPECT_TRUE(f.fdateientableView->isHidden());
    EXPECT_TRUE(f.filpushBNADatei->isHidden());
    EXPECT_TRUE(f.fBNAcheck->isHidden()) << "customer version 11";
    EXPECT_EQ(f.fBNAkontrol->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f.edirBNAtext->maxLength(), 1024);
    EXPECT_TRUE(f.buttonOk->isDefault());
    EXPECT_GE(d.minimumWidth(), 600);
    EXPECT_GE(d.minimumHeight(), 450);
    // Each of these buttons needs a selected net or files of an earlier run, and neither exists
    // yet.
    for (QPushButton* k : {f.button_BNAZusatz, f.fBNA_XML, f.fBNAkonvertsend, f.fBNAreset, f.statusButton,
                           f.ButtonDaten, f.ButtonStatus, f.ButtonKonvDaten})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    // Closing only hides it.
    d.close();
    EXPECT_FALSE(d.isVisible());
}

// One status file and two nets must lead to the same selection, 2023 / BN1 / 1. The file supplies
// the transaction number, date and state, the nets fill the table, and the extra file supplies the
// report text.
TEST_F(GasBNADialogTest, SelectionFromStatusFilesAndNets)
{
    fixture();
    // The count is left empty on purpose while a transaction number is given. The first keeps
    // sending disabled, the second enables status query and reset; "Abgelehnt" turns the state
    // red.
    schreibe(datei("GAS_2023_BN1_1_status.conf"),
             "anzahlUntGesamtBT;\ntransaktionsNummer;T-1\nBNADatum;2024-03-01\nBNAStatus;Abgelehnt\n");
    CTestKonvert& d = oeffne();
    auto& f = d.gib_form();
    EXPECT_EQ(f.comboJahr->itemText(0), QStringLiteral("2023"));
    EXPECT_EQ(d.fbetriebsnummer, QStringLiteral("BN1"));
    EXPECT_EQ(d.fnetznummer, QStringLiteral("1"));
    EXPECT_EQ(f.transaktionsmummerEdit->text(), QStringLiteral("T-1"));
    EXPECT_EQ(f.tdatumEdit->text(), QStringLiteral("2024-03-01"));
    EXPECT_EQ(f.statusEdit->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(d.fzusatz.vug_Bericht_Text, QStringLiteral("Bericht 2023"));
    ASSERT_NE(d.gib_bna_netz(), nullptr);
    // Both nets share the operator and net number, so they belong to one selection and appear as
    // two rows in the order they were created.
    ASSERT_EQ(d.gib_netztabelle()->gib_datenmodell()->rowCount(), 2);
    EXPECT_EQ(d.gib_netztabelle()->gib_zellwert(0, 0).toString(), QStringLiteral("EVU1"));
    EXPECT_EQ(d.gib_netztabelle()->gib_datenmodell()->columnCount(), 3);
    EXPECT_EQ(d.gib_netztabelle()->gib_datenmodell()->headerData(2, Qt::Horizontal).toString(),
              QStringLiteral("Netznummer"));
    EXPECT_EQ(d.gib_netztabelle()->gib_zellwert(1, 2).toString(), QStringLiteral("N2"));
    EXPECT_TRUE(f.fBNA_XML->isEnabled());
    EXPECT_TRUE(f.button_BNAZusatz->isEnabled());
    EXPECT_FALSE(f.fBNAkonvertsend->isEnabled()) << "not converted yet";
    EXPECT_TRUE(f.statusButton->isEnabled());
    EXPECT_TRUE(f.fBNAreset->isEnabled());
    EXPECT_TRUE(pruefe_texte_passen(&d));
    EXPECT_EQ(abgeschnittene_feldtexte({f.comboJahr, f.comboBetrieb, f.comboNetzNummer}), QStringList());
    speichere_gas_bild(&d, "gas_bna_dialog.png");
}

// The operator box is still empty when the dialog is laid out and gets its entry only with the
// choice of the year. Its width must therefore suit text that arrives later;
// abgeschnittene_feldtexte names the boxes whose text is cut off, and none is expected.
TEST_F(GasBNADialogTest, AnEightDigitOperatorNumberListedAfterOpeningIsShownWhole)
{
    bna_netz("N1", 0, "12000012", "1");
    CTestKonvert& d = oeffne();
    auto& f = d.gib_form();
    EXPECT_EQ(f.comboBetrieb->currentText(), QStringLiteral("12000012"));
    EXPECT_EQ(abgeschnittene_feldtexte({f.comboJahr, f.comboBetrieb, f.comboNetzNummer}), QStringList());
    EXPECT_TRUE(pruefe_texte_passen(&d));
    speichere_gas_bild(&d, "gas_bna_dialog_betriebsnummer.png");
}

// Typing the number stores it at once, in a file named after the operator alone, without year or
// net. The test reads the raw file to see that the plain number is not in it, then has the dialog
// read it back.
TEST_F(GasBNADialogTest, ControlNumberIsKeptEncryptedPerOperator)
{
    fixture();
    CTestKonvert& d = oeffne();
    d.gib_form().fBNAkontrol->setText(QStringLiteral("K-1234"));
    const QByteArray inhalt = lies_datei(datei("GAS_BN_BN1.conf"));
    ASSERT_TRUE(inhalt.startsWith("kontrollNummer;"));
    EXPECT_FALSE(inhalt.contains("K-1234"));
    // "kontrollNummer;" is 15 characters long, so mid(15) leaves the stored value, and trimmed
    // drops the line end before the hex check.
    EXPECT_TRUE(CQKrypt::ist_hex_kodiert(inhalt.mid(15).trimmed().toStdString()));
    // Clearing the field keeps the file.
    d.gib_form().fBNAkontrol->clear();
    EXPECT_EQ(lies_datei(datei("GAS_BN_BN1.conf")), inhalt);
    // The field is empty at this point, so the number that appears can only come from the file,
    // read and decrypted again.
    d.lese_betrieb();
    EXPECT_EQ(d.gib_form().fBNAkontrol->text(), QStringLiteral("K-1234"));
}

TEST_F(GasBNADialogTest, ConvertingTheSelectionWritesTheReportFiles)
{
    fixture();
    CTestKonvert& d = oeffne();
    // The rule check is the test's: the fault passes.
    delete d.fbna_netz;
    // The dialog holds this object through a plain pointer, hence the delete before the
    // replacement. Year, operator and net number must equal the selection, or the files would not
    // carry the names checked below.
    d.fbna_netz = new CGasBNATestNetz(2023u, CQString("BN1"), CQString("1"));
    d.BNAKonvert_slot();
    ASSERT_EQ(d.flaeufe, 1);
    EXPECT_TRUE(QFileInfo::exists(datei("GAS_2023_BN1_1_netz.xml")));
    EXPECT_TRUE(QFileInfo::exists(datei("GAS_2023_BN1_1_stoerungen.xml")));
    EXPECT_TRUE(lies_datei(datei("GAS_2023_BN1_1_netz.xml")).contains("Bericht 2023"));
    EXPECT_EQ(d.fanzahl_fehler, 0u);
    EXPECT_FALSE(d.fanzahl_unt_gesamt.isEmpty());
    // The count has to be the same in the dialog and in the status file, since a reopened dialog
    // knows the run only from that file.
    EXPECT_EQ(lese_gas_bna_statusdatei(datei("GAS_2023_BN1_1_status.conf")).fanzahl_unt_gesamt, d.fanzahl_unt_gesamt);
    // The nets came from their own BNetzA fields: the list goes to the file no reader takes.
    EXPECT_EQ(lies_datei(datei("GAS_2023_BN1_1_netze.zelconf")), "EVU1;N1\nEVU1;N2\n");
    EXPECT_TRUE(d.gib_form().fBNAkonvertsend->isEnabled());
    EXPECT_TRUE(d.gib_form().ButtonKonvDaten->isEnabled());

    // Joins the two report files into one. The <udaten> block ends up inside the root element,
    // whose start tag has lost the template's xmlns attribute.
    d.ButtonKonvDaten_slot();
    const QByteArray vereint = lies_datei(datei("GAS_2023_BN1_1_bnadaten.xml"));
    EXPECT_TRUE(vereint.startsWith("<TransEinmalig>")) << vereint.constData();
    EXPECT_TRUE(vereint.contains("<udaten>"));
    EXPECT_TRUE(vereint.trimmed().endsWith("</TransEinmalig>"));
}

// The real progress dialog: the run ends, the user's "Ok" closes it, it
// deletes itself, and the run's files are there.
TEST_F(GasBNADialogTest, TheProgressDialogClosedWithOkDeletesItselfOnce)
{
    fixture();
    CTestKonvert& d = oeffne();
    delete d.fbna_netz;
    d.fbna_netz = new CGasBNATestNetz(2023u, CQString("BN1"), CQString("1"));
    // Must be set before the slot is called, as the override reads it at the start of the run.
    d.fmit_fortschritt = true;
    // As on the desktop: the log's timer watches the worker's end.
    CSessionVars::gib_instanz().setze_modus_wert(0);
    // Becomes null by itself when the dialog is deleted, which is how the deletion is checked
    // after the run.
    QPointer<CGasBNAThread> gesehen;
    QString stand;
    QElapsedTimer seit;
    seit.start();
    QTimer uhr;
    // BNAKonvert_slot does not return while the modal dialog is open, so the click has to come
    // from a timer that fires inside the dialog's own event loop. Each tick looks through the
    // top-level windows for a visible progress dialog.
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* fortschritt = dynamic_cast<CGasBNAThread*>(w);
            if (!fortschritt || !fortschritt->isVisible()) continue;
            gesehen = fortschritt;
            auto* ok = fortschritt->findChild<QPushButton*>(QStringLiteral("fbuttonok"));
            auto* log = fortschritt->findChild<QTextEdit*>(QStringLiteral("ftextbroser"));
            // Keeps the last state seen, because the dialog is gone when the message of a failed
            // time check is printed.
            stand = QStringLiteral("Ok %1, Protokoll: %2").arg(ok && ok->isEnabled()).arg(log ? log->toPlainText() : QString());
            // Waits for the enabled button and the closing line of the log; clicking on the button
            // alone could close the dialog before the log is complete.
            if (ok && ok->isEnabled() && log && log->toPlainText().contains(QStringLiteral("- Vorgang beendet -"))) ok->click();
            // A run that does not end fails the test instead of hanging it.
            if (seit.elapsed() > 20000) fortschritt->reject();
        }
    });
    uhr.start(50);
    d.BNAKonvert_slot();
    uhr.stop();
    // deleteLater only posts an event, and no event loop runs in the test body any more. Without
    // this call the dialog could still exist when the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(d.flaeufe, 1);
    EXPECT_LT(seit.elapsed(), 20000) << stand.toStdString();
    EXPECT_TRUE(gesehen.isNull());
    EXPECT_TRUE(QFileInfo::exists(datei("GAS_2023_BN1_1_stoerungen.xml")));
}

// Calls the end handler directly, with no worker and no shown progress dialog. It has to find the
// transfer dialog through the interface handle; the count of 3 set beforehand then enables
// sending. A handle without an owner yields no dialog.
TEST_F(GasBNADialogTest, TheProgressDialogsEndRefreshesTheTransferDialog)
{
    fixture();
    CTestKonvert& d = oeffne();
    d.fanzahl_unt_gesamt = CQString("3");
    CGasBNAThread fortschritt(nullptr);
    fortschritt.finterface = d.gib_interface();
    fortschritt.thread_beendet();
    EXPECT_TRUE(d.gib_form().fBNAkonvertsend->isEnabled());
    EXPECT_EQ(gib_gas_bna_dialog(d.gib_interface()), &d);
    CGasRInterface leer(nullptr);
    EXPECT_EQ(gib_gas_bna_dialog(&leer), nullptr);
}

// One dialog goes through send, status query and reset in turn, and each step builds on the last:
// the T-77 from the reply to the sending is what the query names and what makes the reset ask
// first.
TEST_F(GasBNADialogTest, SendPassesTheControlNumberOnStandardInputAndShowsTheReply)
{
    fixture();
    sender();
    CTestKonvert& d = oeffne();
    d.gib_form().fBNAkontrol->setText(QStringLiteral("K-geheim"));
    d.fanzahl_unt_gesamt = CQString("2");
    d.gib_form().fVerbosecheck->setChecked(true);
    {
        CBoxAntworten boxen;
        d.BNASend_slot();
        EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join(QLatin1Char('|')).toStdString();
    }
    // The script writes one argument per line. The lone "-" stands where the control number would
    // be, and the number itself arrives on standard input, so it does not show up in the argument
    // list.
    const QStringList argumente = QString::fromUtf8(lies_datei(datei("args.txt"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(argumente, (QStringList{"-gas", datei("bna_sender.steuer"), "-"}));
    EXPECT_EQ(lies_datei(datei("stdin.txt")), "K-geheim");
    // The script copied the control file while it ran, so this is what the tool was given.
    // Comparing the whole text also proves that the control number is not in it.
    EXPECT_EQ(lies_datei(datei("steuer_kopie.txt")),
              "berichtsJahrBT;2023\nbetriebsNummerBT;BN1\nnetznummerBT;1\nanzahlUntGesamtBT;2\nworking_dir;" +
                  aus().toUtf8() + "/\nbverbose;1\n");
    // The script leaves this mark only if proxy.conf existed during its run; together with the
    // next check it shows that the file lives no longer than the transfer.
    EXPECT_TRUE(QFileInfo::exists(datei("proxy_war_da.txt")));
    EXPECT_FALSE(QFileInfo::exists(datei("proxy.conf"))) << "removed after the run";
    EXPECT_EQ(d.ftransaktionsnummer, QStringLiteral("T-77"));
    EXPECT_EQ(d.gib_form().transaktionsmummerEdit->text(), QStringLiteral("T-77"));
    EXPECT_EQ(d.gib_form().statusEdit->palette().color(QPalette::Text), QColor(Qt::black));
    ASSERT_NE(d.gib_antwortbericht(), nullptr);
    EXPECT_EQ(d.gib_antwortbericht()->gib_titel(), QStringLiteral("Bericht Datenübertragung an die BNetzA"));

    // A status query names the known transaction and no count.
    d.BNAStatus_slot();
    // Each run overwrites the copy, so this is the query's control file. The positive check also
    // proves that the copy exists, without which the next line would pass on a missing file.
    EXPECT_TRUE(lies_datei(datei("steuer_kopie.txt")).contains("\ntransaktionsNummer;T-77\n"));
    EXPECT_FALSE(lies_datei(datei("steuer_kopie.txt")).contains("anzahlUntGesamtBT"));

    // Reset with a known transaction asks first; "Nein" starts nothing.
    QFile::remove(datei("steuer_kopie.txt"));
    {
        CBoxAntworten boxen;
        boxen.setze_knopf(QStringLiteral("Nein"));
        d.BNAReset_slot();
        ASSERT_EQ(boxen.texte().size(), 1);
        EXPECT_TRUE(boxen.texte()[0].contains(QStringLiteral("bereits Daten an die Bundesnetzagentur")));
    }
    EXPECT_FALSE(QFileInfo::exists(datei("steuer_kopie.txt")));
    {
        CBoxAntworten boxen;
        boxen.setze_knopf(QStringLiteral("Ja"));
        d.BNAReset_slot();
    }
    // A reset uses the same control file as sending but gives -1 as the count, where the sending
    // above gave 2.
    EXPECT_TRUE(lies_datei(datei("steuer_kopie.txt")).contains("\nanzahlUntGesamtBT;-1\n"));
}

// No control number is stored for BN1 here, so the field is empty. The refusal must come before
// anything is written: no control file, no proxy.conf, no start, and the known transaction number
// stays.
TEST_F(GasBNADialogTest, WithoutAControlNumberNothingIsStarted)
{
    fixture();
    sender();
    CTestKonvert& d = oeffne();
    d.ftransaktionsnummer = CQString("T-5");
    CBoxAntworten boxen;
    d.starte_bna_sender(GAS_BNA_STATUS);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(boxen.texte()[0], QStringLiteral("Bitte geben Sie ihre BNetzA-Kontrollnummer ein!"));
    EXPECT_FALSE(QFileInfo::exists(datei("bna_sender.steuer")));
    EXPECT_FALSE(QFileInfo::exists(datei("proxy.conf")));
    EXPECT_FALSE(QFileInfo::exists(datei("args.txt")));
    EXPECT_EQ(d.ftransaktionsnummer, QStringLiteral("T-5"));
    // Without a transaction number the status query does nothing at all.
    d.ftransaktionsnummer = CQString();
    d.BNAStatus_slot();
    // The recorder is still the one from above and collects across calls, so an unchanged size of
    // 1 means that the second call showed no box.
    EXPECT_EQ(boxen.texte().size(), 1);
}

TEST_F(GasBNADialogTest, ClosingEmptiesTheTemporaryFolder)
{
    CTestKonvert& d = oeffne(false);
    const QString temp = arbeit() + QStringLiteral("/temp");
    QDir().mkpath(temp);
    schreibe(temp + QStringLiteral("/a.html"), "x");
    // A name with a leading dot is hidden on Unix and missing from a plain directory listing. If
    // it were left behind, the folder could not be removed.
    schreibe(temp + QStringLiteral("/.b"), "y");
    d.show();
    d.SlotExit();
    EXPECT_FALSE(QFileInfo::exists(temp));
    EXPECT_FALSE(d.isVisible());
    // Without the folder it just closes.
    d.show();
    d.SlotExit();
    EXPECT_FALSE(d.isVisible());
}

}  // namespace
}  // namespace orvesta::test
