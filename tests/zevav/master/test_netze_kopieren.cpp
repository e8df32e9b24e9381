// Copying the networks of the year before into a report year, on SQLite and
// MariaDB in server mode: one transaction, skipped networks reported.
#include "tests/zevav/db/job_testlog.h"
#include "tests/zevav/db/netz_testtabelle.h"
#include "tests/zevav/db/strom_datenbanktest.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "users/rechte/caclright.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/netze_kopieren.h"
#include "zevav/app/befehle2_anbindung.h"
#include "zevav/master/netze_kopieren.h"
#include "zevav/master/stammdaten_registrierung.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzliste.h"

#include <gtest/gtest.h>

#include <optional>

using namespace orvesta::test;

namespace {

// Builds the key that both stores a network and finds its copy again: the same number with another
// year gives the key of the copy. Operator and netzart are fixed, so tests differ only in number,
// year and group.
CSchluessel schluessel(const char* nr, uint32_t jahr, int spg = 2)
{
    CSchluessel k;
    k.jahr = jahr;
    k.evunummer = CQString("4711");
    k.netz_nr = CQString(nr);
    k.spgruppe = static_cast<ESpannungsgruppe>(spg);
    k.netzart = static_cast<ENetzart>(1);
    return k;
}

// Runs each test once per database kind. The server mode, the table and the loaded networks are
// set up anew for each run.
class NetzeKopieren : public ::testing::TestWithParam<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CZevavTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        // Server mode is switched on before the database is created; TearDown takes them down in
        // the opposite order.
        fserver.emplace(frecht);
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(),
                                                    QStringLiteral("versionsnummer;004\n") + netz_testbeschreibung());
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        // A table on a database server can outlive a test, so an old one is dropped first. Only
        // the creation is asserted.
        fdb->sql(QStringLiteral("DROP TABLE IF EXISTS netze"));
        ASSERT_TRUE(fdb->sql(netz_testtabelle(maria())));
        // Comes after the CREATE, so that the information loaded belongs to the new table.
        fdb->verbindung()->lade_auto_increment_info();
    }
    // The database goes before the server mode it was opened in. Both resets do nothing when SetUp
    // ended before creating them.
    void TearDown() override
    {
        fdb.reset();
        fserver.reset();
    }
    bool maria() const { return GetParam() == CZevavTestDatenbank::MariaDB; }

    // Stores a network the way the program does, not by plain SQL. An empty return text means
    // success. Afterwards fiddatenbank is the netzid of the row, which the tests use in their
    // UPDATE statements.
    std::shared_ptr<CGGDatensatz> gespeichert(const char* nr, uint32_t jahr, const char* beschr = "Netz")
    {
        auto netz = CGGDatensaetze::neuesNetz(schluessel(nr, jahr));
        netz->fschema = 1;
        netz->fbeschr = CQString(beschr);
        // Field 2 is first added and then set to 120, the value that the copy test reads back.
        netz->fnetz.addiere(2, 0);
        netz->fnetz.setze(2, 120.0);
        EXPECT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        return netz;
    }

    // Network number, description and the value of one field, per row of the year.
    std::vector<std::string> jahr_zeilen(uint32_t jahr)
    {
        // Joins the columns with a bar, as in "A|Nord|" followed by the number. Tests compare only
        // the beginning, so the way a database writes the number does not matter; ORDER BY keeps
        // the row positions fixed.
        std::vector<std::string> z;
        for (const QStringList& zeile :
             fdb->zeilen(QStringLiteral("SELECT netz_nr, beschr, anz_kunden FROM netze WHERE jahr = %1 ORDER BY netz_nr")
                             .arg(jahr)))
            z.push_back(zeile.join(QLatin1Char('|')).toStdString());
        return z;
    }

    // Counts the loaded networks of a year, virtual ones included, and skips empty pointers in the
    // list.
    static int anzahl_im_speicher(uint32_t jahr)
    {
        int n = 0;
        for (const CNetzZeiger& netz : gib_netzliste())
            if (netz && netz->gib_schluessel_wert().jahr == jahr) ++n;
        return n;
    }

    // Declared first, so it is in place before the other members are built and is destroyed after
    // them.
    TempArbeitsverzeichnis fverz;
    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
    std::unique_ptr<CZevavTestDatenbank> fdb;
    // The user's right, handed to the server mode in SetUp. StopsBeforeAnyChange assigns it later
    // and relies on the change taking effect at once.
    int32_t frecht = 5;
    std::optional<CStromServermodus> fserver;
};

