// The gas data tree built from the loaded records: grouping by year,
// operator, pressure stage and name, counts, in-place insertion and
// removal, selection and browsing, column widths; the rows' status texts.
#include "tests/gas/gas_modul_testhilfen.h"
#include "tests/users/db/bv_logsammler.h"

#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "gas/navigation/cgasdockauswahl.h"
#include "gas/navigation/cgaskomponentenbaum.h"
#include "gas/navigation/cgaslistviewitem.h"
#include "sektor/sektor_dienste.h"

#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/czeitvdn.h"

#include <QHeaderView>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// Default operator number of the helpers below. It is kept as text because operator numbers are
// compared as text in the tree key.
const char* const kEvu = "9870001";

// A test first loads records through the static helpers, then calls baum() and fuelle_baum(). A
// record loaded after fuelle_baum() has no row until the test hands it to fuege_datensatz_ein().
class GasBaumTest : public GasModulTest {
protected:
    void SetUp() override
    {
        GasModulTest::SetUp();
        setze_globalen_schreibschutz(false);
        setze_schalter(true, false);
        // The setting is created only when the lookup by name finds none. The object registers
        // itself under its name and is not kept here, so a second test finds the first one's
        // object.
        if (!CVariableBasis::gib_steuervariable("/Orvesta/NBname_im_Baum"))
            new CVariableSteuer<EBool>("/Orvesta/NBname_im_Baum", E_JA, "", "");
        // With names off, an operator row shows its number, "9870001". A test that wants
        // "Stadtwerke Nord" from the name table filled below switches this on before filling the
        // tree.
        setze_einstellung_wert("/Orvesta/NBname_im_Baum", false);
        CGasNetzBetreiberData::gib_namen()[CQString(kEvu)] = CQString("Stadtwerke Nord");
    }
    void TearDown() override
    {
        // Rows and records point at each other, so the dock with its trees is destroyed before the
        // base class tears down.
        fdock.reset();
        // The name table is shared by the whole process; without the erase the entry would still
        // be there for later tests.
        CGasNetzBetreiberData::gib_namen().erase(CQString(kEvu));
        GasModulTest::TearDown();
    }
    // D (pressure stages shown) and G (messages grouped by area).
    static void setze_schalter(bool druckstufen, bool gebiet)
    {
        // The two parameters drive the first and third switch. The messages switch in between is
        // set to on whatever is passed.
        gib_sv_gas_druckstufe().setze_wert(druckstufen ? E_JA : E_NEIN);
        gib_sv_gas_meldungen().setze_wert(E_JA);
        gib_sv_gasversorgungsgebiet().setze_wert(gebiet ? E_JA : E_NEIN);
    }
    static CGasNetz* netz(const char* nummer, int stufe, const char* name = "", int jahr = 2024,
                          const char* evu = kEvu)
    {
        // Mind the argument order: CGasSchluessel takes stage, operator, number, year, while
        // CGasBaumSchluessel takes year, operator, stage, name.
        CGasNetz* n = CGasNetze::neuesNetz(CGasSchluessel(stufe, CQString(evu), CQString(nummer), jahr));
        n->setze_netzname(CQString(name));
        return n;
    }
    static CGasStoerung* stoerung(CGasNetz* n, const char* nummer)
    {
        // The fault takes over the net's whole key, so year, operator and stage of its rows come
        // from the net. Only the list of loaded faults learns of it here; a tree that is already
        // filled stays as it is.
        auto* s = new CGasStoerung(n->gib_schluessel());
        s->setze_nummer(CQString(nummer));
        s->setze_netz(n);
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        return s;
    }
    static CGasStoerung* meldung(const char* nummer, const char* kc, int jahr = 2024)
    {
        // Stage 99 together with the message text as number is what makes a record a message. It
        // has no net, and its area code goes into the field e_gs_s_KC, which matters for grouping
        // only when G is on.
        auto* s = new CGasStoerung(CGasSchluessel(99, CQString(kEvu), gib_text_meldung(), jahr));
        s->setze_nummer(CQString(nummer));
        s->setze_string(e_gs_s_KC, CQString(kc));
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        return s;
    }
    static COdorierung* odorierung(const char* teilnetz, int jahr = 2024, const char* evu = kEvu)
    {
        // Odorisations carry stage 99 as well, so their operator row is looked up under 99 and not
        // under a real pressure stage.
        return COdorierungen::neueOdorierung(CGasSchluessel(99, CQString(evu), CQString(teilnetz), jahr));
    }
    CGasKomponentenbaum& baum(int art)
    {
        // A second call replaces the dock and destroys the trees of the first, leaving earlier
        // references dangling. Tests needing several trees take the others from the same fdock.
        fdock = std::make_unique<CGasDockAuswahl>(nullptr);
        return *fdock->gib_baum(art);
    }

