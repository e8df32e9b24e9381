// Read-back of a year's report files into network data and interruption
// records, the per-cause figures of the read-back, figures that hold no
// value, malformed report and configuration files, the report date and the
// network configuration.
#include "tests/zevav/bna/bna_testdaten.h"

#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"
#include "zevav/model/vdnnetzwerte.h"

#include "tests/support/logmitschnitt.h"

#include <QBuffer>

using bna_test::zeit;

namespace {

// One interruption as plain literals, so that a test can list its records as a table.
// schreibe_stoerungsdatei turns the rows into file records. The two pairs at the end hold a
// quantity and its product with the duration, for example 10 end consumers over 30 minutes with
// product 300.
struct SUnterbrechung {
    const char* ebene;
    const char* anlass;
    const char* beginn;  // "" none
    int dauer;
    const char* ktrafo;  // "" element left out
    const char* kprodukt;
    const char* ntrafo;
    const char* nprodukt;
};

// Fixture that writes report files into the folder fordner of the base class. The tests then build
// a CBNANetz for the same year, operator number and net area, which have to match the start of the
// file name, such as 2023_1234_1.
class BnaBerichte : public bna_test::BnaTest {
protected:
    // The network file as the transfer writes it: a SOAP message whose
    // figures carry the regulator's default namespace.
    void schreibe_netzdatei(const QString& name, const std::vector<QString>& werte) const
    {
        // The comment text contains characters that XML reserves, so the read-back meets them in
        // the network files written here.
        schreibe(name, bna_test::netzdatei(werte, QStringLiteral("Kommentar <&>")));
    }

    // Converts the table rows into file records in the given order. That order matters, because
    // the reader numbers the records from 1 as they stand in the file.
    void schreibe_stoerungsdatei(const QString& name, const std::vector<SUnterbrechung>& saetze) const
    {
        std::vector<bna_test::SUnterbrechungssatz> datei;
        for (const SUnterbrechung& s : saetze) {
            datei.push_back(bna_test::unterbrechung(s.ebene, s.anlass, QLatin1String(s.beginn), s.dauer, s.ktrafo,
                                                    s.kprodukt, s.ntrafo, s.nprodukt));
            // Wrapping the literal in QByteArray compares the text; a bare == on const char* would
            // compare addresses. The HG record gets the text "Sturm", which the read-back returns
            // as fhoehere_gewalt.
            if (QByteArray(s.anlass) == "HG") datei.back().hg = QStringLiteral("Sturm");
        }
        // An empty table still writes a file, one without records.
        schreibe(name, bna_test::unterbrechungsdatei(datei));
    }

