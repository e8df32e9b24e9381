/*
 * Sends sewage networks and faults through the XML export and import and compares both the file
 * text and the records that come back. Records live in static collections shared by the whole
 * program, so these are emptied before and after each test. An import returns a pair, records
 * taken and records rejected, and the reasons for a rejection are looked up in the captured log. A
 * fault is only taken when its network is already in memory, so networks have to be there first.
 * Where a test passes a twin check, its preset answers stand in for a database lookup.
 */
#include "abwasser/model/cawxml.h"
#include "abwasser/model/cawxmlparser.h"

#include "abwasser/model/cawdokument.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerung.h"
#include "tests/abwasser/model/aw_testzugriff.h"

#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/ebool.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/czeitvdn.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using orvesta::test::awmodell::CAWTestZugriff;

// Faults hold a pointer to their network, so they go first and none is left pointing at a deleted
// one.
void leere()
{
    CAWStoerung::loesche_alle_stoerungen();
    CAWNetze::loesche_alle_netze();
}

// The file is read without text mode, so carriage returns would stay visible to the test that
// looks for them. A file that cannot be opened gives an empty text.
QString lies_text(const QString& pfad)
{
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// A part of a line is enough, since log lines carry more than the message, such as the level in
// front.
bool protokoll_enthaelt(const orvesta::test::CLogMitschnitt& log, const QString& text)
{
    for (const QString& z : log.zeilen)
        if (z.contains(text)) return true;
    return false;
}

// A twin test whose answers the test sets.
class CTestPruefung : public CAWXmlDatenbankPruefung {
public:
    bool ist_netz_vorhanden(const CAWNetz&, bool* fehler) override
    {
        // The error pointer is optional and may be null. The error flag and the answer are set
        // independently, so a test can report a failed check together with "not found".
        if (fehler) *fehler = ffehler;
        return fvorhanden;
    }
    bool ist_stoerung_vorhanden(const CAWStoerung&, bool* fehler) override
    {
        if (fehler) *fehler = ffehler;
        return fvorhanden;
    }
    bool fvorhanden = false;
    bool ffehler = false;
};

// The program's identification and version for the file head.
class CKopfDienste : public CXmlSchreiberDienste {
public:
    // The services register themselves for as long as they live. The destructor registers null and
    // not a predecessor, so two of them must not overlap.
    CKopfDienste() { setze_xml_schreiber_dienste(this); }
    ~CKopfDienste() override { setze_xml_schreiber_dienste(nullptr); }
    CKopfDienste(const CKopfDienste&) = delete;
    CKopfDienste& operator=(const CKopfDienste&) = delete;
    QVariant gib_konfigurationswert(const CQString&) override { return QVariant(); }
    CQString gib_programmkennung() override { return CQString("OrvestaQt Version 7.1.0.42"); }
    QStringList gib_programmversion_teile() override { return teile; }
    // The four parts end up in the elements version1 to version4, so 42 is expected in version4.
    QStringList teile{"7", "1", "0", "42"};
};

// The access and the head services are members, so they are registered before SetUp runs and stay
// so until after TearDown; the records are thus created and removed while the table description is
// available.
class AWXml : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // The records take their value stores from the table description; if it could not be
        // loaded, the test ends here with the reason instead of failing later on missing fields.
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        leere();
    }
    void TearDown() override { leere(); }

    QString pfad(const char* name) { return fverz.qpfad(name); }

    // The collection owns the network it creates, so the tests never delete it. The year goes into
    // the key and also into the record's own year field.
    CAWNetz* netz(const char* evu, const char* nr, unsigned jahr, const char* name)
    {
        CAWNetz* n = CAWNetze::neuesNetz(CAWSchluessel(CQString(evu), CQString(nr), jahr));
        n->setze_uint(e_an_i_jahr, jahr);
        n->setze_netzname(CQString(name));
        return n;
    }

    // Once added to the collection the fault belongs to it and goes with loesche_alle_stoerungen.
    // Key, network pointer and year are all taken from the same network, so they cannot disagree.
    CAWStoerung* stoerung(CAWNetz* n, const char* nummer)
    {
        auto* s = new CAWStoerung(n->gib_schluessel());
        CAWStoerung::fuege_stoerung_an(s);
        s->setze_netz(n);
        s->setze_nummer(CQString(nummer));
        s->setze_jahr(static_cast<int>(n->gib_jahr()));
        return s;
    }

    CAWTestZugriff fzugriff;
    CKopfDienste fdienste;
};

