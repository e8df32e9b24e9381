// The supply-interruption tab against kora_server as a process: this test
// program is the desktop (client mode, logged in as "anna"); the fault of
// the server's network is opened in the entry form, stages are added on
// its interruption page, the fault is saved, and read again from the
// server its stages are the ones the page wrote.
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/umgebung.h"
#include "tests/support/formpruefung.h"
#include "zevav/db/anmelde_fassade.h"
#include "zevav/db/client_registrierung.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/cunterbrechungmodus.h"
#include "zevav/entry/cvu_widget.h"
#include "zevav/entry/erfassung_registrierung.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"

#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

// Adds nothing to the base fixture; it gives the test a suite name of its own.
class UnterbrechungenAmServer : public orvesta::test::KoraServer {};

// Client mode, logged in; logged off at the end.
class CAnmeldung {
public:
    // The old mode is read in the initializer list, before the body overwrites it. If the first
    // request fails, the constructor returns with the login flag still false, and the caller has
    // to ask ist_angemeldet; the destructor restores the mode in that case too.
    CAnmeldung(const QString& ziel, const char* anwender, const char* kennwort)
        : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(2);
        QMap<QString, QString> e;
        e.insert(QStringLiteral("OV2-Host"), ziel.section(QLatin1Char(':'), 0, 0));
        e.insert(QStringLiteral("OV2-Port"), ziel.section(QLatin1Char(':'), 1, 1));
        CClientVerbindung::setze_einstellungen_fuer_test(e);
        CAnmeldeFassade& f = CAnmeldeFassade::gib_instanz();
        CInitAntwort init;
        if (!f.holeInit(CQString(anwender), init)) return;
        bool ok = false;
        // The chain stops at the first failure, so the login is tried only with a session made.
        // The call can succeed and still leave ok false, which is why both are required.
        fangemeldet = f.makeSession(CQString(anwender), init.user_id, CQString("pc-vu"), CQString(kennwort)) &&
                      f.login(init.user_id, CQString("pc-vu"), ok) && ok;
        setze_anwender(CQString(anwender));
        setze_mit_datenbank(true);
    }
    ~CAnmeldung()
    {
        // Logs off first, while client mode is still set, and only if the login succeeded. The old
        // mode comes back last.
        if (fangemeldet) CAnmeldeFassade::gib_instanz().logoff(-1);
        setze_mit_datenbank(false);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    bool ist_angemeldet() const { return fangemeldet; }

private:
    int fmodus;
    bool fangemeldet = false;
};

// Reads the fault through the facade into a new object that the caller has to own. A failed read
// is recorded as a test failure but does not end the test, so the result can be null and callers
// check it.
CStoerung* lies(int id)
{
    bool gelockt = false, geaendert = false;
    CStoerung* st = nullptr;
    CQString fehler;
    EXPECT_TRUE(CZevavFassade::gib_instanz().LeseEineStoerung(id, CZeitVDN(), false, gelockt, geaendert, st, fehler))
        << fehler.toStdString();
    return st;
}

