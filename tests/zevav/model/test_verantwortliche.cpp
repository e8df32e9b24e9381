// The responsible-person memory: which setting a voltage class and field
// read, the stored text of three TAB-separated fields, and the two switches
// of the fault entry.
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/verantwortliche.h"

#include <gtest/gtest.h>

namespace {

// The settings outlive a single test, so values written by one test would be read by the next if
// TearDown did not reset them.
class Verantwortliche : public ::testing::Test {
protected:
    // Runs before each test body, ahead of any access to the settings.
    void SetUp() override { registriere_strom_einstellungen(); }
    void TearDown() override
    {
        // Clears all six person settings, whichever of them the test wrote, because an empty text
        // is what the test of unwritten fields expects.
        for (auto* v : {&gib_sv_privat_verantwortlicher_ns(), &gib_sv_privat_verantwortlicher_ms(),
                        &gib_sv_privat_verantwortlicher_hs(), &gib_sv_privat_auftragsverantwortlicher_ns(),
                        &gib_sv_privat_auftragsverantwortlicher_ms(), &gib_sv_privat_auftragsverantwortlicher_hs()})
            v->setze_wert(std::string());
        // The switches go back to their defaults and not to a fixed value, since the switch test
        // begins by checking those defaults.
        gib_sv_privat_vorgabe_verantwortlicher().setze_auf_defaultwert();
        gib_sv_privat_kontierung_mit_filter().setze_auf_defaultwert();
    }
};

TEST_F(Verantwortliche, JedeSpeicherfunktionSchreibtIhreEinstellung)
{
    using Speichern = void (*)(const CQString&, const CQString&, const CQString&);
    // The variable is held by reference, so the row looks at the setting itself and sees what the
    // store function writes later.
    const struct {
        Speichern speichern;
        CVariableSteuer<std::string>& variable;
        int klasse, erstes_feld;
    } faelle[] = {
        {speichere_verantwortlichen_ns, gib_sv_privat_verantwortlicher_ns(), 1, 1},
        {speichere_verantwortlichen_ms, gib_sv_privat_verantwortlicher_ms(), 2, 1},
        {speichere_verantwortlichen_hs, gib_sv_privat_verantwortlicher_hs(), 3, 1},
        {speichere_auftragsverantwortlichen_ns, gib_sv_privat_auftragsverantwortlicher_ns(), 1, 4},
        {speichere_auftragsverantwortlichen_ms, gib_sv_privat_auftragsverantwortlicher_ms(), 2, 4},
        {speichere_auftragsverantwortlichen_hs, gib_sv_privat_auftragsverantwortlicher_hs(), 3, 4},
    };
    int n = 0;
    for (const auto& f : faelle) {
        // The trace shows n before it is incremented, so it counts rows from 0 while the stored
        // number starts at 1.
        SCOPED_TRACE(n);
        // A different number for each row makes a function that writes into another row's setting
        // visible.
        const QString nr = QString::number(++n);
        f.speichern(CQString(nr), CQString(QString::fromUtf8("Müller ") + nr), CQString("0800 " + nr));
        // For the first row the stored text is "1", a tab, "Müller 1", a tab and "0800 1". The
        // blanks inside the fields show that only the tab separates.
        EXPECT_EQ(f.variable.gib_wert(), (nr + QString::fromUtf8("\tMüller ") + nr + "\t0800 " + nr).toStdString());
        // Fields 1 to 3 address the responsible person and 4 to 6 the person responsible for the
        // order, so the first field plus one and plus two reach name and telephone text.
        EXPECT_EQ(gib_verantwortlichen_vorgabe(f.klasse, f.erstes_feld), CQString(nr));
        EXPECT_EQ(gib_verantwortlichen_vorgabe(f.klasse, f.erstes_feld + 1),
                  CQString(QString::fromUtf8("Müller ") + nr));
        EXPECT_EQ(gib_verantwortlichen_vorgabe(f.klasse, f.erstes_feld + 2), CQString("0800 " + nr));
    }
}

TEST_F(Verantwortliche, NieGeschriebenIstJedesFeldLeer)
{
    // Covers the classes 0 and 4 as well, which lie outside the three that have settings of their
    // own.
    for (int klasse = 0; klasse <= 4; ++klasse)
        for (int feld = 1; feld <= 6; ++feld)
            EXPECT_EQ(gib_verantwortlichen_vorgabe(klasse, feld), CQString("")) << klasse << "/" << feld;
}

TEST_F(Verantwortliche, KlasseUndFeldWaehlenDenWert)
{
    speichere_auftragsverantwortlichen_ms(CQString("17"), CQString("Maier, Anna"), CQString("123"));
    speichere_verantwortlichen_hs(CQString("9"), CQString(""), CQString("55"));
    // The empty name keeps its place between two tabs; otherwise "55" would move up to the second
    // field.
    EXPECT_EQ(gib_sv_privat_verantwortlicher_hs().gib_wert(), "9\t\t55");
    // The classes 0 and 7 read the same setting as class 3. Class 2 has only its fields 4 to 6
    // filled, so field 1 stays empty.
    const struct {
        int klasse, feld;
        const char* erwartet;
    } faelle[] = {
        {2, 5, "Maier, Anna"}, {2, 4, "17"}, {2, 1, ""}, {7, 1, "9"}, {7, 2, ""},
        {3, 3, "55"},          {0, 3, "55"}, {1, 4, ""}, {3, 4, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.klasse) + "/" + std::to_string(f.feld));
        EXPECT_EQ(gib_verantwortlichen_vorgabe(f.klasse, f.feld), CQString(f.erwartet));
    }
    // A stored text with fewer fields: the missing ones are empty.
    gib_sv_privat_verantwortlicher_ns().setze_wert("nur");
    // Without a tab the whole text is the first field.
    EXPECT_EQ(gib_verantwortlichen_vorgabe(1, 1), CQString("nur"));
    EXPECT_EQ(gib_verantwortlichen_vorgabe(1, 3), CQString(""));
}

TEST_F(Verantwortliche, SchalterLesenUndSchreiben)
{
    EXPECT_FALSE(gib_vorgabe_verantwortlicher());
    EXPECT_TRUE(gib_kontierung_mit_filter());
    setze_vorgabe_verantwortlicher(true);
    setze_kontierung_mit_filter(false);
    // The boolean setters store E_JA and E_NEIN, so the raw settings are checked next to the
    // getters.
    EXPECT_EQ(gib_sv_privat_vorgabe_verantwortlicher().gib_wert(), E_JA);
    EXPECT_EQ(gib_sv_privat_kontierung_mit_filter().gib_wert(), E_NEIN);
    EXPECT_TRUE(gib_vorgabe_verantwortlicher());
    EXPECT_FALSE(gib_kontierung_mit_filter());
    // Any stored value but no counts as yes.
    gib_sv_privat_kontierung_mit_filter().setze_wert(E_NICHT_GESETZT);
    EXPECT_TRUE(gib_kontierung_mit_filter());
}

}  // namespace
