// The water supply-stage list: one row per stage of the selected faults,
// the durations and consumer minutes, the row order and the settings.
#include "wasser/evaluations/cwasserauswertvuliste.h"

#include "wasser/evaluations/cwasserawinterface.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/wasser_bezeichner.h"

#include "foundation/steuer/einstellungswerte.h"
#include "tests/wasser/model/wasser_testzugriff.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using orvesta::test::wassermodell::CWasserTestZugriff;
using orvesta::test::wassermodell::SWasserNetzeLeeren;

// All times lie on one day in 2013, the year of the only network, so durations follow directly
// from the clock times.
CZeitVDN um(int stunde, int minute, int sekunde = 0) { return CZeitVDN(10, 3, 2013, stunde, minute, sekunde, 0); }

class WasserVUListe : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(zugriff.ffehler.isEmpty()) << zugriff.ffehler.toStdString();
        zugriff.netz("100", "N4", 2013, 2);
        CWasserNetze::lese_netze();
        installiere_wasser_hooks();
        // Fixes the duration format to hours and minutes before each test, because the expected
        // texts depend on it.
        setze_einstellung_wert("/Orvesta/Zeitformat", 0u);
    }
    void TearDown() override
    {
        CWasserStoerungen::loesche_alle_stoerungen();
        // One test switches to the format with seconds, so the setting is put back for whatever
        // runs next.
        setze_einstellung_wert("/Orvesta/Zeitformat", 0u);
    }

    // Makes a fault in N4, the network created in SetUp, and registers it. TearDown removes the
    // registered faults, so the tests do not delete it.
    CWasserStoerung* stoerung(const char* nummer)
    {
        CWasserNetz* netz = CWasserNetze::finde_netz_genau(2013, CQString("100"), CQString("N4"));
        auto* s = new CWasserStoerung(netz->gib_schluessel());
        s->setze_nummer(CQString(nummer));
        s->setze_netz(netz);
        s->setze_geladen(true);
        CWasserStoerungen::melde_stoerung_an(s);
        return s;
    }
    // Adds a stage to the fault. The default 99999999.0 marks the consumer minutes as not stored,
    // so the list has to compute them from the times and the number of consumers.
    static CWasserVersorgungsstufen* stufe(CWasserStoerung* s, const CZeitVDN& b, const CZeitVDN& e, unsigned lv,
                                           double lvmin = 99999999.0)
    {
        CWasserVersorgungsstufen* v = s->neue_versorgungsstufe(true);
        v->setze_beginn(b);
        v->setze_ende(e);
        v->setze_uint(e_wv_i_lv, lv);
        v->setze_double(e_wv_d_lvmin, lvmin);
        return v;
    }
    // All columns on; the rows as text, key cells first.
    std::vector<QStringList> lauf(CWasserAuswertVUliste& liste)
    {
        // Every column is switched on before the active ones are rebuilt, so a row always holds
        // all eleven results and the tests can address them by a fixed index.
        for (int i = 0; i < liste.ergall.size(); ++i) liste.ergall[i].second = true;
        liste.baue_aktive_varianten();
        liste.setze_netzbetreiber(CQString("Alle"));
        EXPECT_TRUE(liste.auswerten());
        std::vector<QStringList> zeilen;
        // value_vector holds the current row only, so its texts are copied out before the walk
        // moves on.
        for (bool weiter = liste.erste_zeile(); weiter; weiter = liste.naechste_zeile()) {
            QStringList z;
            for (const QVariant& v : liste.value_vector) z << v.toString();
            zeilen.push_back(z);
        }
        return zeilen;
    }

    CWasserTestZugriff zugriff;
    SWasserNetzeLeeren leeren;
};

TEST_F(WasserVUListe, OhneStoerungenKeineZeilen)
{
    CWasserAuswertVUliste liste;
    EXPECT_TRUE(lauf(liste).empty());
    EXPECT_EQ(liste.num_of_rows, 0);
    EXPECT_FALSE(liste.erste_zeile());
}

