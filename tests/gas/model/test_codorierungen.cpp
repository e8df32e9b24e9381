/*
 * Tests the process-wide collection of odorisation records behind the static COdorierungen calls,
 * and the single records and counters it works with. neueOdorierung creates a record, puts it into
 * the collection and returns a plain pointer; setters then fill it, and queries, rule texts, XML
 * exchange, plausibility check and statistics work on what is stored. The collection keeps a list
 * in order of creation and a separate index by key, and several tests depend on the difference.
 * Because this state outlives a test, the fixtures empty it in TearDown, and the database test,
 * which has no such fixture, does so itself.
 */
#include "gas/model/codorierungen.h"

#include "gas/model/codorierung.h"
#include "gas/model/gas_bezeichner.h"
#include "sektor/csektorxml.h"

#include "foundation/steuer/cqfehler.h"
#include "foundation/widgets/czeitvdn.h"
#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Takes the year first, although CGasSchluessel expects it last. The fixed 99 is what
// gib_druckstufe returns, so keys built here differ only in year, operator and net.
CGasSchluessel schluessel(int jahr, const char* evu, const char* netz)
{
    return CGasSchluessel(99, CQString(evu), CQString(netz), jahr);
}

// The collection owns the records made in a test, so the pointers held by test bodies end with
// loesche_alle. That runs in TearDown, before the members are destroyed, so fzugriff still exists
// while the records are deleted.
class Odorierungen : public orvesta::test::ImTempVerzeichnis {
protected:
    void TearDown() override { COdorierungen::loesche_alle(); }
    orvesta::test::CGasTestZugriff fzugriff;
};

TEST_F(Odorierungen, NeueOdorierungMitVergebenemSchluesselWirft)
{
    COdorierung* o = COdorierungen::neueOdorierung(schluessel(2020, "123", "7"));
    // A record has the id -1 until setze_id gives it another.
    EXPECT_EQ(o->gib_id(), -1);
    EXPECT_EQ(o->gib_schluessel().gib_druckstufe(), 99);
    EXPECT_EQ(o->gib_uint_roh(e_gno_i_jahr), 2020);
    try {
        COdorierungen::neueOdorierung(schluessel(2020, "123", "7"));
        FAIL() << "no error";
    } catch (const CQFehler& f) {
        EXPECT_EQ(f.gib_text(), CQString("Odorierung 2020 123  7 ist bereits vorhanden !"));
    }
    // The rejected second call must leave the collection as it was: one record, and the first
    // pointer still usable.
    EXPECT_EQ(COdorierungen::gib_anzahl(), 1);
    EXPECT_EQ(o->gib_schluessel_text(), CQString("2020 123  7"));
}

TEST_F(Odorierungen, ListenIndexUndJahre)
{
    // On an empty collection the lookups answer with zeros instead of throwing: last year 0, and
    // for an unknown id a key whose year is 0.
    EXPECT_EQ(COdorierungen::gib_letztes_jahr(), 0u);
    EXPECT_EQ(COdorierungen::gib_schluessel_zu_id(5).gib_jahr(), 0);
    COdorierung* a = COdorierungen::neueOdorierung(schluessel(2021, "2", "B"));
    COdorierung* b = COdorierungen::neueOdorierung(schluessel(2020, "1", "A"));
    COdorierung* c = COdorierungen::neueOdorierung(schluessel(2021, "1", "A"));
    b->setze_id(17);
    EXPECT_EQ(COdorierungen::gib_letztes_jahr(), 2021u);
    // Year 0 selects all years. This list follows the order of creation (a, b, c), unlike gib_alle
    // below, which follows the key.
    EXPECT_EQ(COdorierungen::gib_liste_jahr(0), (COdorierungListe{a, b, c}));
    EXPECT_EQ(COdorierungen::gib_liste_jahr(2021), (COdorierungListe{a, c}));
    // Key order: operator, partial net, then year.
    EXPECT_EQ(COdorierungen::gib_alle(), (COdorierungListe{b, c, a}));
    // One record for each year, years ascending. For 2021 both a and c qualify; a is expected
    // because it was created first, although c has the smaller key.
    EXPECT_EQ(COdorierungen::gib_odorierung_je_jahr(), (COdorierungListe{b, a}));
    EXPECT_EQ(COdorierungen::finde_id(17), b);
    EXPECT_EQ(COdorierungen::gib_schluessel_zu_id(17).gib_jahr(), 2020);
    // An empty partial net matches whichever record fits year and operator, here c. A net that is
    // given must match, so X finds nothing.
    EXPECT_EQ(COdorierungen::finde_teilnetz(2021, CQString("1"), CQString()), c);
    EXPECT_EQ(COdorierungen::finde_teilnetz(2021, CQString("1"), CQString("X")), nullptr);

    // Equal keys: the index keeps the later record, the list both.
    c->setze_schluessel(schluessel(2021, "2", "B"));
    EXPECT_EQ(COdorierungen::gib_anzahl(), 3);
    EXPECT_EQ(COdorierungen::gib_alle(), (COdorierungListe{b, c}));
    // entferne only takes the record out of the collection; the caller then owns it and has to
    // delete it. The index entry that c shared with a goes too, so a is still in the list but
    // missing from gib_alle until baue_index_auf enters it again.
    COdorierungen::entferne(c);
    delete c;
    EXPECT_EQ(COdorierungen::gib_alle(), (COdorierungListe{b}));
    COdorierungen::baue_index_auf();
    EXPECT_EQ(COdorierungen::gib_alle(), (COdorierungListe{b, a}));
}