    std::unique_ptr<CGasDockAuswahl> fdock;
};

// The rows as an outline: one line per row, two blanks per level, text of
// columns 0 and 1 and the row type.
QStringList umriss(QTreeWidget& baum)
{
    QStringList zeilen;
    // The lambda calls itself for the children, which needs a named std::function: a variable
    // declared with auto could not be used in its own initialiser.
    std::function<void(QTreeWidgetItem*, int)> gehe = [&](QTreeWidgetItem* z, int tiefe) {
        // The type is printed beside the depth because the two can differ: a message's name row
        // directly under the operator is at depth 2 but has type 3. Its text " Meldung" starts
        // with a blank, so the line begins with five blanks, four of them from the depth.
        zeilen << QString(tiefe * 2, QLatin1Char(' ')) + z->text(0) + QLatin1Char('|') + z->text(1) +
                      QLatin1Char('|') + QString::number(z->type());
        for (int i = 0; i < z->childCount(); ++i) gehe(z->child(i), tiefe + 1);
    };
    for (int i = 0; i < baum.topLevelItemCount(); ++i) gehe(baum.topLevelItem(i), 0);
    return zeilen;
}

TEST(GasBaumSchluessel, OrdnetFeldFuerFeld)
{
    struct Fall {
        CGasBaumSchluessel a, b;
    };
    // In each pair the left key is smaller in one field and, where fields follow, larger in the
    // later ones, so the first differing field must decide. Operators compare as text, "10" before
    // "9"; stages compare as numbers, 2 before 11 and 99 before 99999999. In the last pair the
    // leading blank puts " Meldung" before "A".
    const Fall faelle[] = {
        {{2023, CQString("9"), 5, CQString("z")}, {2024, CQString("1"), 0, CQString("a")}},
        {{2024, CQString("10"), 5, CQString("z")}, {2024, CQString("9"), 0, CQString("a")}},
        {{2024, CQString("1"), 2, CQString("z")}, {2024, CQString("1"), 11, CQString("a")}},
        {{2024, CQString("1"), 99, CQString("z")}, {2024, CQString("1"), 99999999, CQString("a")}},
        {{2024, CQString("1"), 2, CQString(" Meldung")}, {2024, CQString("1"), 2, CQString("A")}},
    };
    for (const Fall& f : faelle) {
        EXPECT_TRUE(f.a < f.b) << f.a.jahr << " " << f.a.evu_nr.toStdString();
        // The order must be strict: exactly one direction holds, and keys that differ are not
        // equal.
        EXPECT_FALSE(f.b < f.a);
        EXPECT_FALSE(f.a == f.b);
    }
    // The conversion has to reorder the fields: stage 3, operator "7", number "N1", year 2020
    // becomes year 2020, operator "7", stage 3, name "N1".
    CGasBaumSchluessel k(CGasSchluessel(3, CQString("7"), CQString("N1"), 2020));
    EXPECT_TRUE(k == CGasBaumSchluessel(2020, CQString("7"), 3, CQString("N1")));
}

TEST_F(GasBaumTest, LeereListeGibtLeerenBaum)
{
    CGasKomponentenbaum& b = baum(CGasKomponentenbaum::stoerungen);
    // Without records not even a year row may appear.
    b.fuelle_baum();
    EXPECT_EQ(b.topLevelItemCount(), 0);
}

