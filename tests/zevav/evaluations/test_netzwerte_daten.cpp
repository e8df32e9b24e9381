// Network values of the evaluations and the electricity data interface:
// the value table, values of a fixture network, fault and stage, the "no
// value" answers and two threads reading at once.
#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/evaluations/katalog_netzwerte.h"

#include "zevav/db/servicegruppen.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stationsarten.h"
#include "zevav/model/vdncodes.h"

#include "foundation/db/enetzwerte.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/zeittexte.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <atomic>
#include <memory>
#include <set>
#include <thread>

namespace {

// Checks the table that gives each value id its key, group, position, precision and summability,
// and the interface that reads such ids from a network, a fault or a stage. SetUp registers fdaten
// as the global source, through which gib_netzwert_des_netzes gets its numbers; without a source
// it returns 0. Faults and stages are handed to fdaten as plain pointers to locals, so tests
// detach them before these go out of scope. TearDown resets the global switches, hooks and service
// groups that single tests change.
class NetzwerteDaten : public ::testing::Test {
protected:
    // The lambda hands out the address of a fixture member, so it must not outlive the fixture;
    // TearDown replaces it with an empty function.
    void SetUp() override { setze_auswertungs_daten_interface_quelle([this] { return &fdaten; }); }
    void TearDown() override
    {
        setze_auswertungs_daten_interface_quelle(FDatenInterfaceQuelle());
        // Reset here and not in the tests, so that a test ending early on a fatal check cannot
        // leave variant 23 switched on for the next one.
        setze_nicht_variante_23(true);
        gib_ovs_regional_dienste() = SOVSRegionalDienste();
        loesche_servicegruppen();
    }

    // Schema B network: cables 2.5 (PE) and 1.5 (VPE), overhead line 3,
    // cable total of a schema A capture 9, 20 kV, two pole stations with
    // three fields, network transformer power 630.
    static std::shared_ptr<CGGDatensatz> fixture()
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->setze_schema(E_SCHEMA_FNN_B);
        n->setze_iddatenbank(42);
        n->schluessel.setze_netz_nr(CQString("N7"));
        n->schluessel.spgruppe = E_SPG_20KV;
        // The slot is not the value id: insulation slots 1 and 2 are read back as ids 12 and 13.
        n->addiere_vdn_kabelisolierungwert(1, 2.5);
        n->addiere_vdn_kabelisolierungwert(2, 1.5);
        n->addiere_vdn_freileitungwert(0, 3.0);
        // Deliberately differs from 2.5 + 1.5 = 4, so a test can tell which of the two cable
        // totals was read.
        n->addiere_vdn_netzwert(3, 9.0);
        n->addiere_vdn_stationstypwert(15, 2.0);
        // Arguments are slot 1, station kind 15 and the count; the result shows up under id 42,
        // while the stations of kind 15 show up under id 27.
        n->addiere_vdn_feldwert(1, 15, 3.0);
        n->addiere_vdn_scheinleistungwert(5, 630.0);
        n->setze_betriebsstuetzpunkt(CQString("Nord"));
        return n;
    }

    COVSDatenInterface fdaten;
};

// ---- the table ----

TEST_F(NetzwerteDaten, JederSchluesselIstEindeutigUndTraegtSeinPraefix)
{
    std::set<QString> gesehen;
    // Ids inside the range that have no entry. They must answer like an id past the end: empty
    // key, no group, precision 0.
    const std::set<uint32_t> luecken = {89, 92, 111};
    // The bound is included on purpose, to test the first id after the table as well.
    for (uint32_t id = 0; id <= ANZAHL_NETZWERTE; ++id) {
        const QString s = gib_netzwert_schluessel(id);
        if (luecken.count(id) || id == ANZAHL_NETZWERTE) {
            EXPECT_TRUE(s.isEmpty()) << id;
            EXPECT_EQ(gib_netzwert_gruppe(id), NETZWERT_NICHT_IM_NETZ) << id;
            EXPECT_EQ(gib_netzwert_genauigkeit(id), 0) << id;
            continue;
        }
        EXPECT_TRUE(s.startsWith("evaln_") || s.startsWith("evall_")) << id << " " << s.toStdString();
        // insert reports false for a key already in the set, which exposes duplicates.
        EXPECT_TRUE(gesehen.insert(s).second) << "doppelt: " << s.toStdString();
        const int32_t g = gib_netzwert_gruppe(id);
        EXPECT_TRUE((g >= 0 && g <= 11) || g == NETZWERT_NICHT_IM_NETZ) << id;
        const int32_t p = gib_netzwert_genauigkeit(id);
        EXPECT_TRUE(p == -2 || p == -1 || p == 0 || p == 1 || p == 2 || p == 3 || p == 6) << id;
        // The signed and the unsigned overload must agree for each assigned id.
        EXPECT_EQ(gib_netzwert_index(static_cast<int32_t>(id)), gib_netzwert_index(id)) << id;
    }
    // Ids 0 to 119 are 120 entries; less the three gaps, 117 keys remain.
    EXPECT_EQ(gesehen.size(), 117u);
    EXPECT_EQ(gib_netzwert_schluessel(91), CQString("evall_nerrtxt"));
    EXPECT_EQ(gib_netzwert_schluessel(119), CQString("evaln_VUV_ATNr"));
}

