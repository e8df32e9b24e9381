// The DVGW gas transfer dialog through its form, offscreen: lists from the
// output folder, the status texts and the buttons they enable, the login
// fields, the fault entry points and closing.
#include "tests/gas/dvgw/test_gasdvgw_status_hilfen.h"

#include "gas/dvgw/cgasdvgwkonvert.h"
#include "gas/model/cgasstoerung.h"
#include "gas/plausi/gas_plausi.h"
#include "tests/support/formpruefung.h"
#include "tests/gas/gas_feldtexte.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/csteuerdaten.h"
#include "foundation/shell/einstellung.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QLocale>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

using namespace orvesta::test;

namespace {

// A status in which every part has a date, while the event and the status check have none. Both
// empty lines matter: no event date lets the tests tell a pending event from a sent one, and no
// status date keeps the release button off until a test sets it.
const QByteArray kAlleDaten = "DVGWDatum_Bestand_HA;01.02.22 10:00\nDVGWDatum_Bestand_DsoGt16;x\n"
                              "DVGWDatum_Bestand_DsoLe16;x\nDVGWDatum_Bestand_GTA;x\nDVGWDatum_Ereigniss_HAL;\n"
                              "transaktionsNummer;T-9\nDatum_BNADaten;x\nDVGWDatum_Odorierung;x\nDVGWDatum_Status;\n";

class DvgwDialogTest : public ::testing::Test {
protected:
    // Builds the dialog without opening it. The lists and dates are read in oeffne_dvgw_dialog, so
    // a test writes its files first and then opens the dialog itself.
    std::unique_ptr<CGasDVGWKonvert> neuer_dialog()
    {
        auto d = std::make_unique<CGasDVGWKonvert>(nullptr, CQString("CDVGWKonvert"), false, Qt::WindowFlags());
        return d;
    }
    // The output folder of one test. GoogleTest builds a new fixture for each test, so no status
    // or login file carries over, and a dialog local to the test body is destroyed before the
    // folder.
    CDvgwOrdner fordner;
};

}  // namespace

TEST_F(DvgwDialogTest, FirstOpeningWithoutFolder)
{
    // Replaces the output folder prepared by the fixture with an empty setting. It must come
    // before opening, which is when the dialog looks for the folder.
    gib_sv_gas_dvgw_gas_ausgabeordner().setze_qwert(CQString());
    auto d = neuer_dialog();
    d->oeffne_dvgw_dialog();
    auto& f = d->gib_form();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("GAS-Datenübertragung zur DVGW mit XML Webservice 2010"));
    EXPECT_EQ(d->objectName(), QStringLiteral("CDVGWKonvert")) << "a named dialog keeps its name";
    EXPECT_EQ(f.edirDVGWtext->text(), QStringLiteral("Für Konvertierung DVGW-Ausgabeordner vorgeben"));
    EXPECT_EQ(f.comboJahr->count(), 0);
    // With no year to choose, these buttons stay off. The odorisation button checked below is the
    // exception and is enabled even without a folder.
    for (QPushButton* k : {f.Sende_BestandHA, f.Sende_BestandDsoGt16, f.Sende_BestandDsoLe16,
                           f.Sende_BestandGasTechnischeAnlagen, f.Sende_EreignisHausanschluss, f.Sende_BNADaten,
                           f.Pruefe_Status, f.Rufe_Freigabe, f.Lese_VuGas})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    EXPECT_TRUE(f.Sende_Oderierung->isEnabled());
    for (QLineEdit* feld : {f.edirDVGWtext, f.Datum_BestandHA, f.TransNr, f.Datum_Status})
        EXPECT_FALSE(feld->isEnabled()) << "display only";
    EXPECT_EQ(f.fDVGWpass->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(f.buttonOk->isDefault());
    EXPECT_GE(d->minimumWidth(), 740);
    EXPECT_TRUE(pruefe_texte_passen(d.get()));
    speichere_gas_bild(d.get(), "gas_dvgw_dialog_ohne_ordner.png");
}

