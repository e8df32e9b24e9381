// The menu filled from an item model: row budget, lazy submenus,
// separators, signals and elided texts.
#include "browser/modelmenu.h"

#include "tests/browser/test_dialoge_hilfen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QPixmap>
#include <QSignalSpy>
#include <QStandardItemModel>

using browser_test::beschreibung;
using browser_test::oeffne;
using browser_test::untermenue;

namespace {

// Fills a ModelMenu from small item models and compares the resulting entries with short text
// descriptions. A test builds the model, sets it and any limits or roles on the menu, then emits
// aboutToShow through oeffne(), which is the moment the menu reads the model. Submenus start empty
// and need an opening of their own. Opening the top level again rebuilds it, so pointers to its
// earlier submenus and actions must not be used afterwards. The models are children of the menu
// under test and go with it.
constexpr int kstatus_rolle = Qt::UserRole + 1;
// Both roles lie above Qt::UserRole and so do not collide with Qt's own. The menu knows nothing of
// them until a test passes them to its setters.
constexpr int ktrenner_rolle = Qt::UserRole + 2;

// The item has no owner until it is appended to a model or to another item, which then deletes it.
// The status is stored even when it is a null string, so an entry can have the role and still no
// text.
QStandardItem* eintrag(const QString& text, const QString& status = QString())
{
    auto* item = new QStandardItem(text);
    item->setData(status, kstatus_rolle);
    return item;
}

// The text "----" makes the item recognisable in a menu that does not treat it as a separator.
QStandardItem* trenner()
{
    auto* item = new QStandardItem(QStringLiteral("----"));
    item->setData(true, ktrenner_rolle);
    return item;
}

// The texts E0, E1 and so on carry the row number, so an expected list shows directly which rows
// were taken. The model belongs to eltern.
QStandardItemModel* flach(int zeilen, QObject* eltern)
{
    auto* modell = new QStandardItemModel(eltern);
    for (int i = 0; i < zeilen; ++i) modell->appendRow(eintrag(QStringLiteral("E%1").arg(i)));
    return modell;
}

// Submenu actions are included; only separators are left out.
QList<QAction*> eintraege(const QMenu* menu)
{
    QList<QAction*> liste;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) liste << a;
    return liste;
}

// Uses the two hooks around filling: beforeFill puts an entry of its own ahead of the model's
// rows, and afterFill counts the completed fills.
class MitFestenEintraegen : public ModelMenu {
public:
    using ModelMenu::ModelMenu;
    // Replaced on every fill, so it refers to the entry of the latest opening.
    QAction* fest = nullptr;
    int nachher = 0;

protected:
    bool beforeFill() override
    {
        fest = addAction(QStringLiteral("Fest"));
        return true;
    }
    void afterFill() override { ++nachher; }
};

}  // namespace

TEST(ModelMenu, ZeilenbudgetDerObersteEbene)
{
    // In the limited cases with enough rows, the number listed is the limit plus the separator
    // position: 7 + (-1) = 6 rows by default, and 3 + 2 = 5 rows with a separator after the
    // second. A limit of -1 lists everything, and a model shorter than the budget is listed in
    // full.
    struct Fall {
        int grenze;
        int trenner_nach;
        int zeilen;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        // The defaults list six rows, not seven.
        {7, -1, 10, {"E0", "E1", "E2", "E3", "E4", "E5"}},
        {-1, -1, 10, {"E0", "E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9"}},
        {3, 2, 10, {"E0", "E1", "|", "E2", "E3", "E4"}},
        {7, -1, 2, {"E0", "E1"}},
        {-1, -1, 0, {}},
    };
    for (const Fall& f : faelle) {
        // A new menu per case, so no limit or entry carries over.
        ModelMenu menu;
        menu.setSourceModel(flach(f.zeilen, &menu));
        menu.setRowLimit(f.grenze);
        menu.setSeparatorAfter(f.trenner_nach);
        oeffne(&menu);
        EXPECT_EQ(beschreibung(&menu), f.erwartet) << f.grenze << " " << f.trenner_nach << " " << f.zeilen;
    }
}

