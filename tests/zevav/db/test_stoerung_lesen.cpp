// The select list of the fault table, the reading of fault rows and the
// base readers of the evaluation variant.

#include "tests/zevav/db/stoerung_lesen_testhilfen.h"

#include "foundation/db/csqlabfrage.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/db/stoerung_lesen.h"
#include "zevav/db/stoerung_select.h"
#include "zevav/db/stoerungsliste_lesen.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"

#include <algorithm>

using orvesta::test::CBVLogSammler;
using orvesta::test::CStoerungLesenTest;
using orvesta::test::CZevavKunde;
using orvesta::test::CZevavTestDatenbank;

namespace {

// Sets "/Database/DB-Treiber" for the lifetime of the object.
class CTreiber {
public:
    // The old driver name is copied in the initialiser list, before the body overwrites the
    // setting.
    explicit CTreiber(const char* treiber) : falt(gib_sv_database_db_treiber().gib_qwert())
    {
        gib_sv_database_db_treiber().setze_qwert(CQString(treiber));
    }
    // Restoring in the destructor also covers an ASSERT that leaves the test early, and it lets a
    // loop set a new driver in each round without keeping the last one.
    ~CTreiber() { gib_sv_database_db_treiber().setze_qwert(falt); }

private:
    CQString falt;
};

// The register holds the column ids of the last fault select list in the order of the select. The
// tests therefore call selectStoerung first and read the register straight afterwards.
std::vector<unsigned int> registry() { return CImport::gib_spaltenregister(CImport::ESpaltenregister::Stoerung); }

bool enthaelt(const std::vector<unsigned int>& liste, unsigned int id)
{
    return std::find(liste.begin(), liste.end(), id) != liste.end();
}

// ---------------------------------------------------------------- select list

class SelectStoerung : public CStoerungLesenTest {};

TEST_P(SelectStoerung, StandardlisteMitQualifizierterIdUndFrom)
{
    const QString sql = CImport::selectStoerung(CQString());
    // The id column carries the table name only when no table is given. With a table argument, as
    // below, it is plain "stid".
    EXPECT_TRUE(sql.startsWith(QStringLiteral("SELECT stoerungen.stid,ggid,slock,namelock,"))) << sql.toStdString();
    EXPECT_TRUE(sql.endsWith(QStringLiteral(
        ",sold,pstatus,keine_plausi,KO,hoeheregewalt,UE,HR_NB,verursacher FROM stoerungen")))
        << sql.toStdString();
    EXPECT_FALSE(sql.contains(QStringLiteral("Coment")));
    // Positions count from 0, so 38 columns give 37 as the last one.
    EXPECT_EQ(registry().size(), 38u);
    EXPECT_EQ(CImport::gib_stoe_letzte_spalte(), 37);
    EXPECT_EQ(CImport::gib_stoe_spaltenposition(182), 31);

    // The statement runs on the table (every column is described).
    CSqlAbfrage abfrage(CQString(sql + QStringLiteral(";")), fdb->verbindung());
    // Running the statement proves that each column in it exists in the test table. A wrong name
    // would leave the query inactive.
    EXPECT_TRUE(abfrage.isActive());

    const QString mit_tabelle = CImport::selectStoerung(CQString("temp"));
    EXPECT_TRUE(mit_tabelle.startsWith(QStringLiteral("SELECT stid,ggid,"))) << mit_tabelle.toStdString();
    EXPECT_TRUE(mit_tabelle.endsWith(QStringLiteral(" FROM temp")));
    // Still 38 after the second call: the register is built anew each time. If the ids were
    // appended, it would hold 76 and the positions would no longer fit the statement.
    EXPECT_EQ(registry().size(), 38u);
}

TEST_P(SelectStoerung, SpaltenNachKundeUndVersion)
{
    // One case is a customer and a database version with the expected number of columns, some ids
    // that must be in the list and some that must not.
    struct SFall {
        unsigned kunde;
        int version;
        size_t anzahl;
        std::vector<unsigned int> mit;
        std::vector<unsigned int> ohne;
    };
    // Sums in the counts show how a list is put together. Customer 1 has the 38 standard columns,
    // 2 more and a block of 27, so 67. The first case has 37 because database version 1 lacks
    // column 182, and the neighbouring blocks are tested at their edges, as with 212 and 255 in
    // but 256 out for customer 2.
    const SFall faelle[] = {
        {0, 1, 37, {180, 542}, {182, 181}},
        {25, 2, 41, {184, 532, 533, 534}, {}},
        {4, 2, 40, {532, 533, 534}, {184}},
        {1, 2, 38 + 2 + 27, {541, 545, 185, 211, 200}, {212}},
        {2, 2, 38 + 44, {212, 255}, {256}},
        {24, 2, 37 + 3 + 3 + 24, {525, 526, 585, 274, 297, 532}, {298, 184}},
        {33, 2, 40, {540, 586}, {}},
    };
    for (const SFall& f : faelle) {
        CZevavKunde kunde(f.kunde);
        setze_gespeicherte_db_version(f.version);
        CImport::selectStoerung(CQString());
        // The text of the statement is not needed here. The register is replaced by the call, so
        // it shows this case alone and nothing of the one before.
        const std::vector<unsigned int> reg = registry();
        EXPECT_EQ(reg.size(), f.anzahl) << "Kunde " << f.kunde << " Version " << f.version;
        for (unsigned int id : f.mit)
            EXPECT_TRUE(enthaelt(reg, id)) << f.kunde << ": " << id;
        for (unsigned int id : f.ohne)
            EXPECT_FALSE(enthaelt(reg, id)) << f.kunde << ": " << id;
    }
}

TEST_P(SelectStoerung, Auswertungsvariante92)
{
    CZevavKunde kunde(92);
    const QString sql = CImport::selectStoerung(CQString());
    // The ids stand in the same order as the names in the expected text: 150 is stid, 161 nummer,
    // 158 netzid, and 169 at position 7 is TA. If the two drifted apart, a reader would take a
    // value from the wrong column. With 14 ids the last position is 13.
    const std::vector<unsigned int> erwartet = {150, 161, 158, 165, 166, 167, 157,
                                                169, 170, 171, 172, 173, 174, 184};
    EXPECT_EQ(registry(), erwartet);
    EXPECT_EQ(CImport::gib_stoe_letzte_spalte(), 13);
    EXPECT_EQ(sql, QStringLiteral("SELECT stoerungen.stid,nummer,netzid,XL,XS,XE,sschema,TA,St_A,St_B,"
                                  "St_C,RE,HR,hoeheregewalt FROM stoerungen"));
}

TEST_P(SelectStoerung, Kunde36BlockUndBereich)
{
    CZevavKunde kunde(36);
    CImport::selectStoerung(CQString());
    const std::vector<unsigned int> reg = registry();
    // The comparison below steps back 13 places from the end. A shorter list would put the
    // iterator before the beginning, so the test has to stop here.
    ASSERT_GT(reg.size(), 13u);
    const std::vector<unsigned int> erwartet = {184, 283, 273, 207, 224, 223, 256, 333, 544, 584, 269, 270};
    // The block of six, UE, HR_NB and the originator, then the range 269 to 271.
    EXPECT_EQ(std::vector<unsigned int>(reg.end() - 13, reg.end() - 1), erwartet);
    EXPECT_EQ(reg.back(), 271u);
}

TEST_P(SelectStoerung, OracleZeitspaltenAlsTextNurFuerKunde29)
{
    CZevavKunde kunde(29);
    // The leading comma makes sure that the conversion stands as a column of its own and is not
    // part of another expression.
    const CQString to_char(",to_char(TA,'YYYY-MM-DD HH24:MI:SS,FF3')");
    {
        CTreiber treiber("QOCI");
        const QString sql = CImport::selectStoerung(CQString());
        EXPECT_TRUE(sql.contains(to_char)) << sql.toStdString();
        EXPECT_EQ(sql.count(QStringLiteral("to_char(")), 3);
        // The converted column contains commas of its own, in the call and in the format text. The
        // position comes from the register and not from counting commas, so TA is still found at
        // 19.
        EXPECT_EQ(CImport::gib_stoe_spaltenposition(169), 19);
    }
    // Customer 29 alone is not enough for the conversion: with each of these drivers the time
    // column is selected by its plain name.
    for (const char* art : {"QMYSQL", "QTDS7", "QODBC", "QSQLITE"}) {
        CTreiber treiber(art);
        const QString sql = CImport::selectStoerung(CQString());
        EXPECT_FALSE(sql.contains(QStringLiteral("to_char"))) << art;
        EXPECT_TRUE(sql.contains(QStringLiteral(",TA,"))) << art;
    }
    // The counter-check with the Oracle driver but another customer. This object is created while
    // the one for 29 still exists and takes its place until the end of the test.
    CZevavKunde andere(1);
    CTreiber treiber("QOCI");
    EXPECT_FALSE(CImport::selectStoerung(CQString()).contains(QStringLiteral("to_char")));
}

TEST_P(SelectStoerung, UnbeschriebeneSpalteGibtPlatzhalterUndBleibtImRegister)
{
    CZevavKunde kunde(1);
    const QString sql = CImport::selectStoerung(CQString());
    // edbs_aggregateinsatz (541) is not in the test description.
    const int position = CImport::gib_stoe_spaltenposition(541);
    // Position 0 is the fault id, so a real column has to be further back. The check also keeps a
    // failed look-up from being used as an index below.
    ASSERT_GT(position, 0);
    // Splitting at commas gives the right index only because customer 1 has no converted time
    // columns, whose text would bring in further commas.
    const QStringList spalten = sql.section(QStringLiteral(" FROM "), 0, 0).split(QLatin1Char(','));
    ASSERT_GT(spalten.size(), position);
    // The column without a description still takes up its place, so the columns behind it keep the
    // positions that the register gives for them.
    EXPECT_TRUE(spalten.at(position).startsWith(QLatin1Char('?'))) << spalten.at(position).toStdString();
}

// ---------------------------------------------------------------- fault rows

class StoerungZeile : public CStoerungLesenTest {
protected:
    // Reads every row of the full select list; the faults read.
    std::vector<CStoerung*> lies_alle(bool listenmodus, std::vector<CQString>* fehler = nullptr)
    {
        // The order by id lets the tests refer to the faults as s[0] and s[1].
        const CQString sql(CImport::selectStoerung(CQString()) + QStringLiteral(" ORDER BY stid;"));
        return lies(sql, listenmodus, fehler);
    }
    // Feeds each row of the statement to leseStoerungPrivat. The error list gets an entry for
    // every row, empty when there is no error text, while the result holds only the rows that were
    // read. After a skipped row the indices of the two no longer match.
    std::vector<CStoerung*> lies(const CQString& sql, bool listenmodus, std::vector<CQString>* fehler = nullptr)
    {
        std::vector<CStoerung*> gelesen;
        CSqlAbfrage abfrage(sql, fdb->verbindung());
        EXPECT_TRUE(abfrage.isActive()) << sql.toStdString();
        while (abfrage.next()) {
            bool ok = false;
            bool gelockt = false;
            // Both counters start with a value that is not 0, so the checks below notice if the
            // call does not set them.
            int a = 7;
            int b = 7;
            CStoerung* s = nullptr;
            const CQString text = CImport::leseStoerungPrivat(abfrage, ok, gelockt, a, b, s, listenmodus);
            EXPECT_EQ(a, 0);
            EXPECT_EQ(b, 0);
            if (fehler)
                fehler->push_back(text);
            // The success flag decides here and not the error text: a row can be read and still
            // return an error, and it can be skipped with an empty text.
            if (ok) {
                gelesen.push_back(s);
                fgelockt.push_back(gelockt);
            }
        }
        return gelesen;
    }
    // Runs in step with the result of the first read. It is not emptied between reads, so a second
    // call in the same test would add its flags behind the old ones.
    std::vector<bool> fgelockt;
};

TEST_P(StoerungZeile, AllgemeineSpaltenUndRegister)
{
    auto n = netz(7, "N1");
    ASSERT_TRUE(n);
    // The values are pieces of SQL, which is why a text brings its own quotes and a number does
    // not. Columns that are not named, such as year and company number, get the values that the
    // helper puts in.
    ASSERT_TRUE(stoerung(11, QStringLiteral("7"), QStringLiteral("'F-1'"),
                         {{"slock", QStringLiteral("'X'")},
                          {"namelock", QStringLiteral("'meier'")},
                          {"aenderung", QStringLiteral("'2021-02-03 04:05:06'")},
                          {"sschema", QStringLiteral("1")},
                          {"TA", QStringLiteral("'2020-03-04 05:06:07'")},
                          {"closed", QStringLiteral("'10'")},
                          {"vdnrelevant", QStringLiteral("'0'")},
                          {"vu_grup_nach_sta", QStringLiteral("'1'")},
                          {"natur", QStringLiteral("'Sturm\nund Hagel'")},
                          {"KO", QStringLiteral("'Kommentar'")},
                          {"pstatus", QStringLiteral("'2'")},
                          {"verursacher", QStringLiteral("'Bagger'")}}));
    // The second row holds the counterparts: a small 'x' is not a lock, and 'X' in closed does not
    // close the fault, while '10' in the first row does.
    ASSERT_TRUE(stoerung(12, QStringLiteral("7"), QStringLiteral("'F-2'"),
                         {{"slock", QStringLiteral("'x'")}, {"closed", QStringLiteral("'X'")}}));
    const std::vector<CStoerung*> s = lies_alle(true);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(fgelockt, (std::vector<bool>{true, false}));
    const CStoerung& a = *s[0];
    EXPECT_EQ(a.gib_iddatenbank(), 11);
    EXPECT_EQ(a.gib_o(), QStringLiteral("F-1"));
    EXPECT_EQ(a.gib_netz(), n);
    EXPECT_EQ(a.gib_netzid(), 7);
    EXPECT_EQ(a.schluessel().jahr, 2020u);
    EXPECT_EQ(a.schluessel().evunummer, QStringLiteral("1234"));
    EXPECT_EQ(a.schluessel().spgruppe, E_SPG_20KV);
    EXPECT_EQ(a.gib_userletzteaenderung(), QStringLiteral("meier"));
    EXPECT_EQ(a.gib_zeitletzteaenderung().gib_jahr(), 2021);
    EXPECT_EQ(a.gib_ta().gib_stunde(), 5);
    EXPECT_EQ(a.gib_erfassungsmodus(), 1);
    EXPECT_TRUE(a.ist_closed());
    EXPECT_FALSE(s[1]->ist_closed());
    EXPECT_FALSE(a.ist_vdnrelevant());
    // The column holds '1' but the object answers 2, and a NULL gives 1. The value in memory is
    // thus not the one in the database.
    EXPECT_EQ(a.gib_vu_gruppiert_nach_stationen(), 2u);
    EXPECT_EQ(s[1]->gib_vu_gruppiert_nach_stationen(), 1u);  // NULL
    // The line break is removed without a blank in its place, so "Sturm" and "und" run together.
    EXPECT_EQ(a.gib_naturkatastrophe(), QStringLiteral("Sturmund Hagel"));
    EXPECT_EQ(a.gib_kommentar_ko(), QStringLiteral("Kommentar"));
    EXPECT_EQ(a.gib_pruefstatus_vdn(), 2);
    EXPECT_EQ(a.gib_verursacher(), QStringLiteral("Bagger"));
    // List mode leaves the stages to their own pass.
    EXPECT_FALSE(a.ist_datengelesen());
    // The register finds a fault by its database id and returns the very object that the read
    // handed out, not a copy.
    EXPECT_EQ(CImport::finde_registrierte_stoerung(11), s[0]);
    EXPECT_EQ(CImport::finde_registrierte_stoerung(12), s[1]);
    EXPECT_EQ(gib_alle_stoerungen().size(), 2u);
}

TEST_P(StoerungZeile, FehlenderSchluesselUeberspringtDieZeile)
{
    netz(7, "N1");
    struct SFall {
        const char* spalte;
        QString wert;
        const char* meldung;
    };
    // An XU of two characters and an XU of '#' are treated like a missing one. The messages name
    // the database id, as the row has no complete key to name it by.
    const SFall faelle[] = {
        {"jahr", QStringLiteral("NULL"), "Fehler: Stoerung DB-ID 21: fehlender Schlüssel 'Jahr'"},
        {"evunummer", QStringLiteral("''"), "Fehler: Stoerung DB-ID 21: fehlender Schlüssel 'EVUNummer'"},
        {"netz_nr", QStringLiteral("NULL"), "Fehler: Stoerung DB-ID 21: fehlender Schlüssel 'NetzNummer'"},
        {"XU", QStringLiteral("'12'"), "Fehler: Stoerung DB-ID 21: fehlender Schlüssel 'XU'"},
        {"XU", QStringLiteral("'#'"), "Fehler: Stoerung DB-ID 21: fehlender Schlüssel 'XU'"},
        {"nummer", QStringLiteral("''"), "Fehler: Stoerung DB-ID 21: fehlende Stoerungsnummer"},
    };
    for (const SFall& f : faelle) {
        // Every case uses id 21 again, so the row of the case before has to go first. It also
        // keeps the number of rows read at one.
        ASSERT_TRUE(fdb->sql(QStringLiteral("DELETE FROM stoerungen")));
        ASSERT_TRUE(stoerung(21, QStringLiteral("7"), QStringLiteral("'F'"), {{f.spalte, f.wert}}));
        // The log is not passed to the read but still receives its messages, so it has to exist
        // before the rows are read.
        orvesta::test::CLeseLog log;
        std::vector<CQString> fehler;
        EXPECT_TRUE(lies_alle(true, &fehler).empty()) << f.spalte;
        ASSERT_EQ(fehler.size(), 1u);
        // A skipped row is reported in the log only. The returned text stays empty, and a caller
        // that looks at nothing but the text would not notice the missing fault.
        EXPECT_TRUE(fehler[0].isEmpty());
        EXPECT_TRUE(log.hat_meldung(QString::fromUtf8(f.meldung))) << f.meldung;
        // The key is checked before anything is kept: neither the list nor the register may hold a
        // half-read fault.
        EXPECT_TRUE(gib_alle_stoerungen().empty());
        EXPECT_TRUE(CImport::gib_stoerungsregister().empty());
    }
}

TEST_P(StoerungZeile, NetzFehltOderIstNichtGeladen)
{
    netz(7, "N1");
    // The two rows differ in what is missing. Without a network id the row returns an error text.
    // With id 8, whose network is not loaded, there is only a warning and an empty text. Neither
    // of them is read.
    ASSERT_TRUE(stoerung(31, QStringLiteral("NULL"), QStringLiteral("'A'")));
    ASSERT_TRUE(stoerung(32, QStringLiteral("8"), QStringLiteral("'B'")));
    {
        CBVLogSammler sammler;
        std::vector<CQString> fehler;
        EXPECT_TRUE(lies_alle(true, &fehler).empty());
        ASSERT_EQ(fehler.size(), 2u);
        EXPECT_EQ(fehler[0], QStringLiteral("leseStoerungPrivat: fehlende Netz-Id"));
        EXPECT_TRUE(fehler[1].isEmpty());
        EXPECT_TRUE(sammler.enthaelt(QStringLiteral("Fehler: Stoerung 2020 1234 A (ID 31): fehlende Netz-ID"), 300));
        EXPECT_TRUE(sammler.enthaelt(QStringLiteral("Warnung: Stoerung 2020 1234 B: fehlendes Netz 2 N1"), 400));
        EXPECT_TRUE(gib_alle_stoerungen().empty());
    }
    // Customer version 27 reads faults without network.
    CZevavKunde kunde(27);
    // The same two rows are read again and are now both accepted, with no network object behind
    // them.
    const std::vector<CStoerung*> s = lies_alle(true);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_FALSE(s[0]->gib_netz());
    // A NULL id becomes -1, while the 8 is kept although no network with that id is loaded.
    EXPECT_EQ(s[0]->gib_netzid(), -1);
    EXPECT_EQ(s[1]->gib_netzid(), 8);
}

TEST_P(StoerungZeile, ZweiStoerungenMitEinerNummerBleibenGetrennt)
{
    netz(7, "N1");
    ASSERT_TRUE(stoerung(41, QStringLiteral("7"), QStringLiteral("'DOPPELT'")));
    ASSERT_TRUE(stoerung(42, QStringLiteral("7"), QStringLiteral("'DOPPELT'")));
    // The search for loaded faults is on (as in single reads).
    auto& schaeden = gib_sv_privat_filter_schaeden();
    // The setting is shared by the whole program. It is put back directly after the read and
    // before the first ASSERT, which could otherwise leave the test with the search still switched
    // on.
    const unsigned alt = schaeden.gib_wert();
    schaeden.setze_wert(1u);
    const std::vector<CStoerung*> s = lies_alle(true);
    schaeden.setze_wert(alt);
    ASSERT_EQ(s.size(), 2u);
    // Year, company and number are the same, only the ids differ. If the search went by the key
    // alone, the second row would find the object of the first and overwrite it.
    EXPECT_NE(s[0], s[1]);
    EXPECT_EQ(s[0]->gib_iddatenbank(), 41);
    EXPECT_EQ(s[1]->gib_iddatenbank(), 42);
    EXPECT_EQ(CImport::finde_registrierte_stoerung(41), s[0]);
    EXPECT_EQ(CImport::finde_registrierte_stoerung(42), s[1]);
    EXPECT_EQ(gib_alle_stoerungen().size(), 2u);
}

TEST_P(StoerungZeile, ZweitesLesenNimmtDasGeladeneObjektUndLeertSeineUnterdaten)
{
    netz(7, "N1");
    ASSERT_TRUE(stoerung(51, QStringLiteral("7"), QStringLiteral("'F'"), {{"namelock", QStringLiteral("'alt'")}}));
    const std::vector<CStoerung*> erst = lies_alle(true);
    ASSERT_EQ(erst.size(), 1u);
    // Location and stage are added in memory only. If they are gone after the second read, it was
    // the read that emptied them. Otherwise each further read would add the child rows to the old
    // ones.
    erst[0]->neuer_fehlerort(true);
    erst[0]->neue_versorgungsstufe(true);
    ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE stoerungen SET namelock='neu'")));
    auto& schaeden = gib_sv_privat_filter_schaeden();
    const unsigned alt = schaeden.gib_wert();
    schaeden.setze_wert(1u);
    const std::vector<CStoerung*> zweit = lies_alle(true);
    schaeden.setze_wert(alt);
    ASSERT_EQ(zweit.size(), 1u);
    // The pointer has to stay the same, so that others who hold the fault see the new values. The
    // list still has one entry for that reason too.
    EXPECT_EQ(zweit[0], erst[0]);
    EXPECT_TRUE(zweit[0]->gib_fehlerorte().empty());
    EXPECT_TRUE(zweit[0]->gib_versorgungsstufen().empty());
    EXPECT_EQ(zweit[0]->gib_userletzteaenderung(), QStringLiteral("neu"));
    EXPECT_EQ(gib_alle_stoerungen().size(), 1u);
}

TEST_P(StoerungZeile, NichtGewaehlteSpalteWirdNichtGelesen)
{
    netz(7, "N1");
    ASSERT_TRUE(stoerung(61, QStringLiteral("7"), QStringLiteral("'F'"),
                         {{"namelock", QStringLiteral("'meier'")}, {"vu_grup_nach_sta", QStringLiteral("'1'")}}));
    ASSERT_EQ(lies_alle(true).size(), 1u);
    CStoerung* s = gib_alle_stoerungen().front();
    ASSERT_EQ(s->gib_userletzteaenderung(), QStringLiteral("meier"));
    // Set in memory and never saved, so a 3 at the end can only mean that the second read left the
    // value alone.
    s->setze_erfassungsmodus_nr(3);
    // A statement without the user and grouping columns: the values stay
    // (they are not taken from the id column at position 0).
    auto& schaeden = gib_sv_privat_filter_schaeden();
    const unsigned alt = schaeden.gib_wert();
    schaeden.setze_wert(1u);
    // The select list holds the fault id and the columns the key needs. The ones for user,
    // grouping and entry mode are left out, and the register then has no position for them.
    const CQString sql = select(CImport::ESpaltenregister::Stoerung, orvesta::test::stoerungsspalten(),
                                {150, 158, 160, 161, 162, 163, 164}, "stoerungen");
    const std::vector<CStoerung*> wieder = lies(sql, true);
    schaeden.setze_wert(alt);
    ASSERT_EQ(wieder.size(), 1u);
    EXPECT_EQ(wieder[0], s);
    EXPECT_EQ(s->gib_userletzteaenderung(), QStringLiteral("meier"));
    // This is the value from the first read, where '1' in the table became 2.
    EXPECT_EQ(s->gib_vu_gruppiert_nach_stationen(), 2u);
    EXPECT_EQ(s->gib_erfassungsmodus(), 3);
}

TEST_P(StoerungZeile, ErfassungsmodusUndKundenspalten)
{
    netz(7, "N1");
    ASSERT_TRUE(stoerung(71, QStringLiteral("7"), QStringLiteral("'A'"),
                         {{"sschema", QStringLiteral("3")}, {"hoeheregewalt", QStringLiteral("'1'")},
                          {"c40_dauer_e", QStringLiteral("12.5")}}));
    // The C40 values are selected for the Austrian variants only.
    const CQString mit_c40 = select(CImport::ESpaltenregister::Stoerung, orvesta::test::stoerungsspalten(),
                                    {150, 158, 160, 161, 162, 163, 164, 157, 184, 532}, "stoerungen");
    const std::vector<CStoerung*> s = lies(mit_c40, true);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0]->gib_erfassungsmodus(), 3);
    EXPECT_DOUBLE_EQ(s[0]->gib_c40_dauer_e(), 12.5);
    // The '1' in hoeheregewalt is selected here through id 184, but neither of these two values
    // takes it over.
    EXPECT_FALSE(s[0]->ist_hoehere_gewalt_direkt());
    EXPECT_EQ(s[0]->gib_hg(), 0);

    // Customer version 2 with a switching failure: effect and fault type
    // become event kind and deployment.
    raeume_auf();
    // The clean-up empties the objects in memory but not the table: the row of fault 71 is still
    // there and is changed below. The network has to be loaded again, or the row would be skipped.
    netz(7, "N1");
    CZevavKunde kunde(2);
    ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE stoerungen SET schaltversager='1', St_B='7', St_C='Z'")));
    // Ids 220, 171 and 172 bring in schaltversager, St_B and St_C. The flag has to be known for
    // the other two to be taken the other way.
    const CQString sql = select(CImport::ESpaltenregister::Stoerung, orvesta::test::stoerungsspalten(),
                                {150, 158, 160, 161, 162, 163, 164, 220, 171, 172}, "stoerungen");
    const std::vector<CStoerung*> v2 = lies(sql, true);
    ASSERT_EQ(v2.size(), 1u);
    EXPECT_TRUE(v2[0]->ist_schaltversager());
    EXPECT_EQ(v2[0]->gib_ereignisart(), "7");
    EXPECT_EQ(v2[0]->gib_einsatz(), "Z");
    // The '7' from St_B went to the event kind, so the effect stays unset instead of holding the
    // same value twice.
    EXPECT_EQ(v2[0]->gib_auswirkung(), CSt_base::NICHT_GESETZT);
}

