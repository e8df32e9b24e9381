// The water operator list: line kinds, areas with their fax numbers and
// name fallback, regions, normalisation, a second read and the shipped file.
#include "wasser/model/wasser_netzbetreiber.h"

#include "wasser/model/cwassernetze.h"

#include "tests/support/testhilfen.h"

#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDir>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// The operator tables outlive a test, so they are emptied before and after each one. Otherwise
// entries from one test would show up in the next.
class WasserNetzbetreiberDatei : public ImTempVerzeichnis {
protected:
    void SetUp() override { leere_wasser_netzbetreiber(); }
    void TearDown() override { leere_wasser_netzbetreiber(); }
    // Writes the text to a real file and reads it back through the importer. A second call in the
    // same test overwrites the file; whether the old entries vanish is then up to the importer.
    void lies(const std::string& inhalt)
    {
        const std::string pfad = fverz.pfad("wassernetzbetreiber.inf");
        schreibe_datei(pfad, inhalt);
        lies_wasser_netzbetreiberdatei(CQString(QString::fromStdString(pfad)));
    }
    static QString name(const char* nummer) { return gib_wasser_netzbetreibername(CQString(nummer)); }
    // at() throws for an unknown number, so a missing record fails the test instead of looking
    // like an empty one. The reference points into the table and must not be kept across another
    // lies().
    static const SWasserNetzbetreiber& datensatz(const char* nummer)
    {
        return gib_wasser_netzbetreiber_daten().at(CQString(nummer));
    }
};

TEST(WasserBetreibernummer, NormiertNurNichtNegativeZahlen)
{
    // Plain numbers are padded to four digits, so "7" becomes "0007". Longer ones, negative ones
    // and those with letters stay as they are.
    const struct {
        const char* ein;
        const char* aus;
    } faelle[] = {{"12", "0012"}, {"7", "0007"}, {"12345", "12345"}, {"-3", "-3"}, {"A12", "A12"}, {"0815", "0815"}};
    for (const auto& f : faelle)
        EXPECT_EQ(QString(normiere_wasser_netzbetreibernummer(CQString(f.ein))), QString::fromUtf8(f.aus)) << f.ein;
}

TEST_F(WasserNetzbetreiberDatei, ZeilenartenUndFelder)
{
    // With two fields the second is the name, as for 12. With more, the second is the designation,
    // the third the name, the fifth the area code and the seventh the date. The area lines stand
    // before the operators that refer to them.
    lies("! Kommentar\n"
         "\n"
         "#reg#;N;Nord\n"
         "#reg#;X\n"
         "#bl#;BY;Bayern;089 1;0228 2\n"
         "#bl#;HE;Hessen;0611\n"
         "12;Stadtwerke A\n"
         "13;Werk;Wasser B;t3;BY;t5;01.02.2020\n"
         "14;;Wasser C;;BY\n"
         "15;;Wasser D;;HE\n"
         "16;Netz AG ! alt\n"
         "W1;;Buchstaben\n"
         "99\n");
    EXPECT_EQ(name("0012"), QStringLiteral("Stadtwerke A"));
    EXPECT_TRUE(gib_wasser_netzbetreiber_bezeichnung(CQString("0012")).isEmpty());
    EXPECT_TRUE(datensatz("0012").text1.isEmpty());

    const SWasserNetzbetreiber& b = datensatz("0013");
    EXPECT_EQ(QString(b.name), QStringLiteral("Wasser B"));
    EXPECT_EQ(QString(b.bezeichnung), QStringLiteral("Werk"));
    EXPECT_EQ(QString(b.text1), QStringLiteral("Werk"));
    EXPECT_EQ(QString(b.text3), QStringLiteral("t3"));
    EXPECT_EQ(QString(b.text5), QStringLiteral("t5"));
    // Both fax numbers come from the area line for BY, reached through the operator's fifth field.
    EXPECT_EQ(QString(b.fax_energieaufsicht), QStringLiteral("089 1"));
    EXPECT_EQ(QString(b.fax_dvgw), QStringLiteral("0228 2"));
    EXPECT_EQ(b.datum.gib_jahr(), 2020);

    // Empty designation: the area's name.
    EXPECT_EQ(QString(gib_wasser_netzbetreiber_bezeichnung(CQString("0014"))), QStringLiteral("Bayern"));
    // "#bl#" with four fields is ignored: no area, no fax.
    EXPECT_TRUE(gib_wasser_bereichsname(CQString("HE")).isEmpty());
    // Operator 15 names HE, whose line was ignored, so there is no number to take over.
    EXPECT_TRUE(gib_wasser_fax_dvgw(CQString("0015")).isEmpty());

    // The remark after "!" is cut off together with the blank before it.
    EXPECT_EQ(name("0016"), QStringLiteral("Netz AG"));
    EXPECT_EQ(name("W1"), QStringLiteral("Buchstaben"));
    // A line with just a number still creates an entry. The count is needed because an empty name
    // alone would look the same as an unknown number.
    EXPECT_EQ(gib_wasser_netzbetreiber_namen().count(CQString("0099")), 1u);
    EXPECT_TRUE(name("0099").isEmpty());
    // Entries are stored under the padded number and the lookup does not pad, so callers have to
    // normalise first.
    EXPECT_TRUE(name("12").isEmpty()) << "looked up as given";

    EXPECT_EQ(QString(gib_wasser_region(CQString("N"))), QStringLiteral("Nord"));
    EXPECT_TRUE(gib_wasser_region(CQString("X")).isEmpty());
    EXPECT_EQ(QString(gib_wasser_regionscode(CQString("Nord"))), QStringLiteral("N"));
    EXPECT_EQ(QString(gib_wasser_fax_energieaufsicht(CQString("0014"))), QStringLiteral("089 1"));
    EXPECT_EQ(QString(gib_wasser_netzbetreibernummer(CQString("Wasser C"))), QStringLiteral("0014"));
    EXPECT_TRUE(gib_wasser_netzbetreibernummer(CQString("Unbekannt")).isEmpty());
}

