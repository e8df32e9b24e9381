// The RUSKEL look-ups (place tables, station table, "uw.inf") and the
// RUSKEL fault-location items: filling from the record without writing,
// the cascades of municipality, district and station, clearing, read-only
// faults, injection texts, the forms, and the items in the container.
#include "zevav/entry/cfehlerortcontainerwidget.h"
#include "zevav/entry/fehlerortitems_plondrek.h"
#include "zevav/entry/fehlerortitems_ruskel.h"
#include "zevav/master/lookups/ruskel_fe.h"

#include "tests/support/formpruefung.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/strom_datenbanktest.h"

#include "zevav/app/start_modul.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <memory>

using namespace orvesta::test;

namespace {

// Returns the texts in box order, empty entries included, because their place at the front or the
// end is part of what the tests expect.
QStringList eintraege(const CComboBox* box)
{
    QStringList t;
    for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
    return t;
}

// Takes only the names from a look-up map, in the map's own order, so a comparison also checks the
// sorting. The numbers are tested separately.
QStringList namen(const CRUSKEL_fe::Karte& karte)
{
    QStringList l;
    for (const auto& e : karte) l << e.first;
    return l;
}

// Picks the entry as the user does.
void waehle(CComboBox* box, const QString& text)
{
    // The search is exact, since entries such as Mitte and Mitte..Adorf stand for different
    // choices. A missing text fails here but only leaves this helper.
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(i, 0) << text.toStdString() << " in " << eintraege(box).join('|').toStdString();
    box->setCurrentIndex(i);
    // Changing the index alone does not send activated, and the item's slots would not run.
    emit box->activated(i);
}

// As part of a statement this would match every row; as a bound value it matches none.
const char* const INJEKTION = "x' OR '1'='1";

// Fixture with place and station tables, a root folder of its own for the substation file, and the
// registered item classes. The look-ups keep static state that outlives a test, so the set-up and
// TearDown have to frame it carefully.
class Ruskel : public CStromDatenbankTest {
protected:
    Ruskel() : CStromDatenbankTest("orv_ruskel") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        if (!fbereit) return;
        // Makes the item classes known to the registry, from which vorbereiten below fetches their
        // preparation step.
        registriere_fehlerortitems_ruskel();
        // The present root is remembered before it is replaced, as TearDown has to put it back for
        // other tests in the same process.
        falte_wurzel = gib_orvesta_root().absolutePath();
        fwurzel = fverz.qpfad(QStringLiteral("root"));
        // Opening a file for writing creates no folders, so the directories must exist before a
        // test writes its file.
        QDir().mkpath(fwurzel + QStringLiteral("/system"));
        QDir().mkpath(fwurzel + QStringLiteral("/support"));
        setze_orvesta_root(CQString(fwurzel));
        tabellen();
    }

    void TearDown() override
    {
        // Items and container go before the faults, because they work on fault locations the
        // faults own.
        fitems.clear();
        fcontainer.reset();
        fstoerungen.clear();
        // Registrations apply to the whole process and are removed for both families, since the
        // container test also registers the PLONDREK items.
        for (EKundenitem art : {EKundenitem::ruskel, EKundenitem::ns_ruskel, EKundenitem::plondrek,
                                EKundenitem::ns_plondrek})
            entferne_kundenitem_registrierung(art);
        // Without a ready database SetUp returned before storing the old root; restoring it then
        // would set an empty path.
        if (fbereit) {
            setze_orvesta_root(CQString(falte_wurzel));
            // The districts of sets 0 to 2 are cached in static state. Resetting them keeps the
            // next test from seeing districts of tables that have been replaced.
            for (int satz = 0; satz < 3; ++satz) CRUSKEL_fe::setze_ortsteile_zurueck(satz);
        }
        CStromDatenbankTest::TearDown();
    }

    // Binds the values in order and runs the statement. A failure is reported with the driver's
    // message but ends only this helper.
    void sql(const QString& text, const QVariantList& werte = {})
    {
        CSqlFelder felder;
        for (const QVariant& w : werte) felder.binde(w);
        CSqlAbfrage q(CQString(text), felder, CIDataBase::gib_datenbank());
        ASSERT_TRUE(q.isActive()) << text.toStdString() << ": " << q.lastError().text().toStdString();
    }

