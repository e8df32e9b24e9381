// The result of one evaluation as a typed table model: has the evaluation
// computed by the server's evaluation service, fills the model from its
// rows, copies it into the result window's table, sorts it and writes it
// as CSV, Excel sheet or HTML rows.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/ctablemodell.h"

#include <QObject>
#include <QString>

class CBasisAuswertungen;
class CQExcel;
class QTableWidget;
class QTextStream;

class CBasisAuswertungAbstraktion : public QObject {
    Q_OBJECT
public:
    CBasisAuswertungAbstraktion();
    ~CBasisAuswertungAbstraktion() override;

    void setze_auswertung(CBasisAuswertungen* auswertung);

    // Has the evaluation computed and fills the model; the mode is not
    // used. False when nothing was filled (no evaluation, failed service
    // call, no first row, cancel request).
    bool fuelle_modell(const int& modus);
    // Copies the model into the table; alternating row colours exactly when
    // the last filling found no cell colours of the evaluation.
    void uebertrage_in_tabelle(QTableWidget* tabelle);
    // All rows; the direction alternates per column, ascending first.
    void sortiere(int spalte);
    void sortiere(int spalte, bool aufsteigend);

    // The model as HTML table rows (cells and headings escaped).
    CQString& gib_html(CQString& out, const bool& mit_klassen);
    // The model as CSV text, preceded by the header block when kopf is set.
    QString gib_csv_text(const CQString& kopf);
    // The current sector interface's name of the evaluation type, or
    // "?name BasisAuswertungAbstraktion?" without one.
    CQString gib_auswertungsname(int typ);
    // The header block into the Excel sheet when excel is given, else into
    // the stream.
    void schreibe_kopfblock(const CQString& kopf, CQExcel* excel, QTextStream* stream);

    // Writes the model as Excel sheet ("xlsx", "xls") or CSV file; the
    // result is empty on success, else the reason.
    virtual CQString& exportiere(CQString& fehlertext, const bool& transponiert, const CQString& kopf,
                                 const CQString& format, const CQString& datei, const CQString& blatt,
                                 const bool& interaktiv);

    // Whether the table is to use alternating row colours (set by the last
    // filling).
    bool mit_wechselfarben() const { return fwechselfarben; }
    // Whether the last computation failed (the model keeps what it held).
    bool ist_fehlgeschlagen() const { return ffehlgeschlagen; }

    CTableModell fmodell;
    CBasisAuswertungen* fauswertung = nullptr;

protected:
    // The model from the evaluation's computed rows (the part of
    // fuelle_modell after the service call).
    bool uebernimm_ergebnis();
    // A failed computation: logged (a general text when it gave none).
    bool melde_fehlschlag(const CQString& fehlertext);

private:
    int gib_sortierbare_zeilen() const;

    bool fwechselfarben = true;
    int fspalten = 0;
    bool fsummenzeile = false;
    bool ffehlgeschlagen = false;
};
