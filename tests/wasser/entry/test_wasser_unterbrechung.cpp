/*
 * Drives the supply interruption page of a water fault and checks that the stage list, the display
 * and the totals stay in step. A test usually adds stages and sets locks or formats first and then
 * calls baue_seite, where 10 gives row mode and 0 table mode in these tests. Input comes from
 * button clicks, field changes or direct slot calls, and results are read back from the fault and
 * from the widgets. Fault, page, container and mode object are shared through the fixture. Stages
 * that vanish behind the page's back have to be logged without an exception.
 */
#include "tests/wasser/entry/wasser_unterbrechung_testhilfen.h"

#include "wasser/entry/cwasserunterbr_einzel.h"
#include "wasser/entry/cwasserunterbrkopf_widget.h"
#include "wasser/entry/cwasservu_liste.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/logmitschnitt.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>

using namespace orvesta::test;
using namespace orvesta::test::wasserunterbrechung;

namespace {

// Rows of the stage list, in list order.
std::vector<CWasserVersorgungsstufen*> stufen(const CWasserStoerung& st)
{
    // Copies the pointers, not the stages, so the order can be compared with an expected vector in
    // one step.
    return std::vector<CWasserVersorgungsstufen*>(st.gib_versorgungsstufen().begin(),
                                                  st.gib_versorgungsstufen().end());
}

}  // namespace

// ---- row mode

