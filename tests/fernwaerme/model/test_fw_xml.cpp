// The district-heating exchange XML: layout of both variants, round trips of
// networks and faults (every value kind, flags both ways, long texts,
// documents), text reported in pieces, the refusals of the reader and the
// writer's failures.
#include "fernwaerme/model/cfwxmlparser.h"
#include "fernwaerme/model/fw_xml.h"

#include "fernwaerme/model/cfwdokument.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "tests/fernwaerme/model/test_fw_xml_zugriff.h"

#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/czeitvdn.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace orvesta::test::fwxml;

// Faults go before networks because they hold pointers to them; in this order no fault is left
// pointing to a removed network.
void leere()
{
    CFWStoerung::loesche_alle();
    CFWNetze::loesche_alle();
}

// Opened without text mode, so CR LF reaches the tests as it was written. If the file cannot be
// opened the result is empty text, and the expectations on its content fail.
QString lies_text(const QString& pfad)
{
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Looks for a part of a line, so a test can name just the start of a message and leave out the key
// that follows.
bool protokoll_enthaelt(const orvesta::test::CLogMitschnitt& log, const QString& text)
{
    for (const QString& z : log.zeilen)
        if (z.contains(text)) return true;
    return false;
}

// A twin test whose answers the test sets.
class CTestPruefung : public CFWXmlDatenbankPruefung {
public:
    // Both answers are independent, so a test can report a failed check together with "not found".
    // The error pointer may be null.
    bool istNetzVorhanden(const CFWNetz&, bool* fehler) override
    {
        if (fehler) *fehler = ffehler;
        return fvorhanden;
    }
    bool istStoerungVorhanden(const CFWStoerung&, bool* fehler) override
    {
        if (fehler) *fehler = ffehler;
        return fvorhanden;
    }
    // With these defaults the check finds no twin and no error, and the import may go ahead.
    bool fvorhanden = false;
    bool ffehler = false;
};

// The program's identification and version for the file head.
class CKopfDienste : public CXmlSchreiberDienste {
public:
    // The object registers itself for the whole process and the destructor takes it out again. A
    // copy is ruled out because its destruction would clear the registration while the original is
    // still in use.
    CKopfDienste() { setze_xml_schreiber_dienste(this); }
    ~CKopfDienste() override { setze_xml_schreiber_dienste(nullptr); }
    CKopfDienste(const CKopfDienste&) = delete;
    CKopfDienste& operator=(const CKopfDienste&) = delete;
    QVariant gib_konfigurationswert(const CQString&) override { return QVariant(); }
    CQString gib_programmkennung() override { return CQString("OrvestaQt Version 7.1.0.42"); }
    // The fourth part, 42, is what the round trip of networks expects in the version4 tag.
    QStringList gib_programmversion_teile() override { return {"7", "1", "0", "42"}; }
};

// Ends right after the opening root tag; a test appends its data block and the closing tag itself.
const char* const KOPF = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FERNWAERME-Daten>";

// The two members are built before SetUp and live until after TearDown, so the access object and
// the writer's services are in place for the whole test, including the clean-up.
class FWXml : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a broken
        // access object; TearDown still runs.
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        leere();
    }
    void TearDown() override { leere(); }

    QString pfad(const char* name) { return fverz.qpfad(QString::fromLatin1(name)); }
    // Returns the path as well, so that a test can write a file and import it in one expression.
    QString schreibe(const char* name, const std::string& inhalt)
    {
        orvesta::test::schreibe_datei(fverz.pfad(name), inhalt);
        return pfad(name);
    }

    // The year goes into the key and into the field, so that the two agree when the network is
    // exported. The collection keeps the network: tests do not delete it and must not use the
    // pointer after leere().
    static CFWNetz* netz(const char* evu, const char* nr, unsigned jahr, const char* name)
    {
        CFWNetz* n = CFWNetze::neuesNetz(CFWSchluessel(CQString(evu), CQString(nr), jahr));
        n->setze_uint(e_fn_i_jahr, jahr);
        n->setze_netzname(CQString(name));
        return n;
    }
    // Ties the fault to its network in two ways, by key and by pointer, and takes the year from
    // it. The global fault list holds the object after haenge_stoerung_an, and loesche_alle
    // removes it, so the caller does not delete it.
    static CFWStoerung* stoerung(CFWNetz* n, const char* nummer)
    {
        auto* s = new CFWStoerung(n->gib_schluessel());
        haenge_stoerung_an(s);
        s->setze_netz(n);
        s->setze_nummer(CQString(nummer));
        s->setze_jahr(static_cast<int>(n->gib_jahr()));
        return s;
    }

    CFWXmlTestZugriff fzugriff;
    CKopfDienste fdienste;
};