    // Two municipalities with districts, streets and stations.
    void tabellen()
    {
        for (const char* t : {"lokation_ort", "lokation_ortsteil", "lokation_strasse", "Qarvel_station"})
            sql(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(t)));
        sql("CREATE TABLE lokation_ort (int_nr INTEGER, o_name VARCHAR(40))");
        sql("CREATE TABLE lokation_ortsteil (ort INTEGER, int_nr INTEGER, ot_name VARCHAR(40))");
        sql("CREATE TABLE lokation_strasse (ort INTEGER, ortsteil INTEGER, str_name VARCHAR(60))");
        sql("CREATE TABLE Qarvel_station (statd_ext_name VARCHAR(10), statd_name VARCHAR(40), "
            "statd_kz_aktiv VARCHAR(1))");
        // After trimming, numbers 1 and 4 bear the same name, and the later number 4 wins. Number
        // 3 has no name and drops out, so two municipalities remain.
        const std::vector<std::pair<int, QString>> orte = {{1, " Adorf "}, {2, "Bstadt"}, {3, ""}, {4, "Adorf"}};
        for (const auto& [nr, name] : orte) sql("INSERT INTO lokation_ort VALUES (?, ?)", {nr, name});
        struct Ot {
            int ort;
            int nr;
            const char* name;
        };
        // Fern belongs to municipality 9, which does not exist. In the list of all districts it
        // therefore appears as Fern.. with nothing after the dots.
        for (const Ot& o : {Ot{4, 101, "Mitte"}, Ot{4, 102, "Nord"}, Ot{2, 201, "Ost"}, Ot{9, 901, "Fern"}})
            sql("INSERT INTO lokation_ortsteil VALUES (?, ?, ?)", {o.ort, o.nr, QString::fromUtf8(o.name)});
        // The first and third street are equal once trimmed and must appear as one entry.
        for (const char* s : {"Hauptstr.", "Bahnweg", " Hauptstr. "})
            sql("INSERT INTO lokation_strasse VALUES (4, 101, ?)", {QString::fromUtf8(s)});
        sql("INSERT INTO lokation_strasse VALUES (2, 201, ?)", {QStringLiteral("Oststr.")});
        struct St {
            const char* kenn;
            const char* name;
            const char* aktiv;
        };
        // The first three characters of a key are the district number, so 1010001 and 1010002
        // belong to 101 and 2010001 to 201. Schule is inactive, which separates the lists of all
        // stations from those of active ones.
        for (const St& s : {St{"1010001", "Kirche", "A"}, St{"1010002", "Schule", "I"}, St{"2010001", "Feld", "A"},
                            St{"0101234", "Null", "A"}})
            sql("INSERT INTO Qarvel_station VALUES (?, ?, ?)",
                {QString::fromUtf8(s.kenn), QString::fromUtf8(s.name), QString::fromUtf8(s.aktiv)});
    }

    // Replaces the whole file with raw bytes, so tests can also write content that is not text.
    // The file is closed when the function ends, hence its content is complete before a reader
    // opens it.
    void uw_datei(const QByteArray& inhalt)
    {
        QFile f(CRUSKEL_fe::gib_uw_datei());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    // A writable fault of the voltage group with one record.
    CStoerung* fall(int spgruppe)
    {
        auto s = std::make_unique<CStoerung>(1, spgruppe);
        // A local copy of the key takes the year and is then set again; changing the copy alone
        // would not touch the fault.
        CSchluessel k = s->gib_schluessel();
        k.jahr = 2024;
        s->setze_schluessel(k);
        s->setze_schreibstatus(true);
        s->neuer_fehlerort(true);
        fstoerungen.push_back(std::move(s));
        return fstoerungen.back().get();
    }

    // The container's preparation of the class.
    static void vorbereiten(EKundenitem art, CStoerung* s)
    {
        // An unregistered class yields null here, so the check fails clearly instead of crashing.
        // Tests that need substation names write the file before this call, and the item is
        // created after it.
        const SKundenitemArt* a = gib_kundenitem_art(art);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->vorbereiten);
        EXPECT_TRUE(a->vorbereiten(*s, nullptr).isEmpty());
    }

    // Creates a parentless item owned by the fixture and fills it at once. Tests that need an item
    // without a record add it to fitems themselves.
    template <class T>
    T* item(CVDNFehlerort* fo)
    {
        fitems.push_back(std::make_unique<T>(nullptr));
        T* i = static_cast<T*>(fitems.back().get());
        i->setze_fehlerort(fo);
        return i;
    }

    // Empty until SetUp has passed its fbereit check; TearDown uses it under the same condition.
    QString falte_wurzel;
    QString fwurzel;
    // Owns the faults behind the plain pointers in the tests. It is declared ahead of items and
    // container, so it is also destroyed after them.
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::vector<std::unique_ptr<QWidget>> fitems;
    std::unique_ptr<CFehlerortContainerWidget> fcontainer;
};

// ---------------------------------------------------------------------------
// Look-ups

TEST_P(Ruskel, UwDateiSortiertOhneDoppelteUndKommentare)
{
    if (!fbereit) return;
    uw_datei("Nord\n! Kommentar\nAlt ! mit Rest\nNord\nZwei\tNamen\n!\n\n   \nMitte\n");
    CBVLogSammler log;
    CRUSKEL_fe::lese_uw_daten();
    EXPECT_EQ(CRUSKEL_fe::gib_uw_liste(), (QStringList{"", "Alt", "Mitte", "Nord"}));
    // The line with two names is reported.
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Zeile 5"), 400)) << log.alles().toStdString();
}

TEST_P(Ruskel, UwDateiFehlendOderKeineDateiGibtNurDenLeereneintrag)
{
    if (!fbereit) return;
    // A first successful read puts Nord into the list. Only then do the later checks prove that a
    // failed read drops the old names and does not merely start out empty.
    uw_datei("Nord\n");
    CRUSKEL_fe::lese_uw_daten();
    ASSERT_EQ(CRUSKEL_fe::gib_uw_liste().size(), 2);
    QFile::remove(CRUSKEL_fe::gib_uw_datei());
    CBVLogSammler log;
    CRUSKEL_fe::lese_uw_daten();
    EXPECT_EQ(CRUSKEL_fe::gib_uw_liste(), QStringList{""});
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Datei kann nicht geöffnet werden (UW-Daten): ") +
                                 CRUSKEL_fe::gib_uw_datei(),
                             300))
        << log.alles().toStdString();
    // A folder of that name is no file.
    QDir().mkpath(CRUSKEL_fe::gib_uw_datei());
    // A directory passes a bare test for existence, so this covers a reader that has to tell files
    // from folders.
    CRUSKEL_fe::lese_uw_daten();
    EXPECT_EQ(CRUSKEL_fe::gib_uw_liste(), QStringList{""});
}

