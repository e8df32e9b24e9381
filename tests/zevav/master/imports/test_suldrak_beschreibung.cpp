// The description file of the control-system database: what each line
// stores, the lines it leaves out with a message naming file and line,
// names that are no identifiers, and the full table names.
#include "zevav/master/imports/suldrak_funkt.h"

#include "tests/support/testhilfen.h"
#include "tests/zevav/app/einstellungen_testhilfen.h"

#include <QDir>
#include <QFile>

namespace {

using orvesta::test::CLogMitschnitt;
using orvesta::test::setze_wert;
using S = CSULDRAK_funkt;

// A description file maps fixed tags to the table and column names of the control-system database,
// and these tests read such files and query the result. Each line carries a table tag, a table
// name, a column tag, a type letter and, in its sixth field, the column name. The result is held
// in static state of CSULDRAK_funkt, so each reading replaces the one before and the queries must
// follow the reading they check. The schema name comes from the settings instead and is added when
// a table name is asked for.
class SuldrakBeschreibung : public orvesta::test::EinstellungenTest {
protected:
    void TearDown() override
    {
        // The schema test ends with a refused value in this setting; cleared here so that it can't
        // reach another test's table names.
        setze_wert("/NLS_Database/DB-Schemaname", "");
        EinstellungenTest::TearDown();
    }
    // Writes the text as a description file and reads it.
    bool lies(const QByteArray& text)
    {
        // One file name serves all texts: Truncate drops the previous text, and the file is closed
        // before reading so that the buffered bytes are on disk.
        const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("nls_data.inf"));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        return S::lese_datenbeschreibung(CQString(pfad));
    }
    static QStringList fehler(const CLogMitschnitt& log) { return log.zeilen.filter(QStringLiteral("ERROR|")); }
};

TEST_F(SuldrakBeschreibung, KeptFixtureFillsTheTables)
{
    CLogMitschnitt log;
    ASSERT_TRUE(S::lese_datenbeschreibung(
        CQString(orvesta::test::quellpfad("tests/zevav/master/imports/daten/nls_data.inf"))));
    const S::SBeschreibung& b = S::gib_beschreibung();
    EXPECT_EQ(S::gib_tabellen(), (std::set<unsigned>{0, 10, 30}));
    EXPECT_EQ(QString(S::gib_tabellenname(0)), "STEUER");
    // A table number the file doesn't name yields a substitute text, not an empty one.
    EXPECT_EQ(QString(S::gib_tabellenname(7)), "unknown_tab");
    // Name, table and type are stored independently: column 36 has a type but no name or table,
    // column 38 a name and table but no type, and column 2 isn't in the file at all.
    struct Fall {
        unsigned spalte;
        const char* name;
        unsigned tabelle, typ;
    } faelle[] = {
        {1, "REC_NUM", 0, 8},  {4, "BEARB", 0, 18},  {5, "STATUS", 0, 18}, {6, "UX_NR", 0, 18},
        {21, "BEGINN", 10, 21}, {12, "NETZ", 10, 4}, {36, "unknown_col", S::KEINE, 4},
        {38, "DSID", 30, S::KEINE}, {2, "unknown_col", S::KEINE, S::KEINE},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(QString(S::gib_spaltenname(f.spalte)), QString(f.name)) << f.spalte;
        EXPECT_EQ(S::gib_tabelle_der_spalte(f.spalte), f.tabelle) << f.spalte;
        EXPECT_EQ(S::gib_spaltentyp(f.spalte), f.typ) << f.spalte;
    }
    EXPECT_EQ(b.fintspalten, (std::set<unsigned>{1}));
    EXPECT_EQ(b.fstringspalten, (std::set<unsigned>{4, 5, 6, 7}));
    EXPECT_EQ(b.fdoublespalten, (std::set<unsigned>{12, 36}));
    // The union of the typed sets plus 21, whose type belongs to none of the three, and 38, which
    // has no type.
    EXPECT_EQ(b.fspalten, (std::set<unsigned>{1, 4, 5, 6, 7, 12, 21, 36, 38}));
    // Second name and attribute only where given and readable.
    EXPECT_EQ(b.fzusatznamen, (std::map<unsigned, CQString>{{6, CQString("NUMMER")}}));
    EXPECT_EQ(b.fzusatzwerte, (std::map<unsigned, int>{{6, 12}}));
    EXPECT_EQ(QString(b.fkennungen.at(4)), "e_d_s_suldrak_steuerdaten_bearbeiter");
    EXPECT_TRUE(fehler(log).isEmpty()) << log.zeilen.join("\n").toStdString();
}

