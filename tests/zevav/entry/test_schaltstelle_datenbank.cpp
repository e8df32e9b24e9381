// The customer tables behind the ticker and the switching-centre tab: the
// alarm texts of dulvem_alarmmeldung, DULVEM lines, area services, staff
// and earth-fault areas, all read with bound values.
#include "tests/zevav/db/strom_datenbanktest.h"

#include "zevav/entry/droenmel_ticker.h"
#include "zevav/entry/schaltstelle_listen.h"
#include "zevav/entry/schaltstelle_tab.h"
#include "zevav/entry/ticker_dokument.h"

#include "zevav/db/tabellenzeilen_db.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/ccombobox.h"

#include <QLabel>

#include <memory>

using namespace orvesta::test;

namespace {

// Fixture with two ways to write rows: sql() for the tables that a test creates itself, zeile()
// for tables whose name and columns come from the program's own table description.
class KundenTabellen : public CStromDatenbankTest {
protected:
    KundenTabellen() : CStromDatenbankTest("orv_kundentab") {}

    // Runs a statement with bound values on the electricity database.
    void sql(const QString& text, std::initializer_list<QVariant> werte = {})
    {
        CSqlFelder felder;
        // Values are bound in the order given, which must match the question marks in the text.
        for (const QVariant& w : werte) felder.binde(w);
        CSqlAbfrage abfrage(CQString(text), felder, CIDataBase::gib_datenbank());
        // An inactive query means that the statement failed. ASSERT leaves only this helper; the
        // failure is still recorded for the test.
        ASSERT_TRUE(abfrage.isActive()) << text.toStdString() << ": " << abfrage.lastError().text().toStdString();
    }

    // A row of a described table, the columns by their enumerators.
    void zeile(unsigned tabelle, std::initializer_list<std::pair<unsigned, QVariant>> werte)
    {
        const CImport::STabellenzugang z = CImport::gib_tabellenzugang(tabelle);
        // Checked before the table description is used through its pointer below.
        ASSERT_TRUE(z.ist_da());
        QStringList spalten, fragen;
        CSqlFelder felder;
        // Column names, question marks and values grow together, so the n-th value always belongs
        // to the n-th column.
        for (const auto& [spalte, wert] : werte) {
            spalten << z.tabelle->gib_spaltenname(spalte);
            fragen << QStringLiteral("?");
            felder.binde(wert);
        }
        QSqlQuery* q = CImport::fuehre_aus(
            z.verbindung,
            CQString(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);").arg(z.name, spalten.join(','), fragen.join(','))),
            felder);
        ASSERT_TRUE(q && q->isActive());
    }
};

TEST_P(KundenTabellen, AlarmtexteMitSchwellenDerErstenZeile)
{
    // Without a database the test ends here and does not count as failed.
    if (!fbereit) return;
    sql(
        QStringLiteral("CREATE TABLE dulvem_alarmmeldung (id INTEGER, leistung DOUBLE PRECISION, "
                       "dauer DOUBLE PRECISION, meldung VARCHAR(200));"));
    double leistung = -1, dauer = -1;
    // An existing but empty table is a valid answer: ok is true and the text is empty.
    SDulvemAlarm leer = gib_dulvem_vu_alarm(leistung, dauer);
    EXPECT_TRUE(leer.ok);
    EXPECT_EQ(leer.text, QString());

    sql(QStringLiteral("INSERT INTO dulvem_alarmmeldung VALUES (?, ?, ?, ?);"),
        {1, 20.5, 30, QStringLiteral("  Über %1 MW länger als %2 min  ")});
    // The thresholds 99 and 99 of the second row must not be used; the row contributes its text
    // alone.
    sql(QStringLiteral("INSERT INTO dulvem_alarmmeldung VALUES (?, ?, ?, ?);"),
        {2, 99, 99, QStringLiteral("Leitstelle O'Brien: %1/%2")});
    const SDulvemAlarm a = gib_dulvem_vu_alarm(leistung, dauer);
    EXPECT_TRUE(a.ok);
    EXPECT_EQ(leistung, 20.5);
    EXPECT_EQ(dauer, 30);
    // Each text has its outer blanks removed and %1 and %2 replaced by the first row's 20.5 and
    // 30, in the second text too. The lines are joined by a line break.
    EXPECT_EQ(a.text, QStringLiteral("Über 20.5 MW länger als 30 min\nLeitstelle O'Brien: 20.5/30"));
}

TEST_P(KundenTabellen, FehlendeAlarmtabelleLaesstSchwellen)
{
    if (!fbereit) return;
    // Values that would show any overwriting: when the table is missing, ok is false and the
    // caller's thresholds stay at 7 and 8.
    double leistung = 7, dauer = 8;
    const SDulvemAlarm a = gib_dulvem_vu_alarm(leistung, dauer);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.text, QString());
    EXPECT_EQ(leistung, 7);
    EXPECT_EQ(dauer, 8);
}

