/*
 * Checks the rules behind the list of supply stages without opening a window: how times become
 * texts, how duration texts are read back, and how cells compare and sort. The time format is a
 * setting shared by the whole process, so tests put it in place before they call the text
 * functions or the proxy. Where a function takes a seconds flag instead, the test passes the flag
 * itself. The fixture saves the format and the time zone first and puts both back after each test.
 */
#include "zevav/entry/vu_liste_regeln.h"

#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/entry/cvu_liste.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

using erfassung_test::ErfassungTest;

// The time format and the zone of a test, restored afterwards.
class VuListeRegeln : public ErfassungTest {
protected:
    VuListeRegeln() : fzeitformat(gib_sv_zeitformat().gib_wert())
    {
        const char* tz = std::getenv("TZ");
        fhatte_tz = tz != nullptr;
        if (tz) ftz = tz;
        // The zone has to be fixed before a time is converted: 27.03.2016 01:30 to 03:30 is one
        // hour only where the clock changes that night.
        setenv("TZ", "Europe/Berlin", 1);
    }
    ~VuListeRegeln() override
    {
        gib_sv_zeitformat().setze_wert(fzeitformat);
        // An unset variable and an empty one are different states, so the variable is removed
        // again if it was not there before.
        if (fhatte_tz)
            setenv("TZ", ftz.c_str(), 1);
        else
            unsetenv("TZ");
    }
    unsigned fzeitformat;
    bool fhatte_tz = false;
    std::string ftz;
};

// An empty text in the tables stands for an unset time and gives a default-built value instead of
// going through the parser.
CZeitVDN zeit(const char* text) { return *text ? CZeitVDN(text) : CZeitVDN(); }

// Durations across midnight and both changes of daylight-saving time count
// the real seconds; unset times and an end before the begin stay empty.
TEST_F(VuListeRegeln, DauerUndZeittexte)
{
    struct Fall {
        unsigned format;
        const char* beginn;
        const char* ende;
        const char* dauer;
        const char* beginntext;
    };
    // Format 0 rounds to the nearest minute: 90 seconds give 0:02, 89 seconds give 0:01. Formats 1
    // and 2 keep the seconds. Hours are not folded into days, so three days and two hours read
    // 74:00.
    const Fall faelle[] = {
        {0, "05.03.2024 10:00:00", "05.03.2024 10:00:00", "0:00", "05.03.2024 10:00"},
        {0, "05.03.2024 10:00:00", "05.03.2024 10:01:30", "0:02", "05.03.2024 10:00"},
        {1, "05.03.2024 10:00:00", "05.03.2024 10:01:30", "0:01:30", "05.03.2024 10:00:00"},
        {0, "05.03.2024 10:00:00", "05.03.2024 10:01:29", "0:01", "05.03.2024 10:00"},
        {1, "05.03.2024 23:30:15", "06.03.2024 00:45:20", "1:15:05", "05.03.2024 23:30:15"},
        {0, "27.03.2016 01:30:00", "27.03.2016 03:30:00", "1:00", "27.03.2016 01:30"},
        {0, "30.10.2016 00:30:00", "30.10.2016 03:30:00", "4:00", "30.10.2016 00:30"},
        {2, "05.03.2024 10:00:07", "05.03.2024 12:00:09", "2:00:02", "05.03.2024 10:00:07"},
        {0, "05.03.2024 10:00:00", "05.03.2024 09:59:59", "", "05.03.2024 10:00"},
        {0, "", "05.03.2024 09:59:59", "", ""},
        {0, "05.03.2024 10:00:00", "", "", "05.03.2024 10:00"},
        {0, "05.03.2024 10:00:00", "08.03.2024 12:00:00", "74:00", "05.03.2024 10:00"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.format << " " << f.beginn << " - " << f.ende);
        // Neither text function takes the format as an argument, so the setting must hold it
        // before they run.
        gib_sv_zeitformat().setze_wert(f.format);
        EXPECT_EQ(gib_vu_dauertext(zeit(f.beginn), zeit(f.ende)), QString::fromUtf8(f.dauer));
        EXPECT_EQ(gib_vu_zeittext(zeit(f.beginn)), QString::fromUtf8(f.beginntext));
    }
}

