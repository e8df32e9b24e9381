/*
 * Compares supply stages of a fault and checks the history entries that their edits leave behind.
 * The fixture builds a stage with known values, a copy is taken, one of the two is altered, and
 * the pair then goes to ist_gleich or to protokolliere_aenderungen. For the recording tests the
 * copy has to be made before the edit, since it supplies the old values. Entries land in the
 * fault's gib_historie_vorgemerkt list and are read back through zeilen as attribute, old text and
 * new text. The mode, voltage group and year given to stoerung decide which values take part.
 */
#include "tests/zevav/model/vu_testhilfe.h"
#include "tests/zevav/model/historie_testhilfe.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vdnnetzwerte.h"


#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Stands for a double that is not set. Written with six significant digits it becomes 1e+08, the
// text the history tests expect for a missing power.
constexpr double NGD = 99999999.0;

using historie_test::Zeile;
using historie_test::zeilen;


class VuVergleichTest : public vu_test::VuTest {
protected:
    // A filled stage of a fault of that voltage group (capture mode 0).
    CVersorgungsstufen& gefuellt(CStoerung& st)
    {
        // 09:05 to 10:40 is 95 minutes. The expected history texts below repeat these times, so a
        // change here has to be carried into them.
        CVersorgungsstufen& vu = stufe(st, "01.02.2023 09:05:00", "01.02.2023 10:40:00");
        vu.setze_anz_unterbr_kunden_direkt(25);
        vu.setze_anz_unterbr_stationen_direkt(3);
        vu.setze_unterbr_wirkleistung_direkt(1.5);
        vu.setze_unterbr_scheinleistung_direkt(0.63);
        // Entered MW-minutes take precedence over power times duration, so a later change of the
        // power leaves this value at 10. Derived over 95 minutes, a power change of 0.00005 would
        // already move the minutes by 0.00475.
        vu.setze_ausgef_mwmin(10.0);
        vu.setze_sttext(CQString("Trafo 1"));
        vu.setze_stkennung(CQString("KS1"));
        vu.setze_gemeindeschluessel(CQString("0815"));
        vu.setze_uw(CQString("UW Nord"));
        vu.setze_abgang(CQString("A7"));
        vu.setze_kundenname(CQString("K"));
        return vu;
    }

    // Held as a member so that the user name is set for the whole of each test; the change entries
    // are expected to carry it.
    historie_test::Anwender fanwender{"Erika"};
};

