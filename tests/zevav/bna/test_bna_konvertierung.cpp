// The BNetzA conversion run: the two transaction files of a combination read
// back field by field, the number texts, the length limits of comment and
// measures, and what a failed, cancelled or refused run leaves behind.
#include "tests/zevav/bna/bna_konvertierung_testhilfe.h"

#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "zevav/bna/bna_transaktionsdateien.h"
#include "zevav/bna/bnastructureparser.h"
#include "zevav/bna/cbnastoe.h"
#include "zevav/bna/cbnauebertrager.h"
#include "zevav/bna/cbthread.h"
#include "zevav/bna/cprinterface.h"

#include <QLocale>
#include <QSettings>
#include <QXmlStreamReader>

#include <map>

using bna_test::zeit;

namespace {

// Element name to text of every text-only element (the last one wins).
std::map<QString, QString> elemente(const QByteArray& xml)
{
    // An element is entered when it opens, so an empty one is in the map with empty text and a
    // missing one is not. Enclosing elements are entered too, including the root.
    std::map<QString, QString> werte;
    QXmlStreamReader leser(xml);
    QString name;
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isStartElement()) {
            name = leser.qualifiedName().toString();
            // emplace keeps an existing entry, so a repeated but empty element does not erase an
            // earlier text.
            werte.emplace(name, QString());
        } else if (leser.isCharacters() && !leser.isWhitespace()) {
            // name is not reset when an element closes. Without the whitespace test, the
            // indentation after a closing tag would overwrite the text just read.
            werte[name] = leser.text().toString();
        }
    }
    // A broken file ends the loop early with a partial map; this makes the test fail and not
    // merely miss values.
    EXPECT_FALSE(leser.hasError()) << leser.errorString().toStdString();
    return werte;
}

// The configuration file of a test: the length limits, set or missing.
class CKonfiguration {
public:
    // Saves the configuration in force and installs its own, which is empty until setze() is
    // called. A key that a test does not set is therefore truly missing.
    CKonfiguration() : falt(gib_konfiguration()), fsettings(fordner.filePath("orvesta.conf"), QSettings::IniFormat)
    {
        setze_konfiguration(&fsettings);
    }
    // The body runs before the members are destroyed, so the global pointer is turned back while
    // fsettings still exists.
    ~CKonfiguration() { setze_konfiguration(falt); }
    void setze(const char* schluessel, const QVariant& wert) { fsettings.setValue(schluessel, wert); }

private:
    // Must stay declared ahead of fsettings, whose file path is taken from this folder.
    QTemporaryDir fordner;
    QSettings* falt;
    QSettings fsettings;
};

// Drives the conversion through fdialog, which supplies the combination and texts and collects the
// counts and status values. The usual order is baue_kombination, then the interruptions, then
// lade_netz, then the run. Some tests call the run directly, others through CBThread to cover
// cancelling, exceptions and the status file.
class BnaKonvertierung : public bna_test::KonvertierungTest {
protected:
    // Four interruptions: a low-voltage one and three medium-voltage ones
    // (both transformer kinds, operator side only, force majeure).
    void baue_stoerungen()
    {
        // 12 customers for 45 minutes: the product is 540.
        stoerung(fns, "A", zeit(2023, 5, 2, 10, 0), 45 * 60, 12, 0.0);
        // 0.63 on the operator side for 90 minutes gives 56.7. The stage below adds 0.2 on the
        // customer side over the same time, another 18.
        CStoerung* f = stoerung(fms, "F", zeit(2023, 4, 1, 9, 0), 90 * 60, 0, 0.63, 0);
        stufe(*f, zeit(2023, 4, 1, 9, 0), 90 * 60, 0, 0.2, 1);
        stoerung(fms, "H", zeit(2023, 6, 1, 8, 0), 30 * 60, 0, 0.63, 0);
        // Force majeure still counts in the sum: 0.5 * 20 = 10. Together with 56.7, 18 and the
        // 18.9 of the interruption before it, medium voltage reaches 103.6.
        CStoerung* g = stoerung(fms, "G", zeit(2023, 7, 1, 8, 0), 20 * 60, 0, 0.5, 0);
        g->setze_hoehere_gewalt(true);
        g->setze_hg(1);
        // The characters & < > must be escaped in the file and come back unchanged when it is
        // read.
        g->setze_naturkatastrophe(CQString("Sturm & <Hagel>"));
    }

    // Runs in the calling thread, so results can be checked as soon as it returns.
    void konvertiere() { schreibe_bna_dateien(&fdialog, &flog); }

    // Keeps its messages for the whole test; tests that loop over cases create a log per pass, so
    // an error of one case cannot show up in the next.
    bna_test::CKonvertierungsLog flog;
};

