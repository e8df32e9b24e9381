// The damage entry form: header and texts, the pages per damage location
// and customer version, switching locations, the write permission over a
// real damage database (lock, save, release, a second user, no right),
// closing, and the check LED with its report.
#include "tests/damage/schadenform_testhilfe.h"

#include "damage/canlagekawidget.h"
#include "damage/canlageuwwidget.h"
#include "damage/cortkawidget.h"
#include "damage/cschadenerfassungwidget.h"
#include "damage/cstoerungwidget.h"
#include "damage/cvadrowidget.h"

#include "evaluations/cgbrowser.h"
#include "evaluations/cpopupauswahl.h"
#include "evaluations/documents/cdocument.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QMdiArea>
#include <QToolButton>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace schadenform_test;

namespace {

// Each test has one network and at most one form held in fform. A test makes a damage, either in
// memory only or with a row of its own, opens it through oeffne(), works the widgets by their
// object names and then checks the damage, the row and its lock. Clearing the loaded flag before
// opening makes the form read the row.
class SchadenForm : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        // The working directory is a program-wide setting, so the old one is kept for TearDown.
        falt_arbeit = gib_arbeitsverzeichnis_dir().absolutePath();
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
        fnetz = netz();
    }
    void TearDown() override
    {
        // The form goes first, while the network and what the base class provides still exist. If
        // a test has already closed the form, the pointer is null and the delete does nothing.
        delete fform.data();
        setze_arbeitsverzeichnis(CQString(falt_arbeit));
        FormTest::TearDown();
    }

    // A loaded damage (not stored) at that location code.
    CSchaden* schaden_am_ort(const char* code, const char* nummer = "S1101")
    {
        CSchaden* s = schaden(fnetz, nummer);
        s->setze_string(e_d_s_seort, CQString(code));
        // Location code and location number have to agree, so the number is derived from the code:
        // "1a" gives 1, "3a" gives 10.
        s->setze_anlagennummer(gib_anlagennummer(QString::fromLatin1(code), false));
        // There is no row to read for this damage, so it is marked as complete in memory.
        s->setze_geladen(true);
        return s;
    }

    CSchadenErfassungWidget* oeffne(CSchaden* s, bool neu = false)
    {
        // Only one form is open at a time; opening the next damage drops the form before it, and
        // pages fetched from that form are gone with it.
        delete fform.data();
        fform = new CSchadenErfassungWidget(nullptr, CQString("CEventwindow"));
        fform->resize(1300, 900);
        // With neu set, loading also prefills the damage: date, fault mark and, where the fault
        // location allows it, the damage location.
        fform->lade_schaden(s, neu);
        return fform;
    }

    // Tab titles in order; a disabled tab with " (aus)".
    std::vector<std::string> seiten() const
    {
        std::vector<std::string> t;
        QTabWidget* tabs = fform->gib_tabwidget();
        for (int i = 0; i < tabs->count(); ++i)
            t.push_back(tabs->tabText(i).toStdString() + (tabs->isTabEnabled(i) ? "" : " (aus)"));
        return t;
    }

    template <class W>
    W* kind(const char* name) const
    {
        // Both the widget type and the object name have to match. A miss is reported with the name
        // and returned as null.
        W* w = fform->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The write permission is driven through this box: ticking it takes the lock in the database,
    // unticking it saves and gives the lock back.
    QCheckBox* schreibbox() const { return fform->gib_speichercheck()->fschreiberCheck; }

    std::shared_ptr<CGGDatensatz> fnetz;
    // Becomes null by itself when the form is deleted, which is how the tests see that closing
    // also destroyed it.
    QPointer<CSchadenErfassungWidget> fform;
    QString falt_arbeit;
};

