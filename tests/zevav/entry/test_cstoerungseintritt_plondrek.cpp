// The Plondrek occurrence page: announcement or report mode by the cause,
// the default date of a fault without date, each field written into the
// member of the current mode only.
#include "zevav/entry/cstoerungseintritt_plondrek.h"

#include "tests/zevav/entry/kundeneintritt_testhilfe.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QLabel>
#include <QLineEdit>

using namespace kundeneintritt_test;

namespace {

// These two cause numbers stand for the page's two modes: kGeplant is expected to give
// announcement mode, kFehlbedienung report mode.
constexpr int kGeplant = 47;     // category P
constexpr int kFehlbedienung = 26;  // another category

// Fixture for the tests of this page. A test takes a page from seite() and a fault from mit(),
// joins them with setze_stoerung() and then compares the widgets in form with the members of the
// fault.
class Plondrek : public KundeneintrittTest {
protected:
    // The customer is chosen in the constructor, so it is in force before a test body creates a
    // page or a fault.
    Plondrek() { kunde(36); }
    CStoerungseintritt_PLONDREK* seite()
    {
        return new CStoerungseintritt_PLONDREK(&feltern, CQString("CStoerungseintritt_PLONDREK"));
    }
    // Fills the members of both modes with different values, so that reading or writing the wrong
    // mode shows up: the announcement is on 4 March at 09:10:11, the report on 5 March at
    // 14:20:33. The seconds are not zero on purpose, since an editor that shows minutes and writes
    // itself back would lose them.
    CStoerung* mit(int anlass, int spgruppe)
    {
        CStoerung* s = fault(spgruppe);
        s->setze_anlass_nr(anlass);
        s->setze_murvask_bekanntgabe(zeit(4, 3, 2024, 9, 10, 11));
        s->setze_murvask_eintreffen(zeit(5, 3, 2024, 14, 20, 33));
        s->setze_vadromitarbeiter(CQString("Leitwarte"));
        s->setze_murvask_kuppel(CQString("Frau Abel"));
        s->setze_murvask_ortung(CQString("0171 555"));
        s->setze_droenmel_betriebsstelle(CQString("SKS Nord"));
        s->setze_verantwortlicher_bez(CQString("Herr Berg"));
        return s;
    }
};

// One page shows all five faults in turn, so a label or a visibility left over from the fault
// before would fail the next row. The cause alone decides the mode; spgruppe matters only for the
// fields behind stellen.
TEST_F(Plondrek, ModusFolgtDerUrsacheUndDerSpannung)
{
    struct Fall {
        int anlass, spgruppe;
        const char* beschriftung;
        // bekanntgabe is the expected mode. stellen is the expected visibility of the switching
        // post and the person responsible: true for announcement with spgruppe 2 or 5, false with
        // spgruppe 0 and in report mode.
        bool bekanntgabe, stellen;
        // The expected editor value is the stored time cut to the minute, for example 09:10 for a
        // stored 09:10:11.
        QDateTime datum;
    } faelle[] = {
        {kGeplant, 2, "Bekanntgabe am", true, true, QDateTime(QDate(2024, 3, 4), QTime(9, 10))},
        {kFehlbedienung, 2, "Meldung am", false, false, QDateTime(QDate(2024, 3, 5), QTime(14, 20))},
        {kGeplant, 0, "Bekanntgabe am", true, false, QDateTime(QDate(2024, 3, 4), QTime(9, 10))},
        {kFehlbedienung, 0, "Meldung am", false, false, QDateTime(QDate(2024, 3, 5), QTime(14, 20))},
        {kGeplant, 5, "Bekanntgabe am", true, true, QDateTime(QDate(2024, 3, 4), QTime(9, 10))},
    };
    auto* p = seite();
    const auto& u = p->form;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.anlass) + "/" + std::to_string(f.spgruppe));
        CStoerung* s = mit(f.anlass, f.spgruppe);
        p->setze_stoerung(s);
        EXPECT_EQ(u.fmeldung_amLabel->text(), QString::fromLatin1(f.beschriftung));
        EXPECT_EQ(u.fmeldung_amEdit->dateTime(), f.datum);
        // isHidden() tells whether the page hid the widget itself. isVisible() would be false for
        // every child as long as the page is not on the screen.
        EXPECT_FALSE(u.fmeldung_amEdit->isHidden());
        EXPECT_FALSE(u.fmeldung_durchLabel->isHidden());
        // The combo box and the line edit share one label and replace each other: announcement
        // shows the box, report shows the line edit together with the contact field.
        EXPECT_EQ(!u.fmeldung_durchcomboBox->isHidden(), f.bekanntgabe);
        EXPECT_EQ(!u.flineEditmeldung_durch->isHidden(), !f.bekanntgabe);
        EXPECT_EQ(!u.fkontaktinfotextLabel->isHidden(), !f.bekanntgabe);
        EXPECT_EQ(!u.lineEditKontaktinfo->isHidden(), !f.bekanntgabe);
        // The casts give the list one element type; labels and combo boxes side by side would not
        // let the compiler deduce it.
        for (QWidget* w : {static_cast<QWidget*>(u.fschaltkommandostelleLabel),
                           static_cast<QWidget*>(u.fschaltkommandostellecomboBox),
                           static_cast<QWidget*>(u.fverantwortlicherLabel_2),
                           static_cast<QWidget*>(u.fverantwortlichercomboBox)})
            EXPECT_EQ(!w->isHidden(), f.stellen) << w->objectName().toStdString();
        if (f.bekanntgabe) {
            // A name that no list holds is offered as the last entry.
            EXPECT_EQ(u.fmeldung_durchcomboBox->currentText(), QStringLiteral("Leitwarte"));
        } else {
            // Report mode takes its name and contact from gib_murvask_kuppel and
            // gib_murvask_ortung, not from the member that the combo box shows in announcement
            // mode.
            EXPECT_EQ(u.flineEditmeldung_durch->text(), QStringLiteral("Frau Abel"));
            EXPECT_EQ(u.lineEditKontaktinfo->text(), QStringLiteral("0171 555"));
        }
        if (f.stellen) {
            EXPECT_EQ(u.fschaltkommandostellecomboBox->currentText(), QStringLiteral("SKS Nord"));
            EXPECT_EQ(u.fverantwortlichercomboBox->currentText(), QStringLiteral("Herr Berg"));
        }
        // Showing changed nothing, not even the seconds the field drops.
        EXPECT_EQ(s->gib_murvask_bekanntgabe(), zeit(4, 3, 2024, 9, 10, 11));
        EXPECT_EQ(s->gib_murvask_eintreffen(), zeit(5, 3, 2024, 14, 20, 33));
        EXPECT_EQ(s->gib_murvask_kuppel(), CQString("Frau Abel"));
        // The fault has both dates, so the page needs no default date and must leave the
        // remembered one at its old value.
        EXPECT_EQ(gib_text_einstellung("/Orvesta/Default-Datum"), QStringLiteral("01.01.2000 00:00"));
    }
    // The last row of the table was an announcement; the picture is to show report mode, so
    // another fault is loaded first.
    p->setze_stoerung(mit(kFehlbedienung, 2));
    pruefe_und_speichere(p, "kundeneintritt_plondrek.png");
}

