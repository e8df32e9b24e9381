// The event page of the water fault form: nothing written before a fault
// or while showing one, every edit into the record, the report time, the
// widgets of each setting and customer version, the address take-over
// (filled values only), the address chain over the street directory and
// the installation choice.
#include "wasser/forms/cwasserereignis_widget.h"

#include "tests/support/formpruefung.h"
#include "tests/wasser/forms/wasser_stoerung_seiten_testhilfen.h"

#include "evaluations/causwahl_mitfilter.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace {

using orvesta::test::WasserSeitenTest;
using orvesta::test::wasser_artefakt;

// Gives each test a fault of 2013 in fs. Tests that need another year, or a fresh fault for each
// case, make their own and leave fs alone; text() reads fs and is of no use for those.
class WasserEreignis : public WasserSeitenTest {
protected:
    QString text(int spalte) const { return QString(fs->gib_string(spalte)); }
    void SetUp() override
    {
        // Overriding SetUp replaces the base version, so it is called by hand, and first, before a
        // fault is made.
        WasserSeitenTest::SetUp();
        fs = stoerung(2013);
    }
    std::unique_ptr<CWasserStoerung> fs;
};

// Answers the installation dialog that opens next with the entry (empty:
// cancel), and notes what it listed.
void beantworte_anlagendialog(const QString& eintrag, QStringList* gezeigt)
{
    // Must be called before the click that opens the dialog: the click does not return while the
    // modal dialog is open, and the timer fires inside the dialog's own event loop. The entry is
    // captured by value, but gezeigt is a plain pointer and has to outlive the click.
    QTimer::singleShot(0, [eintrag, gezeigt] {
        auto* d = qobject_cast<CAuswahl_mitFilter*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), QStringLiteral("auswahlNB"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Auswahl Technische Anlage"));
        QAbstractItemModel* m = d->form.tabelle->model();
        // The whole list is noted before anything is chosen, so the caller sees all entries
        // whichever one is taken.
        for (int r = 0; r < m->rowCount(); ++r)
            gezeigt->append(m->index(r, 0).data().toString());
        for (int r = 0; r < m->rowCount(); ++r)
            if (!eintrag.isEmpty() && m->index(r, 0).data().toString() == eintrag) {
                d->form.tabelle->selectRow(r);
                d->itemSelected(m->index(r, 0));
                return;
            }
        // Reached for an empty entry and also when no row matches. Without it the dialog would
        // stay open and the click in the test would not return.
        d->reject();
    });
}