TEST_P(Ruskel, UwDateiMitBinaerzeugUndUeberlangerZeileStuerztNicht)
{
    if (!fbereit) return;
    QByteArray inhalt("Nord\n");
    // A line of 5000 characters and a line of binary bytes stand between two good names, and both
    // names must still be found.
    inhalt += QByteArray(5000, 'x') + "\n";
    // The length is given explicitly because the bytes contain a zero, at which a plain C string
    // would end.
    inhalt += QByteArray("\xff\xfe\x00\x01", 4) + "\nSued\n";
    uw_datei(inhalt);
    CRUSKEL_fe::lese_uw_daten();
    const QStringList l = CRUSKEL_fe::gib_uw_liste();
    EXPECT_TRUE(l.contains("Nord"));
    EXPECT_TRUE(l.contains("Sued"));
    // The long line may not appear in full; whether it is shortened or dropped is left open.
    for (const QString& n : l) EXPECT_LT(n.size(), 5000);
}

TEST_P(Ruskel, AbgangsnummernNullBisVierundzwanzig)
{
    if (!fbereit) return;
    CRUSKEL_fe::lese_abgangsnummern();
    const QStringList l = CRUSKEL_fe::gib_abgangsliste();
    // One empty entry plus the 25 numbers from 0 to 24 make 26.
    ASSERT_EQ(l.size(), 26);
    EXPECT_EQ(l.first(), QString());
    EXPECT_EQ(l[1], QStringLiteral("0"));
    EXPECT_EQ(l.last(), QStringLiteral("24"));
}

TEST_P(Ruskel, GemeindenOrtsteileUndStationen)
{
    if (!fbereit) return;
    CRUSKEL_fe::lese_gemeinde(1);
    // Trimmed; the same name twice keeps the later number; empty names drop.
    EXPECT_EQ(namen(CRUSKEL_fe::gib_gemeinden(1)), (QStringList{"", "Adorf", "Bstadt"}));
    // Three outcomes have to be told apart: a known name gives its number as text, the empty name
    // gives 0 for all municipalities, and an unknown name gives an empty number that finds
    // nothing.
    EXPECT_EQ(CRUSKEL_fe::gib_gemeinde_nr(1, CQString("Adorf")), CQString("4"));
    EXPECT_EQ(CRUSKEL_fe::gib_gemeinde_nr(1, CQString()), CQString("0"));
    EXPECT_EQ(CRUSKEL_fe::gib_gemeinde_nr(1, CQString("Cdorf")), CQString());
    EXPECT_EQ(CRUSKEL_fe::gib_gemeindename(1, CQString("2")), CQString("Bstadt"));
    // A number that is not numeric is answered with an empty name.
    EXPECT_EQ(CRUSKEL_fe::gib_gemeindename(1, CQString("zwei")), CQString());

    // Number 0: every district with its municipality.
    EXPECT_EQ(namen(CRUSKEL_fe::gib_ortsteile(1, CQString("0"))),
              (QStringList{"", "Fern..", "Mitte..Adorf", "Nord..Adorf", "Ost..Bstadt"}));
    // Within one municipality the names stand alone. The suffix with the municipality is needed
    // only in the full list, where the choice must also tell which municipality is meant.
    EXPECT_EQ(namen(CRUSKEL_fe::gib_ortsteile(1, CQString("4"))), (QStringList{"", "Mitte", "Nord"}));
    // Asked after loading municipality 4; under number 0 the entry would have been called
    // Mitte..Adorf.
    EXPECT_EQ(CRUSKEL_fe::gib_ortsteil_nr(1, CQString("Mitte")), CQString("101"));

    // The first three key characters against the district number as text.
    EXPECT_EQ(CRUSKEL_fe::gib_strassen_oder_stationen(1, CQString("101")),
              (QStringList{"", "1010001 Kirche A", "1010002 Schule I"}));
    // The last argument limits the list to active stations, so Schule drops out. The result is
    // stored under set 2 and fetched from there.
    CRUSKEL_fe::lese_station(2, CQString("101"), true);
    EXPECT_EQ(CRUSKEL_fe::gib_geladene_liste(2), (QStringList{"", "1010001 Kirche A"}));
    // The key part is compared as a whole text: 101 begins with 1 but is not equal to it.
    EXPECT_EQ(CRUSKEL_fe::gib_strassen_oder_stationen(1, CQString("1")), QStringList{""});
    // Streets of set 0, trimmed and once.
    EXPECT_EQ(CRUSKEL_fe::gib_strassen_oder_stationen(0, CQString("101")), (QStringList{"", "Bahnweg", "Hauptstr."}));
}

