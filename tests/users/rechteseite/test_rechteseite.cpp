/*
 * Tests the page that grants groups rights on networks, first without and then with a database,
 * followed by the static checks whether an operator may be read or written. The page narrows the
 * choice step by step from year to operator, level and number, which gives a network; network and
 * group together decide whether an entry exists and so whether the button adds or changes. Most
 * cases set a box and then call the matching slot themselves, in that order. The operator checks
 * also depend on shared state: the session level, the registered page and the source of the
 * rights.
 */
#include "tests/users/rechteseite/rechteseite_testhilfen.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>

#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace rstest;

namespace {

// Level value for a network without a level. The table shows it as an empty cell, while the level
// box still lists the plain number.
const int kKein = 99999999;

// Each entry holds id, level, operator, number, year and operator name. 2023 has only network 11,
// so its boxes have one choice each; 2024 has two operators with two networks each, and network 15
// has no level.
std::vector<SNetz> strom_netze()
{
    return {
        {11, 110, "E1", "N1", 2023, "Stadtwerke Eins"},
        {12, 20, "E1", "N2", 2024, "Stadtwerke Eins"},
        {13, 10, "E1", "N3", 2024, "Stadtwerke Eins"},
        {14, 30, "E2", "N4", 2024, "Werk Zwei"},
        {15, kKein, "E2", "N5", 2024, "Werk Zwei"},
    };
}

// Takes a view row, after sorting. Rows of the source model must not be passed here.
QString zelle(CBasisRechte& seite, int zeile, int spalte)
{
    return seite.ftabelle->gib_zellwert(zeile, spalte).toString();
}

// Sorted because the selection model promises no order; this way the first entry is the topmost
// row.
QList<int> ausgewaehlt(CBasisRechte& seite)
{
    QList<int> zeilen;
    for (const QModelIndex& i : seite.ftabelle->selectionModel()->selectedRows()) zeilen << i.row();
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

QStringList eintraege(QComboBox* box)
{
    QStringList liste;
    for (int i = 0; i < box->count(); ++i) liste << box->itemText(i);
    return liste;
}

// Counts through the sorting proxy, so the result fits zelle and waehle_zeile. It returns -1 when
// the entry is not listed, which several tests use to show that a row is absent.
int zeile_mit_id(CBasisRechte& seite, int id)
{
    for (int z = 0; z < seite.fsortierung->rowCount(); ++z)
        if (zelle(seite, z, rs_id).toInt() == id) return z;
    return -1;
}

void klicke_zeile(CBasisRechte& seite, int zeile, Qt::MouseButton knopf)
{
    // The page is never shown, so size and pending layout events have to be dealt with first;
    // otherwise the cell may have no usable rectangle.
    seite.resize(1200, 800);
    QApplication::processEvents();
    // Scrolling comes before visualRect, because the rectangle is relative to the visible area.
    // The year column is used since the id columns are normally hidden and would give an empty
    // rectangle.
    seite.ftabelle->scrollTo(seite.fsortierung->index(zeile, rs_jahr));
    const QRect r = seite.ftabelle->visualRect(seite.fsortierung->index(zeile, rs_jahr));
    // Mouse events of an item view arrive at its viewport, so the click goes there and not to the
    // table itself.
    QTest::mouseClick(seite.ftabelle->viewport(), knopf, Qt::NoModifier, r.center());
}

// Chooses operator and level of the current year as the user would.
void waehle_netz(CBasisRechte& seite, const QString& evu, const QString& xu)
{
    // The operator comes first, because its slot refills the level box; a level set earlier would
    // be lost. The year is left as it is.
    seite.fnetzbetreiber->setCurrentText(evu);
    seite.netzbetreiber_slot(seite.fnetzbetreiber->currentIndex());
    seite.fspannung->setCurrentText(xu);
    seite.spannung_slot(seite.fspannung->currentIndex());
}

// The position is the index in the group box and not the group id. With the data of fuelle, 0 is
// "A", 1 is "AB" and 2 is "X".
void waehle_gruppe(CBasisRechte& seite, int position)
{
    seite.fgruppe->setCurrentIndex(position);
    seite.changeGroup(position);
}

// --- Without database

TEST(Rechteseite, StufenspalteJeSektor)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    CUmgebung umgebung;
    // Sector 2 appears twice: with a pressure level the column is shown, without one it is hidden
    // although the text stays "Druck". In sectors 3 and 4 the flag makes no difference, the column
    // stays hidden and the text is a placeholder.
    const struct {
        unsigned sektor;
        bool druckstufe;
        bool mit_xu;
        const char* text;
    } faelle[] = {
        {0, true, true, "Spg"},      {1, true, true, "Druck"}, {2, true, true, "Druck"},
        {2, false, false, "Druck"}, {3, true, false, "?--?"}, {4, true, false, "?--?"},
    };
    for (const auto& f : faelle) {
        // The sector is set before the page is built and the pressure flag before aktualisiere,
        // which works out texts and visibility from both.
        setze_app_modus(f.sektor);
        CTestSeite seite(true, {});
        seite.fdruckstufe = f.druckstufe;
        seite.aktualisiere();
        SCOPED_TRACE(f.sektor);
        EXPECT_EQ(seite.fmit_xu, f.mit_xu);
        EXPECT_EQ(seite.flabel_spannung->text(), QString::fromLatin1(f.text));
        EXPECT_EQ(seite.fs_spannung->text(), QString::fromLatin1(f.text));
        EXPECT_EQ(seite.fmodell->headerData(rs_xu, Qt::Horizontal).toString(),
                  QString::fromLatin1(f.text));
        EXPECT_EQ(seite.ftabelle->isColumnHidden(rs_xu), !f.mit_xu);
        for (QWidget* w : {static_cast<QWidget*>(seite.flabel_spannung),
                           static_cast<QWidget*>(seite.fspannung),
                           static_cast<QWidget*>(seite.fs_spannung),
                           static_cast<QWidget*>(seite.fe_spannung)})
            EXPECT_EQ(w->isHidden(), !f.mit_xu);
    }
}

TEST(Rechteseite, BoxenTextsortiertUndEinzelnerEintragGesperrt)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    CUmgebung umgebung;
    CTestSeite seite(true, strom_netze());
    seite.aktualisiere();
    EXPECT_EQ(eintraege(seite.fjahr), (QStringList{"2023", "2024"}));
    // The latest year is preselected, not the first in the list. Networks 12 to 15 lie in it,
    // which is why both operators are offered.
    EXPECT_EQ(seite.fjahr->currentText(), "2024");
    EXPECT_TRUE(seite.fjahr->isEnabled());
    EXPECT_EQ(eintraege(seite.fnetzbetreiber), (QStringList{"E1", "E2"}));
    // Year 2023 has a single operator and a single level: both boxes locked.
    seite.fjahr->setCurrentIndex(0);
    // Choosing another year rebuilds the boxes behind it, down to the network id: the only network
    // left for 2023 is 11.
    seite.jahr_slot("2023");
    EXPECT_EQ(eintraege(seite.fnetzbetreiber), QStringList{"E1"});
    EXPECT_FALSE(seite.fnetzbetreiber->isEnabled());
    EXPECT_FALSE(seite.fspannung->isEnabled());
    EXPECT_EQ(seite.fnetz_id, 11);

