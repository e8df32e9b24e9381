// The rule file of the damage checks: format, encodings, a missing file,
// the lookup of one rule, and the shipped file with a text for every rule
// the checks raise.
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"
#include "tests/zevav/model/infobasis_testhilfe.h"
#include "zevav/model/cschaden.h"

#include "foundation/core/io/cqiozeileexcel.h"

#include "foundation/steuer/verzeichnisse.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// A relative name, so the tests write the file to the working folder, which is also where the
// import looks for it.
const char* const DATEI = "schadenserfassung_regelwerk.inf";

class SchadenRegeln : public orvesta::test::ImTempVerzeichnis {
protected:
    // The rule table and the root folder are shared by the whole process, so both are saved in the
    // initialiser list, before the body moves the root to the working folder.
    SchadenRegeln() : falt(CSchaeden::gib_regelwerk()), froot(gib_orvesta_root().absolutePath())
    {
        // No installation folder holds a rule file: only the working folder.
        setze_orvesta_root(CQString(QDir::currentPath()));
        flog.melde_an_loggruppen();
    }
    // Puts back the saved root and table, so that a later test does not look up rules written
    // here.
    ~SchadenRegeln() override
    {
        setze_orvesta_root(CQString(froot));
        setze_regelwerk_schadenerfassung(falt);
    }
    static void schreibe(const std::string& inhalt) { orvesta::test::schreibe_datei(DATEI, inhalt); }
    static QString regel(const char* code)
    {
        // The local table keeps the iterator valid until the text is returned. The marker text
        // separates a code that is absent from one whose text is empty.
        const CRegeltabelle r = CSchaeden::gib_regelwerk();
        const auto it = r.find(QString::fromLatin1(code));
        return it == r.end() ? QStringLiteral("<fehlt>") : it->second;
    }

    static std::string alle(const infobasis_test::Sammler& s)
    {
        QStringList l;
        for (const auto& z : s.zeilen) l << z.first;
        return l.join(QLatin1Char('\n')).toStdString();
    }

    CRegeltabelle falt;
    QString froot;
    infobasis_test::Sammler flog;
    orvesta::test::CLogMitschnitt fcat;
};

TEST_F(SchadenRegeln, FormatDerRegelzeilen)
{
    // Three rules remain. The first line is a comment although it holds a semicolon, SW001 has no
    // separator and gives no entry, and the quotes keep the semicolon inside the text of SW002,
    // whose third field is dropped. SF153 comes twice, and the last text wins.
    schreibe("! Kommentar;Zeile\n"
             "SF153;erst\n"
             "  SF154  ;  Anlass fehlt  ! danach Kommentar\n"
             "SW001\n"
             "     \n"
             "SW002;\"Kosten; zu hoch\";weiteres Feld\r\n"
             "SF153;zuletzt\n");
    infobasis_test::Sammler fortschritt;
    EXPECT_TRUE(CSchaeden::importiere_regeln(&fortschritt));
    EXPECT_EQ(CSchaeden::gib_regelwerk().size(), 3u);
    EXPECT_EQ(regel("SF153"), QStringLiteral("zuletzt"));
    EXPECT_EQ(regel("SF154"), QStringLiteral("Anlass fehlt"));
    EXPECT_EQ(regel("SW002"), QStringLiteral("Kosten; zu hoch"));
    EXPECT_EQ(regel("SW001"), QStringLiteral("<fehlt>"));
    EXPECT_EQ(fortschritt.zaehle(QStringLiteral("Einlesen Regelwerk Schadenerfassung...")), 1);
    EXPECT_TRUE(fortschritt.ist_fehlerfrei());
    EXPECT_EQ(fcat.zeilen.filter(QStringLiteral("INFO|Regelwerk Schadenerfassung eingelesen")).size(), 1);
}

TEST_F(SchadenRegeln, Utf8UndLatin1)
{
    schreibe("SF153;Schadenort fehlt f\xC3\xBCr die Anlage\n");
    ASSERT_TRUE(CSchaeden::importiere_regeln(nullptr));
    EXPECT_EQ(regel("SF153"), QStringLiteral("Schadenort fehlt für die Anlage"));
    // A lone FC byte followed by a plain letter is not valid UTF-8, so the text can come out right
    // only if the import reads these bytes as Latin-1. The hex escapes end here because r and n
    // are no hex digits; a following letter from a to f would become part of the escape.
    schreibe("SF153;Schadenort fehlt f\xFCr die Anlage, Ma\xDFnahme\n");
    ASSERT_TRUE(CSchaeden::importiere_regeln(nullptr));
    EXPECT_EQ(regel("SF153"), QStringLiteral("Schadenort fehlt für die Anlage, Maßnahme"));
    // Unless the byte order mark is skipped, it becomes part of the first code and the lookup of
    // SF153 fails.
    schreibe("\xEF\xBB\xBFSF153;mit Marke \xC3\xA4\n");
    ASSERT_TRUE(CSchaeden::importiere_regeln(nullptr));
    EXPECT_EQ(regel("SF153"), QStringLiteral("mit Marke ä"));
}