TEST_F(GasBaumTest, StoerungsbaumGruppiertNachJahrBetreiberStufeUndName)
{
    // This has to be set before fuelle_baum(), which writes the operator text into the row.
    setze_einstellung_wert("/Orvesta/NBname_im_Baum", true);
    CGasNetz* nord = netz("N1", 3, "Nord");
    // A net without a name is shown under its number. "N2" then sorts before "Nord" because the
    // digit 2 comes before the letter o.
    CGasNetz* ohne_name = netz("N2", 3, "");
    CGasStoerung* s1 = stoerung(nord, "00001");
    stoerung(nord, "00002");
    stoerung(ohne_name, "00003");
    meldung("00004", "");
    CGasKomponentenbaum& b = baum(CGasKomponentenbaum::stoerungen);
    b.fuelle_baum();
    // Without G the message has no pressure-stage row: its name row hangs
    // under the operator row and sorts first (leading blank).
    const QStringList erwartet = {
        "2024|4|0",
        "  Stadtwerke Nord|4|1",
        "     Meldung|1|3",
        "      00004|ungeprüft|4",
        "    > 1 <= 5 bar|3|2",
        "      N2|1|3",
        "        00003|ungeprüft|4",
        "      Nord|2|3",
        "        00001|ungeprüft|4",
        "        00002|ungeprüft|4",
    };
    // Column 1 counts faults on the group rows and shows the status on the fault rows. The year's
    // 4 is the 1 message plus the 3 faults of stage 3, which split into 1 for N2 and 2 for Nord.
    EXPECT_EQ(umriss(b), erwartet) << umriss(b).join('\n').toStdString();
    EXPECT_NE(s1->flistitem, nullptr);
    // Every fault has exactly one row, linked to it.
    for (CGasStoerung* s : CGasStoerung::geladene_stoerungen()) {
        // The cast gives null both for a missing link and for a row of another class, so the
        // assertion covers both before the row is used.
        auto* zeile = dynamic_cast<CGasListViewItem*>(s->flistitem);
        ASSERT_NE(zeile, nullptr);
        EXPECT_EQ(zeile->gib_stoerung(), s);
        EXPECT_EQ(zeile->treeWidget(), &b);
    }
    // The message name row is registered under stage 99.
    EXPECT_NE(b.gib_gruppe(CGasBaumSchluessel(2024, CQString(kEvu), 99, gib_text_meldung())), nullptr);
    // The operator row that started with a message would be under 99; here
    // the first key of the operator is the net's stage 3.
    EXPECT_NE(b.gib_gruppe(CGasBaumSchluessel(2024, CQString(kEvu), 99999999, CQString())), nullptr);
}

TEST_F(GasBaumTest, MeldungOhneKcMitGebietUnterLeer)
{
    // G changes the level of the message row: " Meldung" has type 2 here, as a stage row, where
    // without G it is a name row of type 3.
    setze_schalter(true, true);
    // An empty area code still needs a visible group, so this message goes under "Leer". Both
    // messages share the stage row, which therefore counts 2.
    meldung("00001", "");
    meldung("00002", "KC7");
    CGasKomponentenbaum& b = baum(CGasKomponentenbaum::stoerungen);
    b.fuelle_baum();
    const QStringList ist = umriss(b);
    // With G the message gets a pressure-stage row " Meldung" and the name
    // rows KC7 and Leer under it.
    EXPECT_TRUE(ist.contains("     Meldung|2|2")) << ist.join('\n').toStdString();
    // contains() compares whole lines, so indentation, count and type are checked, but the order
    // of the two area rows is not.
    EXPECT_TRUE(ist.contains("      Leer|1|3")) << ist.join('\n').toStdString();
    EXPECT_TRUE(ist.contains("      KC7|1|3")) << ist.join('\n').toStdString();
}

TEST_F(GasBaumTest, NetzbaumOhneStufenUndGebietOhneZaehler)
{
    // With both switches off the net rows hang directly under the operator and have type 2,
    // although the nets have stages 3 and 0. Column 1 stays empty even on the year row.
    setze_schalter(false, false);
    netz("N1", 3, "Nord");
    netz("N2", 0, "");
    CGasKomponentenbaum& b = baum(CGasKomponentenbaum::netze);
    b.fuelle_baum();
    const QStringList ist = umriss(b);
    EXPECT_EQ(ist, (QStringList{"2024||0", "  9870001||1", "    N2||2", "    Nord||2"}))
        << ist.join('\n').toStdString();
}

TEST_F(GasBaumTest, NetzbaumMitStufenZaehltNetze)
{
    // With stages shown, a net row carries the number "N1" as its text and the name moves to
    // column 2. Without stages, the same kind of net appears as "Nord".
    netz("N1", 3, "Nord");
    netz("N2", 3, "");
    netz("N3", 0, "Süd");
    CGasKomponentenbaum& b = baum(CGasKomponentenbaum::netze);
    b.fuelle_baum();
    const QStringList ist = umriss(b);
    // Stage 0 comes before stage 3, so N3 stands above N1 and N2. The counts add up by level: 1
    // and 2 nets in the stages give 3 for the operator and 3 for the year.
    EXPECT_EQ(ist, (QStringList{"2024|3|0", "  9870001|3|1", "    <= 0.025 bar|1|2", "      N3||3",
                                "    > 1 <= 5 bar|2|2", "      N1||3", "      N2||3"}))
        << ist.join('\n').toStdString();
    // Net rows are registered under their row text.
    EXPECT_NE(b.gib_gruppe(CGasBaumSchluessel(2024, CQString(kEvu), 3, CQString("N1"))), nullptr);
    // Column 2 shows the net name.
    auto* zeile = b.gib_gruppe(CGasBaumSchluessel(2024, CQString(kEvu), 3, CQString("N1")));
    EXPECT_EQ(zeile->text(2), "Nord");
}

