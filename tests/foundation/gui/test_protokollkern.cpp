/*
 * Tests the log core without a window around it: a plain widget acts as owner, records the events
 * the core posts and can hand them back to the core for processing. Calls on the core therefore
 * show up first as queued events, and the helpers deliver the queue before they filter it by type.
 * Widgets such as the progress bar are plugged in just where a test looks at them. The checks
 * cover throttled progress, cancelling, line formatting, error and warning state, and server mode.
 */
#include "foundation/core/sessionvars.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/meldung.h"

#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>

#include <vector>

namespace {

// Owner that records the posted events.
class Empfaenger : public QWidget {
public:
    struct Eintrag {
        int typ;
        int wert;
        QString text;
    };
    std::vector<Eintrag> ereignisse;
    CCBaseLog* log = nullptr;
    bool weiterreichen = false;

protected:
    void customEvent(QEvent* e) override
    {
        // The number kept depends on the event: the value for progress, the line type for a text
        // line, the total for a total event. Other events keep 0.
        Eintrag eintrag{static_cast<int>(e->type()), 0, QString()};
        if (auto* f = dynamic_cast<CCbaseLogFortschrittGeaendert*>(e)) eintrag.wert = f->fwert;
        if (auto* t = dynamic_cast<CCbaseLogNeueTextzeile*>(e)) {
            eintrag.text = t->ftext;
            eintrag.wert = t->ftyp;
        }
        if (auto* g = dynamic_cast<CCbaseLogsetTotalSteps*>(e)) eintrag.wert = g->fgesamt;
        ereignisse.push_back(eintrag);
        // Recording comes first, and forwarding is off by default, so most tests look at the
        // events without any effect on widgets.
        if (weiterreichen && log) log->verarbeite_ereignis(e);
    }
};

class Kern : public CCBaseLog {
public:
    // Joining and leaving happen in the bodies of this class, so the groups know the object only
    // while it is a complete Kern with thread_beendet() in place.
    explicit Kern(QWidget* eigner) : CCBaseLog(eigner) { melde_an_loggruppen(); }
    ~Kern() override { verlasse_loggruppen(); }
    void thread_beendet() override { ++beendet; }
    int beendet = 0;
};

class ProtokollKern : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override { empfaenger.log = &kern; }
    // The mode is kept in a shared session object, so the 1 set by the server mode test would
    // otherwise carry over into later tests.
    void TearDown() override { CSessionVars::gib_instanz().setze_modus_wert(0); }

    // Delivers the queued events first, since nothing has been recorded before that. The record is
    // not cleared, so a second call would return the earlier values again.
    std::vector<int> fortschritte()
    {
        QCoreApplication::sendPostedEvents(&empfaenger);
        std::vector<int> werte;
        for (const auto& e : empfaenger.ereignisse)
            if (e.typ == EREIGNIS_LOG_FORTSCHRITT) werte.push_back(e.wert);
        return werte;
    }
    std::vector<Empfaenger::Eintrag> zeilen()
    {
        QCoreApplication::sendPostedEvents(&empfaenger);
        std::vector<Empfaenger::Eintrag> z;
        for (const auto& e : empfaenger.ereignisse)
            if (e.typ == EREIGNIS_LOG_TEXTZEILE) z.push_back(e);
        return z;
    }

    // Declared before kern, which receives its address, so it is built first and destroyed last.
    Empfaenger empfaenger;
    Kern kern{&empfaenger};
};

TEST_F(ProtokollKern, FortschrittWirdGedrosselt)
{
    kern.setze_gesamtschritte(100);
    for (unsigned i = 1; i <= 99; ++i) kern.setze_fortschritt(i);
    kern.setze_fortschritt(100u);
    kern.setze_fortschritt(150u);
    // 0 (from the total) and 1 always, the last ones always, nothing in
    // between unless half a second passed.
    const std::vector<int> werte = fortschritte();
    // The expected record is 0, 1, 100, 150, which makes four entries; a slow run that crosses the
    // half-second mark may add a fifth. The 150 lies above the total of 100 and is passed on
    // without being cut.
    ASSERT_GE(werte.size(), 4u);
    EXPECT_EQ(werte.front(), 0);
    EXPECT_EQ(werte[1], 1);
    EXPECT_EQ(werte[werte.size() - 2], 100);
    EXPECT_EQ(werte.back(), 150);
    EXPECT_LE(werte.size(), 5u);  // no flood in between
}

TEST_F(ProtokollKern, OhneGesamtzahlWirdJederSchrittGezeigt)
{
    kern.setze_abbruch_knopf(true);  // no cancel button: nothing armed
    for (unsigned i = 0; i < 20; ++i) kern.setze_fortschritt(i);
    EXPECT_EQ(fortschritte().size(), 20u);
}

TEST_F(ProtokollKern, AbbruchWirdEinmalGemeldet)
{
    QPushButton abbruch;
    kern.fabbruchknopf = &abbruch;
    kern.setze_abbruch_knopf(true);
    EXPECT_FALSE(abbruch.isHidden());
    EXPECT_FALSE(abbruch.isEnabled());  // no thread held
    kern.abbrechen();
    kern.setze_gesamtschritte(10);
    // Three progress calls follow the cancel request, yet the notice may appear just once. It has
    // type 1, so it also ends the warning-free state checked below.
    kern.setze_fortschritt(5u);
    kern.setze_fortschritt(6u);
    kern.setze_fortschritt(7u);

    int meldungen = 0;
    for (const auto& z : zeilen())
        if (z.text.contains(QStringLiteral("Abbruch durch den Anwender"))) {
            ++meldungen;
            EXPECT_EQ(z.wert, 1);
            EXPECT_TRUE(z.text.contains(QStringLiteral("#b36b3f")));
        }
    EXPECT_EQ(meldungen, 1);
    EXPECT_TRUE(kern.gib_abbruch());
    EXPECT_TRUE(kern.gib_offen_halten());
    EXPECT_FALSE(kern.ist_warnungsfrei());
}