// One expected table row; position is compared with gib_netzwert_index.
struct SZeile {
    uint32_t id;
    int32_t gruppe;
    int32_t position;
    int32_t genauigkeit;
    bool summierbar;
};

TEST_F(NetzwerteDaten, AusgewaehlteZeilen)
{
    // In the rows that are not summable, the position repeats the id, as with 61, while 69 and 94
    // are in group 0 with positions 0 and 17 of their own. The last id does not fit into int32_t
    // and must be treated as unknown, not wrap to a negative index.
    const SZeile faelle[] = {
        {77, NETZWERT_NICHT_IM_NETZ, 0, -1, true},  // outside the record
        {120, NETZWERT_NICHT_IM_NETZ, 0, 0, true},  // unknown
        {115, 0, 8, -1, true},                      // direct though position 8
        {69, 0, 0, 0, true},
        {94, 0, 17, 0, true},
        {40, 3, 0, 0, true},
        {54, 4, 0, 0, true},
        {5, 1, 1, 6, true},
        {3, 1, 3, 2, true},
        {23, 10, 5, 3, true},
        {11, 5, 0, 1, true},
        {61, 0, 61, -2, false},
        {63, 0, 63, -2, false},
        {83, NETZWERT_NICHT_IM_NETZ, 0, -2, true},
        {56, 0, 56, 0, false},
        {59, 0, 59, 0, false},
        {70, 0, 70, 0, false},
        {87, NETZWERT_NICHT_IM_NETZ, 0, -1, true},
        {4000000000u, NETZWERT_NICHT_IM_NETZ, 0, 0, true},
    };
    for (const SZeile& f : faelle) {
        EXPECT_EQ(gib_netzwert_gruppe(f.id), f.gruppe) << f.id;
        EXPECT_EQ(gib_netzwert_index(f.id), f.position) << f.id;
        EXPECT_EQ(gib_netzwert_genauigkeit(f.id), f.genauigkeit) << f.id;
        EXPECT_EQ(ist_netzwert_summierbar(f.id), f.summierbar) << f.id;
    }
    // A negative id falls back to position 0.
    EXPECT_EQ(gib_netzwert_index(int32_t{-5}), 0);
}

TEST_F(NetzwerteDaten, NamenAusserhalbVariante23SindDieNetzstatistik)
{
    setze_nicht_variante_23(true);
    // The unknown id 120 is included: both functions have to agree there too.
    for (uint32_t id : {0u, 3u, 27u, 42u, 12u, 120u}) EXPECT_EQ(gib_wertname(id), gib_netzwert_name(id)) << id;
}

TEST_F(NetzwerteDaten, NamenInVariante23NachGruppe)
{
    // In this variant the name depends on the kind of value. Id 27 takes the text of station kind
    // 15, id 42 the same text with "Feld " in front, and id 13 a line kind text, while 0 and 77
    // keep the statistics name.
    setze_nicht_variante_23(false);
    EXPECT_EQ(gib_wertname(27), gib_stationsart_text(15));
    EXPECT_EQ(gib_wertname(42), CQString(QStringLiteral("Feld ") + gib_stationsart_text(15)));
    EXPECT_EQ(gib_wertname(13), gib_leitungsart_text(13));
    EXPECT_EQ(gib_wertname(0), gib_netzwert_name(0));
    EXPECT_EQ(gib_wertname(77), gib_netzwert_name(77));
}

