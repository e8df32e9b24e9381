/*
 * Checks how setze_fenstertitel builds the title of the main widget from the caption, mode and
 * version settings and their placeholders, or from a text passed in. The fixture registers a plain
 * QWidget as main widget and titles it "alt", so a call that changes nothing can be recognised.
 * Settings, user and login service are global state, which TearDown resets for the next test.
 */
#include "foundation/einstellungen/fenstertitel.h"

#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/umgebung.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

class CStufenDienste : public CAnmeldeDienste {
public:
    // Level 5 is what the title shows as "admin" in the table below.
    int gib_rechte_stufe() override { return 5; }
};

void setze(const char* schluessel, const std::string& wert)
{
    CVariableBasis* v = CVariableBasis::gib_steuervariable(schluessel);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_NE(v, nullptr) << schluessel;
    v->setze_wert_str(wert, false);
}

void standard(const char* schluessel)
{
    if (CVariableBasis* v = CVariableBasis::gib_steuervariable(schluessel)) v->setze_auf_defaultwert();
}

class FenstertitelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setze_hauptwidget(&ffenster);
        setze_app_modus(0);
        setze_anwender(CQString("hans"));
        setze_fenstertitel(CQString("start"));  // builds the settings
        ffenster.setWindowTitle(QStringLiteral("alt"));
    }
    void TearDown() override
    {
        setze_anmeldedienste(nullptr);
        standard("/Privat/MainCaption");
        standard("/Privat/Fenster_mit_Modus");
        standard("/Privat/Fenster_mit_Versionsnr");
        setze_anwender(CQString());
        setze_hauptwidget(nullptr);
    }
    QWidget ffenster;
};

}  // namespace

TEST_F(FenstertitelTest, Zusammensetzung)
{
    CStufenDienste dienste;
    setze_anmeldedienste(&dienste);
    const QString version = gib_versionstext();
    struct Fall {
        const char* caption;
        const char* modus;
        const char* version;
        QString erwartet;
    } faelle[] = {
        {"Orvesta", "Ja", "Nein", QStringLiteral("Zevav Orvesta")},
        {"<anwender> <recht>", "Ja", "Ja", QStringLiteral("Zevav ") + version + QStringLiteral(" hans admin")},
        {"<Anwender>-<modul>", "Nein", "Nein", QStringLiteral("<Anwender>-Zevav")},
        {"<versionsnummer>", "Nein", "Nein", version},
        // An empty caption is an unset one: the default shows.
        {"", "Nein", "Nein", QStringLiteral("Orvesta")},
    };
    // The second case shows the order: mode prefix "Zevav", version, then the caption with "hans"
    // and "admin" filled in. The third shows that placeholders are case-sensitive.
    for (const Fall& fall : faelle) {
        // Keeps the title of the previous case from passing as the result of this one.
        ffenster.setWindowTitle(QStringLiteral("alt"));
        setze("/Privat/MainCaption", fall.caption);
        setze("/Privat/Fenster_mit_Modus", fall.modus);
        setze("/Privat/Fenster_mit_Versionsnr", fall.version);
        setze_fenstertitel();
        EXPECT_EQ(ffenster.windowTitle(), fall.erwartet) << fall.caption;
    }
}

TEST_F(FenstertitelTest, VorgabeStandardUndUebergebenerText)
{
    setze_fenstertitel();
    EXPECT_EQ(ffenster.windowTitle(), QStringLiteral("Zevav Orvesta"));
    // A text passed in is taken literally: no placeholder is replaced and no mode prefix is added.
    setze_fenstertitel(CQString("<anwender> fest"));
    EXPECT_EQ(ffenster.windowTitle(), QStringLiteral("<anwender> fest"));
    setze("/Privat/MainCaption", "<recht>");
    // No login service is set here, so the level has no name and appears as "?".
    setze_fenstertitel();
    EXPECT_EQ(ffenster.windowTitle(), QStringLiteral("Zevav ?"));
}

TEST_F(FenstertitelTest, OhneFensterNichts)
{
    setze_hauptwidget(nullptr);
    setze_fenstertitel(CQString("x"));
    EXPECT_EQ(ffenster.windowTitle(), QStringLiteral("alt"));
}
