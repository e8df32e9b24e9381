/*
 * Writes remark rows into the remarks sheet of a yearly Excel template, and derives such remarks
 * by comparing the reported network figures of a year with the stored ones. The year-named change
 * functions load both sets, skip a year without reported figures, and pass each difference to the
 * row writer of the chosen layout. The caller's row counter runs through all of this, so several
 * years can be written one below the other. Two globals, set for the lifetime of a CBNAExcelLauf
 * object, switch on the log output and the copying of template rows; without them the remarks are
 * still written.
 */
#include "zevav/bna/bna_anmerkungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "zevav/bna/bna_excel_gemeinsam.h"
#include "zevav/bna/cbnanetz.h"

#include <QDebug>
#include <QObject>

#include <cmath>

// Last remark row that the template already provides; rows beyond it are first copied from the row
// above. 0 turns the copying off.
int g_letzte_vorlagenzeile_anmerkung = 0;
// Borrowed, not owned: it is only set and cleared here, so the log has to outlive the run. While
// it is null, the log entries are skipped and the debug output remains.
CQLogBase* g_bna_excel_protokoll = nullptr;

// Runs do not nest. A second object overwrites both globals, and its end clears them for the outer
// one as well.
CBNAExcelLauf::CBNAExcelLauf(CQLogBase* protokoll, int letzte_vorlagenzeile_anmerkung)
{
    g_bna_excel_protokoll = protokoll;
    g_letzte_vorlagenzeile_anmerkung = letzte_vorlagenzeile_anmerkung;
}

// Resets to the idle state instead of restoring earlier values, so that no later writer uses a log
// that may be gone.
CBNAExcelLauf::~CBNAExcelLauf()
{
    g_bna_excel_protokoll = nullptr;
    g_letzte_vorlagenzeile_anmerkung = 0;
}

// Gives the text for a cell, not the name used to select a sheet. There are two number ranges, 1
// to 8 and 11 to 21; 9, 10 and anything else give "Unbekannt". The change remarks use 3 and 14 for
// customers, 4 and 16 for the power figures.
CQString gib_blattname(int nummer)
{
    switch (nummer) {
    case 1: return CQString(QObject::tr("Definitionen"));
    case 2: return CQString(QObject::tr("Allgemeine Angaben"));
    case 3: return CQString(QObject::tr("Niederspannung"));
    case 4: return CQString(QObject::tr("Mittelspannung"));
    case 5: return CQString(QObject::tr("Abweichungen VU 2013"));
    case 6: return CQString(QObject::tr("Abweichungen VU 2014"));
    case 7: return CQString(QObject::tr("Abweichungen VU 2015"));
    case 8: return CQString(QObject::tr("Erläuterungen des E-VNB"));
    case 11: return CQString(QObject::tr("Definitionen"));
    case 12: return CQString(QObject::tr("Erlösobergrenze (EOG), Kostenstellenrechnung und dnbK im Jahr 2015"));
    case 13: return CQString(QObject::tr("Korrekturen von Angaben zu Versorgungsunterbrechungen"));
    case 14: return CQString(QObject::tr("Strukturparameter der Niederspannung"));
    case 15: return CQString(QObject::tr("Versorgungsunterbrechungen der Niederspannung"));
    case 16: return CQString(QObject::tr("Strukturparameter der Mittelspannung"));
    case 17: return CQString(QObject::tr("Versorgungsunterbrechungen der Mittelspannung"));
    case 18: return CQString(QObject::tr("Änderungen gegenüber der Datenmeldung nach § 52 EnWG für das Jahr 2013"));
    case 19: return CQString(QObject::tr("Änderungen gegenüber der Datenmeldung nach § 52 EnWG für das Jahr 2014"));
    case 20: return CQString(QObject::tr("Änderungen gegenüber der Datenmeldung nach § 52 EnWG für das Jahr 2015"));
    case 21: return CQString(QObject::tr("Erläuterungen des Elektizitätsverteilnetzbetreibers"));
    default: return CQString(QObject::tr("Unbekannt"));
    }
}

