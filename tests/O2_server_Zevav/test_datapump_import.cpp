// The data pump's XML import operations on SQLite and MariaDB: records go
// to the database only, a fault in two steps, refusals as texts.
#include "tests/O2_server_Zevav/datapump_testhilfen.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerung_xmlimport.h"
#include "zevav/model/xmlparser.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/client_aufruf.h"
#include "zevav/db/unterdaten_select.h"
#include "zevav/model/cversorgungsstufen.h"
#include "foundation/core/sessionvars.h"

#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>

using orvesta::test::CZevavTestDatenbank;

namespace {

// Sends networks and faults to the pump as import messages and checks the outcome twice: in the
// answer's errmsg and in the rows read back by SQL. A record is built as a model object, converted
// to a message, handed to fpumpe and then looked up by its row id. The last three tests add the
// XML reader, by pointing process-wide service hooks at the pump, or a trigger that makes the
// database refuse stages. Hooks, import mode and the parser's list of imported faults are global,
// so the tests that change them put them back when they end.
class DataPumpImport : public orvesta::test::CDataPumpTest {
protected:
    DataPumpImport() : CDataPumpTest("orv_pumpe_imp") {}

    // The second step of a fault's import into the row id, under network n.
    o2_zevav::MImportXMLStoerAntwort zweiter_schritt(int id, const CStoerung& st, const CGGDatensatzBasis& n)
    {
        // The expectation below covers the call alone. A refused import still returns true and
        // carries its reason in errmsg, so the answer goes back to the caller, who decides whether
        // a text is expected.
        o2_zevav::MImportXMLStoerAnfrage anfrage;
        anfrage.set_dbid(id);
        setze_stoerung(*anfrage.mutable_stoer(), st);
        basis_in_message(n, *anfrage.mutable_ggb());
        o2_zevav::MImportXMLStoerAntwort antwort;
        EXPECT_TRUE(fpumpe.importXMLStoer(anfrage, antwort));
        return antwort;
    }

