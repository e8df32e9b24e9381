/*
 * The tests pin down how uebernehme_werte takes values from a template stage into another stage,
 * once filling gaps only and once overwriting. They build both stages on one fault, call the
 * method and read the target back. The fixture also supplies the data interface that decides
 * whether an end time moves along with a new begin. Two cases go beyond plain fields: texts made
 * of several sections, and a customer count that follows from a rule.
 */
#include "tests/zevav/model/vu_testhilfe.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vdnnetzwerte.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A data interface that answers "/Orvesta/Auto_VUEnde" when it has a value.
class EndeDaten : public CDatenInterface {
public:
    // Any other key, or a missing fwert, gives an invalid QVariant, which stands for a setting
    // that is not there and differs from one that is false.
    QVariant gib_einstellung(const CQString& schluessel) override
    {
        if (schluessel != QLatin1String("/Orvesta/Auto_VUEnde") || !fwert) return QVariant();
        return QVariant(*fwert);
    }
    std::optional<bool> fwert;
};

class VuUebernahmeTest : public vu_test::VuTest {
protected:
    // The source is a function that looks at fdaten_da when it is called, so a test can make the
    // interface disappear by changing the flag.
    VuUebernahmeTest()
    {
        setze_auswertungs_daten_interface_quelle([this] { return fdaten_da ? &fdaten : nullptr; });
    }
    // The registered function captures this, so it must be removed before the fixture is gone.
    ~VuUebernahmeTest() override { setze_auswertungs_daten_interface_quelle(nullptr); }

    // The fault is created at the first call and reused within the test, so template and target
    // belong to the same fault.
    CStoerung& st() { return fst ? *fst : *(fst = &stoerung(1, 2, 2023)); }

    EndeDaten fdaten;
    bool fdaten_da = true;
    CStoerung* fst = nullptr;
};

TEST_F(VuUebernahmeTest, FillingKeepsSetValuesOverwritingReplacesThem)
{
    for (bool ueberschreiben : {false, true}) {
        CVersorgungsstufen& vorlage = stufe(st(), "01.02.2023 10:00:00", nullptr);
        vorlage.setze_uw(CQString("UW Nord"));
        vorlage.setze_unterbr_wirkleistung_direkt(2.0);
        vorlage.setze_energie(5.0);
        CVersorgungsstufen& gesetzt = stufe(st(), "01.02.2023 09:05:00", nullptr);
        gesetzt.setze_uw(CQString("UW Sued"));
        gesetzt.setze_unterbr_wirkleistung_direkt(1.0);
        gesetzt.setze_energie(3.0);
        // The empty stage must end up with the template's values in both modes, since it has
        // nothing to keep.
        CVersorgungsstufen& leer = stufe(st(), nullptr, nullptr);
        gesetzt.uebernehme_werte(vorlage, ueberschreiben);
        leer.uebernehme_werte(vorlage, ueberschreiben);
        EXPECT_TRUE(gesetzt.gib_beginn_direkt() ==
                    CZeitVDN(ueberschreiben ? "01.02.2023 10:00:00" : "01.02.2023 09:05:00"));
        EXPECT_EQ(gesetzt.gib_uw(), QString(ueberschreiben ? "UW Nord" : "UW Sued"));
        EXPECT_EQ(gesetzt.gib_unterbr_wirkleistung_direkt(), ueberschreiben ? 2.0 : 1.0);
        EXPECT_EQ(gesetzt.gib_energie(), ueberschreiben ? 5.0 : 3.0);
        EXPECT_TRUE(leer.gib_beginn_direkt() == CZeitVDN("01.02.2023 10:00:00"));
        EXPECT_EQ(leer.gib_uw(), QStringLiteral("UW Nord"));
        EXPECT_EQ(leer.gib_unterbr_wirkleistung_direkt(), 2.0);
        EXPECT_EQ(leer.gib_energie(), 5.0);
        // Values the template does not carry stay.
        EXPECT_TRUE(leer.gib_ende_direkt().ist_ungueltig());
        // Neither stage sets this field, and 99999999 is what it reads while unset.
        EXPECT_EQ(leer.gib_double0(), 99999999.0);
    }
}