TEST_F(SchadenRegeln, TrennzeichenDesAufrufersBleibt)
{
    schreibe("SF153;erst\n");
    // The file is split at semicolons although the caller has a tab set. The import must therefore
    // use its own separator and afterwards leave the caller's in place, which the last check reads
    // back.
    const CFeldtrennerWechsel tab('\t');
    ASSERT_TRUE(CSchaeden::importiere_regeln(nullptr));
    EXPECT_EQ(regel("SF153"), QStringLiteral("erst"));
    EXPECT_EQ(CQIOZeileExcel::gib_trennzeichen(), '\t');
}

TEST_F(SchadenRegeln, FehlendeDatei)
{
    // A good import comes first, so that the empty table further down shows that a failed import
    // drops the old rules instead of keeping them.
    schreibe("SF153;alt\n");
    ASSERT_TRUE(CSchaeden::importiere_regeln(nullptr));
    QFile::remove(QString::fromLatin1(DATEI));
    infobasis_test::Sammler fortschritt;
    EXPECT_FALSE(CSchaeden::importiere_regeln(&fortschritt));
    EXPECT_TRUE(CSchaeden::gib_regelwerk().empty());
    EXPECT_FALSE(fortschritt.ist_fehlerfrei());
    EXPECT_EQ(flog.zaehle(QStringLiteral("Datei nicht gefunden: schadenserfassung_regelwerk.inf")), 1);
    EXPECT_EQ(fcat.zeilen.filter(QStringLiteral("ERROR|Fehler beim Lesen der Datei mit dem Regelwerk zur Schadenerfassung"))
                  .size(),
              1)
        << fcat.zeilen.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SchadenRegeln, GibRegel)
{
    // The doubled backslashes in the expected texts mean a backslash and the letter n as two
    // characters, not a line break.
    schreibe("SW015;Anlass 02 braucht Zeit 0\n");
    ASSERT_TRUE(CSchaeden::importiere_regeln(nullptr));
    EXPECT_EQ(QString(CSchaeden::gib_regel(CQString("SW015"), true, true)),
              QStringLiteral("SW015 : Anlass 02 braucht Zeit 0\\n\\n"));
    EXPECT_EQ(QString(CSchaeden::gib_regel(CQString("SW015"), false, false)), QStringLiteral("Anlass 02 braucht Zeit 0"));
    // Has to stand before the lookup of SF999, because that lookup logs the message with this
    // word. An unknown code still gives its prefix and ending around an empty text.
    EXPECT_EQ(flog.zaehle(QStringLiteral("Nummer")), 0);
    EXPECT_EQ(QString(CSchaeden::gib_regel(CQString("SF999"), true, true)), QStringLiteral("SF999 : \\n\\n"));
    EXPECT_EQ(flog.zaehle(QStringLiteral("Schadenserfassung mit Nummer 'SF999'")), 1);
}

// The shipped file reads without an error line and has a text for every
// rule of the two checks.
TEST_F(SchadenRegeln, MitgelieferteDateiVollstaendig)
{
    orvesta::test::schreibe_datei(DATEI, orvesta::test::lese_datei(orvesta::test::quellpfad(
                                             std::string("support/") + DATEI)));
    ASSERT_TRUE(CSchaeden::importiere_regeln(nullptr));
    EXPECT_EQ(flog.zaehle(QStringLiteral("FEHLER")), 0);
    const CRegeltabelle r = CSchaeden::gib_regelwerk();
    int sf = 0, sw = 0;
    for (const auto& [code, text] : r) {
        EXPECT_FALSE(text.trimmed().isEmpty()) << code.toStdString();
        // The comparison gives 0 or 1, so the sum counts the codes with this prefix.
        sf += code.startsWith(QLatin1String("SF"));
        sw += code.startsWith(QLatin1String("SW"));
    }
    EXPECT_EQ(sf, 63);
    EXPECT_EQ(sw, 109);
    // 63 + 109 = 172, so no code with another prefix can be in the table. The three numbers must
    // change together with the shipped file.
    EXPECT_EQ(r.size(), 172u);
    EXPECT_TRUE(r.at(QStringLiteral("SF153")).contains(QStringLiteral("Schadenort")));
}

}  // namespace
