// The region and site entry forms on an electricity database: opening
// read-only, taking the lock with the check box, saving on clearing it or
// closing, and the refusals (global lock, row locked or changed elsewhere).
#include "zevav/master/cregion_widget.h"
#include "zevav/master/stammdaten_erfassung.h"
#include "zevav/master/stammdaten_registrierung.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/db/strom_datenbanktest.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/regionen_db.h"
#include "zevav/evaluations/stammdaten_anbindung.h"
#include "foundation/shell/camisc.h"
#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"
#include "zevav/model/stromglobal.h"

#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

using namespace orvesta::test;

namespace {

class StammdatenForm : public CStromDatenbankTest {
protected:
    StammdatenForm() : CStromDatenbankTest("orv_stammform") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        if (!fbereit) return;
        setze_standort_region_verwendung(2);
        leere_listen();
    }
    void TearDown() override
    {
        if (fbereit) {
            leere_listen();
            setze_standort_region_verwendung(0);
        }
        CStromDatenbankTest::TearDown();
    }
    static void leere_listen()
    {
        CStandorte::loesche_alle();
        CRegionen::loesche_alle();
    }
    static QString ersetze(QString sql)
    {
        return sql.replace(QStringLiteral("%R"), CIDataBase::gib_tabellenname(E_T_REGION))
            .replace(QStringLiteral("%S"), CIDataBase::gib_tabellenname(E_T_STANDORT));
    }
    static bool sql(const QString& text)
    {
        return fuehre_test_sql_aus(CIDataBase::gib_datenbank()->gib_qsqldatabase(), ersetze(text));
    }
    static QStringList zeile(const QString& text)
    {
        const auto z = lese_test_zeilen(CIDataBase::gib_datenbank()->gib_qsqldatabase(), ersetze(text));
        return z.empty() ? QStringList() : z.front();
    }
    // A stored region as the program reads it: read-only.
    static CRegion* region(const char* key = "R1")
    {
        CRegion* r = CRegionen::neueRegion(CQString("10042"), CQString(key), CQString("Nord"));
        r->fkommentar = CQString("Bemerkung");
        EXPECT_EQ(CImport::SchreibeRegion(r), CQString());
        r->setze_schreibschutz(true);
        return r;
    }
};

TEST_P(StammdatenForm, OpensReadOnlyAndShowsTheRecord)
{
    CRegion* r = region();
    CRegionErfassungWidget f(nullptr, CQString("CRegionfenster"));
    f.setze_datensatz(r, false);
    EXPECT_EQ(f.windowTitle(), QString("Regionsdaten Nord"));
    EXPECT_FALSE(f.fschreiberCheck->isChecked());
    EXPECT_TRUE(f.fberichtButton->isEnabled());
    EXPECT_EQ(f.keyRegion->text(), QString("R1"));
    EXPECT_EQ(f.fevunr->text(), QString("10042"));
    EXPECT_EQ(f.fid->text(), QString::number(r->gib_id()));
    EXPECT_EQ(f.feAnwender->text(), QString("anna"));
    EXPECT_FALSE(f.ferstDatum->text().isEmpty());
    ASSERT_EQ(f.ftabWidget->count(), 2);
    EXPECT_EQ(f.ftabWidget->tabText(0), QString("Regionsdatensatz"));
    EXPECT_EQ(f.ftabWidget->tabText(1), QString("Bemerkungen"));
    auto* seite = f.findChild<CRegion_widget*>(QStringLiteral("fviewRegion"));
    ASSERT_TRUE(seite);
    EXPECT_FALSE(seite->fNameE->isEnabled());
    auto* bemerkung = f.ftabWidget->widget(1)->findChild<QTextEdit*>();
    ASSERT_TRUE(bemerkung);
    EXPECT_TRUE(bemerkung->isReadOnly());
    EXPECT_EQ(bemerkung->toPlainText(), QString("Bemerkung"));
    // A second filling keeps one remarks page.
    f.setze_datensatz(r, false);
    EXPECT_EQ(f.ftabWidget->count(), 2);
    EXPECT_TRUE(fboxen.texte().isEmpty());
}

