// The short report window in client mode against the in-process test
// services: the lock it takes, the write and release on closing, a lock
// refused or held elsewhere, a failed write, and faults it must leave to
// others.
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/entry/cmurvaskkurzmeldungwidgetimpl.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/entry/kundenfenster.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/clistviewiteminterface.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/umgebung.h"

#include "o2_ux_zevav.pb.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QVariant>

namespace {

// Opens the short report window through the module's hook in an MDI area and reads from the
// recorded requests which lock, write and release calls went out. The fixture owns the faults and
// the surrounding widgets, while prepared answers, among them the lock answer built here, decide
// how the server reacts. The tests build a fault, open its window, perhaps edit a field, close the
// windows and then compare requests, message boxes and the fault's write protection. An answer to
// the lock request must be set before opening, because opening is what sends it.
o2_zevav::MLockStoerungAntwort sperrantwort(bool gelockt, bool geaendert, const char* fehler = "")
{
    o2_zevav::MLockStoerungAntwort a;
    a.set_islocked(gelockt);
    a.set_modified(geaendert);
    a.set_errmsg(fehler);
    return a;
}

class KurzmeldungSperre : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        registriere_anwendung_einstellungen();
        registriere_strom_einstellungen();
        // Kept so that TearDown can put it back; the setting outlives the fixture and would
        // otherwise reach later tests.
        fmit_db = mit_datenbank();
        setze_mit_datenbank(true);
        setze_anwender(CQString("anna"));
        // Child of fhaupt and its central widget, so it goes with the main window and is not
        // deleted in TearDown.
        fmdi = new QMdiArea(&fhaupt);
        fhaupt.setCentralWidget(fmdi);
        setze_hauptwidget(&fhaupt);
        setze_mdi_bereich(fmdi);
        registriere_kurzmeldung();
    }
    void TearDown() override
    {
        // Windows go before the faults, since they hold plain pointers to them. They are deleted,
        // not closed, so this adds no close event to the test.
        for (QMdiSubWindow* f : fmdi->subWindowList()) delete f;
        // Deferred deletions wait for an event loop, which a test does not return to, so they are
        // delivered by hand while the faults still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (CStoerung* s : fstoerungen) delete s;
        // fhaupt and its MDI area die with the fixture, so the global pointers are cleared before
        // that.
        setze_mdi_bereich(nullptr);
        setze_hauptwidget(nullptr);
        setze_mit_datenbank(fmit_db);
        ClientTest::TearDown();
    }
    // A stored 20 kV fault of a network whose faults the user may write.
    CStoerung* stoerung(bool schreibend)
    {
        auto netz = std::make_shared<CGGDatensatz>();
        netz->fiddatenbank = 5;
        netz->fnschreibrechte = true;
        netz->fsschreibrechte = true;
        auto* st = new CStoerung(0, 2);
        st->setze_gg(netz);
        st->setze_o(CQString("S-9"));
        st->setze_iddatenbank(9);
        st->setze_ta(CZeitVDN(QDateTime(QDate(2024, 3, 5), QTime(10, 0))));
        st->setze_userletzteaenderung(CQString("berta"));
        st->setze_zeitletzteaenderung(CZeitVDN(2, 3, 2024, 4, 5, 6, 0));
        st->setze_schreibrechte(true);
        // The write permission above is granted in both cases and only the protection varies:
        // stoerung(false) is a fault the user may write but which is currently protected.
        st->setze_schreibschutz(!schreibend);
        st->neuer_fehlerort(true);
        fstoerungen.push_back(st);
        return st;
    }
    // Through the module's hook, as the module opens it.
    CMurvaskKurzmeldungWidgetImpl* oeffne(CStoerung* st, bool aneu)
    {
        // aneu travels as the number 1 or 0. With 1 the window takes the fault as locked already,
        // with 0 it has to get the lock itself.
        QWidget* w = gib_zevav_anbindung().erzeuge_kurzmeldungsform(fmdi, CQString("CKurzmeldungsfenster"), 2, st,
                                                                     QVariant(aneu ? 1 : 0));
        return qobject_cast<CMurvaskKurzmeldungWidgetImpl*>(w);
    }
    // Closes as a user would, so the windows may write or refuse. The loop runs over a copy of the
    // list, so a window leaving the area does not disturb it, and one that refuses is still listed
    // afterwards.
    void schliesse_alle()
    {
        for (QMdiSubWindow* f : fmdi->subWindowList()) f->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Null when there is no window, more than one, or one of another type, so comparing the result
    // with a pointer also checks the number of windows.
    CMurvaskKurzmeldungWidgetImpl* einziges_fenster() const
    {
        const auto liste = fmdi->subWindowList();
        return liste.size() == 1 ? qobject_cast<CMurvaskKurzmeldungWidgetImpl*>(liste.front()->widget()) : nullptr;
    }
    // Turns the recorded general messages into typed copies, in the order of the calls. CopyFrom
    // needs both sides to be of the same message type.
    std::vector<o2_zevav::MSchreibeStoeAnfrage> schreibanfragen() const
    {
        std::vector<o2_zevav::MSchreibeStoeAnfrage> a;
        for (const auto& aufruf : CTestDienste::gib_instanz().gib_aufrufe("SchreibeStoerung")) {
            a.emplace_back();
            a.back().CopyFrom(*aufruf.anfrage);
        }
        return a;
    }

    // Declared ahead of fhaupt, so it exists before the main window and is destroyed after it.
    orvesta::test::CBoxSchliesser fboxen;
    QMainWindow fhaupt;
    QMdiArea* fmdi = nullptr;
    bool fmit_db = false;
    // Owned by the fixture until TearDown: closing a window must leave its fault alive, because
    // the tests look at the fault afterwards.
    std::vector<CStoerung*> fstoerungen;
};

