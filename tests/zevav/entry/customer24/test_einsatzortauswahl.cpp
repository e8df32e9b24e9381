// The place-of-work selection of a job order on SQLite and MariaDB: the
// element lines of each kind, the opening with and without the feeder's
// supply area, the filter choices written into the job order at once, the
// row click through a sorted view, and the dialog's results.
#include "tests/zevav/entry/customer24/kunde24_testhilfe.h"

#include "tests/support/formpruefung.h"
#include "zevav/entry/customer24/chuvanto_einsatzortauswahl.h"
#include "zevav/entry/customer24/kunde24_registrierung.h"
#include "zevav/entry/orders/auftrag_dienste.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cstoerung.h"

#include "foundation/widgets/ccombobox.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace {

using D = CHUVANTO_EinsatzortAuswahl;
namespace ho = huvanto_einsatzorte;

// The fixture holds one fault, the job order created from it and at most one dialog. A test first
// fills the order with auftrag(), then opens it with dialog(), and reads back with feld() what the
// dialog wrote into it.
class Einsatzortauswahl : public kunde24_test::Kunde24Test {
protected:
    void SetUp() override
    {
        Kunde24Test::SetUp();
        // A skip or a fatal failure in the base class only leaves that function, so without this
        // return the fault and the job order would still be built.
        if (IsSkipped() || HasFatalFailure()) return;
        fbeschreibung = std::make_unique<kunde24_test::CAuftragsBeschreibung>();
        fstoerung = std::make_unique<CStoerung>(1, 2);
        // The rows expected for kind 5 depend on this voltage group.
        fstoerung->schluessel().spgruppe = static_cast<ESpannungsgruppe>(2);
        fauftrag = fstoerung->neuer_auftrag();
    }
    void TearDown() override
    {
        // The dialog works on the fault's job order and therefore goes first. The rest is released
        // in the reverse order of SetUp(), before the base class tears down.
        fdialog.reset();
        fstoerung.reset();
        fbeschreibung.reset();
        Kunde24Test::TearDown();
    }
    // The job order's kind and text fields (column, value).
    void auftrag(const char* art, std::initializer_list<std::pair<unsigned, const char*>> felder = {})
    {
        fauftrag->setze_string(D::SPALTE_ORTART, CQString(art));
        // Fields that are not named keep their value from an earlier call in the same test. A
        // value that must not carry over has to be passed as "".
        for (const auto& f : felder) fauftrag->setze_string(f.first, CQString(f.second));
    }
    // Each call replaces the previous dialog, so a reference from an earlier call dangles
    // afterwards. The job order must be filled before the call, because setze_auftrag() opens with
    // the fields as they stand then.
    D& dialog()
    {
        fdialog = std::make_unique<D>();
        fdialog->setze_auftrag(fauftrag);
        return *fdialog;
    }
    QString feld(unsigned spalte) const { return QString(fauftrag->gib_string(spalte)); }
    // The cells of the column in the displayed order.
    static QStringList spalte(const D& d, int s)
    {
        QStringList t;
        // The view's own model follows the sorting, so row numbers found here are the ones
        // klicke() expects, not positions in the element list.
        const QAbstractItemModel* m = d.tableView->model();
        for (int r = 0; r < m->rowCount(); ++r) t << m->index(r, s).data().toString();
        return t;
    }
    static QStringList koepfe(const D& d)
    {
        QStringList t;
        const QAbstractItemModel* m = d.tableView->model();
        // A section without a header text yields its number plus one in Qt, so a table without
        // headers reads "1", "2" and so on.
        for (int s = 0; s < m->columnCount(); ++s) t << m->headerData(s, Qt::Horizontal).toString();
        return t;
    }
    static QStringList eintraege(const CComboBox* b)
    {
        QStringList t;
        for (int i = 0; i < b->count(); ++i) t << b->itemText(i);
        return t;
    }
    // The user's choice of the entry in the box.
    static void waehle(CComboBox* b, const char* text)
    {
        const int i = b->findText(QString::fromUtf8(text));
        // A missing entry ends only this helper. The calling test runs on with the box unchanged.
        ASSERT_GE(i, 0) << text;
        b->setCurrentIndex(i);
        // Qt sends activated() only for a choice by the user, not for setCurrentIndex(), so it is
        // emitted by hand once the index is set.
        emit b->activated(i);
    }
    static void klicke(D& d, int zeile, Qt::KeyboardModifiers tasten = Qt::NoModifier)
    {
        // The dialog is shown first so that the view is laid out and visualRect() gives the cell's
        // place. The click goes to the viewport because visualRect() counts in its coordinates.
        d.show();
        const QModelIndex i = d.tableView->model()->index(zeile, 0);
        QTest::mouseClick(d.tableView->viewport(), Qt::LeftButton, tasten, d.tableView->visualRect(i).center());
    }

