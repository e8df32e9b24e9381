// The result-row key: its order (a strict weak order whose equivalence is
// equality of all fields), the wildcard match and the message round trip.
#include "zevav/evaluations/caschluessel.h"

#include "zevav/model/cschluessel.h"

#include "o2_zevav_auswertung.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Setzer = std::function<void(CASchluessel&, int)>;

// Pairs a field with a setter so that the tests can walk over the fields and change one at a time.
// The name only serves the failure messages.
struct Feld {
    const char* name;
    Setzer setze;  // a small n gives a smaller value than a larger one
};

// 0 gives "a", 1 gives "b", 9 gives "j", so the texts sort like their numbers. The letters end at
// n = 25. Even 0 gives a non-empty text, which therefore differs from an unset text field.
QString text_zu(int n) { return QString(QLatin1Char(static_cast<char>('a' + n))); }

// The fields in the order in which they decide.
const std::vector<Feld>& felder_in_ordnung()
{
    // Built on the first call and shared afterwards. The position in this list is the expected
    // rank of the field in operator<, so a new key field belongs at the place where the comparison
    // looks at it, and the count of 17 in the first test has to follow.
    static const std::vector<Feld> felder = {
        {"seq", [](CASchluessel& s, int n) { s.seq = n; }},
        {"jahr", [](CASchluessel& s, int n) { s.jahr = static_cast<uint32_t>(2000 + n); }},
        {"stime", [](CASchluessel& s, int n) { s.stime = n; }},
        {"evunummer", [](CASchluessel& s, int n) { s.evunummer = text_zu(n); }},
        {"region", [](CASchluessel& s, int n) { s.region = text_zu(n); }},
        {"standort", [](CASchluessel& s, int n) { s.standort = text_zu(n); }},
        {"netz_nr", [](CASchluessel& s, int n) { s.netz_nr = text_zu(n); }},
        {"spgruppe", [](CASchluessel& s, int n) { s.spgruppe = n; }},
        {"netzart", [](CASchluessel& s, int n) { s.netzart = n; }},
        {"sternpunkt", [](CASchluessel& s, int n) { s.sternpunkt = n; }},
        {"erdschluss", [](CASchluessel& s, int n) { s.erdschluss = n; }},
        {"modus", [](CASchluessel& s, int n) { s.modus = n; }},
        {"spar", [](CASchluessel& s, int n) { s.spar = text_zu(n); }},
        {"upar", [](CASchluessel& s, int n) { s.upar = n; }},
        {"upar1", [](CASchluessel& s, int n) { s.upar1 = n; }},
        {"upar2", [](CASchluessel& s, int n) { s.upar2 = n; }},
        {"upar3", [](CASchluessel& s, int n) { s.upar3 = n; }},
    };
    return felder;
}

// Sets all 17 fields to values that the other tests rely on: no number is 7, no text is "h" and
// the year is not 2007, since the single-field check writes exactly these and expects a
// difference.
CASchluessel gefuellt()
{
    CASchluessel s;
    s.spgruppe = 3;
    s.sternpunkt = 1;
    s.erdschluss = 2;
    s.evunummer = QStringLiteral("4711");
    // The umlaut takes two bytes in UTF-8 and the euro sign three, so a message round trip with a
    // narrower encoding would change this text.
    s.region = QStringLiteral("Süd-Ost ä€");
    s.standort = QStringLiteral("Mühlheim");
    s.netz_nr = QStringLiteral("N-12");
    s.netzart = 1;
    s.jahr = 2017;
    // Larger than 32 bits can hold, so a shortened seq shows up in the round trip.
    s.seq = 1234567890123LL;
    s.stime = 4;
    s.modus = 2;
    s.upar = 13;
    s.upar1 = 57;
    s.upar2 = 21;
    s.upar3 = 9;
    s.spar = QStringLiteral("03A");
    return s;
}

}  // namespace

