// The fault import of customer version 33 through the Excel job on SQLite
// and MariaDB: network keys, numbers taken twice, the row checks, the field
// rules of faults, locations and stages, the finishing rules, the save of
// the job; and the value rules apart.
#include "tests/zevav/db/excel_import_testhilfen.h"
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"

#include "zevav/master/lookups/ledravon_funktionen.h"
#include "zevav/master/lookups/ledravon_zeile.h"
#include "zevav/master/lookups/lookups_registrierung.h"

#include "zevav/db/stoerung_excel_import.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

namespace {

using namespace orvesta::test;

// Each line maps a column heading to a field identifier. A trailing "+" appends to the text
// already there, and each "+F" moves on by one fault location, so FE3 addresses the third.
const char* const BESCHREIBUNG =
    "Jahr;edbs_jahr\nEVU;edbs_evunummer\nNetz;edbs_netz_nr\nNr;edbs_nummer\nXU;edbs_XU\n"
    "Beginn;edbs_TA\nBem;edbs_Coment\nBem2;edbs_Coment+\nFE;edbf_FE\nFE3;edbf_FE+F+F\nEnde;edbv_ende\n"
    "RN1;edbv_RN1\nHSL;edbs_HSL_Kategorie\nWirkung;edbs_St_B\nED;edbf_ED\nStat;edbf_feldnamen12\n";
// Heads the data that importiere writes, with the same 16 names and order as BESCHREIBUNG. A data
// row therefore needs its values in this order, with empty ones held by semicolons.
const char* const KOPF = "Jahr;EVU;Netz;Nr;XU;Beginn;Bem;Bem2;FE;FE3;Ende;RN1;HSL;Wirkung;ED;Stat\n";

// Runs the whole import job: files are written, read into faults in memory and saved to the
// database. Tests look at three results, namely the log, the faults in memory and the stored
// numbers. The settings made for this belong to the program, not to the object, so TearDown has to
// take them back.
class LedravonExcelImport : public CListenDatenbank {
protected:
    void SetUp() override
    {
        CListenDatenbank::SetUp();
        // After a skip or a fatal failure in the base class there may be no database, and creating
        // the networks below would only add further errors.
        if (IsSkipped() || HasFatalFailure()) return;
        setze_mit_datenbank(true);
        setze_mode_stoerungs_import(0);
        setze_kundenversion(33);
        registriere_zevav_lookups();
        // These are the two networks that the key rules can lead to: 00001 with voltage 7 and
        // 00002 with voltage 6. Both exist for 2024 only, so a row of another year finds no
        // network.
        fnetz1 = netz("00001", "7");
        fnetz2 = netz("00002", "6");
        // Clears what the preparation may have logged, so the counts in the tests refer to the
        // import alone.
        flog.leere();
    }
    // Undoes the program-wide settings before the base class cleans up. Otherwise a later test
    // could meet version 33, its import description or the path of its files.
    void TearDown() override
    {
        CImport::verwirf_importbeschreibung();
        CImport::setze_excel_import_dienste({});
        setze_mit_datenbank(false);
        setze_kundenversion(0);
        setze_einstellung_wert("/Orvesta/KonfigStromimport", CQString());
        CListenDatenbank::TearDown();
    }

    // Creates a network under the full key of year, utility, network number and voltage group, and
    // writes it. schreibeNeuesNetz returns an error text, so an empty result is the success
    // expected here.
    static std::shared_ptr<CGGDatensatz> netz(const char* nr, const char* spannung)
    {
        CSchluessel k;
        k.jahr = 2024;
        k.evunummer = CQString("7229");
        k.netz_nr = CQString(nr);
        k.spgruppe = gib_vdn_spannungsgruppe(spannung);
        auto n = CGGDatensaetze::neuesNetz(k);
        EXPECT_EQ(CImport::schreibeNeuesNetz(n, false), CQString());
        return n;
    }