    std::unique_ptr<kunde24_test::CAuftragsBeschreibung> fbeschreibung;
    std::unique_ptr<CStoerung> fstoerung;
    // The fixture never deletes the job order; it only borrows it from the fault's
    // neuer_auftrag().
    CAuftrag* fauftrag = nullptr;
    std::unique_ptr<D> fdialog;
};

TEST_P(Einsatzortauswahl, ElementzeilenJeArt)
{
    // With bezirk true the two values are district and municipality, otherwise supply area and
    // circuit.
    struct SFall {
        int art;
        const char *erster, *zweiter;
        bool bezirk;
        QStringList zeilen;
    };
    // A line is split by tabs and starts with the G3E_FID, which the table shows last. The line of
    // station 22 ends in 12, so the table holds 12 in column 9 (G3E_FNO) and 22 in column 10
    // (G3E_FID). Every list opens with an empty line, which stands alone when nothing matches.
    const SFall faelle[] = {
        {4, "VB1", "SK2", false,
         {"", "22\tNord\tAdorf\t301\tONS 1\t0.4\t12\t1990\tVB1\tSK2\t12",
          "23\tNord\tAdorf\t302\tONS 2\t0.6\t30\t1991\tVB1\tSK2\t12",
          "25\tNord\tAdorf\t301\tONS 1\t0.4\t12\t1990\tVB1\tSK2\t12"}},
        {1, "Nord", "Adorf", true, {"", "21\tNord\tAdorf\t300\tUW Nord\t40\t0\t1980\tVB1\tSK1\t11"}},
        {2, "Nord", "Adorf", true, {""}},
        // Only the fault's voltage group.
        {5, "VB1", "SK2", false, {"", "51\tNord\tAdorf\t7\tL 120\tVB1\tSK2\t107\t"}},
        {6, "Nord", "Adorf", true, {"", "61\tNord\tAdorf\tS-1\tE-1\tVB1\tSK2\t108\t"}},
        {7, "Nord", "Adorf", true, {"", "71\tNord\tAdorf\tKVS 55\tKabelverteiler\tVB1\tSK2\t109\t"}},
        {8, "VB1", "SK2", false, {"", "81\tNord\tAdorf\tHA-9\tHauptstr. 9\tVB1\tSK2\t110\t"}},
        {4, "Nord' OR '1'='1", "Adorf", true, {""}},
    };
    // lese_fonummern() leaves its lines in a list that gib_elementliste() reads, so each read has
    // to be compared before the next one replaces it.
    for (const SFall& f : faelle) {
        EXPECT_TRUE(ho::lese_fonummern(*fstoerung, f.art, CQString(f.erster), CQString(f.zweiter), f.bezirk));
        EXPECT_EQ(ho::gib_elementliste(), f.zeilen) << f.art << " " << f.erster;
    }
    // Without a second value nothing runs and the list stays.
    EXPECT_FALSE(ho::lese_fonummern(*fstoerung, 5, CQString("VB1"), CQString(), false));
    // The single empty line is left over from the last case of the table above. A case with rows
    // added at its end would change this expectation.
    EXPECT_EQ(ho::gib_elementliste(), QStringList{""});
    struct SPruefung {
        int art;
        const char *bezirk, *nummer;
        bool da;
    };
    // Kind, district and number must all fit: 302 is found in Nord as kind 4 but not as kind 1,
    // and HA-9 is found in Nord but not in Süd. An empty district or kind 0 finds nothing.
    for (const SPruefung& p : {SPruefung{4, "Nord", "302", true}, SPruefung{1, "Nord", "302", false},
                               SPruefung{1, "Nord", "300", true}, SPruefung{5, "Nord", "7", true},
                               SPruefung{8, "Nord", "HA-9", true}, SPruefung{8, "Süd", "HA-9", false},
                               SPruefung{4, "", "302", false}, SPruefung{0, "Nord", "302", false}})
        EXPECT_EQ(ho::pruefe_einsatzort(p.art, CQString(p.bezirk), CQString(p.nummer)), p.da)
            << p.art << " " << p.nummer;
}

