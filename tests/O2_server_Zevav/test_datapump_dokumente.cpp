// The data pump's fault save and read with the fault's documents, on SQLite
// and MariaDB: the list a client sends replaces the fault's rows of the
// documents table, the read hands them out with the fault, and when the
// rows cannot be written the whole save is undone.
#include "tests/O2_server_Zevav/datapump_testhilfen.h"

#include "zevav/db/client_aufruf.h"
#include "zevav/model/stoerungszeile_nachricht.h"

#include <gtest/gtest.h>

#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>

#include <cstring>
#include <functional>

using orvesta::test::CZevavTestDatenbank;

namespace {

using Dokumente = std::pair<QStringList, QStringList>;

// The statements an SQLite connection runs while the counter lives; each
// run of a prepared statement counts, trigger steps do not.
class CAnweisungszaehler {
public:
    explicit CAnweisungszaehler(const QSqlDatabase& db)
    {
        const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
        if (h.isValid() && std::strcmp(h.typeName(), "sqlite3*") == 0)
            fhandle = *static_cast<sqlite3* const*>(h.constData());
        if (fhandle) sqlite3_trace_v2(fhandle, SQLITE_TRACE_STMT, &zaehle, this);
    }
    ~CAnweisungszaehler()
    {
        if (fhandle) sqlite3_trace_v2(fhandle, 0, nullptr, nullptr);
    }
    CAnweisungszaehler(const CAnweisungszaehler&) = delete;
    CAnweisungszaehler& operator=(const CAnweisungszaehler&) = delete;
    bool bereit() const { return fhandle != nullptr; }
    int anzahl() const { return fanzahl; }

private:
    static int zaehle(unsigned, void* zaehler, void*, void* text)
    {
        const char* sql = static_cast<const char*>(text);
        if (!(sql && std::strncmp(sql, "--", 2) == 0)) ++static_cast<CAnweisungszaehler*>(zaehler)->fanzahl;
        return 0;
    }
    sqlite3* fhandle = nullptr;
    int fanzahl = 0;
};

class DataPumpDokumente : public orvesta::test::CDataPumpTest {
protected:
    DataPumpDokumente() : CDataPumpTest("orv_pumpe_doku") {}

    void SetUp() override
    {
        CDataPumpTest::SetUp();
        if (!fbereit) return;
        fnetz = netz("N1");
    }

    std::unique_ptr<CStoerung> vorlage(const Dokumente& dokumente) const
    {
        auto st = std::make_unique<CStoerung>(0, 2);
        st->setze_schluessel(fnetz->schluessel);
        st->setze_o(CQString("DK1"));
        st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 0, 0));
        st->setze_dokumente(dokumente);
        return st;
    }

    int neu(const CStoerung& st, std::string* fehler = nullptr)
    {
        o2_zevav::MNeueStoeAnfrage anfrage;
        setze_stoerung(anfrage, st);
        o2_zevav::MNeueStoeAntwort antwort;
        EXPECT_TRUE(fpumpe.neueStoerung(anfrage, antwort));
        if (fehler) *fehler = antwort.errmsg();
        return antwort.dbid();
    }

    // The fault as the client gets it from the server's read; none when
    // the read is refused (its text in fehler).
    std::unique_ptr<CStoerung> lies(int id, std::string* fehler = nullptr, bool sperren = false)
    {
        o2_zevav::MLeseEineStoerungAnfrage anfrage;
        anfrage.set_dbid(id);
        anfrage.set_setlock(sperren);
        o2_zevav::MLeseEineStoerungAntwort antwort;
        const bool ok = fpumpe.LeseEineStoerung(anfrage, antwort);
        if (fehler) *fehler = antwort.errmsg();
        if (!ok || !antwort.ok()) return nullptr;
        return std::unique_ptr<CStoerung>(CImport::stoerung_aus_nachricht(antwort.stoer().b(), antwort.stoer().st()));
    }

    // The save (or the sync) of st, its request changed by aendere first.
    std::string schreibe(const CStoerung& st, bool synchron = false,
                         const std::function<void(o2_zevav::MCStoerung&)>& aendere = {})
    {
        if (synchron) {
            o2_zevav::MSyncStoeAnfrage anfrage;
            setze_stoerung(anfrage, st);
            if (aendere) aendere(*anfrage.mutable_st());
            o2_zevav::MSyncStoeAntwort antwort;
            EXPECT_TRUE(fpumpe.SyncStoerung(anfrage, antwort));
            return antwort.errmsg();
        }
        o2_zevav::MSchreibeStoeAnfrage anfrage;
        setze_stoerung(anfrage, st);
        if (aendere) aendere(*anfrage.mutable_st());
        anfrage.set_unlock(true);
        o2_zevav::MSchreibeStoeAntwort antwort;
        EXPECT_TRUE(fpumpe.SchreibeStoerung(anfrage, antwort));
        return antwort.errmsg();
    }

    // The fault's rows as "document/description", in the order written.
    static QString zeilen(int id, const char* tabelle = "ux_dokumente")
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT document, docdesc FROM %1 WHERE doevrid=%2 AND obtyp=1 "
                                          "ORDER BY dorid")
                               .arg(QLatin1String(tabelle))
                               .arg(id)));
        QStringList werte;
        while (q.next()) werte << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString();
        return werte.join(QLatin1Char('|'));
    }

    CNetzZeiger fnetz;
};

