// The Saltrevin occurrence page: showing a fault without changing it, the
// time rows per voltage level, each field written back, a read-only fault.
#include "zevav/entry/cstoerungseintritt_saltrevin.h"

#include "tests/zevav/entry/kundeneintritt_testhilfe.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QLabel>
#include <QTextEdit>

using namespace kundeneintritt_test;

namespace {

// Fixture for the tests of this page. gefuellt() supplies a fault with all fields filled, and
// zeitzeilen() sums up which time rows the page offers for it.
class Saltrevin : public KundeneintrittTest {
protected:
    // Runs before the test body, so pages and faults are created under this customer.
    Saltrevin() { kunde(11); }

    CStoerungseintritt_Saltrevin* seite()
    {
        return new CStoerungseintritt_Saltrevin(&feltern, CQString("CStoerungseintritt_Saltrevin"));
    }

    // The three times carry odd seconds (9, 41 and 2). An editor that shows minutes and writes
    // back what it shows would turn 07:05:09 into 07:05:00 and be noticed. spgruppe is left to the
    // caller, as it decides the time rows.
    CStoerung* gefuellt(int spgruppe)
    {
        CStoerung* s = fault(spgruppe);
        s->setze_ta(zeit(5, 3, 2024, 7, 5, 9));
        s->setze_murvask_eintreffen(zeit(5, 3, 2024, 8, 30, 41));
        s->setze_te(zeit(6, 3, 2024, 17, 4, 2));
        s->setze_vadrofomess(CQString("Kabel"));
        s->setze_moart(CQString("Nordstadt\nSüdhafen"));
        s->setze_bemerkung3(CQString("Altdorf"));
        return s;
    }