TEST_F(FWXml, NetzeHinUndZurueckMitAllenWertarten)
{
    CFWNetz* a = netz("0815", "17", 2021, "Nord <&> \"alt\"");
    // Mixes CR LF with a plain line feed and ends with a break. The export turns this into three
    // items, A, B and an empty one, and the import joins them to "A\nB\n", without the CR.
    a->setze_kommentar(CQString("A\r\nB\n"));
    a->setze_bool(e_fn_b_fernablesung, true);
    a->setze_double(e_fn_d_laenge, 12.5);
    a->setze_uint(e_fn_i_pstatus, 1);
    // The second network holds the opposite values, a cleared flag and a length of zero, so that
    // both sides of each case end up in one file.
    CFWNetz* b = netz("0815", "3", 2021, "Sued");
    b->setze_bool(e_fn_b_fernablesung, false);
    b->setze_double(e_fn_d_laenge, 0.0);
    const QString datei = pfad("netze.xml");
    EXPECT_EQ(exportiere_fw_netze_xml(CQString(datei), 2021, true), 2);

    const QString text = lies_text(datei);
    // The CR is dropped in a copy so that expectations over several lines can be written with a
    // plain line feed; the line-end count below needs the untouched text.
    const QString lf = QString(text).remove(QLatin1Char('\r'));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), text.count(QLatin1Char('\n'))) << "every line ends with CR LF";
    EXPECT_TRUE(lf.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")));
    EXPECT_TRUE(lf.contains(QStringLiteral("<!-- OrvestaQt Version 7.1.0.42 -->\n<FERNWAERME-Daten>"))) << lf.toStdString();
    EXPECT_TRUE(lf.contains(QStringLiteral("<Version>FERNWAERME-2012-01-ZEL</Version>")));
    EXPECT_TRUE(lf.contains(QStringLiteral("<version4>42</version4>")));
    EXPECT_TRUE(lf.contains(QStringLiteral("<datum>")));
    EXPECT_TRUE(lf.contains(QStringLiteral("<uhrzeit>")));
    EXPECT_TRUE(lf.contains(QStringLiteral("<s_netzname>Nord &lt;&amp;&gt; &quot;alt&quot;</s_netzname>"))) << lf.toStdString();
    EXPECT_TRUE(lf.contains(QStringLiteral("<b_fernablesung>1</b_fernablesung>")));
    EXPECT_TRUE(lf.contains(QStringLiteral("<b_fernablesung>0</b_fernablesung>")));
    EXPECT_EQ(lf.count(QStringLiteral("<d_laenge>")), 1) << "0 is left out";
    EXPECT_TRUE(lf.contains(QStringLiteral("<item>A</item>\n        <item>B</item>\n        <item></item>"))) << lf.toStdString();
    // Key order: network 3 before 17 is not asked; both are there once.
    EXPECT_EQ(lf.count(QStringLiteral("<Netz>")), 2);

    // Without this the import would refuse both networks as already present, as the second import
    // further down shows.
    leere();
    orvesta::test::CLogMitschnitt log;
    // The pair counts the records taken and those refused. Without a database check as the last
    // argument, the twin test rests on the networks in memory.
    EXPECT_EQ(importiere_fw_netze_xml(CQString(datei), nullptr, nullptr), std::make_pair(2, 0));
    // This message would mean that the writer puts out a tag which the reader does not know.
    EXPECT_FALSE(protokoll_enthaelt(log, QStringLiteral("Falscher Tag"))) << log.zeilen.join('\n').toStdString();
    CFWNetz* a2 = suche_fw_netz(2021, CQString("0815"), CQString("17"));
    CFWNetz* b2 = suche_fw_netz(2021, CQString("0815"), CQString("3"));
    ASSERT_NE(a2, nullptr);
    ASSERT_NE(b2, nullptr);
    EXPECT_EQ(QString(a2->gib_netzname()), QStringLiteral("Nord <&> \"alt\""));
    EXPECT_EQ(QString(a2->gib_kommentar()), QStringLiteral("A\nB\n"));
    EXPECT_TRUE(a2->gib_bool(e_fn_b_fernablesung));
    EXPECT_FALSE(b2->gib_bool(e_fn_b_fernablesung));
    EXPECT_DOUBLE_EQ(a2->gib_double(e_fn_d_laenge), 12.5);
    EXPECT_EQ(a2->gib_uint(e_fn_i_pstatus), 1u);
    // An imported network has no database id yet, which shows as -1, and does not count as loaded.
    EXPECT_EQ(a2->gib_id(), -1);
    EXPECT_FALSE(a2->ist_geladen());
    EXPECT_EQ(QString(a2->gib_string(e_fn_s_evunr)), QStringLiteral("0815"));

    // The same file again: both networks are in memory.
    EXPECT_EQ(importiere_fw_netze_xml(CQString(datei), nullptr, nullptr), std::make_pair(0, 2));
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("Nicht importiert (Netz bereits vorhanden): Netz")));
    // The count stays at two, so the refused records left no duplicates behind.
    EXPECT_EQ(CFWNetze::anzahl(), 2u);
}