TEST_F(Odorierungen, NetznummernVorschlag)
{
    const CGasSchluessel k = schluessel(2022, "9", "");
    // With no record for this operator and year the numbering starts at 00001.
    EXPECT_EQ(COdorierung::schlage_netznummer_vor(k), CQString("00001"));
    COdorierung* n9 = COdorierungen::neueOdorierung(schluessel(2022, "9", "N0009"));
    // Only N0009 gets a date; N0010 stays undated. That makes N0009 the last net number below,
    // even though N0010 is higher.
    n9->setze_zeit(e_gno_v_aktuelldatum, CZeitVDN(1, 3, 2022, 8, 0, 0, 0));
    COdorierungen::neueOdorierung(schluessel(2022, "9", "N0010"));
    // Another year or operator does not count.
    COdorierungen::neueOdorierung(schluessel(2021, "9", "N0011"))->setze_zeit(e_gno_v_aktuelldatum,
                                                                                  CZeitVDN(1, 1, 2030, 0, 0, 0, 0));
    EXPECT_EQ(COdorierung::gib_letzte_netznummer(k), CQString("N0009"));
    // N0010 already exists for 2022, so the proposal is N0011. The N0011 of 2021 does not block
    // it, since numbers are compared within one year and operator.
    EXPECT_EQ(COdorierung::schlage_netznummer_vor(k), CQString("N0011"));
    COdorierungen::neueOdorierung(schluessel(2022, "8", "A99"));
    // A99, whose digits are all nines, and Netz, which has no digits, both yield an empty
    // proposal, so callers have to expect one.
    EXPECT_EQ(COdorierung::schlage_netznummer_vor(schluessel(2022, "8", "")), CQString());
    COdorierungen::neueOdorierung(schluessel(2022, "7", "Netz"));
    EXPECT_EQ(COdorierung::schlage_netznummer_vor(schluessel(2022, "7", "")), CQString());
}

