// The automatic run end to end: stored configurations started through the
// test sector's interface, computed on the server, their tables written to
// the sheets of the sector's workbook (read back with the xlsx reader), the
// next step requested by the framework and posted to the main widget.

#include "evaluations/auto/auswertungseinstellungen.h"
#include "evaluations/auto/cautoauswertlauf.h"
#include "evaluations/auto/cbasisauswertevent.h"
#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/auto/cbasisauswertthread.h"
#include "evaluations/cbasisauswertungeinstellungen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqexceldatei.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/umgebung.h"
#include "tests/evaluations/auswertungsserver.h"
#include "tests/evaluations/testsektor.h"
#include "tests/support/boxantworten.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QPointer>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTimer>

#include <vector>

using namespace orvesta::test;

namespace {

// Plays the main widget of the run: it takes the posted events and carries out the step they ask
// for, which moves the run on to its next configuration. Other custom events fail the cast and are
// ignored, as are step numbers of zero or less.
class CSchrittFenster : public QWidget {
protected:
    void customEvent(QEvent* ereignis) override
    {
        if (auto* e = dynamic_cast<CBasisAuswertEvent*>(ereignis))
            if (e->gib_schritt() > 0) fuehre_auswertungsschritt_aus(e->gib_schritt());
    }
};

// The test sector's run operation: the evaluation number gives the row
// count; number 0 is no evaluation of the sector.
class CAutoTestSektor : public CTestAWInterface {
public:
    // Takes over konf. For number 0 it is deleted at once; otherwise the evaluation holds it until
    // TearDown deletes it. Evaluation, control and spy are kept in the three vectors for the same
    // reason.
    bool starte_auswertung(CBasisAuswertKonf* konf, int jahr, CQString, bool, const bool&, const bool&,
                           const int&) override
    {
        if (konf->gib_nummer() == 0) {
            delete konf;
            // No control exists in this branch that could report an end, so the run is told here
            // that it may go on.
            gib_autoauswertlauf().fweiter = true;
            return false;
        }
        auto* auswertung = new CTestAuswertung();
        // The number travels to the server as a filter value, so configuration 3 comes back with
        // three rows.
        auswertung->setze_filterwert(CQString(QString::number(konf->gib_nummer())), true, kKennungZeilen);
        auswertung->setze_jahr(static_cast<unsigned>(jahr));
        auto* steuerung = new CTestAuswertungControl(nullptr, CQString(), true);
        // Control and evaluation have to know each other before the start at the end of the
        // method.
        auswertung->setze_steuerung(steuerung);
        steuerung->setze_auswertung(auswertung, kTestAuswertungTyp);
        auswertung->fkonfiguration = konf;
        fauswertungen.push_back(auswertung);
        fsteuerungen.push_back(steuerung);
        // The spy is connected before the start, so that not even an early signal is missed.
        fenden.push_back(new QSignalSpy(steuerung, &CBasisAuswertungControl::auswertung_signal));
        // Registers the control with the run; the test expects this list to be empty again once
        // the run is over.
        gib_autoauswertlauf().fsteuerungen.append(steuerung);
        return steuerung->starte_mit_optionen(true, true);
    }
    std::vector<CTestAuswertung*> fauswertungen;
    // QPointer turns null if a control is destroyed elsewhere, so the delete in TearDown can't hit
    // it twice.
    std::vector<QPointer<CTestAuswertungControl>> fsteuerungen;
    std::vector<QSignalSpy*> fenden;
};

// Built on first use, because a widget needs the QApplication to exist, and then shared by later
// callers. It is never deleted.
QMdiArea* gib_lauf_mdi()
{
    static QMdiArea* mdi = [] {
        auto* m = new QMdiArea();
        m->resize(1000, 800);
        m->show();
        return m;
    }();
    return mdi;
}

// Swaps the sector interface, MDI area, main widget and workbook of the process for its own and
// undoes this afterwards. The interface and the main widget are members, so the global pointers to
// them must be gone before the fixture is destroyed.
class AutoAuswertungSektor : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CAuswertungsTestserver::gib_instanz().ist_gestartet())
            << CAuswertungsTestserver::gib_instanz().gib_fehler();
        registriere_testauswertung();
        setze_testsektor_haken_zurueck();
        registriere_anwendung_einstellungen();
        registriere_excel_ausgabe();
        // The previous interface and, further down, the previous workbook path are read before
        // they are replaced; TearDown needs both.
        falter = gib_aw_interface();
        setze_aw_interface(&fsektor);
        setze_mdi_bereich(gib_lauf_mdi());
        setze_hauptwidget(&ffenster);
        gib_angebotene_auswertungen() = {kTestAuswertungTyp};
        fmappe_vorher = gib_excelbook(CQString("zevav"));
        // A fresh path in the temporary directory, so the sheets read back can only come from this
        // run.
        fmappe = fverz.qpfad(QStringLiteral("lauf.xlsx"));
        setze_excelbook(CQString(fmappe), CQString("zevav"));
    }
    // Spies go first, then the controls, then the evaluations the controls were given. The global
    // pointers are reset last, after the windows are gone.
    void TearDown() override
    {
        for (QSignalSpy* s : fsektor.fenden) delete s;
        for (auto& s : fsektor.fsteuerungen) delete s.data();
        for (CTestAuswertung* a : fsektor.fauswertungen) {
            delete a->fkonfiguration;
            // Cleared before the evaluation is deleted, so its destructor finds no pointer to the
            // freed configuration.
            a->fkonfiguration = nullptr;
            delete a;
        }
        gib_lauf_mdi()->closeAllSubWindows();
        // Closed windows may only be marked for deletion. Their deletion is forced here, while the
        // MDI area and the interface are still set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setze_mdi_bereich(nullptr);
        setze_hauptwidget(nullptr);
        setze_aw_interface(falter);
        gib_angebotene_auswertungen().clear();
        setze_excelbook(fmappe_vorher, CQString("zevav"));
        if (ist_wartecursor_an()) setze_wartecursor(false, false);
    }
    // Runs the list and closes the dialog once its run has ended; its text.
    QString lasse_laufen(const QList<CBasisAuswertKonf*>& k)
    {
        QString text;
        QElapsedTimer uhr;
        uhr.start();
        // The start call below returns only after the dialog has closed, so the dialog has to be
        // watched from a timer that fires inside its event loop.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* d = qobject_cast<CBasisAuswertThread*>(QApplication::activeModalWidget());
            // No dialog yet, or another modal window in front: try again at the next tick.
            if (!d) return;
            // Both conditions are needed: the run must no longer be marked active and the dialog's
            // thread must be gone.
            if (!gib_autoauswertlauf().faktives_log.load() && !d->gib_thread()) {
                // Delivers what is still queued for the dialog, so that its last lines are in the
                // text before it is read.
                QCoreApplication::sendPostedEvents(d);
                text = d->gib_form().ftextbroser->toPlainText();
                d->close();
            } else if (uhr.elapsed() > 30000) {
                // After 30 seconds the run is aborted so the test can't hang. The timer keeps
                // ticking, so a later tick can still read the text and close the dialog.
                d->abbrechen();
            }
        });
        poll.start(10);
        starte_auto_auswertung(2025, CQString("Alle"), k);
        return text;
    }

    CAutoTestSektor fsektor;
    CBasisAWInterface* falter = nullptr;
    CSchrittFenster ffenster;
    CQString fmappe_vorher;
    QString fmappe;
};

