// The supply-interruption import from a workbook: the row rules, faults
// grouped by number with one stage per row, networks found or created by
// the voltage, station values from the station table and from
// "idstationen", and refused sheets that change nothing; on SQLite and
// MariaDB.
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"
#include "tests/zevav/master/imports/tabellenimport_testhilfe.h"
#include "tests/users/db/bv_logsammler.h"

#include "zevav/master/imports/cmisc.h"
#include "zevav/master/imports/imports_registrierung.h"

#include "zevav/app/befehle1_dienste.h"
#include "zevav/app/zevav_anbindung.h"

#include "zevav/db/netz_zugriff.h"
#include "zevav/db/schadennummern.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stoerungsliste.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

namespace {

using namespace orvesta::test;

// Checks the import on two levels. This test calls the text rules directly with small tables of
// input and expected result. The parameterised tests write a real workbook, run the import on it
// and compare the log, the loaded faults and, where saving is on, the database rows. The import
// works on program-wide lists and settings, so the fixture's SetUp and TearDown frame each of
// those tests, and setze_mit_datenbank() has to be called before the import runs. CKaputteZelle
// stands in for the normal workbook reader where a read error is needed.
TEST(VuExcelZeile, Regeln)
{
    // The year comes from the middle part of the number. The expected values fit a short year
    // counted from 1900: 121 gives 2021, 21 gives 1921, and a missing or empty part gives 1900. A
    // four-digit 2021 is taken as it is.
    struct Jahr {
        const char* nummer;
        int jahr;
    };
    for (const Jahr& f : {Jahr{"S_121_7", 2021}, Jahr{"S_2021_7", 2021}, Jahr{"S_21_7", 1921}, Jahr{"S7", 1900},
                          Jahr{"S__7", 1900}})
        EXPECT_EQ(vu_excel::berichtsjahr(QString::fromUtf8(f.nummer)), f.jahr) << f.nummer;

    // 45 kV gives 04, but 15 kV does not become 01 in the same way: it shares the fallback number
    // 00001 with an empty voltage.
    struct Netz {
        const char* spannung;
        const char* nr;
    };
    for (const Netz& f : {Netz{"10", "01"}, Netz{"20", "02"}, Netz{"45", "04"}, Netz{"220", "22"}, Netz{"15", "00001"},
                          Netz{"", "00001"}})
        EXPECT_EQ(vu_excel::netznummer(QString::fromUtf8(f.spannung)), QString::fromUtf8(f.nr)) << f.spannung;

    // A last word that is no number is dropped and the number becomes 0, so "Nord West" ends as
    // "Nord" and "0". Of several numbers the first one counts. Two blanks before the number leave
    // one at the end of the name, and "i. A." is drawn together to "i.A.".
    struct Station {
        const char* text;
        const char* name;
        const char* nummer;
    };
    for (const Station& f : {Station{"Umspannwerk i. A. Nord 12", "Umspannwerk i.A. Nord", "12"},
                             Station{"Nord West", "Nord", "0"}, Station{"Nord", "Nord", "0"},
                             Station{"Nord  7", "Nord ", "7"}, Station{"", "", "0"},
                             Station{"Ost 3 4", "Ost", "3"}}) {
        QString name, nummer;
        vu_excel::zerlege_station(QString::fromUtf8(f.text), name, nummer);
        EXPECT_EQ(name, QString::fromUtf8(f.name)) << f.text;
        EXPECT_EQ(nummer, QString::fromUtf8(f.nummer)) << f.text;
    }

    // One digit is padded to two, and 55 is folded into 50, while the full tens 50 and 60 stay as
    // they are.
    EXPECT_EQ(vu_excel::anlass_code(QStringLiteral("7")), QStringLiteral("07"));
    EXPECT_EQ(vu_excel::anlass_code(QStringLiteral("55")), QStringLiteral("50"));
    EXPECT_EQ(vu_excel::anlass_code(QStringLiteral("50")), QStringLiteral("50"));
    EXPECT_EQ(vu_excel::anlass_code(QStringLiteral("60")), QStringLiteral("60"));

    // The result depends on code and mode together: 950 turns into 951 in modes 2 and 3 but stays
    // 950 in mode 1. Code 930 also reports through the last argument that the reason has to become
    // 50. The row with 95 shows that the special case needs the whole code, since 95 in mode 3 is
    // only padded to 095.
    struct Ort {
        const char* code;
        int modus;
        const char* ergebnis;
        bool anlass50;
    };
    for (const Ort& f : {Ort{"5", 1, "005", false}, Ort{"39", 1, "03H", false}, Ort{"930", 1, "000", true},
                         Ort{"950", 2, "951", false}, Ort{"950", 3, "951", false}, Ort{"950", 1, "950", false},
                         Ort{"95", 3, "095", false}}) {
        bool anlass50 = false;
        EXPECT_EQ(vu_excel::fehlerort_code(QString::fromUtf8(f.code), f.modus, anlass50), QString::fromUtf8(f.ergebnis))
            << f.code << " " << f.modus;
        EXPECT_EQ(anlass50, f.anlass50) << f.code;
    }

    // The station text is trimmed before it is kept. A number that cannot be read costs only its
    // own column: "x" as power gives KEIN_WERT while the 17 customers after it are still taken.
    const vu_excel::CStationsKennung k = vu_excel::deute_kennung({" Nord 12 ", "ST9", "20", "x", "17"});
    EXPECT_EQ(k.fstation, QStringLiteral("Nord 12"));
    EXPECT_EQ(k.fleistung, vu_excel::KEIN_WERT);
    EXPECT_EQ(k.fkunden, 17);
    EXPECT_EQ(vu_excel::deute_kennung({"Nord 12", "ST9", "", "0.4", "x"}).fkunden, vu_excel::KEIN_WERT);
}

// Fails the read of one cell of the interruption sheet.
class CKaputteZelle : public CQExcelDatei {
public:
    // The import creates its reader itself through the factory, so a test has no object to
    // configure. That is why the faulty cell is set through the static blatt() and ort(), and both
    // must be set before the import starts.
    CKaputteZelle() : CQExcelDatei(true) {}
    bool setze_blatt(const CQString& blatt) override
    {
        // The sheet is remembered because row and column alone would also match a cell of the
        // other sheet in the same workbook.
        fblatt = blatt;
        return CQExcelDatei::setze_blatt(blatt);
    }
    CQString lese_zelle(int zeile, int spalte) override
    {
        // The flag is never cleared, so from this cell on the object reports an error for as long
        // as it lives. The cell itself is still read normally; the caller learns of the failure
        // only by asking hat_fehler().
        if (fblatt == CQString(blatt()) && zeile == ort().first && spalte == ort().second) ffehler = true;
        return CQExcelDatei::lese_zelle(zeile, spalte);
    }
    bool hat_fehler() override { return ffehler || CQExcelDatei::hat_fehler(); }
    CQString gib_fehlertext() override { return ffehler ? CQString("kaputt") : CQExcelDatei::gib_fehlertext(); }
    static QString& blatt()
    {
        static QString b;
        return b;
    }
    static std::pair<int, int>& ort()
    {
        static std::pair<int, int> o;
        return o;
    }

private:
    CQString fblatt;
    bool ffehler = false;
};

// The order of these titles must match the list built by zeile(). The first title also decides
// whether the import accepts the sheet at all.
const QStringList KOPF{"Kennummer", "Kategorie", "StörNr", "Spannung", "Fehlerort", "Anlass",
                       "AWE",       "Station",   "Abzweig", "Beginn",  "Ende",      "Erstellt_am"};

// Kennummer, Kategorie and AWE are fixed, as no test here varies them. The values stay text, so a
// test can put an unreadable time such as "kaputt" into a column.
QStringList zeile(const char* nummer, const char* spannung, const char* ort, const char* anlass, const char* station,
                  const char* beginn, const char* ende, const char* abzweig = "", const char* erstellt = "")
{
    return {"K1", "A", nummer, spannung, ort, anlass, "", station, abzweig, beginn, ende, erstellt};
}

// Runs each import test against an empty program state and provides the workbook, the look-up of
// loaded faults and a direct view of the fault table.
class VuExcelImport : public CListenDatenbank {
protected:
    void SetUp() override
    {
        CQExcel::setze_schnittstelle(1);
        CListenDatenbank::SetUp();
    }
    void TearDown() override
    {
        // The reader factory and the database switch outlive a test. Without this reset, a test
        // that follows a read-error test would get the broken reader as well.
        setze_excel_backend_fabrik(ExcelBackendFabrik());
        setze_mit_datenbank(false);
        CListenDatenbank::TearDown();
    }