    // Levels in text order: "10" < "110" < "20" < "30".
    std::vector<SNetz> netze;
    int id = 1;
    // The networks are passed unsorted on purpose, so the order in the box can only come from the
    // page.
    for (int xu : {20, 110, 30, 10}) netze.push_back({id++, xu, "E", "N", 2024, ""});
    CTestSeite stufen(true, netze);
    stufen.aktualisiere();
    EXPECT_EQ(eintraege(stufen.fspannung), (QStringList{"10", "110", "20", "30"}));
}

TEST(Rechteseite, EinNetzSeiteZeigtNurDasNetz)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    CUmgebung umgebung;
    CTestSeite seite(false, strom_netze());
    seite.aktualisiere();
    seite.setze_netzverwaltung_schreibberechtigung(true);
    // Id and key describe the same network, 12. The page then offers only this network's values
    // instead of the whole list, so the year box holds a single entry and is locked.
    seite.load(12, erzeuge_netzschluessel(20, "E1", "N2", 2024));
    EXPECT_FALSE(seite.falle_netze);
    EXPECT_EQ(eintraege(seite.fjahr), QStringList{"2024"});
    EXPECT_FALSE(seite.fjahr->isEnabled());
    EXPECT_EQ(seite.fnetzbetreiber->currentText(), "E1");
    EXPECT_EQ(seite.fspannung->currentText(), "20");
    EXPECT_EQ(seite.fnummer->currentText(), "N2");
    EXPECT_EQ(seite.fe_nummer->text(), "N2");
    EXPECT_EQ(seite.fnetz_id, 12);
    // With the network fixed, a search by year would be pointless, so the page starts with the
    // group as the search criterion.
    EXPECT_TRUE(seite.fs_gruppe->isChecked());
    EXPECT_FALSE(seite.fs_jahr->isChecked());
}