TEST(ModelMenu, StandardwerteUndOhneModellLeer)
{
    ModelMenu menu;
    EXPECT_EQ(menu.rowLimit(), 7);
    EXPECT_EQ(menu.separatorAfter(), -1);
    // Role 0 means that no role is set, although Qt::DisplayRole has the same number.
    EXPECT_EQ(menu.statusTextRole(), 0);
    EXPECT_EQ(menu.separatorFlagRole(), 0);
    EXPECT_EQ(menu.sourceModel(), nullptr);
    EXPECT_FALSE(menu.rootItem().isValid());
    // Opening without a model is allowed and leaves the menu empty.
    oeffne(&menu);
    EXPECT_TRUE(menu.actions().isEmpty());
}

TEST(ModelMenu, OrdnerFuellenSichBeimErstenOeffnenEinmal)
{
    ModelMenu menu;
    auto* modell = new QStandardItemModel(&menu);
    auto* ordner = eintrag(QStringLiteral("Ordner"));
    ordner->appendRow(eintrag(QStringLiteral("A")));
    auto* innen = eintrag(QStringLiteral("Innen"));
    innen->appendRow(eintrag(QStringLiteral("I1")));
    ordner->appendRow(innen);
    ordner->appendRow(eintrag(QStringLiteral("B")));
    modell->appendRow(ordner);
    modell->appendRow(eintrag(QStringLiteral("Oben")));
    menu.setSourceModel(modell);
    oeffne(&menu);

    EXPECT_EQ(beschreibung(&menu), (QStringList{"Ordner>", "Oben"}));
    QMenu* unter = untermenue(&menu, QStringLiteral("Ordner"));
    ASSERT_NE(unter, nullptr);
    EXPECT_EQ(unter->parent(), &menu);
    // The folder's rows are not read until the submenu itself opens.
    EXPECT_TRUE(unter->actions().isEmpty());
    // The submenu's action carries the model index of its folder, which ties the empty submenu to
    // the rows it will list.
    EXPECT_EQ(qvariant_cast<QModelIndex>(unter->menuAction()->data()), modell->index(0, 0));

    oeffne(unter);
    // A folder lists all its rows, whatever the top level's budget.
    EXPECT_EQ(beschreibung(unter), (QStringList{"A", "Innen>", "B"}));
    // Entries inside a folder are children of the top menu, not of the submenu that shows them.
    // Nested submenus are skipped because their action belongs to the submenu itself.
    for (QAction* a : unter->actions()) {
        if (!a->menu()) {
            EXPECT_EQ(a->parent(), &menu);
        }
    }
    QMenu* tief = untermenue(unter, QStringLiteral("Innen"));
    ASSERT_NE(tief, nullptr);
    oeffne(tief);
    EXPECT_EQ(beschreibung(tief), (QStringList{"I1"}));

    // Not refilled on later openings, even when the model grew.
    ordner->appendRow(eintrag(QStringLiteral("C")));
    oeffne(unter);
    EXPECT_EQ(beschreibung(unter), (QStringList{"A", "Innen>", "B"}));

    // A rebuilt top level has a new, empty submenu; the old ones are gone.
    oeffne(&menu);
    // Looked up again, because the rebuild has replaced the submenu that unter pointed to. The new
    // one reads the model afresh and so includes C.
    QMenu* neu = untermenue(&menu, QStringLiteral("Ordner"));
    ASSERT_NE(neu, nullptr);
    EXPECT_TRUE(neu->actions().isEmpty());
    oeffne(neu);
    EXPECT_EQ(beschreibung(neu), (QStringList{"A", "Innen>", "B", "C"}));
}

