/*
 * Covers the fault record from its typed columns, copying and text parts up to the plausibility
 * check, numbering and navigation in the static fault list. A fault is linked to a network, a form
 * and a tree item, and several tests destroy one side first to show that the other lets go of it.
 * The fixture loads the shipped rule texts and lifts the global write protection, then clears
 * lists and settings again. The last test does without the fixture, because it needs a state in
 * which no database access is registered.
 */
#include "abwasser/model/cawstoerung.h"

#include "abwasser/model/cawdokument.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerungen.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "sektor/sektor_dienste.h"
#include "tests/abwasser/model/aw_testzugriff.h"
#include "tests/support/testhilfen.h"

#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using orvesta::test::awmodell::CAWTestZugriff;

// Month and year are fixed at March 2023, so day and hour are enough to put times in order.
CZeitVDN zeit(int tag, int stunde) { return CZeitVDN(tag, 3, 2023, stunde, 0, 0, 0); }

// Counts what a record tells it.
class Anzeige : public CAWListViewItemInterface {
public:
    void pruefstatus_geaendert(int* status) override { stati.push_back(*status); }
    void pruefergebnisse_geaendert(std::map<unsigned int, bool>* ergebnisse) override { ergebnisse_zuletzt = *ergebnisse; ++ergebnismeldungen; }
    std::vector<int> stati;
    std::map<unsigned int, bool> ergebnisse_zuletzt;
    int ergebnismeldungen = 0;
};

class AWStoerung : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        // Failed checks look up their message by rule number, so the texts must be there before a
        // test calls a check.
        ASSERT_TRUE(lade_aw_pruefregeln(CQString(ORVESTA_SUPPORT_QUELLE "/abwasser_regelwerk.inf")));
        // The check classes are a global setting that some tests change; the value is kept here
        // for TearDown.
        falte_klassen = gib_sv_abwasser_plausi_classes().gib_qwert();
        setze_globalen_schreibschutz(false);
    }
    void TearDown() override
    {
        CAWStoerung::loesche_alle_stoerungen();
        CAWNetze::loesche_alle_netze();
        gib_sv_abwasser_plausi_classes().setze_qwert(falte_klassen);
        // One of the tests ends with this setting at E_JA, which would change the checks that
        // follow.
        gib_sv_abwasser_datenuebername_vom_anrufer().setze_wert(E_NEIN);
        setze_globalen_schreibschutz(true);
    }

    // A fault in the list with everything the plausibility rules ask for.
    CAWStoerung* vollstaendig(const char* nummer = "00001")
    {
        auto* s = neu(nummer, 2023);
        // The four times are one hour apart, 8, 9, 10 and 11, because the time rules compare
        // neighbours. Shifting one of them back breaks one rule.
        s->setze_zeit(e_as_v_meld_zeit, zeit(1, 8));
        for (int spalte : {e_as_s_meld_telefon, e_as_s_stoer_name, e_as_s_stoer_strasse, e_as_s_stoer_hausnr,
                           e_as_s_stoer_ort, e_as_s_stoer_plz, e_as_s_meld_name, e_as_s_meld_strasse,
                           e_as_s_meld_hausnr, e_as_s_meld_ort, e_as_s_meld_plz, e_as_s_wl_an1, e_as_s_wl_an2,
                           e_as_s_evunummer, e_as_s_meld_inhalt})
            s->setze_string(spalte, CQString("x"));
        s->setze_zeit(e_as_v_wl_um1, zeit(1, 9));
        s->setze_zeit(e_as_v_wl_um2, zeit(1, 10));
        s->setze_zeit(e_as_v_wl_um10, zeit(1, 11));
        return s;
    }
    // The new fault goes into the static list, and TearDown deletes whatever is left there. A test
    // may also delete it earlier, since its destructor takes it off the list.
    CAWStoerung* neu(const char* nummer, unsigned int jahr, const char* evunr = "4711", const char* netz = "N1")
    {
        auto* s = new CAWStoerung(CAWSchluessel(CQString(evunr), CQString(netz), jahr));
        s->setze_nummer(CQString(nummer));
        CAWStoerung::fuege_stoerung_an(s);
        return s;
    }

    // The access registers itself on construction and withdraws on destruction. As a member it
    // exists until after TearDown, so the records are deleted while it is still registered.
    CAWTestZugriff fzugriff;
    CQString falte_klassen;
};