TEST(Rechteseite, UnbekanntesNetzWirdProtokolliert)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    CUmgebung umgebung;
    // The collector is created before the page so that no message is missed.
    CLogSammler log("rechteseite_netz");
    CTestSeite seite(true, strom_netze());
    seite.aktualisiere();
    const int vorher = seite.fnetz_id;
    // Adds a number to the box that belongs to no network. It is the last entry, hence count() - 1
    // for the slot.
    seite.fnummer->addItem("N9");
    seite.nummer_slot(seite.fnummer->count() - 1);
    EXPECT_EQ(seite.fnetz_id, vorher);
    bool gefunden = false;
    for (const auto& z : log.zeilen())
        gefunden |= z.second.find("ID von Netz 2024 E1") != std::string::npos &&
                    z.second.find("N9 nicht gefunden!") != std::string::npos;
    EXPECT_TRUE(gefunden);
}

// --- With database

class RechteseiteDb : public CDbTest {
protected:
    // Groups A (1), AB (2), X (3); rights of sector 0 on 11, 12, 15, one on
    // the unknown network 99, and one of sector 1 on 12.
    void fuelle()
    {
        // The names are chosen so that "A" is contained in "AB" but not in "X", which the search
        // by part of a name relies on.
        u().gruppe(1, "A");
        u().gruppe(2, "AB");
        u().gruppe(3, "X");
        u().recht(100, 2, 99, 0, "R");
        u().recht(101, 1, 12, 0, "W");
        u().recht(102, 2, 12, 0, "S");
        u().recht(103, 1, 15, 0, "N");
        u().recht(104, 1, 11, 0, "R");
        u().recht(105, 3, 12, 1, "W");
        // Has to follow the inserts, as the pages show group names and not only ids.
        CUmgebung::lies_gruppen();
    }
};

TEST_P(RechteseiteDb, LadenNurSektorUndBekannteNetze)
{
    fuelle();
    CTestSeite seite(true, strom_netze());
    seite.load(-1, CBasisSchluessel());
    // Of the six rows two drop out: 100, because network 99 is not in the list, and 105, because
    // it belongs to sector 1.
    ASSERT_EQ(seite.fsortierung->rowCount(), 4);
    EXPECT_EQ(zeile_mit_id(seite, 100), -1);
    EXPECT_EQ(zeile_mit_id(seite, 105), -1);
    // The first row of the sector sets the choice even though its network
    // is not listed.
    EXPECT_EQ(seite.feintrag_id, 100);
    EXPECT_EQ(seite.fgruppen_id, 2);
    EXPECT_EQ(seite.fnetz_id, 99);
    const int z = zeile_mit_id(seite, 102);
    ASSERT_GE(z, 0);
    EXPECT_EQ(zelle(seite, z, rs_nid), "12");
    EXPECT_EQ(zelle(seite, z, rs_jahr), "2024");
    EXPECT_EQ(zelle(seite, z, rs_evu), "E1");
    EXPECT_EQ(zelle(seite, z, rs_evu_name), "Stadtwerke Eins");
    EXPECT_EQ(zelle(seite, z, rs_xu), "20");
    EXPECT_EQ(zelle(seite, z, rs_nummer), "N2");
    EXPECT_EQ(zelle(seite, z, rs_gruppe), "AB");
    // The table stores a letter and the page shows a word: S is "stoer", N "netze", R "read" and W
    // "write".
    EXPECT_EQ(zelle(seite, z, rs_recht), "stoer");
    // Entry 103 belongs to network 15, which has no level, so the cell is empty instead of showing
    // 99999999.
    EXPECT_EQ(zelle(seite, zeile_mit_id(seite, 103), rs_xu), "");
    // Debug level 0: the id columns are hidden.
    EXPECT_TRUE(seite.ftabelle->isColumnHidden(rs_id));
    EXPECT_TRUE(seite.ftabelle->isColumnHidden(rs_nid));
    EXPECT_TRUE(seite.ftabelle->isColumnHidden(rs_gid));
    u().fdb->db()->setze_sql_debug(1);
    // A changed debug level takes effect on the next load, so the page is loaded again before the
    // columns are checked.
    seite.load(-1, CBasisSchluessel());
    EXPECT_FALSE(seite.ftabelle->isColumnHidden(rs_id));
    EXPECT_FALSE(seite.ftabelle->isColumnHidden(rs_gid));
    u().fdb->db()->setze_sql_debug(0);
    // A one-network page lists the rights of that network only.
    CTestSeite einzeln(false, strom_netze());
    einzeln.aktualisiere();
    einzeln.load(12, erzeuge_netzschluessel(20, "E1", "N2", 2024));
    // Network 12 has three rows in all, 101, 102 and 105, but the last one belongs to sector 1.
    EXPECT_EQ(einzeln.fsortierung->rowCount(), 2);
    EXPECT_GE(zeile_mit_id(einzeln, 101), 0);
    EXPECT_GE(zeile_mit_id(einzeln, 102), 0);
}

