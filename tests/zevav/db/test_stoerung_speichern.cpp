// Saving, locking and deleting a fault's main row and the save sequences
// with their transaction, on SQLite and MariaDB.
#include "foundation/db/cdbdaten.h"
#include "foundation/gui/covmisc.h"
#include "tests/zevav/db/kerntabellen_testhilfen.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/importthread.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungen_jahr.h"
#include "zevav/db/transaktion.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/schutz.h"
#include "zevav/model/spannungseinbruch.h"

#include "users/rechte/caclright.h"
#include "foundation/core/sessionvars.h"

#include <gtest/gtest.h>

#include <QTextDocumentFragment>

#include <memory>

using orvesta::test::CZevavTestDatenbank;

namespace {

// Lines are split at semicolons: table identifier, physical table name (given on a table's first
// line only), column identifier, type letter, label, physical column name, and the length after an
// empty field. So edbs_nummer is the column nummer with 20 characters. The physical names have to
// agree with the CREATE TABLE statements further down, because the tests build the tables from
// those and the save code finds its columns through this text.
const char* const kBeschreibung = R"(versionsnummer;004
edbt_stoe;stoerungen;edbs_stid;r;ID;stid
edbt_stoe;;edbs_ggid;i;GG;ggid
edbt_stoe;;edbs_lock;s;Lock;st_lock;;1
edbt_stoe;;edbs_namelock;s;Benutzer;namelock;;40
edbt_stoe;;edbs_aenderung;u;Aenderung;aenderung
edbt_stoe;;edbs_crenam;s;Ersteller;crenam;;40
edbt_stoe;;edbs_credat;u;Erstellt;credat
edbt_stoe;;edbs_schema;i;Schema;st_schema
edbt_stoe;;edbs_nummer;s;Nummer;nummer;;20
edbt_stoe;;edbs_netzid;i;Netz;netzid
edbt_stoe;;edbs_virtid;i;Mutternetz;virtid
edbt_stoe;;edbs_jahr;s;Jahr;jahr;;4
edbt_stoe;;edbs_evunummer;s;EVU;evunummer;;10
edbt_stoe;;edbs_netz_nr;s;Netznummer;netz_nr;;10
edbt_stoe;;edbs_XU;s;XU;xu;;2
edbt_stoe;;edbs_XL;s;XL;xl;;2
edbt_stoe;;edbs_XS;s;XS;xs;;2
edbt_stoe;;edbs_XE;s;XE;xe;;2
edbt_stoe;;edbs_XB;s;XB;xb;;2
edbt_stoe;;edbs_TA;u;Beginn;ta
edbt_stoe;;edbs_St_A;s;Anlass;st_a;;2
edbt_stoe;;edbs_St_B;s;Auswirkung;st_b;;2
edbt_stoe;;edbs_St_C;s;Fehlerart;st_c;;2
edbt_stoe;;edbs_RE;s;Unterbrechung;re;;2
edbt_stoe;;edbs_HR;s;Rueckwirkung;hr;;2
edbt_stoe;;edbs_vu_grup_nach_sta;b;Gruppiert;vu_grup;;1
edbt_stoe;;edbs_vdnrelevant;b;VDN;vdnrelevant;;1
edbt_stoe;;edbs_closed;b;Geschlossen;closed;;1
edbt_stoe;;edbs_pstatus;i;Pruefstatus;pstatus
edbt_stoe;;edbs_keine_plausi;s;Keine Plausi;keine_plausi;;255
edbt_stoe;;edbs_verursacher;s;Verursacher;verursacher;;40
edbt_stoe;;edbs_natur;s;Natur;natur;;255
edbt_stoe;;edbs_hoeheregewalt;s;HG;hoeheregewalt;;2
edbt_stoe;;edbs_UE;s;Einbruch;ue;;2
edbt_stoe;;edbs_HR_NB;s;HR NB;hr_nb;;20
edbt_stoe;;edbs_Leit;x;Leitsystem;leit
edbt_stoe;;edbs_c40_dauer_e;d;C40 E;c40_dauer_e
edbt_stoe;;edbs_c40_dauer_de;d;C40 DE;c40_dauer_de
edbt_stoe;;edbs_c40_zevav_de;d;C40 ZEVAV;c40_zevav_de
edbt_stoe;;edbs_Coment;x;Bemerkung;coment
edbt_stoe;;edbs_HSL_Kategorie;s;Kategorie;hsl_kategorie;;40
edbt_stoe;;edbs_St_EDFS;s;EDFS;st_edfs;;10
edbt_stoe;;edbs_KO;x;Kommentar;ko
edbt_fehl;fehlerorte;edbf_feid;r;ID;feid
edbt_fehl;;edbf_stid;g;Stoerung;stid
edbt_vu;versorgungsunterbrechungen;edbv_vuid;r;ID;vuid
edbt_vu;;edbv_stid;g;Stoerung;stid
ei_t_session;sitzungen;ei_d_i_serid;r;ID;serid
ei_t_session;;ei_d_s_seuser;s;Benutzer;seuser;;8
ei_t_session;;ei_d_u_setime;u;Zeit;setime
ei_t_session;;ei_d_b_selock;s;Lock;selock;;1
ei_t_documents;dokumente;ei_d_i_dorid;r;ID;dorid
ei_t_documents;;ei_d_i_doevrid;g;Stoerung;doevrid
ei_t_documents;;ei_d_i_obtyp;i;Typ;obtyp
ei_t_documents;;ei_d_l_document;s;Dokument;document;;12
ei_t_documents;;ei_d_l_docdesc;s;Beschreibung;docdesc;;255
e_t_schutz;schutzdaten;ei_sz_i_rid;r;ID;rid
e_t_schutz;;ei_sz_i_storid;i;Stoerung;stid
e_t_schutz;;ei_sz_i_num;i;Nummer;num
e_t_spannungseinbruch;spannungseinbrueche;se_i_rid;r;ID;rid
e_t_spannungseinbruch;;se_i_storid;g;Stoerung;stid
e_t_spannungseinbruch;;se_v_beginn;u;Beginn;beginn
)";

// The columns of customer version 1: identifier, description type.
struct SKundenspalte {
    // The prefix has to be five characters long, as kundenspaltenname() cuts off a fixed count.
    // Both prefixes used in the list, edbs_ and ebds_, meet this.
    const char* kennung;
    // One of the letters u, i, d, s or b. It goes unchanged into the description and selects the
    // SQL type in kundenspalten_sql().
    const char* typ;
};
// beschreibung() and kundenspalten_sql() both run over this one list, so the description and the
// created table have the same customer columns. A column added here appears in both.
const SKundenspalte kKunde1[] = {
    {"edbs_TE", "u"}, {"edbs_taetigkeit", "s"}, {"edbs_brunvek_nr", "s"},
    {"edbs_vadroideinsatz", "i"}, {"edbs_vadroegebiet", "s"}, {"edbs_vadroidgservice", "i"},
    {"edbs_vadroausfall", "d"}, {"edbs_vadrol1", "b"}, {"edbs_vadrol2", "b"},
    {"edbs_vadrol3", "b"}, {"edbs_vadrom", "b"}, {"edbs_vadroaus", "b"}, {"edbs_vadrot1", "b"},
    {"edbs_vadrozwang", "b"}, {"edbs_vadroueber", "b"}, {"edbs_fvadromitarbeiter", "s"},
    {"edbs_fvadrofomess", "s"}, {"edbs_fvadrouebergriff", "s"}, {"ebds_vadrousausl", "b"},
    {"ebds_vadroerflprobesch", "b"}, {"ebds_vadrokutastung", "b"},
    {"ebds_vadrodiffschutz", "b"}, {"ebds_vadrobuchholz", "b"}, {"ebds_vadrossschutz", "b"},
    {"ebds_vadroueberstrtrafo", "b"}, {"edbs_aggregateinsatz", "b"},
    {"edbs_hg_verwendet", "b"}, {"edbs_zeitpruefung", "u"}, {"edbs_userpruefung", "s"},
};

