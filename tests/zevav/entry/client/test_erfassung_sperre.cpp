// The fault entry form in client mode against the in-process test
// services: entering and leaving write mode, saving, closing and the
// completion flag, as the requests to the server show them.
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/support/formpruefung.h"
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/entry/cstoerungserfassungwidgetimpl.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"

#include "o2_ux_zevav.pb.h"

#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

o2_zevav::MLockStoerungAntwort sperrantwort(bool gelockt, bool geaendert, const char* fehler = "")
{
    o2_zevav::MLockStoerungAntwort a;
    a.set_islocked(gelockt);
    a.set_modified(geaendert);
    a.set_errmsg(fehler);
    return a;
}

template <class M>
M antwort_mit_fehler(const char* fehler)
{
    M a;
    a.set_errmsg(fehler);
    return a;
}

class ErfassungSperre : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        registriere_anwendung_einstellungen();
        registriere_strom_einstellungen();
        fmit_db = mit_datenbank();
        setze_mit_datenbank(true);
        setze_anwender(CQString("anna"));
        fmdi = new QMdiArea(&fhaupt);
        fhaupt.setCentralWidget(fmdi);
        setze_hauptwidget(&fhaupt);
        setze_mdi_bereich(fmdi);
    }
    void TearDown() override
    {
        for (QMdiSubWindow* f : fmdi->subWindowList()) delete f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setze_mdi_bereich(nullptr);
        setze_hauptwidget(nullptr);
        setze_mit_datenbank(fmit_db);
        setze_einstellung_wert("/Orvesta/Auto_Sichern", false);
        setze_einstellung_wert("/Orvesta/Abfrage_beim_Schliessen", true);
        ClientTest::TearDown();
    }
    // A stored fault of a network whose faults the user may write.
    static CStoerung* stoerung(bool schreibend)
    {
        auto netz = std::make_shared<CGGDatensatz>();
        netz->fiddatenbank = 5;
        netz->fnschreibrechte = true;
        netz->fsschreibrechte = true;
        auto* st = new CStoerung(0, 2);
        st->setze_gg(netz);
        st->setze_o(CQString("S-9"));
        st->setze_iddatenbank(9);
        st->setze_userletzteaenderung(CQString("berta"));
        st->setze_zeitletzteaenderung(CZeitVDN(2, 3, 2024, 4, 5, 6, 0));
        st->setze_bemerkung(CQString("gespeichert"));
        st->setze_schreibschutz(!schreibend);
        return st;
    }
    CStoerungserfassungWidgetImpl* oeffne(CStoerung* st)
    {
        auto* form = new CStoerungserfassungWidgetImpl(fmdi, CQString("CStoerungsfenster"));
        const bool ohne_meldung = true;
        form->zeige_stoerung(st, &ohne_meldung);
        form->zeige_fenster();
        return form;
    }
    static void schliesse(CStoerungserfassungWidgetImpl* form)
    {
        form->gib_subfenster()->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::vector<o2_zevav::MSchreibeStoeAnfrage> schreibanfragen() const
    {
        std::vector<o2_zevav::MSchreibeStoeAnfrage> a;
        for (const auto& aufruf : dienste().gib_aufrufe("SchreibeStoerung")) {
            a.emplace_back();
            a.back().CopyFrom(*aufruf.anfrage);
        }
        return a;
    }
    CTestDienste& dienste() const { return CTestDienste::gib_instanz(); }

    orvesta::test::CBoxSchliesser fboxen;
    QMainWindow fhaupt;
    QMdiArea* fmdi = nullptr;
    bool fmit_db = false;
};