TEST_F(SchadenForm, KopfTexteUndBild)
{
    CSchaden* s = schaden_am_ort("1a");
    s->setze_string(e_d_s_komponente, CQString("K-12"));
    s->setze_ersteller(CQString("Anna"));
    oeffne(s);
    EXPECT_EQ(fform->windowTitle(), QStringLiteral("Schaden ") + s->gib_bezeichnung());
    EXPECT_EQ(kind<QLabel>("fnr")->text(), QStringLiteral("S1101"));
    EXPECT_EQ(kind<QLabel>("fnetzbetrnrLabel")->text(), QStringLiteral("10042"));
    EXPECT_EQ(kind<QLabel>("fnetznmrLabel")->text(), QStringLiteral("4711"));
    EXPECT_EQ(kind<QLabel>("fnetznameLabel")->text(), QStringLiteral("Mitte"));
    EXPECT_EQ(kind<QLabel>("feAnwender")->text(), QStringLiteral("Anna"));
    // The damage was never stored, so it still has the id -1.
    EXPECT_EQ(kind<QLabel>("fid")->text(), QStringLiteral("-1"));
    EXPECT_EQ(kind<QLineEdit>("fkomponetelineEdit")->text(), QStringLiteral("K-12"));
    EXPECT_EQ(fform->gib_ortsauswahl()->gib_schluessel(), CQString("1a"));
    // No fault number: neither "für Störung" nor the number; outside scheme
    // C the order number shows and the scheme-C fields do not.
    fform->show();
    // isVisible() is false for every child of a window that is not shown, so these checks tell
    // something only after show().
    EXPECT_FALSE(kind<QLabel>("LfuerStoerung")->isVisible());
    EXPECT_FALSE(kind<QLabel>("fstoerungsnr")->isVisible());
    EXPECT_TRUE(kind<QLineEdit>("fAuftragsnummerineEdit")->isVisible());
    EXPECT_FALSE(kind<QCheckBox>("ffehlerortCheck")->isVisible());
    EXPECT_FALSE(kind<QLabel>("LFONr")->isVisible());
    // An invalid change date shows as an empty label.
    EXPECT_EQ(kind<QLabel>("fmodDatumLabel")->text(), QString());
    // The damage refers to the input interface of this form's own location selection, the same
    // object.
    EXPECT_EQ(s->gib_ortsauswahl_schnittstelle(), fform->gib_ortsauswahl()->gib_eingabeinterface());
    // Every page as the form hosts it: no text cut.
    for (int i = 0; i < fform->gib_tabwidget()->count(); ++i) {
        QWidget* seite = fform->gib_tabwidget()->widget(i);
        // A page gets its final layout only once it is current and the events have run; measuring
        // before that would judge widths the user never sees.
        fform->gib_tabwidget()->setCurrentWidget(seite);
        QApplication::processEvents();
        const QStringList abgeschnitten = orvesta::test::abgeschnittene_texte_jetzt(fform);
        EXPECT_TRUE(abgeschnitten.isEmpty()) << abgeschnitten.join(QLatin1Char('\n')).toStdString();
    }
    fform->gib_tabwidget()->setCurrentIndex(0);
    QApplication::processEvents();
    bild(fform, "schadenform.png");
}

TEST_F(SchadenForm, FehlernummerZeigtFuerStoerung)
{
    // The test creates no fault object: the labels follow the number stored with the damage alone.
    CSchaden* s = schaden_am_ort("1a");
    s->setze_string(e_d_s_stoerungsnr, CQString("F-22"));
    oeffne(s);
    fform->show();
    EXPECT_TRUE(kind<QLabel>("LfuerStoerung")->isVisible());
    EXPECT_EQ(kind<QLabel>("fstoerungsnr")->text(), QStringLiteral("F-22"));
}

TEST_F(SchadenForm, SeitenNachOrtUndKundenversion)
{
    // The order counts. The fault page is present but disabled, because none of these damages is
    // marked as a fault.
    const std::vector<std::string> voll{"Anlage", "Schadenort", "Schaden", "Störung (aus)", "Bemerkungen",
                                        "Dokumente"};
    // The same location can give different pages per customer version: "4d" has all six with
    // version 0 but only three with version 1. V.ADRO comes first for "3a" and "3b" with version
    // 1. An empty code has neither an Anlage nor a Schadenort page.
    const struct {
        unsigned kv;
        const char* code;
        std::vector<std::string> seiten;
    } faelle[] = {
        {0, "1a", voll},
        {0, "2a", voll},
        {0, "3a", voll},
        {0, "4d", voll},
        {0, "4e", {"Anlage", "Schadenort (aus)", "Schaden", "Störung (aus)", "Bemerkungen", "Dokumente"}},
        {0, "4k", {"Anlage", "Schadenort (aus)", "Schaden", "Störung (aus)", "Bemerkungen", "Dokumente"}},
        {0, "", {"Schaden", "Störung (aus)", "Bemerkungen", "Dokumente"}},
        {1, "1a", voll},
        {1, "3b", {"V.ADRO", "Anlage", "Schadenort", "Schaden", "Störung (aus)", "Bemerkungen", "Dokumente"}},
        {1, "3a", {"V.ADRO", "Anlage", "Schadenort", "Störung (aus)", "Bemerkungen", "Dokumente"}},
        {1, "2a", {"Anlage", "Schadenort", "Bemerkungen", "Dokumente"}},
        {1, "4g", {"Anlage", "Schadenort", "Bemerkungen", "Dokumente"}},
        {1, "4d", {"Anlage", "Bemerkungen", "Dokumente"}},
        {1, "", {"Schaden", "Bemerkungen", "Dokumente"}},
    };
    for (const auto& f : faelle) {
        // The version has to be set before the form loads the damage, since the pages are chosen
        // during loading.
        setze_kundenversion(f.kv);
        oeffne(schaden_am_ort(f.code));
        EXPECT_EQ(seiten(), f.seiten) << "Kundenversion " << f.kv << ", Ort '" << f.code << "'";
        // Loading ends on the first page, whichever page that is for the location.
        EXPECT_EQ(fform->gib_tabwidget()->currentIndex(), 0);
    }
    setze_kundenversion(1);
    oeffne(schaden_am_ort("3b"));
    const int vadro = fform->gib_tabwidget()->indexOf(fform->gib_vadro_seite());
    EXPECT_EQ(fform->gib_tabwidget()->tabToolTip(vadro), QStringLiteral("V.ADRO Erweiterungen"));
}

