// The transfer dialog: its form, the status line and buttons per state of a
// combination, and the checks whether data must be converted again.
#include "zevav/bna/cbnaneukonvert.h"

#include "zevav/bna/cbnanetz.h"

#include "bna_konvertierung_testhilfe.h"
#include "bna_testdaten.h"
#include "zevav/bna/cbnathread.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

// Fixture for the dialog. It keeps the working folder, the length limits and the two global
// configuration flags under control, since all of these outlive a single dialog.
class BnaNeuKonvert : public bna_test::KonvertierungTest {
protected:
    void SetUp() override
    {
        // The dialog empties "<working folder>/temp" when it closes: a
        // folder of its own, not one that tests running beside it share.
        falter_arbeitsordner = gib_arbeitsverzeichnis_dir().absolutePath();
        setze_arbeitsverzeichnis(CQString(farbeitsordner.path()));
        // Four characters for the measures and ten for the comment: small enough for the cases to
        // step over a limit by one character.
        setze_maxima(4, 10);
        bna_konfiguration_geladen = false;
        bna_alternativkonfiguration_geladen = false;
    }
    // Undoes what SetUp changed for the whole process: the working folder, the flags and the
    // limits. The limits go by writing an empty section and reading the configuration again, as
    // changing the file alone has no effect on values already loaded.
    void TearDown() override
    {
        setze_arbeitsverzeichnis(CQString(falter_arbeitsordner));
        bna_alternativkonfiguration_geladen = false;
        bna_konfiguration_geladen = false;
        orvesta::test::schreibe_datei(fverz.pfad("orvesta.conf"), "[BNetzA]\n");
        lese_konfiguration();
    }
    // Deletes itself with the fixture, thus after TearDown has switched back to the old working
    // folder.
    QTemporaryDir farbeitsordner;
    QString falter_arbeitsordner;
    // Writes both limits to orvesta.conf and loads them. VSU_1_9 limits the comment and VSU_1_11_1
    // the measures, so the order in the file is the reverse of the parameters.
    void setze_maxima(int massnahmen, int kommentar)
    {
        orvesta::test::schreibe_datei(fverz.pfad("orvesta.conf"),
                                      "[BNetzA]\nZevav\\BNetzA_VSU_1_9_max=" + std::to_string(kommentar) +
                                          "\nZevav\\BNetzA_VSU_1_11_1_max=" + std::to_string(massnahmen) + "\n");
        lese_konfiguration();
    }
    // Writes the file with its modification time sekunden from now.
    void datei(const char* endung, int sekunden, const QByteArray& inhalt = "x")
    {
        QFile f(pfad(endung));
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper but
        // not the calling test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        // The buffer has to be written out before the time is set. Otherwise closing the file
        // would write it afterwards and replace the chosen time with the current one.
        f.flush();
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(sekunden), QFileDevice::FileModificationTime));
    }
    // A complete combination with one network.
    void kombination(CBNANeuKonvert& d, bool mit_netz = true)
    {
        // Sets the members directly instead of going through the combo boxes, so nothing is loaded
        // on the way. With mit_netz false the network object stays empty, for tests that load or
        // build it themselves.
        d.fjahr = CQString("2023");
        d.fbetriebsnummer = CQString("1234");
        d.fnetzbereich = CQString("1");
        if (mit_netz) d.fbna_netz = std::make_unique<CBNANetz>(netz(2, "1234", "1", 2023, "N1"));
    }

    // Gives the path of the orvesta.conf that setze_maxima and TearDown rewrite.
    orvesta::test::TempArbeitsverzeichnis fverz;
};