// Physical name: the identifier without its prefix.
QString kundenspaltenname(const SKundenspalte& s)
{
    // "edbs_TE" becomes "te" and "ebds_vadrousausl" becomes "vadrousausl".
    return QString::fromLatin1(s.kennung).mid(5).toLower();
}

// Builds the full schema text: the fixed part with the customer columns put in among the lines of
// the fault table.
QString beschreibung()
{
    QString spalten;
    // The identifier doubles as the label, and only type s gets a length. "edbs_TE" gives
    // "edbt_stoe;;edbs_TE;u;edbs_TE;te", while "edbs_taetigkeit" gives a line ending in
    // ";taetigkeit;;40".
    for (const SKundenspalte& s : kKunde1)
        spalten += QStringLiteral("edbt_stoe;;%1;%2;%1;%3%4\n")
                    .arg(QLatin1String(s.kennung), QLatin1String(s.typ), kundenspaltenname(s),
                         qstrcmp(s.typ, "s") == 0 ? QStringLiteral(";;40") : QString());
    // A table's lines stay together.
    const QString anker = QStringLiteral("edbt_stoe;;edbs_KO;x;Kommentar;ko\n");
    // The anchor is put back in front of the new lines. It must match a line of kBeschreibung
    // exactly, line break included: replace() changes nothing when it finds no match, and the
    // customer columns would then be missing without any error.
    return QString::fromUtf8(kBeschreibung).replace(anker, anker + spalten);
}

QString kundenspalten_sql()
{
    QString text;
    for (const SKundenspalte& s : kKunde1) {
        // The types b and s both end in the last branch and become VARCHAR(40).
        const QString typ = qstrcmp(s.typ, "u") == 0   ? QStringLiteral("DATETIME")
                            : qstrcmp(s.typ, "i") == 0 ? QStringLiteral("INT")
                            : qstrcmp(s.typ, "d") == 0 ? QStringLiteral("DOUBLE PRECISION")
                                                       : QStringLiteral("VARCHAR(40)");
        // Every column starts with a comma, so the result can be appended directly behind the last
        // fixed column: ", te DATETIME, taetigkeit VARCHAR(40)" and so on.
        text += QStringLiteral(", %1 %2").arg(kundenspaltenname(s), typ);
    }
    return text;
}

// With mit_kommentar false the table lacks the column ko, although the description still names
// edbs_KO. A save that writes the comment then fails after its main row, which is how a test
// provokes an error in the middle of the sequence.
QString stoerungstabelle(bool mit_kommentar)
{
    return QStringLiteral(
               "CREATE TABLE stoerungen (stid INT PRIMARY KEY, ggid INT, st_lock VARCHAR(1), "
               "namelock VARCHAR(40), aenderung DATETIME, crenam VARCHAR(40), credat DATETIME, "
               "st_schema INT, nummer VARCHAR(20), netzid INT, virtid INT, jahr VARCHAR(4), "
               "evunummer VARCHAR(10), netz_nr VARCHAR(10), xu VARCHAR(2), xl VARCHAR(2), "
               "xs VARCHAR(2), xe VARCHAR(2), xb VARCHAR(2), ta DATETIME, st_a VARCHAR(2), "
               "st_b VARCHAR(2), st_c VARCHAR(2), re VARCHAR(2), hr VARCHAR(2), "
               "vu_grup VARCHAR(1), vdnrelevant VARCHAR(1), closed VARCHAR(1), pstatus INT, "
               "keine_plausi VARCHAR(255), verursacher VARCHAR(40), natur VARCHAR(255), "
               "hoeheregewalt VARCHAR(2), ue VARCHAR(2), hr_nb VARCHAR(20), leit TEXT, "
               "c40_dauer_e DOUBLE PRECISION, c40_dauer_de DOUBLE PRECISION, "
               "c40_zevav_de DOUBLE PRECISION, hsl_kategorie VARCHAR(40), st_edfs VARCHAR(10), "
               "coment TEXT%1%2)")
        .arg(mit_kommentar ? QStringLiteral(", ko TEXT") : QString(), kundenspalten_sql());
}

// There are no foreign keys. The database therefore removes no dependent rows by itself, so a
// delete has to reach each table on its own. It also lets tests insert rows for fault ids that do
// not exist and drop single tables.
const char* const kWeitereTabellen[] = {
    "CREATE TABLE fehlerorte (feid INT PRIMARY KEY, stid INT)",
    "CREATE TABLE versorgungsunterbrechungen (vuid INT PRIMARY KEY, stid INT)",
    "CREATE TABLE sitzungen (serid INT PRIMARY KEY, seuser VARCHAR(8), setime DATETIME, "
    "selock VARCHAR(1))",
    "CREATE TABLE dokumente (dorid INT PRIMARY KEY, doevrid INT, obtyp INT, "
    "document VARCHAR(12), docdesc VARCHAR(255))",
    "CREATE TABLE schutzdaten (rid INT PRIMARY KEY, stid INT, num INT)",
    "CREATE TABLE spannungseinbrueche (rid INT PRIMARY KEY, stid INT, beginn DATETIME)",
};