    // Asks about the pump's memory, not the database: right after an import the row exists and the
    // answer is still false. It turns true once the network has been read through the pump.
    bool im_speicher(const CSchluessel& k)
    {
        o2_zevav::MNetzAnfrageSchluessel a;
        k.schreibe_in_nachricht(*a.mutable_schluessel());
        o2_zevav::MIstNetzVorhandenAntwort vor;
        EXPECT_TRUE(fpumpe.istNetzVorhanden(a, vor));
        return vor.vor();
    }
};

TEST_P(DataPumpImport, NetzNurInDieDatenbankNeuOderNachId)
{
    CGGDatensatz neu;
    neu.setze_schluessel(schluessel("X1"));
    neu.fbeschr = CQString("importiert");
    o2_zevav::MImportXMLNetzAnfrage anfrage;
    setze_netz(*anfrage.mutable_netz(), neu);
    o2_zevav::MImportXMLNetzAntwort antwort;
    ASSERT_TRUE(fpumpe.importXMLNetz(anfrage, antwort));
    EXPECT_FALSE(antwort.has_errmsg()) << antwort.errmsg();
    EXPECT_FALSE(im_speicher(neu.schluessel));

    // Reading by key finds the row in the database and brings the network into memory. The check
    // that it is not in memory therefore has to stand before this read; after it, the check could
    // no longer tell whether the import had loaded the network.
    o2_zevav::MNetzAnfrageSchluessel frage;
    neu.schluessel.schreibe_in_nachricht(*frage.mutable_schluessel());
    o2_zevav::MNetzAntwort gelesen;
    ASSERT_TRUE(fpumpe.gibNetzViaSchluessel(frage, gelesen));
    EXPECT_TRUE(im_speicher(neu.schluessel));
    const int id = gelesen.b().fiddatenbank();
    ASSERT_GT(id, 0);
    EXPECT_EQ(netzwert(id, "beschr"), QStringLiteral("importiert"));
    // Imported with unlock off: the row stays locked for the session.
    EXPECT_EQ(netzwert(id, "namelock"), QStringLiteral("anna"));

    // The same network again with its id: its row is updated, no new one.
    neu.fiddatenbank = id;
    // A changed description makes the update visible: the row id stays and the value moves from
    // "importiert" to "zweiter Import". The lock name left by the first import does not stop this
    // second one.
    neu.fbeschr = CQString("zweiter Import");
    setze_netz(*anfrage.mutable_netz(), neu);
    ASSERT_TRUE(fpumpe.importXMLNetz(anfrage, antwort));
    EXPECT_FALSE(antwort.has_errmsg()) << antwort.errmsg();
    EXPECT_EQ(netzwert(id, "beschr"), QStringLiteral("zweiter Import"));
    // The key must still lead to the same id. Had the second import added a row and moved the key
    // to it, the description check alone would not show it.
    o2_zevav::MGibNetzAnfrage nr;
    neu.schluessel.schreibe_in_nachricht(*nr.mutable_schluessel());
    o2_zevav::MGibNetzAntwort nr_antwort;
    ASSERT_TRUE(fpumpe.gibNetzID(nr, nr_antwort));
    EXPECT_EQ(nr_antwort.netzid(), id);

    // Held by another user: refused with the text.
    sql(QStringLiteral("UPDATE ux_netze SET sperre='X', namelock='bert' WHERE netzid=%1").arg(id));
    // Sends the same request that was just accepted, so the lock columns changed by the SQL above
    // are what makes the difference. The answer object is reused too, but it held no errmsg after
    // the previous call, so a text found now comes from this one.
    ASSERT_TRUE(fpumpe.importXMLNetz(anfrage, antwort));
    EXPECT_FALSE(antwort.errmsg().empty());
}

TEST_P(DataPumpImport, StoerungInZweiSchrittenErstNachDemLesenImSpeicher)
{
    const auto n = netz("N1");
    CStoerung st(0, 2);
    st.setze_schluessel(n->schluessel);
    st.setze_o(CQString("IMP1"));
    st.setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
    // Counted after the network exists and before the first step, so the later checks are
    // relative: the first step adds one row, the second adds none.
    const size_t vorher = anzahl_stoerungen();

    o2_zevav::MImportXMLInitStoerAnfrage erster;
    setze_stoerung(*erster.mutable_stoer(), st);
    o2_zevav::MImportXMLInitStoerAntwort erste_antwort;
    ASSERT_TRUE(fpumpe.importXMLInitStoer(erster, erste_antwort));
    ASSERT_FALSE(erste_antwort.has_errmsg()) << erste_antwort.errmsg();
    const int id = erste_antwort.dbid();
    ASSERT_GT(id, 0);
    EXPECT_EQ(anzahl_stoerungen(), vorher + 1);
    // Unlike the network import, which leaves its lock name in the row, the first step leaves the
    // fault's row unlocked. The next check shows that storing the row puts no fault into memory
    // either.
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("NULL"));
    EXPECT_EQ(anzahl_im_speicher(id), 0);

    // The number changes between the steps so that the row tells which step wrote last. "IMP1"
    // becomes "IMP1-voll" under the same id while the row count stays, which means the second step
    // fills the existing row.
    st.setze_o(CQString("IMP1-voll"));
    const o2_zevav::MImportXMLStoerAntwort zweite_antwort = zweiter_schritt(id, st, *n);
    EXPECT_FALSE(zweite_antwort.has_errmsg()) << zweite_antwort.errmsg();
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("IMP1-voll"));
    EXPECT_EQ(anzahl_stoerungen(), vorher + 1);

    // The same question is asked twice around LeseEineStoerung. It fails first, although the row
    // is complete in the database, and succeeds after the read, so the order of these calls is the
    // point of the check.
    o2_zevav::CStoerungAnfrage frage;
    frage.set_stid(id);
    o2_zevav::CStoerungAntwort gefunden;
    EXPECT_FALSE(fpumpe.stoerung(frage, gefunden));
    o2_zevav::MLeseEineStoerungAnfrage lies;
    lies.set_dbid(id);
    o2_zevav::MLeseEineStoerungAntwort gelesen;
    ASSERT_TRUE(fpumpe.LeseEineStoerung(lies, gelesen));
    ASSERT_TRUE(fpumpe.stoerung(frage, gefunden));
    EXPECT_EQ(gefunden.nummer(), "IMP1-voll");
}

