// The data pump's fault save and read with protection stages and voltage
// dips in the message, on SQLite and MariaDB: the rows are written with the
// fault, changed and removed ones come back so, unset values stay unset,
// and a row the description does not take is refused with nothing written,
// by the save and by the import.
#include "tests/O2_server_Zevav/datapump_testhilfen.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "zevav/db/client_aufruf.h"
#include "zevav/model/schutz.h"
#include "zevav/model/spannungseinbruch.h"
#include "zevav/model/strom_datenstruktur.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <functional>

using orvesta::test::CZevavTestDatenbank;

namespace {

// The tests' times share one fixed date, with the last two arguments zero, so two of them differ
// only in hour and minute and compare exactly after the trip through the database.
CZeitVDN zeit(int stunde, int minute) { return CZeitVDN(5, 3, 2024, stunde, minute, 0, 0); }

// Each test follows one path: vorlage builds a record in memory, neu stores it through the pump,
// lies fetches it as a client would, and schreibe sends a changed copy. zeilen looks past the pump
// straight into the tables, so a wrong row shows up even if the pump's own read would hide it.
class DataPumpSchutz : public orvesta::test::CDataPumpTest {
protected:
    DataPumpSchutz() : CDataPumpTest("orv_pumpe_sz") {}

    void SetUp() override
    {
        CDataPumpTest::SetUp();
        if (!fbereit) return;
        // The version is set through free functions and so outlives the fixture. The old value is
        // kept here for TearDown to put back, otherwise later tests would run with 33.
        fversion = gib_ovmisc_kundenversion();
        setze_kundenversion(33);
        fnetz = netz("N1");
    }
    void TearDown() override
    {
        setze_kundenversion(fversion);
        CDataPumpTest::TearDown();
    }

    // A fault of capture mode 4 with two stages and a dip, not stored.
    std::unique_ptr<CStoerung> vorlage() const
    {
        auto st = std::make_unique<CStoerung>(4, 2);
        st->setze_schluessel(fnetz->schluessel);
        st->setze_o(CQString("SZ1"));
        st->setze_ta(zeit(6, 7));
        // The second station holds quotes that would change a statement pasted together from text.
        // It must come back character for character, which proves it is handled as a value.
        for (const char* station : {"UW Nord", "x' OR '1'='1"}) {
            CSchutz* s = st->neuer_schutz();
            // No stage number is given here; the tests expect the rows to carry 1 and 2 all the
            // same.
            s->initialisiere(zeit(6, 7), CQString(station), CQString("F1"));
            s->setze_string(CSchutz::SPALTE_ART, CQString("2"));
        }
        // Only beginning and duration are set. The remaining voltage is left out on purpose, so
        // that a test can tell an unset value from a zero.
        CSpannungseinbruch* e = st->neuer_spgeinbruch();
        e->initialisiere(zeit(6, 8));
        e->setze_uint(CSpannungseinbruch::SPALTE_DAUER, 90);
        return st;
    }

    // The pump reports a refusal in the answer's errmsg and a dbid of -1, while the call itself
    // still returns true. A caller that passes no fehler loses the text and has to check the
    // returned id. The record is const, so the new id is not entered in it.
    int neu(const CStoerung& st, std::string* fehler = nullptr)
    {
        o2_zevav::MNeueStoeAnfrage anfrage;
        setze_stoerung(anfrage, st);
        o2_zevav::MNeueStoeAntwort antwort;
        EXPECT_TRUE(fpumpe.neueStoerung(anfrage, antwort));
        if (fehler) *fehler = antwort.errmsg();
        return antwort.dbid();
    }

    // The fault as the client gets it from the server's read.
    std::unique_ptr<CStoerung> lies(int id)
    {
        o2_zevav::MLeseEineStoerungAnfrage anfrage;
        anfrage.set_dbid(id);
        o2_zevav::MLeseEineStoerungAntwort antwort;
        EXPECT_TRUE(fpumpe.LeseEineStoerung(anfrage, antwort));
        // The conversion hands back a bare pointer that the caller owns, hence the immediate
        // wrapping.
        return std::unique_ptr<CStoerung>(CImport::stoerung_aus_nachricht(antwort.stoer().b(), antwort.stoer().st()));
    }

    // An empty result means the fault was saved; any other text is the reason for the refusal. The
    // EXPECT covers only the call itself, so tests of refusals can use this helper too.
    std::string schreibe(const o2_zevav::MSchreibeStoeAnfrage& anfrage)
    {
        o2_zevav::MSchreibeStoeAntwort antwort;
        EXPECT_TRUE(fpumpe.SchreibeStoerung(anfrage, antwort));
        return antwort.errmsg();
    }