TEST_P(DataPumpDokumente, ListeMitDerStoerungGeschriebenErsetztUndGelesen)
{
    const Dokumente zwei{{"DK1_plan.pdf", "DK1_x'y.jpg"}, {"Lageplan", "Foto ' OR '1'='1"}};
    const auto st = vorlage(zwei);
    std::string fehler;
    const int id = neu(*st, &fehler);
    ASSERT_EQ(fehler, "");
    ASSERT_GT(id, 0);
    EXPECT_EQ(zeilen(id), QStringLiteral("DK1_plan.pdf/Lageplan|DK1_x'y.jpg/Foto ' OR '1'='1"));

    vergiss_stoerungen();
    auto gelesen = lies(id);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->gib_dokumente(), zwei);

    const struct {
        const char* fall;
        Dokumente liste;
        const char* zeilen;
    } faelle[] = {
        {"umgestellt und ergänzt",
         {{"DK1_x'y.jpg", "DK1_plan.pdf", "DK1_neu.txt"}, {"Foto", "Lageplan", ""}},
         "DK1_x'y.jpg/Foto|DK1_plan.pdf/Lageplan|DK1_neu.txt/"},
        {"geleert", {{}, {}}, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        gelesen->setze_dokumente(f.liste);
        ASSERT_EQ(schreibe(*gelesen), "");
        EXPECT_EQ(zeilen(id), QLatin1String(f.zeilen));
        vergiss_stoerungen();
        gelesen = lies(id);
        ASSERT_NE(gelesen, nullptr);
        EXPECT_EQ(gelesen->gib_dokumente(), f.liste);
    }
}

