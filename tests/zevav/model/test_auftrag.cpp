/*
 * Checks the order of a fault: its code texts, its initial values, the release check, copying and
 * XML output. The fixture builds a fault and an order that pass the release check, and the tests
 * then change single values and watch the result. pruefe_freigabe does two jobs here: it returns
 * whether the order may be released, and it places the allowed choices on the attached entry
 * fields, which the helper class records. It depends on the clock and on the fault's cause,
 * voltage group and number of orders, so these must be set before the call. It also changes a
 * global switch, which the fixture saves and restores.
 */
#include "tests/zevav/model/eintrag_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/ceingabeinterface.h"

#include "foundation/db/cdbdaten.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using A = CAuftrag;

// An entry field that counts what reaches it.
class Feld : public CEingabeInterface {
public:
    // The first three overrides do nothing; locks and open entries are read back through the base
    // class's getters instead.
    void sperre_feld(const bool&) override {}
    void setze_eingabemodus(const bool&) override {}
    void uebernimm_pflichteintrag(const CQString&) override {}
    void beschraenke_auswahl(const CEingabeAuswahl&) override { ++beschraenkt; }
    void setze_schreibschutz(const bool& an) override { schreibschutz.push_back(an); }
    // The allowed set under the reason; empty when there is none.
    CEingabeAuswahl auswahl(uint32_t grund) const
    {
        // Looks the reason up with find, so asking for a missing one does not add an entry that
        // would spoil the size checks in the tests.
        const auto& m = gib_auswahlbeschraenkungen();
        const auto it = m.find(grund);
        return it == m.end() ? CEingabeAuswahl() : it->second;
    }
    // Counts the calls, not the choices: a set with three texts raises it by one.
    int beschraenkt = 0;
    // Keeps the values in the order of the calls, so a test also sees calls that were made before
    // or after a field was attached.
    std::vector<bool> schreibschutz;
};

CEingabeAuswahl menge(std::initializer_list<const char*> texte)
{
    CEingabeAuswahl m;
    for (const char* t : texte) m.insert(CQString(t));
    return m;
}

// Negative seconds give a time in the past: jetzt_plus(-3600) is one hour ago.
CZeitVDN jetzt_plus(int sekunden)
{
    CZeitVDN t;
    t.setze_jetzt();
    t.addiere_sekunden(sekunden);
    return t;
}

// Adds fault and order builders to the fault fixture and guards the global switch for field
// updates against changes made by a test.
class AuftragTest : public stoerung_test::StoerungTest {
protected:
    AuftragTest() : faktualisierung_aus(ist_feldaktualisierung_aus())
    {
    }
    ~AuftragTest() override
    {
        // pruefe_freigabe leaves this switch turned on, so without the reset later tests would
        // start with a different state.
        setze_feldaktualisierung_aus(faktualisierung_aus);
    }

    // A fault of that voltage group with the data the release needs.
    std::unique_ptr<CStoerung> stoerung(int spgruppe)
    {
        auto st = std::make_unique<CStoerung>(1, spgruppe);
        // The cause comes from the fixture's member, so a test that wants another cause must set
        // fanlass before it calls this method.
        st->setze_anlass_nr(fanlass);
        stoerung_test::setze_erstanlass(*st, fanlass);
        // The group is written into the key as well; tests later change it there and expect the
        // check to follow.
        st->schluessel().spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
        st->setze_netzbereich(CQString("Nord"));
        st->setze_motext(CQString("IH-4711"));
        st->setze_kokrs_nr(CQString("1000"));
        return st;
    }
    // An order of the fault that passes the release check.
    static A* freigebbar(CStoerung& st)
    {
        // The fault creates the order, so no test deletes it.
        A* a = st.neuer_auftrag();
        a->setze_neu();
        // Type 1 gets by with the first pair of times; type 2 would need the second pair too.
        a->setze_art(CQString("1"));
        a->setze_einsatzort(CQString("2"));
        a->setze_string(A::SPALTE_STATIONSNUMMER, CQString("ST-12"));
        // One hour on either side of now keeps both times far inside the limit of three days.
        a->setze_zeit(A::SPALTE_BEGINN1, jetzt_plus(-3600));
        a->setze_zeit(A::SPALTE_ENDE1, jetzt_plus(3600));
        return a;
    }