TEST_P(DataPumpImport, AbgelehnteSchritteAlsText)
{
    const auto n = netz("N1");
    CStoerung st(0, 2);
    // A copy of the key is changed, so the stored network's own key stays intact for the second
    // half of the test, where st gets it back.
    CSchluessel ohne_netz = n->schluessel;
    ohne_netz.netz_nr = CQString("N88");
    st.setze_schluessel(ohne_netz);
    st.setze_o(CQString("IMP2"));
    o2_zevav::MImportXMLInitStoerAnfrage erster;
    setze_stoerung(*erster.mutable_stoer(), st);
    // Overwrites whatever network id the conversion put into the message. With -1 here and the
    // number N88 in the key, neither the id nor the key leads to a stored network.
    erster.mutable_stoer()->mutable_b()->set_netzid(-1);
    const size_t vorher = anzahl_stoerungen();
    o2_zevav::MImportXMLInitStoerAntwort antwort;
    ASSERT_TRUE(fpumpe.importXMLInitStoer(erster, antwort));
    // A refusal shows in three places: no usable row id, a text for the user, and an unchanged row
    // count. The call itself still returns true.
    EXPECT_EQ(antwort.dbid(), -1);
    EXPECT_FALSE(antwort.errmsg().empty());
    EXPECT_EQ(anzahl_stoerungen(), vorher);

    // The second step on a row another user holds: refused, row unchanged.
    CStoerung* gespeichert = stoerung(n, QStringLiteral("IMP3"));
    const int id = gespeichert->gib_iddatenbank();
    sperre_fuer(id, "bert");
    // With the valid network key restored, the missing network can no longer be the cause, and the
    // refusal below comes from the lock held by "bert".
    st.setze_schluessel(n->schluessel);
    st.setze_o(CQString("IMP3-neu"));
    const o2_zevav::MImportXMLStoerAntwort zweite = zweiter_schritt(id, st, *n);
    EXPECT_FALSE(zweite.errmsg().empty());
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("IMP3"));
}

