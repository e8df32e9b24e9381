/*
 * Tests a single water network record: its defaults, copying, length totals, rounding, display
 * texts, numbering, check rules and links to the operator summary and a list view item. Before
 * each test the fixture makes sure the test access came up, imports the rule set and lifts the
 * global write protection; afterwards it sets the protection again. Tests with several networks
 * create them through CWasserNetze::neuesNetz, because the main network, free numbers and operator
 * totals are found through that static registry. Check tests mostly compare the rule numbers that
 * regeln() cuts from the report. The value 99999999 stands for "not set" throughout.
 */
#include "wasser/model/cwassernetz.h"

#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwassernetzopt.h"
#include "wasser/model/wasser_regeln.h"
#include "sektor/sektor_dienste.h"
#include "tests/support/testhilfen.h"
#include "tests/wasser/model/wasser_testzugriff.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

using orvesta::test::wassermodell::CWasserTestZugriff;
using orvesta::test::wassermodell::SWasserNetzeLeeren;

// Takes the parts in the order operator, number, year, stage, whereas the constructor wants the
// stage first and the year last. Calls that give no stage get 99.
CWasserSchluessel k(const char* evunr, const char* netz_nr, int jahr, int stufe = 99)
{
    return CWasserSchluessel(stufe, CQString(evunr), CQString(netz_nr), jahr);
}

// The numbers of the rules in a check report ("nr : text" and the four
// characters \n\n each).
QStringList regeln(const QString& meldung)
{
    QStringList nummern;
    // The report ends with a separator, so SkipEmptyParts keeps an empty last entry out of the
    // list. A report of "35 : x\n\n36 : y\n\n", with the backslashes as real characters, gives
    // {"35", "36"}.
    for (const QString& teil : meldung.split(QStringLiteral("\\n\\n"), Qt::SkipEmptyParts))
        nummern << teil.section(QStringLiteral(" : "), 0, 0);
    return nummern;
}

class WasserNetz : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs against an
        // access that did not start. TearDown still runs.
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        importiere_wasser_netzregeln(CQString(ORVESTA_SUPPORT_QUELLE "/dvgw_regelwerk_wassernetzdaten.inf"), CQString());
        // Must be off here because an unforced setze_pruefstatus is ignored under protection, and
        // the checks could then not store their result.
        setze_globalen_schreibschutz(false);
    }
    // The protection is global state and would otherwise stay lifted for the next test in the
    // process.
    void TearDown() override { setze_globalen_schreibschutz(true); }

    // A listed network of schema A whose other checks pass.
    CWasserNetz* netz_a(const char* evunr, const char* netz_nr, int jahr = 2012, int stufe = 99)
    {
        CWasserNetz* n = CWasserNetze::neuesNetz(k(evunr, netz_nr, jahr, stufe));
        // Losses left unset would raise rule 24, as DvgwANetzlaenge shows. The age stays unset on
        // purpose: a main network still reports rules 23 and 33 until the caller sets it.
        n->setze_double(e_wn_d_verluste, 1.0);
        n->setze_double(e_wn_d_lnetz, 0.0);
        n->setze_double(e_wn_d_lzubringer, 0.0);
        return n;
    }

    // Members are destroyed in reverse order, so fleeren goes first and fzugriff still exists
    // while it does its work. Keep this order.
    CWasserTestZugriff fzugriff;
    SWasserNetzeLeeren fleeren;
};

