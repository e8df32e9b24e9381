// Mail bodies of the gas reports from plain-text templates: "//" directives,
// the "$BETREFF[...]" subject line, $-variables and HTML entities.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class CGasStoerung;

// The fault report knows the schema blocks (fixed to schema B); the report
// with actions knows only "//ENDIF".
enum class EGasVorlagenart { Stoerungsbericht, BerichtMitAktionen };

// The value of a variable given with its "$"; the variable itself when it
// has none.
using FGasVariablenwert = std::function<QString(const QString& variable)>;

struct SGasMailtext {
    QString text;
    QString betreff;
    bool hat_betreff = false;
};

// Every "$word" of the line replaced where it stands: an inserted value is
// not scanned again, and "$datum" never touches "$datumuhrzeit".
QString ersetze_gas_variablen(const QString& zeile, const FGasVariablenwert& wert, bool leer_als_nbsp);

// The template's lines (without line ends) turned into body and subject.
SGasMailtext erzeuge_gas_mailtext(const QStringList& zeilen, EGasVorlagenart art, const FGasVariablenwert& wert);

// The lines of a template file, UTF-8 when the file is valid UTF-8, else
// ISO 8859-1; false when it cannot be read.
bool lies_gas_mailvorlage(const QString& pfad, QStringList& zeilen);

// The values the templates take from the fault: "$datum", "$datumuhrzeit",
// "$meldungsbeschreibung" and "$e_gs_x_kommentar", the stage totals, the
// catalogue texts of the code variables ("$X" + column) and the columns of
// the fault, its first damage location and its first interruption stage by
// their type. Numbers follow "/Orvesta/CSV-Dezimalpunkt" (no: the user's
// locale). Any other variable comes back unchanged; a null fault has empty
// blocks and no other values.
QString gib_gas_variablenwert(const CGasStoerung* stoerung, const QString& variable);
