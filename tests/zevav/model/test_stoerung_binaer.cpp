#include "tests/zevav/model/infobasis_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/binaerdatei.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stoerung_binaer.h"

#include "foundation/einstellungen/ceinstellungen.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/einstellungswerte.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

#include <memory>
#include <vector>

namespace {

using netz_test::schluessel;

QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

// Cancelled while the second record is read.
class Abbrecher : public infobasis_test::Sammler {
public:
    void setze_fortschritt(const unsigned int& schritt) override
    {
        if (schritt >= 2) fabbruch = true;
    }
};

class StoerungBinaerTest : public stoerung_test::StoerungTest {
protected:
    StoerungBinaerTest()
    {
        leere_netze();
        fnetz = CGGDatensaetze::neuesNetz(schluessel(2, "10042", "1", 2020));
        fnetz->setze_schema(1);
        fnetz->fiddatenbank = 77;
        fpfad = fverzeichnis.filePath(QStringLiteral("stoerungen.dat"));
        setze_stoerungs_importmodus_session(0);
    }
    ~StoerungBinaerTest() override
    {
        loesche_alle();
        leere_netze();
    }
    static void loesche_alle()
    {
        while (!gib_alle_stoerungen().empty()) delete gib_alle_stoerungen().back();
        for (CSt_base* b : gib_alle_stoerungsbasen()) delete b;
        gib_alle_stoerungsbasen().clear();
    }

    // A fault of the network with a location and two stages, in the collection.
    CStoerung* stoerung(const char* nummer, int id = 5)
    {
        auto* s = new CStoerung(1, 2);
        s->setze_schluessel(fnetz->schluessel);
        s->setze_o(CQString(nummer));
        s->setze_iddatenbank(id);
        s->setze_ta(CZeitVDN(3, 4, 2020, 5, 6, 7, 0));
        s->setze_zeitersteaenderung(CZeitVDN(1, 2, 2020, 3, 4, 5, 0));
        s->setze_zeitletzteaenderung(CZeitVDN(2, 2, 2020, 3, 4, 5, 0));
        s->setze_bemerkung(CQString(QStringLiteral("Störch")));
        s->setze_userersteaenderung(CQString("anna"));
        s->setze_anlass_nr(13);
        s->setze_auswirkung(2);
        s->setze_fehlerart(3);
        s->setze_unterbrechung(1);
        s->setze_ursache(4);
        s->setze_hr(7);
        s->setze_naturkatastrophe(CQString("Sturm"));
        s->setze_leitsystem(CQString("LS-1"));
        s->setze_pruefstatus_vdn(1);
        s->setze_vdnrelevant(false);
        s->setze_vu_gruppiert_nach_stationen(2);
        s->setze_hoehere_gewalt(true);
        CVDNFehlerort* fe = s->neuer_fehlerort(true);
        fe->setze_ltg(30);
        fe->setze_t1(1);
        for (int i = 0; i < 2; ++i) {
            CVersorgungsstufen* v = s->neue_versorgungsstufe(true);
            v->setze_beginn_direkt(CZeitVDN(3, 4, 2020, 5 + i, 10, 0, 0));
            v->setze_ende_direkt(CZeitVDN(3, 4, 2020, 6 + i, 20, 0, 0));
            v->setze_unterbr_wirkleistung_direkt(1.5 + i);
            v->setze_ausgef_mwmin(20.0 + i);
            v->setze_vutyp(i);
        }
        gib_alle_stoerungen().push_back(s);
        return s;
    }

    static QByteArray satz_bytes(const CStoerung& s)
    {
        QByteArray b;
        QDataStream d(&b, QIODevice::WriteOnly);
        s.schreibe_binaer(d);
        return b;
    }

    std::pair<unsigned, unsigned> importiere(bool ids = true, CQLogBase* log = nullptr)
    {
        return importiere_binaer(CQString(fpfad), false, ids, log, nullptr);
    }

    // Import must refuse the file and take nothing.
    void erwarte_eingabefehler(const QByteArray& inhalt, const QString& text)
    {
        schreibe(fpfad, inhalt);
        try {
            importiere();
            ADD_FAILURE() << "accepted " << inhalt.size() << " bytes";
        } catch (const CQFehler& f) {
            EXPECT_EQ(f.gib_typ(), E_EINGABEFEHLER);
            EXPECT_TRUE(f.gib_text().contains(text)) << qPrintable(f.gib_text());
        }
        EXPECT_TRUE(gib_alle_stoerungen().empty());
    }

