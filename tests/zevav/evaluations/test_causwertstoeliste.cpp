// The fault list as evaluation 1: registration by method number, its mode
// keys, and the row iteration over the result map.
#include "zevav/evaluations/causwertstoeliste.h"

#include "foundation/core/sessionvars.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/model/registrierung_strom.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks the fault list without a window or a database: creation by the factory under number 1,
// the configuration keys and the iteration over the result map. The configuration tests work on
// the real settings, which their fixture saves and restores. The row tests fill the map directly
// and set the row count separately, because the iteration has to respect both limits.
TEST(Stoeliste, IstMethodeEinsDerFabrik)
{
    ASSERT_TRUE(ist_auswertungsklasse_registriert(1));
    std::unique_ptr<CAuswertungen> a(erzeuge_auswertung(1));
    // The cast gives null for an object of another class, so this also checks which class the
    // factory created.
    auto* liste = qobject_cast<CAuswertStoeliste*>(a.get());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->aktuelle_auswertung, 1);
    EXPECT_EQ(liste->fawmode, 0);
    EXPECT_EQ(liste->num_of_rows, 0);
    EXPECT_TRUE(liste->ergv.empty());
    EXPECT_EQ(liste->ioff_meld, 600);
    EXPECT_EQ(liste->u_plausi_start, 5001);
    EXPECT_EQ(liste->loesch_status, 0);
    EXPECT_EQ(liste->fstoer_tabelle, nullptr);
}

// Leaves the four settings empty for each test and writes the saved texts back afterwards. Saving,
// emptying and restoring all happen in mode 1, so the previous mode is restored last.
class Konfiguration : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registers the four keys.
        gib_sv_privat_auswertung_konfiguration_stoeliste();
        gib_sv_privat_auswertung_konfiguration_stoeliste_hm();
        gib_sv_privat_auswertung_konfiguration_stoeliste_filter();
        gib_sv_privat_auswertung_konfiguration_stoeliste_su();
        falt_modus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        // All old texts are read before the first one is emptied.
        for (const char* k : kSchluessel) falt.append(gib_text_einstellung(k));
        for (const char* k : kSchluessel) setze_einstellung_wert(k, CQString());
    }
    void TearDown() override
    {
        for (int i = 0; i < 4; ++i) setze_einstellung_wert(kSchluessel[i], falt[i]);
        CSessionVars::gib_instanz().setze_modus_wert(falt_modus);
    }
    // The position in this array is the mode that writes the key, for modes 0 to 3.
    static constexpr const char* kSchluessel[4] = {
        "/Privat/Auswertung/Konfiguration/Stoeliste", "/Privat/Auswertung/Konfiguration/Stoeliste_HM",
        "/Privat/Auswertung/Konfiguration/Stoeliste_Filter", "/Privat/Auswertung/Konfiguration/Stoeliste_SU"};
    QList<CQString> falt;
    int falt_modus = 0;
};

TEST_F(Konfiguration, JederModusSchreibtSeinenSchluessel)
{
    // Each pair holds a mode and the position of the key it must write. Modes without a key of
    // their own, here 7 and -1, write key 0.
    const std::pair<int, int> faelle[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 0}, {-1, 0}};
    for (const auto& f : faelle) {
        // Without emptying the keys, the text of mode 1 would still stand in its key when mode 2
        // is checked.
        for (const char* k : kSchluessel) setze_einstellung_wert(k, CQString());
        CAuswertStoeliste liste;
        liste.fawmode = f.first;
        const CQString text = CQString(QStringLiteral("1;Liste;Modus %1;").arg(f.first));
        liste.setze_konfiguration(text);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(gib_text_einstellung(kSchluessel[i]), i == f.second ? text : CQString())
                << "Modus " << f.first << " Schluessel " << kSchluessel[i];
    }
}

TEST_F(Konfiguration, GelesenWirdImmerDerSchluesselDesModusNull)
{
    // Keys 0 and 3 hold different texts and the others are empty, so reading the mode's own key
    // would show up for modes 1 to 3.
    setze_einstellung_wert(kSchluessel[0], CQString("null"));
    setze_einstellung_wert(kSchluessel[3], CQString("suche"));
    CAuswertStoeliste liste;
    for (int modus : {0, 1, 2, 3, 9}) {
        liste.fawmode = modus;
        EXPECT_EQ(liste.gib_konfiguration(), CQString("null")) << modus;
        EXPECT_EQ(liste.lese_konfiguration(), CQString("null")) << modus;
    }
}

// Leaves num_of_rows alone, so that a test can set a count that differs from the size of the map.
void fuelle(CAuswertStoeliste& liste, int zeilen)
{
    for (int i = 0; i < zeilen; ++i) {
        CASchluessel s;
        s.spar = CQString(QStringLiteral("S%1").arg(i));
        liste.ergv[s] = {QVariant(i)};
    }
}

TEST(StoelisteZeilen, SchrittZahlFolgtDerZeilenzahl)
{
    struct SFall {
        int eintraege;
        int num_of_rows;
        int schritte;  // successful calls in total
    };
    // The smaller of the two limits decides: three entries with a count of 2 give two steps, and a
    // negative count gives none.
    const SFall faelle[] = {
        {0, 0, 0},
        {3, 3, 3},
        {1, 1, 1},
        {3, 2, 2},
        {3, -1, 0},
        // A row count above the map's size stops at the map's end.
        {2, 5, 2},
    };
    for (const SFall& f : faelle) {
        CAuswertStoeliste liste;
        fuelle(liste, f.eintraege);
        liste.num_of_rows = f.num_of_rows;
        int schritte = 0;
        if (liste.erste_zeile()) {
            ++schritte;
            EXPECT_EQ(liste.act_row, 1);
            EXPECT_EQ(liste.ergv_it, liste.ergv.begin());
            while (liste.naechste_zeile()) {
                ++schritte;
                // Ends the test if the iteration runs beyond the map, where the loop might not
                // stop by itself.
                ASSERT_LE(schritte, f.eintraege);
            }
        }
        EXPECT_EQ(schritte, f.schritte) << f.eintraege << "/" << f.num_of_rows;
        // Holds both after a complete run and after a first step that failed.
        EXPECT_FALSE(liste.naechste_zeile());
    }
}

TEST(StoelisteZeilen, OhneErstenSchrittKeinWeiterer)
{
    CAuswertStoeliste liste;
    fuelle(liste, 2);
    liste.num_of_rows = 2;
    // The refused step must not spoil the iteration: the first row can still be reached
    // afterwards.
    EXPECT_FALSE(liste.naechste_zeile());
    EXPECT_TRUE(liste.erste_zeile());
}

TEST(StoelisteZeilen, DurchlaufInSchluesselreihenfolge)
{
    CAuswertStoeliste liste;
    fuelle(liste, 3);
    liste.num_of_rows = 3;
    QStringList reihe;
    for (bool ok = liste.erste_zeile(); ok; ok = liste.naechste_zeile()) reihe << liste.ergv_it->first.spar;
    EXPECT_EQ(reihe, (QStringList{QStringLiteral("S0"), QStringLiteral("S1"), QStringLiteral("S2")}));
}

}  // namespace
