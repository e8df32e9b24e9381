// The column description files: reading the fixture, malformed lines,
// encodings and the load-once lookups per sector.
#include "evaluations/spaltenbeschreibung.h"

#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_logsammler.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace orvesta::test;

namespace {

class Spaltenbeschreibung : public ImTempVerzeichnis {};

TEST_F(Spaltenbeschreibung, LiestDieBeispieldatei)
{
    SpaltenTabelle t;
    ASSERT_TRUE(lese_spaltenbeschreibung_datei(
        QString::fromStdString(quellpfad("tests/evaluations/daten/zevav_awspalten.inf")), t));
    struct Fall {
        int auswertung, spalte;
        const char* ueberschrift;
        const char* bedeutung;
    };
    const Fall faelle[] = {{12, 3, "Anzahl\nStoerungen", "Zahl der Stoerungen im Zeitraum"},
                           {12, 4, "Dauer", "Dauer; in Minuten"},
                           {12, 5, "Index", ""},
                           {12, 6, "neu", "gilt"},
                           {7, 1, "Nur Ueberschrift", ""}};
    for (const Fall& f : faelle) {
        const SpaltenText e = suche_spaltenbeschreibung(t, SpaltenSchluessel(f.auswertung, f.spalte));
        EXPECT_EQ(e.first, QString::fromUtf8(f.ueberschrift)) << f.auswertung << "/" << f.spalte;
        EXPECT_EQ(e.second, QString::fromUtf8(f.bedeutung)) << f.auswertung << "/" << f.spalte;
    }
    EXPECT_EQ(t.size(), 5);
    EXPECT_EQ(suche_spaltenbeschreibung(t, SpaltenSchluessel(7, 2)), SpaltenText());
}

TEST_F(Spaltenbeschreibung, UebergehtFehlerhafteZeilenMitDateiUndZeile)
{
    struct Fall {
        const char* zeile;
        bool gilt;
    };
    const Fall faelle[] = {{"1;2", false},
                           {"x;2;A", false},
                           {"1;y;A", false},
                           {"1.5;2;A", false},
                           {";2;A", false},
                           {"99999999999;2;A", false},
                           {"!1;2;A", false},
                           {"\"1\";\"2\";\"A\"", true},
                           {" 1 ; 2 ; A ;B;C;D", true}};
    for (const Fall& f : faelle) {
        const QString pfad = fverz.qpfad(QStringLiteral("s.inf"));
        schreibe_datei(pfad.toStdString(), std::string("! Kopf\n") + f.zeile + "\n");
        CBVLogSammler log;
        SpaltenTabelle t;
        t.insert(SpaltenSchluessel(9, 9), SpaltenText("vorher", ""));
        ASSERT_TRUE(lese_spaltenbeschreibung_datei(pfad, t)) << f.zeile;
        EXPECT_EQ(t.size(), f.gilt ? 1 : 0) << f.zeile;
        if (f.gilt) {
            EXPECT_EQ(t.value(SpaltenSchluessel(1, 2)).first, QStringLiteral("A")) << f.zeile;
            EXPECT_TRUE(log.zeilen(400).isEmpty()) << f.zeile;
        } else if (f.zeile[0] != '!') {
            EXPECT_TRUE(log.enthaelt(pfad + QStringLiteral("' Zeile 2"), 400)) << f.zeile;
        }
    }
}

TEST_F(Spaltenbeschreibung, LiestAchtBitUndByteOrderMark)
{
    const QString pfad = fverz.qpfad(QStringLiteral("s.inf"));
    schreibe_datei(pfad.toStdString(), "1;1;Sch\xe4" "den\n");
    SpaltenTabelle t;
    ASSERT_TRUE(lese_spaltenbeschreibung_datei(pfad, t));
    EXPECT_EQ(t.value(SpaltenSchluessel(1, 1)).first, QStringLiteral("Schäden"));
    schreibe_datei(pfad.toStdString(), "\xef\xbb\xbf" "1;1;Sch\xc3\xa4" "den\n");
    ASSERT_TRUE(lese_spaltenbeschreibung_datei(pfad, t));
    EXPECT_EQ(t.value(SpaltenSchluessel(1, 1)).first, QStringLiteral("Schäden"));
}

TEST_F(Spaltenbeschreibung, FehlendeDateiLaesstTabelleUnveraendert)
{
    CBVLogSammler log;
    SpaltenTabelle t;
    t.insert(SpaltenSchluessel(1, 1), SpaltenText("a", "b"));
    EXPECT_FALSE(lese_spaltenbeschreibung_datei(fverz.qpfad(QStringLiteral("fehlt.inf")), t));
    EXPECT_EQ(t.size(), 1);
    EXPECT_TRUE(log.enthaelt(QStringLiteral("kann nicht zum Lesen geöffnet werden"), 300));
}

// The electricity file goes with the program: read without an error line,
// it leaves the evaluations' built-in headings.
TEST_F(Spaltenbeschreibung, StromdateiWirdMitgeliefert)
{
    CBVLogSammler log;
    SpaltenTabelle t;
    t.insert(SpaltenSchluessel(1, 1), SpaltenText("a", "b"));
    EXPECT_TRUE(lese_spaltenbeschreibung_datei(QString::fromStdString(quellpfad("support/zevav_awspalten.inf")), t));
    EXPECT_TRUE(t.isEmpty());
    EXPECT_TRUE(log.zeilen(300).isEmpty()) << log.zeilen().join(QLatin1Char('\n')).toStdString();
}

// Sector 0 from the working folder; sector 4 has no file anywhere.
TEST_F(Spaltenbeschreibung, LaedtJeSparteEinmal)
{
    EXPECT_EQ(gib_spaltenbeschreibung_dateiname(3), QStringLiteral("fernwaerme_awspalten.inf"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(quellpfad("tests/evaluations/daten/zevav_awspalten.inf")),
                            fverz.qpfad(QStringLiteral("zevav_awspalten.inf"))));
    EXPECT_EQ(gib_spaltenueberschrift(0, 12, 6), QString());
    ASSERT_TRUE(lade_spaltenbeschreibung(0));
    EXPECT_EQ(gib_spaltenueberschrift(0, 12, 6), QStringLiteral("neu"));
    EXPECT_EQ(gib_spaltenbedeutung(0, 12, 4), QStringLiteral("Dauer; in Minuten"));
    // No reload: a changed file takes effect at the next start.
    schreibe_datei(fverz.pfad("zevav_awspalten.inf"), "12;6;anders\n");
    EXPECT_TRUE(lade_spaltenbeschreibung(0));
    EXPECT_EQ(gib_spaltenueberschrift(0, 12, 6), QStringLiteral("neu"));

    {
        CBVLogSammler log;
        EXPECT_FALSE(lade_spaltenbeschreibung(4));
        EXPECT_EQ(log.zeilen(300),
                  QStringList{QStringLiteral("Spaltenbeschreibung '' kann nicht zum Lesen geöffnet werden!")});
    }
    CBVLogSammler log;
    EXPECT_TRUE(lade_spaltenbeschreibung(4));
    EXPECT_TRUE(log.zeilen().isEmpty());
    EXPECT_EQ(gib_spaltenueberschrift(4, 12, 6), QString());

    EXPECT_FALSE(lade_spaltenbeschreibung(5));
    EXPECT_FALSE(lade_spaltenbeschreibung(-1));
    EXPECT_EQ(gib_spaltenueberschrift(5, 12, 6), QString());
    EXPECT_EQ(gib_spaltenbedeutung(-1, 12, 4), QString());
}

}  // namespace