TEST_P(RechteseiteDb, AuswahlketteWaehltVorhandenenEintrag)
{
    fuelle();
    CTestSeite seite(true, strom_netze());
    seite.aktualisiere();
    // Network E1/20/N2 of 2024 and group "A": entry 101 exists.
    waehle_netz(seite, "E1", "20");
    EXPECT_EQ(seite.fnetz_id, 12);
    // Group "A" at position 0 completes the choice. Only now can the page look for an entry, find
    // 101 and switch the button from adding to changing.
    waehle_gruppe(seite, 0);
    EXPECT_EQ(seite.fgruppen_id, 1);
    EXPECT_TRUE(seite.fgewaehlt);
    EXPECT_EQ(seite.feintrag_id, 101);
    EXPECT_EQ(seite.fhinzufuegen->text(), "Ändern");
    EXPECT_TRUE(seite.floeschen->isEnabled());
    ASSERT_EQ(ausgewaehlt(seite).size(), 1);
    EXPECT_EQ(zelle(seite, ausgewaehlt(seite).first(), rs_id), "101");
    // Group "X" has no row there.
    waehle_gruppe(seite, 2);
    EXPECT_FALSE(seite.fgewaehlt);
    EXPECT_EQ(seite.fhinzufuegen->text(), "Hinzufügen");
    EXPECT_FALSE(seite.floeschen->isEnabled());
}

TEST_P(RechteseiteDb, SucheNachGruppeFindetTeiltext)
{
    fuelle();
    CTestSeite seite(true, strom_netze());
    seite.aktualisiere();
    seite.ftabelle->selectionModel()->clearSelection();
    // With no criterion ticked the search selects nothing, rather than every row.
    seite.fs_jahr->setChecked(false);
    seite.findEntries();
    EXPECT_TRUE(ausgewaehlt(seite).isEmpty());

    seite.fs_gruppe->setChecked(true);
    seite.toggleGruppe();
    EXPECT_TRUE(seite.fs_gruppe_auswahl->isEnabled());
    seite.fs_gruppe_auswahl->setCurrentIndex(0);  // "A"
    seite.findEntries();
    // Entries 101, 103 and 104 belong to "A" and 102 to "AB". The group text is matched as a part
    // of the name, so all four are found.
    EXPECT_EQ(ausgewaehlt(seite).size(), 4);  // "A" and "AB"

    // The criteria are combined: of the four rows only 102 also has the right "stoer". A single
    // hit is then taken over as if the row had been clicked.
    seite.fs_recht->setChecked(true);
    seite.fs_recht_auswahl->setCurrentIndex(1);  // "stoer"
    seite.findEntries();
    ASSERT_EQ(ausgewaehlt(seite).size(), 1);
    // The found row is loaded into the boxes.
    EXPECT_EQ(seite.feintrag_id, 102);
    EXPECT_EQ(seite.fgruppe->currentText(), "AB");
    EXPECT_EQ(seite.frecht->currentText(), "stoer");
    EXPECT_EQ(seite.fnummer->currentText(), "N2");
}

