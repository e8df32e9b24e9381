/*
 * Checks how a report template is chosen among several folders and name variants, and how a
 * template line is then expanded. Tests make a fault the current one first, because template
 * choice and variables both read it from there. Expansion replaces "$" words by their values and,
 * for customer version 24, also keeps or drops conditional blocks in square brackets. The customer
 * version set with kunde() therefore decides how the same line comes out. The last test sends a
 * line through the registered mail replacement, which sets the current fault by itself.
 */
#include "zevav/entry/reports/berichtsvorlagen.h"

#include "tests/zevav/entry/reports/berichte_testhilfe.h"
#include "zevav/entry/reports/berichte_registrierung.h"
#include "zevav/evaluations/mailtext_variablen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/widgets/czeitvdn.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using berichte_test::BerichteTest;

// ---- template choice ----

struct SVorlagenfall {
    // One case of the choice: fault and call arguments, the files that exist, and the one that
    // must win.
    const char* name;
    int modus;
    int spgruppe;
    // When set, the voltage group picks the suffix (_ns for 0, _ms for 2, _hs for 6) in place of
    // the capture mode.
    int nach_spannung;
    // With 0 the "_2004" names are tried as well and come before the plain ones; with 1 they are
    // passed over, except in the Austrian modes.
    int format;
    std::vector<std::pair<const char*, const char*>> dateien;  // folder, file
    const char* ordner;                                        // of the expected file; "" none
    const char* erwartet;
};

class VorlagenTest : public BerichteTest, public ::testing::WithParamInterface<SVorlagenfall> {};

TEST_P(VorlagenTest, WaehltDieErsteVorhandeneVariante)
{
    const SVorlagenfall& f = GetParam();
    // Just these files exist, and their content plays no part; the choice depends on names and
    // folders.
    for (const auto& d : f.dateien) datei(QLatin1String(d.first), QLatin1String(d.second));
    setze_aktuelle_stoerung(stoerung(f.modus, f.spgruppe, true));
    // An empty folder means that no template is expected, and the result is then an empty path.
    const QString erwartet = *f.ordner ? pfad(QLatin1String(f.ordner), QLatin1String(f.erwartet)) : QString();
    EXPECT_EQ(QString(gib_berichtsvorlage(CQString("kopf"), f.nach_spannung, f.format)), erwartet);
    // The choice is logged together with its path. When nothing was found, the entry must still be
    // there, with no path after it.
    EXPECT_TRUE(flog.enthaelt(QStringLiteral("Bericht-html ") + erwartet)) << flog.alles().toStdString();
}

// The base name is "kopf" throughout. The working directory goes before root/support even if the
// file there has a more specific name: "kopf.html" in arbeit beats "kopf_a_2004.html" in support.
// Within support the specific name goes before the plain one. Modes 2 and 3 are the Austrian ones,
// where an "_oe" file goes first.
INSTANTIATE_TEST_SUITE_P(
    Reihenfolge, VorlagenTest,
    ::testing::Values(
        SVorlagenfall{"oe_vor_allem", 2, 2, 0, 1,
                      {{"arbeit", "kopf_a_2004.html"},
                       {"root/support", "kopf_a_oe.html"},
                       {"arbeit", "kopf_a_oe.html"}},
                      "arbeit", "kopf_a_oe.html"},
        // Austria clears the format flag: "_2004" outside, not the plain name.
        SVorlagenfall{"oe_ohne_format", 3, 2, 0, 1,
                      {{"arbeit", "kopf_b.html"}, {"arbeit", "kopf_b_2004.html"}}, "arbeit", "kopf_b_2004.html"},
        SVorlagenfall{"oe_abschnitt_vor_support", 2, 2, 0, 1,
                      {{"arbeit", "kopf.html"}, {"root/support", "kopf_a_oe.html"}}, "arbeit", "kopf.html"},
        SVorlagenfall{"oe_support", 2, 2, 0, 1,
                      {{"root/support", "kopf_a_oe.html"}, {"root/support", "kopf.html"}}, "root/support",
                      "kopf_a_oe.html"},
        SVorlagenfall{"abschnitt_schlaegt_support", 0, 2, 0, 0,
                      {{"arbeit", "kopf.html"}, {"root/support", "kopf_a_2004.html"}, {"root/support", "kopf_a.html"}},
                      "arbeit", "kopf.html"},
        SVorlagenfall{"alt_vor_neu_im_support", 0, 2, 0, 0,
                      {{"root/support", "kopf_a_2004.html"}, {"root/support", "kopf_a.html"}}, "root/support",
                      "kopf_a_2004.html"},
        SVorlagenfall{"neu_nach_alt_im_support", 0, 2, 0, 0,
                      {{"root/support", "kopf_a.html"}, {"root/support", "kopf.html"}}, "root/support", "kopf_a.html"},
        SVorlagenfall{"neu_mit_format", 0, 2, 0, 1,
                      {{"arbeit", "kopf_a_2004.html"}, {"root/support", "kopf_a.html"}}, "root/support", "kopf_a.html"},
        SVorlagenfall{"modus_i_ist_b", 4, 2, 0, 1, {{"arbeit", "kopf_a.html"}, {"arbeit", "kopf_b.html"}}, "arbeit",
                      "kopf_b.html"},
        SVorlagenfall{"mittelspannung", 1, 2, 1, 1, {{"arbeit", "kopf_b.html"}, {"arbeit", "kopf_ms.html"}}, "arbeit",
                      "kopf_ms.html"},
        SVorlagenfall{"niederspannung", 1, 0, 1, 1, {{"arbeit", "kopf_ms.html"}, {"root/support", "kopf_ns.html"}},
                      "root/support", "kopf_ns.html"},
        SVorlagenfall{"hochspannung", 0, 6, 1, 1, {{"arbeit", "kopf_hs.html"}}, "arbeit", "kopf_hs.html"},
        SVorlagenfall{"keine", 0, 2, 0, 1, {{"arbeit", "fuss.html"}}, "", ""}),
    [](const ::testing::TestParamInfo<SVorlagenfall>& i) { return std::string(i.param.name); });