TEST_F(WasserEreignis, ZeigtOhneZuSchreibenUndSchreibtJedeEingabe)
{
    // The customer version is set before the page is built, because the constructor already reads
    // it; the label checked in AdresskettePostleitzahlOrtOrtsteilStrasse depends on that.
    setze_kundenversion(1);
    CWasserEreignis_widget seite;
    EXPECT_EQ(seite.objectName(), QStringLiteral("ui_WasserEreignis"));
    // Without a fault the fields change only themselves.
    seite.form.fMName->setText(QStringLiteral("niemand"));
    // The take-over has to cope with having no fault as well.
    seite.uebernahmeDatenSlot();
    EXPECT_EQ(text(e_ws_s_meld_name), QString());

    fs->setze_string(e_ws_s_meld_name, CQString("Herr Weber"));
    fs->setze_meldungstext(CQString("eins"));
    fs->setze_feststellungen(CQString("Befund"));
    seite.setze_stoerung(fs.get());
    EXPECT_EQ(seite.form.fMName->text(), QStringLiteral("Herr Weber"));
    EXPECT_EQ(seite.form.fMeldungstext->toPlainText(), QStringLiteral("eins"));
    // The proposed report time is only shown.
    EXPECT_TRUE(fs->gib_zeit(e_ws_v_meld_zeit).ist_ungueltig());
    EXPECT_TRUE(seite.form.fMeldungszeitpunkt2->gib_qdatetime().isValid());
    // The proposal lies in the fault's year, 2013, and not in the current one.
    EXPECT_EQ(seite.form.fMeldungszeitpunkt2->gib_qdatetime().date().year(), 2013);

    // Pairs each line edit with the record column it must write. A new plain text field of the
    // page belongs in here.
    const std::pair<CLineEdit*, int> felder[] = {
        {seite.form.fMErfasser, e_ws_s_meld_erfasser}, {seite.form.fMTelefon, e_ws_s_meld_telefon},
        {seite.form.fMStrasse, e_ws_s_meld_strasse},   {seite.form.fMHausnummer, e_ws_s_meld_hausnr},
        {seite.form.fMPLZ, e_ws_s_meld_plz},           {seite.form.fMOrt, e_ws_s_meld_ort},
        {seite.form.fMOrtsteil, e_ws_s_meld_ortsteil}, {seite.form.fSName, e_ws_s_stoer_name},
        {seite.form.fSStrasse, e_ws_s_stoer_strasse},  {seite.form.fSHausnummer, e_ws_s_stoer_hausnr},
        {seite.form.fSPLZ, e_ws_s_stoer_plz},          {seite.form.fSOrt, e_ws_s_stoer_ort},
        {seite.form.fSOrtsteil, e_ws_s_stoer_ortsteil}, {seite.form.fMName, e_ws_s_meld_name}};
    for (const auto& [feld, spalte] : felder) {
        // Untrimmed, as typed.
        feld->setText(QStringLiteral(" Wert ") + feld->objectName());
        EXPECT_EQ(text(spalte), QStringLiteral(" Wert ") + feld->objectName()) << feld->objectName().toStdString();
    }
    seite.form.fMeldungstext->setPlainText(QStringLiteral("Rohrbruch\nvor Haus 3"));
    EXPECT_EQ(QString(fs->gib_meldungstext()), QStringLiteral("Rohrbruch\nvor Haus 3"));
    // The findings set at the start stay as they are: report text and findings are stored apart,
    // and editing one must not touch the other.
    EXPECT_EQ(QString(fs->gib_feststellungen()), QStringLiteral("Befund"));
    seite.form.eInhaltMeldung->setEditText(QStringLiteral("Wasseraustritt"));
    EXPECT_EQ(text(e_ws_s_meld_inhalt), QStringLiteral("Wasseraustritt"));
}

TEST_F(WasserEreignis, MeldezeitAuchAusserhalbDerJahreGespeichert)
{
    setze_kundenversion(1);
    // A fault of 2011 in place of the fixture's, so that the years typed below lie inside and
    // outside its range.
    auto s2011 = stoerung(2011);
    CWasserEreignis_widget seite;
    seite.setze_stoerung(s2011.get());
    // 2011 and 2012 are accepted; 2014 is stored all the same.
    seite.form.fMeldungszeitpunkt2->setDateTime(QDateTime(QDate(2012, 3, 4), QTime(5, 6)));
    EXPECT_EQ(s2011->gib_zeit(e_ws_v_meld_zeit).gib_jahr(), 2012);
    EXPECT_EQ(s2011->gib_zeit(e_ws_v_meld_zeit).gib_monat(), 3);
    seite.form.fMeldungszeitpunkt2->setDateTime(QDateTime(QDate(2014, 1, 2), QTime(5, 6)));
    EXPECT_EQ(s2011->gib_zeit(e_ws_v_meld_zeit).gib_jahr(), 2014);

    // Takes over the present moment although the fault is from 2011, and goes into the record at
    // once.
    seite.uebernahmeMeldungszeitpunktSlot();
    const CZeitVDN jetzt = s2011->gib_zeit(e_ws_v_meld_zeit);
    EXPECT_EQ(jetzt.gib_jahr(), QDate::currentDate().year());
    // The time is cut to whole seconds before it is stored.
    EXPECT_EQ(jetzt.gib_qdatetime().time().msec(), 0);
}

