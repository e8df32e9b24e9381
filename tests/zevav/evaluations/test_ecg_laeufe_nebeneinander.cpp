// The Austrian survey list of two operators and years computed on two
// threads at once, as kora_server runs evaluations side by side: each run
// gives the rows of a run alone, and the faults in memory keep their flags.
#include "tests/zevav/evaluations/ecg_auswertung_testhilfe.h"
#include "zevav/evaluations/causwertecgvuliste.h"
#include "zevav/model/cvdnfehlerort.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <memory>

namespace {

using ecg_auswertung_test::EcgAuswertungTest;

// Operator "100", 2016: two faults, one a repercussion from the own network
// without an initiating fault (a report line); operator "200", 2017: one
// fault.
class ECGLaeufeNebeneinander : public EcgAuswertungTest {
protected:
    ECGLaeufeNebeneinander()
    {
        CStoerung& rw = oe_fall(2, "100", "N1", 2016, "10:00:00", "10:30:00", 41);
        rw.setze_o(CQString("RW"));
        rw.setze_hr(5);
        rw.neuer_fehlerort(true)->setze_vdn_code("940", true);
        oe_fall(2, "100", "N1", 2016, "12:00:00", "12:20:00", 5).setze_o(CQString("A"));
        oe_fall(1, "200", "N2", 2017, "09:00:00", "09:45:00", 15).setze_o(CQString("B"));
    }
    static QStringList rechne(unsigned jahr, const char* evu)
    {
        CAuswertECGVUListe a;
        a.setze_jahr(jahr);
        a.setze_auswerteevu(CQString(evu));
        a.baue_aktive_varianten();
        if (!a.berechne()) return {QStringLiteral("abgebrochen")};
        return ecg_auswertung_test::als_zeilen(a);
    }
};

TEST_F(ECGLaeufeNebeneinander, JederLaufSeineZeilen)
{
    const QStringList erster = rechne(2016, "100");
    const QStringList zweiter = rechne(2017, "200");
    // Heading and the rows.
    ASSERT_EQ(erster.size(), 3) << erster.join('\n').toStdString();
    ASSERT_EQ(zweiter.size(), 2) << zweiter.join('\n').toStdString();

    std::atomic<int> abweichungen{0};
    const auto lauf = [&abweichungen](unsigned jahr, const char* evu, const QStringList& soll) {
        return QThread::create([&abweichungen, jahr, evu, soll] {
            for (int i = 0; i < 20; ++i)
                if (rechne(jahr, evu) != soll) ++abweichungen;
        });
    };
    std::unique_ptr<QThread> t1(lauf(2016, "100", erster));
    std::unique_ptr<QThread> t2(lauf(2017, "200", zweiter));
    t1->start();
    t2->start();
    EXPECT_TRUE(t1->wait(120000));
    EXPECT_TRUE(t2->wait(120000));
    EXPECT_EQ(abweichungen.load(), 0);
    for (CStoerung* st : gib_alle_stoerungen()) EXPECT_FALSE(st->ist_eca_relevant()) << st->gib_o().toStdString();
}

}  // namespace