TEST_F(BerichteTest, ZeittextNurFuerGueltigeZeiten)
{
    // Day and month are written without a leading zero, the time parts with one.
    EXPECT_EQ(QString(gib_zeittext(CZeitVDN(5, 3, 2021, 7, 4, 9, 0))), QStringLiteral("5.3.2021 07:04:09"));
    // The year 0 makes the time invalid, and the text is empty.
    EXPECT_EQ(QString(gib_zeittext(CZeitVDN(5, 3, 0, 7, 4, 9, 0))), QString());
    EXPECT_EQ(QString(zahl_als_text(-120)), QStringLiteral("-120"));
}

// ---- line expansion ----

struct SZeilenfall {
    // One line to expand. The index is also the value that $zaehler inserts; html switches
    // escaping and "&nbsp;" for empty values on.
    const char* name;
    const char* zeile;
    int index;
    bool html;
    const char* erwartet;
};

class ZeilenTest : public BerichteTest, public ::testing::WithParamInterface<SZeilenfall> {};

TEST_P(ZeilenTest, ErsetztJedesWortEinmalAnSeinerStelle)
{
    CStoerung* st = stoerung(0, 2, true);
    // The fault number holds markup and a variable name, so one value tests both the escaping and
    // that inserted text is left alone.
    st->setze_o(CQString("A<1>&$zaehler"));
    // Makes $stoerid empty, which the rows on empty values need.
    st->setze_iddatenbank(-1);
    setze_aktuelle_stoerung(st);
    CQString zeile(GetParam().zeile);
    EXPECT_EQ(QString(ersetze_variablen(zeile, GetParam().index, GetParam().html)),
              QString::fromUtf8(GetParam().erwartet));
    // The line passed in is changed as well as returned, so a caller can not reuse it as the
    // template.
    EXPECT_EQ(QString(zeile), QString::fromUtf8(GetParam().erwartet));
}

