// The gas worker: a crash of the computation is logged and ends the job
// normally; the table action runs the evaluation's own (empty) action; the
// computation reads on a connection of the worker thread.

#include "gas/evaluations/cgasauswworkthread.h"

#include "evaluations/cbasisauswertungabstraktion.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "gas/evaluations/cgasauswertungen.h"
#include "tests/evaluations/kundenversion_testhilfe.h"
#include "tests/support/logmitschnitt.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/einstellungen/anmeldung.h"
#include "gas/db/gas_db_verbinden.h"
#include "gas/model/gas_verbindung.h"
#include "sektor/csektorverbindung.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Runs a real worker thread over two stub evaluations and checks what they recorded. Each test
// links a stub to a heap control and its abstraction, hands the stub to the worker with a job kind
// and reads the stub's plain fields once the wait is over, so these need no locks. The second test
// also sets up global database state that its closing lines take down.
class CAbsturzAuswertung : public CGasAuswertungen {
public:
    CAbsturzAuswertung() : CGasAuswertungen(nullptr, CQString()) { setze_auswertungsnummer(0); }
    bool auswerten(int*) override
    {
        // Counted before the throw, so a run that crashes still counts as a run.
        ++flaeufe;
        if (fwirft) throw std::runtime_error("kaputt");
        return true;
    }
    void tabellen_aktion(CQLogBase*) override { ++faktionen; }
    bool fwirft = true;
    int flaeufe = 0;
    int faktionen = 0;
};

// A hung worker turns into a failed assertion after 20 seconds. Once wait returns true, everything
// the worker wrote into the stub is visible to the caller.
void laufe(CGasAuswWorkThread& thread)
{
    thread.start();
    ASSERT_TRUE(thread.wait(20000));
}

TEST(GasRahmenThread, AbsturzWirdProtokolliert)
{
    KundenversionFuerTest version{11};
    CAbsturzAuswertung a;
    a.setze_auswertungsname(CQString("Meine"));
    auto* control = new CBasisAuswertungControl(nullptr, CQString(), false);
    control->fabstraktion = new CBasisAuswertungAbstraktion;
    control->fabstraktion->setze_auswertung(&a);
    a.setze_steuerung(control);
    {
        // The capture spans just the crashing run. The filter expects exactly one matching line,
        // so a crash logged twice fails as well.
        orvesta::test::CLogMitschnitt log;
        CGasAuswWorkThread thread(nullptr, AUSWJOB_TABELLE, &a);
        laufe(thread);
        EXPECT_EQ(a.flaeufe, 1);
        EXPECT_EQ(log.zeilen.filter(QStringLiteral("Absturz in 'action_tabelle' Auswertung Netz (Meine)")).size(), 1)
            << log.zeilen.join(QLatin1Char('\n')).toStdString();
    }
    // Another kind computes nothing; kind 3 runs the table action.
    CGasAuswWorkThread anders(nullptr, 99, &a);
    laufe(anders);
    CGasAuswWorkThread aktion(nullptr, AUSWJOB_AKTION, &a);
    laufe(aktion);
    // Three threads have run by now, yet both counters read 1: kind 99 touched neither, and the
    // action job called tabellen_aktion without computing.
    EXPECT_EQ(a.flaeufe, 1);
    EXPECT_EQ(a.faktionen, 1);

    // Without a crash the rows reach the model.
    a.fwirft = false;
    CGasAuswWorkThread gut(nullptr, AUSWJOB_TABELLE, &a);
    laufe(gut);
    EXPECT_EQ(a.flaeufe, 2);
    // The stub outlives the control, so it must drop the pointer before the delete.
    a.setze_steuerung(nullptr);
    delete control;
}

class CMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

// Notes the sector connection the computation sees.
class CVerbindungsAuswertung : public CGasAuswertungen {
public:
    CVerbindungsAuswertung() : CGasAuswertungen(nullptr, CQString()) { setze_auswertungsnummer(0); }
    bool auswerten(int*) override
    {
        // Asked for inside the computation because the answer depends on the calling thread.
        fverbindung = gib_gas_sektorverbindung().gib();
        fthread = QThread::currentThread();
        // Thread and open state are noted while the computation runs. Afterwards the test just
        // compares fverbindung as an address and does not dereference it, as the connection need
        // not outlive the worker.
        fverbindungsthread = fverbindung ? fverbindung->gib_thread() : nullptr;
        fgeht = fverbindung && fverbindung->ist_offen();
        return true;
    }
    CCDataBase* fverbindung = nullptr;
    QThread* fthread = nullptr;
    QThread* fverbindungsthread = nullptr;
    bool fgeht = false;
};

TEST(GasRahmenThread, BerechnungLiestAufEinerVerbindungDesArbeitsthreads)
{
    CMisc misc;
    // The registered object lives on this stack frame, hence the reset to nullptr at the end.
    setze_db_misc_daten(&misc);
    const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("gas_data.inf"));
    // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
    QFile::remove(ziel);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/gas_data.inf"), ziel));
    const bool bv = mit_benutzerverwaltung();
    setze_mit_benutzerverwaltung(false);
    setze_gas_db_treiber(CQString("QSQLITE"));
    setze_gas_db_host(CQString());
    setze_gas_db_name(CQString(QDir::current().absoluteFilePath(QStringLiteral("gas_rahmen_thread.sqlite"))));
    ASSERT_TRUE(verbinde_gas_db());
    CCDataBase* vorher = gib_gas_sektorverbindung().gib();
    ASSERT_NE(vorher, nullptr);

    CVerbindungsAuswertung a;
    auto* control = new CBasisAuswertungControl(nullptr, CQString(), false);
    control->fabstraktion = new CBasisAuswertungAbstraktion;
    control->fabstraktion->setze_auswertung(&a);
    a.setze_steuerung(control);
    CGasAuswWorkThread thread(nullptr, AUSWJOB_TABELLE, &a);
    laufe(thread);
    EXPECT_TRUE(a.fgeht);
    EXPECT_NE(a.fverbindung, vorher);
    EXPECT_EQ(a.fverbindungsthread, a.fthread);
    // Back on the test's thread the lookup still gives the old connection: the worker's own one
    // has not replaced it.
    EXPECT_EQ(gib_gas_sektorverbindung().gib(), vorher);
    a.setze_steuerung(nullptr);
    delete control;

    trenne_gas_db();
    setze_gas_db_treiber(CQString());
    setze_gas_db_name(CQString());
    setze_mit_benutzerverwaltung(bv);
    setze_db_misc_daten(nullptr);
}

}  // namespace