TEST_F(GasBaumTest, OdorierungenUnterBetreiberNurJahrZaehlt)
{
    odorierung("00001");
    odorierung("00002");
    CGasKomponentenbaum& b = baum(CGasKomponentenbaum::odorierungen);
    b.fuelle_baum();
    // This tree has no stage or name level: the odorisations are direct children of the operator
    // with type 2, and the operator row shows no count.
    EXPECT_EQ(umriss(b), (QStringList{"2024|2|0", "  9870001||1", "    00001||2", "    00002||2"}));
}

TEST_F(GasBaumTest, JahrwechselGibtEigeneStufenUndNamenszeilen)
{
    // A net of 2023 and an unset-stage net of 2024: the 2024 key gets its
    // own pressure-stage row, not the previous year's.
    CGasNetz* alt = netz("N1", 99999999, "", 2023);
    // Operator, number and stage equal those of the 2023 net, so the keys differ in the year
    // alone. The stage 99999999 has no text, which gives the stage row an empty first column.
    CGasNetz* neu = netz("N1", 99999999, "", 2024);
    stoerung(alt, "1");
    stoerung(neu, "2");
    CGasKomponentenbaum& b = baum(CGasKomponentenbaum::stoerungen);
    b.fuelle_baum();
    EXPECT_EQ(umriss(b), (QStringList{"2023|1|0", "  9870001|1|1", "    |1|2", "      N1|1|3", "        1|ungeprüft|4",
                                      "2024|1|0", "  9870001|1|1", "    |1|2", "      N1|1|3",
                                      "        2|ungeprüft|4"}));
}

TEST_F(GasBaumTest, EinfuegenUnterVorhandenemJahrUndBetreiber)
{
    CGasNetz* n1 = netz("N1", 3, "Nord");
    stoerung(n1, "1");
    CGasKomponentenbaum& b = baum(CGasKomponentenbaum::stoerungen);
    b.fuelle_baum();
    // A new operator of the same year: one year row, a new operator row.
    CGasNetz* n2 = netz("N7", 3, "", 2024, "555");
    // The fault is now loaded but has no row yet; the next call creates the row and the missing
    // groups above it.
    CGasStoerung* s2 = stoerung(n2, "2");
    b.fuege_datensatz_ein(s2, true);
    EXPECT_EQ(b.topLevelItemCount(), 1);
    EXPECT_EQ(b.topLevelItem(0)->childCount(), 2);
    // Insertion must also raise the counts of groups that already exist: the year had 1 fault and
    // now has 2.
    EXPECT_EQ(b.topLevelItem(0)->text(1), "2");
    auto* zeile = dynamic_cast<CGasListViewItem*>(s2->flistitem);
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->type(), 4);
    // The parents are checked from the bottom up: name row, stage row, operator row. N7 has no
    // name, so its number is the text.
    EXPECT_EQ(zeile->parent()->text(0), "N7");
    EXPECT_EQ(zeile->parent()->parent()->text(0), "> 1 <= 5 bar");
    EXPECT_EQ(zeile->parent()->parent()->parent()->text(0), "555");
    // A second fault of the same net lands under the same name row.
    CGasStoerung* s3 = stoerung(n2, "3");
    b.fuege_datensatz_ein(s3, true);
    // The conditional avoids a null dereference: if the insertion left no link, the comparison
    // fails and the test goes on.
    EXPECT_EQ(s3->flistitem ? dynamic_cast<CGasListViewItem*>(s3->flistitem)->parent() : nullptr, zeile->parent());
    EXPECT_EQ(zeile->parent()->text(1), "2");
}

