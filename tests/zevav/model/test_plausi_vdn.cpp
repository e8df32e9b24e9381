#include "tests/zevav/model/infobasis_testhilfe.h"
#include "tests/zevav/model/plausi_testhilfe.h"
#include "zevav/model/plausi_vdn.h"
#include "zevav/model/stoerungsliste.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using plausi_test::PlausiTest;

class PlausiVdnTest : public PlausiTest {
protected:
    // A fault of capture mode 1 without network: only the dispatcher's own
    // checks can fail it.
    CStoerung& stoerung(int modus = 1, int spgruppe = 2)
    {
        fstoerungen.push_back(std::make_unique<CStoerung>(modus, spgruppe));
        CStoerung& st = *fstoerungen.back();
        st.setze_vu_gruppiert(false);
        return st;
    }
    static CVersorgungsstufen* stufe(CStoerung& st, const char* von, const char* bis, int typ = 0)
    {
        auto zeit = [](const char* hhmm) {
            const QString t = QString::fromLatin1(hhmm);
            return CZeitVDN(1, 3, 2023, t.left(2).toInt(), t.mid(3, 2).toInt(), 0, 0);
        };
        CVersorgungsstufen* vu = PlausiTest::stufe(st, zeit(von), zeit(bis));
        vu->setze_vutyp(typ);
        return vu;
    }
    QString pruefe(CStoerung& st)
    {
        CQString text{QLatin1String("")};
        fergebnis = plausi_vdn(st, text, true);
        return text;
    }
    bool fergebnis = true;
};

}  // namespace

TEST_F(PlausiVdnTest, StageOverlap)
{
    struct Fall {
        const char* name;
        std::vector<std::pair<const char*, const char*>> stufen;
        QString erwartet;
    };
    const std::vector<Fall> faelle{
        {"overlapping", {{"10:00", "11:00"}, {"10:30", "12:00"}}, msg("S07", "1")},
        {"listed in reverse", {{"10:30", "12:00"}, {"10:00", "11:00"}}, msg("S07", "1")},
        {"touching", {{"10:00", "11:00"}, {"11:00", "12:00"}}, QString()},
        {"same begin", {{"10:00", "11:00"}, {"10:00", "12:00"}}, msg("S07", "1")},
        // The long first stage overlaps both later ones.
        {"beyond the neighbour", {{"10:00", "14:00"}, {"11:00", "12:00"}, {"13:00", "15:00"}},
         msg("S07", "1") + msg("S07", "1")},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = stoerung();
        for (const auto& [von, bis] : f.stufen) stufe(st, von, bis);
        EXPECT_EQ(pruefe(st).toStdString(), f.erwartet.toStdString()) << f.name;
        EXPECT_EQ(fergebnis, f.erwartet.isEmpty()) << f.name;
        EXPECT_EQ(st.gib_pruefstatus_vdn(), f.erwartet.isEmpty() ? 1 : 2) << f.name;
        EXPECT_EQ(st.gib_pruefstatus_vek().at(0), f.erwartet.isEmpty()) << f.name;
    }
}

TEST_F(PlausiVdnTest, StageOverlapGroups)
{
    // Type 0 and type 1 are checked apart; the second group names its stage
    // too. An Austrian fault checks all stages together.
    CStoerung& de = stoerung();
    stufe(de, "10:00", "11:00", 0);
    stufe(de, "10:30", "12:00", 1);
    EXPECT_EQ(pruefe(de), QString());
    stufe(de, "11:30", "13:00", 1);
    EXPECT_EQ(pruefe(de), msg("S07", "2"));
    CStoerung& oe = stoerung(3);
    stufe(oe, "10:00", "11:00", 0);
    stufe(oe, "10:30", "12:00", 1);
    EXPECT_EQ(pruefe(oe), msg("S07", "1"));
    // Grouped by stations: no overlap check.
    oe.setze_vu_gruppiert(true);
    EXPECT_EQ(pruefe(oe), QString());
    EXPECT_TRUE(fergebnis);
}