// The generator's stations of a district entry: key, name, power and
// customer flag in step; the key test wants seven characters of an active
// station.
TEST_P(Ruskel, StationenEinesOrtsteilsUndStationstest)
{
    if (!fbereit) return;
    // These two columns are needed only here, so they are added to the fixture's table and filled
    // for one station. The other rows keep null in them.
    sql("ALTER TABLE Qarvel_station ADD versorgung VARCHAR(40)");
    sql("ALTER TABLE Qarvel_station ADD bereit_leist VARCHAR(20)");
    sql("UPDATE Qarvel_station SET versorgung = ?, bereit_leist = ? WHERE statd_ext_name = ?",
        {QStringLiteral("Kunde Süd"), QStringLiteral("630"), QStringLiteral("1010001")});
    // Drops what an earlier call may have remembered, so that the first result really comes from
    // the table.
    CRUSKEL_fe::vergiss_ortsteil1();
    CRUSKEL_fe::lese_gemeinde(1);
    // Loads the districts of Adorf, so that the name Mitte can be resolved to number 101 in the
    // calls below.
    CRUSKEL_fe::gib_ortsteile(1, CQString("4"));
    EXPECT_EQ(CRUSKEL_fe::lese_stationen_ortsteil(CQString("Mitte"), true), QStringList{"1010001"});
    EXPECT_EQ(CRUSKEL_fe::gib_ortsteil_stationsnamen(), QStringList{"Kirche"});
    EXPECT_EQ(CRUSKEL_fe::gib_ortsteil_leistungen(), QStringList{"630"});
    EXPECT_EQ(CRUSKEL_fe::gib_ortsteil_kundenstationen(), QStringList{"Ja"});
    // The same district is asked again with a different filter. The remembered entry is dropped
    // first so that the stations are read anew.
    CRUSKEL_fe::vergiss_ortsteil1();
    EXPECT_EQ(CRUSKEL_fe::lese_stationen_ortsteil(CQString("Mitte"), false), (QStringList{"1010001", "1010002"}));
    // The inactive station keeps its place with an empty name, so index 1 means the same station
    // in each list.
    EXPECT_EQ(CRUSKEL_fe::gib_ortsteil_stationsnamen(), (QStringList{"Kirche", ""}));
    // A filled versorgung column gives Ja, null gives Nein.
    EXPECT_EQ(CRUSKEL_fe::gib_ortsteil_kundenstationen(), (QStringList{"Ja", "Nein"}));
    EXPECT_TRUE(CRUSKEL_fe::lese_stationen_ortsteil(CQString("Unbekannt"), true).isEmpty());
    // An unknown district also empties the companion lists; otherwise they would still describe
    // the stations of Mitte beside an empty key list.
    EXPECT_TRUE(CRUSKEL_fe::gib_ortsteil_stationsnamen().isEmpty());
    // One active station, one inactive, a key one character too short, one a character too long,
    // and the injection text. Only the first counts as a station.
    const struct {
        const char* kennung;
        bool station;
    } faelle[] = {{"1010001", true}, {"1010002", false}, {"101000", false}, {"10100011", false},
                  {"x' OR '1'='1", false}};
    for (const auto& f : faelle) EXPECT_EQ(CRUSKEL_fe::ist_station(CQString(f.kennung)), f.station) << f.kennung;
}

TEST_P(Ruskel, ZwischenspeicherUndZuruecksetzen)
{
    if (!fbereit) return;
    CRUSKEL_fe::lese_gemeinde(0);
    // Three entries: the empty one, Mitte and Nord.
    EXPECT_EQ(namen(CRUSKEL_fe::gib_ortsteile(0, CQString("4"))).size(), 3);
    sql("INSERT INTO lokation_ortsteil VALUES (4, 103, 'Sued')");
    // Same number: kept.
    EXPECT_EQ(namen(CRUSKEL_fe::gib_ortsteile(0, CQString("4"))).size(), 3);
    // The row added meanwhile becomes visible only after this reset, because asking for the same
    // number again is answered from the cache.
    CRUSKEL_fe::setze_ortsteile_zurueck(0);
    EXPECT_EQ(namen(CRUSKEL_fe::gib_ortsteile(0, CQString("4"))).size(), 4);
    // No number (a name not in the map) gives no districts, never the last
    // ones.
    EXPECT_EQ(namen(CRUSKEL_fe::gib_ortsteile(0, CQString())), QStringList{""});
    // The second call repeats the number just asked for, so it also covers the way through the
    // cache with an empty number.
    EXPECT_EQ(namen(CRUSKEL_fe::gib_ortsteile(0, CQString())), QStringList{""});
}

TEST_P(Ruskel, EinschleusungstexteFindenNichts)
{
    if (!fbereit) return;
    CRUSKEL_fe::lese_gemeinde(1);
    const CQString boese(INJEKTION);
    EXPECT_EQ(CRUSKEL_fe::gib_gemeinde_nr(1, boese), CQString());
    // The text is not a number, so the result is the same as for no number at all: just the empty
    // entry.
    EXPECT_EQ(namen(CRUSKEL_fe::gib_ortsteile(1, boese)), QStringList{""});
    EXPECT_EQ(CRUSKEL_fe::gib_strassen_oder_stationen(1, boese), QStringList{""});
    EXPECT_EQ(CRUSKEL_fe::gib_strassen_oder_stationen(0, boese), QStringList{""});
    // Reading the municipalities again shows that the table is intact: the empty entry, Adorf and
    // Bstadt.
    CRUSKEL_fe::lese_gemeinde(1);
    EXPECT_EQ(namen(CRUSKEL_fe::gib_gemeinden(1)).size(), 3);
}

// ---------------------------------------------------------------------------
// Medium-voltage item

