// The damage data controller and the commands on the active damage form over
// a real SQLite damage database: opening from the tree (once per damage),
// following the active window, deleting after the question (and not after
// "Nein"), a failed deletion that still takes the damage out of memory, and
// copying refused while the damage is being edited.
#include "damage/cschadendatum.h"

#include "damage/cdailyschaden.h"
#include "damage/cschadenerfassungwidget.h"
#include "damage/csedatabase.h"
#include "damage/csekomponentenbaum.h"
#include "damage/schaden_aktiv.h"
#include "damage/schaden_db_registrierung.h"
#include "damage/schaden_registrierung.h"
#include "tests/support/boxantworten.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/modalantwort.h"
#include "damage/cnewschaden.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/einstellungen/anmeldung.h"
#include "users/db/cbvdatabase.h"
#include "zevav/db/cidatabase.h"
#include "zevav/entry/cfoschadensliste.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using orvesta::test::CBoxAntworten;

// Each test runs against a real SQLite database and a main window with an MDI area, whose pointers
// are put into the program's globals by SetUp and taken out again by TearDown. A damage exists in
// up to four places: the list in memory, a database row, a tree item and an open form. The tests
// trigger a command and then compare these places with each other. Dialogs and questions open
// inside the tested calls, so their answers have to be arranged before the call.
class SchadenDatenbank : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString inf = QStringLiteral("schaden_data.inf");
        // QFile::copy() refuses to overwrite, so a file left by an earlier test has to go first.
        QFile::remove(inf);
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/schaden_data.inf"), inf));
        fmdi = new QMdiArea(&ffenster);
        ffenster.setCentralWidget(fmdi);
        ffenster.resize(1000, 700);
        // The previous globals are read before they are replaced, so that TearDown can put them
        // back.
        falt_mdi = gib_mdi_bereich();
        falt_haupt = gib_hauptwidget();
        setze_mdi_bereich(fmdi);
        setze_hauptwidget(&ffenster);
        setze_db_misc_daten(&fmisc);
        registriere_schadensdatenbank_dienste();
        registriere_schadensmodul_dienste();
        fstrom = std::make_unique<CIDataBase>(CQString("QSQLITE"),
                                              CQString(QDir::current().absoluteFilePath("strom.sqlite")), 0u,
                                              CQString("Zevav_Schadentest"));
        QString fehler;
        // The connection has to be open before the module below is built on it and opens the
        // damage database through it.
        ASSERT_TRUE(fstrom->gib_verbindung()->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();
        fmodul = std::make_unique<CDailySchaden>(COVmisc::gib_instanz(), nullptr, &ffenster, nullptr, nullptr,
                                                 fstrom.get(), CQString());
        // Records the log while the damage database is opened, so that a failure shows its lines
        // in the test output.
        orvesta::test::CLogMitschnitt log;
        ASSERT_TRUE(fmodul->oeffne_schadensdb(fstrom.get())) << log.zeilen.join(QLatin1Char('\n')).toStdString();
        setze_schadensbaum(&fbaum);
        ffenster.show();
    }
    void TearDown() override
    {
        // The forms go first, while the damages they show still exist. subWindowList() returns a
        // copy of the list, so deleting windows inside the loop does not disturb it.
        for (QMdiSubWindow* w : fmdi->subWindowList()) delete w;
        gib_netzliste().clear();
        // The global pointer is withdrawn and the tree emptied before the damages are deleted,
        // because tree items and damages refer to each other.
        setze_schadensbaum(nullptr);
        fbaum.leere_baum();
        CSchaeden::loesche_alle_schaeden();
        // One test closes the database itself, so this call has to cope with a database that is
        // already closed.
        schliesse_schadensdatenbank();
        setze_mdi_bereich(falt_mdi);
        setze_hauptwidget(falt_haupt);
        // One test switches user management on; resetting it here keeps that from reaching the
        // next test.
        setze_mit_benutzerverwaltung(false);
        // fmisc is a member of the fixture and dies with it, so the global must not keep its
        // address.
        setze_db_misc_daten(nullptr);
    }

    // The network the new-damage dialog offers.
    std::shared_ptr<CGGDatensatz> netz()
    {
        auto n = std::make_shared<CGGDatensatz>();
        // Year, operator, network number, voltage group and earthing equal those in
        // gespeicherter_schaden(), so stored damages and this network belong together.
        n->schluessel.jahr = 2021;
        n->schluessel.evunummer = CQString("10042");
        n->schluessel.netz_nr = CQString("7");
        n->schluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
        n->schluessel.sternpunkt = static_cast<ESternpunkt>(2);
        n->setze_beschreibung(CQString("Mitte"));
        n->setze_iddatenbank(1);
        gib_netzliste().push_back(n);
        return n;
    }
    // Only arranges the confirmation: when the next CNewSchaden appears, check() is called on it.
    // It therefore has to run before the call that opens the dialog, which would otherwise wait
    // for an input.
    static void bestaetige_dialog()
    {
        orvesta::test::beim_zeigen<CNewSchaden>([](CNewSchaden& d) { d.check(); }, true);
    }

    // A stored damage in the list and the tree, not being edited here.
    CSchaden* gespeicherter_schaden(const char* nummer)
    {
        CSchadenSchluessel k;
        k.schluessel.jahr = 2021;
        k.schluessel.evunummer = CQString("10042");
        k.schluessel.netz_nr = CQString("7");
        k.schluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
        k.schluessel.sternpunkt = static_cast<ESternpunkt>(2);
        k.nummer = CQString(nummer);
        auto* s = new CSchaden(k);
        s->setze_string(e_d_s_nr, CQString(nummer));
        CSchaeden::fuege_schaden_hinzu(s);
        // create_in_db() returns an error text, and an empty one means the row was written.
        EXPECT_EQ(QString(gib_schadensdatenbank()->create_in_db(*s)), QString());
        // Locked means that the damage is not being edited here. Without this, deleting and
        // copying would be refused, as the test with setze_gesperrt(false) shows.
        s->setze_gesperrt(true);
        fbaum.fuege_schaden_ein(s, true);
        return s;
    }
    // Counts the rows of the first table in the database itself, not the damages in memory, so
    // both can be compared. It needs an open damage database.
    int zeilen()
    {
        CSEDataBase* db = gib_schadensdatenbank();
        return db->gib_verbindung()->gib_anzahl_records(db->gib_datenstruktur()->gib_tabellenname(0), true,
                                                         CQString());
    }
    // The controller lives only for this call, while the form it opened stays in the MDI area.
    // Pending events are handled so that the window is complete when the test goes on.
    void oeffne(CSchaden* s)
    {
        CSchadenDatum datum(&fbaum, CSchadenDatum::e_halten, s, nullptr);
        datum.zeige_schaden(s, false);
        QApplication::processEvents();
    }

    // The smallest implementation of the interface that the program asks for through a global;
    // SetUp hands over its address.
    struct SMisc final : CDBMiscDaten {
        bool ist_oesterreich_variante() override { return false; }
    } fmisc;
    QMainWindow ffenster;
    QMdiArea* fmdi = nullptr;
    QMdiArea* falt_mdi = nullptr;
    QWidget* falt_haupt = nullptr;
    // Declared before fmodul and so destroyed after it, which matters because the module was given
    // a plain pointer to this connection.
    std::unique_ptr<CIDataBase> fstrom;
    std::unique_ptr<CDailySchaden> fmodul;
    CSeKomponentenbaum fbaum{nullptr, 1};
};

