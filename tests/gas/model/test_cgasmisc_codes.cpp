// Record codes and texts of the gas sector: pressure stages and the stages
// one evaluation covers, schemes, odorisation kinds, house-connection parts,
// check-class names and the not-set value.
#include "gas/model/cgasmisc.h"

#include "tests/gas/model/cgasmisc_testhilfe.h"
#include "tests/gas/model/gas_xml_testhilfe.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Keeps the lines of the central log.
using CWarnLog = gas_xml_test::CZeilenLog;

// Matches by substring and counts over all lines kept so far, so the expected numbers within a
// test add up from one check to the next.
int zaehle(const CWarnLog& log, const QString& text) { return log.zeilen.filter(text).size(); }

using GasmiscCodes = GasmiscTest;

TEST_F(GasmiscCodes, DruckstufenTexte)
{
    struct SFall {
        int stufe;
        const char* text;
        const char* mit_bar;
        const char* meldung;
    };
    // The last column is the form for messages, which differs from the plain text only at 99 and
    // there starts with a blank. The value 100000000 lies just above the not-set value and still
    // gets "?pn?", so not set is tested by equality and not as an upper limit.
    const SFall faelle[] = {
        {0, "<= 0.025", "<= 0.025 bar", "<= 0.025"}, {4, "> 5 <= 16", "> 5 <= 16 bar", "> 5 <= 16"},
        {5, "gr. 16", "gr. 16 bar", "gr. 16"},       {9, "<= 5", "<= 5 bar", "<= 5"},
        {11, "ND", "ND", "ND"},                      {12, "MD", "MD", "MD"},
        {99, "Alle", "Alle", " Meldung"},            {99999999, "", "", ""},
        {7, "?pn?", "?pn?", "?pn?"},                 {10, "?pn?", "?pn?", "?pn?"},
        {-1, "?pn?", "?pn?", "?pn?"},                {100000000, "?pn?", "?pn?", "?pn?"},
    };
    for (const SFall& f : faelle) {
        EXPECT_EQ(CGasmisc::gib_text_druckstufe(f.stufe, false, false), QString(f.text)) << f.stufe;
        EXPECT_EQ(CGasmisc::gib_text_druckstufe(f.stufe, true, false), QString(f.mit_bar)) << f.stufe;
        EXPECT_EQ(CGasmisc::gib_text_druckstufe(f.stufe, false, true), QString(f.meldung)) << f.stufe;
    }
    // With both flags on, 99 keeps the message form and no unit is added.
    EXPECT_EQ(CGasmisc::gib_text_druckstufe(99, true, true), QString(" Meldung"));
    // The older form leaves "Alle" empty on request.
    EXPECT_EQ(CGasmisc::gib_druckstufe_text(99, true, true), QString());
    EXPECT_EQ(CGasmisc::gib_druckstufe_text(99), QString("Alle"));
    EXPECT_EQ(CGasmisc::gib_druckstufe_text(3, true), QString("> 1 <= 5 bar"));
}

TEST_F(GasmiscCodes, DruckstufenKennwerteUndWarnung)
{
    CWarnLog log;
    // Goes there and back: each known stage gives its own number as text, and that text gives the
    // stage again, without a line in the log.
    for (int stufe : {0, 1, 2, 3, 4, 5, 9, 11, 12, 13, 99}) {
        const CQString kz = CGasmisc::gib_kz_druckstufe(stufe);
        EXPECT_EQ(kz, QString::number(stufe));
        EXPECT_EQ(CGasmisc::gib_druckstufe_aus_kz(kz), stufe);
    }
    EXPECT_EQ(zaehle(log, "Aufzaehlungstyp"), 0);
    // Not set is a regular state, so the empty code comes without a warning, unlike the unknown
    // stage 10 below, which also gives an empty code but logs one line.
    EXPECT_EQ(CGasmisc::gib_kz_druckstufe(99999999), QString());
    EXPECT_EQ(zaehle(log, "Aufzaehlungstyp"), 0);
    EXPECT_EQ(CGasmisc::gib_kz_druckstufe(10), QString());
    EXPECT_EQ(zaehle(log, "Druckstufe: Aufzaehlungstyp nicht beruecksichigt"), 1);
    // Blanks, a leading zero and a sign all prevent a match, because the text is compared as a
    // whole and not parsed as a number. The reading direction answers with the not-set value for
    // unknown text.
    for (const char* text : {" 5", "5 ", "05", "+5", "", "6", "10", "99999999", "abc"})
        EXPECT_EQ(CGasmisc::gib_druckstufe_aus_kz(CQString(text)), 99999999) << text;
}

