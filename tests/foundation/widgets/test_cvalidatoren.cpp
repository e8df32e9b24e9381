/*
 * Feeds texts to the number, string and pattern validators and compares the returned state, the
 * message and the number of beeps. For numbers, tables of ZahlFall rows run through pruefe_faelle,
 * which asks pruefe first and then checks that validate returns the same state. Message and beep
 * count are read between the two calls, so they belong to pruefe alone. The string tests call
 * validate directly.
 */
#include "foundation/widgets/cvalidatoren.h"

#include "tests/foundation/widgets/signalzaehler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// One input, encoded as UTF-8, with the three results expected for it. Message and beep are
// separate columns because a value below the minimum sets a message without a beep.
struct ZahlFall {
    const char* text;
    QValidator::State erwartet;
    const char* meldung;  // nullptr: empty
    bool ton;
};

QValidator::State pruefe(CDoubleValidator& v, const QString& text)
{
    // Text and position are passed as variables the validator may change; the copy keeps the
    // caller's text intact.
    QString kopie = text;
    int pos = 0;
    return v.pruefe(kopie, pos);
}

void pruefe_faelle(CDoubleValidator& v, const std::vector<ZahlFall>& faelle)
{
    for (const ZahlFall& fall : faelle) {
        // A new counter per row, so a beep from one row cannot count for the next.
        CSignaltonZaehler ton;
        EXPECT_EQ(pruefe(v, QString::fromUtf8(fall.text)), fall.erwartet) << fall.text;
        EXPECT_EQ(v.gib_meldung(), QString::fromUtf8(fall.meldung ? fall.meldung : ""))
            << fall.text;
        EXPECT_EQ(ton.anzahl(), fall.ton ? 1 : 0) << fall.text;
        // validate decides the same
        QString kopie = QString::fromUtf8(fall.text);
        int pos = 0;
        EXPECT_EQ(v.validate(kopie, pos), fall.erwartet) << fall.text;
    }
}

TEST(CDoubleValidator, StandardBereich)
{
    CDoubleValidator v(nullptr);
    // Unfinished input such as "-", "." or "e5" stays Intermediate and silent, so typing can go
    // on. A single trailing "e" is tolerated after a number ("1e"), but not after a complete
    // exponent ("1e5e"). If what stands before that last "e" is no number, as in "1x2e", the
    // message blames the mantissa.
    pruefe_faelle(v, {
                         {"", QValidator::Intermediate, nullptr, false},
                         {"-", QValidator::Intermediate, nullptr, false},
                         {".", QValidator::Intermediate, nullptr, false},
                         {"-.", QValidator::Intermediate, nullptr, false},
                         {" - ", QValidator::Intermediate, nullptr, false},
                         {"1e", QValidator::Acceptable, nullptr, false},
                         {"e5", QValidator::Intermediate, nullptr, false},
                         {"1x", QValidator::Invalid, "unzulässiger Zahlenstring", true},
                         {"1e5", QValidator::Acceptable, nullptr, false},
                         {"1.23456e-3", QValidator::Acceptable, nullptr, false},
                         {"1e5e", QValidator::Invalid, "unzulässiger Zahlenstring", true},
                         {"1x2e", QValidator::Invalid, "Mantisse fehlerhaft", true},
                         {"-42.5", QValidator::Acceptable, nullptr, false},
                     });
}

TEST(CDoubleValidator, MinusBeiNichtNegativemBereich)
{
    CDoubleValidator v(0.0, 100.0, 2, nullptr);
    // With a lower bound of 0 no minus can lead to a valid number, so even a lone "-" is Invalid
    // here, while the unlimited range above leaves it Intermediate. A leading blank does not hide
    // the sign.
    pruefe_faelle(v, {
                         {"-1", QValidator::Invalid, "Zahlenstring enthält unzulässiges '-'", true},
                         {" -1", QValidator::Invalid, "Zahlenstring enthält unzulässiges '-'",
                          true},
                         {"-", QValidator::Invalid, "Zahlenstring enthält unzulässiges '-'", true},
                     });
    // The sign rule follows the current lower bound, not the one given at construction. -1 lies
    // exactly on the new bound and is accepted, so the bound is inclusive.
    v.setBottom(-1.0);
    pruefe_faelle(v, {{"-1", QValidator::Acceptable, nullptr, false}});
}

TEST(CDoubleValidator, Nachkommastellen)
{
    CDoubleValidator v(-1000.0, 1000.0, 2, nullptr);
    // "1.25" has two decimals and passes, "1.255" has three and fails. "1.255e0" is the same value
    // but passes, so the limit does not apply to exponent notation.
    pruefe_faelle(v, {
                         {"1.25", QValidator::Acceptable, nullptr, false},
                         {"1.255", QValidator::Invalid,
                          "Maximale Zahl der Kommastellen 2 überschritten", true},
                         {"1.255e0", QValidator::Acceptable, nullptr, false},
                     });
}