    QTemporaryDir fverzeichnis;
    QString fpfad;
    std::shared_ptr<CGGDatensatz> fnetz;
};

// A header of that version text and count.
QByteArray kopf(const QByteArray& version, int32_t anzahl)
{
    QByteArray b;
    QDataStream d(&b, QIODevice::WriteOnly);
    binaerdatei::vorbereite(d);
    binaerdatei::schreibe_int32(d, version.size());
    d.writeRawData(version.constData(), version.size());
    binaerdatei::schreibe_int32(d, anzahl);
    return b;
}

// A record of an older version without locations and stages.
QByteArray alter_satz(unsigned version, int anlass, const char* nummer = "F1", int modus = 1,
                      const std::vector<QByteArray>& stufen = {})
{
    using namespace binaerdatei;
    QByteArray b;
    QDataStream d(&b, QIODevice::WriteOnly);
    vorbereite(d);
    auto zeit = [&](int jahr, int tag) {
        for (int w : {jahr, 4, tag, 5, 6, 7}) schreibe_int32(d, w);
    };
    if (version >= 9) schreibe_int32(d, 12);
    schreibe_text(d, QStringLiteral("10042"));
    schreibe_text(d, QStringLiteral("1"));
    for (int w : {2, 2, 2, 1, 0}) schreibe_int32(d, w);
    schreibe_uint32(d, 2020);
    if (version <= 7) schreibe_int32(d, 4711);
    schreibe_text(d, QStringLiteral("Bem"));
    schreibe_text(d, QString());
    schreibe_text(d, QString());
    zeit(2020, 2);
    if (version >= 3) zeit(2019, 9);
    for (int w : {modus, anlass, 2, 3, 99999999, 4, 99999999, 7, 3}) schreibe_int32(d, w);
    schreibe_text(d, QString::fromLatin1(nummer));
    zeit(2020, 3);
    for (int i = 0; i < 5; ++i) schreibe_uint32(d, 0);
    schreibe_uint32(d, static_cast<uint32_t>(stufen.size()));
    for (const QByteArray& stufe : stufen) d.writeRawData(stufe.constData(), stufe.size());
    schreibe_uint32(d, 0);
    if (version >= 5) {
        schreibe_byte(d, 0);
        schreibe_text(d, QStringLiteral("a\nb\rc"));
        schreibe_text(d, QStringLiteral("LS"));
    }
    if (version >= 6) schreibe_int32(d, 1);
    if (version >= 12) schreibe_byte(d, 1);
    if (version >= 13) schreibe_byte(d, 1);
    return b;
}

TEST_F(StoerungBinaerTest, ExportedFaultsReadBackWithLocationsAndStages)
{
    stoerung("F1");
    stoerung("F2", 6)->setze_hg(3);
    const QByteArray vorher = satz_bytes(*gib_alle_stoerungen()[0]);
    EXPECT_EQ(exportiere(CQString(fpfad)), 1);
    const QByteArray datei = lies(fpfad);
    EXPECT_TRUE(datei.startsWith(kopf("00015", 2)));
    // The umlaut takes two bytes.
    EXPECT_TRUE(datei.contains(QByteArray("\x07\0\0\0St\xc3\xb6rch", 11)));
    loesche_alle();

    EXPECT_EQ(importiere(), std::make_pair(2u, 0u));
    ASSERT_EQ(gib_alle_stoerungen().size(), 2u);
    const CStoerung& s = *gib_alle_stoerungen()[0];
    EXPECT_EQ(satz_bytes(s), vorher);
    EXPECT_EQ(s.gib_o(), QStringLiteral("F1"));
    EXPECT_EQ(gib_alle_stoerungen()[1]->gib_o(), QStringLiteral("F2"));
    // The force-majeure code comes back with the record.
    EXPECT_EQ(gib_alle_stoerungen()[1]->gib_hg(), 3);
    EXPECT_TRUE(gib_alle_stoerungen()[1]->ist_hoehere_gewalt_direkt());
    EXPECT_EQ(s.gib_schluessel(), fnetz->schluessel);
    EXPECT_EQ(s.gib_iddatenbank(), 5);
    EXPECT_EQ(s.gib_ta(), CZeitVDN(3, 4, 2020, 5, 6, 7, 0));
    EXPECT_EQ(s.gib_zeitersteaenderung(), CZeitVDN(1, 2, 2020, 3, 4, 5, 0));
    EXPECT_EQ(s.gib_bemerkung(), QStringLiteral("Störch"));
    EXPECT_EQ(s.gib_anlass(), 13);
    EXPECT_EQ(s.gib_hr(), 7);
    EXPECT_EQ(s.gib_hg(), 0);
    EXPECT_TRUE(s.ist_hoehere_gewalt_direkt());
    EXPECT_TRUE(s.ist_texthg_mod());
    EXPECT_FALSE(s.ist_vdnrelevant());
    EXPECT_EQ(s.gib_naturkatastrophe(), QStringLiteral("Sturm"));
    EXPECT_EQ(s.gib_leitsystem(), QStringLiteral("LS-1"));
    EXPECT_EQ(s.gib_vu_gruppiert_nach_stationen(), 2u);
    EXPECT_EQ(s.gib_gg(), fnetz);
    EXPECT_EQ(s.gib_netzid(), 77);
    ASSERT_EQ(s.gib_fehlerorte().size(), 1u);
    EXPECT_EQ(s.gib_fehlerorte()[0]->gib_t1(), 1);
    EXPECT_EQ(s.gib_fehlerorte()[0]->gib_eigentuemer(), &s);
    ASSERT_EQ(s.gib_versorgungsstufen().size(), 2u);
    EXPECT_EQ(s.gib_versorgungsstufen()[1]->gib_beginn_direkt(), CZeitVDN(3, 4, 2020, 6, 10, 0, 0));
    EXPECT_EQ(s.gib_versorgungsstufen()[1]->gib_vutyp(), 1);
    EXPECT_EQ(s.gib_versorgungsstufen()[0]->gib_eigentuemer(), &s);
}

TEST_F(StoerungBinaerTest, CauseNumberWithoutCodeIsReadAsItIs)
{
    stoerung("F1")->setze_anlass_nr(51);
    EXPECT_EQ(exportiere(CQString(fpfad)), 1);
    loesche_alle();
    EXPECT_EQ(importiere(), std::make_pair(1u, 0u));
    ASSERT_EQ(gib_alle_stoerungen().size(), 1u);
    EXPECT_EQ(gib_alle_stoerungen()[0]->gib_anlass(), 51);
    EXPECT_EQ(gib_alle_stoerungen()[0]->gib_anlass_text(), "");
}

TEST_F(StoerungBinaerTest, InteractiveImportResetsIdsAndTakesTheNetworkScheme)
{
    stoerung("F1")->setze_erfassungsmodus_nr(3);
    exportiere(CQString(fpfad));
    loesche_alle();
    EXPECT_EQ(importiere(false), std::make_pair(1u, 0u));
    EXPECT_EQ(gib_alle_stoerungen()[0]->gib_iddatenbank(), -1);
    EXPECT_EQ(gib_alle_stoerungen()[0]->gib_erfassungsmodus(), 1);
}

TEST_F(StoerungBinaerTest, EveryVersionReadsItsFields)
{
    for (unsigned version = 2; version <= 15; ++version) {
        SCOPED_TRACE(version);
        const QByteArray v = QByteArray::number(version).rightJustified(5, '0');
        QByteArray inhalt = kopf(v, 3) + alter_satz(version, 11) + alter_satz(version, 21, "F2") +
                            alter_satz(version, 99999999, "F3");
        schreibe(fpfad, inhalt);
        ASSERT_EQ(importiere(), std::make_pair(3u, 0u));
        const std::vector<CStoerung*>& alle = gib_alle_stoerungen();
        const CStoerung& s = *alle[0];
        EXPECT_EQ(s.gib_bemerkung(), QStringLiteral("Bem"));
        EXPECT_EQ(s.gib_o(), QStringLiteral("F1"));
        EXPECT_EQ(s.gib_hg(), 3);
        EXPECT_EQ(s.gib_ta(), CZeitVDN(3, 4, 2020, 5, 6, 7, 0));
        EXPECT_EQ(s.gib_iddatenbank(), version >= 9 ? 12 : -1);
        EXPECT_EQ(s.gib_zeitersteaenderung().gib_jahr(), version >= 3 ? 2019 : 0);
        EXPECT_EQ(s.gib_anlass(), version <= 4 ? 13 : 11);
        EXPECT_EQ(alle[1]->gib_anlass(), version <= 4 ? 24 : 21);
        EXPECT_EQ(alle[2]->gib_anlass(), 99999999);
        EXPECT_EQ(s.ist_vdnrelevant(), version < 5);
        EXPECT_EQ(s.gib_naturkatastrophe(), version >= 5 ? QStringLiteral("abc") : QString());
        EXPECT_EQ(s.gib_pruefstatus_vdn(), version >= 6 ? 1 : 0);
        if (version >= 12) {
            EXPECT_EQ(s.gib_vu_gruppiert_nach_stationen(), 2u);
        }
        // The code sets the flag; from version 13 the flag byte follows.
        EXPECT_TRUE(s.ist_hoehere_gewalt_direkt());
        EXPECT_EQ(s.ist_texthg_mod(), version >= 13);
        // Capture mode 1 without a set interruption: not a planned cause.
        EXPECT_EQ(s.gib_unterbrechung(), 0);
        loesche_alle();
    }
}

// A stage record of versions 5 to 10: a type byte, no further flags.
QByteArray alte_stufe(int stunde_beginn, int stunde_ende)
{
    using namespace binaerdatei;
    QByteArray b;
    QDataStream d(&b, QIODevice::WriteOnly);
    vorbereite(d);
    for (int stunde : {stunde_beginn, stunde_ende}) {
        for (int i = 0; i < 8; ++i) schreibe_byte(d, 0);
        for (int w : {3, 4, 2020, stunde, 0}) schreibe_int32(d, w);
    }
    for (int i = 0; i < 2; ++i) schreibe_double(d, 1.0);
    for (int i = 0; i < 2; ++i) schreibe_uint32(d, 1);
    for (int i = 0; i < 4; ++i) schreibe_double(d, 1.0);
    schreibe_text(d, QString());
    schreibe_text(d, QString());
    schreibe_byte(d, 0);
    return b;
}

TEST_F(StoerungBinaerTest, OldFilesTakeTheBeginFromTheStagesAndDeriveTheGrouping)
{
    // Capture mode 0: begin from the earliest stage; overlapping stages group.
    schreibe(fpfad, kopf("00006", 2) +
                        alter_satz(6, 1, "F1", 0, {alte_stufe(9, 12), alte_stufe(8, 10)}) +
                        alter_satz(6, 1, "F2", 1, {alte_stufe(8, 9), alte_stufe(10, 11)}));
    ASSERT_EQ(importiere(), std::make_pair(2u, 0u));
    const CStoerung& a = *gib_alle_stoerungen()[0];
    EXPECT_EQ(a.gib_ta(), CZeitVDN(3, 4, 2020, 8, 0, 0, 0));
    EXPECT_EQ(a.gib_unterbrechung(), 1);
    EXPECT_FALSE(a.ist_schreibgeschuetzt());
    EXPECT_EQ(a.gib_vu_gruppiert_nach_stationen(), 2u);
    ASSERT_EQ(a.gib_versorgungsstufen().size(), 2u);
    const CStoerung& b = *gib_alle_stoerungen()[1];
    EXPECT_EQ(b.gib_ta(), CZeitVDN(3, 4, 2020, 5, 6, 7, 0));
    EXPECT_EQ(b.gib_vu_gruppiert_nach_stationen(), 1u);
}

TEST_F(StoerungBinaerTest, ForeignVersionsAreRefused)
{
    erwarte_eingabefehler(kopf("00016", 0), QStringLiteral("Falsche Versionsnummer 00016"));
    erwarte_eingabefehler(kopf("00001", 0), QStringLiteral("Falsche Versionsnummer 00001"));
    erwarte_eingabefehler(kopf("-0005", 0), QStringLiteral("Falsche Versionsnummer -0005"));
    erwarte_eingabefehler(kopf("PK\3\4", 0), QStringLiteral("Fehler beim Datenimport aus"));
    // A version length above 255 reads 255 bytes.
    QByteArray lang = kopf(QByteArray("00015") + QByteArray(250, 'x'), 1);
    lang.replace(0, 4, QByteArray("\x2c\x01\0\0", 4));
    schreibe(fpfad, lang.left(4 + 255) + kopf("", 1).mid(4) + alter_satz(15, 1));
    EXPECT_EQ(importiere(), std::make_pair(1u, 0u));
}

TEST_F(StoerungBinaerTest, TruncatedFileIsRefusedAtEveryOffset)
{
    stoerung("F1");
    stoerung("F2");
    exportiere(CQString(fpfad));
    loesche_alle();
    const QByteArray ganz = lies(fpfad);
    for (int n = 0; n < ganz.size(); n += (n < 64 ? 1 : 7)) {
        SCOPED_TRACE(n);
        erwarte_eingabefehler(ganz.left(n), QStringLiteral("Fehler beim Datenimport aus"));
    }
}

TEST_F(StoerungBinaerTest, HostileCountsAndLengthsAreRefused)
{
    // More records than the file can hold.
    erwarte_eingabefehler(kopf("00015", 1000) + alter_satz(15, 1), QStringLiteral("Anzahl"));
    erwarte_eingabefehler(kopf("00015", -1), QStringLiteral("Anzahl"));
    // A location count far beyond the rest.
    QByteArray satz = alter_satz(15, 1);
    const int orte = satz.indexOf(QByteArray("F1", 2)) + 2 + 24;
    satz.replace(orte, 4, QByteArray("\xff\xff\xff\x7f", 4));
    erwarte_eingabefehler(kopf("00015", 1) + satz, QStringLiteral("Anzahl"));
    // A negative remark length.
    satz = alter_satz(15, 1);
    const int bem = satz.indexOf(QByteArray("Bem", 3)) - 4;
    satz.replace(bem, 4, QByteArray("\xfe\xff\xff\xff", 4));
    erwarte_eingabefehler(kopf("00015", 1) + satz, QStringLiteral("Textlänge"));
    // A first record without a report year.
    satz = alter_satz(15, 1);
    satz.replace(satz.indexOf(QByteArray("\xe4\x07\0\0", 4)), 4, QByteArray(4, '\0'));
    erwarte_eingabefehler(kopf("00015", 1) + satz, QStringLiteral("Keine Störungsdaten !"));
}

TEST_F(StoerungBinaerTest, UnreadableFileGivesNothing)
{
    EXPECT_EQ(importiere_binaer(CQString(fverzeichnis.filePath("fehlt.dat")), false, true, nullptr, nullptr),
              std::make_pair(0u, 0u));
}

TEST_F(StoerungBinaerTest, RecordsOfUnknownNetworksAreSkipped)
{
    schreibe(fpfad, kopf("00015", 2) + alter_satz(15, 1) + alter_satz(15, 1).replace("10042", "10043"));
    infobasis_test::Sammler log;
    EXPECT_EQ(importiere(true, &log), std::make_pair(1u, 1u));
    EXPECT_EQ(log.zaehle(QStringLiteral("Störung F1 überlesen: Netz 2020 10043")), 1);
}

// The interactive import takes a record only into a network the user may
// write, whether the collection held faults before or not; the start-up
// load takes it in any case.
TEST_F(StoerungBinaerTest, InteractiveImportNeedsTheWriteRight)
{
    schreibe(fpfad, kopf("00015", 1) + alter_satz(15, 1));
    const struct {
        bool einzeln;
        bool recht;
        bool vorher_leer;
        bool genommen;
    } faelle[] = {
        {true, false, true, false}, {true, false, false, false}, {true, true, true, true},
        {true, true, false, true},  {false, false, true, true},  {false, false, false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.einzeln << f.recht << f.vorher_leer);
        loesche_alle();
        if (!f.vorher_leer) stoerung("F9")->setze_gg(fnetz);
        fnetz->setze_sschreibrechte(f.recht);
        infobasis_test::Sammler log;
        const auto ergebnis = importiere_binaer(CQString(fpfad), f.einzeln, false, &log, nullptr);
        EXPECT_EQ(ergebnis, f.genommen ? std::make_pair(1u, 0u) : std::make_pair(0u, 1u));
        EXPECT_EQ(gib_alle_stoerungen().size(), (f.vorher_leer ? 0u : 1u) + (f.genommen ? 1u : 0u));
        EXPECT_EQ(log.zaehle(QStringLiteral("Störung F1 überlesen: keine Schreibrechte im Netz")), f.genommen ? 0 : 1);
    }
}

TEST_F(StoerungBinaerTest, DuplicatePolicies)
{
    schreibe(fpfad, kopf("00015", 1) + alter_satz(15, 1));
    for (int modus : {0, 1, 2}) {
        SCOPED_TRACE(modus);
        loesche_alle();
        CStoerung* alt = stoerung("F1", 99);
        alt->setze_gg(fnetz);
        setze_stoerungs_importmodus_session(modus);
        infobasis_test::Sammler log;
        const auto ergebnis = importiere(true, &log);
        if (modus == 1) {
            // Renamed to a number unique in the network and kept beside the old one.
            EXPECT_EQ(ergebnis, std::make_pair(1u, 0u));
            ASSERT_EQ(gib_alle_stoerungen().size(), 2u);
            EXPECT_EQ(gib_alle_stoerungen()[0], alt);
            EXPECT_EQ(gib_alle_stoerungen()[1]->gib_o(), QStringLiteral("ZF1"));
            EXPECT_EQ(log.zaehle(QStringLiteral("Störung F1  bereits vorhanden im Netz")), 1);
            EXPECT_EQ(log.zaehle(QStringLiteral("Störung umbenennen:: F1 -> ZF1")), 1);
            continue;
        }
        ASSERT_EQ(gib_alle_stoerungen().size(), 1u);
        if (modus == 2) {
            EXPECT_EQ(ergebnis, std::make_pair(1u, 0u));
            EXPECT_EQ(gib_alle_stoerungen()[0]->gib_iddatenbank(), 99);
            EXPECT_EQ(gib_alle_stoerungen()[0]->gib_bemerkung(), QStringLiteral("Bem"));
            EXPECT_EQ(log.zaehle(QStringLiteral("Störung F1 überschreiben: bereits vorhanden")), 1);
        } else {
            EXPECT_EQ(ergebnis, std::make_pair(0u, 1u));
            EXPECT_EQ(gib_alle_stoerungen()[0], alt);
            EXPECT_EQ(log.zaehle(QStringLiteral("Störung F1 überlesen: bereits vorhanden im Netz")), 1);
        }
    }
}

TEST_F(StoerungBinaerTest, BaseOnlyVersionsKeepTheBaseRecord)
{
    kunde(91);
    schreibe(fpfad, kopf("00015", 1) + alter_satz(15, 1));
    EXPECT_EQ(importiere(), std::make_pair(1u, 0u));
    EXPECT_TRUE(gib_alle_stoerungen().empty());
    ASSERT_EQ(gib_alle_stoerungsbasen().size(), 1u);
    EXPECT_EQ(gib_alle_stoerungsbasen()[0]->gib_o(), QStringLiteral("F1"));
    EXPECT_EQ(gib_alle_stoerungsbasen()[0]->gib_gg(), fnetz);
}

TEST_F(StoerungBinaerTest, CancelAfterTheFirstRecordKeepsIt)
{
    schreibe(fpfad, kopf("00015", 3) + alter_satz(15, 1) + alter_satz(15, 2, "F2") + alter_satz(15, 3, "F3"));
    Abbrecher log;
    EXPECT_EQ(importiere(true, &log), std::make_pair(1u, 0u));
    ASSERT_EQ(gib_alle_stoerungen().size(), 1u);
}

TEST_F(StoerungBinaerTest, FailedWriteKeepsTheOldFile)
{
    stoerung("F1");
    exportiere(CQString(fpfad));
    const QByteArray alt = lies(fpfad);
    stoerung("F2");
    stoerung("F3");
    // Files may not grow beyond the old file's size.
    rlimit vorher{};
    getrlimit(RLIMIT_FSIZE, &vorher);
    auto* signal_vorher = std::signal(SIGXFSZ, SIG_IGN);
    rlimit grenze = vorher;
    grenze.rlim_cur = static_cast<rlim_t>(alt.size());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &grenze), 0);
    bool geworfen = false;
    try {
        exportiere(CQString(fpfad));
    } catch (const CQFehler& f) {
        geworfen = true;
        EXPECT_EQ(f.gib_typ(), E_EINGABEFEHLER);
    }
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signal_vorher);
    EXPECT_TRUE(geworfen);
    EXPECT_EQ(lies(fpfad), alt);
    EXPECT_EQ(QDir(fverzeichnis.path()).entryList(QDir::Files).size(), 1);

    EXPECT_THROW(exportiere(CQString(fverzeichnis.filePath("fehlt/stoerungen.dat"))), CQFehler);
}