TEST_F(WasserEreignis, OhneMeldungenNurDieMeldezeit)
{
    setze_kundenversion(1);
    // Set before the page is built, like the customer version.
    setze_einstellung_wert("/Orvesta/Wasser/Meldungen", false);
    fs->setze_string(e_ws_s_meld_name, CQString("Herr Weber"));
    CWasserEreignis_widget seite;
    seite.setze_stoerung(fs.get());
    seite.resize(seite.size().expandedTo(seite.sizeHint()));
    // isVisibleTo asks whether a widget would be visible if the page were shown, so the page
    // itself can stay hidden; isVisible would be false for all of them.
    for (QWidget* w : std::initializer_list<QWidget*>{seite.form.fMeldungszeitpunkt2, seite.form.line19,
                                                      seite.form.line20, seite.form.LMeldungszeitpunkt2})
        EXPECT_TRUE(w->isVisibleTo(&seite)) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{seite.form.gBAnrufer, seite.form.gBStoerungsort,
                                                      seite.form.fMErfasser, seite.form.eInhaltMeldung,
                                                      seite.form.fMeldungstext, seite.form.fuebernehmenAnruferpB})
        EXPECT_FALSE(w->isVisibleTo(&seite)) << w->objectName().toStdString();
    // Hidden fields are filled all the same.
    EXPECT_EQ(seite.form.fMName->text(), QStringLiteral("Herr Weber"));
}

TEST_F(WasserEreignis, UebernahmeNurGefuellteWerteInBeideRichtungen)
{
    setze_kundenversion(1);
    struct SFall {
        bool vom_anrufer;
        const char* knopftext;
    };
    // The setting picks the direction and the button text together. With false the fault site is
    // the source and the caller the target, with true the other way round.
    for (const SFall& fall : {SFall{false, "Daten vom Störungsort übernehmen"},
                              SFall{true, "Daten vom Anrufer übernehmen"}}) {
        setze_einstellung_wert("/Orvesta/Wasser/Datenuebername_vom_Anrufer", fall.vom_anrufer);
        auto s = stoerung(2013);
        // Source: name, street and postcode filled, place empty.
        const int q_name = fall.vom_anrufer ? e_ws_s_meld_name : e_ws_s_stoer_name;
        const int q_strasse = fall.vom_anrufer ? e_ws_s_meld_strasse : e_ws_s_stoer_strasse;
        const int q_plz = fall.vom_anrufer ? e_ws_s_meld_plz : e_ws_s_stoer_plz;
        // The same column in both directions: the telephone belongs to the caller, which is the
        // source in one case and the target in the other.
        const int q_tel = e_ws_s_meld_telefon;
        const int z_name = fall.vom_anrufer ? e_ws_s_stoer_name : e_ws_s_meld_name;
        const int z_strasse = fall.vom_anrufer ? e_ws_s_stoer_strasse : e_ws_s_meld_strasse;
        const int z_plz = fall.vom_anrufer ? e_ws_s_stoer_plz : e_ws_s_meld_plz;
        const int z_ort = fall.vom_anrufer ? e_ws_s_stoer_ort : e_ws_s_meld_ort;
        const int z_hausnr = fall.vom_anrufer ? e_ws_s_stoer_hausnr : e_ws_s_meld_hausnr;
        s->setze_string(q_name, CQString("Quelle"));
        s->setze_string(q_strasse, CQString("Hauptmarkt"));
        s->setze_string(q_plz, CQString("54290"));
        s->setze_string(q_tel, CQString("0651 1"));
        // Target: a name and a place of its own.
        s->setze_string(z_name, CQString("Ziel"));
        s->setze_string(z_ort, CQString("Trier"));
        // House number: empty on both sides, so it must still be empty after the click.
        s->setze_string(z_hausnr, CQString(""));
        CWasserEreignis_widget seite;
        // Checked before a fault is bound, so the text comes from the setting as it was when the
        // page was built.
        EXPECT_EQ(seite.form.fuebernehmenAnruferpB->text(), QString::fromUtf8(fall.knopftext));
        seite.setze_stoerung(s.get());
        seite.form.fuebernehmenAnruferpB->click();
        // A filled target wins over a filled source: "Quelle" does not replace "Ziel". Copying
        // takes place only where the source has a value and the target has none, as with street
        // and postcode.
        EXPECT_EQ(QString(s->gib_string(z_name)), QStringLiteral("Ziel"));
        EXPECT_EQ(QString(s->gib_string(z_strasse)), QStringLiteral("Hauptmarkt"));
        EXPECT_EQ(QString(s->gib_string(z_plz)), QStringLiteral("54290"));
        // An empty source never clears what the target holds.
        EXPECT_EQ(QString(s->gib_string(z_ort)), QStringLiteral("Trier"));
        EXPECT_EQ(QString(s->gib_string(z_hausnr)), QString());
        // The telephone is never copied.
        EXPECT_EQ(QString(s->gib_string(e_ws_s_meld_telefon)), QStringLiteral("0651 1"));
        const CLineEdit* ziel_plz = fall.vom_anrufer ? seite.form.fSPLZ : seite.form.fMPLZ;
        // The page's own field has to follow the record, or the next edit would start from an
        // outdated text.
        EXPECT_EQ(ziel_plz->text(), QStringLiteral("54290"));
    }
}