TEST_F(VuVergleichTest, EqualityByAttribute)
{
    // With this setting off, a fault of mode 0 can count stations instead of capturing apparent
    // power, which the assertion in the loop below confirms.
    einstellung("/Orvesta/Unterbrocheneenergie", false);
    using Aenderung = std::function<void(CVersorgungsstufen&)>;
    struct Fall {
        const char* name;
        Aenderung aendere;
        bool gleich;
    };
    // Doubles are compared with a tolerance of 0.0001: 10.00005 still equals 10.0, while 10.0002
    // does not. Texts are compared with their case, so "trafo 1" differs from "Trafo 1". The
    // municipality key, the affected operators and the number play no part, although the
    // municipality itself does.
    const std::vector<Fall> faelle = {
        {"nothing", [](CVersorgungsstufen&) {}, true},
        {"municipality key", [](CVersorgungsstufen& v) { v.setze_gemeindeschluessel(CQString("4711")); }, true},
        {"affected operators", [](CVersorgungsstufen& v) { v.setze_betroffene_nb(CQString("NB")); }, true},
        {"number", [](CVersorgungsstufen& v) { v.setze_nr(9); }, true},
        {"MW-minutes +0.00005", [](CVersorgungsstufen& v) { v.setze_ausgef_mwmin(10.00005); }, true},
        {"MW-minutes +0.0002", [](CVersorgungsstufen& v) { v.setze_ausgef_mwmin(10.0002); }, false},
        {"MVA-minutes not set", [](CVersorgungsstufen& v) { v.setze_ausgef_mvamin(1.0); }, false},
        {"customer-minutes", [](CVersorgungsstufen& v) { v.setze_ausgef_kundenmin(1.0); }, false},
        {"station-minutes", [](CVersorgungsstufen& v) { v.setze_ausgef_stationenmin(1.0); }, false},
        {"active power +0.00005", [](CVersorgungsstufen& v) { v.setze_unterbr_wirkleistung_direkt(1.50005); }, true},
        {"active power +0.0002", [](CVersorgungsstufen& v) { v.setze_unterbr_wirkleistung_direkt(1.5002); }, false},
        {"apparent power (stations counted)", [](CVersorgungsstufen& v) { v.setze_unterbr_scheinleistung_direkt(9); },
         true},
        {"stations", [](CVersorgungsstufen& v) { v.setze_anz_unterbr_stationen_direkt(4); }, false},
        {"begin", [](CVersorgungsstufen& v) { v.setze_beginn_direkt(CZeitVDN("01.02.2023 09:06:00")); }, false},
        {"end", [](CVersorgungsstufen& v) { v.setze_ende_direkt(CZeitVDN()); }, false},
        {"customers", [](CVersorgungsstufen& v) { v.setze_anz_unterbr_kunden_direkt(26); }, false},
        {"station text case", [](CVersorgungsstufen& v) { v.setze_sttext(CQString("trafo 1")); }, false},
        {"station id", [](CVersorgungsstufen& v) { v.setze_stkennung(CQString("KS2")); }, false},
        {"operator name", [](CVersorgungsstufen& v) { v.setze_droenmel_station_text(CQString("x")); }, false},
        {"substation", [](CVersorgungsstufen& v) { v.setze_uw(CQString("UW Süd")); }, false},
        {"feeder", [](CVersorgungsstufen& v) { v.setze_abgang(CQString("A8")); }, false},
        {"municipality", [](CVersorgungsstufen& v) { v.setze_gemeinde(CQString("Ort")); }, false},
        {"customer name", [](CVersorgungsstufen& v) { v.setze_kundenname(CQString("L")); }, false},
        {"type", [](CVersorgungsstufen& v) { v.setze_vutyp(2); }, false},
        {"relevance", [](CVersorgungsstufen& v) { v.setze_vdnrelevant(false); }, false},
        {"estimate flag",
         [](CVersorgungsstufen& v) { v.setze_anz_unterbr_kunden_berechnet(!v.ist_anz_unterbr_kunden_berechnet()); },
         false},
    };
    for (const Fall& f : faelle) {
        // Faults and networks of the previous case are dropped, so that no network data can supply
        // an estimate here.
        fstoerungen.clear();
        gib_netzliste().clear();
        CStoerung& st = stoerung(0, 2, 2023);
        CVersorgungsstufen& a = gefuellt(st);
        // Three stations and no apparent power make the fault count stations. That is why the case
        // that enters 9 in the copy still expects equality: the entered power is not looked at.
        a.setze_unterbr_scheinleistung_direkt(NGD);  // the stations decide the capture
        ASSERT_FALSE(st.ist_mva_erfassung());
        CVersorgungsstufen b(&st, a);
        f.aendere(b);
        // Asked in both directions, because an attribute checked from one side alone would make
        // the result depend on which stage is asked.
        EXPECT_EQ(a.ist_gleich(b), f.gleich) << f.name;
        EXPECT_EQ(b.ist_gleich(a), f.gleich) << f.name;
    }
}

TEST_F(VuVergleichTest, EqualityWithoutFaultAndOfApparentPower)
{
    // Without a fault there is no capture mode to compare by, so the stage is not even equal to
    // itself.
    CVersorgungsstufen frei(nullptr);
    EXPECT_FALSE(frei.ist_gleich(frei));

    // Apparent power captured: the entered values within 0.0001, stations
    // not looked at.
    CStoerung& st = stoerung(2, 2, 2016);
    ASSERT_TRUE(st.ist_mva_erfassung());
    CVersorgungsstufen& a = gefuellt(st);
    // Against the entered 0.63, 0.63005 is 0.00005 away and equal, 0.6302 is 0.0002 away and
    // different. A power that is not set differs from one that is.
    for (const auto& f : std::vector<std::pair<double, bool>>{{0.63005, true}, {0.6302, false}, {NGD, false}}) {
        CVersorgungsstufen b(&st, a);
        // Seven stations against three would be a difference if stations were counted; here it
        // must not influence the result.
        b.setze_anz_unterbr_stationen_direkt(7);
        b.setze_unterbr_scheinleistung_direkt(f.first);
        EXPECT_EQ(a.ist_gleich(b), f.second) << f.first;
    }

    // The copy belongs to a fault that estimates the power from its
    // stations: the stage still equals its copy.
    einstellung("/Orvesta/Unterbrocheneenergie", false);
    CStoerung& schaetzend = stoerung(0, 2, 2016);
    auto n = netz(schaetzend, 0);
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 20);
    n->addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 10);
    // With its power removed, the stage in the mode 2 fault has no apparent power. Its copy in the
    // mode 0 fault estimates one from 3 stations: 3 x 20 / 10 = 6. Equality must therefore not
    // rest on what the two getters return.
    a.setze_unterbr_scheinleistung_direkt(NGD);
    CVersorgungsstufen kopie(&schaetzend, a);
    ASSERT_FALSE(schaetzend.ist_mva_erfassung());
    // Makes sure the copy really has an estimate; without it the final check would compare two
    // missing values and prove nothing.
    ASSERT_NE(kopie.gib_unterbr_scheinleistung(), NGD);
    EXPECT_TRUE(a.ist_gleich(kopie));
}