// ---- anonymised file of one report year ----

// The stage time slot: 8 bytes, then day, month, year, hour, minute.
void stufenzeit(QDataStream& d, int tag, int monat, int jahr, int stunde, int minute)
{
    for (int i = 0; i < 8; ++i) binaerdatei::schreibe_byte(d, 0);
    for (int w : {tag, monat, jahr, stunde, minute}) binaerdatei::schreibe_int32(d, w);
}

// The records of a file written by the exports.
std::vector<std::unique_ptr<CStoerung>> lies_saetze(const QByteArray& inhalt)
{
    QByteArray kopie = inhalt;
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    QDataStream d(&puffer);
    binaerdatei::vorbereite(d);
    EXPECT_EQ(binaerdatei::lies_int32(d, "test"), 5);
    EXPECT_EQ(binaerdatei::lies_bytes(d, 5, 5, "test"), QByteArray("00015"));
    const int32_t n = binaerdatei::lies_int32(d, "test");
    std::vector<std::unique_ptr<CStoerung>> saetze;
    for (int32_t i = 0; i < n; ++i) saetze.push_back(std::make_unique<CStoerung>(d, 15u));
    EXPECT_TRUE(d.atEnd());
    return saetze;
}

class AnonymBinaerTest : public StoerungBinaerTest {
protected:
    AnonymBinaerTest()
    {
        fhs = CGGDatensaetze::neuesNetz(schluessel(5, "10042", "H1", 2020));
        fhs->setze_schema(1);
    }
    // A report-relevant high-voltage fault: stage 1 of type 0 (1.5 MW),
    // stage 2 of type 1 (2.5 MW), 70 minutes each.
    CStoerung* hs_stoerung(const char* nummer, uint32_t jahr = 2020)
    {
        CStoerung* s = stoerung(nummer);
        CSchluessel k = fhs->schluessel;
        k.jahr = jahr;
        s->setze_schluessel(k);
        if (jahr == 2020) s->setze_gg(fhs);
        s->setze_userletzteaenderung(CQString("bert"));
        s->setze_vdnrelevant(true);
        s->setze_pruefstatus_vdn(0);
        return s;
    }

