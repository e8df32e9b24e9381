// The command line of the desktop program: both passes, keywords, value
// options and the batch lists.
#include "foundation/gui/cbatchlauf.h"
#include "zevav/app/programm_kommandozeile.h"

#include <gtest/gtest.h>

namespace {

// Puts a program path in front, as in a real argument vector, so the tests list only what follows
// it.
QStringList argumente(std::initializer_list<const char*> liste)
{
    QStringList a{QStringLiteral("/opt/orvesta/bin/OrvestaQt")};
    for (const char* s : liste) a << QString::fromUtf8(s);
    return a;
}

// The keyword is what follows the first hyphen, in lower case: "a-b-C" gives "b-c" and "--gas"
// gives "-gas". Text before the hyphen is ignored, and without a hyphen the result is empty.
TEST(ProgrammKommandozeile, Schluesselwort)
{
    const struct {
        const char* argument;
        const char* wort;
    } faelle[] = {{"-Gas", "gas"}, {"x-gas", "gas"}, {"gas", ""}, {"--gas", "-gas"},
                  {"-", ""},       {"/REGSERVER", ""}, {"a-b-C", "b-c"}};
    for (const auto& f : faelle)
        EXPECT_EQ(gib_schluesselwort(QString::fromUtf8(f.argument)), QString::fromUtf8(f.wort)) << f.argument;
}

TEST(ProgrammKommandozeile, ErsteRunde)
{
    // Case does not matter, and an unknown word is passed over. Translations are on unless
    // -NoPrLang switches them off.
    SErsteRunde r = lies_erste_runde(argumente({"-CONS", "-NoPrLang", "egal"}));
    EXPECT_TRUE(r.konsole);
    EXPECT_FALSE(r.uebersetzungen);
    EXPECT_TRUE(r.registrierung.isEmpty());

    // The first registration argument wins; the later /REGSERVER does not replace it.
    r = lies_erste_runde(argumente({"-cons", "/unregserver", "/REGSERVER"}));
    EXPECT_EQ(r.registrierung, QStringLiteral("/unregserver"));

    // The same words without a hyphen are no keywords, so both defaults remain.
    r = lies_erste_runde(argumente({"cons", "noprlang"}));
    EXPECT_FALSE(r.konsole);
    EXPECT_TRUE(r.uebersetzungen);
}

TEST(ProgrammKommandozeile, Startsektor)
{
    // Each row gives arguments and the expected sector. With "-gas", "-zevav" the later keyword
    // wins and gives 0, which is a real sector value and differs from OVMISC_NICHT_GESETZT.
    const struct {
        std::initializer_list<const char*> args;
        unsigned sektor;
    } faelle[] = {{{"-GAS"}, 1u},
                  {{"gas"}, OVMISC_NICHT_GESETZT},
                  {{"x-wasser"}, 2u},
                  {{"-fernwaerme"}, 3u},
                  {{"-abwasser"}, 4u},
                  {{"-gas", "-zevav"}, 0u},
                  {{"--gas"}, OVMISC_NICHT_GESETZT},
                  {{"-asset"}, OVMISC_NICHT_GESETZT},
                  // A consumed value yields no keyword.
                  {{"-evu", "-gas"}, OVMISC_NICHT_GESETZT}};
    for (const auto& f : faelle) {
        CBatchLauf batch;
        // The first argument serves as the label of a failing row, so every row needs at least
        // one.
        EXPECT_EQ(lies_zweite_runde(argumente(f.args), batch).startsektor, f.sektor) << *f.args.begin();
    }
}

TEST(ProgrammKommandozeile, SchalterUndKonvertierung)
{
    CBatchLauf batch;
    const SZweiteRunde r = lies_zweite_runde(
        argumente({"-cons", "-CONS", "-Version", "-service", "x-nlsimport", "-convertencryptionmode_user",
                   "-ConvertEncryptionMode_Revert_DB", "convertencryptionmode"}),
        batch);
    // A count and not a switch: "-cons" and "-CONS" add up to 2.
    EXPECT_EQ(r.konsolenzeilen, 2);
    EXPECT_TRUE(r.nur_version);
    EXPECT_TRUE(r.servicemodus);
    EXPECT_TRUE(r.nlsimport);
    // Position 2 belongs to the _user keyword and position 4 to _Revert_DB. The last argument has
    // no hyphen and sets nothing.
    const bool erwartet[5] = {false, false, true, false, true};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.konvertierung[i], erwartet[i]) << i;
    // Batch mode needs its own keyword; none of these switches turns it on.
    EXPECT_FALSE(batch.ist_batch());
}