// Here showing a fault does write: the default date goes into the empty member of the current mode
// and becomes the remembered default date as well.
TEST_F(Plondrek, OhneDatumWirdDasVorgabedatumGezeigtUndGespeichert)
{
    const QDate heute = QDate::currentDate();
    struct Fall {
        // Value of the setting that picks the default date: 0 expects 1 January 2024, 1 expects
        // today's day and month in 2024, 2 expects the remembered date, here 7 November 2023.
        unsigned art;
        int anlass;
        QDate erwartet;
    } faelle[] = {
        {0, kGeplant, QDate(2024, 1, 1)},
        {0, kFehlbedienung, QDate(2024, 1, 1)},
        {1, kGeplant, QDate(2024, heute.month(), heute.day())},  // 2024 has 29 February
        {2, kFehlbedienung, QDate(2023, 11, 7)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.art) + "/" + std::to_string(f.anlass));
        setze_einstellung_wert("/Orvesta/Default-Wert Datum bei TA", f.art);
        // Set again in each pass, so that the row with art 2 finds 7 November 2023 whatever the
        // passes before it have stored.
        merke_vorgabedatum(CZeitVDN(7, 11, 2023, 0, 0, 0, 0));
        auto* p = seite();
        CStoerung* s = mit(f.anlass, 2);
        const bool bekanntgabe = f.anlass == kGeplant;
        // Only the date of the current mode is removed; a default-constructed CZeitVDN counts as
        // no date. The other mode keeps its date, which must not be taken as a replacement.
        if (bekanntgabe)
            s->setze_murvask_bekanntgabe(CZeitVDN());
        else
            s->setze_murvask_eintreffen(CZeitVDN());
        p->setze_stoerung(s);
        EXPECT_EQ(p->form.fmeldung_amEdit->date(), f.erwartet);
        // Built from the date alone, so the member is expected to hold no time of day from the
        // editor or the clock.
        const CZeitVDN erwartet(f.erwartet);
        EXPECT_EQ(bekanntgabe ? s->gib_murvask_bekanntgabe() : s->gib_murvask_eintreffen(), erwartet);
        // The other mode's member is left alone.
        EXPECT_EQ(bekanntgabe ? s->gib_murvask_eintreffen() : s->gib_murvask_bekanntgabe(),
                  bekanntgabe ? zeit(5, 3, 2024, 14, 20, 33) : zeit(4, 3, 2024, 9, 10, 11));
        // The remembered date is kept as text with the time 00:00, for example "07.11.2023 00:00"
        // for the last row.
        EXPECT_EQ(gib_text_einstellung("/Orvesta/Default-Datum"),
                  f.erwartet.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 00:00"));
        // Each pass has a page of its own, so the page of one setting does not live on into the
        // next.
        delete p;
    }
}