TEST_F(GasBaumTest, EinfuegenFindetBetreiberzeileDerMeldungsstufe)
{
    // Only messages: the operator row is registered under stage 99.
    meldung("1", "");
    CGasKomponentenbaum& b = baum(CGasKomponentenbaum::stoerungen);
    b.fuelle_baum();
    // This is the precondition of the test. An operator row is registered with the stage of the
    // record that created it and with an empty name, so here its key carries 99.
    ASSERT_NE(b.gib_gruppe(CGasBaumSchluessel(2024, CQString(kEvu), 99, CQString())), nullptr);
    // The new fault has stage 3. Its operator row must be found although that row is registered
    // under 99, otherwise the operator would appear twice.
    CGasStoerung* s = stoerung(netz("N1", 3, "Nord"), "2");
    b.fuege_datensatz_ein(s, true);
    // No second operator row of the same number.
    ASSERT_EQ(b.topLevelItemCount(), 1);
    EXPECT_EQ(b.topLevelItem(0)->childCount(), 1) << umriss(b).join('\n').toStdString();
    EXPECT_EQ(b.topLevelItem(0)->text(1), "2");
}

TEST_F(GasBaumTest, EntfernenRaeumtLeereGruppenStufenweiseAuf)
{
    CGasNetz* n1 = netz("N1", 3, "Nord");
    CGasNetz* n2 = netz("N2", 0, "");
    CGasStoerung* s1 = stoerung(n1, "1");
    CGasStoerung* s2 = stoerung(n2, "2");
    CGasKomponentenbaum& b = baum(CGasKomponentenbaum::stoerungen);
    b.fuelle_baum();
    // Nord's name row and the stage row above it become empty and go. Operator and year still hold
    // N2's fault, so they stay and their counts drop from 2 to 1.
    b.entferne_datensatz(s1);
    EXPECT_EQ(s1->flistitem, nullptr);
    // Name and stage rows of N1 went; the operator row still has N2's stage.
    EXPECT_EQ(umriss(b), (QStringList{"2024|1|0", "  9870001|1|1", "    <= 0.025 bar|1|2", "      N2|1|3",
                                      "        2|ungeprüft|4"}));
    // A removed row must also leave the group index, or a later insertion would hang its row under
    // a deleted one.
    EXPECT_EQ(b.gib_gruppe(CGasBaumSchluessel(2024, CQString(kEvu), 3, CQString("Nord"))), nullptr);
    // Now the last fault goes, and the clean-up has to climb through name, stage and operator up
    // to the year.
    b.entferne_datensatz(s2);
    EXPECT_EQ(b.topLevelItemCount(), 0);
    EXPECT_EQ(b.gib_gruppe(CGasBaumSchluessel(2024, CQString("-999999"), 99999999, CQString())), nullptr);
}

TEST_F(GasBaumTest, MeldungEinfuegenUndEntfernenImGebiet)
{
    // With G the rebuild files messages under their area code; insertion
    // uses the same group and removal leaves no empty group behind.
    setze_schalter(true, true);
    meldung("1", "KC7");
    CGasKomponentenbaum& b = baum(CGasKomponentenbaum::stoerungen);
    b.fuelle_baum();
    // As with faults, this only loads the message. The next call must choose the same KC7 group
    // that the rebuild made for message 1.
    CGasStoerung* neu = meldung("2", "KC7");
    b.fuege_datensatz_ein(neu, true);
    auto* zeile = dynamic_cast<CGasListViewItem*>(neu->flistitem);
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->parent()->text(0), "KC7");
    EXPECT_EQ(zeile->parent()->childCount(), 2);
    // The pointer to message 1 was not kept, so it is taken from the front of the list of loaded
    // faults.
    CGasStoerung* s1 = CGasStoerung::geladene_stoerungen().front();
    b.entferne_datensatz(s1);
    b.entferne_datensatz(neu);
    // Four levels had to disappear: the area row KC7, the stage row " Meldung", the operator and
    // the year.
    EXPECT_EQ(b.topLevelItemCount(), 0) << umriss(b).join('\n').toStdString();
}

TEST_F(GasBaumTest, OdorierungEntfernenRaeumtBetreiberUndJahrAuf)
{
    COdorierung* o1 = odorierung("00001");
    // The second odorisation has an operator of its own, so removing it must take away that
    // operator row while the year stays with its count lowered from 2 to 1.
    COdorierung* o2 = odorierung("00002", 2024, "555");
    CGasKomponentenbaum& b = baum(CGasKomponentenbaum::odorierungen);
    b.fuelle_baum();
    b.entferne_datensatz(o2);
    EXPECT_EQ(umriss(b), (QStringList{"2024|1|0", "  9870001||1", "    00001||2"}));
    b.entferne_datensatz(o1);
    EXPECT_EQ(b.topLevelItemCount(), 0);
    // The lookup uses stage 99 because that is the stage of the odorisation that created the
    // operator row.
    EXPECT_EQ(b.gib_gruppe(CGasBaumSchluessel(2024, CQString(kEvu), 99, CQString())), nullptr);
}

