// Import of a gas survey workbook of the former BNetzA format: one new net
// from the basic data and one fault with one supply stage per interruption
// row, created and saved in the gas database.
#pragma once

#include "foundation/widgets/czeitvdn.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <memory>

class CCMessageBox;
class CGasNetz;
class CGasStoerung;
class CQExcel;

// The cells of the current sheet: text and value (date, time, date and
// time, number or text, as the workbook holds it). Rows and columns from 1.
class CGasErhebungsZellen {
public:
    virtual ~CGasErhebungsZellen();
    virtual QString text(int zeile, int spalte) = 0;
    virtual QVariant wert(int zeile, int spalte) = 0;

    // A date value, or a text that reads as a date ("05.03.2024"); plain
    // numbers are no dates.
    QDate datum(int zeile, int spalte);
    // A time value (also the time of a date-and-time value).
    QTime zeit(int zeile, int spalte);
    // The time part of a date-and-time value; none for a date alone.
    QTime zeit_des_datums(int zeile, int spalte);
};

// The cells of an open workbook's current sheet.
class CGasErhebungsExcelZellen : public CGasErhebungsZellen {
public:
    explicit CGasErhebungsExcelZellen(CQExcel& excel) : fexcel(excel) {}
    QString text(int zeile, int spalte) override;
    QVariant wert(int zeile, int spalte) override;

private:
    CQExcel& fexcel;
};

// Row r of the interruption sheet as a new fault of the net with its one
// supply stage (not in the fault list, not stored); null when A(r) holds
// no date. Missing or invalid cause, group and extent are logged.
std::unique_ptr<CGasStoerung> lies_gas_erhebungszeile(CGasErhebungsZellen& zellen, int zeile, CGasNetz& netz,
                                                      int jahr, const QString& evu);

struct SGasErhebungsImportErgebnis {
    // False when the import ended before the rows (nothing to summarise).
    bool durchgelaufen = false;
    QStringList bericht;
    // Faults created and saved, and rows that were lost or saved only in part.
    int gespeichert = 0;
    int fehlerhaft = 0;
};

// Imports the workbook with the named basic-data sheet; start is the time
// the import began (creation and change date of the net).
SGasErhebungsImportErgebnis importiere_gas_erhebungsbogen_datei(const QString& mappe, const QString& grunddatenblatt,
                                                               const CZeitVDN& start);

// The summary box of a finished import (shown with exec).
CCMessageBox* baue_gas_erhebungsbogen_zusammenfassung(const QStringList& zeilen);

// The command: file and sheet dialog, import, summary.
void importiere_gas_erhebungsbogen();
