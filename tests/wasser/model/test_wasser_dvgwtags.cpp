// The DVGW tag file of the water columns: its lines, comments and faulty
// lines, the look-ups with the element-name variants, a missing file, and
// the shipped "wasser_dvgwtags.inf".
#include "wasser/model/wasser_dvgwtags.h"

#include "wasser/model/wasser_bezeichner.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// Gives each test its own directory, log capture and unread tag table. The capture is declared
// before the table, so it is already running when a test reads its first file.
class WasserDVGWTags : public ::testing::Test {
protected:
    // Truncating lets a test call this again under the same name. The file object closes when the
    // function returns, so the content is on disk before the caller passes the path to the reader.
    QString datei(const QByteArray& inhalt)
    {
        const QString pfad = fverz.qpfad(QStringLiteral("wasser_dvgwtags.inf"));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        return pfad;
    }
    // Keeps just the error lines, so other log output does not disturb the counts.
    QStringList fehler() const { return flog.zeilen.filter(QStringLiteral("ERROR|")); }

    TempArbeitsverzeichnis fverz;
    CLogMitschnitt flog;
    CWasserDVGWTags ftags;
};

TEST_F(WasserDVGWTags, ZeilenKommentareUndFehlerhafteZeilen)
{
    // Comment and blank lines count towards the line number, which is why the two bad lines are
    // reported as 6 and 7. Neither stops the reading: the lines after them still take effect and
    // the result stays true.
    ASSERT_TRUE(ftags.lies_datei(datei("! Kopf\n"
                                       "e_wn1_i_grauguss1s;GG_1_S\n"
                                       "   \n"
                                       "!e_wn1_i_grauguss2s;GG_2_S\n"
                                       "e_wn1_i_grauguss3s ; GG_3_S ! Anmerkung\n"
                                       "e_wn1_i_grauguss4s\n"
                                       "e_xx_i_gibtsnicht;XX\n"
                                       "\"e_wn1_i_guss1s\";\"G;1\"\n"
                                       "e_wn1_i_grauguss1s;ZWEITER\n")));
    // The repeated column is kept, so it appears twice and in file order. The lookup by column
    // still answers with the first tag, GG_1_S and not ZWEITER.
    EXPECT_EQ(ftags.gib_spalten(), (std::vector<unsigned int>{e_wn1_i_grauguss1s, e_wn1_i_grauguss3s,
                                                              e_wn1_i_guss1s, e_wn1_i_grauguss1s}));
    EXPECT_EQ(QString(ftags.gib_tag(e_wn1_i_grauguss1s)), QStringLiteral("GG_1_S"));
    EXPECT_EQ(QString(ftags.gib_tag(e_wn1_i_grauguss3s)), QStringLiteral("GG_3_S"));
    // Quotes protect the semicolon inside the tag from being taken as a separator.
    EXPECT_EQ(QString(ftags.gib_tag(e_wn1_i_guss1s)), QStringLiteral("G;1"));
    EXPECT_TRUE(ftags.gib_tag(e_wn1_i_grauguss2s).isEmpty());
    const QStringList f = fehler();
    ASSERT_EQ(f.size(), 2) << f.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f.at(0), QStringLiteral("ERROR|Zeile 6: fehlerhaftes Format"));
    EXPECT_EQ(f.at(1), QStringLiteral("ERROR|Undefiniertes Attribut 'e_xx_i_gibtsnicht' (Zeile 7)"));
}