// Translates "Feld" in context QObject.
class Felduebersetzer : public QTranslator {
public:
    QString translate(const char* kontext, const char* quelle, const char*, int) const override
    {
        // A null string tells Qt that this translator has no entry, so other texts stay as they
        // are.
        return QLatin1String(kontext) == QLatin1String("QObject") && QLatin1String(quelle) == QLatin1String("Feld")
                   ? QStringLiteral("Field")
                   : QString();
    }
    // No translation file is loaded, and installTranslator returns false for a translator that
    // calls itself empty.
    bool isEmpty() const override { return false; }
};

TEST_F(NetzwerteDaten, FeldWirdBeiJedemAufrufUebersetzt)
{
    setze_nicht_variante_23(false);
    Felduebersetzer uebersetzer;
    QCoreApplication::installTranslator(&uebersetzer);
    // The same id is asked for once with the translator and once after its removal. A name cached
    // at the first call would fail the second comparison.
    const CQString uebersetzt = gib_wertname(43);
    QCoreApplication::removeTranslator(&uebersetzer);
    EXPECT_EQ(uebersetzt, CQString(QStringLiteral("Field ") + gib_stationsart_text(13)));
    EXPECT_EQ(gib_wertname(43), CQString(QStringLiteral("Feld ") + gib_stationsart_text(13)));
}

// ---- values of a network ----

TEST_F(NetzwerteDaten, WerteDesNetzes)
{
    const auto n = fixture();
    // Schema B adds up the insulation values: id 2 is 2.5 + 1.5 = 4, and id 1 adds the overhead
    // line, 3 + 4 = 7. The 9 kept for schema A appears only under id 4.
    struct {
        int id;
        double wert;
    } const faelle[] = {
        {2, 4.0},     // cable total of schema B: the insulation values
        {1, 7.0},     // overhead line plus cables
        {12, 2.5},    {13, 1.5},
        {14, 0.0},    // unset
        {4, 9.0},     // the cable total kept in group 1 position 3
        {3, 20.0},    // the nominal voltage, from the key
        {9, 3.0},     {27, 2.0}, {42, 3.0}, {23, 630.0},
        {25, 2.0},    // local substations
        {69, 3.0},    // their fields
        {26, 0.0},
    };
    for (const auto& f : faelle) {
        // Each id is read twice, directly from the record and through the registered source, and
        // both ways must give the same number. Even the unset id 14 is a valid 0 here, unlike the
        // ids without a value.
        const QVariant v = COVSDatenInterface::gib_netzdatenwert(*n, f.id);
        ASSERT_TRUE(v.isValid()) << f.id;
        EXPECT_DOUBLE_EQ(v.toDouble(), f.wert) << f.id;
        EXPECT_DOUBLE_EQ(gib_netzwert_des_netzes(n, static_cast<uint32_t>(f.id)), f.wert) << f.id;
    }
    EXPECT_EQ(COVSDatenInterface::gib_netzdatenwert(*n, 55).toString(), QString("N7"));
    EXPECT_EQ(COVSDatenInterface::gib_netzdatenwert(*n, 56), QVariant(42));
    EXPECT_EQ(COVSDatenInterface::gib_netzdatenwert(*n, 58).toString(), QString("B"));
    EXPECT_EQ(COVSDatenInterface::gib_netzdatenwert(*n, 88).toString(), QString("Nord"));
}

TEST_F(NetzwerteDaten, NennspannungUndKabelsummeTeilenSichKeinenPlatz)
{
    auto n = fixture();
    // The table lists id 3 under group 1, position 3, the very slot written here. Reading it by
    // the table alone would give 11; the voltage must follow the group in the key, and it drops to
    // 0 once that group is unset.
    n->setze_vdn_netzwert(3, 11.0);
    EXPECT_DOUBLE_EQ(gib_netzwert_des_netzes(n, 4), 11.0);
    EXPECT_DOUBLE_EQ(gib_netzwert_des_netzes(n, 3), 20.0);
    n->schluessel.spgruppe = E_SPG_NICHT_GESETZT;
    EXPECT_DOUBLE_EQ(gib_netzwert_des_netzes(n, 3), 0.0);
}

