// The EnergieQuessa occurrence page: which rows a fault shows (decided anew
// for every fault), the pick lists, the KE boxes and the two earth-fault
// times dated on the fault's day.
#include "zevav/entry/cstoerungseintritt_energiequessa.h"

#include "tests/zevav/entry/kundeneintritt_testhilfe.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QCheckBox>
#include <QLabel>

using namespace kundeneintritt_test;

namespace {

// Fixture for the page: mit_typ() makes a fault of a given voltage group and fault type, the two
// things that decide which rows seite() shows. The tests cover that choice, the display without
// side effects and the writing of each input.
class EnergieQuessa : public KundeneintrittTest {
protected:
    EnergieQuessa() { kunde(29); }
    CStoerungseintritt_EnergieQuessa* seite()
    {
        return new CStoerungseintritt_EnergieQuessa(&feltern, CQString("CStoerungseintritt_EnergieQuessa"));
    }
    // The fault begins on 3 March 2024 at 10:00. The day matters, because the page dates its two
    // times by it.
    CStoerung* mit_typ(int spgruppe, const char* code)
    {
        CStoerung* s = fault(spgruppe);
        s->setze_fehlerart_code(code, true);
        s->setze_ta(zeit(3, 3, 2024, 10, 0));
        return s;
    }
    static QStringList eintraege(const CComboBox* box)
    {
        QStringList t;
        for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
        return t;
    }
};

// One page shows all the faults one after the other, so a row hidden for one has to come back for
// the next that needs it.
TEST_F(EnergieQuessa, ZeilenFolgenSpannungUndFehlertypBeiJederStoerung)
{
    // listen and boxen follow the voltage group: the lists appear for 5 and 6, the boxes for 0 and
    // 2, never both. ortung follows the fault type alone: 11, 19 and 40 show these rows, 30 and 50
    // hide them, so type 11 has them in group 2 as well as in group 5.
    struct Fall {
        int spgruppe;
        const char* typ;
        bool listen, boxen, ortung;
    } faelle[] = {
        {5, "30", true, false, false},
        {2, "11", false, true, true},  // the boxes come back after a 110 kV fault
        {5, "11", true, false, true},
        {2, "30", false, true, false},
        {0, "40", false, true, true},
        {6, "19", true, false, true},
        {2, "50", false, true, false},
    };
    auto* p = seite();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.spgruppe) + " " + f.typ);
        CStoerung* s = mit_typ(f.spgruppe, f.typ);
        // Makes sure that the fault took the type; otherwise the visibility checks would speak
        // about a different one.
        ASSERT_EQ(s->gib_fehlerart_code(), f.typ);
        p->setze_stoerung(s);
        const auto& u = p->form;
        // The casts give the list one element type, since labels and combo boxes are different
        // classes. The four check boxes below need none.
        for (QWidget* w : {static_cast<QWidget*>(u.Lteilnetz), static_cast<QWidget*>(u.cBTeilnetze),
                           static_cast<QWidget*>(u.Lnetztrennung), static_cast<QWidget*>(u.cBNetztrennungen)})
            EXPECT_EQ(!w->isHidden(), f.listen) << w->objectName().toStdString();
        for (QWidget* w : {u.cB1, u.cB2, u.cB3, u.cB4}) EXPECT_EQ(!w->isHidden(), f.boxen) << w->objectName().toStdString();
        for (QWidget* w : {static_cast<QWidget*>(u.Lerdschlussortung), static_cast<QWidget*>(u.cBerdschlussortung),
                           static_cast<QWidget*>(u.Ldauer2), static_cast<QWidget*>(u.fdauerEdit2),
                           static_cast<QWidget*>(u.Lerdschlussdauer2), static_cast<QWidget*>(u.ferdschlussdauerEdit2)})
            EXPECT_EQ(!w->isHidden(), f.ortung) << w->objectName().toStdString();
        EXPECT_FALSE(u.cBpersonenbeteidigung->isHidden());
    }
}