    // Data rows start at sheet row 2 below the titles, whereas "idstationen" has no title row and
    // starts at row 1; row numbers in expected messages depend on this. The file name is fixed, so
    // a second call in the same test replaces the first workbook.
    QString mappe(const std::vector<QStringList>& daten, const std::vector<QStringList>& kennungen,
                  const QStringList& kopf = KOPF)
    {
        std::vector<QStringList> zeilen{kopf};
        zeilen.insert(zeilen.end(), daten.begin(), daten.end());
        const QString pfad = fverz.qpfad(QStringLiteral("vu.xlsx"));
        schreibe_mappe(pfad, {{QStringLiteral("Tabelle1"), zeilen}, {QStringLiteral("idstationen"), kennungen}});
        return pfad;
    }
    static void importiere(const QString& pfad) { vu_excel::importiere(CQString(pfad), CQString("Tabelle1")); }
    static CStoerung* stoerung(const char* netz, const char* evu, unsigned jahr, const char* nummer)
    {
        return finde_stoerung(CQString(netz), CQString(evu), jahr, CQString(nummer));
    }
    // Reads the table by its own query, independent of the loaded list. Sorting makes the
    // comparison independent of the order of writing, and the check on exec() keeps a failed query
    // from passing as an empty table.
    static QStringList gespeichert()
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT nummer FROM ux_stoerungen ORDER BY nummer")));
        QStringList n;
        while (q.next()) n << q.value(0).toString();
        return n;
    }
    // The key of the network that 20 kV rows belong to. It has to agree in every field with the
    // key the import works out, or a network stored in advance would not be recognised and a
    // second one would be created.
    static CSchluessel schluessel_20kv(uint32_t jahr)
    {
        CSchluessel k;
        k.jahr = jahr;
        k.evunummer = CQString("0390");
        k.netz_nr = CQString("02");
        k.spgruppe = static_cast<ESpannungsgruppe>(2);
        k.sternpunkt = static_cast<ESternpunkt>(2);
        k.netzart = static_cast<ENetzart>(1);
        k.erdschluss = static_cast<EErdschlusserfassung>(1);
        return k;
    }
    // The single record fits the station text "Mitte 5" at 20 kV through name, number and voltage.
    // An ASSERT in here leaves only this helper, not the calling test.
    void stationstabelle()
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        q.exec(QStringLiteral("DROP TABLE IF EXISTS ZOBREL_ANLAGEN"));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE ZOBREL_ANLAGEN (AN_ID VARCHAR(40), NENNSPANNUNG INTEGER, "
                                          "ORTSNETZ_NAME VARCHAR(80), AN_NUMMER INTEGER, NENNLEISTUNG DOUBLE "
                                          "PRECISION, AKTIVE_ANLAGEN INTEGER, ORTSNETZ_NUMMER INTEGER)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO ZOBREL_ANLAGEN (AN_ID, NENNSPANNUNG, ORTSNETZ_NAME, AN_NUMMER, "
                                          "NENNLEISTUNG, AKTIVE_ANLAGEN) VALUES ('AN77', 20, 'Mitte', 5, 630, 41)")));
    }
};

