// The message list's walk over the records: only records without network,
// the state, selection, criticality and filter tests in order, and an equal
// row key keeps the later message.
#include "gas/evaluations/cgasauswertmeldliste_lauf.h"

#include "foundation/widgets/czeitvdn.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/gas_bezeichner.h"
#include "tests/gas/model/gas_testzugriff.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

namespace {

using namespace gas_meldliste;
// Operator, year, number.
using SKey = std::tuple<QString, int, QString>;

class GasMeldlisteLauf : public ::testing::Test {
protected:
    CGasStoerung* meldung(const char* evu, const char* nummer, const char* name, bool mit_netz = false)
    {
        auto m = std::make_unique<CGasStoerung>(CGasSchluessel(99999999, CQString(evu), CQString(" Meldung"), 2021));
        m->setze_nummer(CQString(nummer));
        m->setze_string(e_gs_s_meld_name, CQString(name));
        m->setze_string(e_gs_s_meld_inhalt, CQString("1"));
        if (mit_netz) m->setze_netz(&fnetz);
        fmeldungen.push_back(std::move(m));
        return fmeldungen.back().get();
    }
    std::vector<CGasStoerung*> alle() const
    {
        std::vector<CGasStoerung*> l;
        for (const auto& m : fmeldungen) l.push_back(m.get());
        return l;
    }
    // The evaluation's part of the walk.
    struct SQuelle {
        GasMeldlisteLauf* t;
        std::function<bool(CGasStoerung&)> ffilter;
        SKey schluessel(CGasStoerung& m, bool& in_auswahl)
        {
            in_auswahl = !t->fausserhalb.contains(QString(m.gib_nummer()));
            return SKey(m.gib_schluessel().gib_evunummer(), m.gib_schluessel().gib_jahr(), m.gib_nummer());
        }
        CQString lade_details(CGasStoerung& m)
        {
            ++t->fgeladen;
            return t->fladefehler.contains(QString(m.gib_nummer())) ? CQString("Fehler beim Lesen") : CQString();
        }
        void melde_ladefehler(const CQString& text) { t->ffehler << text; }
        bool filter_aktiv() const { return static_cast<bool>(ffilter); }
        bool filter(CGasStoerung& m) { return ffilter(m); }
        void setze_periode(SKey&, CGasStoerung&) {}
        QList<QVariant> zellen(CGasStoerung& m) { return {QString(m.gib_string(e_gs_s_meld_name))}; }
    };
    std::map<SKey, QList<QVariant>> lauf(int zustand = 0, int krit = 0, std::function<bool(CGasStoerung&)> f = {})
    {
        SQuelle q{this, std::move(f)};
        return baue_zeilen<SKey>(alle(), zustand, krit, q);
    }
    static QStringList namen(const std::map<SKey, QList<QVariant>>& zeilen)
    {
        QStringList l;
        for (const auto& z : zeilen) l << z.second.value(0).toString();
        return l;
    }

    orvesta::test::CGasTestZugriff fzugriff;
    CGasNetz fnetz{CGasSchluessel(4, CQString("E1"), CQString("00001"), 2021)};
    std::vector<std::unique_ptr<CGasStoerung>> fmeldungen;
    QStringList fausserhalb;
    QStringList fladefehler;
    QStringList ffehler;
    int fgeladen = 0;
};

TEST_F(GasMeldlisteLauf, NurSaetzeOhneNetzUndGleicherSchluesselGewinntSpaeter)
{
    meldung("E1", "1", "Anna");
    meldung("E1", "2", "Netzfehler", true);
    meldung("E2", "1", "Bert");
    meldung("E1", "1", "Carla");
    const auto zeilen = lauf();
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen.at(SKey("E1", 2021, "1")).value(0).toString(), QStringLiteral("Carla"));
    EXPECT_EQ(zeilen.at(SKey("E2", 2021, "1")).value(0).toString(), QStringLiteral("Bert"));
}

TEST_F(GasMeldlisteLauf, LadefehlerUeberspringtUndMeldet)
{
    meldung("E1", "1", "Anna");
    meldung("E1", "2", "Bert");
    fladefehler << "1";
    const auto zeilen = lauf();
    EXPECT_EQ(namen(zeilen), (QStringList{"Bert"}));
    EXPECT_EQ(ffehler, (QStringList{"Fehler beim Lesen"}));
    EXPECT_EQ(fgeladen, 2);
}

TEST_F(GasMeldlisteLauf, AuswahlZustandKritikalitaetUndFilter)
{
    meldung("E1", "1", "ausserhalb");
    CGasStoerung* zu = meldung("E1", "2", "abgeschlossen");
    zu->setze_zeit(e_gs_v_wl_um10, CZeitVDN(4, 5, 2021, 8, 0, 0, 0));
    meldung("E1", "3", "aktiv");
    meldung("E1", "4", "unkritisch")->setze_string(e_gs_s_meld_inhalt, CQString("5"));
    fausserhalb << "1";

    EXPECT_EQ(namen(lauf()), (QStringList{"abgeschlossen", "aktiv", "unkritisch"}));
    EXPECT_EQ(namen(lauf(1)), (QStringList{"abgeschlossen"}));
    EXPECT_EQ(namen(lauf(2, 1)), (QStringList{"aktiv"}));
    EXPECT_EQ(namen(lauf(2, 0, [](CGasStoerung& m) { return m.gib_nummer() != CQString("3"); })),
              (QStringList{"unkritisch"}));
}

}  // namespace
