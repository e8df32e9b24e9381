// The look-ups of the low- and high-voltage rows on a real electricity
// database: districts and municipalities of customer version 24 (also from
// the fault's operation place), the municipality choice of customer version
// 43, the transformer-type catalogue of customer version 1, the substations
// and circuit designations of customer version 2, and texts that try to
// leave their value reaching them only as values.
#include "evaluations/causwahl_mitfilter.h"
#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/entry/cunterbrhsitem.h"
#include "zevav/entry/cunterbrmsitem.h"
#include "zevav/entry/cunterbrnsitem.h"
#include "zevav/master/lookups/murvask_fe_ms.h"
#include "zevav/entry/unterbrechung_item.h"
#include "zevav/master/imports/vadro_stationen.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/fehlerortitem_testhilfe.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/widgets/ccombobox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>

#include <functional>

namespace {

using orvesta::test::CZevavTestDatenbank;

// Pasted between SQL quotes, this text would close the literal after x and add an OR condition
// that is true for every row. Bound as a value it is just a name that no table here contains, so
// look-ups with it must come back empty.
const char* const INJEKTION = "x' OR '1'='1";

// The doubled quote is SQL escaping, so the stored name is O'Brien. The rows are built for edge
// cases: station 5001 has blanks around its names, which the tests expect trimmed, and 5003 exists
// as station and as distribution box with different places, which shows which table wins. SetUp()
// passes the statements by index, so a new one must be added there too.
const char* const HUVANTO[] = {
    "CREATE TABLE ORVESTA_NETZBEZIRKE (DESCRIPTION VARCHAR(40))",
    "INSERT INTO ORVESTA_NETZBEZIRKE VALUES ('Nord'),('Süd'),('O''Brien')",
    "CREATE TABLE ORVESTA_NETZGEMEINDEN (VID INTEGER, REGION VARCHAR(40), DESCRIPTION VARCHAR(40))",
    "INSERT INTO ORVESTA_NETZGEMEINDEN VALUES (1,'Adorf','Nord'),(2,'Bdorf','Nord'),(3,'Cdorf','Süd'),"
    "(4,'Odorf','O''Brien')",
    "CREATE TABLE ORVESTA_STATIONEN (g3e_fid INTEGER, netzgemeinde VARCHAR(40), netzbezirk VARCHAR(40))",
    "INSERT INTO ORVESTA_STATIONEN VALUES (5001,' Bdorf ',' Nord '),(5003,'Adorf','Nord')",
    "CREATE TABLE ORVESTA_VERTEILER (g3e_fid INTEGER, netzgemeinde VARCHAR(40), netzbezirk VARCHAR(40))",
    "INSERT INTO ORVESTA_VERTEILER VALUES (6001,'Cdorf','Süd'),(5003,'Odorf','O''Brien')",
};

// UW Nord has two designations and UW O'Brien one, which gives the menu sizes 2 and 1 expected
// below. The long text in stk_lang, such as Kabel Zwei, is what the menu shows and the stage
// stores, not the short one in stk_ab.
const char* const MURVASK[] = {
    "CREATE TABLE murvask_fe_ms (netz VARCHAR(10), uw VARCHAR(40), stk_ab VARCHAR(20), stk_lang VARCHAR(60), "
    "stat VARCHAR(20), stat_nam VARCHAR(40), sr VARCHAR(12), netzgruppe VARCHAR(20))",
    "INSERT INTO murvask_fe_ms VALUES ('7','UW Nord','A1','Kabel Eins','K-1','Station Eins','630','NG1'),"
    "('7','UW Nord','B2','Kabel Zwei','N-3','Station Drei','400','NG1'),"
    "('7','UW O''Brien','X','Freileitung','W-4','O''Hara','10','')",
};

// Common base of the fixtures below: it supplies the stage a row is filled from and a row count
// that shows whether a table was left intact. The database itself comes from richte_ein(), which
// each derived SetUp() calls with its customer version and statements.
class ZeilenDb : public fehlerortitem_test::CItemTest {
protected:
    // The voltage group selects the kind of row the stage is used with: 0 for the low-voltage, 3
    // for the medium-voltage and 5 for the high-voltage row. The fault is made writable before the
    // stage is requested; a test that needs a read-only fault withdraws this afterwards through
    // gib_stoerung().
    CVersorgungsstufen* stufe(int spgruppe)
    {
        CStoerung* s = stoerung(1, spgruppe, true);
        s->setze_schreibstatus(true);
        return s->neue_versorgungsstufe(true);
    }

    // Returns -1 when the query yields no row or an empty one, so a failed query cannot pass for
    // an expected count. The table name becomes part of the SQL text, so pass fixed names as the
    // tests do.
    int zeilen(const char* tabelle)
    {
        const std::vector<QStringList> z = fdb->zeilen(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabelle)));
        return z.empty() || z.front().isEmpty() ? -1 : z.front().front().toInt();
    }
};