TEST_P(VuExcelImport, ZeilenWerdenStoerungenMitStufen)
{
    setze_mit_datenbank(false);
    // Five rows make three faults. S_121_7 gets two stages from three rows, S_121_8 has an
    // unreadable creation time, and S_121_9 has a voltage without a network number of its own.
    const QString m = mappe(
        {zeile("S_121_7", "20", "5", "7", "Umspannwerk i. A. Nord 12", "01.02.2021 08:00", "01.02.2021 09:00", "F3"),
         zeile("S_121_7", "20", "5", "7", "Süd 4", "01.02.2021 08:10", "kaputt"),
         zeile("S_121_7", "20", "5", "7", "Umspannwerk i. A. Nord 12", "01.02.2021 08:00", "01.02.2021 09:00", "F3"),
         zeile("S_121_8", "20", "930", "55", "Süd 4", "02.02.2021 10:00", "02.02.2021 11:00", "", "x"),
         zeile("S_121_9", "15", "39", "60", "Nord West", "03.02.2021 10:00", "03.02.2021 11:00")},
        {{"Umspannwerk i.A. Nord 12", "ST12", "20", "0.4", "120"}, {"Süd 4", "ST4", "10", "9", "9"},
         {"Süd 4", "ST4b", "", "x", "x"}});
    CBVLogSammler log;
    importiere(m);
    const QStringList info = log.zeilen(600);
    const QStringList fehler = log.zeilen(300);
    // The count is one higher than the number of records: it is the row where reading stopped, so
    // three records give 4.
    EXPECT_TRUE(info.contains(QStringLiteral(" gelesene Stationen: 4"))) << log.alles().toStdString();
    // All five rows count as read, but the repeated one is not taken over, which leaves four.
    EXPECT_TRUE(info.contains(QStringLiteral("5 Versorgungsunterbrechung(en) eingelesen (4 übernommen).")));
    EXPECT_TRUE(info.contains(QStringLiteral("3 Stoerung(en) importiert.")));
    EXPECT_TRUE(info.contains(QStringLiteral("Netz angelegt: 2021 XUEV0124 0 02")));
    EXPECT_TRUE(info.contains(QStringLiteral("Netz angelegt: 2021 XUEV0124 0 00001")));
    // An unreadable time is logged with its sheet row, yet the row is kept: the second data row
    // stands in sheet row 3 and still becomes a stage, only without an end.
    EXPECT_TRUE(fehler.contains(QStringLiteral("Falsches Zeitformat in 'Ende' Zeile 3 :kaputt:")));
    EXPECT_TRUE(fehler.contains(QStringLiteral("Falsches Zeitformat in 'Erstellt_am' Zeile 5 :x:")));
    ASSERT_EQ(gib_alle_stoerungen().size(), 3u);

    CStoerung* s7 = stoerung("02", "0390", 2021, "S_121_7");
    ASSERT_TRUE(s7);
    EXPECT_TRUE(s7->ist_schreibgeschuetzt());
    EXPECT_EQ(s7->gib_anlass_text(), "07");
    EXPECT_EQ(s7->gib_unterbrechung(), 1);
    ASSERT_EQ(s7->gib_fehlerorte().size(), 1u);
    EXPECT_EQ(s7->gib_fehlerorte()[0]->gib_vdn_code(), "005");
    // the third row repeats the first one
    ASSERT_EQ(s7->gib_versorgungsstufen().size(), 2u);
    // The fault starts at 08:00 with its first stage, not at 08:10 with the second.
    EXPECT_EQ(s7->gib_ta().gib_qdatetime(), QDateTime(QDate(2021, 2, 1), QTime(8, 0)));
    const CVersorgungsstufen* a = s7->gib_versorgungsstufen()[0];
    // The row says "i. A." and the station record "i.A."; they meet because the row's text is
    // brought into the short form before the look-up.
    EXPECT_EQ(QString(a->gib_stkennung()), QStringLiteral("ST12"));
    EXPECT_EQ(QString(a->gib_sttext()), QStringLiteral("Umspannwerk i.A. Nord 12 Abzweig F3"));
    EXPECT_DOUBLE_EQ(a->gib_unterbr_scheinleistung_direkt(), 0.4);
    EXPECT_EQ(a->gib_anz_unterbr_kunden_direkt(), 120u);
    EXPECT_EQ(a->gib_anz_unterbr_stationen_direkt(), 1u);
    EXPECT_EQ(a->gib_ende_direkt().gib_qdatetime(), QDateTime(QDate(2021, 2, 1), QTime(9, 0)));
    // of the two "Süd 4" records only the one without voltage fits 20 kV
    const CVersorgungsstufen* b = s7->gib_versorgungsstufen()[1];
    EXPECT_EQ(QString(b->gib_stkennung()), QStringLiteral("ST4b"));
    EXPECT_EQ(b->gib_unterbr_scheinleistung_direkt(), vu_excel::KEIN_WERT);
    EXPECT_TRUE(b->gib_ende_direkt().ist_ungueltig());

    CStoerung* s8 = stoerung("02", "0390", 2021, "S_121_8");
    ASSERT_TRUE(s8);
    // Reason 55 and fault location 930 both lead to 50 here, and 930 itself is stored as 000.
    EXPECT_EQ(s8->gib_anlass_text(), "50");
    EXPECT_EQ(s8->gib_fehlerorte()[0]->gib_vdn_code(), "000");
    EXPECT_TRUE(s8->gib_zeitersteaenderung().ist_ungueltig());

    // A fault in the fallback network is found under an empty company number, unlike the 20 kV
    // faults with 0390.
    CStoerung* s9 = stoerung("00001", "", 2021, "S_121_9");
    ASSERT_TRUE(s9);
    EXPECT_EQ(s9->gib_anlass_text(), "60");
    EXPECT_EQ(s9->gib_fehlerorte()[0]->gib_vdn_code(), "03H");
    // "West" is no number, so the stage text is put together from "Nord" and the substitute 0.
    EXPECT_EQ(QString(s9->gib_versorgungsstufen()[0]->gib_sttext()), QStringLiteral("Nord 0"));
}