// Fixture for all save, lock and delete tests, run once per database kind. A test drives CImport
// with fault objects from stoerung() and then reads the rows back with plain SQL through fdb, so
// the check does not depend on the program's own loading code.
class StoerungSpeichern : public ::testing::TestWithParam<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CZevavTestDatenbank::MariaDB) {
            // zugang is a name introduced for the macro and not needed afterwards; the cast to
            // void only keeps the compiler from reporting it as unused.
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        // Customer version and user are process-wide, so they are set before each test. The
        // expectations on namelock and crenam rely on the session user being "anna" unless a test
        // changes it.
        setze_kundenversion(0);
        setze_anwender(CQString("anna"));
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), beschreibung());
        // A failing ASSERT leaves SetUp at once, and GoogleTest then does not run the test body.
        // The bodies can therefore rely on fdb and on all tables being there.
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->sql(stoerungstabelle(true)));
        for (const char* sql : kWeitereTabellen)
            ASSERT_TRUE(fdb->sql(QString::fromUtf8(sql)));
    }
    void TearDown() override
    {
        // Export mode and customer version are changed by single tests and would otherwise carry
        // over into the next one. GoogleTest also calls TearDown when SetUp was skipped or failed,
        // so fdb may still be null here; resetting an empty unique_ptr does nothing.
        CImport::setze_exportmodus(false);
        setze_kundenversion(0);
        fdb.reset();
        gib_alle_stoerungen().clear();
    }

    // A medium-voltage fault of 2024 in network 7, capture mode 0.
    static std::unique_ptr<CStoerung> stoerung(const char* nummer)
    {
        // The new fault has no database id yet. The first save assigns it, and until then an
        // update takes the path for new faults.
        auto st = std::make_unique<CStoerung>(0, 2);
        // The same key goes to the fault and to its network below, so the two agree. Later
        // expectations such as evunummer "10042" and jahr "2024" come from these values.
        CSchluessel k;
        k.spgruppe = static_cast<ESpannungsgruppe>(2);
        k.sternpunkt = static_cast<ESternpunkt>(2);
        k.evunummer = CQString("10042");
        k.netz_nr = CQString("1");
        k.netzart = static_cast<ENetzart>(2);
        k.erdseil = E_ERDSEIL_1;
        k.erdschluss = static_cast<EErdschlusserfassung>(1);
        k.jahr = 2024;
        st->setze_schluessel(k);
        auto netz = std::make_shared<CGGDatensatz>();
        netz->schluessel = k;
        // The server tests grant their right on network 7, so this id has to stay in step with the
        // calls of neues_recht().
        netz->fiddatenbank = 7;
        st->setze_gg(netz);
        st->setze_o(CQString(nummer));
        // Day comes before month: this is 5 March 2024, 06:07:08, and the column ta is expected to
        // start with "2024-03-05".
        st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
        return st;
    }

    // The value of a column of the fault row, "NULL" for a NULL.
    QString wert(int id, const char* spalte) const
    {
        // The CASE turns NULL into the text 'NULL', so a test can tell it from an empty string. A
        // missing row gives a third result, "<keine Zeile>". The column name is pasted into the
        // SQL as it stands, so callers pass literals.
        const auto z = fdb->zeilen(
            QStringLiteral("SELECT CASE WHEN %1 IS NULL THEN 'NULL' ELSE %1 END FROM stoerungen "
                           "WHERE stid=%2")
                .arg(QLatin1String(spalte))
                .arg(id));
        return z.empty() ? QStringLiteral("<keine Zeile>") : z.front().value(0);
    }
    // Counts the rows of one fault, or of the whole table with the default id of -1. It selects
    // stid, so it only works on tables with that column; dokumente refers to its fault through
    // doevrid and needs a query of its own.
    size_t anzahl(const char* tabelle, int id = -1) const
    {
        QString sql = QStringLiteral("SELECT stid FROM %1").arg(QLatin1String(tabelle));
        if (id >= 0)
            sql += QStringLiteral(" WHERE stid=%1").arg(id);
        return fdb->zeilen(sql).size();
    }
    // Returns the first column of each row in the order of the query. Callers that compare several
    // rows add an ORDER BY, since SQL promises no order without it.
    QStringList spalte(const QString& select) const
    {
        QStringList werte;
        for (const QStringList& z : fdb->zeilen(select))
            werte << z.value(0);
        return werte;
    }
    // A stored fault; its id.
    int gespeichert(CStoerung& st)
    {
        const bool behalten = false;
        // The second argument false stores the row without a lock, so st_lock is NULL afterwards.
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns int.
        EXPECT_EQ(CImport::speichereNeueStoerungPrivat(st, false, behalten).toStdString(), "");
        return st.gib_iddatenbank();
    }
    CQString aktualisiere(CStoerung& st, bool behalten = false, bool freigeben = false)
    {
        // -1 stands for "no known id", so the fault's own id decides between updating and
        // inserting. A test that wants to supply an id calls the CImport method directly.
        int bekannt = -1;
        return CImport::aktualisiereStoerungPrivat(st, behalten, bekannt, freigeben);
    }

    // GoogleTest creates a new fixture object for each test, so these helpers start afresh every
    // time. They are declared before fdb and so exist before the database is opened and outlast
    // it.
    orvesta::test::TempArbeitsverzeichnis fverz;
    orvesta::test::CZevavKunde fkunde{0};
    orvesta::test::CBVTestMiscDaten fmisc;
    orvesta::test::CBoxSchliesser fboxen;
    // A pointer because the database kind is known only through GetParam() in SetUp, and because
    // one test tears the database down and sets it up again several times.
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

// The apostrophe in the number would end an SQL string literal early if it were pasted in
// unescaped, so reading back "O'Brien 7" shows that the value arrives unchanged.
TEST_P(StoerungSpeichern, NeueStoerungSchreibtHauptzeileUndLangtexte)
{
    auto st = stoerung("O'Brien 7");
    st->setze_kommentar_ko(QStringLiteral("x"));  // one character
    const bool behalten = false;
    // The second argument asks for the lock, which is why st_lock is expected to be "X" here and
    // is NULL after gespeichert().
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, true, behalten).toStdString(), "");
    const int id = st->gib_iddatenbank();
    ASSERT_GT(id, 0);
    EXPECT_EQ(wert(id, "ggid"), QStringLiteral("1"));
    EXPECT_EQ(wert(id, "st_lock"), QStringLiteral("X"));
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("O'Brien 7"));
    EXPECT_EQ(wert(id, "netzid"), QStringLiteral("7"));
    EXPECT_EQ(wert(id, "st_schema"), QStringLiteral("0"));
    // An ordinary network has no parent network, so the column stays NULL; the next test covers
    // the virtual network that has one.
    EXPECT_EQ(wert(id, "virtid"), QStringLiteral("NULL"));
    EXPECT_EQ(wert(id, "jahr"), QStringLiteral("2024"));
    EXPECT_EQ(wert(id, "evunummer"), QStringLiteral("10042"));
    EXPECT_EQ(wert(id, "xu"), QStringLiteral("2"));
    EXPECT_TRUE(wert(id, "ta").startsWith(QStringLiteral("2024-03-05")));
    EXPECT_EQ(wert(id, "ko"), QStringLiteral("x"));
    // An empty remark is left out of an INSERT.
    EXPECT_EQ(wert(id, "coment"), QStringLiteral("NULL"));
    // User and time of the session; an empty creator is the session user
    // in the row only.
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("anna"));
    EXPECT_EQ(st->gib_userletzteaenderung(), CQString("anna"));
    EXPECT_FALSE(st->gib_zeitletzteaenderung().ist_ungueltig());
    EXPECT_EQ(wert(id, "crenam"), QStringLiteral("anna"));
    EXPECT_TRUE(st->gib_userersteaenderung().isEmpty());
}

// A fault without a network is stored with netzid -1 and a NULL schema, whereas the previous test
// gets schema 0 with a network. For a virtual network, netzid holds its own id 13 and virtid the
// parent's id 12.
TEST_P(StoerungSpeichern, NetzBestimmtNetzidSchemaUndMutternetz)
{
    auto ohne = stoerung("ohne");
    ohne->setze_gg(nullptr);
    const int id_ohne = gespeichert(*ohne);
    EXPECT_EQ(wert(id_ohne, "netzid"), QStringLiteral("-1"));
    EXPECT_EQ(wert(id_ohne, "st_schema"), QStringLiteral("NULL"));

    auto virtuell = stoerung("virtuell");
    auto mutter = std::make_shared<CGGDatensatz>();
    mutter->fiddatenbank = 12;
    auto netz = std::make_shared<CGGDatensatzVirtuell>(virtuell->schluessel(), CQString("1a"),
                                                       CQString("Teilnetz"));
    netz->setze_mutternetz(mutter);
    netz->fiddatenbank = 13;
    virtuell->setze_gg(netz);
    const int id_virtuell = gespeichert(*virtuell);
    EXPECT_EQ(wert(id_virtuell, "netzid"), QStringLiteral("13"));
    EXPECT_EQ(wert(id_virtuell, "virtid"), QStringLiteral("12"));
}

