// Choosing an evaluation's result columns: heading keys, the rewritten
// column choice and the chooser's dialog name.
#include "evaluations/ergebnisspaltenwahl.h"

#include "evaluations/cawauswahltable.h"
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cspaltenauswahl.h"

#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStandardItemModel>
#include <QMap>
#include <QTimer>

namespace {

using Liste = QVector<QPair<int, bool>>;

// Keeps the order and the chosen flags in ergall but the headings in a map by id, so a heading
// stays with its column when ergall is rearranged.
class SpaltenAuswertung : public CBasisAuswertungen {
public:
    // (id, heading, chosen) per column in the current order.
    SpaltenAuswertung(const QVector<std::tuple<int, QString, bool>>& spalten)
        : CBasisAuswertungen(nullptr, CQString())
    {
        for (const auto& [id, kopf, an] : spalten) {
            ergall.append({id, an});
            fkopf[id] = kopf;
        }
        // The count and the active variants are derived from ergall, so both steps have to follow
        // the loop that fills it.
        erg_all = ergall.size();
        baue_aktive_varianten();
    }
    CQString gib_ergebnisueberschrift(int i) override
    {
        // Takes a position in the current order, not an id, and turns it into the id for the
        // lookup. Positions outside ergall give "?".
        return i >= 0 && i < ergall.size() ? CQString(fkopf.value(ergall[i].first)) : CQString("?");
    }
    CQString gib_auswertungstypname(int) override { return hilfe; }
    CQString gib_ergebnisvariable(int i) override { return CQString(QStringLiteral("var%1").arg(i)); }
    QMap<int, QString> fkopf;
    CQString hilfe;
};

// Chosen columns move to the front in the order of the choice; the others follow in their old
// order, switched off. Choosing C and A from A, B, C gives 3, 1, 2. Unknown headings are skipped,
// and a repeated one counts once.
TEST(Ergebnisspaltenwahl, NeueReihenfolge)
{
    const struct {
        const char* fall;
        QStringList auswahl;
        Liste erwartet;
    } faelle[] = {
        {"umgeordnet", {"C", "A"}, {{3, true}, {1, true}, {2, false}}},
        {"unbekannte Ueberschrift", {"X", "B"}, {{2, true}, {1, false}, {3, false}}},
        {"keine", {}, {{1, false}, {2, false}, {3, false}}},
        {"doppelt", {"A", "A", "B"}, {{1, true}, {2, true}, {3, false}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Built anew for each case, since taking over a choice rewrites ergall.
        SpaltenAuswertung a({{1, "A", true}, {2, "B", false}, {3, "C", true}});
        CSpaltenauswahl d(nullptr, CQString("t"), Qt::WindowFlags(), true);
        // Fills the chooser and returns the heading-to-id map that uebernimm_spaltenauswahl()
        // needs to turn the chosen texts back into columns.
        const auto ids = fuelle_spaltenauswahl(d, a);
        EXPECT_EQ(d.gib_auswahltexte(), (QStringList{"A", "C"}));
        uebernimm_spaltenauswahl(a, f.auswahl, ids);
        EXPECT_EQ(a.ergall, f.erwartet);
        int aktive = 0;
        for (const auto& e : f.erwartet) aktive += e.second ? 1 : 0;
        EXPECT_EQ(a.gib_anzahl_aktive_ergebnisse(), aktive);
    }
}

// Both headings become "Dauer in min" once their line breaks are spaces. The later column replaces
// the earlier one in the map, so the choice switches on id 2 while id 1 stays off.
TEST(Ergebnisspaltenwahl, GleicherSchluesselNimmtDieSpaetereSpalte)
{
    SpaltenAuswertung a({{1, "Dauer\nin min", false}, {2, "Dauer in\nmin", false}, {3, "Anzahl", true}});
    CSpaltenauswahl d(nullptr, CQString("t"), Qt::WindowFlags(), true);
    const auto ids = fuelle_spaltenauswahl(d, a);
    EXPECT_EQ(ids.value(QStringLiteral("Dauer in min")), 2u);
    uebernimm_spaltenauswahl(a, {QStringLiteral("Dauer in min")}, ids);
    EXPECT_EQ(a.ergall, (Liste{{2, true}, {1, false}, {3, false}}));
}

// Hyphens vanish and spaces become underscores, so " - " leaves two underscores in a row. An empty
// name falls back to "Auswahlliste".
TEST(Ergebnisspaltenwahl, Dialogname)
{
    const struct {
        const char* hilfe;
        const char* name;
    } faelle[] = {{"Stoerungsliste - Netz", "Stoerungsliste__Netz"}, {"", "Auswahlliste"}, {"A-B C", "AB_C"}};
    for (const auto& f : faelle) {
        SpaltenAuswertung a({});
        a.hilfe = CQString(f.hilfe);
        EXPECT_EQ(gib_spaltendialogname(a), QString::fromLatin1(f.name));
    }
}

TEST(Ergebnisspaltenwahl, NurBestaetigtWirdGeschrieben)
{
    SpaltenAuswertung a({{1, "A", true}, {2, "B", false}});
    const Liste vorher = a.ergall;
    // Queued before the call because the dialog blocks; the timer fires inside the dialog's own
    // event loop. A failed ASSERT in here leaves only the lambda, not the test.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CSpaltenauswahl*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->AbbruchSlot();
    });
    EXPECT_FALSE(waehle_ergebnisspalten(nullptr, a));
    EXPECT_EQ(a.ergall, vorher);

    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CSpaltenauswahl*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // Choosing all columns raises the active count from 1 to 2, which shows that the confirmed
        // choice was really written back.
        d->AlleSlot();
        d->OkSlot();
    });
    EXPECT_TRUE(waehle_ergebnisspalten(nullptr, a));
    EXPECT_EQ(a.gib_anzahl_aktive_ergebnisse(), 2);
}

