// The data pump's calls for a stored voltage dip and a fault's smart-meter
// stages on SQLite and MariaDB: the rights are those on the fault's stored
// network, a foreign lock keeps the dip, a stage of another fault is not
// taken over, and every refusal comes back as an error text.
#include "tests/O2_server_Zevav/datapump_testhilfen.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqltexte.h"
#include "zevav/db/abfragehilfen.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/smartmeter_db.h"
#include "zevav/db/tabellenzeilen_db.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using orvesta::test::CZevavTestDatenbank;

namespace {

// The day is fixed at 5 March 2024, so the stages made with it fall in the year 2024 that the free
// list is asked for.
CZeitVDN zeit(int stunde, int minute) { return CZeitVDN(5, 3, 2024, stunde, minute, 0, 0); }

class DataPumpEinbruchSmartMeter : public orvesta::test::CDataPumpTest {
protected:
    DataPumpEinbruchSmartMeter() : CDataPumpTest("orv_pumpe_es") {}

    void SetUp() override
    {
        CDataPumpTest::SetUp();
        if (!fbereit) return;
        // Two faults in two networks: fid is the one the tests act on, fandere shows that another
        // fault's rows are left alone.
        fid = stoerung(netz("N1"), QStringLiteral("E1"))->gib_iddatenbank();
        fandere = stoerung(netz("N2"), QStringLiteral("E2"))->gib_iddatenbank();
        ASSERT_GT(fid, 0);
        ASSERT_GT(fandere, 0);
    }

    // The call must return true even when it refuses; the refusal is in the returned text, and an
    // empty text means success.
    std::string loesche(int stid, int rid)
    {
        o2_zevav::MLoescheSpannungseinbruchAnfrage a;
        a.set_stid(stid);
        a.set_rid(rid);
        o2_zevav::MLoescheSpannungseinbruchAntwort antwort;
        EXPECT_TRUE(fpumpe.loescheSpannungseinbruch(a, antwort));
        return antwort.errmsg();
    }

    // Both calls take the same request, so entfernen only chooses between assigning and freeing.
    // When freeing, smvuid 0 stands for all stages of the fault.
    std::string setze(int smvuid, int stid, bool entfernen)
    {
        o2_zevav::MSmartMeterVUIdAnfrage a;
        a.set_smvuid(smvuid);
        a.set_stid(stid);
        o2_zevav::MSmartMeterVUIdAntwort antwort;
        EXPECT_TRUE(entfernen ? fpumpe.entferneSmartMeterVUId(a, antwort) : fpumpe.schreibeSmartMeterVUId(a, antwort));
        return antwort.errmsg();
    }

    // The tests use three forms: stid 0 with a year for the free stages, a fault's id for its own
    // stages, and stid -1 with a list of stage ids.
    o2_zevav::MLeseSmartMeterVUAntwort lese(int stid, int jahr, const char* liste)
    {
        o2_zevav::MLeseSmartMeterVUAnfrage a;
        a.set_stid(stid);
        a.set_jahr(jahr);
        a.set_liste(liste);
        o2_zevav::MLeseSmartMeterVUAntwort antwort;
        EXPECT_TRUE(fpumpe.leseSmartMeterVU(a, antwort));
        return antwort;
    }

    // Sorted by rid, so the result can be compared with a fixed vector on both databases.
    static std::vector<int> rids(const char* tabelle, int stid)
    {
        std::vector<int> r;
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT rid FROM %1 WHERE stid=%2 ORDER BY rid")
                               .arg(QLatin1String(tabelle))
                               .arg(stid)));
        while (q.next()) r.push_back(q.value(0).toInt());
        return r;
    }

    // One stage row; stid 0 leaves it free.
    static void stufe(int smvuid, int stid, const char* gpart)
    {
        const CImport::STabellenzugang z = CImport::gib_tabellenzugang(e_t_versorgu_sm);
        ASSERT_TRUE(z.ist_da());
        // The columns are addressed by field number through the table description: 961 is the
        // stage's id, 962 its fault, 963 and 964 begin and end.
        const CDBTabelle& t = *z.tabelle;
        CSqlFelder f;
        CIDataBase::beginne_insert(f, smvuid);
        // Left out for a free stage, so the column stays NULL, which stid_der_stufe reports as -1.
        if (stid > 0) CIDataBase::schreibe_feld_int(true, f, t.gib_spaltenname(962), stid);
        CImport::schreibe_zeitfeld(true, f, t.gib_spaltenname(963), zeit(6, 0), false);
        CImport::schreibe_zeitfeld(true, f, t.gib_spaltenname(964), zeit(7, 30), false);
        CIDataBase::schreibe_feld_text(true, f, t.gib_spaltenname(967), 40, CQString(gpart));
        const CQString sql = CIDataBase::gib_insert_text(f, z.name, t.gib_spaltenname(961));
        QSqlQuery* q = CImport::fuehre_aus(z.verbindung, sql, f);
        // Either a missing query or an inactive one counts as failed, and the statement is printed
        // with the failure.
        ASSERT_TRUE(q && q->isActive()) << QString(sql).toStdString();
    }

    // The stage's fault in the table, -1 when free.
    static int stid_der_stufe(int smvuid)
    {
        const CImport::STabellenzugang z = CImport::gib_tabellenzugang(e_t_versorgu_sm);
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4")
                               .arg(z.tabelle->gib_spaltenname(962), z.name, z.tabelle->gib_spaltenname(961))
                               .arg(smvuid)));
        // No row at all gives -2, so a deleted stage cannot be mistaken for a free one.
        if (!q.next()) return -2;
        return q.value(0).isNull() ? -1 : q.value(0).toInt();
    }

    int fid = -1;
    int fandere = -1;
};