TEST_F(ErfassungSperre, SchreibmodusSperrtSichertUndGibtBeimVerlassenFrei)
{
    CStoerung* st = stoerung(false);
    CStoerungserfassungWidgetImpl* form = oeffne(st);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(form));
    EXPECT_EQ(dienste().anzahl("lockStoerung"), 0);

    form->fschreibberCheck->click();
    ASSERT_FALSE(st->ist_schreibgeschuetzt());
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MLockStoerungAnfrage>("lockStoerung").dbid(), 9);
    EXPECT_TRUE(form->fschreibberCheck->isChecked());

    form->gib_bemerkungtab()->fedit->setText(QStringLiteral("neu"));
    form->findChild<CSpeicherLabel*>()->fstoreButton->click();
    ASSERT_EQ(schreibanfragen().size(), 1u);
    EXPECT_FALSE(schreibanfragen()[0].unlock());
    EXPECT_EQ(schreibanfragen()[0].st().fbemerkung(), "neu");
    EXPECT_FALSE(st->ist_schreibgeschuetzt());
    EXPECT_EQ(form->fletzterAnwenderLabel->text(), QStringLiteral("anna"));

    form->fschreibberCheck->click();
    ASSERT_EQ(schreibanfragen().size(), 2u);
    EXPECT_TRUE(schreibanfragen()[1].unlock());
    EXPECT_TRUE(st->ist_schreibgeschuetzt());
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('|').toStdString();
}

// The server's answers to the lock request; the fault stays read-only and
// the box tells why.
TEST_F(ErfassungSperre, AbgelehnteSperreLaesstDieStoerungSchreibgeschuetzt)
{
    const struct {
        o2_zevav::MLockStoerungAntwort antwort;
        QString meldung;
    } faelle[] = {
        {sperrantwort(true, false), QStringLiteral("Die Störung wird bereits BEARBEITET von '???' !")},
        {sperrantwort(false, false, "Keine Schreibberechtigung für Störung S-9"),
         QStringLiteral("Keine Schreibberechtigung für Störung S-9\nFehler beim Locken der Störung")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung.toStdString());
        dienste().zuruecksetzen();
        dienste().antworte("lockStoerung", f.antwort);
        CStoerung* st = stoerung(false);
        CStoerungserfassungWidgetImpl* form = oeffne(st);
        fboxen.leere();
        form->fschreibberCheck->click();
        EXPECT_TRUE(st->ist_schreibgeschuetzt());
        EXPECT_FALSE(form->fschreibberCheck->isChecked());
        EXPECT_EQ(fboxen.texte(), QStringList{f.meldung});
        schliesse(form);
        EXPECT_EQ(dienste().anzahl("SchreibeStoerung"), 0);
    }
}

// Changed since it was read: the fault goes, read again, to a new form;
// the old form closes without destroying it.
TEST_F(ErfassungSperre, GeaendertGelesenInNeuerFormOhneDieStoerungZuZerstoeren)
{
    dienste().antworte("lockStoerung", sperrantwort(false, true));
    o2_zevav::MLeseEineStoerungAntwort gelesen;
    gelesen.set_ok(true);
    gelesen.set_modified(true);
    gelesen.mutable_stoer()->mutable_b()->set_fo("S-9");
    gelesen.mutable_stoer()->mutable_st()->set_fiddatenbank(9);
    gelesen.mutable_stoer()->mutable_st()->set_fbemerkung("von berta geändert");
    gelesen.mutable_stoer()->mutable_st()->set_fuserletzteaenderung("berta");
    gelesen.mutable_stoer()->mutable_st()->set_fschreibrechte(true);
    dienste().antworte("LeseEineStoerung", gelesen);
    CStoerung* st = stoerung(false);
    CStoerungserfassungWidgetImpl* alt = oeffne(st);
    alt->fschreibberCheck->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(fmdi->subWindowList().size(), 1);
    auto* neu = qobject_cast<CStoerungserfassungWidgetImpl*>(fmdi->subWindowList().front()->widget());
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->gib_eigene_stoerung(), st);
    EXPECT_EQ(st->gib_bemerkung(), CQString("von berta geändert"));
    EXPECT_EQ(neu->gib_bemerkungtab()->fedit->toPlainText(), QStringLiteral("von berta geändert"));
    EXPECT_TRUE(st->ist_schreibgeschuetzt());
    EXPECT_TRUE(fboxen.texte().contains(QStringLiteral("Die Störung wurde seit dem letzten Lesen von 'berta' bearbeitet !")))
        << fboxen.texte().join('|').toStdString();

    // There the lock is taken without the flag.
    dienste().antworte("lockStoerung", sperrantwort(false, false));
    neu->fschreibberCheck->click();
    EXPECT_FALSE(st->ist_schreibgeschuetzt());
}