TEST_F(WasserUnterbrechungTest, ZeilenmodusOhneStufenNeueStufeErhaeltVorgaben)
{
    baue_seite(10);
    ASSERT_FALSE(fcontainer->ist_listenmodus());
    EXPECT_NE(fmodus->gib_kopf(), nullptr);
    EXPECT_EQ(fmodus->gib_anzahl(), 0);
    fmodus->gib_summenblock()->neuVersorgButton->click();
    ASSERT_EQ(fmodus->gib_anzahl(), 1);
    ASSERT_EQ(fstoerung->gib_versorgungsstufen().size(), 1u);
    CWasserVersorgungsstufen* neu = fstoerung->gib_versorgungsstufen().front();
    EXPECT_TRUE(neu->ist_relevant());
    // A new stage counts as relevant, has LV 1 and begins and ends at 7:00, so it has no length
    // until someone enters an end.
    EXPECT_EQ(neu->gib_uint(e_wv_i_lv), 1u);
    EXPECT_EQ(neu->gib_beginn(), zeit(1, 7, 0));
    EXPECT_EQ(neu->gib_ende(), zeit(1, 7, 0));
    EXPECT_EQ(zeile(0)->fnrtextLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(zeile(0)->gib_stufe(), neu);

    // The second new stage starts where the first one began.
    neu->setze_ende(zeit(1, 9, 0));
    // The first stage now runs from 7:00 to 9:00. Its end differs from its begin, so the 7:00
    // expected for the second stage shows that the begin was taken over.
    fmodus->neue_unterbrechung_slot();
    ASSERT_EQ(fstoerung->gib_versorgungsstufen().size(), 2u);
    EXPECT_EQ(fstoerung->gib_versorgungsstufen().back()->gib_beginn(), zeit(1, 7, 0));
    EXPECT_EQ(fstoerung->gib_versorgungsstufen().back()->gib_ende(), zeit(1, 7, 0));
    EXPECT_EQ(zeile(1)->fnrtextLabel->text(), QStringLiteral("2"));
}

// Begin and end of a first stage come from the fault's report time. When that is invalid the stage
// is still created, with both times left invalid.
TEST_F(WasserUnterbrechungTest, OhneGueltigeMeldezeitBleibenBeginnUndEndeUngesetzt)
{
    fstoerung->setze_zeit(e_ws_v_meld_zeit, CZeitVDN());
    baue_seite(10);
    fmodus->neue_unterbrechung_slot();
    ASSERT_EQ(fstoerung->gib_versorgungsstufen().size(), 1u);
    EXPECT_TRUE(fstoerung->gib_versorgungsstufen().front()->gib_beginn().ist_ungueltig());
    EXPECT_TRUE(fstoerung->gib_versorgungsstufen().front()->gib_ende().ist_ungueltig());
}

// LV values of 10, 20 and 30 make the removed row visible in the total: without the middle one it
// is 10 + 30 = 40. Addresses show which stages are left.
TEST_F(WasserUnterbrechungTest, EntfernenDerMittlerenZeileNummeriertNeu)
{
    CWasserVersorgungsstufen* a = stufe(zeit(1, 8, 0), zeit(1, 9, 0), 10);
    stufe(zeit(1, 9, 0), zeit(1, 10, 0), 20);
    CWasserVersorgungsstufen* c = stufe(zeit(1, 10, 0), zeit(1, 11, 0), 30);
    baue_seite(10);
    ASSERT_EQ(fmodus->gib_anzahl(), 3);
    zeile(1)->fdeleteButton->click();
    ASSERT_EQ(fmodus->gib_anzahl(), 2);
    EXPECT_EQ(stufen(*fstoerung), (std::vector<CWasserVersorgungsstufen*>{a, c}));
    EXPECT_EQ(zeile(0)->gib_stufe(), a);
    EXPECT_EQ(zeile(1)->gib_stufe(), c);
    EXPECT_EQ(zeile(0)->fnrtextLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(zeile(1)->fnrtextLabel->text(), QStringLiteral("2"));
    EXPECT_EQ(fmodus->gib_summenblock()->frn4textLabel->text(), QStringLiteral("40"));

    zeile(0)->fdeleteButton->click();
    // The remaining row has moved up to index 0, so the same expression removes the other stage.
    zeile(0)->fdeleteButton->click();
    EXPECT_EQ(fmodus->gib_anzahl(), 0);
    EXPECT_TRUE(fstoerung->gib_versorgungsstufen().empty());
    // An index beyond the rows throws, unlike the slots, which log and return.
    EXPECT_THROW(fmodus->gib_item(0), std::out_of_range);
}

TEST_F(WasserUnterbrechungTest, FremdesItemUndFremdeStufeWerdenProtokolliertNieGeworfen)
{
    stufe(zeit(1, 8, 0), zeit(1, 9, 0), 10);
    baue_seite(10);
    CLogMitschnitt log;
    // This stage names the fault as its owner but is not put into the fault's list, and its item
    // belongs to no page. Being built does not make either of them part of the page.
    CWasserVersorgungsstufen fremd(fstoerung.get());
    CWasserUnterbrechungItemStd fremdes_item(nullptr, &fremd);
    EXPECT_NO_THROW(fmodus->entferne_item_slot(&fremdes_item));
    EXPECT_EQ(fmodus->gib_anzahl(), 1);
    EXPECT_TRUE(log.zeilen.join('\n').contains(
        QStringLiteral("ERROR|CWasserUnterbrechungModus: aitem ist nicht Bestandteil dieses Widgets! line:424")));

    // The row's stage left the fault's list behind the page's back (still
    // alive, owned here): the row goes, the slot does not throw.
    auto& liste = const_cast<CWasserStoerung::Stufenliste&>(fstoerung->gib_versorgungsstufen());
    // Ownership is taken before the list entry goes. The row still points to this stage when its
    // delete button is clicked, so the object has to stay alive until then.
    std::unique_ptr<CWasserVersorgungsstufen> eigene(liste.front());
    liste.erase(liste.begin());
    // Emptied so that the next check can be met by a new message and not by one from the first
    // half.
    log.zeilen.clear();
    EXPECT_NO_THROW(zeile(0)->fdeleteButton->click());
    EXPECT_EQ(fmodus->gib_anzahl(), 0);
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("Versorgungsstufe ist nicht in Liste enthalten")));
}

