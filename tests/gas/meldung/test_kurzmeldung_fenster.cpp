// The gas quick-entry window (customer version 25) opened the way the
// module does after the new-fault dialog: the list of missing mandatory
// entries, typed entries in their columns, "Weiter" (report, save, release,
// fault form), "Abbrechen" and other closes (delete), a record locked
// elsewhere and the lock conflict.
#include "tests/gas/meldung/kurzmeldung_testhilfen.h"

#include "gas/model/cgasinfobasis.h"
#include "gas/model/gas_plausi_dienste.h"
#include "gas/navigation/cgasmeldungsliste.h"
#include "gas/navigation/gas_meldungen_registrierung.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "evaluations/cpopupauswahl.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvesta::test {
namespace {

const char* const ALLE_FEHLEN =
    "Fehlende Pflichtangabe: Inhalt der Meldung,Meldungsbeschreibung,Telefon,Name,Strasse,Ort,Weitergabe an,"
    "Weitergabe Zeit";

class KurzmeldungTest : public GasKurzmeldungTest {
protected:
    // Setting the text is followed by emitting the signal by hand, so that the window reacts as it
    // does to a choice by the operator.
    void waehle_inhalt(CGasZOBRELWarteWidgetImpl* f, const char* code)
    {
        f->form.fminhaltAuswahl->setze_text(CQString(code));
        emit f->form.fminhaltAuswahl->auswahl_geandert_signal(f->form.fminhaltAuswahl);
    }
    // Everything a gas-smell call needs, typed as the operator does.
    void fuelle_anruf(CGasZOBRELWarteWidgetImpl* f)
    {
        waehle_inhalt(f, "1");
        QTest::keyClicks(f->form.fMeldungstext, "Gasgeruch im Keller");
        QTest::keyClicks(f->form.fTelefon, "0711 4711");
        QTest::keyClicks(f->form.fName, "Berger");
        QTest::keyClicks(f->form.fStrasse, "Lindenweg");
        QTest::keyClicks(f->form.fHausnummer, "7a");
        QTest::keyClicks(f->form.fPLZ, "70173");
        QTest::keyClicks(f->form.fOrt, "Stuttgart");
        QTest::keyClicks(f->form.fan1, "Bereitschaft");
    }
    // Some tests ask this after the record may have been deleted, so it must come before anything
    // that reads from s.
    static bool ist_offen(CGasStoerung* s) { return CGasStoerung::ist_geladen(s); }
    // Counts the forms on this one record, so that a second editor shows up as 2 and forms of
    // other records do not disturb the result.
    static size_t stoerungsformulare(CGasStoerung* s)
    {
        size_t n = 0;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* f = dynamic_cast<CTestGasFormular*>(w); f && f->stoerung == s) ++n;
        return n;
    }
};

TEST_F(KurzmeldungTest, NeueMeldungOeffnetDasFensterMitAllenPflichtangabenOffen)
{
    netz("222", "N5", 2);
    CGasZOBRELWarteWidgetImpl* f = neue_meldung();
    ASSERT_NE(f, nullptr);
    CGasStoerung* s = f->gib_stoerung();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(f->gib_unterfenster(), nullptr);
    EXPECT_EQ(f->gib_unterfenster()->mdiArea(), gib_mdi_bereich());
    EXPECT_EQ(f->objectName(), "CKurzmeldungsfenster");
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Wartenmeldung %1").arg(QString(s->gib_name())));
    // The dialog makes a message: its key texts stand for the net.
    EXPECT_EQ(f->form.fnetzbetrnr->text(), QString(s->gib_schluessel().gib_evunummer()));
    EXPECT_EQ(f->form.fnetznmr->text(), QString(s->gib_schluessel().gib_netznummer()));
    EXPECT_EQ(f->form.fberichtjahr->text(), "2024");
    EXPECT_EQ(f->form.fstoernmrt->text(), QString(s->gib_string(e_gs_s_nummer)));
    EXPECT_EQ(f->form.LMeldeadresse->text(), "Störfallort");
    EXPECT_EQ(f->form.LMeldung->text(), QString::fromUtf8(ALLE_FEHLEN));
    // "Weiter" stays locked as long as the list names a missing entry.
    EXPECT_FALSE(f->form.fstoerungButton->isEnabled());
    // The message time is taken at once; begin equals it.
    EXPECT_FALSE(s->gib_zeit(e_gs_v_meld_zeit).ist_ungueltig());
    EXPECT_EQ(s->gib_zeit(e_gs_v_ta), s->gib_zeit(e_gs_v_meld_zeit));
    EXPECT_TRUE(s->hat_schreibberechtigung());
    EXPECT_TRUE(f->form.fTelefon->isEnabled());
    EXPECT_TRUE(f->form.fquit->isEnabled());
    EXPECT_FALSE(f->form.feAnwender->isEnabled());
    // Without a staff list the target is typed in fan1 and the choice ean1 is hidden; the test
    // with a staff list checks the reverse.
    EXPECT_TRUE(f->form.ean1->isHidden());
    EXPECT_FALSE(f->form.fan1->isHidden());
    EXPECT_EQ(f->gib_formularart(), EGasFormularArt::kurzmeldung);
}

