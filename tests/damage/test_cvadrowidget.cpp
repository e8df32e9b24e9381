// The customer extension page: shown from the damage, every field written
// into its column with the signal, kilometres not set when the text is no
// number, the rows a low-voltage damage hides.
#include "tests/damage/schadenseiten_testhilfe.h"

#include "damage/cvadrowidget.h"

#include "foundation/widgets/clineedit.h"

#include <QDateEdit>
#include <QLabel>

using namespace schadenseiten_test;

namespace {

// Checks how the extension page loads a damage and writes edits back, with fields addressed by
// object name and signals counted by SignalZaehler. The counter is created after setze_schaden
// where edits are counted, so loading does not enter the total. The voltage group given to schaden
// decides which rows are visible: 2 is the usual case, 0 is low voltage. The fault distance is
// left unset on purpose, so that the handling of a missing value can be seen.
class VADRO : public SeitenTest {
protected:
    std::unique_ptr<CSchaden> schaden(int spgruppe = 2)
    {
        auto s = std::make_unique<CSchaden>(schluessel(spgruppe));
        s->setze_string(e_d_s_meldname, CQString("Frau Berg"));
        s->setze_zeit(e_d_v_melddatum, CZeitVDN(3, 2, 2021, 9, 15, 0, 0));
        s->setze_double(e_d_d_kabellaenge, 1.25);
        s->setze_string(e_d_s_saniermethode, CQString("Muffe"));
        s->setze_zeit(e_d_v_sanierdatum, CZeitVDN(20, 2, 2021, 0, 0, 0, 0));
        return s;
    }
};

TEST_F(VADRO, ZeigtDenSchaden)
{
    auto s = schaden();
    CVADROWidget w(&feltern, nullptr, Qt::WindowFlags());
    // The text is entered before the damage is set. Since the damage has no fault distance,
    // loading must leave "0.5" standing and not clear it.
    kind<CLineEdit>(&w, "ffehlerentfernung")->setText(QStringLiteral("0.5"));
    w.setze_schaden(s.get());
    EXPECT_EQ(kind<CLineEdit>(&w, "fmeldender")->text(), QStringLiteral("Frau Berg"));
    EXPECT_EQ(kind<CLineEdit>(&w, "fkabellaenge")->text(), QStringLiteral("1.25"));
    EXPECT_EQ(kind<CLineEdit>(&w, "ffehlerentfernung")->text(), QStringLiteral("0.5")) << "an unset value leaves the field";
    EXPECT_EQ(kind<CLineEdit>(&w, "fsaniermethode")->text(), QStringLiteral("Muffe"));
    EXPECT_EQ(kind<QDateEdit>(&w, "fmelddatum")->date(), QDate(2021, 2, 3));
    EXPECT_EQ(kind<QDateEdit>(&w, "fsanierdatum")->date(), QDate(2021, 2, 20));
    EXPECT_EQ(kind<QDateEdit>(&w, "fmelddatum")->displayFormat(), QStringLiteral("dd.MM.yyyy"));
}

TEST_F(VADRO, FelderSchreibenIhreSpalte)
{
    auto s = schaden();
    CVADROWidget w(&feltern, nullptr, Qt::WindowFlags());
    w.setze_schaden(s.get());
    SignalZaehler z(&w);
    kind<CLineEdit>(&w, "fmeldender")->setText(QStringLiteral("Herr Tal"));
    EXPECT_EQ(QString(s->gib_string(e_d_s_meldname)), QStringLiteral("Herr Tal"));
    kind<CLineEdit>(&w, "fsaniermethode")->setText(QStringLiteral("Neu verlegt"));
    EXPECT_EQ(QString(s->gib_string(e_d_s_saniermethode)), QStringLiteral("Neu verlegt"));
    // The rows build on each other: 2.75 is stored first, so the empty text and the "2,5" after it
    // have to overwrite it with 99999999.0. The decimal separator is the point; a comma makes the
    // text unreadable here.
    const struct {
        const char* feld;
        unsigned int spalte;
        const char* text;
        double wert;
    } km[] = {
        {"fkabellaenge", e_d_d_kabellaenge, "2.75", 2.75},
        {"fkabellaenge", e_d_d_kabellaenge, "", 99999999.0},
        {"fkabellaenge", e_d_d_kabellaenge, "2,5", 99999999.0},
        {"ffehlerentfernung", e_d_d_fehlerentfernung, "0.3", 0.3},
    };
    for (const auto& k : km) {
        kind<CLineEdit>(&w, k.feld)->setText(QString::fromLatin1(k.text));
        EXPECT_DOUBLE_EQ(s->gib_double(k.spalte), k.wert) << k.feld << " " << k.text;
    }
    // The loaded report date had the time 9:15, and changing the day resets it to midnight.
    kind<QDateEdit>(&w, "fmelddatum")->setDate(QDate(2021, 3, 1));
    EXPECT_EQ(s->gib_zeit(e_d_v_melddatum).gib_qdatetime(), QDateTime(QDate(2021, 3, 1), QTime(0, 0)))
        << "the report date is stored at 00:00:00";
    kind<QDateEdit>(&w, "fsanierdatum")->setDate(QDate(2021, 4, 2));
    EXPECT_EQ(s->gib_zeit(e_d_v_sanierdatum).gib_qdatetime(), QDateTime(QDate(2021, 4, 2), QTime(0, 0)));
    // Two text fields, four distance entries and two dates make 8, so an unreadable distance
    // raises the signal too.
    EXPECT_EQ(z.anzahl, 8);
}

TEST_F(VADRO, NiederspannungZeigtNurDieMeldung)
{
    auto s = schaden(0);
    // The page has no parent and is shown, because isVisible is true only if the widget and its
    // ancestors up to the window are shown.
    CVADROWidget w(nullptr, nullptr, Qt::WindowFlags());
    w.setze_schaden(s.get());
    w.show();
    QApplication::processEvents();
    for (const char* name : {"LMeldender", "fmeldender", "LMelddatum", "fmelddatum"})
        EXPECT_TRUE(kind<QWidget>(&w, name)->isVisible()) << name;
    for (const char* name : {"Lkabellaenge", "fkabellaenge", "Lkabellaenge2", "Lfehlerentfernung", "ffehlerentfernung",
                             "Lfehlerentfernung2", "LSanierdatum", "fsanierdatum", "Lsaniermethode", "fsaniermethode"})
        EXPECT_FALSE(kind<QWidget>(&w, name)->isVisible()) << name;
    // Hiding does not treat the fields alike: the repair date is loaded, whereas the cable length
    // stays empty although the damage has 1.25.
    EXPECT_EQ(kind<QDateEdit>(&w, "fsanierdatum")->date(), QDate(2021, 2, 20)) << "loaded into the hidden field";
    EXPECT_TRUE(kind<CLineEdit>(&w, "fkabellaenge")->text().isEmpty());
}

TEST_F(VADRO, OhneSchadenSchreibtNichts)
{
    CVADROWidget w(&feltern, nullptr, Qt::WindowFlags());
    // The page has no damage, so the edits have no record to go to; they must neither crash nor
    // raise the signal.
    SignalZaehler z(&w);
    kind<CLineEdit>(&w, "fmeldender")->setText(QStringLiteral("x"));
    kind<CLineEdit>(&w, "fkabellaenge")->setText(QStringLiteral("1"));
    kind<QDateEdit>(&w, "fmelddatum")->setDate(QDate(2021, 3, 1));
    EXPECT_EQ(z.anzahl, 0);
}

TEST_F(VADRO, FormPasst)
{
    auto s = schaden();
    // As in the visibility test the page stands without a parent, here with a damage of voltage
    // group 2 and so with the repair rows.
    CVADROWidget w(nullptr, nullptr, Qt::WindowFlags());
    w.setze_schaden(s.get());
    pruefe_form(&w, "schaden_vadro.png");
}

}  // namespace