// Closing: a read-only fault sends nothing; an open one is written and
// released, also with the form's signals blocked (then by the
// synchronisation, and the lock goes when that fails).
TEST_F(ErfassungSperre, SchliessenSchreibtNurWasDieFormGesperrtHat)
{
    const struct {
        bool schreibend;
        bool blockiert;
        const char* sync_fehler;
        int schreiben, sync, freigaben;
    } faelle[] = {
        {false, false, "", 0, 0, 0},
        {true, false, "", 1, 0, 0},
        {true, true, "", 0, 1, 0},
        {true, true, "Keine Antwort", 0, 1, 1},
    };
    setze_einstellung_wert("/Orvesta/Abfrage_beim_Schliessen", false);
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.schreibend << f.blockiert << f.sync_fehler);
        dienste().zuruecksetzen();
        dienste().antworte("SyncStoerung", antwort_mit_fehler<o2_zevav::MSyncStoeAntwort>(f.sync_fehler));
        CStoerungserfassungWidgetImpl* form = oeffne(stoerung(f.schreibend));
        if (f.blockiert) form->blockiere_signale(true);
        schliesse(form);
        EXPECT_EQ(dienste().anzahl("SchreibeStoerung"), f.schreiben);
        EXPECT_EQ(dienste().anzahl("SyncStoerung"), f.sync);
        EXPECT_EQ(dienste().anzahl("loescheLockStoerung"), f.freigaben);
        EXPECT_TRUE(fmdi->subWindowList().isEmpty());
    }
}

// Write mode asked for a fault already open for writing: the message, then
// the fault is written and released before it becomes read-only.
TEST_F(ErfassungSperre, DoppelteBearbeitungSchreibtUndGibtFrei)
{
    CStoerung* st = stoerung(true);
    CStoerungserfassungWidgetImpl* form = oeffne(st);
    ASSERT_FALSE(st->ist_schreibgeschuetzt());
    fboxen.leere();
    bool ohne_meldung = false;
    form->setze_schreibmodus(true, ohne_meldung);
    EXPECT_EQ(fboxen.texte(), QStringList{QStringLiteral("Die Störung wird bereits BEARBEITET von 'berta' !")});
    ASSERT_EQ(schreibanfragen().size(), 1u);
    EXPECT_TRUE(schreibanfragen()[0].unlock());
    EXPECT_TRUE(st->ist_schreibgeschuetzt());
}

// Leaving write mode: a write error keeps the fault open and locked, and
// outside the server's client nothing counts as written.
TEST_F(ErfassungSperre, SchreibfehlerBehaeltSchreibmodus)
{
    CStoerung* st = stoerung(true);
    CStoerungserfassungWidgetImpl* form = oeffne(st);
    dienste().antworte("SchreibeStoerung", antwort_mit_fehler<o2_zevav::MSchreibeStoeAntwort>("Platte voll"));
    fboxen.leere();
    bool ohne_meldung = false;
    form->setze_schreibmodus(false, ohne_meldung);
    EXPECT_FALSE(st->ist_schreibgeschuetzt());
    EXPECT_EQ(fboxen.texte(), QStringList{QStringLiteral("Platte voll\nFehler beim Schreiben in DB")});

    CSessionVars::gib_instanz().setze_modus_wert(0);
    fboxen.leere();
    form->setze_schreibmodus(false, ohne_meldung);
    CSessionVars::gib_instanz().setze_modus_wert(2);
    EXPECT_FALSE(st->ist_schreibgeschuetzt());
    ASSERT_EQ(fboxen.texte().size(), 1);
    EXPECT_TRUE(fboxen.texte()[0].endsWith(QStringLiteral("\nFehler beim Schreiben in DB")));

    dienste().zuruecksetzen();
    form->setze_schreibmodus(false, ohne_meldung);
    EXPECT_TRUE(st->ist_schreibgeschuetzt());
}