// A missing item reads as "-", so the checks can tell it from an item with an empty text.
QStringList spalte(QStandardItemModel* m, int s)
{
    QStringList texte;
    for (int r = 0; r < m->rowCount(); ++r) texte << (m->item(r, s) ? m->item(r, s)->text() : QStringLiteral("-"));
    return texte;
}

// The customer number decides the layout: 9 and 79 get four columns and the HTML button, 1 gets
// only the headings. The KZ column shows the id padded to three digits, so 5 becomes "005".
TEST(Ergebnisspaltenwahl, Haekchenliste)
{
    const struct {
        unsigned kunde;
        QStringList kopf;
        QStringList kz;
    } faelle[] = {
        {9, {"Ergebnisspalte", "KZ", "Variable", "Text"}, {"123", "005", "042"}},
        {79, {"Ergebnisspalte", "KZ", "Variable", "Text"}, {"123", "005", "042"}},
        {1, {"Ergebnisspalte"}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kunde);
        SpaltenAuswertung a({{123, "Anzahl\nNetze", true}, {5, "Dauer", false}, {42, "Kunden", true}});
        a.hilfe = CQString("Netz - Liste");
        QTimer::singleShot(0, [&f] {
            auto* d = qobject_cast<CAwAuswahltable*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Ergebnisspalten auswählen"));
            // The help button's name follows the same replacement as the chooser's dialog name:
            // "Netz - Liste" turns into "Netz__Liste".
            EXPECT_EQ(d->buttonHelp->objectName(), QStringLiteral("Netz__Liste"));
            EXPECT_EQ(d->buttonHTML->isVisible(), !f.kz.isEmpty());
            QStringList kopf;
            QStandardItemModel* m = d->gib_modell();
            for (int s = 0; s < m->columnCount(); ++s) kopf << m->headerData(s, Qt::Horizontal).toString();
            EXPECT_EQ(kopf, f.kopf);
            EXPECT_EQ(spalte(m, 0), (QStringList{"Anzahl Netze", "Dauer", "Kunden"}));
            if (!f.kz.isEmpty()) {
                EXPECT_EQ(spalte(m, 1), f.kz);
                EXPECT_EQ(spalte(m, 2), (QStringList{"var0", "var1", "var2"}));
                EXPECT_EQ(spalte(m, 3), (QStringList{"", "", ""}));
            }
            EXPECT_TRUE(orvesta::test::pruefe_texte_passen(d));
            // One picture is enough, so only the first case saves it; the directory is created
            // beforehand because save() would not do so.
            if (f.kunde == 9) {
                const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
                QDir().mkpath(ablage);
                EXPECT_TRUE(d->grab().save(ablage + QStringLiteral("/ergebnisspalten_liste.png")));
            }
            // Swaps the first two check marks and leaves the third alone. Unlike the chooser
            // above, this list keeps the column order and changes only the flags.
            m->item(0, 0)->setCheckState(Qt::Unchecked);
            m->item(1, 0)->setCheckState(Qt::Checked);
            d->buttonOK->click();
        });
        EXPECT_TRUE(waehle_ergebnisspalten_liste(nullptr, a, f.kunde));
        EXPECT_EQ(a.ergall, (Liste{{123, false}, {5, true}, {42, true}}));
        EXPECT_EQ(a.gib_anzahl_aktive_ergebnisse(), 2);
    }
    // A changed check mark must have no effect when the dialog is left through buttonQuit: the
    // column stays chosen.
    SpaltenAuswertung a({{1, "A", true}});
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CAwAuswahltable*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->gib_modell()->item(0, 0)->setCheckState(Qt::Unchecked);
        d->buttonQuit->click();
    });
    EXPECT_FALSE(waehle_ergebnisspalten_liste(nullptr, a, 9));
    EXPECT_EQ(a.ergall, (Liste{{1, true}}));
}

}  // namespace
