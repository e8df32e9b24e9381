// The event and forwarding pages of the sewage fault form: nothing written
// before a fault or while showing one, every edit into the record, the
// report time (a rejected time is not stored), the takeover between the
// address groups, the creator as taker in customer version 40, the staff
// lists, the time pre-fill and the clear buttons.
#include "abwasser/forms/cawereignis_widget.h"
#include "abwasser/forms/cawweiterleitung_widget.h"
#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "tests/abwasser/forms/aw_formular_testhilfen.h"
#include "tests/support/formpruefung.h"

#include "evaluations/causwahl_mitfilter.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/rechte/cmitarbeiter.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace orvesta::test {
namespace {

// Sewage fault with a loaded description, customer version and access mode
// of the desktop program for the test's time.
class AWSeiten : public AWFormularTest {
protected:
    void SetUp() override
    {
        AWFormularTest::SetUp();
        // Mode and customer version are shared by the whole process and are kept before they
        // change. The version is left alone here, but single tests set 40 or 27, and TearDown
        // undoes that.
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        fkunde = gib_ovmisc_kundenversion();
        // The fault takes its key from the network, so the network is created first.
        fnetz = gespeichertes_netz();
        fstoerung = gespeicherte_stoerung(fnetz.get());
    }
    void TearDown() override
    {
        // Drops the lists a test may have read from a file, so that the next test finds the name
        // fields in their plain form.
        loesche_mitarbeiterlisten();
        setze_kundenversion(fkunde);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        // The fault points to the network and therefore goes first, and both go before the base
        // class takes the database down.
        fstoerung.reset();
        fnetz.reset();
        AWFormularTest::TearDown();
    }
    // Valid between SetUp and TearDown, while fstoerung holds the record.
    CAWStoerung& s() { return *fstoerung; }

