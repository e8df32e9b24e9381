// Water networks through the database object: create, save with the DVGW
// statistics and option rows, read back in the other session, a failing
// part row leaving everything as it was, the lock a save needs, deletion
// with all part rows, on SQLite and MariaDB.
#include "wasser/db/cwasserdatabase.h"

#include "tests/wasser/db/wasser_zwei_sitzungen.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/cwassernetzopt.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

namespace orvesta::test {
namespace {

// Tables holding the parts of a network, one row each after a save. A new part table needs an
// entry here and a case in link(), or the row counts below will not cover it.
constexpr unsigned int kTeiltabellen[] = {e_t_wassernetzedvgw, e_t_wassernetzeopt1, e_t_wassernetzeopt2,
                                          e_t_wassernetzedvgw_13, e_t_wassernetzedvgw_13fz};

// db() works in anna's session, db(1) in a second one, and fs looks at the tables directly, past
// the code under test.
class WasserNetze : public WasserDbTest {
protected:
    // A stored network of anna's, locked by her, with every part.
    std::unique_ptr<CWasserNetz> neues_netz(int druckstufe = 2, const char* evu = "E'1", const char* nummer = "N1")
    {
        // On the heap, so the parts' pointers back to the network stay valid when it is returned.
        auto netz = std::make_unique<CWasserNetz>(CWasserSchluessel(druckstufe, CQString(evu), CQString(nummer), 2024));
        netz->setze_ersteller(CQString("anna"));
        netz->setze_erstelldatum(CZeitVDN(1, 2, 2024, 10, 0, 0, 0));
        netz->setze_aktuelldatum(CZeitVDN(1, 2, 2024, 10, 0, 0, 0));
        // These four parts have to be attached by hand, whereas gib_dvgw() is usable on a fresh
        // network. The network takes the objects over; nothing here deletes them.
        netz->setze_dvgw_13so(new CWasserNetzDVGW_13So(netz.get()));
        netz->setze_dvgw_13fz(new CWasserNetzDVGW_13FZ(netz.get()));
        netz->setze_opt1(new CWasserNetzOpt1(netz.get()));
        netz->setze_opt2(new CWasserNetzOpt2(netz.get()));
        // An empty text means success. It is an EXPECT because ASSERT cannot be used in a function
        // that returns a value.
        EXPECT_EQ(QString(db().create_in_db(*netz)), QString());
        return netz;
    }
    // The network as the list hands it over: key and id.
    std::unique_ptr<CWasserNetz> gelistet(const CWasserNetz& netz)
    {
        auto kopie = std::make_unique<CWasserNetz>(netz.gib_schluessel());
        kopie->setze_id(netz.gib_id());
        return kopie;
    }
    // Gives the value as text, "<NULL>" for an unset column and "<keine Zeile>" when there is no
    // row with this id.
    QString netzwert(unsigned int spalte, int id) const { return fs->wert(e_t_wassernetze, spalte, id); }
    int teilzeilen(unsigned int tabelle, int netzid, unsigned int link) const
    {
        return fs->zaehle(tabelle, QStringLiteral("WHERE %1=%2").arg(fs->spalte(tabelle, link)).arg(netzid));
    }
    static unsigned int link(unsigned int tabelle)
    {
        // Each part table names its link column differently. The default stands for the 13fz
        // table, so a further table needs its own case or it would be counted by the wrong column.
        switch (tabelle) {
        case e_t_wassernetzedvgw: return e_wn1_g_netzid;
        case e_t_wassernetzeopt1: return e_wn2_g_netzid;
        case e_t_wassernetzeopt2: return e_wn3_g_netzid;
        case e_t_wassernetzedvgw_13: return e_wn13_g_netzid;
        default: return e_wn13fz_g_netzid;
        }
    }
};

TEST_P(WasserNetze, AngelegteZeileTraegtSchluesselUndSperre)
{
    // 99999999 is the mark for "not set" and must become NULL in the table, while 2 and 99 are
    // stored as they are.
    const struct {
        int druckstufe;
        const char* text;
    } faelle[] = {{2, "2"}, {99, "99"}, {99999999, "<NULL>"}};
    int n = 0;
    for (const auto& f : faelle) {
        // The running number becomes the network number, which keeps the three keys distinct. The
        // temporary byte array lives until the call is finished, so the pointer into it stays
        // valid.
        auto netz = neues_netz(f.druckstufe, "E'1", QByteArray::number(++n).constData());
        const int id = netz->gib_id();
        ASSERT_GT(id, 0);
        EXPECT_EQ(netzwert(e_wn_s_druckstufe, id), QString::fromLatin1(f.text));
        EXPECT_EQ(netzwert(e_wn_b_lock, id), QStringLiteral("X"));
        EXPECT_EQ(netzwert(e_wn_s_aktuellanwender, id), QStringLiteral("anna"));
        EXPECT_EQ(netzwert(e_wn_s_evunr, id), QStringLiteral("E'1"));
        EXPECT_EQ(netzwert(e_wn_i_jahr, id), QStringLiteral("2024"));
        EXPECT_EQ(netzwert(e_wn_s_netzname, id), QStringLiteral("<NULL>"));
        EXPECT_EQ(netzwert(e_wn_i_pstatus, id), QStringLiteral("<NULL>"));
    }
    // Ids from the database, one per row.
    EXPECT_EQ(fs->zaehle(e_t_wassernetze), 3);
}

TEST_P(WasserNetze, SpeichernUndLesenMitAllenTeilen)
{
    auto netz = neues_netz();
    const int id = netz->gib_id();
    // The quotes here and in the key "E'1" would break a statement that put texts in unescaped.
    netz->setze_netzname(CQString("Netz 'Süd'"));
    netz->setze_kommentar(CQString("Bemerkung\nzweite Zeile"));
    netz->setze_double(e_wn_d_lnetz, 12.5);
    netz->setze_uint(e_wn_i_hausanschluesse, 140);
    netz->setze_bool(e_wn_b_optpe, true);
    netz->setze_string(e_wn_s_dvgw_melder, CQString(QString(100, QLatin1Char('m'))));  // column of 80
    // Key columns are never rewritten by a save.
    netz->setze_string(e_wn_s_evunr, CQString("ANDERS"));
    // A part is written by more than one statement. Setting a column from the first and one from a
    // later statement shows that the later ones reach the same row.
    netz->gib_dvgw()->setze_uint(e_wn1_i_grauguss1s, 3);
    netz->gib_dvgw()->setze_uint(e_wn1_i_a_sonstg, 9);  // third statement
    netz->gib_dvgw_13so()->setze_double(e_wn13_d_v_sonst0_r, 1.25);
    netz->gib_dvgw_13so()->setze_uint(e_wn13_i_hydranten, 17);
    netz->gib_dvgw_13fz()->setze_double(e_wn13fz_d_f_gg1, 0.5);
    netz->gib_dvgw_13fz()->setze_double(e_wn13fz_d_f_sonst0_r, 7.75);  // continuation
    netz->gib_opt1()->setze_uint(e_wn2_i_grauguss11s, 4);
    netz->gib_opt1()->setze_uint(e_wn2_i_pe34g, 8);  // continuation
    netz->gib_opt2()->setze_uint(e_wn3_i_stahl44g, 6);

    // The first save must keep the lock, because the second one needs it. The second then releases
    // it.
    EXPECT_EQ(QString(db().save_in_db(*netz, false)), QString());
    EXPECT_EQ(netzwert(e_wn_b_lock, id), QStringLiteral("X"));  // kept without release
    EXPECT_EQ(QString(db().save_in_db(*netz, true)), QString());
    EXPECT_EQ(netzwert(e_wn_b_lock, id), QStringLiteral("<NULL>"));
    EXPECT_EQ(netzwert(e_wn_s_evunr, id), QStringLiteral("E'1"));
    // 100 characters went in and 80 are stored: a text that is too long is cut and does not make
    // the save fail.
    EXPECT_EQ(netzwert(e_wn_s_dvgw_melder, id), QString(80, QLatin1Char('m')));
    // Two saves, one row per part table.
    for (unsigned int t : kTeiltabellen)
        EXPECT_EQ(teilzeilen(t, id, link(t)), 1) << t;

    // Carries just key and id, so each value compared below must come from the database and not
    // from the saved object.
    auto gelesen = gelistet(*netz);
    EXPECT_EQ(QString(db(1).read_from_db(*gelesen)), QString());
    EXPECT_TRUE(gelesen->ist_daten_gelesen());
    // Reading alone leaves the object write protected, even though the lock has been released.
    EXPECT_TRUE(gelesen->ist_schreibgeschuetzt());
    EXPECT_EQ(QString(gelesen->gib_kommentar()), QStringLiteral("Bemerkung\nzweite Zeile"));
    EXPECT_EQ(QString(gelesen->gib_ersteller()), QStringLiteral("anna"));
    EXPECT_EQ(gelesen->gib_double(e_wn_d_lnetz, true), 12.5);
    EXPECT_EQ(gelesen->gib_int(e_wn_i_hausanschluesse), 140);
    EXPECT_TRUE(gelesen->gib_bool(e_wn_b_optpe));
    // Values never given come back unset, not as 0.
    EXPECT_EQ(gelesen->gib_int(e_wn_i_zaehler), 99999999);
    EXPECT_EQ(gelesen->gib_double(e_wn_d_lzubringer, true), 99999999.0);
    ASSERT_NE(gelesen->gib_dvgw(), nullptr);
    EXPECT_EQ(gelesen->gib_dvgw()->gib_uint(e_wn1_i_grauguss1s, true), 3u);
    EXPECT_EQ(gelesen->gib_dvgw()->gib_uint(e_wn1_i_a_sonstg, true), 9u);
    EXPECT_EQ(gelesen->gib_dvgw()->gib_uint(e_wn1_i_pe2s, true), 99999999u);
    // The part has taken over the id of its own row.
    EXPECT_NE(gelesen->gib_dvgw()->gib_id(), CWasserSatellit::kKeineId);
    ASSERT_NE(gelesen->gib_dvgw_13so(), nullptr);
    EXPECT_EQ(gelesen->gib_dvgw_13so()->gib_double(e_wn13_d_v_sonst0_r), 1.25);
    EXPECT_EQ(gelesen->gib_dvgw_13so()->gib_uint(e_wn13_i_hydranten, true), 17u);
    ASSERT_NE(gelesen->gib_dvgw_13fz(), nullptr);
    EXPECT_EQ(gelesen->gib_dvgw_13fz()->gib_double(e_wn13fz_d_f_gg1), 0.5);
    EXPECT_EQ(gelesen->gib_dvgw_13fz()->gib_double(e_wn13fz_d_f_sonst0_r), 7.75);
    EXPECT_EQ(gelesen->gib_dvgw_13fz()->gib_double(e_wn13fz_d_f_gg2), 99999999.0);
    ASSERT_NE(gelesen->gib_opt1(), nullptr);
    EXPECT_EQ(gelesen->gib_opt1()->gib_uint(e_wn2_i_grauguss11s, true), 4u);
    EXPECT_EQ(gelesen->gib_opt1()->gib_uint(e_wn2_i_pe34g, true), 8u);
    ASSERT_NE(gelesen->gib_opt2(), nullptr);
    EXPECT_EQ(gelesen->gib_opt2()->gib_uint(e_wn3_i_stahl44g, true), 6u);
    // Reading the option rows adds nothing up into the DVGW part.
    EXPECT_EQ(gelesen->gib_dvgw()->gib_uint(e_wn1_i_grauguss1n, true), 99999999u);
}

TEST_P(WasserNetze, OhneZeileKeineDatenUndNichtGelesen)
{
    CWasserNetz netz(CWasserSchluessel(2, CQString("E1"), CQString("N1"), 2024));
    // No row with this id was created, which must be reported as an error and not as an empty
    // network.
    netz.setze_id(4711);
    EXPECT_EQ(QString(db().read_from_db(netz)),
              QStringLiteral("Fehler beim Lesen der Netzdaten aus der Datenbank: Keine Daten"));
    EXPECT_FALSE(netz.ist_daten_gelesen());
}

TEST_P(WasserNetze, FehlschlagEinesTeilsLaesstAllesWieEsWar)
{
    auto netz = neues_netz();
    const int id = netz->gib_id();
    netz->setze_netzname(CQString("Alt"));
    netz->gib_dvgw()->setze_uint(e_wn1_i_grauguss1s, 1);
    // Saved without release, since the failing save below needs the lock as well. This is the
    // state everything must return to.
    ASSERT_EQ(QString(db().save_in_db(*netz, false)), QString());

    // The last part table cannot be written any more.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_wassernetzedvgw_13fz))));
    netz->setze_netzname(CQString("Neu"));
    netz->setze_kommentar(CQString("neu"));
    netz->gib_dvgw()->setze_uint(e_wn1_i_grauguss1s, 2);
    // The release is requested here too, but as the save fails the lock has to stay, together with
    // the old name and the empty comment.
    EXPECT_FALSE(QString(db().save_in_db(*netz, true)).isEmpty());
    EXPECT_EQ(netzwert(e_wn_s_netzname, id), QStringLiteral("Alt"));
    EXPECT_EQ(netzwert(e_wn_x_kommentar, id), QStringLiteral("<NULL>"));
    EXPECT_EQ(netzwert(e_wn_b_lock, id), QStringLiteral("X"));
    for (unsigned int t : {e_t_wassernetzedvgw, e_t_wassernetzeopt1, e_t_wassernetzeopt2, e_t_wassernetzedvgw_13})
        EXPECT_EQ(teilzeilen(t, id, link(t)), 1) << t;
    // The old value 1 must still be there. A DVGW part written before the failure and not rolled
    // back would show 2, and this count would be 0.
    EXPECT_EQ(fs->zaehle(e_t_wassernetzedvgw, QStringLiteral("WHERE %1=1").arg(fs->spalte(e_t_wassernetzedvgw,
                                                                                          e_wn1_i_grauguss1s))),
              1);

    // A read that cannot read every part leaves the network unread.
    auto gelesen = gelistet(*netz);
    // The 13fz table is still gone, so one part cannot be read. The network must not pass for read
    // with the other parts filled in.
    EXPECT_FALSE(QString(db(1).read_from_db(*gelesen)).isEmpty());
    EXPECT_FALSE(gelesen->ist_daten_gelesen());
}

TEST_P(WasserNetze, LesefehlerEinesTeilsBehaeltDenTeil)
{
    auto netz = neues_netz();
    ASSERT_EQ(QString(db().save_in_db(*netz, true)), QString());
    // The DVGW reader takes just the network and is given as a member pointer. The other two also
    // take a number, so their pointer is null and the table decides which is called.
    const struct {
        unsigned int tabelle;
        const char* fehler;
        CQString (CWasserDataBase::*lies)(CWasserNetz&);
    } faelle[] = {
        {e_t_wassernetzedvgw, "Fehler beim Lesen des DVGW-Netzes aus der Datenbank",
         &CWasserDataBase::read_from_db_netzDVGW},
        {e_t_wassernetzeopt2, "Fehler beim Lesen des Opt2-Netzes aus der Datenbank", nullptr},
        {e_t_wassernetzedvgw_13fz, "Fehler beim Lesen des DVGW-Netzes aus der Datenbank", nullptr},
    };
    for (const auto& f : faelle) {
        // Built afresh for each case, with 42 and 43 as values that were never stored. If they are
        // still there after the failed read, the parts were not touched.
        CWasserNetz teil(netz->gib_schluessel());
        teil.setze_id(netz->gib_id());
        teil.setze_opt2(new CWasserNetzOpt2(&teil));
        teil.gib_opt2()->setze_uint(e_wn3_i_stahl11s, 42);
        teil.gib_dvgw()->setze_uint(e_wn1_i_pe1s, 43);
        // Dropped tables stay away for the following cases. That does no harm, as each case reads
        // a table that was still there until its own turn.
        ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(f.tabelle))));
        const QString text = f.lies ? QString((db().*f.lies)(teil))
                             : f.tabelle == e_t_wassernetzeopt2 ? QString(db().read_from_db_netzOpt(1, teil))
                                                                : QString(db().read_from_db_netzDVGW_13(1, teil));
        EXPECT_EQ(text, QString::fromUtf8(f.fehler)) << f.tabelle;
        EXPECT_EQ(teil.gib_opt2()->gib_uint(e_wn3_i_stahl11s, true), 42u);
        EXPECT_EQ(teil.gib_dvgw()->gib_uint(e_wn1_i_pe1s, true), 43u);
        // No 13fz part was attached, and a failed read must not leave an empty one behind.
        EXPECT_EQ(teil.gib_dvgw_13fz(), nullptr);
    }
}

