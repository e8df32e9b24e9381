// The water damage lists (up to 2012 and 2013 form): rows per damage, the
// catalogue texts, the location and cause filters and the year rule.
#include "wasser/evaluations/cwasserauswertschadenliste.h"

#include "wasser/evaluations/cwasserawinterface.h"
#include "wasser/model/cwasserinfobasis.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/wasser_bezeichner.h"

#include "tests/wasser/model/wasser_testzugriff.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using orvesta::test::wassermodell::CWasserTestZugriff;
using orvesta::test::wassermodell::SWasserNetzeLeeren;

class WasserSchadenliste : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(zugriff.ffehler.isEmpty()) << zugriff.ffehler.toStdString();
        fdatei_vorher = CWasserInfoBasis::gib_katalogdatei();
        const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("schadenkataloge.inf"));
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Schadensort]\nRohr, Stahl;100;1100\nMuffe;101;1100\n"
                "[Schadensort_13]\nHydranten;320;1100\n"
                "[Schadensursache]\nFremdeinwirkung;10;1100\nKorrosion;30;1100\n");
        f.close();
        CWasserInfoBasis::setze_katalogdatei(CQString(pfad));
        for (const char* name : {"Schadensort", "Schadensort_13", "Schadensursache"})
            fkataloge.push_back(std::make_unique<CWasserInfoBasis>(CQString(name)));
        CWasserInfoBasis::lese_alle_gruppen();
        zugriff.netz("100", "N2", 2012, 2);
        zugriff.netz("100", "N4", 2013, 2);
        CWasserNetze::lese_netze();
        installiere_wasser_hooks();
    }
    void TearDown() override
    {
        CWasserStoerungen::loesche_alle_stoerungen();
        fkataloge.clear();
        CWasserInfoBasis::setze_katalogdatei(fdatei_vorher);
    }

    CWasserStoerung* stoerung(int jahr, const char* netz_nr, const char* nummer)
    {
        CWasserNetz* netz = CWasserNetze::finde_netz_genau(static_cast<unsigned>(jahr), CQString("100"), CQString(netz_nr));
        auto* s = new CWasserStoerung(netz->gib_schluessel());
        s->setze_nummer(CQString(nummer));
        s->setze_netz(netz);
        s->setze_geladen(true);
        CWasserStoerungen::melde_stoerung_an(s);
        return s;
    }
    static void schaden(CWasserStoerung* s, const char* ort, const char* ursache)
    {
        CWasserSchaden* d = s->neuer_schaden(true);
        d->setze_string(e_wo_s_so, CQString(ort));
        d->setze_string(e_wo_s_su, CQString(ursache));
    }
    // Columns 301, 1601, 302, 1602 of every row.
    static std::vector<QStringList> lauf(CWasserAuswertSchadenliste& liste, const QString& ort = QString(),
                                         const QString& ursache = QString())
    {
        for (int i = 0; i < liste.ergall.size(); ++i) {
            const int id = liste.ergall[i].first;
            liste.ergall[i].second = id == 301 || id == 1601 || id == 302 || id == 1602;
        }
        liste.baue_aktive_varianten();
        liste.setze_netzbetreiber(CQString("Alle"));
        liste.setze_jahr(0);
        for (int i = 0; i < liste.num_of_settings; ++i) {
            if (liste.gib_filterkennung(i) == 55 && !ort.isEmpty()) {
                liste.checked_settings_vector[i] = true;
                liste.waehle_filterwert(i, CQString(ort));
            }
            if (liste.gib_filterkennung(i) == 56 && !ursache.isEmpty()) {
                liste.checked_settings_vector[i] = true;
                liste.waehle_filterwert(i, CQString(ursache));
            }
        }
        EXPECT_TRUE(liste.auswerten());
        std::vector<QStringList> zeilen;
        for (bool weiter = liste.erste_zeile(); weiter; weiter = liste.naechste_zeile()) {
            QStringList z;
            const int n = liste.value_vector.size();
            for (int j = n - 4; j < n; ++j) z << liste.value_vector.at(j).toString();
            zeilen.push_back(z);
        }
        return zeilen;
    }

    CWasserTestZugriff zugriff;
    SWasserNetzeLeeren leeren;
    CQString fdatei_vorher;
    std::vector<std::unique_ptr<CWasserInfoBasis>> fkataloge;
};

TEST_F(WasserSchadenliste, AuswahltexteOhneKommaUndZurueck)
{
    const auto e = CWasserAuswertSchadenliste::gib_auswahleintraege(CQString("Schadensort"));
    ASSERT_EQ(e.size(), 2u);
    EXPECT_TRUE(QString(e[0].second).contains(QStringLiteral("Rohr-> Stahl")));
    EXPECT_EQ(CWasserAuswertSchadenliste::gib_code_zur_auswahl(CQString("Schadensort"), e[0].second), e[0].first);
    EXPECT_EQ(CWasserAuswertSchadenliste::gib_code_zur_auswahl(CQString("Schadensort"), CQString("Nichts")),
              CQString());
}

TEST_F(WasserSchadenliste, GoldeneTabelleUndFilter)
{
    CWasserStoerung* a = stoerung(2013, "N4", "1");
    schaden(a, "100", "10");
    schaden(a, "999", "30");
    CWasserStoerung* b = stoerung(2012, "N2", "2");
    schaden(b, "101", "30");
    stoerung(2013, "N4", "3");  // without damages: no row

    CWasserAuswertSchadenliste liste;
    const std::vector<QStringList> alle = lauf(liste);
    ASSERT_EQ(alle.size(), 3u);
    // 2013 first; within the fault the last damage first.
    EXPECT_EQ(alle[0], (QStringList{"999", "", "30", CWasserAuswertSchadenliste::gib_katalogtext(CQString("Schadensursache"), CQString("30"))}));
    EXPECT_EQ(alle[1].at(0), QStringLiteral("100"));
    EXPECT_TRUE(alle[1].at(1).startsWith(QStringLiteral("Rohr, Stahl")));
    EXPECT_EQ(alle[2].at(0), QStringLiteral("101"));

    const QString korrosion = CWasserAuswertSchadenliste::gib_auswahleintraege(CQString("Schadensursache"))[1].second;
    const std::vector<QStringList> nach_ursache = lauf(liste, QString(), korrosion);
    ASSERT_EQ(nach_ursache.size(), 2u);
    const QString muffe = CWasserAuswertSchadenliste::gib_auswahleintraege(CQString("Schadensort"))[1].second;
    const std::vector<QStringList> beide = lauf(liste, muffe, korrosion);
    ASSERT_EQ(beide.size(), 1u);
    EXPECT_EQ(beide[0].at(0), QStringLiteral("101"));
}

TEST_F(WasserSchadenliste, Form2013OhneFruehereJahreUndEigenerKatalog)
{
    CWasserStoerung* a = stoerung(2013, "N4", "1");
    schaden(a, "100", "10");
    CWasserStoerung* b = stoerung(2012, "N2", "2");
    schaden(b, "320", "10");
    CWasserAuswertSchadenliste_13 liste;
    const std::vector<QStringList> zeilen = lauf(liste);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0].at(0), QStringLiteral("100"));
    // "100" is no entry of "Schadensort_13".
    EXPECT_EQ(zeilen[0].at(1), QString());
    liste.schreibe_konfiguration(CQString("13;x"));
    CWasserAuswertSchadenliste alt;
    EXPECT_NE(alt.lese_konfiguration(), CQString("13;x"));
    liste.schreibe_konfiguration(CQString());
}

}  // namespace