TEST_P(Ruskel, MittelspannungZeigtDenDatensatzOhneZuSchreiben)
{
    if (!fbereit) return;
    uw_datei("UW Nord\nUW Sued\n");
    CStoerung* s = fall(2);
    vorbereiten(EKundenitem::ruskel, s);
    CVDNFehlerort* fo = s->gib_fehlerorte()[0];
    // Stored values with the entries expected for them. The first case is fully known to the
    // tables, the second holds a substation and a municipality that no list contains.
    struct Fall {
        const char* uw;
        const char* gemeinde;
        const char* ortsteil;
        const char* kenn;
        const char* name;
        QStringList uw_eintraege;
        QStringList gemeinde_eintraege;
        QString station;
    } faelle[] = {
        // Known values: selected; substation box with an extra empty entry.
        {"UW Nord", "Adorf", "Mitte", "1010001", "Kirche", {"", "UW Nord", "UW Sued", ""}, {"", "Adorf", "Bstadt"},
         "1010001 Kirche"},
        // Unknown values stand first, an empty entry at the end.
        {"UW Alt", "Cdorf", "", "", "", {"UW Alt", "UW Nord", "UW Sued", ""}, {"Cdorf", "Adorf", "Bstadt", ""}, " "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.uw);
        fo->setze_uwsw(CQString(f.uw));
        fo->setze_netzgrp(CQString("7"));
        fo->setze_stkabk(CQString(f.gemeinde));
        fo->setze_ort(CQString(f.ortsteil));
        fo->setze_betriebsmittelname(CQString(f.kenn));
        fo->setze_zwischenstat(CQString(f.name));
        // Snapshot taken after the setters, so that the comparison at the end covers exactly the
        // time in which the item was opened.
        const QStringList vorher{fo->gib_uwsw(), fo->gib_stkabk(), fo->gib_betriebsmittelname(),
                                 fo->gib_zwischenstat()};
        auto* i = item<CFehlerorteItem_ruskel>(fo);
        EXPECT_EQ(eintraege(i->cuwBox), f.uw_eintraege);
        EXPECT_EQ(i->cuwBox->currentText(), QString::fromUtf8(f.uw));
        EXPECT_EQ(i->cabgangBox->currentText(), QStringLiteral("7"));
        EXPECT_EQ(eintraege(i->cgemeinde1Box), f.gemeinde_eintraege);
        EXPECT_EQ(i->cstation1Box->currentIndex(), 0);
        // The first entry is made of the stored key, a blank and the stored name, without the
        // activity flag of the list entries. Key 1010001 and name Kirche give "1010001 Kirche";
        // with both empty only the blank remains.
        EXPECT_EQ(i->cstation1Box->currentText(), f.station);
        // The last entry is empty, which gives the user a way to clear the station even though the
        // first entry shows the stored one.
        EXPECT_EQ(i->cstation1Box->itemText(i->cstation1Box->count() - 1), QString());
        EXPECT_EQ((QStringList{fo->gib_uwsw(), fo->gib_stkabk(), fo->gib_betriebsmittelname(),
                               fo->gib_zwischenstat()}),
                  vorher);
    }
}

TEST_P(Ruskel, MittelspannungGemeindeOrtsteilStation)
{
    if (!fbereit) return;
    CStoerung* s = fall(2);
    vorbereiten(EKundenitem::ruskel, s);
    CVDNFehlerort* fo = s->gib_fehlerorte()[0];
    // A stored station that occurs in no table. It must not get in the way when a new district
    // brings its own stations.
    fo->setze_betriebsmittelname(CQString("9990001"));
    fo->setze_zwischenstat(CQString("Alt"));
    auto* i = item<CFehlerorteItem_ruskel>(fo);
    // The empty municipality offers every district with its municipality.
    EXPECT_TRUE(eintraege(i->cortsteil1Box).contains("Mitte..Adorf"));
    waehle(i->cortsteil1Box, "Mitte..Adorf");
    // The one choice is split at the dots and stores both parts. The boxes then switch from the
    // full list to the districts of Adorf, which is why the district is now shown without its
    // suffix.
    EXPECT_EQ(fo->gib_stkabk(), CQString("Adorf"));
    EXPECT_EQ(fo->gib_ort(), CQString("Mitte"));
    EXPECT_EQ(i->cgemeinde1Box->currentText(), QStringLiteral("Adorf"));
    EXPECT_EQ(i->cortsteil1Box->currentText(), QStringLiteral("Mitte"));
    // The new district's list starts with the empty entry; the stored foreign station is no longer
    // offered.
    EXPECT_EQ(eintraege(i->cstation1Box), (QStringList{"", "1010001 Kirche A", "1010002 Schule I"}));
    // A list entry: key and name without blank and flag.
    waehle(i->cstation1Box, "1010002 Schule I");
    EXPECT_EQ(fo->gib_betriebsmittelname(), CQString("1010002"));
    EXPECT_EQ(fo->gib_zwischenstat(), CQString("Schule"));
    // Picking a municipality clears the district, not the station.
    waehle(i->cgemeinde1Box, "Bstadt");
    EXPECT_EQ(fo->gib_stkabk(), CQString("Bstadt"));
    EXPECT_EQ(fo->gib_ort(), CQString());
    EXPECT_EQ(eintraege(i->cortsteil1Box), (QStringList{"", "Ost"}));
    // Although the district was cleared, the station picked before is still stored, so a changed
    // mind about the place does not lose it.
    EXPECT_EQ(fo->gib_betriebsmittelname(), CQString("1010002"));
    // Second station, through its own lists.
    waehle(i->cgemeinde2Box, "Adorf");
    waehle(i->cortsteil2Box, "Mitte");
    // The second station mirrors the first in other fields: stknam, strasse, betriebsmittelkenn
    // and undstat instead of stkabk, ort, betriebsmittelname and zwischenstat.
    EXPECT_EQ(fo->gib_stknam(), CQString("Adorf"));
    EXPECT_EQ(fo->gib_strasse(), CQString("Mitte"));
    waehle(i->cstation2Box, "1010001 Kirche A");
    EXPECT_EQ(fo->gib_betriebsmittelkenn(), CQString("1010001"));
    EXPECT_EQ(fo->gib_undstat(), CQString("Kirche"));
    waehle(i->cuwBox, "");
    EXPECT_EQ(fo->gib_uwsw(), CQString());
}