// The exact name is tried first, and the one with a trailing blank only if that fails, so a
// workbook holding both gets the exact sheet.
bool setze_bna_blatt(CQExcel& excel, const CQString& blatt)
{
    return excel.setze_blatt(blatt) || excel.setze_blatt(CQString(blatt + QLatin1Char(' ')));
}

namespace {

void melde_blatt(const CQString& blatt, const char* methode)
{
    const CQString text(QObject::tr("Ausgabe in Blatt %1").arg(blatt));
    if (g_bna_excel_protokoll) protokolliere_meldung(E_INFO, nullptr, CQString(methode), text, g_bna_excel_protokoll);
    qDebug().noquote() << text;
}

// Has to succeed before any cell is written, because the writes carry no sheet name and go to the
// selected sheet. On false the writers leave without touching a cell.
bool waehle_blatt(CQExcel& excel, const CQString& blatt)
{
    if (setze_bna_blatt(excel, blatt)) return true;
    melde_bna_blatt_fehlt(blatt, false);
    return false;
}

// Has to run before the cells of the row are set, otherwise the copy would overwrite them. It
// relies on rows being filled in ascending order: with 40 as the last template row, row 41 is
// copied from 40 and row 42 from 41.
void kopiere_vorzeile(CQExcel& excel, int zeile)
{
    const int letzte = g_letzte_vorlagenzeile_anmerkung;
    if (letzte > 0 && zeile > letzte) excel.copy_paste(zeile - 1, 2, 8, zeile, false);
}

// The first remark stands in row 10, so row 10 becomes "10.1" for chapter "10" and row 12 becomes
// "10.3".
CQString zeilennummer(const char* kapitel, int zeile)
{
    return CQString(QStringLiteral("%1.%2").arg(QLatin1String(kapitel)).arg(zeile - 9));
}

// 2018 and 2020 layout.
bool schreibe_2018(const CQString& blatt, const char* methode, int blatt_b, int zeile, const CQString& zelle,
                   const CQString& anmerkung, CQExcel& excel)
{
    melde_blatt(blatt, methode);
    if (!waehle_blatt(excel, blatt)) return false;
    kopiere_vorzeile(excel, zeile);
    excel.setze_wert(zeile, 2, zeilennummer("10", zeile));
    excel.setze_wert(zeile, 4, gib_blattname(blatt_b));
    // Without a cell reference the column is left alone, so that the prefix never stands there by
    // itself.
    if (!zelle.isEmpty()) excel.setze_wert(zeile, 6, CQString(QStringLiteral("VBN-Angaben ") + zelle));
    excel.setze_wert(zeile, 8, anmerkung);
    return true;
}

// 2021 to 2023 layout.
bool schreibe_2021(const char* methode, int blatt_b, int zeile, const CQString& zelle, const CQString& anmerkung,
                   CQExcel& excel)
{
    // The sheet is the same for all three years; they differ only in the method name given to the
    // log. Compared with the 2018 layout, columns 4 and 6 are swapped: here the cell reference
    // comes first, then the sheet text.
    const CQString blatt(QStringLiteral("Erläuterungen_des_VNB"));
    melde_blatt(blatt, methode);
    if (!waehle_blatt(excel, blatt)) return false;
    kopiere_vorzeile(excel, zeile);
    excel.setze_wert(zeile, 2, zeilennummer("9", zeile));
    if (!zelle.isEmpty()) excel.setze_wert(zeile, 4, zelle);
    excel.setze_wert(zeile, 6, gib_blattname(blatt_b));
    excel.setze_wert(zeile, 8, anmerkung);
    return true;
}

}  // namespace

