/*
 * Keeps one process-wide pointer, null at first, behind a setter and a getter; setting another one
 * replaces it.
 */
#include "foundation/widgets/excelausgabe.h"

namespace {

CExcelAusgabe*& registrierte_ausgabe()
{
    static CExcelAusgabe* ausgabe = nullptr;
    return ausgabe;
}

}  // namespace

CExcelAusgabe::~CExcelAusgabe() = default;

void setze_excel_ausgabe(CExcelAusgabe* ausgabe)
{
    registrierte_ausgabe() = ausgabe;
}

CExcelAusgabe* gib_excel_ausgabe()
{
    return registrierte_ausgabe();
}