TEST_P(Einsatzortauswahl, NeuerAuftragNimmtVersorgungsbereichDesAbgangs)
{
    // This feeder leads to supply area VB1 and circuit SK2. The job order names no element, so
    // opening the dialog writes both into it.
    fstoerung->setze_vadroidegebiet(7001);
    auftrag("4");
    D& d = dialog();
    EXPECT_EQ(feld(D::SPALTE_BEREICH), "VB1");
    EXPECT_EQ(feld(D::SPALTE_STROMKREIS), "SK2");
    EXPECT_EQ(d.cversorgungBox->currentText(), "VB1");
    EXPECT_EQ(eintraege(d.cstromkreisBox), (QStringList{"", "SK1", "SK2"}));
    EXPECT_EQ(d.cstromkreisBox->currentText(), "SK2");
    EXPECT_TRUE(d.windowTitle().startsWith("Einsatzortauswahl "));
    EXPECT_EQ(koepfe(d), (QStringList{"Netzbezirk", "Netzgemeinde", "Nummer", "Bezeichnung", "Inst. Leistung",
                                      "Angeschl. Kunden", "Inbetriebnahme", "Versorgungsbereich", "Stromkreis",
                                      "G3E_FNO", "G3E_FID"}));
    EXPECT_EQ(spalte(d, 10), (QStringList{"22", "23", "25"}));
    // Number 301 appears twice, for elements 22 and 25, so the number alone does not identify a
    // row. That is why other checks compare the G3E_FID.
    EXPECT_EQ(spalte(d, 2), (QStringList{"301", "302", "301"}));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    bild(&d, "arbeitsort.png");
    // What the opening wrote stays after "Abbruch".
    d.AbbruchButton->click();
    // "Abbruch" ends with 1, just as a row click does, so the result does not tell a choice from a
    // cancel.
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(feld(D::SPALTE_BEREICH), "VB1");
    EXPECT_TRUE(feld(D::SPALTE_NUMMER).isEmpty());
}

TEST_P(Einsatzortauswahl, GefundenesElementImBezirkOhneAbgangsvorgabe)
{
    // The districts must be loaded before the dialog opens, otherwise the district box stays
    // empty.
    ASSERT_TRUE(CHUVANTO_fe::lese_bezirke());
    fstoerung->setze_vadroidegebiet(7001);
    auftrag("4", {{D::SPALTE_NUMMER, "302"}, {D::SPALTE_BEZIRK, "Nord"}, {D::SPALTE_GEMEINDE, "Adorf"}});
    D& d = dialog();
    // Element 302 is found in Nord, so the dialog opens on district and municipality and leaves
    // the feeder's area out, although the feeder is set.
    EXPECT_TRUE(feld(D::SPALTE_BEREICH).isEmpty());
    EXPECT_EQ(d.cnetzbezirkBox->currentText(), "Nord");
    EXPECT_EQ(eintraege(d.cnetzgemeindeBox), (QStringList{"", "Adorf", "Bdorf"}));
    EXPECT_EQ(d.cnetzgemeindeBox->currentText(), "Adorf");
    // The station with the blank-padded district is not in the district.
    EXPECT_EQ(spalte(d, 10), (QStringList{"23", "25"}));

    // Not found in its district: the feeder's area is taken.
    fdialog.reset();
    // Only the number changes here. Nord and Adorf are still in the job order from the first call.
    auftrag("4", {{D::SPALTE_NUMMER, "999"}});
    D& e = dialog();
    EXPECT_EQ(feld(D::SPALTE_BEREICH), "VB1");
    EXPECT_EQ(e.cversorgungBox->currentText(), "VB1");
}