TEST_F(AWStoerung, NeueStoerungHaeltDieUngesetztenWerte)
{
    const CAWStoerung s;
    EXPECT_EQ(s.gib_int(e_as_i_jahr), 99999999);
    EXPECT_EQ(s.gib_uint(e_as_i_jahr), 99999999u);
    EXPECT_TRUE(s.gib_string(e_as_s_nummer).isEmpty());
    EXPECT_FALSE(s.gib_bool(e_as_b_abgeschlossen));
    EXPECT_TRUE(s.gib_zeit(e_as_v_meld_zeit).ist_ungueltig());
    EXPECT_EQ(s.gib_pruefstatus(), 0);
    EXPECT_EQ(s.gib_id(), -1);
    EXPECT_EQ(s.gib_protokoll_code(), 99999999);
    EXPECT_TRUE(s.ist_schreibgeschuetzt());
    // Write rights are off until the rights are read.
    EXPECT_FALSE(s.hat_schreibrecht());
    // Constructing a fault does not enter it in the list; that takes fuege_stoerung_an.
    EXPECT_FALSE(CAWStoerung::ist_in_stoerungsliste(&s));
}

TEST_F(AWStoerung, FalscheArtDerSpalteAendertNichts)
{
    CAWStoerung s;
    // A getter of the wrong kind returns the unset value, and a setter of the wrong kind is
    // ignored without an error. A mistaken column constant therefore shows up as a missing value,
    // not as an exception.
    EXPECT_EQ(s.gib_int(e_as_s_nummer), 99999999);
    s.setze_string(e_as_i_jahr, CQString("2023"));
    EXPECT_EQ(s.gib_int(e_as_i_jahr), 99999999);
    s.setze_int(e_as_i_jahr, 2023);
    EXPECT_EQ(s.gib_int(e_as_i_jahr), 2023);
    EXPECT_EQ(s.gib_double(e_as_s_nummer), 99999999.0);
}

TEST_F(AWStoerung, NetzZuordnungSchreibtIdUndEigeneBetreibernummer)
{
    CAWStoerung s(CAWSchluessel(CQString("4711"), CQString("N1"), 2023));
    CAWNetz netz(CAWSchluessel(CQString("9999"), CQString("N2"), 2023));
    s.setze_netz(&netz);
    // The network has no id yet, so -1 is stored in the fault.
    EXPECT_EQ(s.gib_int(e_as_g_netzid), -1);
    // The operator comes from the fault's own key, 4711, and not from the network's 9999.
    EXPECT_EQ(s.gib_string(e_as_s_evunummer), QStringLiteral("4711"));
    netz.setze_id(17);
    // The id is written when the network is assigned, hence the second assignment after setze_id.
    s.setze_netz(&netz);
    EXPECT_EQ(s.gib_int(e_as_g_netzid), 17);
}

TEST_F(AWStoerung, KopieOhneIdNetzUndErgebnisse)
{
    CAWStoerung quelle(CAWSchluessel(CQString("1"), CQString("A"), 2022));
    quelle.setze_id(42);
    quelle.setze_nummer(CQString("S-1"));
    quelle.setze_langtext(CQString("lang"));
    quelle.setze_pruefergebnisse_und_status({{0u, false}}, true);
    quelle.gib_dokumente().setze_spaltenwerte(e_ad_l_document, {QStringLiteral("a.pdf")});
    CAWNetz netz;
    quelle.setze_netz(&netz);

    const CAWStoerung kopie(quelle);
    // The copy is a new, unstored record: its own id is -1, and the source's 42 moves to the
    // reference column.
    EXPECT_EQ(kopie.gib_id(), -1);
    EXPECT_EQ(kopie.gib_int(e_as_r_id), 42);
    EXPECT_EQ(kopie.gib_netz(), nullptr);
    EXPECT_EQ(kopie.gib_nummer(), QStringLiteral("S-1"));
    EXPECT_EQ(kopie.gib_langtext(), QStringLiteral("lang"));
    // The status 2 is copied but the single results are not, so the two do not belong together
    // until the copy is checked again.
    EXPECT_EQ(kopie.gib_pruefstatus(), 2);
    EXPECT_TRUE(kopie.gib_pruefergebnisse().empty());
    EXPECT_TRUE(kopie.gib_dokumente().gib_spaltenwerte(e_ad_l_document).isEmpty());
    // The document part has to point back to the copy. A pointer taken over from the source would
    // lead to the wrong fault, or to a destroyed one.
    EXPECT_EQ(kopie.gib_dokumente().gib_stoerung(), &kopie);
    EXPECT_TRUE(kopie.ist_daten_gelesen());
}

