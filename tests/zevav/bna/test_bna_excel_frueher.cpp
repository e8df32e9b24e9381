// The workbook writers of the 2013 to 2021 templates, run on small template
// workbooks built here, their output read back cell by cell.
#include "tests/zevav/bna/bna_konvertierung_testhilfe.h"
#include "tests/zevav/bna/bna_testdaten.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/shell/cqexcel.h"
#include "zevav/bna/bna_anmerkungen.h"
#include "zevav/bna/bna_excel.h"
#include "zevav/model/netzxml_element.h"
#include "zevav/model/struktur.h"

#include "tests/support/boxantworten.h"
#include "tests/support/logmitschnitt.h"

#include <QCryptographicHash>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

using Schreiber = CQString (*)(CQLogBase*, const CQString&, const CQString&, int, const CQString&, const CQString&);

// The value also stands as fixed text in the sheet names of the 2013, 2016 and 2018 templates and
// in the expected period "2023 - 2025", so a change here has to be carried there too.
const int JAHR = 2023;
// The two halves come back in the output as separate cells, 1234 and 1. Report file names join
// them with an underscore, the corrections workbook with this hyphen.
const char* const SCHLUESSEL = "1234-1";
// Marks the template's own content of a cell.
const char* const VORLAGE = "V";

// A cell to be put into a workbook; row and column count from 1, as in the corrections sheets,
// whose headings lie in row 1.
struct SZelle {
    int zeile, spalte;
    QVariant wert;
};
// A sheet to be built. The first one in a list gives the workbook its initial sheet, the others
// are added after it in list order.
struct SBlatt {
    QString name;
    std::vector<SZelle> zellen;
};

// The structure record of a year: the values given, every other unset.
struct SStrukturwert {
    // One of the edbk_ column numbers; struktur() looks it up in gib_struktur_felder() to learn
    // the type of the field.
    unsigned spalte;
    // Held as a double for integer fields too; struktur() casts it back, so 7 for edbk_i_lv_ms is
    // stored as the int 7.
    double wert;
};

// Fixture for the writers: it replaces the data description behind the process-wide services,
// builds template and report files in the test folder, runs a writer and reads cells of its
// output. The state it touches is global, so whatever the constructor installs the destructor
// takes back.
class BnaExcelFrueher : public bna_test::BnaTest {
protected:
    // Keeps the services found on entry before anything is replaced, so that the destructor can
    // put exactly those back.
    BnaExcelFrueher() : fbeschreibung(CQString(), CQString(), nullptr), falt_dienste(gib_netzxml_dienste())
    {
        // Describes the structure table from the same field list that struktur() uses, so a record
        // can take each listed field with its own type: "d" for decimal fields, "i" for the
        // others.
        CDBTabelle* t = fbeschreibung.neue_tabelle(STRUKTUR_TABELLE, CQString("e_t_struktur"));
        for (const SStrukturFeld& feld : gib_struktur_felder()) {
            t->neue_spalte(feld.spalte, CQString(feld.name));
            t->setze_datentyp(feld.spalte, feld.dezimal ? QStringLiteral("d") : QStringLiteral("i"));
        }
        // Starts from a copy of the current services and exchanges one entry; the remaining ones
        // keep working as before.
        SNetzXmlDienste d = falt_dienste;
        // The lambda holds this, so it must not stay installed longer than the fixture lives.
        d.datenstruktur = [this] { return &fbeschreibung; };
        setze_netzxml_dienste(d);
        // The records are global; without this a record left by an earlier test would fill rows
        // that a test here expects to stay untouched.
        CStrukturen::loesche_alle();
    }
    // Runs before the members are destroyed, so the services no longer point to fbeschreibung when
    // it goes.
    ~BnaExcelFrueher() override
    {
        CStrukturen::loesche_alle();
        setze_netzxml_dienste(falt_dienste);
        // A writer that stops halfway may leave these globals set. Resetting them here keeps a
        // failed test from influencing the next one.
        g_letzte_vorlagenzeile_abweichung = 0;
        g_letzte_vorlagenzeile_anmerkung = 0;
        g_bna_excel_protokoll = nullptr;
    }

    // Path in the folder of the base fixture, where template, output, report files and corrections
    // workbook lie side by side.
    QString pfad(const QString& name) const { return fordner.filePath(name); }

    // Needs at least one sheet, because the first one names the workbook's initial sheet. It
    // returns void as the ASSERT macros demand; a failed ASSERT leaves this function but not the
    // calling test.
    static void erzeuge_mappe(const QString& datei, const std::vector<SBlatt>& blaetter)
    {
        CQExcel excel(false, false, false, 1);
        ASSERT_TRUE(excel.erzeuge_exceltabelle(CQString(datei), CQString(blaetter.front().name)));
        for (std::size_t i = 0; i < blaetter.size(); ++i) {
            // The first sheet already exists from the creation of the workbook. For the seven
            // sheets of vorlage_2013 this adds six.
            if (i > 0) {
                ASSERT_TRUE(excel.neues_blatt(CQString(blaetter[i].name)));
            }
            // Selects the sheet by name before writing, since the cell calls that follow carry no
            // sheet of their own.
            ASSERT_TRUE(excel.setze_blatt(CQString(blaetter[i].name)));
            for (const SZelle& z : blaetter[i].zellen) ASSERT_TRUE(excel.setze_wert_var(z.zeile, z.spalte, z.wert));
        }
        ASSERT_TRUE(excel.speichern_unter(CQString(datei)));
        excel.schliessen(true, true);
    }