TEST_P(KundenTabellen, DulvemLeitungNurMitBetreiber7332)
{
    if (!fbereit) return;
    sql(QStringLiteral("CREATE TABLE droenmel_ltg (leitung VARCHAR(80), EVU_nr INTEGER);"));
    sql(QStringLiteral("INSERT INTO droenmel_ltg VALUES (?, ?);"), {QStringLiteral("Ltg O'Nord"), 7332});
    sql(QStringLiteral("INSERT INTO droenmel_ltg VALUES (?, ?);"), {QStringLiteral("Ltg Sued"), 1234});
    // A line counts only if its row carries operator 7332, so the second one, with 1234, is
    // refused although it is in the table.
    EXPECT_TRUE(ist_dulvem_netz(CQString("Ltg O'Nord")));
    EXPECT_FALSE(ist_dulvem_netz(CQString("Ltg Sued")));
    // The whole text is compared as one value and matches no line. Placed into the statement
    // itself, its condition would be true for every row.
    EXPECT_FALSE(ist_dulvem_netz(CQString("x' OR '1'='1")));

    CStoerung s(1, E_SPG_110KV);
    // A fault without a fault location has no line name to look up.
    EXPECT_FALSE(ist_dulvem_stoerung(s));
    s.neuer_fehlerort(true)->setze_zwischenstat(CQString("Ltg O'Nord"));
    EXPECT_TRUE(ist_dulvem_stoerung(s));
    // The same line at 20 kV does not count: the voltage level is part of the condition.
    CStoerung mittel(1, E_SPG_20KV);
    mittel.neuer_fehlerort(true)->setze_zwischenstat(CQString("Ltg O'Nord"));
    EXPECT_FALSE(ist_dulvem_stoerung(mittel));
}

TEST_P(KundenTabellen, GebietsserviceMitarbeiterUndErdschlussgebiete)
{
    if (!fbereit) return;
    // "GS West" occurs under two centres, so an id can only be found from both texts together: 11
    // for KC O'Hafen, 13 for KC Berg.
    zeile(edbt_vadro_gservice, {{452, 11}, {453, QStringLiteral("KC O'Hafen")}, {454, QStringLiteral("GS West")}});
    zeile(edbt_vadro_gservice, {{452, 12}, {453, QStringLiteral("KC O'Hafen")}, {454, QStringLiteral("GS Mitte")}});
    zeile(edbt_vadro_gservice, {{452, 13}, {453, QStringLiteral("KC Berg")}, {454, QStringLiteral("GS West")}});
    // Written unsorted, with Zander twice and one empty name; the list read back is sorted, has
    // each name once and leaves the empty one out.
    zeile(edbt_vadro_gmitarbeiter, {{456, 1}, {457, QStringLiteral("GS West")}, {458, QStringLiteral("Zander")}});
    zeile(edbt_vadro_gmitarbeiter, {{456, 2}, {457, QStringLiteral("GS West")}, {458, QStringLiteral("Albers")}});
    zeile(edbt_vadro_gmitarbeiter, {{456, 3}, {457, QStringLiteral("GS West")}, {458, QStringLiteral("Zander")}});
    zeile(edbt_vadro_gmitarbeiter, {{456, 4}, {457, QStringLiteral("GS West")}, {458, QStringLiteral("")}});
    // The four area rows hold Ost twice, Nord after Ost and one row of 2023, to test removal of
    // doubles, order and the year filter in the tab.
    zeile(
        edbt_vadro_egebiet,
        {{430, 1}, {431, 2024}, {432, QStringLiteral("2")}, {433, QStringLiteral("Ost")}, {434, QStringLiteral("7")}});
    zeile(
        edbt_vadro_egebiet,
        {{430, 2}, {431, 2024}, {432, QStringLiteral("1")}, {433, QStringLiteral("Nord")}, {434, QStringLiteral("7")}});
    zeile(
        edbt_vadro_egebiet,
        {{430, 3}, {431, 2024}, {432, QStringLiteral("2")}, {433, QStringLiteral("Ost")}, {434, QStringLiteral("7")}});
    zeile(
        edbt_vadro_egebiet,
        {{430, 4}, {431, 2023}, {432, QStringLiteral("9")}, {433, QStringLiteral("Alt")}, {434, QStringLiteral("7")}});

    EXPECT_EQ(gib_gservice(CQString("KC O'Hafen")), (QStringList{"GS Mitte", "GS West"}));
    EXPECT_TRUE(gib_gservice(CQString("")).isEmpty());
    EXPECT_EQ(gib_mitarbeiter(CQString("GS West")), (QStringList{"Albers", "Zander"}));
    EXPECT_EQ(gib_gservicetext(12), QStringLiteral("GS Mitte"));
    EXPECT_EQ(gib_gservicetext(99), QStringLiteral("99"));
    EXPECT_EQ(gib_gservicetext(-2), QStringLiteral("???"));
    // The addition in brackets after the centre's name is ignored in the lookup, so this still
    // finds KC Berg.
    EXPECT_EQ(gib_gservice_id(CQString("KC Berg  (SL:X)"), CQString("GS West")), 13);
    EXPECT_EQ(gib_gservice_id(CQString("KC O'Hafen"), CQString("GS West")), 11);
    // -1 stands for no match.
    EXPECT_EQ(gib_gservice_id(CQString("KC Tal"), CQString("GS West")), -1);

    // The tab: areas of the key's year and network, sorted, doubles once.
    CStoerung s(1, E_SPG_20KV);
    // Protection is lifted because the tab later writes the chosen area into this record.
    s.setze_schreibschutz(false);
    CSchluessel k = s.gib_schluessel();
    // Year 2024 and network "7" select the area rows; "Alt" belongs to 2023 and stays out.
    k.jahr = 2024;
    k.netz_nr = CQString("7");
    s.setze_schluessel(k);
    // The record holds the bare name, whereas the list shows number and name; the tab must still
    // find "2 Ost" at index 2.
    s.setze_droenmel_betriebsstelle(CQString("Ost"));
    CTabVADRO_OBREKT tab(nullptr);
    tab.setze_stoerung(&s);
    QStringList eintraege;
    for (int i = 0; i < tab.form.cegebiet->count(); ++i) eintraege << tab.form.cegebiet->itemText(i);
    EXPECT_EQ(eintraege, (QStringList{"", "1 Nord", "2 Ost"}));
    EXPECT_EQ(tab.form.cegebiet->currentIndex(), 2);
    tab.form.cegebiet->setCurrentIndex(1);
    // The slot stores the name without its number: "1 Nord" in the list becomes "Nord" in the
    // record.
    tab.SlotEgebiet();
    EXPECT_EQ(s.gib_droenmel_betriebsstelle(), QStringLiteral("Nord"));
}