TEST_F(WasserNetzbetreiberDatei, BereichErstNachDerZeileGibtNichts)
{
    // The area is resolved while the operator line is read. An area line further down is stored
    // for its own sake, but it is not applied to operators already read.
    lies("20;;Wasser E;;NI\n#bl#;NI;Niedersachsen;0511;0228\n");
    EXPECT_TRUE(gib_wasser_fax_energieaufsicht(CQString("0020")).isEmpty());
    EXPECT_TRUE(gib_wasser_netzbetreiber_bezeichnung(CQString("0020")).isEmpty());
    EXPECT_EQ(QString(gib_wasser_bereichsname(CQString("NI"))), QStringLiteral("Niedersachsen"));
}

TEST_F(WasserNetzbetreiberDatei, UngueltigesDatumBehaeltDieZeile)
{
    // The bad date costs only the date, which reports year 0; number and name are kept.
    lies("21;x;Wasser F;;;;abc\n");
    EXPECT_EQ(name("0021"), QStringLiteral("Wasser F"));
    EXPECT_EQ(datensatz("0021").datum.gib_jahr(), 0);
}

TEST_F(WasserNetzbetreiberDatei, ZweitesLesenErsetztDieTabellen)
{
    lies("12;Erster\n#bl#;BY;Bayern;1;2\n13;;Alt;;BY\n");
    // "0012" and "12" are the same key after padding. The size of 1 shows that operator 13 went
    // with the old table, and the area BY must go as well.
    lies("0012;Zweiter\n");
    EXPECT_EQ(name("0012"), QStringLiteral("Zweiter"));
    EXPECT_EQ(gib_wasser_netzbetreiber_namen().size(), 1u);
    EXPECT_TRUE(name("0013").isEmpty());
    EXPECT_TRUE(gib_wasser_bereichsname(CQString("BY")).isEmpty());
}

TEST_F(WasserNetzbetreiberDatei, FehlendeDateiWirftUndBehaeltDieTabellen)
{
    lies("12;Bleibt\n");
    const CQString fehlt(QString::fromStdString(fverz.pfad("fehlt.inf")));
    // A try block is used because the message text is checked too; FAIL catches the case that
    // nothing is thrown. The name read before must survive the failed read.
    try {
        lies_wasser_netzbetreiberdatei(fehlt);
        FAIL() << "no error";
    } catch (const CQFehler& fehler) {
        EXPECT_TRUE(QString(fehler.gib_text()).contains(QStringLiteral("nicht zum Lesen oeffnen")));
    }
    EXPECT_EQ(name("0012"), QStringLiteral("Bleibt"));
}

TEST_F(WasserNetzbetreiberDatei, MitgelieferteDateiLiest)
{
    const QString pfad = QStringLiteral(ORVESTA_SUPPORT_QUELLE "/wassernetzbetreiber.inf");
    lies_wasser_netzbetreiberdatei(CQString(pfad));
    // A lower bound leaves room for the shipped list to grow. The loop then demands a name and a
    // fax number for each operator, and the latter needs a complete area line placed before it.
    EXPECT_GE(gib_wasser_netzbetreiber_namen().size(), 5u);
    for (const auto& eintrag : gib_wasser_netzbetreiber_daten()) {
        EXPECT_FALSE(eintrag.second.name.isEmpty()) << QString(eintrag.first).toStdString();
        EXPECT_FALSE(eintrag.second.fax_dvgw.isEmpty()) << QString(eintrag.first).toStdString();
    }
}

TEST_F(WasserNetzbetreiberDatei, ImportAusDemSupportordnerFuelltDieBetreibertabelleDerNetze)
{
    // The root directory applies to the whole process, so it is saved here and put back at the
    // end.
    const QDir wurzel_vorher = gib_orvesta_root();
    QDir().mkpath(fverz.qpfad(QStringLiteral("support")));
    setze_orvesta_root(CQString(fverz.qpfad()));
    // This entry is not in the file. The comparison of the two tables further down therefore fails
    // if the import merges instead of replacing.
    CWasserNetze::setze_betreibername(CQString("9999"), CQString("Alt"));
    schreibe_datei(fverz.pfad("support/wassernetzbetreiber.inf"), "7;Nord;Werk\n0815;Muster\n");
    importiere_wasser_netzbetreiber();
    EXPECT_EQ(QString(CWasserNetze::gib_netzbetreibername(CQString("0007"))), QStringLiteral("Werk"));
    EXPECT_EQ(QString(CWasserNetze::gib_netzbetreibername(CQString("0815"))), QStringLiteral("Muster"));
    EXPECT_EQ(CWasserNetze::gib_netzbetreibernamen(), gib_wasser_netzbetreiber_namen());

    QFile::remove(fverz.qpfad(QStringLiteral("support/wassernetzbetreiber.inf")));
    // With the file gone the import has to throw, and the operators read before remain available.
    EXPECT_THROW(importiere_wasser_netzbetreiber(), CQFehler);
    EXPECT_EQ(name("0815"), QStringLiteral("Muster"));
    setze_orvesta_root(CQString(wurzel_vorher.absolutePath()));
    // The names held by CWasserNetze are not covered by the fixture, so they are emptied here.
    CWasserNetze::leere_betreibertabelle();
}

}  // namespace
}  // namespace orvesta::test
