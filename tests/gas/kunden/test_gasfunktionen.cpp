// The customer gas look-ups on their catalogue tables (SQLite and MariaDB),
// without connection and with a failing statement, the code conversion, the
// combo-box fillers, the registered slots and the critical-message text.
#include "gas/kunden/chuvanto_gasfunktionen.h"
#include "gas/kunden/gas_kundenfunktionen_registrierung.h"

#include "gas/detail/gasstoerungsmeldung_dienste.h"
#include "gas/detail/gasweiterleitung_dienste.h"
#include "gas/gas_formular_dienste.h"
#include "gas/meldung/gasereignis_strassen.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_fremddienste.h"
#include "gas/model/gas_verbindung.h"
#include "sektor/csektorverbindung.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/czeitvdn.h"
#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUuid>

using namespace orvesta::test;
using F = CVADRO_Gasfunktionen;

namespace {

// Checks the static look-ups of CVADRO_Gasfunktionen against small catalogue tables, once on
// SQLite and once on MariaDB, and then without a connection and without tables. CKatalogDb builds
// the tables and makes itself the current gas connection; the look-ups take no connection
// argument, so it has to stay alive while they are called. The remaining tests need no tables:
// code conversion, sort order, combo boxes and the text about critical messages. Networks,
// odorisations and faults are kept in global lists, which the fixtures empty after each test.
QStringList texte(const F::CTextliste& liste)
{
    QStringList t;
    for (const CQString& s : liste) t << s;
    return t;
}

QStringList eintraege(const QComboBox& box)
{
    QStringList t;
    for (int i = 0; i < box.count(); ++i) t << box.itemText(i);
    return t;
}

// A fresh SQLite file or MariaDB database with the catalogue tables, made
// the current gas connection while it lives.
class CKatalogDb {
public:
    // Every failure leaves the constructor early with fbereit still false. fgrund then says that
    // MariaDB is not available, ffehler that something went wrong, and the KATALOG macro turns the
    // first into a skipped test and the second into a failed one. The destructor runs in either
    // case and cleans up what was made so far.
    explicit CKatalogDb(bool mariadb, bool mit_tabellen = true)
    {
        // Twelve hex digits of a random UUID keep parallel runs apart. Id128 has no braces or
        // hyphens, so the text can stand unquoted in a database name.
        const QString kennung = QUuid::createUuid().toString(QUuid::Id128).left(12);
        CQString treiber("QSQLITE");
        CQString name(QDir::current().absoluteFilePath(QStringLiteral("katalog_%1.sqlite").arg(kennung)));
        if (mariadb) {
            std::string grund;
            const auto zugang = mariadb_zugang(&grund);
            if (!zugang) {
                fgrund = QString::fromStdString(grund);
                return;
            }
            // Kept as a member because the destructor needs the same access to drop the database.
            fzugang = *zugang;
            // Set before the database is created. If creating it fails, the destructor still tries
            // to drop it, and IF EXISTS makes that harmless.
            fdb = QStringLiteral("orv_katalog_") + kennung;
            if (!fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4").arg(fdb),
                                               &ffehler))
                return;
            treiber = CQString("QMYSQL");
            name = CQString(fdb);
        } else {
            fdatei = name;
        }
        // The connection name carries the same random part, so two catalogues don't share a Qt
        // connection.
        const CQString v(QStringLiteral("katalog_") + kennung);
        fverbindung = new CCDataBase(treiber, v, v, true);
        fverbindung->setze_datenbankname(name);
        if (mariadb) {
            fverbindung->setze_host(CQString(fzugang.host));
            fverbindung->setze_port(fzugang.port);
            fverbindung->setze_benutzer(CQString(fzugang.benutzer));
            fverbindung->setze_passwort(CQString(fzugang.passwort));
        }
        if (!fverbindung->oeffne_datenbank(ffehler, 400, false)) return;
        if (mit_tabellen) {
            // Spaces around some texts show that the look-ups trim them. Codes such as '1' and
            // 'T2' occur under several kinds, so a look-up that ignores the kind would find the
            // wrong row.
            for (const char* sql : {
                     "CREATE TABLE ux_gasschadenmeldung (art INTEGER, kennung VARCHAR(10), eintrag VARCHAR(60))",
                     "INSERT INTO ux_gasschadenmeldung VALUES (7, '1', ' Gasgeruch '), (7, '2', 'Störung'),"
                     " (1, '1', 'in Ordnung')",
                     "CREATE TABLE ux_vadrogas_tolvexmapping (art INTEGER, tolvexkenn VARCHAR(20),"
                     " orvestakenn VARCHAR(20), beschreibung VARCHAR(60))",
                     "INSERT INTO ux_vadrogas_tolvexmapping VALUES (7, 'T1', '01', 'Vorlage A'),"
                     " (7, 'T2', '02', ' Vorlage B '), (3, 'T2', '33', 'andere Art')",
                     "CREATE TABLE ux_VADROGAS_NC (NC VARCHAR(10), evunummer VARCHAR(10), kennung VARCHAR(2))",
                     "INSERT INTO ux_VADROGAS_NC VALUES ('NC1', '9870001', '05'), ('NC2', '9870001', '07'),"
                     " ('NC3', '111', '09')",
                     "CREATE TABLE ux_VADROGAS_PLZ (PLZ VARCHAR(5), ort VARCHAR(40), ortsteil VARCHAR(40),"
                     " evunummer VARCHAR(10), NC VARCHAR(10), odorierung VARCHAR(20), eigentuemer VARCHAR(40),"
                     " gemeindeschluessel VARCHAR(12))",
                     "INSERT INTO ux_VADROGAS_PLZ VALUES"
                     " ('12345', 'Adorf', 'Nord', '9870001', 'NC1', 'THT', 'Stadtwerke', '0815'),"
                     " ('12345', 'Adorf', 'Süd', '9870001', 'NC2', 'tht', 'Gemeinde', '0816'),"
                     " ('54321', 'Bdorf', '', '', 'NC3', 'THT', '', '')",
                     "CREATE TABLE ux_VADROGAS_namen (CODE VARCHAR(10), ART INTEGER, NAMEN VARCHAR(40))",
                     "INSERT INTO ux_VADROGAS_namen VALUES ('AB12', 3, 'Hausanschluss'), ('AB12', 5, 'Leitung')"}) {
                CSqlAbfrage abfrage(CQString(QString::fromUtf8(sql)), fverbindung);
                // A statement that did not run leaves the query inactive; its SQL text then serves
                // as the error message.
                if (!abfrage.isActive()) {
                    ffehler = QString::fromUtf8(sql);
                    return;
                }
            }
        }
        // Becomes the current connection only after all tables are filled, so a half-built
        // catalogue is never used.
        setze_gas_verbindung(fverbindung);
        fbereit = true;
    }
    ~CKatalogDb()
    {
        // Resets the current connection only if it is still this one; a test may have set another
        // since.
        if (gib_gas_sektorverbindung().gib() == fverbindung) setze_gas_verbindung(nullptr);
        // The connection goes before the database is dropped and the file removed, since an open
        // connection could still hold either.
        loesche_verbindung(fverbindung);
        if (!fdb.isEmpty())
            fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(fdb), nullptr);
        if (!fdatei.isEmpty()) QFile::remove(fdatei);
    }
    // A copy would drop the same database and delete the same connection a second time.
    CKatalogDb(const CKatalogDb&) = delete;
    CKatalogDb& operator=(const CKatalogDb&) = delete;

    CCDataBase* fverbindung = nullptr;
    bool fbereit = false;
    QString fgrund;
    QString ffehler;

