/*
 * Checks the anonymous export of one year's networks: source networks are summed by class into
 * summary networks, written as XML, and the summaries are then taken out of the collection again.
 * A test fills the global collection through neu, calls anonym on a path, usually in the test
 * folder, and pulls element values out of the written text with alle. The counts at the end belong
 * to both the successful and the failing runs: no summary network may stay behind and the source
 * networks must still be there. Operator names, decimal separator and collection are shared state,
 * so the fixture saves or resets what it touches.
 */
#include "tests/zevav/model/betreiber_testhilfe.h"
#include "tests/zevav/model/infobasis_testhilfe.h"
#include "tests/zevav/model/netzsammlung_testhilfe.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/netznummern.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

#include <string>
#include <vector>

using netz_test::SammlungTest;
using netz_test::schluessel;

namespace {

class NetzAnonym : public SammlungTest {
protected:
    // The old name map is read in the initialiser list, before the body replaces it with null; the
    // destructor needs that pointer to put the map back. After the tables are emptied, 2222 is
    // entered with the mark "w", while 1111 and 3333 have no entry.
    NetzAnonym() : fbetreiber(CVDNmisc::gib_instanz()->gib_netzbetreiber_namen())
    {
        CVDNmisc::gib_instanz()->setze_netzbetreiber_namen(nullptr);
        betreiber_test::leere_betreibertabellen();
        betreiber_test::trage_betreiber_ein("2222", "Weiterverteiler", "w");
        setze_netz_meldungsanzeige([this](const CQString& titel, const CQString& text) {
            fmeldungen.push_back(titel.toStdString() + ": " + text.toStdString());
        });
        fsammler.melde_an_loggruppen();
    }
    ~NetzAnonym() override
    {
        // These settings outlive a single test. Without the reset, a changed separator or a null
        // name map would reach whichever test runs next.
        setze_dezimal_trennzeichen(ftrennzeichen);
        CXmlSchreiber::setze_leere_werte_schreiben(true);
        CVDNmisc::gib_instanz()->setze_netzbetreiber_namen(fbetreiber);
        betreiber_test::leere_betreibertabellen();
    }

    // A full network of the collection with the values the statistics ask
    // for and every personal field filled.
    static std::shared_ptr<CGGDatensatz> neu(int spg, const char* evu, const char* nr, uint32_t schema, double kunden,
                                             int stp = 2)
    {
        // neuesNetz enters the network in the global collection itself, so callers may drop the
        // returned pointer and the network still takes part in the export.
        auto n = CGGDatensaetze::neuesNetz(schluessel(spg, evu, nr, 2020, stp));
        n->fschema = schema;
        n->addiere_vdn_netzwert(E_VDN_NETZ_NENNSPANNUNG, spg == 0 ? 0.4 : 10);
        n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, kunden);
        // The texts from here on are distinctive on purpose: the leak test searches the output for
        // them or for parts of them.
        n->setze_beschreibung(CQString("Geheimnetz"));
        n->setze_BNA_EVUNr(CQString("BNAEVU77"));
        n->setze_BNA_NetzNr(CQString("BNANETZ88"));
        n->setze_iddatenbank(4242);
        n->setze_userersteaenderung(CQString("Erika Muster"));
        n->setze_betriebsstuetzpunkt(CQString("geheim@example.org"));
        n->setze_kommentar(CQString("vertraulich"));
        n->fkeyeinspeisenetz = schluessel(1, evu, "EINSPEISUNG", 2020);
        return n;
    }

    CQString datei(const char* name = "anonym.xml") const { return CQString(fverz.qpfad(QString::fromLatin1(name))); }
    std::string text(const char* name = "anonym.xml") const { return orvesta::test::lese_datei(fverz.pfad(name)); }

    static std::vector<std::string> alle(const std::string& text, const std::string& element)
    {
        std::vector<std::string> werte;
        // Matches leaf elements without attributes, in document order. An empty element yields an
        // empty string, an absent one no entry, so the length of the result also tells how many
        // networks carry the element.
        const QRegularExpression muster(QString::fromStdString("<" + element + ">([^<]*)</" + element + ">"));
        auto treffer = muster.globalMatch(QString::fromStdString(text));
        while (treffer.hasNext()) werte.push_back(treffer.next().captured(1).toStdString());
        return werte;
    }