    std::shared_ptr<CGGDatensatz> fhs;
};

TEST_F(AnonymBinaerTest, RecordBytesCarryTheStageSumsAndNothingIdentifying)
{
    CStoerung* s = hs_stoerung("F1");
    const QByteArray klar = satz_bytes(*s);
    ASSERT_EQ(exportiere(CQString(fpfad), 2020), 1);
    const QByteArray inhalt = lies(fpfad);

    QByteArray erwartet = kopf("00015", 1);
    {
        using namespace binaerdatei;
        QDataStream d(&erwartet, QIODevice::WriteOnly | QIODevice::Append);
        vorbereite(d);
        const CQString nummer = CGGDatensatz::gib_summennetz_nummer(*fhs);
        EXPECT_FALSE(nummer.contains(QStringLiteral("H1")));
        schreibe_int32(d, -1);
        schreibe_text(d, QStringLiteral("9998"));
        schreibe_text(d, nummer);
        const CSchluessel& k = fhs->schluessel;
        for (int w : {static_cast<int>(k.netzart), static_cast<int>(k.sternpunkt), static_cast<int>(k.spgruppe),
                      static_cast<int>(k.erdschluss), static_cast<int>(k.erdseil)})
            schreibe_int32(d, w);
        schreibe_uint32(d, 2020);
        schreibe_text(d, QStringLiteral("Störch"));
        schreibe_text(d, QString());
        schreibe_text(d, QString());
        for (int w : {2020, 2, 2, 3, 4, 5, 2020, 2, 1, 3, 4, 5}) schreibe_int32(d, w);
        // The codes as in the plain record: behind id, "10042", "H1", the
        // key, the remark, two users ("bert", "anna") and two times.
        const int codes = 4 + 9 + 6 + 24 + 11 + 8 + 8 + 48;
        d.writeRawData(klar.constData() + codes, 36);
        schreibe_text(d, QStringLiteral("0"));
        for (int w : {2020, 1, 1, 0, 0, 0}) schreibe_int32(d, w);
        schreibe_uint32(d, 1);
        s->gib_fehlerorte().front()->schreibe_datei(d);
        for (int i = 0; i < 4; ++i) schreibe_uint32(d, 0);
        schreibe_uint32(d, 2);
        for (int auswahl : {1, 2}) {
            stufenzeit(d, 1, 1, 2020, 0, 0);
            stufenzeit(d, 1, 1, 2020, 1, 10);
            schreibe_double(d, auswahl == 1 ? 1.5 : 2.5);
            schreibe_double(d, s->gib_vu_summe(0, auswahl));
            schreibe_uint32(d, s->gib_vu_anzahl(0, auswahl));
            schreibe_uint32(d, s->gib_vu_stationen(0, auswahl));
            schreibe_double(d, s->gib_vu_mwmin(0, auswahl));
            schreibe_double(d, s->gib_vu_wert(0, auswahl));
            schreibe_double(d, 0.0);
            schreibe_double(d, 0.0);
            schreibe_text(d, QString());
            schreibe_text(d, QString());
            schreibe_int32(d, 0);
            schreibe_byte(d, 0);
            schreibe_byte(d, 1);
        }
        schreibe_uint32(d, 0);
        schreibe_byte(d, 1);
        schreibe_text(d, QStringLiteral("Sturm"));
        schreibe_text(d, QStringLiteral("LS-1"));
        schreibe_int32(d, 0);
        schreibe_byte(d, 1);
        schreibe_byte(d, 1);
    }
    EXPECT_EQ(inhalt.toHex().toStdString(), erwartet.toHex().toStdString());
    for (const char* geheim : {"anna", "bert", "10042", "F1", "stoerungen"})
        EXPECT_FALSE(inhalt.contains(geheim)) << geheim;

    // The stage records read back whole, the fields behind them too.
    const auto saetze = lies_saetze(inhalt);
    ASSERT_EQ(saetze.size(), 1u);
    ASSERT_EQ(saetze[0]->gib_versorgungsstufen().size(), 2u);
    EXPECT_EQ(saetze[0]->gib_versorgungsstufen()[1]->gib_ende_direkt(), CZeitVDN(1, 1, 2020, 1, 10, 0, 0));
    EXPECT_EQ(saetze[0]->gib_iddatenbank(), -1);
    EXPECT_EQ(saetze[0]->gib_o(), CQString("0"));
    EXPECT_TRUE(saetze[0]->ist_hoehere_gewalt_direkt());
}

