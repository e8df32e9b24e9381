/*
 * Checks which entries the main window's File menu shows, and in which order, for different
 * customer versions, database and user-management switches, rights and filter states. Each test
 * puts the global settings in place, builds the module with baue(), which already fills the menu,
 * and compares the entry texts, where "-" stands for a separator. After a change of settings the
 * tests call baue_dateimenue() on the same module, so rebuilding is covered as well as the first
 * build.
 */
#include "tests/zevav/app/modul_fixture.h"

#include "foundation/einstellungen/anmeldung.h"
#include "zevav/db/netzfilter.h"
#include "zevav/model/filtereinstellungen.h"

#include <QPointer>

using orvesta::test::eintragstexte;
using orvesta::test::texte;
using orvesta::test::ModulTest;

namespace {

// Google Test makes a new fixture object for each test. The constructor therefore notes the three
// global values before the test body changes them, and the destructor puts them back even after a
// failed ASSERT.
class DateimenueTest : public ModulTest {
protected:
    DateimenueTest()
        : fbv(mit_benutzerverwaltung()),
          fadmin(CSessionVars::gib_instanz().gib_bool(QStringLiteral("CUserMan/b_admin"))),
          fnetzfilter(ist_netzfilter_aktiv(false))
    {
    }
    ~DateimenueTest() override
    {
        setze_mit_benutzerverwaltung(fbv);
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), fadmin);
        setze_netzfilter_aktiv(fnetzfilter);
    }

    QStringList datei() const { return eintragstexte(ffenster->fdatei); }

    // Another global value to be restored needs a field here, a read in the constructor and a
    // write in the destructor.
    bool fbv;
    bool fadmin;
    bool fnetzfilter;
};

// In the tests below these three entries come and go together: FNN evaluation, SCADA-only mode and
// versions 91 and 92 drop them.
const char* const SUCHE = "Störung(en) suchen";
const char* const LISTE = "Störungsliste";
const char* const KONF = "konf. Störungsliste";


}  // namespace

TEST_F(DateimenueTest, EintraegeNachKundenversionMitDatenbank)
{
    // Version 0 is the baseline without extras. Version 2 fills both places, which makes eleven
    // entries with the closing separator.
    const struct {
        unsigned version;
        QStringList kunde;  // between the lists and "Störungsfilter", then after "Datenabgleich"
        QStringList abgleich;
    } faelle[] = {
        {0, {}, {}},
        {2, texte({"Schaltversagerliste"}), texte({"Störungen FNN/ZEL Format"})},
        {24, texte({"Liste noch nicht dokumentierter Störungen"}), {}},
        {10, {}, texte({"Datenabgleich mit MAXIMO"})},
        {31, {}, texte({"Datenabgleich mit SAP"})},
        {3, {}, texte({"Datenübernahme Leitsystem (alt)", "Datenimport NS (SAP)"})},
        {1, {}, texte({"Datenübernahme BRUNVEK/NLS"})},
        {35, {}, texte({"Datenübernahme aus Excel"})},
        {16, {}, texte({"Datenübernahme Leitsystem"})},
        {18, {}, texte({"Datenübernahme Leitsystem"})},
        {6, {}, texte({"Datenübernahme NLS"})},
        {42, {}, texte({"Datenimport aus PSIcommand"})},
        {17, {}, texte({"Datenimport von Leitsystem"})},
    };
    setze_mit_datenbank(true);
    // Datenübernahme NLS (6) and Datenimport aus PSIcommand (42) depend on the admin right once
    // user management is on, so it is switched off to get them for the table.
    setze_mit_benutzerverwaltung(false);
    CUX_Zevav& m = baue();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.version);
        setze_infobasis_kundenversion(f.version);
        m.baue_dateimenue();
        QStringList erwartet = texte({"Eigenschaften", SUCHE, LISTE, KONF});
        erwartet << f.kunde << texte({"Störungsfilter", "Netzfilter", "Datenabgleich"}) << f.abgleich
                 << texte({"Datentransfer", "-"});
        EXPECT_EQ(datei(), erwartet);
    }
    // The submenu is the module's data-transfer menu.
    EXPECT_EQ(ffenster->fdatei->actions().at(ffenster->fdatei->actions().size() - 2)->menu(),
              m.fmenue_datentransfer);
}

TEST_F(DateimenueTest, OhneDatenbankKeineFilterUndKeinAbgleich)
{
    setze_mit_datenbank(false);
    // Version 2 has an extra in both places. Without a database the one after Datenabgleich goes
    // together with the filters, while Schaltversagerliste stays.
    setze_infobasis_kundenversion(2);
    baue();
    EXPECT_EQ(datei(), texte({"Eigenschaften", SUCHE, LISTE, KONF, "Schaltversagerliste", "Datentransfer", "-"}));
}

