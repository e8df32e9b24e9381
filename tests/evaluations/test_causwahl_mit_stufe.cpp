// The three-stage selection dialog: what each stage offers after the
// choices before it, and the texts it hands back.
#include "evaluations/causwahl_mit_stufe.h"

#include "foundation/widgets/ccombobox.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Each inner list must hold at least three strings, one per stage in order, because the pointer
// from z.begin() is read at offsets 0 to 2 without a size check.
QList<CStufenEintrag> eintraege(std::initializer_list<std::initializer_list<const char*>> zeilen)
{
    QList<CStufenEintrag> liste;
    for (const auto& z : zeilen) {
        const auto* t = z.begin();
        liste.append({CQString(t[0]), CQString(t[1]), CQString(t[2])});
    }
    return liste;
}

QStringList texte(const CComboBox* box)
{
    QStringList t;
    for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
    return t;
}

// The user picks the entry with that text.
void waehle(CComboBox* box, const QString& text)
{
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
    // setCurrentIndex() does not emit activated, which Qt reserves for user input. Emitting it by
    // hand also covers a pick of the entry that is already current, where no index change would be
    // signalled.
    emit box->activated(i);
}

QStringList wahl(const CAuswahl_mit_Stufe& d)
{
    return {d.gib_stufe1(), d.gib_stufe2(), d.gib_stufe3()};
}

TEST(AuswahlMitStufe, StagesFollowTheChoicesBefore)
{
    // The rows hold one duplicate (A, x, 3), one empty stage-2 text under Z and one empty stage-1
    // text, so that merging, the second empty entry and the skipped row all show up in the
    // expected lists.
    CAuswahl_mit_Stufe d(nullptr, CQString(), true, Qt::WindowFlags(),
                         eintraege({{"B", "x", "1"}, {"A", "y", "2"}, {"A", "x", "3"}, {"A", "x", "3"},
                                    {"a", "z", "4"}, {"Z", "", "5"}, {"Z", "w", "6"}, {"", "q", "7"}}));
    // Code-unit order: upper case before lower case; an empty stage-1 text
    // is never offered.
    EXPECT_EQ(texte(d.form.cBoxStufe1), (QStringList{"A", "B", "Z", "a"}));
    EXPECT_EQ(texte(d.form.cBoxStufe2), (QStringList{"", "x", "y"}));
    // Stage 3 starts without any entry. After a stage-1 pick it holds one empty entry instead, as
    // the steps below expect.
    EXPECT_EQ(d.form.cBoxStufe3->count(), 0);
    EXPECT_EQ(wahl(d), (QStringList{"A", "", ""}));

    // One pick and the state expected after it. The steps run in sequence on the same dialog, so a
    // step builds on the picks before it and the order of the table matters.
    struct Schritt {
        int stufe;
        const char* text;
        QStringList stufe2;
        QStringList stufe3;
        QStringList wahl;
    };
    // First step traced: A with x leaves the two equal rows (A, x, 3), which give "3" once, after
    // the empty entry. B's "1" stays out although its stage-2 text is also "x".
    const Schritt schritte[] = {
        {2, "x", {"", "x", "y"}, {"", "3"}, {"A", "x", ""}},
        {3, "3", {"", "x", "y"}, {"", "3"}, {"A", "x", "3"}},
        // A new stage 1 empties the later choices and stage 3.
        {1, "B", {"", "x"}, {""}, {"B", "", ""}},
        {2, "x", {"", "x"}, {"", "1"}, {"B", "x", ""}},
        // An empty stage-2 text gives stage 2 a second empty entry.
        {1, "Z", {"", "", "w"}, {""}, {"Z", "", ""}},
        {2, "", {"", "", "w"}, {"", "5"}, {"Z", "", ""}},
        {3, "5", {"", "", "w"}, {"", "5"}, {"Z", "", "5"}},
        // Picking stage 1 again, the same text, still renews the rest.
        {1, "Z", {"", "", "w"}, {""}, {"Z", "", ""}},
    };
    for (const Schritt& s : schritte) {
        CComboBox* box = s.stufe == 1 ? d.form.cBoxStufe1 : s.stufe == 2 ? d.form.cBoxStufe2 : d.form.cBoxStufe3;
        waehle(box, QString::fromUtf8(s.text));
        EXPECT_EQ(texte(d.form.cBoxStufe2), s.stufe2) << s.stufe << " " << s.text;
        EXPECT_EQ(texte(d.form.cBoxStufe3), s.stufe3) << s.stufe << " " << s.text;
        EXPECT_EQ(wahl(d), s.wahl) << s.stufe << " " << s.text;
    }
}