    std::unique_ptr<CAWNetz> fnetz;
    std::unique_ptr<CAWStoerung> fstoerung;
    int fmodus = 0;
    unsigned fkunde = 0;
};

TEST_P(AWSeiten, EreignisseiteSchreibtJedeEingabeSofort)
{
    CAWEreignis_widget seite;
    EXPECT_EQ(seite.objectName(), QStringLiteral("ui_AWEreignis"));
    // Before a fault no slot writes.
    seite.form.fMName->setText(QStringLiteral("vorher"));
    // The record gets its values while the page already shows "vorher". Showing the fault has to
    // bring "gespeichert" into the field and must not carry the old field text into the record.
    s().setze_string(e_as_s_meld_name, CQString("gespeichert"));
    s().setze_string(e_as_s_stoer_ort, CQString("Nordstadt"));
    seite.setze_stoerung(&s());
    EXPECT_EQ(QString(s().gib_string(e_as_s_meld_name)), QStringLiteral("gespeichert"));
    EXPECT_EQ(seite.form.fMName->text(), QStringLiteral("gespeichert"));
    EXPECT_EQ(seite.form.fSOrt->text(), QStringLiteral("Nordstadt"));
    // The postcode list belongs to customer version 27. isVisibleTo asks whether the widget would
    // show if the page did; the page itself is never shown here, so isVisible would be false in
    // any case.
    EXPECT_FALSE(seite.form.fMPLZCombo->isVisibleTo(&seite));

    // Pairs of input field and the record column it writes.
    const std::pair<CLineEdit*, unsigned> felder[] = {
        {seite.form.fMName, e_as_s_meld_name},       {seite.form.fMTelefon, e_as_s_meld_telefon},
        {seite.form.fMStrasse, e_as_s_meld_strasse}, {seite.form.fMPLZ, e_as_s_meld_plz},
        {seite.form.fMOrtsteil, e_as_s_meld_ortsteil}, {seite.form.fSHausnummer, e_as_s_stoer_hausnr},
        {seite.form.fMErfasser, e_as_s_meld_erfasser}};
    for (const auto& [feld, spalte] : felder) {
        // The text contains the column number, so a field wired to the wrong column is caught. The
        // record is read right after setText: no save or change of focus is needed.
        feld->setText(QStringLiteral("Wert %1").arg(spalte));
        EXPECT_EQ(QString(s().gib_string(spalte)), QStringLiteral("Wert %1").arg(spalte)) << spalte;
    }
    // Sets the free text of the editable list without choosing an entry; this too has to reach the
    // record.
    seite.form.eInhaltMeldung->setEditText(QStringLiteral("Geruch"));
    EXPECT_EQ(QString(s().gib_string(e_as_s_meld_inhalt)), QStringLiteral("Geruch"));
    seite.form.fMeldungstext->setText(QStringLiteral("Schacht übergelaufen"));
    EXPECT_EQ(QString(s().gib_meldungstext()), QStringLiteral("Schacht übergelaufen"));
    // The page is never laid out on a screen, so it gets its preferred size before the check that
    // its texts fit.
    seite.resize(seite.sizeHint());
    pruefe_texte_passen(&seite);
}

// An unset report time has to stay unset in the record, even though the field cannot be empty and
// shows a day.
TEST_P(AWSeiten, MeldungszeitOhneWertZeigtDenVorgabetagUndSchreibtNichts)
{
    CAWEreignis_widget seite;
    ASSERT_TRUE(s().gib_zeit(e_as_v_meld_zeit).ist_ungueltig());
    seite.setze_stoerung(&s());
    EXPECT_TRUE(s().gib_zeit(e_as_v_meld_zeit).ist_ungueltig());
    // The field shows a day in 2024, the year of the stored fault, while the record above is still
    // unset.
    EXPECT_EQ(seite.form.fMeldungszeitpunkt2->gib_qdatetime().date().year(), 2024);

    // A time the field rejects is not stored.
    const CZeitVDN gueltig(14, 3, 2024, 9, 12, 0, 0);
    // Changes the record behind the page's back, so field and record now differ. That makes the
    // two slot calls distinguishable: false leaves the record's 14 March alone, true copies the
    // time from the field over it.
    s().setze_zeit(e_as_v_meld_zeit, gueltig);
    seite.Meldungszeitpunkt_slot(false);
    EXPECT_EQ(s().gib_zeit(e_as_v_meld_zeit).gib_qdatetime(), gueltig.gib_qdatetime());
    seite.Meldungszeitpunkt_slot(true);
    EXPECT_EQ(s().gib_zeit(e_as_v_meld_zeit).gib_qdatetime(), seite.form.fMeldungszeitpunkt2->gib_qdatetime());

    seite.form.fMeldungszeitpunkt2pB->click();
    // Read after the click, so a few seconds may lie between the two. The five seconds allow for a
    // slow run.
    const QDateTime jetzt = QDateTime::currentDateTime();
    EXPECT_LE(std::abs(s().gib_zeit(e_as_v_meld_zeit).gib_qdatetime().secsTo(jetzt)), 5);
}

TEST_P(AWSeiten, UebernahmeVomStoerungsortFuelltNurLeereNamenAberImmerDenOrt)
{
    // With this setting the takeover runs from the fault location to the caller. It is set before
    // the page is built, because the button's text is checked straight after construction.
    gib_sv_abwasser_datenuebername_vom_anrufer().setze_wert(E_NEIN);
    CAWEreignis_widget seite;
    EXPECT_EQ(seite.form.fuebernehmenAnruferpB->text(), QStringLiteral("Daten vom Störungsort übernehmen"));
    // The caller already has a name and a postcode, the location has a name and a street but no
    // postcode. So the name stays, the street is filled with "Weg 1", and the postcode 12345 is
    // lost: a filled name is protected, address fields are overwritten even by empty ones.
    s().setze_string(e_as_s_meld_name, CQString("Anrufer bleibt"));
    s().setze_string(e_as_s_meld_plz, CQString("12345"));
    s().setze_string(e_as_s_stoer_name, CQString("Pumpwerk"));
    s().setze_string(e_as_s_stoer_strasse, CQString("Weg 1"));
    seite.setze_stoerung(&s());
    seite.form.fuebernehmenAnruferpB->click();
    EXPECT_EQ(QString(s().gib_string(e_as_s_meld_name)), QStringLiteral("Anrufer bleibt"));
    EXPECT_EQ(QString(s().gib_string(e_as_s_meld_strasse)), QStringLiteral("Weg 1"));
    // Record and field are both checked, since the takeover has to update what is on screen as
    // well.
    EXPECT_EQ(seite.form.fMStrasse->text(), QStringLiteral("Weg 1"));
    // The source's empty postcode empties the target's.
    EXPECT_EQ(QString(s().gib_string(e_as_s_meld_plz)), QString());
    EXPECT_EQ(seite.form.fMPLZ->text(), QString());
}

// In this version showing a fault does write to it: a missing taker is filled with the creator,
// here "anna" from the stored fault.
TEST_P(AWSeiten, KundeVierzigNimmtDenErstellerAlsErfasser)
{
    // Set before the page is built, as the page also hides the caller's installation button in
    // this version.
    setze_kundenversion(40);
    CAWEreignis_widget seite;
    seite.setze_stoerung(&s());
    EXPECT_EQ(QString(s().gib_string(e_as_s_meld_erfasser)), QStringLiteral("anna"));
    EXPECT_EQ(seite.form.fMErfasser->text(), QStringLiteral("anna"));
    EXPECT_FALSE(seite.form.fMAnlagepB->isVisibleTo(&seite));
}

TEST_P(AWSeiten, WeiterleitungZeigtOhneZuSchreibenUndSchreibtJedeZeile)
{
    CAWWeiterleitung_widget seite;
    EXPECT_EQ(seite.objectName(), QStringLiteral("ui_AWWeiterleitung"));
    s().setze_string(e_as_s_wl_an5, CQString("Polizei Revier"));
    s().setze_zeit(e_as_v_wl_um5, CZeitVDN(3, 3, 2024, 10, 30, 0, 0));
    seite.setze_stoerung(&s());
    // The widget arrays count from 0 and the columns from 1, so an5 belongs to index 4.
    EXPECT_EQ(seite.form.fan[4]->text(), QStringLiteral("Polizei Revier"));
    EXPECT_EQ(QString(s().gib_string(e_as_s_wl_an5)), QStringLiteral("Polizei Revier"));

    // Clear: the unset time (year 3001), the name stays.
    seite.form.fanC[4]->click();
    // Year 3001 is how an unset time is stored; ist_ungueltig answers true for it.
    EXPECT_EQ(s().gib_zeit(e_as_v_wl_um5).gib_jahr(), 3001);
    EXPECT_TRUE(s().gib_zeit(e_as_v_wl_um5).ist_ungueltig());
    EXPECT_EQ(QString(s().gib_string(e_as_s_wl_an5)), QStringLiteral("Polizei Revier"));

    // "Arbeiten erledigt um" stores now, to the second.
    seite.form.farbeit_erledigtpB->click();
    // The time goes into the twelfth time column. Milliseconds are cut to 0, so the stored time
    // can lie up to a second before the click.
    const CZeitVDN erledigt = s().gib_zeit(e_as_v_wl_um12);
    EXPECT_LE(std::abs(erledigt.gib_qdatetime().secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(erledigt.gib_qdatetime().time().msec(), 0);
    seite.resize(seite.sizeHint());
    pruefe_texte_passen(&seite);
}

// A name entered in a row without a time fills in the day of the report. The time of day is
// dropped: 14.03.2024 09:12 becomes 14.03.2024 00:00.
TEST_P(AWSeiten, NameOhneZeitNimmtDenMeldetagEinmal)
{
    s().setze_zeit(e_as_v_meld_zeit, CZeitVDN(14, 3, 2024, 9, 12, 0, 0));
    CAWWeiterleitung_widget seite;
    seite.setze_stoerung(&s());
    // A precondition: a row in list mode fills no time. ist_listenmodus counts rows from 1, so 3
    // is the row of fan[2].
    ASSERT_FALSE(seite.ist_listenmodus(3));
    // A single letter is enough, as the page reacts to each change of the text and does not wait
    // for the whole name.
    seite.form.fan[2]->setText(QStringLiteral("B"));
    const CZeitVDN zeit = s().gib_zeit(e_as_v_wl_um3);
    EXPECT_EQ(zeit.gib_qdatetime(), QDateTime(QDate(2024, 3, 14), QTime(0, 0)));
    EXPECT_EQ(QString(s().gib_string(e_as_s_wl_an3)), QStringLiteral("B"));
    // A set time is kept.
    s().setze_zeit(e_as_v_wl_um3, CZeitVDN(15, 3, 2024, 11, 0, 0, 0));
    seite.form.fan[2]->setText(QStringLiteral("Bernd"));
    EXPECT_EQ(s().gib_zeit(e_as_v_wl_um3).gib_qdatetime(), QDateTime(QDate(2024, 3, 15), QTime(11, 0)));
}

TEST_P(AWSeiten, ListenzeileZeigtDieListeMitDemGespeichertenNamen)
{
    QFile datei(fverz.qpfad(QStringLiteral("mitarbeiter.txt")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // The number after the name is the row the list is for. Both names go to row 1, so row 2 keeps
    // its plain field.
    datei.write("Meier;1\nSchulz;1\n");
    // Closing flushes the text to disk before it is read again by name.
    datei.close();
    lese_mitarbeiterlisten(CQString(datei.fileName()));
    // A name missing from the list, as an older record may have. It must not get lost when the row
    // shows a list in place of the field.
    s().setze_string(e_as_s_wl_an1, CQString("Fremd"));
    CAWWeiterleitung_widget seite;
    seite.setze_stoerung(&s());
    ASSERT_TRUE(seite.ist_listenmodus(1));
    EXPECT_FALSE(seite.ist_listenmodus(2));
    EXPECT_FALSE(seite.form.fan[0]->isVisibleTo(&seite));
    EXPECT_TRUE(seite.form.ean[0]->isVisibleTo(&seite));
    // Two names from the file plus the stored one, which is added at the end, index 2, and
    // selected.
    ASSERT_EQ(seite.form.ean[0]->count(), 3);
    EXPECT_EQ(seite.form.ean[0]->itemText(2), QStringLiteral("Fremd"));
    EXPECT_EQ(seite.form.ean[0]->currentText(), QStringLiteral("Fremd"));
    seite.form.ean[0]->setEditText(QStringLiteral("Schulz"));
    EXPECT_EQ(QString(s().gib_string(e_as_s_wl_an1)), QStringLiteral("Schulz"));
    // Choosing a name from a list fills no time.
    EXPECT_TRUE(s().gib_zeit(e_as_v_wl_um1).ist_ungueltig());
}

// Customer version 27: the address items through the street directory of the
// sewage database.
class AWSeitenKunde27 : public AWSeiten {
protected:
    void SetUp() override
    {
        // The base class keeps the former customer version before 27 is set below, so its TearDown
        // can put it back. It also opens the database that takes the directory.
        AWSeiten::SetUp();
        // Set before a test builds its page, which decides then between plain fields and lists.
        setze_kundenversion(27);
        QSqlQuery q(fs->verbindung()->gib_qsqldatabase());
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE ux_strassen (plz VARCHAR(20), gemeinde VARCHAR(80), "
                                          "ortsteil VARCHAR(80), strasse VARCHAR(80))")));
        // The rows are chosen for the tests: 54311 and Trierweiler lead to exactly one place,
        // district and postcode, while 54290 has two districts and leaves the choice open.
        const char* const zeilen[][4] = {{"54290", "Trier", "Mitte", "Hauptmarkt"},
                                         {"54290", "Trier", "Kürenz", "Domänenstraße"},
                                         {"54311", "Trierweiler", "Sirzenich", "Dorfstraße"}};
        for (const auto& z : zeilen) {
            ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO ux_strassen (plz, gemeinde, ortsteil, strasse) VALUES (?, ?, ?, ?)")));
            for (const char* w : z)
                q.addBindValue(QString::fromUtf8(w));
            ASSERT_TRUE(q.exec());
        }
    }
};

// A postcode with one place and one district fills both. The street is emptied, since "Alte
// Straße" belonged to the former address, and the only street known for 54311 is not filled in by
// itself.
TEST_P(AWSeitenKunde27, PostleitzahlFuelltOrtUndLeertDieStrasse)
{
    s().setze_string(e_as_s_stoer_strasse, CQString("Alte Straße"));
    CAWEreignis_widget seite;
    EXPECT_EQ(seite.form.LSName->text(), QStringLiteral("Name/Anlage"));
    // The field and the list share a place in the form, and this version shows the list.
    EXPECT_FALSE(seite.form.fSPLZ->isVisibleTo(&seite));
    EXPECT_TRUE(seite.form.fSPLZCombo->isVisibleTo(&seite));
    seite.setze_stoerung(&s());
    seite.form.fSPLZCombo->setEditText(QStringLiteral("54311"));
    EXPECT_EQ(QString(s().gib_string(e_as_s_stoer_plz)), QStringLiteral("54311"));
    EXPECT_EQ(QString(s().gib_string(e_as_s_stoer_ort)), QStringLiteral("Trierweiler"));
    EXPECT_EQ(QString(s().gib_string(e_as_s_stoer_ortsteil)), QStringLiteral("Sirzenich"));
    EXPECT_EQ(QString(s().gib_string(e_as_s_stoer_strasse)), QString());
    // The place list on screen follows the value filled into the record.
    EXPECT_EQ(seite.form.fSOrtCombo->currentText(), QStringLiteral("Trierweiler"));

    // The caller's postcode missing from the directory changes only that field.
    s().setze_string(e_as_s_meld_ort, CQString("Irgendwo"));
    // The directory has no 99999. The postcode is stored as typed and the place stays "Irgendwo",
    // so an address outside the directory can still be recorded.
    seite.form.fMPLZCombo->setEditText(QStringLiteral("99999"));
    EXPECT_EQ(QString(s().gib_string(e_as_s_meld_plz)), QStringLiteral("99999"));
    EXPECT_EQ(QString(s().gib_string(e_as_s_meld_ort)), QStringLiteral("Irgendwo"));
}

// The reverse way: the place is given and leads to district and postcode. This works without a
// choice because Trierweiler has a single row; Trier, with Mitte and Kürenz, would not name one
// district.
TEST_P(AWSeitenKunde27, OrtMitEinemOrtsteilNimmtIhnUndDiePostleitzahl)
{
    CAWEreignis_widget seite;
    seite.setze_stoerung(&s());
    seite.form.fSOrtCombo->setEditText(QStringLiteral("Trierweiler"));
    EXPECT_EQ(QString(s().gib_string(e_as_s_stoer_ort)), QStringLiteral("Trierweiler"));
    EXPECT_EQ(QString(s().gib_string(e_as_s_stoer_plz)), QStringLiteral("54311"));
    EXPECT_EQ(QString(s().gib_string(e_as_s_stoer_ortsteil)), QStringLiteral("Sirzenich"));
    // A street chosen with the postcode known keeps it.
    seite.form.fSStrasseCombo->setEditText(QStringLiteral("Dorfstraße"));
    EXPECT_EQ(QString(s().gib_string(e_as_s_stoer_strasse)), QStringLiteral("Dorfstraße"));
}

// Picks an installation from the database. Its name and its whole address go to the fault location
// in one step, with no typing in the single fields.
TEST_P(AWSeitenKunde27, AnlageGibtNameUndAdresse)
{
    QSqlQuery q(fs->verbindung()->gib_qsqldatabase());
    // The table has to exist, with its one row, before the button is pressed, as its rows make up
    // the dialog's choice.
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE ux_anlagen (anlage VARCHAR(20), sparte VARCHAR(5), plz VARCHAR(10), "
                                      "gemeinde VARCHAR(40), ortsteil VARCHAR(40), strasse VARCHAR(40), "
                                      "hausnr VARCHAR(10))")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO ux_anlagen VALUES ('Pumpwerk', 'AW', '54311', 'Trierweiler', "
                                      "'Sirzenich', 'Dorfstraße', '4')")));
    CAWEreignis_widget seite;
    seite.setze_stoerung(&s());
    // The one listed installation is chosen from the dialog.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CAuswahl_mitFilter*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // One row in the model means that the installation was found, and index 0 below is valid.
        ASSERT_EQ(d->form.tabelle->model()->rowCount(), 1);
        d->form.tabelle->selectRow(0);
        d->itemSelected(d->form.tabelle->model()->index(0, 0));
    });
    seite.form.fSAnlagepB->click();
    // The name comes from the column anlage. The house number is not part of the street directory,
    // so it can only come from this table.
    EXPECT_EQ(QString(s().gib_string(e_as_s_stoer_name)), QStringLiteral("Pumpwerk"));
    EXPECT_EQ(QString(s().gib_string(e_as_s_stoer_hausnr)), QStringLiteral("4"));
    EXPECT_EQ(seite.form.fSOrtCombo->currentText(), QStringLiteral("Trierweiler"));
}

// A fixture derived from another still needs its own instantiation, as TEST_P cases run only for
// suites that have one. Both suites run on SQLite, and the naming function supplies the suffix of
// the test names.
INSTANTIATE_TEST_SUITE_P(Datenbanken, AWSeitenKunde27, ::testing::Values(CAWZweiSitzungen::SQLite),
                         aw_sitzungen_art_name);

INSTANTIATE_TEST_SUITE_P(Datenbanken, AWSeiten, ::testing::Values(CAWZweiSitzungen::SQLite), aw_sitzungen_art_name);

}  // namespace
}  // namespace orvesta::test