TEST_F(DateimenueTest, FnnAuswertungUndScadaModus)
{
    setze_mit_datenbank(true);
    setze_infobasis_kundenversion(0);
    // FNN evaluation puts Einlesen Auswertungsjahr in front and also drops Datentransfer, although
    // the database is on.
    setze_fnn_auswertung(true);
    CUX_Zevav& m = baue();
    EXPECT_EQ(datei(), texte({"Einlesen Auswertungsjahr", "Eigenschaften", "Störungsfilter", "Netzfilter",
                              "Datenabgleich", "-"}));

    setze_fnn_auswertung(false);
    setze_infobasis_kundenversion(23);
    // SCADA-only mode needs both version 23 and this setting. It leaves just Eigenschaften and the
    // separator, even with a database.
    gib_sv_privat_tyvok_scada_only().setze_wert(E_JA);
    m.baue_dateimenue();
    EXPECT_EQ(datei(), texte({"Eigenschaften", "-"}));

    // Customer version 23 without the setting is no SCADA-only mode.
    gib_sv_privat_tyvok_scada_only().setze_wert(E_NEIN);
    m.baue_dateimenue();
    EXPECT_EQ(datei(), texte({"Eigenschaften", SUCHE, LISTE, KONF, "Störungsfilter", "Netzfilter", "Datenabgleich",
                              "Datentransfer", "-"}));

    for (unsigned version : {91u, 92u}) {
        setze_infobasis_kundenversion(version);
        m.baue_dateimenue();
        EXPECT_EQ(datei(), texte({"Eigenschaften", "Störungsfilter", "Netzfilter", "Datenabgleich", "Datentransfer",
                                  "-"}));
    }
}

TEST_F(DateimenueTest, AdministratorAktionenNurMitRecht)
{
    setze_mit_datenbank(true);
    setze_mit_benutzerverwaltung(true);
    CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), false);
    CUX_Zevav& m = baue();
    for (unsigned version : {6u, 42u}) {
        setze_infobasis_kundenversion(version);
        m.baue_dateimenue();
        // Only Datentransfer and the separator may follow Datenabgleich. For 42 that is index 6 of
        // nine entries; with the import shown there would be ten, and size - 3 would be 7.
        EXPECT_EQ(datei().indexOf(QStringLiteral("Datenabgleich")), datei().size() - 3) << version;
        EXPECT_FALSE(datei().contains(QString::fromUtf8("Datenübernahme NLS")));
        EXPECT_FALSE(datei().contains(QStringLiteral("Datenimport aus PSIcommand")));
    }
    // The version is still 42 from the last pass, so the right is the only thing that changes
    // before this rebuild.
    CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_admin"), true);
    m.baue_dateimenue();
    EXPECT_TRUE(datei().contains(QStringLiteral("Datenimport aus PSIcommand")));
}

TEST_F(DateimenueTest, NeuaufbauOhneReste)
{
    setze_mit_datenbank(true);
    setze_infobasis_kundenversion(17);
    setze_netzfilter_aktiv(true);
    CUX_Zevav& m = baue();
    // QPointer turns null when the action is deleted, so a new action at the same address cannot
    // pass for the kept one further down.
    QPointer<QAction> leitsystem = m.fakt_leitsystem_xml_import;
    ASSERT_FALSE(leitsystem.isNull());
    EXPECT_EQ(leitsystem->parent(), ffenster->fdatei);
    EXPECT_EQ(leitsystem->toolTip(), QStringLiteral("XML-Datenimport von Leitsystem"));
    EXPECT_EQ(leitsystem->statusTip(), QStringLiteral("XML-Datenimport von Leitsystem"));
    EXPECT_TRUE(m.fakt_NetzFilter->isCheckable());
    EXPECT_TRUE(m.fakt_NetzFilter->isChecked());
    EXPECT_TRUE(m.fakt_Filter->isCheckable());
    EXPECT_FALSE(m.fakt_Filter->isChecked());

    const QStringList vorher = datei();
    setze_netzfilter_aktiv(false);
    // Two rebuilds in a row, so that anything one of them leaves behind would meet the next.
    m.baue_dateimenue();
    m.baue_dateimenue();
    // Same entries, no piled-up separators, the customer action kept.
    EXPECT_EQ(datei(), vorher);
    EXPECT_EQ(m.fakt_leitsystem_xml_import, leitsystem.data());
    EXPECT_FALSE(m.fakt_NetzFilter->isChecked());
    int trenner = 0;
    // Searches the menu's children, not its entries: a separator taken out of the menu but still
    // owned by it would be counted too.
    for (QAction* a : ffenster->fdatei->findChildren<QAction*>())
        if (a->isSeparator()) ++trenner;
    EXPECT_EQ(trenner, 1);
}

// The fault-filter command is checked while the stored selection filter
// restricts the faults.
TEST_F(DateimenueTest, StoerungsfilterBefehlZeigtEinschraenkung)
{
    setze_mit_datenbank(true);
    setze_infobasis_kundenversion(17);
    setze_filter_aktiv(true);
    // The check mark needs both an active filter and a restriction. Active with status 1 is
    // checked, inactive with status 1 is not, and active with status 0 is not, as nothing is
    // restricted.
    setze_statusart(1u);
    CUX_Zevav& m = baue();
    EXPECT_TRUE(m.fakt_Filter->isChecked());
    setze_filter_aktiv(false);
    m.baue_dateimenue();
    EXPECT_FALSE(m.fakt_Filter->isChecked());
    setze_filter_aktiv(true);
    setze_statusart(0u);
    m.baue_dateimenue();
    EXPECT_FALSE(m.fakt_Filter->isChecked());
}