TEST_F(AWXml, NetzeHinUndZurueck)
{
    CAWNetz* a = netz("9870001", "17", 2021, "Kanal Nord <&>");
    // The comment mixes both kinds of line end and closes with one. The export splits it into the
    // items A, B and an empty one; the import joins them with plain line feeds, so "A\r\nB\n"
    // returns as "A\nB\n".
    a->setze_kommentar(CQString("A\r\nB\n"));
    a->setze_uint(e_an_i_pstatus, 1);
    netz("9870002", "3", 2021, "Sued");
    const QString datei = pfad("netze.xml");
    // The last argument switches the exchange format on, which adds date and time to the head; the
    // result is the number of records written.
    EXPECT_EQ(exportiere_aw_netze_xml(CQString(datei), 2021, 0, true), 2);
    const QString text = lies_text(datei);
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<!-- OrvestaQt Version 7.1.0.42 -->\n<ABWASSER-Daten>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<version1>7</version1>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<version4>42</version4>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<Version>ABWASSER-2012-01-ZEL</Version>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<datum>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<uhrzeit>")));
    // Markup characters in a value must be escaped, otherwise the file could not be parsed again.
    EXPECT_TRUE(text.contains(QStringLiteral("<s_netzname>Kanal Nord &lt;&amp;&gt;</s_netzname>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<item>A</item>\n        <item>B</item>\n        <item></item>"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));

    // Memory is emptied so that what is found afterwards can only come from the file.
    leere();
    const auto zaehler = importiere_aw_netze_xml(CQString(datei), nullptr, nullptr);
    EXPECT_EQ(zaehler, std::make_pair(2, 0));
    CAWNetz* b = CAWNetze::suche_netz(2021, CQString("9870001"), CQString("17"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->gib_netzname(), CQString("Kanal Nord <&>"));
    EXPECT_EQ(b->gib_kommentar(), CQString("A\nB\n"));
    EXPECT_EQ(b->gib_uint(e_an_i_pstatus), 1u);
    EXPECT_EQ(b->gib_id(), -1);
    EXPECT_NE(CAWNetze::suche_netz(2021, CQString("9870002"), CQString("3")), nullptr);

    // The same file again: both networks are there already.
    EXPECT_EQ(importiere_aw_netze_xml(CQString(datei), nullptr, nullptr), std::make_pair(0, 2));
    // Rejected networks leave nothing behind: the count is still 2 and not 4.
    EXPECT_EQ(CAWNetze::gib_anzahl(), 2);
}

TEST_F(AWXml, LeereSammlungOhneAustauschformat)
{
    const QString datei = pfad("leer.xml");
    // An export without records still writes the file with its enclosing element and returns 0.
    // With the last argument false, date and time are left out.
    EXPECT_EQ(exportiere_aw_stoerungen_xml(CQString(datei), 2021, 0, false), 0);
    const QString text = lies_text(datei);
    EXPECT_TRUE(text.contains(QStringLiteral("<Stoerungsdaten>"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("<datum>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<uhrzeit>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<AbwasserStoerung>")));
}

TEST_F(AWXml, StoerungenHinUndZurueck)
{
    CAWNetz* n = netz("9870001", "17", 2021, "Kanal");
    CAWStoerung* s = stoerung(n, "4711");
    // The empty line in the middle must survive the way through the file, just as the quotation
    // marks and umlauts below must.
    s->setze_bemerkung(CQString("A\n\nB"));
    s->setze_meldetext(CQString("Rückstau"));
    s->setze_abgeschlossen(true);
    s->setze_string(e_as_s_meld_name, CQString("Müller \"Bau\""));
    // The arguments run day, month, year, hour, minute, second, so this is 1 March 2021, 08:05,
    // written as 01.03.2021 08:05:00.
    s->setze_zeit(e_as_v_meld_zeit, CZeitVDN(1, 3, 2021, 8, 5, 0, 0));
    const QString datei = pfad("stoerungen.xml");
    EXPECT_EQ(exportiere_aw_stoerungen_xml(CQString(datei), 2021, 0, true), 1);
    const QString text = lies_text(datei);
    EXPECT_TRUE(text.contains(QStringLiteral("<v_meld_zeit>01.03.2021 08:05:00</v_meld_zeit>"))) << text.toStdString();
    // A flag is written twice, as attribute and as content.
    EXPECT_TRUE(text.contains(QStringLiteral("<b_abgeschlossen text=\"Ja\">Ja</b_abgeschlossen>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<s_nummer>4711</s_nummer>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<s_netzname>Kanal</s_netzname>")));

    // The network stays, the fault goes; read back.
    CAWStoerung::loesche_alle_stoerungen();
    // The capture starts before the first import and stays open, so it also holds the messages of
    // the second one.
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(importiere_aw_stoerungen_xml(CQString(datei), nullptr, nullptr), std::make_pair(1, 0));
    // This message is logged for tags the import does not know; its absence shows that the import
    // understands every tag the export has written.
    EXPECT_FALSE(protokoll_enthaelt(log, QStringLiteral("Falscher Tag"))) << log.zeilen.join('\n').toStdString();
    ASSERT_EQ(CAWStoerung::gib_stoerungsliste().size(), 1u);
    CAWStoerung* b = CAWStoerung::gib_stoerungsliste().front();
    EXPECT_EQ(b->gib_nummer(), CQString("4711"));
    EXPECT_EQ(b->gib_jahr(), 2021u);
    // The pointers are compared: the imported fault is linked to the network already in memory,
    // not to a copy of it.
    EXPECT_EQ(b->gib_netz(), n);
    EXPECT_EQ(b->gib_bemerkung(), CQString("A\n\nB"));
    EXPECT_EQ(b->gib_meldetext(), CQString("Rückstau"));
    EXPECT_TRUE(b->gib_bool(e_as_b_abgeschlossen));
    EXPECT_EQ(b->gib_string(e_as_s_meld_name), CQString("Müller \"Bau\""));
    EXPECT_EQ(b->gib_zeit(e_as_v_meld_zeit), CZeitVDN(1, 3, 2021, 8, 5, 0, 0));
    EXPECT_EQ(b->gib_id(), -1);

    // Read twice: the fault is in memory already.
    EXPECT_EQ(importiere_aw_stoerungen_xml(CQString(datei), nullptr, nullptr), std::make_pair(0, 1));
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("Nicht importiert (Störung ist bereits vorhanden)")));
    EXPECT_EQ(CAWStoerung::gib_stoerungsliste().size(), 1u);
}

TEST_F(AWXml, BemerkungMitUrlsAlsZeilenUndZurueck)
{
    CAWNetz* n = netz("9870001", "17", 2021, "Kanal");
    CAWStoerung* s = stoerung(n, "9");
    // The first line has an address between two pieces of text, the second consists of an address
    // alone.
    s->setze_bemerkung(CQString("see https://example.org/a now\nhttps://example.org/b"));
    const EBool alt = gib_sv_url_resolve_xml().gib_wert();
    // The setting is only needed while the file is written. It is put back before the first check,
    // so a failed assertion cannot carry it into other tests.
    gib_sv_url_resolve_xml().setze_wert(E_JA);
    const QString datei = pfad("url.xml");
    exportiere_aw_stoerungen_xml(CQString(datei), 2021, 0, true);
    gib_sv_url_resolve_xml().setze_wert(alt);
    const QString text = lies_text(datei);
    // The first line is split into "see ", the address and " now". The blanks stay inside the text
    // pieces, because the import joins the pieces without adding any; only between lines does it
    // set a line feed.
    EXPECT_TRUE(text.contains(QStringLiteral("<itemp>see </itemp>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<url>https://example.org/a</url>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<itemp> now</itemp>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<item>see")));

    CAWStoerung::loesche_alle_stoerungen();
    EXPECT_EQ(importiere_aw_stoerungen_xml(CQString(datei), nullptr, nullptr), std::make_pair(1, 0));
    ASSERT_EQ(CAWStoerung::gib_stoerungsliste().size(), 1u);
    EXPECT_EQ(CAWStoerung::gib_stoerungsliste().front()->gib_bemerkung(),
              CQString("see https://example.org/a now\nhttps://example.org/b"));
}

TEST_F(AWXml, StoerungOhneNetzImSpeicherWirdAbgelehnt)
{
    CAWNetz* n = netz("9870001", "17", 2021, "Kanal");
    stoerung(n, "1");
    const QString datei = pfad("s.xml");
    exportiere_aw_stoerungen_xml(CQString(datei), 2021, 0, true);
    // Unlike in the round trip, the network is removed too, so the fault in the file has nothing
    // to belong to and is counted as rejected.
    leere();
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(importiere_aw_stoerungen_xml(CQString(datei), nullptr, nullptr), std::make_pair(0, 1));
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("Nicht importiert (Netz ist nicht eingelesen): Störung")));
    EXPECT_TRUE(CAWStoerung::gib_stoerungsliste().empty());
}