// The only layout with a caller-supplied text in column 1. It reports a missing sheet itself, with
// a message box and an error entry, and uses neither the run's log nor the row copying.
bool schreibe_anmerkung_2013(int zeile, const CQString& zelle, const CQString& spalte1, const CQString& anmerkung,
                             CQExcel& excel)
{
    const CQString blatt(QStringLiteral("I. Erläuterungen"));
    qDebug().noquote() << blatt;
    if (!setze_bna_blatt(excel, blatt)) {
        const CQString text(QStringLiteral("Konnte Blatt '%1' nicht finden.").arg(blatt));
        melde_kritisch(gib_hauptwidget(), gib_programmname(), text, KNOPF_OK, KNOPF_OK);
        CQCat::gib_instanz()->error(text);
        return false;
    }
    excel.setze_wert(zeile, 1, spalte1);
    excel.setze_wert(zeile, 2, zelle);
    excel.setze_wert(zeile, 3, anmerkung);
    return true;
}

// The only layout that shows both sheet texts, blatt_a and blatt_b. It writes no running number
// and copies no template row, so the rows must already exist in the form wanted.
bool schreibe_anmerkung_2016(int blatt_a, int blatt_b, int zeile, const CQString& zelle, const CQString& anmerkung,
                             CQExcel& excel)
{
    const CQString blatt(QStringLiteral("7_Erläuterungen_des_E-VNB"));
    const CQString text(QObject::tr("Ausgabe in Excel Blatt %1").arg(blatt));
    if (g_bna_excel_protokoll)
        protokolliere_meldung(E_INFO, nullptr, CQString("schreibe_anmerkung_2013"), text, g_bna_excel_protokoll);
    qDebug().noquote() << text;
    if (!waehle_blatt(excel, blatt)) return false;
    excel.setze_wert(zeile, 4, gib_blattname(blatt_a));
    excel.setze_wert(zeile, 6, gib_blattname(blatt_b));
    excel.setze_wert(zeile, 8, zelle);
    excel.setze_wert(zeile, 10, anmerkung);
    return true;
}

// The first sheet number is ignored here and in the later layouts; it keeps the parameter list
// equal to that of 2016.
bool schreibe_anmerkung_2018(int, int blatt_b, int zeile, const CQString& zelle, const CQString& anmerkung,
                             CQExcel& excel)
{
    return schreibe_2018(CQString(QStringLiteral("Erläuterungen")), "schreibe_anmerkung_2018", blatt_b, zeile, zelle,
                         anmerkung, excel);
}

bool schreibe_anmerkung_2020(int, int blatt_b, int zeile, const CQString& zelle, const CQString& anmerkung,
                             CQExcel& excel)
{
    return schreibe_2018(CQString(QStringLiteral("Bemerkungen")), "schreibe_anmerkung_2020", blatt_b, zeile, zelle,
                         anmerkung, excel);
}

bool schreibe_anmerkung_2021(int, int blatt_b, int zeile, const CQString& zelle, const CQString& anmerkung,
                             CQExcel& excel)
{
    return schreibe_2021("schreibe_anmerkung_2021", blatt_b, zeile, zelle, anmerkung, excel);
}

bool schreibe_anmerkung_2022(int, int blatt_b, int zeile, const CQString& zelle, const CQString& anmerkung,
                             CQExcel& excel)
{
    return schreibe_2021("schreibe_anmerkung_2022", blatt_b, zeile, zelle, anmerkung, excel);
}

bool schreibe_anmerkung_2023(int, int blatt_b, int zeile, const CQString& zelle, const CQString& anmerkung,
                             CQExcel& excel)
{
    return schreibe_2021("schreibe_anmerkung_2023", blatt_b, zeile, zelle, anmerkung, excel);
}