TEST_F(WasserDVGWTags, ElementnamenMitIhrenVarianten)
{
    // The tags on the right are what the names below must reach, some directly and some through an
    // alias.
    ASSERT_TRUE(ftags.lies_datei(datei("e_wn1_i_grauguss1s;GG_1_S\n"
                                       "e_wn1_i_guss1s;wa_endv_aw\n"
                                       "e_wn1_i_guss2s;wa_weiterv_aw\n"
                                       "e_wn1_i_stahl1s;hd_awst3\n"
                                       "e_wn1_i_stahl2s;laenge\n")));
    // Case is ignored and a leading "awst_" or "struk_" is dropped, so "AWST_laenge" finds
    // "laenge". "hd_w3" stands for "hd_awst3". "struk_wasser_endk" leads to "wa_endv_aw", but
    // "wasser_endk" without its prefix finds nothing. "gg_1" fails because a tag has to match as a
    // whole.
    const struct {
        const char* name;
        unsigned int spalte;
    } faelle[] = {
        {"gg_1_s", e_wn1_i_grauguss1s},
        {"GG_1_S", e_wn1_i_grauguss1s},
        {"hd_w3", e_wn1_i_stahl1s},
        {"HD_AWST3", e_wn1_i_stahl1s},
        {"AWST_laenge", e_wn1_i_stahl2s},
        {"struk_laenge", e_wn1_i_stahl2s},
        {"STRUK_WASSER_ENDK", e_wn1_i_guss1s},
        {"struk_wasser_weiter", e_wn1_i_guss2s},
        {"wasser_endk", 99999999},
        {"wasser_weiter", 99999999},
        {"awst_gg_1_s", e_wn1_i_grauguss1s},
        {"gg_1", 99999999},
        {"", 99999999},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ftags.gib_spalte_zu_tag(QString::fromLatin1(f.name)), f.spalte) << f.name;
}

TEST_F(WasserDVGWTags, FehlendeDateiLaesstDieGelesenenTags)
{
    ASSERT_TRUE(ftags.lies_datei(datei("e_wn1_i_grauguss1s;GG_1_S\n")));
    const QString fehlt = fverz.qpfad(QStringLiteral("fehlt.inf"));
    // A file that cannot be opened must not clear the table, so the tag read before is still there
    // afterwards.
    EXPECT_FALSE(ftags.lies_datei(fehlt));
    EXPECT_EQ(QString(ftags.gib_tag(e_wn1_i_grauguss1s)), QStringLiteral("GG_1_S"));
    // Comparing the whole list also proves that there is no second error.
    EXPECT_EQ(fehler(), QStringList{QStringLiteral("ERROR|TAG-Beschreibung-Datei '%1' kann nicht zum Lesen "
                                                   "geöffnet werden")
                                        .arg(fehlt)});
    // Without a description the column name is not known.
    EXPECT_TRUE(ftags.gib_tag_oder_spalte(nullptr, e_t_wassernetzedvgw, e_wn1_i_guss1s).isEmpty());
    // A column with a tag is answered from the tag, so the null description does not matter here.
    EXPECT_EQ(QString(ftags.gib_tag_oder_spalte(nullptr, e_t_wassernetzedvgw, e_wn1_i_grauguss1s)),
              QStringLiteral("GG_1_S"));
}

TEST_F(WasserDVGWTags, MitgelieferteDateiOhneFehlerUndEindeutig)
{
    ASSERT_TRUE(ftags.lies_datei(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/wasser_dvgwtags.inf")));
    EXPECT_TRUE(fehler().isEmpty()) << fehler().join(QLatin1Char('\n')).toStdString();
    // Every DVGW statistics column of the older scheme and of the 2013 tables.
    EXPECT_EQ(ftags.gib_spalten().size(), 2u + 205u + 117u + 140u);
    QSet<QString> tags;
    // The reader keeps the spelling it finds, as GG_1_S shows above, so lower case is a rule for
    // the shipped file itself. Tags must be unique because the lookup from tag to column can
    // return just one column.
    for (const CQString& tag : ftags.gib_tags()) {
        EXPECT_EQ(QString(tag), tag.toLower());
        EXPECT_FALSE(tags.contains(tag)) << QString(tag).toStdString();
        tags.insert(tag);
    }
    // Columns and tags are parallel lists, with index i naming the same line in both. The round
    // trip holds for each line only while no tag occurs twice.
    for (size_t i = 0; i < ftags.gib_spalten().size(); ++i)
        EXPECT_EQ(ftags.gib_spalte_zu_tag(ftags.gib_tags()[i]), ftags.gib_spalten()[i]);
    // The alias works only if the shipped file contains the tag it leads to.
    EXPECT_EQ(ftags.gib_spalte_zu_tag(QStringLiteral("STRUK_WASSER_ENDK")), static_cast<unsigned int>(e_wn_d_abgabelv));
}

}  // namespace
}  // namespace orvesta::test