    // The check with the time column set to now + versatz; repeated until
    // the clock did not pass a second boundary meanwhile.
    static bool an_grenze(A& a, unsigned spalte, int versatz)
    {
        for (;;) {
            CZeitVDN vorher;
            vorher.setze_jetzt();
            // The offset counts from the clock value read before the check. With -259200, one tick
            // in between would let the check see an age of 259201 seconds and turn true into
            // false.
            CZeitVDN t = vorher;
            t.addiere_sekunden(versatz);
            a.setze_zeit(spalte, t);
            const bool ergebnis = a.pruefe_freigabe();
            CZeitVDN nachher;
            nachher.setze_jetzt();
            // Equal readings before and after mean that the check saw the same second; otherwise
            // the result is dropped and the round repeated.
            if (nachher == vorher) return ergebnis;
        }
    }

    // No test refers to it by name; it is built with the fixture and lives as long.
    eintrag_test::Beschreibung fbeschreibung;
    bool faktualisierung_aus;
    // Default cause, an unplanned one; read by stoerung(), so a change affects the faults built
    // afterwards.
    int fanlass = 13;
};

// Codes match as whole texts: a leading zero or a blank on either side makes the code unknown, and
// unknown gives 0.
TEST_F(AuftragTest, CodesNurAlsGanzeTexte)
{
    const std::vector<std::pair<const char*, int>> arten = {{"1", 1}, {"4", 4}, {"0", 0}, {"5", 0},
                                                            {"01", 0}, {" 1", 0}, {"1 ", 0}, {"", 0}};
    for (const auto& f : arten) EXPECT_EQ(A::gib_art_nummer(QString::fromLatin1(f.first)), f.second) << f.first;
    const std::vector<std::pair<const char*, int>> orte = {{"1", 1}, {"8", 8}, {"9", 0}, {"08", 0}, {"x", 0}};
    for (const auto& f : orte) EXPECT_EQ(A::gib_einsatzort_nummer(QString::fromLatin1(f.first)), f.second) << f.first;
    for (int n : {1, 2, 3, 4}) EXPECT_EQ(A::gib_art_text(n), QString::number(n));
    // Numbers outside 1 to 4 become the text "0", which gib_art_nummer in turn reads as 0.
    for (int n : {0, 5, -1, 99999999}) EXPECT_EQ(A::gib_art_text(n), QStringLiteral("0")) << n;
    for (int n : {1, 8}) EXPECT_EQ(A::gib_einsatzort_text(n), QString::number(n));
    for (int n : {0, 9, -3}) EXPECT_EQ(A::gib_einsatzort_text(n), QStringLiteral("0")) << n;
}

TEST_F(AuftragTest, NeuerAuftragBekommtLaufnummerUndStatus)
{
    auto st = stoerung(2);
    // Must come before setze_neu, because the new order takes its creator from this user of the
    // fault.
    st->setze_userersteaenderung(CQString("meier"));
    for (int i = 0; i < 3; ++i) st->neuer_auftrag()->setze_neu();
    // Orders are addressed from 1, so 3 is the last one created and carries the running number 3.
    A* a = st->gib_auftrag(3);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gib_stoerung(), st.get());
    EXPECT_EQ(a->gib_nummer(), 3);
    EXPECT_EQ(a->gib_status(), 1);
    EXPECT_EQ(a->gib_int(A::SPALTE_PERSONALBEDARF), 1);
    EXPECT_EQ(a->gib_int(A::SPALTE_ID), -1);
    EXPECT_EQ(a->gib_string(A::SPALTE_ERSTELLER), QStringLiteral("meier"));
    // The creation time is taken from the clock, so the test allows an age of 0 to 59 seconds
    // instead of an exact value.
    const int32_t alter = CZeitVDN::gib_differenz_sekunden(jetzt_plus(0), a->gib_zeit(A::SPALTE_ERSTELLT));
    EXPECT_TRUE(alter >= 0 && alter < 60) << alter;
    EXPECT_FALSE(a->ist_abgeschlossen());
}