TEST_P(RechteseiteDb, RechtsklickMenueNurMitVergaberecht)
{
    fuelle();
    CMenueAntworten menues;
    {
        // The block ends the first page before the grant right is withdrawn, so the second page
        // starts without it.
        CTestSeite seite(true, strom_netze());
        seite.aktualisiere();
        const int z = zeile_mit_id(seite, 104);
        klicke_zeile(seite, z, Qt::RightButton);
        EXPECT_EQ(seite.feintrag_id, 104);
        // The click on the row moves the year box from 2024 to 2023, since network 11 belongs to
        // that year.
        EXPECT_EQ(seite.fjahr->currentText(), "2023");
        EXPECT_EQ(seite.frecht->currentText(), "read");
        EXPECT_EQ(menues.geoeffnet, QStringList{"Löschen"});
        // A left click afterwards opens no menu.
        klicke_zeile(seite, zeile_mit_id(seite, 101), Qt::LeftButton);
        EXPECT_EQ(seite.feintrag_id, 101);
        // The count stays at one, so the menu depends on the mouse button of the current click and
        // not on the last one.
        EXPECT_EQ(menues.geoeffnet.size(), 1);
    }
    menues.geoeffnet.clear();
    CUmgebung::ohne_vergaberecht();
    CTestSeite seite(true, strom_netze());
    seite.aktualisiere();
    EXPECT_FALSE(seite.fdarf_bearbeiten);
    EXPECT_FALSE(seite.fhinzufuegen->isEnabled());
    EXPECT_FALSE(seite.fgruppe->isEnabled());
    klicke_zeile(seite, zeile_mit_id(seite, 104), Qt::RightButton);
    // Without the grant right the row can still be selected and looked at; only the menu is left
    // out.
    EXPECT_EQ(seite.feintrag_id, 104);
    EXPECT_TRUE(menues.geoeffnet.isEmpty());
}

// --- Editing

TEST_P(RechteseiteDb, HinzufuegenAendernLoeschen)
{
    fuelle();
    CBoxAntworten boxen;
    CTestSeite seite(true, strom_netze());
    seite.aktualisiere();
    // Network E2/30/N4 (14), group "X" (3), right "netze".
    waehle_netz(seite, "E2", "30");
    waehle_gruppe(seite, 2);
    ASSERT_EQ(seite.fnetz_id, 14);
    ASSERT_FALSE(seite.fgewaehlt);
    // The right box lists read, stoer, netze and write as 0 to 3, so 2 is stored as N.
    seite.frecht->setCurrentIndex(2);
    seite.fhinzufuegen->click();
    // After adding, the page holds the id of the new row. The test reads it from there because the
    // number is given when the row is created.
    const int neu = seite.feintrag_id;
    ASSERT_GT(neu, 0);
    EXPECT_EQ(u().zeilen(QStringLiteral("SELECT gruppen_id, netz_id, typ, recht FROM ux_rechte "
                                        "WHERE id=%1")
                             .arg(neu)),
              QStringList{"3|14|0|N"});
    // The new entry is now the chosen one, so the same button changes it from here on. Without
    // this switch a second click would try to add the entry again.
    EXPECT_TRUE(seite.fgewaehlt);
    EXPECT_EQ(seite.fhinzufuegen->text(), "Ändern");
    // The group is remembered in the class and not in the page object, hence the static call.
    EXPECT_EQ(CBasisRechte::gib_letzte_gruppe(), 3);
    const int z = zeile_mit_id(seite, neu);
    ASSERT_GE(z, 0);
    EXPECT_EQ(zelle(seite, z, rs_gruppe), "X");
    EXPECT_EQ(zelle(seite, z, rs_recht), "netze");
    EXPECT_EQ(zelle(seite, z, rs_xu), "30");

    // Change to "write".
    seite.frecht->setCurrentIndex(3);
    seite.fhinzufuegen->click();
    EXPECT_EQ(u().zeilen(QStringLiteral("SELECT recht FROM ux_rechte WHERE id=%1").arg(neu)),
              QStringList{"W"});
    EXPECT_EQ(zelle(seite, zeile_mit_id(seite, neu), rs_recht), "write");

    // "Nein" keeps it, "Ja" deletes it.
    boxen.antworte("Nein");
    seite.floeschen->click();
    EXPECT_EQ(u().zeilen(QStringLiteral("SELECT id FROM ux_rechte WHERE id=%1").arg(neu)).size(), 1);
    // Exactly one box so far: adding and changing ask nothing, only deleting does.
    ASSERT_EQ(boxen.texte.size(), 1);
    EXPECT_EQ(boxen.texte.first(), "Rechte-Eintrag für Gruppe 'X' endgültig löschen?");
    boxen.antworte("Ja");
    seite.floeschen->click();
    EXPECT_TRUE(u().zeilen(QStringLiteral("SELECT id FROM ux_rechte WHERE id=%1").arg(neu)).isEmpty());
    EXPECT_EQ(zeile_mit_id(seite, neu), -1);
    // After deleting, the network and group have no entry any more, so the button returns to
    // adding and the delete button is locked.
    EXPECT_FALSE(seite.fgewaehlt);
    EXPECT_EQ(seite.fhinzufuegen->text(), "Hinzufügen");
    EXPECT_FALSE(seite.floeschen->isEnabled());
}