TEST_F(WasserEreignis, Kunde40ZeigtListenServicezeitUndAnlage)
{
    setze_kundenversion(40);
    // Two staff members and two content classes. Both lists must count three further down, because
    // the creator and the stored class are missing here and get added.
    mitarbeiter({QStringLiteral("Anna;3"), QStringLiteral("Bernd;3")});
    meldungsinhalte({QStringLiteral("Rohrbruch"), QStringLiteral("Wasseraustritt")});
    fs->setze_ersteller(CQString("Carla"));
    fs->setze_string(e_ws_s_meld_inhalt, CQString("Sonstiges"));
    // With branch 0 the installation button is disabled. AnlagenwahlNachKundenversion sets branch
    // 1 or 2 and can click it without calling setze_anlage_aktiv.
    fs->setze_uint(e_ws_i_sparte, 0);
    CWasserEreignis_widget seite;
    seite.setze_stoerung(fs.get());
    // The creator becomes the report taker, added to the staff list.
    EXPECT_EQ(text(e_ws_s_meld_erfasser), QStringLiteral("Carla"));
    EXPECT_TRUE(seite.form.eMErfasser->isVisibleTo(&seite));
    EXPECT_FALSE(seite.form.fMErfasser->isVisibleTo(&seite));
    EXPECT_EQ(seite.form.eMErfasser->count(), 3);
    EXPECT_EQ(seite.form.eMErfasser->currentText(), QStringLiteral("Carla"));
    // A stored content class that is not in the list is added and chosen.
    EXPECT_EQ(seite.form.eInhaltMeldung->count(), 3);
    EXPECT_EQ(seite.form.eInhaltMeldung->currentText(), QStringLiteral("Sonstiges"));
    // A fault without a service time shows "fehlt". That is display text and must not get into the
    // record, as the empty column below confirms.
    EXPECT_EQ(seite.form.fcBServicezeit->currentText(), QStringLiteral("fehlt"));
    EXPECT_EQ(seite.form.LAnlage->text(), QStringLiteral("nicht zugewiesen"));
    EXPECT_FALSE(seite.form.fAnlagepB->isEnabled());
    // In this version the combo box takes the place of the plain postcode field; one of the two is
    // hidden.
    EXPECT_TRUE(seite.form.fSPLZCombo->isVisibleTo(&seite));
    EXPECT_FALSE(seite.form.fSPLZ->isVisibleTo(&seite));
    // Only a chosen service time is stored.
    EXPECT_EQ(text(e_ws_s_servicezeit), QString());
    seite.form.fcBServicezeit->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so the
    // signal is sent by hand.
    emit seite.form.fcBServicezeit->activated(1);
    EXPECT_EQ(text(e_ws_s_servicezeit), QStringLiteral("außerhalb"));
    seite.setze_anlage_aktiv(true);
    EXPECT_TRUE(seite.form.fAnlagepB->isEnabled());

    // In other versions the report taker stays empty.
    setze_kundenversion(1);
    auto ohne = stoerung(2013);
    ohne->setze_ersteller(CQString("Carla"));
    CWasserEreignis_widget andere;
    andere.setze_stoerung(ohne.get());
    EXPECT_EQ(QString(ohne->gib_string(e_ws_s_meld_erfasser)), QString());
}