TEST_F(SchadenForm, OrtswechselBehaeltSeiten)
{
    CSchaden* s = gespeicherter_schaden(fnetz, "S1101");
    s->setze_string(e_d_s_seort, CQString("3a"));
    s->setze_anlagennummer(10);
    // The location is saved before the loaded flag is cleared; otherwise the form would read the
    // old location back from the row.
    ASSERT_EQ(fdb->save_in_db(*s, true), CQString());
    s->setze_geladen(false);
    oeffne(s);
    schreibbox()->setChecked(true);
    ASSERT_FALSE(s->ist_gesperrt());
    // The pages of "3a" are remembered so that the way back can be checked for the very same
    // objects, not just for pages of the same kind.
    CAnlageKAWidget* anlage_ka = fform->gib_anlage_ka_seite();
    COrtKAWidget* ort_ka = fform->gib_ort_ka_seite();
    ASSERT_NE(anlage_ka, nullptr);
    ASSERT_NE(ort_ka, nullptr);
    QTabWidget* tabs = fform->gib_tabwidget();
    EXPECT_GE(tabs->indexOf(ort_ka), 0);

    // Changing the text is enough to switch: code and number are updated in the damage, the pages
    // for "3a" leave the tabs and the page for "1a" takes index 0.
    fform->gib_ortsauswahl()->gib_edit()->setText(QStringLiteral("1a"));
    EXPECT_EQ(s->gib_string(e_d_s_seort), CQString("1a"));
    EXPECT_EQ(s->gib_anlagennummer(), 1);
    EXPECT_EQ(tabs->indexOf(ort_ka), -1);
    EXPECT_EQ(tabs->indexOf(anlage_ka), -1);
    ASSERT_NE(fform->gib_anlage_uw_seite(), nullptr);
    EXPECT_EQ(tabs->indexOf(fform->gib_anlage_uw_seite()), 0);
    // A page taken out of the tabs is not deleted. It keeps a parent, so it still goes when the
    // form does, and it can be put back later.
    EXPECT_EQ(ort_ka->parentWidget() != nullptr, true);

    fform->gib_ortsauswahl()->gib_edit()->setText(QStringLiteral("3a"));
    EXPECT_EQ(fform->gib_anlage_ka_seite(), anlage_ka);
    EXPECT_EQ(fform->gib_ort_ka_seite(), ort_ka);
    EXPECT_EQ(tabs->indexOf(ort_ka), 1);

    // The location already stored rebuilds nothing; -1 always rebuilds and
    // shows the first page.
    tabs->setCurrentIndex(2);
    fform->auswahl_schadenort_slot(10);
    EXPECT_EQ(tabs->currentIndex(), 2);
    fform->auswahl_schadenort_slot(-1);
    EXPECT_EQ(tabs->currentIndex(), 0);
    // Still six pages, so the forced rebuild has not added any of them twice.
    EXPECT_EQ(seiten().size(), 6u);
}

TEST_F(SchadenForm, StoerungsCheckSchaltetStoerungsseite)
{
    CSchaden* s = schaden_am_ort("1a");
    oeffne(s);
    QTabWidget* tabs = fform->gib_tabwidget();
    // The index stays valid through the whole test, because the check box only enables or disables
    // the page and does not remove it.
    const int i = tabs->indexOf(fform->gib_stoerung_seite());
    ASSERT_GE(i, 0);
    EXPECT_FALSE(tabs->isTabEnabled(i));
    kind<QCheckBox>("fstoerungCheck")->setChecked(true);
    // The mark is stored as the text "1" or "0", not as a bool.
    EXPECT_EQ(s->gib_string(e_d_s_ist_stoerung), CQString("1"));
    EXPECT_TRUE(tabs->isTabEnabled(i));
    kind<QCheckBox>("fstoerungCheck")->setChecked(false);
    EXPECT_EQ(s->gib_string(e_d_s_ist_stoerung), CQString("0"));
    EXPECT_FALSE(tabs->isTabEnabled(i));
}

