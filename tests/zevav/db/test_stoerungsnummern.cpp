// The last fault number given out, the proposal counted up from it and the
// uniqueness test of a number, on SQLite and MariaDB.
#include "tests/zevav/db/strom_datenbanktest.h"

#include "zevav/db/stoerungsnummern.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"

#include <QSqlError>
#include <QSqlQuery>

#include <map>
#include <string>

using namespace orvesta::test;

namespace {

// Checks how the next fault number is proposed and whether a number is free, with rows put
// straight into ux_stoerungen. zeile() sets number, creation minute, network, operator, year and
// XU; vorschlag() then asks for the last number and the one to follow it. The creation time
// decides which row is last, not the insertion order or the size of the number. The customer
// version is program-wide state that changes which rows count, so tests that set it put it back to
// 0.
class Stoerungsnummern : public CStromDatenbankTest {
protected:
    Stoerungsnummern() : CStromDatenbankTest("orv_nummern") {}

    // A fault row; minute orders the creation time stamps.
    void zeile(const char* nummer, int minute, const char* netz_nr = "N1", const char* evu = "10042",
               const char* jahr = "2024", const char* xu = "2")
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        q.prepare(QStringLiteral("INSERT INTO ux_stoerungen (stid, nummer, credat, jahr, evunummer, netz_nr, XU) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"));
        // leere() does not reset fid, so ids stay unique within a test.
        q.addBindValue(++fid);
        q.addBindValue(QString::fromUtf8(nummer));
        // Padded to two digits, minute 7 gives 10:07:00; unpadded, the stamps would not sort
        // properly as text.
        q.addBindValue(QStringLiteral("2024-03-05 10:%1:00").arg(minute, 2, 10, QLatin1Char('0')));
        q.addBindValue(QLatin1String(jahr));
        q.addBindValue(QLatin1String(evu));
        q.addBindValue(QLatin1String(netz_nr));
        q.addBindValue(QLatin1String(xu));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    void leere()
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM ux_stoerungen")));
    }
    // Created once per key (the collection refuses a second one).
    CNetzZeiger netz(const char* nr = "N1")
    {
        // A reference into the map: operator[] first makes an empty pointer, and filling it
        // through n keeps the network for the next call.
        CNetzZeiger& n = fnetze[nr];
        if (!n)
            n = CGGDatensaetze::neuesNetz(schluessel(nr));
        return n;
    }

    struct SVorschlag {
        CQString letzte;
        CQString neu;
    };
    SVorschlag vorschlag(const char* nr = "N1")
    {
        SVorschlag v;
        v.letzte = CImport::gib_neue_stoerungsnummer(netz(nr), v.neu);
        return v;
    }

    int fid = 0;
    std::map<std::string, CNetzZeiger> fnetze;
};

TEST_P(Stoerungsnummern, OhneStoerungBeginntBeiEins)
{
    zeile("00007", 1, "N2");
    const SVorschlag v = vorschlag();
    EXPECT_EQ(v.letzte, CQString(""));
    EXPECT_EQ(v.neu, CQString("00001"));
}

TEST_P(Stoerungsnummern, ZaehltDieEndziffernDerLetztenNummerHoch)
{
    struct Fall {
        const char* letzte;
        const char* neu;
    };
    // The digits at the end count up and keep their width: 00009 becomes 00010, and the 2023- in
    // front stays. There is no proposal where the width would overflow (99999, E9) or no digit
    // stands at the end (ABC); the last number is reported all the same.
    const Fall faelle[] = {
        {"00009", "00010"}, {"2023-0047", "2023-0048"}, {"A19", "A20"},
        {"99999", ""},      {"E9", ""},                 {"ABC", ""},
    };
    for (const Fall& f : faelle) {
        leere();
        zeile(f.letzte, 1);
        const SVorschlag v = vorschlag();
        EXPECT_EQ(v.letzte, CQString(f.letzte)) << f.letzte;
        EXPECT_EQ(v.neu, CQString(f.neu)) << f.letzte;
    }
}