TEST_F(NetzwerteDaten, OhneWertKeinWert)
{
    const auto n = fixture();
    // Besides ids for which this network has no value, the list holds a gap (89), an id outside
    // the record (77), an unknown one (120) and a negative one. The direct read returns an invalid
    // QVariant, the numeric function 0.
    for (int id : {0, 57, 59, 94, 95, 96, 97, 101, 64, 77, 89, 120, -1}) {
        const QVariant v = COVSDatenInterface::gib_netzdatenwert(*n, id);
        EXPECT_FALSE(v.isValid()) << id;
        EXPECT_DOUBLE_EQ(gib_netzwert_des_netzes(n, static_cast<uint32_t>(id)), 0.0) << id;
    }
    // Through the current record: none set, then the text is empty too.
    EXPECT_FALSE(fdaten.gib_wert(2).isValid());
    EXPECT_EQ(fdaten.gib_text(2), CQString());
    // From here on the current record supplies the texts. An id without a value still gives an
    // empty text, not "0".
    fdaten.setze_netz(n);
    EXPECT_EQ(fdaten.gib_text(12), CQString("2.5"));
    EXPECT_EQ(fdaten.gib_text(95), CQString());
    // A value group of a basis record without values: no value.
    const CGGDatensatzBasis basis;
    EXPECT_FALSE(COVSDatenInterface::gib_netzdatenwert(basis, 12).isValid());
}

TEST_F(NetzwerteDaten, OhneDatenInterfaceNull)
{
    // Undoes what SetUp registered. The network holds 2.5 for id 12, so the 0 comes from the
    // missing source and not from the data.
    setze_auswertungs_daten_interface_quelle(FDatenInterfaceQuelle());
    EXPECT_DOUBLE_EQ(gib_netzwert_des_netzes(fixture(), 12), 0.0);
    EXPECT_DOUBLE_EQ(gib_netzwert_des_netzes(nullptr, 12), 0.0);
}

TEST_F(NetzwerteDaten, DesNetzesLaesstDenAktuellenNetzdatensatz)
{
    const auto aktuell = fixture();
    fdaten.setze_netz(aktuell);
    auto anderes = fixture();
    anderes->setze_vdn_kabelisolierungwert(1, 8.0);
    // The value must come from the network passed in, although fdaten has another one set.
    // Afterwards the current record is still the same object and still gives 2.5.
    EXPECT_DOUBLE_EQ(gib_netzwert_des_netzes(anderes, 12), 8.0);
    EXPECT_EQ(fdaten.gib_netz(), aktuell);
    EXPECT_DOUBLE_EQ(fdaten.gib_wert(12).toDouble(), 2.5);
}

TEST_F(NetzwerteDaten, ZweiThreadsUeberDemselbenNetz)
{
    const auto n = fixture();
    // The threads only count mismatches, and the single check follows after both have been joined.
    std::atomic<int> fehler{0};
    const auto lies = [&] {
        for (int i = 0; i < 2000; ++i) {
            // Exact comparison works because 4.0 and 7.0, like their summands, have exact binary
            // forms.
            if (gib_netzwert_des_netzes(n, 2) != 4.0) ++fehler;
            if (gib_netzwert_des_netzes(n, 1) != 7.0) ++fehler;
            if (COVSDatenInterface::gib_netzdatenwert(*n, 55).toString() != QLatin1String("N7")) ++fehler;
            if (gib_netzwert_des_netzes(n, 14) != 0.0) ++fehler;
        }
    };
    // Both threads share the network and, through the registered source, the same fdaten. If the
    // function set its argument as the current record for a moment, they would get in each other's
    // way.
    std::thread a(lies);
    std::thread b(lies);
    a.join();
    b.join();
    EXPECT_EQ(fehler.load(), 0);
}

// ---- fault and stage ----

TEST_F(NetzwerteDaten, FrischesInterfaceHatKeinenStoerungswert)
{
    COVSDatenInterface frisch;
    // With no fault set, reading gives an invalid value and an empty text instead of failing.
    EXPECT_FALSE(frisch.gib_stoerungswert(109).isValid());
    EXPECT_EQ(frisch.gib_stoerungstext(109), CQString());
    EXPECT_FALSE(frisch.gib_stufenwert(225).isValid());
    EXPECT_TRUE(frisch.unterstuetzt(1));
    EXPECT_FALSE(frisch.unterstuetzt(2));
}