    // Gives one column of a fault's rows in the order of their row ids, joined by a bar: two
    // stages numbered 1 and 2 give "1|2". SQL NULL appears as the word NULL. No rows give an empty
    // string, but so does a single row with an empty value, so check emptiness on a column that is
    // filled.
    static QString zeilen(const char* tabelle, const char* spalte, int id)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        // The first arg call fills %1 and %2 together, and the second fills the remaining %3.
        // Table and column names cannot be bound as parameters, so they must stay literals from
        // the tests.
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM %2 WHERE stid=%3 ORDER BY rid")
                               .arg(QLatin1String(spalte), QLatin1String(tabelle))
                               .arg(id)));
        QStringList werte;
        while (q.next()) werte << (q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString());
        return werte.join(QLatin1Char('|'));
    }

    unsigned fversion = 0;
    CNetzZeiger fnetz;
};

TEST_P(DataPumpSchutz, StufenUndEinbruchMitDerStoerungGeschriebenGeaendertEntfernt)
{
    const auto st = vorlage();
    std::string fehler;
    const int id = neu(*st, &fehler);
    // Checked before the id, so that a failed save shows the server's message and not just a bad
    // number.
    ASSERT_EQ(fehler, "");
    ASSERT_GT(id, 0);
    EXPECT_EQ(zeilen("ux_schutzdaten", "anlage", id), QStringLiteral("UW Nord|x' OR '1'='1"));
    EXPECT_EQ(zeilen("ux_schutzdaten", "num", id), QStringLiteral("1|2"));
    EXPECT_EQ(zeilen("ux_spannungseinbrueche", "dauer", id), QStringLiteral("90"));
    // Never set: no value in the row.
    EXPECT_EQ(zeilen("ux_spannungseinbrueche", "restspg", id), QStringLiteral("NULL"));

    // Needed so that the next read is answered from the tables and not from the fault the pump
    // still holds from saving.
    vergiss_stoerungen();
    auto gelesen = lies(id);
    ASSERT_EQ(gelesen->gib_schutz_sortiert().size(), 2u);
    ASSERT_EQ(gelesen->gib_spannungseinbrueche().size(), 1u);
    // The stage still belongs to the record it was read with; the pointer is good only while that
    // record lives and keeps the stage.
    CSchutz* erste = gelesen->gib_schutz_sortiert()[0];
    EXPECT_EQ(erste->gib_string(CSchutz::SPALTE_STATION), CQString("UW Nord"));
    EXPECT_EQ(erste->gib_zeit(CSchutz::SPALTE_BEGINN), zeit(6, 7));
    EXPECT_EQ(gelesen->gib_spannungseinbrueche()[0]->gib_beginn(), zeit(6, 8));

    // Changed, one removed, a new one: saved with the fault.
    erste->setze_string(CSchutz::SPALTE_STATION, CQString("UW Süd"));
    // The stage with the quotes goes before the new one is added. The new one then takes the freed
    // number, so the rows are expected as 1|2 again and not 1|3.
    gelesen->entferne_schutz(gelesen->gib_schutz_sortiert()[1]);
    CSchutz* dritte = gelesen->neuer_schutz();
    dritte->initialisiere(zeit(7, 0), CQString("UW Ost"), CQString("F3"));
    gelesen->setze_iddatenbank(id);
    o2_zevav::MSchreibeStoeAnfrage anfrage;
    setze_stoerung(anfrage, *gelesen);
    anfrage.set_unlock(true);
    ASSERT_EQ(schreibe(anfrage), "");
    EXPECT_EQ(zeilen("ux_schutzdaten", "anlage", id), QStringLiteral("UW Süd|UW Ost"));
    EXPECT_EQ(zeilen("ux_schutzdaten", "num", id), QStringLiteral("1|2"));

    vergiss_stoerungen();
    const auto wieder = lies(id);
    ASSERT_EQ(wieder->gib_schutz_sortiert().size(), 2u);
    EXPECT_EQ(wieder->gib_schutz_sortiert()[0]->gib_string(CSchutz::SPALTE_STATION), CQString("UW Süd"));
    EXPECT_EQ(wieder->gib_schutz_sortiert()[1]->gib_zeit(CSchutz::SPALTE_BEGINN), zeit(7, 0));

    // All removed: none left.
    for (CSchutz* s : wieder->gib_schutz_sortiert()) wieder->entferne_schutz(s);
    o2_zevav::MSchreibeStoeAnfrage leer;
    setze_stoerung(leer, *wieder);
    leer.set_unlock(true);
    ASSERT_EQ(schreibe(leer), "");
    // An empty list that counts as sent deletes the stored stages. The dip was sent along
    // unchanged and must survive.
    EXPECT_EQ(zeilen("ux_schutzdaten", "anlage", id), QString());
    EXPECT_EQ(zeilen("ux_spannungseinbrueche", "dauer", id), QStringLiteral("90"));
}