TEST_F(WasserUnterbrechungTest, AlleLoeschenNurNachJa)
{
    stufe(zeit(1, 8, 0), zeit(1, 9, 0), 10);
    stufe(zeit(1, 9, 0), zeit(1, 10, 0), 20);
    baue_seite(10);
    CBoxAntworten boxen;
    // The answer is set before the click because the question is asked while the click is being
    // handled.
    boxen.antworte(QStringLiteral("Nein"));
    fmodus->gib_summenblock()->AlleVULoeschenButton->click();
    EXPECT_EQ(fstoerung->gib_versorgungsstufen().size(), 2u);
    EXPECT_EQ(fmodus->gib_anzahl(), 2);
    boxen.antworte(QStringLiteral("Ja"));
    fmodus->gib_summenblock()->AlleVULoeschenButton->click();
    EXPECT_TRUE(fstoerung->gib_versorgungsstufen().empty());
    EXPECT_EQ(fmodus->gib_anzahl(), 0);
    // Without stages the begin label is empty, whereas the two sums show a single space.
    EXPECT_EQ(fmodus->gib_summenblock()->ftvatextLabel->text(), QString());
    EXPECT_EQ(fmodus->gib_summenblock()->frn4textLabel->text(), QStringLiteral(" "));
    EXPECT_EQ(fmodus->gib_summenblock()->fro4textLabel->text(), QStringLiteral(" "));
}

TEST_F(WasserUnterbrechungTest, RefreshLegtZeilenFuerNeueStufenAn)
{
    stufe(zeit(1, 8, 0), zeit(1, 9, 0), 10);
    baue_seite(10);
    // Added to the fault directly, so the page learns of it through the refresh, which returns the
    // number of rows it then has.
    stufe(zeit(1, 9, 0), zeit(1, 10, 0), 20);
    EXPECT_EQ(fmodus->refreshVersorgung_slot(), 2);
    EXPECT_EQ(zeile(1)->funtrLVlineEdit->text(), QStringLiteral("20"));
}

// ---- summary block

struct Summenfall {
    // One case of the summary block: the stages to create, the time format setting, and the texts
    // expected for begin, end, duration, LV sum and LV minutes.
    const char* name;
    std::vector<std::array<int, 5>> stufen;  // begin h, m, end h, m, LV
    int zeitformat;
    const char* beginn;
    const char* ende;
    const char* dauer;
    const char* lv;
    const char* lvmin;
};

class WasserUnterbrechungSummen : public WasserUnterbrechungTest, public ::testing::WithParamInterface<Summenfall> {};

TEST_P(WasserUnterbrechungSummen, ZeigtDieWerteDerStufen)
{
    const Summenfall& fall = GetParam();
    // The format has to be set before the page is built, since the labels are read right after
    // building without a further refresh.
    setze_einstellung_wert("/Orvesta/Zeitformat", static_cast<unsigned>(fall.zeitformat));
    for (const auto& s : fall.stufen) stufe(zeit(1, s[0], s[1]), zeit(1, s[2], s[3]), static_cast<unsigned>(s[4]));
    baue_seite(10);
    CWasserUnterbr_widget* block = fmodus->gib_summenblock();
    EXPECT_EQ(block->ftvatextLabel->text(), QString::fromUtf8(fall.beginn));
    EXPECT_EQ(block->ftvetextLabel->text(), QString::fromUtf8(fall.ende));
    EXPECT_EQ(block->fvudauer_anz->text(), QString::fromUtf8(fall.dauer));
    EXPECT_EQ(block->frn4textLabel->text(), QString::fromUtf8(fall.lv));
    EXPECT_EQ(block->fro4textLabel->text(), QString::fromUtf8(fall.lvmin));
    // The prefix stops before the closing bracket, so it fits both the h:mm and the h:mm:ss
    // caption.
    EXPECT_TRUE(block->textdLabel->text().startsWith(QStringLiteral("Dauer [h:mm")));
}