// The lists of CHUVANTO_fe are reached through static functions and outlive a single test, so they
// are dropped on both sides of it.
class ZeilenHuvanto : public ZeilenDb {
protected:
    void SetUp() override
    {
        // Without this, lists loaded by an earlier test, perhaps from the other database kind,
        // could be shown instead of the rows inserted here.
        CHUVANTO_fe::vergiss_listen();
        richte_ein(24, {HUVANTO[0], HUVANTO[1], HUVANTO[2], HUVANTO[3], HUVANTO[4], HUVANTO[5], HUVANTO[6],
                        HUVANTO[7]});
    }
    void TearDown() override
    {
        // Dropped again so that no later test starts with the districts of this database.
        CHUVANTO_fe::vergiss_listen();
        ZeilenDb::TearDown();
    }
};

// The district list and the municipalities of the stage's own district;
// choosing a district reloads the municipalities and keeps the stored one
// until one is chosen.
TEST_P(ZeilenHuvanto, BezirkUndGemeinde)
{
    CVersorgungsstufen* v = stufe(0);
    // District and municipality are stored before the row is filled, so the row has to show them
    // and propose nothing.
    v->setze_uw(CQString("Nord"));
    v->setze_gemeinde(CQString("Bdorf"));
    // Another district's list loaded last must not be shown for this stage.
    ASSERT_TRUE(CHUVANTO_fe::lese_gemeinden(CQString("Süd")));
    CUnterbrNSItem* zeile = behalte(new CUnterbrNSItem(nullptr, CQString("UnterbrechungNS")));
    zeile->setze_unterbrechung(v, false, nullptr);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile->gib_item());
    QStringList bezirke, gemeinden;
    // Collects the offered texts so that the checks below depend neither on their order nor on an
    // additional empty entry.
    for (int i = 0; i < zeile->form.cBstat1->count(); ++i) bezirke << zeile->form.cBstat1->itemText(i);
    for (int i = 0; i < zeile->form.cBstat2->count(); ++i) gemeinden << zeile->form.cBstat2->itemText(i);
    EXPECT_TRUE(bezirke.contains(QStringLiteral("Nord")));
    EXPECT_TRUE(bezirke.contains(QStringLiteral("O'Brien")));
    EXPECT_TRUE(gemeinden.contains(QStringLiteral("Adorf")));
    // Cdorf belongs to Süd, whose list was loaded last. Its absence proves that filling the row
    // fetched the municipalities of Nord again.
    EXPECT_FALSE(gemeinden.contains(QStringLiteral("Cdorf")));
    EXPECT_EQ(zeile->form.cBstat2->currentText(), QStringLiteral("Bdorf"));

    const int sued = zeile->form.cBstat1->findText(QStringLiteral("Süd"));
    ASSERT_GE(sued, 0);
    zeile->form.cBstat1->setCurrentIndex(sued);
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user, so
    // the test emits it to reach the row's slot.
    emit zeile->form.cBstat1->activated(sued);
    EXPECT_EQ(v->gib_uw(), CQString("Süd"));
    // Bdorf is not a municipality of Süd, so the box has nothing to select and stays empty while
    // the stage still holds Bdorf. Display and stage differ here on purpose until a municipality
    // is chosen.
    EXPECT_EQ(v->gib_gemeinde(), CQString("Bdorf"));
    EXPECT_GE(zeile->form.cBstat2->findText(QStringLiteral("Cdorf")), 0);
    EXPECT_TRUE(zeile->form.cBstat2->currentText().isEmpty());

    const int obrien = zeile->form.cBstat1->findText(QStringLiteral("O'Brien"));
    zeile->form.cBstat1->setCurrentIndex(obrien);
    emit zeile->form.cBstat1->activated(obrien);
    // The district's apostrophe has to survive the way into the municipality query; if it ended
    // the SQL literal, Odorf would not be found.
    EXPECT_GE(zeile->form.cBstat2->findText(QStringLiteral("Odorf")), 0);
}

TEST_P(ZeilenHuvanto, InjektionstextBleibtWert)
{
    CVersorgungsstufen* v = stufe(0);
    // The stored district is missing from the district list, yet the row must show it unchanged
    // rather than fall back to a listed one.
    v->setze_uw(CQString(INJEKTION));
    CUnterbrNSItem* zeile = behalte(new CUnterbrNSItem(nullptr, CQString("UnterbrechungNS")));
    zeile->setze_unterbrechung(v, false, nullptr);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile->gib_item());
    EXPECT_EQ(zeile->form.cBstat1->currentText(), QString::fromLatin1(INJEKTION));
    // No municipality matches the text; only the empty entry is offered.
    EXPECT_LE(zeile->form.cBstat2->count(), 1);
    EXPECT_EQ(v->gib_uw(), CQString(INJEKTION));
    // The counts are those of the inserted rows, four municipalities and three districts, so
    // filling the row neither added nor removed any.
    EXPECT_EQ(zeilen("ORVESTA_NETZGEMEINDEN"), 4);
    EXPECT_EQ(zeilen("ORVESTA_NETZBEZIRKE"), 3);
}