TEST_P(DataPumpEinbruchSmartMeter, EinbruchNurMitRechtUndOhneFremdeSperre)
{
    if (!fbereit) return;
    // Dips 1 and 2 belong to fid, dip 3 to fandere.
    for (const auto& [rid, stid] : {std::pair<int, int>{1, fid}, {2, fid}, {3, fandere}})
        ASSERT_TRUE(sql(QStringLiteral("INSERT INTO ux_spannungseinbrueche (rid,stid) VALUES (%1,%2)").arg(rid).arg(stid)));
    // Without the write right, for a fault without row, with another
    // user's lock: refused, the rows stay.
    const struct {
        // The value given to frecht for the case: 5 allows writing, while 0 and -1 do not.
        int32_t recht;
        int stid;
        const char* sperre;
    } abgelehnt[] = {{0, fid, nullptr}, {-1, fid, nullptr}, {5, fid + 100, nullptr}, {5, -1, nullptr},
                     {5, fid, "bob"}};
    for (const auto& f : abgelehnt) {
        SCOPED_TRACE(testing::Message() << f.recht << " " << f.stid);
        frecht = f.recht;
        if (f.sperre) sperre_fuer(fid, f.sperre);
        EXPECT_NE(loesche(f.stid, 1), "");
        // Asked for fid in each case, also when the call named another fault id: dip 1 must not
        // vanish by its rid alone.
        EXPECT_EQ(rids("ux_spannungseinbrueche", fid), (std::vector<int>{1, 2}));
        // Takes the lock off again; otherwise bob's lock from the last case would also refuse the
        // deletion below that has to succeed.
        sql(QStringLiteral("UPDATE ux_stoerungen SET sperre=NULL, namelock=NULL WHERE stid=%1").arg(fid));
    }
    frecht = 5;
    EXPECT_EQ(loesche(fid, 1), "");
    EXPECT_EQ(rids("ux_spannungseinbrueche", fid), std::vector<int>{2});
    // The row of another fault is not the fault's: nothing deleted.
    EXPECT_EQ(loesche(fid, 3), "");
    EXPECT_EQ(rids("ux_spannungseinbrueche", fandere), std::vector<int>{3});
    // A dip never stored has no row.
    EXPECT_EQ(loesche(fid, -1), "");
    EXPECT_EQ(rids("ux_spannungseinbrueche", fid), std::vector<int>{2});
}