// One fault passes through both modes. After each edit the member of the current mode must have
// changed and its counterpart in the other mode must not.
TEST_F(Plondrek, FelderSchreibenNurDenModusDerUrsache)
{
    auto* p = seite();
    const auto& u = p->form;
    CStoerung* s = mit(kGeplant, 2);
    p->setze_stoerung(s);

    // Setting the editor from code is enough to make the page write; no separate save step
    // follows.
    u.fmeldung_amEdit->setDateTime(QDateTime(QDate(2024, 6, 1), QTime(8, 0)));
    EXPECT_EQ(s->gib_murvask_bekanntgabe(), zeit(1, 6, 2024, 8, 0));
    EXPECT_EQ(s->gib_murvask_eintreffen(), zeit(5, 3, 2024, 14, 20, 33));
    // An edit also moves the remembered default date, again without its time: 08:00 on 1 June
    // becomes "01.06.2024 00:00".
    EXPECT_EQ(gib_text_einstellung("/Orvesta/Default-Datum"), QStringLiteral("01.06.2024 00:00"));
    EXPECT_TRUE(u.fmeldung_amEdit->ist_gueltig());
    u.fmeldung_amEdit->setDateTime(QDateTime(QDate(2025, 6, 1), QTime(8, 0)));
    EXPECT_TRUE(u.fmeldung_amEdit->ist_gueltig()) << "the following year is allowed";
    // The allowed years are that of the fault and the next one: 2024 and 2025 pass, 2026 is marked
    // invalid.
    u.fmeldung_amEdit->setDateTime(QDateTime(QDate(2026, 6, 1), QTime(8, 0)));
    EXPECT_FALSE(u.fmeldung_amEdit->ist_gueltig());
    // Read back instead of written out as a constant: the checks below only ask that report mode
    // leaves this member as the last announcement edit left it.
    const CZeitVDN bekanntgabe = s->gib_murvask_bekanntgabe();

    u.fmeldung_durchcomboBox->addItem(QStringLiteral("Presse"));
    u.fmeldung_durchcomboBox->setCurrentIndex(u.fmeldung_durchcomboBox->count() - 1);
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user. The
    // test therefore emits it by hand; without it the page would not be told of a pick.
    emit u.fmeldung_durchcomboBox->activated(u.fmeldung_durchcomboBox->count() - 1);
    EXPECT_EQ(s->gib_vadromitarbeiter(), CQString("Presse"));
    EXPECT_EQ(s->gib_murvask_kuppel(), CQString("Frau Abel"));
    u.fschaltkommandostellecomboBox->addItem(QStringLiteral("SKS Süd"));
    u.fschaltkommandostellecomboBox->setCurrentIndex(u.fschaltkommandostellecomboBox->count() - 1);
    emit u.fschaltkommandostellecomboBox->activated(u.fschaltkommandostellecomboBox->count() - 1);
    EXPECT_EQ(s->gib_droenmel_betriebsstelle(), CQString("SKS Süd"));
    u.fverantwortlichercomboBox->addItem(QStringLiteral("Frau Christ"));
    u.fverantwortlichercomboBox->setCurrentIndex(u.fverantwortlichercomboBox->count() - 1);
    emit u.fverantwortlichercomboBox->activated(u.fverantwortlichercomboBox->count() - 1);
    EXPECT_EQ(s->gib_verantwortlicher_bez(), CQString("Frau Christ"));

    // The cause becomes an operating error: report mode, the announcement
    // members keep their values.
    s->setze_anlass_nr(kFehlbedienung);
    // The cause was changed on the fault itself, behind the page's back; this call makes the page
    // read it again and change its mode.
    p->aktualisiere_nach_anlass();
    EXPECT_EQ(u.fmeldung_amLabel->text(), QStringLiteral("Meldung am"));
    // The editor is refilled from the report date, which the three announcement edits above have
    // not touched.
    EXPECT_EQ(u.fmeldung_amEdit->dateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 20)));
    // Refilling the editor for the new mode must not count as an edit that lands in the
    // announcement member.
    EXPECT_EQ(s->gib_murvask_bekanntgabe(), bekanntgabe);
    u.fmeldung_amEdit->setDateTime(QDateTime(QDate(2024, 3, 6), QTime(7, 0)));
    EXPECT_EQ(s->gib_murvask_eintreffen(), zeit(6, 3, 2024, 7, 0));
    u.flineEditmeldung_durch->setText(QStringLiteral("Herr Dorn"));
    EXPECT_EQ(s->gib_murvask_kuppel(), CQString("Herr Dorn"));
    EXPECT_EQ(s->gib_vadromitarbeiter(), CQString("Presse"));
    u.lineEditKontaktinfo->setText(QStringLiteral("dorn@example.org"));
    EXPECT_EQ(s->gib_murvask_ortung(), CQString("dorn@example.org"));
    u.lineEditKontaktinfo->clear();
    // An emptied field is stored as an empty text; the old contact must not survive.
    EXPECT_EQ(s->gib_murvask_ortung(), CQString(""));
    EXPECT_EQ(s->gib_murvask_bekanntgabe(), bekanntgabe);
}

