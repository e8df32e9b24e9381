// The PLONDREK network look-ups and the PLONDREK fault-location items:
// filling from the record without writing, the cascade of substation,
// feeder, district and area, clearing, the generator's use, read-only
// faults, injection texts and the forms.
#include "zevav/entry/fehlerortitems_plondrek.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/db/strom_datenbanktest.h"

#include "zevav/master/lookups/plondrek_funktionen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QDir>
#include <QLabel>

#include <memory>

using namespace orvesta::test;

namespace {

// Returns the entry texts in box order, so one comparison covers sorting, doubled entries and the
// position of empty entries.
QStringList eintraege(const CComboBox* box)
{
    QStringList t;
    for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
    return t;
}

// Turns the look-up's list into a QStringList that can be compared with literals. Nothing is
// trimmed here, so a stray blank in a result makes the comparison fail.
QStringList texte(const QList<CQString>& liste)
{
    QStringList t;
    for (const CQString& s : liste) t << s;
    return t;
}

// Picks an entry as a user would. The text must match exactly and in case. If it is missing, the
// failure message lists what the box holds, but ASSERT_GE only leaves this helper, so the calling
// test runs on with the old selection.
void waehle(CComboBox* box, const QString& text)
{
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(i, 0) << text.toStdString() << " in " << eintraege(box).join('|').toStdString();
    box->setCurrentIndex(i);
    // setCurrentIndex does not send activated, which Qt reserves for user choices, so the signal
    // is emitted by hand to reach the item's slots.
    emit box->activated(i);
}

// Fixture with a small network in freshly created tables. It owns the faults and widgets of a
// test; the tests work with plain pointers into them, which stay valid until TearDown.
class Plondrek : public CStromDatenbankTest {
protected:
    Plondrek() : CStromDatenbankTest("orv_plondrek") {}

    // The tables are created only when the base class reports a ready database through fbereit.
    // The tests check the same flag first and return early without it, which counts as passed.
    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        if (fbereit) tabellen();
    }

    // The items go first because they point to fault locations that belong to the faults. The base
    // class comes last, after the test's own objects are gone.
    void TearDown() override
    {
        fitems.clear();
        fstoerungen.clear();
        CStromDatenbankTest::TearDown();
    }

    // Runs one statement with its values bound in order to the question marks. A failed statement
    // is reported with its text and the driver's error, but the assertion ends only this helper
    // and not the test.
    void sql(const QString& text, const QVariantList& werte = {})
    {
        CSqlFelder felder;
        for (const QVariant& w : werte) felder.binde(w);
        CSqlAbfrage q(CQString(text), felder, CIDataBase::gib_datenbank());
        ASSERT_TRUE(q.isActive()) << text.toStdString() << ": " << q.lastError().text().toStdString();
    }

