// Records open from the lists into their form, with the program's services
// and the faults in memory as a client holds them: the rows of the File
// menu's configurable fault list (double click, "Maske" button and context
// menu, at most "/Privat/Anzahl_Masken"), the fault list window of the File
// menu, and an evaluation whose rows are no records.
#include "tests/support/formpruefung.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/app/dienste/dienste_testhilfen.h"
#include "tests/zevav/app/fenster_testhilfen.h"
#include "tests/zevav/app/modul_testhilfen.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/app/orvestaqt_dienste.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/evaluations/causwertdisqual.h"
#include "zevav/evaluations/causwertstoeliste.h"
#include "zevav/evaluations/causwertungcontrol.h"
#include "zevav/evaluations/cstoerungsliste.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stromglobal.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungabstraktion.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/ctable.h"

#include "o2_zevav_auswertung.pb.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The model filled from the rows computed here, as the server fills it.
class CLokaleAbstraktion : public CBasisAuswertungAbstraktion {
public:
    // Opens the base class's step to the tests. The evaluation has to be set with
    // setze_auswertung() first; a false result makes stoeliste_fenster() give up with nullptr.
    bool fuelle_lokal() { return uebernimm_ergebnis(); }
};

// Hands out the setting by reference, so a value set through it is the one the program's own code
// reads when it limits the forms to open.
CVariableSteuer<int>& masken() { return gib_sv_anzahl_masken(); }

// Builds a client around a test main window: the module, one network and the faults S-001 and
// S-002 in the global lists. The tests trigger the module's actions or table signals and then ask
// formen() which entry forms are open. The main widget, the database mode and the lists are
// global, so TearDown has to restore or empty them, and it does so from the windows inwards to the
// data they show.
class MaskenAusListen : public ::testing::Test {
protected:
    void SetUp() override
    {
        registriere_anwendung_einstellungen();
        registriere_strom_einstellungen();
        fmit_db = mit_datenbank();
        setze_mit_datenbank(true);
        fhaupt = std::make_unique<orvesta::test::CTestHauptfenster>();
        fhaupt->resize(1400, 900);
        fhaupt_vorher = gib_hauptwidget();
        setze_hauptwidget(fhaupt.get());
        // The program's order: the start-up registration, then the module.
        registriere_orvestaqt_dienste();
        fmodul = std::make_unique<CUX_Zevav>(fhaupt.get(), fhaupt.get(), false);
        // formen() and the tests look for sub-windows in the main window's area, so the module has
        // to open its windows in that same area.
        fmodul->fmdi = fhaupt->fmdi;

        // One network and two faults of two days ago, as the start loads
        // them (the list window shows the last months only).
        const QDate tag = QDate::currentDate().addDays(-2);
        // The year comes from the fault's day and not from today: on 1 January, two days ago is 30
        // December, and the network's key must carry the old year.
        fjahr = tag.year();
        fnetz = std::make_shared<CGGDatensatz>();
        fnetz->schluessel.jahr = static_cast<uint32_t>(fjahr);
        fnetz->schluessel.evunummer = CQString("10042");
        fnetz->schluessel.setze_netz_nr(CQString("N1"));
        fnetz->schluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
        fnetz->setze_iddatenbank(5);
        gib_netzliste().push_back(fnetz);
        const QString datum = tag.toString(QStringLiteral("dd.MM.yyyy"));
        // Called once the network's key is complete, because stoerung() passes on the key as it
        // stands at that moment.
        stoerung("S-001", 11, datum + QStringLiteral(" 08:15:00"));
        stoerung("S-002", 12, datum + QStringLiteral(" 22:40:00"));
    }
    void TearDown() override
    {
        // A registered evaluation takes its control with it.
        for (CBasisAuswertungControl* c : fhaupt->findChildren<CBasisAuswertungControl*>()) {
            // Turns null if deleting the evaluation destroys the control as well, so the second
            // delete runs just for a control that still exists.
            QPointer<CBasisAuswertungControl> control(c);
            CBasisAuswertungen* auswertung = c->gib_auswertung();
            const bool registriert = auswertung && auswertung->ist_registriert();
            if (registriert) delete auswertung;
            if (control) delete control.data();
        }
        // subWindowList() returns a copy, so deleting the windows does not disturb the loop.
        for (QMdiSubWindow* f : fhaupt->fmdi->subWindowList()) delete f;
        // Objects that were given to deleteLater() go now, while the module and the faults they
        // may refer to still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fmodul.reset();
        // Comes after the windows, since an entry form keeps giving out a pointer to its fault
        // through gib_eigene_stoerung().
        loesche_alle_stoerungen();
        gib_netzliste().clear();
        // The global main widget is set back before fhaupt is destroyed, so that it does not point
        // to a deleted window.
        setze_hauptwidget(fhaupt_vorher);
        fhaupt.reset();
        setze_mit_datenbank(fmit_db);
    }