// Values that are HTML themselves, such as $stoernr_droenmel, bring their own escaping and are not
// escaped a second time; they look the same with html off. An empty value becomes "&nbsp;" in HTML
// and nothing otherwise. A lone "$" counts as an unknown word.
INSTANTIATE_TEST_SUITE_P(
    Woerter, ZeilenTest,
    ::testing::Values(
        SZeilenfall{"ohne_dollar", "<td>Text ] [</td>", 0, true, "<td>Text ] [</td>"},
        SZeilenfall{"wiederholt", "$zaehler-$zaehler/$zaehler", 3, true, "3-3/3"},
        // The fault number holds "$zaehler": inserted text is not scanned again.
        SZeilenfall{"nicht_neu_gescannt", "$stoernr|$zaehler", 2, false, "A<1>&$zaehler|2"},
        SZeilenfall{"html_maskiert", "<td>$stoernr</td>", 0, true, "<td>A&lt;1&gt;&amp;$zaehler</td>"},
        SZeilenfall{"html_stueck_nicht_maskiert", "$stoernr_droenmel", 0, true,
                    "<b>A&lt;1&gt;&amp;$zaehler</b>"},
        // A shorter word at the start of a longer one leaves the longer one.
        SZeilenfall{"praefix", "$stoernr $stoernr_droenmel", 0, false, "A<1>&$zaehler <b>A&lt;1&gt;&amp;$zaehler</b>"},
        SZeilenfall{"leer_als_nbsp", "<td>$stoerid</td>", 0, true, "<td>&nbsp;</td>"},
        SZeilenfall{"leer_ohne_nbsp", "[$stoerid]", 1, false, "[]"},
        SZeilenfall{"unbekannt", "x $foo y", 0, false, "x $foo ist unbekannt. y"},
        SZeilenfall{"gross_klein", "$Zaehler", 0, false, "$Zaehler ist unbekannt."},
        SZeilenfall{"dollar_allein", "5 $ und $zaehler", 4, false, "5 $ ist unbekannt. und 4"},
        SZeilenfall{"tabellenzeile", "$stoerid_tag", 0, true, "<td colspan = 3></td>\n"}),
    [](const ::testing::TestParamInfo<SZeilenfall>& i) { return std::string(i.param.name); });

TEST_F(BerichteTest, UnbekannteWoerterWerdenMitIhrerZeileProtokolliert)
{
    setze_aktuelle_stoerung(stoerung(0, 2, true));
    CQString zeile("<p>$gibtsnicht</p>");
    ersetze_variablen(zeile, 0, true);
    // The log entry names the word and the line as it was before the replacement, so the place in
    // the template can be found.
    EXPECT_TRUE(flog.enthaelt(QStringLiteral("$gibtsnicht in Berichtszeile: <p>$gibtsnicht</p>"), 300))
        << flog.alles().toStdString();

    // Version 24 stays silent about unknown words: the value is empty, and the HTML line shows
    // "&nbsp;" where other versions print a message.
    kunde(24);
    EXPECT_EQ(QString(gib_variablenwert(CQString("$gibtsnicht"), 0)), QString());
    CQString zeile24("<p>$gibtsnicht</p>");
    EXPECT_EQ(QString(ersetze_variablen(zeile24, 0, true)), QStringLiteral("<p>&nbsp;</p>"));
}

TEST_F(BerichteTest, TabellenzeileMitDatenbankId)
{
    CStoerung* st = stoerung(3, 2, true);
    // A real id gives a label cell and a value cell spanning two columns. Without an id the row is
    // one empty cell over three, so the table keeps its width in both cases.
    st->setze_iddatenbank(4711);
    setze_aktuelle_stoerung(st);
    EXPECT_EQ(QString(gib_variablenwert(CQString("$stoerid_tag"), 0)),
              QStringLiteral("<td><b>Datenbank ID</b></td>\n<td colspan = 2>4711</td>\n"));
    // Capture mode 3 without star-point code: the code cell gets "&nbsp;".
    EXPECT_TRUE(QString(gib_variablenwert(CQString("$sternpunkt_tag"), 0))
                    .startsWith(QStringLiteral("<td><b>Sternpunktb.</b></td>\n<td>")));
    // Mode 2 has no star point, and the row shrinks to one empty cell across the three columns.
    setze_aktuelle_stoerung(stoerung(2, 2, true));
    EXPECT_EQ(QString(gib_variablenwert(CQString("$sternpunkt_tag"), 0)), QStringLiteral("<td colspan=3></td>\n"));
}

// ---- conditional blocks (customer version 24) ----

struct SBlockfall {
    // One line with blocks. The kind of the first fault location decides which of the type blocks
    // remain.
    const char* name;
    int ltg;  // of the first fault location; 0: none
    const char* zeile;
    const char* erwartet;
};

class BlockTest : public BerichteTest, public ::testing::WithParamInterface<SBlockfall> {};