TEST_F(GasBaumTest, EntfernenOhneZeileMeldetFehlerUndAendertNichts)
{
    CGasStoerung* s1 = stoerung(netz("N1", 3, "Nord"), "1");
    CGasKomponentenbaum& b = baum(CGasKomponentenbaum::stoerungen);
    b.fuelle_baum();
    const QStringList vorher = umriss(b);
    // This fault has the same key as s1 but was never loaded or given a row. Removal and update go
    // by the record's link to its row; if they went by the key, they would hit the row of s1.
    CGasStoerung fremd(s1->gib_schluessel());
    // The collector must exist before the two calls, since it is their log output that is counted.
    CBVLogSammler log;
    b.entferne_datensatz(&fremd);
    b.aktualisiere_datensatz(&fremd);
    EXPECT_EQ(umriss(b), vorher);
    // Each of the two calls reports once. count() compares whole lines, so the text must match the
    // logged one letter by letter.
    EXPECT_EQ(log.zeilen(300).count(QStringLiteral("Item nicht verkunepft")), 2) << log.zeilen().join('\n').toStdString();
}

TEST_F(GasBaumTest, LeerenTrenntAlleDatensaetze)
{
    CGasStoerung* s1 = stoerung(netz("N1", 3, "Nord"), "1");
    CGasKomponentenbaum& b = baum(CGasKomponentenbaum::stoerungen);
    b.fuelle_baum();
    // The second fill must replace the rows of the first; otherwise there would be two year rows.
    b.fuelle_baum();
    EXPECT_EQ(b.topLevelItemCount(), 1);
    // The records outlive their rows. Emptying the tree therefore has to clear the link in each
    // record and the group index, or both would point at deleted rows.
    b.leere_baum();
    EXPECT_EQ(s1->flistitem, nullptr);
    EXPECT_EQ(b.gib_gruppe(CGasBaumSchluessel(2024, CQString(kEvu), 99999999, CQString())), nullptr);
}

TEST_F(GasBaumTest, BlaetternUndMarkieren)
{
    CGasNetz* n1 = netz("N1", 3, "Nord");
    CGasStoerung* s1 = stoerung(n1, "1");
    CGasStoerung* s2 = stoerung(n1, "2");
    CGasKomponentenbaum& b = baum(CGasKomponentenbaum::stoerungen);
    b.fuelle_baum();
    // Opens all groups so that the rows of both faults are visible before browsing starts.
    b.expandAll();
    EXPECT_EQ(b.gib_naechste_stoerung(s1), s2);
    EXPECT_EQ(b.gib_vorherige_stoerung(s2), s1);
    EXPECT_EQ(b.gib_naechste_stoerung(s2), nullptr);
    // Above the first fault is the name row: browsing ends.
    EXPECT_EQ(b.gib_vorherige_stoerung(s1), nullptr);
    // Null means starting from the current selection. Nothing has been chosen yet, so there is no
    // result.
    EXPECT_EQ(b.gib_naechste_stoerung(nullptr), nullptr);
    b.waehle_datensatz(s2);
    EXPECT_EQ(b.currentItem(), s2->flistitem ? dynamic_cast<CGasListViewItem*>(s2->flistitem) : nullptr);
    EXPECT_EQ(b.selectedItems().size(), 1);
    // With s2 selected, a null start gives s2 itself and not the fault above it.
    EXPECT_EQ(b.gib_vorherige_stoerung(nullptr), s2);
    b.markiere_datensatz(s2, false);
    EXPECT_TRUE(b.selectedItems().isEmpty());
    // The group of a key without a row of its own: the deepest existing.
    CGasStoerung fremd(CGasSchluessel(0, CQString(kEvu), CQString("X"), 2024));
    // Year and operator of this key have rows, but stage 0 and the name "X" do not, so the search
    // stops at the operator row.
    b.waehle_gruppe(&fremd);
    EXPECT_EQ(b.currentItem()->text(0), "9870001");
    CGasStoerung anderes_jahr(CGasSchluessel(0, CQString(kEvu), CQString("X"), 1999));
    // For 1999 there is not even a year row, so the current row stays where the previous call left
    // it.
    b.waehle_gruppe(&anderes_jahr);
    EXPECT_EQ(b.currentItem()->text(0), "9870001");
    // Activating a group row opens nothing and changes nothing.
    b.slot_tabelle_gewaehlt(b.topLevelItem(0));
}