TEST_F(KurzmeldungTest, GasgeruchAnrufWeiterBerichtSpeichertGibtFreiUndOeffnetStoerungsformular)
{
    netz("222", "N5", 2);
    int berichte = 0;
    QString vorlage;
    // The report service is replaced by a recorder. It refers to locals of this test, so it may
    // run only while the test body is active.
    gib_gas_stoerungsformular_dienste().zeige_stoerungsbericht =
        [&](QMdiArea*, CGasStoerung*, const QString& xsl, const QString& titel, const QString&) {
            ++berichte;
            vorlage = xsl;
            EXPECT_TRUE(titel.isEmpty());
        };
    registriere_gas_meldungen_und_filter();
    setze_app_modus(1);
    CGasZOBRELWarteWidgetImpl* f = neue_meldung();
    ASSERT_NE(f, nullptr);
    CGasStoerung* s = f->gib_stoerung();
    fuelle_anruf(f);

    // With nothing missing the label holds a single space, not an empty text.
    EXPECT_EQ(f->form.LMeldung->text(), " ");
    EXPECT_TRUE(f->form.fstoerungButton->isEnabled());
    // isVisibleTo() asks whether the label would show if the window did, so the main window need
    // not be on screen.
    EXPECT_TRUE(f->form.LkritMeldung->isVisibleTo(f));
    // (column, value) as typed; the setting is off: the fault location.
    const std::pair<int, const char*> erwartet[] = {
        {e_gs_s_meld_inhalt, "1"},        {e_gs_s_stoer_telefon, "0711 4711"}, {e_gs_s_stoer_name, "Berger"},
        {e_gs_s_stoer_strasse, "Lindenweg"}, {e_gs_s_stoer_hausnr, "7a"},     {e_gs_s_stoer_plz, "70173"},
        {e_gs_s_stoer_ort, "Stuttgart"}, {e_gs_s_wl_an1, "Bereitschaft"},     {e_gs_s_meld_telefon, ""},
        {e_gs_s_meld_name, ""}};
    // The last two rows expect empty text: the caller's columns must stay untouched while the
    // address fields write to the fault location.
    for (const auto& e : erwartet) EXPECT_EQ(s->gib_string(e.first), QString::fromUtf8(e.second)) << e.first;
    EXPECT_EQ(s->gib_meldetext(), "Gasgeruch im Keller");
    // The forwarding target alone gave the message date at 00:00.
    const CZeitVDN um1 = s->gib_zeit(e_gs_v_wl_um1);
    // The date is read next, so an invalid time has to end the test here.
    ASSERT_FALSE(um1.ist_ungueltig());
    EXPECT_EQ(um1.gib_qdatetime().date(), s->gib_zeit(e_gs_v_meld_zeit).gib_qdatetime().date());
    EXPECT_EQ(um1.gib_qdatetime().time(), QTime(0, 0));

    // Creating the record may already have saved it, so only the difference made by "Weiter" is
    // checked.
    const int gesichert = fzugriff->gesichert;
    f->form.fstoerungButton->click();
    raeume_auf();
    EXPECT_EQ(berichte, 1);
    EXPECT_EQ(vorlage, "gas_kurzmeldung.xsl");
    EXPECT_EQ(fzugriff->gesichert, gesichert + 1);
    EXPECT_TRUE(offene_fenster<CGasZOBRELWarteWidgetImpl>().empty());
    // Ends the test if the record was deleted, because the lines below read from it.
    ASSERT_TRUE(ist_offen(s));
    // Released in the database, writable again for the entry form.
    EXPECT_TRUE(s->hat_schreibberechtigung());
    CGasFormular* formular = modul->gib_stoerungsfenster(s);
    ASSERT_NE(formular, nullptr);
    EXPECT_EQ(formular->gib_stoerung(), s);

    modul->SlotMeldliste_aktiv();
    CGasMeldungsliste* liste = CGasMeldungsliste::gib_offene_liste();
    ASSERT_NE(liste, nullptr);
    // Content code "1" made the message critical in the window, so the list must carry the same
    // record among its critical ones.
    const auto& krit = liste->gib_krit_stoerungen();
    EXPECT_NE(std::find(krit.begin(), krit.end(), s), krit.end());
    setze_app_modus(0);
}