TEST_F(WasserNetz, NeuesNetzHatVorgabenUndKeinSchreibrecht)
{
    const CWasserNetz netz(k("1", "2", 2020));
    EXPECT_EQ(netz.gib_id(), -1);
    EXPECT_FALSE(netz.ist_daten_gelesen());
    EXPECT_TRUE(netz.ist_gespeichert());
    EXPECT_EQ(netz.gib_pruefstatus(), 0);
    // Off until the rights of the user are read.
    EXPECT_FALSE(netz.darf_netz_schreiben());
    EXPECT_FALSE(netz.darf_stoerung_schreiben());
    ASSERT_NE(netz.gib_dvgw(), nullptr);
    EXPECT_EQ(netz.gib_dvgw()->gib_netz(), &netz);
    EXPECT_EQ(netz.gib_dvgw_13so(), nullptr);
    EXPECT_EQ(netz.gib_dvgw_13fz(), nullptr);
    EXPECT_EQ(netz.gib_opt1(), nullptr);
    EXPECT_EQ(netz.gib_dvgw_summe(), nullptr);
    // The second argument chooses how an unset value is shown: true returns the raw marker
    // 99999999, false turns it into 0. Code that sums or displays needs the second form.
    EXPECT_EQ(netz.gib_double(e_wn_d_grauguss1, true), 99999999.0);
    EXPECT_EQ(netz.gib_double(e_wn_d_grauguss1, false), 0.0);
    EXPECT_EQ(netz.gib_uint(e_wn_i_jahr, true), 99999999u);
    EXPECT_EQ(netz.gib_dvgw()->gib_uint(e_wn1_i_grauguss1s, true), 99999999u);
    // An identifier the table does not list.
    EXPECT_EQ(netz.gib_int(999), 99999999);
    EXPECT_TRUE(netz.gib_string(999).isEmpty());
    EXPECT_FALSE(netz.gib_bool(999));
}

TEST_F(WasserNetz, KopieHatEigeneTeileUndTeiltDieOptionen)
{
    CWasserNetz quelle(k("1", "2", 2020));
    quelle.setze_id(7);
    quelle.setze_netz_schreibrecht(true);
    quelle.setze_kommentar(CQString("Kommentar"));
    quelle.setze_double(e_wn_d_lnetz, 3.5);
    quelle.gib_dvgw()->setze_uint(e_wn1_i_pe1s, 4);
    quelle.setze_dvgw_13so(new CWasserNetzDVGW_13So(&quelle));
    quelle.gib_dvgw_13so()->setze_double(e_wn13_d_v_gg1, 2.0);
    auto* opt = new CWasserNetzOpt1(&quelle);
    // The test keeps its own pointer to compare with later. The copy takes over this same pointer,
    // so a change to the option record through one network shows in the other, unlike the DVGW
    // parts.
    quelle.setze_opt1(opt);

    CWasserNetz kopie(quelle);
    // Content and write permission come across, but identity does not: the id falls back to -1
    // although the source has 7, and the copy counts as unsaved and is in write mode.
    EXPECT_EQ(kopie.gib_id(), -1);
    EXPECT_FALSE(kopie.ist_gespeichert());
    EXPECT_TRUE(kopie.ist_im_schreibmodus());
    EXPECT_TRUE(kopie.darf_netz_schreiben());
    EXPECT_EQ(kopie.gib_kommentar(), QStringLiteral("Kommentar"));
    EXPECT_EQ(kopie.gib_double(e_wn_d_lnetz, true), 3.5);
    ASSERT_NE(kopie.gib_dvgw_13so(), nullptr);
    EXPECT_EQ(kopie.gib_dvgw_13fz(), nullptr);
    EXPECT_NE(kopie.gib_dvgw(), quelle.gib_dvgw());
    EXPECT_EQ(kopie.gib_dvgw()->gib_netz(), &kopie);
    EXPECT_EQ(kopie.gib_dvgw_13so()->gib_netz(), &kopie);
    EXPECT_EQ(kopie.gib_opt1(), opt);

    // Writes 9 into the network itself and both DVGW parts of the copy. If a part were shared, the
    // source would show 9 instead of 3.5, 4 or 2.
    kopie.setze_double(e_wn_d_lnetz, 9.0);
    kopie.gib_dvgw()->setze_uint(e_wn1_i_pe1s, 9);
    kopie.gib_dvgw_13so()->setze_double(e_wn13_d_v_gg1, 9.0);
    EXPECT_EQ(quelle.gib_double(e_wn_d_lnetz, true), 3.5);
    EXPECT_EQ(quelle.gib_dvgw()->gib_uint(e_wn1_i_pe1s, true), 4u);
    EXPECT_EQ(quelle.gib_dvgw_13so()->gib_double(e_wn13_d_v_gg1, true), 2.0);
}