TEST_F(WasserEreignis, AdresskettePostleitzahlOrtOrtsteilStrasse)
{
    setze_kundenversion(27);
    // Fills the street directory the combo boxes look things up in; the places, districts and
    // postcodes expected below come from it.
    verzeichnis();
    // A stored postcode of other than five characters shows empty and marked.
    fs->setze_string(e_ws_s_stoer_plz, CQString("5429"));
    // A street to start with, so that its being emptied by the postcode can be seen later on.
    fs->setze_string(e_ws_s_stoer_strasse, CQString("Alte Straße"));
    CWasserEreignis_widget seite;
    EXPECT_EQ(seite.form.LSName->text(), QStringLiteral("Name/Anlage"));
    seite.setze_stoerung(fs.get());
    // The colour for mandatory entries, read from the program's settings function so that the test
    // does not depend on a fixed shade.
    const QColor pflicht = gib_sv_farbe_pflichteintrag().gib_qcolor();
    EXPECT_EQ(seite.form.fSPLZCombo->currentText(), QString());
    EXPECT_EQ(seite.form.fSPLZCombo->palette().color(QPalette::Base), pflicht);
    // The four-character postcode is hidden from view but not removed: the record keeps "5429"
    // until the user enters something else.
    EXPECT_EQ(text(e_ws_s_stoer_plz), QStringLiteral("5429"));

    // A postcode with one place and one district takes both and empties the street.
    seite.form.fSPLZCombo->setEditText(QStringLiteral("54311"));
    EXPECT_EQ(text(e_ws_s_stoer_plz), QStringLiteral("54311"));
    EXPECT_EQ(text(e_ws_s_stoer_ort), QStringLiteral("Trierweiler"));
    EXPECT_EQ(text(e_ws_s_stoer_ortsteil), QStringLiteral("Sirzenich"));
    EXPECT_EQ(text(e_ws_s_stoer_strasse), QString());
    EXPECT_EQ(seite.form.fSStrasseCombo->palette().color(QPalette::Base), pflicht);
    // The place was filled by the postcode and loses the mark, while the emptied street carries
    // it.
    EXPECT_EQ(seite.form.fSOrtCombo->palette().color(QPalette::Base), QColor(Qt::white));

    // A postcode not in the directory changes only itself.
    seite.form.fSPLZCombo->setEditText(QStringLiteral("99999"));
    EXPECT_EQ(text(e_ws_s_stoer_plz), QStringLiteral("99999"));
    EXPECT_EQ(text(e_ws_s_stoer_ort), QStringLiteral("Trierweiler"));

    // A place of several postcodes does not fill the postcode; the fault
    // site's street is asked for again, the caller's takes the list's text.
    seite.form.fSPLZCombo->setEditText(QString());
    // An unfinished name first. The field already holds "Trierweiler", and setting the same text
    // again would be no change and start no look-up.
    seite.form.fSOrtCombo->setEditText(QStringLiteral("Trierweile"));
    seite.form.fSStrasseCombo->setEditText(QStringLiteral("Dorfstraße"));
    EXPECT_EQ(text(e_ws_s_stoer_strasse), QStringLiteral("Dorfstraße"));
    // Emptied in the record itself, so that the check below sees the effect of the place alone: a
    // street can fill an empty postcode, as the end of this test shows.
    fs->setze_string(e_ws_s_stoer_plz, CQString());
    seite.form.fSOrtCombo->setEditText(QStringLiteral("Trierweiler"));
    EXPECT_EQ(text(e_ws_s_stoer_plz), QString());
    EXPECT_EQ(text(e_ws_s_stoer_ortsteil), QStringLiteral("Sirzenich"));
    EXPECT_EQ(text(e_ws_s_stoer_strasse), QString());
    // The caller's street is typed before the place on purpose, to show that it is still there
    // after the place has been looked up.
    seite.form.fMStrasseCombo->setEditText(QStringLiteral("Hauptmarkt"));
    seite.form.fMOrtCombo->setEditText(QStringLiteral("Trier"));
    EXPECT_EQ(text(e_ws_s_meld_plz), QStringLiteral("54290"));
    EXPECT_EQ(text(e_ws_s_meld_strasse), QStringLiteral("Hauptmarkt"));

    // A district of one place fills an empty place.
    auto neu = stoerung(2011);
    CWasserEreignis_widget zweite;
    zweite.setze_stoerung(neu.get());
    zweite.form.fSOrtsteilCombo->setEditText(QStringLiteral("Kürenz"));
    EXPECT_EQ(QString(neu->gib_string(e_ws_s_stoer_ort)), QStringLiteral("Trier"));
    // The chain goes on by itself: district Kürenz gives the place Trier, and the postcode 54290
    // follows without being typed.
    EXPECT_EQ(QString(neu->gib_string(e_ws_s_stoer_plz)), QStringLiteral("54290"));
    // A street fills an empty postcode, never replaces a set one.
    zweite.form.fMStrasseCombo->setEditText(QStringLiteral("Bahnhofstraße"));
    EXPECT_EQ(QString(neu->gib_string(e_ws_s_meld_plz)), QStringLiteral("66111"));
    // The second street is stored, but 66111 from the first one stays.
    zweite.form.fMStrasseCombo->setEditText(QStringLiteral("Hauptmarkt"));
    EXPECT_EQ(QString(neu->gib_string(e_ws_s_meld_plz)), QStringLiteral("66111"));
    EXPECT_EQ(QString(neu->gib_string(e_ws_s_meld_strasse)), QStringLiteral("Hauptmarkt"));
}