TEST_F(DvgwDialogTest, AStatusFileListsItsYearAndOperatorAndFillsTheDates)
{
    // Year and operator come from the file name: DVGW_2021_4711_status.conf gives 2021 and 4711 in
    // the two lists.
    fordner.schreibe(QStringLiteral("DVGW_2021_4711_status.conf"), kAlleDaten);
    auto d = neuer_dialog();
    d->oeffne_dvgw_dialog();
    auto& f = d->gib_form();
    EXPECT_EQ(f.comboJahr->currentText(), QStringLiteral("2021")) << "the previous year is not listed";
    EXPECT_EQ(f.comboBetrieb->currentText(), QStringLiteral("4711"));
    // Opening also sets the global operator to the selected one, and the later file accesses
    // depend on that value.
    EXPECT_EQ(dvgw_betrieb, QStringLiteral("4711"));
    EXPECT_EQ(f.Datum_BestandHA->text(), QStringLiteral("01.02.22 10:00"));
    EXPECT_EQ(f.TransNr->text(), QStringLiteral("T-9"));
    EXPECT_TRUE(f.Lese_VuGas->isEnabled());
    EXPECT_TRUE(f.Lese_BestandHA->isEnabled());
    EXPECT_TRUE(f.Sende_BestandHA->isEnabled());
    EXPECT_TRUE(f.Pruefe_Status->isEnabled()) << "every part sent and no event pending";
    // The status check has no date yet, so the release is still held back although everything was
    // sent.
    EXPECT_FALSE(f.Rufe_Freigabe->isEnabled());
    EXPECT_TRUE(f.SOAPInfo->text().startsWith(QStringLiteral("SOAP-Pfad ")));
    EXPECT_TRUE(pruefe_texte_passen(d.get()));
    speichere_gas_bild(d.get(), "gas_dvgw_dialog.png");

    d->fdatum_status = CQString("heute");
    // Writing the status also refreshes the form: the release button is enabled without a separate
    // call to aktualisiere_anzeige.
    ASSERT_TRUE(d->schreibe_dvgw_status());
    EXPECT_TRUE(f.Rufe_Freigabe->isEnabled());
    const QList<QByteArray> zeilen = fordner.lies(QStringLiteral("DVGW_2021_4711_status.conf")).split('\n');
    // Nine lines, each ended by a newline, split into ten pieces, the last one empty. The order is
    // fixed, and an entry without a value keeps its line, as index 4 shows.
    ASSERT_EQ(zeilen.size(), 10);
    EXPECT_EQ(zeilen[0], "DVGWDatum_Bestand_HA;01.02.22 10:00");
    EXPECT_EQ(zeilen[4], "DVGWDatum_Ereigniss_HAL;");
    EXPECT_EQ(zeilen[8], "DVGWDatum_Status;heute");

    // Taking away the date of one part blocks both steps again. The release goes off too, although
    // the status date "heute" is still set.
    d->fdatum_odorierung = CQString();
    // Setting the member alone changes nothing on the form, so the buttons are brought up to date
    // here.
    d->aktualisiere_anzeige();
    EXPECT_FALSE(f.Pruefe_Status->isEnabled());
    EXPECT_FALSE(f.Rufe_Freigabe->isEnabled());
}

TEST_F(DvgwDialogTest, TheDatesAsTheSendersWriteThemAreShownWhole)
{
    // A sender's status text: the date and time in the system's short format.
    const QByteArray datum =
        QLocale::system().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat).toUtf8();
    // Every date field gets the same text. Day, month, hour and minute of the sample all have two
    // digits, so the text is not shortened by a single-digit part in a locale that drops leading
    // zeros.
    QByteArray status;
    for (const char* schluessel : {"DVGWDatum_Bestand_HA", "DVGWDatum_Bestand_DsoGt16", "DVGWDatum_Bestand_DsoLe16",
                                   "DVGWDatum_Bestand_GTA", "DVGWDatum_Ereigniss_HAL", "Datum_BNADaten",
                                   "DVGWDatum_Odorierung", "DVGWDatum_Status"})
        status += QByteArray(schluessel) + ';' + datum + '\n';
    fordner.schreibe(QStringLiteral("DVGW_2021_4711_status.conf"), status + "transaktionsNummer;T-9\n");
    auto d = neuer_dialog();
    d->oeffne_dvgw_dialog();
    auto& f = d->gib_form();
    EXPECT_EQ(f.Datum_BNADaten->text(), QString::fromUtf8(datum));
    EXPECT_TRUE(pruefe_texte_passen(d.get()));
    // The helper returns the texts that do not fit their field, so an empty list means that each
    // one is shown whole. The two combo boxes are checked along with the line edits.
    EXPECT_EQ(abgeschnittene_feldtexte({f.Datum_BestandHA, f.Datum_BestandDsoLe16, f.Datum_BestandDsoGt16,
                                        f.Datum_BestandGasTechnischeAnlagen, f.Datum_EreignisHausanschluss,
                                        f.Datum_BNADaten, f.Datum_Odorierung, f.Datum_Status, f.TransNr,
                                        f.comboJahr, f.comboBetrieb}),
              QStringList());
    speichere_gas_bild(d.get(), "gas_dvgw_dialog_daten.png");
}