TEST(AuswahlMitStufe, AcceptKeepsAndCancelEmptiesTheChoices)
{
    const auto liste = eintraege({{"B", "x", "1"}, {"A", "y", "2"}});
    {
        CAuswahl_mit_Stufe d(nullptr, CQString(), true, Qt::WindowFlags(), liste);
        d.show();
        d.form.OkButton->click();
        EXPECT_EQ(d.result(), 1);
        // Nothing was picked, yet stage 1 returns "A": the first entry in sorted order is preset,
        // although B comes first in the data.
        EXPECT_EQ(wahl(d), (QStringList{"A", "", ""}));
    }
    {
        CAuswahl_mit_Stufe d(nullptr, CQString(), true, Qt::WindowFlags(), liste);
        d.show();
        waehle(d.form.cBoxStufe2, QStringLiteral("y"));
        waehle(d.form.cBoxStufe3, QStringLiteral("2"));
        // Cancel clears stage 1 too, which held the preset "A", so the caller gets three empty
        // texts and not the last picks.
        d.form.AbbruchButton->click();
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(wahl(d), (QStringList{"", "", ""}));
    }
    {
        // Without data stage 2 still gets its leading empty entry and OK still ends with 1, so an
        // accepted dialog can hand back three empty texts.
        CAuswahl_mit_Stufe d(nullptr, CQString(), true, Qt::WindowFlags(), {});
        EXPECT_EQ(d.form.cBoxStufe1->count(), 0);
        EXPECT_EQ(texte(d.form.cBoxStufe2), (QStringList{""}));
        EXPECT_EQ(d.form.cBoxStufe3->count(), 0);
        d.show();
        d.form.OkButton->click();
        EXPECT_EQ(d.result(), 1);
        EXPECT_EQ(wahl(d), (QStringList{"", "", ""}));
    }
}

TEST(AuswahlMitStufe, FormAndTexts)
{
    CAuswahl_mit_Stufe d(nullptr, CQString(), true, Qt::WindowFlags(),
                         eintraege({{"Mittelspannung", "UW Nord", "Abgang 1"}, {"Niederspannung", "ON 12", "L3"}}));
    EXPECT_EQ(d.objectName(), QStringLiteral("ui_auswahl_mit_stufe"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Auswahl"));
    EXPECT_EQ(d.size(), QSize(735, 178));
    EXPECT_EQ(d.form.gBoxFilter->title(), QStringLiteral("Auswahl"));
    EXPECT_EQ(d.form.OkButton->text(), QStringLiteral("Übernehmen"));
    EXPECT_FALSE(d.form.OkButton->isDefault());
    for (const char* name : {"gBoxFilter", "Lstufe1", "cBoxStufe1", "Lstufe2", "cBoxStufe2", "Lstufe3",
                             "cBoxStufe3", "AbbruchButton", "OkButton"})
        EXPECT_NE(d.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(d.form.Lstufe2->text(), QStringLiteral("Stufe2"));
    // Stages count from 1. The calls with 4 and 0 must change nothing; if they were clamped to the
    // nearest stage, the labels of stages 3 and 1 checked below would read "nichts".
    d.setze_bezeichnung(CQString("Spannungsebene"), 1);
    d.setze_bezeichnung(CQString("Umspannwerk"), 2);
    d.setze_bezeichnung(CQString("Abgang oder Leitung"), 3);
    d.setze_bezeichnung(CQString("nichts"), 4);
    d.setze_bezeichnung(CQString("nichts"), 0);
    EXPECT_EQ(d.form.Lstufe1->text(), QStringLiteral("Spannungsebene"));
    EXPECT_EQ(d.form.Lstufe3->text(), QStringLiteral("Abgang oder Leitung"));
    waehle(d.form.cBoxStufe2, QStringLiteral("UW Nord"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    d.show();
    EXPECT_TRUE(d.grab().save(ablage + QStringLiteral("/stufenauswahl.png")));
}

}  // namespace