// Checks the dialog against the bare form, then the switches, the hint for a missing assignment
// and whether the texts fit.
TEST_F(BnaNeuKonvert, FormTexteUndAufbau)
{
    CBNANeuKonvert d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Datenübertragung zur BNetzA mit XML Webservice 2008"));
    EXPECT_EQ(d.objectName(), QStringLiteral("ui_BNAneuKonvert"));
    {
        // The form on an empty QDialog, to see its own sizes and title before CBNANeuKonvert
        // changes them.
        QDialog roh;
        ui_BNAneuKonvert f;
        f.setupUi(&roh);
        EXPECT_EQ(roh.size(), QSize(750, 472));
        EXPECT_EQ(roh.minimumSize(), QSize(750, 450));
        EXPECT_EQ(roh.windowTitle(), QStringLiteral("Export BNA"));
    }
    // The dialog grows past the form's size only where the texts need it.
    EXPECT_GE(d.minimumWidth(), 750);
    EXPECT_GE(d.minimumHeight(), 450);
    EXPECT_TRUE(d.form.buttonOk->isDefault());
    EXPECT_EQ(d.form.fBNAkontrol->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.form.fBNAkontrol->maximumWidth(), 200);
    // These four fields show values and take no input.
    for (QLineEdit* feld : {d.form.edirBNAtext, d.form.tdatumEdit, d.form.transaktionsmummerEdit, d.form.statusEdit})
        EXPECT_FALSE(feld->isEnabled()) << feld->objectName().toStdString();
    EXPECT_EQ(d.form.buttonHelp->shortcut(), QKeySequence(QStringLiteral("Alt+H")));
    EXPECT_EQ(d.form.buttonOk->shortcut(), QKeySequence(QStringLiteral("Alt+S")));
    // The form's table gives way to the program's own.
    EXPECT_TRUE(d.form.fdateientableView->isHidden());
    // Ends the test on a null pointer, because the next line dereferences the table.
    ASSERT_NE(d.fnetztabelle, nullptr);
    EXPECT_EQ(d.fnetztabelle->model()->columnCount(), 3);
    EXPECT_TRUE(d.form.filpushBNADatei->isHidden());
    // The widgets the upload reads.
    d.form.fVerbosecheck->setChecked(true);
    d.form.fBNAcheck->setChecked(true);
    // Ticking a box has to reach the member at once, as the members are what the checks and the
    // upload go by.
    EXPECT_TRUE(d.fverbose);
    EXPECT_TRUE(d.ftest_option);
    d.form.fVerbosecheck->setChecked(false);
    EXPECT_FALSE(d.fverbose);
    // Has to reset the member and the box together; otherwise the display would contradict the
    // option in force.
    d.initialisiere();
    EXPECT_FALSE(d.ftest_option);
    EXPECT_FALSE(d.form.fBNAcheck->isChecked());

    // There are no records, so the table shows a hint in its first cell instead of networks.
    d.zeige_dialog();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.fnetztabelle->model()->index(0, 0).data().toString(),
              QStringLiteral("Bitte den Netzen BNetzA-Betriebsnummer und -Netzbereich zuordnen"));
    // Runs after showing the dialog, when the layout has given the widgets their sizes.
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    // Saving the picture does not create folders and would fail without this one.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/bna_uebertragung.png")));
    d.close();
}

// Follows the choice from the year to the operator and the net area, with lists filled from the
// records in memory.
TEST_F(BnaNeuKonvert, AuswahlFuelltKombinationAusNetzsaetzen)
{
    // Two records that differ in net area: one entry for the year, two for the area.
    netz(2, "1234", "1", 2023, "N1");
    netz(2, "1234", "2", 2023, "N2");
    CBNANeuKonvert d;
    d.zeige_dialog();
    // The year before the current one is not among them: nothing is chosen.
    ASSERT_EQ(d.form.comboJahr->count(), 1);
    // With no year chosen, the dependent lists stay empty too.
    EXPECT_TRUE(d.fjahr.isEmpty());
    EXPECT_EQ(d.form.comboBetrieb->count(), 0);
    d.form.comboJahr->setCurrentIndex(0);
    // Called directly, so that the test does not hang on a change signal: a combo box that already
    // stands at index 0 sends none.
    d.comboJahr_slot();
    EXPECT_EQ(QString(d.fjahr), QStringLiteral("2023"));
    // The last operator number and net area of the lists become the choice.
    EXPECT_EQ(d.form.comboBetrieb->currentText(), QStringLiteral("1234"));
    EXPECT_EQ(d.form.comboNetzNummer->count(), 2);
    EXPECT_EQ(QString(d.fnetzbereich), d.form.comboNetzNummer->currentText());
    d.close();
}