TEST_F(FWXml, EinfacheVarianteOhneAttributeUndKopfangaben)
{
    CFWNetz* n = netz("0815", "17", 2021, "Nord");
    CFWStoerung* s = stoerung(n, "4711");
    s->setze_abgeschlossen(true);
    const QString datei = pfad("einfach.xml");
    EXPECT_EQ(exportiere_fw_stoerungen_xml(CQString(datei), 2021, false), 1);
    const QString text = lies_text(datei);
    // The search starts after the XML declaration, because the declaration itself contains
    // attributes and would match the last pattern.
    for (const char* fehlt : {"<datum>", "<uhrzeit>", "<kundenversion>", "=\""})
        EXPECT_FALSE(text.section(QLatin1String("?>"), 1).contains(QLatin1String(fehlt))) << fehlt;
    // A fault's flag is written as Ja, whereas a network's flag appears as 1 or 0 in the round
    // trip above.
    EXPECT_TRUE(text.contains(QStringLiteral("<b_abgeschlossen>Ja</b_abgeschlossen>"))) << text.toStdString();

    const QString zel = pfad("zel.xml");
    // The same fault with the last argument true: the flag now carries a text attribute in
    // addition to its content.
    exportiere_fw_stoerungen_xml(CQString(zel), 2021, true);
    EXPECT_TRUE(lies_text(zel).contains(QStringLiteral("<b_abgeschlossen text=\"Ja\">Ja</b_abgeschlossen>")));
}

TEST_F(FWXml, LeereSammlungGibtVollstaendigeDatei)
{
    const QString datei = pfad("leer.xml");
    // With no network in memory the data block and the root are still opened and closed, so the
    // file stays well-formed and imports as zero taken and zero refused.
    EXPECT_EQ(exportiere_fw_netze_xml(CQString(datei), 0, true), 0);
    const QString text = QString(lies_text(datei)).remove(QLatin1Char('\r'));
    EXPECT_TRUE(text.contains(QStringLiteral("<Netzdaten>"))) << text.toStdString();
    EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("</Netzdaten>\n</FERNWAERME-Daten>"))) << text.toStdString();
    EXPECT_EQ(importiere_fw_netze_xml(CQString(datei), nullptr, nullptr), std::make_pair(0, 0));
}

