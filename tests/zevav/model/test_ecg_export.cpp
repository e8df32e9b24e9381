/*
 * Checks how CECG_Export turns faults into survey rows. The first group feeds one fault at a time
 * through zeilen() and inspects the rows left in fzeilen: interruption type, duration, sums over
 * stages, remark and operators. The second group runs liste() over the known faults and checks
 * selection by operator, year and filter, the order of rows and the substitutes for repercussions.
 * Which faults count is remembered by the export object of a run and not by the faults, and the
 * last test relies on this when it runs two surveys in parallel.
 */
#include "tests/zevav/model/ecg_testhilfe.h"
#include "zevav/model/cvdnfehlerort.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

using namespace ecg_test;

class EcgZeilenTest : public EcgTest {};

TEST_F(EcgZeilenTest, UnterbrechungsartNachAnlass)
{
    // The disaster text can outweigh the cause: cause 5 is type 700 with "Sturm" and 702 without.
    // Cause 50 has a type only with such a text and otherwise yields NG.
    const struct {
        int anlass;
        const char* naturkatastrophe;
        int art;
    } faelle[] = {
        {50, "Sturm", 700}, {5, "Sturm", 700}, {47, "", 701}, {75, "", 701}, {5, "", 702}, {15, "", 703},
        {35, "", 704},      {0, "", 704},      {24, "", 704}, {25, "", 704}, {27, "", 704}, {33, "", 704},
        {41, "", 705},      {86, "", 705},     {50, "", NG},  {80, "", NG},
    };
    for (const auto& f : faelle) {
        CStoerung& st = fall(2, 2016, f.anlass);
        st.setze_naturkatastrophe(CQString(f.naturkatastrophe));
        EXPECT_EQ(CECG_Export().gib_unterbrechungsart(&st), f.art) << f.anlass << " " << f.naturkatastrophe;
    }
    // A null fault is allowed and has no type.
    EXPECT_EQ(CECG_Export().gib_unterbrechungsart(nullptr), NG);
}