TEST_F(DvgwDialogTest, TheInformationLineShowsAMissingUpdateSettingEmpty)
{
    // Other tests of this program register it; ctest runs each test in a process of its own.
    if (CVariableBasis::gib_steuervariable("/DVGW/Soap_upddat"))
        GTEST_SKIP() << "the setting is registered in this process";
    // A settings store without its database: an unknown key does not read as a value there either.
    auto steuer = std::make_unique<CSteuerDaten>();
    // The store is registered before the dialog opens, since the information line is filled at
    // that time. Only a plain pointer is handed over and the test keeps ownership.
    setze_steuerdaten(steuer.get());
    auto d = neuer_dialog();
    d->oeffne_dvgw_dialog();
    const QString info = d->gib_form().SOAPInfo->text();
    // Unregistered before the unique_ptr frees the store at the end of the test, so no global
    // pointer to a destroyed object remains.
    setze_steuerdaten(nullptr);
    // Takes over the global values again now that the store is gone, so that later tests in the
    // same process do not work with values read from it.
    CAmisc::gib_instanz()->uebernimm_globale_werte();
    // The label has to be the very end of the line, which proves that nothing was put in place of
    // the missing value.
    EXPECT_TRUE(info.endsWith(QStringLiteral(" - Letzte Aktualierung "))) << info.toStdString();
    EXPECT_FALSE(info.contains(QStringLiteral("nicht gefunden"))) << info.toStdString();
    EXPECT_FALSE(info.contains(QStringLiteral("false"))) << info.toStdString();
}

TEST_F(DvgwDialogTest, AStatusFileThatCannotBeWrittenIsReportedAndKeepsTheTexts)
{
    fordner.schreibe(QStringLiteral("DVGW_2021_4711_status.conf"), kAlleDaten);
    auto d = neuer_dialog();
    d->oeffne_dvgw_dialog();
    // A directory with the name of the status file makes opening it for writing fail, whatever
    // rights the user running the tests has.
    QDir(fordner.pfad()).mkdir(QStringLiteral("DVGW_2021_9_status.conf"));
    // The file name is built from the global operator when the status is written, so changing it
    // here sends the write to the blocked name. The year is still 2021 from the opening.
    dvgw_betrieb = CQString("9");
    d->fdatum_status = CQString("neu");
    CModalAntwort antwort;
    EXPECT_FALSE(d->schreibe_dvgw_status());
    ASSERT_EQ(antwort.texte().size(), 1);
    EXPECT_TRUE(antwort.texte()[0].startsWith(QStringLiteral("Datei "))) << antwort.texte()[0].toStdString();
    // The failed write must not discard the new date, otherwise the user could not try again.
    EXPECT_EQ(d->fdatum_status, QStringLiteral("neu"));
}

TEST_F(DvgwDialogTest, APasswordBeforeTheUserNameWritesNothing)
{
    fordner.schreibe(QStringLiteral("DVGW_2021_4711_status.conf"), kAlleDaten);
    auto d = neuer_dialog();
    d->oeffne_dvgw_dialog();
    auto& f = d->gib_form();
    // Real key events are sent, so the form's own handlers run for each character as they do when
    // a user types.
    QTest::keyClicks(f.fDVGWpass, QStringLiteral("pw"));
    EXPECT_FALSE(QFile::exists(fordner.pfad(QStringLiteral("DVGW_BN_4711.conf"))));
    EXPECT_FALSE(f.fNameE->isEnabled());
    // The user name is what allows the file to be written. The password typed earlier is not lost:
    // it is saved along with the name and read back as "pw" below.
    QTest::keyClicks(f.fDVGWuser, QStringLiteral("nb"));
    EXPECT_TRUE(QFile::exists(fordner.pfad(QStringLiteral("DVGW_BN_4711.conf"))));
    EXPECT_TRUE(f.fNameE->isEnabled());
    QTest::keyClicks(f.fNameE, QStringLiteral("Anna"));
    f.fVerbosecheck->setChecked(true);
    // Clears the globals first, so that the values compared below can only come from the file and
    // not from what the dialog left in memory.
    setze_dvgw_zugang_zurueck();
    // The reset also concerns the operator, and lese_betrieb needs it to find DVGW_BN_4711.conf.
    dvgw_betrieb = CQString("4711");
    lese_betrieb();
    EXPECT_EQ(dvgw_benutzer, QStringLiteral("nb"));
    EXPECT_EQ(dvgw_passwort, QStringLiteral("pw"));
    EXPECT_EQ(dvgw_ansprechpartner, QStringLiteral("Anna"));
    EXPECT_TRUE(dvgw_verbose);
}

