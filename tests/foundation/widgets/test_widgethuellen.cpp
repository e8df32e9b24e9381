/*
 * Checks what the thin wrappers around Qt's check box, push button and label add to their base
 * classes. They carry a name of their own, the check box reports itself on a change, and the push
 * button can be fixed against changes of its enabled state. The widgets are never shown.
 */
#include "foundation/widgets/ccheckbox.h"
#include "foundation/widgets/cpushbutton.h"
#include "foundation/widgets/cqlabel.h"

#include <gtest/gtest.h>


#include <tuple>
#include <vector>

namespace {

TEST(CCheckBoxTest, MeldetJedeZustandsaenderungMitSichSelbst)
{
    CCheckBox box(QStringLiteral("Text"), nullptr, "name");
    EXPECT_EQ(box.fname, CQString("name"));
    std::vector<CCheckBox*> gemeldet;
    QObject::connect(&box, &CCheckBox::state_Changed, [&](CCheckBox* b) { gemeldet.push_back(b); });

    box.setChecked(true);
    box.setChecked(true);  // no change
    box.click();           // as the user toggles it
    box.slot_stat(Qt::Checked);
    // One report each comes from the first setChecked, the click that unchecks the box and the
    // direct call of slot_stat; the repeated setChecked adds none.
    ASSERT_EQ(gemeldet.size(), 3u);
    for (CCheckBox* b : gemeldet) EXPECT_EQ(b, &box);
}

TEST(CCheckBoxTest, OhneNamenLeererName)
{
    // A null pointer is allowed as the name and gives an empty one.
    CCheckBox box(QStringLiteral("Text"), nullptr, nullptr);
    EXPECT_TRUE(box.fname.isEmpty());
    EXPECT_EQ(box.text(), QStringLiteral("Text"));
}

TEST(CPushButtonTest, FesterKnopfBehaeltSeinenZustand)
{
    // (enabled before fixing, the call while fixed) -> stays as before.
    const std::vector<std::tuple<bool, bool>> faelle{{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& [vorher, aufruf] : faelle) {
        CPushButton knopf(QStringLiteral("Ok"), nullptr, CQString("ok"));
        knopf.setEnabled(vorher);
        knopf.setze_fest(true);
        // While the button is fixed, setze_aktiv has no effect: with {true, false} it stays
        // enabled here and is disabled only by the call after the release.
        knopf.setze_aktiv(aufruf);
        EXPECT_EQ(knopf.isEnabled(), vorher) << vorher << aufruf;
        knopf.setze_fest(false);
        knopf.setze_aktiv(aufruf);
        EXPECT_EQ(knopf.isEnabled(), aufruf) << vorher << aufruf;
    }
}

TEST(CPushButtonTest, NameUndAnfangszustand)
{
    CPushButton ohne_text(nullptr, CQString("knopf"));
    EXPECT_EQ(ohne_text.fname, CQString("knopf"));
    EXPECT_TRUE(ohne_text.text().isEmpty());
    EXPECT_FALSE(ohne_text.ist_fest());
    ohne_text.setze_aktiv(false);
    EXPECT_FALSE(ohne_text.isEnabled());
}

TEST(CQLabelTest, NameWirdObjektname)
{
    // Declared before the label, so the label is destroyed first and removes itself from its
    // parent.
    QWidget eltern;
    CQLabel mit_text(QStringLiteral("Schaltleitung"), &eltern);
    EXPECT_EQ(mit_text.text(), QStringLiteral("Schaltleitung"));
    // The constructor that takes a text leaves the name empty.
    EXPECT_TRUE(mit_text.fname.isEmpty());
    EXPECT_FALSE(mit_text.isWindow());

    CQLabel benannt(nullptr, CQString("lname"));
    EXPECT_TRUE(benannt.text().isEmpty());
    EXPECT_EQ(benannt.fname, CQString("lname"));
    // The name also becomes the Qt object name, by which findChild can find the label.
    EXPECT_EQ(benannt.objectName(), QStringLiteral("lname"));
}

}  // namespace