TEST_F(SuldrakBeschreibung, BadLinesAreLeftOutWithFileAndLine)
{
    // An unknown column still leaves the table name of its line.
    struct Fall {
        const char* zeile;
        // The expected part of the message. In the DROP TABLE case the semicolon ends the field,
        // so only 'R)' is named.
        const char* meldung;
        // Name of table 0 afterwards: T only where the table part was accepted before the column
        // tag failed.
        const char* tabelle;
    } faelle[] = {
        {"e_t_falsch;T;e_d_i_suldrak_steuerdaten_rec_num;i;;R", "Unbekannter Tag 'e_t_falsch' (Zeile 2)", "unknown_tab"},
        {"e_t_suldrak_steuerdaten;T;e_d_i_falsch;i;;R", "Unbekannter Tag 'e_d_i_falsch' (Zeile 2)", "T"},
        {"e_t_suldrak_steuerdaten;T;e_d_i_suldrak_steuerdaten_rec_num;i", "Zeile 2: falsches Format", "unknown_tab"},
        {"e_t_suldrak_steuerdaten;T x;e_d_i_suldrak_steuerdaten_rec_num;i;;R", "Zeile 2: ungültiger Name 'T x'",
         "unknown_tab"},
        {"e_t_suldrak_steuerdaten;T;e_d_i_suldrak_steuerdaten_rec_num;i;;R);DROP TABLE T;--",
         "Zeile 2: ungültiger Name 'R)'", "unknown_tab"},
        {"e_t_suldrak_steuerdaten;S.T;e_d_i_suldrak_steuerdaten_rec_num;i;;R", "Zeile 2: ungültiger Name 'S.T'",
         "unknown_tab"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        CLogMitschnitt log;
        const QByteArray text = QByteArray("e_t_suldrak_datensatz;DATEN;e_d_s_suldrak_datensatz_netz;s;;NETZ\n") +
                                f.zeile + "\ne_t_suldrak_vstufen;VS;e_d_i_suldrak_vstufen_dsid;i;;DSID\n";
        // Bad lines don't make the reading fail; only the log tells of them.
        EXPECT_TRUE(lies(text));
        const QStringList f_zeilen = fehler(log);
        // Must stop here on a mismatch, since at(0) below needs an entry.
        ASSERT_EQ(f_zeilen.size(), 1) << log.zeilen.join("\n").toStdString();
        EXPECT_TRUE(f_zeilen.at(0).contains(QString::fromUtf8(f.meldung))) << f_zeilen.at(0).toStdString();
        EXPECT_TRUE(f_zeilen.at(0).contains(QStringLiteral("nls_data.inf"))) << f_zeilen.at(0).toStdString();
        // The lines around it stay; the bad line stores no column.
        EXPECT_EQ(QString(S::gib_spaltenname(12)), "NETZ");
        EXPECT_EQ(QString(S::gib_spaltenname(38)), "DSID");
        EXPECT_EQ(QString(S::gib_spaltenname(1)), "unknown_col");
        EXPECT_EQ(QString(S::gib_tabellenname(0)), QString(f.tabelle));
    }
}

TEST_F(SuldrakBeschreibung, CommentsOnlyRereadAndMissingFile)
{
    // Fills the tables first, so that the empty result further down proves the old description was
    // dropped.
    lies("e_t_suldrak_steuerdaten;ALT;e_d_i_suldrak_steuerdaten_rec_num;i;;R\n");
    EXPECT_EQ(QString(S::gib_tabellenname(0)), "ALT");
    CLogMitschnitt log;
    // A "!" at the start turns even a well-formed line into a comment; blank lines pass without a
    // message.
    EXPECT_TRUE(lies("! nur Kommentar\n\n   \n!e_t_suldrak_steuerdaten;X;e_d_i_suldrak_steuerdaten_rec_num;i;;R\n"));
    EXPECT_TRUE(S::gib_tabellen().empty());
    EXPECT_TRUE(S::gib_beschreibung().fspalten.empty());
    EXPECT_TRUE(fehler(log).isEmpty());
    // A file that can't be opened is the case that returns false.
    EXPECT_FALSE(S::lese_datenbeschreibung(CQString(QDir::current().absoluteFilePath("fehlt/nls_data.inf"))));
    EXPECT_TRUE(S::gib_tabellen().empty());
}

TEST_F(SuldrakBeschreibung, SchemaIsPutBeforeTheNameOrRefused)
{
    lies("e_t_suldrak_steuerdaten;STEUER;e_d_i_suldrak_steuerdaten_rec_num;i;;R\n");
    const char* faelle[][2] = {
        {"", "STEUER"},       {"dbo.", "dbo.STEUER"},  {"db.dbo.", "db.dbo.STEUER"}, {"nls_", "nls_STEUER"},
        {"x'.", "unknown_tab"}, {"a b.", "unknown_tab"}, {"..", "unknown_tab"},
    };
    // The file is read once and only the setting changes, so the prefix is worked out at each
    // query. It is put in front as it stands: "nls_" gives nls_STEUER, and a dot has to be part of
    // the setting. Quotes, blanks or bare dots lead to the substitute name.
    for (const auto& f : faelle) {
        setze_wert("/NLS_Database/DB-Schemaname", f[0]);
        EXPECT_EQ(QString(S::gib_tabellenname(0)), QString(f[1])) << f[0];
    }
}

TEST(SuldrakKennungen, NumbersAndTypes)
{
    EXPECT_EQ(S::gib_tagnummer(CQString("e_t_suldrak_vstufen")), 30u);
    EXPECT_EQ(S::gib_tagnummer(CQString("e_d_i_suldrak_vstufen_vs_evgr_sonstige")), 47u);
    // Tags are compared with their case; the same tag in capitals is unknown.
    EXPECT_EQ(S::gib_tagnummer(CQString("E_T_SULDRAK_VSTUFEN")), S::KEINE);
    // Letter and number belong together by position, for example i with 8 and s with 18.
    const char* buchstaben = "bdegilrstuvx";
    const unsigned nummern[] = {1, 4, 5, 6, 8, 11, 17, 18, 19, 20, 21, 22};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(S::gib_typnummer(CQString(QString(QLatin1Char(buchstaben[i])))), nummern[i]) << buchstaben[i];
    // A capital, a letter without a type, an empty text and two letters are all refused.
    for (const char* t : {"S", "a", "", "ss"}) EXPECT_EQ(S::gib_typnummer(CQString(t)), S::KEINE) << t;
}

}  // namespace