// A client's XML import of one fault against the pump: the reader hands
// the fault on through the two import steps as the server client sends
// them. One row per fault number, holding the file's data, and no row for
// a fault that was not stored as new.
TEST_P(DataPumpImport, XmlImportEineZeileJeStoerungsnummer)
{
    // This is a reference to the global table, so assigning to its members redirects the XML
    // reader at once. The copy on the next line has to be taken before the first assignment.
    SXmlImportDienste& dienste = gib_xml_import_dienste();
    const SXmlImportDienste vorher = dienste;
    // Restoring in a destructor also covers an ASSERT that leaves the test early. The new hooks
    // capture this test object, so they must not stay in the global table after it is gone.
    struct SZurueck {
        SXmlImportDienste& d;
        SXmlImportDienste alt;
        ~SZurueck()
        {
            d = alt;
            setze_mode_stoerungs_import(0);
            CXmlParser::leere_importierte_stoerungen();
        }
    } zurueck{dienste, vorher};
    // Plays the client's part for the first step: the fault becomes a message, and the answer goes
    // back as the pair of row id and text that the reader expects. A refusal travels as -1 with a
    // text, an acceptance as the new id with an empty text.
    dienste.import_init_stoerung = [this](CSt_base& s, int) {
        o2_zevav::MImportXMLInitStoerAnfrage a;
        setze_stoerung(*a.mutable_stoer(), dynamic_cast<CStoerung&>(s));
        o2_zevav::MImportXMLInitStoerAntwort antwort;
        EXPECT_TRUE(fpumpe.importXMLInitStoer(a, antwort));
        return std::make_pair(antwort.dbid(), CQString(QString::fromStdString(antwort.errmsg())));
    };
    dienste.import_stoerung = [this](int dbid, CSt_base& s, const CNetzZeiger& halter) {
        o2_zevav::MImportXMLStoerAnfrage a;
        a.set_dbid(dbid);
        setze_stoerung(*a.mutable_stoer(), dynamic_cast<CStoerung&>(s));
        basis_in_message(*halter, *a.mutable_ggb());
        o2_zevav::MImportXMLStoerAntwort antwort;
        EXPECT_TRUE(fpumpe.importXMLStoer(a, antwort));
        return CQString(QString::fromStdString(antwort.errmsg()));
    };

    auto n = netz("N1");
    // The rights sit on the network objects. The case with N2 depends on this: its fault is
    // otherwise as new as the one in the first case, but adds no row.
    n->setze_sschreibrechte(true);
    auto ohne_recht = netz("N2");
    ohne_recht->setze_sschreibrechte(false);
    QTemporaryDir verz;
    ASSERT_TRUE(verz.isValid());
    const CQString datei(verz.filePath(QStringLiteral("stoerung.xml")));

    // The flag aus_datei speaks of the row stored beforehand, not of a new one. In the second case
    // X-2 is stored with "alt"; the import adds X-2Z with "aus Datei" and X-2 keeps "alt", hence
    // false and one new row. In the third case the row X-3 itself changes to "aus Datei" and no
    // row is added.
    const struct {
        unsigned modus;
        const char* netz;
        bool gespeichert;  // a fault of that number is stored
        const char* loeschen;  // "st_delete" of the file, or null
        const char* umbenannt;  // the number the imported fault gets, or null
        bool aus_datei;  // the stored row takes the file's data
        int neue_zeilen;
    } faelle[] = {
        {1, "N1", false, nullptr, nullptr, false, 1},  // new
        {1, "N1", true, nullptr, "Z", false, 1},       // renamed
        {2, "N1", true, nullptr, nullptr, true, 0},    // overwritten
        {3, "N1", true, nullptr, nullptr, true, 0},    // merged
        {0, "N1", true, nullptr, nullptr, false, 0},   // skipped: already present
        {2, "N1", true, "Ja", nullptr, false, 0},      // skipped: deletion not allowed
        {1, "N2", false, nullptr, nullptr, false, 0},  // skipped: no write right
    };
    int lfd = 0;
    for (const auto& f : faelle) {
        // All cases share one database, so each gets its own number, X-1 to X-7. A row left by an
        // earlier case can then not pass for an existing fault in a later one.
        const QString nummer = QStringLiteral("X-%1").arg(++lfd);
        SCOPED_TRACE(nummer.toStdString());
        int id = -1;
        if (f.gespeichert) {
            CStoerung* st = neue_stoerung(n, nummer.toUtf8().constData());
            st->setze_bemerkung(CQString("alt"));
            const bool behalten = false;
            // An empty text means the fault was stored. The id is taken afterwards, since the
            // checks on the old row below look it up by this id.
            ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, behalten), CQString());
            id = st->gib_iddatenbank();
            ASSERT_GT(id, 0);
        }
        // Taken after the existing fault is stored, so the difference checked later counts just
        // the rows that the import added.
        const size_t zeilen = anzahl_stoerungen();
        setze_mode_stoerungs_import(f.modus);
        // The file is written anew for each case, with the network, the number and the optional
        // deletion mark varying. Without a value in loeschen the st_delete element is left out
        // altogether rather than written empty.
        orvesta::test::schreibe_datei(
            datei.toStdString(),
            std::string("<VDN-Daten><Version>FNN-2020-01-Zel</Version><Stoerungsdaten><Berichtsjahr>2024"
                        "</Berichtsjahr><Stoerung><Organisationsinformationen><Netzbetreibernummer_XN>10042"
                        "</Netzbetreibernummer_XN><Netznummer_N>") +
                f.netz + "</Netznummer_N><Stoerungsnummer_O>" + nummer.toStdString() +
                "</Stoerungsnummer_O></Organisationsinformationen><Netzbeschreibung><Spannungsgruppe_XU>2"
                "</Spannungsgruppe_XU></Netzbeschreibung>" +
                (f.loeschen ? std::string("<st_delete>") + f.loeschen + "</st_delete>" : std::string()) +
                "<Bemerkungen>aus Datei</Bemerkungen></Stoerung></Stoerungsdaten></VDN-Daten>\n");
        SStoerungXmlLeseauftrag auftrag;
        auftrag.datei = datei;
        lies_stoerungen_xml(auftrag);
        // The parser keeps the imported faults beyond the run. Emptying the list here keeps one
        // case from carrying its faults into the next.
        CXmlParser::leere_importierte_stoerungen();

        EXPECT_EQ(anzahl_stoerungen(), zeilen + static_cast<size_t>(f.neue_zeilen));
        const auto zaehle = [](const QString& bedingung) {
            QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM ux_stoerungen WHERE ") + bedingung) && q.next());
            return q.value(0).toInt();
        };
        // The condition reads as (gespeichert or neue_zeilen) ? 1 : 0. X-2 counts 1 because the
        // renamed copy has another number, X-3 counts 1 because it was overwritten in place, and
        // X-7 counts 0 because nothing was stored before or by the import.
        EXPECT_EQ(zaehle(QStringLiteral("nummer='%1'").arg(nummer)), f.gespeichert || f.neue_zeilen ? 1 : 0);
        if (f.gespeichert) {
            EXPECT_EQ(wert(id, "coment"), f.aus_datei ? QStringLiteral("aus Datei") : QStringLiteral("alt"));
        }
        if (f.neue_zeilen) {
            const QString neu = f.umbenannt ? nummer + QLatin1String(f.umbenannt) : nummer;
            EXPECT_EQ(zaehle(QStringLiteral("nummer='%1' AND coment='aus Datei'").arg(neu)), 1);
        }
        // Nothing is left without its number.
        EXPECT_EQ(zaehle(QStringLiteral("nummer IS NULL OR nummer=''")), 0);
    }
}