TEST_F(EcgZeilenTest, VersorgungsausfallText)
{
    // mit_ms decides for the medium-voltage groups: group 11 has a text with it and none without
    // it. Groups 4 and 6 have their text even when it is false, and group 8 and NG have none even
    // when it is true.
    const struct {
        int gruppe;
        bool mit_ms;
        const char* text;
    } faelle[] = {
        {0, false, "Versorgungsausfall aus NS"}, {1, true, "Versorgungsausfall aus MS"},
        {2, false, ""},                          {3, true, "Versorgungsausfall aus MS"},
        {11, true, "Versorgungsausfall aus MS"}, {11, false, ""},
        {4, false, "Versorgungsausfall aus HS"}, {5, true, "Versorgungsausfall aus HS"},
        {6, false, "Versorgungsausfall aus HÖSP"}, {7, true, "Versorgungsausfall aus HÖSP"},
        {8, true, ""},                           {NG, true, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(QString(CECG_Export::gib_versorgungsausfall_text(f.gruppe, f.mit_ms)), QString::fromUtf8(f.text))
            << f.gruppe << " " << f.mit_ms;
}

TEST_F(EcgZeilenTest, UnterbrechungenNachBeginnUndEnde)
{
    CStoerung& st = fall();
    // The stages are added out of order on purpose, so that the numbering below can only come from
    // sorting.
    CVersorgungsstufen& spaet = vu(st, "11:00:00", "11:30:00");
    CVersorgungsstufen& a = vu(st, "10:00:00", "10:30:00");
    CVersorgungsstufen& lang = vu(st, "10:00:00", "10:40:00");
    CVersorgungsstufen& b = vu(st, "10:00:00", "10:30:00");
    using L = CStoerung::Stufenliste;
    // Interruptions are numbered from 1, by begin and then by end. Stages with the same begin and
    // end form one interruption and keep the order in which they were added.
    EXPECT_EQ(st.gib_unterbrechungsstufen(1), (L{&a, &b}));
    EXPECT_EQ(st.gib_unterbrechungsstufen(2), (L{&lang}));
    EXPECT_EQ(st.gib_unterbrechungsstufen(3), (L{&spaet}));
    EXPECT_TRUE(st.gib_unterbrechungsstufen(4).empty());
    // Numbers outside the range, 0 included, give an empty list and no error.
    EXPECT_TRUE(st.gib_unterbrechungsstufen(0).empty());
}

TEST_F(EcgZeilenTest, OhneVuvMerkerKeineZeilen)
{
    CStoerung& st = fall();
    vu(st, "10:00:00", "10:30:00");
    // The same fault gives no row until its flag is set, so the other tests in this group set it
    // before they ask for rows.
    EXPECT_TRUE(zeilen(st).empty());
    st.setze_eca_relevant(true);
    EXPECT_EQ(zeilen(st).size(), 1u);
}

// Each interruption gets its own begin and duration; an interruption whose
// first stage does not count gives no row, the later ones still do.
TEST_F(EcgZeilenTest, EineZeileJeZaehlenderUnterbrechung)
{
    CStoerung& st = fall(2, 2016);
    st.setze_eca_relevant(true);
    st.setze_o(CQString("F7"));
    // Two stages with equal times make one interruption. Their stations and customers are added up
    // in one row: 3 + 4 = 7 and 30 + 12 = 42.
    CVersorgungsstufen& a1 = vu(st, "10:00:00", "10:30:00");
    CVersorgungsstufen& a2 = vu(st, "10:00:00", "10:30:00");
    vu(st, "11:00:00", "11:00:01");  // one second: does not count
    CVersorgungsstufen& c = vu(st, "12:00:00", "12:10:30");
    CVersorgungsstufen& d = vu(st, "13:00:00", "13:20:00");
    // This interruption is long enough but not marked as relevant, so it drops out as well. Of
    // four interruptions, two rows remain.
    d.setze_vdnrelevant(false);
    a1.setze_anz_unterbr_stationen_direkt(3);
    a2.setze_anz_unterbr_stationen_direkt(4);
    a1.setze_anz_unterbr_kunden_direkt(30);
    a2.setze_anz_unterbr_kunden_direkt(12);
    c.setze_unterbr_scheinleistung_direkt(0.63);

    ASSERT_EQ(zeilen(st).size(), 2u);
    const CECG_VUZeile& z1 = *fzeilen[0];
    const CECG_VUZeile& z2 = *fzeilen[1];
    EXPECT_EQ(QString(z1.fo), QStringLiteral("F7"));
    EXPECT_EQ(z1.fschluessel, st.gib_schluessel());
    EXPECT_EQ(z1.fbeginn, CZeitVDN("01.02.2016 10:00:00"));
    EXPECT_EQ(z2.fbeginn, CZeitVDN("01.02.2016 12:00:00"));
    EXPECT_DOUBLE_EQ(z1.fdauer, 30.0);
    // 12:00:00 to 12:10:30 is 10.5 minutes; from 2013 on the half minute is kept.
    EXPECT_DOUBLE_EQ(z2.fdauer, 10.5);
    EXPECT_EQ(z1.fanzahl_stationen, 7);
    // No stage of this interruption has a station count. The sum then stays NG and does not become
    // 0.
    EXPECT_EQ(z2.fanzahl_stationen, NG);
    EXPECT_EQ(z1.fanzahl_netzbenutzer, 42);
    EXPECT_TRUE(QString(z1.fanmerkung).isEmpty());
    // The default cause of fall() matches no type, so none of the flags may be set.
    EXPECT_FALSE(z1.fart700 || z1.fart701 || z1.fart702 || z1.fart703 || z1.fart704 || z1.fart705);
    EXPECT_EQ(z1.fherkunft, NG);
    EXPECT_EQ(z1.fherkunft_spannungsgruppe, NG);
}

TEST_F(EcgZeilenTest, TrafoleistungNachSpannungsebene)
{
    // Medium voltage: the ruled apparent power; otherwise the stored one,
    // stages of type 1 and values 0 left out.
    for (int spg : {2, 5, 0}) {
        CStoerung& st = fall(spg, 2016);
        st.setze_eca_relevant(true);
        CVersorgungsstufen& a = vu(st, "10:00:00", "10:30:00");
        CVersorgungsstufen& b = vu(st, "10:00:00", "10:30:00");
        CVersorgungsstufen& c = vu(st, "10:00:00", "10:30:00");
        a.setze_unterbr_scheinleistung_direkt(1.5);
        b.setze_unterbr_scheinleistung_direkt(0.0);
        c.setze_unterbr_scheinleistung_direkt(2.0);
        // Type 1 takes the 2.0 out of the sum, which leaves 1.5 from the first stage alone.
        c.setze_vutyp(1);
        if (spg == 0) setze_vuv_melde_ns(true);
        ASSERT_EQ(zeilen(st).size(), 1u) << spg;
        EXPECT_DOUBLE_EQ(fzeilen[0]->ftrafoleistung, 1.5) << spg;
        // A sum without any contributing stage is reported as missing and not as 0.
        EXPECT_DOUBLE_EQ(st.gib_trafoleistung_summe({&b}), NGD);
    }
}

TEST_F(EcgZeilenTest, DauerVor2013GanzeMinuten)
{
    for (uint32_t jahr : {2012u, 2013u}) {
        CStoerung& st = fall(2, jahr);
        st.setze_eca_relevant(true);
        vu(st, "10:00:00", "10:04:31");
        ASSERT_EQ(zeilen(st).size(), 1u);
        // 10:00:00 to 10:04:31 is 271 seconds or about 4.52 minutes. The year 2012 gives 5 whole
        // minutes, 2013 keeps the fraction.
        EXPECT_DOUBLE_EQ(fzeilen[0]->fdauer, jahr == 2012 ? 5.0 : 271.0 / 60.0) << jahr;
    }
    // Before 2013 three minutes do not count.
    CStoerung& kurz = fall(2, 2012);
    kurz.setze_eca_relevant(true);
    // Exactly three minutes, the longest duration that still does not count.
    vu(kurz, "10:00:00", "10:03:00");
    EXPECT_TRUE(zeilen(kurz).empty());
}

TEST_F(EcgZeilenTest, AnmerkungAusTexten)
{
    CStoerung& st = fall(2, 2016, 50);
    st.setze_eca_relevant(true);
    st.setze_naturkatastrophe(CQString("Hochwasser"));
    st.setze_leitsystem(CQString("Leitungsbruch"));
    vu(st, "10:00:00", "10:30:00");
    ASSERT_EQ(zeilen(st).size(), 1u);
    // The disaster text comes first, then the text of the control system, joined by a comma.
    EXPECT_EQ(QString(fzeilen[0]->fanmerkung), QStringLiteral("Hochwasser, Leitungsbruch"));
    EXPECT_TRUE(fzeilen[0]->fart700);

    // With one of the texts gone, the separator has to go too.
    st.setze_naturkatastrophe(CQString(""));
    ASSERT_EQ(zeilen(st).size(), 1u);
    EXPECT_EQ(QString(fzeilen[0]->fanmerkung), QStringLiteral("Leitungsbruch"));
}

TEST_F(EcgZeilenTest, EinvernehmlichWirdEntfernt)
{
    CStoerung& st = fall(2, 2016, 47);
    st.setze_eca_relevant(true);
    // The word appears in two spellings, and both must be removed whatever their case.
    st.setze_leitsystem(CQString("Ausschaltung einvernehmlich  EINVERNEHMLICH mit Kunde"));
    // Under cause 47 the repercussion markers are not read.
    vu(st, "10:00:00", "10:30:00").setze_sttext(CQString("##dulvem:20 kV"));
    ASSERT_EQ(zeilen(st).size(), 1u);
    const CECG_VUZeile& z = *fzeilen[0];
    // Only the word itself is cut out. The spaces around it stay: one before, two between and one
    // after make the four seen here.
    EXPECT_EQ(QString(z.fanmerkung), QStringLiteral("Ausschaltung    mit Kunde"));
    EXPECT_TRUE(z.fart701);
    EXPECT_TRUE(z.feinvernehmlich);

    // Another planned cause keeps the word and is not by agreement.
    st.setze_anlass_nr(45);
    ASSERT_EQ(zeilen(st).size(), 1u);
    EXPECT_TRUE(fzeilen[0]->fart701);
    EXPECT_FALSE(fzeilen[0]->feinvernehmlich);
    EXPECT_TRUE(QString(fzeilen[0]->fanmerkung).contains(QStringLiteral("EINVERNEHMLICH")));
}

TEST_F(EcgZeilenTest, RueckwirkungsmarkeDerEigenenSpannungsebeneEinmal)
{
    CStoerung& st = fall(2, 2016, 50);
    st.setze_eca_relevant(true);
    st.setze_leitsystem(CQString("Text"));
    // Two equal markers for 20 kV yield one remark, and the one for 10 kV yields none, since the
    // fault belongs to another voltage level.
    vu(st, "10:00:00", "10:30:00").setze_sttext(CQString("##dulvem:20 kV"));
    vu(st, "10:00:00", "10:30:00").setze_sttext(CQString("##dulvem:20 kV"));
    vu(st, "10:00:00", "10:30:00").setze_sttext(CQString("##dulvem:10 kV"));
    vu(st, "10:00:00", "10:30:00").setze_sttext(CQString("##DULVEM:20 kV"));
    ASSERT_EQ(zeilen(st).size(), 1u);
    EXPECT_EQ(QString(fzeilen[0]->fanmerkung), QStringLiteral("Text, Ausfall in 20 kV"));
}

TEST_F(EcgZeilenTest, RueckwirkungHerkunftUndNetzbetreiber)
{
    // Each operator gets a name and an alias. The row shows the aliases, so AT200 appears and
    // neither 200 nor "Fremd" does.
    setze_betreibername(CQString("200"), CQString("Fremd"));
    setze_betreiberalias(CQString("200"), CQString("AT200"));
    setze_betreibername(CQString("300"), CQString("Dritter"));
    setze_betreiberalias(CQString("300"), CQString("AT300"));
    setze_betreibername(CQString("301"), CQString("Vierter"));
    setze_betreiberalias(CQString("301"), CQString("AT301"));

    CStoerung& st = fall(2, 2016, 41);
    st.setze_eca_relevant(true);
    st.setze_hr(5);
    st.setze_hr_NB(CQString("200"));
    st.neuer_fehlerort(true)->setze_vdn_code("940", true);
    // Checked first because the origin expected below depends on this fault location; if the code
    // were translated differently, the later failures would be hard to read.
    ASSERT_EQ(st.gib_erster_fehlerort()->gib_ltg(), 24);
    // The double separator contains an empty entry, which must not leave an empty place in the
    // joined list.
    vu(st, "10:00:00", "10:30:00").setze_betroffene_nb(CQString("300;;301"));
    ASSERT_EQ(zeilen(st).size(), 1u);
    const CECG_VUZeile& z = *fzeilen[0];
    EXPECT_TRUE(z.fart705);
    EXPECT_EQ(z.fherkunft, 2);
    // The voltage group of the origin is the 5 set on the fault and not its own group 2. It also
    // selects the HS text of the remark.
    EXPECT_EQ(z.fherkunft_spannungsgruppe, 5);
    // The operator named as origin comes first, then the involved ones in their given order.
    EXPECT_EQ(QString(z.fnetzbetreiber), QStringLiteral("AT200,AT300,AT301"));
    EXPECT_EQ(QString(z.fanmerkung), QStringLiteral("Versorgungsausfall aus HS"));
    EXPECT_TRUE(st.ist_erster_fehlerort_eigenes_netz());

    // Without the foreign operator only the involved ones, and a cause
    // that is no repercussion names no operator and no origin.
    st.setze_hr_NB(CQString(""));
    ASSERT_EQ(zeilen(st).size(), 1u);
    EXPECT_EQ(QString(fzeilen[0]->fnetzbetreiber), QStringLiteral("AT300,AT301"));
    // The origin data is still stored on the fault; only the changed cause keeps it out of the
    // row.
    st.setze_anlass_nr(50);
    ASSERT_EQ(zeilen(st).size(), 1u);
    EXPECT_EQ(fzeilen[0]->fherkunft, NG);
    EXPECT_EQ(fzeilen[0]->fherkunft_spannungsgruppe, NG);
    EXPECT_TRUE(QString(fzeilen[0]->fanmerkung).isEmpty());
}

TEST_F(EcgZeilenTest, KundenJeKlasse)
{
    CStoerung& st = fall(2, 2016);
    st.setze_eca_relevant(true);
    CVersorgungsstufen& a = vu(st, "10:00:00", "10:30:00");
    CVersorgungsstufen& b = vu(st, "10:00:00", "10:30:00");
    for (int k = 0; k < CVersorgungsstufen::ANZAHL_KLASSEN; ++k) {
        // Tens from one stage and units from the other make each class recognisable: class k adds
        // up to 11 * (k + 1), so swapped columns would show at once.
        a.setze_kundenklasse(k, 10 * (k + 1));
        // Class 3 is set on one stage only. Its sum must be 40, so the unset value of the other
        // stage may not be added.
        if (k != 3) b.setze_kundenklasse(k, k + 1);
    }
    ASSERT_EQ(zeilen(st).size(), 1u);
    const CECG_VUZeile& z = *fzeilen[0];
    EXPECT_EQ(z.fkunden_staedtisch, 11);
    EXPECT_EQ(z.fkunden_intermediaer, 22);
    EXPECT_EQ(z.fkunden_laendlich, 33);
    EXPECT_EQ(z.fkunden_lastgang, 40);
    EXPECT_EQ(z.fkunden_haushalt, 55);
    EXPECT_EQ(z.fkunden_gewerbe, 66);
    EXPECT_EQ(z.fkunden_landwirtschaft, 77);
    EXPECT_EQ(z.fkunden_sonstige, 88);
}

class EcgListeTest : public EcgTest {};

TEST_F(EcgListeTest, GeordnetNachBeginnUndSpannungsgruppeGleicheBehalten)
{
    CStoerung& spaet = fall(2, 2016);
    vu(spaet, "12:00:00", "12:30:00");
    CStoerung& ms1 = fall(2, 2016);
    vu(ms1, "10:00:00", "10:30:00");
    CStoerung& ms2 = fall(2, 2016);
    vu(ms2, "10:00:00", "10:40:00");
    // Added last and in a lower voltage group than the others, yet expected first, because at
    // equal begin the group decides.
    CStoerung& ms10 = fall(1, 2016);
    vu(ms10, "10:00:00", "10:30:00");
    for (CStoerung* st : {&spaet, &ms1, &ms2, &ms10}) im_netz(*st);
    spaet.setze_o(CQString("spaet"));
    ms1.setze_o(CQString("ms1"));
    ms2.setze_o(CQString("ms2"));
    ms10.setze_o(CQString("ms10"));

    QStringList reihe;
    for (const auto& e : liste(2016, "100", false)) reihe << e.second->fo;
    // ms1 and ms2 share begin and group. Both stay in the list, in the order they were added, and
    // their different durations play no part.
    EXPECT_EQ(reihe, (QStringList{"ms10", "ms1", "ms2", "spaet"}));
    EXPECT_TRUE(fexport.ist_eca_relevant(ms1));
    // The mark is the run's; the fault itself is not changed.
    EXPECT_FALSE(ms1.ist_eca_relevant());
    EXPECT_TRUE(fexport.gib_vuv_bericht().isEmpty());
}

TEST_F(EcgListeTest, NurNetzeDesBetreibersMitOesterreichSchema)
{
    CStoerung& eigen = fall(2, 2016);
    vu(eigen, "10:00:00", "10:30:00");
    im_netz(eigen);
    CStoerung& schema_b = fall(3, 2016);
    vu(schema_b, "10:00:00", "10:30:00");
    // The second argument puts this fault's network under another scheme, and that alone excludes
    // it: operator and year would fit.
    im_netz(schema_b, 1);
    CStoerung& anderes_jahr = fall(2, 2015);
    vu(anderes_jahr, "10:00:00", "10:30:00");
    im_netz(anderes_jahr);
    // One of three remains. The second was dropped for the scheme of its network, the third for
    // its year.
    EXPECT_EQ(liste(2016, "100", false).size(), 1u);
    EXPECT_TRUE(liste(2016, "999", false).empty());
}

TEST_F(EcgListeTest, NurRegionaleAusnahmeereignisse)
{
    CStoerung& rae = fall(2, 2016);
    rae.setze_naturkatastrophe(CQString("Lawine"));
    vu(rae, "10:00:00", "10:30:00");
    CStoerung& normal = fall(2, 2016);
    vu(normal, "11:00:00", "11:30:00");
    im_netz(rae);
    im_netz(normal);

    // The unfiltered run comes first, so that the export object already holds a mark for the
    // normal fault when the filtered run starts.
    EXPECT_EQ(liste(2016, "100", false).size(), 2u);
    EXPECT_TRUE(fexport.ist_eca_relevant(normal));
    // The mark of an earlier survey does not survive the filter.
    ASSERT_EQ(liste(2016, "100", true).size(), 1u);
    // The begin identifies the remaining row: 10:00 belongs to the fault with the disaster text,
    // the other one begins at 11:00.
    EXPECT_EQ(fliste.begin()->second->fbeginn, CZeitVDN("01.02.2016 10:00:00"));
    EXPECT_TRUE(fexport.ist_eca_relevant(rae));
    EXPECT_FALSE(fexport.ist_eca_relevant(normal));
    EXPECT_FALSE(rae.ist_eca_relevant());
}

TEST_F(EcgListeTest, NiederspannungNurMitMeldeeinstellung)
{
    CStoerung& ns = fall(0, 2016);
    vu(ns, "10:00:00", "10:30:00");
    im_netz(ns);
    // Without a data interface the setting reads false.
    setze_vuv_melde_ns(true);
    EXPECT_TRUE(liste(2016, "100", false).empty());
    EXPECT_FALSE(fexport.ist_eca_relevant(ns));
    // Reads false although true was set just above.
    EXPECT_FALSE(ist_vuv_melde_ns());
}

TEST_F(EcgListeTest, RueckwirkungKommtAlsErsatzstoerung)
{
    CStoerung& ms = fall(2, 2016, 41);
    ms.setze_o(CQString("MS"));
    // The origin group 5 matches the fault hs below, whose interruption from 09:59 to 10:20
    // overlaps this one from 10:00 to 10:30. Both are needed to link the two.
    ms.setze_hr(5);
    ms.neuer_fehlerort(true)->setze_vdn_code("940", true);
    vu(ms, "10:00:00", "10:30:00");
    CStoerung& hs = fall(5, 2016, 50);
    hs.setze_o(CQString("HS"));
    hs.neuer_fehlerort(true)->setze_vdn_code("M01", true);
    vu(hs, "09:59:00", "10:20:00");
    im_netz(ms);
    im_netz(hs);

    QStringList reihe;
    for (const auto& e : liste(2016, "100", false))
        reihe << QString(e.second->fo) + QLatin1Char('|') + QString(e.second->fanmerkung);
    // The high-voltage fault stays; the medium-voltage one comes as the
    // merged substitute, which the list deletes after use.
    EXPECT_EQ(reihe, (QStringList{"HS|", "MS|Versorgungsausfall aus HS, Ausfall in 20 kV"})) << reihe.join(QLatin1Char('/')).toStdString();
    // The substitute may not stay behind among the known faults, or it would turn up in the next
    // survey.
    EXPECT_EQ(gib_alle_stoerungen().size(), 2u);
}

// Two surveys of other operators and years at once, as server threads run
// them: each keeps its own report and rows, and no fault gets a flag.
// Operator "100" 2016: a repercussion from the own network without an
// initiating fault (one report line) and a plain fault; operator "200"
// 2017: one plain fault, nothing to report.
TEST_F(EcgListeTest, ZweiLaeufeNebeneinanderJeEigenerBericht)
{
    CStoerung& rw = fall(2, 2016, 41);
    rw.setze_o(CQString("RW"));
    // The origin points to group 5, but no such fault exists in this test. That is what produces
    // the line in the report.
    rw.setze_hr(5);
    rw.neuer_fehlerort(true)->setze_vdn_code("940", true);
    vu(rw, "10:00:00", "10:30:00");
    CStoerung& a = fall(2, 2016);
    a.setze_o(CQString("A"));
    vu(a, "12:00:00", "12:30:00");
    CStoerung& b = fall(2, 2017);
    b.setze_o(CQString("B"));
    // Moves the fault to operator "200" with its own network, so that the two surveys have no
    // fault in common.
    b.setze_schluessel(netz_test::schluessel(2, "200", "2", 2017));
    vu(b, "08:00:00", "08:45:00");
    for (CStoerung* st : {&rw, &a, &b}) im_netz(*st);

    struct SLauf {
        unsigned jahr;
        const char* evu;
        QString bericht;
        QStringList reihe;
    };
    const auto rechne = [](unsigned jahr, const char* evu, QString& bericht, QStringList& reihe) {
        // Each call has an export object of its own, which is what keeps report and marks of
        // parallel runs apart.
        CECG_Export ecg;
        reihe.clear();
        for (auto& e : ecg.gib_unterbrechungsliste(jahr, CQString(evu), false)) {
            reihe << QString(e.second->fo);
            // The caller owns the rows of the returned list and has to delete them.
            delete e.second;
        }
        // Read after the list was built, since the report is a result of that run.
        bericht = ecg.gib_vuv_bericht();
    };
    SLauf erster{2016, "100", {}, {}};
    SLauf zweiter{2017, "200", {}, {}};
    // Both surveys run one after the other first; their results are the reference for the parallel
    // runs.
    rechne(erster.jahr, erster.evu, erster.bericht, erster.reihe);
    rechne(zweiter.jahr, zweiter.evu, zweiter.bericht, zweiter.reihe);
    // The two references must differ. If both reports were empty, a mix-up between the threads
    // would go unnoticed.
    ASSERT_TRUE(erster.bericht.contains(QStringLiteral("Keine initiierende Störung"))) << erster.bericht.toStdString();
    EXPECT_EQ(erster.reihe, (QStringList{"RW", "A"}));
    EXPECT_TRUE(zweiter.bericht.isEmpty()) << zweiter.bericht.toStdString();
    EXPECT_EQ(zweiter.reihe, (QStringList{"B"}));

    // Both threads may count here, hence the atomic. Differences are only counted in the threads
    // and asserted after the join.
    std::atomic<int> abweichungen{0};
    const auto schleife = [&](const SLauf& soll) {
        // A single pass could easily miss an overlap, so each thread repeats its survey 200 times.
        for (int i = 0; i < 200; ++i) {
            QString bericht;
            QStringList reihe;
            rechne(soll.jahr, soll.evu, bericht, reihe);
            if (bericht != soll.bericht || reihe != soll.reihe) ++abweichungen;
        }
    };
    // std::thread copies its arguments, so std::cref passes the reference itself. It stays valid
    // because both threads are joined before the results go out of scope.
    std::thread t1(schleife, std::cref(erster));
    std::thread t2(schleife, std::cref(zweiter));
    t1.join();
    t2.join();
    EXPECT_EQ(abweichungen.load(), 0);
    for (const CStoerung* st : {&rw, &a, &b}) EXPECT_FALSE(st->ist_eca_relevant()) << st->gib_o().toStdString();
}

}  // namespace