TEST_F(GasmiscCodes, Druckstufenliste)
{
    using L = std::vector<int>;
    // With no stage set, the list runs from the lower to the upper bound and puts the combined
    // stages 11, 12 and 13 between or behind the plain ones. The order is part of the result,
    // since vectors are compared element by element.
    EXPECT_EQ(CGasmisc::gib_druckstufenliste(99999999, 0, 5), (L{0, 1, 11, 2, 12, 3, 4, 5, 13}));
    EXPECT_EQ(CGasmisc::gib_druckstufenliste(99999999), (L{0, 1, 11, 2, 12, 3, 4, 5, 13}));
    // A combined stage appears only if the range is wide enough: 2 to 3 brings in 12, and 4 to 5
    // brings in 13, but 5 to 5 gives 5 alone.
    EXPECT_EQ(CGasmisc::gib_druckstufenliste(99999999, 2, 3), (L{2, 12, 3}));
    EXPECT_EQ(CGasmisc::gib_druckstufenliste(99999999, 0, 0), (L{0}));
    EXPECT_EQ(CGasmisc::gib_druckstufenliste(99999999, 4, 5), (L{4, 5, 13}));
    EXPECT_EQ(CGasmisc::gib_druckstufenliste(99999999, 5, 5), (L{5}));
    // Reversed bounds give an empty list, not a swapped range.
    EXPECT_EQ(CGasmisc::gib_druckstufenliste(99999999, 3, 2), L{});
    // A stage that is set wins over the bounds: 12 stays the single entry although 0 to 5 would
    // allow nine.
    EXPECT_EQ(CGasmisc::gib_druckstufenliste(12, 0, 5), (L{12}));
    EXPECT_EQ(CGasmisc::gib_druckstufenliste(99, 0, 5), (L{99}));
    // Customer version 24 does not split by stage: the answer is 99 whether a stage is set or not,
    // and whatever the bounds are. The switch comes last because it also affects the calls after
    // it.
    setze_kundenversion(24);
    EXPECT_EQ(CGasmisc::gib_druckstufenliste(99999999, 0, 5), (L{99}));
    EXPECT_EQ(CGasmisc::gib_druckstufenliste(3, 2, 3), (L{99}));
}

TEST_F(GasmiscCodes, SchemaOdorierungHausanschluss)
{
    EXPECT_EQ(CGasmisc::gib_text_schema(0), QString("Gas Schema A"));
    EXPECT_EQ(CGasmisc::gib_text_schema(1), QString("Gas Schema B"));
    EXPECT_EQ(CGasmisc::gib_text_schema(99999999), QString("keine Angabe"));
    EXPECT_EQ(CGasmisc::gib_text_schema(2), QString("?"));
    EXPECT_EQ(CGasmisc::gib_text_schema(-1), QString("?"));
    // 4294967295 is -1 seen as unsigned, so the older unsigned form must treat it like the -1
    // above.
    EXPECT_EQ(CGasmisc::gib_erfassungsschema_text(4294967295u), QString("?"));

    CWarnLog log;
    for (int kind = 1; kind <= 7; ++kind) {
        EXPECT_EQ(CGasmisc::gib_kz_odorierung(kind), QString::number(kind));
        EXPECT_EQ(CGasmisc::gib_odorierung_aus_kz(QString::number(kind)), kind);
    }
    EXPECT_EQ(CGasmisc::gib_kz_odorierung(99999999), QString());
    EXPECT_EQ(zaehle(log, "Aufzaehlungstyp"), 0);
    // 0 and 8 are the neighbours of the valid range 1 to 7. Each logs one line, which makes two in
    // total, as the not-set value before them logged nothing.
    EXPECT_EQ(CGasmisc::gib_kz_odorierung(0), QString());
    EXPECT_EQ(CGasmisc::gib_kz_odorierung(8), QString());
    EXPECT_EQ(zaehle(log, "Odorierung: Aufzaehlungstyp nicht beruecksichigt"), 2);
    for (const char* text : {"0", "8", "", " 1", "01", "x"})
        EXPECT_EQ(CGasmisc::gib_odorierung_aus_kz(CQString(text)), 99999999) << text;

    // Codes 0 and 1 share one text, so the code cannot be recovered from the text.
    const std::pair<int, const char*> teile[] = {
        {0, "Innenliegende Teile Hausanschluss"}, {1, "Innenliegende Teile Hausanschluss"},
        {2, "Außenliegende Teile Hausanschluss"}, {3, "Inneninstallation"},
        {4, "Versorgungsleitung"},                {99999999, "Keine Angabe"},
        {5, "?"},                                 {-1, "?"},
    };
    for (const auto& t : teile)
        EXPECT_EQ(CGasmisc::gib_text_hausanschlussteil(t.first), QString::fromUtf8(t.second)) << t.first;
}

