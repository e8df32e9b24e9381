/*
 * Tests the static registry of water networks: creating, looking up, filtering, removing, loading
 * and exporting. The registry keeps a list in creation order beside a map by key, and many tests
 * check that the two agree or where they may differ. Data comes from a test access whose networks,
 * connection state and read failures each test sets up itself. Since the registry outlives a test,
 * the fixture holds a member for emptying it.
 */
#include "wasser/model/cwassernetze.h"

#include "wasser/model/cwassernetz.h"
#include "tests/support/testhilfen.h"
#include "tests/wasser/model/wasser_testzugriff.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

using orvesta::test::wassermodell::CWasserTestZugriff;
using orvesta::test::wassermodell::SWasserNetzeLeeren;

CWasserSchluessel k(const char* evunr, const char* netz_nr, int jahr, int stufe = 99)
{
    return CWasserSchluessel(stufe, CQString(evunr), CQString(netz_nr), jahr);
}

// Keeps the order of the list, so comparisons against it check sorting as well as content.
QStringList nummern(const CWasserNetze::Netzliste& netze)
{
    QStringList liste;
    for (const CWasserNetz* n : netze)
        liste << n->gib_nummer();
    return liste;
}

// fleeren is declared after fzugriff and therefore destroyed before it, while the access is still
// there.
class WasserNetze : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override { ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString(); }

    CWasserTestZugriff fzugriff;
    SWasserNetzeLeeren fleeren;
};

TEST_F(WasserNetze, NeuesNetzRegistriertUndLehntDoppelteAb)
{
    CWasserNetz* netz = CWasserNetze::neuesNetz(k("1", "N", 2020, 2));
    EXPECT_EQ(netz->gib_uint(e_wn_i_jahr, true), 2020u);
    EXPECT_EQ(netz->gib_schluessel().gib_druckstufe(), 2);
    EXPECT_EQ(netz->gib_erfassungsmodus(), 1);
    EXPECT_EQ(CWasserNetze::gib_netz(k("1", "N", 2020, 2)), netz);
    CWasserNetze::neuesNetz(k("A", "N", 2020));
    // Operators are told apart by case: "A" and "a" give two keys, which makes three entries with
    // the first network.
    CWasserNetze::neuesNetz(k("a", "N", 2020));
    EXPECT_EQ(CWasserNetze::gib_schluesselmap().size(), 3u);
    try {
        CWasserNetze::neuesNetz(k("1", "N", 2020, 2));
        FAIL() << "kein Fehler";
    } catch (const CQFehler& fehler) {
        EXPECT_TRUE(QString(fehler.gib_text()).contains(QStringLiteral("ist bereits vorhanden !")));
    }
    // The refused duplicate must not leave a trace in the list, which still has the same three
    // networks as the map.
    EXPECT_EQ(CWasserNetze::gib_netzliste().size(), 3u);
}

TEST_F(WasserNetze, ListenfolgeUndSchluesselfolge)
{
    CWasserNetze::neuesNetz(k("1", "A", 2020));
    CWasserNetze::neuesNetz(k("2", "B", 2019));
    CWasserNetze::neuesNetz(k("1", "C", 2020));
    EXPECT_EQ(nummern(CWasserNetze::gib_netze(0)), (QStringList{"A", "B", "C"}));
    // In key order the year 2019 comes first, and within 2020 C stands before A, the reverse of
    // their creation. gib_netze_nach_jahr also sorts by year but keeps A before C, so the two are
    // not interchangeable.
    EXPECT_EQ(nummern(CWasserNetze::gib_alle_netze()), (QStringList{"B", "C", "A"}));
    EXPECT_EQ(nummern(gib_alle_wassernetze()), (QStringList{"B", "C", "A"}));
    EXPECT_EQ(nummern(CWasserNetze::gib_netze_nach_jahr()), (QStringList{"B", "A", "C"}));
    EXPECT_EQ(nummern(CWasserNetze::gib_netze_betreiber(2020, CQString("1"))), (QStringList{"A", "C"}));
    EXPECT_EQ(nummern(CWasserNetze::gib_netze_des_jahres(2020)), (QStringList{"C", "A"}));
    EXPECT_EQ(CWasserNetze::suche_netz(2020, CQString("1"), CQString("C"))->gib_nummer(), QStringLiteral("C"));
    EXPECT_EQ(CWasserNetze::suche_netz(2021, CQString("1"), CQString("C")), nullptr);
    // An empty operator, year 0 and stage 99999999 act as wildcards, so the number alone finds the
    // network.
    EXPECT_EQ(CWasserNetze::gib_netz(k("", "B", 0, 99999999))->gib_nummer(), QStringLiteral("B"));
}

