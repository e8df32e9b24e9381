/*
 * Checks the operator tables of CNetzBetreiberData: normalising numbers and names, the look-ups,
 * the import of the semicolon-separated operator list, and the smaller lists of firms, regional
 * centres and station names. Most tests write a short text to a file, import it through lies and
 * read the static tables back. The capture mode decides the field layout and whether numbers are
 * padded, and the customer number can choose another file, so both have to be set before an
 * import. Importing operators replaces names and records but keeps region data, and a failed
 * import leaves the names empty.
 */
#include "tests/zevav/model/betreiber_testhilfe.h"
#include "tests/zevav/model/netzsammlung_testhilfe.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

#include <QDir>

#include <functional>
#include <string>

using betreiber_test::BetreiberTest;
using betreiber_test::trage_betreiber_ein;

namespace {

// Comparing std::string instead of CQString gives readable failure output; q reads its literal as
// UTF-8 so that umlauts and ß arrive intact.
std::string s(const CQString& text) { return text.toStdString(); }
CQString q(const char* text) { return CQString(QString::fromUtf8(text)); }

class Netzbetreiber : public BetreiberTest {
protected:
    // Reads the list from a file of the test folder.
    void lies(const std::string& inhalt) { CNetzBetreiberData::importiere_netzbetreiber_datei(datei("liste.inf", inhalt)); }