TEST_P(BlockTest, BehaeltOderEntferntBloecke)
{
    kunde(24);
    CStoerung* st = stoerung(0, 2, true);
    // 99999999 marks a fault that has no database id, which the district rows rely on.
    st->setze_iddatenbank(99999999);
    // With ltg 0 no location is created at all, which is a different case from a location without
    // a kind.
    if (GetParam().ltg) st->neuer_fehlerort(true)->setze_ltg(GetParam().ltg);
    setze_aktuelle_stoerung(st);
    CQString zeile(GetParam().zeile);
    EXPECT_EQ(QString(ersetze_variablen(zeile, 1, true)), QString::fromUtf8(GetParam().erwartet));
}

// Markers look like "$if_name[text]" or "$ifNot_name[text]". When the condition holds, marker and
// bracket go and the text stays; otherwise the text goes too. Kind 2 keeps block 1 and kind 5
// block 2, kind 25 keeps all five, and kind 52 keeps none of those in its line. A block without
// "]" is left as it stands.
INSTANTIATE_TEST_SUITE_P(
    Huvanto, BlockTest,
    ::testing::Values(
        SBlockfall{"typ1", 2, "$if_huvanto_fe_typ1[A]$if_huvanto_fe_typ2[B]$if_huvanto_fe_typ5[E]", "A"},
        SBlockfall{"typ2_kabel", 5, "$if_huvanto_fe_typ1[A]$if_huvanto_fe_typ2[B]", "B"},
        SBlockfall{"typ4_ist_marke4", 17, "$if_huvanto_fe_typ3[C]$if_huvanto_fe_typ4[D]", "D"},
        SBlockfall{"fremdnetz_alle", 25,
                   "$if_huvanto_fe_typ1[1]$if_huvanto_fe_typ2[2]$if_huvanto_fe_typ3[3]$if_huvanto_fe_typ4[4]"
                   "$if_huvanto_fe_typ5[5]",
                   "12345"},
        SBlockfall{"typ8_keiner", 52, "x$if_huvanto_fe_typ1[1]$if_huvanto_fe_typ3[3]y", "xy"},
        SBlockfall{"ohne_fehlerort", 0, "x$if_huvanto_fe_typ1[1]$if_huvanto_fe_typ5[5]y", "xy"},
        // Not stored: no district.
        SBlockfall{"ohne_bezirk", 0, "$if_uw_bezirk[UW $huvanto_uw]$ifNot_uw_bezirk[kein Bezirk]", "kein Bezirk"},
        // Without a send-status link the fault is sent for the first time.
        SBlockfall{"erstes_senden", 0, "$if_huvanto_first_sent[neu]$ifNot_huvanto_first_sent[wieder]", "neu"},
        SBlockfall{"ungeplant", 0, "$if_huvanto_A_geplant[g]$ifNot_huvanto_A_geplant[u]", "u"},
        // Same marker twice: the first decides; when it stays the marker goes
        // everywhere but only the first "]".
        SBlockfall{"doppelt_bleibt", 0, "$ifNot_uw_bezirk[a] $ifNot_uw_bezirk[b]", "a b]"},
        SBlockfall{"doppelt_gleich_entfernt", 0, "$if_uw_bezirk[a]-$if_uw_bezirk[a]", "-"},
        SBlockfall{"ohne_klammer", 0, "$if_uw_bezirk[offen", "$if_uw_bezirk[offen"},
        // Values inserted into a block can not close it.
        SBlockfall{"wert_mit_klammer", 0, "$if_uw_bezirk[$stoernr]rest", "rest"}),
    [](const ::testing::TestParamInfo<SBlockfall>& i) { return std::string(i.param.name); });

TEST_F(BerichteTest, StationstypenBehaltenDenDrittenTypblock)
{
    // 6 and 16 are the ends of the range and 5 lies just below it; the typ3 block must be the one
    // left for each of them.
    kunde(24);
    // No line kind: station types 6 to 16 give type 4, others type 3.
    for (int t1 : {6, 16, 5}) {
        CStoerung* st = stoerung(0, 2, true);
        CVDNFehlerort* fo = st->neuer_fehlerort(true);
        // This value stands for a line kind that is not set, so that the station type set next
        // decides.
        fo->setze_ltg(99999999);
        fo->setze_t1(t1);
        setze_aktuelle_stoerung(st);
        CQString zeile("$if_huvanto_fe_typ2[B]$if_huvanto_fe_typ3[C]$if_huvanto_fe_typ4[D]");
        EXPECT_EQ(QString(ersetze_variablen(zeile, 1, true)), QStringLiteral("C")) << t1;
    }
}