TEST_F(WasserNetze, Gefiltert)
{
    CWasserNetze::neuesNetz(k("1", "A", 2020, 1));
    CWasserNetze::neuesNetz(k("2", "B", 2020, 3));
    CWasserNetze::neuesNetz(k("1", "C", 2019, 1));
    // "Alle" and stage 99 mean no restriction, just as an empty operator and 99999999 do in the
    // next line. Year 0 covers all years.
    EXPECT_EQ(CWasserNetze::gib_netze_gefiltert(2020, CQString("Alle"), 99, CQString()).size(), 2u);
    EXPECT_EQ(CWasserNetze::gib_netze_gefiltert(0, CQString(), 99999999, CQString()).size(), 3u);
    EXPECT_EQ(nummern(CWasserNetze::gib_netze_gefiltert(0, CQString("1"), 1, CQString())), (QStringList{"C", "A"}));
    EXPECT_EQ(nummern(CWasserNetze::gib_netze_gefiltert(2020, CQString(), 3, CQString())), QStringList{"B"});
    EXPECT_TRUE(CWasserNetze::gib_netze_gefiltert(2020, CQString(), 99, CQString("c")).empty());
}

TEST_F(WasserNetze, JahreUndEntfernen)
{
    EXPECT_EQ(CWasserNetze::gib_max_jahr(), 0u);
    CWasserNetze::neuesNetz(k("1", "A", 2020));
    CWasserNetz* netz = CWasserNetze::neuesNetz(k("1", "B", 2022));
    EXPECT_EQ(CWasserNetze::gib_max_jahr(), 2022u);
    // Takes the network out of the registry without freeing it, so the caller still owns it and
    // deletes it below. The highest year is cached and stays at 2022 until aktualisiere_felder()
    // recomputes it.
    CWasserNetze::entferne_netz(netz);
    EXPECT_EQ(CWasserNetze::gib_max_jahr(), 2022u);
    EXPECT_EQ(CWasserNetze::gib_netz(k("1", "B", 2022)), nullptr);
    CWasserNetze::aktualisiere_felder();
    EXPECT_EQ(CWasserNetze::gib_max_jahr(), 2020u);
    delete netz;
    EXPECT_EQ(CWasserNetze::gib_netzliste().size(), 1u);
}

TEST_F(WasserNetze, GeaenderterSchluesselBautDieTabelleNeu)
{
    CWasserNetz* a = CWasserNetze::neuesNetz(k("1", "A", 2020));
    CWasserNetze::neuesNetz(k("1", "B", 2020));
    // The map is sorted by key, so a changed key needs a rebuild, and the set of years follows. A
    // key held by another network is refused with an exception.
    a->setze_schluessel(k("1", "Z", 2021));
    EXPECT_EQ(CWasserNetze::gib_netz(k("1", "Z", 2021)), a);
    EXPECT_EQ(CWasserNetze::gib_jahre(), (std::set<unsigned int>{2020, 2021}));
    EXPECT_THROW(a->setze_schluessel(k("1", "B", 2020)), CFehlerBasis);
}

TEST_F(WasserNetze, LeseNetzeUebernimmtNurNeue)
{
    CWasserNetze::neuesNetz(k("1", "A", 2020));
    fzugriff.netz("1", "A", 2020);          // complete and already there
    fzugriff.netz("1", "", 2020);           // incomplete: always taken
    fzugriff.netz("2", "B", 2020)->setze_id(4);
    CWasserNetze::lese_netze(nullptr);
    EXPECT_EQ(nummern(CWasserNetze::gib_netze(0)), (QStringList{"A", "", "B"}));
    // Details are read for all three networks, including A, which was registered before and whose
    // second copy was not taken over.
    EXPECT_EQ(fzugriff.fgelesene_netze.size(), 3);
    for (const CWasserNetz* n : CWasserNetze::gib_netze(0))
        EXPECT_TRUE(n->ist_daten_gelesen());

    // Without a connection the load does nothing: C is not added, and the networks already there
    // stay.
    fzugriff.fverbunden = false;
    fzugriff.netz("3", "C", 2020);
    CWasserNetze::lese_netze(nullptr);
    EXPECT_EQ(CWasserNetze::gib_netzliste().size(), 3u);
}

