/*
 * Checks how the next number is proposed from the last one: the trailing digits are counted up
 * within their width, and numbers the caller reports as taken are skipped. An empty result means
 * that there is no proposal. The first test runs the search against a set of taken numbers, the
 * second the single step and the search without such a set.
 */
#include "zevav/model/stoerungsnummer_vorschlag.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

struct Fall {
    const char* letzte;
    std::vector<const char*> vergeben;
    const char* vorschlag;
};

TEST(StoerungsnummerVorschlag, ZaehltDieEndziffernHoch)
{
    // The width is not extended: 97 with 98 and 99 taken ends empty, while 0099 has room for 0100.
    const std::vector<Fall> faelle = {
        {"", {}, "00001"},
        {"", {"00001", "00002"}, "00003"},
        {"AB-19", {}, "AB-20"},
        {"AB-09", {}, "AB-10"},
        {"0099", {}, "0100"},
        {"2023-0009", {"2023-0010"}, "2023-0011"},
        {"X9Y19", {}, "X9Y20"},
        {"17", {"18", "19"}, "20"},
        {"7", {}, "8"},
        {"99", {}, ""},
        {"A999", {}, ""},
        {"97", {"98", "99"}, ""},
        {"ABC", {}, ""},
        {"12A", {}, ""},
        {"1\xd9\xa3", {}, ""},  // a non-ASCII digit at the end is no digit here
    };
    for (const Fall& f : faelle) {
        QSet<QString> belegt;
        for (const char* v : f.vergeben) belegt.insert(QString::fromUtf8(v));
        const QString letzte = QString::fromUtf8(f.letzte);
        EXPECT_EQ(schlage_nummer_vor(letzte, [&](const QString& k) { return belegt.contains(k); }),
                  QString::fromUtf8(f.vorschlag))
            << f.letzte;
    }
}

TEST(StoerungsnummerVorschlag, EinSchrittOhneVergabe)
{
    // For an empty text the single step gives nothing; the start value 00001 comes from the
    // search.
    const std::vector<std::pair<const char*, const char*>> faelle = {
        {"A099", "A100"}, {"19", "20"}, {"99", ""}, {"", ""}, {"Z", ""},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(zaehle_ziffern_hoch(QString(ein)), QString(aus)) << ein;
    EXPECT_EQ(schlage_nummer_vor(QStringLiteral("AB-19")), QStringLiteral("AB-20"));
}

}  // namespace