TEST(ModelMenu, WiederholtesOeffnenHaeuftNichts)
{
    ModelMenu menu;
    auto* modell = new QStandardItemModel(&menu);
    auto* ordner = eintrag(QStringLiteral("Ordner"));
    ordner->appendRow(eintrag(QStringLiteral("A")));
    modell->appendRow(ordner);
    modell->appendRow(eintrag(QStringLiteral("B")));
    menu.setSourceModel(modell);
    oeffne(&menu);
    oeffne(untermenue(&menu, QStringLiteral("Ordner")));
    // Counted after one complete round, as the submenu's content exists only then. findChildren
    // searches the whole tree, so entries parented to the top menu are included.
    const int menues = menu.findChildren<QMenu*>().size();
    const int aktionen = menu.findChildren<QAction*>().size();
    for (int i = 0; i < 5; ++i) {
        oeffne(&menu);
        oeffne(untermenue(&menu, QStringLiteral("Ordner")));
    }
    // No event loop runs between the openings, so objects merely marked for later deletion would
    // still be counted here.
    EXPECT_EQ(menu.findChildren<QMenu*>().size(), menues);
    EXPECT_EQ(menu.findChildren<QAction*>().size(), aktionen);
}

TEST(ModelMenu, TrennerRolleGiltAuchImOrdner)
{
    ModelMenu menu;
    auto* modell = new QStandardItemModel(&menu);
    auto* ordner = eintrag(QStringLiteral("Ordner"));
    ordner->appendRow(eintrag(QStringLiteral("A")));
    ordner->appendRow(trenner());
    ordner->appendRow(eintrag(QStringLiteral("B")));
    modell->appendRow(ordner);
    modell->appendRow(trenner());
    menu.setSourceModel(modell);

    // Without the role set, the marked item is an ordinary entry.
    oeffne(&menu);
    EXPECT_EQ(beschreibung(&menu), (QStringList{"Ordner>", "----"}));

    // A changed role shows at the next opening, which rebuilds the entries. The submenu must be
    // fetched after that.
    menu.setSeparatorFlagRole(ktrenner_rolle);
    oeffne(&menu);
    EXPECT_EQ(beschreibung(&menu), (QStringList{"Ordner>", "|"}));
    QMenu* unter = untermenue(&menu, QStringLiteral("Ordner"));
    oeffne(unter);
    EXPECT_EQ(beschreibung(unter), (QStringList{"A", "|", "B"}));
}

TEST(ModelMenu, GewaehlterEintragMeldetGenauEinmal)
{
    ModelMenu menu;
    auto* modell = new QStandardItemModel(&menu);
    auto* ordner = eintrag(QStringLiteral("Ordner"));
    ordner->appendRow(eintrag(QStringLiteral("Tief")));
    modell->appendRow(ordner);
    modell->appendRow(eintrag(QStringLiteral("Oben")));
    menu.setSourceModel(modell);
    QSignalSpy gewaehlt(&menu, &ModelMenu::activated);
    // Opened three times on purpose: if every fill added another signal connection, a single
    // trigger would be reported three times.
    for (int i = 0; i < 3; ++i) oeffne(&menu);
    eintraege(&menu).last()->trigger();
    ASSERT_EQ(gewaehlt.count(), 1);
    EXPECT_EQ(gewaehlt.at(0).at(0).value<QModelIndex>(), modell->index(1, 0));

    // Qt also passes a submenu's entry on to the menu above it.
    QMenu* unter = untermenue(&menu, QStringLiteral("Ordner"));
    oeffne(unter);
    // Drops the report from the top-level entry so that the count below belongs to the nested one.
    gewaehlt.clear();
    unter->actions().first()->trigger();
    ASSERT_EQ(gewaehlt.count(), 1);
    // The reported index is the nested one: row 0 beneath the folder in row 0.
    EXPECT_EQ(gewaehlt.at(0).at(0).value<QModelIndex>(), modell->index(0, 0, modell->index(0, 0)));
}

TEST(ModelMenu, FesteEintraegeVorDemModellOhneMeldung)
{
    MitFestenEintraegen menu;
    menu.setSourceModel(flach(2, &menu));
    QSignalSpy gewaehlt(&menu, &ModelMenu::activated);
    oeffne(&menu);
    EXPECT_EQ(beschreibung(&menu), (QStringList{"Fest", "|", "E0", "E1"}));
    EXPECT_EQ(menu.nachher, 1);
    // The fixed entry stands for no model row, so choosing it must not emit activated.
    menu.fest->trigger();
    EXPECT_EQ(gewaehlt.count(), 0);
    oeffne(&menu);
    // The second opening shows the fixed entry and its separator once, so a refill clears them
    // too.
    EXPECT_EQ(beschreibung(&menu), (QStringList{"Fest", "|", "E0", "E1"}));
}