TEST_F(KurzmeldungTest, OhneBerichtsdienstMeldetWeiterDasUndSpeichertTrotzdem)
{
    netz("222", "N5", 2);
    CGasZOBRELWarteWidgetImpl* f = neue_meldung();
    ASSERT_NE(f, nullptr);
    CGasStoerung* s = f->gib_stoerung();
    fuelle_anruf(f);
    const int gesichert = fzugriff->gesichert;
    {
        // Must exist before the click to catch the box, and lives only in this block, so the texts
        // belong to this click.
        CBoxAntworten boxen;
        f->form.fstoerungButton->click();
        raeume_auf();
        EXPECT_TRUE(boxen.texte().contains(gib_text_nicht_verfuegbar())) << boxen.texte().join('|').toStdString();
    }
    // Without a report the path still runs to its end: one save, then the fault form.
    EXPECT_EQ(fzugriff->gesichert, gesichert + 1);
    EXPECT_NE(modul->gib_stoerungsfenster(s), nullptr);
}

TEST_F(KurzmeldungTest, DieStoerungHatImmerNurEinFensterZurBearbeitung)
{
    netz("222", "N5", 2);
    // An empty report service keeps "Weiter" from stopping at the box that says the report is not
    // available.
    gib_gas_stoerungsformular_dienste().zeige_stoerungsbericht = [](QMdiArea*, CGasStoerung*, const QString&,
                                                                    const QString&, const QString&) {};
    CGasZOBRELWarteWidgetImpl* f = neue_meldung();
    ASSERT_NE(f, nullptr);
    CGasStoerung* s = f->gib_stoerung();
    fuelle_anruf(f);
    // While the quick-entry window holds the record, opening it again
    // brings that window forward instead of a second editor.
    modul->zeige_stoerung(s, false, false);
    EXPECT_EQ(stoerungsformulare(s), 0u);
    EXPECT_EQ(gib_mdi_bereich()->activeSubWindow(), f->gib_unterfenster());
    f->form.fstoerungButton->click();
    raeume_auf();
    // "Weiter" hands the record over: the quick-entry window goes and exactly one form takes its
    // place.
    EXPECT_EQ(stoerungsformulare(s), 1u);
    EXPECT_TRUE(ist_offen(s));
}

// A failing report ends the window's checks; the record is kept.
TEST_F(KurzmeldungTest, AusnahmeImBerichtBehaeltDieStoerung)
{
    netz("222", "N5", 2);
    gib_gas_stoerungsformular_dienste().zeige_stoerungsbericht = [](QMdiArea*, CGasStoerung*, const QString&,
                                                                    const QString&, const QString&) {
        // Thrown from inside the handling of the click. The click must still return normally here,
        // and the window must close without taking the path that deletes the record.
        throw std::runtime_error("XSL kaputt");
    };
    CGasZOBRELWarteWidgetImpl* f = neue_meldung();
    ASSERT_NE(f, nullptr);
    CGasStoerung* s = f->gib_stoerung();
    fuelle_anruf(f);
    f->form.fstoerungButton->click();
    raeume_auf();
    EXPECT_TRUE(ist_offen(s));
    EXPECT_EQ(fzugriff->stoerung_zeilen_geloescht, 0);
    EXPECT_TRUE(offene_fenster<CGasZOBRELWarteWidgetImpl>().empty());
}

