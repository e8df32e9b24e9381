// The name pages of the region and site entry forms: showing a record, each
// text change written into the record, clearing the name, texts and layout.
#include "zevav/master/cregion_widget.h"

#include "tests/support/formpruefung.h"
#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"

#include "foundation/widgets/clineedit.h"

#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

CQString regionsname(const CRegion& r) { return r.gib_daten()->gib_string(E_D_S_REGION_NAME); }

TEST(RegionNamensseite, ShowingARecordFillsTheEditAndWritesNothing)
{
    CRegion r(CQString("10042"), CQString("N"), CQString("Nord"));
    CRegion_widget seite(nullptr, CQString());
    int schreibvorgaenge = 0;
    QObject::connect(seite.fNameE, &QLineEdit::textChanged, [&] { ++schreibvorgaenge; });
    seite.setze_region(&r);
    EXPECT_EQ(seite.fNameE->text(), QString("Nord"));
    EXPECT_EQ(regionsname(r), CQString("Nord"));
    EXPECT_EQ(schreibvorgaenge, 0);
    EXPECT_FALSE(seite.signalsBlocked());
    EXPECT_FALSE(seite.fNameE->signalsBlocked());
}

TEST(RegionNamensseite, EveryChangeIsWrittenAndAClearedNameStaysCleared)
{
    CRegion r(CQString("10042"), CQString("N"), CQString("Nord"));
    CRegion_widget seite(nullptr, CQString());
    seite.setze_region(&r);
    seite.fNameE->clear();
    for (const char* text : {"S", "Su", "Sue", "Sued"}) {
        seite.fNameE->setText(QString::fromLatin1(text));
        EXPECT_EQ(regionsname(r), CQString(text));
    }
    // Removing the letters one by one ends with an empty name, and so does
    // clearing the whole text at once.
    for (const char* text : {"Sue", "Su", "S", ""}) {
        seite.fNameE->setText(QString::fromLatin1(text));
        EXPECT_EQ(regionsname(r), CQString(text));
    }
    seite.fNameE->setText(QStringLiteral("West"));
    seite.fNameE->clear();
    EXPECT_EQ(regionsname(r), CQString(""));
}

TEST(StandortNamensseite, SiteNameWrittenAndClearable)
{
    CStandort s(CQString("10042"), CQString("W1"), CQString("Werk"));
    CStandort_widget seite(nullptr, CQString());
    seite.setze_standort(&s);
    EXPECT_EQ(seite.fNameE->text(), QString("Werk"));
    seite.fNameE->setText(QStringLiteral("Werk 2"));
    EXPECT_EQ(s.gib_daten()->gib_string(E_D_S_STANDORT_NAME), CQString("Werk 2"));
    seite.fNameE->clear();
    EXPECT_EQ(s.gib_daten()->gib_string(E_D_S_STANDORT_NAME), CQString(""));
}

TEST(RegionNamensseite, ChangesBeforeAnyRecordChangeNothing)
{
    CRegion_widget rseite(nullptr, CQString());
    CStandort_widget sseite(nullptr, CQString());
    rseite.fNameE->setText(QStringLiteral("Nord"));
    rseite.fNameE->clear();
    sseite.fNameE->setText(QStringLiteral("Werk"));
    sseite.fNameE->clear();
    SUCCEED();
}

TEST(RegionNamensseite, TextsLayoutAndScreenshot)
{
    CRegion r(CQString("10042"), CQString("N"), CQString("Nord"));
    CRegion_widget rseite(nullptr, CQString());
    CStandort_widget sseite(nullptr, CQString());
    CRegion_widget benannt(nullptr, CQString("fviewRegion"));
    EXPECT_EQ(rseite.objectName(), QString("region"));
    EXPECT_EQ(sseite.objectName(), QString("standort"));
    EXPECT_EQ(benannt.objectName(), QString("fviewRegion"));
    EXPECT_EQ(rseite.windowTitle(), QString("ui_region"));
    EXPECT_EQ(sseite.windowTitle(), QString("Standort"));
    for (CNamensseite* seite : {static_cast<CNamensseite*>(&rseite), static_cast<CNamensseite*>(&sseite)}) {
        EXPECT_EQ(seite->LName->text(), QString("Name"));
        EXPECT_EQ(seite->LName->font().weight(), 75);
        EXPECT_EQ(seite->size(), QSize(692, 313));
        EXPECT_EQ(seite->minimumSize(), QSize(380, 270));
        EXPECT_EQ(seite->gridLayout->objectName(), QString("gridLayout"));
        EXPECT_EQ(seite->gridLayout->itemAtPosition(0, 1)->widget(), seite->fNameE);
        EXPECT_EQ(seite->gridLayout->itemAtPosition(0, 0)->widget(), seite->LName);
        EXPECT_EQ(seite->fNameE->objectName(), QString("fNameE"));
    }
    rseite.setze_region(&r);
    rseite.show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&rseite));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&sseite));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(rseite.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/regionsname_form.png")));
}

}  // namespace