    // Substations Ost (1) and Nord (2); Nord's feeders A1 (10) and A2 (11).
    void tabellen()
    {
        // Tables left by an earlier run are dropped first, so that CREATE TABLE succeeds and the
        // row sets below are exact.
        for (const char* t : {"UW_SST", "UW_SST_ABGANG", "BEREICH", "STATION", "STRASSE", "ORTSTEIL"})
            sql(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(t)));
        sql("CREATE TABLE UW_SST (NIS_ID INTEGER, STATIONSNAME VARCHAR(40), LFD_NR INTEGER)");
        sql("CREATE TABLE UW_SST_ABGANG (NIS_ID INTEGER, UW_SST_ID INTEGER, ABGANGSNAME VARCHAR(40), LFD_NR INTEGER)");
        sql("CREATE TABLE BEREICH (BEREICH VARCHAR(40), ORTSTEIL VARCHAR(40), UW_SST_ID INTEGER, ABGANG_ID INTEGER)");
        sql("CREATE TABLE STATION (STATIONSNUMMER VARCHAR(20), STATIONSNAME VARCHAR(40), LEISTUNG VARCHAR(20), "
            "GRUPPIERUNG VARCHAR(20), UW_SST_ID INTEGER, ABGANG_ID INTEGER, ORTSTEIL VARCHAR(40))");
        sql("CREATE TABLE STRASSE (STRASSE VARCHAR(40), ORTSTEIL VARCHAR(40))");
        sql("CREATE TABLE ORTSTEIL (ORTSTEIL VARCHAR(40), LFD_NR INTEGER)");
        // Nord is inserted first and also comes first in the alphabet, yet the boxes are expected
        // to show Ost before Nord. That order follows LFD_NR, 1 before 2.
        sql("INSERT INTO UW_SST VALUES (2, 'Nord', 2)");
        sql("INSERT INTO UW_SST VALUES (1, 'Ost', 1)");
        // The feeder ids do not overlap between substations: 10 and 11 belong to Nord (2), 20 to
        // Ost (1). A feeder name asked under the wrong substation therefore has no hit.
        sql("INSERT INTO UW_SST_ABGANG VALUES (11, 2, 'A2', 2)");
        sql("INSERT INTO UW_SST_ABGANG VALUES (10, 2, 'A1', 1)");
        sql("INSERT INTO UW_SST_ABGANG VALUES (20, 1, 'B1', 1)");
        struct B {
            const char* bereich;
            const char* ortsteil;
            int uw;
            int abgang;
        };
        // Kern is reached through both feeders of Nord, so a district list for the whole
        // substation must merge two rows into one entry. Feeder A2 (11) has areas in two
        // districts, which makes the district filter visible: Kern leaves Ring 2, Au leaves Feld.
        for (const B& b : {B{"Ring 1", "Kern", 2, 10}, B{"Ring 2", "Kern", 2, 11}, B{"Feld", "Au", 2, 11},
                           B{"Ost 1", "Weit", 1, 20}})
            sql("INSERT INTO BEREICH VALUES (?, ?, ?, ?)",
                {QString::fromUtf8(b.bereich), QString::fromUtf8(b.ortsteil), b.uw, b.abgang});
        // The only station lies on A2 in Au. Districts taken from stations are thus just Au, while
        // those taken from areas are Au and Kern, and a mix-up of the two sources shows.
        sql("INSERT INTO STATION VALUES ('S1', 'Kirche', '400', 'G', 2, 11, 'Au')");
        // The third street differs from the first only by a trailing blank. The street list is
        // expected to show Hauptstr. once.
        for (const char* s : {"Hauptstr.", "Bahnhofstr.", "Hauptstr. "})
            sql("INSERT INTO STRASSE VALUES (?, 'Kern')", {QString::fromUtf8(s)});
        sql("INSERT INTO ORTSTEIL VALUES ('Kern', 2)");
        sql("INSERT INTO ORTSTEIL VALUES ('Au', 1)");
    }

    // Builds a writable fault with one fault location. The tests use voltage group 2 for the
    // medium-voltage item and 0 for the low-voltage one. The returned pointer survives further
    // calls, because a growing vector moves the unique_ptr and not the fault.
    CStoerung* fall(int spgruppe)
    {
        auto s = std::make_unique<CStoerung>(1, spgruppe);
        // The key is changed in a local copy and has to be set again for the year to reach the
        // fault.
        CSchluessel k = s->gib_schluessel();
        k.jahr = 2024;
        s->setze_schluessel(k);
        s->setze_schreibstatus(true);
        s->neuer_fehlerort(true);
        fstoerungen.push_back(std::move(s));
        return fstoerungen.back().get();
    }

    // Creates an item without a parent, owned by the fixture. With a null record setze_fehlerort
    // is not called at all, which leaves the item in its state after construction, as the
    // generator test and the test without a record need it.
    template <class T>
    T* item(CVDNFehlerort* fo)
    {
        fitems.push_back(std::make_unique<T>(nullptr));
        T* i = static_cast<T*>(fitems.back().get());
        if (fo) i->setze_fehlerort(fo);
        return i;
    }

    // Declared before the items, so that even without TearDown the items would be destroyed first,
    // since members go in reverse order.
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::vector<std::unique_ptr<QWidget>> fitems;
};