namespace {

// Relates the difference to the value of larger magnitude, so the order of a and b does not
// matter. At 1 percent, 100 and 99.5 are equal (0.005), 100 and 98 are not (0.02). Values of
// opposite sign give a ratio above 1 and so differ.
bool vergleiche_relativ(double a, double b, double prozent)
{
    // Magnitudes below this count as zero, which keeps the division away from a zero divisor. Two
    // zeros are equal; zero against anything else differs whatever the percentage.
    const double klein = 1e-100;
    const bool a_null = std::fabs(a) < klein;
    const bool b_null = std::fabs(b) < klein;
    if (a_null && b_null) return true;
    if (a_null || b_null) return false;
    const double m = std::fabs(a) > std::fabs(b) ? a : b;
    const double o = std::fabs(a) > std::fabs(b) ? b : a;
    return std::fabs((m - o) / m) <= prozent / 100.0;
}

}  // namespace

bool ist_gleich_1prozent(double a, double b) { return vergleiche_relativ(a, b, 1.0); }

// Small figures get the wider tolerance, but only if both are below 1: 0.500 and 0.492 are equal
// (1.6 percent), 50 and 49.2 with the same ratio are not.
bool ist_gleich_1_2prozent(double a, double b)
{
    return vergleiche_relativ(a, b, a < 1.0 && b < 1.0 ? 2.0 : 1.0);
}

// The limit itself is excluded: a difference of exactly t counts as unequal, and with t = 0
// nothing is equal.
bool ist_gleich_absolut(double a, double b, double t) { return std::fabs(a - b) < t; }