TEST(ProgrammKommandozeile, PluginPfad)
{
    CBatchLauf batch;
    SZweiteRunde r = lies_zweite_runde(argumente({"-set_plugin_path", "myplugins"}), batch);
    EXPECT_TRUE(r.pluginpfad);
    EXPECT_EQ(r.pluginordner, QStringLiteral("myplugins"));
    EXPECT_EQ(r.startsektor, OVMISC_NICHT_GESETZT);

    // The following argument is examined on its own as well.
    r = lies_zweite_runde(argumente({"-set_plugin_path", "-gas"}), batch);
    EXPECT_EQ(r.pluginordner, QStringLiteral("-gas"));
    EXPECT_EQ(r.startsektor, 1u);

    // As the last argument the option has no value. It still counts as given, and the folder falls
    // back to "plugins".
    r = lies_zweite_runde(argumente({"-set_plugin_path"}), batch);
    EXPECT_TRUE(r.pluginpfad);
    EXPECT_EQ(r.pluginordner, QStringLiteral("plugins"));
}

TEST(ProgrammKommandozeile, BatchOptionen)
{
    CBatchLauf batch;
    // Options that differ by one letter, such as -inf and -infm, stand side by side to show that
    // keywords are matched whole and not by their beginning.
    const SZweiteRunde r = lies_zweite_runde(
        argumente({"-BATCH", "-netz", "a.xml,,b.xml", "-Netz", "c.xml", "-stoer", "s.xml", "-struk", "t1,t2",
                   "-inf", "x.inf", "-infm", "m.inf", "-excel", "x.xlsx", "-excelm", "m.xlsx", "-evu", "10042",
                   "-log", "bericht.html", "-supportsp", "de", "-jahr", "2024"}),
        batch);
    EXPECT_TRUE(batch.ist_batch());
    // Lists split at commas, drop empty pieces and grow with each repetition: "a.xml,,b.xml"
    // followed by "c.xml" gives three entries.
    EXPECT_EQ(batch.gib_netze(), (QStringList{"a.xml", "b.xml", "c.xml"}));
    EXPECT_EQ(batch.gib_stoerungen(), QStringList{"s.xml"});
    EXPECT_EQ(batch.gib_strukturen(), (QStringList{"t1", "t2"}));
    EXPECT_EQ(batch.gib_inf(), QStringLiteral("x.inf"));
    EXPECT_EQ(batch.gib_infm(), QStringLiteral("m.inf"));
    EXPECT_EQ(batch.gib_excel(), QStringLiteral("x.xlsx"));
    EXPECT_EQ(batch.gib_excelm(), QStringLiteral("m.xlsx"));
    EXPECT_EQ(batch.gib_evu(), QStringLiteral("10042"));
    EXPECT_EQ(batch.gib_protokolldatei(), QStringLiteral("bericht.html"));
    EXPECT_EQ(batch.gib_jahr(), 2024);
    // The support folder is returned in the result, while the batch options above land in the
    // batch object.
    EXPECT_EQ(r.supportordner, QStringLiteral("de"));
}

TEST(ProgrammKommandozeile, Jahr)
{
    // -1 means that no year was given, also when -jahr comes last without a value; 0 means that
    // the value was not a number. When repeated, the last year counts, here 2019.
    const struct {
        std::initializer_list<const char*> args;
        int jahr;
    } faelle[] = {{{}, -1}, {{"-jahr"}, -1}, {{"-jahr", "zwanzig"}, 0}, {{"-jahr", "2023", "-JAHR", "2019"}, 2019}};
    for (const auto& f : faelle) {
        // A new object per row, so that no year from an earlier row can show through.
        CBatchLauf batch;
        lies_zweite_runde(argumente(f.args), batch);
        EXPECT_EQ(batch.gib_jahr(), f.jahr);
    }
}

TEST(ProgrammKommandozeile, WertAmEndeUndUnbekanntes)
{
    CBatchLauf batch;
    // -inf ends the line, so there is no value to take and the field stays empty. The unknown
    // words, with or without a hyphen, leave the defaults alone.
    const SZweiteRunde r = lies_zweite_runde(argumente({"unbekannt", "-unbekannt", "-inf"}), batch);
    EXPECT_TRUE(batch.gib_inf().isEmpty());
    EXPECT_EQ(r.startsektor, OVMISC_NICHT_GESETZT);
    // Null and not merely empty: the option was never given.
    EXPECT_TRUE(r.supportordner.isNull());
    EXPECT_EQ(r.konsolenzeilen, 0);
}

}  // namespace