TEST_F(WasserNetz, LaengeUndSumme)
{
    CWasserNetz netz(k("1", "2", 2020));
    netz.setze_double(201, 1.5);
    // The third argument names the total column, which is recomputed from its source columns after
    // the write: 1.5 in 201 plus 3.0 in 205 gives 4.5 in 41.
    netz.setze_laenge(205, 3.0, 41);
    EXPECT_EQ(netz.gib_double(41, true), 4.5);
    // With 0 as total column only the value is stored. Column 205 now holds 5 while 41 keeps the
    // old 4.5, so the caller must name the total to keep both in step.
    netz.setze_laenge(205, 5.0, 0);
    EXPECT_EQ(netz.gib_double(41, true), 4.5);
    EXPECT_EQ(netz.gib_double(205, true), 5.0);
    // None of the sources of 53 is set, and such a total is stored as 0, not as the unset marker.
    netz.setze_laenge(205, 5.0, 53);
    EXPECT_EQ(netz.gib_double(53, true), 0.0);
    // Steel has four parts.
    netz.setze_double(225, 1.0);
    netz.setze_double(229, 2.0);
    netz.setze_double(233, 3.0);
    // Only this last call names the total, yet the result is 1 + 2 + 3 + 4 = 10. The sum is read
    // afresh from the columns, not built up call by call.
    netz.setze_laenge(237, 4.0, 47);
    EXPECT_EQ(netz.gib_double(47, true), 10.0);

    QLineEdit feld;
    feld.setText(QStringLiteral("12.25"));
    netz.setze_laenge_aus_eingabe(e_wn_d_lnetz, &feld);
    EXPECT_EQ(netz.gib_double(e_wn_d_lnetz, true), 12.25);
    // Only the decimal point is understood. Text with a comma does not keep the earlier 12.25 but
    // resets the column to unset.
    feld.setText(QStringLiteral("12,25"));
    netz.setze_laenge_aus_eingabe(e_wn_d_lnetz, &feld);
    EXPECT_EQ(netz.gib_double(e_wn_d_lnetz, true), 99999999.0);
}

TEST_F(WasserNetz, WertNachSpaltentyp)
{
    CWasserNetz netz(k("1", "2", 2020));
    netz.setze_netzname(CQString("Nord"));
    netz.setze_double(e_wn_d_lnetz, 2.5);
    EXPECT_EQ(netz.gib_wert(e_wn_s_netzname), QVariant(QStringLiteral("Nord")));
    EXPECT_EQ(netz.gib_wert(e_wn_d_lnetz), QVariant(2.5));
    // An unset length arrives as 0.0, so a view never shows the marker. An invalid QVariant is
    // kept for columns that cannot be found.
    EXPECT_EQ(netz.gib_wert(e_wn_d_grauguss1), QVariant(0.0));
    EXPECT_FALSE(netz.gib_wert(999).isValid());
    // Column 705 belongs to the first option record. It has no value until such a record is
    // attached, and afterwards it comes back as an unsigned number.
    EXPECT_FALSE(netz.gib_wert(705).isValid());
    netz.setze_opt1(new CWasserNetzOpt1(&netz));
    netz.setze_opt2(new CWasserNetzOpt2(&netz));
    EXPECT_FALSE(netz.gib_wert(999).isValid());
    netz.gib_opt1()->setze_uint(705, 3);
    EXPECT_EQ(netz.gib_wert(705), QVariant(3u));
}

TEST_F(WasserNetz, GerundeteWerteUndGesamtlaenge)
{
    CWasserNetz* netz = CWasserNetze::neuesNetz(k("1", "2", 2012));
    netz->setze_double(41, 2.5);
    // Halves are rounded away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    EXPECT_EQ(netz->gib_wert_gerundet(41), 3);
    netz->setze_double(41, -2.5);
    EXPECT_EQ(netz->gib_wert_gerundet(41), -3);
    netz->setze_double(203, 7.0);
    // Column 203 counts only while its option flag is on. The stored 7 is not erased when the flag
    // is off, so switching it on brings the 7 back.
    netz->setze_bool(e_wn_b_optgrauguss, false);
    EXPECT_EQ(netz->gib_wert_gerundet(203), 0);
    netz->setze_bool(e_wn_b_optgrauguss, true);
    EXPECT_EQ(netz->gib_wert_gerundet(203), 7);
    EXPECT_EQ(netz->gib_wert_gerundet(705), 0);

    netz->setze_double(41, 1.4);
    netz->setze_double(42, 1.4);
    // Each column is rounded before adding: 1 + 1 = 2, whereas rounding the sum 2.8 would give 3.
    // The 7 in column 203 does not enter the total.
    EXPECT_EQ(netz->gib_gesamtlaenge(0), 2.0);

    CWasserNetz* neu = CWasserNetze::neuesNetz(k("1", "3", 2013));
    // From 2013 the length comes from the two DVGW 2013 parts. With neither attached it is 0, and
    // no part is created by asking.
    EXPECT_EQ(neu->gib_gesamtlaenge(0), 0.0);
    neu->setze_dvgw_13fz(new CWasserNetzDVGW_13FZ(neu));
    neu->setze_dvgw_13so(new CWasserNetzDVGW_13So(neu));
    neu->gib_dvgw_13fz()->setze_double(1118, 5.0);
    neu->gib_dvgw_13fz()->setze_double(1119, 100.0);  // renewed part: not added
    neu->gib_dvgw_13so()->setze_double(1018, 2.0);
    // The argument selects the parts: 0 adds both (5 + 2), 1 takes the FZ part, 2 the So part, and
    // the unknown 3 gives 0.
    EXPECT_EQ(neu->gib_gesamtlaenge(0), 7.0);
    EXPECT_EQ(neu->gib_gesamtlaenge(1), 5.0);
    EXPECT_EQ(neu->gib_gesamtlaenge(2), 2.0);
    EXPECT_EQ(neu->gib_gesamtlaenge(3), 0.0);
}