// For every pair of fields, the earlier one decides against the later one.
TEST(CASchluesselOrdnung, FruehereFeldEntscheidet)
{
    const auto& felder = felder_in_ordnung();
    // A field missing from the list would just shrink the loops below without failing them, so the
    // size is pinned first. 17 fields give 136 pairs.
    ASSERT_EQ(felder.size(), 17u);
    for (size_t i = 0; i < felder.size(); ++i) {
        for (size_t j = i + 1; j < felder.size(); ++j) {
            // Fresh keys for each pair keep all other fields equal, so that only fields i and j
            // can decide.
            CASchluessel a = gefuellt();
            CASchluessel b = gefuellt();
            felder[i].setze(a, 1);
            felder[i].setze(b, 2);
            // The later field pulls the other way. With seq as i and jahr as j, a has seq 1 and
            // year 2009, b has seq 2 and year 2000: a < b holds only if seq is looked at first,
            // otherwise b < a.
            felder[j].setze(a, 9);
            felder[j].setze(b, 0);
            EXPECT_TRUE(a < b) << felder[i].name << " vor " << felder[j].name;
            EXPECT_FALSE(b < a) << felder[i].name << " vor " << felder[j].name;
        }
        // Here a single field differs. This finds a field that operator< or the equality leaves
        // out, which the pair check alone would not tell apart for the equality.
        CASchluessel a = gefuellt();
        CASchluessel b = gefuellt();
        felder[i].setze(b, 7);  // no field of gefuellt() holds this
        EXPECT_NE(a, b) << felder[i].name;
        // Either direction is accepted because 7 may lie on both sides of the filled value: seq 7
        // is below 1234567890123, stime 7 is above 4.
        EXPECT_TRUE(a < b || b < a) << felder[i].name;
    }
}

// QString::fromRawData does not copy the characters, so they must outlive every key that uses
// them; hence the static array. It has no terminating null, and callers pass the length: 2 gives
// "N1", 3 gives "N12".
static const QChar* puffer()
{
    static const QChar zeichen[] = {QLatin1Char('N'), QLatin1Char('1'), QLatin1Char('2')};
    return zeichen;
}

