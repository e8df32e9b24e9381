// The check-list dialog: entries in and out in row order, all/none,
// appended columns, headings, HTML output and help.
#include "evaluations/cawauswahltable.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/gui/steuerdatendienste.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>

namespace {

using Liste = QList<CAwAuswahltable::Eintrag>;

// The unticked entry sits between two ticked ones, so a lost tick, a tick on the wrong row or a
// wrong order all make the comparison fail, except for a plain reversal.
const Liste kABC{{true, "A"}, {false, "B"}, {true, "C"}};

QStringList kopf(const CAwAuswahltable& d)
{
    QStringList texte;
    const QAbstractItemModel* m = d.gib_tabelle()->model();
    for (int s = 0; s < m->columnCount(); ++s) texte << m->headerData(s, Qt::Horizontal).toString();
    return texte;
}

// Reads the dialog's own model and not the table's, so rows come in the order they were filled,
// however the table is sorted. A cell without a value gives an empty text.
QStringList spalte(const CAwAuswahltable& d, int s)
{
    QStringList texte;
    const QStandardItemModel* m = d.gib_modell();
    for (int r = 0; r < m->rowCount(); ++r) texte << m->index(r, s).data().toString();
    return texte;
}

TEST(CAwAuswahltable, ListeInZeilenreihenfolgeAuchNachSortierung)
{
    CAwAuswahltable d(nullptr, CQString("Netz_Liste"));
    // The name passed to the constructor ends up on the help button.
    EXPECT_EQ(d.buttonHelp->objectName(), QStringLiteral("Netz_Liste"));
    EXPECT_EQ(kopf(d), QStringList{QStringLiteral("Ergebnisspalte")});
    d.fuelle_liste(kABC, true);
    EXPECT_EQ(d.gib_liste(), kABC);
    EXPECT_EQ(d.gib_modell()->item(1, 0)->checkState(), Qt::Unchecked);
    d.gib_tabelle()->sortByColumn(0, Qt::DescendingOrder);
    // Makes sure that the view really turned round; without this, the unchanged list below would
    // prove nothing.
    ASSERT_EQ(d.gib_tabelle()->model()->index(0, 0).data().toString(), QStringLiteral("C"));
    EXPECT_EQ(d.gib_liste(), kABC);
    // A second fill appends and keeps the first rows' ticks.
    d.fuelle_liste({{true, "D"}}, true);
    EXPECT_EQ(d.gib_liste(), (Liste{{true, "A"}, {false, "B"}, {true, "C"}, {true, "D"}}));
}

TEST(CAwAuswahltable, NichtAnkreuzbar)
{
    CAwAuswahltable d(nullptr, CQString());
    d.fuelle_liste(kABC, false);
    EXPECT_FALSE(d.gib_modell()->item(0, 0)->flags() & Qt::ItemIsUserCheckable);
    // A and C were passed in as ticked. Without check boxes the list comes back with all ticks
    // false, and just the texts and their order survive.
    EXPECT_EQ(d.gib_liste(), (Liste{{false, "A"}, {false, "B"}, {false, "C"}}));
}

TEST(CAwAuswahltable, KnoepfeUndErgebnis)
{
    const struct {
        const char* fall;
        // A pointer to member lets the table name a button before any dialog exists. It is applied
        // to a new dialog in each round, so no ticks carry over.
        QPushButton* CAwAuswahltable::*knopf;
        bool angekreuzt;
    } faelle[] = {
        {"Keine", &CAwAuswahltable::buttonClear, false},
        {"Alle", &CAwAuswahltable::buttonAll, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        CAwAuswahltable d(nullptr, CQString("x"));
        d.fuelle_liste(kABC, true);
        // Queued before exec() and run by its event loop. Without the final click on OK, exec()
        // would not return.
        QTimer::singleShot(0, [&d, &f] {
            (d.*f.knopf)->click();
            d.buttonOK->click();
        });
        EXPECT_EQ(d.exec(), QDialog::Accepted);
        const Liste erwartet{{f.angekreuzt, "A"}, {f.angekreuzt, "B"}, {f.angekreuzt, "C"}};
        // Starting from A and C ticked, each button changes at least one row. The ticks are read
        // after the dialog has closed, so they must outlast it.
        EXPECT_EQ(d.gib_liste(), erwartet);
    }
    CAwAuswahltable d(nullptr, CQString("x"));
    QTimer::singleShot(0, [&d] { d.buttonQuit->click(); });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
}

TEST(CAwAuswahltable, SpaltenAnhaengenUndUeberschriften)
{
    CAwAuswahltable d(nullptr, CQString("x"));
    d.fuelle_liste(kABC, true);
    // A lone column fills the width. Once columns are appended this is switched off, as checked
    // below.
    EXPECT_TRUE(d.gib_tabelle()->horizontalHeader()->stretchLastSection());
    d.fuege_spalte_an(CQString("KZ"), {"001", "002", "003"});
    // Fewer values than rows: the rest stays empty; more are dropped.
    d.fuege_spalte_an(CQString("Variable"), {"v1"});
    // The fourth value has no row to go to and must not create one; the row count stays at 3.
    d.fuege_spalte_an(CQString("Text"), {"t1", "t2", "t3", "t4"});
    EXPECT_FALSE(d.gib_tabelle()->horizontalHeader()->stretchLastSection());
    EXPECT_EQ(kopf(d), (QStringList{"Ergebnisspalte", "KZ", "Variable", "Text"}));
    EXPECT_EQ(spalte(d, 1), (QStringList{"001", "002", "003"}));
    EXPECT_EQ(spalte(d, 2), (QStringList{"v1", "", ""}));
    EXPECT_EQ(spalte(d, 3), (QStringList{"t1", "t2", "t3"}));
    EXPECT_EQ(d.gib_modell()->rowCount(), 3);
    EXPECT_EQ(d.gib_liste(), kABC);

    d.setze_spaltenueberschrift(1, CQString("Kennzahl"));
    // Neither 9 nor -1 is an existing column. Such calls are ignored: no heading changes and, as
    // the column count of 4 shows, no column is added.
    d.setze_spaltenueberschrift(9, CQString("nie"));
    d.setze_spaltenueberschrift(-1, CQString("nie"));
    EXPECT_EQ(kopf(d), (QStringList{"Ergebnisspalte", "Kennzahl", "Variable", "Text"}));
    EXPECT_EQ(d.gib_modell()->columnCount(), 4);
}

TEST(CAwAuswahltable, HtmlSeiteUndHilfe)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    const QString alt = gib_dokumente_dir().absolutePath();
    // The page is written to the documents folder, so that folder is pointed at the temporary one.
    // The old path is put back as soon as the page has been read.
    setze_dokumente_dir(verz.qpfad());
    CAwAuswahltable d(nullptr, CQString("x"));
    d.setWindowTitle(QStringLiteral("Spalten <wahl>"));
    d.fuelle_liste({{true, "A&B"}, {false, "C"}}, true);
    d.fuege_spalte_an(CQString("KZ"), {"1"});
    d.HTMLSlot();
    const std::string seite = orvesta::test::lese_datei(verz.pfad(".tabelle.html"));
    setze_dokumente_dir(alt);
    // The window title and the cell texts both reach the page, and both have to be escaped or they
    // would be taken as markup.
    EXPECT_NE(seite.find("Spalten &lt;wahl&gt;"), std::string::npos) << seite;
    EXPECT_NE(seite.find("A&amp;B"), std::string::npos) << seite;
    EXPECT_NE(seite.find("KZ"), std::string::npos) << seite;

    // Replaces the real help display and notes each page asked for, so that no window opens.
    struct Dienste : CSteuerGuiDienste {
        void zeige_hilfe(const CQString& seite) override { seiten << seite; }
        QStringList seiten;
    };
    Dienste dienste;
    // The previous services are kept and put back right after the click, because the pointer to
    // the local object would dangle once the test ends.
    CSteuerGuiDienste* vorher = &gib_steuer_gui_dienste();
    setze_steuer_gui_dienste(&dienste);
    d.buttonHelp->click();
    setze_steuer_gui_dienste(vorher);
    EXPECT_EQ(dienste.seiten, QStringList{QString()});
}

TEST(CAwAuswahltable, TextePassenUndBild)
{
    CAwAuswahltable d(nullptr, CQString("Netz_Liste"));
    d.setWindowTitle(QStringLiteral("Ergebnisspalten auswählen"));
    d.fuelle_liste(kABC, true);
    d.fuege_spalte_an(CQString("KZ"), {"001", "002", "003"});
    EXPECT_EQ(d.buttonHTML->toolTip(), QStringLiteral("Tabelle in HTML ausgeben in Datei \".tabelle.html\""));
    EXPECT_EQ(d.fhtml_knopf, d.buttonHTML);
    EXPECT_TRUE(d.buttonOK->isDefault());
    // show() returns at once, unlike exec(), so the checks can follow directly and nothing has to
    // close the dialog.
    d.show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(d.grab().save(ablage + QStringLiteral("/auswahltable.png")));
}

}  // namespace