// In "eine", 8:00 to 9:30 is 90 minutes, times LV 10 gives 900. In "luecke", two one-hour stages
// leave 9:00 to 10:00 free, so the duration is 2:00 and the LV minutes are 60 + 60 = 120. The end
// shown there matches the first begin plus that duration, 8:00 + 2:00 = 10:00, and not the last
// stage's end at 11:00. The names become test name suffixes and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Faelle, WasserUnterbrechungSummen,
    ::testing::Values(
        Summenfall{"keine", {}, 0, "", "", "", " ", " "},
        Summenfall{"eine", {{8, 0, 9, 30, 10}}, 0, "1.3.2023 08:00:00", "1.3.2023 09:30:00", "1:30", "10", "900"},
        Summenfall{"luecke", {{8, 0, 9, 0, 1}, {10, 0, 11, 0, 1}}, 0, "1.3.2023 08:00:00", "1.3.2023 10:00:00",
                   "2:00", "2", "120"},
        Summenfall{"sekunden", {{8, 0, 9, 30, 10}}, 1, "1.3.2023 08:00:00", "1.3.2023 09:30:00", "1:30:00", "10",
                   "900"}),
    [](const ::testing::TestParamInfo<Summenfall>& info) { return std::string(info.param.name); });

// ---- rows

TEST_F(WasserUnterbrechungTest, ZeileSchreibtLvUndBeginnInDieStufe)
{
    CWasserVersorgungsstufen* s = stufe(zeit(1, 10, 0), zeit(1, 12, 30), 5);
    baue_seite(10);
    CWasserUnterbritem_widget* z = zeile(0);
    // Setting the text is enough to write the value into the stage; no slot call or focus change
    // is needed.
    z->funtrLVlineEdit->setText(QStringLiteral("1234567"));
    EXPECT_EQ(s->gib_uint(e_wv_i_lv), 1234567u);
    z->funtrLVlineEdit->setText(QString());
    // An emptied field is stored as 99999999, which stands for no entry, and this number must not
    // appear in the field.
    EXPECT_EQ(s->gib_uint(e_wv_i_lv), 99999999u);
    EXPECT_EQ(z->funtrLVlineEdit->text(), QString());

    // The end moves with the begin.
    z->fbeginDatumEdit2->setze_wert(zeit(1, 11, 0).gib_qdatetime());
    // The length is kept: 10:00 to 12:30 is 2:30, so a begin moved to 11:00 gives an end of 13:30.
    z->begin_geaendert_slot(true);
    EXPECT_EQ(s->gib_beginn(), zeit(1, 11, 0));
    EXPECT_EQ(s->gib_ende(), zeit(1, 13, 30));

    z->frelevantCheck->setChecked(false);
    EXPECT_FALSE(s->ist_relevant());
}

TEST_F(WasserUnterbrechungTest, ZeileEinerGesperrtenStoerungAendertNichts)
{
    CWasserVersorgungsstufen* s = stufe(zeit(1, 10, 0), zeit(1, 12, 30), 5);
    // Locked before the page is built, so the rows start out disabled.
    fstoerung->setze_schreibschutz(true);
    baue_seite(10);
    CWasserUnterbritem_widget* z = zeile(0);
    EXPECT_FALSE(z->funtrLVlineEdit->isEnabled());
    EXPECT_FALSE(z->fdeleteButton->isEnabled());
    // Disabled fields and buttons send nothing, so the slots are called directly. Each of them has
    // to respect the lock itself, as do the two slots for adding a stage and deleting the whole
    // list.
    z->LV_geaendert_slot(true);
    z->relevant_geaendert_slot(false);
    z->ende_geaendert_slot(true);
    z->entferne_item_slot();
    fmodus->neue_unterbrechung_slot();
    fmodus->LoescheAlleVU_slot();
    EXPECT_EQ(fstoerung->gib_versorgungsstufen().size(), 1u);
    EXPECT_EQ(s->gib_uint(e_wv_i_lv), 5u);
    EXPECT_TRUE(s->ist_relevant());
    EXPECT_EQ(s->gib_ende(), zeit(1, 12, 30));

    // Whatever a caller passes, the rows follow the fault's lock.
    fcontainer->setze_schreibgeschuetzt(true);
    EXPECT_FALSE(z->funtrLVlineEdit->isEnabled());
    // The fault is unlocked before the container is told, because the rows take their state from
    // the fault at that call. An edit then reaches the stage again.
    fstoerung->setze_schreibschutz(false);
    fcontainer->setze_schreibgeschuetzt(false);
    EXPECT_TRUE(z->funtrLVlineEdit->isEnabled());
    z->funtrLVlineEdit->setText(QStringLiteral("7"));
    EXPECT_EQ(s->gib_uint(e_wv_i_lv), 7u);
}

