// What the tests of the gas BNetzA net set, conversion and status files
// share: nets and faults with supply stages in memory, a log that keeps its
// lines and can cancel, and a net set whose rule check the test decides.
#pragma once

#include "gas/bna/cgasbnanetz.h"

#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/registrierung_gas.h"

#include "tests/gas/evaluations/netz_testhilfen.h"
#include "tests/gas/model/gas_xml_testhilfe.h"

#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/meldung.h"

#include <QFile>

#include <functional>

namespace orvesta::test {

// A log that keeps its lines and progress and can cancel.
class CGasBNATestLog : public gas_xml_test::CZeilenLog {
public:
    // abbruch_bei: the progress step at which the user cancels, once (0: never).
    void setze_fortschritt(const unsigned int& schritt) override
    {
        schritte << schritt;
        if (abbruch_bei != 0 && schritt >= abbruch_bei) {
            abbruch_bei = 0;
            throw CQFehler(E_WARNUNG, nullptr, CQString("setze_fortschritt"), CQString("Abbruch"));
        }
    }
    void setze_gesamtschritte(const unsigned int& anzahl) override { gesamt << anzahl; }
    QList<unsigned> schritte;
    QList<unsigned> gesamt;
    unsigned abbruch_bei = 0;
};

// A net set whose rule check is the test's: every fault passes unless
// regeln says otherwise.
class CGasBNATestNetz : public CGasBNANetz {
public:
    using CGasBNANetz::CGasBNANetz;
    std::function<bool(CGasStoerung&, CQString&)> regeln = [](CGasStoerung&, CQString&) { return true; };

protected:
    bool pruefe_regeln(CGasStoerung& stoerung, CQString& text) override { return regeln(stoerung, text); }
};

class GasBNATest : public NetzauswertungTest {
protected:
    void SetUp() override
    {
        NetzauswertungTest::SetUp();
        fordner = gib_sv_gas_bna_gas_ausgabeordner().gib_qwert();
        gib_sv_gas_bna_gas_ausgabeordner().setze_qwert(CQString(QDir::currentPath()));
    }
    void TearDown() override
    {
        gib_sv_gas_bna_gas_ausgabeordner().setze_qwert(fordner);
        NetzauswertungTest::TearDown();
    }

    // A net of 2023 with the BNetzA numbers "BN1" / "1".
    static CGasNetz& bna_netz(const char* nr, int stufe = 0, const char* bnr = "BN1", const char* nnr = "1")
    {
        CGasNetz& n = netz(stufe, "EVU1", nr, 2023);
        n.setze_string(e_gn_s_bnaevunummer, CQString(bnr));
        n.setze_string(e_gn_s_bnanummer, CQString(nnr));
        return n;
    }
    // A BNetzA-relevant fault of the net with cause a, number nummer.
    CGasStoerung& bna_stoerung(CGasNetz& n, const char* anlass, const char* nummer, int tag = 10)
    {
        CGasStoerung& st = stoerung(n, true, 1);
        st.setze_nummer(CQString(nummer));
        st.setze_string(e_gs_s_a, CQString(anlass));
        st.setze_zeit(e_gs_v_ta, CZeitVDN(tag, 3, 2023, 8, 0, 0, 0));
        return st;
    }
    // A relevant stage; unset amounts stay 99999999.
    static CGasVersorgungsstufen& stufe(CGasStoerung& st, int kg, int minuten, int lv, int leistung_lv,
                                         int leistung_nb, int tag = 10, const char* eic = "")
    {
        CGasVersorgungsstufen* s = st.neue_versorgungsstufe(true);
        s->setze_bool(e_gv_b_relevant, true);
        s->setze_uint(e_gv_i_kg, kg);
        s->setze_uint(e_gv_i_lv, lv);
        s->setze_uint(e_gv_i_leistung_lv, leistung_lv);
        s->setze_uint(e_gv_i_leistung_nb, leistung_nb);
        s->setze_double(e_gv_d_lvmin, 99999999.0);
        s->setze_double(e_gv_d_leistungmin_lv, 99999999.0);
        s->setze_double(e_gv_d_leistungmin_nb, 99999999.0);
        s->setze_string(e_gv_s_ETSO_EIC, CQString(eic));
        if (minuten >= 0) {
            const CZeitVDN beginn(tag, 3, 2023, 8, 0, 0, 0);
            CZeitVDN ende = beginn;
            ende.addiere_sekunden(minuten * 60);
            s->setze_vu_beginn(beginn);
            s->setze_vu_ende(ende);
        }
        return *s;
    }
    static void schreibe(const QString& datei, const QByteArray& inhalt)
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    }
    static QByteArray lies(const QString& datei)
    {
        QFile f(datei);
        if (!f.open(QIODevice::ReadOnly)) return QByteArray();
        return f.readAll();
    }

    CQString fordner;
};

}  // namespace orvesta::test