TEST_F(GasBaumTest, SpaltenbreitenWerdenGespeichertUndWiederhergestellt)
{
    // The widths are stored before baum() because the tree takes them over when it is built. 140
    // is applied to column 0, while a width of 1 is not accepted.
    gib_gas_baum_breitenvariable("/Privat/Gas/Datenbaum/Breite_Spalte_1").setze_wert(140);
    gib_gas_baum_breitenvariable("/Privat/Gas/Datenbaum/Breite_Spalte_2").setze_wert(1);
    CGasKomponentenbaum& b = baum(CGasKomponentenbaum::stoerungen);
    EXPECT_EQ(b.header()->sectionSize(0), 140);
    EXPECT_NE(b.header()->sectionSize(1), 1);
    // Settings count columns from 1 and the header counts from 0: section 4 is stored as
    // "Breite_Spalte_5". The net and odorisation trees do the same under prefixes of their own, so
    // the three do not overwrite each other.
    b.header()->resizeSection(4, 77);
    EXPECT_EQ(gib_gas_baum_breitenvariable("/Privat/Gas/Datenbaum/Breite_Spalte_5").gib_wert(), 77);
    CGasKomponentenbaum& n = *fdock->gib_netzbaum();
    n.header()->resizeSection(2, 66);
    EXPECT_EQ(gib_gas_baum_breitenvariable("/Privat/Gas/Datenbaum/Netze_Breite_Spalte_3").gib_wert(), 66);
    CGasKomponentenbaum& o = *fdock->gib_odorierungsbaum();
    o.header()->resizeSection(1, 55);
    EXPECT_EQ(gib_gas_baum_breitenvariable("/Privat/Gas/Datenbaum/Odo_Breite_Spalte_2").gib_wert(), 55);
    // The width settings outlive the dock, so each one changed here is put back to 0 for the tests
    // that follow.
    for (const char* k : {"Breite_Spalte_1", "Breite_Spalte_2", "Breite_Spalte_5", "Netze_Breite_Spalte_3",
                          "Odo_Breite_Spalte_2"})
        gib_gas_baum_breitenvariable(QStringLiteral("/Privat/Gas/Datenbaum/") + QLatin1String(k)).setze_wert(0);
}

// ---- rows and status texts

struct StatusFall {
    unsigned kundenversion;
    int status;
    bool abgeschlossen;
    // Results of the plausibility classes: class number to passed or not. A class absent from the
    // map has no result, which is a case of its own below.
    std::map<int, bool> klassen;
    const char* text;
};

TEST_F(GasBaumTest, StatustexteDerStoerungszeile)
{
    // Status 0 gives "ungeprüft" even for a closed fault, and 2 gives "Fehler". Status 1 gives
    // "ok" when closed and "formal ok" when open, and the unknown 7 is treated like an open 1.
    // Customer version 25 also demands class 2: missing or false turns status 1 into "Fehler".
    // Version 24 does not, so the same missing class stays "formal ok".
    const StatusFall faelle[] = {
        {0, 0, true, {{2, false}}, "ungeprüft"},
        {0, 2, false, {}, "Fehler"},
        {0, 1, false, {}, "formal ok"},
        {0, 1, true, {}, "ok"},
        {0, 7, false, {}, "formal ok"},
        {25, 1, false, {}, "Fehler"},
        {25, 1, false, {{2, false}}, "Fehler"},
        {25, 1, true, {{2, true}}, "ok"},
        {25, 0, false, {}, "ungeprüft"},
        {24, 1, false, {}, "formal ok"},
    };
    CGasNetz* n = netz("N1", 3, "Nord");
    for (const StatusFall& f : faelle) {
        setze_kundenversion(f.kundenversion);
        // A new record for each case, so no class result or status carries over from the one
        // before.
        CGasStoerung s(n->gib_schluessel());
        s.setze_plausi_ergebnisse(f.klassen, true);
        s.setze_pstatus(f.status, true);
        s.setze_abgeschlossen(f.abgeschlossen);
        EXPECT_EQ(CGasListViewItem::gib_statustext(s), QString::fromUtf8(f.text))
            << f.kundenversion << " " << f.status << " " << f.abgeschlossen;
    }
    // The customer version is global. The loop uses EXPECT, which does not leave the test on a
    // failure, so this reset is reached after a failed comparison too.
    setze_kundenversion(0);
}