TEST_F(WasserNetz, HausanschluesseWerdenNurImGeaendertenNetzGespeichert)
{
    CWasserNetz netz(k("1", "2", 2012));
    netz.setze_uint(68, 2);
    netz.setze_uint(70, 3);
    // The getter adds 2 + 3 in every case but writes the sum to its column only when the network
    // is marked as changed. Reading a saved network therefore leaves its data untouched.
    EXPECT_EQ(netz.gib_hausanschluesse(), 5);
    EXPECT_EQ(netz.gib_uint(e_wn_i_hausanschluesse, true), 99999999u);
    netz.setze_gespeichert(false);
    EXPECT_EQ(netz.gib_hausanschluesse(), 5);
    EXPECT_EQ(netz.gib_uint(e_wn_i_hausanschluesse, true), 5u);
}

TEST_F(WasserNetz, Anzeigetexte)
{
    CWasserNetz netz(k("1001", "N1", 2024));
    netz.setze_netzname(CQString("Nord"));
    EXPECT_FALSE(netz.gib_text(3).contains(QStringLiteral("Nord")));
    EXPECT_TRUE(netz.gib_text(2, true).startsWith(QStringLiteral(" bar")));
    EXPECT_EQ(netz.gib_text(0), QStringLiteral("2024 1001  N1 Nord"));
    netz.setze_pruefstatus(1, true);
    EXPECT_EQ(netz.gib_pruefstatus_text(), QStringLiteral("Ok"));
    netz.setze_pruefstatus(2, true);
    EXPECT_EQ(netz.gib_pruefstatus_text(), QStringLiteral("Fehler"));
    // The status is mirrored in its table column, so both ways of reading it must agree.
    EXPECT_EQ(netz.gib_uint(e_wn_i_pstatus, true), 2u);
    // Held back while the records are write-protected, unless forced.
    setze_globalen_schreibschutz(true);
    netz.setze_pruefstatus(1, false);
    EXPECT_EQ(netz.gib_pruefstatus(), 2);
}

TEST_F(WasserNetz, NeueNetznummer)
{
    const CWasserSchluessel s = k("1", "", 2020);
    EXPECT_EQ(CWasserNetz::gib_neue_netznummer(s), QStringLiteral("00001"));
    struct Fall {
        const char* letzte;
        const char* weitere;
        const char* neu;
    };
    // The last run of digits is raised by one with its width and prefix kept, and numbers in use
    // are skipped: N-13 is taken, so N-14 follows. Without digits, or when 999 would need a fourth
    // digit, the answer is empty.
    const std::vector<Fall> faelle = {
        {"00009", "", "00010"}, {"N-12", "", "N-13"}, {"N-12", "N-13", "N-14"}, {"ABC", "", ""}, {"999", "", ""},
    };
    for (const Fall& f : faelle) {
        CWasserNetze::loesche_alle();
        CWasserNetz* weiterer = *f.weitere ? CWasserNetze::neuesNetz(k("1", f.weitere, 2020)) : nullptr;
        if (weiterer)
            weiterer->setze_aktuelldatum(CZeitVDN(1, 1, 2020, 0, 0, 0, 0));
        // The network with the latest change date supplies the starting number. This one is dated
        // after weiterer, so N-12 and not N-13 is the start of the third case.
        CWasserNetz* letzte = CWasserNetze::neuesNetz(k("1", f.letzte, 2020));
        letzte->setze_aktuelldatum(CZeitVDN(2, 1, 2020, 0, 0, 0, 0));
        // Another operator and another year do not count.
        CWasserNetze::neuesNetz(k("2", "77", 2020))->setze_aktuelldatum(CZeitVDN(3, 1, 2020, 0, 0, 0, 0));
        EXPECT_EQ(CWasserNetz::gib_neue_netznummer(s), QString::fromLatin1(f.neu)) << f.letzte;
    }
    // The registry still holds the last case, so 999 is taken. Passing its holder as the third
    // argument leaves that network out, which lets a network keep its own number.
    EXPECT_FALSE(CWasserNetz::ist_netznummer_frei(CQString("999"), s, nullptr));
    EXPECT_TRUE(CWasserNetz::ist_netznummer_frei(CQString("999"), s, CWasserNetze::suche_netz(2020, CQString("1"), CQString("999"))));
}

