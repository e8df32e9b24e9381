/*
 * Checks a table view that shows its data model through a sorting proxy, together with row writers
 * and CSV export. The point to watch is which row number is meant: cell access by the view counts
 * proxy rows, while appended rows and row writers count rows of the data model. The export tests
 * run in a temporary folder and change process-wide settings, which they set back at their end.
 * The helper quellindex reads past the proxy, so a test can tell the two numberings apart.
 */
#include "foundation/shell/cqtableview.h"
#include "foundation/core/variables/csteuervarinterface.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/ctablemodell.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

using orvesta::test::ImTempVerzeichnis;

namespace {

// Three rows c, a, b in column 0, numbers in column 1.
void fuelle(CQTableView& ansicht)
{
    // The rows are out of order on purpose, so that after sorting by column 0 the proxy rows 0, 1,
    // 2 show the data rows 1, 2, 0.
    ansicht.setze_spalte(0, CQString("Name"), 80);
    ansicht.setze_spalte(1, CQString("Wert"), -1);
    ansicht.fuege_zeile_an({QString("c"), 3}, false, false);
    ansicht.fuege_zeile_an({QString("a"), 1}, false, false);
    ansicht.fuege_zeile_an({QString("b"), 2}, false, false);
}

// Gives an index into the data model, where rows keep the order of insertion whatever the proxy
// sorts.
QModelIndex quellindex(CQTableView& ansicht, int zeile, int spalte)
{
    return ansicht.gib_datenmodell()->index(zeile, spalte);
}

} // namespace