    // Returns the visibility of label and field for arrival, occurrence and end, in this order.
    // The tests compare it with six equal values, since the rows appear and vanish together.
    static std::vector<bool> zeitzeilen(const CStoerungseintritt_Saltrevin* p)
    {
        const auto& f = p->form;
        std::vector<bool> sichtbar;
        // The casts bring labels and editors to one pointer type, which the list needs. isHidden()
        // is used because it gives the right answer without the page being on the screen.
        for (const QWidget* w : {static_cast<const QWidget*>(f.feintreffenLabel2), static_cast<const QWidget*>(f.feintreffenEdit2),
                                 static_cast<const QWidget*>(f.fstoereintrittLabel2), static_cast<const QWidget*>(f.ftimeEdit2),
                                 static_cast<const QWidget*>(f.fstoerendeLabel), static_cast<const QWidget*>(f.ftetextLabel)})
            sichtbar.push_back(!w->isHidden());
        return sichtbar;
    }
};

// Loads a full fault, the same one again, an empty one and the full one once more into a single
// page, and checks that none of these changes writes into a fault.
TEST_F(Saltrevin, ZeigtDieStoerungOhneSieZuAendern)
{
    auto* p = seite();
    EXPECT_EQ(p->objectName(), QStringLiteral("CStoerungseintritt_Saltrevin"));
    EXPECT_EQ(p->gib_name(), CQString("CStoerungseintritt_Saltrevin"));
    // Qt deletes a widget with this attribute once it is closed, so a page must be created with
    // new and its pointer not used after closing.
    EXPECT_TRUE(p->testAttribute(Qt::WA_DeleteOnClose));
    // Before a fault is loaded no voltage is known, and the time rows stay hidden.
    EXPECT_EQ(zeitzeilen(p), std::vector<bool>(6, false));

    CStoerung* s = gefuellt(2);
    p->setze_stoerung(s);
    EXPECT_EQ(p->gib_stoerung(), s);
    EXPECT_EQ(zeitzeilen(p), std::vector<bool>(6, true));
    EXPECT_EQ(p->form.ftimeEdit2->dateTime(), QDateTime(QDate(2024, 3, 5), QTime(7, 5)));
    EXPECT_EQ(p->form.feintreffenEdit2->dateTime(), QDateTime(QDate(2024, 3, 5), QTime(8, 30)));
    // The editor's limits follow the year of the fault: for 2024 they run from 1 January 2024 to
    // 31 December 2025.
    EXPECT_EQ(p->form.feintreffenEdit2->gib_minimum().date(), QDate(2024, 1, 1));
    EXPECT_EQ(p->form.feintreffenEdit2->gib_maximum().date(), QDate(2025, 12, 31));
    // The end time is a plain label and keeps its seconds, unlike the two editors; day and month
    // have no leading zero.
    EXPECT_EQ(p->form.ftetextLabel->text(), QStringLiteral("6.3.2024 17:04:02"));
    EXPECT_EQ(p->form.ffehlertypcomboBox->currentText(), QStringLiteral("Kabel"));
    EXPECT_EQ(p->form.fOrteEdit->toPlainText(), QStringLiteral("Nordstadt\nSüdhafen"));
    EXPECT_EQ(p->form.fbetroffeneOrteEdit->toPlainText(), QStringLiteral("Altdorf"));

    // The editors show minutes; the stored seconds stay, and so does the
    // default date.
    EXPECT_EQ(s->gib_ta(), zeit(5, 3, 2024, 7, 5, 9));
    EXPECT_EQ(s->gib_murvask_eintreffen(), zeit(5, 3, 2024, 8, 30, 41));
    EXPECT_EQ(s->gib_vadrofomess(), CQString("Kabel"));
    EXPECT_EQ(s->gib_moart(), CQString("Nordstadt\nSüdhafen"));
    EXPECT_EQ(gib_text_einstellung("/Orvesta/Default-Datum"), QStringLiteral("01.01.2000 00:00"));

    // Shown again: the same values.
    p->setze_stoerung(s);
    EXPECT_EQ(p->form.ftimeEdit2->dateTime(), QDateTime(QDate(2024, 3, 5), QTime(7, 5)));
    // The fault type is added to the box when it is shown. Showing the fault a second time must
    // not add it again, so the count stays at 1.
    EXPECT_EQ(p->form.ffehlertypcomboBox->count(), 1);
    EXPECT_EQ(s->gib_ta(), zeit(5, 3, 2024, 7, 5, 9));

    // Without an end time the end text is empty; an empty fault type gets
    // an empty item.
    CStoerung* ohne_ende = fault(2);
    // The box is emptied for the new fault: it holds one entry, the empty one, and no longer that
    // of the fault before.
    p->setze_stoerung(ohne_ende);
    EXPECT_EQ(p->form.ftetextLabel->text(), QString());
    EXPECT_EQ(p->form.ffehlertypcomboBox->count(), 1);
    EXPECT_EQ(p->form.ffehlertypcomboBox->currentText(), QString());
    EXPECT_EQ(p->form.fOrteEdit->toPlainText(), QString());
    // Loading the empty fault clears the place editors. That must not be taken for an edit and
    // empty the places of the fault shown before.
    EXPECT_EQ(s->gib_moart(), CQString("Nordstadt\nSüdhafen"));

    p->setze_stoerung(s);
    pruefe_und_speichere(p, "kundeneintritt_saltrevin.png");
}

// The voltages alternate between hiding and showing, so the one page has to switch the rows in
// both directions. A page that only hides would fail at the second row.
TEST_F(Saltrevin, ZeitzeilenFolgenDerSpannungJedesMalNeu)
{
    struct Fall {
        int spgruppe;
        // Expected for all three time rows: shown for spgruppe 0 and 2, hidden for 5, 6 and 7.
        bool zeiten;
    } faelle[] = {{5, false}, {2, true}, {6, false}, {0, true}, {7, false}};
    auto* p = seite();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.spgruppe);
        CStoerung* s = gefuellt(f.spgruppe);
        p->setze_stoerung(s);
        EXPECT_EQ(zeitzeilen(p), std::vector<bool>(6, f.zeiten));
        // Fault type and places are shown for every voltage.
        EXPECT_EQ(p->form.fOrteEdit->toPlainText(), QStringLiteral("Nordstadt\nSüdhafen"));
        EXPECT_FALSE(p->form.ffehlertypcomboBox->isHidden());
    }
}