TEST_F(WasserEreignis, AnlagenwahlNachKundenversion)
{
    verzeichnis();
    struct SFall {
        unsigned version;
        unsigned sparte;
        const char* anlage;
        bool mit_hausnummer;
    };
    // Version 40 is tried with two branches to show that the list follows the branch; version 27
    // gets branch 2 and must still offer the installation that version 40 lists for branch 1.
    for (const SFall& fall : {SFall{40, 2, "Klärwerk Süd", false}, SFall{40, 1, "Pumpwerk Nord", false},
                              SFall{27, 2, "Pumpwerk Nord", true}}) {
        setze_kundenversion(fall.version);
        auto s = stoerung(2013);
        s->setze_uint(e_ws_i_sparte, fall.sparte);
        // A house number that is already set tells the versions apart: 40 leaves the 1 standing,
        // 27 replaces it with the installation's 5.
        s->setze_string(e_ws_s_stoer_hausnr, CQString("1"));
        CWasserEreignis_widget seite;
        seite.setze_stoerung(s.get());
        QStringList gezeigt;
        // Queued before the click, which returns only after the dialog has been answered.
        beantworte_anlagendialog(QString::fromUtf8(fall.anlage), &gezeigt);
        if (fall.version == 40)
            seite.form.fAnlagepB->click();
        else
            seite.form.fSAnlagepB->click();
        // Version 40 lists the branch's installations, version 27 always "TW".
        EXPECT_EQ(gezeigt, QStringList{QString::fromUtf8(fall.anlage)});
        // The expected place follows from the installation's name: the one starting with "Kl" is
        // in Saarbrücken, the other in Trier.
        const bool klaerwerk = QString::fromUtf8(fall.anlage).startsWith(QStringLiteral("Kl"));
        EXPECT_EQ(QString(s->gib_string(e_ws_s_stoer_ort)), klaerwerk ? QStringLiteral("Saarbrücken") : QStringLiteral("Trier"));
        EXPECT_EQ(seite.form.fSOrtCombo->currentText(), QString(s->gib_string(e_ws_s_stoer_ort)));
        if (fall.version == 40) {
            // Version 40 keeps the installation in a column of its own and shows it in the label.
            EXPECT_EQ(QString(s->gib_string(e_ws_s_anlage)), QString::fromUtf8(fall.anlage));
            EXPECT_EQ(seite.form.LAnlage->text(), QString::fromUtf8(fall.anlage));
            EXPECT_EQ(QString(s->gib_string(e_ws_s_stoer_hausnr)), QStringLiteral("1"));
        } else {
            // Version 27 leaves that column empty and writes the installation's name into the name
            // of the fault site.
            EXPECT_EQ(QString(s->gib_string(e_ws_s_anlage)), QString());
            EXPECT_EQ(QString(s->gib_string(e_ws_s_stoer_name)), QString::fromUtf8(fall.anlage));
            EXPECT_EQ(QString(s->gib_string(e_ws_s_stoer_hausnr)), QStringLiteral("5"));
            EXPECT_EQ(seite.form.fSHausnummer->text(), QStringLiteral("5"));
        }
    }
    // Cancelling changes nothing.
    setze_kundenversion(40);
    // A new fault without an installation, so that any value found after cancelling would come
    // from the dialog.
    auto s = stoerung(2013);
    s->setze_uint(e_ws_i_sparte, 1);
    CWasserEreignis_widget seite;
    seite.setze_stoerung(s.get());
    QStringList gezeigt;
    // The empty entry makes the helper reject the dialog.
    beantworte_anlagendialog(QString(), &gezeigt);
    seite.form.fAnlagepB->click();
    EXPECT_EQ(QString(s->gib_string(e_ws_s_anlage)), QString());
    EXPECT_EQ(seite.form.LAnlage->text(), QStringLiteral("nicht zugewiesen"));
}

TEST_F(WasserEreignis, TextePassenUndBildschirmfotos)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Once for each customer version used in this test file, since each shows a different set of
    // widgets.
    for (unsigned version : {1u, 27u, 40u}) {
        setze_kundenversion(version);
        auto s = stoerung(version == 27 ? 2011 : 2013);
        s->setze_uint(e_ws_i_sparte, 1);
        s->setze_string(e_ws_s_meld_name, CQString("Stadtwerke Trier-Mitte"));
        s->setze_string(e_ws_s_meld_telefon, CQString("0651 1234567"));
        // Long on purpose, to try the narrow house number field.
        s->setze_string(e_ws_s_stoer_hausnr, CQString("1234567"));
        CWasserEreignis_widget seite;
        seite.setze_stoerung(s.get());
        // Measured at the size the page has by itself, before it is enlarged for the picture.
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&seite)) << version;
        // Grows to the size hint where the page is smaller and does not shrink, so the picture
        // holds the whole page.
        seite.resize(seite.size().expandedTo(seite.sizeHint()));
        EXPECT_TRUE(seite.grab().save(wasser_artefakt(QStringLiteral("wasser_ereignisseite_%1.png").arg(version))));
    }
}

}  // namespace
