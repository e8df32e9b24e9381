// The water fault form, the new-fault dialog and the report on a water
// database of two sessions: a fault entered, saved and reopened, another
// user's lock, a failed save on close, the settings that hide parts, the
// layout, the dialog's lists, proposals and number check, texts and
// screenshots.
#include "tests/sektor/sektor_berichtstesthilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/wasser/db/wasser_zwei_sitzungen.h"
#include "wasser/forms/cneuewasserstoerung.h"
#include "evaluations/cgbrowser.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "wasser/forms/cwasserstoerungerfassungwidget.h"
#include "wasser/forms/cwasserxmlbericht.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_bezeichner.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPointer>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvesta::test {
namespace {

// ORVESTA_TEST_ARTEFAKTE must be a string literal, since it is joined with the neighbouring
// literals at compile time. mkpath creates missing parent directories too and also succeeds if the
// directory exists, so the function can be called for every picture.
QString artefakt(const QString& name)
{
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser"));
    return QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser/") + name;
}

// The texts come in tab order, so comparing them with a list checks the order of the pages as well
// as their presence.
QStringList tabtexte(const QTabWidget* tabs)
{
    QStringList texte;
    for (int i = 0; i < tabs->count(); ++i)
        texte << tabs->tabText(i);
    return texte;
}

// A yes/no setting for the test's time.
class CEinstellung {
public:
    // The old value is read in the initializer list, before the body overwrites it. The key must
    // already be registered at this point.
    CEinstellung(const char* schluessel, bool wert) : fschluessel(schluessel), falt(gib_ebool_einstellung(schluessel))
    {
        setze_einstellung_wert(fschluessel, wert);
    }
    // Restoring in the destructor also works when an ASSERT leaves the test early. Nested objects
    // for one key unwind in reverse order, so the outer value comes back first and the original
    // one last.
    ~CEinstellung() { setze_einstellung_wert(fschluessel, falt); }
    // A copy would write the old value back a second time, possibly while the first object is
    // still meant to hold its own value.
    CEinstellung(const CEinstellung&) = delete;
    CEinstellung& operator=(const CEinstellung&) = delete;

private:
    std::string fschluessel;
    EBool falt;
};

// In this fixture fs is the database helper of the base class, not a fault as in the page tests.
// db() is the session the form works with and db(1) a second one, used to read back what was
// really stored.
class WasserStoerungsFormular : public WasserDbTest {
protected:
    // This runs before the first fixture object is constructed. That order is needed because the
    // members fmeldungen and fautosave already read and write settings during construction.
    static void SetUpTestSuite()
    {
        registriere_anwendung_einstellungen();
        registriere_wasser_einstellungen();
    }
    void SetUp() override
    {
        WasserDbTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns from that function only. Without
        // this check the code below would go on with a database that is not ready.
        if (HasFatalFailure() || IsSkipped())
            return;
        // The network exists twice: as a row with id 5 and as the object built below. Id,
        // operator, network number and year must agree so that the faults stored by the tests
        // belong to this row.
        ASSERT_TRUE(fs->netz(5, 2024, QStringLiteral("E1"), QStringLiteral("N1")));
        fnetz = std::make_unique<CWasserNetz>(CWasserSchluessel(3, CQString("E1"), CQString("N1"), 2024));
        fnetz->setze_id(5);
        fnetz->setze_netzname(CQString("Wasserwerk Nord"));
        fnetz->setze_stoerung_schreibrecht(true);
    }
    // A stored fault of anna's; released unless halten.
    std::unique_ptr<CWasserStoerung> gespeicherte_stoerung(bool halten, const char* nummer = "00001")
    {
        // The fault gets the network as a raw pointer. fnetz belongs to the fixture and therefore
        // outlives the faults, which are locals of the tests.
        auto s = std::make_unique<CWasserStoerung>(fnetz->gib_schluessel());
        s->setze_netz(fnetz.get());
        s->setze_nummer(CQString(nummer));
        s->setze_jahr(2024);
        s->setze_string(e_ws_s_ersteller, CQString("anna"));
        s->setze_zeit(e_ws_v_erstelldatum, CZeitVDN(2, 2, 2024, 8, 0, 0, 0));
        s->setze_zeit(e_ws_v_aktuelldatum, CZeitVDN(2, 2, 2024, 8, 0, 0, 0));
        // Creating the row also locks it for this session: with halten the lock column keeps its
        // X. An empty string returned by the database calls means success.
        EXPECT_EQ(QString(db().create_in_db(*s)), QString());
        if (!halten) {
            // Saving with true gives the lock back. The object is then write-protected as well, so
            // that memory and database agree.
            EXPECT_EQ(QString(db().save_in_db(*s, true)), QString());
            s->setze_schreibschutz(true);
        }
        s->setze_schreibrecht(true);
        // A fault marked as loaded is shown as it is. A test that wants the form to read from the
        // database resets this flag.
        s->setze_geladen(true);
        return s;
    }
    // The form has no parent and only borrows the fault, so the fault must outlive it. neu tells
    // the form that the fault has just been created; with false, a writable fault is treated as
    // being edited by someone else.
    CWasserStoerungErfassungWidget* oeffne(CWasserStoerung* s, bool neu = false)
    {
        auto* f = new CWasserStoerungErfassungWidget(nullptr, "CStoerungsfenster");
        f->setze_stoerung(s, neu);
        return f;
    }
    static QCheckBox* box(CWasserStoerungErfassungWidget* f) { return f->gib_speichercheck()->fschreiberCheck; }
    // Deferred deletion normally waits for the event loop, which these tests do not run. The
    // pending events are therefore delivered by hand, and the form pointer must not be used
    // afterwards.
    static void schliesse(CWasserStoerungErfassungWidget* f)
    {
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Reads the column from the database row, not from the fault in memory, so a test can tell the
    // two apart.
    QString wert(unsigned int spalte, int id) const { return fs->wert(e_t_wasserstoerungen, spalte, id); }
    // Plays the other user by writing the lock and the name straight into the row. The fault in
    // memory knows nothing of it until it is read again.
    bool sperre_fuer(int id, const char* name)
    {
        const unsigned t = e_t_wasserstoerungen;
        // The call with several strings fills %1 to %5 in one pass, so a percent sign in an
        // inserted text is not replaced again. %6 is left for the id.
        return fs->sql(QStringLiteral("UPDATE %1 SET %2='X', %3='%4' WHERE %5=%6")
                           .arg(fs->tabelle(t), fs->spalte(t, e_ws_b_lock), fs->spalte(t, e_ws_s_aktuellanwender),
                                QString::fromLatin1(name), fs->spalte(t, e_ws_r_id))
                           .arg(id));
    }

    std::unique_ptr<CWasserNetz> fnetz;
    // The two settings are fixed for the duration of a test, so the result does not depend on
    // stored values. The first decides whether the Weiterleitung page appears at all.
    CEinstellung fmeldungen{"/Orvesta/Wasser/Meldungen", true};
    CEinstellung fautosave{"/Orvesta/Auto_Sichern", false};
};

// The pages in their expected order with the Meldungen setting switched on. Under customer version
// 40 the form uses other pages, so that test compares counts and positions instead.
const QStringList kAlleReiter{QStringLiteral("Ereignis"), QStringLiteral("Weiterleitung"), QStringLiteral("Schäden"),
                              QStringLiteral("Versorgungsunterbrechungen"),
                              QStringLiteral("Erste Feststellungen/Maßnahmen"), QStringLiteral("Dokumente")};

TEST_P(WasserStoerungsFormular, StoerungErfasstBeimFreigebenGespeichertUndWiederGeoeffnet)
{
    // A default-constructed QLocale is a copy of the current default, which is put back at the end
    // of the test.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The lock stays with this session and the write protection is lifted next. Together with neu
    // this is the state directly after a fault has been created, so the form opens writable
    // without asking the database.
    auto s = gespeicherte_stoerung(true, "1234567");
    s->setze_schreibschutz(false);
    CBoxAntworten boxen;
    auto* f = oeffne(s.get(), true);
    f->resize(f->sizeHint());
    f->show();
    EXPECT_TRUE(box(f)->isChecked());
    EXPECT_FALSE(s->ist_schreibgeschuetzt());
    EXPECT_EQ(tabtexte(f->ftabWidget), kAlleReiter);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Störung ") + QString(s->gib_anzeigename()));
    EXPECT_EQ(f->fnetznameLabel->text(), QStringLiteral("Wasserwerk Nord"));
    EXPECT_EQ(f->fnr->text(), QStringLiteral("1234567"));
    EXPECT_EQ(f->fjahr->text(), QStringLiteral("2024"));
    EXPECT_EQ(f->fnetzbetrnrLabel->text(), QStringLiteral("E1"));
    EXPECT_EQ(f->feAnwender->text(), QStringLiteral("anna"));
    EXPECT_EQ(f->fid->text(), QString::number(s->gib_db_id()));
    // The button depends on the relevance check, which is still off here. Setting the check below
    // enables it and writes the column at once, before anything is saved.
    EXPECT_FALSE(f->farbeitsnachweisButton_3->isEnabled());

    f->gib_feststellungseditor()->setPlainText(QStringLiteral("Schieber geschlossen"));
    f->fDVGWrelevantCheck->setChecked(true);
    EXPECT_TRUE(s->gib_bool(e_ws_b_DVGWrelevant));
    EXPECT_TRUE(f->farbeitsnachweisButton_3->isEnabled());
    f->fVUCheck->setChecked(true);
    // The check for interruptions is held as text: "1" for set, and "0" after the form has taken
    // it back.
    EXPECT_EQ(QString(s->gib_string(e_ws_s_re)), QStringLiteral("1"));
    pruefe_texte_passen(f);
    // A tab widget shows just its current page, so each page is brought to the front before its
    // picture is taken.
    for (int i = 0; i < f->ftabWidget->count(); ++i) {
        f->ftabWidget->setCurrentIndex(i);
        EXPECT_TRUE(f->grab().save(artefakt(QStringLiteral("wasser_stoerungsformular_%1.png").arg(i))));
    }

    // Giving the permission back saves and releases.
    box(f)->setChecked(false);
    // No message box may have appeared so far. On failure the collected texts are printed, which
    // usually names the cause.
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    EXPECT_NE(wert(e_ws_b_lock, s->gib_db_id()), QStringLiteral("X"));
    schliesse(f);

    // A new object is read through the second session. The values checked below therefore come
    // from the database and cannot be left over in s.
    CWasserStoerung gelesen(fnetz->gib_schluessel());
    gelesen.setze_id(s->gib_db_id());
    gelesen.setze_netz(fnetz.get());
    ASSERT_EQ(QString(db(1).gib_dbstoerungen(gelesen)), QString());
    EXPECT_EQ(QString(gelesen.gib_feststellungen()), QStringLiteral("Schieber geschlossen"));
    EXPECT_TRUE(gelesen.gib_bool(e_ws_b_DVGWrelevant));
    EXPECT_EQ(QString(gelesen.gib_string(e_ws_s_re)), QStringLiteral("1"));
    // The right to write is granted but the lock is not taken, so the reopened form must start
    // with the permission box unchecked.
    gelesen.setze_schreibrecht(true);
    auto* wieder = oeffne(&gelesen);
    EXPECT_FALSE(box(wieder)->isChecked());
    EXPECT_EQ(wieder->gib_feststellungseditor()->toPlainText(), QStringLiteral("Schieber geschlossen"));
    EXPECT_TRUE(wieder->fDVGWrelevantCheck->isChecked());
    EXPECT_TRUE(wieder->fVUCheck->isChecked());
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    schliesse(wieder);
    QLocale::setDefault(vorher);
}

TEST_P(WasserStoerungsFormular, FremdeSperreLiestNeuBautDieSeitenEinmalUndBleibtSchreibgeschuetzt)
{
    auto s = gespeicherte_stoerung(false);
    CBoxAntworten boxen;
    auto* f = oeffne(s.get());
    EXPECT_FALSE(box(f)->isChecked());
    // The lock is set after the form was opened, so the form still believes the fault to be free.
    // It learns of bert when the permission box is checked.
    ASSERT_TRUE(sperre_fuer(s->gib_db_id(), "bert"));
    box(f)->setChecked(true);
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    // The refused permission has to be visible too: the box goes back to unchecked, and this step
    // back must not cause a second message.
    EXPECT_FALSE(box(f)->isChecked());
    ASSERT_EQ(boxen.texte().size(), 1) << boxen.texte().join('|').toStdString();
    EXPECT_EQ(boxen.texte()[0], QStringLiteral("Diese Störung ist gerade in Bearbeitung von 'bert' !"));
    // The name comes from the row that was read again; the fault was created by anna.
    EXPECT_EQ(f->fletzterAnwenderLabel->text(), QStringLiteral("bert"));
    // The pages are rebuilt after the reading. The full list shows that none was added twice or
    // lost.
    EXPECT_EQ(tabtexte(f->ftabWidget), kAlleReiter);
    schliesse(f);
}

TEST_P(WasserStoerungsFormular, SchreibbarGezeigteAlteStoerungMeldetDenBearbeiterOhneZuSpeichern)
{
    auto s = gespeicherte_stoerung(true);
    s->setze_schreibschutz(false);
    // The name is changed in memory only. The row still carries the lock taken at creation, so a
    // save by the form would be seen there.
    s->setze_string(e_ws_s_aktuellanwender, CQString("carla"));
    CBoxAntworten boxen;
    // A writable fault that is not new leads to the message about its editor, and the form
    // protects the fault instead of saving it.
    auto* f = oeffne(s.get(), false);
    ASSERT_EQ(boxen.texte().size(), 1) << boxen.texte().join('|').toStdString();
    EXPECT_EQ(boxen.texte()[0], QStringLiteral("Diese Störung ist gerade in Bearbeitung von 'carla' !"));
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    EXPECT_EQ(wert(e_ws_b_lock, s->gib_db_id()), QStringLiteral("X"));  // not saved
    f->blockiere_signale(true);
    schliesse(f);
}

TEST_P(WasserStoerungsFormular, FehlgeschlagenesSichernBeimSchliessenLaesstDasFormularOffenUndSchreibbar)
{
    auto s = gespeicherte_stoerung(true);
    s->setze_schreibschutz(false);
    CBoxAntworten boxen;
    auto* f = oeffne(s.get(), true);
    f->show();
    f->gib_feststellungseditor()->setPlainText(QStringLiteral("nicht verlieren"));
    // Without the table every later save fails, while the form keeps its contents.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_wasserstoerungen))));
    // close returns false if the form rejects the close event. The entered text, the permission
    // and the write state must then be as they were before.
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(s->ist_schreibgeschuetzt());
    EXPECT_TRUE(box(f)->isChecked());
    EXPECT_EQ(f->gib_feststellungseditor()->toPlainText(), QStringLiteral("nicht verlieren"));
    // The first attempt shows two boxes: the error from saving, then the question whether to close
    // all the same. That question has no prepared answer here, and the form stays open.
    ASSERT_EQ(boxen.texte().size(), 2) << boxen.texte().join('|').toStdString();
    EXPECT_TRUE(boxen.texte()[0].startsWith(QStringLiteral("Fehler beim Sichern von Störung")))
        << boxen.texte()[0].toStdString();
    EXPECT_TRUE(boxen.texte()[1].contains(QStringLiteral("trotzdem schließen"))) << boxen.texte()[1].toStdString();

    // Closed anyway: the fault is not taken as read, nor as writable.
    boxen.antworte(QStringLiteral("Ja"));
    // This time the question is answered with Ja, so the form closes although the save fails
    // again.
    EXPECT_TRUE(f->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The memory holds text that the database does not have. Since the fault no longer counts as
    // loaded, the next opening reads it again instead of showing the unsaved state.
    EXPECT_FALSE(s->ist_geladen());
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    // Two boxes from the first attempt and two from the second.
    EXPECT_EQ(boxen.texte().size(), 4) << boxen.texte().join('|').toStdString();
}

TEST_P(WasserStoerungsFormular, MisslungenesLesenZeigtNurLesendUndSperrtNicht)
{
    auto s = gespeicherte_stoerung(false);
    // The form reads a fault that is not marked as loaded when it opens. With the table gone, that
    // reading fails.
    s->setze_geladen(false);
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_wasserstoerungen))));
    CBoxAntworten boxen;
    auto* f = oeffne(s.get());
    ASSERT_EQ(boxen.texte().size(), 1) << boxen.texte().join('|').toStdString();
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    // It is enough that either the surrounding widget or the box itself is disabled, as both keep
    // the user from checking it.
    EXPECT_FALSE(f->gib_speichercheck()->isEnabled() && box(f)->isEnabled());
    EXPECT_FALSE(f->fsperrecheck->isEnabled());
    // Neither the write permission nor closing the fault reaches the database.
    box(f)->setChecked(true);
    // Disabling a widget blocks the user but not setChecked, so the slots still run and have to
    // refuse by themselves.
    f->fsperrecheck->setChecked(true);
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    EXPECT_FALSE(s->ist_abgeschlossen());
    EXPECT_EQ(boxen.texte().size(), 1) << boxen.texte().join('|').toStdString();
    schliesse(f);
    // A save on the missing table would have brought up another message. The count of 1 shows that
    // closing did not attempt one.
    EXPECT_EQ(boxen.texte().size(), 1) << boxen.texte().join('|').toStdString();
}