    // A missing operator is reported as a failure, but the test goes on with an empty record
    // instead of dereferencing null. That record is static and shared by all calls, so tests must
    // only read from it. A found record is returned by reference; do not keep it across another
    // import, which replaces the table.
    static CNetzBetreiberData& betreiber(const char* nummer)
    {
        static CNetzBetreiberData leer;
        const CNetzBetreiberZeiger b = CNetzBetreiberData::gib_betreiber(CQString(nummer));
        EXPECT_TRUE(b) << nummer;
        return b ? *b : leer;
    }
};

// ---- normalisations ----

TEST_F(Netzbetreiber, NummerNormalisiert)
{
    struct Fall {
        const char* ein;
        const char* aus;
    };
    // Pure digit strings are padded to four places and longer ones are kept. Signs and letters
    // stop the padding, so "-5" stays as it is. Leading blanks are dropped first, which turns "
    // 12" into "0012", and an empty number stays empty.
    const Fall faelle[] = {{"12", "0012"}, {"0123", "0123"}, {"12345", "12345"}, {"abc", "abc"},
                           {"-5", "-5"},   {"0", "0000"},    {" 12", "0012"},   {"", ""}};
    for (const Fall& f : faelle) EXPECT_EQ(s(CNetzBetreiberData::normalisiere_nummer(q(f.ein))), f.aus) << f.ein;
    // In modes 2 and 3 the number is passed through, so the same operator has the key "12" there
    // and "0012" otherwise.
    setze_erfassungsmodus(2);
    EXPECT_EQ(s(CNetzBetreiberData::normalisiere_nummer(q("12"))), "12");
    setze_erfassungsmodus(3);
    EXPECT_EQ(s(CNetzBetreiberData::normalisiere_nummer(q("12"))), "12");
}

TEST_F(Netzbetreiber, XmlNummerFuelltNurWerteUeberNull)
{
    // The flag is global and is put back at the end. The EXPECT macros do not leave the function
    // on failure, so that line is reached even when a comparison fails.
    const bool alt = ist_oesterreich();
    setze_oesterreich(false);
    EXPECT_EQ(s(normalisiere_xml_netzbetreibernummer(q("12"))), "0012");
    // Differs from normalisiere_nummer, which makes "0000" of a zero: here only values above zero
    // are padded.
    EXPECT_EQ(s(normalisiere_xml_netzbetreibernummer(q("0"))), "0");
    EXPECT_EQ(s(normalisiere_xml_netzbetreibernummer(q("-3"))), "-3");
    EXPECT_EQ(s(normalisiere_xml_netzbetreibernummer(q("x1"))), "x1");
    setze_oesterreich(true);
    EXPECT_EQ(s(normalisiere_xml_netzbetreibernummer(q("12"))), "12");
    setze_oesterreich(alt);
}

TEST_F(Netzbetreiber, Suchname)
{
    // Letters are lowered, and blanks, hyphens, slashes, commas, dots and ampersands vanish. ß
    // becomes ss and ² becomes 2, while umlauts stay umlauts. Underscore and plus sign survive, as
    // the last case shows.
    EXPECT_EQ(s(CNetzBetreiberData::gib_suchname(q("Netz-Gesellschaft Süd/Ost GmbH & Co. KG"))),
              "netzgesellschaftsüdostgmbhcokg");
    EXPECT_EQ(s(CNetzBetreiberData::gib_suchname(q("Straßen,Werk² Ä"))), "strassenwerk2ä");
    EXPECT_EQ(s(CNetzBetreiberData::gib_suchname(q("a_b+c"))), "a_b+c");
}

// ---- look-ups ----

TEST_F(Netzbetreiber, BnaNummernUndNamen)
{
    auto a = trage_betreiber_ein("0012", "Stadtwerke A");
    a->fbna_evunr = q("BNA7");
    a->fbna_netznr = q("");
    auto b = trage_betreiber_ein("0034", "Netz B");
    // Both operators carry the same BNA number on purpose: the reverse look-ups must settle on
    // one, and 0012 is expected.
    b->fbna_evunr = q("BNA7");
    b->fbna_netznr = q("3");
    // An unknown operator yields the network number "1", whereas a known operator with an empty
    // field yields the empty text. The default therefore does not stand in for missing data of an
    // existing entry.
    EXPECT_EQ(s(CNetzBetreiberData::gib_bna_netznr(q("0099"))), "1");
    EXPECT_EQ(s(CNetzBetreiberData::gib_bna_netznr(q("0012"))), "");
    EXPECT_EQ(s(CNetzBetreiberData::gib_bna_netznr(q("0034"))), "3");
    EXPECT_EQ(s(CNetzBetreiberData::gib_bna_evunr(q("0099"))), "");
    EXPECT_EQ(s(CNetzBetreiberData::gib_name_zu_bna_evunr(q("BNA7"))), "Stadtwerke A");
    EXPECT_EQ(s(CNetzBetreiberData::gib_nummer_zu_bna_evunr(q("BNA7"))), "0012");
    EXPECT_EQ(s(CNetzBetreiberData::gib_nummer_zu_bna_evunr(q("BNA8"))), "");
}

TEST_F(Netzbetreiber, RegionscodeDerErsteNachCode)
{
    CNetzBetreiberData::regionstexte()[q("S")] = q("Süd");
    // The same text is stored under two codes, S first. The look-up returns N, so the order of the
    // codes decides and not the order of insertion. Texts are compared with case, hence the empty
    // result for "süd".
    CNetzBetreiberData::regionstexte()[q("N")] = q("Süd");
    EXPECT_EQ(s(CNetzBetreiberData::gib_regionscode(q("Süd"))), "N");
    EXPECT_EQ(s(CNetzBetreiberData::gib_regionscode(q("süd"))), "");
    EXPECT_EQ(s(CNetzBetreiberData::gib_regionstext(q("S"))), "Süd");
}

TEST_F(Netzbetreiber, SucheNummerZuName)
{
    trage_betreiber_ein("0001", "ohne Suchname");
    auto b = trage_betreiber_ein("0002", "Stadtwerke Nord-Ost");
    // The first operator has no search name and is passed over. The query is normalised in the
    // same way, so "NORD ost" becomes "nordost" and is found inside "stadtwerkenordost".
    b->fsuchname = CNetzBetreiberData::gib_suchname(b->fname);
    EXPECT_EQ(s(CNetzBetreiberData::suche_nummer_zu_name(q("NORD ost"))), "0002");
    EXPECT_EQ(s(CNetzBetreiberData::suche_nummer_zu_name(q("Süd"))), "");
    // an empty search key matches the first operator that has one
    EXPECT_EQ(s(CNetzBetreiberData::suche_nummer_zu_name(q(" - "))), "0002");
}

TEST_F(Netzbetreiber, KatalogtextNachErfassungsmodus)
{
    // Operator 13 is marked as deleted. At first its name is still delivered and an unknown number
    // gives an empty text. After the switch to mode 2, deleted and unknown operators both come
    // back as their own number. The tables are not read again in between, so the difference lies
    // in the look-up alone.
    lies("12;N;Stadtwerke A\n13;N;Alt AG;Ort;Land;del\n");
    EXPECT_EQ(s(gib_katalogtext(q("0012"))), "Stadtwerke A");
    EXPECT_EQ(s(gib_katalogtext(q("0013"))), "Alt AG");
    EXPECT_EQ(s(gib_katalogtext(q("0099"))), "");
    setze_erfassungsmodus(2);
    EXPECT_EQ(s(gib_katalogtext(q("0012"))), "Stadtwerke A");
    EXPECT_EQ(s(gib_katalogtext(q("0013"))), "0013");
    EXPECT_EQ(s(gib_katalogtext(q("0099"))), "0099");
    EXPECT_EQ(s(gib_katalogtext(q(""))), "");
}

// ---- the list file ----

TEST_F(Netzbetreiber, DeutscheZeile)
{
    // The five fields are number, region, name, seat and federal state. Status and date are left
    // out and must end as an empty text and an invalid date, not as an error.
    lies("12;Nord;Stadtwerke Beispiel;Beispielstadt;Sachsen\n");
    const CNetzBetreiberData& b = betreiber("0012");
    EXPECT_EQ(s(b.fnummer), "0012");
    EXPECT_EQ(s(b.fregionscode), "Nord");
    EXPECT_EQ(s(b.fwirksame_region), "Nord");
    EXPECT_EQ(s(b.fsuchname), "stadtwerkebeispiel");
    EXPECT_EQ(s(b.fpostsitz), "Beispielstadt");
    EXPECT_EQ(s(b.fbundesland), "Sachsen");
    EXPECT_EQ(s(b.fstatus), "");
    EXPECT_TRUE(b.fmoddatum.ist_ungueltig());
    EXPECT_EQ(s(CNetzBetreiberData::gib_region(q("0012"))), "Nord");
    EXPECT_TRUE(CNetzBetreiberData::ist_eingelesen());
}

TEST_F(Netzbetreiber, AlleNeunFelderUndDatum)
{
    // One line gathers the rules of the reader: blanks around fields are cut, a semicolon inside
    // quotes belongs to the field, and an exclamation mark starts a comment, at the start of a
    // line or behind data. Empty lines are skipped, and the surplus tenth field does not disturb
    // the ninth.
    lies("! Kopf\n"
         "  12 ; R ; \"Netz; AG\" ; Ort ; Land ; mod ; 01.02.2020 ; BNA1 ; 5 ; mehr ! Kommentar\n"
         "\n"
         "13;R;Netz C;Ort;Land;;xx\n");
    const CNetzBetreiberData& b = betreiber("0012");
    EXPECT_EQ(s(b.fname), "Netz; AG");
    EXPECT_EQ(s(b.fstatus), "mod");
    EXPECT_EQ(b.fmoddatum.gib_jahr(), 2020);
    EXPECT_EQ(s(b.fbna_evunr), "BNA1");
    EXPECT_EQ(s(b.fbna_netznr), "5");
    // a date the parser rejects is ignored, the line is taken
    EXPECT_TRUE(betreiber("0013").fmoddatum.ist_ungueltig());
    EXPECT_EQ(s(betreiber("0013").fname), "Netz C");
}

TEST_F(Netzbetreiber, BundeslandNurWennVorherGenannt)
{
    // A #bl# line assigns a region to a federal state. Operator 34 names no region, so its
    // effective region is taken from Sachsen, while fregionscode keeps the empty value of the
    // file.
    lies("#bl#;Sachsen;Ost\n34;;Netz AG;Ort;Sachsen\n");
    EXPECT_EQ(s(betreiber("0034").fregionscode), "");
    EXPECT_EQ(s(betreiber("0034").fwirksame_region), "Ost");
    EXPECT_EQ(s(CNetzBetreiberData::gib_region(q("0034"))), "Ost");
    // Emptying the tables keeps the first assignment from helping the second case. There the #bl#
    // line follows the operator, whose region stays empty because it is settled when its own line
    // is read and not revised later.
    betreiber_test::leere_betreibertabellen();
    lies("34;;Netz AG;Ort;Sachsen\n#bl#;Sachsen;Ost\n");
    EXPECT_EQ(s(betreiber("0034").fwirksame_region), "");
    EXPECT_EQ(s(CNetzBetreiberData::gib_region_zu_bundesland(q("Sachsen"))), "Ost");
}

TEST_F(Netzbetreiber, KurzzeilenSondernummernUndGeloeschte)
{
    // The special number is recognised only in lower case: #REG# becomes an ordinary operator with
    // region a and name b. A #reg# line without a text is dropped. Two fields mean number and
    // name, and a single field gives an operator without a name. 7 and 0007 normalise to the same
    // key, so the later line replaces the earlier.
    lies("#reg#;N;Norden\n#reg#;X\n#REG#;a;b\n56;Kurzname\n78\n7;R;Erster\n0007;R;Zweiter\n90;R;Weg;O;L;del\n");
    EXPECT_EQ(s(CNetzBetreiberData::gib_regionstext(q("N"))), "Norden");
    EXPECT_EQ(CNetzBetreiberData::regionstexte().count(q("X")), 0u);
    EXPECT_EQ(s(betreiber("#REG#").fregionscode), "a");
    EXPECT_EQ(s(betreiber("#REG#").fname), "b");
    EXPECT_EQ(s(betreiber("0056").fname), "Kurzname");
    EXPECT_EQ(s(betreiber("0056").fsuchname), "");
    EXPECT_EQ(s(CNetzBetreiberData::gib_region(q("0056"))), "");
    EXPECT_EQ(s(betreiber("0078").fname), "");
    EXPECT_EQ(s(betreiber("0007").fname), "Zweiter");
    EXPECT_EQ(s(CNetzBetreiberData::namen()[q("0007")]), "Zweiter");
    // A deleted operator remains in the full name table, so old references can still be resolved,
    // but is left out of the active names.
    EXPECT_EQ(CNetzBetreiberData::namen().count(q("0090")), 1u);
    EXPECT_EQ(CNetzBetreiberData::aktive_namen().count(q("0090")), 0u);
    EXPECT_EQ(CNetzBetreiberData::aktive_namen().count(q("0007")), 1u);
    // the network module's maps get every name
    EXPECT_EQ(s(gib_betreiberalias(q("0090"))), "");
    // A number the maps do not know is returned unchanged, which tells it apart from the known
    // 0090 with its empty alias.
    EXPECT_EQ(s(gib_betreiberalias(q("0999"))), "0999");
}

TEST_F(Netzbetreiber, OesterreichischeZeile)
{
    // The mode must be set before reading: it switches the layout to number, name, alternative
    // number and the two BNA fields, and leaves "12" unpadded as key. No search name is built
    // here.
    setze_erfassungsmodus(3);
    lies("12;EVN Netz;AT-7;BNA2;4\n13;Kurz\n14;Alt;;;\n");
    const CNetzBetreiberData& b = betreiber("12");
    EXPECT_EQ(s(b.fname), "EVN Netz");
    EXPECT_EQ(s(b.fbna_evunr), "BNA2");
    EXPECT_EQ(s(b.fbna_netznr), "4");
    EXPECT_EQ(s(b.fsuchname), "");
    EXPECT_EQ(s(CNetzBetreiberData::gib_alternativnummer(q("12"), true)), "AT-7");
    // With true, operator 13, which has no alternative number, gives an empty text; with false,
    // the unknown 77 falls back to the number asked for.
    EXPECT_EQ(s(CNetzBetreiberData::gib_alternativnummer(q("13"), true)), "");
    EXPECT_EQ(s(CNetzBetreiberData::gib_alternativnummer(q("12"), false)), "AT-7");
    EXPECT_EQ(s(CNetzBetreiberData::gib_alternativnummer(q("77"), false)), "77");
    // the operator catalogue finds the name also by the alternative number
    EXPECT_EQ(s(gib_katalogtext(q("AT-7"))), "EVN Netz");
}

TEST_F(Netzbetreiber, NeuesEinlesenBehaeltRegionenUndLeertNamen)
{
    lies("#reg#;N;Norden\n12;N;Erst\n");
    // The second import drops operator 12 from names and records, while region texts and its
    // region assignment survive. gib_region can therefore answer for an operator whose record is
    // gone.
    lies("13;N;Zweit\n");
    EXPECT_EQ(CNetzBetreiberData::namen().count(q("0012")), 0u);
    EXPECT_FALSE(CNetzBetreiberData::gib_betreiber(q("0012")));
    EXPECT_EQ(s(CNetzBetreiberData::gib_regionstext(q("N"))), "Norden");
    EXPECT_EQ(s(CNetzBetreiberData::gib_region(q("0012"))), "N");
}

TEST_F(Netzbetreiber, FehlendeDateiWirftUndLeertNamen)
{
    lies("12;N;Erst\n");
    // The successful import set the flag. Clearing it by hand makes the last check meaningful: a
    // failed import must not set it again, and names and records of the earlier list must not
    // remain.
    CNetzBetreiberData::setze_eingelesen(false);
    const CQString pfad(fverz.qpfad(QStringLiteral("fehlt.inf")));
    const CQFehler f = netz_test::fehler_von([&] { CNetzBetreiberData::importiere_netzbetreiber_datei(pfad); });
    EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
    EXPECT_EQ(s(f.gib_methode()), "importiere_netzbetreiber");
    EXPECT_EQ(gib_klassenname(f.gib_klasse()), "CInfoBasis");
    EXPECT_EQ(s(f.gib_text()), "Kann Datei " + s(pfad) + " nicht zum Lesen oeffnen");
    EXPECT_TRUE(CNetzBetreiberData::namen().empty());
    EXPECT_TRUE(CNetzBetreiberData::betreiber().empty());
    EXPECT_FALSE(CNetzBetreiberData::ist_eingelesen());
}

TEST_F(Netzbetreiber, OhneInstallierteListeFehlerUndLeereTabelle)
{
    lies("12;N;Erst\n");
    // Creates the installation folder without putting a list into it. Both ways of importing must
    // then fail alike, the one that searches for the file and the one given an empty path.
    installation();
    // No list in the installation: the error of a list that cannot be
    // opened, with the empty path, and an empty table.
    for (const auto& lesen : {std::function<void()>([] { CNetzBetreiberData::importiere_netzbetreiber(); }),
                              std::function<void()>([] { CNetzBetreiberData::importiere_netzbetreiber_datei(CQString()); })}) {
        CNetzBetreiberData::setze_eingelesen(false);
        const CQFehler f = netz_test::fehler_von(lesen);
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        EXPECT_EQ(s(f.gib_methode()), "importiere_netzbetreiber");
        EXPECT_EQ(s(f.gib_text()), "Kann Datei  nicht zum Lesen oeffnen");
        EXPECT_TRUE(CNetzBetreiberData::namen().empty());
        EXPECT_TRUE(CNetzBetreiberData::betreiber().empty());
        EXPECT_FALSE(CNetzBetreiberData::ist_eingelesen());
    }
}

TEST_F(Netzbetreiber, DateiwahlAusDerInstallation)
{
    const std::string support = installation();
    orvesta::test::schreibe_datei(support + "vdn_netzbetreiber.inf", "1;R;Deutsch\n");
    orvesta::test::schreibe_datei(support + "netzbetreiber_oesterreich.inf", "1;Oesterreich\n");
    // Written in the German layout. Read in mode 2, its second field counts as the name, which is
    // why the last case expects "R" under the unpadded number "1".
    orvesta::test::schreibe_datei(support + "network_operator.inf", "1;R;Kunde 23\n");
    // a file in the working folder does not shadow the installed one
    orvesta::test::schreibe_datei(fverz.pfad("vdn_netzbetreiber.inf"), "1;R;Arbeitsordner\n");
    struct Fall {
        unsigned kunde;
        unsigned modus;
        const char* nummer;
        const char* name;
    };
    // customer version 23 reads its own list, in the layout of the capture mode
    const Fall faelle[] = {
        {0, 1, "0001", "Deutsch"}, {0, 2, "1", "Oesterreich"}, {23, 1, "0001", "Kunde 23"}, {23, 2, "1", "R"}};
    for (const Fall& f : faelle) {
        kunde(f.kunde);
        setze_erfassungsmodus(f.modus);
        CNetzBetreiberData::importiere_netzbetreiber();
        // The index operator adds an empty entry for a missing key, so a wrong number shows up as
        // a name mismatch; the next import empties the table again.
        EXPECT_EQ(s(CNetzBetreiberData::namen()[q(f.nummer)]), f.name) << f.kunde << f.modus;
    }
}

TEST_F(Netzbetreiber, ZuLangeZeilenUebergangen)
{
    // The middle line is ten characters above the limit. It is skipped as a whole and counted in
    // the log, and reading goes on with the line behind it, so two operators remain.
    lies("12;N;Vorher\n" + std::string(MAX_BETREIBERLISTE_ZEILENLAENGE + 10, 'x') + "\n13;N;Nachher\n");
    EXPECT_EQ(CNetzBetreiberData::namen().size(), 2u);
    EXPECT_EQ(flog.zaehle(QStringLiteral("1 zu lange Zeilen")), 1);
}

TEST_F(Netzbetreiber, ZeilenzahlBegrenzt)
{
    std::string inhalt;
    // The loop includes its upper bound and so writes one line more than allowed. Equal lines are
    // not merged in this list, so its size shows exactly where reading stopped.
    for (int i = 0; i <= MAX_BETREIBERLISTE_ZEILEN; ++i) inhalt += "Zentrum\n";
    EXPECT_EQ(s(CNetzBetreiberData::lese_regionalzentren(datei("rz.inf", inhalt))), "");
    EXPECT_EQ(CNetzBetreiberData::regionalzentren().size(), static_cast<size_t>(MAX_BETREIBERLISTE_ZEILEN));
    EXPECT_EQ(flog.zaehle(QStringLiteral("Zu viele Zeilen in ")), 1);
}

// ---- firms, regional centres, station names ----

TEST_F(Netzbetreiber, Firmen)
{
    // Numbers are read up to the first character that is no digit: "12a" gives 12 and "x" gives 0,
    // so Firma X replaces Eigen. Lines with one or three fields are dropped, which leaves two
    // firms.
    const CQString pfad = datei("firmen.inf", "0;Eigen\nx;Firma X\n12a;Firma 12\n5;zu;viel\n7\n");
    EXPECT_EQ(s(CNetzBetreiberData::lese_firmen(pfad)), "");
    EXPECT_EQ(s(CNetzBetreiberData::gib_firma(0)), "Firma X");
    EXPECT_EQ(s(CNetzBetreiberData::gib_firma(12)), "Firma 12");
    EXPECT_EQ(s(CNetzBetreiberData::gib_firma(5)), "");
    EXPECT_EQ(CNetzBetreiberData::firmen().size(), 2u);
    EXPECT_EQ(CNetzBetreiberData::gib_firmennummer(q("Firma 12")), 12u);
    // The large value means that no firm has the given name.
    EXPECT_EQ(CNetzBetreiberData::gib_firmennummer(q("")), 99999999u);
}

TEST_F(Netzbetreiber, OhneFirmendateiDieEingebauten)
{
    const CQString pfad(fverz.qpfad(QStringLiteral("fehlt.inf")));
    kunde(20);
    // The missing file is reported in the returned text, yet the table is filled with three
    // built-in firms. The empty name is then found under number 2 instead of giving the not-found
    // value. For customer 2 the missing file is no error.
    EXPECT_EQ(s(CNetzBetreiberData::lese_firmen(pfad)), "Fehler:Firmen-Datei " + s(pfad) + " nicht vorhanden!");
    EXPECT_EQ(s(CNetzBetreiberData::gib_firma(0)), "Murvask");
    EXPECT_EQ(s(CNetzBetreiberData::gib_firma(1)), "Fremdfirma");
    EXPECT_EQ(CNetzBetreiberData::firmen().size(), 3u);
    EXPECT_EQ(CNetzBetreiberData::gib_firmennummer(q("")), 2u);
    kunde(2);
    EXPECT_EQ(s(CNetzBetreiberData::lese_firmen(pfad)), "");
}

TEST_F(Netzbetreiber, Regionalzentren)
{
    // The line with two fields is dropped and the repeated name kept, so the second entry is again
    // Nord.
    EXPECT_EQ(s(CNetzBetreiberData::lese_regionalzentren(datei("rz.inf", "Nord\nSued;zwei\nNord\n"))), "");
    ASSERT_EQ(CNetzBetreiberData::regionalzentren().size(), 2u);
    EXPECT_EQ(s(CNetzBetreiberData::regionalzentren()[1]), "Nord");
    const CQString pfad(fverz.qpfad(QStringLiteral("fehlt.inf")));
    EXPECT_EQ(s(CNetzBetreiberData::lese_regionalzentren(pfad)), "Fehler:Datei " + s(pfad) + " (Dateiliste) nicht vorhanden!");
    kunde(2);
    EXPECT_EQ(s(CNetzBetreiberData::lese_regionalzentren(pfad)),
              "Fehler:Datei " + s(pfad) + " (Regionalzentrum) nicht vorhanden!");
    // Neither failed read has emptied the list; the two entries of the first file are still there.
    EXPECT_EQ(CNetzBetreiberData::regionalzentren().size(), 2u);
}

TEST_F(Netzbetreiber, Umsetztabelle)
{
    EXPECT_EQ(s(CNetzBetreiberData::lese_umsetztabelle(datei("st.csv", "UW;Umspannwerk\nX\n"))), "");
    EXPECT_EQ(s(CNetzBetreiberData::gib_umsetzung(q("UW"))), "Umspannwerk");
    EXPECT_EQ(s(CNetzBetreiberData::gib_umsetzung(q("X"))), "");
    // The name has to begin with a key of the table. Then every occurrence is replaced, as "UW-UW"
    // shows. Without a match the result is empty and not the original name, so a caller has to
    // handle that case. Case counts.
    EXPECT_EQ(s(CNetzBetreiberData::setze_um(q("UW Nord"))), "Umspannwerk Nord");
    EXPECT_EQ(s(CNetzBetreiberData::setze_um(q("Nord UW"))), "");
    EXPECT_EQ(s(CNetzBetreiberData::setze_um(q("UW-UW"))), "Umspannwerk-Umspannwerk");
    EXPECT_EQ(s(CNetzBetreiberData::setze_um(q("uw"))), "");
    const CQString pfad(fverz.qpfad(QStringLiteral("fehlt.csv")));
    EXPECT_EQ(s(CNetzBetreiberData::lese_umsetztabelle(pfad)), "Fehler:Datei " + s(pfad) + " (Umsetztabelle) nicht vorhanden!");
}

TEST_F(Netzbetreiber, KundenlistenAusDerInstallation)
{
    orvesta::test::schreibe_datei(installation() + "firmen.inf", "4;Installiert\n");
    // A decoy with the same number: finding "Installiert" proves that the working folder is not
    // searched first.
    orvesta::test::schreibe_datei(fverz.pfad("firmen.inf"), "4;Arbeitsordner\n");
    kunde(20);
    CNetzBetreiberData::lade_kundenlisten();
    EXPECT_EQ(s(CNetzBetreiberData::gib_firma(4)), "Installiert");
    kunde(2);
    CNetzBetreiberData::lade_kundenlisten();
    // Customer 2 loads the regional centres, whose file does not exist here. The error text ends
    // up in the log once instead of being thrown.
    EXPECT_EQ(flog.zaehle(QStringLiteral("(Regionalzentrum) nicht vorhanden!")), 1);
}

}  // namespace