TEST_P(Stoerungsnummern, NeuesteNachErstellungUndBelegteUebersprungen)
{
    // 00020 is higher but a minute older than 00011, so 00011 is the last number.
    zeile("00020", 1);
    zeile("00011", 2);
    EXPECT_EQ(CImport::gib_zuletzt_vergebene_stoerungsnummer(schluessel("N1")), CQString("00011"));
    // Minute 0 makes this row and the next older than 00011: they can occupy a number without
    // becoming the last one.
    zeile("00012", 0);
    zeile("00013", 0, "N1", "10042", "2024", "3");
    const SVorschlag v = vorschlag();
    EXPECT_EQ(v.letzte, CQString("00011"));
    // 00012 is taken in the network; 00013 only in another voltage group
    EXPECT_EQ(v.neu, CQString("00013"));
}

TEST_P(Stoerungsnummern, KundenversionenZaehlenNichtJedeNummer)
{
    struct Fall {
        unsigned version;
        std::vector<const char*> neueste_zuerst;
        const char* letzte;
        const char* neu;
    };
    // With version 1, numbers starting with E or P, in upper or lower case, are passed over for
    // the next older one; version 5 does so with X-1. If nothing else is left, the newest is still
    // reported, but the proposal starts at 00001. Version 0 counts E0005 like any other number and
    // gives E0006.
    const Fall faelle[] = {
        {1, {"E0005", "P0003", "00012"}, "00012", "00013"},
        {1, {"E0005"}, "E0005", "00001"},
        {1, {"e7", "p8"}, "e7", "00001"},
        {5, {"X-1", "00007"}, "00007", "00008"},
        {5, {"X-1"}, "X-1", "00001"},
        {0, {"E0005", "00012"}, "E0005", "E0006"},
    };
    for (const Fall& f : faelle) {
        leere();
        setze_infobasis_kundenversion(f.version);
        int minute = 50;
        // Counting down from minute 50 makes the first entry the newest.
        for (const char* n : f.neueste_zuerst)
            zeile(n, minute--);
        const SVorschlag v = vorschlag();
        EXPECT_EQ(v.letzte, CQString(f.letzte)) << f.version << " " << f.letzte;
        EXPECT_EQ(v.neu, CQString(f.neu)) << f.version << " " << f.letzte;
    }
    setze_infobasis_kundenversion(0);
}

TEST_P(Stoerungsnummern, Kundenversion37ZaehltUeberAlleNetzeDesBetreibers)
{
    zeile("00003", 1);
    zeile("00005", 2, "N2");
    zeile("00006", 3, "N2", "10042", "2024", "3");
    zeile("00009", 4, "N3", "10099");
    const SVorschlag ohne = vorschlag();
    EXPECT_EQ(ohne.letzte, CQString("00003"));
    EXPECT_EQ(ohne.neu, CQString("00004"));
    setze_infobasis_kundenversion(37);
    const SVorschlag mit = vorschlag();
    setze_infobasis_kundenversion(0);
    // 00006 is the newest of operator 10042 over its networks, even with another XU; 00009 is
    // newer still but belongs to 10099.
    EXPECT_EQ(mit.letzte, CQString("00006"));
    // 00007 is free in the chosen network even though the scope is wider
    EXPECT_EQ(mit.neu, CQString("00007"));
    // Older than 00006, so the last number stays, but 00007 is now taken in N1 and the proposal
    // moves on to 00008.
    zeile("00007", 0);
    setze_infobasis_kundenversion(37);
    EXPECT_EQ(vorschlag().neu, CQString("00008"));
    setze_infobasis_kundenversion(0);
}