TEST_F(FWXml, StoerungenHinUndZurueck)
{
    CFWNetz* n = netz("0815", "17", 2021, "Nord");
    CFWStoerung* s = stoerung(n, "4711");
    // The blank line in the middle must survive as an empty item between a and b.
    s->setze_bemerkung(CQString("a\r\n\r\nb"));
    // The break at the end is written as a second, empty item; that item is what brings the line
    // break back on import.
    s->setze_meldetext(CQString("Leck\n"));
    s->setze_abgeschlossen(true);
    s->setze_double(e_fs_d_menge, 1234567.5);
    s->setze_string(e_fs_s_meld_name, CQString("Müller & Söhne"));
    // The order is day, month, year, then the time of day, as the expected text 01.03.2021
    // 08:05:00 shows.
    s->setze_zeit(e_fs_v_meld_zeit, CZeitVDN(1, 3, 2021, 8, 5, 0, 0));
    const QString datei = pfad("stoerungen.xml");
    EXPECT_EQ(exportiere_fw_stoerungen_xml(CQString(datei), 2021, true), 1);
    const QString text = QString(lies_text(datei)).remove(QLatin1Char('\r'));
    EXPECT_TRUE(text.contains(QStringLiteral("<v_meld_zeit>01.03.2021 08:05:00</v_meld_zeit>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<s_nummer>4711</s_nummer>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<s_netzname>Nord</s_netzname>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<item>a</item>\n        <item></item>\n        <item>b</item>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<item>Leck</item>\n        <item></item>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<s_evunummer>")));

    // The network stays in memory on purpose: a fault is taken only if its network is there, and
    // the import must link the new fault to that same object.
    CFWStoerung::loesche_alle();
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(importiere_fw_stoerungen_xml(CQString(datei), nullptr, nullptr), std::make_pair(1, 0));
    EXPECT_FALSE(protokoll_enthaelt(log, QStringLiteral("Falscher Tag"))) << log.zeilen.join('\n').toStdString();
    ASSERT_EQ(CFWStoerung::gib_stoerungsliste().size(), 1u);
    CFWStoerung* b = CFWStoerung::gib_stoerungsliste().front();
    EXPECT_EQ(QString(b->gib_nummer()), QStringLiteral("4711"));
    EXPECT_EQ(b->gib_jahr(), 2021u);
    EXPECT_EQ(b->gib_netz(), n);
    EXPECT_EQ(QString(b->gib_bemerkung()), QStringLiteral("a\n\nb"));
    EXPECT_EQ(QString(b->gib_meldetext()), QStringLiteral("Leck\n"));
    EXPECT_TRUE(b->gib_bool(e_fs_b_abgeschlossen));
    // Six significant digits survive the round trip, so 1234567.5 comes back as 1234570. Expecting
    // the exact input here would fail.
    EXPECT_DOUBLE_EQ(b->gib_double(e_fs_d_menge), 1234570.0);
    EXPECT_EQ(QString(b->gib_string(e_fs_s_meld_name)), QString::fromUtf8("Müller & Söhne"));
    EXPECT_EQ(b->gib_zeit(e_fs_v_meld_zeit), CZeitVDN(1, 3, 2021, 8, 5, 0, 0));
    EXPECT_EQ(b->gib_id(), -1);
    EXPECT_EQ(b->gib_pruefstatus(), 4);

    // Read twice: the fault is in memory already.
    EXPECT_EQ(importiere_fw_stoerungen_xml(CQString(datei), nullptr, nullptr), std::make_pair(0, 1));
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("Nicht importiert (Störung ist bereits vorhanden)")));
}

