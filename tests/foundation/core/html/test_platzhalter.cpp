/*
 * Checks two things: replacing placeholders in a list of lines by table values, and turning a
 * point in time into a digit string. The replacement works in place, so ersetzt takes its lines by
 * value and hands them back for comparison in one expression. The number tests depend on the
 * process-wide TZ variable: a ZeitzoneBerlin object has to be alive before lokal or gib_pruefzahl
 * is called, and its destructor puts the earlier zone back.
 */
#include "foundation/core/html/platzhalter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

using Tabelle = std::map<std::string, std::string>;
using Zeilen = std::vector<std::string>;

Zeilen ersetzt(const Tabelle& t, Zeilen z)
{
    ersetze_platzhalter(t, z);
    return z;
}

// Local time zone Europe/Berlin (or another) while the object lives.
class ZeitzoneBerlin {
public:
    explicit ZeitzoneBerlin(const char* zone = "Europe/Berlin")
    {
        const char* alt = std::getenv("TZ");
        fhatte = alt != nullptr;
        // Copied before setenv, which may invalidate the pointer that getenv returned.
        if (alt) falt = alt;
        setenv("TZ", zone, 1);
        // The C library converts with its cached zone until tzset makes it read TZ again.
        tzset();
    }
    ~ZeitzoneBerlin()
    {
        // A variable that was unset must become unset again; an empty TZ is a different state.
        if (fhatte) setenv("TZ", falt.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    bool fhatte = false;
    std::string falt;
};

std::time_t lokal(int jahr, int monat, int tag, int h, int m, int s)
{
    std::tm t{};
    t.tm_year = jahr - 1900;
    t.tm_mon = monat - 1;
    t.tm_mday = tag;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    // With -1 mktime works out itself whether daylight saving applies on that date.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

}  // namespace

TEST(ErsetzePlatzhalter, OhneTrefferUndLeer)
{
    const Tabelle t{{"_titel_", "T"}};
    EXPECT_EQ(ersetzt(t, {"nichts hier", ""}), (Zeilen{"nichts hier", ""}));
    EXPECT_EQ(ersetzt(t, {}), Zeilen{});
    EXPECT_EQ(ersetzt({}, {"_titel_"}), Zeilen{"_titel_"});
}

TEST(ErsetzePlatzhalter, JedesVorkommen)
{
    const Tabelle t{{"_titel_", "Netz"}};
    EXPECT_EQ(ersetzt(t, {"<h1>_titel_</h1> und _titel_!", "_titel_"}),
              (Zeilen{"<h1>Netz</h1> und Netz!", "Netz"}));
}

TEST(ErsetzePlatzhalter, WertMitEigenemSchluesselEndet)
{
    const Tabelle t{{"_titel_", "a_titel_b"}};
    // The inserted value holds the key itself, so the search has to go on behind it or it would
    // not end.
    EXPECT_EQ(ersetzt(t, {"x_titel_y_titel_z"}), Zeilen{"xa_titel_bya_titel_bz"});
}

TEST(ErsetzePlatzhalter, ReihenfolgeDerSchluessel)
{
    const Tabelle t{{"_grafpfad_", "/g/"},
                    {"_titel_", "[_zeitstempel_ _grafpfad_]"},
                    {"_zeitstempel_", "01.01.2026 - 00:00:00"}};
    // Keys are applied in map order: _grafpfad_ has had its turn when _titel_ inserts it,
    // _zeitstempel_ is still to come.
    EXPECT_EQ(ersetzt(t, {"_titel_"}), Zeilen{"[01.01.2026 - 00:00:00 _grafpfad_]"});
}

TEST(ErsetzePlatzhalter, LeererWertUndGrossKlein)
{
    const Tabelle t{{"_t_", ""}};
    EXPECT_EQ(ersetzt(t, {"_t_t_", "__t_t_", "_T_"}), (Zeilen{"t_", "_t_", "_T_"}));
    // The leftover text is not searched again for the same key.
    EXPECT_EQ(ersetzt({{"ab", ""}}, {"aabb"}), Zeilen{"ab"});
}

TEST(ErsetzePlatzhalter, LeererSchluesselEndet)
{
    EXPECT_EQ(ersetzt({{"", "x"}}, {"abc"}), Zeilen{"abc"});
}

TEST(Pruefzahl, BeispielwerteInOrtszeit)
{
    ZeitzoneBerlin tz;
    struct Fall { int j, mo, t, h, mi, s; const char* zahl; };
    const Fall faelle[] = {
        {2026, 1, 1, 0, 0, 0, "12600000"},   {2026, 3, 15, 14, 7, 9, "13380829"},
        {2026, 12, 31, 23, 59, 59, "16326399"}, {2024, 12, 31, 23, 59, 59, "16136399"},
        {2026, 1, 2, 0, 0, 0, "12610000"},   {2026, 1, 1, 2, 46, 40, "12610000"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(gib_pruefzahl(lokal(f.j, f.mo, f.t, f.h, f.mi, f.s)), f.zahl) << f.zahl;
}

TEST(Pruefzahl, FolgtZeitzoneUndSommerzeit)
{
    // 1 January 2026 00:00 and 1 July 2026 12:00 UTC.
    const std::time_t winter = 1767225600;
    const std::time_t sommer = winter + 181 * 86400 + 12 * 3600;
    {
        ZeitzoneBerlin tz("UTC");
        EXPECT_EQ(gib_pruefzahl(winter), "12600000");
        EXPECT_EQ(gib_pruefzahl(sommer), "14453200");
    }
    // The UTC object has ended with its block. Berlin adds one hour in winter (3600) and two in
    // summer (43200 + 7200 = 50400).
    ZeitzoneBerlin tz;
    EXPECT_EQ(gib_pruefzahl(winter), "12603600");
    EXPECT_EQ(gib_pruefzahl(sommer), "14460400");
}

TEST(Pruefzahl, JetztUndZweiterName)
{
    const std::string a = gib_pruefzahl();
    const std::string b = gib_pruefwert();
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_NE(a[0], '0');
    EXPECT_LE(std::stol(b) - std::stol(a), 1);
    EXPECT_GE(std::stol(b) - std::stol(a), 0);
}
