/*
 * Covers reading and writing of dates, times and durations as text. The length of a text decides
 * which form the time class reads, and a chosen format decides whether milliseconds are kept.
 * Wrong lengths throw, while fields without digits only warn. The rest checks rounded durations,
 * names of days and months, and import cells, where bad text gives invalid Qt values or a start
 * date instead of an exception.
 */
#include "foundation/steuer/cqfehler.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"
#include "tests/foundation/core/protokollfaenger.h"
#include "tests/foundation/widgets/zeithilfen.h"
#include "tests/support/testhilfen.h"

namespace {

// Sets the fields directly, which lets the tests build values that are no real date, such as 31
// February or a duration with month and year 0.
CZeitVDN zeit(int tag, int monat, int jahr, int stunde = 0, int minute = 0, int sekunde = 0,
              int milli = 0)
{
    CZeitVDN z;
    z.setze_werte(tag, monat, jahr, stunde, minute, sekunde, milli);
    return z;
}

// Every field starts with nines, so a field that reading leaves untouched shows up in the result.
// "05.03.24" must therefore clear the time to reach 00:00:00.000.
std::string gelesen(const std::string& text)
{
    CZeitVDN z = zeit(9, 9, 1999, 9, 9, 9, 9);
    z.setze_text(text);
    return voll(z);
}

}  // namespace

class CZeitVDNText : public orvesta::test::ImTempVerzeichnis {};

TEST_F(CZeitVDNText, FormenNachLaenge)
{
    // The object is not passed on; creating it selects the format that the reading code uses.
    CZeitformat format(0);
    const struct {
        const char* text;
        const char* wert;
    } faelle[] = {
        {"05.03.24", "05.03.2024 00:00:00.000"},
        {"05.03.51", "05.03.1951 00:00:00.000"},
        {"0503241230", "05.03.2024 12:30:00.000"},
        {"05.03.2024", "05.03.2024 00:00:00.000"},
        {"05.03.24 12:30", "05.03.2024 12:30:00.000"},
        {"05.03.2024 12:30", "05.03.2024 12:30:00.000"},
        {"05.03.49 12:30:45", "05.03.2049 12:30:45.000"},
        {"05.03.2024 12:30:45", "05.03.2024 12:30:45.000"},
        {"05.03.24 12:30:45.678", "05.03.2024 12:30:45.000"},
        {"02.01.2004 09:25:56.678", "02.01.2004 09:25:56.000"},
        {"2004-01-02T09:25:56.678", "02.01.2004 09:25:56.000"},
        {"2004-01-02T09:25:56.678+", "02.01.2004 09:25:56.000"},
    };
    // Two forms share the length 10, "0503241230" and "05.03.2024", so the length alone does not
    // settle the form. Two-digit years up to 49 are expected in this century, with 49 giving 2049
    // and 51 giving 1951.
    for (const auto& f : faelle)
        EXPECT_EQ(gelesen(f.text), f.wert) << f.text;
}

TEST_F(CZeitVDNText, MillisekundenMitFormatZwei)
{
    // Format 2 keeps the milliseconds that format 0 drops from the same text. A text without them
    // still sets the field to 0.
    CZeitformat format(2);
    EXPECT_EQ(gelesen("02.01.2004 09:25:56.678"), "02.01.2004 09:25:56.678");
    EXPECT_EQ(gelesen("05.03.24 12:30:45.042"), "05.03.2024 12:30:45.042");
    EXPECT_EQ(gelesen("2004-01-02T09:25:56.678"), "02.01.2004 09:25:56.678");
    EXPECT_EQ(gelesen("05.03.2024 12:30:45"), "05.03.2024 12:30:45.000");
}

TEST_F(CZeitVDNText, UtcMitZ)
{
    // The expected values hold only in Berlin time, so the zone is set first. January adds one
    // hour and July two, which carries 22:30 over midnight into the next day. Only the trailing Z
    // causes the shift.
    CBerlinerZeit berlin;
    CZeitformat format(0);
    EXPECT_EQ(gelesen("2004-01-02T09:25:56.678Z"), "02.01.2004 10:25:56.000");
    EXPECT_EQ(gelesen("2024-07-01T22:30:00.000Z"), "02.07.2024 00:30:00.000");
}