TEST_F(AWStoerung, PruefeOhneNetzUndOhneKlasseEins)
{
    // With class 0 alone and no network, the check reports that class as passed but leaves the
    // status at 0, unchecked.
    gib_sv_abwasser_plausi_classes().setze_qwert(CQString("0"));
    CAWStoerung s;
    CQString meldung("vorher");
    const auto ergebnis = s.pruefe(meldung);
    EXPECT_EQ(ergebnis, (CAWStoerung::Pruefergebnisse{{0u, true}}));
    EXPECT_EQ(s.gib_pruefergebnisse(), ergebnis);
    EXPECT_EQ(s.gib_pruefstatus(), 0);
    EXPECT_EQ(meldung, QStringLiteral("vorher"));
}

TEST_F(AWStoerung, PruefeMitNetzSetztStatusUndMeldetFormularVorBaum)
{
    // The classes to run are a list separated by semicolons, and each of them becomes one key in
    // the result map.
    gib_sv_abwasser_plausi_classes().setze_qwert(CQString("0;1;3"));
    CAWStoerung* s = vollstaendig();
    CAWNetz netz;
    s->setze_netz(&netz);
    Anzeige formular;
    Anzeige baum;
    s->setze_formular(&formular);
    s->baumeintrag = &baum;
    CQString meldung;
    const auto ergebnis = s->pruefe(meldung);
    EXPECT_EQ(ergebnis, (CAWStoerung::Pruefergebnisse{{0u, true}, {1u, true}, {3u, true}}));
    EXPECT_TRUE(meldung.isEmpty()) << meldung.toStdString();
    EXPECT_EQ(s->gib_pruefstatus(), 1);
    EXPECT_EQ(s->gib_int(e_as_i_pstatus), 1);
    // Form and tree item are each told the new status once.
    EXPECT_EQ(formular.stati, std::vector<int>{1});
    EXPECT_EQ(baum.stati, std::vector<int>{1});
    EXPECT_EQ(formular.ergebnisse_zuletzt, ergebnis);
    // The fault stays in the list until TearDown, when baum no longer exists. Nobody set the fault
    // in baum.fdatensatz, so baum cannot undo the link itself and it is cut here. The form needs
    // no such step, because setze_formular links both ends.
    s->baumeintrag = nullptr;
}

TEST_F(AWStoerung, JedeFehlendeAngabeNenntIhreRegel)
{
    struct Fall {
        int spalte;
        const char* regel;
        bool vom_anrufer;
    };
    // Each row clears one column of a complete fault and names the rule that must complain.
    // Clearing e_as_s_stoer_plz, for example, has to give a message starting with "M22 : ".
    const Fall faelle[] = {
        {e_as_s_meld_telefon, "M02", false}, {e_as_s_stoer_name, "M21", false},
        {e_as_s_stoer_plz, "M22", false},    {e_as_s_stoer_strasse, "M23", false},
        {e_as_s_stoer_hausnr, "M24", false}, {e_as_s_stoer_ort, "M25", false},
        {e_as_s_meld_name, "M03", true},     {e_as_s_meld_plz, "M04", true},
        {e_as_s_meld_strasse, "M05", true},  {e_as_s_meld_hausnr, "M06", true},
        {e_as_s_meld_ort, "M07", true},      {e_as_s_wl_an1, "M09", false},
        {e_as_s_wl_an2, "M12", false},       {e_as_s_evunummer, "M18", false},
        {e_as_s_meld_inhalt, "M19", false},
    };
    for (const Fall& f : faelle) {
        // Rules M03 to M07 concern the caller's own details and are tried with the setting at
        // E_JA, the others with E_NEIN.
        gib_sv_abwasser_datenuebername_vom_anrufer().setze_wert(f.vom_anrufer ? E_JA : E_NEIN);
        CAWStoerung* s = vollstaendig();
        CQString meldung;
        // The complete fault has to pass first; only then can the failure below be put down to the
        // cleared column.
        ASSERT_TRUE(s->pruefe_plausibilitaet(meldung)) << meldung.toStdString();
        s->setze_string(f.spalte, CQString());
        meldung.clear();
        EXPECT_FALSE(s->pruefe_plausibilitaet(meldung));
        EXPECT_TRUE(meldung.startsWith(QString::fromLatin1(f.regel) + " : ")) << meldung.toStdString();
        EXPECT_TRUE(meldung.endsWith(QStringLiteral("\\n\\n")));
        // The separator between number and text occurs once, so exactly one rule has answered.
        EXPECT_EQ(meldung.count(QStringLiteral(" : ")), 1) << f.regel << " " << meldung.toStdString();
        // The next round creates number 00001 again, and without this the list would hold it
        // twice.
        delete s;
    }
}

