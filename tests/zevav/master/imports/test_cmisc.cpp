// Maintenance passes over the electricity data: customer counts of the
// stages from the station table, the relevance flag, the split of the
// compound station columns, and the installation's code texts.
#include "zevav/master/imports/cmisc.h"

#include "tests/zevav/app/einstellungen_testhilfen.h"
#include "tests/zevav/db/stoerung_zugriff_testhilfen.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stromglobal.h"

#include <QSqlQuery>

namespace {

using orvesta::test::CLogMitschnitt;
using orvesta::test::CStoerungZugriffTest;

// Takes the database, sql(), netz() and stoerung() from the base class and adds a plain reader for
// stored rows. The passes under test are static functions of Cmisc, so the tests see them through
// three traces: the fault objects, the table rows and the captured log.
class Wartung : public CStoerungZugriffTest {
protected:
    Wartung() : CStoerungZugriffTest("orv_cmisc") {}

    // Returns each row as texts in column order. A failed select records a failure and gives an
    // empty vector, so indexing the result needs a row to be there.
    static std::vector<QStringList> zeilen(const QString& select)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        std::vector<QStringList> z;
        EXPECT_TRUE(q.exec(select)) << select.toStdString();
        while (q.next()) {
            QStringList w;
            // NULL becomes the word "NULL", because toString() would turn it into an empty text
            // and an untouched column would look like one written empty.
            for (int i = 0; i < q.record().count(); ++i) w << (q.value(i).isNull() ? "NULL" : q.value(i).toString());
            z.push_back(w);
        }
        return z;
    }
};

TEST_P(Wartung, KundenzahlAusAktivenAnlagenZaehltUndSpeichert)
{
    ASSERT_TRUE(fbereit);
    // The count column is text, which is what lets the 'viele' row below exist and the pass meet a
    // value that is no number.
    sql("CREATE TABLE ZOBREL_ANLAGEN (AN_ID VARCHAR(20), AKTIVE_ANLAGEN VARCHAR(20))");
    sql("INSERT INTO ZOBREL_ANLAGEN VALUES ('S2', '25')");
    sql("INSERT INTO ZOBREL_ANLAGEN VALUES ('S4', 'viele')");
    const CNetzZeiger n = netz("7");
    CStoerung* st = stoerung(n, "12", 4);
    std::vector<CVersorgungsstufen*>& vu = st->gib_versorgungsstufen();
    ASSERT_EQ(vu.size(), 4u);
    vu[1]->setze_stkennung(CQString("S2"));
    vu[2]->setze_stkennung(CQString("S3"));  // not in the table
    vu[3]->setze_stkennung(CQString("S4"));  // not a number
    // A common start value of 7 makes it visible which stages the pass left alone.
    for (CVersorgungsstufen* v : vu) v->setze_anz_unterbr_kunden(7, true);
    // The pass has to change and store a write-protected fault and leave the protection as it was;
    // it is checked again after the run.
    st->setze_schreibschutz(true);
    // A fault without stages is neither counted nor opened.
    CStoerung* leer = stoerung(n, "13", 0);
    leer->setze_schreibschutz(true);

    CLogMitschnitt log;
    Cmisc::korrigiere_vu_kunden();
    // Of the four stages S2 is corrected from 7 to 25 and S3 is the one missing id. S4 is in the
    // table, so its unusable count makes it neither corrected nor missing, and the first stage,
    // whose id this test leaves alone, is not reported either.
    EXPECT_TRUE(!log.zeilen.filter("1 Stoerungen / 1 VU korrigiert. Fehlende Stat-ID 1").isEmpty())
        << log.zeilen.join("\n").toStdString();
    EXPECT_EQ(vu[0]->gib_anz_unterbr_kunden_direkt(), 7u);
    EXPECT_EQ(vu[1]->gib_anz_unterbr_kunden_direkt(), 25u);
    EXPECT_EQ(vu[2]->gib_anz_unterbr_kunden_direkt(), 7u);
    EXPECT_EQ(vu[3]->gib_anz_unterbr_kunden_direkt(), 7u);
    EXPECT_TRUE(st->ist_schreibgeschuetzt());
    EXPECT_TRUE(leer->ist_schreibgeschuetzt());
    // Stored: the stage row of S2 holds 25.
    const auto z = zeilen(QStringLiteral("SELECT RT FROM ux_versorgu WHERE stid=%1 AND statid='S2'")
                              .arg(st->gib_iddatenbank()));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0][0], "25");
}