TEST_P(StammdatenForm, CheckingLocksAndClearingSavesAndUnlocks)
{
    CRegion* r = region();
    const int id = r->gib_id();
    CRegionErfassungWidget f(nullptr, CQString("CRegionfenster"));
    f.setze_datensatz(r, false);
    f.fschreiberCheck->setChecked(true);
    EXPECT_TRUE(f.fschreiberCheck->isChecked());
    EXPECT_FALSE(r->ist_schreibgeschuetzt());
    EXPECT_EQ(zeile(QStringLiteral("SELECT sperre, letzter_benutzer FROM %R WHERE id=%1").arg(id)),
              (QStringList{"X", "anna"}));
    auto* seite = f.findChild<CRegion_widget*>(QStringLiteral("fviewRegion"));
    ASSERT_TRUE(seite->fNameE->isEnabled());
    seite->fNameE->setText(QStringLiteral("Nordost"));
    auto* bemerkung = f.ftabWidget->widget(1)->findChild<QTextEdit*>();
    EXPECT_FALSE(bemerkung->isReadOnly());
    bemerkung->setPlainText(QStringLiteral("neu"));

    f.fschreiberCheck->setChecked(false);
    EXPECT_FALSE(f.fschreiberCheck->isChecked());
    EXPECT_TRUE(r->ist_schreibgeschuetzt());
    EXPECT_EQ(zeile(QStringLiteral("SELECT sperre, name, coment FROM %R WHERE id=%1").arg(id)),
              (QStringList{"NULL", "Nordost", "neu"}));
    EXPECT_EQ(f.fletzterAnwender->text(), QString("anna"));
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join("|").toStdString();
}

TEST_P(StammdatenForm, RefusalsLeaveTheFormReadOnly)
{
    struct Fall {
        const char* name;  // also the region key
        const char* update;
        QString meldung;
    };
    const Fall faelle[] = {
        {"fremd", "UPDATE %R SET sperre='X', letzter_benutzer='bert' WHERE id=%1",
         "Dieser Regiondatensatz ist gerade in Bearbeitung von 'anna' !"},
        {"geaendert", "UPDATE %R SET aenderungsdatum='2001-01-01 00:00:00', letzter_benutzer='bert' WHERE id=%1",
         "Dieser Regiondatensatz ist modifiziert worden von 'anna' !"},
    };
    for (const Fall& fall : faelle) {
        leere_listen();
        fboxen.leere();
        CRegion* r = region(fall.name);
        ASSERT_TRUE(sql(QString::fromLatin1(fall.update).arg(r->gib_id()))) << fall.name;
        CRegionErfassungWidget f(nullptr, CQString("CRegionfenster"));
        f.setze_datensatz(r, false);
        f.fschreiberCheck->setChecked(true);
        EXPECT_FALSE(f.fschreiberCheck->isChecked()) << fall.name;
        EXPECT_TRUE(r->ist_schreibgeschuetzt()) << fall.name;
        EXPECT_EQ(fboxen.texte(), QStringList{fall.meldung}) << fall.name;
    }
}

TEST_P(StammdatenForm, GlobalLockOfAnImportRefusesTheWritePermission)
{
    CRegion* r = region();
    const QString sitzungen = CIDataBase::gib_tabellenname(ei_t_session);
    ASSERT_TRUE(sql(QStringLiteral("INSERT INTO %1 (serid, seuser, selock) VALUES (77, 'import', 'X')").arg(sitzungen)));
    CRegionErfassungWidget f(nullptr, CQString("CRegionfenster"));
    f.setze_datensatz(r, false);
    f.fschreiberCheck->setChecked(true);
    EXPECT_FALSE(f.fschreiberCheck->isChecked());
    EXPECT_TRUE(r->ist_schreibgeschuetzt());
    ASSERT_EQ(fboxen.texte().size(), 1);
    EXPECT_TRUE(fboxen.texte()[0].startsWith("Fehler beim Locken der Region\n\nDie Datenbanktabellen sind zur Zeit "
                                             "global gelock!\nMögliche Ursache: Import von Regiondatensätzen"))
        << fboxen.texte()[0].toStdString();
    EXPECT_EQ(zeile(QStringLiteral("SELECT sperre FROM %R WHERE id=%1").arg(r->gib_id())), QStringList{"NULL"});
    ASSERT_TRUE(sql(QStringLiteral("DELETE FROM %1 WHERE serid=77").arg(sitzungen)));
}

