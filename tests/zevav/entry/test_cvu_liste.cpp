/*
 * Exercises the supply-stage table CVU_liste with GoogleTest, from its columns and sorting to its
 * slots, context menu, dialogs and clipboard. The fixture builds a fault with stages, puts a list
 * on a host widget and marks rows through the sorted proxy; the tests then call slots directly and
 * check the stages, the proxy or the menu. The dialog hooks, the list's binding and the time
 * format are global, so the fixture saves them before a test and restores them afterwards. Slots
 * that open a modal box block, so the answer has to be queued on a timer before the slot is
 * called.
 */
#include "zevav/entry/cvu_liste.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/entry/unterbrechung_item.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTimer>

#include <memory>

namespace {

using erfassung_test::ErfassungTest;

class VuListe : public ErfassungTest {
protected:
    // The three globals are copied in the initializer list, before the body changes the time
    // format and before a test installs its own hooks. Every test thus starts with customer
    // version 0 and time format 0, and the expected texts such as "0:45" and "05.03.2010 09:00"
    // are compared under that format.
    VuListe() : fdienste(gib_unterbrechungsdienste()), fanbindung(gib_vu_liste_anbindung()),
                fzeitformat(gib_sv_zeitformat().gib_wert())
    {
        gib_sv_zeitformat().setze_wert(0);
        kunde(0);
    }
    ~VuListe() override
    {
        // The widgets go first, while the hooks they were used with are still installed. Restoring
        // the globals then drops the test's lambdas, several of which capture locals of the test
        // body by reference and must not be called by a later test.
        fhost.reset();
        gib_unterbrechungsdienste() = fdienste;
        gib_vu_liste_anbindung() = fanbindung;
        gib_sv_zeitformat().setze_wert(fzeitformat);
    }