TEST(CASchluesselOrdnung, FaelleMitBesonderenWerten)
{
    // Both functions start from a default key, so a field that neither of them sets is equal on
    // both sides.
    struct Fall {
        const char* name;
        std::function<void(CASchluessel&)> kleiner;
        std::function<void(CASchluessel&)> groesser;
    };
    // Each case aims at one wrong way to compare. Year 0x80000000 would be negative as a signed
    // number and come before 1. 1LL << 32 and its successor exceed 32 bits. The two texts over one
    // buffer start at the same address and differ only in length, so comparing addresses alone
    // would call them equal. The last two cases need equal texts to count as equal, from the same
    // or from separate storage, or the later field would never decide.
    const Fall faelle[] = {
        {"seq 5 mit spaeterem Jahr vor seq 6",
         [](CASchluessel& s) { s.seq = 5; s.jahr = 2020; },
         [](CASchluessel& s) { s.seq = 6; s.jahr = 2010; }},
        {"2016 mit Gruppe 3 vor 2017 mit Gruppe 1",
         [](CASchluessel& s) { s.jahr = 2016; s.spgruppe = 3; },
         [](CASchluessel& s) { s.jahr = 2017; s.spgruppe = 1; }},
        {"stime -1 vor Zeitscheibe 1", [](CASchluessel& s) { s.stime = -1; }, [](CASchluessel& s) { s.stime = 1; }},
        {"stime -1 vor ungesetzt", [](CASchluessel& s) { s.stime = -1; },
         [](CASchluessel& s) { s.stime = CASchluessel::NICHT_GESETZT; }},
        {"negatives seq vor 0", [](CASchluessel& s) { s.seq = -1; }, [](CASchluessel& s) { s.seq = 0; }},
        {"seq jenseits 32 Bit", [](CASchluessel& s) { s.seq = 1LL << 32; },
         [](CASchluessel& s) { s.seq = (1LL << 32) + 1; }},
        {"leerer Ort vor nicht leerem", [](CASchluessel& s) { s.standort = QString(); },
         [](CASchluessel& s) { s.standort = QStringLiteral("0"); }},
        {"leeres spar vor nicht leerem", [](CASchluessel& s) { s.spar = QString(); },
         [](CASchluessel& s) { s.spar = QStringLiteral(" "); }},
        {"Grossbuchstabe vor Kleinbuchstabe", [](CASchluessel& s) { s.netz_nr = QStringLiteral("A1"); },
         [](CASchluessel& s) { s.netz_nr = QStringLiteral("a1"); }},
        {"Jahr vorzeichenlos", [](CASchluessel& s) { s.jahr = 1; },
         [](CASchluessel& s) { s.jahr = 0x80000000u; }},
        // Texts over one buffer are compared by their content.
        {"kuerzerer Text im selben Puffer vor dem laengeren",
         [](CASchluessel& s) { s.evunummer = QString::fromRawData(puffer(), 2); },
         [](CASchluessel& s) { s.evunummer = QString::fromRawData(puffer(), 3); }},
        {"geteilter Text gleich, spaeteres Feld entscheidet",
         [](CASchluessel& s) { s.netz_nr = QString::fromRawData(puffer(), 3); s.spar = QStringLiteral("1"); },
         [](CASchluessel& s) { s.netz_nr = QString::fromRawData(puffer(), 3); s.spar = QStringLiteral("2"); }},
        {"Kopie gleichen Inhalts gleich, spaeteres Feld entscheidet",
         [](CASchluessel& s) { s.netz_nr = QString::fromRawData(puffer(), 3); s.upar = 1; },
         [](CASchluessel& s) { s.netz_nr = QStringLiteral("N12"); s.upar = 2; }},
    };
    for (const Fall& f : faelle) {
        CASchluessel a;
        CASchluessel b;
        f.kleiner(a);
        f.groesser(b);
        EXPECT_TRUE(a < b) << f.name;
        EXPECT_FALSE(b < a) << f.name;
    }
}

// Irreflexive, asymmetric, transitive; equivalent exactly when equal. The
// result maps rely on it: equal keys share a row, different keys never.
TEST(CASchluesselOrdnung, StrengSchwacheOrdnung)
{
    // Holds 104 keys: one empty, one filled, and for each of 17 fields three values on both bases.
    // Some are equal on purpose: sternpunkt 1, netzart 1, erdschluss 2 and modus 2 leave
    // gefuellt() unchanged, so equality is also tried between separate objects.
    std::vector<CASchluessel> schluessel;
    schluessel.emplace_back();
    schluessel.push_back(gefuellt());
    for (const Feld& f : felder_in_ordnung()) {
        for (int n : {0, 1, 2}) {
            CASchluessel s = gefuellt();
            f.setze(s, n);
            schluessel.push_back(s);
            CASchluessel leer;
            f.setze(leer, n);
            schluessel.push_back(leer);
        }
    }
    for (const CASchluessel& a : schluessel) {
        EXPECT_FALSE(a < a);
        for (const CASchluessel& b : schluessel) {
            // Neither key before the other must mean the same as ==. If operator< skipped a field,
            // two different keys would be equivalent here, and a map would merge their rows.
            const bool aequivalent = !(a < b) && !(b < a);
            EXPECT_EQ(aequivalent, a == b);
            if (a < b) EXPECT_FALSE(b < a);
            // Runs over all triples, about 1.1 million for 104 keys, and grows with the cube of
            // the key count. More values per field lengthen this test quickly.
            for (const CASchluessel& c : schluessel)
                if (a < b && b < c) EXPECT_TRUE(a < c);
        }
    }
    // The map finds its keys through operator< alone, while the count below uses only !=. Equal
    // totals show that both agree on what a separate row is.
    std::map<CASchluessel, int> zeilen;
    for (const CASchluessel& s : schluessel) zeilen[s] += 1;
    size_t verschiedene = 0;
    for (size_t i = 0; i < schluessel.size(); ++i) {
        bool neu = true;
        // A key is new if it differs from all earlier ones, so a value that occurs five times is
        // counted at its first place only.
        for (size_t j = 0; j < i; ++j) neu = neu && schluessel[i] != schluessel[j];
        verschiedene += neu ? 1 : 0;
    }
    EXPECT_EQ(zeilen.size(), verschiedene);
}