TEST_F(KurzmeldungTest, MeldungseingangNurImBerichtsjahrOderDemFolgenden)
{
    netz("222", "N5", 2);
    CGasZOBRELWarteWidgetImpl* f = neue_meldung();
    ASSERT_NE(f, nullptr);
    CGasStoerung* s = f->gib_stoerung();
    // The report year is 2024, so 2024 and 2025 are accepted, while 2026 and the last day of 2023
    // are refused.
    const std::pair<QDateTime, bool> faelle[] = {{QDateTime(QDate(2024, 3, 5), QTime(10, 15)), true},
                                                 {QDateTime(QDate(2025, 1, 2), QTime(8, 0)), true},
                                                 {QDateTime(QDate(2026, 1, 2), QTime(8, 0)), false},
                                                 {QDateTime(QDate(2023, 12, 31), QTime(8, 0)), false}};
    for (const auto& fall : faelle) {
        f->form.fMeldungseingang->setze_wert(fall.first);
        EXPECT_EQ(f->form.fMeldungseingang->ist_gueltig(), fall.second) << fall.first.toString().toStdString();
        if (fall.second) {
            // Checked for accepted values only; the begin follows the message time to the same
            // value.
            EXPECT_EQ(s->gib_zeit(e_gs_v_meld_zeit).gib_qdatetime(), fall.first);
            EXPECT_EQ(s->gib_zeit(e_gs_v_ta), s->gib_zeit(e_gs_v_meld_zeit));
        }
    }
    // The date of the last message time becomes the default date.
    EXPECT_EQ(QString(gib_text_einstellung("/Orvesta/Default-Datum")), "31.12.2023 00:00");
}