// A stage without district proposes district and municipality of the
// fault's operation place (a station first, else a distribution box); the
// stage takes them only when the user chooses them.
TEST_P(ZeilenHuvanto, BezirkUndGemeindeDesEinsatzorts)
{
    // The first two members are the input, operation place and stored district; the last two are
    // what the boxes should display.
    struct Fall {
        int einsatzort;
        const char* uw;
        const char* bezirk;
        const char* gemeinde;
    };
    // 5001 is a station with padded names, 6001 exists as a distribution box alone, and 5003
    // exists as both, where the station's Nord and Adorf must win over O'Brien and Odorf. 7777
    // matches nothing and -1 is no existing id, so both boxes stay empty. The last case has a
    // district of its own, which the place 5001 must not replace.
    for (const Fall& f : {Fall{5001, "", "Nord", "Bdorf"}, Fall{6001, "", "Süd", "Cdorf"},
                          Fall{5003, "", "Nord", "Adorf"}, Fall{7777, "", "", ""}, Fall{-1, "", "", ""},
                          Fall{5001, "O'Brien", "O'Brien", "Odorf"}}) {
        SCOPED_TRACE(testing::Message() << f.einsatzort << " " << f.uw);
        CVersorgungsstufen* v = stufe(0);
        v->gib_stoerung()->setze_vadroideinsatz(f.einsatzort);
        v->setze_uw(CQString(QString::fromUtf8(f.uw)));
        if (*f.uw) v->setze_gemeinde(CQString("Odorf"));
        CUnterbrNSItem* zeile = behalte(new CUnterbrNSItem(nullptr, CQString("UnterbrechungNS")));
        // Created before the row is filled, so that a change signal sent during filling would be
        // counted too.
        QSignalSpy geaendert(zeile, &CUnterbrNSItem::wert_geandert_signal);
        zeile->setze_unterbrechung(v, false, nullptr);
        // No list mode owns the adapter here.
        const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile->gib_item());
        EXPECT_EQ(zeile->form.cBstat1->currentText(), QString::fromUtf8(f.bezirk));
        EXPECT_EQ(zeile->form.cBstat2->currentText(), QString::fromUtf8(f.gemeinde));
        // The offered municipalities are the proposed district's.
        if (QString::fromUtf8(f.bezirk) == QStringLiteral("Nord")) {
            EXPECT_GE(zeile->form.cBstat2->findText(QStringLiteral("Adorf")), 0);
            EXPECT_LT(zeile->form.cBstat2->findText(QStringLiteral("Cdorf")), 0);
        }
        EXPECT_EQ(QString(v->gib_uw()), QString::fromUtf8(f.uw));
        EXPECT_EQ(QString(v->gib_gemeinde()), *f.uw ? QStringLiteral("Odorf") : QString());
        // A proposal is display alone: besides leaving the stage untouched, it must not report a
        // change.
        EXPECT_EQ(geaendert.count(), 0);
        // Holds for the first three cases, where a proposal is shown and the stage has no district
        // yet.
        if (*f.bezirk && !*f.uw) {
            // Choosing another municipality of the proposed district takes
            // both; a refresh then shows the choice, not the proposal.
            const int andere = zeile->form.cBstat2->findText(QStringLiteral("Bdorf")) ==
                                       zeile->form.cBstat2->currentIndex()
                                   ? zeile->form.cBstat2->findText(QStringLiteral("Adorf"))
                                   : zeile->form.cBstat2->findText(QStringLiteral("Bdorf"));
            // For 5001 the proposal is Bdorf, so Adorf is picked; for 5003 it is the other way
            // round. For 6001 the box holds the municipalities of Süd, neither name is found, the
            // index is -1 and this part is skipped.
            if (andere >= 0) {
                zeile->form.cBstat2->setCurrentIndex(andere);
                emit zeile->form.cBstat2->activated(andere);
                const QString gewaehlt = zeile->form.cBstat2->itemText(andere);
                // The user touched the municipality box alone, yet the district must be written
                // with it, or the stage would hold a municipality without its district.
                EXPECT_EQ(QString(v->gib_uw()), QString::fromUtf8(f.bezirk));
                EXPECT_EQ(QString(v->gib_gemeinde()), gewaehlt);
                zeile->lese_werte_neu();
                EXPECT_EQ(zeile->form.cBstat2->currentText(), gewaehlt);
            }
            // Confirming the district already displayed also counts as a choice. For 6001 this is
            // the step that first writes the proposed Süd into the stage.
            emit zeile->form.cBstat1->activated(zeile->form.cBstat1->currentIndex());
            EXPECT_EQ(QString(v->gib_uw()), QString::fromUtf8(f.bezirk));
        }
    }
}