TEST_F(AWXml, ZwillingInDerDatenbankOderFehlerDerPruefungLehntAb)
{
    CAWNetz* n = netz("9870001", "17", 2021, "Kanal");
    stoerung(n, "1");
    const QString netze = pfad("n.xml");
    const QString stoerungen = pfad("s.xml");
    // Both files are written before the loop, as each pass empties the collections.
    exportiere_aw_netze_xml(CQString(netze), 2021, 0, true);
    exportiere_aw_stoerungen_xml(CQString(stoerungen), 2021, 0, true);
    struct Fall {
        bool vorhanden;
        bool fehler;
        int genommen;
    };
    // Only the first case, no twin and no error, lets the record in. In the third the check itself
    // fails, and although it reports no twin the record is refused, since its absence is not
    // certain.
    for (const Fall& f : {Fall{false, false, 1}, Fall{true, false, 0}, Fall{false, true, 0}}) {
        leere();
        CTestPruefung db;
        db.fvorhanden = f.vorhanden;
        db.ffehler = f.fehler;
        EXPECT_EQ(importiere_aw_netze_xml(CQString(netze), nullptr, &db).first, f.genommen);
        // After a refused network import the collection is empty and the fault would be rejected
        // for want of its network. The network is added by hand so that the fault count depends on
        // the twin check alone.
        if (CAWNetze::gib_anzahl() == 0) CAWNetze::neuesNetz(CAWSchluessel(CQString("9870001"), CQString("17"), 2021));
        EXPECT_EQ(importiere_aw_stoerungen_xml(CQString(stoerungen), nullptr, &db).first, f.genommen);
    }
}