// ---------------------------------------------------------------------------
// Look-ups

TEST_P(Plondrek, NachschlagenMitIdsUndListen)
{
    if (!fbereit) return;
    using F = CPLONDREK_FUNKTIONEN;
    EXPECT_EQ(F::gib_ID_uw(CQString("Nord")), 2u);
    // Unknown and empty names both give id 0. The calls below show that 0 as a substation matches
    // nothing, so a failed look-up can be passed on without a check.
    EXPECT_EQ(F::gib_ID_uw(CQString("Sued")), 0u);
    EXPECT_EQ(F::gib_ID_uw(CQString()), 0u);
    EXPECT_EQ(F::gib_ID_abgang(2, CQString("A2")), 11u);
    EXPECT_EQ(F::gib_ID_abgang(0, CQString("A2")), 0u);
    // A2 exists, but under Nord. The feeder name counts only together with its substation.
    EXPECT_EQ(F::gib_ID_abgang(1, CQString("A2")), 0u);
    EXPECT_EQ(texte(F::gib_abgaenge(2)), (QStringList{"", "A1", "A2"}));
    EXPECT_EQ(texte(F::gib_abgaenge(0)), QStringList{""});
    // Feeder id 0 stands for all feeders of the substation and yields Au and Kern. Feeder 10 has
    // only Ring 1, so only Kern remains.
    EXPECT_EQ(texte(F::gib_ortsteile(2, 0)), (QStringList{"", "Au", "Kern"}));
    EXPECT_EQ(texte(F::gib_ortsteile(2, 10)), (QStringList{"", "Kern"}));
    EXPECT_EQ(texte(F::gib_ortsteile_aus_stationen(2, 11)), (QStringList{"", "Au"}));
    EXPECT_EQ(texte(F::gib_bereiche(2, 11, CQString())), (QStringList{"", "Feld", "Ring 2"}));
    EXPECT_EQ(texte(F::gib_bereiche(2, 11, CQString("Kern"))), (QStringList{"", "Ring 2"}));
    // Feeder id 0: the substation's areas.
    EXPECT_EQ(texte(F::gib_bereiche(2, 0, CQString("Kern"))), (QStringList{"", "Ring 1", "Ring 2"}));
    // A zero feeder widens the search, a zero substation does not: the result is just the empty
    // entry.
    EXPECT_EQ(texte(F::gib_bereiche(0, 0, CQString())), QStringList{""});
    EXPECT_EQ(F::gib_ortsteil_aus_bereich(CQString("Feld")), CQString("Au"));
    EXPECT_EQ(F::gib_ortsteil_aus_bereich(CQString("Wald")), CQString());
    EXPECT_EQ(texte(F::gib_strassen(CQString("Kern"))), (QStringList{"", "Bahnhofstr.", "Hauptstr."}));
}