TEST(CASchluesselPassung, Platzhalter)
{
    CSchluessel netz;
    netz.spgruppe = static_cast<ESpannungsgruppe>(0);
    netz.evunummer = QStringLiteral("4711");
    netz.jahr = 2016;
    // The conversion leaves stime at NICHT_GESETZT, which is why this key matches result rows of
    // any time slice in the cases below.
    const CASchluessel aus_netz(netz);

    CASchluessel ergebnis;  // a result row of bucket 3
    ergebnis.spgruppe = 0;
    ergebnis.evunummer = QStringLiteral("4711");
    ergebnis.jahr = 2016;
    ergebnis.stime = 3;
    ergebnis.seq = 7;
    ergebnis.upar = 13;

    // A default key is not enough for a full wildcard: stime 0 is a real value, and the empty key
    // is expected not to match time slice 3. Only NICHT_GESETZT opens this field.
    CASchluessel alle_ungesetzt;
    alle_ungesetzt.stime = CASchluessel::NICHT_GESETZT;

    struct Fall {
        const char* name;
        // Has to assign both keys, since the loop hands over plain default ones.
        std::function<void(CASchluessel&, CASchluessel&)> aendere;
        bool passt;
    };
    // The lambdas capture the three keys above by reference, so the table must not outlive this
    // test. The unset marker differs by field: 0 is a wildcard for jahr and modus, but a real
    // value for spgruppe. The large seq is 7 plus 2 to the power of 32, which has the same low 32
    // bits as 7 and would match if the comparison were narrowed.
    const Fall faelle[] = {
        {"Netzschluessel passt zu jeder Zeitscheibe", [&](CASchluessel& a, CASchluessel& b) { a = aus_netz; b = ergebnis; },
         true},
        {"leerer Schluessel nicht zu Zeitscheibe 3", [&](CASchluessel& a, CASchluessel& b) { a = CASchluessel(); b = ergebnis; },
         false},
        {"leerer Schluessel zu stime 0",
         [&](CASchluessel& a, CASchluessel& b) { a = CASchluessel(); b = ergebnis; b.stime = 0; }, true},
        {"leerer Schluessel zu stime ungesetzt",
         [&](CASchluessel& a, CASchluessel& b) { a = CASchluessel(); b = ergebnis; b.stime = CASchluessel::NICHT_GESETZT; },
         true},
        {"ganz ungesetzt passt zu allem", [&](CASchluessel& a, CASchluessel& b) { a = alle_ungesetzt; b = gefuellt(); }, true},
        {"verschiedene netz_nr",
         [&](CASchluessel& a, CASchluessel& b) { a = alle_ungesetzt; b = alle_ungesetzt; a.netz_nr = QStringLiteral("1"); b.netz_nr = QStringLiteral("2"); },
         false},
        {"netz_nr nur in Gross-/Kleinschreibung verschieden",
         [&](CASchluessel& a, CASchluessel& b) { a = alle_ungesetzt; b = alle_ungesetzt; a.netz_nr = QStringLiteral("n1"); b.netz_nr = QStringLiteral("N1"); },
         false},
        {"Spannungsgruppe 0 ist kein Platzhalter",
         [&](CASchluessel& a, CASchluessel& b) { a = aus_netz; b = ergebnis; b.spgruppe = 1; }, false},
        {"jahr 0 ist Platzhalter",
         [&](CASchluessel& a, CASchluessel& b) { a = aus_netz; a.jahr = 0; b = ergebnis; b.jahr = 2030; }, true},
        {"modus 0 ist Platzhalter",
         [&](CASchluessel& a, CASchluessel& b) { a = aus_netz; b = ergebnis; b.modus = 3; }, true},
        {"verschiedene modus",
         [&](CASchluessel& a, CASchluessel& b) { a = aus_netz; a.modus = 2; b = ergebnis; b.modus = 3; }, false},
        {"verschiedene seq",
         [&](CASchluessel& a, CASchluessel& b) { a = aus_netz; a.seq = 8; b = ergebnis; }, false},
        {"seq jenseits 32 Bit verschieden",
         [&](CASchluessel& a, CASchluessel& b) { a = aus_netz; a.seq = 7 + (1LL << 32); b = ergebnis; }, false},
        {"verschiedene upar3",
         [&](CASchluessel& a, CASchluessel& b) { a = aus_netz; a.upar3 = 1; b = ergebnis; b.upar3 = 2; }, false},
        {"verschiedenes spar",
         [&](CASchluessel& a, CASchluessel& b) { a = aus_netz; a.spar = QStringLiteral("03A"); b = ergebnis; b.spar = QStringLiteral("03B"); },
         false},
        {"verschiedene Region",
         [&](CASchluessel& a, CASchluessel& b) { a = aus_netz; a.region = QStringLiteral("N"); b = ergebnis; b.region = QStringLiteral("S"); },
         false},
    };
    for (const Fall& f : faelle) {
        CASchluessel a;
        CASchluessel b;
        f.aendere(a, b);
        EXPECT_EQ(a.passt_zu(b), f.passt) << f.name;
        // Matching must not depend on which side holds the wildcard. With modus 0 in a and 3 in b,
        // the first call meets the wildcard in its own key, this one in the argument.
        EXPECT_EQ(b.passt_zu(a), f.passt) << f.name;
    }
}

