// The gas net filter: the stored lists, the dialog's opening, edits and
// "Abbruch", the net and year choice through a selection table the test
// answers, and the read of the gas net table (SQLite and MariaDB).
#include "tests/gas/db/gas_abfrage_datenbank.h"
#include "tests/gas/navigation/gas_filter_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include "gas/navigation/cgasnetzfilter.h"

#include "foundation/core/sessionvars.h"
#include "zevav/db/netzfilter_dialog.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// The selection table as the test answers it: rows and marks recorded, the
// keys of the chosen rows returned when accepted.
struct SAuswahlProtokoll {
    std::vector<QStringList> zeilen;
    // Runs parallel to zeilen: entry i tells whether row i was offered as already chosen.
    std::vector<bool> markiert;
    int schluesselspalte = 0;
    // No row index can be -2, so this value means that no row was made current.
    int aktuelle_zeile = -2;
    // Stands for the user's answer: true accepts the choice, false cancels it.
    bool annehmen = false;
    QStringList antwort;
    bool geleert = false;
};

// Takes the place of the selection table and writes to a record that belongs to the test. The
// dialog receives a selection object through a unique_ptr, so what it was given has to be kept
// outside it. Titles, widths and tooltips are ignored.
class CTestAuswahl : public CNetzfilterAuswahl {
public:
    explicit CTestAuswahl(SAuswahlProtokoll& p) : fp(p) {}
    void setze_mehrfachauswahl() override {}
    void setze_titel(const CQString&) override {}
    void setze_eintrag(int, const CQString&, int) override {}
    void setze_tooltip(const CQString&) override {}
    // Returns the zero-based index of the new row, which is the number the dialog later hands to
    // waehle_zeile.
    int fuege_zeile_an(const QStringList& werte, bool markiert) override
    {
        fp.zeilen.push_back(werte);
        fp.markiert.push_back(markiert);
        return static_cast<int>(fp.zeilen.size()) - 1;
    }
    void setze_schluesselspalte(int spalte) override { fp.schluesselspalte = spalte; }
    void passe_spalten_an() override {}
    void zeige() override {}
    void waehle_zeile(int zeile) override { fp.aktuelle_zeile = zeile; }
    // Answers at once instead of waiting for a user, so a click on the choice button runs through
    // within the test.
    bool fuehre_aus() override { return fp.annehmen; }
    QStringList gib_schluessel() const override { return fp.antwort; }
    void loesche_zeilen() override { fp.geleert = true; }

private:
    SAuswahlProtokoll& fp;
};

// The real dialog with just the creation of the selection table replaced. It keeps a reference to
// the record, so the record has to outlive the dialog.
class CTestNetzfilter : public CGasNetzfilter {
public:
    explicit CTestNetzfilter(SAuswahlProtokoll& p) : CGasNetzfilter(nullptr, CQString("GasNetzfilter")), fp(p) {}

protected:
    std::unique_ptr<CNetzfilterAuswahl> erzeuge_auswahl(int) override { return std::make_unique<CTestAuswahl>(fp); }

private:
    SAuswahlProtokoll& fp;
};

// Read on every net but 4.
class COhneNetz4 : public CGasAlleRechte {
public:
    // The answer goes out through darf, and the return value is true for each net. Net 4 gets
    // false.
    bool bdarf_lesen(int32_t netz, bool& darf) override { return (darf = netz != 4), true; }
};

// Reads the displayed texts of one column from top to bottom in the dialog's model. Column 5 holds
// the net ID; in the year view column 0 holds the year.
QStringList spalte(const CGasNetzfilter& d, int s)
{
    QStringList werte;
    for (int z = 0; z < d.gib_modell()->rowCount(); ++z) werte << d.gib_modell()->index(z, s).data().toString();
    return werte;
}

// ---- without database