// The generator's stations of substation, feeder and district: appended
// to the lists in step, untrimmed; an unknown substation or feeder and a
// failed query leave the lists as they were.
TEST_P(Plondrek, StationslisteDesAbgangs)
{
    if (!fbereit) return;
    using F = CPLONDREK_FUNKTIONEN;
    // The key S2 carries a trailing blank to show that keys come back unchanged. S3 sits on feeder
    // A1 and must stay out of every result for A2.
    sql("INSERT INTO STATION VALUES ('S2 ', 'Mühle', '250', 'H', 2, 11, 'Kern')");
    sql("INSERT INTO STATION VALUES ('S3', 'Fremd', '1', 'X', 2, 10, 'Au')");
    // Expected keys and powers for each combination. An empty district means no filter, so Nord/A2
    // yields S1 and S2, while Kern leaves S2 alone. B1 exists only under Ost and so counts as
    // unknown for Nord.
    const struct {
        const char* uw;
        const char* abgang;
        const char* ortsteil;
        QStringList nummern;
        QStringList leistungen;
    } faelle[] = {
        {"Nord", "A2", "", {"alt", "S1", "S2 "}, {"0", "400", "250"}},
        {"Nord", "A2", "Kern", {"alt", "S2 "}, {"0", "250"}},
        {"Nord", "A2", "x' OR '1'='1", {"alt"}, {"0"}},
        {"Sued", "A2", "", {"alt"}, {"0"}},
        {"Nord", "B1", "", {"alt"}, {"0"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.uw) + "/" + f.abgang + "/" + f.ortsteil);
        // The lists start with one old entry each. This tells appending apart from replacing, and
        // shows that a look-up without hits does not empty them.
        QList<CQString> nummern{CQString("alt")}, namen{CQString("alt")}, leistungen{CQString("0")},
            gruppen{CQString("alt")};
        F::gib_stationsliste(CQString(f.uw), CQString(f.abgang), CQString(QString::fromUtf8(f.ortsteil)), nummern,
                             namen, leistungen, gruppen);
        EXPECT_EQ(texte(nummern), f.nummern);
        EXPECT_EQ(texte(leistungen), f.leistungen);
        // Entry n of all four lists describes the same station, so the lengths must agree even
        // when nothing was found.
        EXPECT_EQ(namen.size(), nummern.size());
        EXPECT_EQ(gruppen.size(), nummern.size());
    }
    // The existence test goes by the station's name, not its number: Kirche is the name of S1.
    EXPECT_TRUE(F::ist_station_vorhanden(CQString("Kirche")));
    EXPECT_FALSE(F::ist_station_vorhanden(CQString("x' OR '1'='1")));
    // Without the table the queries fail. Nothing is appended, and the existence test answers no.
    sql("DROP TABLE STATION");
    QList<CQString> nummern, namen, leistungen, gruppen;
    F::gib_stationsliste(CQString("Nord"), CQString("A2"), CQString(), nummern, namen, leistungen, gruppen);
    EXPECT_TRUE(nummern.isEmpty());
    EXPECT_FALSE(F::ist_station_vorhanden(CQString("Kirche")));
}

// Pasted into the statement, the quoted text would make the condition true for every row and
// return foreign data. As a bound value it is just a name that does not occur.
TEST_P(Plondrek, EinschleusungstexteUndFehlendeTabellen)
{
    if (!fbereit) return;
    using F = CPLONDREK_FUNKTIONEN;
    const CQString boese("x' OR '1'='1");
    EXPECT_EQ(F::gib_ID_uw(boese), 0u);
    EXPECT_EQ(F::gib_ID_abgang(2, boese), 0u);
    EXPECT_EQ(texte(F::gib_bereiche(2, 11, boese)), QStringList{""});
    EXPECT_EQ(texte(F::gib_strassen(boese)), QStringList{""});
    EXPECT_EQ(F::gib_ortsteil_aus_bereich(boese), CQString());
    EXPECT_EQ(F::gib_ID_uw(CQString("Ost'; DROP TABLE UW_SST; --")), 0u);
    // Finding Ost with id 1 proves that the table survived the DROP in the text before.
    EXPECT_EQ(F::gib_ID_uw(CQString("Ost")), 1u);
    // A failed query leaves the empty entry alone.
    sql("DROP TABLE STRASSE");
    sql("DROP TABLE BEREICH");
    EXPECT_EQ(texte(F::gib_strassen(CQString("Kern"))), QStringList{""});
    // Districts of a feeder are read from BEREICH, so dropping that table also leaves this list
    // with its empty entry only.
    EXPECT_EQ(texte(F::gib_ortsteile(2, 0)), QStringList{""});
    EXPECT_EQ(F::gib_ortsteil_aus_bereich(CQString("Feld")), CQString());
}

// ---------------------------------------------------------------------------
// Medium-voltage item