// Follows one combination from the stored data into both files and back: first counts and log,
// then the interruption file against freshly loaded records, then the network file as text.
TEST_F(BnaKonvertierung, DateienEinerKombinationLesenSichFeldFuerFeldZurueck)
{
    baue_kombination();
    baue_stoerungen();
    lade_netz();
    fdialog.fzusatzdaten.Kommentar = CQString("Kommentar <a> & b");
    fdialog.fzusatzdaten.Massnahmen = CQString("Massnahmen");
    // A German program separator and locale must not reach the files.
    const QChar vorher = setze_dezimalzeichen(QLatin1Char(','));
    // A default-constructed QLocale is a copy of the current default, which is why it is taken
    // before the default changes.
    const QLocale alte_locale;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    konvertiere();

    // Put back before the checks, since a failing ASSERT leaves the test and would skip a later
    // reset.
    QLocale::setDefault(alte_locale);
    // One call does two jobs: it restores the old separator and returns the one in force, which
    // shows that the run put the comma back.
    EXPECT_EQ(setze_dezimalzeichen(vorher), QLatin1Char(','));
    // Two status writes: empty before the files are replaced, then the final count.
    EXPECT_EQ(fdialog.fstatus_geschrieben, QStringList({QString(), QStringLiteral("4")}));
    EXPECT_EQ(fdialog.fanzahl_unt_gesamt, CQString("4"));
    EXPECT_EQ(fdialog.fanzahl_konvertiert, 4);
    EXPECT_EQ(fdialog.fanzahl_fehler, 0);
    EXPECT_TRUE(flog.ist_fehlerfrei()) << flog.texte().join("\n").toStdString();
    EXPECT_TRUE(flog.ist_offen_halten());
    // The progress has to arrive exactly at the announced total.
    EXPECT_EQ(flog.fschritt, flog.fgesamt);
    EXPECT_EQ(flog.fgesamt, 2u + 4u);  // two networks, four faults
    // The log rounds Qu to one decimal: 2.59, 3.6 and 6.19 become 2.6, 3.6 and 6.2. The network
    // file keeps two.
    for (const char* text : {"Jahr:2023", "Betriebsnummer:1234", "Netzbereich:1",
                             "ACHTUNG: Gemäß Anweisung BNetzA werden alle Gleitkommazahlen auf 2 Kommastellen gerundet!",
                             "Netz 2023 4711 NS1 .4 kV - Störungen 1", "Netz 2023 4711 MS1 20 kV - Störungen 3", "Konvertierte VU: 4",
                             "Qu [min/a] MS:2.6 NS:3.6  Gesamt:6.2"})
        EXPECT_EQ(flog.level(QString::fromUtf8(text)), 0) << text << "\n" << flog.texte().join("\n").toStdString();
    // No temporary file may remain beside the finished pair.
    EXPECT_EQ(dateien(), QStringList({"2023_1234_1_netz.xml", "2023_1234_1_stoerungen.xml"}));

    // Interruption file: the structure parser gives back every record.
    CBNANetz vergleich(CBNANetz::GESPEICHERT, 2023, CQString("1234"), CQString("1"));
    std::vector<CBNAStoe*> erwartet;
    vergleich.lese_stoerungen(erwartet, true, false);
    // Guards the fixed indices 0 and 3 used below.
    ASSERT_EQ(erwartet.size(), 4u);
    BNAStructureParser parser;
    ASSERT_TRUE(parser.lese_datei(CQString(pfad("_stoerungen.xml"))));
    const auto gelesen = parser.gib_datensaetze();
    ASSERT_EQ(gelesen.size(), erwartet.size());
    for (size_t i = 0; i < gelesen.size(); ++i) {
        const CBNAStoe& g = *gelesen[i];
        const CBNAStoe& e = *erwartet[i];
        const std::string nr = e.fstoerung->gib_o().toStdString();
        // The numbers in the file run from 1 without gaps, in the order of the loaded records.
        EXPECT_EQ(g.flfdnr, static_cast<int>(i) + 1) << nr;
        EXPECT_EQ(g.fnetzebene, e.fnetzebene) << nr;
        EXPECT_EQ(g.fhoes, e.fhoes) << nr;
        EXPECT_EQ(g.fhs, e.fhs) << nr;
        EXPECT_EQ(g.fms, e.fms) << nr;
        EXPECT_EQ(g.fns, e.fns) << nr;
        EXPECT_TRUE(g.fbeginn == e.fbeginn) << nr;
        EXPECT_EQ(g.fdauer, e.fdauer) << nr;
        EXPECT_EQ(g.funterbrechungsart, e.funterbrechungsart) << nr;
        EXPECT_EQ(g.fanlass, e.fanlass) << nr;
        EXPECT_EQ(g.fhoehere_gewalt, e.fhoehere_gewalt) << nr;
        EXPECT_EQ(g.fkunden, e.fkunden) << nr;
        // The file holds two decimals, so rounding may shift a value by up to 0.005; the loaded
        // record has the full precision.
        EXPECT_NEAR(g.fktrafo, e.fktrafo, 0.005) << nr;
        EXPECT_NEAR(g.fntrafo, e.fntrafo, 0.005) << nr;
        EXPECT_NEAR(g.fktrafo_produkt, e.fktrafo_produkt, 0.005) << nr;
        EXPECT_NEAR(g.fntrafo_produkt, e.fntrafo_produkt, 0.005) << nr;
    }
    // Low voltage comes ahead of medium voltage although its date, 2 May, is later than the first
    // MS one, 1 April.
    EXPECT_EQ(erwartet[0]->fnetzebene, CQString("NS"));
    EXPECT_EQ(erwartet[3]->fanlass, CQString("HG"));
    EXPECT_EQ(gelesen[3]->fhoehere_gewalt, CQString("Sturm & <Hagel>"));

    const QByteArray stoer = lies("_stoerungen.xml");
    EXPECT_TRUE(stoer.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << stoer.toStdString();
    EXPECT_TRUE(stoer.contains("<KTrafo>12.00</KTrafo>")) << stoer.toStdString();
    EXPECT_TRUE(stoer.contains("<KTrafo_Produkt>540.00</KTrafo_Produkt>"));
    // The last of the four records carries number 4 here.
    EXPECT_TRUE(stoer.contains("<VSU_1_13>4</VSU_1_13>"));
    // No field of this file contains a comma in the test data, so a single one would mean a number
    // written with the German separator.
    EXPECT_FALSE(stoer.contains(",")) << stoer.toStdString();

    // Network file: the totals, the texts escaped, Qu = 540/150 + 103.6/40.
    const QByteArray netz = lies("_netz.xml");
    EXPECT_TRUE(netz.contains("<VSU_1_9>Kommentar &lt;a&gt; &amp; b</VSU_1_9>")) << netz.toStdString();
    auto w = elemente(netz);
    // The conversion leaves this placeholder in place of a transaction number.
    EXPECT_EQ(w["transaktionsNummerTE"], "#transaktionsNummerTE#");
    // The customer count is written as a whole number, the two power totals with two decimals.
    EXPECT_EQ(w["VSU_1_2"], "150");
    EXPECT_EQ(w["VSU_1_3"], "10.00");
    EXPECT_EQ(w["VSU_1_4"], "30.00");
    EXPECT_EQ(w["VSU_1_9"], "Kommentar <a> & b");
    EXPECT_EQ(w["VSU_1_11_1"], "Massnahmen");
    EXPECT_EQ(w["VSU_1_11_2"], "6.19");
    // Left out entirely, unlike the voltage figures below, which are present but empty.
    EXPECT_EQ(w.count("VSU_1_10"), 0u);
    // No figure was given for high and extra-high voltage: written empty.
    for (const char* leer : {"VSU_1_5", "VSU_1_6", "VSU_1_7", "VSU_1_8"}) {
        // The count comes first because w[leer] would insert a missing key with empty text and so
        // pass the next check.
        ASSERT_EQ(w.count(leer), 1u) << leer;
        EXPECT_EQ(w[leer], QString()) << leer;
    }
    // 99999999 is the value of an unset number; it must become an empty text and not reach the
    // file as a figure.
    EXPECT_FALSE(netz.contains("99999999"));
}

// The converted files joined into the combination's data file keep every
// interruption and the header block, and the joined file is well-formed.
TEST_F(BnaKonvertierung, KonvertierteDateienVereinigtBehaltenJedeUnterbrechung)
{
    // Covers the step after the conversion, where the two files become one.
    baue_kombination();
    baue_stoerungen();
    lade_netz();
    konvertiere();
    ASSERT_EQ(fdialog.fanzahl_konvertiert, 4);
    CBNAUebertrager u;
    // The joining object gets the same three keys as the conversion, as the file names are made
    // from them.
    u.fjahr = fdialog.fjahr;
    u.fbetriebsnummer = fdialog.fbetriebsnummer;
    u.fnetzbereich = fdialog.fnetzbereich;
    ASSERT_TRUE(u.vereinige_bna_daten());
    const QByteArray daten = lies("_bnadaten.xml");
    // Counts the opening tag with and without attributes. Neither pattern matches the enclosing
    // Unterbrechungen element.
    EXPECT_EQ(daten.count("<Unterbrechung>") + daten.count("<Unterbrechung "), 4) << daten.toStdString();
    EXPECT_TRUE(daten.contains("<betriebsNummerBT>1234</betriebsNummerBT>")) << daten.toStdString();
    QXmlStreamReader leser(daten);
    while (!leser.atEnd()) leser.readNext();
    EXPECT_FALSE(leser.hasError()) << leser.errorString().toStdString() << "\n" << daten.toStdString();
}

// Without baue_kombination there is neither a network nor an interruption, yet the run succeeds
// and writes both files.
TEST_F(BnaKonvertierung, KombinationOhneNetzeGibtNurDieWurzel)
{
    lade_netz();
    konvertiere();
    EXPECT_EQ(fdialog.fanzahl_unt_gesamt, CQString("0"));
    // The final status is "0" and not empty: an empty count marks a run that did not finish
    // cleanly.
    EXPECT_EQ(fdialog.fstatus_geschrieben, QStringList({QString(), QStringLiteral("0")}));
    EXPECT_EQ(flog.level(QStringLiteral("Konvertierte VU: 0")), 0);
    const QByteArray stoer = lies("_stoerungen.xml");
    // The one entry is the root, since elemente() enters enclosing elements too.
    EXPECT_EQ(elemente(stoer).size(), 1u) << stoer.toStdString();
    EXPECT_TRUE(stoer.contains("<Unterbrechungen>"));
    // Customers and transformer power are both zero here; Qu comes out as 0.00 with no division by
    // zero.
    EXPECT_EQ(elemente(lies("_netz.xml"))["VSU_1_11_2"], "0.00");
}

// A missing limit key must not empty the text and block the transfer.
TEST_F(BnaKonvertierung, LaengengrenzenVonKommentarUndMassnahmen)
{
    // One pair of limits with the lengths the texts should have afterwards; meldung is null where
    // nothing may be reported.
    struct Fall {
        const char* name;
        QVariant kommentar_max;  // invalid: key missing
        QVariant massnahmen_max;
        int erwartet_kommentar;
        int erwartet_massnahmen;
        const char* meldung;
    };
    // The texts are 300 and 20 characters long. A limit of 250 cuts the comment to 250 and leaves
    // the measures whole. A limit of 0 counts as a real limit and empties the comment, while a
    // missing key cuts nothing here.
    const Fall faelle[] = {
        {"ohne Schluessel", QVariant(), QVariant(), 300, 20, nullptr},
        {"Kommentar zu lang", 250, 100, 250, 20,
         "Feld Kommentar: Zu viele Zeichen (300). Es sind maximal 250 erlaubt!"},
        {"Massnahmen zu lang", 400, 10, 300, 10,
         "Feld Massnahmen: Zu viele Zeichen (20). Es sind maximal 10 erlaubt!"},
        {"Grenze 0", 0, 100, 0, 20, "Feld Kommentar: Zu viele Zeichen (300). Es sind maximal 0 erlaubt!"},
    };
    baue_kombination();
    for (const Fall& fall : faelle) {
        // Created anew in each pass, so a key set for one case is gone in the next.
        CKonfiguration konfiguration;
        // An invalid QVariant means that the key is not written at all, which differs from writing
        // 0.
        if (fall.kommentar_max.isValid()) konfiguration.setze("BNetzA/Zevav/BNetzA_VSU_1_9_max", fall.kommentar_max);
        if (fall.massnahmen_max.isValid())
            konfiguration.setze("BNetzA/Zevav/BNetzA_VSU_1_11_1_max", fall.massnahmen_max);
        lade_netz();
        fdialog.fstatus_geschrieben.clear();
        fdialog.fzusatzdaten.Kommentar = CQString(QString(300, QLatin1Char('k')));
        fdialog.fzusatzdaten.Massnahmen = CQString(QString(20, QLatin1Char('m')));
        bna_test::CKonvertierungsLog log;
        schreibe_bna_dateien(&fdialog, &log);

        auto w = elemente(lies("_netz.xml"));
        // The network file is written even when a limit is exceeded, with the shortened text.
        EXPECT_EQ(w["VSU_1_9"], QString(fall.erwartet_kommentar, QLatin1Char('k'))) << fall.name;
        EXPECT_EQ(w["VSU_1_11_1"], QString(fall.erwartet_massnahmen, QLatin1Char('m'))) << fall.name;
        // A text that is too long counts as one error and leaves the total empty, although the
        // files exist. Without an error the total is "0", because no interruptions were set up.
        if (fall.meldung) {
            EXPECT_EQ(log.level(QString::fromUtf8(fall.meldung)), 2) << fall.name;
            EXPECT_EQ(log.level(QStringLiteral("ACHTUNG es sind Fehler aufgetreten!")), 2) << fall.name;
            EXPECT_EQ(fdialog.fanzahl_fehler, 1) << fall.name;
            EXPECT_EQ(fdialog.fanzahl_unt_gesamt, CQString()) << fall.name;
        } else {
            EXPECT_TRUE(log.ist_fehlerfrei()) << fall.name << log.texte().join("\n").toStdString();
            EXPECT_EQ(fdialog.fanzahl_unt_gesamt, CQString("0")) << fall.name;
        }
        EXPECT_EQ(fdialog.fstatus_geschrieben.size(), 2) << fall.name;
    }
}

// A run that does not write every record leaves no transaction file, not
// even the earlier pair that its status file no longer covers.
TEST_F(BnaKonvertierung, AbgebrochenerOderFehlgeschlagenerLaufHinterlaesstKeineDatei)
{
    // Two ways to end a run after its first record: a cancel request and an exception from inside
    // the run.
    struct Fall {
        const char* name;
        bool fehler_werfen;  // else the worker thread is cancelled
        const char* meldung;
    };
    const Fall faelle[] = {{"Abbruch", false, "Abbruch durch den Anwender"},
                           {"Fehler", true, "Fehler beim Export"}};
    baue_kombination();
    baue_stoerungen();
    for (const Fall& fall : faelle) {
        // Stands for the pair of an earlier run, put down again in each pass because the run
        // removes it.
        schreibe("2023_1234_1_netz.xml", "<alt/>");
        schreibe("2023_1234_1_stoerungen.xml", "<alt/>");
        lade_netz();
        fdialog.fstatus_geschrieben.clear();
        // A count left from that earlier run; the status values checked below must not carry it
        // on.
        fdialog.fanzahl_unt_gesamt = CQString("3");
        bna_test::CKonvertierungsLog log;
        CPRInterface handle(&fdialog);
        CBThread thread(&log, &handle);
        // The log calls this from within the conversion, so it acts in the worker thread at a
        // known point between two records.
        log.beim_schritt = [&](unsigned schritt) {
            if (schritt != 1) return;
            // The first record is written; the rest must not be.
            ASSERT_EQ(QDir(fordner.path()).entryList({"2023_1234_1_stoerungen.xml.*"}).size(), 1) << fall.name;
            if (fall.fehler_werfen)
                throw CQFehler(E_SYNTAXFEHLER, CQString("Lesefehler"));
            // Only requests the stop; the run ends itself when it notices, so the first record
            // still counts as converted.
            thread.slot_abbruch();
        };
        thread.start();
        // The checks below read the log and fdialog, which the worker changes until it ends.
        ASSERT_TRUE(thread.wait(20000));

        EXPECT_TRUE(dateien().isEmpty()) << fall.name << dateien().join(" ").toStdString();
        EXPECT_EQ(log.level(QString::fromUtf8(fall.meldung)), 2) << fall.name << log.texte().join("\n").toStdString();
        EXPECT_EQ(log.level(QStringLiteral("ACHTUNG es sind Fehler aufgetreten!")), 2) << fall.name;
        EXPECT_EQ(fdialog.fanzahl_konvertiert, 1) << fall.name;
        // A cancelled run counts as an error just like a failed one.
        EXPECT_EQ(fdialog.fanzahl_fehler, 1) << fall.name;
        // Both status writes are empty: the one at the start and the one at the end, so no count
        // stands without files.
        EXPECT_EQ(fdialog.fstatus_geschrieben, QStringList({QString(), QString()})) << fall.name;
    }
}

// One file can be opened and the other cannot. The run must then give up before it changes the
// status, the counts or the earlier files.
TEST_F(BnaKonvertierung, NichtZuOeffnendeDateiLaesstAllesWieEsWar)
{
    // A network area of 226 characters: the temporary network file's name
    // (226 + 26 characters) can be created, the temporary interruption
    // file's (226 + 32) is too long for the file system.
    const QString bereich(226, QLatin1Char('n'));
    fdialog.fnetzbereich = CQString(bereich);
    // baue_kombination is not used here, as this combination needs its own network with the long
    // area.
    auto n = netz(0, "1234", bereich.toUtf8().constData(), 2023, "NS1");
    n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 150);
    // Built by hand, because the area differs from the one the other tests use.
    fdialog.fbna_netz = std::make_unique<CBNANetz>(CBNANetz::GESPEICHERT, 2023, CQString("1234"), CQString(bereich));
    const QString basis = QStringLiteral("2023_1234_") + bereich;
    // The final names still fit: 226 + 25 = 251 characters for the longer one, so the earlier pair
    // can be created.
    schreibe(basis + "_netz.xml", "<alt/>");
    schreibe(basis + "_stoerungen.xml", "<alt/>");
    fdialog.fanzahl_unt_gesamt = CQString("7");
    fdialog.fanzahl_konvertiert = 7;
    // Set so that the failing path is also checked for putting the separator back.
    const QChar vorher = setze_dezimalzeichen(QLatin1Char(','));

    konvertiere();

    EXPECT_EQ(setze_dezimalzeichen(vorher), QLatin1Char(','));
    EXPECT_EQ(flog.level(QStringLiteral("Datei '%1' kann nicht zum Schreiben geöffnet werden")
                             .arg(fordner.filePath(basis + "_stoerungen.xml"))),
              2)
        << flog.texte().join("\n").toStdString();
    EXPECT_FALSE(flog.ist_fehlerfrei());
    // Exactly the earlier pair: the temporary network file that could be opened has been removed
    // again.
    EXPECT_EQ(dateien(), QStringList({basis + "_netz.xml", basis + "_stoerungen.xml"}));
    for (const char* endung : {"_netz.xml", "_stoerungen.xml"}) {
        QFile f(fordner.filePath(basis + endung));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "<alt/>") << endung;
    }
    // No status was written, so the earlier status still goes with the earlier files, and the
    // counts of 7 stay as well.
    EXPECT_TRUE(fdialog.fstatus_geschrieben.isEmpty());
    EXPECT_EQ(fdialog.fanzahl_unt_gesamt, CQString("7"));
    EXPECT_EQ(fdialog.fanzahl_konvertiert, 7);
}