class GasNetzfilterOhneDb : public ImTempVerzeichnis {
protected:
    // The constructor reads and may already correct the stored filter, so a test has to set its
    // values before this call.
    std::unique_ptr<CTestNetzfilter> oeffne() { return std::make_unique<CTestNetzfilter>(fp); }
    CGasFilterZurueck fzurueck;
    SAuswahlProtokoll fp;
};

// Opening brings the stored type in line with the switch: an active filter of type 0 becomes type
// 1, and an inactive one falls back to 0 whatever was stored.
TEST_F(GasNetzfilterOhneDb, OeffnenSetztArtUndKnopf)
{
    struct SFall {
        bool aktiv;
        int typ;
        // A pointer to a member, so that each case can name the button expected to be checked in
        // its own dialog.
        QRadioButton* CGasNetzfilter::*knopf;
        int typ_danach;
        bool aktiv_danach;
    };
    const SFall faelle[] = {{true, 0, &CGasNetzfilter::radioFilter2, 1, true},
                            {true, 2, &CGasNetzfilter::radioFilter3, 2, true},
                            {false, 2, &CGasNetzfilter::radioFilter1, 0, false},
                            {false, 1, &CGasNetzfilter::radioFilter1, 0, false}};
    for (const SFall& f : faelle) {
        setze_gas_netzfilter_aktiv(f.aktiv);
        setze_gas_netzfilter_typ(f.typ);
        auto d = oeffne();
        EXPECT_TRUE((d.get()->*f.knopf)->isChecked()) << f.aktiv << f.typ;
        EXPECT_EQ(gib_gas_netzfilter_typ(), f.typ_danach) << f.aktiv << f.typ;
        EXPECT_EQ(ist_gas_netzfilter_aktiv(), f.aktiv_danach);
        const bool jahre = f.typ_danach == 2;
        EXPECT_EQ(d->fNetzauswahlButton->text(), jahre ? QStringLiteral("Auswahl Jahr") : QStringLiteral("Netzauswahl"));
        EXPECT_EQ(d->textLabelTabelle->text(),
                  jahre ? QStringLiteral("Ausgewählte Jahre :") : QStringLiteral("Ausgewählte Netze :"));
        d->close();
    }
}

TEST_F(GasNetzfilterOhneDb, DoppelteTrennerVerschmolzenUndAbbruchStelltHer)
{
    setze_gas_netzfilter_aktiv(false);
    // Opening the dialog is enough to turn this into "3;5;"; no edit or save is needed.
    setze_gas_netzfilter_netztext(QStringLiteral("3;;;5;;"));
    setze_gas_netzfilter_jahrtext(QStringLiteral("2021;"));
    auto d = oeffne();
    EXPECT_EQ(gib_gas_netzfilter_netztext(), QStringLiteral("3;5;"));
    d->radioFilter2->click();
    EXPECT_TRUE(ist_gas_netzfilter_aktiv());
    // Edits change the stored lists right away, so cancelling has to put the old values back
    // instead of just dropping them.
    d->fuege_netz_hinzu(CQString("7"));
    d->fuege_jahr_hinzu(CQString("2022"));
    d->ButtonAbbruch->click();
    EXPECT_FALSE(ist_gas_netzfilter_aktiv());
    EXPECT_EQ(gib_gas_netzfilter_typ(), 0);
    // Cancelling returns to the state after the separators were merged, not to the raw text with
    // the empty entries.
    EXPECT_EQ(gib_gas_netzfilter_netztext(), QStringLiteral("3;5;"));
    EXPECT_EQ(gib_gas_netzfilter_jahrtext(), QStringLiteral("2021;"));
}

