#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/kernvariablen.h"
#include "tests/foundation/core/protokollfaenger.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <memory>

namespace {

KlassenId record_excel();
ORV_RECORD_FUNKTION(record_excel, "CQIOZeileExcel")

class CQFehlerTest : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        falt = gib_sv_debug_ausgabe_in_fehlertxt().gib_wert();
        gib_sv_debug_ausgabe_in_fehlertxt().setze_wert(E_JA);
    }
    void TearDown() override { gib_sv_debug_ausgabe_in_fehlertxt().setze_wert(falt); }
    std::vector<std::string> log() const
    {
        return orvesta::test::lese_zeilen(fverz.pfad("fehler.txt"));
    }
    EBool falt = E_JA;
};

} // namespace

TEST_F(CQFehlerTest, EintragWieDerKernfehler)
{
    CQFehler(E_FATALER_FEHLER, record_excel(), "gib_element", "Es sind keine Elemente enthalten!");
    CQFehler(E_EINGABEFEHLER, funktion_klasse(), "lies", "Störung");
    CQFehler(E_EINGABEFEHLER, nullptr, "lies", "ohne");
    const auto z = log();
    ASSERT_EQ(z.size(), 9u);
    EXPECT_EQ(z[1], "FATALER FEHLER: in Klasse CQIOZeileExcel, Methode gib_element: ");
    EXPECT_EQ(z[2], "Es sind keine Elemente enthalten!");
    EXPECT_EQ(z[4], "EINGABEFEHLER: in Methode oder Funktion  lies: ");
    EXPECT_EQ(z[5], "Störung");
    EXPECT_EQ(z[7], "");
}

TEST_F(CQFehlerTest, KopienUndZweiArgumenteSchreibenNichts)
{
    const CQFehler nur_text(E_PROGRAMMIERFEHLER, "t");
    EXPECT_FALSE(QFileInfo::exists(fverz.qpfad("fehler.txt")));
    EXPECT_TRUE(nur_text.gib_methode().isEmpty());
    EXPECT_EQ(nur_text.gib_klasse(), nullptr);

    const CQFehler f(E_SYNTAXFEHLER, record_excel(), "m", "x");
    const CQFehler kopie(f);
    std::unique_ptr<CQFehler> heap(f.kopiere());
    EXPECT_EQ(heap->gib_text(), QStringLiteral("x"));
    EXPECT_EQ(heap->gib_typ(), E_SYNTAXFEHLER);
    EXPECT_EQ(heap->gib_klasse(), record_excel());
    EXPECT_EQ(log().size(), 3u);
}

TEST_F(CQFehlerTest, AusgeschaltetKeineDatei)
{
    gib_sv_debug_ausgabe_in_fehlertxt().setze_wert(E_NEIN);
    try {
        throw CQFehler(E_EINGABEFEHLER, record_excel(), "m", "t");
    } catch (CFehlerBasis& f) {
        f.melde(true);
    }
    EXPECT_FALSE(QFileInfo::exists(fverz.qpfad("fehler.txt")));
}

TEST(CQFehlertyp, Texte)
{
    EXPECT_EQ(CQFehler::gib_fehlertyp_text(0), QStringLiteral("FATALER FEHLER"));
    EXPECT_EQ(CQFehler::gib_fehlertyp_text(6), QStringLiteral("DEBUG"));
    EXPECT_EQ(CQFehler::gib_fehlertyp_text(7), QStringLiteral("KEIN GUELTIGER FEHLERTYP"));
    EXPECT_EQ(CQFehler::gib_fehlertyp_text(-1), QStringLiteral("KEIN GUELTIGER FEHLERTYP"));
}