// A new fault comes locked by the new-fault command: the window takes no
// lock of its own, and closing writes the edits and releases the lock.
TEST_F(KurzmeldungSperre, NeueStoerungWirdBeimSchliessenGeschriebenUndFreigegeben)
{
    CStoerung* st = stoerung(true);
    CMurvaskKurzmeldungWidgetImpl* w = oeffne(st, true);
    ASSERT_NE(w, nullptr);
    // The window counts as holding the lock although it asked for none; the flag passed on opening
    // is enough.
    EXPECT_EQ(dienste().anzahl("lockStoerung"), 0);
    EXPECT_TRUE(w->hat_sperre());
    w->form.fbetriebsmittel->setText(QStringLiteral("Muffe"));
    schliesse_alle();
    ASSERT_EQ(schreibanfragen().size(), 1u);
    // The release travels inside the write request, so one call both stores the edits and frees
    // the fault.
    EXPECT_TRUE(schreibanfragen()[0].unlock());
    EXPECT_EQ(schreibanfragen()[0].st().fvadrofomess(), "Muffe");
    EXPECT_TRUE(st->ist_schreibgeschuetzt());
    EXPECT_TRUE(fmdi->subWindowList().isEmpty());
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('|').toStdString();
}

// An editable stored fault: the window locks it for this session first.
TEST_F(KurzmeldungSperre, GespeicherteStoerungWirdGesperrtUndBeimSchliessenGeschrieben)
{
    CStoerung* st = stoerung(true);
    CMurvaskKurzmeldungWidgetImpl* w = oeffne(st, false);
    ASSERT_NE(w, nullptr);
    // Stops the test if nothing was sent, since the next line reads the last lock request.
    ASSERT_EQ(dienste().anzahl("lockStoerung"), 1);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MLockStoerungAnfrage>("lockStoerung").dbid(), 9);
    EXPECT_TRUE(w->hat_sperre());
    EXPECT_FALSE(st->ist_schreibgeschuetzt());
    w->form.fgemeinde->setText(QStringLiteral("Altdorf"));
    schliesse_alle();
    ASSERT_EQ(schreibanfragen().size(), 1u);
    EXPECT_TRUE(schreibanfragen()[0].unlock());
    EXPECT_EQ(schreibanfragen()[0].st().fmoart(), "Altdorf");
    EXPECT_TRUE(st->ist_schreibgeschuetzt());
}

// No lock of its own: a refused lock, a read-only fault and a record that
// an entry form holds are never written or released by the window.
TEST_F(KurzmeldungSperre, OhneEigeneSperreWirdNichtsGeschrieben)
{
    const struct {
        const char* name;
        bool schreibend;
        bool im_formular;
        const char* sperrfehler;
        QStringList meldungen;
    } faelle[] = {
        {"abgelehnt", true, false, "Keine Schreibberechtigung für Störung S-9",
         {QStringLiteral("Fehler beim Locken der Störung")}},
        {"schreibgeschuetzt", false, false, "", {}},
        {"im Formular", true, true, "", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Counts start again for each case; without this, the lock request of the first case would
        // still be counted in the next ones.
        dienste().zuruecksetzen();
        dienste().antworte("lockStoerung", sperrantwort(false, false, f.sperrfehler));
        fboxen.leere();
        CStoerung* st = stoerung(f.schreibend);
        CListViewItemInterface form;
        // The fault now belongs to an entry form, which leaves it editable in the window without
        // giving the window a lock.
        if (f.im_formular) st->setze_bearbeiterform(&form);
        CMurvaskKurzmeldungWidgetImpl* w = oeffne(st, false);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->hat_sperre());
        EXPECT_EQ(dienste().anzahl("lockStoerung"), f.sperrfehler[0] ? 1 : 0);
        // Only the record held by a form stays writable. In the case "abgelehnt" the fault starts
        // unprotected, and the refused lock makes the window protect it and disable its fields.
        EXPECT_EQ(st->ist_schreibgeschuetzt(), !f.im_formular);
        EXPECT_EQ(w->form.fbetriebsmittel->isEnabled(), f.im_formular);
        schliesse_alle();
        EXPECT_EQ(dienste().anzahl("SchreibeStoerung"), 0);
        EXPECT_EQ(dienste().anzahl("loescheLockStoerung"), 0);
        EXPECT_EQ(fboxen.texte(), f.meldungen);
        EXPECT_TRUE(fmdi->subWindowList().isEmpty());
        // The form lives only for this pass but the fault until TearDown, so the pointer is taken
        // back before the form is destroyed.
        st->setze_bearbeiterform(nullptr);
    }
}