TEST(CQTableView, ZeileAnhaengenFuelltNurDefinierteSpalten)
{
    CQTableView ansicht(nullptr, 3);
    ansicht.setze_spaltenausrichtung(1, Qt::AlignRight);
    // Five values meet three columns: the last two are dropped, and the model does not grow.
    const int r = ansicht.fuege_zeile_an({1, 2, 3, 4, 5}, false, false);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(ansicht.gib_datenmodell()->columnCount(), 3);
    EXPECT_EQ(ansicht.gib_zellwert(0, 2).toInt(), 3);
    EXPECT_EQ(quellindex(ansicht, 0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
    // The alignment is stored with the cells of an aligned column; the other cells carry no value
    // for the role at all.
    EXPECT_FALSE(quellindex(ansicht, 0, 0).data(Qt::TextAlignmentRole).isValid());
}

TEST(CQTableView, SpaltenbreitenNachArt)
{
    CQTableView ansicht(nullptr, 3);
    ansicht.setze_spalte(0, CQString("Fest"), 120);
    // A positive width is taken as it is, -2 fits the column to its heading and -1 to its
    // contents.
    ansicht.setze_spalte(1, CQString("Kopf"), -2);
    ansicht.setze_spalte(2, CQString("Inhalt"), -1);
    // The first flag selects the new row, which the end of the test checks; the second one
    // highlights it.
    ansicht.fuege_zeile_an({QString("x"), QString("y"), QString("ein langer Inhaltstext")}, true, false);
    ansicht.setze_spaltenbreiten();
    QHeaderView* kopf = ansicht.horizontalHeader();
    EXPECT_EQ(kopf->sectionSize(0), 120);
    EXPECT_EQ(kopf->sectionSize(1), kopf->sectionSizeHint(1));
    EXPECT_GT(kopf->sectionSize(2), kopf->sectionSizeHint(2)); // fitted to the long text
    // passe_spaltenbreiten_an(false) leaves fixed widths alone.
    kopf->resizeSection(0, 50);
    ansicht.passe_spaltenbreiten_an(false);
    EXPECT_EQ(kopf->sectionSize(0), 50);
    // With true the fixed widths are applied again as well, so the 50 set by hand goes back to
    // 120.
    ansicht.passe_spaltenbreiten_an(true);
    EXPECT_EQ(kopf->sectionSize(0), 120);
    // The row marked with auswaehlen is selected.
    EXPECT_TRUE(ansicht.selectionModel()->isRowSelected(0, QModelIndex()));
}

TEST(CQTableView, ZellzugriffUeberProxyNachSortierung)
{
    CQTableView ansicht(nullptr, 2);
    fuelle(ansicht);
    ansicht.sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(ansicht.gib_zellwert(0, 0).toString(), QString("a"));
    EXPECT_EQ(ansicht.gib_proxyzeile(0), 2); // item row 0 ("c") is shown last
    // Proxy row 0 shows "a", which is data row 1, so the 10 has to turn up there and not in data
    // row 0.
    ansicht.setze_zellwert(0, 1, 10);
    EXPECT_EQ(quellindex(ansicht, 1, 1).data().toInt(), 10);
    // A row beyond the end gives an invalid QVariant.
    EXPECT_FALSE(ansicht.gib_zellwert(7, 0).isValid());
}

TEST(CQTableView, ZeilenschreiberBleibtNachSortierungBeiSeinerZeile)
{
    CQTableView ansicht(nullptr, 2);
    fuelle(ansicht);
    // The map leads from column to type code. Column 0 has no entry, and its text comes back
    // unchanged.
    CSpaltenTypen typen{{1, 2}};
    auto* zeile = new CTabellenZeile;
    zeile->tabellenzeile_anlegen(&ansicht, &typen, false);
    ASSERT_EQ(zeile->gib_zeile(), 3);
    // "0-neu" sorts before the letters, so the proxy order becomes data rows 3, 1, 2, 0.
    zeile->tabellenzeile_setze_text(0, CQString("0-neu"));
    ansicht.sortByColumn(0, Qt::AscendingOrder); // the new row becomes the first proxy row
    zeile->tabellenzeile_setze_text(1, CQString("42"));
    EXPECT_EQ(quellindex(ansicht, 3, 1).data().toInt(), 42);
    // Proxy row 3 now shows data row 0. A writer that took its number 3 for a proxy row would have
    // overwritten the 3 that belongs to "c", so this value must be unchanged.
    EXPECT_EQ(quellindex(ansicht, 0, 1).data().toInt(), 3);
    EXPECT_EQ(QString(zeile->tabellenzeile_gib_text(0)), QString("0-neu"));
    zeile->tabellenzeile_markiere(true, true);
    // The selection model works on proxy rows, so the data row 3 has to be translated first; here
    // it gives proxy row 0.
    EXPECT_TRUE(ansicht.selectionModel()->isRowSelected(ansicht.gib_proxyzeile(3), QModelIndex()));
}

TEST(CQTableView, ZeilenschreiberTypen)
{
    CQTableView ansicht(nullptr, 5);
    // One column for each type code under test: the text given to code 14 is stored as a date, and
    // codes 14, 15 and 16 must give back date, time and both in the same written form.
    CSpaltenTypen typen{{0, 2}, {1, 6}, {2, 14}, {3, 15}, {4, 16}};
    auto* zeile = new CTabellenZeile;
    zeile->tabellenzeile_anlegen(&ansicht, &typen, false);
    zeile->tabellenzeile_setze_text(0, CQString("x7"));
    zeile->tabellenzeile_setze_text(1, CQString("2.5"));
    zeile->tabellenzeile_setze_text(2, CQString("07.03.2024"));
    zeile->tabellenzeile_setze_text(3, CQString("08:09:10"));
    zeile->tabellenzeile_setze_text(4, CQString("07.03.2024 08:09:10"));
    // "x7" is not a number and reads as 0.
    EXPECT_EQ(quellindex(ansicht, 0, 0).data().toInt(), 0);
    EXPECT_EQ(quellindex(ansicht, 0, 2).data().toDate(), QDate(2024, 3, 7));
    EXPECT_EQ(QString(zeile->tabellenzeile_gib_text(1)), QString("2.5"));
    EXPECT_EQ(QString(zeile->tabellenzeile_gib_text(2)), QString("07.03.2024"));
    EXPECT_EQ(QString(zeile->tabellenzeile_gib_text(3)), QString("08:09:10"));
    EXPECT_EQ(QString(zeile->tabellenzeile_gib_text(4)), QString("07.03.2024 08:09:10"));
}

TEST(CQTableView, LoescheAlleZeilenLoeschtRegistrierteSchreiber)
{
    CQTableView ansicht(nullptr, 1);
    auto* registriert = new CTabellenZeile;
    registriert->tabellenzeile_anlegen(&ansicht, nullptr, false);
    // This writer is attached to the existing row 0 and belongs to the caller. The one above was
    // registered by tabellenzeile_anlegen and goes with the rows, so it must not be used or
    // deleted after the next call.
    CTabellenZeile* eigene = ansicht.neue_tabellenzeile(0);
    ansicht.loesche_alle_zeilen(); // deletes "registriert"
    EXPECT_EQ(ansicht.gib_datenmodell()->rowCount(), 0);
    // The writer keeps its stored number although the row is gone; having a number does not prove
    // that the row exists.
    EXPECT_EQ(eigene->gib_zeile(), 0);
    delete eigene;
    ansicht.fuege_spalte_an(CQString("B"), 5);
    EXPECT_EQ(ansicht.gib_spaltenzahl(), 2);
    // This also drops the column definitions and their widths, whereas loesche_alle_zeilen leaves
    // the columns in place.
    ansicht.loesche_alles();
    EXPECT_EQ(ansicht.gib_spaltenzahl(), 0);
    EXPECT_EQ(ansicht.gib_datenmodell()->columnCount(), 0);
    EXPECT_TRUE(ansicht.gib_spaltenbreiten().isEmpty());
}

TEST(CQTableView, TastenUndRechtsklick)
{
    CQTableView ansicht(nullptr, 2);
    fuelle(ansicht);
    ansicht.resize(300, 300);
    ansicht.show();
    // The clicks below need real row geometry, which visualRect can give once the window has been
    // laid out and shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ansicht));
    QSignalSpy leer(&ansicht, &CQTableView::spacePressed);
    QSignalSpy eingabe(&ansicht, &CQTableView::returnPressed);
    QTest::keyClick(&ansicht, Qt::Key_Space);
    QTest::keyClick(&ansicht, Qt::Key_Return);
    QTest::keyClick(&ansicht, Qt::Key_Enter);
    EXPECT_EQ(leer.count(), 1);
    // Return and the Enter key of the number pad both count as returnPressed.
    EXPECT_EQ(eingabe.count(), 2);

    QSignalSpy rechts(&ansicht, &CQTableView::rightButtonPressed);
    QSignalSpy klick(&ansicht, &QAbstractItemView::clicked);
    const QPoint zeile1 = ansicht.visualRect(ansicht.gib_index(1)).center();
    // With this switch a right click also emits clicked, in addition to rightButtonPressed.
    ansicht.setze_rechtsklick_klickt(true);
    QTest::mouseClick(ansicht.viewport(), Qt::RightButton, {}, zeile1);
    ASSERT_EQ(rechts.count(), 1);
    EXPECT_EQ(rechts.at(0).at(1).value<QModelIndex>().row(), 1);
    EXPECT_TRUE(ansicht.selectionModel()->isRowSelected(1, QModelIndex()));
    ASSERT_EQ(klick.count(), 1);
    // Empty area: invalid index, selection unchanged, click for the last row.
    QTest::mouseClick(ansicht.viewport(), Qt::RightButton, {}, QPoint(5, 280));
    ASSERT_EQ(rechts.count(), 2);
    EXPECT_FALSE(rechts.at(1).at(1).value<QModelIndex>().isValid());
    EXPECT_TRUE(ansicht.selectionModel()->isRowSelected(1, QModelIndex()));
    ASSERT_EQ(klick.count(), 2);
    // The last row means the row clicked before, which is row 1, and not the bottom row 2 of the
    // table.
    EXPECT_EQ(klick.at(1).at(0).value<QModelIndex>().row(), 1);
}

TEST(CQTableView, SortierindikatorOhneSortierung)
{
    CQTableView ansicht(nullptr, 2);
    // Column -1 puts the proxy back to the unsorted order; an indicator for no column must then
    // report ascending.
    ansicht.gib_sortiermodell()->sort(-1);
    ansicht.setze_sortierindikator(-1);
    EXPECT_EQ(ansicht.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
}

class CQTableViewCsv : public ImTempVerzeichnis {};

TEST_F(CQTableViewCsv, NurSichtbareSpaltenUndEinstellungenZurueck)
{
    CQTableView ansicht(nullptr, 3);
    ansicht.setze_spalte(0, CQString("Name"), 10);
    ansicht.setze_spalte(1, CQString("Geheim"), 10);
    ansicht.setze_spalte(2, CQString("Wert"), 10);
    ansicht.fuege_zeile_an({QString("a;b"), QString("x"), 1.25}, false, false);
    ansicht.verberge_spalte(1);
    // The setting is made to differ from the semicolon expected in the file, so a file written
    // with the setting's separator would fail the check below.
    gib_sv_csv_separator().setze_qwert(CQString(","));
    const EBool punkt_vorher = gib_sv_csv_dezimalpunkt().gib_wert();
    // The list has one entry for each model column, the hidden one included.
    const CQString meldung = ansicht.exportiere_csv(CQString(fverz.qpfad("t.csv")), {3, 3, 2}, 1);
    EXPECT_TRUE(meldung.isEmpty()) << meldung.toStdString();
    EXPECT_EQ(QString(gib_sv_csv_separator().gib_qwert()), QString(","));
    EXPECT_EQ(gib_sv_csv_dezimalpunkt().gib_wert(), punkt_vorher);
    const std::string inhalt = orvesta::test::lese_datei(fverz.pfad("t.csv"));
    // A search with rfind from position 0 matches at the very start only, so the UTF-8 byte order
    // mark has to be the first three bytes.
    EXPECT_EQ(inhalt.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_EQ(inhalt.find("Geheim"), std::string::npos);
    EXPECT_NE(inhalt.find("Name;Wert"), std::string::npos);
    // 1.25 is exact in binary, so 1.3 shows that a half is rounded up and not to the even digit,
    // which would give 1.2.
    EXPECT_NE(inhalt.find(";1.3\n"), std::string::npos) << inhalt;
    // The setting is shared by the whole process, so the next tests need the semicolon back.
    gib_sv_csv_separator().setze_qwert(CQString(";"));
}

namespace {

// Records every setting written while it is registered.
class CSchreibzeuge : public CSteuerVarInterface {
public:
    CSchreibzeuge(std::initializer_list<CVariableBasis*> variablen) : fvariablen(variablen)
    {
        // The variables get an id for as long as they are watched. The destructor puts back
        // 99999999, the number that the settings store also answers for a key it does not know.
        for (CVariableBasis* v : fvariablen) v->setze_id(1);
        setze_steuervar_interface(this);
    }
    ~CSchreibzeuge() override
    {
        // The interface is deregistered first, because the registered pointer must not outlive
        // this object.
        setze_steuervar_interface(nullptr);
        for (CVariableBasis* v : fvariablen) v->setze_id(99999999);
    }
    bool ist_aktiv() const override { return true; }
    bool meldet_jeden_wert() const override { return true; }
    void uebernimm_wert(const CVariableBasis* variable, const CWert&) override
    {
        // The key is kept and the value is ignored. Repeated writes stay in the list, in their
        // order.
        geschrieben.push_back(variable->gib_schluessel());
    }
    std::vector<std::string> geschrieben;

private:
    std::vector<CVariableBasis*> fvariablen;
};

}  // namespace

// The settings are shared by all threads: the export hands its separator
// and decimal mark to the writer and writes no setting.
TEST_F(CQTableViewCsv, ExportSchreibtKeineEinstellung)
{
    CQTableView ansicht(nullptr, 2);
    ansicht.setze_spalte(0, CQString("Name"), 10);
    ansicht.setze_spalte(1, CQString("Wert"), 10);
    ansicht.fuege_zeile_an({QString("a,b"), 2.5}, false, false);
    gib_sv_csv_separator().setze_qwert(CQString(","));
    // Created after the separator was set, so that this write is not recorded. The reset at the
    // end of the test is recorded, but only after the list has been compared.
    CSchreibzeuge zeuge{&gib_sv_csv_separator(), &gib_sv_csv_dezimalpunkt()};
    const CQString meldung = ansicht.exportiere_csv(CQString(fverz.qpfad("z.csv")), {3, 2}, 1);
    EXPECT_TRUE(meldung.isEmpty()) << meldung.toStdString();
    // An export that changed a setting and then restored it would leave the right value behind,
    // yet it would show up here.
    EXPECT_EQ(zeuge.geschrieben, std::vector<std::string>());
    const std::string inhalt = orvesta::test::lese_datei(fverz.pfad("z.csv"));
    EXPECT_NE(inhalt.find("Name;Wert"), std::string::npos) << inhalt;
    // The comma in "a,b" needs no quotes, since the file is separated by semicolons although the
    // setting says comma.
    EXPECT_NE(inhalt.find("a,b;2.5"), std::string::npos) << inhalt;
    gib_sv_csv_separator().setze_qwert(CQString(";"));
}

TEST_F(CQTableViewCsv, DateiNichtAnlegbar)
{
    CQTableView ansicht(nullptr, 1);
    // The folder "fehlt" does not exist, so creating the file fails.
    const QString pfad = fverz.qpfad("fehlt/t.csv");
    const QString meldung = ansicht.exportiere_csv(CQString(pfad), {}, 2);
    EXPECT_TRUE(meldung.startsWith(QString("Die Datei<br />'%1'<br />kann nicht angelegt werden! <br />").arg(pfad)))
        << meldung.toStdString();
    // The message has to be longer than its fixed beginning, so some further text must follow it.
    EXPECT_GT(meldung.size(), QString("Die Datei<br />'%1'<br />kann nicht angelegt werden! <br />").arg(pfad).size());
}

TEST(CQTableView, HervorgehobeneZeileOhneFarbeinstellungRot)
{
    CQTableView ansicht(nullptr, 2);
    ansicht.fuege_zeile_an({1}, false, true);
    ansicht.fuege_zeile_an({2}, false, false);
    // One value was given for two columns, yet column 1 is red as well: the highlight covers the
    // whole row and not just the filled cells.
    EXPECT_EQ(quellindex(ansicht, 0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(quellindex(ansicht, 1, 0).data(Qt::ForegroundRole).isValid());
}
