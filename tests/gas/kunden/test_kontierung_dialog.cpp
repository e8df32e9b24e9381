// The cost-accounting dialog of customer version 24 on SQLite and MariaDB:
// default area and type, the filters and their patterns, the fault left
// untouched by a change of area and by "Abbruch", the row taken after
// sorting, the saved filters; the form's texts and a picture.
#include "gas/kunden/chuvanto_kontierung_gas.h"

#include "gas/kunden/gas_kontierung_registrierung.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "tests/gas/kunden/netzfunktionen_testtabellen.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"

#include "foundation/widgets/ccombobox.h"

#include <QDir>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

using namespace orvesta::test;

namespace {

// Fixture with a small cost-accounting table, one fault and one dialog at a time. The dialog keeps
// its filters in saved settings, so they are cleared before and after each test.
class GasKontierung : public GasKundenTabellenTest {
protected:
    void SetUp() override
    {
        GasKundenTabellenTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be asked for here before the tables are used.
        if (IsSkipped() || HasFatalFailure()) return;
        setze_filter({"", "", "", "", ""});
        // Area 1000 has three PSP rows and one KST row. Row 9999 has no responsible person and so
        // never appears in a list, "HUVANTO Alt" competes with "HUVANTO Netz" for the default
        // area, and "O'Hara" carries a quote.
        ASSERT_TRUE(sql({"CREATE TABLE ORVESTA_KONTIERUNG (KOKRS_NR VARCHAR(10), KOKRS_BEZ VARCHAR(40),"
                         " TYP VARCHAR(10), ABRECHNUNG_NR VARCHAR(20), ABRECHNUNG_BEZ VARCHAR(60),"
                         " NUMMER VARCHAR(20), BEZEICHNUNG VARCHAR(60), VERANTWORTLICH VARCHAR(60),"
                         " BEBUCHBAR_VON DATE, BEBUCHBAR_BIS DATE)",
                         "INSERT INTO ORVESTA_KONTIERUNG VALUES"
                         " ('1000', 'HUVANTO Netz', 'PSP', 'A1', 'Netz Sued', '4711', 'Leitung', 'Eva Berg',"
                         " '2026-01-01', '2026-12-31'),"
                         " ('1000', 'HUVANTO Netz', 'PSP', 'A2', 'Netz Nord', '1234', 'Regler 12-4', 'Max Moser',"
                         " '2026-01-01', '2026-12-31'),"
                         " ('1000', 'HUVANTO Netz', 'KST', 'A3', 'O''Hara', '0815', 'Kosten', 'Eva Berg',"
                         " '2026-01-01', NULL),"
                         " ('1000', 'HUVANTO Netz', 'PSP', 'A4', 'Leer', '9999', 'Ohne', NULL, NULL, NULL),"
                         " ('2000', 'Anderer Kreis', 'AUF', 'B1', 'Fremd', '5555', 'Auftrag', 'Max Moser',"
                         " '2026-01-01', '2026-12-31'),"
                         " ('3000', 'HUVANTO Alt', 'PSP', 'C1', 'Alt', '7777', 'Alt', 'Eva Berg', NULL, NULL)"}));
        fstoerung = std::make_unique<CGasStoerung>(CGasSchluessel(2, CQString("9870001"), CQString("N-17"), 2026));
    }
    void TearDown() override
    {
        setze_filter({"", "", "", "", ""});
        // The dialog holds a plain pointer to the fault, so it has to go first.
        fdialog.reset();
        fstoerung.reset();
        GasKundenTabellenTest::TearDown();
    }
    // Takes the five values in the order of felder below; value(i) gives an empty text for entries
    // left out. The dialog gets no fault, so its OK has only the filters to keep.
    static void setze_filter(const QStringList& werte)
    {
        // The settings behind the line edits, through a dialog's OK.
        CHUVANTO_kontierung_gas d(nullptr, CQString());
        QLineEdit* felder[] = {d.fabnr, d.fabbeschreibung, d.fnr, d.fkontbeschreibung, d.fverantwortlich};
        for (int i = 0; i < 5; ++i) felder[i]->setText(werte.value(i));
        d.SlotOK();
    }
    // Replaces the dialog of an earlier call, so a reference returned before is dead afterwards.
    // The fault stays the same, which lets a test open the dialog again on it.
    CHUVANTO_kontierung_gas& oeffne()
    {
        fdialog = std::make_unique<CHUVANTO_kontierung_gas>(nullptr, CQString());
        fdialog->setze_stoerung(fstoerung.get());
        return *fdialog;
    }
    // Reads column 2 through the proxy, so the numbers come in the order shown, after sorting.
    QStringList nummern() const
    {
        QStringList n;
        for (int r = 0; r < fdialog->gib_proxy()->rowCount(); ++r)
            n << fdialog->gib_proxy()->index(r, 2).data().toString();
        return n;
    }
    // proxyzeile is the row as displayed. No mouse event takes place here, so the selection is set
    // and the dialog's slot called by hand.
    void klicke_zeile(int proxyzeile)
    {
        const QModelIndex i = fdialog->gib_proxy()->index(proxyzeile, 0);
        fdialog->tabelle->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        fdialog->itemSelected(i);
    }
    void waehle(CComboBox* box, const QString& text)
    {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user,
        // so it is sent here.
        emit box->activated(i);
    }

