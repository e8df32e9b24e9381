// The smart-meter operations of the customer-24 GIS class on a stored
// fault (SQLite and MariaDB): the all-ones fault id for the id list, the
// year-only date 0 for no window, the aggregates, assigning with the
// user's notice on failure, and releasing.
#include "tests/zevav/db/stoerung_zugriff_testhilfen.h"
#include "zevav/db/abfragehilfen.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/smartmeter_db.h"
#include "zevav/db/tabellenzeilen_db.h"
#include "zevav/master/imports/chuvanto_fe.h"

#include "foundation/core/fangen.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqltexte.h"

#include <QSqlQuery>

using namespace orvesta::test;

namespace {

// Passing this as the fault id makes the calls below select rows by the id list. It must stay
// distinct from 0, which selects the rows without a fault.
constexpr uint32_t NICHT_GESPEICHERT = 0xFFFFFFFFu;

CZeitVDN zeit(int tag, int stunde, int minute) { return CZeitVDN(tag, 3, 2024, stunde, minute, 0, 0); }

// The order of the result is kept, not sorted, so the expected lists in the tests also fix the
// order in which the rows come back.
std::vector<int> nummern(const std::vector<CSmartMeterVUSatz>& saetze)
{
    std::vector<int> n;
    for (const CSmartMeterVUSatz& s : saetze) n.push_back(s.smvuid);
    return n;
}

// Keeps the critical messages instead of showing them.
class CMeldungen : public CShellDienste {
public:
    // The object registers itself as the shell services of the whole program, and the destructor
    // sets them to null instead of restoring an earlier one. It therefore has to live as long as
    // the calls whose messages are expected, and two at once would disturb each other.
    CMeldungen() { setze_shell_dienste(this); }
    ~CMeldungen() override { setze_shell_dienste(nullptr); }
    int melde_kritisch(QWidget*, const CQString& titel, const CQString& text, int knoepfe, int) override
    {
        texte << QString(titel) + QStringLiteral(": ") + QString(text);
        this->knoepfe = knoepfe;
        return KNOPF_OK;
    }
    QStringList texte;
    int knoepfe = 0;
};

class HuvantoSmartMeter : public CStoerungZugriffTest {
protected:
    HuvantoSmartMeter() : CStoerungZugriffTest("orv_huvanto_sm") {}

    void SetUp() override
    {
        CStoerungZugriffTest::SetUp();
        // While fbereit is false no network or fault is stored. Each test returns on the same flag
        // before it uses fid, which would still be -1.
        if (!fbereit) return;
        fnetz = netz("N1");
        fid = stoerung(fnetz, QStringLiteral("S1"))->gib_iddatenbank();
    }

    // Writes an interruption row straight through the column table, without the class under test.
    // A stid of 0 or less leaves the fault column out of the insert, which gives an unassigned
    // row. A failed ASSERT here ends only this helper and marks the test as failed; the calling
    // test runs on.
    void lege_an(int smvuid, int stid, const CZeitVDN& beginn, const CZeitVDN& ende, const char* gpart)
    {
        const CImport::STabellenzugang z = CImport::gib_tabellenzugang(e_t_versorgu_sm);
        ASSERT_TRUE(z.ist_da());
        const CDBTabelle& t = *z.tabelle;
        CSqlFelder f;
        CIDataBase::beginne_insert(f, smvuid);
        if (stid > 0) CIDataBase::schreibe_feld_int(true, f, t.gib_spaltenname(962), stid);
        CImport::schreibe_zeitfeld(true, f, t.gib_spaltenname(963), beginn, false);
        CImport::schreibe_zeitfeld(true, f, t.gib_spaltenname(964), ende, false);
        CIDataBase::schreibe_feld_text(true, f, t.gib_spaltenname(967), 40, CQString(gpart));
        const CQString sql = CIDataBase::gib_insert_text(f, z.name, t.gib_spaltenname(961));
        QSqlQuery* q = CImport::fuehre_aus(z.verbindung, sql, f);
        ASSERT_TRUE(q && q->isActive()) << QString(sql).toStdString();
    }