// ---- table mode

TEST_F(WasserUnterbrechungTest, TabelleZeigtDieStufenNachBeginn)
{
    // The stages are added out of order. The first lasts 8:00:00 to 9:29:30, the second is not
    // relevant and ends before it begins, the third has no times.
    stufe(zeit(2, 8, 0), zeit(2, 9, 29, 30), 10);
    stufe(zeit(1, 8, 0), zeit(1, 7, 0), 3, false);
    stufe(CZeitVDN(), CZeitVDN(), 4);
    baue_seite(0);
    ASSERT_TRUE(fcontainer->ist_listenmodus());
    CWasserVU_liste* liste = fmodus->gib_vu_liste();
    ASSERT_NE(liste, nullptr);
    QStandardItemModel* m = liste->gib_modell();
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Dauer\n[h:mm]"));
    // Shown order: invalid begin first, then by begin.
    auto zelle = [&](int r, int c) { return liste->gib_tabelle()->model()->index(r, c).data(Qt::EditRole); };
    // Unset times give empty cells, not a text or a zero date. The LV of 4 is still shown, while
    // the LV minutes are 0 because there is no length to multiply.
    EXPECT_EQ(zelle(0, 1), QVariant());
    EXPECT_EQ(zelle(0, 3), QVariant());
    EXPECT_EQ(zelle(0, 4).toUInt(), 4u);
    EXPECT_EQ(zelle(0, 5).toDouble(), 0.0);
    EXPECT_EQ(zelle(1, 0).toString(), QStringLiteral("N"));
    EXPECT_EQ(zelle(1, 3), QVariant());  // end before begin
    EXPECT_EQ(zelle(2, 0).toString(), QStringLiteral("J"));
    // 89.5 minutes are shown rounded as 1:30, but the LV minutes use the exact length: 10 * 89.5 =
    // 895, where the rounded value would give 900.
    EXPECT_EQ(zelle(2, 3).toString(), QStringLiteral("1:30"));
    EXPECT_EQ(zelle(2, 5).toDouble(), 895.0);
    // A sort by relevance falls back to begin ascending at the next fill.
    liste->gib_proxy()->sort(0, Qt::DescendingOrder);
    liste->fuelle_tabelle();
    EXPECT_EQ(liste->gib_proxy()->sortColumn(), 1);
    EXPECT_EQ(liste->gib_proxy()->sortOrder(), Qt::AscendingOrder);
    // A sort by LV, column 4, survives the refill, so the stage with LV 10 now comes first.
    liste->gib_proxy()->sort(4, Qt::DescendingOrder);
    liste->fuelle_tabelle();
    EXPECT_EQ(liste->gib_proxy()->sortColumn(), 4);
    EXPECT_EQ(zelle(0, 4).toUInt(), 10u);
}

TEST_F(WasserUnterbrechungTest, TabelleOhneStufenUndSekundenformat)
{
    // The column heading follows this setting when the table is built, even with no stage to show.
    setze_einstellung_wert("/Orvesta/Zeitformat", 1u);
    baue_seite(0);
    CWasserVU_liste* liste = fmodus->gib_vu_liste();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->gib_modell()->rowCount(), 0);
    EXPECT_EQ(liste->gib_modell()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Dauer\n[h:mm:ss]"));
}