TEST_F(ProtokollKern, ZeilenWerdenNachTypFormatiert)
{
    struct Fall {
        QString text;
        int typ;
        QString erwartet;
    };
    // Coloured types wrap the text in a span. "a<b" is escaped, while real tags such as br and p
    // are dropped, turning the second text into "xyz". Type 0 and text that already brings its own
    // span pass unchanged.
    const std::vector<Fall> faelle = {
        {"a<b", 1, "<span style=\"color:#b36b3f\">a&lt;b</span>"},
        {"x<br>y<p>z", 1, "<span style=\"color:#b36b3f\">xyz</span>"},
        {"<b>fett</b>", 0, "<b>fett</b>"},
        {"<span style=\"color:red\">schon</span>", 2, "<span style=\"color:red\">schon</span>"},
        {"grau", 3, "<span style=\"color:#999999\">grau</span>"},
        {"sonst", 7, "<span style=\"color:#b20000\">sonst</span>"},
    };
    for (const Fall& f : faelle) kern.schreibe_zeile(CQString(f.text), f.typ);
    const auto z = zeilen();
    ASSERT_EQ(z.size(), faelle.size());
    for (size_t i = 0; i < faelle.size(); ++i) EXPECT_EQ(z[i].text, faelle[i].erwartet) << i;
    EXPECT_FALSE(kern.ist_fehlerfrei());
    EXPECT_FALSE(kern.ist_warnungsfrei());
    // Clears the warning state only; the error state stays until setze_fehler_zurueck().
    kern.setze_status_zurueck();
    EXPECT_TRUE(kern.ist_warnungsfrei());
    EXPECT_FALSE(kern.ist_fehlerfrei());
    kern.setze_fehler_zurueck();
    EXPECT_TRUE(kern.ist_fehlerfrei());
}

TEST_F(ProtokollKern, ZentraleMeldungErreichtDasFenster)
{
    // Nothing is called on kern here: the message arrives because the core registered with the log
    // groups in its constructor.
    protokolliere_meldung(2, kurzausgabe_klasse(), CQString("m"), CQString("kaputt"), nullptr, true);
    const auto z = zeilen();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_TRUE(z[0].text.contains(QStringLiteral("kaputt")));
    EXPECT_FALSE(kern.ist_fehlerfrei());
    kern.setze_fehler_zurueck();
    // Sets the error state without writing a line.
    kern.markiere_fehler();
    EXPECT_FALSE(kern.ist_fehlerfrei());
}

TEST_F(ProtokollKern, FertigEreignisGibtKnoepfeFrei)
{
    QProgressBar balken;
    QPushButton ok, protokoll;
    QTextBrowser text;
    kern.fprogressbar = &balken;
    kern.fokknopf = &ok;
    kern.fprotokollknopf = &protokoll;
    kern.ftextview = &text;
    empfaenger.weiterreichen = true;
    ok.setEnabled(false);
    kern.setze_protokoll_knopf(true, CQString("/tmp/x.html"));
    EXPECT_FALSE(protokoll.isEnabled());
    EXPECT_EQ(protokoll.text(), QStringLiteral("Zeige Vorgang"));
    kern.setze_gesamtschritte(40);
    QCoreApplication::sendPostedEvents(&empfaenger);
    EXPECT_EQ(balken.maximum(), 40);

    // A total of -1 is the signal that the job is done: the maximum stays at 40, while the OK and
    // protocol buttons are released.
    QCoreApplication::postEvent(&empfaenger, new CCbaseLogsetTotalSteps(-1));
    QCoreApplication::sendPostedEvents(&empfaenger);
    EXPECT_EQ(balken.maximum(), 40);
    EXPECT_TRUE(ok.isEnabled());
    EXPECT_TRUE(protokoll.isEnabled());

    // Hiding through the setting event keeps the file name.
    kern.zeige_protokoll_knopf(false);
    QCoreApplication::sendPostedEvents(&empfaenger);
    EXPECT_TRUE(protokoll.isHidden());
    EXPECT_EQ(kern.gib_protokolldatei(), QStringLiteral("/tmp/x.html"));
}

TEST_F(ProtokollKern, ImServermodusKeineFensterereignisse)
{
    CSessionVars::gib_instanz().setze_modus_wert(1);
    kern.setze_gesamtschritte(10);
    kern.setze_fortschritt(3u);
    kern.schreibe_titelzeile(CQString("titel"));
    kern.schreibe_zeile(CQString("bleibt"), 0);
    QCoreApplication::sendPostedEvents(&empfaenger);
    // Of the four calls above, only the text line leads to an event; total, progress and title
    // line are dropped in this mode.
    ASSERT_EQ(empfaenger.ereignisse.size(), 1u);
    EXPECT_EQ(empfaenger.ereignisse[0].typ, EREIGNIS_LOG_TEXTZEILE);
}

}  // namespace