TEST_F(Odorierungen, OdoriermittelZumDatum)
{
    // A record built directly, not through neueOdorierung, does not enter the collection and lives
    // on the stack.
    COdorierung o(schluessel(2020, "1", "1"));
    const CZeitVDN mitte(15, 6, 2020, 12, 0, 0, 0);
    // 99999999 is the answer when no odorant is in use at the given time.
    EXPECT_EQ(o.gib_odoriermittel_zu_datum(mitte), 99999999u);
    o.setze_bool(e_gno_b_tetrahyd, true);
    o.setze_zeit(e_gno_v_tetrahyd_v, CZeitVDN(1, 1, 2020, 0, 0, 0, 0));
    // Without an end the odorant is never in use.
    EXPECT_EQ(o.gib_odoriermittel_zu_datum(mitte), 99999999u);
    o.setze_zeit(e_gno_v_tetrahyd_b, CZeitVDN(31, 12, 2020, 0, 0, 0, 0));
    EXPECT_EQ(o.gib_odoriermittel_zu_datum(mitte), 2u);
    // The start is exclusive: a time equal to the start, 1 January 2020 at midnight, is not yet
    // within the period.
    EXPECT_EQ(o.gib_odoriermittel_zu_datum(CZeitVDN(1, 1, 2020, 0, 0, 0, 0)), 99999999u);
    // The end is a date: its whole day is in use (no other odorant's period
    // holds it), the next day no longer.
    EXPECT_EQ(o.gib_odoriermittel_zu_datum(CZeitVDN(31, 12, 2020, 18, 30, 0, 0)), 2u);
    EXPECT_EQ(o.gib_odoriermittel_zu_datum(CZeitVDN(1, 1, 2021, 0, 0, 1, 0)), 99999999u);
    // An end that carries a time of day is taken exactly. With the end at 12:00, 18:30 on the same
    // day is outside, whereas the midnight end above covered it.
    o.setze_zeit(e_gno_v_tetrahyd_b, CZeitVDN(31, 12, 2020, 12, 0, 0, 0));
    EXPECT_EQ(o.gib_odoriermittel_zu_datum(CZeitVDN(31, 12, 2020, 18, 30, 0, 0)), 99999999u);
    o.setze_zeit(e_gno_v_tetrahyd_b, CZeitVDN(31, 12, 2020, 0, 0, 0, 0));
    // Scentinel E is tried before Tetrahydrothiophen.
    o.setze_bool(e_gno_b_scent_e, true);
    o.setze_zeit(e_gno_v_scent_e_v, CZeitVDN(1, 6, 2020, 0, 0, 0, 0));
    o.setze_zeit(e_gno_v_scent_e_b, CZeitVDN(1, 7, 2020, 0, 0, 0, 0));
    // 15 June lies in both periods, the whole year for number 2 and June for number 3. The order
    // of the checks decides, so the result changes from 2 to 3.
    EXPECT_EQ(o.gib_odoriermittel_zu_datum(mitte), 3u);
    EXPECT_TRUE(o.ist_odoriermittel_gewaehlt(3));
    EXPECT_FALSE(o.ist_odoriermittel_gewaehlt(8));
    EXPECT_EQ(COdorierung::gib_odoriermittel_name(6), CQString("Spotleak 1009"));
    // A number without an odorant gives a placeholder text, not an error.
    EXPECT_EQ(COdorierung::gib_odoriermittel_name(0), CQString("?Mittel?"));
}

TEST(OdorierungStatistik, ZaehltNachKategorie)
{
    struct Fall {
        int kategorie;
        int nicht, best, innen, aussen, g600, vleit;
    };
    // Each row holds the category, then the expected counters in the order of the struct. Category
    // 0 counts as not confirmed, 1 to 4 as confirmed plus exactly one place, and 7 changes no
    // counter.
    const Fall faelle[] = {{0, 1, 0, 0, 0, 0, 0}, {1, 0, 1, 1, 0, 0, 0}, {2, 0, 1, 0, 1, 0, 0},
                           {3, 0, 1, 0, 0, 1, 0}, {4, 0, 1, 0, 0, 0, 1}, {7, 0, 0, 0, 0, 0, 0}};
    for (const Fall& f : faelle) {
        // A fresh object for each row, as zaehle adds to the counters and earlier rows would
        // otherwise show up in later ones.
        COdorierungStatistik s;
        s.zaehle(f.kategorie);
        EXPECT_EQ(s.gib_nicht_bestaetigt(), f.nicht) << f.kategorie;
        EXPECT_EQ(s.gib_bestaetigt(), f.best) << f.kategorie;
        EXPECT_EQ(s.gib_innen(), f.innen) << f.kategorie;
        EXPECT_EQ(s.gib_aussen(), f.aussen) << f.kategorie;
        EXPECT_EQ(s.gib_g600(), f.g600) << f.kategorie;
        EXPECT_EQ(s.gib_versorgungsleitung(), f.vleit) << f.kategorie;
        EXPECT_EQ(s.gib_gesamt(), f.nicht + f.best);
    }
}