TEST_F(AWStoerung, ZeitregelnInIhrerReihenfolge)
{
    struct Fall {
        int spalte;
        CZeitVDN wert;
        QStringList regeln;
    };
    // Besides missing times, each row with a value moves a time before its predecessor: 7 is
    // before the report at 8 and gives M11, 8 is before 9 and gives M14, 9 is before 10 and gives
    // M17. A missing time gives its own rule and no second one for the comparison with its
    // successor.
    const Fall faelle[] = {
        // An invalid report time: M01 only, not M11 or M14.
        {e_as_v_meld_zeit, CZeitVDN(), {"M01"}},
        {e_as_v_wl_um1, CZeitVDN(), {"M10"}},
        {e_as_v_wl_um1, zeit(1, 7), {"M11"}},
        {e_as_v_wl_um2, CZeitVDN(), {"M13"}},
        {e_as_v_wl_um2, zeit(1, 8), {"M14"}},
        {e_as_v_wl_um10, CZeitVDN(), {"M16"}},
        {e_as_v_wl_um10, zeit(1, 9), {"M17"}},
    };
    for (const Fall& f : faelle) {
        CAWStoerung* s = vollstaendig();
        s->setze_zeit(f.spalte, f.wert);
        CQString meldung;
        EXPECT_FALSE(s->pruefe_plausibilitaet(meldung));
        QStringList gefunden;
        // Each complaint ends with two backslash-n marks, so splitting there and taking the part
        // before the colon leaves the bare rule numbers in order.
        for (const QString& teil : meldung.split(QStringLiteral("\\n\\n"), Qt::SkipEmptyParts))
            gefunden << teil.section(QStringLiteral(" : "), 0, 0);
        EXPECT_EQ(gefunden, f.regeln) << meldung.toStdString();
        delete s;
    }
}

TEST_F(AWStoerung, SchreibschutzHaeltPruefstatusZurueckMeldetAberTrotzdem)
{
    CAWStoerung s;
    Anzeige formular;
    s.setze_formular(&formular);
    setze_globalen_schreibschutz(true);
    // Under protection the status is not stored, yet the form is told 2. What a form shows can
    // thus differ from the record.
    s.setze_pruefstatus(2, false);
    EXPECT_EQ(s.gib_pruefstatus(), 0);
    EXPECT_EQ(formular.stati, std::vector<int>{2});
    s.setze_pruefergebnisse({{0u, false}}, false);
    EXPECT_TRUE(s.gib_pruefergebnisse().empty());
    EXPECT_EQ(formular.ergebnismeldungen, 1);
    // The second argument overrides the protection.
    s.setze_pruefstatus(2, true);
    EXPECT_EQ(s.gib_pruefstatus(), 2);

    s.setze_schreibschutz(false);
    EXPECT_FALSE(gib_globalen_schreibschutz());
    // The lock column has the opposite sense of the protection: it is set while the fault is open
    // for writing here and cleared when it is protected again.
    EXPECT_TRUE(s.gib_bool(e_as_b_lock));
    EXPECT_FALSE(s.ist_schreibgeschuetzt());
    s.setze_schreibschutz(true);
    EXPECT_TRUE(gib_globalen_schreibschutz());
    EXPECT_FALSE(s.gib_bool(e_as_b_lock));
}

