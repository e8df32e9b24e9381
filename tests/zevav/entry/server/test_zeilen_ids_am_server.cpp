// A fault's job orders, protection rows and voltage dips entered on this
// desktop (a client without an open database) and saved through a
// kora_server process keep the ids the server stored them under: each later
// save updates the same row instead of deleting it and writing it anew, so
// what is keyed by a row's id (the job-order history) stays with it.
#include "tests/zevav/entry/server/am_server_testhilfe.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/client_registrierung.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/schutz.h"
#include "zevav/model/spannungseinbruch.h"
#include "zevav/model/strom_datenstruktur.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <csignal>
#include <functional>

namespace {

using entry_am_server::CAnmeldung;
using entry_am_server::CInstallation;
using entry_am_server::CDesktopKundenversion;
using entry_am_server::lies;

using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

// One fixed day, so rows differ by hour and minute alone: zeit(6, 2) is 06:02.
CZeitVDN zeit(int stunde, int minute) { return CZeitVDN(5, 3, 2024, stunde, minute, 0, 0); }

// One kind of sub-record: the customer version and capture mode that store
// it, its table, how the desktop adds a row and where the fault holds them.
struct SZeilenart {
    const char* name;
    // Used on both sides: SetUp writes it to the server's control file and the test sets it for
    // the desktop. The two have to agree.
    unsigned kunde;
    int erfassungsmodus;
    const char* tabelle;
    // Index of the id column within the row's data on the desktop; the SQL queries use the column
    // name rid instead.
    unsigned spalte_id;
    // The second argument is the row's number, which goes into its texts and times so that two
    // rows can be told apart.
    std::function<void(CStoerung&, int)> neue_zeile;
    // Returns pointers into the fault's rows; the fault keeps owning them.
    std::function<std::vector<CDBDaten*>(CStoerung&)> zeilen;
    bool mit_historie;
};

// Turns a typed row list into its common data base, so the test handles the three kinds alike. The
// pointers stay valid only as long as the rows do.
template <class T>
std::vector<CDBDaten*> daten_von(const std::vector<T*>& liste)
{
    std::vector<CDBDaten*> d;
    for (T* z : liste) d.push_back(&z->gib_daten());
    return d;
}

// Built at the first call, which happens while the tests are registered, and kept for the whole
// run.
const std::vector<SZeilenart>& zeilenarten()
{
    static const std::vector<SZeilenart> arten = {
        {"Auftrag", 24, 0, "ux_auftraege", CAuftrag::SPALTE_ID,
         [](CStoerung& st, int n) {
             CAuftrag* a = st.neuer_auftrag();
             a->setze_neu();
             a->setze_art(CQString("1"));
             a->setze_einsatzort(CQString("4"));
             // The first row gets "ONS 1", the text by which the history check at the end
             // recognizes it.
             a->setze_string(CAuftrag::SPALTE_STATIONSNUMMER, CQString(QStringLiteral("ONS %1").arg(n)));
         },
         [](CStoerung& st) { return daten_von(st.gib_auftraege()); }, true},
        {"Schutz", 33, 0, "ux_schutzdaten", CSchutz::SPALTE_ID,
         [](CStoerung& st, int n) {
             CSchutz* s = st.neuer_schutz();
             s->initialisiere(zeit(6, n), CQString(QStringLiteral("UW %1").arg(n)), CQString("F1"));
             s->setze_string(CSchutz::SPALTE_ART, CQString("3"));
         },
         [](CStoerung& st) { return daten_von(st.gib_schutz()); }, false},
        {"Einbruch", 33, 4, "ux_spannungseinbrueche", CSpannungseinbruch::SPALTE_ID,
         [](CStoerung& st, int n) {
             CSpannungseinbruch* e = st.neuer_spgeinbruch();
             e->initialisiere(zeit(6, n));
             // Row 1 gets 101 and row 2 gets 102.
             e->setze_uint(CSpannungseinbruch::SPALTE_DAUER, 100 + n);
         },
         [](CStoerung& st) { return daten_von(st.gib_spannungseinbrueche()); }, false},
    };
    return arten;
}

// GoogleTest finds this by the argument's type and prints the name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const SZeilenart& art, std::ostream* os) { *os << art.name; }

// Ids in the order in which the fault holds its rows. A row not yet saved gives -1.
std::vector<int> ids(const SZeilenart& art, CStoerung& st)
{
    std::vector<int> werte;
    for (const CDBDaten* d : art.zeilen(st)) werte.push_back(d->gib_int(art.spalte_id, true));
    return werte;
}

class ZeilenIdsAmServer : public entry_am_server::NetzAmServer,
                          public testing::WithParamInterface<SZeilenart> {
protected:
    void SetUp() override
    {
        NetzAmServer::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it has to be asked
        // for here before its results are used.
        if (HasFatalFailure()) return;
        // Written before the test body starts the server process, which therefore finds the
        // customer version at its start.
        schreibe_steuerdatei(fstrom_name, GetParam().kunde);
    }
    QString gespeicherte_ids(const SZeilenart& art, int stid) const
    {
        return abfrage(QStringLiteral("SELECT rid FROM %1 WHERE stid=%2 ORDER BY rid")
                           .arg(QLatin1String(art.tabelle))
                           .arg(stid));
    }
};

// Builds the form in which abfrage returns several rows: 7 and 9 become "7|9". The order is kept
// and not sorted, while the query sorts by rid, so a comparison also requires ascending ids in the
// fault.
QString verbunden(const std::vector<int>& werte)
{
    QStringList t;
    for (int w : werte) t << QString::number(w);
    return t.join(QLatin1Char('|'));
}

TEST_P(ZeilenIdsAmServer, ZeilenBehaltenIhreIdsUeberAlleSpeicherungen)
{
    const SZeilenart& art = GetParam();
    CDesktopKundenversion desktop(art.kunde);
    // With no database open on the desktop, the ids can reach its rows only through the server's
    // answers.
    ASSERT_EQ(gib_zevav_datenbank(), nullptr);
    const CInstallation installation;
    // The rows' columns come from this description, so it is read before the first row is created.
    // The three tables are checked whatever the parameter.
    ASSERT_TRUE(CIDataBase::lese_datenbeschreibung_ohne_datenbank());
    ASSERT_NE(gib_db_tabelle(CAuftrag::TABELLE), nullptr);
    ASSERT_NE(gib_db_tabelle(CSchutz::TABELLE), nullptr);
    ASSERT_NE(gib_db_tabelle(CSpannungseinbruch::TABELLE), nullptr);

    std::vector<std::unique_ptr<CStoerung>> ablage;
    const auto netz = std::make_shared<CGGDatensatz>();
    netz->schluessel = fschluessel;
    netz->fiddatenbank = fnetz_id;
    // Entered in the global network list for the desktop side and taken out again at the end.
    gib_netzliste().push_back(netz);
    auto* st = new CStoerung(art.erfassungsmodus, fschluessel.spgruppe);
    ablage.emplace_back(st);
    st->setze_schluessel(fschluessel);
    st->setze_gg(netz);
    st->setze_o(CQString("S-IDS"));
    st->setze_ta(zeit(6, 0));
    art.neue_zeile(*st, 1);
    ASSERT_EQ(ids(art, *st), std::vector<int>{-1});

    CKoraProzess kora(fverz.qpfad(), {QStringLiteral("-console")});
    ASSERT_TRUE(kora.ist_gestartet());
    const QString ziel = warte_auf_bereitschaft(kora);
    ASSERT_FALSE(ziel.isEmpty()) << kora.ausgabe().toStdString() << kora.fehler().toStdString();
    QMap<QString, QString> e;
    e.insert(QStringLiteral("OV2-Host"), ziel.section(QLatin1Char(':'), 0, 0));
    e.insert(QStringLiteral("OV2-Port"), ziel.section(QLatin1Char(':'), 1, 1));
    CClientVerbindung::setze_einstellungen_fuer_test(e);
    if (QString::number(CClientVerbindung::gib_instanz().gib_ziel().port) != ziel.section(QLatin1Char(':'), 1, 1))
        GTEST_SKIP() << "Verbindung schon zu einem anderen Server: Test allein starten";
    // Held by a pointer so that the login can be ended before the server is stopped, not only at
    // the end of the scope.
    auto anna = std::make_unique<CAnmeldung>("anna", "Kennwort-Anna", "pc-zeilen-ids");
    ASSERT_TRUE(anna->ist_angemeldet());
    registriere_zevav_client();

    // The new fault: its row takes the id the server stored it under.
    ASSERT_EQ(CImport::o2_client_neueStoerung(*st), CQString());
    const int id = st->gib_iddatenbank();
    ASSERT_GT(id, 0);
    const std::vector<int> erste = ids(art, *st);
    ASSERT_EQ(erste.size(), 1u);
    EXPECT_GT(erste[0], 0);
    EXPECT_EQ(gespeicherte_ids(art, id), verbunden(erste));
    // Works for a single row only: a text such as "7|9" converts to 0 and is stopped by the next
    // check.
    const int gespeichert = gespeicherte_ids(art, id).toInt();
    ASSERT_GT(gespeichert, 0);
    // A row of another fault above it: a row written anew could not take
    // the freed id again.
    abfrage(QStringLiteral("INSERT INTO %1 (rid, stid) VALUES (%2, %3)")
                .arg(QLatin1String(art.tabelle))
                .arg(gespeichert + 1)
                .arg(id + 1000));
    // The history row is tied to the order by its id alone. If the order were written anew under
    // another id, this row would no longer match it.
    if (art.mit_historie) {
        abfrage(QStringLiteral("CREATE TABLE IF NOT EXISTS ORVESTA_AUFTRAG_HISTORIE (RID INTEGER, DATUM "
                               "VARCHAR(20), AUFTRAGSSTATUS VARCHAR(20))"));
        abfrage(QStringLiteral("INSERT INTO ORVESTA_AUFTRAG_HISTORIE VALUES (%1, '2024-03-05', 'angelegt')")
                    .arg(gespeichert));
    }

    // Saved again with a second row added: the first keeps its id, the
    // second takes the one the save stored it under.
    art.neue_zeile(*st, 2);
    ASSERT_EQ(CImport::o2_client_SchreibeStoerung(*st, false, -1, false), CQString());
    // With a first id of 7, the foreign row occupies 8. The first row must still show 7; the
    // second may have any other positive id, so no particular numbering is assumed.
    const std::vector<int> zweite = ids(art, *st);
    ASSERT_EQ(zweite.size(), 2u);
    EXPECT_EQ(zweite[0], erste[0]);
    EXPECT_GT(zweite[1], 0);
    EXPECT_NE(zweite[1], zweite[0]);
    EXPECT_EQ(gespeicherte_ids(art, id), verbunden(zweite));

    // Saved once more unchanged: the same rows, one each.
    ASSERT_EQ(CImport::o2_client_SchreibeStoerung(*st, false, -1, false), CQString());
    // Checks both sides: the desktop's ids are unchanged, and the table holds no duplicate or
    // renumbered row.
    EXPECT_EQ(ids(art, *st), zweite);
    EXPECT_EQ(gespeicherte_ids(art, id), verbunden(zweite));

    // A fresh copy from the server, owned by ablage, must list the same ids in the same order.
    CStoerung* wieder = lies(id, ablage);
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(ids(art, *wieder), zweite);
    if (art.mit_historie) {
        // The join returns the order's text only if the history row's id still belongs to an order
        // of this fault. The second order has no history, so exactly one value is expected.
        EXPECT_EQ(abfrage(QStringLiteral("SELECT a.nr FROM ux_auftraege a JOIN ORVESTA_AUFTRAG_HISTORIE h "
                                         "ON h.RID = a.rid WHERE a.stid=%1")
                              .arg(id)),
                  QStringLiteral("ONS 1"));
    }

    // Ended before the signal, so whatever the login's destructor sends still finds the server
    // running.
    anna.reset();
    kora.signal(SIGTERM);
    EXPECT_EQ(kora.warte_auf_ende(30000), 0) << kora.fehler().toStdString();
    auto& netze = gib_netzliste();
    // Compares shared pointers, so only the entry added by this test is removed, not another
    // network with an equal key.
    netze.erase(std::remove(netze.begin(), netze.end(), netz), netze.end());
}

// The name becomes the last part of the test's name, as in "/Auftrag". GoogleTest requires these
// names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Zeilenarten, ZeilenIdsAmServer, testing::ValuesIn(zeilenarten()),
                         [](const testing::TestParamInfo<SZeilenart>& info) { return std::string(info.param.name); });

}  // namespace
