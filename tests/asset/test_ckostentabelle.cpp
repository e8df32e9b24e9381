// The cost table: its columns and headers, the edits of the cells, the
// delegate's editors and display, the replacement object's text, colour
// and choice.
#include "asset/asset_kommastellen.h"
#include "asset/ckostenmodell.h"
#include "evaluations/causwahl_mitfilter.h"
#include "foundation/shell/cdoublespinbox.h"
#include "tests/asset/kosten_testhilfen.h"
#include "tests/support/modalantwort.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <QSpinBox>
#include <QTableView>

using orvesta::test::CKostenTestKatalog;
using orvesta::test::finde_testzeile;

namespace {

constexpr uint32_t NICHT_GESETZT = 99999999;

// The raw pointers belong to fmodell's table and hold only while the model lives and the rows stay
// in it. The model is created in SetUp, not as a member value, so that the catalogue is checked
// first.
class KostenTabelle : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fkatalog.ist_bereit());
        fmodell = std::make_unique<CKostenModell>();
        ftabelle = fmodell->gib_kostentabelle();
        fkabel = finde_testzeile(*fmodell, 2, 3);
        fwerk = finde_testzeile(*fmodell, 2, 1);
        ASSERT_TRUE(fkabel && fwerk);
    }
    // Uses fnummer as the table row, which works as long as each row's number equals its index.
    QModelIndex zelle(const CKostenZeile* z, int spalte) const { return ftabelle->index(z->fnummer, spalte); }

    CKostenTestKatalog fkatalog;
    std::unique_ptr<CKostenModell> fmodell;
    CKostenTableModel* ftabelle = nullptr;
    CKostenZeile* fkabel = nullptr;
    CKostenZeile* fwerk = nullptr;
};

}  // namespace