TEST_P(NetzeKopieren, CopiesEveryNetworkAndItsVirtualOnesAndLeavesOutOnesOpenForEditing)
{
    auto a = gespeichert("A", 2023, "Nord");
    gespeichert("B", 2023, "Sued");
    auto c = gespeichert("C", 2023);
    gespeichert("X", 2022);  // another year
    // The virtual network hangs below A, so its copy can only be right if A is copied too and the
    // link is moved to the copy.
    auto v = CGGDatensaetze::erzeuge_virtuelles_netz(a, CQString("V1"), CQString("Teil"));
    ASSERT_EQ(CImport::schreibeNeuesNetz(v, false), CQString());
    // C is open for editing: its row is locked.
    ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE netze SET nlock = 'X', namelock = 'bert' WHERE netzid = %1")
                             .arg(c->fiddatenbank)));

    // The year given is the target; the source is the year before, so X of 2022 must not turn up.
    const SNetzKopie kopie = CopyNetz(nullptr, 2024, false);

    EXPECT_EQ(kopie.fehler, CQString());
    // Full and virtual networks are counted apart: A, B and C are found, V1 is the virtual one. C
    // is skipped because of its lock, which leaves two full copies and one virtual copy, three
    // rows in all.
    EXPECT_EQ(kopie.gefunden, 3);
    EXPECT_EQ(kopie.virtuell_gefunden, 1);
    EXPECT_EQ(kopie.kopiert, 2);
    EXPECT_EQ(kopie.virtuell_kopiert, 1);
    EXPECT_EQ(kopie.uebersprungen, 1);
    ASSERT_EQ(jahr_zeilen(2024).size(), 3u);
    EXPECT_EQ(jahr_zeilen(2024)[0].substr(0, 7), "A|Nord|");
    EXPECT_EQ(jahr_zeilen(2024)[1].substr(0, 7), "B|Sued|");
    EXPECT_EQ(jahr_zeilen(2024)[2].substr(0, 7), "V1|Teil");
    bool bearbeitet = false;
    for (const CQString& z : kopie.zeilen)
        bearbeitet = bearbeitet || z.contains(QStringLiteral("wird gerade bearbeitet"));
    EXPECT_TRUE(bearbeitet);

    // The copies are loaded, equal in their values, with their own ids.
    const auto a2 = gib_netz_zu_schluessel(schluessel("A", 2024));
    ASSERT_TRUE(a2);
    EXPECT_NE(a2->fiddatenbank, a->fiddatenbank);
    EXPECT_EQ(a2->fnetz.gib(2), 120.0);
    EXPECT_EQ(a2->fbeschr, CQString("Nord"));
    EXPECT_EQ(anzahl_im_speicher(2024), 3);
    // Virtual copy below the copied mother.
    const auto virt = gib_virtuelles_netz(schluessel("A", 2024), CQString("V1"));
    ASSERT_TRUE(virt);
    // The virtual copy must point to the new A of 2024. Keeping the old mother id would tie it to
    // the year before.
    EXPECT_EQ(virt->gib_mutternetz_id(), a2->fiddatenbank);
}

