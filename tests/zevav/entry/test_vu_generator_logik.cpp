/*
 * Tests the logic that turns rows of text cells into supply stages of a fault, along with the
 * steps around it: column roles read from a SELECT, suggested times, durations and queries with
 * bound values. The usual path is that fall() makes a fault, leitsystem() the column map and
 * zeile() the cells, after which uebernehme_zeile() or erzeuge_stufen() fills stages whose getters
 * are compared. uebernehme_zeile() needs a stage already created on the fault, while
 * erzeuge_stufen() adds its own. The customer version set with kunde() outlasts a single call, so
 * tests that change it put it back to 0. The database tests run the same path from a SQLite table
 * onwards.
 */
#include "zevav/entry/vu_generator_logik.h"

#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vutyptexte.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/steuer/einstellungswerte.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

using erfassung_test::ErfassungTest;
using namespace vu_generator;

// Power value of a stage to which no power was given. The expectations compare with it directly,
// so "not given" must stay this number and not become 0.
constexpr double NGD = 99999999.0;

// Shared helpers for the row tests. The faults come from the base fixture's stoerung(), and the
// tests use the returned pointers without deleting them.
class VuGeneratorLogik : public ErfassungTest {
protected:
    // A fault of the capture mode, voltage group and year, begun 05.03. 08:00.
    CStoerung* fall(int modus, int spgruppe, unsigned jahr)
    {
        CStoerung* s = stoerung(modus, spgruppe, true, jahr);
        // The begin is fixed at 08:00 because later expectations are worked out from it: the time
        // suggestion, for example, takes five minutes off and expects 07:55.
        s->setze_ta(CZeitVDN(5, 3, static_cast<int>(jahr), 8, 0, 0, 0));
        return s;
    }

    // Control-system columns in the given role order (names of SELECT).
    static SUebernahme leitsystem(const QStringList& namen, unsigned kv = 0)
    {
        SUebernahme u;
        // With nach_rollen set, cells are found through the column map. The tests for customer
        // version 2 leave it unset and pass identifier, name and power in fixed places instead.
        u.nach_rollen = true;
        u.leitsystem = true;
        u.kundenversion = kv;
        // The defaults go in first, since reading the SELECT replaces them when it knows at least
        // one name and leaves them standing when it knows none.
        setze_leitsystem_standard(u.spalten, kv);
        lese_spalten_aus_select(u.spalten, CQString("SELECT " + namen.join(QLatin1Char(',')) + " FROM VU"), {});
        return u;
    }

    static SZeile zeile(const QStringList& zellen)
    {
        // Cells keep the order of the list, which must be the order of the names given to
        // leitsystem(). Texts go in untrimmed, so padded ones such as "400     " reach the tested
        // code with their blanks.
        SZeile z;
        for (const QString& t : zellen) z.emplace_back(t);
        return z;
    }
};