TEST_P(DataPumpDokumente, OhneDokumententabelleNichtsGeschriebenUndNichtGelesen)
{
    const auto st = vorlage({{"DK1_plan.pdf"}, {"Lageplan"}});
    const int id = neu(*st);
    ASSERT_GT(id, 0);
    auto gelesen = lies(id);
    ASSERT_NE(gelesen, nullptr);
    const size_t stoerungen = anzahl_stoerungen();
    // Free of the lock the new fault got, to see that none is taken.
    sql(QStringLiteral("UPDATE ux_stoerungen SET sperre=NULL, namelock=NULL WHERE stid=%1").arg(id));
    sql(QStringLiteral("ALTER TABLE ux_dokumente RENAME TO ux_dokumente_weg"));

    // The fault's own row is not changed when its documents cannot be.
    gelesen->setze_o(CQString("DK1-neu"));
    gelesen->setze_dokumente({{"DK1_neu.pdf"}, {"neu"}});
    EXPECT_NE(schreibe(*gelesen), "");
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("DK1"));
    EXPECT_EQ(fpumpe.finde_stoerung(id)->gib_o(), CQString("DK1"));
    // A new fault is not stored without its documents.
    std::string fehler;
    EXPECT_EQ(neu(*vorlage({{"DK2.pdf"}, {""}}), &fehler), -1);
    EXPECT_NE(fehler, "");
    EXPECT_EQ(anzahl_stoerungen(), stoerungen);
    // Nor is a fault handed out, or locked, whose list is unknown.
    EXPECT_EQ(lies(id, &fehler, true), nullptr);
    EXPECT_NE(fehler, "");
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("NULL"));

    sql(QStringLiteral("ALTER TABLE ux_dokumente_weg RENAME TO ux_dokumente"));
    EXPECT_EQ(zeilen(id), QStringLiteral("DK1_plan.pdf/Lageplan"));
}

TEST_P(DataPumpDokumente, OhneGelieferteListeBleibenDieZeilen)
{
    // Stored and held in memory the way a network's load leaves it: its
    // documents never read.
    CStoerung* amserver = stoerung(fnetz, QStringLiteral("DK3"));
    const int id = amserver->gib_iddatenbank();
    ASSERT_GT(id, 0);
    const auto zeile = [id](int dorid, const char* dokument) {
        return sql(QStringLiteral("INSERT INTO ux_dokumente (dorid, doevrid, obtyp, document, docdesc) "
                                  "VALUES (%1, %2, 1, '%3', 'alt')")
                       .arg(dorid)
                       .arg(id)
                       .arg(QLatin1String(dokument)));
    };
    ASSERT_TRUE(zeile(9001, "DK3_a.pdf"));
    ASSERT_TRUE(zeile(9002, "DK3_b.pdf"));

    // Each save writes the fault's values and leaves its rows.
    int n = 0;
    const auto speichere = [&](CStoerung& st, const std::function<void(o2_zevav::MCStoerung&)>& aendere,
                               const QString& bestand) {
        for (const bool synchron : {false, true}) {
            SCOPED_TRACE(synchron ? "abgeglichen" : "geschrieben");
            const QString nummer = QStringLiteral("DK3-%1").arg(++n);
            st.setze_o(CQString(nummer));
            ASSERT_EQ(schreibe(st, synchron, aendere), "");
            EXPECT_EQ(wert(id, "nummer"), nummer);
            EXPECT_EQ(zeilen(id), bestand);
        }
    };

    // The server's copy goes out without the lists; a record made from it
    // leaves the rows to the server, which has not read them either.
    o2_zevav::CStoerungAnfrage frage;
    frage.set_stid(id);
    o2_zevav::CStoerungAntwort kopie;
    ASSERT_TRUE(fpumpe.stoerung(frage, kopie));
    EXPECT_FALSE(kopie.st().fdokumente_gesendet());
    std::unique_ptr<CStoerung> geladen(CImport::stoerung_aus_nachricht(kopie.b(), kopie.st()));
    EXPECT_FALSE(geladen->ist_dokumente_gelesen());
    {
        SCOPED_TRACE("vom Server kopiert");
        speichere(*geladen, {}, QStringLiteral("DK3_a.pdf/alt|DK3_b.pdf/alt"));
    }

    // The read hands the lists out with the flag, and a record read so
    // sends them back with it.
    auto gelesen = lies(id);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_TRUE(gelesen->ist_dokumente_gelesen());
    EXPECT_EQ(gelesen->gib_dokumente(), Dokumente({"DK3_a.pdf", "DK3_b.pdf"}, {"alt", "alt"}));
    o2_zevav::MCStoerung zurueck;
    gelesen->schreibe_in_nachricht(zurueck);
    EXPECT_TRUE(zurueck.fdokumente_gesendet());
    EXPECT_EQ(zurueck.fdokumente_first_size(), 2);

    // A receiver keeps its lists when the message has none.
    CStoerung empfaenger;
    empfaenger.setze_dokumente({{"eigen.pdf"}, {"eigen"}});
    empfaenger.lese_aus_nachricht(kopie.st());
    EXPECT_EQ(empfaenger.gib_dokumente(), Dokumente({"eigen.pdf"}, {"eigen"}));
    EXPECT_TRUE(empfaenger.ist_dokumente_gelesen());

    // A row added beside the server since its read stays when a message
    // without the lists is saved.
    ASSERT_TRUE(zeile(9003, "DK3_c.pdf"));
    {
        SCOPED_TRACE("Nachricht ohne Listen");
        speichere(
            *gelesen,
            [](o2_zevav::MCStoerung& m) {
                m.clear_fdokumente_gesendet();
                m.clear_fdokumente_first();
                m.clear_fdokumente_second();
            },
            QStringLiteral("DK3_a.pdf/alt|DK3_b.pdf/alt|DK3_c.pdf/alt"));
    }

    // Once set, the list is the fault's: stored, and emptied.
    geladen->setze_dokumente({{"DK3_neu.pdf"}, {"neu"}});
    ASSERT_EQ(schreibe(*geladen), "");
    EXPECT_EQ(zeilen(id), QStringLiteral("DK3_neu.pdf/neu"));
    geladen->setze_dokumente({{}, {}});
    ASSERT_EQ(schreibe(*geladen, true), "");
    EXPECT_EQ(zeilen(id), QString());
}