TEST_P(ZeilenHuvanto, EinsatzortNurAlsZahl)
{
    // Blanks around the number are accepted: " 6001 " finds the distribution box just as 6001
    // would.
    const QPair<CQString, CQString> ort = CHUVANTO_fe::gib_netzbezirk_netzgemeinde(CQString(" 6001 "));
    EXPECT_EQ(QString(ort.first), QStringLiteral("Süd"));
    EXPECT_EQ(QString(ort.second), QStringLiteral("Cdorf"));
    // The whole text must be a number. If the leading 5001 were enough, the first two texts would
    // yield Nord and Bdorf instead of an empty pair.
    for (const char* text : {"5001 OR 1=1", "5001) OR (1=1", "", "x"}) {
        SCOPED_TRACE(text);
        const QPair<CQString, CQString> leer = CHUVANTO_fe::gib_netzbezirk_netzgemeinde(CQString(text));
        EXPECT_TRUE(leer.first.isEmpty());
        EXPECT_TRUE(leer.second.isEmpty());
    }
    EXPECT_EQ(zeilen("ORVESTA_STATIONEN"), 2);
}

// Runs the fixture's tests once per database kind, so both the statements above and the look-ups
// must work on SQLite and on MariaDB.
INSTANTIATE_TEST_SUITE_P(Datenbanken, ZeilenHuvanto,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

class ZeilenMurvask : public ZeilenDb {
protected:
    // Both statements are needed: the first creates the table, the second inserts the three rows
    // of network 7.
    void SetUp() override { richte_ein(2, {MURVASK[0], MURVASK[1]}); }
};

// The substations of the network, the designations of the chosen one in
// the button's menu; a chosen designation is stored.
TEST_P(ZeilenMurvask, UmspannwerkUndTrafobezeichnung)
{
    CStoerungserfassungWidgetImpl* f = form();
    // The look-up for network 7 is set before the row receives the form, so that the first filling
    // already finds the substations.
    f->setze_fe_ms(new CMurvask_fe_ms(CQString("7")));
    CVersorgungsstufen* v = stufe(5);
    v->setze_stkennung(CQString("UW Nord"));
    CUnterbrHSItem* zeile = behalte(new CUnterbrHSItem(nullptr, CQString("UnterbrechungHS")));
    zeile->setze_unterbrechung(v, false, f);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile->gib_item());
    EXPECT_GE(zeile->form.fstkennungBox->findText(QStringLiteral("UW O'Brien")), 0);
    EXPECT_EQ(zeile->form.fstkennungBox->currentText(), QStringLiteral("UW Nord"));
    EXPECT_EQ(zeile->form.fsttextButton->menu(), zeile->gib_trafomenue());
    // An assertion rather than an expectation, because at(1) below would read past the end of a
    // shorter list.
    ASSERT_EQ(zeile->gib_trafomenue()->actions().size(), 2);
    EXPECT_EQ(zeile->gib_anzahl_trafos(), 2);
    // Triggering the action stands for the user's click in the menu; the second entry belongs to
    // the row B2 with the long text Kabel Zwei.
    zeile->gib_trafomenue()->actions().at(1)->trigger();
    EXPECT_EQ(v->gib_sttext(), CQString("Kabel Zwei"));
    EXPECT_EQ(zeile->form.fsttextEdit->text(), QStringLiteral("Kabel Zwei"));
    // Choosing a designation must leave the substation it belongs to as it was.
    EXPECT_EQ(v->gib_stkennung(), CQString("UW Nord"));

    const int obrien = zeile->form.fstkennungBox->findText(QStringLiteral("UW O'Brien"));
    zeile->form.fstkennungBox->setCurrentIndex(obrien);
    emit zeile->form.fstkennungBox->activated(obrien);
    EXPECT_EQ(v->gib_stkennung(), CQString("UW O'Brien"));
    // Choosing another substation rebuilds the menu: the two cables of UW Nord are gone and the
    // single row of UW O'Brien remains.
    ASSERT_EQ(zeile->gib_trafomenue()->actions().size(), 1);
    EXPECT_EQ(zeile->gib_trafomenue()->actions().at(0)->text(), QStringLiteral("Freileitung"));
}