TEST_F(AWXml, UnvollstaendigerSchluesselUndOffenerDatensatz)
{
    const QString datei = pfad("kaputt.xml");
    // The first record lacks the year and so has no complete key. The second, opened with a tag in
    // capitals, has a full key, but the file ends inside it.
    orvesta::test::schreibe_datei(fverz.pfad("kaputt.xml"),
                                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ABWASSER-Daten><Netzdaten>"
                                  "<Netz><Allgemeine_Angaben><Netzbetreibernummer>1</Netzbetreibernummer>"
                                  "<Netznummer>2</Netznummer></Allgemeine_Angaben><unbekannt/></Netz>"
                                  "<NETZ><Allgemeine_Angaben><i_jahr>2020</i_jahr><Netzbetreibernummer>1"
                                  "</Netzbetreibernummer><Netznummer>3</Netznummer></Allgemeine_Angaben>");
    orvesta::test::CLogMitschnitt log;
    // Of the two faulty records only one is counted as rejected; the one left open at the end of
    // the file is removed again and appears in the log only.
    EXPECT_EQ(importiere_aw_netze_xml(CQString(datei), nullptr, nullptr), std::make_pair(0, 1));
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("Nicht importiert (Unvollständiger Schlüssel)")));
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("Falscher Tag :unbekannt")));
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("unvollständig eingelesen! Netz wird entfernt.")));
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("Fehlerhafte Datei mit dem Standardbrowser überprüfen.")));
    EXPECT_EQ(CAWNetze::gib_anzahl(), 0);
}

