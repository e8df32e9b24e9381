// The substation and feeder selection item of customer versions 16 and 22:
// the choice shown for a fault or a supply stage, menu and table mode, the
// change signal, write rights and read-only faults, and the form.
#include "zevav/entry/stationsitem_bolvenk.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/db/strom_datenbanktest.h"

#include "zevav/db/bolvnek_stationen.h"
#include "zevav/db/tabellenzeilen_db.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "evaluations/causwahltabelle.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>

#include <memory>

using namespace orvesta::test;

namespace {

// Tests the selection item against real station rows, once per database kind. A test first inserts
// rows, then creates a fresh item with a signal spy, and finally hands it a fault; the item then
// picks a substation and a feeder, which are read back through its four edits. Rows must exist
// before the fault is set, because the item fills its choice at that moment. The fixture owns the
// faults, the item and the spy, and a test returns at once when its database is not ready.
class Stationsitem : public CStromDatenbankTest {
protected:
    Stationsitem() : CStromDatenbankTest("orv_stationsitem") {}

    void TearDown() override
    {
        // The item was given a plain pointer to a fault, so it has to go before the faults do, and
        // both before the base class ends the database test.
        fitem.reset();
        fstoerungen.clear();
        CStromDatenbankTest::TearDown();
    }

    // One station row of network N1.
    void lege_an(const char* uw, const char* uw_name, const char* abg, const char* abg_name, const char* stat)
    {
        const CImport::STabellenzugang z = CImport::gib_tabellenzugang(edbt_bolvenk_stationen);
        ASSERT_TRUE(z.ist_da());
        QStringList spalten;
        // Eight column numbers, 506 to 513, match the eight placeholders below: the running number
        // first, then the seven texts in the order of the list. A change to one of the three must
        // be carried into the others.
        for (unsigned s = 506; s <= 513; ++s) spalten << z.tabelle->gib_spaltenname(s);
        CSqlFelder f;
        // The counter runs on over the whole test, so no two rows share a number.
        f.binde(++fid);
        for (const char* t : {"N1", uw, uw_name, abg, abg_name, stat, "Station"}) f.binde(QString::fromUtf8(t));
        const CQString sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (?,?,?,?,?,?,?,?);")
                               .arg(z.name, spalten.join(QLatin1Char(','))));
        QSqlQuery* q = CImport::fuehre_aus(z.verbindung, sql, f);
        ASSERT_TRUE(q && q->isActive());
    }
    void drei_umspannwerke()
    {
        lege_an("U1", "Nord", "A1", "Abgang 1", "S1");
        lege_an("U1", "Nord", "A2", "Abgang 2", "S2");
        lege_an("U2", "Süd", "A1", "Süd 1", "S3");
        lege_an("U2", "Süd", "B7", "Süd 7", "S4");
        lege_an("U3", "West", "C1", "West 1", "S5");
    }

    // The returned pointer stays valid until TearDown: the vector holds owning pointers, so its
    // growth moves those and not the faults.
    CStoerung* fall(const char* netz = "N1")
    {
        auto s = std::make_unique<CStoerung>(1, 2);
        CSchluessel k = s->gib_schluessel();
        k.jahr = 2024;
        k.netz_nr = CQString(netz);
        s->setze_schluessel(k);
        // Faults start out writable; the test for read-only faults overrides this after the call.
        s->setze_schreibstatus(true);
        fstoerungen.push_back(std::move(s));
        return fstoerungen.back().get();
    }
    // The spy is attached before any fault is set, so the signal of the first display is counted
    // too. That is why the tests expect a count of 1 before any choice is made. A second call
    // replaces both item and spy, and counting starts again at 0.
    CStationsitem_bolvenk* item()
    {
        fitem = std::make_unique<CStationsitem_bolvenk>(nullptr, CQString("VU Stationen"));
        fspion = std::make_unique<QSignalSpy>(fitem.get(), &CStationsitem_bolvenk::wert_geandert_signal);
        return fitem.get();
    }
    // The order is substation identifier and name, then feeder identifier and name; the expected
    // lists below rely on it.
    QStringList felder() const
    {
        const ui_StationsItem_bolvenk& f = fitem->form;
        return {f.fuwEdit->text(), f.fuwnameEdit->text(), f.fabgEdit->text(), f.fabgnameEdit->text()};
    }
    // The slots expect the id of a menu entry, not its position, so the id is looked up from the
    // action at that position.
    static int id_von(CQMenu* menue, int position) { return gib_eintrags_id(menue, menue->actions().at(position)); }

    int fid = 0;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::unique_ptr<CStationsitem_bolvenk> fitem;
    std::unique_ptr<QSignalSpy> fspion;
};