TEST_P(VuExcelImport, LeereListeUndFalscheTabelle)
{
    setze_mit_datenbank(false);
    {
        CBVLogSammler log;
        importiere(mappe({}, {{"A 1", "X1"}, {"B 2", "X2"}, {"C 3", "X3"}}));
        const QStringList info = log.zeilen(600);
        EXPECT_TRUE(info.contains(QStringLiteral(" gelesene Stationen: 4"))) << log.alles().toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("0 Versorgungsunterbrechung(en) eingelesen (0 übernommen).")));
        EXPECT_TRUE(info.contains(QStringLiteral("0 Stoerung(en) importiert.")));
    }
    CBVLogSammler log;
    QStringList kopf = KOPF;
    // The data row is good and only cell A1 differs, so the refusal can come from nothing but the
    // title. The network count shows that not even a network was created on the way.
    kopf[0] = QStringLiteral("Nummer");
    importiere(mappe({zeile("S_121_7", "20", "5", "7", "Nord 12", "01.02.2021 08:00", "01.02.2021 09:00")}, {}, kopf));
    EXPECT_TRUE(log.zeilen(300).contains(QStringLiteral("Vermutlich falsche Datentabelle (A1='Nummer')")))
        << log.alles().toStdString();
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Blatt 'Tabelle1', Zeile 1: nichts importiert"), 300));
    EXPECT_FALSE(log.enthaelt(QStringLiteral("Stoerung(en) importiert")));
    EXPECT_TRUE(gib_alle_stoerungen().empty());
    EXPECT_EQ(gib_anzahl_netze(), 0u);
}