// The desktop in client mode imports a network and then its fault file
// twice through the pump: the network imported in the same run is found,
// the fault and its stage are stored once, the second run finds the stored
// fault and says so in its counts; a fault of a missing network writes
// nothing.
TEST_P(DataPumpImport, ClientImportSpeichertJedeStoerungEinmal)
{
    SXmlImportDienste& dienste = gib_xml_import_dienste();
    SStoerungslisteDienste& liste = gib_stoerungsliste_dienste();
    // Held by value, unlike the two references above: these services are exchanged as a whole
    // through a setter, while the others are changed in place.
    const SNetzServerDienste netz_vorher = gib_netz_server_dienste();
    const int modus_vorher = CSessionVars::gib_instanz().gib_modus();
    struct SZurueck {
        SXmlImportDienste& d;
        SXmlImportDienste alt;
        SStoerungslisteDienste& l;
        SStoerungslisteDienste l_alt;
        SNetzServerDienste n_alt;
        int modus;
        ~SZurueck()
        {
            d = alt;
            l = l_alt;
            setze_netz_server_dienste(n_alt);
            CSessionVars::gib_instanz().setze_modus_wert(modus);
            setze_mode_stoerungs_import(0);
            CXmlParser::leere_importierte_stoerungen();
        }
    } zurueck{dienste, dienste, liste, liste, netz_vorher, modus_vorher};
    // Client and pump share this process: each call to the pump runs in the
    // server's access mode, as it would in kora_server.
    struct SAufDemServer {
        // The guard sets fixed values and does not remember the mode it found. It is right just
        // for calls made during a client run, where the mode is 2 before and after; used
        // elsewhere, or nested, it would leave mode 2 behind.
        SAufDemServer() { CSessionVars::gib_instanz().setze_modus_wert(1); }
        ~SAufDemServer() { CSessionVars::gib_instanz().setze_modus_wert(2); }
    };
    dienste.import_init_stoerung = [this](CSt_base& s, int) {
        const SAufDemServer server;
        o2_zevav::MImportXMLInitStoerAnfrage a;
        setze_stoerung(*a.mutable_stoer(), dynamic_cast<CStoerung&>(s));
        o2_zevav::MImportXMLInitStoerAntwort antwort;
        EXPECT_TRUE(fpumpe.importXMLInitStoer(a, antwort));
        return std::make_pair(antwort.dbid(), CQString(QString::fromStdString(antwort.errmsg())));
    };
    dienste.import_stoerung = [this](int dbid, CSt_base& s, const CNetzZeiger& halter) {
        const SAufDemServer server;
        // The base record of the network lookup, as the client holds it.
        EXPECT_TRUE(halter);
        o2_zevav::MImportXMLStoerAnfrage a;
        a.set_dbid(dbid);
        setze_stoerung(*a.mutable_stoer(), dynamic_cast<CStoerung&>(s));
        // The expectation above records a missing record but does not leave the lambda. Without
        // this check a null pointer would be dereferenced; with it, the request goes out without
        // the network part.
        if (halter) basis_in_message(*halter, *a.mutable_ggb());
        o2_zevav::MImportXMLStoerAntwort antwort;
        EXPECT_TRUE(fpumpe.importXMLStoer(a, antwort));
        return CQString(QString::fromStdString(antwort.errmsg()));
    };
    // Starts from a copy of the current services, so the base record lookup is redirected and the
    // other entries stay as they were.
    SNetzServerDienste netz_dienste = netz_vorher;
    netz_dienste.gib_datensatz_basis = [this](const CSchluessel& k) -> CNetzZeiger {
        const SAufDemServer server;
        o2_zevav::MGibDatensatzBasisAnfrage a;
        k.schreibe_in_nachricht(*a.mutable_schluessel());
        o2_zevav::MGibDatensatzBasisAntwort antwort;
        EXPECT_TRUE(fpumpe.gib_datensatz_basis(a, antwort));
        if (!antwort.found()) return nullptr;
        auto basis = std::make_shared<CGGDatensatzBasis>();
        basis_aus_message(*basis, antwort.b());
        return basis;
    };
    setze_netz_server_dienste(netz_dienste);
    // A null result tells the reader that no such fault is stored, which lets the first run import
    // it. Otherwise the fault is rebuilt from the two parts of the answer, its base and its data.
    // The third parameter is not used.
    liste.finde_stoerung_mit_nummer_beim_server = [this](const CQString& nummer, const CGGDatensatzBasis& netz,
                                                         const CStoerung*) -> CStoerung* {
        const SAufDemServer server;
        o2_zevav::MGibVorhStoerAnfrage a;
        a.set_nummer(nummer.toStdString());
        netz.schluessel.schreibe_in_nachricht(*a.mutable_nschluessel());
        o2_zevav::MGibVorhStoerAntwort antwort;
        EXPECT_TRUE(fpumpe.gib_vorhandene_stoerung(a, antwort));
        if (!antwort.has_stoer()) return nullptr;
        return CImport::stoerung_aus_nachricht(antwort.stoer().b(), antwort.stoer().st());
    };

    // The network goes to the database only, as the client's import sends it.
    CGGDatensatz neu;
    neu.setze_schluessel(schluessel("N7"));
    o2_zevav::MImportXMLNetzAnfrage netz_anfrage;
    setze_netz(*netz_anfrage.mutable_netz(), neu);
    o2_zevav::MImportXMLNetzAntwort netz_antwort;
    ASSERT_TRUE(fpumpe.importXMLNetz(netz_anfrage, netz_antwort));
    ASSERT_FALSE(netz_antwort.has_errmsg()) << netz_antwort.errmsg();
    // With the network absent from memory, the following run can find it just by way of the
    // database. Had it been loaded already, the test would not prove that a freshly imported
    // network is found.
    ASSERT_FALSE(im_speicher(neu.schluessel));

    QTemporaryDir verz;
    ASSERT_TRUE(verz.isValid());
    const CQString datei(verz.filePath(QStringLiteral("stoerung.xml")));
    // Only the network number varies. The fault number stays IMP-1, so a second run over the same
    // file meets the fault stored by the first.
    const auto schreibe = [&](const char* netznummer) {
        orvesta::test::schreibe_datei(
            datei.toStdString(),
            std::string("<VDN-Daten><Version>FNN-2020-01-Zel</Version><Stoerungsdaten><Berichtsjahr>2024"
                        "</Berichtsjahr><Stoerung><Organisationsinformationen><Netzbetreibernummer_XN>10042"
                        "</Netzbetreibernummer_XN><Netznummer_N>") +
                netznummer +
                "</Netznummer_N><Stoerungsnummer_O>IMP-1</Stoerungsnummer_O></Organisationsinformationen>"
                "<Netzbeschreibung><Spannungsgruppe_XU>2</Spannungsgruppe_XU></Netzbeschreibung>"
                "<Bemerkungen>aus Datei</Bemerkungen></Stoerung></Stoerungsdaten></VDN-Daten>\n");
    };
    const auto zaehle = [](const QString& bedingung) {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM ux_stoerungen WHERE ") + bedingung) && q.next());
        return q.value(0).toInt();
    };
    // Client mode holds for the read alone and is put back before the database is checked. The
    // counts are returned by value, so the results of several runs can be compared side by side.
    const auto importiere = [&] {
        CSessionVars::gib_instanz().setze_modus_wert(2);
        SStoerungXmlLeseauftrag auftrag;
        auftrag.datei = datei;
        const SStoerungXmlLesung lesung = lies_stoerungen_xml(auftrag);
        CSessionVars::gib_instanz().setze_modus_wert(modus_vorher);
        CXmlParser::leere_importierte_stoerungen();
        return lesung.zaehler;
    };

    // Mode 0 skips a fault that is already present, so the second run must report one skipped and
    // none read. A mode that overwrites would leave the row count the same and hide whether the
    // fault was recognised.
    setze_mode_stoerungs_import(0);
    schreibe("N7");
    const size_t zeilen = anzahl_stoerungen();
    const SStoerungImport erster = importiere();
    EXPECT_EQ(erster.gelesen, 1);
    EXPECT_EQ(erster.uebersprungen, 0);
    EXPECT_EQ(anzahl_stoerungen(), zeilen + 1);
    EXPECT_EQ(zaehle(QStringLiteral("nummer='IMP-1' AND coment='aus Datei'")), 1);

    // The same file again: the stored fault is found, nothing new is written.
    const SStoerungImport zweiter = importiere();
    // The counts belong to a single run: the fault read in the first run does not appear here
    // again.
    EXPECT_EQ(zweiter.gelesen, 0);
    EXPECT_EQ(zweiter.uebersprungen, 1);
    EXPECT_EQ(anzahl_stoerungen(), zeilen + 1);
    EXPECT_EQ(zaehle(QStringLiteral("nummer='IMP-1'")), 1);

    // A network nobody stored: refused, no row.
    schreibe("N99");
    const SStoerungImport ohne_netz = importiere();
    EXPECT_EQ(ohne_netz.gelesen, 0);
    EXPECT_EQ(ohne_netz.uebersprungen, 1);
    EXPECT_EQ(anzahl_stoerungen(), zeilen + 1);
}

