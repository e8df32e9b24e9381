// Reliability key figures: a support folder with a small rule file, the
// working folder of the result file, and networks and faults that the
// equipment statistics count.
#pragma once

#include "stoe_testhilfe.h"

#include "tests/support/testhilfen.h"
#include "zevav/evaluations/causwertzuvkenn.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/statistiklauf.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDir>
#include <QFile>

namespace zuvkenn_test {

// Columns 8 (failure rate, kind d), 36 (reference size, d), 37 (outages,
// i, mark 2) and 10 (share in per cent, kind p).
inline const char* regeln()
{
    return "! Testregeln\n"
           "8;a;d;6;0;Ausfall-\\nhäufigkeit;Ausfälle je Einheit und Jahr\n"
           "10;a;p;1;0;Anteil;Anteil in Prozent\n"
           "36;a;d;1;0;Bezug;Grundgesamtheit\n"
           "37;a;i;0;2;Ausfälle;Anzahl der Ausfälle\n";
}

class ZuvkennTest : public stoe_test::StoeTest {
protected:
    ZuvkennTest() : falte_wurzel(gib_orvesta_root().absolutePath()), falt_arbeit(gib_arbeitsverzeichnis_dir().absolutePath())
    {
        QDir(fwurzel.qpfad()).mkpath(QStringLiteral("support"));
        schreibe_regeln(regeln());
        setze_orvesta_root(CQString(fwurzel.qpfad()));
        setze_arbeitsverzeichnis(CQString(fwurzel.qpfad()));
        CAuswertZuvkenn::vergiss_regeln();
        loesche_auswertungsklassen();
        gib_statistik_netze().clear();
    }
    ~ZuvkennTest() override
    {
        loesche_auswertungsklassen();
        gib_auswertungs_stoerungen().clear();
        gib_statistik_netze().clear();
        gib_kumulierte_netze().clear();
        setze_statistik_protokolle(nullptr, nullptr);
        CAuswertZuvkenn::vergiss_regeln();
        setze_arbeitsverzeichnis(CQString(falt_arbeit));
        setze_orvesta_root(CQString(falte_wurzel));
    }
    void schreibe_regeln(const char* text)
    {
        orvesta::test::schreibe_datei(fwurzel.pfad("support/zuvkenn.inf"), text);
        CAuswertZuvkenn::vergiss_regeln();
    }
    // A relevant fault of the network whose first location is an overhead
    // line (single outage, cleared by protection), checked.
    CStoerung& freileitungsfehler(const std::shared_ptr<CGGDatensatz>& n)
    {
        CStoerung& st = fehler(n, {1, 1, 2, {}, 600});
        CVDNFehlerort* fe = st.neuer_fehlerort(true);
        fe->setze_ltg(2);
        fe->setze_ausfallart_code("1", true);
        fe->setze_schaden(2);
        st.setze_pruefstatus_vdn(1);
        return st;
    }
    // Desktop mode: the job runs under its log dialog (the fixture puts the
    // mode back).
    static void als_desktop() { CSessionVars::gib_instanz().setze_modus_wert(0); }
    // The evaluation over all operators of the year, 20 kV, showing ids.
    std::unique_ptr<CAuswertZuvkenn> auswertung(std::initializer_list<int> ids, uint32_t jahr = 2023)
    {
        auto a = stoe_test::neue_auswertung<CAuswertZuvkenn>(ids);
        a->setze_jahr(jahr);
        return a;
    }

    orvesta::test::TempArbeitsverzeichnis fwurzel;
    QString falte_wurzel;
    QString falt_arbeit;
};

}  // namespace zuvkenn_test