// Entries are compared whole: "2" is not found in "12;" and "23" not in "2023;". Adding an entry
// twice leaves one, and removing an absent one changes nothing.
TEST_F(GasNetzfilterOhneDb, EintraegeHinzuUndWegOhneTeiltreffer)
{
    setze_gas_netzfilter_netztext(QStringLiteral("12;"));
    auto d = oeffne();
    d->fuege_netz_hinzu(CQString("2"));
    EXPECT_EQ(gib_gas_netzfilter_netztext(), QStringLiteral("12;2;"));
    d->fuege_netz_hinzu(CQString("2"));
    EXPECT_EQ(gib_gas_netzfilter_netztext(), QStringLiteral("12;2;"));
    d->entferne_netz(CQString("2"));
    EXPECT_EQ(gib_gas_netzfilter_netztext(), QStringLiteral("12;"));
    d->entferne_netz(CQString("2"));
    EXPECT_EQ(gib_gas_netzfilter_netztext(), QStringLiteral("12;"));
    d->fuege_jahr_hinzu(CQString("2023"));
    d->entferne_jahr(CQString("23"));
    EXPECT_EQ(gib_gas_netzfilter_jahrtext(), QStringLiteral("2023;"));
    EXPECT_EQ(CGasNetzfilter::gib_filter_netze(), (std::set<int>{12}));
    EXPECT_EQ(CGasNetzfilter::gib_filter_jahre(), (std::set<int>{2023}));
}

TEST_F(GasNetzfilterOhneDb, OhneDatenbankNurDieNetzIdsUndListeUnveraendert)
{
    setze_gas_netzfilter_aktiv(true);
    setze_gas_netzfilter_typ(1);
    setze_gas_netzfilter_netztext(QStringLiteral("8;3;"));
    auto d = oeffne();
    // The IDs are shown in ascending order although the list holds 8 before 3, and the other
    // columns stay empty because no net data can be read.
    EXPECT_EQ(spalte(*d, 5), (QStringList{"3", "8"}));
    EXPECT_EQ(spalte(*d, 0), (QStringList{"", ""}));
    fp.annehmen = true;
    d->fNetzauswahlButton->click();
    EXPECT_TRUE(fp.zeilen.empty());
    EXPECT_TRUE(fp.geleert);
    // The choice was accepted with an empty answer and no net was offered. The stored IDs must not
    // be taken for vanished nets in that case.
    EXPECT_EQ(gib_gas_netzfilter_netztext(), QStringLiteral("8;3;"));
}