// One state of the dialog and what it must show. vorbereiten runs on a combination with one
// network; knoepfe names, by object name, just those buttons the case makes a statement about.
struct SFall {
    const char* name;
    std::function<void(CBNANeuKonvert&)> vorbereiten;
    std::map<std::string, bool> knoepfe;
    QString statuszeile;  // empty: hidden
};

// The rows build on each other: neighbouring cases often differ in one member or in the age of one
// file, which shows what decides the status line.
TEST_F(BnaNeuKonvert, StatusUndKnoepfeJeZustand)
{
    const QString fehlerhaft = QStringLiteral("Zusatzdaten fehlerhaft: Daten müssen konvertiert werden!");
    const QString zusatz_neu = QStringLiteral("Zusatzdaten geändert: Daten müssen konvertiert werden!");
    const QString neu_konv = QStringLiteral("Daten neu konvertiert: Daten müssen an BNetzA neu übertragen werden!");
    const QString konv_fehler = QStringLiteral("Fehler bei der Datenkonvertierung!");
    // Four characters, exactly the limit set in SetUp. This is the longest valid text, and the
    // empty one counts as faulty.
    auto gueltig = [](CBNANeuKonvert& d) { d.fzusatzdaten.Massnahmen = CQString("abcd"); };

    const std::vector<SFall> faelle = {
        {"leere Massnahmen", [](CBNANeuKonvert&) {},
         {{"fBNA_XML", true}, {"button_BNAZusatz", true}, {"fBNAkonvertsend", false}, {"ButtonKonvDaten", false}},
         fehlerhaft},
        {"Massnahmen eine zu lang",
         [](CBNANeuKonvert& d) {
             // Five characters, one over the limit. The count "3" would enable sending, as the
             // case "konvertiert" shows, so here the button is locked by the faulty text.
             d.fzusatzdaten.Massnahmen = CQString("abcde");
             d.fanzahl_unt_gesamt = CQString("3");
         },
         {{"fBNAkonvertsend", false}}, fehlerhaft},
        {"Kommentar zu lang",
         [&](CBNANeuKonvert& d) {
             gueltig(d);
             // Eleven characters against a limit of ten. The measures are made valid first, so
             // that the comment alone is at fault.
             d.fzusatzdaten.Kommentar = CQString("12345678901");
         },
         {{"fBNAkonvertsend", false}}, fehlerhaft},
        {"gueltig, noch nicht konvertiert", gueltig,
         {{"fBNA_XML", true}, {"fBNAkonvertsend", false}, {"ButtonKonvDaten", false}, {"fBNAreset", true}}, QString()},
        {"konvertiert",
         [&](CBNANeuKonvert& d) {
             gueltig(d);
             // A filled total is the sign of a finished conversion and enables sending as well as
             // viewing the converted data.
             d.fanzahl_unt_gesamt = CQString("3");
         },
         {{"fBNAkonvertsend", true}, {"ButtonKonvDaten", true}, {"statusButton", false}}, QString()},
        {"Transaktion ohne gesendete Daten",
         [&](CBNANeuKonvert& d) {
             gueltig(d);
             // The transaction number alone enables the status query. The two view buttons also
             // need the files that they show, which the next case adds.
             d.ftransaktionsnummer = CQString("T-1");
         },
         {{"statusButton", true}, {"ButtonDaten", false}, {"ButtonStatus", false}}, QString()},
        {"Transaktion mit Daten und Pruefprotokoll",
         [&](CBNANeuKonvert& d) {
             gueltig(d);
             d.ftransaktionsnummer = CQString("T-1");
             d.fbna_status = CQString("VorPruefungOK");
             datei("_daten.xml", 0);
             datei("_status.xml", 0);
         },
         {{"statusButton", true}, {"ButtonDaten", true}, {"ButtonStatus", true}}, QString()},
        {"ohne Netze", [](CBNANeuKonvert& d) { d.fbna_netz.reset(); },
         {{"fBNA_XML", false}, {"button_BNAZusatz", true}, {"fBNAreset", true}}, QString()},
        {"Ersatzliste, Zusatzdaten fehlerhaft",
         [](CBNANeuKonvert&) { bna_alternativkonfiguration_geladen = true; },
         {{"fBNA_XML", false}, {"button_BNAZusatz", true}}, fehlerhaft},
        {"Ersatzliste, Zusatzdaten gueltig, Zusatzdatei ohne Netzdatei",
         [&](CBNANeuKonvert& d) {
             gueltig(d);
             // With the substitute list the same file state gives no status line and locks both
             // buttons; the next case repeats it without the flag and gets the message.
             bna_alternativkonfiguration_geladen = true;
             datei("_zusatz.xml", 0);
         },
         {{"fBNA_XML", false}, {"button_BNAZusatz", false}}, QString()},
        {"Zusatzdatei ohne Netzdatei",
         [&](CBNANeuKonvert& d) {
             gueltig(d);
             datei("_zusatz.xml", 0);
         },
         {{"fBNA_XML", true}}, zusatz_neu},
        {"Zusatzdatei nach der Konvertierung gespeichert",
         [&](CBNANeuKonvert& d) {
             gueltig(d);
             bna_konfiguration_geladen = true;
             // The age of the files decides. The network file is 100 seconds old and the extra
             // data is new, so the extra data was saved after the conversion.
             datei("_netz.xml", -100);
             datei("_zusatz.xml", 0);
         },
         {}, zusatz_neu},
        {"nach der Uebertragung neu konvertiert",
         [&](CBNANeuKonvert& d) {
             gueltig(d);
             bna_konfiguration_geladen = true;
             d.fanzahl_unt_gesamt = CQString("3");
             d.fbna_datum = CQString("01.02.2024");
             // "_daten.xml" stands for the last upload and "_netz.xml" for the last conversion.
             // The conversion is 100 seconds younger, so the data has to be sent again.
             datei("_daten.xml", -100);
             datei("_netz.xml", 0);
         },
         {{"fBNAkonvertsend", true}}, neu_konv},
        {"nach der Uebertragung fehlerhaft konvertiert",
         [&](CBNANeuKonvert& d) {
             gueltig(d);
             bna_konfiguration_geladen = true;
             // Same file times as in the case before but without a total, so the newer conversion
             // counts as failed and sending stays locked.
             d.fbna_datum = CQString("01.02.2024");
             datei("_daten.xml", -100);
             datei("_netz.xml", 0);
         },
         {{"fBNAkonvertsend", false}}, konv_fehler},
        {"uebertragen, danach nichts geaendert",
         [&](CBNANeuKonvert& d) {
             gueltig(d);
             bna_konfiguration_geladen = true;
             d.fanzahl_unt_gesamt = CQString("3");
             d.fbna_datum = CQString("01.02.2024");
             // The reverse of the two cases before: the upload is younger than the conversion, so
             // nothing is left to do and the line stays hidden.
             datei("_netz.xml", -100);
             datei("_daten.xml", 0);
         },
         {}, QString()},
        {"Netzkonfiguration nach der Konvertierung gespeichert",
         [&](CBNANeuKonvert& d) {
             gueltig(d);
             bna_konfiguration_geladen = true;
             // Here the assignment file is younger than the network file, so the list has to be
             // converted again.
             datei("_netz.xml", -100);
             datei("_netze.conf", 0);
         },
         {{"fBNA_XML", true}}, QStringLiteral("Netzliste geändert: Daten müssen konvertiert werden!")},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Files and flags of the previous case would change the result of the next one, so both
        // are cleared before the dialog is built.
        QDir(fordner.path()).removeRecursively();
        QDir().mkpath(fordner.path());
        bna_konfiguration_geladen = false;
        bna_alternativkonfiguration_geladen = false;
        CBNANeuKonvert d;
        kombination(d);
        fall.vorbereiten(d);
        // The state was set past the slots of the dialog, so the refresh has to be called by hand,
        // after vorbereiten.
        d.aktualisiere_status();
        for (const auto& [name, an] : fall.knoepfe) {
            auto* knopf = d.findChild<QPushButton*>(QString::fromStdString(name));
            // A misspelt name in the table ends the test here instead of crashing on the next
            // line.
            ASSERT_NE(knopf, nullptr) << name;
            EXPECT_EQ(knopf->isEnabled(), an) << name;
        }
        // isHidden gives the label's own state. isVisible would be false in each case, because the
        // dialog itself is not shown.
        EXPECT_EQ(d.form.statusLabel->isHidden(), fall.statuszeile.isEmpty());
        if (!fall.statuszeile.isEmpty()) EXPECT_EQ(d.form.statusLabel->text(), fall.statuszeile);
    }
}