TEST_F(GasBaumTest, ZeileFolgtStatusUndZeigtZeitUndOrt)
{
    CGasStoerung* s = stoerung(netz("N1", 3, "Nord"), "1");
    // Set before the fill, because no update call follows until the time is entered; the row picks
    // up the place when it is created.
    s->setze_string(e_gs_s_stoer_ort, CQString("Hauptstraße 3"));
    CGasKomponentenbaum& b = baum(CGasKomponentenbaum::stoerungen);
    b.fuelle_baum();
    auto* zeile = dynamic_cast<CGasListViewItem*>(s->flistitem);
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->text(1), "ungeprüft");
    EXPECT_EQ(zeile->text(2), "");
    EXPECT_EQ(zeile->text(3), "");
    EXPECT_EQ(zeile->text(4), "Hauptstraße 3");
    // A status change reaches the row without any call on the tree: the record finds its row
    // through flistitem.
    s->setze_pstatus(2, true);
    EXPECT_EQ(zeile->text(1), "Fehler");
    s->setze_pstatus(1, true);
    EXPECT_EQ(zeile->text(1), "formal ok");
    CZeitVDN zeit;
    zeit.setze_qdatetime(QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
    s->setze_zeit(e_gs_v_ta, zeit);
    // Unlike the status, a new time shows up only after this call, which also makes the row the
    // current one.
    b.aktualisiere_datensatz(s);
    // Date and time are read as values and not as formatted text, so the check does not depend on
    // a display format.
    EXPECT_EQ(zeile->data(2, Qt::DisplayRole).toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(zeile->data(3, Qt::DisplayRole).toTime(), QTime(14, 30));
    EXPECT_EQ(b.currentItem(), zeile);
}

TEST_F(GasBaumTest, NetzUndOdorierungszeileFuellenNurNamensspalte)
{
    CGasNetz* n = netz("N1", 3, "Nord");
    COdorierung* o = odorierung("00001");
    o->setze_string(e_gno_s_netzname, CQString("Teilnetz Ost"));
    QTreeWidget w;
    auto* wurzel = new QTreeWidgetItem(&w);
    // The rows are built without the gas tree: the constructor alone links record and row. Its
    // last argument becomes the row type, 3 for the net and 2 for the odorisation.
    auto* nz = new CGasListViewItem(wurzel, "N1", n, 3);
    auto* oz = new CGasListViewItem(wurzel, "00001", o, 2);
    EXPECT_EQ(nz->text(1), "");
    EXPECT_EQ(nz->text(2), "Nord");
    EXPECT_EQ(oz->text(1), "");
    EXPECT_EQ(oz->text(2), "Teilnetz Ost");
    EXPECT_EQ(nz->gib_netz(), n);
    EXPECT_EQ(nz->gib_stoerung(), nullptr);
    EXPECT_EQ(oz->gib_odorierung(), o);
    // Deleting a row clears the link in its record and takes the row out of its parent, so the
    // later clear() does not delete it again.
    delete nz;
    EXPECT_EQ(n->flistitem, nullptr);
    // Here the row goes indirectly, as a child of the deleted root, and its destructor must clear
    // the link just the same.
    w.clear();
    EXPECT_EQ(o->flistitem, nullptr);
}

}  // namespace
}  // namespace orvesta::test

namespace orvesta::test {
namespace {

TEST(GasBaumBreiten, VorhandeneVariableWirdVerwendet)
{
    // A setting the program registered is used, never registered twice.
    auto* vorhanden = new CVariableSteuer<int>("/Privat/Gas/Datenbaum/Test_Breite", 0, "", "");
    // Addresses are compared, because an equal value would not show whether a second object had
    // been created.
    EXPECT_EQ(&gib_gas_baum_breitenvariable("/Privat/Gas/Datenbaum/Test_Breite"), vorhanden);
    // An unknown name creates the setting on first use; the next call must return that same
    // object.
    CVariableSteuer<int>& neu = gib_gas_baum_breitenvariable("/Privat/Gas/Datenbaum/Test_Neu");
    EXPECT_EQ(&gib_gas_baum_breitenvariable("/Privat/Gas/Datenbaum/Test_Neu"), &neu);
}

}  // namespace
}  // namespace orvesta::test
