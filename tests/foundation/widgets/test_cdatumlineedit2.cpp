/*
 * Checks a date and time editor that always displays some date and therefore has to track
 * separately whether that date counts as a value. Most tests give the field a report year as text,
 * set a value with or without a minimum, and then compare what is displayed with what is read
 * back. The central case is a value equal to the minimum: it counts only if it was allowed, given,
 * chosen by the user or the field is mandatory. Further tests cover the signals, the colour shared
 * by the fields and the lock on enabling. The time format is set up before a field is built,
 * because display and precision follow from it.
 */
#include "foundation/widgets/cdatumlineedit2.h"

#include "tests/foundation/widgets/zeithilfen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QDateTime zeit(int j, int m, int t, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(j, m, t), QTime(h, mi, s, ms));
}

// The connection captures this and has no context object that would end it, so the recorder must
// not be copied or moved, and the field must not signal after the recorder is gone.
struct Meldungen {
    explicit Meldungen(CDatumLineEdit2& feld)
    {
        QObject::connect(&feld, &CDatumLineEdit2::date_changed_signal,
                         [this](bool g) { werte.push_back(g); });
    }
    std::vector<bool> werte;
};

TEST(CDatumLineEdit2, GenauigkeitNachZeitformat)
{
    struct Fall {
        unsigned int format;
        const char* anzeige;
        QTime gezeigt;
        QTime maximum;
    };
    for (const Fall& f : std::vector<Fall>{
             {0, "dd.MM.yyyy hh:mm", QTime(10, 15), QTime(23, 59, 0, 0)},
             {1, "dd.MM.yyyy hh:mm:ss", QTime(10, 15, 42), QTime(23, 59, 59, 0)},
             {2, "dd.MM.yyyy hh:mm:ss.zzz", QTime(10, 15, 42, 500), QTime(23, 59, 59, 999)},
         }) {
        // Declared before the field, so it is in place when the field is built and goes away after
        // it.
        CZeitformat format(f.format);
        CDatumLineEdit2 feld;
        feld.setze_jahr_text(CQString("1753"));
        EXPECT_EQ(feld.displayFormat(), f.anzeige);
        feld.setze_wert(zeit(2024, 3, 5, 10, 15, 42, 500), zeit(2024, 1, 1, 0, 0), false);
        // Parts that the format does not show are cut off: 10:15:42.500 is read back as 10:15 in
        // format 0 and as 10:15:42 in format 1.
        EXPECT_EQ(feld.dateTime().time(), f.gezeigt) << f.format;
        EXPECT_EQ(feld.gib_qdatetime().time(), f.gezeigt) << f.format;
        // The maximum is the end of the year after the minimum's, here 2024 + 1, with the last
        // time of day that the format can show.
        EXPECT_EQ(feld.gib_maximum(), QDateTime(QDate(2025, 12, 31), f.maximum)) << f.format;
        EXPECT_TRUE(feld.ist_gueltig());
        feld.setze_anzeige_zeit(true);
        // Skips the ten characters of the date and the blank after it.
        EXPECT_EQ(feld.displayFormat(), QString(f.anzeige).mid(11));
        feld.setze_anzeige_datum(true);
        EXPECT_EQ(feld.displayFormat(), "dd.MM.yyyy");
        // Switching the date display off brings back the full format, not the time display chosen
        // before it.
        feld.setze_anzeige_datum(false);
        EXPECT_EQ(feld.displayFormat(), f.anzeige);
    }
}