// Role columns: powers by voltage level, year and capture mode; the second
// stage of a row with a customer-transformer part.
TEST_F(VuGeneratorLogik, RollenzeileLeistungenUndZweiteStufe)
{
    // One row and what it must give. The mva2 and kunden2 fields count only where zweite is true;
    // the other cases put 0 there as a filler that is not compared.
    struct Fall {
        const char* name;
        int modus;
        int spgruppe;
        unsigned jahr;
        QStringList namen;
        QStringList zellen;
        double mva1;
        uint32_t kunden1;
        int typ1;
        bool zweite;
        double mva2;
        uint32_t kunden2;
    };
    // The year is filled in with arg() so that the row's date falls in the same year as its fault.
    // The odd 27 seconds would expose a time cut to whole minutes.
    const QString b = QStringLiteral("05.03.%1 08:10:27");
    const QString e = QStringLiteral("05.03.%1 09:00:00");
    const QStringList mit_rn3{"BEGINN", "ENDE", "RN2", "RN3", "STATNAM", "STATID"};
    // With RT present, its 7 becomes the customer count of the first stage and the second stage
    // gets 1; without RT both counts stay at 99999999.
    const QStringList mit_rt{"BEGINN", "ENDE", "RN2", "RN3", "RT", "STATNAM", "STATID"};
    const QStringList mit_last{"BEGINN", "ENDE", "RN2", "LAST", "STATNAM", "STATID"};
    // Cell powers are divided by 1000, so 400 gives 0.4. At voltage group 2 in 2012, RN3 becomes a
    // second stage of type 1 with 0.25; in 2005 both add up to 0.65 in a single stage. If RN2 is
    // empty, the first stage itself takes the 0.25 and type 1. A text of "0.1" is too small and
    // leaves the power unset, while "1,5" still gives 0.0015. At group 0, RN2 is the customer
    // count 37 and no power is taken from the row.
    const Fall faelle[] = {
        {"MS 2012 zwei Stufen", 0, 2, 2012, mit_rn3, {b.arg(2012), e.arg(2012), "400     ", "250     ", "ST1", "L1"},
         0.4, 99999999u, 0, true, 0.25, 99999999u},
        {"MS 2012 mit RT", 0, 2, 2012, mit_rt, {b.arg(2012), e.arg(2012), "400", "250", "7", "ST1", "L1"}, 0.4, 7u,
         0, true, 0.25, 1u},
        {"NS: RN2 sind Netzbenutzer", 0, 0, 2012, mit_rn3, {b.arg(2012), e.arg(2012), "37", "250", "ST1", "L1"}, NGD,
         37u, 0, false, 0, 0},
        {"Dezimalkomma", 0, 2, 2012, mit_rn3, {b.arg(2012), e.arg(2012), "1,5", "", "ST1", "L1"}, 0.0015, 99999999u, 0,
         false, 0, 0},
        {"P1 zu klein", 0, 2, 2012, mit_rn3, {b.arg(2012), e.arg(2012), "0.1", "", "ST1", "L1"}, NGD, 99999999u, 0,
         false, 0, 0},
        {"LAST vor RN2", 0, 2, 2012, mit_last, {b.arg(2012), e.arg(2012), "999", "300", "ST1", "L1"}, 0.3, 99999999u,
         0, false, 0, 0},
        {"2005 eine Summe", 0, 2, 2005, mit_rn3, {b.arg(2005), e.arg(2005), "400", "250", "ST1", "L1"}, 0.65,
         99999999u, 0, false, 0, 0},
        {"2005 leer", 0, 2, 2005, mit_rn3, {b.arg(2005), e.arg(2005), "", "", "ST1", "L1"}, NGD, 99999999u, 0, false,
         0, 0},
        {"nur Trafo-Teil", 0, 2, 2012, mit_rn3, {b.arg(2012), e.arg(2012), "", "250", "ST1", "L1"}, 0.25, 99999999u,
         1, false, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStoerung* s = fall(f.modus, f.spgruppe, f.jahr);
        const SUebernahme u = leitsystem(f.namen);
        CVersorgungsstufen* vu = s->neue_versorgungsstufe(true);
        // beginn and ende go in invalid here, so the times checked below can come only from the
        // row's own cells.
        CZeitVDN beginn;
        CZeitVDN ende;
        const SZeilenergebnis erg = uebernehme_zeile(*s, *vu, zeile(f.zellen), u, beginn, ende);
        // The tolerance allows for rounding in the division by 1000. It does no harm to the unset
        // value, which a double holds exactly.
        EXPECT_NEAR(vu->gib_unterbr_scheinleistung_direkt(), f.mva1, 1e-9);
        EXPECT_EQ(vu->gib_anz_unterbr_kunden_direkt(), f.kunden1);
        EXPECT_EQ(vu->gib_vutyp(), f.typ1);
        // The seconds of the row's times are kept.
        EXPECT_EQ(vu->gib_beginn_direkt(), CZeitVDN(5, 3, static_cast<int>(f.jahr), 8, 10, 27, 0));
        EXPECT_EQ(vu->gib_ende_direkt(), CZeitVDN(5, 3, static_cast<int>(f.jahr), 9, 0, 0, 0));
        EXPECT_EQ(QString(vu->gib_stkennung()), QStringLiteral("ST1"));
        EXPECT_EQ(QString(vu->gib_sttext()), QStringLiteral("L1"));
        // This has to be an ASSERT: with a plain EXPECT, a missing second stage would be
        // dereferenced further down as a null pointer.
        ASSERT_EQ(erg.zweite != nullptr, f.zweite);
        // The second stage is not just returned but also entered in the fault's own list, next to
        // the one created by the test.
        EXPECT_EQ(s->gib_versorgungsstufen().size(), f.zweite ? 2u : 1u);
        if (!erg.zweite) continue;
        EXPECT_NEAR(erg.zweite->gib_unterbr_scheinleistung_direkt(), f.mva2, 1e-9);
        EXPECT_EQ(erg.zweite->gib_vutyp(), 1);
        EXPECT_EQ(erg.zweite->gib_anz_unterbr_kunden_direkt(), f.kunden2);
        // The second stage describes the same interruption, so it must carry the times and station
        // texts of the first; only power, type and customer count differ.
        EXPECT_EQ(erg.zweite->gib_beginn_direkt(), vu->gib_beginn_direkt());
        EXPECT_EQ(erg.zweite->gib_ende_direkt(), vu->gib_ende_direkt());
        EXPECT_EQ(QString(erg.zweite->gib_stkennung()), QStringLiteral("ST1"));
        EXPECT_EQ(QString(erg.zweite->gib_sttext()), QStringLiteral("L1"));
    }
}

// High voltage: the powers go to the active power.
TEST_F(VuGeneratorLogik, HochspannungWirkleistung)
{
    CStoerung* s = fall(0, 5, 2012);
    CVersorgungsstufen* vu = s->neue_versorgungsstufe(true);
    CZeitVDN b, e;
    uebernehme_zeile(*s, *vu, zeile({"05.03.2012 08:10:00", "05.03.2012 09:00:00", "400", "", "A", "B"}),
                     leitsystem({"BEGINN", "ENDE", "RN2", "RN3", "STATNAM", "STATID"}), b, e);
    // The "400" that gives 0.4 of apparent power at voltage group 2 lands here in the active
    // power, with the same division by 1000.
    EXPECT_NEAR(vu->gib_unterbr_wirkleistung_direkt(), 0.4, 1e-9);
    // The apparent power must stay unset, otherwise the same load would stand in the stage twice.
    EXPECT_EQ(vu->gib_unterbr_scheinleistung_direkt(), NGD);
}

// Capture modes 2 and 3: counts not scaled, the transformer flag, the eight
// network-user groups behind the role columns.
TEST_F(VuGeneratorLogik, Modus2NetzbenutzerUndGruppen)
{
    {
        CStoerung* s = fall(2, 2, 2020);
        CVersorgungsstufen* vu = s->neue_versorgungsstufe(true);
        CZeitVDN b, e;
        uebernehme_zeile(*s, *vu, zeile({"05.03.2020 08:10:00", "05.03.2020 09:00:00", "", "12", "A", "B"}),
                         leitsystem({"BEGINN", "ENDE", "RN2", "RT", "STATNAM", "STATID"}), b, e);
        // RT is taken as it stands: "12" means 12 customers, without the factor of 1000 used for
        // powers.
        EXPECT_EQ(vu->gib_anz_unterbr_kunden_direkt(), 12u);
        EXPECT_EQ(vu->gib_vutyp(), 0);
    }
    // gruppen tells whether the eight group columns are to be read; where it is false, the group
    // fields and the customer count must stay unset.
    struct Fall {
        const char* name;
        unsigned jahr;
        QStringList namen;
        const char* trafo;
        bool gruppen;
    };
    // Ten role columns (highest index 9), then 12 extra columns: 22 in all.
    QStringList zehn{"BEGINN", "ENDE", "RN2", "RT", "STATNAM", "STATID", "MSMSTRAFO", "X1", "X2", "LTYP"};
    // The second name list has the same 22 columns, but one role sits among the extra ones, which
    // must stop the group reading.
    QStringList spaet = zehn;
    // LTYP gives way to a name without a role, so that BST, placed below at 10 + 4 = 14, becomes
    // the highest role index.
    spaet[9] = QStringLiteral("X3");
    for (int i = 0; i < 12; ++i) {
        zehn << QStringLiteral("G%1").arg(i);
        spaet << (i == 4 ? QStringLiteral("BST") : QStringLiteral("G%1").arg(i));
    }
    // Each case after the first changes one condition against it: a role on column 14, the year
    // 2014, or a set transformer flag. Any one of them is enough to switch the groups off.
    const Fall faelle[] = {
        {"Gruppen ab Spalte 14", 2020, zehn, "N", true},
        {"Rolle auf Spalte 14", 2020, spaet, "N", false},
        {"Jahr 2014", 2014, zehn, "N", false},
        {"MS-MS-Trafo", 2020, zehn, "ja", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStoerung* s = fall(2, 2, f.jahr);
        const SUebernahme u = leitsystem(f.namen);
        // The groups sit in columns 14 to 21, so the map must know all 22 columns. The cells below
        // are built to the same width.
        ASSERT_EQ(u.spalten.anzahl, 22);
        QStringList zellen{"05.03.2020 08:10:00", "05.03.2020 09:00:00", "", "", "A", "B", f.trafo, "", "", ""};
        // Column 10 + i holds i + 1, so column 14 holds 5 and column 21 holds 12. Distinct numbers
        // show a group read from the wrong column.
        for (int i = 0; i < 12; ++i) zellen << QString::number(i + 1);
        // Replaces the 8 in column 17 to show what an unreadable group cell does.
        zellen[17] = QStringLiteral("keine Zahl");
        CVersorgungsstufen* vu = s->neue_versorgungsstufe(true);
        CZeitVDN b, e;
        uebernehme_zeile(*s, *vu, zeile(zellen), u, b, e);
        // "ja" in MSMSTRAFO sets type 1, the type also given to a customer-transformer part in
        // capture mode 0.
        if (QString(f.trafo) == QLatin1String("ja")) EXPECT_EQ(vu->gib_vutyp(), 1);
        if (f.gruppen) {
            // Columns 14 to 21 hold 5, 6, 7, "keine Zahl", 9 ... 12.
            EXPECT_EQ(vu->gib_rt_r_s(), 5);
            EXPECT_EQ(vu->gib_rt_r_i(), 6);
            EXPECT_EQ(vu->gib_rt_r_l(), 7);
            // The unreadable cell counts as 0 and not as unset, because the groups as a whole were
            // read.
            EXPECT_EQ(vu->gib_rt_k_e(), 0);
            EXPECT_EQ(vu->gib_rt_k_s(), 12);
            // 18 equals 5 + 6 + 7 with the unreadable cell as 0. All eight columns together would
            // give 60, so the direct count does not take in every group.
            EXPECT_EQ(vu->gib_anz_unterbr_kunden_direkt(), 18u);
        } else {
            EXPECT_EQ(vu->gib_rt_r_s(), 99999999);
            // The RT cell is empty in these rows, so without the groups nothing supplies a
            // customer count.
            EXPECT_EQ(vu->gib_anz_unterbr_kunden_direkt(), 99999999u);
        }
    }
}

TEST_F(VuGeneratorLogik, RelevanzTrennerUndTyp)
{
    struct Fall {
        const char* text;
        bool relevant;
    };
    // An empty cell counts as relevant, so rows without an entry are not dropped from the figures.
    // A text that is neither yes nor no, such as "x", counts as not relevant. Upper and lower case
    // and the short forms are accepted.
    for (const Fall f : {Fall{"n", false}, Fall{"Nein", false}, Fall{"", true}, Fall{"ja", true}, Fall{"J", true},
                         Fall{"x", false}}) {
        SCOPED_TRACE(f.text);
        CStoerung* s = fall(0, 2, 2020);
        CVersorgungsstufen* vu = s->neue_versorgungsstufe(true);
        CZeitVDN b, e;
        uebernehme_zeile(*s, *vu, zeile({"05.03.2020 08:10:00", "05.03.2020 09:00:00", "", "", "A", "B", f.text}),
                         leitsystem({"BEGINN", "ENDE", "RN2", "RT", "STATNAM", "STATID", "VDNRELEVANT"}), b, e);
        EXPECT_EQ(vu->ist_vdnrelevant(), f.relevant);
    }
    {
        // Customer version 5: the prefix blank goes, name and id swap.
        kunde(5);
        CStoerung* s = fall(0, 2, 2020);
        // In the other tests STATNAM fills the identifier and STATID the text. With version 5 it
        // is the reverse: the name from STATNAM becomes the text and 4711 from STATID the
        // identifier.
        SUebernahme u = leitsystem({"BEGINN", "ENDE", "RN2", "RT", "STATNAM", "STATID"}, 5);
        // The blank to be cut off is taken from trenner. baue_leitsystem_zellen() puts the same
        // prefix in front, so the two must agree.
        u.spalten.trenner = CQString(" ");
        CVersorgungsstufen* vu = s->neue_versorgungsstufe(true);
        CZeitVDN b, e;
        uebernehme_zeile(*s, *vu, zeile({"05.03.2020 08:10:00", "05.03.2020 09:00:00", "", "", " Nordstadt", " 4711"}),
                         u, b, e);
        EXPECT_EQ(QString(vu->gib_sttext()), QStringLiteral("Nordstadt"));
        EXPECT_EQ(QString(vu->gib_stkennung()), QStringLiteral("4711"));
        // Back to the default version, because the next block and later tests count on the plain
        // assignment of name and identifier.
        kunde(0);
    }
    {
        // An interruption type no entry of the fault has leaves the type.
        CStoerung* s = fall(0, 2, 2020);
        const SUebernahme u = leitsystem({"BEGINN", "ENDE", "RN2", "LTYP", "STATNAM", "STATID"});
        CVersorgungsstufen* vu = s->neue_versorgungsstufe(true);
        // Type 2 is preset because it is neither the usual 0 nor the 1 expected below; an
        // overwritten type would show.
        vu->setze_vutyp(2);
        CZeitVDN b, e;
        uebernehme_zeile(*s, *vu, zeile({"05.03.2020 08:10:00", "05.03.2020 09:00:00", "400", "Unbekannt", "A", "B"}),
                         u, b, e);
        EXPECT_EQ(vu->gib_vutyp(), 2);
        // The text is fetched for this fault's voltage level and capture mode, as the name of a
        // type is looked up with both. A literal here would tie the test to one wording.
        const QString lv = gib_vutyp_name(1, s->gib_spannungsebene(), s->gib_erfassungsmodus());
        uebernehme_zeile(*s, *vu, zeile({"05.03.2020 08:10:00", "05.03.2020 09:00:00", "400", lv, "A", "B"}), u, b, e);
        EXPECT_EQ(vu->gib_vutyp(), 1);
    }
}

// A row time that is no time keeps the dialog's time; the program goes on.
TEST_F(VuGeneratorLogik, UngueltigeZeilenzeitBehaeltDialogzeit)
{
    CStoerung* s = fall(0, 2, 2020);
    CVersorgungsstufen* vu = s->neue_versorgungsstufe(true);
    // Both times go in as the dialog would pass them. The first cell is unreadable and the second
    // empty, and neither may replace them. 07:00 also differs from the fault's 08:00, so a
    // fallback to the fault's begin would be noticed.
    CZeitVDN b(5, 3, 2020, 7, 0, 0, 0);
    CZeitVDN e(5, 3, 2020, 9, 0, 0, 0);
    uebernehme_zeile(*s, *vu, zeile({"kaputt", "", "400", "", "A", "B"}),
                     leitsystem({"BEGINN", "ENDE", "RN2", "RT", "STATNAM", "STATID"}), b, e);
    EXPECT_EQ(vu->gib_beginn_direkt(), CZeitVDN(5, 3, 2020, 7, 0, 0, 0));
    EXPECT_EQ(vu->gib_ende_direkt(), CZeitVDN(5, 3, 2020, 9, 0, 0, 0));
}

// Fixed columns of customer version 2: the station kind from the
// identifier; an unknown kind refuses the row and leaves no stage behind.
TEST_F(VuGeneratorLogik, Kunde2StationsartUndAblehnung)
{
    kunde(2);
    // A typ of -1 stands for a refused row; other values are the expected type of the stage.
    struct Fall {
        const char* kennung;
        unsigned jahr;
        int typ;
    };
    // The letter before the dash decides: K gives 1 and N gives 0. W depends on the year of the
    // fault, 0 in 2012 and 2 in 2013. X is unknown and refused.
    for (const Fall f : {Fall{"K-12", 2012, 1}, Fall{"N-3", 2012, 0}, Fall{"W-7", 2012, 0}, Fall{"W-7", 2013, 2},
                         Fall{"X-1", 2013, -1}}) {
        SCOPED_TRACE(testing::Message() << f.kennung << " " << f.jahr);
        CStoerung* s = fall(0, 2, f.jahr);
        // No roles are set, so the cells are read as identifier, name and power. The power is
        // already in the stage's unit here: "0.4" stays 0.4 and is not divided by 1000.
        SUebernahme u;
        u.kundenversion = 2;
        // These rows hold no times, so the begin and end passed to the call are the ones available
        // to the stage.
        const SErzeugt erg = erzeuge_stufen(*s, {zeile({f.kennung, "Nord", "0.4"})}, {0}, u,
                                            CZeitVDN(5, 3, static_cast<int>(f.jahr), 8, 0, 0, 0),
                                            CZeitVDN(5, 3, static_cast<int>(f.jahr), 9, 0, 0, 0));
        if (f.typ < 0) {
            EXPECT_TRUE(erg.stufen.empty());
            // Refused rows are reported by their index in the row list, which lets the caller
            // point at them.
            EXPECT_EQ(erg.abgelehnt, std::vector<int>{0});
            EXPECT_TRUE(s->gib_versorgungsstufen().empty());
            continue;
        }
        ASSERT_EQ(erg.stufen.size(), 1u);
        EXPECT_EQ(erg.stufen[0]->gib_vutyp(), f.typ);
        EXPECT_NEAR(erg.stufen[0]->gib_unterbr_scheinleistung_direkt(), 0.4, 1e-9);
        EXPECT_EQ(QString(erg.stufen[0]->gib_sttext()), QStringLiteral("Nord"));
    }
    kunde(0);
}

// Each marked row gives one stage, even when marked twice; a row that a
// stage already stands for gives none.
TEST_F(VuGeneratorLogik, KeineStufeDoppelt)
{
    CStoerung* s = fall(0, 2, 2020);
    const SUebernahme u = leitsystem({"BEGINN", "ENDE", "RN2", "RT", "STATNAM", "STATID"});
    const std::vector<SZeile> zeilen{
        zeile({"05.03.2020 08:10:00", "05.03.2020 09:00:00", "400", "", "A", "L1"}),
        zeile({"05.03.2020 08:20:00", "05.03.2020 09:30:00", "300", "", "B", "L2"}),
    };
    // Rows 1 and 0 are marked twice and out of order. The stages still come in row order, A before
    // B. The empty times are harmless because each row brings its own.
    const SErzeugt erste = erzeuge_stufen(*s, zeilen, {1, 0, 1, 0}, u, CZeitVDN(), CZeitVDN());
    ASSERT_EQ(erste.stufen.size(), 2u);
    EXPECT_EQ(QString(erste.stufen[0]->gib_stkennung()), QStringLiteral("A"));
    EXPECT_EQ(QString(erste.stufen[1]->gib_stkennung()), QStringLiteral("B"));
    EXPECT_TRUE(ist_zeile_vergeben(*s, zeilen[0], u.spalten, true, 0));
    // The second call has no memory of the first; it recognises the rows by the stages the fault
    // already holds.
    const SErzeugt zweite = erzeuge_stufen(*s, zeilen, {0, 1}, u, CZeitVDN(), CZeitVDN());
    EXPECT_TRUE(zweite.stufen.empty());
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(zweite.vergeben, (std::vector<int>{0, 1}));
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 2u);
}

// A batch numbers its stages as one call after the other: on from the
// highest number the fault holds, a row's second stage counted, a refused
// row leaving its number and its key free.
TEST_F(VuGeneratorLogik, StapelNummeriertWieEinzeln)
{
    CStoerung* s = fall(0, 2, 2020);
    // The higher number comes first on purpose. Counting on from the last stage would give 4,
    // counting on from the highest gives 8.
    s->neue_versorgungsstufe(true)->setze_nr(7);
    s->neue_versorgungsstufe(true)->setze_nr(3);
    const SUebernahme u = leitsystem({"BEGINN", "ENDE", "RN2", "RT", "STATNAM", "STATID"});
    const std::vector<SZeile> zeilen{
        zeile({"05.03.2020 08:10:00", "05.03.2020 09:00:00", "400", "", "A", "L1"}),
        zeile({"05.03.2020 08:20:00", "05.03.2020 09:30:00", "300", "120", "B", "L2"}),
        zeile({"05.03.2020 08:30:00", "05.03.2020 09:40:00", "200", "", "C", "L3"}),
    };
    const SErzeugt e = erzeuge_stufen(*s, zeilen, {0, 1, 2}, u, CZeitVDN(), CZeitVDN());
    // Three rows give four stages, because row B has a value in its fourth cell as well and so
    // yields a second one.
    ASSERT_EQ(e.alle, 4);
    std::vector<int> nummern;
    for (const CVersorgungsstufen* vu : s->gib_versorgungsstufen()) nummern.push_back(vu->gib_nr());
    // The two old stages keep their numbers and places. A takes 8, B takes 9 and 10 for its two
    // stages, and C takes 11.
    EXPECT_EQ(nummern, (std::vector<int>{7, 3, 8, 9, 10, 11}));
    EXPECT_EQ(s->gib_naechste_vu_nr(), 12);

    // Customer version 2 refuses a station of unknown kind: no number used.
    kunde(2);
    // A fresh fault without stages, so numbering starts at 1. Had the refused X-1 used up a
    // number, N-2 would get 2.
    CStoerung* k2 = fall(0, 2, 2013);
    SUebernahme u2;
    u2.kundenversion = 2;
    const SErzeugt e2 =
        erzeuge_stufen(*k2, {zeile({"X-1", "Nord", "0.4"}), zeile({"N-2", "Sued", "0.3"})}, {0, 1}, u2,
                       CZeitVDN(5, 3, 2013, 8, 0, 0, 0), CZeitVDN(5, 3, 2013, 9, 0, 0, 0));
    kunde(0);
    EXPECT_EQ(e2.abgelehnt, std::vector<int>{0});
    ASSERT_EQ(k2->gib_versorgungsstufen().size(), 1u);
    EXPECT_EQ(k2->gib_versorgungsstufen().front()->gib_nr(), 1);
}

// Decimal texts: digits with a point read in place, every other form as the
// system reads numbers (system notation, decimal comma).
TEST_F(VuGeneratorLogik, DezimaltexteWieBisher)
{
    struct Fall {
        const char* text;
        bool gelesen;
        double wert;
    };
    // Blanks around a number are allowed, as columns may come padded. "5." and ".5" are read, but
    // a lone point or sign is not. "1e400" is too large for a double and refused, whereas the
    // 45-digit number is read and rounded to the nearest double.
    const Fall faelle[] = {
        {"100.5     ", true, 100.5}, {"  -3", true, -3.0},  {"+2.25", true, 2.25},    {"5.", true, 5.0},
        {".5", true, 0.5},           {"1,5", true, 1.5},    {"1e3", true, 1000.0},    {"0.1", true, 0.1},
        {"", false, 0.0},            {"   ", false, 0.0},   {".", false, 0.0},        {"-", false, 0.0},
        {"1.2.3", false, 0.0},       {"abc", false, 0.0},   {"1e400", false, 0.0},
        {"123456789012345678901234567890123456789012345", true, 1.2345678901234568e44},
    };
    for (const Fall& f : faelle) {
        // The preset -1 shows whether a refused text leaves the output alone; callers can
        // therefore keep a default in it.
        double w = -1.0;
        EXPECT_EQ(lies_dezimal(QString::fromLatin1(f.text), w), f.gelesen) << f.text;
        if (f.gelesen) EXPECT_DOUBLE_EQ(w, f.wert) << f.text;
        else EXPECT_EQ(w, -1.0) << f.text;
    }
}

// The batch gives the fault the begin that one row after the other gives.
TEST_F(VuGeneratorLogik, StoerungsbeginnWieZeileFuerZeile)
{
    const SUebernahme u = leitsystem({"BEGINN", "ENDE", "RN2", "RT", "STATNAM", "STATID"});
    // The earliest begin, 07:20, stands in the middle row, so code that looked just at the first
    // or last row would give a different result.
    const std::vector<SZeile> zeilen{
        zeile({"05.03.2020 08:30:00", "05.03.2020 09:00:00", "400", "", "A", "L1"}),
        zeile({"05.03.2020 07:20:00", "05.03.2020 09:30:00", "300", "", "B", "L2"}),
        zeile({"05.03.2020 07:50:00", "05.03.2020 09:30:00", "300", "", "C", "L3"}),
    };
    // The three fault begins lie between the row times, before all of them, and nowhere (invalid).
    for (const CZeitVDN& ta : {CZeitVDN(5, 3, 2020, 8, 0, 0, 0), CZeitVDN(5, 3, 2020, 7, 0, 0, 0), CZeitVDN()}) {
        CStoerung* stapel = fall(0, 2, 2020);
        CStoerung* einzeln = fall(0, 2, 2020);
        stapel->setze_ta(ta);
        einzeln->setze_ta(ta);
        erzeuge_stufen(*stapel, zeilen, {0, 1, 2}, u, CZeitVDN(), CZeitVDN());
        for (const SZeile& z : zeilen) {
            // Fresh times for each row: filled ones from the row before would serve as fallback
            // and could hide a difference.
            CZeitVDN b, e;
            uebernehme_zeile(*einzeln, *einzeln->neue_versorgungsstufe(true), z, u, b, e);
        }
        // The two results are compared with each other and not with a fixed time, so the test
        // holds for whatever rule uebernehme_zeile() follows, as long as the batch follows it too.
        EXPECT_EQ(stapel->gib_ta(), einzeln->gib_ta()) << ta.gib_datum_zeit_text(true, true, false);
        EXPECT_EQ(stapel->gib_versorgungsstufen().size(), 3u);
    }
}

TEST_F(VuGeneratorLogik, SpaltenAusSelect)
{
    SSpalten s;
    setze_leitsystem_standard(s, 0);
    // Names are matched regardless of case. The unknown xyz gets no role but still counts as a
    // column, which keeps the positions of the others right.
    lese_spalten_aus_select(s, CQString("select beginn, ende, statnam, statid, xyz from VU_DATA where a = 1"), {});
    EXPECT_EQ(s.anzahl, 5);
    EXPECT_EQ(s.beginn, 0);
    EXPECT_EQ(s.ende, 1);
    EXPECT_EQ(s.statnam, 2);
    EXPECT_EQ(s.statid, 3);
    // A role the SELECT does not name ends up at -1, even though the defaults were set before; a
    // stale default would point at a foreign column.
    EXPECT_EQ(s.rn2, -1);
    EXPECT_EQ(QString(gib_spaltentitel(s, 0, nullptr, 0)), QStringLiteral("Beginn"));
    EXPECT_EQ(QString(gib_spaltentitel(s, 1, nullptr, 0)), QStringLiteral("Ende"));
    // A column without a role is headed by its own name in capitals, while known roles have fixed
    // titles.
    EXPECT_EQ(QString(gib_spaltentitel(s, 4, nullptr, 0)), QStringLiteral("XYZ"));

    // Both transformer names: the later wins, the earlier is an extra column
    // with an empty header.
    SSpalten t;
    lese_spalten_aus_select(t, CQString("SELECT BEGINN, MSMSTRAFO, KDTRAFO FROM T"), {});
    EXPECT_EQ(t.trafo, 2);
    EXPECT_EQ(QString(gib_spaltentitel(t, 1, nullptr, 0)), QString());
    EXPECT_EQ(QString(gib_spaltentitel(t, 2, nullptr, 0)), QStringLiteral("MS-MS\nTrafo"));

    // The column map: an expression takes the role of its logical name.
    SSpalten m;
    // Each pair holds the logical name first and the expression second. VU_START matches
    // "vu_start" in spite of the case and becomes the begin. "Weiteres" is no role, so it serves
    // as the title of its column.
    lese_spalten_aus_select(m, CQString("SELECT VU_START, SONST FROM T"),
                            {{CQString("BEGINN"), CQString("vu_start")}, {CQString("Weiteres"), CQString("SONST")}});
    EXPECT_EQ(m.beginn, 0);
    EXPECT_EQ(QString(gib_spaltentitel(m, 1, nullptr, 0)), QStringLiteral("Weiteres"));

    // No known name: the default roles stay.
    SSpalten d;
    setze_leitsystem_standard(d, 8);
    lese_spalten_aus_select(d, CQString("SELECT A, B FROM T"), {});
    // Seven columns, although the SELECT names two: the whole default set for version 8 is kept,
    // its count included.
    EXPECT_EQ(d.anzahl, 7);
    EXPECT_EQ(d.bst, 6);
    EXPECT_EQ(d.statnam, 4);
}

TEST_F(VuGeneratorLogik, ZellenDerLeitsystemzeile)
{
    CStoerung* st = fall(0, 2, 2020);
    SSpalten s;
    // The names cover the positions 0 to 9, and the indices checked below follow this order: RN3
    // is 2, RT is 3, RN4 is 4.
    lese_spalten_aus_select(s, CQString("SELECT BEGINN,ENDE,RN3,RT,RN4,AREA,MSMSTRAFO,STATNAM,STATID,EXTRA FROM T"), {});
    SLeitsystemZeile z;
    z.beginn = CQString("05.03.2020 08:10:00");
    z.wert3 = CQString("250     ");
    z.statnam = CQString("A");
    z.statid = CQString("L1");
    z.trafo = true;
    z.area = 1;
    // Extra texts are found by column position, not by a running number. The list therefore spans
    // all ten columns, and EXTRA takes index 9.
    z.zusatz = std::vector<CQString>(10, CQString());
    z.zusatz[9] = CQString("extra");
    // Counts left unset stay empty cells, never the number 99999999.
    SZeile zeile = baue_leitsystem_zellen(z, s, st);
    ASSERT_EQ(zeile.size(), 10u);
    EXPECT_EQ(QString(zeile[2]), QStringLiteral("250     "));
    EXPECT_EQ(QString(zeile[3]), QString());
    EXPECT_EQ(QString(zeile[4]), QString());
    // The area number 1 is shown as "S", and the set transformer flag in the next column as "J".
    EXPECT_EQ(QString(zeile[5]), QStringLiteral("S"));
    EXPECT_EQ(QString(zeile[6]), QStringLiteral("J"));
    EXPECT_EQ(QString(zeile[9]), QStringLiteral("extra"));
    z.rt = 17;
    z.rn4 = 2;
    zeile = baue_leitsystem_zellen(z, s, st);
    EXPECT_EQ(QString(zeile[3]), QStringLiteral("17"));
    EXPECT_EQ(QString(zeile[4]), QStringLiteral("2"));

    // The stage read back from the row with unset counts keeps them unset.
    z.rt = NG;
    z.rn4 = NG;
    SUebernahme u;
    u.spalten = s;
    u.nach_rollen = true;
    u.leitsystem = true;
    CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
    CZeitVDN b, e;
    // Goes the whole way round: unset count, empty cell, unset count. Had the cell held "0", the
    // stage would claim that nobody was cut off.
    uebernehme_zeile(*st, *vu, baue_leitsystem_zellen(z, s, st), u, b, e);
    EXPECT_EQ(vu->gib_anz_unterbr_kunden_direkt(), 99999999u);
    EXPECT_EQ(vu->gib_anz_unterbr_stationen_direkt(), 99999999u);

    // Customer version 5: the prefix before the station cells.
    SSpalten k;
    // The defaults for version 5 place the station name in column 4, the cell checked below. The
    // blank set here is the prefix that uebernehme_zeile() cuts off again.
    setze_leitsystem_standard(k, 5);
    k.trenner = CQString(" ");
    SLeitsystemZeile z5;
    z5.statnam = CQString("Nordstadt");
    EXPECT_EQ(QString(baue_leitsystem_zellen(z5, k, st)[4]), QStringLiteral(" Nordstadt"));
}

TEST_F(VuGeneratorLogik, Zeitvorschlag)
{
    {
        CStoerung* s = fall(0, 2, 2024);
        CVersorgungsstufen* a = s->neue_versorgungsstufe(true);
        a->setze_beginn_direkt(CZeitVDN(5, 3, 2024, 8, 10, 0, 0));
        a->setze_ende_direkt(CZeitVDN(5, 3, 2024, 8, 40, 0, 0));
        CVersorgungsstufen* b = s->neue_versorgungsstufe(true);
        b->setze_beginn_direkt(CZeitVDN(5, 3, 2024, 8, 30, 0, 0));
        b->setze_ende_direkt(CZeitVDN(5, 3, 2024, 9, 0, 0, 0));
        // The earliest begin among the stages is 08:10 and the latest end 09:00. Five minutes
        // earlier and five hours later give 08:05 and 14:00.
        const SZeitraum z = schlage_zeiten_vor(*s, CQString(), CQString());
        EXPECT_EQ(z.beginn, CZeitVDN(5, 3, 2024, 8, 5, 0, 0));
        EXPECT_EQ(z.ende, CZeitVDN(5, 3, 2024, 14, 0, 0, 0));
    }
    {
        CStoerung* s = fall(0, 2, 2024);
        // Without stages the fault's begin stands in for both: 08:00 less five minutes is 07:55,
        // and 08:00 plus five hours is 13:00.
        const SZeitraum z = schlage_zeiten_vor(*s, CQString(), CQString());
        EXPECT_EQ(z.beginn, CZeitVDN(5, 3, 2024, 7, 55, 0, 0));
        EXPECT_EQ(z.ende, CZeitVDN(5, 3, 2024, 13, 0, 0, 0));
        // The last take-over, then the offsets; a text that is no time is
        // passed over.
        const SZeitraum l = schlage_zeiten_vor(*s, CQString("04.03.2024 10:00:00"), CQString("kein Datum"));
        // Begin and end are settled separately. The readable text gives 10:00 less five minutes on
        // the day before, while the unreadable one falls back to the fault's 08:00 plus five
        // hours.
        EXPECT_EQ(l.beginn, CZeitVDN(4, 3, 2024, 9, 55, 0, 0));
        EXPECT_EQ(l.ende, CZeitVDN(5, 3, 2024, 13, 0, 0, 0));
    }
    {
        // Calls stoerung() directly, so this fault has capture mode 1 and does not get the 08:00
        // from fall(). No suggestion is made, and callers must expect invalid times.
        CStoerung* s = stoerung(1, 2, true, 2024);
        const SZeitraum z = schlage_zeiten_vor(*s, CQString(), CQString());
        EXPECT_TRUE(z.beginn.ist_ungueltig());
        EXPECT_TRUE(z.ende.ist_ungueltig());
    }
}

TEST_F(VuGeneratorLogik, BeginnAnpassungUndDauer)
{
    const CZeitVDN ta(5, 3, 2024, 8, 0, 0, 0);
    struct Fall {
        int versatz;
        bool wird_stoerungsbeginn;
    };
    // A begin less than a minute before the fault's begin is taken as the same moment: 59 seconds
    // early becomes 08:00:00, 60 seconds early stays 07:59:00. A begin after it is left alone.
    for (const Fall f : {Fall{-30, true}, Fall{-59, true}, Fall{-60, false}, Fall{-600, false}, Fall{10, false}}) {
        CZeitVDN b = ta;
        b.addiere_sekunden(f.versatz);
        EXPECT_EQ(passe_beginn_an(b, ta), f.wird_stoerungsbeginn ? ta : b) << f.versatz;
    }

    const char* alt = std::getenv("TZ");
    // The text is copied because setenv() may make the pointer from getenv() stale. Afterwards alt
    // serves only to tell whether TZ was set at all.
    const std::string alte_zone = alt ? alt : "";
    // Two of the durations below cross a clock change, so their values hold only in a zone with
    // these switching days.
    setenv("TZ", "Europe/Berlin", 1);
    // Makes the C library take up the changed TZ.
    tzset();
    struct Dauer {
        CZeitVDN beginn;
        CZeitVDN ende;
        int64_t sekunden;
    };
    // On 31.03. the clock skips an hour, so 01:30 to 03:30 lasts 3600 seconds; on 27.10. an hour
    // is repeated and the same span lasts 10800. Across midnight, 23:30:00 to 00:15:30 is 45
    // minutes and 30 seconds, or 2730. An end equal to or before the begin, or an invalid time,
    // gives NG and not zero or a negative number.
    const Dauer dauern[] = {
        {CZeitVDN(5, 3, 2024, 8, 0, 0, 0), CZeitVDN(5, 3, 2024, 9, 0, 0, 0), 3600},
        {CZeitVDN(5, 3, 2024, 23, 30, 0, 0), CZeitVDN(6, 3, 2024, 0, 15, 30, 0), 2730},
        {CZeitVDN(31, 3, 2024, 1, 30, 0, 0), CZeitVDN(31, 3, 2024, 3, 30, 0, 0), 3600},
        {CZeitVDN(27, 10, 2024, 1, 30, 0, 0), CZeitVDN(27, 10, 2024, 3, 30, 0, 0), 10800},
        {CZeitVDN(5, 3, 2024, 8, 0, 0, 0), CZeitVDN(5, 3, 2024, 8, 0, 0, 0), NG},
        {CZeitVDN(5, 3, 2024, 9, 0, 0, 0), CZeitVDN(5, 3, 2024, 8, 0, 0, 0), NG},
        {CZeitVDN(), CZeitVDN(5, 3, 2024, 8, 0, 0, 0), NG},
    };
    for (const Dauer& d : dauern)
        EXPECT_EQ(gib_dauer_sekunden(d.beginn, d.ende), d.sekunden) << d.beginn.gib_datum_zeit_text(true, true, false);
    // An unset TZ must be removed again and not set to an empty text, which the C library treats
    // differently.
    if (alt)
        setenv("TZ", alte_zone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(VuGeneratorLogik, Filterteil)
{
    struct Fall {
        const char* text;
        unsigned pos;
        const char* teil;
    };
    // Parts are separated by semicolons and counted from 0. A position past the last part gives an
    // empty text, as with "K-123" and position 1.
    for (const Fall f : {Fall{"K-123;Station Nord", 1, "Station Nord"}, Fall{"K-123;Station Nord", 0, "K-123"},
                         Fall{"K-123", 1, ""}, Fall{"", 0, ""}, Fall{"a;b;c", 2, "c"}})
        EXPECT_EQ(QString(gib_filterteil(CQString(f.text), f.pos)), QString::fromUtf8(f.teil)) << f.text;
}

// The placeholders become bound values in text order; an invalid begin is
// the end less 354 days.
TEST_F(VuGeneratorLogik, AbfrageBindetWerte)
{
    const CZeitVDN ende(31, 12, 2024, 0, 0, 0, 0);
    // %2 stands before %1 on purpose: the values must follow the order of the question marks, not
    // the numbers of the placeholders. '%10' stays as written and binds nothing.
    const SAbfrage a = baue_leitsystem_abfrage(
        CQString("SELECT BEGINN FROM VU WHERE ENDE <= %2 AND BEGINN >= %1 AND SPG = %3 AND X = '%10'"), CZeitVDN(),
        ende, 2);
    EXPECT_EQ(QString(a.sql), QStringLiteral("SELECT BEGINN FROM VU WHERE ENDE <= ? AND BEGINN >= ? AND SPG = ? AND X = '%10'"));
    const auto& w = a.werte.gib_gebundene_werte();
    ASSERT_EQ(w.size(), 3);
    CZeitVDN von = ende;
    // 354 days of 86400 seconds are 30585600.
    von.addiere_sekunden(-30585600);
    EXPECT_EQ(w[0].wert.toDateTime(), ende.gib_qdatetime());
    EXPECT_EQ(w[1].wert.toDateTime(), von.gib_qdatetime());
    EXPECT_EQ(w[2].wert.toInt(), 2);
}

// Gives each test a SQLite file of its own in a temporary directory, filled with three rows. The
// third lies in June, outside the time window queried below, so a missing time condition shows up
// as an extra row.
class VuGeneratorDatenbank : public VuGeneratorLogik {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can count on an
        // open connection and a filled table.
        ASSERT_TRUE(fordner.isValid());
        fdb = std::make_unique<CCDataBase>(CQString("QSQLITE"), CQString("VU_DB"), CQString("vu_generator_logik"),
                                           false);
        fdb->setze_datenbankname(CQString(fordner.filePath(QStringLiteral("vu.sqlite"))));
        QString fehler;
        ASSERT_TRUE(fdb->oeffne_datenbank(fehler, 0, true)) << fehler.toStdString();
        QSqlQuery q(fdb->gib_qsqldatabase());
        ASSERT_TRUE(q.exec("CREATE TABLE VU_DATA (BEGINN TEXT, ENDE TEXT, RN2 TEXT, RT TEXT, STATNAM TEXT, "
                           "STATID TEXT, SPG INTEGER)"));
        // Times are stored as ISO text of fixed width, whose alphabetical order is also the order
        // in time.
        ASSERT_TRUE(q.exec("INSERT INTO VU_DATA VALUES ('2024-03-05T08:10:27', '2024-03-05T09:00:00', '400', '', "
                           "'ST1', 'L1', 2)"));
        ASSERT_TRUE(q.exec("INSERT INTO VU_DATA VALUES ('2024-03-05T08:20:00', '2024-03-05T09:30:00', '300', '', "
                           "'ST2', 'L2', 2)"));
        ASSERT_TRUE(q.exec("INSERT INTO VU_DATA VALUES ('2024-06-05T08:20:00', '2024-06-05T09:30:00', '300', '', "
                           "'SPAET', 'L3', 2)"));
    }
    // release() hands the connection over to loesche_verbindung(), so the unique_ptr does not
    // delete it a second time. This runs before the members, and with them the directory, are
    // destroyed.
    void TearDown() override { loesche_verbindung(fdb.release()); }

    // Counts the rows of the table, or gives -1 if the query fails, for instance because the table
    // is gone. That value cannot be mistaken for an empty table.
    int anzahl_zeilen()
    {
        QSqlQuery q(fdb->gib_qsqldatabase());
        if (!q.exec("SELECT COUNT(*) FROM VU_DATA") || !q.next()) return -1;
        return q.value(0).toInt();
    }

    // Declared before fdb: members are destroyed in reverse order, so the directory outlasts the
    // connection to the file in it.
    QTemporaryDir fordner;
    std::unique_ptr<CCDataBase> fdb;
};

TEST_F(VuGeneratorDatenbank, LeitsystemlisteImZeitfenster)
{
    const CQString sql("SELECT BEGINN,ENDE,RN2,RT,STATNAM,STATID FROM VU_DATA WHERE BEGINN >= %1 AND BEGINN <= %2 "
                       "AND SPG = %3 ORDER BY BEGINN");
    SSpalten s;
    // The map is read from the very statement that is run, which keeps the roles in step with the
    // result columns.
    lese_spalten_aus_select(s, sql, {});
    std::vector<SLeitsystemZeile> zeilen;
    ASSERT_TRUE(lese_leitsystem_vuliste(fdb.get(),
                                        baue_leitsystem_abfrage(sql, CZeitVDN(5, 3, 2024, 8, 0, 0, 0),
                                                                CZeitVDN(5, 3, 2024, 13, 0, 0, 0), 2),
                                        s, true, zeilen));
    ASSERT_EQ(zeilen.size(), 2u);
    // The stored ISO text comes back in the day.month.year form that the rows use, with its
    // seconds.
    EXPECT_EQ(QString(zeilen[0].beginn), QStringLiteral("05.03.2024 08:10:27"));
    // The power comes back padded with blanks, which the number reading has to accept.
    EXPECT_EQ(QString(zeilen[0].leistung), QStringLiteral("400     "));
    EXPECT_EQ(QString(zeilen[1].statnam), QStringLiteral("ST2"));
    // The stage made from the read row.
    CStoerung* st = fall(0, 2, 2024);
    SUebernahme u;
    u.spalten = s;
    u.nach_rollen = true;
    u.leitsystem = true;
    // The last link of the chain: the record read from the table becomes cells, and the cells
    // become a stage. The empty times show that the begin comes from the table.
    const SErzeugt e = erzeuge_stufen(*st, {baue_leitsystem_zellen(zeilen[0], s, st)}, {0}, u, CZeitVDN(), CZeitVDN());
    ASSERT_EQ(e.stufen.size(), 1u);
    EXPECT_EQ(e.stufen[0]->gib_beginn_direkt(), CZeitVDN(5, 3, 2024, 8, 10, 27, 0));
    EXPECT_NEAR(e.stufen[0]->gib_unterbr_scheinleistung_direkt(), 0.4, 1e-9);
}

// Text put where a statement has its placeholder is a value, never SQL.
TEST_F(VuGeneratorDatenbank, EinschleusungBleibtWert)
{
    const char* texte[] = {"x' OR '1'='1", "x'; DROP TABLE VU_DATA; --", "ST1' --", "%1"};
    for (const char* t : texte) {
        SCOPED_TRACE(t);
        // The texts hold quotes, a second statement and even a placeholder. Bound as a value, each
        // is merely compared with the station names, so the query must succeed and find nothing.
        const SAbfrage a = baue_anlagen_abfrage(CQString("SELECT STATNAM, STATID, RN2 FROM VU_DATA WHERE STATNAM = %1"),
                                                CQString(t));
        SSpalten s;
        s.statnam = 0;
        s.statid = 1;
        s.rn2 = 2;
        std::vector<SLeitsystemZeile> zeilen;
        ASSERT_TRUE(lese_leitsystem_vuliste(fdb.get(), a, s, true, zeilen));
        EXPECT_TRUE(zeilen.empty());
        // Still three rows, so no text was run as a statement; a dropped table would give -1.
        EXPECT_EQ(anzahl_zeilen(), 3);
    }
    // The counter-check: the same condition with an existing name finds its row, so the empty
    // results above are not due to a query that never finds anything.
    const SAbfrage treffer =
        baue_anlagen_abfrage(CQString("SELECT STATNAM FROM VU_DATA WHERE STATNAM = %1"), CQString("ST1"));
    SSpalten s;
    s.statnam = 0;
    std::vector<SLeitsystemZeile> zeilen;
    ASSERT_TRUE(lese_leitsystem_vuliste(fdb.get(), treffer, s, true, zeilen));
    EXPECT_EQ(zeilen.size(), 1u);
}

// A statement that does not run reads nothing and says so.
TEST_F(VuGeneratorDatenbank, FehlerhafteAnweisung)
{
    SSpalten s;
    std::vector<SLeitsystemZeile> zeilen;
    // false sets a failed query apart from one that ran and found no rows, which returns true with
    // an empty list.
    EXPECT_FALSE(lese_leitsystem_vuliste(fdb.get(), baue_anlagen_abfrage(CQString("SELECT FROM WHERE"), CQString()), s,
                                         true, zeilen));
    EXPECT_TRUE(zeilen.empty());
    // A missing connection is reported in the same way as a failed statement, without a crash.
    EXPECT_FALSE(lese_leitsystem_vuliste(nullptr, SAbfrage(), s, true, zeilen));
}

}  // namespace