    // Tests pass data rows only; the heading is put in front here. The helper also stores the path
    // of the description in the named setting, where the job looks it up.
    void importiere(const std::string& daten, const char* beschreibung = BESCHREIBUNG)
    {
        const QString datei =
            schreibe_importdateien(fverz, "/Orvesta/KonfigStromimport", beschreibung, KOPF + daten);
        CImport::ImpStoerungExcel(&flog, CQString(datei));
    }

    // Searches under utility 7229 although the rows carry 1 in that column, because the key rules
    // of version 33 set a fixed utility number.
    static CStoerung* im_speicher(const char* netz, const char* nummer)
    {
        return finde_stoerung(CQString(netz), CQString("7229"), 2024, CQString(nummer));
    }
    // Reads the numbers back from the table and not from memory, so it shows what the job has
    // really saved. The sorting makes the expected lists independent of the order of storing.
    static QStringList gespeichert()
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT nummer FROM ux_stoerungen ORDER BY nummer")));
        QStringList n;
        while (q.next()) n << q.value(0).toString();
        return n;
    }

    CImportLog flog;
    std::shared_ptr<CGGDatensatz> fnetz1;
    std::shared_ptr<CGGDatensatz> fnetz2;
};

// Three of the six rows become faults. The third repeats number L1 and is kept as a fault of its
// own, the fourth has year 0, the fifth no number, and the sixth asks for a network of 2023.
TEST_P(LedravonExcelImport, ZeilenWerdenStoerungenUndGespeichert)
{
    importiere("2024;1;Netz A;L1;x;01.02.2024 10:00;erste;zwei;940;930;90;12,5;V;;;Ltg. - Nord\n"
               "2024;1;Sammel 220kV-niederohmig;H1;x;;;;;;0;-3;;;;A - B - C\n"
               "2024;1;Netz A;L1;x;;dritte;;;;;;;;;\n"
               "0;1;Netz A;J0;x;;;;;;;;;;;\n"
               "2024;1;Netz A;;x;;;;;;;;;;;\n"
               "2023;1;Netz A;N1;x;;;;;;;;;;;\n");
    EXPECT_EQ(flog.anzahl(QStringLiteral("gelesen: 3 Störungen  - überlesen: 2 Störungen"), 1), 1)
        << flog.alles().toStdString();
    // The row numbers in the log count the heading as row 1, so the fourth data row is reported as
    // row 5.
    EXPECT_EQ(flog.anzahl(QStringLiteral("Jahr ist 0 in Zeile 5")), 1);
    EXPECT_EQ(flog.anzahl(QStringLiteral("Störungsnummer in Zeile 6 ist leer")), 1);
    EXPECT_EQ(flog.anzahl(QStringLiteral("ist nicht im Arbeitsspeicher")), 1);
    // The second L1 neither replaces the first nor gets lost: it is stored with the suffix (2).
    EXPECT_EQ(gespeichert(), (QStringList{"H1", "L1", "L1(2)"}));

    CStoerung* l1 = im_speicher("00001", "L1");
    ASSERT_NE(l1, nullptr);
    EXPECT_EQ(l1->schluessel().spgruppe, gib_vdn_spannungsgruppe("7"));
    // Bem sets the remark to "erste", then Bem2 with its trailing "+" appends "zwei" after a
    // blank.
    EXPECT_EQ(QString(l1->gib_bemerkung()), QStringLiteral("erste zwei"));
    // the third location number appends the second location, 930 becomes 900
    ASSERT_EQ(l1->gib_fehlerorte().size(), 2u);
    EXPECT_EQ(l1->gib_fehlerorte()[0]->gib_vdn_code(), "940");
    EXPECT_EQ(l1->gib_fehlerorte()[1]->gib_vdn_code(), "900");
    // HSL category V, then both codes give outage type F
    for (CVDNFehlerort* fe : l1->gib_fehlerorte()) EXPECT_EQ(fe->gib_ausfallart_code(), "F");
    // The column Stat gives "Ltg. - Nord". The leading "Ltg. - " is cut off, and without a "+F"
    // the name goes to the first location.
    EXPECT_EQ(QString(l1->gib_fehlerorte()[0]->gib_stknam()), QStringLiteral("Nord"));
    // 90 minutes from the fault's begin
    ASSERT_EQ(l1->gib_versorgungsstufen().size(), 1u);
    const CVersorgungsstufen* v = l1->gib_versorgungsstufen()[0];
    // The row states no begin for the stage itself, so it takes the one of the fault: 10:00 plus
    // 90 minutes ends at 11:30.
    EXPECT_EQ(v->gib_beginn_direkt().gib_qdatetime(), QDateTime(QDate(2024, 2, 1), QTime(10, 0)));
    EXPECT_EQ(v->gib_ende_direkt().gib_qdatetime(), QDateTime(QDate(2024, 2, 1), QTime(11, 30)));
    // The cell holds "12,5", so the decimal comma has to be understood.
    EXPECT_DOUBLE_EQ(v->gib_unterbr_wirkleistung_direkt(), 12.5);
    EXPECT_EQ(l1->gib_unterbrechung_code(), "1");
    // no end of outage: the durations stay unset
    EXPECT_DOUBLE_EQ(l1->gib_fehlerorte()[0]->gib_ausdauer(), 99999999.0);

    CStoerung* h1 = im_speicher("00002", "H1");
    ASSERT_NE(h1, nullptr);
    // "220kV-niederohmig" in the network column leads to network 00002 and voltage 6, while "Netz
    // A" falls to 00001.
    EXPECT_EQ(h1->schluessel().spgruppe, gib_vdn_spannungsgruppe("6"));
    // end 0 leaves the stage: it held nothing and went
    EXPECT_TRUE(h1->gib_versorgungsstufen().empty());
    EXPECT_NE(im_speicher("00001", "L1(2)"), nullptr);
}