TEST_F(SchadenForm, SchreibberechtigungSperrtSpeichertUndGibtFrei)
{
    CSchaden* s = gespeicherter_schaden(fnetz, "S1101");
    ASSERT_GT(s->gib_id(), 0);
    EXPECT_FALSE(ist_gesperrt_in_db(*s));
    s->setze_geladen(false);
    oeffne(s);
    // Two states are told apart here: ist_gesperrt() is the read-only state of the damage in
    // memory, ist_gesperrt_in_db() the lock on its row. They run opposite to each other: the form
    // may edit exactly while the row is locked.
    EXPECT_TRUE(s->ist_gesperrt());
    QLineEdit* komponente = kind<QLineEdit>("fkomponetelineEdit");
    EXPECT_FALSE(komponente->isEnabled());
    EXPECT_FALSE(schreibbox()->isChecked());

    schreibbox()->setChecked(true);
    EXPECT_FALSE(s->ist_gesperrt());
    EXPECT_TRUE(ist_gesperrt_in_db(*s));
    EXPECT_TRUE(komponente->isEnabled());
    EXPECT_TRUE(fform->gib_speichercheck()->fstoreButton->isEnabled());

    // The save button writes and keeps the permission and the lock.
    komponente->setText(QStringLiteral("K-7"));
    kind<QTextEdit>("ftextEdit")->setPlainText(QStringLiteral("Muffe undicht"));
    fform->gib_speichercheck()->fstoreButton->click();
    EXPECT_FALSE(s->ist_gesperrt());
    EXPECT_TRUE(ist_gesperrt_in_db(*s));
    {
        // A second object with only key and id is filled from the database, so the checks see what
        // was written and not what memory still holds.
        CSchaden gelesen(s->gib_schluessel());
        gelesen.setze_id(s->gib_id());
        EXPECT_EQ(fdb->read_from_db(gelesen), CQString());
        EXPECT_EQ(gelesen.gib_string(e_d_s_komponente), CQString("K-7"));
        EXPECT_EQ(gelesen.gib_bemerkungen(), CQString("Muffe undicht"));
    }

    // Unticking saves, stamps user and time and releases.
    setze_anwender(CQString("Anna"));
    schreibbox()->setChecked(false);
    EXPECT_TRUE(s->ist_gesperrt());
    EXPECT_FALSE(ist_gesperrt_in_db(*s));
    EXPECT_FALSE(komponente->isEnabled());
    EXPECT_EQ(s->gib_aktuellanwender(), CQString("Anna"));
    EXPECT_FALSE(s->gib_aenderungszeit().ist_ungueltig());
    EXPECT_EQ(kind<QLabel>("fletzterAnwenderLabel")->text(), QStringLiteral("Anna"));
}

TEST_F(SchadenForm, ZweiterAnwenderBekommtGesperrt)
{
    CSchaden* s = gespeicherter_schaden(fnetz, "S1101");
    s->setze_geladen(false);
    oeffne(s);
    schreibbox()->setChecked(true);
    ASSERT_FALSE(s->ist_gesperrt());

    // Another program of another user opens the same row.
    setze_anwender(CQString("Bert"));
    // A separate object for the same row stands in for the other program, so the two forms know of
    // each other only through the lock in the database. It is declared before form2 and therefore
    // outlives it.
    CSchaden zweiter(s->gib_schluessel());
    zweiter.setze_id(s->gib_id());
    zweiter.setze_netz(fnetz);
    CSchadenErfassungWidget form2(nullptr, CQString("CEventwindow"));
    // form2 lives on the stack; deleting itself on close would free memory that was never
    // allocated for it.
    form2.setAttribute(Qt::WA_DeleteOnClose, false);
    form2.lade_schaden(&zweiter, false);
    // Has to exist before the box is ticked, since the refusal opens a message box that nobody
    // else would answer.
    orvesta::test::CBoxAntworten boxen;
    form2.gib_speichercheck()->fschreiberCheck->setChecked(true);
    QApplication::processEvents();
    EXPECT_TRUE(zweiter.ist_gesperrt());
    EXPECT_FALSE(form2.gib_speichercheck()->fschreiberCheck->isChecked());
    ASSERT_FALSE(boxen.texte().isEmpty());
    // The message names the holder of the lock, not Bert, who is the current user by now.
    EXPECT_EQ(boxen.texte().front().toStdString(), "Dieser Schaden ist gerade in Bearbeitung von 'Anna' !");
    EXPECT_TRUE(ist_gesperrt_in_db(*s));
    // Quiets the second form before it is destroyed at the end of the test.
    form2.blockiere_signale(true);
}

TEST_F(SchadenForm, OhneSchadensrechtKeineSperre)
{
    CSchaden* s = gespeicherter_schaden(fnetz, "S1101");
    s->setze_geladen(false);
    oeffne(s);
    // The right is withdrawn only after the form is open, so the refusal has to come from a check
    // made when the box is ticked.
    frecht = ACL_KEIN;
    orvesta::test::CBoxAntworten boxen;
    schreibbox()->setChecked(true);
    EXPECT_TRUE(s->ist_gesperrt());
    EXPECT_FALSE(ist_gesperrt_in_db(*s));
    EXPECT_FALSE(schreibbox()->isChecked());
    ASSERT_FALSE(boxen.texte().isEmpty());
    EXPECT_EQ(boxen.texte().front(), QStringLiteral("Keine Schreibberechtigung für Schaden ") + s->gib_bezeichnung());
}