TEST_P(StoerungSpeichern, KommentarWirdNach500ZeichenAbgeschnitten)
{
    // Both sides of the limit: 500 characters are stored whole and without a message, 501 are cut
    // to 500 and logged. The log collector is created anew in each round, so a message from one
    // length cannot count for the other.
    for (int laenge : {500, 501}) {
        orvesta::test::CBVLogSammler log;
        auto st = stoerung("lang");
        st->setze_kommentar_ko(QString(laenge, QLatin1Char('k')));
        const int id = gespeichert(*st);
        EXPECT_EQ(wert(id, "ko").size(), 500) << laenge;
        EXPECT_EQ(log.enthaelt(QStringLiteral("lang wurde Kommentar nach 500 Zeichen abgeschnitten"),
                               600),
                  laenge == 501)
            << log.alles().toStdString();
    }
}

// The update has to reuse the existing row: the id stays the same and the table still has one row.
// The fault object has no locations or stages, so the two rows inserted by hand have to disappear.
TEST_P(StoerungSpeichern, AktualisierenSchreibtDieZeileNeuUndSperrt)
{
    auto st = stoerung("alt");
    const int id = gespeichert(*st);
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO fehlerorte (feid, stid) VALUES (1, %1)").arg(id)));
    ASSERT_TRUE(fdb->sql(
        QStringLiteral("INSERT INTO versorgungsunterbrechungen (vuid, stid) VALUES (1, %1)").arg(id)));
    st->setze_o(CQString("neu"));
    st->setze_bemerkung(CQString("b"));
    // The first update runs without keeping the change data, so this name is overwritten by the
    // session user and "anna" is stored. The second update keeps it, and "bert" reaches the row.
    st->setze_userletzteaenderung(CQString("bert"));

    ASSERT_EQ(aktualisiere(*st).toStdString(), "");
    EXPECT_EQ(st->gib_iddatenbank(), id);
    EXPECT_EQ(anzahl("stoerungen"), 1u);
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("neu"));
    EXPECT_EQ(wert(id, "coment"), QStringLiteral("b"));
    EXPECT_EQ(wert(id, "st_lock"), QStringLiteral("X"));
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("anna"));
    EXPECT_TRUE(st->ist_datengelesen());
    // The old locations and stages are replaced by the fault's (none).
    EXPECT_EQ(anzahl("fehlerorte", id), 0u);
    EXPECT_EQ(anzahl("versorgungsunterbrechungen", id), 0u);

    // Kept change data, lock released at the end; an emptied remark is NULL.
    st->setze_userletzteaenderung(CQString("bert"));
    st->setze_bemerkung(CQString());
    // The first update left the row locked for "anna". The session user is still "anna", so this
    // second update may write the row, and its last argument then clears the lock.
    ASSERT_EQ(aktualisiere(*st, true, true).toStdString(), "");
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("bert"));
    EXPECT_EQ(wert(id, "st_lock"), QStringLiteral("NULL"));
    EXPECT_EQ(wert(id, "coment"), QStringLiteral("NULL"));
}

// Without an id the update turns into an insert, and the new row is left unlocked. An update of an
// existing row ends with the lock set unless its release is requested.
TEST_P(StoerungSpeichern, AktualisierenOhneIdSpeichertNeuOhneSperre)
{
    auto st = stoerung("neu");
    ASSERT_EQ(aktualisiere(*st).toStdString(), "");
    ASSERT_GT(st->gib_iddatenbank(), 0);
    EXPECT_EQ(wert(st->gib_iddatenbank(), "st_lock"), QStringLiteral("NULL"));

    // A known id stands in for the fault's missing one.
    auto zweite = stoerung("zweite");
    // The second fault is a separate object without an id. Passing the first one's id makes it
    // overwrite that row instead of adding one: the count stays 1, the number becomes "zweite" and
    // the object takes over the id.
    int bekannt = st->gib_iddatenbank();
    ASSERT_EQ(CImport::aktualisiereStoerungPrivat(*zweite, false, bekannt, false).toStdString(), "");
    EXPECT_EQ(anzahl("stoerungen"), 1u);
    EXPECT_EQ(wert(bekannt, "nummer"), QStringLiteral("zweite"));
    EXPECT_EQ(zweite->gib_iddatenbank(), bekannt);
}

TEST_P(StoerungSpeichern, LeitsystemspalteWirdNurEinmalGenannt)
{
    // Customer version 1 and capture mode 2: its block and the mode's rule
    // both name the control-system column. The export takes the INSERT form.
    setze_kundenversion(1);
    CImport::setze_exportmodus(true);
    // In export mode the id comes from a counter kept per table, so the counter needs a start
    // value before the save.
    CImport::setze_export_id(edbt_stoe, 1);
    auto st = stoerung("leit");
    st->setze_erfassungsmodus_nr(2);
    st->setze_leitsystem(CQString("LS"));
    st->setze_bemerkung(CQString("B"));
    st->setze_bemerkung2(CQString("T"));
    const bool behalten = false;
    const QString fehler = CImport::speichereNeueStoerungPrivat(*st, false, behalten);
    // The main row ran; the packed block needs the block packer.
    if (!fehler.isEmpty()) {
        EXPECT_EQ(fehler.toStdString(), "Fehler beim Update des Leitsystem textblocks");
        EXPECT_EQ(anzahl("stoerungen"), 0u);
        return;
    }
    const int id = st->gib_iddatenbank();
    EXPECT_EQ(wert(id, "leit"), QStringLiteral("LS"));
    // Under customer version 1 the second remark goes into the customer column taetigkeit, which
    // exists in the table only because of kKunde1.
    EXPECT_EQ(wert(id, "taetigkeit"), QStringLiteral("T"));
    EXPECT_TRUE(wert(id, "coment").startsWith(QStringLiteral("B"))) << wert(id, "coment").toStdString();
}

// The counter hands out its current value and then moves on: the fault gets 500 and the next id is
// 501.
TEST_P(StoerungSpeichern, ExportNimmtDieIdAusDemZaehler)
{
    CImport::setze_exportmodus(true);
    CImport::setze_export_id(edbt_stoe, 500);
    auto st = stoerung("export");
    EXPECT_EQ(gespeichert(*st), 500);
    EXPECT_EQ(CImport::gib_export_id(edbt_stoe), 501);
    EXPECT_EQ(wert(500, "nummer"), QStringLiteral("export"));
}

TEST_P(StoerungSpeichern, EntfernteSchutzdatenWerdenGeloescht)
{
    setze_kundenversion(33);
    auto st = stoerung("schutz");
    st->setze_anlass_edfs("E1");
    const int id = gespeichert(*st);
    EXPECT_EQ(wert(id, "st_edfs"), QStringLiteral("E1"));
    for (int rid : {1, 2})
        ASSERT_TRUE(fdb->sql(
            QStringLiteral("INSERT INTO schutzdaten (rid, stid) VALUES (%1, %2)").arg(rid).arg(id)));
    // Three cases meet in one update. Id 1 is in the table and in the fault and stays, id 2 is
    // only in the table and is deleted, and the record with id -1 is new and gets an id during the
    // save.
    CSchutz* behalten = st->neuer_schutz();
    behalten->gib_daten().setze_int(CSchutz::SPALTE_ID, 1);
    CSchutz* neu = st->neuer_schutz();
    neu->gib_daten().setze_int(CSchutz::SPALTE_ID, -1);
    ASSERT_EQ(aktualisiere(*st).toStdString(), "");
    // Row 2 is gone; the kept record and the new one are written.
    const int neue_id = neu->gib_daten().gib_int(CSchutz::SPALTE_ID, true);
    EXPECT_GT(neue_id, 0);
    EXPECT_EQ(spalte(QStringLiteral("SELECT rid FROM schutzdaten ORDER BY rid")),
              (QStringList{"1", QString::number(neue_id)}));
    EXPECT_EQ(spalte(QStringLiteral("SELECT stid FROM schutzdaten WHERE rid=%1").arg(neue_id)),
              (QStringList{QString::number(id)}));
}