TEST(CASchluesselNetz, NimmtDieNetzkoordinaten)
{
    CSchluessel netz;
    // The four coordinates 4, 2, 1 and 0 differ from each other, so two fields swapped in the
    // conversion would be noticed.
    netz.spgruppe = static_cast<ESpannungsgruppe>(4);
    netz.sternpunkt = static_cast<ESternpunkt>(2);
    netz.erdschluss = static_cast<EErdschlusserfassung>(1);
    netz.netzart = static_cast<ENetzart>(0);
    // Has no counterpart in the expected key below: setting it must leave no trace in the result.
    netz.erdseil = static_cast<EErdseil>(1);
    netz.evunummer = QStringLiteral("4711");
    netz.netz_nr = QStringLiteral("N7");
    netz.jahr = 2019;
    const CASchluessel s(netz);
    EXPECT_EQ(s.spgruppe, 4);
    EXPECT_EQ(s.sternpunkt, 2);
    EXPECT_EQ(s.erdschluss, 1);
    EXPECT_EQ(s.netzart, 0);
    EXPECT_EQ(s.evunummer, QStringLiteral("4711"));
    EXPECT_EQ(s.netz_nr, QStringLiteral("N7"));
    EXPECT_EQ(s.jahr, 2019u);
    EXPECT_EQ(s.stime, CASchluessel::NICHT_GESETZT);
    // Starts from a default key, so the comparison also covers what the conversion must leave
    // alone, such as region, seq and the upar fields.
    CASchluessel erwartet;
    erwartet.spgruppe = 4;
    erwartet.sternpunkt = 2;
    erwartet.erdschluss = 1;
    erwartet.netzart = 0;
    erwartet.evunummer = QStringLiteral("4711");
    erwartet.netz_nr = QStringLiteral("N7");
    erwartet.jahr = 2019;
    erwartet.stime = CASchluessel::NICHT_GESETZT;
    EXPECT_EQ(s, erwartet);

    // The key reports its own class and counts as a CObjekt, but not as a CSchluessel, although it
    // was built from one.
    EXPECT_EQ(gib_klassenname(s.gib_klassen_id()), "CASchluessel");
    EXPECT_TRUE(s.ist_typ(CASchluessel::klassen_id()));
    EXPECT_TRUE(s.ist_typ(CObjekt::klassen_id()));
    EXPECT_FALSE(s.ist_typ(CSchluessel::klassen_id()));
}