// A save of n documents runs one statement more per document and prepares
// no more statements than a save of few (counted at the SQLite connection).
TEST_P(DataPumpDokumente, SpeichernLinearInDerZahlDerDokumente)
{
    if (GetParam() != CZevavTestDatenbank::SQLite) GTEST_SKIP() << "gezählt an der SQLite-Verbindung";
    const int id = neu(*vorlage({{}, {}}));
    ASSERT_GT(id, 0);
    auto gelesen = lies(id);
    ASSERT_NE(gelesen, nullptr);
    const auto liste = [](int anzahl) {
        Dokumente d;
        for (int i = 0; i < anzahl; ++i) {
            d.first << QStringLiteral("DK1_%1.pdf").arg(i);
            d.second << (i % 2 ? QString() : QStringLiteral("Seite %1").arg(i));
        }
        return d;
    };
    struct SMessung {
        int anweisungen = -1;
        int vorbereitungen = -1;
    };
    const auto speichere = [&](int anzahl) {
        SMessung m;
        gelesen->setze_dokumente(liste(anzahl));
        CCDataBase* v = CIDataBase::gib_datenbank();
        const int vorher = v->gib_anzahl_vorbereitungen();
        CAnweisungszaehler zaehler(v->gib_qsqldatabase());
        EXPECT_TRUE(zaehler.bereit());
        EXPECT_EQ(schreibe(*gelesen), "") << anzahl;
        m.anweisungen = zaehler.anzahl();
        m.vorbereitungen = v->gib_anzahl_vorbereitungen() - vorher;
        return m;
    };
    speichere(10);
    const SMessung wenige = speichere(10);
    const SMessung viele = speichere(MAX_DOKUMENTE_JE_STOERUNG);
    EXPECT_EQ(viele.anweisungen - wenige.anweisungen, MAX_DOKUMENTE_JE_STOERUNG - 10)
        << wenige.anweisungen << " " << viele.anweisungen;
    EXPECT_EQ(viele.vorbereitungen, wenige.vorbereitungen);

    vergiss_stoerungen();
    const auto zurueck = lies(id);
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(zurueck->gib_dokumente(), liste(MAX_DOKUMENTE_JE_STOERUNG));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, DataPumpDokumente,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