TEST_F(AuftragTest, AbgeschlossenUndInhalt)
{
    A a(nullptr);
    for (int s : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 99999999}) {
        a.setze_int(A::SPALTE_STATUS, s);
        // The closed states are 2, 4, 6, 7 and 8; the large number stands for no closed state
        // either.
        EXPECT_EQ(a.ist_abgeschlossen(), s == 2 || s == 4 || s == 6 || s == 7 || s == 8) << s;
    }
    EXPECT_FALSE(a.hat_inhalt());
    a.setze_string(A::SPALTE_STATIONSNUMMER, CQString("ST-1"));
    // A station number alone does not count as content, while each of the five columns below does.
    EXPECT_FALSE(a.hat_inhalt());
    for (unsigned spalte : {A::SPALTE_ART, A::SPALTE_EINSATZORT, A::SPALTE_SCHALTNUMMER, A::SPALTE_BEZIRK,
                            A::SPALTE_BEARBEITER}) {
        // A new order for each column, so that the text of an earlier round cannot make hat_inhalt
        // true.
        A b(nullptr);
        b.setze_string(spalte, CQString("x"));
        EXPECT_TRUE(b.hat_inhalt()) << spalte;
    }
}

TEST_F(AuftragTest, DauertextVonBeginn1BisEnde1)
{
    A a(nullptr);
    a.setze_zeit(A::SPALTE_BEGINN1, CZeitVDN(1, 3, 2023, 10, 0, 0, 0));
    // With the end still unset there is no duration, not a zero one.
    EXPECT_TRUE(a.gib_dauer_text().isEmpty());
    a.setze_zeit(A::SPALTE_ENDE1, CZeitVDN(1, 3, 2023, 11, 29, 30, 0));
    // From 10:00:00 to 11:29:30 are 89.5 minutes; the half minute is rounded up, as cutting it off
    // would give 1:29.
    EXPECT_EQ(a.gib_dauer_text(), QStringLiteral("1:30"));
    a.setze_zeit(A::SPALTE_ENDE1, CZeitVDN(2, 3, 2023, 12, 5, 0, 0));
    // The hours do not wrap at midnight: one full day plus 2 hours 5 minutes gives 26:05.
    EXPECT_EQ(a.gib_dauer_text(), QStringLiteral("26:05"));
    // An end before the begin is no duration.
    a.setze_zeit(A::SPALTE_ENDE1, CZeitVDN(1, 3, 2023, 9, 0, 0, 0));
    EXPECT_TRUE(a.gib_dauer_text().isEmpty());
}

TEST_F(AuftragTest, ArtUndOrtNurBeiAenderungGeschrieben)
{
    A a(nullptr);
    a.setze_art(CQString("2"));
    a.setze_einsatzort(CQString("7"));
    EXPECT_EQ(a.gib_art(), QStringLiteral("2"));
    EXPECT_EQ(a.gib_einsatzort(), QStringLiteral("7"));
    // The getter and the column must agree, so the type is also read past gib_art.
    EXPECT_EQ(a.gib_string(A::SPALTE_ART), QStringLiteral("2"));
}

TEST_F(AuftragTest, SchreibschutzAnAngebundeneFelder)
{
    A a(nullptr);
    // No field is attached yet; the call must cope with that, and its value does not reach a field
    // attached later.
    a.setze_schreibschutz(true);
    Feld art;
    a.setze_eingabe_art(&art);
    a.setze_schreibschutz(true);
    Feld ort;
    a.setze_eingabe_einsatzort(&ort);
    a.setze_schreibschutz(false);
    // The type field was attached before the second call and gets true and false; the place field,
    // attached after it, gets just the false.
    EXPECT_EQ(art.schreibschutz, (std::vector<bool>{true, false}));
    EXPECT_EQ(ort.schreibschutz, (std::vector<bool>{false}));
}