TEST_P(Einsatzortauswahl, BezirkeUndGemeindenAusserhalbDerListen)
{
    // District list not loaded: empty box, and no rows.
    auftrag("4", {{D::SPALTE_NUMMER, "302"}, {D::SPALTE_BEZIRK, "Nord"}, {D::SPALTE_GEMEINDE, "Adorf"}});
    {
        // The block keeps this reference from outliving its dialog, which the next dialog() call
        // replaces.
        D& d = dialog();
        EXPECT_EQ(d.cnetzbezirkBox->count(), 0);
        EXPECT_EQ(d.tableView->model()->rowCount(), 0);
    }
    ASSERT_TRUE(CHUVANTO_fe::lese_bezirke());
    // A district not in the list is shown anyway; a municipality not in its
    // district shows the empty entry and stays in the job order.
    auftrag("4", {{D::SPALTE_BEZIRK, "West"}, {D::SPALTE_GEMEINDE, "Xdorf"}});
    D& d = dialog();
    EXPECT_EQ(d.cnetzbezirkBox->currentText(), "West");
    EXPECT_EQ(d.cnetzbezirkBox->count(), 3);
    EXPECT_EQ(d.cnetzgemeindeBox->currentText(), "");
    EXPECT_EQ(feld(D::SPALTE_GEMEINDE), "Xdorf");
    EXPECT_EQ(d.tableView->model()->rowCount(), 0);
}

TEST_P(Einsatzortauswahl, UnbekannteArtOhneKoepfeUndZeilen)
{
    // The kind counts as text: "04" is not taken for kind 4. Supply area and circuit are filled in
    // so that the empty table is due to the kind and not to a missing filter.
    for (const char* art : {"0", "9", "", "04"}) {
        auftrag(art, {{D::SPALTE_BEREICH, "VB1"}, {D::SPALTE_STROMKREIS, "SK2"}});
        D& d = dialog();
        EXPECT_EQ(d.tableView->model()->columnCount(), 11) << art;
        EXPECT_EQ(d.tableView->model()->rowCount(), 0) << art;
        EXPECT_EQ(koepfe(d).join(" "), "1 2 3 4 5 6 7 8 9 10 11") << art;
    }
}

TEST_P(Einsatzortauswahl, ElementInVersorgungsbereichUebernehmen)
{
    ASSERT_TRUE(CHUVANTO_fe::lese_bezirke());
    struct SFall {
        const char* art;
        const char *nummer, *bezeichnung;
        int fno, fid;
    };
    for (const SFall& f : {SFall{"5", "7", "L 120", 107, 51}, SFall{"6", "S-1", "E-1", 108, 61},
                           SFall{"7", "KVS 55", "Kabelverteiler", 109, 71},
                           SFall{"8", "HA-9", "Hauptstr. 9", 110, 81}}) {
        SCOPED_TRACE(f.art);
        // The click of the previous pass left number, district and municipality in the job order,
        // so they are emptied to give each pass the same start.
        auftrag(f.art, {{D::SPALTE_BEREICH, "VB1"}, {D::SPALTE_STROMKREIS, "SK2"}, {D::SPALTE_NUMMER, ""},
                        {D::SPALTE_BEZIRK, ""}, {D::SPALTE_GEMEINDE, ""}});
        D& d = dialog();
        // These kinds have eight columns instead of the stations' eleven. G3E_FNO and G3E_FID
        // therefore stand in columns 6 and 7 rather than 9 and 10, and the click must still take
        // the right cells.
        EXPECT_EQ(koepfe(d), (QStringList{"Netzbezirk", "Netzgemeinde", "Nummer", "Bezeichnung", "Versorgungsbereich",
                                          "Stromkreis", "G3E_FNO", "G3E_FID"}));
        EXPECT_EQ(d.cnetzbezirkBox->currentText(), "");
        // Without a district the municipality box lacks even the empty entry it has once a
        // district is chosen.
        EXPECT_EQ(d.cnetzgemeindeBox->count(), 0);
        ASSERT_EQ(d.tableView->model()->rowCount(), 1);
        klicke(d, 0);
        EXPECT_EQ(d.result(), 1);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(feld(D::SPALTE_NUMMER), QString::fromUtf8(f.nummer));
        EXPECT_EQ(feld(D::SPALTE_BEZEICHNUNG), QString::fromUtf8(f.bezeichnung));
        EXPECT_EQ(feld(D::SPALTE_BEZIRK), "Nord");
        EXPECT_EQ(feld(D::SPALTE_GEMEINDE), "Adorf");
        EXPECT_EQ(fauftrag->gib_int(D::SPALTE_G3E_FNO), f.fno);
        EXPECT_EQ(fauftrag->gib_int(D::SPALTE_G3E_FID), f.fid);
    }
}