TEST_F(SchadenDatenbank, OeffnenAusDemBaumNurEinmal)
{
    CSchaden* s = gespeicherter_schaden("S1");
    ASSERT_EQ(zeilen(), 1);
    // fansicht is stored under a more general type, so the cast also checks that the damage really
    // has an item in the tree.
    auto* item = dynamic_cast<QTreeWidgetItem*>(s->fansicht);
    ASSERT_NE(item, nullptr);
    fbaum.slot_tabelle_gewaehlt(item);
    // The second selection of the same item has to find the form that is already open and bring it
    // to the front.
    fbaum.slot_tabelle_gewaehlt(item);
    ASSERT_EQ(fmdi->subWindowList().size(), 1) << "the open form is focused, no second one";
    auto* form = qobject_cast<CSchadenErfassungWidget*>(fmdi->subWindowList().first()->widget());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->gib_schaden(), s);
    EXPECT_TRUE(item->isSelected());
    CSchadenDatum datum(nullptr, CSchadenDatum::e_halten, s, nullptr);
    // A controller without a tree finds the open form as well and takes over its damage.
    EXPECT_TRUE(datum.aktiviere_offenes_fenster(s));
    EXPECT_EQ(datum.gib_schaden(), s);
}

TEST_F(SchadenDatenbank, AktivesFensterWaehltImBaum)
{
    CSchaden* a = gespeicherter_schaden("S1");
    CSchaden* b = gespeicherter_schaden("S2");
    oeffne(a);
    oeffne(b);
    ASSERT_EQ(fmdi->subWindowList().size(), 2);
    // Has neither a tree nor a damage of its own and stays alive while the active window changes
    // below.
    CSchadenDatum folgen(nullptr, CSchadenDatum::e_halten, nullptr, nullptr);
    // The list is in order of creation, so first() is the form of a. The form of b was opened
    // last, so this is a real change of the active window.
    fmdi->setActiveSubWindow(fmdi->subWindowList().first());
    EXPECT_TRUE(dynamic_cast<QTreeWidgetItem*>(a->fansicht)->isSelected());
    EXPECT_FALSE(dynamic_cast<QTreeWidgetItem*>(b->fansicht)->isSelected());
    EXPECT_TRUE(fmodul->neues_aktives_fenster(fmdi->subWindowList().first()->widget()));
    EXPECT_TRUE(fmodul->gib_aktion_kopieren()->isEnabled());
    EXPECT_TRUE(fmodul->gib_aktion_loeschen()->isEnabled());
    // Another sub-window changes nothing in the tree.
    fmdi->addSubWindow(new QWidget)->show();
    // The plain widget was added last and has no damage, so a has to stay selected.
    fmdi->setActiveSubWindow(fmdi->subWindowList().last());
    EXPECT_TRUE(dynamic_cast<QTreeWidgetItem*>(a->fansicht)->isSelected());
}

