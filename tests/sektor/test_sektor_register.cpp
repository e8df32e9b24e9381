/*
 * Tests the helpers behind the sector registers: masking of text blocks, the next free number, the
 * class list read from a text, the rule text, and the take-over of nets into a register. The first
 * four are plain functions checked with input and expected output. The register is a template, so
 * it is tested with a small key and net type of its own, whose destructor counts deletions to show
 * who frees which object.
 */
#include "sektor/csektordatensatz.h"
#include "sektor/csektorregister.h"
#include "sektor/sektor_plausiklassen.h"
#include "sektor/sektor_regeln.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(SektorTextmaske, MaskedTextsRoundTripAndCannotSplit)
{
    const QString marke = QStringLiteral("ZEL-EOB");
    const QString trenner = QStringLiteral("\n<ZEL-EOB>\n");
    // Masking puts a backslash before the ">" that closes a mark, whatever its case. A mark that
    // already has one gets a second, so unmasking can take exactly one away and the text comes
    // back unchanged. Without the closing ">" there is no mark and the text stays as it is.
    const struct {
        const char* klar;
        const char* maskiert;
    } faelle[] = {{"ohne", "ohne"},
                  {"<ZEL-EOB>", "<ZEL-EOB\\>"},
                  {"a\n<zel-eob>\nb", "a\n<zel-eob\\>\nb"},
                  {"<ZEL-EOB\\>", "<ZEL-EOB\\\\>"},
                  {"<ZEL-EOB><ZEL-EOB>", "<ZEL-EOB\\><ZEL-EOB\\>"},
                  {"<ZEL-EOB", "<ZEL-EOB"},
                  {"\\<ZEL>", "\\<ZEL>"}};
    for (const auto& f : faelle) {
        const CQString maskiert = maskiere_textblock(CQString(f.klar), marke);
        EXPECT_EQ(maskiert, QString::fromUtf8(f.maskiert)) << f.klar;
        EXPECT_FALSE(maskiert.contains(trenner, Qt::CaseInsensitive)) << f.klar;
        EXPECT_EQ(demaskiere_textblock(maskiert, marke), QString::fromUtf8(f.klar)) << f.klar;
    }
    // A plain mark is no escaped one: unmasking leaves it.
    EXPECT_EQ(demaskiere_textblock(CQString("<ZEL-EOB>"), marke), QStringLiteral("<ZEL-EOB>"));
}

TEST(SektorEndnummer, NextFreeNumberSkipsTakenOnes)
{
    // From 00001 the search passes the taken 00002 and 00003 and ends at 00004. An empty start
    // leads to 00001, and the five digits are kept.
    const std::set<QString> belegt = {QStringLiteral("00002"), QStringLiteral("00003")};
    const auto frei = [&](const CQString& n) { return !belegt.count(n); };
    EXPECT_EQ(gib_naechste_freie_nummer(CQString(), frei), QStringLiteral("00001"));
    EXPECT_EQ(gib_naechste_freie_nummer(CQString("00001"), frei), QStringLiteral("00004"));
    // The start itself is never the answer, even when free.
    EXPECT_EQ(gib_naechste_freie_nummer(CQString("00005"), frei), QStringLiteral("00006"));
    // A start that is not a plain number has no successor, and the answer is empty.
    EXPECT_EQ(gib_naechste_freie_nummer(CQString("N9"), frei), QString());
    EXPECT_EQ(gib_naechste_freie_nummer(CQString("N"), frei), QString());
}

TEST(SektorPlausiklassen, ClassZeroFirstThenEachNumberOnce)
{
    // Parts are separated by ";", and those that are no whole number, such as "x", "1.5" or
    // nothing, are dropped. Class 0 leads even if the text names it later: "3;0" gives 0, 3.
    const struct {
        const char* text;
        std::vector<int> klassen;
    } faelle[] = {{"", {0}}, {";", {0}}, {"1;x;1;;2", {0, 1, 2}}, {"3;0", {0, 3}}, {"2;2", {0, 2}}, {"1.5;7", {0, 7}}};
    for (const auto& f : faelle)
        EXPECT_EQ(gib_plausiklassen_aus_text(QString::fromUtf8(f.text)), f.klassen) << f.text;
}