TEST_P(StoerungZeile, Kunde24LeererAbzweigLaesstDenWert)
{
    netz(7, "N1");
    CZevavKunde kunde(24);
    ASSERT_TRUE(stoerung(81, QStringLiteral("7"), QStringLiteral("'A'"),
                         {{"huvantoabzweig", QStringLiteral("'Abzweig 3'")}}));
    const CQString sql = select(CImport::ESpaltenregister::Stoerung, orvesta::test::stoerungsspalten(),
                                {150, 158, 160, 161, 162, 163, 164, 278}, "stoerungen");
    ASSERT_EQ(lies(sql, true).size(), 1u);
    CStoerung* s = gib_alle_stoerungen().front();
    EXPECT_EQ(s->gib_morbrinleitung(), QStringLiteral("Abzweig 3"));
    ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE stoerungen SET huvantoabzweig=''")));
    auto& schaeden = gib_sv_privat_filter_schaeden();
    const unsigned alt = schaeden.gib_wert();
    // The search has to be on for the second read. Only then is the row read into the loaded
    // object, where there is an old value that the empty text could overwrite.
    schaeden.setze_wert(1u);
    ASSERT_EQ(lies(sql, true).size(), 1u);
    schaeden.setze_wert(alt);
    EXPECT_EQ(s->gib_morbrinleitung(), QStringLiteral("Abzweig 3"));
}