TEST_P(StammdatenForm, ClosingAWritableFormSavesAReadOnlyOneWritesNothing)
{
    CRegion* r = region();
    const int id = r->gib_id();
    {
        auto* f = new CRegionErfassungWidget(nullptr, CQString("CRegionfenster"));
        f->setze_datensatz(r, false);
        f->close();  // deleted on close
    }
    EXPECT_EQ(zeile(QStringLiteral("SELECT name FROM %R WHERE id=%1").arg(id)), QStringList{"Nord"});
    auto* f = new CRegionErfassungWidget(nullptr, CQString("CRegionfenster"));
    f->setze_datensatz(r, false);
    f->fschreiberCheck->setChecked(true);
    f->findChild<CRegion_widget*>()->fNameE->setText(QStringLiteral("Sued"));
    f->close();
    EXPECT_TRUE(r->ist_schreibgeschuetzt());
    EXPECT_EQ(zeile(QStringLiteral("SELECT sperre, name FROM %R WHERE id=%1").arg(id)), (QStringList{"NULL", "Sued"}));
}

TEST_P(StammdatenForm, RecordAlreadyWritableWhenFilled)
{
    CRegion* r = region();
    r->setze_schreibschutz(false);
    {
        CRegionErfassungWidget f(nullptr, CQString("CRegionfenster"));
        f.blockiere_signale(true);  // no save when the test's form goes
        f.setze_datensatz(r, true);
        EXPECT_TRUE(f.fschreiberCheck->isChecked());
        EXPECT_TRUE(fboxen.texte().isEmpty());
    }
    CRegionErfassungWidget f(nullptr, CQString("CRegionfenster"));
    f.setze_datensatz(r, false);
    EXPECT_FALSE(f.fschreiberCheck->isChecked());
    EXPECT_TRUE(r->ist_schreibgeschuetzt());
    EXPECT_EQ(fboxen.texte(), QStringList{"Dieser Regiondatensatz ist gerade in Bearbeitung von 'anna' !"});
}

TEST_P(StammdatenForm, SiteFormShowsItsRegionOnlyWithRegionsInUse)
{
    CRegion* r = region();
    CStandort* s = CStandorte::neuerStandort(r, CQString("10042"), CQString("W1"), CQString("Werk"));
    ASSERT_EQ(CImport::SchreibeStandort(s), CQString());
    s->setze_schreibschutz(true);
    for (int verwendung : {1, 2}) {
        setze_standort_region_verwendung(verwendung);
        CStandortErfassungWidget f(nullptr, CQString("CStandortfenster"));
        f.setze_datensatz(s, false);
        EXPECT_EQ(f.windowTitle(), QString("Standortdaten Werk"));
        EXPECT_EQ(f.keyRegion->isHidden(), verwendung != 2);
        EXPECT_EQ(f.keyRegion->text(), verwendung == 2 ? QString("R1") : QString("Region-Key"));
        EXPECT_EQ(f.keyStandort->text(), QString("W1"));
        EXPECT_EQ(f.fid_standort->text(), QString::number(s->gib_id()));
        EXPECT_EQ(f.ftabWidget->tabText(0), QString("Standortdatensatz"));
    }
    // Locking and saving a site.
    CStandortErfassungWidget f(nullptr, CQString("CStandortfenster"));
    f.setze_datensatz(s, false);
    f.fschreiberCheck->setChecked(true);
    EXPECT_EQ(zeile(QStringLiteral("SELECT sperre FROM %S WHERE rid=%1").arg(s->gib_id())), QStringList{"X"});
    f.findChild<CStandort_widget*>()->fNameE->setText(QStringLiteral("Werk 2"));
    f.fschreiberCheck->setChecked(false);
    EXPECT_EQ(zeile(QStringLiteral("SELECT sperre, name FROM %S WHERE rid=%1").arg(s->gib_id())),
              (QStringList{"NULL", "Werk 2"}));
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join("|").toStdString();
}