TEST_F(SchadenDatenbank, LoeschenNurNachJa)
{
    CSchaden* s = gespeicherter_schaden("S1");
    oeffne(s);
    fmdi->setActiveSubWindow(fmdi->subWindowList().first());
    // The command takes no damage as argument but works on the one of the active form, so the test
    // first makes sure that this is s.
    ASSERT_EQ(gib_aktiven_schaden(), s);
    QSignalSpy entfernt(fmodul.get(), &CDailySchaden::entferne_schadennr_signal);
    {
        CBoxAntworten boxen;
        // The answer is held in a block of its own, so that "Nein" cannot reach the second
        // question.
        boxen.antworte(QStringLiteral("Nein"));
        fmodul->SlotSchadendatenLoeschen();
        ASSERT_EQ(boxen.texte().size(), 1);
        EXPECT_TRUE(boxen.texte().first().startsWith(QStringLiteral("Schaden entgültig löschen '")));
    }
    EXPECT_EQ(zeilen(), 1);
    EXPECT_EQ(CSchaeden::gib_liste().size(), 1u);
    EXPECT_EQ(fmdi->subWindowList().size(), 1);
    {
        CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("Ja"));
        fmodul->SlotSchadendatenLoeschen();
        EXPECT_EQ(boxen.texte().size(), 1);
    }
    // Lets pending events run, so that a form closed by the deletion has left the MDI area before
    // the windows are counted.
    QApplication::processEvents();
    EXPECT_EQ(zeilen(), 0);
    EXPECT_TRUE(CSchaeden::gib_liste().empty());
    EXPECT_TRUE(fmdi->subWindowList().isEmpty());
    EXPECT_EQ(fbaum.topLevelItemCount(), 0);
    EXPECT_EQ(entfernt.count(), 0) << "a damage without fault unlinks nothing";
}

TEST_F(SchadenDatenbank, FehlgeschlagenesLoeschenNimmtDenSchadenTrotzdemAusDemSpeicher)
{
    CSchaden* s = gespeicherter_schaden("S1");
    oeffne(s);
    fmdi->setActiveSubWindow(fmdi->subWindowList().first());
    // With user management on, the deletion in the database fails in this set-up, while the
    // connection stays open and the remaining row can still be counted.
    setze_mit_benutzerverwaltung(true);
    CBoxAntworten boxen;
    boxen.antworte(QStringLiteral("Ja"));
    loesche_aktiven_schaden({});
    // The first box is the question, the second the error. The row survives, yet the damage leaves
    // the list and the tree.
    ASSERT_EQ(boxen.texte().size(), 2);
    EXPECT_TRUE(boxen.texte().last().startsWith(QStringLiteral("Fehler beim Löschen von Schaden "))) << boxen.texte().last().toStdString();
    EXPECT_EQ(zeilen(), 1);
    EXPECT_TRUE(CSchaeden::gib_liste().empty());
    EXPECT_EQ(fbaum.topLevelItemCount(), 0);
}

