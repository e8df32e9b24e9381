// The answer and log line without an electricity database, and the result
// size test of its driver, on SQLite and MariaDB.
#include "tests/zevav/db/strom_datenbanktest.h"

#include "tests/users/db/bv_logsammler.h"
#include "zevav/db/datenbank_verfuegbar.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

namespace {

using orvesta::test::CBVLogSammler;
using orvesta::test::CZevavTestDatenbank;

// Checks what CImport answers and logs when no electricity database is open, and whether its
// driver can tell the size of a result. The translator stands in for a loaded language file and
// knows a single text. The size test runs once on SQLite and once on MariaDB.
class Uebersetzer : public QTranslator {
public:
    // A QTranslator without a loaded file counts as empty, and installTranslator() returns false
    // for an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char* kontext, const char* quelle, const char* = nullptr, int = -1) const override
    {
        if (QByteArray(kontext) == "CImport" && QByteArray(quelle) == "Datenbank NICHT verbunden !")
            return QStringLiteral("Database NOT connected !");
        // A null string makes Qt go on to the next translator and finally to the source text.
        return QString();
    }
};

TEST(DatenbankVerfuegbar, TextMitUndOhneUebersetzung)
{
    EXPECT_EQ(CImport::gib_text_nicht_verbunden(), CQString("Datenbank NICHT verbunden !"));
    Uebersetzer uebersetzer;
    QCoreApplication::installTranslator(&uebersetzer);
    // Fetched while the translator is installed and compared after its removal, so later tests see
    // the German text again.
    const CQString uebersetzt = CImport::gib_text_nicht_verbunden();
    QCoreApplication::removeTranslator(&uebersetzer);
    EXPECT_EQ(uebersetzt, CQString("Database NOT connected !"));
}

TEST(DatenbankVerfuegbar, MeldungAlsFehlerInDerKategorie)
{
    CBVLogSammler log;
    CImport::melde_nicht_verbunden();
    // One line in category 300 and one line in total: nothing may be logged in another category.
    EXPECT_EQ(log.zeilen(300), QStringList({"Datenbank NICHT verbunden !"}));
    EXPECT_EQ(log.zeilen().size(), 1);
}

TEST(DatenbankVerfuegbar, OhneDatenbankKeineAbfragegroesse)
{
    // Guards the precondition: a database left open would make the answer depend on its driver.
    ASSERT_EQ(gib_zevav_datenbank(), nullptr);
    EXPECT_FALSE(CImport::hat_abfragegroesse());
}

class Abfragegroesse : public orvesta::test::CStromDatenbankTest {
protected:
    Abfragegroesse() : CStromDatenbankTest("orv_verfuegbar") {}
};

TEST_P(Abfragegroesse, NachTreiber)
{
    ASSERT_TRUE(fbereit);
    // SQLite does not report result sizes, MariaDB does.
    EXPECT_EQ(CImport::hat_abfragegroesse(), GetParam() == CZevavTestDatenbank::MariaDB);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Abfragegroesse,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