TEST_P(RechteseiteDb, NeuesRechtOhneStufeZeigtLeereStufe)
{
    fuelle();
    CTestSeite seite(true, strom_netze());
    seite.aktualisiere();
    // The box holds the raw number as text, so the network without a level is chosen by
    // "99999999".
    waehle_netz(seite, "E2", "99999999");
    ASSERT_EQ(seite.fnetz_id, 15);
    waehle_gruppe(seite, 2);
    seite.addEntry();
    const int z = zeile_mit_id(seite, seite.feintrag_id);
    ASSERT_GE(z, 0);
    // The row built after adding has to follow the same rule as loaded rows and leave the level
    // empty.
    EXPECT_EQ(zelle(seite, z, rs_xu), "");
    EXPECT_EQ(zelle(seite, z, rs_nummer), "N5");
}

TEST_P(RechteseiteDb, FehlgeschlagenesLoeschenBehaeltZeile)
{
    fuelle();
    CBoxAntworten boxen;
    CTestSeite seite(true, strom_netze());
    seite.aktualisiere();
    const int z = zeile_mit_id(seite, 101);
    seite.ftabelle->waehle_zeile(z, true);
    // The slot gets an invalid index and still chooses the entry, so it goes by the row marked in
    // the table and not by its argument.
    seite.tabrowSelected(QModelIndex());
    ASSERT_TRUE(seite.fgewaehlt);
    // Dropped only after the page has loaded and an entry is chosen, so the failure occurs in the
    // delete itself.
    ASSERT_TRUE(u().sql("DROP TABLE ux_rechte"));
    boxen.antworte("Ja");
    seite.floeschen->click();
    EXPECT_TRUE(boxen.titel.contains("Fehler beim Löschen der Netz-Rechte aus DB"));
    // The row leaves the table only after the database has deleted it. On an error the view and
    // the choice stay as they were, so the user can try again.
    EXPECT_GE(zeile_mit_id(seite, 101), 0);
    EXPECT_TRUE(seite.fgewaehlt);
}

TEST_P(RechteseiteDb, OhneGruppeNetzOderRechtKeinEintrag)
{
    fuelle();
    CBoxAntworten boxen;
    const int vorher = u().zeilen("SELECT id FROM ux_rechte").size();
    {
        // No networks: all boxes empty.
        CTestSeite seite(true, {});
        seite.aktualisiere();
        // The network id is set by hand, so what stops the entry is the empty group and right and
        // not a missing network.
        seite.fnetz_id = 11;
        seite.addEntry();
    }
    {
        CTestSeite seite(true, strom_netze());
        seite.aktualisiere();
        // The opposite case: networks are available, but no group is chosen.
        seite.fgruppen_id = -1;
        seite.addEntry();
        // A row of a group that is not in the list: no question, nothing
        // deleted.
        u().recht(110, 77, 11, 0, "R");
        seite.load(-1, CBasisSchluessel());
        seite.ftabelle->waehle_zeile(zeile_mit_id(seite, 110), true);
        seite.delete_item_slot();
        EXPECT_TRUE(boxen.texte.isEmpty());
    }
    // The one additional row is number 110, inserted by the test itself. None of the calls above
    // added or deleted anything.
    EXPECT_EQ(u().zeilen("SELECT id FROM ux_rechte").size(), vorher + 1);
    // Without the grant right nothing is written, even when called directly.
    CUmgebung::ohne_vergaberecht();
    CTestSeite seite(true, strom_netze());
    seite.aktualisiere();
    // Set after aktualisiere, which would otherwise put the flag back. The refusal must therefore
    // come from the right itself.
    seite.fdarf_bearbeiten = true;  // a stale page state does not open the way
    waehle_gruppe(seite, 2);
    seite.addEntry();
    seite.ftabelle->waehle_zeile(zeile_mit_id(seite, 101), true);
    seite.delete_item_slot();
    EXPECT_EQ(u().zeilen("SELECT id FROM ux_rechte").size(), vorher + 1);
    EXPECT_TRUE(boxen.texte.isEmpty());
}

TEST_P(RechteseiteDb, KopiereNetzrechte)
{
    fuelle();
    // A negative id on either side is refused with false.
    EXPECT_FALSE(CBasisRechte::kopiere_netzrechte(-1, 14));
    EXPECT_FALSE(CBasisRechte::kopiere_netzrechte(12, -1));
    EXPECT_TRUE(CBasisRechte::kopiere_netzrechte(12, 14));
    // Network 12 also has row 105 of sector 1, but only the two rows of sector 0 reach network 14.
    // Group, type and letter are carried over unchanged.
    EXPECT_EQ(u().zeilen("SELECT gruppen_id, typ, recht FROM ux_rechte WHERE netz_id=14 "
                         "ORDER BY gruppen_id"),
              (QStringList{"1|0|W", "2|0|S"}));
}