TEST_F(DvgwDialogTest, TheFaultEntryPoints)
{
    auto d = neuer_dialog();
    CGasStoerung s(CGasSchluessel(2, CQString("4711"), CQString("N1"), 2023));
    {
        CModalAntwort antwort;
        // No login has been stored for operator 4711 yet, so the call ends with the hint on where
        // to configure it.
        d->melde_dvgw_ereignis(&s);
        ASSERT_EQ(antwort.texte().size(), 1);
        EXPECT_EQ(antwort.texte()[0], QStringLiteral("Der Zugang zum DVGW Soap-Server muss konfiguriert werden!\n"
                                                     "Siehe Datei->Datentransfer->DVGW-Export"));
    }
    dvgw_ansprechpartner = CQString();
    // Stores a login for the fault's operator, which gets the following calls past the
    // configuration message.
    ASSERT_TRUE(schreibe_dvgw_benutzer(nullptr, CQString("4711"), CQString("nb"), CQString("pw")));
    {
        // No fault location: an installation event, sent in a job that ends
        // with errors here (no service configured).
        CModalAntwort antwort;
        d->melde_dvgw_ereignis(&s);
        // A job that fails may show further windows, so only a minimum is required and the first
        // text identifies the job.
        ASSERT_GE(antwort.texte().size(), 1);
        EXPECT_EQ(antwort.texte()[0], QStringLiteral("Orvesta - GAS Datenübertragung DVGW"))
            << antwort.texte().join(QLatin1Char('|')).toStdString();
    }
    {
        CModalAntwort antwort;
        // Same fault and login, but the title of the job differs from the one above:
        // "Datenabfrage" for reading, "Datenübertragung" for sending.
        d->zeige_dvgw_ereignis(&s, true);
        ASSERT_GE(antwort.texte().size(), 1) << antwort.texte().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(antwort.texte()[0], QStringLiteral("Orvesta - GAS Datenabfrage DVGW"))
            << "the event is read from the portal";
    }
    {
        CModalAntwort antwort;
        d->gib_form().ZeigeCertifikat->click();
        ASSERT_EQ(antwort.texte().size(), 1) << "no portal host in this build";
        EXPECT_TRUE(antwort.texte()[0].contains(QStringLiteral("nicht verfügbar")));
    }
    // Both entry points have to put up with a missing fault. There is nothing to compare, the test
    // only has to get through the calls.
    d->melde_dvgw_ereignis(nullptr);
    d->zeige_dvgw_ereignis_pdf(nullptr);
}

TEST_F(DvgwDialogTest, CloseEmptiesTheTempFolder)
{
    QTemporaryDir arbeit;
    // The working directory is global to the process, so the old one is remembered and set again
    // at the end, before the temporary folder disappears.
    const CQString vorher(gib_arbeitsverzeichnis_dir().absolutePath());
    setze_arbeitsverzeichnis(CQString(arbeit.path()));
    QDir(arbeit.path()).mkdir(QStringLiteral("temp"));
    QFile datei(arbeit.filePath(QStringLiteral("temp/a.html")));
    // A file inside makes sure that a folder with content is removed, which a plain rmdir would
    // refuse.
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    auto d = neuer_dialog();
    d->show();
    d->gib_form().buttonOk->click();
    // The folder itself has to be gone as well, not only the file in it.
    EXPECT_FALSE(QDir(arbeit.filePath(QStringLiteral("temp"))).exists());
    EXPECT_TRUE(d->isHidden());
    setze_arbeitsverzeichnis(vorher);
}

TEST_F(DvgwDialogTest, AFaultFailingTheDvgwCheckHoldsBackTheStatusCheckUntilTheEventsAreSent)
{
    fordner.schreibe(QStringLiteral("DVGW_2021_4711_status.conf"), kAlleDaten);
    // Year and operator equal those of the status file, so the fault belongs to the selection the
    // dialog opens with.
    auto* s = new CGasStoerung(CGasSchluessel(2, CQString("4711"), CQString("N1"), 2021));
    // The dialog finds its faults in this list of loaded ones, so the entry must be made before
    // opening.
    CGasStoerung::fuege_geladene_stoerung_hinzu(s);
    auto d = neuer_dialog();
    d->oeffne_dvgw_dialog();
    CQString text;
    ASSERT_FALSE(plausi_dvgw(*s, text, false, false, false)) << "an empty fault breaks DVGW rules";
    // A negative result reports that a fault fails the check, while 0 means that there is none to
    // count. A caller must therefore not read it as a plain number.
    EXPECT_EQ(d->zaehle_dvgw_ereignisse(CQString("1")), -1);
    EXPECT_FALSE(d->gib_form().Pruefe_Status->isEnabled());
    // Once the events carry a sending date, the faulty entry no longer holds back the status
    // check.
    d->fdatum_ereignis_hal = CQString("gesendet");
    d->aktualisiere_anzeige();
    EXPECT_TRUE(d->gib_form().Pruefe_Status->isEnabled());
    dvgw_betrieb = CQString("andere");
    EXPECT_EQ(d->zaehle_dvgw_ereignisse(CQString("1")), 0) << "faults of other operators do not count";
    // Taken out of the list before the delete, because the list would otherwise keep a pointer to
    // freed memory. The test owns the fault throughout.
    CGasStoerung::entferne_geladene_stoerung(s);
    delete s;
}