TEST_P(WasserStoerungsFormular, MisslungenesAbschliessenLaesstDieStoerungOffen)
{
    auto s = gespeicherte_stoerung(true);
    s->setze_schreibschutz(false);
    CBoxAntworten boxen;
    auto* f = oeffne(s.get(), true);
    // The table is removed after opening, so the form is writable and the save started by the
    // check is the first call to fail.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_wasserstoerungen))));
    f->fsperrecheck->setChecked(true);
    // Checked with ASSERT because the next line reads the first element.
    ASSERT_FALSE(boxen.texte().isEmpty());
    EXPECT_TRUE(boxen.texte()[0].startsWith(QStringLiteral("Fehler beim Sichern von Störung")));
    // The failed save must be undone in three places: the flag in the fault, the check box and the
    // write permission. Otherwise the form would show a closed fault that is open in the database.
    EXPECT_FALSE(s->ist_abgeschlossen());
    EXPECT_FALSE(f->fsperrecheck->isChecked());
    EXPECT_FALSE(s->ist_schreibgeschuetzt());
    f->blockiere_signale(true);
    schliesse(f);
}

TEST_P(WasserStoerungsFormular, EinstellungenBlendenWeiterleitungUndDruckstufeAus)
{
    // One loaded, released fault serves both passes, since opening and closing it read-only
    // changes nothing in it.
    auto s = gespeicherte_stoerung(false);
    const struct {
        bool meldungen;
        bool druckstufe;
    } faelle[] = {{true, true}, {false, false}};
    for (const auto& fall : faelle) {
        // Both settings have to be in place before the form is built, and they are restored at the
        // end of each pass. For Meldungen this puts back the value of the fixture, not that of the
        // user.
        CEinstellung meldungen("/Orvesta/Wasser/Meldungen", fall.meldungen);
        CEinstellung druckstufe("/Privat/Wasser/Druckstufe", fall.druckstufe);
        auto* f = oeffne(s.get());
        QStringList erwartet = kAlleReiter;
        if (!fall.meldungen)
            erwartet.removeAll(QStringLiteral("Weiterleitung"));
        EXPECT_EQ(tabtexte(f->ftabWidget), erwartet);
        // isHidden reports an explicit hide. The form is not shown in this test, so isVisible
        // would be false in both cases.
        EXPECT_EQ(f->fstufe->isHidden(), !fall.druckstufe);
        EXPECT_EQ(f->fdrucktxtLabel->isHidden(), !fall.druckstufe);
        schliesse(f);
    }
}