TEST_F(PlausiVdnTest, NotSubjectToTheCheck)
{
    for (bool schaltversager : {false, true}) {
        CStoerung& st = stoerung();
        stufe(st, "10:00", "11:00");
        stufe(st, "10:30", "12:00");
        if (schaltversager)
            st.setze_schaltversager(true);
        else
            st.setze_vdnrelevant(false);
        st.setze_schreibstatus(true);
        EXPECT_EQ(pruefe(st), QString()) << schaltversager;
        EXPECT_TRUE(fergebnis);
        EXPECT_EQ(st.gib_pruefstatus_vdn(), 1);
        EXPECT_TRUE(st.gib_pruefstatus_vek().at(0));
        // Customer version 2 checks a fault that is not VDN-relevant.
        kunde(2);
        EXPECT_EQ(pruefe(st), schaltversager ? QString() : msg("S07", "1"));
        kunde(0);
    }
}

TEST_F(PlausiVdnTest, ReadOnlyState)
{
    // A read-only fault leaves the program read-only: a fault that is not
    // subject to the check keeps its status, a checked one gets it.
    CStoerung& frei = stoerung();
    frei.setze_vdnrelevant(false);
    EXPECT_TRUE(frei.ist_schreibgeschuetzt());
    pruefe(frei);
    EXPECT_TRUE(ist_programm_schreibgeschuetzt());
    EXPECT_EQ(frei.gib_pruefstatus_vdn(), 0);
    CStoerung& geprueft = stoerung();
    stufe(geprueft, "10:00", "11:00");
    stufe(geprueft, "10:30", "12:00");
    pruefe(geprueft);
    EXPECT_EQ(geprueft.gib_pruefstatus_vdn(), 2);
    // A writable fault clears it again.
    frei.setze_schreibstatus(true);
    pruefe(frei);
    EXPECT_FALSE(ist_programm_schreibgeschuetzt());
    EXPECT_EQ(frei.gib_pruefstatus_vdn(), 1);
}

TEST_F(PlausiVdnTest, FailedPowerOfCustomerVersion10)
{
    kunde(10);
    CStoerung& st = stoerung(1, 5);
    stufe(st, "10:00", "11:00")->setze_unterbr_wirkleistung_direkt(0.1);
    stufe(st, "12:00", "13:00")->setze_unterbr_wirkleistung_direkt(0.2);
    EXPECT_EQ(pruefe(st), msg("S08"));
    EXPECT_FALSE(fergebnis);
    // 0.1 + 0.2 is not exactly 0.3.
    st.setze_moausgefmw(0.3);
    EXPECT_EQ(pruefe(st), QString());
    EXPECT_TRUE(fergebnis);
    st.setze_moausgefmw(0.31);
    EXPECT_EQ(pruefe(st), msg("S09"));
    // Medium voltage and other customer versions: no such check.
    CStoerung& ms = stoerung(1, 2);
    EXPECT_EQ(pruefe(ms), QString());
    kunde(0);
    st.setze_moausgefmw(99999999.0);
    EXPECT_EQ(pruefe(st), QString());
}

TEST_F(PlausiVdnTest, CaptureModes)
{
    // Mode 0 goes to the scheme A check (here: its clean fault with an
    // invalid stage end).
    CStoerung& a = sauber();
    a.gib_versorgungsstufen().front()->setze_ende_direkt(CZeitVDN());
    EXPECT_EQ(pruefe(a), msg("R60", "1") + msg("R60", "1") + msg("R77", "1"));
    EXPECT_EQ(a.gib_pruefstatus_vdn(), 2);
    infobasis_test::Sammler sammler;
    sammler.melde_an_loggruppen();
    CStoerung& x = stoerung(7);
    EXPECT_EQ(pruefe(x), QString());
    EXPECT_FALSE(fergebnis);
    EXPECT_EQ(x.gib_pruefstatus_vdn(), 2);
    EXPECT_FALSE(x.gib_pruefstatus_vek().at(0));
    EXPECT_EQ(sammler.zaehle("aktuelles Erfassungsschema nicht m"), 1);
}

TEST_F(PlausiVdnTest, RecheckOfASetterComparesWithTheNetwork)
{
    // The setters' re-check runs with the network comparison, the plain
    // plausibility run as asked.
    CStoerung& erste = sauber();
    CStoerung& zweite = sauber();
    zweite.setze_o(erste.gib_o());
    zweite.setze_fehlerart_code("13", false);
    EXPECT_EQ(zweite.gib_pruefstatus_vdn(), 2);
    CQString m{QLatin1String("")};
    zweite.pruefe_plausibilitaet(m, false);
    EXPECT_EQ(QString(m), QString());
    EXPECT_EQ(zweite.gib_pruefstatus_vdn(), 1);
    zweite.pruefe_plausibilitaet(m, true);
    EXPECT_EQ(QString(m), msg("R42"));
}