    static int anonyme_netze()
    {
        int n = 0;
        for (const CNetzZeiger& netz : gib_netzliste()) n += ist_summen_evu(netz->schluessel.evunummer);
        return n;
    }

    CGGDatensaetze fsammlung;
    const CNetzbetreiberMap* fbetreiber;
    const char ftrennzeichen = gib_dezimal_trennzeichen();
    std::vector<std::string> fmeldungen;
    infobasis_test::Sammler fsammler;
};

TEST_F(NetzAnonym, NetzeEinerKlasseWerdenSummiert)
{
    // N1 and N7 share class and year and merge into one network with 5 + 7 = 12 customers. N2 has
    // the same class but belongs to 2222, so it stays apart with its 100.
    neu(0, "1111", "N1", E_SCHEMA_FNN_A, 5);
    neu(0, "3333", "N7", E_SCHEMA_FNN_A, 7);
    neu(0, "2222", "N2", E_SCHEMA_FNN_A, 100);
    neu(1, "1111", "M1", E_SCHEMA_FNN_B, 1);
    // Differs from M1 in operator and in the last argument. Operators are merged elsewhere, so it
    // is the last argument that keeps the two apart, as 1_32_2 and 1_31_2.
    neu(1, "3333", "M2", E_SCHEMA_FNN_B, 1, 1);
    neu(7, "1111", "H1", E_SCHEMA_FNN_B, 1);
    // A network of 2019 must not enter the sums for 2020, yet it counts among the seven that
    // remain afterwards.
    CGGDatensaetze::neuesNetz(schluessel(0, "1111", "ANDERES_JAHR", 2019))->fschema = E_SCHEMA_FNN_A;

    EXPECT_EQ(fsammlung.anonym(datei(), 2020, false), CQString());
    const std::string t = text();
    EXPECT_EQ(alle(t, "Berichtsjahr"), (std::vector<std::string>{"2020"}));
    // Key order: voltage group first, then operator number, the greater first.
    EXPECT_EQ(alle(t, "Netzbetreibernummer"), (std::vector<std::string>{"9996", "9998", "9998", "9998", "9997"}));
    EXPECT_EQ(alle(t, "Netznummer"), (std::vector<std::string>{"7_32_2", "1_32_2", "1_31_2", "0_3", "0_3"}));
    // 5 + 7 customers of the two operators; the nominal voltage is not summed.
    EXPECT_EQ(alle(t, "Letztverbraucher"), (std::vector<std::string>{"12", "100"}));
    // neu gave H1 a nominal voltage of 10, but 380,000 is written for group 7, so the figure does
    // not come from the source network. The two summed values of 0.4 likewise stay 0,400.
    EXPECT_EQ(alle(t, "Nennspannung"), (std::vector<std::string>{"380,000", "10,000", "10,000", "0,400", "0,400"}));
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("Anonymisieren in ") + datei() + QStringLiteral(": 5 Netz(e)")), 1);
    EXPECT_EQ(gib_dezimal_trennzeichen(), ',');

    EXPECT_EQ(anonyme_netze(), 0);
    EXPECT_EQ(gib_anzahl_netze(), 7u);
    EXPECT_EQ(gib_netz_index().size(), 7u);
}

TEST_F(NetzAnonym, GeladenesSummennetzZaehltEinmal)
{
    // The loaded network already has the key that summing N1 produces. Its 4 customers and the 5
    // of N1 must end up in one network with 9, not in two networks or in a sum that counts the 4
    // twice.
    auto geladen = CGGDatensaetze::neuesNetz(schluessel(0, "9998", "0_3", 2020));
    geladen->fschema = E_SCHEMA_FNN_A;
    geladen->addiere_vdn_netzwert(E_VDN_NETZ_NENNSPANNUNG, 0.4);
    geladen->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 4);
    neu(0, "1111", "N1", E_SCHEMA_FNN_A, 5);
    EXPECT_EQ(fsammlung.anonym(datei(), 2020, false), CQString());
    EXPECT_EQ(alle(text(), "Letztverbraucher"), (std::vector<std::string>{"9"}));
    EXPECT_EQ(anonyme_netze(), 0);
}