TEST_P(StoerungZeile, EinzelLesenMitFehlgeschlagenerFehlerortabfrage)
{
    // Without fault-location rows readable the single read fails with
    // "Fehler"; the fault stays read and registered.
    netz(7, "N1");
    // The fault row itself can still be read. Only the follow-up query for its locations fails,
    // which single reading runs and list mode does not.
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE fehlerorte")));
    ASSERT_TRUE(stoerung(91, QStringLiteral("7"), QStringLiteral("'E'")));
    std::vector<CQString> fehler;
    const std::vector<CStoerung*> s = lies_alle(false, &fehler);
    // The row counts as read in spite of the error text, so a caller has to look at both.
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(fehler.at(0), QStringLiteral("Fehler"));
    EXPECT_EQ(CImport::finde_registrierte_stoerung(91), s[0]);
}

// ---------------------------------------------------------------- base readers

class BasisLesen : public CStoerungLesenTest {};

TEST_P(BasisLesen, BasisStoerungenMitFehlerortenUndStufen)
{
    CZevavKunde kunde(92);
    auto n = netz(7, "N1");
    ASSERT_TRUE(stoerung(101, QStringLiteral("7"), QStringLiteral("'B1'"),
                         {{"TA", QStringLiteral("'2020-05-06 07:08:09'")}, {"sschema", QStringLiteral("0")},
                          {"XL", QStringLiteral("'2'")}}));
    // This row tests the difference between rows seen and faults kept: its network 99 is not
    // loaded, so it adds to the count but not to the list.
    ASSERT_TRUE(stoerung(102, QStringLiteral("99"), QStringLiteral("'B2'")));  // network not loaded
    ASSERT_TRUE(stoerung(103, QStringLiteral("7"), QStringLiteral("'B3'")));
    orvesta::test::CLeseLog log;
    bool alles = true;
    const CQString sql(CImport::selectStoerung(CQString()) + QStringLiteral(" ORDER BY stid;"));
    // The loop returns the number of rows it went through, here 3, although only two base faults
    // come out of it.
    EXPECT_EQ(CImport::readStoerungloop(&log, sql, &alles, -1), 3);
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("Basis-Störungen einlesen  ...")) ||
                log.zeilen.contains(QStringLiteral("Basis-Störungen einlesen (3) ...")))
        << log.zeilen.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(gib_alle_stoerungsbasen().size(), 2u);
    CSt_base* b1 = CImport::gib_basisstoerungsregister().at(101);
    EXPECT_EQ(b1->gib_o(), QStringLiteral("B1"));
    EXPECT_EQ(b1->gib_netz(), n);
    EXPECT_EQ(b1->schluessel().netzart, E_NETZART_GEMISCHT);
    // Variant 92 does not select the network number. This part of the key comes from the loaded
    // network, which is why a row without one cannot be used.
    EXPECT_EQ(b1->schluessel().netz_nr, QStringLiteral("N1"));
    EXPECT_EQ(b1->gib_ta().gib_monat(), 5);
    EXPECT_EQ(b1->gib_erfassungsmodus(), 0);
    EXPECT_EQ(CImport::gib_basisstoerungsregister().count(102), 0u);
    EXPECT_TRUE(gib_alle_stoerungen().empty());

    // Base locations: "1" is no whole code; the first unregistered row ends the loop.
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO fehlerorte (feid, stid, FE, ED, EI) VALUES "
                                        "(1, 101, '1', 2.5, '1'), (2, 103, NULL, NULL, 'J'), "
                                        "(3, 555, '1', 1, '0'), (4, 101, '1', 1, '0')")));
    const CQString fe = select(CImport::ESpaltenregister::Fehlerort, orvesta::test::fehlerortspalten(),
                               {334, 335, 337, 338, 339, 340, 341}, "fehlerorte");
    EXPECT_EQ(CImport::readFEloop(fe, -1, &log), 2);
    ASSERT_EQ(b1->gib_basisfe().size(), 1u);
    const CFe_base* ort = b1->gib_basisfe().front();
    EXPECT_EQ(ort->gib_ltg(), CSt_base::NICHT_GESETZT);
    EXPECT_NE(ort->gib_t1(), CSt_base::NICHT_GESETZT);
    EXPECT_EQ(ort->gib_t2(), CSt_base::NICHT_GESETZT);
    EXPECT_DOUBLE_EQ(ort->gib_ausdauer(), 2.5);
    // The damage is coded: '1' gives 1 here, and the 'J' of the other location gives 2.
    EXPECT_EQ(ort->gib_schaden(), 1u);
    ASSERT_EQ(CImport::gib_basisstoerungsregister().at(103)->gib_basisfe().size(), 1u);
    EXPECT_EQ(CImport::gib_basisstoerungsregister().at(103)->gib_basisfe().front()->gib_schaden(), 2u);

    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO versorgungsunterbrechungen (vuid, stid, beginn, RN1, RT, "
                                        "RN4, vdnrelevant) VALUES (1, 103, '2020-05-06 08:00:00', 1.5, 12, 3.7, "
                                        "'1'), (2, 777, NULL, NULL, NULL, NULL, NULL)")));
    const CQString vu = select(CImport::ESpaltenregister::Vu, orvesta::test::vuspalten(),
                               {396, 397, 399, 400, 401, 405, 407, 410}, "versorgungsunterbrechungen");
    // The second row names the unknown fault 777 and ends the loop, so one row counts.
    EXPECT_EQ(CImport::readVUloop(vu, -1, &log), 1);
    const auto& stufen = CImport::gib_basisstoerungsregister().at(103)->gib_basisvu();
    ASSERT_EQ(stufen.size(), 1u);
    EXPECT_DOUBLE_EQ(stufen[0]->gib_unterbr_scheinleistung_direkt(), 1.5);
    EXPECT_EQ(stufen[0]->gib_anz_unterbr_kunden_direkt(), 12u);
    // RN4 is 3.7 in the table and becomes 3. The fraction is cut off, as rounding would give 4.
    EXPECT_EQ(stufen[0]->gib_anz_unterbr_stationen_direkt(), 3u);
    EXPECT_TRUE(stufen[0]->ist_vdnrelevant());
    EXPECT_EQ(stufen[0]->gib_beginn_direkt().gib_stunde(), 8);
    EXPECT_TRUE(log.ist_fehlerfrei());
}