TEST_P(VuExcelImport, SpeichernMitStationstabelle)
{
    setze_mit_datenbank(true);
    stationstabelle();
    // a stored network of 2021 that is not loaded is read, not created
    {
        // The network is stored and then dropped from memory, so it exists in the database alone
        // when the import looks for it.
        auto netz = CGGDatensaetze::neuesNetz(schluessel_20kv(2021));
        ASSERT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        leere_netze();
    }
    // The second row belongs to 2022, for which no network is stored, so this one has to be
    // created and saved. "idstationen" stays empty so that the station values can come only from
    // the station table.
    const QString m = mappe({zeile("S_121_7", "20", "5", "7", "Mitte 5", "01.02.2021 08:00", "01.02.2021 09:00"),
                             zeile("S_122_1", "20", "5", "7", "Mitte 5", "01.02.2022 08:00", "01.02.2022 09:00")},
                            {});
    CBVLogSammler log;
    importiere(m);
    EXPECT_EQ(gespeichert(), (QStringList{"S_121_7", "S_122_1"})) << log.alles().toStdString();
    EXPECT_FALSE(log.enthaelt(QStringLiteral("Netz angelegt: 2021")));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Netz angelegt: 2022 XUEV0124 0 02")));
    EXPECT_TRUE(CImport::istNetzVorhanden(schluessel_20kv(2022)));
    CStoerung* s = stoerung("02", "0390", 2021, "S_121_7");
    ASSERT_TRUE(s);
    const CVersorgungsstufen* v = s->gib_versorgungsstufen().at(0);
    EXPECT_EQ(QString(v->gib_stkennung()), QStringLiteral("AN77"));
    // The table holds 630 and the stage 0.63, so the power is divided by 1000 on the way.
    EXPECT_DOUBLE_EQ(v->gib_unterbr_scheinleistung_direkt(), 0.63);
    EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), 41u);

    // a second run replaces the loaded faults and writes the stored ones over
    importiere(m);
    EXPECT_EQ(gespeichert(), (QStringList{"S_121_7", "S_122_1"})) << log.alles().toStdString();
    EXPECT_EQ(gib_alle_stoerungen().size(), 2u);

    // one that another user holds is neither written nor replaced
    CStoerung* gehalten = stoerung("02", "0390", 2022, "S_122_1");
    QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
    // The lock is set by plain SQL, so the program learns of it only when it reads the record.
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE ux_stoerungen SET sperre='X', namelock='bert' WHERE nummer='S_122_1'")));
    CBVLogSammler zweiter;
    importiere(m);
    EXPECT_TRUE(zweiter.enthaelt(QStringLiteral("wird gerade von bert bearbeitet"), 300)) << zweiter.alles().toStdString();
    EXPECT_EQ(stoerung("02", "0390", 2022, "S_122_1"), gehalten);
    EXPECT_EQ(gib_alle_stoerungen().size(), 2u);
    EXPECT_EQ(gespeichert(), (QStringList{"S_121_7", "S_122_1"}));
}