TEST_F(AuftragTest, ErlaubteArtenNachAnlassUndAuftraegen)
{
    struct Fall {
        bool geplant;
        int anlass;
        int spgruppe;
        int auftraege;
        CEingabeAuswahl arten;
    };
    // For the planned cause 46, type 3 appears with the second order and group 5 drops type 1.
    // Cause 45 never offers 3 here even with two orders. Cause 90 counts as unplanned yet gets
    // types 1 to 3, whereas the unplanned cause 13 leaves type 4 alone.
    const std::vector<Fall> faelle = {
        {true, 46, 2, 1, menge({"1", "2"})},
        {true, 46, 2, 2, menge({"1", "2", "3"})},
        {true, 46, 5, 1, menge({"2"})},
        {true, 46, 5, 2, menge({"2", "3"})},
        {true, 45, 2, 2, menge({"1", "2"})},
        {false, 90, 0, 2, menge({"1", "2", "3"})},
        {false, 13, 2, 2, menge({"4"})},
    };
    for (size_t i = 0; i < faelle.size(); ++i) {
        const Fall& f = faelle[i];
        // Must precede stoerung(), which copies the cause into the new fault.
        fanlass = f.anlass;
        auto st = stoerung(f.spgruppe);
        // Makes sure that the row describes the kind of fault it claims before the allowed types
        // are judged.
        ASSERT_EQ(st->pruefe_anlass_kategorie(), f.geplant) << "case " << i;
        A* a = nullptr;
        // Leaves a at the order created last, so with two orders the check runs on the second.
        for (int n = 0; n < f.auftraege; ++n) a = st->neuer_auftrag();
        Feld art;
        // The lock is set beforehand so that the empty lock list at the end proves that the check
        // lifts it.
        art.setze_sperre(A::GRUND_ART_SPERRE);
        a->setze_eingabe_art(&art);
        a->pruefe_freigabe();
        EXPECT_EQ(art.auswahl(A::GRUND_ART_AUSWAHL), f.arten) << "case " << i;
        EXPECT_EQ(art.gib_auswahlbeschraenkungen().size(), 1u) << "case " << i;
        // The order has no type yet, and the reason for the required entry is the one open key.
        EXPECT_EQ(art.gib_freie_eingaben(), (CEingabeSchluesselMenge{A::GRUND_ART_PFLICHT})) << "case " << i;
        EXPECT_TRUE(art.gib_sperren().empty()) << "case " << i;
    }
}