TEST_P(Stationsitem, OhneStufeDerErsteUmspannwerkUndAbgangImMenue)
{
    if (!fbereit) return;
    drei_umspannwerke();
    // lege_an writes network N1 for this row as well, so U9 becomes the fourth entry of the
    // substation menu.
    lege_an("U9", "Anderswo", "A1", "x", "S9");
    CStationsitem_bolvenk* i = item();
    i->setze_stoerung(fall());
    EXPECT_EQ(felder(), (QStringList{"U1", "Nord", "A1", "Abgang 1"}));
    EXPECT_EQ(fspion->count(), 1);
    EXPECT_EQ(i->form.fuwButton->menu(), i->gib_uwmenue());
    EXPECT_TRUE(i->form.fuwButton->isEnabled());
    EXPECT_TRUE(i->form.fabgButton->isEnabled());
    ASSERT_EQ(i->gib_uwmenue()->actions().size(), 4);
    EXPECT_EQ(i->gib_uwmenue()->actions().at(1)->text(), QStringLiteral("U2\tSüd"));

    // Positions count from 0 within the menu of the moment, and the signal counts are running
    // totals, so the steps depend on their order. Position 1 of the feeder menu is B7 only because
    // the step before chose U2.
    struct Schritt {
        bool uw;
        int position;
        QStringList felder;
        int signale;
    } schritte[] = {
        // The feeder A1 exists under U2 too and stays, with U2's name.
        {true, 1, {"U2", "Süd", "A1", "Süd 1"}, 2},
        {false, 1, {"U2", "Süd", "B7", "Süd 7"}, 3},
        // B7 is not a feeder of U3: its first feeder replaces it.
        {true, 2, {"U3", "West", "C1", "West 1"}, 4},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.position);
        if (s.uw) i->cuwSlot(id_von(i->gib_uwmenue(), s.position));
        else i->cabgSlot(id_von(i->gib_abgmenue(), s.position));
        EXPECT_EQ(felder(), s.felder);
        EXPECT_EQ(QString(i->gib_uwkennung()), s.felder[0]);
        EXPECT_EQ(QString(i->gib_abgkennung()), s.felder[2]);
        EXPECT_EQ(fspion->count(), s.signale);
    }
    // An id without an entry changes nothing.
    i->cuwSlot(12345);
    i->cabgSlot(12345);
    EXPECT_EQ(fspion->count(), 4);
    EXPECT_EQ(felder(), (QStringList{"U3", "West", "C1", "West 1"}));
}

// Eleven substations are offered in a table instead of a menu, so the button has no menu and a
// click opens the dialog. The single feeder of each substation still comes in a menu.
TEST_P(Stationsitem, MehrAlsZehnUmspannwerkeInDerAuswahltabelle)
{
    if (!fbereit) return;
    for (int n = 1; n <= 11; ++n) {
        // Padding to two digits makes text order equal to number order, U01 to U11; without it U10
        // would sort before U2.
        const std::string uw = QStringLiteral("U%1").arg(n, 2, 10, QLatin1Char('0')).toStdString();
        lege_an(uw.c_str(), ("Werk " + uw).c_str(), "A1", "Abg", "S1");
    }
    CStationsitem_bolvenk* i = item();
    i->setze_stoerung(fall());
    EXPECT_EQ(i->form.fuwButton->menu(), nullptr);
    EXPECT_EQ(i->form.fabgButton->menu(), i->gib_abgmenue());
    EXPECT_EQ(felder()[0], QStringLiteral("U01"));

    QStringList koepfe;
    QString markiert;
    int zeile = -1;
    // This hook takes the place of the running dialog. It notes the headings and the marked row,
    // then either cancels by returning false or selects a row and returns true. It refers to
    // locals of the test, so the button may only be clicked while they live.
    i->fzeige_auswahl = [&](CAuswahlTabelle& d) {
        QAbstractItemModel* m = d.tableView->model();
        koepfe = QStringList{m->headerData(0, Qt::Horizontal).toString(), m->headerData(1, Qt::Horizontal).toString()};
        const QModelIndexList gewaehlt = d.tableView->selectionModel()->selectedRows();
        markiert = gewaehlt.isEmpty() ? QString() : gewaehlt.first().data().toString();
        if (zeile < 0) return false;
        d.stations_itemSelected(m->index(zeile, 0));
        return true;
    };
    // Cancelled: nothing changes, nothing is signalled.
    i->form.fuwButton->click();
    EXPECT_EQ(koepfe, (QStringList{"UW-Kennung", "UW-Name"}));
    EXPECT_EQ(markiert, QStringLiteral("U01"));
    EXPECT_EQ(fspion->count(), 1);
    // Rows count from 0, so row 4 is the fifth substation, U05.
    zeile = 4;
    i->form.fuwButton->click();
    EXPECT_EQ(felder(), (QStringList{"U05", "Werk U05", "A1", "Abg"}));
    EXPECT_EQ(fspion->count(), 2);
}