TEST_F(FWXml, FlagsWieGeschriebenUndAlsJa)
{
    // The comparison is case-sensitive: a network's flag is set by "1" and "Ja", a fault's flag by
    // "Ja" alone, and a lower-case "ja" sets neither.
    const struct {
        const char* text;
        bool netz;
        bool stoerung;
    } faelle[] = {{"1", true, false}, {"Ja", true, true}, {"0", false, false},
                  {"Nein", false, false}, {"nein", false, false}, {"ja", false, false}};
    for (const auto& f : faelle) {
        // Each round uses the same keys, so without this the second round would be refused as
        // already present.
        leere();
        const std::string netze = std::string(KOPF) +
                                  "<Netzdaten><Netz><Allgemeine_Angaben><i_jahr>2021</i_jahr>"
                                  "<Netzbetreibernummer>0815</Netzbetreibernummer><Netznummer>1</Netznummer>"
                                  "</Allgemeine_Angaben><Daten><b_fernablesung>" +
                                  f.text + "</b_fernablesung></Daten></Netz></Netzdaten></FERNWAERME-Daten>";
        // The network taken here also serves the second half of the round, since the fault below
        // names it and would be refused without it.
        ASSERT_EQ(importiere_fw_netze_xml(CQString(schreibe("n.xml", netze)), nullptr, nullptr).first, 1) << f.text;
        CFWNetz* n = suche_fw_netz(2021, CQString("0815"), CQString("1"));
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->gib_bool(e_fn_b_fernablesung), f.netz) << f.text;

        const std::string stoerungen = std::string(KOPF) +
                                       "<Stoerungsdaten><FernwaermeStoerung><Allgemeine_Angaben>"
                                       "<Netzbetreibernummer>0815</Netzbetreibernummer><i_jahr>2021</i_jahr>"
                                       "<Netznummer>1</Netznummer><s_nummer>7</s_nummer></Allgemeine_Angaben>"
                                       "<Daten><b_abgeschlossen>" +
                                       f.text + "</b_abgeschlossen></Daten></FernwaermeStoerung></Stoerungsdaten>"
                                                "</FERNWAERME-Daten>";
        ASSERT_EQ(importiere_fw_stoerungen_xml(CQString(schreibe("s.xml", stoerungen)), nullptr, nullptr).first, 1);
        EXPECT_EQ(CFWStoerung::gib_stoerungsliste().front()->gib_bool(e_fs_b_abgeschlossen), f.stoerung) << f.text;
    }
}

TEST_F(FWXml, TextInStueckenWirdZusammengesetzt)
{
    // The year arrives as 20, 2 and 1 around a CDATA section, and the operator number contains a
    // character reference for the digit 1. The reader has to append such pieces; if it kept just
    // the last one, the key would be wrong and the look-up below would return null.
    const std::string datei = std::string(KOPF) +
                              "<Netzdaten><Netz><Allgemeine_Angaben><i_jahr>20<![CDATA[2]]>1</i_jahr>"
                              "<Netzbetreibernummer>08&#49;5</Netzbetreibernummer><Netznummer>1</Netznummer>"
                              "<s_netzname>A &amp; B &lt;C&gt;</s_netzname></Allgemeine_Angaben>"
                              "<x_kommentar><item>x &amp; y</item><item>z</item></x_kommentar>"
                              "</Netz></Netzdaten></FERNWAERME-Daten>";
    EXPECT_EQ(importiere_fw_netze_xml(CQString(schreibe("stuecke.xml", datei)), nullptr, nullptr),
              std::make_pair(1, 0));
    CFWNetz* n = suche_fw_netz(2021, CQString("0815"), CQString("1"));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(QString(n->gib_netzname()), QStringLiteral("A & B <C>"));
    // Items are joined with one line feed between them and none after the last.
    EXPECT_EQ(QString(n->gib_kommentar()), QStringLiteral("x & y\nz"));
}