TEST_F(AnonymBinaerTest, OnlyRelevantCheckedFaultsOfTheYearNumberedFromZero)
{
    hs_stoerung("A");
    hs_stoerung("B", 2019);
    hs_stoerung("C")->setze_vdnrelevant(false);
    hs_stoerung("D")->setze_pruefstatus_vdn(2);
    hs_stoerung("E")->setze_pruefstatus_vdn(1);
    exportiere(CQString(fpfad), 2020);
    const auto saetze = lies_saetze(lies(fpfad));
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[0]->gib_o(), CQString("0"));
    EXPECT_EQ(saetze[1]->gib_o(), CQString("1"));
    exportiere(CQString(fpfad), 2019);
    ASSERT_EQ(lies_saetze(lies(fpfad)).size(), 1u);
    exportiere(CQString(fpfad), 2018);
    EXPECT_EQ(lies(fpfad), kopf("00015", 0));
}

TEST_F(AnonymBinaerTest, StageFormsByVoltageAndYear)
{
    struct SFall {
        int spg;
        uint32_t jahr;
        bool ohne_stufen;
        std::vector<int> typen;
        bool ende_31_12;
    } faelle[] = {
        {5, 2020, false, {0, 0}, false},   // one record per set selection, both type 0
        {0, 2020, false, {0}, false},      // low voltage: one stage
        {5, 2005, false, {0}, false},      // before 2006: one stage
        {5, 2020, true, {}, false},        // no stage: count 0
        {0, 2020, false, {0}, true},       // cause 49 in the one-stage form
    };
    for (const SFall& f : faelle) {
        loesche_alle();
        CStoerung* s = hs_stoerung("F");
        CSchluessel k = s->gib_schluessel();
        k.spgruppe = static_cast<ESpannungsgruppe>(f.spg);
        k.jahr = f.jahr;
        s->setze_schluessel(k);
        if (f.ende_31_12) s->setze_anlass_nr(49);
        if (f.ohne_stufen) {
            for (CVersorgungsstufen* v : s->gib_versorgungsstufen()) delete v;
            s->gib_versorgungsstufen().clear();
        }
        exportiere(CQString(fpfad), f.jahr);
        const auto saetze = lies_saetze(lies(fpfad));
        ASSERT_EQ(saetze.size(), 1u) << f.spg << " " << f.jahr;
        std::vector<int> typen;
        for (const CVersorgungsstufen* v : saetze[0]->gib_versorgungsstufen()) typen.push_back(v->gib_vutyp());
        EXPECT_EQ(typen, f.typen) << f.spg << " " << f.jahr;
        if (!typen.empty()) {
            const CZeitVDN beginn = saetze[0]->gib_versorgungsstufen()[0]->gib_beginn_direkt();
            EXPECT_EQ(beginn, f.ende_31_12 ? CZeitVDN(31, 12, static_cast<int>(f.jahr), 0, 0, 0, 0)
                                           : CZeitVDN(1, 1, static_cast<int>(f.jahr), 0, 0, 0, 0));
        }
    }
}

