#include "zevav/entry/unterbrechung_regeln.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cstdlib>
#include <ctime>

namespace {

namespace R = unterbrechung_regeln;

constexpr uint32_t NG = 99999999u;
constexpr double NGW = 99999999.0;

TEST(UnterbrechungRegeln, TexteLeerFuerNichtGesetzt)
{
    EXPECT_EQ(R::anzahl_text(NG), QString());
    EXPECT_EQ(R::anzahl_text(0), QStringLiteral("0"));
    EXPECT_EQ(R::anzahl_text(1234567), QStringLiteral("1234567"));
    EXPECT_EQ(R::wert_text(NGW), QString());
    EXPECT_EQ(R::wert_text(1.23456789), QStringLiteral("1.23457"));
    EXPECT_EQ(R::wert_text(1500000.0), QStringLiteral("1.5e+06"));
    EXPECT_EQ(R::wert_text(0.0), QStringLiteral("0"));
}

TEST(UnterbrechungRegeln, AnzahlenUndLeistungenLesen)
{
    struct Fall {
        const char* text;
        bool gueltig;
        uint32_t anzahl;
        double leistung;
    };
    const Fall faelle[] = {
        {"", true, NG, NGW},          {"0", true, NG, NGW},     {"-3", true, NG, NGW},
        {"abc", true, NG, NGW},       {"12", true, 12, 12.0},   {"12", false, NG, NGW},
        {" 7 ", true, 7, 7.0},        {"2.5", true, NG, 2.5},   {"99999999", true, NG, NGW},
        {"99999998", true, 99999998, 99999998.0}, {"2,5", true, NG, 2.5}, {"1,2,3", true, NG, NGW},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(R::lies_anzahl(QString::fromLatin1(f.text), f.gueltig), f.anzahl);
        EXPECT_EQ(R::lies_leistung(QString::fromLatin1(f.text), f.gueltig), f.leistung);
    }
    EXPECT_EQ(R::lies_zahl(QStringLiteral("-4.5")), -4.5);
    EXPECT_EQ(R::lies_zahl(QStringLiteral("x")), NGW);
}

CZeitVDN t(const char* text) { return text ? CZeitVDN(text) : CZeitVDN(); }

// The corrections when a stage is shown: seconds stay, a not-set end counts
// as earlier than any begin, the old duration follows the raised begin only
// with the automatic end.
TEST(UnterbrechungRegeln, ZeitkorrekturBeimAnzeigen)
{
    struct Fall {
        const char* name;
        const char* stoerbeginn;
        bool passend;
        const char* beginn;
        const char* ende;
        bool auto_ende;
        const char* beginn_neu;
        const char* ende_neu;
    };
    const Fall faelle[] = {
        {"unveraendert", "05.03.2019 10:00:00", false, "05.03.2019 10:00:30", "05.03.2019 11:00:45", true,
         "05.03.2019 10:00:30", "05.03.2019 11:00:45"},
        {"ende fehlt", "05.03.2019 10:00:00", true, "05.03.2019 10:00:30", nullptr, true, "05.03.2019 10:00:30",
         "05.03.2019 10:00:30"},
        {"ende vor beginn", "05.03.2019 10:00:00", true, "05.03.2019 10:30:30", "05.03.2019 10:10:00", true,
         "05.03.2019 10:30:30", "05.03.2019 10:30:30"},
        {"beginn angehoben, auto", "05.03.2019 10:00:00", false, "05.03.2019 09:00:10", "05.03.2019 09:30:20", true,
         "05.03.2019 10:00:00", "05.03.2019 10:30:10"},
        {"beginn angehoben, ohne auto", "05.03.2019 10:00:00", false, "05.03.2019 09:00:10", "05.03.2019 09:30:20",
         false, "05.03.2019 10:00:00", "05.03.2019 10:00:00"},
        {"passend: kein anheben", "05.03.2019 10:00:00", true, "05.03.2019 09:00:10", "05.03.2019 09:30:20", true,
         "05.03.2019 09:00:10", "05.03.2019 09:30:20"},
        {"beginn fehlt, modus passt nicht", "05.03.2019 10:00:00", false, nullptr, nullptr, true,
         "05.03.2019 10:00:00", "05.03.2019 10:00:00"},
        {"beginn fehlt, modus passt", "05.03.2019 10:00:00", true, nullptr, nullptr, true, nullptr, nullptr},
        {"ueber mitternacht", "05.03.2019 10:00:00", false, "05.03.2019 23:50:00", "06.03.2019 00:20:05", true,
         "05.03.2019 23:50:00", "06.03.2019 00:20:05"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const R::SZeiten z = R::korrigiere_zeiten(t(f.stoerbeginn), f.passend, t(f.beginn), t(f.ende), f.auto_ende);
        EXPECT_EQ(z.beginn.ist_ungueltig(), f.beginn_neu == nullptr);
        EXPECT_EQ(z.ende.ist_ungueltig(), f.ende_neu == nullptr);
        if (f.beginn_neu) {
            EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(z.beginn, t(f.beginn_neu)), 0);
        }
        if (f.ende_neu) {
            EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(z.ende, t(f.ende_neu)), 0);
        }
        EXPECT_EQ(z.beginn_geaendert, f.beginn_neu && (!f.beginn || std::string(f.beginn) != f.beginn_neu));
        EXPECT_EQ(z.ende_geaendert, f.ende_neu && (!f.ende || std::string(f.ende) != f.ende_neu));
    }
}