TEST_F(AWStoerung, LangtextTeile)
{
    const QString sep = CAWStoerung::gib_langtext_trenner();
    CAWStoerung s;
    s.setze_bemerkung(CQString("x"));
    // The long text holds report text, remark and additional text in this order, divided by
    // separators. Setting the middle part of an empty text writes both separators, so the remark
    // keeps its place.
    EXPECT_EQ(s.gib_langtext(), sep + "x" + sep);
    s.setze_meldetext(CQString("m"));
    EXPECT_EQ(s.gib_langtext(), "m" + sep + "x" + sep);
    EXPECT_EQ(s.gib_bemerkung(), QStringLiteral("x"));
    EXPECT_EQ(s.gib_meldetext(), QStringLiteral("m"));
    EXPECT_TRUE(s.gib_zusatztext().isEmpty());

    // A text without a separator counts as the report text alone. Replacing it adds one separator,
    // while a text that already has two keeps both.
    s.setze_langtext(CQString("ohne"));
    s.setze_meldetext(CQString("m"));
    EXPECT_EQ(s.gib_langtext(), "m" + sep);
    s.setze_langtext(CQString("a" + sep + sep));
    s.setze_meldetext(CQString("m"));
    EXPECT_EQ(s.gib_langtext(), "m" + sep + sep);

    // Text after a third separator is dropped by every setter.
    s.setze_langtext(CQString("a" + sep + "b" + sep + "c" + sep + "weg"));
    s.setze_zusatztext(CQString("z"));
    EXPECT_EQ(s.gib_langtext(), "a" + sep + "b" + sep + "z");

    s.setze_langtext(CQString());
    s.setze_zusatztext(CQString("z"));
    // The third part needs both separators in front, even when the first two parts are empty.
    EXPECT_EQ(s.gib_langtext(), sep + sep + "z");

    // Stored texts with the separator in another spelling are read alike.
    s.setze_langtext(CQString("m\n<Zel-EOB>\nb\n<Zel-EOB>\nz"));
    EXPECT_EQ(s.gib_bemerkung(), QStringLiteral("b"));
    EXPECT_EQ(s.gib_zusatztext(), QStringLiteral("z"));
}

TEST_F(AWStoerung, NamenUndErfassungsmodus)
{
    CAWStoerung s(CAWSchluessel(CQString("4711"), CQString("N05"), 2023));
    s.setze_nummer(CQString("7"));
    // The display name uses blanks, the document name underscores. The latter is the prefix of the
    // stored files, so a change to it would cut faults off from their documents.
    EXPECT_EQ(s.gib_bezeichnung(), QStringLiteral("AW_2023 4711 N05 7"));
    EXPECT_EQ(s.gib_dokumentname(), QStringLiteral("AW_2023_4711_N05_7"));
    EXPECT_EQ(s.gib_schluessel_text(), QStringLiteral("2023 4711  N05"));
    EXPECT_EQ(CAWStoerung::gib_anzeigetext(nullptr), QStringLiteral("UNBEKANNT"));
    EXPECT_EQ(CAWStoerung::gib_erfassungsmodus(CQString("B")), 1);
    EXPECT_EQ(CAWStoerung::gib_erfassungsmodus_text(0), QStringLiteral("A"));
    // The mode letters are case-sensitive: "B" gives 1, "a" throws.
    EXPECT_THROW(CAWStoerung::gib_erfassungsmodus(CQString("a")), CQFehler);
    EXPECT_THROW(CAWStoerung::gib_erfassungsmodus_text(2), CQFehler);
    EXPECT_EQ(CAWStoerung::gib_pruefstatus_bezeichnung(0), QStringLiteral("Ungeprüft"));
    EXPECT_EQ(CAWStoerung::gib_pruefstatus_bezeichnung(2), QStringLiteral("Fehlerhaft"));
    // An unknown check status gets a text of its own, whereas an unknown entry mode throws.
    EXPECT_EQ(CAWStoerung::gib_pruefstatus_bezeichnung(5), QStringLiteral("Unbekannt"));
}