    // The report files of a year: 120 end consumers, ONT 5 and LVT 15 MVA;
    // NS AE 30 + 12 minutes with 10 + 0 end consumers (300 end-consumer
    // minutes), MS ZBN 60 + 10 minutes (P/K Netz 5.5, Netzmin. 80, Kunde 2,
    // Kundemin. 120).
    void schreibe_berichtsjahr(int jahr) const
    {
        // For 2023 this gives 2023_1234_1_netz.xml and 2023_1234_1_stoerungen.xml, the names under
        // which the writers find the reports of that year.
        const QString basis = QStringLiteral("%1_1234_1_").arg(jahr);
        schreibe(basis + QStringLiteral("netz.xml"),
                 bna_test::netzdatei({QStringLiteral("120"), QStringLiteral("5"), QStringLiteral("15"), QStringLiteral("0"),
                                      QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
        // The start is given without its year, which is put in front below: 2023 and
        // "-02-01T10:15:00" make 2023-02-01T10:15:00. The order of the rows matters, as the
        // corrections workbook refers to interruption 1, the NS row of 30 minutes. An empty string
        // stands for a figure not given.
        struct {
            const char* ebene;
            const char* anlass;
            const char* beginn;
            int dauer;
            const char* ktrafo;
            const char* kprodukt;
            const char* ntrafo;
            const char* nprodukt;
        } const saetze[] = {
            {"NS", "AE", "-02-01T10:15:00", 30, "10", "300", "", ""},
            {"NS", "AE", "-03-01T08:00:00", 12, "", "", "", ""},
            {"MS", "ZBN", "-04-01T09:00:00", 60, "2", "120", "0.5", "30"},
            {"MS", "ZBN", "-05-01T09:00:00", 10, "", "", "5", "50"},
        };
        std::vector<bna_test::SUnterbrechungssatz> datei;
        for (const auto& s : saetze)
            datei.push_back(bna_test::unterbrechung(s.ebene, s.anlass, QString::number(jahr) + QLatin1String(s.beginn),
                                                    s.dauer, s.ktrafo, s.kprodukt, s.ntrafo, s.nprodukt));
        schreibe(basis + QStringLiteral("stoerungen.xml"), bna_test::unterbrechungsdatei(datei));
    }

    // Creates the record of one year under the network of SCHLUESSEL. Fields not listed in werte
    // stay unset, which is a state of its own: the writers turn it into -1 or an empty cell,
    // depending on the voltage level.
    static void struktur(int jahr, const std::vector<SStrukturwert>& werte)
    {
        CSchluessel k;
        k.evunummer = CQString("4711");
        k.netz_nr = CQString("1");
        k.jahr = static_cast<uint32_t>(jahr);
        CStruktur* s = CStrukturen::neueStruktur(k);
        s->setze_bnanummer(CQString("1234"));
        for (const SStrukturwert& w : werte) {
            const SStrukturFeld* feld = nullptr;
            // Searches the field list for the column number; its entry tells which setter fits.
            for (const SStrukturFeld& f : gib_struktur_felder())
                if (f.spalte == w.spalte) feld = &f;
            // Stops before the null pointer is read and prints the unknown column number.
            ASSERT_NE(feld, nullptr) << w.spalte;
            // The setter has to match the type registered in the constructor, so the choice
            // follows the same dezimal flag.
            if (feld->dezimal)
                s->setze_double(w.spalte, w.wert);
            else
                s->setze_uint(w.spalte, static_cast<int>(w.wert));
        }
    }

    // The fixture year's structure record: low voltage area 12, high load
    // unset; medium voltage area 30, high load unset, 7 end consumers.
    static void fixture_struktur()
    {
        // Leaving both high loads unset lets one record show both treatments: in the 2016 output
        // row 18 of low voltage becomes -1, while row 24 of medium voltage becomes empty.
        struktur(JAHR, {{edbk_d_flaeche_ns, 12}, {edbk_d_flaeche_ms, 30}, {edbk_i_lv_ms, 7}});
    }

    // Writes the template file anew, runs the writer on it without a log and returns the writer's
    // message, which is empty on success. The output file is not removed here; tests that call
    // this in a loop delete it first.
    QString fuehre_aus(Schreiber schreiber, const std::vector<SBlatt>& vorlage, const QString& auswahl,
                       int startjahr = JAHR)
    {
        const QString v = pfad(QStringLiteral("vorlage.xlsx"));
        erzeuge_mappe(v, vorlage);
        return schreiber(nullptr, CQString(v), CQString(ausgabe()), startjahr, CQString(SCHLUESSEL), CQString(auswahl));
    }
    // One fixed name for every run of a test, so reading needs no path handed around.
    QString ausgabe() const { return pfad(QStringLiteral("ausgabe.xlsx")); }

    // Reads one cell as text, opening the workbook anew each time. A workbook that does not open
    // or a missing sheet gives a text in angle brackets, which cannot be mistaken for an empty
    // cell; a test also uses it to prove that a sheet is absent.
    static QString zelle(const QString& datei, const QString& blatt, int zeile, int spalte)
    {
        CQExcel excel(false, false, false, 1);
        if (!excel.oeffne_mappe(CQString(datei), CQString())) return QStringLiteral("<keine Mappe>");
        if (!excel.setze_blatt(CQString(blatt))) return QStringLiteral("<kein Blatt>");
        const QString text = excel.lese_zelle(zeile, spalte);
        excel.schliessen(true, true);
        return text;
    }

    // Handed out as a bare pointer through the replaced service; it has to live until the
    // destructor has restored the old services.
    CDBDatenstruktur fbeschreibung;
    // The services as they were before the test, put back by the destructor.
    SNetzXmlDienste falt_dienste;
};

// Template cells: the value marker in the given rows of the columns.
std::vector<SZelle> vorlagenzellen(std::initializer_list<int> zeilen, std::initializer_list<int> spalten)
{
    // Forms every pair of row and column: rows 14, 18, 19 with columns 6, 8, 10 give nine marked
    // cells. A marker still there after a run proves that the writer did not touch the cell.
    std::vector<SZelle> zellen;
    for (int z : zeilen)
        for (int s : spalten) zellen.push_back({z, s, QVariant(QString::fromLatin1(VORLAGE))});
    return zellen;
}

// Joins two cell lists. The first is taken by value and extended, so the caller's list stays as it
// was.
std::vector<SZelle> mit(std::vector<SZelle> a, const std::vector<SZelle>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---------------------------------------------------------------------------
// Templates of the generations.

std::vector<SBlatt> vorlage_2013(int startjahr)
{
    // The start year lies in row 5, column 4 of the low voltage sheet, and the years take columns
    // 4 to 6. The other sheets are empty but must exist, since the writer looks them up by name.
    return {{QStringLiteral("C. VU Niederspannung"), {{5, 4, QVariant(startjahr)}}},
            {QStringLiteral("A. Allgemeine Informationen"), {}},
            {QStringLiteral("D. VU Mittelspannung"), {}},
            {QStringLiteral("I. Erläuterungen"), {}},
            {QStringLiteral("E. Abweichung 2023"), {}},
            {QStringLiteral("F. Abweichung 2024"), {}},
            {QStringLiteral("G. Abweichung 2025"), {}}};
}

std::vector<SBlatt> vorlage_2016(int startjahr)
{
    // The start year is in row 68 of the general sheet. The years use every second column, 6, 8
    // and 10, and the markers cover the rows that are filled from the structure record.
    return {{QStringLiteral("2_Niederspannung"), vorlagenzellen({14, 18, 19}, {6, 8, 10})},
            {QStringLiteral("1_Allgemeine_Angaben"), {{68, 6, QVariant(startjahr)}}},
            {QStringLiteral("3_Mittelspannung"), vorlagenzellen({20, 24}, {6, 8, 10})},
            {QStringLiteral("7_Erläuterungen_des_E-VNB"), {}},
            {QStringLiteral("VU_2023"), {}},
            {QStringLiteral("VU_2024"), {}},
            {QStringLiteral("VU_2025"), {}}};
}

std::vector<SBlatt> vorlage_2018(int startjahr)
{
    // Low and medium voltage share one sheet here, with two years in columns 6 and 7. The start
    // year sits in row 55, column 6, and is joined to the markers.
    return {{QStringLiteral("VNB-Angaben"),
             mit({{55, 6, QVariant(startjahr)}}, vorlagenzellen({62, 67, 69, 77, 82, 177, 187, 191, 193}, {6, 7}))},
            {QStringLiteral("Erläuterungen"), {}},
            {QStringLiteral("VU_2023"), {}},
            {QStringLiteral("VU_2024"), {}}};
}

std::vector<SBlatt> vorlage_2019(int = 0)
{
    // This template carries no start year. The ignored parameter is there so that the function
    // fits the same pointer type as the older templates; the default allows a direct call without
    // an argument.
    return {{QStringLiteral("VNB-Angaben"),
             vorlagenzellen({55, 57, 58, 59, 63, 67, 69, 75, 76, 79, 80, 126, 127, 131, 133, 134, 135, 139, 145, 146},
                            {6, 7, 8})},
            {QStringLiteral("Bemerkungen"), {}},
            {QStringLiteral("Erläuterungen"), {}}};
}

std::vector<SBlatt> vorlage_2021(int = 0)
{
    // Four years in columns 6 to 9. The parameter is ignored for the same reason as in
    // vorlage_2019.
    return {{QStringLiteral("1_VNB-Angaben"), vorlagenzellen({88, 89, 97, 101, 102}, {6, 7, 8, 9})},
            {QStringLiteral("Erläuterungen_des_VNB"), {}}};
}

// A cell and the text it must show after the run; the expected text is UTF-8, and an empty one
// demands an empty cell.
struct SErwartet {
    const char* blatt;
    int zeile, spalte;
    const char* text;
};

// Everything that differs between the generations, so that one test body can run them all: writer,
// template builder, selection, place of the generation text and expected cells.
struct SGeneration {
    const char* name;
    Schreiber schreiber;
    std::vector<SBlatt> (*vorlage)(int);
    // Two characters for each year of the template: four for the two years of 2018, six for three
    // years, eight for the four of 2021. With ones in the first half the writers look for a
    // corrections workbook, with zeros throughout they do not.
    const char* auswahl;
    // Explanation sheet, row and column of the generation text.
    const char* erlaeuterungen;
    // Position of the text "Generiert mit ...", tested by its beginning because the rest is not
    // fixed here.
    int kopfzeile, kopfspalte;
    std::vector<SErwartet> zellen;
};

// The expected texts follow from schreibe_berichtsjahr() and fixture_struktur(): 42 is 30 + 12
// minutes, 70 is 60 + 10, 5.5 is 0.5 + 5 and 80 is 30 + 50. In the column of the year without
// data, sums of interruptions show 0, figures of the network file are empty, and cells fed from
// the structure record keep the template's "V".
const std::vector<SGeneration>& generationen()
{
    // First column: the fixture year; second column: a year without report
    // files or structure record.
    static const std::vector<SGeneration> g = {
        {"2013", bna_excel_2013, vorlage_2013, "111000", "I. Erläuterungen", 7, 3,
         {
             {"A. Allgemeine Informationen", 13, 2, "1234"},
             {"A. Allgemeine Informationen", 14, 2, "1"},
             {"A. Allgemeine Informationen", 16, 2, "Webservice Zevav"},
             {"I. Erläuterungen", 7, 1, "C. VU Niederspannung u.A."},
             {"C. VU Niederspannung", 6, 4, "120"},
             {"C. VU Niederspannung", 7, 4, "-1"},
             {"C. VU Niederspannung", 16, 4, "nein, keine Abweichung"},
             {"C. VU Niederspannung", 24, 4, "42"},
             {"C. VU Niederspannung", 25, 4, "2"},
             {"C. VU Niederspannung", 26, 4, "10"},
             {"C. VU Niederspannung", 27, 4, ""},
             {"C. VU Niederspannung", 28, 4, "300"},
             {"C. VU Niederspannung", 6, 5, ""},
             {"C. VU Niederspannung", 24, 5, "0"},
             {"D. VU Mittelspannung", 6, 4, "5"},
             {"D. VU Mittelspannung", 7, 4, "15"},
             {"D. VU Mittelspannung", 17, 4, "nein, keine Abweichung"},
             {"D. VU Mittelspannung", 49, 4, "70"},
             {"D. VU Mittelspannung", 50, 4, "2"},
             {"D. VU Mittelspannung", 51, 4, "2"},
             {"D. VU Mittelspannung", 52, 4, "120"},
             {"D. VU Mittelspannung", 53, 4, "5.5"},
             {"D. VU Mittelspannung", 54, 4, "80"},
             {"D. VU Mittelspannung", 6, 5, ""},
         }},
        {"2016", bna_excel_2016, vorlage_2016, "111000", "7_Erläuterungen_des_E-VNB", 5, 10,
         {
             {"1_Allgemeine_Angaben", 33, 6, "1234"},
             {"1_Allgemeine_Angaben", 35, 6, "1"},
             {"1_Allgemeine_Angaben", 39, 6, "Webservice Zevav"},
             {"1_Allgemeine_Angaben", 70, 6, "nein, keine Abweichungen"},
             {"1_Allgemeine_Angaben", 70, 8, "nein, keine Abweichungen"},
             {"2_Niederspannung", 8, 6, "120"},
             {"2_Niederspannung", 9, 6, "-1"},
             {"2_Niederspannung", 14, 6, "12"},
             {"2_Niederspannung", 18, 6, "-1"},
             {"2_Niederspannung", 19, 6, "-1"},
             {"2_Niederspannung", 23, 6, ""},
             {"2_Niederspannung", 44, 6, "42"},
             {"2_Niederspannung", 45, 6, "2"},
             {"2_Niederspannung", 46, 6, "10"},
             {"2_Niederspannung", 47, 6, "300"},
             {"2_Niederspannung", 8, 8, ""},
             {"2_Niederspannung", 14, 8, "V"},
             {"2_Niederspannung", 19, 8, "V"},
             {"3_Mittelspannung", 8, 6, "5"},
             {"3_Mittelspannung", 9, 6, "15"},
             {"3_Mittelspannung", 20, 6, "30"},
             {"3_Mittelspannung", 24, 6, ""},
             {"3_Mittelspannung", 56, 6, "70"},
             {"3_Mittelspannung", 57, 6, "2"},
             {"3_Mittelspannung", 58, 6, "5.5"},
             {"3_Mittelspannung", 59, 6, "2"},
             {"3_Mittelspannung", 60, 6, "80"},
             {"3_Mittelspannung", 61, 6, "120"},
             {"3_Mittelspannung", 20, 8, "V"},
         }},
        {"2018", bna_excel_2018, vorlage_2018, "1100", "Erläuterungen", 10, 8,
         {
             {"VNB-Angaben", 30, 6, "1234"},
             {"VNB-Angaben", 32, 6, "1"},
             {"VNB-Angaben", 57, 6, "120"},
             {"VNB-Angaben", 58, 6, "-1"},
             {"VNB-Angaben", 62, 6, "12"},
             {"VNB-Angaben", 67, 6, "-1"},
             {"VNB-Angaben", 77, 6, "-1"},
             {"VNB-Angaben", 74, 6, ""},
             {"VNB-Angaben", 106, 6, "42"},
             {"VNB-Angaben", 107, 6, "2"},
             {"VNB-Angaben", 109, 6, "300"},
             {"VNB-Angaben", 177, 6, "7"},
             {"VNB-Angaben", 182, 6, "5"},
             {"VNB-Angaben", 183, 6, "15"},
             {"VNB-Angaben", 187, 6, "30"},
             {"VNB-Angaben", 191, 6, ""},
             {"VNB-Angaben", 242, 6, "70"},
             {"VNB-Angaben", 244, 6, "5.5"},
             {"VNB-Angaben", 245, 6, "2"},
             {"VNB-Angaben", 246, 6, "80"},
             {"VNB-Angaben", 247, 6, "120"},
             {"VNB-Angaben", 57, 7, ""},
             {"VNB-Angaben", 62, 7, "V"},
             {"VNB-Angaben", 177, 7, "V"},
         }},
        {"2019", bna_excel_2019, vorlage_2019, "111000", "Bemerkungen", 8, 8,
         {
             {"VNB-Angaben", 12, 6, "1234"},
             {"VNB-Angaben", 13, 6, "1"},
             {"VNB-Angaben", 50, 6, "120"},
             {"VNB-Angaben", 52, 6, "-1"},
             {"VNB-Angaben", 55, 6, "-1"},
             {"VNB-Angaben", 57, 6, "-1"},
             {"VNB-Angaben", 63, 6, "12"},
             {"VNB-Angaben", 69, 6, "-1"},
             {"VNB-Angaben", 87, 6, "300"},
             {"VNB-Angaben", 92, 6, "0"},
             {"VNB-Angaben", 121, 6, "5"},
             {"VNB-Angaben", 122, 6, "15"},
             {"VNB-Angaben", 126, 6, "7"},
             {"VNB-Angaben", 127, 6, "-1"},
             {"VNB-Angaben", 131, 6, ""},
             {"VNB-Angaben", 139, 6, "30"},
             {"VNB-Angaben", 146, 6, ""},
             {"VNB-Angaben", 169, 6, "80"},
             {"VNB-Angaben", 170, 6, "120"},
             {"VNB-Angaben", 50, 7, ""},
             {"VNB-Angaben", 87, 7, "0"},
         }},
        {"2021", bna_excel_2021, vorlage_2021, "11110000", "Erläuterungen_des_VNB", 9, 8,
         {
             {"1_VNB-Angaben", 12, 6, "1234"},
             {"1_VNB-Angaben", 13, 6, "1"},
             {"1_VNB-Angaben", 46, 6, "120"},
             {"1_VNB-Angaben", 53, 6, "300"},
             {"1_VNB-Angaben", 58, 6, "0"},
             {"1_VNB-Angaben", 83, 6, "5"},
             {"1_VNB-Angaben", 84, 6, "15"},
             {"1_VNB-Angaben", 88, 6, "7"},
             {"1_VNB-Angaben", 89, 6, "-1"},
             {"1_VNB-Angaben", 97, 6, "30"},
             {"1_VNB-Angaben", 101, 6, "-1"},
             {"1_VNB-Angaben", 102, 6, ""},
             {"1_VNB-Angaben", 120, 6, "80"},
             {"1_VNB-Angaben", 121, 6, "120"},
             {"1_VNB-Angaben", 46, 9, ""},
             {"1_VNB-Angaben", 88, 7, "V"},
         }},
    };
    return g;
}

// The cells of a generation whose text is not the expected one.
QStringList abweichungen(const QString& datei, const SGeneration& g)
{
    // Collects each wrong cell instead of stopping at the first, so one run shows the whole extent
    // of a shifted row or column.
    QStringList falsch;
    for (const SErwartet& e : g.zellen) {
        // A lambda, so that a missing workbook or sheet can leave early with a text that then
        // counts as a deviation of this cell.
        const QString ist = [&] {
            CQExcel excel(false, false, false, 1);
            if (!excel.oeffne_mappe(CQString(datei), CQString()) ||
                !excel.setze_blatt(CQString(QString::fromUtf8(e.blatt))))
                return QStringLiteral("<kein Blatt>");
            return QString(excel.lese_zelle(e.zeile, e.spalte));
        }();
        // The last two texts go in with one arg call, which replaces both places at once; a
        // percent sign in the cell text is therefore not taken as a place holder.
        if (ist != QString::fromUtf8(e.text))
            falsch << QStringLiteral("%1 %2/%3: '%4' statt '%5'")
                          .arg(QString::fromUtf8(e.blatt))
                          .arg(e.zeile)
                          .arg(e.spalte)
                          .arg(ist, QString::fromUtf8(e.text));
    }
    return falsch;
}

// Runs the five writers one after the other on the same reports and record, which also shows that
// no run disturbs the next.
TEST_F(BnaExcelFrueher, DieFuenfGenerationenFuellenIhreVorlagen)
{
    orvesta::test::CBoxAntworten boxen;
    // Files and record exist for JAHR alone; the following years of each template are the case
    // without data.
    schreibe_berichtsjahr(JAHR);
    fixture_struktur();
    for (const SGeneration& g : generationen()) {
        SCOPED_TRACE(g.name);
        // Without this, a writer that saves nothing would be judged by the output of the
        // generation before it.
        QFile::remove(ausgabe());
        EXPECT_EQ(fuehre_aus(g.schreiber, g.vorlage(JAHR), QString::fromLatin1(g.auswahl)), QString());
        const QStringList falsch = abweichungen(ausgabe(), g);
        EXPECT_TRUE(falsch.isEmpty()) << falsch.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(zelle(ausgabe(), QString::fromUtf8(g.erlaeuterungen), g.kopfzeile, g.kopfspalte)
                        .startsWith(QStringLiteral("Generiert mit ")));
        // A run without faults must not open a message box; the texts seen are printed if it does.
        EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join(QLatin1Char('\n')).toStdString();
        // Nothing of the run is left for the next one.
        EXPECT_EQ(g_letzte_vorlagenzeile_abweichung, 0);
        EXPECT_EQ(g_letzte_vorlagenzeile_anmerkung, 0);
        EXPECT_EQ(g_bna_excel_protokoll, nullptr);
    }
}

// The rows of the structure record and their -1 filler rows are written for a year only if that
// year has a record. The year in the middle has one, so both neighbouring columns show the
// untouched case.
TEST_F(BnaExcelFrueher, FehlenderStruktursatzLaesstZeilenUndFuellerUnberuehrt)
{
    // Only the second year has a record; every structure value set.
    struktur(JAHR + 1, {{edbk_i_anschlusspkt_ns, 40}, {edbk_d_flaeche_ns, 12}, {edbk_d_hoechstlast_ns, 3},
                        {edbk_d_skl_haus_kabel, 4}, {edbk_d_skl_haus_freil, 5}, {edbk_i_lv_ms, 7},
                        {edbk_i_anschlusspkt_ms, 8}, {edbk_d_flaeche_ms, 30}, {edbk_d_hoechstlast_ms, 9}});
    EXPECT_EQ(fuehre_aus(bna_excel_2019, vorlage_2019(), QStringLiteral("111000")), QString());
    // Covers the 20 marked rows of vorlage_2019: nine take the values set above, such as 40 in row
    // 55, and the other eleven are fillers that become -1 along with them.
    const struct {
        int zeile;
        const char* zweites_jahr;
    } zeilen[] = {{55, "40"}, {57, "-1"}, {58, "-1"}, {59, "-1"}, {63, "12"}, {67, "-1"}, {69, "3"},
                  {75, "4"},  {76, "-1"}, {79, "5"},  {80, "-1"}, {126, "7"}, {127, "-1"}, {131, "8"},
                  {133, "-1"}, {134, "-1"}, {135, "-1"}, {139, "30"}, {145, "-1"}, {146, "9"}};
    for (const auto& z : zeilen) {
        // Years one and three have no record, so even the filler rows must still show the
        // template's own content.
        EXPECT_EQ(zelle(ausgabe(), QStringLiteral("VNB-Angaben"), z.zeile, 6), QString::fromLatin1(VORLAGE)) << z.zeile;
        EXPECT_EQ(zelle(ausgabe(), QStringLiteral("VNB-Angaben"), z.zeile, 7), QString::fromLatin1(z.zweites_jahr))
            << z.zeile;
        EXPECT_EQ(zelle(ausgabe(), QStringLiteral("VNB-Angaben"), z.zeile, 8), QString::fromLatin1(VORLAGE)) << z.zeile;
    }
}

// An existing record with nothing set differs from no record at all: its rows are written, but the
// internal mark for an unset value must not reach a cell.
TEST_F(BnaExcelFrueher, NichtGesetzteWerteWerdenNieAls99999999Geschrieben)
{
    // A record without any value: low voltage gives the template's -1,
    // medium voltage an empty cell; no report files: the figures are empty.
    struktur(JAHR, {});
    const struct {
        const char* name;
        Schreiber schreiber;
        std::vector<SBlatt> (*vorlage)(int);
        const char* auswahl;
        const char* blatt;
        // Rows by expected result in column 6: ns must show -1, ms and leer must be empty. The ms
        // rows carry a marker in the template that has to be cleared; the leer rows belong to the
        // network file, which does not exist here.
        std::vector<int> ns, ms, leer;
    } faelle[] = {
        {"2016", bna_excel_2016, vorlage_2016, "111000", "2_Niederspannung", {14, 18}, {}, {8}},
        {"2016", bna_excel_2016, vorlage_2016, "111000", "3_Mittelspannung", {}, {20, 24}, {8, 9}},
        {"2018", bna_excel_2018, vorlage_2018, "1100", "VNB-Angaben", {62, 67, 69, 77, 82}, {177, 187, 191, 193},
         {57, 182, 183}},
        {"2019", bna_excel_2019, vorlage_2019, "111000", "VNB-Angaben", {55, 63, 69, 75, 79}, {126, 131, 139, 146},
         {50, 121, 122}},
        {"2021", bna_excel_2021, vorlage_2021, "11110000", "1_VNB-Angaben", {}, {88, 97, 102}, {46, 83, 84}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(ausgabe());
        EXPECT_EQ(fuehre_aus(f.schreiber, f.vorlage(JAHR), QString::fromLatin1(f.auswahl)), QString());
        const QString blatt = QString::fromUtf8(f.blatt);
        for (int z : f.ns) EXPECT_EQ(zelle(ausgabe(), blatt, z, 6), QStringLiteral("-1")) << z;
        // Empty instead of "V": the writer has to overwrite the template's content, not just skip
        // the row.
        for (int z : f.ms) EXPECT_EQ(zelle(ausgabe(), blatt, z, 6), QString()) << z;
        for (int z : f.leer) EXPECT_EQ(zelle(ausgabe(), blatt, z, 6), QString()) << z;
    }
}

// For 2016 a wrong start year ends the run: the same text is shown in a box and returned, and the
// network's cells stay empty.
TEST_F(BnaExcelFrueher, Vorlage2016MitAnderemStartjahrGibtDieMeldungZurueck)
{
    orvesta::test::CBoxAntworten boxen;
    const QString meldung = fuehre_aus(bna_excel_2016, vorlage_2016(2020), QStringLiteral("111000"));
    // The period is the start year and the two after it, because this template holds three years.
    const QString erwartet = QStringLiteral(
        "Die Excelvorlage passt nicht zum betrachteten Zeitraum!\nStartjahr in der Vorlage: 2020\n"
        "Auswertezeitraum: 2023 - 2025");
    EXPECT_EQ(meldung, erwartet);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(boxen.texte().front(), erwartet);
    // Saved as far as written: nothing of the network.
    EXPECT_EQ(zelle(ausgabe(), QStringLiteral("1_Allgemeine_Angaben"), 33, 6), QString());
    // The template's own year is still there, so the output was saved although the run broke off.
    EXPECT_EQ(zelle(ausgabe(), QStringLiteral("1_Allgemeine_Angaben"), 68, 6), QStringLiteral("2020"));
}

// Runs the writer outside the main thread and expects the message box to arrive all the same, with
// the text that the writer returns.
TEST_F(BnaExcelFrueher, AusDemArbeitsthreadKommenDieMeldungenImGuiThread)
{
    orvesta::test::CBoxAntworten boxen;
    const QString v = pfad(QStringLiteral("vorlage.xlsx"));
    // Built before the thread starts, so the worker finds the file complete.
    erzeuge_mappe(v, vorlage_2016(2020));
    QString meldung;
    // Atomic, because the worker sets it while the main thread reads it in the loop below. That
    // loop keeps handling events, so that work handed over to the main thread gets done while the
    // worker runs.
    std::atomic<bool> fertig{false};
    std::thread arbeit([&] {
        meldung = bna_excel_2016(nullptr, CQString(v), CQString(ausgabe()), JAHR, CQString(SCHLUESSEL),
                                 CQString("111000"));
        // Set after the message is stored; a flag set earlier would end the event loop while the
        // writer may still need it.
        fertig = true;
    });
    while (!fertig) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The message is read after the join, when the worker can no longer write to it.
    arbeit.join();
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(boxen.texte().front(), meldung);
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Die Excelvorlage passt nicht")));
}

// Unlike 2016, this writer only warns about a wrong start year: box and log carry the text, the
// returned message is empty and both data sheets are filled.
TEST_F(BnaExcelFrueher, Vorlage2013MitAnderemStartjahrWarntUndSchreibtBeideBlaetter)
{
    orvesta::test::CBoxAntworten boxen;
    schreibe_berichtsjahr(JAHR);
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(fuehre_aus(bna_excel_2013, vorlage_2013(2013), QStringLiteral("111000")), QString());
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(boxen.texte().front(),
              QStringLiteral("Die Excelvorlage passt nicht zum betrachteten Zeitraum!\nStartjahr in der Vorlage: 2013\n"
                             "Auswertezeitraum: 2023 - 2025"));
    EXPECT_FALSE(log.zeilen.filter(QStringLiteral("WARN|Die Excelvorlage passt nicht")).isEmpty())
        << log.zeilen.join(QLatin1Char('\n')).toStdString();
    // One early and one late row of each sheet, to show that neither was left half written.
    EXPECT_EQ(zelle(ausgabe(), QStringLiteral("C. VU Niederspannung"), 6, 4), QStringLiteral("120"));
    EXPECT_EQ(zelle(ausgabe(), QStringLiteral("C. VU Niederspannung"), 28, 4), QStringLiteral("300"));
    EXPECT_EQ(zelle(ausgabe(), QStringLiteral("D. VU Mittelspannung"), 7, 4), QStringLiteral("15"));
    EXPECT_EQ(zelle(ausgabe(), QStringLiteral("D. VU Mittelspannung"), 54, 4), QStringLiteral("80"));
}

// The template has two years, so four characters count; whatever follows must not change the
// output.
TEST_F(BnaExcelFrueher, Auswahl2018LiestNurVierZeichen)
{
    schreibe_berichtsjahr(JAHR);
    // Rows filled from the report files, three of low voltage and three of medium voltage.
    const int zeilen[] = {57, 106, 109, 182, 183, 246};
    std::vector<QString> erstes;
    // The last text has ones behind the fourth character, which would show if they were read.
    for (const char* auswahl : {"1100", "110000", "1100000", "11001111"}) {
        SCOPED_TRACE(auswahl);
        QFile::remove(ausgabe());
        EXPECT_EQ(fuehre_aus(bna_excel_2018, vorlage_2018(JAHR), QString::fromLatin1(auswahl)), QString());
        std::vector<QString> werte;
        for (int z : zeilen)
            for (int s : {6, 7}) werte.push_back(zelle(ausgabe(), QStringLiteral("VNB-Angaben"), z, s));
        // The first run supplies the reference for the others. Its first value, row 57 in column
        // 6, is checked against 120, because otherwise four equally failed runs would compare as
        // equal.
        if (erstes.empty()) {
            erstes = werte;
            EXPECT_EQ(werte.front(), QStringLiteral("120"));
        }
        EXPECT_EQ(werte, erstes);
    }
}

// A data sheet missing from the template is reported and does not stop the writer from filling the
// other one.
TEST_F(BnaExcelFrueher, FehlendesDatenblattWirdGemeldetDasAndereGeschrieben)
{
    orvesta::test::CBoxAntworten boxen;
    schreibe_berichtsjahr(JAHR);
    // Not const, since the loop takes the missing sheet out of each case's own template.
    struct {
        const char* name;
        Schreiber schreiber;
        std::vector<SBlatt> vorlage;
        const char* fehlt;
        SErwartet geschrieben;
    } faelle[] = {
        {"2013", bna_excel_2013, vorlage_2013(JAHR), "D. VU Mittelspannung", {"C. VU Niederspannung", 6, 4, "120"}},
        {"2016", bna_excel_2016, vorlage_2016(JAHR), "3_Mittelspannung", {"2_Niederspannung", 8, 6, "120"}},
    };
    for (auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(ausgabe());
        // Drops the box texts of the case before, as the comparison below expects exactly one.
        boxen.leere();
        const QString fehlt = QString::fromUtf8(f.fehlt);
        // Removes the sheet by name, leaving the order of the rest unchanged.
        f.vorlage.erase(std::remove_if(f.vorlage.begin(), f.vorlage.end(),
                                       [&](const SBlatt& b) { return b.name == fehlt; }),
                        f.vorlage.end());
        const QString meldung = QStringLiteral("Konnte Blatt '%1' nicht finden.").arg(fehlt);
        // The last data sheet failed: its message is returned.
        EXPECT_EQ(fuehre_aus(f.schreiber, f.vorlage, QStringLiteral("111000")), meldung);
        EXPECT_EQ(boxen.texte(), QStringList{meldung});
        EXPECT_EQ(zelle(ausgabe(), QString::fromUtf8(f.geschrieben.blatt), f.geschrieben.zeile, f.geschrieben.spalte),
                  QString::fromLatin1(f.geschrieben.text));
    }
}

// Calls the writers directly, because fuehre_aus() passes no log.
TEST_F(BnaExcelFrueher, MitProtokollGehenDieFortschrittszeilenInsProtokoll)
{
    const struct {
        Schreiber schreiber;
        std::vector<SBlatt> vorlage;
        const char* auswahl;
        QStringList zeilen;
    } faelle[] = {
        {bna_excel_2016, vorlage_2016(JAHR), "111000",
         {QStringLiteral("Ausgabe in Excel Blatt 1_Allgemeine_Angaben"),
          QStringLiteral("Ausgabe in Excel Blatt 2_Niederspannung"),
          QStringLiteral("Ausgabe in Excel Blatt 3_Mittelspannung"), QStringLiteral("Excelausgabe beendet")}},
        {bna_excel_2021, vorlage_2021(), "11110000",
         {QStringLiteral("Ausgabe in Blatt 1_VNB-Angaben"), QStringLiteral("Excelausgabe beendet")}},
    };
    for (const auto& f : faelle) {
        QFile::remove(ausgabe());
        // A new log for each case, so that lines common to both, such as "Excelausgabe beendet",
        // are counted per run.
        bna_test::CKonvertierungsLog protokoll;
        const QString v = pfad(QStringLiteral("vorlage.xlsx"));
        erzeuge_mappe(v, f.vorlage);
        EXPECT_EQ(QString(f.schreiber(&protokoll, CQString(v), CQString(ausgabe()), JAHR, CQString(SCHLUESSEL),
                                      CQString(QString::fromLatin1(f.auswahl)))),
                  QString());
        const QStringList texte = protokoll.texte();
        for (const QString& z : f.zeilen)
            EXPECT_TRUE(texte.filter(z).size() == 1) << z.toStdString() << "\n" << texte.join('\n').toStdString();
        // The global must be cleared when the writer returns: the log it pointed to ends with this
        // pass of the loop.
        EXPECT_EQ(g_bna_excel_protokoll, nullptr);
    }
}

// ---------------------------------------------------------------------------
// Corrections workbook and comparisons.

class BnaExcelKorrekturen : public BnaExcelFrueher {
protected:
    // For ".xlsx" the name is 2023_1234-1_abweichungen.xlsx, in the same folder as the report
    // files.
    QString korrekturmappe(const char* endung) const
    {
        return pfad(QStringLiteral("%1_1234-1_abweichungen%2").arg(JAHR).arg(QLatin1String(endung)));
    }
    // Sheet "2023": interruption 1 (NS AE, 30 minutes) eliminated.
    void schreibe_korrekturmappe(const QString& datei) const
    {
        // The sheet is named after the year. Row 1 holds the headings, row 2 refers to the first
        // interruption of the report by number and level and marks it as eliminated.
        erzeuge_mappe(datei, {{QStringLiteral("2023"),
                               {{1, 1, QVariant(QStringLiteral("BNetzA- Nummer"))},
                                {1, 2, QVariant(QStringLiteral("Netz- ebene"))},
                                {1, 3, QVariant(QStringLiteral("eliminiert"))},
                                {2, 1, QVariant(QStringLiteral("1"))},
                                {2, 2, QVariant(QStringLiteral("NS"))},
                                {2, 3, QVariant(QStringLiteral("eliminiert"))}}}});
    }
    // Hash over the whole content, to show that a file was not rewritten; a file that cannot be
    // opened gives an empty array.
    static QByteArray pruefsumme(const QString& datei)
    {
        QFile f(datei);
        if (!f.open(QIODevice::ReadOnly)) return QByteArray();
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
};

// The workbook is applied to the figures but itself only read: content and time of change must be
// the same after the run.
TEST_F(BnaExcelKorrekturen, XlsxMappeWirdGelesenUndBleibtUnveraendert)
{
    orvesta::test::CBoxAntworten boxen;
    schreibe_berichtsjahr(JAHR);
    const QString mappe = korrekturmappe(".xlsx");
    schreibe_korrekturmappe(mappe);
    // Beside it the ".xls" form, which is not taken.
    {
        // Its content is no workbook, so an attempt to open it would leave the opening error in
        // the log, which is ruled out below.
        QFile xls(korrekturmappe(".xls"));
        ASSERT_TRUE(xls.open(QIODevice::WriteOnly));
        xls.write("kein Excel");
    }
    const QByteArray vorher = pruefsumme(mappe);
    const QDateTime geaendert = QFileInfo(mappe).lastModified();
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(fuehre_aus(bna_excel_2016, vorlage_2016(JAHR), QStringLiteral("111000")), QString());
    EXPECT_FALSE(log.zeilen.filter(QStringLiteral("Gefunden Excel-Datei '%1'").arg(mappe)).isEmpty())
        << log.zeilen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("Fehler beim Öffnen")).isEmpty());
    // The eliminated interruption counts no more; the year has a difference.
    EXPECT_EQ(zelle(ausgabe(), QStringLiteral("2_Niederspannung"), 44, 6), QStringLiteral("12"));
    EXPECT_EQ(zelle(ausgabe(), QStringLiteral("2_Niederspannung"), 45, 6), QStringLiteral("1"));
    EXPECT_EQ(zelle(ausgabe(), QStringLiteral("2_Niederspannung"), 47, 6), QStringLiteral("0"));
    // The correction belongs to the first year, so its column says yes while the second year in
    // column 8 still says no.
    EXPECT_EQ(zelle(ausgabe(), QStringLiteral("1_Allgemeine_Angaben"), 70, 6), QStringLiteral("ja, Abweichungen"));
    EXPECT_EQ(zelle(ausgabe(), QStringLiteral("1_Allgemeine_Angaben"), 70, 8),
              QStringLiteral("nein, keine Abweichungen"));
    EXPECT_EQ(pruefsumme(mappe), vorher);
    EXPECT_EQ(QFileInfo(mappe).lastModified(), geaendert);
    // The output holds the sheets of the template, not those of the corrections.
    EXPECT_EQ(zelle(ausgabe(), QStringLiteral("2023"), 1, 1), QStringLiteral("<kein Blatt>"));
}

// A row marked NEU gets its number from the report, one above the highest there, and counts in the
// sums like a reported interruption.
TEST_F(BnaExcelKorrekturen, NeueStoerungFolgtAufDieHoechsteGemeldeteNummer)
{
    orvesta::test::CBoxAntworten boxen;
    schreibe_berichtsjahr(JAHR);
    // The headings lie in other columns than in schreibe_korrekturmappe(), where "eliminiert" is
    // the third and not the seventh; the columns are thus found by their heading.
    const char* kopf[] = {"BNetzA- Nummer", "Netz- ebene", "Störungs- anlass", "Dauer VU [min]", "P/K Kunde",
                          "P/K Kundemin.", "eliminiert"};
    // The first row takes out the report's interruption 1, the second adds one of 20 minutes with
    // 3 end consumers and 60 end-consumer minutes.
    const char* zeilen[][7] = {{"1", "NS", "", "", "", "", "eliminiert"}, {"NEU", "NS", "AE", "20", "3", "60", ""}};
    std::vector<SZelle> zellen;
    for (int s = 0; s < 7; ++s) zellen.push_back({1, s + 1, QVariant(QString::fromUtf8(kopf[s]))});
    // Index 0 goes to row 2, below the headings. Empty texts create no cell, so those columns stay
    // truly blank in the workbook.
    for (int z = 0; z < 2; ++z)
        for (int s = 0; s < 7; ++s)
            if (*zeilen[z][s]) zellen.push_back({z + 2, s + 1, QVariant(QString::fromUtf8(zeilen[z][s]))});
    erzeuge_mappe(korrekturmappe(".xlsx"), {{QStringLiteral("2023"), zellen}});
    // Left by an earlier comparison.
    g_letzte_vergebene_nummer = 500;
    EXPECT_EQ(fuehre_aus(bna_excel_2016, vorlage_2016(JAHR), QStringLiteral("111000")), QString());
    // Second row of the difference sheet: the new interruption after the
    // report's four.
    EXPECT_EQ(zelle(ausgabe(), QStringLiteral("VU_2023"), 15, 4), QStringLiteral("5"));
    // AE: the 12 minutes left of the report and the new 20 minutes.
    const struct {
        // Two interruptions remain, one reported and one new. The reported one has no end-consumer
        // figures, so 3 and 60 come from the new one alone.
        int zeile;
        const char* text;
    } ae[] = {{44, "32"}, {45, "2"}, {46, "3"}, {47, "60"}};
    for (const auto& z : ae)
        EXPECT_EQ(zelle(ausgabe(), QStringLiteral("2_Niederspannung"), z.zeile, 6), QString::fromLatin1(z.text)) << z.zeile;
}

// In this generation the corrections appear in a sheet per year, which vorlage_2019() does not
// contain and which is therefore added here for the first year.
TEST_F(BnaExcelKorrekturen, Vorlage2019NimmtDieKorrekturenInIhreAenderungsblaetter)
{
    orvesta::test::CBoxAntworten boxen;
    schreibe_berichtsjahr(JAHR);
    schreibe_korrekturmappe(korrekturmappe(".xlsx"));
    std::vector<SBlatt> vorlage = vorlage_2019();
    vorlage.push_back({QStringLiteral("Änderungen_VU_%1").arg(JAHR), {}});
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(fuehre_aus(bna_excel_2019, vorlage, QStringLiteral("111000")), QString());
    // The two later years have no such sheet in the template; with no differences to write, they
    // must not cause a message about it.
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("Konnte Blatt")).isEmpty())
        << log.zeilen.join(QLatin1Char('\n')).toStdString();
    // Index 1 in row 11 of the 2020 layout: the eliminated interruption.
    const QString blatt = QStringLiteral("Änderungen_VU_%1").arg(JAHR);
    EXPECT_EQ(zelle(ausgabe(), blatt, 11, 3), QStringLiteral("1"));
    EXPECT_EQ(zelle(ausgabe(), blatt, 11, 27), QStringLiteral("eliminiert"));
}

// The old format is found by name but not opened. The failure goes to the log, the writer still
// returns an empty message and fills the sheet from the reports alone.
TEST_F(BnaExcelKorrekturen, XlsMappeWirdGefundenAberNichtGelesen)
{
    schreibe_berichtsjahr(JAHR);
    const QString mappe = korrekturmappe(".xls");
    // Any content: the file is refused by its name.
    {
        QFile f(mappe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kein Excel");
    }
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(fuehre_aus(bna_excel_2018, vorlage_2018(JAHR), QStringLiteral("1100")), QString());
    EXPECT_FALSE(log.zeilen.filter(QStringLiteral("Gefunden Excel-Datei '%1'").arg(mappe)).isEmpty());
    EXPECT_FALSE(log.zeilen.filter(QStringLiteral("ERROR|Fehler beim Öffnen der Datei %1").arg(mappe)).isEmpty())
        << log.zeilen.join(QLatin1Char('\n')).toStdString();
    // Without corrections: both interruptions of the cause.
    EXPECT_EQ(zelle(ausgabe(), QStringLiteral("VNB-Angaben"), 107, 6), QStringLiteral("2"));
}

// With zeros throughout, the current values of each year are compared and the corrections workbook
// lying ready in the folder is not even searched for.
TEST_F(BnaExcelKorrekturen, NurAktuelleWerteVergleichenJedesJahrOhneKorrekturmappe)
{
    orvesta::test::CBoxAntworten boxen;
    // Reported interruptions in every year, none stored: every year differs.
    for (int j = JAHR; j < JAHR + 3; ++j) schreibe_berichtsjahr(j);
    schreibe_korrekturmappe(korrekturmappe(".xlsx"));
    const struct {
        const char* name;
        Schreiber schreiber;
        std::vector<SBlatt> (*vorlage)(int);
        // The yes/no cells of the comparison result.
        const char* blatt;
        int zeile;
        // One column for each of the three years; all of them must show the difference, not just
        // the year that has a corrections workbook.
        std::vector<int> spalten;
        const char* text;
    } faelle[] = {
        {"2013", bna_excel_2013, vorlage_2013, "C. VU Niederspannung", 16, {4, 5, 6}, "ja, Abweichung *"},
        {"2013", bna_excel_2013, vorlage_2013, "D. VU Mittelspannung", 17, {4, 5, 6}, "ja, Abweichung *"},
        {"2016", bna_excel_2016, vorlage_2016, "1_Allgemeine_Angaben", 70, {6, 8, 10}, "ja, Abweichungen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(ausgabe());
        orvesta::test::CLogMitschnitt log;
        EXPECT_EQ(fuehre_aus(f.schreiber, f.vorlage(JAHR), QStringLiteral("000000")), QString());
        // The log line that the other tests require when a workbook is found must be missing here.
        EXPECT_TRUE(log.zeilen.filter(QStringLiteral("Gefunden Excel-Datei")).isEmpty());
        for (int s : f.spalten)
            EXPECT_EQ(zelle(ausgabe(), QString::fromUtf8(f.blatt), f.zeile, s), QString::fromUtf8(f.text)) << s;
    }
    // Checked once after the loop, so it covers the runs of all cases together.
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
