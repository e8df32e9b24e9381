// The municipality, Oskil municipality and customer-centre pages on SQLite
// and MariaDB: the refresh and row selection, the button states, adding
// after the question (and refusing a stored year and key), changing,
// deleting, the context menu, the texts and the pictures of the pages.
#include "foundation/shell/caction.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"
#include "tests/support/formpruefung.h"
#include "tests/zevav/master/regional/regional_testhilfe.h"
#include "zevav/master/regional/coskilnetz_gemeinden_v.h"
#include "zevav/master/regional/cvadro_gemeinden_v.h"
#include "zevav/master/regional/cvadro_nc_v.h"
#include "zevav/master/regional/regional_spalten.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTest>

using namespace regional_test;

namespace {

// Drives the three list pages as a user would: text goes into the fields, rows and buttons are
// clicked, and the outcome is read from the view, the message boxes and the database. A refresh
// fills the view and selects a row, the selected row fills the fields, and the fields together
// with that row decide which buttons are on. Adding and deleting ask a question first, so a test
// that expects one sets the answer before the click. Helpers work with positions in the sorted
// view, which differ from the row ids in the tables.
class RegionalSeiten : public RegionalTest {
protected:
    // The view's rows as shown, each the listed columns joined by "|".
    static QStringList ansicht(const CRegionalListenSeite& s, std::initializer_list<int> spalten)
    {
        QStringList zeilen;
        for (int z = 0; z < s.gib_sortiermodell()->rowCount(); ++z) {
            QStringList werte;
            for (int sp : spalten) werte << s.gib_ansicht()->gib_zellwert(z, sp).toString();
            zeilen << werte.join(QLatin1Char('|'));
        }
        return zeilen;
    }
    // Returns positions in the shown order. A row counts when it is selected across its whole
    // width, not when a single cell is.
    static QList<int> gewaehlt(const CRegionalListenSeite& s)
    {
        QList<int> zeilen;
        const QItemSelectionModel* auswahl = s.gib_ansicht()->selectionModel();
        for (int z = 0; z < s.gib_sortiermodell()->rowCount(); ++z)
            if (auswahl->isRowSelected(z, QModelIndex())) zeilen << z;
        return zeilen;
    }
    // Packs the states of adding, changing and deleting into three characters, with a dash for a
    // button that is off. "-AL" means that adding is off while changing and deleting are on.
    static QString knoepfe(const CRegionalListenSeite& s)
    {
        return QStringLiteral("%1%2%3")
            .arg(s.gib_hinzufuegen()->isEnabled() ? 'H' : '-')
            .arg(s.gib_aendern()->isEnabled() ? 'A' : '-')
            .arg(s.gib_loeschen()->isEnabled() ? 'L' : '-');
    }
    // The text is set in one go without key events; the tests rely on the page following such a
    // change too. An unknown column fails with its number and leaves the field alone.
    static void tippe(CRegionalListenSeite& s, unsigned spalte, const QString& text)
    {
        CLineEdit* feld = s.gib_feld(spalte);
        ASSERT_NE(feld, nullptr) << spalte;
        feld->setText(text);
    }
    // Sends a real press and release, so selection and context menu take the same way as for a
    // user. Column 2 is the target because column 0 can be hidden and then has no area to hit.
    static void klicke_zeile(CRegionalListenSeite& s, int zeile, Qt::MouseButton knopf = Qt::LeftButton)
    {
        CQTableView* v = s.gib_ansicht();
        const QPoint stelle = v->visualRect(v->model()->index(zeile, 2)).center();
        QTest::mousePress(v->viewport(), knopf, Qt::NoModifier, stelle);
        QTest::mouseRelease(v->viewport(), knopf, Qt::NoModifier, stelle);
    }
    // The check that the texts fit runs on both databases. The picture is saved in the SQLite run
    // alone, since both would write the same file.
    void bild(QWidget& seite, const char* name)
    {
        EXPECT_TRUE(pruefe_texte_passen(&seite));
        if (GetParam() != CZevavTestDatenbank::SQLite) return;
        // Takes the larger of the page's own size and 900 by 300 in each direction.
        seite.resize(seite.sizeHint().expandedTo(QSize(900, 300)));
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
        EXPECT_TRUE(seite.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/") + QLatin1String(name)));
    }
    // The ids run against the years, so a mix-up of view position and id shows: id 2 of 2020 comes
    // first in the view. Row 3 lies in 2019, outside the years the tests set, and row 2 has no
    // value for sr_on.
    void gemeinden()
    {
        ASSERT_TRUE(sql(QStringLiteral("INSERT INTO ux_vadro_gemeinden (id, jahr, gemeinde, sap_tp, lv, sr_on, anz_ontr) "
                                       "VALUES (1, 2021, 'Berg', 'TP2', 5, 1.5, 2), (2, 2020, 'Au', 'TP1', 3, NULL, 1), "
                                       "(3, 2019, 'Alt', 'TP0', 1, 1, 1)")));
    }
};

TEST_P(RegionalSeiten, GemeindeseiteZeigtWaehltUndPasst)
{
    gemeinden();
    // Set before the refresh, which takes in rows of these years alone.
    setze_jahre({2020, 2021});
    CVADRO_Gemeinden_V s(nullptr, CQString("vadrogemeinde"));
    EXPECT_EQ(s.objectName(), QStringLiteral("vadrogemeinde"));
    // The field found by its object name has to be the very object the page returns for the
    // column.
    EXPECT_EQ(s.findChild<CLineEdit*>(QStringLiteral("gemeinde")), s.gib_feld(e_vadrogem_s_gemeinde));
    EXPECT_EQ(s.findChild<CLineEdit*>(QStringLiteral("iSAT_TP")), s.gib_feld(e_vadrogem_s_sap_tp));
    EXPECT_EQ(s.findChild<CLineEdit*>(QStringLiteral("iSrLVPl")), s.gib_feld(e_vadrogem_d_sr_lv_pl));
    EXPECT_EQ(s.gib_tabs()->tabText(0), QStringLiteral("Bearbeiten"));
    // Before any selection every button is on.
    EXPECT_EQ(knoepfe(s), QStringLiteral("HAL"));

    s.aktualisiere_liste();
    EXPECT_TRUE(s.gib_ansicht()->isColumnHidden(0));
    // Only the known years, sorted by year; a NULL power shows 0.
    EXPECT_EQ(ansicht(s, {1, 2, 3, 4, 9}), (QStringList{"2020|Au|TP1|0|3", "2021|Berg|TP2|1.5|5"}));
    // The year field holds no year: the first row is chosen.
    EXPECT_EQ(gewaehlt(s), (QList<int>{0}));
    EXPECT_EQ(s.gib_feld(e_vadrogem_s_gemeinde)->text(), QStringLiteral("Au"));
    EXPECT_EQ(s.gib_feld(e_vadrogem_i_jahr)->text(), QStringLiteral("2020"));
    EXPECT_EQ(s.gib_feld(e_vadrogem_i_lv)->text(), QStringLiteral("3"));
    ASSERT_NE(s.gib_aktuellen_datensatz(), nullptr);
    EXPECT_EQ(s.gib_aktuellen_datensatz()->frid, 2);
    // Adding is off because the fields hold the year and key of the selected row.
    EXPECT_EQ(knoepfe(s), QStringLiteral("-AL"));

    // Typing another year or key offers the add; the row's year again not.
    tippe(s, e_vadrogem_i_jahr, QStringLiteral("2021"));
    // 2021 with TP1 is no longer the selected row, so adding is offered. Changing and deleting
    // still apply to that row and stay on.
    EXPECT_EQ(knoepfe(s), QStringLiteral("HAL"));
    // Selecting the other row also overwrites the year typed above.
    klicke_zeile(s, 1);
    EXPECT_EQ(s.gib_feld(e_vadrogem_s_gemeinde)->text(), QStringLiteral("Berg"));
    EXPECT_EQ(s.gib_aktuellen_datensatz()->frid, 1);
    EXPECT_EQ(knoepfe(s), QStringLiteral("-AL"));
    // The refresh keeps the row of the fields' year and key.
    s.aktualisiere_liste();
    EXPECT_EQ(gewaehlt(s), (QList<int>{1}));
    bild(s, "regional_gemeinden.png");
}

TEST_P(RegionalSeiten, GemeindeHinzufuegenNurNachJaUndOhneDoppel)
{
    gemeinden();
    setze_jahre({2020, 2021});
    CVADRO_Gemeinden_V s(nullptr, CQString("vadrogemeinde"));
    s.aktualisiere_liste();
    tippe(s, e_vadrogem_i_jahr, QStringLiteral("2021"));
    tippe(s, e_vadrogem_s_gemeinde, QStringLiteral("Auen"));
    tippe(s, e_vadrogem_s_sap_tp, QStringLiteral("TP1"));
    // An emptied count and a power with a decimal comma: the table gets 99999999 for the first and
    // 2.5 for the second.
    tippe(s, e_vadrogem_i_lv, QStringLiteral(""));
    tippe(s, e_vadrogem_d_sr_lv, QStringLiteral("2,5"));

    // The answer has to be in place before the click, because the box opens and closes within it.
    fantworten.antworte(QStringLiteral("Nein"));
    s.gib_hinzufuegen()->click();
    EXPECT_EQ(fantworten.texte(), (QStringList{"Gemeinde TP1 'Auen' für Jahr 2021 hinzufügen?"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id FROM ux_vadro_gemeinden")).size(), 3);

    fantworten.leere();
    fantworten.antworte(QStringLiteral("Ja"));
    s.gib_hinzufuegen()->click();
    // Fields left alone still hold the figures of the selected row Au, and these are stored too:
    // anz_ontr is 1, and sr_on becomes 0 because its NULL was shown as 0. The id 4 follows the
    // three rows already there.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT jahr, gemeinde, sap_tp, lv, sr_lv, sr_on, anz_ontr FROM ux_vadro_gemeinden "
                                    "WHERE id=4")),
              (QStringList{"2021|Auen|TP1|99999999|2.5|0|1"}));
    // The new row is chosen and its values fill the fields.
    ASSERT_EQ(gewaehlt(s).size(), 1);
    EXPECT_EQ(s.gib_ansicht()->gib_zellwert(gewaehlt(s)[0], 2).toString(), QStringLiteral("Auen"));
    // The table holds 99999999 for the emptied count, while the field shows 0.
    EXPECT_EQ(s.gib_feld(e_vadrogem_i_lv)->text(), QStringLiteral("0"));
    EXPECT_EQ(knoepfe(s), QStringLiteral("-AL"));

    // The same key in the year again: the warning whatever the name.
    fantworten.leere();
    tippe(s, e_vadrogem_s_gemeinde, QStringLiteral("Anders"));
    // Only a new year or key offers the add again.
    EXPECT_EQ(knoepfe(s), QStringLiteral("-AL"));
    // Moving the year away and back turns the add on and leaves it on, although year and key then
    // match a stored row. The click below can so reach the check for duplicates.
    tippe(s, e_vadrogem_i_jahr, QStringLiteral("2020"));
    tippe(s, e_vadrogem_i_jahr, QStringLiteral("2021"));
    EXPECT_EQ(knoepfe(s), QStringLiteral("HAL"));
    s.gib_hinzufuegen()->click();
    // The boxes are kept in their order: the question comes first, the warning about the stored
    // key second.
    EXPECT_EQ(fantworten.texte(), (QStringList{"Gemeinde TP1 'Anders' für Jahr 2021 hinzufügen?",
                                               "Gemeinde (Techn. Platz) TP1 im Jahr 2021 bereits in DB enthalten!"}));
    EXPECT_EQ(fantworten.titel().value(1), QStringLiteral("Fehler beim Ändern"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id FROM ux_vadro_gemeinden")).size(), 4);

    // Without name, key or year nothing is asked.
    fantworten.leere();
    tippe(s, e_vadrogem_s_gemeinde, QString());
    s.gib_hinzufuegen()->click();
    EXPECT_TRUE(fantworten.texte().isEmpty());
}

TEST_P(RegionalSeiten, GemeindeAendernBehaeltJahrUndSchluessel)
{
    gemeinden();
    setze_jahre({2020, 2021});
    CVADRO_Gemeinden_V s(nullptr, CQString("vadrogemeinde"));
    s.aktualisiere_liste();
    klicke_zeile(s, 1);  // 2021 Berg
    tippe(s, e_vadrogem_i_lv, QStringLiteral("9"));
    tippe(s, e_vadrogem_i_jahr, QStringLiteral("2020"));
    tippe(s, e_vadrogem_s_sap_tp, QStringLiteral("TPX"));
    s.gib_aendern()->click();
    EXPECT_TRUE(fantworten.texte().isEmpty());
    // Of the three typed values only lv arrives. Row 1 keeps 2021 and TP2, and row 2 is untouched
    // although its year 2020 was typed.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id, jahr, sap_tp, lv, sr_on, anz_ontr FROM ux_vadro_gemeinden ORDER BY id")),
              (QStringList{"1|2021|TP2|9|1.5|2", "2|2020|TP1|3|NULL|1", "3|2019|TP0|1|1|1"}));

    // Nothing changed in the fields: nothing is written.
    klicke_zeile(s, 0);
    // Changes the value behind the page's back. The page still knows 3, so a needless write would
    // show up as 3 in place of 77.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE ux_vadro_gemeinden SET lv=77 WHERE id=2")));
    s.gib_aendern()->click();
    EXPECT_EQ(zeilen(QStringLiteral("SELECT lv FROM ux_vadro_gemeinden WHERE id=2")), (QStringList{"77"}));
}

TEST_P(RegionalSeiten, GemeindeLoeschenUeberKontextmenue)
{
    gemeinden();
    setze_jahre({2020, 2021});
    CVADRO_Gemeinden_V s(nullptr, CQString("vadrogemeinde"));
    s.show();
    s.aktualisiere_liste();
    klicke_zeile(s, 1, Qt::RightButton);
    // The right click has selected the row as well, so the menu works on the row under the mouse.
    EXPECT_EQ(s.gib_feld(e_vadrogem_s_gemeinde)->text(), QStringLiteral("Berg"));
    ASSERT_NE(s.gib_kontextmenue(), nullptr);
    const QList<QAction*> aktionen = s.gib_kontextmenue()->actions();
    ASSERT_EQ(aktionen.size(), 1);
    EXPECT_EQ(aktionen[0]->text(), QStringLiteral("Löschen"));
    EXPECT_EQ(aktionen[0]->statusTip(), QStringLiteral("Löschen Gemeinde"));
    EXPECT_EQ(aktionen[0]->toolTip(), QStringLiteral("Gemeinde (SAP_TP) aus Liste Entfernen"));
    // The popup is closed first; its actions are then triggered directly.
    s.gib_kontextmenue()->hide();

    CLogZeilen log;
    fantworten.antworte(QStringLiteral("Nein"));
    aktionen[0]->trigger();
    EXPECT_EQ(fantworten.texte(), (QStringList{"Gemeinde Berg SAP_TP:TP2 für Jahr 2021 endgültig löschen?"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id FROM ux_vadro_gemeinden")).size(), 3);
    fantworten.antworte(QStringLiteral("Ja"));
    aktionen[0]->trigger();
    // Row 3 of 2019 is still stored, though the view below lists Au alone because of the known
    // years.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id FROM ux_vadro_gemeinden ORDER BY id")), (QStringList{"2", "3"}));
    EXPECT_EQ(log.zaehle(QStringLiteral("Gemeinde (SAP_TP) TP2 für Jahr 2021 gelöscht")), 1);
    EXPECT_EQ(ansicht(s, {2}), (QStringList{"Au"}));
}

TEST_P(RegionalSeiten, OskilseiteZeigtAlleJahreUndSchreibtUngesetzt)
{
    ASSERT_TRUE(sql(QStringLiteral("INSERT INTO ux_vadro_gemeinden (id, jahr, gemeinde, sap_tp, lv, amt, kreis, anz_wvtr) "
                                   "VALUES (1, 2015, 'Zell', 'Z1', 4, 'Amt 1', 'Kreis 1', 6), "
                                   "(2, 2009, 'Berg', 'B1', 2, NULL, 'Kreis 2', 3)")));
    COskilNetz_Gemeinden_V s(nullptr, CQString("oskilnetzgemeinde"));
    s.aktualisiere_liste();
    // This test sets no known years, and both rows appear, sorted by year. The missing office
    // shows as an empty text between two bars.
    EXPECT_EQ(ansicht(s, {1, 2, 3, 4, 7, 8}), (QStringList{"2009|Berg|B1|2||Kreis 2", "2015|Zell|Z1|4|Amt 1|Kreis 1"}));
    EXPECT_EQ(s.gib_feld(e_vadrogem_s_kreis)->text(), QStringLiteral("Kreis 2"));

    // A change of the office alone writes the other columns back as read.
    tippe(s, e_vadrogem_s_amt, QStringLiteral("Amt 9"));
    s.gib_aendern()->click();
    // sr_on was not given in the insert, and the table holds 0 after the change. lv and anz_wvtr
    // keep their 2 and 3.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT amt, kreis, lv, anz_wvtr, sr_on FROM ux_vadro_gemeinden WHERE id=2")),
              (QStringList{"Amt 9|Kreis 2|2|3|0"}));

    tippe(s, e_vadrogem_i_jahr, QStringLiteral("2016"));
    tippe(s, e_vadrogem_s_gemeinde, QStringLiteral("Neu"));
    tippe(s, e_vadrogem_s_sap_tp, QStringLiteral("N1"));
    tippe(s, e_vadrogem_i_lv, QString());
    tippe(s, e_vadrogem_d_sr_on, QString());
    fantworten.antworte(QStringLiteral("Ja"));
    s.gib_hinzufuegen()->click();
    // The office is still in its field from the change above and goes along. The emptied lv and
    // sr_on are stored as 99999999 and NULL; anz_wvtr and sr_wv come out the same way untyped,
    // although the selected row has 3 for anz_wvtr.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT jahr, gemeinde, sap_tp, lv, sr_on, amt, anz_wvtr, sr_wv FROM ux_vadro_gemeinden "
                                    "WHERE id=3")),
              (QStringList{"2016|Neu|N1|99999999|NULL|Amt 9|99999999|NULL"}));
    // The new row sorts last by its year 2016, and both unset figures show as 0. value() gives an
    // empty text if the row is missing, so the test fails without reading past the end.
    EXPECT_EQ(ansicht(s, {1, 2, 4, 5}).value(2), QStringLiteral("2016|Neu|0|0"));
    bild(s, "regional_oskil_gemeinden.png");
}

TEST_P(RegionalSeiten, KundencenterKnoepfeFolgenDemJahr)
{
    CVADRO_NC_V s(nullptr, CQString("vadronc"));
    // The constructor has read the empty table.
    EXPECT_EQ(ansicht(s, {1}), QStringList());
    EXPECT_EQ(knoepfe(s), QStringLiteral("-AL"));
    // Changing and deleting are on although the table is empty. With no row to work on, both
    // clicks have to end without a question.
    s.gib_aendern()->click();
    s.gib_loeschen()->click();
    EXPECT_TRUE(fantworten.texte().isEmpty());

    // The limits 2000 and 2050 are valid themselves and their outer neighbours are not. A year cut
    // short and a missing name also block the add, and changing and deleting are off in every
    // case.
    const struct {
        const char* jahr;
        const char* name;
        const char* knoepfe;
    } faelle[] = {{"1999", "KC", "---"}, {"2000", "KC", "H--"}, {"2050", "KC", "H--"},
                  {"2051", "KC", "---"}, {"205", "KC", "---"},  {"2020", "", "---"}};
    for (const auto& f : faelle) {
        // The state is read after both fields are set, since it depends on the year and the name
        // together.
        tippe(s, e_vadronc_i_jahr, QString::fromUtf8(f.jahr));
        tippe(s, e_vadronc_s_nc, QString::fromUtf8(f.name));
        EXPECT_EQ(knoepfe(s), QString::fromUtf8(f.knoepfe)) << f.jahr << "/" << f.name;
    }
    for (const char* jahr : {"2000", "2050"}) EXPECT_TRUE(s.ist_jahr_gueltig(CQString(jahr))) << jahr;
    // "20x0" covers a text of the right length that is no number.
    for (const char* jahr : {"1999", "2051", "20x0"}) EXPECT_FALSE(s.ist_jahr_gueltig(CQString(jahr))) << jahr;

    // An invalid year adds nothing and asks nothing.
    tippe(s, e_vadronc_i_jahr, QStringLiteral("1999"));
    tippe(s, e_vadronc_s_nc, QStringLiteral("KC Nord"));
    // The click ends without a box because the add is not offered for 1999.
    s.gib_hinzufuegen()->click();
    EXPECT_TRUE(fantworten.texte().isEmpty());
}

TEST_P(RegionalSeiten, KundencenterHinzufuegenAendernLoeschen)
{
    ASSERT_TRUE(sql(QStringLiteral("INSERT INTO ux_vadro_nc (rid, jahr, nc, sr_on, lv) VALUES "
                                   "(1, 2021, 'KC Süd', 2.5, 10), (2, 2019, 'KC Nord', NULL, 4)")));
    CVADRO_NC_V s(nullptr, CQString("vadronc"));
    // Sorted by year, so row id 2 of 2019 comes first; its missing sr_on shows as 0.
    EXPECT_EQ(ansicht(s, {1, 2, 3, 8}), (QStringList{"2019|KC Nord|0|4", "2021|KC Süd|2.5|10"}));
    EXPECT_EQ(s.gib_feld(e_vadronc_s_nc)->text(), QStringLiteral("KC Nord"));
    EXPECT_EQ(knoepfe(s), QStringLiteral("-AL"));

    // The same name in another year is a further row; empty figures are
    // unset.
    tippe(s, e_vadronc_i_jahr, QStringLiteral("2020"));
    // Without emptying them the new row would take over the figures of the selected row of 2019,
    // such as its lv of 4.
    for (unsigned sp : {e_vadronc_d_sr_on, e_vadronc_d_sr_lv, e_vadronc_d_sr_wv, e_vadronc_d_sr_lv_pl, e_vadronc_d_sr_wv_pl,
                        e_vadronc_i_lv, e_vadronc_i_anz_ontr, e_vadronc_i_anz_lvtr, e_vadronc_i_anz_wvtr})
        tippe(s, sp, QString());
    // Unlike on the municipality page, changing and deleting go off as soon as the year no longer
    // fits the selected row.
    EXPECT_EQ(knoepfe(s), QStringLiteral("H--"));
    fantworten.antworte(QStringLiteral("Ja"));
    s.gib_hinzufuegen()->click();
    EXPECT_EQ(fantworten.texte().value(0), QStringLiteral("Kundencenter 'KC Nord' für Jahr 2020 hinzufügen?"));
    // The emptied counts become 99999999 and the emptied powers NULL. ncid, for which the test
    // types nothing, gets 99999999 too.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT jahr, nc, ncid, lv, anz_ontr, sr_on, sr_wv FROM ux_vadro_nc WHERE rid=3")),
              (QStringList{"2020|KC Nord|99999999|99999999|99999999|NULL|NULL"}));
    // The new row sorts between the two others by its year and shows its unset figures as 0.
    EXPECT_EQ(ansicht(s, {1, 2, 3, 8}), (QStringList{"2019|KC Nord|0|4", "2020|KC Nord|0|0", "2021|KC Süd|2.5|10"}));
    EXPECT_EQ(knoepfe(s), QStringLiteral("-AL"));

