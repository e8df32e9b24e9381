/*
 * Checks the fields and queries of a fault: setters and the checks they trigger, text fields with
 * and without a catalogue, related faults, the lists of orders and voltage dips, and the
 * admissibility of force majeure. The fixture creates faults, owns them and enters them in the
 * program-wide fault list, where the search for related faults finds them. Tests also replace
 * program-wide state such as entry services, write protection, catalogues and the data interface.
 * The fixture resets part of it; catalogues are put back by the tests that change them.
 */
#include "tests/zevav/model/eintrag_testhilfe.h"
#include "tests/zevav/model/pruef_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/schadencodes.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/spannungseinbruch.h"
#include "zevav/model/stoerung_eintraege.h"
#include "zevav/model/stoerungsliste.h"

#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Stands for "no value" here: mit_ort then sets no fhr, an unknown announcement text yields it as
// code, and the search for a related fault returns it when there is none.
constexpr int NG = 99999999;

// Stand-in records: distinct addresses that are never dereferenced.
template <class T>
T* attrappe(int i)
{
    // Each type T gets its own buffer, and i must stay below 64 for the address to lie inside it.
    static char speicher[64];
    return reinterpret_cast<T*>(&speicher[i]);
}

class StoerungFelderTest : public stoerung_test::StoerungTest {
protected:
    // Keeps a copy of the entry services, since tests put their own functions into the global set.
    // Write protection is switched off so that no test starts with a state left by another.
    StoerungFelderTest() : feintraege(gib_stoerung_eintrag_dienste())
    {
        setze_programm_schreibgeschuetzt(false);
    }
    ~StoerungFelderTest() override
    {
        // The replaced functions may capture variables of the finished test, so the saved ones
        // must return before anything else calls them.
        gib_stoerung_eintrag_dienste() = feintraege;
        setze_programm_schreibgeschuetzt(false);
        setze_auswertungs_daten_interface_quelle(FDatenInterfaceQuelle());
        // The global list holds plain pointers to faults owned by fstoerungen. It is emptied first
        // so that it does not point to destroyed faults.
        gib_alle_stoerungen().clear();
        fstoerungen.clear();
    }

    // A loaded fault of that capture mode and voltage group.
    CStoerung* stoerung(int modus, int spgruppe, uint32_t jahr = 2023)
    {
        auto st = std::make_unique<CStoerung>(modus, spgruppe);
        // The group is written to the key as well as passed to the constructor, and year and
        // operator number complete the key.
        st->schluessel().spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
        st->schluessel().jahr = jahr;
        st->schluessel().evunummer = CQString("10042");
        fzaehler.beobachte(*st);
        gib_alle_stoerungen().push_back(st.get());
        // Ownership moves to the fixture. The vector may grow and move its unique_ptr elements,
        // but the faults stay where they are, so pointers handed out earlier remain valid.
        fstoerungen.push_back(std::move(st));
        return fstoerungen.back().get();
    }
    // A fault of group g with its first location of that code, beginning at
    // the offset in seconds from 1 March 2023 10:00.
    CStoerung* mit_ort(int g, const char* code, int versatz, int hr = NG)
    {
        CStoerung* st = stoerung(0, g);
        st->neuer_fehlerort(true)->setze_vdn_code(code, true);
        CZeitVDN beginn(1, 3, 2023, 10, 0, 0, 0);
        // A negative offset lies before the base time: -3601 gives 08:59:59 on the same day.
        beginn.addiere_sekunden(versatz);
        st->setze_ta(beginn);
        if (hr != NG) st->setze_hr(hr);
        return st;
    }

    // A new order of the fault with running number, status and kind.
    static CAuftrag* auftrag(CStoerung& st, int nummer, int status = 1, const char* art = "1")
    {
        // The fault creates the order and enters it in its own list, so the test only fills in the
        // columns.
        CAuftrag* a = st.neuer_auftrag();
        a->setze_int(CAuftrag::SPALTE_NUMMER, nummer);
        a->setze_int(CAuftrag::SPALTE_STATUS, status);
        a->setze_art(CQString(art));
        return a;
    }

    eintrag_test::Beschreibung fbeschreibung;
    SStoerungEintragDienste feintraege;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    pruef_test::PruefZaehler fzaehler;
    const int& fvdn = fzaehler.laeufe;
    const int& fpruefungen = fzaehler.volle;
};

