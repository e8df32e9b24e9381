// The column chooser: its rows, taking over, removing and moving columns,
// what it hands back, the search, the CSV template and the shortcuts.
#include "evaluations/cspaltenauswahl.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "foundation/widgets/ccolor.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QTimer>

#include <memory>

using namespace orvesta::test;

namespace {

using Reihenfolge = QVector<QPair<unsigned int, bool>>;

// The customer version is a session variable of the client mode.
class Kundenversion {
public:
    // Order matters: the mode in force is saved first, mode 2 is switched on, and only then is the
    // old version read, so falt holds the value that belongs to mode 2. Build this object before
    // the dialog under test and keep it alive as long as the dialog.
    explicit Kundenversion(unsigned v) : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(2);
        falt = gib_ovmisc_kundenversion();
        setze_kundenversion(v);
        EXPECT_EQ(gib_ovmisc_kundenversion(), v);
    }
    // Restores in reverse: the version goes back while mode 2 is still active, then the mode.
    // Swapping the two would write falt under the caller's mode and leave the test's version
    // behind in mode 2.
    ~Kundenversion()
    {
        setze_kundenversion(falt);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

private:
    int fmodus;
    unsigned falt = 0;
};

// One row of test data. A heading may contain a line break, which the table and the chosen list
// show as a space.
struct Spalte {
    const char* ueberschrift;
    unsigned int id;
    const char* bedeutung;
    bool gewaehlt;
};

// Initial order 12, 3, 7, 40; added in the current order 3, 12, 7, 40.
const Reihenfolge kAnfang{{12, false}, {3, false}, {7, false}, {40, false}};
// Two headings start out chosen, the first contains a line break, and 999 has no entry in kAnfang,
// so the case of an id without an initial position is covered too.
const Spalte kSpalten[] = {{"Anzahl\nStörungen", 3, "Zahl der STÖRUNGEN", true},
                           {"Dauer", 12, "", false},
                           {"Index", 7, "Mittelwert", true},
                           {"Fehlt", 999, "", false}};

// Builds the same four columns in either mode. Table mode gets the heading with its line break,
// list mode gets it already flattened to a space. In both modes the chosen list starts as "Anzahl
// Störungen", "Index".
std::unique_ptr<CSpaltenauswahl> baue(bool tabelle = true)
{
    auto d = std::make_unique<CSpaltenauswahl>(nullptr, CQString("spaltenauswahl"), Qt::WindowFlags(), tabelle);
    for (const Spalte& s : kSpalten) {
        QString kopf = QString::fromUtf8(s.ueberschrift);
        if (tabelle)
            d->fuege_tabellenzeile_an(kAnfang, kopf, s.id, QStringLiteral("v%1").arg(s.id),
                                      QString::fromUtf8(s.bedeutung), s.gewaehlt);
        else
            d->fuege_spalte_an({kopf.replace(QLatin1Char('\n'), QLatin1Char(' '))}, false);
    }
    // The chosen list is filled separately from the rows, and with the flattened text, because the
    // tests compare chosen entries by that text.
    for (const Spalte& s : kSpalten)
        if (s.gewaehlt) d->fuege_auswahl_an({QString::fromUtf8(s.ueberschrift).replace(QLatin1Char('\n'), QLatin1Char(' '))});
    return d;
}

// A row counts as marked when the cell in its first column has the marking colour. That cell must
// exist, since the item pointer is used unchecked.
bool markiert(CSpaltenauswahl& d, int zeile)
{
    return d.gib_tabelle()->item(zeile, 0)->background().color() == gib_sv_farbe_nichtvdn().gib_qcolor();
}

// ClearAndSelect drops any earlier selection, so exactly one entry is selected afterwards. The
// current index is not moved, so the slots called next have only the selection to go by.
void waehle_gewaehlt(CSpaltenauswahl& d, int zeile)
{
    QListView* v = d.gib_auswahlansicht();
    v->selectionModel()->select(v->model()->index(zeile, 0), QItemSelectionModel::ClearAndSelect);
}

TEST(Spaltenauswahl, ZeilenDerTabelle)
{
    Kundenversion k(0);
    auto d = baue();
    CTableWidget* t = d->gib_tabelle();
    ASSERT_EQ(t->columnCount(), 4);
    EXPECT_EQ(t->horizontalHeaderItem(3)->text(), QStringLiteral("Bedeutung"));
    // nr is the zero-based position of the id in kAnfang, padded to three digits: id 12 stands
    // first and gives "000", id 3 gives "001". Id 999 is not in the list and gets the list's size,
    // "004". kz is the id padded to four digits.
    struct Fall {
        const char* nr;
        const char* spalte;
        const char* kz;
        bool markiert;
    };
    const Fall faelle[] = {{"001", "Anzahl Störungen", "0003", true},
                           {"000", "Dauer", "0012", false},
                           {"002", "Index", "0007", true},
                           {"004", "Fehlt", "0999", false}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t->item(i, 0)->text(), QString::fromUtf8(faelle[i].nr)) << i;
        EXPECT_EQ(t->item(i, 1)->text(), QString::fromUtf8(faelle[i].spalte)) << i;
        EXPECT_EQ(t->item(i, 2)->text(), QString::fromUtf8(faelle[i].kz)) << i;
        EXPECT_EQ(markiert(*d, i), faelle[i].markiert) << i;
        EXPECT_FALSE(t->item(i, 1)->flags() & Qt::ItemIsEditable);
    }
    EXPECT_EQ(d->gib_auswahltexte(), (QStringList{"Anzahl Störungen", "Index"}));
    EXPECT_TRUE(d->ist_tabellenmodus());
}