TEST_P(Stationsitem, StufeZeigtIhreStationAuchWennDieTabelleSieNichtKennt)
{
    if (!fbereit) return;
    drei_umspannwerke();
    // A reference joins substation, feeder and station with #+#. The fallback works part by part:
    // for X9#+#B7#+#S1 the unknown X9 gives way to U1, and since U1 has no feeder B7, its first
    // feeder A1 follows.
    struct Fall {
        const char* kennung;
        QStringList felder;
    } faelle[] = {
        {"U2#+#B7#+#S4", {"U2", "Süd", "B7", "Süd 7"}},
        // Unknown station: the identifiers of the reference stay, named
        // from the lists.
        {"U2#+#A1#+#S9", {"U2", "Süd", "A1", "Süd 1"}},
        // A feeder that U2 does not have: its first feeder.
        {"U2#+#X1#+#S9", {"U2", "Süd", "A1", "Süd 1"}},
        // A substation not in the list: the first one.
        {"X9#+#B7#+#S1", {"U1", "Nord", "A1", "Abgang 1"}},
        // Free text is bound.
        {"U1' OR '1'='1#+#A1#+#S1", {"U1", "Nord", "A1", "Abgang 1"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kennung);
        CStoerung* s = fall();
        CVersorgungsstufen* vu = s->neue_versorgungsstufe(true);
        // The reference has to be in the stage before the item gets the fault, because the
        // displayed choice is derived from it there.
        vu->setze_stkennung(CQString(f.kennung));
        CStationsitem_bolvenk* i = item();
        i->setze_stoerung(s);
        EXPECT_EQ(felder(), f.felder);
        EXPECT_EQ(fspion->count(), 1);
    }
}

// All rows belong to N1 while the fault belongs to N2, so nothing may be offered from the other
// network. The change signal is still sent once, for the empty choice.
TEST_P(Stationsitem, OhneZeilenLeerUndGesperrt)
{
    if (!fbereit) return;
    drei_umspannwerke();
    CStationsitem_bolvenk* i = item();
    i->setze_stoerung(fall("N2"));
    EXPECT_EQ(felder(), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(i->form.fuwButton->isEnabled());
    EXPECT_FALSE(i->form.fabgButton->isEnabled());
    EXPECT_EQ(fspion->count(), 1);
}

// Missing rights and a closed fault must each be enough to block the choice, so each case turns
// off just one of them. The current choice is still displayed.
TEST_P(Stationsitem, OhneSchreibrechteOderSchreibgeschuetztKeineWahl)
{
    if (!fbereit) return;
    drei_umspannwerke();
    struct Fall {
        const char* was;
        bool rechte, offen;
    } faelle[] = {{"ohne Schreibrechte", false, true}, {"schreibgeschützt", true, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        CStoerung* s = fall();
        s->setze_schreibrechte(f.rechte);
        s->setze_schreibstatus(f.offen);
        CStationsitem_bolvenk* i = item();
        i->setze_stoerung(s);
        EXPECT_EQ(felder(), (QStringList{"U1", "Nord", "A1", "Abgang 1"}));
        EXPECT_FALSE(i->form.fuwButton->isEnabled());
        EXPECT_FALSE(i->form.fabgButton->isEnabled());
        // Direct slot calls get past the disabled buttons, so this shows that the slots refuse by
        // themselves.
        i->cuwSlot(id_von(i->gib_uwmenue(), 1));
        i->cabgSlot(id_von(i->gib_abgmenue(), 1));
        i->uwBoxSlot();
        EXPECT_EQ(felder()[0], QStringLiteral("U1"));
        EXPECT_EQ(felder()[2], QStringLiteral("A1"));
        EXPECT_EQ(fspion->count(), 1);
    }
}

TEST_P(Stationsitem, FormPasst)
{
    if (!fbereit) return;
    drei_umspannwerke();
    CStationsitem_bolvenk* i = item();
    for (QLineEdit* e : {i->form.fuwEdit, i->form.fuwnameEdit, i->form.fabgEdit, i->form.fabgnameEdit}) {
        EXPECT_TRUE(e->text().isEmpty());
        EXPECT_TRUE(e->isReadOnly());
    }
    // Before a fault is shown a click changes nothing.
    i->uwBoxSlot();
    // There is no fault yet to take a network from, so loading the list must be harmless here and
    // must not signal.
    i->lade_uwBox();
    EXPECT_EQ(fspion->count(), 0);
    i->setze_stoerung(fall());
    EXPECT_EQ(i->form.fuwButton->text(), QStringLiteral("UW Kennung"));
    EXPECT_EQ(i->form.fuwButton->toolTip(), QStringLiteral("Kennung Umspannwerk"));
    EXPECT_EQ(i->form.fabgnameLabel->text(), QStringLiteral("Abgang Name"));
    // In each direction the larger of size hint and 697 by 97 is used, so the check for clipped
    // texts never runs on a form smaller than its own hint.
    i->resize(i->sizeHint().expandedTo(QSize(697, 97)));
    i->show();
    EXPECT_TRUE(pruefe_texte_passen(i));
    // The picture is kept for viewing only; the test checks that it could be saved, not what it
    // shows.
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(i->grab().save(ablage + QStringLiteral("/stationsauswahl_uw_abgang.png")));
}

// Each TEST_P above runs once for SQLite and once for MariaDB, so inserted rows and expected
// orders have to hold for both.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Stationsitem,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