TEST_F(AWXml, DokumenteNurMitBeschreibungUndAlsDateiname)
{
    // The file below holds only a fault, so its network has to be in memory already.
    CAWNetz* n = netz("9870001", "17", 2021, "Kanal");
    const QString praefix = CAWStoerung(n->gib_schluessel()).gib_dokumentname();
    (void)praefix;
    const std::string kopf =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ABWASSER-Daten><Stoerungsdaten><AbwasserStoerung>"
        "<Allgemeine_Angaben><Netzbetreibernummer>9870001</Netzbetreibernummer><i_jahr>2021</i_jahr>"
        "<Netznummer>17</Netznummer><s_nummer>5</s_nummer></Allgemeine_Angaben><Dokumente>\n";
    // Three documents are offered. The first has a description and is kept; the second has none
    // and is dropped; the third has one, but its path ends in ".." and yields no file name. The
    // fault itself is still taken.
    orvesta::test::schreibe_datei(fverz.pfad("d.xml"),
                                  kopf + "<doc desc=\"Foto\">file:///ablage/AW_2021_9870001_17_5_bild.jpg</doc>\n"
                                         "<doc>file:///ablage/AW_2021_9870001_17_5_ohne.jpg</doc>\n"
                                         "<doc desc=\"boese\">file:///ablage/..</doc>\n"
                                         "</Dokumente></AbwasserStoerung></Stoerungsdaten></ABWASSER-Daten>\n");
    EXPECT_EQ(importiere_aw_stoerungen_xml(CQString(pfad("d.xml")), nullptr, nullptr), std::make_pair(1, 0));
    ASSERT_EQ(CAWStoerung::gib_stoerungsliste().size(), 1u);
    const CAWDokument& d = CAWStoerung::gib_stoerungsliste().front()->gib_dokumente();
    // The path and the leading part built from year, operator, network and fault number are cut
    // off, so AW_2021_9870001_17_5_bild.jpg becomes bild.jpg.
    EXPECT_EQ(d.gib_spaltenwerte(e_ad_l_document), QStringList{QStringLiteral("bild.jpg")});
    EXPECT_EQ(d.gib_spaltenwerte(e_ad_l_docdesc), QStringList{QStringLiteral("Foto")});
}

TEST_F(AWXml, EinzelberichtMitStylesheetNachEinstellung)
{
    CAWNetz* n = netz("9870001", "17", 2021, "Kanal");
    const unsigned alt = gib_sv_methode_xml_bericht().gib_wert();
    // Both passes write the same file, so the second replaces the first. Method 1 leaves the style
    // sheet line out, method 2 writes it with "./" before the name.
    for (unsigned methode : {1u, 2u}) {
        gib_sv_methode_xml_bericht().setze_wert(methode);
        const QString datei = pfad("bericht.xml");
        EXPECT_TRUE(exportiere_aw_netz_xml(*n, CQString(datei), CQString("abwassernetz.xsl"), true));
        const bool mit = lies_text(datei).contains(
            QStringLiteral("<?xml-stylesheet type=\"text/xsl\" href=\"./abwassernetz.xsl\"?>"));
        EXPECT_EQ(mit, methode == 2) << lies_text(datei).toStdString();
    }
    // This line is reached even after a failed check, because the loop uses EXPECT only.
    gib_sv_methode_xml_bericht().setze_wert(alt);
}

TEST_F(AWXml, DateiNichtSchreibbarWirft)
{
    // The folders in this path do not exist and the export does not create them, so opening the
    // file fails.
    const CQString datei(pfad("fehlt/ordner/x.xml"));
    try {
        exportiere_aw_netze_xml(datei, 2021, 0, true);
        // Reached only if the export returns normally; without it a missing exception would pass
        // unnoticed.
        FAIL() << "kein Fehler";
    } catch (const CQFehler& f) {
        EXPECT_EQ(f.gib_text(), CQString(QStringLiteral("Kann Datei '%1' nicht zum Schreiben oeffnen").arg(datei)));
    }
}

}  // namespace
