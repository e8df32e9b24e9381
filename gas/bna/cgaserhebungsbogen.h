// The regulator's gas survey workbook: master data, one row per reportable
// supply stage and the two interruption quotas, filled from the template.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

// Sheet names of the survey workbook (also read by the survey import).
extern const char* const GAS_ERHEBUNG_BLATT_GRUNDDATEN;
extern const char* const GAS_ERHEBUNG_BLATT_UNTERBRECHUNGEN;
extern const char* const GAS_ERHEBUNG_BLATT_BERICHTE;

// Fills the workbook datei from the template vorlage with the nets of the
// year and operator ("Alle" or one BNetzA net number). Empty when every
// sheet was written, else the message of the last sheet that failed.
CQString schreibe_gas_erhebungsbogen(const QString& vorlage, const QString& datei, int jahr, const QString& evu,
                                     const QString& netzauswahl);