TEST_F(BerichteTest, SendestatusUndGeplanterAnlass)
{
    kunde(24);
    CStoerung* st = stoerung(0, 2, true);
    // The cause "G0" makes the fault a planned one, so the "g" block stays in all three results.
    st->setze_anlass("G0", true);
    setze_aktuelle_stoerung(st);
    QLabel status(QStringLiteral("gesendet"));
    // The fault gets the address of a local label, so the lines must be expanded while that label
    // exists.
    st->setze_sendestatus_anzeige(&status);
    // Kept apart from the line, because the expansion overwrites its argument; the line is built
    // anew from it before each further call.
    const char* vorlage = "$if_huvanto_first_sent[neu]$ifNot_huvanto_first_sent[wieder]|$if_huvanto_A_geplant[g]";
    CQString zeile(vorlage);
    EXPECT_EQ(QString(ersetze_variablen(zeile, 1, true)), QStringLiteral("wieder|g"));
    // The label's text is what counts. This one contains the word "gesendet" too, yet must be
    // taken as not sent.
    status.setText(QStringLiteral("noch nicht gesendet"));
    zeile = CQString(vorlage);
    EXPECT_EQ(QString(ersetze_variablen(zeile, 1, true)), QStringLiteral("neu|g"));
    // A display that is no label counts as first send.
    QWidget anderes;
    st->setze_sendestatus_anzeige(&anderes);
    zeile = CQString(vorlage);
    EXPECT_EQ(QString(ersetze_variablen(zeile, 1, true)), QStringLiteral("neu|g"));
}

TEST_F(BerichteTest, BlockOhneKlammerWirdProtokolliert)
{
    kunde(24);
    setze_aktuelle_stoerung(stoerung(0, 2, true));
    CQString zeile("<p>$if_huvanto_A_geplant[offen</p>");
    // With no closing bracket the end of the block is unknown, so nothing is removed and the
    // marker stays visible in the page.
    EXPECT_EQ(QString(ersetze_variablen(zeile, 1, true)), QStringLiteral("<p>$if_huvanto_A_geplant[offen</p>"));
    EXPECT_TRUE(flog.enthaelt(QStringLiteral("$if_huvanto_A_geplant[ ohne schliessende Klammer"), 300))
        << flog.alles().toStdString();
}

TEST_F(BerichteTest, AndereKundenversionenKennenKeineBloecke)
{
    kunde(25);
    setze_aktuelle_stoerung(stoerung(0, 2, true));
    CQString zeile("$if_uw_bezirk[a]");
    // For version 25 the marker is an ordinary unknown word. The word ends before "[", so the
    // message lands there and the bracket text remains.
    EXPECT_EQ(QString(ersetze_variablen(zeile, 1, false)), QStringLiteral("$if_uw_bezirk ist unbekannt.[a]"));
    kunde(24);
    // For version 24 the marker yields itself as a value. That is why an unclosed marker survives
    // the replacement of variables.
    EXPECT_EQ(QString(gib_variablenwert(CQString("$if_uw_bezirk"), 0)), QStringLiteral("$if_uw_bezirk"));
}

// ---- mail body ----

TEST_F(BerichteTest, MailzeilenMitIndexEinsOhneNbspUndOhneMaskierung)
{
    // The mail replacement is a global hook, so the one found here is kept and put back at the
    // end.
    const FMailzeileErsetzen vorher = gib_mailzeilen_ersetzung();
    registriere_zevav_berichte();
    ASSERT_TRUE(static_cast<bool>(gib_mailzeilen_ersetzung()));
    CStoerung* st = stoerung(0, 2, true);
    st->setze_o(CQString("A&B"));
    st->setze_iddatenbank(-1);
    // Mail text is plain: "&" is not escaped, the empty id leaves "[]" and not "&nbsp;", and
    // $zaehler gives 1.
    EXPECT_EQ(QString(gib_mailzeilen_ersetzung()(*st, CQString("Nr $stoernr ($zaehler) [$stoerid]"))),
              QStringLiteral("Nr A&B (1) []"));
    // The test never sets a current fault, so the hook must have done it with the fault it was
    // given.
    EXPECT_EQ(gib_aktuelle_stoerung(), st);
    gib_mailzeilen_ersetzung() = vorher;
}

}  // namespace
