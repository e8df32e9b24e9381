// The district-heating operator list: row kinds, short forms, comments,
// quoted fields, normalisation, the look-up and the shipped file.
#include "fernwaerme/model/fw_netzbetreiber.h"

#include "fernwaerme/model/cfwnetze.h"
#include "sektor/sektor_betreibernummer.h"

#include "tests/support/testhilfen.h"

#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDir>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// The operator list is shared by the whole process, so both hooks empty it. Each test starts
// without rows and leaves none behind for the next one.
class FWNetzbetreiberDatei : public ImTempVerzeichnis {
protected:
    void SetUp() override { leere_fw_netzbetreiberliste(); }
    void TearDown() override { leere_fw_netzbetreiberliste(); }
    // Runs the real reader on a file in the temporary directory. The list is not emptied here, so
    // a second call within a test adds to the first.
    void lies(const std::string& inhalt)
    {
        const std::string pfad = fverz.pfad("fernwaermenetzbetreiber.inf");
        schreibe_datei(pfad, inhalt);
        lies_fw_netzbetreiberdatei(CQString(QString::fromStdString(pfad)));
    }
    // Passes the number on unpadded, so a row written as 7 has to be asked for as "0007".
    static QString name(const char* nummer) { return gib_fw_netzbetreibername(CQString(nummer)); }
};

TEST(FWBetreibernummer, NormiertNurNichtNegativeZahlen)
{
    // Numbers are padded with zeros to four digits (7 gives 0007, 123 gives 0123), longer ones are
    // not cut, and text with a sign or a letter, or none at all, passes through unchanged.
    const struct {
        const char* ein;
        const char* aus;
    } faelle[] = {{"7", "0007"}, {"123", "0123"}, {"12345", "12345"}, {"-3", "-3"},
                  {"A12", "A12"}, {"0815", "0815"}, {"", ""}};
    for (const auto& f : faelle)
        EXPECT_EQ(QString(normiere_sektor_betreibernummer(CQString(f.ein))), QString::fromUtf8(f.aus)) << f.ein;
}

TEST_F(FWNetzbetreiberDatei, ZeilenartenKurzformenUndKommentare)
{
    // In the row for 7 the third field, Werk, wins over the second, Nord; with two fields the
    // second is the name. An exclamation mark ends the row's content, so 12 yields "Netz AG"
    // without the trailing blank.
    lies("! Kommentarzeile\n"
         "\n"
         "   \n"
         "0815;Stadtwerke Muster\n"
         "7;Nord;Werk;;HM;x;01.01.2020\n"
         "#reg#;N;Nord\n"
         "#bl#;BY;Bayern;089;0228\n"
         "#bl#\n"
         "12;Netz AG ! alt\n"
         "44;Text;\"Wärme; Kraft GmbH\";;BY\n"
         "99\n");
    const FWNetzbetreiberTabelle& t = gib_fw_netzbetreiberliste();
    // The five are 0815, 0007, 0012, 0044 and 0099; comment, blank and marker rows add nothing,
    // not even the bare #bl#.
    EXPECT_EQ(t.size(), 5u);
    EXPECT_EQ(name("0815"), QStringLiteral("Stadtwerke Muster"));
    EXPECT_EQ(name("0007"), QStringLiteral("Werk"));
    EXPECT_EQ(name("0012"), QStringLiteral("Netz AG"));
    // The semicolon inside the quotes belongs to the name and does not split the field.
    EXPECT_EQ(name("0044"), QString::fromUtf8("Wärme; Kraft GmbH"));
    // A number without a name is still stored. The count has to show this, because the look-up
    // returns empty text for an unknown number as well.
    EXPECT_EQ(t.count(QStringLiteral("0099")), 1u);
    EXPECT_TRUE(name("0099").isEmpty());
    for (const char* keiner : {"#reg#", "#bl#", "N", "BY"}) EXPECT_EQ(t.count(QString::fromLatin1(keiner)), 0u) << keiner;
    // Looked up as given, never normalised.
    EXPECT_TRUE(name("7").isEmpty());
    EXPECT_TRUE(name("4711").isEmpty());
}

