// The desktop's German locale: date edits and date texts with the German
// short form and a four-digit year, month names, the C library's numbers,
// and Qt's own button texts in German once the start has loaded the
// translations.
#include "foundation/widgets/gebietsschema.h"

#include "foundation/steuer/csprache.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>

#include <clocale>
#include <cstdlib>

namespace {

class Gebietsschema : public ::testing::Test {
protected:
    void SetUp() override
    {
        fvorher = QLocale();
        richte_gebietsschema_ein();
    }
    void TearDown() override { QLocale::setDefault(fvorher); }

    static QString angezeigt(QDateTimeEdit& edit)
    {
        edit.show();
        QApplication::processEvents();
        return edit.findChild<QLineEdit*>()->text();
    }

    QLocale fvorher;
};

TEST_F(Gebietsschema, DatumsfelderZeigenDasDeutscheDatumMitVierstelligemJahr)
{
    const QDate datum(2026, 12, 29);
    QDateEdit nur_datum(datum);
    EXPECT_EQ(angezeigt(nur_datum), QStringLiteral("29.12.2026"));
    QDateTimeEdit mit_zeit(QDateTime(datum, QTime(14, 5)));
    EXPECT_EQ(angezeigt(mit_zeit), QStringLiteral("29.12.2026 14:05"));
    // A format the form sets itself stays as it is.
    QDateEdit eigenes(datum);
    eigenes.setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(angezeigt(eigenes), QStringLiteral("2026-12-29"));
}

TEST_F(Gebietsschema, TexteUndMonatsnamenDeutschZahlenDerCBibliothekMitPunkt)
{
    const QDate datum(2026, 12, 29);
    EXPECT_EQ(QLocale().toString(datum, gib_kurzes_datumsformat()), QStringLiteral("29.12.2026"));
    EXPECT_EQ(QLocale().toString(QDateTime(datum, QTime(8, 0)), gib_kurzes_datum_zeit_format()),
              QStringLiteral("29.12.2026 08:00"));
    EXPECT_EQ(QLocale().monthName(12), QStringLiteral("Dezember"));
    QCalendarWidget kalender;
    EXPECT_EQ(kalender.locale().monthName(3), QStringLiteral("März"));
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_DOUBLE_EQ(std::strtod("1.5", nullptr), 1.5);
    // Twice is the same as once.
    richte_gebietsschema_ein();
    QDateEdit nochmal(datum);
    EXPECT_EQ(angezeigt(nochmal), QStringLiteral("29.12.2026"));
}

TEST_F(Gebietsschema, NachDemLadenDerUebersetzungenSindQtsKnoepfeDeutsch)
{
    const QString ordner = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(ordner + QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "qttranslations5-l10n fehlt (qtbase_de.qm nicht in " << ordner.toStdString() << ")";
    // What the start does with an empty language setting.
    CSprache sprache(CQString("Orvesta"));
    CSprache::lade_uebersetzungen(CQString("de"));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

}  // namespace
