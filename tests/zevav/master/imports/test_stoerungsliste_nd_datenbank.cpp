// The list of not documented faults read from the table on SQLite and
// MariaDB through the customer interfaces' registration: network numbers
// taken from the table itself, with quotes and SQL in them, reach the
// database as bound values and select exactly their own records.
#include "tests/zevav/app/einstellungen_testhilfen.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/evaluations/cstoerungsliste.h"
#include "zevav/evaluations/stoerungsliste_anbindung.h"
#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/master/imports/imports_registrierung.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"

#include "foundation/core/sessionvars.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QMdiArea>
#include <QStandardItemModel>

namespace {

using orvesta::test::CZevavTestDatenbank;

// Five records of not documented faults are written to a real table, and the list window is then
// asked for the records of one network at a time. The fixture creates the table, puts networks
// with the same numbers into memory and registers the imports, whose hooks the list reads through.
// A doubled quote in the SQL stands for one quote, so the numbers are 12, O'12, 12' OR '1'='1 and
// 1%. Records 1 and 5 share number 12 but differ in NETZID and customers.
const char* const TABELLE[] = {
    "CREATE TABLE UX_STOERUNGEN_ND (STNDID INTEGER, JAHR VARCHAR(8), NETZID INTEGER, EVUNUMMER VARCHAR(10), "
    "NETZ_NR VARCHAR(40), XU VARCHAR(2), TA DATETIME, TE DATETIME, KEYABZWEIG VARCHAR(10), ABZWEIG VARCHAR(20), "
    "KEYUW VARCHAR(10), UW VARCHAR(20), G3E_FID_UW INTEGER, G3E_FID_AB INTEGER, DAUER VARCHAR(10), "
    "KUNDEN INTEGER, KUNDENMINUTEN INTEGER, KOMMENT VARCHAR(40))",
    "INSERT INTO UX_STOERUNGEN_ND VALUES "
    "(1,'2024',5,'100','12','2','2024-03-05 07:00:00','2024-03-05 08:00:00','K1','A1','U1','UW 1',1,2,'60',3,180,''),"
    "(2,'2024',5,'100','O''12','2','2024-03-06 07:00:00','2024-03-06 08:00:00','K2','A2','U1','UW 1',1,3,'60',3,180,"
    "'O''Brien'),"
    "(3,'2024',6,'100','12'' OR ''1''=''1','2',NULL,NULL,'K3','A3','U2','UW 2',4,5,'',4,0,''),"
    "(4,'2024',7,'100','1%','2',NULL,NULL,'K4','A4','U3','UW 3',6,7,'',9,0,''),"
    "(5,'2024',7,'100','12','2',NULL,NULL,'K5','A5','U3','UW 3',6,7,'',1,0,'')",
};

// Runs once per database kind on top of the settings fixture. The hooks, the network list and the
// window area are shared by the whole program, so TearDown has to put each of them back.
class StoerungslisteNdDatenbank : public orvesta::test::EinstellungenTest,
                                  public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        EinstellungenTest::SetUp();
        registriere_shell_dienste();
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString(), false);
        // Only MariaDB may be absent, which skips the test; SQLite needs no server, so a database
        // that isn't ready there is a failure.
        if (GetParam() == CZevavTestDatenbank::MariaDB && !fdb->ist_bereit())
            GTEST_SKIP() << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        for (const char* sql : TABELLE) ASSERT_TRUE(fdb->sql(sql)) << sql;
        // The networks in memory are looked up in the list.
        CSessionVars::gib_instanz().setze_modus_wert(1);
        // The same numbers as in the table, here with single quotes because no SQL parser reads
        // them. Year, EVUNUMMER and group match the columns JAHR, EVUNUMMER and XU of the records.
        for (const char* nr : {"12", "O'12", "12' OR '1'='1", "1%"}) {
            auto n = std::make_shared<CGGDatensatz>();
            n->schluessel.jahr = 2024;
            n->schluessel.evunummer = CQString("100");
            n->schluessel.setze_netz_nr(CQString(nr));
            n->schluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
            gib_netzliste().push_back(n);
        }
        // The copy must be taken before the registration, or TearDown would restore the hooks the
        // imports have just set.
        falt = gib_stoerungsliste_anbindung();
        registriere_zevav_imports();
        fmdi.resize(1000, 600);
        setze_mdi_bereich(&fmdi);
    }
    void TearDown() override
    {
        fmdi.closeAllSubWindows();
        // No event loop runs in the test, so deletions posted by closing the windows are carried
        // out here, while the database, the hooks and the area still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setze_mdi_bereich(nullptr);
        gib_stoerungsliste_anbindung() = falt;
        gib_netzliste().clear();
        fdb.reset();
        EinstellungenTest::TearDown();
    }
    static QStringList ids(const CStoerungsliste& l)
    {
        QStringList t;
        for (const auto& [id, satz] : l.gib_nd_saetze()) t << QString(id);
        return t;
    }
    // Held by pointer so that TearDown can release the database before the settings fixture is
    // taken down.
    std::unique_ptr<CZevavTestDatenbank> fdb;
    SStoerungslisteAnbindung falt;
    QMdiArea fmdi;
};

TEST_P(StoerungslisteNdDatenbank, NetzeDerTabelleWaehlenNurIhreSaetze)
{
    auto* liste = new CStoerungsliste(&fmdi, 3);
    // With this filter on, record 5 with its single customer would be missing from the full list
    // below.
    liste->gib_form().NBgt1checkBox->setChecked(false);
    EXPECT_EQ(ids(*liste), (QStringList{"1", "2", "3", "4", "5"}));
    CComboBox* netze = liste->gib_form().NetzCB;
    // One entry per network of the table with a record, and the empty one.
    ASSERT_EQ(netze->count(), 5);
    struct SFall {
        const char* netz;
        QStringList ids;
    };
    // The entry's first word is the network number.
    const SFall faelle[] = {{"12", {"1", "5"}}, {"O'12", {"2"}}, {"12'", {}}, {"1%", {"4"}}};
    // "12'" is the first word of the entry 12' OR '1'='1, and no record has that number, so
    // nothing is selected. 1% must give record 4 alone; taken as a pattern it would also match 12.
    for (const SFall& f : faelle) {
        // The first entry with this beginning is taken, so "12" relies on the plain network
        // standing before the one that starts with 12'.
        const int i = netze->findText(QString::fromUtf8(f.netz), Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << f.netz;
        netze->setCurrentIndex(i);
        liste->SlotRefreshND();
        EXPECT_EQ(ids(*liste), f.ids) << f.netz;
    }
    // Customers above one with the network chosen.
    netze->setCurrentIndex(netze->findText(QStringLiteral("12")));
    liste->gib_form().NBgt1checkBox->setChecked(true);
    // Record 1 has three customers and stays; record 5 has one and drops out.
    EXPECT_EQ(ids(*liste), (QStringList{"1"}));
    // The record's texts are taken as read.
    netze->setCurrentIndex(netze->findText(QStringLiteral("O'12")));
    liste->SlotRefreshND();
    // Must hold before the next line, which reads the first record without asking whether there is
    // one.
    ASSERT_EQ(ids(*liste), (QStringList{"2"}));
    EXPECT_EQ(QString(liste->gib_nd_saetze().begin()->second.fkomment), QStringLiteral("O'Brien"));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, StoerungslisteNdDatenbank,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