// From 16 designations on the button has no menu and offers them in a
// table; 15 still come as a menu.
TEST_P(ZeilenMurvask, VieleTrafobezeichnungenInDerTabelle)
{
    QStringList werte;
    // One arg() call replaces all places marked %1, so i = 3 gives S03 and Kreis 03 for both
    // substations. Padding to two digits keeps the names in numeric order when they are sorted as
    // text.
    for (int i = 1; i <= 16; ++i)
        werte << QStringLiteral("('7','UW Viel','S%1','Kreis %1','K','K','1',''),('7','UW Grenze','S%1','Kreis %1','K','K','1','')")
                     .arg(i, 2, 10, QLatin1Char('0'));
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO murvask_fe_ms VALUES ") + werte.join(QLatin1Char(','))));
    // Removes one of the 16 designations of UW Grenze, which leaves 15, the largest number still
    // offered as a menu. UW Viel keeps its 16.
    ASSERT_TRUE(fdb->sql(QStringLiteral("DELETE FROM murvask_fe_ms WHERE uw = 'UW Grenze' AND stk_ab = 'S16'")));
    CStoerungserfassungWidgetImpl* f = form();
    f->setze_fe_ms(new CMurvask_fe_ms(CQString("7")));

    CVersorgungsstufen* grenze = stufe(5);
    grenze->setze_stkennung(CQString("UW Grenze"));
    CUnterbrHSItem* g = behalte(new CUnterbrHSItem(nullptr, CQString("UnterbrechungHS")));
    g->setze_unterbrechung(grenze, false, f);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_g(g->gib_item());
    EXPECT_EQ(g->gib_anzahl_trafos(), 15);
    EXPECT_EQ(g->form.fsttextButton->menu(), g->gib_trafomenue());
    EXPECT_EQ(g->gib_trafomenue()->actions().size(), 15);

    CVersorgungsstufen* v = stufe(5);
    v->setze_stkennung(CQString("UW Viel"));
    // Stored in advance so that the table has an entry to mark when it opens.
    v->setze_sttext(CQString("Kreis 03"));
    CUnterbrHSItem* zeile = behalte(new CUnterbrHSItem(nullptr, CQString("UnterbrechungHS")));
    zeile->setze_unterbrechung(v, false, f);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile->gib_item());
    EXPECT_EQ(zeile->gib_anzahl_trafos(), 16);
    EXPECT_EQ(zeile->form.fsttextButton->menu(), nullptr);
    // Has to exist before the click, since it answers the table that the click opens and records
    // what was offered. The checks right after the click rely on the answer having been given.
    fehlerortitem_test::CAuswahlAntwort antwort(QStringLiteral("Kreis 12"));
    zeile->form.fsttextButton->click();
    EXPECT_EQ(antwort.gefragt, 1);
    EXPECT_EQ(antwort.titel, QStringLiteral("Trafoauswahl"));
    EXPECT_EQ(antwort.zeilen.size(), 16);
    // The table opens with the stage's stored designation marked; Kreis 12 replaces it in stage
    // and edit afterwards.
    EXPECT_EQ(antwort.markiert, QStringList{QStringLiteral("Kreis 03")});
    EXPECT_EQ(v->gib_sttext(), CQString("Kreis 12"));
    EXPECT_EQ(zeile->form.fsttextEdit->text(), QStringLiteral("Kreis 12"));
}

TEST_P(ZeilenMurvask, InjektionstextImUmspannwerk)
{
    CStoerungserfassungWidgetImpl* f = form();
    f->setze_fe_ms(new CMurvask_fe_ms(CQString("7")));
    CVersorgungsstufen* v = stufe(5);
    CUnterbrHSItem* zeile = behalte(new CUnterbrHSItem(nullptr, CQString("UnterbrechungHS")));
    zeile->setze_unterbrechung(v, false, f);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile->gib_item());
    // Sets the text as if typed, without activated(). The stage must take it anyway, which the
    // next check shows.
    zeile->form.fstkennungBox->setEditText(QString::fromLatin1(INJEKTION));
    EXPECT_EQ(v->gib_stkennung(), CQString(INJEKTION));
    // No substation has this name, so the menu must be empty. If the text closed its SQL literal,
    // the OR would match existing rows and their designations would appear.
    EXPECT_TRUE(zeile->gib_trafomenue()->actions().isEmpty());
    EXPECT_EQ(zeilen("murvask_fe_ms"), 3);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, ZeilenMurvask,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

// Adorf appears twice in 2024, once padded and without a key, so the list must show it once and
// the choice must find the key 01001. O'Hara exists in both years with different offices, and
// Cdorf in 2023 alone, which reveals a look-up that ignores the year.
const char* const WINTROSK[] = {
    "CREATE TABLE ux_gemeinden (jahr INTEGER, gemeinde VARCHAR(40), gemeindeschluessel VARCHAR(20), "
    "amt VARCHAR(40), kreis VARCHAR(40))",
    "INSERT INTO ux_gemeinden VALUES (2024,' Adorf ','','Amt Ost','Kreis A'),(2024,'Adorf','01001','Amt Ost','Kreis A'),"
    "(2024,'O''Hara','01002','Amt West','Kreis B'),(2023,'Cdorf','01003','Amt Alt','Kreis C'),"
    "(2023,'O''Hara','01002','Amt Alt','Kreis Alt')",
};

// Customer version 43: the municipality is chosen from the names of the
// fault's year; the choice fills both edits and the stage's municipality,
// key, office and district.
class ZeilenWintrosk : public ZeilenDb {
protected:
    void SetUp() override { richte_ein(43, {WINTROSK[0], WINTROSK[1]}); }

