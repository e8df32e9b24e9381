/*
 * Checks the way of a stage's type through a combo box and back. CUnterbrechungItem fills the box
 * with the types the fault allows, and later turns the chosen text into a code that it stores in
 * the stage. Capture mode and voltage level take part in choosing the texts, so the cases vary
 * both.
 */
#include "zevav/entry/unterbrechung_item.h"

#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vutyptexte.h"

#include "foundation/widgets/ccombobox.h"

#include <gtest/gtest.h>

#include <QComboBox>

namespace {

using erfassung_test::ErfassungTest;

class UnterbrechungItem : public ErfassungTest {};

// The stage types of a fault in ascending code order, the stage's own type
// selected, and a chosen text taken back as its code.
TEST_F(UnterbrechungItem, TypenDerStoerungAufsteigendUndZurueck)
{
    struct Fall {
        int modus;
        int spgruppe;
    };
    for (const Fall f : {Fall{1, 2}, Fall{4, 2}, Fall{4, 0}, Fall{1, 0}}) {
        SCOPED_TRACE(testing::Message() << "modus " << f.modus << " group " << f.spgruppe);
        CStoerung* s = stoerung(f.modus, f.spgruppe, true);
        CVersorgungsstufen* v = s->neue_versorgungsstufe(false);
        std::vector<int> typen = s->gib_erlaubte_vutypen();
        std::sort(typen.begin(), typen.end());
        ASSERT_FALSE(typen.empty());
        // With the highest code set, the selected row has to be the last one. Where several types
        // are allowed, a box left at its first row would fail.
        v->setze_vutyp(typen.back());
        CUnterbrechungItem item(v);
        CComboBox box(nullptr, CQString("vuart"));
        item.lade_vuart_combo(&box, v);
        ASSERT_EQ(box.count(), static_cast<int>(typen.size()));
        for (int i = 0; i < box.count(); ++i) {
            EXPECT_EQ(box.itemText(i), QString(gib_vutyp_name(typen[i], s->gib_spannungsebene(), f.modus)));
            EXPECT_EQ(box.itemData(i, Qt::ToolTipRole).toString(),
                      QString(gib_vutyp_langname(typen[i], s->gib_spannungsebene(), f.modus)));
        }
        EXPECT_EQ(box.currentIndex(), box.count() - 1);
        // Changing the index alone is not expected to store anything here; the explicit read that
        // follows returns the code and writes it.
        box.setCurrentIndex(0);
        EXPECT_EQ(item.lies_vuart_combo(&box, v), typen.front());
        EXPECT_EQ(v->gib_vutyp(), typen.front());
    }
}

TEST_F(UnterbrechungItem, FremderTextAendertNichts)
{
    CStoerung* s = stoerung(1, 2, true);
    CVersorgungsstufen* v = s->neue_versorgungsstufe(false);
    v->setze_vutyp(0);
    CUnterbrechungItem item(v);
    QComboBox box;
    // Only an editable box accepts a text outside its list; setEditText does nothing on any other.
    // The read then reports 99999999 and leaves both the type and the tooltip alone.
    box.setEditable(true);
    item.lade_vuart_combo(&box, v);
    const QString tip = box.toolTip();
    box.setEditText(QStringLiteral("Trafo 0"));
    EXPECT_EQ(item.lies_vuart_combo(&box, v), 99999999);
    EXPECT_EQ(v->gib_vutyp(), 0);
    EXPECT_EQ(box.toolTip(), tip);
}

}  // namespace
