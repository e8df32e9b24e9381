// The fault page of the damage form: filled from the damage without
// writing back, the take-over from the damage's fault location, each field
// written into its column with the signal, and the duration calculator.
#include "tests/damage/schadenseiten_testhilfe.h"
#include "tests/support/modalantwort.h"

#include "damage/cdauerberechnen1.h"
#include "damage/cstoerungwidget.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QPushButton>
#include <QTest>

using namespace schadenseiten_test;
using orvesta::test::beim_zeigen;

namespace {

// Exercises the fault page in both directions: setze_schaden carries the damage's columns into the
// fields, and an edit in a field goes back into its column and raises the signal that
// SignalZaehler counts. Fields are found by object name through kind. A fault location has to be
// attached to the damage before the page gets it, because the take-over happens during
// setze_schaden. Durations are decimal hours in the damage and hours with minutes in the field.
class StoerungSeite : public SeitenTest {
protected:
    // The baseline for the other tests: a duration of 1.5 and outage model "3" are what remains
    // visible when a take-over does not happen.
    std::unique_ptr<CSchaden> schaden()
    {
        auto s = std::make_unique<CSchaden>(schluessel());
        s->setze_string(e_d_s_betrieb, CQString("2"));
        s->setze_string(e_d_s_feststellbar, CQString("1"));
        s->setze_string(e_d_s_ausfallmodell, CQString("3"));
        s->setze_double(e_d_d_dauer, 1.5);
        return s;
    }
    // The page receives a raw pointer, so the damage has to outlive it. The tests declare the
    // damage first, and the page is then destroyed before it.
    std::unique_ptr<CStoerungWidget> seite(CSchaden* s)
    {
        auto w = std::make_unique<CStoerungWidget>(&feltern, "fviewStoerung", 0, Qt::WindowFlags());
        w->setze_schaden(s);
        return w;
    }
};

TEST_F(StoerungSeite, FuellenZeigtDieWerteUndSchreibtNichts)
{
    auto s = schaden();
    CStoerungWidget w(&feltern, "fviewStoerung", 0, Qt::WindowFlags());
    // The counter is attached before the damage is set, so a signal raised while filling would be
    // counted.
    SignalZaehler z(&w);
    w.setze_schaden(s.get());
    EXPECT_EQ(z.anzahl, 0);
    EXPECT_EQ(w.objectName(), QStringLiteral("fviewStoerung"));
    EXPECT_EQ(QString(kind<CPopupAuswahl>(&w, "fbetriebsbedingungenAuswahl")->gib_schluessel()), QStringLiteral("2"));
    EXPECT_EQ(QString(kind<CPopupAuswahl>(&w, "fmassnahmefeststellbarAuswahl")->gib_schluessel()), QStringLiteral("1"));
    EXPECT_EQ(QString(kind<CPopupAuswahl>(&w, "fausfallmodellAuswahl")->gib_schluessel()), QStringLiteral("3"));
    // 1.5 hours is one hour and 30 minutes.
    EXPECT_EQ(kind<CZeitLineEdit>(&w, "fdauerLineEdit")->text(), QStringLiteral("1:30"));
    EXPECT_EQ(QString(s->gib_string(e_d_s_betrieb)), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(s->gib_double(e_d_d_dauer), 1.5);
    // After filling, the damage knows the field's input interface for this column.
    EXPECT_EQ(s->gib_eingabeschnittstelle(e_d_s_ausfallmodell),
              kind<CPopupAuswahl>(&w, "fausfallmodellAuswahl")->gib_eingabeinterface());
}

TEST_F(StoerungSeite, UnbekannteWerteBleibenLeer)
{
    CSchaden s(schluessel());
    // The selection has no entry for "9". The field stays empty, yet the column has to keep its
    // value, so displaying a damage cannot lose data.
    s.setze_string(e_d_s_betrieb, CQString("9"));
    auto w = seite(&s);
    EXPECT_TRUE(kind<CPopupAuswahl>(w.get(), "fbetriebsbedingungenAuswahl")->gib_schluessel().isEmpty());
    EXPECT_TRUE(kind<CZeitLineEdit>(w.get(), "fdauerLineEdit")->text().isEmpty());
    EXPECT_EQ(QString(s.gib_string(e_d_s_betrieb)), QStringLiteral("9"));
}

// The first damage of a fault location takes over its outage duration and
// a kind of outage from its outage type (or its fault's type).
TEST_F(StoerungSeite, UebernahmeVomFehlerort)
{
    // For the outage type 100000002 the fault's type decides: 2, 3 and 4 give "4", while 1 gives
    // no code. The other types have their own code whatever the fault, and 100000004 and 100000005
    // share "6". The row with 99999999.0 leaves the duration at 1.5 but still takes over the code.
    const struct {
        int32_t ausfallart;
        int fehlerart;
        double ausdauer;
        const char* code;
    } faelle[] = {
        {100000001, 1, 2.0, "1"},       {100000003, 1, 2.0, "5"}, {100000004, 1, 2.0, "6"},
        {100000005, 1, 2.0, "6"},       {100000007, 1, 2.0, "3"}, {100000009, 1, 2.0, "2"},
        {100000002, 3, 2.0, "4"},       {100000002, 2, 2.0, "4"}, {100000002, 4, 99999999.0, "4"},
        {100000002, 1, 2.0, nullptr},
    };
    for (const auto& f : faelle) {
        // Fault, location, damage and page are new for each row, so no restriction or value
        // carries over from the row before. The fault is declared before the location that points
        // to it.
        CStoerung stoerung(1, 2);
        stoerung.setze_fehlerart(f.fehlerart);
        CVDNFehlerort fo(&stoerung);
        fo.setze_ausfallart(f.ausfallart);
        fo.setze_ausdauer_direkt(f.ausdauer);
        auto s = schaden();
        s->setze_fehlerort(&fo);
        auto w = seite(s.get());
        EXPECT_DOUBLE_EQ(s->gib_double(e_d_d_dauer), f.ausdauer == 99999999.0 ? 1.5 : f.ausdauer) << f.ausfallart;
        const auto& beschraenkungen =
            kind<CPopupAuswahl>(w.get(), "fausfallmodellAuswahl")->gib_eingabeinterface()->gib_auswahlbeschraenkungen();
        // With a code the selection is also restricted to exactly that one under the key 1000.
        // Without one the model keeps "3" and no restriction is set.
        if (f.code) {
            EXPECT_EQ(QString(s->gib_string(e_d_s_ausfallmodell)), QString::fromLatin1(f.code)) << f.ausfallart;
            ASSERT_EQ(beschraenkungen.count(1000), 1u) << f.ausfallart;
            EXPECT_EQ(beschraenkungen.at(1000), CEingabeAuswahl{CQString(f.code)}) << f.ausfallart;
            EXPECT_EQ(QString(kind<CPopupAuswahl>(w.get(), "fausfallmodellAuswahl")->gib_schluessel()),
                      QString::fromLatin1(f.code));
        } else {
            EXPECT_EQ(QString(s->gib_string(e_d_s_ausfallmodell)), QStringLiteral("3"));
            EXPECT_TRUE(beschraenkungen.empty());
        }
        // The take-over must leave the signal tone on and the field update state equal to the
        // fixture's value.
        EXPECT_TRUE(ist_signalton_an());
        EXPECT_EQ(ist_feldaktualisierung_aus(), faktualisierung_aus);
    }
}

TEST_F(StoerungSeite, NichtErsterSchadenUebernimmtNichts)
{
    auto anderer = std::make_unique<CSchaden>(schluessel(2, "S-0"));
    CSchaeden::fuege_schaden_hinzu(anderer.get());
    CVDNFehlerort fo(std::string("K3A"));
    fo.setze_ausfallart(100000004);
    fo.setze_ausdauer_direkt(4.0);
    // The location already lists S-0, so the damage under test is not its first. Otherwise the
    // duration would become 4.0 and the model "6".
    fo.schaedennr() << QStringLiteral("S-0");
    auto s = schaden();
    s->setze_fehlerort(&fo);
    auto w = seite(s.get());
    EXPECT_DOUBLE_EQ(s->gib_double(e_d_d_dauer), 1.5);
    EXPECT_EQ(QString(s->gib_string(e_d_s_ausfallmodell)), QStringLiteral("3"));
}

TEST_F(StoerungSeite, FelderSchreibenIhreSpalte)
{
    CSchaden s(schluessel());
    auto w = seite(&s);
    SignalZaehler z(w.get());
    const struct {
        const char* feld;
        unsigned int spalte;
        const char* schluessel;
    } auswahlen[] = {
        {"fbetriebsbedingungenAuswahl", e_d_s_betrieb, "1"},
        {"fmassnahmefeststellbarAuswahl", e_d_s_feststellbar, "2"},
        {"fausfallmodellAuswahl", e_d_s_ausfallmodell, "5"},
    };
    for (const auto& a : auswahlen) {
        z.anzahl = 0;
        waehle(kind<CPopupAuswahl>(w.get(), a.feld), a.schluessel);
        EXPECT_EQ(QString(s.gib_string(a.spalte)), QString::fromLatin1(a.schluessel)) << a.feld;
        // Choosing the empty key leaves the column at the earlier key but still raises the signal,
        // hence two signals for each field.
        waehle(kind<CPopupAuswahl>(w.get(), a.feld), "");
        EXPECT_EQ(QString(s.gib_string(a.spalte)), QString::fromLatin1(a.schluessel)) << a.feld;
        EXPECT_EQ(z.anzahl, 2) << a.feld;
    }
    auto* dauer = kind<CZeitLineEdit>(w.get(), "fdauerLineEdit");
    z.anzahl = 0;
    // The keys arrive one by one and may each raise a signal, so the count is only checked to be
    // above zero. 2:15 is 2 + 15/60 = 2.25 hours.
    QTest::keyClicks(dauer, QStringLiteral("2:15"));
    EXPECT_DOUBLE_EQ(s.gib_double(e_d_d_dauer), 2.25);
    EXPECT_GT(z.anzahl, 0);
    // A time without its minutes is not readable, and the column gets 99999999.0 instead of
    // keeping 2.25.
    dauer->setText(QStringLiteral("2:"));
    EXPECT_DOUBLE_EQ(s.gib_double(e_d_d_dauer), 99999999.0);
}

TEST_F(StoerungSeite, DauerRechner)
{
    auto s = schaden();
    s->setze_datum(CZeitVDN(14, 6, 2021, 8, 0, 0, 0));
    auto w = seite(s.get());
    SignalZaehler z(w.get());
    // Cancelled: nothing changes, the signal still comes.
    beim_zeigen<CDauerBerechnen1>([](CDauerBerechnen1& d) {
        EXPECT_EQ(d.form.fbeginn->gib_qdatetime(), QDateTime(QDate(2021, 6, 14), QTime(8, 0)));
        EXPECT_EQ(d.form.fdauerLabel->text(), QStringLiteral("1:30"));
        d.form.AbbrechenButton->click();
    });
    kind<QPushButton>(w.get(), "fberechneButton")->click();
    EXPECT_DOUBLE_EQ(s->gib_double(e_d_d_dauer), 1.5);
    EXPECT_EQ(z.anzahl, 1);
    // Taken over: three hours later.
    beim_zeigen<CDauerBerechnen1>([](CDauerBerechnen1& d) {
        // From 8:00 to 11:00 gives 3.0 hours, which reaches the column as well as the field. The
        // counter is not reset, so it stands at 2 after the second run.
        d.form.fende->setze_wert(QDateTime(QDate(2021, 6, 14), QTime(11, 0)));
        d.form.UebernehmenButton->click();
    });
    kind<QPushButton>(w.get(), "fberechneButton")->click();
    EXPECT_DOUBLE_EQ(s->gib_double(e_d_d_dauer), 3.0);
    EXPECT_EQ(kind<CZeitLineEdit>(w.get(), "fdauerLineEdit")->text(), QStringLiteral("3:00"));
    EXPECT_EQ(z.anzahl, 2);
}

TEST_F(StoerungSeite, DauerRechnerOhneDatumBeginntJetzt)
{
    CSchaden s(schluessel());
    auto w = seite(&s);
    // The damage has no date, so the start is compared with the clock. The lower bound lies 61
    // seconds back in total, which leaves room for a start without seconds.
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-1);
    QDateTime beginn;
    // The lambda writes to a local variable by reference, which is valid because the click does
    // not return before the dialog is closed.
    beim_zeigen<CDauerBerechnen1>([&beginn](CDauerBerechnen1& d) {
        beginn = d.form.fbeginn->gib_qdatetime();
        d.reject();
    });
    kind<QPushButton>(w.get(), "fberechneButton")->click();
    EXPECT_GE(beginn, vorher.addSecs(-60));
    EXPECT_LE(beginn, QDateTime::currentDateTime().addSecs(1));
}

TEST_F(StoerungSeite, FormPasst)
{
    auto s = schaden();
    // Without a parent the page is a window of its own, and it is filled before its form is
    // checked.
    CStoerungWidget w(nullptr, "fviewStoerung", 0, Qt::WindowFlags());
    w.setze_schaden(s.get());
    pruefe_form(&w, "schaden_stoerung.png");
}

}  // namespace