    // Answers the next selection dialog: records its names and chooses one
    // (nullptr cancels).
    void antworte(const char* wahl)
    {
        // Cleared on each call, so the records describe one dialog and fgefragt remains 0 if none
        // appears.
        fangeboten.clear();
        fgefragt = 0;
        // The timer fires in the next event loop, which is the dialog's own once it is open. So
        // antworte() must be called before the click, as the click returns after the dialog has
        // closed. The pointer wahl is read then, not now, and must still be valid; the tests pass
        // string literals.
        QTimer::singleShot(0, [this, wahl] {
            auto* d = qobject_cast<CAuswahl_mitFilter*>(QApplication::activeModalWidget());
            // Within the lambda a failed assertion leaves just the lambda, so the test itself goes
            // on and then also fails on fgefragt.
            ASSERT_NE(d, nullptr);
            ++fgefragt;
            EXPECT_EQ(d->objectName(), QStringLiteral("Netzbetreiberauswahl"));
            QAbstractItemModel* m = d->form.tabelle->model();
            QModelIndex gewaehlt;
            for (int r = 0; r < m->rowCount(); ++r) {
                const QString name = m->index(r, 0).data().toString();
                fangeboten << name;
                if (wahl && name == QString::fromUtf8(wahl)) gewaehlt = m->index(r, 0);
            }
            // Reached when cancelling was asked for and also when the wanted name is not offered.
            // Rejecting in both cases closes the dialog, so the test cannot hang in its event
            // loop.
            if (!gewaehlt.isValid()) {
                d->reject();
                return;
            }
            // The selection is set first and the slot called after it, so the dialog sees the same
            // state as when a user picks the row.
            d->form.tabelle->selectionModel()->select(gewaehlt, QItemSelectionModel::ClearAndSelect);
            d->itemSelected(gewaehlt);
        });
    }

    CUnterbrNSItem* zeile(CVersorgungsstufen* v)
    {
        CUnterbrNSItem* z = behalte(new CUnterbrNSItem(nullptr, CQString("UnterbrechungNS")));
        z->setze_unterbrechung(v, false, nullptr);
        // The adapter is kept in the fixture instead of a local variable, because this function
        // returns while the row is still in use and a test may create several rows.
        fitems.emplace_back(z->gib_item());
        return z;
    }

    QStringList fangeboten;
    int fgefragt = 0;
    // Owns the adapters until the fixture object is destroyed, which happens after TearDown().
    std::vector<std::unique_ptr<CUnterbrechungItem>> fitems;
};

TEST_P(ZeilenWintrosk, GemeindeauswahlFuelltFelderUndStufe)
{
    struct Fall {
        const char* wahl;
        const char* schluessel;
        const char* amt;
        const char* kreis;
    };
    // O'Hara must bring Amt West and Kreis B of 2024, not Amt Alt and Kreis Alt of 2023. Adorf
    // must bring the key 01001 and not the empty one of the padded row.
    for (const Fall& f : {Fall{"O'Hara", "01002", "Amt West", "Kreis B"}, Fall{"Adorf", "01001", "Amt Ost", "Kreis A"}}) {
        SCOPED_TRACE(f.wahl);
        CVersorgungsstufen* v = stufe(0);
        CUnterbrNSItem* z = zeile(v);
        QSignalSpy geaendert(z, &CUnterbrNSItem::wert_geandert_signal);
        // isVisibleTo() tells whether the button would appear together with the row, so the row
        // need not be shown.
        ASSERT_TRUE(z->form.fstkennungButton->isVisibleTo(z));
        EXPECT_EQ(z->form.fstkennungButton->text(), QStringLiteral("Gemeinde"));
        EXPECT_EQ(z->form.fstkennungButton->toolTip(), QStringLiteral("Auswahl einer Gemeinde"));
        antworte(f.wahl);
        z->form.fstkennungButton->click();
        EXPECT_EQ(fgefragt, 1);
        // The names of the fault's year, each once.
        QStringList namen = fangeboten;
        // Sorted so that the check covers which names are offered and how often, but not their
        // order.
        namen.sort();
        EXPECT_EQ(namen, (QStringList{QStringLiteral("Adorf"), QStringLiteral("O'Hara")}));
        // The member names mislead here: fsttextschluesselEdit displays the municipality's name
        // and fstkennungEdit its key.
        EXPECT_EQ(z->form.fsttextschluesselEdit->text(), QString::fromUtf8(f.wahl));
        EXPECT_EQ(z->form.fstkennungEdit->text(), QString::fromUtf8(f.schluessel));
        EXPECT_EQ(QString(v->gib_gemeinde()), QString::fromUtf8(f.wahl));
        EXPECT_EQ(QString(v->gib_gemeindeschluessel()), QString::fromUtf8(f.schluessel));
        // In this customer version the stage keeps the office in uw and the district in abgang.
        EXPECT_EQ(QString(v->gib_uw()), QString::fromUtf8(f.amt));
        EXPECT_EQ(QString(v->gib_abgang()), QString::fromUtf8(f.kreis));
        EXPECT_EQ(geaendert.count(), 0);
        // A later refresh shows what was chosen.
        z->lese_werte_neu();
        EXPECT_EQ(z->form.fsttextschluesselEdit->text(), QString::fromUtf8(f.wahl));
        EXPECT_EQ(z->form.fstkennungEdit->text(), QString::fromUtf8(f.schluessel));
    }
}