// Closing after a failed write: the window stays with the fault still open
// and locked, the error is shown; the next close writes and goes.
TEST_F(KurzmeldungSperre, FehlgeschlagenesSchreibenLaesstDasFensterOffen)
{
    CStoerung* st = stoerung(true);
    CMurvaskKurzmeldungWidgetImpl* w = oeffne(st, true);
    ASSERT_NE(w, nullptr);
    o2_zevav::MSchreibeStoeAntwort fehler;
    fehler.set_errmsg("Platte voll");
    dienste().antworte("SchreibeStoerung", fehler);
    schliesse_alle();
    // The very same window is still there, so the edits in it are not lost.
    EXPECT_EQ(einziges_fenster(), w);
    EXPECT_FALSE(st->ist_schreibgeschuetzt());
    EXPECT_TRUE(w->hat_sperre());
    EXPECT_EQ(fboxen.texte(), QStringList{QStringLiteral("Fehler beim Schreiben in DB")});
    EXPECT_EQ(dienste().anzahl("loescheLockStoerung"), 0);

    // Replaces the failing answer. The calls are not reset, so the two writes counted below are
    // the failed one and the repeated one.
    dienste().antworte("SchreibeStoerung", o2_zevav::MSchreibeStoeAntwort());
    schliesse_alle();
    EXPECT_TRUE(fmdi->subWindowList().isEmpty());
    EXPECT_EQ(dienste().anzahl("SchreibeStoerung"), 2);
    EXPECT_TRUE(st->ist_schreibgeschuetzt());
}

// Held by another user: the fault is read again and handed to a new window;
// the old one goes without writing.
TEST_F(KurzmeldungSperre, FremdeSperreUebergibtAnNeuesFenster)
{
    // Locked without an error text means that somebody else holds the fault; a refusal has the
    // error text instead and is not marked as locked.
    dienste().antworte("lockStoerung", sperrantwort(true, false));
    o2_zevav::MLeseEineStoerungAntwort gelesen;
    gelesen.set_ok(true);
    gelesen.set_islocked(true);
    gelesen.mutable_stoer()->mutable_b()->set_fo("S-9");
    gelesen.mutable_stoer()->mutable_st()->set_fiddatenbank(9);
    gelesen.mutable_stoer()->mutable_st()->set_fvadrofomess("von berta");
    gelesen.mutable_stoer()->mutable_st()->set_fuserletzteaenderung("berta");
    // The record read again grants the write permission, so the protection checked below comes
    // from the foreign lock and not from a missing permission.
    gelesen.mutable_stoer()->mutable_st()->set_fschreibrechte(true);
    dienste().antworte("LeseEineStoerung", gelesen);
    CStoerung* st = stoerung(true);
    // The module gets the window that shows the fault now.
    CMurvaskKurzmeldungWidgetImpl* gezeigt = oeffne(st, false);
    ASSERT_NE(gezeigt, nullptr);
    // Lets the old window finish closing and be deleted; until then the area could hold two
    // windows and einziges_fenster would give null.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    CMurvaskKurzmeldungWidgetImpl* neu = einziges_fenster();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu, gezeigt);
    // The fault object is kept and refilled from the answer, so pointers to it held elsewhere stay
    // valid.
    EXPECT_EQ(neu->gib_stoerung(), st);
    EXPECT_FALSE(neu->hat_sperre());
    EXPECT_TRUE(st->ist_schreibgeschuetzt());
    EXPECT_EQ(neu->form.fbetriebsmittel->text(), QStringLiteral("von berta"));
    EXPECT_TRUE(fboxen.texte().contains(QStringLiteral("Die Störung wird bereits BEARBEITET von 'berta' !")))
        << fboxen.texte().join('|').toStdString();
    // The fault points to an input field of its window. After the handover this must be the new
    // window's field, as the old one no longer exists.
    EXPECT_EQ(st->feingabe_anlass, neu->form.fanlassAuswahl->gib_eingabeinterface());
    schliesse_alle();
    EXPECT_EQ(dienste().anzahl("SchreibeStoerung"), 0);
}

}  // namespace