TEST_F(SchadenForm, SchliessenGibtDieSperreFrei)
{
    CSchaden* s = gespeicherter_schaden(fnetz, "S1101");
    s->setze_geladen(false);
    oeffne(s);
    schreibbox()->setChecked(true);
    ASSERT_TRUE(ist_gesperrt_in_db(*s));
    // Left unsaved on purpose: closing with the permission held must keep this value and still
    // give the lock back.
    kind<QLineEdit>("fkomponetelineEdit")->setText(QStringLiteral("K-9"));
    fform->close();
    // The form deletes itself through a deferred event, which has to be delivered by hand here
    // because the test runs no event loop of its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fform.isNull());
    EXPECT_FALSE(ist_gesperrt_in_db(*s));
    EXPECT_EQ(s->gib_string(e_d_s_komponente), CQString("K-9"));
    EXPECT_TRUE(s->ist_gesperrt());

    // A read-only form writes nothing when it closes.
    s->setze_geladen(false);
    oeffne(s);
    // Taken after loading, so it is the time in the row. If closing wrote the damage, the row read
    // below would carry a newer one.
    const CZeitVDN vorher = s->gib_aenderungszeit();
    fform->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CSchaden gelesen(s->gib_schluessel());
    gelesen.setze_id(s->gib_id());
    EXPECT_EQ(fdb->read_from_db(gelesen), CQString());
    EXPECT_EQ(gelesen.gib_aenderungszeit().gib_qdatetime(), vorher.gib_qdatetime());
}

TEST_F(SchadenForm, PruefledFolgtDemStatus)
{
    CSchaden* s = schaden_am_ort("1a");
    oeffne(s);
    CLed* led = kind<CLed>("fpruefLed");
    QPushButton* bericht = kind<QPushButton>("fpruefButton");
    // Maps the number of a check to whether it passed; the test writes the results directly
    // instead of running the rules.
    s->gib_pruefergebnisse() = {{0, true}, {4, true}};
    fform->aktualisiere_pruefstati();
    // Status 1 is the only one shown with both values of the completed flag: yellow while the
    // damage is open, green once it is completed. Status 0 is red but unlit, status 2 red and lit,
    // and both offer the report.
    const struct {
        int status;
        bool abgeschlossen;
        QColor farbe;
        bool an;
        bool knopf;
    } faelle[] = {
        {0, false, Qt::red, false, true},  {1, false, Qt::yellow, true, false}, {1, true, Qt::green, true, false},
        {2, false, Qt::red, true, true},   {3, false, Qt::green, true, false},
    };
    for (const auto& f : faelle) {
        s->setze_bool(e_d_b_geschuetzt, f.abgeschlossen);
        fform->zeige_pruefstatus(f.status);
        EXPECT_EQ(led->gib_farbe(), f.farbe) << f.status;
        EXPECT_EQ(led->gib_zustand() == CLed::On, f.an) << f.status;
        EXPECT_EQ(bericht->isEnabled(), f.knopf) << f.status;
    }

    // A failing warnings status comes first in the list and keeps the
    // report button enabled with a green LED.
    const bool warnungen = ist_in_steuerliste(4);
    setze_plausiklasse(4, true);
    s->gib_pruefergebnisse() = {{0, true}, {4, false}};
    // Status 3 alone gives a green LED and a disabled button, as in the table above; here the
    // failed entry for 4 must keep the button enabled.
    s->setze_pruefstatus(3);
    fform->aktualisiere_pruefstati();
    CComboBox* liste = kind<CComboBox>("exstatusBox");
    // Only failed checks are listed: 0 passed and 4 failed, so there is one entry.
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->itemText(0), QStringLiteral("Schaden Warnungen"));
    // The form is not shown in this test, so isVisible() would be false in any case; isHidden()
    // tells whether the list itself was hidden.
    EXPECT_FALSE(liste->isHidden());
    EXPECT_EQ(led->gib_farbe(), QColor(Qt::green));
    EXPECT_TRUE(bericht->isEnabled());
    s->gib_pruefergebnisse() = {{0, true}};
    fform->aktualisiere_pruefstati();
    EXPECT_TRUE(liste->isHidden());
    setze_plausiklasse(4, warnungen);
}