// Covers every TEST_P of this fixture, including the one that follows further down: googletest
// combines tests and parameters only when the program starts.
INSTANTIATE_TEST_SUITE_P(Datenbanken, RechteseiteDb, ::testing::Values(EArt::SQLite, EArt::MariaDB),
                         bv_art_name);

// --- Operator checks

class CAnfragen : public CRechteAnfragen {
public:
    // Stands in for the real source of rights. Only the read and write questions below are
    // answered; the others return false and leave their output untouched.
    bool gib_netz_recht(int32_t, int32_t, int32_t&) override { return false; }
    bool bdarf_lesen(int32_t netz, bool& darf) override
    {
        // The return value says that there is an answer, the reference holds the answer itself. A
        // network missing from the set is therefore a clear no and not a failed query.
        darf = lesen.count(netz) > 0;
        return true;
    }
    bool bdarf_nschreiben(int32_t, bool&) override { return false; }
    bool bdarf_sschreiben(int32_t netz, bool& darf) override
    {
        darf = schreiben.count(netz) > 0;
        return true;
    }
    bool aclright_ngruppe_vorhanden(int32_t, int32_t&) override { return false; }
    // Networks for which reading or writing is granted. They are public so that a test can fill
    // them after creating the object.
    std::set<int> lesen;
    std::set<int> schreiben;
};

TEST(EvuRechte, StufeUndNetzrechteEntscheiden)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    CUmgebung umgebung;
    // In this mode the level is taken from the session variable that the lambda below sets; the
    // next test uses another mode, where it is not.
    CSessionVars::gib_instanz().setze_modus_wert(2);
    auto anfragen = std::make_shared<CAnfragen>();
    anfragen->lesen = {12};
    anfragen->schreiben = {14};
    setze_rechte_anfragen(anfragen);
    auto stufe = [](int s) {
        CSessionVars::gib_instanz().setze_sessionvar(QStringLiteral("CUserMan/my_right"), s);
    };
    // Without a page: only the level decides.
    const struct {
        int stufe;
        bool lesen;
        bool schreiben;
    } ohne_seite[] = {{0, true, false}, {1, true, true}, {2, true, false}, {3, true, true},
                      {4, true, true},  {5, true, true}, {6, true, false}, {7, false, false}};
    for (const auto& f : ohne_seite) {
        stufe(f.stufe);
        EXPECT_EQ(CBasisRechte::darf_evu_lesen("E9", "2024"), f.lesen) << f.stufe;
        EXPECT_EQ(CBasisRechte::darf_evu_schreiben("E9", "2024"), f.schreiben) << f.stufe;
    }
    // No level known: nothing without network rights.
    CSessionVars::gib_instanz().setze_sessionvar(QStringLiteral("CUserMan/my_right"), QVariant());
    EXPECT_FALSE(CBasisRechte::darf_evu_lesen("E1", "2024"));

    CTestSeite seite(true, strom_netze());
    // The static checks find the operator's networks through the page registered here.
    CBasisRechte::setze_aktuelle_rechteseite(&seite);
    // Level 7 alone allows nothing, so a positive answer below can only come from the rights on
    // single networks.
    stufe(7);
    // E1 has networks 12 and 13 in 2024 and only 12 may be read: one network is enough for the
    // operator.
    EXPECT_TRUE(CBasisRechte::darf_evu_lesen("E1", "2024"));      // network 12
    EXPECT_FALSE(CBasisRechte::darf_evu_lesen("E1", "2023"));     // only 11
    EXPECT_FALSE(CBasisRechte::darf_evu_lesen("E2", "2024"));
    EXPECT_FALSE(CBasisRechte::darf_evu_lesen("E1", "zwanzig"));  // year 0
    // Level 2 may read but not write, so writing is decided by the networks again, this time by
    // the set that contains 14.
    stufe(2);
    EXPECT_TRUE(CBasisRechte::darf_evu_schreiben("E2", "2024"));  // network 14
    EXPECT_FALSE(CBasisRechte::darf_evu_schreiben("E1", "2024"));
    // An empty year means this year.
    std::vector<SNetz> heute = strom_netze();
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    // The year comes from the clock, so the test holds in any year. Id 14 is used a second time on
    // purpose, because the write set grants exactly this network.
    heute.push_back({14, 30, "E7", "N7", jetzt.gib_jahr(), ""});
    CTestSeite heutige(true, heute);
    CBasisRechte::setze_aktuelle_rechteseite(&heutige);
    EXPECT_TRUE(CBasisRechte::darf_evu_schreiben("E7", ""));
    EXPECT_FALSE(CBasisRechte::darf_evu_schreiben("E7", "1999"));
}

