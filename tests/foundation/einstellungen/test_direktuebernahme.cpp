/*
 * Checks when the settings dialog stores its values: check boxes, the wheel buttons and the
 * browser field write on change, while the import choices and yes/no buttons are read back after
 * close(). The fixture builds one dialog to register the keys and then resets them, together with
 * the import switches that live outside the registry. One test works on those switches without any
 * dialog and shows which setter changes which value.
 */
#include "foundation/einstellungen/ceinstellungen.h"

#include "foundation/core/cstring.h"
#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/widgets/ccombobox.h"
#include "tests/support/testhilfen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Keys the fixture returns to their defaults around a test; a key that a new test writes belongs
// in this list.
const char* const GESCHRIEBENE[] = {
    "/Privat/UrlResolveXML",          "/Privat/Auswertung/SEQ_Space",     "/Privat/Fenster_mit_Modus",
    "/Privat/Fenster_mit_Versionsnr", "/Privat/Mausrad_in_Combobox",      "/Privat/surfPane",
    "/Orvesta/VUGrenzeImport",        "/Orvesta/VUGrenzwertImport",       "/Privat/darf_stoerung_abschliessen",
    "/Privat/scrollen_auswertung",
};

// Text form of a setting, or "<fehlt>" for an unregistered key, so that a missing key shows up as
// a plain mismatch.
std::string wert(const char* schluessel)
{
    CVariableBasis* v = CVariableBasis::gib_steuervariable(schluessel);
    if (!v) return "<fehlt>";
    std::string s;
    v->gib_wert_str(s);
    return s;
}

template <class T>
T* kind(QObject* o, const char* name)
{
    T* w = o->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Fixture that isolates tests from each other, although registry, import switches and session mode
// are process-wide. The dialog built in SetUp() exists only to register the keys, which must
// happen before the first reset.
class DirektuebernahmeTest : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ImTempVerzeichnis::SetUp();
        falter_modus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus(false);
        CEinstellungen d;
        zuruecksetzen();
    }
    void TearDown() override
    {
        zuruecksetzen();
        CSessionVars::gib_instanz().setze_modus_wert(falter_modus);
        ImTempVerzeichnis::TearDown();
    }
    static void zuruecksetzen()
    {
        for (const char* k : GESCHRIEBENE)
            if (CVariableBasis* v = CVariableBasis::gib_steuervariable(k)) v->setze_auf_defaultwert();
        // These switches are kept apart from the registry values, so resetting the keys is not
        // enough. The starting state is mode 0, with the limit switched off at 10.
        setze_netz_importmodus(0);
        setze_vu_grenze_import(false, 10);
    }
    int falter_modus = 0;
};

}  // namespace

// Toggles each box twice, then changes the setting behind the dialog's back. For a box that starts
// checked, neu is false: the toggles store "Nein" and "Ja", the outside change sets "Nein", and
// closing must leave that "Nein" although the box is checked again.
TEST_F(DirektuebernahmeTest, CheckboxSchreibtSofortUndSchliessenNichtNochmal)
{
    const struct {
        const char* box;
        const char* schluessel;
    } faelle[] = {
        {"checkUrlResolveXML", "/Privat/UrlResolveXML"},
        {"b_awseqspace", "/Privat/Auswertung/SEQ_Space"},
        {"checkfenster_mit_modus", "/Privat/Fenster_mit_Modus"},
        {"checkfenster_mit_version", "/Privat/Fenster_mit_Versionsnr"},
    };
    for (const auto& f : faelle) {
        CEinstellungen d;
        QCheckBox* box = kind<QCheckBox>(&d, f.box);
        ASSERT_TRUE(box) << f.box;
        // Derived from the current state, so that setChecked() really changes the box; setting the
        // same state would send no signal and write nothing.
        const bool neu = !box->isChecked();
        box->setChecked(neu);
        EXPECT_EQ(wert(f.schluessel), neu ? "Ja" : "Nein") << f.box;
        box->setChecked(!neu);
        EXPECT_EQ(wert(f.schluessel), neu ? "Nein" : "Ja") << f.box;
        // Changed elsewhere after the toggle: closing must not write the box again.
        CVariableBasis::gib_steuervariable(f.schluessel)->setze_wert_str(neu ? "Ja" : "Nein", false);
        d.close();
        EXPECT_EQ(wert(f.schluessel), neu ? "Ja" : "Nein") << f.box;
    }
}

// The stored value, the trial box's wheel setting and its index must move together: radio_2 gives
// "3", 3 and index 2. One dialog serves the whole run, so the second and third click each replace
// an earlier choice.
TEST_F(DirektuebernahmeTest, MausradKnopfSchreibtIdUndStelltTestboxEin)
{
    const struct {
        const char* knopf;
        const char* erwartet;
        int index;
    } faelle[] = {{"radio_2", "3", 2}, {"radio_1", "2", 1}, {"radio_0", "1", 0}};
    CEinstellungen d;
    auto* test = kind<CComboBox>(&d, "comboBoxtest");
    ASSERT_TRUE(test);
    for (const auto& f : faelle) {
        kind<QRadioButton>(&d, f.knopf)->click();
        EXPECT_EQ(wert("/Privat/Mausrad_in_Combobox"), f.erwartet) << f.knopf;
        EXPECT_EQ(test->gib_mausrad(), f.index + 1) << f.knopf;
        EXPECT_EQ(test->currentIndex(), f.index) << f.knopf;
    }
}