// ---- field helpers ----

TEST_F(StoerungFelderTest, SchreibschutzGiltProgrammweit)
{
    CStoerung* st = stoerung(1, 2);
    // The flag is set through one fault but read back for the whole program, which is why the
    // fixture resets it before and after each test.
    st->setze_schreibschutz(true);
    EXPECT_TRUE(st->ist_schreibgeschuetzt());
    EXPECT_TRUE(ist_programm_schreibgeschuetzt());
    st->setze_schreibschutz(false);
    EXPECT_FALSE(st->ist_schreibgeschuetzt());
    EXPECT_FALSE(ist_programm_schreibgeschuetzt());
}

TEST_F(StoerungFelderTest, StufenNachTextfeldern)
{
    CStoerung* st = stoerung(1, 2);
    CVersorgungsstufen* a = st->neue_versorgungsstufe(true);
    CVersorgungsstufen* b = st->neue_versorgungsstufe(true);
    a->setze_gemeindeschluessel(CQString("0815"));
    b->setze_gemeindeschluessel(CQString("0815"));
    b->setze_droenmel_station_text_direkt(CQString("St 1"));
    EXPECT_TRUE(st->hat_vu_mit_gemeindeschluessel(CQString("0815")));
    EXPECT_FALSE(st->hat_vu_mit_gemeindeschluessel(CQString("0816")));
    // Both stages match, and they come back in the order in which they were created.
    EXPECT_EQ(st->gib_vu_mit_gemeindeschluessel(CQString("0815")), (std::vector<CVersorgungsstufen*>{a, b}));
    EXPECT_EQ(st->gib_vu_mit_droenmel_station_text(CQString("St 1")), (std::vector<CVersorgungsstufen*>{b}));
    // The comparison is case-sensitive: "st 1" does not find "St 1".
    EXPECT_FALSE(st->hat_vu_mit_droenmel_station_text(CQString("st 1")));
}

TEST_F(StoerungFelderTest, GemeindeschluesselUndUmspannwerk)
{
    // For these groups both queries are true with an empty supply stage, while group 2 below needs
    // real entries.
    for (int g : {0, 5, 6}) {
        CStoerung* st = stoerung(1, g);
        st->neue_versorgungsstufe(true);
        EXPECT_TRUE(st->ist_gemeindeschluessel_angegeben()) << g;
        EXPECT_TRUE(st->hat_uwsw_angabe()) << g;
    }
    CStoerung* ms = stoerung(1, 2);
    CVersorgungsstufen* v = ms->neue_versorgungsstufe(true);
    EXPECT_FALSE(ms->ist_gemeindeschluessel_angegeben());
    // Either of two conditions is enough for group 2: the start is not with the VU, or the stage
    // has a municipality key. Setting the start back to true below lets the key be tested alone.
    ms->setze_start_mit_VU(false);
    EXPECT_TRUE(ms->ist_gemeindeschluessel_angegeben());
    ms->setze_start_mit_VU(true);
    v->setze_gemeindeschluessel(CQString("0815"));
    EXPECT_TRUE(ms->ist_gemeindeschluessel_angegeben());
    EXPECT_FALSE(ms->hat_uwsw_angabe());
    CVDNFehlerort* fe = ms->neuer_fehlerort(true);
    // A location alone is not enough; its uwsw text must be filled in.
    EXPECT_FALSE(ms->hat_uwsw_angabe());
    fe->setze_uwsw(CQString("UW Nord"));
    EXPECT_TRUE(ms->hat_uwsw_angabe());
}