// The gesendet flags separate two messages that look alike: no rows because all were removed, and
// no rows because the sender does not know them. Only the first may delete.
TEST_P(DataPumpSchutz, OhneMitgesendeteZeilenBleibenDieGespeicherten)
{
    const auto st = vorlage();
    const int id = neu(*st);
    ASSERT_GT(id, 0);
    // A sender without the description sends no rows: the server keeps its
    // own instead of deleting them.
    auto gelesen = lies(id);
    // The changed number proves that the save really took place; without it, kept rows could also
    // mean that nothing was written.
    gelesen->setze_o(CQString("SZ1-neu"));
    o2_zevav::MSchreibeStoeAnfrage anfrage;
    setze_stoerung(anfrage, *gelesen);
    anfrage.mutable_st()->clear_fschutz();
    anfrage.mutable_st()->set_fschutz_gesendet(false);
    anfrage.mutable_st()->clear_fspannungseinbrueche();
    anfrage.mutable_st()->set_fspannungseinbrueche_gesendet(false);
    anfrage.set_unlock(true);
    ASSERT_EQ(schreibe(anfrage), "");
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("SZ1-neu"));
    EXPECT_EQ(zeilen("ux_schutzdaten", "anlage", id), QStringLiteral("UW Nord|x' OR '1'='1"));
    EXPECT_EQ(zeilen("ux_spannungseinbrueche", "dauer", id), QStringLiteral("90"));
}