TEST_P(Plondrek, MittelspannungZeigtDenDatensatzOhneZuSchreiben)
{
    if (!fbereit) return;
    CVDNFehlerort* fo = fall(2)->gib_fehlerorte()[0];
    // Stored values and the box contents expected for them. In the first case feeder A2 and
    // district Kern leave only Ring 2; in the second no area lies in Mitte, so the area box holds
    // just the empty entry.
    struct Fall {
        const char* uw;
        const char* ortsteil;
        const char* bereich;
        QStringList uw_eintraege;
        QStringList abgang_eintraege;
        QStringList ortsteil_eintraege;
        QStringList bereich_eintraege;
    } faelle[] = {
        {"Nord", "Kern", "Ring 2", {"", "Ost", "Nord"}, {"", "A1", "A2"}, {"", "Au", "Kern"}, {"", "Ring 2"}},
        // An unknown district stands first; an empty entry keeps it clearable.
        {"Nord", "Mitte", "", {"", "Ost", "Nord"}, {"", "A1", "A2"}, {"Mitte", "Au", "Kern", ""}, {""}},
        // An unknown substation: no feeders, districts or areas.
        {"Sued", "Kern", "Ring 2", {"Sued", "Ost", "Nord", ""}, {}, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.uw) + "/" + f.ortsteil);
        fo->setze_uwsw(CQString(f.uw));
        fo->setze_netzgrp(CQString("A2"));
        fo->setze_ort(CQString(f.ortsteil));
        fo->setze_zwischenstat(CQString(f.bereich));
        // A new item for each case on the same record. The earlier items stay alive and bound to
        // it until TearDown.
        auto* i = item<CFehlerorteItem_plondrek>(fo);
        EXPECT_EQ(eintraege(i->cuwBox), f.uw_eintraege);
        EXPECT_EQ(i->cuwBox->currentText(), QString::fromUtf8(f.uw));
        EXPECT_EQ(eintraege(i->cabgangBox), f.abgang_eintraege);
        EXPECT_EQ(eintraege(i->cortsteil1Box), f.ortsteil_eintraege);
        EXPECT_EQ(eintraege(i->cbereich1Box), f.bereich_eintraege);
        // With the unknown substation the district box has no entries and so cannot show the
        // stored Kern; the comparison would fail by design.
        if (!f.ortsteil_eintraege.isEmpty()) {
            EXPECT_EQ(i->cortsteil1Box->currentText(), QString::fromUtf8(f.ortsteil));
        }
        // The record must be unchanged after opening, also where a box could not show its value:
        // for Sued the feeder, district and area stay stored although their boxes are empty.
        EXPECT_EQ(fo->gib_uwsw(), CQString(f.uw));
        EXPECT_EQ(fo->gib_netzgrp(), CQString("A2"));
        EXPECT_EQ(fo->gib_ort(), CQString(f.ortsteil));
        EXPECT_EQ(fo->gib_zwischenstat(), CQString(f.bereich));
    }
}