TEST_P(Einsatzortauswahl, ZeilenInDerFolgeDerListeBisZumKlickAufEinenKopf)
{
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO ORVESTA_STATIONEN VALUES "
                                        "(3,'Alt','Zdorf','299','ONS 0','1','1','1989','VB1','SK2',12,'Trafostation')")));
    auftrag("4", {{D::SPALTE_BEREICH, "VB1"}, {D::SPALTE_STROMKREIS, "SK2"}});
    D& d = dialog();
    // Ascending line text: "3" after "25".
    EXPECT_EQ(spalte(d, 10), (QStringList{"22", "23", "25", "3"}));
    // Section -1 means that no column is sorted, which keeps the rows in the order of the list.
    EXPECT_EQ(d.tableView->horizontalHeader()->sortIndicatorSection(), -1);
    // Column 0 is the district, so "Alt" of the added station 3 moves ahead of "Nord".
    d.tableView->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(spalte(d, 10).first(), "3");
}

TEST_P(Einsatzortauswahl, KlickNimmtDieAngeklickteZeileDerSortiertenTabelle)
{
    auftrag("4", {{D::SPALTE_BEREICH, "VB1"}, {D::SPALTE_STROMKREIS, "SK2"}});
    D& d = dialog();
    // Descending by number, 302 moves from the second place of the list to row 0. If the click
    // used the displayed row on the unsorted list, it would take 301 with G3E_FID 22.
    d.tableView->sortByColumn(2, Qt::DescendingOrder);
    ASSERT_EQ(spalte(d, 2), (QStringList{"302", "301", "301"}));
    klicke(d, 0);
    EXPECT_EQ(feld(D::SPALTE_NUMMER), "302");
    EXPECT_EQ(feld(D::SPALTE_BEZEICHNUNG), "ONS 2");
    EXPECT_EQ(fauftrag->gib_int(D::SPALTE_G3E_FID), 23);
    EXPECT_EQ(fauftrag->gib_int(D::SPALTE_G3E_FNO), 12);
    // The supply-area and circuit columns are not copied.
    EXPECT_EQ(feld(D::SPALTE_STROMKREIS), "SK2");

    // A control-click that deselects the only selected row copies nothing.
    auftrag("4", {{D::SPALTE_BEREICH, "VB1"}, {D::SPALTE_STROMKREIS, "SK2"}, {D::SPALTE_NUMMER, "alt"}});
    D& e = dialog();
    e.show();
    // Selecting the row from code copies nothing by itself, as the unchanged "alt" shows at the
    // end. It only prepares the control-click, which switches the selection off again.
    e.tableView->selectRow(1);
    klicke(e, 1, Qt::ControlModifier);
    EXPECT_EQ(e.result(), 1);
    EXPECT_EQ(feld(D::SPALTE_NUMMER), "alt");
}

