// Recipients of the begin and end mails: the network's list, the bracketed
// addresses of the forwarding entries in the mail kind's order.
#include "gas/kunden/cgasstatusmails.h"

#include <gtest/gtest.h>

namespace {

// The text runs from just after the first opening bracket to the next closing one, so "((innen))"
// gives "(innen": the second opening bracket is content and the first closing one ends it. A
// closing bracket ahead of the first opening one is passed over, as in ") falsch (x)". A missing
// or unclosed pair gives the empty string, the same result as "()".
TEST(GasMailKlammern, TextInTheFirstBrackets)
{
    const struct {
        const char* text;
        const char* erwartet;
    } faelle[] = {{"Meier (meier@netz.de)", "meier@netz.de"},
                  {"(a) (b)", "a"},
                  {"Meier (offen", ""},
                  {"Meier ()", ""},
                  {"ohne", ""},
                  {") falsch (x)", "x"},
                  {"((innen))", "(innen"}};
    for (const auto& f : faelle)
        EXPECT_EQ(gib_text_in_klammern(QString::fromUtf8(f.text)), QString::fromUtf8(f.erwartet)) << f.text;
}

// Builds the nine forwarding entries with the given ones filled in. The numbers count from 1 and
// are shifted to list positions, so {9, ...} lands at index 8; a number outside 1 to 9 would index
// past the list.
QStringList eintraege(std::initializer_list<std::pair<int, const char*>> gesetzt)
{
    QStringList l;
    for (int i = 0; i < 9; ++i) l << QString();
    for (const auto& e : gesetzt) l[e.first - 1] = QString::fromUtf8(e.second);
    return l;
}

TEST(GasMailEmpfaenger, BeginMailTakesTheNetworkListAndTheFirstEntryOnly)
{
    // Entries 2 and 9 hold valid addresses on purpose: mode 0 must leave them out, and only entry
    // 1 follows the network's list.
    const QStringList w = eintraege({{1, "Leitstelle (ls@netz.de)"}, {2, "B (b@x.de)"}, {9, "N (n@x.de)"}});
    EXPECT_EQ(gib_gas_mailempfaenger(QStringLiteral("a@x.de;c@x.de"), w, 0),
              QStringLiteral("a@x.de;c@x.de;ls@netz.de"));
    EXPECT_EQ(gib_gas_mailempfaenger(QString(), w, 0), QStringLiteral("ls@netz.de"));
}

TEST(GasMailEmpfaenger, EndMailTakesEntriesOneThreeTwoNine)
{
    EXPECT_EQ(gib_gas_mailempfaenger(QString(), eintraege({{2, "B (b@x.de)"}, {9, "N (n@x.de)"}}), 1),
              QStringLiteral("b@x.de;n@x.de"));
    // Entry 4 is filled to show that it is skipped. The result order 1, 3, 2, 9 is not numerical,
    // so sorting the entry numbers would break the expected string.
    EXPECT_EQ(gib_gas_mailempfaenger(QStringLiteral("v@x.de"),
                                     eintraege({{1, "(e1)"}, {2, "(e2)"}, {3, "(e3)"}, {4, "(e4)"}, {9, "(e9)"}}), 1),
              QStringLiteral("v@x.de;e1;e3;e2;e9"));
}

TEST(GasMailEmpfaenger, NoAddressGivesAnEmptyList)
{
    // Entries without a usable address add no separator either, otherwise the result would be ";;"
    // and not empty.
    EXPECT_EQ(gib_gas_mailempfaenger(QString(), eintraege({{1, "ohne"}, {3, "(offen"}, {2, "()"}}), 1), QString());
    EXPECT_EQ(gib_gas_mailempfaenger(QString(), QStringList(), 0), QString());
    EXPECT_EQ(gib_gas_mailempfaenger(static_cast<const CGasStoerung*>(nullptr), 1), QString());
}

}  // namespace

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "sektor/sektor_dienste.h"
#include "tests/gas/model/gas_testzugriff.h"

namespace {

TEST(GasMailEmpfaenger, ReadFromTheFaultAndItsNetwork)
{
    orvesta::test::CGasTestZugriff zugriff;
    // The write protection is a global switch. Its old value is kept and put back at the end, so
    // that the tests that follow find it unchanged.
    const bool schutz = gib_globalen_schreibschutz();
    setze_globalen_schreibschutz(false);
    CGasNetz netz(CGasSchluessel(2, CQString("9870001"), CQString("N-17"), 2023));
    netz.setze_string(e_gn_s_mailverteiler, CQString("netz@x.de"));
    CGasStoerung s(netz.gib_schluessel());
    s.setze_string(e_gs_s_wl_an1, CQString("A (a@x.de)"));
    s.setze_string(e_gs_s_wl_an3, CQString("C (c@x.de)"));
    s.setze_string(e_gs_s_wl_an9, CQString("N (n@x.de)"));
    // Without a network the fault's own entries still count. Entry 2 was not set and drops out
    // without a gap between the addresses.
    EXPECT_EQ(gib_gas_mailempfaenger(&s, 1), QStringLiteral("a@x.de;c@x.de;n@x.de")) << "no network yet";
    s.setze_netz(&netz);
    EXPECT_EQ(gib_gas_mailempfaenger(&s, 0), QStringLiteral("netz@x.de;a@x.de"));
    EXPECT_EQ(gib_gas_mailempfaenger(&s, 1), QStringLiteral("netz@x.de;a@x.de;c@x.de;n@x.de"));
    // The fault holds a plain pointer to a local network, so the link is cut before either object
    // goes out of scope.
    s.setze_netz(nullptr);
    setze_globalen_schreibschutz(schutz);
}

}  // namespace