// Every spoiled request also carries the new number SZ1-neu. If SZ1 is still stored afterwards,
// the fault's own row was held back together with the bad stage or dip.
TEST_P(DataPumpSchutz, FremdeOderUngueltigeZeileAbgelehntNichtsGeschrieben)
{
    const auto st = vorlage();
    const int id = neu(*st);
    ASSERT_GT(id, 0);
    const auto gelesen = lies(id);
    gelesen->setze_o(CQString("SZ1-neu"));
    o2_zevav::MSchreibeStoeAnfrage gut;
    setze_stoerung(gut, *gelesen);
    gut.set_unlock(true);

    // Finds the entry of a column in a sent row. The cases use the result without a check, so the
    // column must be in the message even when it has no value, as with the end time and the
    // remaining voltage that vorlage never sets.
    const auto wert_von = [](o2_zevav::MStoerungsZeile& z, unsigned spalte) -> o2_zevav::MStoerungsZeileWert* {
        for (auto& w : *z.mutable_werte())
            if (w.spalte() == static_cast<int>(spalte)) return &w;
        return nullptr;
    };
    // Each case spoils a good request in one place; the name appears in the trace when its checks
    // fail.
    const struct {
        const char* name;
        std::function<void(o2_zevav::MCStoerung&)> aendere;
    } faelle[] = {
        {"Spalte der Einbruchtabelle",
         [](o2_zevav::MCStoerung& n) {
             // The column exists, but in the dips' table. Being known somewhere is not enough; it
             // has to belong to the table of the row.
             auto* w = n.mutable_fschutz(0)->add_werte();
             w->set_spalte(CSpannungseinbruch::SPALTE_KOMMENTAR);
             w->set_wert("fremd");
         }},
        {"unbekannte Spalte",
         [](o2_zevav::MCStoerung& n) { n.mutable_fspannungseinbrueche(0)->add_werte()->set_spalte(999999); }},
        {"negative Spalte", [](o2_zevav::MCStoerung& n) { n.mutable_fschutz(1)->add_werte()->set_spalte(-5); }},
        {"Spalte doppelt",
         [](o2_zevav::MCStoerung& n) {
             // The row already carries its station, so this is a second entry for the same column.
             // It must be refused and not settled by letting the last one win.
             auto* w = n.mutable_fschutz(0)->add_werte();
             w->set_spalte(CSchutz::SPALTE_STATION);
             w->set_wert("zweimal");
         }},
        {"andere Tabelle",
         [](o2_zevav::MCStoerung& n) { n.mutable_fschutz(0)->set_tabelle(CSpannungseinbruch::TABELLE); }},
        {"ungültige Zeit",
         [&](o2_zevav::MCStoerung& n) {
             // The form is right but the day does not exist: February 2024 has 29 days.
             wert_von(*n.mutable_fschutz(0), CSchutz::SPALTE_BEGINN)->set_wert("2024-02-30T06:07:00.000");
         }},
        {"Zeit ohne Form",
         [&](o2_zevav::MCStoerung& n) { wert_von(*n.mutable_fschutz(0), CSchutz::SPALTE_ENDE)->set_wert("morgen"); }},
        {"Zahl mit Text",
         [&](o2_zevav::MCStoerung& n) {
             // A parser that stops at the first character that is no digit would accept this as 3.
             wert_von(*n.mutable_fschutz(0), CSchutz::SPALTE_NUMMER)->set_wert("3; DROP");
         }},
        {"Zahl zu groß",
         [&](o2_zevav::MCStoerung& n) {
             // Digits only, but far above 4294967295, the largest unsigned 32-bit number; it must
             // not be stored cut down.
             wert_von(*n.mutable_fspannungseinbrueche(0), CSpannungseinbruch::SPALTE_DAUER)->set_wert("99999999999");
         }},
        {"Dezimalzahl mit Text",
         [&](o2_zevav::MCStoerung& n) {
             wert_von(*n.mutable_fspannungseinbrueche(0), CSpannungseinbruch::SPALTE_RESTSPANNUNG)->set_wert("1,5x");
         }},
    };
    // The flag columns come from the table's description, and the first one is used further down,
    // hence the check that there is one.
    const std::vector<unsigned> flaggen = gib_db_tabelle(CSchutz::TABELLE)->gib_ids_bool();
    ASSERT_FALSE(flaggen.empty());
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A fresh copy for each case, so that the damage of one does not carry over into the next.
        o2_zevav::MSchreibeStoeAnfrage anfrage = gut;
        fall.aendere(*anfrage.mutable_st());
        EXPECT_NE(schreibe(anfrage), "");
        // Nothing written: not the fault, not its rows.
        EXPECT_EQ(wert(id, "nummer"), QStringLiteral("SZ1"));
        EXPECT_EQ(zeilen("ux_schutzdaten", "anlage", id), QStringLiteral("UW Nord|x' OR '1'='1"));
        EXPECT_EQ(zeilen("ux_spannungseinbrueche", "dauer", id), QStringLiteral("90"));
        // The pump's fault in memory is checked as well: a save that changed it before refusing
        // would leave it at odds with the table.
        EXPECT_EQ(fpumpe.finde_stoerung(id)->gib_o(), CQString("SZ1"));

        // The same spoiled content is sent as a new fault. It must yield no id and add no fault,
        // so the count is taken just before the call.
        o2_zevav::MNeueStoeAnfrage neu_anfrage;
        *neu_anfrage.mutable_b() = anfrage.b();
        *neu_anfrage.mutable_st() = anfrage.st();
        const size_t vorher = anzahl_stoerungen();
        o2_zevav::MNeueStoeAntwort antwort;
        ASSERT_TRUE(fpumpe.neueStoerung(neu_anfrage, antwort));
        EXPECT_NE(antwort.errmsg(), "");
        EXPECT_EQ(antwort.dbid(), -1);
        EXPECT_EQ(anzahl_stoerungen(), vorher);
    }
    // The import's two steps refuse such a row too.
    {
        // The first step would create a fault and is checked by id and count; the second names the
        // existing fault, which has to keep its number and stages.
        o2_zevav::MCStoerung falsch = gut.st();
        falsch.mutable_fschutz(0)->add_werte()->set_spalte(999999);
        o2_zevav::MImportXMLInitStoerAnfrage init;
        *init.mutable_stoer()->mutable_b() = gut.b();
        *init.mutable_stoer()->mutable_st() = falsch;
        const size_t vorher = anzahl_stoerungen();
        o2_zevav::MImportXMLInitStoerAntwort init_antwort;
        ASSERT_TRUE(fpumpe.importXMLInitStoer(init, init_antwort));
        EXPECT_NE(init_antwort.errmsg(), "");
        EXPECT_EQ(init_antwort.dbid(), -1);
        EXPECT_EQ(anzahl_stoerungen(), vorher);
        o2_zevav::MImportXMLStoerAnfrage import;
        import.set_dbid(id);
        *import.mutable_stoer()->mutable_b() = gut.b();
        *import.mutable_stoer()->mutable_st() = falsch;
        o2_zevav::MImportXMLStoerAntwort import_antwort;
        ASSERT_TRUE(fpumpe.importXMLStoer(import, import_antwort));
        EXPECT_NE(import_antwort.errmsg(), "");
        EXPECT_EQ(wert(id, "nummer"), QStringLiteral("SZ1"));
        EXPECT_EQ(zeilen("ux_schutzdaten", "anlage", id), QStringLiteral("UW Nord|x' OR '1'='1"));
    }
    // A flag is "1" or "0" only.
    {
        o2_zevav::MSchreibeStoeAnfrage anfrage = gut;
        wert_von(*anfrage.mutable_st()->mutable_fschutz(0), flaggen[0])->set_wert("ja");
        EXPECT_NE(schreibe(anfrage), "");
    }
    // The unchanged request is written.
    EXPECT_EQ(schreibe(gut), "");
    // The counter-check: the request behind all the cases is accepted, so the refusals came from
    // the spoiled rows, and they left nothing behind that blocks a later save.
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("SZ1-neu"));
}

