// Gas report mail bodies from templates: schema blocks per report kind, the
// subject line, variables replaced where they stand, entities, the reading
// of template files and the values taken from the fault.
#include "gas/kunden/cgasmailvorlagen.h"

#include "gas/model/cgasstoerung.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Feeds template lines and a look-up function through erzeuge_gas_mailtext and
// ersetze_gas_variablen and compares body and subject with fixed text. The look-up gets the name
// with its "$" and answers with the value; a name it doesn't know comes back unchanged and so
// stays in the text, while an empty string means known but without content. WERTE plays that part
// for the pure text rules. Later tests put gib_gas_variablenwert in its place, with a fault and
// without one, and the last test covers reading the lines from a file.
const FGasVariablenwert WERTE = [](const QString& v) -> QString {
    if (v == QLatin1String("$name")) return QStringLiteral("Netz Ost");
    if (v == QLatin1String("$leer")) return QString();
    if (v == QLatin1String("$umbruch")) return QStringLiteral("eins<br>zwei");
    if (v == QLatin1String("$kurz")) return QStringLiteral("K");
    if (v == QLatin1String("$kurzlang")) return QStringLiteral("KL");
    if (v == QLatin1String("$dollar")) return QStringLiteral("$kurz");
    return v;
};

// The name becomes part of the GoogleTest name, so it must be unique among the cases and hold only
// letters and digits.
struct SVorlagenfall {
    const char* name;
    EGasVorlagenart art;
    QStringList zeilen;
    QString text;
    QString betreff;
    // Kept apart from betreff because an empty subject alone doesn't tell whether a subject line
    // was recognised.
    bool hat_betreff;
};

class GasMailvorlage : public ::testing::TestWithParam<SVorlagenfall> {};

TEST_P(GasMailvorlage, GivesBodyAndSubject)
{
    const SVorlagenfall& f = GetParam();
    const SGasMailtext m = erzeuge_gas_mailtext(f.zeilen, f.art, WERTE);
    EXPECT_EQ(m.text, f.text);
    // Compared in the cases without a subject too, so there betreff has to come back empty.
    EXPECT_EQ(m.betreff, f.betreff);
    EXPECT_EQ(m.hat_betreff, f.hat_betreff);
}

// For the fault report block A is skipped, block B is taken and "C" behind "//ENDIF" belongs to
// both, which gives "B\nC\n". The report with actions drops just the marker lines and keeps A, B
// and C.
const QStringList SCHEMA{"//IFSCHEMA_A", "A", "//IFSCHEMA_B", "B", "//ENDIF", "C"};

// Each line that survives ends with "\n". A line that was empty in the template stays, but one
// that becomes empty through its variables goes together with its line end: "a", "", "$leer", "b"
// gives "a\n\nb\n". Entities and "<br>" are turned after the variables, so the "<br>" inside the
// value of "$umbruch" still breaks the line.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GasMailvorlage,
    ::testing::Values(
        SVorlagenfall{"FaultReportTakesSchemaB", EGasVorlagenart::Stoerungsbericht, SCHEMA, "B\nC\n", "", false},
        SVorlagenfall{"ActionsReportIgnoresSchema", EGasVorlagenart::BerichtMitAktionen, SCHEMA, "A\nB\nC\n", "",
                      false},
        SVorlagenfall{"CommentLinesNeverCopied", EGasVorlagenart::Stoerungsbericht, {"// Kommentar", "x"}, "x\n",
                      "", false},
        SVorlagenfall{"SubjectLineCutAndRemoved",
                      EGasVorlagenart::BerichtMitAktionen,
                      {"$BETREFF[Störung $name] Rest", "Text"},
                      "Text\n",
                      "Störung Netz Ost",
                      true},
        SVorlagenfall{"NoClosingBracketKeepsText",
                      EGasVorlagenart::BerichtMitAktionen,
                      {"$BETREFF[offen", "Text"},
                      "$BETREFF[offen\nText\n",
                      "",
                      false},
        SVorlagenfall{"EmptyLineKeptEmptiedLineDropped",
                      EGasVorlagenart::BerichtMitAktionen,
                      {"a", "", "$leer", "b"},
                      "a\n\nb\n",
                      "",
                      false},
        SVorlagenfall{"EntitiesAndBreaksAfterVariables",
                      EGasVorlagenart::BerichtMitAktionen,
                      {"x&nbsp;y &auml;&szlig; &lt;b&gt; &quot;q&quot; \u00ac", "$umbruch"},
                      "xy äß <b> \"q\" \u20ac\neins\nzwei\n",
                      "",
                      false},
        SVorlagenfall{"UnknownVariablesAndLoneDollarStay",
                      EGasVorlagenart::BerichtMitAktionen,
                      {"$Xe_gs_s_gibtsnicht $unbekannt $ kosten"},
                      "$Xe_gs_s_gibtsnicht $unbekannt $ kosten\n",
                      "",
                      false}),
    [](const ::testing::TestParamInfo<SVorlagenfall>& i) { return std::string(i.param.name); });

TEST(GasMailvariablen, AShortNameDoesNotEatTheStartOfALongerOne)
{
    // Replacing every occurrence of "$kurz" first would turn "$kurzlang"
    // into "Klang".
    EXPECT_EQ(ersetze_gas_variablen(QStringLiteral("$kurz $kurzlang $kurz"), WERTE, false),
              QStringLiteral("K KL K"));
    // The longer name comes first here, and "/" ends it because it can't be part of a name.
    EXPECT_EQ(ersetze_gas_variablen(QStringLiteral("$kurzlang/$kurz"), WERTE, false), QStringLiteral("KL/K"));
}