TEST(CASchluesselNachricht, HinUndZurueck)
{
    struct Fall {
        const char* name;
        CASchluessel schluessel;
    };
    // Negative numbers need their own case because seq travels as an unsigned value.
    CASchluessel negativ = gefuellt();
    negativ.seq = -5;
    negativ.stime = -1;
    CASchluessel netz_ohne_stime;
    netz_ohne_stime.stime = CASchluessel::NICHT_GESETZT;
    const Fall faelle[] = {{"gefuellt", gefuellt()}, {"leer", CASchluessel()}, {"negativ", negativ},
                           {"ungesetzt", netz_ohne_stime}};
    for (const Fall& f : faelle) {
        o2_zevav::MAuswertungen hin;
        // Writes into the nested message inside the result message, then goes through real bytes,
        // so losses in the encoding are seen as well.
        f.schluessel.rpcSerialize(*hin.mutable_fawschluessel());
        o2_zevav::MAuswertungen her;
        ASSERT_TRUE(her.ParseFromString(hin.SerializeAsString())) << f.name;
        // The target starts full of old values. A field that rpcDeserialize did not write would
        // keep one of them, for example seq 1234567890123 in the case "leer", and break the
        // equality.
        CASchluessel zurueck = gefuellt();
        // Without this change the case "gefuellt" would pass even if nothing were read.
        zurueck.region = QStringLiteral("alt");
        zurueck.rpcDeserialize(her.fawschluessel());
        EXPECT_EQ(zurueck, f.schluessel) << f.name;
        EXPECT_FALSE(zurueck < f.schluessel || f.schluessel < zurueck) << f.name;
    }
}

TEST(CASchluesselNachricht, FelderImDraht)
{
    CASchluessel s = gefuellt();
    s.seq = -5;
    o2_zevav::MCASchluessel n;
    s.rpcSerialize(n);
    // Minus five becomes 18446744073709551611, that is 2 to the power of 64 minus 5; reading it
    // back as signed gives -5 again.
    EXPECT_EQ(n.seq(), static_cast<uint64_t>(-5LL));
    // Texts travel as UTF-8. Building a std::string from a u8 literal compiles only up to C++17,
    // because C++20 gives such literals the type char8_t.
    EXPECT_EQ(n.region(), std::string(u8"Süd-Ost ä€"));
    EXPECT_EQ(n.standort(), std::string(u8"Mühlheim"));
    EXPECT_EQ(n.spar(), "03A");
    EXPECT_EQ(n.jahr(), 2017u);
    EXPECT_EQ(n.upar1(), 57);

    // An empty message overwrites every field with 0 or the empty text.
    CASchluessel z = gefuellt();
    z.rpcDeserialize(o2_zevav::MCASchluessel());
    EXPECT_EQ(z.spgruppe, 0);
    // The result is 0 and not NICHT_GESETZT, so a key read from an empty message stands for stime
    // 0 and is no wildcard there.
    EXPECT_EQ(z.stime, 0);
    EXPECT_EQ(z.seq, 0);
    EXPECT_TRUE(z.region.isEmpty());
    EXPECT_TRUE(z.spar.isEmpty());
}
