// The forwarding page of the water fault form: the rows' name modes by
// staff list and customer version, the time proposed from the report day,
// take-over and clear, the work-done take-over, the return times and the
// first person at the site of customer version 40.
#include "wasser/forms/cwasserweiterleitung_widget.h"

#include "tests/support/formpruefung.h"
#include "tests/wasser/forms/wasser_stoerung_seiten_testhilfen.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QLabel>
#include <QPushButton>

namespace {

using orvesta::test::WasserSeitenTest;
using orvesta::test::wasser_artefakt;

// The customer version is not set here, because the tests of this page differ by it. Each test
// sets it before it constructs a page.
class WasserWeiterleitung : public WasserSeitenTest {
protected:
    void SetUp() override
    {
        WasserSeitenTest::SetUp();
        fs = stoerung(2013);
    }
    QString text(int spalte) const { return QString(fs->gib_string(spalte)); }
    std::unique_ptr<CWasserStoerung> fs;
};

TEST_F(WasserWeiterleitung, OhneListenZeilenfelderUndVorgeschlageneZeit)
{
    setze_kundenversion(1);
    CWasserWeiterleitung_widget seite(nullptr, "weiterleitung");
    EXPECT_EQ(seite.objectName(), QStringLiteral("ui_WasserWeiterleitung"));
    // Before a fault only the widgets change.
    seite.form.fan[0]->setText(QStringLiteral("Meier"));
    // The take-over button is clicked while the page has no fault, so its slot must do without a
    // record. The name is emptied again to leave row 1 blank for the load.
    seite.form.fanpB[0]->click();
    seite.form.fan[0]->setText(QString());

    fs->setze_string(e_ws_s_wl_an5, CQString("Polizei Trier"));
    // The report time is 7 August 2013, 14:30. The proposal checked further down uses its day and
    // drops the time of day.
    fs->setze_zeit(e_ws_v_meld_zeit, CZeitVDN(7, 8, 2013, 14, 30, 0, 0));
    seite.setze_stoerung(fs.get());
    EXPECT_EQ(seite.form.fan[4]->text(), QStringLiteral("Polizei Trier"));
    // Neither the click before the fault was set nor the loading has put a time into row 1.
    EXPECT_TRUE(fs->gib_zeit(e_ws_v_wl_um1).ist_ungueltig());
    for (int n = 1; n <= 9; ++n) {
        EXPECT_FALSE(seite.ist_listenmodus(n)) << n;
        EXPECT_TRUE(seite.form.fan[n - 1]->isVisibleTo(&seite)) << n;
        // The entry in ean can be null for a row that has no list box, so it is tested before use.
        if (seite.form.ean[n - 1])
            EXPECT_FALSE(seite.form.ean[n - 1]->isVisibleTo(&seite)) << n;
    }
    // Return times and the first person stay hidden outside version 40.
    EXPECT_FALSE(seite.form.fum1[1]->isVisibleTo(&seite));
    EXPECT_FALSE(seite.form.ean10->isVisibleTo(&seite));

    // The first character of a name proposes the report day at 00:00.
    seite.form.fan[2]->setText(QStringLiteral("B"));
    EXPECT_EQ(text(e_ws_s_wl_an3), QStringLiteral("B"));
    // One typed letter is enough: row 3 now holds 7 August 2013, 00:00, not 14:30.
    EXPECT_EQ(fs->gib_zeit(e_ws_v_wl_um3).gib_qdatetime(), QDateTime(QDate(2013, 8, 7), QTime(0, 0)));
    // A set time is left alone.
    fs->setze_zeit(e_ws_v_wl_um3, CZeitVDN(9, 8, 2013, 10, 0, 0, 0));
    seite.form.fan[2]->setText(QStringLiteral("Bau"));
    EXPECT_EQ(fs->gib_zeit(e_ws_v_wl_um3).gib_tag(), 9);

    // Row numbers do not give the grid order: 7 stands above 5 and 6.
    int reihe7 = -1, reihe5 = -1, c = 0, rs = 0, cs = 0;
    // The arrays count from 0, so textLabel[6] is the label of row 7 and textLabel[4] that of row
    // 5. getItemPosition returns grid row, column and spans through the pointers; only the grid
    // row is compared.
    seite.form.gridLayout->getItemPosition(seite.form.gridLayout->indexOf(seite.form.textLabel[6]), &reihe7, &c, &rs, &cs);
    seite.form.gridLayout->getItemPosition(seite.form.gridLayout->indexOf(seite.form.textLabel[4]), &reihe5, &c, &rs, &cs);
    EXPECT_EQ(reihe7, 6);
    EXPECT_EQ(reihe5, 7);
}

TEST_F(WasserWeiterleitung, UebernahmeLoeschenUndArbeitErledigt)
{
    setze_kundenversion(1);
    CWasserWeiterleitung_widget seite;
    seite.setze_stoerung(fs.get());
    // Each pair is the take-over button and the clear button of one time. Its position must match
    // the column at the same index in spalten below.
    const std::pair<QPushButton*, QPushButton*> knoepfe[] = {
        {seite.form.fanpB[0], seite.form.fanC[0]},
        {seite.form.fanpB[8], seite.form.fanC[8]},
        {seite.form.fgefahrenabwehrpB, seite.form.fgefahrenabwehrC},
        {seite.form.fabgeschlossenpB, seite.form.fabgeschlossenC},
        {seite.form.farbeit_erledigtpB, seite.form.farbeit_erledigtC}};
    // The columns do not ascend: the second last pair belongs to um10 and the one before it to
    // um11. The loop runs over the size of this array, so a new pair needs a column here as well.
    const int spalten[] = {e_ws_v_wl_um1, e_ws_v_wl_um9, e_ws_v_wl_um11, e_ws_v_wl_um10, e_ws_v_wl_um12};
    for (size_t i = 0; i < std::size(spalten); ++i) {
        const QDateTime vorher = QDateTime::currentDateTime();
        knoepfe[i].first->click();
        const QDateTime zeit = fs->gib_zeit(spalten[i]).gib_qdatetime();
        EXPECT_GE(zeit, vorher.addMSecs(-vorher.time().msec())) << i;
        EXPECT_EQ(zeit.time().msec(), 0);
        knoepfe[i].second->click();
        const CZeitVDN leer = fs->gib_zeit(spalten[i]);
        EXPECT_EQ(leer.gib_jahr(), 3001) << i;
        EXPECT_EQ(leer.gib_tag(), 0);
    }
    // The return times are not touched outside version 40.
    EXPECT_TRUE(fs->gib_zeit(e_ws_v_wl_um21).ist_ungueltig());
    // um31 gets a real date so that a clear would be noticed, while um21 is still unset so that a
    // take-over would be. Both slots are called directly and must leave the record as it is under
    // version 1.
    fs->setze_zeit(e_ws_v_wl_um31, CZeitVDN(1, 2, 2013, 3, 4, 0, 0));
    seite.uebernahme21Slot();
    seite.clear31Slot();
    EXPECT_TRUE(fs->gib_zeit(e_ws_v_wl_um21).ist_ungueltig());
    EXPECT_EQ(fs->gib_zeit(e_ws_v_wl_um31).gib_jahr(), 2013);
}

TEST_F(WasserWeiterleitung, ListenmodusJeZeileNachIhrerListe)
{
    setze_kundenversion(1);
    // An entry is a name and a list number. Anna and Bernd with number 1 fill row 1, Cem with
    // number 4 fills row 4, and row 2 finds no entry, so it keeps its line edit.
    mitarbeiter({QStringLiteral("Anna;1"), QStringLiteral("Bernd;1"), QStringLiteral("Cem;4")});
    // Fremd is in no list, Cem is in the list of row 4. This covers a stored name that has to be
    // added and one that is already there.
    fs->setze_string(e_ws_s_wl_an1, CQString("Fremd"));
    fs->setze_string(e_ws_s_wl_an4, CQString("Cem"));
    CWasserWeiterleitung_widget seite;
    seite.setze_stoerung(fs.get());
    EXPECT_TRUE(seite.ist_listenmodus(1));
    EXPECT_FALSE(seite.ist_listenmodus(2));
    EXPECT_TRUE(seite.ist_listenmodus(4));
    EXPECT_FALSE(seite.form.fan[0]->isVisibleTo(&seite));
    EXPECT_TRUE(seite.form.ean[0]->isVisibleTo(&seite));
    EXPECT_TRUE(seite.form.fan[1]->isVisibleTo(&seite));
    // The stored name not in the list is appended and current.
    ASSERT_EQ(seite.form.ean[0]->count(), 3);
    // Anna and Bernd take the indexes 0 and 1, so the added name stands at 2.
    EXPECT_EQ(seite.form.ean[0]->itemText(2), QStringLiteral("Fremd"));
    EXPECT_EQ(seite.form.ean[0]->currentText(), QStringLiteral("Fremd"));
    // Changing the edit text alone writes the name; no item has to be selected.
    seite.form.ean[0]->setEditText(QStringLiteral("Anna"));
    EXPECT_EQ(text(e_ws_s_wl_an1), QStringLiteral("Anna"));
    // A name from the list proposes no time (the line edit is empty).
    EXPECT_TRUE(fs->gib_zeit(e_ws_v_wl_um1).ist_ungueltig());
    // Rows 1 to 3 store an empty list text; rows 4, 7, 8, 9 keep the name.
    seite.form.ean[0]->setEditText(QString());
    EXPECT_EQ(text(e_ws_s_wl_an1), QString());
    // The box of row 4 is emptied just as that of row 1 was, but here the stored name survives. A
    // change to the shared handling of the rows has to keep this difference.
    seite.form.ean[3]->setEditText(QString());
    EXPECT_EQ(text(e_ws_s_wl_an4), QStringLiteral("Cem"));
}

TEST_F(WasserWeiterleitung, Kunde40RueckzeitenUndErstePerson)
{
    setze_kundenversion(40);
    mitarbeiter({QStringLiteral("Trink;1"), QStringLiteral("Ab;2"), QStringLiteral("Ingo;7")});
    // The same checks run for both divisions, because under version 40 the division decides which
    // list feeds row 1 and the first person.
    for (const unsigned sparte : {1u, 2u}) {
        auto s = stoerung(2013);
        // The division is held twice, as a property of the fault and as a column of its record.
        // Both are set to the same value so that the page finds no contradiction.
        s->setze_sparte(static_cast<int>(sparte));
        s->setze_uint(e_ws_i_sparte, sparte);
        // A return time that is already stored must appear on loading; fum1[1] is the field of row
        // 2 and shows um21.
        s->setze_zeit(e_ws_v_wl_um21, CZeitVDN(1, 2, 2013, 3, 4, 0, 0));
        s->setze_string(e_ws_s_wl_an10, CQString("Vorort"));
        CWasserWeiterleitung_widget seite;
        seite.setze_stoerung(s.get());
        EXPECT_EQ(seite.form.textLabel[1]->text(), QStringLiteral("Verständigung Monteur"));
        EXPECT_EQ(seite.form.textLabel[6]->text(), QStringLiteral("Verständigung Ingenieur v. D."));
        EXPECT_EQ(seite.form.Lgefahrenabwehr->text(), QStringLiteral("Erste Person am Einsatzort"));
        EXPECT_TRUE(seite.form.ean10->isVisibleTo(&seite));
        EXPECT_TRUE(seite.form.fum1[1]->isVisibleTo(&seite));
        EXPECT_EQ(seite.form.fum1[1]->gib_qdatetime(), QDateTime(QDate(2013, 2, 1), QTime(3, 4)));
        // These are the rows with a list box. Row 2, for example, has no list entry of its own
        // here and is in list mode all the same, unlike under version 1. Row 5 keeps its line
        // edit.
        for (int n : {1, 2, 3, 4, 7, 8, 9}) {
            EXPECT_FALSE(seite.form.fan[n - 1]->isVisibleTo(&seite)) << n;
            EXPECT_TRUE(seite.form.ean[n - 1]->isVisibleTo(&seite)) << n;
        }
        EXPECT_TRUE(seite.form.fan[4]->isVisibleTo(&seite));
        // Division 1 takes the entries with number 1, so Trink comes first; division 2 takes those
        // with number 2, so Ab does. Row 7 shows Ingo in both passes.
        const QString erster = sparte == 1 ? QStringLiteral("Trink") : QStringLiteral("Ab");
        EXPECT_EQ(seite.form.ean[0]->itemText(0), erster);
        EXPECT_EQ(seite.form.ean10->itemText(0), erster);
        // Vorort is in neither list, yet it is the current text, so a stored first person is not
        // lost when the lists are filled.
        EXPECT_EQ(seite.form.ean10->currentText(), QStringLiteral("Vorort"));
        EXPECT_EQ(seite.form.ean[6]->itemText(0), QStringLiteral("Ingo"));
        // In the second pass Trink does not belong to the list of division 2. It is stored
        // nevertheless, because the box accepts free text.
        seite.form.ean10->setEditText(QStringLiteral("Trink"));
        EXPECT_EQ(QString(s->gib_string(e_ws_s_wl_an10)), QStringLiteral("Trink"));
        // The index is the row number less one: fan1C[3] clears um41, the return time of row 4,
        // and fum1[7] below writes um81, that of row 8.
        seite.form.fan1C[3]->click();
        EXPECT_EQ(s->gib_zeit(e_ws_v_wl_um41).gib_jahr(), 3001);
        seite.form.fum1[7]->setDateTime(QDateTime(QDate(2013, 6, 7), QTime(8, 9)));
        EXPECT_EQ(s->gib_zeit(e_ws_v_wl_um81).gib_monat(), 6);
    }
}

TEST_F(WasserWeiterleitung, TextePassenUndBildschirmfotos)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Versions 1 and 40 give the two arrangements of the page tested above. Version 27 is run with
    // a fault of 2011 instead of 2013.
    for (unsigned version : {1u, 27u, 40u}) {
        setze_kundenversion(version);
        auto s = stoerung(version == 27 ? 2011 : 2013);
        // A long name in the line edit of row 5 and a set time in row 1 give the width check real
        // contents to measure.
        s->setze_string(e_ws_s_wl_an5, CQString("Polizeiinspektion 1234567"));
        s->setze_zeit(e_ws_v_wl_um1, CZeitVDN(1, 2, 2013, 3, 4, 0, 0));
        CWasserWeiterleitung_widget seite;
        seite.setze_stoerung(s.get());
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&seite)) << version;
        seite.resize(seite.size().expandedTo(seite.sizeHint()));
        // The version is part of the file name, so the three passes do not overwrite each other's
        // picture.
        EXPECT_TRUE(seite.grab().save(wasser_artefakt(QStringLiteral("wasser_weiterleitungsseite_%1.png").arg(version))));
    }
}

}  // namespace