TEST_P(WasserStoerungsFormular, VorschlagUeberspringtNummernDerDatenbank)
{
    // The networks and faults are static lists shared by the whole process, so whatever earlier
    // tests left in them is removed first.
    CWasserNetze::loesche_alle();
    CWasserStoerungen::loesche_alle_stoerungen();
    CWasserNetz* n1 = CWasserNetze::neuesNetz(CWasserSchluessel(99, CQString("E1"), CQString("N1"), 2024));
    // Id 5 ties the network in memory to the faults inserted below for network 5.
    n1->setze_id(5);
    n1->setze_stoerung_schreibrecht(true);
    // Year 0 and an empty network number mean that no earlier choice is remembered, so the dialog
    // has to find its own start values.
    gib_sv_wasser_erfassungsjahr().setze_wert(0);
    gib_sv_wasser_netz_zuletzt_verwendet().setze_qwert(CQString());
    // The latest created fault holds W-0100; an older one already W-0101.
    ASSERT_TRUE(fs->stoerung(20, 5, 2024, QStringLiteral("W-0100")));
    ASSERT_TRUE(fs->stoerung(21, 5, 2024, QStringLiteral("W-0101")));
    const unsigned t = e_t_wasserstoerungen;
    // The dates run against the numbers: W-0100 dates from 1 March, W-0101 from 1 January. The
    // last number by creation date is thus not the highest one.
    for (const auto& [id, zeit] : {std::pair<int, const char*>{20, "2024-03-01 10:00:00"}, {21, "2024-01-01 10:00:00"}})
        ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='%3' WHERE %4=%5")
                                .arg(fs->tabelle(t), fs->spalte(t, e_ws_v_erstelldatum), QLatin1String(zeit),
                                     fs->spalte(t, e_ws_r_id))
                                .arg(id)));
    CBoxAntworten boxen;
    CNeueWasserStoerung dialog(nullptr);
    dialog.settings();
    EXPECT_EQ(dialog.fzuletztVerwendetText->text(), QStringLiteral("W-0100"));
    // Counting on from W-0100 gives W-0101, which is taken, so the proposal moves on to W-0102.
    EXPECT_EQ(QString(dialog.fstoerungsnr->gib_text()), QStringLiteral("W-0102"));
    dialog.check();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << boxen.texte().join('|').toStdString();
    // The caller owns the fault returned by the dialog, so it is put into a unique_ptr.
    std::unique_ptr<CWasserStoerung> neu(dialog.gib_stoerung());
}