TEST_F(CZeitVDNText, IsoMitNeunzehnZeichen)
{
    // The ISO form of 19 characters is read as the date-time it is, also with
    // a blank between date and time.
    EXPECT_EQ(gelesen("2004-01-02T09:25:56"), "02.01.2004 09:25:56.000");
    // "20.04.2024 13:45:00" has 19 characters too, so the separators must tell the two orders of
    // day and year apart.
    EXPECT_EQ(gelesen("2024-04-20 13:45:00"), "20.04.2024 13:45:00.000");
    EXPECT_EQ(CZeitVDN(std::string("2024-04-20 13:45:00")).gib_jahr(), 2024);

    CZeitVDN z;
    z.setze_text_iso(CQString("2004-01-02T09:25:56"));
    EXPECT_EQ(voll(z), "02.01.2004 09:25:56.000");
    // The ISO setter also accepts the short German form.
    z.setze_text_iso(CQString("05.03.24"));
    EXPECT_EQ(voll(z), "05.03.2024 00:00:00.000");
}

TEST_F(CZeitVDNText, FalscheLaengeWirftUndLaesstWert)
{
    CZeitVDN z = zeit(5, 3, 2024, 1, 2, 3);
    try {
        // Twelve characters match no known form. The length has to be checked before a field is
        // written, since the old value must survive the exception.
        z.setze_text(std::string("05.03.2024 1"));
        ADD_FAILURE() << "kein Fehler";
    } catch (const CQFehler& fehler) {
        EXPECT_EQ(fehler.gib_typ(), E_EINGABEFEHLER);
        EXPECT_EQ(fehler.gib_methode().toStdString(), "CZeitVDN");
        EXPECT_EQ(fehler.gib_text().toStdString(),
                  "Zeitstring muss 8[dd.MM.yy], 10[ddMMyyhhmm], 14[dd.MM.yy hh:mm], "
                  "16[dd.MM.yyyy hh:mm], 17[dd.MM.yy hh:mm:ss], 19[dd.MM.yyyy hh:mm:ss], "
                  "23[02.01.2004 09:25:56.678], 23[yyyy-MM-ddThh:mm:ss.uuu], "
                  "24[yyyy-MM-ddThh:mm:ss.uuuZ] Zeichen enthalten");
    }
    EXPECT_EQ(voll(z), "05.03.2024 01:02:03.000");
    // An empty text is a wrong length as well and does not give a zero time.
    EXPECT_THROW(CZeitVDN(""), CQFehler);
}

TEST_F(CZeitVDNText, FeldOhneZahlWarntUndGibtNull)
{
    // The collector has to exist before the text is read, or the warnings would be missed.
    CProtokollfaenger faenger(false);
    CZeitVDN z;
    z.setze_text(std::string("ab.cd.2024"));
    EXPECT_EQ(z.gib_tag(), 0);
    EXPECT_EQ(z.gib_monat(), 0);
    EXPECT_EQ(z.gib_jahr(), 2024);
    // The length 10 is valid, so nothing is thrown. The value does not count as invalid although
    // day and month are 0, so callers must check the fields themselves.
    EXPECT_FALSE(z.ist_ungueltig());
    const std::string alles = faenger.alles();
    EXPECT_NE(alles.find("Fehler bei Umwandlung von String in int: ab"), std::string::npos) << alles;
    EXPECT_NE(alles.find("Fehler bei Umwandlung von String in int: cd"), std::string::npos) << alles;
}

TEST_F(CZeitVDNText, TagMonatStundeMinute)
{
    CZeitVDN z = zeit(1, 1, 2023, 0, 0, 45, 9);
    z.setze_ttmmhhmm(std::string("05031230"));
    // Only day, month, hour and minute are replaced; year, seconds and milliseconds keep their old
    // values.
    EXPECT_EQ(voll(z), "05.03.2023 12:30:45.009");
    try {
        z.setze_ttmmhhmm(CQString("0503123"));
        ADD_FAILURE() << "kein Fehler";
    } catch (const CQFehler& fehler) {
        EXPECT_EQ(fehler.gib_text().toStdString(), "String muss 8 Zeichen enthalten");
    }
    // The seven-character text threw before any field was changed.
    EXPECT_EQ(voll(z), "05.03.2023 12:30:45.009");
}