TEST_F(StoerungFelderTest, SetzerPruefenNurBeiAenderung)
{
    CStoerung* st = stoerung(1, 2);
    const CZeitVDN t(1, 3, 2023, 10, 0, 0, 0);
    // The same time is used throughout, so the second call changes nothing and the count stays at
    // 1. The last argument true stores the value without a check, while false checks if the value
    // changed.
    st->setze_murvask_eintreffen(t, false);
    EXPECT_EQ(fpruefungen, 1);
    st->setze_murvask_eintreffen(t, false);
    EXPECT_EQ(fpruefungen, 1);
    st->setze_murvask_bekanntgabe(t, true);
    EXPECT_EQ(st->gib_murvask_bekanntgabe(), t);
    EXPECT_EQ(fpruefungen, 1);
    st->setze_murvask_cbekanntgabe(7, false);
    // Only the first of the two equal calls counts, which takes the total from 1 to 2.
    st->setze_murvask_cbekanntgabe(7, false);
    EXPECT_EQ(fpruefungen, 2);
    // Without the catalogue no text is known.
    st->setze_murvask_cbekanntgabe_text(CQString("Presse"));
    // The unknown text also replaces the 7 set before, so no old code remains.
    EXPECT_EQ(st->gib_murvask_cbekanntgabe(), NG);
    EXPECT_EQ(st->gib_murvask_cbekanntgabe_text(), QString());
    gib_stoerung_eintrag_dienste().bekanntgabe_code = [](const CQString& t) { return t == "Presse" ? 3 : NG; };
    gib_stoerung_eintrag_dienste().bekanntgabe_text = [](int c) { return CQString(c == 3 ? "Presse" : ""); };
    st->setze_murvask_cbekanntgabe_text(CQString("Presse"));
    EXPECT_EQ(st->gib_murvask_cbekanntgabe(), 3);
    EXPECT_EQ(st->gib_murvask_cbekanntgabe_text(), QString("Presse"));
    // Setting by text stored the code 3 but added no full check.
    EXPECT_EQ(fpruefungen, 2);
}

TEST_F(StoerungFelderTest, MurvaskTexteUndLabel)
{
    CStoerung* st = stoerung(1, 2);
    std::vector<QString> label;
    // Records each text sent to the label, so that the order of the calls can be compared as well.
    gib_stoerung_eintrag_dienste().setze_label_text = [&](CStoerung&, const CQString& t) { label.push_back(t); };
    st->setze_murvask_text(11, CQString("k"));
    st->setze_murvask_text(12, CQString("o"));
    st->setze_murvask_text(13, CQString("e"));
    st->setze_murvask_text(14, CQString("f"));
    // For number 15 only the label is compared; the other four are also read back through their
    // getters.
    st->setze_murvask_text(15, CQString("x"));
    EXPECT_EQ(st->gib_murvask_kuppel(), QString("k"));
    EXPECT_EQ(st->gib_murvask_ortung(), QString("o"));
    EXPECT_EQ(st->gib_murvask_erddauer(), QString("e"));
    EXPECT_EQ(st->gib_murvask_fehlbedienung_text(), QString("f"));
    EXPECT_EQ(label, (std::vector<QString>{"k", "o", "e", "f", "x"}));
}

TEST_F(StoerungFelderTest, HrNbOhneKatalog)
{
    CStoerung* st = stoerung(1, 2);
    // With no matching catalogue entry the whole text is stored and shown as it is. The argument
    // false runs the VDN check once, and true in the second call leaves the count at 1 although
    // the value changes.
    st->setze_hr_nb(CQString("12 Netzbetreiber Nord"), false);
    EXPECT_EQ(st->gib_hr_NB(), QString("12 Netzbetreiber Nord"));
    EXPECT_EQ(st->gib_hr_nb_text(), QString("12 Netzbetreiber Nord"));
    EXPECT_EQ(fvdn, 1);
    st->setze_hr_nb(CQString(""), true);
    EXPECT_EQ(st->gib_hr_NB(), QString());
    EXPECT_EQ(st->gib_hr_nb_text(), QString());
    EXPECT_EQ(fvdn, 1);
    EXPECT_EQ(CStoerung::gib_version_bin_stoe(), QString("00015"));
}

TEST_F(StoerungFelderTest, HrNbMitKatalog)
{
    CVDNmisc* katalog = CVDNmisc::gib_instanz();
    // The catalogue is a single shared object and is given a pointer to a local map here. The
    // previous pointer must be put back before that map goes out of scope.
    const CNetzbetreiberMap* vorher = katalog->gib_netzbetreiber_namen();
    const CNetzbetreiberMap namen = {{CQString("12"), CQString("Nord")}};
    katalog->setze_netzbetreiber_namen(&namen);
    CStoerung* st = stoerung(1, 2);
    st->setze_hr_nb(CQString("12 Netzbetreiber Nord"), true);
    // The leading number 12 is found in the catalogue, so only it is stored. The display text is
    // then built from number and catalogue name, which drops the typed word "Netzbetreiber".
    EXPECT_EQ(st->gib_hr_NB(), QString("12"));
    EXPECT_EQ(st->gib_hr_nb_text(), QString("12 Nord"));
    // 13 is not in the catalogue, so the full input is kept.
    st->setze_hr_nb(CQString("13 Netzbetreiber"), true);
    EXPECT_EQ(st->gib_hr_NB(), QString("13 Netzbetreiber"));
    katalog->setze_netzbetreiber_namen(vorher);
}

