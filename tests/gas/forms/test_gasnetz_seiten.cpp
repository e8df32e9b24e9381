// The pages "Allgemein" and "Gastechn. Anlagen" of the gas net form: what
// they show of a net by stage and year, what a typed entry stores, and that
// showing a net writes nothing back.
#include "gas/forms/cgasnetz_allg_widget.h"
#include "gas/forms/cgasnetz_anlagen_widget.h"

#include "tests/gas/forms/gas_formular_testhilfen.h"
#include "tests/support/formpruefung.h"

#include "foundation/widgets/clineedit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest/QTest>

#include <set>

using orvesta::test::CGasFormularUmgebung;
using orvesta::test::CGasTestZugriff;
using orvesta::test::gas_testnetz;

namespace {

constexpr double kUnset = 99999999.0;

class GasNetzSeiten : public ::testing::Test {
protected:
    CGasTestZugriff fzugriff;
    CGasFormularUmgebung fumgebung;
};

void tippe(QLineEdit* feld, const QString& text) { orvesta::test::tippe_gas_feld(feld, text); }

TEST_F(GasNetzSeiten, AllgemeinZeigtNachDruckstufe)
{
    struct SFall {
        int stufe;
        bool hoeher;
    };
    for (const SFall& f : {SFall{0, false}, SFall{1, false}, SFall{2, true}, SFall{3, true}, SFall{5, true}}) {
        auto netz = gas_testnetz(f.stufe, 2015);
        CGasNetz_allg_widget seite(nullptr, "fviewAllg");
        seite.setze_netz(netz.get());
        EXPECT_EQ(!seite.fLeistungEdit->isHidden(), f.hoeher) << f.stufe;
        EXPECT_EQ(!seite.fKapazitaetnachgelNBEdit->isHidden(), f.hoeher) << f.stufe;
        EXPECT_FALSE(seite.fKapazitaetvorgelNBEdit->isHidden());
        EXPECT_FALSE(seite.fdruckEdit->isHidden());
        EXPECT_TRUE(seite.fAnzahlNetzeEdit->isHidden());
        EXPECT_EQ(seite.fEinheitm0Label->text(), f.hoeher ? "> 100mbar  [Anzahl]" : "<= 100mbar  [Anzahl]");
    }
}

TEST_F(GasNetzSeiten, AllgemeinOhneDruckstufenOderPelmoraOhneNenndruck)
{
    {
        CGasFormularUmgebung ohne(0, false);
        CGasNetz_allg_widget seite;
        EXPECT_TRUE(seite.fdruckEdit->isHidden());
        EXPECT_TRUE(seite.fdruckLabel->isHidden());
    }
    CGasFormularUmgebung pelmora(1, true);
    CGasNetz_allg_widget seite;
    EXPECT_TRUE(seite.fdruckEdit->isHidden());
    auto netz = gas_testnetz(3, 2015);
    const double druck = netz->gib_double(e_gn_d_nenndruck, true);
    seite.setze_netz(netz.get());
    // Not connected in customer version 1: the field never writes.
    seite.fdruckEdit->setText(QStringLiteral("4.5"));
    seite.fAnzahlNetzeEdit->setValue(7);
    EXPECT_EQ(netz->gib_double(e_gn_d_nenndruck, true), druck);
    EXPECT_EQ(netz->gib_uint(e_gn_i_anzahl_netze, true), 99999999);
}

TEST_F(GasNetzSeiten, AllgemeinFormatiertWerte)
{
    auto netz = gas_testnetz(3, 2015);
    struct SFall {
        double druck, leistung;
        const char* druck_text;
        const char* leistung_text;
    };
    // The number field shows the decimal comma of the program's number fields.
    for (const SFall& f : {SFall{0.025, 1234.5, "0,025", "1234.5"}, SFall{1250000, 12.34, "1.25e+06", "12.3"},
                           SFall{kUnset, kUnset, "", ""}}) {
        netz->setze_double(e_gn_d_nenndruck, f.druck);
        netz->setze_double(e_gn_d_leistung, f.leistung);
        CGasNetz_allg_widget seite;
        seite.setze_netz(netz.get());
        EXPECT_EQ(seite.fdruckEdit->text(), f.druck_text);
        EXPECT_EQ(seite.fLeistungEdit->text(), f.leistung_text);
        EXPECT_EQ(netz->gib_double(e_gn_d_leistung, true), f.leistung) << "showing writes nothing back";
    }
}

TEST_F(GasNetzSeiten, AllgemeinSpeichertGetippteWerte)
{
    auto netz = gas_testnetz(3, 2015);
    CGasNetz_allg_widget seite;
    seite.setze_netz(netz.get());
    struct SFall {
        QLineEdit* feld;
        const char* text;
        int spalte;
        double wert;
    };
    const SFall faelle[] = {
        {seite.fdruckEdit, "0.025", e_gn_d_nenndruck, 0.025},
        {seite.fdruckEdit, "", e_gn_d_nenndruck, kUnset},
        {seite.fdruckEdit, "1,5", e_gn_d_nenndruck, 1.5},
        {seite.fLeistungEdit, "12,5", e_gn_d_leistung, 12.5},
        {seite.fLeistungEdit, "-3", e_gn_d_leistung, 3},  // no minus sign
        {seite.fKapazitaetvorgelNBEdit, "700", e_gn_d_kapa_vorgel_nb, 700},
        {seite.fKapazitaetnachgelNBEdit, "", e_gn_d_kapa_nachgel_nb, kUnset},
        {seite.fAnzahlLVEdit, "12", e_gn_i_anzahl_lv, 12},
        {seite.fAnzahlLVEdit, "12a", e_gn_i_anzahl_lv, kUnset},
        {seite.fAnzahlLVEdit, "", e_gn_i_anzahl_lv, kUnset},
    };
    for (const SFall& f : faelle) {
        tippe(f.feld, QString::fromUtf8(f.text));
        const double gespeichert = f.spalte == e_gn_i_anzahl_lv ? netz->gib_uint(f.spalte, true)
                                                                : netz->gib_double(f.spalte, true);
        EXPECT_DOUBLE_EQ(gespeichert, f.wert) << f.feld->objectName().toStdString() << " '" << f.text << "'";
    }
    seite.fAnzahlNetzeEdit->setValue(3);
    EXPECT_EQ(netz->gib_uint(e_gn_i_anzahl_netze, true), 3);
}

TEST_F(GasNetzSeiten, AllgemeinOhneNetzSchreibtNichts)
{
    CGasNetz_allg_widget seite;
    tippe(seite.fAnzahlLVEdit, QStringLiteral("5"));
    tippe(seite.fdruckEdit, QStringLiteral("1"));
    EXPECT_EQ(seite.gib_netz(), nullptr);
}

TEST_F(GasNetzSeiten, AllgemeinAnzeigeLaesstNetzUnveraendert)
{
    auto netz = gas_testnetz(4, 2015);
    netz->setze_double(e_gn_d_kapa_vorgel_nb, 12.34);
    netz->setze_double(e_gn_d_nenndruck, 1234567.0);
    const QStringList vorher = orvesta::test::gas_netzabbild(*netz);
    CGasNetz_allg_widget seite;
    seite.setze_netz(netz.get());
    EXPECT_EQ(seite.fAnzahlNetzeEdit->value(), 0);
    EXPECT_EQ(seite.fKapazitaetvorgelNBEdit->text(), "12.3");
    EXPECT_EQ(orvesta::test::gas_netzabbild(*netz), vorher);
}

std::set<QString> sichtbare_gruppen(const CGasNetz_Anlagen_widget& seite)
{
    std::set<QString> namen;
    for (QGroupBox* b : seite.findChildren<QGroupBox*>())
        if (!b->isHidden())
            namen.insert(b->objectName());
    return namen;
}

TEST_F(GasNetzSeiten, AnlagenGruppenNachStufeUndJahr)
{
    struct SFall {
        int stufe;
        int jahr;
        std::set<QString> gruppen;
    };
    const SFall faelle[] = {
        {0, 2016, {"armaturengB", "erdgastankstellegB", "biogasgB1", "verdichtergB"}},
        {2, 2016, {"armaturengB", "erdgastankstellegB", "biogasgB1", "verdichtergB"}},
        {0, 2017, {"biogasgB2", "biogasgB1", "verdichtergB"}},
        {3, 2016, {"armaturengB", "verdichtergB", "molchstationgB"}},
        {3, 2017, {"verdichtergB", "molchstationgB"}},
        {4, 2016,
         {"armaturengB", "molchstationgB", "verdichtergB", "speicher1gB", "speicher2gB", "speicher3gB",
          "speicherAllggB"}},
        {4, 2017, {"molchstationgB", "verdichtergB", "speicher1gB", "speicher2gB", "speicher3gB", "speicherAllggB"}},
        {5, 2020, {"molchstationgB", "verdichtergB", "speicher1gB", "speicher2gB", "speicher3gB", "speicherAllggB"}},
    };
    for (const SFall& f : faelle) {
        CGasNetz_Anlagen_widget seite;
        EXPECT_TRUE(sichtbare_gruppen(seite).empty());
        auto netz = gas_testnetz(f.stufe, f.jahr);
        seite.setze_netz(netz.get());
        EXPECT_EQ(sichtbare_gruppen(seite), f.gruppen) << f.stufe << " " << f.jahr;
    }
}

TEST_F(GasNetzSeiten, AnlagenSpeichernGetippteWerte)
{
    auto netz = gas_testnetz(4, 2015);
    CGasNetz_Anlagen_widget seite;
    seite.setze_netz(netz.get());
    struct SFall {
        QLineEdit* feld;
        const char* text;
        int spalte;
        bool gleitkomma;
        double wert;
    };
    const SFall faelle[] = {
        {seite.fA1, "3", e_gn_i_amat_fern, false, 3},
        {seite.fA1, "", e_gn_i_amat_fern, false, kUnset},
        {seite.fA1, "abc", e_gn_i_amat_fern, false, kUnset},  // letters cannot be typed
        {seite.fM2, "12", e_gn_i_molch_temp, false, 12},
        {seite.fB4, "abc", e_gn_i_bio_fluessig, false, kUnset},  // typed, not a number
        {seite.fB6, "7", e_gn_i_bio_sonst, false, 7},
        {seite.fV2, "2.5", e_gn_d_verd_leistung, true, 2.5},
        {seite.fEA1, "", e_gn_d_speich_vol, true, kUnset},
        {seite.fEA3, "9", e_gn_i_speich_beob, false, 9},
    };
    for (const SFall& f : faelle) {
        tippe(f.feld, QString::fromUtf8(f.text));
        const double gespeichert =
            f.gleitkomma ? netz->gib_double(f.spalte, true) : netz->gib_uint(f.spalte, true);
        EXPECT_DOUBLE_EQ(gespeichert, f.wert) << f.feld->objectName().toStdString() << " '" << f.text << "'";
    }
    tippe(seite.fA1, QStringLiteral("abc"));
    EXPECT_EQ(seite.fA1->text(), "");
    tippe(seite.fB4, QStringLiteral("abc"));
    EXPECT_EQ(seite.fB4->text(), "abc");
}

TEST_F(GasNetzSeiten, AnlagenAnzeigeLaesstAuchVerdeckteWerteUnveraendert)
{
    auto netz = gas_testnetz(0, 2017);
    netz->setze_double(e_gn_d_speich_vol, 1234567.0);
    netz->setze_uint(e_gn_i_amat_fern, 4);
    netz->setze_double(e_gn_d_verd_leistung, 2.5);
    const QStringList vorher = orvesta::test::gas_netzabbild(*netz);
    CGasNetz_Anlagen_widget seite;
    EXPECT_EQ(seite.objectName(), "gasnetz_anlagen");
    tippe(seite.fA1, QStringLiteral("5"));  // no net yet: nothing written
    seite.setze_netz(netz.get());
    EXPECT_EQ(seite.fEA1->text(), "1.23457e+06");
    EXPECT_EQ(seite.fV2->text(), "2.5");
    EXPECT_EQ(seite.fA1->text(), "4");
    EXPECT_EQ(seite.fB1->text(), "");
    EXPECT_EQ(orvesta::test::gas_netzabbild(*netz), vorher);
}

TEST_F(GasNetzSeiten, TexteUndBildschirmfotos)
{
    auto netz = gas_testnetz(4, 2015);
    CGasNetz_allg_widget allg;
    allg.setze_netz(netz.get());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&allg));
    orvesta::test::speichere_gas_bild(&allg, "gasnetz_allg.png");
    CGasNetz_Anlagen_widget anlagen;
    anlagen.setze_netz(netz.get());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&anlagen));
    orvesta::test::speichere_gas_bild(&anlagen, "gasnetz_anlagen.png");
}

}  // namespace