    // Adds a fault on the shared network to the global list. The list holds a plain pointer to an
    // object made with new, which stays valid until TearDown empties the list.
    void stoerung(const char* nummer, int dbid, const QString& beginn)
    {
        auto* s = new CStoerung();
        s->setze_schluessel(fnetz->schluessel);
        s->setze_gg(fnetz);
        s->setze_o(CQString(nummer));
        s->setze_ta(CZeitVDN(beginn));
        s->setze_iddatenbank(dbid);
        s->setze_schreibrechte(true);
        gib_alle_stoerungen().push_back(s);
    }

    // The open entry forms and the numbers of their faults.
    QStringList formen() const
    {
        QStringList nummern;
        // A form without a fault adds an empty text, so the size of the result still counts every
        // open form. The order is that of the sub-windows, not of the fault numbers.
        for (QMdiSubWindow* w : fhaupt->fmdi->subWindowList())
            if (auto* form = qobject_cast<CStoerungserfassungWidgetImpl*>(w->widget()))
                nummern << (form->gib_eigene_stoerung() ? QString(form->gib_eigene_stoerung()->gib_o()) : QString());
        return nummern;
    }

    // Deletes the frames at once instead of closing them, so formen() is empty right afterwards.
    // Frames with another content, such as the list window, stay open for the next step.
    void schliesse_formen()
    {
        for (QMdiSubWindow* w : fhaupt->fmdi->subWindowList())
            if (qobject_cast<CStoerungserfassungWidgetImpl*>(w->widget())) delete w;
    }

    // The configurable fault list of the File menu, computed as by the
    // server: the request of the window's evaluation is answered by a second
    // evaluation over the faults, and the answer fills the window's table.
    CBasisAuswertungPresentation* stoeliste_fenster()
    {
        if (!fmodul->fakt_Stoeliste) return nullptr;
        fmodul->fakt_Stoeliste->trigger();
        auto* control = fhaupt->findChild<CBasisAuswertungControl*>();
        // Its own run reaches no server here: it ends first.
        if (control) QTest::qWaitFor([control] { return !control->gib_thread(); }, 10000);
        auto* liste = control ? qobject_cast<CAuswertStoeliste*>(control->gib_auswertung()) : nullptr;
        auto* fenster = control ? qobject_cast<CBasisAuswertungPresentation*>(control->gib_presentation()) : nullptr;
        if (!liste || !fenster) return nullptr;
        // Set before the request is written, so that the calculation covers the year in which the
        // faults lie, which in the first days of January is the previous one.
        liste->setze_jahr(static_cast<unsigned>(fjahr));

        // The same message type serves both directions. The window's evaluation writes its request
        // into the first message and the second evaluation reads it, computes and writes itself
        // into another one, from which the window's evaluation takes the result.
        o2_zevav::MAuswertungAntwort eingang;
        eingang.mutable_anfrage()->set_class_id(1);
        liste->rpcSerialize(eingang.mutable_anfrage());
        CAuswertStoeliste server(nullptr, CQString());
        server.rpcDeserialize(eingang);
        // A failed calculation ends here, so that a test stops at its check for a null window and
        // not at a puzzling empty table.
        if (!server.werte_aus(false)) return nullptr;
        o2_zevav::MAuswertungAntwort antwort;
        antwort.mutable_anfrage()->set_class_id(1);
        server.rpcSerialize(antwort.mutable_anfrage());
        liste->rpcDeserialize(antwort);

        // The order is fixed: the abstraction needs the evaluation before it can take over the
        // result, and it needs the result before it can fill the table.
        CLokaleAbstraktion abstraktion;
        abstraktion.setze_auswertung(liste);
        if (!abstraktion.fuelle_lokal()) return nullptr;
        abstraktion.uebertrage_in_tabelle(fenster->gib_tabelle());
        zeige(fenster);
        return fenster;
    }

    // Within the area a window's parent is its frame, so the frame is sized and shown too; a
    // window without a parent stands for itself. The main window has to be shown as well, because
    // Qt calls a widget visible only if its ancestors are, and the tests check isVisible() on the
    // button.
    void zeige(QWidget* fenster)
    {
        fhaupt->show();
        QWidget* rahmen = fenster->parentWidget() ? fenster->parentWidget() : fenster;
        rahmen->resize(1200, 600);
        rahmen->show();
        fenster->show();
        QApplication::processEvents();
    }

