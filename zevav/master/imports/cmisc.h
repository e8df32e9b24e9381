// Miscellaneous imports and passes over the electricity data that no
// command of the system starts.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QObject>
#include <QString>

class Cmisc : public QObject {
    Q_OBJECT
public:
    // The regulator's supply-interruption transaction as XML, written from
    // the workbook "bna_versorgungsunterbrechungen.xls" of the document
    // folder into the same name with ".xml".
    static void BNAExcelXML();
};

namespace bna_excel {

// The field name of a heading cell: trimmed, every "VSU" made "vsu".
QString feldname(const QString& zelle);
// The value written for a trimmed cell text of that field.
QString wandle(const QString& feld, const QString& text);
// The run of BNAExcelXML on the given files.
void schreibe(const CQString& mappe, const CQString& ausgabe);

}  // namespace bna_excel