TEST_F(SchadenForm, PruefberichtMitBefunden)
{
    CSchaden* s = schaden_am_ort("1a");
    oeffne(s);
    CQString meldungen;
    // Makes sure that at least one rule fails, so that there are findings to report when the
    // button is clicked.
    const std::map<unsigned, bool> stati = s->pruefe(meldungen);
    const bool fehler = std::any_of(stati.begin(), stati.end(), [](const auto& e) { return !e.second; });
    ASSERT_TRUE(fehler) << "an empty damage fails its rules";
    // A page change re-checks without a viewer.
    fform->pruefstatusSlot();
    int ansichten = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) ansichten += w->inherits("CGBrowserDiag") ? 1 : 0;
    EXPECT_EQ(ansichten, 0);

    kind<QPushButton>("fpruefButton")->click();
    CGBrowserDiag* ansicht = nullptr;
    // The form does not hand out the viewer, so it is searched among the top-level windows. There
    // was none before the click, so the one found belongs to it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<CGBrowserDiag*>(w)) ansicht = d;
    ASSERT_NE(ansicht, nullptr);
    EXPECT_EQ(ansicht->windowTitle(), QStringLiteral("Prüfbericht Schaden"));
    const std::string html = orvesta::test::lese_datei(ansicht->gib_browser()->gib_ausgabedatei().toStdString());
    const std::string kopf = "<center><h1>Prüfbericht</h1></center><h2>Schaden " + s->gib_bezeichnung().toStdString() +
                             "</h2>";
    EXPECT_NE(html.find(kopf), std::string::npos) << html;
}

TEST_F(SchadenForm, SchemaCHatEineBeschreibungsseite)
{
    // Has to be set before the form is opened, because the scheme decides which pages and header
    // fields it has.
    fschema_c = true;
    CSchaden* s = schaden(fnetz, "S1101");
    s->setze_string(e_d_s_seort, CQString("04A"));
    s->setze_geladen(true);
    oeffne(s);
    const std::vector<std::string> erwartet{"Schadensbeschreibung", "Bemerkungen", "Dokumente"};
    EXPECT_EQ(seiten(), erwartet);
    // Each -1 forces a rebuild. Two in a row must not add the description page a second time.
    fform->auswahl_schadenort_slot(-1);
    fform->auswahl_schadenort_slot(-1);
    EXPECT_EQ(seiten(), erwartet);
    fform->show();
    EXPECT_FALSE(kind<QLineEdit>("fAuftragsnummerineEdit")->isVisible());
    EXPECT_TRUE(kind<QCheckBox>("ffehlerortCheck")->isVisible());
    EXPECT_TRUE(kind<QLabel>("LFONr")->isVisible());
}

TEST_F(SchadenForm, NeuerSchadenOhneFehlerortBekommtDasVorgabedatum)
{
    CSchaden* s = schaden(fnetz, "S1101");
    // Set to "1" so that the later "0" can only come from the prefill.
    s->setze_string(e_d_s_ist_stoerung, CQString("1"));
    oeffne(s, true);
    const CZeitVDN vorgabe = gib_vorgabedatum(2021);
    // Only the day is compared, the time of day is left open. The column has to get the same year
    // as the damage date.
    EXPECT_EQ(s->gib_schadensdatum().gib_qdatetime().date(), vorgabe.gib_qdatetime().date());
    EXPECT_EQ(s->gib_zeit(e_d_v_datum).gib_jahr(), 2021);
    EXPECT_EQ(s->gib_string(e_d_s_ist_stoerung), CQString("0"));
    // Without a fault location the number is a real 0, not the 99999999 of a value never set.
    EXPECT_EQ(s->gib_uint(e_d_i_fo_nr), 0u);
    // The prefill puts the hold of the input fields and the tone back as
    // it found them.
    for (const bool halt : {false, true}) {
        // Run with both states, because a prefill that simply switched the hold off at the end
        // would pass with false and fail with true.
        setze_feldaktualisierung_aus(halt);
        oeffne(schaden(fnetz, halt ? "S1103" : "S1102"), true);
        EXPECT_EQ(ist_feldaktualisierung_aus(), halt);
        EXPECT_TRUE(ist_signalton_an());
    }
}

TEST_F(SchadenForm, BearbeitungAbgeschlossenSpeichertUndGibtFrei)
{
    CSchaden* s = gespeicherter_schaden(fnetz, "S1101");
    s->setze_geladen(false);
    oeffne(s);
    schreibbox()->setChecked(true);
    ASSERT_FALSE(s->ist_gesperrt());
    QCheckBox* abgeschlossen = kind<QCheckBox>("fsperrecheck");
    // One tick does several things: it sets the mark, makes the damage read-only, gives up the
    // lock and disables the permission box. The completed box itself stays usable, as it is the
    // only way back.
    abgeschlossen->setChecked(true);
    EXPECT_TRUE(s->gib_bool(e_d_b_geschuetzt));
    EXPECT_TRUE(s->ist_gesperrt());
    EXPECT_FALSE(ist_gesperrt_in_db(*s));
    EXPECT_FALSE(schreibbox()->isEnabled());
    EXPECT_TRUE(abgeschlossen->isEnabled());
    EXPECT_TRUE(abgeschlossen->isChecked());

    // Unticking on the read-only damage takes the permission at once.
    abgeschlossen->setChecked(false);
    EXPECT_FALSE(s->gib_bool(e_d_b_geschuetzt));
    EXPECT_FALSE(s->ist_gesperrt());
    EXPECT_TRUE(ist_gesperrt_in_db(*s));
    EXPECT_TRUE(schreibbox()->isChecked());
}