    // 120 end consumers, ONT 5 + LVT 15 MVA, HS 1 + 2, no HoeS value.
    void schreibe_jahrgang() const
    {
        // The seven strings stand in the order end consumers, MS 1 and 2, HS 1 and 2, HoeS 1 and
        // 2. The "0" and the empty string at the end differ on purpose: both read back as 0.0, but
        // the first counts as set and the second does not.
        schreibe_netzdatei(QStringLiteral("2023_1234_1_netz.xml"),
                           {"120", "5", "15", "1", "2", "0", ""});
        // The products fit the durations: 30 * 10 = 300, 60 * 2 = 120, 60 * 0.5 = 30 and 10 * 5 =
        // 50. The gaps are deliberate: the second record has no quantities, the third no beginning
        // and the not-set mark 99999999 as its product. The statistics test calculates with
        // exactly these numbers.
        schreibe_stoerungsdatei(QStringLiteral("2023_1234_1_stoerungen.xml"),
                                {
                                    {"NS", "AE", "2023-02-01T10:15:00", 30, "10", "300", "", ""},
                                    {"NS", "AE", "2023-03-01T08:00:00", 12, "", "", "", ""},
                                    {"NS", "HG", "", 20, "4", "99999999", "", ""},
                                    {"MS", "ZBN", "2023-04-01T09:00:00", 60, "2", "120", "0.5", "30"},
                                    {"MS", "ZBN", "2023-05-01T09:00:00", 10, "", "", "5", "50"},
                                    {"HS", "AE", "2023-06-01T09:00:00", 10, "", "", "5", "50"},
                                });
    }
};

// Reads the interruptions of n through a local list. The pointers are not freed here, because the
// records stay with n; n therefore has to outlive the returned list.
std::vector<CBNAStoe*> stoerungen(CBNANetz& n, bool sortiert = false)
{
    std::vector<CBNAStoe*> liste;
    return n.lese_stoerungen(liste, sortiert, false);
}

TEST_F(BnaBerichte, JahrgangWirdZuNetzUndStoerungen)
{
    schreibe_jahrgang();
    orvesta::test::CLogMitschnitt log;
    CBNANetz n(CBNANetz::BERICHTSDATEIEN, 2023, CQString("1234"), CQString("1"));
    EXPECT_TRUE(n.fgueltig);
    // Both files of the year are read, but the object keeps the name of the interruption file.
    EXPECT_EQ(n.fdateiname, CQString(fordner.filePath("2023_1234_1_stoerungen.xml")));
    EXPECT_EQ(n.fkunden, 120u);
    // Same order as the figures in schreibe_jahrgang, so index i in a failure message leads to the
    // figure at position i + 1 there, after the end consumers.
    const double werte[] = {n.fwert_ms_1, n.fwert_ms_2, n.fwert_hs_1, n.fwert_hs_2, n.fwert_hoes_1, n.fwert_hoes_2};
    const double erwartet[] = {5, 15, 1, 2, 0, 0};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(werte[i], erwartet[i]) << i;
    // The empty last value holds no value; the written 0 does.
    EXPECT_TRUE(n.ist_gesetzt(CBNANetz::WERT_HOES_1));
    EXPECT_FALSE(n.ist_gesetzt(CBNANetz::WERT_HOES_2));
    ASSERT_EQ(n.fnetze.size(), 3u);
    EXPECT_EQ(static_cast<int>(n.fnetze[2]->gib_schluessel_wert().spgruppe), 12);

    // Sorting is asked for here, yet the loop below expects the order of the file.
    const std::vector<CBNAStoe*> liste = stoerungen(n, true);
    ASSERT_EQ(liste.size(), 6u);
    // File order and numbers, not sorted.
    for (size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(liste[i]->flfdnr, static_cast<int>(i + 1));
    // The first record has all fields of a low-voltage interruption filled, so it stands for the
    // plain case; the later checks pick out records with something special.
    const CBNAStoe& erste = *liste[0];
    EXPECT_EQ(erste.fnetzebene, CQString("NS"));
    EXPECT_TRUE(erste.fns && !erste.fms);
    EXPECT_EQ(erste.fanlass, CQString("AE"));
    EXPECT_EQ(erste.fdauer, 30u);
    EXPECT_EQ(erste.fkunden, 10u);
    EXPECT_TRUE(erste.fbeginn == zeit(2023, 2, 1, 10, 15));
    EXPECT_EQ(liste[2]->fhoehere_gewalt, CQString("Sturm"));
    // A missing beginning does not drop the record. It stays in the list with an invalid time.
    EXPECT_TRUE(liste[2]->fbeginn.ist_ungueltig());
    EXPECT_DOUBLE_EQ(liste[3]->fntrafo, 0.5);
    EXPECT_TRUE(liste[5]->fhs);
    // The error entries for broken files contain the word "fehlerhaft", so none may turn up for a
    // complete year. On failure the whole log is printed.
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("fehlerhaft")).isEmpty()) << log.zeilen.join("\n").toStdString();
}