TEST_P(Wartung, LeereListeMeldetNullenUndRelevanzSetztJedeStufe)
{
    ASSERT_TRUE(fbereit);
    CLogMitschnitt log;
    // Runs before any fault is created, so the report has to appear with three zeros instead of
    // being left out.
    Cmisc::korrigiere_vu_kunden();
    EXPECT_TRUE(!log.zeilen.filter("0 Stoerungen / 0 VU korrigiert. Fehlende Stat-ID 0").isEmpty());
    const CNetzZeiger n = netz("7");
    CStoerung* st = stoerung(n, "12", 2);
    for (CVersorgungsstufen* v : st->gib_versorgungsstufen()) v->setze_vdnrelevant(false);
    // A fault without stages, so the pass also has to get over an empty stage list.
    stoerung(n, "13", 0);
    Cmisc::setze_vu_vdnrelevant();
    for (CVersorgungsstufen* v : st->gib_versorgungsstufen()) EXPECT_TRUE(v->ist_vdnrelevant());
}

TEST_P(Wartung, ZusammengesetzteSpaltenWerdenAufgeteilt)
{
    ASSERT_TRUE(fbereit);
    // The base schema lacks these columns, as the next test shows by leaving them out. Target
    // columns such as tsnum or lvart are read below without being added here.
    for (const char* s : {"uwname", "uwkenn", "fo1name", "fo1kenn", "fo2name", "fo2kenn"})
        sql(QStringLiteral("ALTER TABLE ux_fehlerorte ADD %1 VARCHAR(80)").arg(QLatin1String(s)));
    for (const char* s : {"tsname", "trafoname", "kundenname"})
        sql(QStringLiteral("ALTER TABLE ux_versorgu ADD %1 VARCHAR(80)").arg(QLatin1String(s)));
    // Row 901: 'UW Nord<tab>4711' splits into uwname and uwkenn. One filled source is enough to
    // update the whole row, so the old fo1name 'alt' is overwritten with an empty text, as are the
    // columns of the NULL and the blank source.
    sql("INSERT INTO ux_fehlerorte (feid, stid, uwsw, zwischenstat, undstat, fo1name) VALUES "
        "(901, 1, 'UW Nord\t4711', NULL, '  ', 'alt')");
    // Row 902: a single blank counts as empty, like NULL. The kept 'bleibt' and the NULLs in the
    // other columns prove that no update touched the row.
    sql("INSERT INTO ux_fehlerorte (feid, stid, uwsw, zwischenstat, undstat, uwname) VALUES "
        "(902, 1, NULL, ' ', NULL, 'bleibt')");
    // Row 903: a text without a tab is a name with an empty id. The doubled quote is SQL for one
    // quote, and the pass has to write that quote back in its own update.
    sql("INSERT INTO ux_fehlerorte (feid, stid, uwsw, zwischenstat, undstat) VALUES "
        "(903, 1, 'nur Name', '\tZweit\tDritt', 'O''Brien\tX')");
    // Three sources with different orders: statid gives name, number and type, and its fourth part
    // D is dropped; statnam gives name and type; kundenname gives number first, then name and kind
    // of the line.
    sql("INSERT INTO ux_versorgu (vuid, stid, statid, statnam, kundenname) VALUES "
        "(801, 1, 'A\tB\tC\tD', 'Trafo 1\tT400', 'L1\tLeitung\tKabel')");
    Cmisc::erweitern_spalten_VADRO();
    const auto fe = zeilen("SELECT feid, uwname, uwkenn, fo1name, fo1kenn, fo2name, fo2kenn FROM ux_fehlerorte "
                           "WHERE feid > 900 ORDER BY feid");
    ASSERT_EQ(fe.size(), 3u);
    EXPECT_EQ(fe[0], QStringList({"901", "UW Nord", "4711", "", "", "", ""}));
    // All three empty: no update.
    EXPECT_EQ(fe[1], QStringList({"902", "bleibt", "NULL", "NULL", "NULL", "NULL", "NULL"}));
    // The leading tab goes with the trim; quotes stay.
    EXPECT_EQ(fe[2], QStringList({"903", "nur Name", "", "Zweit", "Dritt", "O'Brien", "X"}));
    const auto vu = zeilen("SELECT tsname, tsnum, tstyp, trafoname, trafotyp, lvnum, lvname, lvart FROM ux_versorgu "
                           "WHERE vuid = 801");
    ASSERT_EQ(vu.size(), 1u);
    EXPECT_EQ(vu[0], QStringList({"A", "B", "C", "Trafo 1", "T400", "L1", "Leitung", "Kabel"}));
}

