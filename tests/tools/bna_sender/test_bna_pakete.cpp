// Cutting the interruptions file into packets.
#include "tools/bna_sender/bna_pakete.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Builds an interruptions document in memory, has CBnaPaketleser cut it into packets and checks
// their contents and the count of records sent. stoerungen makes the document with records
// numbered from 1, pakete collects the packets from one reader, and the tests compare records per
// packet, their sum and the elements around them.
QByteArray stoerungen(int n, bool gas)
{
    QByteArray t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Unterbrechungen>\n";
    if (gas) t += "<udaten>\n";
    for (int i = 1; i <= n; ++i) t += "<Unterbrechung>\n<LfdNr>" + QByteArray::number(i) + "</LfdNr>\n</Unterbrechung>\n";
    if (gas) t += "</udaten>\n";
    t += "</Unterbrechungen>\n";
    return t;
}

// Calls lies_paket exactly anzahl_pakete times whatever it returns, so a caller can ask for more
// packets than the data fill. gesendet, if given, gets the reader's total after the last call.
QStringList pakete(const QByteArray& datei, int anzahl_pakete, int groesse, bool gas, int32_t* gesendet = nullptr)
{
    QBuffer puffer;
    puffer.setData(datei);
    puffer.open(QIODevice::ReadOnly);
    CBnaPaketleser leser(&puffer, groesse, gas);
    QStringList liste;
    for (int i = 0; i < anzahl_pakete; ++i) {
        QString rumpf;
        leser.lies_paket(rumpf);
        liste << rumpf;
    }
    if (gesendet) *gesendet = leser.gib_gesendet();
    return liste;
}

TEST(BnaPakete, APacketHoldsAtMostThePacketSize)
{
    struct Fall {
        int anzahl, groesse, pakete;
    };
    // 1001 records at 500 a packet need a third packet for the last one; 300 fit into a single
    // packet that is not full.
    for (const Fall f : {Fall{1000, 500, 2}, Fall{1001, 500, 3}, Fall{300, 500, 1}, Fall{3, 1, 3}}) {
        SCOPED_TRACE(f.anzahl);
        int32_t gesendet = 0;
        const QStringList liste = pakete(stoerungen(f.anzahl, false), f.pakete, f.groesse, false, &gesendet);
        int summe = 0;
        for (const QString& p : liste) {
            const int n = p.count(QStringLiteral("<Unterbrechung>"));
            EXPECT_LE(n, f.groesse);
            EXPECT_GT(n, 0);
            EXPECT_FALSE(p.contains(QStringLiteral("Unterbrechungen>")));
            EXPECT_FALSE(p.contains(QStringLiteral("<?xml")));
            summe += n;
        }
        // Every record once, the one carried over counted once.
        EXPECT_EQ(summe, f.anzahl);
        EXPECT_EQ(gesendet, f.anzahl);
        EXPECT_TRUE(liste.first().startsWith(QStringLiteral("<Unterbrechung>\n<LfdNr>1</LfdNr>")));
    }
}

TEST(BnaPakete, GasPacketsAreClosedAndReopened)
{
    const QStringList liste = pakete(stoerungen(3, true), 2, 2, true);
    ASSERT_EQ(liste.size(), 2);
    // Three records in packets of two: the first packet keeps the line break after the file's own
    // opening udaten but gets an added closing tag. The second gets an added opening tag without a
    // line break and ends with the file's own closing line.
    EXPECT_TRUE(liste[0].startsWith(QStringLiteral("<udaten>\n<Unterbrechung>")));
    EXPECT_TRUE(liste[0].endsWith(QStringLiteral("</Unterbrechung>\n</udaten>")));
    EXPECT_TRUE(liste[1].startsWith(QStringLiteral("<udaten><Unterbrechung>\n<LfdNr>3</LfdNr>")));
    EXPECT_TRUE(liste[1].endsWith(QStringLiteral("</Unterbrechung>\n</udaten>\n")));
}

TEST(BnaPakete, FewerRecordsThanAnnouncedShowInTheCount)
{
    int32_t gesendet = 0;
    // Two packets of two use up the four records. The third call finds none left and must not
    // raise the count.
    pakete(stoerungen(4, false), 3, 2, false, &gesendet);
    EXPECT_EQ(gesendet, 4);
}

}  // namespace