TEST_F(WasserVUListe, GoldeneTabelle)
{
    CWasserStoerung* s = stoerung("7");
    // Five stages, one per case: 80 seconds short of 11:31, an end before the begin, no end, no
    // consumer count, and stored consumer minutes. The list shows them in reverse, so this one
    // ends up in row 4.
    stufe(s, um(10, 0), um(11, 29, 40), 25);
    stufe(s, um(10, 0), um(9, 0), 25);
    stufe(s, um(10, 0), CZeitVDN(), 25);
    stufe(s, um(8, 0), um(9, 30), 99999999u);
    stufe(s, um(8, 0), um(9, 30), 3, 120.0);
    CWasserAuswertVUliste liste;
    const std::vector<QStringList> zeilen = lauf(liste);
    ASSERT_EQ(zeilen.size(), 5u) << liste.gib_jahr() << " " << CWasserStoerungen::gib_alle_stoerungen().size() << " "
                                 << (s->gib_netz() != nullptr) << " " << QString(liste.auswerteevu).toStdString()
                                 << " " << s->gib_versorgungsstufen().size();
    // Key columns 5 and 6 (network, fault), the operator last; then the
    // eleven columns. The last stage comes first.
    const int k = static_cast<int>(zeilen[0].size()) - 11;
    // The cells in front of the eleven results are the key, with at least the network and the
    // fault; k is therefore the offset of result column 0.
    ASSERT_GE(k, 2);
    auto spalte = [&](size_t zeile, int id_index) { return zeilen[zeile].at(k + id_index); };
    // 344 stored, whatever the times.
    EXPECT_EQ(spalte(0, 10), QStringLiteral("120"));
    // The stage lasts 90 minutes but has no consumer count, so the product stays at the marker for
    // a missing value instead of 90 * 99999999.
    EXPECT_EQ(spalte(1, 10), QStringLiteral("99999999"));
    EXPECT_EQ(spalte(1, 7), QStringLiteral("1:30"));
    // End missing: no duration, 0 consumer minutes.
    EXPECT_EQ(spalte(2, 7), QString());
    EXPECT_EQ(spalte(2, 8), QString());
    EXPECT_EQ(spalte(2, 10), QStringLiteral("0"));
    // End before begin.
    EXPECT_EQ(spalte(3, 7), QString());
    EXPECT_EQ(spalte(3, 10), QStringLiteral("0"));
    // 10:00:00 to 11:29:40.
    EXPECT_EQ(spalte(4, 7), QStringLiteral("1:30"));
    // 1 hour, 29 minutes and 40 seconds are 5380 seconds, about 1.494 hours. The text column
    // rounds this to 1:30, while the decimal column keeps the exact value.
    EXPECT_NEAR(zeilen[4].at(k + 8).toDouble(), 5380.0 / 3600.0, 1e-9);
    EXPECT_EQ(spalte(4, 9), QStringLiteral("25"));
    // 5380 / 60 = 89.67 minutes for 25 consumers, about 2241.67; the rounded 1:30 would give 2250.
    EXPECT_NEAR(spalte(4, 10).toDouble(), 5380.0 / 60.0 * 25, 1e-6);
    EXPECT_TRUE(zeilen[4].contains(QStringLiteral("7")));
    EXPECT_TRUE(zeilen[4].contains(QStringLiteral("N4")));

    setze_einstellung_wert("/Orvesta/Zeitformat", 1u);
    // The new format takes effect with the next run, and the seconds that were rounded away before
    // now appear.
    EXPECT_EQ(lauf(liste)[4].at(k + 7), QStringLiteral("1:29:40"));
}

TEST_F(WasserVUListe, SpaltenFormateUndKonfiguration)
{
    CWasserAuswertVUliste liste;
    ASSERT_EQ(liste.erg_all, 11);
    EXPECT_EQ(liste.gib_ergebnisvariable(7), CQString("evall_vdauer"));
    EXPECT_EQ(liste.gib_ergebnisvariable(8), CQString("evall_vdauerh"));
    EXPECT_EQ(liste.gib_ergebnisvariable(11), CQString("???"));
    // Formats are looked up by column number, not by the position in the list; the negative
    // results are valid answers as well.
    EXPECT_EQ(CWasserAuswertListe::gib_listenformat(341), -2);
    EXPECT_EQ(CWasserAuswertListe::gib_listenformat(343), 0);
    EXPECT_EQ(CWasserAuswertListe::gib_listenformat(344), 3);
    EXPECT_EQ(CWasserAuswertListe::gib_listenformat(1357), 2);
    EXPECT_EQ(CWasserAuswertListe::gib_listenformat(345), -1);
    EXPECT_FALSE(liste.ist_summierbar(0));
    EXPECT_EQ(liste.gib_ergebnisueberschrift(11), CQString("???"));
    EXPECT_FALSE(QString(liste.gib_ergebnisueberschrift(5)).isEmpty());
    EXPECT_NE(liste.gib_ergebnisueberschrift(5), CQString("t"));
    liste.schreibe_konfiguration(CQString("2;VU-Liste;VU;Alle;99;341;;5,6;"));
    // The string must come back unchanged, including its empty field and the closing semicolon.
    EXPECT_EQ(liste.lese_konfiguration(), CQString("2;VU-Liste;VU;Alle;99;341;;5,6;"));
    // Overwrites the test string, so it does not stay behind as the list's configuration.
    liste.schreibe_konfiguration(CQString());
}

}  // namespace