// If a name ended at the first letter outside ASCII, "$kurzöl" would be looked up as "$kurz" and
// come out as "Köl".
TEST(GasMailvariablen, NamesIncludeNonAsciiLetters)
{
    const FGasVariablenwert wert = [](const QString& v) {
        return v == QStringLiteral("$kurzöl") ? QStringLiteral("Ö") : v == QLatin1String("$kurz") ? "K" : v;
    };
    EXPECT_EQ(ersetze_gas_variablen(QStringLiteral("$kurzöl $kurz"), wert, false), QStringLiteral("Ö K"));
}

// The value of "$dollar" is itself the text "$kurz"; a second pass over the result would make
// "[K]" of it.
TEST(GasMailvariablen, InsertedValuesAreNotScannedAgain)
{
    EXPECT_EQ(ersetze_gas_variablen(QStringLiteral("[$dollar]"), WERTE, false), QStringLiteral("[$kurz]"));
}

TEST(GasMailvariablen, EmptyValueAsNbspOnlyWhenAsked)
{
    EXPECT_EQ(ersetze_gas_variablen(QStringLiteral("a$leer."), WERTE, false), QStringLiteral("a."));
    // The flag changes only what an empty value leaves behind: "&nbsp;" in place of nothing.
    EXPECT_EQ(ersetze_gas_variablen(QStringLiteral("a$leer."), WERTE, true), QStringLiteral("a&nbsp;."));
}

TEST(GasMailvariablen, DateVariablesEachGetTheirOwnValue)
{
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The date variables are answered without a fault, hence the null pointer.
    const FGasVariablenwert wert = [](const QString& v) { return gib_gas_variablenwert(nullptr, v); };
    const QString zeile = ersetze_gas_variablen(QStringLiteral("$datum|$datumuhrzeit"), wert, false);
    const QStringList teile = zeile.split(QLatin1Char('|'));
    ASSERT_EQ(teile.size(), 2);
    EXPECT_EQ(teile.at(0), heute);
    EXPECT_TRUE(teile.at(1).startsWith(heute + QLatin1Char(' '))) << teile.at(1).toStdString();
    // Would be left over if "$datum" were replaced inside "$datumuhrzeit".
    EXPECT_FALSE(zeile.contains(QLatin1String("uhrzeit")));
    // Ten characters of date, one space and eight of time.
    EXPECT_EQ(teile.at(1).size(), 19);
}

// One comment field holds several blocks joined by the separator: the first answers
// "$meldungsbeschreibung", the second "$e_gs_x_kommentar".
TEST(GasMailvariablen, CommentBlocksOfTheFault)
{
    CGasStoerung s(CGasSchluessel(2, CQString("9870001"), CQString("N-17"), 2023));
    const QString t = QString(CGasStoerung::gib_textblock_trenner());
    s.setze_kommentar(CQString(QStringLiteral("Gasgeruch") + t + QStringLiteral("Bemerkung") + t +
                               QStringLiteral("30 Minuten")));
    EXPECT_EQ(gib_gas_variablenwert(&s, QStringLiteral("$meldungsbeschreibung")), QStringLiteral("Gasgeruch"));
    EXPECT_EQ(gib_gas_variablenwert(&s, QStringLiteral("$e_gs_x_kommentar")), QStringLiteral("Bemerkung"));
    s.setze_kommentar(CQString("nur Meldetext"));
    // Without a separator there is no second block. The answer is then empty and not the
    // variable's name, so nothing of the variable shows in the mail.
    EXPECT_EQ(gib_gas_variablenwert(&s, QStringLiteral("$e_gs_x_kommentar")), QString());
    EXPECT_EQ(gib_gas_variablenwert(&s, QStringLiteral("$sonstwas")), QStringLiteral("$sonstwas"));
    // A line with only the missing block disappears with its line end.
    const FGasVariablenwert wert = [&s](const QString& v) { return gib_gas_variablenwert(&s, v); };
    EXPECT_EQ(erzeuge_gas_mailtext({"a", "$e_gs_x_kommentar", "b"}, EGasVorlagenart::Stoerungsbericht, wert).text,
              QStringLiteral("a\nb\n"));
}

TEST(GasMailvorlagendatei, ReadsUtf8AndLatin1WithEitherLineEnd)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const struct {
        const char* name;
        // The literals are split before the "e" because a hex escape takes every hex digit that
        // follows it; "\x9Fe" would be read as a single escape.
        QByteArray inhalt;
    } faelle[] = {{"utf8.txt", QByteArray("\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e\r\n\r\n$name\n")},
                  {"latin1.txt", QByteArray("Gr\xFC\xDF" "e\n\n$name")}};
    for (const auto& f : faelle) {
        const QString pfad = ordner.filePath(QString::fromLatin1(f.name));
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(f.inhalt);
        d.close();
        QStringList zeilen;
        ASSERT_TRUE(lies_gas_mailvorlage(pfad, zeilen)) << f.name;
        // Both files must give the same three lines: the byte order mark and the "\r" are gone,
        // the blank line in the middle is kept, and a final line end adds no fourth line.
        EXPECT_EQ(zeilen, (QStringList{QStringLiteral("Grüße"), QString(), QStringLiteral("$name")})) << f.name;
    }
    // Filled beforehand so that the test can see a failed read empty the list.
    QStringList zeilen{"alt"};
    EXPECT_FALSE(lies_gas_mailvorlage(ordner.filePath(QStringLiteral("fehlt.txt")), zeilen));
    EXPECT_TRUE(zeilen.isEmpty());
}

}  // namespace