    // An editable medium-voltage fault with three stages whose begin order
    // differs from their list order.
    CStoerung* fall(int modus = 0, int spgruppe = 2)
    {
        CStoerung* s = stoerung(modus, spgruppe, true, 2010);
        // Without write status the list's slots change nothing, so tests of the protected state
        // switch it off again themselves.
        s->setze_schreibstatus(true);
        s->setze_ta(CZeitVDN("05.03.2010 09:00:00"));
        // List order is B, A, C, but order by begin is A, B, C. The durations also tell numeric
        // from textual sorting: descending by value starts with 10:00, whereas descending by text
        // would start with 2:30.
        stufe(s, "05.03.2010 10:00:00", "05.03.2010 12:30:00", "B");   // 2:30
        stufe(s, "05.03.2010 09:00:00", "05.03.2010 09:45:00", "A");   // 0:45
        stufe(s, "05.03.2010 11:00:00", "05.03.2010 21:00:00", "C");   // 10:00
        return s;
    }
    // The text goes into both sttext and stkennung; tests identify a stage by its sttext. An empty
    // begin or end string skips the setter and leaves that time unset.
    static CVersorgungsstufen* stufe(CStoerung* s, const char* beginn, const char* ende, const char* text)
    {
        CVersorgungsstufen* v = s->neue_versorgungsstufe(true);
        if (*beginn) v->setze_beginn_direkt(CZeitVDN(beginn));
        if (*ende) v->setze_ende_direkt(CZeitVDN(ende));
        v->setze_sttext(CQString(text));
        v->setze_stkennung(CQString(text));
        // A stage with status false is drawn in red, so the normal case sets it to true.
        v->setze_status(true);
        return v;
    }
    CVU_liste* liste(CStoerung* s)
    {
        // Assigning a new host destroys the previous one together with its child widgets. A list
        // pointer from an earlier call must not be used after this.
        fhost = std::make_unique<QWidget>();
        fhost->resize(900, 300);
        auto* l = new CVU_liste(fhost.get(), CQString("VU-Liste"), Qt::WindowFlags(), s, nullptr, nullptr);
        return l;
    }
    static QString kopf(CVU_liste* l, int spalte)
    {
        return l->gib_modell()->headerData(spalte, Qt::Horizontal).toString();
    }
    // Compares the whole header text, including any line breaks in it, and returns the first match
    // or -1 if there is none.
    static int spalte_mit(CVU_liste* l, const QString& text)
    {
        for (int c = 0; c < l->gib_modell()->columnCount(); ++c)
            if (kopf(l, c) == text) return c;
        return -1;
    }
    // Rows are counted as displayed, so after sorting they differ from model rows. An invalid
    // value also becomes an empty string here; a test that needs a truly missing value has to
    // check isValid() on the index data.
    static QString zelle(CVU_liste* l, int proxyzeile, int spalte)
    {
        return l->gib_proxy()->index(proxyzeile, spalte).data().toString();
    }
    static void markiere(CVU_liste* l, int proxyzeile)
    {
        // Select without Clear adds to the existing selection, so two calls mark two rows. A test
        // that needs exactly one marked row after an earlier marking must clear the selection
        // first.
        l->gib_tabelle()->selectionModel()->select(l->gib_proxy()->index(proxyzeile, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    static QStringList eintraege(QMenu* m)
    {
        // A separator would show up as an empty string, so comparing with the expected list also
        // checks that no separator is present.
        QStringList t;
        for (QAction* a : m->actions()) t << a->text();
        return t;
    }
    // Answers the next question box with the button of that text.
    static void antworte(const QString& knopf)
    {
        // The zero timer fires only when the event loop runs, which happens inside the box opened
        // by the next slot. If no button carries the given text, nothing is clicked and the box
        // stays open, so the text must match exactly.
        QTimer::singleShot(0, [knopf] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                if (b->text() == knopf) b->click();
        });
    }

    SUnterbrechungsDienste fdienste;
    SVuListeAnbindung fanbindung;
    unsigned fzeitformat;
    std::unique_ptr<QWidget> fhost;
};

// Medium voltage, capture mode 0, year 2010, customer version 0, default
// settings: the column set and the begin column.
TEST_F(VuListe, SpaltenMittelspannung)
{
    // The fault has no stages; the columns are expected to be complete even for an empty table.
    CStoerung* s = stoerung(0, 2, true, 2010);
    CVU_liste* l = liste(s);
    QStringList koepfe;
    for (int c = 0; c < l->gib_modell()->columnCount(); ++c) koepfe << kopf(l, c);
    // Two headers depend on properties of the fault, so the expected texts are chosen by asking
    // the same fault the list shows.
    const QString typ = s->gilt_modusregel(false) ? QStringLiteral("Unterbr.\nTyp") : QStringLiteral("LV-\nTransf.");
    const QString leistung =
        s->ist_mva_erfassung() ? QStringLiteral("Unterbr.\nSr [MVA]") : QStringLiteral("Unterbr.\nStat.");
    // The first column has no header and is hidden, which makes "Nr." column 1 and "Beginn" column
    // 3. The trailing blanks in "Ende  " belong to the compared text.
    const QStringList erwartet = {QString(), "Nr.", "FNN-\nrelev.", "Beginn", "Ende  ", "Dauer\n[h:mm]",
                                  leistung,  typ,   "Stationsname", "Ausgef.\nLeitung"};
    EXPECT_EQ(koepfe, erwartet);
    EXPECT_EQ(l->gib_spaltenanzahl(), 10);
    EXPECT_EQ(l->gib_spalte_beginn(), 3);
    EXPECT_TRUE(l->gib_tabelle()->isColumnHidden(0));
    // Widths are minimums: a section grows to its header text.
    QHeaderView* k = l->gib_tabelle()->horizontalHeader();
    for (int c : {1, 2, 5, 6, 7}) {
        EXPECT_GE(k->sectionSize(c), k->sectionSizeHint(c)) << c;
        // The lower bounds are 25 for column 1, 75 for the duration in column 5 and 40 for columns
        // 2, 6 and 7.
        EXPECT_GE(k->sectionSize(c), c == 1 ? 25 : c == 5 ? 75 : 40) << c;
    }
    EXPECT_EQ(l->gib_modell()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Reihenfolge sortiert nach VU-Beginn und -Ende"));
}

// The begin column is not fixed: among these cases it is 3, except for customer version 23, where
// it is 2. Other tests therefore compute the duration column as gib_spalte_beginn() + 2 instead of
// using a constant.
TEST_F(VuListe, BeginnspalteJeKundenversion)
{
    struct Fall {
        unsigned kv;
        int modus, spgruppe;
        int beginn;
    };
    for (const Fall f : {Fall{0, 0, 2, 3}, Fall{23, 0, 2, 2}, Fall{0, 2, 2, 3}, Fall{0, 0, 0, 3},
                         Fall{0, 1, 6, 3}}) {
        SCOPED_TRACE(testing::Message() << "kv " << f.kv << " mode " << f.modus << " group " << f.spgruppe);
        // Set before the fault and the list are built, because the column layout under test
        // depends on it.
        kunde(f.kv);
        CVU_liste* l = liste(fall(f.modus, f.spgruppe));
        EXPECT_EQ(l->gib_spalte_beginn(), f.beginn);
        EXPECT_EQ(kopf(l, f.beginn), QStringLiteral("Beginn"));
        // Row 0 is stage A although B was added first, which shows that a new list is already
        // ordered by begin.
        EXPECT_EQ(zelle(l, 0, f.beginn), QStringLiteral("05.03.2010 09:00"));
    }
}

// Rows by begin; an unset begin first with empty begin and duration;
// numbers run 1, 2, 3; 99999999 values are empty cells; red rows.
TEST_F(VuListe, ZeilenUndLeereWerte)
{
    CStoerung* s = fall();
    // Added last and without a begin, yet expected in row 0; status false makes it the one red
    // row.
    CVersorgungsstufen* ohne = stufe(s, "", "05.03.2010 10:00:00", "D");
    ohne->setze_status(false);
    CVU_liste* l = liste(s);
    ASSERT_EQ(l->gib_proxy()->rowCount(), 4);
    const int nr = 1, beginn = l->gib_spalte_beginn(), dauer = beginn + 2;
    EXPECT_EQ(l->gib_stufe_der_zeile(0), ohne);
    EXPECT_TRUE(zelle(l, 0, beginn).isEmpty());
    EXPECT_TRUE(zelle(l, 0, dauer).isEmpty());
    // zelle() cannot tell an empty text from no value, hence the separate check that the cell
    // holds no value at all.
    EXPECT_FALSE(l->gib_proxy()->index(0, beginn).data().isValid());
    const char* texte[] = {"D", "A", "B", "C"};
    const char* dauern[] = {"", "0:45", "2:30", "10:00"};
    for (int r = 0; r < 4; ++r) {
        // The number follows the displayed position, not the list order: A was added second and is
        // second here only because D precedes it.
        EXPECT_EQ(l->gib_proxy()->index(r, nr).data().toInt(), r + 1);
        EXPECT_EQ(QString(l->gib_stufe_der_zeile(r)->gib_sttext()), QString::fromLatin1(texte[r]));
        EXPECT_EQ(zelle(l, r, dauer), QString::fromLatin1(dauern[r]));
    }
    // The power column comes directly after the duration. Row 1 is stage A, for which no power was
    // set.
    const int leistung = dauer + 1;
    EXPECT_FALSE(l->gib_proxy()->index(1, leistung).data().isValid()) << "99999999 stays empty";
    for (int c = 0; c < l->gib_spaltenanzahl(); ++c) {
        EXPECT_EQ(l->gib_proxy()->index(0, c).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        EXPECT_EQ(l->gib_proxy()->index(1, c).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
    }
}

// Sorted by duration descending, an action on the first shown row changes
// the stage of that row, not the one of the first model row.
TEST_F(VuListe, SortierenBehaeltZeileUndStufe)
{
    CStoerung* s = fall();
    CVU_liste* l = liste(s);
    const int dauer = l->gib_spalte_beginn() + 2;
    // The order becomes C (10:00), B (2:30), A (0:45), while B remains the first stage in the
    // fault's list.
    l->gib_tabelle()->sortByColumn(dauer, Qt::DescendingOrder);
    ASSERT_EQ(zelle(l, 0, dauer), QStringLiteral("10:00"));
    CVersorgungsstufen* lang = l->gib_stufe_der_zeile(0);
    ASSERT_EQ(QString(lang->gib_sttext()), QStringLiteral("C"));
    // With every stage relevant at the start, a single false afterwards shows exactly which stage
    // the slot changed.
    for (CVersorgungsstufen* v : s->gib_versorgungsstufen()) v->setze_vdnrelevant(true);
    markiere(l, 0);
    l->NichtRelevantVUStufe();
    for (CVersorgungsstufen* v : s->gib_versorgungsstufen())
        EXPECT_EQ(v->ist_vdnrelevant(), v != lang) << QString(v->gib_sttext()).toStdString();
    // Then the type through the same row after sorting by text.
    l->gib_tabelle()->sortByColumn(spalte_mit(l, QStringLiteral("Stationsname")), Qt::DescendingOrder);
    ASSERT_EQ(QString(l->gib_stufe_der_zeile(0)->gib_sttext()), QStringLiteral("C"));
    // Marks survive a slot that changes a stage, and markiere() only adds to them, so the
    // selection is cleared to leave one marked row for the next slot.
    l->AuswahlBeenden();
    markiere(l, 0);
    l->LVTrafoVUStufe();
    for (CVersorgungsstufen* v : s->gib_versorgungsstufen())
        EXPECT_EQ(v->gib_vutyp() == 1, v == lang) << QString(v->gib_sttext()).toStdString();
}

// Deletes two rows that are not adjacent, in a view sorted differently from the fault's list.
// Removing row by row would shift row 2 to row 1 after the first deletion, so the marked stages
// have to be settled before any is removed. Only B (2:30) may remain.
TEST_F(VuListe, LoeschenNachSortieren)
{
    CStoerung* s = fall();
    CVU_liste* l = liste(s);
    const int dauer = l->gib_spalte_beginn() + 2;
    l->gib_tabelle()->sortByColumn(dauer, Qt::AscendingOrder);
    markiere(l, 0);  // A, 0:45
    markiere(l, 2);  // C, 10:00
    // No answer is queued, so this slot must work without a question box, unlike
    // LoescheVUStufen().
    l->LoescheVUStufe();
    ASSERT_EQ(s->gib_versorgungsstufen().size(), 1u);
    EXPECT_EQ(QString(s->gib_versorgungsstufen().front()->gib_sttext()), QStringLiteral("B"));
    EXPECT_EQ(l->gib_proxy()->rowCount(), 1);
    EXPECT_TRUE(l->gib_markierte_stufen().empty());
}

TEST_F(VuListe, MerkmalHaeltMarkierung)
{
    CStoerung* s = fall();
    CVU_liste* l = liste(s);
    markiere(l, 0);
    markiere(l, 1);
    // Building the menu records the marked stages, which gib_auswahl() then returns. The caller
    // owns the menu, hence the unique_ptr.
    std::unique_ptr<QMenu> m(l->erzeuge_kontextmenue());
    ASSERT_EQ(l->gib_auswahl().size(), 2u);
    l->RelevantVUStufe();
    EXPECT_EQ(l->gib_markierte_stufen().size(), 2u) << "the rows stay marked after the refill";
}

// Checks the exact texts and order of the menu for combinations of customer version, write status
// and number of marked rows. "Maske" appears only with exactly one marked row and, unlike the
// changing entries, also when the fault is write-protected.
TEST_F(VuListe, Kontextmenue)
{
    struct Fall {
        unsigned kv;
        bool schreibbar;
        int markiert;
        QStringList texte;
    };
    // Asked once from a sample fault under customer version 0. The result decides whether the WV
    // entry is expected in the lists for customer versions 0 and 1; the list for version 5 does
    // not use it.
    const bool regel = fall()->gilt_modusregel(false);
    QStringList eine = {"Lösche", "Setzen auf Relevant", "Setzen auf Nicht Relevant", "Setzen auf LV-Trafo",
                        "Setzen auf ON-Trafo"};
    if (regel) eine << "Setzen auf WV-Trafo";
    // The delete entry reads "Lösche" for one marked row and "Löschen" for several.
    QStringList mehrere = {"Löschen", "Setzen auf Relevant", "Setzen auf Nicht Relevant", "Setzen auf LV-Trafo",
                           "Setzen auf ON-Trafo"};
    if (regel) mehrere << "Setzen auf WV-Trafo";
    QStringList mehrere1 = mehrere;
    // Customer version 1 adds the two entries for pattern values when several rows are marked;
    // version 0 does not have them.
    mehrere1 << "Setzen Werte mit Überschreiben Altdaten" << "Setzen Werte ohne Überschreiben Altdaten";
    const Fall faelle[] = {
        {0, true, 0, {"Beenden"}},
        {0, true, 1, eine + QStringList{"Maske", "Beenden"}},
        {0, false, 1, {"Maske", "Beenden"}},
        {0, false, 2, {"Beenden"}},
        {0, true, 2, mehrere + QStringList{"Beenden"}},
        {1, true, 2, mehrere1 + QStringList{"Beenden"}},
        {5, true, 2,
         {"Löschen", "Setzen auf Relevant", "Setzen auf Nicht Relevant", "Setzen auf MS-MS-Trafo",
          "Setzen auf NICHT MS-MS-Trafo", "Setzen Werte MIT Überschreiben Altdaten",
          "Setzen Werte ohne Überschreiben Altdaten", "Beenden"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "kv " << f.kv << " writable " << f.schreibbar << " marked " << f.markiert);
        kunde(f.kv);
        CStoerung* s = fall();
        s->setze_schreibstatus(f.schreibbar);
        CVU_liste* l = liste(s);
        for (int r = 0; r < f.markiert; ++r) markiere(l, r);
        std::unique_ptr<QMenu> m(l->erzeuge_kontextmenue());
        EXPECT_EQ(eintraege(m.get()), f.texte);
    }
}

// A read-only fault or page: the writing slots change nothing.
TEST_F(VuListe, SchreibgeschuetztAendertNichts)
{
    for (const bool seite : {false, true}) {
        SCOPED_TRACE(seite ? "page not editable" : "fault write-protected");
        CStoerung* s = fall();
        CVU_liste* l = liste(s);
        if (seite)
            l->setze_editierbar(false);
        else
            s->setze_schreibstatus(false);
        // Relevance starts as true and the type is 0, so a slot that got through would leave a
        // visible change. Setting the flag directly works even on a protected fault, because the
        // protection tested here lies in the list's slots.
        for (CVersorgungsstufen* v : s->gib_versorgungsstufen()) v->setze_vdnrelevant(true);
        markiere(l, 0);
        markiere(l, 1);
        l->NichtRelevantVUStufe();
        l->WVTrafoVUStufe();
        l->LoescheVUStufe();
        // No answer is queued for this slot or for VADRO_Werte1() below, so both must return
        // before they open a question box.
        l->LoescheVUStufen();
        l->VADRO_Werte1();
        ASSERT_EQ(s->gib_versorgungsstufen().size(), 3u);
        for (CVersorgungsstufen* v : s->gib_versorgungsstufen()) {
            EXPECT_TRUE(v->ist_vdnrelevant());
            EXPECT_EQ(v->gib_vutyp(), 0);
        }
    }
}

// "Nein" deletes nothing but still clears the marks, so the rows have to be marked again before
// the second attempt. "Ja" then removes two of the three stages.
TEST_F(VuListe, FrageNeinBeendetAuswahl)
{
    CStoerung* s = fall();
    CVU_liste* l = liste(s);
    markiere(l, 0);
    markiere(l, 1);
    antworte(QStringLiteral("Nein"));
    l->LoescheVUStufen();
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 3u);
    EXPECT_TRUE(l->gib_markierte_stufen().empty());
    markiere(l, 0);
    markiere(l, 1);
    antworte(QStringLiteral("Ja"));
    l->LoescheVUStufen();
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 1u);
}

// Write-protected: the first call fills, later ones only select; a stage of
// another fault changes nothing.
TEST_F(VuListe, AktualisiereSchreibgeschuetztUndFremd)
{
    CStoerung* s = fall();
    s->setze_schreibstatus(false);
    CVU_liste* l = liste(s);
    ASSERT_EQ(l->gib_proxy()->rowCount(), 3);
    CVersorgungsstufen* dritte = l->gib_stufe_der_zeile(2);
    // Its begin of 08:00 would put it in row 0 after a rebuild, so an unchanged count of 3 shows
    // that the protected list only moved its selection.
    stufe(s, "05.03.2010 08:00:00", "05.03.2010 08:30:00", "N");
    l->aktualisiere(dritte);
    EXPECT_EQ(l->gib_proxy()->rowCount(), 3) << "no rebuild";
    ASSERT_EQ(l->gib_markierte_stufen().size(), 1u);
    EXPECT_EQ(l->gib_markierte_stufen().front(), dritte);
    CStoerung* andere = fall();
    l->aktualisiere(andere->gib_versorgungsstufen().front());
    ASSERT_EQ(l->gib_markierte_stufen().size(), 1u);
    EXPECT_EQ(l->gib_markierte_stufen().front(), dritte);
    s->setze_schreibstatus(true);
    // A null stage requests no particular row. Now that the fault is writable the list is rebuilt,
    // N appears as the fourth row, and the stage marked before is marked again although its row
    // number has changed from 2 to 3.
    l->aktualisiere(nullptr);
    EXPECT_EQ(l->gib_proxy()->rowCount(), 4);
    EXPECT_EQ(l->gib_markierte_stufen().front(), dritte) << "reselected after the rebuild";
}

// A list that was not rebuilt (write-protected fault) never hands out a
// stage the fault has removed meanwhile.
TEST_F(VuListe, EntfernteStufeNichtMehrErreichbar)
{
    CStoerung* s = fall();
    s->setze_schreibstatus(false);
    CVU_liste* l = liste(s);
    int aufrufe = 0;
    gib_unterbrechungsdienste().zeige_stufendialog = [&](QWidget*, const QString&, CStoerung*, CVersorgungsstufen*,
                                                         QWidget*, QWidget*, bool) {
        ++aufrufe;
        return true;
    };
    // The table keeps its three rows because the protected list is not rebuilt. Row 0 thus still
    // stands for a removed stage, and the lookup has to return null for it.
    s->entferne_versorgungsstufe(l->gib_stufe_der_zeile(0), true);
    l->aktualisiere(nullptr);
    ASSERT_EQ(l->gib_proxy()->rowCount(), 3);
    EXPECT_EQ(l->gib_stufe_der_zeile(0), nullptr);
    // Double click and the "Maske" slot are separate ways to the dialog; neither may call the hook
    // for the removed stage.
    l->activatedSelected(l->gib_proxy()->index(0, 1));
    markiere(l, 0);
    l->MaskeVUStufe();
    EXPECT_EQ(aufrufe, 0);
    // The rows whose stages still exist must go on resolving.
    EXPECT_NE(l->gib_stufe_der_zeile(1), nullptr);
}

// Double click and "Maske" reach the dialog hook with the row's stage;
// without the hook a message says so.
TEST_F(VuListe, EinzelstufendialogUeberHook)
{
    CStoerung* s = fall();
    CVU_liste* l = liste(s);
    std::vector<std::pair<QString, CVersorgungsstufen*>> aufrufe;
    gib_unterbrechungsdienste().zeige_stufendialog = [&](QWidget*, const QString& titel, CStoerung* st,
                                                         CVersorgungsstufen* v, QWidget*, QWidget*, bool) {
        EXPECT_EQ(st, s);
        aufrufe.emplace_back(titel, v);
        return true;
    };
    // Descending by duration gives C, B, A, so the double click on row 0 must deliver C and the
    // marked row 2 must deliver A.
    l->gib_tabelle()->sortByColumn(l->gib_spalte_beginn() + 2, Qt::DescendingOrder);
    l->activatedSelected(l->gib_proxy()->index(0, 2));
    markiere(l, 2);
    l->MaskeVUStufe();
    ASSERT_EQ(aufrufe.size(), 2u);
    EXPECT_EQ(aufrufe[0].first, QStringLiteral("Versorgungsstufe modifizieren"));
    EXPECT_EQ(QString(aufrufe[0].second->gib_sttext()), QStringLiteral("C"));
    EXPECT_EQ(QString(aufrufe[1].second->gib_sttext()), QStringLiteral("A"));

    // With an empty hook the slot shows a message box instead. Its text is read inside the timer,
    // because the box is closed before the slot returns.
    gib_unterbrechungsdienste().zeige_stufendialog = nullptr;
    QString meldung;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        meldung = box->text();
        box->accept();
    });
    l->MaskeVUStufe();
    EXPECT_EQ(meldung, QStringLiteral("Die Maske der Versorgungsstufe ist nicht verfügbar."));
}

// Pattern values: without overwriting a set value stays, with overwriting
// it is replaced; the times of the stages stay as they were.
TEST_F(VuListe, Musterwerte)
{
    // Customer version 1 is one of those whose menu offers the pattern entries for several marked
    // rows.
    kunde(1);
    for (const bool ueber : {false, true}) {
        SCOPED_TRACE(ueber ? "overwrite" : "keep");
        CStoerung* s = fall();
        CVU_liste* l = liste(s);
        // Plays the user filling in the dialog; the values set on v are what the slot then carries
        // over to the marked stages.
        gib_unterbrechungsdienste().zeige_stufendialog = [](QWidget*, const QString& titel, CStoerung*,
                                                            CVersorgungsstufen* v, QWidget*, QWidget*, bool) {
            EXPECT_EQ(titel, QStringLiteral("Alle Versorgungsstufen modifizieren"));
            v->setze_uw(CQString("UW-Muster"));
            v->setze_sttext(CQString("Muster"));
            // This begin must not reach the stages, since this test does not switch on the taking
            // over of times.
            v->setze_beginn_direkt(CZeitVDN("01.01.2010 00:00:00"));
            return true;
        };
        CVersorgungsstufen* a = l->gib_stufe_der_zeile(0);
        CVersorgungsstufen* b = l->gib_stufe_der_zeile(1);
        const CZeitVDN a_beginn = a->gib_beginn_direkt();
        markiere(l, 0);
        markiere(l, 1);
        std::unique_ptr<QMenu> m(l->erzeuge_kontextmenue());
        antworte(QStringLiteral("Ja"));
        // VADRO_Werte1() overwrites values already set and VADRO_Werte2() keeps them. The uw field
        // was not set by the fixture, so both variants fill it, while the text "A" is replaced
        // only by the first.
        ueber ? l->VADRO_Werte1() : l->VADRO_Werte2();
        EXPECT_EQ(QString(a->gib_uw()), QStringLiteral("UW-Muster"));
        EXPECT_EQ(QString(b->gib_uw()), QStringLiteral("UW-Muster"));
        // Only the part before the first tab is compared, so anything that follows a tab in the
        // stored text does not matter.
        EXPECT_EQ(QString(a->gib_sttext()).section(QLatin1Char('\t'), 0, 0),
                  ueber ? QStringLiteral("Muster") : QStringLiteral("A"));
        EXPECT_TRUE(a->gib_beginn_direkt() == a_beginn);
        // The pattern must not remain in the fault as a fourth stage.
        EXPECT_EQ(s->gib_versorgungsstufen().size(), 3u);
    }
}

// With "Zeiten übernehmen" the pattern's begin reaches the stages; with
// "Endzeit NICHT übernehmen" as well, no end does.
TEST_F(VuListe, MusterwerteMitZeiten)
{
    kunde(1);
    for (const bool ohne_ende : {false, true}) {
        SCOPED_TRACE(ohne_ende ? "without end" : "with end");
        CStoerung* s = fall();
        CVU_liste* l = liste(s);
        const CZeitVDN beginn("05.03.2010 09:10:00"), ende("05.03.2010 23:00:00");
        gib_unterbrechungsdienste().zeige_stufendialog = [&](QWidget*, const QString&, CStoerung*,
                                                             CVersorgungsstufen* v, QWidget*, QWidget*, bool) {
            v->setze_beginn_direkt(beginn);
            v->setze_ende_direkt(ende);
            return true;
        };
        gib_vu_liste_anbindung().gib_mit_zeiten = [] { return true; };
        // Captured by value, because the stored function must not depend on the loop variable of
        // this iteration.
        gib_vu_liste_anbindung().gib_ohne_endzeit = [ohne_ende] { return ohne_ende; };
        CVersorgungsstufen* a = l->gib_stufe_der_zeile(0);
        const CZeitVDN a_ende = a->gib_ende_direkt();
        markiere(l, 0);
        markiere(l, 1);
        std::unique_ptr<QMenu> m(l->erzeuge_kontextmenue());
        antworte(QStringLiteral("Ja"));
        // The overwriting variant is used because the stages already have times. Stage A runs from
        // 09:00 to 09:45; its begin becomes 09:10, and its end becomes 23:00 or stays at 09:45
        // when end times are excluded.
        l->VADRO_Werte1();
        EXPECT_TRUE(a->gib_beginn_direkt() == beginn);
        EXPECT_TRUE(a->gib_ende_direkt() == (ohne_ende ? a_ende : ende));
    }
}

// Copies in displayed order: after sorting, row 0 is stage C with 10:00 hours from 11:00, not the
// first stage of the fault's list.
TEST_F(VuListe, KopierenNachSortierung)
{
    CStoerung* s = fall();
    CVU_liste* l = liste(s);
    l->gib_tabelle()->sortByColumn(l->gib_spalte_beginn() + 2, Qt::DescendingOrder);
    markiere(l, 0);
    l->Slot_fcopy();
    const QStringList zeilen = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GE(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[0].contains(QStringLiteral("Dauer [h:mm]"))) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[1].contains(QStringLiteral("10:00"))) << zeilen[1].toStdString();
    EXPECT_TRUE(zeilen[1].contains(QStringLiteral("05.03.2010 11:00")));
    EXPECT_TRUE(l->gib_markierte_stufen().empty());
    // The first copy cleared the marks, and copying with nothing marked empties the clipboard
    // instead of leaving the old text there.
    l->Slot_fcopy();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(VuListe, AenderungMeldetErwartetenModus)
{
    CStoerung* s = fall();
    QWidget container;
    std::vector<EUnterbrechungsmodus> meldungen;
    gib_vu_liste_anbindung().melde_aenderung = [&](QWidget* c, QWidget*, EUnterbrechungsmodus art) {
        EXPECT_EQ(c, &container);
        meldungen.push_back(art);
    };
    fhost = std::make_unique<QWidget>();
    // Built by hand because liste() passes no container, and the container is what the change
    // report must name.
    auto* l = new CVU_liste(fhost.get(), CQString("VU-Liste"), Qt::WindowFlags(), s, &container, nullptr);
    markiere(l, 0);
    l->RelevantVUStufe();
    // Works without marking again, since the row stays marked after RelevantVUStufe(). Each of the
    // two slots must send exactly one report.
    l->LoescheVUStufe();
    EXPECT_EQ(meldungen, (std::vector<EUnterbrechungsmodus>{EUnterbrechungsmodus::MS, EUnterbrechungsmodus::MS}));
}

TEST_F(VuListe, HooksUndAnsicht)
{
    // Installs the create and update functions in the global services, through which the list is
    // used below without naming its class; the fixture's destructor takes them out again.
    registriere_vu_liste();
    CStoerung* s = fall();
    // Gives one power cell a value, so that the text check and the picture do not cover only empty
    // cells in that column.
    s->gib_versorgungsstufen()[0]->setze_unterbr_scheinleistung_direkt(2.5);
    fhost = std::make_unique<QWidget>();
    fhost->resize(1150, 200);
    QWidget* w = gib_unterbrechungsdienste().erzeuge_vu_liste(fhost.get(), CQString("VU-Liste"), s, nullptr, nullptr);
    auto* l = qobject_cast<CVU_liste*>(w);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->objectName(), QStringLiteral("VU-Liste"));
    // Without a fault the create function returns null instead of an empty list.
    EXPECT_EQ(gib_unterbrechungsdienste().erzeuge_vu_liste(fhost.get(), CQString("x"), nullptr, nullptr, nullptr),
              nullptr);
    stufe(s, "05.03.2010 13:00:00", "05.03.2010 13:10:00", "E");
    // The fault is writable, so the update rebuilds the table from 3 to 4 rows and marks only the
    // stage passed in.
    gib_unterbrechungsdienste().aktualisiere_vu_liste(w, s->gib_versorgungsstufen().back());
    EXPECT_EQ(l->gib_proxy()->rowCount(), 4);
    ASSERT_EQ(l->gib_markierte_stufen().size(), 1u);
    EXPECT_EQ(l->gib_markierte_stufen().front(), s->gib_versorgungsstufen().back());
    fhost->show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(fhost.get()));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Saving a picture does not create missing directories, so the target path is created first.
    QDir().mkpath(ablage);
    EXPECT_TRUE(fhost->grab().save(ablage + QStringLiteral("/vu_liste.png")));
}

}  // namespace