// A number already in the database is refused and logged. This differs from a repetition within
// one file, which gets a suffix: no D1(2) may appear here, and the next row, D2, is still
// imported.
TEST_P(LedravonExcelImport, GespeicherteStoerungWirdUebersprungen)
{
    importiere("2024;1;Netz A;D1;x;;;;940;;;;;;;\n");
    ASSERT_EQ(gespeichert(), QStringList{"D1"});
    // Without this the counts below would also include messages of the first import.
    flog.leere();
    importiere("2024;1;Netz A;D1;x;;neu;;940;;;;;;;\n2024;1;Netz A;D2;x;;;;940;;;;;;;\n");
    EXPECT_EQ(flog.anzahl(QStringLiteral("Störung D1 (Netz"), 2), 1) << flog.alles().toStdString();
    EXPECT_EQ(flog.anzahl(QStringLiteral("bereits in DB vorhanden!"), 2), 1);
    EXPECT_EQ(gespeichert(), (QStringList{"D1", "D2"}));
}

// The three rows share begin and category and differ in effect, location code and end of outage,
// the values that decide whether a duration and an outage type are set.
TEST_P(LedravonExcelImport, WirkungOhneDauerUndEndeDesAusfalls)
{
    importiere("2024;1;Netz A;W1;x;01.02.2024 10:00;;;940;;;;A;21;01.02.2024 13:00;\n"
               "2024;1;Netz A;W2;x;01.02.2024 10:00;;;202;;;;A;;01.02.2024 13:00;\n"
               "2024;1;Netz A;W3;x;01.02.2024 10:00;;;202;;;;A;;01.02.2024 09:00;\n");
    CStoerung* w1 = im_speicher("00001", "W1");
    CStoerung* w2 = im_speicher("00001", "W2");
    CStoerung* w3 = im_speicher("00001", "W3");
    // Checks the three pointers together before they are used below, and prints the log if a row
    // was not imported.
    ASSERT_TRUE(w1 && w2 && w3) << flog.alles().toStdString();
    // effect 21: no duration and no outage type, whatever the end says
    EXPECT_DOUBLE_EQ(w1->gib_fehlerorte()[0]->gib_ausdauer(), 99999999.0);
    EXPECT_EQ(w1->gib_fehlerorte()[0]->gib_ausfallart_code(), "");
    // 202 is stored as 209; category A gives outage type 1
    EXPECT_EQ(w2->gib_fehlerorte()[0]->gib_vdn_code(), "209");
    // Durations are in hours: from 10:00 to 13:00 gives 3.0.
    EXPECT_DOUBLE_EQ(w2->gib_fehlerorte()[0]->gib_ausdauer(), 3.0);
    EXPECT_EQ(w2->gib_fehlerorte()[0]->gib_ausfallart_code(), "1");
    // an end before the begin: unset
    EXPECT_DOUBLE_EQ(w3->gib_fehlerorte()[0]->gib_ausdauer(), 99999999.0);
}