TEST_P(Plondrek, MittelspannungKaskadeUndLoeschen)
{
    if (!fbereit) return;
    CVDNFehlerort* fo = fall(2)->gib_fehlerorte()[0];
    fo->setze_uwsw(CQString("Nord"));
    fo->setze_ort(CQString("Kern"));
    fo->setze_zwischenstat(CQString("Ring 1"));
    auto* i = item<CFehlerorteItem_plondrek>(fo);
    // Choosing the feeder reloads the districts and areas for substation 2 and feeder 11. Without
    // a chosen district the areas are Feld and Ring 2.
    waehle(i->cabgangBox, "A2");
    EXPECT_EQ(fo->gib_netzgrp(), CQString("A2"));
    EXPECT_EQ(eintraege(i->cortsteil1Box), (QStringList{"", "Au", "Kern"}));
    EXPECT_EQ(eintraege(i->cbereich2Box), (QStringList{"", "Feld", "Ring 2"}));
    // The reload resets only the display. The stored district Kern stays until the user picks a
    // district or an area.
    EXPECT_EQ(i->cortsteil1Box->currentText(), QString());
    EXPECT_EQ(fo->gib_ort(), CQString("Kern"));
    // An area while the district is empty brings its district.
    waehle(i->cbereich1Box, "Feld");
    EXPECT_EQ(fo->gib_zwischenstat(), CQString("Feld"));
    // Feld lies in Au, so the stored Kern is replaced along with the choice of the area.
    EXPECT_EQ(fo->gib_ort(), CQString("Au"));
    EXPECT_EQ(i->cortsteil1Box->currentText(), QStringLiteral("Au"));
    // The empty area clears the stored one.
    waehle(i->cbereich1Box, "");
    EXPECT_EQ(fo->gib_zwischenstat(), CQString());
    waehle(i->cortsteil2Box, "Kern");
    // The second location has fields of its own: its district goes to strasse and its area to
    // undstat, while the first uses ort and zwischenstat.
    EXPECT_EQ(fo->gib_strasse(), CQString("Kern"));
    EXPECT_EQ(eintraege(i->cbereich2Box), (QStringList{"", "Ring 2"}));
    waehle(i->cbereich2Box, "Ring 2");
    EXPECT_EQ(fo->gib_undstat(), CQString("Ring 2"));
    // The empty substation: cleared, no feeders, the substations stay.
    waehle(i->cuwBox, "");
    EXPECT_EQ(fo->gib_uwsw(), CQString());
    // Without a substation the feeder box has no entries at all, not even the empty one. The
    // stored feeder A2 is nevertheless kept, as the check below shows.
    EXPECT_EQ(i->cabgangBox->count(), 0);
    EXPECT_EQ(eintraege(i->cuwBox), (QStringList{"", "Ost", "Nord"}));
    EXPECT_EQ(fo->gib_netzgrp(), CQString("A2"));
    waehle(i->cuwBox, "Ost");
    EXPECT_EQ(fo->gib_uwsw(), CQString("Ost"));
    EXPECT_EQ(eintraege(i->cabgangBox), (QStringList{"", "B1"}));
}

TEST_P(Plondrek, GeneratormodusSchreibtNichtsUndMeldet)
{
    if (!fbereit) return;
    CStoerung* s = fall(2);
    s->gib_fehlerorte()[0]->setze_uwsw(CQString("Nord"));
    s->gib_fehlerorte()[0]->setze_netzgrp(CQString("A2"));
    // Created without a record, since the generator hands over the whole fault through
    // setze_stoerung. The item then shows the fault's values but reports choices by signal instead
    // of storing them.
    auto* i = item<CFehlerorteItem_plondrek>(nullptr);
    int signale = 0;
    QObject::connect(i, &CFehlerorteItem_plondrek::wert_geandert_signal, [&] { ++signale; });
    i->setze_stoerung(s);
    EXPECT_EQ(eintraege(i->cuwBox), (QStringList{"", "Ost", "Nord"}));
    EXPECT_EQ(i->cuwBox->currentText(), QStringLiteral("Nord"));
    EXPECT_EQ(i->cabgangBox->currentText(), QStringLiteral("A2"));
    // Districts of the stations of substation and feeder.
    EXPECT_EQ(eintraege(i->cortsteil1Box), (QStringList{"", "Au"}));
    // isHidden is asked rather than isVisible because the window is never shown: every child would
    // count as not visible.
    EXPECT_TRUE(i->cbereich1Box->isHidden());
    // Choosing the substation is not reported. The feeder and the district each raise the count by
    // one, and even the empty district counts as a choice.
    waehle(i->cuwBox, "Nord");
    EXPECT_EQ(signale, 0);
    waehle(i->cabgangBox, "A1");
    EXPECT_EQ(signale, 1);
    // The only station lies on A2, so A1 has no districts to offer.
    EXPECT_EQ(eintraege(i->cortsteil1Box), QStringList{""});
    waehle(i->cortsteil1Box, "");
    EXPECT_EQ(signale, 2);
    EXPECT_EQ(s->gib_fehlerorte()[0]->gib_netzgrp(), CQString("A2"));
    EXPECT_EQ(s->gib_fehlerorte()[0]->gib_ort(), CQString());
}

// ---------------------------------------------------------------------------
// Low-voltage item