TEST_P(StammdatenForm, HooksCreateTheFormsTextsFitAndScreenshots)
{
    registriere_zevav_stammdaten();
    ASSERT_TRUE(gib_zevav_anbindung().erzeuge_regionsform);
    ASSERT_TRUE(gib_zevav_anbindung().erzeuge_standortform);
    CRegion* r = region();
    CStandort* s = CStandorte::neuerStandort(r, CQString("10042"), CQString("W1"), CQString("Werk"));
    ASSERT_EQ(CImport::SchreibeStandort(s), CQString());
    s->setze_schreibschutz(true);
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    QWidget* rf = gib_zevav_anbindung().erzeuge_regionsform(nullptr, CQString("CRegionfenster"), r, 0);
    ASSERT_TRUE(qobject_cast<CRegionErfassungWidget*>(rf));
    EXPECT_EQ(rf->windowTitle(), QString("Regionsdaten Nord"));
    rf->resize(772, 462);
    orvesta::test::pruefe_texte_passen(rf);
    EXPECT_TRUE(rf->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/region.png")));
    QWidget* sf = gib_zevav_anbindung().erzeuge_standortform(nullptr, CQString("CStandortfenster"), s, 0);
    ASSERT_TRUE(qobject_cast<CStandortErfassungWidget*>(sf));
    sf->resize(772, 462);
    orvesta::test::pruefe_texte_passen(sf);
    EXPECT_TRUE(sf->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/standort.png")));
    // The frame going first takes the form with it.
    QPointer<QWidget> form(rf);
    auto* rahmen = static_cast<CRegionErfassungWidget*>(rf)->gib_mdi_fenster();
    ASSERT_TRUE(rahmen);
    delete rahmen;
    EXPECT_TRUE(form.isNull());
    delete sf;
}

// Before a list deletes a record it closes the first window showing it: a
// form in edit mode saves and frees its lock; forms of other records stay.
TEST_P(StammdatenForm, ListClosesTheWindowOfTheRecordBeforeDeleting)
{
    registriere_zevav_stammdaten();
    QMdiArea bereich;
    setze_mdi_bereich(&bereich);
    CRegion* r = region("R1");
    CRegion* andere = region("R2");
    QPointer<QWidget> rf = gib_zevav_anbindung().erzeuge_regionsform(nullptr, CQString("CRegionfenster"), r, 0);
    QPointer<QWidget> af = gib_zevav_anbindung().erzeuge_regionsform(nullptr, CQString("CRegionfenster"), andere, 0);
    ASSERT_TRUE(rf && af);
    ASSERT_EQ(bereich.subWindowList().size(), 2);
    static_cast<CRegionErfassungWidget*>(rf.data())->fschreiberCheck->setChecked(true);
    EXPECT_EQ(zeile(QStringLiteral("SELECT sperre FROM %R WHERE id=%1").arg(r->gib_id())), QStringList{"X"});
    ASSERT_TRUE(gib_stammdaten_anbindung().schliesse_region);
    gib_stammdaten_anbindung().schliesse_region(r);
    EXPECT_TRUE(rf.isNull());
    EXPECT_FALSE(af.isNull());
    EXPECT_EQ(bereich.subWindowList().size(), 1);
    EXPECT_EQ(zeile(QStringLiteral("SELECT sperre FROM %R WHERE id=%1").arg(r->gib_id())), QStringList{"NULL"});
    // No window of the record: nothing happens.
    gib_stammdaten_anbindung().schliesse_region(r);
    EXPECT_EQ(bereich.subWindowList().size(), 1);
    for (QMdiSubWindow* f : bereich.subWindowList()) delete f;
    setze_mdi_bereich(nullptr);
    gib_stammdaten_anbindung() = SStammdatenAnbindung();
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, StammdatenForm,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

}  // namespace