TEST_F(VuListeRegeln, DauertextLesen)
{
    struct Fall {
        const char* text;
        bool sekunden;
        bool ok;
        int h, m, s;
    };
    // Without seconds the text needs two parts, with seconds three. The hours may be left out, so
    // :30 is 0 h 30 min, but minutes need two digits below 60, which rejects 1:5 and 1:60. The
    // hours of 99999999999:00 do not fit an int.
    const Fall faelle[] = {
        {"0:59", false, true, 0, 59, 0},     {"10:00", false, true, 10, 0, 0},  {":30", false, true, 0, 30, 0},
        {"12 :05", false, true, 12, 5, 0},   {"1:5", false, false, 0, 0, 0},    {"1:60", false, false, 0, 0, 0},
        {"1:00:30", false, false, 0, 0, 0},  {"1:00:30", true, true, 1, 0, 30}, {"1:30", true, false, 0, 0, 0},
        {"1:30:05.250", true, false, 0, 0, 0}, {"", false, false, 0, 0, 0},     {"J", false, false, 0, 0, 0},
        {"99999999999:00", false, false, 0, 0, 0}, {"05.03.2024 10:00", false, false, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        // Starting at -1 shows that an accepted text really sets all three parts, since even a
        // zero has to be written.
        int h = -1, m = -1, s = -1;
        ASSERT_EQ(lies_vu_dauer(QString::fromUtf8(f.text), f.sekunden, h, m, s), f.ok);
        if (!f.ok) continue;
        EXPECT_EQ(h, f.h);
        EXPECT_EQ(m, f.m);
        EXPECT_EQ(s, f.s);
    }
}

TEST_F(VuListeRegeln, Vergleich)
{
    const QVariant leer;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall {
        QVariant l, r;
        bool sekunden;
        bool kleiner;
    };
    // Texts that parse as durations compare by length: 9:00 is less than 10:00, although as text
    // it would be greater. Other texts compare by characters, so 02.01.2024 precedes 15.12.2023.
    // An invalid cell precedes a text, and NaN is not less in either direction.
    const Fall faelle[] = {
        {2, 10, false, true},
        {10, 2, false, false},
        {QString("0:59"), QString("1:00"), false, true},
        {QString("10:00"), QString("9:00"), false, false},
        {QString("9:00"), QString("10:00"), false, true},
        {QString(":30"), QString("0:31"), false, true},
        {QString("1:00:30"), QString("1:00:29"), true, false},
        {QString("1:00:29"), QString("1:00:30"), true, true},
        // 10:00:00 does not parse without seconds: compared as text.
        {QString("10:00:00"), QString("9:00:00"), false, true},
        {QString("02.01.2024 10:00"), QString("15.12.2023 09:00"), false, true},
        {QString("J"), QString("N"), false, true},
        {leer, QString("A"), false, true},
        {QString("A"), leer, false, false},
        {3, QString("abc"), false, false},
        {-1, QString("abc"), false, true},
        {1.5, 2.5, false, true},
        {nan, 2.5, false, false},
        {2.5, nan, false, false},
        {QDate(2024, 1, 2), QDate(2023, 12, 15), false, false},
    };
    int i = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(i++);
        EXPECT_EQ(vu_zelle_kleiner(f.l, f.r, f.sekunden), f.kleiner);
    }
}

// The order of the widget-free sort is the one the list's proxy shows, in
// both directions, equal cells in model order.
TEST_F(VuListeRegeln, SortierfolgeWieProxy)
{
    // The two 1:00 cells show that equal cells keep their order, while the invalid cell and x test
    // the cells that are no duration.
    const std::vector<QVariant> zellen = {QString("1:00"), QString("0:59"), QVariant(), QString("10:00"),
                                          QString("1:00"), QString("x"),   QString(":05"), QString("2:30")};
    for (const unsigned format : {0u, 1u}) {
        gib_sv_zeitformat().setze_wert(format);
        QStandardItemModel modell(static_cast<int>(zellen.size()), 2);
        for (int r = 0; r < modell.rowCount(); ++r) {
            // The invalid cell is left unset, so the proxy meets the same empty value as the
            // widget-free sort. Column 1 keeps the source row, which names the cell at each place
            // after sorting.
            if (zellen[static_cast<size_t>(r)].isValid()) modell.setData(modell.index(r, 0), zellen[static_cast<size_t>(r)]);
            modell.setData(modell.index(r, 1), r);
        }
        CVU_SortFilterProxyModel proxy(nullptr);
        proxy.setSourceModel(&modell);
        for (const bool ab : {false, true}) {
            SCOPED_TRACE(testing::Message() << "format " << format << " descending " << ab);
            proxy.sort(0, ab ? Qt::DescendingOrder : Qt::AscendingOrder);
            // The flag must match the setting the proxy works under. With format 1 the two-part
            // texts are no longer durations and are ordered as text.
            const std::vector<int> folge = gib_vu_sortierfolge(zellen, ab, format == 1);
            ASSERT_EQ(folge.size(), zellen.size());
            for (int r = 0; r < proxy.rowCount(); ++r)
                EXPECT_EQ(proxy.data(proxy.index(r, 1)).toInt(), folge[static_cast<size_t>(r)]) << r;
        }
    }
}

TEST_F(VuListeRegeln, ErwarteterListenmodus)
{
    struct Fall {
        int modus, spgruppe;
        EUnterbrechungsmodus art;
    };
    // Group 0 gives NS in modes 0 and 2 alike. For groups 2 and 6 the mode matters: 2/2 and 3/6
    // give OE, while 0/2 gives MS and 1/6 gives HS.
    for (const Fall f : {Fall{0, 0, EUnterbrechungsmodus::NS}, Fall{2, 0, EUnterbrechungsmodus::NS},
                         Fall{2, 2, EUnterbrechungsmodus::OE}, Fall{3, 6, EUnterbrechungsmodus::OE},
                         Fall{0, 2, EUnterbrechungsmodus::MS}, Fall{1, 6, EUnterbrechungsmodus::HS}}) {
        SCOPED_TRACE(testing::Message() << f.modus << "/" << f.spgruppe);
        EXPECT_EQ(gib_vu_erwarteter_modus(*stoerung(f.modus, f.spgruppe, true)), f.art);
    }
}

}  // namespace