TEST_F(AWStoerung, NaechsteNummer)
{
    struct Fall {
        const char* start;
        std::vector<const char*> vergeben;
        const char* erwartet;
    };
    // The last group of digits is raised and its width kept: 0009 becomes 0010. A taken number is
    // skipped, so N19 leads past N20 to N21. 99 has no room for a third digit and ABC has no
    // digits, which gives an empty text. An empty start without faults in the year gives 00001.
    const Fall faelle[] = {
        {"S-0009", {}, "S-0010"},
        {"N19", {"N20"}, "N21"},
        {"99", {}, ""},
        {"ABC", {}, ""},
        {"", {}, "00001"},
    };
    for (const Fall& f : faelle) {
        for (const char* nummer : f.vergeben)
            neu(nummer, 2023);
        neu("N20", 2022);  // another year does not count
        EXPECT_EQ(CAWStoerung::gib_naechste_nummer(2023, CQString(f.start)), QString::fromLatin1(f.erwartet))
            << f.start;
        CAWStoerung::loesche_alle_stoerungen();
    }
}

TEST_F(AWStoerung, LetzteNummerNachErstellzeit)
{
    EXPECT_TRUE(CAWStoerung::gib_letzte_nummer(2023).isEmpty());
    neu("A5", 2023)->setze_erstelldatum(zeit(2, 8));
    neu("A3", 2023)->setze_erstelldatum(zeit(1, 8));
    // The latest creation time of all, but in 2024, so it does not count for 2023.
    neu("A9", 2024)->setze_erstelldatum(zeit(9, 8));
    EXPECT_EQ(CAWStoerung::gib_letzte_nummer(2023), QStringLiteral("A5"));
    neu("A4", 2023)->setze_erstelldatum(zeit(2, 8));  // equal time: later in the list
    EXPECT_EQ(CAWStoerung::gib_letzte_nummer(2023), QStringLiteral("A4"));
    // With an empty start the count goes on from the last number by creation time, A4. A5 is taken
    // already, so A6 follows.
    EXPECT_EQ(CAWStoerung::gib_naechste_nummer(2023, CQString()), QStringLiteral("A6"));
}

TEST_F(AWStoerung, ListeSuchenUndNavigieren)
{
    CAWStoerung* a = neu("1", 2023);
    CAWStoerung* b = neu("2", 2023, "4711", "N2");
    CAWStoerung* c = neu("1", 2024);
    EXPECT_EQ(CAWStoerung::suche_stoerung(CQString("N2"), CQString("4711"), 2023, CQString("2")), b);
    EXPECT_FALSE(CAWStoerung::gibt_stoerung(CQString("N2"), CQString("4711"), 2024, CQString("2")));
    EXPECT_EQ(CAWStoerung::suche_stoerung_nummer(CQString("1"), 2024), c);
    // The search leaves out the fault passed in, and the other number 1 belongs to 2024.
    EXPECT_EQ(CAWStoerung::suche_andere_stoerung(CQString("1"), 2023, a), nullptr);
    EXPECT_FALSE(CAWStoerung::ist_nummer_frei(CQString("1"), 2023, nullptr));
    EXPECT_TRUE(CAWStoerung::hat_eindeutige_nummer(a));
    EXPECT_EQ(CAWStoerung::gib_stoerungen_des_jahres(2023), (std::vector<CAWStoerung*>{a, b}));

    // Going back from the first entry wraps round to the last one.
    EXPECT_EQ(CAWStoerung::gib_vorherige_stoerung(a), c);
    EXPECT_EQ(CAWStoerung::gib_vorherige_stoerung(b), a);
    CAWStoerung fremd;
    // A fault outside the list has no position; the step back then gives the last entry, and
    // gib_stoerung_oder_erste gives the first.
    EXPECT_EQ(CAWStoerung::gib_vorherige_stoerung(&fremd), c);
    EXPECT_EQ(CAWStoerung::gib_stoerung_oder_erste(&fremd), a);

    b->setze_pruefstatus(2, true);
    EXPECT_EQ(CAWStoerung::gib_naechste_fehlerhafte(b, true), b);  // the only one: itself
    EXPECT_FALSE(CAWStoerung::keine_fehlerhafte_stoerung());
    c->setze_abgeschlossen(true);
    CAWStoerung* nach_a = CAWStoerung::gib_naechste_offene(a, true);
    // With c closed, a and b remain open. The test accepts either, so callers should not rely on a
    // certain one of them.
    EXPECT_TRUE(nach_a == b || nach_a == a);
    EXPECT_NE(CAWStoerung::gib_naechste_offene(a, true), c);

    delete b;  // leaves the list
    EXPECT_EQ(CAWStoerung::gib_stoerungsliste(), (std::vector<CAWStoerung*>{a, c}));
}