TEST_F(EnergieQuessa, ZeigtDieWerteOhneZuAendern)
{
    auto* p = seite();
    CStoerung* s = mit_typ(2, "12");
    s->setze_vadrofomess(CQString("Hilfreich"));
    s->setze_vadrol1(true);
    s->setze_vadrol3(true);
    // The seconds and the date of the following day do not appear in the hh:mm fields. If showing
    // the fault wrote the times back, both could be lost, and the comparison further down would
    // notice it.
    s->setze_murvask_bekanntgabe(zeit(3, 3, 2024, 1, 30, 27));
    s->setze_murvask_eintreffen(zeit(4, 3, 2024, 2, 15, 5));
    p->setze_stoerung(s);

    const auto& u = p->form;
    EXPECT_EQ(eintraege(u.cBpersonenbeteidigung), QStringList({"Unbekannt", "Ja", "Nein"}));
    // The fault has no text here, and the box shows its first entry without storing it.
    EXPECT_EQ(u.cBpersonenbeteidigung->currentText(), QStringLiteral("Unbekannt"));
    EXPECT_EQ(eintraege(u.cBerdschlussortung), QStringList({"Unbekannt", "Eindeutig", "Hilfreich", "Unbrauchbar"}));
    EXPECT_EQ(u.cBerdschlussortung->currentText(), QStringLiteral("Hilfreich"));
    EXPECT_TRUE(u.cB1->isChecked());
    EXPECT_FALSE(u.cB2->isChecked());
    EXPECT_TRUE(u.cB3->isChecked());
    EXPECT_FALSE(u.cB4->isChecked());
    EXPECT_EQ(u.fdauerEdit2->displayFormat(), QStringLiteral("hh:mm"));
    EXPECT_EQ(u.fdauerEdit2->time(), QTime(1, 30));
    EXPECT_EQ(u.ferdschlussdauerEdit2->time(), QTime(2, 15));
    EXPECT_TRUE(u.fdauerEdit2->calendarPopup());

    // Nothing was written: the empty danger text stays empty, the times keep
    // their dates and seconds.
    EXPECT_EQ(s->gib_vadrouebergriff(), CQString(""));
    EXPECT_EQ(s->gib_murvask_bekanntgabe(), zeit(3, 3, 2024, 1, 30, 27));
    EXPECT_EQ(s->gib_murvask_eintreffen(), zeit(4, 3, 2024, 2, 15, 5));
    EXPECT_EQ(s->gib_vadrofomess(), CQString("Hilfreich"));

    // A stored text that is no item replaces the current one.
    s->setze_vadrouebergriff(CQString("Vielleicht"));
    p->setze_stoerung(s);
    // The foreign text takes the place of "Unbekannt", the entry that was current, so the list
    // still has three entries.
    EXPECT_EQ(eintraege(u.cBpersonenbeteidigung), QStringList({"Vielleicht", "Ja", "Nein"}));

    pruefe_und_speichere(p, "kundeneintritt_energiequessa.png");
}

TEST_F(EnergieQuessa, AuswahlUndKeBoxenSchreiben)
{
    auto* p = seite();
    CStoerung* s = mit_typ(2, "11");
    // "KE erfolglos" is set from the start, so the first click on the other box has something to
    // clear.
    s->setze_vadrol3(true);
    p->setze_stoerung(s);
    const auto& u = p->form;

    u.cBpersonenbeteidigung->setCurrentIndex(1);
    // Setting the index from code does not emit activated(), which Qt reserves for a choice by the
    // user, so the test emits it itself.
    emit u.cBpersonenbeteidigung->activated(1);
    EXPECT_EQ(s->gib_vadrouebergriff(), CQString("Ja"));
    u.cBerdschlussortung->setCurrentIndex(3);
    emit u.cBerdschlussortung->activated(3);
    EXPECT_EQ(s->gib_vadrofomess(), CQString("Unbrauchbar"));

    // "KE erfolgreich" and "KE erfolglos" exclude each other.
    u.cB2->click();
    EXPECT_TRUE(s->ist_vadrol2());
    EXPECT_FALSE(s->ist_vadrol3());
    EXPECT_FALSE(u.cB3->isChecked());
    // A second click takes the answer back and does not switch to the other box: both may be off,
    // only both on is excluded.
    u.cB2->click();
    EXPECT_FALSE(s->ist_vadrol2());
    EXPECT_FALSE(u.cB3->isChecked());
    u.cB3->click();
    u.cB2->click();
    EXPECT_TRUE(s->ist_vadrol2());
    EXPECT_FALSE(s->ist_vadrol3());
    u.cB3->click();
    EXPECT_TRUE(s->ist_vadrol3());
    EXPECT_FALSE(s->ist_vadrol2());
    EXPECT_FALSE(u.cB2->isChecked());
    // The first and the fourth box are independent. Setting them leaves the third as it is.
    u.cB1->click();
    u.cB4->click();
    EXPECT_TRUE(s->ist_vadrol1());
    EXPECT_TRUE(s->ist_vadrom());
    EXPECT_TRUE(s->ist_vadrol3());
}

TEST_F(EnergieQuessa, ZeitenAufDemTagDesStoerungsbeginns)
{
    // The first fault has a beginning, and its day wins over the later day of the first change.
    // The second has none, so the day of the first change is used instead.
    struct Fall {
        CZeitVDN beginn;
        CZeitVDN erste_aenderung;
        CZeitVDN erwartet;
    } faelle[] = {
        {zeit(3, 3, 2024, 22, 10), zeit(9, 3, 2024, 8, 0), zeit(3, 3, 2024, 0, 45)},
        {CZeitVDN(), zeit(9, 3, 2024, 8, 0), zeit(9, 3, 2024, 0, 45)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erwartet.gib_datum_zeit_text(false, true, false));
        auto* p = seite();
        CStoerung* s = mit_typ(2, "13");
        s->setze_ta(f.beginn);
        s->setze_zeitersteaenderung(f.erste_aenderung);
        p->setze_stoerung(s);
        // The date entered, 20 May, belongs to neither case. Only the time 00:45 may be taken from
        // the field, giving 3 March 00:45 in the first case and 9 March 00:45 in the second.
        p->form.ferdschlussdauerEdit2->setDateTime(QDateTime(QDate(2024, 5, 20), QTime(0, 45)));
        EXPECT_EQ(s->gib_murvask_eintreffen(), f.erwartet);
        p->form.fdauerEdit2->setDateTime(QDateTime(QDate(2024, 5, 20), QTime(0, 45)));
        EXPECT_EQ(s->gib_murvask_bekanntgabe(), f.erwartet);
        delete p;
    }
}

}  // namespace