// The raised end keeps the real duration across the change to summer time.
TEST(UnterbrechungRegeln, SommerzeitBehaeltDauer)
{
    const char* alt = std::getenv("TZ");
    const std::string vorher = alt ? alt : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    const CZeitVDN beginn("31.03.2019 00:30:00");
    const CZeitVDN ende("31.03.2019 01:00:00");
    const R::SZeiten z = R::korrigiere_zeiten(CZeitVDN("31.03.2019 01:50:00"), false, beginn, ende, true);
    EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(z.ende, z.beginn), 1800);
    EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(z.ende, CZeitVDN("31.03.2019 03:20:00")), 0);
    if (alt)
        setenv("TZ", vorher.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(UnterbrechungRegeln, EndeFolgtBeginn)
{
    EXPECT_TRUE(R::ende_folgt_beginn(true, t("05.03.2019 10:00:00"), t("05.03.2019 12:00:00")));
    EXPECT_FALSE(R::ende_folgt_beginn(false, t("05.03.2019 10:00:00"), t("05.03.2019 12:00:00")));
    EXPECT_TRUE(R::ende_folgt_beginn(false, t("05.03.2019 13:00:00"), t("05.03.2019 12:00:00")));
    EXPECT_TRUE(R::ende_folgt_beginn(false, t("05.03.2019 13:00:00"), CZeitVDN()));
}

TEST(UnterbrechungRegeln, StationsauswahlJeKundenversion)
{
    struct Fall {
        unsigned kv;
        bool offen;
        bool oeffnen, erstes, zweites;
    };
    const Fall faelle[] = {
        {3, true, false, false, false},  {10, false, true, false, true}, {10, true, true, false, true},
        {0, false, false, false, true},  {0, true, true, false, false},  {2, false, true, false, true},
        {20, true, true, false, false},  {41, true, false, false, false}, {25, false, true, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "kv " << f.kv << " offen " << f.offen);
        const R::SStationsauswahl a = R::gib_stationsauswahl(f.kv, f.offen);
        EXPECT_EQ(a.oeffnen, f.oeffnen);
        if (!a.oeffnen) continue;
        EXPECT_EQ(a.erstes, f.erstes);
        EXPECT_EQ(a.zweites, f.zweites);
    }
    EXPECT_FALSE(R::ist_vu_stationen_verfuegbar(41, false, true));
    EXPECT_TRUE(R::ist_vu_stationen_verfuegbar(0, false, false));
    EXPECT_FALSE(R::ist_vu_stationen_verfuegbar(0, true, false));
}

TEST(UnterbrechungRegeln, Trafoklasse)
{
    struct Fall {
        const char* klasse;
        bool schutz;
        bool relevant_vorher;
        bool geschrieben;
        bool relevant;
        bool schutz_nachher;
    };
    const Fall faelle[] = {
        {"EST", true, true, true, false, false}, {"EBT", false, true, true, false, false},
        {"ONT", false, false, true, true, false}, {"LVT", true, false, false, false, true},
        {"", false, false, true, true, false},    {"", true, false, false, false, true},
        {"ont", false, false, false, false, false}, {"ONT ", false, false, false, false, false},
        {"XYZ", false, true, false, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.klasse);
        bool schutz = f.schutz;
        bool relevant = f.relevant_vorher;
        EXPECT_EQ(R::trafoklasse_relevanz(QString::fromLatin1(f.klasse), schutz, relevant), f.geschrieben);
        EXPECT_EQ(relevant, f.relevant);
        EXPECT_EQ(schutz, f.schutz_nachher);
    }
    EXPECT_TRUE(R::trafoklasse_schutz(true, QStringLiteral("WVT"), false));
    EXPECT_FALSE(R::trafoklasse_schutz(true, QStringLiteral("EST"), true));
    EXPECT_TRUE(R::trafoklasse_schutz(false, QStringLiteral("EST"), true));
}

TEST(UnterbrechungRegeln, StationskennungGibtTyp)
{
    EXPECT_EQ(R::vutyp_aus_stationskennung(QStringLiteral("K-4711"), 0), 1);
    EXPECT_EQ(R::vutyp_aus_stationskennung(QStringLiteral("N-4711"), 1), 0);
    EXPECT_EQ(R::vutyp_aus_stationskennung(QStringLiteral("X-4711"), 2), 2);
    EXPECT_STREQ(R::trafoart_aus_stationskennung(QStringLiteral("K-1")), "Kundentransformator");
    EXPECT_STREQ(R::trafoart_aus_stationskennung(QStringLiteral("N-1")), "Netztransformator");
    EXPECT_STREQ(R::trafoart_aus_stationskennung(QStringLiteral("k-1")), "?????????");
}

}  // namespace