TEST_F(WasserNetze, LeseNetzeMitDoppeltemSchluesselBehaeltDasBisherige)
{
    // Two incomplete networks with the same key: the second cannot be mapped.
    fzugriff.netz("1", "", 2020);
    fzugriff.netz("1", "", 2020);
    fzugriff.netz("2", "B", 2020);
    CWasserNetze::lese_netze(nullptr);
    // Both networks stay in the list although the map has room for only one of them, so the list
    // can be longer than the map.
    EXPECT_EQ(CWasserNetze::gib_netzliste().size(), 3u);
    EXPECT_EQ(CWasserNetze::gib_schluesselmap().size(), 2u);
}

TEST_F(WasserNetze, Betreibernamen)
{
    CWasserNetze::setze_netzbetreibername(CQString("1"), CQString("Stadtwerke"));
    // Both setters write to the same table, so the later name replaces the earlier one.
    CWasserNetze::setze_betreibername(CQString("1"), CQString("Werke"));
    EXPECT_EQ(CWasserNetze::gib_netzbetreibername(CQString("1")), QStringLiteral("Werke"));
    EXPECT_TRUE(CWasserNetze::gib_netzbetreibername(CQString("2")).isEmpty());
    // Clearing the networks keeps the operator names; they have their own call for that.
    CWasserNetze::loesche_alle();
    EXPECT_EQ(CWasserNetze::gib_netzbetreibernamen().size(), 1u);
    CWasserNetze::leere_betreibertabelle();
    EXPECT_TRUE(CWasserNetze::gib_netzbetreibernamen().empty());
}

TEST_F(WasserNetze, KopierenIstVerweigert)
{
    const CWasserNetze netze;
    // The copy constructor can be called but throws, so a copy made by mistake shows up at run
    // time and not when compiling.
    EXPECT_THROW(CWasserNetze kopie(netze), CFehlerBasis);
}

TEST_F(WasserNetze, ExportLaesstUnlesbareNetzeAus)
{
    CWasserNetze::neuesNetz(k("1", "A", 2020))->setze_id(1);
    CWasserNetze::neuesNetz(k("1", "B", 2020))->setze_id(2);
    // Makes reading the details of B fail. B is read first, so the export must carry on after the
    // failure to reach A, and the returned count of 1 covers written networks only.
    fzugriff.flesefehler_bei = QStringLiteral("B");
    const QString datei = QDir::current().absoluteFilePath(QStringLiteral("netze.xml"));
    EXPECT_EQ(CWasserNetze::exportiere_xml(CQString(datei), 2020, true), 1);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(inhalt.contains(QStringLiteral("<Netznummer>A</Netznummer>"))) << inhalt.toStdString();
    // The network whose details could not be read is not written half-read.
    EXPECT_FALSE(inhalt.contains(QStringLiteral("<Netznummer>B</Netznummer>")));
    EXPECT_EQ(fzugriff.fgelesene_netze, (QStringList{"B", "A"}));
    // The folder does not exist. A file that cannot be opened ends in an exception, unlike a
    // network that cannot be read.
    EXPECT_THROW(CWasserNetze::exportiere_xml(CQString(QDir::current().absoluteFilePath("fehlt/netze.xml")), 2020, true),
                 CFehlerBasis);
}

TEST_F(WasserNetze, HilfstexteUndSchalter)
{
    EXPECT_EQ(gib_text_trinkwasser(), QStringLiteral("Trinkwasser"));
    EXPECT_EQ(gib_text_abwasser(), QStringLiteral("Abwasser"));
    EXPECT_EQ(gib_text_undefiniert(), QStringLiteral("Undefiniert"));
    EXPECT_FALSE(ist_wasser_datenuebernahme_vom_anrufer());
    EXPECT_TRUE(sind_meldungen_aktiv());
}

}  // namespace