TEST(SektorRegeln, RuleTextWithNumberAndMark)
{
    const CRegeltabelle regeln = {{QStringLiteral("M01"), QStringLiteral("Text")}};
    bool gefunden = false;
    // The expected ending is a backslash and the letter n, twice, and not two real line breaks.
    EXPECT_EQ(gib_sektor_regeltext(regeln, CQString("M01"), true, true, gefunden), QStringLiteral("M01 : Text\\n\\n"));
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(gib_sektor_regeltext(regeln, CQString("M01"), false, false, gefunden), QStringLiteral("Text"));
    // A missing rule still gives the number part, so a caller must look at gefunden and not at
    // whether the text is empty. The flag was true before, which proves that it is reset.
    EXPECT_EQ(gib_sektor_regeltext(regeln, CQString("M02"), true, false, gefunden), QStringLiteral("M02 : "));
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(gib_sektor_regeltext({}, CQString("M02"), false, false, gefunden), QString());
}

}  // namespace

namespace {

struct STestSchluessel : CBasisSchluessel {
    STestSchluessel(const char* evunr, const char* netz_nr, int jahr)
        : CBasisSchluessel(99999999, CQString(evunr), CQString(netz_nr), jahr)
    {
    }
    unsigned int gib_jahr() const { return static_cast<unsigned int>(fwert); }
    const CQString& gib_evunr() const { return ftext; }
    const CQString& gib_netz_nr() const { return ftext2; }
};

struct STestNetz {
    STestNetz(const char* evunr, const char* netz_nr, int jahr, int& geloescht)
        : schluessel(evunr, netz_nr, jahr), fgeloescht(geloescht)
    {
    }
    // The counter belongs to the test and must outlive the nets.
    ~STestNetz() { ++fgeloescht; }
    const STestSchluessel& gib_schluessel() const { return schluessel; }
    int gib_id() const { return -1; }
    STestSchluessel schluessel;
    int& fgeloescht;
};

TEST(SektorNetzregister, UebernimmtNurNeueUndMeldetFehler)
{
    int geloescht = 0;
    CSektorNetzregister<STestNetz, STestSchluessel> reg;
    auto* da = new STestNetz("1", "A", 2020, geloescht);
    reg.liste.push_back(da);
    auto* doppelt = new STestNetz("1", "A", 2020, geloescht);
    auto* unvollstaendig = new STestNetz("1", "", 2020, geloescht);
    auto* neu = new STestNetz("2", "B", 2020, geloescht);
    int aufrufe = 0;
    // da is already listed and is neither added again nor deleted. doppelt is another object with
    // the same key, so the register deletes it and the pointer must not be used afterwards. The
    // net with the empty number is taken over, and the callback runs once for the whole batch.
    reg.uebernimm({da, doppelt, unvollstaendig, neu}, [&] { ++aufrufe; });
    EXPECT_EQ(reg.liste, (std::vector<STestNetz*>{da, unvollstaendig, neu}));
    EXPECT_EQ(geloescht, 1);
    EXPECT_EQ(aufrufe, 1);

    // An error of the rebuild is reported; what was taken over stays.
    auto* spaeter = new STestNetz("3", "C", 2020, geloescht);
    // The exception does not leave uebernimm(), otherwise the test would end here.
    reg.uebernimm({spaeter}, [] { throw CFehler(E_EINGABEFEHLER, nullptr, "test", "doppelt"); });
    EXPECT_EQ(reg.liste.size(), 4u);
    for (STestNetz* netz : reg.liste)
        delete netz;
    // One duplicate and the four listed nets make 5, so each net was deleted once.
    EXPECT_EQ(geloescht, 5);
}

}  // namespace
