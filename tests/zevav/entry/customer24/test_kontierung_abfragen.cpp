// The cost-accounting catalogue queries on SQLite and MariaDB: distinct
// sorted lists, the four forms of the assignment-table condition, the
// single-value lookups with their fallbacks, bound values, and the
// failure reports with the wait cursor off afterwards.
#include "tests/zevav/entry/customer24/kunde24_testhilfe.h"

#include "zevav/entry/customer24/chuvanto_kontierung.h"
#include "zevav/entry/customer24/chuvanto_kontierung_mf.h"
#include "zevav/entry/customer24/kontierung_abfragen.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/widgethilfen.h"

namespace {

using K = CHUVANTO_kontierung;
using kunde24_test::Kunde24Test;

// Sorting makes the comparison independent of the row order of the query. Duplicates are kept, so
// a row returned twice would still show.
QStringList nummern(const std::vector<SKontierungszeile>& zeilen)
{
    QStringList t;
    for (const auto& z : zeilen) t << QString(z.nummer);
    t.sort();
    return t;
}

// The class adds nothing to the base; its name ties these tests to the instantiation at the end.
class KontierungAbfragen : public Kunde24Test {};

TEST_P(KontierungAbfragen, ListenEindeutigUndNachCodeeinheitenSortiert)
{
    // Sorting by code units puts capitals before small letters, so "a-kreis" comes after "HUVANTO
    // Süd". The first entry is the empty choice.
    EXPECT_EQ(K::gib_listekostenrechnungskreis(),
              (QStringList{"", "B-Kreis", "HUVANTO Netz", "HUVANTO Süd", "a-kreis"}));
    // The type list has no leading empty entry, so an unknown name gives a list with nothing in
    // it, unlike the list of responsible persons below.
    EXPECT_EQ(K::gib_listekontierungstyp(CQString("HUVANTO Netz")), (QStringList{"IH", "PSP"}));
    EXPECT_EQ(K::gib_listekontierungstyp(CQString("HUVANTO Netz' OR '1'='1")), QStringList{});
    // The leading empty entry, then NULL as the empty text again.
    EXPECT_EQ(K::gib_listeverantwortlicher(CQString("HUVANTO Netz"), CQString("PSP")),
              (QStringList{"", "", "Berg Anna", "O'Brien Sean"}));
    EXPECT_EQ(K::gib_listeverantwortlicher(CQString("HUVANTO Netz"), CQString("fehlt")), QStringList{""});
    struct SFall {
        const char* verantwortlicher;
        QStringList nummern, beschreibungen;
    };
    // An empty responsible person means no restriction, which is how P3 gets in. Numbers and
    // descriptions are sorted separately: P1 is first in one list, but its "Projekt Eins" is
    // second in the other. Positions in the two lists therefore do not correspond.
    for (const SFall& f : {SFall{"", {"P1", "P2", "P3"}, {"Projekt Drei", "Projekt Eins", "Projekt Zwei"}},
                           SFall{"Berg Anna", {"P1", "P2"}, {"Projekt Eins", "Projekt Zwei"}},
                           SFall{"O'Brien Sean", {"P1"}, {"Projekt Eins"}}}) {
        const CQString v(f.verantwortlicher);
        EXPECT_EQ(K::gib_listeprojekt1(CQString("HUVANTO Netz"), CQString("PSP"), v), f.nummern) << f.verantwortlicher;
        EXPECT_EQ(K::gib_listeprojekt2(CQString("HUVANTO Netz"), CQString("PSP"), v), f.beschreibungen)
            << f.verantwortlicher;
    }
}

TEST_P(KontierungAbfragen, EinzelwerteMitIhrenErsatzwerten)
{
    const CQString kreis("HUVANTO Netz"), typ("PSP");
    // gib_projekt1() turns a description into its number and gib_projekt2() does the reverse. Both
    // return the last argument when nothing matches.
    EXPECT_EQ(QString(K::gib_projekt1(kreis, typ, CQString("Projekt Zwei"), CQString("alt"))), "P2");
    EXPECT_EQ(QString(K::gib_projekt1(kreis, typ, CQString("fehlt"), CQString("alt"))), "alt");
    EXPECT_EQ(QString(K::gib_projekt2(kreis, typ, CQString("P3"), CQString("alt"))), "Projekt Drei");
    // P9 belongs to another type.
    EXPECT_EQ(QString(K::gib_projekt2(kreis, typ, CQString("P9"), CQString("alt"))), "alt");
    EXPECT_EQ(QString(K::gib_kostenrechnungskreis(CQString("2000"))), "B-Kreis");
    // This lookup takes no fallback value, so an unknown number gives the empty text.
    EXPECT_TRUE(K::gib_kostenrechnungskreis(CQString("9999")).isEmpty());
    EXPECT_TRUE(K::gib_kostenrechnungskreis(CQString("2000' OR '1'='1")).isEmpty());
    struct SFall {
        const char *nr, *typ, *nummer, *beschreibung;
    };
    // All three values must match, and numbers are compared as text: "0123" is found, "123" is
    // not. If one of the values is empty, the description is empty too.
    for (const SFall& f : {SFall{"1000", "PSP", "1200", "Trafo Süd"}, SFall{"1000", "IH", "1200", ""},
                           SFall{"1000", "PSP", "0123", "Kabel Nord"}, SFall{"1000", "PSP", "123", ""},
                           SFall{"", "PSP", "1200", ""}, SFall{"1000", "", "1200", ""},
                           SFall{"1000", "PSP", "", ""}})
        EXPECT_EQ(QString(K::gib_abrechnungsbeschreibung(CQString(f.nr), CQString(f.typ), CQString(f.nummer))),
                  QString::fromUtf8(f.beschreibung))
            << f.nr << "/" << f.typ << "/" << f.nummer;
}

TEST_P(KontierungAbfragen, VierFormenDerTabellenbedingung)
{
    struct SFall {
        const char *verantwortlicher, *abrechnung;
        bool alle;
        QStringList nummern;
    };
    // The flag alle decides only when both values are empty: false lists nothing, true lists all
    // four rows. Given values are combined, so Berg Anna has 0123 and 1200, and adding P2 leaves
    // 1200. With O'Brien Sean the flag is true and still only his row appears.
    const SFall faelle[] = {
        {"", "", false, {}},
        {"", "", true, {"0123", "1200", "A7", "XA17"}},
        {"", "P1", false, {"0123", "XA17"}},
        {"Berg Anna", "", false, {"0123", "1200"}},
        {"Berg Anna", "P2", false, {"1200"}},
        {"O'Brien Sean", "", true, {"XA17"}},
        {"Berg Anna' OR '1'='1", "", false, {}},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(nummern(K::gib_kontierungstabelle(CQString("HUVANTO Netz"), CQString("PSP"),
                                                    CQString(f.verantwortlicher), CQString(f.abrechnung), f.alle)),
                  f.nummern)
            << f.verantwortlicher << "/" << f.abrechnung << "/" << f.alle;
}

TEST_P(KontierungAbfragen, ZeilenwerteInSpaltenfolgeMitDatumUndNull)
{
    const auto zeilen =
        K::gib_kontierungstabelle(CQString("HUVANTO Netz"), CQString("PSP"), CQString("Berg Anna"), CQString(), false);
    // The fatal check on the size comes first because both rows are accessed by index below.
    ASSERT_EQ(zeilen.size(), 2u);
    // The rows are told apart by number, since the test does not rely on the order in which the
    // database returns them.
    const SKontierungszeile& z = zeilen[0].nummer == CQString("0123") ? zeilen[0] : zeilen[1];
    const SKontierungszeile& y = zeilen[0].nummer == CQString("0123") ? zeilen[1] : zeilen[0];
    EXPECT_EQ(QString(z.abrechnung_nr), "P1");
    EXPECT_EQ(QString(z.abrechnung_bez), "Projekt Eins");
    EXPECT_EQ(QString(z.bezeichnung), "Kabel Nord");
    EXPECT_EQ(QString(z.verantwortlich), "Berg Anna");
    EXPECT_EQ(z.bebuchbar_von, QDate(2024, 1, 1));
    EXPECT_EQ(z.bebuchbar_bis, QDate(2024, 12, 31));
    EXPECT_EQ(QString(z.kokrs_nr), "1000");
    EXPECT_EQ(y.bebuchbar_von, QDate(2024, 2, 1));
    // A missing end date arrives as an invalid QDate, so callers have to test isValid() before
    // using it.
    EXPECT_FALSE(y.bebuchbar_bis.isValid());
    // NULL responsible person: the empty text.
    const auto ohne =
        K::gib_kontierungstabelle(CQString("HUVANTO Netz"), CQString("PSP"), CQString(), CQString("P3"), false);
    ASSERT_EQ(ohne.size(), 1u);
    EXPECT_TRUE(ohne[0].verantwortlich.isEmpty());
    EXPECT_FALSE(ohne[0].bebuchbar_von.isValid());
}

TEST_P(KontierungAbfragen, FiltermusterEnthaltenUndSternAlsBeliebigerText)
{
    // Each star becomes a percent sign and the whole text is enclosed in two more, so a filter
    // matches anywhere in the value. "A*7" therefore finds "XA17".
    EXPECT_EQ(kontierung_abfragen::gib_filtermuster("A*7"), "%A%7%");
    // The pattern of an empty filter matches any text but not NULL, because LIKE is never true for
    // NULL. This is why a row without a responsible person is missing even when nothing is
    // filtered.
    EXPECT_EQ(kontierung_abfragen::gib_filtermuster(""), "%%");
    struct SFall {
        QStringList filter;  // settlement number and description, number, description, responsible
        QStringList nummern;
    };
    // Filters missing at the end of the list count as empty. An underscore still stands for any
    // one character, so "0_2" finds "0123". Filters add up: P1 alone would also admit XA17, which
    // "Berg" then drops.
    const SFall faelle[] = {
        {{}, {"0123", "1200", "XA17"}},  // NULL responsible never listed
        {{"", "", "12"}, {"0123", "1200"}},
        {{"", "", "A*7"}, {"XA17"}},  // A7 has no responsible person
        {{"P1", "", "", "", "Berg"}, {"0123"}},
        {{"", "", "0_2"}, {"0123"}},
        {{"", "", "", "", "O'Brien"}, {"XA17"}},
        {{"", "", "", "", "' OR '1'='1"}, {}},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(nummern(kontierung_abfragen::gib_gefilterte_tabelle(CHUVANTO_kontierung_mf::klassen_id(),
                                                                       CQString("HUVANTO Netz"), CQString("PSP"),
                                                                       f.filter)),
                  f.nummern)
            << f.filter.join('|').toStdString();
}

TEST_P(KontierungAbfragen, FehlerWerdenGemeldetUndDerWartecursorIstAus)
{
    // With the table gone, each later statement on it fails, which brings out the error paths.
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE ORVESTA_KONTIERUNG")));
    CLogSammler log("kontierung");
    // The cursor is switched on first, so finding it off afterwards shows that the failing query
    // did that.
    setze_wartecursor(true);
    EXPECT_EQ(K::gib_listekontierungstyp(CQString("HUVANTO Netz")), QStringList{});
    EXPECT_FALSE(ist_wartecursor_an());
    // A list stops at the first failure: one report of three lines.
    EXPECT_EQ(kunde24_test::sql_fehler(log), 1);
    EXPECT_TRUE(kunde24_test::im_log(log, "gib_listekontierungstyp: Fehler beim Zugriff auf Tabelle ORVESTA_KONTIERUNG"));
    // The leading empty entry does not come from the database and so remains after a failure.
    EXPECT_EQ(K::gib_listeverantwortlicher(CQString("a"), CQString("b")), QStringList{""});
    // sql_fehler() counts everything collected in the log so far, so the reports of one call are
    // the difference between two readings.
    const int vorher = kunde24_test::sql_fehler(log);
    setze_wartecursor(true);
    EXPECT_EQ(QString(K::gib_projekt1(CQString("a"), CQString("b"), CQString("c"), CQString("alt"))), "alt");
    EXPECT_FALSE(ist_wartecursor_an());
    const int projekt = kunde24_test::sql_fehler(log) - vorher;
    // The limits only require that the failure is reported and that one lookup gives no more than
    // three reports.
    EXPECT_GE(projekt, 1);
    EXPECT_LE(projekt, 3);
    EXPECT_TRUE(K::gib_kontierungstabelle(CQString("a"), CQString("b"), CQString(), CQString(), true).empty());
    EXPECT_TRUE(kunde24_test::im_log(log, "gib_listeprojekt2: Fehler beim Zugriff auf Tabelle ORVESTA_KONTIERUNG"));
    // No statement without a value.
    const int davor = kunde24_test::sql_fehler(log);
    EXPECT_TRUE(K::gib_abrechnungsbeschreibung(CQString(), CQString("PSP"), CQString("1")).isEmpty());
    EXPECT_TRUE(K::gib_kontierungstabelle(CQString("a"), CQString("b"), CQString(), CQString(), false).empty());
    EXPECT_EQ(kunde24_test::sql_fehler(log), davor);
}

// Both databases run the same expectations, so sorting, NULL and pattern handling must agree
// between them.
INSTANTIATE_TEST_SUITE_P(Datenbanken, KontierungAbfragen,
                         ::testing::Values(kunde24_test::CZevavTestDatenbank::SQLite,
                                           kunde24_test::CZevavTestDatenbank::MariaDB),
                         kunde24_test::datenbankname);

}  // namespace