    CNetzZeiger fnetz;
    int fid = -1;
};

TEST_P(HuvantoSmartMeter, AuswahlNachStoerungListeUndFenster)
{
    if (!fbereit) return;
    lege_an(7, fid, zeit(5, 6, 0), zeit(5, 7, 0), "GP1");
    lege_an(9, 0, zeit(5, 6, 0), zeit(5, 7, 0), "GP2");
    // This row ends at 7:00, inside the window from 5:00 to 10:00, but begins at 4:00. Its absence
    // from the window cases shows that overlapping the window is not enough.
    lege_an(10, 0, zeit(5, 4, 0), zeit(5, 7, 0), "GP3");  // before the window
    lege_an(11, 0, zeit(5, 6, 30), zeit(5, 8, 0), "GP4");
    const CZeitVDN kein = CZeitVDN(0);
    const CZeitVDN von = zeit(5, 5, 0), bis = zeit(5, 10, 0);
    const uint32_t eigene = static_cast<uint32_t>(fid);
    // The fault id decides what the list means. With all ones the list names the rows to read,
    // with a real id it is ignored, and with 0 it names free rows to leave out: "7, 9" in the
    // window turns 9 and 11 into just 11. In the last case the list is split at the comma, so 7
    // remains and "9) OR (1=1" is dropped as a whole.
    struct SFall {
        const char* was;
        uint32_t stid;
        unsigned jahr;
        CZeitVDN von, bis;
        const char* liste;
        std::vector<int> erwartet;
    } faelle[] = {
        {"Liste", NICHT_GESPEICHERT, 0, kein, kein, "7, 9", {7, 9}},
        {"leere Liste", NICHT_GESPEICHERT, 0, kein, kein, "", {}},
        {"Störung, Liste ohne Belang", eigene, 2024, kein, kein, "9", {7}},
        {"frei im Fenster", 0, 2024, von, bis, "", {9, 11}},
        {"frei im Fenster, nicht in der Liste", 0, 2024, von, bis, "7, 9", {11}},
        {"frei ohne Fenster", 0, 2024, kein, kein, "9", {9, 10, 11}},
        // Parts that are no number are left out, never spliced in.
        {"Liste als Einschleusung", NICHT_GESPEICHERT, 0, kein, kein, "7, 9) OR (1=1", {7}},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(nummern(CHUVANTO_fe::gib_stoerungenND(f.stid, f.jahr, f.von, f.bis, QByteArray(f.liste))),
                  f.erwartet)
            << f.was;
}

TEST_P(HuvantoSmartMeter, BeginnEndeUndPartner)
{
    if (!fbereit) return;
    lege_an(1, fid, zeit(5, 6, 30), zeit(5, 7, 0), "GP1");
    lege_an(2, fid, zeit(5, 6, 10), zeit(5, 9, 0), "GP1");
    // Unassigned and wider than the other two, from 1:00 to 23:00. If it slipped into the fault's
    // aggregates, both the begin and the end would change.
    lege_an(3, 0, zeit(5, 1, 0), zeit(5, 23, 0), "GP3");
    const uint32_t eigene = static_cast<uint32_t>(fid);
    EXPECT_EQ(CHUVANTO_fe::gib_SmartMeterVUBeginn(eigene, QByteArray()), zeit(5, 6, 10));
    EXPECT_EQ(CHUVANTO_fe::gib_SmartMeterVUEnde(eigene, QByteArray()), zeit(5, 9, 0));
    // Rows 1 and 2 share the partner GP1, so distinct partners are counted, not rows. The list "3,
    // 1" in the next check reaches GP3 and GP1 and gives 2.
    EXPECT_EQ(CHUVANTO_fe::gib_SmartMeterVUSumLV(eigene, QByteArray()), 1);
    EXPECT_EQ(CHUVANTO_fe::gib_SmartMeterVUSumLV(NICHT_GESPEICHERT, QByteArray("3, 1")), 2);
    EXPECT_EQ(CHUVANTO_fe::gib_SmartMeterVUEnde(NICHT_GESPEICHERT, QByteArray("3")), zeit(5, 23, 0));
    EXPECT_TRUE(CHUVANTO_fe::gib_SmartMeterVUBeginn(NICHT_GESPEICHERT, QByteArray()).ist_ungueltig());
    // Row 3 has no fault and ends at 23:00, yet the id 0 does not pick it up here: the result is
    // the invalid date, as with an empty list.
    EXPECT_TRUE(CHUVANTO_fe::gib_SmartMeterVUEnde(0, QByteArray()).ist_ungueltig());
    EXPECT_EQ(CHUVANTO_fe::gib_SmartMeterVUSumLV(NICHT_GESPEICHERT, QByteArray()), 0);
}

TEST_P(HuvantoSmartMeter, ZuordnenMitHinweisUndFreigeben)
{
    if (!fbereit) return;
    lege_an(1, 0, zeit(5, 6, 0), zeit(5, 7, 0), "GP1");
    lege_an(2, 0, zeit(5, 6, 0), zeit(5, 7, 0), "GP2");
    lege_an(3, fid + 1, zeit(5, 6, 0), zeit(5, 7, 0), "GP3");
    const uint32_t eigene = static_cast<uint32_t>(fid);
    CMeldungen meldungen;
    EXPECT_TRUE(CHUVANTO_fe::schreibe_SmartMeterVUId(1, eigene));
    EXPECT_TRUE(CHUVANTO_fe::schreibe_SmartMeterVUId(2, eigene));
    EXPECT_TRUE(meldungen.texte.isEmpty());
    // Another fault's interruption is not taken over; the user is told.
    EXPECT_FALSE(CHUVANTO_fe::schreibe_SmartMeterVUId(3, eigene));
    // An ASSERT, because the next check reads the first entry and must not do so on an empty list.
    ASSERT_EQ(meldungen.texte.size(), 1);
    EXPECT_TRUE(meldungen.texte[0].endsWith(
        QString::fromUtf8(": Fehler beim Schreiben der StörungsID in Tabelle UX_VERSORGU_SM !")));
    EXPECT_EQ(meldungen.knoepfe, KNOPF_OK);
    EXPECT_EQ(nummern(CHUVANTO_fe::gib_stoerungenND(eigene, 0, CZeitVDN(0), CZeitVDN(0), QByteArray())),
              (std::vector<int>{1, 2}));

    EXPECT_TRUE(CHUVANTO_fe::entferne_SmartMeterVUId(1, eigene));
    EXPECT_EQ(nummern(CHUVANTO_fe::gib_stoerungenND(eigene, 0, CZeitVDN(0), CZeitVDN(0), QByteArray())),
              (std::vector<int>{2}));
    // 0 or less: all of the fault; the other fault's row stays.
    EXPECT_TRUE(CHUVANTO_fe::entferne_SmartMeterVUId(-5, eigene));
    EXPECT_TRUE(CHUVANTO_fe::gib_stoerungenND(eigene, 0, CZeitVDN(0), CZeitVDN(0), QByteArray()).empty());
    // Row 3 still belongs to the other fault, so neither the refused assignment nor the release of
    // all rows has touched it.
    EXPECT_EQ(nummern(CHUVANTO_fe::gib_stoerungenND(static_cast<uint32_t>(fid + 1), 0, CZeitVDN(0), CZeitVDN(0),
                                                    QByteArray())),
              (std::vector<int>{3}));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, HuvantoSmartMeter,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