TEST_P(Wartung, FehlendeSpaltenWerdenGemeldetDieAndereTabelleLaeuftWeiter)
{
    ASSERT_TRUE(fbereit);
    // Just the stage table gets its columns, so the update of ux_fehlerorte must fail while that
    // of ux_versorgu can succeed.
    for (const char* s : {"tsname", "trafoname", "kundenname"})
        sql(QStringLiteral("ALTER TABLE ux_versorgu ADD %1 VARCHAR(80)").arg(QLatin1String(s)));
    sql("INSERT INTO ux_fehlerorte (feid, stid, uwsw) VALUES (901, 1, 'UW\t1')");
    sql("INSERT INTO ux_versorgu (vuid, stid, statid) VALUES (801, 1, 'A\tB')");
    CLogMitschnitt log;
    Cmisc::erweitern_spalten_VADRO();
    EXPECT_TRUE(!log.zeilen.filter("Fehler beim Schreiben beim UPDATE in Tabelle ux_fehlerorte").isEmpty());
    // The failure in the first table doesn't end the pass: 'A<tab>B' is still split.
    EXPECT_EQ(zeilen("SELECT tsname, tsnum FROM ux_versorgu WHERE vuid = 801")[0], QStringList({"A", "B"}));
}

TEST_P(Wartung, CodetextErsterTreffereGetrimmtSonstLeer)
{
    ASSERT_TRUE(fbereit);
    // Without the table: empty and no error report.
    CLogMitschnitt log;
    EXPECT_EQ(QString(Cmisc::gib_text_zu_kennziffer(CQString("E"), CQString("101"))), QString());
    // Read the double negation as: the log holds no line with "SQL-Fehler". A missing table is an
    // expected state here, not an error.
    EXPECT_FALSE(!log.zeilen.filter("SQL-Fehler").isEmpty());
    sql("CREATE TABLE ux_zevav_code_texte (ktyp VARCHAR(5), kennziffer VARCHAR(20), text_zu_kennziffer VARCHAR(80))");
    sql("INSERT INTO ux_zevav_code_texte VALUES ('E', '101', '  Kabel  ')");
    sql("INSERT INTO ux_zevav_code_texte VALUES ('E', 'O''1', 'Quote')");
    sql("INSERT INTO ux_zevav_code_texte VALUES ('E', '102', NULL)");
    sql("INSERT INTO ux_zevav_code_texte VALUES ('U', '101', 'anderer Typ')");
    // Type and code together form the key, so '101' gives "Kabel" for E and another text for U.
    // The stored blanks around "Kabel" are trimmed, and NULL and a missing row both give an empty
    // text. Codes with quotes are compared as one value: "O'1" finds its row, the last one finds
    // none.
    const struct {
        const char *typ, *code, *text;
    } faelle[] = {{"E", "101", "Kabel"}, {"E", "O'1", "Quote"}, {"E", "102", ""}, {"U", "101", "anderer Typ"},
                  {"E", "999", ""},      {"E", "101' OR '1'='1", ""}};
    for (const auto& f : faelle)
        EXPECT_EQ(QString(Cmisc::gib_text_zu_kennziffer(CQString(f.typ), CQString(f.code))), QString::fromUtf8(f.text))
            << f.code;
    // Data kept in files: no database access.
    setze_mit_datenbank(false);
    // The same call gave "Kabel" above and the row is still there, so the empty result comes from
    // the switch alone.
    EXPECT_EQ(QString(Cmisc::gib_text_zu_kennziffer(CQString("E"), CQString("101"))), QString());
}

// Five tests on two databases, ten runs.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Wartung,
                         ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,
                                           orvesta::test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