TEST_P(Ruskel, MittelspannungGespeicherteStationWirdNichtGekuerztUndLeerLoescht)
{
    if (!fbereit) return;
    CStoerung* s = fall(2);
    vorbereiten(EKundenitem::ruskel, s);
    CVDNFehlerort* fo = s->gib_fehlerorte()[0];
    fo->setze_stkabk(CQString("Adorf"));
    fo->setze_ort(CQString("Mitte"));
    fo->setze_betriebsmittelname(CQString("1010001"));
    // The stored name differs on purpose from the table's Kirche and contains blanks, so splitting
    // it like a list entry would damage it.
    fo->setze_zwischenstat(CQString("Kirche am Berg"));
    auto* i = item<CFehlerorteItem_ruskel>(fo);
    ASSERT_EQ(i->cstation1Box->itemText(0), QStringLiteral("1010001 Kirche am Berg"));
    // The entry that shows the stored station changes nothing.
    i->cstation1Box->setCurrentIndex(0);
    // Treated as a list entry, the text would lose its last word as a supposed flag and leave
    // Kirche am. The first entry must therefore be recognised as the stored station.
    emit i->cstation1Box->activated(0);
    EXPECT_EQ(fo->gib_zwischenstat(), CQString("Kirche am Berg"));
    // The empty entry clears the station.
    const int leer = i->cstation1Box->count() - 1;
    i->cstation1Box->setCurrentIndex(leer);
    emit i->cstation1Box->activated(leer);
    EXPECT_EQ(fo->gib_betriebsmittelname(), CQString());
    EXPECT_EQ(fo->gib_zwischenstat(), CQString());
}

TEST_P(Ruskel, MittelspannungFremdeGemeindeImGeteiltenVerzeichnis)
{
    if (!fbereit) return;
    CStoerung* s = fall(2);
    s->neuer_fehlerort(true);
    vorbereiten(EKundenitem::ruskel, s);
    CVDNFehlerort* a = s->gib_fehlerorte()[0];
    CVDNFehlerort* b = s->gib_fehlerorte()[1];
    a->setze_stkabk(CQString("Adorf"));
    b->setze_stkabk(CQString("Bstadt"));
    auto* ia = item<CFehlerorteItem_ruskel>(a);
    // The order of creation matters: this item replaces the shared district list with that of
    // Bstadt, in which Mitte does not occur.
    item<CFehlerorteItem_ruskel>(b);
    // The other item loaded Bstadt's districts last.
    waehle(ia->cortsteil1Box, "Mitte");
    // If the first item relied on the shared list as it stands, Mitte would have no number and the
    // station box would stay without stations.
    EXPECT_EQ(eintraege(ia->cstation1Box), (QStringList{"", "1010001 Kirche A", "1010002 Schule I"}));
}

TEST_P(Ruskel, GeneratormodusSchreibtNichtsUndMeldetOrtsteile)
{
    if (!fbereit) return;
    uw_datei("UW Nord\nUW Sued\n");
    CStoerung* s = fall(2);
    // Two locations with the same substation but different feeders: the substation must be offered
    // once, the feeders 3 and 5 both.
    s->neuer_fehlerort(true);
    vorbereiten(EKundenitem::ruskel, s);
    s->gib_fehlerorte()[0]->setze_uwsw(CQString("UW Sued"));
    s->gib_fehlerorte()[0]->setze_netzgrp(CQString("3"));
    s->gib_fehlerorte()[1]->setze_uwsw(CQString("UW Sued"));
    s->gib_fehlerorte()[1]->setze_netzgrp(CQString("5"));
    // Built by hand because the fixture's item function would call setze_fehlerort, while this
    // item is to receive only the fault.
    fitems.push_back(std::make_unique<CFehlerorteItem_ruskel>(nullptr));
    auto* i = static_cast<CFehlerorteItem_ruskel*>(fitems.back().get());
    int signale = 0;
    QObject::connect(i, &CFehlerorteItem_ruskel::wert_geandert_signal, [&] { ++signale; });
    i->setze_stoerung(s);
    EXPECT_TRUE(i->ist_generatormodus());
    // The generator's boxes offer what the fault itself contains. UW Nord is in the file but in no
    // location, so it is missing.
    EXPECT_EQ(eintraege(i->cuwBox), QStringList{"UW Sued"});
    EXPECT_EQ(eintraege(i->cabgangBox), (QStringList{"3", "5"}));
    EXPECT_TRUE(i->cstation1Box->isHidden());
    // The municipality only narrows the districts and is not reported; the choice of the district
    // is.
    waehle(i->cgemeinde1Box, "Adorf");
    EXPECT_EQ(signale, 0);
    waehle(i->cortsteil1Box, "Mitte");
    EXPECT_EQ(signale, 1);
    // Both choices stay in the boxes alone; the fault location has neither municipality nor
    // district.
    EXPECT_EQ(s->gib_fehlerorte()[0]->gib_stkabk(), CQString());
    EXPECT_EQ(s->gib_fehlerorte()[0]->gib_ort(), CQString());
}

// ---------------------------------------------------------------------------
// Low-voltage item