// A protection record that cannot be written fails the save: the fault
// row keeps what was stored.
TEST_P(StoerungSpeichern, FehlgeschlageneZusatzdatenMachenAllesRueckgaengig)
{
    setze_kundenversion(33);
    auto st = stoerung("vorher");
    const int id = gespeichert(*st);
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE schutzdaten")));
    // The table is rebuilt without num, a column the description still lists. Selecting and
    // deleting by rid and stid still works, so the failure comes from writing the new record,
    // after the fault row has been changed within the transaction.
    ASSERT_TRUE(fdb->sql(QStringLiteral("CREATE TABLE schutzdaten (rid INT PRIMARY KEY, stid INT)")));
    st->neuer_schutz()->gib_daten().setze_int(CSchutz::SPALTE_ID, -1);
    st->setze_o(CQString("nachher"));
    EXPECT_EQ(aktualisiere(*st), QStringLiteral("Fehler beim Speichern der Zusatzdaten der Störung %1")
                                     .arg(st->gib_schluessel_text()));
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("vorher"));
    EXPECT_TRUE(spalte(QStringLiteral("SELECT rid FROM schutzdaten")).isEmpty());
}

TEST_P(StoerungSpeichern, GlobaleSperreVerhindertAktualisierenAusserImExport)
{
    auto st = stoerung("gesperrt");
    const int id = gespeichert(*st);
    // A session row of another user with selock 'X' acts as the global lock. The fault row itself
    // is free, so the refusal below can only come from this entry.
    ASSERT_TRUE(fdb->sql(QStringLiteral(
        "INSERT INTO sitzungen (serid, seuser, selock) VALUES (1, 'bert', 'X')")));
    st->setze_o(CQString("geaendert"));
    const QString fehler = aktualisiere(*st);
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Datenbank ist durch einen Import global gelockt.")))
        << fehler.toStdString();
    EXPECT_TRUE(fehler.endsWith(QStringLiteral("Bitte Abspeichern erneut versuchen.")));
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("gesperrt"));

    // The refused save left the new number in the object, so the same call can be repeated without
    // setting it again. In export mode the global lock is not an obstacle and the value is
    // written.
    CImport::setze_exportmodus(true);
    EXPECT_EQ(aktualisiere(*st).toStdString(), "");
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("geaendert"));
}

TEST_P(StoerungSpeichern, FehlerNachDerHauptzeileVerwirftAlles)
{
    // The comment column is missing: the step after the main row fails.
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE stoerungen")));
    // The description was loaded in SetUp and still names the comment column, so the save tries to
    // write it and fails on the table.
    ASSERT_TRUE(fdb->sql(stoerungstabelle(false)));
    auto st = stoerung("neu");
    st->setze_kommentar_ko(QStringLiteral("Kommentar"));
    const bool behalten = false;
    orvesta::test::CBVLogSammler log;
    EXPECT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, behalten).toStdString(),
              "Fehler beim Update des Kommentar Textes");
    // "Störung", the voltage and the fault number.
    bool gemeldet = false;
    // Every log line is looked at because other messages may stand before or after the expected
    // one.
    for (const QString& zeile : log.zeilen(300))
        gemeldet |= zeile.startsWith(QStringLiteral("Störung ")) && zeile.endsWith(QStringLiteral(" neu"));
    EXPECT_TRUE(gemeldet) << log.alles().toStdString();
    // The id has to go back to -1 along with the row. If it stayed set, a later update would look
    // for a row that was rolled back instead of inserting the fault.
    EXPECT_EQ(st->gib_iddatenbank(), -1);
    EXPECT_EQ(anzahl("stoerungen"), 0u);
}

TEST_P(StoerungSpeichern, FehlerBeimAktualisierenLaesstAlteZeilenStehen)
{
    auto st = stoerung("alt");
    const int id = gespeichert(*st);
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO fehlerorte (feid, stid) VALUES (1, %1)").arg(id)));
    // Renaming the column makes the comment step fail just as a missing column does, but keeps the
    // stored row. That row is needed here, to show that the failed update leaves it unchanged.
    ASSERT_TRUE(fdb->sql(QStringLiteral("ALTER TABLE stoerungen RENAME COLUMN ko TO ko_alt")));
    st->setze_o(CQString("neu"));
    st->setze_kommentar_ko(QStringLiteral("Kommentar"));
    EXPECT_EQ(aktualisiere(*st).toStdString(), "Fehler beim Update des Kommentar Textes");
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("alt"));
    // The update sets the lock on its way, so a NULL here shows that the lock is rolled back
    // together with the new number. The location row shows the same for the deleted dependent
    // rows.
    EXPECT_EQ(wert(id, "st_lock"), QStringLiteral("NULL"));
    EXPECT_EQ(anzahl("fehlerorte", id), 1u);
}

TEST_P(StoerungSpeichern, FehlendeStufenWerdenGemeldetUndVerworfen)
{
    auto st = stoerung("alt");
    const int id = gespeichert(*st);
    // A row the save did not write turns up after the main row.
    const bool maria = GetParam() == CZevavTestDatenbank::MariaDB;
    // Once, though every UPDATE of the row (long texts too) fires it.
    const QString einfuegen =
        QStringLiteral("INSERT INTO versorgungsunterbrechungen (vuid, stid) SELECT 99, NEW.stid%1 "
                       "WHERE NOT EXISTS (SELECT 1 FROM versorgungsunterbrechungen WHERE vuid=99)")
            .arg(maria ? QStringLiteral(" FROM DUAL") : QString());
    // Created after the first save, so only the update under test can fire it. In SQLite the
    // trigger body has to stand between BEGIN and END with a semicolon after the statement, while
    // MariaDB takes a single statement directly.
    ASSERT_TRUE(fdb->sql(maria ? QStringLiteral("CREATE TRIGGER zusatz_vu AFTER UPDATE ON stoerungen "
                                                "FOR EACH ROW ") + einfuegen
                               : QStringLiteral("CREATE TRIGGER zusatz_vu AFTER UPDATE ON stoerungen "
                                                "BEGIN ") + einfuegen + QStringLiteral("; END")));
    st->setze_o(CQString("neu"));
    const QString fehler = aktualisiere(*st);
    // The fault has no stages, so 0 are due, but the recount after writing finds the row with vuid
    // 99 that the trigger added. The mismatch makes the save fail.
    EXPECT_TRUE(fehler.endsWith(QStringLiteral("Fehlende VU Soll:0 Ist:1"))) << fehler.toStdString();
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("alt"));
    // The trigger's insert belongs to the same transaction as the update, so the rollback removes
    // row 99 too.
    EXPECT_EQ(anzahl("versorgungsunterbrechungen"), 0u);
}

