// Miscellaneous imports and passes over the electricity data that no
// command of the system starts.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>
#include <QStringList>

class Cmisc {
public:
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
