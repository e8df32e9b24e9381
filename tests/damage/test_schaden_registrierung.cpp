// The damage module's hooks as the start-up assigns them: unlinking a damage
// from its fault, its identification text, the damage tree refilled and
// emptied with the loaded damages, the damage-list hooks of fault locations.
#include "damage/schaden_registrierung.h"

#include "damage/cdailyschaden.h"
#include "damage/csekomponentenbaum.h"
#include "tests/damage/schaden_testhilfen.h"

#include "zevav/app/befehle1_dienste.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/strukturen_erzeugen.h"
#include "zevav/entry/cfoschadensliste.h"
#include "zevav/entry/fehlerort_items.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

namespace {

using orvesta::test::CSchadenFixture;

// Registers the module's hooks as the start-up does and gives them a tree of the test's own. The
// tests then call the global service tables and look at what happens to the damages, the faults
// and this tree.
class SchadensRegistrierung : public CSchadenFixture {
protected:
    SchadensRegistrierung() : fbaum(nullptr, 1)
    {
        registriere_schadensmodul_dienste();
        setze_schadensbaum(&fbaum);
    }
    // The hooks must lose the tree before it goes, since they would otherwise keep a pointer to a
    // destroyed member. It is emptied here, while the base fixture still exists, because a derived
    // destructor runs before that of its base.
    ~SchadensRegistrierung() override
    {
        setze_schadensbaum(nullptr);
        fbaum.leere_baum();
    }
    CSeKomponentenbaum fbaum;
};

// The number S1 is entered at both locations and S2 only at the first, which shows that the hook
// goes through all locations of the fault and removes no other number.
TEST_F(SchadensRegistrierung, VerknuepfungMitDerStoerungWirdGeloest)
{
    CSchaden* schaden = neuer_schaden(2021, "10042", "7", "S1");
    CStoerung stoerung;
    CVDNFehlerort* erster = stoerung.neuer_fehlerort(true);
    CVDNFehlerort* zweiter = stoerung.neuer_fehlerort(true);
    erster->fuege_schadennr_hinzu(CQString("S1"));
    erster->fuege_schadennr_hinzu(CQString("S2"));
    zweiter->fuege_schadennr_hinzu(CQString("S1"));
    const SBefehlsDienste& d = gib_befehlsdienste();
    ASSERT_TRUE(d.entferne_schadennummer);
    // Locations not yet stored change in memory only.
    EXPECT_EQ(QString(d.entferne_schadennummer(&stoerung, schaden)), QString());
    EXPECT_EQ(erster->gib_schaedennr(), QStringList({"S2"}));
    EXPECT_TRUE(zweiter->gib_schaedennr().isEmpty());
    // Without a fault there is nothing to unlink, and that is no error: the returned text stays
    // empty.
    EXPECT_EQ(QString(d.entferne_schadennummer(nullptr, schaden)), QString());
    EXPECT_EQ(d.gib_schadenkennung(schaden), schaden->gib_bezeichnung());
}

TEST_F(SchadensRegistrierung, BaumFolgtDenGeladenenSchaeden)
{
    neuer_schaden(2021, "10042", "7", "1");
    neuer_schaden(2021, "10042", "7", "2");
    gib_fehlerort_items().baue_schadensbaum_neu(&fbaum);
    // Both damages share year and network and come under one top-level item; the damage of 2022
    // below adds a second.
    EXPECT_EQ(fbaum.topLevelItemCount(), 1);
    neuer_schaden(2022, "10042", "7", "3");
    gib_schaden_dienste().baue_schadenbaum();
    EXPECT_EQ(fbaum.topLevelItemCount(), 2);
    // Discarding the damages empties the tree first: no item keeps a
    // deleted record.
    gib_zevav_anbindung().verwerfe_schaeden();
    EXPECT_EQ(fbaum.topLevelItemCount(), 0);
    EXPECT_TRUE(CSchaeden::gib_liste().empty());
    // The same check for the other way of discarding: loesche_weitere_daten must empty tree and
    // list as well.
    neuer_schaden(2021, "10042", "7", "4");
    fbaum.fuelle_baum();
    gib_zevav_anbindung().loesche_weitere_daten();
    EXPECT_EQ(fbaum.topLevelItemCount(), 0);
    EXPECT_TRUE(CSchaeden::gib_liste().empty());
}

TEST_F(SchadensRegistrierung, BaumeintragNurFuerGeladeneSchaeden)
{
    CSchaden* s = neuer_schaden(2021, "10042", "7", "1");
    fbaum.fuelle_baum();
    // The status is changed after the tree was filled, so the text "ungeprüft" can only come from
    // the refresh below.
    s->setze_pruefstatus(0);
    SSchaden eintrag;
    eintrag.datensatz = s;
    gib_schaden_dienste().aktualisiere_baumeintrag(eintrag);
    EXPECT_EQ(dynamic_cast<QTreeWidgetItem*>(s->fansicht)->text(1), QStringLiteral("ungeprüft"));
    // This record was never added to the loaded damages and has no tree item; the hook has to find
    // that out before it touches one.
    CSchaden fremd;
    eintrag.datensatz = &fremd;
    gib_schaden_dienste().aktualisiere_baumeintrag(eintrag);  // not loaded: nothing
}

TEST_F(SchadensRegistrierung, SchemaCUndOeffnenOhneSchaden)
{
    // Both values are set in turn, so the result does not depend on the state before the test.
    setze_erfassungsschema_c(false);
    EXPECT_FALSE(ist_erfassungsschema_c());
    setze_erfassungsschema_c(true);
    EXPECT_TRUE(ist_erfassungsschema_c());
    EXPECT_FALSE(gib_schadenssatz_dienste().oeffne(nullptr));
    // A damage the module does not know opens nothing.
    SFehlerortItems::SSchaden unbekannt;
    // Only the number is filled in, and no loaded damage has it.
    unbekannt.id = 4711;
    gib_fehlerort_items().zeige_schadenmaske(unbekannt);
    EXPECT_EQ(gib_zevav_anbindung().gib_schadensmenue_eintrag(), nullptr) << "no module made";
}

}  // namespace