TEST_F(WasserNetz, SchluesselpruefungNachErfassungsmodus)
{
    // An empty operator and number together with the year 2003 break rules 1, 3 and 4 in both
    // known modes. Mode 7 is unknown, and no rule is applied at all.
    for (int modus : {static_cast<int>(WASSER_MODUS_A), static_cast<int>(WASSER_MODUS_B), 7}) {
        CWasserNetz netz(k("", "", 2003));
        netz.setze_erfassungsmodus(modus);
        CQString meldung;
        netz.pruefe_netz(meldung);
        if (modus == 7)
            EXPECT_TRUE(meldung.isEmpty()) << meldung.toStdString();
        else
            EXPECT_EQ(regeln(meldung), (QStringList{"1", "3", "4"})) << modus;
    }
    CWasserNetz netz(k("1", "2", 2004));
    CQString meldung;
    EXPECT_FALSE(netz.pruefe_netz(meldung));
    EXPECT_EQ(netz.gib_pruefstatus(), 1);
    EXPECT_EQ(netz.gib_pruefergebnisse().at(0), true);
    // The two results have opposite senses: gib_pruefergebnisse() holds true for a passed check,
    // while the map returned by pruefe() holds false for the same passing network.
    EXPECT_EQ(netz.pruefe(meldung, true), (CWasserNetz::Pruefergebnisse{{0, false}}));
}

TEST_F(WasserNetz, DvgwAHauptnetzUndAlter)
{
    struct Fall {
        unsigned int alter;
        QStringList regeln;
    };
    // Ages from 1 to 100 pass. 101 breaks rule 33, 0 breaks rule 23, and an unset age breaks both,
    // since the marker is also above 100.
    const std::vector<Fall> faelle = {
        {99999999, {"23", "33"}}, {101, {"33"}}, {100, {}}, {0, {"23"}},
    };
    for (const Fall& f : faelle) {
        // Each case creates the key of network A again, and neuesNetz refuses a key that is
        // already registered.
        CWasserNetze::loesche_alle();
        CWasserNetz* haupt = netz_a("1", "A");
        haupt->setze_string(e_wn_s_dvgw_melder, CQString("Meier"));
        haupt->setze_string(e_wn_s_dvgw_melder_tel, CQString("123"));
        if (f.alter != 99999999)
            haupt->setze_uint(e_wn_i_alter, f.alter);
        CQString meldung;
        haupt->pruefe_dvgw_a(meldung);
        EXPECT_EQ(regeln(meldung), f.regeln) << f.alter;
    }
    // A network other than the main network names the main network.
    CWasserNetz* zweites = netz_a("1", "B");
    zweites->setze_string(e_wn_s_dvgw_melder, CQString("Schulze"));
    CQString meldung;
    EXPECT_TRUE(zweites->pruefe_dvgw_a(meldung));
    EXPECT_EQ(regeln(meldung), QStringList{"i21"});
    EXPECT_TRUE(meldung.contains(QStringLiteral(": 2012 1  A"))) << meldung.toStdString();
    EXPECT_FALSE(zweites->ist_hauptnetz());
}