TEST(CDatumLineEdit2, MinimumNurGueltigWennErlaubt)
{
    CZeitformat format(0);
    const QDateTime minimum = zeit(2020, 3, 5, 14, 30);
    CDatumLineEdit2 feld;
    feld.setze_jahr_text(CQString("2020"));
    // With false as the last argument a value equal to the minimum means "no value": the field
    // shows it but reads back as invalid.
    feld.setze_wert(minimum, minimum, false);
    EXPECT_FALSE(feld.ist_gueltig());
    EXPECT_FALSE(feld.gib_qdatetime().isValid());
    EXPECT_TRUE(feld.gib_zeit().ist_ungueltig());
    EXPECT_EQ(feld.gib_maximum(), zeit(2021, 12, 31, 23, 59));
    feld.setze_pflicht(true);
    // Being mandatory makes the same displayed minimum readable, and the field is marked with the
    // mandatory colour.
    EXPECT_EQ(feld.gib_qdatetime(), minimum);
    EXPECT_EQ(feld.gib_aktuelle_farbe(), CDatumLineEdit2::gib_pflichtfarbe());

    // the editor refuses earlier values
    feld.setDateTime(zeit(2020, 3, 5, 14, 0));
    EXPECT_EQ(feld.dateTime(), minimum);
    // One minute above the minimum is already a real value, so the colour returns to white.
    feld.setDateTime(zeit(2020, 3, 5, 14, 31));
    EXPECT_TRUE(feld.ist_gueltig());
    EXPECT_EQ(feld.gib_aktuelle_farbe(), QColor(Qt::white));

    // allowed minimum: a valid value that is read back as such
    CDatumLineEdit2 erlaubt;
    erlaubt.setze_jahr_text(CQString("2020"));
    erlaubt.setze_wert(minimum, minimum, true);
    EXPECT_TRUE(erlaubt.ist_gueltig());
    EXPECT_EQ(erlaubt.gib_qdatetime(), minimum);
    EXPECT_EQ(erlaubt.gib_zeit(), CZeitVDN(minimum));
}

TEST(CDatumLineEdit2, OhneWertBleibtLeer)
{
    CZeitformat format(0);
    CDatumLineEdit2 feld;
    // An unset time still needs something to display, so the field stands at the start of the year
    // without having a value.
    feld.setze_jahr(CZeitVDN(), CQString("2019"));
    EXPECT_EQ(feld.gib_minimum(), zeit(2019, 1, 1, 0, 0));
    EXPECT_EQ(feld.dateTime(), zeit(2019, 1, 1, 0, 0));
    EXPECT_FALSE(feld.gib_qdatetime().isValid());
    EXPECT_TRUE(feld.gib_zeit().ist_ungueltig());

    // chosen by the user: the minimum is a value like any other
    feld.setDateTime(zeit(2019, 1, 2, 0, 0));
    feld.setDateTime(zeit(2019, 1, 1, 0, 0));
    EXPECT_TRUE(feld.ist_gueltig());
    EXPECT_EQ(feld.gib_qdatetime(), zeit(2019, 1, 1, 0, 0));

    // a given value equal to the minimum, too
    CDatumLineEdit2 gesetzt;
    // The arguments run from day, month and year to hour, minute, second and millisecond.
    gesetzt.setze_jahr(CZeitVDN(1, 1, 2019, 0, 0, 0, 0), CQString("2019"));
    EXPECT_EQ(gesetzt.gib_qdatetime(), zeit(2019, 1, 1, 0, 0));
}

TEST(CDatumLineEdit2, BerichtsjahrDesFeldes)
{
    CZeitformat format(0);
    CDatumLineEdit2 feld;
    feld.setze_jahr(CZeitVDN(15, 6, 2019, 8, 0, 0, 0), CQString("2019"));
    EXPECT_TRUE(feld.ist_gueltig());
    EXPECT_EQ(feld.gib_jahr(), 2019);
    feld.setDateTime(zeit(2020, 2, 1, 8, 0));
    // Another year than the report year makes the field invalid; returning to 2019 makes it valid
    // again.
    EXPECT_FALSE(feld.ist_gueltig());
    feld.setDateTime(zeit(2019, 12, 31, 23, 0));
    EXPECT_TRUE(feld.ist_gueltig());

    const QDateTime minimum_vorher = feld.gib_minimum();
    // A text that is no year leaves both the minimum and the year as they were.
    feld.setze_jahr(CZeitVDN(15, 6, 2019, 8, 0, 0, 0), CQString("kein Jahr"));
    EXPECT_EQ(feld.gib_minimum(), minimum_vorher);
    EXPECT_EQ(feld.gib_jahr(), 2019);

    CDatumLineEdit2 anfang;
    anfang.setze_jahr_text(CQString("2018"));
    anfang.setze_jahresanfang();
    EXPECT_EQ(anfang.gib_minimum(), zeit(2018, 1, 1, 0, 0));
    EXPECT_EQ(anfang.dateTime(), zeit(2018, 1, 1, 0, 0));
    // The start of the year set this way counts as a value, although it equals the minimum.
    EXPECT_EQ(anfang.gib_qdatetime(), zeit(2018, 1, 1, 0, 0));
}