private:
    MariaDbZugang fzugang;
    QString fdb;
    // Filled for SQLite only, as fdb is for MariaDB, so the destructor can tell what to remove.
    QString fdatei;
};

class GasFunktionenDb : public ::testing::TestWithParam<bool> {
protected:
    void TearDown() override
    {
        COdorierungen::loesche_alle();
        CGasNetze::loesche_alle();
    }
    CGasTestZugriff fzugriff;
};

// A macro because GTEST_SKIP and ASSERT_TRUE return from the function they stand in; from a helper
// function the test would simply go on. It also declares db in the test's own scope, where it
// lives to the end of the test.
#define KATALOG(db)                                                                                  \
    CKatalogDb db(GetParam());                                                                       \
    if (!db.fgrund.isEmpty()) GTEST_SKIP() << "MariaDB-Test übersprungen: " << db.fgrund.toStdString(); \
    ASSERT_TRUE(db.fbereit) << db.ffehler.toStdString()

TEST_P(GasFunktionenDb, ListenUndEinzelwerteAusDenTabellen)
{
    KATALOG(db);
    // The flag puts an empty entry in front, for a pick list without a choice.
    EXPECT_EQ(texte(F::gib_liste(7, true)), (QStringList{"", "Gasgeruch", "Störung"}));
    EXPECT_EQ(texte(F::gib_liste(1, false)), QStringList{"in Ordnung"});
    // The three list look-ups share one list.
    const F::CTextliste& liste = F::gib_liste(7, false);
    // liste is a reference to the shared list, so this call changes what it shows. A caller that
    // needs the first result for longer has to copy it.
    F::gib_NC(CQString("9870001"), false);
    EXPECT_EQ(&liste, &F::ergebnisliste);
    EXPECT_EQ(texte(liste), (QStringList{"NC1", "NC2"}));
    EXPECT_EQ(texte(F::gib_NC(CQString("111"), true)), (QStringList{"", "NC3"}));
    EXPECT_EQ(texte(F::gib_liste_beschreibung_mappingtabelle(7)), (QStringList{"Vorlage A", "Vorlage B"}));

    EXPECT_EQ(F::gib_aufloesung_liste(7, CQString("2")), QString::fromUtf8("Störung"));
    EXPECT_EQ(F::gib_aufloesung_liste(7, CQString("9")), QString());
    // "T2" exists under kinds 7 and 3, and the kind decides between "02" and "33".
    EXPECT_EQ(F::gib_kennung_pappingtabelle(7, CQString("T2")), QString("02"));
    EXPECT_EQ(F::gib_kennung_pappingtabelle(3, CQString("T2")), QString("33"));
    // A quote in a value is data, never SQL.
    EXPECT_EQ(F::gib_aufloesung_liste(7, CQString("2' OR '1'='1")), QString());
    EXPECT_TRUE(texte(F::gib_NC(CQString("x' OR '1'='1"), false)).isEmpty());

    // The code is found although the table has it in capitals. Kind 0 is no kind of its own, as no
    // row has it, and still gives the entry of kind 3; kind 4 finds nothing.
    EXPECT_EQ(F::gib_TOLVEX_namen(CQString("ab12"), 0), QString("Hausanschluss"));
    EXPECT_EQ(F::gib_TOLVEX_namen(CQString("ab12"), 5), QString("Leitung"));
    EXPECT_EQ(F::gib_TOLVEX_namen(CQString("ab12"), 4), QString());

    // The Austrian variants have no pick lists, not even the empty entry.
    // The customer version is a session value: a store that keeps it.
    const auto modus = CSessionVars::gib_instanz().gib_modus();
    CSessionVars::gib_instanz().setze_modus_wert(1);
    const unsigned vorher = gib_ovmisc_kundenversion();
    setze_kundenversion(24);
    EXPECT_TRUE(ist_oesterreich_variante());
    EXPECT_TRUE(F::gib_liste(7, true).empty());
    // The version is put back while the session still keeps values, and the mode after it. The
    // last check shows that the lists are there again.
    setze_kundenversion(vorher);
    CSessionVars::gib_instanz().setze_modus_wert(modus);
    EXPECT_EQ(F::gib_liste(7, true).size(), 3u);
}