TEST(CZeitVDNSchreiben, DatumUndZeit)
{
    const CZeitVDN z = zeit(5, 3, 2024, 7, 5, 9, 42);
    EXPECT_EQ(z.gib_datum_text_std(false, true), "05.03.2024");
    EXPECT_EQ(z.gib_datum_text_std(false, false), "5.3.2024");
    EXPECT_EQ(z.gib_datum_text(true, true), QStringLiteral("05.03."));
    // A default time has zeros in day, month and year and is written out as such, not as an empty
    // text.
    EXPECT_EQ(CZeitVDN().gib_datum_text_std(false, true), "00.00.0000");
    EXPECT_EQ(CZeitVDN().gib_datum_text_std(false, false), "0.0.0000");
    EXPECT_EQ(CZeitVDN().gib_datum_text_std(true, true), "00.00.");

    EXPECT_EQ(z.gib_zeit_text_std(false, false, false), "07:05");
    EXPECT_EQ(z.gib_zeit_text_std(true, false, false), "07:05:09");
    EXPECT_EQ(z.gib_text_format(true, false, true), QStringLiteral("07:05:09.042"));
    // Milliseconds are padded to three digits, so 7 gives .007 and cannot be mistaken for 700.
    EXPECT_EQ(zeit(1, 1, 1, 1, 1, 1, 7).gib_zeit_text_std(true, false, true), "01:01:01.007");
    EXPECT_EQ(zeit(1, 1, 1, 1, 1, 1, 700).gib_zeit_text_std(true, false, true), "01:01:01.700");

    const CZeitVDN dauer = zeit(2, 0, 0, 5);
    // With the second flag the days count as hours: 2 * 24 + 5 = 53. Without it the days are
    // dropped and 05 remains.
    EXPECT_EQ(dauer.gib_zeit_text_std(false, true, false), "53:00");
    EXPECT_EQ(dauer.gib_zeit_text_std(false, false, false), "05:00");

    EXPECT_EQ(zeit(1, 2, 2024, 7, 5, 9, 42).gib_datum_zeit_text(true, true, true),
              "01.02.2024 07:05:09.042");
    // Leaving out the padding affects only the date; hour and minute keep two digits.
    EXPECT_EQ(zeit(1, 2, 2024, 7, 5, 9).gib_datum_zeit_text(false, false, false), "1.2.2024 07:05");
    EXPECT_EQ(z.gib_datum_zeit_kurz(true), "05.03.2024 07:05");
    EXPECT_EQ(z.gib_datum_zeit_kurz(false), "05.03. 07:05");
}

TEST(Dauer, Formate)
{
    EXPECT_EQ(sekunden_zu_minuten(99999999u), 0);
    // Half a minute rounds up: 90 seconds are 1.5 minutes and give 2, while 89 give 1. The marker
    // 99999999 gives 0.
    EXPECT_EQ(sekunden_zu_minuten(90), 2);
    EXPECT_EQ(sekunden_zu_minuten(89), 1);

    const struct {
        unsigned int sekunden;
        bool mit_sekunden;
        const char* text;
    } hhmm[] = {{3599, false, "1:00"}, {3599, true, "0:59:59"}, {90, false, "0:02"},
                {89, false, "0:01"},   {99999999u, false, ""},  {90061, true, "25:01:01"}};
    // Without seconds the rounding comes before the split into hours, so 3599 becomes 60 minutes
    // and 1:00, not 0:60. Hours do not wrap at 24: 90061 is 25 * 3600 + 61.
    for (const auto& f : hhmm)
        EXPECT_EQ(formatiere_dauer_hhmm(f.sekunden, f.mit_sekunden).toStdString(), f.text)
            << f.sekunden;

    EXPECT_EQ(formatiere_dauer_minuten(90, false).toStdString(), "2");
    EXPECT_EQ(formatiere_dauer_minuten(89, false).toStdString(), "1");
    EXPECT_EQ(formatiere_dauer_minuten(90, true).toStdString(), "1:30");
    EXPECT_EQ(formatiere_dauer_minuten(99999999u, true).toStdString(), "");

    EXPECT_EQ(formatiere_dauer_sekunden(3725.5, true, true).toStdString(), "1:02:05.500");
    EXPECT_EQ(formatiere_dauer_sekunden(3725.5, false, false).toStdString(), "1:02");
    // 3719 seconds are 61.98 minutes and round to 62, hence 1:02, while the form with seconds
    // shows the exact 1:01:59.
    EXPECT_EQ(formatiere_dauer_sekunden(3719.0, false, false).toStdString(), "1:02");
    EXPECT_EQ(formatiere_dauer_sekunden(3719.0, true, false).toStdString(), "1:01:59");
    EXPECT_EQ(formatiere_dauer_sekunden(3599.5, false, false).toStdString(), "1:00");
    EXPECT_EQ(formatiere_dauer_sekunden(99999999.0, true, true).toStdString(), "");
}

TEST(Dauer, FormatText)
{
    const char* erwartet[] = {"[h:mm]", "[h:mm:ss]", "[h:mm:ss.zzz]", "[h:mm]"};
    // Format 3 has no text of its own and gives the same as format 0.
    for (unsigned int i = 0; i < 4; ++i) {
        CZeitformat format(i);
        EXPECT_EQ(gib_dauer_format_text().toStdString(), erwartet[i]);
    }
}