TEST_F(AutoAuswertungSektor, ErgebnisseAufDenBlaetternDerMappe)
{
    CBoxAntworten boxen;
    // The configuration with number 0 sits in the middle to show that a refused one doesn't stop
    // the run.
    const QString text = lasse_laufen({new CBasisAuswertKonf(2, CQString("Zwei"), CQString("Zwei")),
                                       new CBasisAuswertKonf(0, CQString("Fremd"), CQString("Fremd")),
                                       new CBasisAuswertKonf(3, CQString("Drei"), CQString("Drei"))});
    // Unattended: no box.
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    // The total counts the refused configuration too: three carried out, of which two completed
    // and one failed.
    EXPECT_TRUE(text.contains("3 Auswertung(en) für 2025 ausgeführt")) << text.toStdString();
    EXPECT_EQ(text.count(" s abgeschlossen"), 2);
    EXPECT_EQ(text.count("Fehler bei der Auswertung"), 1);
    // The error must be reported before "Drei" starts, which shows that the configurations run one
    // after the other.
    EXPECT_LT(text.indexOf("Fehler bei der Auswertung"), text.indexOf("Starte Auswertung 'Drei'"));

    std::vector<CQExcelDatei::CBlatt> blaetter;
    QString fehler;
    ASSERT_TRUE(CQExcelDatei::lese_mappe(fmappe, blaetter, fehler)) << fehler.toStdString();
    QMap<QString, int> zeilen;
    for (const auto& b : blaetter) {
        int letzte = 0;
        // Cells are keyed by row and column, so the largest first part is the last row in use.
        for (const auto& z : b.zellen) letzte = std::max(letzte, z.first.first);
        zeilen[b.name] = letzte;
        if (b.name == "Zwei") {
            // Row 2, column 1 is the first value below the header row.
            const auto zelle = b.zellen.find({2, 1});
            ASSERT_NE(zelle, b.zellen.end());
            EXPECT_EQ(zelle->second.wert.toString(), QStringLiteral("Netz 01"));
        }
    }
    ASSERT_TRUE(zeilen.contains("Zwei") && zeilen.contains("Drei"))
        << QStringList(zeilen.keys()).join('|').toStdString();
    EXPECT_FALSE(zeilen.contains("Fremd"));
    // Header row plus the rows of each evaluation.
    EXPECT_EQ(zeilen.value("Drei") - zeilen.value("Zwei"), 1);

    // Each registered control: the end notice of its evaluation, then the
    // release notice once the dialog has closed.
    ASSERT_EQ(fsektor.fenden.size(), 2u);
    for (QSignalSpy* s : fsektor.fenden) {
        ASSERT_EQ(s->count(), 2);
        // The release notice is told apart by its argument -1 and has to be the last one.
        EXPECT_EQ(s->last().at(0).toInt(), -1);
    }
    EXPECT_TRUE(gib_autoauswertlauf().fsteuerungen.isEmpty());
}

}  // namespace