TEST(Spaltenauswahl, UebernehmenEntfernenVerschieben)
{
    Kundenversion k(0);
    auto d = baue();
    CTableWidget* t = d->gib_tabelle();
    // Rows 0 and 1 selected: only the one not yet chosen is added.
    t->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 3), true);
    d->PlusSlot();
    EXPECT_EQ(d->gib_auswahltexte(), (QStringList{"Anzahl Störungen", "Index", "Dauer"}));
    EXPECT_TRUE(markiert(*d, 1));
    // A click while the table has a selection takes nothing over.
    d->SlotTabcellClicked(3, 1);
    // Still three entries: row 3 was not chosen before, so a click that took it over would have
    // made four.
    EXPECT_EQ(d->gib_auswahltexte().size(), 3);
    d->SlotTabcellDbClicked(3, 1);
    // The repeated double click must neither add "Fehlt" twice nor take it out again.
    d->SlotTabcellDbClicked(3, 1);
    EXPECT_EQ(d->gib_auswahltexte(), (QStringList{"Anzahl Störungen", "Index", "Dauer", "Fehlt"}));

    // The steps run on one dialog, each starting from the list the step before it left, so their
    // order cannot be changed freely. The first five must change nothing: moving past either end,
    // or acting with no selection.
    struct Schritt {
        int gewaehlt;  // -1: nothing selected
        void (CSpaltenauswahl::*slot)();
        QStringList danach;
    };
    const Schritt schritte[] = {
        {0, &CSpaltenauswahl::UpSlot, {"Anzahl Störungen", "Index", "Dauer", "Fehlt"}},
        {3, &CSpaltenauswahl::DownSlot, {"Anzahl Störungen", "Index", "Dauer", "Fehlt"}},
        {-1, &CSpaltenauswahl::UpSlot, {"Anzahl Störungen", "Index", "Dauer", "Fehlt"}},
        {-1, &CSpaltenauswahl::DownSlot, {"Anzahl Störungen", "Index", "Dauer", "Fehlt"}},
        {-1, &CSpaltenauswahl::LoescheSlot, {"Anzahl Störungen", "Index", "Dauer", "Fehlt"}},
        {2, &CSpaltenauswahl::UpSlot, {"Anzahl Störungen", "Dauer", "Index", "Fehlt"}},
        {0, &CSpaltenauswahl::DownSlot, {"Dauer", "Anzahl Störungen", "Index", "Fehlt"}},
        {2, &CSpaltenauswahl::LoescheSlot, {"Dauer", "Anzahl Störungen", "Fehlt"}},
    };
    for (const Schritt& s : schritte) {
        if (s.gewaehlt < 0)
            d->gib_auswahlansicht()->clearSelection();
        else
            waehle_gewaehlt(*d, s.gewaehlt);
        (d.get()->*s.slot)();
        // Traced for the last three steps: entry 2, "Dauer", moves up past "Index"; entry 0,
        // "Anzahl Störungen", moves down below "Dauer"; entry 2 is then "Index" and is removed.
        EXPECT_EQ(d->gib_auswahltexte(), s.danach);
    }
    EXPECT_FALSE(markiert(*d, 2));  // "Index" removed

    // The ids are zero-padded, so sorting them as text gives numeric order.
    t->sortItems(2, Qt::DescendingOrder);  // KZ 999, 12, 7, 3
    d->AlleSlot();
    // Taking everything rebuilds the list in the displayed row order. Appending only what was
    // missing would have given "Dauer", "Anzahl Störungen", "Fehlt", "Index".
    EXPECT_EQ(d->gib_auswahltexte(), (QStringList{"Fehlt", "Dauer", "Index", "Anzahl Störungen"}));
    d->KeineSlot();
    EXPECT_TRUE(d->gib_auswahltexte().isEmpty());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(markiert(*d, i));
}

