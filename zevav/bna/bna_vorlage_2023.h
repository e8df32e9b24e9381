// The program's own template of the 2023 comparison workbook: the three
// sheets with the labels of the rows the writer fills. The shipped file
// support/bna_vorlage_2023.xltx is written from these sheets.
#pragma once

#include "foundation/shell/cqexceldatei.h"
#include "foundation/steuer/cqstring.h"

#include <vector>

// File name of the shipped template.
extern const char* const BNA_VORLAGE_2023;

// The sheets "VNB-Angaben", "Anpassungen_VU_2023", "Erläuterungen_des_VNB".
std::vector<CQExcelDatei::CBlatt> gib_bna_vorlage_2023();
// Writes them as a template file; false with the reason in fehler.
bool schreibe_bna_vorlage_2023(const QString& datei, QString& fehler);

// The setting "BNetzA/Zevav/BNetzA_Excelvorlage_2023", the shipped file
// when it is absent or empty.
CQString gib_bna_excelvorlage_2023();