TEST_P(WasserStoerungsFormular, NeuerDialogSchlaegtVorUndPrueftDieNummerInDerDatenbank)
{
    CWasserNetze::loesche_alle();
    CWasserStoerungen::loesche_alle_stoerungen();
    CWasserNetz* n1 = CWasserNetze::neuesNetz(CWasserSchluessel(99, CQString("E1"), CQString("N1"), 2024));
    n1->setze_id(5);
    n1->setze_netzname(CQString("Nord"));
    n1->setze_stoerung_schreibrecht(true);
    // N1 is the beginning of N12. A selection that compared only the start of the number would mix
    // up the two networks.
    CWasserNetz* n12 = CWasserNetze::neuesNetz(CWasserSchluessel(99, CQString("E1"), CQString("N12"), 2024));
    n12->setze_netzname(CQString("Süd"));
    gib_sv_wasser_erfassungsjahr().setze_wert(0);
    gib_sv_wasser_netz_zuletzt_verwendet().setze_qwert(CQString());
    // A fault of another network, not loaded, holds W-0100.
    ASSERT_TRUE(fs->stoerung(20, 5, 2024, QStringLiteral("W-0099")));
    // Network 77 has no object in memory, so only a question to the database can find this number.
    ASSERT_TRUE(fs->stoerung(21, 77, 2024, QStringLiteral("W-0100")));

    CBoxAntworten boxen;
    {
        CNeueWasserStoerung dialog(nullptr);
        dialog.settings();
        EXPECT_EQ(dialog.fjahrCombo->currentText(), QStringLiteral("2024"));
        // With a single choice the box is filled but disabled. Year and operator have one value
        // each here, while there are two networks to choose from.
        EXPECT_FALSE(dialog.fjahrCombo->isEnabled());  // one year
        EXPECT_FALSE(dialog.fnbCombo->isEnabled());    // one operator
        EXPECT_TRUE(dialog.fnetzCombo->isEnabled());
        EXPECT_EQ(dialog.fnetzCombo->count(), 2);
        dialog.fnetzCombo->setCurrentIndex(1);
        EXPECT_EQ(QString(dialog.gib_netznr()), QStringLiteral("N12"));
        dialog.fnetzCombo->setCurrentIndex(0);
        EXPECT_EQ(QString(dialog.gib_netznr()), QStringLiteral("N1"));
        pruefe_texte_passen(&dialog);
        dialog.show();
        // The dialog is reduced to its minimum before the width of the number field is measured,
        // so the check covers the narrowest state.
        dialog.resize(dialog.minimumSizeHint());
        QCoreApplication::processEvents();
        // The number field shows a seven-digit number whole.
        EXPECT_GE(dialog.fstoerungsnr->contentsRect().width(),
                  dialog.fstoerungsnr->fontMetrics().horizontalAdvance(QStringLiteral("1234567")));
        EXPECT_TRUE(dialog.grab().save(artefakt(QStringLiteral("wasser_neue_stoerung.png"))));

        // The last number of the year comes from the database; the next
        // one is free in memory but taken in the database.
        const QString zuletzt = dialog.fzuletztVerwendetText->text();
        EXPECT_FALSE(zuletzt.isEmpty());
        // W-0100 belongs to another network but to the same year. It is refused all the same,
        // because a number may occur once per year across the networks.
        dialog.fstoerungsnr->setze_text(CQString("W-0100"));
        dialog.check();
        // The dialog is not executed but checked directly, so result stays at its initial value
        // until check accepts. After a refusal there is no fault to fetch either.
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.gib_stoerung(), nullptr);
        ASSERT_EQ(boxen.texte().size(), 1) << boxen.texte().join('|').toStdString();
        EXPECT_EQ(boxen.texte()[0], QStringLiteral("Störungsnummer bereits vorhanden (Jahr) !"));

        // The same dialog is used again: a refusal must leave it ready for another number.
        dialog.fstoerungsnr->setze_text(CQString("W-0101"));
        dialog.check();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        std::unique_ptr<CWasserStoerung> neu(dialog.gib_stoerung());
        ASSERT_TRUE(neu);
        EXPECT_EQ(QString(neu->gib_nummer()), QStringLiteral("W-0101"));
        // The pointer itself is compared: the new fault refers to the network of the list, not to
        // a copy.
        EXPECT_EQ(neu->gib_netz(), n1);
        EXPECT_EQ(QString(neu->gib_schluessel().gib_netz_nr()), QStringLiteral("N1"));
        EXPECT_EQ(neu->gib_schluessel().gib_druckstufe(), 99);
        EXPECT_FALSE(neu->gib_bool(e_ws_b_DVGWrelevant));
        // Accepting remembers the year and the network in the session variables, which were reset
        // at the start of the test.
        EXPECT_EQ(gib_sv_wasser_erfassungsjahr().gib_wert(), 2024u);
        EXPECT_EQ(QString(gib_sv_wasser_netz_zuletzt_verwendet().gib_qwert()), QStringLiteral("N1"));
    }

    // A failed question refuses as well.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_wasserstoerungen))));
    {
        // The network list is still filled, but the number can no longer be looked up. The dialog
        // must treat an unanswered question like a number that is taken.
        CNeueWasserStoerung dialog(nullptr);
        dialog.settings();
        dialog.fstoerungsnr->setze_text(CQString("W-0200"));
        dialog.check();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.gib_stoerung(), nullptr);
    }
    // The fixture does not clear the static network list, so the test does it before it ends.
    CWasserNetze::loesche_alle();
}