TEST_P(GasFunktionenDb, OrtslisteNachModusUndOrtswerte)
{
    KATALOG(db);
    struct SFall {
        const char* wert;
        int modus;
        size_t zeilen;
    };
    // Mode 0 compares the postcode, 1 the town and 2 the district; mode 3 doesn't filter, and
    // neither does an empty value. "Adorf" therefore finds two rows in mode 1 but none in mode 0,
    // where it is taken for a postcode.
    for (const SFall& f : {SFall{"12345", 0, 2}, SFall{"Adorf", 1, 2}, SFall{"Nord", 2, 1}, SFall{"", 0, 3},
                           SFall{"", 2, 3}, SFall{"12345", 3, 3}, SFall{"99999", 0, 0}, SFall{"Adorf", 0, 0}})
        EXPECT_EQ(F::gib_ortsliste(CQString(f.wert), f.modus).size(), f.zeilen) << f.wert << " " << f.modus;
    const auto& zeilen = F::gib_ortsliste(CQString("Süd"), 2);
    // Has to stop the test here, because front() on an empty list is undefined.
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen.front(), CVADRO_PLZEintrag(CQString("12345"), CQString("Adorf"), CQString("Süd"),
                                                CQString("9870001"), CQString("NC2")));

    // An empty district compares postcode and town only (the first row).
    EXPECT_EQ(F::gib_eigentuemer(CQString("12345"), CQString("Adorf"), CQString()), QString("Stadtwerke"));
    EXPECT_EQ(F::gib_eigentuemer(CQString("12345"), CQString("Adorf"), CQString("Süd")), QString("Gemeinde"));
    EXPECT_EQ(F::gib_gemeindeschluessel(CQString("12345"), CQString("Adorf"), CQString("Süd")), QString("0816"));
    EXPECT_EQ(F::gib_odorierung(CQString("12345"), CQString("Adorf"), CQString("Nord")), QString("THT"));
    // Postcode and town each exist, but not in the same row.
    EXPECT_EQ(F::gib_odorierung(CQString("12345"), CQString("Bdorf"), CQString()), QString());
}