// The first data row is good and would give a fault and a network. The error in sheet row 3 must
// discard that too, so neither memory nor database may show a trace of it.
TEST_P(VuExcelImport, LesefehlerSpeichertNichts)
{
    setze_mit_datenbank(true);
    setze_excel_backend_fabrik([](int, bool, bool, bool) -> CQExcelBackend* { return new CKaputteZelle; });
    CKaputteZelle::blatt() = QStringLiteral("Tabelle1");
    CKaputteZelle::ort() = {3, 10};
    const QString m = mappe({zeile("S_121_7", "20", "5", "7", "Nord 12", "01.02.2021 08:00", "01.02.2021 09:00"),
                             zeile("S_121_8", "20", "5", "7", "Nord 12", "01.02.2021 08:00", "01.02.2021 09:00")},
                            {});
    CBVLogSammler log;
    importiere(m);
    EXPECT_TRUE(log.zeilen(300).contains(QStringLiteral("Lesefehler in Zeile 3 Spalte 10"))) << log.alles().toStdString();
    EXPECT_TRUE(log.zeilen(300).contains(QStringLiteral("Datei %1, Blatt 'Tabelle1', Zeile 3: nichts importiert").arg(m)));
    EXPECT_FALSE(log.enthaelt(QStringLiteral("Versorgungsunterbrechung(en) eingelesen")));
    EXPECT_TRUE(gib_alle_stoerungen().empty());
    EXPECT_EQ(gespeichert(), QStringList());
    EXPECT_FALSE(CImport::istNetzVorhanden(schluessel_20kv(2021)));
}

