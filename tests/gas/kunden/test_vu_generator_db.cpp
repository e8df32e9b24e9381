// The gas stage generator on the customer's house-connection table of the
// test database (SQLite and MariaDB) through the start-up registration: a
// repeated table row is shown once, and marked rows become stages.
#include "tests/gas/kunden/netzfunktionen_testtabellen.h"

#include "gas/kunden/cgasvu_generator.h"
#include "gas/kunden/gas_vu_registrierung.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/seiten/unterbrechung/gas_unterbrechung_dienste.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QSortFilterProxyModel>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// Works on real tables and sets no sources by hand; the ones the registration installs are used.
// They are shared by the whole program, as are the faults and nets, so TearDown clears them all
// before the base fixture is taken down.
class GasVuGeneratorDb : public GasKundenTabellenTest {
protected:
    void TearDown() override
    {
        gib_gas_vu_anschlussquellen() = SGasVUAnschlussQuellen();
        registriere_gas_vu_liste(FGasVUListe());
        registriere_gas_vu_generator(FGasVUGenerator());
        // Faults go before nets, because a fault has been given a pointer to its net.
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        GasKundenTabellenTest::TearDown();
    }
};

// Runs once for each database listed at the end of the file.
TEST_P(GasVuGeneratorDb, RepeatedConnectionsShowOnceAndMarkedRowsBecomeStages)
{
    // Four table rows for three connections: 'B' is stored twice with identical values and must
    // show once. 'C' lies in another district and must be filtered out. The levels '4' and 'ND'
    // cover a number and a text that is none.
    ASSERT_TRUE(sql({"CREATE TABLE ORVESTA_NETZBEZIRKE (DESCRIPTION VARCHAR(20))",
                     "INSERT INTO ORVESTA_NETZBEZIRKE VALUES ('Nord'), ('Sued')",
                     "CREATE TABLE ORVESTA_GASNETZANSCHLUESSE (ortsteil VARCHAR(20), num_anschluss VARCHAR(20),"
                     " bez_anschluss VARCHAR(40), netzbezirk VARCHAR(20), netzgemeinde VARCHAR(20),"
                     " versorgungsbereich VARCHAR(20), g3e_fid VARCHAR(20), netzebene VARCHAR(20))",
                     "INSERT INTO ORVESTA_GASNETZANSCHLUESSE VALUES"
                     " ('B', '1', 'Weg 4', 'Nord', 'Au', 'V1', '100', '4'),"
                     " ('B', '1', 'Weg 4', 'Nord', 'Au', 'V1', '100', '4'),"
                     " ('A', '2', 'Gasse 5', 'Nord', 'Au', 'V2', '101', 'ND'),"
                     " ('C', '3', 'Hof 1', 'Sued', 'Zell', 'V1', '102', '2')"}));
    registriere_gas_vu_generator_und_liste();
    CGasNetz* n = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("9870001"), CQString("N-3"), 2023));
    auto* s = new CGasStoerung(n->gib_schluessel());
    s->setze_netz(n);
    s->setze_nummer(CQString("00007"));
    s->setze_komplett_eingelesen(true);
    // The test does not delete the fault itself; it joins the loaded faults, which TearDown
    // clears.
    CGasStoerung::fuege_geladene_stoerung_hinzu(s);
    s->setze_schreibschutz(false);
    s->setze_zeit(e_gs_v_ta, CZeitVDN(5, 3, 2023, 9, 0, 0, 0));

    CVU_gasgenerator_huvanto d(nullptr, CQString("CVU_gasgenerator_huvanto"));
    d.initialisiere(s);
    Ui_vu_gasgenerator_huvanto& f = d.gib_form();
    // An index of at least 1 means that another entry comes first, and it also rules out -1, which
    // findText returns for a missing text.
    ASSERT_GE(f.BezirkcB->findText(QStringLiteral("Nord")), 1);
    // No activated signal follows from this, so the municipalities of the district are not loaded
    // by it.
    f.BezirkcB->setCurrentIndex(f.BezirkcB->findText(QStringLiteral("Nord")));
    // The municipality as if chosen from the district's list.
    f.GemeindecB->addItem(QStringLiteral("Au"));
    f.GemeindecB->setCurrentIndex(f.GemeindecB->findText(QStringLiteral("Au")));
    d.filternSlot();
    // Three table rows match 'Nord' and 'Au'; two remain once the repeated one is dropped. Sorted
    // by the first column, 'A' is row 0 and 'B' is row 1.
    ASSERT_EQ(d.gib_proxy()->rowCount(), 2);
    EXPECT_EQ(d.gib_proxy()->index(0, 0).data().toString(), QStringLiteral("A"));
    EXPECT_EQ(d.gib_proxy()->index(1, 6).data().toString(), QStringLiteral("100"));

    // One hour after the fault's begin, which the dialog proposed as its own begin; the button is
    // locked without a later end.
    f.fendeDatumEdit2->setDateTime(CZeitVDN(5, 3, 2023, 10, 0, 0, 0).gib_qdatetime());
    ASSERT_TRUE(f.pokButton->isEnabled());
    QItemSelectionModel* a = f.tabelleView->selectionModel();
    for (int r = 0; r < 2; ++r)
        a->select(d.gib_proxy()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    f.pokButton->click();
    EXPECT_EQ(d.gib_anzahl_neue_vu(), 2);
    const auto& st = s->gib_versorgungsstufen();
    ASSERT_EQ(st.size(), 2u);
    // The stages follow the display order, not the order of insertion. 'A' comes first, and its
    // level 'ND' gives the fallback 3; 'B' brings its level 4 and its id 100.
    EXPECT_EQ(QString(st[0]->gib_string(e_gv_s_kennung)), QStringLiteral("2"));
    EXPECT_EQ(st[0]->gib_uint_roh(e_gv_i_kg), 3);
    EXPECT_EQ(st[1]->gib_uint_roh(e_gv_i_kg), 4);
    EXPECT_EQ(st[1]->gib_uint_roh(e_gv_i_G3E_FID), 100);
}

// gas_abfrage_art_name supplies the name suffix, so a failure tells which database it came from.
INSTANTIATE_TEST_SUITE_P(Datenbanken, GasVuGeneratorDb,
                         ::testing::Values(CGasAbfrageDatenbank::SQLite, CGasAbfrageDatenbank::MariaDB),
                         gas_abfrage_art_name);

}  // namespace