// The status file marks the earlier files stale before they are replaced;
// when it cannot, nothing is replaced.
TEST_F(BnaKonvertierung, StatusdateiNichtGeschrieben)
{
    baue_kombination();
    stoerung(fns, "A", zeit(2023, 5, 2, 10, 0), 45 * 60, 12, 0.0);
    // The number of the status write that fails: 1 is the marking before the files are replaced, 2
    // the count at the end.
    for (const int fehlschlag : {1, 2}) {
        schreibe("2023_1234_1_netz.xml", "<alt/>");
        schreibe("2023_1234_1_stoerungen.xml", "<alt/>");
        lade_netz();
        fdialog.fstatus_geschrieben.clear();
        fdialog.fstatus_fehlschlag = fehlschlag;
        bna_test::CKonvertierungsLog log;
        schreibe_bna_dateien(&fdialog, &log);
        EXPECT_FALSE(log.ist_fehlerfrei()) << fehlschlag;
        EXPECT_EQ(log.level(QStringLiteral("Die Statusdatei zu '%1' kann nicht geschrieben werden")
                                .arg(pfad("_netz.xml"))),
                  2)
            << fehlschlag << log.texte().join("\n").toStdString();
        // After a failed first write the run stops and tries no second one, so the number of
        // attempts equals fehlschlag.
        EXPECT_EQ(fdialog.fstatus_geschrieben.size(), fehlschlag);
        // With 1 the old text is still there; with 2 the new files were already in place when the
        // write failed.
        EXPECT_EQ(lies("_stoerungen.xml") == "<alt/>", fehlschlag == 1) << fehlschlag;
        // Both files exist in either case: the old pair or the new one.
        EXPECT_EQ(dateien().size(), 2) << dateien().join(" ").toStdString();
    }
}