TEST_F(NetzAnonym, AusgabeTraegtKeineDatenDerQuellnetze)
{
    neu(0, "1111", "N1", E_SCHEMA_FNN_A, 5);
    neu(1, "3333", "M1", E_SCHEMA_FNN_B, 1);
    neu(1, "3333", "OA1", E_SCHEMA_OE_A, 1);
    ASSERT_EQ(fsammlung.anonym(datei(), 2020, false), CQString());
    const std::string t = text();
    // "BNA" covers both the operator and the network identifier set by neu. The name of the output
    // file is in the list too, so the document may not mention its own path.
    for (const char* geheim : {"1111", "3333", "N1", "M1", "OA1", "Geheim", "BNA", "4242", "Erika", "geheim@",
                               "vertraulich", "EINSPEISUNG", "anonym.xml"})
        EXPECT_EQ(t.find(geheim), std::string::npos) << geheim;
    EXPECT_EQ(alle(t, "Netzgebietsnummer"), (std::vector<std::string>{"1", "1", "1"}));
}

TEST_F(NetzAnonym, BinaerWirdVerweigert)
{
    neu(0, "1111", "N1", E_SCHEMA_FNN_A, 5);
    // The old content shows what happens to an existing file: it is emptied although the export is
    // then refused, and the refusal comes back as a text, not as an exception.
    orvesta::test::schreibe_datei(fverz.pfad("anonym.xml"), "alt");
    EXPECT_EQ(fsammlung.anonym(datei(), 2020, true), CQString("Anonymisieren der Netzdaten fehlerhaft"));
    EXPECT_EQ(text(), "");
    EXPECT_EQ(fmeldungen.size(), 1u);
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("Anonymisieren der Netzdaten in Datei ") + datei() +
                              QStringLiteral(" fehlerhaft")),
              1);
    EXPECT_EQ(anonyme_netze(), 0);
    EXPECT_EQ(gib_anzahl_netze(), 1u);
}

TEST_F(NetzAnonym, ExportfehlerEntferntDieAnonymenNetzeEbenso)
{
    // On Linux this device can be opened but each write to it fails, which reaches the failure
    // after the summing. Systems without it skip the test.
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full";
    neu(0, "1111", "N1", E_SCHEMA_FNN_A, 5);
    EXPECT_EQ(fsammlung.anonym(CQString("/dev/full"), 2020, false), CQString("Anonymisieren der Netzdaten fehlerhaft"));
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("Kann Datei '/dev/full' nicht zum Schreiben oeffnen")), 1);
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("Anonymisieren der Netzdaten in Datei /dev/full fehlerhaft")), 1);
    EXPECT_EQ(anonyme_netze(), 0);
    EXPECT_EQ(gib_anzahl_netze(), 1u);
}

TEST_F(NetzAnonym, NichtSchreibbareDateiWirftVorDemSummieren)
{
    neu(0, "1111", "N1", E_SCHEMA_FNN_A, 5);
    // The parent folder does not exist, so the file cannot be opened at all. Unlike the export
    // failures above, this one is thrown.
    const CQString pfad(fverz.qpfad(QStringLiteral("fehlt/anonym.xml")));
    try {
        fsammlung.anonym(pfad, 2020, false);
        FAIL() << "no error";
    } catch (const CQFehler& f) {
        EXPECT_EQ(f.gib_text(), CQString(QStringLiteral("Kann Datei '%1' nicht zum Schreiben oeffnen").arg(pfad)));
        EXPECT_EQ(f.gib_methode(), CQString("anonym"));
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
    }
    EXPECT_EQ(gib_anzahl_netze(), 1u);
}

TEST_F(NetzAnonym, FehlerBeimSummierenLaesstKeinAnonymesNetzZurueck)
{
    neu(1, "1111", "M1", E_SCHEMA_FNN_B, 1);
    // M1 alone can be summed, as the first test shows, so the value 5 in this key brings the
    // exception. Whatever summary was created before it must be gone again.
    neu(1, "1111", "M2", E_SCHEMA_FNN_B, 1, 5);
    EXPECT_THROW(fsammlung.anonym(datei(), 2020, false), CFehler);
    EXPECT_EQ(anonyme_netze(), 0);
    EXPECT_EQ(gib_anzahl_netze(), 2u);
}

}  // namespace