TEST_F(GasmiscCodes, HausanschlussteilAusAngaben)
{
    // Each row holds the escape answer, the part, the kind and the expected code. The answer is
    // checked first: anything but "Ja" or "ja" gives 0, even "JA" with a kind that would otherwise
    // lead to 2. After that the part decides which kinds are accepted, and the kind must match in
    // case: "Brand" at the house connection gives 2, "brand" gives not set. The same holds for the
    // part, as "ortsnetz" shows.
    const std::tuple<const char*, const char*, const char*, int> faelle[] = {
        {"JA", "Hausanschluss", "Brand", 0},
        {"Nein", "Hausanschluss", "Regler", 0},
        {"", "", "", 0},
        {"Ja", "Hausanschluss", "Gasströmungswächter", 1},
        {"ja", "Hausanschluss", "Zähler/SAV", 1},
        {"Ja", "Hausanschluss", "Brand", 2},
        {"Ja", "Hausanschluss", "Baggerschaden", 2},
        {"Ja", "Hausanschluss", "brand", 99999999},
        {"Ja", "Inneninstallation", "unbekannt", 3},
        {"Ja", "Inneninstallation", "Siehe Bemerkung", 3},
        {"Ja", "Inneninstallation", "Zähler", 99999999},
        {"Ja", "M+R Anlage", "siehe Bemerkung", 4},
        {"Ja", "Hochdruckleitung", "Leitungsschaden", 4},
        {"Ja", "Ortsnetz", "Unbekannt", 99999999},
        {"Ja", "ortsnetz", "Brand", 99999999},
    };
    // The three texts are decoded as UTF-8 because some rows contain umlauts; a plain byte
    // comparison with another encoding would miss them.
    for (const auto& [austritt, teil, art, erwartet] : faelle)
        EXPECT_EQ(CGasmisc::gib_hausanschlussteil_aus_angaben(QString::fromUtf8(austritt), QString::fromUtf8(teil),
                                                             QString::fromUtf8(art)),
                  erwartet)
            << austritt << "/" << teil << "/" << art;
}

TEST_F(GasmiscCodes, PruefungsnamenNachKundenversion)
{
    EXPECT_EQ(CGasmisc::gib_pruefungsname(0), QString("BNetzA"));
    EXPECT_EQ(CGasmisc::gib_pruefungsname(1), QString("DVGW"));
    EXPECT_EQ(CGasmisc::gib_pruefungsname(2), QString("Meldung"));
    EXPECT_EQ(CGasmisc::gib_pruefungsname(3), QString("EVU"));
    EXPECT_EQ(CGasmisc::gib_pruefungsname(4), QString("Statistik"));
    EXPECT_EQ(CGasmisc::gib_pruefungsname(5), QString("?pn?"));
    EXPECT_EQ(CGasmisc::gib_pruefungsname(-1), QString("?pn?"));
    // Version 24 renames class 1 and leaves class 2 alone; version 25 then renames class 2, which
    // from there on has the same name as class 4 has by default. A name is therefore no unique key
    // for a class.
    setze_kundenversion(24);
    EXPECT_EQ(CGasmisc::gib_pruefungsname(1), QString::fromUtf8("ÖVGW"));
    EXPECT_EQ(CGasmisc::gib_pruefungsname(2), QString("Meldung"));
    setze_kundenversion(25);
    EXPECT_EQ(CGasmisc::gib_pruefungsname(2), QString("Statistik"));
    // The second name function must follow the customer version in the same way.
    EXPECT_EQ(CGasmisc::gib_plausi_klassen_name(2), QString("Statistik"));
}

TEST(GasmiscWert, NichtGesetztWirdNull)
{
    EXPECT_EQ(CGasmisc::gib_wert_oder_null(99999999.0), 0.0);
    // The fraction is cut off before the comparison: 99999999.5 counts as not set and becomes 0,
    // while 99999998.9 is kept, which rounding would have turned into the not-set value.
    EXPECT_EQ(CGasmisc::gib_wert_oder_null(99999999.5), 0.0);
    EXPECT_EQ(CGasmisc::gib_wert_oder_null(99999998.9), 99999998.9);
    EXPECT_EQ(CGasmisc::gib_wert_oder_null(100000000.0), 100000000.0);
    EXPECT_EQ(CGasmisc::gib_wert_oder_null(-3.25), -3.25);
    EXPECT_EQ(CGasmisc::gib_wert_oder_null(0.0), 0.0);
    // 1e300 does not fit into an integer, so the check must not rely on converting any value to
    // int: such a conversion is undefined in C++ when the value is out of range.
    EXPECT_EQ(CGasmisc::gib_wert_oder_null(1e300), 1e300);
}

}  // namespace
