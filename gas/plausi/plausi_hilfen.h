// Helpers every gas rule set uses: the entry of a failed rule (code, " : ",
// the catalogue text, the four characters \n\n) appended to the caller's
// text, with the text's placeholders filled in order.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>
#include <QStringList>

class CGasNetz;
class CGasStoerung;

namespace gas_plausi {

// Rule catalogues A and B.
constexpr int katalog_a = 0;
constexpr int katalog_b = 1;

// The entry of a fault rule (catalogue A or B), placeholders filled with
// werte in one pass (a value holding "%2" is not filled again).
CQString stoerungsregel(int katalog, const CQString& code, const QStringList& werte = {});
// The entry of a net or odorisation rule (net catalogue A or B).
CQString netzregel(int katalog, const CQString& code, const QStringList& werte = {});

// Append the entry to text.
void melde_stoerungsregel(CQString& text, int katalog, const CQString& code, const QStringList& werte = {});
void melde_netzregel(CQString& text, int katalog, const CQString& code, const QStringList& werte = {});
// The same for a code given as text; the catalogue's entries are looked up
// once per code.
void melde_stoerungsregel(CQString& text, int katalog, const char* code, const QStringList& werte = {});
void melde_netzregel(CQString& text, int katalog, const char* code, const QStringList& werte = {});

// Fills %1, %2, ... of vorlage with werte in one pass; placeholders without
// a value stay as they are.
QString fuelle_platzhalter(const QString& vorlage, const QStringList& werte);

// A numeric column's raw value is unset.
constexpr double unbelegt = 99999999.0;
inline bool ist_unbelegt(double wert) { return wert == unbelegt; }
inline bool ist_unbelegt(int wert) { return wert == 99999999; }
// Raw value with unset read as 0.
inline double oder_null(double wert) { return ist_unbelegt(wert) ? 0.0 : wert; }
inline int oder_null(int wert) { return ist_unbelegt(wert) ? 0 : wert; }

// The net's capture scheme e_gn_i_schema: 0 "Gas Schema A", 1 "Gas Schema
// B", 99999999 none given.
constexpr int schema_a = 0;
constexpr int schema_b = 1;
int erfassungsschema(const CGasNetz& netz);
// The fault has a net of "Gas Schema A".
bool netz_hat_schema_a(const CGasStoerung& stoerung);

// Sets the program-wide read-only flag to the fault's write protection (the
// rule sets that guide input fields do so before they touch a link).
void uebernimm_schreibschutz(const CGasStoerung& stoerung);

} // namespace gas_plausi
