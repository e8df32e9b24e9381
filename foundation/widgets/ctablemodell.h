// In-memory table with typed columns. Every cell keeps a ready display text
// beside its typed value, so the outputs (table widget, HTML rows, Excel
// sheet, CSV, dump) only read texts, colour codes and column types.
//
// Failed checks log at ERROR in "Orvesta.CTableModell" and throw CQFehler
// (PROGRAMMIERFEHLER, no class); the model stays unchanged.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/ebool.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QTime>

#include <vector>

class CQExcel;
class CQStringSteuer;
class CTable;
class QTextStream;
template <class T>
class CVariableSteuer;

// Column types; any other stored value behaves like eunbekannt.
enum ESpaltenTyp : int {
    eunbekannt = 0,
    eint = 1,
    edouble = 2,
    estring = 3,
    edatetime = 4,
    edate = 5,
    etime = 6
};

// "/Orvesta/CSV-Seperator" (";"): field separator of CSV lines.
CQStringSteuer& gib_sv_csv_separator();
// "/Orvesta/CSV-Dezimalpunkt" (yes): yes keeps "." in CSV numbers, no writes ",".
CVariableSteuer<EBool>& gib_sv_csv_dezimalpunkt();
// "/Orvesta/Ersetzen Zeilenumbruch in Excel" (no): multi-line texts over sheet rows.
CVariableSteuer<EBool>& gib_sv_excel_zeilenumbruch();
// "/Privat/Auswertung/ExcelKonf" (no): empty Excel cells get a single blank.
CVariableSteuer<EBool>& gib_sv_excel_konf();

// RFC 4180: a field holding the separator's first character, a quote or a
// line break is put in quotes, inner quotes doubled.
QString csv_feld(const QString& feld, const QString& trenner);
// A text beginning with "=", "+", "-" or "@" (and longer than that sign)
// led by an apostrophe; any other text unchanged.
QString csv_text_entschaerft(const QString& text);

class CTableModell : public QObject, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    class CReihe : public CObjekt {
    public:
        ORV_KLASSE

        // One entry per column in each vector: colour -1, empty text,
        // 99999999.0, null date-time, date and time, no object.
        CReihe(int zeile, int spalten);
        ~CReihe() override;

        // Writes nothing.
        void ausgabe(std::ostream& os) const override;

        // Throws for a column outside the row's numbers.
        void setzeWert(int spalte, double wert);
        double gibWert(int spalte) const;

        int fzeile;
        std::vector<int> ffarben;
        std::vector<CQString> ftexte;
        std::vector<QDateTime> fdatumZeiten;
        std::vector<QDate> fdaten;
        std::vector<QTime> fzeiten;
        std::vector<double> fwerte;
        void* fobjekt = nullptr;
    };

    CTableModell(QObject* parent, const CQString& name);
    CTableModell(const CTableModell&) = delete;
    CTableModell& operator=(const CTableModell&) = delete;
    // Deletes the rows, never the objects attached to them.
    ~CTableModell() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Size. Changing either count rebuilds the rows and loses the cells.
    void setzeAnzahlSpalten(int n);
    void setzeAnzahlReihen(int n);
    // Deletes the rows; both counts become 0.
    void leere();
    int gibAnzahlReihen() const { return fanzahlReihen; }

    // Columns.
    void setTyp(int spalte, int typ);
    // Columns von to bis - 1.
    void setTyp(int von, int bis, int typ);
    int typ(int spalte) const;
    // An empty tool tip keeps the previous one.
    void setHorizontalLabel(int spalte, const CQString& label, const CQString& tooltip);
    // A bad column throws std::out_of_range.
    CQString gibHorizontalLabel(int spalte) const;
    // A bad column is logged and gives an empty text.
    CQString gibTooltip(int spalte) const;
    void setzeEinheit(int spalte, const CQString& einheit);
    CQString gibEinheit(int spalte) const;
    // First column with exactly that label, else -1.
    int gibSpalte(const CQString& label) const;

    // Cells.
    void setFarb(int reihe, int spalte, int code);
    int gibFarbe(int reihe, int spalte) const;
    void setText(int reihe, int spalte, const CQString& text);
    CQString gibText(int reihe, int spalte) const;
    // format: 'e', 'E', 'f', 'g' or 'G'; '.' as decimal point.
    void setWert(int reihe, int spalte, double wert, char format, int genauigkeit);
    double gibWert(int reihe, int spalte) const;
    void setDateTime(int reihe, int spalte, const QDateTime& zeit);
    QDateTime gibDateTime(int reihe, int spalte) const;
    void setDate(int reihe, int spalte, const QDate& datum);
    QDate gibDate(int reihe, int spalte) const;
    void setTime(int reihe, int spalte, const QTime& zeit);
    QTime gibTime(int reihe, int spalte) const;
    void setObjekt(int reihe, void* objekt);
    void* gibObjekt(int reihe) const;

    // Stable sort of the rows von to bis - 1 by the column's type; a bad
    // range is ignored.
    virtual void sortColumn(int spalte, int von, int bis, bool aufsteigend);
    // Toggles the column's direction.
    virtual void sortColumn(int spalte, int von, int bis);
    virtual void sortColumn(int spalte);
    void sortColumn(int spalte, bool aufsteigend);

    // Sum of column scol over rows aarow to abrow into row asumrow.
    void bildeSumme(int scol, int aarow, int abrow, int asumrow, char format, int genauigkeit);
    // Rows 0 to n - 2 into the last row.
    void bildeSumme(int scol, char format, int genauigkeit);

    // Outputs (ctablemodell_ausgabe.cpp); none changes the model.

    void zeigeInTabelle(CTable& tabelle) const;
    // The table rows without the enclosing table element; data HTML-escaped.
    CQString gibHtmlZeilen(const bool& wechselfarben, const bool& summenzeile,
                           const bool& cssKlassen) const;
    // Writes into the current sheet through the registered Excel output
    // (excelausgabe.h). false when none is registered (reported) or a cell
    // write failed.
    bool schreibeExcel(CQExcel& excel, const bool& transponiert, const int& startZeile) const;
    // CSV lines with the separator and decimal settings; fields that hold the
    // separator or a quote are quoted.
    void schreibeCsv(QTextStream& zevav) const;
    // The same with the given separator and decimal mark (no setting read).
    void schreibe_csv(QTextStream& zevav, const QString& trenner, bool dezimalkomma) const;
    // The file with ";" and the system locale's decimal point; the settings
    // stay untouched. Empty on success, else the error text.
    CQString speichereCsv(CQString dateiname) const;
    // Diagnostic dump.
    void ausgeben(QTextStream& zevav) const;

    // Column and direction of the most recent sort of any model.
    static int fsortSpalte;
    static bool fsortAufsteigend;

protected:
    // The row is in 0 .. fanzahlReihen - 1 and has a row object.
    bool ist_reihe(int reihe) const;
    bool ist_spalte(int spalte) const;
    void baue_reihen();

    int fanzahlReihen = -1;
    int fanzahlSpalten = -1;
    std::vector<int> fsortierung;
    std::vector<CQString> flabels;
    std::vector<CQString> ftooltips;
    std::vector<int> ftypen;
    std::vector<CReihe*> freihen;
    std::vector<CQString> feinheiten;
    CQString fname;
};