    std::unique_ptr<CGasStoerung> fstoerung;
    // Declared after fstoerung and therefore destroyed before the fault it points to.
    std::unique_ptr<CHUVANTO_kontierung_gas> fdialog;
};

TEST_P(GasKontierung, VorgabenUndErsteAbfrage)
{
    // Read as "Eva Berg". Within area 1000 and type PSP only 4711 is hers; 0815 is hers too but
    // has type KST.
    fstoerung->setze_string(e_gs_s_verantwortlicher, CQString("P0815 / Berg Eva"));
    // No row has A9 or Niemand, so if the saved filters were applied on opening, the first table
    // would be empty.
    setze_filter({"A9", "", "", "", "Niemand"});
    auto& d = oeffne();
    // The last area with "HUVANTO" in the sorted list, its last "PSP" type.
    EXPECT_EQ(d.cBkostenrechnungskreis->currentText(), QString("HUVANTO Netz"));
    EXPECT_EQ(d.cBkostenrechnungskreis->count(), 3);
    EXPECT_EQ(d.cBkontierungstyp->currentText(), QString("PSP"));
    // The first table by the fault's responsible person only; the saved
    // filters are shown, not applied; a row with NULL never matches.
    EXPECT_EQ(nummern(), QStringList{"4711"});
    EXPECT_EQ(d.fabnr->text(), QString("A9"));
    EXPECT_EQ(d.fverantwortlich->text(), QString("Niemand"));
    EXPECT_FALSE(d.OKButton->isEnabled());
    EXPECT_TRUE(d.tabelle->isColumnHidden(7));
    // The edit role gives a real date, not the text shown.
    EXPECT_EQ(d.gib_modell()->index(0, 5).data(Qt::EditRole).toDate(), QDate(2026, 1, 1));
}

// Each case sets the same four line edits, so nothing is left over from the case before.
TEST_P(GasKontierung, FilterMusterUndWerte)
{
    auto& d = oeffne();
    struct SFall {
        const char* abnr;
        const char* nr;
        const char* beschreibung;
        const char* verantwortlich;
        QStringList erwartet;
    };
    // "12*4" finds "Regler 12-4": the star stands for a run of characters and the text around it
    // need not be named. "_" stands for one character, so "A_" finds A1 and A2. The last case is
    // taken as plain text and finds nothing.
    const SFall faelle[] = {
        {"", "", "", "", {"4711", "1234"}},
        {"*", "", "", "", {"4711", "1234"}},
        {"", "", "12*4", "", {"1234"}},
        {"", "", "", "Moser", {"1234"}},
        {"A_", "", "", "", {"4711", "1234"}},
        {"' OR '1'='1", "", "", "", {}},
    };
    for (const SFall& f : faelle) {
        d.fabnr->setText(f.abnr);
        d.fnr->setText(f.nr);
        d.fkontbeschreibung->setText(f.beschreibung);
        d.fverantwortlich->setText(f.verantwortlich);
        d.refresh_slot();
        EXPECT_EQ(nummern(), f.erwartet) << f.abnr << "/" << f.beschreibung << "/" << f.verantwortlich;
    }
    d.reset_slot();
    EXPECT_TRUE(d.fabnr->text().isEmpty());
    // A query with the cleared filters would have brought back 4711 and 1234.
    EXPECT_EQ(nummern(), QStringList{}) << "reset does not query";
}

TEST_P(GasKontierung, KreiswechselUndAbbruchLassenDieStoerungUnberuehrt)
{
    // A fault with a stored assignment opens with its own area and type instead of the defaults,
    // here KST rather than PSP.
    fstoerung->setze_string(e_gs_s_kontierung_kokrs, CQString("1000"));
    fstoerung->setze_string(e_gs_s_kontierung_typ, CQString("KST"));
    fstoerung->setze_string(e_gs_s_kontierung_nr, CQString("0815"));
    auto& d = oeffne();
    EXPECT_EQ(d.cBkostenrechnungskreis->currentText(), QString("HUVANTO Netz"));
    EXPECT_EQ(d.cBkontierungstyp->currentText(), QString("KST"));
    // Another area keeps the type, added to the new list when missing.
    waehle(d.cBkostenrechnungskreis, "Anderer Kreis");
    EXPECT_EQ(d.cBkontierungstyp->currentText(), QString("KST"));
    // AUF is the only type area 2000 has in the table. KST stays chosen beside it and finds no row
    // there.
    EXPECT_GE(d.cBkontierungstyp->findText("AUF"), 0);
    EXPECT_TRUE(nummern().isEmpty());
    EXPECT_EQ(fstoerung->gib_string(e_gs_s_kontierung_kokrs), QString("1000"))
        << "the area name must not land in the number field";
    d.SlotAusTabelleAbbruch();
    // The result is 1 as after OK, so only the unchanged fields show that nothing was taken over.
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(fstoerung->gib_string(e_gs_s_kontierung_kokrs), QString("1000"));
    EXPECT_EQ(fstoerung->gib_string(e_gs_s_kontierung_nr), QString("0815"));
    // Opened again, the area is found by its number.
    auto& wieder = oeffne();
    EXPECT_EQ(wieder.cBkostenrechnungskreis->currentText(), QString("HUVANTO Netz"));
}

TEST_P(GasKontierung, OkUebernimmtDieGeklickteZeileNachDemSortieren)
{
    fstoerung->setze_string(e_gs_s_verantwortlicher, CQString("P1 / Moser Max"));
    auto& d = oeffne();
    // The fault's Max Moser limits the first table to 1234. Clearing the filter and querying again
    // brings in both rows, so there is something to sort.
    d.fverantwortlich->clear();
    d.refresh_slot();
    ASSERT_EQ(nummern(), (QStringList{"4711", "1234"}));
    d.tabelle->sortByColumn(2, Qt::AscendingOrder);
    ASSERT_EQ(nummern(), (QStringList{"1234", "4711"}));
    // Row 0 is now 1234, which is row 1 of the model. Using the displayed row number on the model
    // directly would take 4711.
    klicke_zeile(0);
    EXPECT_TRUE(d.OKButton->isEnabled());
    // Typed but not applied by a refresh: it does not change the row taken, yet OK saves it for
    // the next opening.
    d.fnr->setText("12");
    d.SlotOK();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(fstoerung->gib_string(e_gs_s_kontierung_kokrs), QString("1000"));
    EXPECT_EQ(fstoerung->gib_string(e_gs_s_kontierung_nr), QString("1234"));
    EXPECT_EQ(fstoerung->gib_string(e_gs_s_kontierung_typ), QString("PSP"));
    EXPECT_EQ(fstoerung->gib_string(e_gs_s_kontierung_bez), QString("Regler 12-4"));
    // The responsible person in effect: the line edit's, applied.
    EXPECT_EQ(fstoerung->gib_string(e_gs_s_verantwortlicher), QString());
    // The filters are kept for the next opening.
    auto& wieder = oeffne();
    EXPECT_EQ(wieder.fnr->text(), QString("12"));
}

// The button fills in the fault's responsible person over the typed text, and its label changes
// with each press.
TEST_P(GasKontierung, VerantwortlicherKnopfUndNamen)
{
    fstoerung->setze_string(e_gs_s_verantwortlicher, CQString("P1 / Moser Max"));
    auto& d = oeffne();
    d.fverantwortlich->setText("x");
    d.prozessverantwortlicher_slot();
    EXPECT_EQ(d.fverantwortlich->text(), QString("Max Moser"));
    EXPECT_EQ(d.pBProzessverantwortlicher->text(), QString("Verantwortlicher"));
    d.prozessverantwortlicher_slot();
    EXPECT_EQ(d.pBProzessverantwortlicher->text(), QString("Prozessverantwortlicher"));
    EXPECT_EQ(CHUVANTO_kontierung_gas::gib_verantwortlichen_name(CQString("Moser Max")), QString());
    // The first two words after the slash are swapped, the double blank does not matter and the
    // third word is dropped. Without a slash, as in the line above, the name is empty.
    EXPECT_EQ(CHUVANTO_kontierung_gas::gib_verantwortlichen_name(CQString("P / a  b c")), QString("b a"));
}

// The lookups need no open dialog. An unknown area number or a missing type gives an empty text.
TEST_P(GasKontierung, EinzelwerteUndLeereArgumente)
{
    EXPECT_EQ(CHUVANTO_kontierung_gas::gib_kostenrechnungskreis(CQString("2000")), QString("Anderer Kreis"));
    EXPECT_EQ(CHUVANTO_kontierung_gas::gib_kostenrechnungskreis(CQString("9")), QString());
    EXPECT_EQ(CHUVANTO_kontierung_gas::gib_abrechnungsbeschreibung(CQString("1000"), CQString("PSP"), CQString("4711")),
              QString("Leitung"));
    EXPECT_EQ(CHUVANTO_kontierung_gas::gib_abrechnungsbeschreibung(CQString("1000"), CQString(), CQString("4711")),
              QString());
}

// With no area in the table there is nothing to choose from, so the type, the filters and both
// buttons stay locked.
TEST_P(GasKontierung, OhneKreisGesperrt)
{
    ASSERT_TRUE(sql({"DELETE FROM ORVESTA_KONTIERUNG"}));
    auto& d = oeffne();
    EXPECT_FALSE(d.cBkontierungstyp->isEnabled());
    EXPECT_FALSE(d.fabnr->isEnabled());
    EXPECT_FALSE(d.pBanwenden->isEnabled());
    EXPECT_FALSE(d.OKButton->isEnabled());
    EXPECT_TRUE(nummern().isEmpty());
}

TEST_P(GasKontierung, SlotDesAufrufersUndFormular)
{
    // The registered dialog as the page calls it, answered by a row and OK.
    beim_zeigen<CHUVANTO_kontierung_gas>([this](CHUVANTO_kontierung_gas& d) {
        fdialog.reset();
        EXPECT_GE(d.width(), 1070);
        EXPECT_TRUE(pruefe_texte_passen(&d));
        // save does not create missing folders.
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
        EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_kontierung_dialog.png")));
        const QModelIndex i = d.gib_proxy()->index(0, 0);
        d.tabelle->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Must come before the click: it enables OK, and click() on a disabled button does
        // nothing.
        d.itemSelected(i);
        d.OKButton->click();
    });
    QWidget eltern;
    EXPECT_TRUE(zeige_gas_kontierungsdialog(&eltern, fstoerung.get()));
    EXPECT_EQ(fstoerung->gib_string(e_gs_s_kontierung_nr), QString("4711"));
    EXPECT_EQ(fstoerung->gib_string(e_gs_s_kontierung_bez), QString("Leitung"));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, GasKontierung,
                         ::testing::Values(CGasAbfrageDatenbank::SQLite, CGasAbfrageDatenbank::MariaDB),
                         gas_abfrage_art_name);

// Opened without a fault, the slots must do nothing harmful. The button keeps its first label
// here, whereas with a fault the first press changes it.
TEST(GasKontierungOhneStoerung, NullStoerungSchreibtNichts)
{
    CHUVANTO_kontierung_gas d(nullptr, CQString());
    d.setze_stoerung(nullptr);
    d.SlotAusTabelleUebernehmen();
    d.prozessverantwortlicher_slot();
    EXPECT_EQ(d.pBProzessverantwortlicher->text(), QString("Prozessverantwortlicher"));
}

}  // namespace
