/*
 * Checks the validators for dates and durations and the line edits built on them. The validators
 * judge a text while it is being typed and also turn it into values; the edits add signals,
 * colours, error texts and a tooltip. Unfinished or impossible dates are Intermediate and not
 * Invalid, because Qt would refuse the keystroke for Invalid. For durations, 99999999 stands for
 * "no value" when reading as well as when setting. The time format and the report year change the
 * verdicts, so the tests set them before they judge a text.
 */
#include "foundation/widgets/cdatumvalidator.h"

#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/ctooltip.h"
#include "tests/foundation/widgets/zeithilfen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <vector>

namespace {

// validate() takes text and cursor by reference and may change them, so it gets a copy with the
// cursor at the end.
QValidator::State urteil(const QValidator& v, const QString& text)
{
    QString kopie = text;
    int pos = kopie.size();
    return v.validate(kopie, pos);
}

QDateTime zeit(int j, int m, int t, int h, int mi, int s = 0)
{
    return QDateTime(QDate(j, m, t), QTime(h, mi, s));
}

TEST(CDatumValidator, Eingabeformen)
{
    CBerlinerZeit berlin;
    CDatumValidator v(nullptr);
    struct Fall {
        const char* text;
        QValidator::State erwartet;
    };
    // Day and month may have one digit, and seconds and year may be missing, but the time of day
    // may not.
    for (const Fall& f : std::vector<Fall>{
             {"5.3.2024 12:30", QValidator::Acceptable},
             {"05.03.2024 12:30:15", QValidator::Acceptable},
             {"5.3.2024", QValidator::Intermediate},
             {"42.3.2024 12:30", QValidator::Intermediate},
             {"32.3.2024 12:30", QValidator::Intermediate},
             {"31.2.2024 12:30", QValidator::Intermediate},
             {"5.3.2024 24:00", QValidator::Intermediate},
             {"abc", QValidator::Intermediate},
             {"5.3. 12:30", QValidator::Acceptable},
         }) {
        EXPECT_EQ(urteil(v, f.text), f.erwartet) << f.text;
    }
    // A text without a year takes the validator's year, which is 1753 until one is set; with 2024
    // set, the same text falls into 2024.
    EXPECT_EQ(v.gib_datum(CQString("5.3. 12:30")), zeit(1753, 3, 5, 12, 30));
    EXPECT_EQ(v.gib_datum(CQString("05.03.2024 12:30:15")), zeit(2024, 3, 5, 12, 30, 15));
    EXPECT_TRUE(v.gib_datum(CQString("abc")).isNull());
    v.setze_jahr_text(CQString("2024"));
    EXPECT_EQ(v.gib_datum(CQString("5.3. 12:30")), zeit(2024, 3, 5, 12, 30));
}

TEST(CDatumValidator, Berichtsjahr)
{
    CDatumValidator v(nullptr);
    v.setze_jahr_text(CQString("2024"));
    // Holds the validator by reference, so each call judges by the settings of that moment.
    auto akzeptiert = [&](int jahr) {
        return urteil(v, QStringLiteral("1.6.%1 10:00").arg(jahr)) == QValidator::Acceptable;
    };
    // Without the year check only earlier years are refused; 2030 still passes.
    EXPECT_FALSE(akzeptiert(2023));
    EXPECT_TRUE(akzeptiert(2024));
    EXPECT_TRUE(akzeptiert(2030));
    // Now the report year and the one after it pass. With true as the second argument, only the
    // report year itself does.
    v.setze_jahrpruefung(true, false);
    EXPECT_EQ((std::vector<bool>{akzeptiert(2023), akzeptiert(2024), akzeptiert(2025),
                                 akzeptiert(2026)}),
              (std::vector<bool>{false, true, true, false}));
    v.setze_jahrpruefung(true, true);
    EXPECT_FALSE(akzeptiert(2025));
    EXPECT_TRUE(akzeptiert(2024));
    // 1753 as report year lifts the limit, even with the strict check still on.
    v.setze_jahr_text(CQString("1753"));
    EXPECT_TRUE(akzeptiert(2023));
}

TEST(CDatumValidator, GrenzenUndPruefung)
{
    CDatumValidator v(nullptr);
    v.setze_minimum(zeit(2024, 3, 5, 12, 30, 0));
    v.setze_maximum(zeit(2024, 12, 31, 23, 59, 0));
    // Results are 0 for fine, 1 for below the minimum, 2 for above the maximum and 3 for no date
    // at all. The minimum itself is allowed: 12:29:59 gives 1 and 12:30 gives 0.
    EXPECT_EQ(v.pruefe(CQString("5.3.2024 12:29:59")), 1);
    EXPECT_EQ(v.pruefe(CQString("5.3.2024 12:30")), 0);
    EXPECT_EQ(v.pruefe(CQString("1.1.2025 00:00")), 2);
    EXPECT_EQ(v.pruefe(CQString("31.2.2024 12:30")), 3);
    EXPECT_EQ(urteil(v, "5.3.2024 12:29"), QValidator::Intermediate);
    EXPECT_EQ(urteil(v, "5.3.2024 12:30"), QValidator::Acceptable);
    // A null date removes the lower limit.
    v.setze_minimum(QDateTime());
    EXPECT_EQ(v.pruefe(CQString("5.3.2000 12:30")), 0);
}

TEST(CZeitValidator, Minutenformat)
{
    CZeitformat format(0);
    CZeitValidator v(nullptr);
    struct Fall {
        const char* text;
        QValidator::State erwartet;
    };
    // Hours or minutes may be missing, and blanks do no harm. "12:3" can still become valid, while
    // "12:60", a letter or a third part cannot, so those are Invalid and the keystroke is refused.
    for (const Fall& f : std::vector<Fall>{{"12:30", QValidator::Acceptable},
                                           {"12 :30", QValidator::Acceptable},
                                           {":45", QValidator::Acceptable},
                                           {"12", QValidator::Acceptable},
                                           {"", QValidator::Acceptable},
                                           {"12:3", QValidator::Intermediate},
                                           {"12:60", QValidator::Invalid},
                                           {"1a", QValidator::Invalid},
                                           {"1:30:15", QValidator::Invalid}}) {
        EXPECT_EQ(urteil(v, f.text), f.erwartet) << f.text;
    }
    // Missing hours before a colon count as 0, but an empty text means no value.
    EXPECT_EQ(v.gib_stunden(CQString(":30")), 0);
    EXPECT_EQ(v.gib_stunden(CQString("")), 99999999);
    EXPECT_EQ(v.gib_stunden(CQString("7:15")), 7);
    // Too large for an int, so it is treated like no value instead of wrapping round.
    EXPECT_EQ(v.gib_stunden(CQString("99999999999")), 99999999);
    EXPECT_EQ(v.gib_minuten(CQString("7:15")), 15);
    EXPECT_EQ(v.gib_minuten(CQString("7")), 0);
    // The minutes format ignores seconds even when the text has them.
    EXPECT_EQ(v.gib_sekunden(CQString("7:15:20")), 0);
}

TEST(CZeitValidator, Sekundenformat)
{
    CZeitformat format(1);
    CZeitValidator v(nullptr);
    EXPECT_EQ(urteil(v, "1:30:15"), QValidator::Acceptable);
    EXPECT_EQ(urteil(v, "1:30"), QValidator::Acceptable);
    EXPECT_EQ(v.gib_minuten(CQString("1:30:15")), 30);
    EXPECT_EQ(v.gib_sekunden(CQString("1:30:15")), 15);
}

TEST(CZeitLineEdit, StundenUndAnzeige)
{
    CZeitformat format(0);
    CZeitLineEdit edit;
    EXPECT_EQ(edit.toolTip(), "Format [h:mm]");
    edit.setze_text(CQString("1:30"));
    // 1 hour and 30 of 60 minutes make 1.5.
    EXPECT_DOUBLE_EQ(edit.gib_stunden(), 1.5);
    edit.setze_text(CQString("2"));
    EXPECT_DOUBLE_EQ(edit.gib_stunden(), 2.0);
    edit.setze_text(CQString("1:3"));
    // An unfinished text yields no value and turns the field red.
    EXPECT_EQ(edit.gib_stunden(), 99999999.0);
    EXPECT_EQ(edit.gib_aktuelle_farbe(), QColor(Qt::red));

    int meldungen = 0;
    // Connected after the texts above, so it counts only what setze_stunden() causes, which has to
    // be nothing.
    QObject::connect(&edit, &CLineEdit::text_changed_signal, [&](bool) { ++meldungen; });
    edit.setze_stunden(0.5);
    EXPECT_EQ(edit.gib_text(), "0:30");
    EXPECT_DOUBLE_EQ(edit.gib_stunden(), 0.5);
    edit.setze_stunden(0);
    EXPECT_EQ(edit.gib_text(), "0:00");
    // Setting "no value" empties the field, whereas 0 is a real duration and shows as 0:00.
    edit.setze_stunden(99999999.0);
    EXPECT_EQ(edit.gib_text(), "");
    EXPECT_EQ(meldungen, 0);
    EXPECT_EQ(edit.gib_aktuelle_farbe(), QColor(Qt::white));

    // the validator stays
    CZeitValidator anderer(nullptr);
    // The edit keeps its own validator, since its conversion to hours relies on the h:mm form.
    edit.setze_validator(&anderer);
    EXPECT_NE(edit.gib_validator(), &anderer);
}

TEST(CZeitLineEdit, NullInSekundenformaten)
{
    // Format 2 shows no fraction here either; both formats end at the seconds.
    for (unsigned int f : {1u, 2u}) {
        CZeitformat format(f);
        CZeitLineEdit edit;
        edit.setze_stunden(0);
        EXPECT_EQ(edit.gib_text(), "0:00:00") << f;
    }
}

// Captures this in the connection, so it has to stay where it is while the edit can still signal.
struct Datumsmeldungen {
    explicit Datumsmeldungen(CDatumLineEdit& edit)
    {
        QObject::connect(&edit, &CDatumLineEdit::date_changed_signal,
                         [this](bool g) { werte.push_back(g); });
    }
    std::vector<bool> werte;
};

TEST(CDatumLineEdit, MeldetNurUebergaengeVonGueltig)
{
    CDatumLineEdit edit;
    EXPECT_EQ(edit.objectName(), "CDatumLineEdit");
    Datumsmeldungen m(edit);
    edit.setText("05.03.2024 12:3");
    EXPECT_TRUE(m.werte.empty());
    edit.setText("05.03.2024 12:30");
    edit.setText("05.03.2024 12:31");
    edit.setText("05.03.2024 12:3");
    edit.setText("05.03.2024 12:");
    // The two valid texts each report true. The first invalid text after them reports false, and a
    // further invalid one reports nothing, just like the invalid text at the start.
    EXPECT_EQ(m.werte, (std::vector<bool>{true, true, false}));
    // The field counts as empty while its text is no complete date.
    EXPECT_TRUE(edit.ist_leer());
    edit.setText("05.03.2024 12:30");
    EXPECT_EQ(edit.gib_datum(), zeit(2024, 3, 5, 12, 30));
}

TEST(CDatumLineEdit, PunkteBleibenBeimTippen)
{
    CDatumLineEdit edit;
    for (const QChar c : QStringLiteral("5.3.2024 8:15")) {
        // Key code 0 with a text: QLineEdit inserts the text of the event. Typing one character at
        // a time passes through unfinished states such as "5.3.", which the field must not alter.
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &druck);
    }
    EXPECT_EQ(edit.gib_text(), "5.3.2024 8:15");
    EXPECT_EQ(edit.gib_datum(), zeit(2024, 3, 5, 8, 15));
}