// Works out the sums per voltage level and cause from the six records of schreibe_jahrgang, so a
// change to that table changes the numbers here as well.
TEST_F(BnaBerichte, StatistikDesJahrgangsVonHandGerechnet)
{
    schreibe_jahrgang();
    CBNANetz n(CBNANetz::BERICHTSDATEIEN, 2023, CQString("1234"), CQString("1"));
    BNA_Statistik s;
    n.bilde_statistik(s, {});
    // Positions of the causes in the arrays s.fns and s.fms.
    const int HG = 0, AE = 1, ZBN = 3;
    // NS AE: 30 + 12 minutes, 10 + 0 end consumers, 300 end-consumer
    // minutes (the second has no end consumers) over 120.
    EXPECT_EQ(s.fns[AE].fanzahl, 2);
    // The second record adds its 12 minutes although it has no end consumers, so durations are
    // summed independently of the quantities: 30 + 12 = 42.
    EXPECT_EQ(s.fns[AE].fdauer, 42);
    EXPECT_EQ(s.fns[AE].fkunden, 10);
    EXPECT_EQ(s.fns[AE].fkundenminuten_ganz, 300);
    // 300 end-consumer minutes divided by the 120 end consumers of the network file give 2.5.
    EXPECT_DOUBLE_EQ(s.fns[AE].fkundenminuten, 2.5);
    // NS HG: its product is not set: counted, but no minutes.
    EXPECT_EQ(s.fns[HG].fanzahl, 1);
    EXPECT_EQ(s.fns[HG].fkunden, 4);
    // Taken as a number, 99999999 would swamp the sum. The 4 end consumers still count, but 4 * 20
    // = 80 is not put in place of the missing product.
    EXPECT_EQ(s.fns[HG].fkundenminuten_ganz, 0);
    EXPECT_DOUBLE_EQ(s.fns[HG].fkundenminuten, 0.0);
    // MS ZBN: (120 + 30) + 50 power minutes over 20 MVA.
    EXPECT_EQ(s.fms[ZBN].fanzahl, 2);
    EXPECT_EQ(s.fms[ZBN].fdauer, 70);
    // Only the first of the two records names this power, so the sum stays at 2.0, whereas the
    // other kind adds up to 0.5 + 5 = 5.5.
    EXPECT_DOUBLE_EQ(s.fms[ZBN].fktrafo, 2.0);
    EXPECT_DOUBLE_EQ(s.fms[ZBN].fktrafo_produkt, 120.0);
    EXPECT_DOUBLE_EQ(s.fms[ZBN].fntrafo, 5.5);
    EXPECT_DOUBLE_EQ(s.fms[ZBN].fntrafo_produkt, 80.0);
    // The divisor is 5 + 15 = 20, the two MS figures of the network file. The HS figures 1 and 2
    // stay out; with them the divisor would be 23 and the result no longer 10.
    EXPECT_DOUBLE_EQ(s.fms[ZBN].fleistungsminuten, 10.0);
    // The HS interruption counts nowhere.
    EXPECT_EQ(s.fms[AE].fanzahl, 0);
    // 2 + 1 + 2 = 5 of the six records. The sixth is the HS one, whose cause AE would show up in
    // the sums if the level were not checked.
    EXPECT_EQ(s.fns[AE].fanzahl + s.fns[HG].fanzahl + s.fms[ZBN].fanzahl, 5);
}

// A figure that is not set reads as 0.0 and differs from a real zero only through ist_gesetzt. The
// test follows this through records in memory first and then through a report file.
TEST_F(BnaBerichte, NichtGesetzteNetzwerteWerdenNichtSummiert)
{
    // A low-voltage record without end consumers, a medium-voltage record
    // without transformer power.
    auto ns = netz(0, "9", "9", 2023, "NS1");
    auto ms = netz(2, "9", "9", 2023, "MS");
    // The 0 as first argument takes the figures from the records in memory; the object further
    // down passes 1 and reads the report files.
    CBNANetz ohne(0, 2023, CQString("9"), CQString("9"));
    EXPECT_TRUE(ohne.fgueltig);
    for (const CBNANetz::EWert w : {CBNANetz::KUNDEN, CBNANetz::WERT_MS_1, CBNANetz::WERT_MS_2})
        EXPECT_FALSE(ohne.ist_gesetzt(w)) << w;
    EXPECT_EQ(ohne.fkunden, 0u);
    EXPECT_DOUBLE_EQ(ohne.fwert_ms_1 + ohne.fwert_ms_2 + ohne.fkabel_ns, 0.0);

    // The first low-voltage record keeps its missing end consumers. One record with a value is
    // enough: the sum becomes 100 and counts as set, with nothing added for the other record.
    auto ns2 = netz(0, "9", "9", 2023, "NS2");
    ns2->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 100);
    ms->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 10);
    CBNANetz mit(0, 2023, CQString("9"), CQString("9"));
    EXPECT_EQ(mit.fkunden, 100u);
    EXPECT_TRUE(mit.ist_gesetzt(CBNANetz::KUNDEN));
    EXPECT_DOUBLE_EQ(mit.fwert_ms_1, 10.0);
    EXPECT_TRUE(mit.ist_gesetzt(CBNANetz::WERT_MS_1));
    // Only one kind of transformer power was added, so the second MS figure stays not set beside
    // the first. The marks are kept per figure, not per voltage level.
    EXPECT_FALSE(mit.ist_gesetzt(CBNANetz::WERT_MS_2));

    // The not-set mark in a report file is no value either.
    schreibe_netzdatei(QStringLiteral("2023_1234_1_netz.xml"), {"99999999", "99999999", "15", "0", "0", "0", "0"});
    schreibe_stoerungsdatei(QStringLiteral("2023_1234_1_stoerungen.xml"), {});
    const CBNANetz bericht(1, 2023, CQString("1234"), CQString("1"));
    EXPECT_TRUE(bericht.fgueltig);
    EXPECT_EQ(bericht.fkunden, 0u);
    EXPECT_FALSE(bericht.ist_gesetzt(CBNANetz::KUNDEN));
    // Left as a number, the mark would be read as 99999999 MVA. It becomes 0.0, while the 15
    // beside it is kept.
    EXPECT_DOUBLE_EQ(bericht.fwert_ms_1, 0.0);
    EXPECT_DOUBLE_EQ(bericht.fwert_ms_2, 15.0);
}