// The same dialog goes from a good status to a bad one, so the colour has to follow each refresh.
TEST_F(BnaNeuKonvert, StatusfeldFarbe)
{
    CBNANeuKonvert d;
    kombination(d);
    d.fbna_status = CQString("VorPruefungOK");
    d.aktualisiere_status();
    EXPECT_EQ(d.form.statusEdit->palette().color(QPalette::Text), QColor(Qt::black));
    d.fbna_status = CQString("VorPruefungFehler");
    d.aktualisiere_status();
    EXPECT_EQ(d.form.statusEdit->text(), QStringLiteral("VorPruefungFehler"));
    // Compared with the dialog's own member, so the test holds for whatever marking colour is in
    // use.
    EXPECT_EQ(d.form.statusEdit->palette().color(QPalette::Text), d.fmarkierfarbe);
}

// Small deviations between the figures of the networks and those in "_netz.xml" do not count as a
// change. The pairs lie on both sides of the tolerance, which is narrower for the first MS figure
// than for the second.
TEST_F(BnaNeuKonvert, NetzwerteGegenNetzdatei)
{
    // For VSU_1_3, 0.5 in 1000 passes and 2 in 1000 does not; for VSU_1_4, 4 in 1000 passes and 6
    // does not. The last two rows cover a zero in the file: equal to 0.0 it is unchanged, against
    // 5.0 it is a change.
    struct {
        const char* element;
        CBNANetz::EWert art;
        double netzwert;
        const char* datei;
        bool geaendert;
    } const faelle[] = {
        {"VSU_1_3", CBNANetz::WERT_MS_1, 1000.0, "1000.5", false},  // 0.05 %
        {"VSU_1_3", CBNANetz::WERT_MS_1, 1000.0, "1002", true},     // 0.2 %
        {"VSU_1_4", CBNANetz::WERT_MS_2, 1000.0, "1004", false},    // 0.4 %
        {"VSU_1_4", CBNANetz::WERT_MS_2, 1000.0, "1006", true},     // 0.6 %
        {"VSU_1_8", CBNANetz::WERT_HOES_2, 0.0, "0", false},
        {"VSU_1_8", CBNANetz::WERT_HOES_2, 5.0, "0", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.element) + " " + f.datei);
        CBNANeuKonvert d;
        kombination(d);
        CBNANetz& n = *d.fbna_netz;
        // Clears the bits of all figures first, so that the network's own figures take no part.
        // Then the one bit at position f.art marks the figure under test.
        n.fgesetzt = 0;
        n.fgesetzt |= 1u << f.art;
        // The choice below yields one of the three members itself, not a copy, so the assignment
        // writes into the network object.
        n.fwert_ms_1 = n.fwert_ms_2 = n.fwert_hoes_2 = 0.0;
        (f.art == CBNANetz::WERT_MS_1 ? n.fwert_ms_1 : f.art == CBNANetz::WERT_MS_2 ? n.fwert_ms_2 : n.fwert_hoes_2) =
            f.netzwert;
        // Unset values stand empty in the file and count as unchanged.
        QByteArray xml = "<TransEinmalig><einmaligTE><VSU_1_2></VSU_1_2>";
        for (const char* e : {"VSU_1_3", "VSU_1_4", "VSU_1_5", "VSU_1_6", "VSU_1_7", "VSU_1_8"})
            xml += QByteArray("<") + e + ">" + (QByteArray(e) == f.element ? QByteArray(f.datei) : QByteArray()) +
                   "</" + e + ">";
        xml += "</einmaligTE></TransEinmalig>";
        // Written after the networks are prepared. The comparison reads this file against the
        // figures held in d.fbna_netz.
        datei("_netz.xml", 0, xml);
        EXPECT_EQ(d.ist_netzliste_geaendert(), f.geaendert);
    }
}