namespace {

// Where a layout keeps the figures a remark refers to: one column letter for each year of the
// period, counted from its start year, and one row for each figure. A null letter marks a layout
// with only three years.
struct SVorlage {
    const char* buchstaben[4];
    int zeile_kunden;
    int zeile_ont;
    int zeile_lvt;
};

const SVorlage& gib_vorlage(EBNAVorlage v)
{
    static const SVorlage v2013{{"D", "E", "F", nullptr}, 6, 6, 7};
    static const SVorlage v2016{{"F", "H", "J", nullptr}, 8, 8, 9};
    static const SVorlage v2018{{"F", "G", "H", nullptr}, 57, 182, 183};
    static const SVorlage v2021{{"F", "G", "H", "I"}, 46, 83, 84};
    static const SVorlage v2022{{"F", "G", "H", "I"}, 36, 57, 58};
    switch (v) {
    case EBNAVorlage::V2013: return v2013;
    case EBNAVorlage::V2016: return v2016;
    case EBNAVorlage::V2018:
    case EBNAVorlage::V2020: return v2018;
    case EBNAVorlage::V2021: return v2021;
    case EBNAVorlage::V2022:
    case EBNAVorlage::V2023: break;
    }
    return v2022;
}

// The range test has to come before the array access. A year outside the period, or the fourth
// year of a three-year layout, gives "?", so the remark is still written, with a reference such as
// "?57".
QString gib_buchstabe(const SVorlage& vorlage, int versatz)
{
    if (versatz < 0 || versatz > 3 || !vorlage.buchstaben[versatz]) return QStringLiteral("?");
    return QLatin1String(vorlage.buchstaben[versatz]);
}

// spalte1 reaches only the 2013 layout and blatt_a takes effect only in that of 2016; for the
// others both are dropped.
bool schreibe_zeile(EBNAVorlage v, int blatt_a, int blatt_b, int zeile, const CQString& zelle,
                    const CQString& spalte1, const CQString& anmerkung, CQExcel& excel)
{
    switch (v) {
    case EBNAVorlage::V2013: return schreibe_anmerkung_2013(zeile, zelle, spalte1, anmerkung, excel);
    case EBNAVorlage::V2016: return schreibe_anmerkung_2016(blatt_a, blatt_b, zeile, zelle, anmerkung, excel);
    case EBNAVorlage::V2018:
    case EBNAVorlage::V2020: return schreibe_anmerkung_2018(blatt_a, blatt_b, zeile, zelle, anmerkung, excel);
    case EBNAVorlage::V2021: return schreibe_anmerkung_2021(blatt_a, blatt_b, zeile, zelle, anmerkung, excel);
    case EBNAVorlage::V2022:
    case EBNAVorlage::V2023: break;
    }
    return schreibe_anmerkung_2022(blatt_a, blatt_b, zeile, zelle, anmerkung, excel);
}

// Marker for a figure without a value. It is a whole number that a double holds exactly, so
// comparing with == is reliable.
constexpr double NICHT_GESETZT_WERT = 99999999.0;

// A figure without a value counts and reads as 0.
QString als_text(double wert)
{
    if (wert == NICHT_GESETZT_WERT) wert = 0.0;
    // Six significant digits: 1250.5 stays "1250.5", while 1234567 becomes "1.23457e+06".
    return QString::number(wert, 'g', 6);
}

// Takes over only figures that are flagged as set and do not hold the marker; the others keep
// their defaults. An invalid network returns the untouched default record.
BNA_Netzwerte_52EnWG werte_von(const CBNANetz& netz, bool gemeldet)
{
    BNA_Netzwerte_52EnWG w;
    if (!netz.fgueltig) return w;
    if (netz.ist_gesetzt(CBNANetz::KUNDEN) && netz.fkunden != 99999999u)
        w.anzahl_letztverbraucher = static_cast<int>(netz.fkunden);
    if (netz.ist_gesetzt(CBNANetz::WERT_MS_1) && netz.gib_nkt() != NICHT_GESETZT_WERT) w.leistung_ont = netz.gib_nkt();
    if (netz.ist_gesetzt(CBNANetz::WERT_MS_2) && netz.gib_lvt() != NICHT_GESETZT_WERT) w.leistung_lvt = netz.gib_lvt();
    // A reported network without a single positive power or customer figure counts as not loaded.
    // Otherwise a year that was never reported would produce a remark for each stored figure.
    // Stored figures count even when all are zero.
    w.geladen = !gemeldet || w.anzahl_letztverbraucher != 0 || w.leistung_ont > 0.0 || w.leistung_lvt > 0.0;
    return w;
}

// The stored network is loaded only after the reported one proved usable. A year without a report
// is a success: true is returned and zeile stays where it was.
bool schreibe_jahr(EBNAVorlage v, int startjahr, int jahr, int& zeile, const CQString& betriebsnummer,
                   const CQString& netznummer, const CQString& spalte1_kunden, const CQString& spalte1_leistung,
                   CQExcel& excel)
{
    const BNA_Netzwerte_52EnWG gemeldet =
        werte_von(CBNANetz(CBNANetz::BERICHTSDATEIEN, jahr, betriebsnummer, netznummer), true);
    if (!gemeldet.geladen) return true;
    const BNA_Netzwerte_52EnWG angepasst =
        werte_von(CBNANetz(CBNANetz::GESPEICHERT, jahr, betriebsnummer, netznummer), false);
    return schreibe_aenderungen_52enwg(v, startjahr, jahr, zeile, gemeldet, angepasst, spalte1_kunden,
                                       spalte1_leistung, excel);
}

}  // namespace

