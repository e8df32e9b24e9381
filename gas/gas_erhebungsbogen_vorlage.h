// The program's own template of the regulator's gas survey workbook: the
// three sheets with the labels of what the survey writer fills. The shipped
// file support/erhebungsbogen_gas.xltx is written from these sheets.
#pragma once

#include "foundation/shell/cqexceldatei.h"

#include <QString>

#include <vector>

// File name of the shipped template.
extern const char* const GAS_ERHEBUNGSBOGEN_VORLAGE;

// The sheets "Grunddaten", "Versorgungsunterbrechungen" and
// "Berichte gemäß §52 S.3 und 4".
std::vector<CQExcelDatei::CBlatt> gib_gas_erhebungsbogen_vorlage();
// Writes them as a template file; false with the reason in fehler.
bool schreibe_gas_erhebungsbogen_vorlage(const QString& datei, QString& fehler);
