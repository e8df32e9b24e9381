// The log object around a log4cpp category.

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/kernvariablen.h"

#include <gtest/gtest.h>

#include <log4cpp/AppenderSkeleton.hh>
#include <log4cpp/Category.hh>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class Sammelappender : public log4cpp::AppenderSkeleton {
public:
    Sammelappender() : log4cpp::AppenderSkeleton("Sammler") {}
    void close() override {}
    bool requiresLayout() const override { return false; }
    void setLayout(log4cpp::Layout*) override {}
    std::vector<std::pair<int, std::string>> zeilen;

protected:
    void _append(const log4cpp::LoggingEvent& e) override { zeilen.emplace_back(e.priority, e.message); }
};

// A category of its own per test, with a collecting appender.
class Kategorie : public ::testing::Test {
protected:
    void SetUp() override
    {
        name = std::string("Orvesta.Test.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        cat = std::make_unique<CQCat>(name);
        ASSERT_NE(cat->gib_kategorie(), nullptr);
        cat->gib_kategorie()->setAdditivity(false);
        cat->gib_kategorie()->addAppender(sammler);
    }
    void TearDown() override { cat->gib_kategorie()->removeAppender(&sammler); }

    std::string name;
    std::unique_ptr<CQCat> cat;
    Sammelappender sammler;
};

TEST_F(Kategorie, JedePrioritaetMitIhrerZahl)
{
    cat->gib_kategorie()->setPriority(700);
    cat->fatal("f");
    cat->crit(std::string("c"));
    cat->error(CQString("e"));
    cat->warn("w");
    cat->info("i");
    cat->debug("d");
    cat->log(500, "n");
    const std::vector<std::pair<int, std::string>> erwartet = {
        {0, "f"}, {200, "c"}, {300, "e"}, {400, "w"}, {600, "i"}, {700, "d"}, {500, "n"}};
    EXPECT_EQ(sammler.zeilen, erwartet);
}

TEST_F(Kategorie, PrioritaetFiltert)
{
    cat->gib_kategorie()->setPriority(400);
    cat->info("nicht");
    cat->debug("nicht");
    cat->warn("ja");
    cat->fatal("immer");
    ASSERT_EQ(sammler.zeilen.size(), 2u);
    EXPECT_EQ(sammler.zeilen[0].second, "ja");
    EXPECT_EQ(sammler.zeilen[1], std::make_pair(0, std::string("immer")));
    EXPECT_FALSE(cat->ist_debug());
    cat->gib_kategorie()->setPriority(700);
    EXPECT_TRUE(cat->ist_debug());
}

TEST_F(Kategorie, QtTextGehtAlsUtf8)
{
    cat->gib_kategorie()->setPriority(700);
    cat->error(CQString(QString::fromUtf8("Größe")));
    ASSERT_EQ(sammler.zeilen.size(), 1u);
    EXPECT_EQ(sammler.zeilen[0].second, "Größe");
}

TEST_F(Kategorie, GleicherNameGleicheKategorie)
{
    std::unique_ptr<CQCat> zweite(CQCat::erzeuge(name));
    EXPECT_EQ(zweite->gib_kategorie(), cat->gib_kategorie());
    EXPECT_EQ(log4cpp::Category::exists(name), cat->gib_kategorie());
    EXPECT_EQ(zweite->gib_klassen_id(), CQCat::klassen_id());
    EXPECT_TRUE(zweite->ist_typ(CObjekt::klassen_id()));
}

TEST(CQCatInstanz, GemeinsameKategorieUndStandardname)
{
    CQCat* instanz = CQCat::gib_instanz();
    ASSERT_NE(instanz, nullptr);
    EXPECT_EQ(CQCat::gib_instanz(), instanz);

    // Default-constructed objects share the category of the first one; a
    // later standard name does not change it.
    const CQString alt = CQCat::gib_standardname();
    CQCat::setze_standardname(CQString("orvesta"));
    EXPECT_EQ(CQCat::gib_standardname(), QString("ORVESTA"));
    CQCat neu;
    EXPECT_EQ(neu.gib_kategorie(), instanz->gib_kategorie());
    CQCat::setze_standardname(alt);

    CQCat andere("Orvesta.Modul");
    CQCat::setze_instanz(&andere);
    EXPECT_EQ(CQCat::gib_instanz(), &andere);
    CQCat::setze_instanz(instanz);
    EXPECT_EQ(CQCat::gib_instanz(), instanz);
}

TEST(Ausgabeschalter, DebugUndAscii)
{
    setze_debug_ausgabe(true);
    EXPECT_TRUE(ist_debug_ausgabe());
    EXPECT_EQ(gib_sv_debug_ausgabe().gib_wert(), E_JA);
    setze_debug_ausgabe(false);
    EXPECT_FALSE(ist_debug_ausgabe());
    EXPECT_EQ(gib_sv_debug_ausgabe().gib_wert(), E_NEIN);

    EXPECT_FALSE(ist_ascii_ausgabe());
    gib_sv_ascii_ausgabe().setze_wert(E_JA);
    EXPECT_TRUE(ist_ascii_ausgabe());
    gib_sv_ascii_ausgabe().setze_wert(E_NEIN);
}

}  // namespace