TEST_P(DataPumpSchutz, GesperrteStoerungBehaeltIhreStufen)
{
    const auto st = vorlage();
    const int id = neu(*st);
    ASSERT_GT(id, 0);
    auto gelesen = lies(id);
    gelesen->entferne_schutz(gelesen->gib_schutz_sortiert()[0]);
    o2_zevav::MSchreibeStoeAnfrage anfrage;
    setze_stoerung(anfrage, *gelesen);
    anfrage.set_unlock(true);
    // The lock is set after the read, so only the save runs into it. The request would remove the
    // first stage, which makes a partial write visible in the rows.
    sperre_fuer(id, "bert");
    EXPECT_NE(schreibe(anfrage), "");
    EXPECT_EQ(zeilen("ux_schutzdaten", "anlage", id), QStringLiteral("UW Nord|x' OR '1'='1"));
    // The fault in memory keeps its stages too.
    EXPECT_EQ(fpumpe.finde_stoerung(id)->gib_schutz().size(), 2u);
}

TEST_P(DataPumpSchutz, FremdeZeilenIdUndWiederholtesSichernOhneIds)
{
    const auto a = vorlage();
    const int id_a = neu(*a);
    ASSERT_GT(id_a, 0);
    // Takes the first row id out of the joined list: "7|8" would give "7".
    const QString rid_a = zeilen("ux_schutzdaten", "rid", id_a).section(QLatin1Char('|'), 0, 0);
    ASSERT_FALSE(rid_a.isEmpty());

    // Another fault's stage names that row: it gets a row of its own.
    auto b = vorlage();
    b->setze_o(CQString("SZ2"));
    b->gib_schutz_sortiert()[0]->setze_int(CSchutz::SPALTE_ID, rid_a.toInt());
    b->gib_schutz_sortiert()[0]->setze_string(CSchutz::SPALTE_STATION, CQString("fremd"));
    const int id_b = neu(*b);
    ASSERT_GT(id_b, 0);
    EXPECT_EQ(zeilen("ux_schutzdaten", "anlage", id_a), QStringLiteral("UW Nord|x' OR '1'='1"));
    // Checks the number of rows and that the foreign stage is among them, without fixing their
    // order.
    EXPECT_EQ(zeilen("ux_schutzdaten", "anlage", id_b).split(QLatin1Char('|')).size(), 2);
    EXPECT_TRUE(zeilen("ux_schutzdaten", "anlage", id_b).contains(QStringLiteral("fremd")));

    // The sender's record saved again without the ids the server gave:
    // still two stages, not four.
    a->setze_iddatenbank(id_a);
    // Saved twice, because the second save meets the rows left by the first; duplicates could
    // arise in either.
    for (int mal = 0; mal < 2; ++mal) {
        o2_zevav::MSchreibeStoeAnfrage anfrage;
        setze_stoerung(anfrage, *a);
        ASSERT_EQ(schreibe(anfrage), "");
    }
    EXPECT_EQ(zeilen("ux_schutzdaten", "anlage", id_a), QStringLiteral("UW Nord|x' OR '1'='1"));
    EXPECT_EQ(zeilen("ux_spannungseinbrueche", "dauer", id_a), QStringLiteral("90"));
}

// Runs every test of the fixture once on each of the two databases.
INSTANTIATE_TEST_SUITE_P(Datenbanken, DataPumpSchutz,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