TEST_F(Odorierungen, RegelTexte)
{
    // An exclamation mark starts a comment that runs to the end of the line. Number 12 appears
    // twice and the later line wins, so its text is neu and not the earlier one. Number 13 has no
    // text field.
    orvesta::test::schreibe_datei(fverz.pfad("regeln.inf"), "! Kopf\n12;Text zwölf;weiter\n13\n12;neu ! Rest\n");
    COdorierungen::importiere_netzregel(CQString(fverz.qpfad("regeln.inf")));
    // The expected text ends in a literal backslash and n, twice, not in real line breaks.
    EXPECT_EQ(COdorierungen::gib_regel(12u), CQString("12 : neu\\n\\n"));
    // The log capture has to exist before the lookup of 13, whose message it is meant to catch. A
    // rule without text is reported as missing, yet the call still returns the number with an
    // empty text.
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(COdorierungen::gib_regel(CQString("13")), CQString("13 : \\n\\n"));
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("Netzprüfregel mit Nummer 13 nicht vorhanden!")));
    EXPECT_THROW(COdorierungen::importiere_netzregel(CQString(fverz.qpfad("fehlt.inf"))), CQFehler);
    // The failed import has already dropped the earlier rules: number 12, found before, now has no
    // text.
    EXPECT_EQ(COdorierungen::gib_regel(12u), CQString("12 : \\n\\n"));
}

TEST_F(Odorierungen, OhnePruefungIstNichtsPlausibel)
{
    COdorierungen::neueOdorierung(schluessel(2020, "1", "1"));
    ASSERT_FALSE(ist_odor_plausi_verfuegbar());
    // Without a registered check the answer is false, even though a record for the year exists.
    EXPECT_FALSE(COdorierungen::sind_plausibel(2020, CQString()));
    int geprueft = 0;
    registriere_odor_plausi([&](COdorierung&) { return ++geprueft > 0; });
    EXPECT_TRUE(COdorierungen::sind_plausibel(2020, CQString()));
    EXPECT_TRUE(COdorierungen::sind_plausibel(2020, CQString("anderer")));
    // One call of the check over both queries: the first query checks the single record, the
    // second matches none and so counts as plausible without calling it.
    EXPECT_EQ(geprueft, 1);
    // The registered check refers to the local geprueft, so it must be withdrawn before the test
    // ends. A leftover check would also break the ASSERT_FALSE above if the test is repeated.
    registriere_odor_plausi({});
}

// A loading thread adds records while the GUI thread lists them: every
// list handed out is whole and the count only grows.
TEST_F(Odorierungen, LadenUndLesenZugleich)
{
    std::atomic<bool> fertig{false};
    std::thread lader([&] {
        // The running number serves as net, so no key repeats and neueOdorierung does not throw
        // inside the thread. The years run from 2000 to 2019, which gives the year 2005 read below
        // 150 of the 3000 records.
        for (int i = 0; i < 3000; ++i)
            COdorierungen::neueOdorierung(schluessel(2000 + i % 20, "1", QString::number(i).toUtf8().constData()));
        fertig = true;
    });
    size_t zuletzt = 0;
    while (!fertig) {
        // Works on a returned copy of the list while the loader goes on adding. Nothing is removed
        // meanwhile, so the size may not fall from one pass to the next.
        const COdorierungListe alle = COdorierungen::gib_alle();
        ASSERT_GE(alle.size(), zuletzt);
        zuletzt = alle.size();
        for (const COdorierung* o : alle) ASSERT_NE(o, nullptr);
        (void)COdorierungen::gib_liste_jahr(2005);
    }
    lader.join();
    EXPECT_EQ(COdorierungen::gib_anzahl(), 3000);
}

}  // namespace