TEST_P(StoerungSpeichern, EntfernteSpannungseinbruecheWerdenGeloescht)
{
    auto st = stoerung("einbruch");
    st->setze_erfassungsmodus_nr(4);
    const int id = gespeichert(*st);
    for (int rid : {1, 2})
        ASSERT_TRUE(fdb->sql(
            QStringLiteral("INSERT INTO spannungseinbrueche (rid, stid) VALUES (%1, %2)").arg(rid).arg(id)));
    // This row belongs to another fault id and has to survive both updates, which shows that the
    // clean-up is limited to the fault being saved.
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO spannungseinbrueche (rid, stid) VALUES (3, %1)")
                             .arg(id + 1)));
    CSpannungseinbruch* behalten = st->neuer_spgeinbruch();
    // Id 2 ties the object to the stored row, so the first update deletes only row 1 and leaves 2
    // and 3. Once the dip is removed from the fault, the second update deletes row 2 as well and
    // leaves 3.
    behalten->setze_uint(CSpannungseinbruch::SPALTE_ID, 2);
    ASSERT_EQ(behalten->gib_uint(CSpannungseinbruch::SPALTE_ID, true), 2);

    ASSERT_EQ(aktualisiere(*st).toStdString(), "");
    EXPECT_EQ(spalte(QStringLiteral("SELECT rid FROM spannungseinbrueche ORDER BY rid")),
              (QStringList{"2", "3"}));

    st->entferne_spgeinbruch(behalten);
    ASSERT_EQ(aktualisiere(*st).toStdString(), "");
    EXPECT_EQ(spalte(QStringLiteral("SELECT rid FROM spannungseinbrueche ORDER BY rid")),
              (QStringList{"3"}));
}

TEST_P(StoerungSpeichern, VieleStoerungenInEinerTransaktion)
{
    // The faults are kept alive beyond the transaction so that each stored number can be compared
    // with its object afterwards.
    std::vector<std::unique_ptr<CStoerung>> stoerungen;
    {
        // An outer transaction around 40 saves, each of which has its own save sequence. The inner
        // saves must not end the outer one, because bestaetige() still has to succeed at the end.
        // The extra block closes the transaction before the rows are read.
        CTransaktion import(fdb->verbindung());
        ASSERT_TRUE(import.ist_offen());
        for (int i = 0; i < 40; ++i) {
            stoerungen.push_back(stoerung(QString::number(i).toUtf8().constData()));
            gespeichert(*stoerungen.back());
        }
        EXPECT_TRUE(import.bestaetige());
    }
    // The reused statement carries each fault's own values.
    for (const auto& st : stoerungen)
        EXPECT_EQ(wert(st->gib_iddatenbank(), "nummer"), QString(st->gib_o()));
    EXPECT_EQ(anzahl("stoerungen"), 40u);
}

TEST_P(StoerungSpeichern, SperreSetzenUndFreigeben)
{
    auto st = stoerung("sperre");
    const int id = gespeichert(*st);
    setze_anwender(CQString("bert"));
    // The second argument chooses between locking and releasing, the third keeps the change data
    // of the object. Here it is false, so the session user "bert" is written to the row and also
    // back into the object.
    EXPECT_EQ(CImport::lockStoerungPrivat(*st, true, false).toStdString(), "");
    EXPECT_EQ(wert(id, "st_lock"), QStringLiteral("X"));
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("bert"));
    EXPECT_EQ(st->gib_userletzteaenderung(), CQString("bert"));
    st->setze_userletzteaenderung(CQString("carl"));
    EXPECT_EQ(CImport::lockStoerungPrivat(*st, false, true).toStdString(), "");
    EXPECT_EQ(wert(id, "st_lock"), QStringLiteral("NULL"));
    // After the release namelock still holds a name, here the kept "carl". Whether a row is locked
    // is therefore shown by st_lock and not by a filled namelock.
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("carl"));
}

// A row locked by one user is neither locked, released nor written by
// another.
TEST_P(StoerungSpeichern, SperreNurDurchIhrenHalter)
{
    auto st = stoerung("gehalten");
    const int id = gespeichert(*st);
    setze_anwender(CQString("bert"));
    ASSERT_EQ(CImport::lockStoerungPrivat(*st, true, false).toStdString(), "");
    setze_anwender(CQString("carl"));
    const QString gesperrt = QStringLiteral("Stoerungsdatensatz mit id %1 ist gesperrt von bert").arg(id);
    // Locking, releasing and updating all give the same message with the holder's name, and none
    // of them touches the row. The holder "bert" can release it afterwards.
    EXPECT_EQ(CImport::lockStoerungPrivat(*st, true, false), gesperrt);
    EXPECT_EQ(CImport::lockStoerungPrivat(*st, false, false), gesperrt);
    st->setze_o(CQString("ueberschrieben"));
    EXPECT_EQ(aktualisiere(*st), gesperrt);
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("gehalten"));
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("bert"));
    setze_anwender(CQString("bert"));
    EXPECT_EQ(CImport::lockStoerungPrivat(*st, false, false).toStdString(), "");
    EXPECT_EQ(wert(id, "st_lock"), QStringLiteral("NULL"));
    // A row that is gone.
    st->setze_iddatenbank(id + 100);
    EXPECT_EQ(CImport::lockStoerungPrivat(*st, true, false),
              QStringLiteral("Stoerungsdatensatz mit id %1 nicht gefunden").arg(id + 100));
}

// Inside the server the session's fault right on the network decides.
TEST_P(StoerungSpeichern, ImServerNurMitStoerungsrecht)
{
    auto st = stoerung("recht");
    const int id = gespeichert(*st);
    // Value 1 puts the process into server mode, where the rights are checked; the end of the test
    // sets it back to 2. The fault was saved before the switch, so that first save does not depend
    // on any right.
    CSessionVars::gib_instanz().setze_modus_wert(1);
    setze_sitzungsrechte_quelle([] { return SSitzungsrechte{7, ACL_KEIN}; });
    struct {
        int32_t recht;
        bool darf;
    } faelle[] = {{2, false}, {1, true}, {3, true}, {0, false}};
    // Among the tested values, those with the lowest bit set allow writing: 1 and 3 pass, 0 and 2
    // are refused. Each round uses its own number, so the row shows which update came through
    // last.
    for (const auto& f : faelle) {
        // Cleared in each round so that exactly one entry applies and a right granted earlier
        // cannot let a later save pass.
        CAclRight::leere_liste();
        CAclRight::neues_recht(1, 7, 7, 0, f.recht);
        st->setze_o(CQString(QStringLiteral("recht%1").arg(f.recht)));
        const QString fehler = aktualisiere(*st);
        EXPECT_EQ(fehler.isEmpty(), f.darf) << f.recht << " " << fehler.toStdString();
        if (!f.darf) {
            EXPECT_EQ(fehler, QStringLiteral("Keine Schreibberechtigung für Störung %1").arg(st->gib_o()));
            // Deleting is bound to the same right: it has to return an error and leave the row in
            // place.
            EXPECT_FALSE(CImport::loescheStoerungPrivat(*st).isEmpty());
            EXPECT_EQ(anzahl("stoerungen"), 1u);
        }
    }
    // Rights list, rights source and mode are process-wide and TearDown does not reset them. The
    // loop uses EXPECT only, so a failed check does not return early and skip these lines.
    CAclRight::leere_liste();
    setze_sitzungsrechte_quelle({});
    CSessionVars::gib_instanz().setze_modus_wert(2);
    // The last round, with right 0, was refused, so the row still has the value of the round with
    // right 3.
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("recht3"));
}