// Runs a whole conversion from the button slot to the files and checks that sending is locked
// before and enabled after it.
TEST_F(BnaNeuKonvert, KonvertierungSchreibtDateienUndGibtUebertragungFrei)
{
    baue_kombination();
    // The single interruption of the run, 45 minutes given in seconds. It is the "1" expected as
    // the total below.
    stoerung(fns, "A", bna_test::zeit(2023, 5, 2, 10, 0), 45 * 60, 12, 0.0);
    CBNANeuKonvert d;
    // Without a network object, as lade_bna_netz has to build it from the records.
    kombination(d, false);
    d.fzusatzdaten.Massnahmen = CQString("abcd");
    d.lade_bna_netz();
    ASSERT_TRUE(d.fbna_netz);
    ASSERT_EQ(d.fbna_netz->fnetze.size(), 2u);
    EXPECT_TRUE(d.form.fBNA_XML->isEnabled());
    EXPECT_FALSE(d.form.fBNAkonvertsend->isEnabled());

    // The progress dialog runs modally; close it once the run has ended.
    bool geschlossen = false;
    // BNAKonvert_slot does not return while the progress dialog is open, but the dialog's event
    // loop still serves timers. This timer looks for the dialog every 50 ms and closes it.
    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, [&] {
        // Null as long as no progress dialog is the active modal window; the timer then simply
        // tries again.
        auto* lauf = qobject_cast<CBNAThread*>(QApplication::activeModalWidget());
        // The bar is full once the run has ended and the dialog was refreshed.
        if (lauf == nullptr || lauf->fprogressbar->value() != lauf->fschritte) return;
        // Proves later that the dialog did appear and was closed from here.
        geschlossen = true;
        lauf->close();
    });
    warten.start(50);
    d.BNAKonvert_slot();
    // Stopped at once, since nothing further needs closing and the handler refers to local
    // variables.
    warten.stop();
    EXPECT_TRUE(geschlossen);
    EXPECT_EQ(d.fanzahl_unt_gesamt, CQString("1"));
    EXPECT_TRUE(QFile::exists(pfad("_netz.xml")));
    EXPECT_TRUE(QFile::exists(pfad("_stoerungen.xml")));
    // Without an own assignment file the list goes to the substitute file.
    EXPECT_TRUE(QFile::exists(pfad("_netze.zelconf")));
    EXPECT_FALSE(QFile::exists(pfad("_netze.conf")));
    EXPECT_TRUE(d.form.fBNAkonvertsend->isEnabled());
    EXPECT_TRUE(d.form.ButtonKonvDaten->isEnabled());
    // The file just written has to match the networks it came from. Otherwise the dialog would ask
    // for another conversion straight away.
    EXPECT_FALSE(d.ist_netzliste_geaendert());
}