namespace {

// The file's lines with the date, the time and the program comment masked.
std::string ohne_zeitangaben(const std::string& pfad)
{
    std::string s;
    for (std::string z : orvesta::test::lese_zeilen(pfad)) {
        for (const char* element : {"datum", "uhrzeit"}) {
            const std::string auf = std::string("<") + element + ">";
            const auto a = z.find(auf);
            const auto e = z.find(std::string("</") + element + ">");
            // Masks a value only if both tags stand on the same line. A datum element holding
            // 01.02.2021 keeps its tags and gets a star between them.
            if (a != std::string::npos && e != std::string::npos) z = z.substr(0, a + auf.size()) + "*" + z.substr(e);
        }
        // Only a comment that starts in the first column is masked; an indented one stays and is
        // compared.
        if (z.rfind("<!--", 0) == 0) z = "<!-- * -->";
        s += z + "\n";
    }
    return s;
}

// Sample record for the exchange tests. Its values cover an umlaut and an ampersand, a start
// without an end, zeros set on purpose and a comment with an empty line. The stored
// odorierung_export.xml matches these values, so a change here needs the same change there.
COdorierung* beispiel()
{
    COdorierung* o = COdorierungen::neueOdorierung(schluessel(2021, "4711", "T01"));
    o->setze_string(e_gno_s_netzname, CQString("Süd & Ost"));
    o->setze_bool(e_gno_b_gasodor, true);
    o->setze_zeit(e_gno_v_gasodor_v, CZeitVDN(1, 2, 2021, 0, 0, 0, 0));
    o->setze_double(e_gno_d_gasodor_m1, 12.5);
    o->setze_double(e_gno_d_gasodor_m2, 0.0);
    o->setze_uint(e_gno_i_gasodor_mpunkte, 3);
    o->setze_uint(e_gno_i_anzahl_ha, 0);
    o->setze_kommentar(CQString("a\r\n\r\nb"));
    return o;
}

TEST_F(Odorierungen, AustauschdateiWieVorgegeben)
{
    const QString leer = fverz.qpfad(QStringLiteral("leer.xml"));
    // With nothing to export the file is still written with its frame, and the returned count of
    // records is 0.
    EXPECT_EQ(COdorierungen::exportiere_xml(CQString(leer), 2021, 0, true), 0);
    const std::string leer_text = ohne_zeitangaben(leer.toStdString());
    EXPECT_NE(leer_text.find("<GAS-Daten"), std::string::npos) << leer_text;
    EXPECT_NE(QString::fromStdString(leer_text).indexOf(QStringLiteral("<Version>GAS-2012-01-Zel</Version>"), 0,
                                                       Qt::CaseInsensitive),
              -1)
        << leer_text;
    EXPECT_EQ(leer_text.find("<Odorierung>"), std::string::npos) << leer_text;

    beispiel();
    const QString datei = fverz.qpfad(QStringLiteral("odorierung.xml"));
    EXPECT_EQ(COdorierungen::exportiere_xml(CQString(datei), 2021, 0, true), 1);
    // The record's element as laid down; the frame around it is the writer's.
    const auto element = [](const std::string& text) {
        const auto a = text.find("    <Odorierung>");
        const auto e = text.find("</Odorierung>");
        // If either tag is missing the whole text is returned, so a failed comparison shows
        // everything that was written.
        return a == std::string::npos || e == std::string::npos ? text : text.substr(a, e - a);
    };
    // Only the exported side is masked. A masked value inside the record must therefore already
    // stand as a star in the stored file.
    EXPECT_EQ(element(ohne_zeitangaben(datei.toStdString())),
              element(orvesta::test::lese_datei(orvesta::test::quellpfad("tests/gas/model/daten/odorierung_export.xml"))));

    // Without the own-format flag: the Austrian sector word, no date.
    const QString oe = fverz.qpfad(QStringLiteral("oe.xml"));
    COdorierungen::exportiere_xml(CQString(oe), 2021, 0, false);
    const std::string oe_text = orvesta::test::lese_datei(oe.toStdString());
    EXPECT_NE(oe_text.find("<GAS_OE-Daten"), std::string::npos);
    EXPECT_NE(QString::fromStdString(oe_text).indexOf(QStringLiteral("GAS_OE-2012-01-Zel"), 0, Qt::CaseInsensitive), -1);
    EXPECT_EQ(oe_text.find("<datum>"), std::string::npos);
}

TEST_F(Odorierungen, AustauschdateiHinUndZurueck)
{
    beispiel();
    const QString datei = fverz.qpfad(QStringLiteral("rund.xml"));
    ASSERT_EQ(COdorierungen::exportiere_xml(CQString(datei), 2021, 0, true), 1);
    // Emptied before the import, so the record found afterwards can only come from the file.
    COdorierungen::loesche_alle();
    const auto ergebnis = COdorierungen::importiere_xml(CQString(datei), nullptr, false);
    EXPECT_EQ(ergebnis, std::make_pair(1, 0));
    ASSERT_EQ(COdorierungen::gib_anzahl(), 1);
    COdorierung* o = COdorierungen::gib_alle().front();
    EXPECT_EQ(o->gib_schluessel().gib_jahr(), 2021);
    EXPECT_EQ(o->gib_schluessel().gib_evunummer(), CQString("4711"));
    EXPECT_EQ(o->gib_schluessel().gib_netznummer(), CQString("T01"));
    EXPECT_EQ(o->gib_string(e_gno_s_netzname), CQString("Süd & Ost"));
    EXPECT_TRUE(o->gib_bool(e_gno_b_gasodor));
    EXPECT_DOUBLE_EQ(o->gib_double(e_gno_d_gasodor_m1), 12.5);
    EXPECT_EQ(o->gib_uint_roh(e_gno_i_gasodor_mpunkte), 3);
    // Compared line by line, so the test does not depend on which line break characters the import
    // leaves in the comment.
    EXPECT_EQ(teile_sektor_zeilen(o->gib_kommentar()), (QStringList{"a", "", "b"}));
}

TEST_F(Odorierungen, AbgebrocheneDateiEntferntDenOffenenSatz)
{
    beispiel();
    const QString datei = fverz.qpfad(QStringLiteral("ganz.xml"));
    ASSERT_EQ(COdorierungen::exportiere_xml(CQString(datei), 2021, 0, true), 1);
    COdorierungen::loesche_alle();
    std::string text = orvesta::test::lese_datei(datei.toStdString());
    // Cuts the text just before the closing Daten tag, so the import runs into the end of the
    // file. The record begun by then must not stay in the collection, and the first number of the
    // result must be 0.
    text = text.substr(0, text.find("</Daten>"));
    orvesta::test::schreibe_datei(fverz.pfad("halb.xml"), text);
    orvesta::test::CLogMitschnitt log;
    const auto ergebnis = COdorierungen::importiere_xml(CQString(fverz.qpfad("halb.xml")), nullptr, false);
    EXPECT_EQ(ergebnis.first, 0);
    EXPECT_EQ(COdorierungen::gib_anzahl(), 0);
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("unvollständig eingelesen"))) << log.zeilen.join('\n').toStdString();
}

}  // namespace

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "gas/model/cgasstoerung.h"