TEST_F(AuftragTest, ErlaubteEinsatzorteNachSpannungsebene)
{
    auto st = stoerung(2);
    A* a = st->neuer_auftrag();
    Feld ort;
    ort.setze_sperre(A::GRUND_ORT_SPERRE);
    a->setze_eingabe_einsatzort(&ort);
    a->pruefe_freigabe();
    EXPECT_EQ(ort.auswahl(A::GRUND_ORT_MITTELSPANNUNG), menge({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(ort.gib_freie_eingaben(), (CEingabeSchluesselMenge{A::GRUND_ORT_PFLICHT}));
    EXPECT_TRUE(ort.gib_sperren().empty());
    // A changed voltage level replaces the set of the former one.
    st->schluessel().spgruppe = static_cast<ESpannungsgruppe>(0);
    a->pruefe_freigabe();
    // The new set is stored under a different reason than the old one, so a size of one shows that
    // the old entry was removed and not merely joined by another.
    EXPECT_EQ(ort.gib_auswahlbeschraenkungen().size(), 1u);
    EXPECT_EQ(ort.auswahl(A::GRUND_ORT_NIEDERSPANNUNG), menge({"4", "5", "6", "7", "8"}));
    st->schluessel().spgruppe = static_cast<ESpannungsgruppe>(6);
    a->pruefe_freigabe();
    EXPECT_EQ(ort.gib_auswahlbeschraenkungen().size(), 1u);
    // Group 6 falls under neither of the two reasons above and gets the remaining set of places.
    EXPECT_EQ(ort.auswahl(A::GRUND_ORT_SONST), menge({"1", "5"}));
}

TEST_F(AuftragTest, FeldaktualisierungNurWaehrendDerBeschraenkung)
{
    auto st = stoerung(2);
    A* a = freigebbar(*st);
    // Turned off first, so that the true read after the check can only come from the check itself.
    setze_feldaktualisierung_aus(false);
    EXPECT_TRUE(a->pruefe_freigabe());
    EXPECT_TRUE(ist_feldaktualisierung_aus());
    Feld art;
    Feld ort;
    a->setze_eingabe_art(&art);
    a->setze_eingabe_einsatzort(&ort);
    a->pruefe_freigabe();
    // The fields were attached after the first check, so these calls stem from the second one.
    EXPECT_GT(art.beschraenkt, 0);
    EXPECT_GT(ort.beschraenkt, 0);
    EXPECT_TRUE(ist_feldaktualisierung_aus());
}

TEST_F(AuftragTest, Freigabepruefung)
{
    struct Fall {
        const char* name;
        int anlass;
        // Runs on an order that already passes, so a false result is due to this one change.
        std::function<void(CStoerung&, A&)> aendere;
        bool frei;
    };
    // The maintenance order is needed for cause 46 but not for 13, and cause 90 needs the cost
    // accounting area. Times older than three days fail even though they are set.
    const std::vector<Fall> faelle = {
        {"alles da", 13, [](CStoerung&, A&) {}, true},
        {"ohne Netzbereich", 13, [](CStoerung& s, A&) { s.setze_netzbereich(CQString("")); }, false},
        {"ohne Instandhaltungsauftrag, Anlass 13", 13, [](CStoerung& s, A&) { s.setze_motext(CQString("")); },
         true},
        {"ohne Instandhaltungsauftrag, Anlass 46", 46, [](CStoerung& s, A&) { s.setze_motext(CQString("")); },
         false},
        {"ohne Kostenrechnungskreis, Anlass 90", 90, [](CStoerung& s, A&) { s.setze_kokrs_nr(CQString("")); },
         false},
        {"Anlass 48 mit beidem", 48, [](CStoerung&, A&) {}, true},
        {"ohne Einsatzort", 13, [](CStoerung&, A& a) { a.setze_einsatzort(CQString("")); }, false},
        {"ohne Stationsnummer", 13, [](CStoerung&, A& a) { a.setze_string(A::SPALTE_STATIONSNUMMER, CQString("")); },
         false},
        {"ohne Beginn 1", 13, [](CStoerung&, A& a) { a.setze_zeit(A::SPALTE_BEGINN1, CZeitVDN()); }, false},
        {"ohne Ende 1", 13, [](CStoerung&, A& a) { a.setze_zeit(A::SPALTE_ENDE1, CZeitVDN()); }, false},
        {"Beginn 1 vor vier Tagen", 13,
         [](CStoerung&, A& a) { a.setze_zeit(A::SPALTE_BEGINN1, jetzt_plus(-4 * 86400)); }, false},
        {"Art 2 ohne zweite Zeiten", 13, [](CStoerung&, A& a) { a.setze_art(CQString("2")); }, false},
        {"Art 2 mit zweiten Zeiten", 13,
         [](CStoerung&, A& a) {
             // Type 2 also checks the second pair of times; the first pair stays valid from
             // freigebbar.
             a.setze_art(CQString("2"));
             a.setze_zeit(A::SPALTE_BEGINN2, jetzt_plus(600));
             a.setze_zeit(A::SPALTE_ENDE2, jetzt_plus(7200));
         },
         true},
        {"Art 2 mit altem Ende 2", 13,
         [](CStoerung&, A& a) {
             a.setze_art(CQString("2"));
             a.setze_zeit(A::SPALTE_BEGINN2, jetzt_plus(600));
             // Four days are 345600 seconds, beyond the limit of 259200, so the old second end
             // alone blocks the release.
             a.setze_zeit(A::SPALTE_ENDE2, jetzt_plus(-4 * 86400));
         },
         false},
    };
    for (const Fall& f : faelle) {
        // Set before the fault is built, as in the test of the allowed types.
        fanlass = f.anlass;
        auto st = stoerung(2);
        A* a = freigebbar(*st);
        f.aendere(*st, *a);
        EXPECT_EQ(a->pruefe_freigabe(), f.frei) << f.name;
    }
}

TEST_F(AuftragTest, FreigabeGrenzeDreiTageAufDieSekunde)
{
    auto st = stoerung(2);
    A* a = freigebbar(*st);
    // Three days are 3 * 86400 = 259200 seconds. A begin of exactly that age still passes, one
    // second more fails.
    EXPECT_TRUE(an_grenze(*a, A::SPALTE_BEGINN1, -259200));
    EXPECT_FALSE(an_grenze(*a, A::SPALTE_BEGINN1, -259201));
    // The last round left the begin too old; without this reset both checks of the end would fail
    // because of it.
    a->setze_zeit(A::SPALTE_BEGINN1, jetzt_plus(-3600));
    // The end is stricter than the begin by one second: exactly 259200 seconds of age already
    // fail, 259199 pass.
    EXPECT_FALSE(an_grenze(*a, A::SPALTE_ENDE1, -259200));
    EXPECT_TRUE(an_grenze(*a, A::SPALTE_ENDE1, -259199));
}

TEST_F(AuftragTest, KopieDerStoerungMitRowOhneFelder)
{
    auto st = stoerung(2);
    A* a = st->neuer_auftrag();
    a->setze_int(A::SPALTE_ID, 7);
    a->setze_art(CQString("3"));
    Feld art;
    a->setze_eingabe_art(&art);
    CStoerung kopie(*st);
    ASSERT_EQ(kopie.gib_anzahl_auftraege(), 1u);
    A* k = kopie.gib_auftrag(1);
    // The copy holds its own order, whose fault is the copy and not the original; a shared order
    // would point back to st.
    EXPECT_NE(k, a);
    EXPECT_EQ(k->gib_stoerung(), &kopie);
    EXPECT_EQ(k->gib_int(A::SPALTE_ID), 7);
    EXPECT_EQ(k->gib_art(), QStringLiteral("3"));
    // The attached field stays with the original, so a check on the copied order does not touch
    // it.
    EXPECT_EQ(k->gib_eingabe_art(), nullptr);
}

class AuftragXml : public AuftragTest {
protected:
    // The lines of the "Auftrag" element without indentation.
    std::vector<std::string> xml(const A& a)
    {
        // The callback runs inside the helper's parent element. schreibe_xml must leave its own
        // element as the current one, which is checked before the helper goes on.
        return eintrag_test::xml_zeilen(fverz.pfad("auftrag.xml"), "Auftraege", false, [&](CXmlSchreiber& x) {
            a.schreibe_xml();
            EXPECT_EQ(x.gib_aktuelles_element(), QStringLiteral("Auftrag"));
        });
    }
};

TEST_F(AuftragXml, SpaltenNachArtInBeschreibungsfolge)
{
    auto st = stoerung(2);
    A* a = st->neuer_auftrag();
    a->setze_int(A::SPALTE_ID, 12);
    a->setze_int(A::SPALTE_NUMMER, 2);
    // A status of 0 leaves no element among the expected lines.
    a->setze_int(A::SPALTE_STATUS, 0);
    // Written through the data object by its column number; it comes out under the name the
    // description holds for it.
    a->gib_daten().setze_enum(824, 5);
    a->setze_art(CQString("1"));
    a->setze_string(A::SPALTE_BEARBEITER, CQString("Schmitt & Co"));
    // The 500 milliseconds do not show in the text, which ends with the seconds.
    a->setze_zeit(A::SPALTE_BEGINN1, CZeitVDN(2, 3, 2023, 8, 0, 0, 500));
    a->setze_zeit(A::SPALTE_ENDE1, CZeitVDN(2, 3, 2023, 9, 30, 0, 0));
    // Output follows value kind and description, not the order of the calls above: times, then the
    // enumeration, then integers, then texts. The ampersand is escaped.
    EXPECT_EQ(xml(*a), (std::vector<std::string>{
                           "<Auftrag>",
                           "<ei_at_v_beginn1>02.03.2023 08:00:00</ei_at_v_beginn1>",
                           "<ei_at_v_ende1>02.03.2023 09:30:00</ei_at_v_ende1>",
                           "<ei_at_i_G3E_FID>5</ei_at_i_G3E_FID>",
                           "<ei_at_i_rid>12</ei_at_i_rid>",
                           "<ei_at_i_anum>2</ei_at_i_anum>",
                           "<ei_at_s_art>1</ei_at_s_art>",
                           "<ei_at_s_bearbeiter>Schmitt &amp; Co</ei_at_s_bearbeiter>",
                           "</Auftrag>",
                       }));
}

TEST_F(AuftragXml, LeereTexteOhneKinder)
{
    A a(nullptr);
    // An order without values still writes its element, but no child for an unset column.
    EXPECT_EQ(xml(a), (std::vector<std::string>{"<Auftrag>", "</Auftrag>"}));
}

}  // namespace