TEST_P(WasserStoerungsFormular, KopieWaehltBetreiberUndNetzDerVorlage)
{
    CWasserNetze::loesche_alle();
    CWasserNetze::neuesNetz(CWasserSchluessel(99, CQString("E1"), CQString("N1"), 2024));
    // The template uses network 2, and 12 ends in the same digit. A search by part of the text
    // could choose the wrong one.
    CWasserNetz* n2 = CWasserNetze::neuesNetz(CWasserSchluessel(99, CQString("E1"), CQString("2"), 2024));
    CWasserNetze::neuesNetz(CWasserSchluessel(99, CQString("E1"), CQString("12"), 2024));
    // The second year makes the year box selectable, in contrast to the dialog test with one year.
    CWasserNetze::neuesNetz(CWasserSchluessel(99, CQString("E2"), CQString("N9"), 2023));
    gib_sv_wasser_erfassungsjahr().setze_wert(2024);
    CWasserStoerung vorlage(n2->gib_schluessel());
    vorlage.setze_netz(n2);
    CNeueWasserStoerung dialog(nullptr);
    EXPECT_TRUE(dialog.fjahrCombo->isEnabled());
    // settings is not called here; taking the template must by itself select year, operator and
    // network and switch the mode to 1.
    dialog.setze_stoerung(&vorlage);
    EXPECT_EQ(dialog.gib_modus(), 1);
    EXPECT_EQ(QString(dialog.gib_netznr()), QStringLiteral("2"));
    CWasserSchluessel k;
    CQString nummer;
    // Key and number are returned through the two arguments. The key has to match the template in
    // all four parts, including the pressure step 99.
    dialog.results(&k, nummer);
    EXPECT_EQ(QString(k.gib_evunr()), QStringLiteral("E1"));
    EXPECT_EQ(QString(k.gib_netz_nr()), QStringLiteral("2"));
    EXPECT_EQ(k.gib_jahr(), 2024u);
    EXPECT_EQ(k.gib_druckstufe(), 99);
    CWasserNetze::loesche_alle();
}