// Cancelling, an empty name and typing into the two edits leave the stage
// as it was.
TEST_P(ZeilenWintrosk, NurDieAuswahlSchreibt)
{
    CVersorgungsstufen* v = stufe(0);
    v->setze_gemeinde(CQString("Adorf"));
    v->setze_gemeindeschluessel(CQString("01001"));
    v->setze_uw(CQString("Amt Ost"));
    CUnterbrNSItem* z = zeile(v);
    EXPECT_EQ(z->form.fsttextschluesselEdit->text(), QStringLiteral("Adorf"));
    EXPECT_EQ(z->form.fstkennungEdit->text(), QStringLiteral("01001"));
    antworte(nullptr);
    z->form.fstkennungButton->click();
    EXPECT_EQ(fgefragt, 1);
    // Calls the takeover directly with an empty name, which must return without clearing the
    // stored values.
    z->uebernimm_gemeinde(CQString());
    z->form.fsttextschluesselEdit->setText(QStringLiteral("Getippt"));
    z->form.fstkennungEdit->setText(QStringLiteral("99999"));
    EXPECT_EQ(QString(v->gib_gemeinde()), QStringLiteral("Adorf"));
    EXPECT_EQ(QString(v->gib_gemeindeschluessel()), QStringLiteral("01001"));
    EXPECT_EQ(QString(v->gib_uw()), QStringLiteral("Amt Ost"));
    // Never set in this test, so a value here would reveal a partial takeover.
    EXPECT_TRUE(v->gib_abgang().isEmpty());
}

// A read-only fault opens no choice and takes none.
TEST_P(ZeilenWintrosk, SchreibgeschuetztNimmtKeineGemeinde)
{
    CVersorgungsstufen* v = stufe(0);
    // Withdrawn before the row is filled, so the button must be disabled from the start.
    v->gib_stoerung()->setze_schreibstatus(false);
    ASSERT_TRUE(v->gib_stoerung()->ist_schreibgeschuetzt());
    CUnterbrNSItem* z = zeile(v);
    EXPECT_FALSE(z->form.fstkennungButton->isEnabled());
    bool gefragt = false;
    // Closes a dialog that should not have opened, so that a failure is reported instead of
    // blocking the run.
    QTimer::singleShot(0, [&gefragt] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            gefragt = true;
            d->reject();
        }
    });
    // Called directly because click() does nothing on a disabled button; the slot must check the
    // write protection itself.
    z->gemeinde_auswahlSlot();
    // With no dialog there is no event loop to fire the timer, so it is run here. It must not stay
    // pending beyond the test, since it refers to the local variable gefragt.
    QCoreApplication::processEvents();
    EXPECT_FALSE(gefragt);
    // The takeover is checked apart from the dialog, because it can be called without it and must
    // refuse on its own.
    z->uebernimm_gemeinde(CQString("Adorf"));
    EXPECT_TRUE(v->gib_gemeinde().isEmpty());
    EXPECT_TRUE(v->gib_uw().isEmpty());
    // Also an editable fault whose page was set read-only.
    CVersorgungsstufen* w = stufe(0);
    CUnterbrNSItem* gesperrt = zeile(w);
    // Here the fault stays writable and the block comes from the row's adapter, so both conditions
    // have to be checked. The adapter is not taken over here, as zeile() has already handed it to
    // fitems.
    gesperrt->gib_item()->setze_editierbar(false);
    gesperrt->uebernimm_gemeinde(CQString("Adorf"));
    EXPECT_TRUE(w->gib_gemeinde().isEmpty());
}