// A file with a fault anywhere must leave the object as if nothing had been read, even where good
// figures stand before the fault.
TEST_F(BnaBerichte, FehlerhafteNetzdateiWirdNichtHalbGelesen)
{
    struct Fall {
        const char* name;
        QByteArray inhalt;
    };
    // Three good figures that precede the fault in five of the cases. A reader that stores while
    // it parses would leave 120, 5 and 15 behind, which the checks on the sums would catch.
    const QByteArray kopf = "<Meldung><VSU_1_2>120</VSU_1_2><VSU_1_3>5</VSU_1_3><VSU_1_4>15</VSU_1_4>";
    // The faults are of two kinds: XML that is not well formed, and well-formed XML with an
    // unusable value. "inf" needs a check of its own, since Qt's number conversion accepts it. The
    // second root element comes after a complete message, so the file has to be read to its end
    // before anything is taken over.
    const Fall faelle[] = {
        {"abgebrochen", kopf + "<VSU_1_5>1"},
        {"keine Zahl", kopf + "<VSU_1_5>1,2,3</VSU_1_5></Meldung>"},
        {"negative Kunden", "<Meldung><VSU_1_2>-5</VSU_1_2><VSU_1_3>5</VSU_1_3></Meldung>"},
        {"unendlich", kopf + "<VSU_1_8>inf</VSU_1_8></Meldung>"},
        {"Datum", kopf + "<Datum>gestern</Datum></Meldung>"},
        {"Praefix ohne Namensraum", "<bna:M><Netzgebietsnummer>3</Netzgebietsnummer></bna:M>"},
        {"zweite Wurzel", kopf + "</Meldung><Meldung/>"},
    };
    for (const Fall& f : faelle) {
        // The folder itself goes with its contents and has to be created again, so that a case
        // meets only its own file.
        QDir(fordner.path()).removeRecursively();
        QDir().mkpath(fordner.path());
        schreibe(QStringLiteral("2023_1234_1_daten.xml"), f.inhalt);
        orvesta::test::CLogMitschnitt log;
        CBNANetz n(1, 2023, CQString("1234"), CQString("1"));
        EXPECT_FALSE(n.fgueltig) << f.name;
        EXPECT_EQ(n.fkunden, 0u) << f.name;
        EXPECT_DOUBLE_EQ(n.fwert_ms_1 + n.fwert_ms_2, 0.0) << f.name;
        // fgesetzt holds one bit per figure, so 0 means that no figure is marked as set.
        EXPECT_EQ(n.fgesetzt, 0u) << f.name;
        EXPECT_TRUE(n.fnetze.empty()) << f.name;
        EXPECT_TRUE(n.fdatum.ist_ungueltig()) << f.name;
        // filter with a QString looks for plain text, so the bar is an ordinary character of the
        // log line and not an alternative. Exactly one entry is expected per broken file.
        const QStringList fehler = log.zeilen.filter(QStringLiteral("ERROR|XML-Datei "));
        ASSERT_EQ(fehler.size(), 1) << f.name << "\n" << log.zeilen.join("\n").toStdString();
        EXPECT_TRUE(fehler[0].contains(QStringLiteral("2023_1234_1_daten.xml fehlerhaft (Netz)"))) << f.name;
    }
}