// Closing with the OK button removes the temp folder. The second case makes that fail and checks
// what is kept.
TEST_F(BnaNeuKonvert, SchliessenLeertDasTempVerzeichnis)
{
    // Built from the working folder set in SetUp, so it is the folder the dialog clears.
    const QString temp = gib_arbeitsverzeichnis_dir().absolutePath() + QStringLiteral("/temp");
    struct {
        const char* name;
        bool gesperrt;
    } const faelle[] = {{"frei", false}, {"gesperrt", true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Both cases create the subfolder; the free case removes it again and keeps just the file
        // a.html.
        QDir().mkpath(temp + QStringLiteral("/sub"));
        orvesta::test::schreibe_datei((temp + QStringLiteral("/a.html")).toStdString(), "x");
        // A folder in place of a file cannot be removed as a file.
        if (!f.gesperrt) QDir(temp + QStringLiteral("/sub")).removeRecursively();
        CBNANeuKonvert d;
        kombination(d);
        QStringList meldungen;
        // Collects the error texts, so that their number and wording can be compared.
        d.fmelde_fehler = [&](const QString& text) { meldungen << text; };
        d.show();
        d.form.buttonOk->click();
        // The dialog closes in both cases; a failed clean-up does not hold it open.
        EXPECT_FALSE(d.isVisible());
        if (f.gesperrt) {
            ASSERT_EQ(meldungen.size(), 1);
            EXPECT_EQ(meldungen.first(), QStringLiteral("Fehler beim Löschen des temp. Verzeichnisses %1").arg(temp));
            // After a failure the network object is still there, whereas a clean close releases
            // it.
            EXPECT_TRUE(d.fbna_netz);
        } else {
            EXPECT_TRUE(meldungen.isEmpty());
            EXPECT_FALSE(QDir(temp).exists());
            EXPECT_FALSE(d.fbna_netz);
        }
        // Clears what the blocked case leaves behind.
        QDir(temp).removeRecursively();
    }
}

// Removing a row has to reach three places: the network object, the table and the assignment file.
TEST_F(BnaNeuKonvert, EntfernenSchreibtDieEigeneNetzzuordnung)
{
    // Two networks of the same combination in different voltage groups; the 2 of N1 comes back as
    // the last field of the written line.
    auto a = netz(2, "1234", "1", 2023, "N1");
    auto b = netz(4, "1234", "1", 2023, "N2");
    CBNANeuKonvert d;
    kombination(d, false);
    d.fbna_netz = std::make_unique<CBNANetz>(a);
    d.fbna_netz->fuege_netz_hinzu(b);
    // Both flags together put the dialog in the state with an assignment file of its own, so the
    // removal writes "_netze.conf" and not the substitute file.
    bna_konfiguration_geladen = true;
    d.fnetzkonfiguration_geladen = true;
    d.fuelle_netztabelle();
    ASSERT_EQ(d.fnetztabelle->model()->rowCount(), 2);
    // The row of N2, whatever the sort order.
    int zeile = d.fnetztabelle->model()->index(0, 2).data().toString() == QStringLiteral("N2") ? 0 : 1;
    // EntfernenEintrag works on the selection of the table, so the row has to be selected first.
    d.fnetztabelle->selectRow(zeile);
    d.EntfernenEintrag();
    ASSERT_EQ(d.fbna_netz->fnetze.size(), 1u);
    // Checks by network number that the selected network went and not its neighbour.
    EXPECT_EQ(QString(d.fbna_netz->fnetze.front()->gib_schluessel_wert().netz_nr), QStringLiteral("N1"));
    EXPECT_EQ(d.fnetztabelle->model()->rowCount(), 1);
    QFile f(pfad("_netze.conf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Operator, network number and voltage group in the form the parser reads back. trimmed drops
    // the line end.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).trimmed(), QStringLiteral("4711;N1;2"));
    // Without a selection nothing goes.
    d.fnetztabelle->clearSelection();
    // Called again while one network is still left, so a removal without a selection would show.
    d.EntfernenEintrag();
    EXPECT_EQ(d.fbna_netz->fnetze.size(), 1u);
}

}  // namespace