// Fields are applied in the order of their identifiers, not of the columns, so a damage field can
// be reached before its location exists.
TEST_P(LedravonExcelImport, SchadenMitFGehtAnDenOrtDesVorigenFeldes)
{
    // ascending identifiers: edbf_EI+F (no location before it: the first),
    // edbf_FE (first), edbf_FE+F (appends the second), edbs_Coment, edbs_Coment+
    const char* beschreibung = "Jahr;edbs_jahr\nEVU;edbs_evunummer\nNetz;edbs_netz_nr\nNr;edbs_nummer\nXU;edbs_XU\n"
                               "EI;edbf_EI+F\nFE;edbf_FE\nFE2;edbf_FE+F\nBem;edbs_Coment+\n";
    const std::string kopf = "Jahr;EVU;Netz;Nr;XU;EI;FE;FE2;Bem\n";
    // Writes the files itself because importiere would put the fixed heading KOPF in front, and
    // this description needs other columns.
    const QString datei = schreibe_importdateien(fverz, "/Orvesta/KonfigStromimport", beschreibung,
                                                 kopf + "2024;1;Netz A;E1;x;x;202;204;nur\n");
    CImport::ImpStoerungExcel(&flog, CQString(datei));
    CStoerung* e1 = im_speicher("00001", "E1");
    ASSERT_NE(e1, nullptr) << flog.alles().toStdString();
    ASSERT_EQ(e1->gib_fehlerorte().size(), 2u);
    // EI+F comes first, when the fault has no location yet, so its mark lands on the first one
    // although "+F" stands for the second.
    EXPECT_EQ(e1->gib_fehlerorte()[0]->gib_schaden(), 1u);
    EXPECT_EQ(e1->gib_fehlerorte()[1]->gib_schaden(), 0u);
    // The second location came in as 204, which is stored as 209 like 202.
    EXPECT_EQ(e1->gib_fehlerorte()[1]->gib_vdn_code(), "209");
    // append mode on an empty remark: the text alone
    EXPECT_EQ(QString(e1->gib_bemerkung()), QStringLiteral("nur"));
}