TEST_F(GasNetzfilterOhneDb, JahreDerListeUndEntfernenMarkierter)
{
    setze_gas_netzfilter_aktiv(true);
    setze_gas_netzfilter_typ(2);
    setze_gas_netzfilter_jahrtext(QStringLiteral("2023;2021;2023;"));
    auto d = oeffne();
    d->show();
    // The table shows each year once and in ascending order, whatever the stored text looks like.
    EXPECT_EQ(spalte(*d, 0), (QStringList{"2021", "2023"}));
    EXPECT_TRUE(d->netzView->isColumnHidden(5));
    setze_gas_netzfilter_jahrtext(QStringLiteral("2023;2021;"));
    // The list was changed past the dialog, so the table has to be filled again before a row is
    // marked. Row 1 is then 2023.
    d->fuelle_tabelle();
    d->netzView->selectRow(1);
    d->ButtonClear->click();
    EXPECT_EQ(gib_gas_netzfilter_jahrtext(), QStringLiteral("2021;"));
    EXPECT_EQ(spalte(*d, 0), (QStringList{"2021"}));
    // Nothing marked: the box, the list as it is.
    CBoxAntworten antworten;
    d->ButtonClear->click();
    EXPECT_EQ(antworten.texte(), QStringList{QStringLiteral("Kein Netz ausgewählt !")});
    EXPECT_EQ(gib_gas_netzfilter_jahrtext(), QStringLiteral("2021;"));
    EXPECT_TRUE(pruefe_texte_passen(d.get()));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
    EXPECT_TRUE(d->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_netzfilter.png")));
}

// ---- with the gas net table

class GasNetzfilterDb : public GasAbfrageTest {
protected:
    void SetUp() override
    {
        GasAbfrageTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        CSessionVars::gib_instanz().setze_modus_wert(2);
        fvorher = setze_rechte_anfragen(std::make_shared<COhneNetz4>());
        // The blanks around the number are there to show that reading trims them.
        ASSERT_TRUE(fdb->netz(1, 2021, "0012", " N1 ", "2"));
        ASSERT_TRUE(fdb->netz(2, 2023, "0012", "N2", "5"));
        // A net without a number; it is still returned, though with fewer details.
        ASSERT_TRUE(fdb->netz(3, 2023, "0047", "", "1"));
        // The one net that COhneNetz4 refuses.
        ASSERT_TRUE(fdb->netz(4, 2023, "0047", "N4", "1"));
        // A row with nothing but ID and number, so it has no year and is left out of the nets
        // returned.
        ASSERT_TRUE(fdb->fuege_ein(e_t_gasnetze, {{e_gn_r_id, 5}, {e_gn_s_netz_nr, QStringLiteral("N5")}}));
    }
    void TearDown() override
    {
        if (fvorher) setze_rechte_anfragen(fvorher);
        CSessionVars::gib_instanz().setze_modus_wert(0);
        GasAbfrageTest::TearDown();
    }
    std::unique_ptr<CTestNetzfilter> oeffne() { return std::make_unique<CTestNetzfilter>(fp); }

    CGasFilterZurueck fzurueck;
    SAuswahlProtokoll fp;
    std::shared_ptr<CRechteAnfragen> fvorher;
};

// The set passed in has two roles: with true it collects the IDs that were found, with false it
// limits the read to the IDs it holds.
TEST_P(GasNetzfilterDb, LeseNetzeRechteJahrUndNetznummer)
{
    std::set<int> ids;
    const std::vector<Netzeintrag> alle = CGasNetzfilter::lese_netze(true, ids, CQString());
    // Every row's ID is collected, also of nets the user may not read.
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5}));
    // Nets 1 to 3 remain: 4 falls to the missing right and 5 to the missing year.
    ASSERT_EQ(alle.size(), 3u);
    EXPECT_EQ(alle[0].gib_ordnungstext(), QStringLiteral("2021;0012;2;N1;Netz 1;1"));
    EXPECT_EQ(alle[1].gib_ordnungstext(), QStringLiteral("2023;0012;5;N2;Netz 2;2"));
    // Without a net number only year and ID.
    EXPECT_EQ(alle[2].gib_ordnungstext(), QStringLiteral("2023;;;;;3"));
    std::set<int> nur = {2, 5};
    const std::vector<Netzeintrag> gewaehlt = CGasNetzfilter::lese_netze(false, nur, CQString());
    // ID 5 was asked for by name and is still left out, so choosing a net does not get round the
    // rule on the year.
    ASSERT_EQ(gewaehlt.size(), 1u);
    EXPECT_EQ(gewaehlt[0].netzid, 2);
    std::set<int> jahr;
    EXPECT_EQ(CGasNetzfilter::lese_netze(true, jahr, CQString("2021")).size(), 1u);
    EXPECT_EQ(jahr, (std::set<int>{1}));
    std::set<int> boese;
    // The year is compared as a plain value. The quotes in it do not become part of the statement,
    // so no row matches and no ID is collected.
    EXPECT_TRUE(CGasNetzfilter::lese_netze(true, boese, CQString("2021' OR '1'='1")).empty());
    EXPECT_TRUE(boese.empty());
    const std::set<QString> jahre = CGasNetzfilter::lese_jahre();
    // Net 5 has no year and adds no empty entry.
    EXPECT_EQ(jahre, (std::set<QString>{"2021", "2023"}));
}