// Counterpart to the default date test: a read-only fault without date still gets 1 January 2024
// on the screen, but neither the fault nor the remembered date takes it.
TEST_F(Plondrek, SchreibgeschuetztOhneDatumSpeichertNichts)
{
    auto* p = seite();
    CStoerung* s = mit(kFehlbedienung, 2);
    s->setze_murvask_eintreffen(CZeitVDN());
    // Must come before setze_stoerung(), because showing a fault without date is already a moment
    // at which the page would write.
    s->setze_schreibschutz(true);
    p->setze_stoerung(s);
    EXPECT_EQ(p->form.fmeldung_amEdit->date(), QDate(2024, 1, 1));
    EXPECT_TRUE(s->gib_murvask_eintreffen().ist_ungueltig());
    // Setting a widget from code works even when it is disabled, so these two lines test that the
    // page itself refuses to write.
    p->form.flineEditmeldung_durch->setText(QStringLiteral("x"));
    p->form.fmeldung_amEdit->setDateTime(QDateTime(QDate(2024, 6, 1), QTime(8, 0)));
    EXPECT_TRUE(s->gib_murvask_eintreffen().ist_ungueltig());
    EXPECT_EQ(s->gib_murvask_kuppel(), CQString("Frau Abel"));
    EXPECT_EQ(gib_text_einstellung("/Orvesta/Default-Datum"), QStringLiteral("01.01.2000 00:00"));
}

}  // namespace