TEST_P(Einsatzortauswahl, FilterWerdenSofortInDenAuftragGeschrieben)
{
    ASSERT_TRUE(CHUVANTO_fe::lese_bezirke());
    fstoerung->setze_vadroidegebiet(7001);
    auftrag("4");
    D& d = dialog();
    // Opening wrote VB1 and SK2 into the job order, so the empty fields below show that choosing a
    // district clears them there, not only in the boxes.
    waehle(d.cnetzbezirkBox, "Nord");
    EXPECT_EQ(feld(D::SPALTE_BEZIRK), "Nord");
    EXPECT_TRUE(feld(D::SPALTE_BEREICH).isEmpty());
    EXPECT_TRUE(feld(D::SPALTE_STROMKREIS).isEmpty());
    EXPECT_EQ(eintraege(d.cnetzgemeindeBox), (QStringList{"", "Adorf", "Bdorf"}));
    EXPECT_EQ(d.cnetzgemeindeBox->currentText(), "");
    EXPECT_EQ(d.cversorgungBox->currentText(), "");
    EXPECT_EQ(d.cstromkreisBox->currentText(), "");
    // A district alone gives no rows; the query needs the municipality as well.
    EXPECT_EQ(d.tableView->model()->rowCount(), 0);
    waehle(d.cnetzgemeindeBox, "Bdorf");
    EXPECT_EQ(feld(D::SPALTE_GEMEINDE), "Bdorf");
    EXPECT_EQ(spalte(d, 10), QStringList{"24"});
    // A supply area leaves district and municipality in the job order.
    waehle(d.cversorgungBox, "VB1");
    EXPECT_EQ(feld(D::SPALTE_BEREICH), "VB1");
    EXPECT_EQ(feld(D::SPALTE_BEZIRK), "Nord");
    EXPECT_EQ(feld(D::SPALTE_GEMEINDE), "Bdorf");
    EXPECT_EQ(d.cnetzbezirkBox->currentText(), "");
    EXPECT_EQ(d.cnetzgemeindeBox->currentText(), "");
    EXPECT_EQ(eintraege(d.cstromkreisBox), (QStringList{"", "SK1", "SK2"}));
    // No circuit yet: the rows of the last query are not shown.
    EXPECT_EQ(d.tableView->model()->rowCount(), 0);
    waehle(d.cstromkreisBox, "SK1");
    EXPECT_EQ(feld(D::SPALTE_STROMKREIS), "SK1");
    // The only SK1 element in these tests' expected lines is 21, which is of kind 1, so a job
    // order of kind 4 gets no rows.
    EXPECT_EQ(d.tableView->model()->rowCount(), 0);
    waehle(d.cstromkreisBox, "SK2");
    EXPECT_EQ(spalte(d, 10), (QStringList{"22", "23", "25"}));
}

TEST_P(Einsatzortauswahl, DienstLiefertEinsBeiAbbruchUndNullBeiEscape)
{
    registriere_zevav_kunde24();
    // This is a reference into the shared service table, which the registration fills and the last
    // line of the test resets. It must not be used after that reset.
    const auto& dienst = gib_auftragdienste().waehle_arbeitsort;
    ASSERT_TRUE(dienst);
    auftrag("4", {{D::SPALTE_BEREICH, "VB1"}, {D::SPALTE_STROMKREIS, "SK2"}});
    // The action is set up before the service is called, because the service returns only once its
    // dialog has closed.
    kunde24_test::bei_dialog<D>([](D& d) { d.AbbruchButton->click(); });
    EXPECT_EQ(dienst(nullptr, *fauftrag), 1);
    // Escape rejects a QDialog, which gives 0 and so differs from the "Abbruch" button.
    kunde24_test::bei_dialog<D>([](D& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(dienst(nullptr, *fauftrag), 0);
    kunde24_test::bei_dialog<D>([](D& d) {
        d.tableView->selectRow(1);
        // The slot is called directly instead of through a mouse click. Row 1 is selected
        // beforehand because a click that leaves no row selected copies nothing.
        d.itemSelected(d.tableView->model()->index(1, 0));
    });
    EXPECT_EQ(dienst(nullptr, *fauftrag), 1);
    EXPECT_EQ(feld(D::SPALTE_NUMMER), "302");
    // The table outlives the test, so it is set back to empty services for the tests that follow.
    gib_auftragdienste() = SAuftragDienste();
}

// Each test above runs once per database, so its expectations have to hold on both.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Einsatzortauswahl,
                         ::testing::Values(kunde24_test::CZevavTestDatenbank::SQLite,
                                           kunde24_test::CZevavTestDatenbank::MariaDB),
                         kunde24_test::datenbankname);

}  // namespace