// With a staff list of area 1 the target is chosen from it; a chosen
// name sets no default forwarding time.
TEST_F(KurzmeldungTest, MitMitarbeiterlisteDieAuswahlOhneVorgabezeit)
{
    QTemporaryDir ordner;
    QFile datei(ordner.filePath("mitarbeiter.inf"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("Meier;1\nSchulz;1\nKrause;2\n");
    // Closing writes the buffered lines to disk before the list is read by file name.
    datei.close();
    // Read before the window opens, since the test expects the window to come up with the choice
    // instead of the text field.
    lese_mitarbeiterlisten(CQString(datei.fileName()));
    netz("222", "N5", 2);
    CGasZOBRELWarteWidgetImpl* f = neue_meldung();
    ASSERT_NE(f, nullptr);
    CGasStoerung* s = f->gib_stoerung();
    EXPECT_TRUE(f->form.fan1->isHidden());
    EXPECT_FALSE(f->form.ean1->isHidden());
    EXPECT_NE(f->form.ean1->findText("Schulz"), -1);
    // Krause is listed under area 2, so the choice must not offer that name.
    EXPECT_EQ(f->form.ean1->findText("Krause"), -1);
    f->form.ean1->setCurrentIndex(f->form.ean1->findText("Schulz"));
    EXPECT_EQ(s->gib_string(e_gs_s_wl_an1), "Schulz");
    // Unlike typing in fan1, choosing a name leaves the time invalid, so "Weitergabe Zeit" remains
    // as the last missing entry.
    EXPECT_TRUE(s->gib_zeit(e_gs_v_wl_um1).ist_ungueltig());
    EXPECT_FALSE(f->form.LMeldung->text().contains("Weitergabe an,"));
    EXPECT_TRUE(f->form.LMeldung->text().endsWith("Weitergabe Zeit"));
}

// The Austrian versions give the begin the message time before the checks
// run; afterwards it equals the message time in every version.
TEST_F(KurzmeldungTest, BeginnVorDerPruefungNurInOesterreich)
{
    // Version 25 itself counts among the Austrian ones.
    for (const unsigned version : {0u, 5u, 25u}) {
        setze_kundenversion(version);
        auto* s = new CGasStoerung(CGasSchluessel(99, gib_text_meldung(), gib_text_meldung(), 2024));
        s->setze_nummer(CQString("M-9"));
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        s->setze_schreibschutz(false);
        // Invalid means that no check has run yet, which lets the hook below keep the first run
        // and ignore later ones.
        QDateTime beginn_bei_pruefung;
        SGasPlausiDienste pruefung;
        pruefung.plausibilisiere = [&](CGasStoerung& st, CGasPlausiErgebnisse&, QString&, bool) {
            // The first run after the change counts.
            if (!beginn_bei_pruefung.isValid()) beginn_bei_pruefung = st.gib_zeit(e_gs_v_ta).gib_qdatetime();
        };
        registriere_gas_plausi_dienste(pruefung);
        modul->zeige_kurzmeldung(s, true);
        const auto fenster = offene_fenster<CGasZOBRELWarteWidgetImpl>();
        ASSERT_EQ(fenster.size(), 1u);
        const QDateTime neu(QDate(2024, 6, 1), QTime(9, 30));
        // Opening the window may already have run the checks. Clearing the value here makes the
        // next run, the one caused by the new message time, count as the first.
        beginn_bei_pruefung = QDateTime();
        fenster.front()->form.fMeldungseingang->setze_wert(neu);
        // For version 0 the checks still see the old begin, for 5 and 25 already 09:30. The line
        // after it shows that the end result is the same for all three.
        EXPECT_EQ(beginn_bei_pruefung == neu, version != 0u) << version;
        EXPECT_EQ(s->gib_zeit(e_gs_v_ta).gib_qdatetime(), neu);
        // The hook refers to variables of this loop pass and must be taken out before they go out
        // of scope.
        registriere_gas_plausi_dienste({});
        // The window is destroyed directly rather than closed, since closing it would delete the
        // record. The pointer in fenster is invalid after the delete.
        fenster.front()->setAttribute(Qt::WA_DeleteOnClose, false);
        delete fenster.front();
        raeume_auf();
    }
    // Back to the version this fixture works with, as the loop has changed it.
    setze_kundenversion(25);
}

TEST_F(KurzmeldungTest, PflichtlisteFolgtDenEingaben)
{
    netz("222", "N5", 2);
    CGasZOBRELWarteWidgetImpl* f = neue_meldung();
    ASSERT_NE(f, nullptr);
    CGasStoerung* s = f->gib_stoerung();
    // Not mandatory: the list stays.
    QTest::keyClicks(f->form.fFirma, "Bau GmbH");
    QTest::keyClicks(f->form.fHausnummer, "3");
    QTest::keyClicks(f->form.fPLZ, "12345");
    EXPECT_EQ(f->form.LMeldung->text(), QString::fromUtf8(ALLE_FEHLEN));
    // A code outside the catalogue stays missing and is not critical.
    waehle_inhalt(f, "4");
    // The unknown code is still written to its column; only the check treats the entry as missing.
    EXPECT_EQ(s->gib_string(e_gs_s_meld_inhalt), "4");
    EXPECT_TRUE(f->form.LMeldung->text().contains("Inhalt der Meldung,"));
    EXPECT_FALSE(f->form.LkritMeldung->isVisibleTo(f));
    // Code "9" is known and critical, so the entry leaves the list and the critical label appears.
    waehle_inhalt(f, "9");
    EXPECT_FALSE(f->form.LMeldung->text().contains("Inhalt der Meldung"));
    EXPECT_TRUE(f->form.LkritMeldung->isVisibleTo(f));

    // Typing a target fills in the default time too, so both forwarding entries leave the list at
    // once.
    QTest::keyClicks(f->form.fan1, "Meister");
    EXPECT_FALSE(f->form.LMeldung->text().contains("Weitergabe"));
    f->form.fan1C->click();
    EXPECT_TRUE(s->gib_zeit(e_gs_v_wl_um1).ist_ungueltig());
    // A cleared time is not empty but carries the year 3001, and ist_ungueltig() reports it as
    // invalid. Code that reads the year without that test would get 3001.
    EXPECT_EQ(s->gib_zeit(e_gs_v_wl_um1).gib_jahr(), 3001);
    EXPECT_TRUE(f->form.LMeldung->text().endsWith("Weitergabe Zeit"));
    // The button sets a valid time again without the target being typed anew.
    f->form.fan1pB->click();
    EXPECT_FALSE(s->gib_zeit(e_gs_v_wl_um1).ist_ungueltig());
    EXPECT_FALSE(f->form.LMeldung->text().contains("Weitergabe"));
}

TEST_F(KurzmeldungTest, AdressfelderSchreibenNachEinstellungAnruferOderStoerfallort)
{
    netz("222", "N5", 2);
    struct SFall {
        bool anrufer;
        const char* ueberschrift;
        // Column that must receive the typed number, and below it the counterpart that must stay
        // empty; the two swap places between the cases.
        int geschrieben;
        int unberuehrt;
    };
    for (const SFall& fall : {SFall{false, "Störfallort", e_gs_s_stoer_telefon, e_gs_s_meld_telefon},
                              SFall{true, "Anrufer", e_gs_s_meld_telefon, e_gs_s_stoer_telefon}}) {
        // Set before the window opens, because the heading is already checked on the fresh window.
        gib_sv_gas_datenuebername_vom_anrufer().setze_wert(fall.anrufer ? E_JA : E_NEIN);
        CGasZOBRELWarteWidgetImpl* f = neue_meldung();
        ASSERT_NE(f, nullptr);
        CGasStoerung* s = f->gib_stoerung();
        EXPECT_EQ(f->form.LMeldeadresse->text(), QString::fromUtf8(fall.ueberschrift));
        QTest::keyClicks(f->form.fTelefon, "110");
        EXPECT_EQ(s->gib_string(fall.geschrieben), "110");
        EXPECT_TRUE(s->gib_string(fall.unberuehrt).isEmpty());
        // A window destroyed without closing keeps the record.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        delete f;
        raeume_auf();
        EXPECT_TRUE(ist_offen(s));
        EXPECT_EQ(fzugriff->stoerung_zeilen_geloescht, 0);
        // The frame must go along with its window, or the next case would start with an empty one
        // in the area.
        EXPECT_TRUE(gib_mdi_bereich()->subWindowList().isEmpty());
    }
}

TEST_F(KurzmeldungTest, AbbrechenFragtNeinBehaeltJaLoescht)
{
    netz("222", "N5", 2);
    CGasZOBRELWarteWidgetImpl* f = neue_meldung();
    ASSERT_NE(f, nullptr);
    CGasStoerung* s = f->gib_stoerung();
    CBoxAntworten boxen;
    // The answer has to be ready before the click, since the box appears while the click is still
    // being handled.
    boxen.antworte("Nein");
    f->form.fquit->click();
    raeume_auf();
    ASSERT_EQ(boxen.titel().size(), 1);
    EXPECT_EQ(boxen.titel().front(), "Wartenmodus");
    EXPECT_EQ(boxen.texte().front(), QStringLiteral("Wartenmodus abbrechen ?\nDer Bericht wird NICHT angezeigt!\n"
                                                    "Die Störung '%1' wird gelöscht.")
                                         .arg(QString(s->gib_name())));
    // After "Nein" the same window and record stay, so the second click below can ask again.
    EXPECT_EQ(offene_fenster<CGasZOBRELWarteWidgetImpl>().size(), 1u);
    EXPECT_TRUE(ist_offen(s));
    EXPECT_EQ(fzugriff->stoerung_zeilen_geloescht, 0);

    boxen.antworte("Ja");
    f->form.fquit->click();
    raeume_auf();
    EXPECT_TRUE(offene_fenster<CGasZOBRELWarteWidgetImpl>().empty());
    EXPECT_FALSE(ist_offen(s));
    EXPECT_EQ(fzugriff->stoerung_zeilen_geloescht, 1);
    // The record's removal is also reported to the dock, exactly once.
    ASSERT_EQ(fdock->entfernte_stoerungen.size(), 1u);
}

TEST_F(KurzmeldungTest, SchliessenDesUnterfenstersSpeichertGibtFreiUndLoeschtOhneFrage)
{
    netz("222", "N5", 2);
    CGasZOBRELWarteWidgetImpl* f = neue_meldung();
    ASSERT_NE(f, nullptr);
    CGasStoerung* s = f->gib_stoerung();
    // The window's close saves once more before the record is deleted, so the count is compared
    // with the state before it.
    const int gesichert = fzugriff->gesichert;
    CBoxAntworten boxen;
    f->gib_unterfenster()->close();
    raeume_auf();
    // The question belongs to the "Abbrechen" button; closing the frame deletes without it.
    EXPECT_TRUE(boxen.texte().isEmpty());
    EXPECT_EQ(fzugriff->gesichert, gesichert + 1);
    EXPECT_FALSE(ist_offen(s));
    EXPECT_EQ(fzugriff->stoerung_zeilen_geloescht, 1);
    EXPECT_TRUE(offene_fenster<CGasZOBRELWarteWidgetImpl>().empty());
    EXPECT_TRUE(gib_mdi_bereich()->subWindowList().isEmpty());
}

TEST_F(KurzmeldungTest, LoeschenVerweigertOeffnetDieStoerungImFormular)
{
    netz("222", "N5", 2);
    CGasZOBRELWarteWidgetImpl* f = neue_meldung();
    ASSERT_NE(f, nullptr);
    CGasStoerung* s = f->gib_stoerung();
    // Makes the deletion fail with this text. The record then stays loaded while its window is
    // already closing, so the fault form has to take it over.
    fzugriff->stoerung_loeschen_fehler = CQString("Zeile gesperrt");
    {
        CBoxAntworten boxen;
        f->gib_unterfenster()->close();
        raeume_auf();
    }
    // Must hold before the module is asked for the window of s.
    ASSERT_TRUE(ist_offen(s));
    EXPECT_NE(modul->gib_stoerungsfenster(s), nullptr);
    EXPECT_TRUE(offene_fenster<CGasZOBRELWarteWidgetImpl>().empty());
}

// A record another session holds: shown read-only, closing keeps it.
TEST_F(KurzmeldungTest, AndernortsGesperrteStoerungNurLesendUndBleibt)
{
    CGasNetz* n = netz("222", "N5", 2);
    auto* s = new CGasStoerung(n->gib_schluessel());
    s->setze_netz(n);
    s->setze_nummer(CQString("00007"));
    CGasStoerung::fuege_geladene_stoerung_hinzu(s);
    s->setze_schreibschutz(true);
    // Write protection together with the lock flag describes a record held elsewhere. The fixture
    // for the lock conflict starts from the opposite of both.
    s->setze_bool(e_gs_b_lock, true);
    modul->zeige_kurzmeldung(s, false);
    const auto fenster = offene_fenster<CGasZOBRELWarteWidgetImpl>();
    ASSERT_EQ(fenster.size(), 1u);
    EXPECT_FALSE(fenster.front()->form.fTelefon->isEnabled());
    EXPECT_FALSE(fenster.front()->form.fstoerungButton->isEnabled());
    fenster.front()->gib_unterfenster()->close();
    raeume_auf();
    EXPECT_TRUE(ist_offen(s));
    EXPECT_EQ(fzugriff->stoerung_zeilen_geloescht, 0);
}

// The lock answer says another user holds it: the record is read again and
// a new window shows it read-only in place of this one.
class CKonfliktZugriff : public CGasModulZugriff {
public:
    // Stands for reading the record again after a refused lock. An empty result means success; a
    // set lesefehler is returned before anything in the record changes, but the call is counted in
    // both cases.
    CQString lese_stoerung_vollstaendig(CGasStoerung& s) override
    {
        ++gelesen;
        if (!lesefehler.isEmpty()) return lesefehler;
        s.setze_string(e_gs_s_aktuellanwender, CQString("mueller"));
        s.setze_bool(e_gs_b_lock, true);
        return CQString();
    }
    int gelesen = 0;
    CQString lesefehler;
};

class KurzmeldungKonfliktTest : public KurzmeldungTest {
protected:
    // The base set-up runs first and its access object is then replaced. The raw pointer is taken
    // before the move, because z is empty afterwards.
    void SetUp() override
    {
        KurzmeldungTest::SetUp();
        fzugriff.reset();
        auto z = std::make_unique<CKonfliktZugriff>();
        fkonflikt = z.get();
        fzugriff = std::move(z);
        fzugriff->verbunden = true;
    }
    // In memory writable, in the database not locked by this session.
    CGasStoerung* stoerung()
    {
        CGasNetz* n = netz("222", "N5", 2);
        auto* s = new CGasStoerung(n->gib_schluessel());
        s->setze_netz(n);
        s->setze_nummer(CQString("00008"));
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        s->setze_schreibschutz(false);
        s->setze_bool(e_gs_b_lock, false);
        return s;
    }
    // Not owned: fzugriff holds the object, and this pointer gives access to the members the base
    // type lacks. It is valid as long as fzugriff is not replaced.
    CKonfliktZugriff* fkonflikt = nullptr;
};

TEST_F(KurzmeldungKonfliktTest, GesperrtVonAnderemNeuesFensterNurLesend)
{
    CGasStoerung* s = stoerung();
    CBoxAntworten boxen;
    modul->zeige_kurzmeldung(s, false);
    // The old window is replaced during this call, so the windows are counted only after it.
    raeume_auf();
    EXPECT_EQ(fzugriff->gesperrt, 1);
    EXPECT_EQ(fkonflikt->gelesen, 1);
    // The name comes from the repeated reading, which shows that the record was refreshed before
    // the message was built.
    EXPECT_TRUE(boxen.texte().contains("Die Störung wird bereits BEARBEITET von 'mueller' !"))
        << boxen.texte().join('|').toStdString();
    const auto fenster = offene_fenster<CGasZOBRELWarteWidgetImpl>();
    ASSERT_EQ(fenster.size(), 1u);
    EXPECT_EQ(fenster.front()->gib_stoerung(), s);
    EXPECT_FALSE(fenster.front()->form.fName->isEnabled());
    // One frame is left, so the replaced window took its own with it.
    EXPECT_EQ(gib_mdi_bereich()->subWindowList().size(), 1);
    EXPECT_TRUE(ist_offen(s));
    EXPECT_EQ(fzugriff->stoerung_zeilen_geloescht, 0);
}

TEST_F(KurzmeldungKonfliktTest, LesefehlerMeldetUndBehaeltDasFenster)
{
    CGasStoerung* s = stoerung();
    // Set before the window opens, as the lock is requested and the record read on opening.
    fkonflikt->lesefehler = CQString("Verbindung weg");
    CBoxAntworten boxen;
    modul->zeige_kurzmeldung(s, false);
    raeume_auf();
    EXPECT_TRUE(boxen.texte().contains("Fehler beim Lesen aus Datenbank"));
    // Without fresh data there is nothing to show read-only, so the first window stays instead of
    // being replaced.
    EXPECT_EQ(offene_fenster<CGasZOBRELWarteWidgetImpl>().size(), 1u);
    EXPECT_TRUE(ist_offen(s));
}

TEST_F(KurzmeldungTest, TextePassenUndBildschirmfoto)
{
    netz("222", "N5", 2);
    CGasZOBRELWarteWidgetImpl* f = neue_meldung();
    ASSERT_NE(f, nullptr);
    fuelle_anruf(f);
    // Shown in the main window, so that the text check sees every field.
    fenster->show();
    fenster->resize(1400, 1000);
    // At least 1009 by 603 for the content, or more if the size hint asks for it, plus 20 by 40
    // for the frame around it.
    f->gib_unterfenster()->resize(f->sizeHint().expandedTo(QSize(1009, 603)) + QSize(20, 40));
    EXPECT_TRUE(pruefe_texte_passen(f));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
    EXPECT_TRUE(f->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_kurzmeldung_wartenmodus.png")));
}

}  // namespace
}  // namespace orvesta::test