// One case: a fault with a single stage, and whether it raises the alarm.
struct SAlarmfensterfall {
    double leistung;  // of the one stage
    int minuten;      // its duration
    bool alarm;
};

TEST_P(KundenTabellen, TickerZeigtDulvemAlarmNurUeberDenSchwellen)
{
    if (!fbereit) return;
    sql(
        QStringLiteral("CREATE TABLE dulvem_alarmmeldung (id INTEGER, leistung DOUBLE PRECISION, "
                       "dauer DOUBLE PRECISION, meldung VARCHAR(200));"));
    sql(QStringLiteral("INSERT INTO dulvem_alarmmeldung VALUES (?, ?, ?, ?);"),
        {1, 10, 15, QStringLiteral("Alarm %1 MW")});
    // The second row adds a line of text only. Its zeros are not used as limits, which stay at 10
    // MW and 15 minutes from the first row.
    sql(QStringLiteral("INSERT INTO dulvem_alarmmeldung VALUES (?, ?, ?, ?);"), {2, 0, 0, QStringLiteral("ab %2 min")});
    // Both limits must be exceeded: exactly 10 MW or exactly 15 minutes gives no alarm. 99999999
    // gives none either, although it is far above the limit.
    const SAlarmfensterfall faelle[] = {
        {12, 20, true},
        {10, 20, false},
        {12, 15, false},
        {99999999, 20, false},
    };
    for (const SAlarmfensterfall& f : faelle) {
        CStoerung s(1, E_SPG_110KV);
        CSchluessel k = s.gib_schluessel();
        k.evunummer = CQString("7332");
        s.setze_schluessel(k);
        CVersorgungsstufen* vu = s.neue_versorgungsstufe(true);
        vu->setze_vdnrelevant(true);
        const QDateTime beginn(QDate(2024, 5, 2), QTime(8, 0));
        vu->setze_beginn_direkt(CZeitVDN(beginn));
        // The duration is set through the end time: 20 minutes from 08:00 end at 08:20.
        vu->setze_ende_direkt(CZeitVDN(beginn.addSecs(f.minuten * 60)));
        vu->setze_unterbr_wirkleistung_direkt(f.leistung);
        CDROENMELTickerWidgetImpl t(nullptr, CQString("CKurzmeldungsfenster"));
        t.zeige_stoerung(&s);
        EXPECT_EQ(t.ist_dulvem_alarm(), f.alarm) << f.leistung << " " << f.minuten;
        EXPECT_EQ(!t.form.fDULVEMmeldungstext->isHidden(), f.alarm) << f.leistung << " " << f.minuten;
        const CTickerTags tags = t.erzeuge_tags();
        const auto it = tags.find(CQString("meldung_dulvem_vu_alarm"));
        // Without an alarm the tag is absent from the map, not present with an empty text.
        EXPECT_EQ(it != tags.end(), f.alarm);
        if (f.alarm) {
            EXPECT_EQ(t.form.fDULVEMmeldungstext->text(), QStringLiteral("Alarm 10 MW\nab 15 min"));
            // The label breaks the line between the two texts, while the tag joins them with a
            // blank.
            EXPECT_EQ(it->second, QStringLiteral("Alarm 10 MW ab 15 min"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, KundenTabellen,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