TEST_F(FWNetzbetreiberDatei, GleicheNummerNimmtDenSpaeterenNamenUndZweitesLesenErgaenzt)
{
    // Both 12 and 0012 end up under the key 0012, so three rows make two entries and the later
    // name stays.
    lies("12;Erster\n0012;Zweiter\n5;Bleibt\n");
    EXPECT_EQ(gib_fw_netzbetreiberliste().size(), 2u);
    EXPECT_EQ(name("0012"), QStringLiteral("Zweiter"));
    lies("0012;Dritter\n");
    EXPECT_EQ(name("0012"), QStringLiteral("Dritter"));
    EXPECT_EQ(name("0005"), QStringLiteral("Bleibt"));
}

TEST_F(FWNetzbetreiberDatei, Latin1DateiWirdGelesen)
{
    // The bytes e4 and fc are not valid UTF-8 here, so the reader has to take them as Latin-1. The
    // literal is split because d is a hex digit and would otherwise join the escape.
    lies("0001;W\xe4rmewerk S\xfc" "d\n");
    EXPECT_EQ(name("0001"), QString::fromUtf8("Wärmewerk Süd"));
}

TEST_F(FWNetzbetreiberDatei, FehlendeDateiWirftUndBehaeltDieTabelle)
{
    lies("0001;Vorher\n");
    // An empty path and a missing file must both throw, and neither may cost the row read before.
    for (const char* pfad : {"", "gibt_es_nicht.inf"}) {
        try {
            lies_fw_netzbetreiberdatei(CQString(pfad));
            ADD_FAILURE() << "kein Fehler fuer " << pfad;
        } catch (const CQFehler& fehler) {
            EXPECT_TRUE(QString(fehler.gib_text()).startsWith(QStringLiteral("Kann Datei "))) << pfad;
        }
    }
    EXPECT_EQ(name("0001"), QStringLiteral("Vorher"));
}

TEST_F(FWNetzbetreiberDatei, AusgelieferteDateiNenntNurBetreiber)
{
    lies_fw_netzbetreiberdatei(CQString(QString::fromStdString(quellpfad("support/fernwaermenetzbetreiber.inf"))));
    const FWNetzbetreiberTabelle& t = gib_fw_netzbetreiberliste();
    ASSERT_FALSE(t.empty());
    for (const auto& e : t) {
        // Padding gives at least four characters, so this fails for a shipped number with five
        // digits or more.
        EXPECT_EQ(e.first.size(), 4) << e.first.toStdString();
        EXPECT_FALSE(e.second.isEmpty()) << e.first.toStdString();
    }
}

TEST_F(FWNetzbetreiberDatei, ImportAusDemSupportordnerFuelltDasVerzeichnisDerNetze)
{
    const QDir wurzel_vorher = gib_orvesta_root();
    QDir().mkpath(fverz.qpfad(QStringLiteral("support")));
    setze_orvesta_root(CQString(fverz.qpfad()));
    // Planted before the import: its disappearance below shows that the import replaces the
    // operators held by CFWNetze instead of adding to them.
    CFWNetze::setze_netzbetreiber(CQString("9999"), CQString("Alt"));
    schreibe_datei(fverz.pfad("support/fernwaermenetzbetreiber.inf"), "7;Nord;Werk\n0815;Muster\n");
    importiere_fw_netzbetreiber();
    EXPECT_EQ(QString(CFWNetze::gib_netzbetreibername(CQString("0007"))), QStringLiteral("Werk"));
    EXPECT_EQ(QString(CFWNetze::gib_netzbetreibername(CQString("0815"))), QStringLiteral("Muster"));
    EXPECT_TRUE(CFWNetze::gib_netzbetreibername(CQString("9999")).isEmpty());
    EXPECT_EQ(CFWNetze::gib_netzbetreiber().size(), 2u);

    // Without the file: an error, and the table keeps what it held.
    QFile::remove(fverz.qpfad(QStringLiteral("support/fernwaermenetzbetreiber.inf")));
    EXPECT_THROW(importiere_fw_netzbetreiber(), CQFehler);
    EXPECT_EQ(name("0815"), QStringLiteral("Muster"));
    setze_orvesta_root(CQString(wurzel_vorher.absolutePath()));
    // The fixture empties the operator list but not the operators in CFWNetze, so they are removed
    // here.
    CFWNetze::loesche_netzbetreiber();
}

}  // namespace
}  // namespace orvesta::test