TEST(Spaltenauswahl, KlickOhneAuswahlUebernimmt)
{
    Kundenversion k(0);
    auto d = baue();
    // A new dialog has no table selection, and calling the slot directly creates none, so this
    // click takes the row over and appends it at the end.
    d->SlotTabcellClicked(1, 0);
    EXPECT_EQ(d->gib_auswahltexte().last(), QStringLiteral("Dauer"));
    // A right-button release first: nothing taken over.
    d->SlotmouseReleaseEvent();
    d->SlotTabcellClicked(3, 0);
    EXPECT_FALSE(d->gib_auswahltexte().contains(QStringLiteral("Fehlt")));
}

// The caller maps texts back to columns: a heading is chosen at most once.
TEST(Spaltenauswahl, GleicheUeberschriftNurEinmal)
{
    Kundenversion k(0);
    for (const bool tabelle : {true, false}) {
        auto d = baue(tabelle);
        // The added row repeats the heading "Dauer" under another id and becomes row 4; the first
        // "Dauer" is row 1.
        if (tabelle)
            d->fuege_tabellenzeile_an(kAnfang, QStringLiteral("Dauer"), 40, QString(), QString(), false);
        else
            d->fuege_spalte_an({QStringLiteral("Dauer")}, false);
        d->AlleSlot();
        EXPECT_EQ(d->gib_auswahltexte(), (QStringList{"Anzahl Störungen", "Dauer", "Index", "Fehlt"})) << tabelle;
        if (!tabelle) continue;
        // Only the row that supplied the heading is marked, not its namesake.
        EXPECT_FALSE(markiert(*d, 4));
        d->KeineSlot();
        // Now the later row goes first, so the rule is shown to depend on the text and not on
        // which of the two rows is used.
        d->SlotTabcellDbClicked(4, 1);
        d->SlotTabcellDbClicked(1, 1);
        EXPECT_EQ(d->gib_auswahltexte(), QStringList{"Dauer"});
    }
}

TEST(Spaltenauswahl, GibtAuswahlNachOkZurueck)
{
    Kundenversion k(0);
    for (const bool tabelle : {true, false}) {
        auto d = baue(tabelle);
        waehle_gewaehlt(*d, 1);
        d->UpSlot();
        // zeige_modal blocks in its own event loop, so the click has to be queued beforehand; the
        // zero timer fires once that loop runs.
        QTimer::singleShot(0, d->OkButton, &QPushButton::click);
        EXPECT_TRUE(d->zeige_modal());
        EXPECT_EQ(d->gib_auswahl(), (QStringList{"Index", "Anzahl Störungen"})) << tabelle;
        // Without the setting the rows keep the order they were added in.
        if (tabelle) EXPECT_EQ(d->gib_tabelle()->item(0, 2)->text(), QStringLiteral("0003"));
    }
    auto d = baue();
    QTimer::singleShot(0, d->AbbruchButton, &QPushButton::click);
    EXPECT_FALSE(d->zeige_modal());
    // The dialog opened with two chosen headings, yet cancelling hands back none of them.
    EXPECT_TRUE(d->gib_auswahl().isEmpty());
    // Without meanings the column is hidden when the dialog opens.
    CSpaltenauswahl leer(nullptr, CQString("x"), Qt::WindowFlags(), true);
    leer.fuege_tabellenzeile_an(kAnfang, QStringLiteral("A"), 3, QString(), QString(), false);
    QTimer::singleShot(0, leer.OkButton, &QPushButton::click);
    EXPECT_TRUE(leer.zeige_modal());
    // Confirming with nothing chosen also gives an empty list, so only the return value of
    // zeige_modal tells it from cancelling.
    EXPECT_TRUE(leer.gib_auswahl().isEmpty());
    EXPECT_TRUE(leer.gib_tabelle()->isColumnHidden(3));
}

TEST(Spaltenauswahl, ListenmodusUebernimmtMarkierte)
{
    Kundenversion k(0);
    auto d = baue(false);
    EXPECT_FALSE(d->ist_tabellenmodus());
    // isHidden is used because the dialog is never shown here: isVisible would be false for every
    // button.
    EXPECT_TRUE(d->buttonSuchen->isHidden());
    QItemSelectionModel* sel = d->fListe1->selectionModel();
    // Select adds to the selection, so both rows stay marked. Row 0 is already chosen, which
    // leaves only "Dauer" to append.
    for (int z : {0, 1}) sel->select(d->fListe1->model()->index(z, 0), QItemSelectionModel::Select);
    d->PlusSlot();
    EXPECT_EQ(d->gib_auswahltexte(), (QStringList{"Anzahl Störungen", "Index", "Dauer"}));
    d->AlleSlot();
    EXPECT_EQ(d->gib_auswahltexte(), (QStringList{"Anzahl Störungen", "Dauer", "Index", "Fehlt"}));
}

