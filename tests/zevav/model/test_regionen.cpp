/*
 * Tests the regions of network operators: creating, finding, removing and copying them, the table
 * behind their data, and filling a combo box with their names. CRegionen keeps one program-wide
 * list in order of creation, and the searches return the first match in it. A region is identified
 * by operator number and kennung together. It takes the operator's record when it is created, so
 * the tests enter the operator first whenever they look at that record.
 */
#include "tests/zevav/model/betreiber_testhilfe.h"
#include "zevav/model/netzxml_element.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/ccombobox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using betreiber_test::BetreiberTest;
using betreiber_test::trage_betreiber_ein;

namespace {

std::string s(const CQString& text) { return text.toStdString(); }
// Reads the literal as UTF-8. Its counterpart s() turns results back into std::string, which lets
// a failed comparison print readable text.
CQString q(const char* text) { return CQString(QString::fromUtf8(text)); }

using Regionen = BetreiberTest;

TEST_F(Regionen, NeueRegionSetztSpaltenUndRechte)
{
    auto betreiber = trage_betreiber_ein("0012", "Stadtwerke");
    CRegion* r = CRegionen::neueRegion(q("0012"), q("R1"), q("Nord"));
    ASSERT_TRUE(r);
    EXPECT_EQ(s(r->gib_netzbetreiber()), "0012");
    EXPECT_EQ(s(r->gib_kennung()), "R1");
    EXPECT_EQ(s(r->gib_name()), "Nord");
    // -1 stands for a region that has not been stored yet. The id is held by the object and in its
    // data column, and setze_id() must change both, as the check with 17 shows.
    EXPECT_EQ(r->gib_id(), -1);
    EXPECT_EQ(r->gib_daten()->gib_int(E_D_I_REGION_ID, true), -1);
    EXPECT_TRUE(r->ist_schreibgeschuetzt());
    EXPECT_TRUE(r->fberechtigt);
    EXPECT_EQ(r->gib_betreiberdaten(), betreiber.get());
    EXPECT_TRUE(r->ist_typ(CObjekt::klassen_id()));
    EXPECT_EQ(gib_klassenname(r->gib_klassen_id()), "CRegion");
    r->setze_id(17);
    EXPECT_EQ(r->gib_daten()->gib_int(E_D_I_REGION_ID, true), 17);
    r->setze_schreibschutz(false);
    EXPECT_FALSE(r->ist_schreibgeschuetzt());
    EXPECT_EQ(CRegionen::gib_anzahl(), 1);
}

TEST_F(Regionen, DoppelteKennungGibtKeineRegion)
{
    CRegion* erste = CRegionen::neueRegion(q("0012"), q("R1"), q("Nord"));
    ASSERT_TRUE(erste);
    // The name differs, but operator and kennung are already taken, so no region is created and
    // the log names the rejected one. The same kennung under operator 0034 is accepted.
    EXPECT_EQ(CRegionen::neueRegion(q("0012"), q("R1"), q("Anders")), nullptr);
    EXPECT_EQ(flog.zaehle(QStringLiteral("Netzbetreiber 0012 mit Region Anders (R1) ist bereits vorhanden !")), 1);
    EXPECT_EQ(CRegionen::gib_anzahl(), 1);
    EXPECT_TRUE(CRegionen::neueRegion(q("0034"), q("R1"), q("Nord")));
    EXPECT_EQ(CRegionen::gib_anzahl(), 2);
}

TEST_F(Regionen, SuchenInListenreihenfolge)
{
    CRegion* a = CRegionen::neueRegion(q("0012"), q("R1"), q("Gleich"));
    CRegion* b = CRegionen::neueRegion(q("0012"), q("R2"), q("Gleich"));
    CRegion* c = CRegionen::neueRegion(q("0034"), q("R1"), q("Andere"));
    // Two regions of this operator carry the name, and the one created first wins. The name
    // "Andere" exists only under 0034 and therefore gives an empty result for 0012.
    EXPECT_EQ(s(CRegionen::gib_kennung_zu_name(q("0012"), q("Gleich"))), "R1");
    EXPECT_EQ(s(CRegionen::gib_kennung_zu_name(q("0012"), q("Andere"))), "");
    EXPECT_EQ(s(CRegionen::gib_name_zu_kennung(q("0034"), q("R1"))), "Andere");
    EXPECT_EQ(CRegionen::gib_region(q("0012"), q("R2")), b);
    // Operator numbers are compared as text: "12" does not find "0012", although both are the same
    // number.
    EXPECT_EQ(CRegionen::gib_region(q("12"), q("R2")), nullptr);
    EXPECT_TRUE(CRegionen::gib_regionen(q("12")).empty());
    EXPECT_EQ(CRegionen::gib_regionen(q("0012")), (CRegionListe{a, b}));
    EXPECT_FALSE(CRegionen::ist_kennung_frei(q("0034"), q("R1")));
    EXPECT_TRUE(CRegionen::ist_kennung_frei(q("0034"), q("R2")));
    // not stored yet: column 892 holds -1
    EXPECT_EQ(CRegionen::gib_region_zu_id(-1), a);
    // The search uses the current id, so the region is found under 5 right after the change, and 6
    // still finds nothing.
    c->setze_id(5);
    EXPECT_EQ(CRegionen::gib_region_zu_id(5), c);
    EXPECT_EQ(CRegionen::gib_region_zu_id(6), nullptr);
}

TEST_F(Regionen, RegionenZumBetreiberdatensatz)
{
    auto alt = trage_betreiber_ein("0012", "Alt");
    CRegion* a = CRegionen::neueRegion(q("0012"), q("R1"), q("A"));
    auto neu = trage_betreiber_ein("0012", "Neu");
    CRegion* b = CRegionen::neueRegion(q("0012"), q("R2"), q("B"));
    // The bare pointer serves as the key for the search below after the test has given up its own
    // share. The region then keeps the record alive.
    CNetzBetreiberData* alt_roh = alt.get();
    alt.reset();
    // the replaced record stays valid while the region holds it
    EXPECT_EQ(s(a->gib_betreiberdaten()->fname), "Alt");
    // The search goes by the record, not by the operator number. Both records are for 0012, yet
    // each finds only the region created while it was the current one.
    EXPECT_EQ(CRegionen::gib_regionen_zu_betreiber(alt_roh), CRegionListe{a});
    EXPECT_EQ(CRegionen::gib_regionen_zu_betreiber(neu.get()), CRegionListe{b});
    CRegion* ohne = CRegionen::neueRegion(q("0099"), q("R"), q("C"));
    EXPECT_EQ(ohne->gib_betreiberdaten(), nullptr);
}

TEST_F(Regionen, EntfernenUndLoeschen)
{
    CRegion* a = CRegionen::neueRegion(q("0012"), q("R1"), q("A"));
    CRegion* b = CRegionen::neueRegion(q("0012"), q("R2"), q("B"));
    // Takes the region out of the list without destroying it; the same pointer is appended again
    // further down.
    CRegionen::entferne(a);
    EXPECT_EQ(CRegionen::gib_liste(), CRegionListe{b});
    // The region removed by number and kennung belongs to the caller, so the test holds it in a
    // unique_ptr. A second attempt finds nothing and returns null.
    std::unique_ptr<CRegion> raus(CRegionen::entferne(q("0012"), q("R2")));
    EXPECT_EQ(raus.get(), b);
    EXPECT_EQ(CRegionen::gib_anzahl(), 0);
    EXPECT_EQ(CRegionen::entferne(q("0012"), q("R2")), nullptr);
    // Puts the first region back so that loesche_alle() has something to clear; the list was empty
    // at this point.
    CRegionen::fuege_an(a);
    CRegionen::loesche_alle();
    EXPECT_EQ(CRegionen::gib_anzahl(), 0);
}

TEST_F(Regionen, KopieIstUngespeichertUndSchreibbar)
{
    auto betreiber = trage_betreiber_ein("0012", "Stadtwerke");
    CRegion quelle(q("0012"), q("R1"), q("Nord"));
    quelle.setze_id(9);
    quelle.fberechtigt = false;
    quelle.fkommentar = q("lang");
    // The copy starts over as an unsaved region: id -1, no write protection and an empty comment.
    // Name, the false fberechtigt and the operator record are taken over.
    const CRegion kopie(quelle);
    EXPECT_EQ(kopie.gib_id(), -1);
    EXPECT_EQ(kopie.gib_daten()->gib_int(E_D_I_REGION_ID, true), -1);
    EXPECT_EQ(s(kopie.gib_name()), "Nord");
    EXPECT_FALSE(kopie.ist_schreibgeschuetzt());
    EXPECT_FALSE(kopie.fberechtigt);
    EXPECT_EQ(s(kopie.fkommentar), "");
    EXPECT_EQ(kopie.gib_betreiberdaten(), betreiber.get());
    const CRegion leer;
    EXPECT_EQ(s(leer.gib_name()), "");
    EXPECT_EQ(leer.gib_betreiberdaten(), nullptr);
    const CRegionen sammlung;
    const CRegionen kopiert(sammlung);
    EXPECT_EQ(flog.zaehle(QStringLiteral("Copy-Konstruktor ist noch nicht implementiert!")), 1);
}

TEST_F(Regionen, TabelleDerRegistriertenBeschreibung)
{
    CDBDatenstruktur struktur(CQString(), CQString(), nullptr);
    CDBTabelle* t = struktur.neue_tabelle(E_T_REGION, q("region"));
    // Only the id and the name get a column. That is why the region created further down returns
    // an empty kennung although "R1" was passed in.
    t->neue_spalte(E_D_I_REGION_ID, q("reg_i_id"));
    t->setze_datentyp(E_D_I_REGION_ID, QStringLiteral("r"));
    t->neue_spalte(E_D_S_REGION_NAME, q("reg_s_name"));
    t->setze_datentyp(E_D_S_REGION_NAME, QStringLiteral("s"));
    SNetzXmlDienste d;
    // The lambda refers to the local structure, so the services have to be reset before this test
    // ends. A later call would otherwise reach a destroyed object.
    d.datenstruktur = [&struktur] { return &struktur; };
    setze_netzxml_dienste(d);
    EXPECT_EQ(gib_stammdaten_tabelle(E_T_REGION), t);
    const CRegion r(q("0012"), q("R1"), q("Nord"));
    EXPECT_EQ(r.gib_daten()->gib_tabelle(), t);
    EXPECT_EQ(s(r.gib_name()), "Nord");
    EXPECT_EQ(s(r.gib_kennung()), "");
    setze_netzxml_dienste(SNetzXmlDienste());
    // Without the registered structure the call still returns a table for regions, just a
    // different one. For number 22 there is none.
    EXPECT_NE(gib_stammdaten_tabelle(E_T_REGION), t);
    EXPECT_NE(gib_stammdaten_tabelle(E_T_REGION), nullptr);
    EXPECT_EQ(gib_stammdaten_tabelle(22), nullptr);
}

TEST_F(Regionen, AuswahlFuellen)
{
    CRegionen::neueRegion(q("0012"), q("R1"), q("Nord"));
    CRegionen::neueRegion(q("0034"), q("R1"), q("Fremd"));
    CRegionen::neueRegion(q("0012"), q("R2"), q("Sued"));
    CComboBox box(true, nullptr);
    box.addItem(QStringLiteral("alt"));
    // An empty name selects the first entry. The count of 2 shows that the old entry "alt" has
    // been removed and that the region of operator 0034 was left out.
    CRegionen::fuelle_auswahl(&box, q("0012"), q(""));
    EXPECT_FALSE(box.isEditable());
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(1), QStringLiteral("Sued"));
    EXPECT_EQ(box.currentText(), QStringLiteral("Nord"));
    CRegionen::fuelle_auswahl(&box, q("0012"), q("Sued"));
    EXPECT_EQ(box.currentText(), QStringLiteral("Sued"));
    // an unknown name renames no region: nothing is selected
    CRegionen::fuelle_auswahl(&box, q("0012"), q("Gibt es nicht"));
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.itemText(0), QStringLiteral("Nord"));
    EXPECT_EQ(box.findText(QStringLiteral("Gibt es nicht")), -1);
}

}  // namespace