// A broken interruption file costs the interruptions but not the network data, which comes from a
// file of its own.
TEST_F(BnaBerichte, FehlerhafteStoerungsdateiGibtKeineStoerungen)
{
    schreibe_jahrgang();
    QFile datei(fordner.filePath("2023_1234_1_stoerungen.xml"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // The cut below lies 30 characters after the start of the second closing tag. The tag takes 16
    // of them, so two whole records and 14 further characters remain.
    const QByteArray ganz = datei.readAll();
    datei.close();
    // Cut behind the second record: the two complete ones are not taken.
    schreibe(QStringLiteral("2023_1234_1_stoerungen.xml"),
             ganz.left(ganz.indexOf("</Unterbrechung>", ganz.indexOf("</Unterbrechung>") + 1) + 30));
    orvesta::test::CLogMitschnitt log;
    CBNANetz n(1, 2023, CQString("1234"), CQString("1"));
    EXPECT_TRUE(n.fgueltig);
    EXPECT_TRUE(stoerungen(n).empty());
    // One entry is expected for building the object and reading the interruptions together.
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("2023_1234_1_stoerungen.xml fehlerhaft (Störungen)")).size(), 1)
        << log.zeilen.join("\n").toStdString();
}

// In the MELDEDATUM mode the object takes the date alone from the file; networks and end consumers
// stay empty.
TEST_F(BnaBerichte, MeldedatumAusDerBerichtsdatei)
{
    struct Fall {
        const char* name;
        const char* datei;  // "" none
        QByteArray inhalt;
        // The two expectations are separate: which file exists decides gueltig, and its content
        // decides whether there is a date.
        bool gueltig;
        bool datum;
    };
    // Blanks around the date are dropped. A date as the root element, an unclosed one or a word
    // instead of a date gives no date but leaves the object valid. A network file on its own does
    // not serve as source, while an interruption file does.
    const Fall faelle[] = {
        {"Datum", "_daten.xml", "<Meldung><Datum> 15.03.2024 </Datum></Meldung>", true, true},
        {"am Anfang", "_daten.xml", "<Datum>15.03.2024</Datum>", true, false},
        {"ohne Ende", "_daten.xml", "<Meldung><Datum>15.03.2024</Meldung>", true, false},
        {"kein Zeitpunkt", "_daten.xml", "<M><Datum>bald</Datum></M>", true, false},
        {"nur Netzdatei", "_netz.xml", "<M><Datum>15.03.2024</Datum></M>", false, false},
        {"Stoerungsdatei", "_stoerungen.xml", "<M><Datum>15.03.2024</Datum></M>", true, true},
    };
    for (const Fall& f : faelle) {
        QDir(fordner.path()).removeRecursively();
        QDir().mkpath(fordner.path());
        schreibe(QStringLiteral("2023_1234_1") + QLatin1String(f.datei), f.inhalt);
        const CBNANetz n(CBNANetz::MELDEDATUM, 2023, CQString("1234"), CQString("1"));
        EXPECT_EQ(n.fgueltig, f.gueltig) << f.name;
        EXPECT_EQ(!n.fdatum.ist_ungueltig(), f.datum) << f.name;
        if (f.datum) {
            EXPECT_TRUE(n.fdatum == CZeitVDN(QDate(2024, 3, 15))) << f.name;
        }
        EXPECT_TRUE(n.fnetze.empty()) << f.name;
        EXPECT_EQ(n.fkunden, 0u) << f.name;
    }
}