// What one edit records: the stage after the edit against its copy from
// before, per voltage group.
TEST_F(VuVergleichTest, ChangeEntriesPerLevel)
{
    using Aenderung = std::function<void(CVersorgungsstufen&)>;
    // The start of the attribute text depends on the voltage group: low voltage names the
    // customers, medium voltage the station id and the key, high voltage the station id and the
    // station text. It is built from the stage after the edit, as the cases that change a time or
    // a text show.
    const std::string ns = "VU; 1.2.2023 09:05-1.2.2023 10:40; 25 LV :";
    const std::string ms = "VU; 1.2.2023 09:05-1.2.2023 10:40; KS1; 0815 :";
    const std::string hs = "VU; 1.2.2023 09:05-1.2.2023 10:40; KS1; Trafo 1 :";
    struct Fall {
        const char* name;
        // 0 is low, 2 medium and 5 high voltage in the cases below.
        int spg;
        Aenderung aendere;
        std::vector<Zeile> erwartet;
    };
    // NaN is unequal to every number, so the edit must be recorded. A test of the form "difference
    // greater than a limit" would be false for NaN and lose the entry.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Unlike ist_gleich, the recording has no tolerance: 1.5 to 1.50000001 gives an entry although
    // both print as 1.5. Numbers are written with six significant digits, so 1234567 becomes
    // 1.23457e+06.
    const std::vector<Fall> faelle = {
        {"nothing", 0, [](CVersorgungsstufen&) {}, {}},
        {"begin", 0, [](CVersorgungsstufen& v) { v.setze_beginn_direkt(CZeitVDN("01.02.2023 09:10:00")); },
         {{"VU; 1.2.2023 09:10-1.2.2023 10:40; 25 LV :Beginn", "01.02.2023 09:05:00", "1.2.2023 09:10"}}},
        {"end unset", 0, [](CVersorgungsstufen& v) { v.setze_ende_direkt(CZeitVDN()); },
         {{"VU; 1.2.2023 09:05-0.0.0000 00:00; 25 LV :Ende", "01.02.2023 10:40:00", "0.0.0000 00:00"}}},
        {"customers", 0, [](CVersorgungsstufen& v) { v.setze_anz_unterbr_kunden_direkt(99999999); },
         {{"VU; 1.2.2023 09:05-1.2.2023 10:40; 99999999 LV :Anzahl unterbrochener LV", "25", "99999999"}}},
        {"low voltage: powers not reported", 0,
         [](CVersorgungsstufen& v) {
             v.setze_unterbr_scheinleistung_direkt(0.4);
             v.setze_unterbr_wirkleistung_direkt(0.4);
         },
         {}},
        {"medium voltage: apparent power", 2, [](CVersorgungsstufen& v) { v.setze_unterbr_scheinleistung_direkt(0.4); },
         {{ms + "unterbrochene Scheinleistung", "0.63", "0.4"}}},
        {"medium voltage: NaN", 2, [nan](CVersorgungsstufen& v) { v.setze_unterbr_scheinleistung_direkt(nan); },
         {{ms + "unterbrochene Scheinleistung", "0.63", "nan"}}},
        {"medium voltage: customers and active power not reported", 2,
         [](CVersorgungsstufen& v) {
             v.setze_anz_unterbr_kunden_direkt(3);
             v.setze_unterbr_wirkleistung_direkt(2);
         },
         {}},
        {"high voltage: active power", 5,
         [](CVersorgungsstufen& v) { v.setze_unterbr_wirkleistung_direkt(1234567.0); },
         {{hs + "unterbrochene Wirkleistung", "1.5", "1.23457e+06"}}},
        {"high voltage: active power unset", 5, [](CVersorgungsstufen& v) { v.setze_unterbr_wirkleistung_direkt(NGD); },
         {{hs + "unterbrochene Wirkleistung", "1.5", "1e+08"}}},
        {"high voltage: tiny change", 5, [](CVersorgungsstufen& v) { v.setze_unterbr_wirkleistung_direkt(1.50000001); },
         {{hs + "unterbrochene Wirkleistung", "1.5", "1.5"}}},
        {"relevance and type", 0,
         [](CVersorgungsstufen& v) {
             // The type is set first but its entry is expected second: entries follow a fixed
             // attribute order, not the order of the edits.
             v.setze_vutyp(2);
             v.setze_vdnrelevant(false);
         },
         {{ns + "FNN-relevant", "Ja", "Nein"}, {ns + "VU-Typ", "0", "2"}}},
        {"all texts", 2,
         [](CVersorgungsstufen& v) {
             v.setze_sttext(CQString("T2"));
             v.setze_stkennung(CQString("KS9"));
             v.setze_gemeindeschluessel(CQString("g"));
             v.setze_kundenname(CQString("Klasse"));
             // Clearing a text is a change as well and is recorded with an empty new value.
             v.setze_abgang(CQString(""));
             v.setze_droenmel_station_text(CQString("Netz AG"));
             v.setze_uw(CQString("not reported"));
             v.setze_gemeinde(CQString("not reported"));
         },
         {{"VU; 1.2.2023 09:05-1.2.2023 10:40; KS9; g :Netzbetreibername", "", "Netz AG"},
          {"VU; 1.2.2023 09:05-1.2.2023 10:40; KS9; g :Netzbetreibernummer", "A7", ""},
          {"VU; 1.2.2023 09:05-1.2.2023 10:40; KS9; g :Trafoklasse", "K", "Klasse"},
          {"VU; 1.2.2023 09:05-1.2.2023 10:40; KS9; g :Kennung Trafo", "0815", "g"},
          {"VU; 1.2.2023 09:05-1.2.2023 10:40; KS9; g :Kennung Station", "KS1", "KS9"},
          {"VU; 1.2.2023 09:05-1.2.2023 10:40; KS9; g :Name Station", "Trafo 1", "T2"}}},
    };
    for (const Fall& f : faelle) {
        fstoerungen.clear();
        CStoerung& st = stoerung(0, f.spg, 2023);
        CVersorgungsstufen& vu = gefuellt(st);
        // Taken before the edit; it is the source of the old values in the entries.
        CVersorgungsstufen vorher(&st, vu);
        f.aendere(vu);
        vu.protokolliere_aenderungen(vorher);
        EXPECT_EQ(zeilen(st.gib_historie_vorgemerkt()), f.erwartet) << f.name;
        // Recording puts entries in the pending list and must leave the fault's actual history
        // untouched.
        EXPECT_TRUE(st.gib_historie().empty());
    }
}

