// The installation-place list: its filter preset from the fault's place,
// filtering by district, municipality and kind, and the choice of a row;
// the form's station services run it.
#include "gis_testhilfe.h"

#include "zevav/entry/customer24/ceinbauortliste.h"
#include "zevav/entry/stationsfelder.h"
#include "zevav/model/cstoerung.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"
#include "tests/support/formpruefung.h"

#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

using orvesta::test::CZevavTestDatenbank;
using orvesta::test::pruefe_texte_passen;

// Fixture that gives each test its own SQLite database with the GIS tables. The lists kept by
// CHUVANTO_fe are static, so they are dropped before the database is built and after it is gone;
// otherwise a test could meet entries read from its predecessor's database.
class Einbauortliste : public orvesta::test::StationenTest {
protected:
    void SetUp() override
    {
        StationenTest::SetUp();
        CHUVANTO_fe::vergiss_listen();
        fdb = std::make_unique<CZevavTestDatenbank>(CZevavTestDatenbank::SQLite, QString(), false);
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, while TearDown still runs.
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        for (const char* sql : gis_test::GIS_TABELLEN) ASSERT_TRUE(fdb->sql(sql)) << sql;
    }
    void TearDown() override
    {
        // The service entry is global and set by registriere_einbauortliste(), so it is cleared
        // for the tests that follow.
        gib_stationsdienste().einbauort_waehlen = nullptr;
        fdb.reset();
        CHUVANTO_fe::vergiss_listen();
        StationenTest::TearDown();
    }
    // Reads column 0, the number, through the view. A filtered list starts with an empty row, so
    // the first real place is at row 1.
    static QStringList zeilen(const CEinbauortliste& d)
    {
        QStringList t;
        const CQTableView* v = d.gib_form().stationsView;
        for (int r = 0; r < v->model()->rowCount(); ++r) t << v->gib_zellwert(r, 0).toString();
        return t;
    }
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

TEST_F(Einbauortliste, VorbelegungAusDerStoerung)
{
    struct SFall {
        int fid;
        const char *bezirk, *gemeinde;
        bool kasten, filtern;
    };
    // Place 31 is a cabinet in Süd and selects the second kind; place 24 lies in Nord and keeps
    // the first. The unknown place 99999999 leaves both boxes empty and the filter locked.
    for (const SFall& f : {SFall{31, "Süd", "Cdorf", true, true}, SFall{24, "Nord", "Bdorf", false, true},
                           SFall{99999999, "", "", false, false}}) {
        CStoerung st(0, 0);
        st.setze_vadroideinsatz(f.fid);
        st.setze_suldrakkeyuw(CQString("77"));
        st.setze_suldrakuw(CQString("Alt"));
        CEinbauortliste d(nullptr, CQString(), true, Qt::WindowFlags(), &st);
        const ui_einbauortliste& ui = d.gib_form();
        EXPECT_EQ(ui.cbezirkBox->currentText(), QString::fromUtf8(f.bezirk)) << f.fid;
        EXPECT_EQ(ui.cgemeindeBox->currentText(), QString::fromUtf8(f.gemeinde)) << f.fid;
        EXPECT_EQ(ui.radioart2->isChecked(), f.kasten) << f.fid;
        EXPECT_EQ(ui.radioart1->isChecked(), !f.kasten) << f.fid;
        EXPECT_EQ(ui.pfilternButton->isEnabled(), f.filtern) << f.fid;
        // The preset fills only the filter; rows arrive with the click on the filter button.
        EXPECT_EQ(ui.stationsView->model()->rowCount(), 0);
        // Until a row is chosen the results are the fault's.
        EXPECT_EQ(QString(d.gib_nummer()), QStringLiteral("77"));
        EXPECT_EQ(QString(d.gib_g3e_fid()), QString::number(f.fid));
    }
    // Without a fault the districts are offered, but the municipality box stays empty until a
    // district is chosen.
    CEinbauortliste ohne(nullptr, CQString(), true, Qt::WindowFlags(), nullptr);
    EXPECT_EQ(ohne.gib_form().cbezirkBox->count(), 4);
    EXPECT_EQ(ohne.gib_form().cgemeindeBox->count(), 0);
    EXPECT_FALSE(ohne.gib_form().pfilternButton->isEnabled());
}

TEST_F(Einbauortliste, FilternUndWaehlen)
{
    CEinbauortliste d(nullptr, CQString(), true, Qt::WindowFlags(), nullptr);
    const ui_einbauortliste& ui = d.gib_form();
    ui.cbezirkBox->setze_aktuellen_text(CQString("Nord"));
    // SlotBezirk refills the municipality box with an empty entry on top. While that entry is
    // current the filter stays locked.
    d.SlotBezirk();
    EXPECT_EQ(ui.cgemeindeBox->itemText(0), QString());
    EXPECT_FALSE(ui.pfilternButton->isEnabled());
    ui.cgemeindeBox->setze_aktuellen_text(CQString("Adorf"));
    d.SlotGemeinde();
    ASSERT_TRUE(ui.pfilternButton->isEnabled());
    ui.pfilternButton->click();
    EXPECT_EQ(zeilen(d), (QStringList{"", "10"}));
    // The kind empties the table; boxes of the district are read on filtering.
    ui.radioart2->click();
    EXPECT_EQ(ui.stationsView->model()->rowCount(), 0);
    ui.cbezirkBox->setze_aktuellen_text(CQString("Süd"));
    d.SlotBezirk();
    ui.cgemeindeBox->setCurrentIndex(0);
    d.SlotGemeinde();
    // click() does nothing on a disabled button, so the row 55 also proves that the filter is
    // enabled here.
    ui.pfilternButton->click();
    EXPECT_EQ(zeilen(d), (QStringList{"", "55"}));

    d.show();
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(pruefe_texte_passen(&d));
    EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/einbauortliste.png")));

    CQTableView* v = ui.stationsView;
    // Row 1, because row 0 is the empty one.
    v->selectionModel()->select(v->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    d.itemSelected(v->model()->index(1, 0));
    // The dialog was opened with show(), so its outcome is read from result() and not from a
    // return value of exec().
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(QString(d.gib_nummer()), QStringLiteral("55"));
    EXPECT_EQ(QString(d.gib_bezeichnung()), QStringLiteral("KVS 55"));
    EXPECT_EQ(QString(d.gib_g3e_fid()), QStringLiteral("31"));
    EXPECT_EQ(QString(d.gib_netzbezirk()), QStringLiteral("Süd"));
}

TEST_F(Einbauortliste, StationsdienstLiefertDieWahl)
{
    registriere_einbauortliste();
    ASSERT_TRUE(gib_stationsdienste().einbauort_waehlen);
    CStoerung st(0, 0);
    st.setze_vadroideinsatz(24);
    // The service call below blocks in the modal dialog, so the operation has to be queued
    // beforehand; the timer then fires inside the dialog's event loop.
    QTimer::singleShot(50, [] {
        auto* d = qobject_cast<CEinbauortliste*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // No box is touched: place 24 presets Nord and Bdorf, which already unlocks the filter.
        d->gib_form().pfilternButton->click();
        CQTableView* v = d->gib_form().stationsView;
        v->selectionModel()->select(v->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        d->itemSelected(v->model()->index(1, 0));
    });
    QString nummer, name, fid;
    QWidget form;
    EXPECT_TRUE(gib_stationsdienste().einbauort_waehlen(&form, st, nummer, name, fid));
    EXPECT_EQ(nummer, QStringLiteral("11"));
    EXPECT_EQ(name, QStringLiteral("ONS Elf"));
    EXPECT_EQ(fid, QStringLiteral("24"));
    // The second round leaves through the cancel button, and the service must then return false.
    QTimer::singleShot(50, [] {
        if (auto* d = qobject_cast<CEinbauortliste*>(QApplication::activeModalWidget())) d->gib_form().pbreakButton->click();
    });
    EXPECT_FALSE(gib_stationsdienste().einbauort_waehlen(&form, st, nummer, name, fid));
}

}  // namespace