TEST_F(SchadenForm, UhrUebernimmtDieJetztzeit)
{
    CSchaden* s = gespeicherter_schaden(fnetz, "S1101");
    s->setze_geladen(false);
    oeffne(s);
    schreibbox()->setChecked(true);
    // One second of slack, in case the time is kept without fractions: 10:00:05.7 stored as
    // 10:00:05 still passes against 10:00:04.7.
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-1);
    kind<QToolButton>("ftaB")->click();
    EXPECT_GE(s->gib_schadensdatum().gib_qdatetime(), vorher);
    // The damage date is held twice, as member and as column, and the button has to set both.
    EXPECT_EQ(s->gib_zeit(e_d_v_datum).gib_qdatetime(), s->gib_schadensdatum().gib_qdatetime());
}

TEST_F(SchadenForm, FensterImMdiBereich)
{
    QMdiArea bereich;
    QMdiArea* alt = gib_mdi_bereich();
    // The form's windows go into this local area. The old one has to be put back before the
    // function ends and the area is destroyed.
    setze_mdi_bereich(&bereich);
    bereich.resize(1400, 1000);
    bereich.show();
    CSchaden* s = gespeicherter_schaden(fnetz, "S1101");
    s->setze_geladen(false);
    auto* form = new CSchadenErfassungWidget(&bereich, CQString("CEventwindow"));
    form->lade_schaden(s, false);
    form->zeige_fenster();
    // The frame takes the form with it when it closes, so the raw pointer must not be used
    // afterwards; this one turns null instead.
    QPointer<CSchadenErfassungWidget> zeiger(form);
    ASSERT_NE(form->gib_unterfenster(), nullptr);
    EXPECT_EQ(bereich.subWindowList().size(), 1);
    EXPECT_EQ(form->objectName(), QStringLiteral("CEventwindow"));
    form->gib_speichercheck()->fschreiberCheck->setChecked(true);
    ASSERT_TRUE(ist_gesperrt_in_db(*s));
    // Closing the frame has to run the form's own closing, or the lock would stay in the database.
    form->gib_unterfenster()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(zeiger.isNull());
    EXPECT_TRUE(bereich.subWindowList().isEmpty());
    EXPECT_FALSE(ist_gesperrt_in_db(*s));

    // Closing the form itself takes its frame along.
    s->setze_geladen(false);
    form = new CSchadenErfassungWidget(&bereich, CQString("CEventwindow"));
    zeiger = form;
    form->lade_schaden(s, false);
    form->zeige_fenster();
    ASSERT_EQ(bereich.subWindowList().size(), 1);
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(zeiger.isNull());
    EXPECT_TRUE(bereich.subWindowList().isEmpty());
    setze_mdi_bereich(alt);
}