TEST_P(GasFunktionenDb, TeilnetzUndNetzeDesNc)
{
    KATALOG(db);
    // Exactly one of the two odorant flags is set, so the part networks differ in their odorant as
    // well as in their number.
    auto odorierung = [](const char* teilnetz, bool tht) {
        COdorierung* o =
            COdorierungen::neueOdorierung(CGasSchluessel(99, CQString("9870001"), CQString(teilnetz), 2022));
        o->setze_bool(e_gno_b_tetrahyd, tht);
        o->setze_bool(e_gno_b_gasodor, !tht);
    };
    // T1 is entered first and has the other odorant. Getting T2 shows that the flag decides and
    // not the order.
    odorierung("T1", false);
    odorierung("T2", true);
    // The place leads to its operator and odorant name, and these together with the year to the
    // part network: 12345 Adorf Nord has operator 9870001 and "THT", which fits T2.
    EXPECT_EQ(F::gib_teilnetz_nr(2022, CQString("12345"), CQString("Adorf"), CQString("Nord")), QString("T2"));
    // The odorant name differs in case; no operator; another year.
    EXPECT_EQ(F::gib_teilnetz_nr(2022, CQString("12345"), CQString("Adorf"), CQString("Süd")), QString());
    EXPECT_EQ(F::gib_teilnetz_nr(2022, CQString("54321"), CQString("Bdorf"), CQString()), QString());
    EXPECT_EQ(F::gib_teilnetz_nr(2021, CQString("12345"), CQString("Adorf"), CQString("Nord")), QString());

    // NC1 has the code "05" in its table. "G05123" carries it right after the first letter,
    // "G07123" carries another code, and "050123" has it at the very front, which doesn't count.
    CGasNetz* passt = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("9870001"), CQString("G05123"), 2022));
    CGasNetze::neuesNetz(CGasSchluessel(2, CQString("9870001"), CQString("G07123"), 2022));
    CGasNetze::neuesNetz(CGasSchluessel(2, CQString("9870001"), CQString("050123"), 2022));
    EXPECT_EQ(F::gib_netze(2022, CQString("9870001"), CQString("NC1"), 99), std::vector<CGasNetz*>{passt});
    EXPECT_TRUE(F::gib_netze(2022, CQString("9870001"), CQString("NC3"), 99).empty());
}

