// The values of the template variables of a gas fault: catalogue texts of
// the code variables, the column rule by column type and record, the number
// format of "/Orvesta/CSV-Dezimalpunkt", and what stays as written.
#include "tests/gas/kunden/berichte_testhilfen.h"

#include "gas/kunden/cgasmailvorlagen.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/ctablemodell.h"

#include <QLocale>

using namespace gas_berichte_test;

namespace {

class GasVariablenwert : public GasBerichtTest {
protected:
    GasVariablenwert() : falter_punkt(gib_sv_csv_dezimalpunkt().gib_wert()), falte_sprache(QLocale())
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        fstoerung = stoerung("F1");
        fstoerung->setze_string(e_gs_s_meld_inhalt, CQString("1"));
        fstoerung->setze_string(e_gs_s_stoerort, CQString("L"));
        fstoerung->setze_bool(e_gs_b_abgeschlossen, true);
        fstoerung->setze_double(e_gs_d_druck, 1234.5);
        fstoerung->setze_int(e_gs_i_uva, 12345);
    }
    ~GasVariablenwert() override
    {
        gib_sv_csv_dezimalpunkt().setze_wert(falter_punkt);
        QLocale::setDefault(falte_sprache);
    }
    QString wert(const char* variable) const { return gib_gas_variablenwert(fstoerung, QString::fromLatin1(variable)); }

    CGasStoerung* fstoerung = nullptr;

private:
    EBool falter_punkt;
    QLocale falte_sprache;
};

TEST_F(GasVariablenwert, CodesSpaltenUndUnbekanntes)
{
    gib_sv_csv_dezimalpunkt().setze_wert(E_JA);
    const struct {
        const char* variable;
        const char* wert;
    } faelle[] = {
        // Catalogue texts from the shipped catalogue file.
        {"$Xe_gs_s_meld_inhalt", "Gasgeruch"},
        {"$Xe_gs_s_stoerort", "Leitung"},
        {"$e_gs_s_stoerort", "L"},
        {"$e_gs_b_abgeschlossen", "Ja"},
        {"$e_gs_d_druck", "1234.5"},
        {"$e_gs_i_uva", "12345"},
        // No damage location, no stage: the variable stays.
        {"$Xe_go_s_so", "$Xe_go_s_so"},
        {"$e_go_s_so", "$e_go_s_so"},
        {"$e_gv_d_lvmin", "$e_gv_d_lvmin"},
        {"$e_gv_i_kg", "$e_gv_i_kg"},
        // A code variable outside the table, no column, a lone "$".
        {"$Xe_gs_s_nummer", "$Xe_gs_s_nummer"},
        {"$unbekannt", "$unbekannt"},
        {"$", "$"},
    };
    for (const auto& f : faelle) EXPECT_EQ(wert(f.variable), QString::fromUtf8(f.wert)) << f.variable;
}

TEST_F(GasVariablenwert, ErsterSchadensortUndErsteStufe)
{
    CGasSchaden* schaden = fstoerung->neuer_schaden(true);
    schaden->setze_string(e_go_s_so, CQString("L"));
    fstoerung->neuer_schaden(true)->setze_string(e_go_s_so, CQString("HA"));
    CGasVersorgungsstufen* stufe = fstoerung->neue_versorgungsstufe(true);
    stufe->setze_int(e_gv_i_kg, 3);
    EXPECT_EQ(wert("$Xe_go_s_so"), QStringLiteral("Leitung"));
    EXPECT_EQ(wert("$e_go_s_so"), QStringLiteral("L"));
    EXPECT_EQ(wert("$e_gv_i_kg"), QStringLiteral("3"));
    // With a stage the total is taken instead of the column.
    EXPECT_NE(wert("$e_gv_d_lvmin"), QStringLiteral("$e_gv_d_lvmin"));
}

// "No" keeps the user's locale: German decimal comma and grouping.
TEST_F(GasVariablenwert, ZahlenNachDezimalpunktEinstellung)
{
    gib_sv_csv_dezimalpunkt().setze_wert(E_NEIN);
    EXPECT_EQ(wert("$e_gs_d_druck"), QStringLiteral("1.234,5"));
    EXPECT_EQ(wert("$e_gs_i_uva"), QStringLiteral("12.345"));
    gib_sv_csv_dezimalpunkt().setze_wert(E_JA);
    EXPECT_EQ(wert("$e_gs_d_druck"), QStringLiteral("1234.5"));
    EXPECT_EQ(wert("$e_gs_i_uva"), QStringLiteral("12345"));
}

// The template of a report with actions through the report object: a line
// holding only an empty comment block disappears.
TEST_F(GasVariablenwert, VorlageDesBerichts)
{
    schreibe("mailbody.txt", "$BETREFF[Störung $e_gs_s_nummer]\nOrt $Xe_gs_s_stoerort\n$e_gs_x_kommentar\n\nEnde\n");
    vorlage("gasstoerung.xsl");
    CGasXmlBericht* b = bericht();
    b->zeige_bericht_mit_aktionen(fstoerung, {}, CQString(), CQString(), CQString());
    EXPECT_EQ(QString(b->gib_mailtext()), QStringLiteral("Ort Leitung\n\nEnde\n"));
    EXPECT_EQ(QString(b->gib_betreff()), QStringLiteral("Störung F1"));
    delete b->gib_berichtsfenster();
    delete b;
}

}  // namespace