#include <memory>
#include <vector>

namespace {

// Odour reports of one operator and year counted by the odorant in use.
class OdorStatistik : public Odorierungen {
protected:
    void SetUp() override
    {
        // The mode, the customer version and the list of loaded reports are global. They are saved
        // here and put back in TearDown, so the tests neither see foreign reports nor leave their
        // own settings behind.
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        fversion = gib_ovmisc_kundenversion();
        setze_kundenversion(11);
        fvorher = CGasStoerung::geladene_stoerungen();
        CGasStoerung::geladene_stoerungen().clear();
    }
    void TearDown() override
    {
        // The global list holds plain pointers to reports owned by fstoerungen. It gets its old
        // content back before those reports are freed, so it does not point to deleted objects.
        CGasStoerung::geladene_stoerungen() = fvorher;
        fstoerungen.clear();
        setze_kundenversion(fversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        Odorierungen::TearDown();
    }
    void meldung(const char* teilnetz, const char* undicht, const char* ort, int monat)
    {
        // All reports share operator E1 and year 2022, the same as the records from odorierung.
        // The partial net is a field of its own, not the net number in the key.
        auto st = std::make_unique<CGasStoerung>(CGasSchluessel(4, CQString("E1"), CQString("00001"), 2022));
        st->setze_string(e_gs_s_meld_art, CQString("Gasgeruch"));
        st->setze_string(e_gs_s_undichtigkeit, CQString(undicht));
        st->setze_string(e_gs_s_stoerort, CQString(ort));
        st->setze_string(e_gs_s_teilnetz_nr, CQString(teilnetz));
        st->setze_zeit(e_gs_v_ta, CZeitVDN(10, monat, 2022, 12, 0, 0, 0));
        CGasStoerung::fuege_geladene_stoerung_hinzu(st.get());
        // Moving the unique_ptr keeps the address, so the pointer just entered in the global list
        // stays valid.
        fstoerungen.push_back(std::move(st));
    }
    static COdorierung* odorierung(const char* teilnetz)
    {
        COdorierung* o = COdorierungen::neueOdorierung(schluessel(2022, "E1", teilnetz));
        o->setze_bool(e_gno_b_gasodor, true);
        // In use throughout 2022, so reports from March, April and May all fall to this odorant.
        o->setze_zeit(e_gno_v_gasodor_v, CZeitVDN(1, 1, 2022, 0, 0, 0, 0));
        o->setze_zeit(e_gno_v_gasodor_b, CZeitVDN(31, 12, 2022, 0, 0, 0, 0));
        return o;
    }
    std::vector<CGasStoerung*> fvorher;
    std::vector<std::unique_ptr<CGasStoerung>> fstoerungen;
    unsigned fversion = 0;
    int fmodus = 0;
};

TEST_F(OdorStatistik, EinDatensatzZaehltAlleTeilnetze)
{
    odorierung("T1");
    meldung("T1", "ja", "16", 3);   // leak inside
    meldung("", "ja", "31", 4);     // leak outside, no partial net given
    meldung("", "Nein", "16", 5);   // no leak
    // As T1 is the only record for E1 in 2022, the reports without a partial net count as well:
    // March and April are confirmed, May is not, 3 in total.
    COdorierungen::berechne_statistik(schluessel(2022, "E1", "T1"));
    const COdorierungStatistik* s = COdorierungen::gib_statistik(COdorierung::GASODOR);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gib_bestaetigt(), 2);
    EXPECT_EQ(s->gib_innen(), 1);
    EXPECT_EQ(s->gib_aussen(), 1);
    EXPECT_EQ(s->gib_nicht_bestaetigt(), 1);
    EXPECT_EQ(s->gib_gesamt(), 3);
    // An odorant not in use gets no statistics object, so callers have to test for it.
    EXPECT_FALSE(COdorierungen::ist_statistik_vorhanden(COdorierung::TETRAHYD));
}

TEST_F(OdorStatistik, MehrereDatensaetzeZaehlenNurDasTeilnetz)
{
    odorierung("T1");
    odorierung("T2");
    meldung("T1", "ja", "16", 3);
    meldung("T2", "ja", "31", 4);
    // With two records for the operator the partial net decides. Only the April report for T2
    // counts, outside; the March report for T1 is left out.
    COdorierungen::berechne_statistik(schluessel(2022, "E1", "T2"));
    const COdorierungStatistik* s = COdorierungen::gib_statistik(COdorierung::GASODOR);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gib_bestaetigt(), 1);
    EXPECT_EQ(s->gib_aussen(), 1);
    EXPECT_EQ(s->gib_innen(), 0);
}

}  // namespace