// The data still contain the XU column; only its line in the description is missing. That is
// enough to refuse the whole file, even though the row itself is complete.
TEST_P(LedravonExcelImport, AbgewieseneDateiSpeichertNichts)
{
    // the description lacks a key column: nothing is read or stored
    importiere("2024;1;Netz A;K1;x;;;;940;;;;;;;\n",
               "Jahr;edbs_jahr\nEVU;edbs_evunummer\nNetz;edbs_netz_nr\nNr;edbs_nummer\nFE;edbf_FE\n");
    EXPECT_EQ(flog.anzahl(QStringLiteral("Fehler : Definition von edbs_XU fehlt"), 2), 1) << flog.alles().toStdString();
    EXPECT_TRUE(gespeichert().isEmpty());
    // Memory must be empty as well as the table, so the refusal comes before a fault is created.
    EXPECT_TRUE(gib_alle_stoerungen().empty());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, LedravonExcelImport,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

// The location starts at 1 and grows by one for each "+F", so "edbf_EI+F+F+F" gives 4. A bare "+"
// at the end switches to appending. Another suffix such as "+X" is not split off and stays part of
// the name.
TEST(LedravonZeile, Feldbezeichner)
{
    struct Fall {
        const char* bezeichner;
        const char* name;
        bool anhaengen;
        int fehlerort;
    };
    const Fall faelle[] = {
        {"edbf_FE", "edbf_FE", false, 1},
        {"edbf_FE+F", "edbf_FE", false, 2},
        {"edbf_FE+F+F", "edbf_FE", false, 3},
        {"edbs_Coment+", "edbs_Coment", true, 1},
        {"edbf_EI+F+F+F", "edbf_EI", false, 4},
        {"edbf_FE+X", "edbf_FE+X", false, 1},
    };
    for (const Fall& f : faelle) {
        const ledravon::SFeld z = ledravon::zerlege_feld(QLatin1String(f.bezeichner));
        EXPECT_EQ(z.name, QLatin1String(f.name)) << f.bezeichner;
        EXPECT_EQ(z.anhaengen, f.anhaengen) << f.bezeichner;
        EXPECT_EQ(z.fehlerort, f.fehlerort) << f.bezeichner;
    }
}

TEST(LedravonZeile, WerteRegeln)
{
    // Only these spellings count as yes. The comparison is by exact case, so "JA" is a no, as are
    // "J" and the empty text.
    for (const char* j : {"X", "x", "Ja", "ja", "1"}) EXPECT_TRUE(ledravon::ist_ja(QLatin1String(j))) << j;
    for (const char* n : {"J", "nein", "0", "", "JA"}) EXPECT_FALSE(ledravon::ist_ja(QLatin1String(n))) << n;
    // Codes are compared as a whole: "2020" begins with 202 and still stays as it is.
    const std::pair<const char*, const char*> codes[] = {
        {"202", "209"}, {"204", "209"}, {"232", "209"}, {"930", "900"}, {"940", "940"}, {"2020", "2020"}};
    for (const auto& [ein, aus] : codes) EXPECT_EQ(ledravon::fehlerort_code(QLatin1String(ein)), aus);
    // With the prefix "Ltg. - " only the prefix goes and the later separator stays. Without it
    // each " - " turns into a slash.
    EXPECT_EQ(ledravon::stationsname(QStringLiteral("Ltg. - A - B")), QStringLiteral("A - B"));
    EXPECT_EQ(ledravon::stationsname(QStringLiteral("A - B - C")), QStringLiteral("A/B/C"));
    // The year is taken from the leading digits, so "2021abc" gives 2021.
    const CSchluessel hoch = ledravon::netzschluessel(QStringLiteral("2021abc"), QStringLiteral("X 220kV-niederohmig"));
    EXPECT_EQ(hoch.jahr, 2021u);
    EXPECT_EQ(QString(hoch.evunummer), QStringLiteral("7229"));
    EXPECT_EQ(QString(hoch.netz_nr), QStringLiteral("00002"));
    EXPECT_EQ(hoch.spgruppe, gib_vdn_spannungsgruppe("6"));
    // A year text without leading digits gives 0, a value the import refuses for its row. An empty
    // network name falls to network 00001 with voltage 6's counterpart, 7.
    const CSchluessel sonst = ledravon::netzschluessel(QStringLiteral("x"), QString());
    EXPECT_EQ(sonst.jahr, 0u);
    EXPECT_EQ(QString(sonst.netz_nr), QStringLiteral("00001"));
    EXPECT_EQ(sonst.spgruppe, gib_vdn_spannungsgruppe("7"));
}

}  // namespace