TEST_F(SchadenDatenbank, InBearbeitungWederLoeschenNochKopieren)
{
    CSchaden* s = gespeicherter_schaden("S1");
    oeffne(s);
    fmdi->setActiveSubWindow(fmdi->subWindowList().first());
    // Unlocked stands for being edited. Both commands have to stop before any question, so no
    // answer is arranged.
    s->setze_gesperrt(false);
    CBoxAntworten boxen;
    fmodul->SlotSchadendatenLoeschen();
    fmodul->SlotKopiereSchadenDaten();
    // Comparing the whole list checks the order too, and that each command shows one box and no
    // more.
    EXPECT_EQ(boxen.texte(), QStringList({"Schaden wird gerade bearbeitet und kann daher nicht gelöscht werden",
                                          "Schaden wird gerade bearbeitet und kann daher nicht kopiert werden"}));
    EXPECT_EQ(zeilen(), 1);
    EXPECT_EQ(CSchaeden::gib_liste().size(), 1u);
}

TEST_F(SchadenDatenbank, NeuerSchadenGespeichertEingetragenUndGeoeffnet)
{
    netz();
    bestaetige_dialog();
    // The constructor does all the work for e_neu: it opens the dialog, saves the damage, enters
    // it in the tree and opens the form. The confirmation must therefore be arranged before this
    // line.
    CSchadenDatum datum(&ffenster, CSchadenDatum::e_neu, nullptr, nullptr);
    QApplication::processEvents();
    CSchaden* s = datum.gib_schaden();
    ASSERT_NE(s, nullptr);
    // The dialog leaves the id at -1; a value from 0 up shows that the damage got its row.
    EXPECT_GE(s->gib_id(), 0);
    EXPECT_EQ(zeilen(), 1);
    EXPECT_FALSE(s->ist_gesperrt()) << "a new damage is edited here";
    EXPECT_EQ(s->gib_ersteller(), gib_anwender());
    EXPECT_EQ(s->gib_aktuellanwender(), gib_anwender());
    ASSERT_NE(s->fansicht, nullptr);
    EXPECT_TRUE(dynamic_cast<QTreeWidgetItem*>(s->fansicht)->isSelected());
    ASSERT_EQ(fmdi->subWindowList().size(), 1);
    auto* form = qobject_cast<CSchadenErfassungWidget*>(fmdi->subWindowList().first()->widget());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->gib_schaden(), s);
    EXPECT_EQ(form->objectName(), QStringLiteral("CEventwindow"));
}

TEST_F(SchadenDatenbank, KopieIstUngeschuetztUndDieVorlageBleibt)
{
    auto n = netz();
    CSchaden* vorlage = gespeicherter_schaden("S701");
    // The dialog looks for taken numbers within the damage's network, so the source has to be tied
    // to the one in the list.
    vorlage->setze_netz(n);
    oeffne(vorlage);
    fmdi->setActiveSubWindow(fmdi->subWindowList().first());
    // Set after the form is open, because opening reads the stored row and would replace a value
    // set earlier.
    vorlage->setze_bool(e_d_b_geschuetzt, true);
    ASSERT_EQ(gib_aktiven_schaden(), vorlage);
    // Checked after gib_aktiven_schaden(), which may take the form's inputs over; the flag has to
    // survive that, or the copy would prove nothing.
    ASSERT_TRUE(vorlage->gib_bool(e_d_b_geschuetzt)) << "taking the form's inputs over";
    bestaetige_dialog();
    kopiere_aktiven_schaden();
    QApplication::processEvents();
    ASSERT_EQ(CSchaeden::gib_liste().size(), 2u);
    // New damages are appended, so the copy is the last entry of the list.
    CSchaden* kopie = CSchaeden::gib_liste().back();
    EXPECT_NE(kopie, vorlage);
    EXPECT_FALSE(kopie->gib_bool(e_d_b_geschuetzt));
    EXPECT_TRUE(vorlage->gib_bool(e_d_b_geschuetzt));
    EXPECT_NE(kopie->gib_nummer(), vorlage->gib_nummer());
    EXPECT_EQ(zeilen(), 2);
    EXPECT_NE(kopie->fansicht, nullptr);
    EXPECT_EQ(fmdi->subWindowList().size(), 2);
}

TEST_F(SchadenDatenbank, SpeicherfehlerLaesstKeinenSchadenZurueck)
{
    netz();
    // The dialog works on the lists in memory and can still be confirmed; only the saving that
    // follows fails. The damage it had already entered in the list has to be taken out again.
    schliesse_schadensdatenbank();
    CBoxAntworten boxen;
    bestaetige_dialog();
    CSchadenDatum datum(&ffenster, CSchadenDatum::e_neu, nullptr, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(datum.gib_schaden(), nullptr);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte().first().startsWith(QStringLiteral("Fehler beim Erzeugen von Schaden ")))
        << boxen.texte().first().toStdString();
    EXPECT_TRUE(CSchaeden::gib_liste().empty());
    EXPECT_EQ(fbaum.topLevelItemCount(), 0);
    EXPECT_TRUE(fmdi->subWindowList().isEmpty());
}

