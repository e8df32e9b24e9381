// Import description of the Excel and CSV imports: a text file that maps
// column headings of a data file to the program's field names and says how
// each value is treated (text, "Datum", "Zeit", a numbered tag or a mapping
// file). Reads the description and the data file's headings at
// construction, then hands out one row at a time. Failures are logged,
// never raised.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QTime>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

class CQExcel;
class CQIODatei;
class CQLogBase;

class CImportConfig : public QObject {
    Q_OBJECT
public:
    // (field name, kind); mapped columns are kept under the empty kind.
    using Schluessel = std::pair<CQString, CQString>;
    using Werte = std::map<Schluessel, CQString>;

    // log: the job's log (not owned, may be null). Reads everything (lesen).
    CImportConfig(const CQString& beschreibungsdatei, const CQString& datendatei, CQLogBase* log);
    // Calls schliessen.
    ~CImportConfig() override;

    void lesen();
    // Clears the row values and reads one row: Excel the given row, CSV the
    // next data line (the number is ignored).
    void lese_zeile(int zeile);
    Werte gib_zeilenwerte() const { return fzeilenwerte; }
    // Empty when nothing is stored under (feld, art).
    CQString gib_wert(const CQString& feld, const CQString& art) const;
    int gib_kopfzeile() const { return fkopfzeile; }
    bool ist_feld_vorhanden(const CQString& feld) const;
    // Day.month.year (two-digit years below 60 as 20xx), yyyy-MM-ddThh:mm:ss,
    // or a workbook's day number counted from 30 December 1899 with the time
    // of day as its fraction; invalid for any other text.
    QDate gib_datum(const CQString& wert) const;
    QTime gib_zeit(const CQString& wert) const;
    QDateTime gib_datumzeit(const CQString& wert) const;
    void schliessen();

    bool ist_excel() const { return fist_excel; }
    const CQString& gib_fehlertext() const { return ffehlertext; }
    const std::map<Schluessel, int32_t>& gib_spalten() const { return fspalten; }

    // (heading row, heading) of feld in a description, without opening any
    // data file; (1, "") when the file cannot be read.
    static std::pair<int, CQString> gib_bezeichner(const CQString& beschreibungsdatei,
                                                   const CQString& feld);

private:
    void lies_kopfzeilennummer();
    bool lies_ueberschriften(std::map<CQString, int32_t>& ueberschriften);
    void lies_mappingdateien();
    CQString behandle(const CQString& art, const CQString& wert, CQString& art_im_schluessel);
    void melde(const CQString& text);

    CQLogBase* flog = nullptr;
    bool fist_excel = false;
    std::unique_ptr<CQIODatei> fcsv_datei;
    std::unique_ptr<CQExcel> fexcel_zugriff;
    CQString ffehlertext;
    CQString fbeschreibungsdatei;
    CQString fdatendatei;
    int32_t fkopfzeile = 1;
    std::map<Schluessel, int32_t> fspalten;
    Werte fzeilenwerte;
    std::map<Schluessel, CQString> fmapping;
};