TEST_F(WasserNetz, DvgwANetzlaenge)
{
    CWasserNetz* netz = netz_a("1", "A");
    netz->setze_uint(e_wn_i_alter, 30);
    netz->setze_string(e_wn_s_dvgw_melder, CQString("Meier"));
    netz->setze_string(e_wn_s_dvgw_melder_tel, CQString("123"));
    netz->setze_double(e_wn_d_lzubringer, 10.0);
    netz->setze_double(41, 100.0);
    // The network length must be the total less the feeder length: 100 - 10 = 90 passes, and 89.5
    // is reported together with all three figures.
    netz->setze_double(e_wn_d_lnetz, 90.0);
    CQString meldung;
    EXPECT_FALSE(netz->pruefe_dvgw_a(meldung)) << meldung.toStdString();
    netz->setze_double(e_wn_d_lnetz, 89.5);
    EXPECT_TRUE(netz->pruefe_dvgw_a(meldung));
    EXPECT_TRUE(meldung.contains(QStringLiteral("Netzlänge (89.5 km)"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("(100 km)")));
    EXPECT_TRUE(meldung.contains(QStringLiteral("(10 km)")));
    netz->setze_double(e_wn_d_verluste, 99999999.0);
    meldung.clear();
    netz->setze_double(e_wn_d_lnetz, 90.0);
    netz->pruefe_dvgw_a(meldung);
    EXPECT_EQ(regeln(meldung), QStringList{"24"});
}

TEST_F(WasserNetz, DvgwBAbgabenBestandUndGesamtlaenge)
{
    CWasserNetz* netz = CWasserNetze::neuesNetz(k("1", "A", 2013));
    CQString meldung;
    EXPECT_TRUE(netz->pruefe_netz(meldung));
    EXPECT_EQ(regeln(meldung), (QStringList{"35", "36"}));
    EXPECT_EQ(netz->gib_pruefstatus(), 2);
    EXPECT_EQ(netz->gib_pruefergebnisse().at(0), false);

    netz->setze_double(e_wn_d_abgabelv, 1.0);
    netz->setze_double(e_wn_d_abgabewv, 1.0);
    netz->setze_dvgw_13fz(new CWasserNetzDVGW_13FZ(netz));
    // The renewed length in 1119 may not exceed the stock in 1118: 6 against 5 breaks rule 30,
    // while 5 against 5 passes.
    netz->gib_dvgw_13fz()->setze_double(1118, 5.0);
    netz->gib_dvgw_13fz()->setze_double(1119, 6.0);
    meldung.clear();
    netz->pruefe_dvgw_b(meldung);
    EXPECT_EQ(regeln(meldung), QStringList{"30"});
    netz->gib_dvgw_13fz()->setze_double(1119, 5.0);
    meldung.clear();
    EXPECT_FALSE(netz->pruefe_dvgw_b(meldung)) << meldung.toStdString();

    // Two networks of the operator with 6000 and 4000.
    CWasserNetz* zweites = CWasserNetze::neuesNetz(k("1", "B", 2013));
    for (CWasserNetz* n : {netz, zweites}) {
        n->setze_dvgw_13so(new CWasserNetzDVGW_13So(n));
        for (int id = 1001; id <= 1003; ++id)
            n->gib_dvgw_13so()->setze_uint(id, 1);
    }
    // The 5 km already in column 1118 bring this network to exactly 6000. With the 4000 of the
    // second one the operator reaches 10000, which is enough for rule 37.
    netz->gib_dvgw_13so()->setze_double(1018, 6000.0 - 5.0);
    zweites->gib_dvgw_13so()->setze_double(1018, 4000.0);
    meldung.clear();
    netz->pruefe_dvgw_b(meldung);
    EXPECT_EQ(regeln(meldung), QStringList{"37"});
    EXPECT_TRUE(meldung.contains(QStringLiteral("(10000 km)"))) << meldung.toStdString();

    // This network never got its delivery values, hence 35 and 36, and rule 37 concerns the
    // operator's total and so appears here too. The numbers follow the order of the checks, not
    // their size.
    zweites->gib_dvgw_13so()->setze_uint(1004, 1);
    zweites->gib_dvgw_13so()->setze_uint(1005, 2);
    zweites->gib_dvgw_13so()->setze_uint(1002, 99999999);
    meldung.clear();
    zweites->pruefe_dvgw_b(meldung);
    EXPECT_EQ(regeln(meldung), (QStringList{"35", "36", "31", "32", "37"}));
}

TEST_F(WasserNetz, DvgwSummeOrdnetNachDruckstufeUndNetznummer)
{
    // Created in the reverse of the expected order, so that a list in creation order would fail.
    // Operator 2 has the lowest stage and would come first if it were not filtered out.
    CWasserNetz* c = CWasserNetze::neuesNetz(k("1", "10", 2012, 3));
    CWasserNetz* b = CWasserNetze::neuesNetz(k("1", "9", 2012, 1));
    CWasserNetz* a = CWasserNetze::neuesNetz(k("1", "10", 2012, 1));
    CWasserNetze::neuesNetz(k("2", "0", 2012, 0));
    a->setze_string(e_wn_s_dvgw_melder, CQString("Meier"));
    a->setze_double(e_wn_d_verluste, 1.5);
    b->setze_double(e_wn_d_verluste, 2.0);
    a->setze_uint(e_wn_i_alter, 30);
    c->setze_uint(e_wn_i_alter, 50);
    const CWasserDVGWBetrieb summe(2012, CQString("1"));
    // Sorted by stage, then by number as text, which puts "10" before "9". The first entry is the
    // main network, so this order also decides whose reporter is used.
    EXPECT_EQ(summe.gib_netze(), (std::vector<CWasserNetz*>{a, b, c}));
    EXPECT_EQ(gib_hauptnetz(&summe), a);
    EXPECT_EQ(summe.gib_melder(), QStringLiteral("Meier"));
    // Only a and b have losses, 1.5 + 2.0. The unset value of c is skipped; added as it stands it
    // would swamp the sum.
    EXPECT_EQ(summe.gib_verluste(), 3.5);
    EXPECT_EQ(summe.gib_max_alter(), 50.0);
    EXPECT_TRUE(a->ist_hauptnetz());
    EXPECT_FALSE(c->ist_hauptnetz());
    EXPECT_EQ(gib_hauptnetz(nullptr), nullptr);
    EXPECT_EQ(CWasserDVGWBetrieb(2013, CQString("1")).gib_max_alter(), 0.0);
}

TEST_F(WasserNetz, SummeVergisstEinGeloeschtesNetz)
{
    CWasserNetz* haupt = CWasserNetze::neuesNetz(k("1", "A", 2012));
    CWasserNetz* zweites = CWasserNetze::neuesNetz(k("1", "B", 2012));
    // The question about the main network builds the operator summary and caches it in the
    // network, which the next line relies on.
    EXPECT_FALSE(zweites->ist_hauptnetz());
    ASSERT_NE(zweites->gib_dvgw_summe(), nullptr);
    // Deleting a network must clear the summaries that list it, or zweites would keep a pointer to
    // freed memory. The next question builds a new summary with B alone, which makes B the main
    // network.
    delete haupt;
    // The summary listed the deleted network: it is built again.
    EXPECT_EQ(zweites->gib_dvgw_summe(), nullptr);
    EXPECT_TRUE(zweites->ist_hauptnetz());
}

// Records each status it is told, so a test can check both the value and the number of
// notifications.
class Ansicht : public CWasserListViewItemInterface {
public:
    void status_geaendert(int status) override { stati.push_back(status); }
    std::vector<int> stati;
};

TEST_F(WasserNetz, VerknuepfungMitDerAnsichtWirdBeidseitigGeloest)
{
    // Allocated on the heap so that the network can be deleted while the second view still lives;
    // the inner scope covers the opposite order. In both cases the survivor's pointer must become
    // null.
    auto* netz = new CWasserNetz(k("1", "2", 2020));
    {
        Ansicht ansicht;
        netz->setze_listviewitem(&ansicht);
        EXPECT_EQ(ansicht.fdatensatz, netz);
        netz->setze_pruefstatus(2, true);
        EXPECT_EQ(ansicht.stati, std::vector<int>{2});
    }
    EXPECT_EQ(netz->gib_listviewitem(), nullptr);
    Ansicht zweite;
    netz->setze_listviewitem(&zweite);
    // The view shows one record, so the copy starts without a view and its end cannot detach the
    // one that belongs to netz.
    const CWasserNetz kopie(*netz);
    EXPECT_EQ(kopie.gib_listviewitem(), nullptr);
    delete netz;
    EXPECT_EQ(zweite.fdatensatz, nullptr);
}

}  // namespace
