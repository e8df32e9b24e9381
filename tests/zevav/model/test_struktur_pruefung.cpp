/*
 * Checks how structure records are tested against numbered rules and how the catalogue that gives
 * those rules their texts is loaded. The catalogue is static state of CStrukturen: a rule file
 * fills it, and a lookup turns a number into one piece of text. The check finds its rule numbers
 * without a catalogue, so the tests of single rules load none and compare only the numbers. They
 * create a record, set a few columns and run the check, which also leaves its outcome in the
 * record's status column.
 */
#include "tests/zevav/model/netzsammlung_testhilfe.h"
#include "tests/zevav/model/struktur_testhilfe.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/verzeichnisse.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include <set>
#include <string>
#include <vector>

using infobasis_test::Sammler;
using struktur_test::schluessel;
using struktur_test::StrukturTest;

namespace {

// The records made here stay in the collection of CStrukturen, so the tests hold plain pointers
// and delete nothing.
class StrukturPruefung : public StrukturTest {
protected:
    // A record of the year with every basic figure given.
    static CStruktur* vollstaendig(uint32_t jahr, const char* netz = "1")
    {
        // The net number is a parameter because a key already in use makes neueStruktur throw; a
        // test with several records of one year must vary it.
        CStruktur* s = CStrukturen::neueStruktur(schluessel("0815", netz, jahr));
        for (unsigned spalte : {edbk_d_flaeche_ms, edbk_d_flaeche_ns, edbk_d_hoechstlast_ms, edbk_d_hoechstlast_ns,
                                edbk_d_hoechstlast_hsms, edbk_d_hoechstlast_msns, edbk_d_skl_haus_kabel,
                                edbk_d_skl_haus_freil})
            s->setze_double(spalte, 1.5);
        // Whole-number columns have their own setter. The value only has to differ from 0, since 0
        // counts as not given.
        for (unsigned spalte : {edbk_i_lv_ms, edbk_i_anschlusspkt_ms, edbk_i_anschlusspkt_ns}) s->setze_uint(spalte, 3);
        return s;
    }