// Closing a read-only fault takes the lock first and writes the flag; a
// refused lock leaves flag and box as they were.
TEST_F(ErfassungSperre, AbschliessenSchreibtDenSchalterUnterDerSperre)
{
    for (bool gesperrt : {false, true}) {
        SCOPED_TRACE(gesperrt);
        dienste().zuruecksetzen();
        dienste().antworte("lockStoerung", sperrantwort(gesperrt, false));
        CStoerung* st = stoerung(false);
        CStoerungserfassungWidgetImpl* form = oeffne(st);
        form->fpruefLed->setze_farbe(Qt::green);
        form->fsperrecheck->setChecked(true);
        EXPECT_EQ(st->ist_closed(), !gesperrt);
        EXPECT_EQ(form->fsperrecheck->isChecked(), !gesperrt);
        EXPECT_TRUE(st->ist_schreibgeschuetzt());
        const auto anfragen = schreibanfragen();
        ASSERT_EQ(anfragen.size(), gesperrt ? 0u : 1u);
        if (!gesperrt) {
            EXPECT_TRUE(anfragen[0].unlock());
            EXPECT_TRUE(anfragen[0].st().fclosed());
        }
        schliesse(form);
    }
}

TEST_F(ErfassungSperre, AutoSicherungNurWennEingeschaltet)
{
    for (bool an : {false, true}) {
        SCOPED_TRACE(an);
        setze_einstellung_wert("/Orvesta/Auto_Sichern", an);
        CStoerung* st = stoerung(false);
        CStoerungserfassungWidgetImpl* form = oeffne(st);
        form->fschreibberCheck->click();
        ASSERT_FALSE(st->ist_schreibgeschuetzt());
        auto* timer = form->findChild<QTimer*>();
        ASSERT_EQ(timer != nullptr, an);
        if (an) {
            EXPECT_TRUE(timer->isActive());
            EXPECT_EQ(timer->interval(), 180000);
            dienste().zuruecksetzen();
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
            ASSERT_EQ(schreibanfragen().size(), 1u);
            EXPECT_FALSE(schreibanfragen()[0].unlock());
        }
        form->fschreibberCheck->click();
        if (an) EXPECT_FALSE(timer->isActive());
        schliesse(form);
    }
}

// Discarded on close: the lock goes, the stored fault is read again, and
// nothing of the change is sent.
TEST_F(ErfassungSperre, VerworfenGibtFreiUndSchreibtNichts)
{
    CStoerungserfassungWidgetImpl* form = oeffne(stoerung(true));
    form->gib_bemerkungtab()->fedit->setText(QStringLiteral("verworfen"));
    QString frage;
    QTimer::singleShot(0, [&frage] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                box->setProperty("bv_geschlossen", true);
                frage = box->text();
                box->button(QMessageBox::Discard)->click();
            }
    });
    schliesse(form);
    EXPECT_EQ(frage, QStringLiteral("Das Bearbeitungsfenster wird geschlossen."));
    EXPECT_EQ(dienste().anzahl("loescheLockStoerung"), 1);
    EXPECT_EQ(dienste().anzahl("LeseEineStoerung"), 1);
    EXPECT_EQ(dienste().anzahl("SchreibeStoerung"), 0);
    EXPECT_EQ(dienste().anzahl("SyncStoerung"), 0);
    EXPECT_TRUE(fmdi->subWindowList().isEmpty());
}

}  // namespace