TEST(CDatumLineEdit2, SignaleUndBlockieren)
{
    CZeitformat format(0);
    CDatumLineEdit2 feld;
    feld.setze_jahr_text(CQString("1753"));
    feld.setze_pflicht(true);
    Meldungen m(feld);
    feld.setze_wert(zeit(2024, 5, 1, 9, 0));
    EXPECT_EQ(m.werte, (std::vector<bool>{true}));

    // Returns the previous state: false here, and true when the block is lifted below.
    EXPECT_FALSE(feld.blockiere_signale(true));
    feld.setze_wert(zeit(2024, 5, 2, 9, 0));
    EXPECT_EQ(m.werte.size(), 1u);
    EXPECT_EQ(feld.gib_qdatetime(), zeit(2024, 5, 2, 9, 0));
    // the same value again, still blocked: taken over without a signal
    feld.setze_wert(zeit(2024, 5, 2, 9, 0));
    EXPECT_EQ(m.werte.size(), 1u);
    EXPECT_TRUE(feld.blockiere_signale(false));

    // a receiver that sets a value changes nothing
    QObject::connect(&feld, &CDatumLineEdit2::date_changed_signal,
                     [&feld](bool) { feld.setze_wert(zeit(2030, 1, 1, 0, 0)); });
    feld.setze_wert(zeit(2024, 5, 3, 9, 0));
    EXPECT_EQ(feld.gib_qdatetime(), zeit(2024, 5, 3, 9, 0));
    // One more entry than before: the nested call added none.
    EXPECT_EQ(m.werte.size(), 2u);
}

TEST(CDatumLineEdit2, PflichtfarbeGiltFuerAlleFelder)
{
    CZeitformat format(0);
    // The colour is shared by the fields of the whole program, so it is saved here and put back at
    // the end.
    const QColor vorher = CDatumLineEdit2::gib_pflichtfarbe();
    CDatumLineEdit2 a;
    CDatumLineEdit2 b;
    for (CDatumLineEdit2* f : {&a, &b}) {
        f->setze_jahr_text(CQString("2020"));
        f->setze_wert(zeit(2020, 1, 1, 0, 0), zeit(2020, 1, 1, 0, 0), false);
        f->setze_pflicht(true);
    }
    a.setze_pflichtfarbe(QColor(0, 0, 200));
    EXPECT_EQ(a.gib_aktuelle_farbe(), QColor(0, 0, 200));
    EXPECT_EQ(a.palette().color(a.backgroundRole()), QColor(0, 0, 200));
    // Another setter call on b makes it show its colour; b is mandatory and stands at its minimum,
    // so this is the new shared colour and not white.
    b.setze_normalfarbe(QColor(Qt::white));
    EXPECT_EQ(b.gib_aktuelle_farbe(), QColor(0, 0, 200));
    a.setze_pflichtfarbe(vorher);
}

TEST(CDatumLineEdit2, NameUndAktivSperre)
{
    CDatumLineEdit2 kurz(nullptr, CQString("kurz"));
    // A name as short as this is replaced by the class name, while the longer one below is kept.
    EXPECT_EQ(kurz.objectName(), "CDatumLineEdit2");
    CDatumLineEdit2 lang(nullptr, CQString("Beginn_Stoerung"));
    EXPECT_EQ(lang.objectName(), "Beginn_Stoerung");
    EXPECT_EQ(lang.gib_jahr(), QDate::currentDate().year());
    lang.setze_sperre_aktiv(true);
    // Ignored while the lock is on; after the lock is lifted the call is made again.
    lang.setze_aktiv(false);
    EXPECT_TRUE(lang.isEnabled());
    lang.setze_sperre_aktiv(false);
    lang.setze_aktiv(false);
    EXPECT_FALSE(lang.isEnabled());
    lang.setze_kalender(true);
    EXPECT_TRUE(lang.calendarPopup());
}

}  // namespace