TEST_P(WasserNetze, SpeichernNurUnterDerEigenenSperre)
{
    auto netz = neues_netz();
    const int id = netz->gib_id();
    // Another user took the row over.
    ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='bert' WHERE %3=%4")
                            .arg(fs->tabelle(e_t_wassernetze), fs->spalte(e_t_wassernetze, e_wn_s_aktuellanwender),
                                 fs->spalte(e_t_wassernetze, e_wn_r_id))
                            .arg(id)));
    // The lock mark is still "X" in the row; just the user beside it has changed to bert. So the
    // save must compare the user too, not merely see that the row is locked.
    netz->setze_netzname(CQString("Meins"));
    netz->gib_dvgw()->setze_uint(e_wn1_i_grauguss1s, 5);
    EXPECT_FALSE(QString(db().save_in_db(*netz, true)).isEmpty());
    EXPECT_EQ(netzwert(e_wn_s_netzname, id), QStringLiteral("<NULL>"));
    EXPECT_EQ(netzwert(e_wn_s_aktuellanwender, id), QStringLiteral("bert"));
    // Creating a network writes no DVGW row, so 0 shows that the refused save left none behind
    // either.
    EXPECT_EQ(teilzeilen(e_t_wassernetzedvgw, id, e_wn1_g_netzid), 0);
}