TEST_P(Ruskel, NiederspannungZeigtUnbekanntesLeerUndSchreibtBeimOeffnenNichts)
{
    if (!fbereit) return;
    CStoerung* s = fall(0);
    vorbereiten(EKundenitem::ns_ruskel, s);
    CVDNFehlerort* fo = s->gib_fehlerorte()[0];
    // Each level depends on the one above it. Unknown Cdorf leaves all three boxes empty although
    // Mitte and Bahnweg exist, and unknown Sued leaves the municipality shown but also blanks the
    // street.
    struct Fall {
        const char* gemeinde;
        const char* ortsteil;
        const char* strasse;
        QString gezeigt_gemeinde;
        QString gezeigt_ortsteil;
        QString gezeigt_strasse;
    } faelle[] = {
        {"Adorf", "Mitte", "Bahnweg", "Adorf", "Mitte", "Bahnweg"},
        {"Cdorf", "Mitte", "Bahnweg", "", "", ""},
        {"Adorf", "Sued", "Bahnweg", "Adorf", "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.gemeinde) + "/" + f.ortsteil);
        // The fields are used differently from the medium-voltage item: here ort holds the
        // municipality and uwsw the district, and stkabk takes a free text.
        fo->setze_ort(CQString(f.gemeinde));
        fo->setze_uwsw(CQString(f.ortsteil));
        fo->setze_strasse(CQString(f.strasse));
        fo->setze_netzgrp(CQString("Zeile 1\nZeile 2"));
        fo->setze_stkabk(CQString("Hof"));
        auto* i = item<CFehlerorteItem_ns_ruskel>(fo);
        EXPECT_EQ(i->cgemeindeBox->currentText(), f.gezeigt_gemeinde);
        EXPECT_EQ(i->cortsteilBox->currentText(), f.gezeigt_ortsteil);
        EXPECT_EQ(i->cstrasseBox->currentText(), f.gezeigt_strasse);
        // What a box cannot show must still be in the record, or merely opening a fault would lose
        // old entries.
        EXPECT_EQ(fo->gib_ort(), CQString(f.gemeinde));
        EXPECT_EQ(fo->gib_uwsw(), CQString(f.ortsteil));
        EXPECT_EQ(fo->gib_strasse(), CQString(f.strasse));
        // Opening never rewrites the free texts (line feeds included).
        EXPECT_EQ(fo->gib_netzgrp(), CQString("Zeile 1\nZeile 2"));
        EXPECT_EQ(i->fausfallbereicheEdit->text(), QStringLiteral("Hof"));
    }
}

TEST_P(Ruskel, NiederspannungAuswahlUndFreitexte)
{
    if (!fbereit) return;
    CStoerung* s = fall(0);
    vorbereiten(EKundenitem::ns_ruskel, s);
    CVDNFehlerort* fo = s->gib_fehlerorte()[0];
    fo->setze_strasse(CQString("Altweg"));
    auto* i = item<CFehlerorteItem_ns_ruskel>(fo);
    // With no municipality stored, the box offers all districts with their suffix, and the choice
    // fills both fields.
    waehle(i->cortsteilBox, "Mitte..Adorf");
    EXPECT_EQ(fo->gib_ort(), CQString("Adorf"));
    EXPECT_EQ(fo->gib_uwsw(), CQString("Mitte"));
    EXPECT_EQ(i->cgemeindeBox->currentText(), QStringLiteral("Adorf"));
    EXPECT_EQ(i->cortsteilBox->currentText(), QStringLiteral("Mitte"));
    // The stored Altweg is not a street of Mitte and is not offered. It nevertheless stays in the
    // record until another street is picked.
    EXPECT_EQ(eintraege(i->cstrasseBox), (QStringList{"", "Bahnweg", "Hauptstr."}));
    EXPECT_EQ(fo->gib_strasse(), CQString("Altweg"));
    waehle(i->cstrasseBox, "Hauptstr.");
    EXPECT_EQ(fo->gib_strasse(), CQString("Hauptstr."));
    // A municipality clears the district; the street stays until picked.
    waehle(i->cgemeindeBox, "Bstadt");
    EXPECT_EQ(fo->gib_ort(), CQString("Bstadt"));
    EXPECT_EQ(fo->gib_uwsw(), CQString());
    EXPECT_EQ(fo->gib_strasse(), CQString("Hauptstr."));
    waehle(i->cstrasseBox, "");
    EXPECT_EQ(fo->gib_strasse(), CQString());
    i->fangabenEdit->setText(QStringLiteral("hinter der Scheune"));
    i->fausfallbereicheEdit->setText(QStringLiteral("Ring 3"));
    EXPECT_EQ(fo->gib_netzgrp(), CQString("hinter der Scheune"));
    EXPECT_EQ(fo->gib_stkabk(), CQString("Ring 3"));
    // Emptying the field must reach the record as well; an empty text is a value and not a missing
    // input.
    i->fangabenEdit->setText(QString());
    EXPECT_EQ(fo->gib_netzgrp(), CQString());
}

// ---------------------------------------------------------------------------
// Read-only, forms, container

TEST_P(Ruskel, SchreibgeschuetztNimmtKeineEingabe)
{
    if (!fbereit) return;
    // The first pass locks the items, the second the faults. Both must lead to the same refusal.
    for (bool fremd_gesperrt : {false, true}) {
        SCOPED_TRACE(fremd_gesperrt);
        CStoerung* s = fall(2);
        vorbereiten(EKundenitem::ruskel, s);
        CVDNFehlerort* fo = s->gib_fehlerorte()[0];
        auto* m = item<CFehlerorteItem_ruskel>(fo);
        CStoerung* n = fall(0);
        vorbereiten(EKundenitem::ns_ruskel, n);
        CVDNFehlerort* fn = n->gib_fehlerorte()[0];
        auto* l = item<CFehlerorteItem_ns_ruskel>(fn);
        if (fremd_gesperrt) {
            s->setze_schreibstatus(false);
            n->setze_schreibstatus(false);
            // Setting the record again lets the items take up the fault's changed write status.
            m->setze_fehlerort(fo);
            l->setze_fehlerort(fn);
        } else {
            m->setze_bearbeitbar(false);
            l->setze_aktiv(false);
        }
        EXPECT_FALSE(m->cgemeinde1Box->isEnabled());
        EXPECT_FALSE(l->fangabenEdit->isEnabled());
        // Emitting the signal bypasses the disabled box, so the slots themselves have to refuse.
        // This choice would otherwise write two fields at once.
        waehle(m->cortsteil1Box, "Mitte..Adorf");
        // The second station's box is tried as well, since it writes to a field of its own.
        waehle(m->cgemeinde2Box, "Adorf");
        waehle(l->cgemeindeBox, "Adorf");
        l->fangabenEdit->setText(QStringLiteral("x"));
        EXPECT_EQ(fo->gib_stkabk(), CQString());
        EXPECT_EQ(fo->gib_stknam(), CQString());
        EXPECT_EQ(fn->gib_ort(), CQString());
        EXPECT_EQ(fn->gib_netzgrp(), CQString());
    }
}

TEST_P(Ruskel, OhneDatensatzTunDieSlotsNichts)
{
    if (!fbereit) return;
    // Both items are added directly, without setze_fehlerort, so their slots run with no record
    // behind them.
    fitems.push_back(std::make_unique<CFehlerorteItem_ruskel>(nullptr));
    fitems.push_back(std::make_unique<CFehlerorteItem_ns_ruskel>(nullptr));
    for (auto& w : fitems) {
        for (CComboBox* b : w->findChildren<CComboBox*>()) {
            // The entry looks like a real station, so a slot that splits it into key and name gets
            // past the parsing and would reach the record.
            b->addItem(QStringLiteral("1010001 Kirche A"));
            emit b->activated(0);
        }
        for (CLineEdit* e : w->findChildren<CLineEdit*>()) e->setText(QStringLiteral("x"));
    }
    // The cast depends on the medium-voltage item having been added first.
    EXPECT_EQ(static_cast<CFehlerorteItem_ruskel*>(fitems[0].get())->gib_fehlerort(), nullptr);
}

TEST_P(Ruskel, FormenPassenUndBilder)
{
    if (!fbereit) return;
    uw_datei("UW Nord\n");
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // The folder must exist before the pictures are saved, because saving does not create it.
    QDir().mkpath(ablage);
    CStoerung* s = fall(2);
    vorbereiten(EKundenitem::ruskel, s);
    s->gib_fehlerorte()[0]->setze_stkabk(CQString("Adorf"));
    auto* m = item<CFehlerorteItem_ruskel>(s->gib_fehlerorte()[0]);
    m->setze_nummer(1);
    EXPECT_EQ(m->fnrLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("CFehlerorteItem_ruskel"));
    EXPECT_TRUE(pruefe_texte_passen(m));
    // grab renders the form without showing it, so the picture needs no open window.
    EXPECT_TRUE(m->grab().save(ablage + QStringLiteral("/fehlerortitem_ruskel.png")));
    CStoerung* n = fall(0);
    vorbereiten(EKundenitem::ns_ruskel, n);
    auto* l = item<CFehlerorteItem_ns_ruskel>(n->gib_fehlerorte()[0]);
    l->setze_nummer(2);
    EXPECT_EQ(l->objectName(), QStringLiteral("CFehlerorteItem_ns_ruskel"));
    EXPECT_TRUE(pruefe_texte_passen(l));
    EXPECT_TRUE(l->grab().save(ablage + QStringLiteral("/fehlerortitem_ns_ruskel.png")));
}

TEST_P(Ruskel, ImContainerJeFehlerortEinItem)
{
    if (!fbereit) return;
    // The cases below need the PLONDREK items too, which this test therefore registers on top of
    // the set-up.
    registriere_fehlerortitems_ruskel_plondrek();
    // Customer version and voltage group together select the class: 20 leads to the RUSKEL items
    // and 36 to the PLONDREK ones, group 2 to medium and group 0 to low voltage. Group 5 has no
    // such item.
    struct Fall {
        unsigned version;
        int spgruppe;
        const char* klasse;
    } faelle[] = {
        {20, 2, "CFehlerorteItem_ruskel"},
        {20, 0, "CFehlerorteItem_ns_ruskel"},
        {36, 2, "CFehlerorteItem_plondrek"},
        {36, 0, "CFehlerorteItem_ns_plondrek"},
        {20, 5, nullptr},
    };
    for (const Fall& f : faelle) {
        // Joins both values into one number for the failure message: version 20 and group 2 read
        // 202.
        SCOPED_TRACE(f.version * 10 + f.spgruppe);
        // The previous container is removed before the version changes, so no live container sees
        // a version it was not built for.
        fcontainer.reset();
        setze_infobasis_kundenversion(f.version);
        setze_kundenversion(f.version);
        CStoerung* s = fall(f.spgruppe);
        // A second location, so that the test can check for one item per location and for the
        // numbering.
        s->neuer_fehlerort(true);
        fcontainer = std::make_unique<CFehlerortContainerWidget>(nullptr, CQString("CFehlerortContainerWidget"));
        fcontainer->setze_stoerung(s);
        const std::vector<CFehlerortKundenitem*> kunden = fcontainer->gib_kundenitems();
        if (!f.klasse) {
            EXPECT_TRUE(kunden.empty());
            continue;
        }
        ASSERT_EQ(kunden.size(), 2u);
        // The class name from the meta object is exact, whereas a cast would also accept a derived
        // class.
        EXPECT_STREQ(kunden[1]->gib_widget()->metaObject()->className(), f.klasse);
        // Items are numbered from 1, so the one at index 1 shows 2.
        EXPECT_EQ(kunden[1]->gib_widget()->findChild<QLabel*>(QStringLiteral("fnrLabel"))->text(),
                  QStringLiteral("2"));
        // A lock on the container has to reach the boxes inside each item; the first item is
        // checked for it.
        fcontainer->setze_editierbar(false);
        for (QObject* o : kunden[0]->gib_widget()->findChildren<CComboBox*>())
            EXPECT_FALSE(static_cast<QWidget*>(o)->isEnabled());
    }
    // The container goes first, then the version and the registrations it was built from are put
    // back.
    fcontainer.reset();
    setze_infobasis_kundenversion(0);
    for (EKundenitem art : {EKundenitem::ruskel, EKundenitem::ns_ruskel, EKundenitem::plondrek,
                            EKundenitem::ns_plondrek})
        entferne_kundenitem_registrierung(art);
}

// Runs the whole fixture on both database types, which also checks that the statements work with
// each of them.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Ruskel,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
