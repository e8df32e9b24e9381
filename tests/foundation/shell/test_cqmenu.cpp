/*
 * Checks menu entries that are addressed by integer ids, and a toolbar that keeps its visibility
 * and docking area in a short text. Entries go in through free functions that take the menu as
 * first argument; triggering the action then has to bring its id out through cactivated(int).
 * Widgets are local to each test, but the counter for automatic ids runs on through the whole
 * process.
 */
#include "foundation/shell/cqmenu.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPointer>
#include <QSignalSpy>

TEST(CQAction, AutomatischeIdsZaehlenAbwaerts)
{
    CQAction a(nullptr);
    CQAction b(nullptr);
    // The exact value stays open, because actions made earlier in the process move the count. What
    // is fixed is the range below -1 and the step of -1 between two neighbours.
    EXPECT_LT(a.gib_id(), -1);
    EXPECT_EQ(b.gib_id(), a.gib_id() - 1);
    QSignalSpy spy(&a, SIGNAL(cactivated(int)));
    a.trigger();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), a.gib_id());
}

TEST(CQMenu, EintragMitIdUndIndex)
{
    CQMenu menue;
    fuege_eintrag_ein(&menue, QString("a"), 1);
    fuege_eintrag_ein(&menue, QString("b"), 2);
    fuege_eintrag_ein(&menue, QString("c"), 3);
    // The last argument is the position: 0 puts id 7 ahead of 1, 2 and 3, so its index is 0. An id
    // that no entry has gives index -1.
    EXPECT_EQ(fuege_eintrag_ein(&menue, QString("neu"), 7, 0), 7);
    EXPECT_EQ(gib_index(&menue, 7), 0);
    EXPECT_EQ(gib_index(&menue, 99), -1);
    EXPECT_EQ(QString(gib_eintragstext(&menue, 2)), QString("b"));
    QSignalSpy spy(&menue, SIGNAL(cactivated(int)));
    gib_aktion(&menue, 7)->trigger();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 7);

    QAction fremd("x", nullptr);
    menue.addAction(&fremd);
    // A plain QAction that was added past the helper functions has no id and is reported as 0.
    EXPECT_EQ(gib_eintrags_id(&menue, &fremd), 0);
    EXPECT_EQ(gib_eintrags_id(&menue, gib_aktion(&menue, 3)), 3);
    aktiviere_eintrag(&menue, 3, false);
    EXPECT_FALSE(gib_aktion(&menue, 3)->isEnabled());
    setze_eintrag(&menue, 3, QIcon(), "C");
    EXPECT_EQ(QString(gib_eintragstext(&menue, 3)), QString("C"));
    QPointer<CQAction> zwei = gib_aktion(&menue, 2);
    entferne_eintrag(&menue, 2);
    EXPECT_EQ(gib_aktion(&menue, 2), nullptr);
    // Removing an entry takes it out of the menu but does not delete the action; the QPointer
    // would be null otherwise.
    EXPECT_FALSE(zwei.isNull());
    menue.removeAction(&fremd);
}

TEST(CQMenu, UntermenueUndLeeren)
{
    CQMenu menue;
    CQMenu unter(&menue);
    EXPECT_EQ(fuege_eintrag_ein(&menue, QString("Unter"), &unter, 5), 5);
    EXPECT_EQ(unter.gib_menue_aktion()->menu(), &unter);
    // A null submenu is refused: the result is 0, not the requested id 6.
    EXPECT_EQ(fuege_eintrag_ein(&menue, QString("x"), static_cast<CQMenu*>(nullptr), 6), 0);

    QPointer<QAction> trenner = gib_aktion(&menue, fuege_trenner_ein(&menue));
    const int id = fuege_eintrag_ein(&menue, QString("bleibt"));
    QPointer<QAction> bleibt = gib_aktion(&menue, id);
    ASSERT_FALSE(trenner.isNull());
    // Clearing treats the two kinds differently: the separator is deleted, while the ordinary
    // entry is only detached and lives on.
    leere_menue(&menue);
    EXPECT_TRUE(menue.actions().isEmpty());
    EXPECT_TRUE(trenner.isNull());
    EXPECT_FALSE(bleibt.isNull());
}

TEST(CQMenu, EmpfaengerBekommtId)
{
    CQMenu menue;
    QSignalSpy ziel(&menue, SIGNAL(cactivated(int)));
    CQMenu empfaenger;
    QSignalSpy beim_empfaenger(&empfaenger, SIGNAL(cactivated(int)));
    const int id = fuege_eintrag_ein(&menue, QString("x"), &empfaenger, SLOT(SlotTriggered(int)),
                                     QKeySequence(), 11);
    gib_aktion(&menue, id)->trigger();
    // The receiver's slot emits cactivated in its turn, so one trigger shows up once at each menu.
    EXPECT_EQ(beim_empfaenger.count(), 1);
    EXPECT_EQ(ziel.count(), 1);
}

TEST(CQToolBar, ZustandLesen)
{
    // The text holds pairs of name and value. "T;0;S;1-8;" skips the pair for T and reads visible
    // in area 8 for S. "S;0;" means hidden, with the constructor's area 4 kept. A name without a
    // value, as in "T;1;S", also ends hidden in area 4.
    struct Fall {
        const char* text;
        bool sichtbar;
        int bereich;
    } faelle[] = {
        {"S;1-2;", true, 2}, {"S;0;", false, 4}, {"T;1-2;", false, 4}, {"x", true, 4},
        {"T;1;S", false, 4}, {"T;0;S;1-8;", true, 8},
    };
    for (const Fall& f : faelle) {
        CQToolBar leiste(CQString("Titel"), CQString("S"), 4, CQString(), nullptr);
        EXPECT_EQ(leiste.lese_zustand(CQString(f.text)), f.bereich) << f.text;
        EXPECT_EQ(leiste.ist_sichtbar(), f.sichtbar) << f.text;
    }
}

TEST(CQToolBar, ZustandImFensterUndHerausnehmen)
{
    QMainWindow fenster;
    CQToolBar leiste(CQString("Titel"), CQString("S"), Qt::LeftToolBarArea, CQString(), &fenster);
    fenster.show();
    // The second 1 is the numeric value of Qt::LeftToolBarArea. A hidden bar writes a plain 0 and
    // drops the area.
    EXPECT_EQ(QString(leiste.gib_zustand()), QString("S;1-1;"));
    leiste.hide();
    EXPECT_EQ(QString(leiste.gib_zustand()), QString("S;0;"));
    leiste.entferne_aus_fenster();
    EXPECT_TRUE(leiste.ist_entfernt());
    EXPECT_FALSE(leiste.isEnabled());
    leiste.fuege_in_fenster_ein();
    EXPECT_TRUE(leiste.isHidden()); // hidden before, stays hidden
    EXPECT_FALSE(leiste.ist_sichtbar());
    leiste.show();
    leiste.entferne_aus_fenster();
    // The state still tells what held before the removal, so a layout saved while the bar is out
    // of the window does not lose it.
    EXPECT_EQ(QString(leiste.gib_zustand()), QString("S;1-1;"));
    leiste.fuege_in_fenster_ein();
    EXPECT_FALSE(leiste.isHidden());
    EXPECT_EQ(fenster.toolBarArea(&leiste), Qt::LeftToolBarArea);
}