// Writes up to three rows, in the order customers, ONT, LVT, and leaves zeile at the next free
// row. A failed row makes the result false but does not stop the remaining ones.
bool schreibe_aenderungen_52enwg(EBNAVorlage vorlage, int startjahr, int jahr, int& zeile,
                                 const BNA_Netzwerte_52EnWG& gemeldet, const BNA_Netzwerte_52EnWG& angepasst,
                                 const CQString& spalte1_kunden, const CQString& spalte1_leistung, CQExcel& excel)
{
    if (!gemeldet.geladen) return true;
    const SVorlage& v = gib_vorlage(vorlage);
    const QString buchstabe = gib_buchstabe(v, jahr - startjahr);
    bool ergebnis = true;
    const auto schreibe = [&](int blatt_a, int blatt_b, int vorlagenzeile, const CQString& spalte1,
                              const QString& anmerkung) {
        // The counter moves on even if the write fails. Starting at 10 with two differences, rows
        // 10 and 11 are used and the caller gets 12 back.
        const int z = zeile++;
        // For the 2018 layout with start year 2013, the year 2015 has offset 2 and thus letter H;
        // a customer remark then refers to "H57".
        const CQString zelle(buchstabe + QString::number(vorlagenzeile));
        if (!schreibe_zeile(vorlage, blatt_a, blatt_b, z, zelle, spalte1, CQString(anmerkung), excel))
            ergebnis = false;
    };
    // Customers are compared exactly, since they are counts; a difference of one already gives a
    // remark.
    if (gemeldet.anzahl_letztverbraucher != angepasst.anzahl_letztverbraucher) {
        schreibe(3, 14, v.zeile_kunden, spalte1_kunden,
                 QStringLiteral("Jahr %1 - Anzahl der Letztverbraucher geändert. Meldung §52 EnWG: %2 Angepasster "
                                "Wert: %3")
                     .arg(jahr)
                     .arg(gemeldet.anzahl_letztverbraucher == 99999999 ? 0 : gemeldet.anzahl_letztverbraucher)
                     .arg(angepasst.anzahl_letztverbraucher == 99999999 ? 0 : angepasst.anzahl_letztverbraucher));
    }
    // Power figures may deviate by 1 percent without a remark: 630 against 633 is about 0.5
    // percent and passes, 630 against 650 is about 3.1 percent and gives a row.
    if (!ist_gleich_1prozent(gemeldet.leistung_ont, angepasst.leistung_ont)) {
        schreibe(4, 16, v.zeile_ont, spalte1_leistung,
                 QStringLiteral("Jahr %1 - Leistung ONT geändert. Meldung §52 EnWG: %2 Angepasster Wert: %3")
                     .arg(jahr)
                     .arg(als_text(gemeldet.leistung_ont), als_text(angepasst.leistung_ont)));
    }
    if (!ist_gleich_1prozent(gemeldet.leistung_lvt, angepasst.leistung_lvt)) {
        schreibe(4, 16, v.zeile_lvt, spalte1_leistung,
                 QStringLiteral("Jahr %1 - Leistung LVT geändert. Meldung §52 EnWG: %2 Angepasster Wert: %3")
                     .arg(jahr)
                     .arg(als_text(gemeldet.leistung_lvt), als_text(angepasst.leistung_lvt)));
    }
    return ergebnis;
}

bool schreibe_aenderungen_52enwg_2013(int startjahr, int jahr, int& zeile, const CQString& betriebsnummer,
                                      const CQString& netznummer, const CQString& spalte1_kunden,
                                      const CQString& spalte1_leistung, CQExcel& excel)
{
    return schreibe_jahr(EBNAVorlage::V2013, startjahr, jahr, zeile, betriebsnummer, netznummer, spalte1_kunden,
                         spalte1_leistung, excel);
}

// JAHR is pasted into both the function name and the enumerator, so it must be a literal year for
// which EBNAVorlage has a V value. It fixes the layout, whereas the parameter jahr selects the
// year whose figures are compared. The column 1 texts are empty because these layouts do not use
// them.
#define ORV_AENDERUNGEN_52ENWG(JAHR)                                                                           \
    bool schreibe_aenderungen_52enwg_##JAHR(int startjahr, int jahr, int& zeile, const CQString& betriebsnummer, \
                                            const CQString& netznummer, CQExcel& excel)                        \
    {                                                                                                          \
        return schreibe_jahr(EBNAVorlage::V##JAHR, startjahr, jahr, zeile, betriebsnummer, netznummer, CQString(), \
                             CQString(), excel);                                                               \
    }

// Defines schreibe_aenderungen_52enwg_2016 and its siblings; a text search for the full names does
// not lead here.
ORV_AENDERUNGEN_52ENWG(2016)
ORV_AENDERUNGEN_52ENWG(2018)
ORV_AENDERUNGEN_52ENWG(2020)
ORV_AENDERUNGEN_52ENWG(2021)
ORV_AENDERUNGEN_52ENWG(2022)
ORV_AENDERUNGEN_52ENWG(2023)