// ---- related faults ----

TEST_F(StoerungFelderTest, RueckwirkungImZeitfenster)
{
    struct Fall {
        int versatz;
        bool verwandt;
    };
    // The other fault may begin up to 3600 seconds before this one and up to 300 seconds after it,
    // both limits included. The cases sit on each limit and one second beyond it.
    for (const Fall& f : {Fall{-600, true}, Fall{-3600, true}, Fall{-3601, false}, Fall{300, true}, Fall{301, false}}) {
        // Removes the pair of the previous case from the search. The faults themselves live on in
        // the fixture until the test ends.
        gib_alle_stoerungen().clear();
        CStoerung* hs = mit_ort(5, "M01", 0);
        CStoerung* rw = mit_ort(2, "940", f.versatz, 5);
        ASSERT_TRUE(rw->ist_rueckwirkungsstoerung());
        EXPECT_FALSE(hs->ist_rueckwirkungsstoerung());
        EXPECT_EQ(hs->gib_rueckwirkung_spannungsgruppe(NG), f.verwandt ? 2 : NG) << f.versatz;
        // The link must hold from both sides: the initiating fault finds the group of the other,
        // and the other finds its initiator.
        EXPECT_EQ(rw->hat_initiierende_stoerung(), f.verwandt) << f.versatz;
    }
}

TEST_F(StoerungFelderTest, RueckwirkungNachAuswahlUndBetreiber)
{
    CStoerung* hs = mit_ort(6, "M01", 0);
    mit_ort(2, "940", -60, 6);
    // The argument selects which groups count. With only a fault of group 2 present, 10 finds
    // nothing and 11 finds it; once a fault of group 0 is added, 10 returns 0.
    EXPECT_EQ(hs->gib_rueckwirkung_spannungsgruppe(10), NG);
    EXPECT_EQ(hs->gib_rueckwirkung_spannungsgruppe(11), 2);
    // No network linked: the high-voltage selectors do not fail.
    EXPECT_EQ(hs->gib_rueckwirkung_spannungsgruppe(12), NG);
    EXPECT_EQ(hs->gib_rueckwirkung_spannungsgruppe(3), 2);
    CStoerung* ns = mit_ort(0, "940", -30, 6);
    EXPECT_EQ(hs->gib_rueckwirkung_spannungsgruppe(10), 0);
    // Changes the key of a fault already in the list. A different operator number does not break
    // the link at first, but does so after the switch to customer 9.
    ns->schluessel().evunummer = CQString("999");
    EXPECT_EQ(hs->gib_rueckwirkung_spannungsgruppe(10), 0);
    kunde(9);
    EXPECT_EQ(hs->gib_rueckwirkung_spannungsgruppe(10), NG);
    EXPECT_FALSE(ns->hat_initiierende_stoerung());
    // Invalid begin: none.
    hs->setze_ta(CZeitVDN());
    EXPECT_EQ(hs->gib_rueckwirkung_spannungsgruppe(NG), NG);
}

// ---- orders, protection entries, voltage dips ----