TEST_F(FWXml, LangtexteAusItemZeilen)
{
    // In a network's comment, empty items before the first text are dropped, while later ones are
    // kept: empty, a, empty gives "a\n", and two empty items give empty text.
    const struct {
        const char* items;
        const char* kommentar;
    } faelle[] = {{"<item></item><item>a</item><item></item>", "a\n"},
                  {"<item>a</item><item></item><item>b</item>", "a\n\nb"},
                  {"<item></item><item></item>", ""}};
    for (const auto& f : faelle) {
        leere();
        const std::string datei = std::string(KOPF) +
                                  "<Netzdaten><Netz><Allgemeine_Angaben><i_jahr>2021</i_jahr>"
                                  "<Netzbetreibernummer>1</Netzbetreibernummer><Netznummer>1</Netznummer>"
                                  "</Allgemeine_Angaben><x_kommentar>" +
                                  f.items + "</x_kommentar></Netz></Netzdaten></FERNWAERME-Daten>";
        importiere_fw_netze_xml(CQString(schreibe("k.xml", datei)), nullptr, nullptr);
        ASSERT_EQ(CFWNetze::anzahl(), 1u);
        EXPECT_EQ(QString(CFWNetze::gib_netzliste().front()->gib_kommentar()), QString::fromLatin1(f.kommentar))
            << f.items;
    }
    // A fault's message text: an empty line, then b.
    leere();
    // The fault below needs this network in memory, or it would be refused before its text could
    // be checked.
    netz("1", "1", 2021, "N");
    const std::string datei = std::string(KOPF) +
                              "<Stoerungsdaten><FernwaermeStoerung><Allgemeine_Angaben>"
                              "<Netzbetreibernummer>1</Netzbetreibernummer><i_jahr>2021</i_jahr>"
                              "<Netznummer>1</Netznummer><s_nummer>1</s_nummer></Allgemeine_Angaben>"
                              "<Meldetext><item></item><item>b</item></Meldetext>"
                              "</FernwaermeStoerung></Stoerungsdaten></FERNWAERME-Daten>";
    ASSERT_EQ(importiere_fw_stoerungen_xml(CQString(schreibe("m.xml", datei)), nullptr, nullptr).first, 1);
    // Unlike the network's comment above, the message text keeps a leading empty item, so empty
    // and b give a line feed followed by b.
    EXPECT_EQ(QString(CFWStoerung::gib_stoerungsliste().front()->gib_meldetext()), QStringLiteral("\nb"));
}

TEST_F(FWXml, AblehnungenDesLesers)
{
    netz("0815", "1", 2021, "Eins");
    netz("0815", "2", 2021, "Zwei");
    const std::string kopf = std::string(KOPF) + "<Stoerungsdaten>";
    // Builds a fault that carries nothing but its key tags, so that each refusal below can come
    // from the key alone.
    auto stoerung_xml = [](const char* evu, const char* nr, const char* nummer) {
        return std::string("<FernwaermeStoerung><Allgemeine_Angaben><Netzbetreibernummer>") + evu +
               "</Netzbetreibernummer><i_jahr>2021</i_jahr><Netznummer>" + nr + "</Netznummer><s_nummer>" + nummer +
               "</s_nummer></Allgemeine_Angaben></FernwaermeStoerung>";
    };
    // The first fault is taken. The second has the same number 5 on network 2 and is still refused
    // as a duplicate, so a different network does not make it a new fault. The third names network
    // 9, which is not in memory, and the fourth has an empty operator number. That makes one taken
    // and three refused.
    const std::string datei = kopf + stoerung_xml("0815", "1", "5") + stoerung_xml("0815", "2", "5") +
                              stoerung_xml("0815", "9", "6") + stoerung_xml("", "1", "7") +
                              "</Stoerungsdaten></FERNWAERME-Daten>";
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(importiere_fw_stoerungen_xml(CQString(schreibe("s.xml", datei)), nullptr, nullptr),
              std::make_pair(1, 3));
    for (const char* text : {"Nicht importiert (Störung ist bereits vorhanden): Störung",
                             "Nicht importiert (Netz ist nicht eingelesen): Störung",
                             "Nicht importiert (Unvollständiger Schlüssel): Störung"})
        EXPECT_TRUE(protokoll_enthaelt(log, QString::fromUtf8(text))) << text;
    EXPECT_EQ(CFWStoerung::gib_stoerungsliste().size(), 1u);
}