TEST_P(GasFunktionenDb, SlotsGebenKopienDerListen)
{
    KATALOG(db);
    // Fills the slots that the calls below go through, so it has to come first.
    registriere_gas_kundenfunktionen();
    const auto zeilen = gib_gas_ortsliste()(CQString("12345"), 0);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[1].ortsteil, QString::fromUtf8("Süd"));
    EXPECT_EQ(zeilen[1].nc, QString("NC2"));
    const std::list<CQString> liste = gib_gas_meldungsseiten_dienste().gib_liste(7);
    // This look-up overwrites the shared list. That liste still holds the texts of kind 7 below
    // shows that the slot gave out a copy.
    const std::vector<CQString> nc = gib_gas_nc_liste()(CQString("9870001"));
    EXPECT_EQ(texte(liste), (QStringList{"Gasgeruch", "Störung"}));
    EXPECT_EQ(nc, (std::vector<CQString>{CQString("NC1"), CQString("NC2")}));
    EXPECT_EQ(gib_gas_weiterleitung_dienste().vorlagetexte(7), (QStringList{"Vorlage A", "Vorlage B"}));
    EXPECT_EQ(gib_gasschadenmeldung_eintrag(7, CQString("1")), QString("Gasgeruch"));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, GasFunktionenDb, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "MariaDB" : "SQLite"; });

TEST(GasFunktionen, OhneVerbindungUndMitFehlerLeer)
{
    CGasTestZugriff zugriff;
    // From here on the look-ups have no database to ask. The lists still carry the empty entry if
    // it was asked for; the other results are empty and nothing is thrown.
    setze_gas_verbindung(nullptr);
    EXPECT_EQ(texte(F::gib_liste(7, true)), QStringList{""});
    EXPECT_EQ(texte(F::gib_NC(CQString("1"), true)), QStringList{""});
    EXPECT_TRUE(F::gib_ortsliste(CQString(), 0).empty());
    EXPECT_EQ(F::gib_teilnetz_nr(2022, CQString("12345"), CQString("Adorf"), CQString()), QString());
    EXPECT_EQ(F::gib_aufloesung_liste(7, CQString("1")), QString());
    EXPECT_EQ(F::gib_gaszusatz_verbindung(), nullptr);

    // The tables are missing: the statement fails, nothing leaves.
    CKatalogDb db(false, false);
    // The connection is good this time, but the tables were left out, so it is the statements that
    // fail and no longer the connection.
    ASSERT_TRUE(db.fbereit) << db.ffehler.toStdString();
    EXPECT_EQ(texte(F::gib_liste(7, true)), QStringList{""});
    EXPECT_TRUE(F::gib_liste_beschreibung_mappingtabelle(7).empty());
    EXPECT_TRUE(F::gib_ortsliste(CQString("1"), 0).empty());
    EXPECT_EQ(F::gib_TOLVEX_namen(CQString("ab"), 0), QString());
    EXPECT_TRUE(F::gib_netze(2022, CQString("1"), CQString("NC1"), 99).empty());
}