// The transfer's own status file, written from the worker thread: empty
// while the run converts, the count at its end.
TEST_F(BnaKonvertierung, StatusdateiDerUebertragungLeerWaehrendDesLaufs)
{
    // Uses CBNAUebertrager itself behind the handle, so a real status file is written and not just
    // a list of values as with fdialog.
    baue_kombination();
    stoerung(fns, "A", zeit(2023, 5, 2, 10, 0), 45 * 60, 12, 0.0);
    stoerung(fms, "H", zeit(2023, 6, 1, 8, 0), 30 * 60, 0, 0.63, 0);
    CBNAUebertrager uebertragung;
    uebertragung.fjahr = CQString("2023");
    uebertragung.fbetriebsnummer = CQString("1234");
    uebertragung.fnetzbereich = CQString("1");
    uebertragung.ftransaktionsnummer = CQString("T-17");
    uebertragung.fbna_netz = std::make_unique<CBNANetz>(CBNANetz::GESPEICHERT, 2023, CQString("1234"), CQString("1"));
    // An earlier status with count 5. The run must blank that count but keep the transaction
    // number.
    schreibe("2023_1234_1_status.conf", "anzahlUntGesamtBT;5\ntransaktionsNummer;T-17\n");
    CPRInterface handle(&uebertragung);
    CBThread thread(&flog, &handle);
    QByteArray waehrend;
    // Reads the file from inside the run, at the first step. The main thread looks at the copy
    // only after wait(), when the worker has ended.
    flog.beim_schritt = [&](unsigned schritt) {
        if (schritt == 1) waehrend = lies("_status.conf");
    };
    thread.start();
    ASSERT_TRUE(thread.wait(20000));
    EXPECT_TRUE(flog.ist_fehlerfrei()) << flog.texte().join("\n").toStdString();
    // Either line end will do; what matters is that nothing follows the semicolon.
    EXPECT_TRUE(waehrend.startsWith("anzahlUntGesamtBT;\n") || waehrend.startsWith("anzahlUntGesamtBT;\r\n"))
        << waehrend.toStdString();
    const QByteArray danach = lies("_status.conf");
    // Two interruptions were stored, so the old 5 has given way to 2.
    EXPECT_TRUE(danach.startsWith("anzahlUntGesamtBT;2")) << danach.toStdString();
    EXPECT_TRUE(danach.contains("transaktionsNummer;T-17")) << danach.toStdString();
}