TEST_P(NetzeKopieren, ExistingTargetIsKeptWithoutOverwriteAndReplacedWithIt)
{
    gespeichert("A", 2023, "neu");
    auto alt = gespeichert("A", 2024, "alt");
    // Remembered before the copy, because overwriting must fill the existing record and not
    // replace it by one with a new id.
    const int alte_id = alt->fiddatenbank;

    SNetzKopie kopie = CopyNetz(nullptr, 2024, false);
    EXPECT_EQ(kopie.fehler, CQString());
    EXPECT_EQ(kopie.kopiert, 0);
    EXPECT_EQ(kopie.uebersprungen, 1);
    ASSERT_EQ(jahr_zeilen(2024).size(), 1u);
    EXPECT_EQ(jahr_zeilen(2024)[0].substr(0, 6), "A|alt|");
    // An ASSERT, since the next two lines would read past the end of a shorter list.
    ASSERT_GE(kopie.zeilen.size(), 2u);
    EXPECT_TRUE(kopie.zeilen[0].contains(QStringLiteral("ist bereits in Datenbank vorhanden")));
    EXPECT_TRUE(kopie.zeilen[1].contains(QStringLiteral("wird NICHT überschrieben")));

    kopie = CopyNetz(nullptr, 2024, true);
    EXPECT_EQ(kopie.fehler, CQString());
    EXPECT_EQ(kopie.kopiert, 1);
    ASSERT_EQ(jahr_zeilen(2024).size(), 1u);
    EXPECT_EQ(jahr_zeilen(2024)[0].substr(0, 6), "A|neu|");
    // The loaded target keeps its record and id and takes the values.
    EXPECT_EQ(alt->fiddatenbank, alte_id);
    EXPECT_EQ(alt->fbeschr, CQString("neu"));
    EXPECT_EQ(alt->gib_schluessel_wert().jahr, 2024u);
}

TEST_P(NetzeKopieren, AFailureInTheMiddleLeavesTheTargetYearAsItWas)
{
    gespeichert("A", 2023);
    gespeichert("B", 2023);
    gespeichert("C", 2023);
    // With overwriting on, A of 2024 is a target as well. If A is written before B fails, its
    // change has to be undone in the table and in the loaded record.
    gespeichert("A", 2024, "alt");
    // The row of B cannot be stored in 2024 (a new row is made first and then
    // filled, so both statements are stopped).
    for (const char* wann : {"INSERT", "UPDATE"}) {
        // The two databases raise an error from a trigger in different ways, SIGNAL and
        // RAISE(ABORT). The condition on the year leaves the rows of 2023 alone, and arg() fills
        // both places of %1 with the same word.
        if (maria())
            ASSERT_TRUE(fdb->sql(QStringLiteral(
                "CREATE TRIGGER nein_%1 BEFORE %1 ON netze FOR EACH ROW BEGIN IF NEW.netz_nr = 'B' AND "
                "NEW.jahr = '2024' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'nein'; END IF; END")
                                     .arg(QLatin1String(wann))));
        else
            ASSERT_TRUE(fdb->sql(QStringLiteral("CREATE TRIGGER nein_%1 BEFORE %1 ON netze WHEN NEW.netz_nr = 'B' "
                                                "AND NEW.jahr = '2024' BEGIN SELECT RAISE(ABORT, 'nein'); END")
                                     .arg(QLatin1String(wann))));
    }
    // Taken after the triggers are in place and right before the copy, so any difference
    // afterwards comes from the copy.
    const auto vorher = jahr_zeilen(2024);
    const size_t im_speicher = gib_netzliste().size();

    const SNetzKopie kopie = CopyNetz(nullptr, 2024, true);

    EXPECT_NE(kopie.fehler, CQString());
    EXPECT_TRUE(kopie.fehler.contains(QStringLiteral("Fehler beim Kopieren des Netzes")))
        << kopie.fehler.toStdString();
    EXPECT_EQ(jahr_zeilen(2024), vorher);
    // A rollback of the table alone is not enough: networks created in memory before the failure
    // must be gone from the list too.
    EXPECT_EQ(gib_netzliste().size(), im_speicher);
    EXPECT_EQ(gib_netz_zu_schluessel(schluessel("A", 2024))->fbeschr, CQString("alt"));
    if (maria()) {
        fdb->sql(QStringLiteral("DROP TRIGGER nein_INSERT"));
        fdb->sql(QStringLiteral("DROP TRIGGER nein_UPDATE"));
    }
}