TEST_F(AnonymBinaerTest, MediumVoltageStagesFollowTheApparentPowerSums)
{
    // Apparent power of the type-0 and the type-1 stage; the records are
    // told apart by their active power (1.5 selection 1, 2.5 selection 2).
    struct SFall {
        double sl0;
        double sl1;
        std::vector<double> mw;
    } faelle[] = {
        {99999999.0, 99999999.0, {}},
        {4.0, 99999999.0, {1.5}},
        {99999999.0, 4.0, {2.5}},
        {4.0, 5.0, {1.5, 2.5}},
    };
    for (const SFall& f : faelle) {
        loesche_alle();
        CStoerung* s = hs_stoerung("F");
        s->setze_schluessel(fnetz->schluessel);
        s->setze_gg(fnetz);
        s->gib_versorgungsstufen()[0]->setze_unterbr_scheinleistung_direkt(f.sl0);
        s->gib_versorgungsstufen()[1]->setze_unterbr_scheinleistung_direkt(f.sl1);
        exportiere(CQString(fpfad), 2020);
        const auto saetze = lies_saetze(lies(fpfad));
        ASSERT_EQ(saetze.size(), 1u);
        std::vector<double> mw;
        for (const CVersorgungsstufen* v : saetze[0]->gib_versorgungsstufen())
            mw.push_back(v->gib_unterbr_wirkleistung_direkt());
        EXPECT_EQ(mw, f.mw) << f.sl0 << " " << f.sl1;
    }
}

