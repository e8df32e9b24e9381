// The $-variable table of the report module: one entry per variable name,
// filled by the general, the fault-location/stage and the customer tables.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QHash>
#include <QString>

#include <functional>

class CStoerung;
class CZeitVDN;

// A value and whether it is HTML already (table rows, converted remarks);
// plain text values are escaped when a line is written as HTML.
struct SBerichtswert {
    CQString text;
    bool html = false;
};

// What one variable request sees.
struct SVariablenkontext {
    const CStoerung& stoerung;
    int index;
    // "%1" with the CSV decimal point setting on, else "%L1".
    QString zahlform;
};

using FBerichtsvariable = std::function<SBerichtswert(const SVariablenkontext&)>;
using CVariablentabelle = QHash<QString, FBerichtsvariable>;

void fuege_allgemeine_variablen_hinzu(CVariablentabelle& tabelle);
void fuege_stufenvariablen_hinzu(CVariablentabelle& tabelle);
void fuege_kundenvariablen_hinzu(CVariablentabelle& tabelle);
// The entries that exist only under one customer version (25, 24); false
// when the version has no entry for the name (customer version 24 then
// answers with an empty text).
bool gib_versionsvariable(unsigned version, const QString& name, const SVariablenkontext& kontext,
                          SBerichtswert& wert);

// The value for the current report fault; bekannt false for a name that no
// table knows (the value is then the unknown-name answer).
SBerichtswert gib_berichtswert(const CQString& name, int index, bool& bekannt);

namespace berichtswerte {

inline SBerichtswert text(const QString& t) { return {CQString(t), false}; }
inline SBerichtswert html(const QString& t) { return {CQString(t), true}; }
CQString tr(const char* text);
CQString ja_nein(bool ja);
// 99999999 gives an empty text.
CQString ganz(int wert, const QString& form);
CQString dezimal(double wert, const QString& form);
// Second text of the catalogue for the code; empty when missing.
CQString katalogtext(const char* katalog, const QString& code);
// Date notations of the variable table.
CQString lang(const CZeitVDN& zeit);
CQString kurz(const CZeitVDN& zeit);
CQString datum(const CZeitVDN& zeit);
CQString tageszeit(const CZeitVDN& zeit);
CQString wochentag(const CZeitVDN& zeit);
// Line feeds, then carriage returns, to "<br>".
QString mit_umbruechen(QString text);

}  // namespace berichtswerte