TEST_P(ZeilenWintrosk, FormUndBild)
{
    CVersorgungsstufen* v = stufe(0);
    // Times, customer count, number and municipality are filled in so that the check of the texts
    // and the picture cover a row with content.
    v->setze_beginn_direkt(CZeitVDN("05.03.2024 10:00:00"));
    v->setze_ende_direkt(CZeitVDN("05.03.2024 11:30:00"));
    v->setze_anz_unterbr_kunden_direkt(3);
    CUnterbrNSItem* z = zeile(v);
    z->setze_nummer(1);
    z->uebernimm_gemeinde(CQString("O'Hara"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(z));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Creates missing parent directories too and accepts an existing one. If it fails, the save()
    // below reports it.
    QDir().mkpath(ablage);
    z->show();
    // The file name does not depend on the database kind, so the later run replaces the picture of
    // the earlier one.
    EXPECT_TRUE(z->grab().save(ablage + QStringLiteral("/unterbrechung_ns_kunde43.png")));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, ZeilenWintrosk,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

// The relevance column covers 1, 0, NULL and 11, and the names include a padded and an empty one.
// ux_stationstyp is created but gets no rows.
const char* const TRAFOTYPEN[] = {
    "CREATE TABLE ux_trafotyp (id INTEGER, trafotyp VARCHAR(20), vdnrelevant INTEGER)",
    "INSERT INTO ux_trafotyp VALUES (1, 'ONT', 1), (2, 'EST', 0), (3, ' Alt ', NULL), (4, '', 1), (5, 'D11', 11)",
    "CREATE TABLE ux_stationstyp (id INTEGER, stationstyp VARCHAR(20), vdnrelevant INTEGER)",
};

// Customer version 1: the high-voltage row offers the transformer types of
// the one catalogue the medium-voltage rows use, and the catalogue decides
// the relevance of the chosen type.
class ZeilenTrafotypen : public ZeilenDb {
protected:
    void SetUp() override
    {
        // The types are held statically like the district lists, so those of an earlier test must
        // be forgotten before this catalogue is read.
        CVadro_stationen::vergiss_typen();
        richte_ein(1, {TRAFOTYPEN[0], TRAFOTYPEN[1], TRAFOTYPEN[2]});
    }
    void TearDown() override
    {
        CVadro_stationen::vergiss_typen();
        ZeilenDb::TearDown();
    }
    // Returns the entries in the order of the box, because the comparisons below check order as
    // well as content.
    static QStringList texte(const QComboBox* box)
    {
        QStringList t;
        for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
        return t;
    }
};

TEST_P(ZeilenTrafotypen, KatalogEntscheidetRelevanz)
{
    CVersorgungsstufen* v = stufe(5);
    v->setze_trafoname(CQString("T1"));
    v->setze_trafotyp(CQString("EST"));
    CUnterbrHSItem* hs = behalte(new CUnterbrHSItem(nullptr, CQString("UnterbrechungHS")));
    hs->setze_unterbrechung(v, false, nullptr);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_hs(hs->gib_item());
    CComboBox* box = hs->form.ftrafotypcomboBox;
    // The order is by name and not by id, Alt has lost its blanks, and one empty entry comes first
    // although the catalogue has an empty name of its own.
    EXPECT_EQ(texte(box), (QStringList{QString(), "Alt", "D11", "EST", "ONT"}));
    EXPECT_EQ(box->currentText(), QStringLiteral("EST"));

    // The medium-voltage row of the same customer offers the same types.
    CVersorgungsstufen* m = stufe(3);
    CUnterbrMSItem* ms = behalte(new CUnterbrMSItem(nullptr, CQString("UnterbrechungMS")));
    ms->setze_unterbrechung(m, true, false, false, nullptr);
    const std::unique_ptr<CUnterbrechungItem> adapter_ms(ms->gib_item());
    EXPECT_EQ(texte(ms->form.ftrafotypcomboBox), texte(box));

    struct Fall {
        const char* typ;
        bool relevant;
    };
    // D11 with 11 counts as relevant just like ONT with 1, while 0 for EST and NULL for Alt do
    // not. The empty choice is not relevant either, even though the catalogue's empty entry
    // carries a 1.
    for (const Fall& f : {Fall{"ONT", true}, Fall{"D11", true}, Fall{"EST", false}, Fall{"Alt", false},
                          Fall{"", false}}) {
        SCOPED_TRACE(f.typ);
        // Set back to true for each case and read into the row, so that a false afterwards can
        // come from the choice alone and not from the case before.
        v->setze_vdnrelevant(true);
        hs->lese_werte_neu();
        ASSERT_TRUE(hs->form.fvdnrelCheck->isChecked());
        const int index = box->findText(QString::fromLatin1(f.typ));
        ASSERT_GE(index, 0);
        box->setCurrentIndex(index);
        emit box->activated(index);
        EXPECT_EQ(QString(v->gib_trafotyp()), QString::fromLatin1(f.typ));
        // The type is written on its own; the transformer's name must survive the choice.
        EXPECT_EQ(QString(v->gib_trafoname()), QStringLiteral("T1"));
        EXPECT_EQ(v->ist_vdnrelevant(), f.relevant);
        EXPECT_EQ(hs->form.fvdnrelCheck->isChecked(), f.relevant);
    }
}

// A type of the stage that the catalogue does not know is shown, and the
// stage keeps it; a read-only fault takes no type.
TEST_P(ZeilenTrafotypen, UnbekannterTypUndSchreibschutz)
{
    CVersorgungsstufen* v = stufe(5);
    v->setze_trafotyp(CQString("XYZ"));
    v->setze_vdnrelevant(true);
    // Type and relevance are stored while the fault is still writable; the protection follows
    // before the row is filled.
    v->gib_stoerung()->setze_schreibstatus(false);
    CUnterbrHSItem* hs = behalte(new CUnterbrHSItem(nullptr, CQString("UnterbrechungHS")));
    hs->setze_unterbrechung(v, false, nullptr);
    const std::unique_ptr<CUnterbrechungItem> adapter_hs(hs->gib_item());
    CComboBox* box = hs->form.ftrafotypcomboBox;
    EXPECT_EQ(box->currentText(), QStringLiteral("XYZ"));
    EXPECT_EQ(QString(v->gib_trafotyp()), QStringLiteral("XYZ"));
    EXPECT_FALSE(box->isEnabled());
    // EST is in the catalogue with relevance 0, so taking it would change both the type and the
    // relevance checked at the end.
    const int est = box->findText(QStringLiteral("EST"));
    ASSERT_GE(est, 0);
    box->setCurrentIndex(est);
    // Emitting the signal reaches the slot although the box is disabled, so the slot must refuse
    // the type by itself.
    emit box->activated(est);
    EXPECT_EQ(QString(v->gib_trafotyp()), QStringLiteral("XYZ"));
    EXPECT_TRUE(v->ist_vdnrelevant());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, ZeilenTrafotypen,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
