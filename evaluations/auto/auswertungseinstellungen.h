// The per-sector output settings of the evaluations ("/Privat/Auswertung…"
// sections): a sector word that is none of "zevav", "gas", "abwasser",
// "wasser", "fernwaerme" (any case) reads an empty text and stores nothing.
#pragma once

#include "foundation/steuer/cqstring.h"

// The section of the sector word; empty for an unknown word.
QString gib_auswertungsabschnitt(const CQString& sparte);
// The value of <section>/<art>, e.g. art "ExcelBook".
CQString lies_auswertungseinstellung(const CQString& sparte, const char* art);
void schreibe_auswertungseinstellung(const CQString& wert, const CQString& sparte, const char* art);

// Job file and Excel workbook of the automatic evaluations.
CQString gib_auswertejob(const CQString& sparte);
void setze_auswertejob(const CQString& name, const CQString& sparte);
CQString gib_excelbook(const CQString& sparte);
void setze_excelbook(const CQString& name, const CQString& sparte);