TEST(EvuRechte, ServerNimmtStufeDerSitzung)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    CUmgebung umgebung;
    CSessionVars::gib_instanz().setze_modus_wert(1);
    // A level pushed into the session does not count in the server.
    CSessionVars::gib_instanz().setze_sessionvar(QStringLiteral("CUserMan/my_right"), 5);
    // The second number is the level, 7 here and 3 further down. The first matches the 4 passed to
    // neues_recht below.
    setze_sitzungsrechte_quelle([] { return SSitzungsrechte{4, 7}; });
    CTestSeite seite(true, strom_netze());
    CBasisRechte::setze_aktuelle_rechteseite(&seite);
    // Level 5 from the session variable would allow writing, as the table in the test before
    // shows. The refusal proves that 7 from the source is used.
    EXPECT_FALSE(CBasisRechte::darf_evu_schreiben("E2", "2024"));
    // One right on network 14, which belongs to E2 in 2024, turns the same question into a yes
    // without a new page.
    CAclRight::neues_recht(1, 14, 4, 0, 1);
    EXPECT_TRUE(CBasisRechte::darf_evu_schreiben("E2", "2024"));
    // Level 3 may write by itself, so E1 is allowed although no right on its networks was entered.
    setze_sitzungsrechte_quelle([] { return SSitzungsrechte{4, 3}; });
    EXPECT_TRUE(CBasisRechte::darf_evu_schreiben("E1", "2024"));
}

}  // namespace

// A row whose right the right box does not offer (grant) leaves the box
// without a choice: neither "Ändern" nor "Hinzufügen" may then write a
// right, and the stored letter stays.
TEST_P(RechteseiteDb, OhneGewaehltesRechtWirdNichtsGeschrieben)
{
    fuelle();
    u().recht(106, 3, 13, 0, "G");
    CTestSeite seite(true, strom_netze());
    seite.aktualisiere();
    const int z = zeile_mit_id(seite, 106);
    ASSERT_GE(z, 0);
    EXPECT_EQ(zelle(seite, z, rs_recht), "grant");
    seite.ftabelle->waehle_zeile(z, true);
    // Marks and loads the row as in the test of the failed deletion; the checks below make sure it
    // is really chosen before the button is clicked.
    seite.tabrowSelected(QModelIndex());
    ASSERT_TRUE(seite.fgewaehlt);
    // "grant" is shown in the table but is no entry of the box, so the index is -1. Were it to
    // fall back to 0, the click would overwrite G with R.
    ASSERT_EQ(seite.frecht->currentIndex(), -1);
    seite.fhinzufuegen->click();
    EXPECT_EQ(u().zeilen("SELECT recht FROM ux_rechte WHERE id=106"), QStringList{"G"});
    EXPECT_EQ(zelle(seite, zeile_mit_id(seite, 106), rs_recht), "grant");
    // Another group on the same network: adding without a right does nothing.
    const int vorher = u().zeilen("SELECT id FROM ux_rechte").size();
    // The page still stands on network 13, and "A" has rights only on 11, 12 and 15. The button
    // therefore adds instead of changing.
    waehle_gruppe(seite, 0);
    ASSERT_FALSE(seite.fgewaehlt);
    // Empties the choice explicitly, so the test does not depend on what the change of group
    // leaves in the box.
    seite.frecht->setCurrentIndex(-1);
    seite.fhinzufuegen->click();
    EXPECT_EQ(u().zeilen("SELECT id FROM ux_rechte").size(), vorher);
    // Makes sure that no placeholder letter was stored for the missing right, even in place of an
    // existing one.
    EXPECT_TRUE(u().zeilen("SELECT id FROM ux_rechte WHERE recht='?'").isEmpty());
}

TEST(Rechteseite, TextePassen)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    CUmgebung umgebung;
    for (unsigned sektor : {0u, 1u, 3u}) {
        SCOPED_TRACE(sektor);
        // Set before the page is built, as the text of the level label depends on the sector; a
        // new page per sector therefore checks different texts.
        setze_app_modus(sektor);
        CTestSeite seite(true, {});
        seite.aktualisiere();
        orvesta::test::pruefe_texte_passen(&seite);
    }
}