TEST_F(SchadenDatenbank, AbgebrochenerDialogLegtNichtsAn)
{
    netz();
    // Rejects the dialog as soon as it is shown, so the controller gets no damage and must leave
    // list, database and windows as they were.
    orvesta::test::beim_zeigen<CNewSchaden>([](CNewSchaden& d) { d.reject(); });
    CSchadenDatum datum(&ffenster, CSchadenDatum::e_neu, nullptr, nullptr);
    EXPECT_EQ(datum.gib_schaden(), nullptr);
    EXPECT_EQ(zeilen(), 0);
    EXPECT_TRUE(CSchaeden::gib_liste().empty());
    EXPECT_TRUE(fmdi->subWindowList().isEmpty());
}

TEST_F(SchadenDatenbank, LoeschenLoestDieStoerungNurNachJa)
{
    auto n = netz();
    CStoerung stoerung;
    stoerung.setze_netz(n);
    stoerung.setze_o(CQString("0042"));
    // The fault lives on the stack of this test and the list holds only its address, so it has to
    // be erased again before the test ends.
    gib_alle_stoerungen().push_back(&stoerung);
    CSchaden* s = gespeicherter_schaden("S701");
    s->setze_netz(n);
    oeffne(s);
    fmdi->setActiveSubWindow(fmdi->subWindowList().first());
    // Set after the form is open: opening reads the stored row.
    s->setze_string(e_d_s_stoerungsnr, CQString("0042"));
    // The damage stores only the fault number; the object is found through it, which needs the
    // fault in the global list and the same network on both.
    ASSERT_EQ(s->gib_stoerung(), &stoerung);
    // Starts at -1, a value no row count has, so a signal that never came differs from one that
    // came after the deletion.
    int zeilen_beim_signal = -1;
    std::vector<std::pair<CStoerung*, CSchaden*>> signale;
    QObject::connect(fmodul.get(), &CDailySchaden::entferne_schadennr_signal, [&](CStoerung* st, CSchaden* d) {
        signale.emplace_back(st, d);
        // The handler runs inside the emitting call, so the count shows the database at that
        // moment: 1 means that the row still existed when the link was removed.
        zeilen_beim_signal = zeilen();
    });
    {
        CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("Nein"));
        fmodul->SlotSchadendatenLoeschen();
    }
    EXPECT_TRUE(signale.empty()) << "the fault keeps its link";
    {
        CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("Ja"));
        fmodul->SlotSchadendatenLoeschen();
    }
    // Done before the remaining assertions, so that a failure among them cannot leave the address
    // of a local object in the global list.
    gib_alle_stoerungen().erase(std::remove(gib_alle_stoerungen().begin(), gib_alle_stoerungen().end(), &stoerung),
                                gib_alle_stoerungen().end());
    ASSERT_EQ(signale.size(), 1u);
    EXPECT_EQ(signale.front().first, &stoerung);
    // Only the addresses are compared. The damage has been deleted by now, so s must not be
    // dereferenced.
    EXPECT_EQ(signale.front().second, s);
    EXPECT_EQ(zeilen_beim_signal, 1) << "the link goes before the damage";
    EXPECT_EQ(zeilen(), 0);
}

TEST_F(SchadenDatenbank, MengengeruestUeberDenHakenDerAnlagenschicht)
{
    // The missing function is shown as a box in the client mode.
    const int modus = CSessionVars::gib_instanz().gib_modus();
    CSessionVars::gib_instanz().setze_modus_wert(2);
    CBoxAntworten boxen;
    // No function is set for the list of quantities yet, so the action can only report that it is
    // missing.
    fmodul->gib_aktion_menge()->trigger();
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte().first().contains(QStringLiteral("noch nicht implementiert"))) << boxen.texte().first().toStdString();
    QWidget* eltern = nullptr;
    gib_schadensmodul_dienste().zeige_mengenliste = [&](COVmisc*, CVDNmisc*, QWidget* e) { eltern = e; };
    fmodul->gib_aktion_menge()->trigger();
    // The function refers to local variables of this test, so it must not stay registered after
    // the test has ended.
    gib_schadensmodul_dienste().zeige_mengenliste = nullptr;
    CSessionVars::gib_instanz().setze_modus_wert(modus);
    // The parent passed on is the main window that the module was given in SetUp.
    EXPECT_EQ(eltern, &ffenster);
    // Still one box: with the function set, the second trigger called it and reported nothing.
    EXPECT_EQ(boxen.texte().size(), 1);
}

}  // namespace