TEST_P(WasserStoerungsFormular, BerichtUndArbeitsnachweisSchreibenXmlNebenDerVorlage)
{
    CXmlTestDienste dienste;
    // The working directory and the report method hold beyond this test, so the old values are
    // kept and written back at the end.
    const QString alter_ordner = gib_arbeitsverzeichnis_dir().absolutePath();
    const unsigned alte_methode = gib_sv_methode_xml_bericht().gib_wert();
    setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
    // The templates are copied into the temporary working directory, because the report refers to
    // its template relative to the XML file.
    for (const char* name : {"wasserstoerung.xsl", "arbeitsbericht_wasser.xsl", "wassernetz.xsl"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/") + QLatin1String(name),
                                fverz.qpfad(QLatin1String(name))))
            << name;
    auto s = gespeicherte_stoerung(false);
    const QString xml = fverz.qpfad(QStringLiteral(".wasserstoerungbericht.xml"));
    // An empty template name selects wasserstoerung.xsl. kopie is the reference expected in the
    // XML: a copy next to it whose name begins with a dot.
    struct SFall {
        const char* vorlage;
        const char* titel;
        const char* kopie;
    } faelle[] = {{"", "", "./.wasserstoerung.xsl"},
                  {"arbeitsbericht_wasser.xsl", "Arbeitsnachweis Wasser", "./.arbeitsbericht_wasser.xsl"}};
    for (const SFall& f : faelle) {
        // The XML file has the same name in both cases. It is removed first so that the file of
        // the previous pass cannot satisfy the check.
        QFile::remove(xml);
        // The report window may be deleted while it is being shown. QPointer then becomes null,
        // which is why b is tested before it is used again.
        QPointer<CWasserXmlBericht> b = new CWasserXmlBericht(nullptr, CQString("Bericht"));
        b->zeige_stoerungsbericht(s.get(), CQString(f.vorlage), CQString(f.titel));
        EXPECT_EQ(gib_xsl_verweis(xml), QString::fromLatin1(f.kopie)) << f.vorlage;
        // Pictures are taken of the visible report browsers only. The fourth character of kopie
        // tells the cases apart: w for wasserstoerung gives number 1, a for arbeitsbericht gives
        // 2.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<CGBrowserDiag*>(w) && w->isVisible())
                EXPECT_TRUE(w->grab().save(artefakt(QStringLiteral("wasser_bericht_%1.png").arg(f.kopie[3] == 'w' ? 1 : 2))));
        if (b) {
            EXPECT_TRUE(QString(b->gib_htmldatei()).endsWith(QStringLiteral("/.wasserstoerungbericht.html")));
            delete b;
        }
        schliesse_berichtsfenster();
    }
    // The network report refers to its template with methods 2 and 3 only.
    CWasserNetz netz(fnetz->gib_schluessel());
    const QString netzxml = fverz.qpfad(QStringLiteral(".wassernetzbericht.xml"));
    // Of the methods, 1 stands for a report without a reference, where the result is an empty
    // string, and 2 for one with it.
    for (unsigned methode : {1u, 2u}) {
        gib_sv_methode_xml_bericht().setze_wert(methode);
        QFile::remove(netzxml);
        QPointer<CWasserXmlBericht> b = new CWasserXmlBericht(nullptr, CQString("Bericht"));
        b->zeige_netzbericht(&netz);
        EXPECT_EQ(gib_xsl_verweis(netzxml), methode == 2 ? QStringLiteral("./.wassernetz.xsl") : QString()) << methode;
        // Deleting is harmless even if the window is already gone, because the QPointer is null
        // then.
        delete b;
        schliesse_berichtsfenster();
    }
    gib_sv_methode_xml_bericht().setze_wert(alte_methode);
    setze_arbeitsverzeichnis(CQString(alter_ordner));
}