    // The rule numbers in the check's text (catalogue empty: "n : \n\n").
    static std::vector<int> regeln(CStruktur& s)
    {
        CQString text;
        s.pruefe(text);
        std::vector<int> nummern;
        // The separator is a backslash and an n, twice, as four visible characters and not as line
        // breaks. Of "57 : " the part before the first blank is taken, which gives 57.
        for (const QString& teil : text.split(QStringLiteral("\\n\\n"), Qt::SkipEmptyParts))
            nummern.push_back(teil.section(QLatin1Char(' '), 0, 0).toInt());
        return nummern;
    }
};

TEST_F(StrukturPruefung, RegeldateiLesen)
{
    // One line per case: a comment line, a quoted text that contains the separator, blanks around
    // the fields with a trailing comment, a number without text, an empty line and a number given
    // twice.
    schreibe("r.inf", "! Kopf\n"
                      "57;\"Vor 2013; nicht erfasst\" ; Rest\n"
                      "058 ; Fläche fehlt ! Kommentar\n"
                      "59\n"
                      "\n"
                      "60;erst\n"
                      "60;zweit\n");
    CStrukturen::importiere_regel(pfad("r.inf"));
    // The rules 57, 058 and 60 count; 59 has no text and is left out, and the second 60 replaces
    // the first.
    EXPECT_EQ(CStrukturen::gib_anzahl_regeln(), 3);
    EXPECT_EQ(CStrukturen::gib_regel(57u), QStringLiteral("57 : Vor 2013; nicht erfasst\\n\\n"));
    EXPECT_EQ(CStrukturen::gib_regel(CQString("058")), QStringLiteral("058 : Fläche fehlt\\n\\n"));
    EXPECT_EQ(CStrukturen::gib_regel(60u), QStringLiteral("60 : zweit\\n\\n"));

    // "58" and "058" are different rules.
    Sammler log;
    // An unknown number still gives a usable line with an empty text, and the gap is reported in
    // the log. The collector has to exist before the lookup to see that message.
    EXPECT_EQ(CStrukturen::gib_regel(58u), QStringLiteral("58 : \\n\\n"));
    EXPECT_EQ(log.zaehle(QStringLiteral("regel mit Nummer 58 nicht vorhanden! ")), 1);

    // Windows-1252 text is read as such.
    schreibe("w.inf", "61;Gr\xF6\xDF" "e\n");
    CStrukturen::importiere_regel(pfad("w.inf"));
    EXPECT_EQ(CStrukturen::gib_regel(61u), QStringLiteral("61 : Größe\\n\\n"));
}

TEST_F(StrukturPruefung, FehlendeRegeldateiWirftUndLeertDenKatalog)
{
    schreibe("r.inf", "57;a\n");
    CStrukturen::importiere_regel(pfad("r.inf"));
    ASSERT_EQ(CStrukturen::gib_anzahl_regeln(), 1);
    // The catalogue holds one rule at this point, so the count of 0 below shows that a failed load
    // drops the old rules instead of keeping them.
    const CQFehler f = netz_test::fehler_von([this] { CStrukturen::importiere_regel(pfad("fehlt.inf")); });
    EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
    EXPECT_EQ(f.gib_methode(), QStringLiteral("importiere_regel"));
    EXPECT_EQ(f.gib_text(), QStringLiteral("Kann Datei %1 nicht zum Lesen oeffnen").arg(pfad("fehlt.inf")));
    EXPECT_EQ(CStrukturen::gib_anzahl_regeln(), 0);
}

TEST_F(StrukturPruefung, MitgelieferteRegeldateiHatJedeRegel)
{
    const QString alt = gib_orvesta_root().absolutePath();
    const QString doku = gib_dokumente_dir().absolutePath();
    setze_orvesta_root(CQString(QDir(QString::fromStdString(orvesta::test::quellpfad("."))).absolutePath()));
    ASSERT_TRUE(QDir(fverz.qpfad()).mkdir(QStringLiteral("doku")));
    // The documents folder is pointed at a new, empty folder, so no rule file can be picked up
    // from there.
    setze_dokumente_dir(fverz.qpfad(QStringLiteral("doku")));
    // A file in the working folder must not shadow the installation's.
    schreibe("vdn_regelwerk_strukturdaten.inf", "57;falsch\n");
    CStrukturen::lade_regeln();
    // The rules are in memory by now, so the folders can go back to their old values before the
    // catalogue is queried.
    setze_orvesta_root(CQString(alt));
    setze_dokumente_dir(doku);
    // An empty record of 2012 breaks rule 57 among others, so the false text would show up here if
    // the wrong file had been loaded.
    CStruktur* s = CStrukturen::neueStruktur(schluessel("0815", "1", 2012));
    CQString text;
    s->pruefe(text);
    EXPECT_FALSE(text.contains(QStringLiteral("falsch")));
    std::vector<unsigned> nummern;
    for (unsigned n = 57; n <= 94; ++n) nummern.push_back(n);
    for (unsigned n : {95u, 97u, 99u, 101u, 103u, 105u}) nummern.push_back(n);
    Sammler log;
    // A rule without text is 7 characters longer than its number: 3 for " : " and 4 for the
    // separator. For 57 that is 9, and the test asks for more than 10, so the text needs at least
    // two characters.
    for (unsigned n : nummern) EXPECT_GT(CStrukturen::gib_regel(n).size(), QString::number(n).size() + 8) << n;
    EXPECT_EQ(log.zaehle(QStringLiteral("nicht vorhanden")), 0);
}

TEST_F(StrukturPruefung, GrundzahlenUndJahre)
{
    // Nothing is set in this record, and still no rule above 62 appears: groups that are empty
    // throughout raise nothing.
    CStruktur* alt = CStrukturen::neueStruktur(schluessel("0815", "1", 2012));
    EXPECT_EQ(regeln(*alt), (std::vector<int>{57, 58, 59, 60, 61, 62}));
    EXPECT_EQ(alt->gib_uint(edbk_i_status, true), 0);
    EXPECT_FALSE(alt->gib_pruefergebnis(0));

    CStruktur* s = vollstaendig(2016, "2");
    EXPECT_EQ(regeln(*s), std::vector<int>{});
    EXPECT_EQ(s->gib_uint(edbk_i_status, true), 1);
    EXPECT_TRUE(s->gib_pruefergebnis(0));

    // Five basic figures are given and six of those that vollstaendig sets are not, which yields
    // six rules for 2016.
    CStruktur* leer = CStrukturen::neueStruktur(schluessel("0815", "3", 2016));
    for (unsigned spalte : {edbk_d_flaeche_ms, edbk_d_flaeche_ns, edbk_d_hoechstlast_ms, edbk_d_hoechstlast_ns})
        leer->setze_double(spalte, 1);
    leer->setze_uint(edbk_i_lv_ms, 1);
    EXPECT_EQ(regeln(*leer), (std::vector<int>{95, 97, 99, 101, 103, 105}));

    // Before 2016 the newer figures are not asked for; 0 is empty.
    CStruktur* s15 = vollstaendig(2015, "4");
    // Both figures are cleared, but only the area brings a rule, 58, because the other figure is
    // not required in 2015.
    s15->setze_double(edbk_d_hoechstlast_hsms, 0);
    s15->setze_double(edbk_d_flaeche_ms, 0);
    EXPECT_EQ(regeln(*s15), std::vector<int>{58});
}

TEST_F(StrukturPruefung, PaareUndGruppen)
{
    struct SFall {
        std::vector<std::pair<unsigned, double>> werte;
        std::vector<int> regeln;
    };
    // A figure given without its partners breaks rules: the first case sets one value and gets 63
    // and 69, while two zeros count as empty and get none. A case may break several rules at once,
    // and adding values can remove one: the fourth case gets 78, and the sixth, with two more
    // columns filled, gets 71 instead.
    const std::vector<SFall> faelle = {
        {{{edbk_d_ab_sr_on_nt_ms, 2}}, {63, 69}},
        {{{edbk_d_ab_sr_on_nt_ms, 0}, {edbk_d_ab_mvamin_on_nt_ms, 0}}, {}},
        {{{edbk_d_ab_sr_on_nt_ms, 2}, {edbk_d_ab_mvamin_on_nt_ms, 5}, {edbk_d_ab_inst_sr_on_nt_ms, 9}}, {78}},
        {{{edbk_d_ab_hoechstlast_nt_ms, 4}, {edbk_d_ab_flaeche_nt_ms, 1}}, {78}},
        {{{edbk_d_ab_inst_sr_lv_nt_ms, 4}}, {70, 76, 78}},
        {{{edbk_d_ab_hoechstlast_nt_ms, 4}, {edbk_d_ab_flaeche_nt_ms, 1}, {edbk_d_ab_inst_sr_wv_nt_ms, 3},
          {edbk_i_ab_lv_d_nt_ms, 2}},
         {71}},
        {{{edbk_d_auf_sr_wv_nt_ms, 1}, {edbk_d_auf_mvamin_wv_nt_ms, 1}}, {74}},
        {{{edbk_d_auf_hoechstlast_nt_ms, 1}}, {79, 82}},
        {{{edbk_i_ab_unterbr_lv_nt_ns, 3}}, {83, 87}},
        {{{edbk_i_auf_unterbr_wv_nt_ns, 3}, {edbk_d_auf_wvmin_nt_ns, 8}, {edbk_i_auf_lv_d_nt_ns, 1}}, {94}},
        {{{edbk_d_ab_hoechstlast_nt_ns, 1}, {edbk_d_ab_flaeche_nt_ns, 1}}, {92}},
        {{{edbk_d_auf_hoechstlast_nt_ns, 1}, {edbk_d_auf_flaeche_nt_ns, 1}, {edbk_i_auf_lv_nt_ns, 5}}, {89}},
    };
    int nr = 0;
    for (const SFall& f : faelle) {
        // The trace shows the index from 0, while the net number below is counted up first and
        // starts at 1; trace 0 belongs to net 1.
        SCOPED_TRACE(nr);
        CStruktur* s = vollstaendig(2015, QString::number(++nr).toLatin1().constData());
        for (const auto& wert : f.werte) {
            bool dezimal = false;
            // The cases hold their values as double, so the field table decides which setter a
            // column needs. A column missing from the table would be set as a whole number.
            for (const SStrukturFeld& feld : gib_struktur_felder())
                if (feld.spalte == wert.first) dezimal = feld.dezimal;
            if (dezimal)
                s->setze_double(wert.first, wert.second);
            else
                s->setze_uint(wert.first, static_cast<int>(wert.second));
        }
        EXPECT_EQ(regeln(*s), f.regeln);
    }
}

TEST_F(StrukturPruefung, PruefungEinesJahres)
{
    // No record matches, and a check without records passes.
    EXPECT_TRUE(CStrukturen::pruefe_jahr(2016, CQString()));
    CStruktur* gut = vollstaendig(2016, "1");
    CStruktur* schlecht = CStrukturen::neueStruktur(schluessel("0815", "2", 2016));
    // The order of creation matters: this record must come after the failing one to show that the
    // check stops there.
    CStruktur* danach = vollstaendig(2016, "3");
    CStruktur* fremd = CStrukturen::neueStruktur(schluessel("0999", "1", 2016));
    EXPECT_FALSE(CStrukturen::pruefe_jahr(2016, CQString("0815")));
    EXPECT_TRUE(gut->gib_pruefergebnis(0));
    EXPECT_EQ(schlecht->gib_uint(edbk_i_status, true), 0);
    // The records after the first failing one are not tested.
    EXPECT_EQ(danach->gib_uint(edbk_i_status, true), 99999999);
    EXPECT_EQ(fremd->gib_uint(edbk_i_status, true), 99999999);
    EXPECT_TRUE(CStrukturen::pruefe_jahr(2015, CQString()));
    // Year 0 stands for any year, so the record of 2016 is found, checked and given status 0.
    EXPECT_FALSE(CStrukturen::pruefe_jahr(0, CQString("0999")));
    EXPECT_EQ(fremd->gib_uint(edbk_i_status, true), 0);
}

}  // namespace