TEST_F(NetzwerteDaten, StoerungswerteLesenUndSchreiben)
{
    CStoerung st;
    st.setze_userersteaenderung(CQString("mm"));
    st.setze_droenmel_betriebsstelle(CQString("Ost"));
    // fdaten lives in the fixture and outlasts st, hence the reset to nullptr at the end.
    fdaten.setze_stoerung(&st);
    EXPECT_EQ(fdaten.gib_stoerungstext(109), CQString("mm"));
    EXPECT_EQ(fdaten.gib_stoerungstext(128), CQString("Ost"));
    EXPECT_EQ(fdaten.gib_stoerungstext(127), CQString());
    EXPECT_EQ(fdaten.gib_stoerungstext(129), CQString());
    // No service groups or regional hooks are set up, so these names match nothing; the text is
    // nevertheless kept and read back unchanged.
    fdaten.setze_stoerungswert(127, QVariant(QStringLiteral("???")));
    fdaten.setze_stoerungswert(129, QVariant(QStringLiteral("???")));
    EXPECT_EQ(fdaten.gib_stoerungstext(127), CQString("???"));
    EXPECT_EQ(fdaten.gib_stoerungstext(129), CQString("???"));
    // Unlike the two above, this value is checked on the fault itself: the write goes through to
    // the object.
    fdaten.setze_stoerungswert(128, QVariant(QStringLiteral("West")));
    EXPECT_EQ(st.gib_droenmel_betriebsstelle(), CQString("West"));
    // No stages: the durations are undefined.
    EXPECT_EQ(fdaten.gib_stoerungstext(124), CQString());
    // An undefined duration is the number 99999999 when read as a value, but an empty text under
    // id 124. Code that adds up these values has to recognise the marker.
    EXPECT_DOUBLE_EQ(fdaten.gib_stoerungswert(230).toDouble(), 99999999.0);
    EXPECT_DOUBLE_EQ(fdaten.gib_stoerungswert(406).toDouble(), 99999999.0);
    EXPECT_FALSE(fdaten.gib_stoerungswert(110).isValid());
    fdaten.setze_stoerung(nullptr);
}

