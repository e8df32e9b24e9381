// The regional pages in the electricity administration of a real user
// administration window: customer version 1 shows the municipality and
// customer-centre pages as tabs (refreshed when chosen), customer version
// 43 the Oskil page; the copy of the page "Daten" reaches the table.
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/users/verwaltung/verwaltung_testhilfen.h"
#include "tests/zevav/app/verwaltung_testhilfen.h"
#include "tests/zevav/master/regional/regional_testhilfe.h"
#include "users/verwaltung/cbenutzerverwaltung.h"
#include "zevav/app/czevav_wartung.h"
#include "zevav/app/czevavverwaltung.h"
#include "zevav/app/verwaltung_anbindung.h"
#include "zevav/master/regional/coskilnetz_gemeinden_v.h"
#include "zevav/master/regional/cvadro_gemeinden_v.h"
#include "zevav/master/regional/cvadro_nc_v.h"
#include "zevav/master/regional/regional_registrierung.h"
#include "zevav/model/registrierung_strom.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using namespace orvesta::test;

namespace {

// Builds the user window and the administration on a SQLite database with the regional tables.
// Customer version, session mode, page registration and record lists are shared by the whole
// process, so TearDown puts them back or empties them.
class RegionalVerwaltung : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        setze_kundenversion(0);
        setze_infobasis_kundenversion(0);
        setze_anwender(CQString("anna"));
        fdb = std::make_unique<CZevavTestDatenbank>(
            CZevavTestDatenbank::SQLite,
            QString::fromUtf8(kVerwaltungBeschreibung) + QString::fromUtf8(regional_test::kRegionalBeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        for (const char* sql : kVerwaltungTabellen) ASSERT_TRUE(fdb->sql(QString::fromUtf8(sql)));
        CDBDatenstruktur* struktur = fdb->db()->gib_datenstruktur();
        // Each table is created from its own description, with the id column that description
        // names, and then checked against it. The pages built later read from these tables.
        for (unsigned t : {6u, 8u, 21u, 23u, 38u}) {
            CDBTabelle* b = struktur->gib_tabelle(t);
            ASSERT_NE(b, nullptr);
            const CQString name = struktur->gib_tabellenname(t);
            ASSERT_TRUE(fdb->verbindung()->TabelleAnlegen(name, b, nullptr, b->gib_spaltenname(b->gib_id_spalte()), true));
            ASSERT_TRUE(fdb->verbindung()->pruefe_tabelle(name, b, nullptr, nullptr));
        }
        registriere_anwendung_einstellungen();
        setze_einstellung_wert("/Privat/BVDB-Verbindung", false);
        // A copy taken before the regional pages are registered; TearDown assigns it back, so the
        // registration does not reach other tests.
        fanbindung = gib_zevav_verwaltung_anbindung();
        registriere_zevav_regional();
        // The mode in force is kept before it is set to 2, so that TearDown can restore it.
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        setze_app_modus(0);
        fboxen.leere();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of baue, and both before the lists and the database are
        // cleared, since the pages work on them.
        fverwaltung.reset();
        ffenster.reset();
        gib_zevav_verwaltung_anbindung() = fanbindung;
        CVADRO_Gemeinden::loesche_alle();
        COskilNetz_Gemeinden::loesche_alle();
        CVADRO_NCs::loesche_alle();
        setze_kundenversion(0);
        setze_infobasis_kundenversion(0);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        fdb.reset();
    }
    // Sets the customer version before the window and the administration are created, because it
    // decides which pages appear. Rows that a page should show from the start must be inserted
    // before this call.
    void baue(unsigned kundenversion)
    {
        setze_kundenversion(kundenversion);
        setze_infobasis_kundenversion(kundenversion);
        ffenster = std::make_unique<CBenutzerVerwaltung>(true, nullptr, CQString("usermanager"));
        fverwaltung = std::make_unique<CZevavVerwaltung>(&fhaupt);
        ffenster->zeige_fenster();
    }
    // Returns the first tab with exactly this text, or nullptr if there is none, which the Oskil
    // test uses to show that a page is absent.
    QWidget* reiter(const QString& text) const
    {
        QTabWidget* t = ffenster->tabWidget;
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == text) return t->widget(i);
        return nullptr;
    }
    QString tooltip(QWidget* seite) const
    {
        // For a widget that is no tab page, indexOf gives -1 and Qt returns an empty tooltip.
        return ffenster->tabWidget->tabToolTip(ffenster->tabWidget->indexOf(seite));
    }