namespace {

// A database that hands out odorisation records and fills their values.
class CLadeZugriff : public orvesta::test::CGasTestZugriff {
public:
    bool ist_gas_datenbank_verbunden(bool) const override { return true; }
    std::vector<COdorierung*> gib_odorierungen(CQLogBase*, const CGasSchluessel*) override
    {
        std::vector<COdorierung*> neu;
        // Hands out fresh objects outside the collection. The loader takes them over and either
        // enters or deletes them.
        for (const char* netz : {"A", "B"}) neu.push_back(new COdorierung(schluessel(2021, "7", netz)));
        return neu;
    }
    CQString read_from_db(COdorierung& o) override
    {
        ++fgelesen;
        o.setze_string(e_gno_s_netzname, CQString("aus DB"));
        return CQString();
    }
    int fgelesen = 0;
};

TEST(OdorierungenLaden, NeueSaetzeGelesenVorhandeneNichtDoppelt)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    // db is not passed to any call; while it exists, the collection reads through it.
    CLadeZugriff db;
    COdorierung* vorhanden = COdorierungen::neueOdorierung(schluessel(2021, "7", "A"));
    COdorierungen::lese_aus_db(nullptr, nullptr);
    EXPECT_EQ(COdorierungen::gib_anzahl(), 2);
    // The record already there is kept (and read again), the copy dropped.
    EXPECT_EQ(COdorierungen::finde(schluessel(2021, "7", "A")), vorhanden);
    COdorierung* b = COdorierungen::finde(schluessel(2021, "7", "B"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->gib_string(e_gno_s_netzname), CQString("aus DB"));
    EXPECT_EQ(vorhanden->gib_string(e_gno_s_netzname), CQString("aus DB"));
    // Three reads although two records remain, so a change in how often the loader reads shows up
    // here.
    EXPECT_EQ(db.fgelesen, 3);
    // Has to happen while db still exists, and no TearDown would do it for this test.
    COdorierungen::loesche_alle();
}

}  // namespace