// The durations of a fault come from its own stages: 3600 + 1800 seconds
// give 1.5 hours, 90 minutes and the hh:mm text of 5400 seconds.
TEST_F(NetzwerteDaten, DauerwerteAusDenStufenDerStoerung)
{
    CStoerung st;
    // The second stage starts when the first ends, so the total is a plain sum without overlap.
    for (const auto& [von, bis] : {std::pair{"05.03.2024 10:00", "05.03.2024 11:00"},
                                   std::pair{"05.03.2024 11:00", "05.03.2024 11:30"}}) {
        CVersorgungsstufen* vu = st.neue_versorgungsstufe(true);
        vu->setze_beginn_direkt(CZeitVDN(von));
        vu->setze_ende_direkt(CZeitVDN(bis));
    }
    // Fatal, because the three forms checked below all rest on this total.
    ASSERT_EQ(st.gib_vu_gesamtdauer(0, 0), 5400u);
    fdaten.setze_stoerung(&st);
    EXPECT_DOUBLE_EQ(fdaten.gib_stoerungswert(230).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(fdaten.gib_stoerungswert(406).toDouble(), 90.0);
    // The format depends on a program setting, so the expected text is built with the same setting
    // instead of being written out.
    EXPECT_EQ(fdaten.gib_stoerungstext(124),
              formatiere_dauer_hhmm(5400, gib_uint_einstellung("/Orvesta/Zeitformat") != 0));
    fdaten.setze_stoerung(nullptr);
}

TEST_F(NetzwerteDaten, StufeMitStationsbezugOhneStationszeile)
{
    CStoerung st;
    CVersorgungsstufen stufe(&st);
    // The station reference holds three parts joined by "#+#". The first is read as id 226, the
    // second as 227 and the third as 225. Ids 228 and 229 stay empty, as no station row belongs to
    // this reference.
    stufe.setze_stkennung(CQString("U1#+#A7#+#ext"));
    fdaten.setze_stoerung(&st);
    fdaten.setze_stufe(&stufe);
    EXPECT_EQ(fdaten.gib_stufentext(225), CQString("ext"));
    EXPECT_EQ(fdaten.gib_stufentext(226), CQString("U1"));
    EXPECT_EQ(fdaten.gib_stufentext(227), CQString("A7"));
    EXPECT_EQ(fdaten.gib_stufentext(228), CQString());
    EXPECT_EQ(fdaten.gib_stufentext(229), CQString());
    // Id 230 is a duration of the fault and gives nothing when asked of a stage.
    EXPECT_FALSE(fdaten.gib_stufenwert(230).isValid());
    // Without the fault the stage gives nothing.
    fdaten.setze_stoerung(nullptr);
    EXPECT_FALSE(fdaten.gib_stufenwert(225).isValid());
    fdaten.setze_stufe(nullptr);
}

TEST_F(NetzwerteDaten, EinsatzNurAusDerServicegruppeDesErstbearbeiters)
{
    // Without the user administration the user group is the login.
    erzeuge_servicegruppe(1, 10, CQString("mm"), CQString("Nord"));
    // A second group with another user, so that "Sued" is a known name but not one of the fault's
    // first editor.
    erzeuge_servicegruppe(2, 20, CQString("xx"), CQString("Sued"));
    CStoerung st;
    st.setze_userersteaenderung(CQString("mm"));
    fdaten.setze_stoerung(&st);
    // A group that exists but belongs to someone else is not assigned: the id stays at -1.
    fdaten.setze_stoerungswert(127, QVariant(QStringLiteral("Sued")));
    EXPECT_EQ(st.gib_vadroideinsatz(), -1);
    fdaten.setze_stoerungswert(127, QVariant(QStringLiteral("Nord")));
    // The stored id is the first argument of the group, 1, not the 10 that follows it.
    EXPECT_EQ(st.gib_vadroideinsatz(), 1);
    EXPECT_EQ(fdaten.gib_stoerungstext(127), CQString("Nord"));
    fdaten.setze_stoerung(nullptr);
}

TEST_F(NetzwerteDaten, GebietsserviceUndErdschlussgebietUeberDieRegionalenDienste)
{
    CStoerung st;
    // The year is passed on to the lookup of the earth fault area, which below knows "E1" for 2024
    // only.
    st.schluessel().jahr = 2024;
    CVersorgungsstufen stufe(&st);
    fdaten.setze_stoerung(&st);
    fdaten.setze_stufe(&stufe);
    // Unregistered: the code itself, the id as number, no match.
    fdaten.setze_stufenwert(404, QVariant(QStringLiteral("E1")));
    EXPECT_EQ(stufe.gib_droenmel_station_text(), CQString("E1"));
    fdaten.setze_stoerungswert(129, QVariant(QStringLiteral("Dienst")));
    EXPECT_EQ(st.gib_vadroidgservice(), -1);

    // A reference to the global hooks: what is assigned here stays in force until TearDown
    // replaces it with an empty set.
    SOVSRegionalDienste& r = gib_ovs_regional_dienste();
    r.erdschlussgebiet_name = [](unsigned jahr, const CQString& code) {
        return jahr == 2024 && code == CQString("E1") ? CQString("Gebiet Eins") : CQString();
    };
    r.gebietsservice_name = [](int id) { return id == 7 ? CQString("Dienst") : CQString(); };
    // -1 is the answer for an unknown name, the same number the fault holds while no service is
    // assigned.
    r.gebietsservice_id = [](const CQString& name) { return name == CQString("Dienst") ? 7 : -1; };
    const struct {
        const char* code;
        const char* text;
    } gebiete[] = {{"E1", "Gebiet Eins"}, {"E9", "E9"}, {"", ""}};
    for (const auto& g : gebiete) {
        fdaten.setze_stufenwert(404, QVariant(QString::fromUtf8(g.code)));
        EXPECT_EQ(stufe.gib_droenmel_station_text(), CQString(g.text)) << g.code;
    }
    fdaten.setze_stoerungswert(129, QVariant(QStringLiteral("Dienst")));
    EXPECT_EQ(st.gib_vadroidgservice(), 7);
    EXPECT_EQ(fdaten.gib_stoerungstext(129), CQString("Dienst"));
    // A name without an id does not overwrite an assigned service: 7 remains.
    fdaten.setze_stoerungswert(129, QVariant(QStringLiteral("Fremd")));
    EXPECT_EQ(st.gib_vadroidgservice(), 7);
    // For id 8 the hook returns an empty name, so the number itself is shown as text.
    st.setze_vadroidgservice(8);
    EXPECT_EQ(fdaten.gib_stoerungstext(129), CQString("8"));
    fdaten.setze_stufe(nullptr);
    fdaten.setze_stoerung(nullptr);
}

}  // namespace