    int fmodus = 0;
    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
    CMeldeShell fshell;
    QMainWindow fhaupt;
    SZevavVerwaltungAnbindung fanbindung;
    std::unique_ptr<CZevavTestDatenbank> fdb;
    // Declared after the database, so that it is destroyed before it.
    std::unique_ptr<CBenutzerVerwaltung> ffenster;
    std::unique_ptr<CZevavVerwaltung> fverwaltung;
};

TEST_F(RegionalVerwaltung, SeitenDerKundenversion1AlsReiter)
{
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO ux_vadro_nc (rid, jahr, nc) VALUES (1, 2020, 'KC Nord')")));
    baue(1);
    // The label "Gemeinde" is used for different page classes under versions 1 and 43, so the cast
    // checks the class; it gives nullptr for a missing tab as well as for a wrong page.
    auto* gemeinden = qobject_cast<CVADRO_Gemeinden_V*>(reiter(QStringLiteral("Gemeinde")));
    ASSERT_NE(gemeinden, nullptr);
    EXPECT_EQ(gemeinden->objectName(), QStringLiteral("vadrogemeinde"));
    EXPECT_EQ(tooltip(gemeinden), QStringLiteral("Verwalten von Gemeinden"));
    auto* kc = qobject_cast<CVADRO_NC_V*>(reiter(QStringLiteral("Kundencenter")));
    ASSERT_NE(kc, nullptr);
    EXPECT_EQ(kc->objectName(), QStringLiteral("vadronc"));
    EXPECT_EQ(tooltip(kc), QStringLiteral("Verwalten von Kundencenter"));
    // The customer-centre page has read its list when it was built.
    EXPECT_EQ(kc->gib_sortiermodell()->rowCount(), 1);

    // Choosing the tab refreshes the page.
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO ux_vadro_nc (rid, jahr, nc) VALUES (2, 2021, 'KC Süd')")));
    // Qt reports a change only if another tab was current before. The second row went in after the
    // page was built, so the count rises from 1 to 2 only through this refresh.
    ffenster->tabWidget->setCurrentWidget(kc);
    EXPECT_EQ(kc->gib_sortiermodell()->rowCount(), 2);
}

TEST_F(RegionalVerwaltung, OskilseiteUnterKundenversion43UndKopieAusDemVorjahr)
{
    // Both rows belong to 2011, the year before the target year of the copy; 2012 starts out
    // empty.
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO ux_vadro_gemeinden (id, jahr, gemeinde, sap_tp) VALUES "
                                        "(1, 2011, 'Au', 'A1'), (2, 2011, 'Berg', 'B1')")));
    baue(43);
    auto* oskil = qobject_cast<COskilNetz_Gemeinden_V*>(reiter(QStringLiteral("Gemeinde")));
    ASSERT_NE(oskil, nullptr);
    EXPECT_EQ(oskil->objectName(), QStringLiteral("oskilnetzgemeinde"));
    EXPECT_EQ(reiter(QStringLiteral("Kundencenter")), nullptr);
    ffenster->tabWidget->setCurrentWidget(oskil);
    EXPECT_EQ(oskil->gib_sortiermodell()->rowCount(), 2);

    CAdministrator admin(true, 2);
    // This is the target year; the rows are taken from the year before it.
    fverwaltung->gib_wartung()->spinBoxKopiereJahr->setValue(2012);
    // The answer has to be prepared before the slot runs, because the slot asks its question while
    // it is working.
    beantworte_frage(QStringLiteral("Ja"));
    fverwaltung->slotKopiereGemeinden();
    // Counted in the table and not on the page: 2012 had no rows, so the two found are the copies
    // of Au and Berg.
    EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT gemeinde FROM ux_vadro_gemeinden WHERE jahr=2012 ORDER BY gemeinde")).size(),
              2u);
}

}  // namespace