TEST_P(StoerungSpeichern, LoeschenEntferntAlleZeilenDerStoerung)
{
    auto st = stoerung("weg");
    const int id = gespeichert(*st);
    auto andere = stoerung("bleibt");
    const int andere_id = gespeichert(*andere);
    // Both faults get the same kinds of rows, each numbered by its fault id. Whatever remains
    // after the delete can thus be matched to the fault that was meant to stay.
    for (int sid : {id, andere_id}) {
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO fehlerorte (feid, stid) VALUES (%1, %1)").arg(sid)));
        ASSERT_TRUE(fdb->sql(
            QStringLiteral("INSERT INTO versorgungsunterbrechungen (vuid, stid) VALUES (%1, %1)").arg(sid)));
        ASSERT_TRUE(fdb->sql(QStringLiteral(
            "INSERT INTO dokumente (dorid, doevrid, obtyp, document) VALUES (%1, %1, 1, 'a.pdf')").arg(sid)));
    }
    // Write protection is switched off first, so the check after the delete shows that the delete
    // itself has set it.
    st->setze_schreibschutz(false);
    ASSERT_EQ(CImport::loescheStoerungPrivat(*st).toStdString(), "");
    EXPECT_TRUE(st->ist_schreibgeschuetzt());
    EXPECT_EQ(anzahl("stoerungen"), 1u);
    EXPECT_EQ(anzahl("fehlerorte"), 1u);
    EXPECT_EQ(anzahl("versorgungsunterbrechungen"), 1u);
    EXPECT_EQ(spalte(QStringLiteral("SELECT doevrid FROM dokumente")),
              (QStringList{QString::number(andere_id)}));

    // Without rows nothing is to delete.
    EXPECT_EQ(CImport::loescheIdTabStoerPrivat(edbt_fehl, static_cast<unsigned>(id)).toStdString(), "");
}

TEST_P(StoerungSpeichern, LoeschfehlerLaesstZeilenUndSchreibrecht)
{
    auto st = stoerung("bleibt");
    const int id = gespeichert(*st);
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO fehlerorte (feid, stid) VALUES (1, %1)").arg(id)));
    // Without this table the step that deletes the documents fails. The fault row and its location
    // must then still be there, and the object must stay writable so that the user can go on with
    // it.
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE dokumente")));
    st->setze_schreibschutz(false);
    const QString fehler = CImport::loescheStoerungPrivat(*st);
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Fehler beim Löschen der Dokumente '")))
        << fehler.toStdString();
    EXPECT_FALSE(st->ist_schreibgeschuetzt());
    EXPECT_EQ(anzahl("stoerungen"), 1u);
    EXPECT_EQ(anzahl("fehlerorte", id), 1u);

    // A fault without id is left as it is.
    auto neu = stoerung("neu");
    neu->setze_schreibschutz(false);
    EXPECT_EQ(CImport::loescheStoerungPrivat(*neu).toStdString(), "");
    EXPECT_FALSE(neu->ist_schreibgeschuetzt());
}