// The list "9;2;3;" names a net that does not exist. The table leaves 9 out from the start, while
// the stored text loses it when the choice is opened.
TEST_P(GasNetzfilterDb, NetzauswahlEntferntVerschwundeneUndMarkiertGewaehlte)
{
    setze_gas_netzfilter_aktiv(true);
    setze_gas_netzfilter_typ(1);
    setze_gas_netzfilter_netztext(QStringLiteral("9;2;3;"));
    auto d = oeffne();
    EXPECT_EQ(spalte(*d, 5), (QStringList{"2", "3"}));
    // The stored value 5 of net 2 is shown as text in this column.
    EXPECT_EQ(spalte(*d, 2).front(), QStringLiteral("gr. 16 bar"));
    fp.annehmen = false;
    d->fNetzauswahlButton->click();
    // The vanished 9 is dropped before the answer, even when cancelled.
    EXPECT_EQ(gib_gas_netzfilter_netztext(), QStringLiteral("2;3;"));
    ASSERT_EQ(fp.zeilen.size(), 3u);
    EXPECT_EQ(fp.markiert, (std::vector<bool>{false, true, true}));
    // The first marked row becomes the current one: the rows are nets 1, 2 and 3, so it is index
    // 1.
    EXPECT_EQ(fp.aktuelle_zeile, 1);
    EXPECT_EQ(fp.schluesselspalte, 5);
    EXPECT_TRUE(fp.geleert);
    // The dialog refers to fp itself, so assigning a new value empties the record it writes to
    // without reopening the dialog.
    fp = SAuswahlProtokoll();
    fp.annehmen = true;
    fp.antwort = QStringList{"1", "2"};
    d->fNetzauswahlButton->click();
    // A choice adds and never removes: 2 is already there, 1 is appended, and 3 stays although the
    // answer does not name it.
    EXPECT_EQ(gib_gas_netzfilter_netztext(), QStringLiteral("2;3;1;"));
    EXPECT_EQ(spalte(*d, 5), (QStringList{"1", "2", "3"}));
    d->show();
    // The table is sorted by ID here, so row 0 is net 1 even though it stands last in the stored
    // text.
    d->netzView->selectRow(0);
    d->ButtonClear->click();
    EXPECT_EQ(gib_gas_netzfilter_netztext(), QStringLiteral("2;3;"));
}

TEST_P(GasNetzfilterDb, JahresfilterWaehltJahreUndNetzeDerJahre)
{
    setze_gas_netzfilter_aktiv(true);
    setze_gas_netzfilter_typ(2);
    setze_gas_netzfilter_jahrtext(QStringLiteral("2023;"));
    auto d = oeffne();
    // The nets follow from the years at the time of the call. Net 4 is also of 2023 but may not be
    // read.
    EXPECT_EQ(CGasNetzfilter::gewaehlte_netze(), (std::set<int>{2, 3}));
    fp.annehmen = true;
    fp.antwort = QStringList{"2021"};
    d->fNetzauswahlButton->click();
    ASSERT_EQ(fp.zeilen.size(), 2u);
    // The rows offered are the years 2021 and 2023, of which 2023 is already in the filter.
    EXPECT_EQ(fp.markiert, (std::vector<bool>{false, true}));
    EXPECT_EQ(gib_gas_netzfilter_jahrtext(), QStringLiteral("2023;2021;"));
    EXPECT_EQ(spalte(*d, 0), (QStringList{"2021", "2023"}));
    d->buttonSave->click();
    // With 2021 added, net 1 joins the two of 2023.
    EXPECT_EQ(CGasNetzfilter::gewaehlte_netze(), (std::set<int>{1, 2, 3}));
}

// Just the tests with the net table run once per database; those of GasNetzfilterOhneDb need none
// and run once.
INSTANTIATE_TEST_SUITE_P(Datenbanken, GasNetzfilterDb,
                         ::testing::Values(CGasAbfrageDatenbank::SQLite, CGasAbfrageDatenbank::MariaDB),
                         gas_abfrage_art_name);

}  // namespace