TEST(ModelMenu, HoveredNurMitStatustext)
{
    ModelMenu menu;
    auto* modell = new QStandardItemModel(&menu);
    modell->appendRow(eintrag(QStringLiteral("Leer"), QString()));
    modell->appendRow(eintrag(QStringLiteral("Voll"), QStringLiteral("http://example.org/")));
    menu.setSourceModel(modell);
    menu.setStatusTextRole(kstatus_rolle);
    // The overload has to be named, because QMenu already has a hovered signal that passes an
    // action.
    QSignalSpy texte(&menu, qOverload<const QString&>(&ModelMenu::hovered));
    oeffne(&menu);
    for (QAction* a : eintraege(&menu)) a->hover();
    // Two entries are hovered and one signal arrives: an empty status text is not reported.
    ASSERT_EQ(texte.count(), 1);
    EXPECT_EQ(texte.at(0).at(0).toString(), QStringLiteral("http://example.org/"));
}

TEST(ModelMenu, LangeTexteInDerMitteGekuerztSymboleNurAlsIcon)
{
    ModelMenu menu;
    auto* modell = new QStandardItemModel(&menu);
    // 6 + 200 + 4 = 210 characters, far wider than the limit of 30 times the width of "m". The
    // distinct start and end reveal where the text was cut.
    const QString lang = QStringLiteral("Anfang") + QString(200, QLatin1Char('x')) + QStringLiteral("Ende");
    auto* langer = eintrag(lang);
    QPixmap bild(8, 8);
    bild.fill(Qt::red);
    langer->setIcon(QIcon(bild));
    modell->appendRow(langer);
    auto* kurz = eintrag(QStringLiteral("kurz"));
    // A string in the decoration role is not an icon and must leave the entry without one.
    kurz->setData(QStringLiteral("kein Symbol"), Qt::DecorationRole);
    modell->appendRow(kurz);
    menu.setSourceModel(modell);
    oeffne(&menu);

    const QList<QAction*> liste = eintraege(&menu);
    ASSERT_EQ(liste.size(), 2);
    // The width has to be measured with the menu's own font, otherwise the limit below would refer
    // to another one.
    const QFontMetrics masse(menu.font());
    const QString gezeigt = liste[0]->text();
    EXPECT_NE(gezeigt, lang);
    EXPECT_TRUE(gezeigt.startsWith(QStringLiteral("Anfang")));
    EXPECT_TRUE(gezeigt.endsWith(QStringLiteral("Ende")));
    // U+2026 is the single ellipsis character, not three dots.
    EXPECT_TRUE(gezeigt.contains(QChar(0x2026)));
    EXPECT_LE(masse.horizontalAdvance(gezeigt), 30 * masse.horizontalAdvance(QLatin1Char('m')));
    EXPECT_FALSE(liste[0]->icon().isNull());
    EXPECT_EQ(liste[1]->text(), QStringLiteral("kurz"));
    EXPECT_TRUE(liste[1]->icon().isNull());
}

TEST(ModelMenu, WurzelBestimmtDieObersteEbene)
{
    ModelMenu menu;
    auto* modell = new QStandardItemModel(&menu);
    auto* ordner = eintrag(QStringLiteral("Ordner"));
    ordner->appendRow(eintrag(QStringLiteral("A")));
    ordner->appendRow(eintrag(QStringLiteral("B")));
    modell->appendRow(ordner);
    menu.setSourceModel(modell);
    // The children of the root item form the top level; the folder itself does not appear.
    menu.setRootItem(modell->index(0, 0));
    oeffne(&menu);
    EXPECT_EQ(beschreibung(&menu), (QStringList{"A", "B"}));
}