// The three keys become part of a file name, so a character that changes the folder or blurs the
// parts is refused.
TEST_F(BnaKonvertierung, DateinamenNurAusBuchstabenZiffernUndBindestrich)
{
    struct Fall {
        const char* jahr;
        const char* betrieb;
        const char* bereich;
        bool erlaubt;
    };
    // The underscore joins the parts, so one inside a part is refused: "12_34" would read like two
    // parts. Slashes, backslashes, colons, dots and blanks are refused too, and so is an empty
    // part.
    const Fall faelle[] = {
        {"2023", "1234", "1", true},   {"2023", "12-34", "Nord-2", true}, {"2023", "../x", "1", false},
        {"2023", "1234", "..", false}, {"2023", "12_34", "1", false},     {"2023", "1234", "a b", false},
        {"2023", "1234", "", false},   {"20/3", "1234", "1", false},      {"2023", "12\\34", "1", false},
        {"2023", "12:34", "1", false},
    };
    for (const Fall& fall : faelle) {
        CQString fehler;
        const CQString datei = gib_bna_kombinationsdatei(CQString(fordner.path()), CQString(fall.jahr),
                                                         CQString(fall.betrieb), CQString(fall.bereich),
                                                         CQString("_netz.xml"), &fehler);
        // Exactly one of the two is filled: the path when the parts are accepted, the error text
        // when they are not.
        EXPECT_EQ(!datei.isEmpty(), fall.erlaubt) << fall.betrieb << " " << fall.bereich;
        EXPECT_EQ(fehler.isEmpty(), fall.erlaubt) << fall.betrieb;
        if (fall.erlaubt) {
            EXPECT_EQ(datei, fordner.path() + QStringLiteral("/%1_%2_%3_netz.xml").arg(fall.jahr, fall.betrieb, fall.bereich));
        }
    }
    // An empty folder would put the files into the root.
    CQString fehler;
    EXPECT_TRUE(gib_bna_kombinationsdatei(CQString(), CQString("2023"), CQString("1"), CQString("1"),
                                          CQString("_netz.xml"), &fehler)
                    .isEmpty());
    EXPECT_FALSE(fehler.isEmpty());

    // The run refuses such a combination before it writes anything.
    baue_kombination();
    lade_netz();
    // Changed after loading, so the network itself is in order and the refusal comes from the name
    // alone.
    fdialog.fbetriebsnummer = CQString("../1234");
    konvertiere();
    EXPECT_FALSE(flog.ist_fehlerfrei());
    EXPECT_TRUE(dateien().isEmpty()) << dateien().join(" ").toStdString();
    // With "../" in the number a file could end up one folder higher, so the parent is searched
    // too; the closing star includes temporary names.
    EXPECT_TRUE(QDir(fordner.path() + "/..").entryList({"*_netz.xml*"}).isEmpty());
    EXPECT_TRUE(fdialog.fstatus_geschrieben.isEmpty());
}