TEST_F(UnterbrechungenAmServer, StufenDerSeiteGesichertUndGelesen)
{
    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    // The desktop's connection is made once per process (ctest starts
    // every test in a process of its own).
    QMap<QString, QString> e;
    e.insert(QStringLiteral("OV2-Host"), ziel.section(QLatin1Char(':'), 0, 0));
    e.insert(QStringLiteral("OV2-Port"), ziel.section(QLatin1Char(':'), 1, 1));
    CClientVerbindung::setze_einstellungen_fuer_test(e);
    // Compared before the login: if the connection was bound earlier, say to port 4001 while this
    // server reports 4002, the login would go to the wrong server.
    if (QString::number(CClientVerbindung::gib_instanz().gib_ziel().port) != ziel.section(QLatin1Char(':'), 1, 1))
        GTEST_SKIP() << "Verbindung schon zu einem anderen Server: Test allein starten";
    CAnmeldung anna(ziel, "anna", "Kennwort-Anna");
    ASSERT_TRUE(anna.ist_angemeldet());
    registriere_zevav_client();
    registriere_zevav_erfassung();
    // Kept to be put back at the end, as the setting is changed for the whole process.
    const unsigned anzahl = gib_uint_einstellung("/Privat/Anzahl VU in Liste");
    setze_anzahl_vu_in_liste(5);

    // Declared before the main window and so destroyed after it: the faults outlive the forms that
    // show them, even when an ASSERT leaves the test early.
    std::vector<std::unique_ptr<CStoerung>> gespeichert;
    QMainWindow haupt;
    auto* mdi = new QMdiArea(&haupt);
    haupt.setCentralWidget(mdi);
    // The global pointers now refer to local objects and have to be set back to null before those
    // go.
    setze_hauptwidget(&haupt);
    setze_mdi_bereich(mdi);

    CStoerung* st = lies(fstoerung_id);
    ASSERT_NE(st, nullptr);
    gespeichert.emplace_back(st);
    ASSERT_NE(st->gib_netz(), nullptr);
    // Protected before the form opens, so that the first click on the page meets a read-only
    // fault.
    st->setze_schreibschutz(true);
    auto* form = new CStoerungserfassungWidgetImpl(mdi, CQString("CStoerungsfenster"));
    // A named variable, because the form takes its address.
    const bool ohne_meldung = true;
    form->zeige_stoerung(st, &ohne_meldung);
    form->zeige_fenster();
    // Found by its object name; a renamed widget gives null here and ends the test.
    auto* c = form->findChild<CUnterbrechContainerWidget*>(QStringLiteral("CUnterbrechcontainerwidget"));
    ASSERT_NE(c, nullptr);
    CVU_Widget* seite = c->gib_modus()->gib_vu_widget();
    // Read-only: the page adds nothing.
    seite->form.neuVersorgButton->click();
    EXPECT_TRUE(st->gib_versorgungsstufen().empty());

    // Write mode: two stages through the page's command, the second at the
    // first one's end.
    form->fschreibberCheck->click();
    ASSERT_FALSE(st->ist_schreibgeschuetzt());
    seite->form.neuVersorgButton->click();
    ASSERT_EQ(st->gib_versorgungsstufen().size(), 1u);
    CVersorgungsstufen* erste = st->gib_versorgungsstufen()[0];
    EXPECT_EQ(erste->gib_beginn_direkt(), st->gib_ta());
    // One hour after the fault's start: 3600 seconds on top of its ta. The second stage is
    // expected to begin there.
    CZeitVDN ende = st->gib_ta();
    ende.addiere_sekunden(3600);
    erste->setze_ende(ende, false);
    // A value that binary floating point holds exactly, so the trip through the server has no
    // rounding to hide.
    erste->setze_unterbr_scheinleistung(1.25, false);
    seite->form.neuVersorgButton->click();
    ASSERT_EQ(st->gib_versorgungsstufen().size(), 2u);
    CVersorgungsstufen* zweite = st->gib_versorgungsstufen()[1];
    // For a grouped fault the new stage shares the first one's beginning; otherwise it starts
    // where the first one ends.
    EXPECT_EQ(zweite->gib_beginn_direkt(), st->ist_vu_gruppiert() ? erste->gib_beginn_direkt() : ende);

    // Searched by type alone, without a name. The click saves through the form's own button, so
    // the path of a user's save is tested.
    form->findChild<CSpeicherLabel*>()->fstoreButton->click();
    // A second object read from the server. Comparing the first with itself would prove nothing
    // about what was stored.
    CStoerung* wieder = lies(fstoerung_id);
    ASSERT_NE(wieder, nullptr);
    gespeichert.emplace_back(wieder);
    // The loop indexes both lists up to 2, so a missing stage must end the test here.
    ASSERT_EQ(wieder->gib_versorgungsstufen().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // Stages are paired by position, so the server also has to return them in the order in
        // which the page added them.
        const CVersorgungsstufen* a = st->gib_versorgungsstufen()[i];
        const CVersorgungsstufen* b = wieder->gib_versorgungsstufen()[i];
        EXPECT_EQ(b->gib_beginn_direkt(), a->gib_beginn_direkt()) << i;
        EXPECT_EQ(b->gib_ende_direkt(), a->gib_ende_direkt()) << i;
        EXPECT_DOUBLE_EQ(b->gib_unterbr_scheinleistung_direkt(), a->gib_unterbr_scheinleistung_direkt()) << i;
        EXPECT_EQ(b->gib_vutyp(), a->gib_vutyp()) << i;
    }
    EXPECT_DOUBLE_EQ(wieder->gib_vu_summe(0, 0), st->gib_vu_summe(0, 0));

    // The windows go before the faults they show. The list is returned by value, so deleting a
    // window does not disturb the loop.
    for (QMdiSubWindow* f : mdi->subWindowList()) delete f;
    // Objects given to deleteLater wait for an event loop, and none runs here. Their deletion is
    // delivered now, while the faults and the main window still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setze_mdi_bereich(nullptr);
    setze_hauptwidget(nullptr);
    setze_anzahl_vu_in_liste(anzahl);
}

}  // namespace