TEST_P(Plondrek, NiederspannungZeigtGespeichertesUndSchreibtBeimOeffnenNichts)
{
    if (!fbereit) return;
    CVDNFehlerort* fo = fall(0)->gib_fehlerorte()[0];
    // Unknown stored values are appended at the end here, unlike in the medium-voltage item. Mitte
    // has no streets, so the stored Ring follows the empty entry. With no district the street box
    // holds Ring alone.
    struct Fall {
        const char* ortsteil;
        const char* strasse;
        QStringList ortsteile;
        QStringList strassen;
    } faelle[] = {
        {"Kern", "Hauptstr.", {"", "Au", "Kern"}, {"", "Bahnhofstr.", "Hauptstr."}},
        {"Mitte", "Ring", {"", "Au", "Kern", "Mitte"}, {"", "Ring"}},
        {"", "Ring", {"", "Au", "Kern"}, {"Ring"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ortsteil);
        fo->setze_ort(CQString(f.ortsteil));
        fo->setze_strasse(CQString(f.strasse));
        // The line feed would hardly survive being written back from a single-line field, so it
        // shows whether opening the item writes.
        fo->setze_netzgrp(CQString("a\nb"));
        auto* i = item<CFehlerorteItem_ns_plondrek>(fo);
        EXPECT_EQ(eintraege(i->cortsteilBox), f.ortsteile);
        EXPECT_EQ(i->cortsteilBox->currentText(), QString::fromUtf8(f.ortsteil));
        EXPECT_EQ(eintraege(i->cstrasseBox), f.strassen);
        EXPECT_EQ(i->cstrasseBox->currentText(), QString::fromUtf8(f.strasse));
        EXPECT_EQ(fo->gib_netzgrp(), CQString("a\nb"));
        EXPECT_EQ(fo->gib_ort(), CQString(f.ortsteil));
    }
}

TEST_P(Plondrek, NiederspannungAuswahlLoeschenUndFreitexte)
{
    if (!fbereit) return;
    CVDNFehlerort* fo = fall(0)->gib_fehlerorte()[0];
    fo->setze_strasse(CQString("Alt"));
    auto* i = item<CFehlerorteItem_ns_plondrek>(fo);
    waehle(i->cortsteilBox, "Kern");
    EXPECT_EQ(fo->gib_ort(), CQString("Kern"));
    EXPECT_EQ(eintraege(i->cstrasseBox), (QStringList{"", "Bahnhofstr.", "Hauptstr."}));
    // The new district loads its streets and empties the display, while the stored street Alt
    // remains until a street is picked.
    EXPECT_EQ(i->cstrasseBox->currentText(), QString());
    EXPECT_EQ(fo->gib_strasse(), CQString("Alt"));
    waehle(i->cstrasseBox, "Hauptstr.");
    EXPECT_EQ(fo->gib_strasse(), CQString("Hauptstr."));
    waehle(i->cortsteilBox, "");
    EXPECT_EQ(fo->gib_ort(), CQString());
    // The empty district clears the street too, unlike a change to another district.
    EXPECT_EQ(fo->gib_strasse(), CQString());
    EXPECT_EQ(eintraege(i->cstrasseBox), QStringList{""});
    // Setting the text is enough to store it; the item does not wait for the field to lose focus.
    i->fangabenEdit->setText(QStringLiteral("am Bach"));
    i->fausfallbereicheEdit->setText(QStringLiteral("Ring 3"));
    EXPECT_EQ(fo->gib_netzgrp(), CQString("am Bach"));
    EXPECT_EQ(fo->gib_stkabk(), CQString("Ring 3"));
}

// ---------------------------------------------------------------------------
// Read-only and forms

TEST_P(Plondrek, SchreibgeschuetztNimmtKeineEingabe)
{
    if (!fbereit) return;
    // Two ways to lock: the first pass switches the items themselves off, the second takes the
    // write status from the faults.
    for (bool fremd_gesperrt : {false, true}) {
        SCOPED_TRACE(fremd_gesperrt);
        CStoerung* s = fall(2);
        CVDNFehlerort* fo = s->gib_fehlerorte()[0];
        fo->setze_uwsw(CQString("Nord"));
        auto* m = item<CFehlerorteItem_plondrek>(fo);
        CStoerung* n = fall(0);
        CVDNFehlerort* fn = n->gib_fehlerorte()[0];
        auto* l = item<CFehlerorteItem_ns_plondrek>(fn);
        if (fremd_gesperrt) {
            s->setze_schreibstatus(false);
            n->setze_schreibstatus(false);
            // The record is handed over again after the status changed, so that the items can take
            // up the new state.
            m->setze_fehlerort(fo);
            l->setze_fehlerort(fn);
        } else {
            m->setze_aktiv(false);
            l->setze_bearbeitbar(false);
        }
        EXPECT_FALSE(m->cuwBox->isEnabled());
        EXPECT_FALSE(l->cortsteilBox->isEnabled());
        EXPECT_FALSE(l->fausfallbereicheEdit->isEnabled());
        // A signal emitted by code reaches the slots even when the box is disabled, so this tests
        // the slots' own refusal and not just the greyed-out boxes.
        waehle(m->cuwBox, "Ost");
        // A1 can be found only if the refused choice of Ost did not reload the feeders, since Ost
        // has just B1.
        waehle(m->cabgangBox, "A1");
        waehle(l->cortsteilBox, "Kern");
        l->fausfallbereicheEdit->setText(QStringLiteral("x"));
        EXPECT_EQ(fo->gib_uwsw(), CQString("Nord"));
        EXPECT_EQ(fo->gib_netzgrp(), CQString());
        EXPECT_EQ(fn->gib_ort(), CQString());
        EXPECT_EQ(fn->gib_stkabk(), CQString());
    }
}

TEST_P(Plondrek, OhneDatensatzTunDieSlotsNichts)
{
    if (!fbereit) return;
    item<CFehlerorteItem_plondrek>(nullptr);
    item<CFehlerorteItem_ns_plondrek>(nullptr);
    for (auto& w : fitems) {
        for (CComboBox* b : w->findChildren<CComboBox*>()) {
            // A freshly built item may have empty boxes. The added entry guarantees that index 0
            // exists when the signal is sent.
            b->addItem(QStringLiteral("Nord"));
            emit b->activated(0);
        }
        for (CLineEdit* e : w->findChildren<CLineEdit*>()) e->setText(QStringLiteral("x"));
    }
    // Index 0 is the medium-voltage item because it was created first; the cast relies on that
    // order. Reaching this line also means that no slot used the missing record.
    EXPECT_EQ(static_cast<CFehlerorteItem_plondrek*>(fitems[0].get())->gib_fehlerort(), nullptr);
}

TEST_P(Plondrek, FormenPassenUndBilder)
{
    if (!fbereit) return;
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Saving a picture does not create folders, so the target has to exist before grab and save.
    QDir().mkpath(ablage);
    CVDNFehlerort* fo = fall(2)->gib_fehlerorte()[0];
    fo->setze_uwsw(CQString("Nord"));
    fo->setze_netzgrp(CQString("A2"));
    auto* m = item<CFehlerorteItem_plondrek>(fo);
    m->setze_nummer(1);
    EXPECT_EQ(m->fnrLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("CFehlerorteItem_plondrek"));
    EXPECT_TRUE(pruefe_texte_passen(m));
    EXPECT_TRUE(m->grab().save(ablage + QStringLiteral("/fehlerortitem_plondrek.png")));
    auto* l = item<CFehlerorteItem_ns_plondrek>(fall(0)->gib_fehlerorte()[0]);
    l->setze_nummer(3);
    EXPECT_EQ(l->objectName(), QStringLiteral("CFehlerorteItem_ns_plondrek"));
    EXPECT_TRUE(pruefe_texte_passen(l));
    EXPECT_TRUE(l->grab().save(ablage + QStringLiteral("/fehlerortitem_ns_plondrek.png")));
}

// Runs every test of the fixture once on SQLite and once on MariaDB, so sorting and comparison of
// texts must agree on both.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Plondrek,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