// With the comma set as program separator, the texts must still use a point.
TEST(BnaTransaktionsdatei, ZahlentexteMitPunktUndOhneUngesetztenWert)
{
    const QChar vorher = setze_dezimalzeichen(QLatin1Char(','));
    struct Fall {
        double wert;
        int stellen;
        const char* text;
    };
    // Zero places means no rounding, so 12.5 stays "12.5"; an unset number of places acts alike
    // and 7 stays "7". With places the value is rounded, 2.345 to "2.3" and -4.26 to "-4.3". Large
    // values fall back to six significant digits, as 123456789 does. An unset value gives an empty
    // text.
    const Fall faelle[] = {
        {12.5, 2, "12.50"},     {12.5, 0, "12.5"},         {1234567.0, 0, "1.23457e+06"}, {0.0, 2, "0.00"},
        {0.0, 0, "0"},          {2.345, 1, "2.3"},         {1.5e9, 2, "1.5e+09"},         {123456789.0, 2, "1.23457e+08"},
        {99999999.0, 2, ""},    {99999999.0, 0, ""},       {-4.26, 1, "-4.3"},            {7.0, 99999999, "7"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(bna_zahl_text(fall.wert, fall.stellen), CQString(fall.text)) << fall.wert << " " << fall.stellen;
    EXPECT_EQ(bna_ganzzahl_text(99999999), CQString());
    // Zero is a real figure and must not be mistaken for an unset one.
    EXPECT_EQ(bna_ganzzahl_text(0), CQString("0"));
    setze_dezimalzeichen(vorher);
}

// One record written alone: which optional elements it gets.
TEST(BnaTransaktionsdatei, OptionaleElementeEinerUnterbrechung)
{
    // One record and the pieces of XML that must or must not appear for it.
    struct Fall {
        const char* name;
        const char* ebene;
        double ktrafo, kprodukt, ntrafo, nprodukt;
        const char* anlass;
        bool gueltiger_beginn;
        QStringList enthalten;
        QStringList fehlt;
    };
    // A transformer power of zero or unset leaves out both its elements; the pattern "<KTrafo"
    // also catches the product. With NTrafo 2 and an unset product, the product is present but
    // empty. VSU_1_36 comes with the cause HG even without a text, and an interruption without a
    // start loses VSU_1_18 but keeps its duration.
    const Fall faelle[] = {
        {"NS", "NS", 12, 540, 0, 0, "ZBN", true,
         {"<KTrafo>12.00</KTrafo>", "<KTrafo_Produkt>540.00</KTrafo_Produkt>", "<VSU_1_17>true</VSU_1_17>",
          "<VSU_1_16>false</VSU_1_16>", "<VSU_1_18>2023-07-14T08:05:00</VSU_1_18>", "<StoerungsAnlass>ZBN</StoerungsAnlass>"},
         {"<NTrafo", "<VSU_1_36"}},
        {"MS nur Netz", "MS", 0, 0, 630, 18900, "AE", true,
         {"<NTrafo>630.00</NTrafo>", "<NTrafo_Produkt>18900.00</NTrafo_Produkt>"}, {"<KTrafo"}},
        {"HG ohne Text", "MS", 1, 30, 0, 0, "HG", true, {"<VSU_1_36></VSU_1_36>"}, {}},
        {"ohne Beginn", "NS", 3, 90, 0, 0, "S", false, {"<VSU_1_19>30</VSU_1_19>", "<LfdNr>5</LfdNr>"}, {"<VSU_1_18"}},
        {"ungesetzter Wert", "MS", 99999999.0, 99999999.0, 2, 99999999.0, "ED", true,
         {"<NTrafo>2.00</NTrafo>", "<NTrafo_Produkt></NTrafo_Produkt>"}, {"<KTrafo", "99999999"}},
    };
    QTemporaryDir ordner;
    for (const Fall& fall : faelle) {
        // Built without a stored interruption behind it, so the fields set here are all the writer
        // has to go by.
        CBNAStoe satz(nullptr);
        satz.fnetzebene = CQString(fall.ebene);
        satz.fns = QByteArray(fall.ebene) == "NS";
        satz.fms = QByteArray(fall.ebene) == "MS";
        satz.fktrafo = fall.ktrafo;
        satz.fktrafo_produkt = fall.kprodukt;
        satz.fntrafo = fall.ntrafo;
        satz.fntrafo_produkt = fall.nprodukt;
        satz.fanlass = CQString(fall.anlass);
        satz.funterbrechungsart = CQString("U");
        satz.fdauer = 30;
        if (fall.gueltiger_beginn) satz.fbeginn = zeit(2023, 7, 14, 8, 5);
        const QString pfad = ordner.filePath(QStringLiteral("satz.xml"));
        {
            // The inner block ends the writer and the file before the text is read back below;
            // otherwise part of it might still be unwritten.
            CQIODatei datei{CQString(pfad)};
            ASSERT_TRUE(datei.oeffne(false, true, true, false, true));
            CXmlSchreiber xml(datei, nullptr, CQString(), true);
            schreibe_bna_unterbrechungskopf(xml);
            // 5 is the running number, which appears in LfdNr and VSU_1_13; 2 is the number of
            // decimals, as in 12.00.
            schreibe_bna_unterbrechung(xml, satz, 5, 2);
            xml.schliesse_alle();
        }
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        for (const QString& teil : fall.enthalten) EXPECT_TRUE(text.contains(teil)) << fall.name << " " << teil.toStdString() << "\n" << text.toStdString();
        for (const QString& teil : fall.fehlt) EXPECT_FALSE(text.contains(teil)) << fall.name << " " << teil.toStdString();
        EXPECT_TRUE(text.contains("<VSU_1_13>5</VSU_1_13>")) << fall.name;
    }
}

// Checks the sums behind Qu for each level and that empty totals do not lead to a division.
TEST(BnaTransaktionsdatei, DisqualSummenJeEbene)
{
    CBNANetzsummen summen;
    summen.anzahl_letztverbraucher = 0;
    summen.leistung_ont = 10;
    summen.leistung_lvt = 30;
    CBNADisqual d;
    CBNAStoe ns(nullptr);
    ns.fns = true;
    ns.fkunden = 12;
    ns.fktrafo = 12;
    ns.fktrafo_produkt = 540;
    d.addiere(ns);
    CBNAStoe ms(nullptr);
    ms.fms = true;
    ms.fktrafo = 0;
    ms.fktrafo_produkt = 77;  // without KTrafo: not counted
    ms.fntrafo = 630;
    // This part counts because NTrafo is set, so medium voltage ends at 400 and not at 477.
    ms.fntrafo_produkt = 400;
    d.addiere(ms);
    // High voltage enters neither sum, although both its figures are set.
    CBNAStoe hs(nullptr);
    hs.fhs = true;
    hs.fktrafo = 5;
    hs.fktrafo_produkt = 1000;
    d.addiere(hs);
    EXPECT_DOUBLE_EQ(d.s_ns, 540.0);
    EXPECT_DOUBLE_EQ(d.s_ms, 400.0);
    // No final customers: Qu NS is 0, no division.
    EXPECT_DOUBLE_EQ(d.qu_ns(summen), 0.0);
    // 400 / (10 + 30) = 10: the two power totals together are the divisor.
    EXPECT_DOUBLE_EQ(d.qu_ms(summen), 10.0);
    // Now both divisors are zero while the sums are not; the total must still be 0.
    summen.leistung_ont = summen.leistung_lvt = 0;
    EXPECT_DOUBLE_EQ(d.qu_gesamt(summen), 0.0);
}

}  // namespace