TEST_F(WasserUnterbrechungTest, KontextmenueUndLoeschenFolgenDemSchreibschutz)
{
    stufe(zeit(1, 8, 0), zeit(1, 9, 0), 10);
    stufe(zeit(1, 9, 0), zeit(1, 10, 0), 20);
    baue_seite(0);
    CWasserVU_liste* liste = fmodus->gib_vu_liste();
    // The index comes from the view's model, which is the sorted one, and not from gib_modell; the
    // row number is the one seen on screen.
    const QModelIndex erste = liste->gib_tabelle()->model()->index(0, 1);
    // The caller owns the returned menu, hence the unique_ptr.
    std::unique_ptr<QMenu> menue(liste->erzeuge_kontextmenue(erste));
    ASSERT_EQ(menue->actions().size(), 3);
    EXPECT_EQ(menue->actions().at(0)->text(), QStringLiteral("Löschen"));
    // The first row is the stage with LV 10, so the total drops from 30 to 20 along with the row.
    menue->actions().at(0)->trigger();
    EXPECT_EQ(fstoerung->gib_versorgungsstufen().size(), 1u);
    EXPECT_EQ(liste->gib_modell()->rowCount(), 1);
    EXPECT_EQ(fmodus->gib_summenblock()->frn4textLabel->text(), QStringLiteral("20"));

    // A stage gone behind the table's back: logged, the table refilled.
    {
        CLogMitschnitt log;
        // The menu is built while the stage still exists. Its delete action therefore works on a
        // row that has become stale by the time it is triggered.
        std::unique_ptr<QMenu> m(liste->erzeuge_kontextmenue(liste->gib_tabelle()->model()->index(0, 1)));
        CWasserVersorgungsstufen* weg = fstoerung->gib_versorgungsstufen().front();
        fstoerung->entferne_versorgungsstufe(weg, true);
        EXPECT_NO_THROW(m->actions().at(0)->trigger());
        EXPECT_EQ(liste->gib_modell()->rowCount(), 0);
        EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("Versorgungsstufe ist nicht in Liste enthalten")));
        // The fault is empty at this point, so a new stage is added and the table refilled by hand
        // to give the locked part a row to work on.
        stufe(zeit(1, 9, 0), zeit(1, 10, 0), 20);
        liste->fuelle_tabelle();
    }

    fstoerung->setze_schreibschutz(true);
    std::unique_ptr<QMenu> lesend(liste->erzeuge_kontextmenue(liste->gib_tabelle()->model()->index(0, 1)));
    ASSERT_EQ(lesend->actions().size(), 2);
    EXPECT_EQ(lesend->actions().at(0)->text(), QStringLiteral("Maske"));
    EXPECT_EQ(lesend->actions().at(1)->text(), QStringLiteral("Beenden"));
    // The lock takes the delete entry out of the menu, and the delete method called directly
    // refuses as well.
    liste->LoescheVUStufe();
    EXPECT_EQ(fstoerung->gib_versorgungsstufen().size(), 1u);
    // A position outside the rows yields no menu at all.
    EXPECT_EQ(liste->erzeuge_kontextmenue(QModelIndex()), nullptr);
}

TEST_F(WasserUnterbrechungTest, KopierenGibtKoepfeUndZeile)
{
    stufe(zeit(1, 8, 0), zeit(1, 9, 0), 10);
    baue_seite(0);
    CWasserVU_liste* liste = fmodus->gib_vu_liste();
    // The copy works on the selection, so a row has to be selected first.
    liste->gib_tabelle()->selectRow(0);
    liste->Slot_fcopy();
    const QStringList zeilen = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GE(zeilen.size(), 2);
    EXPECT_EQ(zeilen.at(0).split(QLatin1Char('\t')).size(), 6);
    // The heading's line break becomes a space in the copy. Left in, it would split the heading
    // line and shift the rows below it.
    EXPECT_TRUE(zeilen.at(0).startsWith(QStringLiteral("relev.\tBeginn\tEnde\tDauer [h:mm]")));
    EXPECT_EQ(zeilen.at(1).split(QLatin1Char('\t')).at(0), QStringLiteral("J"));
}

// ---- single-stage dialog