TEST_P(BasisLesen, UngueltigeAbfrageUndUnbekannteStoerung)
{
    // The query is run but never moved to a row, which is the state the two readers must refuse.
    // The flag is set to true before each call to show that the reader itself sets it to false.
    CSqlAbfrage abfrage(CQString("SELECT vuid, stid FROM versorgungsunterbrechungen"), fdb->verbindung());
    bool gefunden = true;
    EXPECT_EQ(CImport::leseVUBasisZeile(abfrage, gefunden), QStringLiteral("Datenbankabfrage (VU) ist nicht valid!"));
    EXPECT_FALSE(gefunden);
    gefunden = true;
    EXPECT_EQ(CImport::leseFEBasisZeile(abfrage, gefunden),
              QStringLiteral("Datenbankabfrage (Fehlerorte) ist nicht valid!"));
    EXPECT_FALSE(gefunden);

    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO versorgungsunterbrechungen (vuid, stid) VALUES (1, 5)")));
    const CQString vu = select(CImport::ESpaltenregister::Vu, orvesta::test::vuspalten(), {396, 397},
                               "versorgungsunterbrechungen");
    CSqlAbfrage zeile(vu, fdb->verbindung());
    ASSERT_TRUE(zeile.next());
    // A row of an unknown fault is not an error: the text is empty and only the flag tells. This
    // is the signal on which the loops above stop.
    EXPECT_TRUE(CImport::leseVUBasisZeile(zeile, gefunden).isEmpty());
    EXPECT_FALSE(gefunden);
    EXPECT_TRUE(gib_alle_stoerungsbasen().empty());

    // A base fault without number is skipped.
    CZevavKunde kunde(92);
    netz(7, "N1");
    ASSERT_TRUE(stoerung(5, QStringLiteral("7"), QStringLiteral("NULL")));
    CBVLogSammler sammler;
    orvesta::test::CLeseLog log;
    const CQString sql(CImport::selectStoerung(CQString()) + QStringLiteral(";"));
    CSqlAbfrage st(sql, fdb->verbindung());
    // The reader takes the row on which the query stands and does not move it, so the first step
    // has to be done here.
    ASSERT_TRUE(st.next());
    bool gelesen = true;
    CSt_base* basis = nullptr;
    EXPECT_TRUE(CImport::leseSt_base(st, gelesen, basis).isEmpty());
    EXPECT_FALSE(gelesen);
    // The pointer stays null for a skipped row, so it may be used only after the flag has been
    // checked.
    EXPECT_EQ(basis, nullptr);
    EXPECT_TRUE(log.hat_meldung(QStringLiteral("Fehler: Stoerung DB-ID 5: fehlender Stoerungsnummer")));
}

// A parameterised suite runs only for the values given to its own class. The three classes share a
// base but still need a line each, and a new class would need its own.
INSTANTIATE_TEST_SUITE_P(Datenbanken, SelectStoerung,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);
INSTANTIATE_TEST_SUITE_P(Datenbanken, StoerungZeile,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);
INSTANTIATE_TEST_SUITE_P(Datenbanken, BasisLesen,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