TEST_F(StoerungFelderTest, Eintragslisten)
{
    CStoerung* st = stoerung(1, 2);
    // Positions start at 1. An empty list, position 0 and a position past the end give a null
    // pointer, not an error.
    EXPECT_EQ(st->gib_auftrag(1), nullptr);
    CAuftrag* a1 = auftrag(*st, 5);
    CAuftrag* a2 = auftrag(*st, 2);
    CAuftrag* a3 = auftrag(*st, 5);
    EXPECT_EQ(a1->gib_stoerung(), st);
    EXPECT_EQ(st->gib_auftrag(3), a3);
    EXPECT_EQ(st->gib_auftrag(0), nullptr);
    EXPECT_EQ(st->gib_auftrag(4), nullptr);
    // Sorted by running number, 2 before 5. The two orders with number 5 keep the order in which
    // they were created.
    EXPECT_EQ(st->gib_auftraege_sortiert(), (std::vector<CAuftrag*>{a2, a1, a3}));
    st->entferne_auftrag(a2);
    EXPECT_EQ(st->gib_auftraege(), (std::vector<CAuftrag*>{a1, a3}));
    CStoerung* andere = stoerung(1, 2);
    CAuftrag* fremd = auftrag(*andere, 1);
    // Removing an order that belongs to another fault must fail and leave it intact in its owner's
    // list, as the next two checks show.
    EXPECT_THROW(st->entferne_auftrag(fremd), CQFehler);
    EXPECT_EQ(andere->gib_auftraege(), (std::vector<CAuftrag*>{fremd}));
    EXPECT_EQ(fremd->gib_nummer(), 1);

    CSpannungseinbruch* s = st->neuer_spgeinbruch();
    EXPECT_EQ(s->gib_stoerung(), st);
    EXPECT_EQ(st->gib_spgeinbruch(1), s);
    st->entferne_spgeinbruch(s);
    EXPECT_TRUE(st->gib_spannungseinbrueche().empty());
    // Uses try and catch because the message is checked too, not just the type of the error.
    try {
        st->entferne_spgeinbruch(s);
        ADD_FAILURE() << "no error";
    } catch (const CQFehler& f) {
        EXPECT_NE(QString(f.gib_text()).indexOf(QLatin1String("Spannungseinbruch ist nicht in Liste enthalten")), -1);
    }
    EXPECT_THROW(st->entferne_schutz(attrappe<CSchutz>(40)), CQFehler);
}

TEST_F(StoerungFelderTest, FreigabeUndAuftragsnummern)
{
    CStoerung* st = stoerung(1, 2);
    auftrag(*st, 11, 1);
    CAuftrag* b = auftrag(*st, 12, 3);
    EXPECT_FALSE(st->hat_freigegebenen_auftrag());
    // Status 7 counts as released, while 1 and 3 above do not.
    b->setze_int(CAuftrag::SPALTE_STATUS, 7);
    EXPECT_TRUE(st->hat_freigegebenen_auftrag());
    // No planned cause and no cause 90: no choice.
    EXPECT_TRUE(st->gib_auftragsnummern().empty());
}

// ---- force majeure and further queries ----

