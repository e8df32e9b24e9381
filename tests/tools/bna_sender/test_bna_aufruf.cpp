// The command line of the upload tool.
#include "tools/bna_sender/bna_aufruf.h"

#include "foundation/steuer/umgebung.h"

#include <gtest/gtest.h>

namespace {

// Checks how an argument list is split into switches and the two positional values, and then the
// version and usage texts. The first test runs a table through werte_bna_aufruf_aus and compares
// the result field by field; the second calls the text functions directly.
TEST(BnaAufruf, OptionsAnywhereAndWithoutRegardToCase)
{
    struct Fall {
        QStringList argumente;
        bool gas, hilfe;
        const char* datei;
        const char* nummer;
    };
    // The two -help rows pin a limit: the switch counts as the fourth argument after the program
    // name but no longer as the fifth.
    const Fall faelle[] = {
        {{"bna_sender", "st", "K1"}, false, false, "st", "K1"},
        {{"bna_sender", "-GAS", "st", "K1"}, true, false, "st", "K1"},
        {{"bna_sender", "st", "-Gas", "K1"}, true, false, "st", "K1"},
        {{"bna_sender", "st", "K1", "-gas"}, true, false, "st", "K1"},
        {{"bna_sender", "st", "K1", "x", "-help"}, false, true, "st", "K1"},
        {{"bna_sender", "st", "K1", "x", "y", "-help"}, false, false, "st", "K1"},
        {{"bna_sender"}, false, false, "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(QLatin1Char(' ')).toStdString());
        const SBnaAufruf a = werte_bna_aufruf_aus(f.argumente);
        EXPECT_EQ(a.gas, f.gas);
        EXPECT_EQ(a.hilfe, f.hilfe);
        // Where help is asked for, the file and the number go unchecked, so the last two columns
        // of that row have no effect.
        if (!f.hilfe) {
            EXPECT_EQ(a.steuerdatei, QString::fromLatin1(f.datei));
            EXPECT_EQ(a.kontrollnummer, QString::fromLatin1(f.nummer));
        }
        // K1 plays the control number, which must not get into the lines meant for the log.
        for (const QString& zeile : a.protokoll) EXPECT_FALSE(zeile.contains(QStringLiteral("K1"))) << zeile.toStdString();
    }
    EXPECT_TRUE(werte_bna_aufruf_aus({"bna_sender", "-VERSION"}).version);
}

TEST(BnaAufruf, VersionAndUsageTexts)
{
    const QString version = gib_bna_versionstext();
    EXPECT_TRUE(version.startsWith(QStringLiteral("BNA_SENDER Version ")));
    EXPECT_TRUE(version.contains(QStringLiteral(" vom ")));
    EXPECT_EQ(version.endsWith(QStringLiteral(" 64Bit")), ist_64bit_system());
    const QStringList zeilen = gib_bna_hilfetext().split(QLatin1Char('\n'));
    // Asserted, not expected: a shorter list would make the indexing below run out of range.
    ASSERT_EQ(zeilen.size(), 8);
    EXPECT_EQ(zeilen[1], QStringLiteral("    bna_sender [[-gas] steuerdatei kontrollnummer]"));
    EXPECT_EQ(zeilen[6], QStringLiteral("    -gas   Datenmeldung GAS"));
    EXPECT_EQ(lies_bna_kontrollnummer(QStringLiteral("K-7")), QStringLiteral("K-7"));
}

}  // namespace