TEST_P(NetzeKopieren, LogGetsEveryStepAndTheClosingCounts)
{
    gespeichert("A", 2023);
    auto b = gespeichert("B", 2023);
    ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE netze SET nlock = 'X', namelock = 'bert' WHERE netzid = %1")
                             .arg(b->fiddatenbank)));
    CJobTestLog log;
    const SNetzKopie kopie = CopyNetz(&log, 2024, false);
    ASSERT_EQ(kopie.fehler, CQString());
    QStringList texte;
    for (const auto& z : log.zeilen) texte << z.text;
    // Searches by part of a text, because the lines between the first and the last carry network
    // names and their order is not checked.
    const auto hat = [&texte](const QString& teil) {
        for (const QString& t : texte)
            if (t.contains(teil)) return true;
        return false;
    };
    ASSERT_FALSE(texte.isEmpty());
    // The opening line counts the networks found, the locked B included: 2 found, later reported
    // as 1 copied and 1 not copied.
    EXPECT_EQ(texte.first(), QStringLiteral("Kopiere 2 Netz(e) von 2023 nach 2024"));
    EXPECT_TRUE(hat(QStringLiteral("wird gerade bearbeitet und kann daher nicht kopiert werden !")));
    EXPECT_TRUE(hat(QStringLiteral("1 Netz(e) von 2023 nach 2024 kopiert")));
    EXPECT_TRUE(hat(QStringLiteral("1 Netz(e) nicht kopiert")));
    EXPECT_TRUE(log.ist_offen_halten());
}

// One reason to stop: the target year, the user's right, the special store with only a virtual
// network, and the expected error text. An empty text means that the copy ends without an error
// because there is nothing to copy.
struct SAbbruch {
    const char* name;
    unsigned jahr;
    int32_t recht;
    bool nur_virtuell;
    const char* fehler;
};


TEST_P(NetzeKopieren, StopsBeforeAnyChange)
{
    // The last row has to stay last: it moves A to another year and leaves extra networks in the
    // list, which later cases would see.
    const SAbbruch faelle[] = {
        {"year 0", 0, 5, false, "Ungültige Jahreszahl 0"},
        {"no right to grant", 2024, 3, false, "Sie haben keine Berechtigung zum Anlegen von Netzen !"},
        {"only virtual networks", 2024, 5, true, ""},
    };
    auto a = gespeichert("A", 2023);
    for (const SAbbruch& f : faelle) {
        SCOPED_TRACE(f.name);
        // Set before the copy and put back to 5 after it, so the next case stores its networks
        // with the full right.
        frecht = f.recht;
        std::shared_ptr<CGGDatensatzVirtuell> v;
        if (f.nur_virtuell) {
            // The full network lives in 2022; only its virtual one is of 2023.
            auto m = gespeichert("M", 2022);
            v = std::make_shared<CGGDatensatzVirtuell>();
            v->schluessel = schluessel("V", 2023);
            v->fmutternetz = m;
            // Changes the loaded key only. A then no longer counts as a network of 2023, which
            // leaves the virtual one as the sole find of that year.
            a->schluessel.jahr = 2021;
            gib_netzliste().push_back(v);
        }
        const SNetzKopie kopie = CopyNetz(nullptr, f.jahr, false);
        EXPECT_EQ(kopie.fehler, CQString(f.fehler));
        EXPECT_EQ(kopie.kopiert, 0);
        // A network of 2023 exists in the first two cases, yet 0 are found: the year and the right
        // are checked before the search.
        EXPECT_EQ(kopie.gefunden, 0);
        EXPECT_TRUE(jahr_zeilen(2024).empty());
        frecht = 5;
        if (f.nur_virtuell) EXPECT_EQ(kopie.virtuell_gefunden, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, NetzeKopieren,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         [](const auto& info) {
                             // The name becomes part of the test name, where googletest accepts
                             // only letters, digits and underscores.
                             return std::string(info.param == CZevavTestDatenbank::SQLite ? "SQLite" : "MariaDB");
                         });

}  // namespace

TEST(NetzeKopierenBefehl, RegisteredBehindTheCopyCommand)
{
    // The binding is global for the program. The function is set aside and emptied first, so that
    // a value left by an earlier registration cannot make the check pass, and is put back at the
    // end for other tests.
    auto& anbindung = gib_datenbefehl_anbindung();
    const auto vorher = anbindung.kopiere_netze;
    anbindung.kopiere_netze = nullptr;
    registriere_zevav_stammdaten();
    EXPECT_TRUE(static_cast<bool>(anbindung.kopiere_netze));
    anbindung.kopiere_netze = vorher;
}