TEST_F(StoerungFelderTest, HoehereGewaltZulaessig)
{
    // The alternative catalogue's causes "K" + group letter.
    CInfoBasis& katalog = verfeinerung_test::katalog(QStringLiteral("Stoerungsanlass_B"));
    // A copy of the entries, put back at the end because the catalogue is shared beyond this test.
    const CInfoEintraege alt = katalog.gib_eintraege();
    CInfoEintraege gruppen;
    // Creates one entry per group letter, for example code KA with the short text "A Gruppe".
    for (char k : std::string("1AEXRMP")) {
        CInfoEintrag e;
        e.fcode = CQString(QStringLiteral("K") + QLatin1Char(k));
        e.fkurztext = CQString(QString(QLatin1Char(k)) + QStringLiteral(" Gruppe"));
        gruppen.push_back(e);
    }
    katalog.setze_eintraege(gruppen);
    // Puts a fault into a cause group through whichever catalogue is active. It asks at each call,
    // so the customer has to be set first.
    const auto in_gruppe = [](CStoerung& st, char k) {
        if (ist_nicht_variante_23())
            stoerung_test::setze_erstanlass(st, stoerung_test::anlass_der_gruppe(k));
        else
            st.gib_anlass1()->setze_text(std::string("K") + k);
    };
    auto schema_alt = netz(1, 0, 2010);
    auto nicht_a = netz(2, 1, 2010);
    struct Fall {
        unsigned kunde;
        int modus;
        int anlass;
        char kategorie;
        const char* ort;
        std::shared_ptr<CGGDatensatz> netz;
        bool zulaessig;
    };
    // The result depends on customer, capture mode, cause, group, location code and network
    // together, so neighbouring rows differ in few of them. With schema_alt, cause 41 is refused
    // alone and with M01 but allowed with 940 or 950; without a network 940 does not help. With
    // nicht_a and 940, cause 42 is allowed and 41 is not.
    const std::vector<Fall> faelle = {
        {1, 0, 99, ' ', nullptr, nullptr, true},
        {0, 2, 99, 'E', nullptr, nullptr, true},
        {0, 3, 99, 'A', nullptr, nullptr, true},
        {0, 2, 13, ' ', nullptr, nullptr, false},
        {23, 0, 13, 'E', nullptr, nullptr, false},
        {23, 0, 13, 'R', nullptr, nullptr, true},
        {0, 0, 13, ' ', nullptr, nullptr, true},
        {0, 0, 1, ' ', nullptr, schema_alt, true},
        {0, 0, 41, ' ', nullptr, schema_alt, false},
        {0, 0, 41, ' ', "940", schema_alt, true},
        {0, 0, 41, ' ', "950", schema_alt, true},
        {0, 0, 41, ' ', "M01", schema_alt, false},
        {0, 0, 41, ' ', "940", nullptr, false},
        {0, 0, 16, 'A', nullptr, nullptr, false},
        {0, 0, 99, 'A', nullptr, nicht_a, true},
        {0, 0, 16, ' ', nullptr, nicht_a, true},
        {0, 0, 13, ' ', nullptr, nicht_a, false},
        {0, 0, 42, ' ', "940", nicht_a, true},
        {0, 0, 41, ' ', "940", nicht_a, false},
        {11, 0, 13, ' ', nullptr, nullptr, false},
        {11, 0, 22, ' ', nullptr, nullptr, true},
        {11, 0, 99, 'A', nullptr, nullptr, true},
        {43, 0, 41, ' ', "940", schema_alt, true},
    };
    for (size_t i = 0; i < faelle.size(); ++i) {
        const Fall& f = faelle[i];
        kunde(f.kunde);
        // A new fault for each row, so that no cause or location carries over from the row before.
        CStoerung st(f.modus, 2);
        st.setze_anlass_nr(f.anlass);
        in_gruppe(st, f.kategorie);
        if (f.netz) st.setze_gg(f.netz);
        if (f.ort) st.neuer_fehlerort(true)->setze_vdn_code(f.ort, true);
        EXPECT_EQ(st.ist_hoehere_gewalt_zulaessig(), f.zulaessig) << "case " << i;
    }
    katalog.setze_eintraege(alt);
}

TEST_F(StoerungFelderTest, ErsterFehlerortUndSchaeden)
{
    CStoerung* st = stoerung(1, 2);
    EXPECT_EQ(st->gib_anzahl_schaeden("1", 0), 0);
    EXPECT_TRUE(st->gib_schaden_baujahre("1").empty());
    CVDNFehlerort* a = st->neuer_fehlerort(true);
    CVDNFehlerort* b = st->neuer_fehlerort(true);
    CVDNFehlerort* c = st->neuer_fehlerort(true);
    // Exchanges the third location with the first: a, b, c becomes c, b, a. Moving it to the front
    // would have given c, a, b.
    st->setze_ersten_fehlerort(3);
    EXPECT_EQ(st->gib_fehlerorte(), (std::vector<CVDNFehlerort*>{c, b, a}));
    // 1 is already first, and 0, -1 and 4 lie outside the list of three, so the order must not
    // change.
    for (int n : {1, 0, -1, 4}) {
        st->setze_ersten_fehlerort(n);
        EXPECT_EQ(st->gib_fehlerorte(), (std::vector<CVDNFehlerort*>{c, b, a})) << n;
    }
}

TEST_F(StoerungFelderTest, SchaedenUeberAlleFehlerorte)
{
    CStoerung* st = stoerung(1, 2);
    const int k101 = gib_schaeden_zu_code("101");
    CVDNFehlerort* a = st->neuer_fehlerort(true);
    a->setze_schadenart(1, k101);
    a->setze_anzschaden(1, 2);
    a->setze_baujahrschaden(1, 1985);
    CVDNFehlerort* b = st->neuer_fehlerort(true);
    b->setze_schadenart(1, k101);
    b->setze_anzschaden(1, 3);
    b->setze_baujahrschaden(1, 1990);
    // Year 0 means no restriction by year, so 2 and 3 add up to 5 over both locations; 1990 counts
    // only the 3 of the second one.
    EXPECT_EQ(st->gib_anzahl_schaeden("101", 0), 5);
    EXPECT_EQ(st->gib_anzahl_schaeden("101", 1990), 3);
    EXPECT_EQ(st->gib_schaden_baujahre("101"), (std::set<int>{1985, 1990}));
    EXPECT_TRUE(st->gib_schaden_baujahre("364").empty());
}