TEST_F(VuUebernahmeTest, EndMovesAlongOnlyWithTheSetting)
{
    struct Fall {
        bool daten_da;
        std::optional<bool> wert;
        const char* vorlage_ende;
        const char* erwartet;
    };
    // With the setting on, the begin moves from 09:05 to 10:00 and the end by the same 55 minutes,
    // from 09:35 to 10:30. If the setting is false, has no value or the interface is absent, the
    // end stays at 09:35, even though that is before the new begin. An end in the template is
    // taken whatever the setting says.
    for (const Fall& f : {Fall{true, true, nullptr, "01.02.2023 10:30:00"},
                          Fall{true, false, nullptr, "01.02.2023 09:35:00"},
                          Fall{true, std::nullopt, nullptr, "01.02.2023 09:35:00"},
                          Fall{false, true, nullptr, "01.02.2023 09:35:00"},
                          Fall{true, true, "01.02.2023 11:00:00", "01.02.2023 11:00:00"},
                          Fall{true, false, "01.02.2023 11:00:00", "01.02.2023 11:00:00"}}) {
        fdaten_da = f.daten_da;
        fdaten.fwert = f.wert;
        CVersorgungsstufen& vorlage = stufe(st(), "01.02.2023 10:00:00", f.vorlage_ende);
        CVersorgungsstufen& vu = stufe(st(), "01.02.2023 09:05:00", "01.02.2023 09:35:00");
        vu.uebernehme_werte(vorlage, true);
        EXPECT_TRUE(vu.gib_ende_direkt() == CZeitVDN(f.erwartet)) << f.daten_da << " " << f.erwartet;
    }
}

TEST_F(VuUebernahmeTest, StageTypeZeroIsNeverTaken)
{
    CVersorgungsstufen& vorlage = stufe(st(), nullptr, nullptr);
    CVersorgungsstufen& vu = stufe(st(), nullptr, nullptr);
    // The template has no type set yet, so even overwriting leaves the 2. Its later 4 is refused
    // when filling, because 2 counts as set, and taken when overwriting.
    vu.setze_vutyp(2);
    vu.uebernehme_werte(vorlage, true);
    EXPECT_EQ(vu.gib_vutyp(), 2);
    vorlage.setze_vutyp(4);
    vu.uebernehme_werte(vorlage, false);
    EXPECT_EQ(vu.gib_vutyp(), 2);
    vu.uebernehme_werte(vorlage, true);
    EXPECT_EQ(vu.gib_vutyp(), 4);
}

TEST_F(VuUebernahmeTest, SectionsOfCompositeTextsSeparately)
{
    // The tab character separates the sections. The template has only the third section and the
    // target the first two, so the result joins all three: an empty section of the template erases
    // nothing, even when overwriting.
    const QString T(QChar(9));
    CVersorgungsstufen& vorlage = stufe(st(), nullptr, nullptr);
    vorlage.setze_stkennung(CQString(T + T + "Kompakt"));
    vorlage.setze_lv_name(CQString("Meier"));
    CVersorgungsstufen& vu = stufe(st(), nullptr, nullptr);
    vu.setze_stkennung(CQString("Station" + T + "17" + T));
    vu.setze_lv_nummer(CQString("4711"));
    vu.uebernehme_werte(vorlage, true);
    EXPECT_EQ(vu.gib_stkennung(), "Station" + T + "17" + T + "Kompakt");
    EXPECT_EQ(vu.gib_kundenname(), "4711" + T + "Meier" + T);
}

TEST_F(VuUebernahmeTest, RuledCustomersOfTheStageCountAsSet)
{
    CStoerung& oe = stoerung(2, E_SPG_20KV, 2016);
    auto n = netz(oe, 2);
    // The ruled count expected below agrees with 1000 customers over 50 stations, 20 each, times
    // the 3 stations of the stage: 60.
    n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 1000);
    n->addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 50);
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_04, 40);
    CVersorgungsstufen& vorlage = stufe(oe, nullptr, nullptr);
    vorlage.setze_anz_unterbr_kunden_direkt(12);
    CVersorgungsstufen& vu = stufe(oe, nullptr, nullptr);
    vu.setze_anz_unterbr_kunden_berechnet(true);
    vu.setze_anz_unterbr_stationen_direkt(3);
    ASSERT_EQ(vu.gib_anz_unterbr_kunden_geregelt(), 60u);
    vu.uebernehme_werte(vorlage, false);
    // The direct field is still unset, yet the template's 12 was not filled in, because the ruled
    // 60 counts as a value. Only overwriting puts the 12 there.
    EXPECT_EQ(vu.gib_anz_unterbr_kunden_direkt(), 99999999u);
    EXPECT_EQ(vu.gib_anz_unterbr_kunden_geregelt(), 60u);
    vu.uebernehme_werte(vorlage, true);
    EXPECT_EQ(vu.gib_anz_unterbr_kunden_direkt(), 12u);
    EXPECT_GT(fpruefungen, 0);
}

}  // namespace