TEST_F(WasserUnterbrechungTest, EinzeldialogZeigtEineZeileUndSchliesstNachEntfernen)
{
    CWasserVersorgungsstufen* s = stufe(zeit(1, 8, 0), zeit(1, 9, 0), 10);
    baue_seite(0);
    auto* dialog = new CWasserUnterbr_Einzel(fseite.get(), CQString("x"), true, Qt::WindowFlags(), s, fcontainer,
                                             fseite.get());
    // The dialog may delete itself on closing, so it is watched through a QPointer, which turns
    // null in that case. The check further down accepts a deleted dialog as well as a hidden one.
    QPointer<CWasserUnterbr_Einzel> wacht(dialog);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Unterbr_Einzel"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Versorgungsunterbrechung modifizieren"));
    ASSERT_EQ(dialog->gib_modus()->gib_anzahl(), 1);
    // The dialog uses the same mode class as the page, but for one stage and without a summary
    // block.
    EXPECT_EQ(dialog->gib_modus()->gib_summenblock(), nullptr);
    dialog->show();
    EXPECT_TRUE(pruefe_texte_passen(dialog));
    dialog->grab().save(artefakt(QStringLiteral("unterbrechung_einzeldialog.png")));
    auto* item = dynamic_cast<CWasserUnterbrechungItemStd*>(dialog->gib_modus()->gib_item(0));
    EXPECT_EQ(item->gib_zeile()->objectName(), QStringLiteral("WasserUnterbrechungOS"));
    item->gib_zeile()->fdeleteButton->click();
    QApplication::processEvents();
    EXPECT_TRUE(fstoerung->gib_versorgungsstufen().empty());
    EXPECT_TRUE(wacht.isNull() || !wacht->isVisible());
    // The table behind the dialog belongs to the container passed in above and has to lose its row
    // too.
    EXPECT_EQ(fmodus->gib_vu_liste()->gib_modell()->rowCount(), 0);
}

TEST_F(WasserUnterbrechungTest, EinzeldialogEinerGesperrtenStoerungIstGesperrt)
{
    CWasserVersorgungsstufen* s = stufe(zeit(1, 8, 0), zeit(1, 9, 0), 10);
    fstoerung->setze_schreibschutz(true);
    // Works without parent, container or page; the lock is taken from the stage's fault.
    auto* dialog = new CWasserUnterbr_Einzel(nullptr, CQString("x"), true, Qt::WindowFlags(), s, nullptr, nullptr);
    QPointer<CWasserUnterbr_Einzel> wacht(dialog);
    dialog->show();
    auto* item = dynamic_cast<CWasserUnterbrechungItemStd*>(dialog->gib_modus()->gib_item(0));
    EXPECT_FALSE(item->gib_zeile()->funtrLVlineEdit->isEnabled());
    // Closing must remain possible when the fault is locked, and it leaves the stage untouched.
    EXPECT_TRUE(dialog->buttonCancel->isEnabled());
    dialog->buttonCancel->click();
    QApplication::processEvents();
    EXPECT_TRUE(wacht.isNull() || !wacht->isVisible());
    EXPECT_EQ(fstoerung->gib_versorgungsstufen().size(), 1u);
    // Null if the dialog has already deleted itself, and deleting null does nothing; otherwise
    // this frees the hidden dialog.
    delete wacht.data();
}

// ---- screenshots and texts

TEST_F(WasserUnterbrechungTest, SeitenPassenUndBildschirmfotos)
{
    // The seven-digit LV gives the text fit check a wide value.
    stufe(zeit(1, 8, 0), zeit(1, 9, 30), 1234567);
    stufe(zeit(1, 9, 30), zeit(1, 11, 0), 20);
    baue_seite(10);
    fseite->show();
    EXPECT_TRUE(pruefe_texte_passen(fseite.get()));
    fseite->grab().save(artefakt(QStringLiteral("unterbrechung_zeilen.png")));
    // The first page is destroyed before the second is built in the other mode. The stages belong
    // to the fault, so they are still there for the table.
    fseite.reset();
    baue_seite(0);
    fseite->show();
    EXPECT_TRUE(pruefe_texte_passen(fseite.get()));
    fseite->grab().save(artefakt(QStringLiteral("unterbrechung_tabelle.png")));
}