TEST_F(FWXml, UnvollstaendigeUndFalscheTags)
{
    // The first network has no operator number and is refused for its incomplete key. The second
    // has a full key, but its end tag is written in lower case; XML names are case-sensitive, so
    // parsing stops there with the network still open.
    const std::string datei = std::string("<?xml version=\"1.0\"?>\n<vdn-daten><Netzdaten>") +
                              "<Netz><Allgemeine_Angaben><Netznummer>2</Netznummer><i_jahr>2020</i_jahr>"
                              "</Allgemeine_Angaben><unbekannt/></Netz>"
                              "<Netz><Allgemeine_Angaben><i_jahr>2020</i_jahr><Netzbetreibernummer>1"
                              "</Netzbetreibernummer><Netznummer>3</Netznummer></Allgemeine_Angaben></netz>";
    orvesta::test::CLogMitschnitt log;
    // The refused network makes the count of one; the one cut off by the parse error appears in
    // neither number.
    EXPECT_EQ(importiere_fw_netze_xml(CQString(schreibe("kaputt.xml", datei)), nullptr, nullptr),
              std::make_pair(0, 1));
    EXPECT_TRUE(protokoll_enthaelt(log, QString::fromUtf8("Nicht importiert (Unvollständiger Schlüssel): Netz")));
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("Falscher Tag :unbekannt")));
    // The root name vdn-daten is accepted without complaint, unlike the unknown tag before it.
    EXPECT_FALSE(protokoll_enthaelt(log, QStringLiteral("Falscher Tag :vdn-daten")));
    EXPECT_TRUE(protokoll_enthaelt(log, QString::fromUtf8("unvollständig eingelesen! Netz wird entfernt.")));
    EXPECT_TRUE(protokoll_enthaelt(log, QString::fromUtf8("Fehlerhafte Datei mit dem Standardbrowser überprüfen.")));
    // The network that was being read when parsing stopped must not stay in memory half filled.
    EXPECT_EQ(CFWNetze::anzahl(), 0u);
}

TEST_F(FWXml, ZwillingInDerDatenbankOderFehlerDerPruefungLehntAb)
{
    CFWNetz* n = netz("0815", "17", 2021, "Nord");
    stoerung(n, "1");
    const QString netze = pfad("n.xml");
    const QString stoerungen = pfad("s.xml");
    exportiere_fw_netze_xml(CQString(netze), 2021, true);
    exportiere_fw_stoerungen_xml(CQString(stoerungen), 2021, true);
    // A record gets in only when the check neither finds a twin nor fails. A failed check refuses
    // the record even though it reports no twin.
    const struct {
        bool vorhanden;
        bool fehler;
        int genommen;
    } faelle[] = {{false, false, 1}, {true, false, 0}, {false, true, 0}};
    for (const auto& f : faelle) {
        leere();
        // Fresh for each round and handed to both imports, so networks and faults meet the same
        // answers.
        CTestPruefung db;
        db.fvorhanden = f.vorhanden;
        db.ffehler = f.fehler;
        EXPECT_EQ(importiere_fw_netze_xml(CQString(netze), nullptr, &db).first, f.genommen);
        // When the network was refused, one is put in by hand. Otherwise the fault would be turned
        // away for its missing network and the database check would not be what decides.
        if (CFWNetze::anzahl() == 0) CFWNetze::neuesNetz(CFWSchluessel(CQString("0815"), CQString("17"), 2021));
        EXPECT_EQ(importiere_fw_stoerungen_xml(CQString(stoerungen), nullptr, &db).first, f.genommen);
    }
}

TEST_F(FWXml, DokumenteNurMitBeschreibungUndAlsDateiname)
{
    netz("0815", "17", 2021, "Nord");
    // The file name carries a prefix made of year, operator, network and fault number,
    // FW_2021_0815_17_5_, which is cut off to leave bild.jpg. The entry without a description is
    // left out, and so is the one whose path ends in two dots.
    const std::string datei =
        std::string(KOPF) +
        "<Stoerungsdaten><FernwaermeStoerung><Allgemeine_Angaben><Netzbetreibernummer>0815</Netzbetreibernummer>"
        "<i_jahr>2021</i_jahr><Netznummer>17</Netznummer><s_nummer>5</s_nummer></Allgemeine_Angaben><Dokumente>\n"
        "<doc desc=\"Foto\">file:///ablage/FW_2021_0815_17_5_bild.jpg</doc>\n"
        "<doc>file:///ablage/FW_2021_0815_17_5_ohne.jpg</doc>\n"
        "<doc desc=\"boese\">file:///ablage/..</doc>\n"
        "</Dokumente></FernwaermeStoerung></Stoerungsdaten></FERNWAERME-Daten>\n";
    EXPECT_EQ(importiere_fw_stoerungen_xml(CQString(schreibe("d.xml", datei)), nullptr, nullptr), std::make_pair(1, 0));
    ASSERT_EQ(CFWStoerung::gib_stoerungsliste().size(), 1u);
    const CFWDokument* d = CFWStoerung::gib_stoerungsliste().front()->gib_dokumente();
    ASSERT_NE(d, nullptr);
    // Name and description sit in separate lists, and each holds just the one accepted document.
    EXPECT_EQ(d->gib_stringliste(e_fd_l_document), QStringList{QStringLiteral("bild.jpg")});
    EXPECT_EQ(d->gib_stringliste(e_fd_l_docdesc), QStringList{QStringLiteral("Foto")});
}