TEST(Spaltenauswahl, SucheOhneUmlauf)
{
    Kundenversion k(0);
    auto d = baue();
    CTableWidget* t = d->gib_tabelle();
    d->suche(QStringLiteral("stör"));  // row 0: Spalte; nothing else
    // The meaning of row 0 contains the text as well, but the hit lands on the heading cell. One
    // step further exhausts the search and disables the button.
    EXPECT_TRUE(t->item(0, 1)->isSelected());
    EXPECT_TRUE(d->buttonWeiter->isEnabled());
    d->SlotWeiter();
    EXPECT_FALSE(d->buttonWeiter->isEnabled());
    d->suche(QStringLiteral("mittelWERT"));  // in the meaning of row 2
    EXPECT_TRUE(t->item(2, 3)->isSelected());
    EXPECT_FALSE(t->item(0, 1)->isSelected());
    // Called directly, the slot also runs when its button is disabled. The second call checks that
    // stepping on after the end does not start again at the top.
    d->SlotWeiter();
    d->SlotWeiter();
    EXPECT_FALSE(t->item(0, 1)->isSelected());
    EXPECT_FALSE(d->buttonWeiter->isEnabled());
}

TEST(Spaltenauswahl, CsvVorlageInAnzeigereihenfolge)
{
    Kundenversion k(9);
    TempArbeitsverzeichnis verz;
    auto d = baue();
    // A heading containing the separator, so that quoting is exercised.
    d->fuege_tabellenzeile_an(kAnfang, QStringLiteral("a;b"), 5, QString(), QString(), false);
    d->gib_tabelle()->sortItems(2, Qt::AscendingOrder);
    const QString pfad = verz.qpfad(QStringLiteral("spalten.csv"));
    ASSERT_TRUE(d->schreibe_csv(pfad));
    // Expected are a UTF-8 byte order mark, then one line per row sorted by id: 3, 5, 7, 12, 999.
    // The heading's line break is written as a backslash and an n, keeping each row on one line,
    // although the table shows a space. Meanings are not written.
    EXPECT_EQ(lese_datei(pfad.toStdString()),
              "\xef\xbb\xbf;0003;Anzahl\\nStörungen;;\n;0005;\"a;b\";;\n;0007;Index;;\n;0012;Dauer;;\n"
              ";0999;Fehlt;;\n");
    QString fehler;
    // The subdirectory does not exist, so writing fails and the reason arrives through the
    // optional second argument.
    EXPECT_FALSE(d->schreibe_csv(verz.qpfad(QStringLiteral("fehlt/spalten.csv")), &fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

// Customer version 9 shows the CSV button beside the search: one Ctrl+S.
TEST(Spaltenauswahl, StrgSNurAufEinemKnopf)
{
    for (const unsigned version : {0u, 9u}) {
        Kundenversion k(version);
        auto d = baue();
        // Qt treats a shortcut shared by several active buttons as ambiguous and clicks none of
        // them, hence exactly one. Hidden buttons are left out of the count.
        int mit_strg_s = 0;
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (!b->isHidden() && b->shortcut() == QKeySequence(QStringLiteral("Ctrl+S"))) ++mit_strg_s;
        EXPECT_EQ(mit_strg_s, 1) << version;
        EXPECT_EQ(d->buttonSuchen->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        EXPECT_EQ(d->buttonAdmin->isHidden(), version != 9);
        EXPECT_EQ(d->buttonHTML->isHidden(), version != 9);
        EXPECT_EQ(d->gib_tabelle()->columnCount(), version == 9 ? 5 : 4);
    }
}

TEST(Spaltenauswahl, TextePassenUndBild)
{
    // Version 9 has the extra buttons and the fifth column, so it is the fullest layout to check
    // for fitting texts.
    Kundenversion k(9);
    auto d = baue();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Spaltenauswahl"));
    EXPECT_TRUE(pruefe_texte_passen(d.get()));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Saving an image does not create directories, so the target must exist first.
    QDir().mkpath(ablage);
    d->show();
    d->gib_tabelle()->resizeColumnsToContents();  // as when it opens
    EXPECT_TRUE(d->grab().save(ablage + QStringLiteral("/spaltenauswahl.png")));
}

}  // namespace
