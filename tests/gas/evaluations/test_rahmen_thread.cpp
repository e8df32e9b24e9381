// The gas worker: a crash of the computation is logged and ends the job
// normally; the table action runs the evaluation's own (empty) action.

#include "gas/evaluations/cgasauswworkthread.h"

#include "evaluations/cbasisauswertungabstraktion.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "gas/evaluations/cgasauswertungen.h"
#include "tests/evaluations/kundenversion_testhilfe.h"
#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class CAbsturzAuswertung : public CGasAuswertungen {
public:
    CAbsturzAuswertung() : CGasAuswertungen(nullptr, CQString()) { setze_auswertungsnummer(0); }
    bool auswerten(int*) override
    {
        ++flaeufe;
        if (fwirft) throw std::runtime_error("kaputt");
        return true;
    }
    void tabellen_aktion(CQLogBase*) override { ++faktionen; }
    bool fwirft = true;
    int flaeufe = 0;
    int faktionen = 0;
};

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
    EXPECT_EQ(a.flaeufe, 1);
    EXPECT_EQ(a.faktionen, 1);

    // Without a crash the rows reach the model.
    a.fwirft = false;
    CGasAuswWorkThread gut(nullptr, AUSWJOB_TABELLE, &a);
    laufe(gut);
    EXPECT_EQ(a.flaeufe, 2);
    a.setze_steuerung(nullptr);
    delete control;
}

}  // namespace