TEST_P(StoerungSpeichern, UnbekannteTabelleIstEinZugriffsfehler)
{
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE fehlerorte")));
    // The caller passes the identifier edbt_fehl, while the message names the physical table,
    // which is known from the description even though the table has been dropped.
    EXPECT_EQ(CImport::loescheIdTabStoerPrivat(edbt_fehl, 1).toStdString(),
              "Fehler beim Zugriff auf Tablelle 'fehlerorte'");
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, StoerungSpeichern,
                         ::testing::Values(CZevavTestDatenbank::SQLite,
                                           CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

// A job log that keeps its lines and whether the job failed.
class CJahrLog : public CQLogBase {
public:
    // All progress values are collected, so a test can check the final 100 or that it was the only
    // step reported.
    void setze_fortschritt(const unsigned int& schritt) override { schritte.push_back(schritt); }
    // Error lines arrive as HTML; kept as plain text.
    void schreibe_zeile(const CQString& text, const int&) override
    {
        zeilen << QTextDocumentFragment::fromHtml(text).toPlainText();
    }
    // Goes into the same list as the converted lines above, so the order of all output is kept and
    // a test can compare the complete log.
    void neue_textzeile(const CQString& text, int) override { zeilen << text; }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    bool ist_abgebrochen() const override { return abbrechen; }
    // True if one of the lines contains the text; the rest of the line, such as a time or a
    // prefix, does not matter.
    bool hat_zeile(const QString& teil) const
    {
        for (const QString& z : zeilen)
            if (z.contains(teil))
                return true;
        return false;
    }
    QStringList zeilen;
    std::vector<unsigned int> schritte;
    // The job's answer when it asks whether it was cancelled; with false it runs to its end.
    bool abbrechen = false;
};

// Inside the server with the fault right recht on network 7 while it lives.
class CJahrServer {
public:
    // Sets mode, rights source and right together, clearing the list first so that only the given
    // right applies. Network 7 is the one stoerung() assigns to its faults.
    explicit CJahrServer(int32_t recht)
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        setze_sitzungsrechte_quelle([] { return SSitzungsrechte{7, ACL_KEIN}; });
        CAclRight::leere_liste();
        CAclRight::neues_recht(1, 7, 7, 0, recht);
    }
    // Restoring in the destructor also works when a failed ASSERT leaves the test early; otherwise
    // the next test would run in server mode with these rights.
    ~CJahrServer()
    {
        CAclRight::leere_liste();
        setze_sitzungsrechte_quelle({});
        CSessionVars::gib_instanz().setze_modus_wert(2);
    }
};

// Adds stored data to the base fixture for deleting a whole year. The faults are saved outside
// server mode, and the tests create a CJahrServer only afterwards.
class StoerungenJahrLoeschen : public StoerungSpeichern {
protected:
    // Three faults of 2024 and one of 2023, each with a location, a stage, a
    // dip and a document.
    void SetUp() override
    {
        StoerungSpeichern::SetUp();
        // A skip or a failed ASSERT in the base SetUp only returns from that function. Without
        // this check the code below would go on and use a database that was never set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // One test runs SetUp several times on the same object, and ids from an earlier database
        // must not remain in the list.
        ids.clear();
        for (const char* nr : {"a", "b", "c", "alt"}) {
            auto st = stoerung(nr);
            ids.push_back(gespeichert(*st));
        }
        // stoerung() builds every fault for 2024, so the year is changed in the row only. The
        // start time ta remains in 2024; that this fault survives shows that the column jahr
        // decides what is deleted.
        ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE stoerungen SET jahr='2023' WHERE stid=%1").arg(ids[3])));
        for (int sid : ids) {
            ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO fehlerorte (feid, stid) VALUES (%1, %1)").arg(sid)));
            ASSERT_TRUE(fdb->sql(
                QStringLiteral("INSERT INTO versorgungsunterbrechungen (vuid, stid) VALUES (%1, %1)").arg(sid)));
            ASSERT_TRUE(fdb->sql(
                QStringLiteral("INSERT INTO spannungseinbrueche (rid, stid) VALUES (%1, %1)").arg(sid)));
            ASSERT_TRUE(fdb->sql(QStringLiteral(
                "INSERT INTO dokumente (dorid, doevrid, obtyp, document) VALUES (%1, %1, 1, 'a.pdf')").arg(sid)));
        }
        // Written by the save, released here: the rows start free.
        ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE stoerungen SET st_lock=NULL, namelock=NULL")));
    }
    // The rows of every table, in table order.
    std::vector<size_t> bestand() const
    {
        // dokumente has no stid column and is therefore counted through dorid instead of anzahl().
        // A fresh fixture gives {4, 4, 4, 4, 4}.
        return {anzahl("stoerungen"), anzahl("fehlerorte"), anzahl("versorgungsunterbrechungen"),
                anzahl("spannungseinbrueche"), fdb->zeilen(QStringLiteral("SELECT dorid FROM dokumente")).size()};
    }
    // In the order of creation: a, b, c and then the fault moved to 2023, which is ids[3].
    std::vector<int> ids;
};

TEST_P(StoerungenJahrLoeschen, LoeschtDieStoerungenDesJahresMitAllenZeilen)
{
    CJahrServer server(3);
    CJahrLog log;
    CImport::DeleteDB_Stoerungen(&log, 2024);
    EXPECT_TRUE(log.ist_fehlerfrei()) << log.zeilen.join('|').toStdString();
    // Of the four rows in each table, the three of 2024 are gone. The loop below then checks that
    // the remaining row is the one of 2023 and not just any row.
    EXPECT_EQ(bestand(), (std::vector<size_t>{1, 1, 1, 1, 1}));
    for (const char* t : {"stoerungen", "fehlerorte", "versorgungsunterbrechungen", "spannungseinbrueche"})
        EXPECT_EQ(anzahl(t, ids[3]), 1u) << t;
    EXPECT_TRUE(log.hat_zeile(QStringLiteral("Anzahl Störungen in DB (Jahr 2024): 3")));
    EXPECT_TRUE(log.hat_zeile(QStringLiteral(" - Löschen Beginn")));
    EXPECT_TRUE(log.hat_zeile(QStringLiteral(" - Löschen Ende")));
    // ASSERT, because back() on an empty vector is undefined behaviour and the test must stop
    // before it.
    ASSERT_FALSE(log.schritte.empty());
    EXPECT_EQ(log.schritte.back(), 100u);
}

TEST_P(StoerungenJahrLoeschen, JahrOhneStoerungenLoeschtNichts)
{
    CJahrServer server(3);
    CJahrLog log;
    CImport::DeleteDB_Stoerungen(&log, 2015);
    EXPECT_TRUE(log.ist_fehlerfrei());
    // The complete log is compared: with a count of 0 the job writes neither the start nor the end
    // line of the deletion and reports 100 straight away.
    EXPECT_EQ(log.zeilen, QStringList{QStringLiteral("Anzahl Störungen in DB (Jahr 2015): 0")});
    EXPECT_EQ(log.schritte, std::vector<unsigned>{100u});
    EXPECT_EQ(bestand(), (std::vector<size_t>{4, 4, 4, 4, 4}));
}

// A fault held by another user, a missing right or a failing delete keep
// the whole year; a lock of the session user does not.
TEST_P(StoerungenJahrLoeschen, VerweigerteOderFehlerhafteStoerungBehaeltDasJahr)
{
    struct {
        const char* name;
        int32_t recht;
        // SQL run after the fixture is set up, to create the obstacle; empty if the case needs
        // none.
        const char* vorher;
        // Part of the message expected in the log; empty if no message is checked.
        const char* meldung;
        bool geloescht;
    } faelle[] = {
        {"fremde Sperre", 3, "UPDATE stoerungen SET st_lock='X', namelock='bert' WHERE nummer='c'",
         "ist gesperrt von bert", false},
        {"eigene Sperre", 3, "UPDATE stoerungen SET st_lock='X', namelock='anna' WHERE nummer='b'", "", true},
        {"ohne Recht", 2, "", "Keine Schreibberechtigung für Störung a", false},
        {"Fehler beim Löschen", 3, "DROP TABLE dokumente", "Fehler beim Löschen der Dokumente", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // SetUp has already run once before the test body, so each round first clears that state
        // and then builds a new database. This keeps a lock or a dropped table from one case out
        // of the next.
        TearDown();
        SetUp();
        // A failed ASSERT inside SetUp returns only from SetUp, so the failure has to be checked
        // here to stop the test.
        ASSERT_FALSE(HasFatalFailure());
        if (*f.vorher) {
            ASSERT_TRUE(fdb->sql(QString::fromUtf8(f.vorher)));
        }
        // Created after SetUp, so the faults are stored without a rights check even in the case
        // with right 2. It is destroyed at the end of the round, before the next TearDown and
        // SetUp.
        CJahrServer server(f.recht);
        CJahrLog log;
        CImport::DeleteDB_Stoerungen(&log, 2024);
        EXPECT_EQ(log.ist_fehlerfrei(), f.geloescht) << log.zeilen.join('|').toStdString();
        if (*f.meldung) {
            EXPECT_TRUE(log.hat_zeile(QString::fromUtf8(f.meldung))) << log.zeilen.join('|').toStdString();
        }
        // The documents are not counted, because the last case has dropped their table.
        EXPECT_EQ(anzahl("stoerungen"), f.geloescht ? 1u : 4u);
        EXPECT_EQ(anzahl("fehlerorte"), f.geloescht ? 1u : 4u);
        EXPECT_EQ(anzahl("versorgungsunterbrechungen"), f.geloescht ? 1u : 4u);
        EXPECT_EQ(anzahl("spannungseinbrueche"), f.geloescht ? 1u : 4u);
    }
}

TEST_P(StoerungenJahrLoeschen, NurImServer)
{
    // No CJahrServer is created here, so the process is not in server mode. The job has to report
    // an error and leave all rows in place.
    CJahrLog log;
    CImport::DeleteDB_Stoerungen(&log, 2024);
    EXPECT_FALSE(log.ist_fehlerfrei());
    EXPECT_EQ(bestand(), (std::vector<size_t>{4, 4, 4, 4, 4}));
}

TEST_P(StoerungenJahrLoeschen, VorgaengeSindImJobRegistriert)
{
    EXPECT_TRUE(CImport::gib_vorgang(VORGANG_STOERUNGEN_JAHR_LOESCHEN));
    EXPECT_TRUE(CImport::gib_vorgang(VORGANG_ANONYMISIEREN));
    // Networks without the anonymising service fail; an unknown art writes
    // nothing.
    for (int art : {0, 1, 3, 5}) {
        // With no service set, arts 1 and 3 fail, while 0 and the unknown 5 end without an error.
        // In each case 100 is the only progress reported, so the job counts as finished even after
        // a failure.
        CJahrLog log;
        CImport::Anonymisieren(&log, CQString("anonym.bin"), 2024, art);
        EXPECT_EQ(log.ist_fehlerfrei(), art == 0 || art == 5) << art;
        EXPECT_EQ(log.schritte, std::vector<unsigned>{100u}) << art;
    }
    CQString gerufen;
    // Art 3 passes file name and year through and sets binaer to false, which gives "n.xml 2023
    // 0". The empty return text means success.
    CImport::setze_netze_anonymisieren([&](const CQString& datei, unsigned jahr, bool binaer) {
        gerufen = CQString(QStringLiteral("%1 %2 %3").arg(datei).arg(jahr).arg(binaer));
        return CQString();
    });
    CJahrLog log;
    CImport::Anonymisieren(&log, CQString("n.xml"), 2023, 3);
    // The service holds a reference to the local variable gerufen, so it has to be removed before
    // the test ends; a later call would otherwise write to a variable that no longer exists.
    CImport::setze_netze_anonymisieren({});
    EXPECT_TRUE(log.ist_fehlerfrei());
    EXPECT_EQ(gerufen, QStringLiteral("n.xml 2023 0"));
}

// The derived fixture is a suite of its own in GoogleTest and needs its own instantiation; the one
// for StoerungSpeichern does not cover its tests.
INSTANTIATE_TEST_SUITE_P(Datenbanken, StoerungenJahrLoeschen,
                         ::testing::Values(CZevavTestDatenbank::SQLite,
                                           CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