    // The row of the table whose cells hold that text.
    static int zeile_mit(CTable* tabelle, const QString& text)
    {
        // Compares the whole cell text and takes the first hit from the top. Cells without an item
        // are skipped, and -1 tells the caller that no row matches.
        for (int r = 0; r < tabelle->rowCount(); ++r)
            for (int c = 0; c < tabelle->columnCount(); ++c)
                if (tabelle->item(r, c) && tabelle->item(r, c)->text() == text) return r;
        return -1;
    }

    // This member and fboxen are constructed before SetUp and destroyed after TearDown, so they
    // cover both. The texts gathered by fboxen are printed with failed checks to show what the
    // program reported.
    orvesta::test::CZugriffsmodus fmodus{2};
    orvesta::test::CBoxSchliesser fboxen;
    std::unique_ptr<orvesta::test::CTestHauptfenster> fhaupt;
    QWidget* fhaupt_vorher = nullptr;
    std::unique_ptr<CUX_Zevav> fmodul;
    std::shared_ptr<CGGDatensatz> fnetz;
    int fjahr = 0;
    bool fmit_db = false;
};

TEST_F(MaskenAusListen, DoppelklickAufEineZeileDerStoerungslisteOeffnetIhreStoerung)
{
    CBasisAuswertungPresentation* fenster = stoeliste_fenster();
    ASSERT_TRUE(fenster);
    CTable* tabelle = fenster->gib_tabelle();
    ASSERT_GE(tabelle->rowCount(), 2);
    const int zeile = zeile_mit(tabelle, QStringLiteral("S-002"));
    ASSERT_GE(zeile, 0);
    // The signal is emitted directly, here for column 3 and below for column 0, so the row decides
    // which fault opens and not the cell.
    emit tabelle->cellDoubleClicked(zeile, 3);
    EXPECT_EQ(formen(), QStringList{"S-002"}) << fboxen.texte().join('|').toStdString();
    // Again: the open form is shown, no second one.
    emit tabelle->cellDoubleClicked(zeile, 0);
    EXPECT_EQ(formen(), QStringList{"S-002"});
    // The form must also be the active sub-window after the second double click, not merely still
    // open.
    QMdiSubWindow* aktiv = fhaupt->fmdi->activeSubWindow();
    ASSERT_TRUE(aktiv);
    auto* form = qobject_cast<CStoerungserfassungWidgetImpl*>(aktiv->widget());
    ASSERT_TRUE(form);
    // The fixture gave this fault write rights, yet the form opened from the list has to show it
    // write-protected.
    EXPECT_TRUE(form->gib_eigene_stoerung()->ist_schreibgeschuetzt());
    // The sum row is no fault: nothing more opens.
    emit tabelle->cellDoubleClicked(tabelle->rowCount() - 1, 0);
    EXPECT_EQ(formen().size(), 1);
    // Size and pending layout events come first, so that the text check and the picture both see
    // the form as finally laid out.
    aktiv->resize(1200, 850);
    QApplication::processEvents();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(form));
    orvesta::test::speichere_bild(*form, "stoeliste_zeile_maske.png");
}

TEST_F(MaskenAusListen, MaskeOeffnetDieMarkiertenZeilenHoechstensDieEingestellteZahl)
{
    CBasisAuswertungPresentation* fenster = stoeliste_fenster();
    ASSERT_TRUE(fenster);
    CTable* tabelle = fenster->gib_tabelle();
    ASSERT_GE(tabelle->rowCount(), 2);
    auto* knopf = fenster->findChild<QPushButton*>(QStringLiteral("fmaskeButton"));
    ASSERT_TRUE(knopf);
    EXPECT_TRUE(knopf->isVisible());

    // Rows 0 and 1 are marked but the limit is 1, so exactly one form may open; which of the two
    // is left open.
    masken().setze_wert(1);
    tabelle->waehle_bereich(0, 0, 1, 0);
    knopf->click();
    EXPECT_EQ(formen().size(), 1) << fboxen.texte().join('|').toStdString();
    // A form left over from the button would be counted among the two expected below and hide that
    // the context menu opened too few.
    schliesse_formen();

    // Both rows, from the context menu's "Maske".
    masken().setze_wert(99999999);
    tabelle->clearSelection();
    tabelle->waehle_bereich(0, 0, 1, 0);
    QStringList eintraege;
    // The call that shows the menu returns only after the menu has closed, so a timer has to
    // answer it from within. Each tick finds either no popup yet and waits for the next one, or
    // the menu.
    QTimer warten;
    warten.setInterval(20);
    QObject::connect(&warten, &QTimer::timeout, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menue) return;
        // Stopped before the key press, so that no further tick handles the menu a second time
        // while its entry runs.
        warten.stop();
        QAction* maske = nullptr;
        for (QAction* a : menue->actions()) {
            eintraege << a->text();
            if (a->text() == QStringLiteral("Maske")) maske = a;
        }
        // Chosen as the user does: the menu closes, its entry runs.
        if (maske) menue->setActiveAction(maske);
        QTest::keyClick(menue, Qt::Key_Return);
    });
    warten.start();
    fenster->table_RMouseclicked(0, 0, 2, QPoint());
    // Ends the ticking if no menu came up at all; the empty entry list then fails the next check.
    warten.stop();
    EXPECT_TRUE(eintraege.contains(QStringLiteral("Maske"))) << eintraege.join('|').toStdString();
    QStringList offen = formen();
    // Sorted because the forms may have been opened in either order.
    offen.sort();
    EXPECT_EQ(offen, QStringList({"S-001", "S-002"}));
}