// Each change of the text is written at once, including the change to an empty field. insert()
// appends here because setText() leaves the cursor at the end, hence "fx".
TEST_F(DirektuebernahmeTest, BrowserfeldSchreibtJedenStandBisLeer)
{
    CEinstellungen d;
    QLineEdit* e = kind<QLineEdit>(&d, "eBrowser");
    ASSERT_TRUE(e);
    e->setText("f");
    EXPECT_EQ(wert("/Privat/surfPane"), "f");
    e->insert("x");
    EXPECT_EQ(wert("/Privat/surfPane"), "fx");
    e->clear();
    EXPECT_EQ(wert("/Privat/surfPane"), "");
}

// Closing carries three choices into the registry and the import switches. The cases run without a
// reset in between, so the last one must bring the limit from 42 to 0 and the network mode from 2
// to 0.
TEST_F(DirektuebernahmeTest, SchliessenSchreibtImportschalterUndEinstellungen)
{
    const struct {
        const char* grenze_knopf;
        int grenzwert;
        const char* netz_knopf;
        const char* grenze_erwartet;
        bool schalter;
        int netz;
    } faelle[] = {
        {"radio_VUGrenze_ja", 25, "radioNETZ_2", "Ja", true, 1},
        {"radio_VUGrenze_nein", 42, "radioNETZ_3", "Nein", false, 2},
        {"radio_VUGrenze_nein", 0, "radioNETZ_1", "Nein", false, 0},
    };
    for (const auto& f : faelle) {
        {
            CEinstellungen d;
            kind<QRadioButton>(&d, f.grenze_knopf)->setChecked(true);
            kind<QSpinBox>(&d, "spinVUGrenze")->setValue(f.grenzwert);
            kind<QRadioButton>(&d, f.netz_knopf)->setChecked(true);
            d.close();
        }
        EXPECT_EQ(wert("/Orvesta/VUGrenzeImport"), f.grenze_erwartet) << f.grenze_knopf;
        EXPECT_EQ(ist_vu_grenze_import(), f.schalter) << f.grenze_knopf;
        // The limit is written even when skipping is off.
        EXPECT_EQ(wert("/Orvesta/VUGrenzwertImport"), std::to_string(f.grenzwert));
        EXPECT_EQ(gib_vu_grenzwert_import(), static_cast<unsigned>(f.grenzwert));
        // The button number is one above the mode: radioNETZ_2 gives 1, for the normal import and
        // the XML import alike.
        EXPECT_EQ(gib_netz_importmodus(), f.netz) << f.netz_knopf;
        EXPECT_EQ(gib_netz_importmodus_xml(), f.netz) << f.netz_knopf;
    }
}

// Runs without the fixture, so it sets its own starting state and restores it at the end. The
// values differ on purpose: with 2 in the XML mode and 1 in the program mode, a setter that wrote
// both would be noticed.
TEST(Importschalter, JederSetzerSchreibtNurSeinZiel)
{
    setze_netz_importmodus(0);
    setze_vu_grenze_import(false, 10);
    setze_netz_importmodus_xml(2);
    EXPECT_EQ(gib_netz_importmodus_xml(), 2);
    EXPECT_EQ(gib_netz_importmodus(), 0);
    setze_netz_importmodus_programm(1);
    EXPECT_EQ(gib_netz_importmodus(), 1);
    EXPECT_EQ(gib_netz_importmodus_xml(), 2);
    // Changing the limit must not switch it on, and switching it on below must not alter the 30.
    setze_vu_grenzwert_xml(30);
    EXPECT_FALSE(ist_vu_grenze_import());
    EXPECT_EQ(gib_vu_grenzwert_import(), 30u);
    setze_vu_grenze_xml(true);
    EXPECT_TRUE(ist_vu_grenze_import());
    EXPECT_EQ(gib_vu_grenzwert_import(), 30u);
    setze_netz_importmodus(0);
    setze_vu_grenze_import(false, 10);
}

// In both pairs the button ending in 2 means yes. Taking yes first and no second makes the second
// pass overwrite a stored "Ja", and a fresh dialog then has to show the chosen button.
TEST_F(DirektuebernahmeTest, JaKnopfSchreibtJaUndWirdWiederGezeigt)
{
    const struct {
        const char* ja;
        const char* nein;
        const char* schluessel;
    } faelle[] = {
        {"radioVBstoer2", "radioVBstoer1", "/Privat/darf_stoerung_abschliessen"},
        {"radioAuswertSc2", "radioAuswertSc1", "/Privat/scrollen_auswertung"},
    };
    for (const auto& f : faelle) {
        for (const bool ja : {true, false}) {
            {
                CEinstellungen d;
                kind<QRadioButton>(&d, ja ? f.ja : f.nein)->setChecked(true);
                d.close();
            }
            EXPECT_EQ(wert(f.schluessel), ja ? "Ja" : "Nein") << f.ja;
            CEinstellungen wieder;
            EXPECT_TRUE(kind<QRadioButton>(&wieder, ja ? f.ja : f.nein)->isChecked()) << f.ja;
        }
    }
}

// The cast is checked for the text rows alone: those two keys must be registered as
// CQStringSteuer. For the switches it is enough that they exist.
TEST_F(DirektuebernahmeTest, TextschluesselUndHilfetexte)
{
    const struct {
        const char* schluessel;
        bool text;
    } faelle[] = {
        {"/Privat/Sprache", true},           {"/Privat/MainCaption", true},
        {"/Orvesta/Auto_VUEnde", false},     {"/Privat/Fenster_mit_Modus", false},
        {"/Privat/Fenster_mit_Versionsnr", false},
    };
    for (const auto& f : faelle) {
        CVariableBasis* v = CVariableBasis::gib_steuervariable(f.schluessel);
        ASSERT_NE(v, nullptr) << f.schluessel;
        if (f.text) {
            EXPECT_NE(dynamic_cast<CQStringSteuer*>(v), nullptr) << f.schluessel;
        }
        EXPECT_EQ(v->gib_hilfetext().std_string(), "") << f.schluessel;
    }
}
