// Cell writers of the Excel facade CQExcel, which lives in a later layer.
// That layer registers its implementation at start-up; until then the table
// outputs report that Excel output is not available and fail.
#pragma once

class CQExcel;
class CQString;
class QVariant;

class CExcelAusgabe {
public:
    virtual ~CExcelAusgabe();

    // Rows and columns count from 1. Each returns whether the write succeeded.
    virtual bool schreibe_zelle(CQExcel& excel, int zeile, int spalte, const CQString& text) = 0;
    // nachkommastellen 0 keeps the number's shortest form.
    virtual bool schreibe_zahl(CQExcel& excel, int zeile, int spalte, double zahl,
                               int nachkommastellen) = 0;
    virtual bool schreibe_wert(CQExcel& excel, int zeile, int spalte, const QVariant& wert) = 0;
};

// Not owned; null removes it.
void setze_excel_ausgabe(CExcelAusgabe* ausgabe);
CExcelAusgabe* gib_excel_ausgabe();