TEST_F(AnonymBinaerTest, FailedWriteKeepsTheOldFile)
{
    hs_stoerung("F1");
    exportiere(CQString(fpfad), 2020);
    const QByteArray alt = lies(fpfad);
    hs_stoerung("F2");
    rlimit vorher{};
    getrlimit(RLIMIT_FSIZE, &vorher);
    auto* signal_vorher = std::signal(SIGXFSZ, SIG_IGN);
    rlimit grenze = vorher;
    grenze.rlim_cur = static_cast<rlim_t>(alt.size());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &grenze), 0);
    bool geworfen = false;
    try {
        exportiere(CQString(fpfad), 2020);
    } catch (const CQFehler& f) {
        geworfen = true;
        EXPECT_EQ(f.gib_typ(), E_EINGABEFEHLER);
    }
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signal_vorher);
    EXPECT_TRUE(geworfen);
    EXPECT_EQ(lies(fpfad), alt);
    EXPECT_EQ(QDir(fverzeichnis.path()).entryList(QDir::Files).size(), 1);
    EXPECT_THROW(exportiere(CQString(fverzeichnis.filePath("fehlt/a.dat")), 2020), CQFehler);
}

}  // namespace

// A record read with its stages comes back with the fault's state as written:
// the begin, the customer counts and the check state of a new fault.
TEST_F(StoerungBinaerTest, RecordReadKeepsTheFaultStateOfItsStages)
{
    CStoerung& s = *stoerung("F1");
    s.gib_versorgungsstufen()[0]->setze_anz_unterbr_kunden_direkt(12);
    const QByteArray bytes = satz_bytes(s);
    const EBool alt = gib_ebool_einstellung("/Orvesta/Kundengenaueerfassung");
    for (bool kundengenau : {true, false}) {
        SCOPED_TRACE(kundengenau);
        setze_einstellung_wert("/Orvesta/Kundengenaueerfassung", kundengenau ? E_JA : E_NEIN);
        QByteArray kopie = bytes;
        QBuffer puffer(&kopie);
        ASSERT_TRUE(puffer.open(QIODevice::ReadOnly));
        QDataStream ein(&puffer);
        const CStoerung gelesen(ein, 15);
        EXPECT_TRUE(puffer.atEnd());
        EXPECT_EQ(gelesen.gib_ta(), CZeitVDN(3, 4, 2020, 5, 6, 7, 0));
        EXPECT_EQ(gelesen.gib_pruefstatus_vek(), CStoerung().gib_pruefstatus_vek());
        EXPECT_EQ(gelesen.gib_pruefstatus_vdn(), 1);
        ASSERT_EQ(gelesen.gib_versorgungsstufen().size(), 2u);
        EXPECT_EQ(gelesen.gib_versorgungsstufen()[0]->gib_anz_unterbr_kunden_direkt(), kundengenau ? 12u : 99999999u);
        EXPECT_EQ(gelesen.gib_versorgungsstufen()[1]->gib_ende_direkt(), CZeitVDN(3, 4, 2020, 7, 20, 0, 0));
        if (kundengenau) EXPECT_EQ(satz_bytes(gelesen), bytes);
    }
    setze_einstellung_wert("/Orvesta/Kundengenaueerfassung", alt);
}

// The check reads like the import and takes nothing over.
TEST_F(StoerungBinaerTest, CheckReadsTheWholeFileAndTakesNothingOver)
{
    stoerung("F1");
    stoerung("F2");
    exportiere(CQString(fpfad));
    loesche_alle();
    EXPECT_EQ(pruefe_stoerungsdatei(CQString(fpfad)), CQString());
    EXPECT_TRUE(gib_alle_stoerungen().empty());
    const QByteArray ganz = lies(fpfad);
    for (int n : {0, 8, ganz.size() - 1}) {
        schreibe(fpfad, ganz.left(n));
        EXPECT_FALSE(pruefe_stoerungsdatei(CQString(fpfad)).isEmpty()) << n;
    }
    EXPECT_TRUE(pruefe_stoerungsdatei(CQString(fverzeichnis.filePath("fehlt.dat"))).contains("fehlt.dat"));
    EXPECT_TRUE(gib_alle_stoerungen().empty());
}