TEST_P(DataPumpEinbruchSmartMeter, StufenLesenZuordnenUndFreigeben)
{
    if (!fbereit) return;
    stufe(1, 0, "GP1");
    // The quote and the statement inside the text must be stored and returned as plain characters;
    // the count of faults at the end of the test shows that the table is still there.
    stufe(2, 0, "O'Brien; DROP TABLE ux_stoerungen;--");
    stufe(3, fandere, "GP3");

    const auto frei = lese(0, 2024, "");
    EXPECT_EQ(frei.errmsg(), "");
    // Stage 3 belongs to fandere and is not listed as free. The checks below expect stage 1 at
    // index 0 and stage 2 at index 1.
    ASSERT_EQ(frei.saetze_size(), 2);
    EXPECT_EQ(frei.saetze(1).gpart(), "O'Brien; DROP TABLE ux_stoerungen;--");
    EXPECT_EQ(frei.saetze(1).stid(), -1);
    CSmartMeterVUSatz satz = CImport::lies_smartmeter_nachricht(frei.saetze(0));
    EXPECT_EQ(satz.beginn, zeit(6, 0));
    EXPECT_EQ(satz.ende, zeit(7, 30));
    // The helper stufe writes only begin and end and no separate year, yet the record has to carry
    // 2024.
    EXPECT_EQ(satz.jahr, 2024);

    EXPECT_EQ(setze(1, fid, false), "");
    EXPECT_EQ(setze(2, fid, false), "");
    EXPECT_EQ(stid_der_stufe(1), fid);
    // A stage of another fault is not taken over: reported, not done.
    EXPECT_NE(setze(3, fid, false), "");
    EXPECT_EQ(stid_der_stufe(3), fandere);
    const auto eigene = lese(fid, 0, "");
    EXPECT_EQ(eigene.errmsg(), "");
    // Stages 1 and 2; the refused stage 3 must not show up here.
    EXPECT_EQ(eigene.saetze_size(), 2);
    // The list of a fault not yet stored.
    EXPECT_EQ(lese(-1, 0, "3, 1").saetze_size(), 2);

    EXPECT_EQ(setze(1, fid, true), "");
    EXPECT_EQ(stid_der_stufe(1), -1);
    // Freeing one stage leaves the fault's other stage assigned.
    EXPECT_EQ(stid_der_stufe(2), fid);
    // 0: every stage of the fault; the other fault's stays.
    EXPECT_EQ(setze(0, fid, true), "");
    EXPECT_EQ(stid_der_stufe(2), -1);
    EXPECT_EQ(stid_der_stufe(3), fandere);
    EXPECT_EQ(anzahl_stoerungen(), 2u);
}

TEST_P(DataPumpEinbruchSmartMeter, StufenOhneRechtUnberuehrt)
{
    if (!fbereit) return;
    stufe(1, 0, "GP1");
    stufe(2, fid, "GP2");
    // With right 0 the stages can be read but not changed, with -1 neither. The last two cases
    // have the right but name a fault that is not stored.
    const struct {
        int32_t recht;
        int stid;
        bool lesen;
    } faelle[] = {{0, fid, true}, {-1, fid, false}, {5, fid + 100, false}, {5, -5, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.recht << " " << f.stid);
        frecht = f.recht;
        // Three ways to write are tried per case: taking a free stage, freeing an assigned one,
        // and freeing all of the fault's stages.
        EXPECT_NE(setze(1, f.stid, false), "");
        EXPECT_NE(setze(2, f.stid, true), "");
        EXPECT_NE(setze(0, f.stid, true), "");
        const auto gelesen = lese(f.stid, 0, "");
        // The negative id is left out, since the expectations on reading are only meant for a
        // fault's own id.
        if (f.stid > 0) {
            EXPECT_EQ(gelesen.errmsg().empty(), f.lesen);
            // The one record is stage 2, the only one assigned to fid.
            EXPECT_EQ(gelesen.saetze_size(), f.lesen ? 1 : 0);
        }
    }
    frecht = 5;
    // Read directly from the table after all the cases, so a change made by any of the refused
    // calls would show here.
    EXPECT_EQ(stid_der_stufe(1), -1);
    EXPECT_EQ(stid_der_stufe(2), fid);
}

TEST_P(DataPumpEinbruchSmartMeter, ListeOhneLeserechtAbgelehnt)
{
    if (!fbereit) return;
    stufe(1, 0, "GP1");
    stufe(2, fid, "GP2");
    stufe(3, fandere, "GP3");
    // Without any right: a listed stage of a fault is refused, in every
    // list that holds one; the free stages alone stay readable.
    frecht = -1;
    // One stage of a fault is enough to refuse the whole list: "3, 1" does not even return the
    // free stage 1. In "803,2" the unknown id 803 does not keep stage 2 from being checked.
    for (const char* liste : {"2", "3, 1", "803,2", "1,2,3"}) {
        SCOPED_TRACE(liste);
        const auto gelesen = lese(-1, 0, liste);
        EXPECT_NE(gelesen.errmsg(), "");
        EXPECT_EQ(gelesen.saetze_size(), 0);
    }
    const auto frei = lese(-1, 0, "1");
    EXPECT_EQ(frei.errmsg(), "");
    EXPECT_EQ(frei.saetze_size(), 1);
    frecht = 5;
    // The same list that was refused above is complete with right 5, so the right alone made the
    // difference.
    EXPECT_EQ(lese(-1, 0, "1,2,3").saetze_size(), 3);
}

// Runs each TEST_P of this class once per database.
INSTANTIATE_TEST_SUITE_P(Datenbanken, DataPumpEinbruchSmartMeter,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