TEST_F(AWStoerung, DoppelteNummernEinesNetzesWerdenMarkiert)
{
    CAWNetz* netz = CAWNetze::neuesNetz(CAWSchluessel(CQString("4711"), CQString("N1"), 2023));
    CAWStoerung* x = neu("7", 2023);
    CAWStoerung* y = neu("7", 2023);
    CAWStoerung* z = neu("8", 2023);
    for (CAWStoerung* s : {x, y, z}) s->setze_netz(netz);
    CAWStoerung::markiere_doppelte_nummern();
    // Of the pair every member but the last in identity order is marked.
    CAWStoerung* erster = std::less<CAWStoerung*>()(x, y) ? x : y;
    CAWStoerung* zweiter = erster == x ? y : x;
    EXPECT_EQ(erster->gib_pruefstatus(), 2);
    EXPECT_EQ(zweiter->gib_pruefstatus(), 0);
    EXPECT_EQ(z->gib_pruefstatus(), 0);
    // One marked fault is enough for false. An operator without faults counts as free of errors,
    // as the next check shows.
    EXPECT_FALSE(CAWStoerung::alle_fehlerfrei(2023, CQString("4711")));
    EXPECT_TRUE(CAWStoerung::alle_fehlerfrei(2023, CQString("9")));
}

TEST_F(AWStoerung, VerknuepfungenVerschwindenMitJederSeite)
{
    auto formular = std::make_unique<Anzeige>();
    auto baum = std::make_unique<Anzeige>();
    auto* s = neu("1", 2023);
    // This call links both ends at once, while baumeintrag is a plain member whose counterpart has
    // to be set by hand.
    s->setze_formular(formular.get());
    EXPECT_EQ(formular->fdatensatz, s);
    baum->fdatensatz = s;
    s->baumeintrag = baum.get();

    // The form goes first: the fault no longer tells it.
    formular.reset();
    EXPECT_EQ(s->gib_formular(), nullptr);
    // If the fault still held the form's pointer, this call would reach a destroyed object. The
    // same holds for the tree item further down.
    s->setze_pruefstatus(1, true);
    baum.reset();
    EXPECT_EQ(s->baumeintrag, nullptr);
    s->setze_pruefstatus(2, true);

    // The fault goes first: the viewers forget it.
    auto formular2 = std::make_unique<Anzeige>();
    auto baum2 = std::make_unique<Anzeige>();
    s->setze_formular(formular2.get());
    baum2->fdatensatz = s;
    s->baumeintrag = baum2.get();
    delete s;
    EXPECT_EQ(formular2->fdatensatz, nullptr);
    EXPECT_EQ(baum2->fdatensatz, nullptr);

    // A form that moves on to another fault is dropped by the first one.
    auto* a = neu("1", 2023);
    auto* b = neu("2", 2023);
    a->setze_formular(formular2.get());
    // A form shows one fault at a time. Assigning it to b must also clear the pointer in a, or a
    // would go on sending its changes to a form that shows b.
    b->setze_formular(formular2.get());
    EXPECT_EQ(a->gib_formular(), nullptr);
    EXPECT_EQ(b->gib_formular(), formular2.get());
}