TEST_P(WasserNetze, LoeschenEntferntAlleZeilenDesNetzes)
{
    auto netz = neues_netz(2, "E1", "N1");
    // The key differs in the network number alone, so a deletion that went by less than the single
    // network would hit this one as well.
    auto anderes = neues_netz(2, "E1", "N2");
    // Both are saved first, because the part rows come into being with the save.
    ASSERT_EQ(QString(db().save_in_db(*netz, true)), QString());
    ASSERT_EQ(QString(db().save_in_db(*anderes, true)), QString());
    EXPECT_EQ(QString(db().loesche_netzdaten(*netz)), QString());
    EXPECT_EQ(netzwert(e_wn_r_id, netz->gib_id()), QStringLiteral("<keine Zeile>"));
    for (unsigned int t : kTeiltabellen) {
        EXPECT_EQ(teilzeilen(t, netz->gib_id(), link(t)), 0) << t;
        EXPECT_EQ(teilzeilen(t, anderes->gib_id(), link(t)), 1) << t;
    }
    // A network without part rows is deleted as well.
    auto leer = neues_netz(2, "E1", "N3");
    // Never saved, so it has no part rows, and it still carries the lock from its creation.
    EXPECT_EQ(QString(db().loesche_netzdaten(*leer)), QString());
    // Just the second network is left.
    EXPECT_EQ(fs->zaehle(e_t_wassernetze), 1);
}