TEST(CDoubleValidator, Bereichsgrenzen)
{
    CDoubleValidator v(10.0, 20.0, 3, nullptr);
    // Too small is merely Intermediate, since more digits can raise the value: on the way to "15"
    // the user types "1", which is below 10. Too large is Invalid and beeps.
    pruefe_faelle(v, {
                         {"5", QValidator::Intermediate, "Minimalwert 10 unterschritten", false},
                         {"25", QValidator::Invalid, "Maximalwert 20 überschritten", true},
                         {"15", QValidator::Acceptable, nullptr, false},
                     });
    // The new bounds appear in the messages in their shortest form, "0.5" and "1.25", not padded
    // to the three decimals allowed.
    v.setRange(0.5, 1.25, 3);
    pruefe_faelle(v, {
                         {"0.1", QValidator::Intermediate, "Minimalwert 0.5 unterschritten", false},
                         {"2", QValidator::Invalid, "Maximalwert 1.25 überschritten", true},
                     });
}

TEST(CDoubleValidator, EigenschaftenUndMeldungWirdGeleert)
{
    CDoubleValidator v(nullptr);
    EXPECT_EQ(v.decimals(), 1000);
    EXPECT_TRUE(std::isinf(v.bottom()) && v.bottom() < 0);
    EXPECT_TRUE(std::isinf(v.top()) && v.top() > 0);
    // Set by property name, then read through the getters. A name the class does not declare would
    // merely create a dynamic property, and the getters would keep their old values.
    v.setProperty("decimals", 1);
    v.setProperty("top", 3.0);
    EXPECT_EQ(v.decimals(), 1);
    EXPECT_EQ(v.top(), 3.0);
    // 5 exceeds the new upper bound 3 and leaves an error text. The accepted "2" has to clear it,
    // so the message describes the latest check and not an earlier one.
    EXPECT_EQ(pruefe(v, "5"), QValidator::Invalid);
    EXPECT_FALSE(v.gib_fehlertext().isEmpty());
    EXPECT_EQ(pruefe(v, "2"), QValidator::Acceptable);
    EXPECT_TRUE(v.gib_meldung().isEmpty());
}

TEST(CStringValidator, OhneEinschraenkung)
{
    CStringValidator v(nullptr);
    // Outer blanks, a capital, an apostrophe, the euro sign and a null string: things the stricter
    // settings in the next tests refuse one by one, apart from the null string.
    for (const QString& text : {QString(" Ab'c "), QString::fromUtf8("€"), QString()}) {
        QString kopie = text;
        int pos = 0;
        EXPECT_EQ(v.validate(kopie, pos), QValidator::Acceptable) << text.toStdString();
    }
}

TEST(CStringValidator, UeblicheFormularEinstellung)
{
    // These settings refuse a blank at either end and the euro sign, but let inner blanks,
    // apostrophes, umlauts and empty text through. A beep is due exactly for the Invalid rows.
    CStringValidator v(false, false, nullptr, true, CQString("x"), true);
    struct Fall {
        QString text;
        QValidator::State erwartet;
    };
    const std::vector<Fall> faelle = {
        {"Umspannwerk Nord", QValidator::Acceptable},
        {" Umspannwerk", QValidator::Invalid},
        {"Umspannwerk ", QValidator::Invalid},
        {"O'Brien", QValidator::Acceptable},
        {QString::fromUtf8("Preis 5 €"), QValidator::Invalid},
        {QString::fromUtf8("Größe"), QValidator::Acceptable},
        {"", QValidator::Acceptable},
    };
    for (const Fall& fall : faelle) {
        CSignaltonZaehler ton;
        QString kopie = fall.text;
        int pos = 0;
        EXPECT_EQ(v.validate(kopie, pos), fall.erwartet) << fall.text.toStdString();
        EXPECT_EQ(ton.anzahl(), fall.erwartet == QValidator::Invalid ? 1 : 0);
    }
}

TEST(CStringValidator, NurKleinUndOhneApostroph)
{
    CStringValidator klein(true, true, nullptr, false, CQString(), true);
    CStringValidator ohne_apostroph(false, true, nullptr, true, CQString(), false);
    // The text is taken by value so that validate gets a changeable string even from a literal.
    auto urteil = [](const CStringValidator& v, QString text) {
        int pos = 0;
        return v.validate(text, pos);
    };
    EXPECT_EQ(urteil(klein, "abc"), QValidator::Acceptable);
    EXPECT_EQ(urteil(klein, "Abc"), QValidator::Invalid);
    EXPECT_EQ(urteil(ohne_apostroph, "abc"), QValidator::Acceptable);
    EXPECT_EQ(urteil(ohne_apostroph, "a'b"), QValidator::Invalid);
}

TEST(CRegStringValidator, JedesNichtAkzeptierenPiept)
{
    CRegStringValidator v(CQString("[A-Z]{3}"), nullptr);
    CSignaltonZaehler ton;
    QString text = "AB";
    int pos = 2;
    // "AB" can still grow into a match and is Intermediate, "ab" cannot and is Invalid. Both beep,
    // unlike the number validator, which stays silent for Intermediate. The accepted "ABC" leaves
    // the count at 2.
    EXPECT_EQ(v.validate(text, pos), QValidator::Intermediate);
    text = "ab";
    EXPECT_EQ(v.validate(text, pos), QValidator::Invalid);
    EXPECT_EQ(ton.anzahl(), 2);
    text = "ABC";
    EXPECT_EQ(v.validate(text, pos), QValidator::Acceptable);
    EXPECT_EQ(ton.anzahl(), 2);
}

}  // namespace