// Edits one field after the other and reads the member at once; the page has no separate save
// step.
TEST_F(Saltrevin, JedesFeldSchreibtInDieStoerung)
{
    auto* p = seite();
    CStoerung* s = gefuellt(2);
    p->setze_stoerung(s);

    // setPlainText() emits textChanged() just as typing does, so the page's normal way of writing
    // is used.
    p->form.fOrteEdit->setPlainText(QStringLiteral("Westend"));
    EXPECT_EQ(s->gib_moart(), CQString("Westend"));
    p->form.fOrteEdit->clear();
    EXPECT_EQ(s->gib_moart(), CQString(""));
    p->form.fbetroffeneOrteEdit->setPlainText(QStringLiteral("Ostheim"));
    EXPECT_EQ(s->gib_bemerkung3(), CQString("Ostheim"));

    p->form.ffehlertypcomboBox->addItem(QStringLiteral("Freileitung"));
    // Entry 0 is the type of the fault, so the added one has index 1. Moving the index from code
    // emits no activated(), and nothing may be stored yet.
    p->form.ffehlertypcomboBox->setCurrentIndex(1);
    EXPECT_EQ(s->gib_vadrofomess(), CQString("Kabel")) << "only the user's pick is stored";
    emit p->form.ffehlertypcomboBox->activated(1);
    EXPECT_EQ(s->gib_vadrofomess(), CQString("Freileitung"));

    p->form.ftimeEdit2->setDateTime(QDateTime(QDate(2024, 4, 2), QTime(9, 15)));
    EXPECT_EQ(s->gib_ta(), zeit(2, 4, 2024, 9, 15));
    // Editing the occurrence time also makes its date the remembered default date, without the
    // time of day.
    EXPECT_EQ(gib_text_einstellung("/Orvesta/Default-Datum"), QStringLiteral("02.04.2024 00:00"));
    p->form.feintreffenEdit2->setDateTime(QDateTime(QDate(2024, 4, 2), QTime(10, 0)));
    EXPECT_EQ(s->gib_murvask_eintreffen(), zeit(2, 4, 2024, 10, 0));
}

// Edits every field of a read-only fault. Code can change a disabled widget too, so what is tested
// is the refusal in the page's slots, not the state of the widgets.
TEST_F(Saltrevin, SchreibgeschuetzteStoerungBleibtUnveraendert)
{
    auto* p = seite();
    CStoerung* s = gefuellt(2);
    s->setze_schreibschutz(true);
    p->setze_stoerung(s);
    p->form.fOrteEdit->setPlainText(QStringLiteral("Westend"));
    p->form.fbetroffeneOrteEdit->setPlainText(QStringLiteral("Ostheim"));
    // At this point entry 0 still reads like the stored type, so a write would go unnoticed. The
    // next two lines change the text and call the slot directly, which makes a write visible.
    emit p->form.ffehlertypcomboBox->activated(0);
    p->form.ffehlertypcomboBox->setItemText(0, QStringLiteral("anders"));
    p->fehlertypSlot();
    p->form.ftimeEdit2->setDateTime(QDateTime(QDate(2024, 4, 2), QTime(9, 15)));
    p->form.feintreffenEdit2->setDateTime(QDateTime(QDate(2024, 4, 2), QTime(10, 0)));
    EXPECT_EQ(s->gib_moart(), CQString("Nordstadt\nSüdhafen"));
    EXPECT_EQ(s->gib_bemerkung3(), CQString("Altdorf"));
    EXPECT_EQ(s->gib_vadrofomess(), CQString("Kabel"));
    EXPECT_EQ(s->gib_ta(), zeit(5, 3, 2024, 7, 5, 9));
    EXPECT_EQ(s->gib_murvask_eintreffen(), zeit(5, 3, 2024, 8, 30, 41));
    EXPECT_EQ(gib_text_einstellung("/Orvesta/Default-Datum"), QStringLiteral("01.01.2000 00:00"));

    // Open for editing again: the next edit is written.
    s->setze_schreibschutz(false);
    // The fault is not loaded again in between, so the page must ask for the write protection at
    // each edit and not remember it from loading.
    p->form.fOrteEdit->setPlainText(QStringLiteral("Mitte"));
    EXPECT_EQ(s->gib_moart(), CQString("Mitte"));
}

}  // namespace