TEST(GasFunktionen, ACodeUndPlzOrdnung)
{
    struct SFall {
        const char* code;
        bool flag;
        const char* ergebnis;
    };
    // With the flag set the answer is "80" for a filled and for an empty code. Without it "09"
    // becomes "01", and "91" to "93" become "90"; other codes pass unchanged, also "94", the empty
    // one and the single digit "9".
    for (const SFall& f : {SFall{"09", true, "80"}, SFall{"", true, "80"}, SFall{"09", false, "01"},
                           SFall{"91", false, "90"}, SFall{"92", false, "90"}, SFall{"93", false, "90"},
                           SFall{"94", false, "94"}, SFall{"", false, ""}, SFall{"9", false, "9"}})
        EXPECT_EQ(F::konvertiere_a_code(CQString(f.code), f.flag), QString(f.ergebnis)) << f.code << f.flag;

    // The last two arguments are the operator number and the NC. They are crossed between a and b,
    // so sorting by the operator first would turn the result round.
    const CVADRO_PLZEintrag a(CQString("1"), CQString("o"), CQString("t"), CQString("B"), CQString("A"));
    const CVADRO_PLZEintrag b(CQString("1"), CQString("o"), CQString("t"), CQString("A"), CQString("B"));
    // NC decides before the operator number.
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    // An entry must not be less than itself, or sorting and ordered containers would break.
    EXPECT_FALSE(a < a);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, CVADRO_PLZEintrag(a));
    EXPECT_EQ(CVADRO_PLZEintrag(), CVADRO_PLZEintrag(CQString(), CQString(), CQString(), CQString(), CQString()));
}

TEST(GasFunktionen, ComboboxenAktuellerWertLetztOderZuerst)
{
    CComboBox box(nullptr, CQString("box"));
    box.addItem(QStringLiteral("alt"));
    const F::CTextliste liste{CQString("b"), CQString("a")};
    // The old entry "alt" is cleared, the list keeps its own order, and the current value, which
    // is not in it, is added at the end and selected.
    F::fuelle_combobox(&box, liste, CQString("x"), true, true);
    EXPECT_EQ(eintraege(box), (QStringList{"b", "a", "x"}));
    EXPECT_EQ(box.currentText(), QString("x"));
    F::fuelle_combobox(&box, liste, CQString("a"), true, true);
    // A current value that is already in the list is selected and not added a second time.
    EXPECT_EQ(eintraege(box), (QStringList{"b", "a"}));
    EXPECT_EQ(box.currentText(), QString("a"));
    // Not added: the selection is left to the box.
    F::fuelle_combobox(&box, liste, CQString("x"), false, false);
    // With both flags off the box is not cleared and "x" is not added: two entries from before and
    // two new ones make four.
    EXPECT_EQ(box.count(), 4);

    F::fuelle_combobox_menge(&box, {CQString("b"), CQString("a")}, CQString("x"), true, true);
    // Here the extra value goes to the front, and the others follow in sorted order, not in the
    // order given.
    EXPECT_EQ(eintraege(box), (QStringList{"x", "a", "b"}));
    EXPECT_EQ(box.currentText(), QString("x"));
    F::leere_combobox(&box);
    EXPECT_EQ(box.count(), 0);
}

// Loaded faults for the critical-message text; removed again.
class GasKritischeMeldungen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The time is taken once and used both for the report times and as "now" in text(). An age
        // of exactly 1800 seconds thus stays exact however long the test takes.
        fjetzt.setze_jetzt();
        fjetzt.addiere_sekunden(0);
    }
    void TearDown() override
    {
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
    }
    // Content 1 is critical; age in seconds, negative for none.
    CGasStoerung* meldung(int alter, const char* inhalt = "1")
    {
        // Every fault gets the same key, which doesn't stop several from being loaded and counted.
        // After loading, the test never deletes them itself; loesche_alle_stoerungen clears them.
        auto* s = new CGasStoerung(CGasSchluessel(4, CQString("9870001"), CQString("00001"), 2022));
        s->setze_string(e_gs_s_meld_inhalt, CQString(inhalt));
        // Just this one value leaves the time unset. Other negative ages are real and put the
        // report into the future: -600 becomes ten minutes from now.
        if (alter != kOhneZeit) {
            CZeitVDN t = fjetzt;
            t.addiere_sekunden(-alter);
            s->setze_zeit(e_gs_v_meld_zeit, t);
        }
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        return s;
    }
    CQString text() const { return F::gib_kritische_meldungen_text(fjetzt); }

    // Far outside the ages the tests use, so it can't be mistaken for one.
    static constexpr int kOhneZeit = -999999;
    CGasTestZugriff fzugriff;
    CZeitVDN fjetzt;
};