// The exchange import asks the registered database object whether a network
// is stored already: a stored twin is refused, a new one taken.
TEST_P(WasserNetze, ImportLehntImDatenbankGespeichertesNetzAb)
{
    auto gespeichert = neues_netz(2, "E1", "N1");
    CWasserDatenbankZugriff* zugriff = gib_wasser_datenbank_zugriff();
    ASSERT_NE(zugriff, nullptr);
    // The import can ask about stored networks only if the registered object has this interface as
    // well.
    ASSERT_NE(dynamic_cast<CWasserXmlDatenbankPruefung*>(zugriff), nullptr);

    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("netze.xml"));
    // The first key equals that of the stored network, the second is new.
    CWasserNetze::neuesNetz(CWasserSchluessel(2, CQString("E1"), CQString("N1"), 2024));
    CWasserNetze::neuesNetz(CWasserSchluessel(2, CQString("E1"), CQString("N2"), 2024));
    ASSERT_EQ(CWasserNetze::exportiere_xml(CQString(datei), 2024, true), 2);
    // Empties the list in memory, so that N1 can be refused only because of the database and not
    // because of a twin in the list.
    CWasserNetze::leere_netze();

    // One network taken, one refused; the list then shows that N2 was the one taken.
    EXPECT_EQ(CWasserNetze::importiere_xml(CQString(datei), nullptr), std::make_pair(1, 1));
    ASSERT_EQ(CWasserNetze::gib_netzliste().size(), 1u);
    EXPECT_EQ(CWasserNetze::gib_netzliste().front()->gib_schluessel().gib_netz_nr(), CQString("N2"));
    // The list is static and would otherwise reach into the next test.
    CWasserNetze::leere_netze();
}

// TEST_P cases run only when their suite is instantiated.
WASSER_DB_TESTS(WasserNetze);

}  // namespace
}  // namespace orvesta::test