TEST_P(WasserStoerungsFormular, SparteInKundenversion40SteuertUnterbrechungenUndRelevanz)
{
    // Session mode and customer version are process-wide. They are saved here, set before the form
    // is built and restored after it is closed.
    const int modus = CSessionVars::gib_instanz().gib_modus();
    CSessionVars::gib_instanz().setze_modus_wert(2);
    const unsigned kunde = gib_ovmisc_kundenversion();
    setze_kundenversion(40);
    auto s = gespeicherte_stoerung(false);
    // The relevance is switched on beforehand, so that the change to Abwasser has something to
    // clear.
    s->setze_bool(e_ws_b_DVGWrelevant, true);
    auto* f = oeffne(s.get());
    EXPECT_FALSE(f->cBsparte->isHidden());
    EXPECT_FALSE(f->farbeitsnachweisButton->isHidden());
    EXPECT_TRUE(f->farbeitsnachweisButton_3->isHidden());
    // Under version 40 the measures page takes the place of the findings page, so exactly one of
    // the two pointers is set.
    EXPECT_NE(f->gib_massnahmenseite(), nullptr);
    EXPECT_EQ(f->gib_feststellungsseite(), nullptr);
    const int mit = f->ftabWidget->count();
    // The slot is called by the test itself, which makes the result independent of the signal the
    // combo box sends for a change made in code.
    f->cBsparte->setCurrentText(QStringLiteral("Abwasser"));
    f->sparte_slot();
    EXPECT_EQ(s->gib_sparte(), 2);
    // Waste water knows neither this relevance nor interruptions: the change clears both values in
    // the fault, removes one page and hides the check. Hiding alone would leave the old values to
    // be saved.
    EXPECT_FALSE(s->gib_bool(e_ws_b_DVGWrelevant));
    EXPECT_EQ(QString(s->gib_string(e_ws_s_re)), QStringLiteral("0"));
    EXPECT_EQ(f->ftabWidget->count(), mit - 1);
    EXPECT_TRUE(f->fDVGWrelevantCheck->isHidden());
    f->cBsparte->setCurrentText(QStringLiteral("Trinkwasser"));
    f->sparte_slot();
    EXPECT_EQ(s->gib_sparte(), 1);
    EXPECT_EQ(f->ftabWidget->count(), mit);
    // The page must return to its old place at index 4 and not be appended at the end.
    EXPECT_EQ(f->ftabWidget->indexOf(f->gib_unterbrechungsseite()), 4);
    EXPECT_FALSE(f->fDVGWrelevantCheck->isHidden());
    schliesse(f);
    setze_kundenversion(kunde);
    CSessionVars::gib_instanz().setze_modus_wert(modus);
}