// Runs the parser on text in memory. QBuffer needs an array that can be modified and that outlives
// it, hence the local copy, declared first. fehler is emptied beforehand, so that it tells about
// this run alone.
std::vector<BNA_Netzkonfiguration> lies_konfiguration(const QByteArray& text, bool alternativ, QString& fehler)
{
    QByteArray kopie(text);
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    std::vector<BNA_Netzkonfiguration> eintraege;
    fehler.clear();
    CBNANetz::lese_konfigurationsdatei(puffer, alternativ, eintraege, fehler);
    return eintraege;
}

// Turns a list into one string such as "4711/NS1/0 4711/MS/2", so that a single comparison covers
// content, order and number of the entries.
QString als_text(const std::vector<BNA_Netzkonfiguration>& eintraege)
{
    QStringList teile;
    for (const auto& e : eintraege)
        teile << QStringLiteral("%1/%2/%3").arg(e.fbetriebsnummer, e.fnetznummer).arg(e.fspannungsgruppe);
    return teile.join(QLatin1Char(' '));
}

// Checks the parser of the assignment files alone, in its two modes: with alternativ, a line of
// two fields is also an entry.
TEST_F(BnaBerichte, Konfigurationsdateien)
{
    struct Fall {
        const char* name;
        QByteArray text;
        bool alternativ;
        const char* eintraege;
        bool fehler;
    };
    // Semicolon and tab both separate, blanks around fields are dropped, and a carriage return
    // does no harm. A line of two fields is skipped in the normal mode and gets the group 99999999
    // in the other. An unreadable or empty group discards the whole file, including the good line
    // before it.
    const Fall faelle[] = {
        {"Semikolon", "4711;NS1;0\r\n4711 ; MS ; 2\n", false, "4711/NS1/0 4711/MS/2", false},
        {"Tabulator", "4711\tNS1\t0\n", false, "4711/NS1/0", false},
        {"zwei Felder", "4711;NS1\n4711;MS;2\n\n", false, "4711/MS/2", false},
        {"zwei Felder alternativ", "4711;NS1\n4711;MS;2\n", true, "4711/NS1/99999999 4711/MS/2", false},
        {"keine Zahl", "4711;NS1;0\n4711;MS;zwei\n", false, "", true},
        {"leere Gruppe", "4711;MS;\n", false, "", true},
        {"leer", "", false, "", false},
    };
    for (const Fall& f : faelle) {
        QString fehler;
        const auto eintraege = lies_konfiguration(f.text, f.alternativ, fehler);
        EXPECT_EQ(als_text(eintraege), QString::fromLatin1(f.eintraege)) << f.name;
        EXPECT_EQ(!fehler.isEmpty(), f.fehler) << f.name << " " << fehler.toStdString();
    }
}