// Stages whose rows the database refuses: neither step leaves a part of
// the fault behind, and both say so.
TEST_P(DataPumpImport, StoerungOhneGespeicherteStufenHinterlaesstNichts)
{
    const auto n = netz("N1");
    CStoerung st(0, 2);
    st.setze_schluessel(n->schluessel);
    st.setze_o(CQString("IMP-VU"));
    st.setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
    // The stage is created inside the fault, so converting st to a message sends it along. It is
    // the part that the trigger below will refuse.
    CVersorgungsstufen* stufe = st.neue_versorgungsstufe(true);
    stufe->setze_beginn_direkt(CZeitVDN(5, 3, 2024, 6, 10, 0, 0));
    stufe->setze_ende_direkt(CZeitVDN(5, 3, 2024, 7, 10, 0, 0));
    stufe->setze_anz_unterbr_kunden_direkt(12);

    const QString stufen = CIDataBase::gib_tabellenname(edbt_vu);
    const bool sqlite = GetParam() == CZevavTestDatenbank::SQLite;
    const auto verbiete_stufen = [&] {
        // The two databases need different trigger texts, but both refuse an insert into the stage
        // table and nothing else. The fault's own row could still be written. A failed assertion
        // in here leaves the lambda, not the test.
        ASSERT_TRUE(sql(sqlite ? QStringLiteral("CREATE TRIGGER keine_stufen BEFORE INSERT ON %1 "
                                                "BEGIN SELECT RAISE(ABORT, 'keine Stufen'); END")
                                         .arg(stufen)
                               : QStringLiteral("CREATE TRIGGER keine_stufen BEFORE INSERT ON %1 FOR EACH ROW "
                                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'keine Stufen'")
                                     .arg(stufen)));
    };
    const auto erlaube_stufen = [&] { ASSERT_TRUE(sql(QStringLiteral("DROP TRIGGER keine_stufen"))); };
    const size_t vorher = anzahl_stoerungen();

    verbiete_stufen();
    o2_zevav::MImportXMLInitStoerAnfrage erster;
    setze_stoerung(*erster.mutable_stoer(), st);
    o2_zevav::MImportXMLInitStoerAntwort abgelehnt;
    ASSERT_TRUE(fpumpe.importXMLInitStoer(erster, abgelehnt));
    EXPECT_FALSE(abgelehnt.errmsg().empty());
    EXPECT_EQ(abgelehnt.dbid(), -1);
    // The trigger does not touch the fault table, so an unchanged count means that the fault's row
    // went away together with the refused stage.
    EXPECT_EQ(anzahl_stoerungen(), vorher);
    erlaube_stufen();

    // Stored with its stage; the second step's rewrite is refused whole.
    o2_zevav::MImportXMLInitStoerAntwort gespeichert;
    // Sends the very request that was refused before. Its success with the trigger gone shows that
    // the stage was the sole obstacle.
    ASSERT_TRUE(fpumpe.importXMLInitStoer(erster, gespeichert));
    ASSERT_FALSE(gespeichert.has_errmsg()) << gespeichert.errmsg();
    const int id = gespeichert.dbid();
    ASSERT_GT(id, 0);
    const auto stufen_der_stoerung = [&] {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=%3")
                               .arg(stufen, CIDataBase::gib_spaltenname_vu(CUnterdatenSpalten::edbv_stid))
                               .arg(id)) &&
                    q.next());
        return q.value(0).toInt();
    };
    // The trigger blocks inserts but not deletions, so a rewrite could remove the old stage and
    // then fail on the new one. Comparing with this count after the refused step shows that the
    // old stage is still there, just as the old number shows that the fault's row was not changed.
    const int stufen_vorher = stufen_der_stoerung();
    EXPECT_EQ(stufen_vorher, 1);
    verbiete_stufen();
    st.setze_o(CQString("IMP-VU-neu"));
    const o2_zevav::MImportXMLStoerAntwort zweite_antwort = zweiter_schritt(id, st, *n);
    EXPECT_FALSE(zweite_antwort.errmsg().empty());
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("IMP-VU"));
    EXPECT_EQ(stufen_der_stoerung(), stufen_vorher);
    erlaube_stufen();
}

// Each test runs once per database, and GetParam tells it which one it has; the stage test needs
// this to choose its trigger text.
INSTANTIATE_TEST_SUITE_P(Datenbanken, DataPumpImport,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