TEST_F(AWStoerung, NetzZuordnenNimmtVorhandenesOderLegtAn)
{
    CAWNetz* netz = CAWNetze::neuesNetz(CAWSchluessel(CQString("4711"), CQString("N1"), 2023));
    CAWStoerung* s = neu("1", 2023);
    s->ordne_netz_zu();
    EXPECT_EQ(s->gib_netz(), netz);
    CAWStoerung* t = neu("1", 2023, "4711", "N9");
    // There is no network N9 yet, so it is created from the fault's key and registered, which
    // raises the count to 2.
    t->ordne_netz_zu();
    ASSERT_NE(t->gib_netz(), nullptr);
    EXPECT_EQ(t->gib_netz()->gib_nummer(), QStringLiteral("N9"));
    EXPECT_EQ(CAWNetze::gib_anzahl(), 2);
    netz->setze_id(31);
    s->setze_netz(netz);
    // A network that goes leaves no link behind in its faults; the stored
    // network id stays.
    delete netz;
    EXPECT_EQ(s->gib_netz(), nullptr);
    EXPECT_EQ(s->gib_int(e_as_g_netzid), 31);
    CAWNetze::loesche_alle_netze();
    EXPECT_EQ(t->gib_netz(), nullptr);
}

}  // namespace

namespace {

TEST_F(AWStoerung, FreiWennUngesperrtOderHierInBearbeitung)
{
    CAWStoerung s;
    EXPECT_TRUE(s.ist_frei());
    s.setze_bool(e_as_b_lock, true);  // as read: locked by someone
    EXPECT_FALSE(s.ist_frei());
    s.setze_schreibschutz(false);  // opened here
    // The lock column is still set, but the fault is open for writing in this process, so the lock
    // counts as its own.
    EXPECT_TRUE(s.ist_frei());
}

TEST_F(AWStoerung, EinstellungsabfragenDesSektors)
{
    // The year is a lasting setting, so the old value is kept and written back after the round
    // trip.
    const unsigned int jahr = gib_aw_erfassungsjahr();
    setze_aw_erfassungsjahr(2031);
    EXPECT_EQ(gib_sv_abwasser_erfassungsjahr().gib_wert(), 2031u);
    setze_aw_erfassungsjahr(jahr);
    setze_aw_evu_zuletzt_verwendet(CQString("4711"));
    EXPECT_EQ(gib_aw_evu_zuletzt_verwendet(), QStringLiteral("4711"));
    setze_aw_netz_zuletzt_verwendet(CQString("N1"));
    EXPECT_EQ(gib_sv_abwasser_netz_zuletzt_verwendet().gib_qwert(), QStringLiteral("N1"));
    EXPECT_FALSE(ist_aw_datenuebernahme_vom_anrufer());
    gib_sv_abwasser_datenuebername_vom_anrufer().setze_wert(E_JA);
    EXPECT_TRUE(ist_aw_datenuebernahme_vom_anrufer());
    setze_aw_evu_zuletzt_verwendet(CQString());
    setze_aw_netz_zuletzt_verwendet(CQString());
}

}  // namespace

namespace {

TEST(AWOhneDatenbank, SaetzeOhneBeschreibungHabenKeineSpalten)
{
    // The test is meaningless if an earlier one left its access registered, so it stops here in
    // that case.
    ASSERT_EQ(gib_aw_datenbank_zugriff(), nullptr);
    EXPECT_EQ(gib_aw_tabelle(e_t_AWstoerungen), nullptr);
    EXPECT_FALSE(ist_aw_datenbank_bereit());
    CAWStoerung s;
    s.setze_int(e_as_i_jahr, 2023);
    // The column descriptions come with the database access. Without them even a setter of the
    // right kind has no effect, and the year stays unset.
    EXPECT_EQ(s.gib_int(e_as_i_jahr), 99999999);
    // Both loads return quietly without an access instead of throwing.
    CAWNetze::lade_netze();
    CAWStoerungen::lade_stoerungen();
    EXPECT_EQ(CAWNetze::gib_anzahl(), 0);
    {
        // A registered access leaves again with its object.
        orvesta::test::TempArbeitsverzeichnis verz;
        // Declared after the directory and therefore destroyed before it, so the access never
        // outlives its working directory.
        auto zugriff = std::make_unique<CAWTestZugriff>();
        EXPECT_EQ(gib_aw_datenbank_zugriff(), zugriff.get());
        EXPECT_NE(gib_aw_tabelle(e_t_AWstoerungen), nullptr);
    }
    EXPECT_EQ(gib_aw_datenbank_zugriff(), nullptr);
}

}  // namespace