TEST_F(GasKritischeMeldungen, BaenderNachAlter)
{
    struct SFall {
        int alter;
        const char* text;
    };
    // Both limits belong to the middle band: 1500 and 1800 seconds are still "25 bis 30", 1801 is
    // overdue and 1499 is below. A time in the future and no time at all both fall into the lowest
    // band.
    for (const SFall& f : {SFall{1801, "1 kritische Meldung(en) überfällig  "},
                           SFall{1800, "1 kritische Meldung(en) zw. 25 und 30 Min.  "},
                           SFall{1500, "1 kritische Meldung(en) zw. 25 und 30 Min.  "},
                           SFall{1499, "1 kritische Meldung(en) < 25 Min.  "},
                           SFall{-600, "1 kritische Meldung(en) < 25 Min.  "},
                           SFall{kOhneZeit, "1 kritische Meldung(en) < 25 Min.  "}}) {
        meldung(f.alter);
        EXPECT_EQ(text(), QString::fromUtf8(f.text)) << f.alter;
        // Otherwise the faults of earlier rounds would be counted again in the next one.
        CGasStoerung::loesche_alle_stoerungen();
    }
}

TEST_F(GasKritischeMeldungen, OffenKritischOhneNetzUndReihenfolge)
{
    // Without open critical faults the text is empty, with no zero counts.
    EXPECT_EQ(text(), QString());
    meldung(4000);
    meldung(2000);
    meldung(100);
    // A band without faults is left out: 4000 and 2000 seconds are overdue, 100 is in the lowest
    // band, and the middle one doesn't appear.
    EXPECT_EQ(text(), QString::fromUtf8("2 kritische Meldung(en) überfällig  1 kritische Meldung(en) < 25 Min.  "));
    CGasStoerung::loesche_alle_stoerungen();

    meldung(4000);
    meldung(1600);
    // 1600 seconds are 26 minutes and 40 seconds, so the middle band; the overdue ones come first.
    EXPECT_EQ(text(), QString::fromUtf8("1 kritische Meldung(en) überfällig  "
                                        "1 kritische Meldung(en) zw. 25 und 30 Min.  "));
    CGasStoerung::loesche_alle_stoerungen();

    // Arrival time without name and name without time are open; both close it.
    CZeitVDN ankunft = fjetzt;
    meldung(100)->setze_zeit(e_gs_v_wl_um2, ankunft);
    meldung(100)->setze_string(e_gs_s_wl_an2, CQString("Monteur"));
    // Has both the arrival time and the name and so no longer counts.
    CGasStoerung* erledigt = meldung(100);
    erledigt->setze_zeit(e_gs_v_wl_um2, ankunft);
    erledigt->setze_string(e_gs_s_wl_an2, CQString("Monteur"));
    // Content 5 is not critical, 8 is; a fault of a network is not watched.
    meldung(100, "5");
    meldung(100, "8");
    // At 4000 seconds this fault would show up as overdue if its network did not exclude it.
    meldung(4000)->setze_netz(CGasNetze::neuesNetz(CGasSchluessel(2, CQString("9870001"), CQString("G1"), 2022)));
    // The three are the one with only a time, the one with only a name and the one with content 8.
    EXPECT_EQ(text(), QString::fromUtf8("3 kritische Meldung(en) < 25 Min.  "));
}

}  // namespace