// Goes through the sources of the network list in order of rank: the records alone, "_netze.conf",
// a broken "_netze.conf", and "_netze.zelconf".
TEST_F(BnaBerichte, NetzkonfigurationUndIhreQuellen)
{
    auto ns = netz(0, "1234", "1", 2023, "NS");
    ns->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 50);
    // MSB is created before MSA, so the expected order MSA, MSB can only come from sorting.
    auto ms_b = netz(2, "1234", "1", 2023, "MSB");
    auto ms_a = netz(2, "1234", "1", 2023, "MSA");
    auto industrie = netz(1, "1234", "1", 2023, "IND");
    industrie->addiere_vdn_netzwert(E_VDN_NETZ_INDUSTRIENETZ, 1);
    // Same operator but another net area; it must not appear in the lists below.
    netz(0, "1234", "2", 2023, "ANDERS");

    // Without a file: the records of the year and numbers, by voltage group
    // and network number.
    {
        CBNANetz n(2023, CQString("1234"), CQString("1"));
        // The entries name the networks by 4711, the number in the key of the records, not by the
        // 1234 used to look them up. The list still contains the industrial network IND, which
        // fnetze then leaves out.
        EXPECT_EQ(als_text(n.lese_netzkonfiguration()), QStringLiteral("4711/NS/0 4711/IND/1 4711/MSA/2 4711/MSB/2"));
        EXPECT_FALSE(bna_konfiguration_geladen);
        EXPECT_FALSE(bna_alternativkonfiguration_geladen);
        // The pure industrial network does not enter.
        ASSERT_EQ(n.fnetze.size(), 3u);
        EXPECT_TRUE(n.fgueltig);
        EXPECT_EQ(n.fkunden, 50u);
    }
    // "_netze.conf" wins; 99999999 takes any voltage group; an entry
    // without a loaded record and no server is skipped.
    schreibe(QStringLiteral("2023_1234_1_netze.conf"), "4711;MSB;99999999\n4711;NS;0\n4711;FEHLT;0\n");
    {
        // Building the object sets the two global flags, so they are checked right after each
        // construction.
        CBNANetz n(2023, CQString("1234"), CQString("1"));
        EXPECT_TRUE(bna_konfiguration_geladen);
        ASSERT_EQ(n.fnetze.size(), 2u);
        // The order is that of the file, MSB before NS, not the order by voltage group seen above.
        EXPECT_EQ(n.fnetze[0], ms_b);
        EXPECT_EQ(n.fnetze[1], ns);
    }
    // A malformed "_netze.conf" gives nothing of it: the records again.
    schreibe(QStringLiteral("2023_1234_1_netze.conf"), "4711;MSB;2\n4711;NS;x\n");
    {
        orvesta::test::CLogMitschnitt log;
        CBNANetz n(2023, CQString("1234"), CQString("1"));
        EXPECT_FALSE(bna_konfiguration_geladen);
        // The good first line is not used either: MSB alone would give one network, the records
        // give three.
        EXPECT_EQ(n.fnetze.size(), 3u);
        EXPECT_EQ(log.zeilen.filter(QStringLiteral("2023_1234_1_netze.conf fehlerhaft: Zeile 2")).size(), 1)
            << log.zeilen.join("\n").toStdString();
    }
    // "_netze.zelconf" only when no record of the year has the operator.
    schreibe(QStringLiteral("2023_1234_3_netze.zelconf"), "4711;MSA\n");
    // Two files with the same content. Operator 1234 has records in 2023, so its file is ignored
    // although none of them belongs to area 3. Operator 77 has none, so its file is read.
    schreibe(QStringLiteral("2023_77_1_netze.zelconf"), "4711;MSA\n");
    {
        CBNANetz n(2023, CQString("1234"), CQString("3"));
        EXPECT_FALSE(n.fgueltig);
        EXPECT_FALSE(bna_alternativkonfiguration_geladen);
        CBNANetz m(2023, CQString("77"), CQString("1"));
        EXPECT_TRUE(bna_alternativkonfiguration_geladen);
        // The line has two fields, so its group is 99999999 and matches MSA, which has group 2.
        ASSERT_EQ(m.fnetze.size(), 1u);
        EXPECT_EQ(m.fnetze[0], ms_a);
        // The record's own BNetzA numbers replace those of the object.
        EXPECT_EQ(m.fbetriebsnummer, CQString("1234"));
    }
}

TEST_F(BnaBerichte, KopieOhneStoerungen)
{
    schreibe_jahrgang();
    CBNANetz n(1, 2023, CQString("1234"), CQString("1"));
    // The original has read its interruptions before the assignment, so that any pointers taken
    // over would show.
    ASSERT_EQ(stoerungen(n).size(), 6u);
    // Starts from an object without a record, because the assignment is what is tested. The braces
    // matter: with round ones the line would declare a function.
    CBNANetz kopie{std::shared_ptr<CGGDatensatz>()};
    kopie = n;
    EXPECT_EQ(kopie.fkunden, 120u);
    EXPECT_EQ(kopie.fdateiname, n.fdateiname);
    EXPECT_EQ(kopie.fnetze, n.fnetze);
    EXPECT_EQ(kopie.fgesetzt, n.fgesetzt);
    EXPECT_EQ(kopie.fart, CBNANetz::BERICHTSDATEIEN);
    // The records stay with the original; the copy reads its own.
    const auto eigene = stoerungen(kopie);
    ASSERT_EQ(eigene.size(), 6u);
    // Each record points back to its network. Copied pointers would still lead to n, and would
    // dangle once n is gone.
    EXPECT_EQ(eigene[0]->fnetz, &kopie);
    EXPECT_NE(eigene[0], stoerungen(n)[0]);
}

}  // namespace