TEST_P(Stoerungsnummern, ImJahrUndBeimBetreiber)
{
    zeile("00004", 1, "N1", "10042");
    zeile("00002", 2, "N5", "20000");
    zeile("00003", 0, "N7", "30000");
    zeile("00009", 3, "N1", "10042", "2023");
    CQString neu;
    // 00009 is the newest row but belongs to 2023. Within 2024 the row of minute 2 wins, whoever
    // its operator is.
    EXPECT_EQ(CImport::gib_neue_stoerungsnummer(2024, CQString(""), neu), CQString("00002"));
    // 00003 and 00004 exist in the year with other operators
    EXPECT_EQ(neu, CQString("00005"));
    // Limited to one operator, the newest row is the one of minute 1, and 00004 + 1 is free.
    EXPECT_EQ(CImport::gib_neue_stoerungsnummer(2024, CQString("10042"), neu), CQString("00004"));
    EXPECT_EQ(neu, CQString("00005"));
    EXPECT_EQ(CImport::gib_neue_stoerungsnummer(2022, CQString(""), neu), CQString(""));
    EXPECT_EQ(neu, CQString("00001"));
    EXPECT_EQ(CImport::gib_zuletzt_vergebene_stoerungsnummer(2024, CQString("99999")), CQString(""));
}

TEST_P(Stoerungsnummern, EindeutigImJahrUndBeimBetreiber)
{
    zeile("00004", 1, "N1", "10042");
    zeile("x'1", 2, "N1", "10042");
    struct Fall {
        const char* nummer;
        int jahr;
        const char* evu;
        bool eindeutig;
    };
    // A number is taken per year and operator; without an operator, one use in the year is enough.
    // Quotes are compared as plain text: the stored x'1 is found, the longer text matches no row.
    const Fall faelle[] = {
        {"00004", 2024, "", false},     {"00004", 2024, "10042", false}, {"00004", 2024, "20000", true},
        {"00004", 2023, "", true},      {"00005", 2024, "", true},       {"x'1", 2024, "", false},
        {"x' OR '1'='1", 2024, "", true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(CImport::ist_stoerungsnummer_eindeutig(CQString(f.nummer), f.jahr, CQString(f.evu)), f.eindeutig)
            << f.nummer << " " << f.jahr << " " << f.evu;
        // Starts false, so true must come from the call.
        bool abgefragt = false;
        EXPECT_EQ(CImport::ist_stoerungsnummer_eindeutig(CQString(f.nummer), f.jahr, CQString(f.evu), abgefragt),
                  f.eindeutig);
        EXPECT_TRUE(abgefragt) << f.nummer;
    }
}

TEST_P(Stoerungsnummern, OhneDatenbankKeinVorschlag)
{
    zeile("00004", 1);
    schliesse_zevav_datenbank();
    // The proposal can still be asked for, since the network lives in memory. Without a connection
    // not even the starting number 00001 is offered, unlike after a failed query.
    const SVorschlag v = vorschlag();
    EXPECT_EQ(v.letzte, CQString(""));
    EXPECT_EQ(v.neu, CQString(""));
    // The old content shows that the output is emptied and not just left alone.
    CQString neu("alt");
    EXPECT_EQ(CImport::gib_neue_stoerungsnummer(2024, CQString(""), neu), CQString(""));
    EXPECT_EQ(neu, CQString(""));
    // No answer means not unique, so a caller that looks at this result alone treats the number as
    // taken.
    EXPECT_FALSE(CImport::ist_stoerungsnummer_eindeutig(CQString("00009"), 2024, CQString("")));
    bool abgefragt = true;
    CImport::ist_stoerungsnummer_eindeutig(CQString("00009"), 2024, CQString(""), abgefragt);
    EXPECT_FALSE(abgefragt);
}

TEST_P(Stoerungsnummern, FehlgeschlageneAbfrageZaehltAbEinsUndNummerGiltAlsVergeben)
{
    QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
    ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE ux_stoerungen")));
    const SVorschlag v = vorschlag();
    EXPECT_EQ(v.letzte, CQString(""));
    // A failed query looks like a network without faults, hence the starting number.
    EXPECT_EQ(v.neu, CQString("00001"));
    EXPECT_FALSE(CImport::ist_stoerungsnummer_eindeutig(CQString("00009"), 2024, CQString("")));
    // The failure is told apart from a number that is taken.
    bool abgefragt = true;
    CImport::ist_stoerungsnummer_eindeutig(CQString("00009"), 2024, CQString(""), abgefragt);
    EXPECT_FALSE(abgefragt);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Stoerungsnummern,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

}  // namespace