TEST_F(FWXml, LesefehlerWerdenGesammeltUndDerSatzTrotzdemGeschrieben)
{
    CFWNetz* a = netz("0815", "17", 2021, "Nord");
    CFWNetz* b = netz("0815", "18", 2021, "Sued");
    // With ids set, the export reads both networks through the access object before writing them,
    // which the read count of two confirms.
    a->setze_id(4);
    b->setze_id(5);
    // Makes the read fail for network 18 and leaves network 17 unaffected.
    fzugriff.flesefehler_bei = QStringLiteral("18");
    orvesta::test::CLogMitschnitt log;
    const QString datei = pfad("lesefehler.xml");
    EXPECT_EQ(exportiere_fw_netze_xml(CQString(datei), 2021, true), 2);
    EXPECT_EQ(fzugriff.fgelesen, 2);
    EXPECT_TRUE(protokoll_enthaelt(log, QStringLiteral("Fehler beim Lesen der Netzdaten aus der Datenbank")));
    // The network whose read failed is still written, with the name it already had in memory; the
    // failure shows up in the log and does not stop the export.
    EXPECT_TRUE(lies_text(datei).contains(QStringLiteral("<s_netzname>Sued</s_netzname>")));
}

TEST_F(FWXml, EinzelberichtUndNichtSchreibbareDatei)
{
    CFWNetz* n = netz("0815", "17", 2021, "Nord");
    // The report method is a process-wide setting, so the old value is kept and put back right
    // after the one export that needs the change.
    const unsigned alt = gib_sv_methode_xml_bericht().gib_wert();
    gib_sv_methode_xml_bericht().setze_wert(2);
    const QString datei = pfad("bericht.xml");
    EXPECT_TRUE(exportiere_fw_netz_xml(*n, CQString(datei), CQString("fernwaermenetz.xsl"), true));
    gib_sv_methode_xml_bericht().setze_wert(alt);
    // The bare style sheet name given to the export appears as a reference relative to the file,
    // ./fernwaermenetz.xsl.
    EXPECT_TRUE(lies_text(datei).contains(
        QStringLiteral("<?xml-stylesheet type=\"text/xsl\" href=\"./fernwaermenetz.xsl\"?>")));

    // Pairs each export with the method name its error has to carry; the two collection exports
    // share one name, and the single-network export has its own.
    const struct {
        const char* methode;
        // The trailing underscore is needed because export is a C++ keyword.
        std::function<void(const CQString&)> export_;
    } faelle[] = {
        {"exportiere_xml", [](const CQString& d) { exportiere_fw_netze_xml(d, 0, true); }},
        {"exportiere_xml", [](const CQString& d) { exportiere_fw_stoerungen_xml(d, 0, false); }},
        {"exportiere_netz_xml", [n](const CQString& d) { exportiere_fw_netz_xml(*n, d, CQString(), true); }},
    };
    // The folders in this path are not created, so opening the file for writing fails in all three
    // exports.
    const CQString falsch(pfad("fehlt/ordner/x.xml"));
    for (const auto& f : faelle) {
        try {
            f.export_(falsch);
            // Reached only if the export returns without throwing, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << "kein Fehler " << f.methode;
        } catch (const CQFehler& fehler) {
            EXPECT_EQ(QString(fehler.gib_methode()), QString::fromLatin1(f.methode));
            EXPECT_EQ(QString(fehler.gib_text()), QStringLiteral("Kann Datei '%1' nicht zum Schreiben oeffnen").arg(falsch));
        }
    }
}

}  // namespace