TEST_F(MaskenAusListen, DoppelklickInDerStoerungslisteDesDateimenuesOeffnetDieStoerung)
{
    ASSERT_TRUE(fmodul->fakt_ListeST);
    fmodul->fakt_ListeST->trigger();
    CStoerungsliste* liste = nullptr;
    for (QMdiSubWindow* w : fhaupt->fmdi->subWindowList())
        if (auto* l = qobject_cast<CStoerungsliste*>(w->widget())) liste = l;
    ASSERT_TRUE(liste) << fboxen.texte().join('|').toStdString();
    QApplication::processEvents();
    auto* tabelle = liste->findChild<QTableView*>();
    ASSERT_TRUE(tabelle);
    // Exactly the two faults, without a sum row as in the configurable list; the search below
    // relies on this number as its bound.
    ASSERT_EQ(tabelle->model()->rowCount(), 2);
    QModelIndex index;
    for (int r = 0; r < 2 && !index.isValid(); ++r)
        for (int c = 0; c < tabelle->model()->columnCount(); ++c)
            if (tabelle->model()->index(r, c).data().toString() == QStringLiteral("S-001"))
                index = tabelle->model()->index(r, c);
    // A default QModelIndex is invalid, so this fails if no cell shows the number.
    ASSERT_TRUE(index.isValid());
    emit tabelle->doubleClicked(index);
    EXPECT_EQ(formen(), QStringList{"S-001"});
    // Again: the open form comes to the front.
    emit tabelle->doubleClicked(index);
    EXPECT_EQ(formen(), QStringList{"S-001"});
}

TEST_F(MaskenAusListen, AuswertungOhneDatensaetzeBietetKeineMaske)
{
    // The main window is the parent, which is how TearDown finds this control and deletes it along
    // with its evaluation.
    auto* control = new CAuswertungControl(fhaupt.get(), CQString("CAuswertungControl"), false);
    auto* disqual = new CAuswertDisqual(control, CQString());
    disqual->setze_steuerung(control);
    control->setze_auswertung(disqual, CAuswertDisqual::METHODE);
    EXPECT_FALSE(disqual->mit_maske());
    auto* fenster = qobject_cast<CBasisAuswertungPresentation*>(control->gib_presentation());
    ASSERT_TRUE(fenster);
    fenster->setze_auswertung(disqual, CAuswertDisqual::METHODE, false);
    CTable* tabelle = fenster->gib_tabelle();
    tabelle->setRowCount(2);
    tabelle->setColumnCount(2);
    // The cells carry the numbers of faults that really are in memory, so a window that went by
    // the cell text alone could open a form here and would be caught.
    tabelle->setItem(0, 0, new QTableWidgetItem(QStringLiteral("S-001")));
    tabelle->setItem(1, 0, new QTableWidgetItem(QStringLiteral("S-002")));
    zeige(fenster);
    auto* knopf = fenster->findChild<QPushButton*>(QStringLiteral("fmaskeButton"));
    ASSERT_TRUE(knopf);
    // Checked after zeige(), since before that the button would be invisible in any case.
    EXPECT_FALSE(knopf->isVisible());
    emit tabelle->cellDoubleClicked(0, 0);
    tabelle->waehle_bereich(0, 0, 1, 0);
    // The slot is called directly because the button is hidden; the marked rows must not open a
    // form by this way either.
    fenster->fmaskebutton_clicked();
    // No context menu either (a shown one would be closed and counted).
    int menues = 0;
    // Closes an unexpected menu, which would otherwise wait for a user and hang the test instead
    // of failing it.
    QTimer zu;
    zu.setInterval(20);
    QObject::connect(&zu, &QTimer::timeout, [&] {
        if (QWidget* menue = QApplication::activePopupWidget()) {
            ++menues;
            menue->close();
        }
    });
    zu.start();
    fenster->table_RMouseclicked(0, 0, 2, QPoint());
    zu.stop();
    EXPECT_EQ(menues, 0);
    EXPECT_TRUE(formen().isEmpty());
}

}  // namespace