    // The same name and year again: the warning, nothing stored.
    fantworten.leere();
    tippe(s, e_vadronc_i_jahr, QStringLiteral("2021"));
    tippe(s, e_vadronc_s_nc, QStringLiteral("KC Süd"));
    s.gib_hinzufuegen()->click();
    // The second box, after the question whether to add.
    EXPECT_EQ(fantworten.texte().value(1), QStringLiteral("Kundencenter KC Süd im Jahr 2021 bereits in DB enthalten!"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT rid FROM ux_vadro_nc")).size(), 3);

    // Choosing another row shows its figures; a change writes them.
    klicke_zeile(s, 2);
    EXPECT_EQ(s.gib_feld(e_vadronc_s_nc)->text(), QStringLiteral("KC Süd"));
    EXPECT_EQ(s.gib_feld(e_vadronc_i_lv)->text(), QStringLiteral("10"));
    EXPECT_EQ(s.gib_aktuellen_datensatz()->frid, 1);
    tippe(s, e_vadronc_i_anz_wvtr, QStringLiteral("3"));
    s.gib_aendern()->click();
    // Only anz_wvtr was typed; lv and sr_on go through their fields and come back unchanged.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT jahr, nc, lv, anz_wvtr, sr_on FROM ux_vadro_nc WHERE rid=1")),
              (QStringList{"2021|KC Süd|10|3|2.5"}));

    // Emptied so that the comparison below holds the question of the delete alone.
    fantworten.leere();
    klicke_zeile(s, 2, Qt::RightButton);
    ASSERT_NE(s.gib_kontextmenue(), nullptr);
    EXPECT_EQ(s.gib_kontextmenue()->actions().value(0)->toolTip(), QStringLiteral("Kundencenter aus Liste entfernen"));
    s.gib_kontextmenue()->actions().value(0)->trigger();
    EXPECT_EQ(fantworten.texte(), (QStringList{"Kundencenter KC Süd für Jahr 2021 endgültig löschen?"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT rid FROM ux_vadro_nc ORDER BY rid")), (QStringList{"2", "3"}));
    bild(s, "regional_kundencenter.png");
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, RegionalSeiten,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