TEST_F(SchadenForm, NeuerSchadenNimmtDenOrtVomFehlerort)
{
    // The first three cases lead to one location each, for example 0, 2, 10 to number 5 and code
    // "1e". The last one has no preset, so the number stays at the unset value 99999999 and no
    // code is expected.
    const struct {
        int t1, t2, t3;
        int ort;
        const char* code;
    } faelle[] = {
        {0, 2, 10, 5, "1e"},          // substation, field element 10
        {6, 2, 9, 7, "2b"},           // local station, field element 9
        {6, 2, 2, 8, "2c"},           // local station transformer
        {3, 4, 13, 99999999, nullptr},  // substation, no preset: the group only
    };
    int i = 0;
    for (const auto& f : faelle) {
        CFe_base fe(nullptr);
        fe.setze_t1(f.t1);
        fe.setze_t2(f.t2);
        fe.setze_t3(f.t3);
        // Each case gets a damage of its own, S121 to S124, so nothing prefilled carries over.
        CSchaden* s = schaden(fnetz, QStringLiteral("S12%1").arg(++i).toLatin1().constData());
        s->setze_fehlerort(&fe);
        oeffne(s, true);
        EXPECT_EQ(s->gib_anlagennummer(), f.ort) << f.t1 << f.t2 << f.t3;
        const auto& vorgaben = fform->gib_ortsauswahl()->gib_eingabeinterface()->gib_auswahlbeschraenkungen();
        if (f.code) {
            // A preset shows up as exactly one permitted code under key 1000; without a preset the
            // map is empty.
            ASSERT_EQ(vorgaben.count(1000), 1u) << f.t1 << f.t2 << f.t3;
            EXPECT_EQ(vorgaben.at(1000), CEingabeAuswahl{CQString(f.code)});
        } else {
            EXPECT_TRUE(vorgaben.empty());
        }
        // The damage only points to fe, which ends with this pass of the loop. The form is deleted
        // first, then the pointer is cleared.
        delete fform.data();
        s->setze_fehlerort(nullptr);
    }
    // A location that carries another loaded damage gives no preset.
    schaden(fnetz, "S1300");
    CSchaden* s = schaden(fnetz, "S1301");
    auto fo = std::make_unique<CVDNFehlerort>(nullptr);
    fo->setze_t1(0);
    fo->setze_t2(2);
    fo->setze_t3(10);
    // The values 0, 2, 10 gave number 5 in the table above. Only the entry for the loaded S1300
    // makes the difference here, and the number stays unset.
    fo->fuege_schadennr_hinzu(CQString("S1300"));
    s->setze_fehlerort(fo.get());
    oeffne(s, true);
    EXPECT_EQ(s->gib_anlagennummer(), 99999999);
    EXPECT_TRUE(fform->gib_ortsauswahl()->gib_eingabeinterface()->gib_auswahlbeschraenkungen().empty());
    // The same order as in the loop: form, then pointer, before fo is freed at the end of the
    // test.
    delete fform.data();
    s->setze_fehlerort(nullptr);
}

TEST_F(SchadenForm, BearbeitungAbgeschlossenBrauchtNetzUndStoerungsrecht)
{
    auto st = std::make_unique<CStoerung>(1, 2);
    st->setze_gg(fnetz);
    st->setze_o(CQString("ST-1"));
    // The list holds a plain pointer while the test keeps ownership, so the entry has to be taken
    // out again before st is freed.
    gib_alle_stoerungen().push_back(st.get());
    CSchaden* s = gespeicherter_schaden(fnetz, "S1101");
    s->setze_string(e_d_s_stoerungsnr, CQString("ST-1"));
    ASSERT_EQ(fdb->save_in_db(*s, true), CQString());
    s->setze_geladen(false);
    oeffne(s);
    // Only the number ST-1 is stored with the damage; on loading it is resolved to the fault
    // object in the list.
    ASSERT_EQ(s->gib_stoerung(), st.get());
    EXPECT_TRUE(kind<QPushButton>("fstoerungButton")->isEnabled());
    CStoerung* gezeigt = nullptr;
    // The button hands the fault on through this signal, and the lambda records which one arrived.
    QObject::connect(fform, &CSchadenErfassungWidget::zeigestoe_signal, [&gezeigt](CStoerung* a) { gezeigt = a; });
    kind<QPushButton>("fstoerungButton")->click();
    EXPECT_EQ(gezeigt, st.get());
    schreibbox()->setChecked(true);
    ASSERT_FALSE(s->ist_gesperrt());
    QCheckBox* abgeschlossen = kind<QCheckBox>("fsperrecheck");

    // Without the right to write networks: told, and the box set back.
    fnetz->setze_nschreibrechte(false);
    {
        orvesta::test::CBoxAntworten boxen;
        abgeschlossen->setChecked(true);
        QApplication::processEvents();
        ASSERT_EQ(boxen.texte().size(), 1);
        EXPECT_TRUE(boxen.texte().front().startsWith(
            QStringLiteral("Sie haben keine Berechtigung zum Toggeln von 'Bearbeitung abgeschlossen'!")));
    }
    EXPECT_FALSE(abgeschlossen->isChecked());
    EXPECT_FALSE(s->gib_bool(e_d_b_geschuetzt));
    // Refusing the tick does not cost the user the write permission; the damage stays open for
    // editing.
    EXPECT_FALSE(s->ist_gesperrt());

    // Networks yes, faults no: set back without a word.
    fnetz->setze_nschreibrechte(true);
    st->setze_schreibrechte(false);
    {
        // A new collector for this part, so the message of the first refusal is not counted again.
        orvesta::test::CBoxAntworten boxen;
        abgeschlossen->setChecked(true);
        QApplication::processEvents();
        EXPECT_TRUE(boxen.texte().isEmpty());
    }
    EXPECT_FALSE(abgeschlossen->isChecked());
    EXPECT_FALSE(s->gib_bool(e_d_b_geschuetzt));

    // The form goes before the fault is taken from the list and freed, since its damage still
    // refers to it.
    delete fform.data();
    auto& alle = gib_alle_stoerungen();
    alle.erase(std::remove(alle.begin(), alle.end(), st.get()), alle.end());
}

}  // namespace