TEST_P(VuExcelImport, BefehlWaehltMappeUndMarkiertStufen)
{
    setze_mit_datenbank(false);
    // The command is empty until registration has filled it in, hence the check before it is
    // called.
    registriere_zevav_imports();
    const auto& befehl = gib_zevav_anbindung().importiere_vu_excel;
    ASSERT_TRUE(befehl);
    // a loaded fault whose stage is not relevant yet
    auto* alt = new CStoerung(3, 2);
    alt->setze_o(CQString("ALT"));
    alt->neue_versorgungsstufe(true)->setze_vdnrelevant(false);
    gib_alle_stoerungen().push_back(alt);

    QString gewaehlt;
    SBefehlsDienste d;
    // The lambda returns the variable by reference capture: empty at first, which counts as a
    // cancelled dialog, later the path. One installed service thus covers both calls.
    d.waehle_datei_lesen = [&](QWidget*, CQStringSteuer*, const QString&, const QString&) { return gewaehlt; };
    setze_befehlsdienste(d);
    {
        CBVLogSammler log;
        befehl();
        EXPECT_FALSE(log.enthaelt(QStringLiteral("Starte Import"))) << "cancelled dialog";
    }
    gewaehlt = mappe({zeile("S_121_7", "20", "5", "7", "Nord 12", "01.02.2021 08:00", "01.02.2021 09:00")}, {});
    befehl();
    // Taken back before the next ASSERT, which could leave the test early and keep a service that
    // refers to the local variable.
    setze_befehlsdienste(SBefehlsDienste());
    CStoerung* s = stoerung("02", "0390", 2021, "S_121_7");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->gib_versorgungsstufen().at(0)->ist_vdnrelevant());
    EXPECT_TRUE(alt->gib_versorgungsstufen().at(0)->ist_vdnrelevant());
}

// In contrast to an error in the interruption sheet, one in "idstationen" ends only the reading of
// stations. Row 1 was complete and supplies ST1; row 2 fails, so the second stage is created with
// an empty identifier.
TEST_P(VuExcelImport, LesefehlerBeendetNurDieStationsliste)
{
    setze_mit_datenbank(false);
    setze_excel_backend_fabrik([](int, bool, bool, bool) -> CQExcelBackend* { return new CKaputteZelle; });
    CKaputteZelle::blatt() = QStringLiteral("idstationen");
    CKaputteZelle::ort() = {2, 3};
    const QString m = mappe({zeile("S_121_7", "20", "5", "7", "Nord 1", "01.02.2021 08:00", "01.02.2021 09:00"),
                             zeile("S_121_7", "20", "5", "7", "Nord 2", "01.02.2021 08:00", "01.02.2021 09:00")},
                            {{"Nord 1", "ST1", "", "2", "3"}, {"Nord 2", "ST2", "", "2", "3"}});
    CBVLogSammler log;
    importiere(m);
    EXPECT_TRUE(log.zeilen(300).contains(QStringLiteral("Lesefehler in Zeile 2 Spalte 3"))) << log.alles().toStdString();
    EXPECT_TRUE(log.zeilen(600).contains(QStringLiteral(" gelesene Stationen: 2")));
    CStoerung* s = stoerung("02", "0390", 2021, "S_121_7");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->gib_versorgungsstufen().size(), 2u);
    EXPECT_EQ(QString(s->gib_versorgungsstufen()[0]->gib_stkennung()), QStringLiteral("ST1"));
    EXPECT_EQ(QString(s->gib_versorgungsstufen()[1]->gib_stkennung()), QString());
}

// Runs the TEST_P cases once per database kind; the plain rule test at the top needs no database
// and runs once.
INSTANTIATE_TEST_SUITE_P(Datenbanken, VuExcelImport,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