CToolTip* offener_hinweis()
{
    // Closed tooltips may still exist as hidden widgets, so only a visible one counts; null means
    // none is open.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* tip = qobject_cast<CToolTip*>(w)) {
            if (tip->isVisible()) return tip;
        }
    }
    return nullptr;
}

TEST(CDatumLineEdit, FehleranzeigeUndFehlertexte)
{
    QWidget fenster;
    CDatumLineEdit edit(&fenster);
    // Leaves room above the field, where the tooltip is expected.
    edit.move(0, 100);
    fenster.resize(300, 200);
    fenster.move(200, 200);
    fenster.show();
    edit.setze_minimum(zeit(2024, 1, 1, 0, 0));
    edit.setText("31.12.2023 12:00");
    edit.zeige_fehler();
    CToolTip* tip = offener_hinweis();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->gib_text(), "Das Datum ist zu klein.");
    EXPECT_EQ(edit.gib_fehlertext(), "Das Datum ist zu klein.");
    // above the field (the offscreen platform shifts windows by a margin)
    EXPECT_NEAR(tip->geometry().bottom() + 1, edit.mapToGlobal(QPoint(0, 0)).y(), 3);
    EXPECT_NEAR(tip->geometry().x(), edit.mapToGlobal(QPoint(0, 0)).x(), 3);
    tip->close();
    // Handles pending events, so the closed tooltip is not mistaken for a new one below.
    QApplication::processEvents();

    edit.setText("31.2.2024 12:00");
    edit.zeige_fehler();
    EXPECT_EQ(edit.gib_fehlertext(), "Das Datum ist ungueltig.");
    // An impossible date sets the error text but opens no tooltip.
    EXPECT_EQ(offener_hinweis(), nullptr);

    // three texts: the previous two stay
    edit.setze_fehlertexte({CQString("a"), CQString("b"), CQString("c")});
    edit.setText("31.12.2023 12:00");
    edit.zeige_fehler();
    tip = offener_hinweis();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->gib_text(), "Das Datum ist zu klein.");
    tip->close();
    // Exactly two texts are taken over: the first for too small, the second for too large. 2 June
    // lies above the maximum of 1 June, so the second one appears.
    edit.setze_fehlertexte({CQString("klein"), CQString("groß")});
    edit.setze_maximum(zeit(2024, 6, 1, 0, 0));
    edit.setText("2.6.2024 12:00");
    edit.zeige_fehler();
    tip = offener_hinweis();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->gib_text(), QString::fromUtf8("groß"));
    tip->close();
    QApplication::processEvents();
}

}  // namespace