// Tests written with TEST_P do not run until the suite is instantiated with parameters; this line
// does that for the fixture.
WASSER_DB_TESTS(WasserStoerungsFormular);

// The layout alone.
TEST(WasserStoerungsLayout, PlatzhalterGesperrteKnoepfeUndName)
{
    // The layout names the widget only if it has no name yet. An empty name is replaced by the
    // default, while a given one is kept.
    for (const char* name : {"", "vorgegeben"}) {
        QWidget w;
        // A plain QWidget carries the layout, so the checks see the bare start state without a
        // fault, a database or any slots of the form.
        w.setObjectName(QString::fromLatin1(name));
        ui_wasserstoerungerfassungwidget ui;
        ui.setupUi(&w);
        EXPECT_EQ(w.objectName(), *name ? QStringLiteral("vorgegeben") : QStringLiteral("ui_wasserstoerungerfassungwidget"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Störungsmeldung"));
        // These texts are placeholders of the layout; the form overwrites them when a fault is
        // set.
        EXPECT_EQ(ui.fnetzbetrnrLabel->text(), QStringLiteral("W-4711-1"));
        EXPECT_EQ(ui.fletzterAnwenderLabel->text(), QStringLiteral("last user"));
        // The buttons start disabled, so nothing can be triggered before the form has a fault and
        // enables what applies to it.
        for (QWidget* k : std::initializer_list<QWidget*>{ui.fpruefButton, ui.ferzStoeButton, ui.fberichtButton,
                                                          ui.farbeitsnachweisButton, ui.farbeitsnachweisButton_3,
                                                          ui.fsperrecheck})
            EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
        EXPECT_EQ(ui.fsperrecheck->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(ui.fnetznameLabel->minimumWidth(), 210);
        EXPECT_EQ(ui.fnetznameLabel->maximumWidth(), 210);
        EXPECT_EQ(ui.cBsparte->maximumWidth(), 160);
        // The layout brings a single page, Bemerkungen. It is not among the pages expected of the
        // finished form.
        ASSERT_EQ(ui.ftabWidget->count(), 1);
        EXPECT_EQ(ui.ftabWidget->tabText(0), QStringLiteral("Bemerkungen"));
        // The stretch of 1 gives the tab area the extra height when the window grows.
        EXPECT_EQ(ui.ftabWidget->sizePolicy().verticalStretch(), 1);
    }
}

}  // namespace
}  // namespace orvesta::test