TEST_F(KostenTabelle, SpaltenUndKopf)
{
    EXPECT_EQ(ftabelle->columnCount(), 15);
    EXPECT_EQ(ftabelle->rowCount(), ftabelle->gib_anzahl_zeilen());
    const char* kopf[] = {"ID", "Spannungsgruppe", "Objekt", "Komponente", "Typ1", "Typ2",
                          "Reparaturkosten Schaden\n[T€]", "Reparaturkosten Störung\n[T€]", "Nutzungsdauer\n[Jahre]",
                          "Einheit", "Erneuerungskosten\n[T€/Einheit]",
                          "Maximale Störungsrate\n[Ereignisse/Einheit/Jahr]", "Anteil Budget\n[%]", "Umwegfaktor",
                          "Ersatzobjekt"};
    for (int s = 0; s < 15; ++s)
        EXPECT_EQ(ftabelle->headerData(s, Qt::Horizontal).toString().toStdString(), kopf[s]) << s;
    // Column 15 is the first one past the end and has no header.
    EXPECT_FALSE(ftabelle->headerData(15, Qt::Horizontal).isValid());
    EXPECT_FALSE(ftabelle->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // Row headers count from 1, so index 4 shows 5.
    EXPECT_EQ(ftabelle->headerData(4, Qt::Vertical).toString().toStdString(), "5");
    {
        // The header text is chosen on each call: the same table says "Typ" instead of "Typ1"
        // under version 38 without being rebuilt. The block ends kunde's life before the cells are
        // checked.
        const orvesta::test::CMengeKunde kunde(38);
        EXPECT_EQ(ftabelle->headerData(4, Qt::Horizontal).toString().toStdString(), "Typ");
    }

    fkabel->fid = 17;
    fkabel->freparatur_schaden = 2.5;
    fkabel->fnutzungsdauer = 30;
    const struct {
        int spalte;
        QVariant wert;
    } faelle[] = {{0, 17},
                  {1, QStringLiteral("20 kV")},
                  {2, QStringLiteral("Kabel")},
                  {3, QStringLiteral("Kabelstrecke")},
                  {6, 2.5},
                  {8, 30},
                  {9, QStringLiteral("km")},
                  {14, QString()}};
    // The type counts as well as the value: the id and the useful life are numbers, and the empty
    // replacement is an empty string, not an invalid value.
    for (const auto& f : faelle) EXPECT_EQ(ftabelle->data(zelle(fkabel, f.spalte)), f.wert) << f.spalte;
    EXPECT_EQ(ftabelle->data(zelle(fwerk, 9)).toString().toStdString(), "Stück");
    // In the edit role the same cell gives the replacement's id, where the display role gives its
    // text.
    EXPECT_EQ(ftabelle->data(zelle(fkabel, 14), Qt::EditRole).toInt(), -1);
    EXPECT_EQ(ftabelle->data(zelle(fkabel, 3), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(ftabelle->data(zelle(fkabel, 3), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_FALSE(ftabelle->data(zelle(fkabel, 3), Qt::ToolTipRole).isValid());
    EXPECT_FALSE(ftabelle->data(ftabelle->index(ftabelle->rowCount() + 1, 3)).isValid());
    // Even the id cell carries the editable flag; the delegate is what keeps it closed, by
    // creating no editor for it.
    EXPECT_TRUE(ftabelle->flags(zelle(fkabel, 0)) & Qt::ItemIsEditable);
}

TEST_F(KostenTabelle, ZellenAendern)
{
    // Two signals run side by side: Qt's own for the views, and one that carries row number and
    // column as plain numbers.
    QSignalSpy geaendert(ftabelle, &QAbstractItemModel::dataChanged);
    QSignalSpy eigenes(ftabelle, &CKostenTableModel::dataChanged_signal);
    const struct {
        int spalte;
        QVariant wert;
        // The pointer to member ties each column to the field behind it, so one loop can check all
        // six. Column 12 gets its number as text, which has to be converted.
        double CKostenZeile::*feld;
    } werte[] = {{6, 1.5, &CKostenZeile::freparatur_schaden},   {7, 2.5, &CKostenZeile::freparatur_stoerung},
                 {10, 3.5, &CKostenZeile::ferneuerung},         {11, 0.25, &CKostenZeile::fmax_stoerungsrate},
                 {12, QStringLiteral("12.5"), &CKostenZeile::fanteil_budget}, {13, 1.125, &CKostenZeile::fumwegfaktor}};
    for (const auto& w : werte) {
        EXPECT_TRUE(ftabelle->setData(zelle(fkabel, w.spalte), w.wert)) << w.spalte;
        EXPECT_DOUBLE_EQ(fkabel->*w.feld, w.wert.toDouble()) << w.spalte;
    }
    EXPECT_TRUE(ftabelle->setData(zelle(fkabel, 8), 55));
    EXPECT_EQ(fkabel->fnutzungsdauer, 55);
    // Six costs and rates plus the useful life make seven changes, one report of each kind per
    // change.
    EXPECT_EQ(geaendert.size(), 7);
    ASSERT_EQ(eigenes.size(), 7);
    EXPECT_EQ(eigenes.last().at(0).toInt(), fkabel->fnummer);
    EXPECT_EQ(eigenes.last().at(1).toInt(), 8);

    // Cells without a value of their own report no change.
    geaendert.clear();
    eigenes.clear();
    // The 7 would be a valid number elsewhere, so it is the column that decides the refusal.
    for (int spalte : {0, 1, 2, 3, 4, 5, 9}) EXPECT_FALSE(ftabelle->setData(zelle(fkabel, spalte), 7)) << spalte;
    EXPECT_EQ(fkabel->freparatur_schaden, 1.5);
    // Column 6 can be changed, but only in the edit role.
    EXPECT_FALSE(ftabelle->setData(zelle(fkabel, 6), 9.0, Qt::DisplayRole));
    EXPECT_FALSE(ftabelle->setData(ftabelle->index(ftabelle->rowCount() + 3, 6), 9.0));
    EXPECT_FALSE(ftabelle->setData(QModelIndex(), 9.0));
    EXPECT_TRUE(geaendert.isEmpty());
    EXPECT_TRUE(eigenes.isEmpty());
    // The replacement cell announces the choice made on the row.
    EXPECT_TRUE(ftabelle->setData(zelle(fkabel, 14), 4));
    // The 4 passed in is ignored: the cell returns true and reports, but writes no id to the row.
    EXPECT_EQ(fkabel->fersatz_id, -1);
    EXPECT_EQ(eigenes.size(), 1);
}

TEST_F(KostenTabelle, ZeilenErsetzenUndLeeren)
{
    const int n = ftabelle->gib_anzahl_zeilen();
    auto* neu = new CKostenZeile(fkabel->fart);
    neu->fnummer = fkabel->fnummer;
    neu->ferneuerung = 8.0;
    // The row is put in at the place named by its fnummer, and the count stays the same. The test
    // goes on with neu and does not touch fkabel again.
    ftabelle->ersetze_zeile(neu);
    EXPECT_EQ(ftabelle->gib_zeile(neu->fnummer), neu);
    EXPECT_EQ(ftabelle->gib_anzahl_zeilen(), n);
    // Putting in the row that is already there must not destroy it; neu is still read below.
    ftabelle->ersetze_zeile(neu);
    EXPECT_EQ(ftabelle->gib_zeile(neu->fnummer), neu);
    auto* ohne = new CKostenZeile(neu->fart);
    ohne->fnummer = n + 5;
    // Place n + 5 does not exist, so the table refuses the row and does not take it over. It
    // therefore still belongs to the test, which deletes it.
    ftabelle->ersetze_zeile(ohne);
    EXPECT_EQ(ftabelle->gib_zeile(n + 5), nullptr);
    delete ohne;
    QSignalSpy layout(ftabelle, &QAbstractItemModel::layoutChanged);
    ftabelle->loesche_zeilen();
    EXPECT_EQ(ftabelle->rowCount(), 0);
    EXPECT_EQ(layout.size(), 1);
}

TEST_F(KostenTabelle, ErsatzobjektTextUndFarbe)
{
    const QModelIndex e = zelle(fwerk, 14);
    EXPECT_TRUE(ftabelle->data(e).toString().isEmpty());
    // A detour factor above 0 calls for a replacement, so the empty cell turns into a red notice.
    fwerk->fumwegfaktor = 0.1;
    EXPECT_EQ(ftabelle->data(e).toString().toStdString(), "fehlende Angabe Ersatzobjekt");
    EXPECT_EQ(ftabelle->data(e, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // A class alone is not enough: no name is found for 7, so the cell shows the bare number and
    // stays red.
    fwerk->fersatzkey.fclass = 7;
    EXPECT_EQ(ftabelle->data(e).toString().toStdString(), "Klasse 7 (?)");
    EXPECT_EQ(ftabelle->data(e, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    fwerk->fersatzkey = fkabel->fart.fschluessel;
    EXPECT_EQ(ftabelle->data(e).toString().toStdString(), "Kabel Kabelstrecke");
    EXPECT_EQ(ftabelle->data(e, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    // With the factor back at 0 the key is still set, but the cell hides it and is no longer red.
    fwerk->fumwegfaktor = 0.0;
    EXPECT_TRUE(ftabelle->data(e).toString().isEmpty());
    EXPECT_EQ(ftabelle->data(e, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
}

TEST_F(KostenTabelle, DelegateEditorenUndAnzeige)
{
    CKostenSpinBoxDelegate delegate(nullptr, ftabelle);
    delegate.setze_erste_spalte(6);
    // The table tells its delegate which column it was last asked for, which the delegate needs
    // for displayText.
    ftabelle->setze_delegate(&delegate);
    // Declared before the editors, so it is destroyed after them. The other way round the parent
    // would delete its child editors first and the unique_ptrs would delete them again.
    QWidget eltern;
    const QStyleOptionViewItem option;
    // A null editor keeps the cell closed although its flag says editable.
    for (int spalte : {0, 1, 2, 3, 4, 5, 9})
        EXPECT_EQ(delegate.createEditor(&eltern, option, zelle(fkabel, spalte)), nullptr) << spalte;
    std::unique_ptr<QWidget> jahre(delegate.createEditor(&eltern, option, zelle(fkabel, 8)));
    auto* box = qobject_cast<QSpinBox*>(jahre.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->maximum(), 100);
    // The spin box cuts 101 down to its maximum, so a useful life above 100 years cannot be
    // entered here.
    box->setValue(101);
    EXPECT_EQ(box->value(), 100);
    std::unique_ptr<QWidget> ersatz(delegate.createEditor(&eltern, option, zelle(fkabel, 14)));
    EXPECT_NE(qobject_cast<CPseudoEdit*>(ersatz.get()), nullptr);

    const struct {
        int spalte;
        double maximum;
        int stellen;
    } faelle[] = {{6, 9000000, 1}, {7, 9000000, 1}, {10, 9000000, 1}, {11, 1, asset_kommastellen}, {12, 100, 3}, {13, 10, 3}};
    // Builds a fresh editor per column, since limit and decimals are fixed when it is created:
    // 9000000 with one decimal for costs, at most 100 with three for the budget share.
    for (const auto& f : faelle) {
        std::unique_ptr<QWidget> w(delegate.createEditor(&eltern, option, zelle(fkabel, f.spalte)));
        auto* d = qobject_cast<CDoubleSpinBox*>(w.get());
        ASSERT_NE(d, nullptr) << f.spalte;
        EXPECT_EQ(d->maximum(), f.maximum) << f.spalte;
        EXPECT_EQ(d->decimals(), f.stellen) << f.spalte;
    }

    // Typing in the budget share reports the value before it is written.
    QSignalSpy wert(&delegate, &CKostenSpinBoxDelegate::modWert_signal);
    std::unique_ptr<QWidget> anteil(delegate.createEditor(&eltern, option, zelle(fkabel, 12)));
    auto* d = qobject_cast<CDoubleSpinBox*>(anteil.get());
    d->setValue(42.5);
    // Only the last report is checked, because setting a value may cause more than one.
    ASSERT_FALSE(wert.isEmpty());
    EXPECT_EQ(wert.last().at(0).toInt(), fkabel->fnummer);
    EXPECT_EQ(wert.last().at(1).toInt(), 12);
    EXPECT_DOUBLE_EQ(wert.last().at(2).toDouble(), 42.5);
    // Still 0.0 although 42.5 was reported: the row changes only when setModelData passes the
    // editor's value to the table.
    EXPECT_EQ(fkabel->fanteil_budget, 0.0);
    delegate.setModelData(d, ftabelle, zelle(fkabel, 12));
    EXPECT_DOUBLE_EQ(fkabel->fanteil_budget, 42.5);
    fkabel->fnutzungsdauer = 12;
    delegate.setEditorData(box, zelle(fkabel, 8));
    EXPECT_EQ(box->value(), 12);

    // Decimals by the column the table last answered for.
    const QLocale englisch(QLocale::English, QLocale::UnitedStates);
    fkabel->freparatur_schaden = 2.26;
    fkabel->ferneuerung = 1234.5;
    fkabel->fanteil_budget = 12.5;
    fkabel->fmax_stoerungsrate = 0.0005;
    const struct {
        int spalte;
        const char* text;
    } anzeige[] = {{6, "2.3"}, {10, "1,234.5"}, {12, "12.500"}, {11, "0.000500000"}};
    for (const auto& a : anzeige) {
        // Has to come before displayText, which receives a value and a locale but no cell. Asking
        // for column 10 makes it the current one, so 1234.5 is shown with one decimal as 1,234.5,
        // while column 12 turns 12.5 into 12.500.
        const QVariant v = ftabelle->data(zelle(fkabel, a.spalte));
        EXPECT_EQ(delegate.gib_aktuelle_spalte(), a.spalte);
        EXPECT_EQ(delegate.displayText(v, englisch).toStdString(), a.text) << a.spalte;
    }
    // The current column is still 11 with its nine decimals, but a whole number is shown as it is.
    EXPECT_EQ(delegate.displayText(QVariant(7), englisch).toStdString(), "7");
    // delegate is a local and dies before the fixture's table, so the table must not keep a
    // pointer to it.
    ftabelle->setze_delegate(nullptr);
}

TEST_F(KostenTabelle, ErsatzobjektWaehlen)
{
    fwerk->fumwegfaktor = 0.5;
    QStringList angeboten;
    QString vorausgewaehlt;
    // Has to be set up before waehle_ersatzobjekt, which shows the dialog and returns only after
    // it is closed. The lambda plays the user and collects what is offered in the lists outside
    // it.
    orvesta::test::beim_zeigen<CAuswahl_mitFilter>([&](CAuswahl_mitFilter& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Auswahl Ersatzobjekt");
        QAbstractItemModel* m = d.form.tabelle->model();
        QModelIndex gewaehlt;
        for (int i = 0; i < m->rowCount(); ++i) {
            const QString schluessel = m->index(i, 0).data().toString();
            // Lines without a key are no choice and are skipped.
            if (schluessel.isEmpty()) continue;
            // Red text marks the replacement already chosen, so it is kept apart from the ones on
            // offer.
            if (m->index(i, 0).data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red))
                vorausgewaehlt = schluessel;
            else
                angeboten << schluessel + QLatin1Char('=') + m->index(i, 1).data().toString();
            // A key reads class;subclass;type 1;type 2, so 4;1; is an overhead line. The loop does
            // not stop at a match, and the last one found is used.
            if (schluessel == QStringLiteral("4;1;%1;%2").arg(NICHT_GESETZT).arg(NICHT_GESETZT) ||
                schluessel.startsWith(QLatin1String("4;1;")))
                gewaehlt = m->index(i, 0);
        }
        ASSERT_TRUE(gewaehlt.isValid());
        d.form.tabelle->selectionModel()->select(gewaehlt, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        d.itemSelected(gewaehlt);
    }, true);
    // The result is -1 although a line was chosen: no row of this unsaved model has an id. The
    // choice itself is read from fersatzkey below.
    EXPECT_EQ(waehle_ersatzobjekt(ftabelle, fwerk), -1);
    // Only cables and lines of the row's own voltage group.
    ASSERT_FALSE(angeboten.isEmpty());
    for (const QString& a : angeboten) {
        EXPECT_TRUE(a.startsWith(QLatin1String("3;")) || a.startsWith(QLatin1String("4;"))) << a.toStdString();
        EXPECT_TRUE(a.contains(QLatin1String("=20 kV "))) << a.toStdString();
    }
    const QString kabel = QStringLiteral("3;1;%1;%2=20 kV Kabel Kabelstrecke")
                              .arg(fkabel->fart.fschluessel.ftyp1)
                              .arg(fkabel->fart.fschluessel.ftyp2);
    EXPECT_TRUE(std::any_of(angeboten.begin(), angeboten.end(), [&](const QString& a) { return a.startsWith(kabel); }))
        << angeboten.join(QLatin1Char('|')).toStdString();
    // Nothing was preselected, because fwerk had no replacement key when the dialog opened.
    EXPECT_TRUE(vorausgewaehlt.isEmpty());
    EXPECT_EQ(fwerk->fersatzkey.fclass, 4u);
    EXPECT_EQ(fwerk->fersatzkey.fsubclass, 1u);

    // Cancelled: the key stays; the chosen one is preselected; a cable
    // row is not offered to itself.
    fkabel->fumwegfaktor = 1.0;
    // Gives the cable row a choice before the dialog opens, so there is something to preselect and
    // something that cancelling must leave alone.
    fkabel->fersatzkey = finde_testzeile(*fmodell, 2, 4)->fart.fschluessel;
    angeboten.clear();
    orvesta::test::beim_zeigen<CAuswahl_mitFilter>([&](CAuswahl_mitFilter& d) {
        QAbstractItemModel* m = d.form.tabelle->model();
        for (int i = 0; i < m->rowCount(); ++i) {
            const QString schluessel = m->index(i, 0).data().toString();
            if (m->index(i, 0).data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red))
                vorausgewaehlt = schluessel;
            else if (!schluessel.isEmpty())
                angeboten << schluessel;
        }
        d.reject();
    });
    waehle_ersatzobjekt(ftabelle, fkabel);
    EXPECT_TRUE(vorausgewaehlt.startsWith(QLatin1String("4;1;"))) << vorausgewaehlt.toStdString();
    // The row's full key in the dialog's form. The second lambda collects bare keys without the
    // appended text, so contains can compare whole entries.
    const QString selbst = QStringLiteral("3;%1;%2;%3")
                               .arg(fkabel->fart.fschluessel.fsubclass)
                               .arg(fkabel->fart.fschluessel.ftyp1)
                               .arg(fkabel->fart.fschluessel.ftyp2);
    EXPECT_FALSE(angeboten.contains(selbst));
    EXPECT_EQ(fkabel->fersatzkey.fclass, 4u);
}