TEST_F(VuVergleichTest, ChangeEntriesShareTimeAndUser)
{
    CStoerung& st = stoerung(0, 0, 2023);
    CVersorgungsstufen& vu = gefuellt(st);
    CVersorgungsstufen vorher(&st, vu);
    vu.setze_vdnrelevant(false);
    vu.setze_sttext(CQString("neu"));
    vu.protokolliere_aenderungen(vorher);
    const auto& liste = st.gib_historie_vorgemerkt();
    ASSERT_EQ(liste.size(), 2u);
    // The time comes from the moment of the run, so its form is checked and not its value.
    const QRegularExpression form(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$"));
    EXPECT_TRUE(form.match(liste[0].fdatum).hasMatch()) << liste[0].fdatum.toStdString();
    EXPECT_EQ(liste[0].fanwender, CQString("Erika"));
    // Entries of one call carry the same time and user, which lets them be recognised as one edit.
    EXPECT_EQ(liste[1].fdatum, liste[0].fdatum);
    EXPECT_EQ(liste[1].fanwender, liste[0].fanwender);

    // Two invalid times count as equal; a stage of no fault records nothing.
    CVersorgungsstufen& leer = stufe(st, nullptr, nullptr);
    CVersorgungsstufen leer_vorher(&st, leer);
    // The fourth argument makes this time differ from an all-zero one while its date stays
    // invalid, so a plain comparison of the parts would report a change of begin.
    leer_vorher.setze_beginn_direkt(CZeitVDN(0, 0, 0, 1, 0, 0, 0));
    leer.protokolliere_aenderungen(leer_vorher);
    EXPECT_EQ(liste.size(), 2u);
    CVersorgungsstufen frei(nullptr);
    frei.setze_vdnrelevant(false);
    // The stage has no fault and thus no list of its own; the list of the other stage's fault must
    // not grow either.
    frei.protokolliere_aenderungen(vu);
    frei.protokolliere_neu_oder_entfernt(true);
    EXPECT_EQ(liste.size(), 2u);
}

TEST_F(VuVergleichTest, AddedAndRemovedStages)
{
    struct Fall {
        int modus, spg;
        const char* ende;
        Zeile ergaenzt;
    };
    for (const Fall& f : {
             // 09:05 to 10:10 is 65 minutes, written as 1:05. Without an end the duration is
             // written as 0:00 and the end as zeros.
             Fall{0, 0, "01.02.2023 10:10:00", {"VU; 1.2.2023 09:05-1.2.2023 10:10; 25 LV: Ergänzt", "", "J; 1:05 min; LV"}},
             Fall{0, 0, nullptr, {"VU; 1.2.2023 09:05-0.0.0000 00:00; 25 LV: Ergänzt", "", "J; 0:00 min; LV"}},
             // Duration before power at medium voltage; 30 s round up.
             Fall{2, 2, "01.02.2023 09:35:30",
                  {"VU; 1.2.2023 09:05-1.2.2023 09:35; KS1; 0815: Ergänzt", "",
                   "J; 0:31 min; 0.63 MVA; ONS-Trafo; Trafo 1; K; ; A7"}},
             // Power before duration at the high level.
             Fall{0, 5, "01.02.2023 10:10:00",
                  {"VU; 1.2.2023 09:05-1.2.2023 10:10; KS1; Trafo 1: Ergänzt", "", "J; 1.5 MW; 1:05 min; NT"}},
         }) {
        fstoerungen.clear();
        CStoerung& st = stoerung(f.modus, f.spg, 2023);
        CVersorgungsstufen& vu = gefuellt(st);
        vu.setze_ende_direkt(f.ende ? CZeitVDN(f.ende) : CZeitVDN());
        // An added stage has its summary as the new value and an empty old one. The removed stage
        // reverses this with the same text.
        vu.protokolliere_neu_oder_entfernt(true);
        vu.protokolliere_neu_oder_entfernt(false);
        std::string entfernt = f.ergaenzt.attribut;
        // The length is taken from the same literal that is searched for, so the replacement fits
        // however many bytes the umlaut takes.
        entfernt.replace(entfernt.find("Ergänzt"), std::string("Ergänzt").size(), "Entfernt");
        const std::vector<Zeile> soll = {f.ergaenzt, {entfernt, f.ergaenzt.neu, ""}};
        EXPECT_EQ(zeilen(st.gib_historie_vorgemerkt()), soll) << f.spg;
        for (const auto& e : st.gib_historie_vorgemerkt()) {
            // Unlike change entries, these are queued without time and user.
            EXPECT_TRUE(e.fdatum.isEmpty());
            EXPECT_TRUE(e.fanwender.isEmpty());
        }
    }
    // Eight parts also when texts are empty; not relevant gives "N".
    CStoerung& st = stoerung(2, 1, 2023);
    CVersorgungsstufen& vu = stufe(st, "01.02.2023 09:05:00", "01.02.2023 09:06:00");
    vu.setze_vdnrelevant(false);
    vu.protokolliere_neu_oder_entfernt(true);
    ASSERT_EQ(st.gib_historie_vorgemerkt().size(), 1u);
    EXPECT_EQ(st.gib_historie_vorgemerkt()[0].fneuer_wert, CQString("N; 0:01 min; 1e+08 MVA; ONS-Trafo; ; ; ; "));
    // The split keeps empty parts, so the four empty texts at the end count: four filled parts and
    // four empty ones.
    EXPECT_EQ(st.gib_historie_vorgemerkt()[0].fneuer_wert.split(QStringLiteral("; ")).size(), 8);
}

}  // namespace