TEST(Namen, WochentagUndMonat)
{
    EXPECT_EQ(gib_wochentag(zeit(4, 3, 2024)), QStringLiteral("Montag"));
    EXPECT_EQ(gib_wochentag(zeit(9, 3, 2024)), QStringLiteral("Samstag"));
    EXPECT_EQ(gib_wochentag(zeit(10, 3, 2024)), QStringLiteral("Sonntag"));
    // An impossible date gives Sonntag too. It is not carried over to 2 March, which was a
    // Saturday, so the result alone does not prove a real Sunday.
    EXPECT_EQ(gib_wochentag(zeit(31, 2, 2024)), QStringLiteral("Sonntag"));
    EXPECT_EQ(gib_monatsname(1).toStdString(), "Januar");
    EXPECT_EQ(gib_monatsname(3).toStdString(), "März");
    EXPECT_EQ(gib_monatsname(12).toStdString(), "Dezember");
    EXPECT_EQ(gib_monatsname(0).toStdString(), "?");
    EXPECT_EQ(gib_monatsname(13).toStdString(), "?");
}

TEST(Namen, AnzeigejahrUmkehrbar)
{
    // The offset depends on the calendar of the machine, so the test accepts both and always
    // demands that the way back gives 2024.
    const int offset = ist_thai_kalender() ? 543 : 0;
    EXPECT_EQ(gib_anzeigejahr(2024), 2024 + offset);
    EXPECT_EQ(gib_gregorianisches_jahr(gib_anzeigejahr(2024)), 2024);
    EXPECT_EQ(gib_anzeigejahr(QDate(2024, 5, 1)), 2024 + offset);
    EXPECT_EQ(zeit(1, 5, 2024).gib_anzeigejahr(), 2024 + offset);
}

TEST(Importzellen, Datum)
{
    const struct {
        const char* text;
        QDate datum;
    } faelle[] = {
        {"1.2.24", QDate(2024, 2, 1)},
        {"1.2.75", QDate(1975, 2, 1)},
        {" 01.02.2024 ", QDate(2024, 2, 1)},
        {"100", QDate(1990, 4, 11)},
        {"abc", QDate(1990, 1, 1)},
        {"2024-02-01T10:11:12", QDate(2024, 2, 1)},
        {"31.2.2024", QDate()},
        {"", QDate()},
    };
    // A plain number counts days from 1 January 1990, so 100 gives 11 April. Text without a number
    // counts as 0 and gives the start date itself, whereas an empty cell or an impossible date
    // gives no date.
    for (const auto& f : faelle)
        EXPECT_EQ(gib_qdate_aus_text(CQString(f.text)), f.datum) << f.text;
    EXPECT_TRUE(gib_qdate_aus_text(CQString("")).isNull());
}

TEST(Importzellen, Zeit)
{
    const struct {
        const char* text;
        QTime zeit;
    } faelle[] = {
        {"0.5", QTime(12, 0, 0)},
        {"0.75", QTime(18, 0, 0)},
        {"01.02.2024 9:30", QTime(9, 30, 0)},
        {"9:30", QTime(9, 30, 0)},
        {"9:30:15", QTime(9, 30, 15)},
        {"  10:45:01 ", QTime(10, 45, 1)},
    };
    // A number is a fraction of the day, so 0.75 is 18 hours. A date in front of the time is
    // skipped.
    for (const auto& f : faelle)
        EXPECT_EQ(gib_qtime_aus_text(CQString(f.text)), f.zeit) << f.text;
    // 0.999999 of 86400 seconds is 86399.9, which rounds to 24:00:00, a time that QTime does not
    // have.
    EXPECT_FALSE(gib_qtime_aus_text(CQString("0.999999")).isValid());
    EXPECT_TRUE(gib_qtime_aus_text(CQString("")).isNull());
    EXPECT_FALSE(gib_qtime_aus_text(CQString("x")).isValid());
}

class Importzellen2 : public orvesta::test::ImTempVerzeichnis {};

TEST_F(Importzellen2, DatumZeit)
{
    CZeitformat format(0);
    EXPECT_EQ(gib_qdatetime_aus_text(CQString("2024-02-01T10:11:12")),
              QDateTime(QDate(2024, 2, 1), QTime(10, 11, 12)));
    // Blanks at both ends and several blanks between date and time must not count towards the
    // length that decides the form.
    EXPECT_EQ(gib_qdatetime_aus_text(CQString("  05.03.2024   12:30 ")),
              QDateTime(QDate(2024, 3, 5), QTime(12, 30)));
    // Wrong text gives an invalid value here, while the time class throws on a wrong length.
    EXPECT_FALSE(gib_qdatetime_aus_text(CQString("kein Datum")).isValid());
    EXPECT_FALSE(gib_qdatetime_aus_text(CQString("")).isValid());
}
