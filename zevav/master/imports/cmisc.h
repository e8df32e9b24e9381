// Class-level imports and passes over the electricity data: the
// regulator's interruption XML from a workbook, the faults of the fixed
// networks workbook, customer counts of the stages from the station table,
// the relevance flag of all stages, the split of the compound station
// columns of fault locations and stages, and the texts of the code text
// table.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QString>
#include <QStringList>

class Cmisc {
public:
    ORV_NUR_RECORD

    // The regulator's supply-interruption transaction as XML, written from
    // the workbook "bna_versorgungsunterbrechungen.xls" of the document
    // folder into the same name with ".xml".
    static void BNAExcelXML();
    // The faults of the fixed low-voltage network (2006, "0494", voltage
    // group 0, "00001") from the workbook "vantrik-netze.xls" of the
    // document folder: one fault per row from row 6; a fault loaded already
    // is emptied and filled again. With a database the faults are saved in
    // one transaction afterwards (nothing of them when the save fails).
    static void importiere_stoerungen_netzdatei();
    // Sets the interrupted customers of every stage of the loaded
    // medium-voltage faults from "AKTIVE_ANLAGEN" of the stage's station and
    // stores every fault open for writing.
    static void korrigiere_vu_kunden();
    // Marks every stage of every loaded fault as relevant; stores nothing.
    static void setze_vu_vdnrelevant();
    // Fills the single-value columns of ux_fehlerorte and ux_versorgu from
    // their tab-separated compound columns.
    static void erweitern_spalten_VADRO();
    // The text of code type and code in ux_zevav_code_texte; empty when
    // there is none.
    static CQString gib_text_zu_kennziffer(const CQString& typ, const CQString& kennziffer);
    // One customer's supply interruptions from a workbook chosen in the file
    // dialog (sheet "Tabelle1", station ids from "idstationen"): networks
    // found or created, one fault per fault number, one stage per row.
    static void importiere_vu_excel();
};

namespace bna_excel {

// The field name of a heading cell: trimmed, every "VSU" made "vsu".
QString feldname(const QString& zelle);
// The value written for a trimmed cell text of that field.
QString wandle(const QString& feld, const QString& text);
// The run of BNAExcelXML on the given files.
void schreibe(const CQString& mappe, const CQString& ausgabe);

}  // namespace bna_excel

namespace netzdatei {

constexpr int KEIN_WERT = 99999999;

// One row of the fixed networks workbook, from the cell texts of columns 1
// to 6 (trimmed).
struct SZeile {
    int tag = 0, monat = 0, jahr = 0;
    int stunde = 0, minute = 0, sekunde = 0;
    bool anlass46 = false;
    int ursache = KEIN_WERT;  // column 4
    int dauer = KEIN_WERT;    // minutes
    int kunden = KEIN_WERT;
    bool gueltig = true;
};
SZeile deute(const QStringList& zellen);
// Cause number of column 4 (KEIN_WERT: unchanged), location code, force
// majeure.
struct SUrsache {
    int anlass = KEIN_WERT;
    const char* fehlerort = "000";
    bool hoehere_gewalt = false;
};
SUrsache ursache(int code);
// The run on the given workbook.
void importiere(const CQString& mappe);

}  // namespace netzdatei

namespace vu_excel {

constexpr int KEIN_WERT = 99999999;

// One row of the sheet "idstationen".
struct CStationsKennung {
    QString fstation;
    QString fkennung;
    QString fspannung;
    double fleistung = KEIN_WERT;
    int fkunden = KEIN_WERT;
};
CStationsKennung deute_kennung(const QStringList& zellen);

// One row of the interruption sheet, from the cell texts of columns 1 to
// 12 (trimmed).
struct SZeile {
    QString nummer;  // the full fault number
    int jahr = 0;
    QString spannung;
    QString netz_nr;
    QString fehlerort;
    QString anlass;
    QString stationsname;
    QString stationsnummer;
    QString abzweig;
    QString beginn, ende, erstellt;
};
SZeile deute(const QStringList& zellen);
// Second part of the fault number at "_"; below 1900 plus 1900.
int berichtsjahr(const QString& nummer);
// "01" ... "22" of the voltage texts 10 ... 220, else "00001".
QString netznummer(const QString& spannung);
// Name words and station number; "0" when no part converts.
void zerlege_station(const QString& text, QString& name, QString& nummer);
QString anlass_code(const QString& anlass);
// The location code of the fault's capture mode; anlass50 when the code
// also sets the cause to "50".
QString fehlerort_code(const QString& code, int erfassungsmodus, bool& anlass50);

// The run on the given workbook and interruption sheet.
void importiere(const CQString& mappe, const CQString& blatt);

}  // namespace vu_excel