TEST_F(StoerungFelderTest, AuftragsnummernBeiGeplantemAnlass)
{
    CStoerung st(1, 2);
    auftrag(st, 11);
    // A customer notification is no switching order.
    auftrag(st, 12, 1, "3");
    // Has the same number 11 as the first order but a different kind, so the result must contain
    // it only once.
    auftrag(st, 11, 2, "2");
    // Without a running number there is nothing to offer.
    st.neuer_auftrag();
    EXPECT_TRUE(st.gib_auftragsnummern().empty());
    st.setze_anlass_nr(45);
    // An empty entry is offered next to the real number, which is why the size is 2 for cause 90
    // below.
    EXPECT_EQ(st.gib_auftragsnummern(), (std::set<CQString>{CQString(""), CQString("11")}));
    // Planned switching without interruption (90) is no planned cause.
    st.setze_anlass_nr(90);
    // Confirms that 90 is not in the planned category, so the numbers offered next come from the
    // special case for this cause.
    ASSERT_FALSE(st.pruefe_anlass_kategorie());
    EXPECT_EQ(st.gib_auftragsnummern().size(), 2u);
    st.setze_anlass_nr(41);
    EXPECT_TRUE(st.gib_auftragsnummern().empty());
}

TEST_F(StoerungFelderTest, SpannungseinbruecheNachZeit)
{
    CStoerung* st = stoerung(1, 2);
    CSpannungseinbruch* spaet = st->neuer_spgeinbruch();
    CSpannungseinbruch* ohne = st->neuer_spgeinbruch();
    CSpannungseinbruch* frueh = st->neuer_spgeinbruch();
    spaet->setze_zeit(CSpannungseinbruch::SPALTE_BEGINN, CZeitVDN(2, 3, 2023, 10, 0, 0, 0));
    frueh->setze_zeit(CSpannungseinbruch::SPALTE_BEGINN, CZeitVDN(1, 3, 2023, 10, 0, 0, 0));
    // A dip without a begin sorts before those with one; the others follow by time.
    EXPECT_EQ(st->gib_spgeinbrueche_sortiert(), (std::vector<CSpannungseinbruch*>{ohne, frueh, spaet}));
    // Access by position still follows the order of creation, so sorting did not rearrange the
    // list.
    EXPECT_EQ(st->gib_spgeinbruch(1), spaet);
}

// Answers with fixed values and counts the calls, which shows when a fault asks the interface and
// when it uses its own state.
class DbidInterface : public CDatenInterface {
public:
    int gib_Dbid(CSt_base*) override { return ++gefragt, 42; }
    CQString lese_vu_bei_bedarf(CSt_base*) override { return ++gelesen, CQString("Lesefehler"); }
    int gefragt = 0;
    int gelesen = 0;
};

TEST_F(StoerungFelderTest, DatenbankIdUndStufenBeiBedarf)
{
    CStoerung* st = stoerung(1, 2);
    // Without an interface the id is -99 and reading on demand returns an empty text.
    EXPECT_EQ(st->gib_datenbank_id(), -99);
    EXPECT_EQ(st->lese_vu_bei_bedarf(), QString());
    DbidInterface daten;
    setze_auswertungs_daten_interface_quelle([&] { return &daten; });
    EXPECT_EQ(st->gib_datenbank_id(), 42);
    // A stored id takes precedence over the interface, and 0 counts as stored: the number of
    // queries stays at 1.
    st->setze_iddatenbank(0);
    EXPECT_EQ(st->gib_datenbank_id(), 0);
    EXPECT_EQ(daten.gefragt, 1);
    EXPECT_EQ(lese_vu_bei_bedarf(st), QString("Lesefehler"));
    // Once the data are marked as read, the interface is not called again, so the count stays at 1
    // and no error text comes back.
    st->setze_datengelesen(true);
    EXPECT_EQ(lese_vu_bei_bedarf(st), QString());
    EXPECT_EQ(daten.gelesen, 1);
    EXPECT_EQ(lese_vu_bei_bedarf(nullptr), QString());
}

}  // namespace
